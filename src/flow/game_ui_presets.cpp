// Game modes and board sizes: the difficulty presets, the custom board and its sliders, the daily
// and event size tables, and the older game-type form.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "flow/game_ui.h"
#include "platform/preferences_store.h"
#include "platform/random.h"
#include "platform/localisation.h"
#include "services/dvr.h"
#include "stats/stats_manager.h"

namespace sapper {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kLabels{{
    {"easy", "COMMON_EASY"},
    {"medium", "COMMON_MEDIUM"},
    {"hard", "COMMON_HARD"},
    {"newBeginner", "COMMON_BEGINNER"},
    {"expert", "COMMON_EXPERT"},
    {"custom", "COMMON_CUSTOM"},
}};

constexpr float kMinesPerTile = 0.48f;
constexpr int kDailyRows = 14;

// Event levels are 1-based; each band draws uniformly from its rows.
struct Band {
    int firstLevel, firstRow, lastRow;
};
constexpr std::array<Band, 5> kEventBands{{
    {40, 12, 13},
    {30, 9, 11},
    {20, 6, 8},
    {10, 3, 5},
    {1, 0, 2},
}};

}  // namespace

const std::array<GameUI::Preset, 7> GameUI::kPresets{{
    {"newBeginner", 8, 5, 6, 0},
    {"easy", 9, 9, 10, 1},
    {"medium", 16, 16, 40, 2},
    {"hard", 30, 16, 99, 3},
    {"expert", 30, 30, 150, 4},
    {"beginner", 5, 5, 4, 0},
    {"debug", 9, 9, 3, -1},
}};

const GameUI::BoardParamsTable GameUI::kTweakedBoardParams{{
    {7, 1, 7, 1, 7, 1},
    {9, 1, 6, 1, 7, 1},
    {6, 1, 9, 1, 7, 1},
    {9, 1, 9, 1, 10, 1},
    {11, 1, 7, 1, 10, 1},
    {7, 1, 11, 1, 10, 1},
    {11, 1, 11, 1, 20, 2},
    {13, 1, 9, 1, 20, 2},
    {9, 1, 13, 1, 20, 2},
    {13, 1, 13, 1, 30, 3},
    {15, 1, 11, 1, 30, 3},
    {11, 1, 15, 1, 30, 3},
    {16, 1, 16, 1, 40, 4},
    {16, 1, 22, 1, 45, 4},
}};

const GameUI::BoardParamsTable GameUI::kClassicBoardParams{{
    {7, 1, 7, 1, 7, 1},
    {10, 1, 5, 1, 8, 1},
    {5, 1, 10, 1, 8, 1},
    {9, 1, 9, 1, 10, 2},
    {12, 2, 7, 1, 10, 2},
    {7, 1, 12, 2, 10, 2},
    {13, 1, 13, 1, 40, 5},
    {18, 2, 12, 1, 40, 5},
    {12, 1, 18, 2, 40, 5},
    {16, 1, 16, 1, 40, 8},
    {14, 1, 20, 2, 50, 8},
    {20, 2, 14, 1, 50, 8},
    {18, 1, 18, 1, 70, 10},
    {16, 1, 30, 4, 90, 10},
}};

GameUI::Slider::Slider(ui::ElementRegistry& registry, std::string path, float minValue,
                       float maxValue, float value)
    : minValue(minValue),
      maxValue(maxValue),
      value(value),
      element(registry, std::move(path), {.size = {minValue, maxValue}, .fill = value}) {}

void GameUI::Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    element.SetSize({min, max});
    SetValue(value);
}

void GameUI::Slider::SetValue(float v) {
    // Truncated after clamping, so a fractional maximum (38.88) is never exceeded.
    value = std::trunc(std::clamp(v, minValue, std::max(minValue, maxValue)));
    element.SetFill(value);
}

void GameUI::WriteBoardSize() {
    prefs_.SetInt("boardHeight", board.boardHeight);
    prefs_.SetInt("boardWidth", board.boardWidth);
    prefs_.SetInt("mineCount", board.mineCount);
}

