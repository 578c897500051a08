/*
 * Builds a dialog of sixteen text boxes that edit the season's shared search filter directly.
 * Typing in a box writes its text to the filter at once; opening or clearing copies the filter's
 * texts back into the boxes. Both directions pair box and figure by position alone, so the two
 * name tables, read batting first, must keep the order of the filter's figures.
 */
#include "ui/card/game_log_filter_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "season/box/game_logs.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"

namespace halvar::ui::card {

namespace {

struct BoxName {
  const char* name;
  const char* label;
};
constexpr BoxName kBatting[] = {{"ABText", "AB"},   {"HText", "H"},   {"Rtext", "R"},   {"RBItext", "RBI"},
                                {"WText", "W"},     {"KText", "K"},   {"DText", "2B"},  {"TText", "3B"},
                                {"HRText", "HR"},   {"SBtext", "SB"}};
constexpr BoxName kPitching[] = {{"IPtext", "IP"},     {"PITCHHText", "H"}, {"PITCHRtext", "R"},
                                 {"PITCHERtext", "ER"}, {"PITCHWText", "W"}, {"PITCHKText", "K"}};

}  // namespace

GameLogFilterDialog::GameLogFilterDialog(QWidget* parent) : QDialog(parent) {
  setObjectName("BBGAMELOGfilter");
  setWindowTitle("Game Log Search Filter");
  if (parent) setWindowIcon(OutermostWindow(parent)->windowIcon());
  auto* page = new QVBoxLayout(this);
  auto frame = [this, page](const char* name, const char* title, const auto& names) {
    auto* box = new QGroupBox(title, this);
    box->setObjectName(name);
    auto* grid = new QGridLayout(box);
    int k = 0;
    for (const BoxName& n : names) {
      auto* edit = new QLineEdit(box);
      edit->setObjectName(n.name);
      edit->setFixedWidth(48);
      // Five boxes to a line, each line taking two grid rows: the eighth batting box, k = 7, has
      // its label at row 2, column 2 and its edit at row 3 below it.
      grid->addWidget(new QLabel(n.label, box), 2 * (k / 5), k % 5);
      grid->addWidget(edit, 2 * (k / 5) + 1, k % 5);
      boxes_.push_back(edit);
      ++k;
    }
    page->addWidget(box);
  };
  frame("Frame1", "Batting Minimums", kBatting);
  frame("Frame2", "Pitching Minimums", kPitching);
  // Each box is the filter's own text: the card reads it as it stands.
  for (std::size_t k = 0; k < boxes_.size(); ++k)
    connect(boxes_[k], &QLineEdit::textChanged, this, [k](const QString& text) {
      *season::GameLogFigures(season::GameLogSearchFilter())[k] = FromQt(text);
    });
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* clear = new QPushButton("&Clear Filter", this);
  clear->setObjectName("CLEARCommand");
  auto* ok = new QPushButton("&Ok", this);
  ok->setObjectName("OkCommand");
  buttons->addWidget(clear);
  buttons->addWidget(ok);
  page->addLayout(buttons);
  connect(clear, &QPushButton::clicked, this, [this] { ClearFilter(); });
  connect(ok, &QPushButton::clicked, this, [this] { accept(); });
  ShowFilter();
}

void GameLogFilterDialog::ClearFilter() {
  season::ClearGameLogFilter(season::GameLogSearchFilter(), false);
  ShowFilter();
}

void GameLogFilterDialog::ShowFilter() {
  const auto figures = season::GameLogFigures(season::GameLogSearchFilter());
  // A text that changes here fires textChanged, which writes the same text back to its figure, so
  // box and filter stay equal.
  for (std::size_t k = 0; k < boxes_.size() && k < figures.size(); ++k) boxes_[k]->setText(ToQt(*figures[k]));
}

void OpenGameLogSearchFilter(QWidget* parent) {
  // A QPointer turns null when its dialog is deleted, for instance with its owner, so a later
  // opening never meets a dangling pointer.
  static QPointer<GameLogFilterDialog> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new GameLogFilterDialog(owner); },
           [](GameLogFilterDialog& d) { d.ShowFilter(); });
}

}  // namespace halvar::ui::card
