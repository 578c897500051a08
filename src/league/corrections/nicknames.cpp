// Nickname and first-name corrections: the names listed players of early
// seasons are to carry, a player's team number cleared when it names a club
// not in use, and the clean-up of one player who stands twice in a season.
#include <string>

#include "league/corrections/name_passes.h"
#include "league/corrections/corrections.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/stat_lines.h"

namespace halvar::league {

namespace corrections {

namespace {

namespace player = records::player;
namespace pl = records::pitching_line;

constexpr int kDuplicateSeason = 1920;

// "" every season; "<=Y" season Y and earlier; "=Y" season Y alone.
bool IsSeasonQualifier(std::string_view q) {
  if (q.empty()) return true;
  if (q.rfind("<=", 0) == 0) return lists::WholeNumber(q.substr(2), -32768, 32767).has_value();
  if (q.rfind("=", 0) == 0) return lists::WholeNumber(q.substr(1), -32768, 32767).has_value();
  return false;
}

bool SeasonHolds(std::string_view q, int year) {
  if (q.empty()) return true;
  if (q.rfind("<=", 0) == 0) return year <= *lists::WholeNumber(q.substr(2), -32768, 32767);
  return year == *lists::WholeNumber(q.substr(1), -32768, 32767);
}

bool CheckRow(const std::vector<std::string>& v, std::string& why) {
  const std::string kind = v.empty() ? "" : v[0];
  std::size_t count = 0;
  if (kind == "first" || kind == "last" || kind == "last-only") count = 4;
  else if (kind == "first-last") count = 5;
  else if (kind == "duplicate") count = 2;
  if (count == 0) {
    why = "its kind must be \"first\", \"last\", \"last-only\", \"first-last\" or \"duplicate\"";
    return false;
  }
  if (!lists::HasCount(v, count, why) || !lists::IsKey(v, 1, why)) return false;
  if (kind == "duplicate") return true;
  for (std::size_t i = 2; i + 1 < count; ++i) {
    if (platform::Trim(v[i]).empty() || v[i].size() > 15) {
      why = "a new name must have 1 to 15 characters";
      return false;
    }
  }
  if (!IsSeasonQualifier(v[count - 1])) {
    why = "its season must be empty, \"<=YEAR\" or \"=YEAR\"";
    return false;
  }
  return true;
}

void ApplyNameEntry(records::PlayerRecord& p, const std::vector<std::string>& v) {
  const std::string& kind = v[0];
  if (!SeasonHolds(v.back(), p.Get(player::Year))) return;
  if (kind == "first") {
    p.Set(player::FirstName, v[2]);
  } else if (kind == "last" || kind == "last-only") {
    p.Set(player::LastName, v[2]);
    if (kind == "last") p.Set(player::ShortName, p.Get(player::LastName));
  } else if (kind == "first-last") {
    p.Set(player::FirstName, v[2]);
    p.Set(player::LastName, v[3]);
    p.Set(player::ShortName, p.Get(player::LastName));
  }
}

void CleanUpDuplicate(records::PlayerRecord& p) {
  records::PitchingLineView pitching = p.Pitching(1);
  const int games = pitching.Get(pl::Games);
  if (games == 1) {
    p.Set(player::TeamNumber, 0);
    p.Set(player::LastName, "");
    p.Set(player::FirstName, "");
    p.Set(player::ShortName, "");
    p.RealPitchingTotals().Set(records::batting_line::AtBats, 0);
    p.RealBattingTotals().Set(records::batting_line::AtBats, 0);
    pitching.Set(pl::Games, 0);
    p.BattingExtra(1).Set(records::batting_extras::Games, 0);
  } else if (games == 12) {
    pitching.Set(pl::Games, 13);
    pitching.Set(pl::OutsPitched, 224);
  }
}

}  // namespace

const lists::ListShape& NicknameListShape() {
  static const lists::ListShape shape{
      .fileName = kNicknameListFileName, .tableSections = {""}, .check = &CheckRow, .form = lists::ListForm::Rows};
  return shape;
}

}  // namespace corrections

void ApplyNicknameCorrections(records::PlayerRecord& p) {
  using namespace corrections;
  const auto& rows = lists::ProgramCorrectionList(NicknameListShape()).Table("");

  const std::string key = SpacedExact(p);
  for (const auto& row : rows) {
    if (row.values[0] == "duplicate" || row.values[1] != key) continue;
    // The first equal key decides, whether or not its season qualifies.
    ApplyNameEntry(p, row.values);
    break;
  }

  // A team number that names no club in use (a number past the team table
  // included) belongs to no club.
  const auto& table = League().teams.TeamTable;
  const std::size_t team = p.Get(records::player::TeamNumber);
  if (team >= table.size() || table[team].Get(records::team::Active) != 1) p.Set(records::player::TeamNumber, 0);

  const std::string again = SpacedExact(p);
  for (const auto& row : rows) {
    if (row.values[0] != "duplicate" || row.values[1] != again) continue;
    if (p.Get(records::player::Year) == kDuplicateSeason) CleanUpDuplicate(p);
    break;
  }
}

}  // namespace halvar::league
