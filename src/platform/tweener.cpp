// Playing tweens and sequences: time, loops, callbacks, kills and capacity.
#include "platform/tweener.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace sapper {

namespace {

// Frame times summed in floating point land a hair short of round figures (thirty frames of
// 1/60 s make 0.49999999999999994); a moment that close counts as reached.
constexpr double kReached = 1e-9;

// The factor is not clamped, so an s outside 0 to 1 gives a value beyond a or b.
float Lerp(float a, float b, float s) {
    return a + (b - a) * s;
}
Vec2 Lerp(Vec2 a, Vec2 b, float s) {
    return {Lerp(a.x, b.x, s), Lerp(a.y, b.y, s)};
}
Color Lerp(const Color& a, const Color& b, float s) {
    return {Lerp(a.r, b.r, s), Lerp(a.g, b.g, s), Lerp(a.b, b.b, s), Lerp(a.a, b.a, s)};
}

}  // namespace

// ---- Tween -------------------------------------------------------------------------------

Tween::Tween(std::function<Apply()> begin, double duration)
    : begin_(std::move(begin)), duration_(std::max(0.0, duration)) {}

template <typename T>
Tween Tween::Between(std::type_identity_t<Setter<T>> set, T from, T to, double duration) {
    // The setter is copied into each Apply rather than moved, because begin_ runs again when a
    // looping sequence resets the tween.
    return Tween([set = std::move(set), from,
                  to]() -> Apply { return [set, from, to](float s) { set(Lerp(from, to, s)); }; },
                 duration);
}

template <typename T>
Tween Tween::To(std::type_identity_t<Getter<T>> get, std::type_identity_t<Setter<T>> set, T to,
                double duration) {
    return Tween(
        [get = std::move(get), set = std::move(set), to]() -> Apply {
            // The start value is read when the tween first shows, after its delay, not when it is
            // built. A tween later in a sequence therefore continues from where earlier ones left
            // the value, and each sequence cycle reads it afresh.
            const T from = get();
            return [set, from, to](float s) { set(Lerp(from, to, s)); };
        },
        duration);
}

// The template bodies live in this file, so other files can link only against the value types
// instantiated here.
template Tween Tween::Between<float>(Setter<float>, float, float, double);
template Tween Tween::Between<Vec2>(Setter<Vec2>, Vec2, Vec2, double);
template Tween Tween::Between<Color>(Setter<Color>, Color, Color, double);
template Tween Tween::To<float>(Getter<float>, Setter<float>, float, double);
template Tween Tween::To<Vec2>(Getter<Vec2>, Setter<Vec2>, Vec2, double);
template Tween Tween::To<Color>(Getter<Color>, Setter<Color>, Color, double);

