/*
 * Shows one row of texts per player and reads the rows back field by field. Both directions use
 * the same column numbers and rating table, so the Column enum, kRatingFields and kLayout have to
 * stay in step. Cells are judged one at a time on saving, so a player can have some fields
 * replaced and others kept. The set argument is ignored, since none of these fields is asked for
 * by set.
 */
#include "rosters/editors/general_editor.h"

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/basic.h"

namespace halvar::rosters::editors {

namespace {

namespace player = records::player;
using records::PlayerRecord;

constexpr std::size_t kNameLength = 15;
constexpr int kMostAge = 99;
constexpr int kMostRating = 10;
constexpr int kCoded = 100;  // bunting and jump ratings are stored with 100 added
constexpr int kLeastContractYear = -32768, kMostContractYear = 32767;

// The seven ratings fill columns 7 to 13, which is why the contract year is set to 14 by hand. The
// value column and the last two have width 0 and are neither filled nor read.
enum Column { kFirst, kLast, kShort, kAge, kBats, kThrows, kValue, kRatings, kContract = 14, kColumns = 17 };

struct Rating {
  records::At<std::uint8_t> field;
  bool coded;
};
// Entry r is column kRatings + r, so the order here must match the headers from BR to Hold.
const std::array<Rating, 7> kRatingFields = {{{player::BaseRunningRating, false},
                                              {player::PassedBallRate, false},
                                              {player::HitAndRunRating, false},
                                              {player::BuntSacRating, true},
                                              {player::BuntHitRating, true},
                                              {player::StealJumpRating, true},
                                              {player::HoldRating, false}}};

const std::array<EditorColumn, kColumns> kLayout = {{{"First Name", 1000}, {"Last Name", 1000}, {"Short Name", 1000},
                                                     {"Age", 400}, {"B", 200}, {"T", 200}, {"$$$ Value", 0},
                                                     {"BR", 575}, {"PBrate", 575}, {"H&R", 575}, {"Bt-Sac", 575},
                                                     {"Bt-Hit", 575}, {"Jump", 575}, {"Hold", 575},
                                                     {"Contract Year", 1100}, {"", 0}, {"", 0}}};

}  // namespace

EditorGrid ShowGeneral(std::span<const PlayerRecord* const> players, int) {
  EditorGrid g;
  g.columns.assign(kLayout.begin(), kLayout.end());
  g.Resize(static_cast<int>(players.size()));
  for (std::size_t i = 0; i < players.size(); ++i) {
    const PlayerRecord& p = *players[i];
    auto& row = g.cells[i];
    row[kFirst] = platform::RTrim(p.Get(player::FirstName));
    row[kLast] = platform::RTrim(p.Get(player::LastName));
    row[kShort] = platform::RTrim(p.Get(player::ShortName));
    row[kAge] = CountText(p.Get(player::Age));
    row[kBats] = platform::Trim(p.Get(player::Bats));
    row[kThrows] = platform::Trim(p.Get(player::Throws));
    for (std::size_t r = 0; r < kRatingFields.size(); ++r) {
      const int stored = p.Get(kRatingFields[r].field);
      // A zero is written out here, unlike in CountText. A coded rating stored as 107 shows 7; one
      // stored as 0 shows -100, which is below the save's lower bound, so the field keeps its 0.
      row[kRatings + r] = std::to_string(kRatingFields[r].coded ? stored - kCoded : stored);
    }
    row[kContract] = std::to_string(p.Get(player::ContractYear));
  }
  return g;
}

SaveOutcome SaveGeneral(const EditorGrid& grid, std::span<PlayerRecord* const> players, int) {
  // Every cell is read, changed or not; one outside what its field takes is
  // passed over without a word and the field keeps what it held.
  for (std::size_t i = 0; i < players.size() && static_cast<int>(i) < grid.Rows(); ++i) {
    PlayerRecord& p = *players[i];
    const int row = static_cast<int>(i);
    // Names are cut or padded to their 15 characters.
    p.Set(player::FirstName, platform::FixedText(grid.Cell(row, kFirst), kNameLength));
    p.Set(player::LastName, platform::FixedText(grid.Cell(row, kLast), kNameLength));
    p.Set(player::ShortName, platform::FixedText(grid.Cell(row, kShort), kNameLength));
    // Runs after the last name is stored, so an emptied short name takes the last name as just
    // typed.
    if (platform::RTrim(p.Get(player::ShortName)).empty()) p.Set(player::ShortName, p.Get(player::LastName));
    if (const auto age = BoundedValue(grid, row, kAge, 0, kMostAge))
      p.Set(player::Age, static_cast<int>(platform::RoundHalfEven(*age)));
    // S is accepted for batting but not for throwing. Case and surrounding blanks do not matter,
    // while an empty or longer text leaves the stored hand alone.
    for (auto [column, hands] : {std::pair{kBats, "LRS"}, std::pair{kThrows, "LR"}}) {
      const std::string hand = platform::UCase(platform::Trim(grid.Cell(row, column)));
      if (hand.size() == 1 && std::string_view(hands).find(hand[0]) != std::string_view::npos)
        p.Set(column == kBats ? player::Bats : player::Throws, hand);
    }
    // The bounds apply to the rating as shown; the 100 is added after rounding, so a typed 7 in a
    // coded column is stored as 107.
    for (std::size_t r = 0; r < kRatingFields.size(); ++r)
      if (const auto v = BoundedValue(grid, row, kRatings + static_cast<int>(r), 0, kMostRating))
        p.Set(kRatingFields[r].field, static_cast<int>(platform::RoundHalfEven(*v)) + (kRatingFields[r].coded ? kCoded : 0));
    // The contract year has no bounds of its own; one its 16 bits cannot hold is passed over.
    if (const auto year = BoundedValue(grid, row, kContract, kLeastContractYear, kMostContractYear))
      p.Set(player::ContractYear, static_cast<int>(platform::RoundHalfEven(*year)));
  }
  return {true, {}};
}

}  // namespace halvar::rosters::editors
