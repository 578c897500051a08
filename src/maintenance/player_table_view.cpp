/*
 * Builds the league player table as a grid of text cells and keeps the choices that shape it in
 * the game setup record. Layout choices are read from that record, turned into a `Filters`, and
 * passed to `DisplayData`, which selects entries with `Listed`, writes the heading and then the
 * rows. Sorting works on the finished cells and stores the column and order back for the layout.
 * The playoff lines, combined team labels and replay norms live in one shared state beside the
 * records, so they have to be loaded before a display that depends on them. Displaying is not
 * read-only: it can change fields of the player records and of the setup record.
 */
#include "maintenance/player_table_view.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <numeric>
#include <span>

#include "formulas/lines.h"
#include "league/files/era.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/ratings/season_usage.h"
#include "maintenance/player_table_categories.h"
#include "league/ratings/salary_value.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::maintenance::player_table {

namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pi = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;
namespace gs = records::game_setup;
namespace ps = records::playoff_stats;

// A negative `i` becomes a huge index, so callers have to check the range first.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Built on first use; the registrar below replaces it with an empty state on a platform reset, so
// nothing read from it should be kept across one.
PlayerTableState& State() {
  static PlayerTableState state;
  return state;
}
const platform::StateResetRegistrar kReset{"maintenance player table", [] { State() = PlayerTableState{}; }};

const records::TeamRecord& Team(int t) { return league::League().teams.TeamTable[Z(t)]; }
// The range test comes first because `Team` indexes the table unchecked.
bool Active(int t) { return t >= 1 && t <= tm::kLeagueTeams && Team(t).Get(tm::Active) == 1; }

records::GameSetupRecord& Setup() { return league::League().setup.GameSetup; }

// Layout names that take the thrower's hand as their name marker.
bool PitchingMarkerLayout(const std::string& name) {
  return name == "Expanded Pitching" || name == "Basic Pitching" || name == "Starting Pitching" ||
         name == "Relief Pitching" || name == "Vorn Pitching" || name == "Quarendel Pitching";
}

// The league's own names are used only when the one for position 1 is filled in. Index 10 has to
// exist too, because `PositionCell` uses it for a player with no fielding games.
const std::array<std::string, 13>& Positions() {
  static const std::array<std::string, 13> builtIn = league::BuiltInPositionNames();
  const auto& names = league::League().names.PositionNames;
  return names[1].empty() ? builtIn : names;
}

// `long{...}` widens the first term so that the whole sum is done in `long`. Reaching on
// interference is not included; `Listed` adds it for the replay set.
long PlateAppearances(const records::PlayerRecord& p, int s) {
  const formulas::LineCounts c = formulas::BothHandsOf(p.BattingVsLeft(s), p.BattingVsRight(s));
  return long{c.AtBats} + c.Walks + c.SacrificeHits + c.SacrificeFlies;
}

// What one display reads beside the filters.
struct Pass {
  // Holds a reference to the filters, not a copy, so they must outlive the pass. `DisplayData`
  // fixes the other fields before the first row test and then changes only `floor`.
  explicit Pass(const Filters& filters) : f(filters) {}
  const Filters& f;
  int s = 1;
  int floor = 0;
  std::string layoutName;
  double firstYear = 0, lastYear = 0;
  std::string abbrev, search;
};

