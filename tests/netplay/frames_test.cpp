// Messages as they go on the wire, byte for byte, and back through the readers.
#include <gtest/gtest.h>

#include <string>

#include "netplay/messages.h"

namespace halvar::netplay {
namespace {

// Spells out padding by count so a row shows its own arithmetic: "ID-REQUEST" has 10 characters
// and needs 10 blanks to fill the 20-byte keyword field.
std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The bytes are the whole message, keyword field included, so a payload offset k is byte 20 + k of
// the frame handed to a reader.
Frame AsFrame(Keyword keyword, std::string bytes) { return Frame{keyword, std::move(bytes)}; }

TEST(NetMessages, ShortMessagesAreExactBytes) {
  struct Case {
    const char* name;
    std::string built;
    std::string expected;
  };
  // Ten characters more than a chat message keeps: the built message must stop at 20 + 60 = 80
  // bytes.
  const std::string sixtyOdd = std::string(70, 'x');
  // Both images stay empty, yet the slot still stands at byte 6220, because the builder fills them
  // to full width: 20 for the keyword, 1200 and 5000 for the two images. The substr below runs to
  // the end of the message, so it also proves that nothing follows the index.
  PlayerGameData lastPlayer;
  lastPlayer.slot = 2;
  lastPlayer.index = 100;
  const Case cases[] = {
      {"challenge", ClientChallengeMessage(true), "CLIENT-CHALLENGE    Y"},
      {"no challenge", ClientChallengeMessage(false), "CLIENT-CHALLENGE    N"},
      {"viewed", ControlMessage(Keyword::ClientViewedPlay), "CLIENT-VIEWED-PBP   "},
      {"id request", ControlMessage(Keyword::IdRequest), "ID-REQUEST" + Blanks(10)},
      {"ok", ControlMessage(Keyword::Ok), "OK" + Blanks(18)},
      {"three-letter name", HereIsMyNameMessage(" Abe "), "HERE IS MY NAME" + Blanks(5) + "Abe" + Blanks(22)},
      {"chat cut to 60", ChatMessage(sixtyOdd), "CHAT" + Blanks(16) + std::string(60, 'x')},
      {"short chat padded", ChatMessage("hi"), "CHAT" + Blanks(16) + "hi" + Blanks(58)},
      {"ruling", CloseChallengeMessage(1), "CLOSE-CHALLENGE     1"},
      {"send runner", BaseCoachChoiceMessage(true), "BASECOACHCHOICE     Y"},
      {"player 100 of slot 2 ends", PlayerGameDataMessage(lastPlayer).substr(6220), "2  100"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(NetMessages, EveryBuilderFillsItsKeywordsLength) {
  // The texts are deliberately longer than their fields (200 for a chat of 60, 80 for a question
  // of 50) and the other records are left at their defaults. Either way the size must equal the
  // keyword table's, since one field of the wrong width would shift all that stand behind it.
  const struct {
    Keyword keyword;
    std::string built;
  } cases[] = {
      {Keyword::Chat, ChatMessage(std::string(200, 'y'))},
      {Keyword::PlayerGameData, PlayerGameDataMessage({std::string(1300, 'p'), "", 1, 1})},
      {Keyword::PlayCall, PlayCallMessage({})},
      {Keyword::PlayBox, PlayBoxMessage({})},
      {Keyword::Lineup, LineupMessage({}, 1)},
      {Keyword::BaseCoach, BaseCoachMessage({std::string(80, 'q'), 2, 7, 5, std::string(80, 'l'), 0})},
      {Keyword::Replay, ReplayMessage({"STEAL-SAFE", 7, 1, false, true, "Smith"})},
      {Keyword::HereIsMyName, HereIsMyNameMessage(std::string(40, 'n'))},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.built.size(), Entry(c.keyword).totalLength) << Entry(c.keyword).text;
    EXPECT_EQ(c.built.substr(0, 20), KeywordField(c.keyword));
  }
}

TEST(NetMessages, FixedPositionsOfTheTextMessages) {
  // Bytes 72 to 74 are three one-character fields side by side: the 2 as it is, then true as 1 and
  // false as 0, which gives "210".
  const std::string replay = ReplayMessage({"STEAL-SAFE", 7, 2, true, false, "Smith"});
  EXPECT_EQ(replay.substr(70, 2), "7 ");  // the reversal chance 7 per cent
  EXPECT_EQ(replay.substr(72, 3), "210");
  // After the 50 characters of the question come side 2 at byte 70, fielder 7 at 71 and the runner
  // in the three bytes from 72, so runner 5 reads "5  ".
  const std::string coach = BaseCoachMessage({std::string(60, 'q'), 2, 7, 5, "single", 1});
  EXPECT_EQ(coach.substr(20, 50), std::string(50, 'q'));  // a long question is cut to 50
  EXPECT_EQ(coach.substr(70, 5), "275  ");  // a one-digit runner, then two blanks
  EXPECT_EQ(coach.back(), '1');
  // The fielder travels as the first digit of his number: none as 0, 12 as 1.
  for (const auto& [fielder, sent] : {std::pair{0, '0'}, std::pair{12, '1'}}) {
    const std::string m = BaseCoachMessage({"Throw home?", 1, fielder, 3, "", 0});
    EXPECT_EQ(m[71], sent) << fielder;
    const auto read = ReadBaseCoach(AsFrame(Keyword::BaseCoach, m));
    ASSERT_TRUE(read) << read.problem;
    // The trip loses the second digit, so fielder 12 comes back as 1. The check compares with the
    // digit that was sent, not with the number given to the builder.
    EXPECT_EQ(read.value->fielder, sent - '0');
  }
}

TEST(NetMessages, RecordsComeBackAsSent) {
  PlayCallRecord call;
  call.playCall = "5 Steal-12";
  call.infieldAlignment = "Double Play";
  // Sides and players count from 1 in these tables: this is player 40 of side 2. A value far into
  // the second side's row shows up a wrong row length, which player 1 of side 1 would not.
  call.warmUpState[2][40] = 1;
  call.pickoffBase = 2;
  call.runnerHoldMode = "H";
  call.noThrow = true;
  call.squeezeType = "SAFETY";
  call.outfieldAlignment = "Deep";
  const auto readCall = ReadPlayCall(AsFrame(Keyword::PlayCall, PlayCallMessage(call)));
  ASSERT_TRUE(readCall) << readCall.problem;
  EXPECT_EQ(readCall.value->playCall, "5 Steal-12");
  EXPECT_EQ(readCall.value->warmUpState[2][40], 1);
  EXPECT_EQ(readCall.value->pickoffBase, 2);
  EXPECT_TRUE(readCall.value->noThrow);
  EXPECT_EQ(readCall.value->squeezeType, "SAFETY");
  EXPECT_EQ(readCall.value->outfieldAlignment, "Deep");

  PlayBoxRecord box;
  box.playCallTurn = "OFFENSE";
  box.battingSide = 2;
  box.fieldingSide = 1;
  box.stealChance = {0, -5, 40, 3};
  box.playoffGame = "Y";
  box.balls = 3;
  box.strikes = 2;
  // Chosen to need two bytes: 777 is 3 * 256 + 9, so a reader that took the low byte alone would
  // return 9.
  box.parkIndex = 777;
  box.shownSlotPositions[2][9] = 8;
  box.hideRealStats = 1;
  const auto readBox = ReadPlayBox(AsFrame(Keyword::PlayBox, PlayBoxMessage(box)));
  ASSERT_TRUE(readBox) << readBox.problem;
  EXPECT_EQ(readBox.value->playCallTurn, "OFFENSE");
  EXPECT_EQ(readBox.value->stealChance[1], 0);  // a negative chance travels as 0
  EXPECT_EQ(readBox.value->stealChance[2], 40);
  EXPECT_EQ(readBox.value->parkIndex, 777);
  EXPECT_EQ(readBox.value->shownSlotPositions[2][9], 8);

  LineupPayload lineup;
  lineup.battingOrder[1] = 12;
  lineup.fieldersByPosition[1] = 30;
  lineup.slotPositions[1] = 6;
  lineup.warmUpState[2][31] = 2;
  // Twenty is the most this message may claim, as 21 is refused further down. Filling the last
  // entry checks the end of the list as well as the count.
  lineup.pitchersUsedCount[1] = 20;
  lineup.pitchersUsed[1][20] = 99;
  lineup.lineupSize = 9;
  lineup.runnerOnBase[3] = 12;
  lineup.sideUsesDh[2] = "Y";
  lineup.substitutionKind = 91;
  lineup.moundTrip = true;
  lineup.dhSlot[2] = 4;
  const auto readLineup = ReadLineup(AsFrame(Keyword::Lineup, LineupMessage(lineup, 2)), 2);
  ASSERT_TRUE(readLineup) << readLineup.problem;
  EXPECT_EQ(readLineup.value->battingOrder[1], 12);
  EXPECT_EQ(readLineup.value->warmUpState[2][31], 2);
  EXPECT_EQ(readLineup.value->pitchersUsed[1][20], 99);
  EXPECT_EQ(readLineup.value->runnerOnBase[3], 12);
  EXPECT_EQ(readLineup.value->sideUsesDh[2], "Y");
  EXPECT_TRUE(readLineup.value->moundTrip);
  EXPECT_EQ(readLineup.value->dhSlot[2], 4);

  // Both images have exactly their field's width, so nothing is padded or cut and the extra image
  // can be compared whole.
  PlayerGameData player{std::string(1200, 'a'), std::string(5000, 'b'), 2, 100};
  const auto readPlayer = ReadPlayerGameData(AsFrame(Keyword::PlayerGameData, PlayerGameDataMessage(player)));
  ASSERT_TRUE(readPlayer) << readPlayer.problem;
  EXPECT_EQ(readPlayer.value->slot, 2);
  EXPECT_EQ(readPlayer.value->index, 100);
  EXPECT_EQ(readPlayer.value->extraImage, player.extraImage);

  const auto readCoach = ReadBaseCoach(AsFrame(Keyword::BaseCoach, BaseCoachMessage({"Send Ruth home?", 1, 9, 100, "fly", 0})));
  ASSERT_TRUE(readCoach) << readCoach.problem;
  EXPECT_EQ(readCoach.value->question, "Send Ruth home?");
  EXPECT_EQ(readCoach.value->runner, 100);
}

// The message with its bytes from `at` (0-based) replaced by `bytes`.
std::string With(std::string message, std::size_t at, std::string_view bytes) {
  // As many bytes are taken out as are put in, so the other fields keep their offsets, provided
  // the new bytes end within the message.
  message.replace(at, bytes.size(), bytes);
  return message;
}
// A plain 0 in a table row lands here, as turning an int into a char ranks above building a
// string_view from a null pointer. The view points at the parameter, which outlives the inner
// call.
std::string With(std::string message, std::size_t at, char value) {
  return With(std::move(message), at, std::string_view(&value, 1));
}

TEST(NetMessages, BadFieldsAreRefusedWithTheirReason) {
  const std::string lineup = LineupMessage({}, 1);
  // A play is named here because a call without one is refused for that alone, and the rows below
  // would then fail for the wrong reason.
  const std::string call = PlayCallMessage({"1 Pitch", "", {}, 0, "", false, "NONE", ""});
  PlayBoxRecord goodBox;
  goodBox.playCallTurn = "DEFENSE";
  goodBox.parkIndex = 5;
  const std::string box = PlayBoxMessage(goodBox);
  const std::string coach = BaseCoachMessage({"Send him?", 1, 8, 3, "", 0});
  const std::string player = PlayerGameDataMessage({"", "", 1, 1});
  struct Case {
    const char* name;
    Keyword keyword;
    std::string bytes;
    const char* reason;
  };
  // Offsets into the byte messages are written as 20 plus the payload offset, those into the text
  // messages from the message's start. 255 and 200 must be read as unsigned bytes: as signed ones
  // they would be negative and slip under an upper limit. An 8 in the park's high byte turns park
  // 5 into 8 * 256 + 5 = 2053.
  const Case cases[] = {
      {"255 pitchers used", Keyword::Lineup, With(lineup, 20 + 432, char(255)), "past 20"},
      {"21 pitchers used", Keyword::Lineup, With(lineup, 20 + 433, 21), "past 20"},
      {"batting order past the roster", Keyword::Lineup, With(lineup, 20 + 0, 101), "past 100"},
      {"lineup of no players", Keyword::Lineup, With(lineup, 20 + 474, 0), "lineup size"},
      {"unknown substitution", Keyword::Lineup, With(lineup, 20 + 480, 50), "substitution kind"},
      {"runner past the roster", Keyword::Lineup, With(lineup, 20 + 476, char(200)), "runner"},
      {"no play called", Keyword::PlayCall, PlayCallMessage({}), "no play"},
      {"pickoff at a fourth base", Keyword::PlayCall, With(call, 20 + 235, 4), "pickoff base"},
      {"hold mode unknown", Keyword::PlayCall, With(call, 20 + 236, 'X'), "hold mode"},
      {"park 0", Keyword::PlayBox, With(box, 20 + 79, std::string_view("\0\0", 2)), "park"},
      {"park past the table", Keyword::PlayBox, With(box, 20 + 80, 8), "park"},
      {"both sides batting", Keyword::PlayBox, With(box, 20 + 21, 1), "sides"},
      {"four balls", Keyword::PlayBox, With(box, 20 + 47, 4), "count"},
      {"question for side 3", Keyword::BaseCoach, With(coach, 70, '3'), "side"},
      {"fielder not a digit", Keyword::BaseCoach, With(coach, 71, 'x'), "fielder"},
      {"runner 255", Keyword::BaseCoach, With(coach, 72, "255"), "runner"},
      {"slot 3", Keyword::PlayerGameData, With(player, 6220, '3'), "team slot"},
      {"index 0", Keyword::PlayerGameData, With(player, 6223, '0'), "player index"},
      {"index not digits", Keyword::PlayerGameData, With(player, 6224, 'x'), "player index"},
  };
  for (const auto& c : cases) {
    const Frame frame = AsFrame(c.keyword, c.bytes);
    std::string problem;
    // The readers return different types, so just the problem text is carried out of the switch. A
    // row with a new keyword needs its own case, or the default hands it to the player reader.
    switch (c.keyword) {
      case Keyword::Lineup: problem = ReadLineup(frame, 1).problem; break;
      case Keyword::PlayCall: problem = ReadPlayCall(frame).problem; break;
      case Keyword::PlayBox: problem = ReadPlayBox(frame).problem; break;
      case Keyword::BaseCoach: problem = ReadBaseCoach(frame).problem; break;
      default: problem = ReadPlayerGameData(frame).problem; break;
    }
    EXPECT_NE(problem.find(c.reason), std::string::npos) << c.name << ": " << problem;
    // rfind from position 0 can match at the very start alone, so this asks that the problem begin
    // with the message's keyword.
    EXPECT_EQ(problem.rfind(std::string(Entry(c.keyword).text), 0), 0u) << c.name << " names its message";
  }
}

TEST(NetMessages, GameDataChecksTeamsSidesAndPark) {
  // Starts from zeros and sets the few fields the reader insists on. Image offset k is message
  // byte 20 + k, which is how the rows below address it.
  std::string image(665, '\0');
  image[0] = 3;
  image[1] = 7;
  image[2] = 1;  // client side
  image[3] = 2;  // host side
  image[5] = 10; // park 10
  image[48] = 9;
  image[49] = 9;
  image[364] = 1;
  image[365] = 2;
  const std::string good = RecordFrame(Keyword::GameData, {{image, 1000}});
  // The unspoiled message must pass first; that makes the one changed byte the cause of each
  // refusal below.
  ASSERT_TRUE(ReadGameData(AsFrame(Keyword::GameData, good)));
  const struct {
    const char* name;
    std::size_t at;
    char value;
  } cases[] = {{"team 81", 0, 81}, {"team 0", 1, 0}, {"one side for both", 3, 1}, {"park 0", 5, 0},
               {"21 pitchers", 362, 21}, {"runner 101", 370, 101}, {"lineup of 11", 48, 11}};
  for (const auto& c : cases) {
    EXPECT_FALSE(ReadGameData(AsFrame(Keyword::GameData, With(good, 20 + c.at, c.value)))) << c.name;
  }
}

TEST(NetMessages, PeerTextIsShownPlain) {
  // The literal is split after \x01 because a hex escape takes every hex digit that follows, and
  // "\x01b" would be the single character 0x1b. The control character between the letters becomes
  // a blank, while the blanks and newline at the ends go.
  EXPECT_EQ(PeerText("  a\x01" "b\n "), "a b");
  EXPECT_EQ(PeerText("Jos\xe9"), "Jos\xc3\xa9");  // the wire's one-byte code page, shown as UTF-8
}

}  // namespace
}  // namespace halvar::netplay
