// The ballpark window's texts from the park table, and its two in-memory repairs.
#include "season/setup/ballpark_info.h"

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "league/files/parks.h"
#include "records/park_layout_record.h"
#include "records/park_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/park_picture.h"
#include "records/team_record.h"

namespace halvar::season {

namespace {

namespace pk = records::park;

constexpr int kNeutralFactor = 100;
constexpr int kFirstShownMonth = 3, kLastShownMonth = 10;
constexpr int kTurf = 2;
constexpr int kHighestRoof = 2;

// A stored 92 reads "-8" and a stored 100 reads "0".
std::string Factor(int stored) { return std::to_string(stored - kNeutralFactor); }

// Side 2 is the home side. A team number outside the table gives 0, which `Listed` rejects, so the
// window falls back to the first listed season.
int HomeSeason() {
  const int home = league::Game().SideTeamNumber[2];
  const auto& teams = league::League().teams.TeamTable;
  if (home < 1 || static_cast<std::size_t>(home) >= teams.size()) return 0;
  return teams[static_cast<std::size_t>(home)].Get(records::team::Year);
}

// The season picks the factor's place in the park record, so it is checked before any factor is
// read or written.
bool Listed(int season) { return season >= kFirstListedSeason && season <= kLastListedSeason; }

// Codes 1, 2, 4 and 5 show their item; any other the middle one.
int FoulItem(int code) { return code == 1 || code == 2 || code == 4 || code == 5 ? code - 1 : 2; }
// Codes 1, 2, 3, 5 and 6 show their item; any other "Average".
int ClimateItem(int code) { return code >= 1 && code <= 6 && code != 4 ? code - 1 : 3; }

// The record numbers the batter's hands 1 and 2, the texts 0 and 1.
ParkFactorTexts FactorsOf(const records::ParkRecord& park, int season) {
  ParkFactorTexts t;
  t.infieldErrors = Factor(park.Get(pk::InfieldErrorsFactor, static_cast<std::size_t>(season)));
  for (int hand = 1; hand <= 2; ++hand) {
    const auto h = static_cast<std::size_t>(hand - 1);
    t.hits[h] = Factor(park.Get(pk::HitsFactor(hand, season)));
    t.doubles[h] = Factor(park.Get(pk::DoublesFactor(hand, season)));
    t.triples[h] = Factor(park.Get(pk::TriplesFactor(hand, season)));
    t.homeRuns[h] = Factor(park.Get(pk::HomeRunsFactor(hand, season)));
  }
  return t;
}

// Neutralizes this one season only; the park's other seasons keep their stored factors.
void MakeNeutral(records::ParkRecord& park, int season) {
  park.Set(pk::InfieldErrorsFactor, static_cast<std::size_t>(season), static_cast<std::uint8_t>(kNeutralFactor));
  for (int hand = 1; hand <= 2; ++hand) {
    park.Set(pk::HitsFactor(hand, season), static_cast<std::uint8_t>(kNeutralFactor));
    park.Set(pk::DoublesFactor(hand, season), static_cast<std::uint8_t>(kNeutralFactor));
    park.Set(pk::TriplesFactor(hand, season), static_cast<std::uint8_t>(kNeutralFactor));
    park.Set(pk::HomeRunsFactor(hand, season), static_cast<std::uint8_t>(kNeutralFactor));
  }
}

}  // namespace

// Only reads the table, so choosing another season does not neutralize park 1 for it.
std::optional<ParkFactorTexts> ParkFactorsIn(int park, int season) {
  const auto& parks = league::League().parks.ParkTable;
  if (park < 1 || static_cast<std::size_t>(park) >= parks.size() || !Listed(season)) return std::nullopt;
  return FactorsOf(parks[static_cast<std::size_t>(park)], season);
}

BallparkInfo MakeBallparkInfo() {
  auto& parks = league::League().parks.ParkTable;
  int index = league::Game().ParkIndex;
  // An index outside the table falls back to park 1, which is then made neutral below like a park
  // 1 that was chosen.
  if (index < 1 || static_cast<std::size_t>(index) >= parks.size()) index = 1;
  // Held by a writable reference because both repairs change the table entry itself, not a copy.
  records::ParkRecord& park = parks[static_cast<std::size_t>(index)];
  const int home = HomeSeason();
  BallparkInfo info;
  info.season = Listed(home) ? home : kFirstListedSeason;
  // Has to come before `FactorsOf` below, which would otherwise show the stored factors.
  if (index == 1) MakeNeutral(park, info.season);

  info.capacity = std::to_string(park.Get(pk::Capacity));
  // Months keep their calendar number in the record and count from 0 in the window: March, 3, goes
  // to entry 0 and October, 10, to entry 7.
  for (int month = kFirstShownMonth; month <= kLastShownMonth; ++month)
    info.averageTemperature[static_cast<std::size_t>(month - kFirstShownMonth)] =
        std::to_string(park.Get(pk::AverageTemperature, static_cast<std::size_t>(month)));
  for (std::size_t point = 1; point <= 5; ++point) {
    info.fenceDistance[point - 1] = std::to_string(park.Get(pk::FenceDistance, point));
    info.fenceHeight[point - 1] = std::to_string(park.Get(pk::FenceHeight, point));
  }
  // The roof value is used directly as an index into the three roof items, so a stored 3 must
  // become 0 before it is read.
  if (park.Get(pk::Roof) > kHighestRoof) park.Set(pk::Roof, std::uint8_t{0});
  info.roof = park.Get(pk::Roof);
  // Any surface code other than 2 shows as "Grass".
  info.surface = park.Get(pk::Surface) == kTurf ? 1 : 0;
  info.foulTerritory = FoulItem(park.Get(pk::FoulTerritory));
  // Wind and precipitation share one mapping because both lists hold "Average" at index 3, where
  // code 4 and unknown codes land.
  info.wind = ClimateItem(park.Get(pk::Wind));
  info.precipitation = ClimateItem(park.Get(pk::Precipitation));
  // Trimmed first, since the caption is built from it and would otherwise carry the padding before
  // "Statistical Impact".
  info.name = platform::RTrim(park.Get(pk::ParkName));
  info.statisticsCaption = info.name + " Statistical Impact";
  info.city = platform::RTrim(park.Get(pk::City));
  info.factors = FactorsOf(park, info.season);
  info.firstYear = std::to_string(park.Get(pk::FirstYear));
  info.lastYear = std::to_string(park.Get(pk::LastYear));
  return info;
}

ParkLayoutEdit StartParkLayoutEdit(bool screenStaysBusy) {
  // Returns ahead of the line reset, so this refusal leaves the current play's lines in place; the
  // refusals further down come after it.
  if (GameStart().ParkImageKind == kAlternatePicture) return {};
  engine::TheGame().PlayLineCount = 0;
  const std::string picture = platform::Trim(league::Game().ParkImageFile);
  if (screenStaysBusy || picture.empty()) return {};
  // Open with index 0 is a valid result: the picture has no layout entry yet.
  ParkLayoutEdit edit{true, 0};
  // As the game's layout is found: the names compared trimmed, in any case.
  const auto& parks = league::League().parks;
  // The loop runs on after a match, so of several entries with the same name the highest index is
  // kept.
  for (int n = 1; n <= parks.ParkLayoutCount; ++n)
    if (platform::UCase(platform::Trim(parks.ParkLayoutTable[n].Get(records::park_layout::Name))) ==
        platform::UCase(picture))
      edit.layoutIndex = n;
  return edit;
}

// The layout is set while the picture still has its own name. The check comes second because it
// may put another file name in `ParkImageFile`, which would then no longer be the picture that was
// edited.
void FinishParkLayoutEdit() {
  league::SetGameParkLayout();
  auto& picture = league::Game().ParkImageFile;
  picture = CheckedParkPicture(platform::Trim(picture));
}

}  // namespace halvar::season