// The row rules, in their order; false drops the entry.
bool Listed(records::PlayerRecord& p, int entry, const Pass& ps) {
  // The record is taken by non-const reference because two rules below repair it in place: the
  // year and the batter flag. Both repairs give the same result when repeated, so the passes
  // `DisplayData` makes with a higher floor see the same data.
  const Filters& f = ps.f;
  const int s = ps.s;
  const int T = p.Get(pl::TeamNumber);
  // 1 and 3: the team filter, free agents by their own choice. Nobody is
  // left out by name alone: no list here names a player to hide.
  bool found = T < kTeamValues && f.teamShown[Z(T)] != 0;
  if (T == kFreeAgents && (f.freeAgentCheck || f.freeAgentsOnly)) found = true;
  // 4 to 8.
  if (T == 0 || p.Get(pl::League) == 0 || p.Get(pl::Year) == 0 || p.Get(pl::RecordNumber) < 1) return false;
  // Team values from 101 up are a club's number plus 100. They are listed only for the replay set,
  // and by the next line only when the entry has replay games as a pitcher or batter.
  if (T >= 101 && s == 1) return false;
  if (T > 100 && p.Pitching(2).Get(pi::Games) == 0 && p.BattingExtra(2).Get(be::Games) == 0) return false;
  if (p.BattingExtra(1).Get(be::StolenBases) > 200) return false;
  const auto& combined = State().CombinedPlayerTeams;
  if (Z(entry) < combined.size() && !combined[Z(entry)].empty()) {
    const std::string& c = combined[Z(entry)];
    const std::size_t L = c.size();
    // An odd length can be two equal halves around one separator. For "ABC/ABC" L is 7 and q is 3,
    // so characters 0 to 2 are compared with 4 to 6; they match and the entry is dropped.
    // "ABC/XYZ" stays.
    if (L == 3 || L == 5 || L == 7) {
      const std::size_t q = (L - 1) / 2;
      if (c.substr(0, q) == c.substr(L - q)) return false;
    }
  }
  // 9: the games the per-game minimums are measured against.
  const int t = T > 100 ? T - 100 : T;
  // Writes the raised year into the loaded record itself, so later displays and any save of the
  // table see 1880. Year 0 was already turned away above.
  if (p.Get(pl::Year) < 1880) p.Set(pl::Year, std::int16_t{1880});
  const int year = p.Get(pl::Year), lg = p.Get(pl::League);
  // For the replay set this is the club's decided games so far, with values above 100 mapped back
  // to their club. Free agents have no club and start at 0.
  long qualifying = t >= 1 && t <= tm::kLeagueTeams ? long{Team(t).Get(tm::Wins)} + Team(t).Get(tm::Losses) : 0;
  // Real statistics are measured against the season length of the player's own year and league,
  // not against the club's replay record.
  if (s == 1 && lg >= 1 && lg <= 20) qualifying = league::EraSeasonGames(year, lg);
  const bool playoffBatting = ps.layoutName == "Playoff Batting", playoffPitching = ps.layoutName == "Playoff Pitching";
  // The playoff layouts override both earlier figures with the club's playoff wins and losses.
  if (t >= 1 && t <= tm::kLeagueTeams && (playoffBatting || playoffPitching)) {
    const auto& m = league::League().teams.ManagerTable[Z(t)];
    qualifying = long{m.Get(records::manager::PlayoffWins)} + m.Get(records::manager::PlayoffLosses);
  }
  // Keeps the division by `qualifying` below defined. With no games played, a 3.1 per game minimum
  // therefore asks for 4 plate appearances.
  if (qualifying < 1) qualifying = 1;
  // 10 to 12: the year range, the club abbreviation and the name.
  if (ps.firstYear >= 1870 && ps.firstYear <= 2100 && ps.firstYear > year) return false;
  // As with the first year above, a bound outside 1870 to 2100, such as the 0 a `Pass` starts
  // with, filters nothing.
  if (ps.lastYear >= 1870 && ps.lastYear <= 2100 && ps.lastYear < year) return false;
  if (!ps.abbrev.empty()) {
    std::string code;
    if (T >= 1 && T <= tm::kLeagueTeams) code = platform::Trim(Team(T).Get(tm::Abbreviation));
    else if (T >= 101 && T <= 180) code = platform::Trim(Team(T - 100).Get(tm::Abbreviation));
    else if (T == kFreeAgents) code = p.Get(pl::OriginalTeam);
    const std::size_t n = ps.abbrev.size();
    // Compares only as many characters as were typed, in any case: "ny" has n = 2, so "NYA" is cut
    // to "NY" and matches, while a club code "N" does not.
    if (platform::UCase(platform::Trim(platform::Left(code, n))) != platform::UCase(platform::Trim(platform::Left(ps.abbrev, n))))
      return false;
  }
  if (!platform::Trim(ps.search).empty()) {
    const std::string key = platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName));
    // A prefix match on "Last,First" without regard to case, so "smith,j" finds "Smith,John". The
    // search text itself is not trimmed, so a trailing blank has to match as well.
    if (platform::UCase(ps.search) != platform::UCase(platform::Left(key, ps.search.size()))) return false;
  }
  // 13 and 14: batters, pitchers or both.
  if (p.Get(pl::DisplayWithPitchers) == 0 && p.Get(pl::DisplayWithBatters) == 0) p.Set(pl::DisplayWithBatters, 1);
  // An entry with neither display flag was just made a batter, so it cannot vanish from both
  // lists. The value 2, "All", passes this line and the next untested.
  if (f.batterPitcher == 0 && p.Get(pl::DisplayWithBatters) != 1) return false;
  if (f.batterPitcher == 1 && p.Get(pl::DisplayWithPitchers) != 1) return false;
  // 15 and 16.
  if (f.position >= 1 && f.position <= 9 && p.Fielding(f.position, s).Get(fl::Games) == 0) return false;
  // The numbers compared here are the indexes in `BatsItems` and `ThrowsItems`; reordering those
  // lists would change what stored choices mean.
  const std::string bats = p.Get(pl::Bats), throws = p.Get(pl::Throws);
  if ((f.bats == 1 && bats != "L") || (f.bats == 2 && bats != "R") || (f.bats == 3 && bats != "S")) return false;
  if ((f.throws == 1 && throws != "L") || (f.throws == 2 && throws != "R")) return false;
  // 17: damaged or excluded entries.
  if (p.BattingVsRight(s).Get(bl::AtBats) < 0 || year < 1800 || year > 2050 || lg < 0 || lg > 21 ||
      p.Get(pl::HideFromLeaders) == 1)
    return false;
  // 18: the layout's own condition.
  const std::string& n = ps.layoutName;
  // From here the rules depend on the layout's name. The names come from the setup record through
  // `LayoutName`, so a renamed layout loses its special rule.
  const auto x = p.BattingExtra(s);
  const auto pitching = p.Pitching(s);
  if (n == "Base Stealing" && long{x.Get(be::StolenBases)} + x.Get(be::CaughtStealing) <= 0) return false;
  static const char* kBatting[] = {"Basic Batting",   "Expanded Batting", "Batting Averages", "Batting at Home",
                                   "Batting on Road", "Pinch Hitting",    "Batting vs Lefty", "Batting vs Righty",
                                   "Quarendel Batting", "Vorn Batting"};
  if (std::find(std::begin(kBatting), std::end(kBatting), n) != std::end(kBatting)) {
    const formulas::LineCounts c = formulas::BothHandsOf(p.BattingVsLeft(s), p.BattingVsRight(s));
    // Any one plate appearance result is enough; this drops only entries with an empty line
    // against both hands.
    if (long{c.AtBats} + c.Walks + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies == 0) return false;
  }
  if ((n == "Basic Pitching" || n == "Expanded Pitching" || n == "Quarendel Pitching" || n == "Vorn Pitching") &&
      pitching.Get(pi::Games) == 0)
    return false;
  // Keeps pitchers with at least one game that was not a start. An entry with no games is dropped
  // as well, since 0 starts >= 0 games.
  if (n == "Relief Pitching" && pitching.Get(pi::GamesStarted) >= pitching.Get(pi::Games)) return false;
  if (n == "Starting Pitching" && pitching.Get(pi::GamesStarted) == 0) return false;
  static const char* kReplayPitching[] = {"Pickoffs",          "Pitcher SB", "Pitching at Home",   "Pitching on Road",
                                          "Inherited Runners", "Pitches",    "Pitcher Run Support"};
  // These layouts require replay games whichever statistics set is chosen, as does "Catcher SB"
  // below for games at catcher.
  if (std::find(std::begin(kReplayPitching), std::end(kReplayPitching), n) != std::end(kReplayPitching) &&
      p.Pitching(2).Get(pi::Games) == 0)
    return false;
  if (n == "Batting - RISP" && p.Get(pl::RispAtBats) == 0) return false;
  if (n == "Batting - RISP - 2 Outs" && p.Get(pl::Risp2OutLine, 1) == 0) return false;
  if (n == "Batting - Bases Loaded" && p.Get(pl::BasesLoadedLine, 1) == 0) return false;
  if (n == "Catcher SB" && p.Fielding(2, 2).Get(fl::Games) == 0) return false;
  // 19: the playing-time floor, on the real statistics.
  const auto real = p.RealBattingTotals();
  // Either kind of playing time is enough: at bats plus walks, or outs pitched, each compared with
  // the same number. At a floor of 300 a pitcher needs 300 outs, which is 100 innings. A floor of
  // 0 leaves the table whole.
  if (long{real.Get(bl::AtBats)} + real.Get(bl::Walks) < ps.floor && p.Pitching(1).Get(pi::OutsPitched) < ps.floor)
    return false;
  // 20: the pitching minimum of the list.
  if (!playoffPitching) {
    const int i = f.pitchMin;
    if (i == 1) {
      if (s == 1) {
        // Outs divided by 3 are innings. The season length here is that of league 1 in the
        // player's year; the later test against `qualifying` uses the player's own league.
        if (p.Pitching(1).Get(pi::OutsPitched) / 3.0 < league::EraSeasonGames(year, 1)) return false;
      } else {
        // With the per-game minimum on the replay set, only current club members and free agents
        // remain; team values above 100 are dropped here.
        if (!((T >= 1 && T <= tm::kLeagueTeams) || T == kFreeAgents)) return false;
        // A free agent passes this test with 0 games, but the later test against `qualifying`,
        // which is at least 1, still asks for one full inning.
        const long games = T == kFreeAgents ? 0 : long{Team(T).Get(tm::Wins)} + Team(T).Get(tm::Losses);
        if (p.Pitching(2).Get(pi::OutsPitched) / 3.0 < games) return false;
      }
    } else if (i >= 2 && i <= 6 && pitching.Get(pi::OutsPitched) / 3.0 < 50.0 * (i - 1)) {
      return false;
    }
  }
  // 21: the batting minimum, when the entry passed the team filter.
  if (found) {
    // Entries that failed the team filter skip this block because the final return drops them
    // anyway.
    long pa = PlateAppearances(p, s) + (s == 2 ? p.Get(pl::ReachedOnInterference) : 0);
    if (playoffBatting) {
      const auto& po = State().DatabasePlayoffStats;
      // The season figure is thrown away for the playoff layout; an entry beyond the loaded
      // playoff table counts as 0.
      pa = 0;
      if (Z(entry) < po.size()) {
        const formulas::LineCounts c = formulas::BothHandsOf(po[Z(entry)].Batting(1), po[Z(entry)].Batting(2));
        pa = long{c.AtBats} + c.Walks + c.SacrificeHits + c.SacrificeFlies;
      }
    }
    static const double kPerGame[] = {0, 1.0, 1.5, 2.0, 2.5, 3.1};
    // For 162 games and `batMin` 5, 502 appearances give 3.099 and are dropped, while 503 give
    // 3.105 and stay. The cast keeps the division from being done in whole numbers.
    if (f.batMin >= 1 && f.batMin <= 5 && static_cast<double>(pa) / qualifying < kPerGame[f.batMin]) return false;
    // Indexes 6 to 11 are fixed totals: 7 gives 100 * 2 = 200 appearances, as `BatMinItems` words
    // it.
    if (f.batMin >= 6 && f.batMin <= 11 && pa < 100L * (f.batMin - 5)) return false;
  }
  // 22: the fielding minimum of the layout.
  if (f.fieldingMin > 0 && f.fieldingMin <= 36) {
    // Undoes the numbering of `FieldingMinItems`, four levels for each position. For 23, 22 / 4 +
    // 1 is position 6 and 22 % 4 is level 2, so 100 games at shortstop.
    const int pos = (f.fieldingMin - 1) / 4 + 1, level = (f.fieldingMin - 1) % 4;
    static const int kGames[] = {1, 50, 100, 150};
    if (p.Fielding(pos, s).Get(fl::Games) < kGames[level]) return false;
  }
  // 23 and 24: the innings minimum and the playoff layouts.
  const auto& po = State().DatabasePlayoffStats;
  const records::PlayoffStatsRecord none{};
  // An entry outside the table reads as an empty record. While no playoff statistics are loaded,
  // the two playoff layouts therefore list nobody.
  const records::PlayoffStatsRecord& playoff = Z(entry) < po.size() ? po[Z(entry)] : none;
  if (playoffPitching && playoff.Pitching().Get(pi::Games) == 0) return false;
  // From here the playoff pitching layout is held to its playoff innings; it skipped the earlier
  // pitching rule, which works on season figures.
  const double innings = (playoffPitching ? playoff.Pitching().Get(pi::OutsPitched) : pitching.Get(pi::OutsPitched)) / 3.0;
  if (f.pitchMin == 1 && innings < qualifying) return false;
  if (f.pitchMin >= 2 && f.pitchMin <= 5 && innings < 50.0 * (f.pitchMin - 1)) return false;
  if ((playoffBatting || playoffPitching) && playoff.Pitching().Get(pi::Games) == 0 &&
      playoff.BattingExtra().Get(be::Games) == 0)
    return false;
  // 25.
  return found;
}

