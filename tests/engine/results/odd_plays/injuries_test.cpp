// In-game injuries: when an injury the pitch engine started is called off,
// how it is recorded when it happens, its length and kind, and the league's
// injury history file.
#include "engine/results/odd_plays/injuries.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/results/odd_plays/odd_plays_fixture.h"
#include "league/files/teams.h"
#include "records/extra_player_record.h"

namespace halvar::engine {
namespace {

using testing::BaseOut;
using testing::Draws;
using testing::R;
using testing::Rnd;
using testing::Spread;
namespace pl = records::player;
namespace px = records::player_extra;
namespace lr = records::league_rules;

class InjuryTest : public testing::OddPlayTest {
 public:
  // The fielding side's shortstop, Orr, is the one the pitch engine picked.
  void Candidate(int side = 2, int player = 6, int position = 6) {
    G().InjuryCandidateSide = side;
    G().InjuryCandidatePlayer = player;
    G().InjuryCandidatePosition = position;
    Finder().PitcherInjuryRelief = 1;
  }
  static FinderState& Finder() { return engine::Finder(); }
  // A season the era table knows: 154 games, the league's season as long.
  static void LongSeason() {
    league::League().era.At(1950, 1).Set(records::era::Games, std::int16_t{154});
    league::League().teams.SeasonLengthFactor = 1;
    Rules().Set(lr::SeasonGames, std::int16_t{154});
  }
  // Orr, the shortstop of 40 real games there and 100 in all, of a 154-game season.
  static void Regular() {
    LongSeason();
    P(2, 6).BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{100});
    P(2, 6).Fielding(6, 1).Set(records::fielding_line::Games, std::uint8_t{40});
  }
  int InjuryCount(int side = 2, int player = 6) { return P(side, player).Get(pl::InjuryCount); }

