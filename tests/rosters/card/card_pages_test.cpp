// The card's pages over the 1927 New York club: showing them writes nothing,
// the sums are wide, the versus-team page counts a game in progress once, the
// usage stores and the history from a small encyclopedia file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/card/card_header.h"
#include "rosters/card/card_pages.h"
#include "support/card_every_page.h"
#include "rosters/card/history.h"
#include "rosters/card/ratings_page.h"
#include "rosters/card/split_grids.h"
#include "rosters/card/usage_page.h"
#include "support/game_fixture.h"

namespace halvar::rosters::card {
namespace {

namespace pl = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pt = records::pitching_line;
namespace fl = records::fielding_line;

// The tests put one club into loader slot 1, change fields of its players in place, build a header
// or page from slot, player number and club, and compare cells as text. Builders read the loader's
// records, the league tables and rules, and two separate game states, all of them global, so an
// edit has to come before the build that should show it. Tests of stores and repairs go the other
// way: they call the function, then read the record back. The history tests add a temporary file
// of raw player records, and the double-play test works on bare records with no club loaded.
constexpr int kYankees = 5;

// Every test on this fixture starts with the club loaded and both player numbers found. The
// numbers index the loader's arrays directly, so a test body has to be kept from running with a
// player who was not found.
class CardPagesTest : public ::testing::Test {
 protected:
  // A failed ASSERT in SetUp makes the framework skip the test body. The installed check therefore
  // comes before the load, and the zero checks last, since Find answers 0 for a name that is not
  // in the club.
  void SetUp() override {
    ASSERT_TRUE(season.Installed());
    ASSERT_TRUE(season.LoadClub(1, kYankees));
    ruth = Find("Ruth");
    hoyt = Find("Hoyt");
    ASSERT_NE(ruth, 0);
    ASSERT_NE(hoyt, 0);
  }
  // Walks player numbers 1 to 100 of slot 1 and returns the lowest whose trimmed last name
  // matches. Numbering starts at 1, which leaves 0 free to mean that nobody matched.
  static int Find(const std::string& last) {
    for (int p = 1; p <= 100; ++p)
      if (platform::Trim(Player(p).Get(pl::LastName)) == last) return p;
    return 0;
  }
  // Gives a reference into the loader's own array, not a copy, so a Set through it is what the
  // next page build reads. Slot 1 is fixed here and has to agree with the slot the tests pass to
  // SourceOf.
  static records::PlayerRecord& Player(int p) { return league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)]; }
  static records::PlayerExtraRecord& Extra(int p) { return league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(p)]; }

  testing::SeasonGame season{"1927", "AL"};
  int ruth = 0, hoyt = 0;
};

TEST_F(CardPagesTest, ShowingEveryPageOfEveryPlayerWritesNothing) {
  auto& loader = league::TeamLoader();
  // These five have to be copies taken before the first page is built. A reference would compare
  // each table with itself afterwards, and the test could not fail.
  const auto players = loader.GamePlayers[1];
  const auto extras = loader.GamePlayers2[1];
  const auto playoffs = loader.GamePlayoffStats[1];
  const auto daily = league::DailyStatus().PermanentEPC;
  const auto setup = league::League().setup.GameSetup;
  int shown = 0;
  for (int p = 1; p <= 100; ++p) {
    // A blank last name marks an unused place in the club, which has no card to show.
    if (platform::Trim(Player(p).Get(pl::LastName)).empty()) continue;
    const CardSource s = SourceOf(1, p, kYankees);
    BuildEveryPage(s);
    // The cast relies on the tabs being numbered from 0 up to kCardTabCount without gaps. Just the
    // side effects matter here, so the text is thrown away.
    for (int t = 0; t < kCardTabCount; ++t) (void)CardText(s, static_cast<CardTab>(t));
    ++shown;
  }
  // Guards against an empty pass: with no named players the loop would build nothing, and the
  // comparisons below would all hold.
  EXPECT_GT(shown, 20);
  EXPECT_TRUE(loader.GamePlayers[1] == players);
  EXPECT_TRUE(loader.GamePlayers2[1] == extras);
  EXPECT_TRUE(loader.GamePlayoffStats[1] == playoffs);
  EXPECT_EQ(league::DailyStatus().PermanentEPC, daily);
  EXPECT_TRUE(league::League().setup.GameSetup == setup);
}

// Row 0 of a main grid is the real season and row 1 the replay. A replay row without games stays
// blank instead of showing zeros, so the tests can tell "no games" from "nothing done".
TEST_F(CardPagesTest, TheMainGridsOfABatterAndAPitcher) {
  const CardPage batting = BattingPage(SourceOf(1, ruth, kYankees));
  const DisplayGrid* bat = batting.Find("BatGrid");
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->Cell(0, 0), "Real");
  EXPECT_EQ(bat->Cell(0, 7), "60");  // home runs, from the totals line
  EXPECT_EQ(bat->Cell(0, 19), ".356");
  EXPECT_EQ(bat->Cell(1, 1), "") << "no replay games yet";

  const CardHeader header = BuildHeader(SourceOf(1, ruth, kYankees));
  EXPECT_EQ(header.name, "3 Babe Ruth - Yankees") << "the number the program's own table gives him";
  EXPECT_EQ(header.caption, "Babe Ruth Statistics and Ratings");
  EXPECT_EQ(header.internetCaption, "Ruth on the Web");
  // The opening tab is chosen from the record alone, with no slot or club: the same call gives
  // Batting for this player and Pitching for the other one below.
  EXPECT_EQ(OpeningTab(Player(ruth)), CardTab::Batting);

  const CardPage pitching = PitchingPage(SourceOf(1, hoyt, kYankees));
  const DisplayGrid* pitch = pitching.Find("PitchGrid");
  ASSERT_NE(pitch, nullptr);
  EXPECT_EQ(pitch->Cell(0, 4), "256.1");
  EXPECT_EQ(pitch->Cell(0, 18), "22");
  EXPECT_EQ(pitch->Cell(0, 24), "2.63");
  EXPECT_EQ(OpeningTab(Player(hoyt)), CardTab::Pitching);
}

