// Every effect core animates is drawn: frames are stepped through a bullseye, a hint, a mine hit
// and a win, and at each the pixels where core places an effect are compared with the same frame
// drawn with that effect hidden.
#include "shell_fixture.h"

namespace sapper::shell {
namespace {

// Steps core's animations to chosen frames and checks that each effect really reaches the pixels.
// Drawn takes the picture of the current frame, hides one effect, grabs the window again and
// returns the share of pixels that differ inside the rectangle Box works out. No frame is stepped
// between the two pictures, so the effect is the only thing that changes. The shake moves the
// whole board and is checked by resetting its scale instead. The frame counts in the tests add up,
// so changing one moves each later sample.
class EffectsTest : public ShellTest {
  protected:
    // Where an effect element is drawn on the canvas, which the window shows at scale 1.
    QRectF Box(const ui::Element& effect, bool onBoard) {
        // A turning or mirrored effect can have a negative scale; without the absolute value its
        // box would have a negative size and count as empty.
        const Vec2 size{effect.size().x * std::abs(effect.scale().x),
                        effect.size().y * std::abs(effect.scale().y)};
        Vec2 centre = effect.position();
        float scale = 1.0f;
        if (onBoard) {
            const Board& board = *app_->scene().Instance<Board>();
            // Positions on the board are measured from its centre, while BoardToCanvas is given a
            // point measured from its corner. On a board area 900 wide, an effect at x = 0 is
            // passed on as 450.
            centre = Game().zoom.BoardToCanvas(board.boardAreaSize * 0.5f + centre);
            scale = Game().zoom.zoomScale;
        }
        return {centre.x - size.x * scale / 2, centre.y - size.y * scale / 2, size.x * scale,
                size.y * scale};
    }

    // The share of the effect's box that changes when it is hidden: it is drawn there.
    double Drawn(ui::Element& effect, bool onBoard, const QImage& shown) {
        // Rounded outwards to whole pixels, then cut to the picture, so the loops below never read
        // outside it.
        const QRect box = Box(effect, onBoard).toAlignedRect() & shown.rect();
        // The whole state is kept and put back, so the animation goes on after the check from
        // where it was.
        const ui::ElementState kept = effect.state();
        effect.SetActive(false);
        Core().Sync();
        const QImage hidden = app_->window()->grabWindow();
        effect.SetState(kept);
        Core().Sync();
        int changed = 0;
        // QRect's bottom and right are the last row and column inside it, hence the inclusive
        // loops.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                changed += shown.pixel(x, y) != hidden.pixel(x, y) ? 1 : 0;
            }
        }
        // An effect wholly off the picture counts as not drawn, which also avoids dividing by
        // zero. If 30 of a box's 100 pixels differ the result is 0.3; see-through parts of the box
        // lower it, so each check has its own threshold.
        return box.isEmpty() ? 0.0 : static_cast<double>(changed) / (box.width() * box.height());
    }

    QImage Frame(const QString& name) { return Screenshot(name); }

    Board& TheBoard() { return *app_->scene().Instance<Board>(); }
};

TEST_F(EffectsTest, TheBullseyeFliesToItsTileAndRipplesThere) {
    EnterGame();
    Click(4, 4);
    Frames(20);
    Board& board = TheBoard();
    ui::Element& bullseye = board.boosterFaces.bullseyeEffect;
    Tap("game/button/bullseye");
    std::vector<Vec2> path;
    for (int frame = 1; frame <= 3; ++frame) {
        // Samples fall 2, 10 and 18 stepped frames after the tap, all while the bullseye is still
        // flying.
        Frames(frame == 1 ? 2 : 8);
        ASSERT_TRUE(bullseye.active()) << frame;
        path.push_back(bullseye.position());
        const QImage shot = Frame(QStringLiteral("bullseye_%1").arg(frame));
        EXPECT_GT(Drawn(bullseye, false, shot), 0.3) << frame;
    }
    // It moves from the button towards the board, turning towards its tile.
    EXPECT_LT(path.back().y, path.front().y);
    // At 32 frames the flight has ended and the ripple has taken over; six more let it spread
    // before it is measured.
    Frames(14);
    ui::Element& ripple = board.boosterFaces.ripple;
    ASSERT_FALSE(bullseye.active());
    ASSERT_TRUE(ripple.active());
    Frames(6);
    const QImage shot = Frame(QStringLiteral("bullseye_4_ripple"));
    EXPECT_GT(Drawn(ripple, true, shot), 0.05);
    ExpectNoWarnings();
}

TEST_F(EffectsTest, AHintMarksItsMineAndTheFirstShowsTheHelpBubble) {
    EnterGame();
    // A hint is refused until a tile has been uncovered.
    Click(4, 4);
    Frames(20);
    Board& board = TheBoard();
    Tap("game/button/hint");
    Frames(32);
    ASSERT_TRUE(board.boosterFaces.hintSquare.active());
    Frame(QStringLiteral("hint_1"));
    Frames(10);
    const QImage shot = Frame(QStringLiteral("hint_2"));
    EXPECT_GT(Drawn(board.boosterFaces.hintSquare, true, shot), 0.05);
    ASSERT_TRUE(board.boosterFaces.helpBubble.active());
    EXPECT_GT(Drawn(board.boosterFaces.helpBubble, true, shot), 0.3);
    EXPECT_GT(Drawn(board.boosterFaces.helpBubbleArrow, true, shot), 0.1);
    ExpectNoWarnings();
}

