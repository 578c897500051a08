// The bench dialogs' rules.
#include "game/dialogs/bench.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "engine/core/club_summary.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "engine/manager/pitching/pitching_state.h"
#include "engine/manager/substitution.h"
#include "engine/manager/tactics_decisions.h"
#include "formulas/state.h"
#include "game/substitution_rules.h"
#include "game/ingame_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::game::dialogs {
namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace fl = records::fielding_line;
// Holds the rules behind the bench windows: who may pinch hit, run or take a position, what the
// lists and panels show, and what a confirmed choice does to the lineup. The list functions read
// the roster and the game state; PinchHit, ReplaceFielder and PinchRun check their input, ask the
// person and then change the shared game state. The lineup is held in three tables that must
// agree: the batter in each slot, the position of each slot and the fielder at each position. The
// stat panels go through shared formula texts, so a player is formatted just before his texts are
// read.
engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// The side tables are indexed by 1 and 2, so this test comes before a side is used as an index.
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int p) { return p >= 1 && p <= engine::kLineupPlayers; }
constexpr int kRosterPlaces = 100;

// Neither index is checked here; callers test the side and the player first.
const records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

// Looks at slots 1 to 9 alone; callers that care about place 10 test it themselves.
bool InSlots(int side, int player) {
  for (int k = 1; k <= 9; ++k)
    if (G().BattingOrder[Z(side)][Z(k)] == player) return true;
  return false;
}
// Should he stand in two slots, the higher one is returned; 0 means he is in none.
int LastSlotHolding(int side, int player) {
  int slot = 0;
  for (int k = 1; k <= 9; ++k)
    if (G().BattingOrder[Z(side)][Z(k)] == player) slot = k;
  return slot;
}
// The bases hold bare roster numbers with no side, so the answer has meaning for the batting side.
bool OnBase(int player) {
  const auto& g = G();
  return g.RunnerOnBase[1] == player || g.RunnerOnBase[2] == player || g.RunnerOnBase[3] == player;
}
// Position 10, the designated hitter, counts as fielding here.
bool Fielding(int side, int player) {
  for (int pos = 1; pos <= 10; ++pos)
    if (G().FieldersByPosition[Z(side)][Z(pos)] == player) return true;
  return false;
}
int CurrentPitcherOf(int side) {
  const auto& g = G();
  // The count of pitchers used is also the index of the latest one. The clamp keeps a count
  // outside the list from reading past it.
  const int used = std::clamp(g.PitchersUsedCount[Z(side)], 0, static_cast<int>(g.PitchersUsed[Z(side)].size()) - 1);
  return g.PitchersUsed[Z(side)][Z(used)];
}
int RealGamesAt(const records::PlayerRecord& r, int pos) { return r.Fielding(pos, 1).Get(fl::Games); }
// The first position with the most real games; `none` when he has none.
int MostGamesPosition(const records::PlayerRecord& r, int none) {
  int best = none, most = 0;
  for (int p = 1; p <= 9; ++p)
    if (RealGamesAt(r, p) > most) {
      best = p;
      most = RealGamesAt(r, p);
    }
  return best;
}
std::string Ops(const std::string& onBase, const std::string& slugging) {
  // Adds the two printed figures, so .350 and .500 give .850.
  return platform::Format(platform::Val(onBase) + platform::Val(slugging), "#.000");
}
std::string BaseWord(int base) { return base == 1 ? "1st" : base == 2 ? "2nd" : base == 3 ? "3rd" : ""; }

void Announce(int side, const std::string& text, const std::string& title, const Person& person) {
  TellSubstitution(text);
  person.ShowLines();
  const auto& g = G();
  const int other = side == 1 ? 2 : 1;
  // The message box is for a person whose computer opponent made the change; the substitution text
  // above is passed on in every case.
  if (!InternetClient() && g.ManagerKind[Z(other)] == league::ManagerKind::Human && g.ManagerKind[Z(side)] == league::ManagerKind::Computer) person.Tell(text, title);
}

