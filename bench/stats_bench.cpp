// Cost of recording a win on a difficulty that already has 1,000 recorded times, on a real
// preferences file: every time is written again, the unchanged ones without a commit.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/element.h"
#include "stats/stats_manager.h"
#include "store/sqlite_preferences.h"

namespace {

constexpr int kRecordedTimes = 1000;

class BenchStats {
  public:
    BenchStats() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sapper-bench-XXXXXX");
        folder_ = mkdtemp(pattern.data());
        store_.emplace(folder_ / "preferences.db", log_);
        stats_.emplace(*store_, elements_);
        for (int i = 0; i < kRecordedTimes; ++i) stats_->SaveStatsWin("easy", WinTime(i));
    }
    ~BenchStats() {
        stats_.reset();
        store_.reset();
        std::filesystem::remove_all(folder_);
    }

    // Back to exactly 1,000 times, as a fresh run would load them.
    void DropLastWin() {
        store_->DeleteKey("easyRecordedTimes" + std::to_string(kRecordedTimes));
        store_->SetInt("easyRecordedTimesCount", kRecordedTimes);
        stats_->LoadStats();
    }
    static std::int32_t WinTime(int i) { return 30000 + (i * 7919) % 40000; }

    sapper::StatsManager& stats() { return *stats_; }

  private:
    std::filesystem::path folder_;
    sapper::Log log_;
    sapper::ui::ElementRegistry elements_;
    std::optional<sapper::SqlitePreferences> store_;
    std::optional<sapper::StatsManager> stats_;
};

void SaveStatsWinWith1000RecordedTimes(benchmark::State& state) {
    BenchStats bench;
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(bench.stats().SaveStatsWin("easy", BenchStats::WinTime(++n)));
        state.PauseTiming();
        bench.DropLastWin();
        state.ResumeTiming();
    }
}

BENCHMARK(SaveStatsWinWith1000RecordedTimes)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

}  // namespace
