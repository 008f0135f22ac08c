// Frame times of the real window against a minimal Qt Quick window on the same renderer, and
// start-up to the first frame with peak memory of both. Run by hand:
//   frame_bench [--runs N]  every renderer this machine has, at 450 x 800 and 1080 x 1920, the
//                           median of N runs (3)
//   frame_bench startup     time to the first frame and peak memory, game against minimal, and
//                           the game's once its launch cover has lifted
// The pinch case zooms the expert board in and out with two fingers; besides the paced timing it
// reports the frames as the scene graph's render loop times them itself ("pinch-sg", whole
// milliseconds as that log gives them).
// OpenGL needs a display (e.g. xvfb-run -a -s "-screen 0 1200x2000x24" frame_bench); without one
// only the software renderer is measured. Each renderer and size runs in a process of its own,
// as a renderer is chosen once per process.
#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "platform/element.h"
#include "platform/input.h"
#include "scene/scene.h"
#include "shell/app.h"
#include "shell/bridge.h"

Q_IMPORT_QML_PLUGIN(SapperPlugin)

namespace sapper::shell {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kFrames = 300;

// The minimal window: one rectangle over the whole window, recoloured every frame.
constexpr const char* kMinimalQml = R"(
import QtQuick
Window {
    width: 450
    height: 800
    visible: true
    color: "black"
    Rectangle { objectName: "fill"; anchors.fill: parent; color: "#336699" }
    Text { text: "Sapper"; color: "white" }
}
)";

// The render loop's own frame times, from its timing log, while a case collects them.
std::vector<double> g_sceneGraphMs;
bool g_collect = false;

void SceneGraphTiming(QtMsgType type, const QMessageLogContext&, const QString& message) {
    static const QRegularExpression frame(
        QStringLiteral("rendered (?:with '\\w+' renderloop )?in (\\d+)ms"));
    const QRegularExpressionMatch match = frame.match(message);
    if (match.hasMatch()) {
        if (g_collect) g_sceneGraphMs.push_back(match.captured(1).toDouble());
    } else if (type != QtDebugMsg && type != QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// Peak resident memory of this process, in MiB.
double PeakMiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ')[0].toDouble() / 1024;
    }
    return 0;
}

struct Figures {
    double p50 = 0, p99 = 0;
    int renders = 0;
    double coreP50 = 0, coreP99 = 0;  // core and the bridge alone
};

// The median and the 99th percentile.
std::pair<double, double> Percentiles(std::vector<double>& ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) {
        return ms[std::min(ms.size() - 1, static_cast<std::size_t>(q * ms.size()))];
    };
    return {at(0.5), at(0.99)};
}

// One core frame, then whatever drawing it caused, synchronously; paced at 60 Hz.
class Pacer {
  public:
    explicit Pacer(QQuickWindow& window) {
        QObject::connect(&window, &QQuickWindow::frameSwapped, [this] { swapped_ = true; });
        clock_.start();
    }

    Figures Run(int frames, const std::function<void(int)>& before,
                const std::function<void()>& frame) {
        std::vector<double> ms, core;
        int renders = 0;
        for (int i = 0; i < frames; ++i) {
            before(i);
            const qint64 start = clock_.nsecsElapsed();
            swapped_ = false;
            frame();
            core.push_back(static_cast<double>(clock_.nsecsElapsed() - start) / 1e6);
            // The window's update request is a zero timer (QT_QPA_UPDATE_IDLE_TIME=0): a few
            // passes of the event loop deliver it and render.
            for (int pass = 0; pass < 3 && !swapped_; ++pass) QCoreApplication::processEvents();
            const qint64 end = clock_.nsecsElapsed();
            ms.push_back(static_cast<double>(end - start) / 1e6);
            renders += swapped_ ? 1 : 0;
            const qint64 next = start + static_cast<qint64>(kFrame * 1e9);
            if (next > end) QThread::usleep(static_cast<unsigned long>((next - end) / 1000));
        }
        const auto [p50, p99] = Percentiles(ms);
        const auto [coreP50, coreP99] = Percentiles(core);
        return {p50, p99, renders, coreP50, coreP99};
    }

  private:
    QElapsedTimer clock_;
    bool swapped_ = false;
};

void Print(const char* name, const Figures& f) {
    std::printf("%s %.2f %.2f %d %.3f %.3f\n", name, f.p50, f.p99, f.renders, f.coreP50, f.coreP99);
    std::fflush(stdout);
}