  // The draws that let an injury of Orr happen (notes short, bench full,
  // durability 5 not escaping), with the length's draws after them.
  static std::vector<Draws> Happens() {
    return {R(10, 10), R(10, 10), R(10, 10),  // the game's injury notes are short
            R(10, 1),                         // enough players left
            R(10, 10), R(5, 5),               // not hurt too often
            R(100, 50), R(20, 20),            // not an iron man, no escape
            Spread(1), R(3, 3), R(3, 1)};     // "Orr P340", then "Orr is hurt"
  }
  // CheckPlayerInjury of a position player in June with the jitter draws
  // given (q = 2 for his 100 real games of 154), then the today-only roll
  // missed and the kind drawn as 3.
  static std::vector<Draws> Length(int jitterUp = 2, int jitterDown = 1) {
    return {R(5, 3),   Rnd(0.5),  R(20, 20), R(20, 20), R(20, 20), R(2, jitterUp), R(2, jitterDown),
            R(2, 2),   R(5, 5),   R(5, 5),   R(5, 5),   R(5, 5),                          // the pitcher caps
            R(100, 50), R(5, 5), R(20, 1),                                                // not today only
            R(21, 3),  R(10, 5),  R(20, 1)};                                              // the kind
  }
  void Play(std::vector<Draws> draws) {
    std::vector<double> values;
    for (const auto& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    scripted = values.size();
    ResolveInjury();
  }
  static std::vector<Draws> Join(std::vector<Draws> a, const std::vector<Draws>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
  std::size_t scripted = 0;
};

TEST_F(InjuryTest, AnInjuryIsCalledOffWhenTheGameOrTheClubCannotTakeIt) {
  struct Case {
    const char* why;
    std::function<void(InjuryTest&)> set;
    std::vector<Draws> draws;
  };
  const Case cases[] = {
      {"exhibition game", [](InjuryTest&) { TheGame().GameType = league::GameKind::Exhibition; }, {}},
      {"one injury in the notes already", [](InjuryTest&) { TheGame().InjuryNotes = std::string(26, 'x'); },
       {R(10, 9)}},
      {"two in the notes, the first test passed", [](InjuryTest&) { TheGame().InjuryNotes = std::string(51, 'x'); },
       {R(10, 10), R(10, 9)}},
      {"the club is down to its last players", [](InjuryTest& t) { t.bench.counted = 14; },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1)}},
      {"no bench for a fielder", [](InjuryTest& t) { t.bench.bench = 0; },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1)}},
      {"no reliever for the pitcher",
       [](InjuryTest& t) {
         t.bench.relievers = 0;
         t.Candidate(2, 1, 1);
       },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1)}},
      {"a catcher at home with two catchers on the roster",
       [](InjuryTest& t) {
         t.Candidate(2, 2, 2);
         P(2, 2).Set(pl::HomePark, std::int16_t{0});
         P(2, 2).Fielding(2, 1).Set(records::fielding_line::Games, std::uint8_t{50});
         P(2, 12).Fielding(2, 1).Set(records::fielding_line::Games, std::uint8_t{5});
       },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1)}},
      {"hurt three times already",
       [](InjuryTest&) {
         P(2, 6).Set(pl::InjuryCount, std::uint8_t{3});
         league::League().teams.TeamTable[2].Set(records::team::Wins, std::int16_t{60});
         league::League().teams.TeamTable[2].Set(records::team::Losses, std::int16_t{40});
       },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1), R(10, 9), R(5, 5), R(50, 10)}},
      {"a player of no season", [](InjuryTest&) { P(2, 6).Set(pl::Year, std::int16_t{0}); },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1), R(10, 10), R(5, 5)}},
      {"an iron man who played every game",
       [](InjuryTest&) {
         LongSeason();
         P(2, 6).Set(pl::Durability, std::uint8_t{10});
         P(2, 6).BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{154});
       },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1), R(10, 10), R(5, 5)}},
      {"a durable reliever of many games",
       [](InjuryTest& t) {
         t.Candidate(2, 1, 1);
         P(2, 1).Set(pl::Durability, std::uint8_t{10});
         P(2, 1).BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{30});
         P(2, 1).Pitching(1).Set(records::pitching_line::Games, std::uint8_t{140});
       },
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1), R(10, 10), R(5, 5), R(100, 100)}},
      {"durability 5 escapes four times in twenty", [](InjuryTest&) {},
       {R(10, 10), R(10, 10), R(10, 10), R(10, 1), R(10, 10), R(5, 5), R(100, 50), R(20, 4)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Start({});
    bench = testing::FullBench{};
    Candidate();
    c.set(*this);
    Play(c.draws);
    EXPECT_EQ(Finder().PitcherInjuryRelief, 0);
    EXPECT_EQ(InjuryCount(2, G().InjuryCandidatePlayer), c.why == cases[7].why ? 3 : 0);
    EXPECT_EQ(G().PlayLineCount, 0);
    EXPECT_FALSE(Finder().InjuredThisPlay);
    EXPECT_TRUE(HistoryText().empty());
    EXPECT_EQ(DrawsTaken(), scripted);
  }
}

// The players left are the last count by role, one figure for both sides,
// less the pitchers the injured player's side has used: a draw of 1 needs 16.
TEST_F(InjuryTest, ThePlayersLeftAreTheLastCountLessThePitchersUsed) {
  struct Case {
    int side, counted, pitchersUsed;
    bool calledOff;
  };
  for (const Case c : {Case{2, 17, 1, false}, Case{2, 17, 2, true}, Case{1, 17, 1, false}, Case{1, 16, 1, true}}) {
    SCOPED_TRACE(std::to_string(c.side) + ": " + std::to_string(c.counted) + " less " + std::to_string(c.pitchersUsed));
    Start({});
    Regular();
    P(c.side, 6).BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{100});
    P(c.side, 6).Fielding(6, 1).Set(records::fielding_line::Games, std::uint8_t{40});
    bench = testing::FullBench{};
    bench.counted = c.counted;
    Candidate(c.side, 6, 6);
    G().PitchersUsedCount[Z(c.side)] = c.pitchersUsed;
    // Out of the game or not, a player is in the count as it was made.
    league::TeamLoader().OutOfGame[Z(c.side)][7] = 1;
    Play(Join(Happens(), Length()));
    EXPECT_EQ(InjuryCount(c.side, 6), c.calledOff ? 0 : 1);
  }
}

