#include "ui/schedule/exhibition_window.h"

#include <functional>
#include <utility>

#include <QCalendarWidget>
#include <QEvent>
#include <QEventLoop>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>

#include "engine/core/game_state.h"
#include "engine/running/base_coach.h"
#include "game/game_session.h"
#include "league/files/folders.h"
#include "league/files/club_face.h"
#include "league/files/club_colours.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "league/files/side_folders.h"
#include "league/files/teams.h"
#include "platform/dialogs.h"
#include "records/park_record.h"
#include "records/team_record.h"
#include "season/schedule/schedule_games.h"
#include "season/setup/off_schedule_game.h"
#include "ui/gamescreen/game_screen_window.h"
#include "ui/platform/drive_folder_list.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui {

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

QString Rgb(std::int32_t colour) {
  // Colours are stored as the Windows long: red in the low byte.
  return QString("rgb(%1, %2, %3)").arg(colour & 0xFF).arg((colour >> 8) & 0xFF).arg((colour >> 16) & 0xFF);
}

// A game left unfinished is no longer in progress.
void LeaveGame() { league::Game().GameInProgress = false; }

// Tells when a window is put away (closed, hidden by its own steps); a
// minimised window is not.
class ScreenHidden : public QObject {
 public:
  ScreenHidden(QWidget* screen, std::function<void()> hidden) : screen_(screen), hidden_(std::move(hidden)) {
    screen->installEventFilter(this);
  }
  ~ScreenHidden() override { screen_->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == screen_ && e->type() == QEvent::Hide && !e->spontaneous()) hidden_();
    return QObject::eventFilter(watched, e);
  }

 private:
  QWidget* screen_;
  std::function<void()> hidden_;
};

const char* SideCaption(int side) { return side == 1 ? "Visiting Team" : "Home Team"; }

}  // namespace

// The printed team summary: two empty lines, the heading at column 20, the
// batters from the left edge and, from half the picture's width plus 270
// twips, the pitchers, starting again under the heading. Its text stays the
// label's, as printed.
class TeamSummaryPicture : public QLabel {
 public:
  TeamSummaryPicture() { setFont(QFont("Courier New", 8)); }
  void Print(const season::TeamSummary& summary) {
    summary_ = summary;
    printed_ = true;
    QString text = "\n\n" + ToQt(summary.heading) + "\n";
    // Each line as the picture shows it: a batter, then the pitcher beside him.
    for (std::size_t k = 0; k < std::max(summary.batters.size(), summary.pitchers.size()); ++k) {
      std::string line = k < summary.batters.size() ? summary.batters[k] : "";
      if (k < summary.pitchers.size()) line.resize(38, ' '), line += summary.pitchers[k];
      text += ToQt(line) + "\n";
    }
    setText(text);
    update();
  }
  void Wipe(QColor back) {
    printed_ = false;
    back_ = back;
    clear();
    update();
  }
  void SetColours(QColor text, QColor back) {
    text_ = text;
    back_ = back;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), back_);
    if (!printed_) return;
    painter.setFont(font());
    painter.setPen(text_);
    const QFontMetrics m(font());
    const int line = m.lineSpacing();
    int y = 2 * line;
    painter.drawText(QPoint(0, y + m.ascent()), ToQt(summary_.heading));
    y += line;
    const int layoutTop = y;
    for (const auto& b : summary_.batters) {
      painter.drawText(QPoint(0, y + m.ascent()), ToQt(b));
      y += line;
    }
    const int left = width() / 2 + 270 / 15;
    y = layoutTop;
    for (const auto& p : summary_.pitchers) {
      painter.drawText(QPoint(left, y + m.ascent()), ToQt(p));
      y += line;
    }
  }

 private:
  season::TeamSummary summary_;
  bool printed_ = false;
  QColor text_ = Qt::black, back_ = Qt::white;
};

QLabel* ExhibitionWindow::Summary(int side) const { return summaries_[static_cast<std::size_t>(side)]; }

