/*
 * Builds the free-agent grid from the league's in-memory player pool as headers, widths and text
 * cells, sorts it, and takes players out of the pool. DisplayAgents has Columns lay out the
 * headers, then sends each free agent through PassesFilters and Row; sorting works afterwards on
 * the finished cell texts alone. Row must push its cells in exactly the order Columns adds
 * headers, since both depend on the same display choice and sorting finds cells by header index.
 * Listing also changes shared state, because Row clears range ratings in the pool and refreshes
 * the salary tables. Deletions go to the player file in one transaction and reach the pool only
 * after the commit.
 */
#include "draft/agent_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "draft/draft_state.h"
#include "draft/eligibility.h"
#include "draft/new_league.h"
#include "draft/player_figures.h"
#include "draft/pool.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/ratings/salary_value.h"
#include "platform/basic.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"

namespace halvar::draft {

namespace pl = records::player;
namespace pi = records::pitching_line;
namespace bx = records::batting_extras;
namespace lf = league::leaguefile;

// The index of an item is the filter value PassesFilters tests, so reordering these lists changes
// what a stored choice means.
const std::vector<std::string> kBatsItems = {"Either", "Left", "Right", "Both"};
const std::vector<std::string> kThrowsItems = {"Either", "Left", "Right"};
// The index is the kind PassesKind switches on; items 5 to 12 must stay in fielding position
// order, as it subtracts 3 to get positions 2 to 9.
const std::vector<std::string> kPlayerItems = {
    "All Players",    "All Batters",    "All Pitchers",  "Starting Pitchers", "Relief Pitchers",
    "Catchers",       "First Basemen",  "Second Basemen", "Third Basemen",    "Shortstops",
    "Left Fielders",  "Center Fielders", "Right Fielders", "Outfielders"};
// The filter multiplies the index by 100, so item 3 asks for at least 300 at bats; the innings
// list below works in steps of 50.
const std::vector<std::string> kAtBatsItems = {"None", "100", "200", "300", "400", "500", "600"};
const std::vector<std::string> kInningsItems = {"None", "50", "100", "150", "200", "250", "300"};
const std::vector<std::string> kDisplayItems = {"Batting", "Pitching", "General"};

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Indexed by fielding position, 1 for pitcher to 9 for right field; 0 shows the question mark.
constexpr const char* kPositionTexts[] = {"?", "  P", "  C", "1B", "2B", "3B", "SS", " LF", " CF", " RF"};
// One header for each of positions 2 to 9, matching the loops in Row that start at the catcher.
constexpr const char* kRangeHeaders[] = {"  C", "1", "2", "3", "  S", "  L", "  C", "  R"};
constexpr double kWidthScale = 1.21;
constexpr int kThresholdStep = 100;
// Stands in for the innings of a pitcher without an out, so the per-nine rates and Whip never
// divide by zero: 2 walks and no outs show 54.0 walks per nine.
constexpr double kNoOutsInnings = 0.3333;

std::string Upper(std::string s) {
  // toupper is undefined for negative values, which a plain char above 127 can be, hence the cast
  // to unsigned char.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Reads the number at the front of the text and ignores what follows; blank or non-numeric text
// gives 0, which the year filters take as no limit.
double Leading(const std::string& text) {
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return end == text.c_str() ? 0 : v;
}

// Number pictures: "#.000" drops the leading zero, "#0.00" keeps it.
std::string Picture(double v, int decimals, bool leadingZero) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  std::string s = text;
  if (!leadingZero && s.starts_with("0.")) s.erase(0, 1);
  if (!leadingZero && s.starts_with("-0.")) s.erase(1, 1);
  return s;
}

// "###,###,###": thousands separated, no digit for 0.
std::string Money(long long v) {
  if (v == 0) return "";
  std::string digits = std::to_string(v < 0 ? -v : v), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in wherever the digits left are a multiple of three: 1234567 gets one with 6
    // left and one with 3 left, giving 1,234,567.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return v < 0 ? "-" + out : out;
}

std::string Count(int v) { return std::to_string(v); }

// "##.#": no digit that is not significant, so 0 shows nothing, one out ".1",
// and a whole 33 "33.".
std::string OptionalDigits(double v) {
  if (v == 0) return "";
  std::string s = Picture(v, 1, false);
  if (s.ends_with('0')) s.pop_back();
  return s;
}

// Innings and thirds: 100 outs are 33.1.
double InningsAndThirds(int outs) {
  const int whole = outs / 3;
  return whole + (outs - 3 * whole) / 10.0;
}

bool PassesKind(const records::PlayerRecord& p, int kind) {
  const int g = RealPitchingGames(p), gs = RealGamesStarted(p);
  switch (kind) {
    case 0: return true;
    case 1:
      // Counts as a batter unless he pitched without a batting game, pitched more than 3 games, or
      // faced more at bats than he took himself.
      return !((g > 0 && RealBattingGames(p) == 0) || g > 3 ||
               RealPitchingAllowed(p).AtBats > RealBatting(p).AtBats);
    case 2: return g != 0;
    case 3: return gs != 0;
    // Any game not started makes a reliever, so a man with 30 games and 5 starts is listed under
    // both starters and relievers, and one who never pitched under neither.
    case 4: return g != gs;
    case 13: return FieldingGames(p, 7) + FieldingGames(p, 8) + FieldingGames(p, 9) != 0;
    default: return kind >= 5 && kind <= 12 && FieldingGames(p, kind - 3) != 0;
  }
}

bool PassesFilters(const records::PlayerRecord& p, const AgentFilters& f, const EligibilityRanges& ranges,
                   int threshold) {
  if (!AtBatsNotNegative(p)) return false;
  const auto totals = p.RealBattingTotals();
  // A player is dropped only when both measures fall short. At threshold 100, 80 at bats with 15
  // walks and 90 outs pitched fails, while the same batting with 100 outs passes.
  if (totals.Get(records::batting_line::AtBats) + totals.Get(records::batting_line::Walks) < threshold &&
      RealOuts(p) < threshold)
    return false;
  if (!IsEligible(p, ranges)) return false;
  const std::string abbrev = Upper(platform::Trim(f.abbreviation));
  if (!abbrev.empty() && !Upper(platform::Trim(p.Get(pl::OriginalTeam))).starts_with(abbrev)) return false;
  if (!platform::Trim(f.name).empty()) {
    const std::string name =
        Upper(platform::Trim(p.Get(pl::LastName)) + "," + platform::Trim(p.Get(pl::FirstName)));
    // Matches the typed text as a prefix of "LAST,FIRST" in capitals, so "smith,j" finds
    // Smith,John.
    if (name.substr(0, f.name.size()) != Upper(f.name)) return false;
  }
  const int year = p.Get(pl::Year);
  // A bound counts only between 1870 and 2100; a blank or half-typed year such as "19" filters
  // nothing.
  const double first = Leading(f.firstYear), last = Leading(f.lastYear);
  if (first >= 1870 && first <= 2100 && year < first) return false;
  if (last >= 1870 && last <= 2100 && year > last) return false;
  if (!PassesKind(p, f.players)) return false;
  const std::string bats = p.Get(pl::Bats), throws = p.Get(pl::Throws);
  if (f.bats >= 1 && f.bats <= 3 && bats != (f.bats == 1 ? "L" : f.bats == 2 ? "R" : "S")) return false;
  if (f.throws >= 1 && f.throws <= 2 && throws != (f.throws == 1 ? "L" : "R")) return false;
  if (RealBatting(p).AtBats < 100 * f.atBatsMin) return false;
  if (RealInnings(p) < 50 * f.inningsMin) return false;
  return true;
}

// Columns that are switched off keep their place with width 0, so column indexes do not depend on
// the options. Only the display choice changes how many there are: 30 for batting, 22 for
// pitching, 19 for general.
void Columns(AgentList& list, const AgentFilters& f, int salaryRule) {
  auto add = [&](std::string header, int width) {
    list.headers.push_back(std::move(header));
    list.widths.push_back(width);
  };
  // Hidden, this cell carries the record number, which ties a row to its player after sorting.
  add("", 0);
  add(kPlayerItems[Z(std::clamp(f.players, 0, 13))], 1500);
  add("", f.originalTeam ? 460 : 0);
  add("", 320);
  add("  Age", f.age ? (f.display == 0 ? 450 : 480) : 0);
  if (f.display == 0) {
    for (const char* h : {"     G", "   AB", "     H", "   2B", "   3B", "  HR", "    R", " RBI", "   BB", "     K",
                          "   SB", "  CS"})
      add(h, 450);
    add(" Avg", 395);
    add("  OB", 450);
    add("SLG", 450);
    for (const char* h : kRangeHeaders) add(h, 300);
  } else if (f.display == 1) {
    add("  ERA", 550);
    for (const char* h : {"     W", "      L", "    SV", "     G", "  GS"}) add(h, 475);
    add("     IP", 600);
    for (const char* h : {"     H", "   HR", "   BB", "     K", "  W/9", "  K/9", " H/9"}) add(h, 475);
    add("  Whip", 550);
  } else {
    add("     G", 450);
    add("  AB", 450);
    add("    IP", 550);
    for (const char* h : kRangeHeaders) add(h, 350);
    add("        Rating", salaryRule == 0 ? 600 : salaryRule == 1 ? 1000 : 350);
  }
  // Hidden, this column holds the salary as a plain number for HeaderClicked to sort on, as the
  // visible one contains commas.
  add("", 0);
  add(f.salary ? "          Salary" : "", f.salary ? 1000 : 0);
  for (int& w : list.widths) w = static_cast<int>(std::lround(w * kWidthScale));
}

// The record is the pool's own, not a copy, and is modified here. `i` is its record number, used
// as the index into the salary tables as well as the first cell.
std::vector<std::string> Row(int i, records::PlayerRecord& p, const AgentFilters& f, int salaryRule) {
  const auto valueOf = [&] {
    const auto figures = league::ValuePlayer(p);
    auto& values = league::SalaryValues();
    // A player who could not be valued, or whose number lies past the table, leaves the table
    // entries as they were.
    if (figures.valued && Z(i) < values.PlayerValue.size()) {
      values.PlayerValue[Z(i)] = static_cast<std::int16_t>(figures.value);
      values.PlayerValueRating[Z(i)] = static_cast<std::uint8_t>(figures.rating);
    }
    return figures;
  };
  auto figures = valueOf();
  std::vector<std::string> row;
  const std::string bats = p.Get(pl::Bats), throws = p.Get(pl::Throws);
  // The pitching display marks left-handed throwers; the others mark left-handed batters with a
  // star and switch hitters with a number sign.
  std::string mark = f.display == 1 ? (throws == "L" ? "*" : "") : (bats == "L" ? "*" : bats == "S" ? "#" : "");
  row.push_back(Count(i));
  row.push_back(platform::RTrim(p.Get(pl::LastName)) + "," + platform::RTrim(p.Get(pl::FirstName)) + mark);
  row.push_back(p.Get(pl::OriginalTeamMark) == 99 ? p.Get(pl::OriginalTeam) : "");
  row.push_back(kPositionTexts[MostFieldingGamesPosition(p)]);
  row.push_back(p.Get(pl::Age) == 0 ? "" : Count(p.Get(pl::Age)));
  // A rating at a position without a fielding game is cleared in the pool itself, so it stays
  // cleared after the list is built.
  for (int q = 2; q <= 9; ++q)
    if (FieldingGames(p, q) == 0) p.Set(pl::RangeRating, Z(q), 0);
  const auto range = [&](int q) {
    const int r = p.Get(pl::RangeRating, Z(q));
    return Count(r >= 1 && r <= 10 ? r : 0);
  };
  const BothHands b = RealBatting(p), a = RealPitchingAllowed(p);
  const auto extra = p.BattingExtra(1);
  const auto line = p.Pitching(1);
  const int outs = line.Get(pi::OutsPitched);
  // Rates need true innings, so 100 outs count as 33.33 here, while the IP cell shows 33.1.
  const double innings = outs / 3.0, perNine = outs == 0 ? kNoOutsInnings : innings;
  if (f.display == 0) {
    for (int v : {static_cast<int>(extra.Get(bx::Games)), b.AtBats, b.Hits, b.Doubles, b.Triples, b.HomeRuns,
                  static_cast<int>(extra.Get(bx::Runs)), b.RunsBattedIn, b.Walks, b.Strikeouts,
                  static_cast<int>(extra.Get(bx::StolenBases)), static_cast<int>(extra.Get(bx::CaughtStealing))})
      row.push_back(Count(v));
    row.push_back(Picture(b.AtBats == 0 ? 0 : static_cast<double>(b.Hits) / b.AtBats, 3, false));
    const int onBaseChances = b.AtBats + b.Walks + b.HitByPitch + b.SacrificeFlies;
    row.push_back(Picture(onBaseChances == 0 ? 0 : static_cast<double>(b.Hits + b.Walks + b.HitByPitch) / onBaseChances, 3, false));
    row.push_back(Picture(b.AtBats == 0 ? 0 : static_cast<double>(b.TotalBases()) / b.AtBats, 3, false));
    for (int q = 2; q <= 9; ++q) row.push_back(range(q));
  } else if (f.display == 1) {
    row.push_back(Picture(outs < 1 ? 0 : line.Get(pi::EarnedRuns) * 9 / innings, 2, true));
    for (int v : {static_cast<int>(line.Get(pi::Wins)), static_cast<int>(line.Get(pi::Losses)),
                  static_cast<int>(line.Get(pi::Saves)), static_cast<int>(line.Get(pi::Games)),
                  static_cast<int>(line.Get(pi::GamesStarted))})
      row.push_back(Count(v));
    row.push_back(Picture(InningsAndThirds(outs), 1, true));
    for (int v : {a.Hits, a.HomeRuns, a.Walks, a.Strikeouts}) row.push_back(Count(v));
    row.push_back(Picture(a.Walks * 9 / perNine, 1, true));
    row.push_back(Picture(a.Strikeouts * 9 / perNine, 1, true));
    row.push_back(Picture(a.Hits * 9 / perNine, 1, true));
    row.push_back(Picture((a.Walks + a.Hits) / perNine, 3, true));
  } else {
    // The larger of the two counts, not their sum, as a pitcher's games may appear in both his
    // batting and pitching records.
    row.push_back(Count(std::max<int>(extra.Get(bx::Games), line.Get(pi::Games))));
    row.push_back(Count(b.AtBats));
    row.push_back(OptionalDigits(InningsAndThirds(outs)));
    for (int q = 2; q <= 9; ++q) row.push_back(range(q));
    // Valued again now his ratings at positions he never played are 0.
    figures = valueOf();
    row.push_back(Picture(figures.rating / 10.0, 1, true));
  }
  // Each branch pushes two cells, the sortable number and then the visible text, to match the last
  // two headers. Under rule 0 a value of 250 reads 2,500,000.
  if (salaryRule == 0) {
    row.push_back(Count(figures.value));
    row.push_back(Money(static_cast<long long>(figures.value) * 10000));
  } else if (salaryRule == 1) {
    const int salary = Draft().AgentSalary.size() > Z(i) ? Draft().AgentSalary[Z(i)] : 0;
    row.push_back(Count(salary));
    row.push_back(Money(salary));
  } else {
    row.push_back("");
    row.push_back("");
  }
  return row;
}

// The grid's generic order: numbers as numbers before texts, texts as texts.
bool CellLess(const std::string& a, const std::string& b) {
  char* ea = nullptr;
  char* eb = nullptr;
  const std::string ta = platform::Trim(a), tb = platform::Trim(b);
  const double va = std::strtod(ta.c_str(), &ea), vb = std::strtod(tb.c_str(), &eb);
  // A cell is a number only if strtod consumes all of it, so ".300" and "33." qualify but "1B" and
  // blanks do not.
  const bool na = !ta.empty() && *ea == '\0', nb = !tb.empty() && *eb == '\0';
  if (na && nb) return va < vb;
  if (na != nb) return na;
  // Compares the untrimmed texts, so the leading blanks in the position cells count and "  P"
  // comes before "1B".
  return a < b;
}

// Order 2 is descending and any other value ascending. Swapping the arguments, rather than
// negating the result, keeps the comparison strict as stable_sort requires, and tied rows keep
// their earlier order. Descending also puts texts and blanks before numbers.
void SortBy(AgentList& list, int column, int order) {
  if (column < 0 || Z(column) >= list.headers.size()) return;
  std::stable_sort(list.rows.begin(), list.rows.end(), [&](const auto& x, const auto& y) {
    return order == 2 ? CellLess(y[Z(column)], x[Z(column)]) : CellLess(x[Z(column)], y[Z(column)]);
  });
}

// One commit of player records given team 0.
bool WriteNoTeam(const std::vector<int>& records) {
  auto& players = league::League().rules.DatabasePlayers;
  platform::BeginFileTransaction();
  {
    platform::RecordFile file(lf::InLeagueFolder(pl::kFileName).host, pl::kRecordLength);
    for (int n : records) {
      // Works on a copy, but the whole record is written, so other changes already made to this
      // player in the pool go to the file with it.
      records::PlayerRecord p = players[Z(n)];
      p.Set(pl::TeamNumber, 0);
      if (!file.Write(n, p.span())) {
        platform::AbortFileTransaction();
        return false;
      }
    }
  }
  // The block above has ended by now, so the record file object is destroyed before the commit.
  if (platform::CommitFileTransaction(league::PostingJournalPath()).outcome == platform::CommitOutcome::NotWritten)
    return false;
  for (int n : records) players[Z(n)].Set(pl::TeamNumber, 0);
  return true;
}

}  // namespace

