#include "platform/binding.h"
#include "ui/netplay/net_game_command.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPalette>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/pitch/headless_game.h"
#include "game/game_over.h"
#include "game/holding.h"
#include "game/play_calls.h"
#include "game/play_show.h"
#include "game/screen_reads.h"
#include "game/sound/narrator.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "netplay/line_messages.h"
#include "netplay/net_game.h"
#include "netplay/planned_changes.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "engine/core/game_state.h"
#include "rosters/lineup_peer.h"
#include "game/roster_form_ingame.h"
#include "ui/platform/screen_fit.h"
#include "ui/roster/open_roster.h"
#include "ui/roster/roster_window.h"
#include "ui/gamescreen/field_animator.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/gamescreen/manager_openers.h"
#include "ui/gamescreen/park_maker.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/sound_players.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/netplay/netplay_windows.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/netplay/qt_socket.h"
#include "ui/netplay/starting_lineup.h"
#include "ui/gamescreen/game_over_window.h"
#include "ui/report/report_window.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"

namespace halvar::ui::netplay {
namespace {

namespace np = halvar::netplay;

// The event loop run in slices, woken early by what the socket reports.
class QtPump : public np::EventPump, public LinkWatch {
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
  void Activity() override { Wake(); }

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

// The client's game screen, laid out as the game screen is: the painted
// park view (the park, its players, the line score with its lights, the
// panels and the chance grid) over the call buttons, the play-by-play box
// and the game's play-by-play so far. It paints the client's copy of the
// game, and shows each play with the game screen's own presenter,
// animation and sounds, from the copy and the display's own random source.
class ClientGameView : public QWidget, public np::ClientScreen, public PresenterScreen, public AnimatorScreen {
 public:
  // `call` sends a call of this manager's to the host (never empty).
  ClientGameView(const std::filesystem::path& scratch, std::function<void(const std::string&)> call)
      : drawnParks_(scratch / "Ballparks"), call_(std::move(call)) {
    setWindowTitle("Halvar - Internet Game");
    OpenFitted(this, {1000, 760});
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(18, 24, 20));
    setPalette(dark);
    setAutoFillBackground(true);
    // Until the host's set-up is here there is no game to paint.
    field_ = new PaintedField(this);
    field_->hide();
    callPanel_ = new QWidget(this);
    callPanel_->setAutoFillBackground(true);
    callPanel_->setStyleSheet("background: #e8e4d8;");
    auto* grid = new QGridLayout(callPanel_);
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
      auto* button = new QPushButton(callPanel_);
      button->hide();
      grid->addWidget(button, static_cast<int>(k / 2), static_cast<int>(k % 2));
      connect(button, &QPushButton::clicked, this, [this, button] {
        if (!held_) call_(button->text().toStdString());
      });
      buttons_[k] = button;
    }
    // The turn light: green while this manager is to call, red while the host's side acts.
    light_ = new QLabel(callPanel_);
    light_->setObjectName("ControlShape");
    light_->setFixedSize(18, 18);
    turn_ = new QLabel(callPanel_);
    grid->addWidget(light_, 4, 0, Qt::AlignLeft);
    grid->addWidget(turn_, 5, 0, 1, 2);
    // The fielding side's settings beside the calls, as on the game screen:
    // holding the runner on first, the infield's and the outfield's depth.
    hold_ = new QPushButton(callPanel_);
    hold_->setObjectName("HoldLabel");
    infield_ = new QPushButton(callPanel_);
    infield_->setObjectName("InfieldLabel");
    outfield_ = new QPushButton(callPanel_);
    outfield_->setObjectName("OutfieldLabel");
    auto* settings = new QHBoxLayout;
    for (QPushButton* b : {hold_, infield_, outfield_}) {
      b->hide();
      settings->addWidget(b);
    }
    // The outfield's depth as a note, late in the game, when it is drawn in or no-doubles.
    extraOutfield_ = new QLabel(callPanel_);
    extraOutfield_->setObjectName("ExtraOutfieldLabel");
    extraOutfield_->hide();
    settings->addWidget(extraOutfield_);
    grid->addLayout(settings, 6, 0, 1, 2);
    connect(hold_, &QPushButton::clicked, this, [this] { Told(game::HoldClick()); });
    connect(infield_, &QPushButton::clicked, this, [this] { Told(game::InfieldClick()); });
    connect(outfield_, &QPushButton::clicked, this, [this] { Told(game::OutfieldClick()); });
    grid->setRowStretch(7, 1);
    ShowTurn(false);
    BuildManagerMenu();
    rows_ = new PlayRowsPanel(this);
    pbp_ = new QListWidget(this);
    pbp_->setFocusPolicy(Qt::NoFocus);
    pbp_->setStyleSheet("background: white; color: black;");
    // The presenter keeps no list of its own here: the list is the game's lines as they came.
    animator_ = std::make_unique<FieldAnimator>(field_, *this);
    presenter_ = std::make_unique<ScreenPresenter>(rows_, nullptr, field_, *this);
    animatorBound_.emplace(presenter_->AnimatorBinding(), *animator_);
    if (RealSoundWanted()) {
      players_ = std::make_unique<MediaPlayers>(this);
      voice_ = std::make_unique<Voice>(this);
      sounds_ = std::make_unique<ScreenSounds>(*players_, *animator_);
      soundsBound_.emplace(presenter_->SoundsBinding(), *sounds_);
      voiceBound_.emplace(game::sound::SpeechEngineBinding(), *voice_);
    }
  }
  // Nobody at the screen: no window waits for an answer.
  void SetUnattended(bool unattended) { unattended_ = unattended; }
  // The first call offered, pressed for nobody, once a play is no longer shown.
  void PressFirstCall() {
    if (!mine_ || held_ || buttons_[0]->isHidden()) return;
    buttons_[0]->click();
  }
  // The game screen's own choice windows, put to this manager.
  std::string ChooseStealBases(const std::string& occupied) override {
    if (unattended_) return {};
    PlayChoiceDialog steal(PlayChoiceDialog::Kind::Steal, this);
    steal.Open(occupied);
    return steal.StealBases();
  }
  int ChoosePickoffBase(const std::string& occupied) override {
    if (unattended_) return 0;
    PlayChoiceDialog pickoff(PlayChoiceDialog::Kind::Pickoff, this);
    pickoff.Open(occupied);
    return pickoff.PickoffBase();
  }
  std::string ChooseSqueeze() override {
    if (unattended_) return {};
    PlayChoiceDialog squeeze(PlayChoiceDialog::Kind::Squeeze, this);
    squeeze.Open(game::OccupiedBases());
    return squeeze.Squeeze();
  }
  void OfferCalls(const std::vector<std::string>& calls) override {
    for (std::size_t k = 0; k < buttons_.size(); ++k) {
      buttons_[k]->setVisible(k < calls.size());
      if (k < calls.size()) buttons_[k]->setText(QString::fromStdString(calls[k]));
    }
    ShowTurn(!calls.empty());
  }
  // A setting's click: a beep or a message when it is not taken; the captions again either way.
  void Told(const game::Permission& p) {
    if (p.verdict == game::Verdict::Beep) QApplication::beep();
    if (p.verdict == game::Verdict::Message) platform::ShowMessage(p.text, p.title);
    ShowSettings();
    field_->update();
  }
  void ShowSettings() {
    const bool fielding = mine_ && !game::OffenceCallsNow();
    for (QPushButton* b : {hold_, infield_}) b->setVisible(fielding);
    // The outfield's depth as the last PLAYBOX left it: late in the game only.
    const bool lateInnings = game::CurrentShownCaptions().outfieldShown.value_or(true);
    outfield_->setVisible(fielding && lateInnings);
    // The note is up late in the game as the last PLAYBOX left it (none before one), whoever calls; red while the offence calls.
    extraOutfield_->setText(QString::fromStdString(Out(game::ExtraOutfieldCaption())));
    if (game::OffenceCallsNow()) extraOutfield_->setStyleSheet("color: #ff0000;");
    extraOutfield_->setVisible(game::CurrentShownCaptions().outfieldShown.value_or(false));
    if (!fielding) return;
    hold_->setText(QString::fromStdString(game::HoldCaption()));
    hold_->setToolTip(QString::fromStdString(game::HoldToolTip()));
    infield_->setText(QString::fromStdString(Out(game::InfieldCaption(1))));
    outfield_->setText(QString::fromStdString(Out(game::OutfieldCaption(1))));
  }
  void ShowTurn(bool mine) {
    mine_ = mine;
    ShowSettings();
    light_->setStyleSheet(QString("background: %1; border: 1px solid black;").arg(mine ? "#00ff00" : "#ff0000"));
    QString text;
    if (game::GameIsOver()) {
      text = "Game over";
    } else if (mine) {
      const std::string city = game::ClubCity(game::SideClub(std::clamp(game::LocalSide(), 1, 2)));
      text = QString::fromStdString(Out(city)) + (game::OffenceCallsNow() ? " at bat: your call" : " in the field: your call");
    } else if (game::HeadToHeadDay()) {
      text = "The host's side to act";
    }
    turn_->setText(text.trimmed());
  }
  // Lines one by one with the presenter's pauses, animations and sounds, as
  // the game screen shows a play; all at once when nobody watches.
  void SetPaced(bool paced) { paced_ = paced; }
  // The game is over and its box is not shown at once: the game-over window
  // over the screen's parent, the screen itself put away.
  void ShowGameOver() override {
    if (unattended_) return;
    hide();
    ShowGameOverWindow(parentWidget());
  }
  np::EndOfGameWindows HideEndOfGameWindows() override { return halvar::ui::netplay::HideEndOfGameWindows(); }
  void BeforePlay() override {
    if (Shown()) animator_->LayOutBeforePlay();
  }
  void ShowPlay(const std::vector<std::string>& lines) override {
    if (!Shown()) {
      ShowRowsAtOnce(lines);
      return Refresh();
    }
    field_->RefreshGameScreen();
    presenter_->ShowWatchedPlay();
    if (animator_->FrameCount() > 0) ++animated_;
    Refresh();
  }
  // A host without its chalkboard switches this one's off for the game; the
  // person's own setting comes back when the game is put away, so no save of
  // the program setup keeps the host's.
  void HostChalkboard(bool shown) override {
    auto& setup = league::League().setup.GameSetup;
    if (!ownChalkboard_) ownChalkboard_ = setup.Get(records::game_setup::ShowChalkboard);
    setup.Set(records::game_setup::ShowChalkboard, shown ? *ownChalkboard_ : std::uint8_t{0});
  }
  void GiveBackChalkboard() {
    if (ownChalkboard_) league::League().setup.GameSetup.Set(records::game_setup::ShowChalkboard, *ownChalkboard_);
    ownChalkboard_.reset();
  }
  // Plays whose walk ran an animation on the park.
  int PlaysAnimated() const { return animated_; }
  // A single line of the host's takes its place in the play being shown,
  // with its line's pause and animation before the host hears back.
  void ShowPlayLine(int line, const std::string& text) override {
    if (Shown()) presenter_->ShowPlayLine(line);
    else SetRow(line, text);
    Refresh();
  }
  void GameSetUp() override {
    field_->ResetGameScreen();
    field_->show();
  }
  void ShowOpponentPitcher(const std::string& caption, const std::string& toolTip) override {
    auto* window = lineup_.Window();
    if (!window || !window->OpponentPitcher()) return;
    window->OpponentPitcher()->setText(QString::fromStdString(Out(caption)));
    window->OpponentPitcher()->setToolTip(QString::fromStdString(Out(toolTip)));
  }
  // The host's substitution, announced in the rows as the game screen announces one.
  void ShowAnnouncement(int line, const std::string& text) override {
    if (Shown()) presenter_->ShowSubstitutionLine(line);
    else SetRow(line, text);
    Refresh();
  }
  // The host's figures, never a pass of this computer's finder.
  void ShowChanceGrid() override {
    field_->SetSentChances({true, np::ReceivedChanceValues()});
    Refresh();
  }
  // The host's review in the replay challenge window over the screen, as the
  // game screen shows one: its manager's answer goes to the host and the
  // window waits for the ruling. Nobody at the screen answers as the
  // computer manager does.
  void OpenReplayChallenge(const np::ReplayReview&, std::function<void(bool)> answer) override {
    if (unattended_ || !isVisible()) {
      if (answer) answer(true);
      return;
    }
    if (!challenge_) challenge_ = new ChallengeDialog(this);
    challenge_->Fill();
    challenge_->AnswerOnLink(std::move(answer));
    challenge_->setWindowModality(Qt::ApplicationModal);
    challenge_->show();
    challenge_->raise();
  }
  // The host's base-running question in the base-coach window over the
  // screen, as the game screen asks it: the answer (a key, a button or the
  // window's clock) goes to the host. Nobody at the screen holds the runner.
  void AskBaseCoach(std::function<void(bool)> answer) override {
    if (unattended_ || !isVisible()) return answer(false);
    if (!coach_) coach_ = new BaseCoachDialog(this);
    coach_->Fill();
    coach_->AnswerOnLink(std::move(answer));
    coach_->setWindowModality(Qt::ApplicationModal);
    coach_->show();
    coach_->raise();
  }
  void CloseBaseCoach() override {
    if (coach_ && coach_->isVisible()) coach_->Withdraw();
  }
  void ShowRuling(int ruling, std::function<void()> shown) override {
    if (!challenge_ || !challenge_->isVisible()) return shown();
    challenge_->ShowLinkedRuling(ruling, std::move(shown));
  }
  void PutAway() override {
    // The last play stays up a moment before the screen goes, and the game
    // over follows a moment after, as between play lines.
    const bool shown = isVisible() && !unattended_;
    if (shown)
      for (int k = 0; k < 3; ++k) presenter_->PauseBetweenPlayLines();
    GiveBackChalkboard();
    hide();
    if (shown)
      for (int k = 0; k < 3; ++k) presenter_->PauseBetweenPlayLines();
  }
  ~ClientGameView() override { GiveBackChalkboard(); }
  void SilenceGame() override {
    if (sounds_) sounds_->StopAll();
  }
  void Speak(const std::string& text) override {
    if (!voice_ || text.empty()) return;
    std::string spoken = text;
    game::sound::SpeakText(spoken, game::sound::SpeakFlags::Queue);
  }
  // The whole screen from the client's copy of the game, as the game screen
  // repaints after a pitch or a play.
  void Refresh() override {
    if (!field_->isHidden()) field_->RefreshGameScreen();
    for (int side = 1; side <= 2; ++side)
      if (const int club = game::SideClub(side); club > 0 && rosterMenus_[static_cast<std::size_t>(side)])
        rosterMenus_[static_cast<std::size_t>(side)]->setText(QString::fromStdString(Out(game::ClubCity(club) + " Roster")));
    ShowTurn(mine_);
    if (log_) {
      // The list only grows during a game; a new game starts it again.
      if (static_cast<std::size_t>(pbp_->count()) > log_->size()) pbp_->clear();
      for (std::size_t k = static_cast<std::size_t>(pbp_->count()); k < log_->size(); ++k)
        pbp_->addItem(QString::fromStdString(Out((*log_)[k])));
      pbp_->scrollToBottom();
    }
    update();
    if (isVisible()) QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  // A new game: the roster window on this manager's club; its exit sends his lineup.
  void ChooseStartingLineup(int side, std::function<void()> ready) override {
    if (unattended_) return ready();
    lineup_.Choose(side, std::move(ready));
  }
  void PlayStarted() override { lineup_.PlayStarted(); }
  void HostClosedLink() override {
    light_->setStyleSheet("background: #000000; border: 1px solid black;");
    light_->hide();
  }
  // The menu's game: the screen waits for play to begin (a new game's roster window first).
  void ShowOnlyAtPlay() { showAtPlay_ = true; }
  void PlayBegins() override {
    if (!showAtPlay_ || unattended_) return;
    show();
    raise();
    activateWindow();
  }
  void SetLog(const std::vector<std::string>* log) { log_ = log; }
  const PaintedField& Field() const { return *field_; }
  const ScreenPresenter& Presenter() const { return *presenter_; }
  const FieldAnimator& Animator() const { return *animator_; }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QWidget::resizeEvent(e);
    // The menus over the park, and the park over the bottom strip: calls on
    // the left, the play and the list beside them.
    const int menuHeight = menuBar_->sizeHint().height();
    menuBar_->setGeometry(0, 0, width(), menuHeight);
    const int parkHeight = height() * 3 / 5;
    field_->setGeometry(0, menuHeight, width(), parkHeight - menuHeight);
    const int below = parkHeight, rest = height() - parkHeight;
    const int callWidth = std::min(width() / 2, 330);
    callPanel_->setGeometry(0, below, callWidth, rest);
    const int boxHeight = rest * 11 / 20;
    rows_->setGeometry(callWidth, below, width() - callWidth, boxHeight);
    pbp_->setGeometry(callWidth, below + boxHeight, width() - callWidth, rest - boxHeight);
  }

