// PLAYBYPLAY: one play as the host shows it, for the client to show the same
// way, and the client's checked reading of it. The image is the host's record
// layout byte for byte; what this program keeps no value of travels as zeros.
// The values the animation reads that the layout has no field for travel in
// the carrier past the record, which a reader of the layout alone passes over.
#pragma once

#include <array>
#include <string>

#include "netplay/messages.h"

namespace halvar::netplay {

inline constexpr int kPlayLinesSent = 40;        // the host shows at most these of a play
inline constexpr std::size_t kPlayLineSent = 50; // characters of a line on the wire
inline constexpr std::size_t kPlayLineShown = 45;// what the client shows of it
inline constexpr std::size_t kPlayByPlayImage = 6131;
inline constexpr std::size_t kPlayByPlayCarrier = 6960;

template <class T>
using ByLine = std::array<T, kPlayLinesSent + 1>;  // lines 1 to 40

struct PlayByPlayRecord {
  int lineCount = 0;                              // 0 to 40
  ByLine<std::string> lines{};                    // lines 1 to lineCount
  ByLine<int> cues{};                             // lines 1 to 40
  std::string continuationCode;                   // a result code's word, or empty
  int pitchSpeed = 0, balls = 0, strikes = 0;
  int batterHand = 0;
  std::string initialResult, result;              // result code words
  std::array<int, 8> runnerOnBase{};              // entries 1 to 7
  std::string basesOccupied;
  std::string pitchingMode;                       // "", "NORMAL", "PITCHOUT", ...
  bool stealOn = false;
  std::string infieldAlignment, outfieldAlignment;
  double playRoll = 0;
  std::array<int, 4> runnersBeforePlay{};         // bases 1 to 3
  std::string basesBeforePlay;                    // the occupied bases before the play ("", "13" ...)
  int relayFielder = 0;                           // the client works out its own

  // --- what the animation, the banners and the sounds read, at the layout's fields ---
  int playFielder = 0;            // position 1 to 9 the ball is hit to, 0 none
  int ballLocation = 0;           // the batted ball's location code
  std::string foulKind;           // "PO", "LO", "FO", "GB", "BACK", "TIP", "ODD"
  std::string buntFoulKind;       // "GB", "BACK"
  std::string groundForce;        // "S", "M", "L"
  std::string singleKind;         // the single's kind: "LINER", "POP", "HIGH-HOP" ...
  std::string flyKind;            // the double's kind: "HUSTLE", "LINEDRIVE", "GROUND", "FLY"
  std::string homeRunKind;        // "FLYBALL", "BOUNCE", "HOMETEAM"
  bool atWall = false;            // the fielder reached the wall
  std::string scoringDecision;    // "E6", "WP" ...
  int battedBallLine = 0;         // the line the batted-ball animation runs on
  bool sacrificeBunt = false, pickoffThrow = false;
  std::array<int, 4> runnersGoing{};  // bases 1 to 3
  std::string pitchType;          // "FASTBALL", "CURVE" ... (its first letter at the layout's field)
  int timeHours = 0, timeMinutes = 0;
  std::string timeMinutesText;    // "00" to "59"
  bool batterEjected = false, pitcherEjected = false, catcherEjected = false;
  std::array<int, 10> fightByPosition{};  // positions 1 to 9
  bool benchesCleared = false;
  ByLine<int> hitSound{}, umpireSound{}, throwBase{}, fieldingBanner{}, fielderToBall{}, eventMoves{};
  // Targets as base-spot codes (1 to 3 the bases, 4 home plate, 0 none): a
  // target for each fielder's picture (by position 1 to 9), for each runner's
  // picture (0 the batter, 1 to 3 the runners the play began with) and the
  // ball a line.
  std::array<ByLine<int>, 10> fielderSpots{};
  ByLine<int> ballSpot{};
  std::array<ByLine<int>, 4> runnerSpots{};
  // The same targets' Lefts on the host's picture: sent, never read (the
  // client places each at its own spot of the base).
  std::array<ByLine<int>, 10> fielderX{};
  ByLine<int> ballX{};
  std::array<ByLine<int>, 4> runnerX{};
  std::string runnerBreak;         // "Y" the runners go with the pitch, "N" they stay, "" not rolled
  int hostChalkboard = 0;          // 1: the host shows the video chalkboard
  std::string groundKind;          // the triple's kind: "LINEDRIVE", "FLY", "GROUND"
  // The play values the host keeps for the other computer alone.
  int baseRunningFlag = 0;
  std::string forcePlayA, forcePlayB;  // "Y", "N" or empty
  int ballFlightA = 0, ballFlightB = 0; // rounded to whole numbers
  ByLine<double> soundValueA{}, soundValueB{};  // lines 1 to lineCount
  int animationLocation = 0, animationFielder = 0;
  std::array<int, 5> runnerDecisions{};  // 1 to 4
  int playRunnerBase = 0;                // 0 to 4
  // Each side's last five fastballs' speeds, newest first ([n 1..5][side 1..2]).
  std::array<std::array<int, 3>, 6> recentPitchSpeeds{};
  bool intentionalWalk = false;
  int pinchRunSlot = 0;                  // the batting slot a pinch runner takes, 0 none
  int pitcherForcedOut = 0;              // as the situation carries it
  bool rainDelayHappened = false;        // sent for the other computer; the situation brings the side
  bool doublePlay = false;               // a double play was made on the play
  bool errorOnPlay = false;              // an error was charged on the play
  bool injuryOnPlay = false;             // someone was hurt on the play
  int closeCall = 0;                     // 1: the steal's call was told as a close play
  int throwPhrase = 0;                   // 1: the grounder's throw was told already

