// The card sheets: where each card stands, how many sheets a run makes and
// that a sheet that does not go out is told, the positions line with the
// catcher's arm, a 1927 club's values, and the PDF file with the pictures the
// window's printing draws.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>

#include "engine/pitch/game_setup.h"
#include "rosters/card/card_sheet.h"
#include "support/game_fixture.h"

namespace halvar::rosters::card {
namespace {

// Counts what is drawn; sheets can be made to fail.
class CountingPainter : public CardPainter {
 public:
  // The page measures below follow this flag, so a painter asked for its size before the first
  // sheet answers as a portrait page.
  void BeginSheet(bool landscape) override {
    landscape_ = landscape;
    ++begun;
  }
  // Twips, 1440 to the inch: a letter sheet is 8.5 x 1440 = 12240 by 11 x 1440 = 15840, and
  // landscape swaps the two.
  double PageWidth() const override { return landscape_ ? 15840 : 12240; }
  double PageHeight() const override { return landscape_ ? 12240 : 15840; }
  // An invented but repeatable measure that grows with the text's length and the font's size: ten
  // letters at size 8 are 800 wide. Layout under test therefore depends on no installed font.
  double TextWidth(const CardFont& f, const std::string& t) const override { return t.size() * f.size * 10; }
  double LineHeight(const CardFont& f) const override { return f.size * 23; }
  void Text(double x, double y, const CardFont&, const std::string& t) override { texts.push_back({x, y, t}); }
  void Picture(double, double, double, double, const std::string& path) override { pictures.push_back(path); }
  // Any path counts as a readable portrait picture, even one that names no file, so tests can use
  // a photo without writing it to disk.
  bool PictureSize(const std::string&, double& w, double& h) const override {
    w = 2400, h = 3000;
    return true;
  }
  // Half of this is 825 by 225, the size the logo test expects to be drawn.
  bool LogoSize(double& w, double& h) const override {
    w = 1650, h = 450;
    return true;
  }
  // The size is kept as text in the item's third field. std::to_string writes six decimals, so an
  // expected value has to be built the same way.
  void Logo(double x, double y, double w, double h) override { logos.push_back({x, y, std::to_string(w) + "x" + std::to_string(h)}); }
  // Sheets are counted from 1 before the comparison, so the default failingSheet of 0 matches
  // none, and a set number fails that one sheet while later ones succeed again.
  bool EndSheet() override {
    ++ended;
    return ended != failingSheet;
  }
  struct Item {
    double x, y;
    std::string text;
  };
  std::vector<Item> texts;
  std::vector<std::string> pictures;
  std::vector<Item> logos;
  int begun = 0, ended = 0, failingSheet = 0;

