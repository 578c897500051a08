// What the game screen does with a play's lines, headless: the short form of
// a play, the animations a line's cue starts, the crowd's cue on a
// game-ending line, the pitch icon, the pitch letters, the rows of the
// play-by-play box as lines arrive, the pause after a line and the outcome
// pop-ups. The window walks a play through these and draws what they say.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::game {

// --- the short play-by-play ---

struct ShortPlayInput {
  std::string description{};   // the play's result text, its parts split by commas
  std::string resultWord{};    // "BALL", "STRIKE", "W", ...
  int outs = 0;              // after the play
  int outsBefore = 0;        // the play-log entry's outs
  bool stealCalledOff = false;
  std::string runnerLastName{};  // the runner whose steal was called off
  bool pitchout = false;       // the pitching mode was "PITCHOUT"
  std::string extraLine{};
  bool throwingError = false;
};
// The terse lines that stand for the play (1 or more; at most 100, each cut
// to the line width). `draw(n)` is 1..n from the display's own source.
std::vector<std::string> ShortPlayByPlay(const ShortPlayInput& in, const std::function<int(int)>& draw);

// --- the animations a line starts, in the order they run (the cue table's,
// the flags' own order: a lower one runs first) ---

enum LineAnimation : unsigned {
  kAnimatePickoff = 1u << 0,
  kAnimateCatcherVisit = 1u << 1,
  kAnimateBattedBall = 1u << 2,
  kAnimateFielderToBall = 1u << 3,
  kAnimateRunnerAdvance = 1u << 4,
  kAnimateLineEvent = 1u << 5,
  kMoveBlackBall = 1u << 6,
  kAnimateEventMoves = 1u << 7,
};
struct LineCue {
  int cue = 0;
  int fielderToBall = 0;
  int blackBall = 0;
  int eventMoves = 0;
};
// The cues as the walk shows them, cleaned up before it over lines 1 to
// min(count, 40) (`cues[k]` is line k's; the game's own stay as written):
// only the batted-ball line keeps the batted-ball cue (2), except on a walk,
// hit batter, wild pitch, passed ball or balk; and the throws to first or
// third (101, 103) up to the last line of cue 93 become runner advances (199).
void NormalizeCues(std::span<int> cues, int count, std::string_view resultWord, int battedBallLine);
inline constexpr int kBattedBallCue = 2;
inline constexpr int kRunnerAdvanceCue = 199;

// The animations of line `line` (1-based in `lines`, whose index 0 is
// unused). A throw to first right after another (from line 3 on) loses its
// cue here, so of three in a row the first and third run.
unsigned WalkAnimations(std::vector<LineCue>& lines, int line);
// The animations of a line shown on its own (not a lineup change).
unsigned SingleLineAnimations(const LineCue& line);

// --- the crowd on a game-ending line ---

struct EndSituation {
  int inning = 1, gameInnings = 9;
  int visitorRuns = 0, homeRuns = 0;
  int battingSide = 1;
  int outs = 0;
  bool gameOver = false;
};
inline constexpr int kLongCheer = 199;
inline constexpr int kGroan = 70;
// 199 when the line ends the game or puts the home side ahead in its last
// turn, 70 instead when the visitors lead; 0 when the game goes on.
int GameEndCrowdCode(const EndSituation& s);

// True for the results after which the plate appearance goes on (a ball,
// foul, strike, wild pitch, passed ball or balk).
bool PlateAppearanceGoesOn(std::string_view resultWord);

// --- the pitch icon, the pitch letters, the notes, the error light ---

// An empty kind or "FAST" reads "FASTBALL".
std::string PitchKind(std::string_view kind);
// The icon's caption with a blank each side: speed and kind "95-Fastball",
// the speed, the kind; with neither option `previous` stays as it was.
std::string PitchIconCaption(bool showSpeed, bool showType, int speed, std::string_view kind, std::string_view previous);
// The plate appearance's pitch letters grown by this pitch ("B-S-F").
std::string GrowPitchSequence(std::string_view sequence, std::string_view resultWord, std::string_view kind,
                              bool strikeWasFoul, bool client);