// The value rating shows on a ten-point scale; one above 100 is lowered to
// 100 in the table, which the roster grid reads too.
TEST_F(CardPagesTest, AValueRatingAbove100IsShownAndKeptAs100) {
  // A reference to the table entry, because building the header is expected to write here. For 130
  // the entry drops to 100 and the text is 100 / 10 = 10.0; 75 is within range, stays 75 and reads
  // 7.5.
  auto& stored = league::League().teams.RosterValueRatings[1][static_cast<std::size_t>(ruth)];
  const struct {
    int rating;
    const char* shown;
    int kept;
  } cases[] = {{130, "Rating: 10.0", 100}, {100, "Rating: 10.0", 100}, {75, "Rating: 7.5", 75}, {0, "Rating: 0.0", 0}};
  for (const auto& c : cases) {
    // Set afresh for each case, since the build before may have lowered the entry.
    stored = c.rating;
    EXPECT_EQ(BuildHeader(SourceOf(1, ruth, kYankees)).rating, c.shown) << c.rating;
    EXPECT_EQ(stored, c.kept) << c.rating;
  }
}

// The draft's view names a free agent's original team, even one the card's
// own club rule would leave out; blank shows nothing.
TEST_F(CardPagesTest, TheDraftsViewShowsTheOriginalTeamInParentheses) {
  // The mark stays at 99 through all four cases, so only the abbreviation and the view can change
  // the result.
  auto& p = Player(ruth);
  p.Set(pl::OriginalTeamMark, std::uint8_t{99});
  const std::string own =
      platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(kYankees)].Get(records::team::Abbreviation));
  // An empty abbreviation would turn the first two cases into the blank case, and the own-club
  // rule would go untested.
  ASSERT_FALSE(own.empty());
  struct Case {
    std::string original;
    bool draftView;
    std::string shown;
  };
  // The view matters for the player's own club: shown in parentheses with it, left out without it.
  // "ZZZ" is another club and shows even without the view, while blanks give no empty parentheses
  // even with it.
  for (const Case& c : {Case{own, true, "(" + own + ")"}, Case{own, false, ""}, Case{"ZZZ", false, "(ZZZ)"},
                        Case{"   ", true, ""}}) {
    SCOPED_TRACE(c.original + (c.draftView ? " draft" : ""));
    p.Set(pl::OriginalTeam, c.original);
    CardSource s = SourceOf(1, ruth, kYankees);
    s.draftView = c.draftView;
    EXPECT_EQ(BuildHeader(s).originalTeam, c.shown);
  }
}

TEST_F(CardPagesTest, APlusRowNeedsItsParkAndSeasonInTheTables) {
  auto& p = Player(ruth);
  const CardPage shown = BattingPage(SourceOf(1, ruth, kYankees));
  const DisplayGrid* plus = shown.Find("BattingPlusGrid");
  ASSERT_NE(plus, nullptr);
  // stoi throws on an empty cell, so a missing real row fails the test here as well as a low value
  // would.
  EXPECT_GT(std::stoi(plus->Cell(0, 4)), 150) << "his real OPS+";
  EXPECT_EQ(plus->Cell(1, 1), "") << "no replay at bats";
  const CardPage pitcher = PitchingPage(SourceOf(1, hoyt, kYankees));
  EXPECT_FALSE(pitcher.Find("PitchingPlusGrid")->Cell(0, 1).empty());
  // Both numbers lie outside the park table, one below it and one above. The batter's four cells
  // go blank for them, while the pitcher's cell must still be filled.
  for (int park : {0, 1001}) {
    p.Set(pl::HomePark, static_cast<std::int16_t>(park));
    Player(hoyt).Set(pl::HomePark, static_cast<std::int16_t>(park));
    const CardPage page = BattingPage(SourceOf(1, ruth, kYankees));
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(page.Find("BattingPlusGrid")->Cell(0, c), "") << "park " << park;
    // Without a park the pitcher's factor is one half: half his unadjusted ERA+.
    EXPECT_FALSE(PitchingPage(SourceOf(1, hoyt, kYankees)).Find("PitchingPlusGrid")->Cell(0, 1).empty()) << "park " << park;
  }
  p.Set(pl::Year, std::int16_t{1850});
  // Replaces the 1001 left by the loop. With that park still in the record the cell would be blank
  // anyway, and the check would say nothing about the year.
  p.Set(pl::HomePark, std::int16_t{1});
  EXPECT_EQ(BattingPage(SourceOf(1, ruth, kYankees)).Find("BattingPlusGrid")->Cell(0, 1), "") << "a season before the tables";
}

TEST_F(CardPagesTest, HiddenRealStatisticsLeaveTheRealRowsBare) {
  // Set before the page is built, because the rule is read during the build. The row itself
  // remains with its label, so the rows below keep their numbers; that is why the loop over blank
  // cells starts at column 1.
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{1});
  const CardSource s = SourceOf(1, ruth, kYankees);
  const CardPage page = BattingPage(s);
  const DisplayGrid* bat = page.Find("BatGrid");
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->Cell(0, 0), "Real");
  for (int c = 1; c < bat->ColumnCount(); ++c) EXPECT_EQ(bat->Cell(0, c), "") << c;
  // The same rule also empties the money text in the header, not just the grid.
  EXPECT_EQ(BuildHeader(s).money, "");
}

TEST_F(CardPagesTest, SumsPastAFieldsWidthAreShownWhole) {
  auto& p = Player(ruth);
  for (std::size_t k : {2u, 5u}) {
    p.Batting(k).Set(bl::AtBats, std::int16_t{30000});
    p.Batting(k).Set(bl::Hits, std::int16_t{20000});
    p.Batting(k).Set(bl::HomeRuns, std::uint8_t{250});
  }
  // A replay row with no games is left blank, so the player needs a games count for the sums to
  // appear.
  p.BattingExtra(2).Set(bx::Games, std::int16_t{150});
  const CardSource s = SourceOf(1, ruth, kYankees);
  const CardPage page = BattingPage(s);
  const DisplayGrid* bat = page.Find("BatGrid");
  ASSERT_NE(bat, nullptr);
  EXPECT_EQ(bat->Cell(1, 3), "60000");
  EXPECT_EQ(bat->Cell(1, 7), "500");
  EXPECT_EQ(bat->Cell(1, 19), ".667");
  // The header makes its own highlight from the same two lines, so its sum has to be as wide as
  // the grid's.
  EXPECT_EQ(BuildHeader(s).highlight, "500 Home Runs");
}

