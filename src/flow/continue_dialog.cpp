// Showing and closing the "continue" dialog.
#include "flow/continue_dialog.h"

#include "platform/actions.h"
#include "presentation/music_manager.h"
#include "presentation/sound_manager.h"

namespace sapper {

ContinueDialog::ContinueDialog(ui::ElementRegistry& registry, Actions& actions, SoundManager& sound,
                               MusicManager& music)
    : continueDialog(registry, "dialog/continue", {.active = false}),
      continueText(registry, "dialog/continue/text"),
      sound_(sound),
      music_(music) {
    actions.Register("GameUI.GoContinueDialogToGame", [this] { GoContinueDialogToGame(); });
}

void ContinueDialog::Show(std::string_view textKey) {
    continueText.SetText(textKey);
    continueDialog.SetActive(true);
    sound_.DialogShow();
    music_.Focus(false);
}

void ContinueDialog::GoContinueDialogToGame() {
    continueDialog.SetActive(false);
    music_.Focus(true);
}

}  // namespace sapper
