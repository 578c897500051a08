#include "ui/schedule/standings_by_date_window.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "records/team_record.h"
#include "reports/dispatcher.h"
#include "reports/leaders/league_reports.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/playoffs/standings_by_date.h"
#include "ui/platform/kept_window.h"
#include "ui/setup/opening_page.h"

namespace halvar::ui {

namespace {

// The season of the active club with the lowest number; 2011 without one.
int CalendarYear() {
  const auto& teams = league::League().teams.TeamTable;
  int year = 2011;
  for (int t = 80; t >= 1; --t) {
    const auto& club = teams[static_cast<std::size_t>(t)];
    if (club.Get(records::team::Active) == 1) year = club.Get(records::team::Year);
  }
  return year > 1850 && year < 2100 ? year : 2011;
}

// A click on a date is held until the pointer next moves over the window,
// which then hands the focus to Cancel: only a double-click builds standings.
class DateClickWatch : public QObject {
 public:
  DateClickWatch(QWidget* window, QPushButton* cancel) : QObject(window), cancel_(cancel) {
    window->setMouseTracking(true);
    window->installEventFilter(this);
  }
  void Clicked() { clicked_ = true; }
  void Clear() { clicked_ = false; }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::MouseMove && clicked_) {
      clicked_ = false;
      cancel_->setFocus();
    }
    return QObject::eventFilter(watched, e);
  }

 private:
  QPushButton* cancel_;
  bool clicked_ = false;
};

// Hidden by Cancel and kept for the run: each showing sets only the
// calendar's year, so the month and day chosen last stay chosen.
class StandingsByDateWindow : public QDialog {
 public:
  explicit StandingsByDateWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle("Standings By Date");
    auto* layout = new QVBoxLayout(this);
    calendar_ = new QCalendarWidget;
    calendar_->setObjectName("StandingsCalendar");
    const QDate today = QDate::currentDate();
    calendar_->setSelectedDate(today);
    layout->addWidget(calendar_);
    layout->addWidget(new QLabel("Double-click date to view standings."));
    auto* cancel = new QPushButton("Cancel");
    layout->addWidget(cancel);
    auto* watch = new DateClickWatch(this, cancel);
    connect(calendar_, &QCalendarWidget::clicked, watch, [watch](const QDate&) { watch->Clicked(); });
    connect(cancel, &QPushButton::clicked, this, [this, watch] {
      watch->Clear();
      reject();
    });
    connect(calendar_, &QCalendarWidget::activated, this, [this, watch](const QDate& date) { Show(date, watch); });
    Activate();
  }
  void Activate() {
    const QDate shown = calendar_->selectedDate();
    const int year = CalendarYear();
    calendar_->setSelectedDate(
        QDate(year, shown.month(), std::min(shown.day(), QDate(year, shown.month(), 1).daysInMonth())));
  }

 private:
  void Show(const QDate& date, DateClickWatch* watch) {
    const int month = date.month(), day = date.day();
    const season::DateStandings standings = season::StandingsOnDate(month, day);
    if (!standings.refusal.empty()) {
      platform::ShowMessage(standings.refusal, standings.refusal);
      return;
    }
    watch->Clicked();
    // The main window's page shows the date's standings too, until it is next painted.
    OpeningPageUnder(this).PaintStandingsOnDate(standings.teams, month, day);
    if (!season::WriteReportFile(reports::leaders::StandingsOnDateReportLines(standings, month, day))) {
      platform::ShowMessage("The report file could not be written.", "Standings By Date");
      return;
    }
    reports::Viewer().ReportKind = "STANDINGS";
    reports::StatReportXXX();
  }

  QCalendarWidget* calendar_ = nullptr;
};

}  // namespace

void OpenStandingsByDate(QWidget* parent) {
  static QPointer<StandingsByDateWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new StandingsByDateWindow(owner); },
           [](StandingsByDateWindow& w) { w.Activate(); });
}

}  // namespace halvar::ui
