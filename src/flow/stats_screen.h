// The statistics screen as a toast over the home page or a game, and the confirmation that
// stands between its reset button and erased statistics.
#pragma once

#include "platform/element.h"

namespace sapper {

class Actions;
class GameManager;
class GameUI;
class StatsManager;

class StatsScreen {
  public:
    StatsScreen(ui::ElementRegistry& registry, StatsManager& stats, GameUI& ui,
                GameManager& gameManager);

    // Opens on the tab last shown; over a game the clock waits meanwhile.
    void GoHomeToStats();
    void GoStatsToHome();
    // The reset confirmation: asked, declined, and accepted (which erases every difficulty).
    void GoStatsDialog();
    void GoDialogStats();
    void GoDialogResetStats();

    // "GameUI.<Operation>" for the five operations above.
    void RegisterActions(Actions& actions);

    ui::Element statsPanel;   // "toast/stats"
    ui::Element resetDialog;  // "toast/stats/reset"

  private:
    StatsManager& stats_;
    GameUI& ui_;
    GameManager& gameManager_;
};

}  // namespace sapper
