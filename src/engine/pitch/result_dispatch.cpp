// The result dispatch: the code-to-procedure table, the rewrites before it,
// the bunt rows and the batter-faced credit.
#include "engine/pitch/result_dispatch.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string_view>

#include "engine/pitch/game_state.h"
#include "formulas/random.h"
#include "engine/pitch/result_codes.h"
#include "engine/pitch/step_stages.h"
#include "engine/pitch/step_view.h"
#include "engine/running/continuation.h"
#include "league/files/game_session.h"
#include "league/files/league_state.h"
#include "league/loader/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {

struct DispatchTable {
  std::map<std::string, std::function<void()>> procedures;
  std::set<std::string> reported;  // codes already reported missing
};

DispatchTable& Table() {
  static DispatchTable table;
  return table;
}

std::size_t Index(int i) { return static_cast<std::size_t>(i); }

bool IsSide(int side) { return side == 1 || side == 2; }
bool IsPlayer(int player) { return player >= 1 && player < league::kPlacesPerSlot; }

// The player of a side's team slot, or nullptr for an empty place.
records::PlayerRecord* SidePlayer(int side, int player) {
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
  const double e = BuntErrorChance(position);
  return formulas::RandomNumber(1000) <= e;
}

void PlayBuntSingle() {
  auto& g = TheGame();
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
  if (auto& describe = StepHooks().DescribeGrounderStart) describe();
  g.ResultCode = "S";
  if (formulas::RandomNumber(20) == 1)
    CallResultProcedure(kPoppedBuntSingleProcedure);
  else
    CallResultProcedure("BANG");
}

void PlayGoodBunt() {
  const std::string outcome = DecideGoodBuntOutcome();
  if (outcome == "S")
    PlayBuntSingle();
  else if (outcome == "BUNT-ERROR")
    CallResultProcedure("GBE");
  else
    CallResultProcedure("GB");
}

void PlayBadBunt() {
  auto& g = TheGame();
  std::string outcome = "GB";
  if (g.BallFielder == 0) SetBall(1, g.BallLocation);
  if (BuntFieldingError(g.BallFielder)) outcome = "BUNT-ERROR";
  if (g.SuicideSqueezeOn == "Y" && g.Strikes < 2) {
    const int r3 = formulas::RandomNumber(3);
    const int r2 = formulas::RandomNumber(2);
    const int r9 = formulas::RandomNumber(9);
    const auto* batter = CurrentBatterRecord();
    const int sacRating = batter ? batter->Get(records::player::BuntSacRating) : 0;
    if (r3 == 1 || (r2 == 1 && sacRating - 100 <= r9)) {
      g.StealOn = "Y";
      g.RunnersGoing[3] = 1;
      outcome = "STEAL";
      g.ResultCode = "STEAL";
    }
  }
  if (outcome == "BUNT-ERROR")
    CallResultProcedure("GBE");
  else if (outcome == "STEAL")
    CallResultProcedure("STEAL");
  else
    CallResultProcedure("GB");
}

void PlayPitchout() {
  auto& g = TheGame();
  if (g.SuicideSqueezeOn == "Y") {
    g.RunnersGoing[3] = 1;
    if (g.BasesOccupied == "123") g.RunnersGoing[2] = 1, g.RunnersGoing[1] = 1;
    g.StealOn = "Y";
  }
  if (g.StealOn == "Y") {
    CallResultProcedure("STEAL");
  } else {
    g.StealOnPitch = 1;
    CallResultProcedure("PITCHOUT");
  }
}

void PlayGroundBall() {
  auto& g = TheGame();
  const bool setUp = g.BasesOccupied == "12" && g.Outs == 0;
  const int roll = formulas::RandomNumber(30000);
  CallResultProcedure(setUp && roll == 1 ? kTriplePlayProcedure : "GB");
}

void PlayFoul() {
  auto& g = TheGame();
  if (g.SacrificeBuntOn == "Y" && g.Strikes + 1 == g.StrikesForStrikeout) {
    g.ResultCode = "K";
    CallResultProcedure("K");
  } else {
    CallResultProcedure("FOUL");
  }
}

// Codes that reach their own procedure with nothing around the call.
constexpr std::string_view kDirectCodes[] = {
    codes::kStrike, codes::kBall, codes::kWackyEmptySingleOrGrounder, codes::kHidden, codes::kHiddenFailed,
    codes::kCatcherPickoff, codes::kCatcherDinged, codes::kOddEmptyHit, codes::kOddEmptyOut, codes::kOddEmptyExtra,
    codes::kRainDelay, codes::kMiscDelay, codes::kSteal, codes::kOutfieldChance, codes::kInfieldChance,
    codes::kHomeRun, codes::kSingle, codes::kDouble, codes::kTriple, codes::kTime, codes::kCatcherInterference,
    codes::kWalk, codes::kIntentionalWalk, codes::kStrikeout, codes::kStrikeoutReached,
    codes::kStrikeoutReachedSecond, codes::kHitByPitch, codes::kHitRunner, codes::kRundownGroundBall,
    codes::kGroundBallError, codes::kBangBang, codes::kFlyOut, codes::kFlyOutError, codes::kPopOutError,
    codes::kFoulError, codes::kLineOut, codes::kPopOut, codes::kWildPitch, codes::kPassedBall, codes::kBalk,
    codes::kBallWildPitch, codes::kBallPassedBall};

bool IsDirect(const std::string& code) { return codes::IsOneOf(code, kDirectCodes); }

