// Laying out the daily calendar's month with a record on every day, and the whole trophy
// collection from January 2019 to December 2026 with every month won (each day's record read).
#include <benchmark/benchmark.h>

#include <memory>

#include "board/progress_record.h"
#include "calendar/calendar_manager.h"
#include "calendar/collection_manager.h"
#include "fakes/fakes.h"
#include "scene/scene.h"

namespace {

using namespace sapper;

class WonYears {
  public:
    WonYears() {
        for (int year = 2019; year <= 2026; ++year) {
            for (int month = 1; month <= 12; ++month) {
                for (int day = 1; day <= DaysInMonth(year, month); ++day) {
                    fake.prefs.SetString(DailyRecordKeys(year, month, day).progress,
                                         "daily_11_7_11_0_3316_0_100_1_1");
                }
            }
        }
        // Today's record is started, so the month has a day left to select.
        fake.prefs.SetString(DailyRecordKeys(2026, 12, 31).progress,
                             "daily_11_7_11_0_3316_0_64_1_1");
        fake.clock.Set({2026, 12, 31, 12});
        scene = std::make_unique<Scene>(fake.platform());
        scene->Start();
    }
    FakePlatform fake;
    std::unique_ptr<Scene> scene;
};

void BM_MonthLayout(benchmark::State& state) {
    WonYears world;
    CalendarManager& calendar = *world.scene->Instance<CalendarManager>();
    const DateTime today = world.fake.clock.Now();
    for (auto _ : state) benchmark::DoNotOptimize(calendar.Initialise(today));
}
BENCHMARK(BM_MonthLayout)->Unit(benchmark::kMicrosecond);

void BM_CollectionLayout(benchmark::State& state) {
    WonYears world;
    CollectionManager& collection = *world.scene->Instance<CollectionManager>();
    for (auto _ : state) benchmark::DoNotOptimize(collection.InitTrophies({2026, 11, 1}));
}
BENCHMARK(BM_CollectionLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
