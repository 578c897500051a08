// The game's messages as both ends see them: UPDATE and PLAYBYPLAY byte for
// byte and through their checks, and the client's keeping of a set-up.
#include <gtest/gtest.h>

#include <optional>

#include "support/game_fixture.h"
#include "platform/paths.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "league/files/daily_status_state.h"
#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "records/league_rules_record.h"
#include "league/files/team_slots.h"
#include "netplay/net_game.h"
#include "netplay/play_by_play.h"
#include "netplay/set_up.h"
#include "netplay/situation.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "season/setup/game_start_state.h"

namespace halvar::netplay {
namespace {

// Offsets in this file's tables count from the end of the keyword field. Code that edits a whole
// message has to add these 20 bytes itself.
constexpr std::size_t kKeyword = 20;

// Goes through unsigned char so that a byte such as 0xfe compares as 254, not -2. An offset past
// the message throws from at() instead of reading beyond it.
int ByteOf(const std::string& message, std::size_t payloadOffset) {
  return static_cast<unsigned char>(message.at(kKeyword + payloadOffset));
}

Frame AsFrame(Keyword keyword, std::string message) { return {keyword, std::move(message)}; }

// A situation with a recognisable value in nearly every field, used both for the offset checks and
// as the good message that the hostile cases spoil. Index 0 of a side, base, player or inning
// table is unused: side 1 is the visitors, side 2 the home team. A field added to GameUpdate
// should get a value other than its default here, or the round trip proves nothing about it.
GameUpdate Filled() {
  GameUpdate u;
  u.inning = 12;
  u.outs = 2;
  u.balls = 3;
  u.strikes = 1;
  // The two sides have to differ: a message in which both are 2 is refused.
  u.battingSide = 2;
  u.fieldingSide = 1;
  u.runsByInning[1][12] = 4;
  u.runsByInning[2][3] = 2;
  u.runnerOnBase = {0, 7, 0, 12};
  u.battingSlot = {0, 4, 9};
  u.pitchersUsedCount = {0, 2, 1};
  u.pitchersUsed[1][1] = 30;
  u.pitchersUsed[1][2] = 31;
  u.pitchersUsed[2][1] = 40;
  u.runs = {0, 4, 2};
  u.hits = {0, 9, 7};
  u.errors = {0, 1, 0};
  u.pitchesThrown = {0, 110, 95};
  u.pitcherBalls = {0, 40, 33};
  u.gameOver = true;
  u.winningPitcher = 31;
  u.losingPitcher = 40;
  u.battingOrder[2][10] = 55;
  u.slotPositions[2][10] = 1;
  u.fieldersByPosition[1][1] = 31;
  u.precipitation = "None";
  u.windDirection = "Out to CF";
  u.temperature = 71;
  u.windSpeed = 8;
  u.playLogCount = 2;
  // The log runs newest first. With a count of 2 the third of the message's three entries must go
  // out as zeros, which the offset table checks.
  u.newest[0] = {12, 3, 1, 2, 9, 2, 4, 2, "13", "Foxx singled to left"};
  u.newest[1] = {12, 2, 1, 2, 9, 2, 4, 2, "13", "Ball two"};
  // The highest park the reader keeps, since 1001 is read as park 0. It also needs both bytes of
  // its field: 1000 is 3 * 256 + 232.
  u.parkIndex = 1000;
  u.hitsThisInning = {0, 2, 1};
  u.city = {"", "New York", "Philadelphia"};
  u.nickname = {"", "Yankees", "Athletics"};
  u.abbreviation = {"", "NYA", "PHA"};
  // One colour with three different bytes shows the byte order, as 0x33 must come first; the -1
  // shows that a negative colour survives the trip.
  u.foreground = {0, 0x112233, -1};
  u.background = {0, 0x445566, 7};
  u.challenges = {0, 1, 2};
  // Too large for one byte: 300 goes as 44 and then 1, and the offset table looks at the 1. Player
  // 100 of side 2 is the last entry of the table.
  u.permanentEpc[2][100] = 300;
  u.gameEpc[1][1] = 95;
  // A negative form checks the sign: in two bytes -2 is 0xfe followed by 0xff, and it must not
  // come back as 65534.
  u.dailyForm[2][5] = -2;
  u.outOfGame[2][100] = 1;
  // Player 17's step count below survives the reader because his state is not 0. The reader clears
  // the steps of a pitcher who is not warming, so a count without a state would break the round
  // trip.
  u.warmUpState[2][17] = 2;
  u.warmUpCount[2][17] = 3;
  u.warmUpTimes[2][17] = 1;
  u.warmUpState[1][100] = 1;
  u.playingHurt[1][9] = 1;
  u.stealChance = {0, 68, 0, 12};
  u.boxScoreOrder[1][1] = 21;
  u.boxScoreOrder[2][99] = 182;
  u.firstPosition[1][1] = "CF";
  u.firstPosition[2][99] = "PH";
  u.winningSide = 1;
  u.losingSide = 2;
  u.rainDelayHappened = 1;
  u.pitcherForcedOut = 2;
  u.plateAppearancesThisInning = {0, 0, 6};
  return u;
}

TEST(UpdateMessage, PutsEachFieldAtItsOffset) {
  const std::string m = UpdateMessage(Filled());
  // The fixed size is the 20-byte keyword field and 6300 bytes of payload.
  ASSERT_EQ(m.size(), 6320u);
  EXPECT_EQ(m.substr(0, 20), "UPDATE              ");
  // The tables do not all begin at the same index, so take care when copying a row's arithmetic.
  // Runs by inning start at inning 1 with 50 to a side: side 2's inning 3 is 6 + 50 + 2 = 58. The
  // warm-up states keep a place for player 0, 101 to a side: 1380 + 101 + 17. The box order keeps
  // a row for side 0 as well: 111 + 2 * 101 + 99. The marks of players out of the game start at
  // player 1, 100 to a side: 3259 + 199.
  const struct {
    const char* what;
    std::size_t offset;
    int value;
  } cases[] = {
      {"inning", 0, 12},         {"batting side", 4, 2},       {"side 1 inning 12", 6 + 11, 4},
      {"side 2 inning 3", 58, 2}, {"runner on third", 108, 12}, {"pitchers used by side 2", 1022, 1},
      {"side 2's first pitcher", 1223 + 1, 40},                 {"home runs", 1324, 2},
      {"side 1 pitches, low byte", 1329, 110},                   {"game over", 1784, 'Y'},
      {"home tenth slot", 1794 + 19, 55},                        {"play-log count", 3696, 2},
      {"newest entry's inning", 3698 + 2, 12},                   {"second entry's bases", 3698 + 143 + 10, '1'},
      {"third entry, none", 3698 + 286 + 2, 0},                  {"park, low byte", 4969, 1000 & 0xff},
      {"home city", 5236, 'P'},                                  {"nickname length word", 5256, 15},
      {"home nickname length word", 5273, 15},                   {"abbreviation length word", 5290, 3},
      {"home abbreviation", 5297, 'P'},                          {"visitor colour, low byte", 5300, 0x33},
      {"home challenges", 5318, 2},                              {"carrier filler", 5319, 0},
      {"home player 100's day count, high byte", 2047 + 2 * 201 + 1, 300 >> 8},
      {"visitor player 1's game count", 2451 + 2, 95},          {"home player 5's form, low byte", 2855 + 2 * 106, 0xfe},
      {"home player 100 out of the game", 3259 + 199, 1},
      {"steal chance at first", 1377, 68},                      {"steal chance at third", 1379, 12},
      {"home player 17 ready", 1380 + 101 + 17, 2},            {"visitor player 100 warming", 1380 + 100, 1},
      {"home player 17 begun once", 1582 + 101 + 17, 1},       {"home player 17's steps", 4767 + 101 + 17, 3},
      {"visitor player 9 hurt", 4973 + 8, 1},
      {"visitor player 1's box order", 111 + 101 + 1, 21},     {"home player 99's box order", 111 + 202 + 99, 182},
      {"visitor player 1's first position", 414 + 2 * 102, 'C'}, {"home player 99's", 414 + 2 * 301 + 1, 'H'},
      {"the winning pitcher's side", 1785, 1},                   {"the losing pitcher's side", 1786, 2},
      {"the pitcher forced out, a step ago", 3459, 2},
      {"the home side's batters this inning", 5211, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(ByteOf(m, c.offset), c.value) << c.what;
  EXPECT_EQ(m.substr(kKeyword + 5216, 20), "New York            ") << "15 characters and 5 blanks";
  EXPECT_EQ(m.substr(kKeyword + 1854, 8), "        ");
}

TEST(UpdateMessage, ComesBackAsItWent) {
  GameUpdate sent = Filled();
  const auto read = ReadUpdate(AsFrame(Keyword::Update, UpdateMessage(sent)));
  ASSERT_TRUE(read) << read.problem;
  // The hit batters' texts come back as their fields hold them, blanks and all.
  for (int n = 1; n <= 5; ++n) sent.hitByPitchNotes[static_cast<std::size_t>(n)] = std::string(15, ' ');
  // Compares the whole struct, so a field that the builder writes and the reader forgets fails
  // here without a check of its own.
  EXPECT_EQ(*read.value, sent);
}

// The host keeps the bullpen: the client learns from each situation who is
// warming and who is ready, who plays hurt, the steal chances, who has
// played in the box's order and where he began.
TEST(UpdateMessage, TheClientTakesTheHostsBullpenAndHurtPlayers) {
  // One process plays both ends through the same globals: the host's state is set, packed and
  // parsed, then wiped, and the parsed copy is applied as the client would. Without the reset in
  // between, the checks would find the host's own values still lying there.
  platform::ResetAllState();
  auto& g = engine::TheGame();
  g.Inning = 3;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.PitcherWarmUpState[2][14] = 2;
  g.PitcherWarmUpCount[2][14] = 2;
  g.WarmUpStartCount[2][14] = 1;
  g.PitcherWarmUpState[1][20] = 1;
  g.PitcherWarmUpCount[1][20] = 1;
  g.PlayingHurt[1][6] = "1";
  g.PitcherForcedOut = 1;
  g.BattersByInning[2][3] = 5;
  // Index 0 is unused and 1 to 3 are the bases. The -4 at second is there to meet the lower limit
  // of 0.
  g.StealSuccessChance = {0, 71, -4, 0};
  // Who has played, where he began, and the sides of the pitchers of record.
  g.LineupEntryByPlayer[2][14] = 41;
  g.PositionsPlayedByPlayer[2][14] = "PH-LF";
  g.LeadingSide = 2;
  g.TrailingSide = 1;
  // SituationNow gathers the message's values from the globals, so everything the host is to send
  // must be set above this line.
  const auto read = ReadUpdate(AsFrame(Keyword::Update, UpdateMessage(SituationNow())));
  ASSERT_TRUE(read) << read.problem;
  // Looks at the host's own table, which building the situation has changed, so it has to stand
  // before the reset.
  EXPECT_EQ(g.StealSuccessChance[2], 0) << "a chance below 0 goes as 0, on the host too";
  platform::ResetAllState();
  // Planted after the reset so that the client holds something stale. Taking the situation must
  // empty it, not merely fill in the players the host names.
  g.PositionsPlayedByPlayer[1][3] = "SS";  // a player the host has not seen play
  TakeSituation(*read.value);
  EXPECT_EQ(g.LineupEntryByPlayer[2][14], 41);
  // The field on the wire is two characters wide, so "PH-LF" arrives as "PH".
  EXPECT_EQ(g.PositionsPlayedByPlayer[2][14], "PH") << "his first position; the copy notes the later ones";
  EXPECT_EQ(g.PositionsPlayedByPlayer[1][3], "");
  EXPECT_EQ(g.LeadingSide, 2);
  EXPECT_EQ(g.TrailingSide, 1);
  EXPECT_EQ(g.PitcherWarmUpState[2][14], 2);
  EXPECT_EQ(g.PitcherWarmUpCount[2][14], 2);
  EXPECT_EQ(g.WarmUpStartCount[2][14], 1);
  EXPECT_EQ(g.PitcherWarmUpState[1][20], 1);
  // The game keeps this mark as text and the message as a number: "1" goes as 1 and comes back as
  // "1", while 0 becomes the empty string.
  EXPECT_EQ(g.PlayingHurt[1][6], "1");
  EXPECT_EQ(g.PlayingHurt[1][7], "");
  EXPECT_EQ(g.StealSuccessChance[1], 71);
  EXPECT_EQ(g.PitcherForcedOut, 1) << "his reliever enters without the warm-up question here too";
  EXPECT_EQ(g.BattersByInning[2][3], 5) << "the home side's batters of the inning";
  EXPECT_TRUE(g.PlainBoxFileName) << "a situation before play begins";
  // The globals outlive the test, so they are wiped again for whichever test runs next in the
  // process.
  platform::ResetAllState();
}

// What the client's scorecard, box notes and rules show comes from each
// situation: the batter's cell, the pitchers' in and out texts, the newest
// game note, the hit batters, the weather at the first pitch and the rules.
TEST(UpdateMessage, TheClientTakesTheScorecardNotesAndRules) {
  platform::ResetAllState();
  auto& g = engine::TheGame();
  g.Inning = 4;
  g.BattingSide = 2;
  g.FieldingSide = 1;
  // Batter 7, the batting side 2 and that side's column 4 together pick the one scorecard cell the
  // message carries. They must agree with the cell filled below, or another cell's text is sent.
  g.CurrentBatter = 7;
  g.ScorecardColumn = {0, 3, 4};
  *engine::PlateAppearanceTextCell(g, 2, 4, 7) = "2B-8";
  // The in and out texts are kept by roster number but travel by order of use, 8 characters each.
  // Pitcher 11 is side 1's first, so his out text stands at 4447; pitcher 14 is the second, so his
  // in text stands at 4127 + 8. Without this list there would be no order to send them in.
  g.PitchersUsedCount[1] = 2;
  g.PitchersUsed[1][1] = 11;
  g.PitchersUsed[1][2] = 14;
  g.PitcherOutTexts[1][11] = "AB4-6";
  g.PitcherInTexts[1][14] = "AB4-6";
  // Notes count from 1 and the newest alone travels, so with a count of 2 it is the entries at
  // index 2 that are sent.
  g.GameNoteCount = 2;
  g.GameNoteInning[2] = 4;
  g.GameNotePlayer[2] = 7;
  g.GameNoteSide[2] = 2;
  g.GameNoteText[2] = "Ruth left with a sore knee";
  g.GameNoteKind[2] = 2;
  g.GameNoteScores[1][2] = 3;
  g.GameNoteScores[2][2] = 4;
  // The engine's layout: the side ahead on the hit, then its batter.
  g.GameWinningRbiBatter[0] = 2;
  g.GameWinningRbiBatter[1] = 7;
  g.ReliefWithoutWarmUp = true;
  engine::SharedGame().HitByPitchCount = 1;
  engine::SharedGame().HitByPitchTexts[1] = "Gehrig(NY) by Grove(PHI)";
  engine::Finder().GameStartWeather = {72, 9, "In from LF", "None", "Sunny"};
  // A rain delay earlier in the game: its side's mark went with its half-inning.
  engine::Finder().RainDelayHappened = 1;
  engine::Finder().RainDelaySide = 0;
  // The reference is held across the reset below and used again for the client's checks, so it
  // relies on the rules being reset in place.
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(records::league_rules::DisplayPitchCounts, std::uint8_t{1});
  rules.Set(records::league_rules::BullpenWarmUp, std::uint8_t{1});
  rules.Set(records::league_rules::Clock, std::uint8_t{1});
  const std::string m = UpdateMessage(SituationNow());
  const struct {
    const char* what;
    std::size_t offset;
    int value;
  } cases[] = {
      {"home column", 3662, 4},       {"cell column", 3693, 4},   {"cell side", 3694, 2},
      {"cell batter", 3695, 7},       {"note count", 5173, 2},    {"note player", 5175, 7},
      {"winning runs batted in side", 2043, 2}, {"its batter", 2044, 7}, {"start temperature", 1898, 72},
      {"hit batters", 1950, 1},       {"bullpen rule", 2041, 1},  {"pitch counts shown", 2046, 1},
      {"the note's mark", 5207, 2},   {"the visitors' runs at the note", 5208, 3}, {"the home side's", 5209, 4},
      {"a rain delay happened", 4971, 1}, {"the delayed side's mark", 4972, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ByteOf(m, c.offset), c.value) << c.what;
  EXPECT_EQ(m.substr(kKeyword + 3663, 30), platform::FixedText("2B-8", 30));
  EXPECT_EQ(m.substr(kKeyword + 4447, 8), "AB4-6   ") << "side 1's first pitcher went out";
  EXPECT_EQ(m.substr(kKeyword + 4127 + 8, 8), "AB4-6   ") << "side 1's second came in";
  // The entries are 15 characters wide with a place kept for number 0, which puts the first hit
  // batter at 1951 + 15.
  EXPECT_EQ(m.substr(kKeyword + 1951 + 15, 15), "Gehrig(NY) by G") << "a hit batter's text is cut at 15";
  EXPECT_EQ(m.substr(kKeyword + 3460, 1), "Y");
  const auto read = ReadUpdate(AsFrame(Keyword::Update, m));
  ASSERT_TRUE(read) << read.problem;
  platform::ResetAllState();
  // Written after the reset to stand for a note the client already has: taking a situation whose
  // newest note is number 2 must leave number 1 as it was.
  g.GameNoteText[1] = "the first note stays";
  TakeSituation(*read.value);
  EXPECT_EQ(*engine::PlateAppearanceTextCell(g, 2, 4, 7), "2B-8");
  EXPECT_EQ(g.ScorecardColumn[1], 3);
  EXPECT_EQ(g.PitcherOutTexts[1][11], "AB4-6");
  EXPECT_EQ(g.PitcherInTexts[1][14], "AB4-6");
  EXPECT_EQ(g.GameNoteCount, 2);
  EXPECT_EQ(g.GameNoteText[2], platform::FixedText("Ruth left with a sore knee", 30)) << "the note's 30 characters, blanks kept";
  EXPECT_EQ(engine::SharedGame().HitByPitchTexts[1], "Gehrig(NY) by G") << "the 15 characters that came";
  EXPECT_EQ(engine::SharedGame().HitByPitchTexts[2], std::string(15, ' ')) << "an empty note is its 15 blanks";
  EXPECT_EQ(g.GameNoteText[1], "the first note stays");
  EXPECT_EQ(g.GameNoteKind[2], 2);
  EXPECT_EQ(g.GameNoteScores[2][2], 4);
  EXPECT_EQ(g.GameWinningRbiBatter[0], 2);
  EXPECT_EQ(g.GameWinningRbiBatter[1], 7);
  EXPECT_TRUE(g.ReliefWithoutWarmUp);
  EXPECT_EQ(engine::SharedGame().HitByPitchCount, 1);
  EXPECT_EQ(engine::Finder().GameStartWeather.Temperature, 72);
  EXPECT_EQ(engine::Finder().GameStartWeather.SkyCondition, "Sunny");
  EXPECT_EQ(engine::Finder().RainDelayHappened, 1);
  EXPECT_EQ(rules.Get(records::league_rules::DisplayPitchCounts), 1);
  EXPECT_EQ(rules.Get(records::league_rules::BullpenWarmUp), 1);
  // The host's rule is kept a second time beside the league rules, so that it can be put back if
  // the client's own setup is loaded during the game.
  EXPECT_EQ(league::League().rules.HostBullpenWarmUp, 1);
  platform::ResetAllState();
}

TEST(UpdateMessage, EntriesBeforeTheFirstPlayStayZero) {
  GameUpdate u = Filled();
  // The entries themselves stay filled in, so it is the count that must hold them back. The loop
  // covers all three places, 3 * 143 = 429 bytes.
  u.playLogCount = 0;
  const std::string m = UpdateMessage(u);
  for (std::size_t k = 3698; k < 3698 + 429; ++k) ASSERT_EQ(ByteOf(m, k), 0) << k;
}

TEST(UpdateMessage, AHostileSituationIsRefusedOrMadeHarmless) {
  // A value that makes the situation senseless refuses the whole message; one that can be dropped
  // is read as none or zero and the rest is kept. Two-byte fields are spoiled through either byte:
  // 0x80 in the high byte of the play-log count makes it negative, and 1001 & 0xff with a 3 behind
  // it is 233 + 768, park 1001.
  const struct {
    const char* what;
    std::function<void(std::string&)> spoil;  // on the whole message
    bool refused;
    // What must be true of the situation once read. It is left null in the rows that are refused,
    // as they have no value to look at.
    std::function<bool(const GameUpdate&)> holds;
  } cases[] = {
      {"inning 0", [](std::string& m) { m[20 + 0] = 0; }, true, nullptr},
      {"inning 100", [](std::string& m) { m[20 + 0] = 100; }, true, nullptr},
      {"inning 60 keeps the line score to fifty", [](std::string& m) { m[20 + 0] = 60; }, false,
       [](const GameUpdate& u) { return u.inning == 60 && u.runsByInning[1][12] == 4; }},
      {"four outs", [](std::string& m) { m[20 + 1] = 4; }, true, nullptr},
      {"both sides batting", [](std::string& m) { m[20 + 5] = 2; }, true, nullptr},
      {"batting slot 11", [](std::string& m) { m[20 + 109] = 11; }, true, nullptr},
      {"31 pitchers used, a long game's list", [](std::string& m) { m[20 + 1021] = 31; }, false,
       [](const GameUpdate& u) { return u.pitchersUsedCount[1] == 31; }},
      {"100 pitchers used, the list full", [](std::string& m) { m[20 + 1021] = 100; }, false,
       [](const GameUpdate& u) { return u.pitchersUsedCount[1] == 100; }},
      {"101 pitchers used", [](std::string& m) { m[20 + 1021] = 101; }, true, nullptr},
      {"255 pitchers used", [](std::string& m) { m[20 + 1022] = static_cast<char>(255); }, true, nullptr},
      {"a pitcher past 100", [](std::string& m) { m[20 + 1123 + 77] = 101; }, true, nullptr},
      {"a batter past 100", [](std::string& m) { m[20 + 1794] = static_cast<char>(200); }, true, nullptr},
      {"a game-over mark of X", [](std::string& m) { m[20 + 1784] = 'X'; }, true, nullptr},
      {"a nickname of 16", [](std::string& m) { m[20 + 5256] = 16; }, true, nullptr},
      {"a negative play-log count", [](std::string& m) { m[20 + 3697] = static_cast<char>(0x80); }, true, nullptr},
      {"a warm-up state of 3", [](std::string& m) { m[20 + 1380 + 5] = 3; }, true, nullptr},
      {"a steal chance of 101", [](std::string& m) { m[20 + 1378] = 101; }, true, nullptr},
      {"steps of a pitcher who sits count none", [](std::string& m) { m[20 + 4767 + 7] = 4; }, false,
       [](const GameUpdate& u) { return u.warmUpCount[1][7] == 0 && u.warmUpCount[2][17] == 3; }},
      {"runner 101 on first", [](std::string& m) { m[20 + 106] = 101; }, false,
       [](const GameUpdate& u) { return u.runnerOnBase[1] == 0 && u.runnerOnBase[3] == 12; }},
      {"park 0", [](std::string& m) { m[20 + 4969] = 0; m[20 + 4970] = 0; }, false,
       [](const GameUpdate& u) { return u.parkIndex == 0; }},
      {"park 1001", [](std::string& m) { m[20 + 4969] = static_cast<char>(1001 & 0xff); m[20 + 4970] = 3; }, false,
       [](const GameUpdate& u) { return u.parkIndex == 0; }},
      {"a shorter nickname moves what follows", [](std::string& m) {
         // "Yankees" sent with a length word of 7: the fields behind it move up.
         std::string tail = m.substr(20 + 5258 + 15);
         // The tail starts behind the nickname's 15 characters, after its two-byte length word.
         // "Yankees" is 8 characters shorter than the full field, so 8 blanks at the end keep the
         // message's length. The explicit length of 2 keeps the zero byte of the length word,
         // where a plain literal would stop at it.
         m.replace(20 + 5256, std::string::npos, std::string("\x07\x00", 2) + "Yankees" + tail + std::string(8, ' '));
       }, false, [](const GameUpdate& u) { return u.nickname[1] == "Yankees" && u.nickname[2] == "Athletics" && u.challenges[2] == 2; }},
  };
  for (const auto& c : cases) {
    // Each row spoils a fresh message, so no change carries over into the next.
    std::string m = UpdateMessage(Filled());
    c.spoil(m);
    // Whatever a row did to the length, the reader is given the full 6320 bytes, so a refusal
    // comes from a field's value and not from a short frame.
    m.resize(6320, ' ');
    const auto read = ReadUpdate(AsFrame(Keyword::Update, m));
    EXPECT_EQ(!read, c.refused) << c.what << ": " << read.problem;
    // The value may be looked at only when the read succeeded, and the function called only when
    // the row has one.
    if (read && c.holds) {
      EXPECT_TRUE(c.holds(*read.value)) << c.what;
    }
  }
}

TEST(PlayByPlayMessage, CutsThePlayToWhatTheClientShows) {
  PlayByPlayRecord play;
  // The builder must send 40 here, not 45: the count on the wire has to match the lines that
  // travel with it.
  play.lineCount = 45;  // more than a message carries
  for (int n = 1; n <= 40; ++n) play.lines[static_cast<std::size_t>(n)] = "line " + std::to_string(n);
  // Cut twice on its way: the builder sends 50 of the 60 characters and the reader keeps 45 of
  // those.
  play.lines[2] = std::string(60, 'x');
  play.cues[40] = 17;
  play.result = "S";
  // 101 is one past the highest roster number, so the reader empties that entry and keeps the
  // others.
  play.runnerOnBase = {0, 101, 4, 0, 0, 0, 0, 9};
  play.relayFielder = 6;
  play.pitchingMode = "PITCHOUT";
  // The roll comes back as the nearest whole number: 412.6 as 413, where plain truncation would
  // give 412.
  play.playRoll = 412.6;
  play.basesBeforePlay = "13";
  const std::string m = PlayByPlayMessage(play);
  ASSERT_EQ(m.size(), 6980u);
  EXPECT_EQ(ByteOf(m, 0), 40);
  EXPECT_EQ(m.substr(kKeyword + 1 + 50, 50), std::string(50, 'x')) << "a line goes as its first 50 characters";
  EXPECT_EQ(ByteOf(m, 2027 + 78), 17) << "the cue of line 40";
  EXPECT_EQ(ByteOf(m, 5614), 6);
  const auto read = ReadPlayByPlay(AsFrame(Keyword::PlayByPlay, m));
  ASSERT_TRUE(read) << read.problem;
  EXPECT_EQ(read.value->lineCount, 40);
  EXPECT_EQ(read.value->lines[2], std::string(45, 'x')) << "and is shown to 45";
  EXPECT_EQ(read.value->lines[40], "line 40");
  EXPECT_EQ(read.value->runnerOnBase[1], 0) << "runner 101 empties the entry";
  EXPECT_EQ(read.value->runnerOnBase[7], 9);
  EXPECT_EQ(read.value->relayFielder, 0) << "the client works out its own relay man";
  EXPECT_EQ(read.value->playRoll, 413);
  EXPECT_EQ(read.value->result, "S");
  EXPECT_EQ(m.substr(kKeyword + 5982, 3), "13 ");
  EXPECT_EQ(read.value->basesBeforePlay, "13");
}

// The line tables of the layout go for the lines shown, the cues for all 40.
TEST(PlayByPlayMessage, LineTablesPastTheCountStayZero) {
  PlayByPlayRecord play;
  play.lineCount = 2;
  for (std::size_t n = 1; n <= 3; ++n) {
    play.lines[n] = "line";
    play.hitSound[n] = 5;
    play.throwBase[n] = 2;
    play.fieldingBanner[n] = 7;
    play.cues[n] = 9;
  }
  const std::string m = PlayByPlayMessage(play);
  for (std::size_t n = 2; n <= 3; ++n) {
    SCOPED_TRACE(n);
    const int shown = n <= 2 ? 1 : 0;
    EXPECT_EQ(ByteOf(m, 4342 + n), 5 * shown);
    EXPECT_EQ(ByteOf(m, 5617 + n), 2 * shown);
    EXPECT_EQ(ByteOf(m, 5746 + 2 * n), 7 * shown);
    EXPECT_EQ(ByteOf(m, 2027 + 2 * (n - 1)), 9);
  }
}

// Everything the client's presenter, animation, banners and sounds read of a
// play comes back as it went: the layout's own fields at their offsets, and
// the values it has no field for past the record.
TEST(PlayByPlayMessage, CarriesWhatTheAnimationReads) {
  // The record is compared whole after the trip, so the values are picked to survive it unchanged:
  // texts no wider than their fields, numbers within range. A new field of the record is covered
  // once it has a value here that differs from its default.
  PlayByPlayRecord play;
  play.lineCount = 3;
  play.lines[1] = "Ruth swings";
  play.lines[2] = "a drive to deep right";
  play.lines[3] = "Cobb leaps at the wall";
  play.cues[1] = 1;
  play.cues[2] = 13;
  play.result = "T";
  play.pitchSpeed = 92;
  play.playFielder = 9;
  play.ballLocation = 89;
  play.foulKind = "TIP";
  play.buntFoulKind = "BACK";
  play.groundForce = "L";
  play.flyKind = "FLY";
  play.homeRunKind = "BOUNCE";
  play.atWall = true;
  play.scoringDecision = "E9";
  play.battedBallLine = 2;
  play.sacrificeBunt = true;
  play.pickoffThrow = true;
  play.runnersGoing = {0, 1, 0, 1};
  play.pitchType = "CURVE";
  play.timeHours = 2;
  play.timeMinutes = 7;
  play.timeMinutesText = "07";
  play.pitcherEjected = true;
  play.fightByPosition[4] = 1;
  play.benchesCleared = true;
  play.hitSound[2] = 11;
  play.umpireSound[1] = 3;
  play.crowdSound[3] = 40;
  play.throwBase[3] = 3;
  play.fieldingBanner[3] = 109;
  play.fielderToBall[2] = 9;
  play.fielderSpots[9][2] = 2;
  play.fielderSpots[4][2] = 1;
  play.runnerSpots[1][3] = 3;
  play.ballSpot[2] = 1;
  play.eventMoves[3] = 5;
  play.quickMove[2] = 1;
  play.actorPosition[3] = 100;
  play.injuryMark[3] = 9;
  play.outsBefore = 1;
  play.outsAfter = 2;
  play.runsAfter = {0, 4, 2};
  play.gameOverAfter = true;
  play.batter = 3;
  play.pitcher = 27;
  play.runnerTargetBase = {0, 4, 0, 4};
  // Three characters, where the record's own field holds two. The full text comes back because it
  // travels a second time past the record.
  play.flyDepth = "L++";
  play.singleKind = "HIGH-HOP";
  play.groundKind = "FLY";
  play.baseRunningFlag = 2;
  play.forcePlayA = "Y";
  play.forcePlayB = "N";
  // One negative and one positive value, to check the sign and the order: B is sent before A. As
  // two unsigned bytes -310 reads as 65226, so the check below takes 65536 off again.
  play.ballFlightA = -310;
  play.ballFlightB = 1200;
  // 0.75 and -2.5 are exact in binary, so the checks can ask for equality without a tolerance.
  play.soundValueA[1] = 0.75;
  play.soundValueB[3] = -2.5;
  play.animationLocation = 89;
  play.animationFielder = 9;
  play.runnerDecisions = {0, 1, 0, 2, 4};
  play.playRunnerBase = 3;
  play.cutoffFielder = 4;
  play.secondFielder = 8;
  play.hitRunnerBase = 2;
  play.errorBases = 2;
  play.homeRunDistance = 410;
  play.hitDistance = 388;
  play.marks[0] = play.marks[14] = play.marks[17] = true;
  play.infieldAlignment = "IF: NORMAL     ";  // the alignments travel as their 15 characters
  play.outfieldAlignment = "OF: DEEP       ";
  // Indexed by pitch and then by side. The ten bytes on the wire run the same way: 91 and 88 for
  // the first pitch open the field, and the home side's fifth, 79, closes it at 5582 + 2 * 4 + 1.
  play.recentPitchSpeeds[1] = {0, 91, 88};
  play.recentPitchSpeeds[5] = {0, 0, 79};
  play.intentionalWalk = true;
  play.pinchRunSlot = 7;
  play.pitcherForcedOut = 1;
  play.rainDelayHappened = true;
  const std::string m = PlayByPlayMessage(play);
  ASSERT_EQ(m.size(), 6980u);
  EXPECT_EQ(ByteOf(m, 4188), 9) << "the fielder of the ball";
  EXPECT_EQ(ByteOf(m, 4249), 89) << "its location";
  EXPECT_EQ(m.substr(kKeyword + 4265, 2), "L+") << "the depth as far as the layout's field holds it";
  EXPECT_EQ(ByteOf(m, 4342 + 2), 11) << "line 2's hit sound";
  EXPECT_EQ(ByteOf(m, 2827 + 2 * (9 * 1 + 9 - 1)), 2) << "line 2's fielder, right field, by the bag at second";
  EXPECT_EQ(m.substr(kKeyword + 5660, 1), "C") << "the pitch's first letter";
  EXPECT_EQ(ByteOf(m, 5721), 2);
  EXPECT_EQ(ByteOf(m, 5728), 1) << "the pitcher ejected";
  EXPECT_EQ(ByteOf(m, 5746 + 2 * 3), 109) << "line 3's web gem banner";
  EXPECT_EQ(ByteOf(m, 4393 + 3), 40) << "line 3's effect sound";
  EXPECT_EQ(m.substr(kKeyword + 4270, 15), "HIGH-HOP       ") << "the single's kind";
  EXPECT_EQ(m.substr(kKeyword + 4285, 15), "FLY            ") << "the double's kind";
  EXPECT_EQ(ByteOf(m, 2021), 2) << "the base-running flag";
  EXPECT_EQ(m.substr(kKeyword + 4251, 2), "YN") << "the two force-play flags";
  EXPECT_EQ(m.substr(kKeyword + 4300, 15), "FLY            ") << "the triple's kind";
  EXPECT_EQ(ByteOf(m, 4336) + 256 * ByteOf(m, 4337), 1200) << "the second ball-flight value first";
  EXPECT_EQ(ByteOf(m, 4338) + 256 * ByteOf(m, 4339) - 65536, -310);
  double sound = 0;
  // The field does not start on a multiple of 8, so its bytes are copied into a double; reading it
  // through a cast pointer would be a misaligned access.
  std::memcpy(&sound, m.data() + kKeyword + 4495 + 8 * 1, 8);
  EXPECT_EQ(sound, 0.75) << "line 1's first sound value";
  std::memcpy(&sound, m.data() + kKeyword + 4903 + 8 * 3, 8);
  EXPECT_EQ(sound, -2.5) << "line 3's second sound value";
  EXPECT_EQ(ByteOf(m, 5372), 89) << "the animation's location";
  EXPECT_EQ(ByteOf(m, 5373), 9) << "and fielder";
  EXPECT_EQ(m.substr(kKeyword + 5545, 5), std::string("\x00\x01\x00\x02\x04", 5)) << "the runners' decisions 1 to 4";
  EXPECT_EQ(ByteOf(m, 6125), 3) << "the base of the play's runner";
  // The length is given because the expected bytes hold zeros, at which a plain literal would end.
  EXPECT_EQ(m.substr(kKeyword + 5582, 10), std::string("\x5b\x58\0\0\0\0\0\0\0\x4f", 10))
      << "the last fastballs' speeds, pitch by pitch, the visitors' before the home side's";
  EXPECT_EQ(m.substr(kKeyword + 5607, 1), "Y") << "the intentional walk";
  EXPECT_EQ(ByteOf(m, 5980), 7) << "the pinch runner's slot";
  EXPECT_EQ(ByteOf(m, 6028), 1) << "the pitcher just forced out";
  EXPECT_EQ(ByteOf(m, 5539), 1) << "a rain delay has come";
  const auto read = ReadPlayByPlay(AsFrame(Keyword::PlayByPlay, m));
  ASSERT_TRUE(read) << read.problem;
  // Every value must come back, including those the layout has no room for and which ride behind
  // the record.
  EXPECT_EQ(*read.value, play);

  // The targets' Lefts on the host's picture go too, and are not read; the
  // runners' break and the host's chalkboard are.
  play.fielderX[6][2] = 610;
  play.runnerX[1][3] = -40;
  play.ballX[2] = 905;
  play.runnerBreak = "Y";
  play.hostChalkboard = 1;
  play.balls = 3;
  play.strikes = 2;
  const std::string more = PlayByPlayMessage(play);
  EXPECT_EQ(ByteOf(more, 2107 + 2 * (9 * 1 + 6 - 1)) + 256 * ByteOf(more, 2107 + 2 * (9 * 1 + 6 - 1) + 1), 610);
  EXPECT_EQ(ByteOf(more, 3547 + 2 * (4 * 2 + 1)), static_cast<unsigned char>(-40 & 0xff));
  EXPECT_EQ(ByteOf(more, 5376 + 2) + 256 * ByteOf(more, 5376 + 3), 905);
  EXPECT_EQ(more.substr(kKeyword + 4335, 1), "Y");
  EXPECT_EQ(ByteOf(more, 5318), 1);
  // The count of balls travels twice: here for the lights, and at 2025, where the next test spoils
  // the copy that the reader takes.
  EXPECT_EQ(ByteOf(more, 2022), play.balls) << "the ball lights";
  EXPECT_EQ(ByteOf(more, 2023), play.strikes) << "the strike lights";
  const auto again = ReadPlayByPlay(AsFrame(Keyword::PlayByPlay, more));
  ASSERT_TRUE(again) << again.problem;
  EXPECT_EQ(again.value->fielderX[6][2], 0);
  EXPECT_EQ(again.value->runnerBreak, "Y");
  EXPECT_EQ(again.value->hostChalkboard, 1);
}

// A value this program cannot show is read as none and told; the rest of the
// play is still taken and shown.
TEST(PlayByPlayMessage, AValueOutOfRangeIsDroppedAndThePlayStillShown) {
  using R = PlayByPlayRecord;
  const struct {
    const char* what;
    std::size_t offset;
    std::string bytes;
    // Says that the spoiled field was read as empty or 0, the value that stands for none.
    std::function<bool(const R&)> none;
  } cases[] = {
      {"a result code nobody knows", 4219, "ZZTOP", [](const R& r) { return r.result.empty(); }},
      {"five balls", 2025, "\x05", [](const R& r) { return r.balls == 0; }},
      {"a batter's hand of 9", 4187, "\x09", [](const R& r) { return r.batterHand == 0; }},
      {"bases of letters", 5536, "abc", [](const R& r) { return r.basesOccupied.empty(); }},
      {"a pitching mode nobody knows", 5592, "SPITBALL  ", [](const R& r) { return r.pitchingMode.empty(); }},
      {"bases before the play of letters", 5982, "x/y", [](const R& r) { return r.basesBeforePlay.empty(); }},
      {"the ball hit to a tenth fielder", 4188, "\x0a", [](const R& r) { return r.playFielder == 0; }},
      {"a location past the field's", 4249, std::string("\x78\x00", 2), [](const R& r) { return r.ballLocation == 0; }},
      {"line 1's fielder at position 10", 5987 + 1, "\x0a", [](const R& r) { return r.fielderToBall[1] == 0; }},
      {"line 1's ball at spot 5", 5456, std::string("\x05\x00", 2), [](const R& r) { return r.ballSpot[1] == 0; }},
      {"line 1's throw to a fifth base", 5617 + 1, "\x05", [](const R& r) { return r.throwBase[1] == 0; }},
      {"the play's runner on a fifth base", 6125, "\x05", [](const R& r) { return r.playRunnerBase == 0; }},
  };
  PlayByPlayRecord play;
  // A line and a strike count that no row touches: they must still be there after each bad value
  // is dropped.
  play.lineCount = 1;
  play.lines[1] = "Foxx singles to left";
  play.strikes = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string m = PlayByPlayMessage(play);
    m.replace(kKeyword + c.offset, c.bytes.size(), c.bytes);
    const auto read = ReadPlayByPlay(AsFrame(Keyword::PlayByPlay, m));
    // The read counts as a success even though its problem text is not empty. Callers cannot take
    // a non-empty problem as a refusal for this message, as they can for UPDATE.
    ASSERT_TRUE(read);
    // The problem has to begin with this text, which sets a dropped value apart from a refused
    // message.
    EXPECT_EQ(read.problem.rfind("PLAYBYPLAY: read as none: ", 0), 0u) << read.problem;
    EXPECT_TRUE(c.none(*read.value));
    EXPECT_EQ(read.value->lines[1], "Foxx singles to left");
    EXPECT_EQ(read.value->strikes, 2);
  }
  // The same play left unspoiled gives no problem text, so the texts above come from the replaced
  // bytes.
  EXPECT_EQ(ReadPlayByPlay(AsFrame(Keyword::PlayByPlay, PlayByPlayMessage(play))).problem, "");
}

// Past the record lies the carrier's filler: a host that leaves other bytes
// there has its play read from the record alone, and nothing is refused for
// what the filler holds.
TEST(PlayByPlayMessage, TheCarriersTailIsNeverRefused) {
  PlayByPlayRecord play;
  play.lineCount = 1;
  play.lines[1] = "Gehrig flies out";
  play.result = "FO";
  // The depth and the pitch type exist in two forms, a short one in the record and the full one in
  // the tail. Which form comes back shows whether the reader used the tail.
  play.flyDepth = "L++";
  play.pitchType = "FASTBALL";
  play.batter = 4;
  play.outsAfter = 2;
  play.actorPosition[1] = 100;
  const std::string ours = PlayByPlayMessage(play);
  // This program's own tail, with values out of range: read as none.
  std::string odd = ours;
  // 0x77 is 119, past the highest roster number of 100. The tail is still recognised as this
  // program's own, so just the spoiled values are lost and the depth keeps its full "L++".
  for (const std::size_t at : {6136u, 6138u, 6144u, 6220u + 0u}) odd[kKeyword + at] = '\x77';
  const auto oddRead = ReadPlayByPlay(AsFrame(Keyword::PlayByPlay, odd));
  ASSERT_TRUE(oddRead) << oddRead.problem;
  EXPECT_EQ(oddRead.value->batter, 0);
  EXPECT_EQ(oddRead.value->actorPosition[1], 0);
  EXPECT_EQ(oddRead.value->flyDepth, "L++");
  // Another host's stale bytes from offset 6131 on.
  std::string stale = ours;
  // Overwrites everything from 6131 to the end of the payload with bytes from 65 to 114. The
  // reader must see that this is no tail of ours and ignore all of it, even bytes that would pass
  // as a batter's number.
  for (std::size_t at = 6131; at < 6960; ++at) stale[kKeyword + at] = static_cast<char>(0x41 + at % 50);
  const auto read = ReadPlayByPlay(AsFrame(Keyword::PlayByPlay, stale));
  ASSERT_TRUE(read) << read.problem;
  // Tells a play whose extras are missing from one whose extras happen to be 0, which the values
  // alone cannot do.
  EXPECT_FALSE(read.value->extrasCarried);
  EXPECT_EQ(read.value->lines[1], "Gehrig flies out");
  EXPECT_EQ(read.value->result, "FO");
  EXPECT_EQ(read.value->flyDepth, "L+") << "the depth as the record's field holds it";
  EXPECT_EQ(read.value->pitchType, "F") << "the pitch's first letter";
  EXPECT_EQ(read.value->batter, 0);
  EXPECT_EQ(read.value->outsAfter, 0);
  EXPECT_EQ(read.value->actorPosition[1], 0);
}

// The client's keeping of a set-up, on a league of its own: the files of the
// game go in that league's folder.
class SetUpStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Built here and not with the fixture, so that a league which fails to install stops the test
    // at the next line, before anything uses its folder.
    season_.emplace("1927", "NL");
    ASSERT_TRUE(season_->Installed());
    // The process number keeps test processes running at the same time out of each other's folder.
    // Anything an earlier process with the same number left is removed next.
    scratch_ = std::filesystem::temp_directory_path() / ("halvar-setup-store-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch_);
  }
  void TearDown() override {
    std::filesystem::remove_all(scratch_);
    season_.reset();
  }
  // Joins the league's Windows-style folder with the name and turns the result into a path of this
  // system. The folder is read at each call, so the season must be installed first.
  static std::filesystem::path LeagueFile(const char* name) {
    return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name));
  }
  std::optional<halvar::testing::SeasonGame> season_;
  // The smallest set-up the store accepts: teams 3 and 7, park 1 and two line-ups of nine. The
  // host gets the other side as 3 - clientSide, 2 for 1 and 1 for 2, so the two cannot coincide.
  static std::string GameData(int clientSide) {
    std::string image(665, '\0');
    image[0] = 3;
    image[1] = 7;
    image[2] = static_cast<char>(clientSide);
    image[3] = static_cast<char>(3 - clientSide);
    image[5] = 1;
    image[48] = 9;
    image[49] = 9;
    image[50] = 12;  // visitor's lead-off man
    image[364] = 1;
    image[365] = 2;
    return RecordFrame(Keyword::GameData, {{image, 1000}});
  }
  std::filesystem::path scratch_;
};

TEST_F(SetUpStoreTest, KeepsTheGameInMemoryAndTwoFilesOfTheLeagueFolder) {
  SetUpStore store(scratch_);
  std::string error;
  ASSERT_TRUE(store.Begin(error)) << error;
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  // Taken after Begin, so the comparison further down shows what the messages add to the folder
  // and not what starting the store did.
  std::vector<std::string> before;
  for (const auto& file : std::filesystem::directory_iterator(folder)) before.push_back(file.path().filename().string());
  std::string rules(10000, '\0');
  rules[0] = 42;
  records::PlayerRecord club;
  club.bytes[0] = 'Z';
  club.Set(records::player::TeamNumber, std::uint8_t{7});
  // The message carries the record's raw bytes, so the same string also serves to compare with the
  // file written from it.
  const std::string player(reinterpret_cast<const char*>(club.bytes.data()), club.bytes.size());
  // The order matters: the club records can only be placed once the game data has said which teams
  // play. "Boston" and 994 zeros fill the first club's 1000 bytes, so Boston becomes team 3, the
  // visitors, and Chicago team 7.
  const std::vector<std::string> burst = {
      MakeFrame(Keyword::Rules, rules), GameData(2),
      MakeFrame(Keyword::TeamGameData, std::string("Boston") + std::string(994, '\0') + "Chicago"),
      PlayerGameDataMessage({player, "", 2, 100}), MakeFrame(Keyword::Tired, std::string(1000, '\0'))};
  for (const std::string& message : burst) {
    // Finds the message's table entry by its first 20 bytes with the padding taken off, among
    // those a host may send to a client.
    const auto entry = FindKeyword(Direction::HostToClient, platform::RTrim(message.substr(0, 20)));
    ASSERT_TRUE(entry);
    ASSERT_EQ(store.Take({entry->keyword, message}), "") << entry->text;
  }
  // One player message was enough: the set-up counts as complete although the other places of both
  // rosters were never sent.
  EXPECT_TRUE(store.Complete());
  EXPECT_EQ(store.ClientSide(), 2);
  EXPECT_EQ(engine::TheGame().BattingOrder[1][1], 12);
  EXPECT_EQ(league::League().teams.TeamTable[3].Get(records::team::City).substr(0, 6), "Boston");
  EXPECT_EQ(league::League().teams.TeamTable[7].Get(records::team::City).substr(0, 7), "Chicago");
  EXPECT_EQ(league::TeamLoader().GamePlayers[2][100].bytes[0], 'Z');
  std::vector<std::string> added;
  for (const auto& file : std::filesystem::directory_iterator(folder))
    if (std::find(before.begin(), before.end(), file.path().filename().string()) == before.end())
      added.push_back(file.path().filename().string());
  // A directory is listed in no particular order, so the names are sorted, and the expected list
  // has to stand in sorted order too.
  std::sort(added.begin(), added.end());
  EXPECT_EQ(added, (std::vector<std::string>{kReceivedRules, kReceivedPlayers}));
  EXPECT_EQ(std::filesystem::file_size(LeagueFile(kReceivedRules)), 10000u);
  // Sent for slot 2, place 100, yet the file is exactly one record long: it does not grow with a
  // player's place.
  EXPECT_EQ(platform::ReadWholeFile(LeagueFile(kReceivedPlayers)).value_or(""), player)
      << "record 1 holds the last club player copied through it";
  EXPECT_TRUE(std::filesystem::is_empty(scratch_)) << "the scratch folder holds only pictures the screen draws";
}

// The host's wait pointer covers the players' messages: they stand where the
// burst's sender looks for them, and no other message does.
TEST_F(SetUpStoreTest, TheBurstsPlayerMessagesStandWhereTheSenderLooksForThem) {
  const std::vector<std::string> burst = SetUpBurst(2);
  // Strictly greater, so at least one message follows the players' and the loop also checks where
  // their stretch ends.
  ASSERT_GT(burst.size(), kFirstPlayerMessage + kPlayerMessages);
  for (std::size_t k = 0; k < burst.size(); ++k) {
    const bool player = platform::RTrim(burst[k].substr(0, 20)) == "PLAYERGAMEDATA";
    // Checks both ways: each place in the stretch holds a player, and no player stands outside it.
    // A message added to the burst ahead of them has to move kFirstPlayerMessage along.
    EXPECT_EQ(player, k >= kFirstPlayerMessage && k < kFirstPlayerMessage + kPlayerMessages) << k;
  }
}

// A client killed during its game files' writes leaves their copies in its
// league folder; the next game's start removes them, and nothing else.
TEST_F(SetUpStoreTest, AGamesStartRemovesTheCopiesAKilledClientLeft) {
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  // What is removed is one of the game's own file names, then ".tmp", then digits. Each name kept
  // breaks one part of that: another file's name, no digits, a letter among them, or no ".tmp" at
  // all.
  const std::vector<std::string> left = {"IntRules.tmp123456", "TempPlayer.tmp7", "QVT.txt.tmp004211",
                                         "Box-Game-Done.BOX.tmp98765"};
  const std::vector<std::string> kept = {"BBPLAYER.tmp123456", "IntRules.tmp", "TempPlayer.tmpx1", "QVT.txt"};
  // Five minutes back, so the copies count as left behind. The file written below with the present
  // time matches the pattern as well and must stay.
  const auto before = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
  for (const auto& names : {left, kept})
    for (const std::string& name : names) {
      std::ofstream(folder / name) << "left";
      std::filesystem::last_write_time(folder / name, before);
    }
  // One being written this moment is another game's.
  std::ofstream(folder / "IntRules.tmp555") << "writing";
  SetUpStore store(scratch_);
  std::string error;
  ASSERT_TRUE(store.Begin(error)) << error;
  for (const std::string& name : left) EXPECT_FALSE(std::filesystem::exists(folder / name)) << name;
  for (const std::string& name : kept) {
    EXPECT_TRUE(std::filesystem::exists(folder / name)) << name;
    // The files meant to survive are removed by hand, so the league folder is left without them.
    std::filesystem::remove(folder / name);
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "IntRules.tmp555"));
  std::filesystem::remove(folder / "IntRules.tmp555");
}