// Plays the code through its row of the dispatch; codes of no row play nothing.
void PlayResultCode() {
  auto& g = TheGame();
  const std::string code = g.ResultCode;
  if (code == codes::kRainedOut) {
    CallResultProcedure(code);
    g.GameOver = "Y";
  } else if (code == codes::kGoodBunt) {
    PlayGoodBunt();
  } else if (code == codes::kBadBunt) {
    PlayBadBunt();
  } else if (code == codes::kPickoff) {
    g.PitchingMode = "PICKOFF";
    CallResultProcedure(code);
  } else if (code == codes::kPitchout) {
    PlayPitchout();
  } else if (code == codes::kGroundBall) {
    PlayGroundBall();
  } else if (code == codes::kFoul) {
    PlayFoul();
  } else if (IsDirect(code)) {
    CallResultProcedure(code);
  }
}

}  // namespace

void RegisterResultProcedure(const std::string& code, std::function<void()> procedure) {
  auto& table = Table();
  if (procedure)
    table.procedures[code] = std::move(procedure);
  else
    table.procedures.erase(code);
}

void ClearResultProcedures() {
  Table().procedures.clear();
  Table().reported.clear();
}

const std::function<void()>* FindResultProcedure(const std::string& code) {
  const auto& procedures = Table().procedures;
  const auto it = procedures.find(code);
  return it == procedures.end() ? nullptr : &it->second;
}

bool CallResultProcedure(const std::string& code) {
  if (const auto* procedure = FindResultProcedure(code)) {
    // A copy: the procedure may register or clear procedures while it runs.
    const std::function<void()> play = *procedure;
    play();
    return true;
  }
  if (Table().reported.insert(code).second) {
    auto& text = league::League().MessageText;
    text = "No result procedure plays \"" + code + "\"; the play was skipped.";
    platform::ShowMessage(text, "Warning!");
  }
  return false;
}

void ApplyResultRewrites() {
  auto& g = TheGame();
  if (g.PitchingMode == "PITCHOUT" && g.SacrificeBuntOn == "Y") g.ResultCode = "PITCHOUT";
  if ((g.ResultCode == "KE" || g.ResultCode == "KE2") && g.RunnerOnBase[1] > 0 && g.Outs < 2) g.ResultCode = "K";
}

double BuntErrorChance(int position) {
  const auto& g = TheGame();
  double errors = 0;
  double assists = 0;
  if (position >= 1 && position <= records::position::kFielding && IsSide(g.FieldingSide)) {
    const int fielder = g.FieldersByPosition[Index(g.FieldingSide)][Index(position)];
    if (const auto* p = SidePlayer(g.FieldingSide, fielder)) {
      const auto line = p->Fielding(position, records::stat_set::kReal);
      errors = line.Get(records::fielding_line::Errors);
      assists = line.Get(records::fielding_line::Assists);
    }
  }
  const double e = (errors / (assists + 1) * 1000 + 1) * 2;
  return std::min(e, 50.0);
}

std::string DecideGoodBuntOutcome() {
  auto& g = TheGame();
  std::string outcome = "GB";
  if (g.BasesOccupied.empty() || g.Outs == 2) outcome = "S";
  const int r30 = formulas::RandomNumber(30);
  const int r10 = formulas::RandomNumber(10);
  const auto* batter = CurrentBatterRecord();
  const int running = batter ? batter->Get(records::player::BaseRunningRating) : 0;
  if (g.BuntCall == "SAC" && r30 == 1 && running >= r10) outcome = "S";
  if (g.BallFielder == 0) SetBall(g.BallLocation, g.BallLocation);
  if (BuntFieldingError(g.BallFielder)) outcome = "BUNT-ERROR";
  return outcome;
}

bool CountsBatterFaced(const std::string& code) {
  static constexpr std::array<std::string_view, 17> kNotFaced = {
      "", "STEAL", "FOUL", "WP", "PB", "BK", "PICKOFF", "TIME", "BALL", "STRIKE", "RAINDELAY", "MISCDELAY",
      "HIDDEN", "HIDDEN-FAILED", "CATCHERPICKOFF", "RAINEDOUT", "CATCHER-DINGED"};
  const std::string trimmed = platform::Trim(code);
  if (trimmed == "GAME-NOT-STARTED") return false;
  return std::find(kNotFaced.begin(), kNotFaced.end(), trimmed) == kNotFaced.end();
}

void CreditBatterFaced() {
  const auto& g = TheGame();
  if (!IsSide(g.FieldingSide) || !IsPlayer(g.CurrentPitcher)) return;
  auto& loader = league::TeamLoader();
  if (league::Session().PlayoffGame == "Y") {
    AddOne(loader.GamePlayoffStats[Index(g.FieldingSide)][Index(g.CurrentPitcher)].Pitching(),
           records::pitching_line::BattersFaced);
    return;
  }
  auto& pitcher = loader.GamePlayers[Index(g.FieldingSide)][Index(g.CurrentPitcher)];
  AddOne(pitcher.Pitching(records::stat_set::kReplay), records::pitching_line::BattersFaced);
  AddOne(pitcher.Pitching(records::stat_set::kGame), records::pitching_line::BattersFaced);
}

void DispatchResult() {
  ApplyResultRewrites();
  PlayResultCode();
  // Nobody will see this play, so nobody resumes what it left pending: settle
  // it now, as the result procedures do themselves when nobody watches.
  if (!PlayIsShown()) SettleContinuationAtOnce();
  if (CountsBatterFaced(TheGame().ResultCode)) CreditBatterFaced();
}

namespace {
const platform::StateResetRegistrar kStateReset{"result dispatch table", &ClearResultProcedures};
}  // namespace

}  // namespace halvar::engine
