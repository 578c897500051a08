// The game screen's labels, each in the situation that shows it: the
// ticker's line of another game under the line score, the batter's name
// line, the note when the pitcher bats, the hold label beside the runner on
// first, the runners' labels and their tips, the pitcher's panel line.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <filesystem>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "game/holding.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "platform/binding.h"
#include "platform/display_random.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/ticker_record.h"
#include "rosters/lineup_peer.h"
#include "game/ingame_reports.h"
#include "season/saves/saved_game.h"
#include "season/setup/screen_locations.h"
#include "league/files/setup.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/player_popup_card.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/gamescreen/ticker_panel.h"

namespace halvar::ui {
namespace {

namespace gs = records::game_setup;
namespace tk = records::ticker;

template <typename W = QWidget>
W* Named(QWidget& screen, const char* name) {
  return screen.findChild<W*>(name);
}

class ScreenLabels : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  // The screen of a game set up, shown at 1280 by 800 with no questions.
  static void Show(GameScreenWindow& screen) {
    screen.SetAskPreferences(false);
    screen.SetShowGameOverWindow(false);
    screen.resize(1280, 800);
    screen.show();
    screen.Activate();
  }
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    auto& setup = league::League().setup.GameSetup;
    setup.Set(gs::DiamondDisplay, std::uint8_t{0});
    setup.Set(gs::ShowChalkboard, std::uint8_t{0});
    setup.Set(gs::PlaySpeed, std::uint8_t{0});
    formulas::SeedRandom(1927);
    // The ticker's choice of game is the display's draw: seeded, so the line
    // shows at the same pitch in every run.
    platform::SeedDisplayRandom(1927);
  }
  // Plays calls of the person's sides until `seen` holds, at most `pitches`
  // pitches; a call refused (a hurt pitcher to replace) is the computer's.
  bool PlayUntil(GameScreenWindow& screen, const std::function<bool()>& seen, int pitches = 400) {
    for (int k = 0; k < 200000 && screen.Session().PitchesPlayed() < pitches && !screen.GameOverShown(); ++k) {
      QApplication::processEvents();
      if (screen.Presenter().Showing()) continue;
      if (seen()) return true;
      if (!screen.Session().CallAwaited()) continue;
      if (screen.Session().CallButton(1).refused) screen.Session().ComputerCall();
      else screen.CallButton(1)->click();
    }
    return seen();
  }
  halvar::testing::SeasonGame season_;
};

// A league game with the ticker rule on: the day's other games, written
// at every clock time, show one line under the line score.
TEST_F(ScreenLabels, TheTickerShowsAnotherGameUnderTheLineScore) {
  league::League().rules.LeagueRules.Set(records::league_rules::Ticker, std::uint8_t{1});
  const std::string path =
      platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, std::string(tk::kFileName))).string();
  std::string file;
  for (int clock = 1000; clock <= 2355; clock += 5) {
    if (clock % 100 >= 60) continue;
    records::TickerRecord entry;
    entry.Set(tk::GameMonth, std::uint8_t{5});
    entry.Set(tk::GameDay, std::uint8_t{10});
    entry.Set(tk::ClockTime, static_cast<std::int16_t>(clock));
    entry.Set(tk::Inning, std::uint8_t{3});
    entry.Set(tk::TeamNumbers, 1, std::uint8_t{5});
    entry.Set(tk::TeamNumbers, 2, std::uint8_t{6});
    entry.Set(tk::Runs, 1, std::uint8_t{2});
    entry.Set(tk::Runs, 2, std::uint8_t{4});
    std::string image(tk::kRecordLength, ' ');
    std::copy(entry.bytes.begin(), entry.bytes.end(), image.begin());
    file += image;
  }
  ASSERT_TRUE(platform::WriteFileAtomically(path, file));
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpSpecialGame(3, 4, 0, 5, 10, false, true), "");
  Show(screen);
  auto* ticker = Named<QLabel>(screen, "TickerOnOffLabel");
  ASSERT_NE(ticker, nullptr);
  // Shown at the line score's paint with the rule on, the switch's own caption until a score comes.
  ASSERT_TRUE(PlayUntil(screen, [&] { return ticker->isVisible() && ticker->text().contains("(3)"); }, 100));
  EXPECT_NE(ticker->text().indexOf("(3)"), -1) << ticker->text().toStdString();
  const QRect board = screen.Field()->ScoreboardRect();
  // The board as wide as its columns' twips and 40 more; as high as the grid
  // (705 twips), the count's strip (250) and 50 more.
  EXPECT_NEAR(board.width(), screen.Field()->Screen().scoreboard.gridWidth / 15, 1);
  EXPECT_EQ(board.height(), (705 + 250 + 50) / 15);
  EXPECT_LE(std::abs(ticker->geometry().center().x() - board.center().x()), 1);
  EXPECT_EQ(ticker->y(), board.bottom() + 1);
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-ticker-1927.png"));
  // A click on the line opens the out-of-town scoreboard.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), ticker->mapToGlobal(QPointF(2, 2)), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(ticker, &press);
  TickerPanel* panel = nullptr;
  for (QFrame* frame : screen.findChildren<QFrame*>())
    if (auto* shown = dynamic_cast<TickerPanel*>(frame)) panel = shown;
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
}

