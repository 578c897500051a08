// The out-of-town scoreboard's rows and panel.
#include "game/ticker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/state_reset.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"
#include "records/ticker_record.h"
#include "support/fresh_state.h"

namespace halvar::game {
namespace {

namespace tk = records::ticker;

// One game at one clock time, written in braces in field order. A half of 1 shows as T and 2 as B,
// and a final of 1 marks the finished game.
struct Snapshot {
  int game, clock, inning, half, final, visitor, home, visitorRuns, homeRuns;
};

// The casts keep only what the fields hold: 16 bits for game number and clock, a byte for the
// rest. Pitchers and texts are the same for each snapshot.
void Add(const Snapshot& s) {
  records::TickerRecord rec;
  rec.Set(tk::GameNumber, static_cast<std::int16_t>(s.game));
  rec.Set(tk::ClockTime, static_cast<std::int16_t>(s.clock));
  rec.Set(tk::Inning, static_cast<std::uint8_t>(s.inning));
  rec.Set(tk::HalfInning, static_cast<std::uint8_t>(s.half));
  rec.Set(tk::Final, static_cast<std::uint8_t>(s.final));
  rec.Set(tk::TeamNumbers, 1, static_cast<std::uint8_t>(s.visitor));
  rec.Set(tk::TeamNumbers, 2, static_cast<std::uint8_t>(s.home));
  rec.Set(tk::Runs, 1, static_cast<std::uint8_t>(s.visitorRuns));
  rec.Set(tk::Runs, 2, static_cast<std::uint8_t>(s.homeRuns));
  rec.Set(tk::PitcherTexts, 1, "Ruffing(4-2)");
  rec.Set(tk::PitcherTexts, 2, "W:Grove(5-1)");
  // The blanks at both ends are there to be trimmed; the row then puts a single blank in front.
  rec.Set(tk::Text1, "  Ruth homered  ");
  rec.Set(tk::Text2, "Grove 9 K");
  auto& g = engine::TheGame();
  // The length is passed explicitly, so zero bytes inside the record don't cut the string short.
  g.TickerRecords.emplace_back(reinterpret_cast<const char*>(rec.bytes.data()), rec.bytes.size());
  g.TickerCount = static_cast<int>(g.TickerRecords.size());
}

// This game is club 1 at club 2; clubs 3 to 6 play elsewhere.
void Stage(int clock) {
  platform::ResetAllState();
  const char* cities[] = {"", "Boston", "New York", "Chicago", "Detroit", "St. Louis", "Cleveland"};
  const char* abbreviations[] = {"", "BOS", "NY", "CHI", "DET", "STL", "CLE"};
  // Club numbers start at 1, so entry 0 of both arrays is left blank to keep number and index
  // alike.
  for (int t = 1; t <= 6; ++t) {
    auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(t)];
    team.Set(records::team::City, cities[t]);
    team.Set(records::team::Abbreviation, abbreviations[t]);
  }
  league::Game().SideTeamNumber[1] = 1;
  league::Game().SideTeamNumber[2] = 2;
  engine::TheGame().GameClock = clock;
}

class TickerTest : public halvar::testing::FreshStateTest {};

TEST_F(TickerTest, TheRowsShowEachOtherGameAtTheClockOnce) {
  Stage(2105);
  Add({7, 2105, 7, 2, 0, 3, 4, 2, 5});   // shown: bottom of the seventh
  Add({7, 2105, 8, 1, 0, 3, 4, 2, 5});   // the same game again: passed over
  Add({8, 2100, 5, 1, 0, 5, 6, 1, 1});   // another clock
  Add({9, 2105, 3, 1, 0, 1, 5, 0, 0});   // this game's club
  Add({10, 2105, 3, 1, 0, 6, 2, 0, 0});  // this game's other club
  const auto rows = TickerRows();
  // The header, then three rows for the one game shown: score, texts and spacer.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].cells[0], "Inn");
  EXPECT_EQ(rows[1].cells[0], "B7");
  EXPECT_EQ(rows[1].cells[1], " Chicago 2 Detroit 5");
  EXPECT_EQ(rows[1].cells[2], "CHI: Ruffing(4-2)    DET: W:Grove(5-1)");
  EXPECT_EQ(rows[2].cells[1], " Ruth homered");
  EXPECT_EQ(rows[2].cells[2], " Grove 9 K");
  EXPECT_TRUE(rows[3].spacer);
}

TEST_F(TickerTest, AFinalSnapshotShowsOnceTheClockHasPassedIt) {
  const struct {
    int clock;
    // Game 7 has a snapshot in the top of the ninth at 2105 and a final one at 2110. At 2115
    // neither matches the clock, yet the final still shows; at 2105 it lies ahead, so T9 shows.
    const char* inning;
  } cases[] = {{2115, " F"}, {2110, " F"}, {2105, "T9"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clock);
    Stage(c.clock);
    Add({7, 2105, 9, 1, 0, 3, 4, 2, 5});
    Add({7, 2110, 9, 2, 1, 3, 4, 2, 5});
    const auto rows = TickerRows();
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].cells[0], c.inning);
  }
}

TEST_F(TickerTest, NoSnapshotsLeaveTheHeaderAlone) {
  Stage(2105);
  EXPECT_EQ(TickerRows().size(), 1u);
}

TEST_F(TickerTest, TheMenuNeedsTheRuleAndAScheduledGame) {
  Stage(2105);
  EXPECT_EQ(TickerMenuTest().text, kTickerNotAvailable);
  EXPECT_EQ(TickerMenuTest().title, "Invalid Choice!");
  league::DailyStatus().TickerAvailable = true;
  // Availability alone is not enough; the league rule must be on as well.
  EXPECT_EQ(TickerMenuTest().verdict, Verdict::Message);
  league::League().rules.LeagueRules.Set(records::league_rules::Ticker, std::uint8_t{1});
  EXPECT_TRUE(TickerMenuTest().Allowed());
  EXPECT_EQ(TickerMenuTest({.turnLightRed = true}).verdict, Verdict::Beep);
}

TEST_F(TickerTest, ThePanelSitsCentredUnderTheScoreboard) {
  const TickerPanelLayout l = LayOutTickerPanel({1000, 200, 4000, 800}, 3000, 2500, 300, 200, 250);
  EXPECT_DOUBLE_EQ(l.panel.width, 6000);
  // Centred on a scoreboard 4000 wide starting at 1000: 1000 + (4000 - 6000) / 2 = 0.
  EXPECT_DOUBLE_EQ(l.panel.left, 0);
  // The scoreboard ends at 200 + 800 = 1000, and the panel starts 90 below it.
  EXPECT_DOUBLE_EQ(l.panel.top, 1090);
  EXPECT_DOUBLE_EQ(l.closeMark.left, 6000 - 200 - 45);
  EXPECT_DOUBLE_EQ(l.grid.top, 390);
  EXPECT_DOUBLE_EQ(l.grid.height, 3000 - 300 - 45 - 90);
  EXPECT_DOUBLE_EQ(l.columnWidths[0], 500);
  // The first column and a margin of 90 come off the width, and half the rest is 2705.
  EXPECT_DOUBLE_EQ(l.columnWidths[1], std::round((6000 - 90 - 500) / 2.0));
}

}  // namespace
}  // namespace halvar::game
