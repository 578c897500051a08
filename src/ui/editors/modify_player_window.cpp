/*
 * Shows one player's record as a form of text boxes and lists, and stores the form back into the
 * record on request. The widgets are built once and found again by object name; form_ stands
 * between them and the record, filled by Display and brought up to date by ReadForm before a save.
 * Lists travel as positions rather than as their texts, so the order of the entries is part of the
 * data. The same window serves one player after another, which is why Display must set everything
 * that can differ between them. Photos, the web search, the stat editor and the music window hang
 * off the same slot and place.
 */
#include "ui/editors/modify_player_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <cstdlib>

#include "league/files/program_files.h"
#include "league/files/rules.h"
#include "league/files/names.h"
#include "league/files/slot_player.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/web_search.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "records/league_rules_record.h"
#include "rosters/editors/editor_save.h"
#include "rosters/transactions/player_moves.h"
#include "ui/editors/player_stat_editor_window.h"
#include "ui/platform/kept_window.h"
#include "ui/platform/qt_dialogs.h"
#include "ui/platform/screen_fit.h"
#include "ui/platform/window_size.h"

namespace halvar::ui::editors {

namespace {

namespace ed = halvar::rosters::editors;
using Lists = ed::ModifyPlayerLists;

// The picture label has this fixed size and stretches its contents, so a photo of other
// proportions is shown distorted rather than cropped.
constexpr int kPhotoWidth = 150, kPhotoHeight = 190;
// Entry k labels the list "RangeList" k + 1 and belongs to form_.range[k]. The first entry also
// carries the heading of the column.
constexpr std::array<const char*, 9> kRangeNames = {"Range - P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

// Record text is in code page 1252 while Qt holds Unicode. Q converts on the way to a widget and
// Cp on the way back; accented names would be garbled if one side skipped its conversion.
QString Q(const std::string& cp1252) { return QString::fromStdString(platform::Cp1252ToUtf8(cp1252)); }
std::string Cp(const QString& text) { return platform::Utf8ToCp1252(text.toStdString()); }

// With "None" in front, January stands at position 1; without it, January is position 0. The start
// and end lists use the second form and the inactive periods the first, so their positions can't
// be swapped.
std::vector<std::string> Months(bool withNone) {
  std::vector<std::string> out;
  if (withNone) out.emplace_back("None");
  const auto& names = league::NameTables().MonthNames;
  // The name table is read from index 1. A month without a name falls back to its number, so an
  // empty fifth name shows as "5" and the list still has every month.
  for (int m = 1; m <= 12; ++m) out.push_back(names[static_cast<std::size_t>(m)].empty() ? std::to_string(m) : names[static_cast<std::size_t>(m)]);
  return out;
}

void Put(QGridLayout* g, const char* label, QWidget* w) {
  // The row is taken once, before anything is added, because the first addWidget already raises
  // rowCount. A new grid counts one row, so the first Put lands in row 1 and row 0 stays free.
  const int r = g->rowCount();
  g->addWidget(new QLabel(label), r, 0);
  g->addWidget(w, r, 1);
}

}  // namespace

// Slot 3 is turned into slot 1 here and again in Activate, so slot_ never holds 3 and each later
// use of it can rely on that.
ModifyPlayerWindow::ModifyPlayerWindow(QWidget* parent, int slot, int club, int place, bool rosterShowing)
    : QDialog(parent), slot_(slot == 3 ? 1 : slot), club_(club), place_(place), rosterShowing_(rosterShowing) {
  setObjectName("BBModifyPlayer");
  SetBackgroundPicture(*this, league::TexturePicture());
  auto* page = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  page->addLayout(left, 1);

  auto* general = new QGroupBox("General Information", this);
  auto* g = new QGridLayout(general);
  Put(g, "First Name", AddText("FirstNameText", 15));
  Put(g, "Last Name", AddText("LastNameText", 15));
  Put(g, "Short Name", AddText("ShortNameText", 15));
  Put(g, "Nickname", AddText("NicknameText", 25));
  Put(g, "Uniform", AddText("UniformText", 3));
  Put(g, "Original Team", AddText("OriginalTeamText", 3));
  Put(g, "Age", AddList("AgeList", Lists::Counts(1, 99)));
  Put(g, "Year", AddList("YearList", Lists::Counts(1876, 2050)));
  // These positions are what form_.bats carries: 0 for Left, 1 for Right, 2 for Switch. Reordering
  // the entries would change the meaning of the number handed to the save.
  Put(g, "Bats", AddList("BatsList", {"Left", "Right", "Switch"}));
  Put(g, "Throws", AddList("ThrowsList", {"Left", "Right"}));
  Put(g, "ZRQ Value", AddText("ZRQValueText", 12));
  Put(g, "Salary", AddText("SalaryText", 11));
  auto* height = new QHBoxLayout;
  height->addWidget(AddText("HeightFeetText", 1));
  height->addWidget(AddText("HeightInchesText", 2));
  // Adding the label makes the new row, so the two height boxes go to rowCount() - 1 to land
  // beside it. Using rowCount() again would put them one row lower.
  g->addWidget(new QLabel("Height"), g->rowCount(), 0);
  g->addLayout(height, g->rowCount() - 1, 1);
  Put(g, "Weight", AddText("WeightText", 3));
  left->addWidget(general);

  auto* offense = new QGroupBox("Offense", this);
  auto* o = new QGridLayout(offense);
  // The names cross here: BatterTypeList holds the BattedBall entries and goes with
  // form_.battedBall, while BatGbList holds BatterTypes and goes with form_.batterType. Display
  // and ReadForm keep the same pairing, so a change has to be made in all three places.
  Put(o, "Batter Type", AddList("BatterTypeList", Lists::BattedBall()));
  Put(o, "GB/Fly", AddList("BatGbList", Lists::BatterTypes()));
  Put(o, "Base Run", AddList("BaseRunList", Lists::Counts(0, 10)));
  Put(o, "SB Jump", AddList("SBjumpList", Lists::Counts(0, 10)));
  Put(o, "Bunt-Sac", AddList("BuntSacList", Lists::Counts(0, 10)));
  Put(o, "Bunt-Hit", AddList("BuntHitList", Lists::Counts(0, 10)));
  Put(o, "Hit and Run", AddList("HitAndRunList", Lists::Counts(0, 10)));
  left->addWidget(offense);

  auto* middle = new QVBoxLayout;
  page->addLayout(middle, 1);
  auto* pitching = new QGroupBox("Pitching", this);
  auto* pg = new QGridLayout(pitching);
  Put(pg, "Pitcher Type", AddList("PitcherTypeList", Lists::PitcherTypes()));
  Put(pg, "Specialty", AddList("PitchSpecialtyList", Lists::PitchNames()));
  Put(pg, "Fastball", AddList("FastballSpeedList", Lists::Counts(50, 110)));
  Put(pg, "Hold", AddList("HoldList", Lists::Counts(0, 10)));
  // This row is laid out by hand rather than with Put because the label must be kept: Display
  // changes its text and colour for each player.
  clutchLabel_ = new QLabel("Clutch", pitching);
  clutchLabel_->setObjectName("ClutchLabel");
  pg->addWidget(clutchLabel_, pg->rowCount(), 0);
  pg->addWidget(AddList("ClutchList", Lists::Counts(0, 10)), pg->rowCount() - 1, 1);
  middle->addWidget(pitching);
  auto* fielding = new QGroupBox("Fielding", this);
  auto* fg = new QGridLayout(fielding);
  {
    // The range rows stand by their twips (15 to a pixel): each label its
    // height plus 120 below the one above, its list 80 above the label's top.
    constexpr int kLabelHeight = 255, kLabelWidth = 1050, kListLeft = 1140, kListWidth = 900, kListHeight = 315;
    auto* rows = new QWidget(fielding);
    rows->setObjectName("RangeRows");
    int top = 120;
    for (std::size_t k = 0; k < kRangeNames.size(); ++k) {
      // Rows step by 255 + 120 = 375 twips, or 25 pixels. The first label is at 120 (pixel 8), the
      // second at 495 (pixel 33) and the ninth at 3120.
      if (k > 0) top += kLabelHeight + 120;
      auto* label = new QLabel(kRangeNames[k], rows);
      label->setObjectName(("RangeLabel" + std::to_string(k + 1)).c_str());
      label->setGeometry(0, TwipsToPixels(top), TwipsToPixels(kLabelWidth), TwipsToPixels(kLabelHeight));
      QComboBox* list = AddList(("RangeList" + std::to_string(k + 1)).c_str(), Lists::Counts(0, 10));
      // AddList makes the list a child of the window, but its place is measured within rows. The
      // move comes before setGeometry because setParent puts a widget back at the top left corner.
      // List still finds it, since findChild searches nested children too.
      list->setParent(rows);
      list->setGeometry(TwipsToPixels(kListLeft), TwipsToPixels(top - 80), TwipsToPixels(kListWidth), TwipsToPixels(kListHeight));
    }
    // With no layout of its own, rows can't tell the grid how much room it needs. The size reaches
    // the bottom of the last list: 3120 - 80 + 315 = 3355 twips high, and 1140 + 900 = 2040 wide.
    rows->setFixedSize(TwipsToPixels(kListLeft + kListWidth), TwipsToPixels(top - 80 + kListHeight));
    fg->addWidget(rows, 0, 0, 1, 2);
  }
  Put(fg, "OF Arm", AddList("OfArmList", Lists::Counts(0, 10)));
  Put(fg, "C Arm", AddList("CarmList", Lists::Counts(0, 10)));
  Put(fg, "PB Rate", AddList("PBrateList", Lists::Counts(0, 10)));
  Put(fg, "DP Pivot", AddList("DPpivotList", Lists::Counts(0, 10)));
  middle->addWidget(fielding);

  auto* right = new QVBoxLayout;
  page->addLayout(right, 1);
  auto* availability = new QGroupBox("Roster Availability", this);
  auto* ag = new QGridLayout(availability);
  ag->addWidget(new QLabel("Start"), 0, 0);
  ag->addWidget(AddList("StartMonthList", Months(false)), 0, 1);
  ag->addWidget(AddList("StartDayList", Lists::Days(false)), 0, 2);
  ag->addWidget(new QLabel("End"), 1, 0);
  ag->addWidget(AddList("EndMonthList", Months(false)), 1, 1);
  ag->addWidget(AddList("EndDayList", Lists::Days(false)), 1, 2);
  right->addWidget(availability);
  auto* inactive = new QGroupBox("Additional Inactive Periods", this);
  auto* ig = new QGridLayout(inactive);
  // Periods count from 1 in the object names and grid rows but from 0 in the form's arrays, so
  // "InactiveStartMonth1" belongs to inactiveStartMonth[0].
  for (int k = 1; k <= ed::kInactivePeriods; ++k) {
    const std::string n = std::to_string(k);
    ig->addWidget(AddList(("InactiveStartMonth" + n).c_str(), Months(true)), k, 0);
    ig->addWidget(AddList(("InactiveStartDay" + n).c_str(), Lists::Days(true)), k, 1);
    ig->addWidget(new QLabel("to"), k, 2);
    ig->addWidget(AddList(("InactiveStopMonth" + n).c_str(), Months(true)), k, 3);
    ig->addWidget(AddList(("InactiveStopDay" + n).c_str(), Lists::Days(true)), k, 4);
  }
  right->addWidget(inactive);
  auto* with = new QGroupBox("Display With:", this);
  auto* wl = new QHBoxLayout(with);
  withBatters_ = new QCheckBox("Batters", with);
  withBatters_->setObjectName("DisplayWithBattersCheck");
  withPitchers_ = new QCheckBox("Pitchers", with);
  withPitchers_->setObjectName("DisplayWithPitchersCheck");
  wl->addWidget(withBatters_);
  wl->addWidget(withPitchers_);
  right->addWidget(with);
  right->addWidget(new QLabel("Player Notes (100 Characters)", this));
  right->addWidget(AddText("NotesText", 100));

  auto* photoRow = new QHBoxLayout;
  image_ = new QLabel(this);
  image_->setObjectName("PlayerImage");
  image_->setFixedSize(kPhotoWidth, kPhotoHeight);
  image_->setFrameShape(QFrame::Box);
  image_->setScaledContents(true);
  photoRow->addWidget(image_);
  auto* photoTools = new QVBoxLayout;
  imageList_ = new QListWidget(this);
  imageList_->setObjectName("ImageList");
  // Disabled until ViewAvailablePhotos has filled it; PickPhoto takes the enabled state as its
  // sign that picking is allowed.
  imageList_->setEnabled(false);
  viewPhotos_ = new QPushButton("View Available Photos", this);
  viewPhotos_->setObjectName("ViewAvailablePhotosCommand");
  restorePhoto_ = new QPushButton("Restore Original Photo", this);
  restorePhoto_->setObjectName("RestoreOriginalPhotoCommand");
  // Made without a text, since Display sets the caption from the form for each player.
  search_ = new QPushButton(this);
  search_->setObjectName("InternetPhotoSearch");
  photoTools->addWidget(imageList_);
  photoTools->addWidget(viewPhotos_);
  photoTools->addWidget(restorePhoto_);
  photoTools->addWidget(search_);
  photoRow->addLayout(photoTools);
  right->addLayout(photoRow);

  auto* buttons = new QHBoxLayout;
  auto* plateMusic = new QPushButton("Plate Music", this);
  plateMusic->setObjectName("PlateMusicCommand");
  auto* stats = new QPushButton("Modify Real Stats", this);
  stats->setObjectName("ModifyStatsCommand");
  auto* save = new QPushButton("Save", this);
  save->setObjectName("SaveCommand");
  auto* cancel = new QPushButton("Cancel", this);
  cancel->setObjectName("CancelCommand");
  buttons->addWidget(stats);
  buttons->addWidget(plateMusic);
  buttons->addStretch();
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  right->addStretch();

  connect(viewPhotos_, &QPushButton::clicked, this, [this] { ViewAvailablePhotos(); });
  connect(imageList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { PickPhoto(item->text()); });
  connect(restorePhoto_, &QPushButton::clicked, this, [this] { RestoreOriginalPhoto(); });
  connect(search_, &QPushButton::clicked, this, [this] { InternetSearch(); });
  connect(stats, &QPushButton::clicked, this, [this] { ModifyRealStats(); });
  connect(plateMusic, &QPushButton::clicked, this, [this] { PlateMusic(); });
  connect(save, &QPushButton::clicked, this, [this] { SaveStats(); });
  // Cancel stores nothing from the boxes, but it doesn't undo either: edits that Modify Real Stats
  // has already put into the record stay there.
  connect(cancel, &QPushButton::clicked, this, [this] { reject(); });

  // These two come last because they reach into widgets made above, most of them by name.
  ShowPhotoTools();
  Display();
}

// Each later showing of the kept window: the player asked for, displayed
// from his records; the lists and the photo tools stay as they were left.
void ModifyPlayerWindow::Activate(int slot, int club, int place, bool rosterShowing) {
  slot_ = slot == 3 ? 1 : slot;
  club_ = club;
  place_ = place;
  rosterShowing_ = rosterShowing;
  // Both calls read the members just set, so they must follow the assignments.
  ShowPhotoTools();
  Display();
}

void ModifyPlayerWindow::ShowPhotoTools() {
  // Without the roster window there is no photo browsing, restore or search;
  // with it only restore and search come back: the list and its button stay
  // as they were left, kept for the run like the window.
  if (!rosterShowing_) {
    viewPhotos_->hide();
    imageList_->setEnabled(false);
  }
  restorePhoto_->setEnabled(rosterShowing_);
  search_->setEnabled(rosterShowing_);
}

// The name is the key by which Text finds the box. The length also binds text set by the program:
// QLineEdit cuts a longer value when Display sets it, and ReadForm would then read the shortened
// one.
QLineEdit* ModifyPlayerWindow::AddText(const char* name, int maxLength) {
  auto* edit = new QLineEdit(this);
  edit->setObjectName(name);
  edit->setMaxLength(maxLength);
  return edit;
}

// Entries go in as given, neither sorted nor filtered, so that a position in the list is the
// position in items.
QComboBox* ModifyPlayerWindow::AddList(const char* name, const std::vector<std::string>& items) {
  auto* list = new QComboBox(this);
  list->setObjectName(name);
  for (const std::string& item : items) list->addItem(Q(item));
  return list;
}

// Both lookups give null for an unknown name and their callers don't test for it. A renamed widget
// must be renamed in the constructor, Display and ReadForm alike.
QLineEdit* ModifyPlayerWindow::Text(const char* name) const { return findChild<QLineEdit*>(name); }
QComboBox* ModifyPlayerWindow::List(const char* name) const { return findChild<QComboBox*>(name); }

// Replaces form_ as a whole from the record, so anything typed or picked but not yet stored is
// gone afterwards. Callers that want to keep it store the form first, as ModifyRealStats does.
void ModifyPlayerWindow::Display() {
  form_ = ed::DisplayModifyPlayerAt(slot_, place_);
  setWindowTitle(Q(form_.caption));
  search_->setText(Q(form_.searchCaption));
  const std::pair<const char*, const std::string*> texts[] = {
      {"FirstNameText", &form_.firstName}, {"LastNameText", &form_.lastName},   {"ShortNameText", &form_.shortName},
      {"NicknameText", &form_.nickname},   {"UniformText", &form_.uniform},     {"OriginalTeamText", &form_.originalTeam},
      {"ZRQValueText", &form_.zrqValue},   {"SalaryText", &form_.salary},       {"NotesText", &form_.notes},
      {"HeightFeetText", &form_.heightFeet}, {"HeightInchesText", &form_.heightInches}, {"WeightText", &form_.weight},
  };
  for (const auto& [name, text] : texts) Text(name)->setText(Q(*text));
  const std::pair<const char*, int> lists[] = {
      {"AgeList", form_.age},          {"YearList", form_.year},          {"BatsList", form_.bats},
      {"ThrowsList", form_.throws},    {"BatterTypeList", form_.battedBall}, {"BatGbList", form_.batterType},
      {"BaseRunList", form_.baseRun},  {"SBjumpList", form_.stealJump},   {"BuntSacList", form_.buntSac},
      {"BuntHitList", form_.buntHit},  {"HitAndRunList", form_.hitAndRun}, {"PitcherTypeList", form_.pitcherType},
      {"PitchSpecialtyList", form_.specialty}, {"FastballSpeedList", form_.fastball}, {"HoldList", form_.hold},
      {"ClutchList", form_.clutch},    {"OfArmList", form_.outfieldArm},  {"CarmList", form_.catcherArm},
      {"PBrateList", form_.passedBallRate}, {"DPpivotList", form_.pivot}, {"StartMonthList", form_.startMonth},
      {"StartDayList", form_.startDay}, {"EndMonthList", form_.endMonth}, {"EndDayList", form_.endDay},
  };
  // A position of -1 leaves a list without a choice, and ReadForm would read the same -1 back.
  for (const auto& [name, position] : lists) List(name)->setCurrentIndex(position);
  for (int k = 1; k <= 9; ++k)
    List(("RangeList" + std::to_string(k)).c_str())->setCurrentIndex(form_.range[static_cast<std::size_t>(k - 1)]);
  for (int k = 1; k <= ed::kInactivePeriods; ++k) {
    const std::string n = std::to_string(k);
    const auto i = static_cast<std::size_t>(k - 1);
    List(("InactiveStartMonth" + n).c_str())->setCurrentIndex(form_.inactiveStartMonth[i]);
    List(("InactiveStartDay" + n).c_str())->setCurrentIndex(form_.inactiveStartDay[i]);
    List(("InactiveStopMonth" + n).c_str())->setCurrentIndex(form_.inactiveStopMonth[i]);
    List(("InactiveStopDay" + n).c_str())->setCurrentIndex(form_.inactiveStopDay[i]);
  }
  // The lists are only disabled, not emptied. ReadForm still reads them, so the pitching values of
  // such a player pass through a save unchanged.
  for (const char* name : {"PitchSpecialtyList", "FastballSpeedList", "PitcherTypeList", "HoldList", "ClutchList"})
    List(name)->setEnabled(form_.pitchingEnabled);
  withBatters_->setChecked(form_.displayWithBatters);
  withPitchers_->setChecked(form_.displayWithPitchers);
  clutchLabel_->setText(QString::fromStdString(form_.clutchCaption));
  // The colour is set in both cases because the label outlives the player; otherwise red would
  // stay on for the next one.
  clutchLabel_->setStyleSheet(form_.clutchDiffers ? "color: rgb(255, 0, 0);" : "color: rgb(255, 255, 255);");
  // ShowPhoto leaves the label alone when it finds no picture, so without this clearing the
  // previous player's photo would remain.
  image_->clear();
  ShowPhoto(form_.photoFile);
}

// Writes over the existing form_ instead of building a new one. What has no widget to be read
// from, such as the photoChoice set by PickPhoto, is thereby kept for the save.
void ModifyPlayerWindow::ReadForm() {
  auto text = [&](const char* name) { return Cp(Text(name)->text()); };
  form_.firstName = text("FirstNameText");
  form_.lastName = text("LastNameText");
  form_.shortName = text("ShortNameText");
  form_.nickname = text("NicknameText");
  form_.uniform = Text("UniformText")->text().toStdString();
  form_.originalTeam = text("OriginalTeamText");
  form_.salary = text("SalaryText");
  form_.notes = text("NotesText");
  form_.heightFeet = text("HeightFeetText");
  form_.heightInches = text("HeightInchesText");
  form_.weight = text("WeightText");
  // The counterpart of the table in Display, with pointers to write through. A list named in only
  // one of the two would be shown but not stored, or stored but not shown.
  const std::pair<const char*, int*> lists[] = {
      {"AgeList", &form_.age},          {"YearList", &form_.year},            {"BatsList", &form_.bats},
      {"ThrowsList", &form_.throws},    {"BatterTypeList", &form_.battedBall}, {"BatGbList", &form_.batterType},
      {"BaseRunList", &form_.baseRun},  {"SBjumpList", &form_.stealJump},     {"BuntSacList", &form_.buntSac},
      {"BuntHitList", &form_.buntHit},  {"HitAndRunList", &form_.hitAndRun},  {"PitcherTypeList", &form_.pitcherType},
      {"PitchSpecialtyList", &form_.specialty}, {"FastballSpeedList", &form_.fastball}, {"HoldList", &form_.hold},
      {"ClutchList", &form_.clutch},    {"OfArmList", &form_.outfieldArm},    {"CarmList", &form_.catcherArm},
      {"PBrateList", &form_.passedBallRate}, {"DPpivotList", &form_.pivot}, {"StartMonthList", &form_.startMonth},
      {"StartDayList", &form_.startDay}, {"EndMonthList", &form_.endMonth}, {"EndDayList", &form_.endDay},
  };
  for (const auto& [name, position] : lists) *position = List(name)->currentIndex();
  for (int k = 1; k <= 9; ++k)
    form_.range[static_cast<std::size_t>(k - 1)] = List(("RangeList" + std::to_string(k)).c_str())->currentIndex();
  for (int k = 1; k <= ed::kInactivePeriods; ++k) {
    const std::string n = std::to_string(k);
    const auto i = static_cast<std::size_t>(k - 1);
    form_.inactiveStartMonth[i] = List(("InactiveStartMonth" + n).c_str())->currentIndex();
    form_.inactiveStartDay[i] = List(("InactiveStartDay" + n).c_str())->currentIndex();
    form_.inactiveStopMonth[i] = List(("InactiveStopMonth" + n).c_str())->currentIndex();
    form_.inactiveStopDay[i] = List(("InactiveStopDay" + n).c_str())->currentIndex();
  }
  form_.displayWithBatters = withBatters_->isChecked();
  form_.displayWithPitchers = withPitchers_->isChecked();
}

// Returns false when the name gives no path or the file can't be loaded as a picture, and then
// leaves the label as it was.
bool ModifyPlayerWindow::ShowPhoto(const std::string& name) {
  const std::string path = ed::PhotoPath(name);
  QPixmap picture;
  if (path.empty() || !picture.load(QString::fromStdString(path))) return false;
  image_->setPixmap(picture);
  return true;
}

void ModifyPlayerWindow::ViewAvailablePhotos() {
  // The override cursor is a stack in Qt, so this call needs exactly one restoreOverrideCursor; a
  // return added in between would leave the wait cursor on.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  imageList_->clear();
  for (const std::string& name : ed::PhotoFilesIn(ed::PhotoFolder())) imageList_->addItem(QString::fromStdString(name));
  imageList_->setEnabled(true);
  // Nothing in this class shows the button again, so its click fills the list at most once in the
  // window's life.
  viewPhotos_->hide();
  QApplication::restoreOverrideCursor();
}

bool ModifyPlayerWindow::PickPhoto(const QString& name) {
  // False here means that browsing has not been opened or was shut off by ShowPhotoTools; false
  // from ShowPhoto below means that the picture could not be shown.
  if (!imageList_->isEnabled()) return false;
  form_.photoChoice = name.toStdString();
  return ShowPhoto(form_.photoChoice);
}

void ModifyPlayerWindow::RestoreOriginalPhoto() {
  ShowPhoto(form_.photoFile);
  // Takes back the name set by PickPhoto, so the form no longer carries a picked photo into the
  // next save.
  form_.photoChoice.clear();
}

std::string ModifyPlayerWindow::SearchAddress() const {
  // The search setting of the program folder (the default without one); one
  // that is no web address gives none.
  const auto base = league::UsableWebSearchAddress(league::WebSearchBaseAddress());
  // An empty address is the sign of failure that InternetSearch tests for; base may only be
  // dereferenced past this point.
  if (!base) return {};
  return ed::PhotoSearchAddress(*base, league::SlotPlayer(slot_, place_));
}

// The result tells whether an address could be built, not whether a page was opened.
bool ModifyPlayerWindow::InternetSearch() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const std::string address = SearchAddress();
  // Only an address that cannot be built is reported; what the desktop does
  // with a handed address is its own affair.
  if (address.empty()) platform::ShowMessage("Unable To Find Find Page!", "Unable To Find Find Page!");
  else OpenWebPage(address);
  QApplication::restoreOverrideCursor();
  return !address.empty();
}

bool ModifyPlayerWindow::ModifyRealStats() {
  // Tested before ReadForm, so a refused request changes neither the form nor the record.
  if (league::RealStatsHidden()) {
    platform::ShowMessage("Not available for leagues hiding real stats!", "Invalid Choice!");
    return false;
  }
  // The window's own edits go into the record first, so they survive the editor.
  ReadForm();
  const ed::SaveOutcome stored = ed::SaveModifyPlayerAt(form_, slot_, place_);
  // A refused entry keeps the stat editor shut and leaves the typed values in the boxes to be
  // corrected.
  if (!stored.saved) {
    platform::ShowMessage(stored.message, "Invalid Entry!");
    return false;
  }
  const bool saved = OpenPlayerStatEditor(this, slot_, club_, place_, 1);
  // Runs whatever the editor returned, so that the boxes show the record as it now is.
  Display();
  return saved;
}

// A replaceable entry point that starts out as the real music window; PlateMusic calls through it.
// constinit has it set at compile time, before any code that runs at start-up could use it.
constinit platform::Seam<void(QWidget*, records::PlayerRecord&)> editor_seam::OpenPlateMusic{&editors::OpenPlateMusic};

bool ModifyPlayerWindow::PlateMusic() {
  // The music window works on the player in memory; his club reaches the
  // league files when the window that opened this one saves it. Back here the
  // window shows the player as his records now stand, as each activation does.
  editor_seam::OpenPlateMusic(this, league::SlotPlayer(slot_, place_));
  // Passes the window's own values back in. slot_ was already mapped, so the mapping in Activate
  // leaves it unchanged. Boxes changed but not stored are refilled from the record.
  Activate(slot_, club_, place_, rosterShowing_);
  return true;
}

bool ModifyPlayerWindow::SaveStats() {
  ReadForm();
  // Into the records only: the window that opened this one writes the club.
  const ed::SaveOutcome out = ed::SaveModifyPlayerAt(form_, slot_, place_);
  // On a refusal the window stays open with the typed values, since Display is not called. Only a
  // stored form reaches accept(), whose result OpenModifyPlayer turns into true.
  if (!out.saved) {
    platform::ShowMessage(out.message, "Invalid Entry!");
    return false;
  }
  accept();
  return true;
}

bool OpenModifyPlayer(QWidget* parent, int slot, int club, int place, bool rosterShowing) {
  // Places count from 1, so 0 or less means that no player is chosen. This is reported, whereas a
  // slot outside 0 to kExtraSlots - 1 is turned down without a message.
  if (place <= 0) {
    platform::ShowMessage("You must highlight a player to edit!", "No Player Highlighted!");
    return false;
  }
  if (slot < 0 || slot >= league::kExtraSlots) return false;
  // Kept for the run: Save and Cancel only hide it.
  static QPointer<ModifyPlayerWindow> kept;
  // The arguments reach a new window through its constructor and a kept one through Activate, so
  // both paths must carry the same four values. The result is true only after Save; Cancel gives
  // false.
  return ExecKept(kept, parent, [&](QWidget* owner) { return new ModifyPlayerWindow(owner, slot, club, place, rosterShowing); },
                  [&](ModifyPlayerWindow& w) { w.Activate(slot, club, place, rosterShowing); }) == QDialog::Accepted;
}

// A place of 0 means that no player was made, and no window opens. Otherwise the place is returned
// whether the window ended with Save or Cancel, as the player exists either way.
int CreatePlayerAndModify(QWidget* parent, int slot, int club, bool rosterShowing, int tab) {
  const int place = rosters::CreatePlayerIn(slot, club, tab);
  if (place == 0) return 0;
  // The new record is written; Cancel keeps it as it was made.
  OpenModifyPlayer(parent, slot, club, place, rosterShowing);
  return place;
}

}  // namespace halvar::ui::editors
