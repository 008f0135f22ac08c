// SimpleFrameAnimator flips an image through sprite frames and may have a SimpleSpawner copy an
// object at a chosen frame.
//
// How to attach one: `SimpleFrameAnimator flip{kit, image}; flip.frames = {"smoke0", ...};` and
// switch the image on. To spawn, build `SimpleSpawner spawner{registry, "fx/puffs", "fx", look}`
// and set `flip.linkToSpawner = &spawner; flip.spawnFrame = 3;`. The window draws a spawner's
// copies as the pool `<base>/spawn0`, `spawn1`, ... (Core.count), each as its state says.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/element.h"
#include "presentation/anim_kit.h"

namespace sapper {

class SimpleSpawner {
  public:
    // Copies live in a pool of this many; a copy past it takes the oldest one's place.
    static constexpr int kPool = 32;

    // `path` is the spawner's own element path, `parentPath` its parent's; copies are created
    // under one or the other as the spawn position says.
    SimpleSpawner(ui::ElementRegistry& registry, std::string path, std::string parentPath,
                  ui::ElementState objectTemplate);
    SimpleSpawner(const SimpleSpawner&) = delete;
    SimpleSpawner& operator=(const SimpleSpawner&) = delete;

    // 0 first child of the spawner, 1 its last child, 2 first child of its parent, 3 last child.
    ui::Element& Spawn(int spawnPosition);
    void Despawn(ui::Element& copy);
    void Clear();
    int AliveCount() const;

    ui::ElementState objectTemplate;
    // Runs with each new copy, for an owner that moves it.
    std::function<void(ui::Element&)> onSpawn;

  private:
    struct Slot {
        std::unique_ptr<ui::Element> element;
        std::uint64_t born = 0;
    };
    ui::Element& Take(std::vector<Slot>& pool, const std::string& base);

    ui::ElementRegistry& registry_;
    std::string path_;
    std::string parentPath_;
    std::vector<Slot> children_;
    std::vector<Slot> siblings_;
    std::uint64_t spawned_ = 0;
    int first_ = 0;  // the sibling order before every copy so far
    int last_ = 0;
};

class SimpleFrameAnimator : public KitPart {
  public:
    SimpleFrameAnimator(AnimKit& kit, ui::Element& img);

    void OnEnable() override;
    bool running() const { return running_; }

    std::vector<std::string> frames;
    float rate = 1.0f;  // hundredths of a second a frame
    int prependFrames = 0;
    int appendFrames = 0;
    bool loop = false;
    SimpleSpawner* linkToSpawner = nullptr;
    int spawnFrame = 0;
    int spawnPosition = 0;

  protected:
    void Frame(double dt) override;

  private:
    void Step();

    int counter_ = 0;
    double timer_ = 0.0;
    bool running_ = false;
};

}  // namespace sapper