TEST_F(CardPagesTest, AGameInProgressCountsOnlyInItsOpponentsRow) {
  auto& x = Extra(ruth);
  const int a = 1, b = 2;  // two other clubs of the league
  // Both clubs get the same stored figures, so a difference between their rows can come only from
  // the game in progress.
  for (int t : {a, b}) {
    x.Set(px::VsTeamGames(t), std::uint8_t{3});
    x.Set(px::VsTeamAtBats(t), std::int16_t{12});
    x.Set(px::VsTeamHits(t), std::uint8_t{4});
  }
  x.Set(px::VsTeamAtBats(kYankees), std::int16_t{9});  // his own club never shows
  // This is the game being played, which is not yet in the stored figures against any club. Side 2
  // is club 2, so that row reads 3 + 1 = 4 games and club 1 stays at 3.
  Player(ruth).BattingExtra(3).Set(bx::Games, std::int16_t{1});
  auto& game = league::Game();
  game.GameInProgress = true;
  game.SideTeamNumber[1] = kYankees;
  game.SideTeamNumber[2] = b;
  const CardPage page = VersusTeamPage(SourceOf(1, ruth, kYankees));
  const DisplayGrid* vs = page.Find("vsTeamBatGrid");
  ASSERT_NE(vs, nullptr);
  // Two rows although three clubs have at bats: the line against his own club is dropped.
  ASSERT_EQ(vs->RowCount(), 2);
  for (const auto& row : vs->rows) {
    const int team = std::stoi(row[0]);
    EXPECT_EQ(row[2], team == b ? "4" : "3") << "club " << team;
    // The game in progress was given no at bats or hits, so both rows still read 4 / 12 = .333.
    EXPECT_EQ(row[13], ".333");
  }
}

TEST_F(CardPagesTest, UsageStores) {
  auto& p = Player(ruth);
  struct TargetCase {
    UsageTarget target;
    const char* text;
    bool stored;
    int value;
  };
  // The cases run in order on one record, and a refused text must leave the value of the case
  // before: "1000" and "-5" both leave 250. Text that is no number is accepted as 0. Halves go to
  // the even neighbour, so 12.5 gives 12 and 13.5 gives 14. Games fit in one byte, which makes 255
  // the highest accepted.
  const TargetCase cases[] = {
      {UsageTarget::AtBats, "250", true, 250},  {UsageTarget::AtBats, "1000", false, 250},
      {UsageTarget::AtBats, "-5", false, 250},  {UsageTarget::AtBats, "abc", true, 0},
      {UsageTarget::AtBats, "12.5", true, 12},  {UsageTarget::AtBats, "13.5", true, 14},
      {UsageTarget::Games, "300", false, 0},    {UsageTarget::Games, "255", true, 255},
  };
  // A known start, so that the refused "300" can be seen to have left the field alone.
  p.Set(pl::GamesTarget, std::uint8_t{0});
  for (const auto& c : cases) {
    EXPECT_EQ(StoreUsageTarget(p, c.target, c.text), c.stored) << c.text;
    const int now = c.target == UsageTarget::AtBats ? p.Get(pl::AtBatsTarget) : p.Get(pl::GamesTarget);
    EXPECT_EQ(now, c.value) << c.text;
  }

  // One function serves all the lists: the list's name picks both the field and the element in it,
  // such as element 2 for the spot against right-handers or element 3 for a tied score. Both
  // records are passed because some lists, like the opener below, are kept in the extra record.
  StoreUsageList(p, &Extra(ruth), UsageList::BatSpotVsRighty, 3);
  EXPECT_EQ(p.Get(pl::PreferredBattingSpot, 2), 3);
  StoreUsageList(p, &Extra(ruth), UsageList::PinchHitTied, 10);
  EXPECT_EQ(p.Get(pl::PullForPinchHitterChoice, 3), 10);
  StoreUsageList(p, &Extra(ruth), UsageList::PullStarterOpener, 13);
  EXPECT_EQ(Extra(ruth).Get(px::PullStarterOpener), 13);
  StoreUsageList(p, &Extra(ruth), UsageList::StarterPastTrailing, 9);
  EXPECT_EQ(p.Get(pl::StarterDontPitchPast, 4), 9);

  // Both fields are preset so the first call has something to show: it must clear the
  // always-active flag and must not raise the demotions.
  p.Set(pl::Demotions, std::uint8_t{0});
  p.Set(pl::AlwaysActiveIfAvailable, std::uint8_t{1});
  StoreActive(p, false, false);
  EXPECT_EQ(p.Get(pl::Inactive), 1);
  EXPECT_EQ(p.Get(pl::Demotions), 0) << "before the club's first game";
  EXPECT_EQ(p.Get(pl::AlwaysActiveIfAvailable), 0);
  // The last argument tells whether the club has played. With it set, sending him down counts one
  // demotion, even though he was inactive already; bringing him back below leaves the count at 1.
  StoreActive(p, false, true);
  EXPECT_EQ(p.Get(pl::Demotions), 1);
  StoreActive(p, true, true);
  EXPECT_EQ(p.Get(pl::Inactive), 0);
  EXPECT_EQ(p.Get(pl::Demotions), 1);

  // The two month lists are numbered differently. Entry 2 of the availability list is stored as
  // month 3, one higher, while entry 7 of the inactive list is stored as 7. Using one rule for
  // both would move every date by a month.
  StoreAvailability(p, DateList::FromMonth, 2);
  EXPECT_EQ(p.Get(pl::AvailableFromMonth), 3) << "Mar";
  StoreInactive(p, 2, DateList::ToMonth, 7);
  EXPECT_EQ(p.Get(pl::InactiveStopMonth, 2), 7);
  ClearInactiveDates(p);
  EXPECT_EQ(p.Get(pl::InactiveStopMonth, 2), 0);

  // Text that is no number and a count too large for a byte are both refused. An accepted count
  // goes to three places: the record keeps 101 as typed, and the two daily tables hold 105, the
  // next multiple of five.
  EXPECT_FALSE(StorePermanentEpc(1, hoyt, "N/A"));
  EXPECT_FALSE(StorePermanentEpc(1, hoyt, "256"));
  EXPECT_TRUE(StorePermanentEpc(1, hoyt, "101"));
  EXPECT_EQ(Player(hoyt).Get(pl::PermanentPitchCount), 101);
  EXPECT_EQ(league::DailyStatus().PermanentEPC[1][static_cast<std::size_t>(hoyt)], 105);
  EXPECT_EQ(league::DailyStatus().GameEPC[1][static_cast<std::size_t>(hoyt)], 105);

  // A resting pitcher given a count above the one he was shown with may pitch today.
  auto& resting = league::DailyStatus().EmergencyOnly[1][static_cast<std::size_t>(hoyt)];
  struct Case {
    const char* typed;
    int whenShown, restingAfter;
  };
  // The typed count has to be strictly above the shown one to lift the rest: 90 over 0 and 86 over
  // 85 do, 90 over 90 and 0 over 0 do not. The count is stored in all four cases, whether or not
  // the rest is lifted.
  for (const Case& c : {Case{"90", 0, 0}, Case{"90", 90, 1}, Case{"86", 85, 0}, Case{"0", 0, 1}}) {
    SCOPED_TRACE(c.typed);
    // Put back for each case, since the one before may have cleared it.
    resting = 1;
    EXPECT_TRUE(StorePermanentEpc(1, hoyt, c.typed, c.whenShown));
    EXPECT_EQ(resting, c.restingAfter);
  }
}

