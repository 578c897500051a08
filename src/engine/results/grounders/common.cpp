// The ground-ball plays' shared pieces.
#include "engine/results/grounders/common.h"
#include "engine/results/grounders/grounders.h"

#include <algorithm>
#include <cstdlib>
#include <type_traits>

#include "engine/finder/ball_in_play.h"
#include "engine/finder/setup.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/runner_slots.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/crowd.h"
#include "engine/results/common/runners.h"
#include "engine/running/base_coach.h"
#include "engine/running/continuation.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/era_record.h"
#include "records/extra_player_record.h"

namespace halvar::engine::grounders {

namespace {

// The slot past third: a runner moved on from third waits here until ScoreFromSlot4 counts his
// run.
constexpr int kHomeSlot = 4;

constexpr int kLastSoundLine = 50;  // the crowd, umpire and bat sounds keep lines 0 to 50

bool LineInRange(int line) { return line >= 0 && line <= kMaxPlayLines; }


// A line outside the table is dropped without a word, so a play longer than kMaxPlayLines loses
// its marks rather than writing past the end.
template <class Values, class T>
void SetCurrent(Values& values, T value) {
  const int line = G().PlayLineCount;
  if (LineInRange(line)) values[Z(line)] = value;
}

// Hands back a copy, since T has its reference stripped, and a zero value for a line outside the
// table.
template <class Values>
auto Current(const Values& values) {
  using T = std::remove_cvref_t<decltype(values[0])>;
  const int line = G().PlayLineCount;
  return LineInRange(line) ? values[Z(line)] : T{};
}

// A sound of the current line; a line past the sound tables has none.
template <class Values, class T>
void SetSound(Values& values, T value) {
  if (G().PlayLineCount <= kLastSoundLine) SetCurrent(values, value);
}

}  // namespace

std::string Phrase(int group) { return StoredPhrase(group); }
std::string Exclaimed(std::string text) {
  // The empty test must come first, as back() on an empty string is undefined. An empty text comes
  // out as "!".
  if (text.empty() || text.back() != '!') text += '!';
  return text;
}

bool RunnerOn(int base) { return RunnerAt(base) != 0; }

// 0 stands for an empty base, and a slot outside 0 to 4 reads as empty too, so callers may ask
// about base + 1 without a check of their own.
int RunnerAt(int base) { return base >= 0 && base <= kHomeSlot ? G().RunnerOnBase[Z(base)] : 0; }

int ScoreDifference() { return std::abs(G().RunsBySide[1] - G().RunsBySide[2]); }

// --- lines ---

void NewLine(std::string_view text) { AppendPlayLine(text); }
// Replaces the current line's text where NewLine opens another, so a plain wording can be laid
// down first and a more exact one put over it.
void SetLine(std::string_view text) { WritePlayLine(text); }
void AppendToLine(std::string_view text) { ExtendPlayLine(text); }
std::string CurrentLine() { return CurrentPlayLineText(); }
std::string LineAt(int line) { return PlayLineText(line); }
void ReserveLine() { AppendPlayLine(""); }
void ReturnLine() {
  if (G().PlayLineCount > 0) --G().PlayLineCount;
}

void SetCue(int cue) { SetPlayLineCue(G().PlayLineCount, cue); }
void CueIfNone(int cue) {
  if (PlayLineCue(G().PlayLineCount) == 0) SetCue(cue);
}

void SetHitSound(int sound) { SetSound(G().LineHitSound, sound); }
void SetUmpireSound(int sound) { SetSound(G().LineUmpireSound, sound); }
void SetUmpireSoundAt(int line, int sound) {
  if (LineInRange(line) && line <= kLastSoundLine) G().LineUmpireSound[Z(line)] = sound;
}
void SetCrowdSound(int sound) { SetSound(G().LineCrowdSound, sound); }
int CrowdSoundOfLine() { return Current(G().LineCrowdSound); }
void SetCrowdLevelOfLine(double level) { SetSound(G().LineCrowdLevel, level); }
double CrowdLevelOfLine() { return Current(G().LineCrowdLevel); }
void SetBanner(int banner) { SetCurrent(G().LineFieldingBanner, banner); }
void SetFielderToBall(int position) { SetCurrent(G().LineFielderToBall, position); }

void TargetBesideBaseOn(int line, int position, int base) { TargetFielderToBase(line, position, base, -kBesideTheBag); }
void TargetOnBaseOn(int line, int position, int base) { TargetFielderToBase(line, position, base); }
void TargetBesideBase(int position, int base) { TargetBesideBaseOn(LineNumber(), position, base); }
void TargetOnBase(int position, int base) { TargetOnBaseOn(LineNumber(), position, base); }

// The first baseman goes to the bag only if neither flag is set, so the covering flags must be
// settled before this is called.
void TargetCoveringFirst() {
  const auto& s = S();
  if (!s.PitcherCoversFirst && !s.SecondBasemanCoversFirst) TargetBesideBase(3, 1);
  if (s.PitcherCoversFirst) TargetBesideBase(1, 1);
  if (s.SecondBasemanCoversFirst) TargetBesideBase(4, 1);
}
void SetEventMoves(int value) { SetCurrent(G().LineEventMoves, value); }

void RecordOutLine() {
  auto& g = G();
  // Entries are kept from index 1, so the last one sits at size() - 1: a table of 4 takes three
  // lines, and a further one is dropped. The cast keeps the subtraction signed.
  if (g.CatchLineCount >= static_cast<int>(g.CatchLines.size()) - 1) return;
  ++g.CatchLineCount;
  g.CatchLines[Z(g.CatchLineCount)] = g.PlayLineCount;
}

void ShowLineNow() { ShowDecisionLine(G().PlayLineCount); }

// --- people ---

int FielderAt(int position) { return phrasing::FielderAt(position); }
std::string FielderName(int position) { return phrasing::LastNameOf(G().FieldingSide, FielderAt(position)); }
std::string FielderFirstName(int position) { return phrasing::FirstNameOf(G().FieldingSide, FielderAt(position)); }
std::string BattingName(int player) { return phrasing::LastNameOf(G().BattingSide, player); }
std::string RunnerName(int base) { return BattingName(RunnerAt(base)); }

int RunSpeed(int player) {
  const auto* p = phrasing::GamePlayer(G().BattingSide, player);
  return p ? p->Get(records::player::BaseRunningRating) : 0;
}

int RangeOf(int position, int player) {
  const int side = G().FieldingSide;
  // Bad numbers give range 0, which fails the range test for a great play. The position isn't
  // checked here.
  if (side < 1 || side > kSides || player < 0 || player > kLineupPlayers) return 0;
  return ball_in_play::PositionRange(position, side, player);
}
int RangeAt(int position) { return RangeOf(position, FielderAt(position)); }

double FieldingValueAt(int position, int player) {
  const int side = G().FieldingSide;
  if (side < 1 || side > kSides || player < 0 || player > kLineupPlayers) return 1;
  return ball_in_play::PositionFieldingValue(position, side, player);
}

bool Playoff() { return scoring::PlayoffGame(); }

// --- the cell ---

std::string* BatterCell() {
  auto& g = G();
  // The side is checked before it indexes ScorecardColumn. A null return means there is no cell,
  // so callers must test for it.
  if (g.BattingSide < 1 || g.BattingSide > kSides) return nullptr;
  const int column = g.ScorecardColumn[Z(g.BattingSide)];
  if (column < 1 || column > kLastScorecardColumn) return nullptr;
  return PlateAppearanceTextCell(g, g.BattingSide, column, g.CurrentBatter);
}

void Mark(std::string_view token) { NoteInBatterCell(token); }

bool CellEndsWith(std::string_view tail) {
  const std::string* cell = BatterCell();
  return cell && phrasing::EndsWith(*cell, tail);
}

// --- the description ---

const std::string& PlaceOf(int position) {
  static constexpr const char* kPlaces[] = {"",      "the pitcher", "the catcher", "first",       "second",
                                            "third", "short",       "left field",  "center field", "right field"};
  std::string& place = G().DescriptionFielderText;
  // Stores the place in DescriptionFielderText as well as returning it. GroundedDescription reads
  // that field, so this has to be called first. A position outside 1 to 9 leaves the earlier place
  // standing, and the text behind the returned reference changes with the next call.
  if (position >= 1 && position <= 9) place = kPlaces[position];
  return place;
}

std::string GroundedDescription() {
  return G().DescriptionBatterName + (Sacrifice() ? " bunted to " : " grounded to ") + G().DescriptionFielderText;
}

// --- sound ---

bool Unwatched() { return NobodyWatchesPlay(); }

void CrowdAfterOut() {
  if (!Unwatched()) phrasing::AdjustCrowd();
}

void CrowdResponse() { SetCrowdLevel(); }

// --- outs ---

void RecordOutAt(int putout, int assist, bool earnedRunOut, bool catcherPlays) {
  OutCredit out{.Putout = putout, .EarnedRunOut = earnedRunOut};
  // An assist by the man with the putout is left out, so a ball the first baseman takes to the bag
  // himself, 3 and 3, is an unassisted out.
  if (assist != 0 && assist != putout) out.Assists = {assist, 0, 0};
  RecordOut(out);
  if (catcherPlays && (putout == 2 || assist == 2)) CreditCatcherPlay();
}

void MarkOutAtFirst(int receiver) {
  // A grounder to short thrown to first puts down 3 for the receiver; one the first baseman takes
  // himself puts down u.
  if (G().BallFielder == receiver) Mark("u");
  else Mark(std::to_string(receiver));
}

// Unlike MoveUp, this checks first and tells whether he moved. From third the base ahead is slot
// 4, so he gets there but his run isn't counted here.
bool AdvanceIfFree(int base) {
  if (base < 1 || base > 3 || !RunnerOn(base) || RunnerOn(base + 1)) return false;
  MoveRunnerOneBase(base);
  return true;
}

void MoveUp(int base) { MoveRunnerOneBase(base); }

void AddErrorBases(int slot, int bases) {
  // The slot is read into a local, so the change is lost unless it is written back.
  RunnerSlot r = ReadRunnerSlot(G(), slot);
  r.ReachedOnError += bases;
  WriteRunnerSlot(G(), slot, r);
}

void ClearResponsiblePitcher(int slot) {
  RunnerSlot r = ReadRunnerSlot(G(), slot);
  r.ResponsiblePitcher = 0;
  WriteRunnerSlot(G(), slot, r);
}

bool HasResponsiblePitcher(int slot) { return ReadRunnerSlot(G(), slot).ResponsiblePitcher > 0; }

void ScoreFromSlot4() {
  // RecordScoringPlay takes no argument, so BaseNumber has to name the slot first.
  G().BaseNumber = kHomeSlot;
  RecordScoringPlay();
}

// The runner must already be in slot 4. The words follow his name with no space added, so they
// have to bring their own. Name and target are taken before the run is scored.
void TellRunFromSlot4(const std::string& words) {
  NewLine(BattingName(RunnerAt(kHomeSlot)) + words);
  if (const int slot = RunnerSlotOf(RunnerAt(kHomeSlot)); slot >= 0) TargetRunner(LineNumber(), slot, kHomePlateBase);
  CueIfNone(199);
  Mark(",3H");
  ScoreFromSlot4();
}

void SecondRunnerGoesOrHolds(bool goes) {
  // Read now, because slot 2 no longer holds him once he has moved.
  const std::string name = RunnerName(2);
  // goes is tested first so that a runner told to hold isn't moved. An occupied third sends a
  // runner told to go into the holding branch as well.
  if (goes && AdvanceIfFree(2)) {
    SetLine(name + " goes to third");
    if (const int slot = RunnerSlotOf(RunnerAt(3)); slot >= 0) TargetRunner(LineNumber(), slot, 3);
    Mark(",23");
  } else {
    SetLine(name + " holds at second");
    if (const int slot = RunnerSlotOf(RunnerAt(2)); slot >= 0) TargetRunner(LineNumber(), slot, 2);
    S().BangRunnerHeld = 1;
  }
  CueIfNone(199);
}

bool FirstRunnerTakesSecond() {
  if (!RunnerOn(1) || RunnerOn(2)) return false;
  NewLine(RunnerName(1) + " goes to 2nd");
  MoveUp(1);
  Mark(",12");
  return true;
}

}  // namespace halvar::engine::grounders