ExhibitionWindow::ExhibitionWindow(season::SpecialGameKind kind, QWidget* parent) : QDialog(parent), kind_(kind) {
  SetBackgroundPicture(*this, league::TexturePicture());
  // The window fits its screen; a smaller screen scrolls its page.
  QWidget* page = ScrollingPage(this, {0, 0});
  auto* outer = new QVBoxLayout(page);
  // Laid over both folder lists in a league game, outside the layout.
  notice_ = new QLabel("League Game\nAll teams must come from the league folder.", page);
  notice_->setObjectName("LeagueGamePicture");
  notice_->setAlignment(Qt::AlignCenter);
  notice_->setAutoFillBackground(true);
  notice_->setStyleSheet("background: rgb(255, 255, 192); border: 1px solid gray; font-weight: bold;");
  notice_->hide();
  auto* teams = new QHBoxLayout;
  for (int side = 1; side <= 2; ++side) {
    auto* frame = new QGroupBox(SideCaption(side));
    auto* layout = new QVBoxLayout(frame);
    // Any folder the drives hold, as a folder list climbs and enters them.
    folders_[Z(side)] = new DriveFolderList;
    folders_[Z(side)]->setObjectName(QString("TeamDir%1").arg(side));
    labels_[Z(side)] = new QLabel(SideCaption(side));
    labels_[Z(side)]->setAutoFillBackground(true);
    lists_[Z(side)] = new QListWidget;
    summaries_[Z(side)] = new TeamSummaryPicture;
    summaries_[Z(side)]->setObjectName(QString("TeamRosterPicture%1").arg(side));
    summaries_[Z(side)]->setMinimumHeight(150);
    layout->addWidget(folders_[Z(side)]);
    layout->addWidget(labels_[Z(side)]);
    thirdLines_[Z(side)] = new QFrame;
    thirdLines_[Z(side)]->setObjectName(QString("ThirdColorLine%1").arg(side));
    thirdLines_[Z(side)]->setFixedHeight(4);
    thirdLines_[Z(side)]->setAutoFillBackground(true);
    layout->addWidget(thirdLines_[Z(side)]);
    layout->addWidget(lists_[Z(side)], 1);
    layout->addWidget(summaries_[Z(side)]);
    teams->addWidget(frame, 1);
    connect(lists_[Z(side)], &QListWidget::currentRowChanged, this, [this, side](int row) {
      const auto& clubs = sideClubs_[Z(side)];
      if (row >= 0 && Z(row) < clubs.size()) ChooseTeam(side, clubs[Z(row)].team);
    });
    folders_[Z(side)]->onChanged = [this, side] {
      if (!settingFolders_) FolderShown(side);
    };
  }
  outer->addLayout(teams, 1);
  for (int side = 1; side <= 2; ++side) folders_[Z(side)]->installEventFilter(this);
  auto* bottom = new QHBoxLayout;
  auto* parkFrame = new QGroupBox("Play At:");
  auto* parkLayout = new QVBoxLayout(parkFrame);
  parks_ = new QListWidget;
  parkLayout->addWidget(parks_);
  bottom->addWidget(parkFrame, 1);
  auto* timeFrame = new QGroupBox;
  auto* timeLayout = new QVBoxLayout(timeFrame);
  day_ = new QRadioButton("Day Game");
  night_ = new QRadioButton("Night Game");
  day_->setObjectName("DayOption");
  night_->setObjectName("NightOption");
  night_->setChecked(true);
  timeLayout->addWidget(day_);
  timeLayout->addWidget(night_);
  timeLayout->addStretch();
  bottom->addWidget(timeFrame);
  calendar_ = new QCalendarWidget;
  calendar_->setGridVisible(true);
  bottom->addWidget(calendar_);
  outer->addLayout(bottom);
  auto* buttons = new QHBoxLayout;
  auto* play = new QPushButton("&Play");
  auto* cancel = new QPushButton("&Cancel");
  buttons->addStretch();
  buttons->addWidget(play);
  buttons->addWidget(cancel);
  outer->addLayout(buttons);
  FitToScreen(this, {1100, 820});
  connect(parks_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0 && Z(row) < parkNumbers_.size()) choice_.park = parkNumbers_[Z(row)];
  });
  connect(calendar_, &QCalendarWidget::selectionChanged, this, [this] {
    choice_.month = calendar_->selectedDate().month();
    choice_.day = calendar_->selectedDate().day();
  });
  connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) { DateClicked(date); });
  connect(day_, &QRadioButton::toggled, this, [this](bool on) { choice_.night = !on; });
  connect(play, &QPushButton::clicked, this, [this] { PlayCommand(); });
  connect(cancel, &QPushButton::clicked, this, [this] {
    cancelled_ = true;
    // The game screen's players and sounds stop.
    SilenceGameScreens();
    reject();
  });
}