// Marks left-handers with "*" and switch hitters with "#". The marker becomes part of the cell, so
// a sort on the name sees it.
std::string NameCell(const records::PlayerRecord& p, const std::string& layoutName, int layout) {
  std::string marker;
  const std::string bats = p.Get(pl::Bats);
  if (PitchingMarkerLayout(layoutName)) {
    // In the pitching layouts the marker tells the throwing hand, and layouts numbered above 30
    // get none.
    if (layout <= 30 && p.Get(pl::Throws) == "L") marker = "*";
  } else if (bats == "L") {
    marker = "*";
  } else if (bats == "S") {
    marker = "#";
  }
  return platform::Trim(p.Get(pl::LastName)) + "," + platform::RTrim(p.Get(pl::FirstName)) + marker;
}

std::string TeamCell(const records::PlayerRecord& p, int entry, int s) {
  const int T = p.Get(pl::TeamNumber);
  // Maps the values above 100 back to their club so that both kinds show the same abbreviation; an
  // inactive club leaves the cell blank.
  const int t = T > 99 ? T - 100 : T;
  std::string cell;
  if (Active(t)) cell = Team(t).Get(tm::Abbreviation);
  const int freeAgentTeam = T > 99 ? T - 100 : T;
  if (freeAgentTeam == kFreeAgents || T == kFreeAgents) {
    cell = "FA*";
    const std::string original = platform::Trim(p.Get(pl::OriginalTeam));
    // A free agent shows the former club with a star, "ABC" as "ABC*". The single ":" and codes
    // under three characters keep "FA*".
    if (original != ":" && original.size() >= 3) cell = original + "*";
  }
  const auto& combined = State().CombinedPlayerTeams;
  // Comes last so that, for replay statistics, a combined label replaces either the club or the
  // free agent text.
  if (s == 2 && Z(entry) < combined.size() && !combined[Z(entry)].empty()) cell = combined[Z(entry)];
  return cell;
}

