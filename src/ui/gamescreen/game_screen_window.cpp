// The game screen window over the game session.
#include "ui/gamescreen/game_screen_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/game_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/pitch/game_services_highlights.h"
#include "engine/scoring/scoring.h"
#include "game/crowd_sound.h"
#include "game/dialogs/common.h"
#include "game/display_options.h"
#include "game/game_over.h"
#include "game/forced_results.h"
#include "game/undo.h"
#include "game/holding.h"
#include "game/ingame_reports.h"
#include "game/mound_visits.h"
#include "game/screen_layout.h"
#include "game/screen_reads.h"
#include "game/substitution_rules.h"
#include "game/sound/announcements.h"
#include "game/sound/between_plays.h"
#include "game/sound/game_sounds.h"
#include "game/sound/narrator.h"
#include "game/ticker.h"
#include "league/files/game_globals.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "season/setup/game_start.h"
#include "records/game_setup_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "game/roster_form_ingame.h"
#include "rosters/lineup_peer.h"
#include "rosters/roster_form_state.h"
#include "ui/devtools/forced_result_window.h"
#include "ui/gamescreen/forced_results_panel.h"
#include "ui/gamescreen/game_over_window.h"
#include "ui/gamescreen/manager_dialogs.h"
#include "ui/gamescreen/manager_openers.h"
#include "ui/gamescreen/marker_view.h"
#include "ui/gamescreen/park_layout_command.h"
#include "ui/gamescreen/field_animator.h"
#include "ui/gamescreen/play_presenter.h"
#include "ui/gamescreen/pregame_frame.h"
#include "ui/gamescreen/sound_players.h"
#include "ui/gamescreen/translation_editor_window.h"
#include "ui/gamescreen/scoreboard_hover.h"
#include "ui/gamescreen/scoreboard_place.h"
#include "ui/gamescreen/second_screen_window.h"
#include "ui/gamescreen/ticker_label.h"
#include "ui/gamescreen/screen_painter.h"
#include "ui/gamescreen/player_popup_card.h"
#include "ui/gamescreen/replay_text_list.h"
#include "ui/gamescreen/report_dialog.h"
#include "ui/gamescreen/bullpen_panel_view.h"
#include "ui/gamescreen/stat_panel_view.h"
#include "ui/gamescreen/ticker_panel.h"
#include "ui/card/open_card.h"
#include "ui/maintenance/open_rules.h"
#include "ui/roster/open_roster.h"
#include "ui/setup/ballpark_window.h"
#include "ui/setup/preferences_window.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/window_size.h"
#include "ui/setup/weather_window.h"
#include "ui/report/versus_windows.h"
#include "ui/platform/faces.h"

namespace halvar::ui {

namespace {

// The mode caption: red pitch by pitch, black at bat by at bat; right-aligned at full screen, centred at 3/4.
QString PitchModeStyle(bool pitchByPitch) {
  QString style = pitchByPitch ? "color: #ff0000;" : "color: #000000;";
  if (game::FullScreenLayout()) style += " text-align: right;";
  return style;
}

// A failed at-bat count ends the game display: the screen goes and the
// opening page may be rebuilt again.
class ScreenDisplayEnd : public engine::GameDisplayView {
 public:
  explicit ScreenDisplayEnd(QWidget* screen) : screen_(screen) {}
  void EndGameDisplay() override {
    reports::Viewer().NewsRefreshHeld = 0;
    screen_->hide();
  }

 private:
  QWidget* screen_;
};

// The engine's mode captions and the label's place, at the moments the
// engine sets them; the repaint writes the menu item's own caption after.
class ScreenPitchMode : public engine::GameServicesView {
 public:
  ScreenPitchMode(std::function<void(int)> show, std::function<void(int, int)> place)
      : show_(std::move(show)), place_(std::move(place)) {}
  void ShowPitchMode(int pitchByPitchMode) override { show_(pitchByPitchMode); }
  void PlacePitchModeLabel(int layout, int playCallLayout) override { place_(layout, playCallLayout); }

 private:
  std::function<void(int)> show_;
  std::function<void(int, int)> place_;
};

}  // namespace

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// How long the play-call box waits after a spoken synopsis or recap.
constexpr int kNarrationPauseMs = 500;
QString Q(const std::string& utf8) { return QString::fromStdString(utf8); }
// A colour as the records keep it: red in the low byte.
QColor FromRgbLong(std::int32_t value) { return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF); }

constexpr double kTwipsPerPixel = 15;

// The row of the side's batter at the plate: the list's own colours, outlined.
constexpr int kAtBatRole = Qt::UserRole + 1;
class AtBatOutline : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    if (!index.data(kAtBatRole).toBool()) return;
    painter->save();
    painter->setPen(QPen(Qt::black, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter->restore();
  }
  // The height the layout set each row; a font taller than that is cut.
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    const int height = option.widget ? option.widget->property("panelRowHeight").toInt() : 0;
    if (height > 0) size.setHeight(height);
    return size;
  }
};

// A menu of the bar by its captions ("Display", "Misc"); null when it is not there.
QMenu* MenuByCaption(const QMenuBar* bar, const QString& top, const QString& sub = {}) {
  const auto find = [](const QList<QAction*>& actions, const QString& caption) -> QMenu* {
    for (QAction* a : actions)
      if (a->menu() && a->text() == caption) return a->menu();
    return nullptr;
  };
  QMenu* menu = bar ? find(bar->actions(), top) : nullptr;
  return menu && !sub.isEmpty() ? find(menu->actions(), sub) : menu;
}

// The kind of the park's box under `at` ("" for the open park).
std::string_view BoxKindAt(const PaintedField& field, QPointF at) {
  for (const PaintedField::PlacedBox& box : field.PlacedBoxes())
    if (box.at.contains(at)) return box.kind;
  return {};
}

// What the display's menus know of the head-to-head turn.
game::ScreenTurn TurnOf(const PaintedField* field) {
  game::ScreenTurn turn;
  if (field) turn.turnLightRed = field->Screen().status.controlShown && field->Screen().status.controlColour == game::kRed;
  return turn;
}

const char* const kZoomCaptions[10] = {"",
                                       "End of 1st Inning",
                                       "End of 2nd Inning",
                                       "End of 3rd Inning",
                                       "End of 4th Inning",
                                       "End of 5th Inning",
                                       "End of 6th Inning",
                                       "End of 7th Inning",
                                       "End of 8th Inning",
                                       "End of Game"};

// What a refusal of the in-game pieces says: a beep or its message.
bool Refused(const game::Permission& permission) {
  if (permission.verdict == game::Verdict::Beep) QApplication::beep();
  if (permission.verdict == game::Verdict::Message) platform::ShowMessage(permission.text, permission.title);
  return !permission.Allowed();
}

struct ReportItem {
  const char* caption;
  game::InGameReport report;
};
const ReportItem kReports[] = {{"Box Score", game::InGameReport::BoxScore},
                               {"Score Sheet", game::InGameReport::ScoreSheet},
                               {"Play-By-Play", game::InGameReport::PlayByPlay},
                               {"Standings", game::InGameReport::Standings},
                               {"Batting Leaders", game::InGameReport::BattingLeaders},
                               {"Pitching Leaders", game::InGameReport::PitchingLeaders}};

}  // namespace

class GameScreenWindow::Hooks : public PresenterScreen, public AnimatorScreen, public PregameScreen {
 public:
  explicit Hooks(GameScreenWindow& window) : w_(window) {}
  // --- the presenter's ---
  void HoldInput(bool held) override { w_.HoldInput(held); }
  bool AskBaseCoachWindow() override {
    w_.managerDialogs_->AskBaseCoach();
    return true;
  }
  void RefillBaseCoachWindow() override { w_.managerDialogs_->CoachWindow()->Fill(); }
  // The screen takes no clicks while the other manager answers the question.
  bool LinkAsksBaseCoach() override {
    const bool enabled = w_.isEnabled();
    w_.setEnabled(false);
    const bool asked = w_.link_->AskBaseCoach();
    w_.setEnabled(enabled);
    return asked;
  }
  void LinkLineShown(int line) override { w_.link_->LineShown(line); }
  bool OfferSpectatorPause(bool open) override { return w_.OfferSpectatorPause(open); }
  void PlayAboutToShow() override {
    if (w_.forcedPanel_ && game::ForcedResultsPanelShown() && game::CurrentForcedResultBoxes().hideBeforePlay) {
      game::ShowForcedResultsPanel(false);
      w_.forcedPanel_->hide();
    }
  }
  void HideStatsForVideo(bool hidden) override { w_.VideoPanels(hidden); }
  // --- the animator's: each line's sounds are kept with the replay frame
  // they start with, and the replay plays each frame's again ---
  void HideForReplay(bool hidden) override { w_.ReplayPanels(hidden); }
  void ClearReplaySounds() override {
    if (w_.players_) game::sound::ClearReplaySounds();
  }
  void PlayReplayFrameSounds(int frame) override {
    if (w_.players_) game::sound::PlayReplayFrameSounds(*w_.players_, frame);
  }
  // --- the pre-game frame's ---
  game::GameSounds& PregameSounds() override {
    return w_.introWritten_ && w_.players_ ? *w_.players_ : game::SilentSounds();
  }
  void OpenWeather() override { w_.OpenWeather(); }
  void ReturnFocus() override { w_.ReturnFocus(); }
  void PlayBallDone() override {
    w_.session_.HidePregame();
    w_.Refresh();
  }

 private:
  GameScreenWindow& w_;
};

GameScreenWindow::GameScreenWindow(QWidget* parent, std::function<void()> openChat)
    : GameScreenWindow(parent, game::NoLink(), std::move(openChat)) {}

