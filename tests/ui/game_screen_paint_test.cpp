// The game screen painted, offscreen, on the 1927 American League and on
// 2019's: the first pitch, runners on, both screen sizes and the photo
// options, each saved as a picture to look at; the busy mark cleared after
// every repaint.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include <filesystem>
#include <sstream>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/game_setup_record.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/setup/column_window.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

struct PaintCase {
  const char* year;
  int visitor, home;
  std::uint64_t seed;
};

class PaintedScreen : public ::testing::TestWithParam<PaintCase> {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

TEST_P(PaintedScreen, FirstPitchRunnersOnSizesAndPhotos) {
  const PaintCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::FenceDistanceMarkers, 1);
  setup.Set(gs::ShowCurrentWeather, 1);
  formulas::SeedRandom(c.seed);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(c.visitor, c.home, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  PaintedField* field = screen.Field();
  ASSERT_NE(field, nullptr);
  EXPECT_FALSE(field->ScreenBusy());
  const game::PaintedScreen& painted = field->Screen();
  ASSERT_TRUE(painted.painted);
  EXPECT_NE(painted.title.find(" @ "), std::string::npos) << painted.title;
  EXPECT_EQ(screen.windowTitle().toStdString(), painted.title);
  EXPECT_EQ(painted.scoreboard.cell[0][0], "Inning:1");
  const std::string prefix = std::string("game-paint-") + c.year;
  Save(screen, prefix + "-first-pitch.png");

  // Play on until runners are on base.
  auto& g = engine::TheGame();
  for (int guard = 0; guard < 400 && g.BasesOccupied.size() < 2 && !screen.Session().Over(); ++guard) {
    screen.QuickPitch();
    EXPECT_FALSE(field->ScreenBusy());
  }
  ASSERT_GE(g.BasesOccupied.size(), 2u);
  int occupied = 0;
  for (const auto& base : field->Screen().runners) occupied += base.occupied ? 1 : 0;
  EXPECT_EQ(occupied, static_cast<int>(g.BasesOccupied.size()));
  Save(screen, prefix + "-runners-on.png");

  // The photo options: generic figures for fielders, batter and runners.
  for (const auto& field_ : {gs::PhotoFielders, gs::PhotoPitcher, gs::PhotoBatter, gs::PhotoBaseRunners})
    setup.Set(field_, 1);
  setup.Set(gs::GenericPhotoIfMissing, 1);
  screen.Refresh();
  Save(screen, prefix + "-photos.png");

  // The other screen size, and a small window.
  setup.Set(gs::DiamondDisplay, setup.Get(gs::DiamondDisplay) == 1 ? 0 : 1);
  screen.resize(1024, 700);
  screen.Refresh();
  EXPECT_FALSE(field->ScreenBusy());
  Save(screen, prefix + "-other-size.png");
}

// The small items: the pitch count over the pitcher, the bullpen panel of
// warming relievers, the batter's day on a hover over his name, the zoom
// menu's batters; and the column window's choice shown at the next paint.
TEST_P(PaintedScreen, StatusBullpenDayListAndColumns) {
  const PaintCase c = GetParam();
  halvar::testing::SeasonGame season(c.year, "AL");
  ASSERT_TRUE(season.Installed());
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::ShowPitchCount, 1);
  setup.Set(gs::ShowCurrentWeather, 1);
  setup.Set(gs::MainBatterPhoto, 1);
  setup.Set(gs::GenericPhotoIfMissing, 1);
  setup.Set(gs::TeamUniformPhoto, 1);
  league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, 1);
  formulas::SeedRandom(c.seed);
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(c.visitor, c.home, game::Managed::Both), "");
  screen.SetAskPreferences(false);
  screen.resize(1280, 800);
  screen.show();
  screen.Activate();
  QApplication::processEvents();
  PaintedField* field = screen.Field();
  auto& g = engine::TheGame();
  // Through the order once, so the batter up has batted today.
  for (int guard = 0; guard < 600 && g.PlayLogCount < 12 && !screen.Session().Over(); ++guard) screen.QuickPitch();
  for (int guard = 0; guard < 600 && !field->Screen().dayList.batted && !screen.Session().Over(); ++guard)
    screen.QuickPitch();
  ASSERT_TRUE(field->Screen().dayList.batted);
  EXPECT_TRUE(field->Screen().status.pitchCountShown);
  const std::string& infield = field->Screen().status.extraInfield;
  EXPECT_EQ(infield.substr(infield.find(": ") + 2), engine::InfieldAlignWord(g.InfieldAlignment));

  // Two relievers of the fielding side warming: one line each.
  const int fs = g.FieldingSide;
  int warming = 0;
  for (int p = 1; p <= 100 && warming < 2; ++p) {
    const auto& player = league::TeamLoader().GamePlayers[static_cast<std::size_t>(fs)][static_cast<std::size_t>(p)];
    if (player.Pitching(1).Get(records::pitching_line::Games) == 0 || player.Pitching(3).Get(records::pitching_line::Games) > 0)
      continue;
    if (player.Get(records::player::TeamNumber) != league::Game().SideTeamNumber[static_cast<std::size_t>(fs)]) continue;
    bool inLineup = g.FieldersByPosition[static_cast<std::size_t>(fs)][1] == p;
    for (int slot = 1; slot <= 9; ++slot) inLineup = inLineup || g.BattingOrder[static_cast<std::size_t>(fs)][static_cast<std::size_t>(slot)] == p;
    if (inLineup) continue;
    g.PitcherWarmUpState[static_cast<std::size_t>(fs)][static_cast<std::size_t>(p)] = 1 + warming;
    g.PitcherWarmUpCount[static_cast<std::size_t>(fs)][static_cast<std::size_t>(p)] = 8;
    ++warming;
  }
  ASSERT_EQ(warming, 2);
  screen.Refresh();
  ASSERT_EQ(field->Screen().bullpen.lines.size(), 2u);
  EXPECT_TRUE(field->Screen().bullpen.shown);
  EXPECT_NE(field->Screen().bullpen.lines[0].text.find("Warming!!"), std::string::npos) << field->Screen().bullpen.lines[0].text;
  // A count the club load estimated, not one entered, reads "-s" where the league shows counts.
  auto& rules = league::League().rules.LeagueRules;
  const auto shownCounts = rules.Get(records::league_rules::DisplayPitchCounts);
  rules.Set(records::league_rules::DisplayPitchCounts, std::uint8_t{1});
  for (int p = 1; p <= 100; ++p)
    if (g.PitcherWarmUpState[static_cast<std::size_t>(fs)][static_cast<std::size_t>(p)] != 0)
      league::DailyStatus().EpcEstimated[static_cast<std::size_t>(fs)][static_cast<std::size_t>(p)] = 1;
  screen.Refresh();
  for (const auto& line : field->Screen().bullpen.lines) EXPECT_NE(line.text.find("-s"), std::string::npos) << line.text;
  rules.Set(records::league_rules::DisplayPitchCounts, shownCounts);
  // The home club's uniform picture from the uniforms folder, the visitors' drawn.
  const int homeTeam = league::Game().SideTeamNumber[2];
  league::League().teams.ManagerTable[static_cast<std::size_t>(homeTeam)].Set(records::manager::HomeUniformPicture,
                                                                               std::string_view("HomeShirt.jpg"));
  const auto uniforms = platform::HostPath(league::League().folders.UniformsFolder);
  std::filesystem::create_directories(uniforms);
  QImage shirt(40, 60, QImage::Format_RGB32);
  shirt.fill(QColor(0, 160, 0));
  ASSERT_TRUE(shirt.save(QString::fromStdString((uniforms / "HomeShirt.jpg").string()), "JPEG"));
  screen.Refresh();
  const std::string prefix = std::string("game-paint-") + c.year;
  Save(screen, prefix + "-bullpen.png");
  ASSERT_FALSE(field->Screen().dayList.lines.empty());
  field->HoverBatterName(true);
  EXPECT_TRUE(field->DayListShown());
  EXPECT_TRUE(field->grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + prefix + "-day-list.png"), "PNG"));
  screen.Refresh();
  EXPECT_FALSE(field->DayListShown()) << "a repaint hides the pop-up";

  QAction* zoomBatter = screen.Command("Quick/Zoom/" + QString::fromStdString(field->Screen().zoomBatters[10].caption));
  ASSERT_NE(zoomBatter, nullptr) << field->Screen().zoomBatters[10].caption;
  EXPECT_TRUE(field->Screen().zoomBatters[10].caption.rfind("At Bat: ", 0) == 0);

  // The column window: "HR" in batter column 1.
  QTimer::singleShot(0, [] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* columns = dynamic_cast<ColumnWindow*>(w);
      if (!columns || !columns->isVisible()) continue;
      columns->ClickColumn(season::PanelRow::Batter, 1);
      EXPECT_TRUE(columns->List(season::PanelRow::Batter)->isVisible());
      columns->Choose(season::PanelRow::Batter, "HR");
      EXPECT_EQ(columns->ColumnLabel(season::PanelRow::Batter, 1)->text(), "HR");
      // Each label as wide as the first, at its top, 10 twips (a pixel) right of the one before.
      for (int c = 2; c <= season::kPanelColumns; ++c) {
        const QRect before = columns->ColumnLabel(season::PanelRow::Batter, c - 1)->geometry();
        const QRect label = columns->ColumnLabel(season::PanelRow::Batter, c)->geometry();
        EXPECT_EQ(label.topLeft(), QPoint(before.right() + 2, before.top())) << c;
        EXPECT_EQ(label.size(), before.size()) << c;
      }
      columns->grab().save(QString::fromStdString(HALVAR_TEST_OUTPUT "/game-paint-columns.png"), "PNG");
      columns->accept();
    }
  });
  // As the game preferences' "Batter/PitcherStat Layouts" opens it over the screen.
  OpenColumnWindow(&screen);
  screen.Refresh();
  EXPECT_EQ(platform::Trim(setup.Get(gs::BatterStatColumns, 1)), "HR");
  std::istringstream header(field->Screen().batter.grid[0]);
  std::string first;
  header >> first;
  EXPECT_EQ(first, "HR") << field->Screen().batter.grid[0];

  // A window wide enough for the full-screen arrangement: the boxes beside the park.
  setup.Set(gs::DiamondDisplay, 1);
  setup.Set(gs::BatterStatisticsDisplay, 2);
  setup.Set(gs::PitcherStatisticsDisplay, 2);
  screen.resize(2400, 900);
  screen.Refresh();
  Save(screen, prefix + "-wide-corners.png");
}

INSTANTIATE_TEST_SUITE_P(Seasons, PaintedScreen,
                         ::testing::Values(PaintCase{"1927", 1, 2, 31}, PaintCase{"2019", 3, 4, 20}));

}  // namespace
}  // namespace halvar::ui