// Capping each stored value at its list's last index keeps an out-of-range log entry from
// selecting an item that does not exist. Filters the log does not hold, such as name and years,
// keep their defaults.
AgentFilters FiltersFromLog() {
  const auto& log = Draft().Log;
  AgentFilters f;
  f.bats = std::min<int>(log.Get(log_fields::BatsFilter), 3);
  f.throws = std::min<int>(log.Get(log_fields::ThrowsFilter), 2);
  f.players = std::min<int>(log.Get(log_fields::PlayerFilter), 13);
  f.atBatsMin = std::min<int>(log.Get(log_fields::AtBatsMinimum), 6);
  f.inningsMin = std::min<int>(log.Get(log_fields::InningsMinimum), 6);
  f.display = std::min<int>(log.Get(log_fields::DisplayChoice), 2);
  return f;
}

void FiltersIntoLog(const AgentFilters& f) {
  auto& log = Draft().Log;
  log.Set(log_fields::BatsFilter, f.bats);
  log.Set(log_fields::ThrowsFilter, f.throws);
  log.Set(log_fields::PlayerFilter, f.players);
  log.Set(log_fields::AtBatsMinimum, f.atBatsMin);
  log.Set(log_fields::InningsMinimum, f.inningsMin);
  log.Set(log_fields::DisplayChoice, f.display);
}

