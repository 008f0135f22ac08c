// Cost of one durable preferences write (committed to the WAL before Set returns).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "store/sqlite_preferences.h"

namespace {

// A store in a fresh folder, holding about as many keys as a long-played game.
class BenchStore {
  public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sapper-bench-XXXXXX");
        folder_ = mkdtemp(pattern.data());
        store_.emplace(folder_ / "preferences.db", log_);
        for (int i = 0; i < 300; ++i) store_->SetInt("filler" + std::to_string(i), i);
    }
    ~BenchStore() {
        store_.reset();
        std::filesystem::remove_all(folder_);
    }
    sapper::SqlitePreferences& store() { return *store_; }

  private:
    std::filesystem::path folder_;
    sapper::Log log_;
    std::optional<sapper::SqlitePreferences> store_;
};

void DurableIntWrite(benchmark::State& state) {
    BenchStore bench;
    std::int32_t coins = 0;
    for (auto _ : state) bench.store().SetInt("coins", ++coins);
}

void DurableStringWrite(benchmark::State& state) {
    BenchStore bench;
    std::string record(60, '0');
    int n = 0;
    for (auto _ : state) {
        // A new value each time, as a saved board would be.
        record[n % 60] = static_cast<char>('a' + (n / 60) % 26);
        ++n;
        bench.store().SetString("StandardGameRecord", record);
    }
}

BENCHMARK(DurableIntWrite)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(DurableStringWrite)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
