// The staged tutorial's steps, its long press, and how it ends: the first board, a skip or the
// fade of a replay.
#include "guide/tutorial_alt.h"

#include <string>

#include "board/game_manager.h"
#include "flow/game_ui.h"
#include "platform/actions.h"
#include "platform/input.h"
#include "platform/preferences_store.h"
#include "platform/tweener.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"

namespace sapper {

namespace {

// What lies under the staged covers: two mines ('M') that the story flags, and the one tile (20)
// the reveal leaves for the player to find safe.
constexpr std::string_view kFaces =
    "00000"
    "01110"
    "01M10"
    "12210"
    "1M100";
// An 'M' in the map becomes the sprite name "13"; a digit is its own sprite name.
constexpr int kMineFace = 13;
// The covers the first reveal leaves: the two mines and the last safe tile.
constexpr int kFirstMine = 12;
// Covers are numbered along rows of five, so 20 is the first tile of the last row and 21, the
// second mine, lies beside it.
constexpr int kLastTile = 20;
constexpr int kSecondMine = 21;
// Where the staged tiles lie, and the numbers the blue flashes and arrows point at.
constexpr std::array<int, TutorialAlt::kTiles> kTileCovers{0, kFirstMine, kSecondMine, kLastTile};
// Each number gives away the next move. Cover 7 hides a 1 whose only neighbour still covered is
// 12; 22 is a 1 that touches only 21; 15 is a 1 that touches both 20 and 21, so once 21 is
// flagged, 20 must be safe. A change to the map has to keep this true.
constexpr std::array<int, TutorialAlt::kFlashes> kFlashCovers{7, 22, 15};
constexpr std::array<int, TutorialAlt::kMines> kMineCovers{kFirstMine, kSecondMine};
// An arrow stands above its number, turned a quarter to its right side where the number above
// must stay in sight (the second one: a 2 lies above it, an empty tile beside it).
constexpr std::array<bool, TutorialAlt::kFlashes> kArrowFromRight{false, true, false};
// Each cover of the first reveal starts a little after the one before it, rippling out from the
// tile tapped.
constexpr double kRipple = 0.04;
constexpr double kUncover = 0.3;
// The hands press, the flashes glow and the arrows bob (in tile units), each half a beat one way
// and back.
constexpr double kBeat = 0.5;
constexpr float kHandPress = 0.85f;
constexpr float kFlashLow = 0.35f;
constexpr float kArrowBob = 0.12f;

// Positions are in whole tiles, the remainder giving the column and the quotient the row: cover 22
// in rows of five lies at x 2, y 4.
Vec2 Cell(int cover) {
    return {static_cast<float>(cover % TutorialAlt::kColumns),
            static_cast<float>(cover / TutorialAlt::kColumns)};
}

// Elements start inactive and are named by their index in the list, not by their cover. Without
// covers, as for the texts, the position stays at its default.
template <std::size_t N>
void Build(std::array<std::unique_ptr<ui::Element>, N>& list, ui::ElementRegistry& elements,
           const char* kind, const std::array<int, N>* covers = nullptr) {
    for (std::size_t i = 0; i < N; ++i) {
        ui::ElementState state{.active = false};
        if (covers) state.position = Cell((*covers)[i]);
        list[i] = std::make_unique<ui::Element>(
            elements, std::string("page/tutorial/") + kind + "/" + std::to_string(i), state);
    }
}

}  // namespace

TutorialAlt::TutorialAlt(const TutorialAltRefs& refs, Actions& actions)
    : cg(refs.elements, "page/tutorial/canvas"),
      nextButton(refs.elements, "page/tutorial/next", {.active = false}),
      skipButton(refs.elements, "page/tutorial/skip"),
      gameHelpBubble(refs.elements, "page/tutorial/bubble", {.active = false}),
      nextButtonTransOut(refs.kit, nextButton),
      prefs_(refs.prefs),
      tweener_(refs.tweener),
      input_(refs.input),
      sound_(refs.sound),
      music_(refs.music),
      analytics_(refs.analytics),
      gameManager_(refs.gameManager),
      ui_(refs.ui),
      panel_(refs.panel),
      next_(refs.scheduler),
      off_(refs.scheduler) {
    // The lists have to be built before the loops below, which dereference hand and arrow to make
    // their animators.
    Build(instText, refs.elements, "text");
    Build(buttons, refs.elements, "tile", &kTileCovers);
    Build(hand, refs.elements, "hand", &kTileCovers);
    Build(yellowFlash, refs.elements, "yellowFlash", &kTileCovers);
    Build(blueFlash, refs.elements, "blueFlash", &kFlashCovers);
    Build(arrow, refs.elements, "arrow", &kFlashCovers);
    Build(mine, refs.elements, "mine", &kMineCovers);
    Build(mineFake, refs.elements, "mineFake", &kMineCovers);
    for (int i = 0; i < kCovers; ++i) {
        const char face = kFaces[static_cast<std::size_t>(i)];
        const std::string index = std::to_string(i);
        // The faces lie in place from the start and are not switched later; a reveal only takes
        // away the cover over them.
        faces[i] = std::make_unique<ui::Element>(
            refs.elements, "page/tutorial/face/" + index,
            ui::ElementState{
                .position = Cell(i),
                .sprite = face == 'M' ? std::to_string(kMineFace) : std::string(1, face)});
        tilesCovers[i] = std::make_unique<ui::Element>(
            refs.elements, "page/tutorial/cover/" + index,
            ui::ElementState{.position = Cell(i), .sprite = std::string(coveredSprite)});
        coverAnims[i] = std::make_unique<SimpleAnimator>(refs.kit, *tilesCovers[i]);
        SimpleAnimator& uncover = *coverAnims[i];
        uncover.animType = SimpleAnimator::ScaleAndFade;
        uncover.easeType = EaseType::easeInBack;
        uncover.duration = kUncover;
        uncover.endScale = 0.0f;
    }
    for (int i = 0; i < kTiles; ++i) {
        handAnims[i] = std::make_unique<SimpleAnimator>(refs.kit, *hand[i]);
        SimpleAnimator& press = *handAnims[i];
        press.animType = SimpleAnimator::Pulse;
        press.easeType = EaseType::easeInOutSine;
        press.duration = kBeat;
        press.endScale = kHandPress;
    }
    for (int i = 0; i < kFlashes; ++i) {
        arrowAnims[i] = std::make_unique<SimpleAnimator>(refs.kit, *arrow[i]);
        SimpleAnimator& bob = *arrowAnims[i];
        bob.animType = SimpleAnimator::Point;
        bob.easeType = EaseType::easeInOutSine;
        bob.duration = kBeat;
        // The minus is for the arrows above their number. The turned one, index 1, gets a plus and
        // moves sideways instead.
        bob.pointAmount = -kArrowBob;
        if (kArrowFromRight[i]) {
            arrow[i]->SetRotation(90.0f);
            bob.pointDirection = SimpleAnimator::LeftRight;
            bob.pointAmount = kArrowBob;
        }
    }
    nextButtonTransOut.transType = SimpleTransitionOut::ScaleAndFade;
    nextButtonTransOut.easeType = EaseType::easeInQuad;
    nextButtonTransOut.duration = kNextOut;
    nextButtonTransOut.scale = 0.8f;
    RegisterActions(actions);
}

// The glows loop without end and the canvas may be in mid-fade. Tweens are found by the element's
// address, so they must be killed while the elements still exist.
TutorialAlt::~TutorialAlt() {
    tweener_.KillTarget(&cg);
    for (auto& flash : yellowFlash) tweener_.KillTarget(flash.get());
    for (auto& flash : blueFlash) tweener_.KillTarget(flash.get());
}

void TutorialAlt::RegisterActions(Actions& actions) {
    RegisterOperations(actions, "TutorialAlt", *this,
                       {{"Step", &TutorialAlt::Step},
                        {"Retrigger", &TutorialAlt::Retrigger},
                        {"PlayGame", &TutorialAlt::PlayGame},
                        {"SkipAll", &TutorialAlt::SkipAll},
                        {"Hide", &TutorialAlt::Hide},
                        {"TurnOff", &TutorialAlt::TurnOff},
                        {"ResetTiles", &TutorialAlt::ResetTiles},
                        {"ShowNextButton", &TutorialAlt::ShowNextButton},
                        {"SetUpFirstBoard", &TutorialAlt::SetUpFirstBoard},
                        {"OnTouchDown", &TutorialAlt::OnTouchDown},
                        {"OnTouchUp", &TutorialAlt::OnTouchUp},
                        {"ShowGameHelpBubble", &TutorialAlt::ShowGameHelpBubble},
                        {"EnableText", &TutorialAlt::EnableText},
                        {"HideGameHelpBubble", &TutorialAlt::HideGameHelpBubble},
                        {"ButtonPop", &TutorialAlt::ButtonPop},
                        {"Excellent", &TutorialAlt::Excellent}});
}

// The panel stays active through the fade out, so it is leaving_ that stops steps, skips and
// presses during that time.
bool TutorialAlt::Running() const {
    return panel_.active() && !leaving_;
}

void TutorialAlt::Start() {
    // PlayGame and SkipAll write this key, so a tutorial broken off halfway begins again at step
    // 0.
    if (prefs_.HasKey(kCompletedKey)) return;
    panel_.SetActive(true);
    tutStep = 0;
    Step();
}

void TutorialAlt::Update() {
    if (!timertrigger) return;
    // Counts updates, not seconds: the step comes on update kHoldFrames + 1 after the touch.
    if (++timer <= kHoldFrames) return;
    // Cleared before Step, so a finger that stays down gives one step and not a row of them.
    timertrigger = false;
    timer = 0;
    Step();
}

// Keeps the three parts of a staged tile in step: its button, the pressing hand and the yellow
// glow. The index goes into kTileCovers, so 2 means cover 21.
void TutorialAlt::EnableTile(int i, bool on) {
    const auto at = static_cast<std::size_t>(i);
    Set(buttons, i, on);
    Animate(*handAnims[at], on);
    Glow(*yellowFlash[at], on);
}

void TutorialAlt::Pointer(int i, bool on) {
    const auto at = static_cast<std::size_t>(i);
    Glow(*blueFlash[at], on);
    Animate(*arrowAnims[at], on);
}

void TutorialAlt::Animate(SimpleAnimator& animator, bool on) {
    // Already as wanted, so a running animation is left alone and not thrown back to its start.
    if (on == animator.element().active()) return;
    animator.Kill();
    // A killed press can stop at any size between 1 and 0.85, and the next run has to begin at
    // full size.
    animator.element().SetScale(1.0f);
    animator.element().SetActive(on);
    if (on) animator.RunAnim();
}

void TutorialAlt::Glow(ui::Element& flash, bool on) {
    // Killed on every call, so switching on twice does not leave two loops pulling at one alpha.
    tweener_.KillTarget(&flash);
    flash.SetAlpha(1.0f);
    flash.SetActive(on);
    if (!on) return;
    tweener_.Play(
        FadeTo(flash, kFlashLow, kBeat).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo));
}

