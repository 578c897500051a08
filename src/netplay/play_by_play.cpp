/*
 * Turns one play of the game into a fixed layout of bytes and back. PlayByPlayMessage writes a
 * record's fields at the offsets in namespace `at`, and ReadPlayByPlay takes them from the same
 * offsets, so a change on one side needs its match on the other. The reader replaces values out of
 * range rather than refuse the play, and gathers a note on some of them in Dropped. Fields past
 * the host's record travel in a tail that is read only when kOwnTail is found there.
 */
#include "netplay/play_by_play.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <utility>

#include "engine/core/result_codes.h"
#include "netplay/image_fields.h"

namespace halvar::netplay {
namespace {

using namespace image;

namespace at {
// The host's record layout (whole, though not every field is read here).
[[maybe_unused]] constexpr std::size_t kCount = 0, kLines = 1, kContinuation = 2001, kPitchSpeed = 2024, kBalls = 2025, kStrikes = 2026,
                      kCues = 2027, kFielderX = 2107, kFielderY = 2827, kRunnerX = 3547, kRunnerY = 3867,
                      kBatterHand = 4187, kPlayFielder = 4188, kInitialResult = 4189, kResult = 4219, kLocation = 4249,
                      kRunners = 4253, kFoulKind = 4260, kDepth = 4265, kForce = 4267, kWall = 4269, kBattedKind = 4270, kFlyKind = 4285,
                      kBallPath = 4315, kScoring = 4340, kHitSound = 4342, kUmpireSound = 4444, kBattedLine = 5371,
                      kSacrificeBunt = 5374, kPickoffThrow = 5375, kBallX = 5376, kBallY = 5456, kBases = 5536,
                      kFoulPath = 5562, kPlayRoll = 5573, kPitchingMode = 5592, kStealOn = 5602, kRunnersGoing = 5603,
                      kRelay = 5614, kThrowMarks = 5617, kPitchLetter = 5660, kHours = 5721, kMinutes = 5722,
                      kMinutesText = 5723, kBatterEjected = 5727, kPitcherEjected = 5728, kCatcherEjected = 5729,
                      kFight = 5731, kBenches = 5740, kBanner = 5746, kOutfield = 5848, kInfield = 5863,
                      kBasesBefore = 5982, kFielderToBall = 5987, kEventMoves = 6030, kBlanks = 6072,
                      kRunnersBefore = 6126, kRunnerBreak = 4335, kEffectSound = 4393, kChalkboard = 5318, kCountLights = 2022,
                      kBaseRunning = 2021, kForceA = 4251, kForceB = 4252, kGroundKind = 4300, kFlightB = 4336,
                      kFlightA = 4338, kSoundValueA = 4495, kSoundValueB = 4903, kAnimationLocation = 5372,
                      kAnimationFielder = 5373, kDecisions = 5545, kPlayRunnerBase = 6125, kRecentSpeeds = 5582,
                      kIntentionalWalk = 5607, kPinchRunSlot = 5980, kRainDelay = 5539, kPitcherForcedOut = 6028,
                      kDoublePlay = 5609, kErrorPlay = 6029, kInjuryOnPlay = 5741, kCloseCall = 6122, kThrowPhrase = 5985;
// Past the record, in the carrier.
constexpr std::size_t kOutsBefore = 6131, kOutsAfter = 6132, kRunsAfter = 6133, kGameOver = 6135, kBatter = 6136,
                      kPitcher = 6137, kTargetBase = 6138, kFlyDepth = 6141, kCutoff = 6144, kSecondFielder = 6145,
                      kHitRunnerBase = 6146, kErrorBases = 6147, kHomeRunDistance = 6148, kHitDistance = 6150,
                      kMarks = 6152, kPitchType = 6170, kQuickMove = 6180, kActor = 6220, kInjury = 6260,
                      kOffTheWall = 6300, kBallToCorner = 6301, kOwnMark = 6302, kEnd = 6308;
}  // namespace at
// The marks must end before the pitch type: from 6152 to 6170 there is room for 18. The tail's
// end, 6308, must lie inside the carrier.
static_assert(at::kMarks + PlayByPlayRecord::kMarks <= at::kPitchType && at::kEnd <= kPlayByPlayCarrier);

// Marks the carrier's tail as this program's: a host that leaves other bytes
// there is read by the record alone.
constexpr std::string_view kOwnTail = "HALVAR";
// The mark takes 6 bytes from 6302 and so closes the tail exactly at 6308; a longer mark needs
// kEnd moved too.
static_assert(at::kOwnMark + kOwnTail.size() == at::kEnd);

// The empty word belongs to the list, so a play with no pitching mode is read without a note.
constexpr std::string_view kPitchingModes[] = {"", "NORMAL", "AGGRESSIVE", "AROUND", "PICKOFF", "PITCHOUT"};
constexpr int kFielders = 9, kRunnerTargets = 4;
constexpr int kBatterExit = 100, kLastRunnerExit = 103;  // the presenter's icon codes past the fielders
constexpr int kHomePlate = 4, kMostLocation = 99;

// What of a play was out of range and read as none: the rest of the play is
// still taken and shown, and the person is told once what was dropped.
class Dropped {
 public:
  // The note is searched for the text itself, so forty bad spot codes are told once. For the same
  // reason a new text must not be part of another one, or it would be taken as already told.
  void operator()(std::string_view what) {
    if (note_.find(what) != std::string::npos) return;
    note_ += note_.empty() ? "PLAYBYPLAY: read as none: " : "; ";
    note_ += what;
  }
  const std::string& Note() const { return note_; }

