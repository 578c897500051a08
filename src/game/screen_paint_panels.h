// The batter and pitcher panels' texts: the statistics grids with the chosen
// columns, the rating line, the milestone remark, the fatigue phrase and the
// panels' sizes. The remark and the phrase draw from the display's random
// source, never the game's.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace halvar::game {

inline constexpr int kStatColumns = 13;
inline constexpr std::size_t kRowLabelWidth = 7;

// The row labels: "Real   ", "Replay " or "Playoff", "Game   ".
std::string GridRowLabel(int row, bool playoff);
// A column code as the grids compare it: trimmed and in capitals ("Sv" is "SV").
std::string ColumnKey(std::string_view code);

// --- batter ---

struct BatterLine {
  int games = 0, atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, runsBattedIn = 0;
  int runs = 0, walks = 0, strikeouts = 0, sacrificeHits = 0, sacrificeFlies = 0;
  int steals = 0, caughtStealing = 0, doublePlays = 0;
  std::string averageText, onBaseText, sluggingText;  // as the line formatter writes them
};
// Width in characters of a batter column, by its key.
std::size_t BatterColumnWidth(std::string_view key);
std::string BatterGridHeader(const std::vector<std::string>& columns);
std::string BatterGridRow(std::string_view label, const std::vector<std::string>& columns, const BatterLine& line);

struct RatingInput {
  std::string averageLeft, averageRight;  // texts against left- and right-handed pitchers
  int buntHitStored = 100, buntSacStored = 100;  // stored with 100 added
  int hitAndRun = 0;
  std::string runsCreatedText;
  bool runnersOn = false;
  int outs = 0;
  bool batterIsPitcher = false;
  int pitchesThrown = 0;
  bool showEstimate = false;
  int estimate = 0;
  bool estimateComputed = false;
};
std::string RatingLine(const RatingInput& in);

// The name line's average: "1.000" at 1 or more, " .000" at none, else a
// blank and the three decimals.
std::string NameLineAverage(int hits, int atBats);
struct NameLineInput {
  bool boxOnLeft = false;  // the play-call box on the left side
  std::string firstName, lastName, positionName;
  int hits = 0, atBats = 0, homeRuns = 0, runsBattedIn = 0;
};
// "  Joe Sewell SS  .285  12 HR   47 Rbi", with 12 more blanks before it
// when the play-call box is on the left.
std::string NameLine(const NameLineInput& in);
// "Pinch Hitting  " and the pinch-hitting line (".250 1 HR 3 Rbi") when he has pinch at bats.
std::string PinchHittingLine(int hits, int atBats, int homeRuns, int runsBattedIn);

// The runner's label on his base: his short name (14 characters at most),
// his running rating (three quarters of it while he plays hurt) unless the
// league hides real statistics, then his steal chance or his jump level;
// "Injured!" or "Ejected!" once he is out of the game.
struct RunnerLabelInput {
  std::string shortName;
  std::string firstName, lastName;  // as stored
  int rating = 0;
  int uniform = 100;
  bool hurt = false;
  bool hideReal = false;
  bool showStealPercent = false;
  int stealChance = 0;
  bool goodJump = false;
  bool outOfGame = false, ejected = false;
  int style = 1;              // the icon's box: 0 the whole text, 1 a number
  bool narrowUniform = true;  // with style 1: the uniform number rather than the rating
};
std::string RunnerLabelText(const RunnerLabelInput& in);
// The caption of the small box on the runner's icon: with style 1 his
// uniform number (below 100), else his rating, or his initials where real
// figures are hidden; with style 0 the runner's text.
std::string RunnerIconCaption(const RunnerLabelInput& in);
// The jump level 0..9 of a steal chance, on the good-jump scale or not.
int JumpLevel(int stealChance, bool goodJump);
// The bunt and hit-and-run label beside the batter: with runners on the
// bunt-for-hit rating at two outs, the sacrifice rating otherwise, and the
// hit-and-run; with the bases empty the bunt-for-hit rating alone.
std::string BuntRatingText(bool runnersOn, int outs, int buntHitStored, int buntSacStored, int hitAndRun);

