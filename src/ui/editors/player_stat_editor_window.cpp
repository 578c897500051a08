#include "ui/editors/player_stat_editor_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cstdio>
#include <initializer_list>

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

constexpr int kBoxWidth = 37;  // 555 twips
constexpr int kInningsWidth = 46;
constexpr std::array<const char*, 11> kSplitCaptions = {"AB", "H", "2B", "3B", "HR", "RBI", "BB", "K", "HBP", "SH", "SF"};
constexpr std::array<const char*, 6> kBatMiscCaptions = {"G", "R", "SB", "CS", "GIDP", "Grand Slams"};
constexpr std::array<const char*, 15> kPitchMiscCaptions = {"G",  "GS", "GF", "CG", "IP", "R",  "ER",  "WP",
                                                            "BK", "W",  "L",  "Sv", "SvOpp", "Sh", "Hold"};
constexpr std::array<const char*, 9> kPositions = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
constexpr std::array<const char*, 10> kFieldHeads = {"G", "GS", "Inn", "PO", "A", "E", "DP", "TP", "Great", "Range"};
constexpr std::array<const char*, 7> kAttributes = {"Average---", "Average--", "Average-", "Average",
                                                    "Average+",   "Average++", "Average+++"};

QString Text(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
QColor Rgb(std::int32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

std::vector<std::string> Counts(int last) {
  std::vector<std::string> out;
  for (int n = 0; n <= last; ++n) out.push_back(std::to_string(n));
  return out;
}

// The attribute lists start on "Average".
constexpr int kAverageAttribute = 3;

QLabel* Caption(const char* text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  return l;
}

}  // namespace

PlayerStatEditorWindow::PlayerStatEditorWindow(QWidget* parent, int slot, int club, int place, int statSet)
    : QDialog(parent), slot_(slot), club_(club), place_(place), statSet_(statSet == 2 ? 2 : 1) {
  setObjectName("BbPlayerStatEditor");
  SetBackgroundPicture(*this, league::TexturePicture());
  setWindowTitle("Player Stat Editor");
  // The page scrolls where the screen is smaller than the window needs.
  QWidget* content = ScrollingPage(this, QSize());
  auto* page = new QVBoxLayout(content);
  auto* top = new QHBoxLayout;
  top->addWidget(BuildBatting());
  top->addWidget(BuildPitching());
  top->addWidget(BuildFielding(), 1);
  page->addLayout(top);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(BuildAttributes(), 1);
  auto* side = new QVBoxLayout;
  side->addWidget(BuildAdjustment());
  statType_ = new QLabel(this);
  statType_->setObjectName("StatTypeLabel");
  statType_->setAlignment(Qt::AlignCenter);
  statType_->setFrameShape(QFrame::Box);
  statType_->setAutoFillBackground(true);
  side->addWidget(statType_);
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  side->addWidget(cancel, 0, Qt::AlignHCenter);
  side->addWidget(save, 0, Qt::AlignHCenter);
  side->addStretch();
  bottom->addLayout(side);
  page->addLayout(bottom);
  connect(cancel, &QPushButton::clicked, this, [this] { CancelEdits(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveStats(); });
  // Tab runs from Cancel through the batting boxes, then the pitching boxes, each split row across.
  QWidget* previous = cancel;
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
  cancel->setFocus();
  Display();
  // Its own size where the screen holds it; a smaller screen scrolls the page.
  OpenFitted(this, content->sizeHint());
}

// Each later showing: another player or set; the lists and the percentage
// keep what they held, but for what the display sets.
void PlayerStatEditorWindow::Activate(int slot, int club, int place, int statSet) {
  slot_ = slot;
  club_ = club;
  place_ = place;
  statSet_ = statSet == 2 ? 2 : 1;
  Display();
}

QLineEdit* PlayerStatEditorWindow::AddBox(Box box, int maxLength, bool enabled) {
  auto* edit = new QLineEdit(this);
  edit->setMaxLength(maxLength);
  edit->setFixedWidth(box.group == BoxGroup::Field && box.column == ed::kFieldInn ? kInningsWidth : kBoxWidth);
  edit->setEnabled(enabled);
  boxes_.emplace_back(edit, box);
  connect(edit, &QLineEdit::textEdited, this, [this, box](const QString& text) {
    model_.Set(box, text.toStdString());
    Refresh();
  });
  return edit;
}

QComboBox* PlayerStatEditorWindow::AddList(const char* name, const std::vector<std::string>& items, bool editable) {
  auto* list = new QComboBox(this);
  list->setObjectName(name);
  list->setEditable(editable);
  if (editable) {
    // What is typed stays as typed: no item is added or completed from it.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    // Typed text is no choice even where it reads as an item (the list takes
    // that item, and tells it activated, once it loses the focus); a pick from
    // the drop-down, a move by the arrow keys to another item, or the preset
    // of a player's showing is one.
    connect(list->lineEdit(), &QLineEdit::textEdited, list, [list](const QString& text) { list->setProperty("typed", text); });
    connect(list->view(), &QAbstractItemView::pressed, list, [list] { list->setProperty("typed", QVariant()); });
  }
  for (const std::string& item : items) list->addItem(QString::fromStdString(item));
  return list;
}

QGroupBox* PlayerStatEditorWindow::BuildBatting() {
  auto* frame = new QGroupBox("Batting", this);
  frame->setObjectName("Frame1");
  auto* grid = new QGridLayout(frame);
  auto* heads1 = new QLabel("Tot         vsL       vsR", frame);
  heads1->setObjectName("Label1");
  grid->addWidget(heads1, 0, 3, 1, 3);
  for (int r = 1; r <= ed::kBatMiscRows; ++r) {
    grid->addWidget(Caption(kBatMiscCaptions[static_cast<std::size_t>(r - 1)], frame), r, 0);
    grid->addWidget(AddBox({BoxGroup::BatMisc, r}, 3), r, 1);
  }
  for (int r = 1; r <= ed::kStatSplitRows; ++r) {
    grid->addWidget(Caption(kSplitCaptions[static_cast<std::size_t>(r - 1)], frame), r, 2);
    grid->addWidget(AddBox({BoxGroup::BatTotal, r}, 3), r, 3);
    grid->addWidget(AddBox({BoxGroup::BatLeft, r}, 3), r, 4);
    grid->addWidget(AddBox({BoxGroup::BatRight, r}, 3, false), r, 5);
  }
  battingAverage_ = new QLabel("Avg", frame);
  battingAverage_->setObjectName("BattingAvgLabel");
  grid->addWidget(battingAverage_, 12, 0, 1, 6);
  const std::array<std::pair<const char*, int>, 3> ratings = {{{"Run", ed::kBaseRun}, {"Sac", ed::kBunt}, {"H/R", ed::kHitAndRun}}};
  auto* row = new QHBoxLayout;
  for (const auto& [caption, which] : ratings) {
    row->addWidget(Caption(caption, frame));
    row->addWidget(AddBox({BoxGroup::Single, which}, 3));
  }
  row->addStretch();
  grid->addLayout(row, 13, 0, 1, 6);
  return frame;
}

QGroupBox* PlayerStatEditorWindow::BuildPitching() {
  auto* frame = new QGroupBox("Pitching", this);
  frame->setObjectName("Frame3");
  auto* grid = new QGridLayout(frame);
  auto* heads2 = new QLabel("Tot         vsL       vsR", frame);
  heads2->setObjectName("Label2");
  grid->addWidget(heads2, 0, 3, 1, 3);
  for (int r = 1; r <= ed::kPitchMiscRows; ++r) {
    grid->addWidget(Caption(kPitchMiscCaptions[static_cast<std::size_t>(r - 1)], frame), r, 0);
    grid->addWidget(AddBox({BoxGroup::PitchMisc, r}, r == 5 ? 5 : 4), r, 1);
  }
  for (int r = 1; r <= ed::kStatSplitRows; ++r) {
    grid->addWidget(Caption(kSplitCaptions[static_cast<std::size_t>(r - 1)], frame), r, 2);
    grid->addWidget(AddBox({BoxGroup::PitchTotal, r}, 4), r, 3);
    grid->addWidget(AddBox({BoxGroup::PitchLeft, r}, 4), r, 4);
    grid->addWidget(AddBox({BoxGroup::PitchRight, r}, 4, false), r, 5);
  }
  era_ = new QLabel("ERA", frame);
  era_->setObjectName("PitchingERALabel");
  pitchingAverage_ = new QLabel("Avg", frame);
  pitchingAverage_->setObjectName("PitchingAvgLabel");
  grid->addWidget(era_, 12, 2, 1, 4);
  grid->addWidget(pitchingAverage_, 13, 2, 1, 4);
  return frame;
}

QGroupBox* PlayerStatEditorWindow::BuildFielding() {
  auto* frame = new QGroupBox("Fielding", this);
  frame->setObjectName("Frame2");
  auto* grid = new QGridLayout(frame);
  for (int c = 1; c <= ed::kFieldColumns; ++c)
    grid->addWidget(new QLabel(kFieldHeads[static_cast<std::size_t>(c - 1)], frame), 0, c, Qt::AlignHCenter);
  for (int pos = 1; pos <= ed::kFieldPositions; ++pos) {
    grid->addWidget(Caption(kPositions[static_cast<std::size_t>(pos - 1)], frame), pos, 0);
    for (int c = 1; c <= ed::kFieldColumns; ++c)
      grid->addWidget(AddBox({BoxGroup::Field, pos, c}, c == ed::kFieldInn ? 6 : c == ed::kFieldPO ? 4 : 3), pos, c);
  }
  auto* singles = new QGridLayout;
  auto add = [&](const char* caption, int which, int row, int column, bool replayOnly, const char* labelName = "") {
    QLabel* label = Caption(caption, frame);
    label->setObjectName(labelName);
    QLineEdit* edit = AddBox({BoxGroup::Single, which}, 3);
    singles->addWidget(label, row, column);
    singles->addWidget(edit, row, column + 1);
    if (replayOnly) {
      replayOnly_.push_back(label);
      replayOnly_.push_back(edit);
    }
  };
  add("PB", ed::kPassedBallsBox, 1, 0, false);
  add("Arm-OF", ed::kArmOF, 2, 0, false);
  add("Arm-C", ed::kArmC, 3, 0, false);
  auto* vsPitcher = new QLabel("Steals Vs Pitcher", frame);
  vsPitcher->setObjectName("StealsVSPitcher");
  auto* vsCatcher = new QLabel("Steals Vs Catcher", frame);
  vsCatcher->setObjectName("Label4");
  singles->addWidget(vsPitcher, 0, 2, 1, 2);
  singles->addWidget(vsCatcher, 0, 4, 1, 2);
  replayOnly_.push_back(vsPitcher);
  replayOnly_.push_back(vsCatcher);
  add("SB", ed::kSBvsPitcher, 1, 2, true, "SBPitcherLabel");
  add("CS", ed::kCSvsPitcher, 2, 2, true, "CSPitcherLabel");
  add("SB", ed::kSBvsCatcher, 1, 4, true, "SBCatcherLabel");
  add("CS", ed::kCSvsCatcher, 2, 4, true, "CSCatcherLabel");
  grid->addLayout(singles, 10, 0, 1, ed::kFieldColumns + 1);
  grid->setRowStretch(11, 1);
  return frame;
}

QGroupBox* PlayerStatEditorWindow::BuildAttributes() {
  auto* frame = new QGroupBox("Create Real Stats Based On Attributes (Real Stats Only)", this);
  frame->setObjectName("AttributeFrame");
  realOnly_.push_back(frame);
  auto* row = new QHBoxLayout(frame);
  const std::vector<std::string> attributes(kAttributes.begin(), kAttributes.end());
  std::vector<std::string> averages, eras, ranges;
  char text[16];
  for (int i = 0; i <= 45; ++i) averages.push_back(platform::Format(i / 100.0, ".000"));
  for (int i = 0; i <= 100; ++i) {
    std::snprintf(text, sizeof text, "%.2f", i / 10.0);
    eras.emplace_back(text);
  }
  for (int i = 0; i <= 10; ++i) {
    std::snprintf(text, sizeof text, "%2d", i);
    ranges.emplace_back(text);
  }
  auto block = [&](const char* title, const char* name) {
    auto* sub = new QGroupBox(title, frame);
    sub->setObjectName(name);
    row->addWidget(sub);
    return new QGridLayout(sub);
  };
  auto put = [](QGridLayout* g, const char* label, QWidget* w) {
    const int r = g->rowCount();
    g->addWidget(new QLabel(label), r, 0);
    g->addWidget(w, r, 1);
  };
  QGridLayout* batting = block("Batting", "Frame4");
  put(batting, "Games", AddList("BattingGamesList", Counts(200)));
  put(batting, "Starter", AddList("BattingStarterList", {"Never", "20%", "40%", "60%", "80%", "100%"}));
  put(batting, "Average", AddList("BattingAverageList", averages, true));
  const std::array<const char*, 4> batNames = {"Power", "Speed", "Walks", "Strikeouts"};
  for (std::size_t i = 0; i < batNames.size(); ++i) {
    QComboBox* list = AddList(("BattingAttributeList" + std::to_string(i + 1)).c_str(), attributes);
    list->setCurrentIndex(kAverageAttribute);
    put(batting, batNames[i], list);
  }
  auto* createBatting = new QPushButton("Create Batting Stats", frame);
  createBatting->setObjectName("CreateBattingStatsCommand");
  batting->addWidget(createBatting, batting->rowCount(), 0, 1, 2);

  QGridLayout* pitching = block("Pitching", "Frame5");
  put(pitching, "Games", AddList("PitchingGamesList", Counts(200)));
  put(pitching, "Role", AddList("PitchingRoleList", {"Starter", "Swingman-20% GS", "Swingman-10% GS", "Long Relief",
                                                     "Short Relief", "Closer"}));
  put(pitching, "ERA", AddList("PitchingERAList", eras, true));
  for (std::size_t i = 0; i < 2; ++i) {
    QComboBox* list = AddList(("PitchingAttributeList" + std::to_string(i + 1)).c_str(), attributes);
    list->setCurrentIndex(kAverageAttribute);
    put(pitching, i == 0 ? "Walks" : "Strikeouts", list);
  }
  auto* createPitching = new QPushButton("Create Pitching Stats", frame);
  createPitching->setObjectName("CreatePitchingStatsCommand");
  pitching->addWidget(createPitching, pitching->rowCount(), 0, 1, 2);

  QGridLayout* fielding = block("Fielding", "Frame6");
  std::vector<std::string> positions = {"---------"};
  positions.insert(positions.end(), kPositions.begin(), kPositions.end());
  for (int k = 1; k <= 3; ++k) {
    put(fielding, ("Position-" + std::to_string(k)).c_str(), AddList(("PositionList" + std::to_string(k)).c_str(), positions));
    put(fielding, "Range", AddList(("RangeList" + std::to_string(k)).c_str(), ranges));
  }
  auto* createFielding = new QPushButton("Create Fielding Stats", frame);
  createFielding->setObjectName("CreateFieldingCommand");
  fielding->addWidget(createFielding, fielding->rowCount(), 0, 1, 2);

  connect(createBatting, &QPushButton::clicked, this, [this] { CreateBattingStats(); });
  connect(createPitching, &QPushButton::clicked, this, [this] { CreatePitchingStats(); });
  connect(createFielding, &QPushButton::clicked, this, [this] { CreateFieldingStats(); });
  return frame;
}

QGroupBox* PlayerStatEditorWindow::BuildAdjustment() {
  auto* frame = new QGroupBox("Real Playing Time Adjustment", this);
  frame->setObjectName("AdjustRealStatsFrame");
  realOnly_.push_back(frame);
  auto* page = new QVBoxLayout(frame);
  auto* row = new QHBoxLayout;
  auto* lower = new QPushButton("-", frame);
  lower->setObjectName("ProjectionAdjustmentCommand0");
  lower->setToolTip(" Lower Playing Time% ");
  projection_ = new QLineEdit("10", frame);
  projection_->setObjectName("ProjectionText");
  projection_->setMaxLength(2);
  projection_->setAlignment(Qt::AlignCenter);
  projection_->setFixedWidth(kBoxWidth);
  projection_->setToolTip(" Enter +/- Stat Percentage Adjustment ");
  auto* raise = new QPushButton("+", frame);
  raise->setObjectName("ProjectionAdjustmentCommand1");
  raise->setToolTip(" Raise Playing Time% ");
  row->addWidget(lower);
  row->addWidget(projection_);
  row->addWidget(raise);
  row->addWidget(new QLabel("Adjustment %", frame));
  page->addLayout(row);
  page->addWidget(new QLabel("Increase or decrease real stat totals.", frame));
  auto* note = new QLabel("Note: Very small % changes may NOT change small stats.(Ex; 5 HRs plus 1% = 5 HRs)", frame);
  note->setWordWrap(true);
  page->addWidget(note);
  connect(lower, &QPushButton::clicked, this, [this] { AdjustPlayingTime(false); });
  connect(raise, &QPushButton::clicked, this, [this] { AdjustPlayingTime(true); });
  return frame;
}

QLineEdit* PlayerStatEditorWindow::BoxEdit(Box box) const {
  for (const auto& [edit, b] : boxes_)
    if (b == box) return edit;
  return nullptr;
}

QComboBox* PlayerStatEditorWindow::List(const char* name) const { return findChild<QComboBox*>(name); }

void PlayerStatEditorWindow::Display() {
  const records::PlayerExtraRecord* extra = slot_ < league::kExtraSlots ? &league::SlotPlayerExtras(slot_, place_) : nullptr;
  model_.Show(league::SlotPlayer(slot_, place_), extra, statSet_);
  setWindowTitle(Text(model_.Caption()));
  statType_->setText(Text(model_.SetLabel()));
  if (club_ >= 0 && club_ < records::team::kTableTeams) {
    const league::ClubFace club = league::ClubFaceOf(club_);
    QPalette palette = statType_->palette();
    palette.setColor(QPalette::Window, Rgb(static_cast<std::int32_t>(club.background)));
    palette.setColor(QPalette::WindowText, Rgb(static_cast<std::int32_t>(club.foreground)));
    statType_->setPalette(palette);
  }
  for (QWidget* w : realOnly_) w->setEnabled(statSet_ == 1);
  for (QWidget* w : replayOnly_) w->setVisible(statSet_ == 2);
  const auto& c = model_.choices;
  // The lists the player's figures preset hold choices again, whatever was typed in them before.
  for (const char* preset : {"BattingStarterList", "BattingGamesList", "PitchingGamesList", "PitchingRoleList", "PositionList1",
                             "PositionList2", "PositionList3", "RangeList1", "RangeList2", "RangeList3"})
    List(preset)->setProperty("typed", QVariant());
  List("BattingStarterList")->setCurrentIndex(c.starter);
  List("BattingGamesList")->setCurrentIndex(c.battingGames);
  List("BattingAverageList")->setEditText(QString::fromStdString(c.average));
  List("PitchingGamesList")->setCurrentIndex(c.pitchingGames);
  List("PitchingERAList")->setEditText(QString::fromStdString(c.era));
  List("PitchingRoleList")->setCurrentIndex(c.role);
  for (int k = 1; k <= 3; ++k) {
    List(("PositionList" + std::to_string(k)).c_str())->setCurrentIndex(c.position[static_cast<std::size_t>(k - 1)]);
    List(("RangeList" + std::to_string(k)).c_str())->setCurrentIndex(c.range[static_cast<std::size_t>(k - 1)]);
  }
  Refresh();
}

void PlayerStatEditorWindow::Refresh() {
  for (const auto& [edit, box] : boxes_) {
    const QString text = QString::fromStdString(model_.Text(box));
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
  if (const QVariant typed = list->property("typed"); list->isEditable() && typed.isValid() && typed.toString() == list->currentText())
    return -1;
  return list->isEditable() && list->currentText() != list->itemText(index) ? -1 : index;
}
}  // namespace

void PlayerStatEditorWindow::ReadChoices() {
  auto& c = model_.choices;
  auto chosen = [this](const std::string& name) { return ChosenItem(List(name.c_str())); };
  c.battingGames = chosen("BattingGamesList");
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
  c.projection = projection_->text().toStdString();
}

bool PlayerStatEditorWindow::Finish(const ed::CommandOutcome& outcome) {
  if (!outcome.done) platform::ShowMessage(outcome.message, outcome.title);
  Refresh();
  return outcome.done;
}

namespace {
const records::EraRecord* EraRowOf(const records::PlayerRecord& p) {
  return league::EraRowIfHeld(p.Get(records::player::Year), p.Get(records::player::League));
}
}  // namespace

bool PlayerStatEditorWindow::CreateBattingStats() {
  ReadChoices();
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
  return Finish(ed::CreateFieldingStats(model_));
}

bool PlayerStatEditorWindow::AdjustPlayingTime(bool raise) {
  ReadChoices();
  return Finish(ed::AdjustPlayingTime(model_, raise));
}

bool PlayerStatEditorWindow::SaveStats() {
  // The record in the team slot only: the window that opened the editor
  // writes the club when it saves the team.
  const int places[] = {place_};
  const std::vector<records::PlayerRecord*> players = ed::ListedPlayers(slot_, places);
  records::PlayerExtraRecord* extra = slot_ < league::kExtraSlots ? &league::SlotPlayerExtras(slot_, place_) : nullptr;
  const ed::SaveOutcome out = players.empty()
                                  ? ed::SaveOutcome{false, "The player is no longer on the roster; nothing was saved."}
                                  : model_.Save(*players[0], extra);
  if (!out.saved) {
    platform::ShowError(out.message, out.message);
    return false;
  }
  accept();
  return true;
}

bool PlayerStatEditorWindow::CancelEdits() {
  constexpr const char* kQuestion = "Exit without saving?";
  if (!platform::AskYesNo(kQuestion, kQuestion, true)) return false;
  QDialog::reject();
  return true;
}

bool OpenPlayerStatEditor(QWidget* parent, int slot, int club, int place, int statSet) {
  if (place <= 0) {
    platform::ShowMessage("You must highlight a player to edit!", "No Player Highlighted!");
    return false;
  }
  // Kept for the run: Save and Cancel only hide it.
  static QPointer<PlayerStatEditorWindow> kept;
  return ExecKept(kept, parent, [&](QWidget* owner) { return new PlayerStatEditorWindow(owner, slot, club, place, statSet); },
                  [&](PlayerStatEditorWindow& w) { w.Activate(slot, club, place, statSet); }) == QDialog::Accepted;
}

}  // namespace halvar::ui::editors
