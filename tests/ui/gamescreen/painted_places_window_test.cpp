// Where the park view puts its line score's lights and the warming
// pitchers' panel, offscreen, on a 1927 game of Boston at Washington whose
// home side a person manages: the lights inside the board at every size of
// it, the panel under the stat box below the line score, or in the bottom
// corner away from the play-call box (the chance grid just above it) when
// both stat boxes stand there; a runner on third beside the bag; the
// head-to-head turn light in the play-by-play box; the count beside the
// pitcher in a pitch-by-pitch game; the clubs' pictures and the weather by
// the line score; the boxes over the park
// gone while a play's video runs with "Hide Stats During Video"; with
// pictures.
#include <gtest/gtest.h>

#include "ui/offscreen_app.h"

#include <QApplication>
#include <QAbstractItemModel>
#include <QLabel>
#include <QListWidget>
#include <QWidget>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/game_state.h"
#include "engine/manager/next_play_state.h"
#include "formulas/random.h"
#include "game/park_drawing.h"
#include "game/screen_reads.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/boston_at_washington.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

void Save(QWidget& w, const std::string& name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString::fromStdString(std::string(HALVAR_TEST_OUTPUT "/") + name), "PNG")) << name;
}

QRectF Placed(PaintedField& field, std::string_view kind) {
  for (const PaintedField::PlacedBox& box : field.PlacedBoxes())
    if (kind == box.kind) return box.at;
  return {};
}

// Two relievers of the side in the field start warming up.
int WarmTwoRelievers() {
  auto& g = engine::TheGame();
  const int fs = g.FieldingSide;
  int warming = 0;
  for (int p = 1; p <= 100 && warming < 2; ++p) {
    const auto& player = league::TeamLoader().GamePlayers[Z(fs)][Z(p)];
    if (player.Pitching(1).Get(records::pitching_line::Games) == 0 || player.Pitching(3).Get(records::pitching_line::Games) > 0)
      continue;
    if (player.Get(records::player::TeamNumber) != league::Game().SideTeamNumber[Z(fs)]) continue;
    bool inLineup = g.FieldersByPosition[Z(fs)][1] == p;
    for (int slot = 1; slot <= 9; ++slot) inLineup = inLineup || g.BattingOrder[Z(fs)][Z(slot)] == p;
    if (inLineup) continue;
    g.PitcherWarmUpState[Z(fs)][Z(p)] = 1;
    g.PitcherWarmUpCount[Z(fs)][Z(p)] = 2;
    ++warming;
  }
  return warming;
}

class PaintedPlaces : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(records::league_rules::Outcome, std::uint8_t{1});
    rules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
    Set(gs::DiamondDisplay, 1);
    Set(gs::ShowChalkboard, 0);
    StartBostonAtWashington(screen_);
  }
  static void Set(auto field, int value) {
    league::League().setup.GameSetup.Set(field, static_cast<typename decltype(field)::Value>(value));
  }
  halvar::testing::SeasonGame season_;
  GameScreenWindow screen_;
};

// Small or large, with or without the left-on-base column and the clubs'
// records: the outs' lights stand against the board's right edge, each group
// of lights clear of the next caption, none cut.
TEST_F(PaintedPlaces, ScoreboardLightsInsideTheBoard) {
  struct Board {
    const char* name;
    int style, lob, records;
  };
  for (const Board b : {Board{"small-no-lob", 1, 0, 0}, Board{"small-lob", 1, 1, 0}, Board{"small-records", 1, 0, 1},
                        Board{"large-no-lob", 2, 0, 0}, Board{"large", 2, 1, 1}}) {
    SCOPED_TRACE(b.name);
    Set(gs::ScoreboardType, b.style);
    Set(gs::ScoreboardLobDisplay, b.lob);
    Set(gs::DisplayTeamRecords, b.records);
    screen_.Refresh();
    PaintedField& field = *screen_.Field();
    const QRectF board = field.ScoreboardRect();
    ASSERT_FALSE(board.isEmpty());
    for (int light = 1; light <= 7; ++light) {
      const QRectF at = field.ScoreboardLight(light);
      EXPECT_TRUE(board.contains(at)) << "light " << light << " at " << at.left() << ".." << at.right() << " of "
                                      << board.left() << ".." << board.right();
      if (light > 1 && light != 4 && light != 6) {
        EXPECT_GT(at.left(), field.ScoreboardLight(light - 1).right());
      }
    }
    // The groups in their order along the strip, the outs last at the right edge.
    EXPECT_LT(field.ScoreboardLight(3).right(), field.ScoreboardLight(4).left());
    EXPECT_LT(field.ScoreboardLight(5).right(), field.ScoreboardLight(6).left());
    EXPECT_GT(field.ScoreboardLight(7).right(), board.right() - 4);
    if (b.style == 1 && b.lob == 0) Save(screen_, std::string("painted-places-") + b.name + ".png");
  }
}

