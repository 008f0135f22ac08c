// The "continue" dialog the hint opens to explain a refusal, and its button back to the game.
#pragma once

#include <string_view>

#include "platform/element.h"

namespace sapper {

class Actions;
class MusicManager;
class SoundManager;

class ContinueDialog {
  public:
    // Registers "GameUI.GoContinueDialogToGame" for its button.
    ContinueDialog(ui::ElementRegistry& registry, Actions& actions, SoundManager& sound,
                   MusicManager& music);

    // Shows the dialog with the text of the localisation key; the music leaves the game while
    // it is open.
    void Show(std::string_view textKey);
    void GoContinueDialogToGame();

    ui::Element continueDialog;  // "dialog/continue"
    ui::Element continueText;    // "dialog/continue/text", a localisation key

  private:
    SoundManager& sound_;
    MusicManager& music_;
};

}  // namespace sapper
