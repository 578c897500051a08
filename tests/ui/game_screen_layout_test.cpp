// The game screen reads cleanly at every layout: at 1280 x 800 and 1024 x
// 768, three-quarter and full screen, a watched 1927 game looked at as it
// goes on. No two of the window's controls cover each other, the pieces
// placed where there is room (the chance grid, the remark) cover nothing
// else painted on the park (the labels with their figures, the line score,
// the stat boxes, the buttons over the park), and the labels stay on the
// park. The pitch counts, the clubs' pictures, the photos, the weather and
// the bullpen stand at their own spots, over or under what is there.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QMenuBar>
#include <QPushButton>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <ostream>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/screen_reads.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/manager_record.h"
#include "league/files/game_globals.h"
#include "platform/paths.h"
#include "platform/kept_check.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

void SetSetup(auto field, int value) {
  league::League().setup.GameSetup.Set(field, static_cast<typename decltype(field)::Value>(value));
}

// The exhibition of the league's first two clubs on `screen`, shown at 1280 by 800 and started.
void ShowExhibition(GameScreenWindow& screen, game::Managed managed) {
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, managed), "");
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
}

std::string Name(const QWidget* w) {
  const std::string type = w->metaObject()->className();
  const std::string text = qobject_cast<const QPushButton*>(w) ? qobject_cast<const QPushButton*>(w)->text().toStdString() : "";
  const QRect g = w->geometry();
  return type + (text.empty() ? "" : " \"" + text + "\"") + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) +
         " " + std::to_string(g.width()) + "x" + std::to_string(g.height());
}
std::string Name(const PaintedField::PlacedBox& b) {
  const QRect g = b.at.toRect();
  return std::string(b.kind) + " " + std::to_string(b.index) + " at " + std::to_string(g.x()) + "," + std::to_string(g.y()) +
         " " + std::to_string(g.width()) + "x" + std::to_string(g.height());
}

// A piece of the screen by its name.
QWidget* Named(GameScreenWindow& screen, const char* name) { return screen.findChild<QWidget*>(name); }

// Every pair of the visible widgets directly under `parent` apart; those
// that stand over the park are checked against the park's pieces instead.
void ExpectWidgetsApart(GameScreenWindow& screen, QWidget* parent, const std::string& where) {
  std::vector<QWidget*> shown;
  for (QWidget* w : parent->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w->isVisible() && !w->isWindow()) shown.push_back(w);
  for (std::size_t a = 0; a < shown.size(); ++a)
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      if (shown[a] == screen.Field() || shown[b] == screen.Field()) continue;
      // The pause button stands 20 twips under the line score, where a stat box
      // placed below the board also stands: the button is raised over it, so it
      // is always there to press.
      if ((shown[a] == screen.PauseCommand() || shown[b] == screen.PauseCommand()) &&
          parent->children().indexOf(screen.PauseCommand()) > parent->children().indexOf(shown[a] == screen.PauseCommand() ? shown[b] : shown[a]))
        continue;
      EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
          << where << ": " << Name(shown[a]) << " and " << Name(shown[b]);
    }
}

// The pieces on the park placed where nothing else stands.
bool MakesWay(std::string_view kind) { return kind == "chances" || kind == "remark"; }

