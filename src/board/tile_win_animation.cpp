// Each step eases with s = 3t^2 - 2t^3 over its duration, measured from the step's start; a step
// ends on the frame its value arrives, so a slow frame never skips one.
#include "board/tile_win_animation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "board/board.h"
#include "platform/effect_layer.h"
#include "platform/preferences_store.h"
#include "presentation/my_functions.h"

namespace sapper {

namespace {

// Builds a chain of effects for each mine of a won board and runs them to the end.
// TriggerTileWinAnimation removes old effects and creates the first row's, FixedStep adds one
// further row per call, and Update advances now_ and then moves every effect through its numbered
// states, with its sparks on a separate timer. nextRow_ and the effects' states together decide
// when the celebration is over, and Update then runs the callback left by WhenFinished.
constexpr float kIconScale = 0.8f;
constexpr float kSparkSize = 26.0f;
constexpr float kSparkReach = 0.9f;  // tiles

constexpr Vec2 kFlat{0.0f, 1.0f};
constexpr Vec2 kWhole{1.0f, 1.0f};
constexpr Vec2 kSquashed{0.82f, 1.19f};

}  // namespace

TileWinAnimations::TileWinAnimations(Board& board, EffectLayer& layer,
                                     const PreferencesStore& prefs)
    : board_(board), layer_(layer), prefs_(prefs) {}

void TileWinAnimations::TriggerTileWinAnimation() {
    // Clear sets nextRow_ to -1 and drops then_, so it has to run before the row is set, and a
    // callback meant for this celebration must be registered after this method.
    Clear();
    nextRow_ = 0;
    FixedStep();
}

void TileWinAnimations::FixedStep() {
    // nextRow_ is TileAt's first index, so boardWidth bounds it. At width 9 the trigger creates
    // index 0, eight more steps create 1 to 8, and nextRow_ then rests at 9, which lets Update
    // find the end.
    if (nextRow_ < 0 || nextRow_ >= board_.boardWidth) return;
    for (int col = 0; col < board_.boardHeight; ++col) {
        const Tile& tile = board_.TileAt(nextRow_, col);
        if (tile.isMine) TileWinPrefab(tile);
    }
    ++nextRow_;
}

void TileWinAnimations::TileWinPrefab(const Tile& tile) {
    const float size = board_.tileSize;
    const Vec2 at = board_.EffectPosition(tile);
    TileWinAnimation effect;
    effect.tile = &tile;
    effect.uncovered = &layer_.Spawn({.position = at, .size = {size, size}, .sprite = "tile_open"});
    effect.flagToMine = &layer_.Spawn(
        {.position = at, .size = Vec2{size, size} * kIconScale, .sprite = "flag", .order = 1});
    effect.animStartTime = now_;
    effects_.push_back(std::move(effect));
}

void TileWinAnimations::Update(double dt) {
    now_ += dt;
    bool done = nextRow_ < 0 || nextRow_ >= board_.boardWidth;
    for (TileWinAnimation& effect : effects_) {
        Step(effect);
        MoveSparks(effect);
        done = done && effect.animState == 5 && effect.sparks.empty();
    }
    // The callback is moved out of then_ before it runs, so it runs once and may register another.
    // Running after the loop, it may also call Clear without breaking the iteration.
    if (done && then_) std::exchange(then_, {})();
}

void TileWinAnimations::Step(TileWinAnimation& effect) {
    ui::Element& icon = *effect.flagToMine;
    const double start = effect.animStartTime;
    // The next step starts at this frame's time, so overshoot is not carried over, and one call
    // advances at most one state. A 0.17 s flip that arrives at 0.20 s is followed by one lasting
    // until 0.37 s.
    const auto next = [&] {
        ++effect.animState;
        effect.animStartTime = now_;
    };
    switch (effect.animState) {
        case 0: {
            if (MyFunctions::SmoothStepScale(icon, kWhole * kIconScale, kFlat * kIconScale, start,
                                             TileWinAnimation::kFlip, now_) >= 1.0f) {
                // The sprite changes while the icon has zero width, so the swap itself is not
                // seen.
                icon.SetSprite(prefs_.GetString("SelectedTheme") == "Retro" ? "mine_retro"
                                                                            : "mine");
                next();
            }
            break;
        }
        case 1: {
            if (MyFunctions::SmoothStepScale(icon, kFlat * kIconScale, kWhole * kIconScale, start,
                                             TileWinAnimation::kFlip, now_) >= 1.0f) {
                next();
            }
            break;
        }
        case 2:
            if (now_ - start >= TileWinAnimation::kPause) next();
            break;
        case 3: {
            if (MyFunctions::SmoothStepScale(icon, kWhole * kIconScale, kSquashed * kIconScale,
                                             start, TileWinAnimation::kSquash, now_) >= 1.0f) {
                Explode(effect);
                next();
            }
            break;
        }
        case 4: {
            // The fade shares the scale's start and duration, so testing the scale alone is enough
            // to end both.
            MyFunctions::SmoothStepAlpha(icon, 1.0f, TileWinAnimation::kSettledAlpha, start,
                                         TileWinAnimation::kRelease, now_);
            if (MyFunctions::SmoothStepScale(icon, kSquashed * kIconScale, kWhole * kIconScale,
                                             start, TileWinAnimation::kRelease, now_) >= 1.0f) {
                next();
            }
            break;
        }
        default:
            break;
    }
}

void TileWinAnimations::Explode(TileWinAnimation& effect) {
    // Sparks need their own start because next() resets animStartTime. They fly for 0.35 s while
    // the release takes 0.08 s, so state 5 normally comes first and the end test also waits for an
    // empty spark list.
    effect.sparkStartTime = now_;
    for (int i = 0; i < TileWinAnimation::kSparks; ++i) {
        effect.sparks.push_back(&layer_.Spawn({.position = effect.flagToMine->position(),
                                               .size = {kSparkSize, kSparkSize},
                                               .sprite = "spark",
                                               .order = 2}));
    }
    MoveSparks(effect);
}

void TileWinAnimations::MoveSparks(TileWinAnimation& effect) {
    if (effect.sparks.empty()) return;
    const double t = (now_ - effect.sparkStartTime) / TileWinAnimation::kSparkSeconds;
    if (t >= 1.0) {
        for (ui::Element* spark : effect.sparks) spark->SetActive(false);
        effect.sparks.clear();
        return;
    }
    // Eased out: fast from the mine, slowing as they fade.
    const auto out = static_cast<float>(1.0 - (1.0 - t) * (1.0 - t));
    const Vec2 centre = effect.flagToMine->position();
    // Halfway through the flight t is 0.5 and out is 1 - 0.25 = 0.75: the sparks are 0.675 tiles
    // from the centre, at alpha 0.25 and turned 67.5 degrees.
    const float reach = board_.tileSize * kSparkReach * out;
    const int count = static_cast<int>(effect.sparks.size());
    for (int i = 0; i < count; ++i) {
        // The quarter step keeps six sparks off the axes: 15, 75, 135 degrees and so on.
        const float angle = 2.0f * std::numbers::pi_v<float> * (static_cast<float>(i) + 0.25f) /
                            static_cast<float>(count);
        ui::Element& spark = *effect.sparks[static_cast<std::size_t>(i)];
        spark.SetPosition(centre + Vec2{std::cos(angle), std::sin(angle)} * reach);
        spark.SetAlpha(1.0f - out);
        spark.SetRotation(90.0f * out);
    }
}

void TileWinAnimations::Clear() {
    for (TileWinAnimation& effect : effects_) {
        effect.uncovered->SetActive(false);
        effect.flagToMine->SetActive(false);
        for (ui::Element* spark : effect.sparks) spark->SetActive(false);
    }
    effects_.clear();
    nextRow_ = -1;
    // A waiting callback is dropped without being run.
    then_ = {};
}

bool TileWinAnimations::Finished() const {
    if (nextRow_ >= 0 && nextRow_ < board_.boardWidth) return false;
    return std::all_of(effects_.begin(), effects_.end(), [](const TileWinAnimation& e) {
        return e.animState == 5 && e.sparks.empty();
    });
}

void TileWinAnimations::WhenFinished(std::function<void()> then) {
    if (Finished()) {
        then();
        return;
    }
    // One callback is held, so a second call during a celebration replaces the first.
    then_ = std::move(then);
}

}  // namespace sapper
