/*
 * Runs the report layout dialog as a thin view over `editor_`, which holds the layout, its name
 * and the chosen column. User actions go to the editor first, and the widgets are then filled
 * again from what it holds. FillLayouts rebuilds the layout list, ShowLayout the name and the
 * notice, and ShowColumns the column rows. Edits reach the disk only through the Ok button's save.
 * OpenLayoutEditor keeps one window between openings.
 */
#include "ui/leaders/layout_editor_window.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <iterator>

#include "league/files/names.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "platform/dialogs.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/faces.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::leaders {

namespace rl = reports::leaders;

LayoutEditorWindow::LayoutEditorWindow(QWidget* parent, int layout)
    : QDialog(parent),
      editor_(league::EditedProgramSetup(), league::NameTables().StatCategoryNames, layout),
      lists_(rl::LayoutCategoryLists(league::NameTables().StatCategoryNames)) {
  setObjectName("BBDATAPREFERENCES");
  setWindowTitle("Halvar! PC Baseball Report Layout");
  auto* top = new QHBoxLayout(this);

  auto* modify = new QGroupBox("Modify Report", this);
  auto* left = new QVBoxLayout(modify);
  reportList_ = new QComboBox(modify);
  reportList_->setObjectName("ReportList");
  reportText_ = new QLineEdit(modify);
  reportText_->setObjectName("ReportText");
  reportText_->setMaxLength(30);
  mayNotModify_ = new QLabel(rl::kMayNotModify, modify);
  mayNotModify_->setObjectName("MayNotModifyLabel");
  mayNotModify_->setStyleSheet("color: #a00000");
  left->addWidget(reportList_);
  left->addWidget(reportText_);
  left->addWidget(mayNotModify_);
  left->addWidget(new QLabel("Column/Statistic", modify));
  columnList_ = new QListWidget(modify);
  columnList_->setObjectName("ColumnList");
  columnList_->setFont(FixedFace());
  columnList_->setMinimumWidth(260);
  left->addWidget(columnList_, 1);
  auto* buttons = new QHBoxLayout;
  auto* del = new QPushButton("Delete Column", modify);
  del->setObjectName("DELETECommand2");
  auto* ok = new QPushButton("&Ok", modify);
  ok->setObjectName("Command1");
  buttons->addWidget(del);
  buttons->addStretch();
  buttons->addWidget(ok);
  left->addLayout(buttons);
  top->addWidget(modify, 1);

  auto* available = new QGroupBox("Available Columns", this);
  auto* grid = new QGridLayout(available);
  // In the order of the category lists.
  const char* listNames[] = {"AllAvailableList",   "BatList",          "PitchList",          "PinchList",
                             "BatHomeList",        "BatRoadList",      "BattingVSLEFTY",     "BattingVSRIGHTY",
                             "PitchingVsLefty",    "PitchingVsRighty", "PitchingAtHomeList", "PitchingOnRoadList",
                             "TotalFieldingList",  "FieldingPositionList", "DefensiveRatingsList"};
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    auto* box = new QComboBox(available);
    if (i < std::size(listNames)) box->setObjectName(listNames[i]);
    for (const auto& item : lists_[i].items) box->addItem(ToQt(item));
    box->setCurrentIndex(box->count() > 0 ? 0 : -1);
    listBoxes_.push_back(box);
    // Eight lists to a grid column, each taking two rows, label over box: list 9 has its label at
    // row 2 and its box at row 3 of column 1.
    const int row = static_cast<int>(i % 8) * 2, col = static_cast<int>(i / 8);
    grid->addWidget(new QLabel(ToQt(lists_[i].label), available), row, col);
    grid->addWidget(box, row + 1, col);
    const QString label = ToQt(lists_[i].label);
    connect(box, &QComboBox::activated, this, [this, label](int item) { PickFrom(label, item); });
  }
  top->addWidget(available, 2);

  FillLayouts();
  ShowLayout();
  // `activated`, `editingFinished` and `itemClicked` answer the user, not setCurrentIndex or
  // setText, so the refills in the handlers below do not call themselves again.
  connect(reportList_, &QComboBox::activated, this, [this](int i) { ChooseLayout(i); });
  connect(reportText_, &QLineEdit::editingFinished, this, [this] { Rename(reportText_->text()); });
  // The editor counts columns from 1, the list rows from 0. The row number is passed on, not the
  // item, because ShowColumns deletes the items.
  connect(columnList_, &QListWidget::itemClicked, this,
          [this](QListWidgetItem* item) { ClickColumn(columnList_->row(item) + 1); });
  connect(del, &QPushButton::clicked, this, [this] { DeleteColumn(); });
  connect(ok, &QPushButton::clicked, this, [this] {
    if (!league::SaveGameSetup())
      platform::ShowMessage("The program setup could not be written; the layouts are kept until it is.", "Report Layout");
    // The window closes even after a failed save.
    accept();
  });
  OpenFitted(this, {900, 620});
}

