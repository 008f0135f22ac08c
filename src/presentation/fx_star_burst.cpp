// The rays turn on an endless tween, so nothing has to call the burst each frame.
#include "presentation/fx_star_burst.h"

namespace sapper {

// Plays the burst as two separate tweens, a one-second sequence targeted at `burst` and a looping
// rotation targeted at `ray`, and kills both before a restart, on hiding and in the destructor,
// because they write to elements this object owns.
StarBurstAnimation::StarBurstAnimation(ui::ElementRegistry& registry, const std::string& path,
                                       Tweener& tweener)
    : burst(registry, path, {.active = false}), ray(registry, path + "/ray"), tweener_(tweener) {}

StarBurstAnimation::~StarBurstAnimation() {
    tweener_.KillTarget(&burst);
    tweener_.KillTarget(&ray);
}

void StarBurstAnimation::RunAnimation() {
    Hide();
    burst.SetState({.scale = {0.0f, 0.0f}, .position = {0.0f, kRise}});
    Sequence grow;
    grow.Append(ScaleTo(burst, 1.0f, kGrow).SetEase(Ease::OutQuad))
        .Join(MoveTo(burst, {0.0f, 0.0f}, kGrow).SetEase(Ease::OutBack))
        .Append(FadeTo(burst, 0.0f, kFade))
        .SetTarget(&burst);
    tweener_.Play(std::move(grow));
    ray.SetRotation(0.0f);
    // The speed is negative, so negating it gives a positive duration: 360 / 20 = 18 seconds a
    // turn. -360 looks the same as 0, so the loop restarts without a jump.
    const double turn = 360.0 / -kRayDegreesPerSecond;
    tweener_.Play(
        Tween::Between<float>([this](float r) { ray.SetRotation(r); }, 0.0f, -360.0f, turn)
            .SetEase(Ease::Linear)
            .SetLoops(-1)
            .SetTarget(&ray));
}

void StarBurstAnimation::Hide() {
    tweener_.KillTarget(&burst);
    tweener_.KillTarget(&ray);
    burst.SetActive(false);
}

}  // namespace sapper
