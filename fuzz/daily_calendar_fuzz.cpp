// Fuzzes the daily records as the calendar reads them: any text, one line per day of a month,
// stored under the days' keys; the month is laid out on the calendar, the home tile and the
// trophy collection. Won days are exactly those whose record reads 100 or more.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "board/progress_record.h"
#include "calendar/calendar_manager.h"
#include "calendar/collection_manager.h"
#include "fakes/fakes.h"
#include "flow/game_ui.h"
#include "scene/scene.h"

#include "check.h"

namespace {

using namespace sapper;

constexpr int kYear = 2026;
constexpr int kMonth = 12;
constexpr int kDays = 31;

struct World {
    World() {
        fake.clock.Set({kYear, kMonth, kDays, 12});
        scene = std::make_unique<Scene>(fake.platform());
        scene->Start();
    }
    FakePlatform fake;
    std::unique_ptr<Scene> scene;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static World world;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int won = 0;
    for (int day = 1; day <= kDays; ++day) {
        const std::size_t end = text.find('\n');
        const std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const std::string key = DailyRecordKeys(kYear, kMonth, day).progress;
        // An empty line leaves the day without a record.
        if (line.empty()) {
            world.fake.prefs.Delete(key);
            continue;
        }
        world.fake.prefs.SetString(key, line);
        const auto percent = ReadCompletion(line);
        won += percent && *percent >= 100 ? 1 : 0;
    }

    CalendarManager& calendar = *world.scene->Instance<CalendarManager>();
    const int candidate = calendar.Initialise(world.fake.clock.Now());
    FUZZ_CHECK(calendar.TrophyCount.text() == std::to_string(won) + " / 31");
    FUZZ_CHECK((candidate < 0) == (won == kDays));
    for (int i = 0; i < CalendarManager::kCells; ++i) {
        const DayButtonManager& cell = calendar.Cell(i);
        if (!cell.background.active()) continue;
        FUZZ_CHECK(cell.buttonImage.fill() >= 0.0f && cell.buttonImage.fill() <= 1.0f);
        FUZZ_CHECK(!(cell.Complete() && cell.Playable()));
    }
    if (calendar.playButton.active()) {
        FUZZ_CHECK(calendar.Cell(calendar.currentButton).Playable());
    }
    world.scene->Instance<GameUI>()->SetupDailyButtonMainMenu();
    const float ring = calendar.todaysTile.trophyProgress.fill();
    FUZZ_CHECK(ring >= 0.0f && ring <= 1.0f);

    CollectionManager& collection = *world.scene->Instance<CollectionManager>();
    collection.Show(true);
    const MonthManager& december = *collection.Rows()[0]->tiles[0];
    FUZZ_CHECK(december.trophyGold.active() == (won == kDays));
    return 0;
}
