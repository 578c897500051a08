// The statistic credits of a play: batting events by hand and set with their
// replay-only lines, outs, fielding counts, errors and the battery's mishaps.
#include "engine/results/common/credits.h"

#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/scoring/scoring.h"
#include "engine/scoring/scoring_internal.h"
#include "engine/results/common/result_tallies.h"
#include "engine/results/common/play_snapshot.h"

namespace halvar::engine {

namespace {

using namespace scoring;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace px = records::player_extra;
namespace pr = records::player;

// Turns what happened on a play into changes of the player records, the line score and the game's
// tallies. Batting events pass through ApplyBattingEvent, which picks the lines an event belongs
// to, and ApplyEvent, which raises or lowers them; fielding and pitching counts find their player
// through the current game state. RecordOut and ChargeError build on those helpers and also move
// the out counts. Playoff games take a separate, shorter path. Because the situation flags, inning
// and fielders are read at the moment of the call, a credit or its withdrawal belongs before that
// state moves on.
constexpr int kHeldByteCount = 250;  // byte counts are set back to this before they are raised

// Converts without a check: a negative index would become a huge one, so sides, hands and
// positions are tested before they get here.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Element set + 3 x (hand - 1) of the by-hand lines.
std::size_t ByHand(int set, int hand) { return Z(set + 3 * (hand - 1)); }

// A line view is passed as it comes, a whole record by reference.
template <class Target, class Field>
void Apply(Target&& target, Field field, int delta) {
  // Only the sign of delta matters here; its size is not passed on, so a delta of 2 would act like
  // 1.
  if (delta > 0) Bump(target, field);
  else Drop(target, field);
}

void ApplyTally(std::int32_t& count, int delta) {
  // The floor at zero keeps a withdrawal from driving a tally negative when the event was never
  // counted.
  if (delta > 0) ++count;
  else if (count > 0) --count;
}

// Which replay-only lines keep an event, with the record fields of its own.
template <class T>
struct EventLines {
  // The event table below fills these members by position, so a new one belongs at the end; moving
  // one would silently switch lines on or off. T has to match the width of the batting-line field,
  // 16 bits for hits and 8 for doubles.
  records::LineAt<records::BattingLine, T> Field;
  bool PinchLine = false;         // the batter's pinch-hitting line and tally
  bool TwoOutBatter = false;      // the batter's two-out-chance line and tally
  bool TwoOutPitcher = false;     // the pitcher's line against in those chances
  bool HomeAndDayNight = false;   // the home lines and the day or night lines
  const px::TeamBytes* VsTeamBatter = nullptr;
  const px::TeamBytes* VsTeamPitcher = nullptr;
  // Scoring position and bases loaded: the record byte and the index of the
  // event in the two-out and bases-loaded lines (hits 2, home runs 3), 0 none.
  const records::Byte* RispByte = nullptr;
  int SituationLineIndex = 0;
  const records::Bytes<6>* MonthBytes = nullptr;
  bool HomeOnly = false;  // with HomeAndDayNight: the home lines but not the day or night ones
};

bool Playoff() { return PlayoffGame(); }

template <class T>
void ApplyEvent(BattingEvent event, const EventLines<T>& lines, const CreditParties& who, int delta) {
  GameState& g = TheGame();
  const int bs = who.BattingSide, fs = who.FieldingSide;
  // A bad side or batter drops the whole event, the pitcher's share included. An unknown pitcher
  // costs only the pitcher's lines, and an unknown hand only the line that hand would have picked.
  if (!IsSide(bs) || !IsSide(fs) || !IsPlayer(who.Batter)) return;
  const bool pitcherKnown = IsPlayer(who.Pitcher);

  if (Playoff()) {
    // Playoff lines are indexed by the hand alone, 1 or 2, with no set offset. The return below
    // keeps playoff events out of the situational tallies as well.
    if (IsHand(who.PitcherHand)) Apply(scoring::Playoff(bs, who.Batter).Batting(Z(who.PitcherHand)), lines.Field, delta);
    if (pitcherKnown && IsHand(who.BatterHand))
      Apply(scoring::Playoff(fs, who.Pitcher).PitchingAllowed(Z(who.BatterHand)), lines.Field, delta);
    return;
  }

  auto& batter = Player(bs, who.Batter);
  // Sets 2 and 3 land in elements 2 and 3 against a left-hander and 5 and 6 against a
  // right-hander: set 3 with hand 2 is 3 + 3 x 1 = 6.
  for (int set = 2; set <= 3; ++set) {
    if (IsHand(who.PitcherHand)) Apply(batter.Batting(ByHand(set, who.PitcherHand)), lines.Field, delta);
    if (pitcherKnown && IsHand(who.BatterHand))
      Apply(Player(fs, who.Pitcher).PitchingAllowed(ByHand(set, who.BatterHand)), lines.Field, delta);
  }

  const auto tally = [&](GameSituation situation) {
    // Runs ahead of each tally change, not once per event. A pinch hit with two out and the bases
    // loaded can come through here five times, so the call has to bear repetition.
    KeepBatterEventsBeforeChange();
    ApplyTally(GameSituationTally(situation, event, bs, who.Batter), delta);
  };
  if (lines.PinchLine && g.PinchHitterBatting == 1) {
    Apply(batter.PinchHitting(), lines.Field, delta);
    tally(GameSituation::PinchHit);
  }
  // One flag governs both sides of the matchup, but the batter's and the pitcher's lines are
  // switched separately: a walk goes to the batter's two-out line and not to the pitcher's.
  if (g.TwoOutScoringChance[0] == 1) {
    if (lines.TwoOutBatter) {
      Apply(batter.ClutchBatting(), lines.Field, delta);
      tally(GameSituation::TwoOutChance);
    }
    if (lines.TwoOutPitcher && pitcherKnown) {
      Apply(Player(fs, who.Pitcher).ClutchAllowed(), lines.Field, delta);
      // The game's own table is filled only for lineup numbers up to kLineupPlayers; a pitcher
      // with a higher number still gets the record line above.
      if (who.Pitcher <= kLineupPlayers)
        ApplyTally(g.GameTwoOutAllowedEvents[Z(static_cast<int>(event))][Z(fs)][Z(who.Pitcher)], delta);
    }
  }
  // The three situations are tested independently, so one hit can count in all of them. The line
  // index is read only under this null check; events without a scoring-position byte leave it at
  // 0.
  if (lines.RispByte != nullptr) {
    const auto index = Z(lines.SituationLineIndex);
    if (g.RunnerInScoringPosition == 1) {
      tally(GameSituation::ScoringPosition);
      Apply(batter, *lines.RispByte, delta);
    }
    if (g.TwoOutRunnerInScoringPosition == 1) {
      tally(GameSituation::ScoringPositionTwoOut);
      Apply(batter, pr::Risp2OutLine[index], delta);
    }
    if (g.BasesLoaded == 1) {
      tally(GameSituation::BasesLoaded);
      Apply(batter, pr::BasesLoadedLine[index], delta);
    }
  }
  if (lines.MonthBytes != nullptr) {
    const int month = g.SeasonMonthIndex;
    // A month index outside 1 to 6 leaves the month counts alone while the event's other lines are
    // still credited.
    if (month >= 1 && month <= 6) Apply(batter, (*lines.MonthBytes)[Z(month)], delta);
  }
  if (lines.HomeAndDayNight) {
    // Side 2 is the home side. When it bats the batter's home line moves, and when it is in the
    // field the pitcher's does.
    if (bs == 2) Apply(batter.BattingHome(), lines.Field, delta);
    if (fs == 2 && pitcherKnown) Apply(Player(fs, who.Pitcher).PitchingAllowedHome(), lines.Field, delta);
    if (!lines.HomeOnly && (g.DayNightCode == 1 || g.DayNightCode == 2)) {
      const auto dn = Z(g.DayNightCode);
      Apply(Extra(bs, who.Batter).BattingDayNight(dn), lines.Field, delta);
      if (pitcherKnown) Apply(Extra(fs, who.Pitcher).PitchingAllowedDayNight(dn), lines.Field, delta);
    }
  }
  // The batter's opponent is the club in the field, the pitcher's the club at bat, hence the
  // crossed sides in the two lookups. An opponent of 0 means there is no club to count against.
  if (lines.VsTeamBatter != nullptr)
    if (const int opponent = Opponent(fs); opponent != 0)
      Apply(Extra(bs, who.Batter), (*lines.VsTeamBatter)(opponent), delta);
  if (lines.VsTeamPitcher != nullptr && pitcherKnown)
    if (const int opponent = Opponent(bs); opponent != 0)
      Apply(Extra(fs, who.Pitcher), (*lines.VsTeamPitcher)(opponent), delta);
}

// The lines of each event, as the result Parts credit them.
void ApplyBattingEvent(BattingEvent event, const CreditParties& who, int delta) {
  // The four flags in each list stand for the pinch line, the batter's two-out line, the pitcher's
  // two-out line and the home with day or night lines. Only hits and home runs go on to the
  // scoring-position, bases-loaded and month counts. Calling this for a double does not add the
  // hit; the caller credits that as an event of its own.
  switch (event) {
    case BattingEvent::Hit:
      ApplyEvent(event, EventLines<std::int16_t>{bl::Hits, true, true, true, true, &px::VsTeamHits,
                                                  &px::VsTeamHitsAllowed, &pr::RispHits, 2, &pr::MonthHits},
                 who, delta);
      break;
    case BattingEvent::Double:
      ApplyEvent(event, EventLines<std::uint8_t>{bl::Doubles, true, true, true, true, &px::VsTeamDoubles,
                                                  &px::VsTeamDoublesAllowed},
                 who, delta);
      break;
    case BattingEvent::Triple:
      ApplyEvent(event, EventLines<std::uint8_t>{bl::Triples, true, true, true, true, &px::VsTeamTriples,
                                                  &px::VsTeamTriplesAllowed},
                 who, delta);
      break;
    case BattingEvent::HomeRun:
      ApplyEvent(event, EventLines<std::uint8_t>{bl::HomeRuns, true, true, true, true, &px::VsTeamHomeRuns,
                                                  &px::VsTeamHomeRunsAllowed, &pr::RispHomeRuns, 3,
                                                  &pr::MonthHomeRuns},
                 who, delta);
      break;
    case BattingEvent::Walk:
      ApplyEvent(event, EventLines<std::int16_t>{bl::Walks, true, true, false, true, &px::VsTeamWalks,
                                                  &px::VsTeamWalksAllowed},
                 who, delta);
      break;
    case BattingEvent::IntentionalWalk: {
      // Into the home lines as well: the road line is the totals less the home
      // one. The day and night lines get the walk only.
      EventLines<std::uint8_t> lines{bl::IntentionalWalks, false, false, false, true};
      lines.HomeOnly = true;
      ApplyEvent(event, lines, who, delta);
      break;
    }
    case BattingEvent::HitByPitch:
      // The batter's count against the club: the card's on-base figure against
      // each opponent reads it, as a posted import of the game fills it.
      ApplyEvent(event, EventLines<std::uint8_t>{bl::HitByPitch, true, true, false, true, &px::VsTeamHitByPitch}, who,
                 delta);
      break;
    case BattingEvent::Strikeout:
      ApplyEvent(event, EventLines<std::int16_t>{bl::Strikeouts, true, true, false, true, &px::VsTeamStrikeouts,
                                                  &px::VsTeamStrikeoutsPitched},
                 who, delta);
      break;
    case BattingEvent::SacrificeFly:
      ApplyEvent(event, EventLines<std::uint8_t>{bl::SacrificeFlies, false, false, false, true,
                                                  &px::VsTeamSacrificeFlies, &px::VsTeamSacrificeFliesAllowed},
                 who, delta);
      break;
  }
}

void RaiseInningCount(BySide<std::array<std::int32_t, kMaxInnings + 1>>& table) {
  const GameState& g = TheGame();
  // The tables hold innings 0 to kMaxInnings. A hit in a later inning is not entered, and
  // HitsOfSide, which sums the same table, does not include it.
  if (!IsSide(g.BattingSide) || g.Inning < 0 || g.Inning > kMaxInnings) return;
  ++table[Z(g.BattingSide)][Z(g.Inning)];
}

int FielderAt(int position) {
  const GameState& g = TheGame();
  // Returns 0 for a bad side or position, which callers filter with IsPlayer before they touch a
  // record.
  if (!IsSide(g.FieldingSide) || position < 1 || position > 9) return 0;
  return g.FieldersByPosition[Z(g.FieldingSide)][Z(position)];
}

template <class Field>
void BumpFielding(int position, Field field, bool held) {
  const GameState& g = TheGame();
  const int fielder = FielderAt(position);
  if (!IsPlayer(fielder)) return;
  const int fs = g.FieldingSide;
  const auto raise = [&](records::FieldingLineView line) {
    // Setting the count back first keeps a byte from running over: 255 becomes 250 and is then
    // raised to 251. From there each further credit goes back to 250 and up again, so a held count
    // settles at 251.
    if (held && line.Get(field) > kHeldByteCount) line.Set(field, static_cast<decltype(line.Get(field))>(kHeldByteCount));
    Bump(line, field);
  };
  if (Playoff()) {
    raise(scoring::Playoff(fs, fielder).Fielding(position));
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    raise(Player(fs, fielder).Fielding(position, set));
  }
}

// The current pitcher's pitching line in the sets, or his playoff line.
template <class Field>
void BumpPitching(Field field, int amount, bool held) {
  const GameState& g = TheGame();
  const int fs = g.FieldingSide;
  // Takes the pitcher from the game state, not from a CreditParties, so outs, wild pitches and
  // balks go to whoever is pitching at the time of the call.
  if (!IsSide(fs) || !IsPlayer(g.CurrentPitcher)) return;
  const auto raise = [&](records::PitchingLineView line) {
    if (held && line.Get(field) > kHeldByteCount) line.Set(field, static_cast<decltype(line.Get(field))>(kHeldByteCount));
    Bump(line, field, amount);
  };
  if (Playoff()) {
    raise(scoring::Playoff(fs, g.CurrentPitcher).Pitching());
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    raise(Player(fs, g.CurrentPitcher).Pitching(set));
  }
}

}  // namespace

CreditParties CurrentCreditParties() {
  // Copied by value. As a default argument it is evaluated at each call, so a credit made after
  // the batter or pitcher has changed goes to the new one unless the caller kept an earlier copy.
  const GameState& g = TheGame();
  return CreditParties{g.BattingSide, g.FieldingSide, g.CurrentBatter, g.CurrentPitcher, g.BatterHand, g.PitcherHand};
}

void CreditBattingEvent(BattingEvent event, const CreditParties& who) { ApplyBattingEvent(event, who, +1); }
void WithdrawBattingEvent(BattingEvent event, const CreditParties& who) { ApplyBattingEvent(event, who, -1); }

void CountHitInLineScore() { RaiseInningCount(TheGame().HitsByInning); }
void CountWalkInLineScore() { RaiseInningCount(TheGame().WalksByInning); }

int HitsOfSide(int side) {
  if (!IsSide(side)) return 0;
  int hits = 0;
  // Adds every element, inning 0 included, since RaiseInningCount accepts that index too.
  for (int count : TheGame().HitsByInning[Z(side)]) hits += count;
  return hits;
}

void CreditFielding(int position, FieldingStat stat) {
  switch (stat) {
    case FieldingStat::Putout: BumpFielding(position, fl::Putouts, false); break;
    case FieldingStat::Assist: BumpFielding(position, fl::Assists, false); break;
    case FieldingStat::Error: BumpFielding(position, fl::Errors, false); break;
    case FieldingStat::DoublePlay: BumpFielding(position, fl::DoublePlays, true); break;
    case FieldingStat::TriplePlay: BumpFielding(position, fl::TriplePlays, false); break;
    case FieldingStat::GreatPlay: BumpFielding(position, fl::GreatPlays, false); break;
  }
}

void CreditOutsPitched(int outs) { BumpPitching(pl::OutsPitched, outs, false); }

namespace {

// A count of the extra record of the fielding side's player at `position`,
// sets 2 and 3, outside playoff games.
template <class Field>
void BumpExtraCount(int position, Field field, int delta = 1) {
  if (engine::TheGame().Today.playoff || position < 1 || position > 9) return;
  const int side = TheGame().FieldingSide;
  if (!scoring::IsSide(side)) return;
  const int fielder = TheGame().FieldersByPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(position)];
  if (!scoring::IsPlayer(fielder)) return;
  auto& record = scoring::Extra(side, fielder);
  // The field is asked for anew for each set because the extra record keeps a separate element for
  // every set, in most cases for every position too.
  for (int set = records::stat_set::kReplay; set <= records::stat_set::kGame; ++set) scoring::Bump(record, field(set), delta);
}

}  // namespace