// The name line over the play-by-play names the batter and his line; when
// the pitcher bats the note says so; the hold label stands beside the
// runner on first with the hold's letter and tip; a runner's label tells
// his rating and jump, his tip how to pinch run for him.
TEST_F(ScreenLabels, EachLabelInTheSituationThatShowsIt) {
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Both), "");
  Show(screen);
  PlayUntil(screen, [&] { return screen.Session().Underway(); }, 1);
  auto* name = Named<QLabel>(screen, "BatterLabel2011");
  ASSERT_TRUE(name->isVisible());
  EXPECT_NE(name->text().indexOf(" HR  "), -1) << name->text().toStdString();
  EXPECT_TRUE(name->text().endsWith(" Rbi")) << name->text().toStdString();
  // The rating line ends with the batter's real runs created per 27 outs.
  const std::string& rating = screen.Field()->Screen().batter.ratingLine;
  ASSERT_NE(rating.find("      RC27 "), std::string::npos) << rating;
  EXPECT_FALSE(rating.ends_with("RC27 0.0")) << "a regular of 1927 created runs: " << rating;

  const auto& g = engine::TheGame();
  const auto pitcherBats = [&] {
    const int slot = g.BattingSlot[static_cast<std::size_t>(g.BattingSide)];
    return g.SlotPositions[static_cast<std::size_t>(g.BattingSide)][static_cast<std::size_t>(slot)] == 1;
  };
  ASSERT_TRUE(PlayUntil(screen, pitcherBats));
  auto* note = Named<QLabel>(screen, "PitcherBattingLabel");
  EXPECT_TRUE(note->isVisible());
  EXPECT_EQ(note->text(), " * Pitcher Batting * ");
  // His pitch count, and the count in force where the league shows it ("-s" when estimated).
  {
    const int bs = g.BattingSide;
    const int batter = g.BattingOrder[static_cast<std::size_t>(bs)][static_cast<std::size_t>(g.BattingSlot[static_cast<std::size_t>(bs)])];
    auto& daily = league::DailyStatus();
    daily.PermanentEPC[static_cast<std::size_t>(bs)][static_cast<std::size_t>(batter)] = 95;
    daily.EpcEstimated[static_cast<std::size_t>(bs)][static_cast<std::size_t>(batter)] = 1;
    league::League().rules.LeagueRules.Set(records::league_rules::DisplayPitchCounts, std::uint8_t{1});
    screen.Refresh();
    const std::string& line = screen.Field()->Screen().batter.ratingLine;
    EXPECT_NE(line.find("    Pitch Count-"), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("(EPC 95-s)")) << line;
    league::League().rules.LeagueRules.Set(records::league_rules::DisplayPitchCounts, std::uint8_t{0});
    screen.Refresh();
    EXPECT_EQ(screen.Field()->Screen().batter.ratingLine.find("(EPC"), std::string::npos);
  }
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-pitcher-batting-1927.png"));

  ASSERT_TRUE(PlayUntil(screen, [&] { return g.RunnerOnBase[1] > 0 && !pitcherBats(); }));
  auto* hold = Named<QPushButton>(screen, "HoldLabel");
  EXPECT_TRUE(hold->isVisible());
  EXPECT_EQ(hold->text().toStdString(), game::HoldCaption());
  EXPECT_EQ(hold->toolTip().toStdString(), game::HoldToolTip());
  // The label stays pressable at either side's call; only the defence's changes the hold (the offence's beeps).
  ASSERT_TRUE(screen.Session().CallAwaited());
  EXPECT_TRUE(hold->isEnabled());
  const auto holdBefore = g.RunnerHoldMode;
  hold->click();
  EXPECT_EQ(g.RunnerHoldMode != holdBefore, !screen.Session().OffenceCalls());
  if (g.RunnerHoldMode != holdBefore) hold->click();
  EXPECT_EQ(g.RunnerHoldMode, holdBefore);
  // The jump level, or the steal chance where the league shows it.
  auto& rules = league::League().rules.LeagueRules;
  for (const auto& [shown, mark] : {std::pair{0, " J"}, std::pair{1, "%"}}) {
    rules.Set(records::league_rules::ShowSteal, static_cast<std::uint8_t>(shown));
    screen.Refresh();
    const game::BaseLabel& runner = screen.Field()->Screen().runners[0];
    EXPECT_NE(runner.text.find(mark), std::string::npos) << runner.text;
    EXPECT_EQ(runner.toolTip.rfind("Click to pinch run for ", 0), 0u) << runner.toolTip;
  }
  EXPECT_EQ(screen.Field()->Screen().pitcher.ratingLine.rfind("Pitches:", 0), 0u);
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-runner-on-first-1927.png"));
}

