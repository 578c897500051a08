// The manager's remembered real batting hands leave what a fresh line leaves.
#include "engine/manager/real_batting_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "league/files/game_globals.h"
#include "league/loader/current_stat_lines.h"
#include "league/files/team_slots.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

namespace bl = records::batting_line;

// Every text and total the batter line writes, as one comparable list.
// The slot, place and set the next line is asked for.
struct Chosen {
  int slot = 2, place = 7, set = 1;
};
Chosen& Choice() {
  static Chosen chosen;
  return chosen;
}

// The league's line and the remembered one for the choice.
void LeagueLine() {
  const Chosen& c = Choice();
  league::FormatBattingLine(c.slot, c.place, c.set, engine::TheGame().Today.playoff);
}
void KeptLine() {
  const Chosen& c = Choice();
  FormatRealBattingHands(c.slot, c.place);
}

// The hand texts a line leaves: what the remembered hands write of it.
std::vector<std::string> HandState() {
  const auto& f = formulas::Formulas();
  std::vector<std::string> out;
  for (const auto* texts : {&f.AverageTexts, &f.OnBaseTexts, &f.SluggingTexts, &f.RunsCreatedTexts})
    out.insert(out.end(), texts->begin(), texts->end());
  for (int v : {f.PlayoffStatsFlag, f.SideIndex}) out.push_back(std::to_string(v));
  return out;
}

std::vector<std::string> LineState() {
  const auto& f = formulas::Formulas();
  std::vector<std::string> out;
  for (const auto* texts : {&f.AverageTexts, &f.OnBaseTexts, &f.SluggingTexts, &f.RunsCreatedTexts})
    out.insert(out.end(), texts->begin(), texts->end());
  for (const std::string* s : {&f.PinchOnBaseText, &f.ClutchSluggingText, &f.HomeOnBaseText, &f.RoadBattingAverageText,
                               &f.RoadSluggingText, &f.DayBattingAverageText, &f.NightSluggingText})
    out.push_back(*s);
  for (int v : {f.LineAtBats, f.LineHits, f.LineWalks, f.LinePlateAppearances, f.LineTotalBases, f.PlayoffStatsFlag,
                f.SideIndex})
    out.push_back(std::to_string(v));
  out.push_back(std::to_string(f.LeftHandedAtBatShare));
  out.push_back(std::to_string(f.WorkDouble));
  return out;
}

class RememberedRealBattingLine : public halvar::testing::FreshStateTest {
 protected:
  RememberedRealBattingLine() {
    auto& p = Player();
    for (int k : {1, 4}) {  // real set against left- and right-handers
      p.Batting(k).Set(bl::AtBats, 200 + 40 * k);
      p.Batting(k).Set(bl::Hits, 60 + 9 * k);
      p.Batting(k).Set(bl::Doubles, 11);
      p.Batting(k).Set(bl::Walks, 20 + k);
    }
    p.RealBattingTotals().Set(bl::AtBats, 600);
    p.RealBattingTotals().Set(bl::Hits, 180);
    p.Batting(2).Set(bl::AtBats, 30);
    p.Batting(2).Set(bl::Hits, 9);
  }
  static records::PlayerRecord& Player() { return league::TeamLoader().GamePlayers[2][7]; }
  static records::PlayerExtraRecord& Extra() { return league::TeamLoader().GamePlayers2[2][7]; }

  // The state a direct, unremembered line leaves, with the scratch scribbled first.
  static std::vector<std::string> Direct() {
    Scribble();
    Select(1);
    LeagueLine();
    return HandState();
  }
  static std::vector<std::string> Remembered() {
    Scribble();
    Select(1);
    KeptLine();
    return HandState();
  }
  static void Select(int set) { Choice() = {2, 7, set}; }
  static void Scribble() {
    auto& f = formulas::Formulas();
    f.AverageTexts.fill("x");
    f.NightSluggingText = "x";
    f.LineAtBats = f.LinePlateAppearances = f.SideIndex = -5;
    f.WorkDouble = f.LeftHandedAtBatShare = -1;
  }
};

