// The home screen's tab bar: daily, home and events, the sliding highlight, the badges that
// "DailyNotify" and "EventNotify" raise, and the swipe between pages.
#pragma once

#include <array>
#include <string_view>

#include "flow/home_panel.h"
#include "platform/animator.h"
#include "platform/element.h"
#include "presentation/fx_markers.h"

namespace sapper {

class Actions;
class Clock;
class Layout;
class Log;
class PreferencesStore;
class ScreenLinks;
class SoundManager;
class Tweener;

struct TabsRefs {
    ui::ElementRegistry& elements;
    const Actions& actions;
    Tweener& tweener;
    const Log& log;
    const Layout& layout;
    PreferencesStore& prefs;
    const Clock& clock;
    SoundManager& sound;
    ScreenLinks& links;
};

class Tabs {
  public:
    Tabs(const TabsRefs& refs, HomePanel& homePanel);

    // Lays the bar out and shows the badges the keys ask for.
    void SetUp();
    // A tab button: nothing when it is current; otherwise the row slides there, the highlight
    // follows, the pair's bar state plays (which sets the page's panels) and the swipe sounds.
    void HomeTab() { Enter(HomePage::home); }
    void DailyTab() { Enter(HomePage::daily); }
    void EventTab() { Enter(HomePage::events); }
    // A horizontal drag over the row ended, by this fraction of the screen width (positive to
    // the right): past a fifth it moves to the neighbouring page, else the row springs back.
    void Swipe(float fraction);
    // On a page at once with its panel shown, as a way back from a game arrives.
    void ShowPage(HomePage page);
    void RefreshBadges();
    // Per frame: the highlight slides toward its tab.
    void Update(double dt);

    HomePage current() const { return current_; }
    // "tabs_<from>_<to>", the bar state for that move.
    static std::string_view StateName(HomePage from, HomePage to);

    static constexpr float kSmoothTime = 0.08f;
    static constexpr float kLanding = 0.25f;
    static constexpr float kHeight = 80.0f;
    static constexpr float kDividerY = -55.0f;
    static constexpr float kSwipeThreshold = 0.2f;
    // The current tab stands out a little.
    static constexpr float kCurrentScale = 1.12f;

    ui::Element bar;  // "tabs"
    std::array<ui::Element, 3> tabs;
    ui::Element highlight;
    std::array<ui::Element, 2> dividers;
    Notify dailyBadge;   // "tabs/daily/badge"
    Notify eventsBadge;  // "tabs/events/badge"
    // The bar's own controller, playing its states.
    Animator amt;

  private:
    void Enter(HomePage page);
    float TabX(HomePage page) const;
    void AcknowledgeBadge(HomePage page);
    void ScaleCurrent();

    const Actions& actions_;
    PreferencesStore& prefs_;
    const Clock& clock_;
    const Layout& layout_;
    SoundManager& sound_;
    ScreenLinks& links_;
    HomePanel& homePanel_;
    HomePage current_ = HomePage::home;
    float velocity_ = 0.0f;
};

}  // namespace sapper