void CreditOutOfZonePlay(int position) {
  BumpExtraCount(position, [position](int set) { return records::player_extra::OffSpotPlays(position, set); });
}
bool ChargePoorPlay(int position) {
  const GameState& g = TheGame();
  const int side = g.FieldingSide;
  if (position < 1 || position > 9 || !scoring::IsSide(side)) return false;
  const int fielder = g.FieldersByPosition[Z(side)][Z(position)];
  if (!scoring::IsPlayer(fielder)) return false;
  bool batting = false;
  // Looks through the fielding side's own batting order. A pitcher for whom another player bats is
  // not found there, so he is not charged and the caller gets false.
  for (int slot = 1; slot <= 9; ++slot) batting = batting || g.BattingOrder[Z(side)][Z(slot)] == fielder;
  if (!batting) return false;
  // The playoff record has one count per position and no sets, so it is raised once where the
  // extra record is raised twice.
  if (Playoff()) {
    scoring::Bump(scoring::Playoff(side, fielder), records::playoff_stats::PoorPlays[Z(position)]);
    return true;
  }
  auto& record = scoring::Extra(side, fielder);
  for (int set = records::stat_set::kReplay; set <= records::stat_set::kGame; ++set)
    scoring::Bump(record, px::PoorPlays(position, set));
  return true;
}
void CreditCatcherPlay() {
  BumpExtraCount(2, [](int set) { return records::player_extra::CatcherFieldingPlays(set); });
}
// The great catch at the wall takes a home run away: the fielding page's
// "HR's Robbed" counts it with the catch.
void CreditGreatCatch(int position) {
  // Infielders, the pitcher and the catcher are turned away here; a position above 9 is stopped in
  // BumpExtraCount.
  if (position < 7) return;
  BumpExtraCount(position, [position](int set) { return records::player_extra::GreatCatches(position, set); });
  BumpExtraCount(position, [position](int set) { return records::player_extra::HomeRunsRobbed(position, set); });
}
void ChargeMissedChance(int position) {
  BumpExtraCount(position, [position](int set) { return records::player_extra::PlusMinus(position, set); }, -1);
}