// With "Mouse-Over Player Display" on, the pointer on a fielder's label
// pops his card up over the park; off every player it goes. Off, nothing pops up.
TEST_F(ScreenLabels, ThePointerOnAPlayerPopsHisCardUp) {
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Both), "");
  Show(screen);
  PlayUntil(screen, [&] { return screen.Session().PitchesPlayed() >= 3; });
  PaintedField& field = *screen.Field();
  QPointF shortstop;
  for (const auto& box : field.PlacedBoxes())
    if (std::string_view(box.kind) == "fielder" && box.index == 6) shortstop = box.at.center();
  ASSERT_FALSE(shortstop.isNull());
  const auto card = [&]() -> PlayerPopupCard* {
    for (QWidget* w : field.findChildren<QWidget*>())
      if (auto* shown = dynamic_cast<PlayerPopupCard*>(w)) return shown;
    return nullptr;
  };
  auto& setup = league::League().setup.GameSetup;
  for (const int option : {1, 0}) {
    SCOPED_TRACE(option);
    setup.Set(gs::MouseOverPlayerDisplay, static_cast<std::uint8_t>(option));
    field.HoverAt(QPointF(-1, -1));
    field.HoverAt(shortstop);
    const bool shown = card() && card()->isVisible();
    EXPECT_EQ(shown, option == 1);
    if (option == 1) {
      EXPECT_NE(card()->Card().title.find(" SS"), std::string::npos) << card()->Card().title;
      // Centred under his label; under the label's foot, or 20 twips under his picture.
      const PaintedField::PlayerPiece piece = field.PlayerPieceAt(shortstop);
      ASSERT_EQ(piece.kind, PaintedField::PieceKind::Fielder);
      const double below = piece.picture ? piece.figure.bottom() + 20.0 / 15 : piece.label.bottom();
      EXPECT_NEAR(card()->y(), below, 1.0);
      EXPECT_NEAR(card()->x() + card()->width() / 2.0, piece.label.center().x(), 1.0);
      EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-mouse-over-card-1927.png"));
      field.HoverAt(QPointF(1, field.height() - 2));
      EXPECT_FALSE(card()->isVisible());
    }
  }
}

