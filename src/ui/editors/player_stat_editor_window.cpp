/*
 * Edits one player's real or replay statistics through a form whose figures live in model_, not in
 * the controls. Typing in a box goes to the model at once, and Refresh then rewrites the boxes and
 * the average lines from it; the lists and the percentage are read by ReadChoices when a command
 * button is pressed. The constructor builds the controls, and Display loads the player at slot_
 * and place_ into them, for the first showing and for each later one. SaveStats hands the team
 * slot's record to the model to be written, and Cancel skips that step.
 */
#include "ui/editors/player_stat_editor_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <tuple>

#include "league/files/program_files.h"
#include "league/files/slot_player.h"
#include "league/files/club_face.h"
#include "league/files/era.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/team_record.h"
#include "rosters/editors/editor_save.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::editors {

namespace {

namespace ed = halvar::rosters::editors;
using ed::Box;
using ed::BoxGroup;

// Placed by its twips, 15 to a pixel.
void Place(QWidget* w, int left, int top, int width, int height) { w->setGeometry(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)); }

// In twips, like the other layout numbers here: 15780 by 9465 is 1052 by 631 pixels.
constexpr int kClientWidth = 15780, kClientHeight = 9465;
// A box is 37 by 22 pixels, and the innings box is 46 wide for its longer figures.
constexpr int kBoxWidth = 555, kBoxHeight = 330, kInningsWidth = 690;
// A row's label is this high; the next row stands its height plus 60 below,
// its boxes 40 above the label's top (the first row's at 495 against 540).
constexpr int kLabelHeight = 240, kRowStep = kLabelHeight + 60, kFirstLabelTop = 540, kFirstBoxTop = 495;
// Rows count from 1: label 1 is at 540, label 2 at 840 and label 11 at 3540.
int LabelTop(int row) { return kFirstLabelTop + (row - 1) * kRowStep; }
// Row 2 gives 840 - 40 = 800 and row 11 gives 3500. The first box sits 45 above its label instead
// of 40, so it is a case of its own.
int BoxTop(int row) { return row == 1 ? kFirstBoxTop : LabelTop(row) - 40; }

// The caption arrays are read at row - 1, so each needs at least as many entries as its row count
// constant, in the order the model numbers the rows.
constexpr std::array<const char*, 11> kSplitCaptions = {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "K", "HBP", "SH", "SF"};
constexpr std::array<const char*, 6> kBatMiscCaptions = {"G", "R", "SB", "CS", "GIDP", "Grand Slams"};
constexpr std::array<const char*, 15> kPitchMiscCaptions = {"G",  "GS", "GF", "CG", "IP", "R",  "ER",  "WP",
                                                            "BK", "W",  "L",  "Sv", "SvOpp", "Sh", "Hold"};
constexpr std::array<const char*, 9> kPositions = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
// The fielding columns' lefts, G to Range.
constexpr std::array<int, 10> kFieldLefts = {720, 1350, 1980, 2745, 3375, 4005, 4635, 5265, 5895, 6660};
// Shared by the batting and pitching frames for the total, vsL and vsR columns.
constexpr std::array<int, 3> kSplitLefts = {2025, 2655, 3285};
// ReadChoices passes the index to the model, not the words, so the order must hold.
constexpr std::array<const char*, 7> kAttributes = {"Average---", "Average--", "Average-", "Average",
                                                    "Average+",   "Average++", "Average+++"};

