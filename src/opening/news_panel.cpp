/*
 * Builds the standings and then the games grid of one view from the league in memory. Both entry
 * points apply the one-division rule before they take the standings input, then share
 * BuildNewsModelFrom. The dated variant swaps the clubs and the schedule in that input alone: the
 * games grid still reads the league's own clubs, schedule and scores, so the date acts on the
 * standings only.
 */
#include "opening/news_panel.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "opening/upcoming_preview.h"

namespace halvar::opening {

namespace {

NewsModel BuildNewsModelFrom(int view, const StandingsInput& input) {
  auto& lg = league::League();
  NewsModel model;
  model.standings = BuildStandings(input);
  if (model.standings.activeClubs == 0) return model;
  const auto clubs = std::span<const records::TeamRecord>(lg.teams.TeamTable.data(), lg.teams.TeamTable.size());
  const auto& months = lg.names.MonthNames;
  if (view == static_cast<int>(GamesView::Upcoming)) {
    const int games = lg.schedule.GamesInTable();
    // One longer than the number of games, since entry 0 of the table is part of the span.
    const auto schedule = std::span<const records::ScheduleGameRecord>(lg.schedule.ScheduleTable.data(),
                                                                       static_cast<std::size_t>(games) + 1);
    const auto candidates = UpcomingCandidates(schedule);
    const std::vector<UpcomingEntry> entries = PreviewStarters(candidates);
    model.grid = UpcomingGamesGrid(entries, clubs, months);
  } else if (view == static_cast<int>(GamesView::Recent) || view == static_cast<int>(GamesView::Headlines)) {
    league::LoadScores();
    // A stored count larger than the table is cut to the table's last index.
    const int count = std::min<int>(lg.schedule.ScoresCount, static_cast<int>(lg.schedule.ScoresTable.size()) - 1);
    const auto scores = std::span<const records::GameScoreRecord>(std::as_const(lg.schedule.ScoresTable).data(),
                                                                  static_cast<std::size_t>(std::max(count, 0)) + 1);
    model.grid = PlayedGamesGrid(static_cast<GamesView>(view), scores, clubs, months);
  }
  return model;
}

}  // namespace

NewsModel BuildNewsModel(int view, int standingsPage) {
  ApplyOneDivisionRule();
  return BuildNewsModelFrom(view, StandingsInputFromLeague(standingsPage));
}

NewsModel BuildNewsModelOnDate(int view, int standingsPage, std::span<const records::TeamRecord> clubs, int month,
                               int day) {
  ApplyOneDivisionRule();
  StandingsInput input = StandingsInputFromLeague(standingsPage);
  input.clubs = clubs;
  // A copy, so the league's own schedule keeps its statuses.
  std::vector<records::ScheduleGameRecord> schedule(input.schedule.begin(), input.schedule.end());
  // Dates compare as one number: 7 April is 407, 1 June is 601. No year is in it, so the order
  // holds within one calendar year. A game on the day itself stays played.
  const int key = month * 100 + day;
  for (std::size_t g = 1; g < schedule.size(); ++g) {
    auto& game = schedule[g];
    if (game.Get(records::schedule_game::Status) == "P" &&
        game.Get(records::schedule_game::Month) * 100 + game.Get(records::schedule_game::Day) > key)
      game.Set(records::schedule_game::Status, "U");
  }
  input.schedule = schedule;
  return BuildNewsModelFrom(view, input);
}

}  // namespace halvar::opening