// Builds the whole path up front and plays it back as offsets from the value read at the start.
// The random draws happen here, at construction, so replaying the tween repeats the same path and
// the order in which shakes are built decides what each one draws.
Tween Tween::Shake(Getter<Vec2> get, Setter<Vec2> set, double duration,
                   const ShakeSettings& settings, Random& random) {
    // Offsets from the start value: rest, one swing per vibration alternating sides, rest.
    const int swings = std::max(1, settings.vibrations);
    // Shared so that copies of the tween and each Apply made from it use one path instead of
    // copying the points.
    auto points = std::make_shared<std::vector<Vec2>>();
    points->reserve(swings + 2);
    points->push_back({});
    for (int i = 0; i < swings; ++i) {
        // With three vibrations and fadeOut the factors are 1, 2/3 and 1/3, and the alternating
        // signs make the points 0, +1, -2/3, +1/3, 0 times the strength.
        const float fade = settings.fadeOut ? static_cast<float>(swings - i) / swings : 1.0f;
        Vec2 swing = settings.strength * ((i % 2 == 0 ? 1.0f : -1.0f) * fade);
        // Without randomness nothing is drawn, so the generator's sequence is left untouched for
        // its other users.
        if (settings.randomness > 0.0f) {
            const float turn = random.Range(-settings.randomness, settings.randomness) *
                               std::numbers::pi_v<float> / 180.0f;
            // Rotates the swing by the drawn angle, which changes its direction but keeps its
            // length.
            const float c = std::cos(turn), s = std::sin(turn);
            swing = {swing.x * c - swing.y * s, swing.x * s + swing.y * c};
        }
        points->push_back(swing);
    }
    points->push_back({});
    Tween tween(
        [get = std::move(get), set = std::move(set), points]() -> Apply {
            const Vec2 base = get();
            return [set, base, points](float s) {
                const auto& p = *points;
                const float x = s * static_cast<float>(p.size() - 1);
                // Five points make four segments: s = 0.3 gives x = 1.2, a fifth of the way from
                // point 1 to point 2. At s = 1, x is 4 and the cap keeps k at 3, so p[k + 1] is
                // still the last point.
                const std::size_t k = std::min(static_cast<std::size_t>(x), p.size() - 2);
                set(base + Lerp(p[k], p[k + 1], x - static_cast<float>(k)));
            };
        },
        duration);
    // Linear progress gives every segment of the path the same time; a later SetEase replaces
    // this.
    tween.ease_ = Ease::Linear;
    return tween;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    delay_ = std::max(0.0, seconds);
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Any negative count is stored as -1, meaning endless, and 0 is raised to 1, so the rest of
    // the code meets only -1 or a positive count.
    loops_ = count < 0 ? -1 : std::max(1, count);
    loopType_ = type;
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate_ = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

// The delay counts once, not per play: a delay of 0.5 with three plays of 2 seconds spans 6.5. An
// endless tween counts as a single play, which is also what a sequence gives it.
double Tween::Span() const {
    return delay_ + duration_ * std::max(1, loops_);
}

// ---- Sequence ----------------------------------------------------------------------------

Sequence& Sequence::Place(double time, Tween tween) {
    // All tween placement passes through here, which keeps two marks: lastTweenTime_, the start
    // that Join reuses, and end_, which only grows. After appending a 1-second tween and joining a
    // 3-second one, the next Append starts at 3.
    time = std::max(0.0, time);
    lastTweenTime_ = time;
    end_ = std::max(end_, time + tween.Span());
    items_.push_back({time, std::move(tween), {}});
    return *this;
}

Sequence& Sequence::Append(Tween tween) {
    return Place(end_, std::move(tween));
}

// Starts together with the most recently placed tween, including one placed by Insert; intervals
// and callbacks added since do not move that point.
Sequence& Sequence::Join(Tween tween) {
    return Place(lastTweenTime_, std::move(tween));
}

Sequence& Sequence::Insert(double time, Tween tween) {
    return Place(time, std::move(tween));
}

Sequence& Sequence::AppendInterval(double seconds) {
    end_ += std::max(0.0, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(end_, std::move(callback));
}

Sequence& Sequence::InsertCallback(double time, std::function<void()> callback) {
    time = std::max(0.0, time);
    // A callback beyond the current end lengthens the sequence, so a later Append starts no
    // earlier than the callback.
    end_ = std::max(end_, time);
    items_.push_back({time, std::nullopt, std::move(callback)});
    return *this;
}

Sequence& Sequence::SetLoops(int count) {
    loops_ = count < 0 ? -1 : std::max(1, count);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

Sequence& Sequence::SetTarget(const void* target) {
    target_ = target;
    return *this;
}

// ---- What is playing ---------------------------------------------------------------------

// One tween's progress through its delay and plays, shown at a time since it was placed.
class Tweener::TweenRun {
  public:
    TweenRun(Tween tween, bool endlessPlaysOnce) : tween_(std::move(tween)) {
        // Inside a sequence an endless tween would outlast the length that Span reserved for it,
        // so it is cut to one play.
        if (endlessPlaysOnce && tween_.loops_ < 0) tween_.loops_ = 1;
    }

    // True once finished; the caller runs on-complete.
    bool Seek(double time) {
        if (finished_) return true;
        const double play = time - tween_.delay_;
        // Still in the delay: Begin has not run, so the start value is not read and the setter is
        // not called yet.
        if (play < -kReached) return false;
        Begin();
        // Negative for an endless tween, which is why the test below checks loops_ before using
        // it.
        const double total = tween_.duration_ * tween_.loops_;
        // A zero duration finishes at once, even when endless, and so stays away from the
        // divisions below.
        if (tween_.duration_ <= 0.0 || (tween_.loops_ > 0 && play >= total - kReached)) {
            Show(tween_.loops_ > 0 ? tween_.loops_ - 1 : cycle_, 1.0f);
            finished_ = true;
        } else {
            // The tolerance lets play be a hair below zero here. For a duration of 2, play = 5
            // gives cycle 2 with 1 second into it, so progress 0.5.
            const double clamped = std::max(0.0, play);
            const int cycle = static_cast<int>(clamped / tween_.duration_);
            const double into = clamped - cycle * tween_.duration_;
            Show(cycle, static_cast<float>(into / tween_.duration_));
        }
        if (tween_.onUpdate_) tween_.onUpdate_();
        return finished_;
    }

    // The end of the last play, or of the current one when endless.
    void FinishNow() {
        if (finished_) return;
        // A tween finished during its delay has not begun yet, so its start is captured now,
        // before the end is shown.
        Begin();
        Show(tween_.loops_ > 0 ? tween_.loops_ - 1 : cycle_, 1.0f);
        finished_ = true;
        if (tween_.onUpdate_) tween_.onUpdate_();
    }

    void Reset() {
        // Dropping the Apply makes the next Begin call begin_ again, so a tween built by To
        // re-reads its start in the new cycle.
        apply_ = {};
        finished_ = false;
        cycle_ = 0;
    }

    bool finished() const { return finished_; }
    const Tween& tween() const { return tween_; }

  private:
    void Begin() {
        if (!apply_) apply_ = tween_.begin_();
    }
    void Show(int cycle, float progress) {
        cycle_ = cycle;
        // Odd plays run backwards under Yoyo, so progress 0.25 is eased as 0.75. Two plays
        // therefore end back at the start value, and three at the target.
        const bool backwards = tween_.loopType_ == LoopType::Yoyo && cycle % 2 == 1;
        apply_(Evaluate(tween_.ease_, backwards ? 1.0f - progress : progress));
    }

    Tween tween_;
    Tween::Apply apply_;
    bool finished_ = false;
    int cycle_ = 0;
};

// What the Tweener owns and advances, whether a lone tween or a sequence. Killing only sets a
// flag; the object stays alive until Update sweeps it out, so a callback may kill the very entry
// that is running it.
class Tweener::Playing {
  public:
    virtual ~Playing() = default;
    // Shows the state `time` seconds after it started; stops early once killed.
    virtual void Seek(double time) = 0;
    // Jumps to the end, running what it passes on the way; on-complete is left to the caller.
    virtual void FinishNow() = 0;
    virtual bool Finished() const = 0;
    virtual const std::function<void()>& onComplete() const = 0;

    std::uint64_t id = 0;
    const void* target = nullptr;
    // This entry's share of the capacity counts, given back when Update removes it.
    int tweens = 0;
    int sequences = 0;
    double elapsed = 0.0;
    bool killed = false;  // killed, or finished and its on-complete run
    bool busy = false;    // inside its own Seek
    // Set by Kill when a callback asks for completion during Seek; Update carries it out after
    // Seek returns.
    bool completeRequested = false;
};

class Tweener::PlayingTween : public Playing {
  public:
    // A lone tween may loop endlessly, so its loop count is left as set.
    explicit PlayingTween(Tween tween) : run_(std::move(tween), false) {
        target = run_.tween().target_;
    }
    void Seek(double time) override { run_.Seek(time); }
    void FinishNow() override { run_.FinishNow(); }
    bool Finished() const override { return run_.finished(); }
    const std::function<void()>& onComplete() const override { return run_.tween().onComplete_; }

  private:
    TweenRun run_;
};

class Tweener::PlayingSequence : public Playing {
  public:
    explicit PlayingSequence(Sequence sequence)
        : duration_(sequence.end_),
          loops_(sequence.loops_),
          onComplete_(std::move(sequence.onComplete_)) {
        // Only the sequence's own target is matched by KillTarget; targets set on the tweens
        // inside it are not consulted.
        target = sequence.target_;
        // Time order, placement order among equals: what a frame passes over runs in order.
        std::stable_sort(sequence.items_.begin(), sequence.items_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        for (auto& item : sequence.items_) {
            Step step{item.time, std::nullopt, std::move(item.callback)};
            if (item.tween) step.tween.emplace(std::move(*item.tween), true);
            steps_.push_back(std::move(step));
        }
    }

    void Seek(double time) override {
        // One frame can span several cycles, and each passed cycle is played to its end so that
        // its callbacks still run. With a duration of 1, three loops and time 2.5, cycles 0 and 1
        // are completed and cycle 2 is shown at 0.5.
        while (!killed) {
            // A sequence of zero length is treated as being in its last cycle even when endless;
            // otherwise this loop would pass cycles without ever using up time.
            const bool lastCycle = duration_ <= 0.0 || (loops_ > 0 && cycle_ >= loops_ - 1);
            const double local = time - cycle_ * duration_;
            if (lastCycle || local < duration_ - kReached) {
                ShowCycle(local);
                finished_ = lastCycle && local >= duration_ - kReached && !killed;
                return;
            }
            ShowCycle(duration_);
            ++cycle_;
            // Tweens and callbacks are re-armed only after the old cycle has been shown to its
            // end.
            for (auto& step : steps_) {
                if (step.tween) step.tween->Reset();
                step.fired = false;
            }
        }
    }

    void FinishNow() override {
        // Completes the current cycle only; loops still to come are skipped.
        ShowCycle(duration_);
        finished_ = !killed;
    }
    bool Finished() const override { return finished_; }
    const std::function<void()>& onComplete() const override { return onComplete_; }

  private:
    struct Step {
        double time = 0.0;
        std::optional<TweenRun> tween;
        std::function<void()> callback;
        // Used by callback steps only; a tween step tracks its own end in TweenRun.
        bool fired = false;
    };

    // A callback sees every tween at its own moment, even when one frame passes many of them:
    // the tweens placed before it are shown at its time first.
    void ShowCycle(double local) {
        for (std::size_t i = 0; i < steps_.size(); ++i) {
            Step& step = steps_[i];
            // The steps are sorted by time, so everything after this one is later still.
            if (step.time > local + kReached) break;
            if (step.tween || step.fired) continue;
            // With a linear 2-second tween at 0, a callback at 1 and a frame landing on 1.5, the
            // callback sees the tween at one half, and the pass below then moves it to three
            // quarters.
            SeekTweens(step.time, i);
            if (killed) return;
            step.fired = true;
            if (step.callback) step.callback();
            if (killed) return;
        }
        SeekTweens(local, steps_.size());
    }

    void SeekTweens(double local, std::size_t before) {
        for (std::size_t i = 0; i < before; ++i) {
            Step& step = steps_[i];
            if (step.time > local + kReached) return;
            // A finished tween is left alone so that it neither overwrites a value that a later
            // tween now drives nor runs its on-complete again in this cycle.
            if (!step.tween || step.tween->finished()) continue;
            const bool done = step.tween->Seek(local - step.time);
            // The setter or on-update may have killed the sequence, in which case on-complete must
            // not run.
            if (killed) return;
            const auto& complete = step.tween->tween().onComplete_;
            if (done && complete) complete();
            if (killed) return;
        }
    }

    std::vector<Step> steps_;
    double duration_;
    int loops_;
    std::function<void()> onComplete_;
    int cycle_ = 0;
    bool finished_ = false;
};

// ---- Tweener -----------------------------------------------------------------------------

Tweener::Tweener(const Log& log) : log_(log) {}

// Defined here because destroying the owned entries needs the full definition of Playing.
Tweener::~Tweener() = default;

void Tweener::SetCapacity(int tweens, int sequences) {
    // The floor of 1 matters to GrowIfFull, whose doubling would not get anywhere from zero.
    tweenCapacity_ = std::max(1, tweens);
    sequenceCapacity_ = std::max(1, sequences);
    active_.reserve(tweenCapacity_ + sequenceCapacity_);
}

// Capacity is a soft limit: exceeding it logs a warning and doubles the room until it fits, so 50
// with 120 in use becomes 200. Killed entries still count as used until the next Update.
void Tweener::GrowIfFull(int& used, int& capacity, int adding, const char* what) {
    used += adding;
    if (used <= capacity) return;
    const int before = capacity;
    while (capacity < used) capacity *= 2;
    log_.Warn(std::string("more than ") + std::to_string(before) + " " + what +
              " playing at once; room grown to " + std::to_string(capacity));
}

TweenHandle Tweener::Add(std::unique_ptr<Playing> playing, int tweens, int sequences) {
    GrowIfFull(tweensUsed_, tweenCapacity_, tweens, "tweens");
    GrowIfFull(sequencesUsed_, sequenceCapacity_, sequences, "sequences");
    playing->id = nextId_++;
    playing->tweens = tweens;
    playing->sequences = sequences;
    // The raw pointer stays valid when ownership moves from pending_ to active_, because only the
    // unique_ptr moves, not the object.
    byId_.emplace(playing->id, playing.get());
    const TweenHandle handle{playing->id};
    pending_.push_back(std::move(playing));
    return handle;
}

TweenHandle Tweener::Play(Tween tween) {
    return Add(std::make_unique<PlayingTween>(std::move(tween)), 1, 0);
}

TweenHandle Tweener::Play(Sequence sequence) {
    int tweens = 0;
    // Callback items hold no tween and take no room in the tween count.
    for (const auto& item : sequence.items_) tweens += item.tween ? 1 : 0;
    return Add(std::make_unique<PlayingSequence>(std::move(sequence)), tweens, 1);
}

void Tweener::Finish(Playing& playing, bool complete) {
    if (complete) {
        playing.FinishNow();
        // FinishNow may run callbacks that kill this entry, and then its on-complete is dropped.
        // The flag is set before the call so that the callback already sees the entry as inactive.
        if (!playing.killed && playing.onComplete()) {
            playing.killed = true;
            playing.onComplete()();
        }
    }
    playing.killed = true;
}

// One frame: takes in what was played since the last one, advances each living entry, then removes
// the dead. Removal waits until after the loop because callbacks can kill entries anywhere in the
// list.
void Tweener::Update(double dt) {
    dt = std::max(0.0, dt);
    for (auto& playing : pending_) active_.push_back(std::move(playing));
    pending_.clear();
    // Anything played from here on waits in pending_, so this loop never sees it.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Playing& playing = *active_[i];
        if (playing.killed) continue;
        playing.elapsed += dt;
        // While this is set, Kill with completion defers its jump instead of re-entering the Seek
        // that is still running.
        playing.busy = true;
        playing.Seek(playing.elapsed);
        playing.busy = false;
        if (playing.completeRequested && !playing.killed) {
            Finish(playing, true);
        } else if (playing.Finished() && !playing.killed) {
            // Marks the entry dead before its on-complete runs, so that callback finds the handle
            // inactive and cannot complete it a second time.
            Finish(playing, false);
            if (playing.onComplete()) playing.onComplete()();
        }
    }
    std::erase_if(active_, [this](const std::unique_ptr<Playing>& playing) {
        if (!playing->killed) return false;
        tweensUsed_ -= playing->tweens;
        sequencesUsed_ -= playing->sequences;
        byId_.erase(playing->id);
        return true;
    });
}

// Ids count upward from one entry to the next, so a handle whose entry was swept is simply not
// found. Killed entries awaiting the sweep also report inactive.
bool Tweener::IsActive(TweenHandle handle) const {
    auto it = byId_.find(handle.id);
    return it != byId_.end() && !it->second->killed;
}

bool Tweener::Kill(TweenHandle handle, bool complete) {
    auto it = byId_.find(handle.id);
    if (it == byId_.end() || it->second->killed) return false;
    Playing& playing = *it->second;
    if (playing.busy && complete) {
        // Its own callback asked: it jumps to the end once the current step returns.
        playing.completeRequested = true;
    } else {
        // Without completion this only sets the killed flag, which is fine even during the entry's
        // own Seek, since a sequence checks it after each callback.
        Finish(playing, complete);
    }
    return true;
}

int Tweener::KillTarget(const void* target, bool complete) {
    // Entries without a target hold null, so matching null would kill all of them.
    if (target == nullptr) return 0;
    // Handles are gathered first because completing an entry can run callbacks that play new
    // tweens and change pending_ during the walk.
    std::vector<TweenHandle> matches;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& playing : *list) {
            if (!playing->killed && playing->target == target) matches.push_back({playing->id});
        }
    }
    int killed = 0;
    // A callback run by an earlier kill may already have ended a later match; Kill then returns
    // false and it is not counted.
    for (const auto handle : matches) killed += Kill(handle, complete) ? 1 : 0;
    return killed;
}

// Runs no callbacks and leaves values where they are. The entries keep their room until the next
// Update removes them.
void Tweener::KillAll() {
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& playing : *list) playing->killed = true;
    }
}

