// The no-argument stat lines read the team loader's current selection and tables.
#include "league/loader/current_stat_lines.h"

#include <gtest/gtest.h>

#include "formulas/state.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::league {
namespace {

namespace bl = records::batting_line;

class CurrentSelectionStatLines : public halvar::testing::FreshStateTest {};

TEST_F(CurrentSelectionStatLines, BattingLineFollowsTheLoadedPlace) {
  auto& t = TeamLoader();
  records::PlayerRecord& p = t.GamePlayers[2][7];
  p.Batting(2).Set(bl::AtBats, 8);  // replay set against left-handed pitchers
  p.Batting(2).Set(bl::Hits, 2);
  t.TeamSlot = 2;
  t.PlayerIndex = 7;
  t.ItemIndex = 2;
  FormatBattingLine(false);
  EXPECT_EQ(formulas::Formulas().AverageTexts[0], " .250");

  // A place outside the tables leaves the texts alone.
  formulas::Formulas().AverageTexts[0] = "x";
  t.PlayerIndex = 400;
  FormatBattingLine(false);
  EXPECT_EQ(formulas::Formulas().AverageTexts[0], "x");
}

}  // namespace
}  // namespace halvar::league
