// The announcer's introduction over the situations it tells apart, on a game
// of the 1927 American League: opening day, a playoff series tied or led, a
// doubleheader's second game, streaks of 4 and 5, a cold club, starters
// without a start, and the weather indoors and out. The introduction draws
// nothing from the game's random source.
#include "season/setup/pregame_intro.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "records/game_setup_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/setup/game_start_state.h"
#include "support/fresh_state.h"
#include "support/game_fixture.h"

namespace halvar::season {
namespace {

namespace tr = records::team;
namespace po = records::playoff;

// Sides are numbered 1 and 2, with 2 the home club. The team is looked up through the current game
// at each call, so this has to follow Start, and what is set changes the league's own table.
records::TeamRecord& TeamOf(int side) {
  return league::League().teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[static_cast<std::size_t>(side)])];
}

std::string CityOf(int side) { return platform::Trim(TeamOf(side).Get(tr::City)); }

// A positive streak counts wins and a negative one losses. In the last ten, 2 is a win, 1 a loss
// and 0 no game: {2, 1, 1, 1, 1, 1, 1, 1, 0, 0} reads as 1 won of 8. The record counts them from 1
// and the array from 0, hence k - 1.
void SetForm(int side, int wins, int losses, int streak, std::array<int, 10> lastTen = {}) {
  auto& team = TeamOf(side);
  team.Set(tr::Wins, static_cast<std::int16_t>(wins));
  team.Set(tr::Losses, static_cast<std::int16_t>(losses));
  team.Set(tr::Streak, static_cast<std::int16_t>(streak));
  for (std::size_t k = 1; k <= 10; ++k) team.Set(tr::LastTenResults, k, static_cast<std::uint8_t>(lastTen[k - 1]));
}

// The starter is whoever stands at position 1 in the side's current line-up, so the line-ups must
// be set up first. His starts go into the replay statistics, where the introduction is expected to
// read them.
void SetStarts(int side, int starts) {
  const int starter = engine::TheGame().FieldersByPosition[static_cast<std::size_t>(side)][1];
  league::TeamLoader()
      .GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(starter)]
      .Pitching(records::stat_set::kReplay)
      .Set(records::pitching_line::GamesStarted, static_cast<std::uint8_t>(starts));
}

// Sets the whole weather at once and puts the wind back to calm. A case that wants wind has to set
// speed and direction after this call.
void SetWeather(int temperature, const char* precipitation, bool dome = false) {
  auto& g = engine::TheGame();
  g.Temperature = temperature;
  g.WindSpeed = 0;
  g.WindDirection = dome ? "Dome" : "None";
  g.Precipitation = precipitation;
  g.DomedPark = dome;
}

// Side 1 is entered as the first entrant and side 2 as the second, so winsA belongs to side 1.
// With (1, 1) the game to come is 1 + 1 + 1 = game 3; with (1, 2) side 2 leads 2 games to 1. The
// entries go into block 1, slot 1, to match the round and series chosen here.
void SetSeries(int winsA, int winsB) {
  auto& g = engine::TheGame();
  engine::TheGame().Today.playoff = true;
  g.PlayoffRoundIndex = 1;
  g.PlayoffSeriesIndex = 1;  // a first-round series
  auto& block = league::League().playoffs.PlayoffTable[1];
  block.Set(po::FirstEntrants, 1, static_cast<std::int16_t>(league::Game().SideTeamNumber[1]));
  block.Set(po::SecondEntrants, 1, static_cast<std::int16_t>(league::Game().SideTeamNumber[2]));
  block.Set(po::FirstEntrantWins, 1, static_cast<std::uint8_t>(winsA));
  block.Set(po::SecondEntrantWins, 1, static_cast<std::uint8_t>(winsB));
}

// Stands in for the screen and keeps what it was told. An anthem of 0 means that PlayAnthem was
// not called.
struct AnthemView : PregameIntroView {
  void PlayAnthem(int code) override { anthem = code; }
  void ShowIntroduction(const std::string& text) override { shown = text; }
  int anthem = 0;
  std::string shown;
};

class PregameIntroTest : public halvar::testing::FreshStateTest {
 protected:
  // Being a member of the derived class, the season is made after the fresh state of the base and
  // is gone before it.
  halvar::testing::SeasonGame season_;
};

