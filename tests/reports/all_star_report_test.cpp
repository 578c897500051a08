// The all-star voting report of the menu: which clubs a choice covers, and
// the designated hitter listed where a covered league uses him.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "reports/league_lists.h"
#include "support/fresh_state.h"

namespace halvar::reports {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;

// Sets up one club in each league, 3 in the first and 45 in the second, with one catcher apiece.
// Both clubs share a city, so the lines are told apart by the catchers' names.
class AllStarReportTest : public halvar::testing::FreshStateTest {
 protected:
  AllStarReportTest() {
    auto& lg = league::League();
    lg.names.PositionFullNames = {"", "Pitcher", "Catcher", "First Base", "Second Base", "Third Base", "Shortstop",
                                  "Left Field", "Center Field", "Right Field", "Designated Hitter"};
    Club(3, "NYA", "New York");
    Club(45, "NY1", "New York");
    auto& players = lg.rules.DatabasePlayers;
    // Entry 0 is a placeholder, because players are numbered from 1: Dickey becomes player 1 and
    // Hogan player 2. A player pushed by a test is number 3.
    players.assign(1, records::PlayerRecord{});
    Catcher(3, "Dickey");
    Catcher(45, "Hogan");
  }
  static void Club(int t, const char* code, const char* city) {
    auto& c = league::League().teams.TeamTable[static_cast<std::size_t>(t)];
    c.Set(records::team::Active, 1);
    c.Set(records::team::Abbreviation, code);
    c.Set(records::team::City, city);
  }
  // All figures go into statistic set 2. The 20 games caught match the 20 games batted; a man with
  // few games at his position would be voted on as designated hitter instead.
  static void Catcher(int club, const char* name) {
    records::PlayerRecord r;
    r.Set(player::TeamNumber, static_cast<std::uint8_t>(club));
    r.Set(player::ShortName, name);
    r.Set(player::LastName, name);
    r.Set(player::Age, 27);
    r.Fielding(2, 2).Set(fl::Games, 20);
    r.BattingExtra(2).Set(be::Games, 20);
    r.Batting(2).Set(bl::AtBats, 60);
    r.Batting(2).Set(bl::Hits, 20);
    league::League().rules.DatabasePlayers.push_back(r);
  }
  // Searching backwards from position 0 can match only at the start of the line, so a name further
  // along does not count.
  static bool Has(const std::vector<std::string>& lines, const std::string& start) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(start, 0) == 0; });
  }
};

TEST_F(AllStarReportTest, TheLeadingPitcherSharesTheMvpLine) {
  records::PlayerRecord r;
  r.Set(player::TeamNumber, std::uint8_t{3});
  r.Set(player::FirstName, std::string("Herb"));
  r.Set(player::LastName, std::string("Arm"));
  r.Set(player::Age, 27);
  r.Fielding(1, 2).Set(fl::Games, 30);
  auto line = r.Pitching(2);
  line.Set(records::pitching_line::Games, 30);
  line.Set(records::pitching_line::GamesStarted, 30);
  line.Set(records::pitching_line::Wins, 15);
  line.Set(records::pitching_line::Losses, 5);
  line.Set(records::pitching_line::OutsPitched, 600);
  line.Set(records::pitching_line::EarnedRuns, 60);
  league::League().rules.DatabasePlayers.push_back(r);
  const auto lines = AllStarVotingReportLines(1);
  ASSERT_GT(lines.size(), 2u);
  EXPECT_NE(lines[2].find("      Varsen: Herb Arm - New York"), std::string::npos) << lines[2];
}

// A rank line carries the short name and the club's code as the records
// hold them, a leading blank included; the pitcher's city stands whole.
TEST_F(AllStarReportTest, RankLinesKeepTheStoredShortNameAndCode) {
  auto& players = league::League().rules.DatabasePlayers;
  // Player 1 is Dickey. The leading blanks would be lost if the report trimmed either field before
  // padding it.
  players[1].Set(player::ShortName, std::string(" Dickey"));
  league::League().teams.TeamTable[3].Set(records::team::Abbreviation, std::string(" NY"));
  const auto lines = AllStarVotingReportLines(2);
  // 15 places of name, a blank, 3 of code, a blank.
  const std::string start = " Dickey" + std::string(8, ' ') + " " + " NY" + " ";
  EXPECT_TRUE(Has(lines, start));
}

TEST_F(AllStarReportTest, EachChoiceCoversItsClubsAndItsLeaguesHitter) {
  auto& rules = league::League().rules.LeagueRules;
  // The second number is the league and the third the setting: the first league plays without the
  // hitter, the second with him. Choice 1 covers both leagues and lists him because one of them is
  // enough; choice 2 covers the first league alone and choice 3 the second.
  rules.Set(records::league_rules::UseDH, 1, 0);
  rules.Set(records::league_rules::UseDH, 2, 1);
  struct Case {
    int which;
    bool first, second, hitter;
  };
  for (const Case& c : {Case{1, true, true, true}, Case{2, true, false, false}, Case{3, false, true, true}}) {
    SCOPED_TRACE(c.which);
    const auto lines = AllStarVotingReportLines(c.which);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "Halvar! PC Baseball All-Star Voting");
    EXPECT_EQ(Has(lines, "Dickey"), c.first);
    EXPECT_EQ(Has(lines, "Hogan"), c.second);
    EXPECT_EQ(Has(lines, "Designated Hitter"), c.hitter);
  }
}

}  // namespace
}  // namespace halvar::reports
