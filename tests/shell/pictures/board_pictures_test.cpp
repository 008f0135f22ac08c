// The board as each renderer draws it mid-animation: every visible tile's pixels are checked
// against the atlas faces it should show, its cover scaled about its centre, tinted and faded as
// core has it. One program per renderer, chosen by SAPPER_RENDERER (software or opengl).
#include <gtest/gtest.h>

#include <QtQml/qqmlextensionplugin.h>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <cmath>
#include <memory>
#include <string>

#include "board/board.h"
#include "scene/scene.h"
#include "shell/app.h"
#include "shell/board_item.h"
#include "shell/bridge.h"
#include "shell/qml_layout.h"
#include "shell/tile_atlas.h"

Q_IMPORT_QML_PLUGIN(SapperPlugin)

namespace sapper::shell {
namespace {

QString Renderer() {
    return qEnvironmentVariable("SAPPER_RENDERER", QStringLiteral("software"));
}

// Premultiplied colour as floats, so composites are computed as the renderers do.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

Rgba At(const QImage& image, QPointF p) {
    const QColor c = QColor::fromRgba(image.pixel(p.toPoint()));
    const float a = static_cast<float>(c.alphaF());
    return {static_cast<float>(c.redF()) * a, static_cast<float>(c.greenF()) * a,
            static_cast<float>(c.blueF()) * a, a};
}

// The atlas has no edge within `radius` texels of p: a filtered sample there is the texel itself.
bool Flat(const QImage& atlas, QPointF p, int radius) {
    const QRgb centre = atlas.pixel(p.toPoint());
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            const QRgb other = atlas.pixel(p.toPoint() + QPoint(dx, dy));
            const int d = std::max(
                {std::abs(qRed(other) - qRed(centre)), std::abs(qGreen(other) - qGreen(centre)),
                 std::abs(qBlue(other) - qBlue(centre)), std::abs(qAlpha(other) - qAlpha(centre))});
            if (d > 2) return false;
        }
    }
    return true;
}

// Where in face `face` of the atlas the point at `fraction` of a quad falls.
QPointF Texel(const TileAtlas& atlas, int face, QPointF fraction) {
    const QRectF cell = atlas.Face(face);
    return {cell.left() + fraction.x() * cell.width(), cell.top() + fraction.y() * cell.height()};
}

QPointF Fraction(const QRectF& quad, QPointF p) {
    return {(p.x() - quad.left()) / quad.width(), (p.y() - quad.top()) / quad.height()};
}

bool Inside(const QRectF& rect, QPointF p, qreal margin) {
    return rect.adjusted(margin, margin, -margin, -margin).contains(p);
}

