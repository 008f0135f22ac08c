// The window's buttons' helpers, one per button name, each with the sound and motions core
// chooses for that button; the window reaches them through actions.
//
// A button's name is what it runs: its action, and its argument after a space when it has one
// ("GameUI.NewStandardGame easy"). The window attaches each button once ("ButtonHelper.Attach"),
// then draws it from the element "button/<name>" (scale, position offset) and its sheen.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "presentation/anim_button.h"

namespace sapper {

class Actions;

// What a button of this name gets: its sound, and whether it pulses, shines or hops.
struct ButtonLook {
    ButtonHelper::overrideSFX sound = ButtonHelper::Default;
    bool pulse = false;
    bool sheen = false;
};
ButtonLook LookOf(std::string_view name);

class ButtonKit {
  public:
    ButtonKit(AnimKit& kit, ui::ElementRegistry& registry);
    ~ButtonKit();
    ButtonKit(const ButtonKit&) = delete;
    ButtonKit& operator=(const ButtonKit&) = delete;

    // Registers "ButtonHelper.Attach", "ButtonHelper.Press", "ButtonHelper.Click" and
    // "ButtonHelper.Release", each taking a button's name; a name never attached is ignored.
    void RegisterActions(Actions& actions);

    // The helper of that name, made with its look on first use and its settings applied at once.
    ButtonHelper& Attach(std::string_view name);
    ButtonHelper* Find(std::string_view name) const;

  private:
    struct Button {
        std::unique_ptr<ui::Element> motion;
        std::unique_ptr<ButtonHelper> helper;
    };

    AnimKit& kit_;
    ui::ElementRegistry& registry_;
    std::map<std::string, Button, std::less<>> buttons_;
};

}  // namespace sapper
