// The on-field animation's reads of the game in play.
#include "game/animation/play_reads.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/result_codes.h"
#include "engine/core/running_state.h"
#include "engine/finder/ball_in_play.h"
#include "engine/results/grounders/play_state.h"
#include "engine/results/hits/hits_state.h"
#include "engine/results/hits/hit_common.h"
#include "game/play_show.h"
#include "game/screen_reads.h"
#include "game/sound/game_sounds.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"

namespace halvar::game::animation {
namespace {

// Copies the engine's state of the current play into the plain structures the animation works
// from: its settings, the play snapshot and the people shown on the icons. ReadPlayValues can be
// run again on the same snapshot as a play gains lines. The caller's cuesTaken count carries over
// between runs, so cues the animation has already taken are not overwritten. Several snapshot
// fields are worked out from ones set earlier in the same run, so the order of the assignments
// matters.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

std::string PitchingModeWord(engine::PitchingMode mode) {
  switch (mode) {
    case engine::PitchingMode::Pickoff: return "PICKOFF";
    case engine::PitchingMode::Pitchout: return "PITCHOUT";
    case engine::PitchingMode::Aggressive: return "AGGRESSIVE";
    case engine::PitchingMode::Around: return "AROUND";
    case engine::PitchingMode::Normal: return "NORMAL";
    default: return "";
  }
}

// A player's rating, 0 when the slot holds nobody.
int Rating(int side, int player, records::Byte field) {
  if (player <= 0) return 0;
  try {
    // A player number with no record shows up as out_of_range and is rated 0, so a bad slot does
    // not stop the animation.
    return static_cast<int>(engine::ball_in_play::SidePlayer(side, player).Get(field));
  } catch (const std::out_of_range&) {
    return 0;
  }
}
char Hand(int side, int player, bool bats) {
  if (player <= 0) return 'R';
  try {
    const auto& rec = engine::ball_in_play::SidePlayer(side, player);
    const std::string h(bats ? rec.Get(records::player::Bats) : rec.Get(records::player::Throws));
    // Just the first letter counts, and an empty field reads as right-handed, the same answer as
    // for a missing player.
    return h.empty() ? 'R' : h[0];
  } catch (const std::out_of_range&) {
    return 'R';
  }
}

}  // namespace

AnimationSettings ReadAnimationSettings() {
  namespace gs = records::game_setup;
  const auto setup = [](auto field) { return static_cast<int>(ScreenSetup().Get(field)); };
  AnimationSettings s;
  // Keeps a stored speed within 0 to 200, so 250 becomes 200 and -5 becomes 0.
  s.speed = std::clamp(setup(gs::VideoSpeed), 0, 200);
  // Held to 0..3, the range of styles IconSetup names.
  s.iconStyle = std::clamp(setup(gs::ChalkboardSize), 0, 3);
  s.soundEffects = setup(gs::SoundEffectsOn) == 1;
  s.compatibility = setup(gs::CompatibilityMode) == 1;
  s.fullScreen = setup(gs::DiamondDisplay) == 1;
  // The game sounds' volume: with it above 0 a pitch's last move takes no step.
  s.gameSoundVolume = setup(gs::Volume0);
  s.zooming = Zooming();
  return s;
}

// cuesTaken is both input and output: lines up to it keep the cues already in the snapshot, and it
// is raised to the line count at the end. Passing 0 copies the cue of each line. Fields set under
// a condition keep their earlier value when the condition fails, so a snapshot used for a new play
// must start fresh.
void ReadPlayValues(PlaySnapshot& p, int batterHand, int& cuesTaken) {
  const auto& g = std::as_const(engine::TheGame());
  const auto& shared = engine::SharedPlay();
  const auto& running = engine::Running();
  p.result = std::string(engine::ResultCodeWord(g.ResultCode));
  p.initialResult = std::string(engine::ResultCodeWord(g.InitialResultCode));
  p.pitchingMode = PitchingModeWord(g.PitchingMode);
  // A speed of 0 or less counts as not set, and 85 stands in for it.
  p.pitchSpeed = shared.PitchSpeed > 0 ? shared.PitchSpeed : 85;
  p.pickoffThrow = g.PickoffThrow == engine::CallState::On;
  for (int b = 1; b <= 3; ++b) {
    p.runnersGoing[Z(b)] = g.RunnersGoing[Z(b)];
    p.runnerOnBase[Z(b)] = g.RunnerOnBase[Z(b)];
    p.runnersBeforePlay[Z(b)] = g.RunnersBeforePlay[Z(b)];
    p.runnerTargetBase[Z(b)] = running.Play.RunnerTargetBase[Z(b)];
  }
  p.outsBeforePlay = g.OutsBeforePlay;
  p.outs = g.Outs;
  p.basesOccupied = g.BasesOccupied;
  p.basesBeforePlay = g.BasesBeforePlay;
  p.batterHand = batterHand;
  // The sides index the lineups and pick the player records below, so a side still at 0 is read as
  // 1.
  const int bs = std::clamp(g.BattingSide, 1, 2), fs = std::clamp(g.FieldingSide, 1, 2);
  p.batterBats = Hand(bs, g.CurrentBatter, true);
  p.pitcherThrows = Hand(fs, g.CurrentPitcher, false);
  p.batterRunning = Rating(bs, g.CurrentBatter, records::player::BaseRunningRating);
  p.ballFielder = g.BallFielder;
  p.ballLocation = g.BallLocation;
  p.hitDepth = engine::ball_in_play::FlyDepth();
  p.hitStrength = engine::ball_in_play::GrounderForce();
  p.hitKind = engine::SingleHitKindWord(g.SingleHitKind);
  // The triple's word is used just for a result of T; any other result takes the double's word, so
  // read this field together with the result.
  p.longHitKind =
      p.result == "T" ? engine::TripleHitKindWord(g.TripleHitKind) : engine::DoubleTypeWord(g.DoubleHitKind);
  p.foulKind = engine::FoulKindWord(shared.FoulKind);
  p.foulBuntKind = engine::BuntFoulKindWord(shared.BuntFoulKind);
  p.sacrificeBunt = g.SacrificeBuntOn == engine::CallState::On;
  p.deflectedOffPitcher = g.DeflectedOffPitcher;
  p.throwingError = shared.ThrowingError == engine::ThrowRuling::Error;
  p.cutoffFielder = shared.CutoffFielder;
  p.relayFielder = shared.RelayFielder;
  p.batterEjected = g.BatterEjected == 1;
  p.pitcherEjected = g.PitcherEjected == 1;
  p.catcherEjected = g.CatcherEjected == 1;
  p.scoringDecision = g.ScoringDecision;
  // What the landing spots and the flights' finer rules read of the play.
  p.continuation = std::string(engine::ResultCodeWord(g.ContinuationCode));
  p.secondFielder = shared.SecondFielder;
  p.pitcherCoversFirst = shared.PitcherCoversFirst;
  p.secondBaseCoversFirst = shared.SecondBasemanCoversFirst;
  p.shortstopCoversThird = shared.ShortstopCoversThird;
  p.secondRunnerHolds = shared.SecondRunnerHolds == 1;
  p.bangRunnerHeld = shared.BangRunnerHeld == 1;
  p.outAtHome = shared.OutAtHome;
  p.buntPoppedUp = shared.PoppedBuntCaught == 1;
  p.unassistedOut = shared.UnassistedAtFirst == 1;
  p.firstBasemanTags = shared.BunterTagged == 1;
  p.hitByOwnBunt = shared.BatterHitByOwnBunt == 1;
  p.hitRunnerBase = shared.HitRunnerBase;
  // Anything but 2 counts as one base, so an unset 0 also gives 1.
  p.errorBases = shared.ErrorExtraBases == 2 ? 2 : 1;
  p.thirdBaseBagPlay = shared.SmashTriplePlay == 1;
  p.foulTerritory = shared.PopInFoulGround == 1;
  p.ballToLeftSide = g.BuntToLeftSide == 1;
  p.fielderDives = g.DiveFlag == 1;
  p.fielderLeaps = g.LeapFlag == 1;
  // A missed two-strike bunt is told with the strikeout's own line: nothing flies.
  p.strikeoutAddedLine = shared.BuntMissed == 1;
  // A batter arguing a called third strike walks up to the plate.
  p.strikeoutBallToPlate = shared.ArguingOnPlay == 1;
  // The grounder's error came on the throw, not on the ball.
  p.grounderThrowError = engine::GrounderPlay().ThrowingError == engine::ThrowRuling::Error;
  // Counts outs made on this play, not the total. Going from 0 to 2 is a double play; going from 1
  // to 2 is not.
  p.groundedIntoDoublePlay = p.result.starts_with("GB") && g.Outs - g.OutsBeforePlay >= 2;
  // The single's outfield error: the fumble lets the ball squirt away; the
  // one to the wall is told by its own lines.
  const std::string& outfieldError = engine::hits::Hits().OutfieldErrorBases;
  p.singleOutfieldError = p.result == "S" && !outfieldError.empty();
  // Narrows the flag set just above: any error text marks the single, but E1 alone marks the
  // fumble.
  p.outfieldMisplay = p.singleOutfieldError && outfieldError == "E1";
  p.leadRunnerBase = running.LeadRunnerBase;
  // With no close play, or a lead runner outside bases 1 to 3, attemptRunner keeps the value it
  // had.
  if (running.ClosePlayKind != engine::CloseCall::None && running.LeadRunnerBase >= 1 && running.LeadRunnerBase <= 3)
    p.attemptRunner = running.LeadRunnerBase;
  p.attemptSafe = shared.RunnerSafe == engine::Ruling::Safe;
  p.attemptMargin = running.ClosePlayKind == engine::CloseCall::Close  ? "CLOSE"
                    : running.ClosePlayKind == engine::CloseCall::Easy ? "EASY"
                    : running.ClosePlayKind == engine::CloseCall::Dead ? "DEAD"
                                                                       : "";
  p.runnerSent = engine::Finder().RunnerSent;
  p.doublePlayTry = engine::GrounderPlay().DoublePlayTry;
  // Reads the two covering flags copied above, so it must stay below them. A ball fielded by
  // position 3 clears it, even when nobody else is marked as covering.
  p.firstBasemanCovers = !p.pitcherCoversFirst && !p.secondBaseCoversFirst && g.BallFielder != 3;
  p.internetGame = g.InternetConnected;
  // This result carries its own fielder and zone, which replace the usual ones. It has to come
  // before the range loop below, which measures the fielders at p.ballFielder.
  if (p.initialResult == "WACKY-EMPTY-SORGB") {
    p.ballFielder = shared.WackyFirstFielder;
    p.ballLocation = shared.WackyBallLocation;
  }
  p.fielderHitWall = g.AtWallFlag == 1;
  p.homeRunKind = engine::SharedGame().HomeRunKind;
  p.homeRunDistance = g.HomeRunDistance;
  p.hitDistance = g.BattedBallDistance;
  p.playRoll = engine::Finder().PlayRoll;
  p.infieldAlignment = g.InfieldAlignment;
  // Zones 1 to 5 go to slots 0 to 4. The landing code reads slot 0 for left field and slot 4 for
  // right.
  for (int zone = 1; zone <= 5; ++zone) p.fenceDistance[Z(zone - 1)] = engine::hits::FenceDistance(zone);
  p.benchesCleared = shared.BenchesCleared == 1;
  // Starts at 3, so the entries for the pitcher and the catcher are not touched here.
  for (int k = 3; k <= 9; ++k) p.fighter[Z(k)] = engine::SharedGame().FightByPosition[Z(k)];
  // Without the first test, a batter number of 0 would match a base that also holds 0.
  p.batterOnFirst = g.CurrentBatter > 0 && g.RunnerOnBase[1] == g.CurrentBatter;
  // A bang-bang play at first is the close play its result names.
  p.closeAtFirst = p.result.starts_with("BANG") || p.initialResult.starts_with("BANG");
  for (int k = 1; k <= 9; ++k) {
    const int player = g.FieldersByPosition[Z(fs)][Z(k)];
    p.range[Z(k)] = engine::ball_in_play::PositionRange(k, fs, player);
    // Rates each fielder as if he played the ball fielder's position. When no fielder from 1 to 9
    // has the ball, his range at his own position is used instead.
    p.rangeAtBallFielder[Z(k)] =
        p.ballFielder >= 1 && p.ballFielder <= 9 ? engine::ball_in_play::PositionRange(p.ballFielder, fs, player) : p.range[Z(k)];
    p.arm[Z(k)] = Rating(fs, player, records::player::OutfieldArm);
  }
  p.lineCount = std::clamp(g.PlayLineCount, 0, kLines - 1);
  // The cues as the presenter's walk shows them, cleaned up as it cleans them.
  std::array<int, kLines> cues{};
  for (int line = 1; line <= p.lineCount; ++line) cues[Z(line)] = g.PlayLines[Z(line)].Cue;
  // Works on a local copy holding all the lines, including those whose cues were taken before, so
  // the clean-up has the whole play to go by. It needs the result and line count set above.
  game::NormalizeCues(cues, p.lineCount, p.result, g.BattedBallLine);
  for (int line = 1; line <= p.lineCount; ++line) {
    const std::size_t L = Z(line);
    // Values the results left for the line count; the animation's own stay otherwise.
    // A cue once taken is the animation's: it may change it (an intentional
    // walk wipes them, a single's line gets the line event).
    if (line > cuesTaken) p.cue[L] = cues[L];
    // The x alone tells whether the engine set a spot; at 0 or less, both coordinates in the
    // snapshot are kept.
    if (g.LineBallX[L] > 0) {
      p.lineBallX[L] = g.LineBallX[L];
      p.lineBallY[L] = g.LineBallY[L];
    }
    for (std::size_t k = 1; k <= 9; ++k) {
      if (g.LineFielderX[k][L] <= 0) continue;
      p.lineFielderX[k][L] = g.LineFielderX[k][L];
      p.lineFielderY[k][L] = g.LineFielderY[k][L];
    }
    p.lineFielderToBall[L] = g.LineFielderToBall[L];
    // The runners' targets the result procedures gave the line, by the base
    // each held as the play began; the animation's own rules fill the rest.
    for (std::size_t slot = 0; slot < engine::kRunnerPictures; ++slot) {
      // Here a line is skipped when neither coordinate is positive, so a target with x at 0 and a
      // positive y is still copied.
      if (g.LineRunnerX[slot][L] <= 0 && g.LineRunnerY[slot][L] <= 0) continue;
      p.lineRunnerX[slot][L] = g.LineRunnerX[slot][L];
      p.lineRunnerY[slot][L] = g.LineRunnerY[slot][L];
    }
    // Either source can ask for the quick move; the result is written as 0 or 1 on each read, so
    // an old 1 does not linger.
    p.lineQuickMove[L] = running.Play.LineQuickMove[L] == 1 || g.LineQuickRun[L] == 1 ? 1 : 0;
  }
  // The count never drops. If a play goes from five lines to three, it stays at 5, and lines that
  // come back are not given the engine's cues again.
  cuesTaken = std::max(cuesTaken, p.lineCount);
}

// runnerShown is indexed by base and its slot 0 is not read. live chooses between the runners on
// base now and those there before the play; the fielders and the batter come from the current
// state either way.
IconPeople ReadIconPeople(const std::array<bool, 4>& runnerShown, bool live) {
  const auto& g = std::as_const(engine::TheGame());
  const int fs = std::clamp(g.FieldingSide, 1, 2), bs = std::clamp(g.BattingSide, 1, 2);
  const auto person = [&](int side, int player) {
    IconPerson who;
    if (player <= 0) return who;
    try {
      const auto& rec = engine::ball_in_play::SidePlayer(side, player);
      who.present = true;
      // Records hold names in code page 1252, while IconPerson carries UTF-8, so accented letters
      // need converting here.
      who.firstName = platform::Cp1252ToUtf8(std::string(rec.Get(records::player::FirstName)));
      who.lastName = platform::Cp1252ToUtf8(std::string(rec.Get(records::player::LastName)));
      who.runningRating = static_cast<int>(rec.Get(records::player::BaseRunningRating));
      who.uniform = static_cast<int>(rec.Get(records::player::UniformNumber));
      who.bats = Hand(side, player, true);
      who.throws = Hand(side, player, false);
      const std::string& hurt = g.PlayingHurt[Z(side)][Z(std::clamp(player, 0, engine::kLineupPlayers))];
      who.hurt = !hurt.empty() && platform::Val(hurt) == 1;
    } catch (const std::out_of_range&) {
      // A lookup can fail after some fields are filled, so the flag is taken back. Code using an
      // IconPerson should test present before its names or ratings.
      who.present = false;
    }
    return who;
  };
  IconPeople people;
  for (int k = 1; k <= 9; ++k) {
    const int player = g.FieldersByPosition[Z(fs)][Z(k)];
    people.fielder[Z(k)] = person(fs, player);
    // Set after person(), which returns a whole new IconPerson and would wipe a rating written
    // earlier.
    people.fielder[Z(k)].positionRating = engine::ball_in_play::PositionRange(k, fs, player);
  }
  for (int b = 1; b <= 3; ++b)
    if (runnerShown[Z(b)]) people.runner[Z(b)] = person(bs, live ? g.RunnerOnBase[Z(b)] : g.RunnersBeforePlay[Z(b)]);
  people.batter = person(bs, g.CurrentBatter);
  people.pitcherThrows = Hand(fs, g.CurrentPitcher, false);
  return people;
}

// Asks the engine directly, not a snapshot, so the answer can change as soon as the engine's
// result does.
bool IntentionalWalkNow() { return engine::TheGame().ResultCode == engine::ResultCode::IntentionalWalk; }
int LineHitSound(int line) { return sound::LineHitSoundShown(line); }

}  // namespace halvar::game::animation
