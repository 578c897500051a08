// The league's top single-game performances: the new file's layout, which
// values enter, ties with the thirtieth, the byte cap and a game posted twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/stat_lines.h"
#include "records/top_performances_record.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "season/posting/top_performances.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace tp = records::top_performances;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
constexpr int kGame = records::stat_set::kGame;
constexpr int kHits = 3, kPitches = 20, kOuts = 21, kGameScore = 28;

class TopPerformancesTest : public halvar::testing::FreshStateTest {
 protected:
  // Side 1 is club 3 and every player the helpers add belongs to it, so entries read "NYA". A test
  // that never calls NextGame plays as game 7, which is the number its expected texts end in.
  TopPerformancesTest() {
    std::filesystem::create_directories(drive_.Drive('C') / "League");
    league::League().folders.LeagueFolder = "C:\\League\\";
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    Club(3).Set(records::team::Abbreviation, "NYA");
    NextGame(7);
  }

  // Wipes what the last game left on side 1, places 1 to 30, or its values would be entered again
  // under the new number. The list of pitchers used is not cleared: with its count at 0, the next
  // Pitch writes over it from the first place.
  static void NextGame(int number) {
    Posting().GameNumber = number;
    engine::TheGame().Today.month = 6;
    G().GameDayOfMonth = number;
    for (int place = 1; place <= 30; ++place) {
      Player(1, place).Clear();
      G().LineupEntryByPlayer[1][At(place)] = 0;
      G().PitchesThrown[1][At(place)] = 0;
    }
    G().PitchersUsedCount[1] = 0;
  }
  static records::PlayerRecord& OnClub(int place, const char* name) {
    auto& p = Player(1, place);
    p.Set(records::player::TeamNumber, 3);
    p.Set(records::player::ShortName, name);
    return p;
  }
  // The line-up entry marks the place as having batted; the hits go to the game's set against
  // right-handers alone.
  static void Bat(int place, const char* name, int atBats, int hits) {
    auto line = OnClub(place, name).BattingVsRight(kGame);
    line.Set(bl::AtBats, atBats);
    line.Set(bl::Hits, hits);
    G().LineupEntryByPlayer[1][At(place)] = 1;
  }
  // The order of calls matters: the count is raised before it is used, so the first pitcher added
  // takes place 1 and is the starter, and later ones are relievers.
  static void Pitch(int place, const char* name, int pitches, int outs) {
    OnClub(place, name).Pitching(kGame).Set(pl::OutsPitched, outs);
    G().PitchesThrown[1][At(place)] = pitches;
    G().PitchersUsed[1][At(++G().PitchersUsedCount[1])] = place;
  }
  // "value name/club game" at a rank.
  static std::string At30(int category, int rank) {
    // Names and codes are stored padded with blanks and trimmed here, so a rank nobody has taken
    // reads "0 / 0".
    const auto& r = S().TopPerformancesTable;
    const auto e = tp::Entry(category, rank);
    return std::to_string(r.Get(tp::Values, e)) + " " + platform::Trim(r.Get(tp::Names, e)) + "/" +
           platform::Trim(r.Get(tp::Codes, e)) + " " + std::to_string(r.Get(tp::GameNumbers, e));
  }

  halvar::testing::TempDrive drive_;
};

TEST_F(TopPerformancesTest, ANewFileTakesTheGamesValuesAndAPitchersZeroNever) {
  Bat(1, "Ruth", 4, 0);      // hitless: a 0 enters a list with room
  Pitch(2, "Hoyt", 260, 0);  // 260 pitches, no out: the cap, and a 0 that never enters
  Pitch(3, "Moore", 40, 9);  // in relief: no game score
  UpdateTopPerformances(1);
  const auto& r = S().TopPerformancesTable;
  EXPECT_EQ(r.Get(tp::FormatMark), tp::kFormat);
  EXPECT_EQ(At30(kHits, 1), "0 Ruth/NYA 7");
  EXPECT_EQ(At30(kPitches, 1), "255 Hoyt/NYA 7");
  EXPECT_EQ(At30(kOuts, 1), "9 Moore/NYA 7");
  EXPECT_EQ(At30(kOuts, 2), "0 / 0");
  // The starter got nobody out and gave up nothing, so his score is the bare 50 that a game score
  // starts from.
  EXPECT_EQ(r.Get(tp::Values, tp::Entry(kGameScore, 1)), 50 + 0) << "the starter's score";
  // Moore pitched in relief, so the second rank keeps its blank name, the full 15 characters wide.
  EXPECT_EQ(r.Get(tp::Names, tp::Entry(kGameScore, 2)), std::string(15, ' '));
  // A month of 0 at the first rank shows that nothing entered these two categories.
  for (int c : {26, 27}) EXPECT_EQ(r.Get(tp::Months, tp::Entry(c, 1)), 0) << c;
}

TEST_F(TopPerformancesTest, ATieWithTheThirtiethEntersAheadAndPushesItOut) {
  // Thirty games of 1 to 30 outs.
  for (int g = 1; g <= 30; ++g) {
    // Each game's number is also its outs, so the full list runs backwards: rank r holds 31 - r
    // outs, with P30 first and P1 thirtieth.
    NextGame(g);
    Pitch(1, ("P" + std::to_string(g)).c_str(), 10, g);
    UpdateTopPerformances(1);
  }
  EXPECT_EQ(At30(kOuts, 30), "1 P1/NYA 1");
  NextGame(31);
  Pitch(1, "Tie", 10, 1);
  UpdateTopPerformances(1);
  EXPECT_EQ(At30(kOuts, 30), "1 Tie/NYA 31");
  // Rank 29 is unchanged, so the newcomer went in just ahead of P1, whom he equals, and behind P2,
  // who has more. Only P1 dropped off.
  EXPECT_EQ(At30(kOuts, 29), "2 P2/NYA 2");
  NextGame(32);
  Pitch(1, "Short", 10, 0);
  UpdateTopPerformances(1);
  EXPECT_EQ(At30(kOuts, 30), "1 Tie/NYA 31") << "below the thirtieth";
}

TEST_F(TopPerformancesTest, AGamePostedTwiceIsListedTwice) {
  Bat(1, "Ruth", 4, 3);
  UpdateTopPerformances(1);
  // Nothing tells a repeated game from a new one: the second call enters the same values again,
  // and the empty third rank shows that it adds exactly one more entry.
  UpdateTopPerformances(1);
  EXPECT_EQ(At30(kHits, 1), "3 Ruth/NYA 7");
  EXPECT_EQ(At30(kHits, 2), "3 Ruth/NYA 7");
  EXPECT_EQ(At30(kHits, 3), "0 / 0");
}

}  // namespace
}  // namespace halvar::season
