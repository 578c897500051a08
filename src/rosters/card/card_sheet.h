// Player cards on label sheets: each chosen player's values (name, ratings,
// statistics of the real or the replay set, positions, team) and where they
// stand on a small card (ten a landscape sheet) or a large one (four a
// portrait sheet), drawn through a painter that a printer, a PDF file or a
// picture stands behind.
#pragma once

#include <string>
#include <vector>

namespace halvar::rosters::card {

enum class CardSize { Small, Large };

// The window's size choices.
inline constexpr const char* kSmallCardCaption = "Small (2 x 3.5 in, 10 a sheet)";
inline constexpr const char* kLargeCardCaption = "Large (5.5 x 4.25 in, 4 a sheet)";
int CardsPerSheet(CardSize size);

struct CardFont {
  std::string face = "Arial";  // "Arial" or "Courier New"
  double size = 10;
  bool bold = false, italic = false;
};

// A printer's printable area starts about this far in from the paper's edge
// (twips). The painters that draw on the whole sheet start their origin
// there, as a printer would, so no text stands at the very edge; the page
// size they report stays the paper's, which the card layouts are made for.
inline constexpr double kSheetMargin = 360;

// Positions and sizes in twips from the printable area's top left corner.
class CardPainter {
 public:
  virtual ~CardPainter() = default;
  virtual void BeginSheet(bool landscape) = 0;
  virtual double PageWidth() const = 0;
  virtual double PageHeight() const = 0;
  virtual double TextWidth(const CardFont& font, const std::string& text) const = 0;
  virtual double LineHeight(const CardFont& font) const = 0;
  virtual void Text(double x, double y, const CardFont& font, const std::string& text) = 0;
  // `path` the photo's host file; empty for the placeholder picture.
  virtual void Picture(double x, double y, double width, double height, const std::string& path) = 0;
  // The natural size of the photo (twips); false when it cannot be read as a picture.
  virtual bool PictureSize(const std::string& path, double& width, double& height) const = 0;
  // The main window's logo, at the foot of a large card: its size (twips),
  // false when there is none to paint.
  virtual bool LogoSize(double& width, double& height) const = 0;
  virtual void Logo(double x, double y, double width, double height) = 0;
  // Sends the sheet out; false when it did not go.
  virtual bool EndSheet() = 0;
};

struct CardValues {
  bool pitcher = false;
  std::string name;
  std::string bats, throws;
  int age = 0;
  int durability = 0, run = 0, bunt = 0, hitAndRun = 0, powerLeft = 0, powerRight = 0;
  bool outfieldArmShown = false, catcherArmShown = false;
  int outfieldArm = 0, catcherArm = 0;
  int primaryPosition = 0;  // 0 with no real fielding games
  std::string positions;    // "C(4 Arm-3) 1B(2)", "Catcher(4 Arm-3)"
  std::string largePositions;
  std::string team;         // "1927 Boston"
  std::string nickname;
  std::string photoPath;    // host path; empty when the file is missing or holds 50 bytes or fewer
  // Batter: games, at bats, runs, hits, 2B, 3B, HR, RBI, SB, BB, K; pitcher: games,
  // starts, complete games, hits, HR, BB, K allowed, wins, losses, saves.
  int games = 0, atBats = 0, runs = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, rbi = 0;
  int steals = 0, walks = 0, strikeouts = 0;
  int starts = 0, complete = 0, wins = 0, losses = 0, saves = 0;
  std::string innings, era;
  // Entries 0 against left-handed opponents, 1 right-handed, 2 both.
  std::string average[3], onBase[3], slugging[3], ops[3], runsCreated[3];
};

// The values of player `index` of team slot `slot` in statistic set `set`
// (1 real, 2 replay) for team `team`'s cards.
CardValues CardValuesOf(int slot, int index, int set, int team);

// The text of the small card's positions line from a player's real games and
// ratings by position (1 to 9) and his catcher arm; the catcher's arm stands in
// the catcher's own parenthesis. `large` writes "   C (4)" with blanks and
// the full name only for a single position.
std::string CardPositionsLine(const int (&games)[10], const int (&ratings)[10], int catcherArm,
                              const std::vector<std::string>& abbreviations, const std::vector<std::string>& fullNames,
                              bool large);

// Where card `n` (from 1) stands on its sheet: column and row from 1.
struct CardPlace {
  int column = 1, row = 1;
  double x = 0, y = 0;
};
CardPlace SmallCardPlace(int n, double pageWidth, double pageHeight);
CardPlace LargeCardPlace(int n, double pageWidth, double pageHeight);

// Draws the cards, a sheet at a time; true only when every sheet went out.
bool DrawCards(CardPainter& painter, CardSize size, const std::vector<CardValues>& cards);

// The players of team slot `slot` who belong to team `team`, in roster order.
std::vector<int> CardPlayers(int slot, int team);

// A painter that writes the sheets as the pages of one PDF file (letter
// paper): the placeholder ball and the program's brand are drawn as lines,
// a JPEG photo goes in as it is (other kinds of picture are left out).
// Headless.
class PdfCardPainter : public CardPainter {
 public:
  void BeginSheet(bool landscape) override;
  double PageWidth() const override { return PaperWidth(); }
  double PageHeight() const override { return PaperHeight(); }
  double TextWidth(const CardFont& font, const std::string& text) const override;
  double LineHeight(const CardFont& font) const override { return font.size * 23; }
  void Text(double x, double y, const CardFont& font, const std::string& text) override;
  void Picture(double x, double y, double width, double height, const std::string& path) override;
  bool PictureSize(const std::string& path, double& width, double& height) const override;
  // The program's brand, as the main window shows it at its foot.
  bool LogoSize(double& width, double& height) const override;
  void Logo(double x, double y, double width, double height) override;
  bool EndSheet() override;
  int Sheets() const { return static_cast<int>(pages_.size()); }
  // The whole file; false when it could not be written (nothing is left of it then).
  bool Save(const std::string& host) const;
  std::string Bytes() const;

 private:
  struct Jpeg {
    std::string bytes;
    int width = 0, height = 0, components = 0;
  };
  static bool ReadJpeg(const std::string& path, Jpeg& out);
  // Page coordinates (points, from the foot) of a place in twips on the sheet.
  double X(double twips) const;
  double Y(double twips) const;
  void Ellipse(double cx, double cy, double rx, double ry, const char* paint);
  void Arc(double cx, double cy, double rx, double ry, double fromDegrees, double spanDegrees);
  double PaperWidth() const { return landscape_ ? 15840 : 12240; }
  double PaperHeight() const { return landscape_ ? 12240 : 15840; }
  bool landscape_ = false;
  std::string page_;
  std::vector<std::pair<bool, std::string>> pages_;
  std::vector<Jpeg> images_;  // /Im1, /Im2, ...
};

}  // namespace halvar::rosters::card
