#include "ui/netplay/net_game_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <QTimer>
#include <QWidget>

#include <array>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <memory>

#include "engine/core/game_state.h"
#include "engine/pitch/headless_game.h"
#include "game/play_show.h"
#include "records/game_setup_record.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "netplay/net_game.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/netplay/qt_socket.h"

namespace halvar::ui::netplay {
namespace {

namespace np = halvar::netplay;

// The event loop run in slices, woken early by what the socket reports.
class QtPump : public np::EventPump {
 public:
  QtPump() { clock_.start(); }
  np::Milliseconds Now() override { return clock_.elapsed(); }
  void RunEvents(np::Milliseconds atMost) override {
    QEventLoop loop;
    loop_ = &loop;
    QTimer::singleShot(static_cast<int>(atMost), &loop, &QEventLoop::quit);
    if (!woken_) loop.exec();
    woken_ = false;
    loop_ = nullptr;
  }
  void Wake() {
    woken_ = true;
    if (loop_) loop_->quit();
  }

 private:
  QElapsedTimer clock_;
  QEventLoop* loop_ = nullptr;
  bool woken_ = false;
};

std::string Out(const std::string& text) { return platform::Cp1252ToUtf8(text); }

void PrintGame() {
  std::printf("%s", Out(engine::LineScoreText()).c_str());
  std::printf("Play log:\n%s", Out(np::PlayLogText()).c_str());
  std::printf("%s", Out(np::BatterAndPitcherRecordsText()).c_str());
  std::fflush(stdout);
}

struct HostLink : np::SocketEvents {
  np::HostGame* game = nullptr;
  QtPump* pump = nullptr;
  void ConnectionRequested() override {
    if (game) game->Session().ConnectionRequested(pump->Now());
    pump->Wake();
  }
  void BytesArrived(std::string_view bytes) override {
    if (game) game->Session().BytesArrived(bytes, pump->Now());
    pump->Wake();
  }
  void SendCompleted() override {
    if (game) game->Session().SendCompleted();
    pump->Wake();
  }
  void Closed(const std::string&) override {
    if (game) game->Session().Closed();
    pump->Wake();
  }
};

struct ClientLink : np::SocketEvents {
  np::ClientGame* game = nullptr;
  QtPump* pump = nullptr;
  void Connected() override {
    if (game) game->Session().Connected(pump->Now());
    pump->Wake();
  }
  void BytesArrived(std::string_view bytes) override {
    if (game) game->Session().BytesArrived(bytes, pump->Now());
    pump->Wake();
  }
  void Closed(const std::string&) override {
    if (game) game->Session().Closed();
    pump->Wake();
  }
};

// The client's game screen: the line score, the count and the bases, the
// play being shown and the game's play-by-play so far.
class ClientGameView : public QWidget, public np::ClientScreen {
 public:
  ClientGameView() {
    setWindowTitle("Halvar - Internet Game");
    resize(760, 600);
    setAutoFillBackground(true);
    auto* column = new QVBoxLayout(this);
    column->addStretch();
    auto* row = new QHBoxLayout;
    for (auto*& button : buttons_) {
      button = new QPushButton(this);
      button->hide();
      row->addWidget(button);
      connect(button, &QPushButton::clicked, this, [this, button] {
        if (call_) call_(button->text().toStdString());
      });
    }
    column->addLayout(row);
  }
  void SetCaller(std::function<void(const std::string&)> call) { call_ = std::move(call); }
  void OfferCalls(const std::vector<std::string>& calls) override {
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
      buttons_[k]->setVisible(k < calls.size());
      if (k < calls.size()) buttons_[k]->setText(QString::fromStdString(calls[k]));
    }
  }
  // Lines one by one with the preference's pause between them, as the game
  // screen's presenter shows a play; all at once when nobody watches.
  void SetPaced(bool paced) { paced_ = paced; }
  void ShowPlay(const std::vector<std::string>& lines) override {
    replay_.clear();  // a review and its ruling last until the next play
    if (!paced_ || !isVisible()) {
      play_ = lines;
      return Refresh();
    }
    play_.clear();
    for (const std::string& line : lines) {
      play_.push_back(line);
      Refresh();
      PauseAfterLine();
    }
  }
  // A single line of the host's takes its place in the play being shown,
  // with a line's pause before the host hears back.
  void ShowPlayLine(int line, const std::string& text) override {
    const auto at = static_cast<std::size_t>(std::max(line, 1));
    if (play_.size() < at) play_.resize(at);
    play_[at - 1] = text;
    Refresh();
    if (paced_ && isVisible()) PauseAfterLine();
  }
  void ShowChanceGrid() override {
    const auto& g = engine::TheGame();
    chances_ = np::ChanceGridShown(g.Balls, g.Strikes);
    chancesShown_ = true;
    Refresh();
  }
  void ShowReplay(const np::ReplayReview& review) override {
    replay_ = "Replay review: " + review.play + (review.name.empty() ? "" : " (" + review.name + ")") + ", " +
              std::to_string(review.reversalChance) + "% to be overturned";
    Refresh();
  }
  // A person watching answers; left alone for half a minute (well inside the
  // host's wait) the question takes the computer's answer, a challenge.
  bool ChallengeReplay(const np::ReplayReview& review) override {
    if (!isVisible()) return true;
    QMessageBox box(QMessageBox::Question, "Replay Review",
                    QString::fromStdString("Challenge the call (" + review.play +
                                           (review.name.empty() ? "" : ", " + review.name) + ")? It has a " +
                                           std::to_string(review.reversalChance) + "% chance to be overturned."),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(QMessageBox::Yes);
    QTimer::singleShot(30000, &box, [&box] { box.done(QMessageBox::Yes); });
    return box.exec() != QMessageBox::No;
  }
  void ShowRuling(int ruling) override {
    static const char* const kRulings[] = {"The Ruling On The Field Is Confirmed.",
                                           "The Ruling On The Field Has Been Overturned.", "Call Not Challenged."};
    if (ruling >= 0 && ruling <= 2) replay_ = kRulings[ruling];
    Refresh();
  }
  void PauseAfterLine() {
    game::PauseSettings settings;
    settings.playSpeed = league::League().setup.GameSetup.Get(records::game_setup::PlaySpeed);
    const int pause = game::PauseMillis(settings);
    if (pause <= 0) return;
    QEventLoop wait;
    QTimer::singleShot(pause, &wait, &QEventLoop::quit);
    wait.exec(QEventLoop::ExcludeUserInputEvents);
  }
  void Refresh() override {
    update();
    if (isVisible()) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  void SetLog(const std::vector<std::string>* log) { log_ = log; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), QColor(18, 70, 38));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(11);
    p.setFont(mono);
    const auto& g = engine::TheGame();
    // The scoreboard.
    p.fillRect(QRect(16, 16, width() - 32, 90), QColor(20, 20, 20));
    p.setPen(QColor(250, 230, 120));
    int y = 38;
    for (const QString& line : QString::fromStdString(Out(engine::LineScoreText())).split('\n')) {
      p.drawText(28, y, line);
      y += 20;
    }
    // The count, the outs and the bases.
    p.setPen(Qt::white);
    const QString count = QString("Inning %1 %2   Balls %3  Strikes %4  Outs %5")
                              .arg(g.Inning)
                              .arg(g.BattingSide == 1 ? "Top" : "Bottom")
                              .arg(g.Balls)
                              .arg(g.Strikes)
                              .arg(g.Outs);
    p.drawText(28, 130, count);
    const QPoint home(width() - 130, 250);
    const QPoint bases[4] = {home, home + QPoint(60, -60), home + QPoint(0, -120), home + QPoint(-60, -60)};
    p.setPen(QPen(QColor(230, 220, 200), 2));
    for (int k = 0; k < 4; ++k) p.drawLine(bases[k], bases[(k + 1) % 4]);
    for (int base = 1; base <= 3; ++base) {
      const bool taken = g.RunnerOnBase[static_cast<std::size_t>(base)] > 0;
      p.setBrush(taken ? QColor(250, 200, 40) : QColor(240, 240, 240));
      p.drawRect(QRect(bases[base] - QPoint(9, 9), QSize(18, 18)));
    }
    p.setBrush(Qt::NoBrush);
    // The play being shown, then the game so far.
    p.setPen(QColor(255, 255, 210));
    y = 160;
    for (const std::string& line : play_) {
      if (y > 260) break;
      p.drawText(28, y, QString::fromStdString(Out(line)));
      y += 18;
    }
    if (!replay_.empty()) {
      p.setPen(QColor(255, 150, 150));
      p.drawText(28, 148, QString::fromStdString(Out(replay_)));
    }
    // The chance grid of the coming match-up, as the host's finder worked it out.
    if (chancesShown_) {
      p.setPen(QColor(230, 230, 160));
      for (std::size_t k = 0; k < chances_.label.size(); ++k) {
        const int x = 200 + 56 * static_cast<int>(k);
        p.drawText(x, 274, QString::fromStdString(chances_.label[k]));
        p.drawText(x, 292, QString::fromStdString(chances_.value[k]));
      }
    }
    p.setPen(QColor(200, 230, 200));
    p.drawText(28, 290, "Play-by-play:");
    if (log_) {
      const std::size_t rows = static_cast<std::size_t>(std::max(1, (height() - 320) / 18));
      const std::size_t first = log_->size() > rows ? log_->size() - rows : 0;
      y = 310;
      for (std::size_t k = first; k < log_->size(); ++k, y += 18) p.drawText(28, y, QString::fromStdString(Out((*log_)[k])));
    }
  }