// The game's date, day or night and kind come with the set-up, with the
// host's screen rules and who has played, in the box's order; its starting
// time is none of the message's: a clock sent there is not read.
TEST_F(SetUpStoreTest, TheGamesDateKindAndRulesTravelWithTheSetUp) {
  namespace lr = records::league_rules;
  auto& g = engine::TheGame();
  league::Game().SideTeamNumber = {0, 3, 7};
  league::Game().ParkIndex = 1;
  engine::TheGame().Today.month = 7;
  engine::TheGame().Today.day = 4;
  g.DayNight = league::DayNight::Night;
  g.GameType = league::GameKind::Exhibition;
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.LineupSize = {0, 9, 9};
  g.WindDirection = "Out To Left";
  g.LineupEntryByPlayer[2][14] = 41;
  league::League().parks.ParkConfiguration = 2;
  season::GameStart().ParkImageKind = 2;
  auto& rules = league::League().rules.LeagueRules;
  rules.Set(lr::DisplayPitchCounts, std::uint8_t{1});
  rules.Set(lr::HideRealStats, std::uint8_t{1});
  std::string message = GameDataMessage(2);
  EXPECT_EQ(message.substr(kKeyword + 110, 8), std::string(8, '\0')) << "the field the image leaves unset";
  // Cleared after the message was built, so the checks at the end can find these values only if
  // they came out of the message.
  g.StartClock = 0;
  g.LineupEntryByPlayer = {};
  rules.Set(lr::DisplayPitchCounts, std::uint8_t{0});
  rules.Set(lr::HideRealStats, std::uint8_t{0});
  // A clock written where the image leaves its field unset changes nothing.
  message[kKeyword + 110] = static_cast<char>(0x71);
  // With the byte before it this is 0x0771, that is 7 * 256 + 113 = 1905, the very clock the check
  // below says must not appear.
  message[kKeyword + 111] = static_cast<char>(0x07);
  SetUpStore store(scratch_);
  std::string error;
  ASSERT_TRUE(store.Begin(error)) << error;
  ASSERT_EQ(store.Take({Keyword::GameData, message}), "");
  EXPECT_EQ(engine::TheGame().Today.month, 7);
  EXPECT_EQ(engine::TheGame().Today.day, 4);
  EXPECT_NE(engine::TheGame().StartClock, 1905);
  EXPECT_EQ(engine::TheGame().DayNight, league::DayNight::Night);
  EXPECT_EQ(engine::TheGame().GameType, league::GameKind::Exhibition);
  EXPECT_EQ(rules.Get(lr::DisplayPitchCounts), 1);
  EXPECT_EQ(rules.Get(lr::HideRealStats), 1);
  EXPECT_EQ(engine::TheGame().LineupEntryByPlayer[2][14], 41);
  // The host's park as it shows it: its configuration and its alternate picture; the wind.
  EXPECT_EQ(league::League().parks.ParkConfiguration, 2);
  EXPECT_EQ(season::GameStart().ParkImageKind, 2);
  EXPECT_EQ(engine::TheGame().WindDirection, "Out To Left");
  EXPECT_FALSE(league::Game().ParkImageFile.empty()) << "the park's picture, or the default one";
}

