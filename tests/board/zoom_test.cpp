// The board's fit: which boards shrink, which scroll, the zoom range and the view they take, for
// boards and viewports of several shapes.
#include "board/zoom.h"

#include "board_fixture.h"
#include "fakes/fakes.h"

namespace sapper::testing {
namespace {

class ZoomTest : public BoardTest {
  protected:
    void Fit(int width, int height, Rect viewport) {
        layout.boardViewport = viewport;
        board.boardWidth = width;
        board.boardHeight = height;
        board.Restart();
        zoom.CheckZoom();
    }

    // A finger pressed on tile (row, col), as the window hands it to the tile and to input.
    Vec2 Press(int id, int row, int col) {
        const Vec2 at = zoom.BoardToCanvas(board.tileRectTransforms[row * board.boardHeight + col] +
                                           Vec2{50.0f, 50.0f});
        input.PointerDown(id, at);
        At(row, col).OnTouchDown();
        zoom.Update();
        return at;
    }
    void Move(int id, Vec2 to) {
        input.PointerMove(id, to);
        zoom.Update();
        input.EndFrame();
    }
    // The board point (tile placements) drawn at a canvas point.
    Vec2 Under(Vec2 canvas) const {
        const Vec2 origin = zoom.BoardToCanvas({});
        return (canvas - origin) * (1.0f / zoom.zoomScale);
    }