TEST_F(InjuryTest, AnInjuryThatHappensIsRecordedEverywhere) {
  Regular();
  Candidate();
  Play(Join(Happens(), Length()));
  auto& g = G();
  EXPECT_EQ(DrawsTaken(), scripted);
  EXPECT_EQ(InjuryCount(), 1);
  EXPECT_TRUE(Finder().InjuredThisPlay);
  EXPECT_EQ(Finder().PitcherInjuryRelief, 1);  // a pending injury that happened stays pending
  EXPECT_EQ(SharedPlay().InjuryPauseEvent, 1);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Orr is hurt"}));
  EXPECT_EQ(g.InjuryLineMarks[1], 6);
  EXPECT_EQ(g.InjuredPosition, 6);
  // Out of the field and the order.
  EXPECT_EQ(g.FieldersByPosition[2][6], 0);
  EXPECT_EQ(g.BattingOrder[2][6], 0);
  EXPECT_EQ(g.SlotPositions[2][6], 0);
  EXPECT_EQ(league::TeamLoader().OutOfGame[2][6], 1);
  // Eleven days: base 154 - 100 games, times 154/155, times 0.33 (r 3, u 0.5),
  // times 1.1, halved for a part-time player, then one day of jitter.
  EXPECT_EQ(g.InjuryDays, 11);
  EXPECT_EQ(P(2, 6).Get(pl::InjuredUntilMonth), 6);
  EXPECT_EQ(P(2, 6).Get(pl::InjuredUntilDay), 21);
  EXPECT_EQ(g.InjuryNotes, "    S. Orr (Jun 21)");
  EXPECT_EQ(g.InjuryBanner, "S. Orr(HOM) injured");
  EXPECT_EQ(HistoryText(), "Jun 10  Homers          First6 Orr SS (Jun 21)\r\n");
  EXPECT_EQ(g.InjuryTextCount, 1);
  EXPECT_EQ(g.InjuryTexts[1], "Jun 10  Homers          First6 Orr SS (Jun 21)");
  EXPECT_EQ(g.GameNoteCount, 1);
  EXPECT_EQ(g.GameNoteText[1], "left with an injury");
  EXPECT_EQ(g.GameNotePlayer[1], 6);
  EXPECT_EQ(g.GameNoteSide[1], 2);
  EXPECT_EQ(X(2, 6).Get(px::InjuryStatus), 3);
}

TEST_F(InjuryTest, TheLengthDecidesTheNotesOfTheGame) {
  struct Case {
    int longest;     // the league's longest injury
    int durability;  // 6 and more may be back tomorrow
    Draws todayOnly;  // the today-only roll: 20 or less, and the durability at least 5 + R(5)
    const char* note;
    const char* box;
    const char* history;
  } cases[] = {
      {0, 6, R(100, 20), "left with a minor injury", " S. Orr (today only)", " (Today Only)"},
      {1, 5, R(100, 50), "left with a minor injury", "    S. Orr (Jun 11)", " (Jun 11)"},
      {19, 5, R(100, 50), "left with an injury", "    S. Orr (Jun 21)", " (Jun 21)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note + std::string(c.box));
    Start({});
    Regular();
    P(2, 6).Set(pl::Durability, static_cast<std::uint8_t>(c.durability));
    Rules().Set(lr::MaximumInjury, static_cast<std::uint8_t>(c.longest));
    Candidate();
    auto length = Length();
    length[12] = c.todayOnly;
    length[13] = R(5, 1);
    length[14] = R(20, 20);  // 11 days are fewer than 10 + 20
    Play(Join(Happens(), length));
    EXPECT_EQ(G().GameNoteText[1], c.note);
    EXPECT_EQ(G().InjuryNotes, c.box);
    EXPECT_EQ(HistoryText(), std::string("Jun 10  Homers          First6 Orr SS") + c.history + "\r\n");
    EXPECT_EQ(DrawsTaken(), scripted);
  }
  // A major injury: twenty days and more.
  Start({});
  Regular();
  P(2, 6).BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{0});
  Rules().Set(lr::MaximumInjury, std::uint8_t{20});
  Candidate();
  auto length = Length();  // 154 games missed: 28 days before the jitter, q = 7
  length[5] = R(7, 7);
  length[6] = R(7, 1);
  Play(Join(Happens(), length));
  EXPECT_EQ(G().InjuryDays, 20);
  EXPECT_EQ(G().GameNoteText[1], "left with a major injury");
  EXPECT_EQ(DrawsTaken(), scripted);
}

