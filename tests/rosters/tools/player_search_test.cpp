// The player search over a small table: the name beginnings, minimum games,
// the position filter, who counts as a free agent, and the row text.
#include "rosters/tools/player_search.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
namespace team = records::team;
namespace fl = records::fielding_line;
namespace be = records::batting_extras;
using records::PlayerRecord;

// Runs SearchPlayers and PositionByName over records built in memory, so no league file is read.
// Person makes one record, Table numbers eight of them and sets up two clubs, and Table::Records
// reduces a search to the record numbers it found. The tests compare those numbers, the row text,
// or the corrected copy each find carries. The index in kPositions is the position's number, so SS
// is 6 and entry 0 names no position.
const std::array<std::string, 10> kPositions = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// The team number is stored in one byte, so club must lie in 0 to 255. The table uses 99 for a
// free agent, 0 for a deleted record and 105 for a former stint.
PlayerRecord Person(const char* last, const char* first, int club, int year = 1961) {
  PlayerRecord p;
  p.Set(player::LastName, last);
  p.Set(player::FirstName, first);
  p.Set(player::TeamNumber, static_cast<std::uint8_t>(club));
  p.Set(player::Year, static_cast<std::int16_t>(year));
  return p;
}

// Clubs and players are indexed by their own numbers, so the order of the Add calls fixes the
// record numbers the tests expect. A new player belongs at the end, or those numbers shift.
struct Table {
  Table() {
    clubs.resize(team::kTableTeams);
    clubs[5].Set(team::Abbreviation, "FIV");
    clubs[5].Set(team::Active, std::uint8_t{1});
    clubs[6].Set(team::Abbreviation, "SIX");  // not active
    // A blank record takes index 0, so the first Add makes record 1.
    players.emplace_back();
    Add(Person("Abc", "De", 99)).Fielding(6, 1).Set(fl::Games, 120);  // 1
    Add(Person("Jones", "Joanna", 5));                                 // 2, on club 5's roster
    Add(Person("Smith", "Ajo", 5));                                    // 3, on no roster
    Add(Person("Brown", "Jo", 6));                                     // 4, club not active
    Add(Person("Gone", "Jo", 0));                                      // 5, deleted
    Add(Person("Former", "Jo", 105));                                  // 6, a former stint
    Add(Person("Early", "Jo", 99, 1799));                              // 7
    Add(Person("", "", 99));                                           // 8
    // Jones and Smith both carry club 5, but only record 2 is entered on its roster, so Smith is
    // listed as a free agent. Brown is entered on club 6 and becomes one because that club is not
    // active.
    clubs[5].Set(team::RosterRecordNumbers, 1, std::int16_t{2});
    clubs[6].Set(team::RosterRecordNumbers, 1, std::int16_t{4});
    // The minimum is measured against these batting games: a key of 40 finds Jones but not Abc,
    // whose 120 games are in the field only.
    players[2].BattingExtra(1).Set(be::Games, 40);
    players[2].Fielding(2, 1).Set(fl::Games, 20);
    players[2].Fielding(3, 1).Set(fl::Games, 20);  // a tie goes to the lower position
  }
  // The reference holds only until the next Add, which may move the vector's storage, so use it
  // within the same statement.
  PlayerRecord& Add(const PlayerRecord& p) { return players.emplace_back(p); }
  std::vector<int> Records(const SearchKeys& keys) const {
    std::vector<int> out;
    for (const FoundPlayer& f : SearchPlayers(keys, players, clubs, kPositions)) out.push_back(f.record);
    return out;
  }
  std::vector<PlayerRecord> players;
  std::vector<records::TeamRecord> clubs;
};

TEST(PlayerSearch, KeysAndFilters) {
  const Table t;
  struct Case {
    const char* name;
    SearchKeys keys;
    std::vector<int> records;
  };
  // The key "jo" finds Joanna and Jo but not Ajo, where it stands inside the name. With "JO" and
  // "sm" both keys must match, and Smith fails on his first name. The minimum is not cut to a
  // whole number: 40.5 already shuts out a player of 40 games.
  const Case cases[] = {
      {"no keys: every listable record", {"", "", 0, 0, 0}, {1, 2, 3, 4}},
      {"a first-name beginning in any case", {"jo", "", 0, 0, 0}, {2, 4}},
      {"the key must begin the name", {"JO", "sm", 0, 0, 0}, {}},
      {"last name", {"", "ABC", 0, 0, 0}, {1}},
      {"minimum real games", {"", "", 40, 0, 0}, {2}},
      {"above his games", {"", "", 41, 0, 0}, {}},
      {"a fraction above his games", {"", "", 40.5, 0, 0}, {}},
      {"a position played", {"", "", 0, 0, 6}, {1}},
  };
  for (const Case& c : cases) EXPECT_EQ(t.Records(c.keys), c.records) << c.name;
}