// The fatigue block's pitchers who start tired, and this manager's own
// players' usage figures worked out from their records: the games of the
// real season scaled by the months of their window (made whole at each
// step, at least 45) and the pitches per batter, 3 to 4.25.
TEST_F(SetUpStoreTest, TheClientsPlayersGetTheirUsageFigures) {
  namespace pr = records::player;
  SetUpStore store(scratch_);
  std::string error;
  ASSERT_TRUE(store.Begin(error)) << error;
  ASSERT_EQ(store.Take({Keyword::GameData, GameData(2)}), "");
  // Makes a record for team 7 of 1927 with just the months of its window varying; it has no
  // pitching line, which is why the pitches per batter fall to their minimum. A from month later
  // than the to month is allowed, as in the third player.
  const auto playerOf = [](int from, int to) {
    records::PlayerRecord r;
    r.Set(pr::TeamNumber, std::uint8_t{7});
    r.Set(pr::Year, std::int16_t{1927});
    r.Set(pr::League, std::int16_t{2});
    r.Set(pr::AvailableFromMonth, static_cast<std::uint8_t>(from));
    r.Set(pr::AvailableToMonth, static_cast<std::uint8_t>(to));
    return std::string(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size());
  };
  ASSERT_EQ(store.Take({Keyword::PlayerGameData, PlayerGameDataMessage({playerOf(4, 10), "", 2, 5})}), "");
  ASSERT_EQ(store.Take({Keyword::PlayerGameData, PlayerGameDataMessage({playerOf(5, 9), "", 2, 6})}), "");
  ASSERT_EQ(store.Take({Keyword::PlayerGameData, PlayerGameDataMessage({playerOf(9, 5), "", 2, 7})}), "");
  std::string fatigue(1000, '\0');
  // The marks start at 800 with 100 places to a side, counted from 0, so place 5 of side 2 is 800
  // + 100 + 4.
  fatigue[800 + 100 + 4] = 1;  // the home side's place 5 starts tired
  ASSERT_EQ(store.Take({Keyword::Tired, MakeFrame(Keyword::Tired, fatigue)}), "");
  const auto& daily = league::DailyStatus();
  EXPECT_EQ(daily.ShortRest[2][5], 1);
  EXPECT_EQ(daily.ShortRest[2][6], 0);
  // The expected figure is the era's season length and one game more. April to October leaves it
  // unscaled.
  const int season = league::EraSeasonGames(1927, 2) + 1;
  // Keeps the expected value for May to September clear of the minimum of 45: even 101 games give
  // 91 and then 82.
  ASSERT_GT(season, 100);
  EXPECT_EQ(daily.UsageSeasonGames[2][5], season);
  // Rounded after each of the two steps, and the result can differ from one multiplication by
  // 0.81: 103 games give 93 and then 84, where a single step would give 83.
  EXPECT_EQ(daily.UsageSeasonGames[2][6], static_cast<int>(std::nearbyint(std::nearbyint(season * 0.9) * 0.9)));
  EXPECT_EQ(daily.UsageSeasonGames[2][7], 45) << "September to May: a quarter of a quarter, raised to 45";
  EXPECT_DOUBLE_EQ(daily.PitchesPerBatter[2][5], 3.0) << "no batter faced: 2.25 raised to 3";
}

