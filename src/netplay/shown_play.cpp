/*
 * Carries one play between the engine's global state and a PlayByPlayRecord, in both directions.
 * PlayNow reads the finder, shared play, running and game states and fills a record, holding most
 * numbers to fixed ranges and turning enums into words. TakePlay writes such a record into the
 * same globals on the receiving side, where extrasCarried decides whether the fields beyond the
 * basic record replace the copy's own values. The relay fielder does not travel:
 * ClientRelayFielder works it out from the result, location, depth and wall marks just stored, so
 * it has to run after the other writes.
 */
#include "netplay/shown_play.h"

#include <algorithm>
#include <cmath>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/result_codes.h"
#include "engine/core/running_state.h"
#include "engine/finder/ball_in_play.h"
#include "engine/results/grounders/play_state.h"
#include "engine/results/steals/steal_state.h"
#include "game/sound/game_sounds.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "netplay/line_messages.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"

namespace halvar::netplay {
namespace {

// The cast does no check: a negative k would wrap to a huge index, so the value must be known to
// be 0 or more before it is used.
std::size_t Z(int k) { return static_cast<std::size_t>(k); }

// The words and the modes below are matched by position, so an entry added to one table needs its
// partner at the same index in the other. Entry 0 pairs the empty word with None.
constexpr std::string_view kPitchingModes[] = {"", "NORMAL", "AGGRESSIVE", "AROUND", "PICKOFF", "PITCHOUT"};
constexpr engine::PitchingMode kModes[] = {engine::PitchingMode::None,   engine::PitchingMode::Normal,
                                           engine::PitchingMode::Aggressive, engine::PitchingMode::Around,
                                           engine::PitchingMode::Pickoff, engine::PitchingMode::Pitchout};

// A mode missing from the table gives the empty word, which PitchingModeOf reads back as None.
std::string PitchingModeWord(engine::PitchingMode mode) {
  for (std::size_t k = 0; k < std::size(kModes); ++k)
    if (kModes[k] == mode) return std::string(kPitchingModes[k]);
  return "";
}

// The comparison is exact, with no trimming or change of case: "NORMAL" is found, while "normal"
// or "NORMAL " falls through to None.
engine::PitchingMode PitchingModeOf(const std::string& word) {
  for (std::size_t k = 0; k < std::size(kModes); ++k)
    if (kPitchingModes[k] == word) return kModes[k];
  return engine::PitchingMode::None;
}

// None travels as an empty word, so CodeOf can tell it apart without parsing.
std::string CodeWord(engine::ResultCode code) {
  return code == engine::ResultCode::None ? std::string() : std::string(engine::ResultCodeWord(code));
}

// An unknown word ends as None and raises no error, so a caller cannot tell it from a play that
// had no code.
engine::ResultCode CodeOf(const std::string& word) {
  return word.empty() ? engine::ResultCode::None : engine::ParseResultCode(word).value_or(engine::ResultCode::None);
}

// The floor is 0, so a negative value becomes 0 and high must not be below 0. With a high of 255,
// 300 gives 255 and -1 gives 0.
int Clamped(int value, int high) { return std::clamp(value, 0, high); }

// A single's kind by the first characters of its word the message's field
// holds: the rare throw's grounder arrives as "GROUNDER-THROW-".
engine::SingleHitKind SingleKindOfField(const std::string& field) {
  // Table words are cut to 15 characters before the comparison, and shorter ones are compared
  // whole. The first match wins, so two kinds whose words share their first 15 characters could
  // not be told apart.
  constexpr std::size_t kWidth = 15;
  for (const auto& [kind, word] : engine::kSingleHitKindWords)
    if (word.substr(0, kWidth) == field) return kind;
  return engine::SingleHitKind::None;
}
// A real as the Integer a message field holds.
int Rounded16(double value) {
  // The finite test comes first because converting NaN to an int is undefined. Halves round away
  // from zero: 2.5 gives 3, -2.5 gives -3, and 40000 is held at 32767.
  return std::isfinite(value) ? static_cast<int>(std::clamp(std::round(value), -32768.0, 32767.0)) : 0;
}

// The play's yes-or-no marks in the record's order, as references into the copy.
struct Marks {
  // These are plain values, so changing an entry here leaves the engine's state alone until
  // TakeMarks writes it.
  std::array<bool, PlayByPlayRecord::kMarks> values{};
};

// A mark is known by its position alone, from 0 for the deflection off the pitcher to 17 for the
// swinging strike. TakeMarks reads the same indexes, so a mark inserted or moved here must move
// there too. The integer flags count as true at exactly 1; a flag of 2 is sent as false and
// arrives as 0.
Marks MarksNow() {
  const auto& g = engine::TheGame();
  const auto& s = engine::SharedPlay();
  return {{g.DeflectedOffPitcher, s.ThrowingError == engine::ThrowRuling::Error, s.PitcherCoversFirst,
           s.SecondBasemanCoversFirst, s.ShortstopCoversThird, s.SecondRunnerHolds == 1,
           s.BangRunnerHeld == 1, s.OutAtHome, s.PoppedBuntCaught == 1, s.UnassistedAtFirst == 1,
           s.BunterTagged == 1, s.BatterHitByOwnBunt == 1, s.SmashTriplePlay == 1, s.PopInFoulGround == 1,
           s.ReachesWall, g.BuntToLeftSide == 1, g.DiveFlag == 1, s.SwingingStrike == 1}};
}

// This is the inverse of MarksNow by index. Booleans stored into integer flags become 1 or 0, the
// values the == 1 tests in MarksNow expect.
void TakeMarks(const std::array<bool, PlayByPlayRecord::kMarks>& m) {
  auto& g = engine::TheGame();
  auto& s = engine::SharedPlay();
  g.DeflectedOffPitcher = m[0];
  // One bit carries the ruling, so whatever the sender had other than Error arrives as Clean.
  s.ThrowingError = m[1] ? engine::ThrowRuling::Error : engine::ThrowRuling::Clean;
  s.PitcherCoversFirst = m[2];
  s.SecondBasemanCoversFirst = m[3];
  s.ShortstopCoversThird = m[4];
  s.SecondRunnerHolds = m[5];
  s.BangRunnerHeld = m[6];
  s.OutAtHome = m[7];
  s.PoppedBuntCaught = m[8];
  s.UnassistedAtFirst = m[9];
  s.BunterTagged = m[10];
  s.BatterHitByOwnBunt = m[11];
  s.SmashTriplePlay = m[12];
  s.PopInFoulGround = m[13];
  s.ReachesWall = m[14];
  g.BuntToLeftSide = m[15];
  g.DiveFlag = m[16];
  s.SwingingStrike = m[17];
}

}  // namespace

// Takes a snapshot without changing the engine's state, so it must be called while the globals
// still describe the play to be sent. Numbers are limited here because the record's fields are
// narrower than the engine's integers.
PlayByPlayRecord PlayNow() {
  const auto& g = engine::TheGame();
  const auto& f = engine::Finder();
  const auto& shared = engine::SharedPlay();
  const auto& running = engine::Running();
  PlayByPlayRecord play;
  // Holding the count to 0 to kPlayLinesSent keeps the later loop that runs to lineCount inside
  // the line arrays.
  play.lineCount = std::clamp(g.PlayLineCount, 0, kPlayLinesSent);
  for (int n = 1; n <= kPlayLinesSent; ++n) {
    const std::size_t L = Z(n);
    // Text is copied up to the count only; later lines keep the record's initial text although
    // their cues and movements are still filled in.
    if (n <= play.lineCount) play.lines[L] = g.PlayLines[L].Text;
    play.cues[L] = g.PlayLines[L].Cue;  // all 40 lines
    // This value comes from the sound module's function and not straight from the engine's line
    // array, yet TakePlay stores it in LineHitSound on the other side.
    play.hitSound[L] = Clamped(game::sound::LineHitSoundShown(n), 255);
    play.umpireSound[L] = Clamped(g.LineUmpireSound[L], 255);
    play.crowdSound[L] = Clamped(g.LineCrowdSound[L], 255);
    play.throwBase[L] = Clamped(running.Play.LineThrowBase[L], 4);
    play.quickMove[L] = Clamped(running.Play.LineQuickMove[L], 1);
    // The banner may be negative, so it keeps the signed 16-bit range where its neighbours start
    // at 0.
    play.fieldingBanner[L] = std::clamp(g.LineFieldingBanner[L], -32768, 32767);
    play.eventMoves[L] = Clamped(g.LineEventMoves[L], 255);
    play.actorPosition[L] = Clamped(shared.LineActorPosition[L], 255);
    play.injuryMark[L] = Clamped(g.InjuryLineMarks[L], 255);
    const int fielder = g.LineFielderToBall[L];
    // An out-of-range fielder becomes 0, for nobody. Clamping would turn a 12 into 9 and send a
    // real fielder to the ball.
    play.fielderToBall[L] = fielder >= 1 && fielder <= 9 ? fielder : 0;
    // Screen targets travel as spot codes, which TakePlay turns back into coordinates. Fielders
    // are indexed from 1 by position, while the runner tracks below start at 0.
    for (std::size_t k = 1; k <= 9; ++k) play.fielderSpots[k][L] = FielderSpotCode(g.LineFielderX[k][L], g.LineFielderY[k][L]);
    for (std::size_t k = 0; k < play.runnerSpots.size(); ++k)
      play.runnerSpots[k][L] = BaseSpotCode(g.LineRunnerX[k][L], g.LineRunnerY[k][L]);
    play.ballSpot[L] = BaseSpotCode(g.LineBallX[L], g.LineBallY[L]);
    // The raw x values go into the record beside the codes; TakePlay rebuilds its targets from the
    // codes.
    for (std::size_t k = 1; k <= 9; ++k) play.fielderX[k][L] = g.LineFielderX[k][L];
    for (std::size_t k = 0; k < play.runnerX.size(); ++k) play.runnerX[k][L] = g.LineRunnerX[k][L];
    play.ballX[L] = g.LineBallX[L];
  }
  // The two sound values are filled for the shown lines only, matching the part of TakePlay that
  // copies them inside the line count.
  for (int n = 1; n <= play.lineCount; ++n) {
    play.soundValueA[Z(n)] = g.LineSoundValueA[Z(n)];
    play.soundValueB[Z(n)] = g.LineSoundValueB[Z(n)];
  }
  play.baseRunningFlag = Clamped(g.BaseRunningFlag, 255);
  play.forcePlayA = g.ForcePlayFlagA;
  play.forcePlayB = g.ForcePlayFlagB;
  // Despite its name, groundKind holds the kind of a triple, and TakePlay reads it back as one.
  play.groundKind = engine::TripleHitKindWord(g.TripleHitKind);
  // The fraction is lost here, so the receiver's flight values are whole numbers.
  play.ballFlightA = Rounded16(g.BallFlightA);
  play.ballFlightB = Rounded16(g.BallFlightB);
  play.animationLocation = Clamped(g.AnimationLocation, 255);
  play.animationFielder = Clamped(g.AnimationFielder, 255);
  for (int k = 1; k <= 4; ++k) play.runnerDecisions[Z(k)] = Clamped(g.RunnerDecisions[Z(k)], 255);
  play.playRunnerBase = Clamped(g.PlayRunnerBase, 4);
  // The indexes are swapped: the record goes by pitch and then side, the engine by side and then
  // pitch. TakePlay swaps them back.
  for (std::size_t n = 1; n <= 5; ++n)
    for (std::size_t side = 1; side <= 2; ++side) play.recentPitchSpeeds[n][side] = Clamped(g.RecentPitchSpeeds[side][n], 255);
  play.intentionalWalk = g.IntentionalWalkOn == engine::CallState::On;
  play.pinchRunSlot = Clamped(g.PinchRunSlot, 9);
  play.pitcherForcedOut = Clamped(g.PitcherForcedOut, 2);
  play.rainDelayHappened = f.RainDelayHappened != 0;
  play.doublePlay = g.DoublePlayOnPlay;
  play.errorOnPlay = g.ErrorOnPlay;
  play.injuryOnPlay = f.InjuredThisPlay;
  play.closeCall = Clamped(engine::Steals().Attempt.CloseCallMark, 255);
  play.throwPhrase = std::clamp(engine::GrounderPlay().ThrowPhraseTold, -32768, 32767);
  play.runnerBreak = std::string(engine::EarlyBreakLetter(g.RunnerBreaksEarly));
  // This is the host's own setting, reduced to 1 or 0. TakePlay does not store it in this
  // computer's setup.
  play.hostChalkboard = league::League().setup.GameSetup.Get(records::game_setup::ShowChalkboard) == 1 ? 1 : 0;
  play.continuationCode = CodeWord(g.ContinuationCode);
  play.pitchSpeed = Clamped(shared.PitchSpeed, 255);
  // Four balls and three strikes are allowed so that the count which ends a plate appearance
  // survives the limits.
  play.balls = std::clamp(g.Balls, 0, 4);
  play.strikes = std::clamp(g.Strikes, 0, 3);
  play.batterHand = std::clamp(g.BatterHand, 0, 3);
  play.initialResult = CodeWord(g.InitialResultCode);
  play.result = CodeWord(g.ResultCode);
  // Entries 1 to 7: the bases, home and the first of the scored track.
  for (std::size_t k = 1; k < play.runnerOnBase.size(); ++k) play.runnerOnBase[k] = g.RunnerOnBase[k];
  play.basesOccupied = g.BasesOccupied;
  play.pitchingMode = PitchingModeWord(g.PitchingMode);
  play.stealOn = g.StealOn == engine::CallState::On;
  play.infieldAlignment = engine::InfieldAlignWord(g.InfieldAlignment);
  play.outfieldAlignment = engine::OutfieldAlignWord(g.OutfieldAlignment);
  play.playRoll = f.PlayRoll;
  for (int b = 1; b <= 3; ++b) {
    play.runnersBeforePlay[Z(b)] = g.RunnersBeforePlay[Z(b)];
    play.runnersGoing[Z(b)] = g.RunnersGoing[Z(b)] != 0 ? 1 : 0;
    play.runnerTargetBase[Z(b)] = Clamped(running.Play.RunnerTargetBase[Z(b)], 4);
  }
  play.basesBeforePlay = g.BasesBeforePlay;
  // As with the fielder to the ball, a number outside 1 to 9 becomes 0 and is not pulled to the
  // nearest position.
  play.playFielder = g.BallFielder >= 1 && g.BallFielder <= 9 ? g.BallFielder : 0;
  play.ballLocation = Clamped(g.BallLocation, 99);
  play.foulKind = engine::FoulKindWord(shared.FoulKind);
  play.buntFoulKind = engine::BuntFoulKindWord(shared.BuntFoulKind);
  play.groundForce = f.GrounderForce;
  play.flyDepth = f.FlyDepth;
  // flyKind holds the kind of a double. TakePlay uses it twice: for DoubleHitKind and as the
  // argument of ClientRelayFielder.
  play.flyKind = engine::DoubleTypeWord(g.DoubleHitKind);
  play.homeRunKind = engine::SharedGame().HomeRunKind;
  play.atWall = g.AtWallFlag == 1;
  play.scoringDecision = g.ScoringDecision;
  play.battedBallLine = Clamped(g.BattedBallLine, kPlayLinesSent);
  play.sacrificeBunt = g.SacrificeBuntOn == engine::CallState::On;
  play.pickoffThrow = g.PickoffThrow == engine::CallState::On;
  play.pitchType = shared.PitchType;
  play.timeHours = Clamped(f.TimeOfGameHours, 255);
  play.timeMinutes = Clamped(f.TimeOfGameMinutes, 59);
  play.timeMinutesText = f.TimeOfGameMinutesText;
  play.batterEjected = g.BatterEjected == 1;
  play.pitcherEjected = g.PitcherEjected == 1;
  play.catcherEjected = g.CatcherEjected == 1;
  for (int k = 1; k <= 9; ++k) play.fightByPosition[Z(k)] = engine::SharedGame().FightByPosition[Z(k)] != 0 ? 1 : 0;
  play.benchesCleared = shared.BenchesCleared == 1;
  play.outsBefore = std::clamp(g.OutsBeforePlay, 0, 3);
  play.outsAfter = std::clamp(g.Outs, 0, 3);
  for (int s = 1; s <= 2; ++s) play.runsAfter[Z(s)] = Clamped(g.RunsBySide[Z(s)], 255);
  play.gameOverAfter = g.GameOver;
  play.batter = Clamped(g.CurrentBatter, kRosterPlaces);
  play.pitcher = Clamped(g.CurrentPitcher, kRosterPlaces);
  play.singleKind = engine::SingleHitKindWord(g.SingleHitKind);
  play.cutoffFielder = Clamped(shared.CutoffFielder, 9);
  play.secondFielder = Clamped(shared.SecondFielder, 9);
  play.hitRunnerBase = Clamped(shared.HitRunnerBase, 3);
  play.errorBases = Clamped(shared.ErrorExtraBases, 2);
  play.homeRunDistance = std::clamp(g.HomeRunDistance, 0, 32767);
  // Rounding comes before the limits, so 412.5 is sent as 413 and a negative distance as 0.
  play.hitDistance = std::clamp(static_cast<int>(std::lround(g.BattedBallDistance)), 0, 32767);
  play.marks = MarksNow().values;
  play.offTheWall = shared.OffTheWall == 1;
  play.ballToCorner = shared.BallToCorner == 1;
  return play;
}

// Returns the relay man's position number, 4 or 6, or 0 when the play has none. Apart from flyKind
// it reads the engine's globals, so these must already hold the play in question. The draw
// function is called for an "FO" result only, which means the number of draws used depends on the
// result.
int ClientRelayFielder(engine::DoubleType flyKind, const std::function<int(int)>& draw) {
  const auto& g = engine::TheGame();
  const auto& f = engine::Finder();
  const std::string result(engine::ResultCodeWord(g.ResultCode));
  const std::string& depth = f.FlyDepth;
  const int location = g.BallLocation;
  // Certain locations override the relay man passed in. Location 30 gives 4 for any batter;
  // location 8 gives 4 when the batter's hand is 1 and 6 otherwise; location 50 is in neither list
  // and returns the argument.
  const auto byLocation = [&](int relay) {
    if (location == 3 || location == 4 || location == 9 || location == 30 || location == 43 || location == 89 || location == 90)
      return 4;
    if (location == 1 || location == 8 || location == 64) return g.BatterHand == 1 ? 4 : 6;
    return relay;
  };
  // The conditional covers the whole test: right field (9), or center field (8) with a batter's
  // hand of 2, gives 4. Any other fielder, 0 included, gives 6.
  if (result == "HR") return g.BallFielder == 9 || (g.BallFielder == 8 && g.BatterHand == 2) ? 4 : 6;
  if (result == "FO") {
    // Both draws are made whatever the depth.
    const int first = draw(2), second = draw(10);
    // 99 stands when the side, the position or the roster place is out of range. A second draw of
    // 10 or less cannot reach it, so such a play gets a relay man only at an "L+" depth.
    int arm = 99;
    const int side = g.FieldingSide;
    if ((side == 1 || side == 2) && g.BallFielder >= 1 && g.BallFielder <= 9) {
      const int fielder = g.FieldersByPosition[Z(side)][Z(g.BallFielder)];
      if (fielder >= 1 && fielder <= kRosterPlaces)
        arm = league::TeamLoader().GamePlayers[Z(side)][Z(fielder)].Get(records::player::OutfieldArm);
    }
    // An "L+" depth needs no luck. For another depth starting with "L", the first draw must be 1
    // and the arm no higher than the second: an arm of 3 against a draw of 5 brings a relay man,
    // an arm of 7 against 5 does not.
    if (depth.starts_with("L+") || (first == 1 && depth.starts_with("L") && arm <= second)) return byLocation(6);
    return 0;
  }
  if (result == "D") {
    using enum engine::DoubleType;
    const engine::DoubleType kind = flyKind;
    // These four kinds of double have no relay; the remaining kinds go by location with 6 as the
    // default.
    if (kind == Hustle || kind == Ground || kind == InfieldCollision || kind == LineDrive) return 0;
    return byLocation(6);
  }
  if (result == "T") {
    // This list is not the one in byLocation: 4 and 89 are missing because on a triple they belong
    // to the deep locations below. The batter's hand plays no part here.
    if (location == 3 || location == 9 || location == 30 || location == 43 || location == 90) return 4;
    const bool deep = location == 1 || location == 4 || location == 5 || location == 7 || location == 8 || location == 50 ||
                      location == 56 || location == 64 || location == 70 || location == 78 || location == 89;
    const auto& shared = engine::SharedPlay();
    // A deep location needs a ball off the wall or into the corner to bring a relay man. Location
    // 7 gives 0 with both marks clear and 6 with either set, while a location in neither list,
    // such as 20, gives 6 regardless.
    if (deep && shared.OffTheWall != 1 && shared.BallToCorner != 1) return 0;
    return 6;
  }
  return 0;
}

// Values are stored without a range check, so the record must already be within the limits PlayNow
// applies. The draw function is passed on to ClientRelayFielder.
void TakePlay(const PlayByPlayRecord& play, const std::function<int(int)>& draw) {
  auto& g = engine::TheGame();
  auto& f = engine::Finder();
  auto& shared = engine::SharedPlay();
  auto& running = engine::Running();
  g.PlayLineCount = play.lineCount;
  // Clearing the whole array first also drops a decision left from an earlier play in any entry
  // the loop does not write.
  g.RunnerDecisions = {};
  for (int k = 1; k <= 4; ++k) g.RunnerDecisions[Z(k)] = play.runnerDecisions[Z(k)];
  for (int n = 1; n <= kPlayLinesSent; ++n) {
    const std::size_t L = Z(n);
    // The sounds, banners and event moves of the lines shown; past the count
    // the copy keeps its own. The throws and the fielders to the ball go for all 40.
    g.PlayLines[L].Cue = play.cues[L];
    if (n <= play.lineCount) {
      g.PlayLines[L].Text = play.lines[L];
      g.LineSoundValueA[L] = play.soundValueA[L];
      g.LineSoundValueB[L] = play.soundValueB[L];
      g.LineHitSound[L] = play.hitSound[L];
      g.LineUmpireSound[L] = play.umpireSound[L];
      g.LineCrowdSound[L] = play.crowdSound[L];
      g.LineFieldingBanner[L] = play.fieldingBanner[L];
      g.LineEventMoves[L] = play.eventMoves[L];
    }
    running.Play.LineThrowBase[L] = play.throwBase[L];
    // Without the extras these fields carry nothing from the host, and copying them would
    // overwrite the copy's own values with the record's defaults.
    if (play.extrasCarried) running.Play.LineQuickMove[L] = play.quickMove[L];
    if (play.extrasCarried) {
      shared.LineActorPosition[L] = play.actorPosition[L];
      g.InjuryLineMarks[L] = play.injuryMark[L];
    }
    g.LineFielderToBall[L] = play.fielderToBall[L];
    // A target's code 0 leaves none; this computer's own spots stand for the host's.
    int x = 0, y = 0;
    // x and y are shared by the lookups in this pass and may still hold an earlier target, so the
    // returned flag decides whether they are used or 0 is stored.
    for (std::size_t k = 1; k <= 9; ++k) {
      const bool fielder = FielderSpotOf(play.fielderSpots[k][L], x, y);
      g.LineFielderX[k][L] = fielder ? x : 0;
      g.LineFielderY[k][L] = fielder ? y : 0;
    }
    for (std::size_t k = 0; k < play.runnerSpots.size(); ++k) {
      const bool runner = BaseSpotOf(play.runnerSpots[k][L], x, y);
      g.LineRunnerX[k][L] = runner ? x : 0;
      g.LineRunnerY[k][L] = runner ? y : 0;
    }
    // A ball with no spot keeps the target it had.
    if (BaseSpotOf(play.ballSpot[L], x, y)) {
      g.LineBallX[L] = x;
      g.LineBallY[L] = y;
    }
  }
  g.BaseRunningFlag = play.baseRunningFlag;
  g.ForcePlayFlagA = play.forcePlayA;
  g.ForcePlayFlagB = play.forcePlayB;
  g.BallFlightA = play.ballFlightA;
  g.BallFlightB = play.ballFlightB;
  g.AnimationLocation = play.animationLocation;
  g.AnimationFielder = play.animationFielder;
  g.PlayRunnerBase = play.playRunnerBase;
  for (std::size_t n = 1; n <= 5; ++n)
    for (std::size_t side = 1; side <= 2; ++side) g.RecentPitchSpeeds[side][n] = play.recentPitchSpeeds[n][side];
  g.IntentionalWalkOn = play.intentionalWalk ? engine::CallState::On : engine::CallState::Off;
  g.PinchRunSlot = play.pinchRunSlot;
  g.PitcherForcedOut = play.pitcherForcedOut;
  g.DoublePlayOnPlay = play.doublePlay;
  g.ErrorOnPlay = play.errorOnPlay;
  engine::Finder().InjuredThisPlay = play.injuryOnPlay;
  engine::Steals().Attempt.CloseCallMark = play.closeCall;
  engine::GrounderPlay().ThrowPhraseTold = play.throwPhrase;
  // Anything other than "Y" or "N", an empty word included, means the break has not been rolled.
  g.RunnerBreaksEarly = play.runnerBreak == "Y"   ? engine::EarlyBreak::Breaks
                        : play.runnerBreak == "N" ? engine::EarlyBreak::Stays
                                                  : engine::EarlyBreak::Unrolled;
  // The word may arrive padded with blanks. Trimming matters because CodeOf treats only a truly
  // empty word as None before it tries to parse.
  g.ContinuationCode = CodeOf(platform::RTrim(play.continuationCode));
  shared.PitchSpeed = play.pitchSpeed;
  g.Balls = play.balls;
  g.Strikes = play.strikes;
  g.BatterHand = play.batterHand;
  g.InitialResultCode = CodeOf(play.initialResult);
  // ClientRelayFielder branches on this code, and also reads the batter's hand, fielder, location
  // and depth stored around it, so these assignments must stay ahead of that call.
  g.ResultCode = CodeOf(play.result);
  for (std::size_t k = 1; k < play.runnerOnBase.size(); ++k) g.RunnerOnBase[k] = play.runnerOnBase[k];
  for (int b = 1; b <= 3; ++b) {
    g.RunnersBeforePlay[Z(b)] = play.runnersBeforePlay[Z(b)];
    g.RunnersGoing[Z(b)] = play.runnersGoing[Z(b)];
    if (play.extrasCarried) running.Play.RunnerTargetBase[Z(b)] = play.runnerTargetBase[Z(b)];
  }
  g.BasesOccupied = play.basesOccupied;
  g.BasesBeforePlay = play.basesBeforePlay;
  g.PitchingMode = PitchingModeOf(play.pitchingMode);
  g.StealOn = play.stealOn ? engine::CallState::On : engine::CallState::Off;
  g.InfieldAlignment = engine::InfieldAlignOfWord(play.infieldAlignment);
  g.OutfieldAlignment = engine::OutfieldAlignOfWord(play.outfieldAlignment);
  f.PlayRoll = play.playRoll;
  g.BallFielder = play.playFielder;
  g.BallLocation = play.ballLocation;
  shared.FoulKind = engine::FoulKindOfWord(play.foulKind);
  shared.BuntFoulKind = engine::BuntFoulKindOfWord(play.buntFoulKind);
  f.GrounderForce = play.groundForce;
  f.FlyDepth = play.flyDepth;
  engine::SharedGame().HomeRunKind = play.homeRunKind;
  g.AtWallFlag = play.atWall ? 1 : 0;
  g.ScoringDecision = play.scoringDecision;
  g.BattedBallLine = play.battedBallLine;
  g.SacrificeBuntOn = play.sacrificeBunt ? engine::CallState::On : engine::CallState::Off;
  g.PickoffThrow = play.pickoffThrow ? engine::CallState::On : engine::CallState::Off;
  shared.PitchType = play.pitchType;
  f.TimeOfGameHours = play.timeHours;
  f.TimeOfGameMinutes = play.timeMinutes;
  f.TimeOfGameMinutesText = play.timeMinutesText;
  g.BatterEjected = play.batterEjected ? 1 : 0;
  g.PitcherEjected = play.pitcherEjected ? 1 : 0;
  g.CatcherEjected = play.catcherEjected ? 1 : 0;
  for (int k = 1; k <= 9; ++k) engine::SharedGame().FightByPosition[Z(k)] = play.fightByPosition[Z(k)];
  shared.BenchesCleared = play.benchesCleared ? 1 : 0;
  // What only this program's carrier brings; a host that sends the record
  // alone leaves the copy's own values (the situation message brings them).
  if (play.extrasCarried) {
    g.OutsBeforePlay = play.outsBefore;
    g.Outs = play.outsAfter;
    for (int s = 1; s <= 2; ++s) g.RunsBySide[Z(s)] = play.runsAfter[Z(s)];
    g.GameOver = play.gameOverAfter;
    g.CurrentBatter = play.batter;
    g.CurrentPitcher = play.pitcher;
  }
  // The single's kind needs the lookup by shortened word, since the field may hold just the first
  // 15 characters; the double's and triple's words are converted whole.
  g.SingleHitKind = SingleKindOfField(play.singleKind);
  g.DoubleHitKind = engine::DoubleTypeOfWord(play.flyKind);
  g.TripleHitKind = engine::TripleHitKindOfWord(play.groundKind);
  // OffTheWall and BallToCorner are set in this block and decide the relay on a deep triple, so it
  // must come before the relay is worked out. Without the extras, that test uses the marks the
  // copy already had.
  if (play.extrasCarried) {
    shared.CutoffFielder = play.cutoffFielder;
    shared.SecondFielder = play.secondFielder;
    shared.HitRunnerBase = play.hitRunnerBase;
    shared.ErrorExtraBases = play.errorBases;
    g.HomeRunDistance = play.homeRunDistance;
    g.BattedBallDistance = play.hitDistance;
    TakeMarks(play.marks);
    shared.OffTheWall = play.offTheWall ? 1 : 0;
    shared.BallToCorner = play.ballToCorner ? 1 : 0;
  }
  // The host's relay man is not taken: this computer works out its own.
  shared.RelayFielder = ClientRelayFielder(engine::DoubleTypeOfWord(play.flyKind), draw);
}

}  // namespace halvar::netplay
