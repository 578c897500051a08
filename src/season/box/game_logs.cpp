// A player's game logs.
#include "season/box/game_logs.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <tuple>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/team_record.h"
#include "season/box/box_file.h"
#include "season/box/box_lines.h"
#include "season/box/box_save.h"
#include "season/box/report_text.h"

namespace halvar::season {

namespace {

namespace gs = records::game_score;
namespace bs = records::box_summary;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace bp = records::box_pitching;
namespace pr = records::player;

// The cap counts games in which the player has a box line, taken in the chosen sort order: newest
// first keeps his latest 250, oldest first his earliest.
constexpr std::size_t kGamesKept = 250;
constexpr int kLastGameOfDay = 5;

// The value must not be negative: -1 would turn into a huge index, so callers check or clamp
// first.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// A statistic box counts when its number is above 0.
double BoxValue(const std::string& text) { return platform::Val(text); }

// The digit after the point is the outs left over, not a decimal: 19 outs give "6.1", 2 outs
// "0.2".
std::string InningsOf(int outs) { return std::to_string(outs / 3) + "." + std::to_string(outs % 3); }

std::string Abbreviation(int team) {
  if (team < 0 || team >= records::team::kTableTeams) return {};
  return league::League().teams.TeamTable[Z(team)].Get(records::team::Abbreviation);
}

std::string MonthName(int month) {
  const auto& names = league::League().names.MonthNames;
  return platform::Trim(month >= 0 && month <= 12 ? names[Z(month)] : "");
}

// `line` points into the heap object that `box` owns. Moving a BoxGame moves just the pointer to
// that object, so `line` stays good when the vector grows; it must not outlive `box`.
struct BoxGame {
  int game = 0;  // the scores entry
  int side = 0;
  int place = 0;  // the player's box line, 0 when he is not in it
  std::unique_ptr<BoxState> box;
  BoxLineAt line;  // where that line lies in `box`
};

// The first box line of the side that holds `record`, or with `last` the last one.
int PlaceOf(const BoxState& box, int side, int record, bool last = false) {
  // Stays 0 when no line holds the record, which callers take as "not in this game". A player can
  // have more than one line on a side, hence the choice between first and last.
  int place = 0;
  for (int n = 1; n <= kBoxLinesPerSide; ++n)
    if (const BoxLineAt line = BoxLine(box, side, n); line && line.summary->Get(bs::BoxPlayerRecordNumbers(line.n, side)) == record) {
      place = n;
      if (!last) break;
    }
  return place;
}

// Makes `rows` blank rows below the titles. `hidden` gets an entry for the title row too, so one
// row index serves both `cells` and `hidden`.
GameLog EmptyLog(const std::vector<std::pair<std::string, int>>& columns, std::size_t rows) {
  GameLog log;
  log.cells.assign(rows + 1, std::vector<std::string>(columns.size()));
  for (std::size_t c = 0; c < columns.size(); ++c) {
    log.cells[0][c] = columns[c].first;
    log.widths.push_back(columns[c].second);
  }
  log.hidden.assign(rows + 1, false);
  return log;
}

GameLogFilter& SearchFilterInstance() {
  static GameLogFilter filter;
  return filter;
}

void ResetSearchFilter() { SearchFilterInstance() = GameLogFilter{}; }

const platform::StateResetRegistrar kStateReset{"game log search filter", &ResetSearchFilter};

}  // namespace

// The pointers lead into the caller's filter and are good only while it lives. Hits come before
// runs here, while the batting log's columns put runs before hits, so an index into one order must
// not be used in the other.
std::array<std::string*, kGameLogFigures> GameLogFigures(GameLogFilter& f) {
  return {&f.atBats,  &f.hits,    &f.runs,     &f.rbi,    &f.walks,   &f.strikeouts,  &f.doubles,    &f.triples,
          &f.homeRuns, &f.steals, &f.innings,  &f.hitsAllowed, &f.runsAllowed, &f.earnedRuns, &f.walksAllowed,
          &f.strikeoutsPitched};
}

// The game kinds and the sort order are kept in either case.
void ClearGameLogFilter(GameLogFilter& filter, bool withDates) {
  for (std::string* box : GameLogFigures(filter)) box->clear();
  if (withDates) filter.firstMonth = 1, filter.firstDay = 1, filter.lastMonth = 12, filter.lastDay = 31;
}

GameLogFilter& GameLogSearchFilter() { return SearchFilterInstance(); }

std::vector<GameLogPlayer> GameLogPlayers(int team) {
  const auto& players = league::TeamLoader().GamePlayers[1];
  std::vector<int> indexes;
  for (int p = 1; p <= 100; ++p) {
    const int number = players[Z(p)].Get(pr::TeamNumber);
    // For club 7 this takes players numbered 7 and 107. The index kept is the place in slot 1,
    // which BuildPlayerGameLogs expects as `player`.
    if (number == team || number == team + 100) indexes.push_back(p);
  }
  // Compares the stored names untrimmed; only the label is trimmed. The exchange sort below is not
  // stable, so players of the same name can end up in another order than their places.
  auto key = [&](int p) { return players[Z(p)].Get(pr::LastName) + players[Z(p)].Get(pr::FirstName); };
  // The list's own exchange order: each place against every later one.
  for (std::size_t i = 0; i < indexes.size(); ++i)
    for (std::size_t j = i; j < indexes.size(); ++j)
      if (key(indexes[i]) > key(indexes[j])) std::swap(indexes[i], indexes[j]);
  std::vector<GameLogPlayer> list;
  for (int p : indexes)
    list.push_back({p, platform::RTrim(players[Z(p)].Get(pr::LastName)) + "," + platform::RTrim(players[Z(p)].Get(pr::FirstName))});
  return list;
}

PlayerGameLogs BuildLeaguePlayerGameLogs(int team, int player, const GameLogFilter& filter, GameLogLayout layout,
                                         int slot) {
  const auto& schedule = league::League().schedule;
  return BuildPlayerGameLogs(schedule.ScoresTable, schedule.ScoresCount, team, player, filter, layout, slot);
}

// Works in three passes: pick the club's games from the scores and sort them, read each one's box
// and keep those with a line of the player, then fill both logs from the kept boxes. `scores` is
// used from entry 1, and that entry number also names the box file and fills column 0.
PlayerGameLogs BuildPlayerGameLogs(std::span<const records::GameScoreRecord> scores, int count, int team,
                                   int player, const GameLogFilter& filter, GameLogLayout layout, int slot) {
  const bool card = layout == GameLogLayout::Card;
  PlayerGameLogs logs;
  auto& loader = league::TeamLoader();
  // A slot or player out of range is moved to the nearest valid one instead of reading outside the
  // arrays.
  slot = std::clamp(slot, 0, static_cast<int>(loader.GamePlayers.size()) - 1);
  const auto& who = loader.GamePlayers[Z(slot)][Z(std::clamp(player, 0, 100))];
  // A key of 0 means he has no record number; no box line is then looked for, and the result is
  // the "Has Not Played" message.
  const int key = who.Get(pr::RecordNumber);
  // A roster place of the club that is the player's: his index in the club's
  // own slot, else a place whose roster entry names his record.
  const bool clubSlot = league::Game().SideTeamNumber[Z(slot)] == team;
  // Needed only for decisions whose box holds no record number. In the club's own slot the
  // player's index is the roster place; in any other slot the index says nothing about the roster,
  // so the club's table is asked for the record at that place.
  auto OwnPlace = [&](int place) {
    if (place < 1 || place > records::team::kRosterPlaces) return false;
    if (clubSlot) return place == player;
    const auto& table = league::League().teams.TeamTable;
    return key != 0 && team >= 1 && team < static_cast<int>(table.size()) &&
           table[Z(team)].Get(records::team::RosterRecordNumbers, Z(place)) == key;
  };
  const std::string shortName = platform::RTrim(who.Text(pr::ShortName));

  // The club's games in date order, newest or oldest first; games of one
  // date and game of the day in posting order.
  struct Candidate {
    int month, day, gameOfDay, index;
  };
  std::vector<Candidate> candidates;
  // Entry 0 is not a game, so the last usable index is the size less 1. An empty span gives -1 and
  // the loop does not run.
  count = std::min<int>(count, static_cast<int>(scores.size()) - 1);
  for (int i = 1; i <= count; ++i) {
    const auto& game = scores[Z(i)];
    const int month = game.Get(gs::Month), day = game.Get(gs::Day);
    int gameOfDay = game.Get(gs::GameOfDay);
    // The card counts a game of the day other than 1 or 2 as the day's first.
    if (card && (gameOfDay == 0 || gameOfDay > 2)) gameOfDay = 1;
    // Drops entries without a real date, which also keeps the month within the range of the name
    // table. The changed game of the day above is a sort key only; the scores entry is untouched.
    if (month < 1 || month > 12 || day < 1 || day > 31 || gameOfDay > kLastGameOfDay) continue;
    if (game.Get(gs::VisitorTeam) != team && game.Get(gs::HomeTeam) != team) continue;
    const std::string kind = game.Get(gs::GameKind);
    // Only the kinds "L" and "P" have a switch; a game of another kind passes whatever the filter
    // says.
    if ((kind == "L" && !filter.regularSeason) || (kind == "P" && !filter.playoffs)) continue;
    candidates.push_back({month, day, gameOfDay, i});
  }
  const bool oldestFirst = filter.sortOrder == 1;
  // Newest first turns the comparison round rather than reversing the sorted list. Entries 12 and
  // 15 with equal keys therefore stay in that order either way.
  std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
    const auto ka = std::tie(a.month, a.day, a.gameOfDay), kb = std::tie(b.month, b.day, b.gameOfDay);
    return oldestFirst ? ka < kb : kb < ka;
  });

  std::vector<BoxGame> batting;
  std::vector<std::size_t> pitching;  // indexes into `batting`
  for (const auto& c : candidates) {
    // Games skipped below do not use up the cap, so more than 250 boxes may be read to find 250
    // with him in them.
    if (batting.size() >= kGamesKept) break;
    // A box of an older format is not read: the game is none of his.
    if (!BoxInCurrentLayout(scores[Z(c.index)].Get(gs::ResultMark))) continue;
    BoxGame g{c.index, 0, 0, std::make_unique<BoxState>(), {}};
    // A failed read costs one game, not the whole log; the count lets the caller report it. Games
    // passed over for their older layout are not in that count.
    if (ReadBoxFile(LeagueGameBox(c.index), *g.box).fault != BoxFileFault::None) {
      ++logs.unreadBoxes;
      continue;
    }
    // The side comes from the home team number in the box itself: side 2 is the home club, side 1
    // the visitor.
    g.side = g.box->BoxSummary.Get(bs::HomeTeamNumber) == team ? 2 : 1;
    g.place = key == 0 ? 0 : PlaceOf(*g.box, g.side, key);
    if (g.place == 0) continue;
    g.line = BoxLine(*g.box, g.side, g.place);
    // Must be read before the card moves `line` to his last line, since the answer is wanted from
    // the first.
    const bool pitched = g.line.summary->GamePitching(g.line.n, g.side).Get(bp::Games) != 0;
    // The card's rows show his last line of the side; whether he pitched is read from his first.
    if (card) g.line = BoxLine(*g.box, g.side, PlaceOf(*g.box, g.side, key, true));
    // `g` is empty after the move, so the pitching list takes the place of the element just added.
    // An index is kept because growth of `batting` would leave pointers to its elements dangling.
    batting.push_back(std::move(g));
    if (pitched && pitching.size() < kGamesKept) pitching.push_back(batting.size() - 1);
  }
  // `ok` stays false and both logs have no rows, not even titles. The count of unread boxes is
  // still passed on.
  if (batting.empty()) {
    logs.message = shortName + " Has Not Played Any Games";
    logs.title = "No Games Played!";
    return logs;
  }

  // Month and day make one number that sorts as a date: March 15 is 315, April 2 is 402. The year
  // plays no part and the range does not wrap: November 1 to February 28 is 1101 to 228, which no
  // game meets.
  const int firstDate = filter.firstMonth * 100 + filter.firstDay, lastDate = filter.lastMonth * 100 + filter.lastDay;
  auto outsideDates = [&](const BoxGame& g) {
    if (card) return false;  // the card's page has no date range
    const int date = g.box->BoxSummary.Get(bs::GameMonth) * 100 + g.box->BoxSummary.Get(bs::GameDay);
    return date < firstDate || date > lastDate;
  };
  // Column 0 keeps the scores entry, so a row can still be traced to its game after sorting. The
  // opponent is the home club when he is on side 1, else the visitor.
  auto rowHead = [&](GameLog& log, std::size_t row, const BoxGame& g, bool playoffMark) {
    const auto& game = scores[Z(g.game)];
    log.cells[row][0] = std::to_string(g.game);
    log.cells[row][1] = (playoffMark && game.Get(gs::GameKind) == "P" ? "P-" : "") + MonthName(game.Get(gs::Month)) +
                        " " + std::to_string(game.Get(gs::Day));
    log.cells[row][2] = Abbreviation(g.side == 1 ? game.Get(gs::HomeTeam) : game.Get(gs::VisitorTeam));
  };
  // Rows are filled in date order so the running totals grow with the season.
  auto chronological = [&](std::size_t rows, auto fill) {
    // Rows count from 1 and row r shows element r - 1. With three games newest first the rows are
    // filled 3, 2, 1, so the top row holds the totals through the latest game.
    for (std::size_t k = 0; k < rows; ++k) fill(oldestFirst ? k + 1 : rows - k);
  };

  // --- the batting log ---
  if (card)
    logs.batting = EmptyLog({{"", 0},     {shortName, 1020}, {"Opp", 600}, {"Ab", 340}, {"  R", 340}, {"  H", 340},
                             {" BI", 340}, {"BB", 340},       {"  K", 340}, {"2B", 340}, {"3B", 340},  {"HR", 340},
                             {"SB", 340},  {"", 600},         {"Ab", 385},  {"  R", 385}, {"  H", 385}, {" BI", 385},
                             {"BB", 385},  {"  K", 385},      {"2B", 385},  {"3B", 385}, {"HR", 385},  {"SB", 385},
                             {" Avg", 520}},
                            batting.size());
  else
    logs.batting = EmptyLog({{"", 0},      {shortName, 820}, {"Opp", 520}, {" Ab", 355}, {"  R", 355}, {"  H", 355},
                             {" BI", 355}, {"BB", 355},      {"  K", 355}, {"2B", 355},  {"3B", 355},  {"HR", 355},
                             {"SB", 355},  {"", 200},        {" Ab", 410}, {"  R", 380}, {"  H", 380}, {" BI", 380},
                             {" BB", 380}, {"  K", 380},     {"2B", 380},  {"3B", 380},  {"HR", 380},  {" SB", 380},
                             {"  Avg", 500}},
                            batting.size());
  // Same order as `values` below: at bats, runs, hits, runs batted in, walks, strikeouts, doubles,
  // triples, home runs, steals.
  std::array<long long, 10> battingTotals{};
  chronological(batting.size(), [&](std::size_t row) {
    const BoxGame& g = batting[row - 1];
    auto& cells = logs.batting.cells[row];
    rowHead(logs.batting, row, g, true);
    const auto& s = *g.line.summary;
    const int n = g.line.n;
    // The box splits a batter's figures into two parts; the game figure is their sum. Runs and
    // steals are stored once and are read directly.
    auto both = [&](auto field) { return s.GameBatting(n, g.side, 1).Get(field) + s.GameBatting(n, g.side, 2).Get(field); };
    // `values`, `minimums`, the game columns 3 to 12 and the total columns 14 to 23 share one
    // order. A change to one needs the same change in the others.
    const int values[10] = {both(bb::AtBats),   s.GameBattingExtras(n, g.side).Get(bx::Runs),
                            both(bb::Hits),     both(bb::RunsBattedIn),
                            both(bb::Walks),    both(bb::Strikeouts),
                            both(bb::Doubles),  both(bb::Triples),
                            both(bb::HomeRuns), s.GameBattingExtras(n, g.side).Get(bx::StolenBases)};
    const std::string* minimums[10] = {&filter.atBats,  &filter.runs,       &filter.hits,    &filter.rbi,
                                       &filter.walks,   &filter.strikeouts, &filter.doubles, &filter.triples,
                                       &filter.homeRuns, &filter.steals};
    bool hidden = outsideDates(g);
    for (int k = 0; k < 10; ++k) {
      const double minimum = BoxValue(*minimums[k]);
      if (minimum > 0 && values[k] < minimum) hidden = true;
      // At bats, runs, hits and runs batted in show a 0; the other six stay blank at 0, and
      // SortGameLog ranks a blank below any number.
      if (k < 4 || values[k] > 0) cells[Z(3 + k)] = std::to_string(values[k]);
    }
    logs.batting.hidden[row] = hidden;
    // A game the window's filters leave out counts in no running total; on
    // the card a hidden game still counts.
    if (!hidden || card)
      for (int k = 0; k < 10; ++k) battingTotals[Z(k)] += values[k];
    // The totals are written for a hidden row too. In the window such a row repeats the sums of
    // the game before it.
    for (int k = 0; k < 10; ++k) cells[Z(14 + k)] = std::to_string(battingTotals[Z(k)]);
    // Hits are total 2 and at bats total 0: 30 hits in 100 at bats pass 0.3. Without at bats the
    // average is 0 rather than a division by zero.
    cells[24] = Thousandths(battingTotals[0] > 0 ? double(battingTotals[2]) / double(battingTotals[0]) : 0.0);
  });

  // --- the pitching log ---
  if (card)
    logs.pitching = EmptyLog({{"", 0},      {shortName, 1020}, {"Opp", 600},  {"  IP", 475}, {"    H", 480},
                              {"   R", 480}, {"  ER", 480},     {"  BB", 480}, {"    K", 480}, {" ", 600},
                              {"    IP", 570}, {"   H", 480},   {"   R", 480}, {"  ER", 480},  {"  BB", 480},
                              {"    K", 480}, {" ERA", 550},    {"  W", 400},  {"   L", 400},  {" Sv", 400}},
                             pitching.size());
  else
    logs.pitching = EmptyLog({{"", 0},       {shortName, 1020}, {"Opp", 520},  {"  IP", 475},  {"    H", 480},
                              {"    R", 480}, {"  ER", 480},     {"   BB", 480}, {"    K", 480},  {" ", 550},
                              {"   IP", 480}, {"   H", 480},     {"    R", 480}, {"  ER", 480},  {"  BB", 480},
                              {"    K", 480}, {"  ERA", 650},    {"   W", 400},  {"   L", 400},  {"  Sv", 400}},
                             pitching.size());
  // Innings are summed as outs and turned into text at the end. Outings of 6.1 and 2.2 are 19 and
  // 8 outs, together 27 or "9.0"; adding the printed figures would give 8.3.
  long long outsTotal = 0;
  std::array<long long, 5> pitchingTotals{};  // H R ER BB K
  int wins = 0, losses = 0, saves = 0;
  chronological(pitching.size(), [&](std::size_t row) {
    const BoxGame& g = batting[pitching[row - 1]];
    auto& cells = logs.pitching.cells[row];
    rowHead(logs.pitching, row, g, card);  // the card marks a playoff game here too
    // Decisions are read from the box's own summary record, not through `line.summary`, which
    // leads to wherever his line lies.
    const auto& s = g.box->BoxSummary;
    // Decisions by the record number the box stored for them; an older box
    // without one names the pitcher by his roster place.
    auto decided = [&](auto sideField, auto pitcherField, auto recordField) {
      // The side is checked first, because a roster place alone could belong to a player of either
      // club.
      if (s.Get(sideField) != g.side) return false;
      const int record = s.Get(recordField);
      return record != 0 ? record == key : OwnPlace(s.Get(pitcherField));
    };
    if (decided(bs::WinningSide, bs::WinningPitcher, bs::WinnerRecordNumber)) ++wins;
    if (decided(bs::LosingSide, bs::LosingPitcher, bs::LoserRecordNumber)) ++losses;
    // The save has no side field of its own: it belongs to the winning side.
    if (decided(bs::WinningSide, bs::SavePitcher, bs::SaverRecordNumber)) ++saves;
    const auto& ls = *g.line.summary;
    const auto line = ls.GamePitching(g.line.n, g.side);
    auto allowed = [&](auto field) {
      return ls.GamePitchingAllowed(g.line.n, g.side, 1).Get(field) + ls.GamePitchingAllowed(g.line.n, g.side, 2).Get(field);
    };
    const int outs = line.Get(bp::OutsPitched);
    bool hidden = outsideDates(g);
    // Puts the innings in the form in which the minimum is typed: 19 outs become 6 + 0.1 = 6.1, so
    // a minimum of "6.1" keeps the game and "6.2" hides it. The first division must stay a
    // whole-number one.
    const double innings = outs / 3 + (outs % 3) / 10.0;
    const double minimumInnings = BoxValue(filter.innings);
    if (minimumInnings > 0 && minimumInnings > innings) hidden = true;
    cells[3] = " " + InningsOf(outs);
    const int values[5] = {allowed(bb::Hits), line.Get(bp::RunsAllowed), line.Get(bp::EarnedRuns), allowed(bb::Walks),
                           allowed(bb::Strikeouts)};
    const std::string* limits[5] = {&filter.hitsAllowed, &filter.runsAllowed, &filter.earnedRuns, &filter.walksAllowed,
                                    &filter.strikeoutsPitched};
    for (int k = 0; k < 5; ++k) {
      const double limit = BoxValue(*limits[k]);
      // With 3 entered for hits, the window hides games of 4 or more, while the card hides those
      // of 2 or fewer. An entry of 0 sets no limit.
      const bool maximum = k < 3 && !card;  // the card's five are all least figures
      if (limit > 0 && (maximum ? values[k] > limit : values[k] < limit)) hidden = true;
      cells[Z(4 + k)] = std::to_string(values[k]);
    }
    logs.pitching.hidden[row] = hidden;
    if (!hidden || card) {
      outsTotal += outs;
      for (int k = 0; k < 5; ++k) pitchingTotals[Z(k)] += values[k];
    }
    cells[10] = InningsOf(static_cast<int>(outsTotal));
    for (int k = 0; k < 5; ++k) cells[Z(11 + k)] = std::to_string(pitchingTotals[Z(k)]);
    char era[32];
    // Nine times the earned runs over innings: 3 earned runs in 19 outs are 27 / 6.33, or "4.26".
    // With no outs so far the figure is "0.00", even if earned runs were allowed.
    std::snprintf(era, sizeof era, "%.2f", outsTotal > 0 ? 9.0 * double(pitchingTotals[2]) / (double(outsTotal) / 3.0) : 0.0);
    cells[16] = era;
    cells[17] = std::to_string(wins), cells[18] = std::to_string(losses), cells[19] = std::to_string(saves);
  });
  // Set even when he never pitched; the pitching log then holds its title row alone.
  logs.ok = true;
  return logs;
}

