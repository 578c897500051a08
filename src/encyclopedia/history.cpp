#include "encyclopedia/history.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <tuple>

#include <unistd.h>

#include "devtools/csv_reader.h"
#include "devtools/season_import.h"
#include "encyclopedia/add_seasons.h"
#include "encyclopedia/careers.h"
#include "encyclopedia/files.h"
#include "formulas/random.h"
#include "league/loader/team_totals.h"
#include "league/files/era.h"
#include "league/files/daily_status_state.h"
#include "league/files/folders.h"
#include "league/files/position_ratings.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/zip.h"
#include "records/extra_player_record.h"

namespace halvar::encyclopedia {

namespace fs = std::filesystem;
namespace pl = records::player;
namespace tm = records::team;

namespace {

// The scratch drive the seasons are imported on, and the drives the import reads.
constexpr const char* kScratchDrive = "S:";
constexpr const char* kDatabaseDrive = "P:";
constexpr int kReal = records::stat_set::kReal, kReplay = records::stat_set::kReplay;
constexpr int kNationalAssociationLeague = 5;
// League codes in the order a year's seasons are added.
constexpr std::array<std::string_view, 7> kLeagueOrder = {"NA", "NL", "AA", "UA", "PL", "AL", "FL"};

std::string MemberName(bool teams) { return teams ? std::string(kHistoryName) + "-Team" : std::string(kHistoryName); }

std::optional<devtools::SeasonSpec> SpecFor(int year, std::string_view league) {
  if (league == "NA") return devtools::SeasonSpec{year, "NA", "NationalAssociation", "National Association", kNationalAssociationLeague};
  return devtools::SeasonFor(year, league);
}

// The history was never replayed: its replay lines are its real ones.
void RealAsReplay(records::PlayerRecord& r) {
  r.Batting(kReplay).CopyFrom(r.Batting(kReal));
  r.Batting(kReplay + 3).CopyFrom(r.Batting(kReal + 3));
  r.BattingExtra(kReplay).CopyFrom(r.BattingExtra(kReal));
  r.PitchingAllowed(kReplay).CopyFrom(r.PitchingAllowed(kReal));
  r.PitchingAllowed(kReplay + 3).CopyFrom(r.PitchingAllowed(kReal + 3));
  r.Pitching(kReplay).CopyFrom(r.Pitching(kReal));
  for (int p = 1; p <= records::position::kFielding; ++p) r.Fielding(p, kReplay).CopyFrom(r.Fielding(p, kReal));
  r.Set(pl::PassedBalls, kReplay, r.Get(pl::PassedBalls, kReal));
  r.Set(pl::QualityStarts, kReplay, r.Get(pl::QualityStarts, kReal));
}

void RealAsReplay(records::TeamRecord& t) {
  for (int item = 1; item <= 12; ++item) {
    for (int hand = 1; hand <= 2; ++hand) {
      t.Set(tm::BattingSplits(item, kReplay, hand), t.Get(tm::BattingSplits(item, kReal, hand)));
      t.Set(tm::PitchingSplits(item, kReplay, hand), t.Get(tm::PitchingSplits(item, kReal, hand)));
    }
  }
  std::memcpy(t.TeamBattingTotals(kReplay).Data(), t.TeamBattingTotals(kReal).Data(), tm::kTeamBattingTotalsWidth);
  std::memcpy(t.TeamPitching(kReplay).Data(), t.TeamPitching(kReal).Data(), tm::kTeamPitchingWidth);
  std::memcpy(t.TeamFielding(kReplay).Data(), t.TeamFielding(kReal).Data(), tm::kTeamFieldingWidth);
  for (int e = 1; e <= 4; ++e) t.Set(tm::FieldingExtras(kReplay, e), t.Get(tm::FieldingExtras(kReal, e)));
  t.Set(tm::DoublePlays, kReplay, t.Get(tm::DoublePlays, kReal));
  t.Set(tm::TriplePlays, kReplay, t.Get(tm::TriplePlays, kReal));
  t.Set(tm::LeftOnBase, kReplay, t.Get(tm::LeftOnBase, kReal));
  // A season folder fresh from the import has played nothing: its record is the real one.
  t.Set(tm::Wins, t.Get(tm::RealWins));
  t.Set(tm::Losses, t.Get(tm::RealLosses));
}

// A club season's real lines: its players' lines summed, then the teams
// table's own totals where the club counts a thing once (a combined shutout,
// a double play two fielders share) or where older players' lines are
// incomplete (runs, runs allowed, earned runs). A blank field keeps the sum.
void FillTeamLines(records::TeamRecord& t, int number, const std::vector<records::PlayerRecord>& roster,
                   const devtools::CsvTable& table, std::int64_t row) {
  namespace tc = devtools::teams;
  namespace tb = records::team_batting;
  namespace tp = records::team_pitching;
  league::SumTeamTotals(t, number, roster);
  const records::View pitching = t.TeamPitching(kReal);
  pitching.Set(tp::Wins, t.Get(tm::RealWins));
  pitching.Set(tp::Losses, t.Get(tm::RealLosses));
  t.Set(tm::TriplePlays, kReal, std::int16_t{t.TeamFielding(kReal).Get(records::team_fielding::TriplePlays)});
  if (row == 0) return;
  auto take = [&](int column, auto set) {
    const std::string_view field = table.Field(row, column);
    if (!platform::Trim(std::string(field)).empty()) set(static_cast<std::int16_t>(devtools::LeadingNumber(field)));
  };
  take(tc::kRuns, [&](std::int16_t v) { t.TeamBattingTotals(kReal).Set(tb::Runs, v); });
  take(tc::kRunsAllowed, [&](std::int16_t v) { pitching.Set(tp::RunsAllowed, v); });
  take(tc::kEarnedRuns, [&](std::int16_t v) { pitching.Set(tp::EarnedRuns, v); });
  take(tc::kShutouts, [&](std::int16_t v) { pitching.Set(tp::Shutouts, v); });
  take(tc::kDoublePlays, [&](std::int16_t v) { t.Set(tm::DoublePlays, kReal, v); });
}

// Puts the folder strings and the drive mapping back, whatever way the build ends.
class ScratchDrive {
 public:
  explicit ScratchDrive(const fs::path& root) : root_(root) {
    auto& f = league::League().folders;
    dataDrive_ = f.DataDrive;
    programFolder_ = f.ProgramFolder;
    leagueFolder_ = f.LeagueFolder;
    recentLeagues_ = f.RecentLeagues;
    databaseFolder_ = devtools::PublicDatabaseFolder;
    fs::create_directories(root_ / "program");
    platform::MapDrive(kScratchDrive, root_);
  }
  ~ScratchDrive() {
    auto& f = league::League().folders;
    f.DataDrive = dataDrive_;
    f.ProgramFolder = programFolder_;
    // Each season imported there became the current league and the first recent one.
    f.LeagueFolder = leagueFolder_;
    f.RecentLeagues = recentLeagues_;
    devtools::PublicDatabaseFolder = databaseFolder_;
    platform::ClearDriveMappings();
    std::error_code ec;
    fs::remove_all(root_, ec);
    platform::ForgetLooks();
    league::LoadEraTable();
  }
  ScratchDrive(const ScratchDrive&) = delete;
  ScratchDrive& operator=(const ScratchDrive&) = delete;

