/*
 * Turns a GameSnapshot into the texts, column shares and player numbers the second screen draws:
 * for each side a lineup, bench and bullpen grid and a batter or pitcher panel, then the line
 * score, count line and photos. BuildGameView drives it all. Situation and preferences come from
 * the snapshot, while names, ratings and statistics are read from the loaded league and player
 * records. Averages pass through shared formatter texts, so each format call must come directly
 * before the reads that depend on it, and KeptLines restores those texts at the end.
 */
#include "game/second_screen/game_view.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <system_error>

#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "game/dialogs/common.h"
#include "game/kept_lines.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/current_stat_lines.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "season/box/box_score.h"

namespace halvar::game::second_screen {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace tr = records::team;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
std::string Plain(long long n) { return std::to_string(n); }
// The formatters leave their results in this one shared state. A reference to it shows whatever
// was formatted last, so its texts must be read before the next player or set is formatted.
const formulas::FormulaState& Texts() { return formulas::Formulas(); }

constexpr int kPitcherRow = 10;
constexpr int kPitcherPosition = 1;
// Bench groups lie 11111 apart while the average part of the key stays near 1000, so no average
// can move a player into another group.
constexpr int kLeftGroupKey = 11111;
constexpr int kRightGroupKey = 22222;
constexpr int kBenchAverageBase = 1000;
// Added to a right-hander's earned run average, which puts him behind the other pitchers in the
// ascending sort.
constexpr double kRightHandedKey = 99999;
constexpr int kLineScoreColumns = 17;
constexpr int kInningsShown = 9;
constexpr std::size_t kTeamNameWithRecord = 18;
constexpr std::size_t kCityBesideRecord = 12;
constexpr std::uintmax_t kSmallestPhoto = 10;

const records::PlayerRecord& Player(int side, int p) { return league::TeamLoader().GamePlayers[Z(side)][Z(p)]; }
const records::PlayoffStatsRecord& Playoff(int side, int p) {
  return league::TeamLoader().GamePlayoffStats[Z(side)][Z(p)];
}
// Declared ahead because the lineup's game cells need it, while its definition comes after the
// public number texts.
const records::PlayoffStatsRecord& AtStart(int side, int p);
const records::TeamRecord& Team(int team) {
  // A team number outside the table gets this shared default record. Being static, it lets the
  // function return a reference that stays valid.
  static const records::TeamRecord kNone{};
  const auto& teams = league::League().teams.TeamTable;
  return team >= 0 && Z(team) < teams.size() ? teams[Z(team)] : kNone;
}
std::string Field(const records::PlayerRecord& r, records::TextAt<15> f) { return platform::Trim(r.Get(f)); }
// Cuts padding on the right only, unlike Field, which trims both ends.
std::string RightName(const records::PlayerRecord& r, records::TextAt<15> f) { return platform::RTrim(r.Get(f)); }

Cells Blank(int rows, int columns) { return Cells(Z(rows), std::vector<std::string>(Z(columns))); }

// The playoff record splits batting by the hand faced and these fields have no stored total here,
// so the two halves are added as ints.
template <class F>
int PlayoffBothHands(const records::PlayoffStatsRecord& r, F field) {
  return static_cast<int>(r.Batting(records::playoff_stats::kVsLeft).Get(field)) +
         static_cast<int>(r.Batting(records::playoff_stats::kVsRight).Get(field));
}
template <class F>
int PlayoffAllowed(const records::PlayoffStatsRecord& r, F field) {
  return static_cast<int>(r.PitchingAllowed(records::playoff_stats::kVsLeft).Get(field)) +
         static_cast<int>(r.PitchingAllowed(records::playoff_stats::kVsRight).Get(field));
}

// A number's value after the ".000" mask: blank-led, or "1.000" above 1.
std::string AverageCell(double v) { return v > 1 ? "1.000" : " " + platform::Format(v, ".000"); }
// Above 1 the whole digit is kept, since on-base plus slugging can pass it: 1.045 gives " 1.045"
// and .812 gives " .812". Exactly 1 is written without the leading blank.
std::string OpsCell(double v) {
  if (v > 1) return " " + platform::Format(v, "#.000");
  if (v == 1) return "1.000";
  return " " + platform::Format(v, ".000");
}

// --- title and lineup grid ---

std::string Title(const records::TeamRecord& t) {
  const std::string city = platform::RTrim(t.Get(tr::City));
  // A city text that begins with a number is taken to carry its year already and is returned as it
  // stands; otherwise the record's year is put in front.
  if (platform::Val(city) != 0) return city;
  return platform::Trim(platform::Str(t.Get(tr::Year))) + " " + city;
}

// The first three columns are the same for every display type, so only those from column 3 on are
// described here.
struct LineupColumns {
  int filled = 8;  // columns while the rows are filled
  std::vector<std::pair<double, const char*>> more;  // columns 3.. : share, header
};
// The filled count must cover the three common columns plus the listed ones: 3 + 5 for types 0 and
// 1, 3 + 4 for 2 and 3, 3 + 7 for 4. Type 4's last two have no width. An unknown type gets eight
// columns, of which only the common three have a width.
LineupColumns ColumnsOf(int type) {
  switch (type) {
    case 0:
    case 1: return {8, {{0.1, " Ab"}, {0.08, "HR"}, {0.1, "Rbi"}, {0.16, "  Avg"}, {0.11, "Sb"}}};
    case 2:
    case 3: return {7, {{0.13, " Avg"}, {0.13, "  OB"}, {0.13, "Slug"}, {0.19, " OPS"}}};
    case 4: return {10, {{0.08, "Ab"}, {0.07, " R"}, {0.07, " H"}, {0.07, "BI"}, {0.21, "  Avg"}, {0, ""}, {0, ""}}};
    default: return {8, {}};
  }
}

// Short rest is marked with a suffix: a value of 40 reads "40-s".
std::string PitchCountText(const SideSnapshot& d, int p) {
  return Plain(d.epc[Z(p)]) + (d.shortRest[Z(p)] == 1 ? "-s" : "");
}

// Fills the row under the nine batters. It writes cells up to index 7 whatever the display type,
// so the row handed in must hold at least eight. Without a pitcher the row stays as it came.
void PitcherRow(const GameSnapshot& s, int side, std::vector<std::string>& row) {
  const SideSnapshot& d = s.side[Z(side)];
  const int p = d.fielders[kPitcherPosition];
  if (p <= 0) return;
  const auto& r = Player(side, p);
  row[0].clear();
  row[3].clear();
  row[1] = r.Get(pr::Throws);
  row[2] = Field(r, pr::ShortName) + "-" + Plain(d.pitches[Z(p)]);
  // With the pitch count rule off, only the pitches thrown remain, behind the name; the EPC cells
  // stay empty.
  if (s.displayPitchCounts != 1) {
    for (int c : {5, 6, 7}) row[Z(c)].clear();
    return;
  }
  const std::string count = PitchCountText(d, p);
  // The label and the count move with the display type so that they land in columns that type
  // gives a width.
  switch (s.lineupDisplayType) {
    case 2:
    case 3:
      row[4].clear();
      row[5] = "  EPC";
      row[6] = count;
      row[7].clear();
      break;
    case 4:
      for (int c : {4, 5, 6}) row[Z(c)].clear();
      row[7] = count;
      break;
    default:
      row[4].clear();
      row[5].clear();
      row[6] = "  EPC";
      row[7] = count;
      break;
  }
}

// Fills the counting columns for types 0 and 1. In a playoff game type 1's cells are written a
// second time from the playoff record, which replaces the first values.
void RealOrReplayCells(const GameSnapshot& s, int side, int p, std::vector<std::string>& row) {
  // Type 0 reads statistics set 1 and type 1 reads set 2.
  const int k = s.lineupDisplayType + 1;
  const auto& r = Player(side, p);
  FormatBatter(side, p, k);
  row[3] = RightFitted(SignedText(r.BattingBothHands(k, bl::AtBats)), 3);
  row[4] = RightFitted(SignedText(r.BattingBothHands(k, bl::HomeRuns)), 2);
  row[5] = RightFitted(SignedText(r.BattingBothHands(k, bl::RunsBattedIn)), 3);
  row[6] = AverageText(platform::Val(Texts().AverageTexts[2]));
  row[7] = RightFitted(Plain(r.BattingExtra(k).Get(bx::StolenBases)), 2);
  // A playoff game's replay column shows the playoff figures.
  if (!s.playoff || s.lineupDisplayType != 1) return;
  const auto& po = Playoff(side, p);
  // The average text has to be formatted again here, because the one in the shared state belongs
  // to the set read above.
  FormatBatter(side, p, 3);
  row[3] = RightFitted(SignedText(PlayoffBothHands(po, bl::AtBats)), 3);
  row[4] = RightFitted(SignedText(PlayoffBothHands(po, bl::HomeRuns)), 2);
  row[5] = RightFitted(SignedText(PlayoffBothHands(po, bl::RunsBattedIn)), 3);
  row[6] = AverageText(platform::Val(Texts().AverageTexts[2]));
  row[7] = RightFitted(Plain(po.BattingExtra().Get(bx::StolenBases)), 2);
}

// The entry of the averages against the other side's pitcher's hand (0 left,
// 1 right), 2 against all.
int OpposingHandEntry(const GameSnapshot& s, int side) {
  // The hand that matters is that of the pitcher now in the field for the other side. With no
  // pitcher, or a hand other than L or R, the entry against all is used.
  const int other = side == 1 ? 2 : 1;
  const int p = s.side[Z(other)].fielders[kPitcherPosition];
  if (p <= 0) return 2;
  const std::string throws = Player(other, p).Get(pr::Throws);
  return throws == "L" ? 0 : throws == "R" ? 1 : 2;
}

// Entry e picks the split (0 left, 1 right, 2 all) from the texts of set 1; that set is used for
// both display types 2 and 3.
void AverageCells(int side, int p, int e, std::vector<std::string>& row) {
  FormatBatter(side, p, 1);
  const auto& t = Texts();
  row[3] = platform::Trim(t.AverageTexts[Z(e)]);
  row[4] = platform::Trim(t.OnBaseTexts[Z(e)]);
  row[5] = platform::Trim(t.SluggingTexts[Z(e)]);
  // The sum is taken from the displayed texts, so it agrees with the two cells beside it: .350 and
  // .480 give .830.
  row[6] = platform::Trim(
      platform::Format(platform::Val(t.OnBaseTexts[Z(e)]) + platform::Val(t.SluggingTexts[Z(e)]), "#.000"));
}

// Shows what the batter did in this game. An ordinary game has its own set 3, while in a playoff
// game the figures are worked out as a difference.
void GameCells(const GameSnapshot& s, int side, int p, std::vector<std::string>& row) {
  const auto& r = Player(side, p);
  int ab = 0, runs = 0, hits = 0, rbi = 0;
  if (!s.playoff) {
    ab = r.BattingBothHands(3, bl::AtBats);
    runs = r.BattingExtra(3).Get(bx::Runs);
    hits = r.BattingBothHands(3, bl::Hits);
    rbi = r.BattingBothHands(3, bl::RunsBattedIn);
  } else {
    // The playoff record keeps running through the game, so the line held from its start is taken
    // off: 12 at-bats now and 9 at the start make 3 today.
    const auto& now = Playoff(side, p);
    const auto& start = AtStart(side, p);
    ab = PlayoffBothHands(now, bl::AtBats) - PlayoffBothHands(start, bl::AtBats);
    runs = now.BattingExtra().Get(bx::Runs) - start.BattingExtra().Get(bx::Runs);
    hits = PlayoffBothHands(now, bl::Hits) - PlayoffBothHands(start, bl::Hits);
    rbi = PlayoffBothHands(now, bl::RunsBattedIn) - PlayoffBothHands(start, bl::RunsBattedIn);
  }
  row[3] = SignedText(ab);
  row[4] = SignedText(runs);
  row[5] = SignedText(hits);
  row[6] = SignedText(rbi);
  // The average beside the game's figures is not today's in an ordinary game: it is set 2's, while
  // the counts come from set 3.
  FormatBatter(side, p, s.playoff ? 3 : 2);
  row[7] = AverageText(platform::Val(Texts().AverageTexts[2]));
}

// Row 0 is the header, rows 1 to 9 the batting slots and row 10 the pitcher. The players list runs
// parallel to the rows, with 0 where a row has no player.
GridView LineupGrid(const GameSnapshot& s, int side) {
  const SideSnapshot& d = s.side[Z(side)];
  const auto& team = Team(d.team);
  const LineupColumns columns = ColumnsOf(s.lineupDisplayType);
  GridView g;
  g.cells = Blank(11, columns.filled);
  g.players.assign(11, 0);
  g.widths = {0.05, 0.06, 0.36};
  for (const auto& [share, header] : columns.more) {
    // Headers go in only while there are columns to hold them; the resize below then gives every
    // column left over a width of 0.
    if (g.widths.size() < Z(columns.filled)) {
      g.cells[0][g.widths.size()] = header;
      g.widths.push_back(share);
    }
  }
  g.widths.resize(Z(columns.filled), 0);
  g.cells[0][2] = platform::Trim(team.Get(tr::Nickname));
  int hand = 2;
  if (s.lineupDisplayType == 3) {
    // Only type 3 narrows the averages to the opposing pitcher's hand, and the heading then says
    // which. If the hand is not known, the nickname and the overall averages stay.
    hand = OpposingHandEntry(s, side);
    if (hand < 2) g.cells[0][2] = platform::Trim(team.Get(tr::Abbreviation)) + (hand == 0 ? " vs L" : " vs R");
  }
  for (int slot = 1; slot <= 9; ++slot) {
    auto& row = g.cells[Z(slot)];
    const int p = d.order[Z(slot)];
    g.players[Z(slot)] = p;
    // The slot whose turn it is shows a marker in place of its number, even when the slot holds no
    // player.
    row[0] = slot == d.slot ? ">" : Plain(slot);
    if (p <= 0) continue;
    const auto& r = Player(side, p);
    const int position = d.positions[Z(slot)];
    row[1] = r.Get(pr::Bats);
    row[2] = platform::Left(Field(r, pr::ShortName), 12) + " " + dialogs::PositionAbbreviation(position);
    // A pitcher who bats for himself also carries his pitches thrown, here behind the position.
    if (position == kPitcherPosition) row[2] += "-" + Plain(d.pitches[Z(p)]);
    switch (s.lineupDisplayType) {
      case 0:
      case 1: RealOrReplayCells(s, side, p, row); break;
      case 2:
      case 3: AverageCells(side, p, hand, row); break;
      case 4: GameCells(s, side, p, row); break;
      default: break;
    }
  }
  g.players[kPitcherRow] = d.fielders[kPitcherPosition];
  // Types 2 and 3 have seven columns, but PitcherRow writes an eighth cell. The row is widened for
  // the call and cut back after it; nothing is lost, because that cell is left empty for those
  // types.
  if (g.cells[kPitcherRow].size() < 8) g.cells[kPitcherRow].resize(8);
  PitcherRow(s, side, g.cells[kPitcherRow]);
  g.cells[kPitcherRow].resize(Z(columns.filled));
  return g;
}

// --- bench and bullpen ---

bool InBattingOrder(const SideSnapshot& d, int p, int last) {
  // The caller sets how many slots count: the bench looks at the nine batters, the bullpen at slot
  // 10 too.
  for (int slot = 1; slot <= last; ++slot)
    if (d.order[Z(slot)] == p) return true;
  return false;
}

// Decides whether a player may be offered as a bench bat. He must belong to this team, be active,
// have no lineup entry, not be out of the game and not stand in the order; after that his record
// decides whether he counts as a pitcher.
bool BenchListed(const GameSnapshot& s, int side, int p) {
  const SideSnapshot& d = s.side[Z(side)];
  const auto& r = Player(side, p);
  if (r.Get(pr::TeamNumber) != d.team || r.Get(pr::Inactive) != 0 || d.entry[Z(p)] != 0 || d.outOfGame[Z(p)] != 0 ||
      InBattingOrder(d, p, 9))
    return false;
  // Games at positions 2 to 9 are weighed against games pitched. Someone with 30 games pitched and
  // 2 in the field is left out, unless the preference lets pitchers in and he has real at-bats. A
  // player who never pitched passes even with no fielding games.
  int fielded = 0;
  for (int position = 2; position <= 9; ++position)
    fielded += r.Fielding(position, 1).Get(records::fielding_line::Games);
  const int pitched = r.Pitching(1).Get(pl::Games);
  const int atBats = r.RealBattingTotals().Get(bl::AtBats);
  return fielded > pitched || pitched == 0 || (s.includePitchers == 1 && atBats > 0);
}

// A bench or bullpen row before the sort: its key, its cells and the player.
struct ListedRow {
  // Rows are ordered by ascending key; each list builds it so that the wanted order comes out.
  double key;
  std::vector<std::string> cells;
  int player;
};

// The grid sorts after each added row; a stable sort keeps roster order among equal keys.
void AppendSortedRows(GridView& g, std::vector<ListedRow>& rows) {
  std::stable_sort(rows.begin(), rows.end(), [](const ListedRow& a, const ListedRow& b) { return a.key < b.key; });
  // This entry stands for the header row already in the grid. Without it each player number would
  // sit one row too high.
  g.players.push_back(0);
  for (auto& row : rows) {
    g.cells.push_back(std::move(row.cells));
    g.players.push_back(row.player);
  }
}

GridView BenchGrid(const GameSnapshot& s, int side) {
  GridView g;
  // The two columns without width carry the player's number and the sort key.
  g.widths = {0.04, 0, 0.29, 0.11, 0.11, 0.15, 0.15, 0.15, 0.24, 0};
  g.cells = Blank(1, 10);
  g.cells[0] = {"", "", "   Bench", "  Ab", " HR", "  Avg", "  vsL", "  vsR", "", ""};
  std::vector<ListedRow> rows;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!BenchListed(s, side, p)) continue;
    const auto& r = Player(side, p);
    // Set 1 is formatted for this player before his three averages are copied out; the next turn
    // of the loop overwrites them.
    FormatBatter(side, p, 1);
    const auto& t = Texts();
    const std::string bats = r.Get(pr::Bats);
    const int group = bats == "L" ? kLeftGroupKey : bats == "R" ? kRightGroupKey : 0;
    // Subtracting the average puts better hitters first within a group. A left-handed .300 gives
    // 11111 + 999.7 = 12110.7, ahead of a .250 at 12110.75. Batters who are neither L nor R come
    // before both groups.
    const double key = group + (kBenchAverageBase - platform::Val(t.AverageTexts[2]));
    rows.push_back({key,
                    {"", Plain(p), bats + "  " + Field(r, pr::ShortName), Plain(r.RealBattingTotals().Get(bl::AtBats)),
                     Plain(r.RealBattingTotals().Get(bl::HomeRuns)), t.AverageTexts[2], t.AverageTexts[0],
                     t.AverageTexts[1], "", platform::NumberText(key)},
                    p});
  }
  AppendSortedRows(g, rows);
  return g;
}

