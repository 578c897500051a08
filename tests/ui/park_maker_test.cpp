// The park maker on the bundled seasons' parks: three pictures each, bases
// of base colour where the layout puts them, the same bytes on every run, a
// person's own picture kept; and the thirteen player figures.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QImage>
#include <QPainter>

#include <filesystem>
#include <fstream>
#include <set>

#include "game/park_drawing.h"
#include "league/files/league_state.h"
#include "platform/paths.h"
#include "records/park_layout_record.h"
#include "records/park_record.h"
#include "records/team_record.h"
#include "season/setup/park_picture.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/gamescreen/player_figures.h"

namespace halvar::ui {
namespace {

// Resolves a picture's name against the current league's ballparks folder, turning the
// Windows-style path into one the host can open. The league is read on each call, so call it only
// once the season under test is installed. It builds a path and creates nothing.
std::filesystem::path Ballpark(const std::string& name) {
  return platform::HostPath(platform::JoinWindows(league::League().folders.BallparksFolder, name));
}

// Numbers outside 1 to kParkCount are skipped, so each result can index ParkTable directly. Clubs
// sharing a park add one entry between them, and the set is sorted, so *ClubParks().begin() in the
// later tests is the lowest park number in use. That dereference needs at least one club with a
// park in range.
std::set<int> ClubParks() {
  std::set<int> parks;
  for (const auto& team : league::League().teams.TeamTable) {
    const int park = team.Get(records::team::ParkNumber);
    if (park >= 1 && park <= league::kParkCount) parks.insert(park);
  }
  return parks;
}

// The point holds fractions of the picture's width and height, not pixels: x = 0.5 on a 640-wide
// image reads column 320. All three channels must exceed 215, so a bright but tinted pixel such as
// (240, 230, 200) fails.
bool BaseColoured(const QImage& image, const game::PicturePoint& at) {
  const QColor c = image.pixelColor(static_cast<int>(at.x * image.width()), static_cast<int>(at.y * image.height()));
  return c.red() > 215 && c.green() > 215 && c.blue() > 215;
}

// Takes percentages where BaseColoured takes fractions: 50 on a 640-wide image is column 320.
// Green must be strictly the largest channel, so white or grey fails. Comparing channels instead
// of testing brightness lets the same check serve the darker night picture.
bool OnTheGrass(const QImage& image, double xPercent, double yPercent) {
  const QColor c = image.pixelColor(static_cast<int>(xPercent / 100 * image.width()),
                                    static_cast<int>(yPercent / 100 * image.height()));
  return c.green() > c.red() && c.green() > c.blue();
}

TEST(ParkMaker, DrawsEachBundledSeasonsParks) {
  EnsureTestApplication();
  for (const char* year : {"1927", "2019"}) {
    // Built inside the loop, so each year's season is torn down before the next is set up.
    halvar::testing::SeasonGame season(year, "AL");
    ASSERT_TRUE(season.Installed()) << year;
    const std::set<int> parks = ClubParks();
    // Four parks are enough to fill every cell of the two-by-two sheet below.
    ASSERT_GE(parks.size(), 4u) << year;
    QImage sheet;
    int shown = 0;
    for (const int park : parks) {
      const MadePictures made = MakeParkPictures(park);
      EXPECT_TRUE(made.failed.empty()) << park;
      const records::ParkRecord& record = league::League().parks.ParkTable[static_cast<std::size_t>(park)];
      // The expected positions are worked out from the park's record, then looked for in the saved
      // files.
      const game::ParkDrawing drawing = game::DrawPark(game::ParkShapeOf(record));
      const auto layout = game::DrawnLayoutBytes(drawing);
      for (ParkVersion v : {ParkVersion::Day, ParkVersion::Night, ParkVersion::Alternate}) {
        const std::filesystem::path file = Ballpark(DrawnParkPictureName(park, v));
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
        EXPECT_TRUE(game::IsDrawnParkPicture(file)) << file;
        QImage image(QString::fromStdString(file.string()));
        ASSERT_FALSE(image.isNull()) << file;
        for (const game::PicturePoint& base : {drawing.first, drawing.second, drawing.third, drawing.home})
          EXPECT_TRUE(BaseColoured(image, base)) << file << " " << base.x << "," << base.y;
        // The outfielders' markers stand on the grass.
        namespace lay = records::park_layout;
        // Fielders count from zero here, so 6, 7 and 8 are the three outfielders. The layout bytes
        // are percentages, which is why they go to OnTheGrass undivided.
        for (std::size_t k = 6; k < 9; ++k)
          EXPECT_TRUE(OnTheGrass(image, layout[lay::kFielderX + k], layout[lay::kFielderY + k])) << file << " " << k;
        // Day pictures of the first four parks fill the sheet left to right, then down: shown = 2
        // lands in column 0 of row 1, shown = 3 in column 1 of row 1.
        if (v == ParkVersion::Day && shown < 4) {
          if (sheet.isNull()) sheet = QImage(image.width() * 2, image.height() * 2, QImage::Format_RGB32);
          // The painter lives only in this block, so it has let go of the sheet before the save
          // after the loop.
          QPainter p(&sheet);
          p.drawImage((shown % 2) * image.width(), (shown / 2) * image.height(), image);
          ++shown;
        }
      }
      // A second run keeps what the first wrote.
      EXPECT_TRUE(MakeParkPictures(park).written.empty()) << park;
    }
    sheet.save(QString(HALVAR_TEST_OUTPUT "/park-maker-") + year + ".png", "PNG");
    EXPECT_TRUE(std::filesystem::exists(Ballpark("Camden.JPG")));
  }
}

// Works on a hand-built shape and compares bytes in memory, so no season has to be installed.
TEST(ParkMaker, SameParkSameBytes) {
  EnsureTestApplication();
  game::ParkShape shape;
  shape.fenceFeet = {318, 379, 408, 375, 314};
  shape.fenceHeightFeet = {8, 8, 8, 8, 28};
  shape.turf = true;
  shape.roof = 1;
  for (ParkVersion v : {ParkVersion::Day, ParkVersion::Night, ParkVersion::Alternate}) {
    const QByteArray first = ParkPictureBytes(shape, v);
    // Two empty results would compare equal, so the size check keeps the next line meaningful.
    EXPECT_GT(first.size(), 1000);
    EXPECT_EQ(first, ParkPictureBytes(shape, v));
  }
  // Guards against the version being ignored, which the equality checks above would not notice.
  EXPECT_NE(ParkPictureBytes(shape, ParkVersion::Day), ParkPictureBytes(shape, ParkVersion::Night));
}

TEST(ParkMaker, APersonsOwnPictureIsKept) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const int park = *ClubParks().begin();
  auto& record = league::League().parks.ParkTable[static_cast<std::size_t>(park)];
  // The pair (0, 0) is the same one passed to GameParkPicture below, so the lookup reaches this
  // name.
  record.Set(records::park::ConfigPhotos(0, 0), "MyOwnPark.jpg");
  // The parent of any name in the folder is the folder itself; "x" is never created. QImage::save
  // does not make missing folders, so this has to come first.
  std::filesystem::create_directories(Ballpark("x").parent_path());
  QImage own(64, 48, QImage::Format_RGB32);
  own.fill(Qt::magenta);
  ASSERT_TRUE(own.save(QString::fromStdString(Ballpark("MyOwnPark.jpg").string()), "JPEG"));
  // The size stands in for the content: a drawn picture written over this small plain one would be
  // expected to change it.
  const auto before = std::filesystem::file_size(Ballpark("MyOwnPark.jpg"));
  const ScreenParkPicture shown = ParkPictureForScreen(season::GameParkPicture(park, 0, 0));
  EXPECT_EQ(shown.file, Ballpark("MyOwnPark.jpg").string());
  EXPECT_FALSE(shown.drawn);
  MakeParkPictures(park);
  EXPECT_EQ(std::filesystem::file_size(Ballpark("MyOwnPark.jpg")), before);
  // A blank name gives the default picture, the program's own.
  record.Set(records::park::ConfigPhotos(0, 1), "");
  const ScreenParkPicture night = ParkPictureForScreen(season::GameParkPicture(park, 0, 1));
  EXPECT_TRUE(night.drawn);
  EXPECT_EQ(night.file, Ballpark(season::kDefaultParkPicture).string());
}

// While drawn pictures go elsewhere (a head-to-head client's scratch
// folder), a missing default picture is drawn there and shown from there,
// and nothing is written into the ballparks folder; the default it holds
// already is used.
TEST(ParkMaker, DrawnPicturesElsewhereLeaveTheBallparksFolderAlone) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season("1927", "AL");
  ASSERT_TRUE(season.Installed());
  const int park = *ClubParks().begin();
  const std::filesystem::path ballparks = Ballpark("x").parent_path();
  // Collects names only, so it notices files added or removed, not one rewritten in place. The
  // iterator throws if the folder is missing, hence the create_directories before the first call.
  const auto listing = [&] {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(ballparks)) names.insert(e.path().filename().string());
    return names;
  };
  std::filesystem::create_directories(ballparks);
  const auto before = listing();
  // A sibling of the ballparks folder, so what is written here cannot appear in the listing.
  const std::filesystem::path elsewhere = ballparks.parent_path() / "Internet Game" / "Ballparks";
  {
    // The redirection lasts as long as this object, so it needs a name: an unnamed temporary would
    // end with its own statement. The closing brace ends it, letting MakeDefaultParkPicture below
    // draw into the ballparks folder.
    const DrawnParkPicturesElsewhere there(elsewhere);
    const ScreenParkPicture shown = ParkPictureForScreen(season::GameParkPicture(park, 0, 1));
    EXPECT_TRUE(shown.drawn);
    EXPECT_EQ(shown.file, (elsewhere / season::kDefaultParkPicture).string());
    EXPECT_GT(std::filesystem::file_size(shown.file), 1000u);
    EXPECT_EQ(listing(), before) << "nothing written into the ballparks folder, the default picture neither";
  }
  // One drawn into the ballparks folder before is the one shown.
  MakeDefaultParkPicture();
  // Redirection is on again, yet the expected path is in the ballparks folder: a default already
  // there wins over drawing elsewhere.
  const DrawnParkPicturesElsewhere there(elsewhere);
  EXPECT_EQ(ParkPictureForScreen("Missing.jpg").file, Ballpark(season::kDefaultParkPicture).string());
}

