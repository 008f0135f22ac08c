// The statistics screen as a toast over the home page or a game, and the confirmation that
// stands between its reset button and erased statistics.
#pragma once

#include <memory>
#include <vector>

#include "platform/element.h"
#include "platform/state_report.h"

namespace sapper {

class Actions;
class GameManager;
class GameUI;
class StatsManager;
class ToastLayer;

class StatsScreen : public StateReport {
  public:
    // The screen is the toasts' statistics panel.
    StatsScreen(ui::ElementRegistry& registry, StatsManager& stats, GameUI& ui,
                GameManager& gameManager, ToastLayer& toasts);

    // Opens on the tab last shown; over a game the clock waits meanwhile.
    void GoHomeToStats();
    void GoStatsToHome();
    // The reset confirmation: asked, declined, and accepted (which erases every difficulty).
    void GoStatsDialog();
    void GoDialogStats();
    void GoDialogResetStats();

    // "GameUI.<Operation>" for the five operations above.
    void RegisterActions(Actions& actions);
    // The statistics of the running game's difficulty under their stored names
    // ("easyGamesWon"); none for a difficulty without statistics.
    void ReportState(StateFields& out) const override;

    ui::Element& statsPanel;  // "toast/stats"
    ui::Element resetDialog;  // "toast/stats/reset"
    // "stats/tab/<page>": the label key of each tab's difficulty, so the screen repeats over
    // the tabs without naming them.
    std::vector<std::unique_ptr<ui::Element>> tabLabels;

  private:
    StatsManager& stats_;
    GameUI& ui_;
    GameManager& gameManager_;
    ToastLayer& toasts_;
};

}  // namespace sapper
