// The league statistics check: the report of a small hand-made league line by
// line, the players who take no part, the out-of-position notices, the record
// count, a league with nothing counted, and the report file's replacement.
#include "devtools/statcheck/stat_check.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../devtools_fixture.h"
#include "engine/results/common/result_tallies.h"
#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::devtools::statcheck {
namespace {

namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;
using records::PlayerExtraRecord;

// A DOS-style path that goes through platform::HostPath before it reaches the disk. The closing
// backslash matters: file names such as BBPLAYER are appended to it without a separator.
constexpr const char* kLeague = "C:\\Hand\\";

// Filled by position from brace lists, so the order of the members is the order of the numbers in
// the tests: {100, 30, 5, 1, 2, 10, 20, 15} means 100 at-bats, 30 hits, 5 doubles and so on.
// Reordering them would silently change the hand-made figures.
struct Bat {
  int atBats, hits, doubles, triples, homeRuns, walks, strikeouts, rbi;
};
// The view comes by value but writes into the record it was taken from, so callers can pass the
// temporary p.Batting(n). Batting sets 1 and 4 hold the real line against left- and right-handed
// pitchers, sets 2 and 5 the replay line against the same hands.
void SetBatting(records::BattingLineView line, const Bat& b) {
  line.Set(bl::AtBats, b.atBats);
  line.Set(bl::Hits, b.hits);
  line.Set(bl::Doubles, b.doubles);
  line.Set(bl::Triples, b.triples);
  line.Set(bl::HomeRuns, b.homeRuns);
  line.Set(bl::Walks, b.walks);
  line.Set(bl::Strikeouts, b.strikeouts);
  line.Set(bl::RunsBattedIn, b.rbi);
}
// Also filled by position. The starts come last, after the double plays, not beside the games.
struct Field {
  int games, putouts, assists, errors, doublePlays, starts;
};
// Set 1 is real life and set 2 the replay. Positions use the scoring numbers that index the
// position names: 1 is the pitcher, 6 the shortstop, 7 left field.
void SetFielding(PlayerRecord& p, int position, int set, const Field& f) {
  auto line = p.Fielding(position, set);
  line.Set(fl::Games, f.games);
  line.Set(fl::Putouts, f.putouts);
  line.Set(fl::Assists, f.assists);
  line.Set(fl::Errors, f.errors);
  line.Set(fl::DoublePlays, f.doublePlays);
  line.Set(fl::GamesStarted, f.starts);
}
// Work is given in outs, not innings: 720 outs are 240 innings. Games and starts are separate
// because their difference is the relief appearances.
struct Pitch {
  int games, starts, complete, wins, losses, earnedRuns, battersFaced, outs, shutouts, wildPitches, balks, pickoffs;
};
// Set 1 is real life and set 2 the replay, as for fielding. Wins and losses matter beyond the
// pitcher himself, because the report takes its team games from the decisions.
void SetPitching(PlayerRecord& p, int set, const Pitch& x) {
  auto line = p.Pitching(set);
  line.Set(pl::Games, x.games);
  line.Set(pl::GamesStarted, x.starts);
  line.Set(pl::CompleteGames, x.complete);
  line.Set(pl::Wins, x.wins);
  line.Set(pl::Losses, x.losses);
  line.Set(pl::EarnedRuns, x.earnedRuns);
  line.Set(pl::BattersFaced, x.battersFaced);
  line.Set(pl::OutsPitched, x.outs);
  line.Set(pl::Shutouts, x.shutouts);
  line.Set(pl::WildPitches, x.wildPitches);
  line.Set(pl::Balks, x.balks);
  line.Set(pl::Pickoffs, x.pickoffs);
}

// The number is stored inside the record. Notices appear only when it equals the number passed to
// StatCheck::Add, so a test that expects a notice has to keep the two alike.
PlayerRecord Named(const char* name, int team, const char* bats, const char* throws, int number) {
  PlayerRecord p;
  p.Set(records::player::LastName, name);
  p.Set(records::player::TeamNumber, team);
  p.Set(records::player::Bats, bats);
  p.Set(records::player::Throws, throws);
  p.Set(records::player::RecordNumber, number);
  return p;
}

// A shortstop of team 1 batting left, with 5 replay games in left field.
PlayerRecord Shortstop() {
  // Worked by hand: real hits 30 + 90 = 120 in 400 at-bats give .300, replay hits 10 + 45 = 55 in
  // 200 give .275. These are the "LH batters" figures of the expected report.
  PlayerRecord p = Named("Able", 1, "L", "R", 1);
  SetBatting(p.Batting(1), {100, 30, 5, 1, 2, 10, 20, 15});
  SetBatting(p.Batting(4), {300, 90, 15, 3, 8, 30, 40, 45});
  SetBatting(p.Batting(2), {50, 10, 2, 0, 1, 5, 10, 5});
  SetBatting(p.Batting(5), {150, 45, 8, 2, 4, 15, 20, 20});
  // The real total is a field of its own, not derived from the split lines, so it is set here to
  // their sum, 100 + 300. The groups with an at-bat minimum go by this total.
  p.RealBattingTotals().Set(bl::AtBats, 400);
  // Each array is set, runs, steals, caught stealing and double plays grounded into, real life
  // first. With the runs batted in from the split lines, RBI/Run becomes 60 / 60 = 1.000 and 25 /
  // 30 = .833.
  for (auto [set, runs, steals, caught, gidp] : {std::array{1, 60, 10, 5, 8}, std::array{2, 30, 4, 2, 3}}) {
    auto extras = p.BattingExtra(set);
    extras.Set(bx::Runs, runs);
    extras.Set(bx::StolenBases, steals);
    extras.Set(bx::CaughtStealing, caught);
    extras.Set(bx::GroundedIntoDoublePlays, gidp);
  }
  SetFielding(p, 6, 1, {120, 200, 300, 20, 60, 110});
  SetFielding(p, 6, 2, {60, 90, 150, 12, 30, 55});
  // Left field gets a replay set and no real one, which makes these games out of position: they
  // supply the 5 games, the 2 starts and the caption notice that the report test expects.
  SetFielding(p, 7, 2, {5, 0, 0, 0, 0, 2});
  return p;
}

// A starting pitcher of team 41, batting right and throwing left.
PlayerRecord Starter() {
  // His decisions are the only ones in the hand-made league, so they set its team games: 15 + 10 =
  // 25 real and 8 + 7 = 15 replay. Changing a win or a loss here moves nearly all the per-game
  // figures.
  PlayerRecord p = Named("Baker", 41, "R", "L", 2);
  SetPitching(p, 1, {30, 30, 15, 15, 10, 80, 900, 720, 3, 5, 1, 0});
  // Twenty games with 19 starts leave one relief appearance, the 1 in the line on pure starters.
  SetPitching(p, 2, {20, 19, 8, 8, 7, 40, 450, 390, 1, 2, 0, 2});
  // He bats against right-handers alone. Right-handed batters therefore have no at-bats against
  // left-handed pitchers, and the expected matchup tables have no line for that pairing.
  SetBatting(p.Batting(4), {80, 12, 0, 0, 0, 0, 0, 0});
  SetBatting(p.Batting(5), {40, 8, 0, 0, 0, 0, 0, 0});
  SetFielding(p, 1, 1, {30, 10, 40, 2, 3, 30});
  SetFielding(p, 1, 2, {20, 5, 20, 1, 1, 19});
  return p;
}

// Big lines on a player outside the league's teams: none of it may show.
PlayerRecord Outsider(const char* name, int team, int number) {
  // Starting from the shortstop gives the outsider full batting and fielding lines too, so
  // counting him by mistake would disturb nearly every section of the report.
  PlayerRecord p = Shortstop();
  p.Set(records::player::LastName, name);
  p.Set(records::player::TeamNumber, team);
  p.Set(records::player::RecordNumber, number);
  SetPitching(p, 1, {40, 40, 30, 30, 10, 90, 1000, 900, 9, 9, 9, 9});
  SetPitching(p, 2, {40, 40, 30, 30, 10, 90, 1000, 900, 9, 9, 9, 9});
  // Fifty replay games at first base without a real one would also raise a caption notice if this
  // player were counted.
  SetFielding(p, 3, 2, {50, 400, 30, 5, 40, 50});
  return p;
}

// Returns the lines without their CR LF; an empty line stays as an empty string and empty text
// gives no lines. Text after the last CR LF fails the running test and is dropped, so the loop
// ends instead of searching from npos.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const auto end = text.find("\r\n", start);
    EXPECT_NE(end, std::string::npos) << "every line ends with CR LF";
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

class StatCheckTest : public test::DevtoolsTest {
 protected:
  // The base fixture is set up first, then the league is pointed at a folder that really exists,
  // because the check reports a problem when the folder is gone. Teams 1 and 41 belong to
  // different leagues, and their abbreviations appear in notices and club figures.
  void SetUp() override {
    DevtoolsTest::SetUp();
    auto& lg = league::League();
    lg.folders.LeagueFolder = kLeague;
    std::filesystem::create_directories(platform::HostPath(kLeague));
    lg.teams.TeamTable[1].Set(records::team::Abbreviation, "NYA");
    lg.teams.TeamTable[41].Set(records::team::Abbreviation, "BOS");
  }

