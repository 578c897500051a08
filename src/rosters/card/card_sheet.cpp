// Player cards on label sheets.
#include "rosters/card/card_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "formulas/lines.h"
#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "league/loader/current_stat_lines.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::rosters::card {

namespace {

namespace pl = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pi = records::pitching_line;
namespace fl = records::fielding_line;
namespace tm = records::team;

// For indexing only: a negative number turns into a huge one, so it has to be tested before it
// comes here.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// "#.000": ".287", "1.000".
std::string Thousandths(double v) {
  // Only a zero in front of the point goes: 0.287 gives ".287", 1 gives "1.000" and -0.05 gives
  // "-.050".
  char text[32];
  std::snprintf(text, sizeof text, "%.3f", v);
  std::string s = text;
  if (s.starts_with("0.")) s.erase(0, 1);
  if (s.starts_with("-0.")) s.erase(1, 1);
  return s;
}
std::string Fixed(double v, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, v);
  return text;
}
// Blank or non-numeric text counts as 0, so a figure that was never formatted prints as ".000"
// rather than failing.
double Value(const std::string& text) { return std::atof(platform::Trim(text).c_str()); }

// A number as a printed number: the sign's place and one blank after.
std::string Printed(int n) { return (n < 0 ? std::to_string(n) : " " + std::to_string(n)) + " "; }
// The last `width` characters of the number after blanks.
std::string Counted(int n, std::size_t width) {
  // The blanks in front are more than `width`, so the cut can't start before the text. For a width
  // of 3, 7 gives "  7" and 1234 loses its front and gives "234".
  const std::string s = std::string(4 + width, ' ') + (n < 0 ? std::to_string(n) : " " + std::to_string(n));
  return s.substr(s.size() - width);
}
// Text shorter than `width` is filled up from the left and longer text keeps its end: ".287" in 6
// places gives two blanks and the figure. That keeps columns straight in the fixed-pitch font.
std::string Last(const std::string& text, std::size_t pad, std::size_t width) {
  const std::string s = std::string(pad, ' ') + text;
  return s.size() <= width ? std::string(width - s.size(), ' ') + s : s.substr(s.size() - width);
}

// Prints items the way a printer's pen moves: across a line, then down.
class Pen {
 public:
  // Keeps a reference, so the painter has to outlive the pen.
  explicit Pen(CardPainter& p) : p_(p) {}
  void At(double x, double y) { x_ = x, y_ = y; }
  void X(double x) { x_ = x; }
  double Y() const { return y_; }
  // Moves right by the text's width each time, but down only at a line's end. It doesn't go back
  // to the left, so the caller sets X before the next line.
  void Print(const CardFont& f, const std::string& text, bool endLine) {
    p_.Text(x_, y_, f, text);
    x_ += p_.TextWidth(f, text);
    if (endLine) y_ += p_.LineHeight(f);
  }
  // Sets X itself, so calls can follow one another down a column. The label is bold and the value
  // plain, whatever weight the font came with.
  void Line(double x, const CardFont& labelFont, const std::string& label, const std::string& value) {
    X(x);
    CardFont bold = labelFont;
    bold.bold = true;
    Print(bold, label, false);
    CardFont plain = labelFont;
    plain.bold = false;
    Print(plain, value, true);
  }

 private:
  CardPainter& p_;
  double x_ = 0, y_ = 0;
};

// A line made of underscores, short by `less` of them: a width worth 50.4 underscores less 3 gives
// 47. A font without width, or a negative count, gives an empty text.
std::string Rule(CardPainter& p, const CardFont& f, double width, double less) {
  const double w = p.TextWidth(f, "_");
  const int n = w > 0 ? static_cast<int>(std::nearbyint(width / w - less)) : 0;
  return std::string(Z(std::max(0, n)), '_');
}

void Photo(CardPainter& p, double x, double y, const CardValues& v, double placeholderTop, double photoTop,
           double scale) {
  // The placeholder first, the photo over it.
  p.Picture(x, y + placeholderTop, 1245 * scale, 1290 * scale, "");
  // A photo without a readable size ends here, with the placeholder already drawn.
  double w = 0, h = 0;
  if (v.photoPath.empty() || !p.PictureSize(v.photoPath, w, h)) return;
  // Caps the height just below 1890 twips and keeps the proportions: 2000 becomes about 1889. The
  // scale comes afterwards, so on the large card, at 1.5, the cap is about 2835.
  if (h > 1890) {
    const double k = 1890 / (h + 1);
    w *= k, h *= k;
  }
  p.Picture(x, y + photoTop, w * scale, h * scale, v.photoPath);
}

