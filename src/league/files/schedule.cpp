// Loading, repairing and saving the schedule file, and the start order of games.
#include "league/files/schedule.h"

#include <algorithm>
#include <optional>
#include <unordered_map>
#include <vector>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule_dates.h"
#include "league/files/schedule_internal.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::league {
namespace sg = records::schedule_game;
namespace gs = records::game_score;
using records::ScheduleGameRecord;
using namespace schedule_detail;

namespace {

ScheduleState& S() { return League().schedule; }
ScheduleGameRecord& Game(int n) { return S().ScheduleTable[static_cast<std::size_t>(n)]; }

bool Is(const ScheduleGameRecord& g, records::TextAt<1> field, char c) {
  return g.Get(field) == std::string(1, c);
}

// Games grouped by date and pairing, each group in game order.
std::unordered_map<std::uint32_t, std::vector<int>> GroupByDateAndPairing() {
  std::unordered_map<std::uint32_t, std::vector<int>> groups;
  for (int i = 1; i <= S().ScheduleCount; ++i) groups[DatePairingKey(Game(i))].push_back(i);
  return groups;
}

void ClearTableAbove(int count) {
  auto& table = S().ScheduleTable;
  for (std::size_t i = static_cast<std::size_t>(count) + 1; i < table.size(); ++i) table[i].Clear();
}

// While a load runs its saves go here, not to the disk: the file is written once,
// at the end, and only when the load changed it. Games the load itself deletes
// are the only ones it drops.
struct LoadImage {
  leaguefile::FilePath file;
  std::string original;              // the file as it was read
  bool existed = false;
  bool keepFile = false;  // left as it is: unreadable or damaged
  std::optional<std::string> saved;  // what the load's saves made of it
};
LoadImage* g_load = nullptr;

// A load that could not read the file: the file is reported and left alone, the
// table emptied, and saves over that file refused until a load succeeds.
void LoadFailed(const leaguefile::FilePath& file, const std::string& why) {
  auto& s = S();
  s.ScheduleCount = 0;
  ClearTableAbove(0);
  for (auto& g : s.ScheduleTable) g.Set(sg::StatusAtLoad, "X");
  s.GameStartOrder.fill(0);
  s.DoubleheaderFlags.fill(0);
  s.DayGameShare = 0;
  s.UnreadScheduleFile = file.host.string();
  if (g_load) g_load->keepFile = true;
  platform::CurrentDialogs().SetBusy(false);
  leaguefile::ReportDamaged(file.windowsPath, "The schedule file " + file.windowsPath + " " + why +
                                                  " The schedule has not been loaded and the file has been left as"
                                                  " it is.");
}

// Reads the file into the table; false after the failure report. The reload
// after a range repair reads what the load saved.
bool ReadScheduleFile(int seasonYear) {
  auto& s = S();
  leaguefile::FilePath file = leaguefile::InFolder(League().folders.LeagueFolder, s.ScheduleFileName);
  std::optional<std::string> contents;
  if (g_load && g_load->saved) {
    contents = *g_load->saved;
  } else {
    const bool existed = platform::FileExists(file.host);
    if (IsLeagueFolderPath(League().folders.LeagueFolder)) {
      contents = LeagueLoadWritesHeld() ? leaguefile::ReadIfPresent(file.host) : leaguefile::ReadOrCreate(file.host);
    }
    if (g_load && contents) {
      g_load->file = file;
      g_load->original = *contents;
      g_load->existed = existed;
    }
  }
  if (!contents) {
    LoadFailed(file, "could not be read.");
    return false;
  }
  std::int64_t count = leaguefile::CountHalfEven(contents->size(), sg::kRecordLength);
  if (count > kMaxScheduleGames) {
    LoadFailed(file, "holds more than " + std::to_string(kMaxScheduleGames) + " games.");
    return false;
  }
  const bool reload = g_load && g_load->saved;
  if (!reload) s.UnreadScheduleFile.clear();
  // A game cut short is read as far as it goes, and the file is never written
  // over: the rest of that game is not ours to drop.
  if (auto damage = leaguefile::RecordLengthDamage(contents->size(), sg::kRecordLength, sg::kSize, 0)) {
    s.UnreadScheduleFile = file.host.string();
    if (g_load) g_load->keepFile = true;
    leaguefile::ReportDamaged(file.windowsPath, "The schedule file " + file.windowsPath + " is damaged: " + *damage +
                                                    ". Its games are shown as far as they go, and the file has been"
                                                    " left as it is.");
  }
  s.ScheduleCount = static_cast<std::int32_t>(count);
  ClearTableAbove(s.ScheduleCount);
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    ScheduleGameRecord& g = Game(i);
    leaguefile::GetRecord(*contents, sg::kRecordLength, i, g.span());
    // A game deleted in an older version stays, under a status of its own.
    if (Is(g, sg::Status, 'D')) g.Set(sg::Status, "a");
    if (g.Get(sg::Month) >= 13) g.Set(sg::Month, g.Get(sg::Month) - 12);
    g.Set(sg::Year, seasonYear);
  }
  return true;
}

