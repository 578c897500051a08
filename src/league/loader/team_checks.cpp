// Load-time team checks: historic park, city and record fixes, the early-era
// extra-base estimate, the depth-chart warning and the poor-plays total.
#include "league/loader/team_checks.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <functional>
#include <string>

#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
namespace team = records::team;
namespace player = records::player;
namespace bl = records::batting_line;
using platform::Left;
using platform::Right;
using platform::Trim;
using platform::UCase;
using records::PlayerRecord;
using records::TeamRecord;

constexpr int kAny = INT_MIN;   // open lower bound of a year or team range
constexpr int kOpen = INT_MAX;  // open upper bound
constexpr int kEarlyLeague = 4;
constexpr std::uint8_t kMark = 99;

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The club being loaded in its slot.
struct Club {
  TeamLoaderState& s;
  TeamRecord& team;
  int n;
  int slot;

  PlayerRecord& Place(int k) const { return s.GamePlayers[At(slot)][At(k)]; }
  bool IsOwn(int k) const { return Place(k).Get(player::TeamNumber) == n; }
  int Year() const { return team.Get(team::Year); }
  std::string City() const { return Trim(team.Get(team::City)); }
};

bool ClubNamed(int club, int slot, int lastSlot) {
  return club >= 1 && club <= team::kLeagueTeams && slot >= 0 && slot <= lastSlot;
}

Club Named(int club, int slot) { return {TeamLoader(), League().teams.TeamTable[At(club)], club, slot}; }

// Trimmed name of a park; empty for a number the park table does not hold.
std::string ParkName(int park) {
  if (park < 1 || park > kParkCount) return {};
  return Trim(League().parks.ParkTable[At(park)].Get(records::park::ParkName));
}

std::string ClubParkName(const Club& c) { return ParkName(c.team.Get(team::ParkNumber)); }

bool BeginsWith(std::string_view text, std::string_view word) { return Left(text, word.size()) == word; }

// The team's park and every roster place's home park, whatever its team.
void MoveToPark(const Club& c, int park) {
  c.team.Set(team::ParkNumber, park);
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    c.Place(k).Set(player::HomePark, park);
  }
}

// Moves the club to every park of 1 to `lastPark` whose name matches, in
// order, so the last match wins; no match changes nothing.
void MoveToParkNamed(const Club& c, int lastPark, const std::function<bool(const std::string&)>& matches) {
  for (int p = 1; p <= lastPark; ++p)
    if (matches(ParkName(p))) MoveToPark(c, p);
}

void MoveToParkNamed(const Club& c, int lastPark, const std::string& name) {
  MoveToParkNamed(c, lastPark, [&](const std::string& park) { return park == name; });
}

void ParkNameMoves(const Club& c) {
  const int year = c.Year();
  if (ClubParkName(c) == "Oakland Coliseum II" && year == 1992) MoveToParkNamed(c, 300, "Oakland Coliseum I");
  if (ClubParkName(c) == "SkyDome" && year <= 1988) MoveToParkNamed(c, 300, "Exhibition Stadium");
  for (const std::string& base : HistoricParkNameData().SecondConfigurationParks) {
    if (!base.empty() && ClubParkName(c) == base + " II" && year <= 1994) MoveToParkNamed(c, 200, base + " I");
  }
  const std::string& marlinsTarget = HistoricParkNameData().Marlins1950ParkPrefix;
  if (!marlinsTarget.empty() && BeginsWith(ClubParkName(c), "Marlins") && year == 1950)
    MoveToParkNamed(c, 200, [&](const std::string& park) { return BeginsWith(park, marlinsTarget); });
  if (BeginsWith(ClubParkName(c), "Yankee Stadium II") && year <= 1973) MoveToParkNamed(c, 200, "Yankee Stadium I");
}

void TextCorrections(const Club& c) {
  const std::string city = c.City();
  if (city == "San Fransisco") c.team.Set(team::City, "San Francisco");
  if (city == "Cincinnatti") c.team.Set(team::City, "Cincinnati");
  const std::string nickname = Trim(c.team.Get(team::Nickname));
  if (nickname == "Cincinatti" || nickname == "Cincinati" || nickname == "Cincinnatti")
    c.team.Set(team::Nickname, "Cincinnati");
}

