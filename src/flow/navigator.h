// The named screen transitions as data: which screen each leaves and enters and its timeline of
// panel moves and operation calls, played on the scene's animator. The toasts' moves, the board
// refresh and the launch cover's lift play on controllers of their own, so that a screen's
// transition never cuts them short (a state cut short leaves its values halfway).
#pragma once

#include <array>
#include <string_view>

#include "platform/animator.h"

namespace sapper {

// The screens a transition leaves or enters.
enum class Screen {
    launch,
    home,
    tutorial,
    game,
    dialog,
    page,
    newGame,
    viewBoard,
    eventWin,
    hintPanel,
    toast,
    settingsPage,
    collection,
    medal
};

struct Transition {
    std::string_view name;
    Screen from;
    Screen to;
};

inline constexpr std::array<Transition, 47> kTransitions{{
    {"trans_home", Screen::launch, Screen::home},
    {"trans_home_tutorial", Screen::launch, Screen::tutorial},
    {"trans_menu_game", Screen::home, Screen::game},
    {"trans_dialog_home_game", Screen::dialog, Screen::game},
    {"trans_basicfade_game", Screen::page, Screen::game},
    {"trans_game_menu", Screen::game, Screen::home},
    {"trans_game_basicfade", Screen::game, Screen::page},
    {"trans_game_newgame", Screen::game, Screen::newGame},
    {"trans_newgame_menu", Screen::newGame, Screen::home},
    {"trans_newgame_game", Screen::newGame, Screen::game},
    {"trans_newgame_winstandard", Screen::newGame, Screen::dialog},
    {"trans_newgame_losestandard", Screen::newGame, Screen::dialog},
    {"trans_game_winevent", Screen::game, Screen::eventWin},
    {"trans_winevent_event", Screen::eventWin, Screen::page},
    {"trans_dialog_home", Screen::dialog, Screen::home},
    {"trans_dialog_viewboard", Screen::dialog, Screen::viewBoard},
    {"trans_viewboard_dialog", Screen::viewBoard, Screen::dialog},
    {"trans_game_continuedialog", Screen::game, Screen::dialog},
    {"trans_continuedialog_game", Screen::dialog, Screen::game},
    {"trans_game_purchaseHints", Screen::game, Screen::hintPanel},
    {"trans_purchaseHints_game", Screen::hintPanel, Screen::game},
    {"trans_game_hintsPurchased", Screen::game, Screen::hintPanel},
    {"trans_hintsPurchased_game", Screen::hintPanel, Screen::game},
    {"trans_stats_dialog", Screen::toast, Screen::dialog},
    {"trans_dialog_stats", Screen::dialog, Screen::toast},
    {"trans_settings_themes", Screen::toast, Screen::settingsPage},
    {"trans_themes_settings", Screen::settingsPage, Screen::toast},
    {"trans_settings_language", Screen::toast, Screen::settingsPage},
    {"trans_language_settings", Screen::settingsPage, Screen::toast},
    {"trans_home_toast", Screen::home, Screen::toast},
    {"trans_toast_home", Screen::toast, Screen::home},
    {"trans_home_privacy", Screen::home, Screen::settingsPage},
    {"trans_privacy_home", Screen::settingsPage, Screen::home},
    {"trans_calendar_collection", Screen::page, Screen::collection},
    {"trans_collection_calendar", Screen::collection, Screen::page},
    {"trans_home_medal", Screen::home, Screen::medal},
    {"trans_medal_home", Screen::medal, Screen::home},
    {"trans_tut_appear", Screen::home, Screen::tutorial},
    {"trans_tut_fade", Screen::tutorial, Screen::game},
    {"trans_event_playrestart", Screen::page, Screen::dialog},
    {"trans_dialog_playrestart_game", Screen::dialog, Screen::game},
    {"trans_event_complete", Screen::page, Screen::dialog},
    {"trans_complete_event", Screen::dialog, Screen::page},
    {"trans_tutorial_game", Screen::tutorial, Screen::game},
    {"trans_tutorialskip_game", Screen::tutorial, Screen::game},
    {"touchShield_on", Screen::game, Screen::game},
    {"touchShield_off", Screen::game, Screen::game},
}};

// The timeline each transition plays.
Timeline TransitionTimeline(std::string_view name);

class Navigator {
  public:
    // How long the board refresh's fades take, and how long the board stays out between them.
    static constexpr double kRefreshFade = 0.2;
    // How long StartObjectLoad keeps the inactive elements awake, and how long the launch cover
    // then takes to fade off the first screen.
    static constexpr double kObjectLoadTime = 0.1;
    static constexpr double kCoverFade = 0.25;

    // Defines every transition on the canvas's animator, or on the toasts' controller when it
    // leaves or enters a toast or a settings page, and the board refresh.
    Navigator(Animator& animator, ui::ElementRegistry& elements, const Actions& actions,
              Tweener& tweener, const Log& log);

    // Plays the transition of that name; one out of the launch also lifts the launch cover.
    void Go(std::string_view transition);
    // A screen transition or a toast's move is under way.
    bool IsPlaying() const { return animator_.IsPlaying() || toasts_.IsPlaying(); }
    // The board and the bottom bar fade out together, the bars hide and the board fades back.
    void BoardRefresh();

  private:
    static bool OnToasts(const Transition& t);

    Animator& animator_;
    Animator toasts_;
    Animator refresh_;
    Animator launch_;
};

}  // namespace sapper