// QString::fromStdString expects UTF-8, so text in Windows code page 1252 is converted first;
// otherwise accented letters would come out wrong.
QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
// Red is in the low byte and blue in the third: 0xFF8000 gives red 0, green 128 and blue 255.
QColor Rgb(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Counts(200) gives 201 items from 0 to 200, so an item's index equals the number it shows.
std::vector<std::string> Counts(int last) {
  std::vector<std::string> out;
  for (int n = 0; n <= last; ++n) out.push_back(std::to_string(n));
  return out;
}

// The attribute lists start on "Average".
constexpr int kAverageAttribute = 3;

// A box's control name: its array's name and its row (its position for the fielding columns).
QString BoxName(Box box) {
  static constexpr std::array<const char*, 10> kFieldArrays = {"Gtext",  "GStext", "FldInnText", "POtext",    "Atext",
                                                               "Etext",  "DPtext", "TPtext",     "Greattext", "RangeText"};
  // Read at row - 1, so the order must follow the numbers of the Single boxes. These names take no
  // number, which is why that case returns at once.
  static constexpr std::array<const char*, 10> kSingles = {"ArmOFText",       "ArmCText",        "PBText",         "SbVsPitcherText",
                                                           "CSVsPitcherText", "SBvsCatcherText", "CSvsCatcherText", "BaseRunText",
                                                           "BuntText",        "HitAndRunText"};
  const char* array = "";
  switch (box.group) {
    case BoxGroup::BatMisc: array = "BatMiscText"; break;
    case BoxGroup::BatTotal: array = "BatTotText"; break;
    case BoxGroup::BatLeft: array = "BatVsLeftText"; break;
    case BoxGroup::BatRight: array = "BatVsRightText"; break;
    case BoxGroup::PitchMisc: array = "PitchMiscText"; break;
    case BoxGroup::PitchTotal: array = "PitchTotText"; break;
    case BoxGroup::PitchLeft: array = "PitchVsLeftText"; break;
    case BoxGroup::PitchRight: array = "PitchVsRightText"; break;
    case BoxGroup::Field: array = kFieldArrays[static_cast<std::size_t>(box.column - 1)]; break;
    case BoxGroup::Single: return kSingles[static_cast<std::size_t>(box.row - 1)];
  }
  // Row 4 of BatLeft becomes BatVsLeftText4, and column 3 of position 2 becomes FldInnText2.
  return QString(array) + QString::number(box.row);
}

// A caption wider than `width` pixels takes a smaller face, down to 5 points.
void ShrinkToWidth(QLabel* l, int width) {
  // Half a point is taken off at a time, and the loop ends at 5 points even if the text is still
  // too wide. A face sized in pixels reports -1 points and so is left unchanged.
  QFont face = l->font();
  while (QFontMetrics(face).horizontalAdvance(l->text()) > width && face.pointSizeF() > 5) face.setPointSizeF(face.pointSizeF() - 0.5);
  l->setFont(face);
}

// A right-aligned caption ending 15 twips before `boxLeft`, from `left`; a
// caption wider than that room reaches further left, never past the frame.
QLabel* Caption(const char* text, QWidget* parent, int left, int top, int boxLeft) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Worked in pixels: for a box at 720 twips the caption ends at 705 / 15 = 47. With `left` at 135
  // twips, or 9 pixels, a caption needing 44 pixels starts at min(9, 47 - 44) = 3.
  const int right = TwipsToPixels(boxLeft - 15);
  ShrinkToWidth(l, right);
  const int x = std::max(0, std::min(TwipsToPixels(left), right - l->sizeHint().width()));
  l->setGeometry(x, TwipsToPixels(top), right - x, TwipsToPixels(kLabelHeight));
  return l;
}

// Keeps the default left alignment and does not shrink the text; a caller that needs a fit calls
// ShrinkToWidth itself.
QLabel* Plain(const char* text, QWidget* parent, int left, int top, int width, int height = kLabelHeight) {
  auto* l = new QLabel(text, parent);
  Place(l, left, top, width, height);
  return l;
}

}  // namespace

