// The boosters' view of the game screen, forwarded to the game-flow controller.
#include "flow/game_booster_screen.h"

#include <algorithm>

#include "flow/continue_dialog.h"
#include "flow/game_ui.h"
#include "flow/navigation.h"
#include "platform/animator.h"

namespace sapper {

GameBoosterScreen::GameBoosterScreen(GameUI& ui, ContinueDialog& continueDialog,
                                     Navigation& navigation, Animator& animator,
                                     ui::ElementRegistry& registry)
    : boardScroll(registry, "game/board/scroll"),
      ui_(ui),
      continueDialog_(continueDialog),
      navigation_(navigation),
      animator_(animator) {}

bool GameBoosterScreen::IsShowing() const {
    return ui_.IsInGame();
}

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

void GameBoosterScreen::RaiseInputShield() {
    ui_.clickShield.SetActive(true);
}

Vec2 GameBoosterScreen::ScrollPosition() const {
    return boardScroll.position();
}

void GameBoosterScreen::SetScrollPosition(Vec2 normalised) {
    boardScroll.SetPosition(normalised);
}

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
    // The board area scaled by the zoom about the viewport's centre, shifted by the scroll.
    const Rect view = ui_.zoom.View();
    const Vec2 area = ui_.board.boardAreaSize;
    const float zoom = ui_.zoom.zoomScale;
    const Vec2 overflow{std::max(0.0f, area.x * zoom - view.width),
                        std::max(0.0f, area.y * zoom - view.height)};
    const Vec2 scroll = boardScroll.position();
    const Vec2 origin = view.Centre() - area * (0.5f * zoom) +
                        Vec2{overflow.x * (0.5f - scroll.x), overflow.y * (0.5f - scroll.y)};
    return origin + boardPoint * zoom;
}

void GameBoosterScreen::BubbleAppear() {
    ui_.navigator.Bubble("bubbleAppear");
}

void GameBoosterScreen::ShowShop() {
    navigation_.GoHomeToShop();
}

}  // namespace sapper
