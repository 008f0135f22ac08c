// Which lists reveal, and how.
#include "scene/list_reveals.h"

#include <string>

#include "platform/element.h"

namespace sapper {

namespace {

struct Revealed {
    const char* holder;
    const char* entries;
};

// The holder is what opens; its entries are the pool under the prefix.
constexpr Revealed kLists[] = {
    {"toast/stats", "stats/row/"},
    {"home/page/calendar", "calendar/day/"},
    {"toast/awards", "awards/collection/row/"},
};

// Just after the panel's own arrival, quick enough not to hold the player up.
constexpr double kDelay = 0.1;
constexpr double kDuration = 0.3;

}  // namespace

ListReveals::ListReveals(AnimKit& kit, ui::ElementRegistry& registry) {
    for (const Revealed& list : kLists) {
        ui::Element* holder = registry.Find(list.holder);
        if (holder == nullptr) continue;
        auto reveal = std::make_unique<SimpleListAnimator>(kit, *holder);
        reveal->transType = SimpleListAnimator::GrowAndFade;
        reveal->easeType = EaseType::easeOutQuad;
        reveal->delay = kDelay;
        reveal->duration = kDuration;
        reveal->gather = [&registry, prefix = std::string(list.entries)] {
            return PoolEntries(registry, prefix);
        };
        lists_.push_back(std::move(reveal));
    }
}

}  // namespace sapper
