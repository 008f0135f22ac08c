// The pooled tiles whose face, cover or place changed since the window last drew them, each
// once, so drawing touches only those and an idle board is never walked.
#pragma once

#include <cstddef>
#include <vector>

namespace sapper {

class TileChanges {
  public:
    explicit TileChanges(int poolSize) : marked_(static_cast<std::size_t>(poolSize)) {
        list_.reserve(static_cast<std::size_t>(poolSize));
    }

    void Mark(int index) {
        if (marked_[static_cast<std::size_t>(index)]) return;
        marked_[static_cast<std::size_t>(index)] = true;
        list_.push_back(index);
    }
    bool Any() const { return !list_.empty(); }
    // Hands each changed index to visit, then forgets them.
    template <typename Visit>
    void Take(Visit&& visit) {
        for (int index : list_) {
            marked_[static_cast<std::size_t>(index)] = false;
            visit(index);
        }
        list_.clear();
    }

  private:
    std::vector<bool> marked_;
    std::vector<int> list_;
};

}  // namespace sapper
