/*
 * Runs the season-change tools on a written fixture league and checks the records they leave on
 * disk. The tools covered advance the year, clear transaction marks, correct years for a
 * projection and import ratings from another season's player file. Each test prepares the fixture,
 * writes the league and only then runs the tool. Refusals are checked by comparing the league
 * folder before and after.
 */
#include "devtools/feeds/new_season.h"
#include "league/files/folders.h"

#include <gtest/gtest.h>

#include "devtools/feeds/feeds_fixture.h"
#include "league/corrections/list_files.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {
namespace {

namespace pr = records::player;
namespace tr = records::team;
using halvar::testing::FixtureLeague;

class NewSeasonTest : public ::testing::Test {
 protected:
  // Reads the record from the league's file, not from the loaded tables, so the tests see only
  // what a tool saved.
  records::PlayerRecord Stored(int n) { return FixtureLeague::ReadRecord<records::PlayerRecord>("BBPLAYER", n); }
  FixtureLeague fixture;
  DevtoolSettings settings;
  test::RecordingOutput out;
};

// The button asks nothing, says nothing and keeps no mark: a second click
// takes the league on another year.
TEST_F(NewSeasonTest, TheNewYearAdvancesAtEachClickWithoutAQuestion) {
  fixture.Player(1).Set(pr::Age, 29);
  // The new year also resets the months: a player who was available to June is available to
  // December again.
  fixture.Player(1).Set(pr::AvailableToMonth, 6);
  test::WriteLeague(fixture);
  ASSERT_EQ(NewYearTool(settings, out), 0) << out.Last();
  EXPECT_EQ(Stored(1).Get(pr::Age), 30);
  EXPECT_EQ(Stored(1).Get(pr::Year), 1991);
  EXPECT_EQ(Stored(1).Get(pr::AvailableToMonth), 12);
  EXPECT_EQ(FixtureLeague::ReadRecord<records::TeamRecord>("Teamdata", 41).Get(tr::Year), 1991);
  ASSERT_EQ(NewYearTool(settings, out), 0) << out.Last();
  EXPECT_EQ(Stored(1).Get(pr::Age), 31);
  EXPECT_EQ(FixtureLeague::ReadRecord<records::TeamRecord>("Teamdata", 41).Get(tr::Year), 1992);
  EXPECT_TRUE(out.questions.empty());
  EXPECT_TRUE(out.messages.empty());
}

// (A club's year past its field is mended by the team load before the tool sees it.)
TEST_F(NewSeasonTest, AnAgeOf255IsRefusedNamedAndNothingWritten) {
  // 255 is the most a byte can hold, so one more year would not fit.
  fixture.Player(7).Set(pr::Age, 255);
  test::WriteLeague(fixture);
  // Read after the league is written and before the tool runs, so that any difference is the
  // tool's doing.
  const auto before = test::LeagueFiles();
  EXPECT_EQ(NewYearTool(settings, out), 1);
  EXPECT_NE(out.Last().find("Fenn Arnquist of team 2"), std::string::npos) << out.Last();
  EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
}

TEST_F(NewSeasonTest, TheFirstStepClearsTransactionMarksAndTheCorrectionSetsYears) {
  fixture.Player(3).Set(pr::OriginalTeam, "PEL");
  fixture.Player(3).Set(pr::AcquiredFromTeam, "PEL");
  fixture.Player(3).Set(pr::DraftRound, 4);
  test::WriteLeague(fixture);
  ASSERT_EQ(ProjectionFirstStepTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "DONE!");
  const auto p = Stored(3);
  // A cleared club code is three blanks, the full width of the field, not an empty text.
  EXPECT_EQ(p.Get(pr::OriginalTeam), "   ");
  EXPECT_EQ(p.Get(pr::AcquiredFromTeam), "   ");
  EXPECT_EQ(p.Get(pr::OriginalTeamMark), 99);
  EXPECT_EQ(p.Get(pr::DraftRound), 0);
  EXPECT_EQ(p.Get(pr::Year), 1990);
  // Answers no: the tool asks its question, returns 0 and leaves the year at 1990.
  test::RecordingOutput no(false);
  EXPECT_EQ(CorrectPlayerYearTool(settings, no), 0);
  EXPECT_EQ(no.questions, std::vector<std::string>{"Correct Years? Projection Year=2020"});
  EXPECT_EQ(Stored(3).Get(pr::Year), 1990);
  ASSERT_EQ(CorrectPlayerYearTool(settings, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Complete!");
  EXPECT_EQ(FixtureLeague::ReadRecord<records::TeamRecord>("Teamdata", 2).Get(tr::Year), 2020);
  // The players' year is one less than the clubs': 2019 under a projection year of 2020.
  for (int n : {1, 7, 14}) EXPECT_EQ(Stored(n).Get(pr::Year), 2019);
}

// In a projection's folder the year correction takes the leading blanks off
// every last name, and a listed player off the clubs (no team load fills his
// innings) gets nine innings a game where he has none.
TEST_F(NewSeasonTest, TheCorrectionInAProjectionFolderFillsAListedPlayersInnings) {
  namespace fl = records::fielding_line;
  auto& folders = league::League().folders;
  // Changed before the league is written, so that the fixture's files go into the projection
  // folder, which has to exist by then.
  folders.LeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\BB2020 Projection\\";
  std::filesystem::create_directories(platform::HostPath(folders.LeagueFolder));
  // Two copies of player 3 on team 99 with the same games, so that only the list can set them
  // apart. Position 6 has 20 games and no innings, which gives 20 * 9 = 180. Position 4 has 5
  // games, but its 33 innings are already there and are not replaced by 45.
  for (int n : {15, 16}) {
    auto& p = fixture.Player(n);
    p = fixture.Player(3);
    p.Set(pr::TeamNumber, 99);
    p.Set(pr::RecordNumber, n);
    p.Fielding(6, 1).Set(fl::Games, 20);
    p.Fielding(4, 1).Set(fl::Games, 5);
    p.Set(pr::InningsAtPosition, 4, 33);
  }
  // The list below names him without these blanks, and the stored name must come out without them
  // too.
  fixture.Player(15).Set(pr::LastName, "  Larrabee");
  fixture.Player(16).Set(pr::LastName, "Tolliver");
  test::WriteLeague(fixture);
  test::WriteAt("C:\\Halvar\\" + std::string(kProjectionInningsFile), "# the one listed\n\"Larrabee\"\n");
  // Makes the tool read the list just written and not one loaded earlier; the reset at the end
  // keeps this list from later tests.
  league::corrections::lists::ResetCorrectionLists();
  ASSERT_EQ(CorrectPlayerYearTool(settings, out), 0) << out.Last();
  const auto listed = Stored(15), other = Stored(16);
  EXPECT_EQ(listed.Get(pr::LastName).rfind("Larrabee", 0), 0u) << listed.Get(pr::LastName);
  EXPECT_EQ(listed.Get(pr::InningsAtPosition, 6), 180);
  EXPECT_EQ(listed.Get(pr::InningsAtPosition, 4), 33) << "innings already there stay";
  EXPECT_EQ(listed.Get(pr::InningsAtPosition, 1), 0) << "a pitcher's are not filled";
  // Same games as the listed player, but not on the list, so nothing is filled.
  EXPECT_EQ(other.Get(pr::InningsAtPosition, 6), 0);
  league::corrections::lists::ResetCorrectionLists();
}

TEST_F(NewSeasonTest, RatingsComeFromTheChosenSeasonsNamesakesAndAMissingSeasonIsNamed) {
  test::WriteLeague(fixture);
  // An argument picks the season to import from.
  settings.args = {"1989"};
  const auto before = test::LeagueFiles();
  EXPECT_EQ(RatingsImportTool(settings, out), 1);
  EXPECT_NE(out.Last().find("BB1989"), std::string::npos) << out.Last();
  EXPECT_EQ(test::Differing(test::LeagueFiles(), before), std::vector<std::string>{});
  // The failed run must not create the source file it was looking for.
  EXPECT_FALSE(platform::FileExists(platform::HostPath("c:\\vantrel-data\\baseball\\seasons\\BB1989\\BBPLAYER")));
  // Two source entries for Pellow: the later's nonzero values win; a zero keeps the league's.
  records::PlayerRecord a, b, other;
  for (auto* r : {&a, &b}) {
    // The blanks around the names are deliberate: matching ignores them, though it does not ignore
    // case.
    r->Set(pr::FirstName, " Orrin");
    r->Set(pr::LastName, "Pellow ");
  }
  a.Set(pr::RangeRating, 5, 3);
  // The later entry leaves this at 0, so the 2 survives, while its range rating of 8 replaces the
  // 3.
  a.Set(pr::HoldRating, 2);
  b.Set(pr::RangeRating, 5, 8);
  other.Set(pr::FirstName, "orrin");
  other.Set(pr::LastName, "pellow");
  other.Set(pr::CatcherArm, 9);
  std::string bytes;
  // The file is the raw records end to end, and their order here makes b the later of the two
  // namesakes.
  for (auto* r : {&a, &b, &other}) bytes += std::string(r->span().begin(), r->span().end());
  test::WriteAt("c:\\vantrel-data\\baseball\\seasons\\BB1989\\BBPLAYER", bytes);
  // Remembered before the import, to show that the 9 of the lower-case namesake is not taken.
  const int arm = Stored(3).Get(pr::CatcherArm);
  ASSERT_EQ(RatingsImportTool(settings, out), 0) << out.Last();
  const auto p = Stored(3);
  EXPECT_EQ(p.Get(pr::RangeRating, 5), 8);
  EXPECT_EQ(p.Get(pr::HoldRating), 2);
  EXPECT_EQ(p.Get(pr::CatcherArm), arm);  // names in another case do not match
}

// The button names no season: its fixed one is the source, named in its question.
TEST_F(NewSeasonTest, TheButtonImportsFromItsFixedSeason) {
  test::WriteLeague(fixture);
  settings.args.clear();
  // The source does not exist yet, so the first run fails and its message shows which folder an
  // empty argument list leads to.
  EXPECT_EQ(RatingsImportTool(settings, out), 1);
  EXPECT_NE(out.Last().find("C:\\vantrel-data\\seasons\\BASEBALL\\BB2009"), std::string::npos) << out.Last();
  records::PlayerRecord pellow;
  pellow.Set(pr::FirstName, "Orrin");
  pellow.Set(pr::LastName, "Pellow");
  pellow.Set(pr::HoldRating, 7);
  test::WriteAt("C:\\vantrel-data\\seasons\\BASEBALL\\BB2009\\BBPLAYER",
                std::string(pellow.span().begin(), pellow.span().end()));
  ASSERT_EQ(RatingsImportTool(settings, out), 0) << out.Last();
  ASSERT_FALSE(out.questions.empty());
  EXPECT_EQ(out.questions.back(), "Import ratings FROM...C:\\vantrel-data\\seasons\\BASEBALL\\BB2009    FOR....." +
                                      league::League().folders.LeagueFolder);
  EXPECT_EQ(Stored(3).Get(pr::HoldRating), 7);
  const auto& rules = league::League().rules;
  ASSERT_EQ(rules.DatabasePlayerCount, 1) << "the league-wide table holds the source season afterwards";
  // The table counts from 1, and the source record is held there byte for byte.
  EXPECT_EQ(rules.DatabasePlayers[1].bytes, pellow.bytes);
}

}  // namespace
}  // namespace halvar::devtools::feeds