// Prints from fixed anchors: the upper half is measured from the top corner, the figures from 48
// percent of the height and the last lines from the foot. A longer or shorter block therefore
// doesn't move the next one.
void SmallCard(CardPainter& p, const CardValues& v, double x0, double y0, double cw, double ch) {
  Pen pen(p);
  const CardFont name{"Arial", 12, true, true};
  pen.At(x0, y0);
  pen.Print(name, v.name, true);
  const CardFont ruleFont{"Arial", 8, true, true};
  pen.At(x0, y0 + 85);
  pen.Print(ruleFont, Rule(p, ruleFont, cw, 3), true);
  Photo(p, x0, y0, v, 325, 325, 1);
  const CardFont courier{"Courier New", 10, false, true};
  const double rx = x0 + 0.49 * cw;
  pen.At(rx, y0 + p.LineHeight(courier) + 75);
  pen.Line(rx, courier, "Bats ", v.bats);
  pen.Line(rx, courier, "Throws ", v.throws);
  // An unknown age is stored as 0 and gets no line; the ratings below it move up.
  if (v.age != 0) pen.Line(rx, courier, "Age ", std::to_string(v.age));
  pen.Line(rx, courier, "Durab", Printed(v.durability));
  pen.Line(rx, courier, "Run", Printed(v.run));
  pen.Line(rx, courier, "Bunt", Printed(v.bunt));
  pen.Line(rx, courier, "H&R", Printed(v.hitAndRun));
  pen.Line(rx, courier, "Pow vL", Printed(v.powerLeft));
  pen.Line(rx, courier, "Pow vR", Printed(v.powerRight));
  const double sy = y0 + 0.48 * ch;
  const double left = x0, right = x0 + 0.45 * cw;
  pen.At(left, sy);
  if (!v.pitcher) {
    // The labels are equally long, so that in the fixed-pitch font the figures after them line up.
    const std::pair<const char*, int> l[] = {{"  G ", v.games}, {" AB ", v.atBats}, {"  R ", v.runs},
                                             {"  H ", v.hits},  {" 2B ", v.doubles}, {" 3B ", v.triples},
                                             {" HR ", v.homeRuns}, {" SB ", v.steals}};
    for (const auto& [label, n] : l) pen.Line(left, courier, label, Counted(n, 3));
    pen.At(right, sy);
    // In the split figures index 0 is against left-handers, 1 against right-handers and 2 the
    // total, the order in which CardValuesOf fills them.
    const std::pair<const char*, std::string> r[] = {{" Avg ", v.average[2]}, {" vsL ", v.average[0]},
                                                     {" vsR ", v.average[1]}, {"  Ob ", v.onBase[2]},
                                                     {"Slug ", v.slugging[2]}, {" Ops ", v.ops[2]},
                                                     {"Rc27 ", v.runsCreated[2]}};
    for (const auto& [label, t] : r) pen.Line(right, courier, label, Last(t, 0, 5));
  } else {
    pen.Line(left, courier, " G ", Counted(v.games, 5));
    pen.Line(left, courier, "GS ", Counted(v.starts, 5));
    pen.Line(left, courier, "IP ", Last(v.innings, 0, 6));
    pen.Line(left, courier, " H ", Counted(v.hits, 5));
    pen.Line(left, courier, "HR ", Counted(v.homeRuns, 5));
    pen.Line(left, courier, "BB ", Counted(v.walks, 5));
    pen.Line(left, courier, " K ", Counted(v.strikeouts, 5));
    pen.At(right, sy);
    pen.Line(right, courier, " ERA ", Last(v.era, 0, 5));
    pen.Line(right, courier, "   W ", Counted(v.wins, 5));
    pen.Line(right, courier, "   L ", Counted(v.losses, 5));
    pen.Line(right, courier, "  Sv ", Counted(v.saves, 5));
    pen.Line(right, courier, " Avg ", Last(v.average[2], 0, 5));
    pen.Line(right, courier, " vsL ", Last(v.average[0], 0, 5));
    pen.Line(right, courier, " vsR ", Last(v.average[1], 0, 5));
  }
  const CardFont big{"Arial", 12, true, true};
  // Centred by the painter's measured width, so how exact it is depends on TextWidth.
  pen.At(x0 + cw / 2 - p.TextWidth(big, v.positions) / 2 - 1, y0 + ch - 800);
  pen.Print(big, v.positions, true);
  const CardFont plain8{"Arial", 8, false, false};
  pen.At(x0, y0 + ch - 650);
  pen.Print(plain8, Rule(p, plain8, cw, 3), true);
  pen.At(x0 + cw / 2 - p.TextWidth(big, v.team) / 2, y0 + ch - 475);
  pen.Print(big, v.team, true);
}