std::array<std::array<std::string, 5>, 4> LinePanel(const std::string& name, bool pitcher, const char* opsHead = "  Ops") {
  // Filled cell by cell: clang 14 crashes on braced lists for this array.
  std::array<std::array<std::string, 5>, 4> cells;
  const char* heads[4] = {"  Avg", "   Ob", " Slug", opsHead};
  cells[0][0] = name;
  for (std::size_t c = 0; c < 4; ++c) cells[0][c + 1] = heads[c];
  const char* rows[3] = {"vs Lefty", "vs Righty", "Total"};
  // Reads whatever was formatted last, so FormatBatter or FormatPitcher must have run for this
  // player before the call.
  const auto& t = formulas::Formulas();
  for (int r = 1; r <= 3; ++r) {
    // The texts are held as 0 for lefties, 1 for righties and 2 for the total.
    const std::size_t k = Z(r - 1);
    const std::string& avg = pitcher ? t.OpponentAverageTexts[k] : t.AverageTexts[k];
    const std::string& ob = pitcher ? t.OpponentOnBaseTexts[k] : t.OnBaseTexts[k];
    const std::string& slug = pitcher ? t.OpponentSluggingTexts[k] : t.SluggingTexts[k];
    auto& row = cells[Z(r)];
    row[0] = rows[r - 1];
    row[1] = avg;
    row[2] = ob;
    row[3] = slug;
    row[4] = Ops(ob, slug) + " ";
  }
  return cells;
}

}  // namespace

// --- the pinch hitter ---

std::array<std::string, 17> PinchHitterHeadings(int group) {
  return {group == 1 ? "Left Handed Hitters" : group == 2 ? "Right Handed Hitters" : "Switch Hitters",
          "Pos", "  Ab", "  Avg", "   Ob", " Slug", "  Ops", " Avg/L", "  Ob/L", "Slug/L", " Ops/L",
          " Avg/R", "  Ob/R", "Slug/R", "Ops/R", "Bunt", " H&R"};
}

std::array<int, 17> PinchHitterColumnTwips() {
  // The widths match PinchHitterHeadings and the row cells column by column, so a change to one
  // needs the same change in the others.
  std::array<int, 17> widths{};
  widths.fill(630);
  widths[0] = 1800;
  widths[1] = 400;
  widths[2] = 410;
  widths[15] = widths[16] = 520;
  return widths;
}

bool PinchHitterCandidate(int side, int p, bool includePitchers) {
  if (!IsSide(side) || !IsPlayer(p) || p > kRosterPlaces) return false;
  const auto& g = G();
  const auto& r = Player(side, p);
  // Leaving pitchers out switches on three further tests below; the other tests apply to
  // everybody.
  const bool excluded = !includePitchers;
  const int realPitched = r.Pitching(1).Get(pl::Games);
  const int realBatted = r.BattingExtra(1).Get(be::Games);
  if (!engine::tactics::OnClub(side, p)) return false;
  if (engine::tactics::LineupEntry(side, p) > 0) return false;
  if (g.PitchesThrown[Z(side)][Z(p)] > 0) return false;
  if (excluded && r.Pitching(3).Get(pl::OutsPitched) > 0) return false;
  // From two games pitched, he needs at least three more games in the batting line than on the
  // mound: 10 pitched and 12 batted is out, 13 passes.
  if (excluded && realPitched >= 2 && realBatted < realPitched + 3) return false;
  if (r.Pitching(3).Get(pl::BattersFaced) > 0) return false;
  if (r.Pitching(3).Get(pl::Games) > 0 || r.BattingExtra(3).Get(be::Games) > 0) return false;
  if (engine::tactics::OutOfGame(side, p) == 1) return false;
  if (CurrentPitcherOf(side) == p || g.FieldersByPosition[Z(side)][1] == p) return false;
  // Catches what the test above lets by, such as one game of each. A man with no games of either
  // kind is also left out.
  if (excluded && realPitched >= realBatted) return false;
  if (OnBase(p)) return false;
  // The clamp keeps the slot inside the table. The direct comparison covers places 0 and 10, which
  // InSlots does not look at.
  if (g.BattingOrder[Z(side)][Z(std::clamp(g.BattingSlot[Z(side)], 0, 10))] == p || InSlots(side, p)) return false;
  return true;
}

