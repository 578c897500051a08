// One end of a head-to-head game between two desktop programs, each its own
// process, driven through its windows as a person drives them: the main
// window's Internet menu, the host's call window, the game's set-up, the
// roster windows and the two game screens, whose first offered call is
// pressed on its own side's turn. The joining end ends the link from its
// Internet menu once the game is in its fourth inning; the host's game then
// goes on alone to its end. Each end prints what it saw and saves its screen.
//
//   desktop_pair_driver host OUT [PORT]  prints "Hosting on port N" first (PORT 0 or none: any free one)
//   desktop_pair_driver join OUT PORT
#include <QAction>
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

#include "devtools/season_import_commands.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/startup.h"
#include "platform/binding.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"
#include "ui/gamescreen/game_over_window.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/main/main_window.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/report/report_window.h"
#include "ui/roster/roster_window.h"
#include "ui/setup/preferences_window.h"

namespace {

namespace ui = halvar::ui;
namespace np = halvar::ui::netplay;

constexpr const char* kLeague = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\";
constexpr int kLinkEndsInInning = 4;  // three innings played from both ends
constexpr int kTimeLimit = 600'000;

template <class T>
T* Find(QObject& owner) {
  for (QObject* child : owner.findChildren<QObject*>())
    if (auto* found = dynamic_cast<T*>(child)) return found;
  return nullptr;
}

QWidget* TopLevelCalled(const QString& title) {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (widget->isVisible() && widget->windowTitle() == title) return widget;
  return nullptr;
}

QWidget* ModalCalled(const QString& title) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal && modal->windowTitle() == title ? modal : nullptr;
}

// The first visible, enabled button of `window` whose caption is `text` (any when empty).
QPushButton* Button(QWidget* window, const QString& text = {}) {
  if (!window) return nullptr;
  for (auto* button : window->findChildren<QPushButton*>())
    if (button->isVisible() && button->isEnabled() && (text.isEmpty() || button->text() == text)) return button;
  return nullptr;
}

// A press runs after the timer's tick that chose it: what it opens (a modal
// window, the game over's report) has its own loop, in which the person's
// timer can tick again only once its own tick has returned.
bool Press(QAbstractButton* button) {
  static bool pending = false;
  if (pending) return false;
  pending = true;
  QTimer::singleShot(0, qApp, [held = QPointer<QAbstractButton>(button)] {
    pending = false;
    if (held && held->isEnabled()) held->click();
  });
  return true;
}

// Each message as the program shows it, once.
void SayNewMessages(const halvar::testing::TestDialogs& dialogs, std::size_t& said, std::size_t& asked) {
  for (; said < dialogs.messages.size(); ++said) std::printf("Shown: %s\n", dialogs.messages[said].c_str());
  for (; asked < dialogs.questions.size(); ++asked) std::printf("Asked: %s\n", dialogs.questions[asked].c_str());
}

bool Save(QWidget* window, const std::string& file) {
  return window && window->grab().save(QString::fromStdString(file));
}

// Runs the events until `done` or the time limit; false at the limit.
bool RunUntil(const std::function<bool()>& done) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > kTimeLimit) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return true;
}

// A step a timer takes once its condition holds, after the tick that saw it:
// it may open a modal window, whose loop the timer goes on ticking in.
struct Steps {
  void Then(std::function<bool()> when, std::function<void()> act, const char* what) {
    steps.push_back({std::move(when), std::move(act), what});
  }
  void Tick() {
    if (next >= steps.size() || !steps[next].when()) return;
    std::printf("Step: %s\n", steps[next].what);
    QTimer::singleShot(0, steps[next++].act);
  }
  bool Done() const { return next == steps.size(); }
  const char* Waiting() const { return Done() ? "nothing" : steps[next].what; }
  struct Step {
    std::function<bool()> when;
    std::function<void()> act;
    const char* what;
  };
  std::vector<Step> steps;
  std::size_t next = 0;
};