void LargeCard(CardPainter& p, const CardValues& v, double x0, double y0, double w, double h,
               const std::vector<std::string>& positionNames) {
  Pen pen(p);
  const CardFont name{"Arial", 18, true, true};
  pen.At(x0, y0);
  pen.Print(name, v.name, false);
  // The names are indexed by position number from 1, so the list needs at least ten entries. A
  // player without a fielding position is shown as "DH".
  const std::string abbreviation = v.primaryPosition >= 1 && v.primaryPosition <= 9 ? positionNames[Z(v.primaryPosition)] : "DH";
  pen.At(x0 + w - p.TextWidth(name, abbreviation) - 600, y0);
  pen.Print(name, abbreviation, false);
  const CardFont rule{"Arial", 8, false, false};
  pen.At(x0, y0 + 290);
  pen.Print(rule, Rule(p, rule, w, 5), true);
  // The name line's height; the placeholder and the photo hang below it by different amounts.
  const double t = p.LineHeight(CardFont{"Arial", 18, true, true});
  Photo(p, x0, y0, v, t + 5 + 250, t + 75, 1.5);
  CardFont courier{"Courier New", 10, false, true};
  const double top = y0 + 0.1 * h - 250;
  pen.At(x0 + w - 1700, top);
  pen.Line(x0 + w - 1700, courier, "Bats ", v.bats);
  pen.Line(x0 + w - 1700, courier, "Throws ", v.throws);
  if (v.age != 0) pen.Line(x0 + w - 1700, courier, "Age ", std::to_string(v.age));
  const double rx = x0 + 0.35 * w;
  // Starts again at the same height as the block at the right edge, so the two stand side by side.
  pen.At(rx, top);
  pen.Line(rx, courier, "Durability", Printed(v.durability));
  pen.Line(rx, courier, "Run", Printed(v.run));
  pen.Line(rx, courier, "Bunt", Printed(v.bunt));
  pen.Line(rx, courier, "Hit & Run", Printed(v.hitAndRun));
  pen.Line(rx, courier, "Power vs Lefty", Printed(v.powerLeft));
  pen.Line(rx, courier, "Power vs Righty", Printed(v.powerRight));
  // The arm lines depend on games at those positions, so this block varies in length; the nickname
  // has a fixed place of its own below.
  if (v.outfieldArmShown) pen.Line(rx, courier, "Outfield Arm", Printed(v.outfieldArm));
  if (v.catcherArmShown) pen.Line(rx, courier, "Catcher Arm", Printed(v.catcherArm));
  const CardFont nick{"Arial", 14, true, true};
  pen.At(rx, y0 + 0.37 * h);
  pen.Print(nick, v.nickname, true);
  pen.At(x0, y0 + 0.48 * h);
  CardFont boldCourier = courier;
  boldCourier.bold = true;
  if (!v.pitcher) {
    // Each title ends where its column ends: the widths in the row below are 3, 4, 4, 4, 3, 3, 3,
    // 4, 4, 4, 4 and 6, or 46 characters together. Changing one means changing both.
    pen.Print(boldCourier, "  G  AB   R   H 2B 3B HR RBI  SB  BB   K   AVG", true);
    pen.X(x0);
    const std::string row = Counted(v.games, 3) + Counted(v.atBats, 4) + Counted(v.runs, 4) + Counted(v.hits, 4) +
                            Counted(v.doubles, 3) + Counted(v.triples, 3) + Counted(v.homeRuns, 3) + Counted(v.rbi, 4) +
                            Counted(v.steals, 4) + Counted(v.walks, 4) + Counted(v.strikeouts, 4) +
                            Last(v.average[2], 7, 6);
    pen.Print(courier, row, true);
    // An empty text draws nothing but still moves the pen down, leaving a blank line between the
    // two tables.
    pen.Print(courier, "", true);
    pen.X(x0);
    pen.Print(boldCourier, "            Avg  Slug    Ob   Ops  Rc27", true);
    const char* labels[] = {"      vsL ", "      vsR ", "      Tot "};
    for (int i = 0; i < 3; ++i) {
      pen.X(x0);
      // Printed without ending the line, so that the plain figures follow on the same one. The
      // label's 10 characters and the first column's 5 end under "Avg".
      pen.Print(boldCourier, labels[i], false);
      // Each row its own runs created, the both-hands figure only on its own row.
      pen.Print(courier,
                Last(v.average[i], 6, 5) + Last(v.slugging[i], 6, 6) + Last(v.onBase[i], 6, 6) + Last(v.ops[i], 6, 6) +
                    Last(v.runsCreated[i], 6, 6),
                true);
    }
  } else {
    // The same tie between titles and widths as in the batting table: 3, 3, 3, 6, 4, 3, 4, 4, 3,
    // 3, 3 and 6.
    pen.Print(boldCourier, "  G GS CG    IP   H HR  BB   K  W  L SV   ERA", true);
    pen.X(x0);
    const std::string row = Counted(v.games, 3) + Counted(v.starts, 3) + Counted(v.complete, 3) +
                            Last(v.innings, 4, 6) + Counted(v.hits, 4) + Counted(v.homeRuns, 3) + Counted(v.walks, 4) +
                            Counted(v.strikeouts, 4) + Counted(v.wins, 3) + Counted(v.losses, 3) + Counted(v.saves, 3) +
                            Last(v.era, 6, 6);
    pen.Print(courier, row, true);
    pen.Print(courier, "", true);
    pen.X(x0);
    // No runs created column here, since CardValuesOf fills those texts for batters only.
    pen.Print(boldCourier, "              Avg  Slug    Ob   Ops", true);
    const char* labels[] = {"        vsL ", "        vsR ", "        Tot "};
    for (int i = 0; i < 3; ++i) {
      pen.X(x0);
      pen.Print(boldCourier, labels[i], false);
      pen.Print(courier, Last(v.average[i], 6, 5) + Last(v.slugging[i], 6, 6) + Last(v.onBase[i], 6, 6) + Last(v.ops[i], 6, 6),
                true);
    }
  }
  const CardFont pos{"Arial", 12, true, true};
  // From here on everything is measured upwards from the card's foot.
  pen.At(x0 + w / 2 - p.TextWidth(pos, v.largePositions) / 2 - 1, y0 + h - 2250);
  pen.Print(pos, v.largePositions, true);
  pen.At(x0, y0 + h - 2000);
  pen.Print(rule, Rule(p, rule, w, 5), true);
  const CardFont team{"Arial", 18, true, true};
  pen.At(x0 + w / 2 - p.TextWidth(team, v.team) / 2, y0 + h - 1725);
  pen.Print(team, v.team, true);
  pen.At(x0, y0 + h - 1400);
  pen.Print(rule, Rule(p, rule, w, 5), true);
  // The logo at half its size, centred above the foot.
  double logoWidth = 0, logoHeight = 0;
  // A painter that reports no logo size leaves the space empty.
  if (p.LogoSize(logoWidth, logoHeight)) {
    logoWidth /= 2, logoHeight /= 2;
    p.Logo(x0 + w / 2 - logoWidth / 2, y0 + h - logoHeight - 475, logoWidth, logoHeight);
  }
}

}  // namespace

