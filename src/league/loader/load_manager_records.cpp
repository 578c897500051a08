// Team load stage 8: reads the club's manager and lineup records, gives older
// records their one-time defaults (each guarded by a marker in the record, so
// a record the program wrote itself goes through none), generates the default
// manager where it is missing, and writes the records back where the repair
// must not wait for the next save.
#include "league/loader/load_manager_records.h"

#include <algorithm>
#include <string>

#include "league/corrections/corrections.h"
#include "league/ratings/default_manager.h"
#include "league/ratings/depth_charts.h"
#include "league/loader/finish_roster_services.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/loader/team_load_stages.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "league/ratings/usage_allowances.h"
#include "league/files/position_ratings.h"
#include "league/ratings/usage_preferences.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {

namespace {
namespace manager = records::manager;
namespace lineup = records::lineup;
namespace player = records::player;
namespace extra = records::player_extra;
namespace team = records::team;
namespace pl = records::pitching_line;
namespace be = records::batting_extras;
using records::LineupRecord;
using records::ManagerRecord;
using records::PlayerRecord;
using records::TeamRecord;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The loader's names for bytes the record layouts name after other uses.
constexpr auto SpareByte = pl::Pickoffs;
static_assert(SpareByte.offset == 22);
constexpr extra::Bytes<3> SetFlags{4313};
static_assert(SetFlags.offset == extra::CatcherBytes.offset);

constexpr std::array<const char*, lineup::kSavedLineups> kLineupNames = {
    "1 vs Left",  "2 vs Left",  "3 vs Left",  "4 vs Left",  "5 vs Left",
    "1 vs Right", "2 vs Right", "3 vs Right", "4 vs Right", "5 vs Right"};

// Colours are 24-bit RGB: anything past white is no colour.
// The roster's colours keep values up to this; past it the colour pass forces a new one.
constexpr int kHighestColor = 17000000;

// Applies `repair` and sets the marker when the marker is not yet `value`.
template <class Record, class Marker, class Repair>
void Upgrade(Record& r, Marker marker, int value, Repair repair) {
  if (r.Get(marker) == value) return;
  r.Set(marker, value);
  repair();
}

struct Stage {
  TeamLoaderState& s;
  int club;
  int slot;
  ManagerRecord& m;
  LineupRecord& l;
  TeamRecord& t;