void ExpectScreenReadsCleanly(GameScreenWindow& screen, const std::string& where) {
  QApplication::processEvents();
  ExpectWidgetsApart(screen, &screen, where);
  // Inside the play-call box and the lineup boxes too.
  for (QWidget* w : {Named(screen, "PlayCallPicture"), Named(screen, "TeamBox1"), Named(screen, "TeamBox2")})
    if (w->isVisible()) ExpectWidgetsApart(screen, w, where + " inside");
  PaintedField& field = *screen.Field();
  QWidget* hold = Named(screen, "HoldLabel");
  // Beside the park, nothing stands on it; over it, each widget is one of its pieces.
  for (QWidget* w : screen.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (!w->isVisible() || w->isWindow() || w == screen.Field() || w == hold ||
        !w->geometry().intersects(field.geometry()))
      continue;
    const QRectF at(w->geometry().translated(-field.pos()));
    const auto& boxes = field.PlacedBoxes();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const auto& b) { return b.at == at; }))
        << where << ": " << Name(w) << " stands on the park unknown to it";
  }
  std::vector<PaintedField::PlacedBox> pieces = field.PlacedBoxes();
  // The hold label beside the runner on first, in the view's pixels.
  if (hold->isVisible()) {
    const QRectF at(hold->geometry().translated(-field.pos()));
    pieces.push_back({"hold label", 0, at, at});
  }
  ASSERT_GT(pieces.size(), 15u) << where;
  const QRectF park = field.ParkRect();
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    const std::string kind = pieces[a].kind;
    if (kind == "fielder" || kind == "runner" || kind == "on deck" || kind == "pitch count") {
      EXPECT_TRUE(park.contains(pieces[a].at)) << where << ": " << Name(pieces[a]) << " off the park";
    }
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      // The hold label stands against its runner's label.
      if (std::string(pieces[b].kind) == "hold label" && kind == "runner" && pieces[a].index == 1) continue;
      // The players' markers, the fences' distances, the bunt label and the
      // phrase stand where the park's layout puts them, over what is there;
      // the rest make way for a text, never for a picture.
      if (!MakesWay(pieces[a].kind) && !MakesWay(pieces[b].kind)) continue;
      EXPECT_FALSE(pieces[a].text.intersects(pieces[b].text))
          << where << ": " << Name(pieces[a]) << " and " << Name(pieces[b]) << " cover each other";
    }
  }
}

// A window size with the preferences that shape the screen.
struct Layout {
  const char* name;
  int width, height;
  int fullScreen;
  int boxSide = 0, boxType = 0, boxSize = 3, pbpSize = 2;
  int batterBox = 3, pitcherBox = 3, lineups = 1, statBoxSize = 2;
};
void PrintTo(const Layout& l, std::ostream* out) { *out << l.name; }

class ScreenLayouts : public ::testing::TestWithParam<Layout> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    if (const std::string missing = TestFontSetMissing(); !missing.empty()) GTEST_SKIP() << missing;
  }
};

// The pictures of one font set apart from another's.
std::string FontSetName() {
  const char* chosen = std::getenv("HALVAR_TEST_FONTS");
  return chosen && *chosen ? std::string(chosen) + "-" : "";
}