// What a save during a load writes: every game as it stands, those without a
// team and those marked for deletion included; only games the load itself
// deleted are left out.
std::string LoadTimeImage() {
  std::string contents;
  contents.reserve(static_cast<std::size_t>(S().ScheduleCount) * sg::kRecordLength);
  for (int i = 1; i <= S().ScheduleCount; ++i) {
    const ScheduleGameRecord& g = Game(i);
    if (Is(g, sg::Status, 'D')) continue;
    contents.append(reinterpret_cast<const char*>(g.bytes.data()), g.bytes.size());
  }
  return contents;
}

// One season's schedule was shipped with false second games.
void CorrectDoubleheaders2012() {
  if (Game(208).Get(sg::GameOfDay) < 2 || TeamYear(1) != 2012 || S().ScheduleCount <= 2300) return;
  for (int n : {208, 235, 261, 422, 464, 719, 1069, 1152, 1253, 1398, 1575, 1786, 1845, 1980, 2088, 2214, 2215,
                2274, 2290, 2370}) {
    Game(n).Set(sg::GameOfDay, 1);
  }
}

// Parks of old records, and values out of range; true when the file must be rewritten.
bool UpgradeParksAndRanges() {
  bool rewrite = false;
  for (int i = 1; i <= S().ScheduleCount; ++i) {
    ScheduleGameRecord& g = Game(i);
    if (g.Get(sg::FormatMark) != sg::kParkUpgraded) {
      g.Set(sg::ParkNumber, sg::kHomePark);
      g.Set(sg::FormatMark, sg::kParkUpgraded);
      g.Set(sg::GameOfDay, 1);
    }
    if (g.Get(sg::GameOfDay) > 2 || g.Get(sg::ParkNumber) > sg::kHomePark) {
      g.Set(sg::ParkNumber, sg::kHomePark);
      g.Set(sg::GameOfDay, 1);
      rewrite = true;
    }
  }
  return rewrite;
}

// Three games of one season were never played.
void DropCancelledGames1941() {
  if (TeamYear(1) != 1941) return;
  struct Cancelled { int day, visitor, home; };
  constexpr Cancelled kGames[] = {{15, 48, 45}, {15, 41, 46}, {11, 45, 46}};
  for (int i = 1; i <= S().ScheduleCount; ++i) {
    ScheduleGameRecord& g = Game(i);
    for (const auto& c : kGames) {
      if (g.Get(sg::Month) == 8 && g.Get(sg::Day) == c.day && g.Get(sg::VisitorTeam) == c.visitor &&
          g.Get(sg::HomeTeam) == c.home) {
        g.Set(sg::Status, "D");
      }
    }
  }
  SaveSchedule();
}

// A later game of the same date and pairing is the second game.
void DetectDoubleheaders() {
  std::vector<bool> seen(12 * 32 * 80 * 80, false);
  for (int i = 1; i <= S().ScheduleCount; ++i) {
    ScheduleGameRecord& g = Game(i);
    int month = g.Get(sg::Month), day = g.Get(sg::Day), visitor = g.Get(sg::VisitorTeam), home = g.Get(sg::HomeTeam);
    if (month < 1 || month > 12 || day < 1 || day > 32 || visitor < 1 || visitor > 80 || home < 1 || home > 80) continue;
    std::size_t cell = ((static_cast<std::size_t>(month - 1) * 32 + (day - 1)) * 80 + (visitor - 1)) * 80 + (home - 1);
    if (seen[cell]) {
      g.Set(sg::GameOfDay, 2);
    } else {
      seen[cell] = true;
    }
  }
}