  // The position in the list becomes the record number. A failed ASSERT_TRUE leaves this helper
  // but not the test that called it, so the test goes on and may show later failures as well.
  void WritePlayers(const std::vector<PlayerRecord>& players, const std::vector<PlayerExtraRecord>& extras = {}) {
    platform::RecordFile file(platform::HostPath(std::string(kLeague) + "BBPLAYER"), PlayerRecord::kRecordLength);
    // Record numbers start at 1, hence i + 1: the first player in the list is record 1.
    for (std::size_t i = 0; i < players.size(); ++i) ASSERT_TRUE(file.Write(static_cast<std::int64_t>(i + 1), players[i].bytes));
    platform::RecordFile extra(platform::HostPath(std::string(kLeague) + "BBPLAYER2"), PlayerExtraRecord::kRecordLength);
    for (std::size_t i = 0; i < extras.size(); ++i) ASSERT_TRUE(extra.Write(static_cast<std::int64_t>(i + 1), extras[i].bytes));
  }
};

TEST_F(StatCheckTest, HandMadeLeagueReportsFiguresWorkedOutByHand) {
  // Extra records pair with players by position, so the blank one must come first to put the 1500
  // pitches on the starter. The outsiders carry 1500 as well: counting them would turn 1500 / 450
  // = 3.33 into 6000 / 3450 = 1.74.
  PlayerExtraRecord none, pitches;
  pitches.Set(records::player_extra::Pitches, 1500);
  // Five records but two counted players: teams 0, 81 and 99 are read and included in the record
  // count, yet add nothing to the figures.
  WritePlayers({Shortstop(), Starter(), Outsider("Ghost", 0, 3), Outsider("Gone", 81, 4), Outsider("Cut", 99, 5)},
               {none, pitches, pitches, pitches, pitches});
  // Throwing errors come from the tallies of the current run and not from the player files, so
  // they must be in place before the check runs. The total, 5, is the sum of the two positions set
  // below.
  auto& tallies = engine::TheResultTallies();
  tallies.ThrowingErrorTotal = 5;
  // Second base has a throwing error here but no replay error in the records, which brings out the
  // guarded divisor: 1 / 1 prints as 100.0. At short it is 4 / 12 = 33.3.
  tallies.ThrowingErrorsByPosition[4] = 1;
  tallies.ThrowingErrorsByPosition[6] = 4;

  const auto outcome = RunLeagueStatCheck();
  ASSERT_TRUE(outcome.Written) << outcome.Problem;
  EXPECT_EQ(outcome.RecordCount, 5);
  EXPECT_EQ(outcome.CountedPlayers, 2);
  // The notice ends in two blanks, which keep it apart from a following one. Only left field
  // qualifies: no real game there and more than three in the replay.
  EXPECT_EQ(outcome.CaptionNotices, "NYA LF Real: 0 Replay: 5 Able  ");
  // Team games: real 25 (all the starter's decisions), replay 15.
  const std::vector<std::string> expected = {
      // usage and workloads
      "Out Of Position Games: 5 ",
      "Out Of Position Games Played By Pitcher: 0 ",
      "Out Of Position Starts 2 ",
      "Games Pitched By Non-Pitcher: 0 ",
      "Relief Appearances By Pure Starters: 1",
      "Pitcher Pinch Hitting: 0 ",
      "Pitches/Batter: 3.33",                 // 1500 / 450
      "       CG% 0.60 0.53     15/ 8",       // 15 / 25, 8 / 15
      "CG 50% 0.50 0.42   15/ 8",             // 15 / 30.1, 8 / 19.1
      "   40% 0.00 0.00   0/ 0",
      "   30% 0.00 0.00   0/ 0",
      "   20% 0.00 0.00   0/ 0",
      "   10% 0.00 0.00   0/ 0",
      "    1% 0.00 0.00   0/ 0",
      "    0% 0.00 0.00   0/ 0",
      "5 Inning Pitchers 8.0 6.8 MAY BE HIGH DUE TO RELIEF  Innings Used:  240  128",  // 240 / 30, (130 - 1.5) / 19
      "Pitchers/G 1.2 1.3",
      "     Save% 0.00 0.00   0/ 0",
      // no NL pitcher line: the NL's real team games are 0
      "Pitcher AB/G - AL 3.2 2.7  AB: 40  Games: 15 ",
      "",
      "Catcher Interference(2016=47)  0 ",
      "Pitcher Pickoffs (2016=274 .056/Game)    2  .133/Game",
      "Catcher Pickoffs(2016=67 ) 0 ",
      // league averages
      "Batting Avg .275 .263",  // 132 / 480, 63 / 240
      "        ERA 3.00 2.77",  // 80 x 27 / 720, 40 x 27 / 390
      "       Runs 2.40 2.00",
      "Fielding Pct .962 .953",  // 550 / 572, 265 / 278
      "Total Infielder DPs: 2.52 2.07",
      "    GIDP .32 .20   GIDP/1000 AB:12.5",  // 3 / 240.1 x 1000
      // expected statistics: the shortstop's real rates over half his real
      // plate appearances, the starter's 12 hits over half his at-bats
      std::string(33, '-'),
      " Expected Stats",
      "   W/PA  .0769  .0769",
      "   K/PA  .1154  .1154",
      "   D/PA  .0385  .0385",
      "   T/PA  .0077  .0077",
      "  HR/PA  .0192  .0192",
      "   H/PA  .2538  .2423",  // 66 and 63 over 260.0001
      std::string(33, '-'),
      " RBI/Run 1.000 .833  Extra RBI ((LeagueRBI(2) - ShouldBeRbi#)(can be negative): -5 ",
      "   W/PA  .077  .077",
      "   K/PA  .115  .115",
      "   D/PA  .038  .038",
      "   T/PA  .008  .008",
      "  HR/PA  .019  .019",
      "   E/PA  .042  .050",
      "   H/PA  .254  .242",
      "",
      "Pitcher Batting .148 .195",  // 12 / 81, 8 / 41
      // per-game rates
      "   IBB/Game .00 .00",
      "  GIDP/Game .32 .20",
      "    SB/Game 0.60 0.40",
      "    SB/AB 0.03 0.03",
      "        SB% 62.5 57.1",  // 1000 / 16, 400 / 7
      "    SH/Game 0.00 0.00",
      "    SF/Game 0.00 0.00",
      "Pitcher SF/Game 0.000 0.000",
      "   HBP/Game 0.00 0.00",
      "    WP/Game 0.200 0.133",
      "    PB/Game 0.000 0.000",
      "OF Ast/Game 0.00 0.00",
      " OF PO/Game 0.00 0.00",
      "IF Ast/Game 13.60 11.33",
      " IF PO/Game 8.40 6.33",
      // handedness
      std::string(88, '-'),
      "Batting Avg .275 .263",
      "",
      "LH batters .300 .275",
      "RH batters .150 .200",
      // no switch hitters: no "SH batters " line
      "",
      "vs LH Pitchers .300 .200",
      "vs RH Pitchers .268 .279",  // 102 / 380, 53 / 190
      "Over 200 AB  LL .300 .200",
      "             LR .300 .300",
      "Big Split LL 70 to 90 points Vs L .000 .000",
      "                             Vs R .000 .000",
      "Big Split LL 100 to 150 points Vs L .000 .000",
      "                               Vs R .000 .000",
      "SB/Game 0.600 0.400",
      std::string(88, '-'),
      // matchup tables
      "BATTING",
      "LH batters                .300 .275",
      "LH batters vs LH pitchers .300 .200    AB:    50",
      "LH batters vs RH pitchers .300 .300    AB:   150",
      "RH batters                .150 .200",
      "RH batters vs RH pitchers .150 .200    AB:    40",
      std::string(88, '-'),
      "WALKS",
      "LH batters                .091 .091",
      "LH batters vs LH pitchers .091 .091",
      "LH batters vs RH pitchers .091 .091",
      "RH batters                .000 .000",
      "RH batters vs RH pitchers .000 .000",
      std::string(88, '-'),
      "DOUBLES % of hits",
      "LH batters                .167 .182",
      "LH batters vs LH pitchers .167 .200",
      "LH batters vs RH pitchers .167 .178",
      "RH batters                .000 .000",
      "RH batters vs RH pitchers .000 .000",
      std::string(88, '-'),
      "TRIPLES % of hits",
      "LH batters                .033 .036",
      "LH batters vs LH pitchers .033 .000",
      "LH batters vs RH pitchers .033 .044",
      "RH batters                .000 .000",
      std::string(88, '-'),
      "HOME RUNS % of hits",
      "LH batters                .083 .091",
      "LH batters vs LH pitchers .067 .100",
      "LH batters vs RH pitchers .089 .089",
      "RH batters                .000 .000",
      "RH batters vs RH pitchers .000 .000",
      std::string(88, '-'),
      "STRIKEOUTS",
      "LH batters vs LH pitchers .200 .200",
      "LH batters vs RH pitchers .133 .133",
      "RH batters vs RH pitchers .000 .000",
      std::string(88, '-'),
      // league by league
      "OF Assists/G 0.000  0.000",
      "5 Inning Pitchers 8.00 6.76",
      "5 Inning Pitchers NL 0.00 0.00",
      "5 Inning Pitchers AL 8.00 6.50",  // 240 / 30, 130 / 20
      "5 Inning Pitchers AT BATS 2.67 2.11",
      "AL Pitchers/G 1.20 1.33",
      "         CG% 0.600 0.533",
      "       Save% 0.000 0.000",
      "Shutouts  3   1 ",
      "HBP/G 0.000 0.000",
      "WP/G 0.200 0.133",
      "PB/G 0.000 0.000",
      "BK  1   0 ",
      "AL SH/G 0.000 0.000",
      "  Error/AB .0458 .0542    *********************",  // 22 / 480, 13 / 240
      "",
      // fielding by position
      "Fielding ASSISTS",
      "P 1.600 1.333",
      "C 0.000 0.000",
      "1B 0.000 0.000",
      "2B 0.000 0.000",
      "3B 0.000 0.000",
      "SS 12.000 10.000",
      "LF 0.000 0.000",
      "CF 0.000 0.000",
      "RF 0.000 0.000",
      "  13.600 11.333",
      "SF/G  0.000 0.000",
      "",
      "Fielding PUTOUTS",
      "P 0.400 0.333",
      "C 0.000 0.000",
      "1B 0.000 0.000",
      "2B 0.000 0.000",
      "3B 0.000 0.000",
      "SS 8.000 6.000",
      "LF 0.000 0.000",
      "CF 0.000 0.000",
      "RF 0.000 0.000",
      "  8.400 6.333",
      "",
      "Fielding DP",
      "P 0.120 0.067",
      "C 0.000 0.000",
      "1B 0.000 0.000",
      "2B 0.000 0.000",
      "3B 0.000 0.000",
      "SS 2.400 2.000",
      "LF 0.000 0.000",
      "CF 0.000 0.000",
      "RF 0.000 0.000",
      "  2.520 2.067",
      "",
      "Fielding Errors",
      "P 0.08 0.07",
      "C 0.00 0.00",
      "1B 0.00 0.00",
      "2B 0.00 0.00",
      "3B 0.00 0.00",
      "SS 0.80 0.80",
      "LF 0.00 0.00",
      "CF 0.00 0.00",
      "RF 0.00 0.00",
      "Throwing Error%(Goal 45%) 38.5",  // 5 of the run's throwing errors over the 13 replay errors
      "  P:0.0",
      "  C:0.0",
      " 1B:0.0",
      " 2B:100.0",  // no replay error at second: the share is over 1
      " 3B:0.0",
      " SS:33.3",  // 4 of 12
      " LF:0.0",
      " CF:0.0",
      " RF:0.0",
      "",
      "Fielding Percentage",
      "P    .962 .962   Errors: 2   1 ",
      "C    .000 .000   Errors: 0   0 ",
      "1B   .000 .000   Errors: 0   0 ",
      "2B   .000 .000   Errors: 0   0 ",
      "3B   .000 .000   Errors: 0   0 ",
      "SS   .962 .952   Errors: 20   12 ",
      "LF   .000 .000   Errors: 0   0 ",
      "CF   .000 .000   Errors: 0   0 ",
      "RF   .000 .000   Errors: 0   0 ",
      "",
      "Pitcher AB/G - NL 0.00 0.00",
      "Pitcher AB/G - AL 3.20 2.67",
      "Pinch At Bats: 0  PH/G/Team 0.00 *****************************",
      "",
  };
  // The shared part is compared before the lengths. A missing or extra line then shows up as the
  // first line number that differs, which tells more than two unequal counts.
  const auto lines = Lines(outcome.Report);
  for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i) EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  EXPECT_EQ(lines.size(), expected.size());
  // The text handed back and the file on disk must agree byte for byte, CR LF included.
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath(std::string(kLeague) + std::string(kReportFileName))), outcome.Report);
  // The refreshed league-wide table holds the records as read.
  ASSERT_GE(league::League().rules.DatabasePlayers.size(), 6u);
  // The table is indexed by record number, so slot 2 holds the second player written. Five records
  // need six slots, and the size is asserted first so that this index cannot run past the end.
  EXPECT_EQ(league::League().rules.DatabasePlayers[2].Get(records::player::LastName), Starter().Get(records::player::LastName));
}

