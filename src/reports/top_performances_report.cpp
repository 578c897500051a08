/*
 * Builds the two top performance reports, writes each to the report file and shows it. The
 * players' lines come from a table read from the league folder and cleaned of repeats in memory;
 * the clubs' lines are searched out of the played games' scores. The two line builders only return
 * text, so the Show functions must load the data first. Both end in WriteAndShow, which shows
 * nothing when the report file could not be written.
 */
#include "reports/top_performances_report.h"

#include <functional>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "records/game_score_record.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "reports/top_performance_trim.h"
#include "season/box/report_text.h"

namespace halvar::reports {

namespace {

namespace tp = records::top_performances;
namespace gs = records::game_score;
using platform::FixedText;
using platform::FieldText;
using platform::Trim;
using season::ReportText;
using season::RightAligned;

const records::TeamRecord& Team(int t) { return league::League().teams.TeamTable[static_cast<std::size_t>(t)]; }
std::string Abbreviation(int t) { return Team(t).Get(records::team::Abbreviation); }
// A month outside 1 to 12 gives an empty text, so the name table is never indexed with it.
std::string Month(int m) { return m >= 1 && m <= 12 ? league::League().names.MonthNames[static_cast<std::size_t>(m)] : ""; }
std::string Right(long long n, std::size_t width) { return RightAligned(std::to_string(n), width); }

void WriteAndShow(const std::vector<std::string>& lines) {
  if (!season::WriteReportFile(lines)) {
    platform::ShowMessage("The report file could not be written in " + league::League().folders.LeagueFolder,
                          "Report Not Written");
    return;
  }
  // Set only once the file is written, so after a failed write the kind still describes the
  // earlier report.
  Viewer().ReportKind = "LEAGUE";
  StatReportXXX();
}

}  // namespace

std::vector<std::string> TopPlayerPerformanceLines(const records::TopPerformancesRecord& table) {
  struct Column {
    // The category number in the table, the first part of tp::Entry. The numbers have gaps (14,
    // 20, 22), so a column's place in this list cannot stand in for it.
    int s;
    const char* title;
  };
  static constexpr Column kColumns[] = {
      {1, "Plate Appearances"}, {2, "At Bats"}, {3, "Hits"}, {4, "Doubles"}, {5, "Triples"}, {6, "Home Runs"},
      {7, "Runs"}, {8, "Runs Batted In"}, {9, "Base On Balls"}, {10, "Strikeouts"}, {11, "Stolen Bases"},
      {12, "Total Bases"}, {13, "Errors"}, {14, "Batting Game Score"}, {20, "Pitches"}, {22, "Hits Allowed"},
      {23, "Earned Runs"}, {24, "Base On Balls Allowed"}, {25, "Strikeouts"}, {28, "Pitching Game Score"}};
  // With another format mark the entries are not read at all: the report then has its title and
  // the column headings, each followed by a blank line.
  const bool current = table.Get(tp::FormatMark) == tp::kFormat;
  ReportText t;
  t.Add("Top Performances - Player").End().End();
  for (const Column& c : kColumns) {
    t.Add("    " + std::string(c.title)).End();
    // The list is already in rank order, so the ten best are simply ranks 1 to 10 of the places
    // kept.
    for (int k = 1; k <= 10 && current; ++k) {
      const std::size_t e = tp::Entry(c.s, k);
      const int amount = table.Get(tp::Values, e), club = table.Get(tp::TeamNumbers, e),
                opponent = table.Get(tp::OpponentNumbers, e), month = table.Get(tp::Months, e);
      // Club and month numbers are checked before they index the name tables. A place that fails
      // is left out and not made up for from rank 11 on, so a column may show fewer than ten
      // lines.
      if (amount == 0 || club < 1 || club > 80 || opponent < 1 || opponent > 80 || month < 1 || month > 12) continue;
      t.Add(Right(amount, 3) + " " + FixedText(platform::FieldText(table.Get(tp::Names, e)), 15) + " " + FixedText(Abbreviation(club), 3) + " " +
            Month(month) + season::SignedText(table.Get(tp::Days, e)) + "(" + Trim(Abbreviation(opponent)) + ")")
          .End();
    }
    t.End();
  }
  return t.Lines();
}

std::vector<std::string> TopTeamPerformanceLines() {
  const auto& lg = league::League();
  const auto& scores = lg.schedule.ScoresTable;
  const int count = lg.schedule.ScoresCount;
  ReportText t;
  t.Add("Top Performances - Team").End().End();
  bool firstHeading = true;
  // Puts a blank line before each heading but the first, which already has one from the report
  // title.
  auto heading = [&](const char* text) {
    if (!firstHeading) t.End();
    firstHeading = false;
    t.Add(text).End();
  };
  using SideValue = std::function<int(const records::GameScoreRecord&, int side)>;
  // Lists the highest values by trying each value from `from` down to 1 and searching all games
  // for it, which gives sorted lines without a sort. Among equal values the later score entry
  // comes first, and within a game the visitors come before the home club. A value above `from` is
  // not found.
  auto oneTeam = [&](const char* title, int from, int step, const SideValue& value) {
    heading(title);
    int listed = 0;
    for (int v = from; v >= 1 && listed < 10; --v)
      for (int n = count; n >= 1 && listed < 10; --n) {
        const auto& g = scores[static_cast<std::size_t>(n)];
        // An entry with month 0 is passed over as holding no game.
        if (g.Get(gs::Month) == 0) continue;
        for (int side = 1; side <= 2 && listed < 10; ++side) {
          if (value(g, side) != v) continue;
          const int club = side == 1 ? g.Get(gs::VisitorTeam) : g.Get(gs::HomeTeam);
          const int other = side == 1 ? g.Get(gs::HomeTeam) : g.Get(gs::VisitorTeam);
          t.Add(Right(v, 2) + " " + FixedText(platform::FieldText(Team(club).Get(records::team::City)), 15) + "  " + Month(g.Get(gs::Month)) +
                season::SignedText(g.Get(gs::Day)) + " (" + Trim(Abbreviation(other)) + ")")
              .End();
          // The step sets how many lines fit under the limit of 10: a step of 1 allows ten, a step
          // of 2 runs 2, 4, 6, 8, 10 and stops after five.
          listed += step;
        }
      }
  };
  using GameValue = std::function<int(const records::GameScoreRecord&)>;
  // The same search with one value for the whole game, so a game gives at most one line. The range
  // may run either way and includes `to`: 69 to 1 lists the highest first, 0 to 49 the lowest.
  auto bothTeams = [&](const char* title, int from, int to, const GameValue& value) {
    heading(title);
    int listed = 0;
    const int step = from > to ? -1 : 1;
    for (int v = from; v != to + step && listed < 10; v += step)
      for (int n = count; n >= 1 && listed < 10; --n) {
        const auto& g = scores[static_cast<std::size_t>(n)];
        if (g.Get(gs::Month) == 0 || value(g) != v) continue;
        t.Add(Right(v, 2) + " " + FieldText(Team(g.Get(gs::VisitorTeam)).Get(records::team::City)) + "-" +
              FieldText(Team(g.Get(gs::HomeTeam)).Get(records::team::City)))
            .Tab(35)
            .Add(Month(g.Get(gs::Month)) + season::SignedText(g.Get(gs::Day)))
            .End();
        ++listed;
      }
  };
  // TeamTotals holds visitor and home figures side by side, so total(3) reads element 3 for side 1
  // and element 4 for side 2.
  auto total = [](std::size_t visitorIndex) {
    return [visitorIndex](const records::GameScoreRecord& g, int side) {
      return int{g.Get(gs::TeamTotals, visitorIndex + static_cast<std::size_t>(side) - 1)};
    };
  };
  auto homeRuns = [](const records::GameScoreRecord& g, int side) { return int{g.Get(gs::HomeRunsBySide, static_cast<std::size_t>(side))}; };
  auto both = [](SideValue v) { return [v](const records::GameScoreRecord& g) { return v(g, 1) + v(g, 2); }; };
  oneTeam("   Runs - One Team", 59, 1, total(1));
  oneTeam("   Hits - One Team", 99, 2, total(3));
  oneTeam("   Home Runs - One Team", 29, 2, homeRuns);
  oneTeam("   Errors - One Team", 29, 2, total(5));
  bothTeams("   Runs - Both Teams", 69, 1, both(total(1)));
  bothTeams("   Hits - Both Teams", 99, 1, both(total(3)));
  bothTeams("   Home Runs - Both Teams", 29, 1, both(homeRuns));
  bothTeams("   Errors - Both Teams", 29, 1, both(total(5)));
  bothTeams("   Low Runs - Both Teams", 0, 49, both(total(1)));
  bothTeams("   Low Hits - Both Teams", 0, 49, both(total(3)));
  // The search ends at 10, so a game of nine innings is not listed.
  bothTeams("   Long Games", 49, 10, [](const records::GameScoreRecord& g) { return int{g.Get(gs::Innings)}; });
  return t.Lines();
}

void ShowTopPlayerPerformances() {
  // Read into a table of its own: the posting keeps the league's.
  records::TopPerformancesRecord table;
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, tp::kFileName);
  // A league without the file yet has no performance to list: an empty report, the file not made.
  const auto contents = league::leaguefile::ReadIfPresent(file.host);
  // No contents can mean a missing file or one that could not be read; only a file that exists is
  // reported as an error.
  if (!contents && platform::FileExists(file.host)) {
    platform::ShowMessage("The top performances " + file.windowsPath + " could not be read.", "Top Performances");
    return;
  }
  // When there is no file the table stays as constructed and goes to the line builder like that.
  if (contents) league::leaguefile::GetRecord(*contents, tp::kRecordLength, 1, table.span());
  // The report lists each performance once; the file is left as it is.
  if (table.Get(tp::FormatMark) == tp::kFormat) CleanTopPerformances(table);
  WriteAndShow(TopPlayerPerformanceLines(table));
}

void ShowTopTeamPerformances() {
  // The line builder reads the scores from the league's memory, so they are loaded first.
  league::LoadScores();
  WriteAndShow(TopTeamPerformanceLines());
}

}  // namespace halvar::reports