// Date, game of the day and pairing; the score record shares these offsets.
template <class Rec>
std::uint64_t ResultKey(const Rec& r) {
  return (std::uint64_t{r.Get(sg::Month)} << 32) | (std::uint64_t{r.Get(sg::Day)} << 24) |
         (std::uint64_t{r.Get(sg::GameOfDay)} << 16) | (std::uint64_t{r.Get(sg::HomeTeam)} << 8) |
         std::uint64_t{r.Get(sg::VisitorTeam)};
}

// Results that reached the scores file but not the schedule.
void RecoverPostedResults() {
  LoadScores();
  auto& s = S();
  int leagueResults = 0, played = 0;
  for (int n = 1; n <= s.ScoresCount; ++n) {
    if (s.ScoresTable[static_cast<std::size_t>(n)].Get(gs::GameKind) != "P") ++leagueResults;
  }
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    if (Is(Game(i), sg::Status, 'P')) ++played;
  }
  if (played >= leagueResults) return;

  std::unordered_map<std::uint64_t, std::vector<int>> results;
  for (int n = 1; n <= s.ScoresCount; ++n) {
    const auto& r = s.ScoresTable[static_cast<std::size_t>(n)];
    if (r.Get(gs::GameKind) != "P") results[ResultKey(r)].push_back(n);
  }
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    ScheduleGameRecord& g = Game(i);
    if (!Is(g, sg::Status, 'U')) continue;
    auto it = results.find(ResultKey(g));
    if (it == results.end()) continue;
    for (int n : it->second) {
      const auto& r = s.ScoresTable[static_cast<std::size_t>(n)];
      g.Set(sg::Status, "P");
      g.Set(sg::Headline, r.Get(gs::Headline));
      g.Set(sg::ResultMark, sg::kResultStored);
      g.Set(sg::Innings, r.Get(gs::Innings));
      g.Set(sg::RainShortened, r.Get(gs::RainShortened));
      for (std::size_t k = 1; k <= 6; ++k) g.Set(sg::TeamTotals, k, r.Get(gs::TeamTotals, k));
      for (std::size_t k = 1; k <= 2; ++k) g.Set(sg::TeamTexts, k, r.Get(gs::TeamTexts, k));
      for (std::size_t k = 1; k <= 3; ++k) g.Set(sg::PitcherLines, k, r.Get(gs::PitcherLines, k));
      g.Set(sg::InjuryNote, r.Get(gs::InjuryNote));
      g.Set(sg::BoxFileName, r.Get(gs::BoxFileName));
      g.Set(sg::GameOfDay, r.Get(gs::GameOfDay));
    }
  }
  SaveSchedule();
}

// Old second games are played under the first game's light.
void MatchDoubleheaderLights() {
  int firstGameYear = Game(1).Get(sg::Year);
  if (DoubleheaderRepairMark() == 199 || firstGameYear >= 1970) return;
  SetDoubleheaderRepairMark(199);
  SaveRules();
  bool found = false;
  for (auto& [key, games] : GroupByDateAndPairing()) {
    for (int second : games) {
      if (Game(second).Get(sg::GameOfDay) != 2) continue;
      for (int first : games) {
        if (Game(first).Get(sg::GameOfDay) != 1) continue;
        if (firstGameYear <= 1940) Game(first).Set(sg::DayNight, "D");
        Game(second).Set(sg::DayNight, Game(first).Get(sg::DayNight));
        found = true;
      }
    }
  }
  if (found) SaveSchedule();
}

// Chicago's visitors played by day in the old days.
void ChicagoVisitorsByDay() {
  if (ChicagoDayGameMark() == 99) return;
  SetChicagoDayGameMark(99);
  if (TeamYear(1) <= 1985) {
    for (int i = 1; i <= S().ScheduleCount; ++i) {
      ScheduleGameRecord& g = Game(i);
      if (g.Get(sg::HomeTeam) <= 40 && platform::Left(TeamCity(g.Get(sg::VisitorTeam)), 7) == "Chicago" &&
          !Is(g, sg::DayNight, 'D')) {
        g.Set(sg::DayNight, "D");
      }
    }
  }
  SaveSchedule();
}

// Two games of one date and pairing with the same number.
void SeparateDuplicateGameNumbers() {
  for (auto& [key, games] : GroupByDateAndPairing()) {
    for (std::size_t a = 0; a < games.size(); ++a) {
      for (std::size_t b = a + 1; b < games.size(); ++b) {
        ScheduleGameRecord& first = Game(games[a]);
        ScheduleGameRecord& later = Game(games[b]);
        if (first.Get(sg::GameOfDay) != later.Get(sg::GameOfDay)) continue;
        if (first.Get(sg::GameOfDay) == 1) {
          later.Set(sg::GameOfDay, 2);
        } else if (first.Get(sg::GameOfDay) == 2) {
          first.Set(sg::GameOfDay, 1);
        }
      }
    }
  }
}

