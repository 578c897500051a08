// The roster window over a run, as its openers show it: one window kept
// between openings (its tab boxes keep their values) until its close box
// unloads it; and before a game's first pitch, the ways out of it ("Exit
// Roster" and "&Ok" each give their own word on an unfilled lineup) and the
// date's stored lineup loaded onto its card.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>

#include <string>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/binding.h"
#include "records/league_rules_record.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form_daily.h"
#include "rosters/roster_form_state.h"
#include "support/game_fixture.h"
#include "ui/roster/open_roster.h"
#include "ui/roster/roster_window.h"

namespace halvar::ui::roster {
namespace {

constexpr const char* kTabBoxes[] = {"DisplayOnlyPositionCheck", "DisplayOnlyReliefPitchersCheck", "DisplayOnlyStartersCheck0",
                                     "DisplayOnlyStartersCheck1"};

void Save(QWidget& w, const char* name) {
  QApplication::processEvents();
  EXPECT_TRUE(w.grab().save(QString(HALVAR_TEST_OUTPUT "/%1").arg(name)));
}

// Whether each of the four tab boxes is checked, in the order above.
std::string Boxes(RosterWindow& w) {
  std::string out;
  for (const char* name : kTabBoxes) out += w.findChild<QCheckBox*>(name)->isChecked() ? '1' : '0';
  return out;
}

TEST(RosterWindowKept, ItsTabBoxesHoldBetweenOpeningsUntilTheCloseBoxUnloadsIt) {
  EnsureTestApplication();
  testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  league::Game().GameInProgress = false;
  QPointer<RosterWindow> first;
  std::string boxes;
  // The first opening: the four boxes ticked on their pages, then Exit Roster.
  ASSERT_TRUE(OnModal<RosterWindow>(
      [&](RosterWindow& w) {
        first = &w;
        for (const char* page : {"Depth", "Bullpen", "Rotation", "Daily Starters"}) w.ShowLowerTab(page);
        for (const char* name : kTabBoxes) w.findChild<QCheckBox*>(name)->setChecked(true);
        w.ShowLowerTab("Bullpen");
        Save(w, "roster-kept-1-ticked.png");
        w.Command("EXITROSTER")->trigger();
      },
      [] { OpenRosterWindow(nullptr, 1); }));
  ASSERT_FALSE(first.isNull()) << "Exit Roster hides the window, it is kept";
  EXPECT_FALSE(first->isVisible());
  // The second: the same window, the boxes as they were left; its close box then unloads it.
  ASSERT_TRUE(OnModal<RosterWindow>(
      [&](RosterWindow& w) {
        EXPECT_EQ(&w, first.data());
        boxes = Boxes(w);
        w.ShowLowerTab("Bullpen");
        Save(w, "roster-kept-2-reopened.png");
        w.close();
      },
      [] { OpenRosterWindow(nullptr, 2); }));
  EXPECT_EQ(boxes, "1111");
  EXPECT_TRUE(first.isNull()) << "the close box unloads the window";
  // The third opening builds it anew, from its design values.
  ASSERT_TRUE(OnModal<RosterWindow>(
      [&](RosterWindow& w) {
        boxes = Boxes(w);
        w.Command("EXITROSTER")->trigger();
      },
      [] { OpenRosterWindow(nullptr, 1); }));
  EXPECT_EQ(boxes, "0000");
  EXPECT_TRUE(season.Dialogs().questions.empty()) << "neither way out asks anything outside a game";
}

// Before the first pitch, with a batting slot left empty: the menu's Exit
// Roster checks both lineups as a game's start does; "&Ok" first checks the
// window's own side.
TEST(RosterWindowBeforeFirstPitch, ExitRosterAndOkEachSayWhatIsMissing) {
  EnsureTestApplication();
  testing::SeasonGame season;
  ASSERT_TRUE(season.Start(1, 2));
  auto& g = engine::TheGame();
  g.GameUnderway = false;
  g.BattingOrder[1][4] = 0;
  RosterWindow window;
  window.show();
  ASSERT_TRUE(window.ShowTeam(league::Game().SideTeamNumber[1]));
  window.ShowLowerTab("Lineup");
  auto& said = season.Dialogs();
  struct Case {
    const char* what;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {"EXITROSTER", "Both teams must have all lineup positions filled to start a game!", "Empty Lineup Spots!"},
      {"Command1", "Your lineup is not complete!", "Warning!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    said.messages.clear();
    said.titles.clear();
    if (QAction* item = window.Command(c.what)) item->trigger();
    else window.ExitCommand()->click();
    ASSERT_EQ(said.messages.size(), 1u);
    EXPECT_EQ(said.messages[0], c.text);
    EXPECT_EQ(said.titles[0], c.title);
    EXPECT_TRUE(window.isVisible()) << "the window stays for the lineup to be mended";
    EXPECT_FALSE(g.GameUnderway);
  }
  Save(window, "roster-before-first-pitch-unfilled.png");
}

}  // namespace
}  // namespace halvar::ui::roster

namespace halvar::ui::roster {
namespace {

// Before a game's first pitch, "Load Lineup For" the game's date: a stored
// lineup holding a designated hitter in a game without one is refused and
// leaves the card empty, drawn so and sent so; a starter who may not last
// long is warned about with the stop icon.
TEST(RosterWindowBeforeFirstPitch, ADailyLineupRefusedForItsDHLeavesTheCardEmptyAndSendsIt) {
  EnsureTestApplication();
  testing::SeasonGame season;
  ASSERT_TRUE(season.Start(1, 2, 6, 15));
  auto& g = engine::TheGame();
  g.GameUnderway = false;
  ASSERT_FALSE(g.UseDH);
  struct Peer : rosters::LineupPeer {
    Peer() : bound(rosters::LineupPeerBinding(), *this) {}
    void SendLineup() override { ++sent; }
    int sent = 0;
    platform::ScopedBinding<rosters::LineupPeer> bound;
  } peer;
  // The host's side of a game over a link.
  g.LocalSide = 1;
  g.InternetConnected = true;
  rosters::RosterForm().OpponentLineupReady = "Y";
  const int club = league::Game().SideTeamNumber[1];
  auto& rules = league::League().rules;
  rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
  // Today's stored lineup: the card's nine, the fourth man as a designated hitter.
  for (int slot = 1; slot <= 9; ++slot)
    rosters::SetDaily(club, g.Today.month, g.Today.day, slot, 1,
                      {g.BattingOrder[1][static_cast<std::size_t>(slot)], slot == 4 ? 10 : g.SlotPositions[1][static_cast<std::size_t>(slot)]});
  RosterWindow window;
  window.show();
  ASSERT_TRUE(window.ShowTeam(club));
  window.ShowLowerTab("Lineup");
  auto& said = season.Dialogs();
  said.messages.clear();
  said.titles.clear();
  window.findChild<QPushButton*>("LoadDateCommand")->click();
  ASSERT_EQ(said.messages.size(), 1u);
  EXPECT_EQ(said.messages[0], "This lineup contains a DH!");
  EXPECT_EQ(said.titles[0], "Warning!");
  EXPECT_EQ(peer.sent, 1) << "the emptied lineup goes to the other computer";
  for (int k = 1; k <= 10; ++k) EXPECT_EQ(g.BattingOrder[1][static_cast<std::size_t>(k)], 0);
  EXPECT_EQ(window.LineupList()->item(0)->text().trimmed().toStdString(), "1") << "the card is drawn empty";
  QApplication::processEvents();
  Save(*window.findChild<QScrollArea*>("ScrollingPage")->widget(), "roster-daily-lineup-dh-refused.png");

  // The same lineup without the designated hitter, its starter tired: the warning carries the stop icon.
  rosters::SetDaily(club, g.Today.month, g.Today.day, 4, 1, {rosters::GetDaily(club, g.Today.month, g.Today.day, 4, 1).player, 3});
  int pitcher = 0;
  for (int slot = 1; slot <= 9; ++slot)
    if (rosters::GetDaily(club, g.Today.month, g.Today.day, slot, 1).position == 1)
      pitcher = rosters::GetDaily(club, g.Today.month, g.Today.day, slot, 1).player;
  ASSERT_GT(pitcher, 0);
  league::DailyStatus().PermanentEPC[1][static_cast<std::size_t>(pitcher)] = 60;
  league::DailyStatus().ShortRest[1][static_cast<std::size_t>(pitcher)] = 0;
  said.errors.clear();
  window.findChild<QPushButton*>("LoadDateCommand")->click();
  ASSERT_EQ(said.errors.size(), 1u);
  EXPECT_NE(said.errors[0].find(" may not last long!"), std::string::npos) << said.errors[0];
  EXPECT_EQ(said.titles.back(), "Starting Pitcher Warning!");
  EXPECT_EQ(g.FieldersByPosition[1][1], pitcher);
  g.LocalSide = 0;
  g.InternetConnected = false;
}

}  // namespace
}  // namespace halvar::ui::roster