std::string PositionCell(const records::PlayerRecord& p) {
  // Starts at 10, the entry for a player with no games in the field. The strict comparison below
  // gives a tie to the lower position number.
  int best = 10, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    // Real fielding games decide the position even when the grid shows replay statistics.
    const int g = p.Fielding(pos, 1).Get(fl::Games);
    if (g > most) most = g, best = pos;
  }
  const std::string name = Positions()[Z(best)];
  if (best < 1 || best > 9) return "  " + name;
  // Names such as "1B" stay unpadded; one letter gets five blanks and longer names three, to line
  // them up in a proportional font.
  if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) return name;
  return (name.size() == 1 ? "     " : "   ") + name;
}

// Needs the heading row complete, including the hidden last column, because the new row takes its
// width from the grid. The option columns must be filled in the same order in which
// `DisplayHeader` adds them.
void WriteRow(Grid& g, int entry, const Pass& ps, int salaryMode) {
  auto& p = league::League().rules.DatabasePlayers[Z(entry)];
  const Filters& f = ps.f;
  g.cells.emplace_back(Z(g.Cols()));
  const int row = g.Rows() - 1;
  g.Cell(row, 0) = std::to_string(row);
  g.Cell(row, 1) = NameCell(p, ps.layoutName, f.layout);
  g.Cell(row, 2) = TeamCell(p, entry, ps.s);
  int column = 2;
  if (f.positionCheck) g.Cell(row, ++column) = PositionCell(p);
  if (f.yearCheck) g.Cell(row, ++column) = std::to_string(p.Get(pl::Year));
  if (f.ageCheck) g.Cell(row, ++column) = std::to_string(p.Get(pl::Age));
  // The valuation is run once and shared by the two columns, and not at all when neither is
  // ticked.
  league::SalaryFigures value;
  if (f.ratingCheck || f.valueCheck) value = league::ValuePlayer(p);
  if (f.ratingCheck) g.Cell(row, ++column) = Picture(value.rating / 10.0, "#0.0");
  if (f.valueCheck) {
    // The column is counted before the mode is looked at, so any other salary mode leaves a blank
    // cell under the blank heading instead of shifting the row.
    ++column;
    if (salaryMode == 0) g.Cell(row, column) = std::to_string(value.value * 10);
    else if (salaryMode == 1) {
      const auto& extras = league::SeasonUsage().DatabasePlayers2;
      const double salary = Z(entry) < extras.size() ? extras[Z(entry)].Get(records::player_extra::Salary) : 0;
      g.Cell(row, column) = Picture(salary, "###,###,###");
    }
  }
  DisplayPlayer(g, row, entry, f);
  g.found.push_back(entry);
  // The hidden last cell carries the entry number. `SortGrid` moves the cells but not `found`, so
  // after a sort this cell is what ties a row to its player.
  g.Cell(row, g.Cols() - 1) = std::to_string(entry);
}

int SalaryMode() { return league::League().rules.LeagueRules.Get(records::league_rules::SalaryValue); }

// Whether a cell reads as a number for the sort, and which.
bool NumberOf(const std::string& text, double& value) {
  const std::string t = platform::Trim(text);
  if (t.empty()) return false;
  char* end = nullptr;
  // `strtod` stops at the first character it cannot use, so reaching the end means that the whole
  // text was a number: "12" is one, "12*" is not.
  value = std::strtod(t.c_str(), &end);
  return end && *end == '\0';
}

}  // namespace

// --- lists ---------------------------------------------------------------------