 private:
  std::vector<std::string> play_;
  np::ChanceColumns chances_;
  bool chancesShown_ = false;
  std::string replay_;
  const std::vector<std::string>* log_ = nullptr;
  bool paced_ = false;
  std::array<QPushButton*, 8> buttons_{};
  std::function<void(const std::string&)> call_;
};

// Calls `left` when the watched window hides.
class HideWatch : public QObject {
 public:
  explicit HideWatch(std::function<void()> left) : left_(std::move(left)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::Hide) left_();
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> left_;
};

// The host's game on its game screen: the person calls his side on the
// screen's panel, the caller's side plays from the link. With `pressCalls`
// nobody is at the screen: the panel's first call is pressed for him (its
// "C" once the first has been refused thrice running), and the screen is
// saved to `picture` at the end.
std::string PlayOnHostScreen(np::HostGame& host, QWidget* parent, int visitor, int home, int clientSide,
                             bool pressCalls, const std::string& picture, std::function<void()> openChat = {}) {
  GameScreenWindow screen(parent);
  screen.SetChatOpener(std::move(openChat));
  // The link's messages after the game (a late lineup) find no session once the screen goes.
  struct Detach {
    np::HostGame& host;
    ~Detach() { host.Detach(); }
  } detach{host};
  game::GameSession& session = screen.Session();
  if (const std::string problem = host.Start(session, visitor, home, clientSide); !problem.empty()) return problem;
  screen.SetLink(&host.ScreenLink());
  screen.SetAskPreferences(false);
  screen.SetShowGameOverWindow(!pressCalls);
  QEventLoop loop;
  QObject::connect(&screen, &QDialog::finished, &loop, &QEventLoop::quit);
  // The person may leave the game before its end; its own end hides the screen too.
  HideWatch left([&] {
    if (!session.Over()) loop.quit();
  });
  screen.installEventFilter(&left);
  QTimer presser;
  int pressedInVain = 0, pitchesBefore = -1;
  if (pressCalls) {
    QObject::connect(&presser, &QTimer::timeout, &screen, [&] {
      if (screen.PlayShowing() || !session.CallAwaited() || screen.LinkedTurn()) return;
      pressedInVain = session.PitchesPlayed() == pitchesBefore ? pressedInVain + 1 : 0;
      pitchesBefore = session.PitchesPlayed();
      // A first call the game keeps refusing (a warning, a missing fielder) gives way to the computer's.
      QPushButton* button = pressedInVain >= 3 ? screen.ComputerButton() : screen.CallButton(1);
      if (button->isEnabled()) button->click();
    });
    presser.start(5);
  }
  screen.show();
  loop.exec();
  presser.stop();
  screen.removeEventFilter(&left);
  if (!session.Over()) {
    host.Leave();
    return "The game was left before its end.";
  }
  if (!picture.empty()) {
    screen.Refresh();
    if (!screen.grab().save(QString::fromStdString(picture))) return "The picture " + picture + " could not be written.";
  }
  return {};
}

}  // namespace

