// The injury lines of a play, whether the player stays in, and the league's
// injury history entries.
#include <gtest/gtest.h>

#include "engine/pitch/game_services_test_support.h"
#include "league/files/teams.h"
#include "platform/files.h"
#include "records/stat_lines.h"
#include "records/team_record.h"

namespace halvar::engine::testing_services {
namespace {

// Steers the injury announcements with queued random draws, so the wording, the injury kind and
// the player's fate are known in advance. A test queues the draws in the order they are taken,
// calls one announcement, then checks the play lines, the game notes and the league's history
// file. The fixture's injured man is player 8 of side 1, the batting side.
class InjuryLinesTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    engine::TheGame().Today.month = 5;
    engine::TheGame().Today.day = 7;
    // The side leads to the club by this number: side 1 is club 3, whose city "Boston" appears in
    // the history line.
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 4;
    league::League().teams.TeamTable[3].Set(records::team::City, "Boston");
    auto& p = Name(1, 8, "Harry", "Hooper");
    // Equal games at two positions make a tie, so the expected "LF" also checks how ties are
    // settled.
    p.Fielding(9, 1).Set(records::fielding_line::Games, std::uint8_t{80});
    p.Fielding(7, 1).Set(records::fielding_line::Games, std::uint8_t{80});
    p.BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{150});  // no pitcher
    // The play lines use this name, while the history line takes first and last name from the
    // player's record.
    TheGame().InjuredPlayerName = "Hooper";
    TheGame().GameType = league::GameKind::League;
    TheGame().FieldingSide = 2;
  }
  std::string History() {
    // A missing file reads as empty text here, so tests that need the file to be absent ask
    // FileExists instead.
    return platform::ReadWholeFile(LeagueFile("BBInjuryHistory.txt")).value_or("");
  }
  // The date is padded to 8 characters and the city to 16, and the line ends with a carriage
  // return and line feed.
  const std::string kGameOnly = "May 7   Boston          Harry Hooper LF (Game Only)\r\n";
};

TEST_F(InjuryLinesTest, PitcherInjuryLinesAndCodes) {
  // The draw picks the wording as well as the kind: 2 and 5 word the blister differently, yet both
  // give code 66.
  const struct { int r; const char* text; int code; } cases[] = {
      {2, " is leaving with a blister", 66}, {5, " is out with a blister", 66},
      {7, " is out with a sore arm", 12},    {8, " is leaving with a sore arm", 12}};
  for (const auto& c : cases) {
    // Without this reset the next case's text would go to a later line and Line(1) would still
    // hold the first one's.
    TheGame().PlayLineCount = 0;
    // The pitcher's name is taken from MessageText, not from the InjuredPlayerName set by the
    // fixture.
    league::League().MessageText = "Grove";
    // Draw(7, 10) is 0.65, the uniform from which RandomNumber(10) gives 7.
    formulas::QueueRandomValues({Draw(c.r, 10)});
    AnnouncePitcherInjury();
    EXPECT_EQ(Line(1), Padded(std::string("Grove") + c.text));
    EXPECT_EQ(TheGame().InjuryKindCode, c.code);
  }
}

TEST_F(InjuryLinesTest, BatterLegInjuryAndTheHitBatter) {
  Finder().BatterName = "Foxx";
  const struct { int r; const char* text; int code; } cases[] = {
      {3, " tweaked a hamstring", 3}, {4, " tweaked a calf muscle", 59},
      {6, " rolled an ankle", 1},     {10, " turned an ankle", 1}};
  for (const auto& c : cases) {
    TheGame().PlayLineCount = 0;
    TheGame().ResultCode = ResultCode::Single;
    formulas::QueueRandomValues({Draw(c.r, 10)});
    AnnounceBatterLegInjury();
    EXPECT_EQ(Line(1), Padded(std::string("Foxx") + c.text));
    EXPECT_EQ(TheGame().InjuryKindCode, c.code);
  }
  TheGame().PlayLineCount = 0;
  TheGame().ResultCode = ResultCode::HitByPitch;
  // A hit batter takes two draws. The first still sets a leg injury's kind, but the line says only
  // that he looks hurt, and it stands in place of the leg line instead of following it.
  formulas::QueueRandomValues({Draw(1, 10), Draw(9, 10)});
  const auto before = formulas::RandomDrawCount();
  AnnounceBatterLegInjury();
  EXPECT_EQ(formulas::RandomDrawCount() - before, 2u);
  EXPECT_EQ(Line(1), Padded("Foxx looks hurt"));
  EXPECT_EQ(TheGame().PlayLineCount, 1);
  EXPECT_EQ(TheGame().InjuryKindCode, 3);  // the draw's kind stays
}

TEST_F(InjuryLinesTest, AnInjuryIsToldThenADotLine) {
  formulas::QueueRandomValues({Draw(4, 10)});
  AnnounceInjury();
  EXPECT_EQ(Line(1), Padded("Hooper was hurt on the play"));
  EXPECT_EQ(Line(2), Padded(".."));
}