int Host(ui::MainWindow& window, halvar::testing::TestDialogs& dialogs, const std::string& out, const std::string& port) {
  // The port the program was started with (--port N); 0: a free one found here.
  std::uint16_t listenOn = static_cast<std::uint16_t>(std::stoul(port));
  if (listenOn == 0) {
    QTcpServer probe;
    if (!probe.listen(QHostAddress::Any, 0)) return std::fprintf(stderr, "no free port\n"), 1;
    listenOn = probe.serverPort();
  }
  np::SetHostPort(listenOn);
  const std::size_t before = dialogs.messages.size();
  window.Command("Internet/Host Game Session")->trigger();
  auto* host = Find<np::HostWindow>(window);
  if (!host) return std::fprintf(stderr, "no host window\n"), 1;
  if (dialogs.messages.size() != before) return std::fprintf(stderr, "%s\n", dialogs.messages.back().c_str()), 1;
  std::printf("Hosting on port %u\n", static_cast<unsigned>(listenOn));
  std::fflush(stdout);

  Steps steps;
  steps.Then([&] { return host->AcceptCommand()->isEnabled(); }, [&] { host->AcceptCommand()->click(); }, "the caller");
  steps.Then([] { return ModalCalled("Choose Clubs For Internet Game") != nullptr; },
             [] { ModalCalled("Choose Clubs For Internet Game")->findChild<QPushButton*>("OkCommand")->click(); },
             "the game's clubs");
  steps.Then([] { return dynamic_cast<ui::PreferencesWindow*>(QApplication::activeModalWidget()) != nullptr; },
             [] { dynamic_cast<ui::PreferencesWindow*>(QApplication::activeModalWidget())->MainButton()->click(); },
             "the game set-up window");
  steps.Then([] { return ModalCalled("Choose Team For Internet Opponent") != nullptr; },
             [] { ModalCalled("Choose Team For Internet Opponent")->findChild<QPushButton*>("TeamCommand2")->click(); },
             "the caller's club");
  int pressed = 0, linkEndedIn = 0;
  bool pictured = false;
  QElapsedTimer sinceOk;
  sinceOk.start();
  QTimer person;
  person.setInterval(10);
  std::size_t said = 0, asked = 0;
  QObject::connect(&person, &QTimer::timeout, [&] {
    SayNewMessages(dialogs, said, asked);
    steps.Tick();
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      if (auto* over = dynamic_cast<ui::GameOverWindow*>(w)) over->reject();
      if (auto* report = dynamic_cast<ui::ReportWindow*>(w)) report->reject();
      // His starting lineup: the roster window's Ok starts play once the caller's OK is in;
      // until then it says it waits, and he tries again a moment later.
      if (auto* roster = dynamic_cast<ui::roster::RosterWindow*>(w); roster && sinceOk.elapsed() > 500) {
        Press(roster->ExitCommand());
        sinceOk.restart();
      }
      // His runners: sent, as the question's first answer.
      if (auto* coach = dynamic_cast<ui::BaseCoachDialog*>(w); coach && coach->YesButton()->isEnabled())
        Press(coach->YesButton());
      auto* screen = dynamic_cast<ui::GameScreenWindow*>(w);
      if (!screen || screen->PlayShowing()) continue;
      if (QPushButton* playBall = Button(screen, "Play Ball!")) Press(playBall);
      if (linkEndedIn == 0 && pressed > 0 && !screen->LinkedTurn() && halvar::engine::TheGame().LocalSide == 0)
        linkEndedIn = halvar::engine::TheGame().Inning;
      if (!pictured && halvar::engine::TheGame().Inning >= kLinkEndsInInning - 1 && halvar::engine::TheGame().LocalSide != 0)
        pictured = Save(screen, out + "/desktop-pair-host-screen.png");
      if (screen->LinkedTurn() || !screen->Session().CallAwaited() || !screen->CallButton(1)->isEnabled()) continue;
      if (Press(screen->CallButton(1))) ++pressed;
    }
  });
  person.start();
  // The game over and handed back to the menu, which offers hosting again; the
  // caller's leaving is told by no message here.
  QAction* hostEntry = window.Command("Internet/Host Game Session");
  const bool ended = RunUntil([&] { return halvar::engine::TheGame().GameOver && hostEntry->isEnabled(); });
  person.stop();
  std::printf("Calls pressed: %d\n", pressed);
  std::printf("Link ended in inning: %d\n", linkEndedIn);
  std::printf("Final inning: %d, game over: %s\n", halvar::engine::TheGame().Inning,
              halvar::engine::TheGame().GameOver ? "yes" : "no");
  for (const auto& m : dialogs.messages) std::printf("Message: %s\n", m.c_str());
  if (!ended) return std::fprintf(stderr, "waiting for %s\n", steps.Waiting()), 1;
  return pictured ? 0 : 1;
}

