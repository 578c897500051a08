// The result dispatch: the table of procedures by code, the rewrites before it,
// the bunt rows and the batter-faced credit.
#include "engine/pitch/result_dispatch.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/phrasing/openings.h"
#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "engine/core/result_codes.h"
#include "engine/pitch/step_stages.h"
#include "engine/pitch/step_view.h"
#include "engine/results/common/play_snapshot.h"
#include "engine/results/air_outs/air_outs.h"
#include "engine/results/count/count_results.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/hits/hits.h"
#include "engine/results/odd_plays/delays.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/steals/steals.h"
#include "engine/running/continuation.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "platform/state_reset.h"

namespace halvar::engine {

constinit platform::Seam<void()> step_seam::DescribeGrounderStart{&engine::DescribeGrounderStart};

namespace {

using enum ResultCode;

// Slots for the result codes come first and those for the extra procedures follow, so one array
// index serves both kinds without overlap.
constexpr std::size_t kSlots = kResultCodeCount + kExtraProcedureCount;
constexpr std::size_t Slot(ResultCode code) { return CodeIndex(code); }
constexpr std::size_t Slot(ExtraProcedure which) { return kResultCodeCount + static_cast<std::size_t>(which); }

// The program's own procedures by slot, fixed when it is built; an entry
// with no procedure is nullptr, which the call reports.
constexpr std::array<ResultProcedure, kSlots> kBuiltInProcedures = [] {
  // Starts with every slot null. Codes such as GoodBunt and BadBunt get no entry, because their
  // rows always end in the procedure of another code.
  std::array<ResultProcedure, kSlots> table{};
  // The key is generic so that one helper takes both enums; overload resolution picks the matching
  // Slot.
  const auto put = [&table](auto key, ResultProcedure procedure) { table[Slot(key)] = procedure; };
  // fly balls, liners, pop-ups and fouls
  put(FlyOut, &ResolveFlyOut);
  put(LineOut, &ResolveLineOut);
  put(PopOut, &ResolvePopOut);
  put(PopOutError, &ResolvePopOutError);
  put(Foul, &ResolveFoulBall);
  put(FoulError, &ResolveFoulError);
  put(FlyOutError, &ResolveFlyBallError);
  // the count: balls, strikes, walks and the ball that gets away
  put(Ball, &ResolveBall);
  put(Strike, &ResolveStrike);
  put(Strikeout, &ResolveStrikeout);
  put(StrikeoutReached, &ResolveStrikeoutReach);
  put(StrikeoutReachedSecond, &ResolveStrikeoutReachOnError);
  put(Walk, &ResolveWalk);
  put(IntentionalWalk, &ResolveIntentionalWalk);
  put(HitByPitch, &ResolveHitByPitch);
  put(CatcherInterference, &ResolveCatcherInterference);
  put(CatcherDinged, &ResolveCatcherDinged);
  // Five codes share this procedure. It gets no argument, so which of them is being played has to
  // come from the game state.
  put(WildPitch, &ResolveWildPitchPassedBallOrBalk);
  put(PassedBall, &ResolveWildPitchPassedBallOrBalk);
  put(Balk, &ResolveWildPitchPassedBallOrBalk);
  put(BallWildPitch, &ResolveWildPitchPassedBallOrBalk);
  put(BallPassedBall, &ResolveWildPitchPassedBallOrBalk);
  // ground balls
  put(GroundBall, &ResolveGroundBall);
  put(GroundBallError, &ResolveGroundBallError);
  put(BangBang, &ResolveBangBang);
  put(HitRunner, &ResolveHitRunner);
  put(RundownGroundBall, &ResolveRundown);
  put(ExtraProcedure::TriplePlay, &ResolveTriplePlay);
  put(ExtraProcedure::PoppedBuntSingle, &ResolvePoppedBuntSingle);
  // hits
  put(Single, &ResolveSingle);
  put(Double, &ResolveDouble);
  put(Triple, &ResolveTriple);
  put(HomeRun, &ResolveHomeRun);
  // the odd plays
  put(MiscDelay, &DescribeFieldDelay);
  put(RainDelay, &DescribeRainDelay);
  put(RainedOut, &DescribeRainOut);
  put(OddEmptyHit, &ResolveOddInfieldHit);
  put(OddEmptyOut, &ResolveOddGroundOut);
  put(OddEmptyExtra, &ResolveOddExtraBaseHit);
  put(WackyEmptySingleOrGrounder, &ResolveWackySingle);
  put(OutfieldChance, &ResolveOutfieldChance);
  put(InfieldChance, &ResolveInfieldChance);
  put(Time, &ResolveTimeOut);
  // steals and pickoffs
  put(Steal, &ResolveSteal);
  put(Pickoff, &ResolvePickoff);
  put(Pitchout, &DescribePitchoutNoRunner);
  put(Hidden, &ResolveHiddenBall);
  put(HiddenFailed, &ResolveHiddenBallFailed);
  put(CatcherPickoff, &ResolveCatcherPickoff);
  return table;
}();

// What tests put over the built-in entries (DispatchStandIns), and the slots
// already reported missing.
struct DispatchOverlay {
  std::array<ResultProcedure, kSlots> standIns{};
  std::array<bool, kSlots> replaced{};
  // Limits the missing-procedure message to one for each slot, however often the code comes up.
  std::array<bool, kSlots> reported{};
};
constinit DispatchOverlay gOverlay;

ResultProcedure ProcedureAt(std::size_t slot) {
  return gOverlay.replaced[slot] ? gOverlay.standIns[slot] : kBuiltInProcedures[slot];
}

// Plays `play`, the procedure FindResultProcedure gave for the slot.
bool CallSlot(ResultProcedure play, std::size_t slot, std::string_view word) {
  if (play) {
    play();
    return true;
  }
  // A missing procedure skips the play and lets the game go on. The message text is also left in
  // the league state, replacing what was there.
  if (!gOverlay.reported[slot]) {
    gOverlay.reported[slot] = true;
    auto& text = league::League().MessageText;
    text = "No result procedure plays \"" + std::string(word) + "\"; the play was skipped.";
    platform::ShowMessage(text, "Warning!");
  }
  return false;
}

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

// Sides and players count from 1, so index 0 of the arrays stands for nobody.
bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int player) { return player >= 1 && player < league::kPlacesPerSlot; }

// The player of a side's team slot, or nullptr for an empty place.
records::PlayerRecord* SidePlayer(int side, int player) {
  // Both numbers are checked before Index casts them, since a negative one would turn into a huge
  // array index.
  if (!IsSide(side) || !IsPlayer(player)) return nullptr;
  return &league::TeamLoader().GamePlayers[Index(side)][Index(player)];
}

records::PlayerRecord* CurrentBatterRecord() {
  auto& g = TheGame();
  return SidePlayer(g.BattingSide, g.CurrentBatter);
}

// Adds one to a 16-bit count, holding it at the field's top rather than wrapping.
template <class View, class Field>
void AddOne(View line, Field field) {
  // Widened to int so that the sum cannot overflow: 32766 becomes 32767, and 32767 stays as it is.
  const int value = line.Get(field);
  if (value < 32767) line.Set(field, static_cast<std::int16_t>(value + 1));
}

// The batted ball as the result procedures read it (the finder mirrors its own there).
void SetBall(int fielder, int location) {
  auto& g = TheGame();
  g.BallFielder = fielder;
  g.BallLocation = location;
}

// True when the fielding error strikes the bunt fielded at `position`.
bool BuntFieldingError(int position) {
  // The chance is in thousandths, so a value of 12 strikes on rolls up to 12.
  const double e = BuntErrorChance(position);
  return formulas::RandomNumber(1000) <= e;
}

void PlayBuntSingle() {
  auto& g = TheGame();
  // Picks who fields the bunt: a roll of 1 gives position 1, 2 gives position 2, 3 to 6 give
  // position 3, and higher rolls give position 5. This replaces any ball set earlier.
  const int r = formulas::RandomNumber(10);
  if (r == 1) {
    SetBall(1, 1);
  } else if (r == 2) {
    SetBall(2, 2);
  } else if (r <= 6) {
    SetBall(3, 30);
  } else {
    SetBall(5, 50);
  }
  // Comes after the ball is placed, so the description can use the new fielder and location. The
  // result code still reads GoodBunt here and becomes Single on the next line, before either
  // procedure runs.
  step_seam::DescribeGrounderStart();
  g.ResultCode = Single;
  if (formulas::RandomNumber(20) == 1) CallResultProcedure(ExtraProcedure::PoppedBuntSingle);
  else CallResultProcedure(BangBang);
}

void PlayGoodBunt() {
  // Called once only, because deciding draws random numbers and may fill in the ball's fielder.
  // BuntError is just a marker for the choice below and is never stored as the result code here.
  const ResultCode outcome = DecideGoodBuntOutcome();
  if (outcome == Single) PlayBuntSingle();
  else if (outcome == BuntError) CallResultProcedure(GroundBallError);
  else CallResultProcedure(GroundBall);
}

void PlayBadBunt() {
  auto& g = TheGame();
  ResultCode outcome = GroundBall;
  // A bunt with no fielder yet goes to position 1 and keeps its location. This must precede the
  // error roll, which depends on the position.
  if (g.BallFielder == 0) SetBall(1, g.BallLocation);
  if (BuntFieldingError(g.BallFielder)) outcome = BuntError;
  // A missed squeeze replaces whatever was decided so far, a fielding error included. With two
  // strikes it is not tried.
  if (g.SuicideSqueezeOn == CallState::On && g.Strikes < 2) {
    // All three rolls are drawn before the test, so the count of random numbers used does not
    // depend on which part of the test succeeds.
    const int r3 = formulas::RandomNumber(3);
    const int r2 = formulas::RandomNumber(2);
    const int r9 = formulas::RandomNumber(9);
    const auto* batter = CurrentBatterRecord();
    // Without a batter record the rating is 0, which always passes the comparison below.
    const int sacRating = batter ? batter->Get(records::player::BuntSacRating) : 0;
    // A roll of 1 on r3 is enough alone. Otherwise r2 must be 1 and the rating's excess over 100
    // no more than r9: a rating of 106 needs r9 of at least 6, so better bunters miss less often.
    if (r3 == 1 || (r2 == 1 && sacRating - 100 <= r9)) {
      g.StealOn = CallState::On;
      g.RunnersGoing[3] = 1;
      outcome = Steal;
      // Stored as well as chosen, because the batter-faced test reads the stored code later and a
      // steal does not end the plate appearance.
      g.ResultCode = Steal;
    }
  }
  if (outcome == BuntError) CallResultProcedure(GroundBallError);
  else if (outcome == Steal) CallResultProcedure(Steal);
  else CallResultProcedure(GroundBall);
}

void PlayPitchout() {
  auto& g = TheGame();
  // A squeeze is turned into a steal before the steal test below, so the runner on third is
  // already going when that test is made.
  if (g.SuicideSqueezeOn == CallState::On) {
    g.RunnersGoing[3] = 1;
    // The comma joins both assignments under the one condition: the other runners go only with the
    // bases full.
    if (g.BasesOccupied == "123") g.RunnersGoing[2] = 1, g.RunnersGoing[1] = 1;
    g.StealOn = CallState::On;
  }
  if (g.StealOn == CallState::On) {
    CallResultProcedure(Steal);
  } else {
    g.StealOnPitch = 1;
    CallResultProcedure(Pitchout);
  }
}

void PlayGroundBall() {
  auto& g = TheGame();
  // Exactly first and second with nobody out; bases full does not qualify. Bunts played as
  // grounders call the procedure directly and never reach this roll.
  const bool setUp = g.BasesOccupied == "12" && g.Outs == 0;
  const int roll = formulas::RandomNumber(30000);
  if (setUp && roll == 1) CallResultProcedure(ExtraProcedure::TriplePlay);
  else CallResultProcedure(GroundBall);
}

void PlayFoul() {
  auto& g = TheGame();
  // A foul on a sacrifice bunt that would be the last strike is an out. With 3 strikes for a
  // strikeout and 2 on the batter, 2 + 1 equals 3 and the foul becomes a strikeout.
  if (g.SacrificeBuntOn == CallState::On && g.Strikes + 1 == g.StrikesForStrikeout) {
    // The stored code must change too, since a foul is not counted as a batter faced and a
    // strikeout is.
    g.ResultCode = Strikeout;
    CallResultProcedure(Strikeout);
  } else {
    CallResultProcedure(Foul);
  }
}

// Codes that reach their own procedure with nothing around the call.
constexpr codes::CodeSet kDirectCodes = {Strike,
                                         Ball,
                                         WackyEmptySingleOrGrounder,
                                         Hidden,
                                         HiddenFailed,
                                         CatcherPickoff,
                                         CatcherDinged,
                                         OddEmptyHit,
                                         OddEmptyOut,
                                         OddEmptyExtra,
                                         RainDelay,
                                         MiscDelay,
                                         Steal,
                                         OutfieldChance,
                                         InfieldChance,
                                         HomeRun,
                                         Single,
                                         Double,
                                         Triple,
                                         Time,
                                         CatcherInterference,
                                         Walk,
                                         IntentionalWalk,
                                         Strikeout,
                                         StrikeoutReached,
                                         StrikeoutReachedSecond,
                                         HitByPitch,
                                         HitRunner,
                                         RundownGroundBall,
                                         GroundBallError,
                                         BangBang,
                                         FlyOut,
                                         FlyOutError,
                                         PopOutError,
                                         FoulError,
                                         LineOut,
                                         PopOut,
                                         WildPitch,
                                         PassedBall,
                                         Balk,
                                         BallWildPitch,
                                         BallPassedBall};

// Plays the code through its row of the dispatch; codes of no row play nothing.
void PlayResultCode() {
  auto& g = TheGame();
  const ResultCode code = g.ResultCode;
  switch (code) {
    case RainedOut:
      CallResultProcedure(code);
      // Set after the procedure has run, so the rain-out text is made while the game still counts
      // as going on.
      g.GameOver = true;
      break;
    case GoodBunt:
      PlayGoodBunt();
      break;
    case BadBunt:
      PlayBadBunt();
      break;
    case Pickoff:
      // The mode is set before the call so that the procedure already finds it in the game state.
      g.PitchingMode = PitchingMode::Pickoff;
      CallResultProcedure(code);
      break;
    case Pitchout:
      PlayPitchout();
      break;
    case GroundBall:
      PlayGroundBall();
      break;
    case Foul:
      PlayFoul();
      break;
    default:
      // Codes outside the set, such as None and GameNotStarted, pass silently. A code in the set
      // whose slot is empty brings up the warning instead.
      if (kDirectCodes.Contains(code)) CallResultProcedure(code);
      break;
  }
}

// The ones that end no plate appearance, for the batters-faced count.
constexpr codes::CodeSet kNotFaced = {None,    Steal,        Foul,           WildPitch, PassedBall,    Balk,
                                      Pickoff, Time,         Ball,           Strike,    RainDelay,     MiscDelay,
                                      Hidden,  HiddenFailed, CatcherPickoff, RainedOut, CatcherDinged, GameNotStarted};

}  // namespace

