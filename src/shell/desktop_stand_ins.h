// What a desktop has no counterpart for: haptics and the review prompt say in the log what the
// game asked for.
#pragma once

#include <string>
#include <string_view>

#include "platform/haptics.h"
#include "platform/log.h"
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

}  // namespace sapper::shell