GameScreenWindow::GameScreenWindow(QWidget* parent, game::GameLink& link, std::function<void()> openChat)
    : QDialog(parent),
      hooks_(std::make_unique<Hooks>(*this)),
      link_(&link),
      chatOpener_(openChat ? std::move(openChat) : std::function<void()>(&QApplication::beep)) {
  // The load caption; the reset for the game to come takes its trailing blank away.
  setWindowTitle("Halvar! PC Baseball ");
  BuildMenus();
  BuildControls();
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  timer_->setInterval(0);
  connect(timer_, &QTimer::timeout, this, [this] { TimerTick(); });
  rows_ = new PlayRowsPanel(this);
  rows_->setObjectName("PbpPicture");
  rows_->setToolTip("Click to view replays.");
  rows_->installEventFilter(this);
  rows_->setMouseTracking(true);
  animator_ = std::make_unique<FieldAnimator>(field_, *hooks_);
  presenter_ = std::make_unique<ScreenPresenter>(rows_, pbp_, field_, *hooks_);
  animatorBound_.emplace(presenter_->AnimatorBinding(), *animator_);
  display_ = std::make_unique<ScreenDisplayEnd>(this);
  displayBound_.emplace(engine::GameDisplayViewBinding(), *display_);
  services_ = std::make_unique<ScreenPitchMode>([this](int mode) { ShowEnginePitchMode(mode); },
                                                [this](int layout, int playCallLayout) {
                                                  // Layouts other than these two leave the label where it is.
                                                  if (layout == 0 || layout == 1) PlacePitchModeLabel(layout == 1, playCallLayout == 1);
                                                });
  servicesBound_.emplace(engine::GameServicesViewBinding(), *services_);
  ticker_ = std::make_unique<TickerLabel>(field_);
  ticker_->Label()->installEventFilter(this);
  ticker_->Label()->setCursor(Qt::PointingHandCursor);
  replay_ = new QPushButton("V", this);
  replay_->setToolTip(" Video Chalkboard Replay ");
  replay_->setEnabled(false);
  connect(replay_, &QPushButton::clicked, this, [this] { VideoReplay(); });
  managerDialogs_ = std::make_unique<ManagerOpeners>(this, *link_);
  BuildArrangedControls();
  // The quick bullpen repeats the screen's fatigue phrase and reads its turn light.
  managerDialogs_->SetBatterHider([this] {
    if (field_) field_->HideBatterFigure();
  });
  // The base coach's question repaints the scoreboard and its runner markers.
  managerDialogs_->SetCoachPainter([this](const game::dialogs::CoachMarkers& markers) {
    if (!field_) return;
    field_->RefreshGameScreen();
    if (markers.paint) field_->ShowCoachMarkers(markers);
  });
  managerDialogs_->SetScreenFacts([this] {
    ScreenFacts facts;
    if (!field_) return facts;
    const game::PaintedScreen& shown = field_->Screen();
    facts.fatigueShown = shown.fatigue.visible;
    facts.fatigue = shown.fatigue.caption;
    facts.turnLightRed = shown.status.controlShown && shown.status.controlColour == game::kRed;
    facts.teamPicturesShown = field_->TeamPicturesShown();
    return facts;
  });
  // The computer's alignment places the fielders and repaints at its step:
  // the painter lays the markers out by the alignments.
  game::SetScreenRedraw({this,
                         [this] {
                           if (field_ && isVisible()) field_->RefreshGameScreen();
                         },
                         [this] {
                           if (field_ && isVisible()) field_->update();
                         }});
  // Its design size, kept inside a smaller screen: the layout passes place
  // every panel by the window's own size. An offscreen picture has no desk
  // of its own and keeps the design size.
  if (QGuiApplication::platformName() == "offscreen") resize(1280, 800);
  else FitToScreen(this, {1280, 800});
  // The screen's keys are its calls' keys: no button is the default one that
  // Enter clicks wherever the focus is, and the play-call box's buttons keep
  // no focus, so the blank key stays the computer's call after a click.
  for (QPushButton* b : findChildren<QPushButton*>()) {
    if (b->window() != this) continue;
    b->setAutoDefault(false);
    b->setDefault(false);
  }
  for (QPushButton* b : callPanel_->findChildren<QPushButton*>()) b->setFocusPolicy(Qt::NoFocus);
  if (RealSoundWanted()) {
    players_ = std::make_unique<MediaPlayers>(this);
    voice_ = std::make_unique<Voice>(this);
    screenSounds_ = std::make_unique<ScreenSounds>(*players_, *animator_);
    ambienceTimer_ = new QTimer(this);
    ambienceTimer_->setInterval(100);
    connect(ambienceTimer_, &QTimer::timeout, this, [this] {
      if (!game::AmbienceTick(*players_, {isVisible(), Presenting(), game::BaseCoachShown()})) ambienceTimer_->stop();
    });
    plateTimer_ = new QTimer(this);
    plateTimer_->setInterval(1000);
    connect(plateTimer_, &QTimer::timeout, this, [this] {
      game::PlateMusicTick(*players_, {isVisible(), Presenting(), game::BaseCoachShown()});
    });
    // Enabled by the first walk-up music or boo, it runs on until the screen closes.
    players_->OnPlateTimer([this] {
      if (!plateTimer_->isActive()) plateTimer_->start();
    });
  }
}

GameScreenWindow::~GameScreenWindow() {
  game::ForgetScreenRedraw(this);
  if (secondScreen_) secondScreen_->ScreenGone(this);
  servicesBound_.reset();
  displayBound_.reset();
  if (players_) {
    voiceBound_.reset();
    crowdBound_.reset();
    sessionSoundsBound_.reset();
    presenterSoundsBound_.reset();
  }
}

void GameScreenWindow::ShowEnginePitchMode(int pitchByPitchMode) {
  const bool pitchByPitch = pitchByPitchMode == 1;
  pitchByPitch_->setText(pitchByPitch ? "Turn OFF Pitch-By-Pitch Mode" : "Turn ON Pitch-By-Pitch Mode");
  if (pitchByPitch) buttons_[3]->setEnabled(true);
  pitchMode_->setText(pitchByPitch ? " Pitch Mode " : " Ab Mode ");
  pitchMode_->setStyleSheet(PitchModeStyle(pitchByPitch));
}

void GameScreenWindow::StartSounds() {
  if (!players_) return;
  presenterSoundsBound_.emplace(presenter_->SoundsBinding(), *screenSounds_);
  voiceBound_.emplace(game::sound::SpeechEngineBinding(), *voice_);
  crowdBound_.emplace(engine::CrowdNoiseBinding(), game::sound::CrowdHook());
  sessionSoundsBound_.emplace(session_.SoundsBinding(), *players_);
  KeepAmbience();
}

// The quiet crowd starts once both pitchers are in, and again at an activation after it stopped.
void GameScreenWindow::KeepAmbience() {
  const auto& setup = game::ScreenSetup();
  namespace gs = records::game_setup;
  if (!ambienceTimer_->isActive() && setup.Get(gs::Volume2) > 0 && setup.Get(gs::SoundEffectsOn) == 1 &&
      game::sound::PlayCrowdAmbience(*players_))
    ambienceTimer_->start();
}

void SilenceGameScreens() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* screen = dynamic_cast<GameScreenWindow*>(w)) screen->Silence();
}

void GameScreenWindow::StopSounds() {
  if (!players_) return;
  SilenceGame();
  game::sound::Speech().Stop();
}

// The crowd, the effects and the music stop; a final score being spoken goes on.
void GameScreenWindow::SilenceGame() {
  if (!players_) return;
  for (int p = 0; p < 3; ++p) players_->Play(p, "");
  game::sound::StopAllSounds(*players_);
  ambienceTimer_->stop();
  plateTimer_->stop();
}

// Events come while the controls are built, before the presenter is there.
// A replay running counts as a play shown: one guard for both.
bool GameScreenWindow::Presenting() const {
  return linkWaiting_ || (presenter_ && presenter_->Showing()) || (animator_ && animator_->Replaying());
}

// The replay shows the play again without the present's pieces; at full
// screen with "Hide Stats During Video" the park has itself to itself. The
// panels come back however it ends.
void GameScreenWindow::ReplayPanels(bool hidden) {
  const auto& setup = game::ScreenSetup();
  const bool everything = setup.Get(records::game_setup::DiamondDisplay) == 1 &&
                          setup.Get(records::game_setup::HideStatsDuringVideo) == 1;
  field_->SetReplaying(hidden, everything);
  if (hidden) {
    for (QWidget* w : std::initializer_list<QWidget*>{pause_, holding_[0], newPitcher_, bullpenPanel_, pinchHitting_, tinyBatter_})
      w->hide();
    if (everything) {
      for (QWidget* w : std::initializer_list<QWidget*>{callPanel_, rows_, batterLine_, pitcherBatting_, ticker_->Label(),
                                                         teamBoxes_[1], teamBoxes_[2], statPanels_[1], statPanels_[2]})
        w->hide();
      if (tickerPanel_) tickerPanel_->hide();
      tickerHidden_ = true;
    }
  } else {
    tickerHidden_ = false;
    callPanel_->show();
    rows_->show();
    pause_->setVisible(session_.PauseVisible() && !preferencesUp_);
    LayOut();
  }
  HoldInput(hidden);
}

// A play shown with its video and "Hide Stats During Video": the pinch
// hitter's line, the bullpen and the hold label go (the park's own pieces
// are the painter's); at full screen the boxes over the park too, the
// play-call and play-by-play boxes with them. The play's end shows them again.
void GameScreenWindow::VideoPanels(bool hidden) {
  field_->SetVideoHidden(hidden);
  const bool full = game::ScreenSetup().Get(records::game_setup::DiamondDisplay) == 1;
  if (hidden) {
    for (QWidget* w : std::initializer_list<QWidget*>{pinchHitting_, bullpenPanel_, holding_[0]}) w->hide();
    if (full) {
      for (QWidget* w : std::initializer_list<QWidget*>{callPanel_, rows_, batterLine_, tinyBatter_, ticker_->Label(),
                                                         teamBoxes_[1], teamBoxes_[2], statPanels_[1], statPanels_[2]})
        w->hide();
      tickerHidden_ = true;
    }
    return;
  }
  tickerHidden_ = false;
  callPanel_->show();
  rows_->show();
  LayOut();
}

// A play being shown may be replayed as far as it has gone; a replay
// already running takes no second one.
void GameScreenWindow::VideoReplay() {
  if (linkWaiting_ || !animator_ || animator_->Replaying()) return;
  const bool midPlay = Presenting();
  animator_->PlayVideoReplay();
  if (!midPlay) AfterAction();
}

// While a play is shown the person's input is held off; the rows, the park
// and the play list stay as they are drawn.
// The video replay stays as the last play's set-up left it, so the play
// being shown may be watched again; a replay begun during a play holds and
// gives back inside the play's own hold.
void GameScreenWindow::HoldInput(bool held) {
  if (held) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
  holdDepth_ = std::max(0, holdDepth_ + (held ? 1 : -1));
  if (held ? holdDepth_ != 1 : holdDepth_ != 0) return;
  menus_->setEnabled(!held);
  if (held) {
    heldCalls_.clear();
    for (QWidget* w : callPanel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (w == replay_ || !w->isEnabledTo(callPanel_)) continue;
      heldCalls_.emplace_back(w);
      w->setEnabled(false);
    }
  } else {
    for (const QPointer<QWidget>& w : heldCalls_)
      if (w) w->setEnabled(true);
    heldCalls_.clear();
    callPanel_->setEnabled(true);
  }
  for (int side = 1; side <= 2; ++side) {
    panels_[Z(side)]->setEnabled(!held);
    for (QPushButton* b : panelButtons_[Z(side)]) b->setEnabled(!held);
  }
  pause_->setEnabled(!held);
  // The calls as they stand once the input is given back: a repaint made
  // while it was held left them greyed.
  if (!held) QTimer::singleShot(0, this, [this] {
      if (!Presenting() && !activating_) Refresh();
    });
}