std::string_view ExtraProcedureWord(ExtraProcedure which) {
  return which == ExtraProcedure::TriplePlay ? "TRIPLE-PLAY" : "POPPED-BUNT-SINGLE";
}

// Defined here because it holds the overlay type, which is private to this source file.
struct DispatchStandIns::Kept {
  DispatchOverlay overlay;
};

// Copies the whole overlay, the reported flags included, so that the destructor can put back the
// state found here. Nested objects must therefore end in reverse order of their making.
DispatchStandIns::DispatchStandIns() : kept_(std::make_unique<Kept>(Kept{gOverlay})) {}
DispatchStandIns::~DispatchStandIns() { gOverlay = kept_->overlay; }

void DispatchStandIns::Put(ResultCode code, ResultProcedure standIn) {
  gOverlay.replaced[Slot(code)] = true;
  gOverlay.standIns[Slot(code)] = standIn;
}

void DispatchStandIns::Put(ExtraProcedure which, ResultProcedure standIn) {
  gOverlay.replaced[Slot(which)] = true;
  gOverlay.standIns[Slot(which)] = standIn;
}

// Uncovers the built-in procedures again, typically for a few codes after EmptyAll. Whether a slot
// was already reported is left unchanged.
void DispatchStandIns::PutBuiltIn(std::span<const ResultCode> codes) {
  for (const ResultCode code : codes) {
    gOverlay.replaced[Slot(code)] = false;
    gOverlay.standIns[Slot(code)] = nullptr;
  }
}

