/*
 * Gathers the day games of a run of seasons from their schedule texts into one image of
 * fixed-length records and writes it into the program folder. The builder works in memory and
 * gives up at the first year or row that fails, so the tool starts its commit only with a complete
 * list. Years are taken in ascending order and games in the order of their text, which fixes the
 * order of the records.
 */
#include "devtools/imports/day_game_list.h"

#include "devtools/csv_reader.h"

#include "devtools/imports/program_commit.h"
#include "devtools/imports/schedule_text.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/schedule_convert_record.h"

namespace halvar::devtools::imports {

namespace sc = records::schedule_convert;

std::optional<DayGameList> BuildDayGameList(const std::filesystem::path& folderHost, int firstYear, int lastYear,
                                            std::string* error, const std::string& shownFolder) {
  DayGameList list;
  // One zeroed buffer of the full record length serves every game; each record overwrites its
  // front, so bytes beyond the record's own stay zero.
  std::string image(sc::kRecordLength, '\0');
  for (int year = firstYear; year <= lastYear; ++year) {
    const auto path = ScheduleTextPath(folderHost, year);
    // With no path found the error still needs a file to name: for 1935 it is 1935SKED.txt.
    const std::string name = path.empty() ? std::to_string(year) + "SKED.txt" : path.filename().string();
    const std::string shown =
        shownFolder.empty() ? (folderHost / name).string() : platform::JoinWindows(shownFolder, name);
    auto games = ReadScheduleText(path, shown, error);
    if (!games) return std::nullopt;
    std::int64_t ofYear = 0;
    for (const ScheduleTextGame& g : *games) {
      std::string light = g.DayNight();
      // An afternoon game is a day game, an evening game a night game.
      if (light == "A") light = "D";
      if (light != "D") continue;
      // Only day games get this far, so a night game of another year does not refuse the list.
      if (g.Year() != year) {
        if (error)
          *error = "Line " + std::to_string(g.line) + " of " + shown + " is a game of " + std::to_string(g.Year()) +
                   ", not of " + std::to_string(year) + ".";
        return std::nullopt;
      }
      // Tested before the record is added, so a list of exactly the greatest size is accepted.
      if (list.records >= static_cast<std::int64_t>(sc::kMaxRecords)) {
        if (error) *error = "The day-game list would hold more than " + std::to_string(sc::kMaxRecords) + " games.";
        return std::nullopt;
      }
      records::ScheduleConvertRecord r;
      r.Set(sc::Year, static_cast<std::int16_t>(year));
      r.Set(sc::Month, static_cast<std::uint8_t>(g.Month()));
      r.Set(sc::Day, static_cast<std::uint8_t>(g.Day()));
      // A single game ("0") is the day's first.
      const int number = static_cast<int>(LeadingNumber(g.field[1]));
      // The game of the day is stored in one byte, so a larger number would be cut to a wrong one
      // without notice.
      if (number > 255) {
        if (error) *error = "Line " + std::to_string(g.line) + " of " + shown + " has the game of the day " + g.field[1] + ".";
        return std::nullopt;
      }
      r.Set(sc::GameOfDay, static_cast<std::uint8_t>(number == 0 ? 1 : number));
      r.Set(sc::VisitorCode, platform::Left(g.Visitor(), 3));
      // "AL" gives 2 and any other text gives 1; the home league below follows the same rule.
      r.Set(sc::VisitorLeague, static_cast<std::uint8_t>(g.field[4] == "AL" ? 2 : 1));
      r.Set(sc::HomeCode, platform::Left(g.Home(), 3));
      r.Set(sc::HomeLeague, static_cast<std::uint8_t>(g.field[7] == "AL" ? 2 : 1));
      std::copy(r.bytes.begin(), r.bytes.end(), image.begin());
      list.bytes += image;
      ++list.records;
      ++ofYear;
    }
    // Added for a year without day games too, so that entry i stays the count of firstYear + i.
    list.perYear.push_back(ofYear);
  }
  return list;
}

int CreateDayGameListTool(const DevtoolSettings&, DevtoolOutput& out) {
  out.SetBusy(true);
  std::string problem;
  auto list = BuildDayGameList(platform::HostPath(ScheduleTextFolder()), kFirstDayGameYear, kLastDayGameYear, &problem,
                               ScheduleTextFolder());
  bool written = false;
  if (list) {
    const auto file = league::leaguefile::InFolder(league::League().folders.ProgramFolder, league::kDayGameListFileName);
    written = InProgramCommit([&](std::string* why) { return ReplaceKeepingCopy(file, list->bytes, why); }, &problem);
  }
  out.SetBusy(false);
  // False both when the list could not be built and when the commit failed; `problem` tells which.
  if (!written) {
    out.Message(problem + " The day-game list was not written.");
    return 1;
  }
  out.Message(std::to_string(list->records));
  return 0;
}

}  // namespace halvar::devtools::imports