// The pitchers' role ratings stay as the host's load rated them: the last
// player of the set-up derives only the fielding values by position.
TEST_F(SetUpStoreTest, TheClientsPitchersKeepTheRoleRatingsTheHostSent) {
  namespace pr = records::player;
  namespace pl = records::pitching_line;
  SetUpStore store(scratch_);
  std::string error;
  ASSERT_TRUE(store.Begin(error)) << error;
  ASSERT_EQ(store.Take({Keyword::GameData, GameData(2)}), "");
  // A pitcher with 33 starts in 33 games but a starter's rating of 0 and a closer's of 2. The
  // ratings contradict the line on purpose, so working them out afresh would change them and show.
  const auto starter = [](int place) {
    records::PlayerRecord r;
    r.Set(pr::TeamNumber, std::uint8_t{7});
    r.Pitching(1).Set(pl::Games, 33);
    r.Pitching(1).Set(pl::GamesStarted, 33);
    r.Set(pr::StarterRating, 0);
    r.Set(pr::CloserRating, 2);  // a rating the real line would not bear out, as the host holds it
    return PlayerGameDataMessage({std::string(reinterpret_cast<const char*>(r.bytes.data()), r.bytes.size()), "", 2, place});
  };
  ASSERT_EQ(store.Take({Keyword::PlayerGameData, starter(5)}), "");
  // Place 100 is the last player of the set-up and sets off the derived values, so it has to be
  // sent after place 5 and both are checked only then.
  ASSERT_EQ(store.Take({Keyword::PlayerGameData, starter(100)}), "");
  for (int place : {5, 100}) {
    const auto& r = league::TeamLoader().GamePlayers[2][static_cast<std::size_t>(place)];
    EXPECT_EQ(r.Get(pr::StarterRating), 0);
    EXPECT_EQ(r.Get(pr::CloserRating), 2);
  }
}