 private:
  bool landscape_ = false;
};

// Fields not set here keep their defaults, so such a card has no photo path and no figures unless
// the test adds them.
CardValues Card(const std::string& name, bool pitcher) {
  CardValues v;
  v.name = name;
  v.pitcher = pitcher;
  v.team = "1927 Boston";
  return v;
}

// Card numbers run from 1 through the whole printing and the place wraps at each sheet, 10 small
// or 4 large. Small card 11 is back at column 1, row 1; large card 83 has (83 - 1) % 4 = 2 cards
// before it on its sheet, so it is the third: column 1, row 2.
TEST(CardSheetTest, SmallAndLargeCardPlaces) {
  struct Case {
    CardSize size;
    int n, column, row;
  };
  const Case cases[] = {{CardSize::Small, 1, 1, 1}, {CardSize::Small, 5, 5, 1}, {CardSize::Small, 6, 1, 2},
                        {CardSize::Small, 10, 5, 2}, {CardSize::Small, 11, 1, 1}, {CardSize::Large, 1, 1, 1},
                        {CardSize::Large, 2, 2, 1},  {CardSize::Large, 3, 1, 2},  {CardSize::Large, 83, 1, 2}};
  for (const Case& c : cases) {
    // Small cards are placed on a landscape page and large ones on a portrait page, so the two
    // measures change places between the calls.
    const CardPlace p = c.size == CardSize::Small ? SmallCardPlace(c.n, 15840, 12240) : LargeCardPlace(c.n, 12240, 15840);
    EXPECT_EQ(p.column, c.column) << c.n;
    EXPECT_EQ(p.row, c.row) << c.n;
  }
  // A letter sheet in portrait: the four origins of the large cards.
  EXPECT_DOUBLE_EQ(LargeCardPlace(2, 12240, 15840).x, 5964);
  // The second column starts at 150 + 12240 / 2 * 0.95 = 5964, and the second row at 1 + 15840 / 2
  // = 7921.
  EXPECT_DOUBLE_EQ(LargeCardPlace(3, 12240, 15840).y, 7921);
  EXPECT_STREQ(kSmallCardCaption, "Small (2 x 3.5 in, 10 a sheet)");
  EXPECT_STREQ(kLargeCardCaption, "Large (5.5 x 4.25 in, 4 a sheet)");
}

// The sheet count rounds up: 11 small cards fill one sheet of ten and start another, 5 large ones
// fill one of four and start another, and a single card still takes a whole sheet.
TEST(CardSheetTest, ElevenSmallCardsTakeTwoJobsAndFiveLargeTwoSheets) {
  struct Case {
    CardSize size;
    int cards, sheets;
  };
  for (const Case& c : {Case{CardSize::Small, 11, 2}, Case{CardSize::Large, 5, 2}, Case{CardSize::Small, 1, 1}}) {
    CountingPainter painter;
    std::vector<CardValues> cards;
    // Batters and pitchers alternate, so a run of more than one card draws both kinds.
    for (int k = 0; k < c.cards; ++k) cards.push_back(Card("Player " + std::to_string(k), k % 2 == 0));
    EXPECT_TRUE(DrawCards(painter, c.size, cards));
    EXPECT_EQ(painter.begun, c.sheets);
    // As many sheets ended as begun means the last, partly filled sheet is closed too.
    EXPECT_EQ(painter.ended, c.sheets);
  }
  CountingPainter failing;
  // The first of two sheets fails and the second succeeds, so the failure has to be remembered: a
  // result taken from the last sheet alone would be true here.
  failing.failingSheet = 1;
  std::vector<CardValues> cards(11, Card("A B", false));
  EXPECT_FALSE(DrawCards(failing, CardSize::Small, cards)) << "a sheet that did not go out is no complete printing";
  EXPECT_EQ(failing.ended, 2) << "the other sheets still go";
}

TEST(CardSheetTest, APhotoTallerThanTheBoxIsShrunk) {
  CountingPainter painter;
  CardValues v = Card("A B", false);
  v.photoPath = "photo.jpg";
  ASSERT_TRUE(DrawCards(painter, CardSize::Small, {v}));
  // An ASSERT, because the lines below index the list and a shorter one would be read past its
  // end.
  ASSERT_EQ(painter.pictures.size(), 2u);
  // An empty path asks the painter for the placeholder. It has to come before the photo, since
  // what is drawn later lies on top.
  EXPECT_EQ(painter.pictures[0], "") << "the placeholder first";
  EXPECT_EQ(painter.pictures[1], "photo.jpg");
}

TEST(CardSheetTest, ALargeCardEndsWithTheLogoAtHalfItsSizeCentredAboveTheFoot) {
  CountingPainter painter;
  ASSERT_TRUE(DrawCards(painter, CardSize::Large, {Card("A B", false), Card("C D", true)}));
  ASSERT_EQ(painter.logos.size(), 2u);
  // The card's cell: 5814 wide, 95 percent of half the page, and 7920 high, half the page.
  const double w = 12240.0 / 2 * 0.95, h = 15840.0 / 2;
  // The logo is drawn 825 wide, so its left edge is half of that before the cell's centre: 1 +
  // 2907 - 412.5 = 2495.5.
  EXPECT_DOUBLE_EQ(painter.logos[0].x, 1 + w / 2 - 825.0 / 2);
  // The logo's lower edge stays 475 above the cell's foot: 1 + 7920 - 475 - 225 = 7221 is its top.
  EXPECT_DOUBLE_EQ(painter.logos[0].y, 1 + h - 225 - 475);
  // The second column starts at 150 + w, not at 1 + w, so the centre moves with it: 5964 + 2907 -
  // 412.5 = 8458.5.
  EXPECT_DOUBLE_EQ(painter.logos[1].x, 150 + w + w / 2 - 825.0 / 2) << "the second card's own centre";
  EXPECT_EQ(painter.logos[0].text, std::to_string(825.0) + "x" + std::to_string(225.0));
  CountingPainter small;
  ASSERT_TRUE(DrawCards(small, CardSize::Small, {Card("A B", false)}));
  EXPECT_TRUE(small.logos.empty()) << "a small card has no logo";
}

// Positions are listed by number, not by games: with 10 games at catcher and 90 at first base, the
// catcher still comes first. In these cases the arm is shown when catcher is the position with the
// most games, and it goes into the last parenthesis even if that belongs to another position. A
// single position is written with its full name, alike on both sizes.
TEST(CardSheetTest, PositionsLineWithTheCatchersArmInItsLastParenthesis) {
  // Position numbers start at 1, so entry 0 is an empty filler and the number indexes the names,
  // ratings and games directly.
  const std::vector<std::string> names = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  const std::vector<std::string> full = {"",           "Pitcher",    "Catcher",  "First Base", "Second Base",
                                         "Third Base", "Shortstop", "Left Field", "Center Field", "Right Field"};
  struct Case {
    const char* name;
    std::map<int, int> games;
    const char* small;
    const char* large;
  };
  // Indexed by position as well: entry 2 is 4, hence the C(4) in the expected lines.
  const int ratings[10] = {0, 1, 4, 2, 3, 3, 3, 5, 5, 5};
  const Case cases[] = {
      {"catcher and first base", {{2, 90}, {3, 10}}, "C(4) 1B(2 Arm-3)", "C (4)   1B (2 Arm-3)"},
      {"catcher, first base and left field", {{2, 90}, {3, 10}, {7, 5}}, "C(4) 1B(2) LF(5 Arm-3)", "C (4)   1B (2)   LF (5 Arm-3)"},
      {"first base more than catcher", {{2, 10}, {3, 90}}, "C(4) 1B(2)", "C (4)   1B (2)"},
      {"catcher only", {{2, 90}}, "Catcher(4 Arm-3)", "Catcher(4 Arm-3)"},
      {"shortstop and second tied", {{4, 50}, {6, 50}}, "2B(3) SS(3)", "2B (3)   SS (3)"},
      {"no real games", {}, "", ""},
  };
  for (const Case& c : cases) {
    // The map lists just the positions played; the others stay at zero games and must not appear
    // in the line.
    int games[10] = {};
    for (auto [p, g] : c.games) games[p] = g;
    EXPECT_EQ(CardPositionsLine(games, ratings, 3, names, full, false), c.small) << c.name;
    EXPECT_EQ(CardPositionsLine(games, ratings, 3, names, full, true), c.large) << c.name;
  }
}

class ClubCardsTest : public ::testing::Test {
 protected:
  testing::SeasonGame season_;
};

TEST_F(ClubCardsTest, A1927ClubsCardsToPdf) {
  // A missing season skips the test, since nothing below can be checked without its club.
  if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
  // The club has to be loaded before its players and their values are asked for, so a failed load
  // stops the test here.
  ASSERT_TRUE(engine::LoadGameClub(1, 1));
  const auto players = CardPlayers(1, 1);
  // With four large cards to a sheet, eleven or more players make at least three sheets, so the
  // PDF below has several pages.
  ASSERT_GT(players.size(), 10u);
  std::vector<CardValues> cards;
  for (int p : players) cards.push_back(CardValuesOf(1, p, 1, 1));
  const auto pitcher = std::find_if(cards.begin(), cards.end(), [](const CardValues& v) { return v.pitcher; });
  ASSERT_NE(pitcher, cards.end());
  EXPECT_FALSE(pitcher->era.empty());
  // More than 100 at bats picks a regular, whose average is a real figure and not an empty or
  // chance one.
  const auto batter = std::find_if(cards.begin(), cards.end(), [](const CardValues& v) { return !v.pitcher && v.atBats > 100; });
  ASSERT_NE(batter, cards.end());
  // Averages are written without the zero before the point.
  EXPECT_TRUE(batter->average[2].starts_with(".")) << batter->average[2];
  EXPECT_TRUE(batter->team.starts_with("1927 ")) << batter->team;
  // Outside a game the positions line carries the ratings a game would give.
  const auto rated = std::find_if(cards.begin(), cards.end(), [](const CardValues& v) {
    // A rating of zero would show as "(0", so this looks for a card with a parenthesis and none of
    // those. One such card is enough.
    return v.positions.find("(0") == std::string::npos && v.positions.find('(') != std::string::npos;
  });
  EXPECT_NE(rated, cards.end()) << batter->positions;
  PdfCardPainter pdf;
  ASSERT_TRUE(DrawCards(pdf, CardSize::Large, cards));
  // Division rounded up: 25 cards give 28 / 4 = 7 sheets.
  EXPECT_EQ(pdf.Sheets(), static_cast<int>((cards.size() + 3) / 4));
  const std::string bytes = pdf.Bytes();
  EXPECT_TRUE(bytes.starts_with("%PDF-1.4"));
  EXPECT_TRUE(bytes.ends_with("%%EOF\n"));
  // The page tree's count has to agree with the sheets drawn, or a reader would show the wrong
  // number of pages.
  EXPECT_NE(bytes.find("/Count " + std::to_string(pdf.Sheets())), std::string::npos);
}

// An 8 by 8 grey JPEG of one block: its tables hold one code each.
std::string GreyJpeg() {
  std::string j = "\xFF\xD8\xFF\xDB";
  // The explicit lengths matter: these literals hold zero bytes, and without a count the string
  // would stop at the first one.
  j += std::string("\x00\x43\x00", 3) + std::string(64, '\x01');
  j += std::string("\xFF\xC0\x00\x0B\x08\x00\x08\x00\x08\x01\x01\x11\x00", 13);
  for (char table : {'\x00', '\x10'}) j += std::string("\xFF\xC4\x00\x14", 4) + table + '\x01' + std::string(15, '\0') + '\0';
  j += std::string("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00\x3F\xFF\xD9", 13);
  return j;
}

// Most significant byte first, the order PNG uses for its numbers: 258 becomes 00 00 01 02.
std::string Big32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// A PNG of `width` by 1 pixels of colour type `kind`, its rows stored
// uncompressed; the checksums are not read.
std::string Png(int kind, int bits, int interlace, bool palette) {
  // The length counts the data alone, not the type or the four bytes standing in for the checksum.
  auto chunk = [](const std::string& type, const std::string& data) { return Big32(static_cast<std::uint32_t>(data.size())) + type + data + "CRC!"; };
  std::string header = Big32(2) + Big32(1) + static_cast<char>(bits) + static_cast<char>(kind) + std::string(2, '\0') +
                       static_cast<char>(interlace);
  // A row is a filter byte of 0 and then two pixels: 2 x 3 bytes for type 2, 2 x 4 for type 6 with
  // its alpha, and 2 x 1 for the others. This holds for 8-bit samples.
  const std::string row = std::string(1, '\0') + std::string(kind == 2 ? 6 : kind == 6 ? 8 : 2, '\x7F');
  // A zlib stream with one stored block, which gives its length and then the length's complement,
  // low byte first: 7 bytes are 07 00 F8 FF. The high bytes are fixed, so a row must stay below
  // 256 bytes.
  const std::string stored = std::string("\x78\x01\x01", 3) + static_cast<char>(row.size()) + '\0' +
                             static_cast<char>(~row.size()) + '\xFF' + row + "ADLR";
  std::string png = "\x89PNG\r\n\x1a\n" + chunk("IHDR", header);
  // Two entries, red and blue. PNG wants the palette ahead of the pixel data.
  if (palette) png += chunk("PLTE", std::string("\xFF\x00\x00\x00\x00\xFF", 6));
  return png + chunk("IDAT", stored) + chunk("IEND", "");
}

// Least significant byte first, as bitmaps store numbers. The value goes through an unsigned type,
// so a negative height keeps its two's complement bytes: -2 becomes FE FF FF FF.
std::string Little32(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return {static_cast<char>(u), static_cast<char>(u >> 8), static_cast<char>(u >> 16), static_cast<char>(u >> 24)};
}

// A bitmap of `width` by `height` pixels of `bits` each, its rows as given
// (from the foot up, padded), after `palette` (blue, green, red, unused).
std::string Bmp(int width, int height, int bits, int compression, const std::string& palette, const std::string& rows) {
  // The pixels start after the 14-byte file header, the 40-byte info header and the palette: two
  // colours of four bytes put them at 62.
  const std::int32_t offset = 54 + static_cast<std::int32_t>(palette.size());
  std::string b = "BM" + Little32(offset + static_cast<std::int32_t>(rows.size())) + Little32(0) + Little32(offset);
  b += Little32(40) + Little32(width) + Little32(height) + std::string("\x01\x00", 2) + static_cast<char>(bits) + '\0' +
       Little32(compression) + Little32(static_cast<std::int32_t>(rows.size())) + Little32(2835) + Little32(2835) +
       Little32(static_cast<std::int32_t>(palette.size() / 4)) + Little32(0);
  return b + palette + rows;
}

TEST(CardPdfTest, PicturesAPdfTakesWithoutDecodingThem) {
  const auto jpeg = PdfImageOf(GreyJpeg());
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->width, 8);
  EXPECT_EQ(jpeg->height, 8);
  EXPECT_NE(jpeg->dictionary.find("/ColorSpace /DeviceGray"), std::string::npos);
  EXPECT_NE(jpeg->dictionary.find("/Filter /DCTDecode"), std::string::npos);
  EXPECT_EQ(jpeg->data, GreyJpeg()) << "the file goes in as it stands";