  PlayerRecord& Player(int k) const { return s.GamePlayers[At(slot)][At(k)]; }
  bool IsClubPlayer(int k) const { return Player(k).Get(player::TeamNumber) == club; }
};

void NextLineupNumbering(ManagerRecord& m) {
  Upgrade(m, manager::NextLineupMarker, 99, [&] {
    int left = m.Get(manager::NextLineupVsLeft) + 1;
    if (left > 5) left = 1;
    int right = m.Get(manager::NextLineupVsRight) + 1;
    if (right > 10 || right < 6) right = 6;
    m.Set(manager::NextLineupVsLeft, left);
    m.Set(manager::NextLineupVsRight, right);
  });
}

void UniformPictures(const Stage& g) {
  const std::string& jersey = RosterFinish().corrections.jerseyPictureName;
  if (!jersey.empty() &&
      platform::UCase(platform::Trim(g.m.Get(manager::RoadUniformPicture))) == platform::UCase(jersey))
    g.m.Set(manager::UniformsMarker, 0);
  Upgrade(g.m, manager::UniformsMarker, 99, [&] {
    const std::string city = platform::Trim(g.t.Get(team::City));
    g.m.Set(manager::RoadUniformPicture, "Uni-Road-" + city + ".jpg");
    g.m.Set(manager::HomeUniformPicture, "Uni-Home-" + city + ".jpg");
  });
}

void LineupStoreDefaults(LineupRecord& l) {
  Upgrade(l, lineup::LineupNamesMarker, 222, [&] {
    for (std::size_t k = 1; k <= lineup::kSavedLineups; ++k) l.Set(lineup::LineupNames, k, kLineupNames[k - 1]);
    records::ZeroField(l.view(), lineup::OpposingPitchers);
    records::ZeroField(l.view(), lineup::LineupVsPitcher);
  });
  if (l.Get(lineup::DailyLineupMarker) != 4326) {
    l.Set(lineup::DailyLineupMarker, 4326);
    records::ZeroField(l.view(), lineup::EarlyDailyLineupPlayers);
    records::ZeroField(l.view(), lineup::EarlyDailyLineupPositions);
    records::ZeroField(l.view(), lineup::LateDailyLineupPlayers);
    records::ZeroField(l.view(), lineup::LateDailyLineupPositions);
  }
}

// The 1930 "Philadelphia(N)" club lacks one pitcher in older files. He goes
// into an empty place with a new record number past the end of the player
// file; he reaches the files when the club is saved. False when his
// corrections failed (reported): the load stops there, as it does when the
// chain fails for a roster player.
bool AddMissingPitcher(const Stage& g) {
  const RosterCorrectionNames& names = RosterFinish().corrections;
  const std::string first = platform::Trim(names.missingPitcherFirstName);
  const std::string last = platform::Trim(names.missingPitcherLastName);
  if (first.empty() && last.empty()) return true;
  if (platform::Trim(g.t.Get(team::City)) != "Philadelphia(N)" || g.t.Get(team::Year) != 1930) return true;
  const std::string joined = first + last;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const PlayerRecord& p = g.Player(k);
    if (platform::Trim(p.Get(player::FirstName)) + platform::Trim(p.Get(player::LastName)) == joined) return true;
  }
  // Only an empty place: a roster player without real games keeps his place.
  int place = 0;
  for (int k = kRosterPlaceCount; k >= 1; --k)
    if (g.t.Get(team::RosterRecordNumbers, At(k)) == 0) place = k;
  if (place == 0) return true;

  const auto file = leaguefile::InFolder(League().folders.LeagueFolder, player::kFileName);
  const double length = static_cast<double>(platform::FileLength(file.host));
  const int number = static_cast<int>(platform::Int(length / PlayerRecord::kRecordLength + 0.7)) + 1;

  // The place may hold a player of an earlier load; the newcomer starts blank.
  const std::size_t k = At(place);
  g.s.GamePlayers[At(g.slot)][k] = PlayerRecord{};
  g.s.GamePlayers2[At(g.slot)][k] = records::PlayerExtraRecord{};
  g.s.GamePlayoffStats[At(g.slot)][k] = records::PlayoffStatsRecord{};
  if (IsLoadSlot(g.slot)) g.s.PitchCountRecords[At(g.slot)][k] = records::PitchCountRecord{};

  g.t.Set(team::RosterRecordNumbers, k, number);
  PlayerRecord& p = g.Player(place);
  p.Set(player::RecordNumber, number);
  p.Set(player::DisplayWithPitchers, 1);
  p.Set(player::FirstName, first);
  p.Set(player::LastName, last);
  p.Set(player::ShortName, last);
  p.Set(player::Bats, "R");
  p.Set(player::Throws, "R");
  p.Set(player::Age, 28);
  p.Set(player::TeamNumber, g.club);
  p.Set(player::HomePark, g.t.Get(team::ParkNumber));
  p.Set(player::League, g.t.Get(team::League));
  p.Set(player::Year, g.t.Get(team::Year));
  p.Set(player::Durability, 10);
  p.Set(player::BaseRunningRating, 2);
  p.Set(player::HoldRating, 3);
  if (!ApplyCorrectionsToPlayer(g.club, g.slot, place)) return false;
  // SaveTeam follows once the load is complete (LoadTeam): a save in the
  // middle of the load would write a club whose later stages have not run
  // and, during a game, post the game first.
  RosterFinish().TeamSaveRequested = true;
  return true;
}

void BuildDepthCharts(const Stage& g) {
  BuildPositionDepthChart(g.club, g.slot);
  BuildPitchingDepthChart(g.club, g.slot);
  BuildPinchHittingDepthChart(g.club, g.slot);
}

