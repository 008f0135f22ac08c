// What may lie over the board (a shield, a dialog, a panel): while anything does, no touch
// reaches a tile. Game flow decides it; the board only asks.
#pragma once

namespace sapper {

class BoardCover {
  public:
    virtual ~BoardCover() = default;
    virtual bool CoversBoard() const = 0;
};

}  // namespace sapper