int RunHostGame(const HostGameRequest& request) {
  QtPump pump;
  HostLink events;
  events.pump = &pump;
  QtSocket socket(events);
  std::string error;
  if (!socket.Listen(request.port, error)) {
    std::fprintf(stderr, "halvar: %s\n", error.c_str());
    return 1;
  }
  std::printf("Hosting on port %u\n", static_cast<unsigned>(socket.Port()));
  std::fflush(stdout);
  np::HostGame host(socket, pump);
  events.game = &host;
  if (!host.AwaitCaller(error)) {
    std::fprintf(stderr, "halvar: %s\n", error.c_str());
    return 1;
  }
  std::printf("Playing with %s\n", host.Session().CallerName().c_str());
  std::fflush(stdout);
  const std::string problem =
      request.automatic ? host.Play(request.visitor, request.home, request.clientSide)
                        : PlayOnHostScreen(host, nullptr, request.visitor, request.home, request.clientSide,
                                           !request.picture.empty(), request.picture);
  const std::string note = host.LinkNote();
  for (const std::string& refused : host.Refusals()) std::fprintf(stderr, "halvar: refused: %s\n", Out(refused).c_str());
  if (!problem.empty()) {
    std::fprintf(stderr, "halvar: %s\n", Out(problem).c_str());
    return 1;
  }
  // The last messages leave before the program does: the client closes the
  // link once it has the end, or the wait runs out.
  const np::Milliseconds until = pump.Now() + 5000;
  while (!host.Session().Ended() && pump.Now() < until) pump.RunEvents(20);
  if (!note.empty()) std::printf("The link ended during the game: %s The game was played to its end here.\n", Out(note).c_str());
  PrintGame();
  std::printf("%s\n", Out(platform::Trim(host.FinalText())).c_str());
  return 0;
}

