// Ordinal texts and the standard report layouts of the leader board and the
// player database view, restored in the program setup record at every load of it.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/league_state.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"

namespace halvar::league {

namespace {

// The layout tables of the program setup record. The column tables are stored
// column by column: all layouts' column 0, then all layouts' column 1, ...
namespace layouts {
namespace setup = records::game_setup;
// Stored in the setup record once its view layouts have been wiped. With another value here,
// existing records would count as unmarked and lose all 90 view layouts, the user's own included,
// at the next restore.
inline constexpr std::uint8_t kMarkerValue = 77;
// Also the stride between two columns of the stored table, so a change would move every column
// after column 0.
inline constexpr int kLeaderLayouts = 51;
inline constexpr int kViewLayouts = 90;

// Layout 3, column 2 is element 2 * 51 + 3 = 105. Nothing checks the range: a layout of 51 would
// land on layout 0 of the next column.
constexpr records::At<std::int16_t> LeaderColumn(int layout, int column) {
  return setup::LeaderBoardLayoutColumns[static_cast<std::size_t>(column * kLeaderLayouts + layout)];
}
// Same scheme with a stride of 90: layout 4, column 1 is element 94.
constexpr records::At<std::int16_t> ViewColumn(int layout, int column) {
  return setup::ReportLayoutColumns[static_cast<std::size_t>(column * kViewLayouts + layout)];
}

// The option bytes of a view layout, one in each of its seven tables.
constexpr std::array<records::At<std::uint8_t>, 7> ViewOptions(int layout) {
  auto k = static_cast<std::size_t>(layout);
  return {setup::DatabaseViewFlagsA[k],           setup::DatabaseViewFlagsB[k],
          setup::DatabaseViewLayoutFlags25942[k], setup::DatabaseViewLayoutFlags26123[k],
          setup::DatabaseViewLayoutFlags26213[k], setup::DatabaseViewLayoutFlags26303[k],
          setup::DatabaseViewLayoutFlags26573[k]};
}
}  // namespace layouts

// One row of the table below. The layout number picks the slot in the record, so the order of the
// rows doesn't matter; the name is a view and needs text that outlives the table, as literals do.
struct StandardLayout {
  int layout;
  std::string_view name;
  std::vector<int> columns;  // from column 1
};

// The order of the codes is the order of the columns, here and in the lists below.
const std::vector<int> kGeneralBatting = {1, 2, 7, 3, 4, 5, 6, 8, 15, 16, 17, 22, 9, 10, 11, 19, 20, 13, 14};
const std::vector<int> kGeneralPitching = {151, 152, 159, 154, 182, 163, 164, 185, 173,
                                           174, 175, 188, 189, 155, 156, 162, 157, 161};
const std::vector<int> kBasicPitching = {151, 159, 154, 182, 163, 164, 185, 188, 189, 155, 156, 162, 157, 161};

// Takes the first list by value and appends to that copy, so shared lists such as kGeneralBatting
// stay unchanged.
std::vector<int> Joined(std::vector<int> a, const std::vector<int>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A position's fielding columns: games, putouts, assists, errors, chances,
// great plays, double plays, triple plays and, last, fielding percentage.
std::vector<int> FieldingColumns(int position) {
  std::vector<int> columns;
  // Each position owns nine consecutive codes: position 1 starts at 310, position 2 at 319 and
  // position 9 at 382.
  int base = 310 + 9 * (position - 1);
  // Turns the code order into the display order: position 2 gives 319, 321, 320, 322, 327, 325,
  // 323, 324, 326. The percentage must stay last, because the catcher's view layout inserts its
  // additional columns just before it.
  for (int k : {0, 2, 1, 3, 8, 6, 4, 5, 7}) columns.push_back(base + k);
  return columns;
}

// Both ends are included, so Range(30, 41) gives twelve codes; a first above last gives an empty
// list.
std::vector<int> Range(int first, int last) {
  std::vector<int> columns;
  for (int n = first; n <= last; ++n) columns.push_back(n);
  return columns;
}

// Built at the first call and shared afterwards. Layouts 4 to 12 are absent because
// RestoreViewLayouts computes them from the positions, and 46 upward belong to the user.
const std::vector<StandardLayout>& StandardViewLayouts() {
  static const std::vector<StandardLayout> table = {
      {0, "Basic Batting", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 17, 130}},
      {1, "Expanded Batting", {1, 29, 2, 3, 4, 5, 6, 22, 7, 8, 9, 10, 12, 19, 20, 13, 14, 23, 15, 16, 17, 130}},
      {2, "Basic Pitching", kBasicPitching},
      {3, "Expanded Pitching",
       {151, 152, 159, 154, 182, 163, 164, 185, 173, 174, 175, 188, 189, 180, 155, 156, 162, 157, 171, 161}},
      {13, "Batting vs Lefty", Range(30, 41)},
      {14, "Batting vs Righty", Range(45, 56)},
      {15, "Pinch Hitting", Range(60, 71)},
      {16, "Batting at Home", Range(75, 86)},
      {17, "Batting on Road", Range(90, 101)},
      {18, "Batting Averages", {15, 16, 17, 24, 25, 27}},
      {19, "Base Stealing", Joined({13, 14, 18}, Range(121, 129))},
      {20, "Starting Pitching", {151, 152, 176, 159, 158, 155, 156, 161}},
      {21, "Relief Pitching", {151, 152, 153, 179, 157, 160, 177, 178}},
      {22, "Vorn Batting", {1, 2, 7, 3, 4, 5, 6, 8, 9, 10, 13, 15, 17}},
      {23, "Vorn Pitching", {155, 156, 162, 157, 151, 152, 159, 154, 197, 203, 204, 158, 161}},
      {24, "Quarendel Batting", {1, 2, 3, 4, 5, 6, 28, 7, 8, 9, 10, 13, 15, 17}},
      {25, "Quarendel Pitching", {155, 156, 162, 161, 151, 152, 159, 154, 203, 204, 158}},
      {26, "Batting - RISP", Range(133, 137)},
      {27, "Batting - RISP - 2 Outs", Range(138, 142)},
      {28, "Batting - Bases Loaded", Range(143, 147)},
      {29, "Pitching on Road", Joined(Range(241, 245), Range(248, 252))},
      {30, "Pitching at Home", Joined(Range(226, 230), Range(233, 237))},
      {31, "Fielding Range", Range(421, 429)},
      {32, "Playoff Batting", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 15, 16, 17}},
      {33, "Playoff Pitching", kBasicPitching},
      {34, "Batting+", {570, 571, 572, 573}},
      {35, "Pitching+", {151, 154, 161, 561}},
      {36, "Catcher SB", {319, 470, 471, 472, 473}},
      {37, "Pitcher SB", {151, 154, 480, 481, 482, 483}},
      {38, "Pitcher Run Support", {151, 154, 155, 156, 490}},
      {39, "Pitches", {151, 154, 500, 501, 502, 503}},
      {40, "Inherited Runners", {151, 154, 463, 464, 465}},
      {41, "Hitting Streaks", {550, 551}},
      {42, "Batter Ratings", {601, 610, 450, 611, 451, 452, 612, 613, 614, 431, 430, 433, 432}},
      {43, "Pitcher Ratings", {601, 620, 621, 622, 623, 624, 625, 626, 627}},
      {44, "Replay vs Real Batting", Range(701, 726)},
      {45, "Replay vs Real Pitching", Range(751, 776)},
  };
  return table;
}

// The function pointer selects the table, LeaderColumn or ViewColumn, so both kinds of layout
// share this code.
void SetColumns(records::View setup, records::At<std::int16_t> (*column)(int, int), int layout,
                const std::vector<int>& columns) {
  // Entry j goes to column j + 1 and column 0 is left alone. Columns past the end of the list keep
  // their old codes, which is why the callers clear first.
  for (std::size_t j = 0; j < columns.size(); ++j)
    setup.Set(column(layout, static_cast<int>(j) + 1), static_cast<std::int16_t>(columns[j]));
}

// Both bounds are included. A zero code marks an unused column, as the test of column 1 on the
// user's layouts shows.
void ClearColumns(records::View setup, records::At<std::int16_t> (*column)(int, int), int layout, int first,
                  int last) {
  for (int c = first; c <= last; ++c) setup.Set(column(layout, c), std::int16_t{0});
}

void ClearViewLayoutsOnce(records::View setup) {
  // The marker lives in the record itself, so the wipe happens once per setup record and not once
  // per run.
  if (setup.Get(records::game_setup::ReportLayoutMarker) == layouts::kMarkerValue) return;
  setup.Set(records::game_setup::ReportLayoutMarker, layouts::kMarkerValue);
  for (int k = 0; k < layouts::kViewLayouts; ++k) {
    setup.Set(records::game_setup::DatabaseViewLayoutNames, static_cast<std::size_t>(k), std::string_view{});
    // Unlike the later restores, this also clears column 0.
    ClearColumns(setup, layouts::ViewColumn, k, 0, 30);
    // The options are zeroed only in this first wipe; later restores leave them as they are.
    for (auto option : layouts::ViewOptions(k)) setup.Set(option, 0);
  }
}

// Rewrites leader layouts 0 to 11 and leaves 12 to 50 alone. Layouts 3 to 11 stand for positions 1
// to 9, so layout 3 becomes "Fielding:P" with codes from 310.
void RestoreLeaderLayouts(records::View setup, const std::array<std::string, 13>& positionNames) {
  // Has to come before the lists are written, or a shorter list would leave the tail of an older
  // one behind.
  for (int i = 0; i <= 11; ++i) ClearColumns(setup, layouts::LeaderColumn, i, 1, 50);
  auto put = [&](int layout, std::string_view name, const std::vector<int>& columns) {
    setup.Set(records::game_setup::LeaderBoardLayoutNames, static_cast<std::size_t>(layout), name);
    SetColumns(setup, layouts::LeaderColumn, layout, columns);
  };
  // 19 batting and 18 pitching codes fill columns 1 to 37 of the 50 cleared above.
  put(0, "General", Joined(kGeneralBatting, kGeneralPitching));
  put(1, "Batting", {1, 2, 3, 4, 5, 6, 22, 7, 8, 9, 10, 11, 19, 20, 13, 14, 15, 16, 17});
  put(2, "Pitching", kGeneralPitching);
  // No blank after the colon here, unlike the player database view's names.
  for (int layout = 3; layout <= 11; ++layout)
    put(layout, "Fielding:" + positionNames[static_cast<std::size_t>(layout - 2)], FieldingColumns(layout - 2));
}

void RestoreViewLayouts(records::View setup, const std::array<std::string, 13>& positionNames) {
  // Empties the names and first 20 columns of layouts 0 to 41. Layouts 42 to 45 are simply
  // overwritten from the table.
  for (int k = 0; k <= 41; ++k) {
    setup.Set(records::game_setup::DatabaseViewLayoutNames, static_cast<std::size_t>(k), std::string_view{});
    ClearColumns(setup, layouts::ViewColumn, k, 1, 20);
  }
  auto put = [&](int layout, std::string_view name, const std::vector<int>& columns) {
    setup.Set(records::game_setup::DatabaseViewLayoutNames, static_cast<std::size_t>(layout), name);
    SetColumns(setup, layouts::ViewColumn, layout, columns);
  };
  for (const auto& standard : StandardViewLayouts()) put(standard.layout, standard.name, standard.columns);
  for (int layout = 4; layout <= 12; ++layout) {
    int position = layout - 3;
    std::vector<int> columns = FieldingColumns(position);
    // Only the catcher gets these. Inserting before the last element keeps the fielding percentage
    // at the end, for 13 columns in all.
    if (position == 2) columns.insert(columns.end() - 1, {412, 470, 471, 472});
    put(layout, "Fielding: " + positionNames[static_cast<std::size_t>(position)], columns);
  }
  // Runs after the lists are written: both layouts hold ten codes in columns 1 to 10, and this
  // empties what follows, reaching past the 20 columns cleared above.
  for (int layout : {29, 30}) ClearColumns(setup, layouts::ViewColumn, layout, 11, 25);

  // The user's own layouts keep their names only when these look like names.
  for (int k = 46; k < layouts::kViewLayouts; ++k) {
    std::string name = setup.Get(records::game_setup::DatabaseViewLayoutNames, static_cast<std::size_t>(k));
    // A name of fewer than three characters after trimming, or a layout with no code in column 1,
    // loses its name; its columns are not touched.
    if (platform::Trim(name).size() < 3 || setup.Get(layouts::ViewColumn(k, 1)) == 0)
      setup.Set(records::game_setup::DatabaseViewLayoutNames, static_cast<std::size_t>(k), std::string_view{});
  }
}

}  // namespace

