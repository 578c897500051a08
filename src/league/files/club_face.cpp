/*
 * Gives windows and page builders read access to the clubs in the loaded league's team and manager
 * tables. Single-club lookups check the number first and answer with an empty value outside the
 * table, while the lists walk the league's clubs from 1, leaving out club 0. Faces and lists are
 * copies, but the spans and the record reference look into the live tables.
 */
#include "league/files/club_face.h"

#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::league {

namespace {
bool InTable(int team) { return team >= 0 && team < records::team::kTableTeams; }
}  // namespace

const records::TeamRecord& ClubRecord(int team) {
  // Static, so the reference handed back for a number outside the table stays valid after the
  // call.
  static const records::TeamRecord kNone{};
  return InTable(team) ? League().teams.TeamTable[static_cast<std::size_t>(team)] : kNone;
}

std::span<const records::TeamRecord> ClubTable() {
  const auto& table = League().teams.TeamTable;
  return {table.data(), table.size()};
}

std::span<const records::ManagerRecord> ClubManagers() {
  const auto& table = League().teams.ManagerTable;
  return {table.data(), table.size()};
}

ClubFace ClubFaceOf(int team) {
  if (!InTable(team)) return {};
  const records::TeamRecord& r = ClubRecord(team);
  namespace tm = records::team;
  ClubFace face;
  face.team = team;
  face.city = platform::FieldText(r.Get(tm::City));
  face.nickname = platform::FieldText(r.Get(tm::Nickname));
  face.year = r.Get(tm::Year);
  face.logo = platform::RTrim(r.Get(tm::LogoName));
  face.park = r.Get(tm::ParkNumber);
  // Exactly 1 counts as active; any other stored value does not.
  face.active = r.Get(tm::Active) == 1;
  face.foreground = static_cast<std::uint32_t>(r.Get(tm::ForegroundColor));
  face.background = static_cast<std::uint32_t>(r.Get(tm::BackgroundColor));
  face.roadForeground = static_cast<std::uint32_t>(r.Get(tm::RoadForegroundColor));
  face.roadBackground = static_cast<std::uint32_t>(r.Get(tm::RoadBackgroundColor));
  const auto& managers = League().teams.ManagerTable;
  // The manager table is shorter than the team table, so a higher club number would read past its
  // end; such a club keeps third colour 0.
  if (static_cast<std::size_t>(team) < managers.size())
    face.thirdColor = static_cast<std::uint32_t>(managers[static_cast<std::size_t>(team)].Get(records::manager::ThirdColor));
  return face;
}

std::string ClubCity(int team) { return InTable(team) ? platform::FieldText(ClubRecord(team).Get(records::team::City)) : ""; }

std::vector<ClubFace> NamedClubs() {
  std::vector<ClubFace> clubs;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t) {
    ClubFace face = ClubFaceOf(t);
    // Tested on the city as shown, so a field that comes out empty as text leaves the club out.
    if (!face.city.empty()) clubs.push_back(std::move(face));
  }
  return clubs;
}

std::vector<int> ActiveClubs() {
  std::vector<int> clubs;
  for (int t = 1; t <= records::team::kLeagueTeams; ++t)
    if (ClubRecord(t).Get(records::team::Active) == 1) clubs.push_back(t);
  return clubs;
}

int LeagueSeasonYear() { return ClubRecord(1).Get(records::team::Year); }

}  // namespace halvar::league
