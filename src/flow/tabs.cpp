// The tab bar's moves, highlight, badges and bar states.
#include "flow/tabs.h"

#include <cmath>
#include <string>

#include "flow/screen_links.h"
#include "platform/clock.h"
#include "platform/layout.h"
#include "platform/preferences_store.h"
#include "platform/smooth_damp.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

// Keeps the home screen's current page and moves the highlight, tab scales, page row and badges
// along with it. Tab taps and swipes meet in Enter, which slides the row, plays the bar state for
// that pair of pages and invokes the page's panels action, while Update brings the highlight over
// frame by frame. ShowPage is the other way onto a page and puts everything in place without sound
// or animation. The numeric order of the pages, daily, home, events, indexes the tabs and the
// state names and gives each tab its x, so they must change together.
constexpr std::array<HomePage, 3> kPages{HomePage::daily, HomePage::home, HomePage::events};

std::string_view PageName(HomePage page) {
    switch (page) {
        case HomePage::daily:
            return "daily";
        case HomePage::events:
            return "events";
        case HomePage::home:
            break;
    }
    // Home leaves the switch and returns here, so a value outside the enum also gets a valid name.
    return "home";
}

// The operation of GameUI that sets the panels of a page.
const char* PanelsAction(HomePage page) {
    switch (page) {
        case HomePage::daily:
            return "GameUI.TabDaily";
        case HomePage::events:
            return "GameUI.TabEvents";
        case HomePage::home:
            break;
    }
    return "GameUI.TabHome";
}

std::string TabPath(HomePage page) {
    return "tabs/" + std::string(PageName(page));
}

// The tab left pops up while the one entered grows.
Timeline BarState(HomePage from, HomePage to) {
    return {.tracks = {{.path = TabPath(to),
                        .property = ElementProperty::Scale,
                        .from = Vec2{1.0f, 1.0f},
                        .to = Vec2{Tabs::kCurrentScale, Tabs::kCurrentScale},
                        .duration = 0.15,
                        .ease = Ease::OutQuad},
                       {.path = TabPath(from),
                        .property = ElementProperty::Scale,
                        .to = Vec2{1.0f, 1.0f},
                        .duration = 0.15,
                        .ease = Ease::OutQuad}}};
}

}  // namespace

Tabs::Tabs(const TabsRefs& refs, HomePanel& homePanel)
    : bar(refs.elements, "tabs"),
      tabs{ui::Element(refs.elements, TabPath(HomePage::daily)),
           ui::Element(refs.elements, TabPath(HomePage::home)),
           ui::Element(refs.elements, TabPath(HomePage::events))},
      highlight(refs.elements, "tabs/highlight"),
      dividers{ui::Element(refs.elements, "tabs/divider0"),
               ui::Element(refs.elements, "tabs/divider1")},
      dailyBadge(refs.elements, "tabs/daily/badge"),
      eventsBadge(refs.elements, "tabs/events/badge"),
      amt(refs.elements, refs.actions, refs.tweener, refs.log),
      actions_(refs.actions),
      prefs_(refs.prefs),
      clock_(refs.clock),
      layout_(refs.layout),
      sound_(refs.sound),
      links_(refs.links),
      homePanel_(homePanel) {
    // Each ordered pair of different pages gets its own state, six in all. Enter returns early
    // when the page is unchanged, so it never asks for one of the empty names.
    for (HomePage from : kPages) {
        for (HomePage to : kPages) {
            if (from != to) amt.Define(std::string(StateName(from, to)), BarState(from, to));
        }
    }
}

std::string_view Tabs::StateName(HomePage from, HomePage to) {
    // The strings are static because the method returns a view into them, which must stay valid
    // after the call.
    static const std::string names[3][3] = {
        {"", "tabs_daily_home", "tabs_daily_events"},
        {"tabs_home_daily", "", "tabs_home_events"},
        {"tabs_events_daily", "tabs_events_home", ""},
    };
    return names[static_cast<int>(from)][static_cast<int>(to)];
}

float Tabs::TabX(HomePage page) const {
    // On a screen 1080 wide the tabs start at 0, 360 and 720.
    return layout_.ScreenSize().x / 3 * static_cast<float>(page);
}