// A negative index means no text on that side: step 0 has none to take off and the last step none
// to put on.
void TutorialAlt::Text(int off, int on) {
    if (off >= 0) Set(instText, off, false);
    if (on >= 0) Set(instText, on, true);
}

// Ends a step that waits for the player. The number moves on at once, so the next call to Step,
// from the long press or an action, runs the following case.
void TutorialAlt::Close() {
    LeaveNextButton();
    ++tutStep;
}

void TutorialAlt::LeaveNextButton() {
    // The long press can move a step on before the button has come; there is then nothing to send
    // away.
    if (!nextButton.active()) return;
    nextButton.SetInteractable(false);
    nextButtonTransOut.TransitionOut();
}

// The number moves on now and the button comes later. A long press within the wait therefore runs
// nextStep early, and Step cancels the button.
void TutorialAlt::NextAfter(double seconds, int nextStep) {
    tutStep = nextStep;
    next_.After(seconds, [this] { ShowNextButton(); });
}

void TutorialAlt::Uncover(int cover, double delay) {
    SimpleAnimator& uncover = *coverAnims[static_cast<std::size_t>(cover)];
    uncover.delay = delay;
    uncover.RunAnim();
}

void TutorialAlt::Flag(int cover) {
    // The flag stays on the cover until ResetTiles puts the covered sprite back.
    tilesCovers[static_cast<std::size_t>(cover)]->SetSprite(flaggedSprite);
}

