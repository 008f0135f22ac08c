// Which button sounds and moves how, and the helpers the window's buttons reach by name.
#include "presentation/anim_buttons.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "platform/actions.h"
#include "platform/element.h"

namespace sapper {

namespace {

// Chooses a button's sound and motions from parts of its name and keeps one helper per name.
// Attach builds the element and its helper, copies the look in and enables it; a repeated name
// gets the helper already there. The registered press, click and release actions look the helper
// up by name, so they do nothing until that name is attached. In LookOf the first matching group
// decides, so the order of the tests matters.
bool Has(std::string_view name, std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) {
        if (name.find(part) != std::string_view::npos) return true;
    }
    return false;
}

// Matches at the end only: with "ToGame", a name ending in "ToGame" passes and one ending in
// "ToGameOver" does not.
bool EndsWithAny(std::string_view name, std::initializer_list<std::string_view> ends) {
    for (std::string_view end : ends) {
        if (name.ends_with(end)) return true;
    }
    return false;
}

}  // namespace

ButtonLook LookOf(std::string_view name) {
    // The action alone decides; its argument only tells buttons of one action apart.
    const std::string_view action = name.substr(0, name.find(' '));
    ButtonLook look;
    // Rewarded offers stand out: they pulse, and their click has its own sound.
    if (Has(action, {"ShowSpinWheel", "SpinToWin.Spin", "MultiplyButton", "ClaimX2Button",
                     "FreeCoinsButton", "RvCounter"})) {
        look.sound = ButtonHelper::Highlight;
        look.pulse = true;
        look.sheen = true;
        return look;
    }
    // Whatever starts a game plays the game's own start sounds.
    if (Has(action, {"PlayNewGameButton", "PlayCurrent", "ContinueDailyGameFromHomePanel",
                     "EventManager.ContinueButton", "EventManager.RestartButton", "NewGameButton",
                     "GameUI.TapToStart"})) {
        look.sound = ButtonHelper::Start;
        return look;
    }
    // Tested before the tabs and toggles, so "ShopManager.CloseTab" would sound as a cancel, not
    // as a toggle.
    if (Has(action, {"Hide", "Close", "Cancel", "NoButton"}) ||
        EndsWithAny(action, {"ToHome", "ToGame", "ToSettings", "ToContinue"})) {
        look.sound = ButtonHelper::Cancel;
        return look;
    }
    const bool shopTab = action.starts_with("ShopManager.") && action.ends_with("Tab");
    if (shopTab || Has(action, {"Toggle", "SettingsManager.Set"})) {
        look.sound = ButtonHelper::Toggle;
        return look;
    }
    if (Has(action, {"ScrollPage.", "PreviousMonth", "NextMonth", "Slider"})) {
        look.sound = ButtonHelper::Lite;
    }
    // A name no group matched keeps the default sound and has no motion.
    return look;
}

ButtonKit::ButtonKit(AnimKit& kit, ui::ElementRegistry& registry)
    : kit_(kit), registry_(registry) {}

ButtonKit::~ButtonKit() = default;

void ButtonKit::RegisterActions(Actions& actions) {
    actions.Register("ButtonHelper.Attach", [this](const ActionArg& arg) {
        if (!arg.empty()) Attach(arg.text);
    });
    const std::array<std::pair<const char*, void (ButtonHelper::*)()>, 3> operations{{
        {"ButtonHelper.Press", &ButtonHelper::Press},
        {"ButtonHelper.Click", &ButtonHelper::Click},
        {"ButtonHelper.Release", &ButtonHelper::Release},
    }};
    for (const auto& [name, operation] : operations) {
        // The capture copies the member pointer, because the local array is gone once this method
        // returns.
        actions.Register(name, [this, operation = operation](const ActionArg& arg) {
            if (ButtonHelper* helper = Find(arg.text)) (helper->*operation)();
        });
    }
}

ButtonHelper& ButtonKit::Attach(std::string_view name) {
    if (ButtonHelper* known = Find(name)) return *known;
    Button button;
    button.motion = std::make_unique<ui::Element>(registry_, "button/" + std::string(name));
    // The helper refers to the motion element, whose heap address survives the move into the map.
    // Members are destroyed in reverse order, so the helper goes before its element.
    button.helper = std::make_unique<ButtonHelper>(kit_, registry_, *button.motion);
    const ButtonLook look = LookOf(name);
    // EnableNow runs ApplySettings, which reads pulse and sheen, so the look has to be set before
    // it.
    button.helper->overrideSound = look.sound;
    button.helper->pulse = look.pulse;
    button.helper->sheen = look.sheen;
    // At once, so the window finds the sheen as it binds.
    button.helper->EnableNow();
    ButtonHelper& helper = *button.helper;
    buttons_.emplace(std::string(name), std::move(button));
    return helper;
}

ButtonHelper* ButtonKit::Find(std::string_view name) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    const auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second.helper.get();
}

}  // namespace sapper
