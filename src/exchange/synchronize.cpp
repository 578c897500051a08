#include "exchange/synchronize.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "exchange/exchange_file.h"
#include "exchange/game_import.h"
#include "league/files/folders.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/named_deletions.h"
#include "league/files/playoffs.h"
#include "league/files/posting_journal.h"
#include "league/files/run_access.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "maintenance/season_reset.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_score_record.h"
#include "records/playoff_record.h"
#include "season/box/box_file.h"

namespace halvar::exchange {
namespace {

namespace fs = std::filesystem;

constexpr int kRestDays = 4;
// The import commits this many games at a time: the copy is dropped whole on a failure.
constexpr int kGamesPerCommit = 100;
constexpr const char* kCopySuffix = ".synchronizing";
constexpr const char* kKeptSuffix = ".before-synchronize";

// The season's lists that the import writes again from each game's box: the
// best single-game performances and the injury history. Kept, they would
// take every game a second time.
bool EmptySeasonLists() {
  for (const char* name : {"BbTop", "BBInjuryHistory.txt"})
    if (!platform::WriteFileAtomically(league::leaguefile::InFolder(league::League().folders.LeagueFolder, name).host, ""))
      return false;
  return true;
}

fs::path FolderOf(const std::string& windows) {
  fs::path host = platform::HostPath(windows);
  if (host.filename().empty()) host = host.parent_path();
  return host;
}

std::string WithoutBackslash(std::string folder) {
  while (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

// The league's files into a new folder beside it; the run's lock and journals stay.
bool CopyFolder(const fs::path& from, const fs::path& to, std::string& problem) {
  std::error_code ec;
  fs::create_directory(to, ec);
  if (ec) {
    problem = "the folder " + to.string() + " could not be made: " + ec.message();
    return false;
  }
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.ends_with(".lock") || name.ends_with(".jnl")) continue;
    fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      problem = "the file " + name + " could not be copied: " + ec.message();
      return false;
    }
  }
  if (ec) problem = "the league folder could not be read: " + ec.message();
  return !ec;
}

// The working copy leaves the recent-leagues list; the entries after it move up.
void ForgetRecent(const std::string& folder) {
  auto& recent = league::League().folders.RecentLeagues;
  std::size_t to = 1;
  for (std::size_t from = 1; from < recent.size(); ++from) {
    if (platform::UCase(WithoutBackslash(recent[from])) == platform::UCase(WithoutBackslash(folder))) continue;
    recent[to++] = recent[from];
  }
  for (; to < recent.size(); ++to) recent[to].clear();
  league::SaveRecentLeagues();
}

}  // namespace