void ExhibitionWindow::Activate(season::SpecialGameKind kind) {
  kind_ = kind;
  const bool league = kind_ == season::SpecialGameKind::League;
  setWindowTitle(league ? "Choose Teams For An Unscheduled League Game." : "Choose Teams For An Exhibition Game.");
  notice_->setVisible(league);
  PlaceNotice();
  choice_ = {};
  choice_.kind = kind_;
  // Club 1's season, where it has one; else the calendar's year stands.
  const int year = league::LeagueSeasonYear();
  const int shownYear = year >= 1850 && year <= 2100 ? year : calendar_->selectedDate().year();
  // A league game keeps the calendar's month and day, in the season's year.
  const QDate last = calendar_->selectedDate();
  const QDate kept(shownYear, last.month(), std::min(last.day(), QDate(shownYear, last.month(), 1).daysInMonth()));
  const QDate date = !league ? QDate(shownYear, 4, 1) : kept;
  calendar_->setSelectedDate(date.isValid() ? date : QDate(shownYear, 4, 1));
  // An exhibition opens on April 1, and so does the league date; a league
  // game leaves the league date as it stands.
  if (!league) {
    engine::TheGame().Today.month = 4;
    engine::TheGame().Today.day = 1;
  }
  cancelled_ = false;
  // Day and night are both offered in every season; the choice made last stays.
  choice_.night = night_->isChecked();
  choice_.month = calendar_->selectedDate().month();
  choice_.day = calendar_->selectedDate().day();
  // Entries 1 to 700 of the sorted park list.
  parks_->clear();
  parkNumbers_.clear();
  for (const league::NamedPark& park : league::ParksInOrder(700)) {
    parkNumbers_.push_back(park.park);
    parks_->addItem(ToQt(park.name));
  }
  for (int side = 1; side <= 2; ++side) {
    DriveFolderList* list = folders_[Z(side)];
    settingFolders_ = true;
    list->SetFolder(league::LeagueFolderPath());
    settingFolders_ = false;
    // A league game's clubs all come from the league folder.
    list->setEnabled(!league);
    sideFolders_[Z(side)].clear();
    FillTeamList(side);
  }
}

// At the left and top of the visitors' folder list, as wide as both frames
// together and as high as the folder lists.
void ExhibitionWindow::PlaceNotice() {
  QWidget* page = notice_->parentWidget();
  QWidget* visitor = folders_[1];
  QWidget* home = folders_[2];
  const QPoint topLeft = visitor->mapTo(page, QPoint(0, 0));
  const QWidget* homeFrame = home->parentWidget();
  const int right = homeFrame->mapTo(page, QPoint(homeFrame->width(), 0)).x();
  notice_->setGeometry(topLeft.x(), topLeft.y(), std::max(1, right - topLeft.x()),
                       std::max(visitor->height(), home->height()));
  notice_->raise();
}

bool ExhibitionWindow::eventFilter(QObject* watched, QEvent* event) {
  if ((event->type() == QEvent::Resize || event->type() == QEvent::Move) &&
      (watched == folders_[1] || watched == folders_[2]))
    PlaceNotice();
  return QDialog::eventFilter(watched, event);
}

