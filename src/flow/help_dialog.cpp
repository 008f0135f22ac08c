// Opening and closing the help and wiring its pages' controls.
#include "flow/help_dialog.h"

#include <optional>

#include "flow/tutorial_replay.h"
#include "platform/actions.h"
#include "platform/layout.h"

namespace sapper {

namespace {

// The page frame's size when the shell has not laid it out.
constexpr Vec2 kFrame{860.0f, 980.0f};

}  // namespace

// The panel starts inactive, and the strip holds four pages in the order listed. Every action
// registered here captures this dialog, so it has to outlive any later invocation of them.
HelpDialog::HelpDialog(ui::ElementRegistry& registry, const Layout& layout, Scheduler& scheduler,
                       TutorialReplay& tutorial, Actions& actions)
    : panel(registry, "panel/help", {.active = false}),
      pages(registry, "panel/help/pages", {"HELP_TAP", "HELP_FLAG", "HELP_CHORD", "HELP_BOOSTERS"},
            scheduler),
      layout_(layout),
      tutorial_(tutorial) {
    actions.Register("HelpDialog.Show", [this] { Show(); });
    actions.Register("HelpDialog.Hide", [this] { Hide(); });
    actions.Register("HelpDialog.RewatchTutorialButton", [this] { RewatchTutorialButton(); });
    actions.Register("ScrollPage.MoveLeft", [this] { pages.MoveLeft(); });
    actions.Register("ScrollPage.MoveRight", [this] { pages.MoveRight(); });
    actions.Register("ScrollPage.ResetPages", [this] { pages.ResetPages(); });
    actions.Register("ScrollPage.OnRelease", [this] { pages.OnRelease(); });
    // The one action here that takes an argument; its number is narrowed to float for the page
    // strip.
    actions.Register("ScrollPage.OnDrag", [this](const ActionArg& arg) {
        pages.OnDrag(static_cast<float>(arg.Number()));
    });
}

void HelpDialog::Show() {
    // The frame is measured at each opening, so a changed layout is picked up. With no frame, or
    // one of zero width, the pages get 860 by 980.
    const std::optional<Rect> frame = layout_.ElementRect("panel/help/frame");
    pages.SetUp(frame && frame->width > 0 ? Vec2{frame->width, frame->height} : kFrame);
    panel.SetActive(true);
}

void HelpDialog::Hide() {
    panel.SetActive(false);
}

void HelpDialog::RewatchTutorialButton() {
    // The action can be invoked by name while the help is closed, and must not restart the
    // tutorial then.
    if (!panel.active()) return;
    tutorial_.Retrigger();
    Hide();
}

}  // namespace sapper