TEST_F(InjuryTest, AnInjuredRunnerKeepsHisSlotAndTheBatterLosesHis) {
  struct Case {
    int player;   // of the batting side
    int mark;     // the figure the line is marked with
    int slotKept; // what is left in his batting slot
  } cases[] = {{4, 100, 0}, {1, 101, 1}, {2, 102, 2}, {3, 103, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.player);
    Start({.first = 1, .second = 2, .third = 3});
    Candidate(1, c.player, c.player);
    Play(Join(Happens(), Length()));
    const auto& g = G();
    EXPECT_EQ(g.InjuryLineMarks[1], c.mark);
    EXPECT_EQ(g.InjuredPosition, 100);
    EXPECT_EQ(g.BattingOrder[1][Z(c.player)], c.slotKept);
    EXPECT_EQ(g.SlotPositions[1][Z(c.player)], 0);
    EXPECT_EQ(g.FieldersByPosition[1][Z(c.player)], 0);
    EXPECT_EQ(g.PinchRunSlot, c.slotKept);
  }
}

TEST_F(InjuryTest, WithoutMultiGameInjuriesHeMissesOnlyToday) {
  Regular();
  Rules().Set(lr::Injuries, std::string("N"));
  Candidate();
  Play(Join(Happens(), Length()));
  EXPECT_EQ(P(2, 6).Get(pl::InjuredUntilMonth), 6);
  EXPECT_EQ(P(2, 6).Get(pl::InjuredUntilDay), 10);
  EXPECT_NE(HistoryText().find("(Jun 10)"), std::string::npos);
}

TEST_F(InjuryTest, TheHistoryFileOnlyGrowsAndAFailedAppendIsReported) {
  std::ofstream(HistoryFile(), std::ios::binary) << "May 1   Visitors        First1 Able P (May 3)\r\n";
  Regular();
  Candidate();
  Play(Join(Happens(), Length()));
  EXPECT_EQ(HistoryText(),
            "May 1   Visitors        First1 Able P (May 3)\r\n"
            "Jun 10  Homers          First6 Orr SS (Jun 21)\r\n");
  EXPECT_TRUE(dialogs.messages.empty());

  // The history file cannot be written: the injury stands, the failure is named.
  Start({});
  std::filesystem::create_directories(HistoryFile());  // a folder where the file should be
  Regular();
  Candidate();
  Play(Join(Happens(), Length()));
  EXPECT_EQ(InjuryCount(), 1);
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("BBInjuryHistory.txt"), std::string::npos);
  EXPECT_EQ(G().InjuryTextCount, 1);  // the game keeps its line for the box file all the same
}

class InjuryLengthTest : public InjuryTest {
 protected:
  void Check(int side, int player) {
    CheckPlayerInjury(side, player);
  }
};

TEST_F(InjuryLengthTest, TheLeaguesLongestInjuryAndTheThirdInjuryOfASeasonHoldTheLength) {
  LongSeason();
  for (int seed = 1; seed <= 200; ++seed) {
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    Rules().Set(lr::MaximumInjury, std::uint8_t{7});
    P(2, 6).Set(pl::InjuryCount, std::uint8_t{1});
    Check(2, 6);
    EXPECT_LE(G().InjuryDays, 7);
    Rules().Set(lr::MaximumInjury, std::uint8_t{0});
    EXPECT_GE(G().InjuryDays, 1);  // durability below 10 is never today only here
    P(2, 6).Set(pl::InjuryCount, std::uint8_t{3});
    Check(2, 6);
    EXPECT_GE(G().InjuryDays, 1);
    EXPECT_LE(G().InjuryDays, 3);
    P(2, 6).Set(pl::Durability, std::uint8_t{10});
    Check(2, 6);
    EXPECT_LE(G().InjuryDays, 1);
    P(2, 6).Set(pl::Durability, std::uint8_t{5});
    Check(2, 6);
    EXPECT_LE(G().InjuryDays, 150);
  }
}

