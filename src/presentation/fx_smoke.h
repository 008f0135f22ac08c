// Puffs of smoke: a flip-book of the "smoke_<i>" frames on an effect layer, each removing itself
// (SmokeAnim's DestroyMe) once its frames have run. A few elements take turns, so a burst of many
// puffs at once adds none.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/effect_layer.h"
#include "presentation/anim_frames.h"

namespace sapper {

class SmokeAnim {
  public:
    static constexpr int kFrames = 6;
    static constexpr float kRate = 5.0f;  // hundredths of a second a frame

    SmokeAnim(AnimKit& kit, ui::Element& element);

    // From its first frame, centred on `at`.
    void Play(Vec2 at, float size);
    // Per frame: gone once the flip-book has run.
    void Update();
    void DestroyMe() { element_.SetActive(false); }
    bool Live() const { return element_.active(); }

  private:
    ui::Element& element_;
    SimpleFrameAnimator flip_;
};

class SmokePuffs {
  public:
    static constexpr int kPool = 24;

    SmokePuffs(AnimKit& kit, EffectLayer& layer, int order);

    // On the free puff, or the oldest when every one is showing.
    void Puff(Vec2 at, float size);
    void Update();
    void Clear();
    int Live() const;

  private:
    std::vector<std::unique_ptr<SmokeAnim>> puffs_;
    std::size_t next_ = 0;
};

}  // namespace sapper
