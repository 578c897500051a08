// Special pitch and fastball speed of a slot player.
#include "league/loader/fastball.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/known_players.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace era = records::era;
using records::PlayerRecord;

// Builds made-up pitchers, writes them into one place of a team slot, runs the loader's speed or
// special-pitch routine there and reads the result back from the record. The speed checks go from
// Pitcher, through Against where a line against him matters, to Speed. Name lists and the era
// table are shared league state, so rows must be pushed or changed before the routine runs. The
// last tests leave the slot aside and pin the built-in pitch table and the codes of the pitch
// names.
constexpr int kSlot = 4;
constexpr int kPlace = 12;

class FastballTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    // Stored per thousand: 150, 80 and 250 act as league shares of 0.15, 0.08 and 0.25. Only 2010
    // is filled because the cases that give a pitcher a line against him are from that season.
    SetRates(2010, 1, 150, 80, 250);
  }
  static PlayerRecord& Player() { return TeamLoader().GamePlayers[kSlot][kPlace]; }
  static void SetRates(int year, int league, double strikeouts, double walks, double hits) {
    auto& row = League().era.At(year, league);
    row.Set(era::Strikeouts, strikeouts);
    row.Set(era::Walks, walks);
    row.Set(era::Hits, hits);
  }
  // A pitcher of `year` with `games` real games and `outs` real outs, no line
  // against him, no special pitch, age 25.
  static PlayerRecord Pitcher(int year, const char* throws, int games, int outs) {
    PlayerRecord p;
    p.Set(player::LastName, "Orvane");
    p.Set(player::FirstName, "Tibbet");
    p.Set(player::Year, year);
    p.Set(player::League, 1);
    p.Set(player::Throws, throws);
    p.Set(player::Age, 25);
    // Starting from the fastball keeps pitch deductions out of the other cases. Those that set
    // 101, 102 or 103 on the 1970 starter show the loss from his 89: 86, 87 and 86.
    p.Set(player::SpecialtyPitch, kFastballCode);
    p.Pitching(1).Set(pl::Games, games);
    p.Pitching(1).Set(pl::OutsPitched, outs);
    return p;
  }
  static void Against(PlayerRecord& p, int atBats, int strikeouts, int walks, int hits) {
    const int left = atBats / 3;
    p.PitchingAllowed(1).Set(bl::AtBats, left);
    p.PitchingAllowed(4).Set(bl::AtBats, atBats - left);
    p.PitchingAllowed(1).Set(bl::Strikeouts, strikeouts / 2);
    p.PitchingAllowed(4).Set(bl::Strikeouts, strikeouts - strikeouts / 2);
    p.PitchingAllowed(4).Set(bl::Walks, walks);
    p.PitchingAllowed(1).Set(bl::Hits, hits);
  }
  // Works on a copy in the slot, so the caller's record stays as built and can be passed in again.
  // Each call also checks that the shared PitchSpeed agrees with the speed stored in the record.
  int Speed(const PlayerRecord& p) {
    Player() = p;
    SetFastballSpeed(Player());
    EXPECT_EQ(Fastball().PitchSpeed, Player().Get(player::FastballSpeed));
    return Player().Get(player::FastballSpeed);
  }
  // The key has to be in capitals, last name first with a bare comma, because the player's name is
  // upper-cased before it is looked up.
  static void Listed(int speed) { Fastball().HardThrowerSpeeds.push_back({"ORVANE,TIBBET", speed}); }
};