void RecordOut(const OutCredit& out) {
  GameState& g = TheGame();
  // Raised first because the test below compares with the new count. With one out and a reckoning
  // of 1, a runner without a responsible pitcher makes Outs 2, and 1 < 2 lifts the reckoning to 2.
  // Had his out been counted earlier, the reckoning would already stand at 2 and stay there.
  ++g.Outs;
  // A runner without a responsible pitcher had his out counted when he
  // reached; but once a reliever's first pitch has set the reckoning back to
  // the outs made, that count is gone and his out is a real one again.
  if (out.EarnedRunOut || g.OutsWithoutErrors < g.Outs) ++g.OutsWithoutErrors;
  CreditOutsPitched(1);
  if (out.Putout != 0) CreditFielding(out.Putout, FieldingStat::Putout);
  for (int position : out.Assists) {
    // The first 0 ends the list, so {6, 4, 0} credits two assists while {6, 0, 4} credits only the
    // first.
    if (position == 0) break;
    CreditFielding(position, FieldingStat::Assist);
  }
}

// Moves the reckoning ahead of the real outs: after an error with one out it stands at 2 while
// Outs stays 1, so it can reach three before the inning is over.
void CountPreventedOut() { ++TheGame().OutsWithoutErrors; }

void ChargeError(const ErrorCharge& error) {
  GameState& g = TheGame();
  const int position = error.Position;
  // Checked before anything changes, so a bad position leaves no half-charged error. It also
  // guarantees that the position fits the single digit made below.
  if (position < 1 || position > 9) return;
  const int fs = g.FieldingSide;
  if (IsSide(fs)) {
    ++g.ErrorsBySide[Z(fs)];
    if (g.Inning >= 0 && g.Inning <= kMaxInnings) ++g.ErrorsByInning[Z(fs)][Z(g.Inning)];
  }
  CreditFielding(position, FieldingStat::Error);
  auto& tallies = TheResultTallies();
  ++tallies.ErrorTally;
  ++tallies.ErrorTallyByPosition[Z(position)];
  const char digit = static_cast<char>('0' + position);
  // Errors by 6 and then 4 read "64" when appended, or "46" when the second charge asks for the
  // newest first.
  if (error.NewestFirst) g.ErrorFielderPositions.insert(g.ErrorFielderPositions.begin(), digit);
  else g.ErrorFielderPositions.push_back(digit);
  if (error.ScoringDecision) g.ScoringDecision = {'E', digit};
  g.ErrorOnPlay = true;
  if (error.PreventedOut) CountPreventedOut();
}