void GameScreenWindow::BuildMenus() {
  menus_ = new QMenuBar(this);
  // Each side's roster and bullpen are commands of the bar itself: the
  // bullpen opens the quick bullpen window whichever side's panels show.
  for (int side = 1; side <= 2; ++side) {
    rosterMenus_[Z(side)] = menus_->addAction(side == 1 ? "Visitor" : "Home", this, [this, side] { OpenRoster(side, false); });
    menus_->addAction(side == 1 ? "Bullpen   " : "Bullpen        ", this, [this, side] { QuickBullpen(side); });
  }
  QMenu* options = menus_->addMenu("Options");
  options->setToolTipsVisible(true);
  const auto preferences = [this] { PreferencesCommand(); };
  options->addAction("Preferences", this, preferences);
  // The league rules, refused on the joining computer of a head-to-head game.
  options->addAction("Rules", this, [this] {
    if (game::HeadToHeadDay()) {
      QApplication::beep();
      return;
    }
    session_.IgnoreNextActivate();
    maintenance::OpenRulesWindow(this);
    link_->RulesEdited();
    Refresh();
  });
  options->addAction("Replay", this, [this] { ShowReplayList(true); });
  options->addAction("Mound Trip", this, [this] { MoundTrip(); });
  // The head-to-head chat, whoever owns its window (with none the item beeps),
  // offered in a head-to-head game only.
  QAction* chat = options->addAction("Chat", this, [this] { chatOpener_(); });
  connect(options, &QMenu::aboutToShow, chat, [chat] { chat->setVisible(engine::TheGame().LocalSide > 0); });
  options->addAction("Save Highlight", this, [this] { SaveHighlight(); });
  deleteLastPlay_ = options->addAction("Delete Last Play", this, [this] { DeleteLastPlay(); });
  options->addAction("Reset Display", this, [this] { ResetDisplay(); });
  options->addAction("Edit Narrator Translations", this, [this] { ShowTranslationEditor(this, true); });
  // The developer's forced result: by its access key alone, no menu item,
  // and only where the developer folder exists (looked for at each press).
  auto* forcedKey = new QAction("&Forced Results Pop-up", this);
  forcedKey->setObjectName("ForcedResultsAltFCommand");
  forcedKey->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F));
  connect(forcedKey, &QAction::triggered, this, [this] {
    if (!devtools::ForcedResultCommandShown()) return;
    session_.IgnoreNextActivate();
    devtools::OpenForcedResultWindow(this);
  });
  addAction(forcedKey);
  // The developer's panel on the park, by its access key alone.
  auto* panel = new QAction("&League Force Results", this);
  panel->setObjectName("ForceResultsCommand");
  panel->setShortcut(QKeySequence(Qt::ALT | Qt::Key_L));
  connect(panel, &QAction::triggered, this, [this] { ShowForcedResults(); });
  addAction(panel);

  QMenu* display = menus_->addMenu("Display");
  display->setToolTipsVisible(true);
  const std::pair<const char*, game::DisplayMenu> displayMenus[] = {
      {"Fielder Labels", game::DisplayMenu::FielderLabels},
      {"Chalkboard Labels", game::DisplayMenu::ChalkboardLabels},
      {"Player Photos", game::DisplayMenu::PlayerPhotos}};
  for (const auto& [caption, which] : displayMenus) AddDisplayMenu(display->addMenu(caption), which);
  lineupMenu_ = display->addMenu("Lineup Display");
  AddDisplayMenu(lineupMenu_, game::DisplayMenu::LineupDisplay);
  AddDisplayMenu(display->addMenu("Scoreboard"), game::DisplayMenu::Scoreboard);
  AddDisplayMenu(display->addMenu("Misc"), game::DisplayMenu::Misc);
  // Both "Park Layout" commands: the second just runs the first.
  const auto parkLayout = [this] {
    // Outside head-to-head play the turn light is put out; in it a red light refuses.
    const bool busy = game::HeadToHeadDay() && TurnOf(field_).turnLightRed;
    if (EditGameParkLayout(this, busy, [this] { session_.IgnoreNextActivate(); })) Refresh();
  };
  display->addAction("Park Layout", this, parkLayout);

  QMenu* quick = menus_->addMenu("Quick");
  quickMenu_ = quick;
  quick->setToolTipsVisible(true);
  // Each toggle's check mark follows its setting at every repaint.
  const auto toggle = [this](QMenu* menu, const QString& caption, game::DisplayClick (*click)()) {
    QAction* a = menu->addAction(caption);
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, click] { DisplayChanged(click()); });
    return a;
  };
  toggles_[0] = toggle(quick, "Video Chalkboard", &game::ToggleVideoChalkboard);
  AddDisplayMenu(quick->addMenu("Chalkboard Icon"), game::DisplayMenu::ChalkboardIcon);
  toggles_[1] = toggle(quick, "Sound Effects", &game::ToggleSoundEffects);
  toggles_[2] = toggle(quick, "Narrator", &game::ToggleNarrator);
  screenSize_ = quick->addAction(Q(game::ScreenSizeCaption()));
  connect(screenSize_, &QAction::triggered, this, [this] {
    const game::DisplayClick click = game::ToggleScreenSize(TurnOf(field_));
    // The other layout's boxes: the replay list goes, and the effects and
    // calls stop (the crowd plays on).
    if (click.effect == game::DisplayEffect::Changed) {
      replayList_->hide();
      if (players_)
        for (int p = game::kCrowdPlayers; p <= game::kPlateMusicPlayer; ++p) players_->Play(p, "");
    }
    DisplayChanged(click);
    // The field laid out again for the other size: the animation's spots are
    // taken afresh from where its icons now stand.
    if (click.effect == game::DisplayEffect::Changed && animator_) animator_->CaptureFieldPositions();
  });
  QMenu* zoom = quick->addMenu("Zoom");
  for (int item = 1; item <= game::kZoomItems; ++item)
    zoomItems_[Z(item)] = zoom->addAction(item <= 9 ? kZoomCaptions[item] : "", this, [this, item] { Zoom(item); });
  QMenu* zoomOptions = quick->addMenu("Zoom Options");
  for (int option = 1; option <= game::kPauseOptions; ++option) {
    QAction* a = zoomOptions->addAction(Q(game::PauseOptionCaption(option)));
    a->setCheckable(true);
    connect(a, &QAction::triggered, this, [this, option] {
      session_.TogglePauseOption(option);
      Refresh();
    });
    pauseOptions_[Z(option)] = a;
  }
  // Which side panels the full-screen layout shows; offered at full screen only.
  fullScreenLineup_ = quick->addMenu("Team Lineup - Full Screen");
  connect(fullScreenLineup_, &QMenu::aboutToShow, this, [this] {
    fullScreenLineup_->clear();
    for (int item = 0; item < game::kFullScreenLineupItems; ++item) {
      QAction* a = fullScreenLineup_->addAction(game::FullScreenLineupCaption(item));
      a->setCheckable(true);
      a->setChecked(game::FullScreenLineupChoice() == item);
      connect(a, &QAction::triggered, this, [this, item] { DisplayChanged(game::ChooseFullScreenLineup(item)); });
    }
  });
  pitchByPitch_ = quick->addAction("Pitch-By-Pitch");
  pitchByPitch_->setCheckable(true);
  connect(pitchByPitch_, &QAction::triggered, this, [this] {
    session_.TogglePitchByPitch();
    Refresh();
    // The item shows the mode label, at full screen too where the repaint
    // shows it only with the outfield button: the next repaint decides again.
    pitchMode_->show();
  });
  quick->addAction("Park Layout", this, parkLayout);
  quick->addAction("Game Preferences", this, preferences);

  QMenu* reports = menus_->addMenu("Reports");
  reports->setToolTipsVisible(true);
  for (const ReportItem& item : kReports) {
    const game::InGameReport report = item.report;
    reports->addAction(item.caption, this, [this, report] { ShowReport(report); });
  }
  reports->addAction("Team Versus Team Game Logs", this, [this] {
    if (Refused(game::TeamVersusTeamTest())) return;
    session_.IgnoreNextActivate();
    OpenTeamVersusTeam(this, 0, {game::SideClub(1), game::SideClub(2)});
  });
  reports->addAction("Ball Park &Info", this, [this] {
    // Only a beep while the other computer has the turn.
    if (TurnOf(field_).turnLightRed) return QApplication::beep();
    // Kept for the run: built at the first opening, hidden by "Ok", refilled at each showing.
    static QPointer<BallparkWindow> kept;
    if (kept && kept->isVisible()) return;
    session_.IgnoreNextActivate();
    KeptWindow(kept, this, [](QWidget* owner) { return new BallparkWindow(owner); }).exec();
    Refresh();
  });
  reports->addAction("Weather", this, [this] { OpenWeather(); });
  reports->addAction("Ticker", this, [this] { ShowTicker(); });

  // Whatever a menu item opened, the keyboard comes back to the screen.
  for (QMenu* menu : menus_->findChildren<QMenu*>())
    connect(menu, &QMenu::triggered, this, [this] { QTimer::singleShot(0, this, [this] { ReturnFocus(); }); });
}

// The preferences' shortcuts (the two menus and the "G" key) only beep while
// the other computer has the turn; once they close the rules go over the link.
void GameScreenWindow::PreferencesCommand() {
  if (TurnOf(field_).turnLightRed) return QApplication::beep();
  if (boxPanel_) boxPanel_->hide();
  session_.PreferencesOpening(Presenting());
  const int crowdBefore = game::ScreenSetup().Get(records::game_setup::Volume2);
  ShowPreferences();
  session_.PreferencesClosed();
  // A play still shown lays out and repaints at its end.
  if (!Presenting()) {
    LayOut();
    Refresh();
  }
  link_->PreferencesShown();
  if (!players_) return;
  // The effects, calls and music stop; the crowd's two players play on, anew at a changed volume.
  for (int p = game::kCrowdPlayers; p <= game::kPlateMusicPlayer; ++p) players_->Play(p, "");
  // Sound effects turned off during the game: the crowd stops with the rest.
  if (session_.Underway() && game::ScreenSetup().Get(records::game_setup::SoundEffectsOn) == 0) {
    for (int p = 0; p <= game::kCrowdPlayers; ++p) players_->Play(p, "");
    ambienceTimer_->stop();
    return;
  }
  if (game::ScreenSetup().Get(records::game_setup::Volume2) != crowdBefore) {
    ambienceTimer_->stop();
    KeepAmbience();
  }
}

// A display menu's items from the settings, rebuilt each time it opens so
// the check marks follow them.
void GameScreenWindow::AddDisplayMenu(QMenu* menu, game::DisplayMenu which) {
  connect(menu, &QMenu::aboutToShow, this, [this, menu, which] { FillDisplayMenu(menu, which, DisplayHandlers(), TurnOf(field_)); });
}

// A display change saves the setup and repaints; "More Options" opens the preferences first.
DisplayChangeHandlers GameScreenWindow::DisplayHandlers() {
  return {.repaint = [this] { Refresh(); }, .moreOptions = [this] { ShowPreferences(); }};
}

void GameScreenWindow::DisplayChanged(const game::DisplayClick& click) { ApplyDisplayClick(click, DisplayHandlers()); }

void GameScreenWindow::ShowReport(game::InGameReport report) {
  if (Refused(game::InGameReportTest(report))) return;
  // The box view hides the box panel first.
  if (report == game::InGameReport::BoxScore && boxPanel_) boxPanel_->hide();
  const bool onPanel = report == game::InGameReport::BoxScore ? game::BoxScoreOnPanel()
                                                               : report != game::InGameReport::PlayByPlay;
  if (onPanel) {
    ShowReportOnPanel(report);
    if (boxPanel_) boxPanel_->raise();
    return;
  }
  session_.IgnoreNextActivate();
  ShowGameReport(report);
}

void GameScreenWindow::ShowTicker() {
  if (Refused(game::TickerMenuTest(TurnOf(field_)))) return;
  OpenTickerPanel();
}