TEST_F(CardPagesTest, TheUsagePageRoundsTheCountOutsideAGameAndTheBoxStoresIt) {
  // The view rounds to the nearest multiple of five: 102 is shown as 100, and 103 further down as
  // 105. Only the shown text is rounded; the record keeps its 102.
  Player(hoyt).Set(pl::PermanentPitchCount, std::uint8_t{102});
  EXPECT_EQ(BuildUsageView(SourceOf(1, hoyt, kYankees)).permanentEpc, "100");
  EXPECT_EQ(Player(hoyt).Get(pl::PermanentPitchCount), 102) << "the view itself writes nothing";
  Player(hoyt).Set(pl::PermanentPitchCount, std::uint8_t{103});
  EXPECT_EQ(BuildUsageView(SourceOf(1, hoyt, kYankees)).permanentEpc, "105");

  // "N/A" once a game is underway or the rule keeps the count; a game set up
  // but not begun leaves the box as it was, or "N/A" by the rule.
  struct Case {
    bool inProgress, underway;
    int editEpc;
    // An empty optional means the view has no new text for the box, which is different from an
    // empty string.
    std::optional<std::string> shown;
    bool enabled, rounded;
  };
  // Outside a game the count is shown and rounded whatever the rule says, and the rule only
  // decides whether the box can be edited. In a game nothing is rounded. A set-up game still lets
  // the rule open the box, but once play is underway the rule no longer matters.
  const Case cases[] = {
      {false, false, 1, "105", true, true},  {false, false, 0, "105", false, true},
      {true, false, 1, std::nullopt, true, false}, {true, false, 0, "N/A", false, false},
      {true, true, 1, "N/A", false, false},  {true, true, 0, "N/A", false, false},
  };
  auto& rules = league::League().rules.LeagueRules;
  const auto editWas = rules.Get(records::league_rules::EditEPC);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.inProgress) + std::to_string(c.underway) + std::to_string(c.editEpc));
    // The two flags live in different global objects, the league's and the engine's, and the view
    // needs both to tell a game set up from one being played.
    league::Game().GameInProgress = c.inProgress;
    engine::TheGame().GameUnderway = c.underway;
    rules.Set(records::league_rules::EditEPC, static_cast<std::uint8_t>(c.editEpc));
    const UsageView v = BuildUsageView(SourceOf(1, hoyt, kYankees));
    EXPECT_EQ(v.permanentEpc, c.shown);
    EXPECT_EQ(v.permanentEpcEnabled, c.enabled);
    EXPECT_EQ(v.permanentEpcRounded, c.rounded);
  }
  // The flags and the rule are global, so the last case would otherwise carry over into the
  // repairs below.
  league::Game().GameInProgress = false;
  engine::TheGame().GameUnderway = false;
  rules.Set(records::league_rules::EditEPC, editWas);

  // The range repairs still bring what the controls cannot show back.
  auto& p = Player(hoyt);
  // Each value lies past its control's range, and the repairs differ by field: 12 runs are lowered
  // to 10, a tired setting of 5 becomes 1, and the other two fall back to 0.
  p.Set(pl::PullStarterAfterRuns, std::uint8_t{12});
  p.Set(pl::PullWhenTired, std::uint8_t{5});
  p.Set(pl::DontPitchWhenBehind, std::uint8_t{5});
  p.Set(pl::InactiveStopMonth[1], std::uint8_t{13});
  // A valid start month beside a stop month of 13. The repair clears the start as well, so half a
  // period cannot stay behind.
  p.Set(pl::InactiveStartMonth[1], std::uint8_t{4});
  Extra(hoyt).Set(px::PullStarterOpener, std::uint8_t{20});
  RepairUsageRanges(p, &Extra(hoyt));
  EXPECT_EQ(p.Get(pl::PullStarterAfterRuns), 10);
  EXPECT_EQ(p.Get(pl::PullWhenTired), 1);
  EXPECT_EQ(p.Get(pl::DontPitchWhenBehind), 0);
  EXPECT_EQ(p.Get(pl::InactiveStartMonth, 1), 0);
  EXPECT_EQ(Extra(hoyt).Get(px::PullStarterOpener), 0);

  // "Generate Computer Usage" works in a game too; another club's player
  // only loses his permanent count.
  league::Game().GameInProgress = true;
  // Both fields need values other than the expected results, or the checks could not tell clearing
  // from leaving alone.
  p.Set(pl::PermanentPitchCount, std::uint8_t{90});
  p.Set(pl::PullWhenTired, std::uint8_t{1});
  GenerateComputerUsage(1, hoyt, kYankees + 1);
  EXPECT_EQ(p.Get(pl::PermanentPitchCount), 0);
  EXPECT_EQ(p.Get(pl::PullWhenTired), 1) << "not his club: the preferences stay";
  // The call above has already cleared the count. Without a new value the second check would pass
  // even if the call did nothing.
  p.Set(pl::PermanentPitchCount, std::uint8_t{90});
  GenerateComputerUsage(1, hoyt, kYankees);
  EXPECT_EQ(p.Get(pl::PermanentPitchCount), 0);
}