// A fresh 30 x 30 board whose covers grow in.
void NewBoard(App& app, int mines) {
    Board& board = *app.scene().Instance<Board>();
    GameManager& gm = *app.scene().Instance<GameManager>();
    board.boardWidth = 30;
    board.boardHeight = 30;
    board.mineCount = mines;
    board.Restart();
    gm.IsFirstClick = true;
    gm.IsGameOver = false;
}

void Settle(App& app, int frames) {
    for (int i = 0; i < frames; ++i) {
        app.Frame(kFrame);
        QCoreApplication::processEvents();
    }
}

// Mines walling off the top-left corner, so a flood from the centre opens all the rest but
// never wins the game.
void WallOffCorner(Board& board) {
    for (Tile& tile : board.tilePool) tile.isMine = false;
    board.tileMines.clear();
    for (auto [r, c] : {std::pair{0, 2}, {1, 2}, {2, 2}, {2, 1}, {2, 0}}) board.AddMine(r, c);
    board.mineCount = 5;
    board.SetAdjacentNumbers();
}

int MeasureGame(QSize size) {
    QTemporaryDir data;
    App app(ShellOptions{.dataFolder = data.path().toStdString()});
    if (!app.Load()) return 1;
    QQuickWindow& window = *app.window();
    window.resize(size);
    window.show();
    Settle(app, 30);
    app.bridge().invoke(QStringLiteral("GameUI.NewStandardGame"), QStringLiteral("expert"));
    app.bridge().invoke(QStringLiteral("GameUI.TapToStart"));
    Settle(app, 90);
    Board& board = *app.scene().Instance<Board>();
    GameManager& gm = *app.scene().Instance<GameManager>();
    Pacer pacer(window);
    const auto frame = [&] { app.Frame(kFrame); };

    // Covers grow for 17 frames: a new board every 16.
    Print("covers", pacer.Run(
                        kFrames,
                        [&](int i) {
                            if (i % 16 == 0) NewBoard(app, 150);
                        },
                        frame));
    Settle(app, 30);

    // A flood over the whole board, whose covers fade for 12 frames; measured for 15.
    const auto flood = [&](int i) {
        if (i % 15 != 0) return;
        NewBoard(app, 0);
        Settle(app, 20);
        WallOffCorner(board);
        gm.IsFirstClick = false;
        Tile& centre = board.TileAt(15, 15);
        centre.OnTouchDown();
        centre.OnTouchUp();
    };
    Print("flood", pacer.Run(kFrames, flood, frame));

    // A grown board before its first tap: nothing changes.
    NewBoard(app, 150);
    Settle(app, 30);
    Print("idle", pacer.Run(
                      kFrames, [](int) {}, frame));

    // One tile changes: a flag placed or lifted every 20 frames, with its ring and counter.
    const auto flag = [&](int i) {
        if (i % 20 == 0) board.TileAt(i / 20 % 30, 7).TileHold();
    };
    Print("flag", pacer.Run(kFrames, flag, frame));

    // Two fingers on the middle of the board pinch it out to its fit and back in, a hundredth
    // of the scale a frame, as a touch screen hands them to core.
    NewBoard(app, 150);
    Settle(app, 30);
    Input& input = app.scene().input();
    const Vec2 centre = app.scene().Instance<GameUI>()->zoom.View().Centre();
    Vec2 a = centre - Vec2{200.0f, 0.0f};
    Vec2 b = centre + Vec2{200.0f, 0.0f};
    input.PointerDown(0, a);
    board.TileAt(15, 15).OnTouchDown();
    input.PointerDown(1, b);
    Settle(app, 2);
    const auto pinch = [&](int i) {
        const float step = (i / 60) % 2 == 0 ? -5.0f : 5.0f;
        a = a - Vec2{step, 0.0f};
        b = b + Vec2{step, 0.0f};
        input.PointerMove(0, a);
        input.PointerMove(1, b);
    };
    g_sceneGraphMs.clear();
    g_collect = true;
    const Figures pinched = pacer.Run(kFrames, pinch, frame);
    g_collect = false;
    Print("pinch", pinched);
    Figures graph;
    graph.renders = static_cast<int>(g_sceneGraphMs.size());
    if (!g_sceneGraphMs.empty()) std::tie(graph.p50, graph.p99) = Percentiles(g_sceneGraphMs);
    Print("pinch-sg", graph);
    input.PointerUp(0);
    input.PointerUp(1);
    return 0;
}