// Any set other than 2 counts as 1, so later tests of statSet_ need no third case. The order of
// the steps matters: page_ is set before the Build methods, which put their frames on it; the
// boxes are made before the tab chain, which looks them up; and the controls are all there before
// Display fills them.
PlayerStatEditorWindow::PlayerStatEditorWindow(QWidget* parent, int slot, int club, int place, int statSet)
    : QDialog(parent), slot_(slot), club_(club), place_(place), statSet_(statSet == 2 ? 2 : 1) {
  setObjectName("BbPlayerStatEditor");
  SetBackgroundPicture(*this, league::TexturePicture());
  setWindowTitle("Player Stat Editor");
  // The client area at its design size; a screen with less room shows it
  // scaled down whole with its controls (an offscreen picture scrolls it).
  const QSize design(TwipsToPixels(kClientWidth), TwipsToPixels(kClientHeight));
  const QSize room = FreeRoom(nullptr);
  // Too little room in either direction is enough to change the page.
  const bool small = room.width() < design.width() || room.height() < design.height();
  QWidget* page = this;
  if (small) page = QGuiApplication::platformName() == "offscreen" ? ScrollingPage(this, design) : ScaledPage(this, design);
  page_ = page;
  BuildBatting();
  BuildPitching();
  BuildFielding();
  BuildAttributes();
  BuildAdjustment();
  statType_ = new QLabel(page);
  statType_->setObjectName("StatTypeLabel");
  statType_->setAlignment(Qt::AlignCenter);
  statType_->setFrameShape(QFrame::Box);
  // Without this the label would not paint the background colour that Display takes from the club.
  statType_->setAutoFillBackground(true);
  Place(statType_, 10665, 7290, 3750, 720);
  auto* cancel = new QPushButton("Cancel", page);
  cancel->setObjectName("CancelCommand");
  Place(cancel, 11655, 8145, 1815, 555);
  auto* save = new QPushButton("Save", page);
  save->setObjectName("SaveCommand");
  Place(save, 11655, 8775, 1815, 555);
  connect(cancel, &QPushButton::clicked, this, [this] { CancelEdits(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveStats(); });
  // Tab runs from Cancel through the batting boxes, then the pitching boxes, each split row across.
  QWidget* previous = cancel;
  // With an empty `across` the chain runs down one column; otherwise it runs along each row before
  // the next, as total 1, left 1, right 1, total 2. `previous` carries over between calls, so the
  // order of the calls below is the tab order.
  auto chain = [&](BoxGroup group, int rows, std::initializer_list<BoxGroup> across = {}) {
    for (int r = 1; r <= rows; ++r) {
      if (across.size() == 0) {
        QWidget::setTabOrder(previous, BoxEdit({group, r}));
        previous = BoxEdit({group, r});
      }
      for (BoxGroup g : across) {
        QWidget::setTabOrder(previous, BoxEdit({g, r}));
        previous = BoxEdit({g, r});
      }
    }
  };
  chain(BoxGroup::BatMisc, ed::kBatMiscRows);
  chain(BoxGroup::BatTotal, ed::kStatSplitRows, {BoxGroup::BatTotal, BoxGroup::BatLeft, BoxGroup::BatRight});
  chain(BoxGroup::PitchMisc, ed::kPitchMiscRows);
  chain(BoxGroup::PitchTotal, ed::kStatSplitRows, {BoxGroup::PitchTotal, BoxGroup::PitchLeft, BoxGroup::PitchRight});
  // A scaled page is shown already: what is placed on it shows only when told.
  if (page != this)
    for (QWidget* w : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) w->show();
  cancel->setFocus();
  Display();
  if (small)
    OpenFitted(this, design);
  else
    setFixedSize(design);
}

// Each later showing: another player or set; the lists and the percentage
// keep what they held, but for what the display sets.
void PlayerStatEditorWindow::Activate(int slot, int club, int place, int statSet) {
  // The controls stay as built; storing the new place and calling Display is enough to show
  // another player.
  slot_ = slot;
  club_ = club;
  place_ = place;
  statSet_ = statSet == 2 ? 2 : 1;
  Display();
}

// Makes one box, names it from its key and enters it in boxes_, the table that BoxEdit searches
// and Refresh walks. A box made any other way would be neither found nor redrawn. The parent owns
// the widget; boxes_ only points to it.
QLineEdit* PlayerStatEditorWindow::AddBox(QWidget* parent, Box box, int left, int top, int maxLength, bool enabled) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(BoxName(box));
  edit->setMaxLength(maxLength);
  Place(edit, left, top, box.group == BoxGroup::Field && box.column == ed::kFieldInn ? kInningsWidth : kBoxWidth, kBoxHeight);
  edit->setEnabled(enabled);
  boxes_.emplace_back(edit, box);
  // textEdited is raised by the user's typing and not by setText, so the setText calls in Refresh
  // cannot come back here and loop. The key is captured by value because the lambda outlives this
  // call. Refresh follows at once because one figure can change others, such as the average lines.
  connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
    model_.Set(box, text.toStdString());
    Refresh();
  });
  return edit;
}

// The object name is the list's key: Display and ReadChoices find the list by it through List, so
// a name changed where a list is made must be changed there too.
QComboBox* PlayerStatEditorWindow::AddList(QWidget* parent, const char* name, const std::vector<std::string>& items,
                                           bool editable) {
  auto* list = new QComboBox(parent);
  list->setObjectName(name);
  list->setEditable(editable);
  // lineEdit() is null for a list that is not editable, so this set-up must stay inside the test.
  if (editable) {
    // What is typed stays as typed: no item is added or completed from it.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    // Typed text is no choice even where it reads as an item (the list takes
    // that item, and tells it activated, once it loses the focus); a pick from
    // the drop-down, a move by the arrow keys to another item, or the preset
    // of a player's showing is one.
    connect(list->lineEdit(), &QLineEdit::textEdited, list, [list](const QString& text) { list->setProperty("typed", text); });
    // The property holds the text last typed, and clearing it marks a pick; ChosenItem reads it to
    // tell the two apart.
    connect(list->view(), &QAbstractItemView::pressed, list, [list] { list->setProperty("typed", QVariant()); });
  }
  // Qt makes the first item added to an empty list the current one, so a list starts on item 0
  // unless it is set elsewhere.
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
  return list;
}

// The place is measured from the parent's corner, and so are the places of the controls later put
// in the frame.
QGroupBox* PlayerStatEditorWindow::Frame(QWidget* parent, const char* title, const char* name, int left, int top, int width,
                                         int height) {
  auto* frame = new QGroupBox(title, parent);
  frame->setObjectName(name);
  Place(frame, left, top, width, height);
  return frame;
}

