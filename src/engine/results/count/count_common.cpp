// The shared pieces of the pitch and plate-discipline results.
#include "engine/results/count/count_common.h"

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/step_internal.h"
#include "engine/running/continuation.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine::count {

namespace {

// Notes fill entries 1 to 99; entry 0 is not written.
constexpr int kLastGameNote = 99;

// Both ends are included. The setters below drop a line outside the range silently, which covers
// DescribeBall's LastLine() + 1 when the last line is already kMaxPlayLines.
bool LineInRange(int line) { return line >= 0 && line <= kMaxPlayLines; }

}  // namespace

// The returned line number lets a caller put sounds on the line just written, as the interference
// result does for the crowd.
int Append(std::string_view text) { return AppendPlayLine(text); }
void Replace(std::string_view text) { WritePlayLine(text); }
// Opens an empty line for a following Replace to fill; without it Replace would overwrite the line
// told before.
void RaiseLine() { AppendPlayLine(""); }
int LastLine() { return G().PlayLineCount; }
std::string LastLineText() { return CurrentPlayLineText(); }

// Can be repeated without piling up marks: "out " becomes "out!", and "out!" stays as it is. An
// empty line becomes "!".
void Exclaim() {
  const std::string text = platform::Trim(LastLineText());
  if (!text.empty() && text.back() == '!') {
    Replace(text);
    return;
  }
  Replace(text + "!");
}

void SetUmpireSound(int line, int sound) {
  if (LineInRange(line)) G().LineUmpireSound[Z(line)] = sound;
}
void SetHitSound(int line, int sound) {
  if (LineInRange(line)) G().LineHitSound[Z(line)] = sound;
}
void SetCrowdSound(int line, int sound) {
  if (LineInRange(line)) G().LineCrowdSound[Z(line)] = sound;
}
void SetCrowdLevel(int line, double level) {
  if (LineInRange(line)) G().LineCrowdLevel[Z(line)] = level;
}
void SetActor(int line, int position) {
  if (LineInRange(line)) SharedPlay().LineActorPosition[Z(line)] = position;
}
void SetBallTargetToBase(int line, int base) {
  if (LineInRange(line)) TargetBall(line, base);
}

void AdjustCrowdLevel() {
  if (!NobodyWatchesPlay()) phrasing::AdjustCrowd();
}

bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int player) { return player >= 1 && player <= kLineupPlayers; }

// Points into the team loader's own table, so the caller must not free it and a change through it
// changes the loaded player. Player 0, meaning nobody, gives null, which callers have to test for.
records::PlayerRecord* Player(int side, int player) {
  if (!IsSide(side) || !IsPlayer(player)) return nullptr;
  return &league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

records::PlayerExtraRecord* Extra(int side, int player) {
  if (!IsSide(side) || !IsPlayer(player)) return nullptr;
  return &league::TeamLoader().GamePlayers2[Z(side)][Z(player)];
}

int FielderAt(int side, int position) {
  // The 0 returned for a bad side or position is a number IsPlayer rejects, so it can be passed on
  // to Player, Extra, ShortName or Nickname, which answer with null or "".
  if (!IsSide(side) || position < 1 || position > 10) return 0;
  return G().FieldersByPosition[Z(side)][Z(position)];
}

int Catcher() { return FielderAt(G().FieldingSide, 2); }

std::string LastName(int side, int player) { return phrasing::LastNameOf(side, player); }
std::string FirstName(int side, int player) { return phrasing::FirstNameOf(side, player); }

std::string ShortName(int side, int player) {
  const auto* p = Player(side, player);
  return p ? platform::Trim(p->Text(records::player::ShortName)) : std::string();
}

std::string Nickname(int side, int player) {
  if (!IsSide(side) || !IsPlayer(player)) return {};
  return platform::Trim(league::TeamLoader().PlayerNicknames[Z(side)][Z(player)]);
}

std::string CatcherName() { return LastName(G().FieldingSide, Catcher()); }

std::string BatterName() { return F().BatterName; }
std::string PitcherName() { return F().PitcherName; }

std::string BatterLastName() {
  const std::string last = LastName(G().BattingSide, G().CurrentBatter);
  // A last name of one character or none is not used; the batter's name already held for the
  // narration stands in.
  return last.size() < 2 ? BatterName() : last;
}

bool PlayoffGame() { return engine::TheGame().Today.playoff; }
int Rule(records::At<std::uint8_t> field) { return league::League().rules.LeagueRules.Get(field); }
bool EjectionsAllowed() { return Rule(records::league_rules::Ejections) == 1; }

void AddGameNote(int side, int player, std::string_view text) {
  auto& g = G();
  // The test comes before the increment: a count of 98 writes entry 99, and at 99 further notes
  // are dropped. The four arrays share the index n, so they must be filled together.
  if (g.GameNoteCount < 0 || g.GameNoteCount >= kLastGameNote) return;
  const auto n = Z(++g.GameNoteCount);
  g.GameNoteInning[n] = g.Inning;
  g.GameNotePlayer[n] = player;
  g.GameNoteSide[n] = side;
  g.GameNoteText[n] = std::string(text);
}

std::string Digits(int value) { return std::to_string(value); }
// Callers join this straight to a word, as in "strike" + Spaced(2), so the separating blank has to
// come from here; Digits gives the bare number.
std::string Spaced(int value) { return platform::Str(value); }

// Null when the side is not 1 or 2 or the column is out of range, so test the result before
// writing through it.
std::string* BatterCell() {
  auto& g = G();
  if (!IsSide(g.BattingSide)) return nullptr;
  // The cells the notation writers keep: none past the last scorecard column.
  const int column = g.ScorecardColumn[Z(g.BattingSide)];
  if (column < 1 || column > kLastScorecardColumn) return nullptr;
  return PlateAppearanceTextCell(g, g.BattingSide, column, g.CurrentBatter);
}

std::string MonthName(int month) {
  static constexpr const char* kMonths[] = {"",    "Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  if (month < 1 || month > 12) return {};
  // The league's own month name wins when it has one. The built-in list starts with an empty entry
  // so that month 1 is "Jan" without subtracting.
  const std::string& name = league::League().names.MonthNames[Z(month)];
  return name.empty() ? kMonths[month] : name;
}

std::string InningOrdinal(int inning) {
  const auto& table = league::League().names.OrdinalTexts;
  // The bounds are tested before the entry is read. An inning past the table, or one with a blank
  // entry, falls through to InningOrdinalText.
  if (inning >= 0 && Z(inning) < table.size() && !table[Z(inning)].empty()) return table[Z(inning)];
  return InningOrdinalText(inning);
}

}  // namespace halvar::engine::count