bool BullpenListed(const GameSnapshot& s, int side, int p) {
  const SideSnapshot& d = s.side[Z(side)];
  const auto& r = Player(side, p);
  // Only pitchers with at least one relief appearance qualify: 20 games with 20 starts is refused,
  // 21 with 20 passes.
  if (r.Pitching(1).Get(pl::Games) <= r.Pitching(1).Get(pl::GamesStarted)) return false;
  if (r.Get(pr::TeamNumber) != d.team || r.Pitching(3).Get(pl::BattersFaced) != 0 || r.Get(pr::Inactive) != 0) return false;
  // Anyone who is pitching, has thrown a pitch or has already had a place in this game is left
  // out, as the bullpen lists those still to come in.
  if (d.currentPitcherUsed == p || d.pitches[Z(p)] != 0 || d.entry[Z(p)] != 0 || d.outOfGame[Z(p)] != 0) return false;
  for (int position = 1; position <= 10; ++position)
    if (d.fielders[Z(position)] == p) return false;
  return !InBattingOrder(d, p, 10);
}

// Builds the relievers' list the way BenchGrid builds its own, with the number and the sort key
// again in columns of no width.
GridView BullpenGrid(const GameSnapshot& s, int side) {
  const SideSnapshot& d = s.side[Z(side)];
  GridView g;
  g.widths = {0.05, 0, 0.3, 0.13, 0.16, 0.16, 0.16, 0.24, 0};
  g.cells = Blank(1, 9);
  g.cells[0] = {"", "", "   Bullpen", "  EPC", "  vsL", "  vsR", "   ERA", "", ""};
  std::vector<ListedRow> rows;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!BullpenListed(s, side, p)) continue;
    const auto& r = Player(side, p);
    FormatPitcher(side, p, 1);
    const auto& t = Texts();
    const std::string throws = r.Get(pr::Throws);
    std::string epc;
    // With the pitch count rule off, the figure itself is withheld: the cell tells only zero from
    // not zero.
    if (s.displayPitchCounts == 1) epc = SignedText(d.epc[Z(p)]) + (d.shortRest[Z(p)] == 1 ? "-s" : "");
    else epc = d.epc[Z(p)] == 0 ? "0" : "   -";
    const double era = platform::Val(t.NumberText2);
    // Lower averages come first within each hand. At 3.25 a left-hander's key is 3.25 and a
    // right-hander's 100002.25.
    const double key = era + (throws == "R" ? kRightHandedKey : 0);
    rows.push_back({key,
                    {"", Plain(p), throws + "  " + Field(r, pr::ShortName), epc, t.OpponentAverageTexts[0],
                     t.OpponentAverageTexts[1], platform::Format(era, "##0.00"), "", platform::NumberText(key)},
                    p});
  }
  AppendSortedRows(g, rows);
  return g;
}

}  // namespace

