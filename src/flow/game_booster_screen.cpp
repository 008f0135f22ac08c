// The boosters' view of the game screen, forwarded to the game-flow controller.
#include "flow/game_booster_screen.h"

#include "flow/continue_dialog.h"
#include "flow/game_ui.h"
#include "flow/navigation.h"

namespace sapper {

namespace {

// Sets both the length of the fade and the moment the parts are switched off, so the two cannot
// drift apart.
constexpr double kBubbleSeconds = 0.25;

}  // namespace

// Takes the bubble's paths from the board while constructing, so the GameUI must already have its
// board faces.
GameBoosterScreen::GameBoosterScreen(GameUI& ui, ContinueDialog& continueDialog,
                                     Navigation& navigation, ui::ElementRegistry& registry,
                                     const Actions& actions, Tweener& tweener, const Log& log)
    : ui_(ui),
      continueDialog_(continueDialog),
      navigation_(navigation),
      bubble_(registry, actions, tweener, log) {
    const Board::BoosterFaces& faces = ui.board.boosterFaces;
    Timeline appear;
    Timeline fade;
    for (const ui::Element* part : {&faces.helpBubble, &faces.helpBubbleArrow}) {
        // This timeline changes values only and has no entry that activates the parts, so they
        // must be active before it plays.
        appear.tracks.push_back({.path = part->path(),
                                 .from = 0.0f,
                                 .to = 1.0f,
                                 .duration = kBubbleSeconds,
                                 .ease = Ease::OutQuad});
        fade.tracks.push_back({.path = part->path(), .to = 0.0f, .duration = kBubbleSeconds});
        // Switched off at 0.25 seconds, just as the fade ends; sooner would cut it short.
        fade.shows.push_back({.path = part->path(), .active = false, .time = kBubbleSeconds});
    }
    bubble_.Define("bubbleAppear", std::move(appear));
    bubble_.Define("bubbleFade", std::move(fade));
}

bool GameBoosterScreen::IsShowing() const {
    return ui_.IsInGame();
}

// The dialog gets its text before the screen moves to it.
void GameBoosterScreen::ShowContinueDialog(std::string_view textKey) {
    continueDialog_.Show(textKey);
    ui_.navigator.Go("trans_game_continuedialog");
}

void GameBoosterScreen::EnableButtons() {
    ui_.EnableButtons();
}

void GameBoosterScreen::DisableButtons() {
    ui_.DisableButtons();
}

// This is the shield DialogManager uses as well: while it is up, no dialog button is accepted.
// Nothing here lowers it again.
void GameBoosterScreen::RaiseInputShield() {
    ui_.clickShield.SetActive(true);
}

Vec2 GameBoosterScreen::ScrollPosition() const {
    return ui_.zoom.scroll.position();
}

void GameBoosterScreen::SetScrollPosition(Vec2 normalised) {
    ui_.zoom.SetScroll(normalised);
}

// An exact comparison, so a zoom-out still on its way answers false until the scale equals the
// minimum.
bool GameBoosterScreen::IsZoomedOut() const {
    return ui_.zoom.zoomScale == ui_.zoom.zoomOutMin;
}

void GameBoosterScreen::StartZoomOut() {
    ui_.StartZoomOut();
}

void GameBoosterScreen::StopZoom() {
    ui_.zoomAnimation.Stop();
}

double GameBoosterScreen::ZoomDuration() const {
    return ui_.zoomAnimation.zoomDuration;
}

float GameBoosterScreen::ZoomScale() const {
    return ui_.zoom.zoomScale;
}

Vec2 GameBoosterScreen::BoardToCanvas(Vec2 boardPoint) const {
    return ui_.zoom.BoardToCanvas(boardPoint);
}

void GameBoosterScreen::BubbleAppear() {
    bubble_.Play("bubbleAppear");
}

// Leaves both parts inactive, so they need activating again before the next BubbleAppear.
void GameBoosterScreen::BubbleFade() {
    bubble_.Play("bubbleFade");
}

void GameBoosterScreen::ShowShop() {
    navigation_.GoHomeToShop();
}

}  // namespace sapper