AgentList DisplayAgents(const AgentFilters& f) {
  auto& lg = league::League();
  auto& players = lg.rules.DatabasePlayers;
  const int count = lg.rules.DatabasePlayerCount;
  const int salaryRule = lg.rules.LeagueRules.Get(records::league_rules::SalaryValue);
  const EligibilityRanges ranges = ListEligibility();
  AgentList list;
  Columns(list, f, salaryRule);
  bool overflowed = false;
  // Each pass that reaches the limit is thrown away and the scan restarts with the playing-time
  // threshold 100 higher, until the list ends below the limit. Exactly reaching the limit counts
  // as full. The final threshold stays in the list for the caller.
  for (;;) {
    list.rows.clear();
    bool full = false;
    for (int i = 1; i <= count && i <= kLastDraftableRecord; ++i) {
      auto& p = players[Z(i)];
      const int leagueNo = p.Get(pl::League), year = p.Get(pl::Year);
      if (p.Get(pl::TeamNumber) != kFreeAgent || leagueNo < 1 || leagueNo > 20 || year < 1850 || year > 2050)
        continue;
      if (!PassesFilters(p, f, ranges, list.threshold)) continue;
      list.rows.push_back(Row(i, p, f, salaryRule));
      if (static_cast<int>(list.rows.size()) >= kListLimit) {
        full = true;
        break;
      }
    }
    if (!full) break;
    overflowed = true;
    list.threshold += kThresholdStep;
  }
  list.label = overflowed ? " Narrow your search, not all free agents displayed. Maximum display is 5000 players. "
                          : " " + std::to_string(list.rows.size()) + " Free Agents Found. ";
  return list;
}