// --- number texts ---

std::string SignedText(long long n) { return (n >= 0 ? " " : "") + std::to_string(n); }

// Pads on the left to the width, giving up outer blanks before anything else. In width 3, " 123"
// becomes "123", while " 1234" comes back as "1234": digits are never cut, so the result can be
// wider than asked.
std::string RightFitted(std::string text, std::size_t width) {
  if (text.size() > width) {
    const std::string whole = platform::Trim(text);
    if (whole.size() >= width) return whole;
    text = whole;
  }
  return std::string(width - text.size(), ' ') + text;
}

// The result is at most five characters: .300 gives " .300" and 1 gives "1.000". For a value above
// 1 the cut removes the leading blank.
std::string AverageText(double v) {
  if (v == 1) return "1.000";
  const std::string text = " " + platform::Format(v, ".000");
  return text.size() > 5 ? text.substr(text.size() - 5) : text;
}

// Integer division finds the block of nine that holds the inning: 9 gives 1, 10 and 18 give 10, 19
// gives 19. Anything below 1 counts as the first block.
int FirstInningShown(int inning) { return inning < 1 ? 1 : (inning - 1) / kInningsShown * kInningsShown + 1; }

namespace {

// Returns the player's playoff line as it stood when the game began. For a player beyond the
// stored rows it is a default record.
const records::PlayoffStatsRecord& AtStart(int side, int p) {
  static const records::PlayoffStatsRecord kNone{};
  const auto& rows = engine::TheGame().GameStatLines[Z(side)];
  return Z(p) < rows.size() ? rows[Z(p)] : kNone;
}

// --- the batter panel ---

struct BatterLine {
  // BatterSet and PlayoffBatter fill these by position, so a change of order here has to be made
  // in both.
  int ab = 0, h = 0, d = 0, t = 0, hr = 0, rbi = 0, r = 0, sb = 0, bb = 0, k = 0;
};
BatterLine BatterSet(const records::PlayerRecord& r, int k) {
  return {r.BattingBothHands(k, bl::AtBats),      r.BattingBothHands(k, bl::Hits),     r.BattingBothHands(k, bl::Doubles),
          r.BattingBothHands(k, bl::Triples),     r.BattingBothHands(k, bl::HomeRuns), r.BattingBothHands(k, bl::RunsBattedIn),
          r.BattingExtra(k).Get(bx::Runs),  r.BattingExtra(k).Get(bx::StolenBases),
          r.BattingBothHands(k, bl::Walks),       r.BattingBothHands(k, bl::Strikeouts)};
}
BatterLine PlayoffBatter(const records::PlayoffStatsRecord& r) {
  return {PlayoffBothHands(r, bl::AtBats),    PlayoffBothHands(r, bl::Hits),     PlayoffBothHands(r, bl::Doubles),
          PlayoffBothHands(r, bl::Triples),   PlayoffBothHands(r, bl::HomeRuns), PlayoffBothHands(r, bl::RunsBattedIn),
          r.BattingExtra().Get(bx::Runs),     r.BattingExtra().Get(bx::StolenBases),
          PlayoffBothHands(r, bl::Walks),     PlayoffBothHands(r, bl::Strikeouts)};
}
// The first line is taken by value, so the subtraction works on a copy and the caller's line is
// unchanged.
BatterLine Minus(BatterLine a, const BatterLine& b) {
  a.ab -= b.ab, a.h -= b.h, a.d -= b.d, a.t -= b.t, a.hr -= b.hr, a.rbi -= b.rbi, a.r -= b.r, a.sb -= b.sb;
  a.bb -= b.bb, a.k -= b.k;
  return a;
}

// Reads the shared texts without formatting anything itself, so it must be called while they still
// hold this batter's set 1.
std::string BatterSummary(const GameSnapshot& s, int side, int p) {
  const auto& r = Player(side, p);
  const auto& t = Texts();
  const SideSnapshot& d = s.side[Z(side)];
  // With a runner on and fewer than two out the sacrifice rating is shown; otherwise it is the
  // rating for bunting for a hit.
  const bool sacrifice = !s.bases.empty() && s.outs != 2;
  std::string text = "L/R " + platform::Trim(t.AverageTexts[0]) + "/" + platform::Trim(t.AverageTexts[1]);
  // The shown rating is the stored one less 100: 112 reads 12.
  const int bunt = (sacrifice ? r.Get(pr::BuntSacRating) : r.Get(pr::BuntHitRating)) - 100;
  // For the side's pitcher at bat, the pitch count takes the place of the hit-and-run and RC27
  // figures.
  if (d.fielders[kPitcherPosition] == p) {
    text += "      Bunt " + Plain(bunt) + "    Pitch Count-" + Plain(d.pitches[Z(p)]);
    if (s.displayPitchCounts == 1) text += "(EPC " + PitchCountText(d, p) + ")";
    return text;
  }
  text += (sacrifice ? "    Bunt " : "      Bunt ") + Plain(bunt);
  text += "      H/R " + Plain(r.Get(pr::HitAndRunRating));
  // Formatting first rounds to one decimal, and the way back through a number drops a closing
  // zero: 4.96 becomes 5.0 and then 5.
  text += "      RC27 " + platform::Str(platform::Val(platform::Format(platform::Val(t.RunsCreatedTexts[2]), "##0.0")));
  return text;
}

// Fills the panel for the side at bat: three statistics rows under a header, plus name, tip and
// summary. The preference chooses what the last three visible columns hold.
void BatterPanel(const GameSnapshot& s, int side, SideView& v) {
  const SideSnapshot& d = s.side[Z(side)];
  const int p = s.currentBatter;
  v.batterPanel = true;
  v.panelPlayer = p;
  int columns = s.dualBatterColumns;
  if (columns > 2) {
    columns = 0;
    // The setup in memory is put right too; it reaches the disk when the setup is next saved.
    league::League().setup.GameSetup.Set(records::game_setup::SecondScreenSetting, 0);
  }
  GridView& g = v.panel;
  g.cells = Blank(4, 13);
  g.rowShare = 0.96 / 4;
  // Nine shares are fixed, three follow from the preference and one of zero closes the list, which
  // makes the 13 columns of the cells.
  g.widths = {0.04, 0.125, 0.08, 0.08, 0.063, 0.06, 0.06, 0.08, 0.08};
  if (columns == 0) g.widths.insert(g.widths.end(), {0.08, 0.125, 0.125});
  if (columns == 1) g.widths.insert(g.widths.end(), {0.09, 0.09, 0.15});
  if (columns == 2) {
    g.widths.insert(g.widths.end(), {0.13, 0.13, 0.13});
    // This choice has three wide averages at the end, so the runs column is folded to nothing; its
    // cell is still filled.
    g.widths[8] = 0;
  }
  g.widths.push_back(0);
  static const char* const kLast[3][3] = {{" SB", "  OB%", " Slug"}, {" BB", "  K", "  OPS"}, {"  OB%", " Slug", "  OPS"}};
  g.cells[0] = {"", "  Avg", " AB", "  H", " D", " T", "HR", "RBI", "  R", kLast[columns][0], kLast[columns][1],
                kLast[columns][2], ""};
  g.cells[1][0] = "R";
  g.cells[2][0] = s.playoff ? "P" : "C";
  g.cells[3][0] = "G";
  // With no batter the headers and row letters are still shown, over empty figures.
  if (p <= 0) return;
  const auto& r = Player(side, p);
  // The position comes from the batting slot, not from the player; a slot outside 1 to 10 gives
  // position 0.
  const int slotPosition = d.slot >= 1 && d.slot <= 10 ? d.positions[Z(d.slot)] : 0;
  v.nameLine = " (" + r.Get(pr::Bats) + ")   " + RightName(r, pr::FirstName) + " " + RightName(r, pr::LastName) + " " +
               dialogs::PositionAbbreviation(slotPosition);
  v.toolTip = "Click to view statistics for " + RightName(r, pr::FirstName) + " " + RightName(r, pr::LastName);
  // In a playoff game the rows' averages are the playoff ones (this game's part
  // in row 3); the flag is down again once the rows are formatted.
  struct PlayoffLines {
    // Lowering the flag in a destructor covers an exception out of the loop as well as its normal
    // end.
    ~PlayoffLines() { league::CallerFlags().ShowPlayoffLines = false; }
  } const playoffLinesLowered;
  for (int k = 1; k <= 3; ++k) {
    league::CallerFlags().ShowPlayoffLines = s.playoff;
    league::FormatBattingLine(side, p, k, s.playoff, &AtStart(side, p));
    // The summary is taken in the first turn because it needs the texts of set 1, which the next
    // turn replaces.
    if (k == 1) v.summary = BatterSummary(s, side, p);
    BatterLine line = BatterSet(r, k);
    if (s.playoff && k == 2) line = PlayoffBatter(Playoff(side, p));
    // Row 3 of a playoff game is the running playoff line less the line from the game's start. Row
    // 2 is the whole playoff line.
    if (s.playoff && k == 3) line = Minus(PlayoffBatter(Playoff(side, p)), PlayoffBatter(AtStart(side, p)));
    const auto& t = Texts();
    const double ob = platform::Val(t.OnBaseTexts[2]), slug = platform::Val(t.SluggingTexts[2]);
    auto& row = g.cells[Z(k)];
    row[1] = AverageCell(platform::Val(t.AverageTexts[2]));
    row[2] = RightFitted(SignedText(line.ab), 3);
    row[3] = RightFitted(SignedText(line.h), 3);
    row[4] = RightFitted(SignedText(line.d), 2);
    row[5] = RightFitted(SignedText(line.t), 2);
    row[6] = RightFitted(SignedText(line.hr), 2);
    row[7] = RightFitted(SignedText(line.rbi), 3);
    row[8] = RightFitted(SignedText(line.r), 3);
    const std::string obCell = AverageCell(ob), slugCell = " " + platform::Format(slug, ".000"), opsCell = OpsCell(ob + slug);
    if (columns == 0) {
      row[9] = RightFitted(SignedText(line.sb), 3);
      row[10] = obCell;
      row[11] = slugCell;
    } else if (columns == 1) {
      row[9] = RightFitted(SignedText(line.bb), 3);
      row[10] = RightFitted(SignedText(line.k), 3);
      row[11] = opsCell;
    } else {
      row[9] = obCell;
      row[10] = slugCell;
      row[11] = opsCell;
    }
  }
}

// --- the pitcher panel ---

std::string SplitText(const records::PlayerRecord& r, std::size_t element) {
  const int ab = r.PitchingAllowed(element).Get(bl::AtBats), h = r.PitchingAllowed(element).Get(bl::Hits);
  // The average is rounded to three places before it is compared, so 1999 hits in 2000 at-bats
  // count as 1 and print "1.000", not a blank and a four-digit text. No at-bats or no hits give "
  // .000".
  const double v = ab > 0 && h > 0 ? platform::Val(platform::Format(static_cast<double>(h) / ab, "#.###")) : 0;
  if (v == 0) return " .000";
  if (v >= 1) return "1.000";
  return " " + platform::Format(v, ".000");
}

// The record comes in as an argument, apart from side and player, so that a playoff game can pass
// a copy whose set 3 holds this game's figures.
std::string PitcherSummary(const GameSnapshot& s, int side, int p, const records::PlayerRecord& r) {
  const SideSnapshot& d = s.side[Z(side)];
  std::string text = "Pitches:" + SignedText(d.pitches[Z(p)]) + " ";
  // Integer division rounds the count down to a multiple of five: 43 is shown as 40.
  text += s.displayPitchCounts == 1 ? "(" + Plain(d.epc[Z(p)] / 5 * 5) + ") " : " ";
  const int outs = r.Pitching(3).Get(pl::OutsPitched);
  // Outs become innings with the spare outs as the decimal digit: 20 outs are 6 innings and 2
  // outs, shown as 6.2.
  text += platform::Format(outs / 3 + (outs % 3) / 10.0, "#0.0") + " IP  ";
  const int hits = r.PitchingAllowedBothHands(3, bl::Hits), er = r.Pitching(3).Get(pl::EarnedRuns);
  const int walks = r.PitchingAllowedBothHands(3, bl::Walks), ks = r.PitchingAllowedBothHands(3, bl::Strikeouts);
  // Hits, earned runs, walks and strikeouts are named only when there are some, which keeps the
  // line short early in a game.
  if (hits > 0) text += SignedText(hits) + " H ";
  if (er > 0) text += SignedText(er) + " ER ";
  if (walks > 0) text += SignedText(walks) + " BB ";
  if (ks > 0) text += SignedText(ks) + " K";
  return text + "   L/R" + SplitText(r, 1) + "/" + SplitText(r, 4);
}

struct PitcherLine {
  double era = 0, innings = 0, average = 0;
  int w = 0, l = 0, sv = 0, h = 0, hr = 0, bb = 0, k = 0;
};
// Builds a playoff pitching line, either the whole of it or, with gamePart, only what was added
// since the game began.
PitcherLine PlayoffPitcher(const records::PlayoffStatsRecord& now, const records::PlayoffStatsRecord& start,
                           bool gamePart) {
  // Each figure goes through this one helper, so the start line is taken off from all of them or
  // from none. The rates below are then worked out from the reduced counts.
  const auto part = [&](auto get) { return get(now) - (gamePart ? get(start) : 0); };
  PitcherLine line;
  const int er = part([](const auto& r) { return static_cast<int>(r.Pitching().Get(pl::EarnedRuns)); });
  const int outs = part([](const auto& r) { return static_cast<int>(r.Pitching().Get(pl::OutsPitched)); });
  // Earned runs per 27 outs, that is per nine innings: 2 runs in 18 outs give 3.00. Without an out
  // the average is 0, which also avoids dividing by zero.
  line.era = outs > 0 ? platform::Val(platform::Format(er * 27.0 / outs, "#0.00")) : 0;
  line.innings = outs / 3 + (outs % 3) / 10.0;
  line.w = part([](const auto& r) { return static_cast<int>(r.Pitching().Get(pl::Wins)); });
  line.l = part([](const auto& r) { return static_cast<int>(r.Pitching().Get(pl::Losses)); });
  line.sv = part([](const auto& r) { return static_cast<int>(r.Pitching().Get(pl::Saves)); });
  line.h = part([](const auto& r) { return PlayoffAllowed(r, bl::Hits); });
  line.hr = part([](const auto& r) { return PlayoffAllowed(r, bl::HomeRuns); });
  line.bb = part([](const auto& r) { return PlayoffAllowed(r, bl::Walks); });
  line.k = part([](const auto& r) { return PlayoffAllowed(r, bl::Strikeouts); });
  const int ab = part([](const auto& r) { return PlayoffAllowed(r, bl::AtBats); });
  line.average = ab > 0 ? static_cast<double>(line.h) / ab : 0;
  return line;
}

// Fills the same panel for the side in the field, from the player at its pitcher's position. As
// for the batter, the headers stay when there is nobody to show.
void PitcherPanel(const GameSnapshot& s, int side, SideView& v) {
  const int p = s.side[Z(side)].fielders[kPitcherPosition];
  v.batterPanel = false;
  v.panelPlayer = p;
  GridView& g = v.panel;
  g.cells = Blank(4, 11);
  g.rowShare = 0.96 / 4;
  g.widths = {0.05, 0.135, 0.07, 0.07, 0.07, 0.135, 0.09, 0.07, 0.09, 0.09, 0.135};
  g.cells[0] = {"", "  ERA", " W", " L", " S", "   IP", "  H", "HR", " BB", "  K", "  Avg"};
  g.cells[1][0] = "R";
  g.cells[2][0] = s.playoff ? "P" : "C";
  g.cells[3][0] = "G";
  if (p <= 0) return;
  const auto& r = Player(side, p);
  v.nameLine = "(" + r.Get(pr::Throws) + ")   " + RightName(r, pr::FirstName) + " " + RightName(r, pr::LastName) + " P";
  v.toolTip = "Click to view statistics for " + RightName(r, pr::FirstName) + " " + RightName(r, pr::LastName);
  if (s.playoff) {
    // A playoff game credits the playoff line and leaves the game line (set 3)
    // to the box: the summary reads a copy with this game's part put in it.
    records::PlayerRecord game = r;
    // Both records are local copies, so putting this game's part into them leaves the loader's own
    // records as they are.
    records::PlayoffStatsRecord playoff = Playoff(side, p);
    season::SetGameStatLinesOf(game, playoff, AtStart(side, p));
    v.summary = PitcherSummary(s, side, p, game);
  } else {
    v.summary = PitcherSummary(s, side, p, r);
  }
  for (int k = 1; k <= 3; ++k) {
    FormatPitcher(side, p, k);
    const auto& t = Texts();
    PitcherLine line;
    // In a playoff game rows 2 and 3 are computed from the playoff record; row 1 keeps the
    // formatted season texts.
    if (s.playoff && k >= 2) {
      line = PlayoffPitcher(Playoff(side, p), AtStart(side, p), k == 3);
    } else {
      line.era = platform::Val(t.NumberText2);
      line.innings = platform::Val(t.NumberText);
      line.w = r.Pitching(k).Get(pl::Wins);
      line.l = r.Pitching(k).Get(pl::Losses);
      line.sv = r.Pitching(k).Get(pl::Saves);
      line.h = r.PitchingAllowedBothHands(k, bl::Hits);
      line.hr = r.PitchingAllowedBothHands(k, bl::HomeRuns);
      line.bb = r.PitchingAllowedBothHands(k, bl::Walks);
      line.k = r.PitchingAllowedBothHands(k, bl::Strikeouts);
      line.average = platform::Val(t.OpponentAverageTexts[2]);
    }
    auto& row = g.cells[Z(k)];
    row[1] = RightFitted(platform::Format(line.era, "#0.00"), 5);
    row[2] = RightFitted(SignedText(line.w), 2);
    row[3] = RightFitted(SignedText(line.l), 2);
    row[4] = RightFitted(SignedText(line.sv), 2);
    // Only the game row shows the odd outs. The longer rows show whole innings, so a playoff total
    // of 61.2 reads 61.
    row[5] = RightFitted(platform::Format(line.innings, k == 3 ? "#0.0" : "##0"), 5);
    row[6] = RightFitted(SignedText(line.h), 3);
    row[7] = RightFitted(SignedText(line.hr), 2);
    row[8] = RightFitted(SignedText(line.bb), 3);
    row[9] = RightFitted(SignedText(line.k), 3);
    row[10] = AverageCell(line.average);
  }
}

// --- line score ---

std::string TeamName(const GameSnapshot& s, const records::TeamRecord& t) {
  const std::string city = platform::Trim(t.Get(tr::City));
  const int wins = t.Get(tr::Wins), losses = t.Get(tr::Losses);
  // The record is added only when the preference asks for it and the team has a decision to show.
  if (s.teamRecords != 1 || wins + losses <= 0) return city;
  const std::string record = " " + Plain(wins) + "-" + Plain(losses);
  // Only the city is shortened, so the record can always be read whole. Fourteen letters with "
  // 62-40" make 20, over the limit of 18, and the city is cut to 12; twelve letters with the same
  // record fit exactly.
  return city.size() + record.size() > kTeamNameWithRecord ? platform::Left(city, kCityBesideRecord) + record
                                                           : city + record;
}

// Innings 10 to 19 read 0 to 9, 20 to 39 likewise, 40 on read 10 on.
int InningHeader(int i) {
  // Ten comes off for each threshold passed: 23 is above 9 and 19 and gives 3.
  int header = i;
  for (int above : {9, 19, 29})
    if (i > above) header -= 10;
  return header;
}

// Lays out 17 columns: the name, nine innings in threes with thin gaps at 4, 8 and 12, and four
// totals from 13 on.
GridView LineScore(const GameSnapshot& s) {
  GridView g;
  g.cells = Blank(3, kLineScoreColumns);
  g.rowShare = 0.96 / 3;
  g.widths.assign(kLineScoreColumns, 0.04);
  for (int c : {4, 8, 12}) g.widths[Z(c)] = 0.005;
  g.widths[13] = g.widths[14] = g.widths[15] = 0.06;
  g.widths[16] = 0.08;
  double rest = 1;
  // The name takes what the others leave: they add up to 0.635, so it gets 0.365. The count starts
  // at column 1 because column 0 still holds its placeholder share.
  for (int c = 1; c < kLineScoreColumns; ++c) rest -= g.widths[Z(c)];
  g.widths[0] = rest;
  g.cells[0][13] = " R";
  g.cells[0][14] = " H";
  g.cells[0][15] = " E";
  g.cells[0][16] = "LOB";
  const int first = FirstInningShown(s.inning);
  int column = 1;
  for (int i = first; i < first + kInningsShown; ++i) {
    g.cells[0][Z(column)] = Plain(InningHeader(i));
    for (int side = 1; side <= 2; ++side) {
      const auto& byInning = s.side[Z(side)].runsByInning;
      const int runs = Z(i) < byInning.size() ? byInning[Z(i)] : 0;
      // An inning's column has room for one digit, so ten runs or more become a star.
      const std::string t = runs > 9 ? "*" : Plain(runs);
      std::string shown;
      if (i < s.inning) shown = t;
      else if (i == s.inning) {
        // In the current inning the visitors' runs stand once the home side bats, while the side
        // at bat shows a figure only after it has scored. Until then, and in innings to come, the
        // cell is empty.
        const bool atBat = s.battingSide == side;
        const bool visitorsDone = side == 1 && s.battingSide == 2;
        if (visitorsDone || (atBat && runs >= 1)) shown = t;
      }
      g.cells[Z(side)][Z(column)] = shown;
    }
    // After every third inning the step is two, over the gap column. This holds in later blocks
    // too, since each starts one past a multiple of nine.
    column += i % 3 == 0 ? 2 : 1;
  }
  for (int side = 1; side <= 2; ++side) {
    const SideSnapshot& d = s.side[Z(side)];
    auto& row = g.cells[Z(side)];
    row[0] = TeamName(s, Team(d.team));
    row[13] = RightFitted(SignedText(d.runs), 2);
    row[14] = RightFitted(SignedText(d.hits), 2);
    row[15] = RightFitted(SignedText(d.errors), 2);
    row[16] = RightFitted(SignedText(d.leftOnBase), 3);
  }
  return g;
}

std::string CountLine(const GameSnapshot& s) {
  return "Inning:" + SignedText(s.inning) + "           Outs:" + SignedText(s.outs) + "          " + Plain(s.balls) +
         "-" + Plain(s.strikes) + "  ";
}

// Gives the photo's path, or an empty text when there is no player or no usable file. The file is
// looked up by its host path, but the path returned is the one in the league's own form.
std::string PhotoOf(const GameSnapshot& s, int side, int p) {
  if (p <= 0) return "";
  const std::string path = s.photoFolder + platform::Trim(Player(side, p).Get(pr::PhotoFile));
  std::error_code error;
  const auto host = platform::HostPath(path);
  if (!std::filesystem::is_regular_file(host, error)) return "";
  // The error code form does not throw if the file goes away after the test above. Files of ten
  // bytes or fewer count as no photo.
  const std::uintmax_t size = std::filesystem::file_size(host, error);
  return !error && size > kSmallestPhoto ? path : "";
}

}  // namespace