int Join(ui::MainWindow& window, halvar::testing::TestDialogs& dialogs, const std::string& out, const std::string& port) {
  window.Command("Internet/Join Game Session")->trigger();
  auto* join = Find<np::JoinWindow>(window);
  if (!join) return std::fprintf(stderr, "no join window\n"), 1;
  join->ScreenNameText()->setText("Joiner");
  join->AddressText()->setText(QString::fromStdString("127.0.0.1:" + port));
  join->ConnectCommand()->click();
  int pressed = 0, endedIn = 0;
  bool lineupLeft = false, pictured = false;
  QTimer person;
  person.setInterval(10);
  std::size_t said = 0, asked = 0;
  QObject::connect(&person, &QTimer::timeout, [&] {
    SayNewMessages(dialogs, said, asked);
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (!w->isVisible()) continue;
      // His starting lineup: the roster window's Ok sends it and his OK, and stays up.
      if (auto* roster = dynamic_cast<ui::roster::RosterWindow*>(w); roster && !lineupLeft) {
        std::printf("Step: the starting lineup\n");
        Press(roster->ExitCommand());
        lineupLeft = true;
      }
      if (auto* challenge = dynamic_cast<ui::ChallengeDialog*>(w); challenge && challenge->ChallengeButton()->isEnabled())
        Press(challenge->ChallengeButton());
      if (auto* report = dynamic_cast<ui::ReportWindow*>(w)) report->reject();
    }
    QWidget* screen = TopLevelCalled("Halvar - Internet Game");
    if (!screen || endedIn != 0) return;
    const int inning = halvar::engine::TheGame().Inning;
    if (inning >= kLinkEndsInInning && halvar::engine::TheGame().GameUnderway) {
      // Three innings played: this end ends the link, as a person does, from the menu.
      pictured = Save(screen, out + "/desktop-pair-client-screen.png");
      endedIn = inning;
      std::printf("Step: the link ended from the menu\n");
      window.Command("Internet/Disconnect")->trigger();
      return;
    }
    for (auto* button : screen->findChildren<QPushButton*>()) {
      // The call panel's buttons; the fielding settings beside them are no calls.
      if (!button->isVisible() || !button->isEnabled() || !button->objectName().isEmpty()) continue;
      if (Press(button)) ++pressed;
      break;
    }
  });
  person.start();
  const bool ended = RunUntil([&] { return dialogs.Titled("Internet Game"); });
  person.stop();
  std::printf("Calls pressed: %d\n", pressed);
  std::printf("Link ended in inning: %d\n", endedIn);
  for (const auto& m : dialogs.messages) std::printf("Message: %s\n", m.c_str());
  if (!ended) return std::fprintf(stderr, "the link never ended\n"), 1;
  return pictured && lineupLeft ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || (std::string(argv[1]) == "join" && argc < 4)) {
    std::fputs("usage: desktop_pair_driver host OUT | join OUT PORT\n", stderr);
    return 2;
  }
  QApplication app(argc, argv);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);  // each line as it is said, for the script reading it
  halvar::platform::ResetAllState();
  halvar::testing::TempDrive drive;
  if (!halvar::league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program")) return 1;
  if (halvar::devtools::InstallSeasonCommand({"install-season", "1927", "AL"}, HALVAR_SOURCE_DATA "/seasons") != 0) return 1;
  if (!halvar::league::SwitchLeague(kLeague)) return 1;
  // Plays shown with no pause between their lines.
  halvar::league::League().setup.GameSetup.Set(halvar::records::game_setup::PlaySpeed, std::int16_t{0});
  halvar::league::League().setup.GameSetup.Set(halvar::records::game_setup::VideoSpeed, std::int16_t{0});
  // The field's animations run through without waiting, as for a screenshot.
  ui::SetPlayWaitScale(0);
  halvar::league::SaveGameSetup();
  ui::MainWindow window;
  window.show();
  // The window installs its own dialogs: the messages are kept here instead.
  halvar::testing::TestDialogs dialogs;
  const halvar::platform::ScopedBinding<halvar::platform::Dialogs> kept(halvar::platform::DialogsBinding(), dialogs);
  const std::string role = argv[1], out = argv[2];
  const int status = role == "host" ? Host(window, dialogs, out, argc > 3 ? argv[3] : "0") : Join(window, dialogs, out, argv[3]);
  std::fflush(stdout);
  halvar::platform::ResetAllState();
  return status;
}