void DispatchStandIns::PutBuiltIn(ExtraProcedure which) {
  gOverlay.replaced[Slot(which)] = false;
  gOverlay.standIns[Slot(which)] = nullptr;
}

// Marks every slot as replaced by nothing and forgets earlier reports, so each code called
// afterwards is reported once unless a procedure is put in its place.
void DispatchStandIns::EmptyAll() {
  gOverlay = DispatchOverlay{};
  gOverlay.replaced.fill(true);
}

ResultProcedure FindResultProcedure(ResultCode code) { return ProcedureAt(Slot(code)); }

ResultProcedure FindResultProcedure(ExtraProcedure which) { return ProcedureAt(Slot(which)); }

// Does not store `code` as the game's result code; a caller that needs the two to agree sets it
// first. False means that no procedure was there and nothing was played.
bool CallResultProcedure(ResultCode code) {
  return CallSlot(FindResultProcedure(code), Slot(code), ResultCodeWord(code));
}

bool CallResultProcedure(ExtraProcedure which) {
  return CallSlot(FindResultProcedure(which), Slot(which), ExtraProcedureWord(which));
}

void ApplyResultRewrites() {
  auto& g = TheGame();
  // Goes first, so a pitchout against a sacrifice bunt overrides any result, and the strikeout
  // rule below then no longer applies.
  if (g.PitchingMode == PitchingMode::Pitchout && g.SacrificeBuntOn == CallState::On) g.ResultCode = Pitchout;
  // With first base occupied and fewer than two outs, the batter may not run on a dropped third
  // strike, so he is simply out. With two outs the code stays.
  if ((g.ResultCode == StrikeoutReached || g.ResultCode == StrikeoutReachedSecond) && g.RunnerOnBase[1] > 0 &&
      g.Outs < 2)
    g.ResultCode = Strikeout;
}