 private:
  // The manager's changes of his own side, as the game screen offers them,
  // through its own windows; each made goes to the host (the lineup peer).
  // The game screen's own ways to a change: the bar's roster and bullpen of
  // each side, and the players on the park (the batter's label or figure, a
  // runner's label, a fielder's label or figure, the mound). All act only on
  // this manager's turn; the bullpens only for his own side.
  void BuildManagerMenu() {
    menuBar_ = new QMenuBar(this);
    for (int side = 1; side <= 2; ++side) {
      rosterMenus_[static_cast<std::size_t>(side)] = menuBar_->addAction(side == 1 ? "Visitor" : "Home", this, [this, side] {
        OpenRoster(side);
        Refresh();
      });
      menuBar_->addAction(side == 1 ? "Bullpen   " : "Bullpen        ", this, [this, side] {
        if (OwnSide(side) && MayChange()) openers_->Bullpen(side);
        Refresh();
      });
    }
    field_->installEventFilter(this);
    openers_ = std::make_unique<ManagerOpeners>(this, game::NoLink());
  }
  // Either side's roster, as on the game screen: a beep off this manager's
  // turn or before the game has begun, the game screen's messages for an
  // injured runner or a defence short of a fielder.
  void OpenRoster(int side) {
    if (!MayChange() || !RosterMayOpen(side, false)) return;
    lineup_.ChangeDuringGame(side);
  }
  bool OwnSide(int side) {
    if (side == game::LocalSide()) return true;
    QApplication::beep();
    return false;
  }
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched != field_ || e->type() != QEvent::MouseButtonPress) return QWidget::eventFilter(watched, e);
    const auto* press = static_cast<QMouseEvent*>(e);
    if (press->button() != Qt::LeftButton) return false;
    using Kind = PaintedField::PieceKind;
    const PaintedField::PlayerPiece piece = field_->PlayerPieceAt(press->position());
    if (piece.kind == Kind::None || piece.kind == Kind::OnDeck) return false;
    if (piece.kind == Kind::Runner && piece.picture) return false;
    if (MayChange()) {
      if (piece.kind == Kind::Batter)
        openers_->PinchHitter(piece.picture ? game::BatterControl::Picture : game::BatterControl::OtherLabel);
      else if (piece.kind == Kind::Runner)
        openers_->PinchRunner(piece.index);
      else if (piece.index >= 2)
        openers_->Fielder(piece.index, piece.picture ? game::FielderControl::Image : game::FielderControl::OtherLabel);
      else
        openers_->Bullpen(std::clamp(game::LocalSide(), 1, 2), false);
    }
    Refresh();
    return true;
  }
  // Only on this manager's turn, between plays: the host takes a change then alone.
  bool MayChange() {
    if (mine_ && !held_ && game::GameUnderway() && !game::GameIsOver()) return true;
    QApplication::beep();
    return false;
  }
  // The presenter walks plays only for somebody watching.
  bool Shown() const { return paced_ && isVisible(); }
  void HoldInput(bool held) override {
    held_ = held;
    callPanel_->setEnabled(!held);
  }
  void ShowRowsAtOnce(const std::vector<std::string>& lines) {
    game::PlayLineTexts texts(1);
    texts.insert(texts.end(), lines.begin(), lines.end());
    playRows_.Clear();
    for (int n = 1; n < static_cast<int>(texts.size()); ++n) game::ShowLineInRows(playRows_, texts, n, kRowsShown);
    rows_->Show(playRows_, kRowsShown);
  }
  void SetRow(int line, const std::string& text) {
    game::PlayLineTexts texts(static_cast<std::size_t>(std::max(line, 1)) + 1);
    texts[static_cast<std::size_t>(std::max(line, 1))] = text;
    game::ShowLineInRows(playRows_, texts, std::max(line, 1), kRowsShown);
    rows_->Show(playRows_, kRowsShown);
  }

  static constexpr int kRowsShown = 10;
  DrawnParkPicturesElsewhere drawnParks_;
  QMenuBar* menuBar_ = nullptr;
  std::array<QAction*, 3> rosterMenus_{};
  std::unique_ptr<ManagerOpeners> openers_;
  PaintedField* field_ = nullptr;
  QLabel* light_ = nullptr;
  QLabel* turn_ = nullptr;
  QPointer<ChallengeDialog> challenge_;
  QPointer<BaseCoachDialog> coach_;
  bool mine_ = false;
  bool held_ = false;
  QWidget* callPanel_ = nullptr;
  PlayRowsPanel* rows_ = nullptr;
  game::PlayRows playRows_;
  QListWidget* pbp_ = nullptr;
  std::unique_ptr<FieldAnimator> animator_;
  std::unique_ptr<ScreenPresenter> presenter_;
  std::optional<std::uint8_t> ownChalkboard_;  // the person's setting while a host's stands for it
  std::optional<platform::ScopedBinding<game::PlayAnimator>> animatorBound_;  // the park's, over the still one
  std::unique_ptr<MediaPlayers> players_;
  std::unique_ptr<Voice> voice_;
  std::optional<platform::ScopedBinding<game::sound::SpeechEngine>> voiceBound_;  // the narrator's voice while the view lives
  std::unique_ptr<ScreenSounds> sounds_;
  std::optional<platform::ScopedBinding<game::PlaySounds>> soundsBound_;  // the presenter's sounds while the view lives
  const std::vector<std::string>* log_ = nullptr;
  bool paced_ = false;
  bool unattended_ = false;
  bool showAtPlay_ = false;
  int animated_ = 0;
  std::array<QPushButton*, 8> buttons_{};
  QPushButton* hold_ = nullptr;
  QPushButton* infield_ = nullptr;
  QPushButton* outfield_ = nullptr;
  QLabel* extraOutfield_ = nullptr;
  const std::function<void(const std::string&)> call_;
  StartingLineupWindow lineup_{this};
};