void PlayerStatEditorWindow::BuildBatting() {
  QGroupBox* frame = Frame(page_, "Batting", "Frame1", 45, 90, 4020, 5055);
  QLabel* heads1 = Plain("Tot         vsL       vsR", frame, kSplitLefts[0] + 60, 255, 1800);
  heads1->setObjectName("Label1");
  for (int r = 1; r <= ed::kBatMiscRows; ++r) {
    Caption(kBatMiscCaptions[static_cast<std::size_t>(r - 1)], frame, 135, LabelTop(r), 720)->setObjectName(QString("BatLabel%1").arg(r));
    // Three characters, so the largest count that can be typed is 999.
    AddBox(frame, {BoxGroup::BatMisc, r}, 720, BoxTop(r), 3);
  }
  constexpr std::array<BoxGroup, 3> columns = {BoxGroup::BatTotal, BoxGroup::BatLeft, BoxGroup::BatRight};
  // The vsR boxes are disabled: the user types the total and vsL, and the vsR text comes from the
  // model through Refresh.
  for (int r = 1; r <= ed::kStatSplitRows; ++r) {
    Caption(kSplitCaptions[static_cast<std::size_t>(r - 1)], frame, 1440, LabelTop(r), kSplitLefts[0])->setObjectName(QString("BatLRlabel%1").arg(r));
    for (std::size_t c = 0; c < columns.size(); ++c)
      AddBox(frame, {columns[c], r}, kSplitLefts[c], BoxTop(r), 3, columns[c] != BoxGroup::BatRight);
  }
  // Below the rows: the average line, then the three ratings.
  const int below = BoxTop(ed::kStatSplitRows) + kBoxHeight + 150;
  // With eleven split rows `below` is 3500 + 330 + 150 = 3980. The rating boxes then stand at 4360
  // and end at 4690, within the frame's 5055.
  battingAverage_ = Plain("Avg", frame, 135, below, 3800);
  battingAverage_->setObjectName("BattingAvgLabel");
  const std::array<std::tuple<const char*, int, int>, 3> ratings = {
      {{"Run", ed::kBaseRun, 720}, {"Sac", ed::kBunt, 2025}, {"H/R", ed::kHitAndRun, 3285}}};
  // Each rating is a Single box, so `which` is its number in that group and not a row on the
  // screen.
  for (const auto& [caption, which, left] : ratings) {
    Caption(caption, frame, left - 600, below + 420, left);
    AddBox(frame, {BoxGroup::Single, which}, left, below + 380, 3);
  }
}

void PlayerStatEditorWindow::BuildPitching() {
  QGroupBox* frame = Frame(page_, "Pitching", "Frame3", 4140, 90, 4020, 5055);
  QLabel* heads2 = Plain("Tot         vsL       vsR", frame, kSplitLefts[0] + 60, 255, 1800);
  heads2->setObjectName("Label2");
  for (int r = 1; r <= ed::kPitchMiscRows; ++r) {
    Caption(kPitchMiscCaptions[static_cast<std::size_t>(r - 1)], frame, 510, LabelTop(r), 720)->setObjectName(QString("PitchLabel%1").arg(r));
    // Row 5 is IP, which gets a fifth character for its decimal part, as in 200.1.
    AddBox(frame, {BoxGroup::PitchMisc, r}, 720, BoxTop(r), r == 5 ? 5 : 4);
  }
  constexpr std::array<BoxGroup, 3> columns = {BoxGroup::PitchTotal, BoxGroup::PitchLeft, BoxGroup::PitchRight};
  for (int r = 1; r <= ed::kStatSplitRows; ++r) {
    Caption(kSplitCaptions[static_cast<std::size_t>(r - 1)], frame, 1440, LabelTop(r), kSplitLefts[0])->setObjectName(QString("PitchLRlabel%1").arg(r));
    for (std::size_t c = 0; c < columns.size(); ++c)
      AddBox(frame, {columns[c], r}, kSplitLefts[c], BoxTop(r), 4, columns[c] != BoxGroup::PitchRight);
  }
  // Beside the long pitching column, below the split rows.
  const int below = BoxTop(ed::kStatSplitRows) + kBoxHeight + 150;
  // The fifteen rows of the left column run down to 4700 + 330 = 5030, leaving no room under them,
  // so these two lines start to their right, from 3980 down.
  era_ = Plain("ERA", frame, 1440, below, 2400);
  era_->setObjectName("PitchingERALabel");
  pitchingAverage_ = Plain("Avg", frame, 1440, below + 360, 2500);
  pitchingAverage_->setObjectName("PitchingAvgLabel");
}