// Small cards stand five across and two down, large ones two by two; the two place functions rest
// on these counts.
int CardsPerSheet(CardSize size) { return size == CardSize::Small ? 10 : 4; }

// Returns places in the slot's table, counted from 1, which CardValuesOf takes as its index. A row
// with a blank last name is an unused one and is passed over.
std::vector<int> CardPlayers(int slot, int team) {
  std::vector<int> players;
  const auto& table = league::TeamLoader().GamePlayers[Z(slot)];
  for (int p = 1; p <= 100; ++p)
    if (table[Z(p)].Get(pl::TeamNumber) == team && !platform::Trim(table[Z(p)].Get(pl::LastName)).empty())
      players.push_back(p);
  return players;
}

std::string CardPositionsLine(const int (&games)[10], const int (&ratings)[10], int catcherArm,
                              const std::vector<std::string>& abbreviations, const std::vector<std::string>& fullNames,
                              bool large) {
  int primary = 0, most = 0, count = 0, only = 0;
  for (int p = 1; p <= 9; ++p) {
    // Only a greater count replaces the leader, so on a tie the lower position number stays
    // primary.
    if (games[p] > most) most = games[p], primary = p;
    if (games[p] > 0) ++count, only = p;
  }
  // Without this the cut of the last parenthesis further down would work on an empty line.
  if (count == 0) return {};
  // Only when most of his games were as a catcher. With names C and 1B, ratings 7 and 5 and an arm
  // of 3, the line reads "C(7) 1B(5 Arm-3)".
  const std::string arm = primary == 2 ? " Arm-" + std::to_string(catcherArm) : "";
  // A list too short for the position gives an empty name instead of a read past its end.
  auto name = [&](const std::vector<std::string>& names, int p) { return Z(p) < names.size() ? names[Z(p)] : ""; };
  std::string line;
  // A single position has room for its full name; several are shown by their abbreviations, in the
  // order of their numbers.
  if (count == 1) {
    line = name(fullNames, only) + "(" + std::to_string(ratings[only]) + ")";
  } else {
    for (int p = 1; p <= 9; ++p)
      if (games[p] > 0)
        line += (large ? "   " : " ") + name(abbreviations, p) + (large ? " (" : "(") + std::to_string(ratings[p]) + ")";
  }
  // A catcher's arm goes in the line's last parenthesis, whichever position closes it.
  if (!arm.empty()) line = line.substr(0, line.size() - 1) + arm + ")";
  return platform::Trim(line);
}

