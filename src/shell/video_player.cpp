// The player's texts come from the localisation table, so a language switch reaches it too.
#include "shell/video_player.h"

#include <string>

#include "kit/local_video.h"
#include "platform/actions.h"
#include "platform/localisation.h"

namespace sapper::shell {

// Mirrors the local video's state onto four elements. Sync polls it and pushes nothing back; the
// close action goes straight to the video, so the panel disappears at the next Sync.
VideoPlayer::VideoPlayer(LocalVideo& video, const Localisation& localisation,
                         ui::ElementRegistry& elements, Actions& actions)
    : panel(elements, "kit/video", {.active = false}),
      countdown(elements, "kit/video/countdown"),
      progress(elements, "kit/video/progress", {.fill = 0.0f}),
      title(elements, "kit/video/title"),
      video_(video),
      localisation_(localisation) {
    actions.Register("Video.Close", [this] { video_.Close(); });
}

void VideoPlayer::Sync() {
    panel.SetActive(video_.playing().has_value());
    // With no video playing the texts and bar keep their last values, which the hidden panel
    // covers.
    if (!panel.active()) return;
    title.SetText(localisation_.Text("VIDEO_SPONSORED"));
    if (video_.Watched()) {
        countdown.SetText(localisation_.Text("VIDEO_EARNED"));
    } else {
        std::string text = localisation_.Text("VIDEO_REWARD_IN");
        const auto at = text.find("{X}");
        // The 3 is the length of "{X}"; a translation without that mark is shown as it stands.
        if (at != std::string::npos) text.replace(at, 3, std::to_string(video_.SecondsLeft()));
        countdown.SetText(text);
    }
    progress.SetFill(static_cast<float>(video_.Progress()));
}

}  // namespace sapper::shell
