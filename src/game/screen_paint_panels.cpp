// The batter and pitcher panels' texts, headless.
#include "game/screen_paint_panels.h"

#include <algorithm>
#include <cmath>

#include "platform/basic.h"
#include "platform/display_random.h"

namespace halvar::game {

namespace {

using platform::Format;
using platform::Int;
using platform::Right;
using platform::Str;
using platform::Trim;
using platform::Val;

// Builds the fixed-width text rows, captions and sizes of the batter and pitcher panels from plain
// input structures. Grid headers and rows go through the same width functions and are padded on
// the left, so their columns line up when both get the same column list. The milestone remark and
// the fatigue phrase also draw from the display's random source, where the number and order of
// draws decide what later draws return. The rest are pure functions of their arguments, ending
// with the panel geometry.
std::string Whole(long long v) { return std::to_string(v); }
// Right keeps the last `width` characters, so the pad must be long enough to fill the column, and
// a value too long for it loses its leading characters.
std::string Cell(std::string_view pad, const std::string& value, std::size_t width) {
  return Right(std::string(pad) + value, width);
}
std::string Blanks(std::size_t n) { return std::string(n, ' '); }
// Blank codes and codes starting with "-" take no room in the grid.
bool IsColumn(std::string_view code) {
  const std::string t = Trim(code);
  return !t.empty() && t[0] != '-';
}
// Takes the panel's width function as a parameter, so one routine serves both grids. The leading
// blanks stand above the row label.
std::string Header(const std::vector<std::string>& columns, std::size_t (*width)(std::string_view)) {
  std::string text = Blanks(kRowLabelWidth);
  for (const std::string& code : columns) {
    if (!IsColumn(code)) continue;
    text += Right(Blanks(kRowLabelWidth) + Trim(code), width(ColumnKey(code)));
  }
  return text;
}

}  // namespace

// All the labels are seven characters long, trailing blanks included, so the figures after them
// start at the same place.
std::string GridRowLabel(int row, bool playoff) {
  if (row == 1) return "Real   ";
  if (row == 2) return playoff ? "Playoff" : "Replay ";
  return "Game   ";
}

std::string ColumnKey(std::string_view code) { return platform::UCase(Trim(code)); }

// --- batter ---

std::size_t BatterColumnWidth(std::string_view key) {
  // Expects a key already trimmed and upper-cased by ColumnKey. The header and the row both use
  // this width, so changing one here moves both.
  for (const char* k : {"RBI", "R", "SB", "BB", "K", "PA", "XB", "AB", "H", "G"})
    if (key == k) return 4;
  for (const char* k : {"AVG", "SLUG", "OB", "OPS"})
    if (key == k) return 6;
  if (key == "GIDP") return 5;
  return 3;
}

std::string BatterGridHeader(const std::vector<std::string>& columns) { return Header(columns, BatterColumnWidth); }

std::string BatterGridRow(std::string_view label, const std::vector<std::string>& columns, const BatterLine& b) {
  std::string text(label);
  // The rates arrive as text and are turned into numbers once, before the columns are walked.
  const double average = Val(b.averageText), onBase = Val(b.onBaseText), slugging = Val(b.sluggingText);
  for (const std::string& code : columns) {
    const std::string key = ColumnKey(code);
    // A key starting with "-" passes this test but matches no branch below, so it adds nothing,
    // just as in the header. A new code needs a branch here as well as a width, or header and row
    // drift apart.
    if (key.empty()) continue;
    const std::size_t w = BatterColumnWidth(key);
    const auto count = [&](long long v) { text += Cell(Blanks(6), Str(static_cast<double>(v)), w); };
    if (key == "AVG") {
      // The pad and ".300" make seven characters, of which the last six are kept: two blanks and
      // the figure. Values above 1 are shown as 1.000.
      text += average > 1 ? Cell(Blanks(5), "1.000", w) : Cell(Blanks(3), Format(average, ".000"), w);
    } else if (key == "OB") {
      text += Cell(Blanks(5), onBase > 1 ? "1.000" : Format(onBase, ".000"), w);
    } else if (key == "SLUG") {
      text += Cell(Blanks(5), Format(slugging, slugging > 1 ? "#.000" : ".000"), w);
    } else if (key == "OPS") {
      // Added from the two parsed rates: .550 and .380 give .930. Unlike AVG and OB, a sum above 1
      // is shown in full.
      const double ops = slugging + onBase;
      text += Cell(Blanks(5), ops > 1 ? Format(ops, "#.000") : ops == 1 ? "1.000" : Format(ops, ".000"), w);
    } else if (key == "PA") {
      // Plate appearances are the sum of these four counts; nothing else enters.
      count(b.atBats + b.walks + b.sacrificeHits + b.sacrificeFlies);
    } else if (key == "AB") count(b.atBats);
    else if (key == "H") count(b.hits);
    else if (key == "RBI") count(b.runsBattedIn);
    else if (key == "BB") count(b.walks);
    else if (key == "K") count(b.strikeouts);
    else if (key == "2B") count(b.doubles);
    else if (key == "3B") count(b.triples);
    else if (key == "HR") count(b.homeRuns);
    else if (key == "XB") count(b.doubles + b.triples + b.homeRuns);
    else if (key == "G") count(b.games);
    else if (key == "R") count(b.runs);
    else if (key == "SB") count(b.steals);
    else if (key == "CS") count(b.caughtStealing);
    else if (key == "GIDP") count(b.doublePlays);
  }
  return text;
}

std::string RatingLine(const RatingInput& in) {
  // With a runner on and fewer than two outs the sacrifice rating applies, otherwise the one for
  // bunting for a hit. Both are stored with 100 added, so 118 shows as 18.
  const bool sacrifice = in.runnersOn && in.outs != 2;
  const int bunt = (sacrifice ? in.buntSacStored : in.buntHitStored) - 100;
  std::string text = "L/R " + Trim(in.averageLeft) + "/" + Trim(in.averageRight);
  // A pitcher at bat gets his pitch count in place of hit-and-run and RC27, hence the early
  // return.
  if (in.batterIsPitcher) {
    text += "      Bunt " + Whole(bunt) + "    Pitch Count-" + Whole(in.pitchesThrown);
    if (in.showEstimate) text += "(EPC " + Whole(in.estimate) + (in.estimateComputed ? "-s" : "") + ")";
    return text;
  }
  text += (sacrifice ? "    Bunt " : "      Bunt ") + Whole(bunt);
  text += "      H/R " + Whole(in.hitAndRun);
  text += "      RC27 " + Format(Val(in.runsCreatedText), "##0.0");
  return text;
}

// --- pitcher ---

std::size_t PitcherColumnWidth(std::string_view key) {
  // Wins, losses, saves and home runs fall through to 3. The key must be upper-cased, as for the
  // batter.
  for (const char* k : {"AVG", "ERA", "WHIP", "K/9", "W/9", "IP"})
    if (key == k) return 6;
  for (const char* k : {"BB", "K", "H"})
    if (key == k) return 4;
  return 3;
}

std::string PitcherGridHeader(const std::vector<std::string>& columns) { return Header(columns, PitcherColumnWidth); }

std::string PitcherGridRow(std::string_view label, const std::vector<std::string>& columns, const PitcherLine& p) {
  std::string text(label);
  const double thirds = p.outs / 3.0;
  // Despite its name, `thirds` holds innings: 20 outs are 6.667, so 8 strikeouts give 72 / 6.667 =
  // 10.8. No outs gives 0 instead of a division by zero.
  const auto per9 = [&](int v) { return p.outs == 0 ? 0.0 : v * 9 / thirds; };
  for (const std::string& code : columns) {
    if (!IsColumn(code)) continue;
    const std::string key = ColumnKey(code);
    const std::size_t w = PitcherColumnWidth(key);
    const auto count = [&](int v, std::size_t pad) { text += Cell(Blanks(pad), Str(v), w); };
    if (key == "ERA") {
      text += Cell(Blanks(4), Format(Val(p.eraText), "#0.00"), w);
    } else if (key == "W") count(p.wins, 5);
    else if (key == "L") count(p.losses, 5);
    else if (key == "SV") count(p.saves, 5);
    else if (key == "IP") {
      std::string ip = Format(Val(p.inningsText), "##0.#");
      // The format leaves a bare point after whole innings, so "7." is cut to "7".
      if (ip.ends_with('.')) ip.pop_back();
      text += Cell(Blanks(6), ip, w);
    } else if (key == "H") count(p.hits, 4);
    else if (key == "HR") count(p.homeRuns, 4);
    else if (key == "BB") count(p.walks, 4);
    else if (key == "K") count(p.strikeouts, 4);
    else if (key == "AVG") {
      const double avg = Val(p.opponentAverageText);
      text += avg > 1 ? Cell(Blanks(5), "1.000", w) : Cell(Blanks(6), Format(avg, ".000"), w);
    } else if (key == "WHIP") {
      // With no outs recorded the figure is 0, even if runners have reached base.
      text += Cell(Blanks(6), Format(p.outs == 0 ? 0.0 : (p.walks + p.hits) / thirds, "#####.000"), w);
    } else if (key == "K/9") {
      text += Cell(Blanks(6), Format(per9(p.strikeouts), "#0.0"), w);
    } else if (key == "W/9") {
      text += Cell(Blanks(6), Format(per9(p.walks), "#0.0"), w);
    }
  }
  return text;
}

std::string PlayoffEraText(int earnedRuns, int outs) {
  double era = outs < 1 ? 0 : earnedRuns * 9 / (outs / 3.0);
  // Formatting and reading back rounds to two decimals and lets trailing zeros go: 2 earned runs
  // in 12 outs are 4.50, shown as "4.5".
  if (era > 0) era = Val(Format(era, "#0.00"));
  return Trim(Str(era));
}

// --- milestone remark ---

std::string MilestoneRemark(const MilestoneInput& in) {
  using platform::DisplayRandomNumber;
  // Each test that holds overwrites the caption, so the last one wins and the order below is the
  // order of rising priority.
  std::string caption;
  const auto say = [&](const std::string& name, int count, const std::string& words) {
    caption = Trim(name) + ": " + Whole(count) + words;
  };
  const bool season = !in.playoff;
  // 1: the runner on first's steals; the draws come whatever the conditions.
  {
    // Drawing before the test keeps every call at six draws, whatever the game's situation. Moving
    // a draw inside a condition would shift all later display draws.
    const int a = DisplayRandomNumber(30);
    const int b = DisplayRandomNumber(3);
    if (season && in.runnerOnFirstAlone && in.runnerSeasonSteals > 5 + a && b == 1)
      say(in.runnerName, in.runnerSeasonSteals, " steals on the season");
  }
  {
    const int a = DisplayRandomNumber(30);
    const int b = DisplayRandomNumber(3);
    if (in.seasonHomeRuns >= 30 + a && season && b == 1) say(in.batterName, in.seasonHomeRuns, " HR's on the season");
  }
  if (in.todayStrikeouts > 2) say(in.batterName, in.todayStrikeouts, " strikeouts today");
  if (in.todaySteals > 1) say(in.batterName, in.todaySteals, " steals today");
  if (in.todayRunsBattedIn > 2) say(in.batterName, in.todayRunsBattedIn, " RBI's today");
  // One short of a round number, and said just when a runner is on base to be driven in.
  if (in.seasonRunsBattedIn == 99 && season && in.runners > 0) say(in.batterName, 99, " RBI's on the season");
  if (in.todayHits > 2) say(in.batterName, in.todayHits, " hits today");
  if (in.seasonHits == 199 && season && in.runners > 0) say(in.batterName, 199, " hits on the season");
  if (in.todayHomeRuns > 1) say(in.batterName, in.todayHomeRuns, " HR's today");
  {
    const int a = DisplayRandomNumber(5);
    // Mentioned while the streak is still at stake, that is, while the batter has no hit today.
    if (in.hitStreak >= 5 + a && season && in.todayHits == 0) say(in.batterName, in.hitStreak, " game hitting streak");
  }
  if (season && in.basesLoaded && in.grandSlams != 0)
    say(in.batterName, in.grandSlams, in.grandSlams == 1 ? " grand slam on the season" : " grand slams on the season");
  {
    const int b = DisplayRandomNumber(3);
    // The last part asks whether a home run would put the batting side ahead: 3 runs, two runners
    // and the batter make 6 against 5. With two or more runners the draw does not matter; with one
    // it must be 1.
    if (season && in.runners > 0 && in.inning >= 9 && in.battingSide == 2 && in.gameWinningRbi != 0 &&
        (in.runners >= 2 || b == 1) && in.battingRuns + in.runners + 1 > in.fieldingRuns)
      say(in.batterName, in.gameWinningRbi,
          in.gameWinningRbi == 1 ? " game winning RBI on the season" : " game winning RBI's on the season");
  }
  return caption.empty() ? "" : " " + caption + " ";
}

// --- fatigue phrase ---

namespace {

constexpr int kFreshAllowance = 30;
constexpr int kLongOuting = 100;
constexpr double kLongOutingShare = 0.75;

}  // namespace

bool FatiguePhraseDue(const FatigueInput& in) {
  // A phrase can come up just before anything has happened in the half-inning: no out, no run,
  // nobody on.
  const bool start = in.runsThisInning == 0 && in.outs == 0 && !in.anyRunner;
  bool due = false;
  if (start) {
    if (in.pitches + kFreshAllowance >= in.estimate) due = true;
    // This share is reached before the allowance above once the estimate passes 120: at 140 it
    // starts at 105 pitches, not 110.
    if (in.estimate >= kLongOuting && in.pitches >= kLongOutingShare * in.estimate) due = true;
  }
  // These vetoes come last so that they override both rules above.
  if (in.pitchByPitch && (in.balls >= 1 || in.strikes >= 1)) due = false;
  if (in.inning == 1 || in.fieldingComputer || in.peerCalls) due = false;
  return due;
}

std::string FatigueWords(int m, int pitches, int estimate, std::string_view verb) {
  using platform::DisplayRandomNumber;
  const std::string v(verb);
  std::string phrase;
  // `m` is how far the pitches are past the estimate, jitter included. The bands are 15 and up, 4
  // to 14, -3 to 3, -20 to -4, and below. Within a band a later hit replaces an earlier phrase,
  // and `verb` must end in a blank.
  if (m >= 15) {
    phrase = "is very tired";
    if (DisplayRandomNumber(2) == 1) phrase = v + "very tired";
    if (DisplayRandomNumber(20) == 1) phrase = "has a sore arm";
    const int r3 = DisplayRandomNumber(3);
    const int r20 = DisplayRandomNumber(20);
    // Compares the real pitch count, not the jittered `m`. Both draws were made above, so they are
    // used up whether or not this holds.
    if (pitches > estimate + 20 + r20 && r3 == 1) phrase = "has a sore arm";
  } else if (m >= 4) {
    phrase = "is tired";
    if (DisplayRandomNumber(2) == 1) phrase = v + "tired";
    if (DisplayRandomNumber(5) == 1) phrase = "is out of gas";
  } else if (m >= -3) {
    phrase = "may be tired";
    if (DisplayRandomNumber(2) == 1) phrase = "might be tired";
    if (DisplayRandomNumber(5) == 1) phrase = "may be out of gas";
    // The draws inside happen just when this one hits, so the number of draws in this band varies
    // from call to call.
    if (DisplayRandomNumber(2) == 1) {
      phrase = "is tiring";
      if (DisplayRandomNumber(2) == 1) phrase = v + "to be tiring";
      if (DisplayRandomNumber(5) == 1) phrase = "has a bit left";
      if (DisplayRandomNumber(10) == 1) phrase = "has some left";
    }
  } else if (m >= -20) {
    phrase = "is okay";
    if (DisplayRandomNumber(2) == 1) phrase = "is fine";
    if (DisplayRandomNumber(2) == 1) phrase = v + "okay";
    if (DisplayRandomNumber(2) == 1) phrase = v + "fine";
  } else {
    phrase = "is strong";
    if (DisplayRandomNumber(2) == 1) phrase = v + "strong";
  }
  return phrase;
}

FatigueLabel PaintFatigue(const FatigueInput& in) {
  using platform::DisplayRandomNumber;
  FatigueLabel out;
  bool visible = in.labelVisible;
  if (in.runsThisInning > 0 || in.outs > 0 || in.anyRunner) visible = false;
  // A label already up at the start of the half-inning stays: `keep` is set with an empty caption,
  // and returning before any draw stops a repaint from choosing new words.
  if (in.pitches > 0 && visible) {
    out.visible = true;
    out.keep = true;
    return out;
  }
  if (FatiguePhraseDue(in)) {
    const int r = DisplayRandomNumber(10);
    const char* verb = r <= 3 ? "appears " : r <= 6 ? "seems " : "looks ";
    int jitter = 0;
    if (DisplayRandomNumber(5) == 1) {
      // Two statements fix the order of the two draws. Their difference is as likely to be
      // negative as positive.
      const int a = DisplayRandomNumber(5);
      jitter = a - DisplayRandomNumber(5);
    }
    // 92 pitches against an estimate of 90 without jitter give 2, the "may be tired" band.
    const int m = jitter + in.pitches - in.estimate;
    out.caption = " " + Trim(in.lastName) + " " + FatigueWords(m, in.pitches, in.estimate, verb) + ". ";
    out.visible = true;
  }
  // Hides the label before the first pitch, but any draws above have already been used.
  if (in.pitches == 0) out.visible = false;
  return out;
}

// --- panel sizing ---

namespace {

constexpr double kPanelWidth34 = 4915;
constexpr double kPanelHeight = 1450;
constexpr double kPanelRef = 1506;
constexpr double kFrameShare = 304;
constexpr double kRatingShare = 240;
constexpr double kMinimumScale = 0.1;

}  // namespace

std::string NameLineAverage(int hits, int atBats) {
  // Rounds before the comparisons, so 1999 for 2000 becomes 1 and prints "1.000" rather than a
  // fraction. No at-bats gives 0. Every result below 10 is five characters wide.
  const double average = atBats > 0 ? std::round(1000.0 * hits / atBats) / 1000 : 0;
  if (average >= 1) return "1.000";
  if (average <= 0) return " .000";
  return " " + platform::Format(average, "#.000");
}

std::string NameLine(const NameLineInput& in) {
  // Leaves a blank in the sign's place for numbers that are not negative, which adds to the
  // spacing written in the text.
  const auto str = [](int n) { return (n < 0 ? "" : " ") + std::to_string(n); };
  return std::string(in.boxOnLeft ? 12 : 0, ' ') + "  " + in.firstName + " " + in.lastName + " " + in.positionName + " " +
         NameLineAverage(in.hits, in.atBats) + " " + str(in.homeRuns) + " HR  " + str(in.runsBattedIn) + " Rbi";
}

std::string PinchHittingLine(int hits, int atBats, int homeRuns, int runsBattedIn) {
  std::string text;
  // Without an at-bat the home runs and runs batted in are left out too.
  if (atBats > 0) {
    text = platform::Format(static_cast<double>(hits) / atBats, "#.000");
    if (homeRuns != 0) text += "  " + std::to_string(homeRuns) + " HR";
    if (runsBattedIn > 0) text += "  " + std::to_string(runsBattedIn) + " Rbi";
  }
  return "Pinch Hitting  " + text;
}

std::string PitcherSplitAverage(int hits, int atBats) {
  const double average = atBats > 0 && hits > 0 ? std::round(1000.0 * hits / atBats) / 1000 : 0;
  if (average <= 0) return " .000";
  if (average >= 1) return " 1.000";
  // The format drops trailing zeros, so they are put back and the text cut to four characters: .25
  // becomes ".250000" and then ".250".
  return " " + (platform::Format(average, "#.###") + "0000").substr(0, 4);
}

std::string PitcherTodayLine(const PitcherTodayInput& in) {
  const auto str = [](int n) { return (n < 0 ? "" : " ") + std::to_string(n); };
  std::string s = "Pitches:" + str(in.pitches) + " ";
  // Rounded down to a multiple of five: 98 shows as 95.
  const int estimate = static_cast<int>(std::floor(in.estimate / 5.0)) * 5;
  s += in.showEstimate ? "(" + std::to_string(estimate) + ")   " : " ";
  // The figure after the point counts outs, not tenths: 20 outs read "6.2".
  const int whole = in.outs / 3, thirds = in.outs - 3 * whole;
  // The number's own form: a part of an inning alone has no leading zero (".2").
  const std::string innings = whole == 0 && thirds > 0 ? "." + std::to_string(thirds)
                                                       : std::to_string(whole) + "." + std::to_string(thirds);
  s += "  " + innings + " IP  ";
  if (in.hits > 0) s += str(in.hits) + " H ";
  if (in.earnedRuns > 0) s += str(in.earnedRuns) + " ER ";
  if (in.walks > 0) s += str(in.walks) + " BB ";
  if (in.strikeouts > 0) s += str(in.strikeouts) + " K";
  // The split needs at-bats from both sides; one side alone shows nothing.
  if (in.atBatsLeft > 0 && in.atBatsRight > 0)
    s += "   L/R" + PitcherSplitAverage(in.hitsLeft, in.atBatsLeft) + PitcherSplitAverage(in.hitsRight, in.atBatsRight);
  return s;
}

int JumpLevel(int c, bool goodJump) {
  static constexpr int kGood[8] = {5, 5, 5, 5, 6, 7, 8, 9}, kPlain[8] = {0, 2, 3, 4, 5, 6, 6, 6};
  // Bands are ten wide from 31 to 90, with one below and one above, matching the eight entries. A
  // chance of 55 gives (55 - 21) / 10 = 3, so level 5 with a good jump and 4 without.
  const int band = c <= 30 ? 0 : c > 90 ? 7 : (c - 21) / 10;
  return goodJump ? kGood[band] : kPlain[band];
}

std::string RunnerLabelText(const RunnerLabelInput& in) {
  // Comes first, so a runner out of the game shows neither name nor rating.
  if (in.outOfGame) return in.ejected ? "Ejected!" : "Injured!";
  std::string text = platform::Trim(platform::Left(platform::RTrim(in.shortName), 14));
  const double factor = in.hurt ? 0.75 : 1.0;
  // Halves round up: a hurt runner rated 50 gets 37.5, shown as 38.
  if (!in.hideReal) text += " " + std::to_string(static_cast<int>(std::floor(in.rating * factor + 0.5)));
  if (in.showStealPercent) text += " " + std::to_string(in.stealChance) + "%";
  else text += " J" + std::to_string(JumpLevel(in.stealChance, in.goodJump));
  return text;
}

std::string RunnerIconCaption(const RunnerLabelInput& in) {
  if (in.style == 0) return RunnerLabelText(in);
  // Uniform numbers of 100 and more do not qualify and fall through to the initials or the rating.
  if (in.narrowUniform && in.uniform < 100) return std::to_string(in.uniform);
  if (in.hideReal) {
    const std::string first = platform::Trim(in.firstName), last = platform::Trim(in.lastName);
    // An empty name adds nothing here, since substr at position 0 is valid on an empty string.
    return first.substr(0, 1) + last.substr(0, 1);
  }
  const double factor = in.hurt ? 0.75 : 1.0;
  return std::to_string(static_cast<int>(std::floor(in.rating * factor + 0.5)));
}

std::string BuntRatingText(bool runnersOn, int outs, int buntHitStored, int buntSacStored, int hitAndRun) {
  const auto str = [](int n) { return (n < 0 ? "" : " ") + std::to_string(n); };
  if (!runnersOn) return " Bunt:" + str(buntHitStored - 100) + " ";
  // With two outs a sacrifice is pointless, so the bunt-for-hit rating is used even with runners
  // on.
  return " Bunt:" + str((outs == 2 ? buntHitStored : buntSacStored) - 100) + "  H/R:" + str(hitAndRun) + " ";
}

// The box size shifts the font by whole points around 2: scale 1 and size 3 give 9.
int PanelGridFont(double screenScale, int statBoxSize) { return static_cast<int>(Int(screenScale * 8)) + (statBoxSize - 2); }

PanelSizes SizeGamePanels(double windowWidth, double windowHeight, int diamond, int statBoxSize, double measured) {
  PanelSizes s;
  s.screenScale = windowHeight / 10800;
  if (s.screenScale < kMinimumScale) s.screenScale = kMinimumScale;  // the window is maximised first
  // Each box size step away from 2 changes this factor by 8 per cent, and just for diamond 1.
  const double m = diamond == 1 ? 1 + 0.08 * (statBoxSize - 2) : 1;
  // Diamond 1 fits the panel to the measured grid; otherwise it takes a fixed share of the
  // window's width.
  s.width = diamond == 1 ? measured + 100 : kPanelWidth34 / 14400 * windowWidth * m;
  s.height = kPanelHeight / 10800 * windowHeight * m + 20;
  s.frameHeight = kFrameShare / kPanelRef * s.height;
  s.ratingHeight = kRatingShare / kPanelRef * s.height;
  s.frameFont = static_cast<int>(Int(m * s.screenScale * 12));
  s.ratingFont = static_cast<int>(Int(m * s.screenScale * 8));
  s.gridFont = PanelGridFont(s.screenScale, statBoxSize) + (diamond == 0 ? 1 : 0);
  // Takes back the 20 added to the height. A window 10800 high with diamond 0 gives a panel of
  // 1470, a frame of about 297, ratings of about 234 and a grid of 919.
  s.gridHeight = s.height - s.frameHeight - s.ratingHeight - 20;
  double g = measured;
  // A narrow grid is widened to nine tenths of the panel, so the centring below leaves a twentieth
  // on either side.
  if (diamond == 0 && g < 0.9 * s.width) g = 0.9 * s.width;
  s.gridWidth = g;
  s.gridLeft = s.width / 2 - g / 2;
  s.gridTop = s.frameHeight;
  s.ratingTop = s.gridTop + s.gridHeight;
  return s;
}

}  // namespace halvar::game