// tutStep names the case to run now, and cases 0 to 8 each set the number of the next. The even
// ones explain something and bring the next button after a wait; the odd ones light a tile for the
// player to act on and send the button away. A call that comes during the fade out, or with the
// panel off, changes nothing.
void TutorialAlt::Step() {
    if (!Running()) return;
    // A step moves on at once: a next button still to come belongs to the step before.
    next_.CancelAll();
    switch (tutStep) {
        case 0:
            // A replay passes here too and is reported as started, but its last step and its skip
            // report nothing.
            analytics_.TutorialStarted();
            for (int i = 0; i < kFakeMines; ++i) Set(mineFake, i, true);
            Text(-1, 0);
            NextAfter(5.5, 1);
            break;
        case 1:
            for (int i = 0; i < kFakeMines; ++i) Set(mineFake, i, false);
            Text(0, 1);
            EnableTile(0, true);
            Close();
            break;
        case 2: {
            sound_.TileRevealSFX();
            const Vec2 tapped = Cell(kTileCovers[0]);
            for (int cover = 0; cover < kCovers; ++cover) {
                if (cover == kFirstMine || cover == kLastTile || cover == kSecondMine) continue;
                const Vec2 at = Cell(cover);
                // The delay grows with columns plus rows from the tapped tile: cover 24 is 4
                // across and 4 down, so it waits 8 * 0.04 = 0.32 seconds. It cannot be negative
                // because the tapped tile is cover 0, the corner.
                Uncover(cover, kRipple * (at.x - tapped.x + at.y - tapped.y));
            }
            EnableTile(0, false);
            Set(mine, 0, true);
            Pointer(0, true);
            Text(1, 2);
            NextAfter(3.0, 3);
            break;
        }
        case 3:
            EnableTile(1, true);
            Set(mine, 0, false);
            Pointer(0, false);
            Text(2, 3);
            Close();
            break;
        case 4:
            sound_.FlagDown();
            Flag(kFirstMine);
            EnableTile(1, false);
            Set(mine, 1, true);
            Pointer(1, true);
            Text(3, 4);
            NextAfter(2.0, 5);
            break;
        case 5:
            EnableTile(2, true);
            Set(mine, 1, false);
            Pointer(1, false);
            Text(4, 5);
            Close();
            break;
        case 6:
            sound_.FlagDown();
            Flag(kSecondMine);
            EnableTile(2, false);
            Pointer(2, true);
            Text(5, 6);
            NextAfter(2.0, 7);
            break;
        case 7:
            EnableTile(3, true);
            Pointer(2, false);
            Text(6, 7);
            Close();
            break;
        case 8:
            Excellent();
            EnableTile(3, false);
            Text(7, 8);
            Uncover(kLastTile, 0.0);
            NextAfter(2.0, 9);
            break;
        default:
            // A replay ends with the fade alone. PlayGame would replace the game the player left
            // with a fresh beginner board.
            if (fromSettings) return Hide();
            // Ends in Hide, so a further Step is refused by Running while the text and the button
            // leave.
            PlayGame();
            Text(8, -1);
            LeaveNextButton();
            break;
    }
}