TEST_P(ScreenLayouts, NothingCoversAnything) {
  const Layout l = GetParam();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::DiamondDisplay, l.fullScreen);
  SetSetup(gs::FieldOrientation, l.boxSide);
  SetSetup(gs::PlayCallBoxType, l.boxType);
  SetSetup(gs::PlayCallBoxSize, l.boxSize);
  SetSetup(gs::FullScreenPlayByPlaySize, l.pbpSize);
  SetSetup(gs::BatterStatisticsDisplay, l.batterBox);
  SetSetup(gs::PitcherStatisticsDisplay, l.pitcherBox);
  SetSetup(gs::FullScreenLineupDisplay, l.lineups);
  SetSetup(gs::StatBoxSize, l.statBoxSize);
  SetSetup(gs::ShowChalkboard, 0);
  SetSetup(gs::PlaySpeed, 0);
  // Everything the park can show: the weather, the fences' distances, the chance grid, the warm-ups.
  SetSetup(gs::ShowCurrentWeather, 1);
  SetSetup(gs::FenceDistanceMarkers, 1);
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::Outcome, std::uint8_t{1});
  rules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
  formulas::SeedRandom(1927);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.resize(l.width, l.height);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  ExpectScreenReadsCleanly(screen, std::string(l.name) + " before the first pitch");
  screen.PauseCommand()->click();
  int looked = 0;
  std::set<std::string> seen;
  for (int k = 0; k < 400000 && !screen.GameOverShown() && looked < 12; ++k) {
    QApplication::processEvents();
    if (session.PitchesPlayed() >= 8 * (looked + 1) && !screen.Presenter().Showing()) {
      ++looked;
      ExpectScreenReadsCleanly(screen, std::string(l.name) + " after " + std::to_string(session.PitchesPlayed()) + " pitches");
      for (const auto& piece : screen.Field()->PlacedBoxes()) seen.insert(piece.kind);
      // The screen in the middle of the game too, with all a plate appearance shows.
      if (looked == 6) {
        EXPECT_TRUE(screen.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/game-screen-layout-") +
                                                              FontSetName() + l.name + "-mid.png"),
                                       "PNG"));
      }
      if (::testing::Test::HasFailure()) break;
    }
  }
  EXPECT_GE(looked, 6);
  for (const char* kind : {"runner", "chances", "fence", "weather", "pitch count", "on deck", "main photo"})
    EXPECT_TRUE(seen.count(kind)) << l.name << ": " << kind << " was looked at";
  // Both boxes in the top corners send the clubs' pictures under the board,
  // where the Pause button stands over them: they are still shown there.
  if (l.fullScreen == 1 && l.batterBox == 2 && l.pitcherBox == 2) {
    EXPECT_TRUE(seen.count("team picture")) << l.name;
  }
  QApplication::processEvents();
  EXPECT_TRUE(screen.grab().save(
      QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/game-screen-layout-") + FontSetName() + l.name + ".png"), "PNG"));
}

// Each screen size in both views, the play-call box on either side, tall
// and wide, small and large, the stat boxes in each of their places and the
// lineups each way they show.
INSTANTIATE_TEST_SUITE_P(
    EveryLayout, ScreenLayouts,
    ::testing::Values(Layout{"1280x800-three-quarter", 1280, 800, 0},
                      Layout{"1280x800-three-quarter-left", 1280, 800, 0, 1},
                      Layout{"1024x768-three-quarter", 1024, 768, 0},
                      Layout{"1024x768-three-quarter-left", 1024, 768, 0, 1},
                      // The size the window opens at on a 1024 x 768 screen.
                      Layout{"1024x640-three-quarter", 1024, 640, 0},
                      Layout{"1024x640-full", 1024, 640, 1},
                      Layout{"1600x900-three-quarter", 1600, 900, 0},
                      Layout{"1280x800-full", 1280, 800, 1},
                      Layout{"1280x800-full-wide-left", 1280, 800, 1, 1, 1, 3, 2, 1, 1, 2},
                      Layout{"1280x800-full-top-corners", 1280, 800, 1, 0, 0, 3, 2, 2, 2, 2},
                      Layout{"1280x800-full-large", 1280, 800, 1, 0, 0, 5, 4, 3, 3, 3, 4},
                      Layout{"1024x768-full", 1024, 768, 1},
                      Layout{"1024x768-full-small-wide", 1024, 768, 1, 0, 1, 1, 0, 0, 1, 0, 0},
                      Layout{"1600x900-full-left", 1600, 900, 1, 1, 0, 3, 2, 1, 3, 2}),
    [](const auto& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == '-') c = '_';
      return name;
    });

// The fences' distances tell their feet when the pointer rests on one.
TEST(ScreenPieces, AFenceDistanceTellsItsFeet) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::FenceDistanceMarkers, 1);
  GameScreenWindow screen;
  ASSERT_NO_FATAL_FAILURE(ShowExhibition(screen, game::Managed::Home));
  PaintedField& field = *screen.Field();
  const auto& pieces = field.PlacedBoxes();
  const auto fence = std::find_if(pieces.begin(), pieces.end(), [](const auto& b) { return std::string(b.kind) == "fence"; });
  ASSERT_NE(fence, pieces.end());
  const QPoint at = fence->at.center().toPoint();
  QHelpEvent help(QEvent::ToolTip, at, field.mapToGlobal(at));
  QApplication::sendEvent(&field, &help);
  EXPECT_EQ(QToolTip::text().toStdString(), field.Screen().markers.fenceToolTip[static_cast<std::size_t>(fence->index)]);
  EXPECT_NE(QToolTip::text().indexOf("feet to the wall"), -1);
}