// The order of a day's games, by the home team's time zone, day or
// night, and first or second game of a doubleheader.
void DeriveStartOrder() {
  auto& s = S();
  s.GameStartOrder.fill(0);
  s.DoubleheaderFlags.fill(0);
  std::unordered_map<std::uint32_t, std::vector<int>> laterGames;  // games numbered above 1, by date and pairing
  for (int k = 1; k <= s.ScheduleCount; ++k) {
    if (Game(k).Get(sg::GameOfDay) > 1) laterGames[DatePairingKey(Game(k))].push_back(k);
  }
  std::vector<int> zonesSet;
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    ScheduleGameRecord& g = Game(i);
    int home = g.Get(sg::HomeTeam);
    if (home <= 0) continue;
    int order = HomeTimeZone(home, zonesSet) + 1;
    if (Is(g, sg::DayNight, 'N')) order += 6;
    if (g.Get(sg::GameOfDay) > 1) order += 3;
    if (g.Get(sg::GameOfDay) == 1) {
      if (auto it = laterGames.find(DatePairingKey(g)); it != laterGames.end()) {
        for (int k : it->second) {
          if (k == i) continue;
          order -= 1;
          s.DoubleheaderFlags[static_cast<std::size_t>(i)] = 1;
          s.DoubleheaderFlags[static_cast<std::size_t>(k)] = 1;
        }
      }
    }
    s.GameStartOrder[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(std::clamp(order, 0, 255));
  }
  WriteManagerRecords(zonesSet);
}

void LoadScheduleOnce(bool mayReload) {
  auto& s = S();
  NormalizeLeagueFolder();
  CheckScheduleFileName();
  int seasonYear = LeagueYearFromTeams();
  SetSeasonYear(seasonYear);
  if (!ReadScheduleFile(seasonYear)) return;

  CorrectDoubleheaders2012();
  bool rewrite = UpgradeParksAndRanges();
  DropCancelledGames1941();
  DetectDoubleheaders();
  SetMissingDayNightFlags();

  // Out-of-range values are saved away and the schedule read again, once; a
  // failed save keeps the repaired table rather than reading the old file again.
  if (rewrite && SaveSchedule() && mayReload) LoadScheduleOnce(false);

  s.DayGameShare = 0;
  for (std::size_t i = 1; i < s.ScheduleTable.size(); ++i) s.ScheduleTable[i].Set(sg::StatusAtLoad, "X");
  for (int i = 1; i <= s.ScheduleCount; ++i) Game(i).Set(sg::StatusAtLoad, Game(i).Get(sg::Status));

  RecoverPostedResults();
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    int n = Game(i).Get(sg::GameOfDay);
    if (n == 0 || n > 3) Game(i).Set(sg::GameOfDay, 1);
  }
  MatchDoubleheaderLights();
  ChicagoVisitorsByDay();
  SeparateDuplicateGameNumbers();
  DeriveStartOrder();
  platform::CurrentDialogs().SetBusy(false);
}

}  // namespace

std::string ScheduleFilePath() {
  return platform::JoinWindows(League().folders.LeagueFolder, S().ScheduleFileName);
}

void CheckScheduleFileName() {
  std::string& name = S().ScheduleFileName;
  if (platform::UCase(platform::Right(name, 3)) != "SKD") {
    name = std::string(kDefaultScheduleFileName);
  } else if (!platform::IsPlainFileName(name)) {
    leaguefile::Report("The schedule file name \"" + name + "\" does not name a file in the league folder. \"" +
                       std::string(kDefaultScheduleFileName) + "\" is used instead.");
    name = std::string(kDefaultScheduleFileName);
  }
}