void CreditWildPitch() { BumpPitching(pl::WildPitches, 1, true); }
void CreditBalk() { BumpPitching(pl::Balks, 1, false); }

void ChargePassedBall() {
  GameState& g = TheGame();
  const int fs = g.FieldingSide;
  if (!IsSide(fs)) return;
  // The inning's count is raised before the catcher is looked up, so the side is charged even when
  // no valid catcher is found.
  if (g.Inning >= 0 && g.Inning <= kMaxInnings) ++Finder().PassedBallsByInning[Z(fs)][Z(g.Inning)];
  const int catcher = FielderAt(2);
  if (!IsPlayer(catcher)) return;
  const auto raise = [](auto& record, auto field) {
    // The same hold as for the pitching and fielding bytes, written out again because these fields
    // sit directly in a player record and not in a line view.
    if (record.Get(field) > kHeldByteCount) record.Set(field, static_cast<std::uint8_t>(kHeldByteCount));
    Bump(record, field);
  };
  if (Playoff()) {
    raise(scoring::Playoff(fs, catcher), records::playoff_stats::PassedBalls);
    return;
  }
  auto& record = Player(fs, catcher);
  for (int set = 2; set <= 3; ++set) raise(record, pr::PassedBalls[Z(set)]);
}

void WithdrawWildPitch() { BumpPitching(pl::WildPitches, -1, false); }

