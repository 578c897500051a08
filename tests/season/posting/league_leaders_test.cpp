// The league leaders: the qualifying figures of the rate categories, who
// enters a count list, and the entry a player's name and club hold.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/leaders_record.h"
#include "records/stat_lines.h"
#include "season/posting/league_leaders.h"
#include "season/posting/posting_internal.h"
#include "season/posting/posting_state.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace ld = records::leaders;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
constexpr int kReplay = records::stat_set::kReplay;
constexpr int kGame = records::stat_set::kGame;
constexpr int kHomeRuns = 1, kBattingAverage = 0, kEra = 8;

class LeagueLeadersTest : public halvar::testing::FreshStateTest {
 protected:
  LeagueLeadersTest() {
    std::filesystem::create_directories(drive_.Drive('C') / "League");
    league::League().folders.LeagueFolder = "C:\\League\\";
    SetClub(3, "NYA", 10, 10);
    SetClub(4, "BOS", 10, 10);
    team_ = 3;
  }
  // The club whose game the leaders are updated after.
  static inline int team_ = 3;

  static void SetClub(int team, const char* code, int wins, int losses) {
    auto& club = Club(team);
    club.Set(records::team::Abbreviation, code);
    club.Set(records::team::Wins, wins);
    club.Set(records::team::Losses, losses);
  }
  // A player of the side who played today, with his season's home runs and at bats.
  static records::PlayerRecord& Played(int place, const char* first, const char* last, int homeRuns,
                                       int atBats = 0, int hits = 0, int walks = 0) {
    auto& p = Player(1, place);
    p.Clear();
    p.Set(records::player::TeamNumber, static_cast<std::uint8_t>(team_));
    p.Set(records::player::FirstName, first);
    p.Set(records::player::LastName, last);
    p.BattingExtra(kGame).Set(be::Games, 1);
    auto line = p.BattingVsRight(kReplay);
    line.Set(bl::HomeRuns, homeRuns);
    line.Set(bl::AtBats, atBats);
    line.Set(bl::Hits, hits);
    line.Set(bl::Walks, walks);
    return p;
  }
  // The value a category's list holds for a player ("first last"), nullopt when he is not on it.
  static std::optional<int> Listed(int category, const std::string& name) {
    const auto& r = S().LeadersTable;
    for (int rank = 1; rank <= 10; ++rank)
      if (platform::Trim(r.Get(ld::Names, ld::Entry(category, rank))) == name)
        return r.Get(ld::Values, ld::Entry(category, rank));
    return std::nullopt;
  }
  // "value name/club" of ranks 1 to 10.
  static std::vector<std::string> List(int category) {
    const auto& r = S().LeadersTable;
    std::vector<std::string> out;
    for (int rank = 1; rank <= 10; ++rank)
      out.push_back(std::to_string(r.Get(ld::Values, ld::Entry(category, rank))) + " " +
                    platform::Trim(r.Get(ld::Names, ld::Entry(category, rank))) + "/" +
                    platform::Trim(r.Get(ld::Teams, ld::Entry(category, rank))));
    return out;
  }

  halvar::testing::TempDrive drive_;
};

