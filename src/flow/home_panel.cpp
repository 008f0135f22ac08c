// The home row's layout and its slide between pages.
#include "flow/home_panel.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/layout.h"
#include "platform/smooth_damp.h"

namespace sapper {

namespace {

// The slide is over once the row is within the same whole unit as its target, or rounding
// either lands on the other's whole part, so it never creeps on below a unit.
bool CloseEnough(float x, float target) {
    // With a target of 1080, 1079.6 rounds to 1080 and ends the slide, while 1079.4 does not. With
    // a target of 0, anything strictly between -1 and 1 truncates to 0 and ends it.
    const float whole = std::trunc(x);
    const float targetWhole = std::trunc(target);
    return whole == targetWhole || std::round(x) == targetWhole || std::round(target) == whole;
}

}  // namespace

HomePanel::HomePanel(ui::ElementRegistry& registry, const Layout& layout)
    : row(registry, "home/row"),
      calendarPage(registry, "home/page/calendar", {.active = false}),
      homePage(registry, "home/page/home"),
      eventsPage(registry, "home/page/events", {.active = false}),
      collectionPage(registry, "home/page/collection", {.active = false}),
      boardScale(registry, "home/board/scale"),
      layout_(layout) {}

// The row moves opposite to the page's place in it: the daily page lies at minus one width, so
// shifting the row by plus one width brings it on screen. The width is read at each call, so a
// resize moves the target too.
float HomePanel::RowX(HomePage page) const {
    const float width = layout_.ScreenSize().x;
    switch (page) {
        case HomePage::daily:
            return width;
        case HomePage::events:
            return -width;
        case HomePage::home:
            break;
    }
    return 0.0f;
}

void HomePanel::SetUpPanels() {
    const Vec2 screen = layout_.ScreenSize();
    row.SetSize({screen.x * 3, screen.y});
    for (ui::Element* page : {&calendarPage, &homePage, &eventsPage, &collectionPage}) {
        page->SetSize(screen);
    }
    // The calendar and the collection share the slot left of home.
    calendarPage.SetPosition({-screen.x, 0});
    collectionPage.SetPosition({-screen.x, 0});
    homePage.SetPosition({0, 0});
    eventsPage.SetPosition({screen.x, 0});
    // A running slide is left alone, since Update asks RowX for the new target on each frame.
    if (!sliding_) row.SetPosition({RowX(target_), 0});
}

void HomePanel::SetTarget(HomePage page) {
    target_ = page;
    // The page being left stays active during the slide so that both can be seen; Snap hides it at
    // the end. velocity_ is kept, so a change of target in mid-slide carries the motion on.
    sliding_ = row.position().x != RowX(page);
    PageOf(page).SetActive(true);
    if (!sliding_) Snap(page);
}

void HomePanel::Snap(HomePage page) {
    target_ = page;
    sliding_ = false;
    velocity_ = 0.0f;
    row.SetPosition({RowX(page), 0});
    // Only the page that shows stays up; the others slid out of sight.
    PageOf(page).SetActive(true);
    // For the daily page neither left-hand panel is switched off, so whichever of calendar and
    // collection was showing remains.
    homePage.SetActive(page == HomePage::home);
    eventsPage.SetActive(page == HomePage::events);
    if (page != HomePage::daily) {
        calendarPage.SetActive(false);
        collectionPage.SetActive(false);
    }
}

ui::Element& HomePanel::PageOf(HomePage page) {
    switch (page) {
        case HomePage::daily:
            return collectionPage.active() ? collectionPage : calendarPage;
        case HomePage::events:
            return eventsPage;
        case HomePage::home:
            break;
    }
    return homePage;
}

void HomePanel::SetGamePanelMiddleScale(const Rect& boardView) {
    std::optional<Rect> window = layout_.ElementRect("home/window");
    // Without a usable window or board view the earlier scale and shift stay in force, and the
    // divisions below never meet a zero.
    if (!window || window->width <= kWindowMargin || window->height <= kWindowMargin ||
        boardView.width <= 0 || boardView.height <= 0) {
        return;
    }
    // Where the window sits on the home page, wherever the row has slid to meanwhile.
    window->x -= row.position().x;
    // A window of 826 by 626 leaves 800 by 600 inside the margin; a 1000 by 1000 board then gets
    // the smallest of 1, 0.8 and 0.6, which is 0.6.
    calculatedScale = std::min({1.0f, (window->width - kWindowMargin) / boardView.width,
                                (window->height - kWindowMargin) / boardView.height});
    homeShift_ = window->Centre() - boardView.Centre();
    // During a zoom the next Update places the board with the new values.
    if (boardProgress_ == boardTarget_) PlaceBoard(boardProgress_);
}

void HomePanel::SetInitialBoardScale() {
    // Setting both ends any zoom in progress, so Update has nothing left to move.
    boardProgress_ = boardTarget_ = 0.0;
    PlaceBoard(0.0);
}

// Only the target changes; Update does the moving, and a reversal midway starts from the progress
// reached.
void HomePanel::AnimateHomeToGame() {
    boardTarget_ = 1.0;
}

void HomePanel::AnimateGameToHome() {
    boardTarget_ = 0.0;
}

void HomePanel::PlaceBoard(double towardGame) {
    // Smoothstep easing: progress 0.25 gives 0.1875 - 0.03125 = 0.15625, so a home scale of 0.6
    // becomes 0.6625 there.
    const double s = 3 * towardGame * towardGame - 2 * towardGame * towardGame * towardGame;
    const auto away = static_cast<float>(1.0 - s);
    boardScale.SetScale(calculatedScale + (1.0f - calculatedScale) * static_cast<float>(s));
    boardScale.SetPosition(homeShift_ * away);
}

void HomePanel::Update(double dt) {
    if (boardProgress_ != boardTarget_) {
        const double step = dt / zoomDuration;
        // The clamp lands exactly on the target, which the equality tests on the progress depend
        // on.
        boardProgress_ = boardTarget_ > boardProgress_
                             ? std::min(boardTarget_, boardProgress_ + step)
                             : std::max(boardTarget_, boardProgress_ - step);
        PlaceBoard(boardProgress_);
    }
    // The zoom is handled before this return because it also runs while the row stands still.
    if (!sliding_) return;
    const float target = RowX(target_);
    const float x =
        SmoothDamp(row.position().x, target, velocity_, kSmoothTime, static_cast<float>(dt));
    if (CloseEnough(x, target)) {
        Snap(target_);
        return;
    }
    row.SetPosition({x, 0});
}

}  // namespace sapper
