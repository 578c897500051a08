// The on-field animation of the game screen: the pitch with the runners'
// leads, the batted ball with its fielders, batter and runners, the line
// events (throws, relays, runs to a base), a player's exit, each a loop of
// steps over a scene. The rules read the shown line's snapshot of the play
// and write only that snapshot, their own field frame and the scene; their
// chance comes from the display's source, so a game shown and a game played
// headless are the same game.
#pragma once

#include <array>
#include <string>

#include "engine/core/game_state_types.h"
#include "game/animation/recorder.h"
#include "game/animation/scene.h"

namespace halvar::game::animation {

inline constexpr int kLines = 101;  // play lines 0..100

// The preferences the steps read.
struct AnimationSettings {
  int speed = 30;           // 0..200, fast to slow
  int iconStyle = 0;        // 0 "Small Icons", 1 "Playing Field Labels", 2 "Player Photo", 3 "Player Photo + Name"
  bool soundEffects = false;
  bool compatibility = false;
  bool fullScreen = false;  // the full-screen diamond
  bool zooming = false;     // a zoom plays ahead: nothing is drawn
  int gameSoundVolume = 0;
};

// The painter's layout points the rules read (twips; 0 where none).
struct FieldMarks {
  std::array<int, 100> wallMarkX{}, wallMarkY{}, wallTopX{}, wallTopY{};  // zones 70, 78, 8, 89, 90
  std::array<int, 10> fencePointX{}, fencePointY{};                       // 1, 2, 3, 7, 9
  int leftBatterX = 0, rightBatterEdgeX = 0;
  int iconSize = 375;
  int iconOffsetY = 0;
  int labelHeight = 200;  // the fielders' label height as laid out
};

// The reference spots every animation steers to: the bases (1..3, 4 the
// plate) and the fielders' stations with the zones between them (by location
// code). The screen keeps them; the animation reads and moves them.
struct ReferenceSpots {
  std::array<int, 5> baseX{}, baseY{};
  std::array<int, 100> spotX{}, spotY{};
};

// The play as it stands when its line is shown, and the line values the
// animation reads and writes back. Made by the presenter; never the game's.
struct PlaySnapshot {
  std::string result, initialResult;  // result words: "S", "FO", "GB", ...
  std::string pitchingMode;           // "PICKOFF", "PITCHOUT", ...
  int pitchSpeed = 85;
  bool pickoffThrow = false;
  std::array<int, 4> runnersGoing{};  // bases 1..3
  int outsBeforePlay = 0, outs = 0;
  std::string basesOccupied, basesBeforePlay;  // "13"
  std::array<int, 4> runnerOnBase{}, runnersBeforePlay{};
  int batterHand = 2;          // 1 left box, 2 right box
  char batterBats = 'R', pitcherThrows = 'R';
  int batterRunning = 5;       // 0..10
  int ballFielder = 0, ballLocation = 0, secondFielder = 0;
  std::string hitDepth, hitStrength, hitKind, longHitKind, foulKind, foulBuntKind, continuation;
  bool sacrificeBunt = false, strikeoutAddedLine = false, strikeoutBallToPlate = false;
  bool secondRunnerHolds = false, bangRunnerHeld = false, groundedIntoDoublePlay = false, outAtHome = false;
  bool buntPoppedUp = false, fielderDives = false, deflectedOffPitcher = false;
  bool pitcherCoversFirst = false, secondBaseCoversFirst = false;
  bool throwingError = false, grounderThrowError = false, singleOutfieldError = false, outfieldMisplay = false;
  bool closeAtFirst = false;
  std::string scoringDecision;  // "E6", "WP", ...
  bool batterOnFirst = false;   // the runner on first is the batter
  bool batterEjected = false, pitcherEjected = false, catcherEjected = false, benchesCleared = false;
  std::array<int, 10> fighter{};  // by position
  int cutoffFielder = 0, relayFielder = 0;
  // The play's base-running attempt and how its throw looked.
  int leadRunnerBase = 0, attemptRunner = 0;
  bool attemptSafe = false, runnerSent = false;
  std::string attemptMargin;  // "CLOSE", "EASY", "DEAD" or empty
  bool doublePlayTry = false, firstBasemanCovers = false, internetGame = false;
  std::array<int, 10> range{};    // the fielders' range ratings by position
  std::array<int, 10> rangeAtBallFielder{};  // ... each read for the ball fielder's position
  std::array<int, 10> arm{};      // outfield arms by position
  int homeRunDistance = 0;
  double hitDistance = 0;  // feet the play's ball in the air carries
  std::string homeRunKind;  // "HR-REVIEW" when the call is reviewed
  int playRoll = 0;         // the play's 1..10 roll
  engine::InfieldAlign infieldAlignment = engine::InfieldAlign::Normal;
  bool foulTerritory = false;     // the ball comes down in foul ground
  bool thirdBaseBagPlay = false;  // the hot smash fielded at third's bag
  bool highHop = false, ballToLeftSide = false, unassistedOut = false, shortstopCoversThird = false;
  bool firstBasemanTags = false, hitByOwnBunt = false;
  bool fielderHitWall = false, fielderLeaps = false;
  int errorBases = 1, hitRunnerBase = 0;
  std::array<int, 5> fenceDistance{};  // left line, left-centre, centre, right-centre, right line
  std::array<int, 4> runnerTargetBase{};
  int lineCount = 0;
  std::array<int, kLines> cue{};
  std::array<int, kLines> lineBallX{}, lineBallY{};
  std::array<std::array<int, kLines>, 4> lineRunnerX{}, lineRunnerY{};    // by the base held at the start
  std::array<std::array<int, kLines>, 10> lineFielderX{}, lineFielderY{};  // by position
  std::array<int, kLines> lineQuickMove{};
  std::array<int, kLines> lineFielderToBall{};
};

// The field frame: reference points, scales and the working values of an
// animation (the game keeps none of these).
struct FieldFrame {
  std::array<int, 5> baseX{}, baseY{};            // 1..3 bases, 4 the plate
  std::array<int, 4> layoutBaseX{};               // the bases' Left as the park layout places the runners
  std::array<int, 100> spotX{}, spotY{};          // 1..9 fielders, zones
  std::array<int, 10> homeX{}, homeY{};           // fielders as laid out
  FieldMarks marks;
  double parkScaleX = 1, parkScaleY = 1;
  int plateSpotX = 0, plateSpotY = 0;
  std::array<int, 10> targetX{}, targetY{};
  std::array<double, 10> pace{};
  double ballStartX = 0, ballStartY = 0, ballTargetX = 0, ballTargetY = 0;
  int steps = 0, step = 0;
  double arcHeight = 0, arcSide = 0, lift = 0;
  std::string profile = "AIR", kind;
  double chaserPace = 1;
  bool ballAtFirst = false, lineAnimated = false, singleRunAnimated = false;
  std::array<double, 4> runnerStartX{}, runnerStartY{};
  double batterStartX = 0, batterStartY = 0;
  double deflectionX = 0, deflectionStep = 0, deflectionTargetX = 0;
  std::array<double, 2> ballEndPoint{};
  double moveStartX = 0, moveStartY = 0, moveTargetX = 0, moveTargetY = 0;
  int hitZone = 0, hitFielder = 0;
  int lineAnimationCount = 0;
  bool batterReachedFirst = false;
  bool batterOverranFirst = false, batterRoundedFirst = false;  // once a play each
  bool inFlight = false;  // the batted ball's flight loop runs
};

class OnFieldAnimation {
 public:
  OnFieldAnimation(AnimationScene& scene, ReplayRecorder& recorder) : scene_(scene), recorder_(recorder) {}
  void SetSettings(const AnimationSettings& s) { settings_ = s; }
  const AnimationSettings& Settings() const { return settings_; }
  FieldFrame& Frame() { return frame_; }
  const FieldFrame& Frame() const { return frame_; }

