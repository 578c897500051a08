/*
 * Turns the per-cent bytes of a park picture's layout record into marker places in picture units,
 * and back. Open reads the table and lists the pictures; ChoosePicture finds or appends the
 * picture's row, and Show fills the markers and size choices from it. Drops and size choices
 * change the model's own copies until Save calls TakeBack, which puts them into the shared table,
 * and then writes that one record into the file. ResetLabels goes the other way: it changes the
 * row first and shows it again. Rows count from 1, and an index of 0 means no layout is shown.
 */
#include "maintenance/park_layout_editor.h"

#include <algorithm>
#include <filesystem>
#include <tuple>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/program_files.h"
#include "league/files/run_access.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace halvar::maintenance {

namespace {

namespace lay = records::park_layout;
using records::ParkLayoutRecord;

constexpr double kDropStretch = 800.0 / 12000.0;
constexpr double kMarkerGrip = 10;
constexpr double kScoreboardGrip = 100;
constexpr double kScoreboardTop = 10;
// This value in the record's on-deck mark byte says the on-deck places are set; with another value
// there GiveNewLayoutPositions works them out and then writes the mark.
constexpr std::uint8_t kOnDeckPlaced = 211;
// Used the same way in the two size marks: a size choice whose mark lacks this value is set to
// kNoChange in a new layout.
constexpr std::uint8_t kSizesSet = 77;
// An index into kSizeChoices, the middle one of 0 to 4. Show also falls back to it for a stored
// byte above 4.
constexpr std::uint8_t kNoChange = 2;

std::uint8_t Data(const ParkLayoutRecord& r, std::size_t k) { return r.Get(lay::Data, k); }

// Builds the markers with the offsets of their X and Y bytes. The order here gives the index that
// MarkerIndex returns and Drop takes: fence tops and bottoms alternate from 0 to 9, so Dlab1 is
// 10.
std::vector<LayoutMarker> MarkerTable() {
  std::vector<LayoutMarker> m;
  const char* fences[] = {"LF", "LCF", "CF", "RCF", "RF"};
  for (std::size_t i = 0; i < 5; ++i) {
    m.push_back({"FenceTopLabel" + std::to_string(i + 1), std::string("+") + fences[i], lay::kFenceTopX + i,
                 lay::kFenceTopY + i, 0, 0, "Fence Top"});
    m.push_back({"FenceBottomLabel" + std::to_string(i + 1), std::string("-") + fences[i], lay::kFenceBottomX + i,
                 lay::kFenceBottomY + i, 0, 0, "Fence Bottom"});
  }
  const char* positions[] = {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (std::size_t i = 0; i < 9; ++i)
    m.push_back({"Dlab" + std::to_string(i + 1), positions[i], lay::kFielderX + i, lay::kFielderY + i});
  for (std::size_t i = 0; i < 3; ++i)
    m.push_back({"Baserunner" + std::to_string(i + 1), std::to_string(i + 1), lay::kRunnerX + i, lay::kRunnerY + i});
  m.push_back({"BatterLabel1", "LHB", lay::kBatterX, lay::kBatterY});
  m.push_back({"BatterLabel2", "RHB", lay::kBatterX + 1, lay::kBatterY + 1});
  m.push_back({"OnDeck1", "On Deck Road", lay::kOnDeckX, lay::kOnDeckY, 0, 0, " "});
  m.push_back({"OnDeck2", "On Deck Home", lay::kOnDeckX + 1, lay::kOnDeckY + 1});
  const char* stands[][3] = {{"GrandStandLF", "GS-LF", " Left Field Grandstand "},
                             {"GrandStandRF", "GS-RF", " Right Field Grandstand "},
                             {"GrandStand1B", "GS-1B", " First Base Grandstand "},
                             {"GrandStand3B", "GS-3B", " Third Base Grandstand "},
                             {"GrandStandBackstop", "GS-C", " Backstop Grandstand "}};
  // Grandstands store X and Y side by side, while the other groups have one base for X and one for
  // Y. The first base stand, i = 2, uses kGrandstands + 4 and + 5.
  for (std::size_t i = 0; i < 5; ++i)
    m.push_back({stands[i][0], stands[i][1], lay::kGrandstands + 2 * i, lay::kGrandstands + 2 * i + 1, 0, 0,
                 stands[i][2]});
  m.push_back({"ScorePictureLabel", "SCOREBOARD", lay::kScoreboardX, lay::kScoreboardY, 0, 0, " Scoreboard Location "});
  const std::pair<const char*, std::pair<int, int>> sizes[] = {
      {"Dlab", {0, 304}},          {"Baserunner", {375, 240}}, {"BatterLabel", {375, 240}}, {"OnDeck", {1230, 240}},
      {"Fence", {465, 195}},       {"GrandStand", {510, 240}}, {"ScorePictureLabel", {4455, 645}}};
  // Sizes go by the start of the name, so Dlab1 to Dlab9 share one entry. A marker whose name fits
  // no stem keeps a size of 0 by 0.
  for (LayoutMarker& marker : m)
    for (const auto& [stem, size] : sizes)
      if (marker.name.starts_with(stem)) std::tie(marker.widthTwips, marker.heightTwips) = size;
  return m;
}

// In the order of kSizeLists and of sizes_, so the same index serves the list, the choice and its
// byte in the record.
constexpr std::size_t kSizeOffsets[] = {lay::kPlayByPlayBoxSize, lay::kFieldPhotoSize, lay::kMainPhotoSize,
                                        lay::kStatDisplaySize};

// The positions a reset puts back: every marker but the scoreboard.
bool ResetPosition(std::size_t k) {
  // The on-deck test is one span from the first X through the second Y, so a byte stored between
  // them would be reset as well.
  return k < lay::kFenceBottomY + 5 || (k >= lay::kGrandstands && k < lay::kGrandstands + 10) ||
         (k >= lay::kOnDeckX && k < lay::kOnDeckY + 2);
}

// The reserved bytes between the fence points and the marks keep what was read.
bool Reserved(std::size_t k) { return k >= lay::kFenceBottomY + 5 && k < lay::kSwapMarker; }

// The name is compared in upper case, so "park.jpg" is listed as well as "PARK.JPG".
bool PictureFile(const std::string& name) {
  const std::string upper = platform::UCase(name);
  return upper.find(".BMP") != std::string::npos || upper.find(".JPG") != std::string::npos;
}

}  // namespace

// For y = 300 the stretch adds 20, so an ordinary marker's top lands at 310 and the scoreboard's
// at 220.
double DroppedTop(double y, bool scoreboard) {
  return y + y * kDropStretch - (scoreboard ? kScoreboardGrip : kMarkerGrip);
}

// The size must be above 0, which Open sees to. On a width of 1000, position 125 gives 12.5 and is
// stored as 12, while 135 gives 13.5 and is stored as 14.
std::uint8_t StoredPercent(double position, double size) {
  if (position < 0) position = 0;
  const double r = platform::RoundHalfEven(position * 100 / size);
  // A marker beyond the right or bottom edge gives more than 100, which the byte can hold up to
  // 255. Without the limit the cast of a larger value would be undefined.
  return r > 255 ? 255 : static_cast<std::uint8_t>(r);
}

// The built-in places are rows in per cent: fielders from 10 to 90 across at 50 down, runners at
// 35, 50 and 65, batters at 45 and 55, fence points from 30 to 70. The model's bytes replace them
// next, and the on-deck places come last because they are worked out from the batters' final
// bytes.
void GiveNewLayoutPositions(ParkLayoutRecord& layout, const ParkLayoutRecord* model) {
  for (std::size_t i = 0; i < 9; ++i) {
    layout.Set(lay::Data, lay::kFielderX + i, 10 * (i + 1));
    layout.Set(lay::Data, lay::kFielderY + i, 50);
  }
  for (std::size_t i = 0; i < 3; ++i) {
    layout.Set(lay::Data, lay::kRunnerX + i, 15 * (i + 1) + 20);
    layout.Set(lay::Data, lay::kRunnerY + i, 70);
  }
  for (std::size_t i = 0; i < 2; ++i) {
    layout.Set(lay::Data, lay::kBatterX + i, 10 * (i + 1) + 35);
    layout.Set(lay::Data, lay::kBatterY + i, 90);
  }
  for (std::size_t i = 0; i < 5; ++i) {
    layout.Set(lay::Data, lay::kFenceTopX + i, 10 * (i + 1) + 20);
    layout.Set(lay::Data, lay::kFenceTopY + i, 25);
    layout.Set(lay::Data, lay::kFenceBottomX + i, 10 * (i + 1) + 20);
    layout.Set(lay::Data, lay::kFenceBottomY + i, 30);
  }
  if (model && model != &layout) {
    for (std::size_t k = lay::kFielderX; k < lay::kFenceBottomY + 5; ++k) layout.Set(lay::Data, k, Data(*model, k));
  }
  // A new layout carries its on-deck places and size choices from the start,
  // so the first save keeps what the user chose.
  if (Data(layout, lay::kOnDeckMarker) != kOnDeckPlaced) {
    layout.Set(lay::Data, lay::kOnDeckMarker, kOnDeckPlaced);
    // The pairs are crossed: the first on-deck place comes from the second batter label (RHB), the
    // second from the first (LHB).
    layout.Set(lay::Data, lay::kOnDeckX, league::OnDeckMarker(Data(layout, lay::kBatterX + 1), 0.67));
    layout.Set(lay::Data, lay::kOnDeckX + 1, league::OnDeckMarker(Data(layout, lay::kBatterX), 1.13));
    layout.Set(lay::Data, lay::kOnDeckY, league::OnDeckMarker(Data(layout, lay::kBatterY + 1), 1.05));
    layout.Set(lay::Data, lay::kOnDeckY + 1, league::OnDeckMarker(Data(layout, lay::kBatterY), 1.05));
  }
  for (std::size_t mark : {lay::kSizeMarker, lay::kStatSizeMarker}) {
    // A layout that already carries the mark keeps the size choices it has.
    if (Data(layout, mark) == kSizesSet) continue;
    layout.Set(lay::Data, mark, kSizesSet);
    // The two comparisons must differ: under kSizeMarker this sets the three sizes other than
    // kStatDisplaySize, under kStatSizeMarker kStatDisplaySize alone.
    for (std::size_t k : kSizeOffsets)
      if ((mark == lay::kSizeMarker) != (k == lay::kStatDisplaySize)) layout.Set(lay::Data, k, kNoChange);
  }
}

// A reference into the shared table, so a write through it is seen by the rest of the program at
// once, saved or not. Callers make sure first that index_ is above 0.
records::ParkLayoutRecord& ParkLayoutEditorModel::Layout() {
  return league::League().parks.ParkLayoutTable[static_cast<std::size_t>(index_)];
}

void ParkLayoutEditorModel::Open(double width, double height) {
  // A picture without a size counts as one unit, which keeps StoredPercent from dividing by zero.
  width_ = width > 0 ? width : 1;
  height_ = height > 0 ? height : 1;
  markers_ = MarkerTable();
  pictures_.clear();
  const auto folder = platform::HostPath(league::League().folders.BallparksFolder);
  std::error_code ec;
  // With the error code, a folder that cannot be opened leaves the list empty instead of throwing.
  for (const auto& e : std::filesystem::directory_iterator(folder, ec))
    if (e.is_regular_file() && PictureFile(e.path().filename().string())) pictures_.push_back(e.path().filename().string());
  // As a file list shows them: by name, letter case aside (the first is shown on opening).
  std::sort(pictures_.begin(), pictures_.end(),
            [](const std::string& a, const std::string& b) { return platform::UCase(a) < platform::UCase(b); });
  inGame_ = league::Game().GameInProgress;
  // Cleared before ChoosePicture is called, which would otherwise save the layout of the previous
  // opening first.
  index_ = 0;
  if (inGame_) {
    // The game's own picture: its layout is edited from the table the game uses.
    picture_ = league::Game().ParkImageFile;
    ChoosePicture(picture_);
    return;
  }
  league::LoadParkLayouts();
  if (!pictures_.empty()) {
    picture_ = platform::Trim(pictures_.front());
    index_ = 0;
    ChoosePicture(picture_);
  }
}

// The layout being left is saved before picture_ and index_ change, since Save writes by both. A
// refused save does not stop the change of picture; its outcome is handed back after the new one
// is shown.
ParkOutcome ParkLayoutEditorModel::ChoosePicture(std::string_view picture) {
  const ParkOutcome saved = index_ > 0 ? Save() : ParkOutcome{};
  auto& parks = league::League().parks;
  picture_ = platform::Trim(picture);
  index_ = 0;
  if (picture_.empty()) return saved;  // no picture, no layout: a save then writes nothing
  for (int n = 1; n <= parks.ParkLayoutCount; ++n) {
    const std::string name = platform::Trim(parks.ParkLayoutTable[static_cast<std::size_t>(n)].Get(lay::Name));
    // The search runs to the end, so of several rows with the same name the last is taken. During
    // a game the letter case must match too.
    if (inGame_ ? name == picture_ : platform::EqualsIgnoreCase(name, picture_)) index_ = n;
  }
  // With the table full, index_ stays 0: Show then leaves the markers as they are and Save writes
  // nothing.
  if (index_ == 0 && parks.ParkLayoutCount < league::kParkLayoutCapacity) {
    index_ = ++parks.ParkLayoutCount;
    // The default layout must be an earlier row than the new one, so a new row is not its own
    // model, and a KeyParkIndex of 0 means there is none.
    const int model = parks.KeyParkIndex;
    const ParkLayoutRecord* defaultLayout =
        model >= 1 && model < index_ ? &parks.ParkLayoutTable[static_cast<std::size_t>(model)] : nullptr;
    // The row of the built-in positions is for a person's own picture: one the
    // program drew has its markers where the drawing puts them.
    const auto drawn = drawn_ ? drawn_(picture_) : std::nullopt;
    if (drawn) {
      for (std::size_t k = 0; k < drawn->size(); ++k)
        if (!Reserved(k)) Layout().Set(lay::Data, k, (*drawn)[k]);
    } else {
      GiveNewLayoutPositions(Layout(), defaultLayout);
    }
    // The new row is in memory and not yet in the file, so the table no longer matches what a load
    // would give.
    parks.ParkLayoutsKept = false;
  }
  Show();
  return saved;
}

// The reverse of StoredPercent: a byte of 45 on a picture 800 wide puts the marker's left at 360.
// Places and size choices not yet taken back into the record are replaced.
void ParkLayoutEditorModel::Show() {
  if (index_ <= 0) return;
  league::League().MessageText = picture_;
  const ParkLayoutRecord& r = Layout();
  for (LayoutMarker& m : markers_) {
    m.left = Data(r, m.x) / 100.0 * width_;
    m.top = Data(r, m.y) / 100.0 * height_;
  }
  for (int i = 0; i < 4; ++i) {
    const int choice = Data(r, kSizeOffsets[i]);
    sizes_[i] = choice <= 4 ? choice : kNoChange;
  }
}

int ParkLayoutEditorModel::MarkerIndex(std::string_view name) const {
  for (std::size_t i = 0; i < markers_.size(); ++i)
    if (markers_[i].name == name) return static_cast<int>(i);
  return -1;
}

// Moves the marker on screen and leaves the record alone. A place off the picture is accepted here
// and brought to the edge by TakeBack.
void ParkLayoutEditorModel::Drop(int marker, double x, double y) {
  if (marker < 0 || marker >= static_cast<int>(markers_.size())) return;
  LayoutMarker& m = markers_[static_cast<std::size_t>(marker)];
  m.left = x;
  // The scoreboard is told by its caption, so a change of that text in MarkerTable would give it
  // the smaller grip.
  m.top = DroppedTop(y, m.caption == "SCOREBOARD");
}

// Gives -1 for an unknown list, and also while no layout has been shown yet.
int ParkLayoutEditorModel::SizeChoice(int list) const { return list >= 0 && list < 4 ? sizes_[list] : -1; }
void ParkLayoutEditorModel::SetSizeChoice(int list, int choice) {
  if (list >= 0 && list < 4 && choice >= 0 && choice <= 4) sizes_[list] = choice;
}

// The scoreboard's place and the sizes are not reset in the record, but Show reads them from it
// again, so unsaved changes to them go too. For the default layout itself no byte changes, and
// Show just puts the markers back to the record.
void ParkLayoutEditorModel::ResetLabels() {
  if (index_ <= 0) return;
  auto& parks = league::League().parks;
  const int model = parks.KeyParkIndex;
  // A drawn picture's labels go back to its drawing, a person's own picture's to the default layout.
  if (const auto drawn = drawn_ ? drawn_(picture_) : std::nullopt) {
    for (std::size_t k = 0; k < drawn->size(); ++k)
      if (ResetPosition(k)) Layout().Set(lay::Data, k, (*drawn)[k]);
  } else if (model >= 1 && model <= parks.ParkLayoutCount && model != index_) {
    const ParkLayoutRecord& from = parks.ParkLayoutTable[static_cast<std::size_t>(model)];
    for (std::size_t k = 0; k < lay::Data.kCount; ++k)
      if (ResetPosition(k)) Layout().Set(lay::Data, k, Data(from, k));
  }
  // Changed in memory only: the next opening reads the file again, so an unsaved reset is gone.
  parks.ParkLayoutsKept = false;
  Show();
}

// Moves the marker alone, and the next save stores it. On a picture 800 wide, a marker of 200 gets
// its left at 300.
void ParkLayoutEditorModel::ResetScoreboard(double markerWidth) {
  LayoutMarker& m = markers_[static_cast<std::size_t>(MarkerIndex("ScorePictureLabel"))];
  m.left = width_ / 2 - markerWidth / 2;
  m.top = kScoreboardTop;
}

// Save calls this once its refusals are past, so a refused save leaves the table's row as it was.
void ParkLayoutEditorModel::TakeBack() {
  // The table then holds what the file may not: the next load reads the file again.
  league::League().parks.ParkLayoutsKept = false;
  ParkLayoutRecord& r = Layout();
  // A row that ChoosePicture added gets its name here, and by this name the picture finds it
  // again.
  r.Set(lay::Name, platform::FixedText(picture_, 100));
  for (int i = 0; i < 4; ++i) r.Set(lay::Data, kSizeOffsets[i], static_cast<std::uint8_t>(sizes_[i]));
  for (LayoutMarker& m : markers_) {
    // The marker itself is moved to the edge, so the screen agrees with the 0 that is stored.
    m.left = std::max(0.0, m.left);
    m.top = std::max(0.0, m.top);
    r.Set(lay::Data, m.x, StoredPercent(m.left, width_));
    r.Set(lay::Data, m.y, StoredPercent(m.top, height_));
  }
}

// With no layout shown, or no size choice read yet, nothing is written and the outcome is the same
// as after a good save.
ParkOutcome ParkLayoutEditorModel::Save() {
  if (index_ <= 0 || sizes_[2] < 0) return {};
  if (league::CurrentRunAccess() == league::RunAccess::Reader)
    return {false, "This run only reads the program's files: the layout was not saved."};
  if (!league::LockProgramFolderForRun() || !league::RunRefusal().empty())
    return {false, "The layout was not saved: " + league::RunRefusal() + "."};
  TakeBack();
  const league::ProgramFile file = league::ProgramFilePath(league::kParkLayoutsFileName);
  std::string contents = platform::ReadWholeFile(file.host).value_or("");
  // Rows count from 1 and the file has no header, so row 3 starts two record lengths in.
  const std::size_t at = static_cast<std::size_t>(index_ - 1) * ParkLayoutRecord::kRecordLength;
  // A file that ends before this row is filled with blanks up to the row's end, so the replacement
  // has its full length to go into.
  if (contents.size() < at + ParkLayoutRecord::kRecordLength) contents.resize(at + ParkLayoutRecord::kRecordLength, ' ');
  const auto& bytes = Layout().bytes;
  // The other records stay as the file has them, whatever the table in memory holds for them.
  contents.replace(at, bytes.size(), reinterpret_cast<const char*>(bytes.data()), bytes.size());
  // Written beside and renamed: every league reads this file.
  if (!platform::WriteFileAtomically(file.host, contents))
    return {false, "The park layouts file " + file.windowsPath + " could not be written."};
  return {};
}

}  // namespace halvar::maintenance