// The clubs' pictures by where the stat boxes stand (batter's, pitcher's):
// beside the line score at its top, or with a top-corner box of the home
// side and the other box not under the board, both under it, the visitors'
// at its left edge and the home club's at its right, 10 twips down, whatever
// stands there. The weather stays level with the board past the home
// club's picture and uniform, the board shown or not.
TEST_F(PaintedPlaces, ClubPicturesAndWeatherAtTheirSpots) {
  Set(gs::ShowCurrentWeather, 1);
  Set(gs::TeamUniformPhoto, 1);
  struct Case {
    const char* name;
    int batterBox, pitcherBox;
    bool under;
  };
  for (const Case c : {Case{"bottom-corners", 3, 3, false}, Case{"top-corners", 2, 2, true},
                       Case{"none", 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    Set(gs::BatterStatisticsDisplay, c.batterBox);
    Set(gs::PitcherStatisticsDisplay, c.pitcherBox);
    screen_.Refresh();
    PaintedField& field = *screen_.Field();
    QRectF board, pictures[2], uniforms[2], weather;
    for (const PaintedField::PlacedBox& box : field.PlacedBoxes()) {
      const std::string_view kind = box.kind;
      if (kind == "scoreboard") board = box.at;
      if (kind == "team picture") pictures[Z(box.index)] = box.at;
      if (kind == "uniform") uniforms[Z(box.index)] = box.at;
      if (kind == "weather") weather = box.at;
    }
    ASSERT_FALSE(board.isEmpty());
    ASSERT_FALSE(pictures[0].isEmpty());
    ASSERT_FALSE(pictures[1].isEmpty());
    const double h = std::floor(board.height() * 15) / 15;
    EXPECT_NEAR(pictures[0].height(), h, 0.07);
    EXPECT_NEAR(pictures[1].width(), pictures[1].height(), 0.07);
    if (c.under) {
      for (const QRectF& at : pictures) EXPECT_NEAR(at.top(), board.bottom() + 10.0 / 15, 0.07);
      EXPECT_NEAR(pictures[0].left(), board.left(), 0.07);
      EXPECT_NEAR(pictures[1].right(), board.right(), 0.07);
    } else {
      for (const QRectF& at : pictures) EXPECT_NEAR(at.top(), board.top(), 0.07);
      EXPECT_NEAR(pictures[0].right(), board.left(), 0.07);
      EXPECT_NEAR(pictures[1].left(), board.right(), 0.07);
    }
    ASSERT_FALSE(uniforms[0].isEmpty());
    ASSERT_FALSE(uniforms[1].isEmpty());
    EXPECT_NEAR(uniforms[0].right(), pictures[0].left() - 10.0 / 15, 0.07);
    EXPECT_NEAR(uniforms[1].left(), pictures[1].right() + 10.0 / 15, 0.07);
    ASSERT_FALSE(weather.isEmpty());
    EXPECT_NEAR(weather.height(), 0.55 * board.height(), 0.07);
    EXPECT_NEAR(weather.left(), board.right() + pictures[1].width() + uniforms[1].width() + 0.05 * weather.width(), 0.07);
    if (!c.under) {
      EXPECT_NEAR(weather.top(), board.top(), 0.07);
    }
    Save(screen_, std::string("painted-places-pictures-") + c.name + ".png");
  }
  // With the line score switched off its place stays, unseen: the pictures
  // and the weather still stand by it.
  Set(gs::BatterStatisticsDisplay, 3);
  Set(gs::PitcherStatisticsDisplay, 3);
  Set(gs::ScoreboardType, 0);
  screen_.Refresh();
  PaintedField& field = *screen_.Field();
  EXPECT_TRUE(Placed(field, "scoreboard").isEmpty());
  const QRectF home = Placed(field, "team picture"), weather = Placed(field, "weather");
  ASSERT_FALSE(home.isEmpty());
  ASSERT_FALSE(weather.isEmpty());
  EXPECT_NEAR(home.top(), weather.top(), 0.07);
  Save(screen_, "painted-places-pictures-no-line-score.png");
  Set(gs::ScoreboardType, 2);
}

// The warming pitchers' panel at full screen by where the stat boxes stand
// (pitcher's, batter's): under the one below the line score, or with both
// there in the bottom corner away from the play-call box, the chance grid
// on its left edge just above it.
TEST_F(PaintedPlaces, BullpenPanelByTheStatBoxes) {
  ASSERT_EQ(WarmTwoRelievers(), 2);
  struct Case {
    const char* name;
    int pitcherBox, batterBox, callBoxSide;
  };
  for (const Case c : {Case{"both-below-right-box", 1, 1, 0}, Case{"both-below-left-box", 1, 1, 1},
                       Case{"batter-below", 3, 1, 0}, Case{"pitcher-below", 1, 3, 0}}) {
    SCOPED_TRACE(c.name);
    Set(gs::PitcherStatisticsDisplay, c.pitcherBox);
    Set(gs::BatterStatisticsDisplay, c.batterBox);
    Set(gs::FieldOrientation, c.callBoxSide);
    screen_.Refresh();
    PaintedField& field = *screen_.Field();
    ASSERT_TRUE(field.Screen().bullpen.shown);
    const QRectF pen = field.BullpenRect();
    ASSERT_FALSE(pen.isEmpty());
    const QRectF view = field.rect();
    if (c.pitcherBox == 1 && c.batterBox == 1) {
      EXPECT_NEAR(pen.bottom(), view.bottom(), 3);
      EXPECT_NEAR(c.callBoxSide == 1 ? pen.right() : pen.left(), c.callBoxSide == 1 ? view.right() : view.left(), 3);
      const QRectF grid = Placed(field, "chances");
      ASSERT_FALSE(grid.isEmpty());
      EXPECT_DOUBLE_EQ(grid.left(), pen.left());
      EXPECT_LE(grid.bottom(), pen.top());
      EXPECT_GT(grid.bottom(), pen.top() - 4);
    } else {
      const int side = c.batterBox == 1 ? field.Screen().battingSide : field.Screen().fieldingSide;
      const QWidget* box = screen_.findChild<QWidget*>(side == 1 ? "Picture1-1" : "Picture1-2");
      ASSERT_NE(box, nullptr);
      ASSERT_TRUE(box->isVisible());
      const QRectF under = QRectF(box->geometry()).translated(-field.pos());
      EXPECT_NEAR(pen.top(), under.bottom(), 4);
      EXPECT_NEAR(pen.center().x(), field.ScoreboardRect().center().x(), 2);
    }
    Save(screen_, std::string("painted-places-bullpen-") + c.name + ".png");
  }
}

// A runner on third stands by the bag, level with it in foul ground, in
// either view: not up in left field's grass.
TEST_F(PaintedPlaces, RunnerOnThirdBesideTheBag) {
  auto& g = engine::TheGame();
  const int bs = g.BattingSide;
  g.BasesOccupied = "3";
  g.RunnerOnBase[3] = g.BattingOrder[Z(bs)][5];
  for (const int full : {1, 0}) {
    SCOPED_TRACE(full == 1 ? "full screen" : "three-quarter");
    Set(gs::DiamondDisplay, full);
    screen_.Refresh();
    PaintedField& field = *screen_.Field();
    ASSERT_TRUE(field.Screen().runners[2].occupied);
    QRectF runner;
    for (const PaintedField::PlacedBox& box : field.PlacedBoxes())
      if (std::string_view(box.kind) == "runner" && box.index == 3) runner = box.at;
    ASSERT_FALSE(runner.isEmpty());
    const QRect park = field.ParkRect();
    const game::PicturePoint third = game::DrawPark(game::ParkShapeOf(game::Parks()[Z(game::GamePark())])).third;
    const QPointF bag(park.left() + third.x * park.width(), park.top() + third.y * park.height());
    EXPECT_GT(runner.bottom(), bag.y()) << "his label is above the bag";
    EXPECT_LT(runner.top(), bag.y() + 0.06 * park.height());
    EXPECT_LT(std::abs(runner.center().x() - bag.x()), 0.08 * park.width()) << runner.center().x() << " for " << bag.x();
    Save(screen_, std::string("painted-places-third-") + (full == 1 ? "full" : "three-quarter") + ".png");
  }
}

// The light of whose turn it is in a head-to-head game stands at the
// play-by-play box's right, level with its second row, which keeps clear of
// it: green while this computer's side decides, red while the other's does;
// none outside head-to-head play. In both views.
TEST_F(PaintedPlaces, TurnLightInThePlayByPlayBox) {
  auto& g = engine::TheGame();
  const int deciding = engine::NextPlay().DecidingSide;
  ASSERT_TRUE(deciding == 1 || deciding == 2);
  for (const int full : {1, 0}) {
    SCOPED_TRACE(full == 1 ? "full screen" : "three-quarter");
    Set(gs::DiamondDisplay, full);
    PlayRowsPanel* rows = screen_.PlayRows();
    QLabel* light = rows->findChild<QLabel*>("ControlShape");
    ASSERT_NE(light, nullptr);
    struct Case {
      int localSide;
      bool shown;
      const char* colour;
    };
    for (const Case& c : {Case{deciding, true, "#00ff00"}, Case{3 - deciding, true, "#ff0000"}, Case{0, false, ""}}) {
      g.LocalSide = c.localSide;
      screen_.Refresh();
      QApplication::processEvents();
      ASSERT_EQ(light->isVisible(), c.shown) << c.localSide;
      EXPECT_FALSE(screen_.Field()->Screen().status.controlShown && !c.shown);
      if (!c.shown) continue;
      EXPECT_NE(light->styleSheet().indexOf(c.colour), -1) << light->styleSheet().toStdString();
      const QRect at = light->geometry();
      EXPECT_GT(at.right(), rows->width() - 20);
      EXPECT_LE(at.right(), rows->width());
      const QLabel* second = rows->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).at(1);
      EXPECT_NEAR(at.top(), second->y(), 3);
      EXPECT_LE(second->geometry().right(), at.left()) << "the second row runs under the light";
      for (const PaintedField::PlacedBox& box : screen_.Field()->PlacedBoxes())
        EXPECT_NE(std::string_view(box.kind), "turn light") << "the park paints a light of its own too";
    }
    g.LocalSide = 0;
  }
}

// In a pitch-by-pitch game the count stands 50 twips right of the pitcher's
// label and 15 twips below its top; at-bat by at-bat, or with real
// statistics hidden, none. The pitch count stands right-aligned with the
// label 5 twips above it, 10 twips less high. Neither moves off what is there.
TEST_F(PaintedPlaces, CountBesideThePitcher) {
  auto& g = engine::TheGame();
  g.Balls = 2;
  g.Strikes = 1;
  struct Case {
    int pitchByPitch, hideReal;
    const char* count;
  };
  for (const Case& c : {Case{1, 0, "2-1"}, Case{0, 0, ""}, Case{1, 1, ""}}) {
    SCOPED_TRACE(std::to_string(c.pitchByPitch) + " " + std::to_string(c.hideReal));
    g.PitchByPitchMode = c.pitchByPitch;
    league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, static_cast<std::uint8_t>(c.hideReal));
    screen_.Refresh();
    PaintedField& field = *screen_.Field();
    EXPECT_EQ(field.Screen().pitcherCount, c.count);
    const QRectF count = Placed(field, "pitcher count");
    EXPECT_EQ(count.isEmpty(), std::string(c.count).empty());
    if (count.isEmpty()) continue;
    QRectF pitcher, pitches;
    for (const PaintedField::PlacedBox& box : field.PlacedBoxes()) {
      if (std::string_view(box.kind) == "fielder" && box.index == 1) pitcher = box.text;
      if (std::string_view(box.kind) == "pitch count") pitches = box.at;
    }
    ASSERT_FALSE(pitcher.isEmpty());
    EXPECT_NEAR(count.left(), pitcher.right() + 50.0 / 15, 0.01);
    EXPECT_NEAR(count.top(), pitcher.top() + 15.0 / 15, 0.01);
    ASSERT_FALSE(pitches.isEmpty());
    EXPECT_NEAR(pitches.right(), pitcher.right(), 0.01);
    EXPECT_NEAR(pitches.bottom(), pitcher.top() - 5.0 / 15, 0.01);
    EXPECT_NEAR(pitches.height(), pitcher.height() - 10.0 / 15, 0.01);
    Save(screen_, "painted-places-pitcher-count.png");
  }
  league::League().rules.LeagueRules.Set(records::league_rules::HideRealStats, std::uint8_t{0});
}