    FixedLayout layout;
    Zoom zoom{registry, layout, board};
};

// The game screen's area on the reference canvas, and a short wide one.
constexpr Rect kTall{42.0f, 522.0f, 996.0f, 1146.0f};
constexpr Rect kShort{0.0f, 0.0f, 900.0f, 500.0f};

struct FitCase {
    const char* name;
    int width;
    int height;
    Rect viewport;
    float scale;
    bool Hon;
    bool Von;
};

TEST_F(ZoomTest, FitsEachBoardToItsViewport) {
    // Scroll areas: 5 x 5 is 553 x 607, 9 x 9 is 957 x 1011, 30 x 16 is 3078 x 1718.
    const FitCase cases[] = {
        {"small board in a big view is not enlarged", 5, 5, kTall, 1.0f, false, false},
        {"9 x 9 fits the game screen at full scale", 9, 9, kTall, 1.0f, false, false},
        {"9 x 9 in a short view shrinks by its height", 9, 9, kShort, 499.0f / 1011.0f, false,
         false},
        {"9 x 5 in a narrow view shrinks by its width",
         9,
         5,
         {0, 0, 600, 1146},
         599.6f / 957.0f,
         false,
         false},
        {"a wide board overflows across", 30, 5, kTall, 1.0f, true, false},
        {"a tall board overflows down", 5, 30, kTall, 1.0f, false, true},
        {"30 x 30 overflows both ways at full scale", 30, 30, kTall, 1.0f, true, true},
        {"10 x 5 fits a wide view and does not scroll",
         10,
         5,
         {0, 0, 1200, 700},
         1.0f,
         false,
         false},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fit(c.width, c.height, c.viewport);
        EXPECT_FLOAT_EQ(zoom.zoomScale, c.scale);
        EXPECT_EQ(zoom.Hon, c.Hon);
        EXPECT_EQ(zoom.Von, c.Von);
        EXPECT_EQ(zoom.scrollArea.interactable(), c.Hon || c.Von);
        EXPECT_EQ(zoom.scrollArea.scale(), (Vec2{c.scale, c.scale}));
    }
}

TEST_F(ZoomTest, ShrunkBoardsCannotBeZoomedAndLargeOnesZoomOutUntilTheyFit) {
    Fit(9, 9, kShort);
    const float fitted = zoom.zoomScale;
    zoom.zoom(-0.5f);
    EXPECT_FLOAT_EQ(zoom.zoomScale, fitted);
    zoom.zoom(0.5f);
    EXPECT_FLOAT_EQ(zoom.zoomScale, fitted);

    Fit(30, 30, kTall);
    EXPECT_FLOAT_EQ(zoom.zoomOutMin, 1.0f);
    zoom.zoom(0.0f);
    // 30 x 30's scroll area is 3078 x 3132; its width decides.
    EXPECT_FLOAT_EQ(zoom.zoomOutMin, 995.6f / 3078.0f);
    EXPECT_FLOAT_EQ(zoom.zoomOutMax, 1.0f);
    zoom.zoom(0.3f);
    EXPECT_FLOAT_EQ(zoom.zoomScale, 0.7f);
    zoom.zoom(5.0f);
    EXPECT_FLOAT_EQ(zoom.zoomScale, zoom.zoomOutMin);
    zoom.zoom(-5.0f);
    EXPECT_FLOAT_EQ(zoom.zoomScale, 1.0f);
}

TEST_F(ZoomTest, TheViewHugsTheBoardAcrossTheTopOfTheViewport) {
    Fit(5, 5, kTall);
    EXPECT_EQ(zoom.view.size(), (Vec2{553.0f, 607.0f}));
    EXPECT_EQ(zoom.view.position(), (Vec2{(996.0f - 553.0f) / 2, 0.0f}));
    EXPECT_EQ(zoom.View(), (Rect{42.0f + (996.0f - 553.0f) / 2, 522.0f, 553.0f, 607.0f}));
    // The tiles (504 x 504) sit in the middle of the scroll area's margin.
    EXPECT_EQ(zoom.scrollArea.position(), (Vec2{24.5f, 51.5f}));

    Fit(30, 30, kTall);
    EXPECT_EQ(zoom.view.size(), (Vec2{996.0f, 1146.0f}));
    zoom.Update();
    zoom.zoom(1.0f);
    EXPECT_EQ(zoom.view.size().y, 3132.0f * zoom.zoomOutMin);
}

TEST_F(ZoomTest, WaitsForTheViewportAndFitsAgainWhenItChanges) {
    // Before the shell lays the screen out it reports no viewport: nothing is fitted yet.
    Fit(9, 9, Rect{});
    EXPECT_FLOAT_EQ(zoom.zoomScale, 1.0f);
    zoom.Update();
    EXPECT_FLOAT_EQ(zoom.zoomScale, 1.0f);

    layout.boardViewport = kShort;
    zoom.Update();
    EXPECT_FLOAT_EQ(zoom.zoomScale, 499.0f / 1011.0f);
    layout.boardViewport = kTall;
    zoom.Update();
    EXPECT_FLOAT_EQ(zoom.zoomScale, 1.0f);
}

TEST_F(ZoomTest, AShakeOfTheScrollAreaIsNotUndoneByTheFrame) {
    Fit(30, 30, kTall);
    zoom.scrollArea.SetScale(1.04f);
    zoom.Update();
    EXPECT_FLOAT_EQ(zoom.scrollArea.scale().x, 1.04f);
}

TEST_F(ZoomTest, ASmallBoardAfterALargeOneDoesNotScroll) {
    Fit(30, 30, kTall);
    Fit(9, 9, kTall);
    EXPECT_FALSE(zoom.Hon);
    EXPECT_FALSE(zoom.Von);
    EXPECT_FALSE(zoom.scrollArea.interactable());
}

TEST_F(ZoomTest, APinchScalesAboutTheFingersMidpointWithinTheRange) {
    Fit(30, 30, kTall);
    zoom.SetScroll({0.5f, 0.5f});
    const Vec2 a = Press(0, 12, 12);
    const Vec2 b = Press(1, 14, 12);
    const Vec2 mid = (a + b) * 0.5f;
    const Vec2 held = Under(mid);
    // Closing the fingers by 200 units takes 0.2 off the scale; the board point between them
    // stays between them.
    Move(0, a + Vec2{100.0f, 0.0f});
    Move(1, b - Vec2{100.0f, 0.0f});
    EXPECT_NEAR(zoom.zoomScale, 0.8f, 1e-4f);
    EXPECT_NEAR(Under(mid).x, held.x, 0.05f);
    EXPECT_NEAR(Under(mid).y, held.y, 0.05f);
    EXPECT_TRUE(gm.IsBeingDragged);
    // Moving both fingers pans the board with them.
    Move(0, a + Vec2{100.0f, -40.0f});
    Move(1, b + Vec2{-100.0f, -40.0f});
    EXPECT_NEAR(Under(mid - Vec2{0.0f, 40.0f}).y, held.y, 0.05f);
    // Far in stops at full scale, far out where the whole board fits.
    Move(0, a - Vec2{4000.0f, 0.0f});
    EXPECT_FLOAT_EQ(zoom.zoomScale, zoom.zoomOutMax);
    Move(0, b);
    EXPECT_FLOAT_EQ(zoom.zoomScale, zoom.zoomOutMin);
    EXPECT_FLOAT_EQ(zoom.zoomOutMin, 995.6f / 3078.0f);
    input.PointerUp(0);
    input.PointerUp(1);
    zoom.Update();
    EXPECT_FALSE(gm.IsBeingDragged);
}

TEST_F(ZoomTest, AFingerDragsTheBoardPastAShortMoveAndStopsAtItsEdges) {
    Fit(30, 30, kTall);
    const Vec2 at = Press(0, 5, 5);
    Move(0, at - Vec2{0.0f, Zoom::kDragDistance / 2});
    EXPECT_FALSE(gm.IsBeingDragged);
    EXPECT_EQ(zoom.scroll.position(), (Vec2{0.0f, 0.0f}));
    // Past the threshold the whole move counts, so the board catches up with the finger.
    Move(0, at - Vec2{0.0f, 100.0f});
    EXPECT_TRUE(gm.IsBeingDragged);
    EXPECT_NEAR(Under(at - Vec2{0.0f, 100.0f}).y, 5 * 101.0f + 50.0f, 0.05f);
    Move(0, at - Vec2{9000.0f, 9000.0f});
    EXPECT_EQ(zoom.scroll.position(), (Vec2{1.0f, 1.0f}));
    Move(0, at + Vec2{9000.0f, 9000.0f});
    EXPECT_EQ(zoom.scroll.position(), (Vec2{0.0f, 0.0f}));
    input.PointerUp(0);
    zoom.Update();
    EXPECT_FALSE(gm.IsBeingDragged);

    // A board that fits never drags.
    Fit(9, 9, kTall);
    const Vec2 small = Press(0, 4, 4);
    Move(0, small - Vec2{0.0f, 300.0f});
    EXPECT_FALSE(gm.IsBeingDragged);
}

TEST_F(ZoomTest, TheWheelZoomsAboutThePointerDuringPlayOnly) {
    Fit(30, 30, kTall);
    zoom.SetScroll({0.5f, 0.5f});
    const Vec2 at{300.0f, 900.0f};
    const Vec2 held = Under(at);
    input.Wheel(0.2f, at);
    zoom.Update();
    input.EndFrame();
    EXPECT_NEAR(zoom.zoomScale, 0.8f, 1e-5f);
    EXPECT_NEAR(Under(at).x, held.x, 0.05f);
    EXPECT_NEAR(Under(at).y, held.y, 0.05f);
    gm.IsGameOver = true;
    input.Wheel(-0.2f, at);
    zoom.Update();
    EXPECT_NEAR(zoom.zoomScale, 0.8f, 1e-5f);
}

TEST_F(ZoomTest, AFingerOnTheBoardWorriesTheSmileyOutsideFlagMode) {
    struct Case {
        const char* name;
        bool flagMode;
        bool over;
        std::vector<std::string> faces;
    };
    const Case cases[] = {
        {"during play", false, false, {"worried", "happy"}},
        {"in flag mode", true, false, {}},
        {"after the game", false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fit(9, 9, kTall);
        screen.faces.clear();
        gm.IsFlagMode = c.flagMode;
        gm.IsGameOver = c.over;
        Press(0, 3, 3);
        input.PointerUp(0);
        zoom.Update();
        EXPECT_EQ(screen.faces, c.faces);
        gm.IsGameOver = false;
    }
}

}  // namespace
}  // namespace sapper::testing
