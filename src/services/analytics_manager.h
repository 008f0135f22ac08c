// Builds every analytics event name and hands the events to the publisher's kit.
#pragma once

#include <string>
#include <string_view>

#include "platform/publisher_kit.h"

namespace sapper {

class AnalyticsManager {
public:
    explicit AnalyticsManager(PublisherKit& kit) : kit_(kit) {}

    void DesignedBeginnerGameStarted(int layout);
    void StandardGameStarted(std::string_view type);
    void StandardGameContinued(std::string_view type);
    void CustomGameStarted(int width, int height, int mines);
    void CustomGameContinued(int width, int height, int mines);
    void DailyGameStarted(int year, int month, int day);

private:
    void Design(const std::string& name, float value = 0.0f);
    // "width:height:mines"
    static std::string CustomSize(int width, int height, int mines);

    PublisherKit& kit_;
};

}  // namespace sapper
