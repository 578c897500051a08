// The schedule check of an imported game on the bundled 1927 schedule: a
// game already played goes into the other unplayed game of its date and
// clubs (a doubleheader's), and is refused when there is none; clubs that do
// not match, an index past the schedule, the playoff date rule, and an
// unscheduled game already in the scores.
#include <gtest/gtest.h>

#include <string>

#include "exchange/game_import.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "records/game_score_record.h"
#include "records/schedule_game_record.h"
#include "season/box/box_state.h"
#include "support/game_fixture.h"

namespace halvar::exchange {
namespace {

namespace sg = records::schedule_game;

void SetIndex(season::BoxState& box, int k) {
  box.BoxSummary.bytes[156] = static_cast<std::uint8_t>(k & 0xff);
  box.BoxSummary.bytes[157] = static_cast<std::uint8_t>(k >> 8);
}
int Index(const season::BoxState& box) { return box.BoxSummary.bytes[156] | (box.BoxSummary.bytes[157] << 8); }

TEST(ScheduleCheck, SettlesOrRefusesEachGameAsTheScheduleStands) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  auto& sched = league::League().schedule;
  ASSERT_GT(sched.ScheduleCount, 10);
  // Schedule games 1 and 2 made one date's doubleheader of the same clubs.
  auto& first = sched.ScheduleTable[1];
  auto& second = sched.ScheduleTable[2];
  second.Set(sg::VisitorTeam, first.Get(sg::VisitorTeam));
  second.Set(sg::HomeTeam, first.Get(sg::HomeTeam));
  second.Set(sg::Month, first.Get(sg::Month));
  second.Set(sg::Day, first.Get(sg::Day));
  const int visitor = first.Get(sg::VisitorTeam), home = first.Get(sg::HomeTeam);
  auto game = [&](int k) {
    season::BoxState box;
    box.BoxSummary.bytes[0] = static_cast<std::uint8_t>(visitor);
    box.BoxSummary.bytes[1] = static_cast<std::uint8_t>(home);
    box.BoxSummary.bytes[116] = static_cast<std::uint8_t>(first.Get(sg::Month));
    box.BoxSummary.bytes[115] = static_cast<std::uint8_t>(first.Get(sg::Day));
    box.BoxSummary.bytes[29873] = 'N';
    SetIndex(box, k);
    return box;
  };
  const struct {
    const char* name;
    const char* firstStatus;
    const char* secondStatus;
    int index;
    bool swapClubs;
    bool accepted;
    int settledIndex;
    const char* message;
  } cases[] = {
      {"an unplayed game", "U", "U", 1, false, true, 1, ""},
      {"its doubleheader partner unplayed", "P", "U", 1, false, true, 2, ""},
      {"both games played", "P", "P", 1, false, false, 1, "Game Already Played"},
      {"clubs the other way round", "U", "U", 1, true, false, 1, "do not match the schedule"},
      {"an index past the schedule", "U", "U", 30000, false, true, 2, ""},
  };
  for (const auto& c : cases) {
    first.Set(sg::Status, c.firstStatus);
    second.Set(sg::Status, c.secondStatus);
    season::BoxState box = game(c.index == 30000 ? sched.ScheduleCount + 1 : c.index);
    if (c.swapClubs) std::swap(box.BoxSummary.bytes[0], box.BoxSummary.bytes[1]);
    std::string message;
    const bool accepted = CheckAgainstSchedule(box, false, 0, message);
    EXPECT_EQ(accepted, c.accepted) << c.name << ": " << message;
    if (accepted) {
      EXPECT_EQ(Index(box), c.settledIndex) << c.name;
    }
    EXPECT_NE(message.find(c.message), std::string::npos) << c.name << ": " << message;
  }

  // Once a series has a win, a game dated on or after the first playoff game is a playoff game.
  first.Set(sg::Status, "U");
  season::BoxState late = game(1);
  const int date = first.Get(sg::Month) * 100 + first.Get(sg::Day);
  std::string message;
  ASSERT_TRUE(CheckAgainstSchedule(late, true, date, message));
  EXPECT_EQ(late.BoxSummary.bytes[29873], 'Y');
  EXPECT_EQ(Index(late), 0);
  season::BoxState early = game(1);
  ASSERT_TRUE(CheckAgainstSchedule(early, true, date + 1, message));
  EXPECT_EQ(early.BoxSummary.bytes[29873], 'N');

  // An unscheduled game already among the scores is not posted twice.
  season::BoxState loose = game(0);
  ASSERT_TRUE(CheckAgainstSchedule(loose, false, 0, message));
  records::GameScoreRecord score;
  score.bytes[0] = loose.BoxSummary.bytes[0];
  score.bytes[1] = loose.BoxSummary.bytes[1];
  score.bytes[5] = loose.BoxSummary.bytes[116];
  score.bytes[6] = loose.BoxSummary.bytes[115];
  if (sched.ScoresTable.size() < 2) sched.ScoresTable.resize(2);
  sched.ScoresTable[1] = score;
  sched.ScoresCount = 1;
  EXPECT_FALSE(CheckAgainstSchedule(loose, false, 0, message));
  EXPECT_NE(message.find("Already Imported"), std::string::npos) << message;
}

}  // namespace
}  // namespace halvar::exchange
