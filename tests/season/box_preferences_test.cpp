// The box score's columns and notes follow the game preferences of the
// setup: each flag turns its column on and off, and a finished game's
// pitcher lines carry the EPC and form columns their heading names.
#include <gtest/gtest.h>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "records/game_setup_record.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::season {
namespace {

namespace gs = records::game_setup;

// Each test starts from a finished game between clubs 1 and 2, played anew in SetUp, so the box
// writer has real batting and pitching lines to print. Tests then change the live setup or game
// state and ask for the box again.
class BoxPreferencesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
    // Seeding comes before the setup and the play, so that whatever either draws follows from 11
    // and the game does not vary between runs.
    formulas::SeedRandom(11);
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
    ASSERT_GT(engine::PlayHeadlessGame(2000), 0);
  }
  // Hands out the live setup record, not a copy: CurrentBoxPreferences sees a flag set here at its
  // next call, while a BoxPreferences taken earlier keeps its old choices.
  static records::GameSetupRecord& Prefs() { return league::League().setup.GameSetup; }
  testing::SeasonGame season_;
};

TEST_F(BoxPreferencesTest, EachColumnFollowsItsFlag) {
  struct Case {
    records::At<std::uint8_t> flag;
    const char* piece;
    // Chooses the heading to search: the batting one when true, otherwise the pitching one.
    bool batting;
  };
  const Case cases[] = {
      {gs::BoxStrikeoutsAndWalks, " W  K ", true},  {gs::BoxExtraBaseHits, "2B 3B HR ", true},
      {gs::BoxBatterLob, "LOB ", true},              {gs::BoxBattingAverage, "  Avg ", true},
      {gs::BoxBattingOps, "  OPS ", true},           {gs::BoxFieldingStats, " PO  A  E", true},
      {gs::BoxHomeRunsAllowed, " HR  W", false},     {gs::BoxBallStrikeCount, "  S   B ", false},
      {gs::BoxEra, "   ERA", false},                 {gs::EndOfGameStuffReport, "     EPC  Stf", false},
      {gs::StartingPitcherGameScore, "  GSc", false},
  };
  for (const auto& c : cases) {
    for (int on : {0, 1}) {
      SCOPED_TRACE(std::string(c.piece) + (on ? " on" : " off"));
      Prefs().Set(c.flag, on);
      const BoxPreferences pref = CurrentBoxPreferences();
      // The true given to the pitching heading stands for a finished game. It has to agree with
      // the game SetUp played, or the heading built here would not be found in the written box
      // below.
      const std::string header = c.batting ? BoxBattingHeader(pref, false) : BoxPitchingHeader(pref, true);
      EXPECT_EQ(header.find(c.piece) != std::string::npos, on == 1) << header;
      // The box score written for the game holds the heading as chosen.
      const auto lines = BoxScoreLines(pref);
      bool found = false;
      // A substring search, because the heading shares its line with other text; pitching
      // headings, for one, begin at column 27.
      for (const auto& line : lines) found = found || line.find(header) != std::string::npos;
      EXPECT_TRUE(found);
    }
    Prefs().Set(c.flag, 1);
  }
}

TEST_F(BoxPreferencesTest, NotesAndStoredGameReportsFollowTheirFlags) {
  struct Case {
    records::At<std::uint8_t> flag;
    // A pointer to member, so that one loop can pair each setup flag with the choice it must
    // drive.
    bool BoxPreferences::*choice;
  };
  const Case cases[] = {
      {gs::BoxSubDescriptions, &BoxPreferences::SubDescriptions}, {gs::BoxHomeRunHitOff, &BoxPreferences::HomeRunPitcher},
      {gs::BoxStealsOff, &BoxPreferences::StealsOff},             {gs::BoxPickoffs, &BoxPreferences::Pickoffs},
      {gs::BoxBatterRbiTotals, &BoxPreferences::RbiTotals},       {gs::BoxIntentionalWalksOff, &BoxPreferences::IntentionalWalksOff},
      {gs::BoxGreatPlays, &BoxPreferences::GreatPlays},           {gs::BoxOutfieldAssists, &BoxPreferences::OutfieldAssists},
      {gs::BoxBatterLobSummary, &BoxPreferences::LobSummary},     {gs::BoxScoresheet, &BoxPreferences::Scoresheet},
      {gs::BoxPlayByPlay, &BoxPreferences::PlayByPlay},
  };
  for (const auto& c : cases) {
    for (int on : {0, 1}) {
      Prefs().Set(c.flag, on);
      // The flag's offset in the setup record is printed on failure, as the table holds no names.
      EXPECT_EQ(CurrentBoxPreferences().*c.choice, on == 1) << c.flag.offset;
    }
  }
  // A setup that was never loaded keeps the writer's own choices.
  records::GameSetupRecord unloaded;
  EXPECT_EQ(BoxPreferencesOf(unloaded).Era, BoxPreferences{}.Era);
}

