// The park's players and the side panels clicked as a person clicks them,
// offscreen on a seeded 1927 American League game whose visitors he manages:
// the batter's, a runner's and the fielders' labels open the quick windows,
// the right button on a fielder his card (the photos' menu on his picture
// while the labels stand with photos), a panel row's left button the player
// card on its page, and a bench player sent in leaves the bench list shown.
#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include <functional>
#include <optional>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "support/game_fixture.h"
#include "ui/card/card_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/offscreen_app.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
using Kind = PaintedField::PieceKind;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
engine::GameState& G() { return engine::TheGame(); }

std::string LastName(int side, int player) {
  return platform::Trim(league::TeamLoader().GamePlayers[Z(side)][Z(player)].Get(records::player::LastName));
}

class ParkClicks : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::ShowChalkboard, std::uint8_t{0});
    setup.Set(gs::PlaySpeed, std::uint8_t{0});
    // Labels alone on the park, no pictures over them.
    for (auto photo : {gs::PhotoFielders, gs::PhotoBatter, gs::PhotoBaseRunners, gs::PhotoPitcher})
      setup.Set(photo, std::int16_t{0});
    formulas::SeedRandom(7);
    platform::SeedDisplayRandom(7);
    ASSERT_EQ(screen_.Session().SetUpExhibition(1, 2, game::Managed::Visitor), "");
    screen_.SetAskPreferences(false);
    screen_.SetShowGameOverWindow(false);
    screen_.resize(1280, 800);
    screen_.show();
    screen_.Activate();
    QApplication::processEvents();
  }
  // Calls the plays until `reached` holds at a call of the person's; the
  // screen then shows the game as it stands.
  bool PlayUntil(const std::function<bool()>& reached) {
    auto& session = screen_.Session();
    for (int guard = 0; guard < 5000 && !session.Over(); ++guard) {
      if (session.CallAwaited() && reached()) break;
      if (session.CallAwaited()) {
        if (session.CallButton(1).refused) session.ComputerCall();
      } else if (!session.StepWatched()) {
        break;
      }
    }
    screen_.Refresh();
    QApplication::processEvents();
    return session.CallAwaited() && reached();
  }
  // A point of the field on the piece `kind` `index` (its label, or its picture).
  QPointF PointOn(Kind kind, int index, bool picture = false) {
    PaintedField& field = *screen_.Field();
    for (int y = 0; y < field.height(); y += 3)
      for (int x = 0; x < field.width(); x += 3) {
        const PaintedField::PlayerPiece piece = field.PlayerPieceAt(QPointF(x, y));
        if (piece.kind == kind && piece.index == index && piece.picture == picture) return {x + 0.0, y + 0.0};
      }
    ADD_FAILURE() << "no piece " << static_cast<int>(kind) << " " << index << " on the park";
    return {-1, -1};
  }
  void LeftClick(QPointF at) {
    PaintedField* field = screen_.Field();
    QMouseEvent press(QEvent::MouseButtonPress, at, field->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(field, &press);
  }
  void RightClick(QPointF at) {
    PaintedField* field = screen_.Field();
    const QPoint point = at.toPoint();
    QContextMenuEvent e(QContextMenuEvent::Mouse, point, field->mapToGlobal(point));
    QApplication::sendEvent(field, &e);
    QApplication::processEvents();
  }
  // What `read` takes of the window D a left click at `at` opens; empty when none opens.
  template <class D, class Read>
  QString ClickedWindowText(QPointF at, Read read) {
    QString text;
    OnModal<D>(
        [&](D& d) {
          text = read(d);
          d.reject();
        },
        [&] { LeftClick(at); });
    return text;
  }
  // The card a right click on fielder `position` opens: its player and page.
  std::pair<int, std::optional<rosters::card::CardTab>> FielderCard(int position, bool picture = false) {
    int player = 0;
    std::optional<rosters::card::CardTab> tab;
    const QPointF at = PointOn(Kind::Fielder, position, picture);
    OnModal<card::PlayerCardWindow>(
        [&](card::PlayerCardWindow& w) {
          player = w.Player();
          tab = w.CurrentTab();
          w.reject();
        },
        [&] { RightClick(at); });
    return {player, tab};
  }

  testing::SeasonGame season_;
  GameScreenWindow screen_;
};

