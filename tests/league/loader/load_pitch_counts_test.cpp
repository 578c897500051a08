// The pitch-count and daily-status stage of the team load: calendars cleaned
// against the club's scored dates, the exhibition clear, catcher fatigue and
// yesterday's playing-hurt flags.
#include "league/loader/load_pitch_counts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {
namespace player = records::player;
namespace pc = records::pitch_count;
namespace gs = records::game_score;
namespace pl = records::pitching_line;
using records::GameScoreRecord;
using records::PitchCountRecord;
using testing::FixtureLeague;

struct Score {
  int visitor, home, month, day;
};

GameScoreRecord ScoreRecord(const Score& s) {
  GameScoreRecord r;
  r.Set(gs::VisitorTeam, s.visitor);
  r.Set(gs::HomeTeam, s.home);
  r.Set(gs::Month, s.month);
  r.Set(gs::Day, s.day);
  r.Set(gs::Year, FixtureLeague::kYear);
  r.Set(gs::FormatMark, gs::kExtendedLayout);
  return r;
}

void WriteScores(const std::vector<Score>& scores) {
  platform::RecordFile f(FixtureLeague::File(kScoresFileName), gs::kRecordLength);
  int n = 1;
  for (const Score& s : scores) ASSERT_TRUE(f.Write(n++, ScoreRecord(s).span()));
}

PitchCountRecord Calendar(std::initializer_list<std::tuple<int, int, int>> pitches, int marker = 99) {
  PitchCountRecord r;
  for (auto [month, day, count] : pitches) r.Set(pc::PitchesByDate(month, day), count);
  r.Set(pc::ResetMarker, marker);
  return r;
}

int Pitches(int place, int month, int day) {
  return TeamLoader().PitchCountRecords[1][static_cast<std::size_t>(place)].Get(pc::PitchesByDate(month, day));
}

TEST(PitchCountStageTest, CalendarsKeepOnlyTheClubsGameDates) {
  FixtureLeague league;
  WriteScores({{2, 1, 5, 4}, {2, 41, 5, 3}, {1, 2, 13, 40}, {1, 2, 10, 31}});
  // The starter: a date without a game of his club, and one with; the same at
  // the calendar's last days.
  league.PitchCounts(1) = Calendar({{5, 3, 6}, {5, 4, 90}, {10, 31, 55}, {12, 31, 7}});
  // The reliever pitched only in the playoffs; his calendar stays.
  league.Player(2).Pitching(2).Set(pl::Games, 0);
  league.Playoff(2).Pitching().Set(pl::Games, 3);
  league.PitchCounts(2) = Calendar({{5, 4, 25}});
  // A position player who never pitched, and a calendar never tested.
  league.PitchCounts(3) = Calendar({{5, 4, 12}});
  league.Player(4).Pitching(2).Set(pl::Games, 2);
  league.PitchCounts(4) = Calendar({{5, 4, 12}}, 0);
  league.Write();
  PitchCountRecord stale = Calendar({{6, 1, 33}}, 7);
  TeamLoader().PitchCountRecords[1][6] = stale;

  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(Pitches(1, 5, 3), 0);
  EXPECT_EQ(Pitches(1, 5, 4), 90);
  EXPECT_EQ(Pitches(1, 10, 31), 55);
  EXPECT_EQ(Pitches(1, 12, 31), 0);
  EXPECT_EQ(Pitches(2, 5, 4), 25);
  EXPECT_EQ(Pitches(3, 5, 4), 0);
  EXPECT_EQ(Pitches(4, 5, 4), 0);
  EXPECT_EQ(TeamLoader().PitchCountRecords[1][4].Get(pc::ResetMarker), 99);
  // An empty place keeps what the slot held.
  EXPECT_EQ(TeamLoader().PitchCountRecords[1][6], stale);
  // The load writes nothing back.
  EXPECT_EQ(FixtureLeague::ReadRecord<PitchCountRecord>(pc::kFileName, 1).Get(pc::PitchesByDate(5, 3)), 6);
}

TEST(PitchCountStageTest, ScoresThatCannotBeReadLeaveTheDates) {
  FixtureLeague league;
  league.PitchCounts(1) = Calendar({{5, 3, 6}});
  league.Write();
  std::filesystem::create_directories(FixtureLeague::File(kScoresFileName));

  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(Pitches(1, 5, 3), 6);
  EXPECT_TRUE(league.dialogs.Mentions("BBSCORES"));
}

