// The team-versus-team game logs window.
#include "ui/gamescreen/versus_dialog.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "game/ingame_reports.h"

namespace halvar::ui {

VersusDialog::VersusDialog(int first, int second, QWidget* parent) : QDialog(parent) {
  setWindowTitle("Team Versus Team Game Logs");
  auto* layout = new QVBoxLayout(this);
  auto* choices = new QHBoxLayout;
  firstList_ = new QComboBox(this);
  secondList_ = new QComboBox(this);
  for (const auto& [team, name] : game::VersusClubs()) {
    // The team number travels as the item's data, so Fill and ChooseClubs work with numbers and
    // not with names or list positions.
    firstList_->addItem(QString::fromStdString(name), team);
    secondList_->addItem(QString::fromStdString(name), team);
  }
  choices->addWidget(firstList_);
  choices->addWidget(secondList_);
  layout->addLayout(choices);
  reportText_ = new QPlainTextEdit(this);
  reportText_->setReadOnly(true);
  reportText_->setLineWrapMode(QPlainTextEdit::NoWrap);
  reportText_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  layout->addWidget(reportText_, 1);
  auto* hide = new QPushButton("Hide", this);
  connect(hide, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(hide, 0, Qt::AlignRight);
  // Connected only now because adding the first item to an empty list already changes its index,
  // and Fill needs both lists and the report box.
  connect(firstList_, &QComboBox::currentIndexChanged, this, [this](int) { Fill(); });
  connect(secondList_, &QComboBox::currentIndexChanged, this, [this](int) { Fill(); });
  resize(860, 560);
  ChooseClubs(first, second);
}

void VersusDialog::ChooseClubs(int first, int second) {
  {
    // With both lists silenced, a new pair gives one report instead of a passing one for the new
    // first club against the old second.
    const QSignalBlocker a(firstList_), b(secondList_);
    // findData gives -1 for a club that is not listed, and max turns that into 0, the first entry.
    firstList_->setCurrentIndex(std::max(0, firstList_->findData(first)));
    secondList_->setCurrentIndex(std::max(0, secondList_->findData(second)));
  }
  // Called directly, since the signals were blocked and an unchanged index would send none.
  Fill();
}

void VersusDialog::Fill() {
  const game::VersusLogs logs =
      game::TeamVersusTeamLogs(firstList_->currentData().toInt(), secondList_->currentData().toInt());
  QString text;
  if (!logs.problem.empty()) text = QString::fromStdString(logs.problem);
  for (const std::string& line : logs.lines) text += QString::fromStdString(line) + "\n";
  reportText_->setPlainText(text);
}

}  // namespace halvar::ui
