// The shared pieces of the running-game results.
#include "engine/results/common/steal_common.h"

#include <algorithm>

#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/core/play_values.h"
#include "formulas/random.h"
#include "platform/basic.h"

namespace halvar::engine::steals {

namespace {

namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace pr = records::player;
namespace ps = records::playoff_stats;

// Gives the steal and pickoff results one set of helpers for random draws, names, play lines, line
// sounds and steal statistics. The sides, pitcher, catcher and runners are read from the game
// state at each call, so a credit goes to whoever stands there at that moment. Credits raise sets
// 2 and 3 of a league record or the single playoff record, and the matching readers return the
// count as it then stands, so credit first and read afterwards. A base argument names the base the
// runner leaves: 1 means a steal of second.
constexpr int kLastSoundLine = 50;     // the sound tables keep lines 0 to 50
constexpr int kLastBoxNote = 50;       // box-score steal notes kept a side
constexpr int kLogTextWidth = 120;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

bool SoundLine(int line) { return line >= 0 && line <= kLastSoundLine; }

// Raises a count once in sets 2 and 3 of a league game, or once in the
// playoff record.
template <class League, class Playoffs>
void InCreditedSets(League league, Playoffs playoffs) {
  // The playoff record keeps one count without a set number, so its callable takes no argument; a
  // league play calls the other one twice, with 2 and then 3.
  if (PlayoffGame()) {
    playoffs();
    return;
  }
  for (int set = 2; set <= 3; ++set) league(set);
}

int BattingSide() { return TheGame().BattingSide; }
int FieldingSide() { return TheGame().FieldingSide; }

bool IsBase(int base) { return base >= 1 && base <= 3; }

// Files a note under the batting side. The count is raised before it serves as the index, so notes
// fill slots 1 to 50 and slot 0 stays unused, which is why the array has 51 entries: a count of 49
// becomes 50 and the text lands in the last slot.
void AddBoxNote(BySide<std::int32_t>& counts, std::array<BySide<std::string>, 51>& lines, const std::string& text) {
  const int side = BattingSide();
  if (!scoring::IsSide(side)) return;
  auto& count = counts[Z(side)];
  if (count >= kLastBoxNote) return;  // a full list keeps its fifty notes
  ++count;
  lines[Z(count)][Z(side)] = text;
}

}  // namespace

int R(int n) { return formulas::RandomNumber(n); }
double Uniform() { return formulas::RandomValue(); }
std::string Phrase(int group) { return StoredPhrase(group); }

// Returns 0 for a side or position out of range, so test the result with IsPlayer before opening a
// record with it.
int FielderAt(int position) {
  const auto& g = TheGame();
  if (!scoring::IsSide(g.FieldingSide) || position < 1 || position > 9) return 0;
  return g.FieldersByPosition[Z(g.FieldingSide)][Z(position)];
}
int Catcher() { return FielderAt(2); }
int Pitcher() { return TheGame().CurrentPitcher; }
bool IsPlayer(int player) { return scoring::IsPlayer(player); }
bool PlayoffGame() { return scoring::PlayoffGame(); }

// The checks come before the record lookup; a bad side or player number gives an empty name
// instead of a lookup.
std::string LastName(int side, int player) {
  if (!scoring::IsSide(side) || !IsPlayer(player)) return {};
  return platform::Trim(scoring::Player(side, player).Get(pr::LastName));
}
std::string FirstName(int side, int player) {
  if (!scoring::IsSide(side) || !IsPlayer(player)) return {};
  return platform::Trim(scoring::Player(side, player).Get(pr::FirstName));
}
std::string ShortName(int side, int player) {
  if (!scoring::IsSide(side) || !IsPlayer(player)) return {};
  return platform::Trim(scoring::Player(side, player).Get(pr::ShortName));
}
std::string FielderName(int position) { return LastName(FieldingSide(), FielderAt(position)); }
std::string RunnerName(int base) {
  // Slot 4 is allowed besides the bases: a runner moved past third stands there until his run is
  // scored.
  if (base < 0 || base > 4) return {};
  return LastName(BattingSide(), TheGame().RunnerOnBase[Z(base)]);
}
int RunningRating(int side, int player) {
  if (!scoring::IsSide(side) || !IsPlayer(player)) return 0;
  return scoring::Player(side, player).Get(pr::BaseRunningRating);
}

int AddLine(std::string_view text) { return AppendPlayLine(text); }
void ReplaceLine(std::string_view text) { WritePlayLine(text); }
std::string LineText(int line) { return PlayLineText(line); }
int CurrentLine() { return TheGame().PlayLineCount; }

void SetHitSound(int sound) {
  // The sound goes to the line the count points at now, so add the line first and set its sound
  // after.
  const int line = CurrentLine();
  if (SoundLine(line)) TheGame().LineHitSound[Z(line)] = sound;
}
void SetUmpireSound(int sound) {
  const int line = CurrentLine();
  if (SoundLine(line)) TheGame().LineUmpireSound[Z(line)] = sound;
}
void SetCrowdSound(int line, int sound) {
  if (SoundLine(line)) TheGame().LineCrowdSound[Z(line)] = sound;
}
void SetCrowdLevel(int line, double level) {
  if (SoundLine(line)) TheGame().LineCrowdLevel[Z(line)] = level;
}

void AdjustCrowdLevel() { phrasing::AdjustCrowd(); }

// The clause must bring its own leading space, since nothing is put between it and the name. A
// with " stole home" and then B with " stole 2nd" turn an empty description into "A stole home, B
// stole 2nd".
void AppendClause(const std::string& name, std::string_view clause) {
  auto& text = TheGame().PlayDescription;
  if (!text.empty()) text += ", ";
  text += name;
  text += clause;
}

void StoreDescriptionInLog() {
  auto& g = TheGame();
  // The text goes into the entry at the present count, which is not moved on, so a second call at
  // the same count overwrites the first.
  if (g.PlayLogCount < 0 || g.PlayLogCount > kMaxPlayLog) return;
  g.PlayLog[Z(g.PlayLogCount)].Description = platform::Left(g.PlayDescription, kLogTextWidth);
}

void CreditRunnerCaughtStealing(int runner) {
  const int side = BattingSide();
  if (!IsPlayer(runner)) return;
  InCreditedSets([&](int set) { scoring::Bump(scoring::Player(side, runner).BattingExtra(set), be::CaughtStealing); },
                 [&] { scoring::Bump(scoring::Playoff(side, runner).BattingExtra(), be::CaughtStealing); });
}

// In a league game this raises both the set 2 that RunnerStolenBaseCount reads and the set 3 that
// RunnerStealsToday reads. A runner with 11 on the season is told as 12 only if this has run
// first.
void CreditRunnerStolenBase(int runner) {
  const int side = BattingSide();
  if (!IsPlayer(runner)) return;
  InCreditedSets([&](int set) { scoring::Bump(scoring::Player(side, runner).BattingExtra(set), be::StolenBases); },
                 [&] { scoring::Bump(scoring::Playoff(side, runner).BattingExtra(), be::StolenBases); });
}

void CreditPitcherCaughtStealing() {
  const int side = FieldingSide(), pitcher = Pitcher();
  if (!IsPlayer(pitcher)) return;
  InCreditedSets([&](int set) { scoring::Bump(scoring::Player(side, pitcher), pr::PitcherCaughtStealing[Z(set)]); },
                 [&] { scoring::Bump(scoring::Playoff(side, pitcher), ps::PitcherCaughtStealing); });
}

void CreditCatcherCaughtStealing() {
  const int side = FieldingSide(), catcher = Catcher();
  if (!IsPlayer(catcher)) return;
  InCreditedSets([&](int set) { scoring::Bump(scoring::Player(side, catcher), pr::CatcherCaughtStealing[Z(set)]); },
                 [&] { scoring::Bump(scoring::Playoff(side, catcher), ps::CatcherCaughtStealing); });
}

// The two credits are checked apart, so a catcher who fails IsPlayer does not cost the pitcher
// his.
void CreditBatteryCaughtStealing() {
  CreditPitcherCaughtStealing();
  CreditCatcherCaughtStealing();
}

// Kept as one count for each base, not by set, so a league play raises it once while the runner's
// total goes up in two sets. Base 2 counts as caught at third.
void CreditCaughtStealingByBase(int runner, int base) {
  const int side = BattingSide();
  if (!IsPlayer(runner) || !IsBase(base)) return;
  if (PlayoffGame()) scoring::Bump(scoring::Playoff(side, runner), ps::CaughtStealingByBase[Z(base)]);
  else scoring::Bump(scoring::Player(side, runner), pr::CaughtStealingByBase[Z(base)]);
}

void CreditStealByBase(int runner, int base) {
  const int side = BattingSide();
  if (!IsPlayer(runner) || !IsBase(base)) return;
  if (PlayoffGame()) scoring::Bump(scoring::Playoff(side, runner), ps::StealsByBase[Z(base)]);
  else scoring::Bump(scoring::Player(side, runner), pr::StealsByBase[Z(base)]);
}

void CreditPitcherPickoff() {
  const int side = FieldingSide(), pitcher = Pitcher();
  if (!IsPlayer(pitcher)) return;
  InCreditedSets([&](int set) { scoring::Bump(scoring::Player(side, pitcher).Pitching(set), pl::Pickoffs); },
                 [&] { scoring::Bump(scoring::Playoff(side, pitcher).Pitching(), pl::Pickoffs); });
}

int RunnerCaughtStealingCount(int runner) {
  if (!IsPlayer(runner)) return 0;
  const int side = BattingSide();
  // Set 2 alone is read: the same credit also raised set 3, and adding the two would count a play
  // twice.
  return PlayoffGame() ? scoring::Playoff(side, runner).BattingExtra().Get(be::CaughtStealing)
                       : scoring::Player(side, runner).BattingExtra(2).Get(be::CaughtStealing);
}
int RunnerStolenBaseCount(int runner) {
  if (!IsPlayer(runner)) return 0;
  const int side = BattingSide();
  return PlayoffGame() ? scoring::Playoff(side, runner).BattingExtra().Get(be::StolenBases)
                       : scoring::Player(side, runner).BattingExtra(2).Get(be::StolenBases);
}
int PitcherCaughtStealingCount() {
  const int side = FieldingSide(), pitcher = Pitcher();
  if (!IsPlayer(pitcher)) return 0;
  return PlayoffGame() ? scoring::Playoff(side, pitcher).Get(ps::PitcherCaughtStealing)
                       : scoring::Player(side, pitcher).Get(pr::PitcherCaughtStealing[2]);
}
int CatcherCaughtStealingCount() {
  const int side = FieldingSide(), catcher = Catcher();
  if (!IsPlayer(catcher)) return 0;
  return PlayoffGame() ? scoring::Playoff(side, catcher).Get(ps::CatcherCaughtStealing)
                       : scoring::Player(side, catcher).Get(pr::CatcherCaughtStealing[2]);
}
// The raise is made by CreditStealsAllowed in the steal outcome. For the runner played on in a
// league game it first holds the count at 250, so 251 is set back to 250 and raised to 251 again.
int PitcherStolenBasesAllowed() {
  const int side = FieldingSide(), pitcher = Pitcher();
  if (!IsPlayer(pitcher)) return 0;
  return PlayoffGame() ? scoring::Playoff(side, pitcher).Get(ps::PitcherStolenBases)
                       : scoring::Player(side, pitcher).Get(pr::PitcherStolenBases[2]);
}
int CatcherStolenBasesAllowed() {
  const int side = FieldingSide(), catcher = Catcher();
  if (!IsPlayer(catcher)) return 0;
  return PlayoffGame() ? scoring::Playoff(side, catcher).Get(ps::CatcherStolenBases)
                       : scoring::Player(side, catcher).Get(pr::CatcherStolenBases[2]);
}
int PitcherPickoffCount() {
  const int side = FieldingSide(), pitcher = Pitcher();
  if (!IsPlayer(pitcher)) return 0;
  return PlayoffGame() ? scoring::Playoff(side, pitcher).Pitching().Get(pl::Pickoffs)
                       : scoring::Player(side, pitcher).Pitching(2).Get(pl::Pickoffs);
}
int RunnerStealsToday(int runner) {
  if (!IsPlayer(runner)) return 0;
  return scoring::Player(BattingSide(), runner).BattingExtra(3).Get(be::StolenBases);
}

void CountGameCaughtStealing(int runner, int base) {
  const int side = BattingSide();
  // The runner's number is itself the index, hence the kLineupPlayers limit. The base must be
  // checked before the choice below, which takes whatever is not 1 or 2 as home.
  if (!scoring::IsSide(side) || runner < 0 || runner > kLineupPlayers || !IsBase(base)) return;
  auto& game = SharedGame();
  auto& table = base == 1 ? game.GameCaughtAtSecond : base == 2 ? game.GameCaughtAtThird : game.GameCaughtAtHome;
  ++table[Z(side)][Z(runner)];
}

// Counts league and playoff games alike. The steal outcome also calls it alone for a trailing
// runner who takes second behind a caught lead runner, so this table can run ahead of the credited
// steals.
void CountGameSteal(int runner, int base) {
  const int side = BattingSide();
  if (!scoring::IsSide(side) || runner < 0 || runner > kLineupPlayers || !IsBase(base)) return;
  auto& game = SharedGame();
  auto& table = base == 1 ? game.GameStealsOfSecond : base == 2 ? game.GameStealsOfThird : game.GameStealsOfHome;
  ++table[Z(side)][Z(runner)];
}

void AddCaughtStealingLine(const std::string& text) {
  AddBoxNote(SharedGame().CaughtStealingLineCount, SharedGame().CaughtStealingLines, text);
}
void AddStolenBaseLine(const std::string& text) {
  AddBoxNote(SharedGame().StolenBaseLineCount, SharedGame().StolenBaseLines, text);
}

// Names the base ahead of the runner, where BaseWord names the one he leaves: base 2 gives "3rd"
// here and "second" there. Values outside 1 to 3 are not rejected and read as "home" and "third".
std::string_view BaseTaken(int base) { return base == 1 ? "2nd" : base == 2 ? "3rd" : "home"; }
std::string_view BaseWord(int base) { return base == 1 ? "first" : base == 2 ? "second" : "third"; }

}  // namespace halvar::engine::steals
