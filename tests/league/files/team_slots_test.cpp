// Emptying a team slot between games.
#include "league/files/team_slots.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/state_reset.h"

namespace halvar::league {
namespace {

template <class Record>
bool IsZero(const Record& record) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&record);
  for (std::size_t k = 0; k < sizeof(Record); ++k)
    if (bytes[k] != 0) return false;
  return true;
}

template <class Record>
void SetByte(Record& record, std::size_t at) {
  reinterpret_cast<unsigned char*>(&record)[at] = 7;
}

class TeamSlotsTest : public testing::Test {
 protected:
  void SetUp() override { platform::ResetAllState(); }
  void TearDown() override { platform::ResetAllState(); }
};

// A record may hold a single byte anywhere, the last one too, and any place of
// the slot may have been filled: none of it may reach the next club's load.
TEST_F(TeamSlotsTest, ClearingEmptiesEveryFilledPlaceAndLeavesTheOtherSlots) {
  auto& t = TeamLoader();
  struct Case {
    std::size_t place;
    std::size_t byte;
  } cases[] = {{0, 0}, {1, 45}, {57, records::PlayerRecord::kSize - 1}, {kPlacesPerSlot - 1, 600}};
  for (const int slot : {1, 2}) {
    for (const auto& c : cases) {
      SetByte(t.GamePlayers[slot][c.place], c.byte);
      SetByte(t.GamePlayers2[slot][c.place], c.byte % records::PlayerExtraRecord::kSize);
      SetByte(t.GamePlayoffStats[slot][c.place], c.byte % records::PlayoffStatsRecord::kSize);
    }
    SetByte(t.PitchCountRecords[slot][kStatusPlaces - 1], records::PitchCountRecord::kSize - 1);
    t.OutOfGame[slot][3] = 1;
    t.LoadedTeam[slot] = 9;
  }

  ClearTeamSlot(1);

  for (std::size_t p = 0; p < kPlacesPerSlot; ++p) {
    EXPECT_TRUE(IsZero(t.GamePlayers[1][p])) << p;
    EXPECT_TRUE(IsZero(t.GamePlayers2[1][p])) << p;
    EXPECT_TRUE(IsZero(t.GamePlayoffStats[1][p])) << p;
  }
  for (const auto& record : t.PitchCountRecords[1]) EXPECT_TRUE(IsZero(record));
  EXPECT_EQ(t.OutOfGame[1][3], 0);
  EXPECT_EQ(t.LoadedTeam[1], 0);
  for (const auto& c : cases) EXPECT_FALSE(IsZero(t.GamePlayers[2][c.place])) << c.place;
  EXPECT_FALSE(IsZero(t.PitchCountRecords[2][kStatusPlaces - 1]));
  EXPECT_EQ(t.LoadedTeam[2], 9);
}

// A slot table knows how far it was reached for writing; reads through a
// const table reach nothing, and a walk over all places reaches them all.
TEST_F(TeamSlotsTest, ASlotTableClearsThePlacesItReached) {
  auto table = std::make_unique<SlotTable<records::PlayerRecord>>();
  EXPECT_EQ(table->Reached(), 0u);
  SetByte((*table)[12], 3);
  EXPECT_EQ(table->Reached(), 13u);
  EXPECT_TRUE(IsZero(std::as_const(*table)[200]));
  EXPECT_EQ(table->Reached(), 13u);
  auto copy = std::make_unique<SlotTable<records::PlayerRecord>>(*table);
  EXPECT_EQ(copy->Reached(), 13u);
  EXPECT_FALSE(IsZero(std::as_const(*copy)[12]));
  table->Clear();
  EXPECT_EQ(table->Reached(), 0u);
  EXPECT_TRUE(IsZero(std::as_const(*table)[12]));
  for (auto& record : *table) (void)record;
  EXPECT_EQ(table->Reached(), static_cast<std::size_t>(kPlacesPerSlot));
  EXPECT_THROW(table->at(static_cast<std::size_t>(kPlacesPerSlot)), std::out_of_range);
}

// Counts the places a watched table tells of, and the walks over all of them.
struct CountingKeeper final : SlotKeeper {
  std::vector<std::size_t> places;
  int all = 0;
  void Keep(std::size_t place) override { places.push_back(place); }
  void KeepAll() override { ++all; }
};

