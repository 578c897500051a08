// Seeded games of each bundled season with every commentary preference on:
// they play to their end, carry the announcer's lines, and repeat exactly.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>
#include <string>
#include <vector>

#include "engine/core/game_state.h"
#include "engine/manager/next_play.h"
#include "engine/manager/next_play_state.h"
#include "engine/phrasing/play_lines.h"
#include "engine/pitch/headless_game.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "records/game_setup_record.h"
#include "records/team_record.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::engine {
namespace {

// The lines are copied out as the game goes on, so they can be compared after the game's fixture
// is gone.
struct PlayedGame {
  std::vector<std::string> lines;
  bool over = false;
};

// Plays one game from a new fixture: preferences, clubs, seed, set-up, line-ups, then pitch by
// pitch until none is due. It uses EXPECT because gtest's ASSERT macros cannot be used in a
// function that returns a value.
PlayedGame Play(const char* year, const char* leagueName, std::uint64_t seed,
                const std::function<void()>& beforeFirstPitch = {}, int visitor = 0, int home = 0) {
  halvar::testing::SeasonGame fixture(year, leagueName);
  EXPECT_TRUE(fixture.Installed());
  namespace gs = records::game_setup;
  auto& setup = league::League().setup.GameSetup;
  for (auto field : {gs::BatterComments, gs::NewPitcherComments, gs::BaseRunnerSituation, gs::InningRecap,
                     gs::GameStartComments})
    setup.Set(field, 1);
  int clubs[2] = {0, 0};
  // Takes the first two active clubs in table order, the lower number as the visitor.
  for (int n = 1, found = 0; n <= records::team::kLeagueTeams && found < 2; ++n)
    if (league::League().teams.TeamTable[static_cast<std::size_t>(n)].Get(records::team::Active) == 1) clubs[found++] = n;
  // Both numbers must be given; one alone leaves the clubs found above.
  if (visitor > 0 && home > 0) {
    clubs[0] = visitor;
    clubs[1] = home;
  }
  // Seeding comes before the game is set up, so draws made while loading the clubs and choosing
  // the line-ups repeat too.
  formulas::SeedRandom(seed);
  PlayedGame played;
  EXPECT_TRUE(season::SetUpOffScheduleGame({.visitor = clubs[0], .home = clubs[1], .month = 7, .day = 1, .reviewRosters = true}).Ok());
  auto& next = NextPlay();
  PrepareComputerLineups();
  // The hook runs once the clubs are loaded, so its changes to the players are not overwritten by
  // that load, and before the first set-up, so they hold from the first batter on.
  if (beforeFirstPitch) beforeFirstPitch();
  bool pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
  // The limit ends a game that never finishes; such a game comes back with whatever GameOver says,
  // which the caller can test.
  for (int pitches = 0; pitchDue && pitches < 2000; ++pitches) {
    const int stepsBefore = next.SetUpsRun;
    PlayNextPitch();
    for (int k = 1; k <= TheGame().PlayLineCount; ++k) played.lines.push_back(PlayLineText(k));
    // A changed counter means the pitch already ran the next set-up itself, so only its result is
    // read. Calling SetUpNextPlay again would set up the play twice.
    if (next.SetUpsRun != stepsBefore) pitchDue = next.PitchDue == 1;
    else pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
  }
  played.over = TheGame().GameOver;
  return played;
}

// Searching backwards from position 0 can match only at the start of the line, so this is a prefix
// test.
bool Has(const std::vector<std::string>& lines, std::string_view head) {
  for (const auto& line : lines)
    if (line.rfind(head, 0) == 0) return true;
  return false;
}

class CommentaryGameTest : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(CommentaryGameTest, ASeededGameWithAllCommentaryPlaysToItsEndAndRepeats) {
  const auto [year, leagueName] = GetParam();
  const PlayedGame first = Play(year, leagueName, 56);
  // The second game gets its own fixture and the same seed, so any difference comes from state
  // that outlived the first game or from a draw outside the seeded source.
  const PlayedGame again = Play(year, leagueName, 56);
  EXPECT_TRUE(first.over);
  EXPECT_TRUE(Has(first.lines, "Welcome to ")) << year;
  EXPECT_TRUE(Has(first.lines, "after ")) << year;
  EXPECT_TRUE(Has(first.lines, "that")) << year;
  // This must stop the test on a mismatch, because the loop below indexes both lists by the length
  // of the first.
  ASSERT_EQ(first.lines.size(), again.lines.size());
  for (std::size_t k = 0; k < first.lines.size(); ++k)
    if (first.lines[k] != again.lines[k]) {
      // Only the first difference is reported, since one changed draw usually alters all that
      // follows.
      ADD_FAILURE() << "line " << k << ": " << first.lines[k] << " | " << again.lines[k];
      break;
    }
}

// The last argument builds test names such as "1927AL"; gtest needs them unique and free of blanks
// and punctuation.
INSTANTIATE_TEST_SUITE_P(BundledSeasons, CommentaryGameTest,
                         ::testing::Values(std::pair{"1927", "AL"}, std::pair{"1968", "NL"}, std::pair{"2019", "AL"}),
                         [](const auto& info) { return std::string(info.param.first) + info.param.second; });

// A streak takes "an" only at eleven and eighteen: an eight game streak is
// "a 8", as every other number is.
TEST(CommentaryArticles, OnlyElevenAndEighteenTakeAn) {
  const PlayedGame played = Play("1927", "AL", 9, [] {
    for (int side = 1; side <= 2; ++side)
      for (auto& p : league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)]) {
        // Half a season behind him, or the announcer tells nothing of it.
        p.Batting(2).Set(records::batting_line::AtBats, 200);
        p.Batting(2).Set(records::batting_line::Hits, 60);
        // One side gets 8 and the other 11, so a single game can show both articles.
        p.BattingExtra(2).Set(records::batting_extras::CurrentHitStreak, side == 1 ? 8 : 11);
      }
  });
  int streaks = 0;
  for (const auto& line : played.lines) {
    if (line.find("streak") == std::string::npos) continue;
    ++streaks;
    // The blanks around the number keep 18, or any longer number with an 8 in it, from matching.
    EXPECT_EQ(line.find(" an 8 "), std::string::npos) << line;
    EXPECT_EQ(line.find(" a 11 "), std::string::npos) << line;
  }
  // Without this a game that never mentions a streak would pass the checks above unseen.
  EXPECT_GT(streaks, 0);
  bool eight = false, eleven = false;
  for (const auto& line : played.lines) {
    eight = eight || line.find(" a 8 game") != std::string::npos;
    eleven = eleven || line.find(" an 11 game") != std::string::npos;
  }
  EXPECT_TRUE(eight);
  EXPECT_TRUE(eleven);
}

