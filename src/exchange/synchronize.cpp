#include "exchange/synchronize.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "engine/core/game_state.h"
#include "exchange/exchange_file.h"
#include "exchange/game_import.h"
#include "league/files/command_words.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/league_swap.h"
#include "league/files/named_deletions.h"
#include "league/files/playoffs.h"
#include "league/files/posting_journal.h"
#include "league/files/run_access.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "maintenance/season_reset.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/playoff_record.h"
#include "season/box/box_file.h"
#include "season/posting/repost_marks.h"

namespace halvar::exchange {
namespace {

namespace fs = std::filesystem;

constexpr int kRestDays = 4;
// The import commits this many games at a time: the copy is dropped whole on a failure.
constexpr int kGamesPerCommit = 100;
constexpr const char* kCopySuffix = ".synchronizing";
constexpr const char* kKeptSuffix = ".before-synchronize";
// The all-time record book's copy, in the league's copy while the games are posted again.
constexpr const char* kAllTimeCopyFolder = "All-time records";
constexpr int kMonths = 12, kDaysAMonth = 31;

// The season's lists that the import writes again from each game's box: the
// best single-game performances, the injury history and the games' news.
// Kept, they would take every game a second time.
bool EmptySeasonLists() {
  for (const std::string_view name : {std::string_view("BbTop"), std::string_view("BBInjuryHistory.txt"), league::kNewsFileName})
    if (!platform::WriteFileAtomically(league::leaguefile::InFolder(league::League().folders.LeagueFolder, name).host, ""))
      return false;
  return true;
}

// The marks the books hold of the games about to be posted again: each game's
// date and clubs, and each club's season totals as posted.
bool GatherRepostedMarks(season::RepostedMarks& marks) {
  auto& lg = league::League();
  std::set<int> clubs;
  league::GameDay last;
  for (int n = 1; n <= lg.schedule.ScoresCount; ++n) {
    const auto& score = std::as_const(lg.schedule).ScoresTable[static_cast<std::size_t>(n)];
    const int visitor = score.Get(records::game_score::VisitorTeam), home = score.Get(records::game_score::HomeTeam);
    if (visitor == 0 || home == 0) continue;
    last.month = score.Get(records::game_score::Month);
    last.day = score.Get(records::game_score::Day);
    marks.AddGame(last.month, last.day, score.Get(records::game_score::Year), visitor, home);
    clubs.insert(visitor);
    clubs.insert(home);
  }
  auto& today = engine::TheGame().Today;
  auto& sides = league::Game().SideTeamNumber;
  const league::GameDay was = today;
  const auto sidesWere = sides;
  today = last;
  bool loaded = true;
  for (const int club : clubs) {
    sides[1] = sides[2] = club;
    loaded = league::LoadTeam(club, 1, today);
    if (!loaded) break;
    marks.AddClubSeason(1);
  }
  league::ClearTeamSlot(1);
  today = was;
  sides = sidesWere;
  return loaded;
}

fs::path FolderOf(const std::string& windows) {
  fs::path host = platform::HostPath(windows);
  if (host.filename().empty()) host = host.parent_path();
  return host;
}

// The league's files into its working copy; the run's lock and journals stay.
bool CopyFolder(const fs::path& from, const fs::path& to, std::string& problem) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(from, ec)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.ends_with(".lock") || name.ends_with(".jnl") ||
        name == league::kSwapMarkFileName)
      continue;
    fs::copy_file(entry.path(), to / name, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      problem = "the file " + name + " could not be copied: " + ec.message();
      return false;
    }
  }
  if (ec) problem = "the league folder could not be read: " + ec.message();
  return !ec;
}

// What a played game's box holds for the export: false with the reason when
// the export would leave the game out (and a synchronisation lose it).
struct BoxProblem {
  std::string text;
  bool damaged = false;
};
std::optional<BoxProblem> PlayedGameBoxProblem(int game, const std::string& box, season::BoxState& read) {
  const std::string folder = league::League().folders.LeagueFolder;
  const std::string file = folder + (box.find('.') == std::string::npos ? box + ".BOX" : box);
  if (box.rfind("BOX", 0) != 0) return BoxProblem{"the played game " + std::to_string(game) + " has no box file", false};
  const season::BoxFileFault fault = season::ReadBoxFile({box, false}, read).fault;
  if (fault == season::BoxFileFault::Missing)
    return BoxProblem{"the box file " + file + " of the played game " + std::to_string(game) + " is not there", false};
  if (fault != season::BoxFileFault::None)
    return BoxProblem{"the box file " + file + " of the played game " + std::to_string(game) +
                          " is damaged and has been left as it is",
                      true};
  const int month = read.BoxSummary.Get(records::box_summary::GameMonth);
  const int day = read.BoxSummary.Get(records::box_summary::GameDay);
  if (month < 1 || month > kMonths || day < 1 || day > kDaysAMonth)
    return BoxProblem{"the box file " + file + " of the played game " + std::to_string(game) +
                          " is damaged (it holds no date of the calendar) and has been left as it is",
                      true};
  return std::nullopt;
}

}  // namespace