std::string OrdinalText(int n) {
  // Only 11 to 19 count as teens, so 111 reads "111st".
  std::string suffix = "th";
  // The last digit picks the ending, so 22 gives "22nd" and 40 keeps "th".
  switch (n % 10) {
    case 1: suffix = "st"; break;
    case 2: suffix = "nd"; break;
    case 3: suffix = "rd"; break;
    default: break;
  }
  // Must follow the switch, which has just given 12 the ending "nd".
  if (n >= 11 && n <= 19) suffix = "th";
  return std::to_string(n) + suffix;
}

// The one-time wipe has to come first, since it blanks the view layouts that the last step fills.
// All changes go to the image behind the view; saving it is left to the caller. Entries 1 to 9 of
// positionNames must be filled, or the fielding layouts get only their prefix as a name.
void RestoreStandardReportLayouts(records::View setup, const std::array<std::string, 13>& positionNames) {
  ClearViewLayoutsOnce(setup);
  RestoreLeaderLayouts(setup, positionNames);
  RestoreViewLayouts(setup, positionNames);
}

void LoadReportCategoryNames() {
  NameTableState& names = League().names;
  // Entry 0 is not written; 999 is the last index of the table.
  for (int n = 1; n <= 999; ++n) names.OrdinalTexts[static_cast<std::size_t>(n)] = OrdinalText(n);
  // Uses the position names as they stand at this moment, so they should be loaded before this
  // call.
  RestoreStandardReportLayouts(League().setup.GameSetup.view(), names.PositionNames);
}

}  // namespace halvar::league
