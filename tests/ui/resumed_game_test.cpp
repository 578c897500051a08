// A person's game left and resumed, offscreen, on the 1927 American League,
// each step a process of its own: the season installed by halvar-sim; the
// desktop program's part (this test program again, on one step's test) sends
// a pinch hitter from the bench list of New York's exhibition against
// Philadelphia and closes the game screen with Yes; a new halvar-sim resumes
// the saved game; a new desktop run resumes it by Play > Resume Game and plays
// it out. The pinch hitter bats on resume in both, the box keeps him, and the
// exhibition, left or played out, leaves no club's lineup card holding its
// lineups and writes no club's files.
#include <gtest/gtest.h>

#include "offscreen_app.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/startup.h"
#include "league/files/team_slots.h"
#include "opening/league_upkeep.h"
#include "platform/basic.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"
#include "rosters/lineup_displays.h"
#include "support/open_positions.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/main/main_window.h"
#include "ui/roster/roster_window.h"
#include "ui/saves/saved_games_window.h"
#include "ui/setup/preferences_window.h"

namespace halvar::ui {
namespace {
namespace fs = std::filesystem;

constexpr int kPhiladelphia = 6;
constexpr int kNewYork = 5;
constexpr const char* kSavedGame = "Philadelphia at New York.hal";
constexpr const char* kLeague = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";
// The clubs' own files: an exhibition writes none of them.
constexpr const char* kClubFiles[] = {"BBPLAYER", "BBPLAYER2", "BBPLAYER-Playoff", "BBPitchCounts", "Teamdata",
                                      "BBManager"};
// The drive root a step's process works on, named by the path's test.
constexpr const char* kStepRoot = "HALVAR_RESUME_STEP_ROOT";
constexpr int kRunTimeout = 300'000;  // ms

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}
void Spill(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

struct ProcessRun {
  int exit = -1;
  std::string out;
};
ProcessRun Start(const QString& program, const QStringList& args, const QProcessEnvironment& env) {
  QProcess p;
  p.setProcessEnvironment(env);
  p.setProcessChannelMode(QProcess::MergedChannels);
  p.start(program, args);
  if (!p.waitForFinished(kRunTimeout)) {
    p.kill();
    p.waitForFinished();
    return {-1, "timed out: " + p.readAll().toStdString()};
  }
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAll().toStdString()};
}
// halvar-sim on drive root `root`.
ProcessRun Sim(const fs::path& root, QStringList args) {
  args.prepend(QString::fromStdString(root.string()));
  args.prepend("--drive-root");
  return Start(HALVAR_SIM_PROGRAM, args, QProcessEnvironment::systemEnvironment());
}
// This test program again, running only step `step` on drive root `root`.
ProcessRun Step(const fs::path& root, const std::string& step) {
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert(kStepRoot, QString::fromStdString(root.string()));
  env.insert("QT_QPA_PLATFORM", "offscreen");
  return Start(QApplication::applicationFilePath(),
               {QString::fromStdString("--gtest_filter=PersonsGameStep.DISABLED_" + step), "--gtest_also_run_disabled_tests"},
               env);
}

// What the steps hand on, as "key value" lines in the root's folder.
fs::path Notes(const fs::path& root) { return root.parent_path() / "steps.txt"; }
std::map<std::string, std::string> ReadNotes(const fs::path& root) {
  std::map<std::string, std::string> notes;
  std::istringstream in(Slurp(Notes(root)));
  for (std::string key, value; in >> key && std::getline(in >> std::ws, value);) notes[key] = value;
  return notes;
}

std::map<std::string, std::string> ClubFiles(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const char* name : kClubFiles) files[name] = Slurp(root / kLeagueDir / name);
  return files;
}

// --- within a step's process ---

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

std::string LastName(int side, int place) {
  if (place < 1 || place > 100) return {};
  return platform::Trim(league::TeamLoader().GamePlayers[side][place].Get(records::player::LastName));
}

// The lineup card the roster window shows for `team`, outside a game, one line.
std::string CardOf(int team) {
  roster::RosterWindow window;
  window.show();
  QApplication::processEvents();
  if (!window.ShowTeam(team)) return "not shown";
  std::string card;
  for (const std::string& line : rosters::BuildLineupCard(1, team).lines) card += "[" + line + "]";
  return card;
}

