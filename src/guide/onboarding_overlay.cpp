// Which overlay each fresh board shows, what it lifts and blocks, and how a tap takes it away.
#include "guide/onboarding_overlay.h"

#include <string>
#include <utility>

#include "flow/game_ui.h"
#include "flow/navigation.h"
#include "flow/rating_prompt.h"
#include "platform/actions.h"
#include "platform/tweener.h"

namespace sapper {

namespace {

// Picks an onboarding overlay for a restarted board by the count of finished games, and takes it
// down on a tap or when the game screen goes. BoardRestarted calls a game method, which calls Show
// unless its entry in shown is set. Show clears the last overlay, then lights the text, arrows and
// control layers and blocks the buttons. Both ways out end in TurnOff, whose CanvasReset reads the
// active layers to know which buttons to give back.
template <std::size_t... I>
std::array<ui::Element, sizeof...(I)> Hidden(ui::ElementRegistry& registry, const char* prefix,
                                             std::index_sequence<I...>) {
    return {ui::Element(registry, prefix + std::to_string(I), {.active = false})...};
}

// Pairs a layer that starts inactive with pointers to the buttons it blocks. Those buttons belong
// to the game UI, which has to outlive the overlay.
OnBoardingPart2::Control Lift(ui::ElementRegistry& registry, const char* name,
                              std::vector<ui::Element*> buttons) {
    return {ui::Element(registry, std::string("onboarding/layer/") + name, {.active = false}),
            std::move(buttons)};
}

// The marker's pulse: up and back once a second while it shows.
constexpr float kPointerPulse = 1.25f;
constexpr double kPointerBeat = 0.5;

}  // namespace

OnBoardingPart2::OnBoardingPart2(const OnBoardingRefs& refs, Actions& actions)
    : game(Hidden(refs.elements, "onboarding/game/", std::make_index_sequence<kGames>())),
      arrow(Hidden(refs.elements, "onboarding/arrow/", std::make_index_sequence<kGames>())),
      overlay(refs.elements, "onboarding/overlay", {.active = false}),
      bg(refs.elements, "onboarding/bg"),
      flagMode(Lift(refs.elements, "flagMode", {&refs.ui.topBar.flagOff, &refs.ui.topBar.flagOn})),
      bullseye(Lift(refs.elements, "bullseye", {&refs.ui.topBar.bullseyeButton})),
      hint(Lift(refs.elements, "hint", {&refs.ui.topBar.hintButton})),
      smiley(Lift(refs.elements, "smiley", {&refs.ui.topBar.smiley})),
      skip(Lift(refs.elements, "skip", {&refs.ui.topBar.skipButton})),
      help(Lift(refs.elements, "help", {&refs.ui.topBar.infoButton})),
      back(Lift(refs.elements, "back", {&refs.ui.topBar.backButton})),
      pointer(
          refs.ui.board.effects.Reserve({.size = {150.0f, 150.0f}, .sprite = "ring", .order = 4})),
      ui_(refs.ui),
      rating_(refs.rating),
      navigation_(refs.navigation),
      tweener_(refs.tweener) {
    RegisterOperations(actions, "OnBoardingPart2", *this,
                       {{"Game1", &OnBoardingPart2::Game1},
                        {"Game2", &OnBoardingPart2::Game2},
                        {"Game3", &OnBoardingPart2::Game3},
                        {"Game4", &OnBoardingPart2::Game4},
                        {"Game5", &OnBoardingPart2::Game5},
                        {"Game6", &OnBoardingPart2::Game6},
                        {"Game7", &OnBoardingPart2::Game7},
                        {"FirstClick", &OnBoardingPart2::FirstClick},
                        {"Hide", &OnBoardingPart2::Hide},
                        {"CanvasReset", &OnBoardingPart2::CanvasReset}});
}

OnBoardingPart2::~OnBoardingPart2() {
    // The pulse loops without end and would go on driving the marker after the overlay is gone.
    tweener_.KillTarget(&pointer);
}

bool OnBoardingPart2::GameScreenShows() const {
    return ui_.IsInGame() || navigation_.tutorial.active();
}

void OnBoardingPart2::BoardRestarted(int gamesPlayed) {
    if (!GameScreenShows()) return;
    using Game = void (OnBoardingPart2::*)();
    // Indexed by finished games: 0 gives Game1, 3 gives Game4, then 4 jumps to Game6 and 5 to
    // Game7.
    constexpr std::array<Game, 6> kByGamesPlayed{&OnBoardingPart2::Game1, &OnBoardingPart2::Game2,
                                                 &OnBoardingPart2::Game3, &OnBoardingPart2::Game4,
                                                 &OnBoardingPart2::Game6, &OnBoardingPart2::Game7};
    // Checked before the cast, where -1 would become a huge index. From 6 finished games on, no
    // overlay comes.
    if (gamesPlayed < 0 || gamesPlayed >= static_cast<int>(kByGamesPlayed.size())) return;
    (this->*kByGamesPlayed[static_cast<std::size_t>(gamesPlayed)])();
}

void OnBoardingPart2::Update() {
    // TurnOff and not Hide, so leaving the screen does not lead to the replay offer.
    if (overlay.active() && !GameScreenShows()) TurnOff();
}

void OnBoardingPart2::Game1() {
    // The shown flags live in memory alone, so a new run with no finished game brings this overlay
    // again.
    if (shown[0]) return;
    // Has to come before the backdrop is switched off, since Show begins with TurnOff, which
    // switches it on.
    Show(0, {}, {});
    rating_.ShowOnFirstBoard();
    // Over the board's own tiles the backdrop would hide what the player is asked to tap.
    bg.SetActive(false);
    Board& board = ui_.board;
    // The middle tile by integer division: a board 9 wide and 9 high gives 4 and 4. tileRow runs
    // along the width and tileCol along the height.
    tileRow = board.boardWidth / 2;
    tileCol = board.boardHeight / 2;
    // Without such a tile the overlay stays up with no marker, and FirstClick then only hides it.
    if (!board.OnBoard(tileRow, tileCol)) return;
    tweener_.KillTarget(&pointer);
    pointer.SetPosition(board.EffectPosition(board.TileAt(tileRow, tileCol)));
    // A pulse killed midway leaves its scale behind; the new one has to start at 1 to swing
    // between 1 and 1.25.
    pointer.SetScale(1.0f);
    pointer.SetActive(true);
    tweener_.Play(ScaleTo(pointer, kPointerPulse, kPointerBeat)
                      .SetEase(Ease::InOutSine)
                      .SetLoops(-1, LoopType::Yoyo));
}

void OnBoardingPart2::Game2() {
    if (!shown[1]) Show(1, {0}, {&flagMode});
}

void OnBoardingPart2::Game3() {
    // Two controls, so two arrows. Game2 took arrow 0, so from Game4 on the arrow and the text
    // share one index.
    if (!shown[2]) Show(2, {1, 2}, {&bullseye, &hint});
}

void OnBoardingPart2::Game4() {
    if (!shown[3]) Show(3, {3}, {&smiley});
}

void OnBoardingPart2::Game5() {
    // No count in BoardRestarted leads here; the registered "Game5" operation does.
    if (!shown[4]) Show(4, {4}, {&skip});
}

void OnBoardingPart2::Game6() {
    if (!shown[5]) Show(5, {5}, {&help});
}

void OnBoardingPart2::Game7() {
    if (!shown[6]) Show(6, {6}, {&back});
}

void OnBoardingPart2::Show(int index, std::initializer_list<int> arrows,
                           std::initializer_list<Control*> lifted) {
    // A board restarted under one overlay shows the next one alone.
    TurnOff();
    overlay.SetActive(true);
    game[static_cast<std::size_t>(index)].SetActive(true);
    for (int i : arrows) arrow[static_cast<std::size_t>(i)].SetActive(true);
    for (Control* control : lifted) {
        // The active layer is the mark CanvasReset looks for, so it must go on together with the
        // blocking of its buttons.
        control->layer.SetActive(true);
        for (ui::Element* button : control->buttons) button->SetInteractable(false);
    }
    shown[static_cast<std::size_t>(index)] = true;
}

void OnBoardingPart2::FirstClick() {
    if (!overlay.active()) return;
    // Read before Hide, which switches every text off.
    const bool firstTap = game[0].active();
    Board& board = ui_.board;
    if (firstTap && board.OnBoard(tileRow, tileCol)) {
        Tile& tile = board.TileAt(tileRow, tileCol);
        // A tap while the covers still grow in would be lost with the overlay.
        if (tile.IsAnimating()) return;
        Hide();
        tile.TileClick();
        return;
    }
    Hide();
}

void OnBoardingPart2::Hide() {
    // Guards the replay offer too: with no overlay up, a stray Hide does not ask for it.
    if (!overlay.active()) return;
    TurnOff();
    ui_.CheckShowRewatchTutorial();
}

void OnBoardingPart2::TurnOff() {
    for (ui::Element& text : game) text.SetActive(false);
    for (ui::Element& a : arrow) a.SetActive(false);
    tweener_.KillTarget(&pointer);
    pointer.SetActive(false);
    overlay.SetActive(false);
    CanvasReset();
}

void OnBoardingPart2::CanvasReset() {
    // Game1 switches the backdrop off for itself alone; the next overlay needs it back.
    bg.SetActive(true);
    for (Control* control : Controls()) {
        // Gives back only the buttons an overlay took. Without this check, a button disabled
        // elsewhere for its own reason would be enabled here.
        if (!control->layer.active()) continue;
        control->layer.SetActive(false);
        for (ui::Element* button : control->buttons) button->SetInteractable(true);
    }
}

std::array<OnBoardingPart2::Control*, OnBoardingPart2::kGames> OnBoardingPart2::Controls() {
    // A control left out of this list could be lifted by Show but would not be put back. The
    // length matches kGames only because Game1 lifts none and Game3 lifts two.
    return {&flagMode, &bullseye, &hint, &smiley, &skip, &help, &back};
}

}  // namespace sapper
