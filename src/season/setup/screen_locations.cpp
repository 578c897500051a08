// The game screen's panel places in the setup record.
#include "season/setup/screen_locations.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "league/files/league_state.h"
#include "records/game_setup_record.h"

namespace halvar::season {

namespace {

namespace gs = records::game_setup;

// The scoreboard's left and top, then two places no panel uses, then the two further values.
constexpr std::size_t kScoreboardLeft = 0, kScoreboardTop = 1, kFurtherA = 4, kFurtherB = 5;
// The bullpen panel's pair is kept top first.
constexpr std::size_t kBullpenTop = 0, kBullpenLeft = 1;

// Clamping comes before the cast because converting a double beyond the integer's range is
// undefined; 2.0e9 lies just inside the 32-bit limit of 2,147,483,647. Halves round away from
// zero, so 7050.5 becomes 7051.
std::int32_t Long(double twips) {
  return static_cast<std::int32_t>(std::clamp(std::round(twips), -2.0e9, 2.0e9));
}

// The bullpen pair is stored in 16 bits, so a left of 40000 twips is kept as 32767 instead of
// wrapping to a negative place.
std::int16_t Integer(double twips) {
  return static_cast<std::int16_t>(std::clamp(std::round(twips), double(std::numeric_limits<std::int16_t>::min()),
                                              double(std::numeric_limits<std::int16_t>::max())));
}

// Hands out a reference to the one shared record, so a place set here is what the next Kept call
// reads.
auto& Setup() { return league::League().setup.GameSetup; }

}  // namespace

void DefaultScreenLocations(const ScreenWidths& widths) {
  auto& s = Setup();
  // With the opening widths this gives 19200 / 2 - 5100 / 2 = 7050.
  s.Set(gs::PanelPositions[kScoreboardLeft], Long(widths.screen / 2 - widths.scoreboard / 2));
  s.Set(gs::PanelPositions[kScoreboardTop], Long(kDefaultPanelTop));
  s.Set(gs::PanelPositions[kFurtherA], std::int32_t{kDefaultFurtherLocation});
  s.Set(gs::PanelPositions[kFurtherB], std::int32_t{kDefaultFurtherLocation});
  s.Set(gs::BullpenPosition[kBullpenTop], Integer(kDefaultPanelTop));
  // With the opening widths this gives 19200 - 2700 - 10 = 16490, well within 16 bits.
  s.Set(gs::BullpenPosition[kBullpenLeft], Integer(widths.screen - widths.bullpen - kBullpenRightMargin));
}

// A first start leaves both values 0: no place kept.
PanelPlace KeptScoreboardPlace() {
  const auto& s = Setup();
  const double left = s.Get(gs::PanelPositions[kScoreboardLeft]);
  const double top = s.Get(gs::PanelPositions[kScoreboardTop]);
  return {left, top, left != 0 || top != 0};
}

PanelPlace KeptBullpenPlace() {
  const auto& s = Setup();
  const double left = s.Get(gs::BullpenPosition[kBullpenLeft]);
  const double top = s.Get(gs::BullpenPosition[kBullpenTop]);
  // One non-zero value is enough, so the default top of 5 marks the panel as kept whatever its
  // left is.
  return {left, top, left != 0 || top != 0};
}

void KeepScoreboardPlace(double left, double top) {
  auto& s = Setup();
  s.Set(gs::PanelPositions[kScoreboardLeft], Long(left));
  s.Set(gs::PanelPositions[kScoreboardTop], Long(top));
}

void KeepBullpenPlace(double left, double top) {
  auto& s = Setup();
  s.Set(gs::BullpenPosition[kBullpenLeft], Integer(left));
  s.Set(gs::BullpenPosition[kBullpenTop], Integer(top));
}

PanelPlace HeldOnScreen(PanelPlace place, double width, double height, double panelWidth, double panelHeight) {
  // The inner max keeps the upper bound from falling below 0 when the panel is wider than the
  // screen, since clamp needs ordered bounds; such a panel stands at 0. A left of 16490 on a
  // screen 12000 wide, with a panel of 2700, becomes 9300.
  place.left = std::clamp(place.left, 0.0, std::max(0.0, width - panelWidth));
  place.top = std::clamp(place.top, 0.0, std::max(0.0, height - panelHeight));
  return place;
}

}  // namespace halvar::season
