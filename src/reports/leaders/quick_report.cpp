/*
 * Builds the quick report as one flat list of text lines. QuickLeagueReportLines goes through the
 * three league choices in order and has Section append the chosen blocks for each to the same
 * list. The league being printed is also put in the viewer's shared report state, which is set
 * again for each league and cleared once the last is done. Played games are picked by status "P"
 * in the schedule table, both for the scores and for the box scores.
 */
#include "reports/leaders/quick_report.h"

#include <memory>

#include "league/files/club_face.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/league_reports.h"
#include "reports/leaders/team_reports.h"
#include "reports/box_view.h"
#include "reports/report_state.h"
#include "season/box/box_file.h"
#include "season/box/box_save.h"
#include "season/box/box_state.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"

namespace halvar::reports::leaders {

namespace sg = records::schedule_game;
namespace tm = records::team;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }

// One club of the league is enough: a game between club 12 and club 55 is listed under league 1
// and under league 2. Any league value but 1 and 2 lets every game through.
bool InLeague(int league, int visitor, int home) {
  auto of = [league](int t) { return league == 1 ? t >= 1 && t <= 40 : t >= 41 && t <= 80; };
  return (league != 1 && league != 2) || of(visitor) || of(home);
}

// A number outside the club table gives an empty name, so a damaged schedule entry still prints
// its line.
std::string City(int team) {
  const auto& clubs = league::League().teams.TeamTable;
  return team >= 0 && At(team) < clubs.size() ? platform::Trim(clubs[At(team)].Get(tm::City)) : std::string();
}