void PlayerStatEditorWindow::BuildFielding() {
  QGroupBox* frame = Frame(page_, "Fielding", "Frame2", 8235, 90, 7485, 5055);
  // The heading's words stand over the ten columns in the face that fits
  // the caption from the first column to the last.
  const int headLeft = kFieldLefts[0] + 180;
  // The width comes to 6660 + 555 - 900 = 6315 twips, or 421 pixels.
  QLabel* heads3 = Plain("G           GS        Inn          PO          A           E           DP         TP        Great       Range",
                         frame, headLeft, 255, kFieldLefts[9] + kBoxWidth - headLeft);
  heads3->setObjectName("Label3");
  ShrinkToWidth(heads3, heads3->width());
  for (int pos = 1; pos <= ed::kFieldPositions; ++pos) {
    Caption(kPositions[static_cast<std::size_t>(pos - 1)], frame, 135, LabelTop(pos), kFieldLefts[0])->setObjectName(QString("PositionLabel%1").arg(pos));
    // Innings take up to six characters, as in 1234.2, putouts four and the other columns three.
    for (int c = 1; c <= ed::kFieldColumns; ++c)
      AddBox(frame, {BoxGroup::Field, pos, c}, kFieldLefts[static_cast<std::size_t>(c - 1)], BoxTop(pos),
             c == ed::kFieldInn ? 6 : c == ed::kFieldPO ? 4 : 3);
  }
  // Below the nine rows: passed balls and the arms to the left, the steals
  // against him (replay set only) under their two headings.
  const int heading = BoxTop(ed::kFieldPositions) + kBoxHeight + 180;
  // With nine positions `heading` is 2900 + 330 + 180 = 3410, so rows 0, 1 and 2 put their boxes
  // at 3470, 3890 and 4310, and the last ends at 4640.
  auto add = [&](const char* caption, int which, int left, int row, bool replayOnly, const char* labelName = "") {
    const int top = heading + 60 + row * 420;
    QLabel* label = Caption(caption, frame, left - 900, top + 45, left);
    label->setObjectName(labelName);
    QLineEdit* edit = AddBox(frame, {BoxGroup::Single, which}, left, top, 3);
    // The label and the box are both listed, since the Fielding frame itself stays in view and
    // Display has to hide its replay controls one by one.
    if (replayOnly) {
      replayOnly_.push_back(label);
      replayOnly_.push_back(edit);
    }
  };
  add("PB", ed::kPassedBallsBox, 1350, 0, false);
  add("Arm-OF", ed::kArmOF, 1350, 1, false);
  add("Arm-C", ed::kArmC, 1350, 2, false);
  QLabel* vsPitcher = Plain("Steals Vs Pitcher", frame, 2745, heading, 1800);
  vsPitcher->setObjectName("StealsVSPitcher");
  QLabel* vsCatcher = Plain("Steals Vs Catcher", frame, 4635, heading, 1800);
  vsCatcher->setObjectName("Label4");
  replayOnly_.push_back(vsPitcher);
  replayOnly_.push_back(vsCatcher);
  // The steals start at row 1 because row 0 is level with their headings.
  add("SB", ed::kSBvsPitcher, 3375, 1, true, "SBPitcherLabel");
  add("CS", ed::kCSvsPitcher, 3375, 2, true, "CSPitcherLabel");
  add("SB", ed::kSBvsCatcher, 5265, 1, true, "SBCatcherLabel");
  add("CS", ed::kCSvsCatcher, 5265, 2, true, "CSCatcherLabel");
}