TEST_F(PregameIntroTest, TheTextsFollowTheSituation) {
  ASSERT_TRUE(season_.Installed());
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::vector<int> draws;  // the display's first draws; an initializer list held here would outlive its array
    std::function<std::vector<std::string>()> present;
    std::vector<std::string> absent;
  };
  // Reads the park when it is called, not when the case is written. The expected texts are
  // functions for the same reason: the names are known once a game has been started.
  const auto park = [] {
    return platform::Trim(
        league::League().parks.ParkTable[static_cast<std::size_t>(league::Game().ParkIndex)].Get(records::park::ParkName));
  };
  // Each case names just what differs from the plain game that the loop sets up. Some phrases
  // depend on a random choice of wording, and those cases give the draw that leads to them.
  const std::vector<Case> cases = {
      {"opening day: the welcome says so and the pitchers get their names only",
       [] { SetForm(1, 0, 0, 0); SetForm(2, 0, 0, 0); },
       {3},
       [&] { return std::vector<std::string>{"Welcome to Opening Day at " + park() + " for today's game between " +
                                             CityOf(1) + " and " + CityOf(2) + ". "}; },
       {"He's made", "first start", "straight"}},
      {"a streak of 5 is told",
       [] { SetForm(1, 10, 5, 5); SetForm(2, 5, 10, -4); },
       {},
       [] { return std::vector<std::string>{CityOf(1) + " has won 5 straight. "}; },
       {"lost 4 straight"}},
      {"a cold club without a streak has won just 1 of its last 8",
       [] { SetForm(1, 10, 5, -1, {2, 1, 1, 1, 1, 1, 1, 1, 0, 0}); SetForm(2, 8, 7, 1, {2, 2, 2, 2, 2, 0, 0, 0, 0, 0}); },
       {},
       [] { return std::vector<std::string>{CityOf(1) + " has won just 1 of their last 8. "}; },
       {"of their last 5"}},
      {"both starters without a start",
       [] { SetForm(1, 3, 2, 1); SetForm(2, 2, 3, -1); SetStarts(1, 0); SetStarts(2, 0); },
       {},
       [] { return std::vector<std::string>{"He's also making his first start. "}; },
       {"He's made"}},
      {"a starter with starts has his record told",
       [] { SetForm(1, 3, 2, 1); SetForm(2, 2, 3, -1); SetStarts(1, 1); SetStarts(2, 4); },
       {},
       [] { return std::vector<std::string>{"He's made 1 start on the year", "He's made 4 starts on the year",
                                            " start against " + CityOf(2) + ". "}; },
       {"first start"}},
      {"the second game of a doubleheader",
       [] {
         SetForm(1, 3, 2, 1);
         // The second game is known by its schedule row, so the row's game of the day and the
         // day's index pointing at that row must agree, here both through row 1.
         league::League().schedule.ScheduleTable[1].Set(records::schedule_game::GameOfDay, std::uint8_t{2});
         league::DailyStatus().ScheduleGameIndex = 1;
         league::DailyStatus().TickerAvailable = true;
       },
       {3},
       [] { return std::vector<std::string>{"and " + CityOf(2) + " in game two of a doubleheader. "}; },
       {}},
      {"a series tied at a game a piece", [] { SetSeries(1, 1); }, {1},
       [] { return std::vector<std::string>{"for game 3 of this first round playoff series", "The series is tied at 1 . "}; },
       {"straight", "He's made"}},
      {"a series led by one win", [] { SetSeries(1, 0); }, {},
       [] { return std::vector<std::string>{CityOf(1) + " leads 1 game to 0. "}; }, {}},
      {"a series led by two wins", [] { SetSeries(1, 2); }, {},
       [] { return std::vector<std::string>{CityOf(2) + " leads 2 games to 1. "}; }, {}},
      {"indoors: no temperature and no closing period", [] { SetWeather(70, "Dome", true); }, {},
       [] { return std::vector<std::string>{}; }, {"degrees"}},
      {"outdoors, calm and dry", [] { SetWeather(70, "None"); }, {},
       [] { return std::vector<std::string>{"It's 70 degrees. "}; }, {}},
      {"outdoors, windy and dry: the direction keeps its blank before the full stop",
       [] {
         SetWeather(70, "None");
         engine::TheGame().WindSpeed = 12;
         engine::TheGame().WindDirection = "Right to Left";
       },
       {},
       [] { return std::vector<std::string>{"It's 70 degrees, wind speed 12 miles per hour, right to left . "}; },
       {"left. "}},
      {"outdoors, windy and raining: the text trimmed before the rain",
       [] {
         SetWeather(60, "Rain");
         // After SetWeather, which would reset it to 0.
         engine::TheGame().WindSpeed = 8;
         engine::TheGame().WindDirection = "In from RF";
       },
       {},
       [] { return std::vector<std::string>{"It's 60 degrees, wind speed 8 miles per hour, in from rf and it's raining. "}; },
       {"rf  and"}},
      {"outdoors in heavy snow", [] { SetWeather(30, "Heavy Snow"); }, {},
       [] { return std::vector<std::string>{"It's 30 degrees and we have heavy snow. "}; }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new game for each case, followed by a neutral state: first game of the day, both clubs at
    // 20 and 20 with a streak of 1, 70 degrees and no wind. Without this, the settings of one case
    // would show up in the next text.
    ASSERT_TRUE(season_.Start(1, 2));
    league::League().schedule.ScheduleTable[1].Set(records::schedule_game::GameOfDay, std::uint8_t{1});
    league::DailyStatus().ScheduleGameIndex = 0;
    league::DailyStatus().TickerAvailable = false;
    engine::TheGame().GameType = league::GameKind::League;
    SetForm(1, 20, 20, 1);
    SetForm(2, 20, 20, 1);
    SetWeather(70, "None");
    // Comes after the neutral state so that the case's own values win.
    c.arrange();
    // The same seed for each case makes any wording not fixed by the queued draws repeat from run
    // to run.
    platform::SeedDisplayRandom(1);
    for (const int d : c.draws) platform::QueueDisplayDraws({d});
    // Starting a game may draw numbers too. The count is cleared right before the introduction, so
    // the 0 expected below speaks for the introduction alone.
    formulas::ResetRandomDrawCount();
    std::string text;
    // The lines are joined before the search, so an expected phrase may run from one line into the
    // next.
    for (const auto& line : PregameIntroLines()) text += line;
    EXPECT_EQ(formulas::RandomDrawCount(), 0u);
    for (const auto& words : c.present()) EXPECT_NE(text.find(words), std::string::npos) << words << "\n" << text;
    for (const auto& words : c.absent) EXPECT_EQ(text.find(words), std::string::npos) << words << "\n" << text;
    // SetSeries leaves the playoff flag on, so it is cleared before the next case.
    engine::TheGame().Today.playoff = false;
  }
}