std::vector<BenchRow> PinchHitterRows(int side, int group, bool includePitchers) {
  std::vector<BenchRow> rows;
  if (!IsSide(side) || group < 1 || group > 3) return rows;
  KeptLines kept;
  const int set = ShownSet();
  const bool hide = HideRealStats();
  const auto& t = formulas::Formulas();
  for (int p = 1; p <= kRosterPlaces; ++p) {
    if (!PinchHitterCandidate(side, p, includePitchers)) continue;
    const std::string bats(Player(side, p).Get(pr::Bats));
    // Anything but R, S or B counts as left-handed.
    const int g = bats == "R" ? 2 : (bats == "S" || bats == "B") ? 3 : 1;
    if (g != group) continue;
    FormatBatter(side, p, set);
    // Each group is ordered by its own average, so the keys never share a row.
    const std::size_t keyEntry = group == 1 ? 0 : group == 2 ? 1 : 2;
    BenchRow row;
    row.player = p;
    row.key = platform::Val(t.AverageTexts[keyEntry]);
    const auto& r = Player(side, p);
    auto& c = row.cells;
    c[0] = LastName(side, p) + "," + platform::Trim(r.Get(pr::FirstName));
    // A man with no games in the field gets position 10, the designated hitter, from 1973 on, the
    // year that rule came in, and 11 before it.
    const int main = MostGamesPosition(r, r.Get(pr::Year) < 1973 ? 11 : 10);
    c[1] = PositionAbbreviation(main);
    if (!hide) c[2] = std::to_string(r.RealBattingTotals().Get(bl::AtBats));
    // The total comes first, then lefties, then righties, as the headings have it. The second
    // round fills cells 7 to 10 from entry 0.
    const std::size_t order[3] = {2, 0, 1};
    for (int k = 0; k < 3; ++k) {
      const std::size_t e = order[k];
      c[Z(3 + 4 * k)] = t.AverageTexts[e] + " ";
      c[Z(4 + 4 * k)] = t.OnBaseTexts[e] + " ";
      c[Z(5 + 4 * k)] = t.SluggingTexts[e] + " ";
      c[Z(6 + 4 * k)] = Ops(t.OnBaseTexts[e], t.SluggingTexts[e]) + "  ";
    }
    // Cells left empty here still keep their columns, so the headings stay in line.
    if (!hide) {
      // The rating is shown less 100: a stored 150 appears as 50.
      c[15] = std::to_string(r.Get(pr::BuntSacRating) - 100);
      c[16] = std::to_string(r.Get(pr::HitAndRunRating));
    }
    rows.push_back(row);
  }
  // Sorts upward, so the best average of the group ends up last.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i; j < rows.size(); ++j)
      if (rows[i].key > rows[j].key) std::swap(rows[i], rows[j]);
  return rows;
}

std::array<std::array<std::string, 5>, 4> PitcherPanel() {
  KeptLines kept;
  const int fs = G().FieldingSide;
  const int pitcher = IsSide(fs) ? G().FieldersByPosition[Z(fs)][1] : 0;
  // With no pitcher on the mound nothing is formatted and the panel gets an empty name.
  if (IsPlayer(pitcher)) FormatPitcher(fs, pitcher, ShownSet());
  return LinePanel(IsPlayer(pitcher) ? FirstLast(fs, pitcher) : "", true);
}

std::array<std::array<std::string, 5>, 4> BatterPanel() {
  KeptLines kept;
  const int bs = G().BattingSide;
  const int batter = G().CurrentBatter;
  if (IsSide(bs) && IsPlayer(batter)) FormatBatter(bs, batter, ShownSet());
  return LinePanel(IsSide(bs) && IsPlayer(batter) ? FirstLast(bs, batter) : "", false);
}

namespace {
std::string FrameCaption(int side, int player, records::TextAt<1> hand) {
  if (!IsSide(side) || !IsPlayer(player)) return "";
  return platform::Trim(Player(side, player).Get(pr::FirstName)) + " " + platform::RTrim(Player(side, player).Get(pr::LastName)) +
         " (" + std::string(Player(side, player).Get(hand)) + ")";
}
}  // namespace

std::string PitcherFrameCaption() {
  const int fs = G().FieldingSide;
  return FrameCaption(fs, IsSide(fs) ? G().FieldersByPosition[Z(fs)][1] : 0, pr::Throws);
}

std::string BatterFrameCaption() { return FrameCaption(G().BattingSide, G().CurrentBatter, pr::Bats); }

int LineupBatterAt(int side, int row) {
  // Rows count from 0 and batting slots from 1, so row 8 is slot 9. An empty slot gives 0.
  if (!IsSide(side) || row < 0 || row > 8) return 0;
  const int p = G().BattingOrder[Z(side)][Z(row + 1)];
  return IsPlayer(p) ? p : 0;
}

LineupBatter LineupBatterPanel(int side, int row) {
  KeptLines kept;
  LineupBatter b;
  b.player = LineupBatterAt(side, row);
  if (b.player > 0) {
    FormatBatter(side, b.player, ShownSet());
    b.frame = FirstLast(side, b.player) + " - " + CityOf(side);
  }
  b.cells = LinePanel(b.player > 0 ? FirstLast(side, b.player) : "", false, "  OPS");
  return b;
}

namespace {
// A playoff game counts the designated hitter's turns in his playoff lines.
int DhPlateAppearances(int side, int player) {
  if (!engine::TheGame().Today.playoff) return engine::tactics::GamePlateAppearances(Player(side, player));
  namespace bl = records::batting_line;
  const auto& po = league::TeamLoader().GamePlayoffStats[Z(side)][Z(player)];
  int n = 0;
  for (std::size_t k : {std::size_t{1}, std::size_t{2}}) {
    const auto line = po.Batting(k);
    // Walks, hit batters and sacrifices are counted beside at-bats, so a hitter who has just
    // walked has had his turn.
    n += line.Get(bl::AtBats) + line.Get(bl::Walks) + line.Get(bl::HitByPitch) + line.Get(bl::SacrificeHits) +
         line.Get(bl::SacrificeFlies);
  }
  return n;
}
}  // namespace