// While it lasts, a change the client's manager makes in a window (the
// roster window, the manager's dialogs) goes to the host.
class ClientChanges : public rosters::LineupPeer {
 public:
  explicit ClientChanges(np::ClientGame& game) : game_(game), bound_(rosters::LineupPeerBinding(), *this) {}
  ClientChanges(const ClientChanges&) = delete;
  ClientChanges& operator=(const ClientChanges&) = delete;
  void SendLineup() override {
    if (engine::TheGame().GameUnderway) game_.SendChange();
    else game_.SendLineupBeforePlay();
  }
  void SendReady() override { game_.SendReady(); }

 private:
  np::ClientGame& game_;
  platform::ScopedBinding<rosters::LineupPeer> bound_;
};

// While the host's screen plays the game, the changes its person makes to
// his side go to the caller as he makes them, and his roster window's exit
// before play starts play over the link.
class HostChanges : public rosters::LineupPeer {
 public:
  explicit HostChanges(np::HostGame& host) : host_(host), bound_(rosters::LineupPeerBinding(), *this) {}
  HostChanges(const HostChanges&) = delete;
  HostChanges& operator=(const HostChanges&) = delete;
  void SendLineup() override { host_.SendLineupNow(); }
  void SendGameReady() override { host_.SendGameReady(); }