// The line under the name is the club's third colour, kept in its manager
// record; a value past the colours reads as none (black).
TEST_F(CardPagesTest, TheLineUnderTheNameIsTheClubsThirdColour) {
  auto& manager = league::League().teams.ManagerTable[kYankees];
  // Kept so the last line can put it back, because the manager table outlives this header.
  const auto kept = manager.Get(records::manager::ThirdColor);
  manager.Set(records::manager::ThirdColor, std::int32_t{0x2A5CC8});
  EXPECT_EQ(BuildHeader(SourceOf(1, ruth, kYankees)).thirdColour, 0x2A5CC8u);
  // One past the highest accepted value, 16800000. The record's field is signed and the header's
  // is not, so -1 has to be caught too; converted unchecked it would be a huge number.
  manager.Set(records::manager::ThirdColor, std::int32_t{16800001});
  EXPECT_EQ(BuildHeader(SourceOf(1, ruth, kYankees)).thirdColour, 0u);
  manager.Set(records::manager::ThirdColor, std::int32_t{-1});
  EXPECT_EQ(BuildHeader(SourceOf(1, ruth, kYankees)).thirdColour, 0u);
  // Shown, the record is mended so too; a colour stays.
  for (const auto& [stored, kept] : {std::pair{-1, 0}, {16800001, 0}, {16800000, 16800000}, {0x2A5CC8, 0x2A5CC8}}) {
    manager.Set(records::manager::ThirdColor, std::int32_t{stored});
    // The result tells whether the record was changed, which holds just where the stored and the
    // kept value differ: true for -1 and 16800001, false for the two valid colours.
    EXPECT_EQ(RepairThirdColour(kYankees), stored != kept) << stored;
    EXPECT_EQ(manager.Get(records::manager::ThirdColor), kept) << stored;
  }
  EXPECT_FALSE(RepairThirdColour(0)) << "no club";
  // This is the value saved at the top. The loop above has its own variable of the same name,
  // which ended with it.
  manager.Set(records::manager::ThirdColor, kept);
}

// A double-play correction acts on the one season it names: name, real at
// bats and year must all match.
TEST(SeasonDoublePlayCorrection, ActsOnlyOnTheSeasonItNames) {
  // An entry holds the full name, the real at bats, the year and the corrected number of double
  // plays, here 7.
  const DoublePlayCorrection table[] = {{"Joe Sample", 500, 1931, 7}};
  struct Case {
    const char* first;
    const char* last;
    int atBats, year;
    bool changed;
  };
  // The second case shows that blanks around the stored names are trimmed before they are joined
  // and compared. The last three each differ in one part only, and one difference is enough to
  // leave the record alone.
  for (const Case& c : {Case{"Joe", "Sample", 500, 1931, true}, Case{"  Joe ", "Sample  ", 500, 1931, true},
                        Case{"Joe", "Sample", 501, 1931, false}, Case{"Joe", "Sample", 500, 1932, false},
                        Case{"Jim", "Sample", 500, 1931, false}}) {
    records::PlayerRecord p;
    p.Set(pl::FirstName, std::string(c.first));
    p.Set(pl::LastName, std::string(c.last));
    p.Set(pl::Year, static_cast<std::int16_t>(c.year));
    p.RealBattingTotals().Set(bl::AtBats, static_cast<std::int16_t>(c.atBats));
    // 19 differs from the table's 7, so the check can tell a corrected record from an untouched
    // one.
    p.BattingExtra(1).Set(records::batting_extras::GroundedIntoDoublePlays, std::uint8_t{19});
    EXPECT_EQ(CorrectSeasonDoublePlays(p, table), c.changed) << c.first << c.atBats << " " << c.year;
    EXPECT_EQ(p.BattingExtra(1).Get(records::batting_extras::GroundedIntoDoublePlays), c.changed ? 7 : 19);
    EXPECT_EQ(p.BattingExtra(2).Get(records::batting_extras::GroundedIntoDoublePlays), 0) << "the real set only";
  }
}

// The header's injury line: "Playing Hurt" from the game's own mark of a
// player who stayed in hurt, never from the record's byte; the usage tab's
// days line is red only at the rest-day mark, 99.
TEST_F(CardPagesTest, PlayingHurtComesFromTheGameAndTheDaysLineIsRedAtTheRestMark) {
  auto& p = Player(ruth);
  auto& game = league::Game();
  // The record's byte is set for the whole test, yet two of the three headers read healthy. Both
  // the game's mark and a game in progress are needed for "Playing Hurt".
  p.Set(pl::PlayingHurt, std::uint8_t{1});
  game.GameInProgress = true;
  EXPECT_EQ(BuildHeader(SourceOf(1, ruth, kYankees)).injury, "Injury Status: Healthy") << "the record's byte is no mark";
  engine::TheGame().PlayingHurt[1][static_cast<std::size_t>(ruth)] = "1";
  EXPECT_EQ(BuildHeader(SourceOf(1, ruth, kYankees)).injury, "Playing Hurt");
  game.GameInProgress = false;
  EXPECT_EQ(BuildHeader(SourceOf(1, ruth, kYankees)).injury, "Injury Status: Healthy") << "outside a game";
  // The engine's game is global, so the mark has to be cleared by hand.
  engine::TheGame().PlayingHurt[1][static_cast<std::size_t>(ruth)].clear();

  p.Set(pl::ConsecutiveDaysPlayed, std::uint8_t{0});
  // With zero days played this flag alone must not bring up the days line; the line stays empty
  // until the count is 4.
  p.Set(pl::StatsIncludePreviousTeam, std::uint8_t{1});
  EXPECT_TRUE(BuildHeader(SourceOf(1, ruth, kYankees)).usageConsecutive.empty()) << "the trade's mark is no count of days";
  p.Set(pl::ConsecutiveDaysPlayed, std::uint8_t{4});
  // The colour turns between 98 and 99, and 105 is red too, so the test is a lower limit. The text
  // is the same in every case.
  for (const auto& [month, red] : {std::pair{0, false}, {12, false}, {13, false}, {98, false}, {99, true}, {105, true}}) {
    p.Set(pl::InjuredUntilMonth, static_cast<std::uint8_t>(month));
    const CardHeader h = BuildHeader(SourceOf(1, ruth, kYankees));
    EXPECT_EQ(h.usageConsecutive, "4 consecutive day(s) played");
    EXPECT_EQ(h.usageConsecutiveRed, red) << month;
  }
}