// A play shown with the video and "Hide Stats During Video": at full screen
// the play-call box, the play-by-play box, the lineup and the stat boxes go
// while its lines are walked and are back once it is over; at three-quarter
// screen and with the option off they stay.
TEST_F(PaintedPlaces, StatsGoDuringAPlaysVideo) {
  Set(gs::ShowChalkboard, 1);
  struct Case {
    const char* name;
    int full, hide;
    bool gone;
  };
  for (const Case& c : {Case{"full screen", 1, 1, true}, Case{"option off", 1, 0, false}, Case{"three-quarter", 0, 1, false}}) {
    SCOPED_TRACE(c.name);
    Set(gs::DiamondDisplay, c.full);
    Set(gs::HideStatsDuringVideo, c.hide);
    screen_.Refresh();
    QWidget* callBox = screen_.findChild<QWidget*>("PlayCallPicture");
    QWidget* statBox = screen_.findChild<QWidget*>("Picture1-2");
    ASSERT_TRUE(callBox && statBox);
    ASSERT_TRUE(callBox->isVisible());
    const bool statShown = statBox->isVisible();
    auto& g = engine::TheGame();
    g.PlayLineCount = 3;
    const char* texts[] = {"Zachary winds and delivers", "Flagstead takes a called strike", "no balls and one strike"};
    for (int n = 1; n <= 3; ++n) g.PlayLines[Z(n)].Text = texts[n - 1];
    // Looked at as the walk lists the play's second line.
    bool looked = false;
    QListWidget* list = screen_.PlayByPlayList();
    const int before = list->count();
    const QMetaObject::Connection watch = QObject::connect(list->model(), &QAbstractItemModel::rowsInserted, [&] {
      if (looked || list->count() < before + 3) return;
      looked = true;
      EXPECT_EQ(callBox->isVisible(), !c.gone);
      if (statShown) {
        EXPECT_EQ(statBox->isVisible(), !c.gone);
      }
      EXPECT_EQ(screen_.PlayRows()->isVisible(), !c.gone);
      if (c.gone) Save(screen_, "painted-places-video-full.png");
    });
    screen_.Presenter().ShowWatchedPlay();
    QObject::disconnect(watch);
    EXPECT_TRUE(looked);
    EXPECT_TRUE(callBox->isVisible()) << "back at the play's end";
    EXPECT_TRUE(screen_.PlayRows()->isVisible());
    EXPECT_EQ(statBox->isVisible(), statShown);
  }
}

}  // namespace
}  // namespace halvar::ui