CardPlace SmallCardPlace(int n, double pageWidth, double pageHeight) {
  CardPlace place;
  // Inches of a landscape letter sheet turned into shares of the page: five cards of 2 inches and
  // two margins of 0.5 fill 11, two of 3.5 and two margins of 0.75 fill 8.5.
  const double cw = 2.0 / 11 * pageWidth, ch = 3.5 / 8.5 * pageHeight;
  const double lm = 0.5 / 11 * pageWidth, tm = 0.75 / 8.5 * pageHeight - 50;
  place.column = n - static_cast<int>(n / 5.01) * 5;
  // `n` counts on from 1 across all sheets. Cards 1 to 5 are in the upper row and 6 to 10 in the
  // lower; card 11 gives 10 / 5 = 2, which is even, so it is in the upper row again.
  place.row = ((n - 1) / 5) % 2 == 1 ? 2 : 1;
  place.x = lm + (place.column - 1) * cw + 1;
  place.y = tm + 1 + (place.row == 2 ? ch : 0);
  return place;
}

// Odd numbers stand left and even ones right. Card 7 has (7 - 1) % 4 = 2, so it opens the lower
// row of the second sheet.
CardPlace LargeCardPlace(int n, double pageWidth, double pageHeight) {
  CardPlace place;
  // The card takes 95 percent of half the page, which leaves room for the gap of 150 between the
  // columns.
  const double w = pageWidth / 2 * 0.95, h = pageHeight / 2;
  place.column = n % 2 == 1 ? 1 : 2;
  place.row = (n - 1) % 4 <= 1 ? 1 : 2;
  place.x = place.column == 1 ? 1 : 150 + w;
  place.y = place.row == 1 ? 1 : 1 + h;
  return place;
}