// A sequence counts as one, however many tweens it holds.
int Tweener::ActiveCount() const {
    int count = 0;
    for (const auto* list : {&active_, &pending_}) {
        for (const auto& playing : *list) count += playing->killed ? 0 : 1;
    }
    return count;
}

// ---- Element helpers ---------------------------------------------------------------------

namespace {

// A single float is accepted where a Vec2 is needed and fills both axes, so 1.2 becomes (1.2,
// 1.2); any other type mismatch gives nullopt.
template <typename T>
std::optional<T> As(const TweenValue& value) {
    if (const T* exact = std::get_if<T>(&value)) return *exact;
    if constexpr (std::is_same_v<T, Vec2>) {
        if (const float* both = std::get_if<float>(&value)) return Vec2{*both, *both};
    }
    return std::nullopt;
}

template <typename T>
std::optional<Tween> Make(Tween::Getter<T> get, Tween::Setter<T> set,
                          const std::optional<TweenValue>& from, const TweenValue& to,
                          double duration) {
    const auto end = As<T>(to);
    if (!end) return std::nullopt;
    // Without a from value the start is read when the tween begins; with one, the getter is not
    // used.
    if (!from) return Tween::To<T>(std::move(get), std::move(set), *end, duration);
    const auto start = As<T>(*from);
    if (!start) return std::nullopt;
    return Tween::Between<T>(std::move(set), *start, *end, duration);
}

}  // namespace