 private:
  np::HostGame& host_;
  platform::ScopedBinding<rosters::LineupPeer> bound_;
};

// Calls `left` when the watched window hides (or gets the event named).
class HideWatch : public QObject {
 public:
  explicit HideWatch(std::function<void()> left, QEvent::Type type = QEvent::Hide)
      : left_(std::move(left)), type_(type) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == type_) left_();
    return QObject::eventFilter(watched, e);
  }

 private:
  std::function<void()> left_;
  QEvent::Type type_;
};

// The host's game on its game screen: the person calls his side on the
// screen's panel, the caller's side plays from the link. With `pressCalls`
// nobody is at the screen: the panel's first call is pressed for him (its
// "C" once the first has been refused thrice running), and the screen is
// saved to `picture` at the end.
std::string PlayOnHostScreen(np::HostGame& host, QWidget* parent, int visitor, int home, int clientSide,
                             bool pressCalls, const std::string& picture, std::function<void()> openChat = {},
                             const std::function<int()>& chooseSide = {}) {
  GameScreenWindow screen(parent, host.ScreenLink(), std::move(openChat));
  // The link's messages after the game (a late lineup) find no session once the screen goes.
  struct Detach {
    np::HostGame& host;
    ~Detach() { host.Detach(); }
  } detach{host};
  game::GameSession& session = screen.Session();
  const HostChanges changes(host);
  // A person at the screen sets the game up in the game set-up window first
  // (park picture, era, preferences); nobody at it takes them as stored.
  np::HostGame::ConfirmSetUp confirm;
  std::function<void()> chooseLineup;
  if (!pressCalls) {
    confirm = [&screen](const season::GameStartChoices& fixed) { return screen.ConfirmLinkedSetUp(fixed); };
    // The person's starting lineup in his roster window; its exit, once the caller's OK is in, starts play.
    chooseLineup = [&screen] {
      const int side = engine::TheGame().LocalSide;
      roster::OpenRosterWindow(&screen, rosters::OpenSideRoster(side));
    };
  }
  if (const std::string problem = host.Start(session, visitor, home, clientSide, confirm, chooseLineup, chooseSide);
      !problem.empty()) {
    league::Game().GameInProgress = false;
    return problem;
  }
  screen.ResetGameScreen();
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
    return kGameLeftBeforeItsEnd;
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
  // Nobody at the host's screen: the game's whole report is left in the
  // report file, as the end of a game shows it with the box preference on.
  if ((request.automatic || !request.picture.empty()) &&
      game::ScreenSetup().Get(records::game_setup::AutoShowBoxAfterGame) == 1) {
    if (const std::string why = game::WriteGameOverReport(game::GameOverPage::BoxScore); !why.empty())
      std::fprintf(stderr, "halvar: %s\n", Out(why).c_str());
  }
  PrintGame();
  std::printf("%s\n", Out(platform::Trim(host.FinalText())).c_str());
  return 0;
}

