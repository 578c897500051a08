// The team saver: the counterpart of the team load, run after every change to a
// loaded club and after every game.
#include "league/loader/team_saver.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/program_files.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
namespace team = records::team;
namespace player = records::player;
namespace manager = records::manager;
namespace pl = records::pitching_line;

constexpr std::uint8_t kSavedMarker = 33;

std::unique_ptr<TeamSaverState>& Instance() {
  static std::unique_ptr<TeamSaverState> state = std::make_unique<TeamSaverState>();
  return state;
}

PostGameChain& Chain() {
  static PostGameChain chain;
  return chain;
}

void Run(const std::function<void()>& step) {
  if (step) step();
}

void Report(std::string text) { leaguefile::Report(std::move(text)); }

std::string ClubName(int n) {
  const std::string city = platform::Trim(League().teams.TeamTable[static_cast<std::size_t>(n)].Get(team::City));
  return "Team " + std::to_string(n) + (city.empty() ? "" : " (" + city + ")");
}

// The six files in the order they are written.
struct SaveFile {
  std::string_view word;
  std::size_t recordLength;
};
constexpr SaveFile kFiles[] = {
    {team::kFileName, records::TeamRecord::kRecordLength},
    {player::kFileName, records::PlayerRecord::kRecordLength},
    {records::player_extra::kFileName, records::PlayerExtraRecord::kRecordLength},
    {records::pitch_count::kFileName, records::PitchCountRecord::kRecordLength},
    {records::playoff_stats::kFileName, records::PlayoffStatsRecord::kRecordLength},
    {manager::kFileName, records::ManagerRecord::kRecordLength},
};

// Opens one of the files for record writes. The league folder must be there
// (a record open would make it), and a file that cannot be read is never
// opened: the open could empty it.
std::optional<platform::RecordFile> OpenForSave(const SaveFile& f, int n) {
  const std::string& folder = League().folders.LeagueFolder;
  const auto file = leaguefile::InFolder(folder, f.word);
  if (!IsLeagueFolderPath(folder) || !platform::DirectoryExists(file.host.parent_path())) {
    Report("The league folder " + folder + " could not be found. " + ClubName(n) + " has not been saved.");
    return std::nullopt;
  }
  if (ExistsButUnreadable(file.host)) {
    Report("The file " + file.windowsPath + " could not be read, so it has been left as it was. " + ClubName(n) +
           " has not been saved.");
    return std::nullopt;
  }
  platform::RecordFile opened(file.host, f.recordLength);
  if (!opened.IsOpen()) {
    Report("The file " + file.windowsPath + " could not be opened for writing. " + ClubName(n) +
           " has not been saved.");
    return std::nullopt;
  }
  return opened;
}

// Writes records into one file; reports the first record that could not be written.
class FileWriter {
 public:
  FileWriter(const SaveFile& f, int n) : file_(OpenForSave(f, n)), word_(f.word), club_(n) {}
  bool IsOpen() const { return file_.has_value(); }
  bool Write(std::int64_t number, std::span<const std::uint8_t> image) {
    if (!file_) return false;
    if (file_->Write(number, image)) return true;
    Report("Record " + std::to_string(number) + " of the file " +
           platform::JoinWindows(League().folders.LeagueFolder, word_) + " could not be written. " +
           ClubName(club_) + " has been saved only in part: the files before it hold the new records.");
    file_.reset();
    return false;
  }

 private:
  std::optional<platform::RecordFile> file_;
  std::string_view word_;
  int club_;
};

// Step 6: a city whose trimmed text ends in "*" ends in "x" instead.
void MarkCity(records::TeamRecord& r) {
  const std::string city = platform::Trim(r.Get(team::City));
  if (!city.empty() && city.back() == '*') r.Set(team::City, city.substr(0, city.size() - 1) + "x");
}

// Step 8: no pitcher who threw in the game leaves it with more earned runs than runs.
void CapGameEarnedRuns(int slot) {
  const TeamSaverState& g = TeamSaver();
  auto& players = TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  const int count = std::min<int>(g.PitchersUsedCount[static_cast<std::size_t>(slot)], kPitchersPerSide);
  for (int k = 1; k <= count; ++k) {
    const int p = g.PitchersUsed[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)];
    if (p < 0 || p >= static_cast<int>(g.PitchesThrown[0].size())) continue;
    if (g.PitchesThrown[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p)] <= 0) continue;
    const auto line = players[static_cast<std::size_t>(p)].Pitching(records::stat_set::kGame);
    if (line.Get(pl::EarnedRuns) > line.Get(pl::RunsAllowed)) line.Set(pl::EarnedRuns, line.Get(pl::RunsAllowed));
  }
}

// Steps 12, 13 and 15: one slot table's records at the roster entries.
template <class Table>
bool WritePlayerFile(FileWriter& w, const records::TeamRecord& r, const Table& table) {
  TeamLoaderState& s = TeamLoader();
  for (s.PlayerIndex = 1; s.PlayerIndex <= kRosterPlaceCount; ++s.PlayerIndex) {
    const int entry = r.Get(team::RosterRecordNumbers, static_cast<std::size_t>(s.PlayerIndex));
    if (entry > 0 && !w.Write(entry, table[static_cast<std::size_t>(s.PlayerIndex)].span())) return false;
  }
  return true;
}

}  // namespace