  // --- past the record ---
  // The values below came in this program's own carrier; a host that leaves
  // other bytes there has them all at their zeros and this flag off.
  bool extrasCarried = true;
  int outsBefore = 0, outsAfter = 0;
  std::array<int, 3> runsAfter{};  // by side 1 and 2
  bool gameOverAfter = false;
  int batter = 0, pitcher = 0;     // game-player indexes of the play's batter and pitcher
  std::array<int, 4> runnerTargetBase{};  // bases 1 to 3
  std::string flyDepth;            // "S", "M", "L", "L+", "L++"
  int cutoffFielder = 0, secondFielder = 0, hitRunnerBase = 0, errorBases = 0;
  int homeRunDistance = 0, hitDistance = 0;  // feet
  // The play's yes-or-no marks, in this order: deflected off the pitcher, a
  // throwing error, the pitcher covers first, the second baseman covers
  // first, the shortstop covers third, the runner on second holds, the close
  // play at first held the runner, out at home, a bunt popped up and caught,
  // an unassisted out at first, the bunter tagged, the batter hit by his own
  // bunt, a triple play on the smash, a pop in foul ground, the ball reaches
  // the wall, a bunt to the left side, the fielder dives, a swinging strike.
  static constexpr int kMarks = 18;
  std::array<bool, kMarks> marks{};
  ByLine<int> quickMove{}, actorPosition{}, injuryMark{}, crowdSound{};
  // The hit went off the wall, or into the corner: the triple's relay man stands by them.
  bool offTheWall = false, ballToCorner = false;

  bool operator==(const PlayByPlayRecord&) const = default;
};

// The play, lines past 40 left out and each cut to 50 characters.
std::string PlayByPlayMessage(const PlayByPlayRecord& play);
// Lines capped at 40 and shown to 45 characters, a runner index past 100 read
// as none, the relay fielder dropped. Nothing refuses the play: a result
// code, count or hand this program does not know, or a position, spot or
// base out of its range, is read as none, the rest is taken, and the
// problem names what was dropped. What lies past the record is read only
// when it is this program's (its mark is there), its out-of-range values
// read as none too.
Checked<PlayByPlayRecord> ReadPlayByPlay(const Frame& frame);

}  // namespace halvar::netplay
