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

private:
    void Design(const std::string& name, float value = 0.0f);

    PublisherKit& kit_;
};

}  // namespace sapper
