// Listed switch hitters: right-handed batters of the 1934 to 1938 seasons of
// league 5 who batted from both sides.
#include <string>

#include "league/corrections/name_passes.h"
#include "league/corrections/corrections.h"
#include "platform/basic.h"

namespace halvar::league {

namespace corrections {

namespace {

// The count is tested first, so the key check on value 0 runs only for a row that passed it, and
// `why` keeps the first failure.
bool CheckRow(const std::vector<std::string>& v, std::string& why) {
  return lists::HasCount(v, 1, why) && lists::IsKey(v, 0, why);
}

}  // namespace

const lists::ListShape& SwitchHitterListShape() {
  static const lists::ListShape shape{
      .fileName = kSwitchHitterListFileName, .tableSections = {""}, .check = &CheckRow, .form = lists::ListForm::Rows};
  return shape;
}

// Last name, one space, first name, each trimmed: the form a list row must be spelled in to match.
std::string SwitchHitterKey(const records::PlayerRecord& p) {
  return platform::Trim(p.Text(records::player::LastName)) + " " + platform::Trim(p.Text(records::player::FirstName));
}

}  // namespace corrections

void SetListedSwitchHitters(records::PlayerRecord& p) {
  using namespace corrections;
  const std::string key = SwitchHitterKey(p);
  for (const auto& row : lists::ProgramCorrectionList(SwitchHitterListShape()).Table("")) {
    // The match is exact: a difference in case or inner spacing leaves the player as he was.
    if (row.values[0] != key) continue;
    p.Set(records::player::Bats, "S");
    // The first matching row settles it, so a duplicate row has no effect.
    return;
  }
}

}  // namespace halvar::league