void ClearImplausibleSplits(const Stage& g) {
  if (g.m.Get(manager::PlayoffWins) < 0 || g.m.Get(manager::PlayoffWins) > 50) g.m.Set(manager::PlayoffWins, 0);
  if (g.m.Get(manager::PlayoffLosses) < 0 || g.m.Get(manager::PlayoffLosses) > 50)
    g.m.Set(manager::PlayoffLosses, 0);
  if (!SplitRecordsImplausible(g.m, g.t.Get(team::Wins), g.t.Get(team::Losses))) return;
  for (auto f : {manager::WinsVsLeft, manager::LossesVsLeft, manager::WinsVsRight, manager::LossesVsRight})
    g.m.Set(f, 0);
  for (auto f : {manager::OneRunWins, manager::OneRunLosses, manager::ExtraInningWins, manager::ExtraInningLosses})
    g.m.Set(f, 0);
}

void RoadColours(const Stage& g) {
  if (g.t.Get(team::RoadColorsMarker) != 7) {
    const std::int32_t foreground = g.t.Get(team::ForegroundColor);
    g.t.Set(team::RoadForegroundColor, g.t.Get(team::BackgroundColor));
    g.t.Set(team::RoadBackgroundColor, foreground);
    g.t.Set(team::RoadColorsMarker, 7);
  }
  Upgrade(g.m, manager::RoadColorMarker, 6,
          [&] { g.t.Set(team::RoadBackgroundColor, RosterFinish().RoadBackgroundColor); });
}

}  // namespace

bool WriteManagerRecords(int club, bool withLineups) {
  const std::string& folder = League().folders.LeagueFolder;
  const auto file = leaguefile::InFolder(folder, manager::kFileName);
  auto cannotWrite = [&] {
    ReportLoadProblem("The file " + file.windowsPath + " could not be written. It has been left as it was.");
    return false;
  };
  if (!IsLeagueFolderPath(folder) || !platform::DirectoryExists(file.host.parent_path())) return cannotWrite();
  auto contents = leaguefile::ReadIfPresent(file.host);
  if (!contents) return cannotWrite();
  // A record that has been through a whole team load (the roster finishing's
  // last mark is set) is changed here only by a repair; one that has not (a new
  // or imported club) is filled in quietly.
  ManagerRecord stored;
  leaguefile::GetRecord(*contents, manager::kRecordLength, manager::ManagerRecordNumber(club), stored.span());
  const bool settled = stored.Get(manager::PinchRunMarker) == 99;
  const TeamTableState& teams = League().teams;
  std::string updated = *contents;
  leaguefile::PutRecord(updated, manager::kRecordLength, manager::ManagerRecordNumber(club),
                        teams.ManagerTable[At(club)].span());
  if (withLineups)
    leaguefile::PutRecord(updated, manager::kRecordLength, manager::LineupRecordNumber(club),
                          teams.LineupTable[At(club)].span());
  if (updated == *contents) return true;
  if (!leaguefile::WriteLoadedFile(file, "manager file", *contents, updated,
                                   settled ? leaguefile::LoadChange::Repair : leaguefile::LoadChange::Routine,
                                   "the records of club " + std::to_string(club) + " were given their defaults")) {
    return false;
  }
  return true;
}

void RotateNextLineups(ManagerRecord& m, const SavedLineupSizes& sizes) {
  // A number outside its side's lineups counts as an empty lineup.
  auto rotate = [&](records::At<std::uint8_t> field, int first, int last) {
    int v = m.Get(field);
    for (int step = 0; step < 5; ++step) {
      if (v >= first && v <= last && sizes[At(v)] != 0) continue;
      if (++v > last) v = first;
    }
    m.Set(field, v);
  };
  rotate(manager::NextLineupVsLeft, 1, 5);
  rotate(manager::NextLineupVsRight, 6, 10);
}

