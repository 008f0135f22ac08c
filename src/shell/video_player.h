// The local kit's rewarded video on screen: a full-screen player whose panel, countdown, progress
// bar and close button are elements the window draws like any other.
#pragma once

#include "platform/element.h"

namespace sapper {
class Actions;
class LocalVideo;
class Localisation;
}  // namespace sapper

namespace sapper::shell {

class VideoPlayer {
  public:
    // Registers "Video.Close", the player's close button.
    VideoPlayer(LocalVideo& video, const Localisation& localisation, ui::ElementRegistry& elements,
                Actions& actions);

    // After each frame: the panel follows the playing video.
    void Sync();

    ui::Element panel;      // "kit/video", shown while a video plays
    ui::Element countdown;  // "kit/video/countdown", the reward's countdown, then its message
    ui::Element progress;   // "kit/video/progress", fill 0 to 1
    ui::Element title;      // "kit/video/title"

  private:
    LocalVideo& video_;
    const Localisation& localisation_;
};

}  // namespace sapper::shell
