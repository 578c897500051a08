// What one counted player adds to the league statistics check's sums, and the
// position totals and divisor guards after the pass.
#include <cmath>
#include <string>

#include "devtools/statcheck/check_sums.h"

namespace halvar::devtools::statcheck {

namespace {

namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

// Thresholds the report's groups are drawn by, all read from the real set.
constexpr int kOutOfPositionPitcherGames = 3;  // real games pitched for the pitcher's share
// Real games pitched, the least that count a man's pinch at-bats as a pitcher's.
constexpr int kPitcherPinchGames = 5;
constexpr int kPitcherSacrificeGames = 3;
constexpr int kPitcherBattingGames = 5;
// AddUsage compares with a plain greater-than, so 30 real outs do not qualify and 31 do.
constexpr int kPitcherAtBatOuts = 30;    // more than ten real innings
constexpr double kFringeInnings = 5;     // at most five real innings
constexpr double kFiveInningStarter = 5;  // real innings per real game
constexpr double kMostlyStarts = 0.9;     // starts above nine tenths of the games
constexpr double kReliefInnings = 1.5;    // innings counted for each game not started
constexpr int kRegularAtBats = 200;
constexpr int kBigSplitAtBats = 100;
constexpr double kBucketFloor[] = {0.5, 0.4, 0.3, 0.2, 0.1};

// The player's batting lines are indexed by set, with the lines against right-handers three places
// on. Real against left is 1 and replay against left is 2; real against right is 4 and replay
// against right is 5.
records::ConstBattingLineView Line(const PlayerRecord& p, int set, int hand) {
  return p.Batting(static_cast<std::size_t>(hand == 1 ? set : set + 3));
}

// At-bats, walks, hit by pitch and both kinds of sacrifice, over both hands. Interference is not
// included. AddAverages uses this to scale real batting to the replay's playing time.
std::int64_t PlateAppearances(const PlayerRecord& p, int set) {
  return p.BattingBothHands(set, bl::AtBats) + p.BattingBothHands(set, bl::Walks) + p.BattingBothHands(set, bl::HitByPitch) +
         p.BattingBothHands(set, bl::SacrificeHits) + p.BattingBothHands(set, bl::SacrificeFlies);
}

// 1 for "L", 2 for "R", 3 for "S", 0 for any other letter.
int BatsGroup(const PlayerRecord& p) {
  const std::string bats = p.Get(records::player::Bats);
  if (bats == "L") return 1;
  if (bats == "R") return 2;
  if (bats == "S") return 3;
  return 0;
}

// The complete-game bucket 1 to 7 from the real set, 0 without a real start.
int CgBucket(const PlayerRecord& p) {
  // Only the real set is read, so a pitcher stays in the same bucket for both sets and their
  // starts can be compared. With 7 complete games in 33 real starts the share is 0.212, which
  // first reaches the floor 0.2 at b = 3 and gives bucket 4.
  const auto real = p.Pitching(kReal);
  const int starts = real.Get(pl::GamesStarted);
  if (starts < 1) return 0;
  const double r = static_cast<double>(real.Get(pl::CompleteGames)) / starts;
  for (int b = 0; b < 5; ++b)
    if (r >= kBucketFloor[b]) return b + 1;
  // Bucket 6 holds shares above zero but under a tenth; bucket 7 holds starters with no real
  // complete game.
  return r > 0 ? 6 : 7;
}

bool FiveInningStarter(const PlayerRecord& p, int set) {
  const auto real = p.Pitching(kReal);
  const int realGames = real.Get(pl::Games);
  if (realGames < 1) return false;
  if (real.Get(pl::OutsPitched) / 3.0 / realGames < kFiveInningStarter) return false;
  const auto line = p.Pitching(set);
  return line.Get(pl::GamesStarted) > kMostlyStarts * line.Get(pl::Games);
}

void AddUsage(CheckSums& s, const PlayerRecord& p, const records::PlayerExtraRecord& extra,
              std::int64_t recordNumber) {
  const auto real = p.Pitching(kReal);
  const auto replay = p.Pitching(kReplay);
  // The number stored in the record has to match the place it was read from before its
  // out-of-position games count. The starts further down are added without this test.
  const bool sameNumber = p.Get(records::player::RecordNumber) == recordNumber;
  // Position 1 is left out here because pitching by men who never pitched in real life is summed
  // separately below.
  for (int pos = 2; pos <= kPositions; ++pos) {
    // A single real game at the position makes it his own, and nothing he does there in the replay
    // counts as out of position.
    if (p.Fielding(pos, kReal).Get(fl::Games) != 0) continue;
    const int replayGames = p.Fielding(pos, kReplay).Get(fl::Games);
    if (sameNumber && replayGames > 0) {
      s.OutOfPositionGames += replayGames;
      if (real.Get(pl::Games) >= kOutOfPositionPitcherGames) s.OutOfPositionPitcherGames += replayGames;
    }
    s.OutOfPositionStarts += p.Fielding(pos, kReplay).Get(fl::GamesStarted);
  }
  // The pitching lines decide who counts, but the games added come from the fielding line at
  // position 1.
  if (real.Get(pl::Games) == 0 && replay.Get(pl::Games) > 0)
    s.NonPitcherPitchingGames += p.Fielding(1, kReplay).Get(fl::Games);
  if (real.Get(pl::Games) == real.Get(pl::GamesStarted))
    s.PureStarterReliefGames += replay.Get(pl::Games) - replay.Get(pl::GamesStarted);
  const int pinchAtBats = p.PinchHitting().Get(bl::AtBats);
  if (real.Get(pl::Games) >= kPitcherPinchGames && pinchAtBats > 0) s.PitcherPinchAtBats += pinchAtBats;
  s.SeasonPitchTotal += extra.Get(records::player_extra::Pitches);
  s.CatcherInterferenceTotal += p.Get(records::player::ReachedOnInterference);
  s.PitcherPickoffCount += replay.Get(pl::Pickoffs);

  const int team = p.Get(records::player::TeamNumber);
  // The bucket and the pitcher test are settled from the real set before the loop, so both sets
  // sum the same men.
  const int bucket = CgBucket(p);
  const bool pitcher = real.Get(pl::OutsPitched) > kPitcherAtBatOuts;
  for (int set = kReal; set <= kReplay; ++set) {
    const auto line = p.Pitching(set);
    // A decided game gives one win and one loss, so over a league the sum comes to one per club
    // per game. PerGame and the league rates divide by it.
    const std::int64_t decisions = line.Get(pl::Wins) + line.Get(pl::Losses);
    s.BattersFacedTotal[set].Add(line.Get(pl::BattersFaced));
    s.CompleteGameTotal[set].Add(line.Get(pl::CompleteGames));
    s.GameDecisions[set].Add(decisions);
    (InFirstLeague(team) ? s.NlGameDecisions : s.AlGameDecisions)[set].Add(decisions);
    s.GamesStartedTotal[set].Add(line.Get(pl::GamesStarted));
    (InFirstLeague(team) ? s.NlGamesStarted : s.AlGamesStarted)[set].Add(line.Get(pl::GamesStarted));
    s.PitchingGameTotal[set].Add(line.Get(pl::Games));
    s.SaveTotal[set].Add(line.Get(pl::Saves));
    if (pitcher) {
      const std::int64_t atBats = p.BattingBothHands(set, bl::AtBats);
      (InFirstLeague(team) ? s.NlPitcherAtBats : s.AlPitcherAtBats)[set].Add(atBats);
    }
    // The starts are tested in the set being summed as well: a real-life reliever who starts even
    // once in the replay adds his real line but not his replay line.
    if (real.Get(pl::Games) > 0 && real.Get(pl::GamesStarted) == 0 && line.Get(pl::GamesStarted) == 0) {
      s.NeverStarterGames[set].Add(line.Get(pl::Games));
      s.NeverStarterOuts[set].Add(line.Get(pl::OutsPitched));
    }
    // Doubling the starts keeps the test in whole numbers. 11 starts in 20 real games qualify and
    // 10 do not, nor does a man without real games.
    if (2 * real.Get(pl::GamesStarted) > real.Get(pl::Games))
      s.StarterReliefGames[set].Add(line.Get(pl::Games) - line.Get(pl::GamesStarted));
    // Bucket 0 means no real start; its element of the arrays is never filled.
    if (bucket > 0) {
      s.CgBucketStarts[bucket][set].Add(line.Get(pl::GamesStarted));
      s.CgBucketCompleteGames[bucket][set].Add(line.Get(pl::CompleteGames));
    }
    if (FiveInningStarter(p, set)) {
      const double outs = line.Get(pl::OutsPitched);
      // The innings of relief outings are estimated and taken off, leaving innings that can be
      // divided by starts. With 600 outs, 35 games and 32 starts this adds 200 - 1.5 * 3 = 195.5.
      s.FiveInningStarterInnings[set].Add(outs / 3 -
                                          kReliefInnings * (line.Get(pl::Games) - line.Get(pl::GamesStarted)));
      s.FiveInningStarts[set].Add(line.Get(pl::GamesStarted));
      s.FiveInningAtBats[set].Add(p.BattingBothHands(set, bl::AtBats) + p.BattingBothHands(set, bl::SacrificeHits));
      if (InFirstLeague(team)) {
        // The league sums keep the relief innings and are divided by all games, not by starts, so
        // they are not the two halves of the sum above.
        s.NlFiveInningInnings[set].Add(outs / 3);
        s.NlFiveInningGames[set].Add(line.Get(pl::Games));
      } else {
        s.AlFiveInningInnings[set].Add(outs / 3);
        s.AlFiveInningGames[set].Add(line.Get(pl::Games));
      }
    }
  }
}

void AddAverages(CheckSums& s, const PlayerRecord& p) {
  const int team = p.Get(records::player::TeamNumber);
  const int realGames = p.Pitching(kReal).Get(pl::Games);
  const double realOuts = p.Pitching(kReal).Get(pl::OutsPitched);
  // The test for at least one real game keeps out men who never pitched, whose zero outs would
  // otherwise pass. Exactly 15 outs still count.
  const bool fringe = realGames >= 1 && realOuts / 3 <= kFringeInnings;
  for (int set = kReal; set <= kReplay; ++set) {
    for (int hand = 1; hand <= 2; ++hand) {
      s.HitsVsHand[set][hand].Add(Line(p, set, hand).Get(bl::Hits));
      s.AtBatsVsHand[set][hand].Add(Line(p, set, hand).Get(bl::AtBats));
    }
    const auto line = p.Pitching(set);
    const auto extras = p.BattingExtra(set);
    s.EarnedRunTotal[set].Add(line.Get(pl::EarnedRuns));
    s.OutsTotal[set].Add(line.Get(pl::OutsPitched));
    s.RunTotal[set].Add(extras.Get(bx::Runs));
    // Only the sums by position are gathered here; FinishPass forms the league totals of putouts,
    // assists and errors from them.
    for (int pos = 1; pos <= kPositions; ++pos) {
      const auto f = p.Fielding(pos, set);
      s.PutoutsByPosition[pos][set].Add(f.Get(fl::Putouts));
      s.AssistsByPosition[pos][set].Add(f.Get(fl::Assists));
      s.ErrorsByPosition[pos][set].Add(f.Get(fl::Errors));
      s.DoublePlaysByPosition[pos][set].Add(f.Get(fl::DoublePlays));
    }
    s.GidpTotal[set].Add(extras.Get(bx::GroundedIntoDoublePlays));
    s.AtBatTotal[set].Add(p.BattingBothHands(set, bl::AtBats));
    s.WalkTotal[set].Add(p.BattingBothHands(set, bl::Walks));

    s.StrikeoutTotal[set].Add(p.BattingBothHands(set, bl::Strikeouts));
    s.DoubleTotal[set].Add(p.BattingBothHands(set, bl::Doubles));
    s.TripleTotal[set].Add(p.BattingBothHands(set, bl::Triples));
    s.HomeRunTotal[set].Add(p.BattingBothHands(set, bl::HomeRuns));
    s.LeagueRBI[set].Add(p.BattingBothHands(set, bl::RunsBattedIn));
    if (fringe) {
      s.FringeInnings[set].Add(line.Get(pl::OutsPitched) / 3.0);
      s.FringeEarnedRuns[set].Add(line.Get(pl::EarnedRuns));
    }
    // The real games pitched decide for both sets, so the replay batting summed here belongs to
    // the same men as the real batting.
    if (realGames >= kPitcherBattingGames) {
      s.PitcherBattingAtBats[set].Add(p.BattingBothHands(set, bl::AtBats));
      s.PitcherBattingHits[set].Add(p.BattingBothHands(set, bl::Hits));
    }

    s.IntentionalWalkTotal[set].Add(p.BattingBothHands(set, bl::IntentionalWalks));
    s.StolenBaseTotal[set].Add(extras.Get(bx::StolenBases));
    s.CaughtStealingTotal[set].Add(extras.Get(bx::CaughtStealing));
    (InFirstLeague(team) ? s.NlCaughtStealing : s.AlCaughtStealing)[set].Add(extras.Get(bx::CaughtStealing));
    s.SacrificeHitTotal[set].Add(p.BattingBothHands(set, bl::SacrificeHits));
    s.SacrificeFlyTotal[set].Add(p.BattingBothHands(set, bl::SacrificeFlies));
    if (realGames >= kPitcherSacrificeGames) s.PitcherSacrificeFlyTotal[set].Add(p.BattingBothHands(set, bl::SacrificeFlies));
    s.HitByPitchTotal[set].Add(p.BattingBothHands(set, bl::HitByPitch));
    s.WildPitchTotal[set].Add(line.Get(pl::WildPitches));
    s.PassedBallTotal[set].Add(p.Get(records::player::PassedBalls, static_cast<std::size_t>(set)));

    (InFirstLeague(team) ? s.NlPitchingGames : s.AlPitchingGames)[set].Add(line.Get(pl::Games));
    s.ShutoutTotal[set].Add(line.Get(pl::Shutouts));
    s.BalkTotal[set].Add(line.Get(pl::Balks));
    (InFirstLeague(team) ? s.NlSacrificeHitTotal : s.AlSacrificeHitTotal)[set].Add(
        p.BattingBothHands(set, bl::SacrificeHits));
  }
  // Once per player, from his real rates in his replay plate appearances.
  const std::int64_t realAtBats = p.BattingBothHands(kReal, bl::AtBats);
  // At-bats are part of the plate appearances, so this test also keeps the divisor pa1 above zero.
  // A man with real walks but no real at-bat adds nothing to the expected sums.
  if (realAtBats >= 1) {
    const double pa1 = static_cast<double>(PlateAppearances(p, kReal));
    const double pa2 = static_cast<double>(PlateAppearances(p, kReplay));
    // The real count is scaled by replay over real plate appearances. 30 real doubles in 600
    // appearances become 25 expected in 500; a man who did not bat in the replay adds 0.
    auto expect = [&](Amount& sum, auto field) { sum.Add(static_cast<double>(p.BattingBothHands(kReal, field)) * pa2 / pa1); };
    expect(s.ExpectedHits, bl::Hits);
    expect(s.ExpectedDoubles, bl::Doubles);
    expect(s.ExpectedTriples, bl::Triples);
    expect(s.ExpectedHomeRuns, bl::HomeRuns);
    expect(s.ExpectedWalks, bl::Walks);
    expect(s.ExpectedStrikeouts, bl::Strikeouts);
  }
  // Pinch hitting has no separate sets, so it is added outside the loop; inside it would count
  // twice.
  s.PinchHitAtBatTotal.Add(p.PinchHitting().Get(bl::AtBats));
}

void AddHandedness(CheckSums& s, const PlayerRecord& p) {
  const int group = BatsGroup(p);
  if (group == 0) return;
  // Switch hitters go into the hits and at-bats by bats group, but not into the regulars or the
  // extra-base, walk and strikeout tables.
  const bool platoonSide = group == 1 || group == 2;
  const bool regular = platoonSide && p.BattingBothHands(kReal, bl::AtBats) > kRegularAtBats;
  // Left-handed batters only, from 100 real at-bats up, whereas a regular needs more than 200.
  const bool bigSplit = group == 1 && p.RealBattingTotals().Get(bl::AtBats) >= kBigSplitAtBats;
  // Moves the bucket from -15..15 to the array's 0..30, so bucket -3 goes to element 12. The 0
  // given to other batters is only a filler, and bigSplit guards its use below.
  const int bucket = bigSplit ? SplitBucket(p) + kSplitBucketLimit : 0;
  for (int set = kReal; set <= kReplay; ++set) {
    for (int hand = 1; hand <= 2; ++hand) {
      const auto line = Line(p, set, hand);
      s.HitsByBats[set][hand][group].Add(line.Get(bl::Hits));
      s.AtBatsByBats[set][hand][group].Add(line.Get(bl::AtBats));
      if (regular) {
        // The regulars' tables are indexed by group before hand, the tables by bats by hand before
        // group. Mixing them up would still compile and would quietly swap the figures.
        s.RegularsHits[set][group][hand].Add(line.Get(bl::Hits));
        s.RegularsAtBats[set][group][hand].Add(line.Get(bl::AtBats));
      }
      if (bigSplit) {
        s.SplitBucketHits[bucket][hand][set].Add(line.Get(bl::Hits));
        s.SplitBucketAtBats[bucket][hand][set].Add(line.Get(bl::AtBats));
      }
      if (platoonSide) {
        s.HomeRunsByBats[set][hand][group].Add(line.Get(bl::HomeRuns));
        s.DoublesByBats[set][hand][group].Add(line.Get(bl::Doubles));
        s.TriplesByBats[set][hand][group].Add(line.Get(bl::Triples));
        s.WalksByBats[set][hand][group].Add(line.Get(bl::Walks));
        s.StrikeoutsByBats[set][hand][group].Add(line.Get(bl::Strikeouts));
      }
    }
  }
}

// Triples by the batter's running: the result finder trims the triples of a
// batter by his running rating and leaves the stretch of a double to make them.
void AddSpeed(CheckSums& s, const PlayerRecord& p) {
  // The rating is read once, so both sets of a player fall into the same running group.
  const int group = SpeedGroup(p.Get(records::player::BaseRunningRating));
  for (int set = kReal; set <= kReplay; ++set) {
    s.TriplesBySpeed[set][static_cast<std::size_t>(group)].Add(p.BattingBothHands(set, bl::Triples));
    s.AtBatsBySpeed[set][static_cast<std::size_t>(group)].Add(p.BattingBothHands(set, bl::AtBats));
  }
}

}  // namespace

int SplitBucket(const PlayerRecord& p) {
  const auto vsLeft = Line(p, kReal, 1);
  const auto vsRight = Line(p, kReal, 2);
  // The added 0.1 prevents division by zero when a batter had no at-bats against that hand, and
  // hardly moves the average otherwise.
  const double avgL = vsLeft.Get(bl::Hits) / (vsLeft.Get(bl::AtBats) + 0.1);
  const double avgR = vsRight.Get(bl::Hits) / (vsRight.Get(bl::AtBats) + 0.1);
  // 25 for 100 against left and 120 for 400 against right give about .250 and .300, a difference
  // of -5.02 steps. Adding 0.5 and taking the floor gives -5. An exact half goes up: 4.5 becomes 5
  // and -4.5 becomes -4.
  const double d = (avgL - avgR) * 1000 / 10 + 0.5;
  const double k = std::floor(d);
  // AddHandedness uses the result as an array index after adding the limit, so the ends must be
  // held to -15 and 15.
  if (k < -kSplitBucketLimit) return -kSplitBucketLimit;
  if (k > kSplitBucketLimit) return kSplitBucketLimit;
  return static_cast<int>(k);
}

// No team is tested here, and InFirstLeague puts every number above 40 in the second league, so
// the caller has to choose the players first. FinishPass follows the last one.
void AddCountedPlayer(CheckSums& sums, const PlayerRecord& player, const records::PlayerExtraRecord& extra,
                      std::int64_t recordNumber) {
  AddUsage(sums, player, extra, recordNumber);
  AddAverages(sums, player);
  AddHandedness(sums, player);
  AddSpeed(sums, player);
}

// Run this once, after the last player: a second run would add the position sums to the totals
// again.
void FinishPass(CheckSums& s) {
  for (int set = kReal; set <= kReplay; ++set) {
    for (int pos = 1; pos <= kPositions; ++pos) {
      // Empty sums are skipped so that a total with nothing behind it stays empty and is written
      // as nothing, not as 0.
      if (s.AssistsByPosition[pos][set].filled) s.AssistTotal[set].Add(s.AssistsByPosition[pos][set].value);
      if (s.PutoutsByPosition[pos][set].filled) s.PutoutTotal[set].Add(s.PutoutsByPosition[pos][set].value);
      if (s.ErrorsByPosition[pos][set].filled) s.ErrorTotal[set].Add(s.ErrorsByPosition[pos][set].value);
    }
  }
  // This copy has to come before the guards below, which would turn a group without replay at-bats
  // into 1.
  for (int hand = 1; hand <= 2; ++hand)
    for (int group = 1; group <= 3; ++group)
      s.ReplayAtBatsByBatsGathered[hand][group] = s.AtBatsByBats[kReplay][hand][group].value;
  // With no replay decisions, PerGame divides by 1 from here on. The real decisions keep their
  // gathered value.
  s.GameDecisions[kReplay].GuardZero();
  s.AtBatsVsHand[kReplay][2].GuardZero();
  s.AtBatsByBats[kReal][2][1].GuardZero();
  for (int group = 1; group <= 3; ++group) s.AtBatsByBats[kReplay][2][group].GuardZero();
  s.AtBatTotal[kReplay].GuardZero();
}

}  // namespace halvar::devtools::statcheck