std::string ViewCaption(int side, int player) { return "View " + (IsSide(side) ? FirstLast(side, player) : " "); }

// The checks come first, then the person's consent, and the lineup changes last, so a refusal or a
// no leaves the game as it was.
Change PinchHit(int p, const Person& person) {
  const auto& g = G();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (!IsSide(bs) || !IsPlayer(p)) return Change::Beep();
  const int slot = g.BattingSlot[Z(bs)];
  if (slot < 1 || slot > 9) return Change::Beep();
  // The rule holds while the other side is still on its first pitcher; a second pitcher lifts it.
  if (g.SlotPositions[Z(bs)][Z(slot)] == 10 && IsSide(fs) && g.PitchersUsedCount[Z(fs)] == 1) {
    const int dh = g.BattingOrder[Z(bs)][Z(slot)];
    // More than one entry in the slot means the first designated hitter has already been replaced,
    // so 999 stands for a met requirement.
    const int appearances =
        g.SlotEntryCount[Z(bs)][Z(slot)] > 1 ? 999 : (IsPlayer(dh) ? DhPlateAppearances(bs, dh) : 0);
    if (appearances == 0 && dh > 0)
      return Change::Refused("The DH must bat at least once or the opposing pitcher replaced before replacing the DH!");
  }
  const std::string q = "Enter " + FirstLast(bs, p) + " to pinch hit?";
  if (!person.Ask(q, q)) return {};
  // The bench lists only players free to enter; anyone else changes nothing.
  if (!SendPinchHitter(bs, p, false)) return {};
  // A computer defence sets itself for the new batter (it does nothing for a person's).
  engine::SetDefensiveAlignment();
  Change c;
  c.made = true;
  // The new lineup is marked for sending when one side is the local one of a linked game.
  c.sendLineup = g.LocalSide > 0;
  return c;
}

// --- the quick fielder ---

std::string FielderLabel(int pos) {
  const auto& g = G();
  const int fs = g.FieldingSide;
  if (!IsSide(fs) || pos < 1 || pos > 9) return "Missing Fielder!";
  const int f = g.FieldersByPosition[Z(fs)][Z(pos)];
  if (!IsPlayer(f)) return "Missing Fielder!";
  const auto& ratings = league::PositionRatings();
  const double value = ratings.PositionFieldingValues[Z(pos)][Z(fs)][Z(f)];
  std::string text = std::to_string(ratings.PositionRangeRatings[Z(pos)][Z(fs)][Z(f)]) + " " + FirstLast(fs, f);
  // A value below 1 prints without its leading digit, so a space holds that column: .975 lines up
  // with 1.000.
  if (value < 1) text += " ";
  text += " " + platform::Format(value, "#.000");
  const auto& r = Player(fs, f);
  if (pos == 2) text += " Arm" + platform::Str(r.Get(pr::CatcherArm));
  if (pos >= 7) text += " Arm" + platform::Str(r.Get(pr::OutfieldArm));
  return text;
}

