/*
 * Edits era data one season and league at a time: the year and league lists pick an entry in
 * model_, DisplayLeague shows it, and typing goes into the model at once. Changes to several
 * seasons can pile up in memory until Finish saves the era table or reloads it. displaying_ marks
 * fills made by code, so that the number boxes and the league list do not take them for the user's
 * input. The model's season must be chosen before the lists and boxes are filled, as they read
 * from it.
 */
#include "ui/editors/era_editor_window.h"

#include <algorithm>
#include <array>

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "league/files/folders.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/era_record.h"
#include "ui/platform/kept_window.h"

namespace halvar::ui::editors {

namespace {

namespace ed = halvar::rosters::editors;
namespace era = records::era;

QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

constexpr int kPerThousandBoxes = 12;
constexpr int kTwipsPerPixel = 15;

}  // namespace

// The year list is filled before its signal is connected, because adding the first item to an
// empty combo box already changes the current index. ChooseSeason makes the first fill at the end,
// once the widgets and handlers exist.
EraEditorWindow::EraEditorWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("BBERAFORM");
  setWindowTitle("Era Data");
  auto* page = new QVBoxLayout(this);
  auto* choice = new QHBoxLayout;
  yearList_ = new QComboBox(this);
  yearList_->setObjectName("YearList");
  for (int y = era::kFirstYear; y <= era::kLastYear; ++y) yearList_->addItem(QString::number(y));
  leagueList_ = new QComboBox(this);
  leagueList_->setObjectName("LeagueList");
  nameText_ = new QLineEdit(this);
  nameText_->setObjectName("LeagueNameText");
  choice->addWidget(new QLabel("Year", this));
  choice->addWidget(yearList_);
  choice->addWidget(new QLabel("League", this));
  choice->addWidget(leagueList_, 1);
  choice->addWidget(new QLabel("Era Name", this));
  choice->addWidget(nameText_, 1);
  page->addLayout(choice);
  // The boxes in a frame captioned by the season shown.
  frame_ = new QGroupBox(this);
  frame_->setObjectName("EraFrame");
  // Placed by hand: each box 30 twips under the one before (the first column
  // to the GIDP box, the second from Games), its label 45 twips below its top.
  constexpr int kGap = 30 / kTwipsPerPixel, kLabelDrop = 45 / kTwipsPerPixel;
  constexpr int kBoxWidth = 90, kLabelWidth = 70;
  constexpr std::array<int, 2> kLabelLeft = {12, 12 + kLabelWidth + kBoxWidth + 40};
  auto* header = new QLabel(" Per 1000 AB ", frame_);
  header->adjustSize();
  header->move(kLabelLeft[0] + kLabelWidth, 20);
  const int firstTop = 20 + header->height() + kGap;
  int bottom = firstTop;
  for (int b = 0; b < ed::kEraBoxes; ++b) {
    const int column = b < kPerThousandBoxes ? 0 : 1;
    auto* label = new QLabel(ed::EraBoxes()[static_cast<std::size_t>(b)].caption, frame_);
    auto* box = new QLineEdit(frame_);
    box->setObjectName(QString("DataText%1").arg(b));
    const int height = box->sizeHint().height();
    const bool first = b == 0 || b == kPerThousandBoxes;
    // Boxes 0 and 12 head their columns at firstTop; the others hang under the box before. A box
    // 22 pixels high at top 40 puts the next one at 64.
    const QLineEdit* above = first ? nullptr : boxes_[static_cast<std::size_t>(b - 1)];
    const int top = above ? above->y() + above->height() + kGap : firstTop;
    box->setGeometry(kLabelLeft[static_cast<std::size_t>(column)] + kLabelWidth, top, kBoxWidth, height);
    label->setGeometry(kLabelLeft[static_cast<std::size_t>(column)], top + kLabelDrop, kLabelWidth, height - kLabelDrop);
    bottom = std::max(bottom, top + height);
    boxes_[static_cast<std::size_t>(b)] = box;
    // Runs at each change of the text, not just on a finished value. displaying_ is off when clear
    // runs, so clearing enters this handler again with empty text, which the model then receives.
    connect(box, &QLineEdit::textChanged, this, [this, b](const QString& text) {
      if (displaying_) return;
      bool emptied = false;
      const std::string answer = model_.Type(b, Cp(text), emptied);
      if (!answer.empty()) platform::ShowMessage(answer, answer);
      if (emptied) boxes_[static_cast<std::size_t>(b)]->clear();  // an empty box stores 0 again
    });
  }
  // Children placed by hand give the frame no size hint, so without this minimum the page layout
  // could squeeze them out of view. bottom is the lower end of the two columns.
  frame_->setMinimumSize(kLabelLeft[1] + kLabelWidth + kBoxWidth + 12, bottom + 12);
  page->addWidget(frame_);
  summary_ = new QLabel(this);
  summary_->setObjectName("SummaryLabel");
  page->addWidget(summary_);
  location_ = new QLabel(this);
  location_->setObjectName("Label13");
  page->addWidget(location_);
  page->addWidget(new QLabel("Note: The Era Data form lists era data for every season since 1876. To choose an era "
                             "for your league go to organize/rules.", this));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  auto* save = new QPushButton("&Save", this);
  save->setObjectName("SAVE");
  auto* cancel = new QPushButton("&Cancel", this);
  cancel->setObjectName("CANCEL");
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  page->addLayout(buttons);
  connect(save, &QPushButton::clicked, this, [this] { SaveCommand(); });
  connect(cancel, &QPushButton::clicked, this, [this] { CancelCommand(); });
  // Also while a season is shown: the trimmed name written back drops a
  // stored name's leading blanks.
  connect(nameText_, &QLineEdit::textChanged, this, [this](const QString& text) { model_.TypeName(Cp(text)); });
  // Keeps the league number while the year changes. displaying_ is not tested, so ChooseSeason's
  // own index change runs this too; the model already holds that season by then, and the choice is
  // merely repeated.
  connect(yearList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    model_.Choose(era::kFirstYear + index, model_.League());
    FillLeagueList();
    DisplayLeague();
  });
  // Refilling the list moves its index, to -1 when it is cleared; these tests keep such moves from
  // reaching the model.
  connect(leagueList_, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (displaying_ || index < 0) return;
    model_.Choose(model_.Year(), index + 1);
    DisplayLeague();
  });
  ChooseSeason(2020, 1);
}