TEST_F(EffectsTest, AMineShakesTheBoardAndAFingerOnItWorriesTheSmiley) {
    EnterGame();
    const Board& board = TheBoard();
    const float step = board.tileSize + board.SPACE;
    // The point lies 50 units in from the corner of tile (4, 4), past the gap between tiles. Press
    // and release are sent separately because the face has to be read between them.
    const QPointF at = BoardView()->mapToScene(QPointF(4 * step + 50, 4 * step + 50));
    // The smiley while the mouse is down on a tile, then once it is up.
    std::vector<QString> faces;
    // The second value is the set of buttons still held after the event, so it is empty for the
    // release.
    for (const auto& [type, buttons] : {std::pair{QEvent::MouseButtonPress, Qt::LeftButton},
                                        {QEvent::MouseButtonRelease, Qt::NoButton}}) {
        QMouseEvent event(type, at, at, Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(app_->window(), &event);
        Frames(2);
        faces.push_back(Core().element(QStringLiteral("game/topbar/smiley"))->sprite());
        if (type == QEvent::MouseButtonPress) Frame(QStringLiteral("worried"));
    }
    EXPECT_EQ(faces, (std::vector<QString>{QStringLiteral("smiley_worried"),
                                           QStringLiteral("smiley_happy")}));

    // The press and release above were the first tap, so the mines are looked for only now.
    const auto mine = std::find_if(board.tiles.begin(), board.tiles.end(),
                                   [](const Tile* t) { return t->isMine && !t->isVisited; });
    // The iterator is dereferenced next, which is invalid if no mine was found.
    ASSERT_NE(mine, board.tiles.end());
    Click((*mine)->row, (*mine)->col);
    ui::Element& area = Game().zoom.scrollArea;
    for (int frame = 1; frame <= 3; ++frame) {
        Frames(4);
        // If the shake were passing through the resting scale, the two pictures would match and
        // the comparison below would prove nothing.
        ASSERT_NE(area.scale().x, Game().zoom.zoomScale) << frame;
        const QImage shaken = Frame(QStringLiteral("mine_hit_%1").arg(frame));
        // The same frame unshaken: the board's pixels differ.
        const Vec2 kept = area.scale();
        // Only the scale is reset, with no frame stepped; the shaken value is put back after the
        // grab so the next sample continues the same shake.
        area.SetScale(Game().zoom.zoomScale);
        Core().Sync();
        const QImage still = app_->window()->grabWindow();
        area.SetScale(kept);
        Core().Sync();
        // Only the viewport is cut out of both pictures, so the top bar and boosters cannot
        // account for a difference.
        EXPECT_NE(shaken.copy(Item("board/viewport")
                                  ->mapRectToScene(Item("board/viewport")->boundingRect())
                                  .toRect()),
                  still.copy(Item("board/viewport")
                                 ->mapRectToScene(Item("board/viewport")->boundingRect())
                                 .toRect()))
            << frame;
    }
    ExpectNoWarnings();
}

TEST_F(EffectsTest, AWinTurnsEveryFlagIntoAMineRowByRowThenOpensTheDialog) {
    EnterGame();
    ClearBoard();
    const TileWinAnimations& celebration = TheBoard().winAnimations;
    // Every row with a mine has started within the first fixed steps.
    Frames(12);
    // Both front() and the search for the widest icon need at least one effect.
    ASSERT_FALSE(celebration.effects().empty());
    const QImage early = Frame(QStringLiteral("win_1"));
    // Mid-turn an icon can be edge-on: the widest one shows.
    const auto widest = [&] {
        // Looked up afresh at each use, since the widest icon changes as they turn. Widths compare
        // without sign: -0.8 beats 0.5, and an edge-on icon is near 0.
        return std::max_element(celebration.effects().begin(), celebration.effects().end(),
                                [](const TileWinAnimation& a, const TileWinAnimation& b) {
                                    return std::abs(a.flagToMine->scale().x) <
                                           std::abs(b.flagToMine->scale().x);
                                });
    };
    // This reference is read again 40 frames later, so it relies on the effects staying in place
    // until the celebration has run.
    const TileWinAnimation& first = celebration.effects().front();
    EXPECT_GT(Drawn(*widest()->flagToMine, true, early), 0.1);
    EXPECT_GT(Drawn(*first.uncovered, true, early), 0.5);
    Frames(20);
    Frame(QStringLiteral("win_2"));
    Frames(20);
    const QImage late = Frame(QStringLiteral("win_3"));
    // By now, 52 frames in, the first icon has turned far enough to have swapped its flag for the
    // mine.
    EXPECT_EQ(first.flagToMine->sprite(), "mine");
    EXPECT_GT(Drawn(*widest()->flagToMine, true, late), 0.1);
    // The window is shared by several dialog kinds, so the kind's own group is checked as well.
    const auto dialogShows = [&] {
        return app_->scene().elements().Find("dialog/window")->active() &&
               app_->scene().elements().Find("dialog/winStandard")->active();
    };
    // The dialog must wait for the celebration: still closed at 52 frames, open at 112.
    EXPECT_FALSE(dialogShows());
    Frames(60);
    EXPECT_TRUE(celebration.Finished());
    EXPECT_TRUE(dialogShows());
    Frame(QStringLiteral("win_4_dialog"));
    ExpectNoWarnings();
}

}  // namespace
}  // namespace sapper::shell