TEST_F(LeagueLeadersTest, TheRateCategoriesQualifyOnTheClubsGames) {
  struct Case {
    const char* what;
    int wins, losses, atBats, hits, walks, outs, earned;
    int average, era;
  };
  const Case cases[] = {
      {"62 plate appearances in 20 games qualify", 10, 10, 52, 13, 10, 63, 7, 250, 10000 - 300},
      {"61 plate appearances and 62 outs do not", 10, 10, 51, 13, 10, 62, 7, 0, 0},
      {"thirty hits in a hundred, twenty runs in sixty outs", 5, 5, 100, 30, 0, 60, 20, 300, 9100},
      {"no at bat", 0, 0, 0, 0, 5, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetClub(team_, "NYA", c.wins, c.losses);
    auto& p = Played(1, "Lou", "Gehrig", 0, c.atBats, c.hits, c.walks);
    p.Pitching(kReplay).Set(pl::OutsPitched, c.outs);
    p.Pitching(kReplay).Set(pl::EarnedRuns, c.earned);
    // A rate category writes everyone who played: his entry holds the figure.
    UpdateLeagueLeaders(team_, 1);
    EXPECT_EQ(Listed(kBattingAverage, "Lou Gehrig"), c.average);
    EXPECT_EQ(Listed(kEra, "Lou Gehrig"), c.era);
  }
}

TEST_F(LeagueLeadersTest, ANewFileIsLaidOutAndACountListAdmitsOnlyAboveItsTenth) {
  Played(1, "Babe", "Ruth", 3);
  Played(2, "Lou", "Gehrig", 0);  // played, no home run: not on that list
  Played(3, "Pat", "Collins", 0).Set(records::player::TeamNumber, 9);  // not the club's now
  UpdateLeagueLeaders(team_, 1);
  const auto& r = S().LeadersTable;
  EXPECT_EQ(r.Get(ld::FormatMark), ld::kFormat);
  EXPECT_EQ(List(kHomeRuns)[0], "3 Babe Ruth/NYA");
  EXPECT_EQ(List(kHomeRuns)[1], "0 /0");
  // A rate category writes everyone who played, 0 when he does not qualify:
  // rank 10 ends holding the last of them not among the first nine.
  EXPECT_EQ(List(kBattingAverage)[0], "0 /0");
  EXPECT_EQ(List(kBattingAverage)[9], "0 Lou Gehrig/NYA");
  EXPECT_TRUE(std::filesystem::exists(drive_.Drive('C') / "League" / std::string(ld::kFileName)));

  // Fill the list to ten, then offer a tie with the tenth and one above it.
  const char* names[] = {"Combs", "Meusel", "Lazzeri", "Koenig", "Dugan", "Grabowski", "Durst", "Paschal", "Wera"};
  for (int i = 0; i < 9; ++i) Played(4 + i, "A", names[i], 12 - i);
  for (int place = 1; place <= 3; ++place) Player(1, place).BattingExtra(kGame).Set(be::Games, 0);
  UpdateLeagueLeaders(team_, 1);
  EXPECT_EQ(List(kHomeRuns)[9], "3 Babe Ruth/NYA");
  for (int i = 0; i < 9; ++i) Player(1, 4 + i).BattingExtra(kGame).Set(be::Games, 0);
  Played(20, "Ben", "Tie", 3);
  UpdateLeagueLeaders(team_, 1);
  EXPECT_EQ(List(kHomeRuns)[9], "3 Babe Ruth/NYA") << "a tie with the tenth is not enough";
  Played(20, "Ben", "Above", 4);
  UpdateLeagueLeaders(team_, 1);
  EXPECT_EQ(List(kHomeRuns)[8], "4 A Wera/NYA");
  EXPECT_EQ(List(kHomeRuns)[9], "4 Ben Above/NYA") << "he goes behind those of his value";
}

TEST_F(LeagueLeadersTest, ANameAndClubHoldOneEntry) {
  Played(1, "Babe", "Ruth", 5);
  UpdateLeagueLeaders(team_, 1);
  // The same player later with more: his entry is raised in place.
  Played(1, "Babe", "Ruth", 7);
  UpdateLeagueLeaders(team_, 1);
  // Two players of one club with one name share the entry.
  Played(1, "Babe", "Ruth", 2);
  Played(2, "Babe", "Ruth", 8);
  UpdateLeagueLeaders(team_, 1);
  EXPECT_EQ(List(kHomeRuns)[0], "8 Babe Ruth/NYA");
  EXPECT_EQ(List(kHomeRuns)[1], "0 /0");
  // Traded: a second entry under the new club.
  Player(1, 1).BattingExtra(kGame).Set(be::Games, 0);
  Player(1, 2).BattingExtra(kGame).Set(be::Games, 0);
  team_ = 4;
  Played(5, "Babe", "Ruth", 9);
  UpdateLeagueLeaders(team_, 1);
  EXPECT_EQ(List(kHomeRuns)[0], "9 Babe Ruth/BOS");
  EXPECT_EQ(List(kHomeRuns)[1], "8 Babe Ruth/NYA");
}

}  // namespace
}  // namespace halvar::season
