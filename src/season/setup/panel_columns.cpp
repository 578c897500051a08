// The panels' statistic columns.
#include "season/setup/panel_columns.h"

#include <algorithm>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"

namespace halvar::season {

namespace gs = records::game_setup;

// Both lists are built on the first call and last until the program ends, so the returned
// reference stays valid.
const std::vector<std::string>& PanelColumnChoices(PanelRow row) {
  static const std::vector<std::string> batter = {"-----", "G",  "PA", "AB", "H",  "2B",  "3B",   "HR", "XB", "Rbi",
                                                  "R",     "BB", "K",  "SB", "CS", "GIDP", "Avg", "Slug", "Ob", "OPS"};
  static const std::vector<std::string> pitcher = {"-----", "ERA", "W",  "L",    "SV",  "IP",  "H",
                                                   "HR",    "BB",  "K",  "AVG",  "WHIP", "K/9", "W/9"};
  return row == PanelRow::Batter ? batter : pitcher;
}

namespace {
bool InRange(int column) { return column >= 1 && column <= kPanelColumns; }
// Both row kinds go through one field expression, so the caption is read from the same place the
// choice was written.
const auto& Field(PanelRow row) { return row == PanelRow::Batter ? gs::BatterStatColumns : gs::PitcherStatColumns; }
}  // namespace

// An out-of-range column gives a wholly empty string, without the trailing blank.
std::string PanelColumnCaption(PanelRow row, int column) {
  if (!InRange(column)) return "";
  return platform::Trim(league::League().setup.GameSetup.Get(Field(row), static_cast<std::size_t>(column))) + " ";
}

std::string ChoosePanelColumn(PanelRow row, int column, std::string_view text) {
  const std::string chosen = platform::Trim(text);
  if (!InRange(column)) return "";
  // Of the names offered only "-----" is longer than four characters and loses one here; "K" is
  // padded to "K" and three blanks, so an older, longer code leaves nothing behind.
  std::string code = chosen.substr(0, std::min<std::size_t>(4, chosen.size()));
  code.resize(4, ' ');
  league::League().setup.GameSetup.Set(Field(row), static_cast<std::size_t>(column), std::string_view(code));
  // The uncut text goes back, so "-----" returns five dashes although four were stored.
  return chosen;
}

}  // namespace halvar::season
