// The platform's in-app review request.
#pragma once

namespace sapper {

class Review {
public:
    virtual ~Review() = default;
    virtual void RequestReview() = 0;
};

}  // namespace sapper