int MeasureMinimal(QSize size) {
    QQmlApplicationEngine engine;
    engine.loadData(kMinimalQml);
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
    if (!window) return 1;
    window->resize(size);
    auto* fill = window->findChild<QQuickItem*>(QStringLiteral("fill"));
    if (!fill) return 1;
    Pacer pacer(*window);
    bool dark = false;
    const auto recolour = [&] {
        dark = !dark;
        fill->setProperty("color", dark ? QColor(0x33, 0x66, 0x99) : QColor(0x99, 0x66, 0x33));
    };
    pacer.Run(
        30, [](int) {}, recolour);
    Print("floor", pacer.Run(
                       kFrames, [](int) {}, recolour));
    return 0;
}

// A child process: one renderer, one size, every case and the floor.
int Child(const QString& renderer, QSize size) {
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    if (renderer == QLatin1String("software")) {
        QQuickWindow::setSceneGraphBackend(QStringLiteral("software"));
    } else {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    }
    int argc = 1;
    char name[] = "frame_bench";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("qt.scenegraph.time.renderloop.debug=true"));
    qInstallMessageHandler(SceneGraphTiming);
    if (const int failed = MeasureGame(size)) return failed;
    return MeasureMinimal(size);
}

// Time from the process's start to its first frame on screen, and its peak memory then; for the
// game also the same once its launch cover has lifted off the first screen.
// A data folder names a returning player's; without one the game starts on a first install.
int FirstFrame(bool game, const QString& folder) {
    QElapsedTimer sinceStart;
    sinceStart.start();
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    int argc = 1;
    char name[] = "frame_bench";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);
    QTemporaryDir data;
    std::unique_ptr<App> app;
    std::unique_ptr<QQmlApplicationEngine> engine;
    QQuickWindow* window = nullptr;
    if (game) {
        const QString path = folder.isEmpty() ? data.path() : folder;
        app = std::make_unique<App>(ShellOptions{.dataFolder = path.toStdString()});
        if (!app->Load()) return 1;
        window = app->window();
        app->Run();
    } else {
        engine = std::make_unique<QQmlApplicationEngine>();
        engine->loadData(kMinimalQml);
        window = qobject_cast<QQuickWindow*>(engine->rootObjects().value(0));
    }
    if (!window) return 1;
    window->resize(450, 800);
    const auto print = [&] {
        std::printf("%.1f %.1f\n", static_cast<double>(sinceStart.nsecsElapsed()) / 1e6, PeakMiB());
        std::fflush(stdout);
    };
    const auto covered = [&] {
        const ui::Element* cover = app->scene().elements().Find("loading/cover");
        return cover && cover->active();
    };
    bool first = true;
    QObject::connect(window, &QQuickWindow::frameSwapped, [&] {
        if (first) print();
        first = false;
        if (game && covered()) return;
        if (game) print();
        QCoreApplication::exit(0);
    });
    return QGuiApplication::exec();
}

