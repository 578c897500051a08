#include "ui/schedule/standings_by_date_window.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/dialogs.h"
#include "season/box/report_text.h"
#include "reports/leaders/league_reports.h"
#include "season/schedule/schedule_games.h"
#include "ui/report/report_window.h"

namespace halvar::ui {

void OpenStandingsByDate(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle("Standings By Date");
  auto* layout = new QVBoxLayout(&dialog);
  auto* calendar = new QCalendarWidget;
  const int year = season::ScheduleYear();
  calendar->setSelectedDate(QDate(year > 1850 && year < 2100 ? year : 2011, 4, 1));
  layout->addWidget(calendar);
  layout->addWidget(new QLabel("Double-click date to view standings."));
  auto* cancel = new QPushButton("Cancel");
  layout->addWidget(cancel);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  QObject::connect(calendar, &QCalendarWidget::activated, &dialog, [&dialog](const QDate& date) {
    const auto lines = reports::leaders::StandingsOnDateReportLines(date.month(), date.day());
    if (lines.size() == 1) {
      platform::ShowMessage(lines.front(), lines.front());
      return;
    }
    if (!season::WriteReportFile(lines)) return;
    ReportWindow report(&dialog);
    report.LoadReport();
    report.exec();
  });
  dialog.exec();
}

}  // namespace halvar::ui