// A step's process: the desktop program started on the step's drive root,
// the runners' decisions left to the computer's base coach (a game
// preference) so no question waits on the person.
class PersonsGameStep : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { EnsureTestApplication(); }
  void SetUp() override {
    const char* root = std::getenv(kStepRoot);
    ASSERT_TRUE(root && *root) << "a step runs only in the process its path's test starts";
    root_ = root;
    platform::ClearDriveMappings();
    platform::SetDriveRoot(root_);
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    ASSERT_TRUE(league::SwitchLeague(kLeague));
    // The league kept up as the program's first refresh of its main window keeps it.
    opening::RunLeagueUpkeep();
    league::League().setup.GameSetup.Set(records::game_setup::ComputerBaseCoach, std::uint8_t{1});
  }
  fs::path root_;
  halvar::testing::TestDialogs dialogs_;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

// The person manages New York; from the second inning on, with New York at
// bat, a pinch hitter from the bench list, then the close answered Yes.
TEST_F(PersonsGameStep, DISABLED_SendAPinchHitterAndLeave) {
  std::ostringstream notes;
  notes << "card-home " << CardOf(kNewYork) << "\ncard-visitor " << CardOf(kPhiladelphia) << "\n";
  // The club files as the start-up left them, before the game.
  for (const auto& [name, bytes] : ClubFiles(root_)) Spill(root_.parent_path() / ("before-" + name), bytes);

  formulas::SeedRandom(11);
  GameScreenWindow screen;
  auto& session = screen.Session();
  ASSERT_EQ(session.SetUpExhibition(kPhiladelphia, kNewYork, game::Managed::Home), "");
  screen.SetAskPreferences(false);
  screen.show();
  screen.Activate();
  auto& g = engine::TheGame();
  int slot = 0, replaced = 0, pinchHitter = 0;
  for (int guard = 0; guard < 3000 && pinchHitter == 0; ++guard) {
    QApplication::processEvents();
    if (!session.CallAwaited()) continue;
    if (g.Inning >= 2 && g.BattingSide == 2 && session.OffenceCalls()) {
      slot = g.BattingSlot[2];
      replaced = g.BattingOrder[2][static_cast<std::size_t>(slot)];
      screen.ShowPanel(2, game::PanelList::Bench);
      for (int row = 0; row < screen.PanelList(2)->count() && pinchHitter == 0; ++row) {
        screen.PanelRowChosen(2, row);
        if (g.BattingOrder[2][static_cast<std::size_t>(slot)] != replaced)
          pinchHitter = g.BattingOrder[2][static_cast<std::size_t>(slot)];
      }
      break;
    }
    // A fielder or pitcher of his hurt on a play is replaced before his next call.
    halvar::testing::FillOpenMound(session);
    halvar::testing::FillOpenPositions(session);
    screen.CallButton(1)->click();
  }
  ASSERT_NE(pinchHitter, 0);
  notes << "slot " << slot << "\nhitter " << LastName(2, pinchHitter) << "\nbatter " << LastName(2, replaced) << "\n";
  dialogs_.useDefault = false;
  dialogs_.answer = true;
  screen.close();
  EXPECT_FALSE(screen.isVisible());
  notes << "left-home " << CardOf(kNewYork) << "\nleft-visitor " << CardOf(kPhiladelphia) << "\n";
  Spill(Notes(root_), notes.str());
}