// The ticker's line under the line score opens the panel without the menu's checks.
void GameScreenWindow::OpenTickerPanel() {
  if (!tickerPanel_) tickerPanel_ = new TickerPanel(field_);
  tickerPanel_->DisplayTicker(PaintedScoreboard(*field_).toRect());
  tickerPanel_->show();
  tickerPanel_->raise();
}

void GameScreenWindow::MoundTrip() {
  const game::MoundTripOutcome trip = game::MoundTrip(TurnOf(field_));
  if (Refused(trip.permission)) return;
  platform::ShowMessage(trip.text, trip.title);
  // The other computer hears of the trip at once: its bullpen steps, or the joining side's trip to make.
  if (trip.sendLineup) rosters::TheLineupPeer().SendLineup();
  Refresh();
}

void GameScreenWindow::DeleteLastPlay() {
  const game::Permission asked = session_.DeleteLastPlayAsked();
  if (Refused(asked)) return;
  // A play taken back is gone for good: the box warns with the critical sign.
  if (!platform::AskYesNoIrreversible(asked.text, asked.title, false)) return;
  const std::string problem = session_.TakeBackLastPlay();
  if (!problem.empty()) {
    platform::ShowMessage(problem, "Delete Last Play");
  } else {
    link_->PlayTakenBack();
    // The game was reset under the screen: the play taken back leaves
    // nothing on it, and the crowd's players start afresh on their next tick.
    presenter_->ClearShownPlay();
    if (players_)
      for (int p = 0; p < game::kCheerPlayer; ++p) players_->Play(p, "");
  }
  AfterAction();
}

void GameScreenWindow::HoldingClicked(int which) {
  const game::ScreenTurn turn = TurnOf(field_);
  // While a play is shown its base-running decisions still read the depths
  // the fielders played: the hold beeps, and so do the depths while the light
  // is red; otherwise their captions are written again and nothing moves.
  if (Presenting()) {
    if (which == 0 || turn.turnLightRed) {
      QApplication::beep();
      return;
    }
    game::KeepClickCaptions(which, holdingCaptionSize_);
    ShowDepthCaptions();
    return;
  }
  const game::Permission result =
      which == 0 ? game::HoldClick() : which == 1 ? game::InfieldClick(turn) : game::OutfieldClick(turn);
  if (result.verdict != game::Verdict::Beep) game::KeepClickCaptions(which, holdingCaptionSize_);
  Refused(result);
  Refresh();
}

void GameScreenWindow::ShowDepthCaptions() {
  const game::ShownCaptions& shown = game::CurrentShownCaptions();
  holding_[1]->setText(Q(shown.infield.value_or(game::InfieldCaption(holdingCaptionSize_))));
  holding_[2]->setText(Q(shown.outfield.value_or(game::OutfieldCaption(holdingCaptionSize_))));
}

void GameScreenWindow::BuildControls() {
  field_ = new PaintedField(session_, this);
  field_->installEventFilter(this);
  new ScoreboardDrag(field_);
  scoreboardHover_ = new ScoreboardHover(field_, [this] { return TheBoxPanel(); });
  callPanel_ = new QWidget(this);
  callPanel_->setMouseTracking(true);
  callPanel_->installEventFilter(this);
  callPanel_->setAutoFillBackground(true);
  callPanel_->setStyleSheet("background: #e8e4d8;");
  for (int b = 1; b <= 8; ++b) {
    auto* button = new QPushButton(callPanel_);
    // The calls read in bold, whichever side's they are.
    QFont bold = button->font();
    bold.setBold(true);
    button->setFont(bold);
    connect(button, &QPushButton::clicked, this, [this, b] { PlayButton(b); });
    buttons_[Z(b - 1)] = button;
  }
  cpu_ = new QPushButton("C", callPanel_);
  cpu_->setObjectName("CpuCommand");
  cpu_->setToolTip(" Computer Play Call ");
  connect(cpu_, &QPushButton::clicked, this, [this] { ComputerCall(); });
  quick_ = new QPushButton("Q", callPanel_);
  quick_->setToolTip(" Quick Pitch + Hit With Both Teams Set To Human Managers. ");
  connect(quick_, &QPushButton::clicked, this, [this] { QuickPitch(); });
  noThrow_ = new QCheckBox("No Throw", callPanel_);
  noThrow_->setToolTip("Don't throw on a steal attempt if the runner gets a good jump or in the 9th inning or later.");
  connect(noThrow_, &QCheckBox::toggled, this, [this](bool on) { session_.SetNoThrow(on); });
  // The mode in play, which a click switches.
  pitchMode_ = new QPushButton(" Ab Mode ", callPanel_);
  pitchMode_->setObjectName("PitchByPitchLabel");
  pitchMode_->setFlat(true);
  pitchMode_->setToolTip(" Switch Between Pitch and Bat Modes ");
  connect(pitchMode_, &QPushButton::clicked, this, [this] { SwitchPitchMode(); });
  replayText_ = new QPushButton("R", callPanel_);
  replayText_->setObjectName("ReplayCommand");
  replayText_->setToolTip(" Replay Text List  ");
  connect(replayText_, &QPushButton::clicked, this, [this] { ShowReplayList(false); });
  turn_ = new QLabel(callPanel_);
  const char* holdingCaptions[3] = {"H", "Infield:", "Outfield:"};
  for (int k = 0; k < 3; ++k) {
    holding_[Z(k)] = new QPushButton(holdingCaptions[k], callPanel_);
    connect(holding_[Z(k)], &QPushButton::clicked, this, [this, k] { HoldingClicked(k); });
  }
  holding_[0]->setToolTip("Hold/Behind Runner");
  holding_[1]->setToolTip("  Click \"I\" to change infield depth.  ");
  holding_[2]->setToolTip("Click to change outfield depth.");
  pause_ = new QPushButton("Continue", this);
  connect(pause_, &QPushButton::clicked, this, [this] { PauseButton(); });
  replayList_ = new ReplayTextList(this, [this] { ReturnFocus(); });
  replayList_->hide();
  pregame_ = new PregameFrame(this, *hooks_);
  pbp_ = new QListWidget(this);
  pbp_->setFocusPolicy(Qt::NoFocus);
  pbp_->setStyleSheet("background: white; color: black;");
  for (int side = 1; side <= 2; ++side) {
    QFont mono(FixedFamilies());
    mono.setStyleHint(QFont::TypeWriter);
    panelHeaders_[Z(side)] = new QLabel(this);
    panelHeaders_[Z(side)]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    panelHeaders_[Z(side)]->setFont(mono);
    panelHeaders_[Z(side)]->setAutoFillBackground(true);
    panelHeaders_[Z(side)]->installEventFilter(this);
    panelHeaders_[Z(side)]->setCursor(Qt::PointingHandCursor);
    panelHeaders_[Z(side)]->setToolTip(" Click for the team's roster. ");
    auto* list = new QListWidget(this);
    list->setFocusPolicy(Qt::NoFocus);
    list->setFont(mono);
    // Wider than its box, which cuts the long lines: nothing to scroll.
    list->setFrameShape(QFrame::NoFrame);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The left button on a row opens the player's card; the right button
    // offers the lineup's columns, or sends the bench or bullpen player in.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    list->setToolTip(" Click a player for his card; the right button chooses the lineup's columns, or sends a bench or bullpen player in. ");
    connect(list, &QListWidget::customContextMenuRequested, this, [this, side, list](const QPoint& at) {
      if (session_.PanelShown(side) != game::PanelList::Lineup) {
        if (QListWidgetItem* item = list->itemAt(at)) PanelRowChosen(side, list->row(item));
        return;
      }
      emit lineupMenu_->aboutToShow();
      lineupMenu_->popup(list->viewport()->mapToGlobal(at));
    });
    connect(list, &QListWidget::itemClicked, this,
            [this, side, list](QListWidgetItem* item) { PanelRowClicked(side, list->row(item)); });
    list->setItemDelegate(new AtBatOutline(list));
    panels_[Z(side)] = list;
    // The pointer over the rows puts a report on the box panel away.
    list->viewport()->setMouseTracking(true);
    list->viewport()->installEventFilter(this);
    const char* captions[3] = {"Lineup", "Bench", "Bullpen"};
    for (int k = 0; k < 3; ++k) {
      auto* b = new QPushButton(captions[k], this);
      const auto which = static_cast<game::PanelList>(k);
      connect(b, &QPushButton::clicked, this, [this, side, which] { ShowPanel(side, which); });
      panelButtons_[Z(side)][Z(k)] = b;
    }
  }
}

QAction* GameScreenWindow::Command(const QString& path) const {
  const QStringList parts = path.split('/');
  QList<QAction*> actions = menus_->actions();
  QAction* found = nullptr;
  for (const QString& part : parts) {
    found = nullptr;
    for (QAction* a : actions)
      if (a->text() == part) found = a;
    if (!found) return nullptr;
    actions = found->menu() ? found->menu()->actions() : QList<QAction*>{};
  }
  return found;
}

void GameScreenWindow::resizeEvent(QResizeEvent* e) {
  QDialog::resizeEvent(e);
  LayOut();
  PlacePregameFrame();
}

// The pre-game frame centred across the window, kept inside the park so the
// lineup boxes beside it (three-quarter view) never cover it; where the
// window's middle leaves too little of the park, it is centred on the park.
void GameScreenWindow::PlacePregameFrame() {
  const QRect park(field_->mapTo(this, field_->ParkRect().topLeft()), field_->ParkRect().size());
  constexpr int kMargin = 20, kNarrowest = 300;
  int middle = width() / 2;
  int room = 2 * std::min(middle - park.left(), park.right() - middle) - 2 * kMargin;
  if (room < kNarrowest) {
    middle = park.center().x();
    room = park.width() - 2 * kMargin;
  }
  const int w = std::max(std::min(room, 620), 200);
  // Tall enough for the whole text, as far as the park allows.
  pregame_->setGeometry(middle - w / 2, park.top(), w, 160);
  pregame_->GrowToShowText(park.height() - 2 * kMargin);
  pregame_->move(pregame_->x(), park.top() + (park.height() - pregame_->height()) / 2);
  pregame_->raise();
}


bool GameScreenWindow::event(QEvent* e) {
  const bool handled = QDialog::event(e);
  if (e->type() == QEvent::WindowActivate || e->type() == QEvent::Show)
    QTimer::singleShot(0, this, [this] { Activate(); });
  return handled;
}

void GameScreenWindow::ReviewResumedPreferences() {
  league::LoadGameSetup();
  ShowPreferences();
}

bool GameScreenWindow::ConfirmLinkedSetUp(const season::GameStartChoices& fixed) { return ShowPreferences(&fixed); }