// Install > "Reinstall Stadiums Photos" without a stadium package: the
// drawn pictures go (to be drawn afresh when a game needs them), the default
// is drawn again, and a person's own picture stays.
TEST(ParkMaker, AReinstallForgetsTheDrawnPicturesAndKeepsAPersonsOwn) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  const int park = *ClubParks().begin();
  MakeParkPictures(park);
  const auto day = Ballpark(DrawnParkPictureName(park, ParkVersion::Day));
  ASSERT_TRUE(std::filesystem::exists(day));
  QImage own(64, 48, QImage::Format_RGB32);
  own.fill(Qt::magenta);
  ASSERT_TRUE(own.save(QString::fromStdString(Ballpark("MyOwnPark.jpg").string()), "JPEG"));
  // Removed first, so finding it afterwards proves it was drawn again and did not merely survive.
  std::filesystem::remove(Ballpark("Camden.JPG"));

  // At least the day, night and alternate pictures made above; the count may be higher if other
  // drawn pictures are present.
  EXPECT_GE(ForgetDrawnParkPictures(), 3);
  EXPECT_FALSE(std::filesystem::exists(day));
  EXPECT_TRUE(std::filesystem::exists(Ballpark("MyOwnPark.jpg")));
  EXPECT_TRUE(std::filesystem::exists(Ballpark("Camden.JPG"))) << "the default drawn again";
  // The default is drawn again when a game asks for it.
  std::filesystem::remove(Ballpark("Camden.JPG"));
  EXPECT_TRUE(ParkPictureForScreen(season::kDefaultParkPicture).drawn);
  MakeParkPictures(park);
  EXPECT_TRUE(std::filesystem::exists(day));
}

