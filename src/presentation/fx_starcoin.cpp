// The star is the layer's one reserved element; its sparkles are pooled beside it.
#include "presentation/fx_starcoin.h"

#include "platform/actions.h"
#include "presentation/sound_manager.h"

namespace sapper {

namespace {

// Runs one star through a single tween sequence, whose callbacks throw the sparkles, play the
// sound and finally call Destroy. Play also begins with Destroy, so a replay drops the running
// sequence and leftover sparkles first. The two orders lie either side of the sparkles' 100: the
// star grows beneath that level and moves above it when they fire.
constexpr int kStarBehind = 1;
constexpr int kStarInFront = 200;
constexpr float kPop = 1.35f;

}  // namespace

Starcoin::Starcoin(EffectLayer& layer, Tweener& tweener, SoundManager& sound, Actions& actions)
    : star(layer.Reserve({.sprite = "star", .order = kStarBehind})),
      tweener_(tweener),
      sound_(sound),
      particles_(layer, 20261224) {
    RegisterOperations(actions, "Starcoin", *this,
                       {{"FireParticles", &Starcoin::FireParticles},
                        {"SFX", &Starcoin::SFX},
                        {"Destroy", &Starcoin::Destroy}});
}

void Starcoin::Play(Vec2 at, float size) {
    Destroy();
    star.SetState({.scale = {0.0f, 0.0f},
                   .position = at,
                   .size = {size, size},
                   .sprite = "star",
                   .order = kStarBehind});
    // The pause is what the other steps leave of kLength: 2.0 - 0.35 - 0.3 - 0.5 = 0.85 seconds.
    // Lengthening a step shortens the pause, not the whole.
    Sequence animation;
    animation.Append(ScaleTo(star, kPop, kFireAt).SetEase(Ease::OutBack))
        .AppendCallback([this] {
            FireParticles();
            SFX();
        })
        .Append(ScaleTo(star, 1.0f, 0.3).SetEase(Ease::OutQuad))
        .AppendInterval(kLength - kFireAt - 0.3 - 0.5)
        .Append(FadeTo(star, 0.0f, 0.5).SetEase(Ease::InQuad))
        .Join(ScaleTo(star, 0.6f, 0.5).SetEase(Ease::InQuad))
        .AppendCallback([this] { Destroy(); })
        .SetTarget(&star);
    tweener_.Play(std::move(animation));
}

void Starcoin::FireParticles() {
    // This also runs as an action, when the star may be hidden and its position stale.
    if (!Live()) return;
    particles_.Fire(star.position(), kParticles, StarParticle());
    star.SetOrder(kStarInFront);
}

void Starcoin::SFX() {
    sound_.CalendarTick();
}

void Starcoin::Destroy() {
    tweener_.KillTarget(&star);
    star.SetActive(false);
    particles_.Clear();
}

}  // namespace sapper
