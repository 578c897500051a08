#include "ui/schedule/news_window.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <cstdlib>
#include <memory>

#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "records/schedule_game_record.h"
#include "reports/dispatcher.h"
#include "reports/report_state.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "season/playoffs/league_news.h"
#include "season/schedule/schedule_games.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui {


namespace {

// The report file is written; the viewer shows it as its kind asks.
void ShowReport(const std::string& kind) {
  reports::Viewer().ReportKind = kind;
  reports::StatReportXXX();
}

}  // namespace

void OpenNewsWindow(QWidget* parent) {
  QDialog dialog(parent);
  dialog.setWindowTitle("League News");
  auto* layout = new QGridLayout(&dialog);
  auto* calendar = new QCalendarWidget;
  layout->addWidget(calendar, 0, 0, 2, 1);
  auto* transactions = new QGroupBox("Transactions for");
  auto* tLayout = new QGridLayout(transactions);
  auto* active = new QListWidget;
  auto* inactive = new QListWidget;
  tLayout->addWidget(new QLabel("Active"), 0, 0);
  tLayout->addWidget(new QLabel("Inactive"), 0, 1);
  tLayout->addWidget(active, 1, 0);
  tLayout->addWidget(inactive, 1, 1);
  layout->addWidget(transactions, 0, 1);
  auto* daily = new QGroupBox("News for");
  auto* dLayout = new QGridLayout(daily);
  auto* headlines = new QListWidget;
  auto* scheduled = new QListWidget;
  dLayout->addWidget(new QLabel("Headlines - Click to view box score."), 0, 0);
  dLayout->addWidget(headlines, 1, 0);
  dLayout->addWidget(new QLabel("Scheduled Games"), 2, 0);
  dLayout->addWidget(scheduled, 3, 0);
  layout->addWidget(daily, 1, 1);
  auto* print = new QPushButton("View/Print");
  auto* ok = new QPushButton("Ok");
  layout->addWidget(print, 2, 0);
  layout->addWidget(ok, 2, 1);
  dialog.resize(1100, 700);

  auto news = std::make_shared<season::DayNews>();
  const auto show = [=](int month, int day) {
    *news = season::NewsOfDate(month, day);
    transactions->setTitle(ToQt("Transactions for " + news->date));
    daily->setTitle(ToQt("News for " + news->date));
    active->clear();
    inactive->clear();
    headlines->clear();
    scheduled->clear();
    for (const auto& r : news->joins) active->addItem(ToQt(r));
    for (const auto& r : news->leaves) inactive->addItem(ToQt(r));
    for (const auto& h : news->headlines) headlines->addItem(ToQt(h.text));
    for (const auto& g : news->scheduled) scheduled->addItem(ToQt(g));
  };
  // Each activation shows the latest day played, and the league's date in
  // memory moves to it; the rules file keeps its own stored date, and a date
  // click changes only what is shown.
  const auto activate = [=] {
    const auto [month, day] = season::LatestPlayedDate();
    engine::TheGame().Today.month = month;
    engine::TheGame().Today.day = day;
    const int year = season::ScheduleYear();
    calendar->setSelectedDate(QDate(year > 0 ? year : 2001, month, day));
    show(month, day);
  };
  // Back from the program's own report window the news window is active again.
  const auto showReport = [=](const std::string& kind) {
    ShowReport(kind);
    if (reports::ReportStyleFor(kind) == reports::kTraditionalStyle) activate();
  };
  activate();
  QObject::connect(calendar, &QCalendarWidget::clicked, &dialog,
                   [=](const QDate& date) {
                     show(date.month(), date.day());
                     scheduled->setFocus();
                   });
  QObject::connect(headlines, &QListWidget::itemClicked, &dialog, [=](QListWidgetItem*) {
    const int row = headlines->currentRow();
    if (row < 0 || static_cast<std::size_t>(row) >= news->headlines.size()) return;
    const std::string box = season::GameBoxFileName(news->headlines[row].game);
    const int number = box.size() > 3 ? std::atoi(box.c_str() + 3) : 0;
    const auto report = number > 0 ? season::ShowStoredGame(number, season::StoredReport::BoxScore)
                                   : season::StoredGameReport{};
    if (!report.ok) {
      platform::ShowMessage(report.message.empty() ? "Box file is not available!" : report.message, "League News");
      return;
    }
    showReport("BOX");
  });
  QObject::connect(print, &QPushButton::clicked, &dialog, [=] {
    if (!season::WriteReportFile(season::NewsReportLines(*news))) {
      platform::ShowMessage("The report file could not be written.", "League News");
      return;
    }
    showReport("NEWS");
  });
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  dialog.exec();
}

}  // namespace halvar::ui