int RunJoinGame(const JoinGameRequest& request) {
  np::HostAddress address;
  std::string error;
  if (!np::ParseHostAddress(request.address, address, error)) {
    std::fprintf(stderr, "halvar: --join-game: %s\n", error.c_str());
    return 2;
  }
  QtPump pump;
  ClientLink events;
  events.pump = &pump;
  QtSocket socket(events);
  ClientGameView view;
  // The game's files: a folder of the data root's own, never the league's.
  const auto& folders = league::League().folders;
  const std::filesystem::path scratch =
      platform::HostPath(folders.DataDrive + std::string(league::kDataRootFolder) + "\\Internet Game\\");
  np::ClientGame client(socket, pump, platform::Utf8ToCp1252(request.name), scratch, view, request.automatic);
  view.SetLog(&client.PlayByPlay());
  view.SetCaller([&client](const std::string& call) { client.Call(call); });
  events.game = &client;
  view.SetPaced(!request.automatic);
  if (!request.automatic) view.show();
  client.Session().Connecting(pump.Now());
  if (!socket.Connect(address.host, address.port, error)) {
    std::fprintf(stderr, "halvar: %s\n", error.c_str());
    return 1;
  }
  const std::string problem = client.Follow();
  socket.Close();
  for (const std::string& refused : client.Refusals()) std::fprintf(stderr, "halvar: refused: %s\n", Out(refused).c_str());
  if (!request.picture.empty()) {
    view.ensurePolished();
    if (!view.grab().save(QString::fromStdString(request.picture))) {
      std::fprintf(stderr, "halvar: the picture %s could not be written\n", request.picture.c_str());
      return 1;
    }
  }
  if (!problem.empty()) {
    std::fprintf(stderr, "halvar: %s\n", Out(problem).c_str());
    return 1;
  }
  PrintGame();
  std::printf("Replay reviews shown: %d\n", client.ReviewsShown());
  return 0;
}

namespace {

std::filesystem::path ClientScratch() {
  // The game's files: a folder of the data root's own, never the league's.
  const auto& folders = league::League().folders;
  return platform::HostPath(folders.DataDrive + std::string(league::kDataRootFolder) + "\\Internet Game\\");
}

}  // namespace

std::string PlayLinkedHostGame(NetLink& link, int visitor, int home, int clientSide, std::string& linkNote,
                               std::string& finalText, QWidget* screen, std::function<void()> openChat) {
  np::HostSession* session = link.HostSide();
  if (!session || session->Ended() || session->State() != np::HostState::Connected)
    return "No accepted call: accept a caller before setting up the game.";
  QtPump pump;
  link.SetActivity([&pump] { pump.Wake(); });
  std::string problem;
  {
    np::HostGame host(*session, pump);
    problem = screen ? PlayOnHostScreen(host, screen, visitor, home, clientSide, false, {}, std::move(openChat))
                     : host.Play(visitor, home, clientSide);
    linkNote = host.LinkNote();
    finalText = platform::Trim(host.FinalText());
    // The last messages leave before the link is handed back; the client
    // closes it once it has the end, or the wait runs out.
    const np::Milliseconds until = pump.Now() + 5000;
    while (problem.empty() && !session->Ended() && pump.Now() < until) pump.RunEvents(20);
  }
  link.SetActivity({});
  return problem;
}

struct LinkedClientGame::Parts {
  explicit Parts(NetLink& link, bool automatic)
      : link(link), game(*link.ClientSide(), pump, ClientScratch(), view, automatic) {
    view.SetLog(&game.PlayByPlay());
    view.SetCaller([this](const std::string& call) { game.Call(call); });
    view.SetPaced(!automatic);
    link.SetActivity([this] { pump.Wake(); });
  }
  NetLink& link;
  QtPump pump;
  ClientGameView view;
  np::ClientGame game;
};

LinkedClientGame::LinkedClientGame(NetLink& link, bool automatic) : parts_(std::make_unique<Parts>(link, automatic)) {}

LinkedClientGame::~LinkedClientGame() { parts_->link.SetActivity({}); }

std::string LinkedClientGame::Follow() {
  parts_->view.show();
  const std::string problem = parts_->game.Follow();
  // The game is over here: the link closes so the host stops waiting.
  if (problem.empty() && parts_->link.Open()) parts_->link.Disconnect();
  parts_->view.update();
  return problem;
}

QWidget* LinkedClientGame::Screen() const { return &parts_->view; }

const std::vector<std::string>& LinkedClientGame::PlayByPlay() const { return parts_->game.PlayByPlay(); }

}  // namespace halvar::ui::netplay
