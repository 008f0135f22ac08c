// The transitions' timelines and playing them. Each shows and hides the panels its screens are
// made of and calls the controller's small operations at its moments; a screen another share
// builds gets its panel through those operations, so its timeline is written before it lands.
#include "flow/navigator.h"

#include <algorithm>
#include <string>

namespace sapper {

namespace {

constexpr double kSlide = 0.3;
// Input waits while a toast slides in, a little past the slide itself.
constexpr const char* kToastShield = "0.4";

ActionCue Call(double time, const char* operation, std::string argument = "") {
    return {.time = time, .action = std::string("GameUI.") + operation, .argument = argument};
}

// An element's exit transition started at the state's start.
ActionCue Exit(const char* path) {
    return {.action = "SimpleTransitionOut.TransitionOut", .argument = path};
}

ElementTrack Fade(const char* path, float from, float to, double start = 0.0,
                  double duration = kSlide) {
    return {.path = path,
            .property = ElementProperty::Alpha,
            .from = from,
            .to = to,
            .start = start,
            .duration = duration,
            .ease = Ease::OutQuad};
}

ElementTrack Move(const char* path, Vec2 from, Vec2 to, Ease ease = Ease::OutQuart) {
    return {.path = path,
            .property = ElementProperty::Position,
            .from = from,
            .to = to,
            .duration = kSlide,
            .ease = ease};
}

// Into the game from home or a dialog over it: the home row gives way to the game's bars while
// the board grows from its home size.
Timeline HomeToGame() {
    return {.tracks = {Fade("game/panel", 0.0f, 1.0f)},
            .calls = {Call(0, "HomeParentPanelOf"), Call(0, "GameBarsOn"),
                      Call(0, "AnimateBoardScaleToGame")}};
}

// From a calendar or events page into the game, faded rather than zoomed.
Timeline PageToGame() {
    return {.tracks = {Fade("game/panel", 0.0f, 1.0f, 0.0, 0.4)},
            .calls = {Call(0, "HomeParentPanelOf"), Call(0, "GameBarsOn"),
                      Call(0, "AnimateBoardScaleToGame")}};
}

// Back to the home screen: its row fades in over the board while the bars go and the board
// shrinks into its window (at once when it arrives on a side page).
Timeline ToHome(bool shrink, std::vector<ActionCue> more = {}) {
    Timeline t{.tracks = {Fade("home/row", 0.0f, 1.0f, 0.0, 0.4)},
               .calls = {Call(0, "HomeParentPanelOn"), Call(0, "GameBarsOff"),
                         Call(0, shrink ? "AnimateGameToBoardScale" : "SetInitialBoardScale"),
                         Call(0.4, "ButtonsRowAlpha")}};
    t.calls.insert(t.calls.end(), more.begin(), more.end());
    return t;
}

// A panel of its own rising over what shows, or sinking back and off, by its own entry and exit.
Timeline PanelUp(const char* path) {
    return {.shows = {{.path = path, .active = true}}};
}
Timeline PanelDown(const char* path) {
    return {.calls = {Exit(path)}};
}

// A settings sub-page sliding in from the right over the settings toast, or back out.
Timeline PageIn(const char* path, const char* swipe) {
    return {.tracks = {Move(path, {1080, 0}, {0, 0})},
            .shows = {{.path = path, .active = true}},
            .calls = {Call(0, swipe)}};
}
Timeline PageOut(const char* path) {
    return {.tracks = {Move(path, {0, 0}, {1080, 0}, Ease::InQuad)},
            .shows = {{.path = path, .active = false, .time = kSlide}},
            .calls = {Call(0, "MenuSwipeBack")}};
}

// The game's top buttons dim while the new-game screen or the continue dialog is over them.
Timeline TopButtons(const char* operation) {
    return {.calls = {Call(0, operation)}};
}

}  // namespace

Timeline TransitionTimeline(std::string_view name) {
    if (name == "trans_home" || name == "trans_home_tutorial") return ToHome(false);
    if (name == "trans_menu_game" || name == "trans_dialog_home_game") return HomeToGame();
    if (name == "trans_basicfade_game" || name == "trans_dialog_playrestart_game" ||
        name == "trans_tutorial_game" || name == "trans_tutorialskip_game") {
        return PageToGame();
    }
    if (name == "trans_tut_fade") {
        Timeline t = PageToGame();
        t.calls.push_back(Call(0, "TutorialOff"));
        return t;
    }
    if (name == "trans_tut_appear") return {.calls = {Call(0, "TutorialOn")}};
    if (name == "trans_game_menu") {
        return ToHome(true, {Call(0.5, "HomeTransOff")});
    }
    if (name == "trans_game_basicfade") return ToHome(false);
    if (name == "trans_dialog_home") return ToHome(true);
    if (name == "trans_game_newgame") return TopButtons("AlphaGameTopButtons");
    if (name.starts_with("trans_newgame_")) return TopButtons("ReAlphaGameTopButtons");
    if (name == "trans_game_winevent") return PanelUp("page/eventWin");
    if (name == "trans_winevent_event") {
        Timeline t = PanelDown("page/eventWin");
        t.calls.push_back(Call(0, "BoardRefresh"));
        return t;
    }
    if (name == "trans_game_continuedialog") return TopButtons("AlphaGameTopButtons");
    if (name == "trans_continuedialog_game") return TopButtons("ReAlphaGameTopButtons");
    if (name == "trans_game_purchaseHints") return PanelUp("panel/purchaseHints");
    if (name == "trans_purchaseHints_game") return PanelDown("panel/purchaseHints");
    if (name == "trans_game_hintsPurchased") return PanelUp("panel/hintsPurchased");
    if (name == "trans_hintsPurchased_game") return PanelDown("panel/hintsPurchased");
    if (name == "trans_event_playrestart" || name == "trans_event_complete") {
        return PanelUp("panel/eventDialog");
    }
    if (name == "trans_complete_event") return PanelDown("panel/eventDialog");
    if (name == "trans_settings_themes") return PageIn("toast/settings/themes", "MenuSwipe");
    if (name == "trans_themes_settings") return PageOut("toast/settings/themes");
    if (name == "trans_settings_language") return PageIn("toast/settings/language", "MenuSwipe");
    if (name == "trans_language_settings") return PageOut("toast/settings/language");
    if (name == "trans_home_privacy") return PageIn("toast/settings/privacy", "MenuSwipe");
    if (name == "trans_privacy_home") return PageOut("toast/settings/privacy");
    // The toast layer and its blur move by their own entries and exits.
    if (name == "trans_home_toast") return {.calls = {Call(0, "ClickShield", kToastShield)}};
    if (name == "trans_toast_home") {
        return {.calls = {Exit("toast/layer"), Exit("toast/blur"), Call(kSlide, "ToastOff")}};
    }
    if (name == "trans_calendar_collection") {
        return {.tracks = {Fade("home/page/collection", 0.0f, 1.0f)},
                .calls = {Call(0, "CollectionPanelOn"), Call(kSlide, "CalendarPanelOff")}};
    }
    if (name == "trans_collection_calendar") {
        return {.tracks = {Fade("home/page/calendar", 0.0f, 1.0f)},
                .calls = {Call(0, "CalendarPanelOn"), Call(kSlide, "CollectionPanelOff")}};
    }
    if (name == "trans_home_medal") return PanelUp("page/medal");
    if (name == "trans_medal_home") {
        // The medal page's end is where a gold medal leads on to the event's summary.
        Timeline t = PanelDown("page/medal");
        t.calls.push_back(Call(kSlide, "CheckEventComplete"));
        return t;
    }
    if (name == "touchShield_on") {
        return {.tracks = {Fade("panel/touchShield", 0.0f, 1.0f, 0.0, 0.2)},
                .shows = {{.path = "panel/touchShield", .active = true}}};
    }
    if (name == "touchShield_off") {
        return {.tracks = {Fade("panel/touchShield", 1.0f, 0.0f, 0.0, 0.2)},
                .shows = {{.path = "panel/touchShield", .active = false, .time = 0.2}}};
    }
    // The state pairs with no motion of their own (a dialog the dialog window animates).
    return {};
}

Navigator::Navigator(Animator& animator, ui::ElementRegistry& elements, const Actions& actions,
                     Tweener& tweener, const Log& log)
    : animator_(animator),
      toasts_(elements, actions, tweener, log),
      refresh_(elements, actions, tweener, log) {
    for (const Transition& t : kTransitions) {
        Animator& controller = OnToasts(t) ? toasts_ : animator_;
        if (!controller.Has(t.name)) {
            controller.Define(std::string(t.name), TransitionTimeline(t.name));
        }
    }
    // The bar comes back to full alpha once hidden, so the next game shows it whole.
    constexpr const char* kBoard = "game/board/frame";
    constexpr const char* kBar = "game/bottomBar";
    refresh_.Define(
        "boardRefresh",
        {.tracks = {Fade(kBoard, 1.0f, 0.0f, 0.0, Navigator::kRefreshFade),
                    Fade(kBar, 1.0f, 0.0f, 0.0, Navigator::kRefreshFade),
                    Fade(kBar, 0.0f, 1.0f, Navigator::kRefreshFade, 0.0),
                    Fade(kBoard, 0.0f, 1.0f, 2 * Navigator::kRefreshFade, Navigator::kRefreshFade)},
         .calls = {Call(Navigator::kRefreshFade, "GameBarsOff")}});
}

bool Navigator::OnToasts(const Transition& t) {
    for (Screen s : {t.from, t.to}) {
        if (s == Screen::toast || s == Screen::settingsPage) return true;
    }
    return false;
}

void Navigator::Go(std::string_view transition) {
    const auto it = std::find_if(kTransitions.begin(), kTransitions.end(),
                                 [&](const Transition& t) { return t.name == transition; });
    (it != kTransitions.end() && OnToasts(*it) ? toasts_ : animator_).Play(transition);
}

void Navigator::BoardRefresh() {
    refresh_.Play("boardRefresh");
}

}  // namespace sapper
