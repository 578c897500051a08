// What the game screen does with a play's lines, headless.
#include "game/play_show.h"

#include <algorithm>

#include "platform/basic.h"

namespace halvar::game {

namespace {

constexpr std::size_t kLineWidth = 60;
constexpr std::size_t kMaxLines = 100;

// A negative index would wrap to a huge one, so callers check the lower bound before converting.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

bool OneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

// The first letter as it stands and the rest in lower case: "Fastball".
std::string Capitalised(std::string_view kind) {
  if (kind.empty()) return {};
  return std::string(1, kind.front()) + platform::LCase(kind.substr(1));
}

}  // namespace

// Starts with one empty line and never drops below one, so lines.back() is valid throughout. The
// steps run in a fixed order because some replace the whole list and others add to what is left:
// an out count added early is lost if a called-off steal or a pitchout follows, while the extra
// line and the error text come after both.
std::vector<std::string> ShortPlayByPlay(const ShortPlayInput& in, const std::function<int(int)>& draw) {
  std::vector<std::string> lines(1);
  for (const char c : in.description) {
    if (c != ',') {
      lines.back() += c;
    } else if (lines.size() < kMaxLines) {
      // At the limit a further comma is dropped and the text after it runs on in the last line.
      lines.emplace_back();
    }
  }
  if (in.resultWord == "BALL" || in.resultWord == "STRIKE") lines = {platform::LCase(in.resultWord)};
  const auto add = [&](std::string text) {
    // A full list gives up its last line, so a late addition still shows.
    if (lines.size() < kMaxLines) lines.push_back(std::move(text));
    else lines.back() = std::move(text);
  };
  if (in.outs > in.outsBefore) add(platform::Trim(std::to_string(in.outs)) + " out");
  if (in.stealCalledOff) {
    // Drawn only for a called-off steal, so other plays do not advance the source. 1 and 2 give
    // the first text, 3 and 4 the second, 5 to 10 the third.
    const int r = draw(10);
    const char* lead = r <= 2 ? " can't get a good lead" : r <= 4 ? " can't get a good jump" : " didn't get a jump";
    lines = {platform::Trim(in.runnerLastName) + lead};
  }
  if (in.description.starts_with("--") && in.pitchout) lines = {"pitch out"};
  if (!in.extraLine.empty()) add(in.extraLine);
  if (in.throwingError) lines.back() = platform::Trim(lines.back()) + ", throwing error";
  // Cutting comes last so that the error text counts towards the width too; on a long line it may
  // be cut off.
  for (std::string& line : lines)
    if (line.size() > kLineWidth) line.resize(kLineWidth);
  return lines;
}

void NormalizeCues(std::span<int> cues, int count, std::string_view resultWord, int battedBallLine) {
  constexpr int kCleanedLines = 40;
  // Index 0 is not a line, hence size - 1. An empty span gives -1 and no loop runs.
  const int last = std::min({count, kCleanedLines, static_cast<int>(cues.size()) - 1});
  if (!OneOf(resultWord, {"W", "HBP", "WP", "PB", "BALK"})) {
    // Clears first and sets afterwards, so the batted-ball line gets the cue even if it held
    // another one or none.
    for (int line = 1; line <= last; ++line)
      if (cues[Z(line)] == kBattedBallCue) cues[Z(line)] = 0;
    if (battedBallLine >= 1 && battedBallLine <= last) cues[Z(battedBallLine)] = kBattedBallCue;
  }
  bool belowWalkToThird = false;
  // Goes upwards so that a 93 is met before the lines above it. Cues 101, 93, 103 become 199, 93,
  // 103: the last throw lies below the 93 and keeps its cue.
  for (int line = last; line >= 1; --line) {
    int& cue = cues[Z(line)];
    if (cue == 93) belowWalkToThird = true;
    if (belowWalkToThird && (cue == 101 || cue == 103)) cue = kRunnerAdvanceCue;
  }
}

unsigned WalkAnimations(std::vector<LineCue>& lines, int line) {
  if (line < 1 || Z(line) >= lines.size()) return 0;
  LineCue& l = lines[Z(line)];
  unsigned runs = 0;
  if (l.cue == 1) runs |= kAnimatePickoff;
  if (l.cue == 222) runs |= kAnimateCatcherVisit;
  if (l.cue == 2) runs |= kAnimateBattedBall;
  if (l.fielderToBall > 0) runs |= kAnimateFielderToBall;
  if (l.cue == 199) runs |= kAnimateRunnerAdvance;
  if (line >= 3 && l.cue == 101 && lines[Z(line - 1)].cue == 101) l.cue = 0;
  const int c = l.cue;
  // Reads the cue after the repeat test, so a throw just zeroed starts no line event.
  if (c == 13 || c == 128 || c == 129 || (c >= 91 && c <= 109) || (c >= 300 && c <= 499)) runs |= kAnimateLineEvent;
  if (l.blackBall > 0) runs |= kMoveBlackBall;
  if (l.eventMoves > 0) runs |= kAnimateEventMoves;
  return runs;
}

// Looser than the walk: any cue from 99 up counts, so 200 starts a line event here but not in
// WalkAnimations. A black ball brings the event moves with it, whatever eventMoves holds, and no
// cue is changed.
unsigned SingleLineAnimations(const LineCue& line) {
  unsigned runs = 0;
  if (line.cue >= 99 || line.cue == 13) runs |= kAnimateLineEvent;
  if (line.blackBall > 0) runs |= kMoveBlackBall | kAnimateEventMoves;
  return runs;
}

int GameEndCrowdCode(const EndSituation& s) {
  if (s.inning < s.gameInnings) return 0;
  const bool homeAhead = s.homeRuns > s.visitorRuns;
  const bool visitorAhead = s.visitorRuns > s.homeRuns;
  // Side 1 bats first. The home side ahead after side 1's third out need not bat; ahead while
  // batting itself it has won at any number of outs; the visitors must wait for side 2's third
  // out.
  const bool ends = (homeAhead && s.battingSide == 1 && s.outs == 3) ||
                    (visitorAhead && s.battingSide == 2 && s.outs == 3) || (homeAhead && s.battingSide == 2) ||
                    s.gameOver;
  if (!ends) return 0;
  return visitorAhead ? kGroan : kLongCheer;
}

bool PlateAppearanceGoesOn(std::string_view resultWord) {
  return OneOf(resultWord, {"BALL", "FOUL", "STRIKE", "WP", "PB", "BK"});
}

std::string PitchKind(std::string_view kind) {
  const std::string k = platform::Trim(kind);
  return k.empty() || k == "FAST" ? "FASTBALL" : k;
}

std::string PitchIconCaption(bool showSpeed, bool showType, int speed, std::string_view kind, std::string_view previous) {
  std::string caption;
  if (showSpeed && showType) caption = platform::Trim(std::to_string(speed)) + "-" + Capitalised(PitchKind(kind));
  else if (showSpeed) caption = platform::Trim(std::to_string(speed));
  else if (showType) caption = Capitalised(PitchKind(kind));
  else return std::string(previous);
  // Only a newly built caption is padded; `previous` is returned unpadded, so repeated calls do
  // not pile up blanks.
  return " " + caption + " ";
}

// Each letter is added with a dash in front and a leading dash is then removed, so "" grows to "B"
// and "B" to "B-S". For any other result a client's sequence becomes "-" and so ends empty, while
// otherwise it stays unchanged.
std::string GrowPitchSequence(std::string_view sequence, std::string_view resultWord, std::string_view kind,
                              bool strikeWasFoul, bool client) {
  std::string s(sequence);
  if (resultWord == "STEAL") s += "-" + PitchKind(kind).substr(0, 1);
  else if (OneOf(resultWord, {"BALL", "WP", "PB", "PITCHOUT"})) s += "-B";
  else if (resultWord == "FOUL") s += "-F";
  else if (resultWord == "STRIKE") s += strikeWasFoul ? "-F" : "-S";
  else if (client) s = "-";
  if (s.starts_with('-')) s.erase(0, 1);
  return s;
}

std::string AddGameNote(std::string_view notes, std::string_view scoringDecision) {
  return std::string(notes) + std::string(scoringDecision) + ", ";
}

std::string ErrorLightCaption(std::string_view scoringDecision) {
  if (scoringDecision.empty()) return {};
  if (scoringDecision == "WP") return "WP";
  return " " + std::string(scoringDecision) + " ";
}

int VisiblePlayRows(int diamondDisplay, int fullScreenSize, int parkBoxSize) {
  if (diamondDisplay != 1) return 10;
  const int size = std::clamp(fullScreenSize, 0, 4);
  const int box = std::clamp(parkBoxSize, 0, 4);
  // Both sizes at 0 give -1, held to 3; both at 4 give 15.
  return std::clamp(2 * size + 2 * box - 1, 3, kMaxPlayRows);
}

namespace {
std::string LineAt(const PlayLineTexts& lines, int k) { return k >= 1 && Z(k) < lines.size() ? lines[Z(k)] : ""; }
int Rows(int visibleRows) { return std::clamp(visibleRows, 1, kMaxPlayRows); }
}  // namespace

std::string NewestRowText(std::string_view line) { return " " + platform::Left(platform::RTrim(line), kRowWidth); }
std::string PlayListText(std::string_view line) { return " " + platform::Left(platform::Trim(line), kListWidth); }
bool FilmsLine(int n) { return n >= 1 && n <= kFilmedLines; }

void WalkLineIntoRows(PlayRows& rows, const PlayLineTexts& lines, int n, int visibleRows, int battedBallLine) {
  const int r = Rows(visibleRows);
  ++rows.labelsInUse;
  if (rows.labelsInUse > r) {
    rows.labelsInUse = r;
    rows.battedBallRow = 0;
    for (int k = 1; k <= r - 1; ++k) {
      const int shown = n - k;
      rows.row[Z(r - k)] = " " + platform::Trim(LineAt(lines, shown));
      if (shown == battedBallLine && shown >= 1) rows.battedBallRow = r - k;
    }
  }
  rows.row[Z(rows.labelsInUse)] = " " + platform::Left(platform::Trim(LineAt(lines, n)), kRowWidth);
  if (n == battedBallLine) rows.battedBallRow = rows.labelsInUse;
}

void ShowLineInRows(PlayRows& rows, const PlayLineTexts& lines, int n, int visibleRows) {
  const int r = Rows(visibleRows);
  rows.battedBallRow = 0;
  ++rows.labelsInUse;
  if (rows.labelsInUse > r) {
    rows.labelsInUse = r;
    for (int i = 1; i <= r - 1; ++i) {
      const int k = n - i;
      // When k is 0 the row keeps its caption. With 3 rows and n = 1, row 2 is left as it was and
      // row 1 is cleared.
      if (k < 0) rows.row[Z(r - i)].clear();
      else if (k > 0) rows.row[Z(r - i)] = " " + platform::Trim(LineAt(lines, k));
    }
    // Also empties rows left over from a larger row count. It includes row r, so it must run
    // before the newest line is written there.
    for (int i = r; i <= kMaxPlayRows; ++i) rows.row[Z(i)].clear();
  }
  rows.row[Z(rows.labelsInUse)] = NewestRowText(LineAt(lines, n));
}

RowsLook PlayRowsLook(const RowsLookInput& in) {
  constexpr int kSmallestChoice = 4;
  constexpr int kPointsOverChoice = 6;
  constexpr std::int32_t kWhite = 0xFFFFFF;
  RowsLook look;
  look.points = (in.fontSize == 0 ? kSmallestChoice : in.fontSize) + kPointsOverChoice;
  if (in.teamColours) {
    look.ink = in.teamInk;
    look.paper = in.teamPaper;
    look.border = std::max(in.teamFrame, 0);
  } else {
    look.ink = in.ink;
    look.paper = in.paper;
    // Rebuilds the whole look, so the points are passed back in; the border is taken from the ink
    // afterwards and turns black with it.
    if (look.ink == look.paper) look = {look.points, 0, kWhite, 0};
    look.border = look.ink;
  }
  return look;
}

int PauseMillis(const PauseSettings& s) {
  if (s.zooming) return -1;
  if (s.chalkboard && s.animationPaced) return -1;
  if (s.fullScreen && s.chalkboard && s.hideStatsDuringVideo) return -1;
  if (s.narrateFullPlayByPlay && s.useNarrator) return -1;
  if (s.quickFinish) return -1;
  // The added 1 keeps speed 0 a real wait of 1 ms, distinct from -1; speed 2 gives 201.
  return std::clamp(s.playSpeed, 0, kMaxPlaySpeed) * 100 + 1;
}

// One `kind` passes through the steps and later ones override earlier ones. "BANGS" with stealOn,
// runnerSafe "N" and choice 6 set gives "BANGS" at once and "OUT" delayed. Switching choices off
// empties only the delayed pop-up, never atOnce.
FirstPopups FirstPopupStep(const PopupInput& in) {
  FirstPopups out;
  if (!OneOf(in.resultWord, {"BALL", "STRIKE", "PB", "WP", "FOUL", "STEAL", "BANG", "BANGS"}) || in.markerVisible)
    return out;
  const bool safeOut = in.choices[6] != 0;
  std::string kind;
  if (in.bangMarker || in.resultWord.starts_with("BANG")) {
    kind = in.resultWord == "BANGS" ? "BANGS" : "BANGGB";
    out.atOnce = kind;
    if (!safeOut) kind.clear();
  }
  if (in.stealOn || in.pickoffThrow || in.pickoffMode) {
    if (in.runnerSafe == "Y") kind = "SAFE";
    else if (in.runnerSafe == "N") kind = "OUT";
    if (!safeOut) kind.clear();
  }
  if (OneOf(in.resultWord, {"BALL", "STRIKE", "PB", "WP", "BK"}) && in.choices[7] == 0) kind.clear();
  out.delayed = kind;
  return out;
}

// A home run can qualify through choice 1, 2 or 3, a triple through 2 or 3, a single through 3
// alone. Choice 0 lets every result word through.
std::string SecondPopupStep(std::string_view resultWord, const PopupChoices& c) {
  const std::string_view w = resultWord;
  const bool stays = (w == "HR" && c[1] == 1) || (OneOf(w, {"D", "T", "HR"}) && c[2] == 1) ||
                     (OneOf(w, {"S", "D", "T", "HR"}) && c[3] == 1) || (w == "W" && c[4] == 1) ||
                     (w == "K" && c[5] == 1) || c[0] == 1;
  return stays ? std::string(w) : std::string{};
}

bool ExitsShown(const ExitFlags& f) {
  bool any = f.batterEjected || f.pitcherEjected || f.catcherEjected || f.batterInFight || f.pitcherInFight ||
             f.catcherInFight || f.runnerLeaving;
  for (int p = 1; p <= 9; ++p) any = any || f.fielderInFight[Z(p)];
  return any;
}

// May be empty although ExitsShown is true, as when only a runner leaves or only position 9 is in
// the fight.
std::vector<int> ScuffleParticipants(const ExitFlags& f) {
  std::vector<int> who;
  if (f.batterEjected || f.batterInFight) who.push_back(100);
  if (f.pitcherEjected || f.pitcherInFight) who.push_back(1);
  if (f.catcherEjected || f.catcherInFight) who.push_back(2);
  // The right fielder stays out of it.
  for (int p = 3; p <= 8; ++p)
    if (f.fielderInFight[Z(p)]) who.push_back(p);
  return who;
}

// Codes are not merged: pitcherEjected together with fielderInFight[1] lists 1 twice.
std::vector<int> ExitOrder(const ExitFlags& f) {
  std::vector<int> order;
  if (f.leavingPlayer > 0) order.push_back(f.leavingPlayer);
  if (f.runnerLeaving) order.push_back(101);
  if (f.pitcherEjected) order.push_back(1);
  if (f.batterEjected) order.push_back(100);
  if (f.catcherEjected) order.push_back(2);
  for (int p = 1; p <= 9; ++p)
    if (f.fielderInFight[Z(p)]) order.push_back(p);
  return order;
}

std::array<double, 2> ScuffleMove(double height, const std::function<double()>& draw01) {
  const double d = 0.3 * height;
  // Named draws fix the order in which the source is used; calls inside the subtractions below
  // could run in either order. At height 100, r1 = 0.5 and r2 = 0.2 give 15 - 6 = 9.
  const double r1 = draw01(), r2 = draw01(), r3 = draw01(), r4 = draw01();
  return {r1 * d - d * r2, r3 * d - d * r4};
}

PeerWait WaitForPeer(const std::function<bool()>& done, const PlayPeer& peer,
                     const std::function<void(int)>& yield, int timeoutMillis, int stepMillis) {
  const int step = std::max(stepMillis, 1);
  // `done` is asked first, so a finished wait succeeds even with no peer connected. Time is
  // counted in steps, not by a clock: a timeout of 50 with steps of 20 yields three times and
  // gives up at 60. The minimum step of 1 keeps the count moving.
  for (int waited = 0;; waited += step) {
    if (done()) return PeerWait::Done;
    if (!peer.Connected()) return PeerWait::Dropped;
    if (waited >= timeoutMillis) return PeerWait::TimedOut;
    yield(step);
  }
}

std::string PeerGaveUpText(PeerWait why, bool question) {
  // Anything but Dropped reads as a timeout, so call it only after a wait that failed.
  const std::string what = why == PeerWait::Dropped ? "The connection to the other manager was lost"
                                                    : "The other manager did not answer in time";
  return what + (question ? "; the computer answered the question." : "; the game goes on here.");
}

}  // namespace halvar::game