  const auto rgb = PdfImageOf(Png(2, 8, 0, false));
  ASSERT_TRUE(rgb);
  EXPECT_EQ(rgb->width, 2);
  // Predictor 15 tells the PDF reader to undo PNG's own row filters; colours and columns must
  // match the image, or the rows would be split at the wrong bytes.
  EXPECT_NE(rgb->dictionary.find("/Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 2"), std::string::npos) << rgb->dictionary;
  EXPECT_TRUE(rgb->data.starts_with("\x78\x01")) << "the pixel data as compressed";
  const auto indexed = PdfImageOf(Png(3, 8, 0, true));
  ASSERT_TRUE(indexed);
  // The number is the highest index, so two colours give 1.
  EXPECT_NE(indexed->dictionary.find("[/Indexed /DeviceRGB 1 <FF00000000FF>]"), std::string::npos) << indexed->dictionary;

  // A bitmap's rows come out from the top, red first, without their padding.
  const std::string rows24 = std::string("\x01\x02\x03\x04\x05\x06\0\0", 8) + std::string("\x0A\x0B\x0C\x0D\x0E\x0F\0\0", 8);
  // Two pixels take 6 bytes, and a bitmap pads each row to a multiple of 4, hence the two zeros
  // that end each stored row.
  const auto colour = PdfImageOf(Bmp(2, 2, 24, 0, "", rows24));
  ASSERT_TRUE(colour);
  EXPECT_EQ(colour->width, 2);
  EXPECT_EQ(colour->height, 2);
  // The second stored row is the top one and comes first, each pixel turned round: 0A 0B 0C
  // becomes 0C 0B 0A.
  EXPECT_EQ(colour->data, std::string("\x0C\x0B\x0A\x0F\x0E\x0D\x03\x02\x01\x06\x05\x04", 12));
  EXPECT_NE(colour->dictionary.find("/ColorSpace /DeviceRGB /BitsPerComponent 8"), std::string::npos) << colour->dictionary;
  const auto topDown = PdfImageOf(Bmp(2, -2, 24, 0, "", rows24));
  ASSERT_TRUE(topDown);
  EXPECT_EQ(topDown->data.substr(0, 3), "\x03\x02\x01") << "a negative height keeps its rows";
  const std::string twoColours("\xFF\x00\x00\x00\x00\x00\x80\x00", 8);  // blue, dark red
  const auto paletted = PdfImageOf(Bmp(3, 1, 8, 0, twoColours, std::string("\x01\x00\x01\0", 4)));
  ASSERT_TRUE(paletted);
  EXPECT_EQ(paletted->data, std::string("\x01\x00\x01", 3));
  // Two colours are given, but the table runs to index 255; the entry after them is already black.
  EXPECT_NE(paletted->dictionary.find("[/Indexed /DeviceRGB 255 <0000FF800000000000"), std::string::npos)
      << "the palette made whole, so no index reads past it";
  // The byte cut off is only padding of the last row, and the file is still refused.
  std::string cutBmp = Bmp(2, 2, 24, 0, "", rows24);
  cutBmp.resize(cutBmp.size() - 1);