TEST_F(InjuryLinesTest, LeavingTheGameAddsANoteAndAHistoryLine) {
  // The game note below has to carry this inning.
  TheGame().Inning = 6;
  formulas::QueueRandomValues({Draw(2, 10)});
  AnnounceInjuryLeavesGame(1, 8);
  EXPECT_EQ(Line(1), Padded("Hooper is heading for the dugout"));
  EXPECT_EQ(TheGame().GameNoteCount, 1);
  EXPECT_EQ(TheGame().GameNoteText[1], "injured, out today");
  EXPECT_EQ(TheGame().GameNoteInning[1], 6);
  EXPECT_EQ(TheGame().GameNotePlayer[1], 8);
  EXPECT_EQ(TheGame().GameNoteSide[1], 1);
  // Right and left field tie at 80: left field (7) comes first.
  EXPECT_EQ(History(), kGameOnly);
  EXPECT_EQ(TheGame().InjuryTextCount, 1);
  // The list kept in the game holds the same text as the file without its two line-ending
  // characters.
  EXPECT_EQ(TheGame().InjuryTexts[1], kGameOnly.substr(0, kGameOnly.size() - 2));
}

TEST_F(InjuryLinesTest, StayingInMayMeanPlayingHurt) {
  TheGame().InjuryKindCode = 1;  // the kind the injury line gave: none is drawn for him
  // r = 6: "but he'll stay in the game"; second r = 9; formulas::RandomNumber(3) = 1; an unused draw.
  formulas::QueueRandomValues({Draw(6, 10), Draw(9, 10), Draw(1, 3), Draw(5, 10)});
  AnnounceInjuryStaysIn(1, 8);
  EXPECT_EQ(Line(1), Padded("but he'll stay in the game"));
  EXPECT_EQ(Line(2), Padded("he'll play at reduced effectiveness"));
  // The mark is text: "1" for a player who plays hurt, empty for one who does not.
  EXPECT_EQ(TheGame().PlayingHurt[1][8], "1");
  EXPECT_EQ(History(), "May 7   Boston          Harry Hooper LF (Temporary)\r\n");

  // Otherwise only the staying line.
  TheGame().PlayLineCount = 0;
  // The second draw is 9 as before, so the draw out of three decides: 1 made him play hurt, 2 does
  // not. The first draw changes only the wording.
  formulas::QueueRandomValues({Draw(1, 10), Draw(9, 10), Draw(2, 3)});
  AnnounceInjuryStaysIn(1, 8);
  EXPECT_EQ(Line(1), Padded("but Hooper will remain in the game"));
  EXPECT_EQ(TheGame().PlayLineCount, 1);
}

TEST_F(InjuryLinesTest, TheHitCatcherStaysInWithoutPlayingHurt) {
  TheGame().InjuryKindCode = 1;  // the kind the injury line gave: none is drawn for him
  // Side 1 now fields with player 8 at position 2, which makes the injured man the catcher who was
  // hit.
  TheGame().FieldingSide = 1;
  TheGame().FieldersByPosition[1][2] = 8;
  TheGame().CatcherHitMark = 1;
  formulas::QueueRandomValues({Draw(3, 10), Draw(8, 10)});
  const auto before = formulas::RandomDrawCount();
  AnnounceInjuryStaysIn(1, 8);
  // Exactly two draws: the draw out of three that could make him play hurt is not taken. One draw
  // more or less would shift every later result of a seeded game.
  EXPECT_EQ(formulas::RandomDrawCount() - before, 2u);
  EXPECT_EQ(Line(1), Padded("he's okay"));
  EXPECT_EQ(TheGame().PlayingHurt[1][8], "");
}

TEST_F(InjuryLinesTest, TheNinthInjuryGoesToTheFileOnly) {
  for (int i = 1; i <= 9; ++i) {
    formulas::QueueRandomValues({Draw(10, 10)});
    AnnounceInjuryLeavesGame(1, 8);
  }
  // The list in the game stops at eight entries, while the file below goes on to take all nine.
  EXPECT_EQ(TheGame().InjuryTextCount, 8);
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += kGameOnly;
  EXPECT_EQ(History(), nine);
}

TEST_F(InjuryLinesTest, ExhibitionGamesWriteNoHistory) {
  TheGame().GameType = league::GameKind::Exhibition;
  formulas::QueueRandomValues({Draw(8, 10)});
  AnnounceInjuryLeavesGame(1, 8);
  EXPECT_EQ(Line(1), Padded("he'll have to leave the game"));
  // The note belongs to the game itself and is kept in an exhibition too; only the league's
  // history and its list are skipped.
  EXPECT_EQ(TheGame().GameNoteCount, 1);
  EXPECT_FALSE(platform::FileExists(LeagueFile("BBInjuryHistory.txt")));
  EXPECT_EQ(TheGame().InjuryTextCount, 0);
}

TEST_F(InjuryLinesTest, AMissingLeagueFolderGetsAMessageAndNoFile) {
  league::League().folders.LeagueFolder = "C:\\nowhere\\";
  formulas::QueueRandomValues({Draw(8, 10)});
  AnnounceInjuryLeavesGame(1, 8);
  EXPECT_FALSE(platform::FileExists(platform::HostPath("C:\\nowhere\\BBInjuryHistory.txt")));
  EXPECT_FALSE(dialogs.messages.empty());
  // The failed write does not hold back the announcement, so the play still tells that he leaves.
  EXPECT_EQ(Line(1), Padded("he'll have to leave the game"));
}

TEST_F(InjuryLinesTest, APlayerWithoutFieldingGamesIsADesignatedHitter) {
  // Only batting games are set. With no games at any position there is none to name, so "DH" is
  // written.
  Name(1, 9, "Jack", "Doe").BattingExtra(1).Set(records::batting_extras::Games, std::int16_t{12});
  formulas::QueueRandomValues({Draw(8, 10)});
  AnnounceInjuryLeavesGame(1, 9);
  EXPECT_EQ(History(), "May 7   Boston          Jack Doe DH (Game Only)\r\n");
}

}  // namespace
}  // namespace halvar::engine::testing_services
