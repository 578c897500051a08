// The game screen's presenter: a play walked line by line.
#include "ui/gamescreen/play_presenter.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QMouseEvent>
#include <QListWidget>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/result_codes.h"
#include "engine/core/running_state.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/commentary.h"
#include "engine/phrasing/milestone_alerts.h"
#include "engine/phrasing/play_lines.h"
#include "engine/running/continuation.h"
#include "game/dialogs/choices.h"
#include "game/play_options.h"
#include "game/play_show.h"
#include "game/screen_reads.h"
#include "game/dialogs/common.h"
#include "game/sound/announcements.h"
#include "game/sound/game_sounds.h"
#include "game/sound/narrator.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/manager_kind.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/display_random.h"
#include "platform/encoding.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "ui/gamescreen/manager_openers.h"
#include "ui/gamescreen/marker_view.h"
#include "ui/gamescreen/screen_painter.h"

namespace halvar::ui {

namespace {

namespace gs = records::game_setup;
constexpr double kTwipsPerPixel = 15;
double gWaitScale = 1.0;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
int Setup(auto field) { return static_cast<int>(game::ScreenSetup().Get(field)); }
QString Q(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
// A stored colour, red in the low byte.
QColor FromStored(std::int32_t rgb) {
  const auto c = static_cast<unsigned>(rgb);
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// A label over the park that shows its caption as a plain text.
// The milestone banner goes at a click on it.
class ClickAwayLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton) hide();
    else QLabel::mousePressEvent(e);
  }
};

QLabel* FieldLabel(QWidget* field, const char* caption, const char* style, bool clickAway = false) {
  auto* label = clickAway ? new ClickAwayLabel(caption, field) : new QLabel(caption, field);
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(style);
  label->adjustSize();
  label->hide();
  return label;
}

// The exit codes of the icons: 1..9 a fielder, 100 the batter (over the
// catcher's picture), 101..103 the runner on first..third.
constexpr int kBatterCode = 100;
constexpr int kFirstRunnerCode = 101;
constexpr int kLastRunnerCode = 103;
// The spectator's moment after a play: ten waits of 50 ms.
constexpr int kSpectatorWaits = 10;
constexpr int kSpectatorWaitMillis = 50;

// The colours of the great, poor and web-gem banners.
QString BannerStyle(int grade) {
  if (grade < 0) return "background: rgb(255,192,255); color: black;";
  if (grade > 100) return "background: rgb(128,128,0); color: white;";
  return "background: rgb(0,192,0); color: white;";
}

}  // namespace

void SetPlayWaitScale(double scale) { gWaitScale = std::max(0.0, scale); }
double PlayWaitScale() { return gWaitScale; }

// --- the rows ---

PlayRowsPanel::PlayRowsPanel(QWidget* parent) : QFrame(parent) {
  setFrameShape(QFrame::NoFrame);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  p.setColor(QPalette::WindowText, Qt::black);
  setPalette(p);
  for (int r = 1; r <= game::kMaxPlayRows; ++r) {
    rows_[Z(r)] = new QLabel(this);
    rows_[Z(r)]->setTextFormat(Qt::PlainText);
  }
  rowFont_ = rows_[1]->font();
  pitchIcon_ = new QLabel(" Pitch speed ", this);
  pitchIcon_->setStyleSheet("background: rgb(255,255,192); border: 1px solid black;");
  pitchIcon_->hide();
  errorLight_ = new QLabel(this);
  errorLight_->setStyleSheet("background: rgb(255,0,0); color: white; font-weight: bold;");
  errorLight_->hide();
  ballMarker_ = new QLabel(QString::fromUtf8("\u25CF"), this);
  ballMarker_->hide();
  turnLight_ = new QLabel(this);
  turnLight_->setObjectName("ControlShape");
  turnLight_->setFixedSize(12, 12);
  turnLight_->hide();
}

void PlayRowsPanel::Show(const game::PlayRows& rows, int visibleRows) {
  visible_ = std::clamp(visibleRows, 1, game::kMaxPlayRows);
  for (int r = 1; r <= game::kMaxPlayRows; ++r) {
    rows_[Z(r)]->setText(Q(rows.row[Z(r)]));
    rows_[Z(r)]->setToolTip(rows.row[Z(r)].empty() ? QString() : Q(rows.row[Z(r)] + " "));
    rows_[Z(r)]->setVisible(r <= visible_);
  }
  markerRow_ = rows.battedBallRow;
  Place();
  for (int r = 1; r <= visible_; ++r) rows_[Z(r)]->repaint();
}