 private:
  std::string note_;
};

// No result at all is acceptable; any other word has to parse as one of the engine's codes.
bool KnownResult(const std::string& word) { return word.empty() || engine::ParseResultCode(word).has_value(); }
// The number must not be negative: -1 would wrap to a huge index or offset.
std::size_t Z(int k) { return static_cast<std::size_t>(k); }
// Integers take two bytes in the layout, so a coordinate of 40000 goes out as 32767 rather than
// wrapping to a negative one.
int Held16(int v) { return std::clamp(v, -32768, 32767); }
// Line n's place in a table of lines 1 to 40 laid out from `at`, `width` bytes an entry.
std::size_t LineAt(std::size_t from, int n, std::size_t width) { return from + width * Z(n - 1); }

// A code a table is indexed by: the icon codes are a fielder 1 to 9, the
// batter 100, a runner 101 to 103.
bool IconCode(int code) { return code <= kFielders || (code >= kBatterExit && code <= kLastRunnerExit); }

// A target's base-spot code; one outside 0 to 4 leaves no target.
template <class Drop>
int SpotCode(int code, Drop& drop) {
  if (code >= 0 && code <= kHomePlate) return code;
  drop("a target's spot code that is not 0 to 4");
  return 0;
}

// The byte a line of each table: the layout's own, at line n's place from
// `from` + n (entry 0 unused), and those past the record, lines 1 to 40 from `from`.
template <class Play>
auto ByteLines(Play& play) {
  using Values = std::conditional_t<std::is_const_v<Play>, const ByLine<int>*, ByLine<int>*>;
  return std::array<std::pair<std::size_t, Values>, 9>{{{at::kHitSound, &play.hitSound},
                                                         {at::kUmpireSound, &play.umpireSound},
                                                         {at::kThrowMarks, &play.throwBase},
                                                         {at::kFielderToBall, &play.fielderToBall},
                                                         {at::kEventMoves, &play.eventMoves},
                                                         {at::kQuickMove, &play.quickMove},
                                                         {at::kActor, &play.actorPosition},
                                                         {at::kInjury, &play.injuryMark},
                                                         {at::kEffectSound, &play.crowdSound}}};
}

}  // namespace

std::string PlayByPlayMessage(const PlayByPlayRecord& play) {
  // Both parts start as zeros, so a byte that nothing below writes goes out as 0.
  std::string image(kPlayByPlayImage, '\0');
  std::string past(at::kEnd - kPlayByPlayImage, '\0');
  image += past;
  // Lines beyond kPlayLinesSent are not sent, and a negative count becomes 0.
  const int count = std::clamp(play.lineCount, 0, kPlayLinesSent);
  PutByte(image, at::kCount, count);
  for (int n = 1; n <= count; ++n)
    PutText(image, LineAt(at::kLines, n, kPlayLineSent), play.lines[Z(n)].substr(0, kPlayLineSent), kPlayLineSent);
  // Runs over every line the layout has, not just those counted: cues, spot codes, coordinates and
  // the tail's tables are written for all of them.
  for (int n = 1; n <= kPlayLinesSent; ++n) {
    const std::size_t L = Z(n);
    PutInteger(image, LineAt(at::kCues, n, 2), play.cues[L]);
    // The layout's line tables go for the lines shown; past the count they stay zero.
    if (n <= count) PutInteger(image, at::kBanner + 2 * L, play.fieldingBanner[L]);
    for (const auto& [from, values] : ByteLines(play))
      if (from >= kPlayByPlayImage || n <= count)
        PutByte(image, from >= kPlayByPlayImage ? LineAt(from, n, 1) : from + L, (*values)[L]);
    // The targets' codes: each fielder's at his own position, each runner's picture at its own.
    for (int k = 1; k <= kFielders; ++k)
      PutInteger(image, at::kFielderY + 2 * Z(kFielders * (n - 1) + k - 1), play.fielderSpots[Z(k)][L]);
    for (int k = 0; k < kRunnerTargets; ++k)
      PutInteger(image, at::kRunnerY + 2 * Z(kRunnerTargets * (n - 1) + k), play.runnerSpots[Z(k)][L]);
    // The Y tables carry spot codes and the X tables coordinates; ReadPlayByPlay takes the codes
    // alone.
    PutInteger(image, LineAt(at::kBallY, n, 2), play.ballSpot[L]);
    for (int k = 1; k <= kFielders; ++k)
      PutInteger(image, at::kFielderX + 2 * Z(kFielders * (n - 1) + k - 1), Held16(play.fielderX[Z(k)][L]));
    for (int k = 0; k < kRunnerTargets; ++k)
      PutInteger(image, at::kRunnerX + 2 * Z(kRunnerTargets * (n - 1) + k), Held16(play.runnerX[Z(k)][L]));
    PutInteger(image, LineAt(at::kBallX, n, 2), Held16(play.ballX[L]));
  }
  // The sound reals of the lines shown; entry 0 and the lines past the count stay zero.
  for (int n = 1; n <= count; ++n) {
    PutReal(image, at::kSoundValueA + 8 * Z(n), play.soundValueA[Z(n)]);
    PutReal(image, at::kSoundValueB + 8 * Z(n), play.soundValueB[Z(n)]);
  }
  PutByte(image, at::kBaseRunning, play.baseRunningFlag);
  PutText(image, at::kForceA, play.forcePlayA.substr(0, 1), 1);
  PutText(image, at::kForceB, play.forcePlayB.substr(0, 1), 1);
  PutText(image, at::kGroundKind, play.groundKind, 15);
  PutInteger(image, at::kFlightB, Held16(play.ballFlightB));
  PutInteger(image, at::kFlightA, Held16(play.ballFlightA));
  PutByte(image, at::kAnimationLocation, play.animationLocation);
  PutByte(image, at::kAnimationFielder, play.animationFielder);
  // Entry 0 keeps its byte here, so entry 1 goes to 5546. Tables written with k - 1, such as
  // kRunners, have no such gap.
  for (std::size_t k = 1; k <= 4; ++k) PutByte(image, at::kDecisions + k, play.runnerDecisions[k]);
  PutByte(image, at::kPlayRunnerBase, play.playRunnerBase);
  // The two sides alternate within each of five rows: row 3, side 2 goes to 5582 + 4 + 1 = 5587. A
  // speed outside 0 to 255 is clamped to fit its byte.
  for (std::size_t n = 1; n <= 5; ++n)
    for (std::size_t side = 1; side <= 2; ++side)
      PutByte(image, at::kRecentSpeeds + 2 * (n - 1) + (side - 1), std::clamp(play.recentPitchSpeeds[n][side], 0, 255));
  // Some flags travel as the letters Y and N, others as 1 and 0. The reader tests for the form
  // used here, so a flag's form has to change in both places.
  PutText(image, at::kIntentionalWalk, play.intentionalWalk ? "Y" : "N", 1);
  PutByte(image, at::kPinchRunSlot, std::clamp(play.pinchRunSlot, 0, 255));
  PutByte(image, at::kPitcherForcedOut, std::clamp(play.pitcherForcedOut, 0, 255));
  PutByte(image, at::kRainDelay, play.rainDelayHappened ? 1 : 0);
  PutText(image, at::kDoublePlay, play.doublePlay ? "Y" : "N", 1);
  PutByte(image, at::kErrorPlay, play.errorOnPlay ? 1 : 0);
  PutByte(image, at::kInjuryOnPlay, play.injuryOnPlay ? 1 : 0);
  PutByte(image, at::kCloseCall, std::clamp(play.closeCall, 0, 255));
  PutInteger(image, at::kThrowPhrase, Held16(play.throwPhrase));
  PutText(image, at::kRunnerBreak, play.runnerBreak.substr(0, 1), 1);
  // Only an exact 1 goes out as set; another value is sent as 0.
  PutByte(image, at::kChalkboard, play.hostChalkboard == 1 ? 1 : 0);
  PutText(image, at::kContinuation, play.continuationCode, 20);
  PutByte(image, at::kPitchSpeed, play.pitchSpeed);
  // The scoreboard's lights the presenter lights for the play are the count's.
  PutByte(image, at::kCountLights, play.balls);
  PutByte(image, at::kCountLights + 1, play.strikes);
  // The count goes out twice, for the lights and again here; the reader takes it from this pair.
  PutByte(image, at::kBalls, play.balls);
  PutByte(image, at::kStrikes, play.strikes);
  PutByte(image, at::kBatterHand, play.batterHand);
  PutByte(image, at::kPlayFielder, play.playFielder);
  PutText(image, at::kInitialResult, play.initialResult, 30);
  PutText(image, at::kResult, play.result, 30);
  PutInteger(image, at::kLocation, play.ballLocation);
  for (std::size_t k = 1; k <= 7; ++k) PutByte(image, at::kRunners + k - 1, play.runnerOnBase[k]);
  PutText(image, at::kFoulKind, play.foulKind, 5);
  // The record has room for two characters of the depth, and the tail carries three at kFlyDepth.
  // The pitch type is split the same way, one letter in the record and ten characters in the tail;
  // the reader joins both again.
  PutText(image, at::kDepth, play.flyDepth.substr(0, 2), 2);
  PutText(image, at::kForce, play.groundForce, 2);
  PutByte(image, at::kWall, play.atWall ? 1 : 0);
  PutText(image, at::kBattedKind, play.singleKind, 15);
  PutText(image, at::kFlyKind, play.flyKind, 15);
  PutText(image, at::kBallPath, play.homeRunKind, 20);
  PutText(image, at::kScoring, play.scoringDecision, 2);
  PutByte(image, at::kBattedLine, play.battedBallLine);
  PutText(image, at::kSacrificeBunt, play.sacrificeBunt ? "Y" : "N", 1);
  PutText(image, at::kPickoffThrow, play.pickoffThrow ? "Y" : "N", 1);
  PutText(image, at::kBases, play.basesOccupied, 3);
  PutText(image, at::kFoulPath, play.buntFoulKind, 10);
  PutReal(image, at::kPlayRoll, play.playRoll);
  PutText(image, at::kPitchingMode, play.pitchingMode, 10);
  PutText(image, at::kStealOn, play.stealOn ? "Y" : "N", 1);
  for (std::size_t b = 1; b <= 3; ++b) PutByte(image, at::kRunnersGoing + b - 1, play.runnersGoing[b]);
  // Sent as part of the host's layout, though ReadPlayByPlay does not take it up.
  PutByte(image, at::kRelay, play.relayFielder);
  PutText(image, at::kPitchLetter, play.pitchType.substr(0, 1), 1);
  PutByte(image, at::kHours, play.timeHours);
  PutByte(image, at::kMinutes, play.timeMinutes);
  PutText(image, at::kMinutesText, play.timeMinutesText, 4);
  PutByte(image, at::kBatterEjected, play.batterEjected ? 1 : 0);
  PutByte(image, at::kPitcherEjected, play.pitcherEjected ? 1 : 0);
  PutByte(image, at::kCatcherEjected, play.catcherEjected ? 1 : 0);
  for (std::size_t k = 1; k <= kFielders; ++k) PutByte(image, at::kFight + k - 1, play.fightByPosition[k]);
  PutByte(image, at::kBenches, play.benchesCleared ? 1 : 0);
  PutText(image, at::kOutfield, play.outfieldAlignment, 15);
  PutText(image, at::kInfield, play.infieldAlignment, 15);
  // The bases before the play ride in the host's reserved field beside the pinch runner's.
  PutText(image, at::kBasesBefore, play.basesBeforePlay, 3);
  PutText(image, at::kBlanks, "", 5);
  for (std::size_t b = 1; b <= 3; ++b) PutByte(image, at::kRunnersBefore + b - 1, play.runnersBeforePlay[b]);

  // From here on the offsets lie past the host's record, and the reader uses them only when the
  // mark is there.
  PutByte(image, at::kOutsBefore, play.outsBefore);
  PutByte(image, at::kOutsAfter, play.outsAfter);
  for (std::size_t s = 1; s <= 2; ++s) PutByte(image, at::kRunsAfter + s - 1, play.runsAfter[s]);
  PutByte(image, at::kGameOver, play.gameOverAfter ? 1 : 0);
  PutByte(image, at::kBatter, play.batter);
  PutByte(image, at::kPitcher, play.pitcher);
  for (std::size_t b = 1; b <= 3; ++b) PutByte(image, at::kTargetBase + b - 1, play.runnerTargetBase[b]);
  PutText(image, at::kFlyDepth, play.flyDepth, 3);
  PutByte(image, at::kCutoff, play.cutoffFielder);
  PutByte(image, at::kSecondFielder, play.secondFielder);
  PutByte(image, at::kHitRunnerBase, play.hitRunnerBase);
  PutByte(image, at::kErrorBases, play.errorBases);
  PutInteger(image, at::kHomeRunDistance, play.homeRunDistance);
  PutInteger(image, at::kHitDistance, play.hitDistance);
  // One byte a mark; the assertion on kMarks above keeps this loop from running into the pitch
  // type.
  for (std::size_t k = 0; k < play.marks.size(); ++k) PutByte(image, at::kMarks + k, play.marks[k] ? 1 : 0);
  PutByte(image, at::kOffTheWall, play.offTheWall ? 1 : 0);
  PutByte(image, at::kBallToCorner, play.ballToCorner ? 1 : 0);
  PutText(image, at::kPitchType, play.pitchType, 10);
  // Without this mark the reader would skip the tail and return the play with extrasCarried false.
  PutText(image, at::kOwnMark, std::string(kOwnTail), kOwnTail.size());
  return RecordFrame(Keyword::PlayByPlay, {{image, kPlayByPlayCarrier}});
}

Checked<PlayByPlayRecord> ReadPlayByPlay(const Frame& frame) {
  // Offsets count from the byte after the keyword. They are fixed, so the frame must come here at
  // its full length; substr throws when its start is past the end.
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  PlayByPlayRecord play;
  Dropped drop;
  // Found out before the line loop, which already needs it for the tail's tables.
  const bool own = Raw(p, at::kOwnMark, kOwnTail.size()) == kOwnTail;
  play.extrasCarried = own;
  // Capped because the line loops below index the tables by it.
  play.lineCount = std::min(Byte(p, at::kCount), kPlayLinesSent);
  for (int n = 1; n <= play.lineCount; ++n) {
    std::string line = Text(p, LineAt(at::kLines, n, kPlayLineSent), kPlayLineShown);
    // Control characters become blanks, so a line brings no tabs or breaks with it. The cast
    // matters: where char is signed, bytes from 0x80 up would be negative, fall below 0x20 and be
    // blanked too.
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    play.lines[Z(n)] = std::move(line);
  }
  for (int n = 1; n <= kPlayLinesSent; ++n) {
    const std::size_t L = Z(n);
    play.cues[L] = Integer(p, LineAt(at::kCues, n, 2));
    play.fieldingBanner[L] = Integer(p, at::kBanner + 2 * L);
    // Without the mark the tail's tables keep the values of a fresh record, while the tables
    // inside the host's record are read either way.
    for (const auto& [from, values] : ByteLines(play))
      if (from < kPlayByPlayImage || own) (*values)[L] = Byte(p, from >= kPlayByPlayImage ? LineAt(from, n, 1) : from + L);
    if (play.fielderToBall[L] > kFielders) play.fielderToBall[L] = 0, drop("a line's fielder that is no position 1 to 9");
    if (play.throwBase[L] > kHomePlate) play.throwBase[L] = 0, drop("a line's throw to no base");
    // Past the record: read as none, never refused.
    if (!IconCode(play.actorPosition[L])) play.actorPosition[L] = 0;
    // IconCode passes 0 to 9 and 100 to 103, so 102 stays and 57 becomes 0. No note is made of it.
    if (!IconCode(play.injuryMark[L])) play.injuryMark[L] = 0;
    play.quickMove[L] = play.quickMove[L] == 1 ? 1 : 0;
    for (int k = 1; k <= kFielders; ++k) {
      const int spot = Integer(p, at::kFielderY + 2 * Z(kFielders * (n - 1) + k - 1));
      play.fielderSpots[Z(k)][L] = SpotCode(spot, drop);
    }
    for (int k = 0; k < kRunnerTargets; ++k)
      play.runnerSpots[Z(k)][L] = SpotCode(Integer(p, at::kRunnerY + 2 * Z(kRunnerTargets * (n - 1) + k)), drop);
    play.ballSpot[L] = SpotCode(Integer(p, LineAt(at::kBallY, n, 2)), drop);
  }
  play.continuationCode = Text(p, at::kContinuation, 20);
  play.pitchSpeed = Byte(p, at::kPitchSpeed);
  play.balls = Byte(p, at::kBalls);
  play.strikes = Byte(p, at::kStrikes);
  // Four balls and three strikes are let through, since a count can include the pitch that
  // completes a walk or a strikeout; 5 balls are read as 0 and noted.
  if (play.balls > 4) play.balls = 0, drop("a ball count past 4");
  if (play.strikes > 3) play.strikes = 0, drop("a strike count past 3");
  play.batterHand = Byte(p, at::kBatterHand);
  if (play.batterHand > 3) play.batterHand = 0, drop("the batter's hand that is not 0 to 3");
  play.playFielder = Byte(p, at::kPlayFielder);
  if (play.playFielder > kFielders) play.playFielder = 0, drop("the ball's fielder that is no position 1 to 9");
  play.initialResult = Plain(p.substr(at::kInitialResult, 30));
  play.result = Plain(p.substr(at::kResult, 30));
  // Each code is judged by itself, so an unknown word clears just its own field. The continuation
  // code is tested in its Plain form but kept as Text gave it.
  for (std::string* code : {&play.initialResult, &play.result, &play.continuationCode})
    if (!KnownResult(Plain(*code))) code->clear(), drop("a result code this program does not know");
  play.ballLocation = Integer(p, at::kLocation);
  if (play.ballLocation < 0 || play.ballLocation > kMostLocation) play.ballLocation = 0, drop("the ball's location out of range");
  for (std::size_t k = 1; k <= 7; ++k) {
    const int runner = Byte(p, at::kRunners + k - 1);
    // A number past the roster leaves the place empty, like a 0, and no note is made.
    play.runnerOnBase[k] = runner >= 1 && runner <= kRosterPlaces ? runner : 0;
  }
  play.foulKind = Plain(p.substr(at::kFoulKind, 5));
  play.groundForce = Plain(p.substr(at::kForce, 2));
  play.atWall = Byte(p, at::kWall) != 0;
  play.singleKind = Plain(p.substr(at::kBattedKind, 15));
  play.flyKind = Plain(p.substr(at::kFlyKind, 15));
  play.homeRunKind = Plain(p.substr(at::kBallPath, 20));
  play.scoringDecision = Plain(p.substr(at::kScoring, 2));
  // Held to the last line instead of dropped: a larger number becomes kPlayLinesSent.
  play.battedBallLine = std::min(Byte(p, at::kBattedLine), kPlayLinesSent);
  play.sacrificeBunt = Raw(p, at::kSacrificeBunt, 1) == "Y";
  play.pickoffThrow = Raw(p, at::kPickoffThrow, 1) == "Y";
  play.basesOccupied = Plain(p.substr(at::kBases, 3));
  // A dash is allowed here but not in basesBeforePlay below. One foreign character clears the
  // whole text.
  if (play.basesOccupied.find_first_not_of("123-") != std::string::npos) play.basesOccupied.clear(), drop("bases that are not digits 1 to 3");
  play.buntFoulKind = Plain(p.substr(at::kFoulPath, 10));
  const double roll = Real(p, at::kPlayRoll);
  // NaN and infinity become 0, and a fraction goes to the nearest whole number: 41.6 is read as
  // 42.
  play.playRoll = std::isfinite(roll) ? std::round(roll) : 0;
  play.pitchingMode = Plain(p.substr(at::kPitchingMode, 10));
  // The match is exact, capitals included, and an unknown word is read as no mode.
  if (std::find(std::begin(kPitchingModes), std::end(kPitchingModes), play.pitchingMode) == std::end(kPitchingModes))
    play.pitchingMode.clear(), drop("a pitching mode this program does not know");
  play.stealOn = Raw(p, at::kStealOn, 1) == "Y";
  for (std::size_t b = 1; b <= 3; ++b) play.runnersGoing[b] = Byte(p, at::kRunnersGoing + b - 1) != 0 ? 1 : 0;
  play.timeHours = Byte(p, at::kHours);
  play.timeMinutes = std::min(Byte(p, at::kMinutes), 59);
  play.timeMinutesText = Plain(p.substr(at::kMinutesText, 4));
  // An ejection counts only at exactly 1, while the bytes for the wall, the fight and the runners
  // going count at any value but 0.
  play.batterEjected = Byte(p, at::kBatterEjected) == 1;
  play.pitcherEjected = Byte(p, at::kPitcherEjected) == 1;
  play.catcherEjected = Byte(p, at::kCatcherEjected) == 1;
  for (std::size_t k = 1; k <= kFielders; ++k) play.fightByPosition[k] = Byte(p, at::kFight + k - 1) != 0 ? 1 : 0;
  play.benchesCleared = Byte(p, at::kBenches) == 1;
  play.outfieldAlignment = Raw(p, at::kOutfield, 15);
  play.infieldAlignment = Raw(p, at::kInfield, 15);
  for (std::size_t b = 1; b <= 3; ++b) {
    const int runner = Byte(p, at::kRunnersBefore + b - 1);
    play.runnersBeforePlay[b] = runner <= kRosterPlaces ? runner : 0;
  }
  play.basesBeforePlay = Plain(p.substr(at::kBasesBefore, 3));
  if (play.basesBeforePlay.find_first_not_of("123") != std::string::npos)
    play.basesBeforePlay.clear(), drop("bases before the play that are not digits 1 to 3");
  play.relayFielder = 0;  // worked out on this computer
  play.runnerBreak = Plain(p.substr(at::kRunnerBreak, 1));
  // Three readings are kept apart: Y, N, and empty for anything else.
  if (play.runnerBreak != "Y" && play.runnerBreak != "N") play.runnerBreak.clear();
  play.hostChalkboard = Byte(p, at::kChalkboard) == 1 ? 1 : 0;
  // Covers just the lines shown, as PlayByPlayMessage writes them; NaN or infinity is replaced by
  // 0.
  for (int n = 1; n <= play.lineCount; ++n) {
    const double a = Real(p, at::kSoundValueA + 8 * Z(n)), b = Real(p, at::kSoundValueB + 8 * Z(n));
    play.soundValueA[Z(n)] = std::isfinite(a) ? a : 0;
    play.soundValueB[Z(n)] = std::isfinite(b) ? b : 0;
  }
  play.baseRunningFlag = Byte(p, at::kBaseRunning);
  play.forcePlayA = Plain(p.substr(at::kForceA, 1));
  play.forcePlayB = Plain(p.substr(at::kForceB, 1));
  play.groundKind = Plain(p.substr(at::kGroundKind, 15));
  play.ballFlightB = Integer(p, at::kFlightB);
  play.ballFlightA = Integer(p, at::kFlightA);
  play.animationLocation = Byte(p, at::kAnimationLocation);
  play.animationFielder = Byte(p, at::kAnimationFielder);
  for (std::size_t k = 1; k <= 4; ++k) play.runnerDecisions[k] = Byte(p, at::kDecisions + k);
  play.playRunnerBase = Byte(p, at::kPlayRunnerBase);
  if (play.playRunnerBase > kHomePlate) play.playRunnerBase = 0, drop("the play's runner on no base");
  for (std::size_t n = 1; n <= 5; ++n)
    for (std::size_t side = 1; side <= 2; ++side)
      play.recentPitchSpeeds[n][side] = Byte(p, at::kRecentSpeeds + 2 * (n - 1) + (side - 1));
  play.intentionalWalk = Raw(p, at::kIntentionalWalk, 1) == "Y";
  play.pinchRunSlot = Byte(p, at::kPinchRunSlot);
  // A slot past 9 becomes 0 without a note.
  if (play.pinchRunSlot > 9) play.pinchRunSlot = 0;
  play.pitcherForcedOut = Byte(p, at::kPitcherForcedOut);
  play.rainDelayHappened = Byte(p, at::kRainDelay) == 1;
  play.doublePlay = Raw(p, at::kDoublePlay, 1) == "Y";
  play.errorOnPlay = Byte(p, at::kErrorPlay) == 1;
  play.injuryOnPlay = Byte(p, at::kInjuryOnPlay) == 1;
  play.closeCall = Byte(p, at::kCloseCall);
  play.throwPhrase = Integer(p, at::kThrowPhrase);
  // These are the short forms the record holds. They must be read before the tail, whose longer
  // texts are checked against them.
  play.flyDepth = Plain(p.substr(at::kDepth, 2));
  play.pitchType = Plain(p.substr(at::kPitchLetter, 1));
  // The fields below keep the values of a fresh record here, and extrasCarried tells the caller
  // so.
  if (!own) return {play, drop.Note()};

  // Outs are capped, so 7 becomes 3. Values passed through upTo below go the other way: one past
  // its limit becomes 0, so a target base of 5 is read as none rather than as home.
  play.outsBefore = std::min(Byte(p, at::kOutsBefore), 3);
  play.outsAfter = std::min(Byte(p, at::kOutsAfter), 3);
  for (std::size_t s = 1; s <= 2; ++s) play.runsAfter[s] = Byte(p, at::kRunsAfter + s - 1);
  play.gameOverAfter = Byte(p, at::kGameOver) == 1;
  const auto upTo = [](int value, int most) { return value <= most ? value : 0; };
  play.batter = upTo(Byte(p, at::kBatter), kRosterPlaces);
  play.pitcher = upTo(Byte(p, at::kPitcher), kRosterPlaces);
  for (std::size_t b = 1; b <= 3; ++b) play.runnerTargetBase[b] = upTo(Byte(p, at::kTargetBase + b - 1), kHomePlate);
  const std::string depth = Plain(p.substr(at::kFlyDepth, 3));
  // The longer depth is taken only when it begins with what the record says; otherwise the
  // record's two characters stand. An empty short form accepts whatever the tail holds.
  if (depth.starts_with(play.flyDepth)) play.flyDepth = depth;
  play.cutoffFielder = upTo(Byte(p, at::kCutoff), kFielders);
  play.secondFielder = upTo(Byte(p, at::kSecondFielder), kFielders);
  play.hitRunnerBase = upTo(Byte(p, at::kHitRunnerBase), 3);
  play.errorBases = upTo(Byte(p, at::kErrorBases), 2);
  // A negative distance is read as 0.
  play.homeRunDistance = std::max(0, Integer(p, at::kHomeRunDistance));
  play.hitDistance = std::max(0, Integer(p, at::kHitDistance));
  for (std::size_t k = 0; k < play.marks.size(); ++k) play.marks[k] = Byte(p, at::kMarks + k) != 0;
  play.offTheWall = Byte(p, at::kOffTheWall) == 1;
  play.ballToCorner = Byte(p, at::kBallToCorner) == 1;
  const std::string pitch = Plain(p.substr(at::kPitchType, 10));
  // The same rule as for the depth: with S in the record, a tail of SLIDER is taken, while CURVE
  // is passed over and S stays.
  if (pitch.starts_with(play.pitchType)) play.pitchType = pitch;
  return {play, drop.Note()};
}

}  // namespace halvar::netplay