TEST(PlayerSearch, RowsAndFreeAgents) {
  const Table t;
  const auto found = SearchPlayers({}, t.players, t.clubs, kPositions);
  ASSERT_EQ(found.size(), 4u);
  // The name takes 25 characters: the 6 of "Abc,De" and 19 blanks.
  EXPECT_EQ(found[0].row, " SS Abc,De" + std::string(19, ' ') + " 1961  Free Agent");
  EXPECT_EQ(found[1].row.substr(0, 4), "  C ") << "a tie goes to the lower position";
  EXPECT_EQ(found[1].row.substr(found[1].row.size() - 3), "FIV");
  // The find's team is worked out by the search: Smith's record in the table still says 5.
  EXPECT_EQ(found[2].team, 99) << "on no club's roster";
  // Smith has no games at a position, so his row shows DH, a name kPositions does not hold.
  EXPECT_EQ(found[2].row.substr(0, 4), " DH ");
  EXPECT_EQ(found[3].team, 99) << "his club is not active";
}

// The built-in corrections put the search's copy right before it is judged,
// each kind as its keys and conditions say; a hidden duplicate is no match.
// No range shows at a position without real games.
TEST(PlayerSearch, CorrectionsAndRangesOfTheSearchsCopy) {
  using Fix = league::PlayerSearchFix;
  using Kind = Fix::Kind;
  Table t;
  // Only club 1 has this city and year, which the catcher's arm fix asks for.
  t.clubs[1].Set(team::City, "Halvartown");
  t.clubs[1].Set(team::Year, std::int16_t{1961});
  t.players[1].Set(player::RangeRating, 6, std::uint8_t{7});
  t.players[1].Set(player::RangeRating, 2, std::uint8_t{4});  // never caught
  t.players[2].RealBattingTotals().Set(records::batting_line::AtBats, 30);
  // An at-bats condition of -1 and an empty first name set no condition, while the 30 for Jones
  // must equal his real at-bats. The arm fix is keyed to Jones and still reaches him, though it
  // follows the fix that renames him Johns.
  const std::array<Fix, 6> fixes = {{
      {Kind::FirstName, "Abc", "", 1961, -1, {}, 0, "Dee"},
      {Kind::LastName, "Jones", "Joanna", 1961, 30, {}, 0, "Johns"},
      {Kind::CatcherArm, "Jones", "", 1961, -1, "Halvartown", 1961, {}, 6},
      {Kind::PitcherRange, "Jones", "", 1961, -1, "Elsewhere", 1961, {}, 9},  // another club first: not for him
      {Kind::BattingLine, "Smith", "Ajo", 1961, -1, {}, 0, {}, 0, {{100, 30, 5, 1, 2, 10, 8, 12, 1, 2, 3}}},
      {Kind::Hidden, "Brown", "Jo", 1961},
  }};
  const auto found = SearchPlayers({}, t.players, t.clubs, kPositions, fixes);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].entry.Get(player::FirstName).substr(0, 4), "Dee ");
  // The row is made from the corrected copy, not from the name in the table.
  EXPECT_EQ(found[0].row.substr(4, 7), "Abc,Dee");
  EXPECT_EQ(found[0].entry.Get(player::RangeRating, 6), 7);
  EXPECT_EQ(found[0].entry.Get(player::RangeRating, 2), 0) << "no real games at catcher";
  EXPECT_EQ(t.players[1].Get(player::RangeRating, 2), 4) << "the table itself is left as read";
  // The short name follows the corrected last name, though the fix gives only the last name.
  EXPECT_EQ(found[1].entry.Get(player::ShortName).substr(0, 6), "Johns ");
  EXPECT_EQ(found[1].entry.Get(player::CatcherArm), 6);
  EXPECT_EQ(found[1].entry.Get(player::RangeRating, 1), 0);
  EXPECT_EQ(found[2].entry.RealBattingTotals().Get(records::batting_line::Hits), 30);
  EXPECT_EQ(found[2].entry.RealBattingTotals().Get(records::batting_line::SacrificeFlies), 3);
  EXPECT_EQ(found[2].entry.Get(player::TeamNumber), 99) << "listed as a free agent, so shown as one";
  EXPECT_EQ(SearchPlayers({"", "Jones", 0, 0, 0}, t.players, t.clubs, kPositions, fixes).size(), 0u)
      << "the keys meet the corrected name";
}

// "All" and an empty name give 0, the key that filters nothing, while an unknown name gives -1, so
// a caller can tell the two apart.
TEST(PlayerSearch, PositionNames) {
  EXPECT_EQ(PositionByName("All", kPositions), 0);
  EXPECT_EQ(PositionByName("", kPositions), 0);
  EXPECT_EQ(PositionByName("ss", kPositions), 6);
  EXPECT_EQ(PositionByName("DH", kPositions), -1);
}

}  // namespace
}  // namespace halvar::rosters::tools