// Row 69 of the setup repairs: a setup load during a head-to-head game puts
// the host's bullpen warm-up rule, kept as its rules arrived, back in force.
TEST_F(SetUpStoreTest, ASetupLoadKeepsTheHostsWarmUpRule) {
  namespace lr = records::league_rules;
  SetUpStore store(scratch_);
  std::string error;
  ASSERT_TRUE(store.Begin(error)) << error;
  std::string rules(10000, '\0');
  // The rules travel as one block whose bytes are the record's, so the field's offset in the
  // record is also its offset in the payload.
  rules[lr::BullpenWarmUp.offset] = 2;
  ASSERT_EQ(store.Take({Keyword::Rules, MakeFrame(Keyword::Rules, rules)}), "");
  auto& leagueRules = league::League().rules.LeagueRules;
  EXPECT_EQ(leagueRules.Get(lr::BullpenWarmUp), 2);
  EXPECT_EQ(league::League().rules.HostBullpenWarmUp, 2);

  // The client's own setup read while the game is on: the host's rule stays.
  BeginHeadToHead();
  // Stands for the client's own setup overwriting the rule; the repairs that run next must bring
  // back the 2 the host sent.
  leagueRules.Set(lr::BullpenWarmUp, 0);
  league::ApplyLateSetupRepairs(league::League().setup.GameSetup);
  EXPECT_EQ(leagueRules.Get(lr::BullpenWarmUp), 2);
  // Outside a head-to-head game the league's own rule is left alone.
  EndHeadToHead();
  leagueRules.Set(lr::BullpenWarmUp, 0);
  league::ApplyLateSetupRepairs(league::League().setup.GameSetup);
  EXPECT_EQ(leagueRules.Get(lr::BullpenWarmUp), 0);
}

