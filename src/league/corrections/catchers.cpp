// Catcher corrections of the 1979 season: listed passed-ball counts, then the
// passed-ball rating from passed balls per game caught.
#include <string>

#include "league/corrections/name_passes.h"
#include "league/corrections/corrections.h"
#include "platform/basic.h"
#include "records/stat_lines.h"

namespace halvar::league {

namespace corrections {

namespace {

// Puts the listed passed-ball count into a catcher's record, then derives his passed-ball rating
// from it. A list row is a name key and a count from 0 to 255, matched against the key built from
// the record. The count is written first because the rating reads it back.
bool CheckRow(const std::vector<std::string>& v, std::string& why) {
  return lists::HasCount(v, 2, why) && lists::IsKey(v, 0, why) &&
         lists::IsWhole(v, 1, 0, 255, "the passed-ball count", why);
}

}  // namespace

const lists::ListShape& CatcherListShape() {
  static const lists::ListShape shape{
      .fileName = kCatcherListFileName, .tableSections = {""}, .check = &CheckRow, .form = lists::ListForm::Rows};
  return shape;
}

std::string CatcherKey(const records::PlayerRecord& p) {
  return platform::Trim(p.Text(records::player::LastName)) + "," + platform::Trim(p.Text(records::player::FirstName));
}

// At 0.05 passed balls a game the rating is 5: 10 in 120 games gives 3, while 2 in 100 gives 12.5,
// cut to 10. With none, more games caught earn more, from 5 up to 10.
int PassedBallRating(int passedBalls, int gamesCaught) {
  double v = 5;
  if (gamesCaught > 0) {
    const double x = static_cast<double>(passedBalls) / gamesCaught;
    if (x > 0) {
      v = 0.05 / x * 5;
    } else if (gamesCaught > 120) {
      v = 10;
    } else if (gamesCaught > 100) {
      v = 9;
    } else if (gamesCaught > 50) {
      v = 8;
    } else if (gamesCaught > 30) {
      v = 7;
    } else if (gamesCaught > 10) {
      v = 6;
    }
  }
  if (v < 0) v = 0;
  if (v > 10) v = 10;
  return static_cast<int>(platform::RoundHalfEven(v));
}

}  // namespace corrections

// A catcher not listed keeps his stored count but is still rated anew.
void ApplyCatcherCorrections(records::PlayerRecord& p) {
  using namespace corrections;
  const std::string key = CatcherKey(p);
  // The first row with his key wins.
  for (const auto& row : lists::ProgramCorrectionList(CatcherListShape()).Table("")) {
    if (row.values[0] != key) continue;
    p.Set(records::player::PassedBalls, 1, static_cast<std::uint8_t>(*lists::WholeNumber(row.values[1], 0, 255)));
    break;
  }
  const int caught = p.Fielding(2, 1).Get(records::fielding_line::Games);
  p.Set(records::player::PassedBallRate, PassedBallRating(p.Get(records::player::PassedBalls, 1), caught));
}

}  // namespace halvar::league
