// Delayed steps: time order, cancellation, and due times reached by summed frame times.
#include "platform/scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sapper {
namespace {

TEST(Scheduler, RunsStepsInTimeOrderAndNeverACancelledOne) {
    Scheduler scheduler;
    std::vector<std::string> ran;
    scheduler.After(0.3, [&] { ran.push_back("late"); });
    scheduler.After(0.1, [&] { ran.push_back("early"); });
    const auto cancelled = scheduler.After(0.2, [&] { ran.push_back("cancelled"); });
    scheduler.After(0.1, [&] {
        ran.push_back("early, second");
        // Measured from the end of the frame that ran it, as a wait inside a frame is.
        scheduler.After(0.05, [&] { ran.push_back("chained"); });
    });
    EXPECT_TRUE(scheduler.Cancel(cancelled));
    EXPECT_FALSE(scheduler.Cancel(cancelled));

    scheduler.Advance(1.0);
    EXPECT_EQ(ran, (std::vector<std::string>{"early", "early, second", "late"}));
    scheduler.Advance(0.05);
    EXPECT_EQ(ran.back(), "chained");
    EXPECT_EQ(scheduler.PendingCount(), 0u);
}

TEST(Scheduler, AStepIsDueOnTheFrameItsTimeIsReached) {
    Scheduler scheduler;
    int frame = 0;
    int ranOn = 0;
    scheduler.After(0.5, [&] { ranOn = frame; });
    for (frame = 1; frame <= 40; ++frame) scheduler.Advance(1.0 / 60.0);
    EXPECT_EQ(ranOn, 30);
}

}  // namespace
}  // namespace sapper
