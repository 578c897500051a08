#include "ui/platform/screen_fit.h"
#include "ui/schedule/news_window.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include <cstdlib>

#include "engine/core/game_state.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/dialogs.h"
#include "records/schedule_game_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/playoffs/league_news.h"
#include "season/schedule/schedule_games.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {

namespace {

// The report file is written; the viewer shows it as its kind asks. True
// when the program's own report window showed it and has closed.
bool ShowReport(const std::string& kind) {
  reports::Viewer().ReportKind = kind;
  return reports::StatReportInOwnWindow();
}

// Kept for the run and hidden by Ok; each activation shows the latest day
// played again, so only the window itself (its place and size) outlives it.
class NewsWindow : public QDialog {
 public:
  explicit NewsWindow(QWidget* parent);
  // The latest day played is shown, and the league's date in memory moves to
  // it; the rules file keeps its own stored date, and a date click changes
  // only what is shown.
  void Activate();

 private:
  void Show(int month, int day);
  void ShowHeadline(int row);
  void Print();
  // Back from the program's own report window the news window is active again.
  void ShowReportAndReturn(const std::string& kind);

  void mouseMoveEvent(QMouseEvent* event) override;

  season::DayNews news_;
  // A date clicked: the next move of the pointer over the window gives the focus to the scheduled games.
  bool dateClicked_ = false;
  // While View/Print walks the headlines their selection opens no box.
  bool printing_ = false;
  QCalendarWidget* calendar_;
  QGroupBox* transactions_;
  QGroupBox* daily_;
  QListWidget* active_;
  QListWidget* inactive_;
  QListWidget* headlines_;
  QListWidget* scheduled_;
};

NewsWindow::NewsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("League News");
  setObjectName("BBNEWS");
  auto* layout = new QGridLayout(this);
  calendar_ = new QCalendarWidget;
  calendar_->setObjectName("MonthView");
  layout->addWidget(calendar_, 0, 0, 2, 1);
  transactions_ = new QGroupBox("Transactions for");
  auto* tLayout = new QGridLayout(transactions_);
  active_ = new QListWidget;
  inactive_ = new QListWidget;
  tLayout->addWidget(new QLabel("Active"), 0, 0);
  tLayout->addWidget(new QLabel("Inactive"), 0, 1);
  tLayout->addWidget(active_, 1, 0);
  tLayout->addWidget(inactive_, 1, 1);
  layout->addWidget(transactions_, 0, 1);
  daily_ = new QGroupBox("News for");
  auto* dLayout = new QGridLayout(daily_);
  headlines_ = new QListWidget;
  scheduled_ = new QListWidget;
  dLayout->addWidget(new QLabel("Headlines - Click to view box score."), 0, 0);
  dLayout->addWidget(headlines_, 1, 0);
  dLayout->addWidget(new QLabel("Scheduled Games"), 2, 0);
  dLayout->addWidget(scheduled_, 3, 0);
  layout->addWidget(daily_, 1, 1);
  auto* print = new QPushButton("View/Print");
  auto* ok = new QPushButton("Ok");
  layout->addWidget(print, 2, 0);
  layout->addWidget(ok, 2, 1);
  OpenFitted(this, {1100, 700});
  setMouseTracking(true);
  connect(calendar_, &QCalendarWidget::clicked, this, [this](const QDate& date) {
    dateClicked_ = true;
    Show(date.month(), date.day());
  });
  connect(headlines_, &QListWidget::itemClicked, this, [this](QListWidgetItem*) {
    if (!printing_) ShowHeadline(headlines_->currentRow());
  });
  connect(print, &QPushButton::clicked, this, [this] { Print(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    dateClicked_ = false;
    accept();
  });
}

void NewsWindow::Activate() {
  // The news and the schedule as the league files hold them now.
  league::LoadNews();
  league::LoadSchedule();
  const auto [month, day] = season::LatestPlayedDate();
  engine::TheGame().Today.month = month;
  engine::TheGame().Today.day = day;
  const int year = season::ScheduleYear();
  calendar_->setSelectedDate(QDate(year > 0 ? year : 2001, month, day));
  Show(month, day);
}

void NewsWindow::Show(int month, int day) {
  news_ = season::NewsOfDate(month, day);
  transactions_->setTitle(ToQt("Transactions for " + news_.date));
  daily_->setTitle(ToQt("News for " + news_.date));
  active_->clear();
  inactive_->clear();
  headlines_->clear();
  scheduled_->clear();
  for (const auto& r : news_.joins) active_->addItem(ToQt(r));
  for (const auto& r : news_.leaves) inactive_->addItem(ToQt(r));
  for (const auto& h : news_.headlines) headlines_->addItem(ToQt(h.text));
  for (const auto& g : news_.scheduled) scheduled_->addItem(ToQt(g));
}

void NewsWindow::ShowHeadline(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= news_.headlines.size()) return;
  const std::string box = season::GameBoxFileName(news_.headlines[static_cast<std::size_t>(row)].game);
  const int number = box.size() > 3 ? std::atoi(box.c_str() + 3) : 0;
  const auto report =
      number > 0 ? season::ShowStoredGame(number, season::StoredReport::BoxScore) : season::StoredGameReport{};
  if (!report.ok) {
    platform::ShowMessage(report.message.empty() ? "Box file is not available!" : report.message, "League News");
    return;
  }
  ShowReportAndReturn("BOX");
}

void NewsWindow::mouseMoveEvent(QMouseEvent* event) {
  if (dateClicked_) {
    dateClicked_ = false;
    scheduled_->setFocus();
  }
  QDialog::mouseMoveEvent(event);
}

void NewsWindow::Print() {
  // Each headline is chosen in turn as it is read for the report.
  printing_ = true;
  for (int row = 0; row < headlines_->count(); ++row) headlines_->setCurrentRow(row);
  const bool written = season::WriteReportFile(season::NewsReportLines(news_));
  printing_ = false;
  if (!written) {
    platform::ShowMessage("The report file could not be written.", "League News");
    return;
  }
  ShowReportAndReturn("NEWS");
}

void NewsWindow::ShowReportAndReturn(const std::string& kind) {
  if (ShowReport(kind)) Activate();
}

}  // namespace

void OpenNewsWindow(QWidget* parent) {
  static QPointer<NewsWindow> kept;
  NewsWindow& window = KeptWindow(kept, parent, [](QWidget* owner) { return new NewsWindow(owner); });
  window.Activate();
  window.exec();
}

}  // namespace halvar::ui