void RealRecords1949(const Club& c) {
  if (c.Year() != 1949) return;
  if (c.n == 41) {
    c.team.Set(team::RealWins, 96);
    c.team.Set(team::RealLosses, 58);
  }
  if (c.n == 47) {
    c.team.Set(team::RealWins, 53);
    c.team.Set(team::RealLosses, 101);
  }
}

// The park and every roster place's home park become the last park of 1 to
// 200 named `target`; the home parks follow the team's park also when no park matched.
void PoloGroundsMove(const Club& c, const std::string& target) {
  for (int p = 1; p <= 200; ++p)
    if (ParkName(p) == target) c.team.Set(team::ParkNumber, p);
  const int park = c.team.Get(team::ParkNumber);
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    c.Place(k).Set(player::HomePark, park);
  }
}

void PoloGrounds(const Club& c) {
  const int year = c.Year();
  if (ClubParkName(c) == "Polo Grounds I" && c.City() == "New York (N)" && year >= 1910 && year <= 1960)
    PoloGroundsMove(c, "Polo Grounds V");
  if (c.City() == "New York (N)" && year == 1904) PoloGroundsMove(c, "Polo Grounds IV");
}

// One park move keyed by city, season and team number. The parks are named
// as the program's park table names them.
struct ParkMove {
  const char* city;
  bool prefix;  // the city begins with `city`
  int firstYear, lastYear;
  int firstTeam, lastTeam;
  const char* from;  // nullptr: whatever the current park
  const char* to;
  const char* earlyTo = nullptr;  // when set, the park for seasons up to `earlyThrough`
  int earlyThrough = 0;
};

bool Applies(const ParkMove& m, const Club& c) {
  const std::string city = c.City();
  const bool cityMatches = m.prefix ? BeginsWith(city, m.city) : city == m.city;
  const int year = c.Year();
  return cityMatches && year >= m.firstYear && year <= m.lastYear && c.n >= m.firstTeam && c.n <= m.lastTeam;
}

// The first park of the table with this name; 0 when none.
int ParkNamed(std::string_view name) {
  for (int p = 1; p <= kParkCount; ++p)
    if (ParkName(p) == name) return p;
  return 0;
}

// Whether the park table gives park `park` for season `year`; a park
// without years (a user's) is not known to.
bool HoldsSeason(int park, int year) {
  if (park < 1 || park > kParkCount) return false;
  const records::ParkRecord& r = League().parks.ParkTable[At(park)];
  const int first = r.Get(records::park::FirstYear), last = r.Get(records::park::LastYear);
  return first > 0 && last >= first && year >= first && year <= last;
}

bool HasSeasons(int park) {
  return park >= 1 && park <= kParkCount && League().parks.ParkTable[At(park)].Get(records::park::FirstYear) > 0;
}

// The park a move sends the club to, 0 for none: a club left in a park of
// another time goes to the park of its own; one in a park of its season stays.
// A club already in the target park is still moved there, which gives every
// roster place that home park.
int MoveTarget(const ParkMove& m, const Club& c) {
  const int year = c.Year();
  const int current = c.team.Get(team::ParkNumber);
  if (m.from != nullptr && current != ParkNamed(m.from)) return 0;
  const int to = ParkNamed(m.earlyTo != nullptr && year <= m.earlyThrough ? m.earlyTo : m.to);
  if (to == 0) return 0;
  if (to == current) return to;
  if (HoldsSeason(current, year)) return 0;
  if (HasSeasons(to) && !HoldsSeason(to, year)) return 0;
  return to;
}

constexpr std::array<ParkMove, 7> kFixedMoves = {{
    {"St. Louis", false, 1985, 1985, kAny, kOpen, nullptr, "Busch Stadium II"},
    {"Minnesota", false, 1982, 1982, kAny, kOpen, nullptr, "Hubert H Humphrey Metrodome"},
    {"Boston", false, 1947, 1947, kAny, 2, nullptr, "Braves Field"},
    {"Boston(N)", false, 1947, 1947, kAny, kOpen, nullptr, "Braves Field"},
    {"New York", false, 1947, 1947, 41, kOpen, nullptr, "Yankee Stadium I"},
    {"New York(A)", false, 1947, 1947, kAny, kOpen, nullptr, "Yankee Stadium I"},
    {"Baltimore", false, 1982, 1982, kAny, kOpen, nullptr, "Memorial Stadium"},
}};