// Rows move whole, with their hidden flags. The running totals move too, so after a sort they no
// longer grow from row to row.
void SortGameLog(GameLog& log, int column, GameLogLayout layout) {
  // Also covers the log of a player without games, which has no title row to look at.
  if (column <= 1 || log.cells.empty() || column >= static_cast<int>(log.cells[0].size())) return;
  struct Row {
    std::vector<std::string> cells;
    bool hidden;
  };
  std::vector<Row> rows;
  for (std::size_t r = 1; r < log.cells.size(); ++r) rows.push_back({log.cells[r], log.hidden[r]});
  auto number = [](const std::string& text, double& value) {
    const std::string t = platform::Trim(text);
    // Only digits, points and minus signs make a number, so a text that merely begins with a digit
    // is compared as text.
    if (t.empty() || t.find_first_not_of("0123456789.-") != std::string::npos) return false;
    value = platform::Val(t);
    return true;
  };
  const std::size_t c = Z(column);
  // The window lists every column from the highest down, the opponents' codes too; the card's page
  // takes the opponents from A to Z and the earned run average from the lowest up.
  const std::string title = platform::Trim(log.cells[0][c]);
  // Chosen by title, not by column number, because the two logs have different columns.
  const bool ascending = layout == GameLogLayout::Card && (title == "Opp" || title == "ERA");
  std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
    // Swapping the two rows reverses every rule below at once, so in an ascending sort blanks come
    // first.
    const Row& first = ascending ? b : a;
    const Row& second = ascending ? a : b;
    // A cell left blank is the least of all: below every number and text.
    const bool blankFirst = platform::Trim(first.cells[c]).empty(), blankSecond = platform::Trim(second.cells[c]).empty();
    // Two blanks compare as equal, and the stable sort leaves them in their former order.
    if (blankFirst || blankSecond) return !blankFirst && blankSecond;
    double x = 0, y = 0;
    const bool nx = number(first.cells[c], x), ny = number(second.cells[c], y);
    if (nx && ny) return x > y;
    if (nx != ny) return !nx;  // texts above numbers, as the grid orders them
    return first.cells[c] > second.cells[c];
  });
  for (std::size_t r = 1; r < log.cells.size(); ++r) {
    log.cells[r] = rows[r - 1].cells;
    log.hidden[r] = rows[r - 1].hidden;
  }
}