void WithdrawPassedBall() {
  GameState& g = TheGame();
  const int fs = g.FieldingSide;
  if (!IsSide(fs)) return;
  if (g.Inning >= 0 && g.Inning <= kMaxInnings) {
    // Takes the ball back from the inning and the catcher current now. It therefore has to run
    // before the inning turns or the catcher is replaced, or the wrong count would go down.
    auto& inning = Finder().PassedBallsByInning[Z(fs)][Z(g.Inning)];
    if (inning > 0) --inning;
  }
  const int catcher = FielderAt(2);
  if (!IsPlayer(catcher)) return;
  if (Playoff()) {
    Drop(scoring::Playoff(fs, catcher), records::playoff_stats::PassedBalls);
    return;
  }
  auto& record = Player(fs, catcher);
  for (int set = 2; set <= 3; ++set) Drop(record, pr::PassedBalls[Z(set)]);
}

void CreditGroundedIntoDoublePlay(const CreditParties& who) {
  // The batter and both sides must be valid; without a known pitcher the batter's count still goes
  // up.
  if (!IsSide(who.BattingSide) || !IsSide(who.FieldingSide) || !IsPlayer(who.Batter)) return;
  const bool pitcherKnown = IsPlayer(who.Pitcher);
  if (Playoff()) {
    Bump(scoring::Playoff(who.BattingSide, who.Batter).BattingExtra(), be::GroundedIntoDoublePlays);
    if (pitcherKnown) Bump(scoring::Playoff(who.FieldingSide, who.Pitcher).Pitching(), pl::DoublePlaysInduced);
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    // Goes into the batting extras by set alone, with no split by the pitcher's hand, unlike the
    // events in ApplyEvent.
    Bump(Player(who.BattingSide, who.Batter).BattingExtra(set), be::GroundedIntoDoublePlays);
    if (pitcherKnown) Bump(Player(who.FieldingSide, who.Pitcher).Pitching(set), pl::DoublePlaysInduced);
  }
}