TEST_F(RememberedRealBattingLine, MatchesAFreshLineAndFollowsEveryInput) {
  const auto first = Remembered();
  EXPECT_EQ(first, Direct());
  EXPECT_EQ(Remembered(), first) << "the kept line put back";

  struct Change {
    const char* what;
    void (*apply)();
  };
  const Change changes[] = {
      {"a replay hit credited during the game", [] { Player().Batting(2).Set(bl::Hits, 10); }},
      {"a real line", [] { Player().Batting(4).Set(bl::HomeRuns, 7); }},
      {"the real extras the runs created read",
       [] { Player().BattingExtra(1).Set(records::batting_extras::StolenBases, 30); }},
      {"a pinch-hit credited during the game", [] { Player().PinchHitting().Set(bl::AtBats, 3); }},
      {"the home line", [] { Player().BattingHome().Set(bl::Hits, 4); }},
      {"the day line of the extra record", [] { Extra().BattingDayNight(1).Set(bl::Walks, 2); }},
      {"the night line of the extra record", [] { Extra().BattingDayNight(2).Set(bl::AtBats, 12); }},
      {"the caller asks for the playoff lines", [] { league::CallerFlags().ShowPlayoffLines = true; }},
  };
  for (const auto& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    const auto remembered = Remembered();
    EXPECT_EQ(remembered, Direct());
    EXPECT_EQ(Remembered(), remembered);
  }
}

// Next game the same player may stand at another slot and place: his hand
// lines are found by their inputs, and must still leave what a fresh line does.
TEST_F(RememberedRealBattingLine, SameLinesAtAnotherPlaceMatchAFreshLine) {
  const auto first = Remembered();
  auto& loader = league::TeamLoader();
  loader.GamePlayers[1][3] = Player();
  loader.GamePlayers2[1][3] = Extra();
  loader.GamePlayers2[1][3].BattingDayNight(1).Set(bl::AtBats, 1500);  // damaged: repaired on the way
  auto atOtherPlace = [](void (*format)()) {
    Scribble();
    Select(1);
    Choice().slot = 1;
    Choice().place = 3;
    format();
    return HandState();
  };
  const auto found = atOtherPlace(&KeptLine);
  EXPECT_EQ(loader.GamePlayers2[1][3].BattingDayNight(1).Get(bl::AtBats), 0);
  EXPECT_EQ(found, atOtherPlace(&LeagueLine));

  // A real line changed and changed back reads as it first did.
  Player().Batting(4).Set(bl::HomeRuns, 7);
  EXPECT_NE(Remembered(), first);
  Player().Batting(4).Set(bl::HomeRuns, 0);
  EXPECT_EQ(Remembered(), first);
}

