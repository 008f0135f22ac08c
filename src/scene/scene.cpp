// Scene construction in the design's start-up order, and the frame loop.
#include "scene/scene.h"

#include "board/game_manager.h"
#include "board/new_player_games.h"
#include "economy/game_economy.h"
#include "flow/game_ui.h"
#include "flow/loading_screen.h"
#include "flow/stats_screen.h"
#include "presentation/sound_manager.h"
#include "presentation/store_notice.h"
#include "scene/game_booster_screen.h"
#include "services/analytics_manager.h"
#include "services/dvr.h"
#include "stats/leaderboard_manager.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

// The statistics keep the count of new-player games that the board's first layouts follow.
class StatsNewPlayerGames : public NewPlayerGames {
  public:
    explicit StatsNewPlayerGames(const StatsManager& stats) : stats_(stats) {}
    int NewBeginnerGamesPlayed() const override { return stats_.newBeginnerGamesPlayed; }

  private:
    const StatsManager& stats_;
};

}  // namespace

Scene::Scene(const Platform& platform)
    : platform_(platform),
      languages_(platform_.prefs, platform_.localisation),
      random_(static_cast<std::int32_t>(platform_.clock.LocalMs())),
      captions_(languages_, platform_.localisation, elements_),
      actions_(platform_.log),
      tweener_(platform_.log),
      animator_(elements_, actions_, tweener_, platform_.log) {
    tweener_.SetCapacity(2000, 50);
    languages_.RegisterActions(actions_);
    loading_ = std::make_unique<LoadingScreen>(elements_);
    sound_ = std::make_unique<SoundManager>(platform_.audio);
    Provide(*sound_);
    analytics_ = std::make_unique<AnalyticsManager>(platform_.publisher);
    Provide(*analytics_);
    gameManager_ = std::make_unique<GameManager>(platform_.clock);
    Provide(*gameManager_);
    stats_ = std::make_unique<StatsManager>(platform_.prefs, elements_);
    stats_->RegisterActions(actions_);
    Provide(*stats_);
    newPlayerGames_ = std::make_unique<StatsNewPlayerGames>(*stats_);
    dvr_ = std::make_unique<DVR>(platform_.publisher, platform_.log);
    Provide(*dvr_);
    leaderboards_ = std::make_unique<LeaderboardManager>(platform_.gameServices, *dvr_, elements_);
    leaderboards_->RegisterActions(actions_);
    Provide(*leaderboards_);
    gameUI_ = std::make_unique<GameUI>(
        GameUIRefs{platform_.prefs, platform_.clock, platform_.log, platform_.localisation, random_,
                   *dvr_, *gameManager_, *stats_, *newPlayerGames_, *analytics_, *sound_, animator_,
                   tweener_, input_, platform_.layout, elements_, scheduler_},
        actions_);
    Provide(*gameUI_);
    Provide<GameScreen>(*gameUI_);
    Provide(gameUI_->board);
    boosterScreen_ =
        std::make_unique<GameBoosterScreen>(*gameUI_, animator_, elements_);
    economy_ = std::make_unique<GameEconomy>(
        GameEconomyRefs{platform_.prefs, *dvr_, platform_.log, *analytics_, *sound_, gameUI_->board,
                        tweener_, scheduler_, random_, platform_.layout, elements_},
        actions_);
    economy_->secondChanceReward = [this] { gameUI_->SecondChanceReward(); };
    Provide(*economy_);
    gameUI_->economy = economy_.get();
    gameUI_->leaderboards = leaderboards_.get();
    gameUI_->rewardedVideoReady = [this] { return platform_.publisher.IsRewardedVideoAvailable(); };
    gameUI_->board.ConnectBoosters({*economy_, *boosterScreen_, *dvr_, platform_.prefs, scheduler_,
                                    tweener_, platform_.layout},
                                   actions_);
    actions_.Register("GameUI.GoContinueDialogToGame",
                      [this] { boosterScreen_->GoContinueDialogToGame(); });
    statsScreen_ = std::make_unique<StatsScreen>(elements_, *stats_, *gameUI_, *gameManager_);
    statsScreen_->RegisterActions(actions_);
    storeNotice_ =
        std::make_unique<StoreNotice>(platform_.prefs, platform_.log, scheduler_, elements_);
    // Texts the game flow looked up itself follow a switch too.
    languages_.AddLanguageChanged([this] {
        gameUI_->homeBoard.Relabel();
        gameUI_->ShowNewGameChoices();
    });
    OnFrame([this](double) { storeNotice_->Update(); });
    OnFrame([this](double dt) { gameUI_->Update(dt); });
    OnFrame([this](double) { gameUI_->zoom.Update(); });
    OnFrame([this](double dt) { gameUI_->board.Update(dt); });
}

Scene::~Scene() = default;

void Scene::Start() {
    if (started_) return;
    started_ = true;
    languages_.Start();
    economy_->Start();
    storeNotice_->Update();
    loading_->ShowVersion(platform_.appInfo.Version());
    leaderboards_->Start();
    // The controller's first restart loads the statistics; the screen's first fill comes after.
    gameUI_->Start();
    stats_->Start();
}

void Scene::Quit() {
    gameUI_->OnApplicationQuit();
}

void Scene::Focus(bool hasFocus) {
    gameUI_->OnApplicationFocus(hasFocus);
}

void Scene::Update(double dt) {
    if (dt < 0) dt = 0;
    scheduler_.Advance(dt);
    tweener_.Update(dt);
    for (auto& work : frameWork_) work(dt);
    fixedElapsed_ += dt;
    const auto due = static_cast<std::int64_t>(fixedElapsed_ / kFixedStep + 1e-9);
    while (fixedSteps_ < due) {
        ++fixedSteps_;
        for (auto& work : fixedWork_) work();
    }
    input_.EndFrame();
}

}  // namespace sapper