// Pitch by pitch, the letters of the plate appearance's pitches stand at the
// park's foot; they and the on-deck batter's label say what they are.
TEST(ScreenPieces, ThePitchLettersAndTheOnDeckLabelTellWhatTheyAre) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  if (!session.PitchByPitch()) session.TogglePitchByPitch();
  PaintedField& field = *screen.Field();
  const auto piece = [&field](const std::string& kind) -> std::optional<QPoint> {
    field.RefreshGameScreen();
    QApplication::processEvents();
    for (const auto& b : field.PlacedBoxes())
      if (b.kind == kind) return b.at.center().toPoint();
    return std::nullopt;
  };
  const auto tipAt = [&field](QPoint at) {
    QHelpEvent help(QEvent::ToolTip, at, field.mapToGlobal(at));
    QApplication::sendEvent(&field, &help);
    return QToolTip::text().toStdString();
  };
  EXPECT_FALSE(piece("pitch letters").has_value()) << "no pitch yet";
  field.SetPitchSequence("B-S-F");
  const std::optional<QPoint> at = piece("pitch letters");
  ASSERT_TRUE(at.has_value());
  EXPECT_EQ(field.Screen().status.count, " B-S-F ");
  EXPECT_EQ(tipAt(*at), "Pitch-By-Pitch Breakdown");
  const std::optional<QPoint> deck = piece("on deck");
  ASSERT_TRUE(deck.has_value());
  EXPECT_EQ(tipAt(*deck), " On Deck Hitter ");
  session.TogglePitchByPitch();
  EXPECT_FALSE(piece("pitch letters").has_value()) << "at-bat by at-bat";
}