TEST_F(FastballTest, SpeedFromSeasonWorkloadHandPitchAndAge) {
  struct Case {
    const char* name;
    std::function<PlayerRecord()> make;
    int speed;
  };
  // Takes the record by value and returns the edited copy, so a case can be written as one
  // expression.
  const auto with = [](PlayerRecord p, const std::function<void(PlayerRecord&)>& edit) {
    edit(p);
    return p;
  };
  // The shares divide by at bats plus one, hence 219: 55, 22 and 44 over 220 give 0.25, 0.10 and
  // 0.20 against the league's 0.15, 0.08 and 0.25. In the case limited to 10, the walk and hit
  // terms are each 5 x (0 - 1) = -5, so the missing strikeouts would push the total past -10. The
  // 27 outs are 9 innings, too few for 30 strikeouts in 30 at bats to count. The outing cases turn
  // on outs per game: 96/40 = 2.4, 115/40 = 2.9 and 126/40 = 3.15.
  const std::vector<Case> cases = {
      {"1969 starter", [&] { return Pitcher(1969, "R", 30, 300); }, 87},
      {"1970 starter", [&] { return Pitcher(1970, "R", 30, 300); }, 89},
      {"1925 right-hander", [&] { return Pitcher(1925, "R", 30, 300); }, 85},
      {"2010 right-handed reliever, more strikeouts and walks than the league",
       [&] { return with(Pitcher(2010, "R", 70, 180), [](PlayerRecord& p) { Against(p, 219, 55, 22, 44); }); }, 94},
      {"the adjustment is limited to 10",
       [&] { return with(Pitcher(2010, "L", 70, 120), [](PlayerRecord& p) { Against(p, 150, 0, 0, 0); }); }, 79},
      {"fewer than 10 innings", [&] { return with(Pitcher(2010, "R", 2, 27), [](PlayerRecord& p) { Against(p, 30, 30, 0, 0); }); }, 94},
      {"left-hander of short outings", [&] { return Pitcher(1990, "L", 40, 96); }, 88},
      {"left-hander near an inning an outing", [&] { return Pitcher(1990, "L", 40, 115); }, 89},
      {"right-hander of an inning an outing", [&] { return Pitcher(1990, "R", 40, 126); }, 91},
      {"change-up loses 3", [&] { return with(Pitcher(1970, "R", 30, 300), [](PlayerRecord& p) { p.Set(player::SpecialtyPitch, 101); }); }, 86},
      {"curve loses 2", [&] { return with(Pitcher(1970, "R", 30, 300), [](PlayerRecord& p) { p.Set(player::SpecialtyPitch, 102); }); }, 87},
      {"knuckleball loses 3", [&] { return with(Pitcher(1970, "R", 30, 300), [](PlayerRecord& p) { p.Set(player::SpecialtyPitch, 103); }); }, 86},
      {"a slow starter is raised to 85", [&] { return with(Pitcher(1925, "L", 30, 300), [](PlayerRecord& p) { p.Set(player::SpecialtyPitch, 103); }); }, 85},
      {"age 30", [&] { return with(Pitcher(1995, "R", 30, 300), [](PlayerRecord& p) { p.Set(player::Age, 30); }); }, 89},
      {"age 35", [&] { return with(Pitcher(1995, "R", 30, 300), [](PlayerRecord& p) { p.Set(player::Age, 35); }); }, 87},
      {"age 36", [&] { return with(Pitcher(1995, "R", 30, 300), [](PlayerRecord& p) { p.Set(player::Age, 36); }); }, 86},
      {"no real games", [&] { return Pitcher(2010, "R", 0, 0); }, 75},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Speed(c.make()), c.speed);
  }
}

// The same listed 98 comes out as 93 in 1945 and as 94 at age 40, and stands in full for a
// left-hander of 25 in 2005.
TEST_F(FastballTest, NamedPitchersTakeTheirListedSpeedWithinEraAndAgeCaps) {
  Listed(98);
  EXPECT_EQ(Speed(Pitcher(1945, "R", 30, 300)), 93);
  PlayerRecord old = Pitcher(2005, "R", 30, 300);
  old.Set(player::Age, 40);
  EXPECT_EQ(Speed(old), 94);
  EXPECT_EQ(Speed(Pitcher(2005, "L", 30, 300)), 98);
  // The key is upper-cased: a name stored in capitals matches too.
  PlayerRecord capitals = Pitcher(2005, "R", 30, 300);
  capitals.Set(player::LastName, "ORVANE");
  EXPECT_EQ(Speed(capitals), 98);
  // A position player in the list still throws no fastball of note.
  EXPECT_EQ(Speed(Pitcher(2005, "R", 0, 0)), 75);
}

TEST_F(FastballTest, ALeagueWithoutRatesLeavesTheAdjustmentOut) {
  // The league rates are divisors, so a zero rate has to be skipped. The speed then stays at 91 in
  // spite of 100 strikeouts in 300 at bats.
  SetRates(2010, 1, 0, 0, 0);
  PlayerRecord p = Pitcher(2010, "R", 30, 300);
  Against(p, 300, 100, 40, 80);
  EXPECT_EQ(Speed(p), 91);
  // Only the missing rate drops out.
  SetRates(2010, 1, 0, 80, 250);
  // 91 + 3.6 = 94.6, stored as 95. The strikeouts still add nothing, as their league rate is zero.
  EXPECT_EQ(Speed(p), 95);  // 5 x (40/301 / 0.08 - 1) + 5 x (80/301 / 0.25 - 1) = 3.6
}