// The game's notes after a shown play: the decision and ", " always.
std::string AddGameNote(std::string_view notes, std::string_view scoringDecision);
// The error light's caption: empty for no decision, "WP" bare, else " E6 ".
std::string ErrorLightCaption(std::string_view scoringDecision);

// --- the rows of the play-by-play box ---

inline constexpr int kMaxPlayRows = 20;
inline constexpr int kRowWidth = 55;
inline constexpr int kListWidth = 75;
// The rows in use: 10 on the 3/4 screen; on the full screen 2 x size + 2 x
// the park's box size - 1, between 3 and 20. Out-of-range choices are held
// to their lists' ends.
int VisiblePlayRows(int diamondDisplay, int fullScreenSize, int parkBoxSize);

struct PlayRows {
  std::array<std::string, kMaxPlayRows + 1> row{};  // 1..20; captions
  int labelsInUse = 0;
  int battedBallRow = 0;  // the row the batted-ball marker stands beside, 0 none
  void Clear() { *this = PlayRows{}; }
};
// `lines[k]` is line k of the play as stored (index 0 unused).
using PlayLineTexts = std::vector<std::string>;
// The presenter's walk puts line n in (the rows full, the earlier lines move
// up a row, each shown whole).
void WalkLineIntoRows(PlayRows& rows, const PlayLineTexts& lines, int n, int visibleRows, int battedBallLine);
// A line shown on its own, after the walk or between plays.
void ShowLineInRows(PlayRows& rows, const PlayLineTexts& lines, int n, int visibleRows);
// The newest row's caption of a line shown on its own (its own leading blanks
// kept), and the play list's text of a line of the walk (trimmed).
std::string NewestRowText(std::string_view line);
std::string PlayListText(std::string_view line);
// Lines 1..34 of a play go into its film entry.
inline constexpr int kFilmedLines = 34;
bool FilmsLine(int n);

// --- the look of the rows: font and colours ---

// Colours are stored 0xBBGGRR.
struct RowsLookInput {
  int fontSize = 3;  // the preferences' choice; 0 reads 4
  bool teamColours = false;
  std::int32_t teamInk = 0, teamPaper = 0xFFFFFF;  // the batting club's, of the side it plays (home or road)
  std::int32_t teamFrame = 0;                      // the batting club's frame colour
  std::int32_t ink = 0, paper = 0xFFFFFF;          // the preferences' colours
};
struct RowsLook {
  int points = 9;
  std::int32_t ink = 0, paper = 0xFFFFFF, border = 0;
};
// The rows' font (the choice + 6 points) and colours: the batting club's
// with team colours on, else the preferences' (black on white when the two
// are one colour); the frame the club's frame colour (0 when below 0) or
// the rows' ink.
RowsLook PlayRowsLook(const RowsLookInput& in);

// --- the pause after a line ---

struct PauseSettings {
  bool zooming = false;
  bool chalkboard = false;
  bool animationPaced = false;
  bool fullScreen = false;
  bool hideStatsDuringVideo = false;
  bool narrateFullPlayByPlay = false;
  bool useNarrator = false;
  bool quickFinish = false;
  int playSpeed = 2;
};
inline constexpr int kMaxPlaySpeed = 20;
// The wait in milliseconds (PlaySpeed held to 0..20: 1 to 2001), or -1 when
// none is due.
int PauseMillis(const PauseSettings& s);

// --- the outcome pop-ups ---

// Bytes of "Post-Play Outcome Pop-Ups", 0 "ALL Play Results" .. 7 "Ball/Strike/PB/WP".
using PopupChoices = std::array<int, 9>;
struct PopupInput {
  std::string resultWord{};
  bool markerVisible = false;
  bool bangMarker = false;
  bool stealOn = false, pickoffThrow = false, pickoffMode = false;
  std::string runnerSafe{};  // "Y", "N" or ""
  PopupChoices choices{};
};
struct FirstPopups {
  std::string atOnce;   // "BANGS"/"BANGGB" built at once, else empty
  std::string delayed;  // built after half a second, else empty
};
FirstPopups FirstPopupStep(const PopupInput& in);
// The result pop-up after the play, empty for none.
std::string SecondPopupStep(std::string_view resultWord, const PopupChoices& choices);