std::string_view GameUI::DifficultyKey(std::string_view difficulty) {
    for (const auto& [word, key] : kLabels) {
        if (word == difficulty) return key;
    }
    return {};
}

std::string GameUI::BoardSizeText(int width, int height, int mines) {
    return std::to_string(width) + " x " + std::to_string(height) + " · " + std::to_string(mines);
}

GameUI::NewGameChoice::NewGameChoice(ui::ElementRegistry& registry, std::string_view difficulty,
                                     bool chosen)
    : mark(registry, "newgame/selector/" + std::string(difficulty), {.active = chosen}),
      caption(registry, mark.path() + "/caption"),
      size(registry, mark.path() + "/size") {}

const GameUI::Preset* GameUI::FindPreset(std::string_view difficulty) {
    for (const auto& p : kPresets) {
        if (p.difficulty == difficulty) return &p;
    }
    return nullptr;
}

void GameUI::ShowNewGameChoices() {
    for (std::size_t i = 0; i < kStandardDifficulties.size(); ++i) {
        const std::string_view difficulty = kStandardDifficulties[i];
        newGameChoices[i].caption.SetText(localisation_.Text(DifficultyKey(difficulty)));
        if (const Preset* preset = FindPreset(difficulty)) {
            newGameChoices[i].size.SetText(
                BoardSizeText(preset->width, preset->height, preset->mines));
        }
    }
    ShowCustomSize();
}

void GameUI::ShowCustomSize() {
    static_assert(std::string_view(kStandardDifficulties.back()) == "custom");
    newGameChoices.back().size.SetText(BoardSizeText(static_cast<int>(slider_width.value),
                                                     static_cast<int>(slider_height.value),
                                                     static_cast<int>(slider_mines.value)));
}

void GameUI::ApplyPreset(std::string_view difficulty) {
    const Preset* preset = FindPreset(difficulty);
    if (!preset) return;
    board.boardWidth = preset->width;
    board.boardHeight = preset->height;
    board.mineCount = preset->mines;
    WriteBoardSize();
    gameDifficulty = preset->difficulty;
    prefs_.SetString("gameDifficulty", gameDifficulty);
    if (preset->statsPage >= 0) stats_.SetStats(preset->statsPage);
}

void GameUI::NewBeginnerGame() {
    ApplyPreset("newBeginner");
}
void GameUI::EasyGame() {
    ApplyPreset("easy");
}
void GameUI::MediumGame() {
    ApplyPreset("medium");
}
void GameUI::HardGame() {
    ApplyPreset("hard");
}
void GameUI::ExpertGame() {
    ApplyPreset("expert");
}
void GameUI::BeginnerGame() {
    ApplyPreset("beginner");
}
void GameUI::DebugGame() {
    ApplyPreset("debug");
}

void GameUI::CustomGame() {
    board.boardHeight = static_cast<int>(slider_height.value);
    board.boardWidth = static_cast<int>(slider_width.value);
    board.mineCount = static_cast<int>(slider_mines.value);
    WriteBoardSize();
    gameDifficulty = "custom";
    prefs_.SetString("gameDifficulty", gameDifficulty);
    SaveCustomSliders();
}

bool GameUI::ApplyStandard(std::string_view difficulty) {
    if (difficulty == "custom") {
        CustomGame();
        return true;
    }
    for (const char* name : {"easy", "medium", "hard", "newBeginner", "expert"}) {
        if (difficulty == name) {
            ApplyPreset(name);
            return true;
        }
    }
    return false;
}

void GameUI::WidthSlider(float v) {
    slider_width.SetValue(v);
    CustomBoardWidth = static_cast<int>(slider_width.value);
    widthLabel.SetText(std::to_string(CustomBoardWidth));
    CheckMinesValue();
    ShowCustomSize();
}

void GameUI::HeightSlider(float v) {
    slider_height.SetValue(v);
    CustomBoardHeight = static_cast<int>(slider_height.value);
    heightLabel.SetText(std::to_string(CustomBoardHeight));
    CheckMinesValue();
    ShowCustomSize();
}

