// The draft order: the loop style's mirrored picks, the random order,
// a made pick taken back (the player a free agent with his home park, his
// club loaded, without him and saved, the pick open again; none during a
// game), and the grid report.
#include <gtest/gtest.h>

#include <set>

#include <algorithm>

#include "draft/draft_order.h"
#include "draft/placing.h"
#include "draft/draft_reports.h"
#include "draft/player_figures.h"
#include "draft/draft_run.h"
#include "draft/draft_state.h"
#include "draft/pool.h"
#include "formulas/random.h"
#include "league/files/league_file_io.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/files.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "draft/draft_fixture.h"

namespace halvar::draft {
namespace {

using namespace testing;
namespace pl = records::player;
namespace tm = records::team;

TEST(DraftOrder, TheLoopMirrorsEvenRounds) {
  struct Case {
    int pick, round, style, teams, want;
  };
  // In an even round of the loop style the pick becomes teams + 1 - pick: pick 3 of 12 turns into
  // 12 + 1 - 3 = 10, in round 50 as in round 2. Odd rounds and the standard style leave it alone.
  // With one team the mirror gives 1 + 1 - 1 = 1.
  const Case cases[] = {
      {3, 2, log_fields::kLoopStyle, 12, 10},     {3, 3, log_fields::kLoopStyle, 12, 3},
      {3, 50, log_fields::kLoopStyle, 12, 10},    {1, 2, log_fields::kLoopStyle, 12, 12},
      {3, 2, log_fields::kStandardStyle, 12, 3},  {1, 2, log_fields::kLoopStyle, 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PickInRound(c.pick, c.round, c.style, c.teams), c.want) << c.pick << " in round " << c.round;
}

// Record `number` of a league file changed on the disk, as another program would.
template <class Record, class Edit>
void EditOnFile(std::string_view name, int number, Edit edit) {
  // The whole file is read, one record in it replaced, and the file written back. The league in
  // memory is not told, so the two differ until something reads the file again.
  const auto path = league::leaguefile::InFolder(league::League().folders.LeagueFolder, name).host;
  std::string bytes = *platform::ReadWholeFile(path);
  Record record;
  league::leaguefile::GetRecord(bytes, Record::kRecordLength, number, record.span());
  edit(record);
  league::leaguefile::PutRecord(bytes, Record::kRecordLength, number, record.span());
  // A failed ASSERT leaves only this helper, not the test that called it, and it needs a function
  // that returns void.
  ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
}

// Each test gets its own fixture object and with it a newly made league, built before SetUp runs;
// that is why SetUp begins by asking whether it is ready.
class OrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(league_.Ready()) << league_.Result().message;
    ASSERT_TRUE(ReadDraftLog());
    ASSERT_TRUE(LoadAgents());
    // Set after the log is read, since reading it later would replace both values. They are
    // changed in memory only; SetUp does not write the log.
    Draft().Log.Set(log_fields::RoundCount, 7);
    Draft().Log.Set(log_fields::DraftStyle, log_fields::kLoopStyle);
  }
  DraftLeague league_;
};

TEST_F(OrderTest, FillingEveryRoundSkipsMadePicks) {
  const std::vector<int> teams = TeamsByCity();
  ASSERT_EQ(teams.size(), 10u);
  FillOrderByCity();
  // With ten clubs and the loop, the club first in round 1 picks at 10 + 1 - 1 = 10 in round 2 and
  // first again in round 3.
  EXPECT_EQ(OrderAt(2, 10), teams[0]);
  EXPECT_EQ(OrderAt(3, 1), teams[0]);
  // Any player number other than 0 marks the pick as made. Changing round 1 afterwards would reach
  // 2.10 and 3.1 alike, but only the open one, 3.1, may take the new club.
  Draft().Log.Set(log_fields::DraftedPlayer(2, 10), 5);
  EnterTeam(1, 1, teams[1], true);
  EXPECT_EQ(OrderAt(2, 10), teams[0]) << "a made pick keeps its club";
  EXPECT_EQ(OrderAt(3, 1), teams[1]);
}

TEST_F(OrderTest, ARandomOrderFillsAllFiftyRoundsUntilThePicksBegin) {
  ASSERT_EQ(RandomDraftOrder(), "");
  std::vector<int> first;
  for (int p = 1; p <= 10; ++p) first.push_back(OrderAt(1, p));
  // The order cannot be foreseen, so both lists are sorted: equal lists then mean that each club
  // was drawn once and none left out.
  std::vector<int> sorted = first;
  std::sort(sorted.begin(), sorted.end());
  std::vector<int> teams = TeamsByCity();
  std::sort(teams.begin(), teams.end());
  EXPECT_EQ(sorted, teams) << "every club once";
  // Rounds 2 and 50 are both even and so mirrored alike, and 50 lies far beyond the round count of
  // 7 set above.
  EXPECT_EQ(OrderAt(50, 1), OrderAt(2, 1)) << "beyond the round count too";
  // One made pick is enough to refuse a new random order. An empty string, as in the first call,
  // means it was done.
  Draft().Log.Set(log_fields::DraftedPlayer(1, 1), 5);
  EXPECT_EQ(RandomDraftOrder(), "The draft has already begun!");
}

// The club goes through team slot 1 and its save: what the loader repairs
// on the way (a teammate's marks, the lineup names, the saved mark, the city's
// "*") is in its files afterwards, and slot 1 holds the club.
TEST_F(OrderTest, ATakenBackPickLeavesThePlayerAFreeAgentWithHisPark) {
  namespace lf = league::leaguefile;
  // The order has to be filled first: the club that makes pick 1.1 is read from it below.
  FillOrderByCity();
  ScanForOpenPick();
  std::vector<int> agents;
  for (int n = 1; n <= PlayerCount() && agents.size() < 2; ++n)
    if (IsDraftable(n) && Player(n).Get(pl::HomePark) > 1) agents.push_back(n);
  ASSERT_EQ(agents.size(), 2u);
  const int agent = agents[0], mate = agents[1];
  // Noted before the pick is made, as the value his record in the file must show once he is a free
  // agent again.
  const int park = Player(agent).Get(pl::HomePark);
  const int club = OrderAt(1, 1);
  ASSERT_EQ(MakePick(1, 1, club, agent), Placement::Placed);
  // The teammate is put on the roster directly, not by a pick, so taking back 1.1 must leave him
  // on the club.
  ASSERT_EQ(PutPlayerOnTeam(mate, club, 2), Placement::Placed);
  EXPECT_EQ(OrderCellText(1, 1).find(" - ") != std::string::npos, true);
  // The club is cleared only to see the cell's text without it. It has to be put back, since the
  // take-back below is expected to work on this club.
  Draft().Log.Set(log_fields::DraftOrder(1, 1), 0);
  EXPECT_EQ(OrderCellText(1, 1), " - " + PoolShortName(agent)) << "a made pick with no club still shows its player";
  Draft().Log.Set(log_fields::DraftOrder(1, 1), club);

  auto file = [](std::string_view name) { return lf::InFolder(league::League().folders.LeagueFolder, name).host; };
  namespace mg = records::manager;
  // These edits come after both placements, so that no save of theirs can write over them. Each
  // leaves something for the load to mend: the mate's marker goes from 0 to 99, the city's "*" to
  // "x", the saved mark from 0 to 33 and the lineup names' mark from 0 to 222.
  EditOnFile<records::PlayerRecord>(pl::kFileName, mate, [](auto& p) { p.Set(pl::NoLinkMarker, 0); });
  EditOnFile<records::TeamRecord>(tm::kFileName, club,
                                  [](auto& t) { t.Set(tm::City, platform::RTrim(t.Get(tm::City)) + "*"); });
  EditOnFile<records::ManagerRecord>(mg::kFileName, club, [](auto& m) { m.Set(mg::SavedMarker, 0); });
  // Lineups share the managers' file, and a club's lineup record lies 80 places after its manager
  // record.
  EditOnFile<records::LineupRecord>(mg::kFileName, club + 80,
                                    [](auto& l) { l.Set(records::lineup::LineupNamesMarker, 0); });
  // Cleared so that finding the club in slot 1 afterwards can only come from the take-back, not
  // from the placements before it.
  league::Game().SideTeamNumber[1] = 0;

  ASSERT_EQ(TakeBackPick(1, 1), "");
  // Read from the disk again, because the repairs must have been saved and not just made in
  // memory.
  const std::string players = *platform::ReadWholeFile(file(pl::kFileName));
  records::PlayerRecord onFile, mateOnFile;
  lf::GetRecord(players, pl::kRecordLength, agent, onFile.span());
  lf::GetRecord(players, pl::kRecordLength, mate, mateOnFile.span());
  EXPECT_EQ(onFile.Get(pl::TeamNumber), 99);
  EXPECT_EQ(onFile.Get(pl::HomePark), park);
  EXPECT_EQ(mateOnFile.Get(pl::TeamNumber), club);
  EXPECT_EQ(mateOnFile.Get(pl::NoLinkMarker), 99) << "the load's repair of a teammate saved";
  records::TeamRecord team;
  lf::GetRecord(*platform::ReadWholeFile(file(tm::kFileName)), tm::kRecordLength, club, team.span());
  EXPECT_EQ(platform::RTrim(team.Get(tm::City)).back(), 'x');
  // The player must be gone from the roster in both places, the team file and the club in memory.
  for (int k = 1; k <= tm::kRosterPlaces; ++k) {
    EXPECT_NE(team.Get(tm::RosterRecordNumbers, Z(k)), agent);
    EXPECT_NE(Club(club).Get(tm::RosterRecordNumbers, Z(k)), agent);
  }
  const std::string managers = *platform::ReadWholeFile(file(mg::kFileName));
  records::ManagerRecord manager;
  records::LineupRecord lineup;
  lf::GetRecord(managers, mg::kRecordLength, club, manager.span());
  lf::GetRecord(managers, mg::kRecordLength, club + 80, lineup.span());
  EXPECT_EQ(manager.Get(mg::SavedMarker), 33);
  EXPECT_EQ(lineup.Get(records::lineup::LineupNamesMarker), 222);
  EXPECT_EQ(platform::RTrim(lineup.Get(records::lineup::LineupNames, 1)), "1 vs Left");
  EXPECT_EQ(league::Game().SideTeamNumber[1], club);
  EXPECT_EQ(league::TeamLoader().LoadedTeam[1], club) << "slot 1 holds the club";
  EXPECT_TRUE(PickOpen(1, 1));
  EXPECT_EQ(OrderAt(1, 1), club);
  EXPECT_TRUE(IsDraftable(agent)) << "back in the pool";
}

TEST_F(OrderTest, APickIsNotTakenBackDuringAGame) {
  FillOrderByCity();
  int agent = 0;
  for (int n = 1; n <= PlayerCount() && agent == 0; ++n)
    if (IsDraftable(n)) agent = n;
  const int club = OrderAt(1, 1);
  ASSERT_EQ(MakePick(1, 1, club, agent), Placement::Placed);
  // The game state is shared by the tests, so the flag is lowered again right after the call. The
  // check between is an EXPECT, which lets the test go on to that line when it fails.
  league::Game().GameInProgress = true;
  EXPECT_EQ(TakeBackPick(1, 1), "A pick cannot be taken back while a game is in progress.");
  league::Game().GameInProgress = false;
  // A refusal changes nothing: the log still names the player and he stays out of the pool.
  EXPECT_EQ(PickedAt(1, 1), agent);
  EXPECT_FALSE(IsDraftable(agent));
}

// The scan tells each round it leaves with no open pick, as the window's
// round label shows it; a complete draft ends one round past the last.
TEST_F(OrderTest, TheScanTellsEachRoundItPassesWithNoOpenPick) {
  FillOrderByCity();
  struct Case {
    int roundsMade;
    std::vector<int> heard;
    int round;
  };
  const Case cases[] = {{0, {}, 1}, {2, {1, 2}, 3}, {7, {1, 2, 3, 4, 5, 6, 7}, 8}};
  for (const Case& c : cases) {
    // All seven rounds are written for every case, open ones as 0, so nothing is left over from
    // the case before. Player 1 stands in every made pick, as the scan only has to find it filled.
    for (int r = 1; r <= 7; ++r)
      for (int p = 1; p <= 10; ++p) Draft().Log.Set(log_fields::DraftedPlayer(r, p), r <= c.roundsMade ? 1 : 0);
    std::vector<int> heard;
    // With two rounds made, the scan passes 1 and 2, reports both and stops in 3. With all seven
    // made it reports each and ends at 8, one past the round count.
    ScanForOpenPick(nullptr, [&heard](int round) { heard.push_back(round); });
    EXPECT_EQ(heard, c.heard) << c.roundsMade << " rounds made";
    EXPECT_EQ(Draft().DraftRound, c.round) << c.roundsMade << " rounds made";
  }
}

TEST_F(OrderTest, TheGridReportHasABlockForEveryThreeRounds) {
  FillOrderByCity();
  const auto lines = DraftGridReport();
  int headings = 0;
  // Each true counts as 1, so this adds up the lines that open a block; the other rounds named on
  // the same line are not counted.
  for (const auto& line : lines) headings += line.starts_with("    Round ");
  EXPECT_EQ(headings, 3) << "7 rounds: blocks 1-3, 4-6, 7-9";
  EXPECT_EQ(lines[0], "Draft Grid");
  bool nine = false;
  for (const auto& line : lines) nine = nine || line.find("Round 9") != std::string::npos;
  EXPECT_TRUE(nine);
}

// Each round's entry starts at its column: one that fills the columns before
// it exactly is not pushed on, one that runs past is followed on the same line.
TEST_F(OrderTest, TheGridReportPutsEachRoundAtItsColumn) {
  FillOrderByCity();
  std::vector<int> agents;
  for (int n = 1; n <= PlayerCount() && agents.size() < 2; ++n)
    if (IsDraftable(n)) agents.push_back(n);
  ASSERT_EQ(agents.size(), 2u);
  ASSERT_EQ(MakePick(1, 1, OrderAt(1, 1), agents[0]), Placement::Placed);
  // A reference to the pool's own record, so the report sees each new name at once. The names are
  // changed in memory only.
  auto& first = league::League().rules.DatabasePlayers[Z(agents[0])];
  first.Set(pl::LastName, std::string(15, 'L'));
  first.Set(pl::FirstName, "");
  // Measured before the second pick is made, while the line holds round 1's entry alone. The first
  // name is then the only thing that changes its length.
  const std::size_t bare = DraftGridReport()[4].size();  // the entry with no first name
  ASSERT_EQ(MakePick(2, 1, OrderAt(2, 1), agents[1]), Placement::Placed);
  struct Case {
    std::size_t entry, round2At;
  };
  // Round 2 starts at column 34. An entry of 34 characters ends just before it and nothing is
  // added, one of 33 gets a single blank, and one of 37 pushes round 2 on to 37.
  for (const Case c : {Case{34, 34}, Case{33, 34}, Case{37, 37}}) {
    // Pads the first name until the entry has the wanted length. The subtraction is unsigned, so
    // the bare entry must not be longer than the shortest case, 33.
    first.Set(pl::FirstName, std::string(c.entry - bare, 'F'));
    const auto lines = DraftGridReport();
    ASSERT_GT(lines.size(), 4u);
    EXPECT_EQ(lines[4].substr(c.round2At, 4), "  1 ") << "an entry " << c.entry << " long";
    EXPECT_EQ(lines[5], "") << "no wrap: pick 2 has no pick made";
  }
}

// A club's picks list names a man without a fielding game an outfielder drawn
// at each look, from the display's own chance, so a seeded draft goes on as before.
TEST_F(OrderTest, ThePicksReportDrawsItsOutfielderFromTheDisplaysChance) {
  FillOrderByCity();
  // Looks for a man with no fielding position and at most five pitching games, since only such a
  // man has his position drawn. The test is skipped if the league has none.
  int agent = 0;
  for (int n = 1; n <= PlayerCount() && agent == 0; ++n)
    if (IsDraftable(n) && MostFieldingGamesPosition(Player(n)) == 0 && RealPitchingGames(Player(n)) <= 5) agent = n;
  if (agent == 0) GTEST_SKIP() << "the league holds no free agent without a fielding game";
  const int club = OrderAt(1, 1);
  ASSERT_EQ(MakePick(1, 1, club, agent), Placement::Placed);
  // The report is made between seeding and the next draw. The same seed without a report must give
  // the same number, so the report took nothing from the seeded sequence.
  formulas::SeedRandom(77);
  const auto lines = DraftChoicesReport(club);
  const int next = formulas::RandomNumber(1000);
  formulas::SeedRandom(77);
  EXPECT_EQ(formulas::RandomNumber(1000), next);
  ASSERT_GE(lines.size(), 3u);
  const std::string& first = lines[2];
  EXPECT_TRUE(first.find(" LF ") != std::string::npos || first.find(" CF ") != std::string::npos ||
              first.find(" RF ") != std::string::npos)
      << first;
  std::set<std::string> drawn;
  // The position stands in the two characters from column 7 of the first pick's line. Forty looks
  // make it very unlikely that positions really drawn anew would all come out the same.
  for (int look = 0; look < 40; ++look) drawn.insert(DraftChoicesReport(club)[2].substr(7, 2));
  EXPECT_GT(drawn.size(), 1u) << "drawn again at every look";
  for (const std::string& q : drawn) EXPECT_TRUE(q == "LF" || q == "CF" || q == "RF") << q;
}

}  // namespace
}  // namespace halvar::draft
