// Clearing one statistic set of a player: what each set takes with it and
// what a game in progress or a synchronisation keeps.
#include "league/loader/zero_player.h"

#include <gtest/gtest.h>

#include "records/stat_lines.h"

namespace halvar::league {
namespace {

namespace pr = records::player;
namespace px = records::player_extra;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;

// One sampled field stands for each group that is cleared together. The arrays have four places so
// that the index is the set number, and place 0 stays unused.
struct Figures {
  int batting[4];        // at bats of sets 1..3 vs left
  int extraGames[4];     // batting-extra games of sets 1..3
  int pitchingOuts[4];
  int fieldingPutouts[4];
  int passedBalls[4];
  int home, monthAtBats, vsTeamAtBats, injuryCount, acquiredFrom, injuryFlag, highGameValue;
};

// Every figure set to a non-zero value.
void Fill(records::PlayerRecord& p, records::PlayerExtraRecord& x) {
  // With 7 in each byte a field is non-zero whatever its width. A 16-bit one reads 0x0707 = 1799.
  p.bytes.fill(7);
  x.bytes.fill(7);
}

// Just zero or non-zero matters to the callers, so the values themselves are not checked against
// 1799.
Figures Read(const records::PlayerRecord& p, const records::PlayerExtraRecord& x) {
  Figures f{};
  for (int k = 1; k <= 3; ++k) {
    f.batting[k] = p.BattingVsLeft(k).Get(bl::AtBats);
    f.extraGames[k] = p.BattingExtra(k).Get(be::Games);
    f.pitchingOuts[k] = p.Pitching(k).Get(pl::OutsPitched);
    // Position 6 stands in for the other positions.
    f.fieldingPutouts[k] = p.Fielding(6, k).Get(fl::Putouts);
    f.passedBalls[k] = p.Get(pr::PassedBalls, static_cast<std::size_t>(k));
  }
  f.home = p.BattingHome().Get(bl::AtBats);
  f.monthAtBats = p.Get(pr::MonthAtBats, 3);
  f.vsTeamAtBats = x.Get(px::VsTeamAtBats(5));
  f.injuryCount = p.Get(pr::InjuryCount);
  // A cleared club text is three blanks, not zero bytes, so it is turned into 0 or 1 to be tested
  // like the numbers. The filled text of three 7s counts as 1.
  f.acquiredFrom = p.Get(pr::AcquiredFromTeam) == "   " ? 0 : 1;
  f.injuryFlag = x.Get(px::InjuryFlag);
  // Reads the first 16-bit value of the high games straight from the bytes, as a sample of that
  // area.
  f.highGameValue = records::LoadLE<std::int16_t>(x.bytes.data() + px::HighGames.offset);
  return f;
}

// The expected result depends on both the set and the options, so the rows cover their
// combinations and the same checks run on each.
TEST(ZeroPlayerTest, EachSetTakesItsOwnFiguresAndKeepsTheOthers) {
  struct Case {
    const char* name;
    int set;
    ZeroPlayerOptions options;
    bool clearsSet[4];
    bool clearsSeason;    // home line, monthly counts, per-opponent figures
    bool clearsAcquired;  // acquired-from club and the extra record's injury flag
    bool clearsHighGames;
  };
  // A synchronisation changes the result for set 2 in one respect: the acquired-from club and the
  // injury flag stay. For set 3 a game in progress decides whether the season figures survive,
  // because clearing the game at its start must not wipe the home line, the months or the
  // opponents.
  const Case cases[] = {
      {"real set", 1, {}, {false, true, false, false}, true, false, false},
      {"replay set", 2, {}, {false, false, true, false}, true, true, true},
      {"replay set while synchronising", 2, {.statsSyncInProgress = true}, {false, false, true, false}, true, false, true},
      {"current game at a game's start", 3, {.gameInProgress = true}, {false, false, false, true}, false, false, false},
      {"current game outside a game", 3, {}, {false, false, false, true}, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    records::PlayerRecord p;
    records::PlayerExtraRecord x;
    // Filled anew for each row, so a zero can come from this row's clearing alone.
    Fill(p, x);
    ZeroPlayerRecords(p, x, c.set, c.options);
    const Figures f = Read(p, x);
    for (int k = 1; k <= 3; ++k) {
      // Comparing two truth values checks both directions: the chosen set must be zero and the
      // other two must still hold their fill.
      EXPECT_EQ(f.batting[k] == 0, c.clearsSet[k]) << "set " << k;
      EXPECT_EQ(f.extraGames[k] == 0, c.clearsSet[k]) << "set " << k;
      EXPECT_EQ(f.pitchingOuts[k] == 0, c.clearsSet[k]) << "set " << k;
      EXPECT_EQ(f.passedBalls[k] == 0, c.clearsSet[k]) << "set " << k;
      // The real fielding lines are never cleared.
      EXPECT_EQ(f.fieldingPutouts[k] == 0, c.clearsSet[k] && k >= 2) << "set " << k;
    }
    EXPECT_EQ(f.home == 0, c.clearsSeason);
    EXPECT_EQ(f.monthAtBats == 0, c.clearsSeason);
    EXPECT_EQ(f.vsTeamAtBats == 0, c.clearsSeason);
    EXPECT_EQ(f.injuryCount, 0);  // whatever the set
    // The acquired-from club and the injury flag lie in different records but must be cleared or
    // kept together.
    EXPECT_EQ(f.acquiredFrom == 0, c.clearsAcquired);
    EXPECT_EQ(f.injuryFlag == 0, c.clearsAcquired);
    EXPECT_EQ(f.highGameValue == 0, c.clearsHighGames);
  }
}

TEST(ZeroPlayerTest, TheBattingExtraElementKeepsItsLastThreeBytes) {
  records::PlayerRecord p;
  records::PlayerExtraRecord x;
  Fill(p, x);
  ZeroPlayerRecords(p, x, 3, {.gameInProgress = true});
  // An element is 12 bytes and the sets are stored in order, so set 3 starts 12 x 2 = 24 bytes
  // into the field.
  const std::size_t element = pr::BattingExtra.offset + 12 * 2;
  // Bytes 0 to 8 go and bytes 9 to 11 keep their 7. A clear of the full element width would break
  // the second loop.
  for (std::size_t i = 0; i < 9; ++i) EXPECT_EQ(p.bytes[element + i], 0) << i;
  for (std::size_t i = 9; i < 12; ++i) EXPECT_EQ(p.bytes[element + i], 7) << i;
}

// A player holds figures of the game exactly when a byte the game's clearing
// would take is not zero: the box asks no one else for them.
TEST(ZeroPlayerTest, GameFiguresAreTheBytesTheGameClears) {
  // After the clearing this filled pair serves as a map: a byte that is now 0 belongs to the game,
  // and one that is still 7 does not.
  records::PlayerRecord filled;
  records::PlayerExtraRecord filledExtra;
  Fill(filled, filledExtra);
  ZeroPlayerRecords(filled, filledExtra, 3, {.gameInProgress = true});
  const records::PlayerRecord zero;
  const records::PlayerExtraRecord zeroExtra;
  EXPECT_FALSE(HoldsGameFigures(zero, zeroExtra));
  // A single non-zero byte at a time checks HoldsGameFigures both ways. It must not miss a byte
  // that the clearing takes, nor react to one that it leaves. The injury count is among the bytes
  // taken, since it is cleared whatever the set. A change to the clearing therefore needs the same
  // change in HoldsGameFigures.
  for (std::size_t at = 0; at < records::PlayerRecord::kSize; ++at) {
    records::PlayerRecord one;
    one.bytes[at] = 7;
    EXPECT_EQ(HoldsGameFigures(one, zeroExtra), filled.bytes[at] == 0) << "player byte " << at;
  }
  // The same walk over the extra record, with the player record left at zero.
  for (std::size_t at = 0; at < records::PlayerExtraRecord::kSize; ++at) {
    records::PlayerExtraRecord one;
    one.bytes[at] = 7;
    EXPECT_EQ(HoldsGameFigures(zero, one), filledExtra.bytes[at] == 0) << "extra byte " << at;
  }
}

// The game's figures the box score reads all lie in those bytes.
TEST(ZeroPlayerTest, TheBoxScoresGameFiguresAreHeldFigures) {
  const records::PlayerExtraRecord zeroExtra;
  const records::PlayerRecord zero;
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing. Their auto
    // parameters take their types from this signature.
    void (*set)(records::PlayerRecord&, records::PlayerExtraRecord&);
  };
  // Each row sets one figure to 1 in otherwise zero records, so nothing else can make the answer
  // true. Most fields take set 3 as an argument, but LeftOnBaseGame has no set.
  const Case cases[] = {
      {"doubles vs right", [](auto& p, auto&) { p.BattingVsRight(3).Set(bl::Doubles, 1); }},
      {"sacrifice hits vs left", [](auto& p, auto&) { p.BattingVsLeft(3).Set(bl::SacrificeHits, 1); }},
      {"hit batters allowed", [](auto& p, auto&) { p.PitchingAllowedVsRight(3).Set(bl::HitByPitch, 1); }},
      {"caught stealing", [](auto& p, auto&) { p.BattingExtra(3).Set(be::CaughtStealing, 1); }},
      {"pickoffs", [](auto& p, auto&) { p.Pitching(3).Set(pl::Pickoffs, 1); }},
      {"balks", [](auto& p, auto&) { p.Pitching(3).Set(pl::Balks, 1); }},
      {"outfield assists", [](auto& p, auto&) { p.Fielding(9, 3).Set(fl::Assists, 1); }},
      {"great plays", [](auto& p, auto&) { p.Fielding(1, 3).Set(fl::GreatPlays, 1); }},
      {"passed balls", [](auto& p, auto&) { p.Set(pr::PassedBalls, 3, 1); }},
      {"left on base", [](auto&, auto& x) { x.Set(px::LeftOnBaseGame, 1); }},
      {"poor plays", [](auto&, auto& x) { x.Set(px::PoorPlays(1, 3), 1); }},
      {"catcher pickoffs", [](auto&, auto& x) { x.Set(px::CatcherBytes, 3, 1); }},
  };
  for (const Case& c : cases) {
    records::PlayerRecord p;
    records::PlayerExtraRecord x;
    c.set(p, x);
    EXPECT_TRUE(HoldsGameFigures(p, x)) << c.name;
  }
  // The same kind of figure in set 2 is a season figure and must not count as part of the game.
  records::PlayerRecord season;
  season.BattingVsRight(2).Set(bl::Doubles, 1);
  EXPECT_FALSE(HoldsGameFigures(season, zeroExtra));
  EXPECT_FALSE(HoldsGameFigures(zero, zeroExtra));
}

}  // namespace
}  // namespace halvar::league