void PlayRowsPanel::SetPitchIcon(const QString& caption, const QString& tip, bool shown) {
  pitchIcon_->setText(caption);
  pitchIcon_->setToolTip(tip);
  pitchIcon_->adjustSize();
  pitchIcon_->setVisible(shown && !caption.trimmed().isEmpty());
  Place();
}

void PlayRowsPanel::SetErrorLight(const QString& caption) {
  errorLight_->setText(caption);
  errorLight_->adjustSize();
  errorLight_->setVisible(!caption.isEmpty());
  Place();
}

void PlayRowsPanel::SetTurnLight(bool shown, const QColor& colour) {
  turnLight_->setStyleSheet(QString("background: %1; border: 1px solid black;").arg(colour.name()));
  turnLight_->setVisible(shown);
  Place();
}

void PlayRowsPanel::SetLook(const game::RowsLook& look) {
  look_ = look;
  QPalette p = palette();
  p.setColor(QPalette::Window, FromStored(look.paper));
  setPalette(p);
  QFont font = rows_[1]->font();
  font.setPointSize(std::max(1, look.points));
  rowFont_ = font;
  for (int r = 1; r <= game::kMaxPlayRows; ++r) {
    QPalette rp = rows_[Z(r)]->palette();
    rp.setColor(QPalette::WindowText, FromStored(look.ink));
    rows_[Z(r)]->setPalette(rp);
    rows_[Z(r)]->setFont(font);
  }
  pitchIcon_->setFont(font);
  errorLight_->setFont(font);
  Place();
  update();
}

