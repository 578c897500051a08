// The box score search.
#include "reports/box_search.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <span>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/box_summary_record.h"
#include "records/game_score_record.h"
#include "records/player_record.h"
#include "reports/league_lists.h"
#include "season/box/box_file.h"
#include "season/box/box_save.h"
#include "season/box/box_state.h"
#include "season/box/games_summary.h"

namespace halvar::reports {

namespace {

namespace bs = records::box_summary;
namespace bb = records::box_batting;
namespace bx = records::box_extras;
namespace bp = records::box_pitching;
namespace bf = records::box_fielding;
namespace gs = records::game_score;
namespace tm = records::team;
namespace pr = records::player;

// Turns an int into an index type for the standard containers. A negative value would wrap to a
// huge index, so the callers that may hold one test for it before they call.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The twelve team figures of a side beside its runs, hits and errors.
struct SideTotals {
  // These two lines are sums over the side's players, except `doublePlays`, which is read from the
  // box's own figure for the side.
  int homeRuns = 0, doubles = 0, triples = 0, walks = 0, strikeouts = 0, hitByPitch = 0, sacrificeHits = 0;
  int totalBases = 0, stolenBases = 0, caughtStealing = 0, grandSlams = 0, doublePlays = 0;
  // Read from the box's side figures, not added up from the players' lines.
  int runs = 0, hits = 0, errors = 0;
};

// The team items in the order they are tested and the details name them.
struct TeamStat {
  // The item's name without its "Team-" or "Both-" prefix.
  const char* key;
  const char* label;  // in the details text
  // A pointer to the member, so one table row serves a single side's figure and the sum of both
  // sides.
  int SideTotals::*value;
};
// Each team item except the two maximums needs a row here: the search and the details text look
// the key up and use the row found without a null test.
const TeamStat kTeamStats[] = {
    {"R", " runs, ", &SideTotals::runs},           {"H", " hits, ", &SideTotals::hits},
    {"E", " errors, ", &SideTotals::errors},       {"HR", " HR, ", &SideTotals::homeRuns},
    {"2B", " 2B, ", &SideTotals::doubles},         {"3B", " 3B, ", &SideTotals::triples},
    {"BB", " BB, ", &SideTotals::walks},           {"K", " K, ", &SideTotals::strikeouts},
    {"HBP", " HBP, ", &SideTotals::hitByPitch},    {"SH", " SH, ", &SideTotals::sacrificeHits},
    {"TB", " TB, ", &SideTotals::totalBases},      {"SB", " SB, ", &SideTotals::stolenBases},
    {"CS", " CS, ", &SideTotals::caughtStealing},  {"GS", " Grand Slams, ", &SideTotals::grandSlams},
    {"DP", " DP, ", &SideTotals::doublePlays},
};
// The details list them in this order.
const char* const kDetailsOrder[] = {"R", "H", "E", "HR", "2B", "3B", "HBP", "BB", "K", "SH", "SB", "CS", "GS", "TB", "DP"};

// A player's line of one game, both hands added.
struct Line {
  // The fields start at zero because `LineOf` adds both hands, and the fielding positions, onto
  // them.
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, rbi = 0;
  int hitByPitch = 0, sacrificeHits = 0, sacrificeFlies = 0;
  int runs = 0, stolenBases = 0, caughtStealing = 0, grandSlams = 0;
  // From here to `homeRunsAllowed` stands what the player gave up as a pitcher, again summed over
  // both hands.
  int hitsAllowed = 0, walksAllowed = 0, strikeoutsMade = 0, battersHit = 0, homeRunsAllowed = 0;
  int started = 0, earned = 0, allowed = 0, wildPitches = 0, faced = 0, outs = 0, pitches = 0;
  int putouts = 0, assists = 0, errors = 0, doublePlays = 0, triplePlays = 0, greatPlays = 0;
  int outfieldAssists = 0, passedBalls = 0;
};

// Collects one player's figures from the box summary. `position` narrows the fielding counts to
// one position, 0 meaning no narrowing, and `allPositions` overrides it. Batting and pitching
// figures don't depend on either argument.
Line LineOf(const records::BoxSummaryRecord& s, int side, int n, int position, bool allPositions) {
  Line l;
  for (int hand = 1; hand <= 2; ++hand) {
    const auto b = s.GameBatting(n, side, hand);
    l.atBats += b.Get(bb::AtBats), l.hits += b.Get(bb::Hits), l.doubles += b.Get(bb::Doubles);
    l.triples += b.Get(bb::Triples), l.homeRuns += b.Get(bb::HomeRuns), l.walks += b.Get(bb::Walks);
    l.strikeouts += b.Get(bb::Strikeouts), l.rbi += b.Get(bb::RunsBattedIn), l.hitByPitch += b.Get(bb::HitByPitch);
    l.sacrificeHits += b.Get(bb::SacrificeHits), l.sacrificeFlies += b.Get(bb::SacrificeFlies);
    const auto a = s.GamePitchingAllowed(n, side, hand);
    l.hitsAllowed += a.Get(bb::Hits), l.walksAllowed += a.Get(bb::Walks), l.strikeoutsMade += a.Get(bb::Strikeouts);
    l.battersHit += a.Get(bb::HitByPitch), l.homeRunsAllowed += a.Get(bb::HomeRuns);
  }
  const auto x = s.GameBattingExtras(n, side);
  l.runs = x.Get(bx::Runs), l.stolenBases = x.Get(bx::StolenBases), l.caughtStealing = x.Get(bx::CaughtStealing);
  l.grandSlams = x.Get(bx::GrandSlams);
  const auto p = s.GamePitching(n, side);
  l.started = p.Get(bp::GamesStarted), l.earned = p.Get(bp::EarnedRuns), l.allowed = p.Get(bp::RunsAllowed);
  l.wildPitches = p.Get(bp::WildPitches), l.faced = p.Get(bp::BattersFaced), l.outs = p.Get(bp::OutsPitched);
  l.pitches = s.Get(bs::BoxPlayerPitches(n, side));
  l.passedBalls = s.Get(bs::PassedBalls(n, side));
  for (int pos = 1; pos <= 9; ++pos) {
    const auto f = s.GameFielding(n, side, pos);
    // Counted before the position filter, so outfield assists cover positions 7 to 9 whatever
    // position is asked for. With position 4, putouts come from position 4 alone while this count
    // still takes in 7, 8 and 9.
    if (pos >= 7) l.outfieldAssists += f.Get(bf::Assists);
    if (!allPositions && position != 0 && position != pos) continue;
    l.putouts += f.Get(bf::Putouts), l.assists += f.Get(bf::Assists), l.errors += f.Get(bf::Errors);
    l.doublePlays += f.Get(bf::DoublePlays), l.greatPlays += f.Get(bf::GreatPlays);
    // Right field's triple-play byte carries another count: no triple play.
    if (pos != 9) l.triplePlays += f.Get(bf::TriplePlays);
  }
  return l;
}

// Rates a start; a pitcher who did not start gets 0. Example: 27 outs, 5 hits, 2 runs both earned,
// 1 walk and 8 strikeouts give 50 + 27 = 77, then + 10 for length, + 8, - 10, - 8 and - 1, which
// makes 76.
int GameScoreOf(const Line& l) {
  if (l.started < 1) return 0;
  int score = l.outs + 50;
  // Two points for each full inning after the fourth. The division drops leftover outs, so 15 and
  // 17 outs both add 2.
  if (l.outs >= 15) score += 2 * (l.outs / 3 - 4);
  return score + l.strikeoutsMade - 2 * l.hitsAllowed - 4 * l.earned - 2 * (l.allowed - l.earned) - l.walksAllowed;
}

// The item's text and number, read once for the search.
struct Box {
  // Text that reads as zero still counts as typed; it is enough to get past the refusal of an
  // empty search.
  bool typed = false;  // any text at all
  // True when the item takes part in the tests.
  bool set = false;
  // A number too large to hold: the failed test's consequence happens, so in
  // the all-minimums mode no line meets it and in the other every line does.
  bool overflow = false;
  // Not finite when `overflow` is set, so code that compares it must look at `overflow` or test
  // for a finite value first.
  double v = 0;
};

// Holds the criteria by reference, so they must outlive this object. The constructor reads each
// item's text once, which spares the loop over games and players from parsing it again.
class Search {
 public:
  // Makes an entry for each listed item, also for those the criteria leave out, so a lookup by a
  // listed name finds one. A minimum of 0 would pass everybody and stays unset. A maximum of 0
  // does narrow the search, so the two one-team maximums accept a typed 0, and the pitching
  // maximums other than MaxIP accept whatever text was typed.
  explicit Search(const BoxSearchCriteria& c) : c_(c) {
    for (const BoxSearchItem& item : BoxSearchItems()) {
      const auto it = c.items.find(item.name);
      Box b;
      if (it != c.items.end()) {
        b.typed = !it->second.empty();
        b.v = SearchNumber(it->second);
        const std::string name = item.name;
        if (!std::isfinite(b.v)) b.overflow = b.set = true;
        else if (name == "Team-MaxR" || name == "Team-MaxH") b.set = b.typed && b.v >= 0;
        else if (item.maximum && item.level == BoxSearchItem::Pitching && name != "MaxIP") b.set = b.typed;
        else b.set = b.v > 0;
      }
      boxes_[item.name] = b;
    }
  }
  // The map's `at` throws for a name that is not in the item list, so a misspelt name in a test
  // shows up at once instead of reading as an unset item.
  const Box& B(const std::string& name) const { return boxes_.at(name); }
  // Decides whether the search lists games instead of players. A minimum counts from above 0, a
  // maximum as soon as it has text, and a number too large to hold counts for both.
  bool AnyTeamSet() const {
    for (const BoxSearchItem& item : BoxSearchItems())
      if (item.level == BoxSearchItem::Team) {
        const Box& b = B(item.name);
        if (b.overflow || (std::isfinite(b.v) && (item.maximum ? b.typed : b.v > 0))) return true;
      }
    return false;
  }
  // Tells whether an item on the sum of both sides is in force. That sum is the same seen from
  // either side, which is why the search asks.
  bool AnyBothSet() const {
    for (const BoxSearchItem& item : BoxSearchItems())
      if (item.level == BoxSearchItem::Team && std::string(item.name).starts_with("Both-") &&
          (B(item.name).overflow || (std::isfinite(B(item.name).v) && B(item.name).v > 0)))
        return true;
    return false;
  }

