// The game screen as the board sees it: the values the board reads and writes, the mine counter
// and too-many-flags marker, and the reactions the board asks of game flow.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "board/game_mode.h"
#include "platform/element.h"

namespace sapper {

class GameScreen {
  public:
    explicit GameScreen(ui::ElementRegistry& registry);
    virtual ~GameScreen() = default;
    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    // Remaining-mine counter: mines minus flags placed; goes below zero with too many flags.
    int displayCount = 0;
    // Milliseconds of play, pauses excluded.
    std::int32_t playTime = 0;
    // playTime at the last tile action; the idle hint nudge reads it.
    std::int32_t lastMoveTime = 0;
    // Milliseconds paused since the clock last started counting.
    std::int32_t pauseTime = 0;
    // Clock::RealTime() seconds at the start of the current pause; durations never use the wall
    // clock, which the player can set back.
    double timeOnPause = 0.0;
    // Removing a flag by a tap turns it into a question mark; on until the setting says off.
    bool questionmark = true;
    // The first-hint help bubble is showing.
    bool flagHint = false;
    // The mine that ended the game.
    int EndTileRow = -1;
    int EndTileCol = -1;
    // The stored name of the running game's mode.
    std::string gameType = "standard";
    std::string gameDifficulty = "easy";
    const GameMode& mode() const { return GameMode::Named(gameType); }

    ui::Element mineText;      // "game/topbar/mineText"
    ui::Element tooManyFlags;  // "game/topbar/tooManyFlags", shown while displayCount < 0

    // "{0:000}": three digits, zero-padded; a negative count keeps its sign ("-001").
    static std::string FormatMineCount(int count);
    // Writes displayCount to mineText.
    void ShowMineCount();
    // "on" shows the too-many-flags marker, "off" hides it; anything else changes nothing.
    void CheckTooManyFlags(std::string_view status);
    // The marker from the sign of displayCount, after a restart or a restore.
    void CheckTooManyFlagsOnRestartContinue();

    // The board was cleared (won) or a mine was hit (lost).
    virtual void GameOver(bool isWon) = 0;
    // The first uncovering tap: the clock counts from now.
    virtual void updateStartTime() = 0;
    // Saves the game in progress; runs before an uncovering tap's reveal.
    virtual void SaveGame() = 0;
    // Plays the help bubble's "bubbleFade" animation.
    virtual void BubbleFade() = 0;
    // Fits a freshly laid-out board to the view; `restored` when it came from a saved game.
    virtual void CheckZoom(bool restored) = 0;
    // A tile's cover finished growing in: input may reach the board again.
    virtual void LowerInputShield() = 0;
    // The board's scroll area plays its scale shake after a mine is hit (0.5 s, strength 0.05,
    // 20 vibrations, no randomness, fading out).
    virtual void ShakeBoard() = 0;
    // The smiley's face: "happy", "sad", "cool" or "worried".
    virtual void Smiley(std::string_view state) = 0;
};

}  // namespace sapper