// Run in this order: a later row sees the park an earlier one set. Rows whose
// two configurations are one park of the table (Crosley Field before and
// after its renaming, Wrigley Field before and after its rebuilding, Braves
// Field) keep the club's park and give its home park to every roster place.
constexpr std::array<ParkMove, 16> kConditionalMoves = {{
    {"Cincinnati", false, kAny, 1933, kAny, kOpen, "Crosley Field", "Crosley Field"},
    {"Cleveland", false, kAny, 1910, kAny, kOpen, "League Park II", "League Park I"},
    {"Cincinnati", false, 1934, 1970, kAny, kOpen, "Crosley Field", "Crosley Field"},
    {"Boston", true, kAny, 1934, 41, 80, "Fenway Park II", "Fenway Park I"},
    {"New York", true, 1911, 1963, 1, 40, "Polo Grounds III", "Polo Grounds IV"},
    {"Boston", true, 1921, 1948, 1, 40, "South End Grounds III", "Braves Field"},
    {"Detroit", false, kAny, 1937, 41, 80, "Briggs/Tiger Stadium", "Navin Field"},
    {"Cleveland", false, 1930, kOpen, 41, 80, "League Park II", "League Park II/Cleveland Stad."},
    {"Chicago", true, 1916, kOpen, kAny, 3, "West Side Park II", "Wrigley Field", "Wrigley Field", 1937},
    {"Toronto", false, 1989, kOpen, 41, 80, "Exhibition Stadium", "Skydome"},
    {"Boston", true, 1912, 1934, 41, 80, "Huntington Avenue Grounds", "Fenway Park I"},
    {"Texas", true, kAny, 1993, 41, 80, "The Ballpark at Arlington", "Arlington Stadium"},
    {"Chicago", true, 1914, 1937, 1, 40, "Wrigley Field", "Wrigley Field"},
    {"Boston", true, 1935, kOpen, 41, 80, "Fenway Park I", "Fenway Park II"},
    {"Boston", true, 1921, 1948, 1, 40, "Braves Field", "Braves Field"},
    {"New York", true, 1911, 1963, 41, 80, "Polo Grounds III", "Polo Grounds IV"},
}};

void ApplyMoves(const Club& c, const auto& moves) {
  for (const ParkMove& m : moves) {
    if (!Applies(m, c)) continue;
    if (const int to = MoveTarget(m, c)) MoveToPark(c, to);
  }
}

// A 2003 club left in the park's name of before the renaming takes the
// name of its season (the players' home parks stay as they are).
constexpr ParkMove kRenamed2003 = {"", true, 2003, 2003, kAny, kOpen, "Comiskey Park II", "U.S. Cellular Field"};

std::uint8_t ByteCount(double value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0)); }

}  // namespace

HistoricParkNames& HistoricParkNameData() {
  static HistoricParkNames names = DefaultHistoricParkNames();
  return names;
}

HistoricParkNames DefaultHistoricParkNames() {
  HistoricParkNames names;
  // Its turf gave way to grass and its fences moved in for the 1995 season.
  names.SecondConfigurationParks = {"Kauffman Stadium"};
  // The park the 1950 clubs of Philadelphia played in.
  names.Marlins1950ParkPrefix = "Shibe";
  return names;
}

void ApplyHistoricTeamFixes(int club, int slot) {
  if (!ClubNamed(club, slot, kPlayerSlots - 1)) return;
  const Club c = Named(club, slot);
  if (c.team.Get(team::ParkNumber) < 1) c.team.Set(team::ParkNumber, 1);
  ParkNameMoves(c);
  if (Applies(kRenamed2003, c))
    if (const int to = MoveTarget(kRenamed2003, c)) c.team.Set(team::ParkNumber, to);
  TextCorrections(c);
  RealRecords1949(c);
  PoloGrounds(c);
  if (c.n == 41 && c.City() == "Boston (N)" && c.Year() == 1946) c.team.Set(team::City, "Boston (A)");
  ApplyMoves(c, kFixedMoves);
  ApplyMoves(c, kConditionalMoves);
}

void ApplyEarlyEraFixes(int club, int slot) {
  if (!ClubNamed(club, slot, kPlayerSlots - 1)) return;
  const Club c = Named(club, slot);
  if (c.Year() <= 1915) {
    int extraBases = 0;
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      if (!c.IsOwn(k)) continue;
      const auto totals = c.Place(k).RealPitchingTotals();
      extraBases += totals.Get(bl::Triples) + totals.Get(bl::Doubles);
    }
    if (extraBases == 0) EstimateExtraBasesAllowed(club, slot);
  }
  // The 1884 third major league's folder: its players belong to league 4.
  const std::string folder = UCase(League().folders.LeagueFolder);
  if (Right(folder, 17) == "UNIONASSOCIATION\\" || (Right(folder, 16) == "UNIONASSOCIATION" && c.Year() == 1884)) {
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      c.Place(k).Set(player::League, kEarlyLeague);
    }
  }
}