void GameUI::MinesSlider(float v) {
    slider_mines.SetValue(v);
    CustomBoardMines = static_cast<int>(slider_mines.value);
    minesLabel.SetText(std::to_string(CustomBoardMines));
    ShowCustomSize();
}

void GameUI::CheckMinesValue() {
    const float before = slider_mines.value;
    slider_mines.SetRange(slider_mines.minValue,
                          static_cast<float>(CustomBoardWidth * CustomBoardHeight) * kMinesPerTile);
    // The lowered value reaches the field as a slider change would.
    if (slider_mines.value != before) MinesSlider(slider_mines.value);
}

void GameUI::SaveCustomSliders() {
    prefs_.SetInt("CustomBoardWidth", static_cast<int>(slider_width.value));
    prefs_.SetInt("CustomBoardHeight", static_cast<int>(slider_height.value));
    prefs_.SetInt("CustomBoardMines", static_cast<int>(slider_mines.value));
    prefs_.SetInt("CustomBoardMinesMax", static_cast<int>(slider_mines.maxValue));
}

void GameUI::LoadCustomSettings() {
    // Each slider change runs its handler, so the mines range follows the size before the mines
    // value is restored into it.
    if (prefs_.HasKey("CustomBoardWidth")) WidthSlider(prefs_.GetInt("CustomBoardWidth"));
    if (prefs_.HasKey("CustomBoardHeight")) HeightSlider(prefs_.GetInt("CustomBoardHeight"));
    if (prefs_.HasKey("CustomBoardMines")) MinesSlider(prefs_.GetInt("CustomBoardMines"));
    if (prefs_.HasKey("CustomBoardMinesMax")) {
        // It may lower the size's own maximum, never raise it: more mines than the size allows
        // leave no room for the first tap, and a huge maximum overflows its conversion back.
        const float stored = static_cast<float>(prefs_.GetInt("CustomBoardMinesMax"));
        slider_mines.SetRange(slider_mines.minValue,
                              std::clamp(stored, slider_mines.minValue, slider_mines.maxValue));
        // A stored maximum below the stored mines lowers them as a slider change would.
        MinesSlider(slider_mines.value);
    }
}

void GameUI::DailyEventParams() {
    dailyBoardParams =
        dvr_.DAILY_EVENTS_TWEAKED_DIFFICULTY() ? &kTweakedBoardParams : &kClassicBoardParams;
}

void GameUI::GameTypeFix() {
    const std::string stored = prefs_.GetString("gameType");
    for (const char* older : {"easy", "medium", "hard", "custom"}) {
        if (stored == older) {
            gameType = "standard";
            gameDifficulty = "easy";
            return;
        }
    }
}

std::int32_t GameUI::DailySeed(const DateTime& date) {
    const std::string digits =
        std::to_string(date.day) + std::to_string(date.month) + std::to_string(date.year);
    return static_cast<std::int32_t>(std::strtoll(digits.c_str(), nullptr, 10));
}

void GameUI::DrawSize(const BoardParams& row) {
    board.boardHeight = row.heightBase + random_.Range(0, row.heightExtra + 1);
    board.boardWidth = row.widthBase + random_.Range(0, row.widthExtra + 1);
    board.mineCount = row.minesBase + random_.Range(0, row.minesExtra + 1);
    WriteBoardSize();
}

void GameUI::DailyBoardSize() {
    random_.InitState(DailySeed(currentDailyDate));
    DrawSize((*dailyBoardParams)[random_.Range(0, kDailyRows)]);
    // The mine layout that follows must not be fixed by the date.
    random_.InitState(static_cast<std::int32_t>(
        static_cast<std::int64_t>(clock_.RealTime() * 1000.0) & 0x7fffffff));
}

void GameUI::EventBoardSize(int level) {
    for (const auto& band : kEventBands) {
        if (level >= band.firstLevel || &band == &kEventBands.back()) {
            DrawSize((*dailyBoardParams)[random_.Range(band.firstRow, band.lastRow + 1)]);
            return;
        }
    }
}

}  // namespace sapper
