#include "ui/schedule/standings_by_date_window.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QEvent>
#include <QLabel>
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

}  // namespace

void OpenStandingsByDate(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Standings By Date");
  auto* layout = new QVBoxLayout(&dialog);
  auto* calendar = new QCalendarWidget;
  calendar->setObjectName("StandingsCalendar");
  // The calendar keeps its month and day; only its year becomes the season's.
  const QDate today = QDate::currentDate();
  const int year = CalendarYear();
  calendar->setSelectedDate(QDate(year, today.month(), std::min(today.day(), QDate(year, today.month(), 1).daysInMonth())));
  layout->addWidget(calendar);
  layout->addWidget(new QLabel("Double-click date to view standings."));
  auto* cancel = new QPushButton("Cancel");
  layout->addWidget(cancel);
  auto* watch = new DateClickWatch(&dialog, cancel);
  QObject::connect(calendar, &QCalendarWidget::clicked, watch, [watch](const QDate&) { watch->Clicked(); });
  QObject::connect(cancel, &QPushButton::clicked, &dialog, [&dialog, watch] {
    watch->Clear();
    dialog.reject();
  });
  QObject::connect(calendar, &QCalendarWidget::activated, &dialog, [&dialog, watch](const QDate& date) {
    const int month = date.month(), day = date.day();
    const season::DateStandings standings = season::StandingsOnDate(month, day);
    if (!standings.refusal.empty()) {
      platform::ShowMessage(standings.refusal, standings.refusal);
      return;
    }
    watch->Clicked();
    // The main window's page shows the date's standings too, until it is next painted.
    OpeningPageUnder(&dialog).PaintStandingsOnDate(standings.teams, month, day);
    if (!season::WriteReportFile(reports::leaders::StandingsOnDateReportLines(standings, month, day))) {
      platform::ShowMessage("The report file could not be written.", "Standings By Date");
      return;
    }
    reports::Viewer().ReportKind = "STANDINGS";
    reports::StatReportXXX();
  });
  dialog.exec();
}

}  // namespace halvar::ui