TEST_F(BoxPreferencesTest, FinishedGamePitcherLinesHoldTheEpcAndFormColumns) {
  ASSERT_TRUE(engine::TheGame().GameOver);
  // Both flags must be on before the preferences are taken. Without the EPC heading, find would
  // give npos, and adding 27 would wrap round to column 26.
  Prefs().Set(gs::EndOfGameStuffReport, 1);
  Prefs().Set(gs::StartingPitcherGameScore, 1);
  auto& daily = league::DailyStatus();
  const BoxPreferences pref = CurrentBoxPreferences();
  const std::string header = BoxPitchingHeader(pref, true);
  // Counted from 0 in the whole line: the pitching heading starts at column 27, and find gives the
  // place within the heading.
  const std::size_t epc = 27 + header.find("     EPC  Stf");
  int pitchers = 0;
  const auto lines = BoxScoreLines(pref);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].find(header) != 27) continue;
    // The pitcher lines up to the totals line, which starts in column 25.
    for (std::size_t j = i + 1; j < lines.size() && lines[j].substr(0, 24) != std::string(24, ' '); ++j) {
      // The heading piece is 13 characters long, so epc + 12 is the column under the last letter
      // of "Stf"; the line must reach that far.
      ASSERT_GT(lines[j].size(), epc + 12) << lines[j];
      // The closing bracket of the EPC pair stands just right of the heading's "EPC", which covers
      // epc + 5 to epc + 7.
      EXPECT_EQ(lines[j][epc + 8], ')') << lines[j];
      ++pitchers;
    }
  }
  // One pitcher a side at the least; this also fails if no heading matched and the checks above
  // never ran.
  EXPECT_GE(pitchers, 2);
  // The form of the day stands under "Stf".
  const int starter = engine::TheGame().PitchersUsed[1][1];
  // A form of -2 prints as two minus signs. The permanent EPC stands before the brackets and the
  // game's inside them, hence "95(88)  --".
  daily.DailyForm[1][static_cast<std::size_t>(starter)] = -2;
  daily.PermanentEPC[1][static_cast<std::size_t>(starter)] = 95;
  daily.GameEPC[1][static_cast<std::size_t>(starter)] = 88;
  // Writes the box afresh at each call, so changes made to the daily status between calls show.
  const auto shows = [&](const std::string& piece) {
    for (const auto& line : BoxScoreLines(pref))
      if (line.find(piece) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(shows("95(88)  --")) << "the starter's line shows no EPC and form";
  // On short rest the mark follows the brackets.
  daily.ShortRest[1][static_cast<std::size_t>(starter)] = 1;
  EXPECT_TRUE(shows("95(88)s --")) << "the starter's line shows no short-rest mark";
}

// The ERA column: a pitcher's season ERA, "INF" for earned runs without an
// out, "0.00" without either; the totals line the club's season ERA.
TEST_F(BoxPreferencesTest, TheEraColumnsShowTheSeasonsAndInfForRunsWithoutAnOut) {
  Prefs().Set(gs::BoxEra, 1);
  const BoxPreferences pref = CurrentBoxPreferences();
  auto& g = engine::TheGame();
  const int starter = g.PitchersUsed[1][1];
  auto& club = league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[1])];
  // 10 earned runs in 90 outs, or 30 innings, make 9 * 10 / 30 = 3.00.
  club.TeamPitching(2).Set(records::team_pitching::EarnedRuns, std::int16_t{10});
  club.TeamPitching(2).Set(records::team_pitching::OutsPitched, std::int16_t{90});
  struct Case {
    int earnedRuns, outs;
    // Expected texts fill seven columns, right-aligned. 25 runs in 18 outs, or 6 innings, give 9 *
    // 25 / 6 = 37.50.
    const char* era;
  } cases[] = {{2, 0, "    INF"}, {0, 0, "   0.00"}, {3, 27, "   3.00"}, {25, 18, "  37.50"}};
  for (const Case& c : cases) {
    auto season = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(starter)].Pitching(2);
    season.Set(records::pitching_line::EarnedRuns, static_cast<std::int16_t>(c.earnedRuns));
    season.Set(records::pitching_line::OutsPitched, static_cast<std::int16_t>(c.outs));
    const auto lines = BoxScoreLines(pref);
    const std::string header = BoxPitchingHeader(pref, g.GameOver);
    // The figure is seven wide against six for "   ERA", so it starts one column further left and
    // ends under the "A".
    const std::size_t era = 27 + header.find("   ERA") - 1;
    bool starterSeen = false, totalsSeen = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      // Only the first pitching heading counts, the one for side 1, whose starter and club were
      // changed above.
      if (lines[i].find(header) != 27 || starterSeen) continue;
      starterSeen = true;
      EXPECT_EQ(lines[i + 1].substr(era, 7), c.era) << lines[i + 1];
      for (std::size_t j = i + 1; j < lines.size(); ++j) {
        // The totals line is known by its 24 blank leading columns; pitcher lines have text there.
        if (lines[j].substr(0, 24) != std::string(24, ' ')) continue;
        // Stays 3.00 in every case although the starter's figures change: the total comes from the
        // club's own record, not from adding up its pitchers.
        EXPECT_EQ(lines[j].substr(era, 7), "   3.00") << "the club's 10 earned runs in 30 innings: " << lines[j];
        totalsSeen = true;
        break;
      }
    }
    // Without this, a box with no matching heading would pass unchecked.
    EXPECT_TRUE(starterSeen && totalsSeen) << c.era;
  }
}

// A rain delay's sentence follows the line score after an empty line; a game
// the rain called says so beneath.
TEST_F(BoxPreferencesTest, RainNotesFollowTheLineScore) {
  auto& g = engine::TheGame();
  const std::string delay = "Rain delay of 15 minutes in the 8th. ";
  for (int called : {0, 1}) {
    g.RainDelayNote = called ? "Rained Out" : delay;
    // Both fields are set on each pass, so the second replaces all that the first left behind.
    g.GameCalledByRain = called;
    const auto lines = BoxScoreLines(CurrentBoxPreferences());
    // Guards the fixed indexes below, which go up to 6.
    ASSERT_GT(lines.size(), 7u);
    EXPECT_EQ(lines[3], "");
    // The note must come through unchanged, the delay sentence with its trailing blank included.
    EXPECT_EQ(lines[4], called ? "Rained Out" : delay);
    if (called) {
      EXPECT_EQ(lines[5], "");
      EXPECT_EQ(lines[6], "Game called due to rain.");
    }
  }
}

}  // namespace
}  // namespace halvar::season
