// Adapters are built before the scene that holds references to them and outlive it.
#include "shell/app.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtDebug>

#include "kit/local_game_services.h"
#include "kit/local_publisher_kit.h"
#include "kit/local_remote_config.h"
#include "kit/strings_table.h"
#include "kit/system_clock.h"
#include "kit/table_localisation.h"
#include "platform/log.h"
#include "scene/scene.h"
#include "shell/back_gesture.h"
#include "shell/bridge.h"
#include "shell/build_info.h"
#include "shell/desktop_links.h"
#include "shell/desktop_stand_ins.h"
#include "shell/frame_driver.h"
#include "shell/kit_panels.h"
#include "shell/network_status.h"
#include "shell/pointer_router.h"
#include "shell/qml_layout.h"
#include "shell/qt_audio.h"
#include "shell/sprite_provider.h"
#include "shell/video_player.h"
#include "store/folder_lock.h"

namespace sapper::shell {

namespace {

// Core's log lines join Qt's messages, so a warning from either is seen the same way.
void ToQtMessages(std::string_view line) {
    const QString text = QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    if (text.startsWith(QLatin1String("warning: "))) {
        qWarning().noquote() << text;
    } else {
        qInfo().noquote() << text;
    }
}

constexpr const char* kEventsFileName = "events.jsonl";
// The effects' WAV files, among the window's resources.
constexpr const char* kSoundFolder = ":/Sapper/sounds";

bool Headless() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

}  // namespace

struct App::World {
    explicit World(const ShellOptions& options)
        : log(ToQtMessages),
          folderLock(options.dataFolder, log),
          prefs(OpenFolderStore(folderLock, options.dataFolder, log)),
          // A window that may not touch the folder keeps its events in memory too.
          publisher(log, options.remoteFile,
                    folderLock.HeldElsewhere()
                        ? std::nullopt
                        : std::optional(options.dataFolder / kEventsFileName)) {
        publisher.video().SetOffer(options.video);
        publisher.video().SetSeconds(options.videoSeconds);
    }

    Log log;
    FolderLock folderLock;
    std::unique_ptr<PreferencesStore> prefs;
    SystemClock clock;
    BuildInfo appInfo;
    NetworkStatus network;
    QmlLayout layout;
    LocalPublisherKit publisher;
    LocalGameServices gameServices{*prefs, log, clock};
    QtAudio audio{QString::fromLatin1(kSoundFolder), log};
    LoggedHaptics haptics{log};
    DesktopLinks links{log};
    LocalRemoteConfig remoteConfig{publisher};
    LoggedReview review{log};
    // The default locale is the system's unless a test pins another.
    TableLocalisation localisation{StringsTable(), QLocale().bcp47Name().toStdString(), log};
    FramePacing pacing;
};

App::App(const ShellOptions& options) : world_(std::make_unique<World>(options)) {
    World& w = *world_;
    scene_ = std::make_unique<Scene>(Platform{
        .prefs = *w.prefs,
        .clock = w.clock,
        .log = w.log,
        .appInfo = w.appInfo,
        .audio = w.audio,
        .haptics = w.haptics,
        .network = w.network,
        .links = w.links,
        .publisher = w.publisher,
        .remoteConfig = w.remoteConfig,
        .gameServices = w.gameServices,
        .review = w.review,
        .layout = w.layout,
        .localisation = w.localisation,
        .display = w.pacing,
    });
    videoPlayer_ = std::make_unique<VideoPlayer>(w.publisher.video(), w.localisation,
                                                 scene_->elements(), scene_->actions());
    kitPanels_ =
        std::make_unique<KitPanels>(w.publisher.windows(), scene_->elements(), scene_->actions());
    bridge_ = std::make_unique<Bridge>(*scene_);
}

App::~App() = default;

bool App::Load() {
    // Without a display there is no GPU context to render into; the software renderer grabs.
    if (Headless() && QQuickWindow::sceneGraphBackend() != QLatin1String("software")) {
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    }

    engine_ = std::make_unique<QQmlApplicationEngine>();
    bridge_->AttachTo(*engine_);
    engine_->addImportPath(QStringLiteral("qrc:/"));
    engine_->addImageProvider(QStringLiteral("sprite"), new SpriteProvider(scene_->palette()));
    engine_->load(QUrl(QStringLiteral("qrc:/Sapper/qml/Main.qml")));
    if (engine_->rootObjects().isEmpty()) return false;
    window_ = qobject_cast<QQuickWindow*>(engine_->rootObjects().constFirst());
    if (!window_) {
        qCritical("The main QML file does not make a window");
        return false;
    }
    QQuickItem* canvas = QmlLayout::FindItem(window_->contentItem(), QStringLiteral("canvas"));
    if (!canvas) qWarning("The window has no item named \"canvas\"");
    world_->layout.SetCanvas(canvas);

    router_ = std::make_unique<PointerRouter>(scene_->input(), world_->layout);
    window_->installEventFilter(router_.get());
    back_ = std::make_unique<BackGesture>(*bridge_);
    window_->installEventFilter(back_.get());

    scene_->Start();
    bridge_->Sync();
    // The engine's notifications: a game on screen is saved at quit, its clock pauses without
    // focus.
    QObject::connect(qGuiApp, &QCoreApplication::aboutToQuit, window_, [this] { scene_->Quit(); });
    QObject::connect(
        qGuiApp, &QGuiApplication::applicationStateChanged, window_,
        [this](Qt::ApplicationState state) { scene_->Focus(state == Qt::ApplicationActive); });
    return true;
}

void App::Run() {
    if (!window_ || driver_) return;
    driver_ =
        std::make_unique<FrameDriver>(*window_, world_->pacing, [this](double dt) { Frame(dt); });
}

void App::Frame(double dt) {
    // The video plays on and its notifications reach the game between frames.
    world_->publisher.Advance(dt);
    scene_->Update(dt);
    videoPlayer_->Sync();
    kitPanels_->Sync();
    // The kit keeps sent events for the script runner; nothing in the window reads them.
    world_->publisher.TakeSentEvents();
    bridge_->Sync();
}

}  // namespace sapper::shell
