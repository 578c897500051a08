// The hit batter: the credits and the box score's list, where the pitch went
// and where it hit him (and the injury kind if he is hurt), a purpose pitch,
// the forced runners, and now and then a fight.
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/step_internal.h"
#include "engine/core/this_game_line.h"
#include "engine/results/common/credits.h"
#include "engine/results/common/runners.h"
#include "engine/results/count/count_common.h"
#include "engine/results/count/count_results.h"
#include "engine/results/count/count_state.h"
#include "engine/results/count/hit_batter.h"
#include "engine/results/count/pitch_location.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/team_record.h"

namespace halvar::engine::count {

namespace {

namespace bl = records::batting_line;
namespace pl = records::pitching_line;

// Plays a hit batter from the credits through the forced runners to a possible fight, writing play
// lines and their marks on the way. The order matters: the occupied bases are noted before the
// runners move, the runners move before the batter takes first, and the batter stands on first
// before HitBatterFight, which looks him up there. TellThePitch leaves the injury kind in the game
// state, and ThePitcher gathers the numbers the fight weighs. Sounds and cues go to whatever line
// is last at that moment, so an Append put in between moves them to another line.
constexpr int kHitTheBatter = 199;
constexpr int kCrowdBoo = 90;
constexpr int kUmpireDeadBall = 100;
constexpr int kPlayCue = 2;

constexpr int kHelmetGroup = 334;
constexpr int kMidSectionGroup = 335;
constexpr int kLegGroup = 336;
constexpr int kEverybodyUpGroup = 337;
constexpr int kScoringPositionGroup = 338;
constexpr int kGetOutOfThereGroup = 339;

// Injury kinds the injury stage may use when the hit batter is hurt.
constexpr int kNeck = 9, kShoulder = 11, kLeg = 19, kRibs = 21, kStomach = 53, kHead = 67;
constexpr int kHelmetEra = 1970;  // before it, a high pitch hits the body rather than the helmet

// An invalid side falls back to team 0, and a team number outside the table gives an empty text,
// so the box score entry is still written with empty parentheses.
std::string Abbreviation(int side) {
  const int team = IsSide(side) ? league::Game().SideTeamNumber[Z(side)] : 0;
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || Z(team) >= table.size()) return {};
  return platform::RTrim(table[Z(team)].Get(records::team::Abbreviation));
}

void SetInjuryKind(int kind) { G().InjuryKindCode = kind; }

// A batter without a record counts as year 0, which falls before kHelmetEra.
int BatterYear() {
  const auto* batter = Player(G().BattingSide, G().CurrentBatter);
  return batter ? batter->Get(records::player::Year) : 0;
}

// Where the pitch went and where it hit him.
void TellThePitch(bool purpose) {
  // The draw picks the zone: 1 is high and inside, 2 to 30 low and inside, above 30 the stored
  // phrase. Each zone writes one line for the pitch and one for where it hit, and the injury kind
  // has to match the final wording of the second.
  const int p = R(100);
  if (p == 1) {
    const int k = R(10);
    SetInjuryKind(k <= 2 ? kHead : k <= 4 ? kNeck : kShoulder);
    Append(PhrasePitchHighInside());
    const int r4 = R(4);
    // These replacements overwrite the same line, so the last one that fires wins: "chin music"
    // beats "brushback", which beats the stored phrase.
    if (r4 == 1 || purpose) Replace(PickStoredPitchPhraseC());
    if (R(10) == 1) Replace("brushback");
    if (R(10) == 1) Replace("chin music");
    Append(StoredPhrase(kHelmetGroup));
    Exclaim();
    // The helmet line is already written here, so the line and the injury kind are replaced
    // together; changing only one would let the injury contradict the text.
    if (BatterYear() < kHelmetEra) {
      Replace(StoredPhrase(kMidSectionGroup));
      SetInjuryKind(kRibs);
    }
    return;
  }
  const bool lowInside = p <= 30;
  Append(lowInside ? PhrasePitchLowInside() : PickStoredPitchPhraseC());
  const int r4 = R(4);
  const int r2 = R(2);
  if (r4 == 1 || (r2 == 1 && purpose)) Replace("way inside!");
  if (lowInside) {
    Append(StoredPhrase(kLegGroup));
    SetInjuryKind(kLeg);
    // A low pitch thrown at the batter hits the body instead of the leg, again changing line and
    // injury kind together.
    if (purpose) {
      Replace(StoredPhrase(kMidSectionGroup));
      SetInjuryKind(kStomach);
    }
    return;
  }
  // Read before the Append below, after which LastLine() is the line for where the ball hit. The
  // text may already be "way inside!", which doesn't begin with "high".
  const std::string before = PlayLineText(LastLine());
  Append(StoredPhrase(kMidSectionGroup));
  SetInjuryKind(kStomach);
  const int r10 = R(10);
  if (before.compare(0, 4, "high") == 0 && BatterYear() < kHelmetEra && r10 == 1) {
    Replace(StoredPhrase(kHelmetGroup));
    Exclaim();
    SetInjuryKind(kHead);
  }
}

// The forced runners, each moved after his own line so that the line carries
// his run; those not forced are not touched.
void MoveTheRunners() {
  const auto& g = G();
  // The names are taken before anyone moves, because the advances change who stands on which base.
  const std::string r1 = LastName(g.BattingSide, g.RunnerOnBase[1]);
  const std::string r2 = LastName(g.BattingSide, g.RunnerOnBase[2]);
  const std::string r3 = LastName(g.BattingSide, g.RunnerOnBase[3]);
  const std::string bases = g.BasesOccupied;
  // The notation is written here by NoteInBatterCell, so the advance is told not to add its own
  // and the movement isn't noted twice.
  const ForcedAdvance quiet{.NoteInBatterCell = false};
  // Only an unbroken chain from first forces a runner: with "13" the man on third stays, and "2",
  // "3", "23" or empty bases match no branch. In the longer chains the lead runner goes first, so
  // the next one finds his base free.
  if (bases == "1" || bases == "13") {
    Append(R(2) == 1 ? r1 + " to second" : r1 + " " + StoredPhrase(kScoringPositionGroup));
    NoteInBatterCell(",12");
    AdvanceForcedRunner(1, quiet);
  } else if (bases == "12") {
    if (R(2) == 1) {
      Append(r2 + " to third");
      NoteInBatterCell(",23");
      AdvanceForcedRunner(2, quiet);
      Append(r1 + " to second");
      NoteInBatterCell(",12");
      AdvanceForcedRunner(1, quiet);
    } else {
      Append(StoredPhrase(kEverybodyUpGroup));
      NoteInBatterCell(",23,12");
      AdvanceForcedRunners(quiet);
    }
  } else if (bases == "123") {
    // Written once ahead of the draw, since both ways of telling the play move the same three
    // runners.
    NoteInBatterCell(",3H,23,12");
    if (R(2) == 1) {
      Append(r3 + " scores");
      AdvanceForcedRunner(3, quiet);
      Append(r2 + " to third");
      AdvanceForcedRunner(2, quiet);
      Append(r1 + " to second");
      AdvanceForcedRunner(1, quiet);
    } else {
      Append(StoredPhrase(kEverybodyUpGroup));
      AdvanceForcedRunners(quiet);
    }
  }
}

// Called after the hit batter is credited, so his count includes this one. Without a pitcher
// record the numbers stay 0 and only the purpose is carried over.
HitBatterPitcher ThePitcher(bool purpose) {
  const auto& g = G();
  HitBatterPitcher who;
  who.purpose = purpose;
  if (const auto* p = Player(g.FieldingSide, g.CurrentPitcher)) {
    if (!PlayoffGame()) who.hitBatters = p->PitchingAllowedBothHands(3, bl::HitByPitch);
    who.outs = this_game::Pitching(g.FieldingSide, g.CurrentPitcher, pl::OutsPitched);
    who.earnedRuns = this_game::Pitching(g.FieldingSide, g.CurrentPitcher, pl::EarnedRuns);
  }
  return who;
}

}  // namespace

}  // namespace halvar::engine::count

