// The replay offer's two answers and its way out.
#include "guide/rewatch_tutorial.h"

#include "flow/game_ui.h"
#include "platform/actions.h"
#include "platform/tweener.h"

namespace sapper {

// Handles the two answers to the replay offer, on a panel that belongs to the game UI. Both go
// through Exit, which takes one answer by making the panel non-interactable before it fades; yes
// then starts the replay after the same 0.3 seconds.
RewatchTutorial::RewatchTutorial(GameUI& ui, TutorialReplay& tutAlt, Scheduler& scheduler,
                                 Tweener& tweener, Actions& actions)
    : ui_(ui), tutAlt_(tutAlt), tweener_(tweener), later_(scheduler) {
    RegisterOperations(
        actions, "RewatchTutorial", *this,
        {{"YesPlease", &RewatchTutorial::YesPlease}, {"NoThanks", &RewatchTutorial::NoThanks}});
}

RewatchTutorial::~RewatchTutorial() {
    tweener_.KillTarget(&ui_.rewatchTutorial);
}

void RewatchTutorial::YesPlease() {
    if (Exit()) later_.After(kTransOut, [this] { tutAlt_.Retrigger(); });
}

void RewatchTutorial::NoThanks() {
    Exit();
}

bool RewatchTutorial::Exit() {
    ui::Element& panel = ui_.rewatchTutorial;
    if (!panel.active() || !panel.interactable()) return false;
    // Neither this flag nor the faded alpha is restored here, so showing the panel again has to
    // set both.
    panel.SetInteractable(false);
    tweener_.Play(FadeTo(panel, 0.0f, kTransOut).SetEase(Ease::InQuad).OnComplete([&panel] {
        panel.SetActive(false);
    }));
    return true;
}

}  // namespace sapper