np::EndOfGameWindows HideEndOfGameWindows() {
  np::EndOfGameWindows hidden;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    if (dynamic_cast<ReportWindow*>(window)) {
      hidden.report = true;
      window->hide();
    } else if (dynamic_cast<GameOverWindow*>(window)) {
      hidden.gameOver = true;
      window->hide();
    }
  }
  return hidden;
}

namespace {

std::filesystem::path ClientScratch() {
  // The pictures drawn for the game's screen: a folder of the data root's own
  // (the game's received files go in the league folder).
  return game::InternetGameFolder();
}

// The join command has no main window: a person at the client sees the
// game's report in a report window of its own.
class JoinReportPresenter : public reports::ReportPresenter {
 public:
  void ShowReportWindow() override {
    window_.LoadReport();
    window_.exec();
    reports::Viewer().ReportKind.clear();
  }
  bool OpenDocument(const std::filesystem::path& path) override {
    if (!OpenWithDesktop(path)) ShowReportWindow();
    return true;
  }

 private:
  ReportWindow window_;
};

}  // namespace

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
  const std::filesystem::path scratch = ClientScratch();
  // The view sends its calls to the game that paints on it.
  struct Followed {
    Followed(QtSocket& socket, QtPump& pump, const std::string& name, const std::filesystem::path& scratch, bool automatic)
        : view(scratch, [this](const std::string& call) { client.Call(call); }),
          client(socket, pump, name, scratch, view, automatic) {}
    ClientGameView view;
    np::ClientGame client;
  } followed(socket, pump, platform::Utf8ToCp1252(request.name), scratch, request.automatic);
  ClientGameView& view = followed.view;
  np::ClientGame& client = followed.client;
  const ClientChanges changes(client);
  std::vector<np::PlannedChange> planned;
  if (!np::ParsePlannedChanges(request.changes, planned, error)) {
    std::fprintf(stderr, "halvar: --changes: %s\n", error.c_str());
    return 2;
  }
  client.PlanChanges(std::move(planned));
  // A picture run's screen has nobody at it: each play is shown, and its first call pressed.
  const bool unattended = !request.automatic && !request.picture.empty();
  view.SetUnattended(unattended);
  client.SetUnattended(unattended);
  QTimer presser;
  if (unattended) {
    QObject::connect(&presser, &QTimer::timeout, &view, [&view] { view.PressFirstCall(); });
    presser.start(5);
  }
  // A person at the screen sees the game's report in a window of its own; nobody's report shows nowhere.
  std::unique_ptr<JoinReportPresenter> reportWindow;
  reports::HeadlessReportPresenter nowhere;
  // Whatever presenter was in force before the game is back after it.
  std::optional<platform::ScopedBinding<reports::ReportPresenter>> reportBound;
  if (unattended) {
    reportBound.emplace(reports::ReportPresenterBinding(), nowhere);
  } else if (!request.automatic && dynamic_cast<reports::HeadlessReportPresenter*>(&reports::CurrentReportPresenter())) {
    reportWindow = std::make_unique<JoinReportPresenter>();
    reportBound.emplace(reports::ReportPresenterBinding(), *reportWindow);
  }
  view.SetLog(&client.PlayByPlay());
  events.game = &client;
  view.SetPaced(!request.automatic);
  if (!request.automatic) view.show();
  client.Session().Connecting(pump.Now());
  if (!socket.Connect(address.host, address.port, error)) {
    std::fprintf(stderr, "halvar: %s\n", error.c_str());
    return 1;
  }
  const std::string problem = client.Follow();
  presser.stop();
  socket.Close();
  for (const std::string& refused : client.Refusals()) std::fprintf(stderr, "halvar: refused: %s\n", Out(refused).c_str());
  if (!client.ReportProblem().empty()) std::fprintf(stderr, "halvar: %s\n", Out(client.ReportProblem()).c_str());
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
  if (!request.automatic)
    std::printf("Plays shown on the screen: %d, %d of them animated\n", view.Presenter().PlaysShown(), view.PlaysAnimated());
  return 0;
}