// With the league's warm-up rule on, a reliever throwing shows in the
// warming-pitchers panel under its title; "S" sits him after the question,
// and "X" keeps the panel closed while others warm.
TEST_F(ScreenLabels, TheBullpenPanelListsTheWarmingPitchersAndSitsThem) {
  league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  Show(screen);
  PlayUntil(screen, [&] { return screen.Session().CallAwaited() && !screen.Session().OffenceCalls(); }, 2);
  auto& g = engine::TheGame();
  // A home reliever who may come in: of the club, not in the game or the lineup, a pitcher in real life.
  int reliever = 0;
  for (int p = 1; p <= 100 && reliever == 0; ++p) {
    const auto& player = league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(p)];
    bool inLineup = false;
    for (int slot = 1; slot <= 9; ++slot) inLineup = inLineup || g.BattingOrder[2][static_cast<std::size_t>(slot)] == p;
    if (player.Get(records::player::TeamNumber) == league::Game().SideTeamNumber[2] && !inLineup &&
        g.FieldersByPosition[2][1] != p && player.Pitching(1).Get(records::pitching_line::Games) > 0)
      reliever = p;
  }
  ASSERT_GT(reliever, 0);
  g.PitcherWarmUpState[2][static_cast<std::size_t>(reliever)] = 1;
  screen.Refresh();
  auto* panel = Named(screen, "BullpenPicture");
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  auto* rows = Named<QListWidget>(*panel, "BullpenList");
  ASSERT_EQ(rows->count(), 1);
  EXPECT_NE(rows->item(0)->text().indexOf("Warming"), -1) << rows->item(0)->text().toStdString();
  EXPECT_EQ(Named<QPushButton>(*panel, "SitAllCommand")->toolTip(), "Click 'S' to sit all pitchers. ");
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-bullpen-panel-1927.png"));

  // Dragged by its title, the panel stays where it is dropped, in the next
  // repaint and in the setup saved for the next game.
  EXPECT_FALSE(season::KeptBullpenPlace().kept);
  const QPoint before = panel->pos();
  const QPoint grab(8, 5);
  const QPoint to = before + QPoint(-160, 90);
  const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(at), QPointF(panel->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(panel, &e);
  };
  send(QEvent::MouseButtonPress, grab, Qt::LeftButton);
  send(QEvent::MouseMove, grab + QPoint(-80, 45), Qt::LeftButton);
  send(QEvent::MouseMove, grab + (to - before) - (panel->pos() - before), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, grab, Qt::NoButton);
  EXPECT_EQ(panel->pos(), to);
  ASSERT_TRUE(season::KeptBullpenPlace().kept);
  screen.Refresh();
  EXPECT_EQ(panel->pos(), to) << "the repaint keeps the dropped place";
  EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-bullpen-panel-moved-1927.png"));
  const season::PanelPlace kept = season::KeptBullpenPlace();
  league::League().setup.GameSetup.Set(records::game_setup::BullpenPosition, 0, std::int16_t{0});
  league::League().setup.GameSetup.Set(records::game_setup::BullpenPosition, 1, std::int16_t{0});
  league::LoadGameSetup();
  EXPECT_EQ(season::KeptBullpenPlace().left, kept.left) << "saved with the setup";
  EXPECT_EQ(season::KeptBullpenPlace().top, kept.top);

  season_.Dialogs().useDefault = false;
  season_.Dialogs().answer = true;
  Named<QPushButton>(*panel, "SitAllCommand")->click();
  EXPECT_EQ(g.PitcherWarmUpState[2][static_cast<std::size_t>(reliever)], 0);
  EXPECT_FALSE(panel->isVisible());

  g.PitcherWarmUpState[2][static_cast<std::size_t>(reliever)] = 1;
  screen.Refresh();
  ASSERT_TRUE(panel->isVisible());
  Named<QPushButton>(*panel, "BullpenCloseLabel")->click();
  EXPECT_FALSE(panel->isVisible());
  EXPECT_EQ(g.PitcherWarmUpState[2][static_cast<std::size_t>(reliever)], 1) << "closing the panel sits nobody";
}