void ExhibitionWindow::FillTeamList(int side) {
  sideClubs_[Z(side)] = season::FolderClubs(sideFolders_[Z(side)].empty() ? league::LeagueFolderPath()
                                                                          : sideFolders_[Z(side)]);
  QListWidget* list = lists_[Z(side)];
  const QSignalBlocker block(list);
  list->clear();
  for (const season::FolderClub& c : sideClubs_[Z(side)]) list->addItem(ToQt(c.city));
  (side == 1 ? choice_.visitor : choice_.home) = 0;
  labels_[Z(side)]->setText(SideCaption(side));
  labels_[Z(side)]->setStyleSheet("color: white; background: rgb(255, 0, 0);");
  summaries_[Z(side)]->Wipe(Qt::white);
  thirdLines_[Z(side)]->setStyleSheet("background: transparent;");
}

void ExhibitionWindow::ChooseFolder(int side, const std::string& folder) {
  if (kind_ == season::SpecialGameKind::League) return;
  folders_[Z(side)]->SetFolder(folder);
}

void ExhibitionWindow::FolderShown(int side) {
  if (kind_ == season::SpecialGameKind::League) return;
  std::string folder = folders_[Z(side)]->Folder();
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  sideFolders_[Z(side)] = league::IsOtherLeagueFolder(folder) ? folder : std::string();
  FillTeamList(side);
}

void ExhibitionWindow::ChooseTeam(int side, int team) {
  (side == 1 ? choice_.visitor : choice_.home) = team;
  if (kind_ == season::SpecialGameKind::League) {
    const season::SpecialGameRefusal refused = season::PlayoffAppearanceRefusal(team, side);
    if (!refused.text.empty()) {
      platform::ShowMessage(refused.text, refused.title);
      (side == 1 ? choice_.visitor : choice_.home) = 0;
      labels_[Z(side)]->setText(SideCaption(side));
      labels_[Z(side)]->setStyleSheet("color: white; background: rgb(255, 0, 0);");
      summaries_[Z(side)]->Wipe(QColor(255, 255, 192));
      return;
    }
  } else if (!season::LoadClubFrom(sideFolders_[Z(side)], team, side)) {
    platform::ShowMessage("The club " + std::to_string(team) + " could not be loaded.", "Invalid choice!");
    (side == 1 ? choice_.visitor : choice_.home) = 0;
    return;
  }
  ShowTeam(side);
  // The printed summary: batters by position, and beside them the staff.
  const season::TeamSummary summary = season::SpecialGameTeamSummary(side, team);
  summaries_[Z(side)]->Print(summary);
  if (side == 2) {
    // The home club's park is chosen for it.
    const int park = league::ClubFaceOf(team).park;
    for (std::size_t k = 0; k < parkNumbers_.size(); ++k)
      if (parkNumbers_[k] == park) parks_->setCurrentRow(static_cast<int>(k));
  }
}

void ExhibitionWindow::ShowTeam(int side) {
  const int team = side == 1 ? choice_.visitor : choice_.home;
  const league::ClubFace t = league::ClubFaceOf(team);
  labels_[Z(side)]->setText(QString::number(t.year) + " " + ToQt(season::ClubCity(team)));
  const bool road = side == 1;
  const auto fore = static_cast<std::uint32_t>(road ? t.roadForeground : t.foreground);
  const auto fill = static_cast<std::uint32_t>(road ? t.roadBackground : t.background);
  // As on the game tiles, a colour that cannot be told from the one behind it
  // gives way to white or black.
  const auto text = static_cast<std::int32_t>(league::ReadableTextColour(fore, fill));
  const auto back = static_cast<std::int32_t>(fill);
  labels_[Z(side)]->setStyleSheet("color: " + Rgb(text) + "; background: " + Rgb(back) + "; font-weight: bold;");
  // The summary the other way round: the club's text colour behind its background colour.
  const auto summaryText = static_cast<std::int32_t>(league::ReadableTextColour(fill, fore));
  const auto colour = [](std::uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); };
  summaries_[Z(side)]->SetColours(colour(static_cast<std::uint32_t>(summaryText)), colour(fore));
  thirdLines_[Z(side)]->setStyleSheet("background: " + Rgb(static_cast<std::int32_t>(t.thirdColor)) + ";");
}

