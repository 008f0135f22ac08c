// The onboarding overlay of a new player's first games: over a dark backdrop, each game points at
// one control, lifted above the backdrop and out of reach until the overlay is tapped away; the
// very first game points at a tile to start on instead.
#pragma once

#include <array>
#include <initializer_list>
#include <vector>

#include "flow/onboarding.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class GameUI;
class Navigation;
class RatingPrompt;
class Tweener;

struct OnBoardingRefs {
    GameUI& ui;
    // The very first board offers the rating prompt with its hint.
    RatingPrompt& rating;
    // The tutorial's panel: the first board is set up while it covers the game screen.
    const Navigation& navigation;
    Tweener& tweener;
    ui::ElementRegistry& elements;
};

class OnBoardingPart2 : public Onboarding {
  public:
    static constexpr int kGames = 7;

    // A control an overlay points at: its drawing layer, shown above the backdrop while it is
    // lifted, and the buttons it takes no taps on meanwhile.
    struct Control {
        ui::Element layer;  // "onboarding/layer/<name>", active while lifted
        std::vector<ui::Element*> buttons;
    };

    // Registers "OnBoardingPart2.<Operation>" for the games, FirstClick, Hide and CanvasReset.
    OnBoardingPart2(const OnBoardingRefs& refs, Actions& actions);
    ~OnBoardingPart2() override;
    OnBoardingPart2(const OnBoardingPart2&) = delete;
    OnBoardingPart2& operator=(const OnBoardingPart2&) = delete;

    // Chosen by the finished games, 0 to 5, while a game screen shows (under the tutorial too);
    // no count chooses Game5.
    void BoardRestarted(int gamesPlayed) override;
    // The overlay belongs to the game screen: leaving it takes the overlay down unseen.
    void Update();

    // Each once a run: the first tap (and the rating prompt), flag mode, bullseye and hint, the
    // smiley, skip, help, back.
    void Game1();
    void Game2();
    void Game3();
    void Game4();
    void Game5();
    void Game6();
    void Game7();
    // The tap on the overlay: it hides, and over the first game the tap uncovers the tile pointed
    // at as well.
    void FirstClick();
    // Everything off, the controls back in place, then the game flow may offer the replay.
    void Hide();
    void CanvasReset();

    std::array<ui::Element, kGames> game;   // "onboarding/game/<i>", the texts
    std::array<ui::Element, kGames> arrow;  // "onboarding/arrow/<i>"
    std::array<bool, kGames> shown{};
    ui::Element overlay;  // "onboarding/overlay", takes every tap while it shows
    ui::Element bg;       // "onboarding/bg", the dark backdrop
    Control flagMode;
    Control bullseye;
    Control hint;
    Control smiley;
    Control skip;
    Control help;
    Control back;
    // The tile the first game points at, and its marker on the board's effect layer.
    int tileRow = 0;
    int tileCol = 0;
    ui::Element& pointer;

  private:
    void Show(int index, std::initializer_list<int> arrows, std::initializer_list<Control*> lifted);
    void TurnOff();
    std::array<Control*, kGames> Controls();
    bool GameScreenShows() const;

    GameUI& ui_;
    RatingPrompt& rating_;
    const Navigation& navigation_;
    Tweener& tweener_;
};

}  // namespace sapper
