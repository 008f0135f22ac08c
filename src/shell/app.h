// One run of the windowed game: the platform adapters, the scene, the QML engine and its window,
// and the frames that drive them.
#pragma once

#include <memory>

#include "shell/shell_options.h"

class QQmlApplicationEngine;
class QQuickWindow;

namespace sapper {
class Scene;
}

namespace sapper::shell {

class BackGesture;
class Bridge;
class FrameDriver;
class PointerRouter;
class KitPanels;
class VideoPlayer;

class App {
  public:
    explicit App(const ShellOptions& options);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Opens the window and starts the scene; false when the QML could not be loaded.
    bool Load();
    // From now on one frame runs per displayed frame.
    void Run();
    // One frame of core, then the elements it changed reach QML.
    void Frame(double dt);

    QQuickWindow* window() const { return window_; }
    Scene& scene() { return *scene_; }
    Bridge& bridge() { return *bridge_; }

  private:
    struct World;

    std::unique_ptr<World> world_;
    std::unique_ptr<Scene> scene_;
    // Its elements live in the scene's registry: made after the scene and gone before it.
    std::unique_ptr<VideoPlayer> videoPlayer_;
    std::unique_ptr<KitPanels> kitPanels_;
    std::unique_ptr<Bridge> bridge_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    std::unique_ptr<PointerRouter> router_;
    std::unique_ptr<BackGesture> back_;
    std::unique_ptr<FrameDriver> driver_;
    QQuickWindow* window_ = nullptr;  // owned by the engine
};

}  // namespace sapper::shell
