// The configuration of the game's park and the marker layout of its picture.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/league_file_io.h"
#include "league/files/program_files.h"
#include "platform/basic.h"
#include "platform/kept_check.h"

namespace halvar::league {
namespace p = records::park;
namespace lay = records::park_layout;
using records::ParkLayoutRecord;
using records::ParkRecord;

namespace {

// Layout upgrades reach the table entries up to this one, loaded or not.
constexpr int kUpgradedLayouts = 1000;

// A computed marker position, rounded half to even; a damaged layout cannot
// push it out of a byte.
std::uint8_t MarkerByte(double value) {
  double r = platform::RoundHalfEven(value);
  if (!(r >= 0)) return 0;
  return r > 255 ? 255 : static_cast<std::uint8_t>(r);
}

}  // namespace

std::uint8_t OnDeckMarker(double batter, double factor) {
  // The product keeps its low bits before it is rounded: 90 x 1.05 lies a
  // shade above 94.5 and is placed at 95, as the layouts were drawn.
  const long double r = std::nearbyint(static_cast<long double>(batter) * static_cast<long double>(factor));
  if (!(r >= 0)) return 0;
  return r > 255 ? 255 : static_cast<std::uint8_t>(r);
}

namespace {

// The park a game is laid out on: 1 when the index names none.
int GamePark() {
  auto& game = Game();
  if (game.ParkIndex < 1 || game.ParkIndex > kParkCount) game.ParkIndex = 1;
  return game.ParkIndex;
}

// The season of the home club; none when the slot names no club of the table.
std::optional<int> HomeClubSeason() {
  const int team = Game().SideTeamNumber[2];
  const auto& table = League().teams.TeamTable;
  if (team < 0 || team >= static_cast<int>(table.size())) return std::nullopt;
  return table[team].Get(records::team::Year);
}

void SetDefaultMarkers(ParkRecord& park) {
  for (int i = 1; i <= 9; ++i) {
    park.Set(p::FielderX, i, 10 * i);
    park.Set(p::FielderY, i, 50);
  }
  for (int i = 1; i <= 3; ++i) {
    park.Set(p::RunnerX, i, 15 * i + 20);
    park.Set(p::RunnerY, i, 70);
  }
  for (int i = 1; i <= 2; ++i) {
    park.Set(p::BatterX, i, 10 * i + 35);
    park.Set(p::BatterY, i, 90);
  }
  for (int i = 1; i <= 5; ++i) {
    park.Set(p::FenceTopX, i, 10 * i + 20);
    park.Set(p::FenceBottomX, i, 10 * i + 20);
    park.Set(p::FenceTopY, i, 25);
    park.Set(p::FenceBottomY, i, 30);
  }
}

void CopyLayout(const ParkLayoutRecord& layout, ParkRecord& park) {
  auto d = [&](std::size_t k) { return layout.Get(lay::Data, k); };
  for (int i = 1; i <= 9; ++i) {
    park.Set(p::FielderX, i, d(lay::kFielderX + i - 1));
    park.Set(p::FielderY, i, d(lay::kFielderY + i - 1));
  }
  for (int i = 1; i <= 3; ++i) {
    park.Set(p::RunnerX, i, d(lay::kRunnerX + i - 1));
    park.Set(p::RunnerY, i, d(lay::kRunnerY + i - 1));
  }
  for (int i = 1; i <= 2; ++i) {
    park.Set(p::BatterY, i, d(lay::kBatterY + i - 1));
    park.Set(p::BatterX, i, d(lay::kBatterX + i - 1));
    park.Set(p::OnDeckX, i, d(lay::kOnDeckX + i - 1));
    park.Set(p::OnDeckY, i, d(lay::kOnDeckY + i - 1));
  }
  for (int i = 1; i <= 5; ++i) {
    park.Set(p::FenceTopX, i, d(lay::kFenceTopX + i - 1));
    park.Set(p::FenceTopY, i, d(lay::kFenceTopY + i - 1));
    park.Set(p::FenceBottomX, i, d(lay::kFenceBottomX + i - 1));
    park.Set(p::FenceBottomY, i, d(lay::kFenceBottomY + i - 1));
  }
  for (int i = 1; i <= 10; ++i) park.Set(p::GrandstandPositions, i, d(lay::kGrandstands + i - 1));
  park.Set(p::ScoreboardX, d(lay::kScoreboardX));
  park.Set(p::ScoreboardY, d(lay::kScoreboardY));
  park.Set(p::PlayByPlayBoxSize, d(lay::kPlayByPlayBoxSize));
  park.Set(p::FieldPhotoSize, d(lay::kFieldPhotoSize));
  park.Set(p::MainPhotoSize, d(lay::kMainPhotoSize));
}

// The on-deck circles of a layout made before they existed sit beside the batters.
void PlaceOnDeckCircles(ParkLayoutRecord& layout) {
  auto d = [&](std::size_t k) { return static_cast<double>(layout.Get(lay::Data, k)); };
  if (layout.Get(lay::Data, lay::kOnDeckMarker) == 211) return;
  layout.Set(lay::Data, lay::kOnDeckMarker, 211);
  layout.Set(lay::Data, lay::kOnDeckY, OnDeckMarker(d(lay::kBatterY + 1), 1.05));
  layout.Set(lay::Data, lay::kOnDeckY + 1, OnDeckMarker(d(lay::kBatterY), 1.05));
  layout.Set(lay::Data, lay::kOnDeckX, OnDeckMarker(d(lay::kBatterX + 1), 0.67));
  layout.Set(lay::Data, lay::kOnDeckX + 1, OnDeckMarker(d(lay::kBatterX), 1.13));
}

void SetSizeChoices(ParkLayoutRecord& layout) {
  constexpr std::uint8_t kNoChange = 2;
  if (layout.Get(lay::Data, lay::kSizeMarker) != 77) {
    layout.Set(lay::Data, lay::kSizeMarker, 77);
    layout.Set(lay::Data, lay::kPlayByPlayBoxSize, kNoChange);
    layout.Set(lay::Data, lay::kFieldPhotoSize, kNoChange);
    layout.Set(lay::Data, lay::kMainPhotoSize, kNoChange);
  }
  if (layout.Get(lay::Data, lay::kStatSizeMarker) != 77) {
    layout.Set(lay::Data, lay::kStatSizeMarker, 77);
    layout.Set(lay::Data, lay::kStatDisplaySize, kNoChange);
  }
}

// One park's old layouts had its second baseman and shortstop the wrong way round.
void SwapMiddleInfield(ParkLayoutRecord& layout) {
  if (platform::UCase(layout.Get(lay::Name).substr(0, 5)) != "SHIBE") return;
  if (layout.Get(lay::Data, lay::kSwapMarker) == 99) return;
  layout.Set(lay::Data, lay::kSwapMarker, 99);
  auto swap = [&](std::size_t a, std::size_t b) {
    std::uint8_t t = layout.Get(lay::Data, a);
    layout.Set(lay::Data, a, layout.Get(lay::Data, b));
    layout.Set(lay::Data, b, t);
  };
  swap(lay::kFielderX + 3, lay::kFielderX + 5);
  swap(lay::kFielderY + 3, lay::kFielderY + 5);
}

void PlaceStandsAndScoreboard(ParkLayoutRecord& layout) {
  auto d = [&](std::size_t k) { return static_cast<double>(layout.Get(lay::Data, k)); };
  auto set = [&](std::size_t k, double v) { layout.Set(lay::Data, k, MarkerByte(v)); };
  if (layout.Get(lay::Data, lay::kGrandstandMarker) != 99) {
    layout.Set(lay::Data, lay::kGrandstandMarker, 99);
    // First base: halfway from the runner at first to the right edge, at his height.
    set(63, (d(lay::kRunnerX) + 100) / 2);
    set(64, d(lay::kRunnerY));
    // Third base: half the runner at third's x, at his height.
    set(65, d(lay::kRunnerX + 2) / 2);
    set(66, d(lay::kRunnerY + 2));
    // Left and right field: at the fence bottom's corners, two thirds of the way
    // from the corner infielder to the corner outfielder.
    set(59, d(lay::kFenceBottomX));
    set(60, (2 * d(lay::kFielderY + 6) + d(lay::kFielderY + 4)) / 3);
    set(61, d(lay::kFenceBottomX + 4));
    set(62, (2 * d(lay::kFielderY + 8) + d(lay::kFielderY + 2)) / 3);
    // Backstop: just below the catcher.
    set(67, d(lay::kFielderX + 1));
    set(68, d(lay::kFielderY + 1) + 5);
  }
  if (layout.Get(lay::Data, lay::kScoreboardMarker) != 99) {
    layout.Set(lay::Data, lay::kScoreboardMarker, 99);
    layout.Set(lay::Data, lay::kScoreboardY, 0);
    layout.Set(lay::Data, lay::kScoreboardX, 31);
  }
}

void KeepStandsOnPicture(ParkLayoutRecord& layout) {
  for (std::size_t k = lay::kGrandstands; k < lay::kGrandstands + 10; ++k) {
    if (layout.Get(lay::Data, k) > 96) layout.Set(lay::Data, k, 96);
    if (layout.Get(lay::Data, k) <= 2) layout.Set(lay::Data, k, 2);
  }
}

// True when neither upgrade above would change the layout: both places marked
// and every stand on the picture. Most of the entries the upgrades cover lie
// past the file's layouts and were settled by the first load of the run.
bool Settled(const ParkLayoutRecord& layout) {
  if (layout.Get(lay::Data, lay::kGrandstandMarker) != 99 || layout.Get(lay::Data, lay::kScoreboardMarker) != 99)
    return false;
  for (std::size_t k = lay::kGrandstands; k < lay::kGrandstands + 10; ++k) {
    const std::uint8_t v = layout.Get(lay::Data, k);
    if (v > 96 || v < 2) return false;
  }
  return true;
}

}  // namespace

void SelectParkConfiguration() {
  auto& state = League().parks;
  state.ParkConfiguration = 0;
  const int index = Game().ParkIndex;
  const std::optional<int> homeSeason = HomeClubSeason();
  if (index < 1 || index > kParkCount || !homeSeason) return;
  const int season = *homeSeason;
  const ParkRecord& park = state.ParkTable[index];
  // Downward without stopping: the lowest configuration holding the season wins.
  for (int k = 3; k >= 1; --k) {
    if (park.Get(p::ConfigFromYear, k) <= season && season <= park.Get(p::ConfigToYear, k)) state.ParkConfiguration = k;
  }
}

void SetGameParkLayout() {
  auto& state = League().parks;
  const int index = GamePark();
  SetDefaultMarkers(state.ParkTable[index]);
  LoadParkLayouts();

  const auto& game = Game();
  const ParkRecord& park = state.ParkTable[index];
  // Both sides are compared trimmed: a picture name taken from a fixed-width field carries blanks.
  const std::string key = platform::UCase(platform::Trim(
      game.GameInProgress ? game.ParkImageFile : park.Get(p::ConfigPhotos(0, p::kPhotoDay))));
  for (int n = 1; n <= state.ParkLayoutCount; ++n) {
    const ParkLayoutRecord& layout = state.ParkLayoutTable[n];
    if (platform::UCase(platform::Trim(layout.Get(lay::Name))) == key) CopyLayout(layout, state.ParkTable[index]);
  }
}

bool CopyArrangedParkLayout(std::string_view picture, ParkRecord& park) {
  const auto& state = League().parks;
  const std::string key = platform::UCase(platform::Trim(picture));
  const ParkLayoutRecord* found = nullptr;
  for (int n = 1; n <= state.ParkLayoutCount && !key.empty(); ++n)
    if (platform::UCase(platform::Trim(state.ParkLayoutTable[n].Get(lay::Name))) == key) found = &state.ParkLayoutTable[n];
  // Fielders still in one row are a layout nobody arranged.
  if (!found || found->Get(lay::Data, lay::kFielderY) == found->Get(lay::Data, lay::kFielderY + 8)) return false;
  CopyLayout(*found, park);
  return true;
}

void ChooseGameParkLayout(std::string_view picture, int park) {
  auto& state = League().parks;
  const std::string name = platform::Trim(picture);
  state.ParkLayoutIndex = 0;
  for (int n = 1; n <= state.ParkLayoutCount; ++n)
    if (platform::Trim(state.ParkLayoutTable[n].Get(lay::Name)) == name) state.ParkLayoutIndex = n;
  if (park == 0) park = 1;
  if (park < 1 || park > kParkLayoutCapacity) return;
  const ParkLayoutRecord& own = state.ParkLayoutTable[park];
  if (own.Get(lay::Data, lay::kFielderY) != own.Get(lay::Data, lay::kFielderY + 8)) return;
  state.ParkLayoutIndex = park;
  LoadDefaultParkLayout();
}

void LoadDefaultParkLayout() {
  auto& state = League().parks;
  const int from = state.KeyParkIndex, to = state.ParkLayoutIndex;
  if (from < 1 || from > kParkLayoutCapacity || to < 1 || to > kParkLayoutCapacity || from == to) return;
  const ParkLayoutRecord model = state.ParkLayoutTable[from];
  ParkLayoutRecord& layout = state.ParkLayoutTable[to];
  const ParkLayoutRecord before = layout;
  const auto copy = [&](std::size_t first, std::size_t last) {
    for (std::size_t k = first; k <= last; ++k) layout.Set(lay::Data, k, model.Get(lay::Data, k));
  };
  copy(0, lay::kFenceBottomY + 4);
  copy(lay::kGrandstands, lay::kGrandstands + 9);
  copy(lay::kOnDeckX, lay::kOnDeckY + 1);
  // The table no longer holds what a read of the file would: the next read is a real one.
  if (layout.bytes != before.bytes) state.ParkLayoutsKept = false;
}

namespace {
void CheckKeptLayouts();
}  // namespace

void LoadParkLayouts() {
  auto& state = League().parks;
  const ProgramFile file = ProgramFilePath(kParkLayoutsFileName);
  // Taken before the read: a change made while it reads shows at the next look.
  const platform::FileStamp stamp = platform::StampOf(file.host);
  if (state.ParkLayoutsKept && state.ParkLayoutsHost == file.host.native() && stamp == state.ParkLayoutsStamp) {
    if (platform::kept::Checking()) [[unlikely]]
      CheckKeptLayouts();
    return;
  }
  state.ParkLayoutsKept = false;
  state.ParkLayoutCount = 0;
  auto contents = ReadTableFile(file.host);
  if (!contents) {
    ReportFileProblem("The park layouts file " + file.windowsPath +
                      " could not be read. The parks keep their default marker positions.");
    return;
  }
  // A last record written short still counts.
  auto count = static_cast<std::int64_t>(
      platform::Int(static_cast<double>(contents->size()) / ParkLayoutRecord::kRecordLength + 0.95));
  // An oversized file is read again each time, so its warning is not lost.
  const bool keep = stamp.exists && count <= kParkLayoutCapacity;
  if (count > kParkLayoutCapacity) {
    ReportFileProblem("The park layouts file " + file.windowsPath + " holds " + std::to_string(count) +
                      " layouts; only the first " + std::to_string(kParkLayoutCapacity) + " are used.");
    count = kParkLayoutCapacity;
  }
  state.ParkLayoutCount = static_cast<std::int32_t>(count);
  auto& table = state.ParkLayoutTable;
  for (int n = 1; n <= state.ParkLayoutCount; ++n) {
    leaguefile::GetRecord(*contents, ParkLayoutRecord::kRecordLength, n, table[n].span());
  }

  for (int n = 1; n <= state.ParkLayoutCount; ++n) PlaceOnDeckCircles(table[n]);
  for (int n = 1; n <= state.ParkLayoutCount; ++n) SetSizeChoices(table[n]);
  for (int n = 1; n <= state.ParkLayoutCount; ++n) SwapMiddleInfield(table[n]);
  // Each layout is upgraded on its own, so one pass per layout gives what a pass per upgrade gave.
  // Layouts past the first thousand keep their stands and scoreboard as saved.
  for (int n = 1; n <= kUpgradedLayouts; ++n) {
    if (Settled(table[n])) continue;
    PlaceStandsAndScoreboard(table[n]);
    KeepStandsOnPicture(table[n]);
  }
  state.ParkLayoutsHost = file.host.native();
  state.ParkLayoutsStamp = stamp;
  state.ParkLayoutsKept = keep;
}

namespace {

// The kept layouts beside the file read and upgraded again (the read's
// result is the one kept: the same when nothing differs).
void CheckKeptLayouts() {
  auto& state = League().parks;
  const int count = state.ParkLayoutCount;
  const int upgraded = std::max(kUpgradedLayouts, count);
  std::vector<records::ParkLayoutRecord> kept(static_cast<std::size_t>(upgraded) + 1);
  for (int n = 1; n <= upgraded; ++n) kept[static_cast<std::size_t>(n)] = state.ParkLayoutTable[n];
  state.ParkLayoutsKept = false;
  LoadParkLayouts();
  int differs = count == state.ParkLayoutCount ? 0 : -1;
  for (int n = 1; n <= upgraded && differs == 0; ++n)
    if (kept[static_cast<std::size_t>(n)].bytes != state.ParkLayoutTable[n].bytes) differs = n;
  platform::kept::Expect(platform::kept::Kept::ParkLayouts, differs == 0, [&] {
    return differs < 0 ? "the count of layouts is not the file's" : "layout " + std::to_string(differs) + " is not the file's";
  });
}

}  // namespace

}  // namespace halvar::league
