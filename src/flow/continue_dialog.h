// The "continue" dialog the hint opens to explain a refusal, a kind on the dialog window, and its
// button back to the game.
#pragma once

#include <string_view>

#include "platform/element.h"

namespace sapper {

class Actions;
class DialogGroup;
class DialogManager;
class Navigator;
class SoundManager;

class ContinueDialog {
  public:
    // Adds the kind "continue" to the window: its title, text and button. Registers
    // "GameUI.GoContinueDialogToGame" for the button.
    ContinueDialog(DialogManager& dialogs, ui::ElementRegistry& registry, Actions& actions,
                   SoundManager& sound, Navigator& navigator);

    // Shows the dialog with the text of the localisation key.
    void Show(std::string_view textKey);
    // Does nothing unless the dialog takes touches.
    void GoContinueDialogToGame();

    DialogGroup& group;        // "dialog/continue"
    ui::Element continueText;  // "dialog/continue/text", a localisation key

  private:
    DialogManager& dialogs_;
    SoundManager& sound_;
    Navigator& navigator_;
};

}  // namespace sapper
