// Reading the board's faces and the components' reported state out of a scene.
#include "cli/game_view.h"

#include "board/board.h"
#include "scene/scene.h"

namespace sapper::cli {

std::vector<std::string> BoardLines(const Board& board) {
    std::vector<std::string> lines;
    for (int col = 0; col < board.boardHeight; ++col) {
        std::string line;
        for (int row = 0; row < board.boardWidth; ++row) line += board.TileAt(row, col).Face();
        lines.push_back(std::move(line));
    }
    return lines;
}

Properties GameState(const Scene& scene) {
    return scene.State();
}

}  // namespace sapper::cli