// What the header and pages mend in the loaded record as they show it: split
// lines that cannot be right, the ratings step's specialty, durability and
// pitcher type, and save chances fewer than saves.
TEST_F(CardPagesTest, TheCardsMendsReachTheLoadedRecord) {
  auto& p = Player(ruth);
  // Checked before the edit, so the later true can only come from the impossible line made next,
  // with five more hits than at bats.
  EXPECT_FALSE(EstimateSuspectSplits(p)) << "his lines as loaded are sound";
  p.Batting(1).Set(bl::Hits, static_cast<std::int16_t>(p.Batting(1).Get(bl::AtBats) + 5));
  EXPECT_TRUE(EstimateSuspectSplits(p));
  // The estimate may share hits out anew between the two lines, so both have to hold no more hits
  // than at bats.
  for (std::size_t k : {std::size_t{1}, std::size_t{4}}) EXPECT_LE(p.Batting(k).Get(bl::Hits), p.Batting(k).Get(bl::AtBats)) << k;

  auto& h = Player(hoyt);
  // Zero in both fields stands for ratings not worked out yet. The repair fills them and sets a
  // mark beside the pitcher type.
  h.Set(pl::SpecialtyPitch, std::uint8_t{0});
  h.Set(pl::PitcherType, std::uint8_t{0});
  EXPECT_TRUE(RepairShownRatings(h, &Extra(hoyt)));
  EXPECT_EQ(h.Get(pl::SpecialtyPitch), 100);
  EXPECT_GE(h.Get(pl::PitcherType), 100);
  EXPECT_LE(h.Get(pl::PitcherType), 108);
  EXPECT_EQ(h.Get(pl::PitcherTypeMark), 99);
  // Picks a value different from the present one, 6 if he has 7 and 7 otherwise, so the copy from
  // the extra record is sure to show as a change.
  const int durability = h.Get(pl::Durability) == 7 ? 6 : 7;
  h.Set(pl::League, std::int16_t{5});
  Extra(hoyt).Set(px::TeamGamesDurabilityMark, std::uint8_t{199});
  Extra(hoyt).Set(px::TeamGamesDurability, static_cast<std::uint8_t>(durability));
  EXPECT_TRUE(RepairShownRatings(h, &Extra(hoyt)));
  EXPECT_EQ(h.Get(pl::Durability), durability);
  // A second run on a mended record must find nothing to do; a caller can then take true to mean
  // that something changed.
  EXPECT_FALSE(RepairShownRatings(h, &Extra(hoyt))) << "mended once";

  // Five saves in three chances: the stored chances show, the rates read five, the record keeps five.
  h.Pitching(2).Set(pt::Saves, std::uint8_t{5});
  h.Pitching(2).Set(pt::SaveOpportunities, std::uint8_t{3});
  const CardPage pitching = PitchingPage(SourceOf(1, hoyt, kYankees));
  const DisplayGrid* misc = pitching.Find("MiscPitchGrid");
  ASSERT_NE(misc, nullptr);
  // Looks a row up by its label, so the test does not depend on the order of the rows. A missing
  // label gives "(none)", which fails the comparison with a readable message.
  auto value = [&](const char* label) {
    for (const auto& row : misc->rows)
      if (row[0] == label) return row[1];
    return std::string("(none)");
  };
  EXPECT_EQ(value("Save Opps"), "3");
  EXPECT_EQ(value("Saves"), "5");
  // The rates raise the chances to the five saves: 5 / 5 is 100.0, and 5 - 5 leaves no blown
  // saves. With the stored three they would come out above 100 and at -2.
  EXPECT_EQ(value("Save%"), "100.0");
  EXPECT_EQ(value("Blown Saves"), "0");
  // Still true after the page was built, which shows that the page only worked with the raised
  // number and did not store it. The repair is what writes 5 into the record.
  EXPECT_TRUE(RepairSaveOpportunities(h));
  EXPECT_EQ(h.Pitching(2).Get(pt::SaveOpportunities), 5);
  EXPECT_FALSE(RepairSaveOpportunities(h));
}

// The developer's rating check behind the bats label: the real batting and
// what he allowed beside what his rates give, and his durability.
TEST_F(CardPagesTest, TheDevelopersRatingCheckSetsTheRealBesideTheRates) {
  const std::string text = DeveloperRatingCheck(SourceOf(1, ruth, kYankees));
  EXPECT_TRUE(text.starts_with("Babe Ruth\n\n---Batting---\nAve   ")) << text;
  const auto real = Player(ruth).RealBattingTotals();
  char average[16];
  // The check prints averages without the leading zero, so the expected text is formatted to three
  // places and its first character is skipped when it is "0". A perfect 1.000 would keep all its
  // digits.
  std::snprintf(average, sizeof average, "%.3f", double(real.Get(bl::Hits)) / double(real.Get(bl::AtBats)));
  EXPECT_NE(text.find(std::string("Ave   ") + (average[0] == '0' ? average + 1 : average)), std::string::npos) << text;
  EXPECT_NE(text.find("\nHR   " + std::to_string(real.Get(bl::HomeRuns)) + " "), std::string::npos) << text;
  EXPECT_NE(text.find("\n\n---Pitching---\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\n\nDurability " + std::to_string(Player(ruth).Get(pl::Durability)) + " "), std::string::npos)
      << text;
}