// The batter's large photo at the top corner of the park on his side, the
// pitcher's at the other, sized by the preference; each goes with its option.
TEST(ScreenPieces, TheBatterAndPitcherPhotosStandAtTheParksTopCorners) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::DiamondDisplay, 0);
  SetSetup(gs::MainBatterPhoto, 1);
  SetSetup(gs::MainPitcherPhoto, 1);
  SetSetup(gs::GenericPhotoIfMissing, 1);
  SetSetup(gs::MainPhotoSize, 4);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  // The batters of the side at bat have photos of their own; the pitcher none.
  const int bs = game::BattingSide();
  ASSERT_TRUE(bs == 1 || bs == 2);
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(bs)];
  std::filesystem::create_directories(game::PlayerPhotoPath());
  QImage photo(60, 90, QImage::Format_RGB32);
  photo.fill(QColor(200, 60, 60));
  for (int slot = 1; slot <= 9; ++slot) {
    const auto& player = players[static_cast<std::size_t>(engine::TheGame().BattingOrder[static_cast<std::size_t>(bs)][static_cast<std::size_t>(slot)])];
    const std::string file = platform::Trim(player.Get(records::player::PhotoFile));
    ASSERT_FALSE(file.empty());
    ASSERT_TRUE(photo.save(QString::fromStdString((game::PlayerPhotoPath() / file).string()), "JPEG"));
  }
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  PaintedField& field = *screen.Field();
  const auto piece = [&](int index) -> std::optional<QRectF> {
    for (const auto& b : field.PlacedBoxes())
      if (std::string(b.kind) == "main photo" && b.index == index) return b.at;
    return std::nullopt;
  };
  const auto batterAt = piece(1), pitcherAt = piece(2);
  ASSERT_TRUE(batterAt && pitcherAt);
  // Extra large: 1.4 times the park's width / 10200 x 750, half as high again.
  const double w = field.width() / 10200.0 * 750 * 1.4;
  EXPECT_NEAR(batterAt->width(), w, 0.01);
  EXPECT_NEAR(batterAt->height(), 1.5 * w, 0.01);
  EXPECT_NEAR(pitcherAt->width(), w, 0.01);
  const double leftEdge = 0, rightEdge = field.width() - w - 1.0 / 15;
  EXPECT_NEAR(batterAt->left(), bs == 1 ? leftEdge : rightEdge, 0.01);
  EXPECT_NEAR(pitcherAt->left(), bs == 1 ? rightEdge : leftEdge, 0.01);
  EXPECT_NEAR(batterAt->top(), 1.0 / 15, 0.01);
  // His photo names him when the pointer rests on it.
  const QPoint at = batterAt->center().toPoint();
  QHelpEvent help(QEvent::ToolTip, at, field.mapToGlobal(at));
  QApplication::sendEvent(&field, &help);
  const auto& shown = field.Screen().mainBatter;
  ASSERT_EQ(shown.side, bs);
  for (const auto& player : players)
    if (platform::Trim(player.Get(records::player::PhotoFile)) == shown.photo && !shown.photo.empty()) {
      EXPECT_EQ(QToolTip::text().toStdString(), " " + platform::Trim(player.Get(records::player::FirstName)) + " " +
                                                    platform::Trim(player.Get(records::player::LastName)) + " ");
    }
  EXPECT_FALSE(QToolTip::text().isEmpty());
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-main-photos.png"));
  // Its small copy in a bottom corner of the name line, 60 twips in, as high as the line less 120 twips.
  const auto* line = screen.findChild<QLabel*>("BatterLabel2011");
  const auto* tiny = screen.findChild<QLabel*>("TinyBatterImage");
  ASSERT_TRUE(line && tiny);
  EXPECT_TRUE(tiny->isVisible());
  EXPECT_NEAR(tiny->height(), line->height() - 8, 1);
  EXPECT_NEAR(tiny->width(), 0.6666 * tiny->height(), 1);
  EXPECT_NEAR(tiny->geometry().bottom() + 1, line->height() - 4, 1);
  EXPECT_TRUE(std::abs(tiny->x() - 4) <= 1 || std::abs(tiny->geometry().right() + 1 - (line->width() - 4)) <= 1)
      << tiny->x() << " in " << line->width();

  // Without the generic picture the pitcher, who has no photo, has none; without its option the batter neither.
  SetSetup(gs::GenericPhotoIfMissing, 0);
  screen.Refresh();
  EXPECT_TRUE(piece(1));
  EXPECT_FALSE(piece(2));
  SetSetup(gs::MainBatterPhoto, 0);
  screen.Refresh();
  EXPECT_FALSE(piece(1));
  EXPECT_FALSE(tiny->isVisible());
}

