// Showing and closing the "continue" dialog.
#include "flow/continue_dialog.h"

#include "flow/dialog_manager.h"
#include "flow/navigator.h"
#include "platform/actions.h"
#include "presentation/sound_manager.h"

namespace sapper {

// Shows the "continue" kind on the shared dialog window with a given text, and on its button hides
// the window and starts the transition to the game.
ContinueDialog::ContinueDialog(DialogManager& dialogs, ui::ElementRegistry& registry,
                               Actions& actions, SoundManager& sound, Navigator& navigator)
    : group(dialogs.AddGroup("continue", 3)),
      continueText(registry, "dialog/continue/text"),
      dialogs_(dialogs),
      sound_(sound),
      navigator_(navigator) {
    actions.Register("GameUI.GoContinueDialogToGame", [this] { GoContinueDialogToGame(); });
}

void ContinueDialog::Show(std::string_view textKey) {
    dialogs_.ResetDialog();
    group.ShowAll();
    continueText.SetText(textKey);
    dialogs_.SetPaddings(DialogManager::withTitle, DialogManager::winStyle);
    sound_.DialogShow();
    dialogs_.Show();
}

void ContinueDialog::GoContinueDialogToGame() {
    // Without this check a tap the window does not accept would still hide it and start the
    // transition.
    if (!dialogs_.Accepts(group)) return;
    dialogs_.Hide();
    navigator_.Go("trans_continuedialog_game");
}

}  // namespace sapper