const std::vector<std::string>& BatterPitcherItems() {
  // The index in the list is the value stored in the setup record and tested by `Listed`: 0, 1 and
  // 2 here. The same holds for the filter lists below, so items may not be reordered or inserted.
  static const std::vector<std::string> items{"Batters", "Pitchers", "All"};
  return items;
}
const std::vector<std::string>& BatsItems() {
  static const std::vector<std::string> items{"All", "Left", "Right", "Switch"};
  return items;
}
const std::vector<std::string>& ThrowsItems() {
  static const std::vector<std::string> items{"All", "Left", "Right"};
  return items;
}
// The index equals the fielding position number, which `ChooseLayout` relies on when it looks up a
// code.
const std::vector<std::string>& PositionItems() {
  static const std::vector<std::string> items{"All", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  return items;
}
const std::vector<std::string>& BatMinItems() {
  static const std::vector<std::string> items{"None",   "1.0 PA/Game", "1.5 PA/Game", "2.0 PA/Game",
                                              "2.5 PA/Game", "3.1 PA/Game", "100 PA", "200 PA",
                                              "300 PA", "400 PA", "500 PA", "600 PA"};
  return items;
}
const std::vector<std::string>& PitchMinItems() {
  static const std::vector<std::string> items{"None",        "1 Inning/G",  "50 Innings", "100 Innings",
                                              "150 Innings", "200 Innings", "250 Innings"};
  return items;
}
// Item 1 + 4 * (position - 1) + level, after "None" at 0. The order of both loops is what `Listed`
// decodes.
const std::vector<std::string>& FieldingMinItems() {
  static const std::vector<std::string> items = [] {
    std::vector<std::string> v{"None"};
    const char* positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
    for (const char* p : positions)
      for (const char* level : {"1 Game at ", "50 Games at ", "100 Games at ", "150 Games at "})
        v.push_back(std::string(level) + p);
    return v;
  }();
  return items;
}
const std::vector<std::string>& PrintMaxItems() {
  static const std::vector<std::string> items{"All", "10", "20", "50", "100", "200", "300", "400", "500"};
  return items;
}

std::vector<int> TeamListTeams() {
  std::vector<int> teams;
  for (int t = 1; t <= tm::kLeagueTeams; ++t)
    if (Active(t)) teams.push_back(t);
  // Only the first 15 characters of the city count, and clubs equal in those keep their table
  // order. `TeamListItems` and `TeamShownFor` both depend on this same order.
  std::stable_sort(teams.begin(), teams.end(), [](int a, int b) {
    return platform::Left(Team(a).Get(tm::City), 15) < platform::Left(Team(b).Get(tm::City), 15);
  });
  return teams;
}

// The clubs start at item 3 and the free agents are always last, so the list has four more items
// than there are active clubs. `TeamShownFor` and `FiltersFor` count on exactly that.
std::vector<std::string> TeamListItems(bool prefixes) {
  const auto& rules = league::League().rules.LeagueRules;
  std::vector<std::string> items{"All Teams"};
  const std::string first = platform::RTrim(rules.Get(records::league_rules::LeagueNames, 1));
  const std::string second = platform::RTrim(rules.Get(records::league_rules::LeagueNames, 2));
  items.push_back(prefixes ? "Lg 1: " + first : first);
  items.push_back(prefixes ? "Lg 2: " + second : second);
  for (int t : TeamListTeams()) items.push_back(Team(t).Get(tm::City));
  items.push_back("Free Agents Only");
  return items;
}

// `listTeams` has to be the result of `TeamListTeams` for the same league data, or an item would
// pick the wrong club. An item that matches nothing returns an array with nobody shown.
std::array<std::uint8_t, kTeamValues> TeamShownFor(int item, int itemCount, const std::vector<int>& listTeams) {
  std::array<std::uint8_t, kTeamValues> shown{};
  auto range = [&](int a, int b) {
    // Clubs 1 to 40 are the first league and 41 to 80 the second; the same numbers plus 100 are
    // always switched on together with them.
    for (int t = a; t <= b; ++t) shown[Z(t)] = 1;
  };
  if (item == 0) range(1, 80), range(101, 180);
  else if (item == 1) range(1, 40), range(101, 140);
  else if (item == 2) range(41, 80), range(141, 180);
  else if (item == itemCount - 1) shown[kFreeAgents] = 1;
  else if (item - 3 >= 0 && Z(item - 3) < listTeams.size()) {
    // With clubs {7, 3} in the list, item 4 is index 1, club 3, which shows team values 3 and 103.
    const int t = listTeams[Z(item - 3)];
    shown[Z(t)] = shown[Z(t + 100)] = 1;
  }
  return shown;
}

// --- the table beside the records ------------------------------------------------

PlayerTableState& TableExtras() { return State(); }

// Returns what the last replay display stored; showing real statistics does not refresh it.
const reports::ReplayLeagueNorms& CurrentReplayNorms() { return State().Norms; }

reports::ReplayLeagueNorms ComputeReplayNorms() {
  // The norms the opening page's pass keeps, over the players its leaders take.
  const league::ReplayLeagueNorms& kept = league::League().teams.ReplayNorms;
  if (kept.summed) {
    reports::ReplayLeagueNorms norms;
    // The norms are indexed by league, 1 and 2, so slot 0 is left alone.
    for (std::size_t k = 1; k <= 2; ++k) {
      norms.ba[k] = kept.average[k];
      norms.obp[k] = kept.onBase[k];
      norms.slg[k] = kept.slugging[k];
      norms.era[k] = kept.earnedRunAverage[k];
    }
    return norms;
  }
  // A run that never painted the page sums the table itself.
  const auto& rules = league::League().rules;
  // The stored count may not run past the table, and an empty table gives 0 instead of -1. The
  // offset below is 0 in that case because a span cannot be cut beyond its end.
  const int count = std::clamp(rules.DatabasePlayerCount, 0, std::max(static_cast<int>(rules.DatabasePlayers.size()) - 1, 0));
  // Entry 0 is no player.
  return reports::ReplayNormsOf(std::span(rules.DatabasePlayers).subspan(count > 0 ? 1 : 0, Z(count)));
}

// Sized to the count plus one so that a player's entry number is the index, with slot 0 unused. If
// the file is absent the zeroed records stay, which reads as no playoff play.
void LoadTablePlayoffStats() {
  const auto& lg = league::League();
  const int count = lg.rules.DatabasePlayerCount;
  auto& stats = State().DatabasePlayoffStats;
  stats.assign(Z(count) + 1, records::PlayoffStatsRecord{});
  const auto file = league::leaguefile::InFolder(lg.folders.LeagueFolder, ps::kFileName);
  const auto contents = league::leaguefile::ReadIfPresent(file.host);
  if (!contents) return;
  for (int n = 1; n <= count; ++n)
    league::leaguefile::GetRecord(*contents, ps::kRecordLength, n, stats[Z(n)].span());
  State().CombinedPlayerTeams.assign(Z(count) + 1, std::string());
}

// --- the grid ---------------------------------------------------------------------

std::string& Grid::Cell(int row, int column) { return cells[Z(row)][Z(column)]; }
// Neither form checks its bounds; the row and column must already exist.
const std::string& Grid::Cell(int row, int column) const { return cells[Z(row)][Z(column)]; }

// The trimmed name is the key that `Listed`, `NameCell` and `ChooseLayout` compare against, so
// blanks around a stored name do not matter there.
std::string LayoutName(int layout) {
  if (layout < 0 || layout >= kLayouts) return "";
  return platform::Trim(Setup().Get(gs::DatabaseViewLayoutNames, Z(layout)));
}

// Slot 0 stays 0, and so does every slot of an invalid layout; users of the result skip categories
// of 0 or less.
std::array<int, kLayoutColumns + 1> LayoutCategories(int layout) {
  std::array<int, kLayoutColumns + 1> c{};
  if (layout < 0 || layout >= kLayouts) return c;
  for (int l = 1; l <= kLayoutColumns; ++l) c[Z(l)] = Setup().Get(gs::ReportLayoutColumn(Z(layout), Z(l)));
  return c;
}

void DisplayHeader(Grid& g, const Filters& f, int salaryMode) {
  const int layout = std::max(f.layout, 0);
  const int options = f.positionCheck + f.yearCheck + f.ageCheck + f.ratingCheck + f.valueCheck;
  // The name's leading blanks stay in the heading; only the list trims them.
  const std::string name =
      layout < kLayouts ? platform::RTrim(Setup().Get(gs::DatabaseViewLayoutNames, Z(layout))) : std::string();
  std::vector<std::string> headings{"", name, "Team"};
  std::vector<int> widths{520, 1900, 600};
  // Reserves blank slots for the ticked options ahead of the statistics; they are filled at the
  // end, once the statistic headings are in place.
  headings.resize(Z(3 + options));
  widths.resize(Z(3 + options), 475);
  const auto& statNames = league::League().names.StatNames;
  for (int l = 1; l <= kLayoutColumns; ++l) {
    const auto at = gs::ReportLayoutColumn(Z(layout), Z(l));
    const int category = Setup().Get(at);
    if (category > kMaxCategory) {
      // An unknown category is cleared in the setup record itself, not only skipped for this
      // heading.
      Setup().Set(at, std::int16_t{0});
      continue;
    }
    if (category <= 0) continue;
    const std::string a = Z(category) < statNames.size() ? statNames[Z(category)] : "";
    const std::string u = platform::UCase(a);
    const std::size_t lastFour = platform::Trim(platform::Right(a, 4)).size();
    // The padding adds up with the table below: "AB" first becomes two blanks and "AB", then gets
    // one more from the group of 1, three blanks in all.
    std::string heading = lastFour == 1 ? "     " + a : lastFour == 2 ? "  " + a : a;
    static const std::vector<std::pair<int, std::vector<std::string>>> kBlanks = {
        {6, {"IP", "PCT", "/IP", "CT"}},
        {5, {"ERA", "/G"}},
        {4, {"IR", "IRS", "IR%", "R/G"}},
        {3, {"SLG", "AVG", "OPS", "AST"}},
        {2, {"OB", "RBI", "WHIP", "GRP", "IB"}},
        {1, {"SS", "LF", "CF", "RF", "BB", "SV", "AB", "PA", "CHA", "SB%", "TP", "DP", "BI", "ISO", "QUA", "HLD", "SHO"}}};
    for (const auto& [k, names] : kBlanks)
      if (std::find(names.begin(), names.end(), u) != names.end()) {
        heading = std::string(Z(k), ' ') + heading;
        break;
      }
    static const std::vector<std::pair<int, std::vector<std::string>>> kWidths = {
        {1000, {"TYPE"}},
        {900, {"SPECIALTY", "HOLD-RATE"}},
        {600, {"STARTER", "RELIEF", "CLOSER", "CLUTCH", "ARM-C", "ARM-OF", "PB RATE", "BUNT-S", "BUNT-H", "JUMP"}},
        {575, {"/G", "/IP", "CT", "IR%", "R/G", "POWL", "POWR"}},
        {650, {"ERA", "WHIP", "PCT"}},
        {600, {"IP", "OPS"}},
        {400, {"SB", "CS", "CG", "GS", "SV", "HR", "2B", "3B", "GF", "SF", "SH", "HP", "DUR"}},
        {475, {"W", "L"}},
        {500, {"AVE", "AVG", "RC27", "SLG", "SLUG", "OB", "ISO", "TA", "SB%", "SB2%", "SB3%", "SBH%"}}};
    int width = 450;
    for (const auto& [w, names] : kWidths)
      if (std::find(names.begin(), names.end(), u) != names.end()) {
        width = w;
        break;
      }
    headings.push_back(heading);
    widths.push_back(width);
  }
  // Two equal neighbours from an odd column are headed once.
  for (std::size_t m = 1; m + 1 < headings.size() && m <= 29; m += 2)
    if (!platform::Trim(headings[m]).empty() && headings[m + 1] == headings[m]) headings[m + 1].clear();
  // Columns 0 to 2 are the row number, name and team, so the first ticked option lands in column
  // 3.
  int cursor = 2;
  auto option = [&](bool ticked, int width, const char* heading) {
    if (!ticked) return;
    ++cursor;
    // A width of 0 means that the slot keeps its default width and blank heading but is still
    // counted.
    if (width > 0) widths[Z(cursor)] = width, headings[Z(cursor)] = heading;
  };
  option(f.positionCheck, 440, " Pos");
  option(f.yearCheck, 500, "Year");
  option(f.ageCheck, 360, "Age");
  option(f.ratingCheck, 500, "Rate");
  option(f.valueCheck, salaryMode == 0 ? 640 : salaryMode == 1 ? 1000 : 0,
         salaryMode == 0 ? "  Val(M)" : salaryMode == 1 ? "         Salary" : "");
  // Throws away all earlier rows and leaves the heading as row 0.
  g.cells.assign(1, headings);
  g.widths = widths;
}

Grid DisplayData(const Filters& f) {
  Grid g;
  Pass ps(f);
  ps.layoutName = LayoutName(f.layout);
  ps.s = f.statSet == 2 ? 2 : 1;
  // Layouts whose names end in "on Road" force the replay set, whatever the filter asks for; so
  // does the league rule that hides real statistics.
  if (platform::Right(platform::UCase(ps.layoutName), 7) == "ON ROAD") ps.s = 2;
  if (league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1) ps.s = 2;
  ps.firstYear = platform::Val(f.firstYear);
  ps.lastYear = platform::Val(f.lastYear);
  ps.abbrev = platform::Trim(f.abbrev);
  ps.search = f.search;
  g.statSet = ps.s;
  // Done before any row is written, so that `CurrentReplayNorms` matches the table being
  // displayed.
  if (ps.s == 2) State().Norms = ComputeReplayNorms();
  auto& table = league::League().rules.DatabasePlayers;
  // Entry 0 is no player, so the last usable index is the size minus one. An empty table gives -1
  // and the loop below does not run.
  const int count = std::min<int>(league::League().rules.DatabasePlayerCount, static_cast<int>(table.size()) - 1);
  const int salaryMode = SalaryMode();
  // The floor is raised until at most 5000 pass; only that pass writes its
  // rows (a pass cut at the 5001st would have thrown its rows away).
  std::vector<int> listed;
  for (;;) {
    listed.clear();
    bool overflow = false;
    for (int e = 1; e <= count; ++e) {
      if (!Listed(table[Z(e)], e, ps)) continue;
      // Tested before adding, so a table with exactly the maximum passes; only one further match
      // forces a new round with a higher floor.
      if (static_cast<int>(listed.size()) == kMaxRows) {
        overflow = true;
        break;
      }
      listed.push_back(e);
    }
    if (!overflow) break;
    ps.floor += kFloorStep;
    g.notAllDisplayed = true;
  }
  DisplayHeader(g, f, salaryMode);
  // The zero-width column is added after the heading is built, which would otherwise replace it,
  // and before the rows, which take their size from it.
  g.widths.push_back(0);
  g.cells[0].emplace_back();
  // A filler for the heading row, so that `found[r]` belongs to row r as the rows are written.
  g.found.assign(1, 0);
  g.cells.reserve(listed.size() + 1);
  for (int e : listed) WriteRow(g, e, ps, salaryMode);
  g.floor = ps.floor;
  return g;
}

void SortGrid(Grid& g, int column, int order) {
  // One data row or none needs no sorting, and a bad column or order must not reach the
  // comparison. The request is still recorded in the grid.
  if (column < 0 || column >= g.Cols() || g.Rows() <= 2 || (order != 1 && order != 2)) {
    g.sortColumn = column, g.sortOrder = order;
    return;
  }
  auto less = [column](const std::vector<std::string>& a, const std::vector<std::string>& b) {
    double x = 0, y = 0;
    // Two numbers are compared by value, since as text "10" would come before "9".
    if (NumberOf(a[Z(column)], x) && NumberOf(b[Z(column)], y)) return x < y;
    return a[Z(column)] < b[Z(column)];
  };
  auto first = g.cells.begin() + 1;
  // Descending swaps the arguments instead of reversing the result, so equal rows keep their
  // previous order in both directions.
  if (order == 1) std::stable_sort(first, g.cells.end(), less);
  else std::stable_sort(first, g.cells.end(), [&](const auto& a, const auto& b) { return less(b, a); });
  // The row numbers moved along with their rows and are counted afresh.
  for (int r = 1; r < g.Rows(); ++r) g.Cell(r, 0) = std::to_string(r);
  g.sortColumn = column, g.sortOrder = order;
}

void LayoutChosen(ViewSort& sort, int layout) {
  // If the layout has no stored order, the first sort flips this 2 to 1 and comes out ascending.
  if (layout >= 0 && layout < kBuiltInLayouts) sort.order = 2;
  const LayoutChoices c = StoredChoices(layout);
  // Reads the stored choices, so for a built-in layout `ChooseLayout` has to run first to put its
  // defaults there.
  sort.pendingColumn = c.sortColumn;
  sort.pendingOrder = c.sortOrder;
}

namespace {

void ClickSort(ViewSort& sort, Grid& grid, int layout) {
  // A stored order is used once and then cleared; after that each call flips between ascending and
  // descending.
  if (sort.pendingColumn > 0 && sort.pendingOrder > 0) {
    sort.order = sort.pendingOrder;
    sort.pendingColumn = sort.pendingOrder = 0;
  } else {
    sort.order = sort.order == 1 ? 2 : 1;
  }
  SortGrid(grid, sort.column, sort.order);
  // Reads the layout's choices back first so that only the two sort fields change when they are
  // stored.
  LayoutChoices c = StoredChoices(layout);
  c.sortColumn = sort.column;
  c.sortOrder = sort.order;
  StoreChoices(layout, c);
}

}  // namespace

void SortAfterDisplay(ViewSort& sort, Grid& grid, int layout) {
  // A stored column past the grid's statistics leaves the rows in entry order.
  const int stored = StoredChoices(layout).sortColumn;
  // The last column is the hidden entry number, hence the minus one. Leaving here also keeps the
  // pending order for the next click on a heading.
  if (stored >= grid.Cols() - 1) return;
  sort.column = stored;
  ClickSort(sort, grid, layout);
}

void SortOnHeading(ViewSort& sort, Grid& grid, int layout, int column) {
  // A new column starts at 1 and `ClickSort` flips it, so with nothing pending the first click
  // sorts descending and the second ascending.
  if (column != sort.column) sort.order = 1;
  sort.column = column;
  ClickSort(sort, grid, layout);
}

std::vector<std::string> StatKeyLines(int layout) {
  std::vector<std::string> lines{"", ""};
  const auto& names = league::League().names;
  for (int category : LayoutCategories(layout)) {
    if (category <= 0 || category > kMaxCategory) continue;
    const std::string a = names.StatNames[Z(category)];
    if (a.empty()) continue;
    // Right-aligns the short name in 15 characters: "HR" gets 13 blanks in front, and a name
    // longer than 15 loses its beginning.
    lines.push_back(platform::Right(std::string(29, ' ') + a, 15) + "  " + names.StatCategoryNames[Z(category)]);
  }
  lines.push_back("");
  lines.push_back(std::string(15, ' ') + "Rp Replay Stat");
  return lines;
}

// --- choices in the setup record --------------------------------------------------

namespace {
// The eight per-layout list tables, in the order of `LayoutChoices`.
std::array<records::At<std::uint8_t>, 8> ChoiceFields(int layout) {
  // The order here must match the value arrays in both `StoredChoices` and `StoreChoices`;
  // changing one alone would mix up the filters.
  const auto k = Z(layout);
  return {gs::DatabaseViewLayoutFlags25942[k], gs::DatabaseViewLayoutFlags26033[k], gs::DatabaseViewLayoutFlags26123[k],
          gs::DatabaseViewLayoutFlags26213[k], gs::DatabaseViewLayoutFlags26303[k], gs::DatabaseViewLayoutFlags26393[k],
          gs::DatabaseViewLayoutFlags26483[k], gs::DatabaseViewLayoutFlags26573[k]};
}
}  // namespace

// An invalid layout returns the default choices. The stored bytes are passed on as they are,
// without a range check.
LayoutChoices StoredChoices(int layout) {
  LayoutChoices c;
  if (layout < 0 || layout >= kLayouts) return c;
  const auto fields = ChoiceFields(layout);
  int* values[] = {&c.batterPitcher, &c.bats, &c.throws, &c.position, &c.batMin, &c.pitchMin, &c.fieldingMin, &c.printMax};
  for (std::size_t i = 0; i < fields.size(); ++i) *values[i] = Setup().Get(fields[i]);
  c.sortColumn = Setup().Get(gs::DatabaseViewFlagsA, Z(layout));
  c.sortOrder = Setup().Get(gs::DatabaseViewFlagsB, Z(layout));
  return c;
}

void StoreChoices(int layout, const LayoutChoices& c) {
  if (layout < 0 || layout >= kLayouts) return;
  const auto fields = ChoiceFields(layout);
  const int values[] = {c.batterPitcher, c.bats, c.throws, c.position, c.batMin, c.pitchMin, c.fieldingMin, c.printMax};
  for (std::size_t i = 0; i < fields.size(); ++i) Setup().Set(fields[i], static_cast<std::uint8_t>(values[i]));
  // The field is one byte, so the column is limited to 255; a plain cast would turn 256 into 0.
  Setup().Set(gs::DatabaseViewFlagsA[Z(layout)], static_cast<std::uint8_t>(std::clamp(c.sortColumn, 0, 255)));
  Setup().Set(gs::DatabaseViewFlagsB[Z(layout)], static_cast<std::uint8_t>(std::clamp(c.sortOrder, 0, 2)));
}

// Not a plain lookup: it records the layout as the current one and, for a built-in layout,
// overwrites its stored choices, including a sort column kept by an earlier sort.
LayoutChoices ChooseLayout(int layout) {
  layout = std::clamp(layout, 0, kLayouts - 1);
  Setup().Set(gs::DatabaseViewSettings[0], static_cast<std::uint8_t>(layout));
  if (layout >= kBuiltInLayouts) return StoredChoices(layout);
  // Every choice of a built-in layout returns to its defaults.
  constexpr int kUsedMark = 33;
  Setup().Set(gs::DatabaseViewFlags17351[Z(layout)], static_cast<std::uint8_t>(kUsedMark));
  LayoutChoices c;
  // Item 5 is 3.1 appearances per game, the starting point that the name rules below change.
  c.batMin = 5;
  c.sortColumn = 1;
  const std::string n = LayoutName(layout);
  auto ends = [&](std::string_view e) { return n.size() >= e.size() && n.substr(n.size() - e.size()) == e; };
  // The prefix "Pitch" covers names such as "Pitches" and "Pitcher SB", the ending covers "Relief
  // Pitching". They list pitchers with one inning per game and no batting minimum.
  if (n.starts_with("Pitch") || ends("Pitching") || n == "Inherited Runners") c.batterPitcher = 1, c.batMin = 0, c.pitchMin = 1;
  if (n.starts_with("Fielding")) {
    c.batMin = 0;
    if (n.starts_with("Fielding:")) {
      const std::string code = platform::Trim(n.substr(9));
      const auto& items = PositionItems();
      // Starts after "All", which is no position. The code must match in exact case; otherwise the
      // layout stays without a fielding minimum.
      const auto it = std::find(items.begin() + 1, items.end(), code);
      if (it != items.end()) {
        const int p = static_cast<int>(it - items.begin());
        // The pitcher needs one game there, the others a hundred.
        c.fieldingMin = p == 1 ? 1 : 1 + 4 * (p - 1) + 2;
      }
    }
  }
  // Item 6 decodes to position 2 and level 1, which is 50 games at catcher.
  if (n.starts_with("Catcher")) c.fieldingMin = 6, c.batMin = 0;
  if (n.starts_with("Pinch")) c.batMin = 0;
  // Part-time splits get fixed totals instead of a rate: item 7 is 200 appearances here, item 6 is
  // 100 for the layouts by pitcher's hand.
  if (n.starts_with("Batting on") || n.starts_with("Batting at")) c.batMin = 7;
  if (n.starts_with("Batting vs Righty") || n.starts_with("Batting vs Lefty")) c.batMin = 6;
  // The byte that `StoredStatSet` reads, so choosing a built-in layout also returns to the real
  // statistics.
  Setup().Set(gs::DatabaseViewSetting26032, std::uint8_t{1});
  // Layouts 42 and 43 go by number and come after the name rules, so that they override them.
  if (layout == 42) c.batterPitcher = 0;
  if (layout == 43) c.batterPitcher = 1;
  if (layout == 42 || layout == 43) c.batMin = 0, c.pitchMin = 0;
  StoreChoices(layout, c);
  return c;
}

int StoredReportChoice() { return std::clamp<int>(Setup().Get(gs::DatabaseViewSettings[0]), 0, kLayouts - 1); }
int StoredTeamChoice() { return Setup().Get(gs::DatabaseViewSettings[1]); }
// Any stored value other than 2 counts as the real set, including a 0 from a record that was never
// filled in.
int StoredStatSet() {
  const int s = Setup().Get(gs::DatabaseViewSetting26032);
  return s == 2 ? 2 : 1;
}
// Limited to what one byte holds; the value is not checked against the current team list.
void StoreTeamChoice(int team) { Setup().Set(gs::DatabaseViewSettings[1], static_cast<std::uint8_t>(std::clamp(team, 0, 255))); }
void StoreViewChoices(int report, int team, int statSet) {
  Setup().Set(gs::DatabaseViewSettings[0], static_cast<std::uint8_t>(std::clamp(report, 0, kLayouts - 1)));
  Setup().Set(gs::DatabaseViewSettings[1], static_cast<std::uint8_t>(std::clamp(team, 0, 255)));
  Setup().Set(gs::DatabaseViewSetting26032, static_cast<std::uint8_t>(statSet == 2 ? 2 : 1));
}

// Combines the layout's stored choices with the team item. The year range, name search,
// abbreviation and option columns keep their defaults for the caller to fill in.
Filters FiltersFor(int layout, int statSet, int teamItem) {
  Filters f;
  f.layout = std::clamp(layout, 0, kLayouts - 1);
  f.statSet = statSet == 2 ? 2 : 1;
  const auto teams = TeamListTeams();
  // The four extra items are "All Teams", the two leagues and "Free Agents Only"; this has to stay
  // in step with `TeamListItems`.
  const int items = static_cast<int>(teams.size()) + 4;
  f.teamShown = TeamShownFor(teamItem, items, teams);
  f.freeAgentsOnly = teamItem == items - 1;
  const LayoutChoices c = StoredChoices(f.layout);
  f.batterPitcher = c.batterPitcher, f.bats = c.bats, f.throws = c.throws, f.position = c.position;
  f.batMin = c.batMin, f.pitchMin = c.pitchMin, f.fieldingMin = c.fieldingMin, f.printMax = c.printMax;
  return f;
}

}  // namespace halvar::maintenance::player_table