// --- history ------------------------------------------------------------------

class CardHistoryTest : public CardPagesTest {
 protected:
  // A season of the card's player as the encyclopedia keeps it.
  records::PlayerRecord Season(int year, int age, int atBats, int team = 5) const {
    // Starts from an empty record and fills in what the history compares or shows. The names come
    // from the loaded player, so a season can be turned away only by its year, age or team.
    records::PlayerRecord r;
    r.Set(pl::FirstName, Player(ruth).Get(pl::FirstName));
    r.Set(pl::LastName, Player(ruth).Get(pl::LastName));
    r.Set(pl::Year, static_cast<std::int16_t>(year));
    r.Set(pl::Age, static_cast<std::uint8_t>(age));
    r.Set(pl::TeamNumber, static_cast<std::uint8_t>(team));
    r.Set(pl::ReservedText1121, "NYA");
    r.BattingExtra(1).Set(bx::Games, std::int16_t{100});
    r.Batting(1).Set(bl::AtBats, static_cast<std::int16_t>(atBats));
    // Whole-number division, so 458 at bats give 152 hits.
    r.Batting(1).Set(bl::Hits, static_cast<std::int16_t>(atBats / 3));
    return r;
  }
  std::string Write(const std::vector<records::PlayerRecord>& seasons) const {
    // The process number keeps test programs running side by side from sharing a file. Calls
    // within one process reuse the path, and truncating drops the seasons written before.
    const auto path = std::filesystem::temp_directory_path() / ("card-history-" + std::to_string(::getpid()));
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // Records go out as raw bytes one after another, with no header or separator, so the reader
    // has to step by the record's size. The stream closes when the function returns, before the
    // history opens the file.
    for (const auto& r : seasons) out.write(reinterpret_cast<const char*>(r.bytes.data()), static_cast<std::streamsize>(r.bytes.size()));
    return path.string();
  }
  // Runs the whole path from records to page: write the file, build the history from it, delete
  // the file. The page is used after the deletion, so it must hold its own text.
  HistoryPage Build(const std::vector<records::PlayerRecord>& seasons, bool projection = false, bool previous = false) {
    HistoryOptions o;
    o.choice.statSet = 1;
    o.choice.previousOnly = previous;
    o.filePath = Write(seasons);
    o.projectionLeague = projection;
    o.currentAbbreviation = "NYA";
    auto page = BuildHistory(Player(ruth), o);
    std::filesystem::remove(o.filePath);
    return page;
  }
};

TEST_F(CardHistoryTest, IdentityByBirthYearDuplicatesAndSeasons) {
  auto& card = Player(ruth);
  // His card is for 1927, and 1927 - 32 = 1895 is the birth year each season in the file is
  // measured against.
  card.Set(pl::Age, std::uint8_t{32});  // born 1895
  const auto page = Build({
      Season(1920, 25, 458),        // born 1895: shown
      Season(1921, 22, 540),        // born 1899, 4 years apart: shown
      Season(1922, 21, 406),        // born 1901, 6 years apart: another player
      Season(1923, 12, 522),        // an age below 15 skips the test
      Season(1920, 25, 458),        // the same season twice: once
      Season(1953, 58, 100),        // more than 25 years on
      Season(1927, 32, 540),        // his own year, not a projection league
      Season(1924, 29, 529, 99),    // a released player's record
  });
  EXPECT_EQ(page.found, 3);
  EXPECT_EQ(page.label, "Records Found: 3");
  ASSERT_EQ(page.batting.RowCount(), 5);  // three seasons, the current one, the totals
  EXPECT_EQ(page.batting.Cell(0, 0), "1920");
  EXPECT_EQ(page.batting.Cell(1, 0), "1921");
  EXPECT_EQ(page.batting.Cell(2, 0), "1923");
  EXPECT_EQ(page.batting.Cell(3, 0), "1927");
  EXPECT_EQ(page.batting.Cell(4, 0), "");
  // The three accepted seasons and the current one add up to 2060 at bats. A duplicate or a
  // stranger's season let through would show in this sum as well as in the count.
  EXPECT_EQ(page.batting.Cell(4, 3), std::to_string(458 + 540 + 522 + 540));
  EXPECT_TRUE(page.message.empty());

  EXPECT_EQ(Build({Season(1927, 32, 540)}, true).found, 1) << "a projection league shows his own year";
  EXPECT_EQ(Build({Season(1920, 25, 458), Season(1926, 31, 495)}, false, true).found, 2);
}

// The fielding history lists every history row in year order at each
// position, zeros where he did not play it, with the catcher's columns sized
// only at catcher and the totals below.
TEST_F(CardHistoryTest, TheFieldingHistoryListsEverySeasonAtEachPosition) {
  auto& card = Player(ruth);
  card.Set(pl::Age, std::uint8_t{32});
  // The later season is written to the file first, so year order in the grids has to come from
  // sorting and not from the file.
  auto later = Season(1921, 26, 540);
  later.Fielding(2, 1).Set(fl::Games, 10);
  later.Fielding(2, 1).Set(fl::Putouts, 40);
  later.Fielding(2, 1).Set(fl::Errors, 2);
  later.Set(pl::CatcherStolenBases, std::size_t{1}, 3);
  later.Set(pl::CatcherCaughtStealing, std::size_t{1}, 1);
  later.Set(pl::PassedBalls, std::size_t{1}, 4);
  const auto page = Build({later, Season(1920, 25, 458)});
  // One grid for each position, counted from 0, so the catcher's is number 1 and the first
  // baseman's number 2.
  ASSERT_EQ(page.fielding.size(), 9u);
  const DisplayGrid& c = page.fielding[1];
  ASSERT_EQ(c.ColumnCount(), 14);
  ASSERT_EQ(c.RowCount(), 4) << "1920, 1921, his current season, the totals";
  EXPECT_EQ(c.Cell(0, 0), "1920");
  EXPECT_EQ(c.Cell(1, 0), "1921");
  EXPECT_EQ(c.Cell(2, 0), "1927");
  struct Case {
    int row, column;
    const char* text;
  };
  // The 1920 row has zeros and a plain .000 where nothing can be divided. For 1921 the last two
  // columns are 3 / (3 + 1) = .750 and 40 / (40 + 2) = .952. Row 3 is the totals, where the 3
  // stolen bases come back.
  for (const Case& k : {Case{0, 2, "0"}, Case{0, 13, ".000"}, Case{1, 2, "10"}, Case{1, 9, "4"}, Case{1, 12, ".750"},
                        Case{1, 13, ".952"}, Case{3, 10, "3"}}) {
    EXPECT_EQ(c.Cell(k.row, k.column), k.text) << k.row << "," << k.column;
  }
  EXPECT_EQ(c.columns[10].width, 600);
  EXPECT_EQ(c.columns[12].title, "   SB%");
  const DisplayGrid& first = page.fielding[2];
  // The catcher's columns exist in every grid and are hidden by a width of zero, so column numbers
  // mean the same at each position.
  EXPECT_EQ(first.columns[10].width, 0);
  EXPECT_EQ(first.columns[12].width, 0);
  EXPECT_EQ(first.Cell(1, 9), "") << "passed balls only at catcher";
  EXPECT_EQ(first.Cell(3, 9), "0");
  EXPECT_EQ(first.Cell(1, 10), "3") << "filled, if hidden";
}