void LayoutEditorWindow::FillLayouts() {
  // A rename changes an item's text, so the list is built anew; clearing loses the current entry,
  // which is then set from the editor.
  reportList_->clear();
  for (const auto& item : editor_.LayoutItems()) reportList_->addItem(ToQt(item));
  reportList_->setCurrentIndex(editor_.Layout());
}

void LayoutEditorWindow::ShowLayout() {
  reportText_->setText(ToQt(editor_.Name()));
  mayNotModify_->setVisible(editor_.BuiltIn());
  ShowColumns();
}

void LayoutEditorWindow::ShowColumns() {
  // The chosen column lives in the editor, as clearing the list drops its current row. Column 3
  // comes back as row 2; below 1, or in a built-in layout, no row is marked.
  const int chosen = editor_.ChosenColumn();
  columnList_->clear();
  for (const auto& row : editor_.ColumnRows()) columnList_->addItem(ToQt(row));
  if (!editor_.BuiltIn() && chosen >= 1) columnList_->setCurrentRow(chosen - 1);
}

// isHidden reads the label's own flag; isVisible would also be false whenever the window itself is
// not showing.
bool LayoutEditorWindow::MayNotModifyShown() const { return !mayNotModify_->isHidden(); }

void LayoutEditorWindow::ChooseLayout(int layout) {
  editor_.ChooseLayout(layout);
  // The index is read back from the editor, so list and editor agree. This matters when Activate
  // calls, since no click has moved the list then.
  reportList_->setCurrentIndex(editor_.Layout());
  ShowLayout();
}

void LayoutEditorWindow::Rename(const QString& name) {
  // Editing can finish with the text unchanged, for instance on Return; nothing is rebuilt then.
  if (FromQt(name) == editor_.Name()) return;
  editor_.Rename(FromQt(name));
  FillLayouts();
  ShowLayout();
}

void LayoutEditorWindow::ClickColumn(int column) {
  if (editor_.BuiltIn()) {
    platform::ShowMessage(rl::kBuiltInRefusal, "");
    // The click has already selected the row, so the refusal must take the mark off again.
    columnList_->clearSelection();
    return;
  }
  editor_.ChooseColumn(column);
  ShowColumns();
}

void LayoutEditorWindow::PickFrom(const QString& label, int item) {
  for (std::size_t i = 0; i < lists_.size(); ++i) {
    // The first list with this label is taken; an unknown label or an item out of range changes
    // nothing.
    if (ToQt(lists_[i].label) != label) continue;
    if (item < 0 || item >= static_cast<int>(lists_[i].items.size())) return;
    listBoxes_[i]->setCurrentIndex(item);
    if (editor_.Pick(lists_[i], lists_[i].items[static_cast<std::size_t>(item)])) ShowColumns();
    return;
  }
}

void LayoutEditorWindow::DeleteColumn() {
  if (editor_.DeleteColumn()) ShowColumns();
}

void LayoutEditorWindow::Activate(int layout) {
  // The lists and the chosen column stay as they were left; the grid (and the
  // layout list with it) shows the layout the opener shows.
  ChooseLayout(layout);
}

int OpenLayoutEditor(QWidget* parent, int layout) {
  static QPointer<LayoutEditorWindow> kept;
  ExecKept(
      kept, parent, [layout](QWidget* owner) { return new LayoutEditorWindow(owner, layout); },
      [layout](LayoutEditorWindow& w) { w.Activate(layout); });
  // The QPointer turns null if the window is destroyed, for example along with its parent; the
  // caller then gets back the layout it asked for.
  return kept ? kept->Layout() : layout;
}

}  // namespace halvar::ui::leaders
