// The home page's help: a dialog of four pages on how to play, swiped or stepped through.
#pragma once

#include "flow/scroll_page.h"
#include "platform/element.h"

namespace sapper {

class Actions;
class Layout;
class Scheduler;

class HelpDialog {
  public:
    // Registers "HelpDialog.Show", "HelpDialog.Hide" and the pages' "ScrollPage.MoveLeft",
    // "MoveRight", "ResetPages", "OnDrag" (the strip's x) and "OnRelease".
    HelpDialog(ui::ElementRegistry& registry, const Layout& layout, Scheduler& scheduler,
               Actions& actions);

    // Opens on the first page.
    void Show();
    void Hide();
    void Update(double dt) { pages.Update(dt); }

    ui::Element panel;  // "panel/help"
    ScrollPage pages;   // "panel/help/pages"

  private:
    const Layout& layout_;
};

}  // namespace sapper