void AddHomeRunNote(int side, const std::string& note) {
  GameState& g = TheGame();
  if (side != 1 && side != 2) return;
  auto& count = g.HomeRunCount[static_cast<std::size_t>(side)];
  // Tested before the count moves, so a full list keeps its count at the limit. The count is
  // raised before it serves as the index, which puts the first note in element 1 and the last in
  // element kMaxHomeRunNotes.
  if (count >= kMaxHomeRunNotes) return;
  ++count;
  g.HomeRunNotes[static_cast<std::size_t>(side)][static_cast<std::size_t>(count)] = note;
}

std::string RunnersOnWords(std::size_t runners) {
  if (runners == 0) return "with bases empty";
  // Three or more read as full, so only 1 and 2 are ever written as numbers.
  if (runners >= 3) return "with bases full";
  return "with " + std::to_string(runners) + " on base";
}

std::string HomeRunNoteText(const std::string& batter, int hit, const std::string& pitcher, int allowed,
                            const std::string& inningOrdinal, std::size_t runners) {
  // The ordinal goes in as given, so the caller passes "5th" and not 5; the runner count is the
  // number on base without the batter.
  return batter + "(" + std::to_string(hit) + ")" + " off " + pitcher + "(" + std::to_string(allowed) + ")" + " in the " +
         inningOrdinal + " " + RunnersOnWords(runners);
}

}  // namespace halvar::engine
