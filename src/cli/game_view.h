// What a script reads of the game: the board's faces and the values of the running game.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace sapper {
class Board;
class Scene;
}  // namespace sapper

namespace sapper::cli {

using Properties = std::vector<std::pair<std::string, std::string>>;

// One line per col, top line col 0, one face character per row.
std::vector<std::string> BoardLines(const Board& board);

// name=value pairs of the running game, booleans as true and false, as each component of the
// scene reports itself.
Properties GameState(const Scene& scene);

}  // namespace sapper::cli
