// Laying out the trophy collection month by month, newest first.
#include "calendar/collection_manager.h"

#include <algorithm>

#include "calendar/daily_progress.h"
#include "calendar/month_dates.h"
#include "presentation/fx_place.h"

namespace sapper {

// Lays out a grid of month tiles, three to a row, from the current month back to the oldest.
// Opening the panel, with or without a won month, runs one layout routine, which hides everything,
// places months and year labels, then gives each available tile its month and works out the scroll
// position. Rows are created on demand and reused by later layouts. Each frame the tiles are
// updated first and the shared particles after them; a tile's burst comes back through the private
// TrophyBurst base.
Row::Row(ui::ElementRegistry& registry, const std::string& path, int rowCount_,
         Scheduler& scheduler, SoundManager& sound, TrophyBurst& burst)
    : row(registry, path, {.active = false}),
      YearDivider(registry, path + "/year", {.active = false}),
      rowCount(rowCount_) {
    for (std::size_t k = 0; k < tiles.size(); ++k) {
        tiles[k] = std::make_unique<MonthManager>(registry, path + "/tile/" + std::to_string(k),
                                                  scheduler, sound, burst);
    }
}

void Row::SetYear(const std::string& year) {
    YearDivider.SetText(year);
    YearDivider.SetActive(true);
}

CollectionManager::CollectionManager(ui::ElementRegistry& registry, Scheduler& scheduler,
                                     SoundManager& sound, const DailyProgress& progress,
                                     const Clock& clock, const Layout& layout)
    : panel(registry, "awards/collection", {.active = false}),
      scroll(registry, "awards/collection/scroll", {.fill = 1.0f}),
      effects(registry, "awards"),
      particles(effects, 20190101),
      registry_(registry),
      scheduler_(scheduler),
      sound_(sound),
      progress_(progress),
      clock_(clock),
      layout_(layout) {
    // The rows today's collection needs exist from the start, so the page has them at once.
    GrowTo(1);
    // January 1700 lies before the default oldest month, so it matches no tile and means that no
    // month was just won.
    InitTrophies({.year = 1700, .month = 1, .day = 1});
}

// Rows are only ever added; a layout that needs fewer leaves the rest hidden. Tile() does not
// check its index, so this must run before a tile in a new row is touched.
void CollectionManager::GrowTo(int rows) {
    while (static_cast<int>(rows_.size()) < rows) {
        const int index = static_cast<int>(rows_.size());
        // The cast is needed because TrophyBurst is a private base: the conversion is allowed here
        // but not inside make_unique.
        rows_.push_back(
            std::make_unique<Row>(registry_, "awards/collection/row/" + std::to_string(index),
                                  index + 1, scheduler_, sound_, static_cast<TrophyBurst&>(*this)));
    }
}

void CollectionManager::Show(bool show) {
    panel.SetActive(show);
    InitTrophies({.year = 1700, .month = 1, .day = 1});
    scroll.SetFill(1.0f);
}

void CollectionManager::ShowTrophy(bool show, int yearWin, int monthWin) {
    panel.SetActive(show);
    scroll.SetFill(InitTrophies({.year = yearWin, .month = monthWin, .day = 1}));
}

float CollectionManager::InitTrophies(const DateTime& winMonth) {
    if (!overrideCurrent) {
        const DateTime now = clock_.Now();
        currentYear = now.year;
        currentMonth = now.month;
    }
    const DateTime newest{.year = currentYear, .month = currentMonth, .day = 1};
    const DateTime oldest{.year = oldestYear, .month = oldestMonth, .day = 1};
    for (const auto& row : rows_) {
        row->row.SetActive(false);
        row->YearDivider.SetActive(false);
        for (const auto& tile : row->tiles) tile->Show(false);
    }
    // Reset before the early return, so an empty collection reports no rows.
    rowsShown_ = 0;
    // A device clock set before the oldest month shows no month at all.
    if (CompareDays(newest, oldest) < 0) return 1.0f;

    // Newest first; each year starts a new row, the older year's number under the row before.
    int c = 0;
    // The last tile that holds a month; c cannot serve, since it has already moved on when the
    // loop ends.
    int last = 0;
    for (DateTime m = newest; CompareDays(m, oldest) >= 0;) {
        GrowTo(c / 3 + 1);
        Tile(c).Show(true);
        last = c;
        const DateTime older = AddMonths(m, -1);
        if (older.year < m.year && older.year >= oldestYear) {
            rows_[static_cast<std::size_t>(c / 3)]->SetYear(std::to_string(older.year));
            // Fills up the row the year ended in. From May 2020, tiles 0 to 4 hold May to January,
            // tile 5 is blanked, and December 2019 starts the next row at tile 6.
            for (int k = c + 1; k % 3 != 0; ++k) Tile(k).Blank();
            c = (c / 3 + 1) * 3;
            GrowTo(c / 3 + 1);
            Tile(c).Blank();
        } else {
            ++c;
        }
        m = older;
    }
    rowsShown_ = last / 3 + 1;
    for (int r = 0; r < rowsShown_; ++r) rows_[static_cast<std::size_t>(r)]->row.SetActive(true);

    float result = 1.0f;
    DateTime m = newest;
    for (int i = 0; i <= last; ++i) {
        MonthManager& tile = Tile(i);
        // Skipping without stepping m back keeps months and tiles in step across the gaps at the
        // end of a year.
        if (!tile.Available()) continue;
        const bool won = m.year == winMonth.year && m.month == winMonth.month;
        tile.Init(m, won, winSpeed);
        if (won && rowsShown_ > 1) {
            // Row 0 gives 1 and the last row 0: a won month on tile 6 of six rows gives 1 - 2/5 =
            // 0.6. The test for more than one row avoids a division by zero.
            result = 1.0f - static_cast<float>(i / 3) / static_cast<float>(rowsShown_ - 1);
        }
        if (!progress_.MonthComplete(m.year, m.month)) tile.SetIncomplete();
        m = AddMonths(m, -1);
    }
    return result;
}

void CollectionManager::Update(double dt) {
    for (const auto& row : rows_) {
        for (const auto& tile : row->tiles) tile->Update(dt);
    }
    particles.Update(dt);
}

void CollectionManager::Fire(const MonthManager& tile, int count) {
    // Out of the cup, which fills the upper part of its tile.
    const auto rect = PlaceOnLayer(layout_, tile.tile.path(), effects);
    // The height is taken from the tile's width: a tile at (100, 50) that is 200 wide fires at
    // (200, 130).
    const Vec2 at = rect ? Vec2{rect->x + rect->width / 2, rect->y + rect->width * 0.4f} : Vec2{};
    particles.Fire(at, count, TrophyParticle());
}

}  // namespace sapper