// The batter's picture in his box: on his label with "Player Labels With
// Photo", in its place without; the side's uniform stands in for a missing
// photo with "Uniform Instead Of Photo" when the side has a uniform picture.
TEST(ScreenPieces, TheBattersPictureTakesTheLabelsPlaceOrStandsOnIt) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::DiamondDisplay, 0);
  SetSetup(gs::PhotoBatter, 1);
  SetSetup(gs::GenericPhotoIfMissing, 0);
  SetSetup(gs::UniformInsteadOfPhoto, 0);
  SetSetup(gs::PlayerLabelsWithPhoto, 1);
  GameScreenWindow screen;
  ASSERT_NO_FATAL_FAILURE(ShowExhibition(screen, game::Managed::Home));
  PaintedField& field = *screen.Field();
  const auto batter = [&]() -> QRectF {
    for (const auto& b : field.PlacedBoxes())
      if (std::string(b.kind) == "batter") return b.at;
    return {};
  };
  const auto& m = field.Screen().markers;
  const double photoH = m.photoHeight / 15.0;
  // No photo, no generic, no uniform: the label alone.
  screen.Refresh();
  const QRectF label = batter();
  ASSERT_FALSE(label.isEmpty());
  ASSERT_LT(label.height(), photoH);

  // The batting side's uniform picture, put where its manager record names it.
  const int bs = game::BattingSide();
  auto& manager = league::League().teams.ManagerTable[static_cast<std::size_t>(league::Game().SideTeamNumber[static_cast<std::size_t>(bs)])];
  const std::string uniform = "test-uniform.jpg";
  manager.Set(bs == 2 ? records::manager::HomeUniformPicture : records::manager::RoadUniformPicture, uniform);
  const auto folder = platform::HostPath(game::UniformsFolder());
  std::filesystem::create_directories(folder);
  QImage shirt(40, 60, QImage::Format_RGB32);
  shirt.fill(QColor(30, 90, 200));
  ASSERT_TRUE(shirt.save(QString::fromStdString((folder / uniform).string()), "JPEG"));

  struct Case {
    int uniformInstead, labelsWithPhoto;
    double height;  // of the label and its picture as one
    bool bottomsLevel;
  };
  for (const Case& c : {Case{1, 1, label.height() + photoH, true}, Case{1, 0, photoH, true}, Case{0, 1, label.height(), true}}) {
    SCOPED_TRACE(::testing::Message() << "uniform " << c.uniformInstead << ", labels " << c.labelsWithPhoto);
    SetSetup(gs::UniformInsteadOfPhoto, c.uniformInstead);
    SetSetup(gs::PlayerLabelsWithPhoto, c.labelsWithPhoto);
    screen.Refresh();
    const QRectF at = batter();
    EXPECT_NEAR(at.height(), c.height, 0.01);
    EXPECT_NEAR(at.bottom(), label.bottom(), 0.01);
    if (c.uniformInstead == 1 && c.labelsWithPhoto == 0) {
      EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-uniform-for-the-label.png"));
    }
  }
}

// The home club's players on the park are bordered in its third colour, the
// visitors' in their road text colour.
TEST(ScreenPieces, TheHomeSidesLabelsTakeItsThirdColourForBorder) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::DiamondDisplay, 0);
  SetSetup(gs::PhotoBorderStyle, 0);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  const QColor green(0, 255, 0);  // the same in either byte order
  league::League().teams.ManagerTable[static_cast<std::size_t>(league::Game().SideTeamNumber[2])].Set(
      records::manager::ThirdColor, std::int32_t{0x00FF00});
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  screen.Refresh();
  QApplication::processEvents();
  PaintedField& field = *screen.Field();
  const QImage shot = field.grab().toImage();
  shot.save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + "game-screen-home-borders.png"), "PNG");
  // Whether the box's edge holds a pixel of the colour.
  const auto bordered = [&](const QRectF& r, const QColor& c) {
    const QRect e = r.toAlignedRect();
    for (int x = e.left(); x <= e.right(); ++x)
      for (int y : {e.top(), e.top() + 1, e.bottom(), e.bottom() - 1})
        if (shot.valid(x, y)) {
          const QColor at = shot.pixelColor(x, y);
          // A box edge between two pixel rows is drawn blended: near enough.
          if (std::abs(at.red() - c.red()) + std::abs(at.green() - c.green()) + std::abs(at.blue() - c.blue()) < 120)
            return true;
        }
    return false;
  };
  ASSERT_EQ(game::FieldingSide(), 2);
  int fielders = 0;
  for (const auto& b : field.PlacedBoxes())
    if (std::string(b.kind) == "fielder") {
      ++fielders;
      EXPECT_TRUE(bordered(b.at, green)) << "fielder " << b.index;
    } else if (std::string(b.kind) == "batter") {
      EXPECT_FALSE(bordered(b.at, green));
    }
  EXPECT_EQ(fielders, 9);
}