 private:
  fs::path root_;
  std::string dataDrive_, programFolder_, leagueFolder_, databaseFolder_;
  decltype(league::FolderState::RecentLeagues) recentLeagues_{};
};

// The league-seasons of the teams table within the years, year by year.
std::vector<std::pair<int, std::string>> LeagueSeasons(const devtools::CsvTable& teams, int from, int to) {
  namespace tc = devtools::teams;
  std::set<std::pair<int, std::string>> seen;
  for (std::int64_t r = 1; r <= teams.RowCount(); ++r) {
    const int year = static_cast<int>(platform::Val(teams.Field(r, tc::kYear)));
    if (year >= from && year <= to) seen.insert({year, platform::Trim(teams.Field(r, tc::kLeague))});
  }
  std::vector<std::pair<int, std::string>> list(seen.begin(), seen.end());
  auto rank = [](const std::string& code) {
    const auto it = std::find(kLeagueOrder.begin(), kLeagueOrder.end(), code);
    return static_cast<int>(it - kLeagueOrder.begin());
  };
  std::stable_sort(list.begin(), list.end(), [&](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : rank(a.second) < rank(b.second);
  });
  return list;
}

}  // namespace

HistoryBuildResult BuildHistory(const fs::path& pubdb, const fs::path& zip, int from, int to,
                                const std::function<void(const std::string&)>& progress) {
  HistoryBuildResult result;
  if (!fs::exists(pubdb / devtools::kTeamsFile)) {
    result.error = "The folder " + platform::ShownPathOf(pubdb) + " holds no " + devtools::kTeamsFile + ".";
    return result;
  }
  const fs::path program = platform::HostPath(league::League().folders.ProgramFolder);
  char pattern[] = "/tmp/halvar-history-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) {
    result.error = "No scratch folder could be made for the build.";
    return result;
  }
  std::string players, teams;
  {
    const ScratchDrive scratch{fs::path(made)};
    // The program folder's tables, copied: the import writes its era rows into the copy.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(program, ec))
      if (entry.is_regular_file()) fs::copy_file(entry.path(), fs::path(made) / "program" / entry.path().filename(), ec);
    auto& folders = league::League().folders;
    folders.DataDrive = kScratchDrive;
    folders.ProgramFolder = std::string(kScratchDrive) + "\\program";
    league::CreateDataFolders();
    platform::MapDrive(kDatabaseDrive, fs::absolute(pubdb));
    devtools::PublicDatabaseFolder = std::string(kDatabaseDrive) + "\\";
    std::string error;
    const auto inputs = devtools::ReadSeasonInputs(&error);
    if (!inputs) {
      result.error = error;
      return result;
    }
    // Each club season's row of the teams table, by year, code and league.
    std::map<std::tuple<int, std::string, std::string>, std::int64_t> teamRows;
    {
      namespace tc = devtools::teams;
      for (std::int64_t r = 1; r <= inputs->teams.RowCount(); ++r)
        teamRows[{static_cast<int>(platform::Val(inputs->teams.Field(r, tc::kYear))),
                  platform::Trim(std::string(inputs->teams.Field(r, tc::kTeam))),
                  platform::Trim(std::string(inputs->teams.Field(r, tc::kLeague)))}] = r;
    }
    for (const auto& [year, code] : LeagueSeasons(inputs->teams, from, to)) {
      const auto spec = SpecFor(year, code);
      if (!spec) continue;
      // Each season draws from a seed of its own and is rated against the
      // program's era table as shipped (not the rows the seasons before it
      // wrote), so a build of some years gives those years of the whole build.
      fs::copy_file(program / league::kEraFileName, fs::path(made) / "program" / league::kEraFileName,
                    fs::copy_options::overwrite_existing, ec);
      league::LoadEraTable();
      // The import reads the usage games and fielding ranges that the clubs
      // before it left in the loader's slots; each season starts from none,
      // as in a fresh run.
      league::ResetDailyStatus();
      league::ResetPositionRatings();
      // A source of the season's own seed, so a build repeats byte for byte;
      // the game's sequence is neither drawn from nor reseeded.
      const formulas::DisplayDraws seasonDraws(static_cast<std::uint64_t>(year) * 100 +
                                               static_cast<std::uint64_t>(spec->leagueNumber));
      const auto imported = devtools::ImportSeason(*inputs, *spec);
      if (!imported.ok) {
        result.error = std::to_string(year) + " " + code + ": " + imported.error;
        return result;
      }
      const fs::path folder = platform::HostPath(imported.leagueFolder);
      auto roster = FolderPlayers(folder);
      for (std::size_t i = 0; i < roster.size(); ++i) {
        RealAsReplay(roster[i]);
        if (i < imported.personKeys.size()) roster[i].Set(kSeasonPersonKey, imported.personKeys[i]);
      }
      auto clubs = FolderTeams(folder);
      for (std::size_t n = 1; n < clubs.size() && n <= static_cast<std::size_t>(tm::kLeagueTeams); ++n) {
        auto& t = clubs[n];
        if (t.Get(tm::Active) != 1) continue;
        const std::string club = n < imported.clubCodes.size() ? imported.clubCodes[n] : std::string();
        const auto row = teamRows.find({year, club, code});
        FillTeamLines(t, static_cast<int>(n), roster, inputs->teams, row == teamRows.end() ? 0 : row->second);
        RealAsReplay(t);
      }
      result.playerSeasons += AppendPlayerRecords(std::move(roster), clubs, players);
      result.teamSeasons += AppendTeamRecords(std::move(clubs), teams);
      ++result.leagueSeasons;
      fs::remove_all(folder, ec);
      if (progress) progress(std::to_string(year) + " " + code);
    }
  }
  std::string error;
  const std::vector<platform::ZipMember> members = {{MemberName(false), std::move(players)}, {MemberName(true), std::move(teams)}};
  if (!platform::ZipMembers(zip, members, kHistoryArchiveDate, &error)) {
    result.error = "The archive " + platform::ShownPathOf(zip) + " could not be written: " + error + ".";
    return result;
  }
  result.ok = true;
  return result;
}

