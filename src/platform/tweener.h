// Tweens of floats, vectors and colours through setters, sequences of them, and the player that
// advances them every frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/easing.h"
#include "platform/element.h"
#include "platform/geometry.h"
#include "platform/log.h"
#include "platform/random.h"

namespace sapper {

enum class LoopType { Restart, Yoyo };

struct ShakeSettings {
    Vec2 strength{1.0f, 1.0f};  // the largest offset on each axis
    int vibrations = 10;
    float randomness = 90.0f;  // degrees each swing may turn from straight back and forth
    bool fadeOut = true;
};

// What a tween plays: built with a factory, configured with the setters, then handed to a
// Tweener or a Sequence. Copies are independent. Unless set, a tween eases out quadratically,
// the default of the engine the game's timings were tuned on.
class Tween {
  public:
    template <typename T>
    using Setter = std::function<void(T)>;
    template <typename T>
    using Getter = std::function<T()>;

    // From `from` to `to`. T is float, Vec2 or Color.
    template <typename T>
    static Tween Between(std::type_identity_t<Setter<T>> set, T from, T to, double duration);
    // From the value `get` reads when the tween starts (after its delay) to `to`.
    template <typename T>
    static Tween To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T to,
                    double duration);
    // Swings around the value read at the start and comes back to it. The swings are drawn
    // here; with randomness 0 nothing is drawn.
    static Tween Shake(Getter<Vec2> get, Setter<Vec2> set, double duration,
                       const ShakeSettings& settings, Random& random);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // count plays in all, -1 without end. Inside a sequence an endless tween plays once.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);
    // The tag KillTarget matches; the element helpers tag with the element.
    Tween& SetTarget(const void* target);

    // Delay plus every play; one play when endless.
    double Span() const;

  private:
    friend class Tweener;
    friend class Sequence;
    using Apply = std::function<void(float progress)>;

    explicit Tween(std::function<Apply()> begin, double duration);

    std::function<Apply()> begin_;  // runs at the start; returns how to show a progress
    double duration_ = 0.0;
    double delay_ = 0.0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::function<void()> onUpdate_;
    std::function<void()> onComplete_;
    const void* target_ = nullptr;
};

// Tweens and callbacks placed on one timeline.
class Sequence {
  public:
    // After everything placed so far.
    Sequence& Append(Tween tween);
    // At the same time as the tween placed last.
    Sequence& Join(Tween tween);
    Sequence& Insert(double time, Tween tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(double time, std::function<void()> callback);
    // count plays in all, each from the start; -1 without end.
    Sequence& SetLoops(int count);
    Sequence& OnComplete(std::function<void()> callback);
    Sequence& SetTarget(const void* target);

    double Duration() const { return end_; }

  private:
    friend class Tweener;
    struct Item {
        double time = 0.0;
        std::optional<Tween> tween;
        std::function<void()> callback;
    };
    Sequence& Place(double time, Tween tween);

    std::vector<Item> items_;
    double end_ = 0.0;
    double lastTweenTime_ = 0.0;
    int loops_ = 1;
    std::function<void()> onComplete_;
    const void* target_ = nullptr;
};

struct TweenHandle {
    std::uint64_t id = 0;
    bool operator==(const TweenHandle&) const = default;
};

// Plays tweens and sequences. Anything played (between frames or from a callback) starts on the
// next Update. Handles of finished or killed tweens stay harmless.
class Tweener {
  public:
    explicit Tweener(const Log& log);
    ~Tweener();
    Tweener(const Tweener&) = delete;
    Tweener& operator=(const Tweener&) = delete;

    // Room for this many at once; going past it grows the room and logs a warning, nothing is
    // dropped. Tweens inside sequences count as tweens.
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return tweenCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }

    TweenHandle Play(Tween tween);
    TweenHandle Play(Sequence sequence);
    void Update(double dt);

    bool IsActive(TweenHandle handle) const;
    // With complete, it jumps to its end first: final values, outstanding callbacks, then
    // on-complete. False when the handle is no longer active.
    bool Kill(TweenHandle handle, bool complete = false);
    // Every tween and sequence tagged with target; returns how many.
    int KillTarget(const void* target, bool complete = false);
    void KillAll();
    int ActiveCount() const;

  private:
    class TweenRun;
    class Playing;
    class PlayingTween;
    class PlayingSequence;

    TweenHandle Add(std::unique_ptr<Playing> playing, int tweens, int sequences);
    void Finish(Playing& playing, bool complete);
    void GrowIfFull(int& used, int& capacity, int adding, const char* what);

    const Log& log_;
    std::vector<std::unique_ptr<Playing>> active_;
    std::vector<std::unique_ptr<Playing>> pending_;
    std::unordered_map<std::uint64_t, Playing*> byId_;
    std::uint64_t nextId_ = 1;
    int tweenCapacity_ = 200;
    int sequenceCapacity_ = 50;
    int tweensUsed_ = 0;
    int sequencesUsed_ = 0;
};

// Element helpers: from the element's value when the tween starts, tagged with the element.
// A tween holds the element by reference: whoever destroys an element first kills its tweens
// (KillTarget with the element).
using TweenValue = std::variant<float, Vec2, Color>;
enum class ElementProperty { Alpha, Scale, Position, Color, Rotation, Fill };

// Empty when the value does not fit the property (a float fits scale and position as both axes).
std::optional<Tween> ElementTween(ui::Element& element, ElementProperty property,
                                  const std::optional<TweenValue>& from, const TweenValue& to,
                                  double duration);
Tween FadeTo(ui::Element& element, float alpha, double duration);
Tween ScaleTo(ui::Element& element, Vec2 scale, double duration);
Tween ScaleTo(ui::Element& element, float scale, double duration);
Tween MoveTo(ui::Element& element, Vec2 position, double duration);
Tween ColorTo(ui::Element& element, Color color, double duration);
Tween RotateTo(ui::Element& element, float degrees, double duration);
Tween FillTo(ui::Element& element, float fill, double duration);
Tween ShakeScale(ui::Element& element, double duration, const ShakeSettings& settings,
                 Random& random);
Tween ShakePosition(ui::Element& element, double duration, const ShakeSettings& settings,
                    Random& random);

}  // namespace sapper
