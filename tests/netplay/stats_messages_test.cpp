// The players' statistics messages: their bytes, the client's checks of them,
// what the client keeps (a moved fielder's two lines, a runs figure of 20 or
// more left out, a byte figure of 255 that stands for more) and when the host
// sends them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "league/files/team_slots.h"
#include "netplay/stats_messages.h"
#include "platform/state_reset.h"
#include "records/player_record.h"

namespace halvar::netplay {
namespace {

namespace fl = records::fielding_line;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

// Checks the statistics messages in both directions: the builders turn figures into bytes,
// ClientStatistics::Take checks a message and writes it into the player records, and
// HostStatistics sends them when the engine calls. Game and rosters are shared state reached
// through TheGame and TeamLoader, so the fixture resets them around each test. It sets up side 1
// batting with player 12 at the plate, and side 2 fielding with 40 pitching and 45 at short. Take
// returns an empty string when it took the message and the problem otherwise. It also remembers
// the last BATTER, so the order of messages matters.
std::size_t Z(int k) { return static_cast<std::size_t>(k); }
// Positions count from 1, so position 21 is the first byte after the 20-byte keyword. The cast
// makes a byte of 255 read as 255 and not as a negative number.
int At(const std::string& message, std::size_t position) { return static_cast<unsigned char>(message.at(position - 1)); }

// Returns the live record, so a test that sets a figure through it changes what the builders and
// the client see.
records::PlayerRecord& Player(int side, int player) { return league::TeamLoader().GamePlayers[Z(side)][Z(player)]; }
records::PlayoffStatsRecord& Playoff(int side, int player) { return league::TeamLoader().GamePlayoffStats[Z(side)][Z(player)]; }

// The default sides match the fixture's game; the other figures start empty.
FieldingBaserunningRecord Digest(int battingSide = 1, int fieldingSide = 2) {
  FieldingBaserunningRecord r;
  r.battingSide = battingSide;
  r.fieldingSide = fieldingSide;
  return r;
}

class StatsMessagesTest : public ::testing::Test {
 protected:
  // Also called by hand between the rows of one test, so it has to build the whole state again
  // from nothing.
  void SetUp() override {
    platform::ResetAllState();
    auto& g = engine::TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    // Place 3 of the order and the current batter both lead to player 12, so the two ways of
    // finding the batter agree at the start.
    g.BattingSlot[1] = 3;
    g.BattingOrder[1][3] = 12;
    g.CurrentBatter = 12;
    g.FieldersByPosition[2][1] = 40;
    g.FieldersByPosition[2][6] = 45;
    Player(1, 12).Set(records::player::LastName, "Gehrig");
    Player(1, 12).Set(records::player::FirstName, "Lou");
    // Player 14 is on side 1 but not in the batting order, which lets him serve as the pinch
    // hitter.
    Player(1, 14).Set(records::player::LastName, "Lazzeri");
    Player(1, 14).Set(records::player::FirstName, "Tony");
    Player(2, 40).Set(records::player::LastName, "Grove");
    Player(2, 40).Set(records::player::FirstName, "Lefty");
  }
  void TearDown() override { platform::ResetAllState(); }