TEST_F(SetUpStoreTest, RefusesASetUpOutOfPlaceOrRange) {
  // The rows refuse for different reasons: a message before the game data it depends on, a number
  // out of range (side 3, or 0xdd = 221 play lines), and a keyword that a host does not send.
  const struct {
    const char* what;
    bool gameDataFirst;
    Keyword keyword;
    std::string payload;
  } cases[] = {
      {"a club before the game", false, Keyword::TeamGameData, std::string(2000, '\0')},
      {"a manager before the game", false, Keyword::Manager1, ""},
      {"scorecard texts of side 3", true, Keyword::AtBatTexts, "\x03"},
      {"221 play lines", true, Keyword::PregamePlayLines, std::string("\xdd\x00", 2)},
      {"a client's message", true, Keyword::PlayCall, ""},
  };
  for (const auto& c : cases) {
    SetUpStore store(scratch_);
    std::string error;
    ASSERT_TRUE(store.Begin(error));
    // The later rows need the game data in place first, or they would be refused for coming too
    // early and their own check would go untested.
    if (c.gameDataFirst) {
      ASSERT_EQ(store.Take({Keyword::GameData, GameData(1)}), "");
    }
    // Take answers with the reason for a refusal and with an empty string when it accepts, so any
    // text at all passes here.
    EXPECT_NE(store.Take({c.keyword, MakeFrame(c.keyword, c.payload)}), "") << c.what;
  }
}

}  // namespace
}  // namespace halvar::netplay