void PlayRowsPanel::paintEvent(QPaintEvent* e) {
  QFrame::paintEvent(e);
  // The frame in the batting club's frame colour (or the rows' ink).
  QPainter p(this);
  p.setPen(QPen(FromStored(look_.border), 2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(rect().adjusted(1, 1, -1, -1));
}

QString PlayRowsPanel::RowText(int row) const {
  return row >= 1 && row <= game::kMaxPlayRows ? rows_[Z(row)]->text() : QString();
}

void PlayRowsPanel::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  Place();
}

void PlayRowsPanel::Place() {
  const int h = std::max(12, (height() - 4) / std::max(visible_, 1));
  // The top row leaves the pitch icon its corner, the second the turn light its place.
  const int iconRoom = pitchIcon_->isVisible() ? pitchIcon_->width() + 6 : 0;
  constexpr int kLightFromRight = 100 / 15, kLightBelowRowTop = 10 / 15 + 1;
  const int lightRoom = turnLight_->isVisible() ? turnLight_->width() + kLightFromRight + 2 : 0;
  ballMarker_->adjustSize();
  const bool marked = markerRow_ >= 1 && markerRow_ <= visible_;
  // The batted ball's dot stands just after its line's text.
  constexpr int kMarkerGap = 3;
  for (int r = 1; r <= game::kMaxPlayRows; ++r) {
    QLabel* row = rows_[Z(r)];
    row->setGeometry(4, 2 + (r - 1) * h, width() - 8 - (r == 1 ? iconRoom : r == 2 ? std::max(0, lightRoom - 4) : 0), h);
    // A line wider than its row (with the dot after it on its row) takes a
    // smaller size rather than be cut at the box's edge or under the dot.
    const double room = row->width() - (marked && r == markerRow_ ? kMarkerGap + ballMarker_->width() : 0);
    QFont f = rowFont_;
    while (f.pointSizeF() > 5 && QFontMetricsF(f).horizontalAdvance(row->text()) > room) f.setPointSizeF(f.pointSizeF() - 0.5);
    if (row->font() != f) row->setFont(f);
  }
  pitchIcon_->move(width() - pitchIcon_->width() - 2, 2);
  pitchIcon_->raise();
  turnLight_->move(width() - turnLight_->width() - kLightFromRight, rows_[2]->y() + kLightBelowRowTop);
  turnLight_->raise();
  // The scoring decision's light stands 80 twips above the box's bottom, its right edge on the pitch icon's.
  constexpr int kLightAboveBottom = 80 / 15;
  errorLight_->move(width() - errorLight_->width() - 2, height() - errorLight_->height() - kLightAboveBottom);
  errorLight_->raise();
  if (marked) {
    QLabel* row = rows_[Z(markerRow_)];
    const int textWidth = static_cast<int>(std::ceil(QFontMetricsF(row->font()).horizontalAdvance(row->text())));
    // Beside its row's text, 40 twips above the row's top.
    constexpr int kMarkerAboveRow = (40 + 14) / 15;
    ballMarker_->move(std::min(row->x() + textWidth + kMarkerGap, row->x() + row->width() - ballMarker_->width()),
                      std::max(0, row->y() - kMarkerAboveRow));
    ballMarker_->show();
    ballMarker_->raise();
  } else {
    ballMarker_->hide();
  }
}

// --- the presenter ---

ScreenPresenter::ScreenPresenter(PlayRowsPanel* rows, QListWidget* list, PaintedField* field, PresenterScreen& screen)
    : panel_(rows), list_(list), field_(field), screen_(screen) {
  banner_ = new QLabel(field_);
  banner_->setTextFormat(Qt::PlainText);
  banner_->hide();
  ejected_ = FieldLabel(field_, " Ejected! ", "background: rgb(160,0,0); color: white; font-weight: bold;");
  injured_ = FieldLabel(field_, " Injured! ", "background: rgb(255,255,0); color: black; font-weight: bold;");
  milestone_ = FieldLabel(field_, "", "background: rgb(0,0,128); color: rgb(255,215,0); font-weight: bold; "
                                      "font-size: 16pt; border: 2px solid rgb(255,215,0);",
                          true);
  marker_ = std::make_unique<FieldMarkerView>(
      field_, [this](int ms) { Wait(ms); },
      [this] {
        // The play list takes the keys only where a person manages a side.
        const auto& g = engine::TheGame();
        if (list_ && game::ShouldFocusPlayList(league::ManagerKindLetter(g.ManagerKind[1]),
                                               league::ManagerKindLetter(g.ManagerKind[2])))
          list_->setFocus();
      });
  marker_->SetMilestoneLabel(milestone_);
}

ScreenPresenter::~ScreenPresenter() { Uninstall(); }

ScreenPresenter::Bound::Bound(ScreenPresenter& presenter, engine::MarkerView& marker)
    : presenter(engine::PlayPresenterBinding(), presenter),
      chance(engine::ChanceViewBinding(), presenter),
      marker(engine::MarkerViewBinding(), marker) {}

void ScreenPresenter::Install() {
  bound_.emplace(*this, *marker_);
}

void ScreenPresenter::Uninstall() {
  bound_.reset();
}

void ScreenPresenter::Wait(int millis) {
  waitSeam_();
  const int ms = static_cast<int>(std::lround(std::max(millis, 0) * gWaitScale));
  // A timer of its own ends every wait; the loop only lets events through meanwhile.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

void ScreenPresenter::ShowLastLines(const std::vector<std::string>& lines, bool overShownLines) {
  if (showing_ > 0 || lines.empty() || (rows_.labelsInUse > 0 && !overShownLines)) return;
  rows_.Clear();
  const int rows = RowsInUse();
  game::PlayLineTexts texts{""};
  const std::size_t first = lines.size() > static_cast<std::size_t>(rows) ? lines.size() - static_cast<std::size_t>(rows) : 0;
  texts.insert(texts.end(), lines.begin() + static_cast<std::ptrdiff_t>(first), lines.end());
  for (int n = 1; n < static_cast<int>(texts.size()); ++n) game::ShowLineInRows(rows_, texts, n, rows);
  panel_->Show(rows_, rows);
}

void ScreenPresenter::ClearShownPlay() {
  for (QLabel* label : {banner_, ejected_, injured_, milestone_}) label->hide();
  marker_->Clear();
  panel_->SetErrorLight({});
  rows_.Clear();
  panel_->Show(rows_, RowsInUse());
  sounds_.Get().StopAll();
}

int ScreenPresenter::RowsInUse() const {
  return game::VisiblePlayRows(Setup(gs::DiamondDisplay), Setup(gs::FullScreenPlayByPlaySize), game::ParkPlayByPlayBoxSize());
}

void ScreenPresenter::Pause() {
  game::PauseSettings s;
  s.zooming = game::Zooming();
  s.chalkboard = Setup(gs::ShowChalkboard) == 1;
  s.animationPaced = animator_.Get().LineAnimated();
  s.fullScreen = Setup(gs::DiamondDisplay) == 1;
  s.hideStatsDuringVideo = Setup(gs::HideStatsDuringVideo) == 1;
  s.narrateFullPlayByPlay = Setup(gs::NarratorFullPlayByPlay) == 1;
  s.useNarrator = Setup(gs::UseNarrator) == 1;
  s.quickFinish = game::PlayedUnseen();
  s.playSpeed = Setup(gs::PlaySpeed);
  const int ms = game::PauseMillis(s);
  if (ms >= 0) Wait(ms);
}

void ScreenPresenter::WaitForPeerView() {
  if (!peer_.Get().Connected()) return;
  const game::PeerWait why = game::WaitForPeer([this] { return peer_.Get().Viewed(); }, peer_.Get(),
                                               [this](int ms) { Wait(ms); }, game::kPeerTimeoutMillis);
  if (why != game::PeerWait::Done) platform::ShowMessage(game::PeerGaveUpText(why, false), "Head To Head");
}

// The play list takes each line as the session lists it: the same text, and
// the empty lines left out.
void ScreenPresenter::ListLine(int line, bool asRow) {
  if (!list_ || line <= listedLines_) return;
  listedLines_ = line;
  ListText(game::PlayLineText(line), asRow);
}

void ScreenPresenter::ListText(const std::string& line, bool asRow) {
  const std::string text = platform::RTrim(line);
  if (!list_ || text.empty()) return;
  list_->addItem(Q(asRow ? game::NewestRowText(text) : game::PlayListText(text)));
  list_->setCurrentRow(list_->count() - 1);
  list_->scrollToBottom();
}

bool IsPlayRule(const QListWidgetItem* item) { return item && item->data(Qt::UserRole).toInt() == 1; }
QString PlayListItemText(const QString& line) { return " " + line.left(75); }

void ScreenPresenter::PrepareScreen() {
  screen_.HoldInput(true);
  screen_.PlayAboutToShow();
  for (QLabel* label : {banner_, ejected_, injured_, milestone_}) label->hide();
  marker_->Hide();
  marker_->SetWalking(true);
  panel_->SetErrorLight({});
  rows_.Clear();
  listedLines_ = 0;
  // Each play of a game under way starts under a rule in the play list.
  if (list_ && game::GameUnderway()) {
    auto* rule = new QListWidgetItem(QString(kPlaySeparatorLength, '_'));
    rule->setData(Qt::UserRole, 1);
    list_->addItem(rule);
  }
  notes_ = game::AddGameNote(notes_, game::ScoringDecision());
  const std::string word = game::ResultWord();
  // A plate appearance that ended: the pinch hitter and the pending line may be told again.
  if (!game::PlateAppearanceGoesOn(word)) {
    game::sound::PlateAppearanceEnded();
    game::sound::Pending().PendingLineSpoken = 0;
  }
  const std::string& pitchType = game::PitchTypeNow();
  pitchSequence_ =
      game::GrowPitchSequence(pitchSequence_, word, pitchType, game::PitchFouledNow(), game::HeadToHeadDay());
  ApplyRowsLook();
  const bool speed = Setup(gs::ShowPitchSpeed) == 1, type = Setup(gs::ShowPitchType) == 1;
  pitchCaption_ = game::PitchIconCaption(speed, type, game::PitchSpeedNow(), pitchType, pitchCaption_);
  panel_->SetPitchIcon(Q(pitchCaption_), Q(" " + pitchSequence_ + " "), false);
  field_->SetPitchSequence(pitchSequence_);
  if (Setup(gs::SoundEffectsOn) == 1) sounds_.Get().StopAll();
  // With the video on and "Hide Stats During Video" the play has the park (at full screen the screen) to itself.
  statsHidden_ = Setup(gs::ShowChalkboard) == 1 && Setup(gs::HideStatsDuringVideo) == 1 && !game::PlayedUnseen();
  if (statsHidden_) screen_.HideStatsForVideo(true);
  if (Setup(gs::ShowChalkboard) == 1) animator_.Get().DrawFieldIcons();
}

// The rows in the preferences' font and colours, or the batting club's.
void ScreenPresenter::ApplyRowsLook() {
  panel_->SetLook(game::PlayRowsLook(game::RowsLookNow()));
}

void ScreenPresenter::RaiseBanner(int grade) {
  if (Setup(gs::GreatPoorPlayIcon) != 1 || grade == 0) return;
  const int position = grade < 0 ? -grade : grade > 100 ? grade - 100 : grade;
  if (position < 1 || position > 9) return;
  banner_->setText(grade < 0 ? " Poor Play " : grade > 100 ? " WEB GEM! " : " Great Play! ");
  banner_->setStyleSheet(BannerStyle(grade));
  banner_->adjustSize();
  const game::Rect& f = field_->Screen().markers.fielder[Z(position - 1)];
  const int left = static_cast<int>((f.left + f.width / 2) / kTwipsPerPixel) - banner_->width() / 2;
  const int top = static_cast<int>(f.top / kTwipsPerPixel) - banner_->height() - 2;
  banner_->move(std::clamp(left, 0, std::max(0, field_->width() - banner_->width())), std::max(top, 0));
  banner_->show();
  banner_->raise();
}

// The icon's bottom on the picture's top, centred over it.
void ScreenPresenter::PlaceOver(QLabel* icon, const game::Rect& picture) {
  icon->adjustSize();
  const int left = static_cast<int>((picture.left + picture.width / 2) / kTwipsPerPixel) - icon->width() / 2;
  const int top = static_cast<int>(picture.top / kTwipsPerPixel) - icon->height();
  icon->move(std::clamp(left, 0, std::max(0, field_->width() - icon->width())), std::max(top, 0));
}

void ScreenPresenter::RaiseLineIcons(int line) {
  if (line < 0 || line > engine::kMaxPlayLines) return;
  const auto& markers = field_->Screen().markers;
  const int ejection = game::LineActorPosition(line);
  if (Setup(gs::EjectionIcon) == 1 && ejection > 0 && (ejection <= 9 || ejection == kBatterCode)) {
    PlaceOver(ejected_, markers.fielder[Z(ejection == kBatterCode ? 1 : ejection - 1)]);
    ejected_->show();
    ejected_->raise();
  }
  const int injury = game::InjuryMark(line);
  if (Setup(gs::InjuryIcon) == 1 && injury > 0 && (injury <= 9 || injury >= kBatterCode)) {
    if (injury <= 9) PlaceOver(injured_, markers.fielder[Z(injury - 1)]);
    else if (injury == kBatterCode) PlaceOver(injured_, markers.fielder[1]);
    else if (injury <= kLastRunnerCode) PlaceOver(injured_, markers.runner[Z(injury - kFirstRunnerCode)]);
    injured_->show();
    injured_->raise();
  }
}

// A shown icon flashes three times and goes; one never shown goes at once.
void ScreenPresenter::BlinkAway(QLabel* icon) {
  if (!icon->isVisible()) return;
  icon->hide();
  for (int k = 0; k < 3; ++k) {
    Wait(250);
    icon->show();
    Wait(250);
    icon->hide();
  }
}

// Half a second in which the spectator of a watched game may press Pause;
// the press is taken once the play has ended.
void ScreenPresenter::SpectatorMoment() {
  if (!screen_.OfferSpectatorPause(true)) return;
  for (int k = 0; k < kSpectatorWaits; ++k) Wait(kSpectatorWaitMillis);
  screen_.OfferSpectatorPause(false);
}

// The milestone the play earned, over the park, through the engine's banner
// and this screen's marker view (its waits, the label, the play list's focus).
void ScreenPresenter::ShowMilestone() {
  if (Setup(gs::ShowMilestoneBanner) != 1 || game::ExhibitionGame() || game::PlayoffDay()) return;
  const platform::ScopedBinding<engine::MarkerView> bound{engine::MarkerViewBinding(), *marker_};
  engine::BuildMilestoneAlert();
}

// Where the shown play's lines end, for the announcements that follow it.
void ScreenPresenter::NoteShown() {
  const int count = std::clamp(game::PlayLineCount(), 0, engine::kMaxPlayLines);
  shownThrough_ = count;
  shownLastText_ = count > 0 ? platform::Trim(game::PlayLineText(count)) : std::string();
}

void ScreenPresenter::ShowOneLine(int line, bool substitution) {
  const game::PlayLineTexts texts = game::StoredPlayLines();
  game::ShowLineInRows(rows_, texts, line, RowsInUse());
  panel_->Show(rows_, RowsInUse());
  game::FilmShownLine(line);
  ListLine(line, true);
  const std::string trimmed = platform::Trim(game::PlayLineText(line));
  const bool unseen = game::PlayedUnseen();
  // A ".." line only carries a cue: shown, never spoken.
  if (Setup(gs::UseNarrator) == 1 && Setup(gs::NarratorFullPlayByPlay) == 1 && !unseen && trimmed != "..")
    sounds_.Get().Speak(trimmed);
  if (Setup(gs::ShowChalkboard) == 1 && !substitution) {
    const game::LineCue walked = game::LineCueOf(line, game::PlayLineCue(line));
    game::LineCue cue{walked.cue, 0, walked.blackBall, 0};
    if (const unsigned runs = game::SingleLineAnimations(cue)) animator_.Get().Animate(runs, line);
  }
  if (!substitution && !game::HeadToHeadDay())
    sounds_.Get().PlayLine(line, game::GameEndCrowdCode(game::EndSituationNow()));
  if (!game::PlayedUnseen()) Pause();
  if (peer_.Get().Connected()) {
    peer_.Get().SendLine(line);
    WaitForPeerView();
  }
  // A line shown on its own raises the fielding icon alone, great or poor; the
  // web gem and the ejection and injury icons are the walk's.
  if (const int grade = game::FieldingBanner(line); !substitution && grade <= 9) RaiseBanner(grade);
  if (line > shownThrough_) NoteShown();
}

void ScreenPresenter::ShowPlayLine(int line) {
  if (game::Zooming() || line < 1 || line > std::min(game::PlayLineCount(), engine::kMaxPlayLines)) return;
  ++showing_;
  ShowOneLine(line, false);
  --showing_;
  screen_.LinkLineShown(line);
}

void ScreenPresenter::ShowSubstitutionLine(int line) {
  if (game::Zooming() || line < 1 || line > std::min(game::PlayLineCount(), engine::kMaxPlayLines)) return;
  ++showing_;
  ShowOneLine(line, true);
  --showing_;
}

void ScreenPresenter::ShowAnnouncements(int from) {
  // A game finished at once shows nothing.
  if (Showing() || game::Zooming() || game::PlayedUnseen()) return;
  const int count = std::clamp(game::PlayLineCount(), 0, engine::kMaxPlayLines);
  int first = from;
  if (first <= 0) {
    // Only lines that follow the play last shown; another play's are passed over.
    const bool samePlay = shownThrough_ >= 1 && shownThrough_ <= count &&
                          platform::Trim(game::PlayLineText(shownThrough_)) == shownLastText_;
    if (!samePlay) {
      NoteShown();
      return;
    }
    first = shownThrough_ + 1;
  }
  for (int line = first; line <= count; ++line)
    if (!platform::Trim(game::PlayLineText(line)).empty()) ShowSubstitutionLine(line);
  NoteShown();
}

void ScreenPresenter::Walk(bool settleAfter) {
  ++showing_;
  ++playsShown_;
  // Short play-by-play hears no bat on the play's lines, nor does its replay or the peer.
  game::sound::TakeLineHitSounds(Setup(gs::ShortPlayByPlay) == 1);
  PrepareScreen();
  FirstPopups();
  const bool chalkboard = Setup(gs::ShowChalkboard) == 1;
  const int rows = RowsInUse();
  const int count = std::clamp(game::PlayLineCount(), 0, engine::kMaxPlayLines);
  game::PlayLineTexts texts = game::StoredPlayLines();
  const bool shortForm = Setup(gs::ShortPlayByPlay) == 1 && !game::HeadToHeadDay() &&
                         (!chalkboard || game::PlayedUnseen());
  std::vector<std::string> shortLines;
  if (shortForm) {
    game::ShortPlayInput in = game::ShortPlayNow();
    in.stealCalledOff = kept_.stealCalledOff;
    in.runnerLastName = kept_.calledOffRunner;
    in.pitchout = kept_.pitchout;
    in.extraLine = kept_.extraLine;
    shortLines = game::ShortPlayByPlay(in, [](int n) { return platform::DisplayRandomNumber(n); });
    texts.assign(1, std::string());
    texts.insert(texts.end(), shortLines.begin(), shortLines.end());
  }
  // The cues as the walk shows them; the game's stay as the play wrote them.
  const std::vector<int> cued = game::WalkedCues(count);
  std::vector<game::LineCue> cues(Z(count + 1));
  for (int k = 1; k <= count; ++k) cues[Z(k)] = game::LineCueOf(k, animator_.Get().ShownCue(k, cued[Z(k)]));
  if (shortForm) {
    // The short lines are the play's from here on (a highlight keeps them); the list
    // takes them as the rows show them, and lines after them as usual.
    game::TakeShortPlayLines(shortLines);
    listedLines_ = std::max(listedLines_, static_cast<int>(shortLines.size()));
  }
  // The pitch icon stands beside the line of the delivery while it is in the rows.
  const int pitchLine = engine::PitchSpeedLine();
  const bool pitchIcon = Setup(gs::ShowPitchSpeed) == 1 || Setup(gs::ShowPitchType) == 1;
  const int shown = static_cast<int>(texts.size()) - 1;
  const int crowd = game::GameEndCrowdCode(game::EndSituationNow());
  const int battedBallLine = game::BattedBallLine();
  const bool narrated = Setup(gs::NarratorFullPlayByPlay) == 1 && Setup(gs::UseNarrator) == 1;
  for (int n = 1; n <= shown; ++n) {
    game::WalkLineIntoRows(rows_, texts, n, rows, shortForm ? 0 : battedBallLine);
    panel_->Show(rows_, rows);
    if (shortForm) ListText(texts[Z(n)]);
    else ListLine(n);
    const bool pitchInRows = pitchIcon && pitchLine >= 1 && pitchLine <= n && pitchLine > n - rows;
    panel_->SetPitchIcon(Q(pitchCaption_), Q(" " + pitchSequence_ + " "), pitchInRows);
    // Short play-by-play silences the bat on every line of the play, video or not.
    if (Setup(gs::SoundEffectsOn) == 1) sounds_.Get().PlayLine(n, n == shown ? crowd : 0, Setup(gs::ShortPlayByPlay) == 1);
    if (chalkboard && !shortForm) {
      // The pitch's animation may have taken the cues of its play away.
      if (n > 1) cues[Z(n)].cue = animator_.Get().ShownCue(n, cues[Z(n)].cue);
      if (const unsigned runs = game::WalkAnimations(cues, n)) animator_.Get().Animate(runs, n);
    }
    if (!shortForm) {
      RaiseBanner(game::FieldingBanner(n));
      RaiseLineIcons(n);
    }
    if (!narrated) Pause();
    const std::string text = platform::Trim(texts[Z(n)]);
    if (text != ".." && narrated && !game::PlayedUnseen()) sounds_.Get().Speak(text);
  }
  if (peer_.Get().Connected()) {
    peer_.Get().SendPlay();
    WaitForPeerView();
  }
  if (settleAfter) {
    // From the stretch of a single on, the batter has turned round first.
    if (game::SingleStretchPending()) animator_.Get().SingleStretchStarts();
    // Settled as an unwatched play settles it: the same decisions, the same
    // draws. Its lines come through ShowPlayLine into the rows left here.
    engine::SettleContinuationAtOnce();
  }
  NoteShown();
  Exits();
  Finish();
  --showing_;
}

void ScreenPresenter::PlayResolved() {
  game::sound::PlayResolved();
  game::sound::DropLineHitSounds();
  KeepPlay();
  marker_->PlayResolved();
}

void ScreenPresenter::KeepPlay() { kept_ = game::KeepPlayNow(); }

void ScreenPresenter::Exits() {
  if (Setup(gs::ShowChalkboard) != 1 || Setup(gs::LimitVideoExtras) != 0) return;
  const game::ExitFlags& flags = kept_.exits;
  if (!game::ExitsShown(flags)) return;
  const std::vector<int> who = game::ScuffleParticipants(flags);
  const double height = field_->Screen().markers.fielder[0].height / kTwipsPerPixel;
  // The jitter is the display's: drawing from the game's source would change a seeded game.
  const auto draw01 = [] { return (platform::DisplayRandomNumber(1000) - 1) / 1000.0; };
  for (int pass = 0; pass < game::kScufflePasses; ++pass) {
    std::vector<std::array<double, 2>> moves;
    for (std::size_t k = 0; k < who.size(); ++k) moves.push_back(game::ScuffleMove(height, draw01));
    animator_.Get().Scuffle(who, moves);
    Wait(100);
  }
  for (const int code : game::ExitOrder(flags)) animator_.Get().AnimatePlayerExit(code);
}

void ScreenPresenter::Finish() {
  panel_->SetErrorLight(Q(game::ErrorLightCaption(game::ScoringDecision())));
  const std::string word = game::ResultWord();
  // A marker the engine built while the play's step ran unshown comes now,
  // unless the pop-up before the lines already marked the play.
  if (!marker_->Held()) marker_->ShowKept();
  markerShown_ = markerShown_ || game::BallMarkerShown();
  // The first pop-up step again, on the play as its base running left it (a
  // wild pitch's word, a runner's call): it acts only while no marker stands.
  FirstPopupStep(game::KeepPlayNow());
  const engine::PopupChoices choices = engine::CurrentPopupChoices();
  game::PopupChoices popupChoices{};
  for (std::size_t k = 0; k < choices.size(); ++k) popupChoices[k] = choices[k];
  // The play settled, the play-call box and the rest come back.
  if (statsHidden_) {
    statsHidden_ = false;
    screen_.HideStatsForVideo(false);
  }
  if (const std::string kind = game::SecondPopupStep(word, popupChoices); !kind.empty()) BuildMarker(kind);
  marker_->HoldDraws(false);
  if (word == "RAINDELAY" && !game::dialogs::HeadToHead())
    platform::ShowMessage("Rain delay. Check your pitchers!", "Rain delay. Check your pitchers!");
  SpectatorMoment();
  for (QLabel* icon : {banner_, ejected_, injured_}) BlinkAway(icon);
  if (Setup(gs::ShowChalkboard) == 1) Wait(500);
  ShowMilestone();
  animator_.Get().PlayShown();
  // A plate appearance that ended starts the next one's pitch letters afresh.
  if (!game::PlateAppearanceGoesOn(word)) {
    pitchSequence_.clear();
    field_->SetPitchSequence(pitchSequence_);
  }
  marker_->SetWalking(false);
  screen_.HoldInput(false);
}

// The pop-up before the play's lines: a close play at first, a steal or
// pickoff, a ball or strike, each as its choice allows. A marker it draws is
// the play's one; none drawn later in the play replaces it.
void ScreenPresenter::FirstPopups() {
  markerShown_ = game::BallMarkerShown();
  FirstPopupStep(kept_);
  marker_->HoldDraws(markerShown_ && !game::BallMarkerShown());
}

void ScreenPresenter::FirstPopupStep(const game::KeptPlay& play) {
  game::PopupInput pop;
  pop.resultWord = game::ResultWord();
  pop.markerVisible = !marker_->Caption().isEmpty();
  pop.bangMarker = play.bangMarker;
  pop.stealOn = play.stealOn;
  pop.pickoffThrow = play.pickoffThrow;
  pop.pickoffMode = play.pickoffMode;
  pop.runnerSafe = play.runnerSafe;
  const engine::PopupChoices choices = engine::CurrentPopupChoices();
  for (std::size_t k = 0; k < choices.size(); ++k) pop.choices[k] = choices[k];
  const game::FirstPopups first = game::FirstPopupStep(pop);
  if (!first.atOnce.empty()) BuildMarker(first.atOnce);
  if (!first.delayed.empty()) {
    for (int k = 0; k < 5; ++k) Wait(100);
    BuildMarker(first.delayed);
  }
}

// The pop-up through the engine's marker, drawn from the display's source.
void ScreenPresenter::BuildMarker(const std::string& kind) {
  engine::BuildShownBallMarker(kind, markerShown_, [](int n) { return platform::DisplayRandomNumber(n); });
}

void ScreenPresenter::ShowPlay() {
  KeepPlay();
  if (Showing() || game::Zooming()) {
    // Never a play inside a play, and nothing shown while the zoom plays
    // ahead: the decision is settled now, as when nobody watches.
    engine::SettleContinuationAtOnce();
    shownThrough_ = 0;
    shownLastText_.clear();
    return;
  }
  Walk(true);
}

void ScreenPresenter::ShowWatchedPlay() {
  if (Showing() || game::Zooming()) return;
  Walk(false);
}

void ScreenPresenter::AskBaseCoach() {
  ++questionsAsked_;
  if (screen_.LinkAsksBaseCoach()) return;
  if (game::LinkedGame() && peer_.Get().Connected() && game::BaseCoachSide() != game::LocalSide()) {
    peer_.Get().SendBaseCoachQuestion();
    std::string answer;
    // The wait ends at the league's decision clock (a minute without one).
    const game::PeerWait why = game::WaitForPeer([&] { return peer_.Get().BaseCoachAnswer(answer); }, peer_.Get(),
                                                 [this](int ms) { Wait(ms); }, game::dialogs::AnswerWaitSeconds() * 1000);
    if (why == game::PeerWait::Done) {
      game::SendRunner(!answer.empty() && platform::UCase(answer.substr(answer.size() - 1)) == "Y");
      return;
    }
    game::SendRunner(false);
    platform::ShowMessage(game::PeerGaveUpText(why, true), "Head To Head");
    return;
  }
  game::SendRunner(false);
  // A question put while another is up fills the open window afresh and
  // takes the answer standing ("N"); the open question keeps its own.
  if (questionOpen_) {
    if (WindowsAnswer()) screen_.RefillBaseCoachWindow();
    game::ShowingBaseCoach(false);
    return;
  }
  questionOpen_ = true;
  if (WindowsAnswer() && screen_.AskBaseCoachWindow()) {
    game::ShowingBaseCoach(false);
    questionOpen_ = false;
    return;
  }
  game::ShowingBaseCoach(true);
  const std::string situation = game::LastPlayShown();
  const std::string text = (situation.empty() ? "" : situation + ". ") + game::BaseCoachQuestion();
  game::SendRunner(platform::AskYesNo(platform::Cp1252ToUtf8(text), "Base Coach", false));
  game::ShowingBaseCoach(false);
  questionOpen_ = false;
}

}  // namespace halvar::ui
