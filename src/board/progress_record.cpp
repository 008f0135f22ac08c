// Writing and validating progress records, and the keys of the saved games.
#include "board/progress_record.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <vector>

#include "board/board.h"
#include "board/board_record.h"
#include "board/tile.h"

namespace sapper {

namespace {

// Every difficulty a standard game is built with, the diagnostics presets included.
constexpr std::array<std::string_view, 8> kDifficulties{
    "newBeginner", "easy", "medium", "hard", "expert", "custom", "beginner", "debug"};

bool IsDifficulty(std::string_view word) {
    return std::find(kDifficulties.begin(), kDifficulties.end(), word) != kDifficulties.end();
}

std::vector<std::string_view> Split(std::string_view text) {
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t end = text.find('_');
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

// A whole field of plain decimal that fits 32 bits.
std::optional<std::int32_t> ParseInt(std::string_view field) {
    std::int32_t value = 0;
    const char* end = field.data() + field.size();
    auto [ptr, ec] = std::from_chars(field.data(), end, value);
    if (field.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

}  // namespace

std::string WriteProgressRecord(const ProgressRecord& record) {
    const bool standard = record.gameType == "standard";
    std::string text = record.gameType;
    for (std::int32_t field :
         {record.boardHeight, record.boardWidth, record.mineCount, record.firstClickPending ? 1 : 0,
          record.playTime, record.pauseTime, standard ? 0 : record.completion, record.lastClickRow,
          record.lastClickCol}) {
        text += '_';
        text += std::to_string(field);
    }
    if (standard) text += "_" + record.gameDifficulty;
    return text;
}

std::optional<ProgressRecord> ReadProgressRecord(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text);
    if (fields.size() != 10 && fields.size() != 11) return std::nullopt;

    std::array<std::int32_t, 9> numbers{};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        auto number = ParseInt(fields[i + 1]);
        if (!number) return std::nullopt;
        numbers[i] = *number;
    }

    ProgressRecord record;
    const std::string_view type = fields[0];
    if (fields.size() == 11) {
        if (type != "standard" || !IsDifficulty(fields[10])) return std::nullopt;
        record.gameDifficulty = fields[10];
    } else if (type != "daily" && type != "event") {
        // The older form: a standard record whose type field held the difficulty. Its type is
        // read as "standard", since a game of type "easy" would never be saved again.
        if (!IsDifficulty(type)) return std::nullopt;
        record.gameDifficulty = type;
        record.olderForm = true;
    }
    record.gameType = record.gameDifficulty.empty() ? std::string(type) : "standard";

    record.boardHeight = numbers[0];
    record.boardWidth = numbers[1];
    record.mineCount = numbers[2];
    record.firstClickPending = numbers[3] != 0;
    record.playTime = numbers[4];
    record.pauseTime = numbers[5];
    record.completion = numbers[6];
    record.lastClickRow = numbers[7];
    record.lastClickCol = numbers[8];

    // The largest size the tile pool holds, and the mine limit every board is built within:
    // room for a first tap's 3 x 3 block.
    auto side = [](int n) { return n >= 1 && n <= Board::kMaxSide; };
    if (!side(record.boardHeight) || !side(record.boardWidth)) return std::nullopt;
    const int maxMines = std::max(0, record.boardWidth * record.boardHeight - 9);
    if (record.mineCount < 0 || record.mineCount > maxMines) return std::nullopt;
    // Play time only grows from 0; a negative one would become a best time of 0.
    if (record.playTime < 0) return std::nullopt;
    return record;
}

std::optional<int> ReadCompletion(std::string_view text) {
    const std::vector<std::string_view> fields = Split(text);
    if (fields.size() < 8) return std::nullopt;
    return ParseInt(fields[7]);
}

int SavedCompletion(const Board& board, int gameWonLost) {
    if (gameWonLost == 1) return 100;
    if (gameWonLost == 2) return 0;
    const int n = board.boardWidth * board.boardHeight;
    if (n <= 0) return 0;
    int progressed = 0;
    for (int k = 0; k < n; ++k) {
        const std::uint8_t code = TileCode(board.tilePool[static_cast<std::size_t>(k)]);
        const bool covered = code == kCodeMine || code == static_cast<int>(MarkState::Covered);
        progressed += covered ? 0 : 1;
    }
    // Only a win finishes a day or a level, however little is left covered.
    return std::min(99, progressed * 100 / n);
}

RecordKeys StandardRecordKeys() {
    return {"StandardProgressParams", "BoardStateStandard"};
}

RecordKeys DailyRecordKeys(int year, int month, int day) {
    const std::string suffix =
        std::to_string(year) + "_" + std::to_string(month) + "_" + std::to_string(day);
    return {"DailyProgressParams_" + suffix, "BoardStateDaily_" + suffix};
}

RecordKeys EventRecordKeys(int level) {
    const std::string suffix = std::to_string(level);
    return {"EventProgressParams_" + suffix, "BoardStateEvent_" + suffix};
}

}  // namespace sapper