std::string PlayLinkedHostGame(NetLink& link, int visitor, int home, int clientSide, std::string& linkNote,
                               std::string& finalText, QWidget* screen, std::function<void()> openChat,
                               std::function<int()> chooseSide) {
  np::HostSession* session = link.HostSide();
  if (!session || session->Ended() || session->State() != np::HostState::Connected)
    return "No accepted call: accept a caller before setting up the game.";
  QtPump pump;
  const platform::ScopedBinding<LinkWatch> woken{link.WatchBinding(), pump};
  std::string problem;
  {
    np::HostGame host(*session, pump);
    problem = screen ? PlayOnHostScreen(host, screen, visitor, home, clientSide, false, {}, std::move(openChat), chooseSide)
                     : host.Play(visitor, home, clientSide);
    linkNote = host.LinkNote();
    finalText = platform::Trim(host.FinalText());
    // The last messages leave before the link is handed back; the client
    // closes it once it has the end, or the wait runs out.
    const np::Milliseconds until = pump.Now() + 5000;
    while (problem.empty() && !session->Ended() && pump.Now() < until) pump.RunEvents(20);
  }
  return problem;
}

struct LinkedClientGame::Parts {
  explicit Parts(NetLink& link, bool automatic)
      : link(link), game(*link.ClientSide(), pump, ClientScratch(), view, automatic) {
    view.SetLog(&game.PlayByPlay());
    view.SetPaced(!automatic);
    view.installEventFilter(&closed);
  }
  NetLink& link;
  QtPump pump;
  platform::ScopedBinding<LinkWatch> woken{link.WatchBinding(), pump};
  ClientGameView view{ClientScratch(), [this](const std::string& call) { game.Call(call); }};
  np::ClientGame game;
  ClientChanges changes{game};
  // The person closing his game screen before its end tells the host he left.
  HideWatch closed{[this] {
                     if (!game.Over() && link.Open()) link.LeaveProgram(2000);
                   },
                   QEvent::Close};
};

LinkedClientGame::LinkedClientGame(NetLink& link, bool automatic) : parts_(std::make_unique<Parts>(link, automatic)) {}

LinkedClientGame::~LinkedClientGame() = default;

std::string LinkedClientGame::Follow() {
  parts_->view.ShowOnlyAtPlay();
  const std::string problem = parts_->game.Follow();
  // The game is over here: the link closes so the host stops waiting.
  if (problem.empty() && parts_->link.Open()) parts_->link.Disconnect();
  parts_->view.update();
  return problem;
}

QWidget* LinkedClientGame::Screen() const { return &parts_->view; }

const std::vector<std::string>& LinkedClientGame::PlayByPlay() const { return parts_->game.PlayByPlay(); }

}  // namespace halvar::ui::netplay