  // The reference points from where the icons stand now (after the screen
  // changes size; the placement keeps them otherwise).
  void CaptureFieldPositions(const FieldMarks& marks);
  // The reference points as the screen keeps them, and the fielders' and the
  // bases' label boxes as they stand, before a play.
  void TakeReferenceSpots(const FieldMarks& marks, const ReferenceSpots& spots);
  // The reference points as the animation leaves them (a pitch moves first
  // base's, a batted ball the plate's), for the screen to keep.
  ReferenceSpots Spots() const;
  // A base as the pitch sets it: first base a step past the runner's label,
  // the plate where the catcher takes the pitch (1 and 4 only).
  int PlayBaseX(int base) const;
  int PlayBaseY(int base) const;
  // One step: the frame shown and recorded, then the speed's wait.
  void StepAnimationFrame();
  void AnimatePitch(PlaySnapshot& play, int line);
  void AnimateBattedBall(PlaySnapshot& play, int line);
  void AnimatePlayLineEvent(PlaySnapshot& play, int line);
  // A line of cue 199: everyone with a target on it walks there; runners who reach the plate leave.
  void AnimateRunnerAdvance(const PlaySnapshot& play, int line);
  // A thrown ball that gets away drifts down the park, red (3: to the left too).
  void MoveBlackBall(int drift);
  // Fielder `position` runs to the ball; it turns white again.
  void AnimateLineEventMoves(int position);
  void AnimatePlayerExit(const PlaySnapshot& play, int exitCode, int battingSide, int fieldingSide);
  // The fielder scrambles about his spot with the ball hopping over him, back where he began.
  void AnimateFielderToBall(int position);
  // The catcher walks out to the pitcher and back.
  void AnimateCatcherVisit();