void TutorialAlt::ShowNextButton() {
    // LeaveNextButton took the taps away, so they have to be given back at each showing.
    nextButton.SetInteractable(true);
    nextButton.SetActive(true);
    // Back from an exit still under way, as a fresh switch-on would bring it.
    nextButtonTransOut.OnEnable();
    ButtonPop();
}

void TutorialAlt::PlayGame() {
    if (!Running()) return;
    prefs_.SetInt(kCompletedKey, 1);
    SetUpFirstBoard();
    analytics_.TutorialCompleted();
    ui_.navigator.Go("trans_tutorial_game");
    Hide();
}

void TutorialAlt::SkipAll() {
    if (!Running()) return;
    // Skipping a replay leaves the saved key and the game under way untouched.
    if (!fromSettings) {
        prefs_.SetInt(kCompletedKey, 1);
        // tutStep is the step to come, not the one on screen: a skip while the text of step 2
        // shows reports 3.
        analytics_.TutorialSkipped(tutStep);
        SetUpFirstBoard();
        ui_.navigator.Go("trans_tutorialskip_game");
    }
    Hide();
}

void TutorialAlt::SetUpFirstBoard() {
    prefs_.SetInt("hintCount", ui_.board.hintCount);
    ui_.session.SetType("standard");
    ui_.NewBeginnerGame();
    // Built on the game screen, so the first board comes with its hints and the rating prompt;
    // the transition that follows finds home gone already.
    ui_.ShowHomePanel(false);
    ui_.Restart();
    music_.Focus(true);
}

