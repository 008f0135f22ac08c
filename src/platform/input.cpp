// Finger bookkeeping.
#include "platform/input.h"

#include <algorithm>

namespace sapper {

// Tracks fingers by id, at most one touch each, because a press first drops any touch with the
// same id. Moves for an id that is not down are ignored.
void Input::PointerDown(int id, Vec2 position) {
    PointerUp(id);
    touches_.push_back({id, position, {}});
}

void Input::PointerMove(int id, Vec2 position) {
    for (auto& touch : touches_) {
        if (touch.id != id) continue;
        // Moves add up within a frame: x going 10, 14, 20 leaves a delta of 10.
        touch.delta = touch.delta + (position - touch.position);
        touch.position = position;
    }
}

void Input::PointerUp(int id) {
    touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                  [id](const Touch& t) { return t.id == id; }),
                   touches_.end());
}

void Input::EndFrame() {
    for (auto& touch : touches_) touch.delta = {};
    wheelDelta_ = 0.0f;
}

}  // namespace sapper