 private:
  void LineTargets(PlaySnapshot& play, int line);
  void ChooseFlight(PlaySnapshot& play, int line);
  void FlyOutSpot(PlaySnapshot& play);
  void PopUpOrLiner(PlaySnapshot& play, int line);
  void SingleFlight(PlaySnapshot& play);
  void LongHitFlight(PlaySnapshot& play);
  void GroundBallFlight(PlaySnapshot& play);
  void CommonStage(PlaySnapshot& play, int line);
  void FlightLoop(PlaySnapshot& play, int line);
  void EndOfFlight(const PlaySnapshot& play);
  void MovePiece(Piece& piece, int x, int y);
  int LineSteps(double n);
  bool StepFieldersToTargets(const PlaySnapshot& p, std::size_t L, const std::array<double, 10>& startX,
                             const std::array<double, 10>& startY, int steps);
  void BatterFollowUps(const PlaySnapshot& p, int cue, int steps);
  int FollowUpSteps(int steps) const;
  void WalkBatter(const PlaySnapshot& p, double targetX, double targetY, int steps, bool slowed);

  AnimationScene& scene_;
  ReplayRecorder& recorder_;
  AnimationSettings settings_;
  FieldFrame frame_;
};

// --- the rules the steps follow, on their own ---

// The wait of a step in milliseconds, or -1 for no wait and no yield.
int StepWaitMillis(const AnimationSettings& s);
// A flight's base step count through the preferences and the park's size.
int ScaleFlightSteps(int steps, bool pitcherTakesThrowOnGrounder, const AnimationSettings& s, double parkScaleY);
// The pitch's steps: 30 at 85 mph, fewer for a faster pitch, never under 12.
int PitchSteps(int pitchSpeed, const AnimationSettings& s, double parkScaleY);
// The ball's height share at t (0..1) of an "AIR" flight.
double AirLift(double t);
// The hop profile of n hops (1..5) at t.
double HopLift(int hops, double t);
// The family of flight a result is drawn as.
std::string AnimationKindOf(PlaySnapshot& play);
// The outfield zone and fielder a single ends with ({zone, fielder}).
std::array<int, 2> SingleZone(int ballLocation, int ballFielder, int drawOfTwo);
std::array<int, 2> LongHitZone(int ballLocation, int ballFielder, int drawOfTwo);
// The point where the fielder meets the ball: `f.ballTargetX/Y` in as the
// first guess, out adjusted by fielder, zone, result and the play's roll.
// An infielder's pop near a line sends the outfielder there to back it up.
void SetInfieldLanding(const PlaySnapshot& play, FieldFrame& f, double iconWidth);
void SetOutfieldLanding(const PlaySnapshot& play, FieldFrame& f, double iconWidth);
// The infield one for fielders up to 6, the outfield one beyond.
void AdjustLandingSpot(const PlaySnapshot& play, FieldFrame& f, double iconWidth);
// Steps of a player's exit walk: 150 times the walk's measure over the
// plate's (its Left and the mean of its and first base's Tops); none when
// the plate's measure is 0.
int ExitSteps(double startX, double startY, double targetX, double targetY, double homeX, double homeY, double firstY);
// What a chalkboard icon's text holds (icons.h makes it: "SS-7", "JS-24", "7-24", ...).
struct ChalkboardItems {
  bool position = false, ratings = false, initials = false, uniform = false;
  bool hideRatings = false;
};

// --- the icons by style (0 "Small Icons", 1 "Playing Field Label",
// 2 "Player Photo", 3 "Player Photo + Name"), in twips ---

enum class IconKind { Fielder, Runner, Batter };
struct Box {
  double left = 0, top = 0, width = 0, height = 0;
};
// Where an icon's photo goes beside its label box during a shown play:
// none in styles 0 and 1; centred on the label in style 2 (the texts then
// hidden); otherwise standing on the label box, the catcher's hanging below
// it by his label's and photo's height.
struct IconPhoto {
  bool shown = false;
  bool textShown = true;
  Box at;
};
IconPhoto PlaceIconPhoto(int iconStyle, IconKind kind, int position, const Box& label, double photoWidth,
                         double photoHeight);
// The ball beside the pitcher before the play, on his throwing side at 95 %
// of the height of his label (`shape`), or of his photo in style 2; with the
// names on the labels it stands a fifth of the way in.
std::array<int, 2> BallAtPitcher(int iconStyle, bool namesOnLabels, char throws, const Box& shape, const Box& photo,
                                 double ballWidth);

}  // namespace halvar::game::animation
