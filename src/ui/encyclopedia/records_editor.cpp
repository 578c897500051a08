#include "ui/encyclopedia/records_editor.h"

#include <algorithm>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "encyclopedia/record_values.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::encyclopedia {

namespace enc = halvar::encyclopedia;
namespace lr = records::league_records_entry;

namespace {

QString ToQt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string FromQt(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

constexpr std::array<int, 5> kLengths = {6, 20, 3, 3, 12};
constexpr std::array<const char*, 5> kHeadings = {"Stat", "Record Holder", "Team", "Opp", "Date"};

// Row 1 to 5 is set 2 (single game), 6 to 10 set 1 (season), at place row or row - 5.
int SetOf(int row) { return row <= 5 ? 2 : 1; }
int PlaceOf(int row) { return row <= 5 ? row : row - 5; }

}  // namespace

RecordsEditor::RecordsEditor(QWidget* parent, bool allTime) : QDialog(parent) {
  setWindowTitle("Edit Records");
  auto* layout = new QGridLayout(this);
  heading_ = new QLabel(this);
  heading_->setObjectName("RecordDirLabel");
  layout->addWidget(heading_, 0, 0);
  layout->addWidget(new QLabel("Click To Edit Record", this), 1, 0);
  list_ = new QListWidget(this);
  list_->setObjectName("RecordList");
  layout->addWidget(list_, 2, 0, 14, 1);
  chosen_ = new QLabel(this);
  chosen_->setObjectName("RecordLabel");
  layout->addWidget(chosen_, 0, 1, 1, 5);
  for (int row = 1; row <= 10; ++row) {
    const int line = row <= 5 ? row + 2 : row + 4;  // a heading over each block
    for (int f = 0; f < 5; ++f) {
      auto* box = new QLineEdit(this);
      box->setMaxLength(kLengths[static_cast<std::size_t>(f)]);
      box->setObjectName(QString("%1%2").arg(std::array{"StatText", "PlayerText", "AbbrevText", "OppText", "DateText"}[f]).arg(row));
      layout->addWidget(box, line, 1 + f);
      boxes_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(f)] = box;
      connect(box, &QLineEdit::textChanged, this, [this, row, f] { Store(row, f); });
    }
  }
  for (int block = 0; block < 2; ++block) {
    const int line = block == 0 ? 1 : 8;
    layout->addWidget(new QLabel(block == 0 ? "Single Game" : "Season", this), line, 1);
    for (int f = 0; f < 5; ++f) layout->addWidget(new QLabel(kHeadings[static_cast<std::size_t>(f)], this), line + 1, 1 + f);
  }
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  layout->addWidget(save, 15, 1);
  layout->addWidget(cancel, 15, 2);
  connect(list_, &QListWidget::currentRowChanged, this, [this](int index) { ShowCategory(index); });
  // A click on the entry the list already stands on shows it too.
  connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { ShowCategory(list_->row(item)); });
  connect(save, &QPushButton::clicked, this, [this] { SaveCommand(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand(); });
  OpenFitted(this, {860, 520});
  Open(allTime);
}

void RecordsEditor::Open(bool allTime) {
  league::OpenRecordBook(allTime);
}

void RecordsEditor::Activate() {
  // Named by the folder read, so a league kept in the all-time folder is the league's book.
  const league::FolderState& folders = league::League().folders;
  const bool leagues = league::FolderKey(league::League().records.RecordsFolder) == league::FolderKey(folders.LeagueFolder);
  heading_->setText(leagues ? "League Records" : "All-Time Records");
  const auto& names = league::NameTables().RecordCategoryNames;
  categories_.clear();
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (int c = 1; c <= league::kRecordCategories; ++c) {
    const std::string name = platform::Trim(names[static_cast<std::size_t>(c)]);
    if (name.empty()) continue;
    categories_.push_back(c);
    list_->addItem(ToQt(c <= 300 ? name : "Team: " + name));
  }
  // The list stands on the category the boxes show (none at first), so that
  // taking the focus chooses nothing and the boxes stay as they were.
  const auto at = std::find(categories_.begin(), categories_.end(), category_);
  if (at != categories_.end()) list_->setCurrentRow(static_cast<int>(at - categories_.begin()));
  else if (list_->count() > 0) list_->setCurrentRow(0, QItemSelectionModel::NoUpdate);
}