TEST_F(StatCheckTest, ALeagueWithNothingCountedWritesItsLinesWithoutDividingByZero) {
  // The one record belongs to team 0, so it is read but not counted and all sums stay untouched.
  WritePlayers({Outsider("Ghost", 0, 1)});
  const auto outcome = RunLeagueStatCheck();
  ASSERT_TRUE(outcome.Written) << outcome.Problem;
  EXPECT_EQ(outcome.CountedPlayers, 0);
  // A floating-point division by zero would reach the text as inf or nan, so searching the whole
  // report for both covers all its quotients at once.
  EXPECT_EQ(outcome.Report.find("inf"), std::string::npos);
  EXPECT_EQ(outcome.Report.find("nan"), std::string::npos);
  const auto lines = Lines(outcome.Report);
  ASSERT_FALSE(lines.empty());
  // The line on out-of-position games, which opens the report of the hand-made league, is absent
  // here, so the pitcher's line comes first.
  EXPECT_EQ(lines.front(), "Out Of Position Games Played By Pitcher: 0 ");
  // Compares whole lines, trailing blanks included, so a label without its number differs from the
  // same label followed by 0.
  auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
  // Single sums print 0, empty table sums nothing; guarded divisors are 1.
  EXPECT_TRUE(has("Pitcher AB/G - AL 0.00 0.00"));
  // An untouched count prints as empty text while a count that had 0 added prints " 0 ". That is
  // why this line lacks the 0 it shows in the hand-made league.
  EXPECT_TRUE(has("Pinch At Bats: PH/G/Team 0.00 *****************************"));
  EXPECT_TRUE(has("P    .000 .000   Errors: "));
  EXPECT_TRUE(has("        ERA 0.00 0.00"));
  EXPECT_TRUE(has("Shutouts  "));
  // A real divisor of 0 leaves its line out whole, label and all.
  EXPECT_FALSE(has("       Runs 0.00 0.00"));
  // rfind with position 0 tests the start of the line only. Looping over all lines matters because
  // this label occurs twice in a full report.
  for (const auto& line : lines) EXPECT_NE(line.rfind("Batting Avg ", 0), 0u) << line;
  EXPECT_EQ(lines.back(), "");
}

