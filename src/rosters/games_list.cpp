/*
 * Turns the season's score and schedule tables into the text lines of one club's games, and maps a
 * chosen line back to its box file. BuildGamesList adds the played games first, storing a score
 * index beside each, then the unplayed ones, which get no index. GameBoxOfLine depends on that
 * order: a line number past the end of scoreIndex is not a played game. Both functions read the
 * league state in memory, so the tables must be loaded beforehand.
 */
#include "rosters/games_list.h"

#include <algorithm>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace sg = records::schedule_game;
namespace gs = records::game_score;
namespace tm = records::team;

namespace {

constexpr int kRegulation = 9;
constexpr int kLastGameOfDay = 5;
constexpr std::size_t kSeparatorLength = 199;
constexpr std::size_t kShortestPlayedLine = 75;

// Keeps the last n characters, so 7 in width 2 becomes " 7" and the columns stay aligned.
std::string RightIn(const std::string& text, std::size_t n) { return platform::Right(std::string(n, ' ') + text, n); }
std::string LeftIn(const std::string& text, std::size_t n) { return platform::Left(text + std::string(n, ' '), n); }

std::string MonthName(int month) {
  const auto& names = league::League().names.MonthNames;
  return month >= 0 && month <= 12 ? LeftIn(names[static_cast<std::size_t>(month)], 3) : "   ";
}

std::string City(int team) {
  return LeftIn(league::League().teams.TeamTable[static_cast<std::size_t>(team)].Get(tm::City), 15);
}

// Written from the club's side: its own runs come first, at home or away. A visitor losing 3 to 5
// reads "L  3-5 ", and the home club's line for the same game reads "W  5-3 ".
template <class Game>
std::string PlayedLine(const Game& g, int team) {
  const bool away = g.Get(gs::VisitorTeam) == team;
  const int opponent = away ? g.Get(gs::HomeTeam) : g.Get(gs::VisitorTeam);
  const int visitorRuns = g.Get(sg::TeamTotals, sg::kVisitorRuns);
  const int homeRuns = g.Get(sg::TeamTotals, sg::kHomeRuns);
  const int own = away ? visitorRuns : homeRuns;
  const int other = away ? homeRuns : visitorRuns;
  const int innings = g.Get(sg::Innings);
  std::string line = MonthName(g.Get(gs::Month)) + " " + RightIn(std::to_string(g.Get(gs::Day)), 2) + " " +
                     (away ? "@" : " ") + City(opponent) + " " + (own > other ? "W" : "L") + " " +
                     RightIn(std::to_string(own), 2) + "-" + LeftIn(std::to_string(other), 2);
  // Both branches are five characters wide: 11 innings gives " (11" plus ")", and a nine-inning
  // game gives five blanks.
  line += innings == kRegulation ? "     " : RightIn("(" + std::to_string(innings), 4) + ")";
  using platform::ShownField;
  line += " " + ShownField(g.Get(sg::TeamTexts, away ? 1u : 2u)) + "   " + ShownField(g.Get(sg::PitcherLines, 1)) + " " +
          ShownField(g.Get(sg::PitcherLines, 2)) + " " + ShownField(g.Get(sg::PitcherLines, 3));
  line += g.Get(gs::GameKind) == "P" ? "P-" : "  ";
  return line;
}

}  // namespace

GamesList BuildGamesList(int team, bool newestFirst, const ScheduledStarters& starters) {
  GamesList out;
  const auto& L = league::League();
  if (team < 1 || team > tm::kLeagueTeams) return out;
  const auto& s = L.schedule;
  // Entry 0 is not a game, so the last usable index is the table size less one, even if the stored
  // count is higher.
  const int scores = std::min<int>(s.ScoresCount, static_cast<int>(s.ScoresTable.size()) - 1);
  // Appends the club's games of one date and game-of-day number. The loops below call it in
  // calendar order, so the score table itself need not be sorted.
  auto visit = [&](int month, int day, int ofDay) {
    for (int i = 1; i <= scores; ++i) {
      const auto& g = s.ScoresTable[static_cast<std::size_t>(i)];
      if (g.Get(gs::Month) != month || g.Get(gs::Day) != day || g.Get(sg::GameOfDay) != ofDay) continue;
      if (g.Get(gs::VisitorTeam) != team && g.Get(gs::HomeTeam) != team) continue;
      out.lines.push_back(PlayedLine(g, team));
      out.scoreIndex.push_back(i);
    }
  };
  if (newestFirst) {
    for (int m = 12; m >= 1; --m)
      for (int d = 31; d >= 1; --d)
        for (int k = kLastGameOfDay; k >= 0; --k) visit(m, d, k);
  } else {
    for (int m = 1; m <= 12; ++m)
      for (int d = 1; d <= 31; ++d)
        for (int k = 0; k <= kLastGameOfDay; ++k) visit(m, d, k);
  }

  const bool daily = L.rules.LeagueRules.Get(records::league_rules::UseDailyLineups) == 1;
  const std::string own = platform::Trim(L.teams.TeamTable[static_cast<std::size_t>(team)].Get(tm::Abbreviation));
  bool separated = false;
  // Unplayed games run from the earliest date on, whatever newestFirst says; games on the same
  // date keep their schedule order.
  for (int m = 1; m <= 12; ++m)
    for (int d = 1; d <= 31; ++d)
      for (int n = 1; n <= s.GamesInTable(); ++n) {
        const auto& g = s.ScheduleTable[static_cast<std::size_t>(n)];
        if (g.Get(sg::Status) != "U" || g.Get(sg::Month) != m || g.Get(sg::Day) != d) continue;
        const bool away = g.Get(sg::VisitorTeam) == team;
        if (!away && g.Get(sg::HomeTeam) != team) continue;
        // The dashes go in just before the first unplayed game, so a club with none left gets no
        // separator.
        if (!separated) out.lines.push_back(std::string(kSeparatorLength, '-'));
        separated = true;
        std::string line = "  " + MonthName(m) + " " + RightIn(std::to_string(d), 2) + " " + (away ? "@" : " ") +
                           City(away ? g.Get(sg::HomeTeam) : g.Get(sg::VisitorTeam)) + " ";
        if (daily) {
          line += " " + own + ": ";
          std::size_t row = 0;
          // Row 0 means no starter was found. The grid's rows sit one above the games list:
          // games[0] belongs to rows[1].
          for (std::size_t k = 0; k < starters.games.size() && row == 0; ++k)
            if (starters.games[k].scheduleIndex == n) row = k + 1;
          if (row != 0) {
            const auto& cells = starters.grid.rows[row];
            line += LeftIn(cells[1], 20) + RightIn(platform::Trim(cells[2]), 3) + ": " + cells[3];
          } else {
            line += std::string(17, ' ');
          }
        }
        out.lines.push_back(line);
      }
  return out;
}

std::string GameBoxOfLine(const GamesList& list, std::size_t line) {
  // The played games come first, each with its score line; an open game's
  // line may be as long as a played one, so the count decides, not the text alone.
  if (line >= list.lines.size() || line >= list.scoreIndex.size()) return {};
  const std::string& text = list.lines[line];
  if (text.size() < kShortestPlayedLine || text.rfind("-----", 0) == 0) return {};
  const auto& s = league::League().schedule;
  const int score = list.scoreIndex[line];
  // The list is a snapshot, so the index is checked against the tables as they stand now.
  if (score < 1 || score > s.ScoresCount || score >= static_cast<int>(s.ScoresTable.size())) return {};
  return platform::Trim(s.ScoresTable[static_cast<std::size_t>(score)].Get(gs::BoxFileName));
}

}  // namespace halvar::rosters