std::vector<FielderLine> FielderLines(int pos, bool showAll) {
  std::vector<FielderLine> lines;
  const auto& g = G();
  const int fs = g.FieldingSide;
  if (!IsSide(fs) || pos < 2 || pos > 9) return lines;
  const auto& ratings = league::PositionRatings();
  for (int m = 1; m <= kRosterPlaces; ++m) {
    const auto& r = Player(fs, m);
    const bool gamesAtPos = RealGamesAt(r, pos) != 0;
    // 99 stands for a man with no open spot in the batting order.
    int mark = 99;
    // The tests below switch this on and off in turn and the last match wins, so they cannot be
    // reordered freely.
    bool flag = true;
    if (!engine::tactics::OnClub(fs, m)) flag = false;
    if (!gamesAtPos && r.Get(pr::RangeRating, Z(pos)) == 0 && !showAll) flag = false;
    bool anyField = false;
    // Position 1 is not looked at, so a man who has only pitched is dropped here.
    for (int q = 2; q <= 9; ++q) anyField = anyField || RealGamesAt(r, q) != 0;
    if (!anyField) flag = false;
    // Brings back, for the full list, a man with a run scored and no games pitched, even if a test
    // above had dropped him.
    if (showAll && r.BattingExtra(1).Get(be::Runs) >= 1 && r.Pitching(1).Get(pl::Games) == 0) flag = true;
    if (engine::tactics::OutOfGame(fs, m) == 1) flag = false;
    if (Fielding(fs, m) || InSlots(fs, m) || g.BattingOrder[Z(fs)][10] == m) flag = false;
    if (engine::tactics::LineupEntry(fs, m) > 0) flag = false;
    // A man in the batting order was dropped just above. He returns if his slot has no field
    // position: 0 for vacant, 11 or 12 for one who came in to hit or run.
    for (int k = 1; k <= 9; ++k) {
      if (g.BattingOrder[Z(fs)][Z(k)] != m || !(gamesAtPos || showAll)) continue;
      const int sp = g.SlotPositions[Z(fs)][Z(k)];
      if (sp == 0 || sp == 11 || sp == 12) {
        flag = true;
        mark = sp;
      }
    }
    // Asked again because the loop above may have put a current fielder back on the list.
    if (Fielding(fs, m)) flag = false;
    // A man already in the order who has played this position is offered too, so two fielders can
    // change places.
    for (int k = 1; k <= 9; ++k)
      if (g.BattingOrder[Z(fs)][Z(k)] == m && gamesAtPos && g.SlotPositions[Z(fs)][Z(k)] <= 9) flag = true;
    // Repeated as the last word, since the tests that switch a man on do not ask whether he is on
    // the club.
    if (!engine::tactics::OnClub(fs, m)) flag = false;
    if (!flag) continue;
    FielderLine line;
    line.player = m;
    line.inLineup = mark == 0 || mark == 11 || mark == 12 || InSlots(fs, m);
    // The position asked for is shown if he has games or a range rating there, otherwise the one
    // he played most.
    const int shown = gamesAtPos || r.Get(pr::RangeRating, Z(pos)) != 0 ? pos : MostGamesPosition(r, 0);
    std::string text = line.inLineup ? "*" : " ";
    const std::string abbreviation = "  " + PositionAbbreviation(shown);
    // Keeps the last two characters, so a one-letter position is set to the right: C becomes a
    // space and C.
    text += abbreviation.substr(abbreviation.size() - 2) + "  ";
    std::string name = r.Get(pr::ShortName);
    // Pads a short name and cuts a long one to 15 characters, so the figures after it line up.
    name.resize(15, ' ');
    text += name;
    if (!HideRealStats()) {
      const std::string range = "   " + platform::Str(ratings.PositionRangeRatings[Z(pos)][Z(fs)][Z(m)]);
      const std::string value = "      " + platform::Format(ratings.PositionFieldingValues[Z(pos)][Z(fs)][Z(m)], "#.000");
      // Five characters are kept, so .975 gets a leading space and 1.000 fills the column.
      text += " " + range.substr(range.size() - 2) + "    " + value.substr(value.size() - 5);
      if (pos == 2) text += "   Arm" + platform::Str(r.Get(pr::CatcherArm));
      if (pos >= 7) text += "   Arm" + platform::Str(r.Get(pr::OutfieldArm));
    }
    line.text = text;
    lines.push_back(line);
  }
  return lines;
}