void RecordsEditor::ShowCategory(int index) {
  if (index < 0 || index >= static_cast<int>(categories_.size())) return;
  category_ = categories_[static_cast<std::size_t>(index)];
  chosen_->setText(list_->item(index)->text());
  for (int row = 1; row <= 10; ++row) {
    auto& e = league::RecordBookEntry(category_, SetOf(row));
    const int p = PlaceOf(row);
    const std::int16_t v = e.Get(lr::Values, static_cast<std::size_t>(p));
    // Filling a box stores it back, as typing would: an empty place stays empty.
    if (v == 0) {
      for (int f = 0; f < 5; ++f) Box(row, f)->setText("");
      // The row is stored emptied even where its boxes were empty already.
      const auto place = static_cast<std::size_t>(p);
      e.Set(lr::Values, place, std::int16_t{0});
      e.Set(lr::Holders, place, ""), e.Set(lr::Teams, place, ""), e.Set(lr::Opponents, place, ""), e.Set(lr::Dates, place, "");
      continue;
    }
    Box(row, 0)->setText(ToQt(enc::ShownRecordValue(category_, v)));
    Box(row, 1)->setText(ToQt(platform::Trim(e.Get(lr::Holders, static_cast<std::size_t>(p)))));
    Box(row, 2)->setText(ToQt(platform::Trim(e.Get(lr::Teams, static_cast<std::size_t>(p)))));
    Box(row, 3)->setText(ToQt(platform::Trim(e.Get(lr::Opponents, static_cast<std::size_t>(p)))));
    Box(row, 4)->setText(ToQt(platform::Trim(e.Get(lr::Dates, static_cast<std::size_t>(p)))));
    // A box that showed the same text already has no change: it is stored all
    // the same, so a text goes back without its leading blanks.
    for (int f = 0; f < 5; ++f) Store(row, f);
  }
}

void RecordsEditor::Store(int row, int field) {
  if (category_ < 1 || category_ > league::kRecordCategories) return;
  auto& e = league::RecordBookEntry(category_, SetOf(row));
  const auto p = static_cast<std::size_t>(PlaceOf(row));
  const std::string text = FromQt(Box(row, field)->text());
  switch (field) {
    case 0:
      if (const auto stored = enc::StoredRecordValue(category_, text)) e.Set(lr::Values, p, *stored);
      break;
    case 1: e.Set(lr::Holders, p, text); break;
    case 2: e.Set(lr::Teams, p, text); break;
    case 3: e.Set(lr::Opponents, p, text); break;
    default: e.Set(lr::Dates, p, text); break;
  }
}

bool RecordsEditor::SaveCommand() {
  if (!league::SaveLeagueRecords()) return false;
  hide();
  return true;
}

bool RecordsEditor::CancelCommand() {
  if (!platform::AskYesNo("Exit without saving?", "Exit without saving?", false)) return false;
  league::LoadLeagueRecords();
  hide();
  return true;
}

void OpenRecordsEditor(QWidget* parent, bool allTime) {
  // Kept for the run: the boxes still show the category shown last, over the book read afresh.
  static QPointer<RecordsEditor> kept;
  ExecKept(
      kept, parent,
      [allTime](QWidget* owner) {
        auto* editor = new RecordsEditor(owner, allTime);
        editor->Activate();
        return editor;
      },
      [allTime](RecordsEditor& editor) {
        editor.Open(allTime);
        editor.Activate();
      });
}

}  // namespace halvar::ui::encyclopedia