// The pieces, text widths and photo looks kept for painting, checked against
// fresh ones over a watched game's first plays: none differs.
TEST(ScreenPieces, TheKeptPaintingIsCheckedAgainstAFreshOne) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  namespace kept = platform::kept;
  kept::CheckKeptValues check;
  formulas::SeedRandom(7);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(1, 2, game::Managed::None), "");
  session.WatchComputerGame(true);
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  screen.PauseCommand()->click();
  for (int k = 0; k < 100000 && session.PitchesPlayed() < 12; ++k) {
    QApplication::processEvents();
    screen.Field()->repaint();
  }
  screen.Field()->repaint();
  EXPECT_GT(kept::ChecksOf(kept::Kept::PaintedPieces), 0u);
  EXPECT_GT(kept::ChecksOf(kept::Kept::TextWidths), 0u);
  EXPECT_GT(kept::ChecksOf(kept::Kept::PhotoLooks), 0u);
  EXPECT_TRUE(check.Differences().empty()) << check.Differences().front();
}


// The hold label's own tip before the game's set-up; after its last out
// nobody is pinch hitting, though the last pinch hitter's at bat is in his
// line, and the lights show the count the engine keeps of the last pitch.
TEST(ScreenPieces, TheHoldTipBeforeTheSetUpAndNoCountOrPinchHitterAfterTheLastOut) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::DiamondDisplay, 0);
  GameScreenWindow screen;
  // The hold label carries the window's own tip until the game is set up.
  auto* hold = screen.findChild<QPushButton*>("HoldLabel");
  ASSERT_NE(hold, nullptr);
  EXPECT_EQ(hold->toolTip().toStdString(), "Hold/Behind Runner");
  ASSERT_NO_FATAL_FAILURE(ShowExhibition(screen, game::Managed::Home));
  auto& g = engine::TheGame();
  g.GameUnderway = true;
  const auto bs = static_cast<std::size_t>(g.BattingSide);
  const auto slot = static_cast<std::size_t>(g.BattingSlot[bs]);
  g.SlotPositions[bs][slot] = 11;
  league::TeamLoader().GamePlayers[bs][static_cast<std::size_t>(g.BattingOrder[bs][slot])].PinchHitting().Set(
      records::batting_line::AtBats, std::int16_t{1});
  g.Balls = 2;
  g.Strikes = 2;
  const auto lit = [&] {
    const auto& light = screen.Field()->Screen().scoreboard.light;
    return std::count(light.begin() + 1, light.begin() + 6, true);
  };
  auto* banner = screen.findChild<QLabel*>("PinchHittingLabel");
  ASSERT_NE(banner, nullptr);
  screen.Refresh();
  QApplication::processEvents();
  EXPECT_TRUE(banner->isVisible());
  EXPECT_EQ(banner->text().toStdString(), "Pinch Hitting  .000");
  EXPECT_EQ(lit(), 4);
  g.GameOver = true;
  screen.Refresh();
  QApplication::processEvents();
  EXPECT_FALSE(banner->isVisible());
  EXPECT_EQ(lit(), 4) << "the lights as the game leaves them";
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-after-the-last-out.png"));
}


// A game screen on the same exhibition each time, laid out at full screen.
void OpenExhibition(GameScreenWindow& screen) {
  formulas::SeedRandom(5);
  ASSERT_NO_FATAL_FAILURE(ShowExhibition(screen, game::Managed::Both));
}

QRectF PlacedBox(PaintedField& field, std::string_view kind, int index = 0) {
  for (const auto& box : field.PlacedBoxes())
    if (kind == box.kind && box.index == index) return box.at;
  return {};
}

