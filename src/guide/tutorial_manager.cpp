// The animation-driven tutorial's steps, its states, its long press and its end dialog.
#include "guide/tutorial_manager.h"

#include <string>

#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "guide/tutorial_alt.h"
#include "platform/actions.h"
#include "platform/input.h"
#include "platform/preferences_store.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"

namespace sapper {

namespace {

// Drives a staged lesson from one counter, tutStep. Each Step call changes texts, tile sprites or
// sounds directly, then, past the opening step, plays the state named after the counter on amt,
// whose timed cues call back into this class by operation name to start and reset the hands.
// Update calls Step when its frame count runs out. Once the counter reaches kLastStep, Step opens
// the end dialog instead. PlayGame and SkipAll both record completion, set up the first board and
// hide the panel.
constexpr const char* kRoot = "page/tutorialManager";
constexpr double kPress = 0.25;

// The name must match one registered in the constructor: "StartHandReset" becomes
// "TutorialManager.StartHandReset". Renaming an operation means changing both places.
ActionCue Call(double time, const char* operation) {
    return {.time = time, .action = std::string("TutorialManager.") + operation};
}

ElementTrack Press(const char* path, double start, float from, float to, double duration) {
    return {.path = path,
            .property = ElementProperty::Scale,
            .from = from,
            .to = to,
            .start = start,
            .duration = duration,
            .ease = Ease::InOutSine};
}

}  // namespace

TutorialManager::TutorialManager(const TutorialManagerRefs& refs, Actions& actions)
    : panel(refs.elements, kRoot, {.active = false}),
      hand(refs.elements, std::string(kRoot) + "/hand/0", {.active = false}),
      hand2(refs.elements, std::string(kRoot) + "/hand/1", {.active = false}),
      amt(refs.elements, refs.actions, refs.tweener, refs.log),
      handAmt(refs.elements, refs.actions, refs.tweener, refs.log),
      handAmt2(refs.elements, refs.actions, refs.tweener, refs.log),
      tutorialEnd(refs.dialogs.AddGroup("tutorialEnd", 2)),
      prefs_(refs.prefs),
      input_(refs.input),
      sound_(refs.sound),
      music_(refs.music),
      analytics_(refs.analytics),
      dialogs_(refs.dialogs),
      ui_(refs.ui) {
    // Text and Sprites dereference these slots without a null check, so the constructor fills
    // every one.
    for (int i = 0; i < kTexts; ++i) {
        instText[i] = std::make_unique<ui::Element>(
            refs.elements, std::string(kRoot) + "/text/" + std::to_string(i),
            ui::ElementState{.active = false});
    }
    for (int i = 0; i < kTiles; ++i) {
        ut[i] = std::make_unique<ui::Element>(
            refs.elements, std::string(kRoot) + "/tile/" + std::to_string(i),
            ui::ElementState{.active = false, .sprite = std::string(spr[0])});
    }
    DefineStates();
    RegisterOperations(actions, "TutorialManager", *this,
                       {{"Step", &TutorialManager::Step},
                        {"PlayGame", &TutorialManager::PlayGame},
                        {"SkipAll", &TutorialManager::SkipAll},
                        {"SetUpFirstBoard", &TutorialManager::SetUpFirstBoard},
                        {"OnTouchDown", &TutorialManager::OnTouchDown},
                        {"StartHandAnimation", &TutorialManager::StartHandAnimation},
                        {"StartHandAnimation2", &TutorialManager::StartHandAnimation2},
                        {"StartHandHoldAnimation", &TutorialManager::StartHandHoldAnimation},
                        {"StartHandReset", &TutorialManager::StartHandReset},
                        {"StartHandReset2", &TutorialManager::StartHandReset2},
                        {"ButtonPop", &TutorialManager::ButtonPop},
                        {"Excellent", &TutorialManager::Excellent}});
}

// The hands press once a loop; the steps move the hands between the tiles and bring in the
// texts their step leaves to the animation.
void TutorialManager::DefineStates() {
    // Both animators get the same three state names, each bound to its own hand's path, so the
    // choice of animator decides which hand moves.
    for (Animator* hands : {&handAmt, &handAmt2}) {
        const char* path =
            hands == &handAmt ? "page/tutorialManager/hand/0" : "page/tutorialManager/hand/1";
        // Down from 0 to 0.25 s and back up from 0.25 to 0.5 s; the second track starts where the
        // first ends.
        hands->Define("tuts_handClickLoop", {.tracks = {Press(path, 0, 1.0f, 0.85f, kPress),
                                                        Press(path, kPress, 0.85f, 1.0f, kPress)},
                                             .shows = {{.path = path, .active = true}}});
        // Takes 0.5 s to press down and has no track back up, which sets a hold apart from a
        // click.
        hands->Define("tuts_handHoldLoop", {.tracks = {Press(path, 0, 1.0f, 0.85f, 2 * kPress)},
                                            .shows = {{.path = path, .active = true}}});
        // The zero-length track puts the scale back to 1, since a hold leaves the hand at 0.85,
        // and the hand is hidden.
        hands->Define("New State", {.tracks = {Press(path, 0, 1.0f, 1.0f, 0)},
                                    .shows = {{.path = path, .active = false}}});
    }
    amt.Define("tuts_step1", {.calls = {Call(0, "StartHandAnimation")}});
    amt.Define("tuts_step2",
               {.calls = {Call(0, "StartHandReset"), Call(0.5, "StartHandAnimation2")}});
    amt.Define("tuts_step3", {.calls = {Call(0, "StartHandReset2"), Call(0, "ButtonPop")}});
    // Text 4 appears here at 0.5 s, together with the holding hand, so Step only turns text 3 off
    // for this step.
    amt.Define("tuts_step4", {.shows = {{.path = "page/tutorialManager/text/4", .time = 0.5}},
                              .calls = {Call(0.5, "StartHandHoldAnimation")}});
    amt.Define("tuts_step5",
               {.calls = {Call(0, "StartHandReset2"), Call(0.3, "StartHandHoldAnimation")}});
    amt.Define("tuts_step6", {.calls = {Call(0.3, "StartHandHoldAnimation")}});
    amt.Define("tuts_step7", {.calls = {Call(0.3, "StartHandHoldAnimation")}});
    amt.Define("tuts_step8", {.calls = {Call(0, "StartHandReset2")}});
    amt.Define("tuts_step9", {.calls = {Call(0, "Excellent")}});
}

void TutorialManager::Update() {
    if (!timertrigger) {
        timer = 0;
        return;
    }
    // With kHoldFrames at 9, nine counted frames return here and the tenth goes on to Step.
    if (++timer <= kHoldFrames) return;
    // Cleared before stepping, so one touch advances one step; the next count needs another
    // OnTouchDown.
    timertrigger = false;
    timer = 0;
    Step();
}

// A negative index means no text on that side, as in the first step, which has nothing to turn
// off.
void TutorialManager::Text(int off, int on) {
    if (off >= 0) instText[off]->SetActive(false);
    if (on >= 0) instText[on]->SetActive(true);
}

// Values are indices into spr, given in tile order from tile 0. Nothing checks bounds: pass at
// most kTiles values, each from 0 to 2.
void TutorialManager::Sprites(std::initializer_list<int> sprites) {
    int i = 0;
    for (int s : sprites) ut[i++]->SetSprite(spr[static_cast<std::size_t>(s)]);
}

void TutorialManager::Step() {
    // Step 9 plays the last state and leaves tutStep at 10, so the following call lands here; the
    // counter then stays put.
    if (tutStep >= kLastStep) {
        TutorialEnd();
        return;
    }
    switch (tutStep) {
        case 0:
            analytics_.TutorialStarted();
            panel.SetActive(true);
            Text(-1, 0);
            for (auto& tile : ut) tile->SetActive(true);
            Sprites({0, 0, 0, 0, 1, 1, 0, 1, 0});
            ++tutStep;
            // Returns before Play because no "tuts_step0" state is defined; the first step only
            // stages the board.
            return;
        case 1:
        case 2:
            Text(tutStep - 1, tutStep);
            break;
        case 3:
            Text(2, 3);
            // Against the opening layout, tiles 1 and 3 turn from covered to a one, and tile 4
            // turns from a one to flagged.
            Sprites({0, 1, 0, 1, 2, 1, 0, 1, 0});
            break;
        case 4:
            Text(3, -1);
            break;
        case 5:
            Text(4, 5);
            break;
        case 6:
        case 7:
            sound_.FlagDown();
            break;
        case 8:
            sound_.FlagDown();
            Text(5, 6);
            break;
        default:
            Text(6, -1);
            break;
    }
    // The name uses the counter before it moves on: with tutStep at 4 this plays "tuts_step4" and
    // leaves 5 for the next call.
    amt.Play("tuts_step" + std::to_string(tutStep));
    ++tutStep;
}

void TutorialManager::TutorialEnd() {
    if (!panel.active()) return;
    dialogs_.ResetDialog();
    tutorialEnd.ShowAll();
    dialogs_.SetPaddings(DialogManager::noTitle, DialogManager::winStyle);
    dialogs_.Show();
}

void TutorialManager::PlayGame() {
    // Does nothing unless the dialog window accepts input for this group, so a stray call cannot
    // start a board.
    if (!dialogs_.Accepts(tutorialEnd)) return;
    // The same key as TutorialAlt uses, so both variants share one completion record.
    prefs_.SetInt(TutorialAlt::kCompletedKey, 1);
    SetUpFirstBoard();
    analytics_.TutorialCompleted();
    ui_.navigator.Go("trans_tutorial_game");
    panel.SetActive(false);
    dialogs_.Hide();
}

void TutorialManager::SkipAll() {
    // The panel is hidden at the end, so a second call neither reports another skip nor restarts
    // the board.
    if (!panel.active()) return;
    prefs_.SetInt(TutorialAlt::kCompletedKey, 1);
    // tutStep is already the step due next: skipping right after the opening step reports 1.
    analytics_.TutorialSkipped(tutStep);
    SetUpFirstBoard();
    ui_.navigator.Go("trans_tutorialskip_game");
    panel.SetActive(false);
}

// The type and the beginner game are chosen before Restart, which follows once home is hidden.
void TutorialManager::SetUpFirstBoard() {
    ui_.session.SetType("standard");
    ui_.BeginnerGame();
    // Built on the game screen, so the first board comes with its hints and the rating prompt;
    // the transition that follows finds home gone already.
    ui_.ShowHomePanel(false);
    ui_.Restart();
    music_.Focus(true);
}

void TutorialManager::OnTouchDown() {
    if (!panel.active() || input_.touchCount() > 1) return;
    timertrigger = true;
}

void TutorialManager::ButtonPop() {
    sound_.DialogShow();
}

void TutorialManager::Excellent() {
    sound_.WinSFX();
}

}  // namespace sapper