// Returns nullopt when a value's type does not suit the property. The tween holds a plain pointer
// to the element, so the element must outlive it or have its tweens killed first; the target set
// below lets KillTarget find them.
std::optional<Tween> ElementTween(ui::Element& element, ElementProperty property,
                                  const std::optional<TweenValue>& from, const TweenValue& to,
                                  double duration) {
    ui::Element* e = &element;
    std::optional<Tween> tween;
    switch (property) {
        case ElementProperty::Alpha:
            tween = Make<float>([e] { return e->alpha(); }, [e](float v) { e->SetAlpha(v); }, from,
                                to, duration);
            break;
        case ElementProperty::Scale:
            tween = Make<Vec2>([e] { return e->scale(); }, [e](Vec2 v) { e->SetScale(v); }, from,
                               to, duration);
            break;
        case ElementProperty::Position:
            tween = Make<Vec2>([e] { return e->position(); }, [e](Vec2 v) { e->SetPosition(v); },
                               from, to, duration);
            break;
        case ElementProperty::Color:
            tween = Make<Color>([e] { return e->color(); }, [e](Color v) { e->SetColor(v); }, from,
                                to, duration);
            break;
        case ElementProperty::Rotation:
            tween = Make<float>([e] { return e->rotation(); }, [e](float v) { e->SetRotation(v); },
                                from, to, duration);
            break;
        case ElementProperty::Fill:
            tween = Make<float>([e] { return e->fill(); }, [e](float v) { e->SetFill(v); }, from,
                                to, duration);
            break;
    }
    if (tween) tween->SetTarget(e);
    return tween;
}

