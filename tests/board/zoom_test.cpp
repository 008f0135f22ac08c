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

}  // namespace
}  // namespace sapper::testing