Synchronization SynchronizeLeague(const std::function<void(const std::string&)>& stage,
                                  const std::function<void(const std::string&, const std::string&)>& refused) {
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
  // Every played game must come back whole: one the export leaves out would be lost from the league.
  {
    auto box = std::make_unique<season::BoxState>();
    std::vector<std::string> missing;
    for (int n = 1; n <= played; ++n) {
      const auto& score = std::as_const(lg.schedule).ScoresTable[static_cast<std::size_t>(n)];
      if (score.Get(records::game_score::VisitorTeam) == 0 || score.Get(records::game_score::HomeTeam) == 0) continue;
      const auto problem = PlayedGameBoxProblem(n, platform::RTrim(score.Get(records::game_score::BoxFileName)), *box);
      if (!problem) continue;
      if (problem->damaged) {
        out.damaged = true;
        out.message = "Nothing was changed: " + problem->text + ", and a synchronisation would drop the game from the league.";
        return out;
      }
      missing.push_back(std::to_string(n));
    }
    if (!missing.empty()) {
      std::string list;
      for (const auto& m : missing) list += (list.empty() ? "" : ", ") + m;
      const bool one = missing.size() == 1;
      out.message = std::string("Nothing was changed: the played game") + (one ? " " : "s ") + list +
                    (one ? " has no box file, and a synchronisation would drop it from the league."
                         : " have no box file, and a synchronisation would drop them from the league.");
      return out;
    }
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
  std::string problem;
  // A folder of its own, made now: one already there (a user's, or another copy) is never used.
  const fs::path copy = league::MakeWorkingCopyFolder(original, kCopySuffix, problem);
  if (copy.empty()) {
    out.message = "Nothing was changed: " + problem + ".";
    return out;
  }
  std::string copyWindows = folder;
  while (!copyWindows.empty() && copyWindows.back() == '\\') copyWindows.pop_back();
  copyWindows += copy.filename().string().substr(original.filename().string().size()) + "\\";
  // The copy is worked on as the league; the files go on naming the league itself.
  std::optional<league::ScopedWorkingCopy> working;
  working.emplace(copyWindows, folder);
  // The exchange file of every game is never left behind: imported again, it would post each game twice.
  std::string exchangeFile;
  auto giveUp = [&](const std::string& why) {
    if (!exchangeFile.empty()) platform::RemoveFile(exchangeFile);
    platform::CloseFileJournal();
    working.reset();
    league::SwitchLeague(folder);
    std::string left;
    league::RemoveWorkingCopy(copy, left);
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
  const ExportOutcome exported = ExportGames(all, "Synchronize.bbx", platform::HostPath(lg.folders.ProgramFolder));
  if (exported.written && exported.games > 0) exchangeFile = exported.path;
  if (!exported.written) return giveUp(exported.message);
  if (!exported.missingBoxes.empty() || !exported.unreadBoxes.empty())
    return giveUp("a played game's box could not be read again");

  // The season's statistics reset, the pitchers rested four days, every injury healed.
  tell("Reseting statistics...");
  // The record books hold the games' marks already: those the games make
  // again come out first, of the league's book and of the all-time one. The
  // all-time book is worked on as a copy in the league's copy, and takes the
  // data drive's place once the league has taken the copy's.
  season::RepostedMarks marks;
  if (!GatherRepostedMarks(marks)) return giveUp("a club could not be loaded");
  const bool allTime = lg.rules.LeagueRules.Get(records::league_rules::AllTimeRecords) == 1;
  const fs::path allTimeBook = platform::HostPath(league::AllTimeRecordsFolder()) / std::string(league::kRecordsFileName);
  const fs::path allTimeCopy = copy / kAllTimeCopyFolder;
  std::optional<league::ScopedAllTimeRecordsFolder> allTimeInCopy;
  if (allTime) {
    std::error_code ec;
    fs::create_directory(allTimeCopy, ec);
    if (!ec && platform::FileExists(allTimeBook))
      fs::copy_file(allTimeBook, allTimeCopy / std::string(league::kRecordsFileName), ec);
    if (ec) return giveUp("the all-time record book could not be copied: " + ec.message());
    allTimeInCopy.emplace(copyWindows + kAllTimeCopyFolder + "\\");
  }
  const std::string leagueBook = lg.folders.LeagueFolder;
  platform::BeginFileTransaction();
  const bool takenOut =
      marks.TakeOut(leagueBook) && (!allTime || marks.TakeOut(league::AllTimeRecordsFolder()));
  league::TeamLoader().StatsSyncInProgress = 1;
  const bool reset = takenOut && maintenance::ZeroStats();
  league::TeamLoader().StatsSyncInProgress = 0;
  const bool rested = reset && maintenance::RestPitchers(kRestDays) && maintenance::DeleteInjuries() &&
                      EmptySeasonLists();
  if (!rested) {
    platform::AbortFileTransaction();
    return giveUp(takenOut ? "the statistics could not be reset" : "the record book could not be written");
  }
  if (platform::CommitFileTransaction(league::PostingJournalPath()).outcome != platform::CommitOutcome::Committed)
    return giveUp("the reset could not be written");
  if (!league::FinishDeletions(copy)) return giveUp("the old box files could not be deleted");
  if (!league::SwitchLeague(copyWindows)) return giveUp("the copy of the league could not be opened");

  // The games back in; each game refused is told as it comes.
  tell("Importing games...");
  // A league with no box to export leaves no exchange file: nothing to post again.
  FileImport imported;
  imported.committed = true;
  if (exported.games > 0) {
    const season::ScopedRepost reposting(marks);
    imported = ImportExchangeFile(exported.path, kGamesPerCommit, {}, refused);
  }
  if (!imported.committed)
    return giveUp(imported.problems.empty() ? "the games could not be imported again" : imported.problems.front());
  platform::RemoveFile(exported.path);
  exchangeFile.clear();
  // The single-game marks no game made again (a game left out, another
  // season's of the same date and clubs) go back.
  platform::BeginFileTransaction();
  if (!marks.PutBack(leagueBook) || (allTime && !marks.PutBack(league::AllTimeRecordsFolder()))) {
    platform::AbortFileTransaction();
    return giveUp("the record book could not be written");
  }
  if (platform::CommitFileTransaction(league::PostingJournalPath()).outcome != platform::CommitOutcome::Committed)
    return giveUp("the record book could not be written");
  // The all-time book's copy leaves the league's copy before the swap.
  std::optional<std::string> allTimeBytes;
  if (allTime) {
    allTimeBytes = platform::ReadWholeFile(allTimeCopy / std::string(league::kRecordsFileName));
    if (!allTimeBytes) return giveUp("the all-time record book's copy could not be read");
    std::error_code ec;
    fs::remove(allTimeCopy / std::string(league::kRecordsFileName), ec);
    if (!ec) fs::remove(allTimeCopy, ec);
    if (ec) return giveUp("the all-time record book's copy could not be removed: " + ec.message());
    allTimeInCopy.reset();
  }
  out.games = imported.posted;
  out.refused = imported.refused;

  // The copy takes the league's place in one step; the league as it was keeps
  // a name of its own beside it, the one copy of what the import left out.
  platform::CloseFileJournal();
  const league::LeagueSwap swapped = league::SwapInWorkingCopy(original, copy, kKeptSuffix);
  if (!swapped.done) return giveUp(swapped.why);
  working.reset();
  league::SwitchLeague(folder);
  out.done = true;
  out.kept = swapped.kept.string();
  out.note = swapped.why;
  // Cut off before this, the all-time book stays as it was: each mark in it once.
  if (allTimeBytes && !platform::WriteFileAtomically(allTimeBook, *allTimeBytes))
    out.note += std::string(out.note.empty() ? "" : " ") + "The all-time record book " +
                league::leaguefile::InFolder(league::AllTimeRecordsFolder(), league::kRecordsFileName).windowsPath +
                " could not be written, and has been left as it was.";
  return out;
}

int SynchronizeCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fputs("usage: halvar-sim synchronize\n", stderr);
    return 2;
  }
  // Each game the import refuses is told as it comes.
  const Synchronization done = SynchronizeLeague({}, [](const std::string& line, const std::string&) {
    std::string text = platform::Cp1252ToUtf8(line);
    for (char& c : text)
      if (c == '\r') c = ' ';
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
  });
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: synchronize: %s\n", platform::Cp1252ToUtf8(done.message).c_str());
    return done.damaged ? league::kExitFileLeftDamaged : 1;
  }
  std::printf("Synchronize complete! %d games posted again in calendar order; the league as it was is in %s\n",
              done.games, platform::ShownPathOf(done.kept).c_str());
  if (!done.note.empty()) std::fprintf(stderr, "halvar-sim: synchronize: %s\n", platform::Cp1252ToUtf8(done.note).c_str());
  return 0;
}

}  // namespace halvar::exchange