// Replay errors in the league and no throwing error in this run: the share
// and every position's end in 0.0.
TEST_F(StatCheckTest, NoThrowingErrorInThisRunGivesSharesOfNothing) {
  WritePlayers({Shortstop()});
  // The tallies live outside the league folder, so writing new player files does not clear them. A
  // throwing error left over from earlier work would make the shares differ from 0.0.
  engine::TheResultTallies() = {};
  const auto lines = Lines(RunLeagueStatCheck().Report);
  const auto at = std::find(lines.begin(), lines.end(), "Throwing Error%(Goal 45%) 0.0");
  ASSERT_NE(at, lines.end());
  // The nine positions follow the total directly, so the range runs from at + 1 up to but not
  // including at + 10. The assertion before it keeps the iterator arithmetic away from the end of
  // the list.
  const std::vector<std::string> positions(at + 1, at + 10);
  EXPECT_EQ(positions, (std::vector<std::string>{"  P:0.0", "  C:0.0", " 1B:0.0", " 2B:0.0", " 3B:0.0", " SS:0.0",
                                                  " LF:0.0", " CF:0.0", " RF:0.0"}));
}

TEST_F(StatCheckTest, AMissingPlayerFileCountsAsEmptyAndIsNotCreated) {
  // No player file has been written at this point. The check still succeeds with 0 records, and
  // looking for the files must leave none behind in the league folder.
  const auto outcome = RunLeagueStatCheck();
  EXPECT_TRUE(outcome.Written);
  EXPECT_EQ(outcome.RecordCount, 0);
  EXPECT_FALSE(platform::FileExists(platform::HostPath(std::string(kLeague) + "BBPLAYER")));
  EXPECT_FALSE(platform::FileExists(platform::HostPath(std::string(kLeague) + "BBPLAYER2")));
}

