// A person's game left and resumed, offscreen, on the 1927 American League:
// a pinch hitter sent from the bench list of New York's exhibition against
// Philadelphia, the game screen closed with Yes; the saved game resumed by a
// new run of halvar-sim and, after the program state is started afresh, by
// Play > Resume Game: the pinch hitter bats in both, and the box keeps him.
// The exhibition, left or played out, leaves no club's lineup card holding
// its lineups and writes no club's files.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QDialog>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "rosters/lineup_displays.h"
#include "support/game_fixture.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/main/main_window.h"
#include "ui/roster/roster_window.h"
#include "ui/saves/saved_games_window.h"

namespace halvar::ui {
namespace {
namespace fs = std::filesystem;

constexpr int kPhiladelphia = 6;
constexpr int kNewYork = 5;
constexpr const char* kSavedGame = "Philadelphia at New York.hal";
constexpr const char* kLeagueFolder = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";
// The clubs' own files: an exhibition writes none of them.
constexpr const char* kClubFiles[] = {"BBPLAYER", "BBPLAYER2", "BBPLAYER-Playoff", "BBPitchCounts", "Teamdata",
                                      "BBManager"};

template <class W, class Act, class Open>
bool OnModal(Act act, Open open) {
  bool seen = false;
  int ticks = 0;
  QTimer look;
  look.setInterval(10);
  QObject::connect(&look, &QTimer::timeout, [&] {
    auto* w = dynamic_cast<W*>(QApplication::activeModalWidget());
    if (!w) {
      if (++ticks > 3000) look.stop();
      return;
    }
    look.stop();
    seen = true;
    act(*w);
  });
  look.start();
  open();
  look.stop();
  return seen;
}

// While it lives, each modal window that opens (the game's end report) is
// closed as a person would close it.
class ClosingModals {
 public:
  ClosingModals() {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [] {
      if (auto* dialog = dynamic_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    timer_.start();
  }

 private:
  QTimer timer_;
};

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct SimRun {
  int exit = -1;
  std::string out;
};
// halvar-sim on the test's drive root, its output read back; a run of its own.
SimRun Sim(const std::string& words) {
  const fs::path out = platform::DriveRoot().parent_path() / (platform::DriveRoot().filename().string() + ".out");
  const std::string command = std::string("'") + HALVAR_SIM_PROGRAM + "' --drive-root '" + platform::DriveRoot().string() +
                              "' " + words + " > '" + out.string() + "' 2>&1";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Slurp(out)};
}

std::string LastName(int side, int place) {
  if (place < 1 || place > 100) return {};
  return platform::Trim(league::TeamLoader().GamePlayers[side][place].Get(records::player::LastName));
}

std::map<std::string, std::string> ClubFiles() {
  std::map<std::string, std::string> files;
  for (const char* name : kClubFiles) files[name] = Slurp(platform::DriveRoot() / kLeagueFolder / name);
  return files;
}

// The person leaves the runners' decisions to the computer's base coach, so
// no question waits on him.
void ComputerBaseCoach() {
  league::League().setup.GameSetup.Set(records::game_setup::ComputerBaseCoach, std::uint8_t{1});
}

// The lineup card the roster window shows for `team`, outside a game.
std::vector<std::string> CardOf(int team) {
  roster::RosterWindow window;
  window.show();
  QApplication::processEvents();
  if (!window.ShowTeam(team)) return {"not shown"};
  return rosters::BuildLineupCard(1, team).lines;
}

class ResumedGame : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
};

TEST_F(ResumedGame, APinchHitterSentBeforeTheCloseBatsWhenTheGameIsResumed) {
  auto season = std::make_unique<halvar::testing::SeasonGame>("1927", "AL");
  ASSERT_TRUE(season->Installed());
  const std::vector<std::string> freshCard = CardOf(kNewYork), freshOpponentCard = CardOf(kPhiladelphia);
  const auto filesBefore = ClubFiles();

  // The person manages New York; in the second inning or later, with New
  // York at bat, a pinch hitter from the bench list, then the close.
  ComputerBaseCoach();
  formulas::SeedRandom(11);
  auto screen = std::make_unique<GameScreenWindow>();
  auto& session = screen->Session();
  ASSERT_EQ(session.SetUpExhibition(kPhiladelphia, kNewYork, game::Managed::Home), "");
  screen->SetAskPreferences(false);
  screen->show();
  screen->Activate();
  auto& g = engine::TheGame();
  int slot = 0, replaced = 0, pinchHitter = 0;
  for (int guard = 0; guard < 3000 && pinchHitter == 0; ++guard) {
    QApplication::processEvents();
    if (!session.CallAwaited()) continue;
    if (g.Inning >= 2 && g.BattingSide == 2 && session.OffenceCalls()) {
      slot = g.BattingSlot[2];
      replaced = g.BattingOrder[2][static_cast<std::size_t>(slot)];
      screen->ShowPanel(2, game::PanelList::Bench);
      for (int row = 0; row < screen->PanelList(2)->count() && pinchHitter == 0; ++row) {
        screen->PanelRowChosen(2, row);
        if (g.BattingOrder[2][static_cast<std::size_t>(slot)] != replaced)
          pinchHitter = g.BattingOrder[2][static_cast<std::size_t>(slot)];
      }
      break;
    }
    screen->CallButton(1)->click();
  }
  ASSERT_NE(pinchHitter, 0);
  const std::string hitter = LastName(2, pinchHitter), batter = LastName(2, replaced);
  season->Dialogs().useDefault = false;
  season->Dialogs().answer = true;
  screen->close();
  EXPECT_FALSE(screen->isVisible());
  screen.reset();
  // Left, the game's lineups are no club's lineup card.
  EXPECT_EQ(CardOf(kNewYork), freshCard);
  EXPECT_EQ(CardOf(kPhiladelphia), freshOpponentCard);

  // A new run resumes it: the pinch hitter bats first, and the box keeps him.
  {
    const fs::path copy = platform::DriveRoot().parent_path() / (platform::DriveRoot().filename().string() + "-copy");
    fs::copy(platform::DriveRoot(), copy, fs::copy_options::recursive);
    const fs::path kept = platform::DriveRoot();
    platform::SetDriveRoot(copy);
    const SimRun resumed = Sim(std::string("resume-game '") + kSavedGame + "' --pbp");
    EXPECT_EQ(resumed.exit, 0) << resumed.out;
    const auto first = resumed.out.find(hitter);
    EXPECT_NE(first, std::string::npos) << resumed.out;
    EXPECT_EQ(resumed.out.substr(0, first).find(batter), std::string::npos) << batter << " batted again";
    const SimRun box = Sim("box last");
    EXPECT_NE(box.out.find(hitter), std::string::npos) << box.out;
    platform::SetDriveRoot(kept);
    std::error_code ec;
    fs::remove_all(copy, ec);
  }

  // The program quits and starts again; Play > Resume Game.
  const std::string leagueFolder = league::League().folders.LeagueFolder;
  platform::ResetAllState();
  halvar::testing::TestDialogs dialogs;
  platform::SetDialogs(&dialogs);
  league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
  ASSERT_TRUE(league::SwitchLeague(leagueFolder));
  ComputerBaseCoach();
  {
    MainWindow main;
    platform::SetDialogs(&dialogs);  // the main window installs its own
    const bool chosen = OnModal<SavedGamesWindow>(
        [](SavedGamesWindow& w) {
          for (int row = 0; row < w.Games()->rowCount(); ++row)
            if (w.Games()->At(row)->name == kSavedGame) w.ChooseGame(row);
        },
        [&] { main.Command("Play/Resume Game")->trigger(); });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(league::Game().GameInProgress, "Y");
    EXPECT_EQ(g.BattingSide, 2);
    EXPECT_EQ(g.BattingSlot[2], slot);
    EXPECT_EQ(LastName(2, g.BattingOrder[2][static_cast<std::size_t>(slot)]), hitter) << batter << " bats again";
    EXPECT_EQ(g.SlotPositions[2][static_cast<std::size_t>(slot)], 11) << "a pinch hitter";

    // Played out on the screen the resume opened.
    GameScreenWindow* resumed = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* s = dynamic_cast<GameScreenWindow*>(w); s && s->isVisible()) resumed = s;
    ASSERT_NE(resumed, nullptr);
    resumed->SetAskPreferences(false);
    const ClosingModals reports;
    for (int guard = 0; guard < 20000 && !resumed->GameOverShown(); ++guard) {
      QApplication::processEvents();
      if (resumed->Session().CallAwaited()) resumed->CallButton(1)->click();
    }
    ASSERT_TRUE(resumed->GameOverShown());
    resumed->close();
    EXPECT_FALSE(resumed->isVisible());
    EXPECT_EQ(CardOf(kNewYork), freshCard);
    EXPECT_EQ(CardOf(kPhiladelphia), freshOpponentCard);
  }
  const auto filesAfter = ClubFiles();
  for (const char* name : kClubFiles) EXPECT_TRUE(filesAfter.at(name) == filesBefore.at(name)) << name << " was written";
  const SimRun box = Sim("box last");
  EXPECT_NE(box.out.find(hitter), std::string::npos) << box.out;
  platform::SetDialogs(nullptr);
}

}  // namespace
}  // namespace halvar::ui
