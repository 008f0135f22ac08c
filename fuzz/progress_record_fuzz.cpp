// Fuzzes the progress record reader: whatever it accepts is a record a board can be built from,
// and writing it back reads as the same record.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "board/board.h"
#include "board/progress_record.h"

#include "check.h"

namespace {

using sapper::ProgressRecord;

bool IsStandard(const ProgressRecord& r) {
    return r.gameType == "standard" && !r.gameDifficulty.empty();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto record = sapper::ReadProgressRecord(text);
    if (!record) return 0;

    const ProgressRecord& r = *record;
    FUZZ_CHECK(IsStandard(r) ||
               ((r.gameType == "daily" || r.gameType == "event") && r.gameDifficulty.empty()));
    FUZZ_CHECK(r.boardWidth >= 1 && r.boardWidth <= sapper::Board::kMaxSide);
    FUZZ_CHECK(r.boardHeight >= 1 && r.boardHeight <= sapper::Board::kMaxSide);
    FUZZ_CHECK(r.mineCount >= 0 && r.mineCount <= r.boardWidth * r.boardHeight);
    FUZZ_CHECK(r.playTime >= 0);

    // A standard record keeps no completion, and the writer writes the full form, so compare it
    // as the writer writes it.
    ProgressRecord expected = r;
    if (IsStandard(r)) expected.completion = 0;
    expected.olderForm = false;
    const auto again = sapper::ReadProgressRecord(sapper::WriteProgressRecord(r));
    FUZZ_CHECK(again && *again == expected);
    return 0;
}
