// The game screen's painted texts, headless.
#include "game/screen_paint.h"

#include <algorithm>
#include <system_error>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/finder/finder.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "platform/basic.h"

namespace halvar::game {

namespace {

using platform::Format;
using platform::Int;
using platform::Trim;
using platform::UCase;

std::string Whole(long long v) { return std::to_string(v); }

}  // namespace

// Codes other than exactly "D" or "N" add nothing to the date.
std::string DateCaption(std::string_view monthName, int day, std::string_view dayNight) {
  std::string text = std::string(monthName) + platform::Str(day);
  if (dayNight == "D") text += " - Day";
  else if (dayNight == "N") text += " - Night";
  return text;
}

// Turns a factor around 100 into a signed difference: 112 reads "+12", 93 reads "-7" and 100 a
// plain "0".
std::string ParkFactorText(int factor) {
  if (factor > 100) return "+" + Whole(factor - 100);
  if (factor == 100) return "0";
  return "-" + Whole(100 - factor);
}

// The pitcher's year counts when it is exactly one before the team's: team 1998 with pitcher 1997
// gives 1997, but with pitcher 1996 it gives 1998.
int EffectsSeason(int homeTeamYear, int homePitcherYear) {
  return homePitcherYear + 1 == homeTeamYear ? homePitcherYear : homeTeamYear;
}

std::string GameTitle(const TitleInput& in) {
  std::string t;
  if (in.doubleheaderFirst) t = "Game 1    ";
  if (in.doubleheaderSecond) t = "Game 2    ";
  for (int s = 0; s < 2; ++s) {
    const TitleSide& side = in.side[static_cast<std::size_t>(s)];
    t += " " + Trim(side.city);
    // A club without a decision yet gets no record, and neither does any club in the playoffs.
    if (!in.playoff && side.wins + side.losses > 0) t += " (" + Whole(side.wins) + "-" + Whole(side.losses) + ")";
    if (s == 0) t += " @ ";
  }
  const std::string park = Trim(in.parkName);
  t += "   " + in.dateCaption + "       " + ParkNameInSeason(in.parkIndex, in.homeSeason, in.parkName);
  if (in.doubleheaderSecond) {
    // The winner is named first with its runs: 3 for the visitors and 5 for the home side lists
    // the home side first. Equal runs also put the home side first.
    const bool visitorWon = in.firstGameVisitorRuns > in.firstGameHomeRuns;
    const auto named = [&](int s) {
      const int runs = s == 0 ? in.firstGameVisitorRuns : in.firstGameHomeRuns;
      return Trim(in.side[static_cast<std::size_t>(s)].city) + " " + Whole(runs);
    };
    t += "     (Game 1:  " + (visitorWon ? named(0) + ", " + named(1) : named(1) + ", " + named(0)) + ")";
  }
  // No weather is told before the game's is drawn (a temperature below 0
  // marks none drawn yet; 0 degrees is one a person may choose); the park's
  // effects are.
  if (in.temperature >= 0) {
    // The two bytes are the degree sign in UTF-8.
    t += "   " + Whole(in.temperature) + "\xC2\xB0";
    // Under a dome neither sky nor wind is told; the temperature still is.
    if (UCase(in.windDirection) != "DOME") {
      if (!in.skyCondition.empty()) t += ", " + in.skyCondition;
      if (in.windSpeed == 0) t += ", winds calm";
      else t += ", winds " + Whole(in.windSpeed) + " mph " + in.windDirection;
    }
    // The upper-cased, trimmed copy is for the comparison; the title shows the text as it was
    // given.
    const std::string precipitation = UCase(Trim(in.precipitation));
    if (precipitation != "DOME" && precipitation != "NONE") t += ", " + in.precipitation;
  }
  if (in.parkEffects) {
    t += "          " + Whole(in.effectsSeason) + " " + park + " Effects: LHB Avg ";
    t += ParkFactorText(in.avgLeft) + "%  HR " + ParkFactorText(in.hrLeft) + "% " + ", RHB Avg " +
         ParkFactorText(in.avgRight) + "%  HR " + ParkFactorText(in.hrRight) + "% ";
  }
  return t;
}

std::string NowPlayingLine(int inning, int outs, std::string_view bases, bool over) {
  // The inning is named for a game that went past nine: 11 gives "Final (11)", 9 or fewer a plain
  // "Final".
  if (over) return inning >= 10 ? "Final (" + std::to_string(inning) + ")" : "Final";
  return "  Inning: " + std::to_string(inning) + "   Out: " + std::to_string(outs) + "   On: " + std::string(bases) + "  ";
}

std::string WindCaption(int windSpeed, std::string_view windDirection, std::string_view precipitation) {
  const bool dome = precipitation == "Dome";
  // A dome sets the speed to 0, which skips the direction and the mph line; "Dome" then replaces
  // "Calm" below.
  const int speed = dome ? 0 : windSpeed;
  std::string text;
  if (speed == 0) {
    text = "Calm";
  } else {
    // The field is taken from the end of the text: "Out to LF" yields "LF" after trimming, so the
    // caption reads "Out LF".
    const std::string last3 = Trim(platform::Right(windDirection, 3));
    if (windDirection.starts_with("Out")) text = "Out " + last3;
    else if (windDirection.starts_with("In")) text = "In " + last3;
    else if (windDirection.starts_with("Left")) text = "L to R";
    else if (windDirection.starts_with("Right")) text = "R to L";
  }
  if (dome) text = "Dome";
  // The carriage return starts the caption's second line.
  if (speed > 0) text += "\r" + Whole(speed) + " mph";
  return text;
}

// --- scoreboard ---

namespace {

constexpr double kNameColumn = 1950;
constexpr double kRecordsWidening = 800;
constexpr double kInningColumn = 250;
constexpr double kGapColumn = 70;
constexpr double kTotalColumn = 385;
constexpr double kLobColumn = 520;
constexpr double kGridMargin = 40;
constexpr int kInningBlock = 9;
constexpr int kReferenceFont = 11;

// The list is indexed by the inning number itself. An inning outside it counts as 0 runs, so a
// short list is no error.
int RunsOf(const ScoreboardSide& side, int inning) {
  return inning >= 0 && inning < static_cast<int>(side.runsByInning.size()) ? side.runsByInning[static_cast<std::size_t>(inning)] : 0;
}

}  // namespace

// Column 0 holds the name, 1 to 12 three groups of three innings each followed by a gap, 13 to 16
// runs, hits, errors and left on base. Row 0 is the heading, rows 1 and 2 the visitors and the
// home side.
ScoreboardCells PaintScoreboardCells(const ScoreboardInput& in) {
  ScoreboardCells out;
  // Columns widen for fonts above 11 and never go under their base width: font 22 doubles them,
  // font 8 leaves them.
  const double scale = std::max(1.0, in.fontSize / kReferenceFont);
  auto& w = out.width;
  w[0] = Int((kNameColumn + kRecordsWidening * (in.records ? 1 : 0)) * scale);
  for (int c : {1, 2, 3, 5, 6, 7, 9, 10, 11}) w[static_cast<std::size_t>(c)] = Int(kInningColumn * scale);
  for (int c : {4, 8, 12}) w[static_cast<std::size_t>(c)] = kGapColumn;
  for (int c : {13, 14, 15}) w[static_cast<std::size_t>(c)] = Int(kTotalColumn * scale);
  w[16] = Int(kLobColumn * scale);

  auto& cell = out.cell;
  cell[0][0] = "Inning:" + Whole(in.inning);
  cell[0][13] = " R";
  cell[0][14] = " H";
  cell[0][15] = " E";
  cell[0][16] = "LOB";
  // The short style hides the inning columns by giving them no width, so it must come after the
  // widths are set. Their texts are still filled in below.
  if (in.style == 1) {
    for (int c = 1; c <= 12; ++c) w[static_cast<std::size_t>(c)] = 0;
    cell[0][0] = "Inn: " + Whole(in.inning);
  }
  if (!in.lob) w[16] = 0;

  // The block of nine innings that holds the current one, the gaps skipped.
  const int first = (in.inning - 1) / kInningBlock * kInningBlock + 1;
  // Inning 9 still falls in the block 1 to 9. Inning 11 gives 10 / 9 * 9 + 1 = 10, so the block 10
  // to 18. c is the grid column and runs ahead of the inning because of the gaps.
  int c = 1;
  for (int n = first; n < first + kInningBlock; ++n) {
    const auto col = static_cast<std::size_t>(c);
    // The heading keeps the last digit, so inning 10 is headed "0" and 11 "1".
    cell[0][col] = Whole(n % 10);
    // Lets a column be traced back to its real inning, which the one-digit heading cannot tell.
    out.scoreGridInnings[col] = n;
    for (int s = 1; s <= 2; ++s) {
      const int runs = RunsOf(in.side[static_cast<std::size_t>(s - 1)], n);
      const std::string text = runs > 9 ? "*" : Whole(runs);
      std::string& target = cell[static_cast<std::size_t>(s)][col];
      // The half-inning at bat shows its runs once it has scored, the game over or not.
      const std::string atBat = runs > 0 ? text : "";
      // Past innings show their runs and later ones are blank. In the current one, with the home
      // side at bat, the visitors' finished half shows even a 0, while the home side stays blank
      // until it scores.
      if (n < in.inning) target = text;
      else if (n > in.inning) target.clear();
      else if (s == 1) target = in.battingSide == 1 ? atBat : text;
      else target = in.battingSide == 1 ? "" : atBat;
    }
    c += 1;
    // Blocks start at 1, 10, 19 and so on, so multiples of 3 end each group of three in every
    // block.
    if (n % 3 == 0) c += 1;
  }

  for (int s = 1; s <= 2; ++s) {
    const ScoreboardSide& side = in.side[static_cast<std::size_t>(s - 1)];
    std::string name = Trim(side.city);
    const std::string nick = Trim(side.nickname);
    // A nickname of two characters or fewer is passed over and the city stays.
    if (in.nameChoice[static_cast<std::size_t>(s - 1)] == 1 && nick.size() > 2) name = nick;
    if (!in.playoff && in.records && side.wins + side.losses > 0)
      name += " " + Whole(side.wins) + "-" + Whole(side.losses);
    auto& row = cell[static_cast<std::size_t>(s)];
    row[0] = Trim(name);
    // Right-aligns by padding and then cutting from the left: 7 in width 2 becomes " 7", and a
    // number too long keeps its last digits.
    const auto fit = [](int v, std::size_t width) { return platform::Right(std::string(width, ' ') + Whole(v), width); };
    row[13] = fit(side.runs, 2);
    row[14] = fit(side.hits, 2);
    row[15] = fit(side.errors, 2);
    row[16] = fit(std::max(0, side.leftOnBase), 3);
  }

  // Summed after the hidden columns were set to 0, so the grid narrows with them.
  double total = kGridMargin;
  for (double x : w) total += x;
  out.gridWidth = Int(total);
  out.visible = in.style != 0;
  out.ballsCaption = in.style == 1 ? "B:" : "Ball:";
  out.strikesCaption = in.style == 1 ? "S:" : "Strike:";
  // Lights 1 to 3 are balls, 4 and 5 strikes, 6 and 7 outs. The caps keep a fourth ball or a third
  // strike from lighting the next group's lamps.
  for (int b = 1; b <= std::min(in.balls, 3); ++b) out.light[static_cast<std::size_t>(b)] = true;
  for (int k = 1; k <= std::min(in.strikes, 2); ++k) out.light[static_cast<std::size_t>(3 + k)] = true;
  for (int o = 1; o <= std::min(in.outs, 2); ++o) out.light[static_cast<std::size_t>(5 + o)] = true;
  return out;
}

// --- chance grid ---

ChanceGridText ChanceGridTexts(const ChanceValues& v, bool pitchByPitch, int balls, int strikes) {
  ChanceGridText out;
  out.label = {"   Avg", "    2B", "    3B", "    HR", pitchByPitch ? "  Ball" : "    BB", pitchByPitch ? "Strike" : "     K"};
  double average = 0, fourth = 0, fifth = 0;
  if (pitchByPitch) {
    // Per 1000 pitches: an in-play share of 0.4 leaves 600, and a strike share of 0.6 splits them
    // into 360 strikes and 240 balls, shown as 36.0% and 24.0%.
    const double notInPlay = (1 - v.inPlayShare) * 1000;
    const double strike = v.strikeShare * notInPlay;
    const double ball = notInPlay - strike;
    // Estimates the pitches that end the at-bat. With 170 strikeouts, 80 walks and a share of 0.4
    // it is 750 * 0.4 = 300; at two strikes half of the 360 strikes join, giving 480. So 120 hits
    // read .400 before and .250 then.
    double ending = (1000 - v.strikeouts - v.walks) * v.inPlayShare;
    if (strikes == 2) ending += strike * (balls >= 0 && balls <= 3 ? 0.5 : 0.7);
    // Keeps the average at 1 or less; the next line keeps the divisor above 0.
    if (ending < v.hits) ending = v.hits;
    if (ending < 1) ending = 1;
    average = v.hits / ending;
    fourth = ball / 10;
    fifth = strike / 10;
  } else {
    const double faced = 1000 - v.walks - v.hitByPitch;
    // With nothing but walks and hit batsmen there is no average to divide for. The caller gets
    // the labels with ok false and no values filled in.
    if (faced == 0) {
      out.ok = false;
      return out;
    }
    average = v.hits / faced;
    fourth = v.walks / 10;
    fifth = v.strikeouts / 10;
  }
  // The chances come per 1000, so the callers divide by 10 for a percentage.
  const auto percent = [](double x) { return Format(x, "###.0") + "% "; };
  out.value = {Format(average, "#.000") + " ", percent(v.doubles / 10), percent(v.triples / 10),
               percent(v.homeRuns / 10), percent(fourth), percent(fifth)};
  return out;
}

ChanceValues CurrentChances() {
  // The finder's chances-only pass reads and sets a good deal as it works the
  // match-up out; everything it may touch is put back and its draws are the
  // display's, so a game painted after every pitch plays exactly as one never
  // painted.
  const engine::GameState game = engine::TheGame();
  // These are full copies, not references, so the search below cannot change them.
  const engine::FinderState finder = engine::Finder();
  const league::DailyStatusState daily = league::DailyStatus();
  // Must be a named local: it lives until the function returns and so covers the search, where an
  // unnamed object would end at once.
  const formulas::DisplayDraws shown;
  engine::Finder().ChancesOnly = engine::FinderCall::ChancesOnly;
  engine::FindResult();
  const engine::FinderState& f = engine::Finder();
  // Copied out before the restore, because f refers to the live finder state that is about to be
  // overwritten. The values are given by position, so their order must match ChanceValues.
  ChanceValues v{f.HitsPer1000, f.DoublesPer1000, f.TriplesPer1000, f.HomeRunsPer1000, f.WalksPer1000,
                 f.HitByPitchPer1000, f.StrikeoutsPer1000, f.DecidingPitchChance, f.PitchStrikeChance};
  engine::TheGame() = game;
  // Also takes back the ChancesOnly setting made above.
  engine::Finder() = finder;
  league::DailyStatus() = daily;
  return v;
}

// --- pictures ---

namespace {

constexpr std::uintmax_t kPhotoMoreThan = 10;
constexpr std::uintmax_t kLogoAtLeast = 50;
// Long enough for a two-letter name with a three-letter ending: "ab.jpg" passes, "a.jpg" does not.
constexpr std::size_t kShortestName = 6;

bool EndsWithOneOf(const std::string& upper, std::initializer_list<const char*> endings) {
  for (const char* e : endings)
    if (upper.ends_with(e)) return true;
  return false;
}

}  // namespace

// Tests the name first and touches the disk last, so a bad name never reaches the file system.
bool PicturePasses(std::string_view rawName, PictureKind kind, const std::filesystem::path& folder, int playerIndex) {
  const std::string name = Trim(rawName);
  const std::string upper = UCase(name);
  // Four characters cannot hold ".JPEG", so the lists look for "JPEG"; the uniform case tests the
  // whole name instead and so insists on the dot.
  const std::string last4 = platform::Right(upper, 4);
  bool ending = false;
  switch (kind) {
    case PictureKind::Fielder:
      ending = EndsWithOneOf(last4, {".JPG", "JPEG", ".BMP", ".GIF"});
      break;
    case PictureKind::Uniform:
      ending = EndsWithOneOf(last4, {".JPG", ".JPE", ".GIF", ".BMP", ".WMF"}) || upper.ends_with(".JPEG");
      break;
    default:
      ending = EndsWithOneOf(last4, {".JPG", ".BMP", ".GIF", ".WMF", "JPEG"});
      break;
  }
  if (!ending || name.size() < kShortestName) return false;
  const bool player = kind != PictureKind::TeamLogo && kind != PictureKind::Uniform;
  if (player) {
    // A name built from a first name and an empty last name: "Jim_.jpg".
    const std::size_t dot = name.rfind('.');
    // dot > 0 guards the look at the character before it. In "Jim_.jpg" the dot is at 4, the
    // underscore at 3 and three letters follow, so it is refused.
    if (dot != std::string::npos && dot > 0 && name[dot - 1] == '_' && name.size() - dot - 1 >= 3 &&
        name.size() - dot - 1 <= 4)
      return false;
  }
  if (kind == PictureKind::Fielder && playerIndex == 0) return false;
  // Uniform names too: a separator would reach outside the folder.
  if (name.find_first_of("\\/") != std::string::npos) return false;
  std::error_code ec;
  const std::filesystem::path file = folder / name;
  // With the error code passed in, a missing file or an unreadable folder gives false rather than
  // an exception.
  if (!std::filesystem::is_regular_file(file, ec)) return false;
  const std::uintmax_t size = std::filesystem::file_size(file, ec);
  // On failure file_size returns the largest possible value, which would pass either minimum
  // below, so the error must be tested first.
  if (ec) return false;
  return player ? size > kPhotoMoreThan : size >= kLogoAtLeast;
}

// A .wmf file can pass PicturePasses as a logo or uniform and yet not be drawable, so the two
// tests answer different questions.
bool PictureDrawable(std::string_view name) { return UCase(platform::Right(Trim(name), 4)) != ".WMF"; }

}  // namespace halvar::game