bool GameScreenWindow::ShowPreferences(const season::GameStartChoices* linked) {
  const PlayHandler onPlay = [this, linked](const PreferencesChoice& choice) {
    // Once the game has started Play! keeps what was chosen, not the managers.
    if (session_.SetUpDone() && !linked) {
      const season::SaveSettingsResult saved = season::StoreConfirmedPreferences(
          choice.controls, game::dialogs::HeadToHead());
      season::TakeSubstitutionPreference();
      if (!saved.refusal.empty()) platform::ShowMessage(saved.refusal);
      return saved.refusal.empty();
    }
    season::GameStartChoices choices;
    // A head-to-head game's managers are the link's: the host's person and the caller.
    choices.managerKind = linked ? linked->managerKind : choice.managerKind;
    choices.parkPicture = choice.parkImageKind;
    choices.gameEra = choice.gameEra;
    choices.controls = &choice.controls;
    return session_.ConfirmPreferences(choices);
  };
  PreferencesWindow& window =
      KeptPreferencesWindow(this, PreferencesRole::Play, onPlay, [this] { return MeasuredScreenWidths(*field_); });
  // The linked set-up comes before the screen is shown: no activation of its own follows.
  if (!linked) session_.IgnoreNextActivate();
  // Filled from the stored preferences and the game's managers, as Setup's opening does.
  window.setWindowModality(Qt::ApplicationModal);
  window.show();
  // The window's filling takes the pause button away while it is up.
  preferencesUp_ = true;
  pause_->hide();
  window.Activate();
  // Its activation drew the game's weather: the title tells the one the game will have.
  field_->RefreshTitle();
  if (session_.SetUpDone() || linked)
    for (int side = 1; side <= 2; ++side) window.ManagerFrame(side)->setEnabled(false);
  window.exec();
  field_->RefreshTitle();
  preferencesUp_ = false;
  pause_->setVisible(session_.PauseVisible());
  if (!linked) ReturnFocus();
  return window.Choice().confirmed;
}

void GameScreenWindow::Activate() {
  // Nothing starts while a play is shown; the play's end takes the next step.
  if (activating_ || Presenting()) return;
  presenter_->Install();
  managerDialogs_->Install();
  activating_ = true;
  StartSounds();
  game::Activation step = session_.Activate();
  if (step == game::Activation::ShowPreferences) {
    const bool confirmed = askPreferences_ ? ShowPreferences() && session_.SetUpDone() : session_.ConfirmPreferences();
    if (!confirmed) {
      activating_ = false;
      hide();
      return;
    }
    step = session_.Activate();
  }
  activating_ = false;
  if (step == game::Activation::Hide) {
    hide();
    return;
  }
  Refresh();
  if (step == game::Activation::GameOver) {
    EndOfGame();
    return;
  }
  PlayCeremonies();
  WriteIntroductionWhenDue();
  HoldForNarration();
  ScheduleStep();
}

// Before the first pitch, once the first step has offered the calls (the
// weather is the game's then), or before a watched game's first play: the
// introduction in the frame. With the narrator's "Pre-Game" on the frame
// stays away, and the introduction is written for the narrator to read once.
void GameScreenWindow::WriteIntroductionWhenDue() {
  const bool toSay = game::sound::Announced().PreGameSpoken == 0 &&
                     game::ScreenSetup().Get(records::game_setup::NarratorPregame) == 1;
  const bool beforePlay = session_.CallAwaited() || (session_.SetUpDone() && session_.Watched());
  if (introWritten_ || !(session_.PregameShown() || toSay) || !beforePlay || !session_.AtFirstPitch()) return;
  introWritten_ = true;
  session_.SaveBeforeFirstPitch();
  pregame_->WriteIntroduction();
  if (session_.PregameShown()) PlacePregameFrame();
  else pregame_->hide();
  game::sound::SpeakPregameIntroduction();
}

void GameScreenWindow::HidePregame() {
  session_.HidePregame();
  pregame_->hide();
}

void GameScreenWindow::HideBoxPanel() {
  if (boxPanel_) boxPanel_->hide();
}

void GameScreenWindow::OpenWeather() {
  if (LinkedTurn() || Presenting()) {
    QApplication::beep();
    return;
  }
  session_.IgnoreNextActivate();
  static QPointer<WeatherWindow> kept;
  KeptWindow(kept, this, [](QWidget* owner) { return new WeatherWindow(owner); }).Open();
  ReturnFocus();
}

void GameScreenWindow::ShowReplayList(bool fromMenu) {
  const auto& lines = session_.PlayByPlay();
  for (std::size_t k = static_cast<std::size_t>(replayLinesAdded_); k < lines.size(); ++k) replayList_->AddLine(Q(lines[k]));
  replayLinesAdded_ = std::max(replayLinesAdded_, static_cast<int>(lines.size()));
  // Over the play-by-play box, its size: the menus and the other boxes stay
  // in reach, and the keys go to the list until "Hide".
  const QRect area = rows_->geometry();
  replayList_->Open(area, area, fromMenu);
  replayList_->raise();
}

void GameScreenWindow::SaveHighlight() {
  if (LinkedTurn()) return QApplication::beep();
  const engine::HighlightMenuResult saved = engine::SaveHighlightFromMenu(Presenting());
  if (saved == engine::HighlightMenuResult::Busy) QApplication::beep();
}

void GameScreenWindow::ResetGameScreen() { setWindowTitle("Halvar! PC Baseball"); }

void GameScreenWindow::ResetDisplay() {
  LayOut();
  PlacePregameFrame();
  session_.ResetDisplay();
  AfterAction();
}

void GameScreenWindow::ShowForcedResults() {
  if (!forcedPanel_) {
    forcedPanel_ = new ForcedResultsPanel(this);
    // "3 Outs" ends the half-inning at the next step: the screen shows the bases cleared now.
    connect(forcedPanel_->ThreeOutsCommand(), &QPushButton::clicked, this, [this] { Refresh(); });
  }
  if (!forcedPanel_->OpenIfDeveloper()) return;
  forcedPanel_->adjustSize();
  const QRect park = field_ ? QRect(field_->mapTo(this, field_->ParkRect().topLeft()), field_->ParkRect().size()) : rect();
  // Over the park's lower right, clear of the line score; lifted above the
  // play-call panel, the play-by-play box and the name lines over it where it
  // would cover them, so the pitches it forces can still be called and their
  // lines read.
  QRect at(QPoint(std::max(0, park.right() - forcedPanel_->width() - 8), std::max(0, park.bottom() - forcedPanel_->height() - 8)),
           forcedPanel_->size());
  for (QWidget* kept : {callPanel_, static_cast<QWidget*>(rows_), static_cast<QWidget*>(batterLine_),
                        static_cast<QWidget*>(pinchHitting_)})
    if (kept && kept->isVisible() && at.intersects(kept->geometry())) at.moveBottom(kept->geometry().top() - 8);
  at.moveTop(std::max(0, at.top()));
  forcedPanel_->move(at.topLeft());
  forcedPanel_->raise();
}

// The mode switch of the call panel does nothing while a head-to-head link is open.
void GameScreenWindow::SwitchPitchMode() {
  if (link_->LinkedSide() != 0 || game::dialogs::HeadToHead()) return;
  session_.TogglePitchByPitch();
  Refresh();
  ReturnFocus();
}

