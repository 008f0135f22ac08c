// Pointer state as the shell or the script runner feeds it: fingers down, their positions and
// per-frame movement, and the mouse wheel.
#pragma once

#include <vector>

#include "platform/geometry.h"

namespace sapper {

class Input {
public:
    struct Touch {
        int id = 0;
        Vec2 position;
        Vec2 delta;  // movement since the previous frame
    };

    void PointerDown(int id, Vec2 position);
    void PointerMove(int id, Vec2 position);
    void PointerUp(int id);
    // A wheel turn (the axis value) with the pointer at `at`.
    void Wheel(float delta, Vec2 at) {
        wheelDelta_ += delta;
        wheelAt_ = at;
    }
    // Called by the scene after each frame: movement and wheel start again from zero.
    void EndFrame();

    int touchCount() const { return static_cast<int>(touches_.size()); }
    const std::vector<Touch>& touches() const { return touches_; }
    float wheelDelta() const { return wheelDelta_; }
    Vec2 wheelAt() const { return wheelAt_; }

private:
    std::vector<Touch> touches_;
    float wheelDelta_ = 0.0f;
    Vec2 wheelAt_;
};

}  // namespace sapper