// The batter's photo in his stat box (on the view of a game followed over a
// link, which paints the boxes under the park) is his own or the generic one
// whatever the uniform options say: the uniform stands in only for players
// on the field. The fatigue phrase stands centred under the pitcher's label
// (10 twips right of its middle), 1.1 label heights below its top when it is
// drawn, and where it was drawn at the repaints that keep it.
TEST(ScreenPieces, TheMainBatterPhotoTakesNoUniformAndTheFatiguePhraseStandsUnderThePitcher) {
  EnsureTestApplication();
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  SetSetup(gs::DiamondDisplay, 0);
  GameScreenWindow screen;
  ASSERT_NO_FATAL_FAILURE(OpenExhibition(screen));
  // No player picture on the field, so only the stat box's photo could take the uniform.
  SetSetup(gs::MainBatterPhoto, 1);
  SetSetup(gs::GenericPhotoIfMissing, 1);
  SetSetup(gs::TeamUniformPhoto, 1);
  for (const auto photo : {gs::PhotoFielders, gs::PhotoPitcher, gs::PhotoBaseRunners, gs::PhotoBatter}) SetSetup(photo, 0);
  QImage panels[2];
  for (const int uniformInstead : {0, 1}) {
    SetSetup(gs::UniformInsteadOfPhoto, uniformInstead);
    PaintedField followed(nullptr);
    followed.resize(1100, 800);
    followed.RefreshGameScreen();
    followed.show();
    QApplication::processEvents();
    const QRectF panel = PlacedBox(followed, "batter panel");
    ASSERT_FALSE(panel.isEmpty());
    const QImage shot = followed.grab().toImage();
    panels[uniformInstead] = shot.copy(panel.toAlignedRect());
    if (uniformInstead == 1)
      shot.save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + "followed-game-batter-box-uniform-options.png"), "PNG");
  }
  EXPECT_TRUE(panels[1] == panels[0]) << "the batter's box took the uniform";

  // A tiring pitcher at the start of an inning of a person's defence.
  auto& g = engine::TheGame();
  g.Inning = 3;
  g.Outs = 0;
  g.RunnerOnBase = {};
  const auto fs = static_cast<std::size_t>(g.FieldingSide);
  const int pitcher = g.FieldersByPosition[fs][1];
  g.PitchesThrown[fs][static_cast<std::size_t>(pitcher)] = 95;
  league::DailyStatus().GameEPC[fs][static_cast<std::size_t>(pitcher)] = 90;
  screen.Refresh();
  QApplication::processEvents();
  const QRectF fatigue = PlacedBox(*screen.Field(), "fatigue");
  const QRectF label = PlacedBox(*screen.Field(), "fielder", 1);
  ASSERT_FALSE(fatigue.isEmpty()) << "the phrase is due";
  ASSERT_FALSE(label.isEmpty());
  // The label is moved before its caption is set: the first phrase is
  // centred by an empty caption, each later one by the phrase before it.
  EXPECT_NEAR(fatigue.left() - label.center().x(), 10.0 / 15, 0.01);
  EXPECT_NEAR(fatigue.top() - label.top(), 1.1 * label.height(), 0.01);
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-fatigue-phrase.png"));
  screen.Refresh();
  QApplication::processEvents();
  const QRectF kept = PlacedBox(*screen.Field(), "fatigue");
  EXPECT_EQ(kept.topLeft(), fatigue.topLeft()) << "a kept phrase keeps its place";
  g.Outs = 1;
  screen.Refresh();
  QApplication::processEvents();
  EXPECT_TRUE(PlacedBox(*screen.Field(), "fatigue").isEmpty()) << "the first out hides the phrase";
  g.Inning = 4;
  g.Outs = 0;
  screen.Refresh();
  QApplication::processEvents();
  const QRectF next = PlacedBox(*screen.Field(), "fatigue");
  ASSERT_FALSE(next.isEmpty()) << "a new half-inning draws a phrase again";
  EXPECT_NEAR(next.left() - label.center().x(), -fatigue.width() / 2 + 10.0 / 15, 0.01);
}

}  // namespace
}  // namespace halvar::ui
