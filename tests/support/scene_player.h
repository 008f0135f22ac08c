// A whole scene on a fake platform, played as a person would: frames of 1/60 s, touches on
// tiles, named actions; a second scene can be started on the same store. Also as a fixture.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/tile.h"
#include "board/tile_win_animation.h"
#include "economy/game_economy.h"
#include "fakes/fakes.h"
#include "flow/dialog_manager.h"
#include "flow/game_ui.h"
#include "scene/scene.h"
#include "stats/stats_manager.h"

namespace sapper::testing {

class ScenePlayer {
  public:
    // A player past the tutorial, unless the test starts from a fresh install.
    explicit ScenePlayer(std::int32_t seed = 7) : seed_(seed) { PastTutorial(); }
    void PastTutorial() { fake.prefs.SetInt("completedTutorial", 1); }
    void FreshInstall() { fake.prefs.DeleteKey("completedTutorial"); }
    // Every state the game plays has a timeline: playing one it lacks is a fault.
    ~ScenePlayer() { EXPECT_FALSE(fake.log.Contains("unknown animation state")); }

    // A new run of the application on the same store and clock, built but not started, and
    // seeded from the clock as the application seeds itself.
    void Build() {
        scene_.reset();
        scene_ = std::make_unique<Scene>(fake.platform());
    }
    // A new run, seeded and started.
    void Launch() {
        Build();
        scene_->random().InitState(seed_);
        scene_->Start();
    }
    void Quit() { scene_->Quit(); }

    void Run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) {
            fake.clock.Advance(1.0 / 60);
            scene_->Update(1.0 / 60);
        }
    }
    void Invoke(std::string_view name, std::string arg = "") {
        ASSERT_TRUE(scene_->actions().Invoke(name, {std::move(arg)})) << name;
    }

    // A quick touch on tile (row, col), then a frame for what it set off. An onboarding hint over
    // the board is tapped away first, as a player would.
    void Tap(int row, int col) {
        if (scene_->elements().Find("onboarding/overlay")->active()) {
            Invoke("OnBoardingPart2.Hide");
        }
        Tile& tile = ui().board.TileAt(row, col);
        scene_->input().PointerDown(1, tile.myCentre);
        tile.OnTouchDown();
        Run(1.0 / 60);
        tile.OnTouchUp();
        scene_->input().PointerUp(1);
        Run(1.0 / 60);
    }
    // The first tap in the middle, which is always safe, once a new board's covers are in.
    void FirstTap() {
        Run(0.5);
        Tap(ui().board.boardWidth / 2, ui().board.boardHeight / 2);
    }
    // Uncovers a mine that is neither flagged nor uncovered.
    void HitMine() {
        for (const Tile* tile : ui().board.tileMines) {
            if (!tile->isFlagged && !tile->isVisited) return Tap(tile->row, tile->col);
        }
        FAIL() << "no mine to hit";
    }
    // Uncovers every safe tile still covered, ending in a win.
    void ClearBoard() {
        Board& board = ui().board;
        for (int row = 0; row < board.boardWidth; ++row) {
            for (int col = 0; col < board.boardHeight; ++col) {
                const Tile& tile = board.TileAt(row, col);
                if (!tile.isMine && !tile.isVisited) Tap(row, col);
            }
        }
    }
    // The lose dialog once it takes touches.
    void WaitForLoseDialog() { Run(DialogManager::kLoseDelay + DialogManager::kShowShield + 0.05); }
    // A dialog just shown, once it takes touches.
    void WaitForDialog() { Run(DialogManager::kShowShield + 0.05); }
    // An event's level-won panel comes up once the board's celebration has run, a fixed step a row.
    void WaitForEventWinPanel() {
        Run(TileWinAnimation::kLength + 0.02 * ui().board.boardWidth + 0.1);
    }

    const ui::Element& Element(std::string_view path) const {
        const ui::Element* element = scene_->elements().Find(path);
        EXPECT_NE(element, nullptr) << path;
        return *element;
    }
    // The events sent since the last call, without every restart's settings snapshot and the
    // milestones of a run's length, which only say how long a test played.
    std::vector<FakePublisherKit::SentEvent> Events() {
        auto events = fake.publisher.TakeEvents();
        std::erase_if(events, [](const auto& e) {
            return e.name.starts_with("Settings:") || e.name.starts_with("Session_time_");
        });
        return events;
    }
    // The names of the design events among them.
    std::vector<std::string> EventNames() { return DesignNames(Events()); }

    Scene& scene() { return *scene_; }
    GameUI& ui() { return *scene_->Instance<GameUI>(); }
    GameManager& gm() { return *scene_->Instance<GameManager>(); }
    StatsManager& stats() { return *scene_->Instance<StatsManager>(); }
    GameEconomy& economy() { return *scene_->Instance<GameEconomy>(); }
    DialogManager& dialogs() { return *scene_->Instance<DialogManager>(); }

    FakePlatform fake;

  private:
    std::int32_t seed_;
    std::unique_ptr<Scene> scene_;
};

// A scene player as a fixture, for tests that reach the scene and its controller as members.
class SceneTest : public ::testing::Test {
  protected:
    // A new run on the same store and clock, not started yet.
    void Build() {
        player.Build();
        scene = &player.scene();
        ui = &player.ui();
        gm = &player.gm();
    }
    void StartScene() {
        Build();
        scene->Start();
    }
    void Run(double seconds) { player.Run(seconds); }
    void Invoke(std::string_view name, std::string arg = "") {
        player.Invoke(name, std::move(arg));
    }
    std::vector<FakePublisherKit::SentEvent> Events() { return player.Events(); }

    ScenePlayer player;
    FakePlatform& fake = player.fake;
    Scene* scene = nullptr;
    GameUI* ui = nullptr;
    GameManager* gm = nullptr;
};

}  // namespace sapper::testing