// Begins and ends every sheet itself: 12 small cards make one sheet of 10 and one of 2. A sheet
// that fails turns the result false but doesn't stop the others, and an empty list returns false
// without opening a sheet.
bool DrawCards(CardPainter& painter, CardSize size, const std::vector<CardValues>& cards) {
  const int perSheet = CardsPerSheet(size);
  const bool landscape = size == CardSize::Small;
  bool everySheet = true;
  bool open = false;
  const auto& names = league::League().names;
  const std::vector<std::string> positionNames(names.PositionNames.begin(), names.PositionNames.end());
  for (std::size_t k = 0; k < cards.size(); ++k) {
    const int n = static_cast<int>(k) + 1;
    if (!open) {
      painter.BeginSheet(landscape);
      open = true;
    }
    // Asked only after BeginSheet has told the painter which way the paper lies.
    const double W = painter.PageWidth(), H = painter.PageHeight();
    if (size == CardSize::Small) {
      const CardPlace at = SmallCardPlace(n, W, H);
      SmallCard(painter, cards[k], at.x, at.y, 2.0 / 11 * W, 3.5 / 8.5 * H);
    } else {
      const CardPlace at = LargeCardPlace(n, W, H);
      LargeCard(painter, cards[k], at.x, at.y, W / 2 * 0.95, H / 2, positionNames);
    }
    // The last card closes its sheet even when that isn't full, or the sheet would be lost.
    if (n % perSheet == 0 || k + 1 == cards.size()) {
      if (!painter.EndSheet()) everySheet = false;
      open = false;
    }
  }
  return everySheet && !cards.empty();
}