// An unset sort becomes name ascending, and the choice is written back to the caller. A column
// remembered from a wider display may not exist now; column 25 from batting leaves the 19-column
// general list unsorted.
void SortAgents(AgentList& list, AgentSort& sort) {
  if (sort.order == 0 && sort.column == 0) {
    sort.order = 1;
    sort.column = 1;
  }
  SortBy(list, sort.column, sort.order);
}

void HeaderClicked(AgentList& list, AgentSort& sort, int column) {
  if (column < 0 || Z(column) >= list.headers.size()) return;
  // Moves to the hidden numeric column first, so the comparison below and the remembered column
  // both use it: in the batting display 29 becomes 28.
  if (platform::Trim(list.headers[Z(column)]) == "Salary") --column;
  // The flip holds only for a repeated click on the same column; a new column starts descending
  // whatever the previous order was.
  sort.order = sort.order == 1 ? 2 : 1;
  if (column != sort.column) {
    sort.order = 2;
    sort.column = column;
  }
  SortBy(list, sort.column, sort.order);
}

// Returns an empty text on success, otherwise the message to show.
std::string DeleteFreeAgent(int record) {
  if (!IsDraftable(record)) return "You must specify a player!";
  if (!WriteNoTeam({record})) return "The player file could not be written; nothing was deleted.";
  return "";
}

// Returns the record numbers removed. An empty result means either that none qualified or that the
// write failed, in which case no player loses his team number.
std::vector<int> DeletePartialFreeAgents() {
  auto& lg = league::League();
  // The repairs stay in the pool, of every entry, whether written or not.
  ClearImpossibleAtBats(lg.rules.DatabasePlayers, lg.rules.DatabasePlayerCount);
  // Chosen after the repair above, so the selection sees the corrected at bats.
  std::vector<int> dropped = PartialFreeAgents(lg.rules.DatabasePlayers, lg.rules.DatabasePlayerCount, true);
  if (!dropped.empty() && !WriteNoTeam(dropped)) return {};
  return dropped;
}

}  // namespace halvar::draft
