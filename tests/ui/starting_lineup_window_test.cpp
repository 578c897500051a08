// The joined client's roster window before a new game: it opens on the
// client's club from the host's set-up, a batting order change is made on
// its lineup card, and its exit sends that order and then OK to the host.
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include <unistd.h>

#include "support/net_links.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "netplay/frame_reader.h"
#include "netplay/net_game.h"
#include "netplay/set_up.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/file_transaction.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "records/stat_lines.h"
#include "rosters/lineup_peer.h"
#include "support/game_fixture.h"
#include "ui/netplay/starting_lineup.h"
#include "ui/offscreen_app.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::netplay {
namespace {

namespace np = halvar::netplay;

using halvar::testing::WholeLink;

using halvar::testing::StillPump;

struct WindowScreen : np::ClientScreen {
  explicit WindowScreen(StartingLineupWindow& window) : window(window) {}
  void ChooseStartingLineup(int side, std::function<void()> ready) override { window.Choose(side, std::move(ready)); }
  void PlayStarted() override { window.PlayStarted(); }
  StartingLineupWindow& window;
};

TEST(ClientStartingLineupWindow, ABattingOrderChangeOnTheCardGoesToTheHostOnExit) {
  EnsureTestApplication();
  testing::SeasonGame season;
  ASSERT_TRUE(season.Start(1, 2));
  auto& g = engine::TheGame();
  g.ManagerKind[2] = league::ManagerKind::Human;  // the host's set-up gives the caller's side to a person
  const auto hostOrder = g.BattingOrder[2];
  std::string burst;
  for (const std::string& m : np::SetUpBurst(2)) burst += m;

  const auto scratch = std::filesystem::temp_directory_path() / ("halvar-lineup-window-" + std::to_string(::getpid()));
  WholeLink link;
  StillPump pump;
  QWidget screen;
  screen.resize(800, 600);
  screen.show();
  StartingLineupWindow lineup(&screen);
  WindowScreen shown(lineup);
  np::ClientGame client(link, pump, "Abe", scratch, shown, false);
  // The joined program's peer: the window's exit sends through it.
  struct Peer : rosters::LineupPeer {
    explicit Peer(np::ClientGame& game) : game(game), bound(rosters::LineupPeerBinding(), *this) {}
    void SendLineup() override { game.SendLineupBeforePlay(); }
    void SendReady() override { game.SendReady(); }
    np::ClientGame& game;
    platform::ScopedBinding<rosters::LineupPeer> bound;
  } peer(client);
  client.Session().Connecting(0);
  client.Session().Connected(0);
  client.Session().BytesArrived(np::ControlMessage(np::Keyword::IdRequest) + np::ControlMessage(np::Keyword::CallAccepted) + burst, 1);
  ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
  roster::RosterWindow* window = lineup.Window();
  ASSERT_NE(window, nullptr) << "a new game opens the roster window";
  ASSERT_TRUE(window->isVisible());
  EXPECT_EQ(window->Team(), league::Game().SideTeamNumber[2]) << "on the client's own club";
  EXPECT_TRUE(window->ExitCommand()->isVisible());
  // Nothing it does reaches this computer's league: the writing commands are
  // shut and any write is held in memory until the window goes.
  EXPECT_FALSE(window->findChild<QMenuBar*>()->isEnabled());
  EXPECT_FALSE(window->findChild<QPushButton*>("SaveDateCommand")->isEnabled());
  EXPECT_TRUE(platform::ChangesHeldInMemory());
  const auto keywords = link.Keywords();
  EXPECT_EQ(std::count(keywords.begin(), keywords.end(), "OK                  "), 0) << "nothing sent before the exit";

  // The second batter picked in the grid, then put first on the card.
  const int second = hostOrder[2];
  int row = -1;
  for (int r = 0; r < window->Shown().grid.RowCount(); ++r)
    if (const std::string place = window->Shown().grid.Cell(r, 0);
        place.find_first_of("0123456789") != std::string::npos && std::stoi(place) == second)
      row = r;
  ASSERT_GE(row, 0) << "the second batter is in the grid";
  emit window->Grid()->cellPressed(row, 0);
  ASSERT_GE(window->LineupList()->count(), 9);
  emit window->LineupList()->itemDoubleClicked(window->LineupList()->item(0));
  EXPECT_EQ(g.BattingOrder[2][1], second);
  EXPECT_EQ(g.BattingOrder[2][2], hostOrder[1]);
  EXPECT_TRUE(window->grab().save(HALVAR_TEST_OUTPUT "/netplay-client-roster-window.png"));

  window->ExitCommand()->click();
  EXPECT_TRUE(window->isVisible()) << "the exit only sends: the host's start of play closes the window";
  EXPECT_TRUE(season.Dialogs().messages.empty()) << "and says nothing";
  const auto words = link.Keywords();
  // The card's change went as it was made; the exit sends the lineup again, then OK.
  const auto last = std::find(words.rbegin(), words.rend(), "LINEUP              ");
  ASSERT_NE(last, words.rend()) << "the exit sends the lineup";
  const auto at = last.base() - 1;
  ASSERT_NE(at + 1, words.end());
  EXPECT_EQ(*(at + 1), "OK                  ");
  np::FrameReader reader(np::Direction::ClientToHost);
  reader.Feed(link.sent[static_cast<std::size_t>(at - words.begin())]);
  const auto frame = reader.Next();
  ASSERT_TRUE(frame.has_value());
  const auto sent = np::ReadLineup(*frame, 2);
  ASSERT_TRUE(sent) << sent.problem;
  EXPECT_EQ(sent.value->battingOrder[1], second);
  EXPECT_EQ(sent.value->battingOrder[2], hostOrder[1]);
  EXPECT_EQ(sent.value->substitutionKind, 0) << "a starting lineup, no substitution";

  // The host starts play: the window is closed if the user reopened nothing.
  client.Session().BytesArrived(np::ControlMessage(np::Keyword::GameReady), 2);
  EXPECT_FALSE(window->isVisible());
  EXPECT_FALSE(platform::ChangesHeldInMemory()) << "the hold ends with the window";
  std::filesystem::remove_all(scratch);
}

// During the game the same window makes the manager's substitutions on his
// own club: a defensive replacement on the card goes to the host at once
// with its kind, and the window names the opposing pitcher.
TEST(ClientStartingLineupWindow, ASubstitutionDuringTheGameGoesToTheHostAsItIsMade) {
  EnsureTestApplication();
  testing::SeasonGame season;
  ASSERT_TRUE(season.Start(1, 2));
  engine::TheGame().ManagerKind[2] = league::ManagerKind::Human;
  std::string burst;
  for (const std::string& m : np::SetUpBurst(2)) burst += m;
  const auto scratch = std::filesystem::temp_directory_path() / ("halvar-ingame-roster-" + std::to_string(::getpid()));
  WholeLink link;
  StillPump pump;
  QWidget screen;
  StartingLineupWindow lineup(&screen);
  np::ClientScreen none;
  np::ClientGame client(link, pump, "Abe", scratch, none, true);
  struct Peer : rosters::LineupPeer {
    explicit Peer(np::ClientGame& game) : game(game), bound(rosters::LineupPeerBinding(), *this) {}
    void SendLineup() override { game.SendChange(); }
    np::ClientGame& game;
    platform::ScopedBinding<rosters::LineupPeer> bound;
  } peer(client);
  client.Session().Connecting(0);
  client.Session().Connected(0);
  client.Session().BytesArrived(np::ControlMessage(np::Keyword::IdRequest) + np::ControlMessage(np::Keyword::CallAccepted) +
                                    burst + np::ControlMessage(np::Keyword::GameReady),
                                2);
  ASSERT_FALSE(client.Session().Ended()) << client.Session().EndReason();
  // The second inning, the client's club in the field.
  auto& g = engine::TheGame();
  g.Inning = 2;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  season.Dialogs().useDefault = false;
  season.Dialogs().answer = true;
  int rightFieldSlot = 0;
  for (int k = 1; k <= 9; ++k)
    if (g.SlotPositions[2][static_cast<std::size_t>(k)] == 9) rightFieldSlot = k;
  ASSERT_NE(rightFieldSlot, 0);
  const int rightFielder = g.BattingOrder[2][static_cast<std::size_t>(rightFieldSlot)];
  int newcomer = 0;
  std::string opposing;
  QTimer::singleShot(0, [&] {
    roster::RosterWindow* window = lineup.Window();
    ASSERT_NE(window, nullptr);
    opposing = window->OpponentPitcher()->text().toStdString();
    // A bench player picked in the grid, put in the right fielder's slot on
    // the card, then given right field on the position list.
    for (int r = 0; r < window->Shown().grid.RowCount() && newcomer == 0; ++r) {
      const std::string place = window->Shown().grid.Cell(r, 0);
      if (place.find_first_of("0123456789") == std::string::npos) continue;
      const int p = std::stoi(place);
      bool playing = false;
      for (int k = 1; k <= 10; ++k) playing = playing || g.BattingOrder[2][static_cast<std::size_t>(k)] == p;
      if (playing || league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(p)].Pitching(1).Get(records::pitching_line::Games) > 0)
        continue;
      newcomer = p;
      emit window->Grid()->cellPressed(r, 0);
    }
    emit window->LineupList()->itemDoubleClicked(window->LineupList()->item(rightFieldSlot - 1));
    auto* positions = window->findChild<QListWidget*>("PositionList");
    ASSERT_NE(positions, nullptr);
    ASSERT_GE(positions->count(), 9);
    emit positions->itemClicked(positions->item(8));
    window->ExitCommand()->click();
  });
  lineup.ChangeDuringGame(2);
  ASSERT_NE(newcomer, 0);
  // The label under the card: the opponent's code, his pitcher's hand and name, then his earned run average.
  const int pitcher = g.FieldersByPosition[1][1];
  const auto& thrower = league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(pitcher)];
  std::string code = "   " + platform::Trim(league::League().teams.TeamTable[static_cast<std::size_t>(
                                  league::Game().SideTeamNumber[1])].Get(records::team::Abbreviation));
  code = code.substr(code.size() - 3);
  const std::string named = " " + code + "    " + thrower.Get(records::player::Throws) + " " +
                            platform::RTrim(thrower.Get(records::player::ShortName)) + "    ";
  ASSERT_EQ(opposing.substr(0, named.size()), named);
  EXPECT_NE(opposing.substr(named.size()).find('.'), std::string::npos) << opposing;
  // The change goes once whole, with its kind (the card's fielder waits for
  // his position); the exit sends the lineup once more, as it stands.
  const auto words = link.Keywords();
  std::vector<np::LineupPayload> lineups;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (words[k] != "LINEUP              ") continue;
    np::FrameReader reader(np::Direction::ClientToHost);
    reader.Feed(link.sent[k]);
    const auto frame = reader.Next();
    ASSERT_TRUE(frame.has_value());
    const auto sent = np::ReadLineup(*frame, 2);
    ASSERT_TRUE(sent) << sent.problem;
    lineups.push_back(*sent.value);
  }
  ASSERT_GE(lineups.size(), 2u) << "the change went to the host, and the exit's lineup after it";
  const np::LineupPayload& change = lineups[lineups.size() - 2];
  EXPECT_EQ(change.battingOrder[static_cast<std::size_t>(rightFieldSlot)], newcomer);
  EXPECT_EQ(change.fieldersByPosition[9], newcomer);
  EXPECT_EQ(change.substitutionKind, 99) << "a defensive change in right field";
  EXPECT_EQ(lineups.back().fieldersByPosition[9], newcomer);
  EXPECT_EQ(lineups.back().substitutionKind, 0);
  EXPECT_NE(rightFielder, newcomer);
  std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace halvar::ui::netplay
