// A puff restarts its flip-book itself rather than wait for the kit to see its element turn on:
// an element hidden and shown again within one frame never turns on for the kit.
#include "presentation/fx_smoke.h"

#include <algorithm>
#include <string>

namespace sapper {

SmokeAnim::SmokeAnim(AnimKit& kit, ui::Element& element) : element_(element), flip_(kit, element) {
    for (int i = 0; i < kFrames; ++i) flip_.frames.push_back("smoke_" + std::to_string(i));
    flip_.rate = kRate;
}

void SmokeAnim::Play(Vec2 at, float size) {
    element_.SetPosition(at);
    element_.SetSize({size, size});
    element_.SetActive(true);
    flip_.OnEnable();
}

void SmokeAnim::Update() {
    if (Live() && !flip_.running()) DestroyMe();
}

SmokePuffs::SmokePuffs(AnimKit& kit, EffectLayer& layer, int order) {
    for (int i = 0; i < kPool; ++i) {
        puffs_.push_back(std::make_unique<SmokeAnim>(kit, layer.Reserve({.order = order})));
    }
}

void SmokePuffs::Puff(Vec2 at, float size) {
    const auto free =
        std::find_if(puffs_.begin(), puffs_.end(), [](const auto& puff) { return !puff->Live(); });
    SmokeAnim& puff = free != puffs_.end() ? **free : *puffs_[next_++ % puffs_.size()];
    puff.Play(at, size);
}

void SmokePuffs::Update() {
    for (const auto& puff : puffs_) puff->Update();
}

void SmokePuffs::Clear() {
    for (const auto& puff : puffs_) puff->DestroyMe();
}

int SmokePuffs::Live() const {
    return static_cast<int>(
        std::count_if(puffs_.begin(), puffs_.end(), [](const auto& puff) { return puff->Live(); }));
}

}  // namespace sapper
