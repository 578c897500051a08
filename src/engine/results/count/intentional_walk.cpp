// The intentional walk the defence called: the play's own set-up (the result
// finder does not run for it), the credits and the box score's list, the
// pitches of the wide ones, the announcement, and the forced runners.
#include "engine/finder/stages.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "platform/basic.h"

namespace halvar::engine::count {

namespace {

namespace lr = records::league_rules;

constexpr int kWalkCue = 2;
constexpr int kFreePassGroup = 129;
constexpr int kStrangeDecisionGroup = 194;
constexpr int kWontPitchToGroup = 356;

// Position 0 is in range even for an empty text, and a text shorter than the head compares
// unequal, so an empty description answers false for the steal openings tested below.
bool StartsWith(const std::string& text, std::string_view head) { return text.compare(0, head.size(), head) == 0; }

// The hands of the match-up, as the result finder would have set them.
void SetHands() {
  auto& g = G();
  const auto* batter = Player(g.BattingSide, g.CurrentBatter);
  const auto* pitcher = Player(g.FieldingSide, g.CurrentPitcher);
  const std::string bats = batter ? batter->Get(records::player::Bats) : std::string();
  const std::string throws = pitcher ? pitcher->Get(records::player::Throws) : std::string();
  // A batter with any other letter, or none on record, stands opposite to PitcherHand: 1 gives him
  // 2, and any other value gives him 1. A pitcher without L or R keeps the hand already in place.
  if (bats == "L") g.BatterHand = 1;
  else if (bats == "R") g.BatterHand = 2;
  else g.BatterHand = g.PitcherHand == 1 ? 2 : 1;
  if (throws == "L") g.PitcherHand = 1;
  if (throws == "R") g.PitcherHand = 2;
}

// The announcement, in its no-pitch wording when the league
// grants intentional walks without pitches.
void Announce(bool noPitch) {
  const auto& g = G();
  const std::string batter = BatterName();
  // The stored phrase of one group goes before the batter's name, that of the other after it. The
  // draw of 6 adds a second line only when pitches are thrown, so under the no-pitch rule there is
  // just one line for the Replace below to reword.
  const int r = R(10);
  if (r <= 2) {
    Append(StoredPhrase(kWontPitchToGroup) + " " + batter);
  } else if (r == 3) {
    Append("they're not going to pitch to " + batter);
  } else if (r == 4) {
    Append("they're putting " + batter + " on");
  } else if (r == 5) {
    Append("they'll give " + batter + " a free pass");
  } else if (r == 6) {
    Append(batter + " will be intentionally walked");
    if (!noPitch) Append("as " + PitcherName() + " tosses" + Spaced(g.BallsForWalk) + " wide ones");
  } else if (r == 7) {
    Append("they won't pitch to " + batter);
  } else {
    Append(batter + " " + StoredPhrase(kFreePassGroup));
  }
  if (!noPitch) return;
  // A fresh draw, independent of the first: 5 and everything from 7 up fall through to the free
  // pass, five times in ten.
  const int k = R(10);
  if (k <= 2) Replace(StoredPhrase(kWontPitchToGroup) + " " + batter);
  else if (k == 3) Replace("they're not going to pitch to " + batter);
  else if (k == 4) Replace("they're putting " + batter + " on");
  else if (k == 6) Replace(batter + " will be intentionally walked");
  else Replace("they'll give " + batter + " a free pass");
}

// The unforced runners keep their base, the forced move up.
void MoveTheRunners() {
  auto& g = G();
  LowerUnforcedErrorMarks();
  // The names are read before any runner moves, since the moves change who stands where. Slot 0 is
  // a filler so that the base number is the index.
  const std::string names[] = {"", LastName(g.BattingSide, g.RunnerOnBase[1]), LastName(g.BattingSide, g.RunnerOnBase[2]),
                               LastName(g.BattingSide, g.RunnerOnBase[3])};
  for (int base : ForcedRunnerBases(g.BasesOccupied)) {
    if (base == 3) Append(names[3] + " scores");
    if (base == 2) Append(names[2] + " to third");
    if (base == 1) Append(names[1] + " to second");
    AdvanceForcedRunner(base, {.Scoring = ForcedScoring::FromThird});
  }
  // The batter goes on last, once the forced runner has left first. With runners on first and
  // third only the man on first moves up, and the one on third stays.
  PlaceBatterOnBase(1);
}

}  // namespace

}  // namespace halvar::engine::count

