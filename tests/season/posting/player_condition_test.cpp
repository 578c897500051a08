// The post-game injury: its length and return date come from the injury
// rules, so a drawn player really sits, the box's notes and the league's
// injury history say until when, and only the visitors' call can injure.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "records/league_rules_record.h"
#include "records/stat_lines.h"
#include "season/posting/player_condition.h"
#include "season/posting/posting_internal.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"

namespace halvar::season {
namespace {

using namespace posting_detail;
namespace pr = records::player;
namespace bl = records::batting_line;
namespace lr = records::league_rules;
constexpr int kGame = records::stat_set::kGame;

class PostGameInjuryTest : public halvar::testing::FreshStateTest {
 protected:
  PostGameInjuryTest() {
    std::filesystem::create_directories(drive_.Drive('C') / "League");
    league::League().folders.LeagueFolder = "C:\\League\\";
    league::League().names.MonthNames[7] = "Jul";
    league::League().names.MonthNames[8] = "Aug";
    auto& rules = league::League().rules.LeagueRules;
    rules.Set(lr::PostGameInjury, 1);
    rules.Set(lr::UseDailyLineups, 0);
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    Club(3).Set(records::team::City, "Boston");
    Club(4).Set(records::team::City, "Chicago");
    engine::TheGame().Today.month = 7;
    engine::TheGame().Today.day = 4;
    // Every man of both clubs walked once against a right-hander and nothing else.
    for (int side = 1; side <= 2; ++side)
      for (int place = 1; place <= kRosterPlaces; ++place) {
        auto& p = Player(side, place);
        p.Set(pr::TeamNumber, side == 1 ? 3 : 4);
        p.Set(pr::ShortName, "Man" + std::to_string(place));
        p.BattingVsRight(kGame).Set(bl::Walks, 1);
      }
  }
  static void Heal() {
    for (int side = 1; side <= 2; ++side)
      for (int place = 1; place <= kRosterPlaces; ++place) {
        Player(side, place).Set(pr::InjuredUntilMonth, 0);
        Player(side, place).Set(pr::InjuredUntilDay, 0);
        Player(side, place).Set(pr::PostGameInjuries, 0);
      }
  }
  static int Injured() {
    int count = 0;
    for (int side = 1; side <= 2; ++side)
      for (int place = 1; place <= kRosterPlaces; ++place) {
        const auto& p = Player(side, place);
        if (p.Get(pr::InjuredUntilMonth) == 0) continue;
        ++count;
        EXPECT_GT(p.Get(pr::InjuredUntilMonth) * 100 + p.Get(pr::InjuredUntilDay), 704);
        EXPECT_EQ(p.Get(pr::PostGameInjuries), 1);
      }
    return count;
  }
  int HistoryLines() const {
    std::ifstream in(drive_.Drive('C') / "League" / "BBInjuryHistory.txt");
    int lines = 0;
    for (std::string line; std::getline(in, line);) {
      EXPECT_EQ(line.rfind("Jul 4   ", 0), 0u) << line;
      ++lines;
    }
    return lines;
  }
  halvar::testing::TempDrive drive_;
};

TEST_F(PostGameInjuryTest, ADrawnInjuryKeepsThePlayerOutAndIsWrittenDown) {
  int injuries = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    Heal();
    G().InjuryNotes.clear();
    formulas::SeedRandom(seed);
    DrawPostGameInjury(1);
    const int now = Injured();
    EXPECT_LE(now, 1);
    if (now == 1) {
      EXPECT_NE(G().InjuryNotes.find("Man"), std::string::npos) << G().InjuryNotes;
    }
    injuries += now;
  }
  EXPECT_GT(injuries, 0);
  EXPECT_EQ(HistoryLines(), injuries);
}

// The home call and a call with the rule off take no chance, but each still
// draws its two numbers, as the posting makes the call on both passes.
TEST_F(PostGameInjuryTest, NoInjuryOnTheHomeCallOrWithTheRuleOff) {
  auto drawsOf = [](int side) {
    formulas::ResetRandomDrawCount();
    DrawPostGameInjury(side);
    return formulas::RandomDrawCount();
  };
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    formulas::SeedRandom(seed);
    EXPECT_EQ(drawsOf(2), 2u);
  }
  league::League().rules.LeagueRules.Set(lr::PostGameInjury, 0);
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    formulas::SeedRandom(seed);
    EXPECT_EQ(drawsOf(1), 2u);
  }
  EXPECT_EQ(Injured(), 0);
  EXPECT_EQ(HistoryLines(), 0);
}

}  // namespace
}  // namespace halvar::season