TEST_F(StatCheckTest, TheReportReplacesTheOldOneOnlyWhenWrittenWhole) {
  const auto report = platform::HostPath(std::string(kLeague) + std::string(kReportFileName));
  // An older report is put in place first, so the run has to replace an existing file and not
  // merely create one.
  ASSERT_TRUE(platform::WriteFileAtomically(report, "an older report\r\n"));
  WritePlayers({Shortstop()});
  const auto first = RunLeagueStatCheck();
  ASSERT_TRUE(first.Written);
  EXPECT_EQ(platform::ReadWholeFile(report), first.Report);
  // A league folder that is gone: the check says so and writes nothing.
  league::League().folders.LeagueFolder = "C:\\Nowhere\\";
  // The folder named in the league state does not exist now. The run must return a Problem that
  // names it, not create it, and leave the report of the earlier folder as it was.
  const auto second = RunLeagueStatCheck();
  EXPECT_FALSE(second.Written);
  EXPECT_NE(second.Problem.find("Nowhere"), std::string::npos);
  EXPECT_FALSE(platform::FileExists(platform::HostPath("C:\\Nowhere\\" + std::string(kReportFileName))));
  EXPECT_EQ(platform::ReadWholeFile(report), first.Report);
}

// A whole-season folder holds both leagues: the figures of one count its
// players and clubs alone, so the two can be told apart.
TEST_F(StatCheckTest, TheFiguresOfOneLeagueCountItsPlayersAndClubsAlone) {
  auto& teams = league::League().teams.TeamTable;
  // Both clubs are active with the same 50-50 record, so a club figure can be told apart only by
  // its name and not by its value.
  for (int n : {1, 41}) {
    teams[n].Set(records::team::Active, 1);
    teams[n].Set(records::team::Wins, 50);
    teams[n].Set(records::team::Losses, 50);
  }
  PlayerRecord first = Named("Nat", 1, "R", "R", 1);
  // Each batter has 100 plate appearances: 90 + 10 here and 80 + 20 for the other. The walk rates
  // are therefore 10 / 100 = .10, 20 / 100 = .20 and, for both together, 30 / 200 = .15.
  SetBatting(first.Batting(5), {90, 30, 0, 0, 0, 10, 0, 0});
  PlayerRecord second = Named("Am", 41, "R", "R", 2);
  SetBatting(second.Batting(5), {80, 20, 0, 0, 0, 20, 0, 0});
  WritePlayers({first, second});
  struct Case {
    CountedLeague only;
    const char* walks;  // replay BB/PA
    bool firstClub, secondClub;
  };
  for (const Case& c : {Case{CountedLeague::Both, "0.15000", true, true}, Case{CountedLeague::First, "0.10000", true, false},
                        Case{CountedLeague::Second, "0.20000", false, true}}) {
    const auto outcome = RunLeagueFigures(c.only);
    ASSERT_TRUE(outcome.Written) << outcome.Problem;
    // A new map for each case, so that a club line from the run before cannot satisfy or spoil the
    // counts below.
    std::map<std::string, std::string> replay;
    std::istringstream lines(outcome.Report);
    for (std::string line; std::getline(lines, line);) {
      // The name stands before the first tab and the replay value after the last. Lines without a
      // tab are passed over. getline cuts at LF and would leave a CR on the value, so the exact
      // comparison below also demands that nothing follows it.
      const auto tab = line.find('\t'), last = line.rfind('\t');
      if (tab != std::string::npos) replay[line.substr(0, tab)] = line.substr(last + 1);
    }
    // operator[] yields an empty string for a missing name, which fails the comparison, while
    // count below looks up the clubs without adding them to the map.
    EXPECT_EQ(replay["BB/PA"], c.walks);
    EXPECT_EQ(replay.count("W%:NYA"), c.firstClub ? 1u : 0u);
    EXPECT_EQ(replay.count("W%:BOS"), c.secondClub ? 1u : 0u);
  }
}