namespace halvar::engine {

// Runs the whole play in order: resets, pitch counts, play log and box score, hands and credits,
// then the told lines. The announcement and the remark on the decision come before MoveTheRunners,
// because they belong ahead of the runners' lines and the remark reads the bases as they were.
void ResolveIntentionalWalk() {
  using namespace count;
  ResetCountPlay();
  auto& g = G();
  // The per-play reset empties the description; the earlier pitch's (a steal)
  // is kept, as it stays in front of this one's.
  const std::string earlier = g.PlayDescription;
  ResetPlayState();
  g.PlayDescription = earlier;
  if (g.CurrentBatter >= 0 && g.CurrentBatter <= 100) g.ScoredThisPlay[Z(g.CurrentBatter)] = 0;
  WritePlateAppearanceResult("IBB");
  const bool noPitch = Rule(records::league_rules::NoPitchIBB) == 1;
  if (!noPitch && IsSide(g.FieldingSide) && g.CurrentPitcher >= 0 && g.CurrentPitcher <= kLineupPlayers) {
    // Only the balls still missing are charged: with four for a walk and a count of one ball,
    // three go on both totals. Under the no-pitch rule neither total changes.
    const int wide = g.BallsForWalk - g.Balls;
    g.PitchesThrown[Z(g.FieldingSide)][Z(g.CurrentPitcher)] += wide;
    g.PitcherBalls[Z(g.FieldingSide)][Z(g.CurrentPitcher)] += wide;
  }
  const std::string batterLast = BatterLastName();
  if (g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human) StartPlayLogEntry();
  std::string before;
  const std::string& d = g.PlayDescription;
  // Only a steal or an indifference stays in front, giving "stole 2nd, " and then the walk; any
  // other earlier description is dropped. The text is copied here because d refers to the
  // description that is overwritten below.
  if (StartsWith(d, "stole 2nd") || StartsWith(d, "stole 3rd") || StartsWith(d, "stole home") || StartsWith(d, "indifference"))
    before = d + ", ";
  StartPlayLogEntry();
  g.PlayDescription = before + batterLast + " intentionally walked";
  auto& game = SharedGame();
  // The count is raised before it is used, so entries start at index 1 and the last one sits at
  // kIntentionalWalkTexts itself. Once the list is full, further walks are still credited but no
  // longer listed.
  if (IsSide(g.BattingSide) && game.IntentionalWalkCount[Z(g.BattingSide)] < kIntentionalWalkTexts) {
    const int n = ++game.IntentionalWalkCount[Z(g.BattingSide)];
    game.IntentionalWalkTexts[Z(g.BattingSide)][Z(n)] =
        LastName(g.BattingSide, g.CurrentBatter) + " off " + LastName(g.FieldingSide, g.CurrentPitcher);
  }
  SetHands();
  auto& f = F();
  f.PitcherName = LastName(g.FieldingSide, g.CurrentPitcher);
  f.BatterName = LastName(g.BattingSide, g.CurrentBatter);
  f.FielderName = CatcherName();
  CountWalkInLineScore();
  // The credits below need a hand, so a pitcher still without one counts as right-handed.
  if (g.PitcherHand == 0) g.PitcherHand = 2;
  CreditBattingEvent(BattingEvent::Walk);
  // Credited on top of the ordinary walk, so the batter's and pitcher's walks include the
  // intentional ones.
  CreditBattingEvent(BattingEvent::IntentionalWalk);
  Announce(noPitch);
  // Either the walk forces in a run, or it moves a runner to third with two out.
  if (g.BasesOccupied == "123" || (g.BasesOccupied == "12" && g.Outs == 2)) {
    Append(StoredPhrase(kStrangeDecisionGroup));
    if (R(2) == 1) {
      const std::string batter = BatterName();
      const int r = R(10);
      if (r == 1) Append(batter + " is shaking his head on that one");
      else if (r == 2) Append("that shows some respect for " + batter);
      else Append("showing " + batter + " some respect");
    }
  }
  MoveTheRunners();
  SetPlayLineCue(LastLine(), kWalkCue);
}

}  // namespace halvar::engine
