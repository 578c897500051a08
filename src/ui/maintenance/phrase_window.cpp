/*
 * Shows play-by-play phrases one group at a time and lets the user edit, search, save and switch
 * the files that hold them. The phrases live in editor_ and the widgets are a view of it: typed
 * text goes straight into the editor, while a change of group or file is made in the editor first
 * and then read back through FillGroups, Show and FillFiles. The flags showing_ and listing_ mark
 * the moments when the window fills its own widgets, so the signals that follow are not taken for
 * the user's input. Activate starts each opening, since it readies the editor before the lists and
 * boxes are read from it.
 */
#include "ui/maintenance/phrase_window.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"

namespace halvar::ui::maintenance {

namespace {

// The editor's text is in code page 1252 and Qt's is Unicode, so text crosses between them through
// this helper and Cp. Being called Qt, it sits beside the library's namespace of that name, which
// is written ::Qt below.
QString Qt(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }
bool Ask(const std::string& text) { return platform::AskYesNo(text, text, false); }

QPushButton* Button(QWidget* parent, const char* caption, const char* name) {
  auto* b = new QPushButton(caption, parent);
  b->setObjectName(name);
  return b;
}

QStringList ToList(const std::vector<std::string>& items) {
  QStringList list;
  for (const std::string& s : items) list << Qt(s);
  return list;
}

}  // namespace

PhraseWindow::PhraseWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle("Play By Play Descriptions");
  setObjectName("BBDESCRIPTIONS");
  if (parent) setWindowIcon(parent->windowIcon());
  auto* page = new QHBoxLayout(this);
  groups_ = new QListWidget(this);
  groups_->setObjectName("PBPlist");
  page->addWidget(groups_, 2);

  auto* middle = new QVBoxLayout;
  frame_ = new QGroupBox(this);
  frame_->setObjectName("PBPframe");
  auto* boxes = new QVBoxLayout(frame_);
  for (int n = 1; n <= 10; ++n) {
    // A heading holds for the boxes under it until the next heading: box 1 has 31%, boxes 2 to 6
    // have 13% each and boxes 7 to 10 have 1% each, so 31 + 5 x 13 + 4 x 1 = 100.
    if (n == 1 || n == 2 || n == 7) {
      auto* usage = new QLabel(n == 1 ? "31% Usage" : n == 2 ? "13% Usage" : "1% Usage", frame_);
      usage->setObjectName(n == 1 ? "Label6" : n == 2 ? "Label7" : "Label8");
      boxes->addWidget(usage);
    }
    // Boxes are stored under their own numbers, 1 to 10. Slot 0 of the array stays null and must
    // not be used.
    auto* box = boxes_[static_cast<std::size_t>(n)] = new QLineEdit(frame_);
    box->setObjectName("PBPtext");
    box->setMaxLength(40);
    boxes->addWidget(box);
    // The handler uses saveAs_, which is made further down, so no box may be given text before the
    // constructor reaches Activate.
    connect(box, &QLineEdit::textChanged, this, [this, n](const QString& text) {
      // A box the display fills changes too: the frame goes, the same text is kept.
      saveAs_->hide();
      // Text set by Show came from the editor, so it is not written back. This also keeps a phrase
      // longer than 40 characters whole in the editor when the box can show only its first 40.
      if (showing_) return;
      editor_.SetVariant(n, Cp(text));
    });
  }
  middle->addWidget(frame_);
  auto* searchRow = new QHBoxLayout;
  search_ = new QLineEdit(this);
  search_->setObjectName("SearchText");
  search_->setMaxLength(40);
  auto* searchCommand = Button(this, "Search PBP", "SearchCommand");
  searchCommand->setToolTip(" Search Play-By-Play For This Phrase. ");
  searchRow->addWidget(search_, 1);
  searchRow->addWidget(searchCommand);
  middle->addLayout(searchRow);
  results_ = new QListWidget(this);
  results_->setObjectName("SearchList");
  middle->addWidget(results_, 1);
  page->addLayout(middle, 3);