QStringList RunSelf(const QStringList& arguments, const QString& renderer) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"), QStringLiteral("0"));
    env.insert(QStringLiteral("QSG_RENDER_LOOP"), QStringLiteral("basic"));
    if (!env.contains(QStringLiteral("DISPLAY"))) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    if (renderer == QLatin1String("software")) {
        env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    }
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(600000);
    if (child.exitCode() != 0)
        std::fprintf(stderr, "a run failed: %s\n", qPrintable(arguments.join(' ')));
    return QString::fromUtf8(child.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

QStringList Renderers() {
    QStringList renderers{QStringLiteral("software")};
    if (qEnvironmentVariableIsSet("DISPLAY")) renderers << QStringLiteral("opengl");
    return renderers;
}

// Runs of one renderer and size, each figure the median over the runs: a loaded machine's
// stray stalls move single runs' 99th percentiles far more than the code does.
int Frames(int runs) {
    std::printf("%d runs each, figures are medians\n", runs);
    std::printf("%-9s %-10s %-7s %8s %8s %8s %10s %7s %9s %9s\n", "renderer", "size", "case",
                "p50 ms", "p99 ms", "renders", "floor p99", "ratio", "core p50", "core p99");
    for (const QString& renderer : Renderers()) {
        for (const QString& size : {QStringLiteral("450x800"), QStringLiteral("1080x1920")}) {
            // figures[case][field] over the runs, in the order the child prints them
            std::vector<std::pair<QString, std::vector<std::vector<double>>>> figures;
            for (int run = 0; run < runs; ++run) {
                const QStringList lines =
                    RunSelf({QStringLiteral("--child"), renderer, size}, renderer);
                for (const QString& line : lines) {
                    const QStringList f = line.split(' ');
                    if (f.size() != 6) continue;
                    auto it = std::find_if(figures.begin(), figures.end(),
                                           [&](const auto& c) { return c.first == f[0]; });
                    if (it == figures.end()) {
                        figures.emplace_back(f[0], std::vector<std::vector<double>>(5));
                        it = figures.end() - 1;
                    }
                    for (int i = 0; i < 5; ++i) it->second[i].push_back(f[i + 1].toDouble());
                }
            }
            const auto median = [](std::vector<double> v) {
                std::sort(v.begin(), v.end());
                return v.empty() ? 0.0 : v[v.size() / 2];
            };
            double floor = 0;
            for (const auto& [name, f] : figures) {
                if (name == QLatin1String("floor")) floor = median(f[1]);
            }
            for (const auto& [name, f] : figures) {
                const double p99 = median(f[1]);
                std::printf("%-9s %-10s %-7s %8.2f %8.2f %8.0f %10.2f %7.2f %9.3f %9.3f\n",
                            qPrintable(renderer), qPrintable(size), qPrintable(name), median(f[0]),
                            p99, median(f[2]), floor, floor > 0 ? p99 / floor : 0.0, median(f[3]),
                            median(f[4]));
            }
        }
    }
    return 0;
}

// The game's first frame is its launch cover; "ready" is its first frame with the cover lifted.
// It starts once on a first install and once for a returning player, whose store already exists.
int StartUp() {
    constexpr int kRuns = 7;
    std::printf("%-9s %-9s %16s %14s %12s %14s\n", "renderer", "window", "first frame ms",
                "peak MiB", "ready ms", "ready MiB");
    QTemporaryDir returning;
    const QStringList windows{QStringLiteral("minimal"), QStringLiteral("game"),
                              QStringLiteral("returning")};
    for (const QString& renderer : Renderers()) {
        RunSelf({QStringLiteral("--first-frame"), QStringLiteral("game"), returning.path()},
                renderer);
        // [window][first ms, first MiB, ready ms, ready MiB]
        double medians[3][4] = {};
        for (int window = 0; window < 3; ++window) {
            std::vector<std::vector<double>> figures(4);
            for (int run = 0; run < kRuns; ++run) {
                QStringList arguments{
                    QStringLiteral("--first-frame"),
                    window == 0 ? QStringLiteral("minimal") : QStringLiteral("game")};
                if (window == 2) arguments << returning.path();
                const QStringList lines = RunSelf(arguments, renderer);
                for (int line = 0; line < std::min<int>(2, lines.size()); ++line) {
                    const QStringList f = lines[line].split(' ');
                    figures[2 * line].push_back(f.value(0).toDouble());
                    figures[2 * line + 1].push_back(f.value(1).toDouble());
                }
            }
            for (int i = 0; i < 4; ++i) {
                std::vector<double>& v = figures[i];
                std::sort(v.begin(), v.end());
                medians[window][i] = v.empty() ? 0.0 : v[v.size() / 2];
            }
            std::printf("%-9s %-9s %16.1f %14.1f", qPrintable(renderer),
                        qPrintable(windows[window]), medians[window][0], medians[window][1]);
            if (window > 0) std::printf(" %12.1f %14.1f", medians[window][2], medians[window][3]);
            std::printf("\n");
        }
        const double* floor = medians[0];
        if (floor[0] <= 0 || floor[1] <= 0) continue;
        for (int window = 1; window < 3; ++window) {
            const double* m = medians[window];
            std::printf("%-9s %-9s %15.2fx %13.2fx %11.2fx %13.2fx\n", qPrintable(renderer),
                        window == 1 ? "ratio" : "ratio ret", m[0] / floor[0], m[1] / floor[1],
                        m[2] / floor[0], m[3] / floor[1]);
        }
    }
    return 0;
}

}  // namespace
}  // namespace sapper::shell

int main(int argc, char** argv) {
    using namespace sapper::shell;
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (args.value(0) == QLatin1String("--child")) {
        const QStringList size = args.value(2).split('x');
        return Child(args.value(1), QSize(size.value(0).toInt(), size.value(1).toInt()));
    }
    if (args.value(0) == QLatin1String("--first-frame")) {
        return FirstFrame(args.value(1) == QLatin1String("game"), args.value(2));
    }
    QCoreApplication application(argc, argv);
    if (args.value(0) == QLatin1String("startup")) return StartUp();
    return Frames(args.value(0) == QLatin1String("--runs") ? args.value(1).toInt() : 3);
}