TEST(PitchCountStageTest, ClubGameDatesSkipEntriesOutsideTheCalendar) {
  FixtureLeague league;
  auto& s = League().schedule;
  s.ScoresCount = 3;
  s.ScoresTable[1].Set(gs::HomeTeam, 1);
  s.ScoresTable[1].Set(gs::Month, 13);
  s.ScoresTable[1].Set(gs::Day, 2);
  s.ScoresTable[2].Set(gs::VisitorTeam, 1);
  s.ScoresTable[2].Set(gs::Month, 4);
  s.ScoresTable[2].Set(gs::Day, 200);
  s.ScoresTable[3].Set(gs::VisitorTeam, 1);
  s.ScoresTable[3].Set(gs::Month, 9);
  s.ScoresTable[3].Set(gs::Day, 30);
  const TeamGameDateTable dates = ClubGameDates(1);
  int marked = 0;
  for (const auto& month : dates)
    for (bool d : month) marked += d ? 1 : 0;
  EXPECT_EQ(marked, 1);
  EXPECT_TRUE(dates[9][30]);
  EXPECT_FALSE(ClubGameDates(2)[9][30]);
}

TEST(PitchCountStageTest, CatchersPastTheirDurabilityNeedRest) {
  struct Case {
    int durability, consecutive;
    bool rule;
    int flag;
  };
  for (const Case& c : {Case{2, 5, true, 0}, Case{2, 6, true, 1}, Case{6, 9, true, 0}, Case{6, 10, true, 1},
                        Case{0, 6, true, 1}, Case{6, 10, false, 0}}) {
    records::PlayerRecord p;
    p.Set(player::Durability, c.durability);
    p.Set(player::ConsecutiveGames, c.consecutive);
    EXPECT_EQ(CatcherRestFlag(p, c.rule), c.flag) << c.durability << " " << c.consecutive << " " << c.rule;
  }
}

TEST(PitchCountStageTest, CatcherFatigueIsRebuiltForTheSlotAtLoad) {
  for (int rule : {1, 0}) {
    FixtureLeague league;
    // The load derives durability from real usage, so the streak is long
    // enough to tire any catcher.
    league.Player(3).Set(player::Durability, 6);
    league.Player(3).Set(player::ConsecutiveGames, 150);
    league.Write();
    League().rules.LeagueRules.Set(records::league_rules::CatcherFatigue, rule);
    PitchCountLoad().CatcherNeedsRest[1][7] = 1;  // a stale flag of an empty place
    ASSERT_TRUE(league.Load(1));
    EXPECT_EQ(PitchCountLoad().CatcherNeedsRest[1][3], rule);
    EXPECT_EQ(PitchCountLoad().CatcherNeedsRest[1][4], 0);
    EXPECT_EQ(PitchCountLoad().CatcherNeedsRest[1][7], 0);
  }
}

TEST(PitchCountStageTest, TheDayBeforeHasNoLeapDay) {
  struct Case {
    int month, day;
    MonthDay expected;
  };
  for (const Case& c : {Case{3, 1, {2, 28}}, Case{5, 10, {5, 9}}, Case{1, 1, {0, 30}}, Case{8, 1, {7, 31}},
                        Case{7, 1, {6, 30}}}) {
    const MonthDay d = DayBefore(c.month, c.day);
    EXPECT_EQ(d.month, c.expected.month) << c.month << "/" << c.day;
    EXPECT_EQ(d.day, c.expected.day) << c.month << "/" << c.day;
  }
}

TEST(PitchCountStageTest, PlayingHurtLastsOnlyWhileTheClubPlayedYesterday) {
  struct Case {
    const char* name;
    Score score;
    int hurt;
  };
  for (const Case& c : {Case{"played February 28", {1, 2, 2, 28}, 1}, Case{"February 29 is no date", {1, 2, 2, 29}, 0},
                        Case{"another club played", {2, 41, 2, 28}, 0}}) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    league.Player(3).Set(player::PlayingHurt, 1);
    league.Write();
    WriteScores({c.score});
    Game().GameInProgress = true;
    engine::TheGame().Today.month = 3;
    engine::TheGame().Today.day = 1;
    ASSERT_TRUE(league.Load(1));
    EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::PlayingHurt), c.hurt);
  }
  // Outside a game the flag is left alone.
  FixtureLeague league;
  league.Player(3).Set(player::PlayingHurt, 1);
  league.Write();
  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::PlayingHurt), 1);
}

