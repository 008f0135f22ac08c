// The log lines of the stand-ins, one per request.
#include "shell/desktop_stand_ins.h"

namespace sapper::shell {

void LoggedHaptics::Play(std::string_view pattern) {
    log_.Info("haptics: " + std::string(pattern));
}

void LoggedReview::RequestReview() {
    log_.Info("review requested");
}

}  // namespace sapper::shell
