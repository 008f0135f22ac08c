// Scene construction in the design's start-up order, and the frame loop.
#include "scene/scene.h"

#include "board/game_manager.h"
#include "board/new_player_games.h"
#include "economy/game_economy.h"
#include "flow/game_ui.h"
#include "flow/loading_screen.h"
#include "flow/stats_screen.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"
#include "presentation/sound_settings.h"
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
      localisation_(platform_.log),
      random_(static_cast<std::int32_t>(platform_.clock.LocalMs())),
      captions_(localisation_, elements_),
      actions_(platform_.log),
      tweener_(platform_.log),
      animator_(elements_, actions_, tweener_, platform_.log) {
    tweener_.SetCapacity(2000, 50);
    loading_ = std::make_unique<LoadingScreen>(elements_);
    sound_ = std::make_unique<SoundManager>(platform_.audio, platform_.haptics);
    Provide(*sound_);
    music_ = std::make_unique<MusicManager>(platform_.audio, scheduler_, tweener_);
    Provide(*music_);
    soundSettings_ = std::make_unique<SoundSettings>(platform_.prefs, *sound_, *music_);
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
        GameUIRefs{platform_.prefs, platform_.clock, platform_.log, localisation_, random_, *dvr_,
                   *gameManager_, *stats_, *newPlayerGames_, *analytics_, *sound_, *music_,
                   animator_,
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
    OnFrame([this](double) { storeNotice_->Update(); });
    OnFrame([this](double dt) { gameUI_->Update(dt); });
    OnFrame([this](double) { gameUI_->zoom.Update(); });
    OnFrame([this](double dt) { gameUI_->board.Update(dt); });
}

Scene::~Scene() = default;

void Scene::Start() {
    if (started_) return;
    started_ = true;
    soundSettings_->Apply();
    // The rewarded-video offers take these over when they arrive.
    platform_.publisher.SetVideoHandlers({.started = [this] { soundSettings_->VideoStarted(); },
                                          .closed = [this] { soundSettings_->VideoEnded(); }});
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