// Two parks are welcomed by the name of the home club's season.
TEST_F(PregameIntroTest, TheWelcomeNamesTheParkOfTheHomeSeason) {
  ASSERT_TRUE(season_.Installed());
  struct Case {
    int park, year;
    const char* welcome;
  };
  // Park 10 appears twice with neighbouring seasons, which shows that the year decides the name:
  // 1961 still gives Briggs Stadium and 1962 Tiger Stadium.
  for (const Case& c : {Case{10, 1961, "Welcome to Briggs Stadium "}, Case{10, 1962, "Welcome to Tiger Stadium "},
                        Case{147, 1980, "Welcome to San Diego Stadium "}}) {
    SCOPED_TRACE(c.welcome);
    ASSERT_TRUE(season_.Start(1, 2));
    // Set after Start, so that the park and the home club's year replace those of the started
    // game.
    league::Game().ParkIndex = c.park;
    TeamOf(2).Set(tr::Year, static_cast<std::int16_t>(c.year));
    platform::SeedDisplayRandom(1);
    const auto lines = PregameIntroLines();
    // Fatal, as front() below needs at least one line.
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(lines.front().starts_with(c.welcome)) << lines.front();
  }
}

TEST_F(PregameIntroTest, TheAnthemPlaysExceptBeforeADoubleheadersSecondGame) {
  ASSERT_TRUE(season_.Start(1, 2));
  auto& setup = league::League().setup.GameSetup;
  // Both the sound and the anthem preference are switched on, so neither of them can be why the
  // second call stays silent.
  setup.Set(records::game_setup::SoundEffectsOn, std::uint8_t{1});
  setup.Set(records::game_setup::NationalAnthem, std::uint8_t{1});
  SetWeather(70, "None");
  {
    AnthemView view;
    WritePregameIntro(view);
    EXPECT_EQ(view.anthem, kUnitedStatesAnthem);
    EXPECT_EQ(GameStart().AnthemPlaying, 1);
    // The text handed to the view is also kept in the game's start state, and the two must be the
    // same.
    EXPECT_EQ(view.shown, GameStart().PregameIntroText);
    EXPECT_TRUE(view.shown.starts_with("Welcome to "));
  }
  // The first call has left this at 1. It is cleared by hand so that the last check sees what the
  // second call does and not the old value.
  GameStart().AnthemPlaying = 0;
  league::League().schedule.ScheduleTable[1].Set(records::schedule_game::GameOfDay, std::uint8_t{2});
  league::DailyStatus().ScheduleGameIndex = 1;
  // A new view, whose anthem starts at 0 again.
  AnthemView view;
  WritePregameIntro(view);
  EXPECT_EQ(view.anthem, 0);
  EXPECT_EQ(GameStart().AnthemPlaying, 0);
}

}  // namespace
}  // namespace halvar::season