Change ReplaceFielder(int pos, const FielderLine& line, const Person& person) {
  auto& g = G();
  const int fs = g.FieldingSide;
  const int m = line.player;
  if (!IsSide(fs) || pos < 2 || pos > 9 || !IsPlayer(m)) return Change::Beep();
  const std::string q = "Enter " + FirstLast(fs, m) + " as the new " + PositionFullName(pos) + "?";
  if (!person.Ask(q, "New " + PositionFullName(pos) + "?")) return {};
  // For a man already in the order his own slot is used and no slot is asked for.
  int k = LastSlotHolding(fs, m);
  if (!line.inLineup) {
    // Without a chooser the empty choice stands, and the code below falls back to the slot of the
    // fielder being replaced.
    const SwitchChoice choice = person.chooseSlot ? person.chooseSlot(fs, m, pos) : SwitchChoice{};
    if (choice.slot < 1 || choice.slot > 9) {
      // Headless: he takes the replaced fielder's spot.
      int own = 0;
      for (int s = 1; s <= 9; ++s)
        if (g.SlotPositions[Z(fs)][Z(s)] == pos) own = s;
      // If there was a chooser, no slot means the person backed out, and nothing has been changed
      // yet.
      if (person.chooseSlot || own == 0) return {};
      k = own;
    } else {
      k = choice.slot;
    }
  }
  if (k < 1 || k > 9) return {};

  auto& order = g.BattingOrder[Z(fs)];
  auto& positions = g.SlotPositions[Z(fs)];
  auto& fielders = g.FieldersByPosition[Z(fs)];
  // The pitcher's slot, the replaced fielder and the batter in slot k are read before the tables
  // change, because the steps below overwrite them.
  const int pitcherSlot = PitcherBattingSlot(fs);
  const int replaced = fielders[Z(pos)];
  const int inSlot = order[Z(k)];
  // The spot that played the position gives it up with its batter, and the
  // position slot k's player held stands vacant: the person fills what a
  // switch leaves open. Whoever leaves the lineup is not barred here: his
  // entry into the box keeps him from coming back.
  for (int s = 1; s <= 9; ++s)
    if (positions[Z(s)] == pos) {
      order[Z(s)] = 0;
      fielders[Z(pos)] = 0;
      positions[Z(s)] = 0;
    }
  // If slot k itself played this position, the loop has already set it to 0 and nothing more is
  // vacated. Take a man in slot 5 with position 11 who replaces the shortstop of slot 2: slot 2 is
  // emptied, and slot 5 now plays 6.
  if (const int left = positions[Z(k)]; left >= 1 && left <= 10) fielders[Z(left)] = 0;
  order[Z(k)] = m;
  positions[Z(k)] = pos;
  fielders[Z(pos)] = m;
  for (const int changed : {replaced, inSlot, m})
    if (IsPlayer(changed)) engine::RenewFixedForGame(fs, changed);
  // The pitcher's spot taken: his turn moves to the nearest open spot before
  // the side's next batter, wrapping from 1 to 9.
  if (pitcherSlot == k) {
    // The search goes backwards from the slot before the one due up: with slot 1 due, it starts at
    // 9, then 8.
    int s = g.BattingSlot[Z(fs)] - 1;
    if (s < 1) s = 9;
    for (int n = 0; n < 9; ++n) {
      // Either a missing position or a missing batter makes a slot open. If none of the nine is
      // open, the pitcher's turn stays where it was.
      if (positions[Z(s)] == 0 || order[Z(s)] == 0) {
        MovePitcherBattingSlot(fs, s);
        break;
      }
      if (--s < 1) s = 9;
    }
  }
  // The kind carries the position in it: a new shortstop is recorded as 96.
  engine::PitchingManager().LastSubstitutionKind = 90 + pos;
  Announce(fs, platform::Trim(Player(fs, m).Get(pr::ShortName)) + " is now playing " + PositionAbbreviation(pos) +
                   " for " + CityOf(fs),
           "New " + PositionAbbreviation(pos), person);
  Change c;
  c.made = true;
  c.sendLineup = g.LocalSide > 0;
  return c;
}

// --- the pinch runner ---

void PinchRunnerOpened() {
  auto& g = G();
  g.PlainBoxFileName = false;
  // AmbienceTick passes over its work while this is false, so opening the window also lets the
  // crowd sound run.
  g.GameUnderway = true;
}

std::string RunnerInstruction(int base) {
  const auto& g = G();
  // Any other number is named as first base; the runner is then taken as 0 and the plain
  // instruction is shown.
  const std::string baseName = base == 2 ? "2nd base" : base == 3 ? "3rd base" : "1st base";
  const int runner = base >= 1 && base <= 3 ? g.RunnerOnBase[Z(base)] : 0;
  const int bs = g.BattingSide;
  if (runner < 1 || runner > kRosterPlaces || !IsSide(bs))
    return "Double click player name to enter a pinch runner at " + baseName + ".";
  std::string text = "Double click player to run for " + LastName(bs, runner);
  if (!HideRealStats()) text += "\rBase Run: " + std::to_string(Player(bs, runner).Get(pr::BaseRunningRating));
  // The position line is left out for a runner who holds no batting slot.
  if (const int slot = LastSlotHolding(bs, runner); slot > 0)
    text += "\rCurrent Position: " + PositionAbbreviation(g.SlotPositions[Z(bs)][Z(slot)]);
  return text;
}