// --- players who scuffle and leave the field after a play ---

struct ExitFlags {
  bool batterEjected = false, pitcherEjected = false, catcherEjected = false;
  bool batterInFight = false, pitcherInFight = false, catcherInFight = false;
  bool runnerLeaving = false;
  std::array<bool, 10> fielderInFight{};  // by position
  int leavingPlayer = 0;                   // exit code, 0 none
};
// Exit codes: 1..9 the fielder there, 100 the batter, 101..103 the runner on first..third.
// True when a scuffle and the exits are shown (a leaving player alone is not).
bool ExitsShown(const ExitFlags& f);
// Who jitters in the scuffle: the batter (100), pitcher, catcher, fielders 3..8.
std::vector<int> ScuffleParticipants(const ExitFlags& f);
// Who leaves, in order.
std::vector<int> ExitOrder(const ExitFlags& f);
inline constexpr int kScufflePasses = 25;
// One pass's move of a picture `height` high: up to 0.3 x height each way,
// from four draws of `draw01` (0 up to 1, the display's own source).
std::array<double, 2> ScuffleMove(double height, const std::function<double()>& draw01);

// --- what the presenter hands on: animations, sounds, the other computer ---

// The on-field animation; silent by default.
struct PlayAnimator {
  virtual ~PlayAnimator() = default;
  virtual void DrawFieldIcons() {}
  virtual void Animate(unsigned /*animations*/, int /*line*/) {}
  virtual void AnimatePlayerExit(int /*exitCode*/) {}
  // One scuffle pass: each participant's picture moved by its offset (pixels).
  virtual void Scuffle(const std::vector<int>& /*participants*/, const std::vector<std::array<double, 2>>& /*moves*/) {}
  // The cue a line is shown with, after the animations of its play changed it.
  virtual int ShownCue(int /*line*/, int cue) { return cue; }
  // The play's lines are all shown (the park goes back to the game's state).
  virtual void PlayShown() {}
  // The batter's stretch of his single begins: its lines take him on from
  // where the single's left him, with no second turn round first.
  virtual void SingleStretchStarts() {}
  // An animation ran on this play: the pauses between its lines are its own.
  virtual bool LineAnimated() const { return false; }
};
// Crowd, effects and the narrator; silent by default.
struct PlaySounds {
  virtual ~PlaySounds() = default;
  virtual void StopAll() {}
  // The line's sounds; `crowdCode` is the game-ending cue (0 none); with
  // `batSoundsOff` the bat's contact is not heard (the off-the-wall cue still is).
  virtual void PlayLine(int /*line*/, int /*crowdCode*/, bool /*batSoundsOff*/ = false) {}
  virtual void Speak(const std::string& /*text*/) {}
};

// The head-to-head opponent as the presenter waits on it. The default is
// no opponent: nothing is sent and nothing is waited for.
struct PlayPeer {
  virtual ~PlayPeer() = default;
  virtual bool Connected() const { return false; }
  virtual void SendPlay() {}
  virtual void SendLine(int /*line*/) {}
  // True once the opponent has shown what was sent last.
  virtual bool Viewed() { return true; }
  virtual void SendBaseCoachQuestion() {}
  // The opponent's answer once it is in ("Y"/"N"...), else false.
  virtual bool BaseCoachAnswer(std::string& /*answer*/) { return false; }
};

enum class PeerWait { Done, TimedOut, Dropped };
// Waits until `done`, yielding `stepMillis` at a time through `yield`; gives
// up when the peer drops or `timeoutMillis` have gone by.
PeerWait WaitForPeer(const std::function<bool()>& done, const PlayPeer& peer,
                     const std::function<void(int)>& yield, int timeoutMillis, int stepMillis = 20);
inline constexpr int kPeerTimeoutMillis = 60000;
// What the person is told when the opponent does not answer.
std::string PeerGaveUpText(PeerWait why, bool question);

}  // namespace halvar::game