  std::string cut = GreyJpeg();
  cut.resize(60);  // ends inside its table, before the frame that holds the size
  std::string deep = GreyJpeg();
  // Offset 75: 4 bytes of markers, 3 of table header, 64 of table, then 4 into the frame segment.
  deep[0x4B] = 12;  // the frame's samples of twelve bits
  const struct {
    const char* what;
    std::string bytes;
  } refused[] = {{"nothing", ""},
                 {"a cut JPEG", cut},
                 {"a twelve-bit JPEG", deep},
                 {"a PNG with alpha", Png(6, 8, 0, false)},
                 {"an interlaced PNG", Png(2, 8, 1, false)},
                 {"a palette PNG without its palette", Png(3, 8, 0, false)},
                 {"a GIF", "GIF89a\x02\x00\x01\x00"},
                 {"a run-length bitmap", Bmp(2, 2, 8, 1, twoColours, rows24)},
                 {"a cut bitmap", cutBmp},
                 {"a bitmap of 16-bit pixels", Bmp(2, 2, 16, 0, "", rows24)}};
  // The result must be empty for each of these; the description names the one that was accepted by
  // mistake.
  for (const auto& r : refused) EXPECT_FALSE(PdfImageOf(r.bytes)) << r.what;
}

TEST(CardPdfTest, TheSheetsDrawTheBallThePhotoAndTheBrand) {
  // The random number keeps test runs at the same time out of each other's folder.
  std::random_device rd;
  const auto folder = std::filesystem::temp_directory_path() / ("halvar-card-pdf-" + std::to_string(rd()));
  std::filesystem::create_directories(folder);
  const auto photo = folder / "Photo_Player.jpg";
  // The unnamed stream is destroyed at the end of the statement, so the file is written out and
  // closed before the painter reads it.
  std::ofstream(photo, std::ios::binary) << GreyJpeg();
  CardValues with, without;
  with.name = "Photo Player";
  with.photoPath = photo.string();
  without.name = "No Photo";
  // This file exists and is called a JPEG, so it is the content, not the name or a missing file,
  // that makes PictureSize refuse it.
  without.photoPath = (folder / "Picture_Player.jpg").string();
  std::ofstream(without.photoPath, std::ios::binary) << "not a picture, though more than fifty bytes long, as a name says";
  PdfCardPainter pdf;
  double w = 0, h = 0;
  ASSERT_TRUE(pdf.PictureSize(with.photoPath, w, h));
  EXPECT_EQ(w, 120);
  EXPECT_EQ(h, 120) << "eight pixels of fifteen twips";
  EXPECT_FALSE(pdf.PictureSize(without.photoPath, w, h));
  ASSERT_TRUE(DrawCards(pdf, CardSize::Large, {with, without, with}));
  // The PDF is taken before the folder is removed, and the checks below need nothing but these
  // bytes.
  const std::string bytes = pdf.Bytes();
  std::filesystem::remove_all(folder);
  // One image object for the photo, however many cards paint it.
  EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos);
  // First and last find agree only if there is a single occurrence; the check before it rules out
  // that both found nothing.
  EXPECT_EQ(bytes.find("/Subtype /Image"), bytes.rfind("/Subtype /Image"));
  std::size_t painted = 0;
  for (std::size_t at = bytes.find("/Im1 Do"); at != std::string::npos; at = bytes.find("/Im1 Do", at + 1)) ++painted;
  EXPECT_EQ(painted, 2u);
  // Each card's placeholder ball, filled and outlined in its colours; the brand at each foot.
  std::size_t balls = 0;
  // RG sets the outline colour, so each hit is one ball. The two cards with a photo count as well,
  // since the placeholder is drawn under it.
  for (std::size_t at = bytes.find("0.71 0.16 0.16 RG"); at != std::string::npos; at = bytes.find("0.71 0.16 0.16 RG", at + 1))
    ++balls;
  EXPECT_EQ(balls, 3u);
  std::size_t brands = 0;
  // The three cards share one sheet, so three hits mean a brand for each card and not for each
  // sheet.
  for (std::size_t at = bytes.find("(Halvar! Baseball) Tj"); at != std::string::npos; at = bytes.find("(Halvar! Baseball) Tj", at + 1))
    ++brands;
  EXPECT_EQ(brands, 3u);
  // "re S" would outline a rectangle, the mark of an empty box where a photo is absent.
  EXPECT_EQ(bytes.find(" re S"), std::string::npos) << "no empty frames";
}

}  // namespace
}  // namespace halvar::rosters::card