void PlayerStatEditorWindow::BuildAttributes() {
  QGroupBox* frame = Frame(page_, "Create Real Stats Based On Attributes (Real Stats Only)", "AttributeFrame", 45, 5265, 9285, 4110);
  // Listing the frame is enough: disabling a group box disables the controls in it.
  realOnly_.push_back(frame);
  const std::vector<std::string> attributes(kAttributes.begin(), kAttributes.end());
  std::vector<std::string> averages, eras, ranges;
  char text[16];
  // From .000 to .450 in steps of .010, so item 27 is .270; the list is made editable, so a value
  // between the steps can be typed.
  for (int i = 0; i <= 45; ++i) averages.push_back(platform::Format(i / 100.0, ".000"));
  // From 0.00 to 10.00 in steps of 0.10, so item 37 is 3.70. The longest text, 10.00, fits easily
  // in the 16 characters.
  for (int i = 0; i <= 100; ++i) {
    std::snprintf(text, sizeof text, "%.2f", i / 10.0);
    eras.emplace_back(text);
  }
  for (int i = 0; i <= 10; ++i) {
    std::snprintf(text, sizeof text, "%2d", i);
    ranges.emplace_back(text);
  }
  // Three blocks side by side, each a column of labelled lists, top to bottom,
  // then its command.
  // The pitching block is the widest: its role items are the longest.
  constexpr std::array<int, 3> kBlockLefts = {120, 2940, 6300}, kBlockWidths = {2760, 3300, 2865};
  // The blocks stand 60 twips apart, the first ending at 120 + 2760 = 2880 and the second starting
  // at 2940. The last ends at 6300 + 2865 = 9165, inside the frame's 9285.
  constexpr int kBlockTop = 300, kBlockHeight = 3690, kListStep = 420, kListLeft = 1020;
  // `row` counts the lists placed so far, which gives the place of the next list and, at the end,
  // of the command.
  struct Block {
    QGroupBox* box;
    int width;
    int row = 0;
  };
  auto block = [&](const char* title, const char* name, std::size_t index) {
    return Block{Frame(frame, title, name, kBlockLefts[index], kBlockTop, kBlockWidths[index], kBlockHeight), kBlockWidths[index]};
  };
  // The block is taken by reference because each list moves its `row` on by one.
  auto put = [&](Block& b, const char* label, QComboBox* list) {
    const int top = 300 + b.row * kListStep;
    QLabel* caption = Plain(label, b.box, 105, top + 45, kListLeft - 150);
    ShrinkToWidth(caption, caption->width());
    Place(list, kListLeft, top, b.width - kListLeft - 105, 315);
    ++b.row;
  };
  // Goes below the last list, so it must follow the block's last `put`. Batting has the most,
  // seven lists: the button starts at 300 + 7 * 420 + 60 = 3300 and ends at 3675 in a block 3690
  // high, so an eighth list would push it out.
  auto command = [&](Block& b, const char* caption, const char* name) {
    auto* button = new QPushButton(caption, b.box);
    button->setObjectName(name);
    Place(button, 105, 300 + b.row * kListStep + 60, b.width - 210, 375);
    return button;
  };
  Block batting = block("Batting", "Frame4", 0);
  put(batting, "Games", AddList(batting.box, "BattingGamesList", Counts(200)));
  put(batting, "Starter", AddList(batting.box, "BattingStarterList", {"Never", "20%", "40%", "60%", "80%", "100%"}));
  put(batting, "Average", AddList(batting.box, "BattingAverageList", averages, true));
  const std::array<const char*, 4> batNames = {"Power", "Speed", "Walks", "Strikeouts"};
  for (std::size_t i = 0; i < batNames.size(); ++i) {
    // The temporary string lives until the call ends, and the object name keeps its own copy.
    QComboBox* list = AddList(batting.box, ("BattingAttributeList" + std::to_string(i + 1)).c_str(), attributes);
    // Set once here: Display does not preset the attribute lists, so they hold the user's picks
    // from one player to the next.
    list->setCurrentIndex(kAverageAttribute);
    put(batting, batNames[i], list);
  }
  QPushButton* createBatting = command(batting, "Create Batting Stats", "CreateBattingStatsCommand");

  Block pitching = block("Pitching", "Frame5", 1);
  put(pitching, "Games", AddList(pitching.box, "PitchingGamesList", Counts(200)));
  // The role reaches the model as an index, from 0 for Starter to 5 for Closer, so a new role
  // cannot be put in between without changing what the later numbers mean.
  put(pitching, "Role", AddList(pitching.box, "PitchingRoleList", {"Starter", "Swingman-20% GS", "Swingman-10% GS", "Long Relief",
                                                                  "Short Relief", "Closer"}));
  put(pitching, "ERA", AddList(pitching.box, "PitchingERAList", eras, true));
  for (std::size_t i = 0; i < 2; ++i) {
    QComboBox* list = AddList(pitching.box, ("PitchingAttributeList" + std::to_string(i + 1)).c_str(), attributes);
    list->setCurrentIndex(kAverageAttribute);
    put(pitching, i == 0 ? "Walks" : "Strikeouts", list);
  }
  QPushButton* createPitching = command(pitching, "Create Pitching Stats", "CreatePitchingStatsCommand");

  Block fielding = block("Fielding", "Frame6", 2);
  std::vector<std::string> positions = {"---------"};
  // The dashes take index 0, so the index is the position number itself: 1 for P, 9 for RF.
  positions.insert(positions.end(), kPositions.begin(), kPositions.end());
  for (int k = 1; k <= 3; ++k) {
    put(fielding, ("Position-" + std::to_string(k)).c_str(),
        AddList(fielding.box, ("PositionList" + std::to_string(k)).c_str(), positions));
    put(fielding, "Range", AddList(fielding.box, ("RangeList" + std::to_string(k)).c_str(), ranges));
  }
  QPushButton* createFielding = command(fielding, "Create Fielding Stats", "CreateFieldingCommand");

  connect(createBatting, &QPushButton::clicked, this, [this] { CreateBattingStats(); });
  connect(createPitching, &QPushButton::clicked, this, [this] { CreatePitchingStats(); });
  connect(createFielding, &QPushButton::clicked, this, [this] { CreateFieldingStats(); });
}

void PlayerStatEditorWindow::BuildAdjustment() {
  QGroupBox* frame = Frame(page_, "Real Playing Time Adjustment", "AdjustRealStatsFrame", 10665, 5265, 3750, 1950);
  realOnly_.push_back(frame);
  auto* lower = new QPushButton("-", frame);
  lower->setObjectName("ProjectionAdjustmentCommand0");
  lower->setToolTip(" Lower Playing Time% ");
  Place(lower, 180, 330, 450, 375);
  projection_ = new QLineEdit("10", frame);
  projection_->setObjectName("ProjectionText");
  // Two characters allow at most 99; the direction comes from the button pressed, not from a sign.
  projection_->setMaxLength(2);
  projection_->setAlignment(Qt::AlignCenter);
  projection_->setToolTip(" Enter +/- Stat Percentage Adjustment ");
  Place(projection_, 690, 345, kBoxWidth, kBoxHeight);
  auto* raise = new QPushButton("+", frame);
  raise->setObjectName("ProjectionAdjustmentCommand1");
  raise->setToolTip(" Raise Playing Time% ");
  Place(raise, 1305, 330, 450, 375);
  Plain("Adjustment %", frame, 1905, 390, 1725);
  Plain("Increase or decrease real stat totals.", frame, 120, 825, 3510);
  QLabel* note = Plain("Note: Very small % changes may NOT change small stats.(Ex; 5 HRs plus 1% = 5 HRs)", frame, 120, 1140, 3510, 720);
  note->setWordWrap(true);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  connect(lower, &QPushButton::clicked, this, [this] { AdjustPlayingTime(false); });
  connect(raise, &QPushButton::clicked, this, [this] { AdjustPlayingTime(true); });
}