std::vector<RunnerRow> PinchRunnerRows(bool includePitchers) {
  std::vector<RunnerRow> rows;
  const auto& g = G();
  const int side = g.BattingSide;
  if (!IsSide(side)) return rows;
  // Runs beside the rows, one key for each, so both must be filled and swapped together.
  std::vector<int> keys;
  for (int m = 1; m <= kRosterPlaces; ++m) {
    if (!engine::tactics::OnClub(side, m)) continue;
    const auto& r = Player(side, m);
    const int realPitched = r.Pitching(1).Get(pl::Games);
    const int steals = r.BattingExtra(1).Get(be::StolenBases);
    // The order matters: the early tests drop a man, the next two may bring him back, and those
    // after them are final.
    bool flag = true;
    if (engine::tactics::LineupEntry(side, m) > 0) flag = false;
    if (g.PitchesThrown[Z(side)][Z(m)] > 0) flag = false;
    if (realPitched >= 3 && !includePitchers) flag = false;
    if (r.RealBattingTotals().Get(bl::AtBats) == 0) flag = false;
    // Two steals or one run scored bring back a man who never pitched, even with no at-bats.
    if (realPitched == 0 && steals >= 2) flag = true;
    if (realPitched == 0 && r.BattingExtra(1).Get(be::Runs) >= 1) flag = true;
    // From here on the tests can only drop him, so nobody who has already played or is in the
    // lineup slips back in.
    if (r.Pitching(3).Get(pl::BattersFaced) > 0 || g.PitchesThrown[Z(side)][Z(m)] > 0) flag = false;
    if (r.Pitching(3).Get(pl::Games) > 0 || r.BattingExtra(3).Get(be::Games) > 0) flag = false;
    if (engine::tactics::OutOfGame(side, m) == 1 || engine::tactics::LineupEntry(side, m) > 0) flag = false;
    if (CurrentPitcherOf(side) == m || g.FieldersByPosition[Z(side)][1] == m) flag = false;
    if (OnBase(m) || InSlots(side, m)) flag = false;
    if (!flag) continue;
    RunnerRow row;
    row.player = m;
    auto& c = row.cells;
    c[0] = LastName(side, m) + "," + platform::Trim(r.Get(pr::FirstName));
    const int main = MostGamesPosition(r, r.Get(pr::Year) < 1973 ? 12 : 10);
    std::string positions = PositionAbbreviation(main);
    for (int q = 1; q <= 9; ++q) {
      // Other positions are added when he has a range rating from 1 to 9 there; his main one
      // already stands first.
      const int range = r.Get(pr::RangeRating, Z(q));
      if (q != main && range >= 1 && range <= 9) positions += " " + PositionAbbreviation(q);
    }
    c[1] = platform::Trim(positions);
    if (!HideRealStats()) {
      c[2] = std::to_string(r.Get(pr::BaseRunningRating));
      c[3] = std::to_string(steals);
      c[4] = std::to_string(r.BattingExtra(1).Get(be::CaughtStealing));
    }
    rows.push_back(row);
    // The running rating decides and steals break ties: rating 8 with 20 steals gives 8020, ahead
    // of rating 7 with 99 at 7099. This holds while steals stay below 1000.
    keys.push_back(r.Get(pr::BaseRunningRating) * 1000 + steals);
  }
  // Sorts downward, so the fastest runner is at the top.
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = i; j < rows.size(); ++j)
      if (keys[i] < keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(rows[i], rows[j]);
      }
  return rows;
}

// Three kinds of no are told apart: a beep for input outside the ranges, a message for a base or
// player that will not do, and an empty change when the person declines.
Change PinchRun(int base, int p, const Person& person) {
  auto& g = G();
  const int bs = g.BattingSide;
  if (!IsSide(bs) || !IsPlayer(p) || base < 1 || base > 3) return Change::Beep();
  const int runner = g.RunnerOnBase[Z(base)];
  if (runner < 1 || runner > kRosterPlaces) return Change::Refused("There is no runner on " + BaseWord(base) + " base!");
  if (InSlots(bs, p) || OnBase(p) || engine::HasLeftGame(bs, p) || engine::HasEnteredGame(bs, p))
    return Change::Refused(ShortName(bs, p) + " may not enter the game!");
  const std::string q = "Enter " + FirstLast(bs, p) + " to run?";
  if (!person.Ask(q, q)) return {};
  // His own slot; else the last empty one not due up; a runner already out
  // of the game gives way in the first empty slot.
  int slot = LastSlotHolding(bs, runner);
  if (slot == 0)
    for (int k = 1; k <= 9; ++k)
      if (g.BattingOrder[Z(bs)][Z(k)] == 0 && k != g.BattingSlot[Z(bs)]) slot = k;
  if (engine::tactics::OutOfGame(bs, runner) == 1)
    for (int k = 1; k <= 9; ++k)
      if (g.BattingOrder[Z(bs)][Z(k)] == 0) {
        slot = k;
        break;
      }
  // With no spot to take he still replaces the runner on the base: the runner
  // he replaces stood in no spot either.
  const int slotPosition = slot > 0 ? g.SlotPositions[Z(bs)][Z(slot)] : 0;
  // The replaced runner's place in the field is vacated, using the position his slot had before
  // the new man enters with position 12. The side must fill it before it fields again.
  if (slotPosition >= 1 && slotPosition <= 10) g.FieldersByPosition[Z(bs)][Z(slotPosition)] = 0;
  engine::PutPlayerInGame({.side = bs,
                           .player = p,
                           .position = 12,
                           .slot = slot,
                           .kind = engine::EntryKind::PinchRunner,
                           .replaced = runner,
                           .base = base,
                           .logged = !InternetClient(),
                           .noteInning = true,
                           .marksGame = false});
  if (!InternetClient()) {
    // Marked whether or not he found a slot; a linked game's client leaves it.
    league::TeamLoader().GamePlayers[Z(bs)][Z(p)].BattingExtra(3).Set(be::Games, std::int16_t{1});
    const auto& r = Player(bs, p);
    Announce(bs,
             platform::RTrim(r.Get(pr::FirstName)) + " " + platform::RTrim(r.Get(pr::LastName)) +
                 " is the new runner at " + BaseWord(base),
             "New Runner!", person);
  }
  // Comes after the entry, so the chances are set with the new runner on the base.
  engine::SetRunnerStealChances();
  Change c;
  c.made = true;
  c.sendLineup = g.LocalSide > 0;
  return c;
}