  const BoxSearchCriteria& c_;
  std::map<std::string, Box> boxes_;
};

// `SkipSide` ends the work on this side of the game, since a team figure is the same for each of
// its players; `Reject` drops just the player at hand.
enum class Outcome { Pass, SkipSide, Reject };

std::string Spaced(int n) { return " " + std::to_string(n); }

}  // namespace

// Builds the list at the first call and hands out the same one afterwards. The team items must
// stay in front and in pairs: the search finds them by position, at 2 * k + e, with e 0 for
// "Team-" and 1 for "Both-". "Both-HR" has k 4 and e 1 and so stands at index 9.
const std::vector<BoxSearchItem>& BoxSearchItems() {
  static const std::vector<BoxSearchItem> items = [] {
    std::vector<BoxSearchItem> v;
    // The two maximums must stay last, at k 15 and 16: the loop below marks them as maximums by
    // that position, and the search reads their figures by it.
    static const char* const kTeam[][2] = {{"Team-R", "Both-R"},   {"Team-H", "Both-H"},     {"Team-2B", "Both-2B"},
                                           {"Team-3B", "Both-3B"}, {"Team-HR", "Both-HR"},   {"Team-E", "Both-E"},
                                           {"Team-BB", "Both-BB"}, {"Team-K", "Both-K"},     {"Team-HBP", "Both-HBP"},
                                           {"Team-SH", "Both-SH"}, {"Team-TB", "Both-TB"},   {"Team-SB", "Both-SB"},
                                           {"Team-CS", "Both-CS"}, {"Team-GS", "Both-GS"},   {"Team-DP", "Both-DP"},
                                           {"Team-MaxR", "Both-MaxR"}, {"Team-MaxH", "Both-MaxH"}};
    static const char* const kTeamCaptions[] = {"R",  "H",  "2B", "3B", "HR", "E",  "BB",    "K",    "HBP",
                                                "SH", "TB", "SB", "CS", "GS", "DP", "Max R", "Max H"};
    for (int k = 0; k < 17; ++k)
      for (int e = 0; e < 2; ++e) v.push_back({kTeam[k][e], kTeamCaptions[k], BoxSearchItem::Team, k >= 15});
    for (const char* n : {"E", "PO", "A", "DP", "TP", "PB", "Great", "TC", "OFA"})
      v.push_back({n, std::string(n) == "OFA" ? "OFA" : n, BoxSearchItem::Fielding, false});
    for (const char* n : {"AB", "H", "2B", "3B", "HR", "R", "RBI", "BB", "K", "HBP", "SH", "TB", "SB", "CS", "GS"})
      v.push_back({n, n, BoxSearchItem::Batting, false});
    // Names are the keys of the search's map and must differ from each other, so pitching items
    // whose plain name belongs to a batting item carry a P: "PH" beside "H". The captions may
    // repeat.
    const std::pair<const char*, const char*> pitching[] = {
        {"IP", "IP"},     {"PH", "H"},     {"PR", "R"},     {"ER", "ER"},    {"PBB", "BB"},         {"PK", "K"},
        {"PHBP", "HBP"},  {"WP", "WP"},    {"BF", "BF"},    {"MaxIP", "IP"}, {"MaxH", "H"},         {"MaxR", "R"},
        {"MaxER", "ER"},  {"MaxBB", "BB"}, {"Pitches", "Pitch Count"},      {"GSc", "Game Score"}};
    // The "Max" prefix of the name is what makes a pitching item an upper limit.
    for (const auto& [n, caption] : pitching)
      v.push_back({n, caption, BoxSearchItem::Pitching, std::string(n).starts_with("Max")});
    return v;
  }();
  return items;
}

// Matches the name exactly, case included, and gives null for an unknown one. The pointer stays
// valid because the list does not change once built.
const BoxSearchItem* FindBoxSearchItem(const std::string& name) {
  for (const BoxSearchItem& item : BoxSearchItems())
    if (name == item.name) return &item;
  return nullptr;
}

double SearchNumber(const std::string& text) {
  // Blanks are left out, and only a sign, digits, a point and an exponent
  // make the number: hexadecimal, "inf" and "nan" read as no number.
  const std::size_t k = text.find_first_not_of(' ');
  // Empty or blank text is 0. So is text starting with '&', the BASIC mark for hexadecimal and
  // octal numbers: "&H1F" gives 0, not 31.
  if (k == std::string::npos || text[k] == '&') return 0;
  return platform::Val(text);
}

std::vector<int> SearchTeamListNumbers() {
  // Entry 0 is a filler, so the teams start at 1. The team filter relies on this: its choice 3 is
  // entry 1.
  std::vector<int> numbers(1);
  // By city as stored, in the exchange order of the other team lists.
  const std::vector<int> teams = season::TeamsByCity();
  numbers.insert(numbers.end(), teams.begin(), teams.end());
  return numbers;
}

// Chooses the columns from the criteria alone, without reading a game. `RunBoxSearch` starts from
// this result and sizes its rows by the headings set here.
BoxSearchResult BoxSearchLayout(const BoxSearchCriteria& criteria) {
  BoxSearchResult r;
  const Search search(criteria);
  bool anyTeamText = false;
  for (const BoxSearchItem& item : BoxSearchItems())
    if (item.level == BoxSearchItem::Team && search.B(item.name).typed) anyTeamText = true;
  // Text in a team item is enough, even a "0"; the injury and rain switches also give the game
  // view.
  r.gameView = anyTeamText || criteria.injury || criteria.rain;
  if (r.gameView) {
    r.headings = {"", "Date", "Team", "Opponent", "Details"};
    r.widths = {0, 900, 1650, 1650, 12000};
    return r;
  }
  r.headings = {"", "Date", "Player", "Team", "Opp"};
  r.widths = {0, 900, 1400, 1650, 1650};
  // The order of these three lists is tied to the order in which `RunBoxSearch` writes the figures
  // of each view. A heading moved here must be moved there too.
  static const std::vector<std::string> kBatting = {"   AB", "     H", "   2B", "   3B", "   HR", "     R", "  RBI",
                                                    "   BB", "     K", " HBP",  "   SH", "   SF", "   SB", "   CS"};
  static const std::vector<std::string> kPitching = {"  IP", "   BF", "   CT", "     H", "     R", "   ER",
                                                     "   HR", " HBP", "   BB", "     K", "  WP",  " GSc"};
  static const std::vector<std::string> kFielding = {"   TC", "  PO", "  Ast", "     E", "   DP", " OFA", "   PB", "Great"};
  const std::vector<std::string>* stats = criteria.view == 0   ? &kBatting
                                          : criteria.view == 1 ? &kPitching
                                          : criteria.view == 2 ? &kFielding
                                                               : nullptr;
  if (stats) {
    r.headings.insert(r.headings.end(), stats->begin(), stats->end());
  } else {
    // Five fixed columns and 14 for figures, as many as the batting view has.
    r.headings.resize(19);  // no view chosen: the columns stay, without headings
  }
  // Adds a width for the figure columns alone; the five set above keep theirs.
  r.widths.resize(r.headings.size(), 475);
  // Column 12 is the last of the fielding view, "Great", a longer heading than its neighbours.
  if (criteria.view == 2) r.widths[12] = 575;
  return r;
}

// Runs through the scores list, reads each game's box and adds a row for each player, or each
// game, that meets the criteria. It then appends a totals row if a name was given. When it
// refuses, the result carries the reason and the headings but no rows. `progress` may be empty.
BoxSearchResult RunBoxSearch(const BoxSearchCriteria& criteria,
                             const std::function<void(int, int, const std::string&)>& progress) {
  BoxSearchResult r = BoxSearchLayout(criteria);
  const Search search(criteria);
  // Names, dates and the injury and rain switches are not items, so they don't satisfy this test
  // by themselves.
  if (std::none_of(search.boxes_.begin(), search.boxes_.end(), [](const auto& b) { return b.second.typed; })) {
    r.refusal = "You Must Select At Least One Search Item!";
    return r;
  }
  league::LoadScores();
  const auto& schedule = league::League().schedule;
  // Entries are numbered from 1, so the table holds one fewer game than its size. The smaller
  // number guards against a stored count beyond the table; an empty table gives -1 and is caught
  // below.
  const int count = std::min<int>(schedule.ScoresCount, static_cast<int>(schedule.ScoresTable.size()) - 1);
  if (count <= 0) {
    r.refusal = "No games available!";
    return r;
  }
  // The league player table refilled with the player file, its first 35000
  // records (it stays so after the search), and the players' names from it; a
  // missing file is not made.
  std::map<int, std::array<std::string, 3>> names;  // record number -> short, first, last
  RefillPlayerTable({}, 35000);
  // Entry 0 of the table is a filler and is left out. If two records share a number, the later
  // one's names stay.
  for (const auto& p : std::span(league::League().rules.DatabasePlayers).subspan(1))
    names[p.Get(pr::RecordNumber)] = {platform::Trim(p.Get(pr::ShortName)), platform::Trim(p.Get(pr::FirstName)),
                                      platform::Trim(p.Get(pr::LastName))};
  const auto& table = league::League().teams.TeamTable;
  const auto& months = league::League().names.MonthNames;
  // A team number outside the table gives an empty text instead of a read past its end.
  auto city = [&](int t) { return t >= 0 && Z(t) < table.size() ? platform::Trim(table[Z(t)].Get(tm::City)) : ""; };
  auto abbreviation = [&](int t) {
    return t >= 0 && Z(t) < table.size() ? platform::Trim(table[Z(t)].Get(tm::Abbreviation)) : "";
  };
  // Raises the letters a to z and leaves other bytes alone. Both the typed and the stored name go
  // through it, which makes the comparison ignore case.
  auto upper = [](std::string s) {
    for (char& ch : s) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
    return s;
  };
  const std::string firstName = upper(platform::Trim(criteria.firstName));
  const std::string lastName = upper(platform::Trim(criteria.lastName));
  const bool teamItems = search.AnyTeamSet();
  const bool bothSet = search.AnyBothSet();
  // Month and day packed into one number that sorts by the calendar: July 5 is 705. It holds no
  // year, so a range that runs past the year's end, such as 1101 to 228, admits no date.
  const int first = criteria.firstMonth * 100 + criteria.firstDay, last = criteria.lastMonth * 100 + criteria.lastDay;
  auto box = std::make_unique<season::BoxState>();
  for (int step = 1; step <= count; ++step) {
    // `n` is the game's number in the list whichever way the loop runs: of 10 games, newest first
    // starts at 10. The row keeps this number, and `SearchRowGame` reads it back.
    const int n = criteria.newestFirst ? count - step + 1 : step;
    const std::string status = "Searching Box " + std::to_string(n) + " of " + std::to_string(count) + "..";
    if (progress) progress(n, count, status);
    const auto& entry = schedule.ScoresTable[Z(n)];
    std::string boxName = platform::Trim(entry.Get(gs::BoxFileName));
    // Without a usable stored name, the file name is made from the game's number: entry 12 is read
    // as "BOX12".
    if (boxName.empty() || !platform::IsPlainFileName(boxName)) boxName = "BOX" + std::to_string(n);
    // A box that cannot be read is skipped and counted: the one before is never
    // tested again. So is one of an older format, which the box loader leaves unread.
    if (!season::BoxInCurrentLayout(entry.Get(gs::ResultMark)) ||
        season::ReadBoxFile({boxName, false}, *box).fault != season::BoxFileFault::None) {
      ++r.missingBoxes;
      continue;
    }
    const auto& s = box->BoxSummary;
    bool injuryFound = false, rainFound = false;
    std::vector<std::string> injuries;
    int rains = 0;
    // Limits a stored count to the 80 lines read at most.
    const int stored = std::min<int>(s.Get(bs::BoxLineCount), 80);
    for (int k = 1; k <= stored; ++k) {
      const std::string t = platform::Trim(s.Get(bs::BoxLines(k)));
      // Drops "Injury" and the character after it, then the blanks: "Injury: sprained wrist"
      // leaves "sprained wrist". A line with nothing beyond that gives an empty text.
      if (t.starts_with("Injury")) injuryFound = true, injuries.push_back(platform::Trim(t.size() > 7 ? t.substr(7) : ""));
      if (t.starts_with("Rain")) rainFound = true, ++rains;
    }
    // With both switches on, a game must have an injury and a rain line to get past these two
    // tests.
    if (criteria.injury && !injuryFound) continue;
    if (criteria.rain && !rainFound) continue;
    const bool gameLevel = (criteria.injury && injuryFound) || (criteria.rain && rainFound) || teamItems;
    // In a search for games the row speaks of the side and not of a player, so one slot per side
    // is enough.
    const int slotLimit = gameLevel ? 1 : 25;
    // Both sides are added up before either is tested, because the "Both-" items need the two
    // figures together.
    std::array<SideTotals, 3> totals{};
    for (int side = 1; side <= 2; ++side) {
      SideTotals& t = totals[Z(side)];
      for (int k = 1; k <= 25; ++k) {
        if (s.Get(bs::BoxPlayerRecordNumbers(k, side)) < 1) continue;
        const Line l = LineOf(s, side, k, 0, true);
        t.homeRuns += l.homeRuns, t.doubles += l.doubles, t.triples += l.triples, t.walks += l.walks;
        t.strikeouts += l.strikeouts, t.hitByPitch += l.hitByPitch, t.sacrificeHits += l.sacrificeHits;
        // Each hit is already in `hits` once, so the longer ones add just their extra bases. A
        // single, a double and a home run give 3 + 1 + 0 + 3 = 7.
        t.totalBases += l.hits + l.doubles + 2 * l.triples + 3 * l.homeRuns;
        t.stolenBases += l.stolenBases, t.caughtStealing += l.caughtStealing, t.grandSlams += l.grandSlams;
      }
      t.doublePlays = s.Get(bs::DoublePlays(side));
      t.runs = s.Get(bs::Runs(side)), t.hits = s.Get(bs::Hits(side)), t.errors = s.Get(bs::Errors(side));
    }
    const int inning = s.Get(bs::Inning);
    const int date = s.Get(bs::GameMonth) * 100 + s.Get(bs::GameDay);
    // Index 0 is unused, so `side` 1 and 2 can index it directly. The team filters use these
    // numbers from the score entry, while the row's cities come from the numbers stored in the
    // box.
    const int teams[3] = {0, entry.Get(gs::VisitorTeam), entry.Get(gs::HomeTeam)};
    // Starts afresh with each game, which keeps a search for games to one row per game even if
    // both sides qualify.
    bool listed = false;
    for (int side = 1; side <= 2; ++side) {
      // These tests don't depend on the side. A game counts as extra innings from the tenth on.
      if (criteria.extraInningsOnly && inning < 10) continue;
      if (criteria.excludeExtraInnings && inning >= 10) continue;
      if (inning < criteria.minimumLength) continue;
      if (date < first || date > last) continue;
      const int other = side == 1 ? 2 : 1;
      // Applies a team choice to one team number: 1 takes numbers below 41, 2 takes those above
      // 40, and from 3 on the choice points into the criteria's team list, so 5 means entry 3. A
      // choice past the end of the list matches no team; 0 matches each one.
      auto teamPasses = [&](int index, int team) {
        if (index == 1) return team < 41;
        if (index == 2) return team > 40;
        if (index >= 3) return Z(index - 2) < criteria.teamListNumbers.size() && criteria.teamListNumbers[Z(index - 2)] == team;
        return true;
      };
      for (int slot = 1; slot <= slotLimit; ++slot) {
        const int record = s.Get(bs::BoxPlayerRecordNumbers(slot, side));
        // The first empty slot ends the side's players.
        if (record == 0) break;
        const auto nm = names.find(record);
        // A player whose record is not in the table fails a name filter, but without one can still
        // be listed, with an empty name.
        if (!firstName.empty() && (nm == names.end() || upper(nm->second[1]) != firstName)) continue;
        if (!lastName.empty() && (nm == names.end() || upper(nm->second[2]) != lastName)) continue;
        if (!teamPasses(criteria.team, teams[side]) || !teamPasses(criteria.opponent, teams[other])) continue;
        // In the all-items mode a line counts as found until a test fails it; in the one-or-more
        // mode it must first meet a test.
        bool found = !criteria.oneOrMore;
        Outcome outcome = Outcome::Pass;
        // Team items: one side's figure or both sides' sum.
        for (int e = 0; e < 2 && outcome == Outcome::Pass; ++e)
          for (int k = 0; k < 17 && outcome == Outcome::Pass; ++k) {
            const BoxSearchItem& item = BoxSearchItems()[Z(2 * k + e)];
            const Box& b = search.B(item.name);
            if (!(e == 1 && item.maximum ? (std::isfinite(b.v) && b.v > 0) || b.overflow : b.set)) continue;
            double value;
            // The maximums have no key in the stat table, so their runs and hits are read
            // directly.
            if (k == 15 || k == 16) {
              const int SideTotals::*field = k == 15 ? &SideTotals::runs : &SideTotals::hits;
              value = e == 0 ? totals[Z(side)].*field : totals[1].*field + totals[2].*field;
            } else {
              // Both prefixes are five characters long: "Both-HR" leaves "HR".
              const std::string stat = std::string(item.name).substr(5);
              const TeamStat* ts = nullptr;
              for (const TeamStat& x : kTeamStats)
                if (stat == x.key) ts = &x;
              value = e == 0 ? totals[Z(side)].*(ts->value) : totals[1].*(ts->value) + totals[2].*(ts->value);
            }
            // The limits are inclusive: with 10 typed, exactly 10 meets a minimum as well as a
            // maximum.
            const bool met = b.overflow ? criteria.oneOrMore : (item.maximum ? value <= b.v : value >= b.v);
            if (criteria.oneOrMore) {
              if (met) found = true;
            } else if (!met) {
              outcome = Outcome::SkipSide;
            }
          }
        // While a both-teams item is set, a game is listed through its visitors alone.
        if (criteria.oneOrMore && side == 2 && bothSet) outcome = Outcome::SkipSide;
        if (outcome == Outcome::SkipSide) break;
        // The one-or-more mode counts fielding at all positions; the other mode keeps to the
        // chosen position.
        const Line l = LineOf(s, side, slot, criteria.position, criteria.oneOrMore);
        // Tests one item for this player and does nothing if the item is unset or the player is
        // already out. `applies` false skips the test as well, except for a number too large to
        // hold. The result lands in `found` or in `outcome`, depending on the mode.
        auto test = [&](const char* name, double value, bool atMost = false, bool applies = true) {
          const Box& b = search.B(name);
          if (!b.set || (!applies && !b.overflow) || outcome != Outcome::Pass) return;
          const bool met = b.overflow ? criteria.oneOrMore : (atMost ? value <= b.v : value >= b.v);
          if (criteria.oneOrMore) {
            if (met) found = true;
          } else if (!met) {
            outcome = Outcome::Reject;
          }
        };
        test("AB", l.atBats);
        // Innings are compared as outs, 7 innings being 21. The two innings tests reject in both
        // modes, and meeting them leaves `found` as it was.
        if (search.B("IP").set && (search.B("IP").overflow || search.B("IP").v * 3 > l.outs)) outcome = Outcome::Reject;
        // A player without an out is turned away, as he would otherwise fit under the limit
        // without having pitched.
        if (search.B("MaxIP").set && (search.B("MaxIP").overflow || l.outs > search.B("MaxIP").v * 3 || l.outs == 0))
          outcome = Outcome::Reject;
        bool fielding = false;
        // This gate just saves the calls when no such item is set; `test` would skip unset items
        // by itself.
        for (const char* f : {"E", "A", "PO", "TC", "PB", "DP", "Great", "TP"}) fielding = fielding || search.B(f).set;
        if (fielding) {
          test("E", l.errors), test("A", l.assists), test("PO", l.putouts), test("DP", l.doublePlays);
          test("TP", l.triplePlays), test("PB", l.passedBalls), test("TC", l.putouts + l.assists + l.errors);
          test("Great", l.greatPlays);
        }
        // Kept out of the group above, since this count ignores the chosen position.
        test("OFA", l.outfieldAssists);
        test("H", l.hits), test("TB", l.hits + l.doubles + 2 * l.triples + 3 * l.homeRuns), test("HR", l.homeRuns);
        test("2B", l.doubles), test("3B", l.triples), test("BB", l.walks), test("K", l.strikeouts);
        test("HBP", l.hitByPitch), test("RBI", l.rbi), test("SH", l.sacrificeHits), test("R", l.runs);
        test("SB", l.stolenBases), test("CS", l.caughtStealing), test("GS", l.grandSlams);
        test("PH", l.hitsAllowed), test("PBB", l.walksAllowed), test("PK", l.strikeoutsMade);
        test("PHBP", l.battersHit), test("WP", l.wildPitches), test("PR", l.allowed), test("ER", l.earned);
        test("BF", l.faced), test("Pitches", l.pitches);
        // The upper limits apply from the first out on. Otherwise a player who did not pitch would
        // meet them with his zeros.
        test("MaxH", l.hitsAllowed, true, l.outs >= 1), test("MaxBB", l.walksAllowed, true, l.outs >= 1);
        // The item is set from above 0, and a player who did not start scores 0, so he can't reach
        // a finite minimum.
        test("GSc", GameScoreOf(l));
        test("MaxER", l.earned, true, l.outs >= 1), test("MaxR", l.allowed, true, l.outs >= 1);
        if (outcome != Outcome::Pass || !found) continue;
        // The row.
        if (static_cast<int>(r.rows.size()) >= kMaxSearchRows) continue;
        if (gameLevel && listed) continue;
        listed = true;
        const int month = s.Get(bs::GameMonth);
        // As long as the headings, so that the totals and the sort can index each row by a
        // heading's column.
        std::vector<std::string> row(r.headings.size());
        row[0] = std::to_string(n);
        // A month outside 1 to 12 leaves just the day.
        row[1] = (month >= 1 && month <= 12 ? months[Z(month)] : std::string()) + Spaced(s.Get(bs::GameDay));
        const int ownTeam = side == 1 ? s.Get(bs::VisitorTeamNumber) : s.Get(bs::HomeTeamNumber);
        const int otherTeam = side == 1 ? s.Get(bs::HomeTeamNumber) : s.Get(bs::VisitorTeamNumber);
        const std::string own = city(ownTeam) + Spaced(s.Get(bs::Runs(side)));
        const std::string opp = city(otherTeam) + Spaced(s.Get(bs::Runs(other)));
        if (gameLevel) {
          row[2] = own, row[3] = opp;
          std::string details;
          if (criteria.injury)
            for (const std::string& i : injuries) details += "Injury: " + i + ", ";
          if (criteria.rain)
            for (int k = 0; k < rains; ++k) details += "Rain Delay";
          for (int e = 0; e < 2; ++e)
            for (const char* key : kDetailsOrder) {
              const TeamStat* ts = nullptr;
              for (const TeamStat& x : kTeamStats)
                if (std::string(key) == x.key) ts = &x;
              const Box& b = search.B(std::string(e == 0 ? "Team-" : "Both-") + key);
              // Minimums that were left empty or at zero, or are too large to hold, add nothing to
              // the details.
              if (b.v <= 0 || !std::isfinite(b.v)) continue;
              const int value = e == 0 ? totals[Z(side)].*(ts->value) : totals[1].*(ts->value) + totals[2].*(ts->value);
              // The minimum is checked again because in the one-or-more mode a game can be listed
              // with some items unmet. For Team-HR 3, a side of abbreviation ABC with 4 home runs
              // adds " ABC 4 HR, ".
              if (value >= b.v) details += " " + (e == 0 ? abbreviation(ownTeam) : std::string("Tot")) + Spaced(value) + ts->label;
            }
          details = platform::Trim(details);
          // Each stat label ends in a comma and a blank. The trim has taken the blank, and this
          // takes the comma of the last entry.
          if (!details.empty() && details.back() == ',') details.pop_back();
          // Rows of a search for games have the game view's five columns, so the last one is
          // Details.
          row.back() = platform::Trim(details);
        } else {
          row[2] = nm == names.end() ? "" : nm->second[0];
          row[3] = own, row[4] = opp;
          // Ignores a column beyond the headings of the current layout, so a write can't run past
          // the row.
          auto put = [&](int col, const std::string& text) {
            if (Z(col) < row.size()) row[Z(col)] = text;
          };
          if (criteria.view == 0) {
            const int v[] = {l.atBats, l.hits, l.doubles, l.triples, l.homeRuns, l.runs, l.rbi,
                             l.walks, l.strikeouts, l.hitByPitch, l.sacrificeHits, l.sacrificeFlies, l.stolenBases, l.caughtStealing};
            for (int k = 0; k < 14; ++k) put(5 + k, std::to_string(v[k]));
          } else if (criteria.view == 1) {
            // Full innings and leftover outs: 20 outs show as "6.2".
            put(5, " " + std::to_string(l.outs / 3) + "." + std::to_string(l.outs % 3));
            const int v[] = {l.faced, l.pitches, l.hitsAllowed, l.allowed, l.earned, l.homeRunsAllowed,
                             l.battersHit, l.walksAllowed, l.strikeoutsMade, l.wildPitches};
            for (int k = 0; k < 10; ++k) put(6 + k, std::to_string(v[k]));
            // The dash tells a relief appearance from a start that was scored 0.
            put(16, l.started == 0 ? "-" : std::to_string(GameScoreOf(l)));
          } else if (criteria.view == 2) {
            // Read again over all positions: the chosen position narrows which players are found,
            // not what the fielding view shows of them.
            const Line all = LineOf(s, side, slot, 0, true);
            const int v[] = {all.putouts + all.assists + all.errors, all.putouts, all.assists, all.errors,
                             all.doublePlays, all.outfieldAssists, all.passedBalls, all.greatPlays};
            for (int k = 0; k < 8; ++k) put(5 + k, std::to_string(v[k]));
          }
        }
        r.rows.push_back(std::move(row));
      }
    }
  }
  // Taken before the totals row is added, so that row is not counted as a match.
  r.matches = static_cast<int>(r.rows.size());
  // The totals row, when a name narrows the search.
  if (r.matches > 0 && (!platform::Trim(criteria.firstName).empty() || !platform::Trim(criteria.lastName).empty())) {
    std::vector<std::string> total(r.headings.size());
    total[1] = "Total";
    // The last column to be summed. The game view sums none, and the pitching view stops at 15,
    // wild pitches, since adding up game scores in column 16 would mean nothing.
    const int lastColumn = r.gameView ? 0 : criteria.view == 0 ? 18 : criteria.view == 1 ? 15 : criteria.view == 2 ? 12 : 5;
    for (int col = 5; col <= lastColumn && Z(col) < total.size(); ++col) {
      double sum = 0;
      for (const auto& row : r.rows) sum += SearchNumber(row[Z(col)]);
      // The sum's plain decimal text, to fifteen significant digits.
      char text[40];
      // The format drops trailing zeros, so a sum of 12 prints as "12". Fifteen digits with sign,
      // point and exponent fit well within the buffer.
      std::snprintf(text, sizeof text, "%.15g", sum);
      total[Z(col)] = text;
    }
    r.rows.push_back(std::move(total));
    // Marks the last row as no match. Its column 0 stays empty, so it leads to no game.
    r.totalsRow = true;
  }
  r.status = r.matches == 0   ? "No Matches Found"
             : r.matches == 1 ? "1 Match Found"
                              : std::to_string(r.matches) + " Matches Found";
  return r;
}

// Lays the result out as text of fixed columns, the headings first. Column 0, the game's number,
// is not printed. Columns 1 to 4 are set to the left and the figures to the right.
std::vector<std::string> BoxSearchPrintLines(const BoxSearchResult& r) {
  std::vector<std::string> lines;
  // The heading line counts as a row, which matters at the limits below.
  const std::size_t rows = r.rows.size() + 1;
  std::vector<int> widths(r.headings.size(), 3);
  for (std::size_t c = 1; c < r.headings.size(); ++c) {
    int w = c <= 4 ? 11 : 3;
    if (c == 1) w = 7;
    const std::string h = [&] {
      // The figure headings are stored with leading blanks, so they are trimmed before they are
      // compared.
      std::string t = platform::Trim(r.headings[c]);
      for (char& ch : t) ch = static_cast<char>(ch >= 'a' && ch <= 'z' ? ch - 'a' + 'A' : ch);
      return t;
    }();
    if (h == "CG" || h == "GS" || h == "SV" || h == "W" || h == "L") w = 3;
    else if (h == "IP" || h == "ERA" || h == "PCT" || h == "AVE" || h == "AVG" || h == "OB" || h == "SLG") w = 6;
    else if (h == "RBI" || h == "GSC") w = 4;
    else if (h == "DATE") w = 7;
    else if (h == "TEAM" || h == "OPP" || h == "PLAYER") w = 15;
    // Longer lists get wider columns, except for the date: 50 rows and the heading make 51 and add
    // 1, while 100 rows make 101 and add 2.
    if (c != 1) w += (rows > 50 ? 1 : 0) + (rows > 100 ? 1 : 0);
    // A column is never narrower than its widest text and one blank, so no
    // value is cut and no two columns run together.
    std::size_t widest = platform::Trim(r.headings[c]).size();
    for (const auto& row : r.rows)
      if (c < row.size()) widest = std::max(widest, platform::Trim(row[c]).size());
    // A team column of 15 grows to 19 if its longest text has 18 characters.
    widths[c] = std::max(w, static_cast<int>(widest) + 1);
  }
  auto lineOf = [&](const std::vector<std::string>& row) {
    std::string line;
    for (std::size_t c = 1; c < r.headings.size(); ++c) {
      const std::string t = c < row.size() ? platform::Trim(row[c]) : "";
      const std::size_t w = static_cast<std::size_t>(widths[c]);
      if (c <= 4) {
        std::string f = t;
        // Pads on the right. It can't shorten the text, as the width is at least one more than the
        // widest.
        f.resize(w, ' ');
        line += f;
      } else {
        // Puts a full width of blanks in front and keeps the last `w` characters: "12" in a width
        // of 4 becomes two blanks and "12".
        const std::string f = std::string(w, ' ') + t;
        line += f.substr(f.size() - w);
      }
    }
    return line;
  };
  lines.push_back(lineOf(r.headings));
  for (const auto& row : r.rows) lines.push_back(lineOf(row));
  return lines;
}

// Sorts the rows from high to low by one column. It returns false and leaves them as they are if
// one of the team items named below has text, or if the column does not exist.
bool SortBoxSearchRows(BoxSearchResult& r, const BoxSearchCriteria& criteria, int column) {
  for (const char* k : {"R", "H", "E", "MaxR", "MaxH", "2B", "3B", "SB", "K", "BB", "HBP", "SH"})
    for (const char* e : {"Team-", "Both-"}) {
      const auto it = criteria.items.find(std::string(e) + k);
      if (it != criteria.items.end() && !it->second.empty()) return false;
    }
  if (column < 0 || Z(column) >= r.headings.size()) return false;
  auto numeric = [](const std::string& t, double& v) {
    const std::string s = platform::Trim(t);
    if (s.empty()) return false;
    char* end = nullptr;
    v = std::strtod(s.c_str(), &end);
    // The whole text must be a number: "12" is one, "6 hits" is not.
    return end && *end == '\0';
  };
  // The stable sort leaves rows with equal values in the order they had.
  std::stable_sort(r.rows.begin(), r.rows.end(), [&](const auto& a, const auto& b) {
    double x = 0, y = 0;
    const std::string& ta = a[Z(column)];
    const std::string& tb = b[Z(column)];
    // Compared as numbers, 10 comes before 9; as text, "9" would come first.
    if (numeric(ta, x) && numeric(tb, y)) return x > y;
    return ta > tb;
  });
  return true;
}

// Gives the number in the scores list of the game behind a row. Games count from 1, so 0 means no
// game: a row out of range, or the totals row, whose empty first column reads as 0.
int SearchRowGame(const BoxSearchResult& r, int row) {
  if (row < 0 || Z(row) >= r.rows.size()) return 0;
  return std::atoi(r.rows[Z(row)][0].c_str());
}

}  // namespace halvar::reports
