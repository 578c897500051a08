/*
 * Builds the standings of a past date beside the live league. A copy of the team table has its
 * won-lost fields cleared and refilled from the won-lost records up to the date; then the splits
 * are counted from the stored boxes of the games played by then. Both passes compare dates as
 * month times 100 plus day, so July 4 is 704 and no year enters into it. A date out of range
 * returns early with only the refusal set.
 */
#include "season/playoffs/standings_by_date.h"

#include <algorithm>
#include <memory>
#include <set>
#include <tuple>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/won_lost_record.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "season/autoplay/standings_panel.h"
#include "season/box/report_text.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace tm = records::team;
namespace wl = records::won_lost;
namespace sg = records::schedule_game;
namespace bs = records::box_summary;
namespace lr = records::league_rules;

namespace {

// A length of zero or less in the rules counts as nine innings.
int InningsOrNine(int innings) { return innings > 0 ? innings : 9; }

// The splits the posting keeps in the manager record hold today's totals;
// a past date's are summed again from the boxes of the games up to it, by
// the posting's own tests: the opposing starter's arm, a one-run margin and
// more innings than the game's regulation (a doubleheader's own length).
void AddSplitsFromBoxes(int key, std::array<DateSplits, 81>& splits) {
  const auto& lg = league::League();
  const auto& schedule = lg.schedule;
  // Row 0 is not used, so the last row is size - 1; the smaller bound keeps a count larger than
  // the table from running past its end.
  const int last = std::min<int>(schedule.ScheduleCount, static_cast<int>(schedule.ScheduleTable.size()) - 1);
  using Pair = std::tuple<int, int, int, int>;  // month, day, lower club, higher club
  // The clubs go in low to high so that home and away do not matter: 12 at 5 and 5 at 12 on July 4
  // both give {7, 4, 5, 12}.
  auto pairOf = [](const records::ScheduleGameRecord& g) {
    const int v = g.Get(sg::VisitorTeam), h = g.Get(sg::HomeTeam);
    return Pair{g.Get(sg::Month), g.Get(sg::Day), std::min(v, h), std::max(v, h)};
  };
  // Collected in a pass of its own because a doubleheader's first game does not show it by its own
  // GameOfDay; the later game's entry marks both.
  std::set<Pair> doubleheaders;
  for (int n = 1; n <= last; ++n)
    if (schedule.ScheduleTable[static_cast<std::size_t>(n)].Get(sg::GameOfDay) >= 2)
      doubleheaders.insert(pairOf(schedule.ScheduleTable[static_cast<std::size_t>(n)]));
  const int regulation = InningsOrNine(lg.rules.LeagueRules.Get(lr::Inning));
  const int doubleheader = InningsOrNine(lg.rules.LeagueRules.Get(lr::InningListDoubleHeader));
  // One box serves all the games and may still hold an earlier one when a read is skipped, so
  // `read` is tested before its club numbers.
  auto box = std::make_unique<BoxState>();
  for (int n = 1; n <= last; ++n) {
    const auto& game = schedule.ScheduleTable[static_cast<std::size_t>(n)];
    if (game.Get(sg::Status) != "P" || game.Get(sg::Month) * 100 + game.Get(sg::Day) > key) continue;
    const int clubs[3] = {0, game.Get(sg::VisitorTeam), game.Get(sg::HomeTeam)};
    if (clubs[1] < 1 || clubs[1] > 80 || clubs[2] < 1 || clubs[2] > 80) continue;
    const std::string name = platform::RTrim(game.Get(sg::BoxFileName));
    // The tests run left to right, so a file is opened only for a stored result with a plain,
    // non-blank name.
    const bool read = game.Get(sg::ResultMark) == sg::kResultStored && !name.empty() &&
                      platform::IsPlainFileName(name) && ReadBoxFile({name}, *box).fault == BoxFileFault::None;
    const auto& s = box->BoxSummary;
    // A box of other clubs counts as missing. One such game marks both clubs for good, since
    // nothing here sets `known` back to true.
    if (!read || s.Get(bs::VisitorTeamNumber) != clubs[1] || s.Get(bs::HomeTeamNumber) != clubs[2]) {
      splits[static_cast<std::size_t>(clubs[1])].known = false;
      splits[static_cast<std::size_t>(clubs[2])].known = false;
      continue;
    }
    const int runs[3] = {0, s.Get(bs::Runs(1)), s.Get(bs::Runs(2))};
    // A tie goes into none of the splits.
    if (runs[1] == runs[2]) continue;
    // With 9 innings as the rule and 7 for doubleheaders, a game of 8 is extra only in a
    // doubleheader.
    const int innings = game.Get(sg::GameOfDay) >= 2 || doubleheaders.contains(pairOf(game)) ? doubleheader : regulation;
    const bool extra = s.Get(bs::Inning) > innings, oneRun = std::abs(runs[1] - runs[2]) == 1;
    for (int side = 1; side <= 2; ++side) {
      DateSplits& c = splits[static_cast<std::size_t>(clubs[side])];
      const bool won = runs[side] > runs[3 - side];
      const std::string arm = s.Get(bs::OpposingStarterThrows(side));
      // A value other than "L" or "R" adds to neither arm's record.
      if (arm == "L") ++(won ? c.winsVsLeft : c.lossesVsLeft);
      if (arm == "R") ++(won ? c.winsVsRight : c.lossesVsRight);
      if (oneRun) ++(won ? c.oneRunWins : c.oneRunLosses);
      if (extra) ++(won ? c.extraWins : c.extraLosses);
    }
  }
}

}  // namespace