void EraEditorWindow::FillLeagueList() {
  displaying_ = true;
  // Read before clear, which resets the index to -1. On the first fill the list is still empty,
  // and max turns its -1 into row 0.
  const int kept = std::max(0, leagueList_->currentIndex());
  leagueList_->clear();
  for (int l = 1; l <= era::kLeagues; ++l)
    leagueList_->addItem(Text(league::EraLeagueName(model_.Year(), l)));  // as stored, 30 characters
  leagueList_->setCurrentIndex(kept);
  displaying_ = false;
}

void EraEditorWindow::ChooseSeason(int year, int league) {
  location_->setText("Era File Location:" + Text(league::ProgramFolderPath()));
  model_.Choose(year, league);
  displaying_ = true;
  yearList_->setCurrentIndex(year - era::kFirstYear);
  displaying_ = false;
  FillLeagueList();
  leagueList_->setCurrentIndex(league - 1);
  // Called outright because an unchanged index gives no signal. Reopening on 2020, league 1, after
  // a showing that ended there moves neither list, and the boxes would keep text that a reload has
  // dropped.
  DisplayLeague();
}

// The league list must be filled first: the frame's caption is made from its current text.
void EraEditorWindow::DisplayLeague() {
  displaying_ = true;
  frame_->setTitle(Text(model_.FrameCaption(Cp(leagueList_->currentText()))));
  const QString name = Text(model_.Name());
  if (nameText_->text() == name)
    model_.TypeName(Cp(name));  // no change signal for the same text: the trimmed name is written back all the same
  else
    nameText_->setText(name);
  for (int b = 0; b < ed::kEraBoxes; ++b) boxes_[static_cast<std::size_t>(b)]->setText(Text(model_.BoxText(b)));
  summary_->setText(Text(model_.Summary()));
  displaying_ = false;
}

// Closes the window either way. The result is true only when the table was saved: it is false
// after a reload and when SaveEraTable reports false.
bool EraEditorWindow::Finish(bool save) {
  bool written = false;
  if (save)
    written = league::SaveEraTable();
  else
    league::LoadEraTable();  // every change since the last save is dropped
  accept();
  return written;
}

bool EraEditorWindow::SaveCommand() {
  if (!platform::AskYesNoIrreversible("All changes will be saved...are you sure?", "Save changes?", true)) return false;
  return Finish(true);
}

// Either answer closes the window: Yes saves, No reloads the table. In SaveCommand, No keeps it
// open with the edits in place.
bool EraEditorWindow::CancelCommand() { return Finish(platform::AskYesNoIrreversible("Save changes?", "Save changes?", false)); }

// The warning is asked at each opening, before a window is made or shown; any answer but Yes
// returns at once.
void OpenEraEditor(QWidget* parent) {
  if (!platform::AskYesNoIrreversible(
          "Warning: Changing era info has a significant impact on game results!\r\rContinue?", "WARNING!", true))
    return;
  // Kept for the run: Save and Cancel only hide it; each opening starts on 2020, league 1.
  static QPointer<EraEditorWindow> kept;
  ExecKept(kept, parent, [](QWidget* owner) { return new EraEditorWindow(owner); },
           [](EraEditorWindow& w) { w.ChooseSeason(2020, 1); });
}

}  // namespace halvar::ui::editors