TEST(PlayerFigures, ThirteenDrawnLeftAsTheRightsMirror) {
  EnsureTestApplication();
  // The sheet is 13 cells of 60 pixels, while the loop runs to kPlayerFigures. If that count
  // grows, widen the sheet too, or the extra figures fall past its right edge and are clipped.
  QImage sheet(13 * 60, 90, QImage::Format_ARGB32);
  sheet.fill(QColor(60, 130, 60));
  QPainter p(&sheet);
  for (int k = 0; k < kPlayerFigures; ++k) {
    const QImage figure = DrawPlayerFigure(static_cast<PlayerFigure>(k), 60, 90);
    int opaque = 0;
    for (int y = 0; y < figure.height(); ++y)
      for (int x = 0; x < figure.width(); ++x) opaque += qAlpha(figure.pixel(x, y)) > 0 ? 1 : 0;
    // Any alpha above zero counts. Of 60 x 90 = 5400 pixels more than 400 must be painted, which
    // catches a blank or nearly blank figure.
    EXPECT_GT(opaque, 400) << k;
    p.drawImage(k * 60, 0, figure);
  }
  // mirrored(true, false) flips left to right only, and the images are compared pixel by pixel, so
  // the left-hander must be an exact reflection.
  EXPECT_EQ(DrawPlayerFigure(PlayerFigure::PitcherLeft, 40, 60),
            DrawPlayerFigure(PlayerFigure::PitcherRight, 40, 60).mirrored(true, false));
  // Positions count from one here, unlike the layout's index: 6 is still an infielder and 9 an
  // outfielder. The flag picks the left-handed figure.
  EXPECT_EQ(FielderFigure(6, true), PlayerFigure::FielderLeft);
  EXPECT_EQ(FielderFigure(9, false), PlayerFigure::OutfielderRight);
  // Ends painting explicitly, because this painter would otherwise stay active on the sheet until
  // the test returns, after the save.
  p.end();
  sheet.save(HALVAR_TEST_OUTPUT "/player-figures.png", "PNG");
}

}  // namespace
}  // namespace halvar::ui