TEST_F(StatCheckTest, TheButtonDoesNothingWithoutTheDeveloperFolder) {
  WritePlayers({Shortstop()});
  // An empty optional means the button did not act at all. That differs from a run that failed,
  // which returns an outcome with Written false and a Problem.
  EXPECT_FALSE(LeagueStatCheckButton().has_value());
  EXPECT_FALSE(platform::FileExists(platform::HostPath(std::string(kLeague) + std::string(kReportFileName))));
  std::filesystem::create_directories(platform::HostPath(std::string(kDeveloperFolder)));
  const auto outcome = LeagueStatCheckButton();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_TRUE(outcome->Written);
}

TEST(StatCheckRecordCount, ATrailingPartCountsFromATenthOfARecord) {
  // A record is 1200 long, so a tenth is 120: a remainder of 119 is ignored and one of 120 counts
  // as another record. An exact multiple adds nothing.
  EXPECT_EQ(CheckRecordCount(0), 0);
  EXPECT_EQ(CheckRecordCount(1200 * 10 + 119), 10);
  EXPECT_EQ(CheckRecordCount(1200 * 10 + 120), 11);
  EXPECT_EQ(CheckRecordCount(1200 * 10), 10);
}

TEST(StatCheckNotices, OnlyPositionsNeverPlayedInRealLifeWithMoreThanThreeReplayGames) {
  struct Case {
    const char* name;
    int position, realGames, replayGames, storedNumber;
    const char* notice;
  };
  // The rows change one condition at a time: more than three replay games, no real game there, not
  // the pitcher's place, and a stored number equal to the 7 passed to Add. Three replay games fall
  // just short and four are enough.
  const Case cases[] = {
      {"four replay games at short", 6, 0, 4, 7, "NYA SS Real: 0 Replay: 4 Ortle  "},
      {"three are not enough", 6, 0, 3, 7, ""},
      {"played there in real life", 6, 1, 40, 7, ""},
      {"the pitcher's place never", 1, 0, 20, 7, ""},
      {"a stored number that differs", 6, 0, 12, 8, ""},
  };
  // One slot more than the last team number, so team numbers index the array directly and slot 0
  // stays blank.
  std::array<std::string, kLastTeam + 1> teams{};
  teams[1] = "NYA";
  std::array<std::string, 13> positions = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH", "PH", "PR"};
  for (const auto& c : cases) {
    // A check adds up everything given to it, notices included, so each case needs a new one.
    StatCheck check(teams, positions);
    // The blanks around the name are deliberate: the notice shows "Ortle" trimmed at both ends,
    // followed by its own two blanks.
    PlayerRecord p = Named("  Ortle ", 1, "R", "R", c.storedNumber);
    SetFielding(p, c.position, 1, {c.realGames, 0, 0, 0, 0, 0});
    SetFielding(p, c.position, 2, {c.replayGames, 0, 0, 0, 0, 0});
    check.Add(p, PlayerExtraRecord{}, 7);
    EXPECT_EQ(check.CaptionNotices(), c.notice) << c.name;
  }
  // Players of no team, of team 81 and of released players count nowhere.
  for (int team : {0, 81, 99}) {
    StatCheck check(teams, positions);
    PlayerRecord p = Named("Ortle", team, "R", "R", 7);
    // Twelve replay games at short with no real one, and a matching stored number, would raise a
    // notice for a counted team. The team number alone is what keeps it away.
    SetFielding(p, 6, 2, {12, 0, 0, 0, 0, 0});
    check.Add(p, PlayerExtraRecord{}, 7);
    EXPECT_EQ(check.CountedPlayers(), 0) << team;
    EXPECT_EQ(check.CaptionNotices(), "") << team;
  }
}

}  // namespace
}  // namespace halvar::devtools::statcheck