// The window takes the keyboard back once a menu, a window or a frame it
// opened is done, so the calls' keys reach it again.
void GameScreenWindow::ReturnFocus() {
  if (!isVisible()) return;
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

// The anthem before the first pitch and the stretch song in the home
// seventh, each once on this screen.
void GameScreenWindow::PlayCeremonies() {
  if (!players_ || !session_.SetUpDone()) return;
  if (!anthemPlayed_ && session_.PitchesPlayed() == 0 && game::NothingLogged()) anthemPlayed_ = game::sound::PlayAnthem(*players_);
  // Once asked for, the song is not asked for again this game, played or not.
  if (!stretchPlayed_ && game::sound::StretchSongDue()) {
    stretchPlayed_ = true;
    game::sound::PlayStretchSong(*players_);
  }
}

void GameScreenWindow::ScheduleStep() {
  // Steps come on events: the timer runs only while a step is due and the
  // game is not paused; otherwise it stays idle.
  const bool due = session_.StepDue() || LinkedTurn() || (session_.Watched() && !session_.Paused() && !session_.Over());
  if (due && isVisible() && !timer_->isActive()) timer_->start();
}

void GameScreenWindow::TimerTick() {
  if (!isVisible() || Presenting()) return;
  if (LinkedTurn()) {
    LinkedCall();
    return;
  }
  const int before = session_.PitchesPlayed(), shownBefore = presenter_->PlaysShown();
  const bool watched = session_.Watched();
  if (watched) animator_->LayOutBeforePlay();
  session_.StepWatched();
  // The engine shows a watched game's play inside its step; one it left
  // unshown is walked now.
  if (watched && session_.PitchesPlayed() > before && presenter_->PlaysShown() == shownBefore) {
    field_->RefreshGameScreen();
    presenter_->ShowWatchedPlay();
  }
  AfterAction();
}

// After a play the Pause button alone is given back for a moment; a press is
// kept and taken once the play has ended, so nothing changes the game mid-play.
bool GameScreenWindow::OfferSpectatorPause(bool open) {
  if (!pause_->isVisible()) return false;
  pause_->setEnabled(open);
  if (open) QApplication::setOverrideCursor(Qt::ArrowCursor);
  else QApplication::restoreOverrideCursor();
  return true;
}

// A lineup change's lines go into the rows as announcements.
void GameScreenWindow::AnnounceChange(int linesBefore) {
  if (!Presenting()) presenter_->ShowAnnouncements(linesBefore + 1);
}

void GameScreenWindow::AfterAction() {
  if (Presenting()) return;
  // The action's pitch goes to the linked computer, which shows it, first.
  if (link_->LinkedSide() != 0) {
    linkWaiting_ = true;
    HoldInput(true);
    link_->ActionDone();
    HoldInput(false);
    linkWaiting_ = false;
  }
  // The computer's changes between plays are announced after the play.
  presenter_->ShowAnnouncements();
  if (pausePending_) {
    pausePending_ = false;
    session_.TogglePause();
  }
  if (closeAfterPlay_) {
    closeAfterPlay_ = false;
    close();
    return;
  }
  if (session_.TakeDeferredClose()) {
    close();
    return;
  }
  Refresh();
  if (session_.Over()) {
    EndOfGame();
    return;
  }
  PlayCeremonies();
  WriteIntroductionWhenDue();
  HoldForNarration();
  ScheduleStep();
}

// A synopsis or recap just spoken: the play-call box waits half a second,
// so that the next play is not called over the narrator.
void GameScreenWindow::HoldForNarration() {
  auto& due = game::sound::Announced().NarrationPauseDue;
  if (due == 0) return;
  due = 0;
  callPanel_->setEnabled(false);
  QTimer::singleShot(kNarrationPauseMs, this, [this] {
    if (!Presenting()) callPanel_->setEnabled(true);
  });
}

void GameScreenWindow::Refresh() {
  const game::PlayOptions options = session_.Options();
  for (int b = 0; b < game::kPlayButtons; ++b) {
    const game::PlayButton& pb = options.buttons[Z(b)];
    buttons_[Z(b)]->setText(Q(pb.caption));
    buttons_[Z(b)]->setToolTip(Q(pb.toolTip));
    buttons_[Z(b)]->setEnabled(pb.enabled);
    buttons_[Z(b)]->setVisible(pb.visible);
  }
  const bool linkedTurn = LinkedTurn();
  if (linkedTurn)
    for (QPushButton* b : buttons_) b->setEnabled(false);
  // Over a link the computer-call button stays off, whoever's call it is.
  cpu_->setEnabled(options.cpuEnabled && link_->LinkedSide() == 0);
  quick_->setEnabled(session_.QuickPitchEnabled() && link_->LinkedSide() == 0);
  if (options.noThrowVisible) noThrow_->setVisible(*options.noThrowVisible);
  if (noThrow_->isChecked() != session_.NoThrow()) {
    const QSignalBlocker quiet(noThrow_);
    noThrow_->setChecked(session_.NoThrow());
  }
  // The window's own tip until the game is set up; then the hold's.
  // Each caption as its last moment set it: a click, or the wrap-up after a play.
  const game::ShownCaptions& shown = game::CurrentShownCaptions();
  holding_[0]->setToolTip(session_.Underway() ? Q(shown.holdTip.value_or(game::HoldToolTip())) : QString("Hold/Behind Runner"));
  ShowDepthCaptions();
  // The hold and depth buttons stay pressable: their refusals beep.
  for (QPushButton* b : holding_) b->setEnabled(true);
  if (forcedPanel_ && forcedPanel_->isVisible()) forcedPanel_->ShowWrittenBack();
  // The engine's step after each play governs the item (the league's "Delete Last Play Option").
  deleteLastPlay_->setEnabled(game::DeleteLastPlayMenuEnabled() &&
                              session_.DeleteLastPlayAsked().verdict != game::Verdict::Beep);
  screenSize_->setText(Q(game::ScreenSizeCaption()));
  pitchMode_->setText(session_.PitchByPitch() ? " Pitch Mode " : " Ab Mode ");
  if (!session_.PregameShown() && pregame_->isVisible()) pregame_->hide();
  fullScreenLineup_->menuAction()->setEnabled(game::FullScreenLayout());
  pitchMode_->setStyleSheet(PitchModeStyle(session_.PitchByPitch()));
  pitchByPitch_->setText("Pitch-By-Pitch Mode");
  pitchByPitch_->setChecked(session_.PitchByPitch());
  for (int option = 1; option <= game::kPauseOptions; ++option)
    pauseOptions_[Z(option)]->setChecked(session_.PauseOption(option));
  if (session_.Over()) turn_->setText("Game over");
  else if (linkedTurn)
    turn_->setText(Q(session_.TeamCity(session_.CallingSide())) + ": the other manager's call");
  else if (session_.CallAwaited())
    turn_->setText(Q(session_.TeamCity(session_.CallingSide())) + (session_.OffenceCalls() ? " at bat: your call" : " in the field: your call"));
  else turn_->setText(session_.Watched() ? "The computer manages both sides" : "");
  // A head-to-head game's turn marker: green while this person is to call, red while the other is.
  if (link_->LinkedSide() == 0 || session_.Over()) turn_->setStyleSheet("");
  else if (linkedTurn) turn_->setStyleSheet("background: rgb(255,0,0); color: white;");
  else if (session_.CallAwaited()) turn_->setStyleSheet("background: rgb(0,255,0); color: black;");
  pause_->setVisible(session_.PauseVisible() && !preferencesUp_);
  pause_->setText(Q(session_.PauseCaption()));
  replay_->setEnabled(game::ScreenSetup().Get(records::game_setup::ShowChalkboard) == 1 &&
                      animator_->FrameCount() > 0);
  for (int side = 1; side <= 2; ++side) {
    const std::string city = session_.TeamCity(side);
    rosterMenus_[Z(side)]->setText(Q(city + " Roster"));
    const game::PanelList shown = session_.PanelShown(side);
    QLabel* header = panelHeaders_[Z(side)];
    header->setText(Q(session_.PanelHeader(side, shown)));
    header->setToolTip(session_.ManagerKind(side) == league::ManagerKind::Human ? " You manage this side: click for its roster. "
                                                         : " Click for the team's roster. ");
    const auto colours = session_.TeamColours(side);
    QPalette palette = header->palette();
    palette.setColor(QPalette::WindowText, FromRgbLong(colours.first));
    palette.setColor(QPalette::Window, FromRgbLong(colours.second));
    header->setPalette(palette);
    // The chosen tab in the header's colours, the others white with black text.
    const QString chosen = QString("background: %1; color: %2;")
                               .arg(FromRgbLong(colours.second).name(), FromRgbLong(colours.first).name());
    for (int k = 0; k < 3; ++k)
      panelButtons_[Z(side)][Z(k)]->setStyleSheet(k == static_cast<int>(shown) ? chosen
                                                                               : QString("background: white; color: black;"));
    QListWidget* list = panels_[Z(side)];
    list->clear();
    for (const game::PanelRow& row : session_.Panel(side, shown)) {
      auto* item = new QListWidgetItem(Q(row.text), list);
      if (row.atBat) {
        QFont bold = list->font();
        bold.setBold(true);
        item->setFont(bold);
        item->setData(kAtBatRole, true);
      }
    }
  }
  const auto& lines = session_.PlayByPlay();
  if (replayList_->isVisible()) {
    for (std::size_t k = static_cast<std::size_t>(replayLinesAdded_); k < lines.size(); ++k) replayList_->AddLine(Q(lines[k]));
    replayLinesAdded_ = std::max(replayLinesAdded_, static_cast<int>(lines.size()));
  }
  // The presenter fills the list line by line while it shows a play.
  if (Presenting()) {
    field_->RefreshGameScreen();
    ShowTurnLight();
    return;
  }
  if (session_.Resumed()) presenter_->ShowLastLines(lines);
  // The list the presenter filled as it showed each play is checked against
  // the session's lines and the rules between its plays, and made anew when
  // it differs (a line never shown, a play undone).
  const auto& starts = session_.PlayStarts();
  const auto rules = std::count_if(starts.begin(), starts.end(), [&](std::size_t at) { return at < lines.size(); });
  const int expected = static_cast<int>(lines.size()) + static_cast<int>(rules);
  const bool same = pbp_->count() == expected &&
                    (lines.empty() || (!IsPlayRule(pbp_->item(expected - 1)) && pbp_->item(expected - 1)->text() == PlayListItemText(Q(lines.back()))));
  if (!same) {
    pbp_->clear();
    std::size_t next = 0;
    for (std::size_t k = 0; k < lines.size(); ++k) {
      for (; next < starts.size() && starts[next] <= k; ++next) {
        auto* rule = new QListWidgetItem(QString(kPlaySeparatorLength, '_'));
        rule->setData(Qt::UserRole, 1);
        pbp_->addItem(rule);
      }
      pbp_->addItem(PlayListItemText(Q(lines[k])));
    }
  }
  pbp_->scrollToBottom();
  field_->RefreshGameScreen();
  ShowTurnLight();
  // Each repaint sizes the stat boxes from their lines and places them again.
  LayOut();
  // A new pinch runner on base is told once, as the repaint first shows him.
  game::sound::AnnouncePinchRunners();
  ApplyMenuState();
  SecondScreenStep();
}

// A head-to-head game's light of whose turn it is, in the play-by-play box.
void GameScreenWindow::ShowTurnLight() {
  const game::StatusLabels& st = field_->Screen().status;
  rows_->SetTurnLight(field_->Screen().painted && st.controlShown, FromRgbLong(static_cast<std::int32_t>(st.controlColour)));
}

SecondScreenWindow* GameScreenWindow::SecondScreen() const { return secondScreen_.data(); }

// The second screen follows the repaint; it is made, hidden, the first time
// in the run and then follows each game screen.
void GameScreenWindow::SecondScreenStep() {
  if (!secondScreen_) secondScreen_ = &SecondScreenWindow::For(this);
  secondScreen_->AfterGameScreenRepaint();
}

void GameScreenWindow::LineupChanged(int linesBefore) {
  AnnounceChange(linesBefore);
  AfterAction();
}

// The menus' captions and enabled states as the repaint left them.
void GameScreenWindow::ApplyMenuState() {
  const auto& setup = game::ScreenSetup();
  namespace gs = records::game_setup;
  const bool on[3] = {setup.Get(gs::ShowChalkboard) == 1, setup.Get(gs::SoundEffectsOn) == 1, setup.Get(gs::UseNarrator) == 1};
  for (int k = 0; k < 3; ++k)
    if (toggles_[Z(k)]) toggles_[Z(k)]->setChecked(on[k]);
  const game::PaintedScreen& s = field_->Screen();
  if (!s.painted) return;
  for (int item = 1; item <= 9; ++item) zoomItems_[Z(item)]->setEnabled(s.menus.zoomInningEnabled[Z(item)]);
  for (int item = 10; item <= game::kZoomItems; ++item) {
    zoomItems_[Z(item)]->setText(Q(s.zoomBatters[Z(item)].caption));
    zoomItems_[Z(item)]->setEnabled(s.zoomBatters[Z(item)].enabled);
  }
  pitchByPitch_->setEnabled(s.menus.pitchByPitchEnabled);
}

void GameScreenWindow::Say(const game::CallRefusal& refusal) {
  if (!refusal.refused) return;
  // The short-rest starter refused: the side's roster for another starter.
  if (refusal.rosterSide > 0) {
    OpenRoster(refusal.rosterSide, false);
    return;
  }
  if (refusal.beep || refusal.text.empty()) QApplication::beep();
  else platform::ShowMessage(refusal.text, refusal.title);
  // Nobody at the screen (a picture, an unattended host) leaves it to the computer.
  if (refusal.missingPosition > 0 && WindowsAnswer()) FillOpenPosition(refusal.missingPosition);
}

// The open position is the person's to fill: its quick fielder (the bullpen
// for the mound) opens as a click on the empty position would open it; a
// cancel leaves it open and the call refused.
void GameScreenWindow::FillOpenPosition(int position) {
  const game::Permission allowed = game::FielderClickTest(game::FielderControl::Label, position);
  if (!allowed.Allowed()) return;
  int shown = game::PlayLineCount();
  session_.IgnoreNextActivate();
  const bool changed =
      position == 1 ? managerDialogs_->Bullpen(allowed.side, false) : FielderChanged(position, game::FielderControl::Label, shown);
  if (changed) session_.ManagerChangeMade(false);
  AnnounceChange(shown);
}

bool GameScreenWindow::LinkedTurn() const {
  const int side = link_->LinkedSide();
  return side != 0 && session_.CallAwaited() && session_.CallingSide() == side;
}

bool GameScreenWindow::TurnLightRed() const { return TurnOf(field_).turnLightRed; }

bool GameScreenWindow::LinkedSideRefused(int side) const {
  if (side == 0 || side != link_->LinkedSide()) return false;
  QApplication::beep();
  return true;
}

// The other manager's call comes over the link; meanwhile nothing here moves.
void GameScreenWindow::LinkedCall() {
  linkWaiting_ = true;
  HoldInput(true);
  link_->LinkedCall();
  HoldInput(false);
  linkWaiting_ = false;
  AfterAction();
}

void GameScreenWindow::PlayButton(int button) {
  HidePregame();
  HideBoxPanel();
  field_->HideMouseOverPopup();
  if (LinkedTurn()) {
    QApplication::beep();
    return;
  }
  field_->HideBatterDayPicture();
  if (const int side = session_.ShortRestStarterChange(); side > 0) {
    OpenRoster(side, false);
    AfterAction();
    return;
  }
  // The steal, pickoff and squeeze calls ask their choice in its window first.
  const game::PlayOptions options = session_.Options();
  if (WindowsAnswer() && button >= 1 && button <= static_cast<int>(options.buttons.size()) &&
      options.buttons[Z(button - 1)].enabled && session_.CallAwaited()) {
    const std::string call = options.buttons[Z(button - 1)].call;
    if (call == "5 Steal" || call == "5 PickOff" || call == "8 Squeeze") {
      game::CallAnswers answers;
      session_.IgnoreNextActivate();
      if (managerDialogs_->ChooseFor(call, answers)) Say(session_.Call(call, answers));
      AfterAction();
      return;
    }
  }
  Say(session_.CallButton(button));
  AfterAction();
}

void GameScreenWindow::QuickBullpen(int side, bool menuTests) {
  if (LinkedSideRefused(side)) return;
  const int before = game::PlayLineCount();
  session_.IgnoreNextActivate();
  if (managerDialogs_->Bullpen(side, menuTests)) session_.ManagerChangeMade(false);
  AnnounceChange(before);
  AfterAction();
}

void GameScreenWindow::QuickPinchHitter(game::BatterControl control) {
  if (LinkedSideRefused(game::BattingSide())) return;
  if (!session_.CallAwaited()) {
    QApplication::beep();
    return;
  }
  const int before = game::PlayLineCount();
  session_.IgnoreNextActivate();
  if (managerDialogs_->PinchHitter(control)) session_.ManagerChangeMade(true);
  AnnounceChange(before);
  AfterAction();
}

void GameScreenWindow::QuickFielder(int position, game::FielderControl control) {
  if (LinkedSideRefused(game::FieldingSide())) return;
  int shown = game::PlayLineCount();
  session_.IgnoreNextActivate();
  if (FielderChanged(position, control, shown)) session_.ManagerChangeMade(false);
  AnnounceChange(shown);
  AfterAction();
}

// The quick fielder tells its change on the play-by-play while it is open,
// before the notice to a human opponent; `shown` moves past what it showed,
// so nothing is shown twice once it closes.
bool GameScreenWindow::FielderChanged(int position, game::FielderControl control, int& shown) {
  return managerDialogs_->Fielder(position, control, [this, &shown] {
    AnnounceChange(shown);
    shown = game::PlayLineCount();
  });
}

void GameScreenWindow::QuickPinchRunner(int base) {
  if (LinkedSideRefused(game::BattingSide())) return;
  // The pop-up and the box panel go before the window opens.
  field_->HideMouseOverPopup();
  HideBoxPanel();
  const int before = game::PlayLineCount();
  session_.IgnoreNextActivate();
  if (managerDialogs_->PinchRunner(base)) session_.ManagerChangeMade(false);
  AnnounceChange(before);
  AfterAction();
}

// A player's label or figure on the park: the batter's and the runners' the
// quick pinch hitter and runner, the on-deck hitter's his card, a fielder's
// the quick bullpen (the mound) or fielder, or with the right button his card
// (the photos' menu on a fielder's picture while labels stand with photos).
// Each after its test.
void GameScreenWindow::ParkPlayerClicked(const PaintedField::PlayerPiece& piece, bool rightButton, QPoint globalAt) {
  using Kind = PaintedField::PieceKind;
  const game::ScreenTurn turn = TurnOf(field_);
  const auto& g = engine::TheGame();
  if (piece.kind == Kind::Batter || piece.kind == Kind::OnDeck) {
    if (rightButton) return;
    const game::BatterControl control = piece.kind == Kind::OnDeck ? game::BatterControl::OnDeckLabel
                                        : piece.picture            ? game::BatterControl::Picture
                                                                   : game::BatterControl::OtherLabel;
    if (control != game::BatterControl::OnDeckLabel) return QuickPinchHitter(control);
    if (Refused(game::BatterClickTest(control, turn))) return;
    const int side = g.BattingSide, slot = g.BattingSlot[Z(side)];
    OpenPlayerCard(side, g.BattingOrder[Z(side)][Z(slot >= 9 ? 1 : slot + 1)], false);
    return;
  }
  if (piece.kind == Kind::Runner) {
    if (!rightButton && !piece.picture) QuickPinchRunner(piece.index);
    return;
  }
  if (piece.kind != Kind::Fielder) return;
  const int position = piece.index;
  const game::FielderControl control = piece.picture ? game::FielderControl::Image : game::FielderControl::OtherLabel;
  if (!rightButton && position >= 2) return QuickFielder(position, control);
  const game::Permission allowed = game::FielderClickTest(control, position, turn, rightButton);
  if (Refused(allowed)) return;
  if (!rightButton) return QuickBullpen(allowed.side, false);
  if (piece.picture && game::ScreenSetup().Get(records::game_setup::PlayerLabelsWithPhoto) == 1) {
    if (QMenu* photos = MenuByCaption(menus_, "Display", "Player Photos")) photos->popup(globalAt);
    return;
  }
  const int fielder = g.FieldersByPosition[Z(g.FieldingSide)][Z(position)];
  if (fielder > 0) OpenPlayerCard(g.FieldingSide, fielder, position == 1);
}

// The player card on his batting or pitching page; the game goes on as it was.
void GameScreenWindow::OpenPlayerCard(int side, int player, bool pitching) {
  if ((side != 1 && side != 2) || player < 1 || player > engine::kLineupPlayers) {
    QApplication::beep();
    return;
  }
  session_.IgnoreNextActivate();
  card::OpenPlayerCard(this, side, player, {}, pitching ? card::CardStart::Pitching : card::CardStart::Batting);
  ReturnFocus();
  Refresh();
}

void GameScreenWindow::ComputerCall() {
  HidePregame();
  HideBoxPanel();
  field_->HideMouseOverPopup();
  if (LinkedTurn() || !session_.ComputerCall()) QApplication::beep();
  AfterAction();
}

void GameScreenWindow::QuickPitch() {
  HidePregame();
  // Both managers' pitch at once is for a person who manages both.
  if (link_->LinkedSide() != 0) {
    QApplication::beep();
    return;
  }
  Say(session_.QuickPitch());
  AfterAction();
}

void GameScreenWindow::PauseButton() {
  if (Presenting()) {
    pausePending_ = true;
    return;
  }
  session_.TogglePause();
  AfterAction();
}

void GameScreenWindow::Zoom(int item) {
  // Playing ahead would make the other manager's calls for him.
  if (link_->LinkedSide() != 0) {
    QApplication::beep();
    return;
  }
  // Playing ahead starts the game as a call does.
  HidePregame();
  setEnabled(false);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const bool overBefore = session_.Over();
  const bool complete = session_.Zoom(item);
  // Played ahead to its stop, or to the game's end on the way.
  const bool playedAhead = complete || (!overBefore && session_.Over());
  // The marker of the last play seen goes with a zoom to an inning, the game
  // over or not; "End of Game" leaves it as it stands.
  const bool toInning = item != game::kZoomEndOfGameItem;
  if (toInning) presenter_->Marker().Clear();
  // The box shows where the game now stands, not the last play seen.
  presenter_->ShowLastLines(session_.PlayByPlay(), true);
  Refresh();
  QApplication::restoreOverrideCursor();
  if (complete) platform::ShowMessage(game::kZoomCompleteText, game::kZoomCompleteText);
  Refresh();
  if (toInning && playedAhead) {
    // The out-of-town panel at the game's new clock, opened if it was not.
    if (game::TickerShownAfterZoom()) OpenTickerPanel();
    session_.SaveWhereZoomStopped();
  }
  setEnabled(true);
  AfterAction();
}

void GameScreenWindow::ShowPanel(int side, game::PanelList list) {
  session_.ShowPanel(side, list);
  Refresh();
}

// A bench row sends a pinch hitter, a bullpen row brings a reliever in; each
// asks first, and a refusal says why.
void GameScreenWindow::PanelRowChosen(int side, int row) {
  const game::PanelList shown = session_.PanelShown(side);
  const auto rows = session_.Panel(side, shown);
  if (row < 0 || row >= static_cast<int>(rows.size()) || shown == game::PanelList::Lineup) return;
  if (LinkedSideRefused(side)) return;
  const int player = rows[Z(row)].player;
  const game::Permission permission =
      shown == game::PanelList::Bench ? session_.PinchHitterAsked(side, player) : session_.PitchingChangeAsked(side, player);
  if (permission.verdict == game::Verdict::Beep) QApplication::beep();
  if (permission.verdict == game::Verdict::Message) platform::ShowMessage(permission.text, permission.title);
  if (!permission.Allowed()) return;
  if (!permission.text.empty() && !platform::AskYesNo(permission.text, permission.title, true)) return;
  const int before = game::PlayLineCount();
  if (shown == game::PanelList::Bench) {
    session_.SendPinchHitter(side, player);
  } else {
    const std::string question = session_.WarmUpQuestion(side, player);
    const bool unwarmed = question.empty() || platform::AskYesNo(question, "Please Confirm!", true);
    if (!unwarmed) return;
    session_.BringInPitcher(side, player, true);
  }
  AnnounceChange(before);
  AfterAction();
}

// The roster window for a side, mid-game: its in-game lineup rules decide
// who may come in; Cancel Changes puts back the lineup kept here.
bool RosterMayOpen(int side, bool headerClick) {
  const rosters::GameRosterOpen open = rosters::RosterFromGameScreen(side, headerClick);
  if (open.verdict == rosters::GameRosterVerdict::Beep) {
    QApplication::beep();
    return false;
  }
  if (open.verdict == rosters::GameRosterVerdict::Message) {
    platform::ShowMessage(open.text, open.title);
    return false;
  }
  return true;
}

void GameScreenWindow::OpenRoster(int side, bool headerClick) {
  if (LinkedSideRefused(side) || !RosterMayOpen(side, headerClick)) return;
  const int team = rosters::OpenSideRoster(side);
  const int before = game::PlayLineCount();
  session_.IgnoreNextActivate();
  roster::OpenRosterWindow(this, team);
  if (rosters::GameQuitFromRoster()) {
    // "Quit Game" in the roster window abandons the game: the screen goes with it.
    session_.AnswerClose(true);
    close();
    return;
  }
  session_.RosterClosed();
  AnnounceChange(before);
  AfterAction();
}

bool GameScreenWindow::eventFilter(QObject* watched, QEvent* e) {
  if (Presenting() && e->type() == QEvent::MouseButtonPress && (watched == field_ || watched == panelHeaders_[1] ||
                                                                          watched == panelHeaders_[2]))
    return true;
  if (e->type() == QEvent::MouseButtonPress && watched == field_) {
    // A name on the park: the player's card.
    const auto* press = static_cast<QMouseEvent*>(e);
    if (press->button() != Qt::LeftButton || field_->ScreenBusy()) return false;
    // The weather picture and the wind under it: the weather report.
    if (field_->WeatherRect().contains(press->position().toPoint())) {
      OpenWeather();
      return true;
    }
    // A fence's distance: the menu that holds "Fence Distance Markers".
    if (BoxKindAt(*field_, press->position()) == "fence") {
      if (QMenu* misc = MenuByCaption(menus_, "Display", "Misc")) misc->popup(press->globalPosition().toPoint());
      return true;
    }
    const PaintedField::PlayerPiece piece = field_->PlayerPieceAt(press->position());
    if (piece.kind == PaintedField::PieceKind::None) return false;
    ParkPlayerClicked(piece, false, press->globalPosition().toPoint());
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress) {
    for (int side = 1; side <= 2; ++side)
      if (watched == panelHeaders_[Z(side)]) {
        OpenRoster(side, true);
        return true;
      }
  }
  // The play-by-play box (its rows too): the replay text list, as "R" opens it.
  if (e->type() == QEvent::MouseButtonPress && watched == rows_ &&
      static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton && !Presenting()) {
    ShowReplayList(false);
    return true;
  }
  if (e->type() == QEvent::MouseButtonPress && ticker_ && watched == ticker_->Label()) {
    OpenTickerPanel();
    return true;
  }
  // The pointer at the park picture's very left or top edge (under 10 twips
  // in), or over a club's picture, puts a report on the box panel away.
  if (e->type() == QEvent::MouseMove && watched == field_) {
    const QPointF at = static_cast<QMouseEvent*>(e)->position();
    const QPointF in = (at - QPointF(field_->ParkRect().topLeft())) * kTwipsPerPixel;
    if (field_->ParkRect().contains(at.toPoint()) && (in.x() < 10 || in.y() < 10)) HideBoxPanel();
    if (BoxKindAt(*field_, at) == "team picture") HideBoxPanel();
  }
  // So does the pointer over a side's stat panel, whose name line opens the card.
  if (e->type() == QEvent::MouseMove && (watched == statPanels_[1] || watched == statPanels_[2])) HideBoxPanel();
  // The pointer over the play-by-play box or a side's rows puts a report on
  // the box panel away, as a call does.
  if (e->type() == QEvent::MouseMove && (watched == rows_ || watched == panels_[1]->viewport() || watched == panels_[2]->viewport()))
    HideBoxPanel();
  // The pointer over the batter's name line: his plays today, until it crosses the plays or the play-call box.
  // Their rows and buttons take the pointer's moves themselves, so coming in over one counts too.
  // The half-inning's plays stand where his plays do: they go too.
  if ((e->type() == QEvent::MouseMove || e->type() == QEvent::Enter) && (watched == rows_ || watched == callPanel_))
    field_->HideBatterDayPicture();
  // His plays shown, a report standing on the box panel goes away; a
  // half-inning's plays standing there keep their place.
  if (watched == batterLine_ && e->type() == QEvent::Enter && !field_->ScreenBusy() && !field_->BatterDayPictureShown()) {
    field_->HoverBatterName(true);
    if (field_->DayListShown()) HideBoxPanel();
  }
  return QDialog::eventFilter(watched, e);
}

// A row's player card, on its pitching page for a bullpen row and for the
// pitcher's row of a lineup, else its batting page; a red turn light or an
// empty row beeps.
void GameScreenWindow::PanelRowClicked(int side, int row) {
  const game::PanelList shown = session_.PanelShown(side);
  const auto rows = session_.Panel(side, shown);
  if (TurnOf(field_).turnLightRed || row < 0 || row >= static_cast<int>(rows.size())) {
    QApplication::beep();
    return;
  }
  constexpr int kPitcherRow = 9;
  const bool pitching = shown == game::PanelList::Bullpen || (shown == game::PanelList::Lineup && row == kPitcherRow);
  OpenPlayerCard(side, rows[Z(row)].player, pitching);
}

// A clicked name's player card: on his pitching page when the request names
// the pitcher's place; only a beep while the other computer has the turn.
void GameScreenWindow::ClickPlayerLabel(const game::PopupRequest& request) {
  if (!request.show || TurnOf(field_).turnLightRed) {
    QApplication::beep();
    return;
  }
  OpenPlayerCard(request.side, request.player, request.position == 1);
}

void GameScreenWindow::keyPressEvent(QKeyEvent* e) {
  // The replay list's keys are the list's: none calls a play.
  if (replayList_->isVisible() && replayList_->isAncestorOf(focusWidget())) return;
  // Enter is no call: it clicks only a button that holds the focus ("Play
  // Ball!"), never a default one (an Enter just after a question would make
  // a call the person did not choose).
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    auto* focused = qobject_cast<QPushButton*>(focusWidget());
    if (focused && focused->isVisible() && focused->isEnabled()) focused->click();
    return;
  }
  const QString text = e->text();
  if (text.size() == 1 && HandleKey(static_cast<char>(text.at(0).toUpper().toLatin1()))) return;
  QDialog::keyPressEvent(e);
}

