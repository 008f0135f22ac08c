// The home screen's row of three pages (daily calendar, home, events) that slides to the page a
// tab asks for, the board panel moving with it.
#pragma once

#include "platform/element.h"
#include "platform/geometry.h"

namespace sapper {

class Layout;

enum class HomePage { daily, home, events };

class HomePanel {
  public:
    HomePanel(ui::ElementRegistry& registry, const Layout& layout);

    // Each page one screen wide and high, the daily page left of home and events right of it.
    void SetUpPanels();
    // The page to slide to.
    void Home() { SetTarget(HomePage::home); }
    void Daily() { SetTarget(HomePage::daily); }
    void Event() { SetTarget(HomePage::events); }
    // At the page at once, with no slide; the pages out of sight are hidden.
    void Snap(HomePage page);
    // The panel a page shows: the daily page's is the calendar or, over it, the collection.
    ui::Element& PageOf(HomePage page);
    // Per frame: the row moves toward its target by critically damped smoothing.
    void Update(double dt);

    // The scale the board waits at in the home page's window ("home/window"): the board's view
    // fitted inside it with 13 units to spare on each side, never above its game size.
    void SetGamePanelMiddleScale(const Rect& boardView);
    // The board at its home scale and place at once.
    void SetInitialBoardScale();
    // The board grows from its home scale to its game size, or back, over zoomDuration.
    void AnimateHomeToGame();
    void AnimateGameToHome();

    bool IsSliding() const { return sliding_; }
    // The row's x for a page: 0 for home, one screen right for daily, one left for events.
    float RowX(HomePage page) const;

    static constexpr float kSmoothTime = 0.08f;
    static constexpr double zoomDuration = 0.5;
    static constexpr float kWindowMargin = 26.0f;

    float calculatedScale = 1.0f;

    ui::Element row;             // "home/row": position.x is the row's offset
    ui::Element calendarPage;    // "home/page/calendar"
    ui::Element homePage;        // "home/page/home"
    ui::Element eventsPage;      // "home/page/events"
    ui::Element collectionPage;  // "home/page/collection", the trophies next to the calendar
    // "home/board/scale": the board panel's scale about its centre and its shift, 1 and none in
    // a game.
    ui::Element boardScale;

  private:
    void SetTarget(HomePage page);
    // The board's scale and shift a fraction of the way from home (0) to the game (1).
    void PlaceBoard(double towardGame);

    const Layout& layout_;
    HomePage target_ = HomePage::home;
    float velocity_ = 0.0f;
    bool sliding_ = false;
    Vec2 homeShift_;
    // The board's scale animation: its progress toward the game and where it heads.
    double boardProgress_ = 1.0;
    double boardTarget_ = 1.0;
};

}  // namespace sapper
