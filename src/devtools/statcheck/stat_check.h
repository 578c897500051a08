// The league statistics check: one pass over the loaded league's player file
// that sets the real-life and the replay figure of each measure side by side
// in the league folder's report file, shown through the report viewer.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "devtools/statcheck/replay_figures.h"
#include "devtools/statcheck/report_sections.h"
#include "league/files/folders.h"
#include "season/box/report_text.h"

namespace halvar::devtools::statcheck {

// The developer folder, kept with the data folders.
using league::DeveloperFolder;
using league::DeveloperFolderExists;
using league::kDeveloperFolder;
// The report file the league reports write and the viewer shows.
using season::kReportFileName;
inline constexpr std::size_t kPlayerTableEntries = 35000;

struct StatCheckOutcome {
  std::string Report;          // the report's text, lines ended by CR LF
  std::string CaptionNotices;  // the out-of-position notices, for the main window's caption
  std::int64_t RecordCount = 0;
  std::int64_t CountedPlayers = 0;
  bool Written = false;  // the report file was replaced by the whole new report
  std::string Problem;   // why it was not, or why the pass stopped short
};

// Records in a player file of `fileLength` bytes: a trailing part of a record
// counts when it holds at least a tenth of one.
std::int64_t CheckRecordCount(std::uint64_t fileLength);

// Builds the sums from the players handed in record order and writes the
// report; what the check's run does after reading the files.
class StatCheck {
 public:
  // `teamAbbreviations` by team 1 to 80 as stored; `positionNames` 1 to 9.
  StatCheck(std::array<std::string, kLastTeam + 1> teamAbbreviations, std::array<std::string, 13> positionNames,
            CountedLeague only = CountedLeague::Both)
      : teams_(std::move(teamAbbreviations)), positions_(std::move(positionNames)), only_(only) {}
  // Adds the record read at `recordNumber`; players outside teams 1 to 80, or
  // outside the league counted, add nothing.
  void Add(const records::PlayerRecord& player, const records::PlayerExtraRecord& extra, std::int64_t recordNumber);
  // The report's text; call once, after the last record.
  std::string Report(const RunCounters& counters);
  // The league figures instead of the report; call once, after the last record.
  std::vector<ReplayFigure> Figures(const std::vector<ClubRecord>& clubs, const GameShapes& shapes = {});
  const std::string& CaptionNotices() const { return notices_; }
  std::int64_t CountedPlayers() const { return counted_; }

 private:
  std::array<std::string, kLastTeam + 1> teams_;
  std::array<std::string, 13> positions_;
  CountedLeague only_;
  CheckSums sums_;
  std::string notices_;
  std::int64_t counted_ = 0;
};

// Runs the whole check on the current league: reads "BBPLAYER" and "BBPlayer2"
// of the league folder record by record into `DatabasePlayers`, writes the
// report file (replacing the old one only once the new one is whole) and
// returns the report and the notices. Needs no developer folder.
StatCheckOutcome RunLeagueStatCheck();

// The same pass giving the league figures (replay_figures.h) of the current
// league, or of one of its two leagues and its clubs; writes no file.
// `Report` holds the figures' text.
StatCheckOutcome RunLeagueFigures(CountedLeague only = CountedLeague::Both);

// The desktop button: nothing at all (nullopt) when the developer folder is
// missing, else the check's outcome.
std::optional<StatCheckOutcome> LeagueStatCheckButton();

// The run-wide counters of the game engine, as the check reads them.
RunCounters EngineRunCounters();

}  // namespace halvar::devtools::statcheck
