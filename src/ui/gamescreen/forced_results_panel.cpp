// The developer's forced-results panel over the game's forced results.
#include "ui/gamescreen/forced_results_panel.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "devtools/statcheck/stat_check.h"
#include "game/forced_results.h"

namespace halvar::ui {

// Feeds the developer's typed results to the game: an edit in a text box or a toggled check box
// makes ApplyBoxes hand over all six values together. OpenIfDeveloper shows the panel and sends
// the current values once, and ShowWrittenBack copies the game's form of the result code into its
// box without starting another round.
ForcedResultsPanel::ForcedResultsPanel(QWidget* parent)
    : QGroupBox("Force Results", parent),
      result_(new QLineEdit(this)),
      fielder_(new QLineEdit(this)),
      location_(new QLineEdit(this)),
      flyGround_(new QLineEdit(this)),
      throwingError_(new QCheckBox("Throwing Error or S+E error", this)),
      hideBeforePlay_(new QCheckBox("Hide Before Play", this)),
      threeOuts_(new QPushButton("3 Outs", this)),
      runners_(new QPushButton("?", this)),
      close_(new QPushButton("X", this)) {
  setObjectName("FakeResultsFrame");
  setAutoFillBackground(true);
  close_->setObjectName("CloseFakeCommand");
  auto* form = new QFormLayout;
  form->addRow(result_);
  form->addRow("Fielder", fielder_);
  form->addRow("Location", location_);
  form->addRow("Fly\\Ground", flyGround_);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {threeOuts_, runners_, close_}) buttons->addWidget(b);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(throwingError_);
  layout->addWidget(hideBeforePlay_);
  layout->addLayout(buttons);
  for (QLineEdit* box : {result_, fielder_, location_, flyGround_})
    connect(box, &QLineEdit::textChanged, this, [this] { ApplyBoxes(); });
  for (QCheckBox* box : {throwingError_, hideBeforePlay_})
    connect(box, &QCheckBox::toggled, this, [this] { ApplyBoxes(); });
  connect(threeOuts_, &QPushButton::clicked, this, [] { game::ForceThreeOuts(); });
  connect(runners_, &QPushButton::clicked, this,
          [this] { report_ = QString::fromStdString(game::RunnersReport()); });
  connect(close_, &QPushButton::clicked, this, [this] {
    // The game keeps its own shown flag, so it is cleared along with the widget. The typed values
    // stay for the next opening.
    game::ShowForcedResultsPanel(false);
    hide();
  });
  // A child not hidden explicitly would appear together with its parent window.
  hide();
}

bool ForcedResultsPanel::OpenIfDeveloper() {
  if (!devtools::statcheck::DeveloperFolderExists()) return false;
  game::ShowForcedResultsPanel(true);
  // Values left from an earlier opening raise no change signal, so they are sent here.
  ApplyBoxes();
  show();
  raise();
  return true;
}

void ForcedResultsPanel::ApplyBoxes() {
  // Filled by position: the two check boxes are both bool, so swapping them would still compile.
  game::SetForcedResultBoxes({result_->text().toStdString(), fielder_->text().toStdString(),
                              location_->text().toStdString(), flyGround_->text().toStdString(),
                              throwingError_->isChecked(), hideBeforePlay_->isChecked()});
}

void ForcedResultsPanel::ShowWrittenBack() {
  const QString written = QString::fromStdString(game::CurrentForcedResultBoxes().result);
  if (written == result_->text()) return;
  // setText emits textChanged, which would run ApplyBoxes again: "hr" rewritten as "HR" must not
  // count as typing.
  const QSignalBlocker quiet(result_);
  result_->setText(written);
}

}  // namespace halvar::ui