// --- pitcher ---

struct PitcherLine {
  int wins = 0, losses = 0, saves = 0, outs = 0;
  int atBats = 0, hits = 0, homeRuns = 0, walks = 0, strikeouts = 0;
  std::string eraText, inningsText, opponentAverageText;
};
std::size_t PitcherColumnWidth(std::string_view key);
// The pitcher panel's bottom line: today's pitches (with his estimate when
// the league shows it), innings, hits, earned runs, walks and strikeouts,
// then his averages against left- and right-handed batters.
struct PitcherTodayInput {
  int pitches = 0;
  bool showEstimate = false;
  int estimate = 0;
  int outs = 0, hits = 0, earnedRuns = 0, walks = 0, strikeouts = 0;
  int atBatsLeft = 0, hitsLeft = 0, atBatsRight = 0, hitsRight = 0;  // of the set shown
};
std::string PitcherTodayLine(const PitcherTodayInput& in);
// " .000", " 1.000" or " .286": an average of the pitcher's line.
std::string PitcherSplitAverage(int hits, int atBats);
std::string PitcherGridHeader(const std::vector<std::string>& columns);
std::string PitcherGridRow(std::string_view label, const std::vector<std::string>& columns, const PitcherLine& line);
// A playoff row's ERA text from its earned runs and outs.
std::string PlayoffEraText(int earnedRuns, int outs);

// --- the batter's milestone remark ---

struct MilestoneInput {
  bool playoff = false;
  std::string batterName, runnerName;  // short names, as stored
  bool runnerOnFirstAlone = false;     // first occupied, second empty
  int runnerSeasonSteals = 0;
  int seasonHomeRuns = 0, seasonRunsBattedIn = 0, seasonHits = 0, hitStreak = 0, grandSlams = 0;
  int todayStrikeouts = 0, todaySteals = 0, todayRunsBattedIn = 0, todayHits = 0, todayHomeRuns = 0;
  int runners = 0;                     // runners on base
  bool basesLoaded = false;
  int inning = 1, battingSide = 1;
  int gameWinningRbi = 0;
  int battingRuns = 0, fieldingRuns = 0;
};
// The remark with its blank on each side, or "" (six display draws every time).
std::string MilestoneRemark(const MilestoneInput& in);

// --- the pitcher's fatigue phrase ---

struct FatigueInput {
  bool labelVisible = false;     // as the last paint left it
  int runsThisInning = 0, outs = 0;
  bool anyRunner = false;
  int pitches = 0, estimate = 0;
  bool pitchByPitch = false;
  int balls = 0, strikes = 0, inning = 1;
  bool fieldingComputer = false;
  bool peerCalls = false;        // head to head: the other machine's side is fielding
  std::string lastName;
};
struct FatigueLabel {
  bool visible = false;
  bool keep = false;             // the shown phrase stays as it is
  std::string caption;
  // The phrase the label showed before this one ("" none yet): the label is
  // moved before its new caption is set, so its centring takes that width.
  std::string previousCaption;
};
// Whether a phrase is due at all (before the words are drawn).
bool FatiguePhraseDue(const FatigueInput& in);
// The phrase's words for a margin m (pitches less the estimate, jittered), drawn from the display source.
std::string FatigueWords(int margin, int pitches, int estimate, std::string_view verb);
FatigueLabel PaintFatigue(const FatigueInput& in);

// --- panel sizing ---

struct PanelSizes {
  double screenScale = 1;
  double width = 0, height = 0;
  double frameHeight = 0, ratingHeight = 0, ratingTop = 0;
  int frameFont = 0, ratingFont = 0, gridFont = 0;
  double gridWidth = 0, gridLeft = 0, gridTop = 0, gridHeight = 0;
};
// `measured` is the wider of the two first grid lines with "XXXX", in twips at the grid font.
PanelSizes SizeGamePanels(double windowWidth, double windowHeight, int diamond, int statBoxSize, double measured);
// The grid font that measurement uses: Int(scale * 8) + (size - 2).
int PanelGridFont(double screenScale, int statBoxSize);

}  // namespace halvar::game