double BuntErrorChance(int position) {
  const auto& g = TheGame();
  double errors = 0;
  double assists = 0;
  // The position is checked before it is used as an index. An unknown position, side or fielder
  // leaves both counts at 0, which gives the lowest chance, 2 in a thousand.
  if (position >= 1 && position <= records::position::kFielding && IsSide(g.FieldingSide)) {
    const int fielder = g.FieldersByPosition[Index(g.FieldingSide)][Index(position)];
    if (const auto* p = SidePlayer(g.FieldingSide, fielder)) {
      const auto line = p->Fielding(position, records::stat_set::kReal);
      errors = line.Get(records::fielding_line::Errors);
      assists = line.Get(records::fielding_line::Assists);
    }
  }
  // Adding 1 to the assists avoids dividing by zero. One error and 199 assists give 1 / 200 * 1000
  // = 5, then (5 + 1) * 2 = 12 in a thousand. Five errors and 99 assists give 102, which is cut to
  // 50.
  const double e = (errors / (assists + 1) * 1000 + 1) * 2;
  return std::min(e, 50.0);
}

ResultCode DecideGoodBuntOutcome() {
  auto& g = TheGame();
  ResultCode outcome = GroundBall;
  // With nobody on or two out there is no runner to move over for an out, so a good bunt counts as
  // a hit.
  if (g.BasesOccupied.empty() || g.Outs == 2) outcome = Single;
  const int r30 = formulas::RandomNumber(30);
  const int r10 = formulas::RandomNumber(10);
  const auto* batter = CurrentBatterRecord();
  const int running = batter ? batter->Get(records::player::BaseRunningRating) : 0;
  // A sacrifice can still become a hit when r30 is 1 and the running rating reaches the second
  // roll: a rating of 7 succeeds on rolls up to 7.
  if (g.BuntCall == "SAC" && r30 == 1 && running >= r10) outcome = Single;
  if (g.BallFielder == 0) SetBall(g.BallLocation, g.BallLocation);
  // Rolled last, so an error overrides a single as well as a grounder.
  if (BuntFieldingError(g.BallFielder)) outcome = BuntError;
  return outcome;
}

