// The board's zoom in and out over half a second, eased, between the zoom's fitted scale
// (zoomOutMin) and its full one (zoomOutMax), with their sounds.
#pragma once

namespace sapper {

class Clock;
class SoundManager;
class Zoom;

class ZoomAnimation {
  public:
    ZoomAnimation(Zoom& zoom, const Clock& clock, SoundManager& sound);

    void StartZoomOut();
    void StartZoomIn();
    // Either animation stops where it is.
    void Stop();
    // Per frame: a step of the running animation.
    void Update();
    void ZoomOutAnim();
    void ZoomInAnim();

    // Monotonic Clock::RealTime() seconds.
    double zoomStartTime = 0.0;
    double zoomDuration = 0.5;
    bool zoomAnim = false;
    bool zoomInAnim = false;

  private:
    void ZoomStep(float target);

    Zoom& zoom_;
    const Clock& clock_;
    SoundManager& sound_;
};

}  // namespace sapper
