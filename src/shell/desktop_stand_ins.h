// What a desktop has no counterpart for: haptics and the review prompt say in the log what the
// game asked for, and the remote configuration answers every key with its default.
#pragma once

#include <string>
#include <string_view>

#include "platform/haptics.h"
#include "platform/log.h"
#include "platform/remote_config.h"
#include "platform/review.h"

namespace sapper::shell {

class LoggedHaptics : public Haptics {
  public:
    explicit LoggedHaptics(const Log& log) : log_(log) {}
    void Play(std::string_view pattern) override;

  private:
    const Log& log_;
};

class LoggedReview : public Review {
  public:
    explicit LoggedReview(const Log& log) : log_(log) {}
    void RequestReview() override;

  private:
    const Log& log_;
};

class DefaultRemoteConfig : public RemoteConfig {
  public:
    bool GetBool(std::string_view, bool fallback) const override { return fallback; }
    std::string GetString(std::string_view, const std::string& fallback) const override {
        return fallback;
    }
};

}  // namespace sapper::shell