bool GameScreenWindow::HandleKey(char key) {
  // While the turn light is red the opponent's play is awaited: the key replays nothing.
  if (key == 'V' && replay_->isEnabledTo(callPanel_) && !TurnLightRed()) {
    VideoReplay();
    return true;
  }
  // Any other key while a play is shown starts nothing.
  if (Presenting()) return true;
  // The keys of the other pieces; the calls' keys go to the session.
  switch (key) {
    case 'I':
      if (session_.OffenceCalls()) QApplication::beep();
      else HoldingClicked(1);
      return true;
    case 'S': {
      const int side = game::SitAllSide();
      if (side == 0) {
        QApplication::beep();
      } else if (platform::AskYesNo(game::kSitAllQuestion, game::kSitAllQuestion, false)) {
        game::SitAllPitchers(side);
        rosters::SendLineupWhenHeadToHead();
      }
      Refresh();
      return true;
    }
    case 'P':
      ShowReport(game::InGameReport::ScoreSheet);
      return true;
    case 'B':
      ShowReport(game::InGameReport::BoxScore);
      return true;
    case 'G':
      // The stored setup first, as the window's last save left it.
      if (!TurnOf(field_).turnLightRed) league::LoadGameSetup();
      PreferencesCommand();
      return true;
    case 'R':
      ShowReplayList(false);
      return true;
    default:
      break;
  }
  // The other manager's turn, the quick pitch of both and the computer's call
  // in a head-to-head game are not this person's.
  const bool computerCall = key == 'C' || key == ' ';
  if (LinkedTurn() || ((key == 'Q' || computerCall) && link_->LinkedSide() != 0) ||
      (computerCall && game::HeadToHeadDay())) {
    QApplication::beep();
    return true;
  }
  if (computerCall && !cpu_->isEnabled()) return true;
  // A call's key is its button, which asks the choices some calls need.
  if (key >= '1' && key <= '8' && WindowsAnswer()) {
    PlayButton(key - '0');
    return true;
  }
  game::CallRefusal refusal;
  if (session_.Key(key, &refusal)) {
    HidePregame();
    Say(refusal);
    AfterAction();
    return true;
  }
  return false;
}