// A club's places are kept by its team number: next game it may play from the
// other slot, with the same player at a place or another one.
TEST_F(RememberedRealBattingLine, AClubMovingSlotsGetsTheLinesOfWhoStandsThere) {
  constexpr int kClub = 12, kOtherClub = 5;
  auto& game = league::Game();
  auto& loader = league::TeamLoader();
  game.SideTeamNumber[1] = kOtherClub;
  game.SideTeamNumber[2] = kClub;
  const auto first = Remembered();
  EXPECT_EQ(first, Direct());

  auto fromSlotOne = [](void (*format)()) {
    Scribble();
    Select(1);
    Choice().slot = 1;
    format();
    return HandState();
  };
  struct Case {
    const char* what;
    void (*place)();
  };
  const Case cases[] = {
      {"the same player at his place", [] {}},
      {"another player at the place",
       [] {
         league::TeamLoader().GamePlayers[1][7].Batting(1).Set(bl::Hits, 20);
         league::TeamLoader().GamePlayers[1][7].Batting(4).Set(bl::AtBats, 90);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    game.SideTeamNumber[1] = kClub;
    game.SideTeamNumber[2] = kOtherClub;
    loader.GamePlayers[1][7] = Player();
    loader.GamePlayers2[1][7] = Extra();
    c.place();
    const auto moved = fromSlotOne(&KeptLine);
    EXPECT_EQ(moved, fromSlotOne(&LeagueLine));
    EXPECT_EQ(fromSlotOne(&KeptLine), moved);
    // Back where it was, the first player reads as he first did.
    game.SideTeamNumber[1] = kOtherClub;
    game.SideTeamNumber[2] = kClub;
    EXPECT_EQ(Remembered(), first);
  }
}

TEST_F(RememberedRealBattingLine, DamagedDayLineIsRepairedAsAFreshLineDoes) {
  Extra().BattingDayNight(1).Set(bl::AtBats, 1500);
  Extra().BattingDayNight(1).Set(bl::Hits, 400);
  const auto remembered = Remembered();
  EXPECT_EQ(Extra().BattingDayNight(1).Get(bl::AtBats), 0);
  EXPECT_EQ(Remembered(), remembered);
  Extra().BattingDayNight(1).Set(bl::AtBats, 1500);
  EXPECT_EQ(Direct(), remembered);
}

// The hand texts read as numbers.
std::vector<double> TextFigures() {
  const auto& f = formulas::Formulas();
  std::vector<double> out;
  for (const auto* texts : {&f.AverageTexts, &f.OnBaseTexts, &f.SluggingTexts, &f.RunsCreatedTexts})
    for (const auto& t : *texts) out.push_back(std::atof(t.c_str()));
  return out;
}

std::vector<double> Flat(const RealHandFigures& r) {
  std::vector<double> out;
  for (const auto* a : {&r.average, &r.onBase, &r.slugging, &r.runsCreated}) out.insert(out.end(), a->begin(), a->end());
  return out;
}

// The figures alone leave the hand texts a whole line leaves, as numbers, fresh,
// kept, found at another place or sent straight through, and mend what it mends.
TEST_F(RememberedRealBattingLine, HandFiguresAreTheHandTextsReadBack) {
  struct Case {
    const char* what;
    void (*before)();
  };
  const Case cases[] = {
      {"a first line", [] {}},
      {"the kept line", [] {}},
      {"a real line changed", [] { Player().Batting(1).Set(bl::Triples, 4); }},
      {"the same lines at another place",
       [] {
         auto& loader = league::TeamLoader();
         loader.GamePlayers[1][3] = Player();
         loader.GamePlayers2[1][3] = Extra();
       }},
      {"a replay line changed", [] { Player().Batting(2).Set(bl::Hits, 12); }},
  };
  int k = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    auto select = [k] {
      Scribble();
      Select(1);
      if (k == 3) Choice() = {1, 3, 1};
    };
    select();
    LeagueLine();
    const auto direct = HandState();
    select();
    const auto figures = Flat(FormatRealBattingHands(Choice().slot, Choice().place));
    EXPECT_EQ(HandState(), direct);
    EXPECT_EQ(figures, TextFigures());
    ++k;
  }

  Extra().BattingDayNight(2).Set(bl::AtBats, 1500);
  Extra().BattingDayNight(2).Set(bl::Strikeouts, 300);
  FormatRealBattingHands(2, 7);
  EXPECT_EQ(Extra().BattingDayNight(2).Get(bl::AtBats), 0);
  EXPECT_EQ(Extra().BattingDayNight(2).Get(bl::Strikeouts), 300) << "a whole line keeps the strikeouts";
}

// A first line whose texts are left for the second to write leaves what two
// lines one after the other leave, whatever the second writes: all of it kept
// or fresh, only the averages (place 101) or nothing (no place).
TEST_F(RememberedRealBattingLine, APairLeavesWhatTwoLinesLeave) {
  struct Case {
    const char* what;
    int place;
    void (*before)();
  };
  const Case cases[] = {
      {"a kept second line", 8, [] {}},
      {"a fresh second line", 8, [] { league::TeamLoader().GamePlayers[2][8].Batting(1).Set(bl::Hits, 77); }},
      {"a second line of the averages alone", 101, [] {}},
      {"a second line at no place", 0, [] {}},
  };
  auto& loader = league::TeamLoader();
  loader.GamePlayers[2][8] = loader.GamePlayers[2][101] = Player();
  loader.GamePlayers[2][8].Batting(4).Set(bl::Hits, 50);
  loader.GamePlayers[2][101].Batting(4).Set(bl::Hits, 40);
  Remembered();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.before();
    Scribble();
    const auto firstFigures = Flat(FormatRealBattingHandsBeforeAnother(2, 7));
    const auto secondFigures = Flat(FormatRealBattingHands(2, c.place));
    const auto paired = LineState();

    Scribble();
    EXPECT_EQ(Flat(FormatRealBattingHands(2, 7)), firstFigures);
    FormatRealBattingHands(2, c.place);
    EXPECT_EQ(paired, LineState());
    EXPECT_EQ(secondFigures, TextFigures());
  }
}

}  // namespace
}  // namespace halvar::engine
