// The card sheets: where each card stands, how many sheets a run makes and
// that a sheet that does not go out is told, the positions line with the
// catcher's arm, a 1927 club's values, and the PDF file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include <unistd.h>

#include "engine/pitch/game_setup.h"
#include "rosters/card/card_sheet.h"
#include "support/game_fixture.h"

namespace halvar::rosters::card {
namespace {

// Counts what is drawn; sheets can be made to fail.
class CountingPainter : public CardPainter {
 public:
  void BeginSheet(bool landscape) override {
    landscape_ = landscape;
    ++begun;
  }
  double PageWidth() const override { return landscape_ ? 15840 : 12240; }
  double PageHeight() const override { return landscape_ ? 12240 : 15840; }
  double TextWidth(const CardFont& f, const std::string& t) const override { return t.size() * f.size * 10; }
  double LineHeight(const CardFont& f) const override { return f.size * 23; }
  void Text(double x, double y, const CardFont&, const std::string& t) override { texts.push_back({x, y, t}); }
  void Picture(double, double, double, double, const std::string& path) override { pictures.push_back(path); }
  bool PictureSize(const std::string&, double& w, double& h) const override {
    w = 2400, h = 3000;
    return true;
  }
  bool LogoSize(double& w, double& h) const override {
    w = 1650, h = 450;
    return true;
  }
  void Logo(double x, double y, double w, double h) override { logos.push_back({x, y, std::to_string(w) + "x" + std::to_string(h)}); }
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

CardValues Card(const std::string& name, bool pitcher) {
  CardValues v;
  v.name = name;
  v.pitcher = pitcher;
  v.team = "1927 Boston";
  return v;
}

TEST(CardSheetTest, SmallAndLargeCardPlaces) {
  struct Case {
    CardSize size;
    int n, column, row;
  };
  const Case cases[] = {{CardSize::Small, 1, 1, 1}, {CardSize::Small, 5, 5, 1}, {CardSize::Small, 6, 1, 2},
                        {CardSize::Small, 10, 5, 2}, {CardSize::Small, 11, 1, 1}, {CardSize::Large, 1, 1, 1},
                        {CardSize::Large, 2, 2, 1},  {CardSize::Large, 3, 1, 2},  {CardSize::Large, 83, 1, 2}};
  for (const Case& c : cases) {
    const CardPlace p = c.size == CardSize::Small ? SmallCardPlace(c.n, 15840, 12240) : LargeCardPlace(c.n, 12240, 15840);
    EXPECT_EQ(p.column, c.column) << c.n;
    EXPECT_EQ(p.row, c.row) << c.n;
  }
  // A letter sheet in portrait: the four origins of the large cards.
  EXPECT_DOUBLE_EQ(LargeCardPlace(2, 12240, 15840).x, 5964);
  EXPECT_DOUBLE_EQ(LargeCardPlace(3, 12240, 15840).y, 7921);
  EXPECT_STREQ(kSmallCardCaption, "Small (2 x 3.5 in, 10 a sheet)");
  EXPECT_STREQ(kLargeCardCaption, "Large (5.5 x 4.25 in, 4 a sheet)");
}

TEST(CardSheetTest, ElevenSmallCardsTakeTwoJobsAndFiveLargeTwoSheets) {
  struct Case {
    CardSize size;
    int cards, sheets;
  };
  for (const Case& c : {Case{CardSize::Small, 11, 2}, Case{CardSize::Large, 5, 2}, Case{CardSize::Small, 1, 1}}) {
    CountingPainter painter;
    std::vector<CardValues> cards;
    for (int k = 0; k < c.cards; ++k) cards.push_back(Card("Player " + std::to_string(k), k % 2 == 0));
    EXPECT_TRUE(DrawCards(painter, c.size, cards));
    EXPECT_EQ(painter.begun, c.sheets);
    EXPECT_EQ(painter.ended, c.sheets);
  }
  CountingPainter failing;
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
  ASSERT_EQ(painter.pictures.size(), 2u);
  EXPECT_EQ(painter.pictures[0], "") << "the placeholder first";
  EXPECT_EQ(painter.pictures[1], "photo.jpg");
}

TEST(CardSheetTest, ALargeCardEndsWithTheLogoAtHalfItsSizeCentredAboveTheFoot) {
  CountingPainter painter;
  ASSERT_TRUE(DrawCards(painter, CardSize::Large, {Card("A B", false), Card("C D", true)}));
  ASSERT_EQ(painter.logos.size(), 2u);
  const double w = 12240.0 / 2 * 0.95, h = 15840.0 / 2;
  EXPECT_DOUBLE_EQ(painter.logos[0].x, 1 + w / 2 - 825.0 / 2);
  EXPECT_DOUBLE_EQ(painter.logos[0].y, 1 + h - 225 - 475);
  EXPECT_DOUBLE_EQ(painter.logos[1].x, 150 + w + w / 2 - 825.0 / 2) << "the second card's own centre";
  EXPECT_EQ(painter.logos[0].text, std::to_string(825.0) + "x" + std::to_string(225.0));
  CountingPainter small;
  ASSERT_TRUE(DrawCards(small, CardSize::Small, {Card("A B", false)}));
  EXPECT_TRUE(small.logos.empty()) << "a small card has no logo";
}

TEST(CardSheetTest, PositionsLineWithTheCatchersArmInItsOwnParenthesis) {
  const std::vector<std::string> names = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  const std::vector<std::string> full = {"",           "Pitcher",    "Catcher",  "First Base", "Second Base",
                                         "Third Base", "Shortstop", "Left Field", "Center Field", "Right Field"};
  struct Case {
    const char* name;
    std::map<int, int> games;
    const char* small;
    const char* large;
  };
  const int ratings[10] = {0, 1, 4, 2, 3, 3, 3, 5, 5, 5};
  const Case cases[] = {
      {"catcher and first base", {{2, 90}, {3, 10}}, "C(4 Arm-3) 1B(2)", "C (4 Arm-3)   1B (2)"},
      {"first base more than catcher", {{2, 10}, {3, 90}}, "C(4) 1B(2)", "C (4)   1B (2)"},
      {"catcher only", {{2, 90}}, "Catcher(4 Arm-3)", "Catcher(4 Arm-3)"},
      {"shortstop and second tied", {{4, 50}, {6, 50}}, "2B(3) SS(3)", "2B (3)   SS (3)"},
      {"no real games", {}, "", ""},
  };
  for (const Case& c : cases) {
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
  if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
  ASSERT_TRUE(engine::LoadGameClub(1, 1));
  const auto players = CardPlayers(1, 1);
  ASSERT_GT(players.size(), 10u);
  std::vector<CardValues> cards;
  for (int p : players) cards.push_back(CardValuesOf(1, p, 1, 1));
  const auto pitcher = std::find_if(cards.begin(), cards.end(), [](const CardValues& v) { return v.pitcher; });
  ASSERT_NE(pitcher, cards.end());
  EXPECT_FALSE(pitcher->era.empty());
  const auto batter = std::find_if(cards.begin(), cards.end(), [](const CardValues& v) { return !v.pitcher && v.atBats > 100; });
  ASSERT_NE(batter, cards.end());
  EXPECT_TRUE(batter->average[2].starts_with(".")) << batter->average[2];
  EXPECT_TRUE(batter->team.starts_with("1927 ")) << batter->team;
  // Outside a game the positions line carries the ratings a game would give.
  const auto rated = std::find_if(cards.begin(), cards.end(), [](const CardValues& v) {
    return v.positions.find("(0") == std::string::npos && v.positions.find('(') != std::string::npos;
  });
  EXPECT_NE(rated, cards.end()) << batter->positions;
  PdfCardPainter pdf;
  ASSERT_TRUE(DrawCards(pdf, CardSize::Large, cards));
  EXPECT_EQ(pdf.Sheets(), static_cast<int>((cards.size() + 3) / 4));
  const std::string bytes = pdf.Bytes();
  EXPECT_TRUE(bytes.starts_with("%PDF-1.4"));
  EXPECT_TRUE(bytes.ends_with("%%EOF\n"));
  EXPECT_NE(bytes.find("/Count " + std::to_string(pdf.Sheets())), std::string::npos);
}

// The headless sheets draw what the window's printing draws: the ball where a
// player has no photo, his photo where it is a JPEG (a picture of another kind
// left out), and the program's brand at a large card's foot.
TEST(PdfCardPainter, DrawsTheBallThePhotoAndTheBrand) {
  const auto folder = std::filesystem::temp_directory_path() / ("halvar-card-pdf-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // Only the frame header is read: 3 x 2 pixels, three colours.
  const std::string jpeg = std::string("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x02\x00\x03\x03", 18) +
                           std::string(9, '\x01') + "\xFF\xD9";
  std::ofstream(folder / "photo.jpg", std::ios::binary) << jpeg;
  std::ofstream(folder / "photo.bmp", std::ios::binary) << "BM not a jpeg";
  struct Case {
    std::string photo;
    bool embedded;
  };
  for (const Case& c : {Case{"", false}, Case{"photo.jpg", true}, Case{"photo.bmp", false}}) {
    CardValues v;
    v.name = "Lou Gehrig";
    if (!c.photo.empty()) v.photoPath = (folder / c.photo).string();
    PdfCardPainter pdf;
    ASSERT_TRUE(DrawCards(pdf, CardSize::Large, {v}));
    const std::string bytes = pdf.Bytes();
    EXPECT_EQ(bytes.find(" re S"), std::string::npos) << c.photo << ": no grey frame";
    EXPECT_NE(bytes.find("0.706 0.157 0.157 RG"), std::string::npos) << c.photo << ": the ball's seams";
    EXPECT_NE(bytes.find("(Halvar! Baseball) Tj"), std::string::npos) << c.photo << ": the brand";
    EXPECT_EQ(bytes.find("/Filter /DCTDecode") != std::string::npos, c.embedded) << c.photo;
    if (c.embedded) {
      EXPECT_NE(bytes.find("/Width 3 /Height 2 /ColorSpace /DeviceRGB"), std::string::npos);
      EXPECT_NE(bytes.find("/Im1 Do"), std::string::npos);
    }
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace halvar::rosters::card