// A watched table tells of every write before it happens: each write through
// a place, a walk over all places and a clear; reads through a const table and
// writes to a copy or after the watch ends are not told.
TEST_F(TeamSlotsTest, AWatchedTableTellsOfEveryWriteBeforeItHappens) {
  auto table = std::make_unique<SlotTable<records::PlayerExtraRecord>>();
  SetByte((*table)[40], 0);  // reached before the watch: no longer looked at unwatched
  CountingKeeper keeper;
  table->Watch(&keeper);
  SetByte((*table)[40], 1);
  SetByte(table->at(41), 1);
  (void)std::as_const(*table)[42];
  auto copy = std::make_unique<SlotTable<records::PlayerExtraRecord>>(*table);
  SetByte((*copy)[43], 1);
  EXPECT_EQ(keeper.places, (std::vector<std::size_t>{40, 41}));
  EXPECT_EQ(keeper.all, 0);
  for (auto& record : *table) (void)record;
  const int walked = keeper.all;
  EXPECT_GE(walked, 1);
  table->fill(records::PlayerExtraRecord{});
  EXPECT_EQ(keeper.all, walked + 1);
  table->Clear();
  EXPECT_EQ(keeper.all, walked + 2);
  StopWatchingSlotTable(table.get(), &keeper);
  SetByte((*table)[44], 1);
  table->Clear();
  EXPECT_EQ(keeper.places.size(), 2u);
  EXPECT_EQ(keeper.all, walked + 2);
}

// A table of large records clears its places on demand: whatever way a
// cleared place is reached next, it holds zero bytes; a place overwritten
// whole keeps what was written; a keeper watching sees the place as zero.
TEST_F(TeamSlotsTest, APlaceClearedOnDemandReadsAsZeroHoweverItIsReached) {
  using Table = SlotTable<records::PlayerExtraRecord>;
  constexpr std::size_t kLast = records::PlayerExtraRecord::kSize - 1;
  const std::vector<std::pair<const char*, bool (*)(Table&, std::size_t)>> reads = {
      {"const read", [](Table& t, std::size_t k) { return IsZero(std::as_const(t)[k]); }},
      {"write access", [](Table& t, std::size_t k) { return IsZero(t[k]); }},
      {"checked access", [](Table& t, std::size_t k) { return IsZero(std::as_const(t).at(k)); }},
      {"walk", [](Table& t, std::size_t k) { return IsZero(std::as_const(t).begin()[k]); }},
      {"copy", [](Table& t, std::size_t k) { return IsZero(std::as_const(*std::make_unique<Table>(t))[k]); }},
      {"compare", [](Table& t, std::size_t) { return *std::make_unique<Table>() == t; }},
  };
  for (const auto& [what, zero] : reads) {
    auto table = std::make_unique<Table>();
    for (const std::size_t k : {std::size_t{0}, std::size_t{5}, std::size_t{100}}) SetByte((*table)[k], kLast);
    table->Clear();
    EXPECT_TRUE(table->KnownZero(5)) << what;
    EXPECT_TRUE(zero(*table, 5)) << what;
    EXPECT_TRUE(zero(*table, 100)) << what;
    EXPECT_TRUE(IsZero(std::as_const(*table)[0])) << what;
  }

  auto table = std::make_unique<Table>();
  SetByte((*table)[7], 3);
  SetByte((*table)[8], 3);
  table->Clear();
  records::PlayerExtraRecord whole;
  whole.bytes.fill(9);
  table->Overwritten(7) = whole;
  EXPECT_FALSE(table->KnownZero(7));
  EXPECT_EQ(std::as_const(*table)[7].bytes, whole.bytes);
  EXPECT_EQ(table->Reached(), 8u);
  EXPECT_TRUE(table->KnownZero(8));
  table->SettleAll();
  EXPECT_FALSE(table->KnownZero(2));
  EXPECT_TRUE(IsZero(std::as_const(*table)[8]));

  // Watched, an overwritten place is told to the keeper as it was: zero.
  struct ReadingKeeper final : SlotKeeper {
    Table* table = nullptr;
    std::vector<bool> zero;
    void Keep(std::size_t place) override { zero.push_back(IsZero(std::as_const(*table)[place])); }
    void KeepAll() override {}
  } keeper;
  keeper.table = table.get();
  table->Clear();
  table->Watch(&keeper);
  table->Overwritten(7) = whole;
  StopWatchingSlotTable(table.get(), &keeper);
  EXPECT_EQ(keeper.zero, std::vector<bool>{true});
  EXPECT_EQ(std::as_const(*table)[7].bytes, whole.bytes);
}

}  // namespace
}  // namespace halvar::league
