#include "ui/editors/card_dialogs.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "rosters/editors/card_edits.h"

namespace halvar::ui::editors {

namespace {

namespace ed = halvar::rosters::editors;
namespace player = records::player;

QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }

}  // namespace

bool CardEditorWindows::EditInjuryStatus(QWidget* parent, records::PlayerRecord& p) {
  const records::PlayerRecord before = p;
  QDialog d(parent);
  d.setObjectName("BBEditInjuryStatus");
  d.setWindowTitle(Text(ed::CardEditCaption("Edit Injury Status", p)));
  auto* page = new QVBoxLayout(&d);
  page->addWidget(new QLabel("Select injury return date and click OK.", &d));
  auto* months = new QComboBox(&d);
  months->setObjectName("ReturnMonthList");
  auto* days = new QComboBox(&d);
  days->setObjectName("ReturnDayList");
  months->addItem("No Injury");
  for (int m = 1; m <= 12; ++m) months->addItem(Text(league::League().names.MonthFullNames[static_cast<std::size_t>(m)]));
  days->addItem("No Injury");
  for (int day = 1; day <= 31; ++day) days->addItem(QString::number(day));
  const int month = p.Get(player::InjuredUntilMonth), day = p.Get(player::InjuredUntilDay);
  months->setCurrentIndex(month <= 12 ? month : 0);
  days->setCurrentIndex(day <= 31 ? day : 0);
  auto* row = new QHBoxLayout;
  row->addWidget(months);
  row->addWidget(days);
  page->addLayout(row);
  auto* ok = new QPushButton("Ok", &d);
  page->addWidget(ok);
  QObject::connect(ok, &QPushButton::clicked, &d, &QDialog::accept);
  // No cancel: closing the dialog leaves the date as it was.
  if (d.exec() != QDialog::Accepted) return false;
  ed::SetInjuryReturn(p, months->currentIndex(), days->currentIndex());
  return p.bytes != before.bytes;
}

bool CardEditorWindows::ChangeOriginalTeam(QWidget* parent, records::PlayerRecord& p) {
  const records::PlayerRecord before = p;
  QDialog d(parent);
  d.setObjectName("BbChangeOriginalTeamForm");
  d.setWindowTitle(Text(ed::CardEditCaption("Change Original Team", p)));
  auto* page = new QVBoxLayout(&d);
  auto* text = new QLineEdit(Text(platform::Trim(p.Get(player::OriginalTeam))), &d);
  text->setObjectName("Text1");
  text->setMaxLength(3);
  page->addWidget(text);
  auto* row = new QHBoxLayout;
  auto* save = new QPushButton("Save", &d);
  auto* cancel = new QPushButton("Cancel", &d);
  row->addWidget(save);
  row->addWidget(cancel);
  page->addLayout(row);
  QObject::connect(save, &QPushButton::clicked, &d, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, &d, &QDialog::reject);
  if (d.exec() != QDialog::Accepted) return false;
  ed::SetOriginalTeam(p, platform::Utf8ToCp1252(text->text().toStdString()));
  return p.bytes != before.bytes;
}

}  // namespace halvar::ui::editors