  // A BATTER or PITCHER as the host would send it for a player named so.
  static std::string PlayerMessage(Keyword keyword, const std::string& last, const std::string& first, int hits = 0) {
    // A record of its own, apart from the rosters, so a message can name a man no side has.
    records::PlayerRecord record{};
    record.Set(records::player::LastName, last);
    record.Set(records::player::FirstName, first);
    record.Batting(3).Set(bl::Hits, hits);
    const std::string image(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size());
    // The record is padded to 1,200 bytes, then 5,000 bytes of value 7 stand for the extra record,
    // easy to recognise once stored.
    return RecordFrame(keyword, {{image, 1200}, {std::string(5000, '\x07'), 5000}});
  }
  // Kept for the length of a test, because what it remembers from one message decides where the
  // next one goes.
  ClientStatistics client_;
};

TEST_F(StatsMessagesTest, TheFramesAreTheirLengthWithEachFigureAtItsPlace) {
  // The sides are the reverse of the default, so the two side bytes show that they come from the
  // record.
  FieldingBaserunningRecord r = Digest(2, 1);
  // Putouts take two bytes, low one first: 300 is 1 times 256 plus 44, so the bytes are 44 and 1.
  r.fielding[3][4] = {1, 300, 2, 1, 1, 0, 1};
  r.runs[2][2][100] = 77;
  r.runsBattedIn[2][3][1][1] = 300;  // above a byte
  r.earnedRuns[7] = 4;
  r.runsAllowed[100] = 6;
  const std::string digest = FieldingBaserunningMessage(Keyword::FieldBaserun, r);
  const std::string playoff = FieldingBaserunningMessage(Keyword::FieldBaserunPlayoff, r);
  const std::string batter = PlayerStatsMessage(Keyword::Batter, 1, 12);
  const std::string batterPlayoff = PlayerStatsMessage(Keyword::BatterPlayoff, 1, 12);
  // Set just before the message is built, because PlayerStatsMessage reads the roster's live
  // record, unlike the digest, which is handed its figures.
  Playoff(2, 40).Pitching().Set(pl::Wins, 3);
  const std::string pitcherPlayoff = PlayerStatsMessage(Keyword::PitcherPlayoff, 2, 40);

  EXPECT_EQ(digest.substr(0, 20), "FIELDBASERUN        ");
  EXPECT_EQ(playoff.substr(0, 20), "FIELDBASERUNPLAYOFF ");
  EXPECT_EQ(batter.substr(0, 20), "BATTER              ");
  EXPECT_EQ(pitcherPlayoff.substr(0, 20), "PITCHERPLAYOFF      ");
  // Each length is the keyword's 20 bytes plus the padded fields: 20 + 6,300 for a digest, 20 +
  // 1,200 + 5,000 for a player, and 20 + 500 for a playoff line.
  for (const auto& [message, length] : {std::pair{digest, 6320}, {playoff, 6320}, {batter, 6220}, {batterPlayoff, 520},
                                        {pitcherPlayoff, 520}})
    EXPECT_EQ(message.size(), static_cast<std::size_t>(length)) << message.substr(0, 20);

  struct Case {
    const char* what;
    // A reference, so the strings built above must stay alive as long as the table.
    const std::string& message;
    std::size_t position;  // 1-based over the whole message
    int byte;
  };
  // Digest offsets start at 21 and add up the blocks before the figure. Fielding fills 200 bytes,
  // 100 a set and 10 a position, so set 3 position 4 is at 100 + 30. Runs fill the next 400. Runs
  // batted in start at 600, with 400 a hand, 200 a set and 100 a side. The sides follow at 1,400,
  // earned runs at 1,402 and runs allowed at 1,502, one byte a player.
  const Case cases[] = {
      {"fielding games, set 3 position 4", digest, 21 + 130, 1},
      {"putouts low byte", digest, 21 + 131, 300 & 0xff},
      {"putouts high byte", digest, 21 + 132, 300 >> 8},
      {"great plays", digest, 21 + 138, 1},
      {"the line's last byte is not filled", digest, 21 + 139, 0},
      {"runs, set 2 side 2 player 100", digest, 21 + 200 + 100 + 99, 77},
      {"runs batted in, hand 2 set 3 side 1 player 1, cut to a byte", digest, 21 + 600 + 400 + 200, 255},
      {"batting side", digest, 21 + 1400, 2},
      {"fielding side", digest, 21 + 1401, 1},
      {"earned runs of player 7", digest, 21 + 1402 + 6, 4},
      {"runs allowed of player 100", digest, 21 + 1502 + 99, 6},
      {"the carrier past the record", digest, 21 + 1602, 0},
      {"the player record's first letter", batter, 21, 'G'},
      {"the extra record follows the carrier of 1200", batter, 1221, 0},
      {"the playoff line's wins", pitcherPlayoff, 21 + 272 + 8, 3},
      {"the playoff carrier past its 448 bytes", pitcherPlayoff, 21 + 448, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.message, c.position), c.byte) << c.what;
  // A side or player out of range gives an empty string and not a message full of zeros.
  EXPECT_EQ(PlayerStatsMessage(Keyword::Batter, 3, 12), "") << "no side 3";
  EXPECT_EQ(PlayerStatsMessage(Keyword::Pitcher, 2, 0), "") << "no player 0";
}

TEST_F(StatsMessagesTest, TheDigestReadsBackAsItWasWritten) {
  FieldingBaserunningRecord r = Digest();
  // 310 putouts need both bytes. The one-byte figures here stay at 255 or below, since a larger
  // one would be cut and could not read back equal.
  r.fielding[2][9] = {140, 310, 12, 5, 2, 1, 3};
  r.fielding[3][1] = {1, 0, 2, 0, 0, 0, 0};
  r.runs[3][1][12] = 2;
  r.runsBattedIn[1][2][2][45] = 88;
  r.earnedRuns[40] = 3;
  r.runsAllowed[40] = 5;
  const auto read = ReadFieldingBaserunning({Keyword::FieldBaserun, FieldingBaserunningMessage(Keyword::FieldBaserun, r)});
  ASSERT_TRUE(read) << read.problem;
  // Compares the whole record, so a figure written to the wrong place shows up as well as one that
  // is lost.
  EXPECT_EQ(*read.value, r);
}

TEST_F(StatsMessagesTest, AHostileMessageIsRefusedWithWhatIsWrong) {
  const auto digestWith = [](int battingSide, int fieldingSide) {
    return Frame{Keyword::FieldBaserun, FieldingBaserunningMessage(Keyword::FieldBaserun, Digest(battingSide, fieldingSide))};
  };
  // The byte 1 inside the name makes it fail as text, though the rest of the record is in order.
  std::string control = PlayerMessage(Keyword::Batter, "Geh\x01rig", "Lou");
  struct Case {
    const char* what;
    Frame frame;
    // Changes the game after the set-up, for rows whose message is good but arrives at a moment
    // when it cannot be placed.
    std::function<void()> state;
    const char* says;
  };
  const Case cases[] = {
      {"no sides", digestWith(0, 0), [] {}, "are not 1 and 2"},
      {"one side twice", digestWith(1, 1), [] {}, "are not 1 and 2"},
      {"a side 3", digestWith(3, 1), [] {}, "are not 1 and 2"},
      {"a record of no name", {Keyword::Batter, MakeFrame(Keyword::Batter)}, [] {}, "holds no name"},
      {"a name that is not text", {Keyword::Batter, control}, [] {}, "holds no name"},
      {"a batter of no player of the side", {Keyword::Batter, PlayerMessage(Keyword::Batter, "Nobody", "Jim")}, [] {},
       "is not one player of side 1"},
      {"a pitcher while no side fields", {Keyword::Pitcher, PlayerMessage(Keyword::Pitcher, "Grove", "Lefty")},
       [] { engine::TheGame().FieldingSide = 7; }, "no side is fielding"},
      {"a playoff line with no batter up", {Keyword::BatterPlayoff, MakeFrame(Keyword::BatterPlayoff)},
       [] { engine::TheGame().BattingSlot[1] = 0; }, "has no batter"},
  };
  for (const Case& c : cases) {
    // A changed fielding side or an emptied batting place would otherwise carry over into the next
    // row.
    SetUp();
    // A new client forgets the refused BATTER of an earlier row. Otherwise the playoff row would
    // be turned down for that and not for having no batter.
    client_ = ClientStatistics{};
    c.state();
    // A copy and not a reference, so it still holds the old bytes after Take has run.
    const auto before = Player(1, 12);
    const std::string problem = client_.Take(c.frame);
    EXPECT_NE(problem.find(c.says), std::string::npos) << c.what << ": " << problem;
    EXPECT_EQ(Player(1, 12).bytes, before.bytes) << c.what << ": nothing kept";
  }
}

TEST_F(StatsMessagesTest, TheBatterAndHisPlayoffLineGoToTheManOfThatName) {
  // At the slot of this computer's batting order.
  ASSERT_EQ(client_.Take({Keyword::Batter, PlayerMessage(Keyword::Batter, "Gehrig", "Lou", 2)}), "");
  EXPECT_EQ(Player(1, 12).Batting(3).Get(bl::Hits), 2);
  // 7 is the filler PlayerMessage put in the second field, so this shows that field was stored
  // too.
  EXPECT_EQ(league::TeamLoader().GamePlayers2[1][12].bytes[0], 7) << "the extra record whole";
  // The fixture does not set this flag; it must be on once a BATTER has been taken.
  EXPECT_TRUE(engine::TheGame().GameUnderway);
  // A pinch hitter this computer has not heard of yet: the man of his name.
  ASSERT_EQ(client_.Take({Keyword::Batter, PlayerMessage(Keyword::Batter, "Lazzeri", "Tony", 1)}), "");
  // The name decides over the batting order, where place 3 still holds player 12.
  EXPECT_EQ(Player(1, 14).Batting(3).Get(bl::Hits), 1);
  EXPECT_EQ(Player(1, 12).Batting(3).Get(bl::Hits), 2) << "the man at the slot kept his own";
  // This line is built without a name, so the client can place it just by the BATTER before it.
  records::PlayoffStatsRecord line{};
  line.Batting(1).Set(bl::Hits, 5);
  const std::string image(reinterpret_cast<const char*>(line.bytes.data()), line.bytes.size());
  ASSERT_EQ(client_.Take({Keyword::BatterPlayoff, RecordFrame(Keyword::BatterPlayoff, {{image, 500}})}), "");
  EXPECT_EQ(Playoff(1, 14).Batting(1).Get(bl::Hits), 5) << "the playoff line follows its BATTER";
  EXPECT_EQ(Playoff(1, 12).Batting(1).Get(bl::Hits), 0);
  // Behind a BATTER refused, the playoff line is refused too, not put on the man at the slot.
  EXPECT_NE(client_.Take({Keyword::Batter, PlayerMessage(Keyword::Batter, "Nobody", "Jim")}), "");
  // The client remembers that the last BATTER was refused. Falling back to the batting order would
  // give these 5 hits to player 12.
  const std::string problem = client_.Take({Keyword::BatterPlayoff, RecordFrame(Keyword::BatterPlayoff, {{image, 500}})});
  EXPECT_NE(problem.find("was refused"), std::string::npos) << problem;
  EXPECT_EQ(Playoff(1, 12).Batting(1).Get(bl::Hits), 0);
}

// The digest lists fielding by position and not by player, so the client finds the man through
// FieldersByPosition at the time the message comes.
TEST_F(StatsMessagesTest, AFielderWhoMovedKeepsTheLineOfThePositionHeLeft) {
  FieldingBaserunningRecord r = Digest();
  r.fielding[3][6] = {1, 2, 3, 0, 1, 0, 0};
  ASSERT_EQ(client_.Take({Keyword::FieldBaserun, FieldingBaserunningMessage(Keyword::FieldBaserun, r)}), "");
  // He moves from short to second; the next digest has the shortstop's line empty for him.
  auto& g = engine::TheGame();
  // Nobody is at short now. The empty line for position 6 must not wipe what player 45 earned
  // there.
  g.FieldersByPosition[2][6] = 0;
  g.FieldersByPosition[2][4] = 45;
  r.fielding[3][6] = {};
  r.fielding[3][4] = {1, 1, 0, 1, 0, 0, 0};
  ASSERT_EQ(client_.Take({Keyword::FieldBaserun, FieldingBaserunningMessage(Keyword::FieldBaserun, r)}), "");
  const auto& man = Player(2, 45);
  // The record takes the position first and the set second, the reverse of r.fielding[3][6].
  EXPECT_EQ(man.Fielding(6, 3).Get(fl::Assists), 3);
  EXPECT_EQ(man.Fielding(6, 3).Get(fl::DoublePlays), 1);
  EXPECT_EQ(man.Fielding(4, 3).Get(fl::Putouts), 1);
  EXPECT_EQ(man.Fielding(4, 3).Get(fl::Errors), 1);
}

TEST_F(StatsMessagesTest, RunsAllowedOfTwentyOrMoreAreLeftOutAndAFullByteStandsForMore) {
  FieldingBaserunningRecord r = Digest();
  // 19 is the highest figure that is taken, so these first values must be stored.
  r.earnedRuns[40] = 19;
  r.runsAllowed[40] = 19;
  ASSERT_EQ(client_.Take({Keyword::FieldBaserun, FieldingBaserunningMessage(Keyword::FieldBaserun, r)}), "");
  // 20 is the first value left out and 25 lies well past it, so both figures must stay at 19.
  r.earnedRuns[40] = 20;
  r.runsAllowed[40] = 25;
  // The client already knows the true 300. The message can carry no more than 255, and storing
  // that would lower the figure.
  Player(1, 14).Batting(2).Set(bl::RunsBattedIn, 300);
  r.runsBattedIn[1][2][1][14] = 300;  // goes as 255
  // Player 12 has nothing stored yet, so for him the 255 is taken as it stands.
  r.runsBattedIn[1][2][1][12] = 255;  // a true 255
  r.runs[2][1][12] = 9;
  ASSERT_EQ(client_.Take({Keyword::FieldBaserun, FieldingBaserunningMessage(Keyword::FieldBaserun, r)}), "");
  const auto pitching = Player(2, 40).Pitching(3);
  EXPECT_EQ(pitching.Get(pl::EarnedRuns), 19);
  EXPECT_EQ(pitching.Get(pl::RunsAllowed), 19);
  EXPECT_EQ(Player(1, 14).Batting(2).Get(bl::RunsBattedIn), 300) << "the figure above a byte stays";
  EXPECT_EQ(Player(1, 12).Batting(2).Get(bl::RunsBattedIn), 255);
  // Runs are kept in the extra batting record, apart from the hits and runs batted in.
  EXPECT_EQ(Player(1, 12).BattingExtra(2).Get(be::Runs), 9);
}

TEST_F(StatsMessagesTest, ThePlayoffDigestFillsThePlayoffLines) {
  FieldingBaserunningRecord r = Digest();
  // Sets 2 and 3 get the same figures, here and in the next two lines, so the test does not depend
  // on which set a playoff line is filled from.
  r.fielding[2][6] = r.fielding[3][6] = {3, 4, 5, 1, 0, 0, 0};
  r.runs[2][1][12] = r.runs[3][1][12] = 2;
  r.runsBattedIn[2][2][1][12] = r.runsBattedIn[2][3][1][12] = 6;
  r.earnedRuns[40] = 3;
  ASSERT_EQ(client_.Take({Keyword::FieldBaserunPlayoff, FieldingBaserunningMessage(Keyword::FieldBaserunPlayoff, r)}), "");
  EXPECT_EQ(Playoff(2, 45).Fielding(6).Get(fl::Assists), 5);
  EXPECT_EQ(Playoff(1, 12).BattingExtra().Get(be::Runs), 2);
  EXPECT_EQ(Playoff(1, 12).Batting(2).Get(bl::RunsBattedIn), 6);
  EXPECT_EQ(Playoff(2, 40).Pitching().Get(pl::EarnedRuns), 3);
  EXPECT_EQ(Player(1, 12).BattingExtra(2).Get(be::Runs), 0) << "the regular lines are not touched";
}

// The engine's calls reach the host's sender in force: after a plate
// appearance the six in their order and the situation, the playoff ones in a
// regular-season game too; at the game's end the batter's and pitcher's, once.
TEST_F(StatsMessagesTest, TheHostSendsThemInTheirOrderWhileInForce) {
  std::vector<std::string> sent;
  {
    // Building the sender puts it in force and the end of this block takes it out again. The
    // callback keeps the keyword without its padding and returns true to say that the message went
    // out.
    HostStatistics host([&](std::string_view message) {
      sent.emplace_back(platform::RTrim(std::string(message.substr(0, 20))));
      return true;
    });
    engine::SendPlayUpdates();
    engine::TheGameDonePeer().SendGameDoneMessages();
    // The engine's call above has already sent the closing four, so this one must add nothing: 7
    // messages after the play and 4 at the end make 11.
    host.SendGameEnd();
    EXPECT_TRUE(host.GameEndSent());
  }
  EXPECT_EQ(sent, (std::vector<std::string>{"FIELDBASERUN", "FIELDBASERUNPLAYOFF", "BATTER", "BATTERPLAYOFF", "PITCHER",
                                            "PITCHERPLAYOFF", "UPDATE", "BATTER", "BATTERPLAYOFF", "PITCHER",
                                            "PITCHERPLAYOFF"}));
  // Emptied so that a message sent after the block would be seen.
  sent.clear();
  engine::SendPlayUpdates();
  EXPECT_TRUE(sent.empty()) << "out of force, the engine's calls send nothing";
}

}  // namespace
}  // namespace halvar::netplay