void TutorialAlt::Hide() {
    leaving_ = true;
    next_.CancelAll();
    timertrigger = false;
    timer = 0;
    tweener_.KillTarget(&cg);
    tweener_.Play(FadeTo(cg, 0.0f, kFade).SetEase(Ease::OutQuart));
    // Step and SkipAll read this flag before they call Hide; once it is cleared, a replay can no
    // longer be told from the first tutorial.
    fromSettings = false;
    // Leaves a single TurnOff pending, timed from the latest call, so it does not cut the new fade
    // short.
    off_.CancelAll();
    off_.After(kFade, [this] { TurnOff(); });
}

void TutorialAlt::TurnOff() {
    ClearMarks();
    panel_.SetActive(false);
    // Only a pause that Retrigger made is lifted; a game that was already paused or over stays as
    // it was.
    if (!holdsClock_) return;
    holdsClock_ = false;
    gameManager_.Resume(ui_);
}

void TutorialAlt::ClearMarks() {
    for (int i = 0; i < kTexts; ++i) Set(instText, i, false);
    for (int i = 0; i < kTiles; ++i) EnableTile(i, false);
    for (int i = 0; i < kFlashes; ++i) Pointer(i, false);
    for (int i = 0; i < kMines; ++i) Set(mine, i, false);
    for (int i = 0; i < kFakeMines; ++i) Set(mineFake, i, false);
    HideNextButton();
    gameHelpBubble.SetActive(false);
}

void TutorialAlt::HideNextButton() {
    nextButtonTransOut.OnEnable();
    nextButton.SetActive(false);
}

void TutorialAlt::Retrigger() {
    // A fade out still under way must not switch the replay off.
    off_.CancelAll();
    // Step at the end runs only if this is cleared and the panel is active, so both have to be set
    // before it.
    leaving_ = false;
    tweener_.KillTarget(&cg);
    tweener_.Play(FadeTo(cg, 1.0f, kFade).SetEase(Ease::OutQuart));
    fromSettings = true;
    // A game already paused is left alone and holdsClock_ keeps its value, so a replay begun
    // during the fade of another still gives the clock back once.
    if (ui_.IsInGame() && !gameManager_.IsGameOver && !gameManager_.IsPause) {
        gameManager_.Pause(ui_);
        holdsClock_ = true;
    }
    panel_.SetActive(true);
    tutStep = 0;
    ClearMarks();
    ResetTiles();
    Step();
}

void TutorialAlt::ResetTiles() {
    for (auto& uncover : coverAnims) {
        // Killed before the reset, or a cover still waiting out its ripple delay could shrink away
        // after being put back.
        uncover->Kill();
        uncover->Reset();
        uncover->element().SetSprite(coveredSprite);
    }
    HideNextButton();
}

void TutorialAlt::OnTouchDown() {
    // A further finger starts no press of its own, but a count begun by the first one goes on.
    if (!Running() || input_.touchCount() > 1) return;
    timertrigger = true;
    timer = 0;
}

void TutorialAlt::OnTouchUp() {
    // Lifting the finger early drops the count, so a short tap does not reach Step through Update.
    timertrigger = false;
    timer = 0;
}

void TutorialAlt::ShowGameHelpBubble() {
    gameHelpBubble.SetActive(true);
    EnableText();
}

void TutorialAlt::EnableText() {
    // This is the text step 0 shows as well; ClearMarks switches it off together with the bubble.
    Set(instText, 0, true);
}

void TutorialAlt::HideGameHelpBubble() {
    panel_.SetActive(false);
}

void TutorialAlt::ButtonPop() {
    sound_.DialogShow();
}

void TutorialAlt::Excellent() {
    sound_.WinSFX();
}

}  // namespace sapper