void GameScreenWindow::EndOfGame() {
  if (gameOverShown_) return;
  gameOverShown_ = true;
  timer_->stop();
  // The crowd of the last play goes on under the game-over window until its
  // Exit; only the walk-up tick, which would start the crowd anew, stops.
  if (plateTimer_) plateTimer_->stop();
  if (secondScreen_) secondScreen_->GameEnded();
  const std::string final = session_.FinishGame();
  link_->GameEnded();
  Refresh();
  if (session_.SaveFailed()) platform::ShowMessage("A club of this game could not be saved.", game::kGameOverTitle);
  if (!session_.BoxProblem().empty()) platform::ShowMessage(session_.BoxProblem(), game::kGameOverTitle);
  platform::ShowMessage(final, game::kGameOverTitle);
  hide();
  // The combined report at once when the preference says so, else the
  // game-over window, over whatever opened the game screen.
  if (showGameOverWindow_ && game::ScreenSetup().Get(records::game_setup::AutoShowBoxAfterGame) == 1) {
    game::sound::SpeakFinalScore();
    SilenceGame();
    if (session_.BoxProblem().empty()) ShowGameOverReport(game::GameOverPage::BoxScore);
    game::CloseGameOver();
  } else if (showGameOverWindow_) {
    ShowGameOverWindow(parentWidget(), [this] { SilenceGame(); });
  } else {
    SilenceGame();
    game::sound::SkipFinalScore();
    game::ActivateGameOver();
    game::CloseGameOver();
  }
  done(QDialog::Accepted);
}

void GameScreenWindow::reject() { close(); }

// The right button opens the menu of what it is pressed on: the photos' for a
// runner, the line score's, the options' for the play-by-play, the Quick menu
// on the park, the call panel and the window's bare background.
void GameScreenWindow::contextMenuEvent(QContextMenuEvent* e) {
  if (Presenting()) return;
  const QWidget* under = childAt(mapFromGlobal(e->globalPos()));
  const auto within = [under](const QWidget* w) { return w && under && (under == w || w->isAncestorOf(under)); };
  // Elsewhere (the lineup boxes, the menus' bar) the right button opens nothing.
  std::optional<game::ScreenPart> part;
  if (!under) {
    quickMenu_->popup(e->globalPos());
    return;
  }
  if (within(rows_) || within(pbp_)) {
    part = game::ScreenPart::PlayByPlayPanel;
  } else if (within(callPanel_)) {
    part = game::ScreenPart::PlayCallPicture;
  } else if (within(statPanels_[1]) || within(statPanels_[2])) {
    part = game::ScreenPart::PanelPhoto;  // the batter's and the pitcher's boxes with their photos
  } else if (within(field_)) {
    const QPointF at = field_->mapFromGlobal(QPointF(e->globalPos()));
    const PaintedField::PlayerPiece piece = field_->PlayerPieceAt(at);
    // A fielder's label and picture have the card; a runner's or the batter's
    // picture the photos' menu; their labels nothing.
    if (piece.kind == PaintedField::PieceKind::Fielder) return ParkPlayerClicked(piece, true, e->globalPos());
    if (piece.kind != PaintedField::PieceKind::None && !piece.picture) return;
    part = piece.kind != PaintedField::PieceKind::None ? game::ScreenPart::RunnerPicture
           : BoxKindAt(*field_, at) == "scoreboard"     ? game::ScreenPart::ScoreGrid
                                                         : game::ScreenPart::ParkImage;
  }
  if (!part) return;
  QMenu* menu = nullptr;
  switch (game::PopUpMenuFor(*part, game::kRightButton)) {
    case game::PopUpMenu::PlayerPhotos: menu = MenuByCaption(menus_, "Display", "Player Photos"); break;
    case game::PopUpMenu::Quick: menu = quickMenu_; break;
    case game::PopUpMenu::Options: menu = MenuByCaption(menus_, "Options"); break;
    case game::PopUpMenu::Scoreboard: menu = MenuByCaption(menus_, "Display", "Scoreboard"); break;
    case game::PopUpMenu::None: break;
  }
  if (menu) menu->popup(e->globalPos());
}

void GameScreenWindow::closeEvent(QCloseEvent* e) {
  // The close waits for the play's end.
  if (Presenting()) {
    closeAfterPlay_ = true;
    e->ignore();
    return;
  }
  switch (session_.RequestClose()) {
    case game::CloseAnswer::Closed:
      timer_->stop();
      StopSounds();
      e->accept();
      return;
    case game::CloseAnswer::Refused:
      QApplication::beep();
      e->ignore();
      return;
    case game::CloseAnswer::Deferred:
      e->ignore();
      return;
    case game::CloseAnswer::Ask:
      break;
  }
  const bool yes = platform::AskYesNoWarning(session_.CloseQuestion(), game::kCloseTitle, false);
  session_.AnswerClose(yes);
  if (!yes) {
    e->ignore();
    return;
  }
  if (secondScreen_) secondScreen_->GameLeft();
  timer_->stop();
  StopSounds();
  e->accept();
}

}  // namespace halvar::ui