bool SplitRecordsImplausible(const ManagerRecord& m, int wins, int losses) {
  for (auto f : {manager::WinsVsLeft, manager::LossesVsLeft, manager::WinsVsRight, manager::LossesVsRight})
    if (m.Get(f) < 0 || m.Get(f) > 150) return true;
  for (auto f : {manager::OneRunWins, manager::OneRunLosses, manager::ExtraInningWins, manager::ExtraInningLosses})
    if (m.Get(f) > 50) return true;
  for (auto f : {manager::WinsVsLeft, manager::WinsVsRight})
    if (m.Get(f) > wins) return true;
  for (auto f : {manager::OneRunWins, manager::ExtraInningWins})
    if (m.Get(f) > wins) return true;
  for (auto f : {manager::LossesVsLeft, manager::LossesVsRight})
    if (m.Get(f) > losses) return true;
  for (auto f : {manager::OneRunLosses, manager::ExtraInningLosses})
    if (m.Get(f) > losses) return true;
  return false;
}

bool IsWorkhorseStarter(const PlayerRecord& p) {
  const records::ConstPitchingLineView real = p.Pitching(records::stat_set::kReal);
  const double games = real.Get(pl::Games);
  const double innings = real.Get(pl::OutsPitched) / 3.0;
  if (innings <= 100 || games == 0) return false;
  const double i = innings / games;
  const double c = real.Get(pl::CompleteGames) / (games + 0.01);
  return (i > 7 && c > 0.3) || (i > 6 && c > 0.4) || (i > 5 && c > 0.5);
}