// Gathers everything a card prints, so that drawing needs no records. `slot` and `index` have to
// name an existing player entry, as it is read at once.
CardValues CardValuesOf(int slot, int index, int set, int team) {
  CardValues v;
  auto& loader = league::TeamLoader();
  const records::PlayerRecord& p = loader.GamePlayers[Z(slot)][Z(index)];
  // Any other set is brought to the nearest valid one: 0 becomes 1 and 5 becomes 2.
  const std::size_t k = Z(std::clamp(set, 1, 2));
  v.pitcher = p.Pitching(1).Get(pi::BattersFaced) > p.RealBattingTotals().Get(bl::AtBats);
  v.name = platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName));
  v.bats = p.Get(pl::Bats);
  v.throws = p.Get(pl::Throws);
  v.age = p.Get(pl::Age);
  // The bunt rating is stored 100 higher than it is shown: 105 prints as 5.
  v.durability = p.Get(pl::Durability), v.run = p.Get(pl::BaseRunningRating), v.bunt = p.Get(pl::BuntSacRating) - 100;
  v.hitAndRun = p.Get(pl::HitAndRunRating), v.powerLeft = p.Get(pl::PowerVsLeft), v.powerRight = p.Get(pl::PowerVsRight);
  v.outfieldArm = p.Get(pl::OutfieldArm), v.catcherArm = p.Get(pl::CatcherArm);
  int games[10] = {}, ratings[10] = {};
  // The ratings a game's set-up would put in the position table: outside a
  // game the table holds none for the club printed.
  const league::PositionRatingResult rated = league::FreshPositionRatings(p);
  for (int pos = 1; pos <= 9; ++pos) {
    // The games come from the real set even when the other is printed, so positions and arm lines
    // don't change with it.
    games[pos] = p.Fielding(pos, records::stat_set::kReal).Get(fl::Games);
    ratings[pos] = rated.range[Z(pos)];
  }
  v.outfieldArmShown = games[7] + games[8] + games[9] > 0;
  v.catcherArmShown = games[2] > 0;
  // The same tie rule as in CardPositionsLine, so the card's abbreviation and its arm rating refer
  // to the same position. It stays 0 for a player without fielding games.
  int most = 0;
  for (int pos = 1; pos <= 9; ++pos)
    if (games[pos] > most) most = games[pos], v.primaryPosition = pos;
  const auto& names = league::League().names;
  const std::vector<std::string> abbreviations(names.PositionNames.begin(), names.PositionNames.end());
  const std::vector<std::string> fullNames(names.PositionFullNames.begin(), names.PositionFullNames.end());
  v.positions = CardPositionsLine(games, ratings, v.catcherArm, abbreviations, fullNames, false);
  v.largePositions = CardPositionsLine(games, ratings, v.catcherArm, abbreviations, fullNames, true);
  const auto& table = league::League().teams.TeamTable;
  // A team number outside the table leaves the club's line empty.
  if (team >= 0 && Z(team) < table.size())
    v.team = std::to_string(table[Z(team)].Get(tm::Year)) + " " + platform::Trim(table[Z(team)].Get(tm::City));
  if (slot >= 0 && Z(slot) < loader.PlayerNicknames.size() && Z(index) < loader.PlayerNicknames[Z(slot)].size())
    v.nickname = platform::Trim(loader.PlayerNicknames[Z(slot)][Z(index)]);
  const std::string photo = platform::Trim(p.Get(pl::PhotoFile));
  const std::string& folder = league::League().folders.PlayerPhotoFolder;
  // The name has to pass as a plain file name and the folder has to be set; otherwise the path
  // stays empty and the card keeps its placeholder.
  if (!photo.empty() && platform::IsPlainFileName(photo) && !folder.empty()) {
    const std::filesystem::path host = platform::HostPath(platform::JoinWindows(folder, photo));
    // With an error code the file checks return instead of throwing, so a missing file simply
    // means no photo. One of 50 bytes or fewer is passed over as well.
    std::error_code ec;
    // Looked up only: nothing is created.
    if (std::filesystem::is_regular_file(host, ec) && std::filesystem::file_size(host, ec) > 50 && !ec)
      v.photoPath = host.string();
  }
  // The stat lines of the set shown.
  const int shown = static_cast<int>(k);
  // One shared set of result texts: the format call below has to come first, and its texts have to
  // be copied into the card before anything formats another player.
  auto& f = formulas::Formulas();
  if (!v.pitcher) {
    const auto x = p.BattingExtra(static_cast<int>(k));
    v.games = x.Get(bx::Games), v.runs = x.Get(bx::Runs), v.steals = x.Get(bx::StolenBases);
    // Lines k and k + 3 are the two hands of one set, 1 and 4 or 2 and 5; adding them gives the
    // season's counts.
    const formulas::LineCounts c = formulas::BothHandsOf(p.Batting(k), p.Batting(k + 3));
    v.atBats = c.AtBats, v.hits = c.Hits, v.doubles = c.Doubles, v.triples = c.Triples, v.homeRuns = c.HomeRuns;
    v.rbi = c.RunsBattedIn, v.walks = c.Walks, v.strikeouts = c.Strikeouts;
    league::FormatBattingLine(slot, index, shown, engine::TheGame().Today.playoff);
    for (int i = 0; i < 3; ++i) {
      v.average[i] = Thousandths(Value(f.AverageTexts[Z(i)]));
      v.onBase[i] = Thousandths(Value(f.OnBaseTexts[Z(i)]));
      v.slugging[i] = Thousandths(Value(f.SluggingTexts[Z(i)]));
      // Added from the two texts rather than from the counts, so it agrees with what they say:
      // .600 and .700 give "1.300".
      v.ops[i] = Thousandths(Value(f.OnBaseTexts[Z(i)]) + Value(f.SluggingTexts[Z(i)]));
      v.runsCreated[i] = Fixed(Value(f.RunsCreatedTexts[Z(i)]), 1);
    }
  } else {
    const auto l = p.Pitching(static_cast<int>(k));
    v.games = l.Get(pi::Games), v.starts = l.Get(pi::GamesStarted), v.complete = l.Get(pi::CompleteGames);
    v.wins = l.Get(pi::Wins), v.losses = l.Get(pi::Losses), v.saves = l.Get(pi::Saves);
    // What he allowed is kept by hand like the batting lines, so hits, home runs, walks and
    // strikeouts are sums, while games, wins and saves come from his pitching line.
    const formulas::LineCounts a = formulas::BothHandsOf(p.PitchingAllowed(k), p.PitchingAllowed(k + 3));
    v.hits = a.Hits, v.homeRuns = a.HomeRuns, v.walks = a.Walks, v.strikeouts = a.Strikeouts;
    league::FormatPitchingLine(slot, index, shown, engine::TheGame().Today.playoff);
    // The innings stay as the formatter wrote them; the earned run average is read back as a
    // number and set to two decimals.
    v.innings = f.NumberText;
    v.era = Fixed(Value(f.NumberText2), 2);
    for (int i = 0; i < 3; ++i) {
      v.average[i] = Thousandths(Value(f.OpponentAverageTexts[Z(i)]));
      v.onBase[i] = Thousandths(Value(f.OpponentOnBaseTexts[Z(i)]));
      v.slugging[i] = Thousandths(Value(f.OpponentSluggingTexts[Z(i)]));
      v.ops[i] = Thousandths(Value(f.OpponentOnBaseTexts[Z(i)]) + Value(f.OpponentSluggingTexts[Z(i)]));
    }
  }
  return v;
}

}  // namespace halvar::rosters::card
