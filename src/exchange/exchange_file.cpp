/*
 * Gathers played games from their box files into one exchange file, and supplies the names, list
 * rows and counts that go with choosing them. ExportGamesCommand reads the arguments, loads the
 * scores, obtains the right to write and hands the marked numbers to ExportGames. That in turn
 * reads each box, orders the images by calendar day and writes them in one go. All of it works on
 * the league's shared score table, which must be loaded before any game is looked up.
 */
#include "exchange/exchange_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <utility>

#include "league/files/club_face.h"
#include "league/files/command_words.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/run_access.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/box_summary_record.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"

namespace halvar::exchange {
namespace {

constexpr int kMonths = 12;
constexpr int kDaysAMonth = 31;

// Holds a game in memory between reading and writing, since the output order is known only once
// every box has given its date.
struct ReadGame {
  int number = 0;
  int month = 0;
  int day = 0;
  std::string image;  // the six records
};

// The colon catches a drive prefix such as C:, which holds no slash.
bool HasFolder(const std::string& name) {
  return name.find('/') != std::string::npos || name.find('\\') != std::string::npos ||
         name.find(':') != std::string::npos || name == "." || name == "..";
}

}  // namespace

// A last game counts once a tenth of it is there: 18000 bytes make one game, 17999 none, and
// 198000 make two.
std::uint64_t ExchangeGameCount(std::uint64_t length) {
  // Int(L / 180000 + 0.9) in whole numbers: (L + 162000) / 180000.
  return (length + kGameLength * 9 / 10) / kGameLength;
}

// The ending is matched in any case, so week1.bbx stays as typed and week1 becomes week1.BBX. An
// empty name stays empty, which ExportGames relies on to refuse it.
std::string ExchangeFileName(const std::string& typed) {
  std::string name = platform::RTrim(typed);
  if (name.empty()) return name;
  if (name.size() < 4 || platform::UCase(name.substr(name.size() - 4)) != ".BBX") name += ".BBX";
  return name;
}

// Lists the highest game number first and passes over entries lacking either team. Numbers start
// at 1.
std::vector<int> ExportableGames() {
  namespace gs = records::game_score;
  const auto& sched = std::as_const(league::League().schedule);
  std::vector<int> numbers;
  for (int n = sched.ScoresCount; n >= 1; --n) {
    const auto& e = sched.ScoresTable[static_cast<std::size_t>(n)];
    if (e.Get(gs::VisitorTeam) != 0 && e.Get(gs::HomeTeam) != 0) numbers.push_back(n);
  }
  return numbers;
}

// Does no range check: number must be a valid place in the loaded score table.
ExportRow ExportRowOf(int number) {
  namespace gs = records::game_score;
  const auto& e = std::as_const(league::League().schedule).ScoresTable[static_cast<std::size_t>(number)];
  return {league::ClubCity(e.Get(gs::VisitorTeam)) + " " + std::to_string(e.Get(gs::TeamTotals, 1)) + "  " +
              league::ClubCity(e.Get(gs::HomeTeam)) + " " + std::to_string(e.Get(gs::TeamTotals, 2)) + " ",
          std::to_string(e.Get(gs::Month)) + "/" + std::to_string(e.Get(gs::Day)) + "/" + std::to_string(e.Get(gs::Year)),
          platform::RTrim(e.Get(gs::PostedDate)),
          platform::Trim(league::ClubCity(e.Get(gs::VisitorTeam))) + " @ " + platform::Trim(league::ClubCity(e.Get(gs::HomeTeam)))};
}

int PlayedGameCount() { return league::League().schedule.ScoresCount; }

std::string DefaultExportName(const std::string& leagueName, std::time_t now) {
  const std::string trimmed = platform::Trim(leagueName);
  std::string kept;
  for (char c : leagueName.substr(0, trimmed.size())) {
    if (c != ' ' && c != ':' && c != '?' && c != '/' && c != '\\' && c != '@') kept += c;
  }
  std::tm local{};
  localtime_r(&now, &local);
  char date[40];
  // tm_mon counts from 0 and tm_year from 1900, hence the additions. Even three ints of full width
  // fit the 40 characters.
  std::snprintf(date, sizeof date, "%02d-%02d-%04d", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
  return "Export " + kept + " " + date;
}

// Needs the scores loaded. Every early return leaves written false with a message, so a caller
// need test only that flag; games skipped for their box are listed without failing the export.
ExportOutcome ExportGames(const std::vector<int>& marked, const std::string& fileName,
                          const std::filesystem::path& folder) {
  ExportOutcome outcome;
  const std::string name = ExchangeFileName(fileName);
  if (name.empty()) {
    outcome.message = "You must specify an export file!";
    return outcome;
  }
  if (HasFolder(name)) {
    outcome.message = "The export file \"" + name + "\" must be a plain file name; it is written in the export folder.";
    return outcome;
  }
  auto& lg = league::League();
  const auto& scores = lg.schedule.ScoresTable;
  // Games of one date go out by game number, whatever order they were marked in.
  std::vector<int> numbers = marked;
  std::sort(numbers.begin(), numbers.end());
  // unique drops only neighbours that are equal, so it depends on the sort above; without it a
  // game marked twice would be written twice.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  std::vector<ReadGame> games;
  auto box = std::make_unique<season::BoxState>();
  for (int number : numbers) {
    // Numbers outside the table are dropped silently here; the command refuses those past the end
    // beforehand.
    if (number < 1 || number > lg.schedule.ScoresCount) continue;
    const std::string boxName = platform::RTrim(scores[number].Get(records::game_score::BoxFileName));
    if (boxName.rfind("BOX", 0) != 0) {
      outcome.missingBoxes.push_back(number);
      continue;
    }
    const season::BoxFileName file{boxName, false};
    if (season::ReadBoxFile(file, *box).fault != season::BoxFileFault::None) {
      outcome.unreadBoxes.push_back(number);
      continue;
    }
    // The image is taken now because the next read reuses the same BoxState.
    games.push_back({number, box->BoxSummary.Get(records::box_summary::GameMonth),
                     box->BoxSummary.Get(records::box_summary::GameDay), season::BoxFileImage(*box)});
  }
  // Calendar order by month and day alone; a date outside the calendar is not written.
  std::string contents;
  // Days are walked in order and games within a day keep their number order: games 7 and 9 of
  // April 12 and game 3 of May 1 go out as 7, 9, 3.
  for (int month = 1; month <= kMonths; ++month) {
    for (int day = 1; day <= kDaysAMonth; ++day) {
      for (const auto& game : games) {
        if (game.month != month || game.day != day) continue;
        contents += game.image;
        ++outcome.games;
        outcome.writtenGames.push_back(game.number);
      }
    }
  }
  outcome.path = (folder.empty() ? platform::HostPath(lg.folders.LeagueFolder + name) : folder / name).string();
  if (contents.empty()) {
    // Nothing to write: the file of that name is deleted, as the export always does first.
    std::error_code ec;
    // Removing a file that isn't there sets no error, so an export with no games still ends as
    // written, with a count of 0.
    std::filesystem::remove(outcome.path, ec);
    if (ec) {
      outcome.message = "The export file " + outcome.path + " could not be deleted: " + ec.message();
      return outcome;
    }
  } else if (!platform::WriteFileAtomically(outcome.path, contents)) {
    outcome.message = "The export file " + outcome.path + " could not be written.";
    return outcome;
  }
  outcome.written = true;
  // Remembers the name as typed, without any added ending, and only once the file work has
  // succeeded.
  lg.setup.GameSetup.Set(records::game_setup::GameExportFileName, platform::RTrim(fileName));
  league::SaveGameSetup();
  return outcome;
}

// Returns 2 for bad arguments, 1 when there is nothing to export or the writing fails, and 0
// otherwise, even if some games were skipped for their boxes.
int ExportGamesCommand(const std::vector<std::string>& args) {
  const char* usage = "usage: halvar-sim export-games FILE [--games N,N...]\n";
  std::string file;
  std::vector<int> marked;
  bool listed = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    // Without a value after it, --games falls through to the usage message. Given twice, the lists
    // add up.
    if (args[i] == "--games" && i + 1 < args.size()) {
      listed = true;
      std::string list = args[++i];
      std::size_t at = 0;
      // The test includes the end of the text so that an empty item, as after the comma in "12,",
      // is still checked as a number. For "3,8" the start moves from 0 to 2 to 4 and the loop
      // ends.
      while (at <= list.size()) {
        const std::size_t comma = std::min(list.find(',', at), list.size());
        const std::string item = list.substr(at, comma - at);
        const auto n = league::WholeNumberIn(item, 1, 999'999);
        if (!n) {
          std::fprintf(stderr, "halvar-sim: export-games: \"%s\" is not a game number\n", item.c_str());
          return 2;
        }
        marked.push_back(static_cast<int>(*n));
        at = comma + 1;
      }
    } else if (file.empty() && args[i].rfind("--", 0) != 0) {
      // The name is kept in code page 1252 from here on, so messages holding it are turned back to
      // UTF-8 before printing.
      file = platform::Utf8ToCp1252(args[i]);
    } else {
      std::fputs(usage, stderr);
      return 2;
    }
  }
  if (file.empty()) {
    std::fputs(usage, stderr);
    return 2;
  }
  league::LoadScores();
  auto& lg = league::League();
  if (lg.schedule.ScoresCount == 0) {
    std::fprintf(stderr, "halvar-sim: export-games: No games are available for export!\n");
    return 1;
  }
  if (!listed) {
    for (int n = 1; n <= lg.schedule.ScoresCount; ++n) {
      const auto& score = lg.schedule.ScoresTable[n];
      if (score.Get(records::game_score::VisitorTeam) != 0 && score.Get(records::game_score::HomeTeam) != 0) marked.push_back(n);
    }
  }
  // One listed number past the last game refuses the whole command before anything is written,
  // where ExportGames would just skip it.
  for (int n : marked) {
    if (n > lg.schedule.ScoresCount) {
      std::fprintf(stderr, "halvar-sim: export-games: there is no played game %d (the league has %d)\n", n,
                   lg.schedule.ScoresCount);
      return 2;
    }
  }
  // Asked for only after all arguments have passed, so a mistyped command never gets as far as
  // claiming write access.
  if (!league::StartWriting()) return 1;
  const ExportOutcome done = ExportGames(marked, file);
  if (!done.written) {
    std::fprintf(stderr, "halvar-sim: export-games: %s\n", platform::Cp1252ToUtf8(done.message).c_str());
    return 1;
  }
  for (int n : done.missingBoxes) std::printf("Game: %d has no box file and was not exported\n", n);
  for (int n : done.unreadBoxes) std::printf("Game: %d's box file could not be read and was not exported\n", n);
  std::printf("%d games exported to %s\n", done.games, platform::ShownPathOf(done.path).c_str());
  return 0;
}

}  // namespace halvar::exchange