// One runner of the 1927 season goes in spikes up now and then, and nobody else:
// seeded games of his Athletics at New York.
TEST(CommentarySpikesUp, IsToldOfItsOneRunner) {
  // Places in the team table of the 1927 league, passed straight to the game set-up as visitor and
  // home.
  constexpr int kAthletics = 6, kYankees = 5;
  bool told = false;
  // The line is rare, so games are played until one tells it. Each line with the phrase in the
  // games played must open with the runner's name, not just the first.
  for (std::uint64_t seed = 1; seed <= 200 && !told; ++seed) {
    const PlayedGame played = Play("1927", "AL", seed, {}, kAthletics, kYankees);
    for (const auto& line : played.lines) {
      if (line.find("spikes up") == std::string::npos) continue;
      EXPECT_EQ(line.rfind("Cobb goes in spikes up!", 0), 0u) << line;
      told = true;
    }
  }
  EXPECT_TRUE(told);
}

// The old rumour is told of its one player, in a season before 1920 and only
// at his first time up of a game: a club of his namesakes, seeded games.
TEST(CommentaryRumour, IsToldOfItsOnePlayerBefore1920) {
  bool told = false, elsewhere = false;
  for (std::uint64_t seed = 3; seed <= 21 && !told; ++seed) {  // 21 tells it (the seeds move with the engine's draws)
    const PlayedGame played = Play("1927", "AL", seed, [] {
      for (int side = 1; side <= 2; ++side)
        for (auto& p : league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)]) {
          p.BattingExtra(2).Set(records::batting_extras::Games, 20);
          // Only the visitors get the name and the year 1915. The home side keeps its own, so a
          // telling about one of its men would show up as a line without the name. The year is
          // changed on the player records while the league stays 1927.
          if (side == 1) {
            p.Set(records::player::FirstName, "Hal");
            p.Set(records::player::LastName, "Chase");
            p.Set(records::player::Year, 1915);
          }
        }
    });
    for (const auto& line : played.lines)
      if (line.find("threw a game last week") != std::string::npos) {
        told = true;
        elsewhere = elsewhere || line.find("Chase") == std::string::npos;
      }
  }
  EXPECT_TRUE(told);
  EXPECT_FALSE(elsewhere);
}

