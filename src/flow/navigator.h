// The named screen transitions as data: which screen each leaves and enters, played on the
// scene's animator. Only the moves between home and game change panels so far.
#pragma once

#include <array>
#include <string_view>

namespace sapper {

class Animator;

// The screens a transition leaves or enters.
enum class Screen { launch, home, tutorial, game, dialog, page, viewBoard, eventWin };

struct Transition {
    std::string_view name;
    Screen from;
    Screen to;
    // It shows the home panel or the game's bars for its destination; the others wait for the
    // screen navigation.
    bool movesPanels;
};

inline constexpr std::array<Transition, 11> kTransitions{{
    {"trans_home", Screen::launch, Screen::home, true},
    {"trans_home_tutorial", Screen::launch, Screen::tutorial, true},
    {"trans_menu_game", Screen::home, Screen::game, true},
    {"trans_dialog_home_game", Screen::dialog, Screen::game, true},
    {"trans_basicfade_game", Screen::page, Screen::game, true},
    {"trans_game_menu", Screen::game, Screen::home, false},
    {"trans_game_basicfade", Screen::game, Screen::page, false},
    {"trans_game_winevent", Screen::game, Screen::eventWin, false},
    {"trans_dialog_home", Screen::dialog, Screen::home, false},
    {"trans_dialog_viewboard", Screen::dialog, Screen::viewBoard, false},
    {"trans_viewboard_dialog", Screen::viewBoard, Screen::dialog, false},
}};

class Navigator {
  public:
    // Defines, for each transition that moves panels and is not defined yet, its shows of the
    // home panel and the game panel at these paths.
    Navigator(Animator& animator, std::string_view homePanel, std::string_view gamePanel);

    // Plays the transition of that name.
    void Go(std::string_view transition);

  private:
    Animator& animator_;
};

}  // namespace sapper
