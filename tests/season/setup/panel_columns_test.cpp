// The panels' statistic columns as the column window stores them.
#include <gtest/gtest.h>

#include "league/files/league_state.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "season/setup/panel_columns.h"

namespace halvar::season {
namespace {

namespace gs = records::game_setup;

TEST(PanelColumns, ChoicesCaptionsAndStoredCodes) {
  platform::ResetAllState();
  EXPECT_EQ(PanelColumnChoices(PanelRow::Batter).size(), 20u);
  EXPECT_EQ(PanelColumnChoices(PanelRow::Pitcher).size(), 14u);
  EXPECT_EQ(PanelColumnChoices(PanelRow::Batter).front(), "-----");

  auto& setup = league::League().setup.GameSetup;
  EXPECT_EQ(ChoosePanelColumn(PanelRow::Batter, 3, "  GIDP "), "GIDP");
  EXPECT_EQ(setup.Get(gs::BatterStatColumns, 3), "GIDP");
  EXPECT_EQ(PanelColumnCaption(PanelRow::Batter, 3), "GIDP ");
  // The dashes keep the fixed width: the column shows nothing.
  EXPECT_EQ(ChoosePanelColumn(PanelRow::Batter, 4, "-----"), "-----");
  EXPECT_EQ(setup.Get(gs::BatterStatColumns, 4), "----");
  EXPECT_EQ(ChoosePanelColumn(PanelRow::Pitcher, 13, "K/9"), "K/9");
  EXPECT_EQ(setup.Get(gs::PitcherStatColumns, 13), "K/9 ");
  EXPECT_EQ(PanelColumnCaption(PanelRow::Pitcher, 13), "K/9 ");
  // The same name twice is allowed; a column outside 1..13 is left alone.
  ChoosePanelColumn(PanelRow::Batter, 5, "GIDP");
  EXPECT_EQ(setup.Get(gs::BatterStatColumns, 5), "GIDP");
  const std::string unused(setup.Get(gs::BatterStatColumns, 14));
  EXPECT_EQ(ChoosePanelColumn(PanelRow::Batter, 14, "AB"), "");
  EXPECT_EQ(setup.Get(gs::BatterStatColumns, 14), unused);
}

}  // namespace
}  // namespace halvar::season