// A freshly installed league names its well-known players: the club's load
// gives them their nicknames and uniform numbers, and the announcer uses both.
TEST(CommentaryKnownPlayers, TheYankeesOf1927AreNamedByTheirNicknamesAndNumbers) {
  halvar::testing::SeasonGame fixture("1927", "AL");
  ASSERT_TRUE(fixture.Installed());
  // Gives the club's number in the team table, or 0 when no club has the code; clubs count from 1,
  // so the assertions below can tell the two apart.
  const auto club = [](std::string_view code) {
    for (int n = 1; n <= records::team::kLeagueTeams; ++n)
      if (league::League().teams.TeamTable[static_cast<std::size_t>(n)].Get(records::team::Abbreviation) == code) return n;
    return 0;
  };
  const int yankees = club("NYA"), athletics = club("PHA");
  ASSERT_GT(yankees, 0);
  ASSERT_GT(athletics, 0);
  namespace gs = records::game_setup;
  league::League().setup.GameSetup.Set(gs::BatterComments, 1);
  std::vector<std::string> nicknames, lines;
  bool ruthNumbered = false;
  for (std::uint64_t seed = 1; seed <= 16; ++seed) {
    formulas::SeedRandom(seed);
    // Unlike Play, all sixteen games share one installed league; each seed is set just before its
    // own set-up.
    ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = athletics, .home = yankees, .reviewRosters = true}).Ok());
    auto& loader = league::TeamLoader();
    for (int side = 1; side <= 2; ++side)
      for (int k = 1; k <= 100; ++k) {
        const auto& p = loader.GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
        const std::string& nick = loader.PlayerNicknames[static_cast<std::size_t>(side)][static_cast<std::size_t>(k)];
        // Very short nicknames are left out because the search below looks for them anywhere in a
        // line: an empty one would be found in every line and prove nothing.
        if (nick.size() > 2) nicknames.push_back(nick);
        // Prefix tests also accept names padded with trailing blanks. Each match sets the flag
        // anew, so the last one found decides.
        if (p.Get(records::player::LastName).rfind("Ruth", 0) == 0 && p.Get(records::player::FirstName).rfind("Babe", 0) == 0)
          ruthNumbered = p.Get(records::player::UniformNumber) == 3;
      }
    PrepareComputerLineups();
    bool pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
    auto& next = NextPlay();
    for (int pitches = 0; pitchDue && pitches < 2000; ++pitches) {
      const int stepsBefore = next.SetUpsRun;
      PlayNextPitch();
      for (int k = 1; k <= TheGame().PlayLineCount; ++k) lines.push_back(PlayLineText(k));
      if (next.SetUpsRun != stepsBefore) pitchDue = next.PitchDue == 1;
      else pitchDue = SetUpNextPlay() == NextPlayOutcome::PitchDue;
    }
  }
  EXPECT_TRUE(ruthNumbered);
  // With no nicknames the search below could find nothing, so the test stops here with the clearer
  // failure.
  ASSERT_FALSE(nicknames.empty());
  // The first tally counts pairs of nickname and line, and the list holds a man's nickname again
  // for each game, so only its being above zero means anything.
  int named = 0, numbered = 0;
  for (const auto& line : lines) {
    for (const auto& nick : nicknames)
      if (line.find(nick) != std::string::npos) ++named;
    if (line.rfind("now batting, number", 0) == 0) ++numbered;
  }
  EXPECT_GT(named, 0);
  EXPECT_GT(numbered, 0);
}

}  // namespace
}  // namespace halvar::engine
