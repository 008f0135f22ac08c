// The remotely tunable prices, rewards, starting amounts and switches, each with its remote key
// and default. Every read asks the publisher's kit again, so a value it updates applies at once.
#pragma once

#include "platform/publisher_kit.h"

namespace sapper {

class DVR {
  public:
    explicit DVR(const PublisherKit& kit) : kit_(kit) {}

    int ENTRY_COIN() const { return Int("I_ENTRY_COIN", 300); }
    int ENTRY_HINT() const { return Int("I_ENTRY_HINT", 5); }
    int ENTRY_BULLSEYE() const { return Int("I_ENTRY_BULLSEYE", 5); }
    int ENTRY_SKIP() const { return Int("I_ENTRY_SKIP", 2); }
    int REWARDED_MULTIPLIER() const { return Int("I_REWARDED_MULTIPLIER", 2); }
    int FINISH_BEGINNER() const { return Int("I_FINISH_BEGINNER", 25); }
    int FINISH_EASY() const { return Int("I_FINISH_EASY", 50); }
    int FINISH_MEDIUM() const { return Int("I_FINISH_MEDIUM", 100); }
    int FINISH_HARD() const { return Int("I_FINISH_HARD", 150); }
    int FINISH_EXPERT() const { return Int("I_FINISH_EXPERT", 200); }
    int FINISH_CUSTOM() const { return Int("I_FINISH_CUSTOM", 0); }
    int FINISH_DAILY() const { return Int("I_FINISH_DAILY", 100); }
    int FINISH_DAILY_MONTH() const { return Int("I_FINISH_DAILY_MONTH", 1000); }
    int FINISH_EVENT_BRONZE() const { return Int("I_FINISH_EVENT_BRONZE", 500); }
    int FINISH_EVENT_SILVER() const { return Int("I_FINISH_EVENT_SILVER", 1000); }
    int FINISH_EVENT_GOLD() const { return Int("I_FINISH_EVENT_GOLD", 2000); }
    int PRICE_REVIVE() const { return Int("I_PRICE_REVIVE", 250); }
    int SHOP_HINT_1() const { return Int("I_SHOP_HINT_1", 150); }
    int SHOP_HINT_THREE() const { return Int("I_SHOP_HINT_THREE", 300); }
    int SHOP_HINT_2() const { return Int("I_SHOP_HINT_2", 600); }
    int SHOP_HINT_5() const { return Int("I_SHOP_HINT_5", 1500); }
    int SHOP_HINT_10() const { return Int("I_SHOP_HINT_10", 3000); }
    int SHOP_HINT_20() const { return Int("I_SHOP_HINT_20", 5400); }
    int SHOP_HINT_50() const { return Int("I_SHOP_HINT_50", 15000); }
    int SHOP_HINT_SPECIAL_OFFER_AMOUNT() const {
        return Int("I_SHOP_HINT_SPECIAL_OFFER_AMOUNT", 50);
    }
    int SHOP_HINT_SPECIAL_OFFER_PRICE() const {
        return Int("I_SHOP_HINT_SPECIAL_OFFER_PRICE", 12000);
    }
    int SHOP_BULLSEYE_ONE() const { return Int("I_SHOP_BULLSEYE_ONE", 125); }
    int SHOP_BULLSEYE_THREE() const { return Int("I_SHOP_BULLSEYE_THREE", 250); }
    int SHOP_SKIP_ONE() const { return Int("I_SHOP_SKIP_ONE", 500); }
    int SHOP_SKIP_THREE() const { return Int("I_SHOP_SKIP_THREE", 1000); }
    int SHOP_THEMES_COMMON_INITIAL_PRICE() const {
        return Int("I_SHOP_THEMES_COMMON_INITIAL_PRICE", 2000);
    }
    int REWARDED_OBTAIN_COIN() const { return Int("I_REWARDED_OBTAIN_COIN", 150); }
    int DAILY_REWARD_DAY0() const { return Int("I_DAILY_REWARD_DAY0", 20); }
    int DAILY_REWARD_INCREMENT() const { return Int("I_DAILY_REWARD_INCREMENT", 5); }
    int DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH() const {
        return Int("I_DAYS_FOR_DIMINISHING_DAILY_REWARD_GROWTH", 7);
    }
    bool SPINNINGWHEEL_TO_MULTIPLY() const { return Bool("B_SPINNINGWHEEL_TO_MULTIPLY", true); }
    bool LEADERBOARD_PRESENT() const { return Bool("B_LEADERBOARD_PRESENT", true); }
    bool DAILY_EVENTS_TWEAKED_DIFFICULTY() const {
        return Bool("B_DAILY_EVENTS_TWEAKED_DIFFICULTY", true);
    }

  private:
    int Int(const char* key, int fallback) const { return kit_.GetRemote(key, fallback); }
    bool Bool(const char* key, bool fallback) const { return kit_.GetRemote(key, fallback); }

    const PublisherKit& kit_;
};

}  // namespace sapper