void EstimateExtraBasesAllowed(int club, int slot) {
  if (!ClubNamed(club, slot, kPlayerSlots - 1)) return;
  const Club c = Named(club, slot);
  namespace era = records::era;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    if (!c.IsOwn(k)) continue;
    PlayerRecord& p = c.Place(k);
    const int year = p.Get(player::Year);
    const int league = p.Get(player::League);
    if (!IsEraSeason(year, league)) continue;
    const records::EraRecord& row = League().era.At(year, league);
    const double hitsRate = row.Get(era::Hits);
    if (!(hitsRate > 0)) continue;
    const double doublesRatio = row.Get(era::Doubles) / hitsRate;
    const double triplesRatio = row.Get(era::Triples) / hitsRate;
    const std::array<std::size_t, 2> lines = {1, 4};  // real set against left- and right-handed batters
    for (std::size_t line : lines) {
      const double hits = p.PitchingAllowed(line).Get(bl::Hits);
      p.PitchingAllowed(line).Set(bl::Doubles, hits != 0 ? ByteCount(platform::Int(hits * doublesRatio + 0.5)) : 0);
    }
    for (std::size_t line : lines) {
      const double hits = p.PitchingAllowed(line).Get(bl::Hits);
      p.PitchingAllowed(line).Set(bl::Triples, hits != 0 ? ByteCount(platform::Int(hits * triplesRatio + 0.5)) : 0);
    }
    const auto left = p.PitchingAllowed(1);
    const auto right = p.PitchingAllowed(4);
    p.RealPitchingTotals().Set(bl::Doubles, ByteCount(left.Get(bl::Doubles) + right.Get(bl::Doubles)));
    p.RealPitchingTotals().Set(bl::Triples, ByteCount(left.Get(bl::Triples) + right.Get(bl::Triples)));
  }
}

void CheckPositionDepthChart(int club, int slot) {
  if (!ClubNamed(club, slot, kPlayerSlots - 1)) return;
  const Club c = Named(club, slot);
  bool found = false;
  for (int k = 1; k <= kRosterPlaceCount && !found; ++k) {
    if (!c.IsOwn(k)) continue;
    const PlayerRecord& p = c.Place(k);
    for (int position = 2; position <= 9 && !found; ++position) {
      const int games = p.Fielding(position, records::stat_set::kReal).Get(records::fielding_line::Games);
      const int vsLeft = p.Get(player::PositionDepth(position, 1));
      const int vsRight = p.Get(player::PositionDepth(position, 2));
      // Depth 7 is the first choice: 4 or more is one of the first four places.
      found = games <= 3 && (vsLeft >= 4 || vsRight >= 4);
    }
  }
  if (found) League().teams.ManagerTable[At(c.n)].Set(records::manager::DepthReviewMarker, kMark);
}

void SumTeamPoorPlays(int club, int slot) {
  // Slot 4 has no extra records: marking its club would freeze a wrong total.
  if (!ClubNamed(club, slot, kExtraSlots - 1)) return;
  const Club c = Named(club, slot);
  namespace tp = records::team_pitching;
  const auto totals = c.team.TeamPitching(team::kRealSet);
  long long sum = 0;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const int owner = c.Place(k).Get(player::TeamNumber);
    if (owner != c.n && owner != c.n + player::kReleasedInMemory) continue;
    const records::PlayerExtraRecord& extra = c.s.GamePlayers2[At(c.slot)][At(k)];
    for (int position = 1; position <= 9; ++position)
      sum += extra.Get(records::player_extra::PoorPlays(position, records::stat_set::kReplay));
  }
  totals.Set(tp::ExtraTotalMarker, kMark);
  totals.Set(tp::ExtraTotal, static_cast<std::int16_t>(std::clamp<long long>(sum, INT16_MIN, INT16_MAX)));
}

namespace {
const platform::StateResetRegistrar kStateReset{"historic park names", [] { HistoricParkNameData() = DefaultHistoricParkNames(); }};
}  // namespace

}  // namespace halvar::league