// Play > Resume Game on the saved game: the pinch hitter is at bat; then the
// game is played out on the screen the resume opened.
TEST_F(PersonsGameStep, DISABLED_ResumeAndPlayOut) {
  const auto notes = ReadNotes(root_);
  MainWindow main;
  dialogsBound_.emplace(platform::DialogsBinding(), dialogs_);  // the main window installs its own
  // The resumed game's preferences come up for review before the screen.
  bool reviewed = false;
  const bool chosen = OnModal<SavedGamesWindow>(
      [](SavedGamesWindow& w) {
        for (int row = 0; row < w.Games()->rowCount(); ++row)
          if (w.Games()->At(row)->name == kSavedGame) w.ChooseGame(row);
      },
      [&] {
        reviewed = OnModal<PreferencesWindow>([](PreferencesWindow& w) { w.Confirm(); },
                                              [&] { main.Command("Play/Resume Game")->trigger(); });
      });
  ASSERT_TRUE(chosen);
  EXPECT_TRUE(reviewed);
  const auto& g = engine::TheGame();
  ASSERT_TRUE(league::Game().GameInProgress);
  const int slot = std::stoi(notes.at("slot"));
  EXPECT_EQ(g.BattingSide, 2);
  EXPECT_EQ(g.BattingSlot[2], slot);
  EXPECT_EQ(LastName(2, g.BattingOrder[2][static_cast<std::size_t>(slot)]), notes.at("hitter"))
      << notes.at("batter") << " bats again";
  EXPECT_EQ(g.SlotPositions[2][static_cast<std::size_t>(slot)], 11) << "a pinch hitter's place";

  GameScreenWindow* resumed = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* s = dynamic_cast<GameScreenWindow*>(w); s && s->isVisible()) resumed = s;
  ASSERT_NE(resumed, nullptr);
  resumed->SetAskPreferences(false);
  // The game's plays so far head the play-by-play, its last lines in the box.
  QApplication::processEvents();
  EXPECT_GT(resumed->PlayByPlayList()->count(), 0);
  EXPECT_GT(resumed->Presenter().Rows().labelsInUse, 0);
  const ClosingModals reports;
  for (int guard = 0; guard < 20000 && !resumed->GameOverShown(); ++guard) {
    QApplication::processEvents();
    if (!resumed->Session().CallAwaited()) continue;
    // The position the pinch hitter left is the person's to fill, the mound
    // too when he batted for the pitcher: the call is refused until then.
    halvar::testing::FillOpenMound(resumed->Session());
    halvar::testing::FillOpenPositions(resumed->Session());
    resumed->CallButton(1)->click();
  }
  ASSERT_TRUE(resumed->GameOverShown());
  EXPECT_FALSE(resumed->isVisible());
  EXPECT_EQ(CardOf(kNewYork), notes.at("card-home"));
  EXPECT_EQ(CardOf(kPhiladelphia), notes.at("card-visitor"));
}

TEST(PersonsGameResumed, APinchHitterSentBeforeTheCloseBatsWhenTheGameIsResumed) {
  EnsureTestApplication();
  std::random_device rd;
  const fs::path base = fs::temp_directory_path() / ("halvar-resumed-game-" + std::to_string(rd()) + std::to_string(rd()));
  const fs::path root = base / "drives";
  fs::create_directories(root / "C");
  struct Cleanup {
    fs::path base;
    ~Cleanup() {
      std::error_code ec;
      fs::remove_all(base, ec);
    }
  } cleanup{base};
  const ProcessRun installed = Sim(root, {"install-season", "1927", "AL"});
  ASSERT_EQ(installed.exit, 0) << installed.out;

  const ProcessRun left = Step(root, "SendAPinchHitterAndLeave");
  ASSERT_EQ(left.exit, 0) << left.out;
  auto notes = ReadNotes(root);
  const std::string hitter = notes["hitter"], batter = notes["batter"];
  ASSERT_FALSE(hitter.empty());
  // Left, the game's lineups are no club's lineup card.
  EXPECT_EQ(notes["left-home"], notes["card-home"]);
  EXPECT_EQ(notes["left-visitor"], notes["card-visitor"]);

  // A new halvar-sim resumes it (on a copy): the pinch hitter bats first, the
  // batter he replaced never again, and the box keeps him.
  {
    const fs::path copy = base / "copy";
    fs::copy(root, copy, fs::copy_options::recursive);
    const ProcessRun resumed = Sim(copy, {"resume-game", kSavedGame, "--pbp"});
    EXPECT_EQ(resumed.exit, 0) << resumed.out;
    const auto first = resumed.out.find(hitter);
    ASSERT_NE(first, std::string::npos) << resumed.out;
    EXPECT_EQ(resumed.out.substr(0, first).find(batter), std::string::npos) << batter << " batted again";
    const ProcessRun box = Sim(copy, {"box", "last"});
    EXPECT_NE(box.out.find(hitter), std::string::npos) << box.out;
  }

  // The desktop program started again: Play > Resume Game, played out.
  const ProcessRun resumed = Step(root, "ResumeAndPlayOut");
  EXPECT_EQ(resumed.exit, 0) << resumed.out;
  const ProcessRun box = Sim(root, {"box", "last"});
  EXPECT_NE(box.out.find(hitter), std::string::npos) << box.out;
  for (const auto& [name, bytes] : ClubFiles(root))
    EXPECT_TRUE(bytes == Slurp(base / ("before-" + name))) << name << " was written by the exhibition";
}

}  // namespace
}  // namespace halvar::ui
