// The remotely tunable prices, rewards, starting amounts and switches, each with its remote key,
// default and the range a remote value must keep to. Every read asks the publisher's kit again,
// so a value it updates applies at once.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "platform/log.h"
#include "platform/publisher_kit.h"

namespace sapper {

class DVR {
  public:
    // A remote amount of coins or boosters is read as at most this, so sums of them stay far
    // from the 32-bit limits.
    static constexpr int kMaxAmount = 1'000'000;

    DVR(const PublisherKit& kit, const Log& log) : kit_(kit), log_(log) {}

    int ENTRY_COIN() const { return Amount("I_ENTRY_COIN", 300); }
    int ENTRY_HINT() const { return Amount("I_ENTRY_HINT", 5); }
    int ENTRY_BULLSEYE() const { return Amount("I_ENTRY_BULLSEYE", 5); }
    int ENTRY_SKIP() const { return Amount("I_ENTRY_SKIP", 2); }
    int REWARDED_MULTIPLIER() const { return AtLeast("I_REWARDED_MULTIPLIER", 2, 1); }
    int FINISH_BEGINNER() const { return Amount("I_FINISH_BEGINNER", 25); }
    int FINISH_EASY() const { return Amount("I_FINISH_EASY", 50); }
    int FINISH_MEDIUM() const { return Amount("I_FINISH_MEDIUM", 100); }
    int FINISH_HARD() const { return Amount("I_FINISH_HARD", 150); }
    int FINISH_EXPERT() const { return Amount("I_FINISH_EXPERT", 200); }
    int FINISH_CUSTOM() const { return Amount("I_FINISH_CUSTOM", 0); }
    int FINISH_DAILY() const { return Amount("I_FINISH_DAILY", 100); }
    int FINISH_DAILY_MONTH() const { return Amount("I_FINISH_DAILY_MONTH", 1000); }
    int FINISH_EVENT_BRONZE() const { return Amount("I_FINISH_EVENT_BRONZE", 500); }
    int FINISH_EVENT_SILVER() const { return Amount("I_FINISH_EVENT_SILVER", 1000); }
    int FINISH_EVENT_GOLD() const { return Amount("I_FINISH_EVENT_GOLD", 2000); }
    int PRICE_REVIVE() const { return AtLeast("I_PRICE_REVIVE", 250, 0); }
    int SHOP_HINT_1() const { return AtLeast("I_SHOP_HINT_1", 150, 1); }
    int SHOP_HINT_THREE() const { return AtLeast("I_SHOP_HINT_THREE", 300, 1); }
    int SHOP_HINT_2() const { return AtLeast("I_SHOP_HINT_2", 600, 1); }
    int SHOP_HINT_5() const { return AtLeast("I_SHOP_HINT_5", 1500, 1); }
    int SHOP_HINT_10() const { return AtLeast("I_SHOP_HINT_10", 3000, 1); }
    int SHOP_HINT_20() const { return AtLeast("I_SHOP_HINT_20", 5400, 1); }
    int SHOP_HINT_50() const { return AtLeast("I_SHOP_HINT_50", 15000, 1); }
    int SHOP_HINT_SPECIAL_OFFER_AMOUNT() const {
        return Sold("I_SHOP_HINT_SPECIAL_OFFER_AMOUNT", 50);
    }
    int SHOP_HINT_SPECIAL_OFFER_PRICE() const {
        return AtLeast("I_SHOP_HINT_SPECIAL_OFFER_PRICE", 12000, 1);
    }
    int SHOP_BULLSEYE_ONE() const { return AtLeast("I_SHOP_BULLSEYE_ONE", 125, 1); }
    int SHOP_BULLSEYE_THREE() const { return AtLeast("I_SHOP_BULLSEYE_THREE", 250, 1); }
    int SHOP_SKIP_ONE() const { return AtLeast("I_SHOP_SKIP_ONE", 500, 1); }
    int SHOP_SKIP_THREE() const { return AtLeast("I_SHOP_SKIP_THREE", 1000, 1); }
    int SHOP_THEMES_COMMON_INITIAL_PRICE() const {
        return AtLeast("I_SHOP_THEMES_COMMON_INITIAL_PRICE", 2000, 1);
    }
    int REWARDED_OBTAIN_COIN() const { return Amount("I_REWARDED_OBTAIN_COIN", 150); }
    int DAILY_REWARD_DAY0() const { return Amount("I_DAILY_REWARD_DAY0", 20); }
    int DAILY_REWARD_INCREMENT() const { return Amount("I_DAILY_REWARD_INCREMENT", 5); }
    int DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH() const {
        return AtLeast("I_DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH", 7, 1);
    }
    bool SPINNINGWHEEL_TO_MULTIPLY() const { return Bool("B_SPINNINGWHEEL_TO_MULTIPLY", true); }
    bool LEADERBOARD_PRESENT() const { return Bool("B_LEADERBOARD_PRESENT", true); }
    bool DAILY_EVENTS_TWEAKED_DIFFICULTY() const {
        return Bool("B_DAILY_EVENTS_TWEAKED_DIFFICULTY", true);
    }

  private:
    // Amounts given away: below 0 read as 0, above kMaxAmount as kMaxAmount.
    int Amount(const char* key, int fallback) const;
    // Amounts sold for a price: none would take the coins for nothing, so below 1 the default
    // applies; above kMaxAmount they read as kMaxAmount.
    int Sold(const char* key, int fallback) const;
    // Prices, multipliers and lengths: a value below `lowest` would pay the player or divide by
    // nothing, so the default applies.
    int AtLeast(const char* key, int fallback, int lowest) const;
    bool Bool(const char* key, bool fallback) const { return kit_.GetRemote(key, fallback); }
    // Each key's refusal is logged once, however often it is read.
    void Refused(std::string_view key, const std::string& why) const;

    const PublisherKit& kit_;
    const Log& log_;
    mutable std::set<std::string, std::less<>> refused_;
};

}  // namespace sapper