// At bat after one out the batter's label opens the quick pinch hitter; a
// runner's label the quick pinch runner for his base; the computer's
// fielders say whose lineup they are.
TEST_F(ParkClicks, TheBatterAndARunnerOpenTheirQuickWindows) {
  ASSERT_TRUE(PlayUntil([] { return G().BattingSide == 1 && G().Outs >= 1; }));
  EXPECT_TRUE(OnModal<PinchHitterDialog>([](PinchHitterDialog& d) { d.reject(); },
                                          [&] { LeftClick(PointOn(Kind::Batter, screen_.Field()->Screen().batterBoxSide)); }));
  const QPointF catcher = PointOn(Kind::Fielder, 2);
  EXPECT_FALSE(OnModal<QuickFielderDialog>([](QuickFielderDialog& d) { d.reject(); }, [&] { LeftClick(catcher); }));
  EXPECT_TRUE(season_.Dialogs().Mentions("You may not change the computer lineup!"));

  ASSERT_TRUE(PlayUntil([] { return G().BattingSide == 1 && G().RunnerOnBase[1] > 0; }));
  const QString instruction = ClickedWindowText<PinchRunnerDialog>(
      PointOn(Kind::Runner, 1), [](PinchRunnerDialog& d) { return d.Instruction()->text(); });
  EXPECT_TRUE(instruction.contains(QString::fromStdString("run for " + LastName(1, G().RunnerOnBase[1]))))
      << instruction.toStdString();
  EXPECT_TRUE(screen_.Session().CallAwaited()) << "the game goes on";
}

// In the field the catcher's label opens the quick fielder on him and the
// mound's the side's bullpen; the right button shows a fielder's card, the
// pitcher's on its pitching page.
TEST_F(ParkClicks, TheFieldersOpenTheQuickFielderTheBullpenAndTheirCards) {
  ASSERT_TRUE(PlayUntil([this] { return G().FieldingSide == 1 && !screen_.Session().OffenceCalls(); }));
  const QString fielder = ClickedWindowText<QuickFielderDialog>(
      PointOn(Kind::Fielder, 2), [](QuickFielderDialog& d) { return d.FielderLabel()->text(); });
  EXPECT_TRUE(fielder.contains(QString::fromStdString(LastName(1, G().FieldersByPosition[1][2]))))
      << fielder.toStdString();
  int bullpenSide = 0;
  EXPECT_TRUE(OnModal<QuickBullpenDialog>(
      [&](QuickBullpenDialog& d) {
        bullpenSide = d.Side();
        d.reject();
      },
      [&] { LeftClick(PointOn(Kind::Fielder, 1)); }));
  EXPECT_EQ(bullpenSide, 1);

  const auto [shortstop, shortstopPage] = FielderCard(6);
  EXPECT_EQ(shortstop, G().FieldersByPosition[1][6]);
  EXPECT_EQ(shortstopPage, rosters::card::CardTab::Batting);
  const auto [pitcher, pitcherPage] = FielderCard(1);
  EXPECT_EQ(pitcher, G().FieldersByPosition[1][1]);
  EXPECT_EQ(pitcherPage, rosters::card::CardTab::Pitching);
  EXPECT_TRUE(SaveWindowPicture(screen_, "game-screen-park-clicks-1927.png"));

  // With the fielders' pictures on their labels, the right button on a
  // picture opens the photos' menu.
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::PhotoFielders, std::int16_t{1});
  setup.Set(gs::GenericPhotoIfMissing, std::int16_t{1});
  setup.Set(gs::PlayerLabelsWithPhoto, std::uint8_t{1});
  screen_.Refresh();
  QApplication::processEvents();
  QMenu* photos = nullptr;
  for (QMenu* menu : screen_.findChildren<QMenu*>())
    if (menu->title() == "Player Photos") photos = menu;
  ASSERT_NE(photos, nullptr);
  RightClick(PointOn(Kind::Fielder, 6, true));
  EXPECT_TRUE(photos->isVisible());
  photos->hide();
  EXPECT_TRUE(screen_.Session().CallAwaited()) << "the game goes on";
}