TEST_F(InjuryLengthTest, TheLengthFollowsTheFirstLeaguesSeasonOfHisYear) {
  // The second league of 1950 played a short season of its own, and 1871 has
  // no row of the table: the length reads the first league's season of his
  // year, and a year before 1876 as 2009, whatever his own league played.
  Regular();
  league::League().era.At(1950, 2).Set(records::era::Games, std::int16_t{100});
  league::League().era.At(2009, 1).Set(records::era::Games, std::int16_t{162});
  struct Season {
    int year;
    int leagueNumber;
  };
  struct Case {
    const char* who;
    Season his;
    Season asIf;
  };
  const Case cases[] = {{"the second league's player", {1950, 2}, {1950, 1}},
                        {"a player of 1871", {1871, 1}, {2009, 1}}};
  const auto daysOf = [&](Season season, int seed) {
    P(2, 6).Set(pl::Year, static_cast<std::int16_t>(season.year));
    P(2, 6).Set(pl::League, static_cast<std::int16_t>(season.leagueNumber));
    formulas::SeedRandom(static_cast<std::uint64_t>(seed));
    Check(2, 6);
    return G().InjuryDays;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    for (int seed = 1; seed <= 40; ++seed) EXPECT_EQ(daysOf(c.his, seed), daysOf(c.asIf, seed)) << "seed " << seed;
  }
}

TEST_F(InjuryLengthTest, AnInjuryPastDecemberEndsInDecember) {
  engine::TheGame().Today.month = 12;
  engine::TheGame().Today.day = 25;
  LongSeason();
  Rules().Set(lr::MaximumInjury, std::uint8_t{20});
  Check(2, 6);
  EXPECT_EQ(SharedPlay().InjuryUntilMonth, 12);
  EXPECT_GE(SharedPlay().InjuryUntilDay, 1);
  EXPECT_LE(SharedPlay().InjuryUntilDay, 30);
  EXPECT_EQ(X(2, 6).Get(px::InjuryFlag), 0);
}

TEST_F(InjuryLengthTest, TheKindIsDrawnUnlessTheCallerGaveOne) {
  struct Case {
    int days;
    std::vector<Draws> draws;
    int kind;
  } cases[] = {
      {0, {R(21, 5), R(10, 2), R(20, 20)}, 5},
      {0, {R(21, 5), R(10, 1), R(10, 3), R(20, 20)}, 53},
      {45, {R(21, 5), R(10, 2), R(20, 1), R(22, 22)}, 101},
      {0, {R(21, 5), R(10, 1), R(10, 10), R(20, 20)}, 60},  // kept, though it names nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    Start({});
    G().InjuryDays = c.days;
    X(2, 6).Set(px::InjuryFlag, std::uint8_t{1});
    std::vector<double> values;
    for (const auto& d : c.draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    ClearInjuryFlag(2, 6);
    EXPECT_EQ(X(2, 6).Get(px::InjuryStatus), c.kind);
    EXPECT_EQ(X(2, 6).Get(px::InjuryFlag), 0);
    EXPECT_EQ(DrawsTaken(), values.size());
  }
  // A kind the injury line gave stays, and nothing is drawn.
  G().InjuryKindCode = 12;
  formulas::ResetRandomDrawCount();
  ClearInjuryFlag(2, 6);
  EXPECT_EQ(X(2, 6).Get(px::InjuryStatus), 12);
  EXPECT_EQ(DrawsTaken(), 0u);
}

}  // namespace
}  // namespace halvar::engine
