// The second name-keyed correction pass: the 1979 catcher test, the listed
// entries in their sections, and the rules no name keys at their fixed places.
#include <algorithm>
#include <cstdlib>

#include "league/corrections/list_files.h"
#include "league/corrections/corrections.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {

namespace {

namespace player = records::player;
namespace fl = records::fielding_line;
namespace pl = records::pitching_line;

const corrections::lists::ListShape& Shape() {
  static const corrections::lists::ListShape shape{
      "BB-Joined-Name-Corrections.txt",
      {"first-items", "first-stretch", "second-stretch", "after-1973-rule"},
      {"right-field-line-keeper", "pitcher-range-surnames"}};
  return shape;
}

constexpr int kRightField = 9;
constexpr std::size_t kRightFieldRange = 9;

// A right-field range of 4 (or 0) with no real right-field play is cleared.
void RightFieldRangeCleanUp(records::PlayerRecord& p) {
  const auto rf = p.Fielding(kRightField, 1);
  const int range = p.Get(player::RangeRating, kRightFieldRange);
  if ((range == 4 || range == 0) && rf.Get(fl::Games) == 0 && rf.Get(fl::Putouts) == 0)
    p.Set(player::RangeRating, kRightFieldRange, 0);
}

// The right-field line one listed entry writes (56 games, 68 putouts, 6
// assists, 6 errors, 3 double plays) belongs to its own player only; anyone
// else carrying exactly that line got it by mistake.
void RightFieldLineCleanUp(records::PlayerRecord& p, const std::vector<corrections::lists::ListRow>& keepers) {
  const std::string key = corrections::JoinedCapitals(p);
  for (const auto& row : keepers)
    if (!row.values.empty() && row.values[0] == key) return;
  auto rf = p.Fielding(kRightField, 1);
  if (rf.Get(fl::Games) != 56 || rf.Get(fl::Putouts) != 68 || rf.Get(fl::Assists) != 6 || rf.Get(fl::Errors) != 6 ||
      rf.Get(fl::DoublePlays) != 3)
    return;
  p.Set(player::RangeRating, kRightFieldRange, 0);
  rf.Set(fl::Games, 0);
  rf.Set(fl::Putouts, 0);
  rf.Set(fl::Assists, 0);
  rf.Set(fl::Errors, 0);
  rf.Set(fl::DoublePlays, 0);
}

// Pitchers of the 1962 Cleveland club without a pitcher range get it by surname.
void PitcherRangeBySurname(records::PlayerRecord& p, const records::TeamRecord& team,
                           const std::vector<corrections::lists::ListRow>& surnames) {
  const bool city = corrections::TrimmedCity(team) == "Cleveland";
  const bool year = team.Get(records::team::Year) == 1962;
  const bool pitched = p.Pitching(1).Get(pl::Games) >= 1;
  const bool unrated = p.Get(player::RangeRating, 1) == 0;
  if (!(city && year && pitched && unrated)) return;
  const std::string last = platform::Trim(p.Get(player::LastName));
  for (const auto& row : surnames) {
    if (row.values.size() < 2 || row.values[0] != last) continue;
    p.Set(player::RangeRating, 1, std::clamp(std::atoi(row.values[1].c_str()), 0, 255));
    return;
  }
}

// Range rating from the real games at the position, for the 1973 ratings.
int RangeForGames(int games) {
  if (games <= 1) return 1;
  if (games <= 5) return 2;
  if (games <= 10) return 3;
  if (games <= 20) return 4;
  return 5;
}

// The 1973 season was rated without ranges at the positions players filled in:
// a position with real games and no range (or range 1 after more than 10 games)
// gets one by its games.
void Range1973Rule(records::PlayerRecord& p) {
  if (p.Get(player::Year) != 1973) return;
  int& position = corrections::Shared().LoopIndex;
  for (position = 2; position <= 9; ++position) {
    const int games = p.Fielding(position, 1).Get(fl::Games);
    const auto index = static_cast<std::size_t>(position);
    const int range = p.Get(player::RangeRating, index);
    if ((games > 0 && range == 0) || (games > 10 && range == 1)) p.Set(player::RangeRating, index, RangeForGames(games));
  }
}

// The two clubs of "New York" above team 40: the 1982 club's players take the
// club's season, the 1959 club plays in park 49.
void NewYorkTeamRules(records::PlayerRecord& p, records::TeamRecord& team, int teamNumber) {
  const bool city = corrections::TrimmedCity(team) == "New York";
  const int year = team.Get(records::team::Year);
  if (city && year == 1982 && teamNumber > 40) p.Set(player::Year, year);
  if (city && team.Get(records::team::Year) == 1959 && teamNumber > 40) {
    team.Set(records::team::ParkNumber, 49);
    p.Set(player::HomePark, 49);
  }
}

}  // namespace

// The 1979 catchers whose passed balls equal their real catcher double plays
// carry a known import fault; the catcher pass repairs them.
bool corrections::CatcherCorrectionsDue(const records::PlayerRecord& p) {
  const auto catcher = p.Fielding(2, 1);
  const bool caught = catcher.Get(fl::Games) >= 1;
  const bool season = p.Get(player::Year) == 1979;
  const bool same = p.Get(player::PassedBalls, 1) == catcher.Get(fl::DoublePlays);
  return caught && season && same;
}

void ApplyJoinedNameCorrections(const corrections::Target& who) {
  records::PlayerRecord& p = corrections::PlayerOf(who);
  if (corrections::CatcherCorrectionsDue(p)) ApplyCatcherCorrections(p);

  records::TeamRecord& team = corrections::TeamOf(who);
  corrections::lists::Subject subject = corrections::lists::SubjectOf(who);

  const corrections::lists::CorrectionList& list = corrections::lists::ProgramCorrectionList(Shape());
  list.Run("first-items", subject);
  RightFieldRangeCleanUp(p);
  RightFieldLineCleanUp(p, list.Table("right-field-line-keeper"));
  list.Run("first-stretch", subject);
  PitcherRangeBySurname(p, team, list.Table("pitcher-range-surnames"));
  list.Run("second-stretch", subject);
  Range1973Rule(p);
  list.Run("after-1973-rule", subject);
  NewYorkTeamRules(p, team, who.club);
}

}  // namespace halvar::league