void SetPostGameChain(PostGameChain chain) { Chain() = std::move(chain); }

TeamSaverState& TeamSaver() { return *Instance(); }
void ResetTeamSaver() { platform::ResetInPlace(*Instance()); }

bool SaveTeam() {
  NormalizeLeagueFolder();
  TeamLoaderState& s = TeamLoader();
  TeamSaverState& g = TeamSaver();
  GameGlobals& game = Game();
  const int n = s.CurrentTeamNumber;
  if (n < 1 || n > team::kLeagueTeams) return false;
  const bool inGame = game.GameInProgress == "Y";
  if (g.GameDoneShown == "Y" && inGame) return false;

  const int slot = s.TeamSlot;
  if (!IsLoadSlot(slot)) {
    Report(ClubName(n) + " has not been saved: team slot " + std::to_string(slot) + " cannot hold a club.");
    return false;
  }
  if (game.SideTeamNumber[static_cast<std::size_t>(slot)] != n) {
    Report(ClubName(n) + " has not been saved: team slot " + std::to_string(slot) + " holds team " +
           std::to_string(game.SideTeamNumber[static_cast<std::size_t>(slot)]) + ".");
    return false;
  }
  // Saving a slot whose load did not go through would write a partial club over the files.
  if (s.LoadedTeam[static_cast<std::size_t>(slot)] != n) {
    Report(ClubName(n) + " has not been saved: team slot " + std::to_string(slot) +
           " does not hold a complete load of it.");
    return false;
  }

  g.PaintSuspended = 0;
  auto& teams = League().teams;
  records::TeamRecord& r = teams.TeamTable[static_cast<std::size_t>(n)];
  MarkCity(r);
  if (inGame) CapGameEarnedRuns(slot);
  teams.ManagerTable[static_cast<std::size_t>(n)].Set(manager::SavedMarker, kSavedMarker);

  const PostGameChain& chain = Chain();
  const bool posting = teams.GameType == "L" && inGame;
  // A save that took the posting road tells the chain how it ended.
  auto finish = [&](bool written) {
    g.PaintSuspended = 0;
    return posting && chain.SaveFinished ? chain.SaveFinished(written) : written;
  };

  // Every file must be there to be written before the game is posted or a record changes on disk.
  for (const auto& f : kFiles)
    if (!OpenForSave(f, n)) return finish(false);

  if (posting) {
    if (chain.BeginPosting && !chain.BeginPosting()) return finish(false);
    Run(chain.PostGameResults);
    Run(chain.UpdateLeagueLeaders);
    Run(chain.UpdateTopPerformances);
    Run(chain.RecordPlayerGameLogs);
    if (chain.PostingHolds && !chain.PostingHolds()) return finish(false);
  }

  const auto slotIndex = static_cast<std::size_t>(slot);
  bool saved = [&] {
    {
      FileWriter w(kFiles[0], n);
      if (!w.Write(n, r.span())) return false;
    }
    {
      FileWriter w(kFiles[1], n);
      if (!WritePlayerFile(w, r, s.GamePlayers[slotIndex])) return false;
    }
    {
      FileWriter w(kFiles[2], n);
      if (!WritePlayerFile(w, r, s.GamePlayers2[slotIndex])) return false;
    }
    {
      // During a game, the pitch counts of players who are not the club's stay as they are.
      FileWriter w(kFiles[3], n);
      for (s.PlayerIndex = 1; s.PlayerIndex <= kRosterPlaceCount; ++s.PlayerIndex) {
        const auto i = static_cast<std::size_t>(s.PlayerIndex);
        const int entry = r.Get(team::RosterRecordNumbers, i);
        if (entry <= 0) continue;
        if (inGame && s.GamePlayers[slotIndex][i].Get(player::TeamNumber) != n) continue;
        if (!w.Write(entry, s.PitchCountRecords[slotIndex][i].span())) return false;
      }
    }
    {
      for (std::size_t i = 1; i <= kRosterPlaceCount; ++i)
        if (r.Get(team::RosterRecordNumbers, i) <= 0) r.Set(team::RosterRecordNumbers, i, 0);
      FileWriter w(kFiles[4], n);
      if (!WritePlayerFile(w, r, s.GamePlayoffStats[slotIndex])) return false;
    }
    FileWriter w(kFiles[5], n);
    return w.Write(manager::ManagerRecordNumber(n), teams.ManagerTable[static_cast<std::size_t>(n)].span()) &&
           w.Write(manager::LineupRecordNumber(n), teams.LineupTable[static_cast<std::size_t>(n)].span());
  }();
  return finish(saved);
}

namespace {
const platform::StateResetRegistrar kStateReset1{"team saver", &ResetTeamSaver};
const platform::StateResetRegistrar kStateReset2{"post-game chain", [] { Chain() = PostGameChain{}; }};
}  // namespace

}  // namespace halvar::league
