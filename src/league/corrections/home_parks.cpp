// Home park correction lookup of the 2010 season.
#include "league/corrections/home_parks.h"

#include <string>

#include "league/corrections/corrections.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/stat_lines.h"

namespace halvar::league {

namespace corrections {

namespace {

// Replaces park 158 in 2010 player records with a number from the list file, found by name and a
// statistic sum. Caller and lookup talk through the shared TeamLoader state: CorrectHomePark2010
// fills name, sum and a zero result, calls LookupPlayerCorrectionValue and reads the result back.
// The lookup relies on the row form CheckRow enforces.
constexpr int kPlaceholderPark = 158;

// The count is tested first so that the later columns exist.
bool CheckRow(const std::vector<std::string>& v, std::string& why) {
  return lists::HasCount(v, 3, why) && lists::IsKey(v, 0, why) &&
         lists::IsWhole(v, 1, 0, 2147483647, "the statistic sum", why) &&
         lists::IsWhole(v, 2, 0, 32767, "the park number", why);
}

}  // namespace

const lists::ListShape& HomeParkListShape() {
  static const lists::ListShape shape{
      .fileName = kHomeParkListFileName, .tableSections = {""}, .check = &CheckRow, .form = lists::ListForm::Rows};
  return shape;
}

bool CorrectHomePark2010(records::PlayerRecord& p) {
  if (p.Get(records::player::Year) != 2010 || p.Get(records::player::HomePark) != kPlaceholderPark) return false;
  TeamLoaderState& s = TeamLoader();
  s.CorrectionLookupName = SpacedExact(p);
  // 5 games and 140 at bats give 145, which must equal the row's second column.
  s.CorrectionLookupSum = p.Pitching(1).Get(records::pitching_line::Games) +
                          p.RealBattingTotals().Get(records::batting_line::AtBats);
  // The lookup writes only on a match, so without this zero an earlier player's park would be
  // taken.
  s.CorrectionLookupValue = 0;
  LookupPlayerCorrectionValue();
  if (s.CorrectionLookupValue <= 0) return false;
  p.Set(records::player::HomePark, platform::ToInteger(s.CorrectionLookupValue));
  return true;
}

}  // namespace corrections

void LookupPlayerCorrectionValue() {
  TeamLoaderState& s = TeamLoader();
  const std::string name = s.CorrectionLookupName;
  for (const auto& row : corrections::lists::ProgramCorrectionList(corrections::HomeParkListShape()).Table("")) {
    if (row.values[0] != name) continue;
    // The first equal name decides, whether or not its sum matches.
    if (corrections::lists::WholeNumber(row.values[1], 0, 2147483647) == s.CorrectionLookupSum)
      s.CorrectionLookupValue = static_cast<std::int32_t>(*corrections::lists::WholeNumber(row.values[2], 0, 32767));
    return;
  }
}

}  // namespace halvar::league