  auto* right = new QVBoxLayout;
  files_ = new QListWidget(this);
  files_->setObjectName("PbpFileList");
  right->addWidget(files_, 1);
  auto* hint = new QLabel("Double-click to change play-by-play file.", this);
  hint->setObjectName("Label2");
  right->addWidget(hint);
  location_ = new QLabel("File Location:", this);
  location_->setObjectName("Label4");
  location_->setWordWrap(true);
  right->addWidget(location_);
  saveAs_ = new QGroupBox("Save As Name", this);
  saveAs_->setObjectName("SaveAsFrame");
  saveAs_->setAutoFillBackground(true);  // it covers what it stands over
  auto* saveAsRow = new QHBoxLayout(saveAs_);
  saveAsText_ = new QLineEdit("NewPbpFile", saveAs_);
  saveAsText_->setObjectName("SaveAsText");
  saveAsText_->setMaxLength(44);
  saveAsText_->setMinimumWidth(80);
  saveAsRow->addWidget(saveAsText_, 1);
  auto* ending = new QLabel(".BBp", saveAs_);
  ending->setObjectName("Label5");
  saveAsRow->addWidget(ending);
  auto* smallSave = Button(saveAs_, "Save", "SmallSaveAsCommandCommand");
  auto* closeSaveAs = Button(saveAs_, "X", "Label3");
  // Buttons as wide as their captions, so the frame fits over the file list.
  for (QPushButton* b : {smallSave, closeSaveAs})
    b->setFixedWidth(b->fontMetrics().horizontalAdvance(b->text()) + 3 * b->fontMetrics().averageCharWidth());
  saveAsRow->addWidget(smallSave);
  saveAsRow->addWidget(closeSaveAs);
  // The frame floats over the window where Save As puts it.
  saveAs_->hide();
  auto* buttons = new QGridLayout;
  auto* save = Button(this, "&Save", "SAVECommand");
  auto* cancel = cancel_ = Button(this, "&Cancel", "CANCELCommand");
  auto* saveAsCommand = Button(this, "Save As", "SaveAsCommand");
  auto* del = Button(this, "Delete", "DeleteCommand");
  buttons->addWidget(save, 0, 0);
  buttons->addWidget(cancel, 0, 1);
  buttons->addWidget(saveAsCommand, 1, 0);
  buttons->addWidget(del, 1, 1);
  right->addLayout(buttons);
  page->addLayout(right, 2);

  // Needed beside the row signal below: a click on the row that is already current changes no row.
  // That is the case right after Activate, which removes the highlight but leaves the current row.
  // Rows count from 0 and groups from 1, so row 0 is group 1.
  connect(groups_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    saveAs_->hide();
    ChooseGroup(groups_->row(item) + 1);
  });
  // A row reached by the arrow keys is a choice too, so the boxes never show another group than the list.
  connect(groups_, &QListWidget::currentRowChanged, this, [this](int row) {
    // Row -1 is what the list reports when it has no current item, for instance after being
    // cleared.
    if (listing_ || row < 0) return;
    saveAs_->hide();
    ChooseGroup(row + 1);
  });
  connect(searchCommand, &QPushButton::clicked, this, [this] { Search(search_->text()); });
  connect(save, &QPushButton::clicked, this, [this] { Save(); });
  connect(cancel, &QPushButton::clicked, this, [this] { Cancel(); });
  connect(saveAsCommand, &QPushButton::clicked, this, [this] { ShowSaveAs(); });
  connect(closeSaveAs, &QPushButton::clicked, saveAs_, &QWidget::hide);
  connect(smallSave, &QPushButton::clicked, this, [this] { SaveAs(saveAsText_->text()); });
  connect(del, &QPushButton::clicked, this, [this] { Delete(); });
  connect(files_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    saveAs_->hide();
    // text() returns a copy, so the name stays good when ChangeFile refills the list and deletes
    // this item.
    ChangeFile(item->text());
  });
  OpenFitted(this, {1040, 560});
  // Comes last because it fills the widgets built above and connects to nothing itself.
  Activate();
}

