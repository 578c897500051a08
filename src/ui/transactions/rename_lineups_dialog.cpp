/*
 * Shows ten edit boxes with a club's saved lineup names and writes them back through the rosters
 * calls. Each showing refills the boxes from the stored names, so typing that was not saved is
 * dropped. Save hands over all the texts at once and either closes the dialog or leaves it open
 * with the refusal shown.
 */
#include "ui/transactions/rename_lineups_dialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include <cstddef>

#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "rosters/transactions/lineup_names.h"

namespace halvar::ui::transactions {

namespace {

QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
constexpr int kNameLength = 15;

}  // namespace

RenameLineupsDialog::RenameLineupsDialog(QWidget* parent, int team) : QDialog(parent), team_(team) {
  setObjectName("BBRenameLineups");
  setWindowTitle("Rename Saved Lineups");
  // Two columns of five boxes, each beside its number: the left-hander
  // lineups first, then the right-hander ones.
  auto* grid = new QGridLayout(this);
  // boxes_ has ten places and kLineupNames has to match it: Fill and Save walk the whole array and
  // would meet a null box if this loop stopped short.
  for (int k = 1; k <= rosters::kLineupNames; ++k) {
    auto* box = new QLineEdit(this);
    box->setObjectName(QString("RenameText%1").arg(k));
    box->setMaxLength(kNameLength);
    boxes_[static_cast<std::size_t>(k - 1)] = box;
    // For k = 7 this gives row 1, column 2: the number 2 stands in column 2 and its box in column
    // 3.
    const int row = (k - 1) % 5, column = k <= 5 ? 0 : 2;
    grid->addWidget(new QLabel(QString::number((k - 1) % 5 + 1), this), row, column);
    grid->addWidget(box, row, column + 1);
  }
  auto* defaults = new QPushButton("Set To Default Names", this);
  defaults->setObjectName("Command1");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  grid->addWidget(defaults, 5, 0, 1, 2);
  grid->addWidget(save, 5, 2, 1, 2);
  connect(defaults, &QPushButton::clicked, this, [this] { SetToDefaults(); });
  connect(save, &QPushButton::clicked, this, [this] {
    if (Save()) accept();
  });
}

void RenameLineupsDialog::showEvent(QShowEvent* e) {
  Fill();
  QDialog::showEvent(e);
}

void RenameLineupsDialog::Fill() {
  const rosters::LineupNames names = rosters::LineupNamesOf(team_);
  for (std::size_t k = 0; k < boxes_.size(); ++k) boxes_[k]->setText(Qt(names[k]));
}

void RenameLineupsDialog::SetToDefaults() {
  // The names are set on the rosters side and then read back, so text typed in the boxes is lost.
  rosters::SetDefaultLineupNames(team_);
  Fill();
}

bool RenameLineupsDialog::Save() {
  rosters::LineupNames names;
  for (std::size_t k = 0; k < boxes_.size(); ++k) names[k] = FromQt(boxes_[k]->text());
  // An empty answer means the names were accepted; otherwise it is the refusal's text.
  const std::string problem = rosters::SaveLineupNames(team_, names);
  if (problem.empty()) return true;
  platform::ShowMessage(problem, problem);
  return false;
}

bool OpenRenameLineups(QWidget* parent, int team) {
  RenameLineupsDialog dialog(parent, team);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace halvar::ui::transactions