void ExhibitionWindow::ChoosePark(int park) {
  for (std::size_t k = 0; k < parkNumbers_.size(); ++k)
    if (parkNumbers_[k] == park) parks_->setCurrentRow(static_cast<int>(k));
}

void ExhibitionWindow::SetDate(int month, int day) {
  calendar_->setSelectedDate(QDate(calendar_->selectedDate().year(), month, day));
  DateClicked(calendar_->selectedDate());
}

// A date clicked becomes the league date, its year too, and hands the focus
// on to the park list.
void ExhibitionWindow::DateClicked(const QDate& date) {
  choice_.month = date.month();
  choice_.day = date.day();
  engine::TheGame().Today.month = date.month();
  engine::TheGame().Today.day = date.day();
  engine::TheGame().Today.year = date.year();
  parks_->setFocus();
}

void ExhibitionWindow::SetNight(bool night) { (night ? night_ : day_)->click(); }

bool ExhibitionWindow::CheckPlay() {
  const season::SpecialGameRefusal refused = season::CheckSpecialGame(choice_);
  if (refused.text.empty()) return true;
  platform::ShowMessage(refused.text, refused.title);
  return false;
}

void ExhibitionWindow::PlayCommand() {
  // The league date takes the calendar's month and day before any check.
  engine::TheGame().Today.month = choice_.month;
  engine::TheGame().Today.day = choice_.day;
  // With a date chosen, an exhibition's date takes the season of the
  // lowest-numbered active club, as the team clicks left the table.
  if (kind_ == season::SpecialGameKind::Exhibition && choice_.month != 0 && choice_.day != 0)
    if (const int year = season::FirstActiveClubYear(); year != 0) engine::TheGame().Today.year = year;
  if (!CheckPlay()) return;
  GameScreenWindow screen(this);
  const std::string problem =
      screen.Session().SetUpSpecialGame(choice_.visitor, choice_.home, choice_.park, choice_.month, choice_.day,
                                        choice_.night, kind_ == season::SpecialGameKind::League,
                                        {std::string(), sideFolders_[1], sideFolders_[2]});
  if (!problem.empty()) {
    platform::ShowMessage(problem, "Invalid Game Information");
    return;
  }
  screen.ResetGameScreen();
  hide();
  // Modeless: the main window stays usable beside the screen (its commands wait
  // while a game is in progress). The set-up waits for the screen's end as a
  // modal run would, so what follows comes after the screen's own last step.
  QEventLoop ended;
  ScreenHidden watch(&screen, [&ended] { ended.quit(); });
  screen.show();
  ended.exec();
  const bool finished = screen.Session().Finished();
  accept();
  if (!finished) LeaveGame();
}

void ExhibitionWindow::closeEvent(QCloseEvent* event) {
  LeaveGame();
  if (unloadOnClose_) deleteLater();
  QDialog::closeEvent(event);
}

void BeginExhibition() {
  league::Game().GameInProgress = true;
  league::League().teams.GameType = league::GameKind::Exhibition;
  league::Game().SideTeamNumber = {};
  engine::BaseCoach().BaseCoachShowing = 0;
  engine::TheGame().GameOver = true;
  engine::TheGame().GameUnderway = false;
}

void OpenExhibitionWindow(QWidget* parent, season::SpecialGameKind kind) {
  league::LoadParks();
  // One window for both kinds, hidden by Cancel and Play.
  static QPointer<ExhibitionWindow> kept;
  ExhibitionWindow& window = KeptWindow(kept, parent, [kind](QWidget* owner) { return new ExhibitionWindow(kind, owner); });
  window.UnloadOnClose();
  window.Activate(kind);
  const int closed = window.exec();
  // Cancel, Esc and the close box end the game its opener began: no game is in progress.
  if (closed == QDialog::Rejected) LeaveGame();
  // Cancelled: the name tables and the program setup are read afresh.
  if (closed == QDialog::Rejected && window.Cancelled()) league::RefreshNameTables();
  // The clubs' records as the league holds them, however the window closed.
  league::LoadLeagueTeams();
}

}  // namespace halvar::ui