GameView BuildGameView(const GameSnapshot& s) {
  GameView view;
  // During a quick zoom the default view goes back with painted still false, before anything is
  // formatted.
  if (s.zooming) return view;
  view.painted = true;
  // The formatters' shared selection and texts are the game's: kept and put back.
  const KeptLines kept;
  for (int side = 1; side <= 2; ++side) {
    SideView& v = view.side[Z(side)];
    const SideSnapshot& d = s.side[Z(side)];
    const auto& team = Team(d.team);
    v.title = Title(team);
    v.abbreviation = platform::Trim(team.Get(tr::Abbreviation));
    v.fore = team.Get(tr::ForegroundColor);
    v.back = team.Get(tr::BackgroundColor);
    const auto& managers = league::League().teams.ManagerTable;
    // The third colour comes from the manager table, which may have no entry for this team; the
    // view then keeps its default.
    if (d.team >= 0 && Z(d.team) < managers.size()) v.third = managers[Z(d.team)].Get(records::manager::ThirdColor);
    v.lineup = LineupGrid(s, side);
    v.bench = BenchGrid(s, side);
    v.bullpen = BullpenGrid(s, side);
    // Each side gets one panel: the batter's for the side at bat, the pitcher's for the other.
    if (side == s.battingSide) BatterPanel(s, side, v);
    else PitcherPanel(s, side, v);
  }
  view.lineScore = LineScore(s);
  view.countLine = CountLine(s);
  view.side[Z(s.fieldingSide)].photo = PhotoOf(s, s.fieldingSide, s.side[Z(s.fieldingSide)].fielders[kPitcherPosition]);
  // The batter's photo is of the player in the batting slot.
  const SideSnapshot& batting = s.side[Z(s.battingSide)];
  // An unset slot gives player 0, for which PhotoOf returns an empty text. The panel goes by the
  // current batter instead, so the two are looked up separately.
  const int inSlot = batting.slot >= 1 && Z(batting.slot) < batting.order.size() ? batting.order[Z(batting.slot)] : 0;
  view.side[Z(s.battingSide)].photo = PhotoOf(s, s.battingSide, inSlot);
  return view;
}

}  // namespace halvar::game::second_screen
