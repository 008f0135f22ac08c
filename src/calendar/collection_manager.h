// The trophy collection: one tile per month from the current month back to the oldest, three to
// a row, every year starting a new row under a label, coloured trophies for won months; opened on
// a month just won, it scrolls to that month's row.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "calendar/month_manager.h"
#include "platform/clock.h"
#include "platform/effect_layer.h"
#include "platform/element.h"
#include "presentation/fx_particles.h"

namespace sapper {

class DailyProgress;
class Layout;

// One row of three month tiles with the year label beneath it.
struct Row {
    Row(ui::ElementRegistry& registry, const std::string& path, int rowCount, Scheduler& scheduler,
        SoundManager& sound, TrophyBurst& burst);
    void SetYear(const std::string& year);

    ui::Element row;          // "awards/collection/row/<i>", shown while it holds a month
    ui::Element YearDivider;  // ".../year": the label under the row
    int rowCount;             // 1 for the top row
    std::array<std::unique_ptr<MonthManager>, 3> tiles;
};

class CollectionManager : private TrophyBurst {
  public:
    CollectionManager(ui::ElementRegistry& registry, Scheduler& scheduler, SoundManager& sound,
                      const DailyProgress& progress, const Clock& clock, const Layout& layout);

    // Shown: laid out with no month won, scrolled to the top.
    void Show(bool show);
    // Shown: laid out with that month won and fading in, scrolled to its row.
    void ShowTrophy(bool show, int yearWin, int monthWin);
    // Lays the collection out; the vertical scroll position (1 top, 0 bottom) that brings the
    // won month's row into view, 1 without one.
    float InitTrophies(const DateTime& winMonth);
    void DebugPos(float position) { scroll.SetFill(position); }
    // Per frame: the won month's fade and its trophy particles.
    void Update(double dt);

    int RowsShown() const { return rowsShown_; }
    const std::vector<std::unique_ptr<Row>>& Rows() const { return rows_; }

    int oldestMonth = 1;
    int oldestYear = 2019;
    bool overrideCurrent = false;
    int currentMonth = 1;
    int currentYear = 2019;
    float winSpeed = 1.0f;

    ui::Element panel;    // "awards/collection"
    ui::Element scroll;   // "awards/collection/scroll": fill is the vertical position
    EffectLayer effects;  // "fx/awards", over the tiles and scrolled with them
    Particles particles;

  private:
    MonthManager& Tile(int index) { return *rows_[index / 3]->tiles[index % 3]; }
    void GrowTo(int rows);
    void Fire(const MonthManager& tile, int count) override;

    ui::ElementRegistry& registry_;
    Scheduler& scheduler_;
    SoundManager& sound_;
    const DailyProgress& progress_;
    const Clock& clock_;
    const Layout& layout_;
    std::vector<std::unique_ptr<Row>> rows_;
    int rowsShown_ = 0;
};

}  // namespace sapper