// Appends one league's blocks to `out`, always in the same order. `firstLeague` matters only to
// the playoff rankings, which write one more team file on the first run.
void Section(std::vector<std::string>& out, const QuickReportChoice& c, const LeaderTable& table, int league,
             bool firstLeague) {
  const auto& lg = league::League();
  const auto& s = lg.schedule;
  Viewer().ReportLeagueChoice = league;
  if (c.standings) {
    const auto lines = LeagueStandingsReportLines(league);
    out.insert(out.end(), lines.begin(), lines.end());
  }
  if (c.scores) {
    out.push_back(std::string(105, '_'));
    // The date is that of the whole schedule, not of this league. A league with no game that day
    // gets the heading and no lines under it; with nothing played the month is left out and no
    // game matches.
    const auto [month, day] = LastPlayedDate();
    out.push_back((month >= 1 && month <= 12 ? lg.names.MonthFullNames[At(month)] : std::string()) +
                  season::SignedText(day) + " Results");
    out.push_back("");
    for (int g = 1; g <= s.GamesInTable(); ++g) {
      const auto& game = s.ScheduleTable[At(g)];
      const int v = game.Get(sg::VisitorTeam), h = game.Get(sg::HomeTeam);
      if (game.Get(sg::Status) != "P" || game.Get(sg::Month) != month || game.Get(sg::Day) != day || !InLeague(league, v, h))
        continue;
      const std::string score = City(v) + season::SignedText(game.Get(sg::TeamTotals, sg::kVisitorRuns)) + " " + City(h) +
                                season::SignedText(game.Get(sg::TeamTotals, sg::kHomeRuns));
      out.push_back(platform::FixedText(score, 35) + platform::ShownField(game.Get(sg::Headline)));
    }
  }
  // The combined report is 3 here but must go on as 0, every club: in the club lists that the
  // rankings share with the window, 3 is already a division.
  const int teamChoice = league == 1 || league == 2 ? league : 0;
  if (c.rankings) {
    // Declared outside the inner block because the span below only points into it; it has to live
    // until the three grids are built.
    std::vector<records::TeamRecord> playoffClubs;
    if (c.playoffRankings) {
      playoffClubs = PlayoffClubTable(lg.teams.TeamTable, league::ClubManagers(), table, LoadPlayoffLines());
      WritePlayoffTeamFile(lg.teams.TeamTable, playoffClubs, teamChoice);
    }
    const std::span<const records::TeamRecord> clubs =
        c.playoffRankings ? std::span<const records::TeamRecord>(playoffClubs) : std::span<const records::TeamRecord>(lg.teams.TeamTable);
    // The league reports window's grid is built once on its own club list
    // before the report's choices are set: its playoff team file takes those
    // clubs' records too. Later leagues find it on the last league's list.
    if (c.playoffRankings && firstLeague && c.windowClubs != teamChoice)
      WritePlayoffTeamFile(lg.teams.TeamTable, playoffClubs, c.windowClubs);
    for (const auto kind : {LeagueGridKind::Batting, LeagueGridKind::Pitching, LeagueGridKind::Fielding}) {
      out.push_back(std::string(115, '_'));
      out.push_back("");
      const auto lines = TeamComparisonLines(BuildLeagueStatisticsGrid(clubs, kind, 2, teamChoice), kind);
      out.insert(out.end(), lines.begin(), lines.end());
    }
  }
  if (c.leaders) {
    // The league's player table refilled with the players of its clubs, each
    // under the club his record names; it stays so after the report.
    const std::optional<LeaderTable> fresh = RefillLeagueClubsTable();
    league::LoadReportCategoryNames();
    out.push_back(std::string(105, '_'));
    // When the refill gives no table, the boards are built from the one the caller passed.
    BoardContext ctx = CurrentBoardContext(fresh ? *fresh : table, 2, teamChoice);
    ctx.primaryCount = 10;
    ctx.pitchingCount = 10;
    ctx.subCount = 5;
    const auto lines = LeaderBoardReportLines(ctx, ReportSections{true, true, true, true, false});
    out.insert(out.end(), lines.begin(), lines.end());
    out.push_back(std::string(105, '_'));
  }
  if (c.boxScores) {
    // One box state serves all the games in turn; its contents are used only right after a read
    // without fault.
    auto box = std::make_unique<season::BoxState>();
    out.push_back(std::string(135, '_'));
    out.push_back("");
    // Dates compare as month times 100 plus day, so April 15 is 415 and both ends of the range
    // count. A range running from October 1 (1001) to April 15 (415) matches no game.
    const int start = c.boxRange.firstMonth * 100 + c.boxRange.firstDay;
    const int stop = c.boxRange.lastMonth * 100 + c.boxRange.lastDay;
    for (int g = 1; g <= s.GamesInTable(); ++g) {
      const auto& game = s.ScheduleTable[At(g)];
      const int date = game.Get(sg::Month) * 100 + game.Get(sg::Day);
      if (game.Get(sg::Status) != "P" || date < start || date > stop ||
          !InLeague(league, game.Get(sg::VisitorTeam), game.Get(sg::HomeTeam)))
        continue;
      // The box score lines kept with the game's first box record; a box that
      // cannot be read gives none. The report file is not touched.
      const std::string name = platform::Trim(platform::FieldText(game.Get(sg::BoxFileName)));
      // The tests run left to right, so a file is opened only once its layout mark and its name
      // have passed.
      if (season::BoxInCurrentLayout(game.Get(sg::ResultMark)) && !name.empty() && platform::IsPlainFileName(name) &&
          season::ReadBoxFile({name, false}, *box).fault == season::BoxFileFault::None) {
        const auto lines = season::StoredBoxScoreLines(*box, false);
        out.insert(out.end(), lines.begin(), lines.end());
      }
      // Written for each game in range, even one whose box gave no lines; such a game shows as an
      // empty stretch between two rules.
      out.push_back(std::string(135, '_'));
      out.push_back("");
    }
  }
}

}  // namespace

// Each played entry overwrites the one before, so the table's order decides and not the calendar:
// with May 3 played at entry 10 and May 1 at entry 12, the answer is May 1.
std::pair<int, int> LastPlayedDate() {
  const auto& s = league::League().schedule;
  std::pair<int, int> date{0, 0};
  for (int g = 1; g <= s.GamesInTable(); ++g) {
    const auto& game = s.ScheduleTable[At(g)];
    if (game.Get(sg::Status) == "P") date = {game.Get(sg::Month), game.Get(sg::Day)};
  }
  return date;
}

// `message` may be null and is written only on refusal; a successful run leaves its old text in
// place. The refusal returns before the viewer's league choice is touched.
std::vector<std::string> QuickLeagueReportLines(const LeaderTable& table, const QuickReportChoice& choice,
                                                std::string* message) {
  std::vector<std::string> out;
  if (!choice.leagues[1] && !choice.leagues[2] && !choice.leagues[3]) {
    if (message) *message = kNoLeagueChosen;
    return out;
  }
  bool first = true;
  // `first` drops only after a league has really run: with leagues 2 and 3 chosen, league 2 counts
  // as the first.
  for (int league = 1; league <= 3; ++league)
    if (choice.leagues[At(league)]) Section(out, choice, table, league, first), first = false;
  // The report over, later reports cover every club again.
  Viewer().ReportLeagueChoice = 0;
  return out;
}

}  // namespace halvar::reports::leaders
