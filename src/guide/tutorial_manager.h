// The animation-driven tutorial: nine staged tile images whose sprites each step sets, a named
// state per step on its own animator, two pointing hands, the same long press, and an end dialog
// (a kind of the dialog window) whose button starts the first board. The scene carries
// TutorialAlt as the variant in use; this one runs when its steps are called.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/animator.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class AnalyticsManager;
class DialogGroup;
class DialogManager;
class GameUI;
class Input;
class Log;
class MusicManager;
class PreferencesStore;
class SoundManager;

struct TutorialManagerRefs {
    PreferencesStore& prefs;
    ui::ElementRegistry& elements;
    const Actions& actions;
    Tweener& tweener;
    const Log& log;
    const Input& input;
    SoundManager& sound;
    MusicManager& music;
    AnalyticsManager& analytics;
    DialogManager& dialogs;
    GameUI& ui;
};

class TutorialManager {
  public:
    static constexpr int kTexts = 7;
    static constexpr int kTiles = 9;
    static constexpr int kLastStep = 10;
    static constexpr int kHoldFrames = 9;
    // The staged tiles' sprites: covered, a number one, flagged (tile faces by MarkState).
    static constexpr std::array<std::string_view, 3> spr{"9", "1", "10"};

    // Adds the end dialog's kind "tutorialEnd" to the dialog window (position 0 its text, 1 its
    // play button) and registers "TutorialManager.<Operation>".
    TutorialManager(const TutorialManagerRefs& refs, Actions& actions);

    // Per frame: the long press.
    void Update();

    void Step();
    void PlayGame();
    void SkipAll();
    void SetUpFirstBoard();
    void OnTouchDown();
    void StartHandAnimation() { handAmt.Play("tuts_handClickLoop"); }
    void StartHandAnimation2() { handAmt2.Play("tuts_handClickLoop"); }
    void StartHandHoldAnimation() { handAmt2.Play("tuts_handHoldLoop"); }
    void StartHandReset() { handAmt.Play("New State"); }
    void StartHandReset2() { handAmt2.Play("New State"); }
    void ButtonPop();
    void Excellent();
    // The end dialog on the dialog window.
    void TutorialEnd();

    int tutStep = 0;
    bool timertrigger = false;
    int timer = 0;

    ui::Element panel;                                          // "page/tutorialManager"
    std::array<std::unique_ptr<ui::Element>, kTexts> instText;  // ".../text/<i>"
    std::array<std::unique_ptr<ui::Element>, kTiles> ut;        // ".../tile/<i>"
    ui::Element hand;                                           // ".../hand/0"
    ui::Element hand2;                                          // ".../hand/1"
    Animator amt;
    Animator handAmt;
    Animator handAmt2;
    DialogGroup& tutorialEnd;

  private:
    void Text(int off, int on);
    void Sprites(std::initializer_list<int> sprites);
    void DefineStates();

    PreferencesStore& prefs_;
    const Input& input_;
    SoundManager& sound_;
    MusicManager& music_;
    AnalyticsManager& analytics_;
    DialogManager& dialogs_;
    GameUI& ui_;
};

}  // namespace sapper