// A missing file is made empty, with no word; his current season's fielding
// rows name the shown club, whatever club his batting row names.
TEST_F(CardHistoryTest, AMissingFileIsCreatedEmptyAndShowsTheCurrentSeason) {
  HistoryOptions o;
  o.filePath = (std::filesystem::temp_directory_path() / ("card-no-such-encyclopedia-" + std::to_string(::getpid()))).string();
  o.currentAbbreviation = "NYA";
  // A file left by an earlier run would make the creation check pass by itself.
  std::filesystem::remove(o.filePath);
  // Team 99 makes the batting row read "FA". The fielding rows take the abbreviation from the
  // options, so the two grids name different clubs for one season.
  Player(ruth).Set(pl::TeamNumber, std::uint8_t{99});
  const auto page = BuildHistory(Player(ruth), o);
  // Has to stop the test on failure, because asking for the size of a missing file throws.
  ASSERT_TRUE(std::filesystem::exists(o.filePath));
  EXPECT_EQ(std::filesystem::file_size(o.filePath), 0u);
  std::filesystem::remove(o.filePath);
  EXPECT_TRUE(page.message.empty());
  EXPECT_EQ(page.found, 0);
  ASSERT_EQ(page.batting.RowCount(), 2);  // the current season and the totals
  EXPECT_EQ(page.batting.Cell(0, 1), "FA") << "a free agent's real row";
  EXPECT_EQ(page.fielding[0].Cell(0, 1), "NYA");
}

TEST_F(CardHistoryTest, MoreThanNinetyNineSeasonsAreAllShown) {
  std::vector<records::PlayerRecord> seasons;
  // Years 1800 to 1919 are all different, so none is dropped as a duplicate. Age 0 is below 15 and
  // skips the birth-year test, which most of these years would fail.
  for (int k = 0; k < 120; ++k) seasons.push_back(Season(1800 + k, 0, 100 + k));
  const auto page = Build(seasons);
  EXPECT_EQ(page.found, 120);
}

// View/Print History: the heading, then each grid with a season row, every
// cell the last six characters of five blanks and its text (an empty cell five blanks).
TEST_F(CardHistoryTest, TheReportPrintsEachCellInSixCharacters) {
  auto& card = Player(ruth);
  card.Set(pl::Age, std::uint8_t{32});
  const auto page = Build({Season(1920, 25, 458), Season(1921, 26, 540)});
  ASSERT_EQ(page.batting.RowCount(), 4);
  const auto lines = HistoryReport(card, page);
  // Two lines of heading, the column titles, four rows and a closing blank line make eight, which
  // the indexes up to 7 below depend on.
  ASSERT_GE(lines.size(), 2u + 1 + 4 + 1);
  EXPECT_EQ(lines[0], "Babe Ruth History");
  EXPECT_EQ(lines[1], "");
  // Builds the expected cell separately from the report. The min keeps the unsigned subtraction
  // from wrapping for text over six characters; such text is not shortened here, so longer titles
  // are cut to their last six before the call.
  const auto Cell = [](const std::string& text) {
    return text.empty() ? std::string(5, ' ') : std::string(6 - std::min<std::size_t>(text.size(), 6), ' ') + text;
  };
  std::string head;
  for (const auto& c : page.batting.columns) head += Cell(c.title.size() > 6 ? c.title.substr(c.title.size() - 6) : c.title);
  EXPECT_EQ(lines[2], head);
  for (int r = 0; r < page.batting.RowCount(); ++r) {
    std::string row;
    for (int c = 0; c < page.batting.ColumnCount(); ++c) row += Cell(page.batting.Cell(r, c));
    EXPECT_EQ(lines[3 + static_cast<std::size_t>(r)], row);
  }
  EXPECT_EQ(lines[3].substr(0, 6), "  1920");
  // A season row fills every cell; the heading and the totals start with two empty ones.
  EXPECT_EQ(lines[3].size(), 6u * page.batting.columns.size());
  // The first two titles are empty and take five blanks each, so the third column starts at
  // character 10 instead of 12.
  EXPECT_EQ(lines[2].substr(0, 16), std::string(10, ' ') + "     G");
  // The totals row also has two empty cells, each one character short, so it ends two characters
  // before a season row.
  EXPECT_EQ(lines[6].size(), 6u * page.batting.columns.size() - 2);
  // The totals' at bats, the fourth column, are the seasons' and the current one's.
  ASSERT_EQ(platform::Trim(page.batting.columns[3].title), "AB");
  EXPECT_EQ(page.batting.Cell(3, 3), std::to_string(458 + 540 + std::stoi(page.batting.Cell(2, 3))));
  // Two empty cells of five and one full cell of six put the fourth column at 5 + 5 + 6 = 16.
  EXPECT_EQ(lines[6].substr(16, 6), Cell(page.batting.Cell(3, 3))) << lines[6];
  EXPECT_EQ(lines[7], "");
}

}  // namespace
}  // namespace halvar::rosters::card
