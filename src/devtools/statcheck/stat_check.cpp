// The league statistics check's run: the pass over the player files, the
// out-of-position notices, the report in its section order and its file.
#include "devtools/statcheck/stat_check.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "engine/results/common/result_tallies.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/box/box_file.h"

namespace halvar::devtools::statcheck {

namespace {

namespace fl = records::fielding_line;

// Replay games at a position never played in real life that earn a notice.
constexpr int kNoticeReplayGames = 3;
// The share of a record that makes a trailing part count as one more record.
constexpr double kTrailingRecordShare = 0.9;

}  // namespace

// The length in records plus 0.9 is rounded down, so a trailing part counts from about a tenth of
// a record up: 10.5 records give 11, 10.05 give 10, and an empty file gives 0.
std::int64_t CheckRecordCount(std::uint64_t fileLength) {
  return static_cast<std::int64_t>(
      std::floor(static_cast<double>(fileLength) / records::PlayerRecord::kRecordLength + kTrailingRecordShare));
}

void StatCheck::Add(const records::PlayerRecord& player, const records::PlayerExtraRecord& extra,
                    std::int64_t recordNumber) {
  const int team = player.Get(records::player::TeamNumber);
  if (!CountsTeam(only_, team)) return;
  ++counted_;
  AddCountedPlayer(sums_, player, extra, recordNumber);
  // A record that does not carry its own position in the file has been counted and handed to the
  // sums by now; it only earns no notice.
  if (player.Get(records::player::RecordNumber) != recordNumber) return;
  // Starts at the catcher, so games at pitcher bring no notice. From there on, 4 replay games with
  // 0 real ones are reported, while 3 are not.
  for (int pos = 2; pos <= kPositions; ++pos) {
    const int real = player.Fielding(pos, kReal).Get(fl::Games);
    const int replay = player.Fielding(pos, kReplay).Get(fl::Games);
    if (real != 0 || replay <= kNoticeReplayGames) continue;
    notices_ += teams_[static_cast<std::size_t>(team)] + " " + positions_[static_cast<std::size_t>(pos)] +
                " Real:" + NumberText(real) + " Replay:" + NumberText(replay) + " " +
                platform::Trim(player.Get(records::player::LastName)) + "  ";
  }
}

std::string StatCheck::Report(const RunCounters& counters) {
  // FinishPass comes before any section, since the sections read finished sums. The order below is
  // a dependency as well as a layout: the average lines form figures the expected lines read, and
  // sections that take the sums by plain reference may change them for those after.
  FinishPass(sums_);
  ReportWriter w;
  FormedFigures formed;
  WriteUsageLines(w, sums_, counters);
  WriteLeagueAverageLines(w, sums_, formed);
  WriteExpectedLines(w, sums_, formed);
  WritePerGameLines(w, sums_);
  WriteHandednessLines(w, sums_);
  WriteMatchupTables(w, sums_);
  WriteLeagueRateLines(w, sums_);
  WriteFieldingLines(w, sums_, counters, positions_);
  return w.Contents();
}

std::vector<ReplayFigure> StatCheck::Figures(const std::vector<ClubRecord>& clubs, const GameShapes& shapes) {
  FinishPass(sums_);
  return LeagueReplayFigures(sums_, clubs, shapes);
}

RunCounters EngineRunCounters() {
  const auto& tallies = engine::TheResultTallies();
  RunCounters counters;
  counters.CatcherPickoffCount = tallies.PickoffTallies[1];
  counters.ThrowingErrorTotal = tallies.ThrowingErrorTotal;
  for (int pos = 1; pos <= kPositions; ++pos) {
    const auto at = static_cast<std::size_t>(pos);
    counters.ThrowingErrorsByPosition[at] = tallies.ThrowingErrorsByPosition[at];
  }
  return counters;
}

namespace {

StatCheck NewCheck(CountedLeague only = CountedLeague::Both) {
  auto& lg = league::League();
  std::array<std::string, kLastTeam + 1> teams{};
  for (int n = 1; n <= kLastTeam; ++n)
    teams[static_cast<std::size_t>(n)] = lg.teams.TeamTable[static_cast<std::size_t>(n)].Get(records::team::Abbreviation);
  auto positions = lg.names.PositionNames;
  // Only the name of position 1 is tested; when it is empty, all the names come from the built-in
  // table.
  if (positions[1].empty()) positions = league::BuiltInPositionNames();
  return StatCheck(teams, positions, only);
}

// Reads the league's player files record by record into the check (and into
// `DatabasePlayers`); false with the problem set when a file cannot be read.
bool ReadLeaguePlayers(StatCheck& check, StatCheckOutcome& outcome) {
  auto& lg = league::League();
  const std::string& folder = lg.folders.LeagueFolder;
  const auto playerPath = league::leaguefile::InFolder(folder, records::player::kFileName);
  const auto extraPath = league::leaguefile::InFolder(folder, records::player_extra::kFileName);
  // A missing file reads as an empty one; nothing is created.
  const std::uint64_t length = platform::FileExists(playerPath.host) ? platform::FileLength(playerPath.host) : 0;
  // No player file gives a count of 0: nothing is opened, the loop is skipped and the pass
  // succeeds with empty sums.
  outcome.RecordCount = CheckRecordCount(length);
  platform::RecordFile players, extras;
  if (outcome.RecordCount > 0) players = platform::RecordFile(playerPath.host, records::PlayerRecord::kRecordLength);
  if (outcome.RecordCount > 0 && platform::FileExists(extraPath.host))
    extras = platform::RecordFile(extraPath.host, records::PlayerExtraRecord::kRecordLength);

  auto& table = lg.rules.DatabasePlayers;
  // The table is shared league state that this pass refreshes. Records beyond its limit still go
  // to the check but are not stored. It needs one entry more than the records because entry 0 is
  // not filled here, and it is not shrunk when the league has fewer.
  const auto tableRecords = std::min<std::int64_t>(outcome.RecordCount, kPlayerTableEntries);
  if (static_cast<std::int64_t>(table.size()) < tableRecords + 1) table.resize(static_cast<std::size_t>(tableRecords + 1));
  records::PlayerRecord player;
  records::PlayerExtraRecord extra;
  for (std::int64_t n = 1; n <= outcome.RecordCount; ++n) {
    // Cleared each time so that a read that fills nothing cannot leave the previous player's
    // figures in place.
    player = records::PlayerRecord{};
    extra = records::PlayerExtraRecord{};
    if (!players.Read(n, player.bytes)) {
      outcome.Problem = "The player file " + playerPath.windowsPath + " could not be read at record " +
                        std::to_string(n) + "; the report was not written.";
      return false;
    }
    // A record past the end of the extra file reads as empty.
    if (extras.IsOpen() && !extras.Read(n, extra.bytes)) {
      outcome.Problem = "The extra player file " + extraPath.windowsPath + " could not be read at record " +
                        std::to_string(n) + "; the report was not written.";
      return false;
    }
    // Stored as the pass goes, so after a failed read the table holds the new records before that
    // point and the old ones from it on.
    if (n <= tableRecords) table[static_cast<std::size_t>(n)] = player;
    check.Add(player, extra, n);
  }
  players.Close();
  extras.Close();

  return true;
}

}  // namespace

StatCheckOutcome RunLeagueStatCheck() {
  auto& lg = league::League();
  StatCheck check = NewCheck();
  StatCheckOutcome outcome;
  if (!ReadLeaguePlayers(check, outcome)) return outcome;
  const std::string& folder = lg.folders.LeagueFolder;
  outcome.Report = check.Report(EngineRunCounters());
  outcome.CaptionNotices = check.CaptionNotices();
  outcome.CountedPlayers = check.CountedPlayers();
  const auto reportPath = league::leaguefile::InFolder(folder, kReportFileName);
  // The outcome keeps the report text even when the file cannot be written. The folder is looked
  // for first so that a missing one gets its own message.
  if (!platform::DirectoryExists(reportPath.host.parent_path())) {
    outcome.Problem = "The league folder " + folder + " could not be found; the report was not written.";
  } else if (!platform::WriteFileAtomically(reportPath.host, platform::Cp1252ToUtf8(outcome.Report))) {
    outcome.Problem = "The report " + reportPath.windowsPath + " could not be written; the old one is left as it was.";
  } else {
    outcome.Written = true;
  }
  return outcome;
}

StatCheckOutcome RunLeagueFigures(CountedLeague only) {
  auto& lg = league::League();
  StatCheck check = NewCheck(only);
  StatCheckOutcome outcome;
  if (!ReadLeaguePlayers(check, outcome)) return outcome;
  std::vector<ClubRecord> clubs;
  std::vector<int> clubOfTeam(kLastTeam + 1, -1);
  for (int n = 1; n <= kLastTeam; ++n) {
    const auto& t = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    const std::string abbreviation = platform::Trim(t.Get(records::team::Abbreviation));
    if (abbreviation.empty() || t.Get(records::team::Active) == 0 || !CountsTeam(only, n)) continue;
    // Taken before the push, when the size is still the index the new club will get.
    clubOfTeam[static_cast<std::size_t>(n)] = static_cast<int>(clubs.size());
    clubs.push_back({abbreviation, t.Get(records::team::RealWins), t.Get(records::team::RealLosses),
                     t.Get(records::team::Wins), t.Get(records::team::Losses),
                     t.TeamPitching(records::team::kReplaySet).Get(records::team_pitching::Shutouts), {}});
  }
  // Each club's runs game by game, from the posted league games.
  league::LoadScores();
  const auto& schedule = lg.schedule;
  auto box = std::make_unique<season::BoxState>();
  GameShapes shapes;
  namespace gs = records::game_score;
  for (int g = 1; g <= schedule.ScoresCount; ++g) {
    const auto& score = schedule.ScoresTable[static_cast<std::size_t>(g)];
    if (score.Get(gs::GameKind) != "L") continue;
    const int teams[2] = {score.Get(gs::VisitorTeam), score.Get(gs::HomeTeam)};
    const int runs[2] = {score.Get(gs::TeamTotals, records::schedule_game::kVisitorRuns),
                         score.Get(gs::TeamTotals, records::schedule_game::kHomeRuns)};
    // The innings come from the game's box; a game without a readable box has none.
    const std::string boxName = platform::Trim(score.Get(gs::BoxFileName));
    // The tests run left to right, so no file is read unless the name starts with BOX and is a
    // plain file name. The one box buffer is reused, so its contents belong to this game only when
    // boxRead is true.
    const bool boxRead = boxName.rfind("BOX", 0) == 0 && platform::IsPlainFileName(boxName) &&
                         season::ReadBoxFile({boxName}, *box).fault == season::BoxFileFault::None;
    const int innings = score.Get(gs::Innings);
    // A game's shape counts where both clubs are counted, as the game log's of one league.
    const auto counted = [&](int team) { return team >= 1 && team <= kLastTeam && clubOfTeam[static_cast<std::size_t>(team)] >= 0; };
    if (counted(teams[0]) && counted(teams[1])) {
      ++shapes.Games;
      if (innings > kRegulationInnings) ++shapes.ExtraInnings;
      if (runs[1] > runs[0]) ++shapes.HomeWins;
      if (std::abs(runs[1] - runs[0]) == 1) ++shapes.OneRun;
      // Raw sums from which the run correlation is worked out later: a 5 to 3 visitors' win adds
      // 5, 3, 25, 9 and 15.
      shapes.Visitor += runs[0];
      shapes.Home += runs[1];
      shapes.VisitorSquares += runs[0] * runs[0];
      shapes.HomeSquares += runs[1] * runs[1];
      shapes.Products += runs[0] * runs[1];
      // Shorter games are kept out because the tie test needs eight full innings; the sum below
      // runs over innings 1 to 8.
      if (boxRead && innings >= kRegulationInnings) {
        int after[2] = {0, 0};
        for (int i = 1; i < kRegulationInnings; ++i)
          for (int side = 0; side < 2; ++side)
            after[side] += box->BoxSummary.Get(records::box_summary::RunsByInning(i, side + 1));
        ++shapes.Boxed;
        shapes.LeftOnBase += box->BoxSummary.Get(records::box_summary::LeftOnBase(1)) +
                             box->BoxSummary.Get(records::box_summary::LeftOnBase(2));
        if (after[0] == after[1]) ++shapes.TiedAfterEight;
      }
    }
    for (int side = 0; side < 2; ++side) {
      if (teams[side] < 1 || teams[side] > kLastTeam) continue;
      const int club = clubOfTeam[static_cast<std::size_t>(teams[side])];
      if (club < 0) continue;
      // Unlike the shape above, a game against a club that is not counted still gives its runs to
      // the counted one. Runs are added without a box but innings are not, so the two lists need
      // not match by index.
      clubs[static_cast<std::size_t>(club)].ReplayRuns.push_back(runs[side]);
      if (!boxRead) continue;
      std::vector<int> batted;
      for (int i = 1; i <= std::min(innings, kRegulationInnings); ++i) {
        const int r = box->BoxSummary.Get(records::box_summary::RunsByInning(i, side + 1));
        // The home side that led after the visitors' last inning did not bat it.
        if (side == 1 && i == innings && runs[1] > runs[0] && r == 0) break;
        // A home side ahead 4 to 2 after the top of the ninth gets eight entries, not nine, so the
        // game is left out of the inning correlation. A winning run in the last inning makes r
        // positive and keeps it; in a longer game i stops at nine, short of the last inning, so
        // all nine stay.
        batted.push_back(r);
      }
      clubs[static_cast<std::size_t>(club)].ReplayInnings.push_back(std::move(batted));
    }
  }
  // The figures go back as text in the outcome; this run writes no report file, and Written here
  // marks that it reached its end.
  outcome.Report = ReplayFiguresText(check.Figures(clubs, shapes));
  outcome.CountedPlayers = check.CountedPlayers();
  outcome.Written = true;
  return outcome;
}

std::optional<StatCheckOutcome> LeagueStatCheckButton() {
  // An empty result means the check was not run, which a caller can tell from a run that failed
  // with a problem.
  if (!DeveloperFolderExists()) return std::nullopt;
  return RunLeagueStatCheck();
}

}  // namespace halvar::devtools::statcheck
