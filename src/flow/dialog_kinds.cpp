// The kinds this folder opens on the dialog window: the lose dialogs with the revive offer and
// the board view, the win kinds with their reward offer and the prize wheel, the new-game dialog,
// the daily bonus.
#include "economy/game_economy.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "presentation/music_manager.h"
#include "services/dvr.h"

namespace sapper {

DialogGroup& DialogManager::AddLose(const std::string& name) {
    DialogGroup& group = AddGroup(name, kLosePositions);
    useCoinsAmount.push_back(
        std::make_unique<ui::Element>(registry_, group.root.path() + "/price"));
    return group;
}

DialogGroup& DialogManager::LoseGroup(GameKind kind) const {
    switch (kind) {
        case GameKind::daily:
            return loseDaily;
        case GameKind::event:
            return loseEvent;
        case GameKind::standard:
            break;
    }
    return loseStandard;
}

void DialogManager::Lose(DialogGroup& group) {
    ResetDialog();
    group.ShowAll();
    group.Hide({5, 6, 8, 13});
    // The price is read again: the remote values may have arrived since the start, and the offer
    // must show what the revive will charge.
    UpdateUseCoinAmount();
    if (economy_.Coins() < dvr_.PRICE_REVIVE()) group.Hide({7, 9});
    fakeTime.SetText(ui_.topBar.clock.text());
    viewBoardContinue.SetActive(false);
    SetPaddings(withTitle, winStyle);
    Appear(kLoseDelay);
}

bool DialogManager::OffersRevive() const {
    DialogGroup& group = LoseGroup(ui_.mode().Kind());
    return Accepts(group) && group[7].active();
}

void DialogManager::ViewBoard() {
    CancelAppear();
    tweener_.KillTarget(&dialog);
    dialog.SetActive(false);
    viewBoardContinue.SetActive(true);
}

void DialogManager::BackFromBoard() {
    DisableSecondChance();
    viewBoardContinue.SetActive(false);
    Show();
}

void DialogManager::DisableSecondChance() {
    DialogGroup& group = LoseGroup(ui_.mode().Kind());
    group.Hide({5, 6, 7, 8, 9, 13});
    group.Show({10, 11});
}

void DialogManager::OpenWin(DialogGroup& group, const WinLook& look) {
    // The offer is decided once a win: shown again after the rating prompt, it is not offered
    // (nor reported) a second time.
    win_ = {
        .group = &group, .offer = SetUpCoinMultiplier() || look.offerWithoutVideo, .look = look};
    ApplyWin();
    amt.Play("trans_game_windialog");
}

void DialogManager::ApplyWin() {
    ResetDialog();
    win_.group->ShowAll();
    if (!win_.offer) win_.group->Hide({4, 5});
    SetPaddings(withTitle, win_.look.bottom);
    confetti.SetActive(win_.look.confetti);
}

void DialogManager::ShowWin() {
    if (win_.group && !win_.group->Showing()) ApplyWin();
    Show();
}

void DialogManager::WinStandard() {
    OpenWin(winStandard,
            {.offerWithoutVideo = !dvr_.SPINNINGWHEEL_TO_MULTIPLY(), .bottom = loseStyle});
    const bool custom = ui_.gameDifficulty == "custom";
    for (ui::Element& row : ui_.winDialog.winStandardStats) row.SetActive(!custom);
}

bool DialogManager::MedalPageOffers() const {
    const ui::Element* page = registry_.Find("page/medal");
    return page && page->active() && economy_.winEventRewardButton.active() &&
           !ui_.clickShield.active();
}

void DialogManager::ShowSpinWheel() {
    if (!Accepts() && !MedalPageOffers()) return;
    for (const auto& group : groups_) {
        if (group->rays()) group->Hide({4, 5});
    }
    for (ui::Element* element : spinHides_) element->SetActive(false);
    spinWheel_.Show();
}

void DialogManager::NewGame() {
    Open(newGame);
}

void DialogManager::NewGameSelector(std::string_view difficulty) {
    ui_.newGame.NewGameSelector(difficulty);
}

void DialogManager::PlayNewGameButton() {
    if (!Accepts(newGame)) return;
    ui_.NewStandardGame(ui_.newGame.newGameDifficulty);
    ui_.StandardGameEvent(false);
    ui_.tabs.HomeTab();
    music_.Focus(true);
}

void DialogManager::NewGameCancelButton() {
    if (Accepts(newGame)) Hide();
}

void DialogManager::DailyBonus() {
    ResetDialog();
    collectArea.SetActive(true);
    bottomArea.SetActive(true);
    dailyBonus.ShowAll();
    if (!SetUpRewarded("DailyBonus")) dailyBonus.Hide({6});
    SetPaddings(withTitle, winStyle);
    Show();
}

}  // namespace sapper