// The score sheet, the standings and the leaders are printed on the box
// panel over the screen; "Hide" closes it.
TEST_F(ScreenLabels, TheReportsOfTheLeagueStandOnTheBoxPanel) {
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  Show(screen);
  PlayUntil(screen, [&] { return screen.Session().PitchesPlayed() >= 3; });
  for (const char* report : {"Reports/Standings", "Reports/Score Sheet", "Reports/Batting Leaders"}) {
    SCOPED_TRACE(report);
    ASSERT_NE(screen.Command(report), nullptr);
    screen.Command(report)->trigger();
    QWidget* panel = Named(screen, "BoxPicture");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->isVisible());
    EXPECT_GT(panel->width(), screen.width() * 9 / 10);
    auto* text = panel->findChild<QLabel*>();
    ASSERT_NE(text, nullptr);
    EXPECT_FALSE(text->text().trimmed().isEmpty());
    if (std::string(report) == "Reports/Standings") {
      EXPECT_TRUE(SaveWindowPicture(screen, "game-screen-box-panel-standings-1927.png"));
    }
    Named<QPushButton>(*panel, "HideBoxPictureCommand")->click();
    EXPECT_FALSE(panel->isVisible());
  }
}

// The joining computer of a head-to-head game prints the box score on the
// box panel: no box file in the league folder, no report window.
TEST_F(ScreenLabels, TheRemotePlayersBoxScoreStandsOnTheBoxPanel) {
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  Show(screen);
  PlayUntil(screen, [&] { return screen.Session().PitchesPlayed() >= 3; });
  const auto boxFile = season::LeagueFolderFile(game::kInGameBoxFile);
  std::filesystem::remove(boxFile);
  engine::TheGame().Today.headToHead = true;
  screen.Command("Reports/Box Score")->trigger();
  engine::TheGame().Today.headToHead = false;
  QWidget* panel = Named(screen, "BoxPicture");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  EXPECT_GT(panel->width(), screen.width() * 85 / 100);
  auto* text = panel->findChild<QLabel*>();
  ASSERT_NE(text, nullptr);
  EXPECT_FALSE(text->text().trimmed().isEmpty());
  EXPECT_FALSE(std::filesystem::exists(boxFile));
}

// In a head-to-head game the other computer hears of a manager's trip to the
// mound and of his pitchers sat down at once: the menu's trip, the "S" key
// and the panel's "S" each send the side's lineup, and outside such a game
// none does.
TEST_F(ScreenLabels, AMoundTripAndSittingThePitchersSendTheLineupInAHeadToHeadGame) {
  league::League().rules.LeagueRules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
  GameScreenWindow screen;
  ASSERT_EQ(screen.Session().SetUpExhibition(1, 2, game::Managed::Home), "");
  Show(screen);
  auto& g = engine::TheGame();
  ASSERT_TRUE(PlayUntil(screen, [&] { return screen.Session().CallAwaited() && !screen.Session().OffenceCalls() && g.FieldingSide == 2; }));
  struct CountedPeer : rosters::LineupPeer {
    int sent = 0;
    void SendLineup() override { ++sent; }
  } peer;
  const platform::ScopedBinding<rosters::LineupPeer> bound(rosters::LineupPeerBinding(), peer);
  season_.Dialogs().useDefault = false;
  season_.Dialogs().answer = true;
  const auto sitAll = [&] {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, "S");
    QApplication::sendEvent(&screen, &press);
    if (auto* button = Named<QPushButton>(screen, "SitAllCommand")) button->click();
  };
  // A game of one computer: the trip is made, nothing is sent.
  screen.Command("Options/Mound Trip")->trigger();
  EXPECT_EQ(g.MoundVisitMade, 1);
  sitAll();
  EXPECT_EQ(peer.sent, 0);
  // The hosting computer of a head-to-head game, its side in the field.
  g.MoundVisitMade = 0;
  g.InternetConnected = true;
  g.LocalSide = 2;
  screen.Refresh();
  ASSERT_FALSE(screen.TurnLightRed());
  screen.Command("Options/Mound Trip")->trigger();
  EXPECT_EQ(g.MoundVisitMade, 1);
  EXPECT_EQ(peer.sent, 1) << "the trip";
  const int before = peer.sent;
  sitAll();
  EXPECT_GE(peer.sent, before + 1) << "the pitchers sat down";
  g.InternetConnected = false;
  g.LocalSide = 0;
}

}  // namespace
}  // namespace halvar::ui