namespace halvar::engine {

void ResolveHitByPitch() {
  using namespace count;
  ResetCountPlay();
  auto& g = G();
  const bool purpose = F().ThrowingAtBatter == 1;
  ++F().HitBatsmenThisHalf;
  g.PlayDescription = BatterLastName() + " hit by pitch";
  WritePlateAppearanceResult("HBP");
  // Side and pitcher are checked because both index the ball counts directly.
  if (IsSide(g.FieldingSide) && g.CurrentPitcher >= 0 && g.CurrentPitcher <= kLineupPlayers)
    ++g.PitcherBalls[Z(g.FieldingSide)][Z(g.CurrentPitcher)];
  g.BasesOccupied = OccupiedBasesText();
  // The box score lists 99; a later hit batter is still credited.
  auto& game = SharedGame();
  // The count is raised before it is used as an index, so the first text lands in entry 1 and the
  // count is also the index of the last text.
  if (game.HitByPitchCount < kHitByPitchTexts) {
    game.HitByPitchTexts[Z(++game.HitByPitchCount)] =
        platform::RTrim(LastName(g.BattingSide, g.CurrentBatter)) + "(" + Abbreviation(g.BattingSide) + ")" + " by " +
        platform::RTrim(LastName(g.FieldingSide, g.CurrentPitcher)) + "(" + Abbreviation(g.FieldingSide) + ")";
  }
  CreditBattingEvent(BattingEvent::HitByPitch);
  TellThePitch(purpose);
  const int r10 = R(10);
  // A pitch thrown at the batter gets this remark nine times in ten. It comes before the sounds
  // below, which then belong to the remark's line.
  if (r10 <= 9 && purpose) Append(R(10) <= 3 ? "looked like a purpose pitch" : "that one looked intentional");
  SetHitSound(LastLine(), kHitTheBatter);
  const int r2 = R(2);
  if (r2 == 1 && g.BattingSide == 2) SetCrowdSound(LastLine(), kCrowdBoo);
  SetUmpireSound(LastLine(), kUmpireDeadBall);
  const int r3 = R(3);
  // This line follows the sounds, so they stay on the line before it.
  if (r3 == 1 && !purpose) Append(StoredPhrase(kGetOutOfThereGroup));
  MoveTheRunners();
  // First base is free only once the forced runners have moved. The fight later takes the ejected
  // batter from RunnerOnBase[1].
  PlaceBatterOnBase(1);
  SetPlayLineCue(LastLine(), kPlayCue);
  // The fight uses this name in the ejection notes if the catcher is thrown out.
  F().FielderName = CatcherName();
  const HitBatterPitcher pitcher = ThePitcher(purpose);
  // A forced-in run that ends the game leaves no time for a fight.
  if (!g.GameOver) HitBatterFight(pitcher);
  // Checked after the fight, because an ejected pitcher is left out.
  if (pitcher.earnedRuns >= 2 && g.PitcherEjected == 0) CheckNotSharpToday();
  if (g.BatterEjected == 1 || g.PitcherEjected == 1) g.HighlightPlay = true;
}

}  // namespace halvar::engine
