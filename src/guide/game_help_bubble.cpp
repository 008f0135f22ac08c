// Showing the help bubble and letting it fade.
#include "guide/game_help_bubble.h"

#include "platform/actions.h"
#include "platform/tweener.h"

namespace sapper {

// Shows a text at full alpha, keeps it for 5 seconds, then fades it over 0.4 and switches it off.
// The wait lives in later_ and the fade in tweener_, so a new showing clears both before it
// starts.
GameHelpBubble::GameHelpBubble(ui::ElementRegistry& registry, Scheduler& scheduler,
                               Tweener& tweener, Actions& actions)
    : tutorialText(registry, "game/helpBubble", {.active = false}),
      tweener_(tweener),
      later_(scheduler) {
    RegisterOperations(actions, "GameHelpBubble", *this,
                       {{"GameHelpBubbleText", &GameHelpBubble::GameHelpBubbleText}});
}

GameHelpBubble::~GameHelpBubble() {
    // The fade's callback captures this, so it must not outlive the bubble.
    tweener_.KillTarget(&tutorialText);
}

void GameHelpBubble::GameHelpBubbleText() {
    // Shown again, it stays its full time from now.
    later_.CancelAll();
    tweener_.KillTarget(&tutorialText);
    tutorialText.SetAlpha(1.0f);
    tutorialText.SetActive(true);
    later_.After(kShownFor, [this] {
        tweener_.Play(FadeTo(tutorialText, 0.0f, kFade).OnComplete([this] {
            tutorialText.SetActive(false);
        }));
    });
}

}  // namespace sapper