TEST_F(FastballTest, SpecialPitchFromTheNamedPitchers) {
  // The third value is the first season a row applies to, with 0 for every season. Unlike the
  // speed list, this one is matched in the letter case it is written in.
  auto& table = Fastball().SpecialPitchNames;
  table.push_back({"Orvane,Tibbet", "SLIDER", 0});
  table.push_back({"Quell,Haddon", "KNUCKLE", 1969});
  table.push_back({"Brisk,Amos", "SPLITTER", 0});
  struct Case {
    const char* last;
    const char* first;
    int year;
    int code;
    const char* name;
  };
  const std::vector<Case> cases = {
      {"Orvane", "Tibbet", 1990, 105, "SLIDER"},
      {"  Orvane ", "Tibbet  ", 1990, 105, "SLIDER"},  // trimmed
      {"ORVANE", "TIBBET", 1990, 100, "FAST"},        // letter case kept
      {"Quell", "Haddon", 1969, 103, "KNUCKLE"},
      {"Quell", "Haddon", 1968, 100, "FAST"},
      {"Brisk", "Amos", 2001, 108, "SPLITTER"},
      {"Nobody", "Listed", 2001, 100, "FAST"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.last) + "," + c.first);
    Player() = PlayerRecord{};
    Player().Set(player::LastName, c.last);
    Player().Set(player::FirstName, c.first);
    Player().Set(player::Year, c.year);
    // 7 is no pitch code, so an expected 100 shows that the routine wrote the fastball itself and
    // did not just leave the field alone.
    Player().Set(player::SpecialtyPitch, 7);
    SetSpecialPitch(Player());
    EXPECT_EQ(Player().Get(player::SpecialtyPitch), c.code);
    EXPECT_EQ(Fastball().PitchTypeName, c.name);
    // Trimming is for the lookup only: the name in the record must survive it. Both sides are
    // trimmed here, so padding is not compared.
    EXPECT_EQ(platform::Trim(Player().Get(player::LastName)), platform::Trim(c.last));
  }
}

// The program's own rows are the tables of a fresh start: a spitballer, the
// pitcher who took up the knuckleball in 1969, and a hard thrower's speed.
TEST_F(FastballTest, TheProgramsOwnTablesNameTheKnownPitchers) {
  struct Case {
    const char* last;
    const char* first;
    int year;
    int code;
  };
  for (const Case& c : std::vector<Case>{{"Faber", "Red", 1927, 106},
                                         {"Bouton", "Jim", 1968, 100},
                                         {"Bouton", "Jim", 1969, 103},
                                         {"Wilhelm", "Hoyt", 1960, 103},
                                         {"Means", "John", 2019, 101},
                                         {"Yarbrough", "Ryan", 2019, 107}}) {
    SCOPED_TRACE(std::string(c.last) + " " + std::to_string(c.year));
    Player() = PlayerRecord{};
    Player().Set(player::LastName, c.last);
    Player().Set(player::FirstName, c.first);
    Player().Set(player::Year, c.year);
    SetSpecialPitch(Player());
    EXPECT_EQ(Player().Get(player::SpecialtyPitch), c.code);
  }
  PlayerRecord ryan = Pitcher(1991, "R", 27, 519);
  ryan.Set(player::LastName, "Ryan");
  ryan.Set(player::FirstName, "Nolan");
  // Age matters to the expected 98: at 40 a listed 98 is held to 94.
  ryan.Set(player::Age, 25);
  EXPECT_EQ(Speed(ryan), 98);
}

// The built-in table's size and its rows by pitch are fixed: 476 pitchers,
// each under one key, one of them the late knuckleballer.
TEST_F(FastballTest, TheKnownPitchTableHasItsFixedRowsByPitch) {
  std::set<std::string_view> keys;
  std::map<std::string_view, int> byPitch;
  int late = 0;
  for (const KnownSpecialPitch& row : KnownSpecialPitches()) {
    keys.insert(row.key);
    // The dated row is counted apart, so the 34 KNUCKLE rows below leave it out. The fixed counts
    // add up to 475, and this one makes 476.
    if (row.fromYear > 0) {
      ++late;
      EXPECT_EQ(row.pitch, "KNUCKLE");
      EXPECT_EQ(row.fromYear, 1969);
    } else {
      ++byPitch[row.pitch];
    }
  }
  EXPECT_EQ(KnownSpecialPitches().size(), 476u);
  // A set drops duplicates, so a key entered twice would make this smaller than the table.
  EXPECT_EQ(keys.size(), 476u);
  EXPECT_EQ(late, 1);
  const std::map<std::string_view, int> fixed = {{"SLIDER", 136}, {"CURVE", 106}, {"CHANGE", 98},
                                                 {"CUTTER", 54},  {"KNUCKLE", 34}, {"SPLIT", 33},
                                                 {"SCREW", 11},   {"SPIT", 2},     {"FORKBALL", 1}};
  // Comparing whole maps also catches a pitch name that is new or misspelled, not just a changed
  // count.
  EXPECT_EQ(byPitch, fixed);
}

TEST_F(FastballTest, PitchNameCodes) {
  // SPLIT and SPLITTER share 108. Text that matches no name, including lower case and the empty
  // string, gets 100 like FAST, so an unknown name reads as a plain fastball and not as an error.
  const std::vector<std::pair<const char*, int>> codes = {
      {"FAST", 100}, {"CHANGE", 101}, {"CURVE", 102},  {"KNUCKLE", 103}, {"SCREW", 104},    {"SLIDER", 105},
      {"SPIT", 106}, {"CUTTER", 107}, {"SPLIT", 108},  {"SPLITTER", 108}, {"SINKER", 109}, {"FORKBALL", 110},
      {"slider", 100}, {"", 100},
  };
  for (const auto& [name, code] : codes) EXPECT_EQ(SpecialPitchCode(name), code) << name;
}

}  // namespace
}  // namespace halvar::league