class BoardPictures : public ::testing::TestWithParam<const char*> {
  protected:
    void SetUp() override {
        ASSERT_TRUE(data_.isValid());
        app_ = std::make_unique<App>(ShellOptions{.dataFolder = data_.path().toStdString()});
        // A player past the tutorial, whose board shows at once.
        app_->scene().prefs().SetInt("completedTutorial", 1);
        ASSERT_TRUE(app_->Load());
        app_->window()->resize(1080, 1920);
        // Until the launch cover has lifted off the screens made behind it.
        const ui::Element& cover = *app_->scene().elements().Find("loading/cover");
        for (int i = 0; i < 120 && (cover.active() || !app_->screensBuilt()); ++i) Frames(1);
        Frames(10);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Its atlas is painted off the interface thread: the frames draw the one asked for.
            if (auto* board = app_->window()->findChild<BoardItem*>()) board->WaitForAtlas();
            app_->Frame(1.0 / 60.0);
            QCoreApplication::processEvents();
        }
    }

    const Board& board() { return *app_->scene().Instance<Board>(); }

    struct Checked {
        int tiles = 0;   // wholly visible
        int pixels = 0;  // sampled
        int wrong = 0;
    };

    // Grabs the window, saves it for a look, and counts the sampled pixels of visible tiles that
    // differ from what core's state says they show.
    Checked Check(const QString& name) {
        QImage frame = app_->window()->grabWindow();
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        frame.save(QStringLiteral(SCREENSHOT_DIR "/%1_%2.png").arg(name, Renderer()));
        const auto* view = app_->window()->findChild<BoardItem*>();
        const QQuickItem* viewport =
            QmlLayout::FindItem(app_->window()->contentItem(), QStringLiteral("board/viewport"));
        const QRectF visible = viewport->mapRectToScene(viewport->boundingRect());
        const TileAtlas atlas(TileLook::From(app_->scene().palette().colours()));
        const QImage& texels = atlas.image();
        const Board& b = board();
        Checked result;
        for (int i = 0; i < b.tilePoolIdx; ++i) {
            const Tile& tile = b.tilePool[static_cast<std::size_t>(i)];
            const Vec2 place = b.tileRectTransforms[static_cast<std::size_t>(i)];
            const QRectF face =
                view->mapRectToScene(QRectF(place.x, place.y, b.tileSize, b.tileSize));
            if (!visible.contains(face)) continue;
            ++result.tiles;
            const qreal w = face.width() * tile.tilecoverT.x;
            const qreal h = face.height() * tile.tilecoverT.y;
            const QRectF cover(face.center().x() - w / 2, face.center().y() - h / 2, w, h);
            const bool covered = tile.tilecoverA.a > 0 && w > 0 && h > 0;
            // One device pixel is this many texels: a sample reads that far around its point.
            const int radius =
                static_cast<int>(std::ceil(TileAtlas::kFacePixels / face.width())) + 1;
            for (int sy = 0; sy < 6; ++sy) {
                for (int sx = 0; sx < 6; ++sx) {
                    const QPointF p(std::floor(face.left() + face.width() * (sx + 0.5) / 6) + 0.5,
                                    std::floor(face.top() + face.height() * (sy + 0.5) / 6) + 0.5);
                    if (!Inside(face, p, 1.5)) continue;
                    const QPointF texel = Texel(atlas, tile.imageIndex, Fraction(face, p));
                    if (!Flat(texels, texel, radius)) continue;
                    Rgba want = At(texels, texel);
                    if (covered && cover.contains(p)) {
                        if (!Inside(cover, p, 1.5)) continue;
                        const QPointF c =
                            Texel(atlas, static_cast<int>(MarkState::Covered), Fraction(cover, p));
                        const int coverRadius =
                            static_cast<int>(std::ceil(TileAtlas::kFacePixels / cover.width())) + 1;
                        if (!Flat(texels, c, coverRadius)) continue;
                        const Rgba top = At(texels, c);
                        const float a = tile.tilecoverA.a, g = tile.tilecoverA.r;
                        want = {want.r * (1 - a * top.a) + top.r * g * a,
                                want.g * (1 - a * top.a) + top.g * g * a,
                                want.b * (1 - a * top.a) + top.b * g * a, 1};
                    } else if (covered && Inside(cover, p, -1.5)) {
                        continue;  // on the cover's edge
                    }
                    const Rgba got = At(frame, p);
                    ++result.pixels;
                    const float d = std::max({std::abs(got.r - want.r), std::abs(got.g - want.g),
                                              std::abs(got.b - want.b)});
                    if (d > 12.0f / 255) ++result.wrong;
                }
            }
        }
        return result;
    }

    QTemporaryDir data_;
    std::unique_ptr<App> app_;
};

TEST_P(BoardPictures, CoversGrowingAndFadingShowTheirFacesWhereTheyBelong) {
    const char* theme = GetParam();
    app_->scene().prefs().SetInt(std::string("themes") + theme, 1);
    ASSERT_TRUE(app_->bridge().invoke(QStringLiteral("ThemerManager.SettingsTheme"),
                                      QString::fromLatin1(theme)));
    ASSERT_TRUE(
        app_->bridge().invoke(QStringLiteral("GameUI.NewStandardGame"), QStringLiteral("expert")));
    ASSERT_TRUE(app_->bridge().invoke(QStringLiteral("GameUI.TapToStart")));
    // Mid-growth: covers narrower than their tiles and still grey.
    Frames(4);
    ASSERT_GT(board().tilePool[0].tilecoverA.a, 0.0f);
    ASSERT_LT(board().tilePool[0].tilecoverT.x, 0.9f);
    const QString name = QString::fromLatin1(theme).toLower();
    const Checked growing = Check(name + QStringLiteral("_covers_growing"));
    EXPECT_EQ(growing.wrong, 0);
    EXPECT_GT(growing.tiles, 50);
    EXPECT_GT(growing.pixels, growing.tiles * 5);

    // Grown, then a flood fading out: the first tap opens an empty region.
    Frames(60);
    const Checked grown = Check(name + QStringLiteral("_covers_grown"));
    EXPECT_EQ(grown.wrong, 0);
    Tile& first = app_->scene().Instance<Board>()->TileAt(15, 15);
    first.OnTouchDown();
    first.OnTouchUp();
    Frames(4);
    ASSERT_TRUE(first.tileOff);
    const Checked fading = Check(name + QStringLiteral("_flood_fading"));
    EXPECT_EQ(fading.wrong, 0);
    EXPECT_GT(fading.pixels, fading.tiles * 3);
}

// Two looks of cover: Classic's bevelled ones and Blue's rounded ones.
INSTANTIATE_TEST_SUITE_P(Themes, BoardPictures, ::testing::Values("Classic", "Blue"));

}  // namespace
}  // namespace sapper::shell

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    if (sapper::shell::Renderer() == QLatin1String("opengl")) {
        if (qEnvironmentVariableIsEmpty("DISPLAY")) {
            std::fprintf(stderr, "no display: the OpenGL pictures need one (xvfb-run)\n");
            return 0;
        }
        qputenv("QT_QPA_PLATFORM", "xcb");
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
