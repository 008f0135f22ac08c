// The wallet with the prize wheel and the tap-to-multiply panel over it, a video service that
// records what it is asked for, and frames that run them as the scene does.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/board_fixture.h"
#include "economy/game_economy.h"
#include "economy/second_chance_stub.h"
#include "economy/spin_to_win.h"
#include "economy/tap_to_multiply.h"
#include "economy/video_offer.h"
#include "kit/strings_table.h"
#include "kit/table_localisation.h"

namespace sapper::testing {

struct RecordingVideos : VideoOffer {
    void ShowRewarded(std::string_view placement) override { asked.emplace_back(placement); }
    std::vector<std::string> asked;
};

class RewardPanelsTest : public BoardTest {
  protected:
    RewardPanelsTest() { Build(); }
    ~RewardPanelsTest() override { Destroy(); }

    // Builds the panels again, for a test that changes the wheel's prize list or exit rule.
    void Build() {
        Destroy();
        economy = std::make_unique<GameEconomy>(
            GameEconomyRefs{prefs, dvr, log, analytics, sound, board, tweener, scheduler, random,
                            layout, registry, secondChance, eventMedal, shop},
            actions);
        economy->Start();
        wheel = std::make_unique<SpinToWin>(
            SpinToWinRefs{wheelManager, *economy, videos, sound, localisation, random, tweener,
                          scheduler, registry},
            actions);
        bar = std::make_unique<TapToMultiplyManager>(
            TapToMultiplyRefs{*economy, videos, sound, tweener, scheduler, registry}, actions);
    }
    void Destroy() {
        bar.reset();
        wheel.reset();
        economy.reset();
    }

    // A standard easy win as the win processing pays it: 50 x 2.
    void WinEasy() {
        screen.gameType = "standard";
        screen.gameDifficulty = "easy";
        economy->WinGameAwardCoins();
    }
    // Frames of 1/60 s with fixed steps of 0.02 s.
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) {
            scheduler.Advance(kFrame);
            tweener.Update(kFrame);
            wheel->Update();
            fixedTime += kFrame;
            while (fixedTime >= 0.02) {
                fixedTime -= 0.02;
                bar->FixedStep(0.02);
            }
        }
    }
    // Spins and runs frames until the wheel stops; false when it never does.
    bool SpinToStop() {
        wheel->Spin();
        for (int i = 0; i < 60 * 60 && wheel->spinning; ++i) Run(kFrame);
        return !wheel->spinning && wheel->spinnerPrizeIndex >= 0;
    }

    TableLocalisation localisation{StringsTable(), "en-US", log};
    CountingSecondChance secondChance;
    WonEventMedal eventMedal;
    RecordingShop shop;
    RecordingVideos videos;
    SpinToWinManager wheelManager;
    std::unique_ptr<GameEconomy> economy;
    std::unique_ptr<SpinToWin> wheel;
    std::unique_ptr<TapToMultiplyManager> bar;
    double fixedTime = 0.0;
};

}  // namespace sapper::testing