namespace halvar::engine {

namespace {

// The percent chances by how hard the ball was hit, before the batter's speed.
constexpr double kSlowRollerChance = 20;
constexpr double kMediumGrounderChance = 8;
constexpr double kHardGrounderChance = 3;
constexpr double kSmashChance = 1;
constexpr double kAverageSpeed = 5;        // a base-running rating of 5 leaves the chance as it is
constexpr double kSpeedStep = 0.1;         // each point of speed above or below
constexpr double kBobbleFactor = 1.5;      // a fielder who bobbled the ball gives the runner time
constexpr double kChancePlayShare = 0.7;   // an infield chance takes this share
constexpr double kMostChance = 95;
// The era's singles on balls in play against the cross-era share, held within a third.
constexpr double kCrossEraSingleShare = 0.21;
constexpr double kLeastEraFactor = 0.7;
constexpr double kMostEraFactor = 1.3;

double StrengthChance(const std::string& strength) {
  if (strength == "S") return kSlowRollerChance;
  if (strength == "M") return kMediumGrounderChance;
  if (strength == "L") return kHardGrounderChance;
  // Any other strength lands here, "L+" among them.
  return kSmashChance;
}

// Fielders drawn in charge the slow roller; corners in cut off the bunt; a
// deep or line-guarding infield gives the batter a step.
double AlignmentFactor(InfieldAlign alignment) {
  if (alignment == InfieldAlign::In) return 0.8;
  if (alignment == InfieldAlign::Corners || alignment == InfieldAlign::InThird) return 0.7;
  if (alignment == InfieldAlign::Halfway) return 0.9;
  if (alignment == InfieldAlign::Guard) return 1.2;
  return 1;
}

double EraFactor() {
  const auto& f = Finder();
  const records::EraRecord& row = MatchupEraRow(f.BatterYear, f.BatterLeague);
  namespace er = records::era;
  const double inPlay = 1000 - row.Get(er::Strikeouts) - row.Get(er::HomeRuns);
  if (inPlay <= 0) return 1;
  const double singles = row.Get(er::Hits) - row.Get(er::Doubles) - row.Get(er::Triples) - row.Get(er::HomeRuns);
  return std::clamp(singles / inPlay / kCrossEraSingleShare, kLeastEraFactor, kMostEraFactor);
}

}  // namespace

// Multiplies factors onto a base percentage and stores the result; no draw is made here. A medium
// grounder starts at 8, speed 7 makes it 9.6, the infield in 7.68, an era factor of 1 leaves that,
// and a bobble brings 11.52. Strength, alignment and the bobble flag must be set before the call.
void CheckInfieldHit() {
  using namespace grounders;
  const auto& g = G();
  double chance = StrengthChance(Strength());
  chance *= 1 + (BatterRunning() - kAverageSpeed) * kSpeedStep;
  chance *= AlignmentFactor(g.InfieldAlignment);
  chance *= EraFactor();
  if (g.BobbledFlag == 1) chance *= kBobbleFactor;
  if (g.InitialResultCode == ResultCode::InfieldChance) chance *= kChancePlayShare;
  P().InfieldHitChance = std::clamp(chance, 0.0, kMostChance);
}

}  // namespace halvar::engine