bool CountsBatterFaced(ResultCode code) { return !kNotFaced.Contains(code); }

void CreditBatterFaced() {
  const auto& g = TheGame();
  // An invalid side or pitcher number gets no credit, and no record is touched.
  if (!IsSide(g.FieldingSide) || !IsPlayer(g.CurrentPitcher)) return;
  auto& loader = league::TeamLoader();
  // A playoff game counts only in the playoff record; the early return keeps it out of the
  // pitcher's replay and game lines below.
  if (engine::TheGame().Today.playoff) {
    AddOne(loader.GamePlayoffStats[Index(g.FieldingSide)][Index(g.CurrentPitcher)].Pitching(),
           records::pitching_line::BattersFaced);
    return;
  }
  auto& pitcher = loader.GamePlayers[Index(g.FieldingSide)][Index(g.CurrentPitcher)];
  AddOne(pitcher.Pitching(records::stat_set::kReplay), records::pitching_line::BattersFaced);
  AddOne(pitcher.Pitching(records::stat_set::kGame), records::pitching_line::BattersFaced);
}

void DispatchResult() {
  // What a replay review would take back, as it stands before the play.
  TakePrePlaySnapshot();
  // Must come before the row is chosen, because PlayResultCode picks it from the code left here.
  ApplyResultRewrites();
  PlayResultCode();
  // Nobody will see this play, so nobody resumes what it left pending: settle
  // it now, as the result procedures do themselves when nobody watches.
  if (!PlayIsShown()) SettleContinuationAtOnce();
  // Reads the code afresh: a foul that became a strikeout counts, and a bad bunt that became a
  // steal does not.
  if (CountsBatterFaced(TheGame().ResultCode)) CreditBatterFaced();
}

namespace {
// Back to the program's own procedures, none reported yet.
const platform::StateResetRegistrar kStateReset{"result dispatch stand-ins", [] { gOverlay = DispatchOverlay{}; }};
}  // namespace

}  // namespace halvar::engine