// A lineup row's left button opens the player card on its batting page,
// real statistics hidden or not; a bench player sent in to pinch hit leaves
// the bench list shown; the pitchers who bat join the bench with "Include
// Pitchers".
TEST_F(ParkClicks, ThePanelsRowsOpenTheCardAndTheBenchStaysShown) {
  ASSERT_TRUE(PlayUntil([this] { return G().BattingSide == 1 && G().Outs >= 1 && screen_.Session().OffenceCalls(); }));
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{1});
  int shown = 0;
  EXPECT_TRUE(OnModal<card::PlayerCardWindow>(
      [&](card::PlayerCardWindow& w) {
        shown = w.Player();
        w.reject();
      },
      [&] { screen_.PanelRowClicked(1, 2); }));
  EXPECT_EQ(shown, G().BattingOrder[1][3]);
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{0});

  // A home pitcher who has batted more than he pitched, at no other position.
  auto& session = screen_.Session();
  const auto benchNames = [&] {
    std::string names;
    for (const game::PanelRow& row : session.Panel(1, game::PanelList::Bench)) names += row.text + "\n";
    return names;
  };
  namespace be = records::batting_extras;
  namespace bl = records::batting_line;
  namespace pl = records::pitching_line;
  int hitter = 0;
  for (int p = 1; p <= 100 && hitter == 0; ++p) {
    auto& r = league::TeamLoader().GamePlayers[1][Z(p)];
    bool inLineup = false;
    for (int slot = 1; slot <= 10; ++slot) inLineup = inLineup || G().BattingOrder[1][Z(slot)] == p;
    if (!inLineup && G().FieldersByPosition[1][1] != p && r.Pitching(1).Get(pl::Games) >= 5 &&
        r.Get(records::player::TeamNumber) == league::Game().SideTeamNumber[1])
      hitter = p;
  }
  ASSERT_GT(hitter, 0);
  auto& pitcherWhoBats = league::TeamLoader().GamePlayers[1][Z(hitter)];
  pitcherWhoBats.BattingExtra(1).Set(be::Games, static_cast<std::int16_t>(pitcherWhoBats.Pitching(1).Get(pl::Games) + 40));
  pitcherWhoBats.BattingVsRight(1).Set(bl::AtBats, std::int16_t{600});
  pitcherWhoBats.RealBattingTotals().Set(bl::AtBats, std::int16_t{600});
  for (int position = 2; position <= 9; ++position) pitcherWhoBats.Fielding(position, 1).Set(records::fielding_line::Games, std::uint8_t{0});
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::QuickPinchHitterSetting, std::uint8_t{0});
  EXPECT_EQ(benchNames().find(LastName(1, hitter).substr(0, 11)), std::string::npos) << benchNames();
  setup.Set(gs::QuickPinchHitterSetting, std::uint8_t{1});
  EXPECT_NE(benchNames().find(LastName(1, hitter).substr(0, 11)), std::string::npos) << benchNames();
  setup.Set(gs::QuickPinchHitterSetting, std::uint8_t{0});

  screen_.ShowPanel(1, game::PanelList::Bench);
  const int before = G().BattingOrder[1][Z(G().BattingSlot[1])];
  bool sent = false;
  for (int row = 0; row < screen_.PanelList(1)->count() && !sent; ++row) {
    screen_.PanelRowChosen(1, row);
    sent = G().BattingOrder[1][Z(G().BattingSlot[1])] != before;
  }
  ASSERT_TRUE(sent);
  EXPECT_EQ(session.PanelShown(1), game::PanelList::Bench) << "only the footer tabs change the list";
}

}  // namespace
}  // namespace halvar::ui
