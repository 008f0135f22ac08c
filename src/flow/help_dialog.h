// The home page's help: a dialog of four pages on how to play, swiped or stepped through.
#pragma once

#include "flow/scroll_page.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class Layout;
class Scheduler;
class TutorialReplay;

class HelpDialog {
  public:
    // Registers "HelpDialog.Show", "HelpDialog.Hide", "HelpDialog.RewatchTutorialButton" and the
    // pages' "ScrollPage.MoveLeft", "MoveRight", "ResetPages", "OnDrag" (the strip's x) and
    // "OnRelease".
    HelpDialog(ui::ElementRegistry& registry, const Layout& layout, Scheduler& scheduler,
               TutorialReplay& tutorial, Actions& actions);

    // Opens on the first page.
    void Show();
    void Hide();
    // The tutorial again over the home screen, with the help out of its way.
    void RewatchTutorialButton();
    void Update(double dt) { pages.Update(dt); }

    ui::Element panel;  // "panel/help"
    ScrollPage pages;   // "panel/help/pages"

  private:
    const Layout& layout_;
    TutorialReplay& tutorial_;
};

}  // namespace sapper