// The dates a load's stages share are made again by the next load, which
// reads the scores as they are then: a game added since counts.
TEST(PitchCountStageTest, ALaterLoadCountsAGameScoredSinceTheLast) {
  FixtureLeague league;
  league.Player(3).Set(player::PlayingHurt, 1);
  league.PitchCounts(1) = Calendar({{2, 28, 30}});
  league.Write();
  WriteScores({{2, 41, 2, 27}});
  Game().GameInProgress = true;
  engine::TheGame().Today.month = 3;
  engine::TheGame().Today.day = 1;
  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::PlayingHurt), 0);
  EXPECT_EQ(Pitches(1, 2, 28), 0);

  league.Write();
  WriteScores({{2, 41, 2, 27}, {1, 2, 2, 28}});
  ASSERT_TRUE(league.Load(1));
  EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::PlayingHurt), 1);
  EXPECT_EQ(Pitches(1, 2, 28), 30);
}

// A score written as the posting writes one: into the file, the kept copy of
// the file and the table.
void PostScore(int n, const Score& s) {
  const GameScoreRecord r = ScoreRecord(s);
  const bool current = ScoresCopyCurrent();
  platform::RecordFile f(FixtureLeague::File(kScoresFileName), gs::kRecordLength);
  ASSERT_TRUE(f.Write(n, r.span()));
  if (current) KeepScoreWritten(n, r.span());
  auto& schedule = League().schedule;
  if (static_cast<std::size_t>(n) >= schedule.ScoresTable.size()) schedule.ScoresTable.resize(static_cast<std::size_t>(n) + 1);
  schedule.ScoresTable[static_cast<std::size_t>(n)] = r;
  schedule.ScoresCount = std::max(schedule.ScoresCount, n);
}

// The next load walks again only the scores the last one could not know: a
// score posted since, or an earlier one changed in the file, counts.
TEST(PitchCountStageTest, ALaterLoadSeesScoresPostedOrChangedSince) {
  struct Case {
    const char* name;
    int number;
    Score score;
    bool throughFile;  // else as the posting writes it
    int pitchesOn228, pitchesOn226;
  };
  const std::vector<Case> cases = {
      {"a new game posted", 3, {1, 2, 2, 26}, false, 30, 20},
      {"an earlier game posted over", 1, {2, 41, 2, 28}, false, 0, 0},
      {"an earlier game changed in the file", 1, {2, 41, 2, 28}, true, 0, 0},
      {"a new game of other clubs", 3, {2, 41, 2, 26}, false, 30, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FixtureLeague league;
    league.PitchCounts(1) = Calendar({{2, 28, 30}, {2, 26, 20}});
    league.Write();
    WriteScores({{1, 2, 2, 28}, {2, 41, 2, 27}});
    // As in autoplay: the posting's writes are staged, so the kept copy of
    // the scores stays current.
    platform::BeginFileTransaction();
    struct Abort {
      ~Abort() { platform::AbortFileTransaction(); }
    } abort;
    ASSERT_TRUE(league.Load(1));
    EXPECT_EQ(Pitches(1, 2, 28), 30);
    EXPECT_EQ(Pitches(1, 2, 26), 0);

    league.Write();
    if (c.throughFile) {
      std::vector<Score> scores = {{1, 2, 2, 28}, {2, 41, 2, 27}};
      scores[static_cast<std::size_t>(c.number - 1)] = c.score;
      WriteScores(scores);
    } else {
      PostScore(c.number, c.score);
    }
    ASSERT_TRUE(league.Load(1));
    EXPECT_EQ(Pitches(1, 2, 28), c.pitchesOn228);
    EXPECT_EQ(Pitches(1, 2, 26), c.pitchesOn226);
  }
}

TEST(PitchCountStageTest, ExhibitionGamesIgnoreInjuries) {
  for (const char* type : {"E", "L"}) {
    SCOPED_TRACE(type);
    FixtureLeague league;
    league.Player(4).Set(player::InjuredUntilMonth, 6);
    league.Player(4).Set(player::InjuredUntilDay, 20);
    league.Write();
    Game().GameInProgress = true;
    League().teams.GameType = GameKindOfLetter(type);
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 10;
    ASSERT_TRUE(league.Load(1));
    const bool exhibition = std::string(type) == "E";
    EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::InjuredUntilMonth), exhibition ? 0 : 6);
    EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::InjuredUntilDay), exhibition ? 0 : 20);
  }
  records::PlayerRecord p;
  for (std::size_t k = 0; k <= 4; ++k) p.Set(player::RecentPitches, k, 40);
  ClearExhibitionRest(p);
  EXPECT_EQ(p.Get(player::RecentPitches, 0), 40);
  for (std::size_t k = 1; k <= 4; ++k) EXPECT_EQ(p.Get(player::RecentPitches, k), 0);
}

}  // namespace
}  // namespace halvar::league
