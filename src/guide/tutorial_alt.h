// The tutorial on its staged board: ten steps from a first reveal through two flags to the last
// safe tile, the long press that flags, skipping, replaying over a game, and the first real board.
//
// The staged board is 5 x 5 covers, index row * 5 + column; its elements' positions are in tile
// units on that grid (x the column, y the row), so the window places them without a rule of its
// own. Sprites name tile faces by their MarkState number.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "flow/tutorial_replay.h"
#include "platform/element.h"
#include "platform/scheduler.h"
#include "platform/tweener.h"
#include "presentation/anim_simple.h"
#include "presentation/anim_transitions.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class AnimKit;
class GameManager;
class GameUI;
class Input;
class MusicManager;
class PreferencesStore;
class SoundManager;

struct TutorialAltRefs {
    PreferencesStore& prefs;
    ui::ElementRegistry& elements;
    Scheduler& scheduler;
    Tweener& tweener;
    AnimKit& kit;
    const Input& input;
    SoundManager& sound;
    MusicManager& music;
    AnalyticsManager& analytics;
    GameManager& gameManager;
    GameUI& ui;
    // The tutorial panel navigation shows and hides ("page/tutorial").
    ui::Element& panel;
};

class TutorialAlt : public TutorialReplay {
  public:
    static constexpr const char* kCompletedKey = "completedTutorial";
    static constexpr int kColumns = 5;
    static constexpr int kCovers = 25;
    static constexpr int kTexts = 9;
    static constexpr int kTiles = 4;
    static constexpr int kFlashes = 3;  // blue flashes and arrows
    static constexpr int kMines = 2;
    static constexpr int kFakeMines = 2;
    // A press held past this many frames is a long press.
    static constexpr int kHoldFrames = 9;
    static constexpr double kFade = 0.4;
    static constexpr double kNextOut = 0.2;
    static constexpr std::string_view coveredSprite = "9";
    static constexpr std::string_view flaggedSprite = "10";

    // Registers "TutorialAlt.<Operation>" for every operation a button or the window calls.
    TutorialAlt(const TutorialAltRefs& refs, Actions& actions);
    ~TutorialAlt() override;
    TutorialAlt(const TutorialAlt&) = delete;
    TutorialAlt& operator=(const TutorialAlt&) = delete;

    // At start-up before the tutorial was ever finished or skipped: shown, and its first step.
    void Start();
    // Per frame: the long press.
    void Update();

    void Step();
    void Retrigger() override;
    void PlayGame();
    void SkipAll();
    void Hide();
    void TurnOff();
    void ResetTiles();
    void ShowNextButton();
    void SetUpFirstBoard();
    void OnTouchDown();
    void OnTouchUp();
    void ShowGameHelpBubble();
    void EnableText();
    void HideGameHelpBubble();
    void ButtonPop();
    void Excellent();

    int tutStep = 0;
    bool fromSettings = false;
    bool timertrigger = false;
    int timer = 0;

    ui::Element cg;              // "page/tutorial/canvas": the whole tutorial's alpha
    ui::Element nextButton;      // "page/tutorial/next"
    ui::Element skipButton;      // "page/tutorial/skip"
    ui::Element gameHelpBubble;  // "page/tutorial/bubble"
    // "page/tutorial/<kind>/<i>".
    std::array<std::unique_ptr<ui::Element>, kTexts> instText;
    std::array<std::unique_ptr<ui::Element>, kTiles> buttons;
    std::array<std::unique_ptr<ui::Element>, kTiles> hand;
    std::array<std::unique_ptr<ui::Element>, kTiles> yellowFlash;
    std::array<std::unique_ptr<ui::Element>, kFlashes> blueFlash;
    std::array<std::unique_ptr<ui::Element>, kFlashes> arrow;
    std::array<std::unique_ptr<ui::Element>, kMines> mine;
    std::array<std::unique_ptr<ui::Element>, kFakeMines> mineFake;
    // The face under each cover, the cover itself and its uncovering.
    std::array<std::unique_ptr<ui::Element>, kCovers> faces;
    std::array<std::unique_ptr<ui::Element>, kCovers> tilesCovers;
    std::array<std::unique_ptr<SimpleAnimator>, kCovers> coverAnims;
    // The hands press and the arrows bob while they show.
    std::array<std::unique_ptr<SimpleAnimator>, kTiles> handAnims;
    std::array<std::unique_ptr<SimpleAnimator>, kFlashes> arrowAnims;
    SimpleTransitionOut nextButtonTransOut;

  private:
    // Shows or hides an element of one of the arrays.
    template <std::size_t N>
    static void Set(std::array<std::unique_ptr<ui::Element>, N>& list, int i, bool on) {
        list[static_cast<std::size_t>(i)]->SetActive(on);
    }
    // Shows, and is not fading out.
    bool Running() const;
    // A staged tile the player must touch, with its hand and its yellow flash.
    void EnableTile(int i, bool on);
    // A blue flash on a number with its arrow.
    void Pointer(int i, bool on);
    // A flash shown glowing without end, or off and still.
    void Glow(ui::Element& flash, bool on);
    // An element shown with its animator running, or off with it stopped.
    static void Animate(SimpleAnimator& animator, bool on);
    // Every text, hand, mark, flash, arrow and the next button off.
    void ClearMarks();
    // The instruction text shown, the one before it off.
    void Text(int off, int on);
    // The next button leaves, and tutStep moves on.
    void Close();
    void LeaveNextButton();
    // Off at once, whole again for its next showing.
    void HideNextButton();
    void NextAfter(double seconds, int nextStep);
    void Uncover(int cover, double delay);
    void Flag(int cover);
    void RegisterActions(Actions& actions);

    PreferencesStore& prefs_;
    Tweener& tweener_;
    const Input& input_;
    SoundManager& sound_;
    MusicManager& music_;
    AnalyticsManager& analytics_;
    GameManager& gameManager_;
    GameUI& ui_;
    ui::Element& panel_;
    ScheduledSteps next_;
    ScheduledSteps off_;
    bool leaving_ = false;
    // A replay over a game in play holds its clock until the replay is off.
    bool holdsClock_ = false;
};

}  // namespace sapper
