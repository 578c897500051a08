// The zero-filled record table: entries start zero, and come back zero.
#include "platform/zero_filled_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "league/files/team_slots.h"
#include "records/game_score_record.h"
#include "records/park_layout_record.h"

namespace halvar::platform {
namespace {

using Record = std::array<std::uint8_t, 4000>;  // a few pages per entry

bool AllZero(const Record& r) {
  return std::all_of(r.begin(), r.end(), [](std::uint8_t b) { return b == 0; });
}

// Entries cut off by a smaller size and brought back by a larger one, or by
// a growth past the storage, are zero as a vector's new entries are; the
// entries kept carry their bytes over.
TEST(ZeroFilledTable, EntriesBroughtBackAreZeroAndKeptOnesKeepTheirBytes) {
  ZeroFilledTable<Record> table(10);
  for (std::size_t i = 0; i < table.size(); ++i) table[i].fill(static_cast<std::uint8_t>(i + 1));
  table.resize(4);
  table.resize(8);
  table.resize(300);
  ASSERT_EQ(table.size(), 300u);
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(table[i][3999], i + 1) << i;
  for (std::size_t i = 4; i < table.size(); ++i) EXPECT_TRUE(AllZero(table[i])) << i;
  EXPECT_THROW(table.at(300), std::out_of_range);
}

TEST(ZeroFilledTable, CopiesAreIndependentAndMovesLeaveAnEmptyTable) {
  ZeroFilledTable<Record> table(3);
  table[1][7] = 9;
  ZeroFilledTable<Record> copy = table;
  copy[1][7] = 4;
  EXPECT_EQ(table[1][7], 9);
  ZeroFilledTable<Record> moved = std::move(table);
  EXPECT_EQ(moved[1][7], 9);
  EXPECT_TRUE(table.empty());
  moved = copy;
  EXPECT_EQ(moved[1][7], 4);
}

// The storage stands for value-initialised entries, so the records kept in it
// must be all zero bytes when value-initialised.
TEST(ZeroFilledTable, TheRecordsKeptInItAreZeroWhenNew) {
  // Value-initialised on the heap: the slot tables are megabytes.
  const auto zero = [](auto made) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(made.get());
    return std::all_of(bytes, bytes + sizeof *made, [](std::uint8_t b) { return b == 0; });
  };
  EXPECT_TRUE(zero(std::make_unique<records::GameScoreRecord>()));
  EXPECT_TRUE(zero(std::make_unique<records::ParkLayoutRecord>()));
  EXPECT_TRUE(zero(std::make_unique<league::SlotTable<records::PlayerRecord>>()));
  EXPECT_TRUE(zero(std::make_unique<league::SlotTable<records::PlayerExtraRecord>>()));
  EXPECT_TRUE(zero(std::make_unique<league::SlotTable<records::PlayoffStatsRecord>>()));
  EXPECT_TRUE(zero(std::make_unique<league::SlotTable<records::PitchCountRecord, league::kStatusPlaces>>()));
}

}  // namespace
}  // namespace halvar::platform