// --- the double-switch box ---

std::array<SwitchButton, 10> SwitchButtons(int side, int position, bool anywhere, bool bullpenShowing) {
  // Entry 0 is unused, so button numbers are batting slots.
  std::array<SwitchButton, 10> buttons{};
  if (!IsSide(side)) return buttons;
  const auto& g = G();
  const int pitcherSlot = PitcherBattingSlot(side);
  for (int i = 1; i <= 9; ++i) {
    const int player = g.BattingOrder[Z(side)][Z(i)];
    const int pos = g.SlotPositions[Z(side)][Z(i)];
    auto& b = buttons[Z(i)];
    const std::string text = player > 0 ? FirstLast(side, player) + " " + PositionAbbreviation(pos)
                                        : "-----------------------";
    b.caption = platform::Str(i) + " " + text;
    // A spot is open if it has no batter or no field position, or if it already plays the position
    // being filled.
    const bool open = pos == 0 || pos > 10 || player == 0 || pos == position;
    // While the bullpen shows, the pitcher's own spot can be chosen even though it is occupied.
    b.enabled = anywhere || open || (bullpenShowing && i == pitcherSlot);
    // Bold follows the open test alone, so open spots still stand out when every button is
    // enabled.
    b.bold = open;
  }
  return buttons;
}

SwitchChoice SwitchClick(int side, int player, int position, int k, const Person& person) {
  SwitchChoice choice;
  if (!IsSide(side) || k < 1 || k > 9) return choice;
  auto& g = G();
  const int p = g.SlotPositions[Z(side)][Z(k)];
  // The designated hitter's spot can go to another designated hitter and to nobody else.
  if (p == 10 && position != 10) {
    person.Tell("Invalid Location!", "Invalid Location!");
    return choice;
  }
  if (position == 1 && k != PitcherBattingSlot(side)) {
    if (!person.Ask("Double switch and change the batting order spot for the pitcher?", "Create Double Switch?"))
      return choice;
    // The field position the chosen spot's player left: a pinch hitter's or
    // runner's spot keeps the one its fielder played.
    const int q = InGame().LastFieldPositions[Z(side)][Z(k)];
    // Positions 2 to 9 are worth an offer; other values mean there is no fielder's place to fill.
    if (q >= 2 && q <= 9) {
      int m = 0;
      // Looks for a man in the order with no field position, such as a pinch hitter who could stay
      // in. With several, the highest slot is taken.
      for (int s = 1; s <= 9; ++s) {
        const int sp = g.SlotPositions[Z(side)][Z(s)];
        if (g.BattingOrder[Z(side)][Z(s)] > 0 && (sp == 0 || sp >= 11)) m = s;
      }
      const int mover = m > 0 ? g.BattingOrder[Z(side)][Z(m)] : 0;
      // He is offered the position if he has at least one real game there.
      if (mover > 0 && RealGamesAt(Player(side, mover), q) >= 1) {
        const std::string offer = "Leave " + FirstLast(side, mover) + " in the" + platform::Str(m) + " spot to play " +
                                  PositionAbbreviation(q) + "?";
        // A no to this offer still keeps the chosen slot; it just leaves the other man where he
        // is.
        if (person.Ask(offer, "Lineup Change?")) {
          // Made here, whichever window opened the box.
          g.FieldersByPosition[Z(side)][Z(q)] = mover;
          g.SlotPositions[Z(side)][Z(m)] = q;
          engine::RenewFixedForGame(side, mover);
          choice.moveSlot = m;
          choice.movePosition = q;
        }
      }
    }
  } else if (position >= 2 && position <= 9 && p >= 2 && p <= 9 && p != position) {
    if (!person.Ask("This substitution will require another defensive replacement. Continue?",
                    "Require another defensive replacement?"))
      return choice;
  }
  (void)player;
  // Set at the very end: the returns above leave the slot at its default, which ReplaceFielder
  // takes as no choice made.
  choice.slot = k;
  return choice;
}

}  // namespace halvar::game::dialogs