bool LoadManagerRecordsStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int club = target.club;
  const int slot = target.slot;
  TeamTableState& teams = League().teams;
  RosterFinish().TeamSaveRequested = false;
  {
    auto file = OpenLeagueRecordFile(manager::kFileName, manager::kRecordLength);
    if (!file) return false;
    // Read into copies: a failed read leaves the tables as they were. A read
    // fills the whole copy, so the copies are kept and not zeroed at each load.
    static ManagerRecord m;
    static LineupRecord l;
    // Kept for the club's save, which then need not read them again.
    const std::int64_t numbers[] = {manager::ManagerRecordNumber(club), manager::LineupRecordNumber(club)};
    ReadClubRecordsAhead(*file, club, numbers);
    // Both read ahead whole, nothing can fail: they go straight to the tables.
    const std::size_t length = file->File().RecordLength();
    const std::uint8_t* managerAhead = ReadAheadRecord(*file, numbers[0], ManagerRecord::kSize);
    const std::uint8_t* lineupAhead = managerAhead ? ReadAheadRecord(*file, numbers[1], LineupRecord::kSize) : nullptr;
    if (lineupAhead) {
      CopyRecordImage(managerAhead, length, teams.ManagerTable[At(club)].span());
      CopyRecordImage(lineupAhead, length, teams.LineupTable[At(club)].span());
    } else {
      if (!ReadLeagueRecord(*file, numbers[0], m.span()) || !ReadLeagueRecord(*file, numbers[1], l.span()))
        return false;
      teams.ManagerTable[At(club)] = m;
      teams.LineupTable[At(club)] = l;
    }
  }
  const Stage g{s, club, slot, teams.ManagerTable[At(club)], teams.LineupTable[At(club)], teams.TeamTable[At(club)]};
  ManagerRecord& m = g.m;

  if (m.Get(manager::ComputerGM) > 1) m.Set(manager::ComputerGM, 1);
  Upgrade(m, manager::UsagePreferenceMarker, 99, [&] { m.Set(manager::PlayerUsagePreference, 0); });
  RosterFinish().LoadedUsagePreference = m.Get(manager::PlayerUsagePreference);
  Upgrade(m, manager::ComputerGMMarker, 99, [&] { m.Set(manager::ComputerGM, 1); });
  if (m.Get(manager::ThirdColor) < 0 || m.Get(manager::ThirdColor) > kHighestColor) m.Set(manager::ThirdColor, 0);
  Upgrade(m, manager::DHRuleMarker, 99, [&] { m.Set(manager::TeamDHRule, 0); });
  Upgrade(m, manager::RosterPreferencesMarker, 33, [&] { records::ZeroField(m.view(), manager::RosterPreferences); });
  NextLineupNumbering(m);
  Upgrade(m, manager::RotateNextLineupMarker, 99, [&] { m.Set(manager::RotateNextLineup, 1); });
  Upgrade(m, manager::LineupOptionsMarker, 11, [&] {
    m.Set(manager::PaceToExceedRealLifeUsage, 1);
    m.Set(manager::SubForTiredCatchers, 1);
    m.Set(manager::MinimumNumberOfPlayers, 7);
    m.Set(manager::NeverSubFor, 0);
    m.Set(manager::StrictLineup, 0);
  });
  Upgrade(m, manager::AkaAbbreviationsMarker, 99, [&] {
    for (std::size_t k = 1; k <= 3; ++k) m.Set(manager::AkaAbbreviations, k, "");
  });
  Upgrade(m, manager::PitchingLineMarker, 99, [&] {
    for (int k = 1; k <= kRosterPlaceCount; ++k)
      for (int set = 1; set <= records::stat_set::kCount; ++set) g.Player(k).Pitching(set).Set(SpareByte, 0);
  });
  // Extra records skipped by a quick load are another club's: the repair waits for a full load.
  if (s.SkipExtraRecordsFlag != 1) Upgrade(m, manager::ExtraBytesMarker, 99, [&] {
    for (int k = 1; k <= kRosterPlaceCount; ++k) records::ZeroField(s.GamePlayers2[At(slot)][At(k)].view(), SetFlags);
  });
  UniformPictures(g);
  Upgrade(m, manager::CoachPictureMarker, 99,
          [&] { m.Set(manager::CoachPicture, platform::Trim(m.Get(manager::CoachPicture)) + ".jpg"); });
  if (m.Get(manager::TimeZoneMarker) != 55) {
    m.Set(manager::TimeZoneMarker, 55);
    GetTimeZone(club);
    if (!WriteManagerRecords(club, false)) return false;
  }
  LineupStoreDefaults(g.l);

  CountSavedLineupSlots(club, slot);
  if (m.Get(manager::RotateNextLineup) == 1) RotateNextLineups(m, RosterFinish().SavedLineupSize[At(slot)]);
  ApplyTeamQualifiedCorrections(club, slot);
  if (!AddMissingPitcher(g)) return false;

  Upgrade(m, manager::ManagerDefaultsMarker, 123, [&] {
    SetDefaultManagerPreferences(club);
    SetEraStrategyDefaults(club);
    BuildDepthCharts(g);
  });
  Upgrade(m, manager::DepthChartMarker, 123, [&] { BuildPositionDepthChart(club, slot); });
  ClearImplausibleSplits(g);
  Upgrade(m, manager::UsagePreferencesMarker, 55, [&] {
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      if (!g.IsClubPlayer(k)) continue;
      // The defaults read the slot's position ratings: this club's own, not
      // what the club loaded there before left.
      SetPlayerPositionRatings(g.slot, k);
      SetDefaultPlayerUsagePreferences(club, slot, k);
    }
  });
  Upgrade(m, manager::BlowoutMarker, 99, [&] {
    for (int k = 1; k <= kRosterPlaceCount; ++k)
      if (IsWorkhorseStarter(g.Player(k))) g.Player(k).Set(player::DontPitchInBlowouts, 1);
  });
  if (m.Get(manager::UsageDefaultsMarker) != 55) {
    m.Set(manager::UsageDefaultsMarker, 55);
    SetPlayerUsage110(g.slot);
    SetDefaultManagerPreferences(club);
    SetEraStrategyDefaults(club);
    BuildDepthCharts(g);
    if (!WriteManagerRecords(club, true)) return false;
  }
  RoadColours(g);
  const int left = m.Get(manager::NextLineupVsLeft);
  if (left > 5 || left < 1) m.Set(manager::NextLineupVsLeft, 1);
  const int right = m.Get(manager::NextLineupVsRight);
  if (right > 10 || right < 6) m.Set(manager::NextLineupVsRight, 6);
  Upgrade(m, manager::ReliefChoicesMarker, 99, [&] { records::ZeroField(m.view(), manager::ReliefChoices); });
  return true;
}

}  // namespace halvar::league
