// The stat lines of a slot, place and set read the team loader's slot tables.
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

TEST_F(CurrentSelectionStatLines, BattingLineOfTheGivenPlace) {
  auto& t = TeamLoader();
  records::PlayerRecord& p = t.GamePlayers[2][7];
  p.Batting(2).Set(bl::AtBats, 8);  // replay set against left-handed pitchers
  p.Batting(2).Set(bl::Hits, 2);
  FormatBattingLine(2, 7, 2, false);
  EXPECT_EQ(formulas::Formulas().AverageTexts[0], " .250");

  // A set outside 1 to 3 is written as the real set.
  FormatBattingLine(2, 7, 9, false);
  EXPECT_EQ(formulas::Formulas().AverageTexts[0], " .000") << "no real at-bats";

  // A place outside the tables leaves the texts alone.
  formulas::Formulas().AverageTexts[0] = "x";
  FormatBattingLine(2, 400, 2, false);
  EXPECT_EQ(formulas::Formulas().AverageTexts[0], "x");
}

}  // namespace
}  // namespace halvar::league