Tween FadeTo(ui::Element& element, float alpha, double duration) {
    // The optional always holds a tween here, since a float is the type Alpha takes; the helpers
    // below likewise pass matching types.
    return *ElementTween(element, ElementProperty::Alpha, std::nullopt, alpha, duration);
}

Tween ScaleTo(ui::Element& element, Vec2 scale, double duration) {
    return *ElementTween(element, ElementProperty::Scale, std::nullopt, scale, duration);
}

Tween ScaleTo(ui::Element& element, float scale, double duration) {
    return ScaleTo(element, Vec2{scale, scale}, duration);
}

Tween MoveTo(ui::Element& element, Vec2 position, double duration) {
    return *ElementTween(element, ElementProperty::Position, std::nullopt, position, duration);
}

Tween ColorTo(ui::Element& element, Color color, double duration) {
    // All four channels are blended, so the color's alpha moves too.
    return *ElementTween(element, ElementProperty::Color, std::nullopt, color, duration);
}

// Angles are blended as plain numbers, with no wrap at 360: going from 350 to 10 turns back
// through 340 degrees.
Tween RotateTo(ui::Element& element, float degrees, double duration) {
    return *ElementTween(element, ElementProperty::Rotation, std::nullopt, degrees, duration);
}

Tween FillTo(ui::Element& element, float fill, double duration) {
    return *ElementTween(element, ElementProperty::Fill, std::nullopt, fill, duration);
}

// Offsets are added to the scale found at the start, not multiplied: a strength of 0.1 on scale 1,
// without fade or randomness, swings between 1.1 and 0.9 and ends at 1.
Tween ShakeScale(ui::Element& element, double duration, const ShakeSettings& settings,
                 Random& random) {
    ui::Element* e = &element;
    return Tween::Shake([e] { return e->scale(); }, [e](Vec2 v) { e->SetScale(v); }, duration,
                        settings, random)
        .SetTarget(e);
}

// Swings around the position read when the shake begins and sets it absolutely each frame, so
// another move running meanwhile would be overwritten or overwrite it.
Tween ShakePosition(ui::Element& element, double duration, const ShakeSettings& settings,
                    Random& random) {
    ui::Element* e = &element;
    return Tween::Shake([e] { return e->position(); }, [e](Vec2 v) { e->SetPosition(v); }, duration,
                        settings, random)
        .SetTarget(e);
}

}  // namespace sapper
