// The home run: its credits, where the ball went and how far, the call, every
// run, the description, notation, box-score and ticker notes, the commentary
// and the trot.
#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/finder/stages.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/pickers_common.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_services.h"
#include "engine/core/this_game_line.h"
#include "engine/core/runner_slots.h"
#include "engine/results/common/credits.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits.h"
#include "engine/results/hits/hits_internal.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "engine/scoring/scoring.h"

namespace halvar::engine {

using enum ResultCode;
using namespace hits;

namespace {

// Distance can raise the level five times for one ball, once for the "L++" depth and once in each
// of its four lengthening steps, so the sum is cut back to this.
constexpr int kMaxBlastLevel = 3;
constexpr int kTrotLines = 3;  // the trot runs on the three lines after the description's
// How far past the plate (in the picture's units) the runners from first,
// second and third end their trot, so they do not stand on each other.
constexpr int kTrotPastFirst = 50;
constexpr int kTrotPastSecond = 200;
constexpr int kTrotPastThird = 450;

// Indexes must not be negative: -1 would turn into a huge unsigned value and read far outside the
// array.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

int SetupFlag(records::At<std::uint8_t> field) { return league::League().setup.GameSetup.Get(field); }

// A byte count one higher, held at its top.
std::uint8_t OneMore(std::uint8_t count) { return count < 255 ? static_cast<std::uint8_t>(count + 1) : count; }

// A playoff grand slam goes to the playoff line alone and leaves the two regular sets as they are.
// The counts are bytes, so OneMore holds them at 255 instead of wrapping to 0.
void CreditGrandSlam() {
  const auto& g = G();
  namespace be = records::batting_extras;
  if (Playoff()) {
    auto extra = league::TeamLoader().GamePlayoffStats[Z(g.BattingSide)][Z(g.CurrentBatter)].BattingExtra();
    extra.Set(be::GrandSlams, OneMore(extra.Get(be::GrandSlams)));
    return;
  }
  for (int set = 2; set <= 3; ++set) {
    auto extra = BatterRecord().BattingExtra(set);
    extra.Set(be::GrandSlams, OneMore(extra.Get(be::GrandSlams)));
  }
}

// --- step 1 to 6, the credits ---

void Credit() {
  auto& g = G();
  g.HomeRunLengthLevel = 0;
  WritePlateAppearanceResult("HR");
  g.CurrentPitcher = FielderAt(1);
  // The batter goes into slot 0, as if he were a runner at the plate. ScoreEveryone later brings
  // him in from there after the real runners and then empties the slot.
  RunnerSlot batter;
  batter.Runner = g.CurrentBatter;
  batter.ChargedPitcher = g.CurrentPitcher;
  // A dropped foul fly kept him at the plate: his own run is unearned.
  batter.ResponsiblePitcher = g.FoulErrorExtendedAtBat == 1 ? 0 : g.CurrentPitcher;
  WriteRunnerSlot(g, 0, batter);
  CreditHit(BattingEvent::HomeRun);
  // BasesOccupied holds one digit for each occupied base, so "123" is bases loaded and its length
  // is the number of runners.
  if (g.BasesOccupied == "123") CreditGrandSlam();
  const auto& team = league::League().teams.TeamTable;
  const int number = BattingTeamNumber();
  // The team number is checked against the table first; one outside it gives a blank abbreviation
  // rather than a bad read.
  const std::string abbreviation =
      number >= 1 && Z(number) < team.size() ? platform::Trim(team[Z(number)].Get(records::team::Abbreviation)) : "";
  // Built after CreditHit, because the number in brackets is the batter's home runs to date.
  g.TickerFeatText = "HR " + Finder().BatterName + "-" + abbreviation + " (" + std::to_string(BatterHomeRunsToDate(g.BattingSide, g.CurrentBatter, Playoff())) +
                     ")";
}

// --- step 7, where it went ---

struct Sides {
  int line, lineFielder, gap, gapFielder, field;
};
// Locations 7, 8 and 9 are the fields, 78 and 89 the gaps, 70 and 90 the lines. A batter with hand
// 1 pulls to the right side, any other to the left.
Sides PullSides() {
  return G().BatterHand == 1 ? Sides{90, 9, 89, 9, 9} : Sides{70, 7, 78, 7, 7};
}

void SetBall(int location, int fielder) {
  G().BallLocation = location;
  G().BallFielder = fielder;
}

// Draws a flight as if for a fly out, then moves the ball step by step toward a place where this
// batter's distance can clear the fence. Each step works on what the one before it left, so their
// order matters. The result code is FlyOut only while this runs and must be HomeRun again at the
// end, since the call tests it.
void Flight() {
  auto& g = G();
  const Sides s = PullSides();
  g.ResultCode = FlyOut;
  SetBattedBallFlight();
  // Kept now because the steps below change BallFielder; the range check at the end judges the
  // player the flight first sent.
  Hits().FlightFielder = FielderAt(g.BallFielder);
  {
    const int t = BatterRecord().Get(records::player::BattedBallType);
    const int r = R(10);
    // Tops for one draw of ten, by batted-ball type. For type 0 a draw up to 3 goes down the line,
    // 4 or 5 to the gap, and more leaves the flight alone. An unlisted type has tops of 0 and
    // changes nothing.
    const int lineTop = t == 0 ? 3 : t == 1 ? 5 : t == 2 ? 7 : 0;
    const int gapTop = t == 0 ? 5 : t == 1 ? 7 : t == 2 ? 9 : 0;
    if (r <= lineTop) {
      SetBall(s.line, s.lineFielder);
    } else if (r <= gapTop) {
      SetBall(s.gap, s.gapFielder);
      if (R(3) == 1) g.BallFielder = 8;
    }
  }
  const auto& real = BatterRecord().RealBattingTotals();
  // The added at bat avoids a division by zero. 7 home runs in 499 at bats give .014, under the
  // limit, so the ball goes to the pull-side line whatever was chosen above.
  const double rate = static_cast<double>(real.Get(bl::HomeRuns)) / (real.Get(bl::AtBats) + 1);
  if (rate < 0.015) {
    SetBall(s.line, s.lineFielder);
    if (R(3) == 1) g.BallLocation = s.field;
  }
  const int fc = FenceDistance(3), flc = FenceDistance(2), frc = FenceDistance(4);
  if (g.BallLocation == 8) {
    // All three draws are taken before the test; inside the condition, short-circuiting would skip
    // some of them and shift every later random number.
    const int a = R(10), b = R(50), c = R(100);
    // A deep center fence sends the ball to the pull field instead. At 440 feet with b at 30 the
    // first test holds (440 > 430) unless a is 10.
    if ((fc > 400 + b && a <= 9) || (fc > 500 && c <= 99)) {
      SetBall(s.field, s.field);
      if (R(2) == 1) g.BallLocation = s.gap;
      // The fielder's draw is taken whether or not the ball went to the gap.
      if (R(2) == 1) g.BallFielder = 8;
    }
  } else if (g.BallLocation == 78 || g.BallLocation == 89) {
    const bool left = g.BallLocation == 78;
    const int a = R(100), b = R(30);
    if (a < 100 && (left ? flc : frc) > 400 + b) SetBall(left ? 7 : 9, left ? 7 : 9);
  }
  const double d = g.BattedBallDistance;  // the batter's power distance of this play
  // A ball too short for its fence slides toward the pull side until it fits. With hand 1, a
  // distance of 305 and fences of 400 in center, 370 in the right gap and 330 at the right line,
  // it goes from 8 to 89, then to 9, and since 305 is under 310 ends at 90.
  if (g.BallLocation == 8 && d < fc) {
    if (g.BatterHand == 1) {
      g.BallLocation = 89;
      if (d < frc) SetBall(9, 9);
    } else {
      g.BallLocation = 78;
      if (d < flc) SetBall(7, 7);
    }
  }
  if (g.BallLocation == 78 && d < flc) SetBall(7, 7);
  if (g.BallLocation == 89 && d < frc) SetBall(9, 9);
  if (g.BallLocation == 7 && d < FenceDistance(1) - 20) SetBall(70, 7);
  if (g.BallLocation == 9 && d < FenceDistance(5) - 20) SetBall(90, 9);
  RangeCheckOf(Hits().FlightFielder);
  g.ResultCode = HomeRun;
  Finder().FlyDepth = "L+";
  // The longest depth needs more than 50 home runs per 1000 plus a draw, and a second draw of 1.
  // Distance adds feet for it and the fly-ball call switches to its tape-measure words.
  const int a = R(150), b = R(5);
  if (static_cast<int>(Finder().HomeRunsPer1000) > 50 + a && b == 1) Finder().FlyDepth = "L++";
}

// --- step 8 to 11, the call ---

void Call() {
  // The kinds are tried in turn and a later one replaces an earlier, so a home-town call wins over
  // a bounce. A batter without a real home run ends with the plain call, the ordinary depth and a
  // ball down his pull line.
  auto& g = G();
  auto& kind = SharedGame().HomeRunKind;
  kind = "FLYBALL";
  if (R(5000) == 1 && BattingTeamYear() <= 1930) kind = "BOUNCE";
  if (R(3) == 1 && phrasing::BiasSide() == g.BattingSide) kind = "HOMETEAM";
  if (RealBatting(bl::HomeRuns) == 0) {
    kind = "FLYBALL";
    Finder().FlyDepth = "L+";
    const Sides s = PullSides();
    SetBall(s.line, s.lineFielder);
  }
  // Set before the call is written, so it is addressed to the line about to come.
  if (g.BattingSide == 2) CrowdSound(61, g.PlayLineCount + 1);
  if (kind == "HOMETEAM") CallHomeTeamHomeRun();
  else if (kind == "BOUNCE") CallBouncedHomeRun();
  else CallFlyBallHomeRun();
  SP().HomeRunLine = g.PlayLineCount;
  // The second baseman (4) takes the relay on balls to right, and on balls to center when the
  // batter has hand 2; the shortstop (6) takes the rest.
  SP().RelayFielder = g.BallFielder == 9 || (g.BallFielder == 8 && g.BatterHand == 2) ? 4 : 6;
  const int last = g.PlayLineCount;
  if (g.BattingSide == 2) {
    CrowdSound(60, last);
    CrowdSound(60, last + 1);
  }
  if (g.FieldingSide == 2) CrowdSound(70, last);
  const int a = R(2), b = R(5);
  if (g.FieldingSide == 2 && a == 1 && g.RunsBySide[Z(g.BattingSide)] >= 3 + b) CrowdSound(90, last - 1);
}

// --- step 15, the distance ---

int FenceOf(int location) {
  switch (location) {
    case 7: case 70: return FenceDistance(1);
    case 78: return FenceDistance(2);
    case 8: return FenceDistance(3);
    case 89: return FenceDistance(4);
    case 9: case 90: return FenceDistance(5);
    default: return 0;  // no fence of its own: the told distance starts from nothing
  }
}

// Works out two distances: an ordinary one and a short one for a ball that barely cleared the
// fence, and picks at the end. It also sets BarelyOver and the blast level, and must run after the
// call, which can still change the depth, the location and the leap flag.
int Distance(HomeRunCommentary& c) {
  auto& g = G();
  const auto& real = BatterRecord().RealBattingTotals();
  const int realHomers = real.Get(bl::HomeRuns);
  const int base = FenceOf(g.BallLocation);
  int barelyFeet = base + 5 + R(5);
  int feet = base + R(5);
  c.BarelyOver = 1;
  if (R(100) <= 97) {
    c.BarelyOver = 0;
    feet += R(15);
  }
  // Mostly for batters with few real home runs: with none the test nearly always holds, with five
  // or more it does not. Their balls down a line are measured afresh from the line fence, without
  // the longer draw above.
  if (5 * Rnd() > realHomers) {
    if (g.BallLocation == 70) feet = FenceDistance(1) + R(5);
    else if (g.BallLocation == 90) feet = FenceDistance(5) + R(5);
    if (R(10) == 1) c.BarelyOver = 1;
    barelyFeet = feet + R(5);
  }
  int& blast = g.HomeRunLengthLevel;
  if (Finder().FlyDepth == "L++") {
    const int a = R(20), b = R(20);
    feet += 10 + a + b;
    blast = 1;
  }
  const int power = static_cast<int>(Finder().HomeRunsPer1000);
  // Four chances to lengthen the ball, for batters with enough real home runs. Each tests the feet
  // the last one left, so an already long ball drops out. At 405 feet and a power of 90, draws of
  // a 10, b 20 and d 1 pass the first (405 <= 420, 90 > 70); a further draw of 15 makes it 425 and
  // raises the level by one.
  if (realHomers >= 5 + R(10)) {
    {
      const int a = R(30), b = R(50), d = R(7);
      if (feet <= 410 + a && power > 50 + b && d == 1) {
        feet += 5 + R(30);
        ++blast;
      }
    }
    {
      const int a = R(40), b = R(50), d = R(5);
      if (feet <= 420 + a && power > 75 + b && d == 1) {
        feet += 5 + R(35);
        ++blast;
      }
    }
    {
      const int a = R(50), b = R(50), d = R(4);
      if (feet <= 430 + a && power > 100 + b && d == 1) {
        feet += 5 + R(40);
        ++blast;
      }
    }
    {
      const int a = R(60), b = R(20), d = R(50), e = R(10);
      if (feet <= 440 + a && realHomers >= 25 + b && power > 50 + d && e == 1) {
        feet += R(50);
        ++blast;
      }
    }
  }
  blast = std::min(blast, kMaxBlastLevel);
  // A ball that barely made it, or one a fielder leaped for, is told at the short distance
  // whatever was added above.
  if (c.BarelyOver == 1 || g.LeapFlag == 1) feet = barelyFeet;
  return feet;
}

void ShowDistance(int feet) {
  auto& g = G();
  namespace gs = records::game_setup;
  if (SetupFlag(gs::HomeRunDistanceInPlayByPlay) == 1 && feet > 450) g.HighlightPlay = true;
  // A location without a fence starts from 0 feet, so this keeps a meaningless short distance out
  // of the score sheet and the description.
  if (feet <= 100) return;
  if (SetupFlag(gs::HomeRunsInScoreSheet) == 1) {
    std::string* cell =
        PlateAppearanceTextCell(g, g.BattingSide, g.ScorecardColumn[Z(g.BattingSide)], g.CurrentBatter);
    // An "HR" cell becomes "HR-412". The cell may be missing, so the pointer is tested first.
    if (cell) *cell = platform::RTrim(*cell) + "-" + std::to_string(feet);
  }
  if (SetupFlag(gs::HomeRunDistanceInPlayByPlay) == 1) g.PlayDescription += "," + platform::Str(feet) + " feet";
}

// --- step 17, the runs ---

void ScoreEveryone(HomeRunCommentary& c) {
  // The runs score from third back to the plate, so the lead runner crosses first and the batter
  // last. RecordScoringPlay and ClearBase work on the base set in BaseNumber. The bases are
  // cleared only after all the runs are recorded and the scorers named.
  auto& g = G();
  for (int base = 1; base <= 3; ++base) c.Scorers[Z(base)] = g.RunnerOnBase[Z(base)];
  for (int base = 3; base >= 0; --base) {
    if (g.RunnerOnBase[Z(base)] <= 0) continue;
    g.BaseNumber = base;
    RecordScoringPlay();
  }
  AddRunnerScoresLines(c);
  for (int base = 1; base <= 3; ++base) {
    g.BaseNumber = base;
    ClearBase();
  }
  EmptyRunnerSlot(g, 0);
}

// --- step 19, the box-score note ---

void BoxScoreNote(int feet) {
  auto& g = G();
  std::string note = HomeRunNoteText(platform::Trim(BatterRecord().Get(records::player::ShortName)),
                                     BatterHomeRunsToDate(g.BattingSide, g.CurrentBatter, Playoff()), Finder().PitcherName,
                                     HomeRunsAllowedToDate(g.FieldingSide, g.CurrentPitcher, Playoff()), g.InningOrdinal,
                                     g.BasesOccupied.size());
  if (SetupFlag(records::game_setup::HomeRunsInBoxScore) == 1) note += ", " + std::to_string(feet) + " feet";
  AddHomeRunNote(g.BattingSide, note);
}

// --- step 21, the trot ---

void Trot(int startLine) {
  // Marks four lines starting at startLine by number, whether or not they have been written yet;
  // ResolveHomeRun adds empty lines afterwards if the commentary was too short.
  const auto& g = G();
  for (int line = startLine; line <= startLine + kTrotLines; ++line) Cue(199, line);
  BallTo(2, startLine + 1);
  BallTo(3, startLine + 2);
  BallTo(kHomePlateBase, startLine + 3);
  // The runners trot home and on past the plate, each a little further; a
  // client's screen keeps them at the plate.
  const int scale = g.InternetConnected ? 0 : 1;
  // Named members, not a structured binding: clang's C++20 lambdas cannot capture one.
  const std::pair<int, int> home = BaseSpotOnPicture(kHomePlateBase);
  const int homeX = home.first, homeY = home.second;
  // Every runner picture gets its trot, a base empty or not; without a laid-out
  // picture nothing is written.
  const auto past = [&](int line, int slot, int dx, int dy) {
    if (homeX > 0 || homeY > 0) TargetRunnerAt(line, slot, homeX + dx, homeY + dy);
  };
  // The man from first reaches third one line after the start and home on the next. The man from
  // second is a line ahead of him, and the man from third goes straight home.
  TargetRunner(startLine + 1, 1, 3);
  past(startLine + 2, 1, kTrotPastFirst * scale, kTrotPastFirst * scale);
  TargetRunner(startLine, 2, 3);
  past(startLine + 1, 2, kTrotPastSecond * scale, 0);
  past(startLine + 1, 3, kTrotPastThird * scale, kTrotPastThird * scale);
}

void LongestHomeRun(int feet) {
  const auto& g = G();
  namespace px = records::player_extra;
  auto& extra = league::TeamLoader().GamePlayers2[Z(g.BattingSide)][Z(g.CurrentBatter)];
  // Cut to the largest 16-bit value before the conversion, since 40000 would otherwise turn
  // negative and never count as the longest.
  const auto longest = static_cast<std::int16_t>(std::min(feet, 32767));
  if (extra.Get(px::LongHomeRunGame) < longest) extra.Set(px::LongHomeRunGame, longest);
  if (extra.Get(px::LongHomeRun) < longest) extra.Set(px::LongHomeRun, longest);
}

}  // namespace

// Credits first, then the flight, the call, the description and the commentary. The steps share
// state, so their order is fixed: Distance fills in BarelyOver before the lines that read the
// commentary record, and ScoreEveryone fills in the scorers as it empties the bases.
void ResolveHomeRun() {
  auto& g = G();
  ResetHitsState();
  g.ContinuationCode = None;
  HomeRunCommentary c;
  Credit();
  Flight();
  Call();
  // Taken before ScoreEveryone clears the bases. 0 runners read "solo" and 3 "grand slam"; the cap
  // at 3 keeps the index inside the array.
  const std::size_t runnersOn = g.BasesOccupied.size();
  const char* runs[] = {"solo", "two run", "three run", "grand slam"};
  const std::string words = ExtraBaseLocationWords(g.BallLocation);
  league::League().MessageText = words;
  g.PlayDescription = BatterLastName() + " hit a " + runs[std::min<std::size_t>(runnersOn, 3)] + " homer " + words;
  // Remembered before the commentary adds its lines, so the trot starts right after the call
  // however much is said. The loop near the end raises lines until three follow this one, or the
  // buffer is full.
  const int trotStartLine = g.PlayLineCount;
  AddNoHitterBrokenLine();
  RecastCallLine();
  AddGrandSlamLines();
  CheckWalkOffHomeRun(c);
  const int feet = Distance(c);
  // The told distance goes where the scoring text and the ball marker read it.
  g.HomeRunDistance = feet;
  ShowDistance(feet);
  // Counts include this home run, as Credit ran first; in a playoff the game count is passed on as
  // 0.
  c.GameHomeRuns = Playoff() ? 0 : GameBatting(bl::HomeRuns);
  c.SeasonHomeRuns = SeasonBatting(bl::HomeRuns);
  AddLeadoffHomeRunLine();
  AddMultiHomerLines(c);
  ScoreEveryone(c);
  AddPitchLines(c);
  AddWindLine(c);
  AddSeasonCountLine(c);
  AddVersusTeamLine(c);
  AddMonthCountLine(c);
  AddCycleLine(c);
  BoxScoreNote(feet);
  AddParkSpecialLine(c);
  AddDistanceLine(c);
  Trot(trotStartLine);
  if (g.BattingSide == 2 &&
      league::League().setup.GameSetup.Get(records::game_setup::HomeRunFireworks) == 1)
    CrowdSound(67, g.PlayLineCount - 1);
  // Asked only after the runs have been recorded, so that the pitcher's line is up to date.
  if (this_game::Pitching(G().FieldingSide, G().CurrentPitcher, records::pitching_line::EarnedRuns) > 2) CheckNotSharpToday();
  AddScoreSituationLines();
  AddFirstPitchLine();
  while (g.PlayLineCount < trotStartLine + kTrotLines && g.PlayLineCount < kMaxPlayLines) RaiseLine();
  LongestHomeRun(feet);
}

}  // namespace halvar::engine