void Tabs::SetUp() {
    const float width = layout_.ScreenSize().x / 3;
    for (HomePage page : kPages) {
        ui::Element& tab = tabs[static_cast<int>(page)];
        tab.SetSize({width, kHeight});
        tab.SetPosition({TabX(page), 0});
    }
    highlight.SetSize({width, kHeight});
    highlight.SetPosition({TabX(current_), 0});
    ScaleCurrent();
    // The dividers stand at the left edges of the second and third tabs, which are the two inner
    // borders.
    dividers[0].SetPosition({TabX(HomePage::home), kDividerY});
    dividers[1].SetPosition({TabX(HomePage::events), kDividerY});
    RefreshBadges();
}

void Tabs::RefreshBadges() {
    // The daily key holds a day number, so a badge not acknowledged disappears by itself once the
    // day changes.
    dailyBadge.Show(prefs_.GetInt("DailyNotify") == clock_.Now().day);
    eventsBadge.Show(prefs_.GetInt("EventNotify") == 1);
}

void Tabs::AcknowledgeBadge(HomePage page) {
    if (page == HomePage::daily) {
        const int today = clock_.Now().day;
        if (prefs_.GetInt("DailyNotify") != today) return;
        dailyBadge.Show(false);
        // The negated day no longer equals today, so the badge stays off through later refreshes
        // while the key still tells which day was seen: 14 becomes -14.
        prefs_.SetInt("DailyNotify", -today);
    } else if (page == HomePage::events) {
        if (prefs_.GetInt("EventNotify") != 1) return;
        eventsBadge.Show(false);
        prefs_.SetInt("EventNotify", 0);
    }
}

void Tabs::Enter(HomePage page) {
    if (page == current_) return;
    if (page == HomePage::events) {
        // The events list is set up before the row starts to slide toward it.
        links_.InitEventsList();
        links_.OfferEventWelcome();
    }
    switch (page) {
        case HomePage::daily:
            homePanel_.Daily();
            break;
        case HomePage::home:
            homePanel_.Home();
            break;
        case HomePage::events:
            homePanel_.Event();
            break;
    }
    // The state name needs the page being left, so this has to come before current_ changes.
    amt.Play(StateName(current_, page));
    sound_.MenuSwipeSFX();
    current_ = page;
    AcknowledgeBadge(page);
    // At once, not on the bar's next frame: a game started from the page in the same frame
    // would otherwise have its type set back to standard behind it.
    actions_.Invoke(PanelsAction(page));
}

void Tabs::Swipe(float fraction) {
    if (fraction > kSwipeThreshold) {
        // A drag to the right goes one page left: 0.3 on events leads to home, and on home to
        // daily. On daily it asks for daily again, which Enter ignores. A fraction of exactly 0.2
        // does not turn the page.
        Enter(current_ == HomePage::events ? HomePage::home : HomePage::daily);
    } else if (fraction < -kSwipeThreshold) {
        Enter(current_ == HomePage::daily ? HomePage::home : HomePage::events);
    }
}

void Tabs::ShowPage(HomePage page) {
    current_ = page;
    // Without this, speed left from an interrupted slide would carry into the highlight's next
    // one.
    velocity_ = 0.0f;
    highlight.SetPosition({TabX(page), 0});
    ScaleCurrent();
    homePanel_.Snap(page);
}

void Tabs::ScaleCurrent() {
    for (HomePage page : kPages) {
        // These are the scales the bar states end on, so a page shown at once looks the same as
        // one reached by a tap.
        tabs[static_cast<int>(page)].SetScale(page == current_ ? kCurrentScale : 1.0f);
    }
}

void Tabs::Update(double dt) {
    const float target = TabX(current_);
    const float x = highlight.position().x;
    // Exact comparison works here because landing stores the target itself and not a value close
    // to it.
    if (x == target) return;
    // The velocity carries over between frames, so a new tab chosen in mid-slide bends the motion
    // instead of restarting it from rest.
    float next = SmoothDamp(x, target, velocity_, kSmoothTime, static_cast<float>(dt));
    // Within a fraction of a unit it lands, rather than creeping on for seconds.
    if (std::abs(next - target) < kLanding) {
        next = target;
        velocity_ = 0.0f;
    }
    highlight.SetPosition({next, 0});
}

}  // namespace sapper