DateStandings StandingsOnDate(int month, int day) {
  DateStandings out;
  if (month < 1 || month > 12 || day < 1 || day > 31) {
    out.refusal = "Please select a date to view!";
    return out;
  }
  std::copy(league::League().teams.TeamTable.begin(), league::League().teams.TeamTable.end(), out.teams.begin());
  // Clears the current figures from the copy, so a club with no record by the date shows zeros and
  // not its present standing.
  for (int t = 1; t <= 80; ++t) {
    auto& club = out.teams[static_cast<std::size_t>(t)];
    for (auto f : {tm::Wins, tm::Losses, tm::Streak}) club.Set(f, 0);
    for (auto f : {tm::HomeWins, tm::HomeLosses, tm::DivisionWins, tm::DivisionLosses}) club.Set(f, 0);
    for (std::size_t k = 1; k <= 10; ++k) club.Set(tm::LastTenResults, k, 0);
    club.TeamBattingTotals(2).Set(records::team_batting::Runs, 0);
    club.TeamPitching(2).Set(records::team_pitching::RunsAllowed, 0);
  }
  const auto file = platform::HostPath(league::League().folders.LeagueFolder + std::string(wl::kFileName));
  const std::string bytes = platform::ReadWholeFile(file).value_or("");
  const int key = month * 100 + day;
  const std::int64_t count = wl::RecordCount(bytes.size());
  for (std::int64_t n = 0; n < count; ++n) {
    records::WonLostRecord r;
    const std::size_t at = static_cast<std::size_t>(n) * wl::kRecordLength;
    // Copies no more than the bytes left, so a last record cut short is not read past the end.
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), std::min(wl::kSize, bytes.size() - at), r.bytes.begin());
    if (r.Get(wl::Month) * 100 + r.Get(wl::Day) > key) continue;
    const int team = r.Get(wl::TeamNumber);
    if (team < 1 || team > 80) continue;
    auto& club = out.teams[static_cast<std::size_t>(team)];
    // Values replace the earlier ones and are not added, so the last fitting record in file order
    // stands: with 12 wins on April 20 and 13 on April 22, April 21 shows 12. Records are not
    // compared with each other, so this relies on the file being in date order.
    club.Set(tm::Wins, r.Get(wl::Wins));
    club.Set(tm::Losses, r.Get(wl::Losses));
    club.Set(tm::Streak, r.Get(wl::Streak));
    // The standings report reads the runs from the replay totals.
    club.TeamBattingTotals(2).Set(records::team_batting::Runs, r.Get(wl::RunsScored));
    club.TeamPitching(2).Set(records::team_pitching::RunsAllowed, r.Get(wl::RunsAllowed));
    // Holds these four counts to one byte's range: 300 is stored as 255.
    const auto byte = [](int v) { return std::clamp(v, 0, 255); };
    club.Set(tm::HomeWins, byte(r.Get(wl::HomeWins)));
    club.Set(tm::HomeLosses, byte(r.Get(wl::HomeLosses)));
    club.Set(tm::DivisionWins, byte(r.Get(wl::DivisionWins)));
    club.Set(tm::DivisionLosses, byte(r.Get(wl::DivisionLosses)));
    for (std::size_t k = 1; k <= 10; ++k) club.Set(tm::LastTenResults, k, r.Get(wl::LastTenResults, k));
  }
  AddSplitsFromBoxes(key, out.splits);
  return out;
}

}  // namespace halvar::season