InstallResult InstallHistory(const fs::path& zip, const std::string& requested) {
  InstallResult result;
  const std::string name = platform::Trim(requested.empty() ? std::string(kHistoryName) : requested);
  std::string problem;
  const auto paths = PathsOf(name, &problem);
  if (!paths) {
    result.message = problem;
    return result;
  }
  int free = 0, unused = 0;
  for (int slot = 1; slot <= kSlots; ++slot) {
    const std::string held = SlotName(slot);
    if (platform::EqualsIgnoreCase(held, name)) {
      result.message = "The encyclopedia " + name + " is installed already (encyclopedia " + std::to_string(slot) + ").";
      return result;
    }
    if (held.empty() && free == 0) free = slot;
    // A first start names every slot: a named one that holds no season is free too.
    if (!held.empty() && unused == 0) {
      const auto heldPaths = PathsOf(held);
      if (heldPaths && platform::FileLength(heldPaths->players) == 0 && platform::FileLength(heldPaths->teams) == 0 &&
          platform::FileLength(heldPaths->careers) == 0)
        unused = slot;
    }
  }
  if (free == 0) free = unused;
  if (free == 0) {
    result.message = "No encyclopedia slot is free: rename or empty one first.";
    return result;
  }
  for (const auto& p : {paths->players, paths->teams, paths->careers}) {
    if (platform::FileLength(p) > 0) {
      result.message = "The file " + platform::ShownPathOf(p) + " is there already: it is left as it is and nothing was installed.";
      return result;
    }
  }
  // Checked whole before anything is written.
  const auto members = platform::ReadZipMembers(zip, &problem);
  if (!members) {
    result.message = "The history " + platform::ShownPathOf(zip) + " could not be read: " + problem + ".";
    return result;
  }
  const std::string* players = nullptr;
  const std::string* teams = nullptr;
  for (const auto& m : *members) {
    if (m.name == MemberName(false)) players = &m.bytes;
    if (m.name == MemberName(true)) teams = &m.bytes;
  }
  if (!players || !teams || players->size() % kPlayerRecordLength != 0 || teams->size() % kTeamRecordLength != 0 ||
      players->empty()) {
    result.message = "The history " + platform::ShownPathOf(zip) + " does not hold whole player and team season files.";
    return result;
  }
  std::vector<WholeFile> files{{paths->players, *players}, {paths->teams, *teams}};
  if (!WriteTogether(files, &problem)) {
    result.message = problem;
    return result;
  }
  const int before = CurrentEncyclopedia();
  const auto current = PathsOf(SlotName(before));
  const bool currentEmpty = !current || platform::FileLength(current->players) == 0;
  SetSlotName(free, name);
  if (currentEmpty) SetCurrentEncyclopedia(free);
  CareerBuild built;
  std::string message;
  if (!BuildCareerEnc(free, *paths, &message, &built)) {
    MarkCareers(free, false);
    SaveSetup();
    result.message = message;
    return result;
  }
  result.ok = true;
  result.slot = free;
  result.careers = static_cast<int>(built.lines.size());
  result.message = "The encyclopedia " + name + " is installed as encyclopedia " + std::to_string(free) +
                   (currentEmpty ? ", now the current one." : ".");
  return result;
}

}  // namespace halvar::encyclopedia