// A plain search through boxes_; null when no box has that key.
QLineEdit* PlayerStatEditorWindow::BoxEdit(Box box) const {
  for (const auto& [edit, b] : boxes_)
    if (b == box) return edit;
  return nullptr;
}

// The page holds the controls; a scaled page is no child of the window.
QComboBox* PlayerStatEditorWindow::List(const char* name) const { return page_->findChild<QComboBox*>(name); }

void PlayerStatEditorWindow::Display() {
  // Slots from kExtraSlots up have no extras to point to, so the model gets null for them;
  // SaveStats makes the same test.
  const records::PlayerExtraRecord* extra = slot_ < league::kExtraSlots ? &league::SlotPlayerExtras(slot_, place_) : nullptr;
  // Comes first, because the captions, the choices and the box texts read below are those the
  // model holds for this player.
  model_.Show(league::SlotPlayer(slot_, place_), extra, statSet_);
  setWindowTitle(Text(model_.Caption()));
  statType_->setText(Text(model_.SetLabel()));
  // A club number outside the table has no colours to look up, so the label keeps the ones it had.
  if (club_ >= 0 && club_ < records::team::kTableTeams) {
    const league::ClubFace club = league::ClubFaceOf(club_);
    QPalette palette = statType_->palette();
    palette.setColor(QPalette::Window, Rgb(static_cast<std::int32_t>(club.background)));
    palette.setColor(QPalette::WindowText, Rgb(static_cast<std::int32_t>(club.foreground)));
    statType_->setPalette(palette);
  }
  // The real-only frames are greyed but stay in place, while the replay-only steals controls
  // disappear.
  for (QWidget* w : realOnly_) w->setEnabled(statSet_ == 1);
  for (QWidget* w : replayOnly_) w->setVisible(statSet_ == 2);
  const auto& c = model_.choices;
  // The lists the player's figures preset hold choices again, whatever was typed in them before.
  for (const char* preset : {"BattingStarterList", "BattingGamesList", "PitchingGamesList", "PitchingRoleList", "PositionList1",
                             "PositionList2", "PositionList3", "RangeList1", "RangeList2", "RangeList3"})
    List(preset)->setProperty("typed", QVariant());
  List("BattingStarterList")->setCurrentIndex(c.starter);
  List("BattingGamesList")->setCurrentIndex(c.battingGames);
  // Set as text and not by index, because the player's figure may fall between the items.
  List("BattingAverageList")->setEditText(QString::fromStdString(c.average));
  List("PitchingGamesList")->setCurrentIndex(c.pitchingGames);
  List("PitchingERAList")->setEditText(QString::fromStdString(c.era));
  List("PitchingRoleList")->setCurrentIndex(c.role);
  // The list names count from 1 and the arrays from 0, hence k - 1.
  for (int k = 1; k <= 3; ++k) {
    List(("PositionList" + std::to_string(k)).c_str())->setCurrentIndex(c.position[static_cast<std::size_t>(k - 1)]);
    List(("RangeList" + std::to_string(k)).c_str())->setCurrentIndex(c.range[static_cast<std::size_t>(k - 1)]);
  }
  Refresh();
}

void PlayerStatEditorWindow::Refresh() {
  for (const auto& [edit, box] : boxes_) {
    const QString text = QString::fromStdString(model_.Text(box));
    // Setting the text again would move the cursor to the end while the user types in the middle
    // of a figure, so a box that already agrees is left alone.
    if (edit->text() != text) edit->setText(text);
  }
  battingAverage_->setText(QString::fromStdString(model_.BattingAverageCaption()));
  pitchingAverage_->setText(QString::fromStdString(model_.PitchingAverageCaption()));
  era_->setText(QString::fromStdString(model_.EraCaption()));
}

namespace {
// The item chosen: none (-1) once the text was typed over it.
int ChosenItem(const QComboBox* list) {
  const int index = list->currentIndex();
  // In an editable list of counts, typing 25 gives -1 even though item 25 reads the same, while
  // picking that item clears the property and gives 25.
  if (const QVariant typed = list->property("typed"); list->isEditable() && typed.isValid() && typed.toString() == list->currentText())
    return -1;
  // Catches the other case, a text that differs from the current item. A list that is not editable
  // simply gives its index.
  return list->isEditable() && list->currentText() != list->itemText(index) ? -1 : index;
}
}  // namespace