Synchronization SynchronizeLeague(const std::function<void(const std::string&)>& stage) {
  const auto tell = [&](const char* text) {
    if (stage) stage(text);
  };
  Synchronization out;
  auto& lg = league::League();
  const std::string folder = lg.folders.LeagueFolder;
  league::LoadScores();
  const int played = lg.schedule.ScoresCount;
  if (played <= 1) {
    out.message = "There must be more than one played game to use this function!";
    return out;
  }
  // Every played game must come back: one without its box would be lost from the league.
  std::string missing;
  for (int n = 1; n <= played; ++n) {
    const auto& score = std::as_const(lg.schedule).ScoresTable[static_cast<std::size_t>(n)];
    if (score.Get(records::game_score::VisitorTeam) == 0 || score.Get(records::game_score::HomeTeam) == 0) continue;
    const std::string box = platform::RTrim(score.Get(records::game_score::BoxFileName));
    if (box.rfind("BOX", 0) != 0 || !platform::FileExists(season::BoxFileHostPath({box, false})))
      missing += (missing.empty() ? "" : ", ") + std::to_string(n);
  }
  if (!missing.empty()) {
    out.message = "Nothing was changed: the played games " + missing +
                  " have no box file, and a synchronisation would drop them from the league.";
    return out;
  }
  league::LoadPlayoffs();
  for (int b = 1; b <= 5; ++b)
    for (std::size_t k = 1; k <= 15; ++k) {
      const auto& r = lg.playoffs.PlayoffTable[static_cast<std::size_t>(b)];
      if (r.Get(records::playoff::FirstEntrantWins, k) != 0 || r.Get(records::playoff::SecondEntrantWins, k) != 0) {
        out.message =
            "Nothing was changed: the playoffs have begun, and posting their games again would count every "
            "series win twice. Synchronize before the first playoff game.";
        return out;
      }
    }
  // Nothing is written before the refusals above.
  if (!league::StartWriting()) {
    out.message = "Nothing was changed: the league's files could not be written.";
    return out;
  }
  if (platform::FileJournalPending(league::PostingJournalPath()) && !league::ReplayPostingJournal()) {
    out.message = "Nothing was changed: the league's journal could not be finished.";
    return out;
  }
  platform::CloseFileJournal();

  const fs::path original = FolderOf(folder);
  const fs::path copy = original.parent_path() / (original.filename().string() + kCopySuffix);
  const std::string copyWindows = WithoutBackslash(folder) + kCopySuffix + "\\";
  std::error_code ec;
  // A copy left by a synchronisation cut off before is ours, and of no use now.
  fs::remove_all(copy, ec);
  std::string problem;
  auto giveUp = [&](const std::string& why) {
    platform::CloseFileJournal();
    league::SwitchLeague(folder);
    ForgetRecent(copyWindows);
    std::error_code ignored;
    fs::remove_all(copy, ignored);
    out.message = "Nothing was changed: " + why + ".";
    return out;
  };
  if (!CopyFolder(original, copy, problem) || !league::SwitchLeague(copyWindows))
    return giveUp(problem.empty() ? "the copy of the league could not be opened" : problem);

  // The games out, in calendar order.
  tell("Exporting games...");
  league::LoadScores();
  std::vector<int> all;
  for (int n = 1; n <= lg.schedule.ScoresCount; ++n) all.push_back(n);
  const ExportOutcome exported = ExportGames(all, "Synchronize.bbx");
  if (!exported.written) return giveUp(exported.message);

  // The season's statistics reset, the pitchers rested four days, every injury healed.
  tell("Reseting statistics...");
  platform::BeginFileTransaction();
  league::TeamLoader().StatsSyncInProgress = 1;
  const bool reset = maintenance::ZeroStats();
  league::TeamLoader().StatsSyncInProgress = 0;
  const bool rested = reset && maintenance::RestPitchers(kRestDays) && maintenance::DeleteInjuries() &&
                      EmptySeasonLists();
  if (!rested) {
    platform::AbortFileTransaction();
    return giveUp("the statistics could not be reset");
  }
  if (platform::CommitFileTransaction(league::PostingJournalPath()).outcome != platform::CommitOutcome::Committed)
    return giveUp("the reset could not be written");
  if (!league::FinishDeletions(copy)) return giveUp("the old box files could not be deleted");
  if (!league::SwitchLeague(copyWindows)) return giveUp("the copy of the league could not be opened");

  // The games back in.
  tell("Importing games...");
  // A league with no box to export leaves no exchange file: nothing to post again.
  FileImport imported;
  imported.committed = true;
  if (exported.games > 0) imported = ImportExchangeFile(exported.path, kGamesPerCommit);
  if (!imported.committed)
    return giveUp(imported.problems.empty() ? "the games could not be imported again" : imported.problems.front());
  platform::RemoveFile(exported.path);
  out.games = imported.posted;
  out.refused = imported.refused;
  out.rejectedLines = imported.rejectedLines;

  // The copy takes the league's place; the league as it was stays beside.
  platform::CloseFileJournal();
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  fs::path kept = original.parent_path() / (original.filename().string() + kKeptSuffix);
  if (fs::exists(kept)) kept += "-" + std::to_string(stamp);
  fs::rename(original, kept, ec);
  if (ec) return giveUp("the league folder could not be set aside: " + ec.message());
  fs::rename(copy, original, ec);
  if (ec) {
    std::error_code back;
    fs::rename(kept, original, back);
    return giveUp("the new league folder could not take its place: " + ec.message());
  }
  league::SwitchLeague(folder);
  ForgetRecent(copyWindows);
  out.done = true;
  out.kept = kept.string();
  return out;
}

int SynchronizeCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fputs("usage: halvar-sim synchronize\n", stderr);
    return 2;
  }
  const Synchronization done = SynchronizeLeague();
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: synchronize: %s\n", platform::Cp1252ToUtf8(done.message).c_str());
    return 1;
  }
  for (const auto& r : done.refused) {
    std::string line = platform::Cp1252ToUtf8(r);
    for (char& c : line)
      if (c == '\r') c = ' ';
    std::printf("%s\n", line.c_str());
  }
  std::printf("Synchronize complete! %d games posted again in calendar order; the league as it was is in %s\n",
              done.games, platform::ShownPathOf(done.kept).c_str());
  if (done.rejectedLines > 0) std::printf("%s\n", RejectedLinesNote(done.rejectedLines).c_str());
  return 0;
}

}  // namespace halvar::exchange
