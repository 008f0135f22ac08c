// What the economy asks of game flow, events and the shop in tests: a second chance that is always
// on offer and counts how often it is taken, the medal a test says was won, and a shop that keeps
// the messages it was asked to show and the themes it was told are owned.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/game_economy.h"
#include "economy/shop_manager.h"

namespace sapper::testing {

struct CountingSecondChance : SecondChance {
    bool SecondChanceOffered() const override { return offered; }
    void SecondChanceReward() override { ++taken; }
    void SecondChanceVideo(bool) override {}

    bool offered = true;
    int taken = 0;
};

struct WonEventMedal : EventMedal {
    std::string Medal() const override { return medal; }

    std::string medal = "na";
};

struct RecordingShop : ShopPanel {
    void ShowDialog(std::string_view type) override { dialogs.emplace_back(type); }
    void ThemePurchased(std::string_view theme) override { purchased.emplace_back(theme); }

    std::vector<std::string> dialogs;
    std::vector<std::string> purchased;
};

}  // namespace sapper::testing