namespace {

// How the load's changes of `original` are told. A schedule none of whose games
// has been through the park upgrade yet (an imported season, or an older
// version's) is brought up to date as a whole; in one that has, a game without
// the upgrade, like a game without a team, is damage.
// Only the games' status as loaded has moved (games played since the last
// load): that is bookkeeping, not a repair.
bool OnlyStatusAtLoadChanged(const std::string& original, const std::string& saved) {
  if (original.size() != saved.size()) return false;
  for (std::size_t i = 0; i < original.size(); ++i) {
    if (original[i] == saved[i]) continue;
    if (i % sg::kRecordLength != sg::StatusAtLoad.offset) return false;
  }
  return true;
}

leaguefile::LoadChange ChangeOf(const std::string& original, const std::string& saved, int teamless) {
  if (original.empty()) return leaguefile::LoadChange::Routine;
  if (teamless > 0) return leaguefile::LoadChange::Repair;
  if (OnlyStatusAtLoadChanged(original, saved)) return leaguefile::LoadChange::Routine;
  for (std::size_t at = 0; at + sg::kSize <= original.size(); at += sg::kRecordLength) {
    if (static_cast<std::uint8_t>(original[at + sg::FormatMark.offset]) == sg::kParkUpgraded) {
      return leaguefile::LoadChange::Repair;
    }
  }
  return leaguefile::LoadChange::Routine;
}

// Games that name no team cannot be played or shown; they are kept, and told.
int ReportTeamlessGames(const leaguefile::FilePath& file) {
  std::vector<int> teamless;
  for (int i = 1; i <= S().ScheduleCount; ++i) {
    if (Game(i).Get(sg::HomeTeam) == 0 || Game(i).Get(sg::VisitorTeam) == 0) teamless.push_back(i);
  }
  if (teamless.empty()) return 0;
  std::string which = "game " + std::to_string(teamless.front());
  if (teamless.size() > 1) which = "games " + std::to_string(teamless.front()) + " to " + std::to_string(teamless.back());
  leaguefile::ReportDamaged(file.windowsPath, "The schedule file " + file.windowsPath + " holds " +
                                                  std::to_string(teamless.size()) +
                                                  " game(s) without a visiting or home team (among " + which +
                                                  "). They are kept in the schedule as they are.");
  return static_cast<int>(teamless.size());
}

}  // namespace

void LoadSchedule() {
  LoadImage image;
  struct During {
    explicit During(LoadImage* load) { g_load = load; }
    ~During() { g_load = nullptr; }
  };
  {
    During during(&image);
    LoadScheduleOnce(true);
  }
  ScheduleDatesChanged();
  if (image.keepFile) return;
  const int teamless = ReportTeamlessGames(image.file);
  if (!image.saved || LeagueLoadWritesHeld()) return;
  leaguefile::WriteLoadedFile(image.file, "schedule file", image.original, *image.saved,
                              ChangeOf(image.original, *image.saved, teamless),
                              leaguefile::ChangedRecords(image.original, *image.saved, sg::kRecordLength) +
                                  " repaired or brought up to date");
}

bool SaveSchedule() {
  auto& s = S();
  CheckScheduleFileName();
  if (g_load) {
    g_load->saved = LoadTimeImage();
      return true;
  }
  leaguefile::FilePath file = leaguefile::InFolder(League().folders.LeagueFolder, s.ScheduleFileName);
  if (!s.UnreadScheduleFile.empty() && s.UnreadScheduleFile == file.host.string()) {
    leaguefile::Report("The schedule file " + file.windowsPath +
                       " could not be read when the league was loaded, so it has not been written over.");
    return false;
  }
  if (!IsLeagueFolderPath(League().folders.LeagueFolder) ||
      !platform::DirectoryExists(file.host.parent_path())) {
    leaguefile::Report("The schedule file " + file.windowsPath +
                       " could not be written: its league folder is missing.");
    return false;
  }
  std::string contents;
  contents.reserve(static_cast<std::size_t>(s.ScheduleCount) * sg::kRecordLength);
  for (int i = 1; i <= s.ScheduleCount; ++i) {
    ScheduleGameRecord& g = Game(i);
    if (g.Get(sg::HomeTeam) == 0 || g.Get(sg::VisitorTeam) == 0) continue;
    if (Is(g, sg::Status, 'X')) g.Set(sg::Status, "D");
    if (Is(g, sg::Status, 'D')) continue;
    contents.append(reinterpret_cast<const char*>(g.bytes.data()), g.bytes.size());
  }
  if (platform::FileExists(file.host) && platform::ReadWholeFile(file.host) == contents) return true;
  if (!platform::WriteFileAtomically(file.host, contents)) {
    leaguefile::Report("The schedule file " + file.windowsPath + " could not be written. It has been left as it was.");
    return false;
  }
  return true;
}

}  // namespace halvar::league
