// Costs of building an expert board, the first-tap move, a whole-board flood, one frame of
// growing covers, the flagging of every mine at a win and one frame of the board's fit.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "board/game_manager.h"
#include "board/game_screen.h"
#include "board/new_player_games.h"
#include "board/zoom.h"
#include "booster_stand_ins.h"
#include "fakes/fakes.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/element.h"
#include "platform/haptics.h"
#include "platform/input.h"
#include "platform/publisher_kit.h"
#include "platform/random.h"
#include "presentation/sound_manager.h"
#include "services/analytics_manager.h"

namespace sapper {
namespace {

class SilentAudio : public Audio {
  public:
    void PlayEffect(std::string_view) override {}
    void PlayOneShot(std::string_view) override {}
    void SetListenerVolume(float) override {}
    void LoopMusic(int, std::string_view) override {}
    void SetChannelVolume(int, float) override {}
    void SetMusicDecibels(float) override {}
};

class SilentHaptics : public Haptics {
  public:
    void Play(std::string_view) override {}
};

class SilentKit : public PublisherKit {
  public:
    bool IsRewardedVideoAvailable() const override { return false; }
    void ShowRewardedVideo(std::string_view) override {}
    void SetVideoHandlers(VideoHandlers) override {}
    void DesignEvent(std::string_view, float) override {}
    void AttributionEvent(std::string_view) override {}
    bool GetRemote(std::string_view, bool fallback) const override { return fallback; }
    int GetRemote(std::string_view, int fallback) const override { return fallback; }
    std::string GetRemote(std::string_view, const std::string& fallback) const override {
        return fallback;
    }
    void SetConsentHandler(std::function<void(bool)>) override {}
    void ShowConsentDialog() override {}
    void ShowSupportConversation() override {}
};

// A player who has played none of the designed first games.
class NoNewPlayerGames : public NewPlayerGames {
  public:
    int NewBeginnerGamesPlayed() const override { return 0; }
};

class Screen : public GameScreen {
  public:
    using GameScreen::GameScreen;
    void GameOver(bool) override {}
    void updateStartTime() override {}
    void SaveGame() override {}
    void BubbleFade() override {}
    void CheckZoom(bool) override {}
    void LowerInputShield() override {}
    void ShakeBoard() override {}
    void Smiley(std::string_view) override {}
};

struct Expert {
    explicit Expert(int mines) {
        board.boardWidth = 30;
        board.boardHeight = 30;
        board.mineCount = mines;
        board.Restart();
    }
    void ClearMines() {
        for (Tile& tile : board.tilePool) tile.isMine = false;
    }

    FakeClock clock;
    SilentAudio audio;
    SilentHaptics haptics;
    SilentKit kit;
    Input input;
    ui::ElementRegistry registry;
    Random random{12345};
    GameManager gm{clock};
    Screen screen{registry};
    NoNewPlayerGames newPlayerGames;
    AnalyticsManager analytics{kit};
    SoundManager sound{audio, haptics};
    BenchBoosters boosters{kit};
    Board board{screen, gm,    newPlayerGames, analytics,        sound,
                random, input, registry,       boosters.Links(), boosters.actions};
};

void InitBoard(benchmark::State& state) {
    Expert expert(150);
    for (auto _ : state) {
        state.PauseTiming();
        expert.ClearMines();
        state.ResumeTiming();
        expert.board.InitBoard();
        benchmark::DoNotOptimize(expert.board.tileMines.data());
    }
}
BENCHMARK(InitBoard);

void FirstTapMove(benchmark::State& state) {
    Expert expert(150);
    for (auto _ : state) {
        state.PauseTiming();
        expert.ClearMines();
        expert.board.InitBoard();
        // Mines in the block, so the move has work to do.
        for (int r = 14; r <= 16; ++r) {
            for (int c = 14; c <= 16; ++c) {
                if (!expert.board.TileAt(r, c).isMine) expert.board.AddMine(r, c);
            }
        }
        state.ResumeTiming();
        expert.board.MoveFirstClickMines(15, 15);
        benchmark::DoNotOptimize(expert.board.tileMines.data());
    }
}
BENCHMARK(FirstTapMove);

void FloodEmptyBoard(benchmark::State& state) {
    Expert expert(0);
    for (auto _ : state) {
        // Reopening the board is a tenth of the flood's cost; pausing the timer costs more.
        for (Tile& tile : expert.board.tilePool) tile.isVisited = false;
        expert.board.Discover(15, 15);
        benchmark::DoNotOptimize(expert.board.tiles.back()->isVisited);
    }
}
BENCHMARK(FloodEmptyBoard);

void FrameWhileCoversGrow(benchmark::State& state) {
    Expert expert(150);
    int frame = 0;
    for (auto _ : state) {
        if (++frame == 16) {
            state.PauseTiming();
            for (Tile& tile : expert.board.tilePool) tile.Restart();
            frame = 0;
            state.ResumeTiming();
        }
        expert.board.Update(1.0 / 60.0);
        benchmark::DoNotOptimize(expert.board.tiles.front()->tilecoverT);
    }
}
BENCHMARK(FrameWhileCoversGrow);

// The board is cleared; each run lifts the flags again so the win flags every mine.
void WinFlagging(benchmark::State& state) {
    Expert expert(static_cast<int>(state.range(0)));
    for (Tile* tile : expert.board.tiles) tile->isVisited = !tile->isMine;
    for (auto _ : state) {
        state.PauseTiming();
        for (Tile* mine : expert.board.tileMines) mine->isFlagged = false;
        expert.screen.displayCount = expert.board.mineCount;
        state.ResumeTiming();
        expert.board.UncoverMines();
        benchmark::DoNotOptimize(expert.screen.displayCount);
    }
}
// Expert's mines, and the most a 30 x 30 custom board takes (48%).
BENCHMARK(WinFlagging)->Arg(150)->Arg(432)->Unit(benchmark::kMicrosecond);

// The fit checks the viewport every frame; a settled board should cost next to nothing.
void ZoomFrame(benchmark::State& state) {
    Expert expert(150);
    FixedLayout layout;
    Zoom zoom(expert.registry, layout, expert.board);
    zoom.CheckZoom();
    for (auto _ : state) {
        zoom.Update();
        benchmark::DoNotOptimize(zoom.zoomOutMin);
    }
}
BENCHMARK(ZoomFrame);

}  // namespace
}  // namespace sapper