// The editor is activated before the lists are filled, because both lists, the frame title and the
// boxes are read from it. The search box, its results and the save-as name are not touched here.
void PhraseWindow::Activate() {
  location_->setText("Play-By-Play File Location: " + Qt(league::ProgramFolderPath()));
  saveAs_->hide();
  editor_.Activate();
  FillFiles();
  FillGroups();
  groups_->clearSelection();
  Show();
}

// Rebuilds the list and puts the current row on the active file. The match is exact, so a name
// that differs even in case leaves no row current, and SelectedFile then returns an empty string.
void PhraseWindow::FillFiles() {
  files_->clear();
  files_->addItems(ToList(editor_.Files()));
  const auto found = files_->findItems(Qt(editor_.ActiveFile()), ::Qt::MatchExactly);
  if (!found.isEmpty()) files_->setCurrentItem(found.front());
}

void PhraseWindow::FillGroups() {
  // Clearing the list and setting its row both send currentRowChanged. Without the flag the
  // handler would call ChooseGroup in the middle of the refill.
  listing_ = true;
  groups_->clear();
  groups_->addItems(ToList(editor_.GroupList()));
  // A group number beyond the end of the list selects nothing.
  if (editor_.Group() <= groups_->count()) groups_->setCurrentRow(editor_.Group() - 1);
  listing_ = false;
}

// Copies the current group's title and ten phrases from the editor into the widgets. It is not
// QWidget::show and does not make the window visible.
void PhraseWindow::Show() {
  showing_ = true;
  frame_->setTitle(Qt(editor_.Frame()));
  for (int n = 1; n <= 10; ++n) boxes_[static_cast<std::size_t>(n)]->setText(Qt(editor_.Variant(n)));
  showing_ = false;
}

void PhraseWindow::ChooseGroup(int group) {
  editor_.ChooseGroup(group);
  listing_ = true;
  // The row is taken from the editor and not from the argument, so the list and the boxes filled
  // by Show follow the same group. Setting the row would call this method again if listing_ were
  // not up.
  if (editor_.Group() <= groups_->count()) groups_->setCurrentRow(editor_.Group() - 1);
  listing_ = false;
  Show();
}

QStringList PhraseWindow::Groups() const {
  QStringList items;
  for (int i = 0; i < groups_->count(); ++i) items << groups_->item(i)->text();
  return items;
}

QString PhraseWindow::Frame() const { return frame_->title(); }
QString PhraseWindow::Box(int n) const { return boxes_[static_cast<std::size_t>(n)]->text(); }
// Works like a keystroke: showing_ is down, so the changed text reaches the editor through the
// textChanged handler. Setting the text a box already has sends no signal. As in Box, n must be 1
// to 10.
void PhraseWindow::Type(int n, const QString& text) { boxes_[static_cast<std::size_t>(n)]->setText(text); }

// Puts the phrase in the search box as well, so a call from code leaves the window as a typed
// search would. Old results are cleared first, so a search that finds nothing leaves the list
// empty.
QStringList PhraseWindow::Search(const QString& text) {
  search_->setText(text);
  results_->clear();
  const QStringList found = ToList(editor_.Search(Cp(text)));
  results_->addItems(found);
  return found;
}

QStringList PhraseWindow::Files() const {
  QStringList items;
  for (int i = 0; i < files_->count(); ++i) items << files_->item(i)->text();
  return items;
}

QString PhraseWindow::SelectedFile() const { return files_->currentItem() ? files_->currentItem()->text() : QString(); }

bool PhraseWindow::Save() {
  saveAs_->hide();
  // On failure the window stays open with the phrases still in its boxes.
  if (!editor_.Save()) return false;
  accept();
  return true;
}