// The model hears of typing in the boxes as it happens but not of changes in the lists, so each
// command calls this first.
void PlayerStatEditorWindow::ReadChoices() {
  auto& c = model_.choices;
  auto chosen = [this](const std::string& name) { return ChosenItem(List(name.c_str())); };
  c.battingGames = chosen("BattingGamesList");
  // The games go over as text too, so a typed number is not lost when the index is -1.
  c.battingGamesText = List("BattingGamesList")->currentText().toStdString();
  c.starter = chosen("BattingStarterList");
  c.average = List("BattingAverageList")->currentText().toStdString();
  for (int i = 0; i < 4; ++i) c.battingAttributes[static_cast<std::size_t>(i)] = chosen("BattingAttributeList" + std::to_string(i + 1));
  c.pitchingGames = chosen("PitchingGamesList");
  c.role = chosen("PitchingRoleList");
  c.era = List("PitchingERAList")->currentText().toStdString();
  for (int i = 0; i < 2; ++i) c.pitchingAttributes[static_cast<std::size_t>(i)] = chosen("PitchingAttributeList" + std::to_string(i + 1));
  for (int k = 0; k < 3; ++k) {
    c.position[static_cast<std::size_t>(k)] = chosen("PositionList" + std::to_string(k + 1));
    c.range[static_cast<std::size_t>(k)] = chosen("RangeList" + std::to_string(k + 1));
  }
  // Handed over as typed; it is neither checked nor turned into a number here.
  c.projection = projection_->text().toStdString();
}

// The common end of the four commands. The message is shown only for a refusal, but Refresh runs
// either way, so the boxes show whatever the model now holds.
bool PlayerStatEditorWindow::Finish(const ed::CommandOutcome& outcome) {
  if (!outcome.done) platform::ShowMessage(outcome.message, outcome.title);
  Refresh();
  return outcome.done;
}

namespace {
// The year and league are taken from the record in the team slot, not from the figures being
// edited.
const records::EraRecord* EraRowOf(const records::PlayerRecord& p) {
  return league::EraRowIfHeld(p.Get(records::player::Year), p.Get(records::player::League));
}
}  // namespace

bool PlayerStatEditorWindow::CreateBattingStats() {
  ReadChoices();
  // Read here only to find the era row; the command itself is given model_ to work on, and the
  // slot's record waits for Save.
  const auto& p = league::SlotPlayer(slot_, place_);
  return Finish(ed::CreateBattingStats(model_, EraRowOf(p)));
}

bool PlayerStatEditorWindow::CreatePitchingStats() {
  ReadChoices();
  const auto& p = league::SlotPlayer(slot_, place_);
  return Finish(ed::CreatePitchingStats(model_, EraRowOf(p)));
}

bool PlayerStatEditorWindow::CreateFieldingStats() {
  ReadChoices();
  // Unlike batting and pitching, fielding is created without an era row.
  return Finish(ed::CreateFieldingStats(model_));
}

bool PlayerStatEditorWindow::AdjustPlayingTime(bool raise) {
  ReadChoices();
  // `raise` gives the direction and the projection text just read gives the size.
  return Finish(ed::AdjustPlayingTime(model_, raise));
}

bool PlayerStatEditorWindow::SaveStats() {
  // The record in the team slot only: the window that opened the editor
  // writes the club when it saves the team.
  const int places[] = {place_};
  // Asks for the single place, so the result is tested for being empty before players[0] is used.
  const std::vector<records::PlayerRecord*> players = ed::ListedPlayers(slot_, places);
  records::PlayerExtraRecord* extra = slot_ < league::kExtraSlots ? &league::SlotPlayerExtras(slot_, place_) : nullptr;
  const ed::SaveOutcome out = players.empty()
                                  ? ed::SaveOutcome{false, "The player is no longer on the roster; nothing was saved."}
                                  : model_.Save(*players[0], extra);
  // A refusal leaves the window open with the edits still in the model.
  if (!out.saved) {
    platform::ShowError(out.message, out.message);
    return false;
  }
  // Closes with the result that OpenPlayerStatEditor turns into true.
  accept();
  return true;
}

bool PlayerStatEditorWindow::CancelEdits() {
  constexpr const char* kQuestion = "Exit without saving?";
  if (!platform::AskYesNo(kQuestion, kQuestion, true)) return false;
  // Named with its class, so QDialog's own version runs whatever this class makes of reject.
  QDialog::reject();
  return true;
}

bool OpenPlayerStatEditor(QWidget* parent, int slot, int club, int place, int statSet) {
  // Places count from 1, so zero or less means that no player is highlighted.
  if (place <= 0) {
    platform::ShowMessage("You must highlight a player to edit!", "No Player Highlighted!");
    return false;
  }
  // Kept for the run: Save and Cancel only hide it.
  static QPointer<PlayerStatEditorWindow> kept;
  // The first lambda makes the window, whose constructor already calls Display; the second points
  // a window made earlier at the new player.
  return ExecKept(kept, parent, [&](QWidget* owner) { return new PlayerStatEditorWindow(owner, slot, club, place, statSet); },
                  [&](PlayerStatEditorWindow& w) { w.Activate(slot, club, place, statSet); }) == QDialog::Accepted;
}

}  // namespace halvar::ui::editors
