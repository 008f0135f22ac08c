// Showing and closing the "continue" dialog.
#include "flow/continue_dialog.h"

#include "platform/actions.h"

namespace sapper {

ContinueDialog::ContinueDialog(ui::ElementRegistry& registry, Actions& actions)
    : continueDialog(registry, "dialog/continue", {.active = false}),
      continueText(registry, "dialog/continue/text") {
    actions.Register("GameUI.GoContinueDialogToGame", [this] { GoContinueDialogToGame(); });
}

void ContinueDialog::Show(std::string_view textKey) {
    continueText.SetText(textKey);
    continueDialog.SetActive(true);
}

void ContinueDialog::GoContinueDialogToGame() {
    continueDialog.SetActive(false);
}

}  // namespace sapper
