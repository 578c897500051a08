/*
 * Lists one club's season in two forms: the starters its daily lineups name for each scheduled
 * game, and a game log of fixed-width text rows. The log takes played games from the scores table
 * and unplayed ones from the schedule table, and puts the second group below a dashed line. When
 * the league uses daily lineups, the log calls TeamDailyStarters and joins its rows by schedule
 * index. Each log row is pushed together with a score entry, so the two lists stay parallel; entry
 * 0 marks a row without a score record.
 */
#include "reports/leaders/team_games.h"

#include <algorithm>
#include <array>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/lineup_displays.h"
#include "season/box/report_text.h"

namespace halvar::reports::leaders {

namespace pl = records::player;
namespace tm = records::team;
namespace sg = records::schedule_game;
namespace gsc = records::game_score;

namespace {

std::size_t At(int i) { return static_cast<std::size_t>(i); }
// Caps the starter rows and the played rows of the log; the unplayed rows get 1000 more.
constexpr std::size_t kMostRows = 999;

// Goes from a roster place to a record number in the club table, then to the player in `table`. A
// bad club, place or record number gives null, so callers can pass a place unchecked. The pointer
// is into `table` and lasts only as long as its player list is unchanged.
const records::PlayerRecord* RosterPlayer(const LeaderTable& table, int team, int place) {
  const auto& clubs = league::League().teams.TeamTable;
  if (team < 1 || At(team) >= clubs.size() || place < 1 || place > 100) return nullptr;
  const int number = clubs[At(team)].Get(tm::RosterRecordNumbers, At(place));
  if (number < 1 || number > table.fileCount || At(number) >= table.players.size()) return nullptr;
  return &table.players[At(number)];
}

std::string MonthName(int month) {
  const auto& names = league::League().names.MonthNames;
  return month >= 1 && month <= 12 ? names[At(month)] : std::string();
}

// Three blanks stand in for an unknown club.
std::string Code(int team) {
  const auto& clubs = league::League().teams.TeamTable;
  return team >= 0 && At(team) < clubs.size() ? clubs[At(team)].Get(tm::Abbreviation) : std::string("   ");
}

std::string City15(int team) {
  const auto& clubs = league::League().teams.TeamTable;
  return platform::FixedText(team >= 0 && At(team) < clubs.size() ? clubs[At(team)].Get(tm::City) : std::string(), 15);
}

std::string Day2(int day) { return season::RightAligned(std::to_string(day), 2); }

}  // namespace

// Takes the club's games in table order whatever their status, so the running start counts include
// games already played. A club number out of range gives no rows.
DailyStarters TeamDailyStarters(const LeaderTable& table, int team) {
  DailyStarters out;
  const auto& s = league::League().schedule;
  if (team < 1 || team > tm::kLeagueTeams) return out;
  // Counted by roster place, 1 to 100; slot 0 stays unused.
  std::array<int, 101> starts{};
  for (int i = 1; i <= s.GamesInTable() && out.rows.size() < kMostRows; ++i) {
    const auto& game = s.ScheduleTable[At(i)];
    const bool home = game.Get(sg::HomeTeam) == team;
    if (!home && game.Get(sg::VisitorTeam) != team) continue;
    DailyStartRow row;
    row.scheduleIndex = i;
    row.month = game.Get(sg::Month), row.day = game.Get(sg::Day), row.gameOfDay = game.Get(sg::GameOfDay);
    row.opponent = home ? game.Get(sg::VisitorTeam) : game.Get(sg::HomeTeam);
    row.date = MonthName(row.month) + " " + std::to_string(row.day);
    row.opponentCode = " " + Code(row.opponent);
    const int place = rosters::DailyStarter(team, row.month, row.day, row.gameOfDay);
    // With no valid place the starter text stays empty. Otherwise the third game naming the same
    // place reads "Name (3)"; the count goes up even when the player's record is not found.
    if (place >= 1 && place <= 100) {
      const auto* p = RosterPlayer(table, team, place);
      // His count goes up with each game the lineups name him for, played or not.
      const int count = ++starts[At(place)];
      row.starter = (p ? platform::Trim(p->Get(pl::ShortName)) : std::string()) + " (" + std::to_string(count) + ")";
    }
    // The opponent's starter gets his throwing hand in place of a count.
    const int theirs = rosters::DailyStarter(row.opponent, row.month, row.day, row.gameOfDay);
    if (const auto* p = RosterPlayer(table, row.opponent, theirs))
      row.opponentStarter = std::string(p->Get(pl::Throws)) + " " + platform::Trim(p->Get(pl::ShortName));
    out.rows.push_back(std::move(row));
  }
  return out;
}

TeamGameList TeamGameScores(const LeaderTable& table, int team, bool newestFirst) {
  TeamGameList out;
  out.heading = kGameListHeading;
  const auto& lg = league::League();
  const auto& scores = lg.schedule.ScoresTable;
  // Entry 0 is not a game, so the last usable index is one below the table's size; an empty table
  // gives -1 and the loop does not run.
  const int count = std::min<int>(lg.schedule.ScoresCount, static_cast<int>(scores.size()) - 1);
  // Played games by date and game of the day (ties in table order); a date outside the calendar is not listed.
  std::vector<std::pair<int, int>> played;  // (date key, entry)
  for (int g = 1; g <= count; ++g) {
    const auto& r = scores[At(g)];
    const int month = r.Get(gsc::Month), day = r.Get(gsc::Day), gameOfDay = r.Get(gsc::GameOfDay);
    // The sort key has room for games 0 to 5 of a day; a 6 would get the same key as game 0 of the
    // next day.
    if (month < 1 || month > 12 || day < 1 || day > 31 || gameOfDay > 5) continue;
    if (r.Get(gsc::VisitorTeam) != team && r.Get(gsc::HomeTeam) != team) continue;
    // April 15, game 1, gives (4 x 32 + 15) x 6 + 1 = 859, and April 16, game 0, gives 864. Since
    // 32 is more than any day number, months cannot overlap.
    const int key = (month * 32 + day) * 6 + gameOfDay;
    // Negating the key turns the dates round but leaves ties in table order, which reversing the
    // sorted list would not.
    played.emplace_back(newestFirst ? -key : key, g);
  }
  std::stable_sort(played.begin(), played.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Cut after the sort, so the rows lost are the oldest when the newest come first, and the latest
  // otherwise.
  if (played.size() > kMostRows) played.resize(kMostRows);
  for (const auto& entry : played) {
    const int g = entry.second;
    const auto& r = scores[At(g)];
    const int month = r.Get(gsc::Month), day = r.Get(gsc::Day);
    const int visitor = r.Get(gsc::VisitorTeam), home = r.Get(gsc::HomeTeam);
    // One side is known to be this club, so not being the home club means it was the visitor.
    const bool away = home != team;
    const int ours = r.Get(gsc::TeamTotals, away ? sg::kVisitorRuns : sg::kHomeRuns);
    const int theirs = r.Get(gsc::TeamTotals, away ? sg::kHomeRuns : sg::kVisitorRuns);
    std::string row = r.Get(gsc::GameKind) == "P" ? "P-" : "  ";
    row += platform::FixedText(MonthName(month), 3) + " " + Day2(day) + " " + (away ? "@" : " ");
    row += City15(away ? home : visitor) + " ";
    // A tied game is no loss.
    row += std::string(ours > theirs ? "W" : ours < theirs ? "L" : "T") + " ";
    row += season::RightAligned(std::to_string(ours), 2) + "-" + platform::FixedText(std::to_string(theirs), 2);
    const int innings = r.Get(gsc::Innings);
    // Only a length other than nine innings is shown: 11 becomes " (11)". The blanks otherwise
    // keep the later columns in line.
    row += innings == 9 ? std::string(5, ' ') : season::RightAligned("(" + std::to_string(innings) + ")", 5);
    // A text never written holds NULs: it shows as blanks.
    auto text = [](const std::string& field, std::size_t width) { return platform::FixedText(platform::FieldText(field), width); };
    row += " " + text(r.Get(gsc::TeamTexts, away ? 1 : 2), 7) + "   ";
    for (std::size_t w = 1; w <= 3; ++w) row += text(r.Get(gsc::PitcherLines, w), 15) + " ";
    // Star lines are read only from records in the extended layout; for others 60 blanks hold the
    // column.
    const bool extended = r.Get(gsc::FormatMark) == records::game_score::kExtendedLayout;
    row += extended ? text(r.Get(gsc::StarLines, away ? 1 : 2), 60) : std::string(60, ' ');
    // Set inside the loop, so the plain heading stays when the club has no played game to list.
    out.heading = kPlayedGamesHeading;
    out.rows.push_back(std::move(row));
    out.scoreEntries.push_back(g);
  }
  // The unplayed games with the starters the daily lineups name.
  const bool daily = lg.rules.LeagueRules.Get(records::league_rules::UseDailyLineups) == 1;
  const DailyStarters starters = daily ? TeamDailyStarters(table, team) : DailyStarters{};
  const auto& s = lg.schedule;
  bool separated = false;
  // Walking the calendar gives date order without a sort, oldest first even when the played games
  // run newest first. Games on one day keep their table order, and a date off the calendar is
  // never reached.
  for (int month = 1; month <= 12; ++month)
    for (int day = 1; day <= 31; ++day)
      for (int i = 1; i <= s.GamesInTable() && out.rows.size() < kMostRows + 1000; ++i) {
        const auto& game = s.ScheduleTable[At(i)];
        if (game.Get(sg::Status) != "U" || game.Get(sg::Month) != month || game.Get(sg::Day) != day) continue;
        const int visitor = game.Get(sg::VisitorTeam), home = game.Get(sg::HomeTeam);
        if (visitor != team && home != team) continue;
        // Added with the first unplayed game found, so a finished season ends without a dashed
        // line.
        if (!separated) {
          out.rows.push_back(std::string(199, '-'));
          out.scoreEntries.push_back(0);
          separated = true;
        }
        const bool away = home != team;
        std::string row = "  " + platform::FixedText(MonthName(month), 3) + " " + Day2(day) + " " + (away ? "@" : " ") +
                          City15(away ? home : visitor) + " ";
        if (daily) {
          row += " " + platform::Trim(Code(team)) + ": ";
          const DailyStartRow* found = nullptr;
          // Matched by schedule index and not by date, which keeps two games on one day apart. The
          // starter rows are capped, so a game may have none and gets blanks.
          for (const auto& r : starters.rows)
            if (r.scheduleIndex == i) {
              found = &r;
              break;
            }
          if (found)
            row += platform::FixedText(found->starter, 20) + season::RightAligned(platform::Trim(found->opponentCode), 3) +
                   ": " + found->opponentStarter;
          else
            row += std::string(17, ' ');
        }
        out.rows.push_back(std::move(row));
        out.scoreEntries.push_back(0);
      }
  return out;
}

// Takes the order from the league's setup: 0 lists the newest game first, any other value the
// oldest.
TeamGameList TeamGameScores(const LeaderTable& table, int team) {
  const int order = league::League().setup.GameSetup.Get(records::game_setup::GameLogSortOrder);
  return TeamGameScores(table, team, order == 0);
}

}  // namespace halvar::reports::leaders