void PhraseWindow::Cancel() {
  editor_.Cancel();
  reject();
}

void PhraseWindow::ShowSaveAs() {
  // At the file list's left edge, its top 200 twips above Cancel's.
  constexpr int kAboveCancel = 200 / 15;
  // The frame belongs to no layout, so nothing else gives it a size; its height comes from here.
  saveAs_->adjustSize();
  const int left = files_->mapTo(this, QPoint(0, 0)).x();
  // Never past the window's right edge, where its X could not be reached.
  const int room = width() - left;
  // As wide as the file list, or wider if its contents need it, but no wider than the room left.
  // With a list of 280, a minimum of 320 and room for 300, the frame gets 300.
  saveAs_->resize(std::min(room, std::max(files_->width(), saveAs_->minimumSizeHint().width())), saveAs_->height());
  // The integer division 200 / 15 gives 13 pixels above Cancel's top.
  saveAs_->move(left, cancel_->mapTo(this, QPoint(0, 0)).y() - kAboveCancel);
  // The buttons are made after the frame and would otherwise be drawn over it.
  saveAs_->raise();
  saveAs_->show();
}
// Asks isHidden because isVisible is also false while the window itself is not on screen.
bool PhraseWindow::SaveAsShown() const { return !saveAs_->isHidden(); }

bool PhraseWindow::SaveAs(const QString& name) {
  const std::string refusal = editor_.SaveAsRefusal(Cp(name));
  // An empty name gets only a beep, so it is dealt with before the refusal text is shown. In both
  // cases the frame stays up for another try.
  if (halvar::maintenance::PhraseEditor::SaveAsNameEmpty(Cp(name))) {
    QApplication::beep();
    return false;
  }
  if (!refusal.empty()) {
    platform::ShowMessage(refusal, refusal);
    return false;
  }
  // A file of that name is written over without a question.
  std::string message;
  saveAs_->hide();
  // The selected file is read here, before FillFiles below clears the list it comes from.
  if (!editor_.SaveAs(Cp(name), Cp(SelectedFile()), &message)) {
    platform::ShowMessage(message, "Warning!");
    return false;
  }
  FillGroups();
  Show();
  FillFiles();
  return true;
}

// Acts on the editor's active file, which need not be the row highlighted in the list. A refusal
// comes before the question, so the user is not asked about something that will be turned down.
bool PhraseWindow::Delete() {
  const std::string refusal = editor_.DeleteRefusal();
  if (!refusal.empty()) {
    platform::ShowMessage(refusal, refusal);
    return false;
  }
  if (!Ask("Delete " + editor_.ActiveFile() + "?")) return false;
  std::string message;
  if (!editor_.DeleteActive(&message)) {
    platform::ShowMessage(message, "Warning!");
    return false;
  }
  FillGroups();
  Show();
  FillFiles();
  return true;
}

bool PhraseWindow::ChangeFile(const QString& name) {
  // Runs before the question, so answering No keeps the current file but does not take back this
  // step.
  editor_.SaveBeforeChange();
  if (!Ask("Change play-by-play file to " + platform::Trim(Cp(name)) + "?")) return false;
  std::string message;
  if (!editor_.ChangeFile(Cp(name), &message)) {
    platform::ShowMessage(message, "Warning!");
    return false;
  }
  FillGroups();
  Show();
  FillFiles();
  return true;
}

void OpenPhraseWindow(QWidget* parent) {
  // Kept for the run: the search box, its results and the save-as name stay
  // as left; each opening reads the active file and shows the first group.
  static QPointer<PhraseWindow> kept;
  // The QPointer turns null by itself when the window is destroyed, for example together with its
  // parent, so no dangling pointer is left in the static.
  ExecKept(kept, parent, [](QWidget* owner) { return new PhraseWindow(owner); }, [](PhraseWindow& w) { w.Activate(); });
}

}  // namespace halvar::ui::maintenance
