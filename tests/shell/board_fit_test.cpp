// Every preset's board, and the longest custom ones, fitted at both phone shapes: the window as
// it was really drawn, frame after frame with only what changed repainted, must match the same
// window drawn whole, so a board drawn after a size change can neither leave its frame nor lose
// its uncovered tiles.
#include <QScreen>

#include "shell/qt_colour.h"
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

class BoardFitTest : public ShellTest {
  protected:
    // What the window holds now, from the display, after its own frames have been drawn.
    QImage Shown() {
        QQuickWindow& window = *app_->window();
        QDeadlineTimer settle(150);
        while (!settle.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        return window.screen()
            ->grabWindow(window.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    void Build(const char* difficulty, int width, int height) {
        if (std::string_view(difficulty) != "custom") {
            Core().invoke(QStringLiteral("GameUI.NewStandardGame"),
                          QString::fromLatin1(difficulty));
            return;
        }
        Core().invoke(QStringLiteral("DialogManager.NewGame"));
        // The dialog takes touches once it has opened.
        Frames(30);
        Core().invoke(QStringLiteral("DialogManager.NewGameSelector"), QStringLiteral("custom"));
        Core().invoke(QStringLiteral("GameUI.WidthSlider"), width);
        Core().invoke(QStringLiteral("GameUI.HeightSlider"), height);
        Core().invoke(QStringLiteral("GameUI.MinesSlider"), 10);
        Core().invoke(QStringLiteral("DialogManager.PlayNewGameButton"));
    }
};

TEST_F(BoardFitTest, EveryBoardDrawnAfterASizeChangeStaysInItsFrameAndShowsItsTiles) {
    struct Case {
        const char* name;
        const char* difficulty;
        int width;
        int height;
    };
    const Case boards[] = {
        {"newBeginner", "newBeginner", 8, 5}, {"easy", "easy", 9, 9},
        {"medium", "medium", 16, 16},         {"hard", "hard", 30, 16},
        {"expert", "expert", 30, 30},         {"custom_5x30", "custom", 5, 30},
        {"custom_30x5", "custom", 30, 5},
    };
    const QSize shapes[] = {{1080, 1920}, {1080, 2400}};
    EnterGame();
    for (const Case& c : boards) {
        for (const QSize& shape : shapes) {
            const QString name =
                QStringLiteral("fit_%1_%2x%3").arg(c.name).arg(shape.width()).arg(shape.height());
            SCOPED_TRACE(name.toStdString());
            Resize(shape.width(), shape.height());
            Build(c.difficulty, c.width, c.height);
            Frames(40);
            const Board& board = *app_->scene().Instance<Board>();
            ASSERT_EQ(board.boardWidth, c.width);
            ASSERT_EQ(board.boardHeight, c.height);
            Click(2, 2);
            Frames(30);
            const QImage shown = Shown();
            const QImage whole = app_->window()->grabWindow().convertToFormat(QImage::Format_RGB32);
            QDir().mkpath(QStringLiteral(SCREENSHOT_DIR "/") + Renderer());
            shown.save(QStringLiteral(SCREENSHOT_DIR "/") + Renderer() + QLatin1Char('/') + name +
                       QStringLiteral(".png"));
            ASSERT_EQ(shown.size(), whole.size());
            int wrong = 0;
            for (int y = 0; y < shown.height(); ++y) {
                for (int x = 0; x < shown.width(); ++x) {
                    const QRgb a = shown.pixel(x, y);
                    const QRgb b = whole.pixel(x, y);
                    wrong += std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) +
                                         std::abs(qBlue(a) - qBlue(b)) >
                                     12
                                 ? 1
                                 : 0;
                }
            }
            EXPECT_LT(wrong, shown.width() * shown.height() / 2000) << wrong;
            // The uncovered tile shows its open face where core placed it.
            const Tile& tapped = board.TileAt(2, 2);
            ASSERT_TRUE(tapped.isVisited);
            const Vec2 at = Game().zoom.BoardToCanvas(
                board.tileRectTransforms[2 * board.boardHeight + 2] + Vec2{16.0f, 16.0f});
            const QPointF pixel = Item("canvas")->mapToScene(QPointF(at.x, at.y));
            const QColor open = ToQColor(app_->scene().palette().colours().tileOpen);
            const QColor seen = shown.pixelColor(pixel.toPoint());
            EXPECT_LE(std::abs(seen.red() - open.red()) + std::abs(seen.green() - open.green()) +
                          std::abs(seen.blue() - open.blue()),
                      12)
                << seen.name().toStdString();
        }
    }
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