std::vector<std::string> GameLogReport(const GameLog& log) {
  std::vector<std::string> lines;
  if (log.cells.empty()) return lines;
  // Columns with an empty title, such as the gap between the game and total columns, keep the
  // width 4.
  std::vector<std::size_t> widths(log.cells[0].size(), 4);
  for (std::size_t c = 1; c < widths.size(); ++c) {
    // Trimmed and in capitals, so that the window's "  Avg" and the card's " Avg" both match
    // "AVG".
    const std::string title = platform::UCase(platform::Trim(log.cells[0][c]));
    if (c == 1) widths[c] = 15;
    if (title == "CG" || title == "GS" || title == "SV" || title == "W" || title == "L") widths[c] = 3;
    if (title == "ERA") widths[c] = 8;
    if (title == "IP" || title == "PCT" || title == "AVE" || title == "AVG" || title == "OB" || title == "SLG")
      widths[c] = 6;
  }
  auto line = [&](const std::vector<std::string>& cells) {
    std::string text;
    // Starts at column 1: the game number is for the program's use and is not printed. Cells are
    // trimmed first because some hold leading blanks for the grid.
    for (std::size_t c = 1; c < cells.size(); ++c) text += RightAligned(platform::Trim(cells[c]), widths[c]);
    return text;
  };
  // A log whose rows are all hidden still gives this one line of titles. The rows follow in their
  // present order, so an earlier SortGameLog shows in the report.
  lines.push_back(line(log.cells[0]));
  for (std::size_t r = 1; r < log.cells.size(); ++r)
    if (!log.hidden[r]) lines.push_back(line(log.cells[r]));
  return lines;
}

}  // namespace halvar::season