namespace halvar::devtools::statcheck {
namespace {

// Returns the first line that begins with the label. The fallback text matches no expected line,
// so a line left out of the report shows clearly in the failure message.
std::string LineStarting(const std::string& report, const std::string& label) {
  for (const auto& line : Lines(report))
    if (line.rfind(label, 0) == 0) return line;
  return "(none)";
}

// A check with no team abbreviations, for tests that feed records straight to Add and need no
// league folder or player files.
StatCheck ACheck() {
  std::array<std::string, kLastTeam + 1> teams{};
  return StatCheck(teams, league::BuiltInPositionNames());
}

TEST(StatCheckSplits, TheBucketIsTenPointStepsWithHalfAStepGoingUp) {
  struct Case {
    int leftHits, rightHits, bucket;
  };
  // 10000 at-bats against each hand, so the tenth of an at-bat hardly shows.
  for (auto c : {Case{2200, 3000, -8}, Case{2400, 3000, -6}, Case{1000, 3000, -15}, Case{3500, 3000, 5},
                 Case{3000, 1000, 15}}) {
    PlayerRecord p = Named("Lefty", 1, "L", "L", 1);
    SetBatting(p.Batting(1), {10000, c.leftHits, 0, 0, 0, 0, 0, 0});
    SetBatting(p.Batting(4), {10000, c.rightHits, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(SplitBucket(p), c.bucket) << c.leftHits;
  }
}

TEST(StatCheckSplits, ALeftHandedBatterFarWorseAgainstLeftHandersJoinsTheFirstGroup) {
  // Both sides of the at-bat minimum: a real total of 100 joins the group, 99 does not. The split
  // lines are the same in both passes and hold 150 at-bats, so it is the separately stored total
  // that decides.
  for (int totalAtBats : {100, 99}) {
    StatCheck check = ACheck();
    PlayerRecord p = Named("Lefty", 1, "L", "L", 1);
    p.RealBattingTotals().Set(bl::AtBats, totalAtBats);
    SetBatting(p.Batting(1), {50, 10, 0, 0, 0, 0, 0, 0});   // .200 against left-handers
    SetBatting(p.Batting(4), {100, 29, 0, 0, 0, 0, 0, 0});  // .290 against right-handers: bucket -9
    // The replay lines have no part in choosing the group; they supply its second column, 5 / 20 =
    // .250 and 12 / 40 = .300. Outside the group both columns still print, as .000.
    SetBatting(p.Batting(2), {20, 5, 0, 0, 0, 0, 0, 0});
    SetBatting(p.Batting(5), {40, 12, 0, 0, 0, 0, 0, 0});
    check.Add(p, PlayerExtraRecord{}, 1);
    const std::string report = check.Report({});
    const bool inGroup = totalAtBats >= 100;
    EXPECT_EQ(LineStarting(report, "Big Split LL 70 to 90 points Vs L "),
              inGroup ? "Big Split LL 70 to 90 points Vs L .200 .250" : "Big Split LL 70 to 90 points Vs L .000 .000");
    EXPECT_EQ(LineStarting(report, "                             Vs R "),
              inGroup ? "                             Vs R .290 .300" : "                             Vs R .000 .000");
    // Bucket -9 lies in the first group alone, so the wider group must stay at zero in both
    // passes.
    EXPECT_EQ(LineStarting(report, "Big Split LL 100 to 150 points Vs L "), "Big Split LL 100 to 150 points Vs L .000 .000");
  }
}

TEST(StatCheckSums, CountsWidenPastTheFieldsTheyAddUp) {
  StatCheck check = ACheck();
  for (int n = 1; n <= 3; ++n) {
    PlayerRecord p = Named("Many", 1, "R", "R", n);
    // 30000 fits a signed 16-bit field but three of them do not. A sum kept at 16 bits would wrap
    // to 24464 and turn 27000 / 90000 = .300 into an average above 1.
    SetBatting(p.Batting(4), {30000, 9000, 0, 0, 0, 0, 0, 0});
    SetBatting(p.Batting(5), {30000, 9000, 0, 0, 0, 0, 0, 0});
    check.Add(p, PlayerExtraRecord{}, n);
  }
  const std::string report = check.Report({});
  EXPECT_EQ(LineStarting(report, "vs RH Pitchers "), "vs RH Pitchers .300 .300");
  EXPECT_EQ(LineStarting(report, "RH batters vs RH pitchers "), "RH batters vs RH pitchers .300 .300    AB: 90000");
}

}  // namespace
}  // namespace halvar::devtools::statcheck

namespace halvar::devtools::statcheck {
namespace {

TEST(StatCheckPitchers, TheRealSetChoosesTheBucketAndTheFiveInningStarters) {
  struct Case {
    const char* name;
    int realStarts, realComplete, realOuts, replayGames, replayStarts;
    const char* bucketLine;      // complete games over starts + 0.1, then the counts
    const char* fiveInningLine;  // the league block's innings per start, or "(none)"
  };
  // The bucket's label is its lower edge: 3 of 10 reaches 30%, while 1 of 11 is about 9% and falls
  // to the 1% line. The replay's 2 of 10 is printed on the line the real ratio chose. The
  // quotients divide by starts plus 0.1, so 3 / 10.1 shows as 0.30.
  const Case cases[] = {
      {"three in ten: the 30% bucket", 10, 3, 150, 10, 10, "   30% 0.30 0.20   3/ 2", "5 Inning Pitchers 5.00 5.00"},
      {"one in eleven: the 1% bucket", 11, 1, 165, 10, 10, "    1% 0.09 0.20   1/ 2", "5 Inning Pitchers 5.00 5.00"},
      {"nine starts in ten replay games", 10, 3, 150, 10, 9, "   30% 0.30 0.22   3/ 2", "5 Inning Pitchers 5.00 0.00"},
      {"short of five innings a game", 10, 3, 149, 10, 10, "   30% 0.30 0.20   3/ 2", "(none)"},
  };
  for (const auto& c : cases) {
    StatCheck check = ACheck();
    PlayerRecord p = Named("Arm", 1, "R", "R", 1);
    // Real games equal real starts, so 150 outs in 10 games are exactly five innings each and 149
    // fall short. Below that mark nobody qualifies and the whole line is left out, however long
    // the replay outings were.
    SetPitching(p, 1, {c.realStarts, c.realStarts, c.realComplete, 5, 5, 0, 0, c.realOuts, 0, 0, 0, 0});
    // Nine starts in ten replay games empty the replay column, while the 19 in 20 of the hand-made
    // league still count. The real column stays in both cases.
    SetPitching(p, 2, {c.replayGames, c.replayStarts, 2, 5, 5, 0, 0, 150, 0, 0, 0, 0});
    check.Add(p, PlayerExtraRecord{}, 1);
    const auto lines = Lines(check.Report({}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.bucketLine), lines.end()) << c.name;
    // The league block's line; the usage block's one goes on past its values.
    std::string fiveInning = "(none)";
    // The league block also has NL, AL and AT BATS lines that begin with the same words; the
    // length test drops them because they are longer. It relies on both values having one digit
    // before the point.
    for (const auto& line : lines)
      if (line.rfind("5 Inning Pitchers ", 0) == 0 && line.find("RELIEF") == std::string::npos &&
          line.size() == std::string("5 Inning Pitchers 0.00 0.00").size())
        fiveInning = line;
    EXPECT_EQ(fiveInning, c.fiveInningLine) << c.name;
  }
}

}  // namespace
}  // namespace halvar::devtools::statcheck

namespace halvar::devtools::statcheck {
namespace {

// How long relievers go and how often starters relieve: the outs a game of
// pitchers who never started (left out of a set in which they started), and
// the relief games of pitchers who started most of their real games.
TEST(StatCheckPitchers, ReliefOutingsAndStartersInRelief) {
  StatCheck check = ACheck();
  PlayerRecord closer = Named("Shut", 1, "R", "R", 1);
  // Sixty real games without a start, 180 outs. With the next pitcher's 20 games and 60 outs the
  // real side comes to 240 outs in 80 games, 3 a game.
  SetPitching(closer, 1, {60, 0, 0, 3, 3, 0, 0, 180, 0, 0, 0, 0});
  SetPitching(closer, 2, {40, 0, 0, 2, 2, 0, 0, 100, 0, 0, 0, 0});
  check.Add(closer, PlayerExtraRecord{}, 1);
  // Never started in real life, started once in the replay: his replay set is left out.
  PlayerRecord swing = Named("Swing", 1, "R", "R", 2);
  SetPitching(swing, 1, {20, 0, 0, 1, 1, 0, 0, 60, 0, 0, 0, 0});
  // The single start takes all ten games and 45 outs out of the replay relief figure, which leaves
  // the closer's 100 / 40 = 2.5. The real set stays in, since each set is judged by its own
  // starts.
  SetPitching(swing, 2, {10, 1, 0, 1, 1, 0, 0, 45, 0, 0, 0, 0});
  check.Add(swing, PlayerExtraRecord{}, 2);
  PlayerRecord starter = Named("Ace", 1, "R", "R", 3);
  SetPitching(starter, 1, {32, 30, 2, 10, 10, 0, 0, 600, 0, 0, 0, 0});
  // Relief games are games minus starts: 32 - 30 = 2 real and 33 - 28 = 5 replay. The previous
  // pitcher's nine replay relief games are not added, because he did not start most of his real
  // games.
  SetPitching(starter, 2, {33, 28, 1, 8, 6, 0, 0, 520, 0, 0, 0, 0});
  check.Add(starter, PlayerExtraRecord{}, 3);
  // Keyed by name so the assertions do not depend on the order of the figures. at throws on a
  // missing name, which fails the test, where operator[] would hand back an empty figure to
  // dereference.
  std::map<std::string, ReplayFigure> f;
  for (auto& figure : check.Figures({})) f[figure.Name] = figure;
  EXPECT_DOUBLE_EQ(*f.at("RPOuts/G").Real, 240.0 / 80);
  EXPECT_DOUBLE_EQ(*f.at("RPOuts/G").Replay, 100.0 / 40);
  // The starts count the team games, ties among them: 30 real, 29 replay.
  EXPECT_DOUBLE_EQ(*f.at("SPRelief/G").Real, 2.0 / 30);
  // The divisor 29 is this starter's 28 replay starts plus the one by the pitcher who otherwise
  // relieves. Wins and losses would give only 11 + 9 = 20 games, so the expected value tells the
  // two ways of counting apart.
  EXPECT_DOUBLE_EQ(*f.at("SPRelief/G").Replay, 5.0 / 29);
}

}  // namespace
}  // namespace halvar::devtools::statcheck
