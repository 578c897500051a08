// The box file of a played game: written whole, read back unchanged, the
// stored game restored, and bad files reported without any change.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/game_score_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/box/box_file.h"
#include "season/box/box_save.h"
#include "season/box/report_text.h"
#include "season/box/stored_game.h"
#include "support/game_fixture.h"
#include "season/setup/off_schedule_game.h"

namespace halvar::season {
namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
using engine::TheGame;

// Each test plays a seeded game into the shared game state, saves it through SaveBoxScore and
// reads it back through LoadBoxScore or ShowStoredGame. SaveBoxScore takes no game argument, so a
// test changes what is saved by changing TheGame(), and checks the records through Box(). To put a
// value into a file that a save would not produce, a test sets it in Box() and calls WriteBoxFile
// afterwards, since a further save builds the records anew.
class BoxStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp also keeps the test body from running, so the tests below need no
    // check of their own for the season.
    if (!season_.Installed()) GTEST_SKIP() << "the bundled season is not available";
  }

  // A seeded game of the bundled season played to its end.
  bool PlayGame(std::uint64_t seed, int visitor = 1, int home = 2) {
    // The seed must be set before the set-up and the play, so that the same number gives the same
    // game on each run.
    formulas::SeedRandom(seed);
    // The game is played only if the set-up succeeded. The argument limits how far play goes: 2000
    // is meant to reach the end, while a later test passes 40 to stop part way.
    return season::SetUpOffScheduleGame({.visitor = visitor, .home = home, .reviewRosters = true}).Ok() && engine::PlayHeadlessGame(2000) > 0;
  }

  static std::string Bytes(const BoxFileName& name) {
    return platform::ReadWholeFile(BoxFileHostPath(name)).value_or("<none>");
  }

  // Googletest builds a new fixture object for each test, so this member is constructed and
  // destroyed once per test.
  testing::SeasonGame season_;
};

// Write, read, write again: a field that the reader dropped or changed would show as a difference
// between the two files.
TEST_F(BoxStoreTest, AWrittenBoxReadBackAndWrittenAgainChangesNoByte) {
  ASSERT_TRUE(PlayGame(7));
  const auto name = LeagueGameBox(1);
  ASSERT_TRUE(SaveBoxScore(name).ok);
  const std::string first = Bytes(name);
  // A box is six records of 30000 bytes, 180000 in all. The tests that patch raw bytes rely on
  // this: record 2 starts at offset 30000.
  ASSERT_EQ(first.size(), 6u * 30000u);

  // With both records emptied, what the second write puts out must have come from the read and not
  // from the save before it.
  Box().BoxSummary.Clear();
  Box().BoxHeader.Clear();
  auto restored = std::make_unique<engine::GameState>();
  const auto read = LoadBoxScore(name, *restored);
  ASSERT_TRUE(read.Ok()) << read.message;
  EXPECT_TRUE(read.complete);
  ASSERT_TRUE(WriteBoxFile(name, Box()));
  // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of 180000 bytes.
  EXPECT_TRUE(Bytes(name) == first);
}

// A box may hold a time-of-day letter other than "D" or "N"; the game read
// back from it and saved again leaves that letter as it was.
TEST_F(BoxStoreTest, AnotherTimeOfDayLetterStaysThroughASaveAgain) {
  ASSERT_TRUE(PlayGame(7));
  const auto name = LeagueGameBox(12);
  ASSERT_TRUE(SaveBoxScore(name).ok);
  // The letter is put into the buffer after the save and written directly, because the save takes
  // its letter from the game.
  Box().BoxSummary.Set(bs::DayNight, "P");
  ASSERT_TRUE(WriteBoxFile(name, Box()));
  // The box is read into TheGame() itself, as the save that follows builds its box from there. A
  // separate GameState would not reach it.
  ASSERT_TRUE(LoadBoxScore(name, TheGame()).Ok());
  EXPECT_EQ(TheGame().DayNight, league::DayNight::Other);
  ASSERT_TRUE(SaveBoxScore(name).ok);
  EXPECT_EQ(Box().BoxSummary.Get(bs::DayNight), "P");
}

TEST_F(BoxStoreTest, TheStoredGameComesBackAsItWasPlayed) {
  ASSERT_TRUE(PlayGame(11));
  auto& g = TheGame();
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(2)).ok);
  // The game is restored into a second object, which leaves the played one untouched as the
  // standard to compare with.
  auto restored = std::make_unique<engine::GameState>();
  ASSERT_TRUE(LoadBoxScore(LeagueGameBox(2), *restored).Ok());
  const auto& r = *restored;
  // Index 1 is the visitor and index 2 the home side, here clubs 1 and 2 from PlayGame's default
  // arguments.
  EXPECT_EQ(Box().BoxTeamNumbers[1], 1);
  EXPECT_EQ(Box().BoxTeamNumbers[2], 2);
  EXPECT_EQ(r.Inning, g.Inning);
  // The box keeps at most 400 log entries: a game with 430 would come back with a count of 400,
  // one with 90 with all 90.
  EXPECT_EQ(r.PlayLogCount, std::min(g.PlayLogCount, 400));
  for (int side = 1; side <= 2; ++side) {
    EXPECT_EQ(r.RunsBySide[side], g.RunsBySide[side]);
    for (int i = 1; i <= g.Inning; ++i) EXPECT_EQ(r.RunsByInning[side][i], g.RunsByInning[side][i]) << i;
    EXPECT_EQ(r.PitchersUsedCount[side], g.PitchersUsedCount[side]);
    for (int p = 1; p <= 100; ++p) {
      EXPECT_EQ(r.LineupEntryByPlayer[side][p], g.LineupEntryByPlayer[side][p]);
      // A plate appearance text is expected without its trailing blanks and cut to 20 characters.
      EXPECT_EQ(r.PlateAppearanceTexts[side][1][p], platform::RTrim(g.PlateAppearanceTexts[side][1][p]).substr(0, 20));
    }
  }
  for (int k = 1; k <= std::min(r.PlayLogCount, 400); ++k) {
    // Here the cut at 120 characters comes before the trim, so a blank left at the end by the cut
    // is expected to be gone as well.
    EXPECT_EQ(r.PlayLog[k].Description, platform::RTrim(g.PlayLog[k].Description.substr(0, 120))) << k;
    EXPECT_EQ(r.PlayLog[k].HomeRuns, g.PlayLog[k].HomeRuns) << k;
  }
  // The box lines are the box score the writer left in the report file.
  EXPECT_GT(Box().BoxHeader.Get(bh::BoxLineCount), 10);
  EXPECT_EQ(Box().BoxSummary.Get(bs::Complete), 1);
}

// The notes, weather, run accounting and date the box keeps come back into
// the targets the read is given, the game's own left as they were.
TEST_F(BoxStoreTest, TheNotesWeatherAccountingAndDateComeBack) {
  ASSERT_TRUE(PlayGame(11));
  auto& g = TheGame();
  auto& shared = engine::SharedGame();
  auto& f = engine::Finder();
  // Counts are indexed by side with place 0 unused: two lines for side 1, one for side 2. The
  // lines themselves are indexed by line first and side second, so [2][1] is the second line of
  // side 1.
  shared.StolenBaseLineCount = {0, 2, 1};
  shared.StolenBaseLines[1][1] = "Combs (1) 2nd base off Ruffing";
  shared.StolenBaseLines[2][1] = "Koenig (1) 3rd base off Ruffing";
  shared.StolenBaseLines[1][2] = "Flagstead (1) 2nd base off Hoyt";
  shared.CaughtStealingLineCount = {0, 0, 1};
  shared.CaughtStealingLines[1][2] = "Regan 2nd base by Grabowski";
  // Twelve are set on purpose, two more than the box has room for, so that the limit of ten is
  // exercised by the checks below.
  shared.HitByPitchCount = 12;
  for (int k = 1; k <= 12; ++k) shared.HitByPitchTexts[static_cast<std::size_t>(k)] = "Batter " + std::to_string(k);
  f.SkyCondition = "Partly Cloudy";
  f.GameStartWeather = {58, 7, "Out To Left", "None", "Sunny"};
  g.OutsWithoutErrors = 2;
  g.RunnerAccountingFlags = {};
  g.RunnerAccountingFlags[3] = 1;
  g.Today.month = 5;
  g.Today.day = 14;
  g.DayNight = league::DayNight::Night;
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(3)).ok);
  // A box that stores 10 or more leaves the accounting as it was.
  Box().BoxHeader.Set(Box().BoxHeader.Tail(bh::RunnerAccountingFlags[4]), std::uint8_t{10});
  ASSERT_TRUE(WriteBoxFile(LeagueGameBox(3), Box()));

  auto restored = std::make_unique<engine::GameState>();
  // The 7 is neither the 0 that was saved nor the 10 patched into the file, so finding it
  // afterwards shows that the read skipped this flag.
  restored->RunnerAccountingFlags[4] = 7;
  auto finder = std::make_unique<engine::FinderState>();
  auto notes = std::make_unique<engine::SharedGameValues>();
  // A copy taken before the read, against which the shared notes are compared once the read has
  // filled the separate targets.
  const auto before = std::make_unique<engine::SharedGameValues>(shared);
  // The third argument is the fast read, off here because the notes and weather are wanted. The
  // last one names where the weather and the notes go.
  ASSERT_TRUE(LoadBoxScore(LeagueGameBox(3), *restored, false, {finder.get(), notes.get()}).Ok());
  EXPECT_EQ(notes->StolenBaseLineCount[1], 2);
  EXPECT_EQ(notes->StolenBaseLines[2][1], "Koenig (1) 3rd base off Ruffing");
  EXPECT_EQ(notes->StolenBaseLineCount[2], 1);
  EXPECT_EQ(notes->StolenBaseLines[1][2], "Flagstead (1) 2nd base off Hoyt");
  EXPECT_EQ(notes->CaughtStealingLineCount[1], 0);
  EXPECT_EQ(notes->CaughtStealingLines[1][2], "Regan 2nd base by Grabowski");
  EXPECT_EQ(notes->HitByPitchCount, 10) << "ten are kept";
  EXPECT_EQ(notes->HitByPitchTexts[10], "Batter 10");
  EXPECT_EQ(finder->SkyCondition, "Partly Cloudy");
  EXPECT_EQ(finder->GameStartWeather.Temperature, 58);
  EXPECT_EQ(finder->GameStartWeather.WindSpeed, 7);
  EXPECT_EQ(finder->GameStartWeather.WindDirection, "Out To Left");
  EXPECT_EQ(finder->GameStartWeather.SkyCondition, "Sunny");
  EXPECT_EQ(restored->OutsWithoutErrors, 2);
  EXPECT_EQ(restored->RunnerAccountingFlags[3], 1);
  EXPECT_EQ(restored->RunnerAccountingFlags[4], 7);
  EXPECT_EQ(restored->Today.month, 5);
  EXPECT_EQ(restored->Today.day, 14);
  // Night was saved as the enum value and is checked here through the numeric code, where it is 2.
  EXPECT_EQ(restored->DayNightCode, 2);
  EXPECT_TRUE(shared.HitByPitchCount == before->HitByPitchCount && shared.StolenBaseLines == before->StolenBaseLines)
      << "the game's own notes stay";

  // The hit batsmen's places past the stored count are blank, not zero bytes.
  shared.HitByPitchCount = 2;
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(4)).ok);
  // The place is 40 characters wide: "Batter 2" takes 8 and 32 blanks fill the rest. Places 3 to
  // 10 held names in the box read just before, so the loop below also shows that those are gone.
  EXPECT_EQ(Box().BoxHeader.Get(bh::HitByPitchNoteTexts, 2), "Batter 2" + std::string(32, ' '));
  for (std::size_t k = 3; k <= 10; ++k) EXPECT_EQ(Box().BoxHeader.Get(bh::HitByPitchNoteTexts, k), std::string(40, ' ')) << k;
}

// Each bad file is named in the message and left as it was; the buffers and
// the game keep what they held, and no file is made.
TEST_F(BoxStoreTest, BadBoxFilesAreReportedAndChangeNothing) {
  ASSERT_TRUE(PlayGame(3));
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(1)).ok);
  const std::string good = Bytes(LeagueGameBox(1));
  // One way for a box to be bad: the label for failure output, the bytes to put on disk and the
  // fault the read must report.
  struct Case {
    const char* what;
    std::string contents;  // empty: no file at all
    BoxFileFault fault;
  };
  std::string noTeams = good;
  // The damaged images keep their full length, so the reader can refuse them only by looking at
  // the values and not at the size.
  noTeams[0] = 0;
  std::string wildKinds = good;
  // An offset of 30000 + n is byte n of record 2, counted from 0.
  wildKinds[30000 + 23144] = '\x7f';
  wildKinds[30000 + 23145] = '\x7f';
  // The cut at 90000 falls exactly between records 3 and 4 (3 x 30000), so a reader that only
  // looked for a partial record would accept it. The cut at 1000 ends inside the first record.
  const Case cases[] = {
      {"missing", "", BoxFileFault::Missing},
      {"cut inside record 1", good.substr(0, 1000), BoxFileFault::Truncated},
      {"cut after record 3", good.substr(0, 90000), BoxFileFault::Truncated},
      {"no clubs", noTeams, BoxFileFault::Damaged},
      {"manager kinds past the record", wildKinds, BoxFileFault::Damaged},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto name = LeagueGameBox(50);
    const auto path = BoxFileHostPath(name);
    // Each case starts with no file under this name, so the one with empty contents has nothing to
    // find whatever its place in the table.
    platform::RemoveFile(path);
    if (!c.contents.empty()) {
      ASSERT_TRUE(platform::WriteFileAtomically(path, c.contents));
    }
    // The summary is compared byte for byte. The file cut after record 3 holds a whole first
    // record, and even that one must not reach the buffer.
    const auto summaryBefore = Box().BoxSummary.bytes;
    const int inningBefore = TheGame().Inning;
    auto into = std::make_unique<engine::GameState>();
    // A marker value: if the read filled the target before it found the fault, 77 would be lost.
    into->Inning = 77;
    const auto read = LoadBoxScore(name, *into);
    EXPECT_EQ(read.fault, c.fault);
    EXPECT_NE(read.message.find("BOX50.BOX"), std::string::npos) << read.message;
    EXPECT_EQ(into->Inning, 77);
    EXPECT_TRUE(Box().BoxSummary.bytes == summaryBefore);
    EXPECT_EQ(TheGame().Inning, inningBefore);
    if (c.contents.empty()) {
      EXPECT_FALSE(platform::FileExists(path));
    } else {
      // The read must not repair or rewrite a bad file, so its bytes are compared with those put
      // there.
      EXPECT_TRUE(Bytes(name) == c.contents);
    }
  }
}

TEST_F(BoxStoreTest, AnIncompleteBoxReadsOnlyItsSummary) {
  ASSERT_TRUE(PlayGame(5));
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(4)).ok);
  std::string image = Bytes(LeagueGameBox(4));
  // Offset 29908 lies in record 1, whose bytes start at 0. Zeroing it turns a whole box into one
  // marked as not complete.
  image[29908] = 0;  // Complete
  ASSERT_TRUE(platform::WriteFileAtomically(BoxFileHostPath(LeagueGameBox(4)), image));
  auto into = std::make_unique<engine::GameState>();
  // A non-zero count shows that the read actively empties the play log instead of leaving the old
  // entries in place.
  into->PlayLogCount = 12;
  const auto read = LoadBoxScore(LeagueGameBox(4), *into);
  ASSERT_TRUE(read.Ok());
  EXPECT_FALSE(read.complete);
  EXPECT_EQ(into->PlayLogCount, 0);
  // The runs still arrive, because they come from the summary record, which an incomplete box does
  // have.
  EXPECT_EQ(into->RunsBySide[2], TheGame().RunsBySide[2]);
  const auto report = ShowStoredGame(LeagueGameBox(4), StoredReport::BoxScore);
  ASSERT_TRUE(report.ok) << report.message;
  // The summary keeps no more than 80 box score lines, so a report built from it alone cannot be
  // longer.
  EXPECT_LE(report.lines.size(), 80u);
  EXPECT_FALSE(report.lines.empty());
}

TEST_F(BoxStoreTest, AFastReadRestoresOnlyTheScore) {
  ASSERT_TRUE(PlayGame(9));
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(6)).ok);
  auto into = std::make_unique<engine::GameState>();
  into->Inning = 42;
  // With the fast read on, the runs are looked for in Box() below, and the inning of the target
  // keeps its marker value of 42.
  ASSERT_TRUE(LoadBoxScore(LeagueGameBox(6), *into, true).Ok());
  EXPECT_EQ(into->Inning, 42);
  EXPECT_EQ(into->PlayLogCount, 0);
  EXPECT_EQ(Box().BoxRuns[1], TheGame().RunsBySide[1]);
  EXPECT_EQ(Box().BoxRuns[2], TheGame().RunsBySide[2]);
}

TEST_F(BoxStoreTest, FileNamesAreFoundWhateverTheirCase) {
  ASSERT_TRUE(PlayGame(13));
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(8)).ok);
  const auto upper = BoxFileHostPath(LeagueGameBox(8));
  const auto lower = upper.parent_path() / "box8.box";
  // The same file now has a name in small letters. On a file system that tells case apart, an
  // exact lookup would miss it.
  std::filesystem::rename(upper, lower);
  auto into = std::make_unique<engine::GameState>();
  EXPECT_TRUE(LoadBoxScore(LeagueGameBox(8), *into).Ok());
}

// Notes of an earlier game never show in a later box: each box is built from
// empty records.
TEST_F(BoxStoreTest, NothingOfAnEarlierBoxStaysInTheNext) {
  ASSERT_TRUE(PlayGame(17));
  auto& g = TheGame();
  // The first save fills five note places and the second only one. Place 5 is the telling one,
  // since a record that was not emptied would still show "Old note 5" there.
  g.HomeRunCount[1] = 5;
  for (int k = 1; k <= 5; ++k) g.HomeRunNotes[1][k] = "Old note " + std::to_string(k);
  g.GameHeadline = "An earlier headline";
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(9)).ok);
  g.HomeRunCount[1] = 1;
  // The game's own notes are emptied too, so an old text found in the second box could only come
  // from the earlier record.
  g.HomeRunNotes[1] = {};
  g.HomeRunNotes[1][1] = "New note";
  g.GameHeadline.clear();
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(9)).ok);
  const auto& h = Box().BoxHeader;
  EXPECT_EQ(platform::RTrim(h.Get(h.Tail(bh::HomeRunNoteTexts(1, 1)))), "New note");
  EXPECT_EQ(platform::RTrim(h.Get(h.Tail(bh::HomeRunNoteTexts(1, 5)))), "");
  EXPECT_EQ(platform::RTrim(Box().BoxSummary.Get(bs::Headline)), "");
}

// A box score longer than record 2's 150 lines keeps its first 149 and its
// last line in place 150.
TEST(BoxScoreLines, ALongBoxScoreEndsWithItsLastLine) {
  const struct {
    int lines;
    int stored;
    int summary;
    std::string last;
  } cases[] = {
      {0, 0, 0, ""},
      {150, 150, 80, "line 150"},
      {151, 150, 80, "line 151"},
      {200, 150, 80, "line 200"},
      {12, 12, 12, "line 12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lines);
    auto box = std::make_unique<BoxState>();
    std::vector<std::string> lines;
    for (int k = 1; k <= c.lines; ++k) lines.push_back("line " + std::to_string(k));
    StoreBoxScoreLines(box->BoxSummary, box->BoxHeader, lines);
    const auto& h = box->BoxHeader;
    ASSERT_EQ(h.Get(bh::BoxLineCount), c.stored);
    EXPECT_EQ(box->BoxSummary.Get(bs::BoxLineCount), c.summary);
    if (c.stored > 0) {
      EXPECT_EQ(platform::RTrim(h.Get(bh::BoxLines(c.stored))), c.last);
      // The place before the last must still hold its own line, which shows that only the final
      // place is given to the closing line.
      EXPECT_EQ(platform::RTrim(h.Get(bh::BoxLines(c.stored - 1 > 0 ? c.stored - 1 : 1))),
                c.stored > 1 ? "line " + std::to_string(c.stored - 1) : c.last);
    }
  }
}

// A box looked at while a game is held: the game, its clubs and the league
// date are as they were.
TEST_F(BoxStoreTest, ViewingABoxLeavesTheHeldGameAsItWas) {
  // The stored game is between clubs 3 and 4 and the held one between 1 and 2, so anything left
  // over from the viewing would show as a different club or batter.
  ASSERT_TRUE(PlayGame(19, 3, 4));
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(10)).ok);
  formulas::SeedRandom(21);
  ASSERT_TRUE(season::SetUpOffScheduleGame({.visitor = 1, .home = 2, .reviewRosters = true}).Ok());
  engine::PlayHeadlessGame(40);  // stopped part way
  engine::TheGame().Today.month = 6;
  engine::TheGame().Today.day = 14;
  auto& g = TheGame();
  // These are copies, not references, so they keep the values from before the viewing.
  const int inning = g.Inning, runs = g.RunsBySide[1], log = g.PlayLogCount;
  const std::string batter = league::TeamLoader().GamePlayers[1][1].Get(records::player::ShortName);
  const int home = league::Game().SideTeamNumber[2];
  double nextDraw = 0;
  {
    // The next draw is looked at without being used up: the position is noted, one value drawn and
    // the position put back. The same value must come next after the viewing.
    const formulas::RandomStreamPosition at = formulas::CurrentRandomStream();
    nextDraw = formulas::RandomValue();
    formulas::RestoreRandomStream(at);
  }

  const auto report = ShowStoredGame(LeagueGameBox(10), StoredReport::PlayByPlay);
  ASSERT_TRUE(report.ok) << report.message;
  EXPECT_GT(report.lines.size(), 5u);
  // The play by play includes a recap, and the random draw check below only means something if
  // that recap was really made.
  EXPECT_NE(std::find(report.lines.begin(), report.lines.end(), "Recap"), report.lines.end());
  EXPECT_EQ(formulas::RandomValue(), nextDraw) << "the recap's draws are given back";

  EXPECT_EQ(g.Inning, inning);
  EXPECT_EQ(g.RunsBySide[1], runs);
  EXPECT_EQ(g.PlayLogCount, log);
  EXPECT_EQ(league::TeamLoader().GamePlayers[1][1].Get(records::player::ShortName), batter);
  EXPECT_EQ(league::Game().SideTeamNumber[2], home);
  EXPECT_EQ(engine::TheGame().Today.month, 6);
  EXPECT_EQ(engine::TheGame().Today.day, 14);
}

// The box's clubs are read from the files to show it: what their records
// held in memory, not yet written, and the roster date are given back.
TEST_F(BoxStoreTest, ViewingABoxKeepsItsClubsUnwrittenChanges) {
  ASSERT_TRUE(PlayGame(19, 3, 4));
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(10)).ok);
  auto& teams = league::League().teams;
  // Club 3 is the box's visitor and club 4 its home side. The three edits touch a different kind
  // of record each and are made in memory only, so reading the clubs from the files would
  // overwrite them.
  teams.ManagerTable[3].Set(records::manager::ReliefChoices(5, 3, 1), std::uint8_t{7});
  teams.LineupTable[4].Set(records::lineup::LineupNames, 1, "Kept In Memory");
  teams.TeamTable[4].Set(records::team::Nickname, "Unwritten");
  league::League().rules.RosterMonth = 8;
  league::League().rules.RosterDay = 20;

  const auto report = ShowStoredGame(LeagueGameBox(10), StoredReport::BoxScore);
  ASSERT_TRUE(report.ok) << report.message;
  EXPECT_EQ(teams.ManagerTable[3].Get(records::manager::ReliefChoices(5, 3, 1)), 7);
  // Text fields come back padded with blanks to their full width, hence the trim before comparing.
  EXPECT_EQ(platform::Trim(teams.LineupTable[4].Get(records::lineup::LineupNames, 1)), "Kept In Memory");
  EXPECT_EQ(platform::Trim(teams.TeamTable[4].Get(records::team::Nickname)), "Unwritten");
  EXPECT_EQ(league::League().rules.RosterMonth, 8);
  EXPECT_EQ(league::League().rules.RosterDay, 20);
}

// A playoff pickoff count below the game's snapshot is no reason to leave
// the game without its box: the game's count is 0.
TEST_F(BoxStoreTest, APlayoffCountBelowItsSnapshotStillLeavesABox) {
  ASSERT_TRUE(PlayGame(23));
  engine::TheGame().Today.playoff = true;
  // The snapshot has 5 pickoffs and the playoff line only 2. The difference, 2 - 5 = -3, is no
  // possible count for a game, and the box must store 0 instead.
  TheGame().GameStatLines[1][1].Pitching().Set(records::pitching_line::Pickoffs, 5);
  league::TeamLoader().GamePlayoffStats[1][1].Pitching().Set(records::pitching_line::Pickoffs, 2);
  const auto saved = SaveBoxScore(LeagueGameBox(11));
  ASSERT_TRUE(saved.ok) << saved.message;
  const auto& h = Box().BoxHeader;
  EXPECT_EQ(h.Get(h.Tail(bh::PickoffCounts(1, 1))), 0);
  EXPECT_TRUE(platform::FileExists(BoxFileHostPath(LeagueGameBox(11))));
}

// A playoff game's decision texts are of the replay season, the save's too;
// the season figures of the header record are the playoff line's.
TEST_F(BoxStoreTest, APlayoffGamesSaveTextIsOfTheReplaySeason) {
  ASSERT_TRUE(PlayGame(31));
  auto& g = TheGame();
  ASSERT_TRUE(g.GameOver);
  g.Today.playoff = true;
  // Sides are 1 and 2, so 3 - winning is the other side: 3 - 2 = 1 and 3 - 1 = 2.
  const int winning = g.RunsBySide[2] >= g.RunsBySide[1] ? 2 : 1;
  const int saver = 1;
  g.SavePitcher = saver;
  // The two sources get different figures, 3 saves in the season line and 1 in the playoff line,
  // so each check below can tell which one was used.
  league::TeamLoader().GamePlayers[static_cast<std::size_t>(winning)][saver].Pitching(2).Set(records::pitching_line::Saves, 3);
  league::TeamLoader().GamePlayoffStats[static_cast<std::size_t>(winning)][saver].Pitching().Set(records::pitching_line::Saves, 1);
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(12), {winning, 3 - winning}).ok);
  const std::string name =
      platform::RTrim(league::TeamLoader().GamePlayers[static_cast<std::size_t>(winning)][saver].Get(records::player::ShortName));
  EXPECT_EQ(platform::RTrim(Box().BoxSummary.Get(bs::WinLossSaveTexts, 3)), name + " 3");
  EXPECT_EQ(Box().BoxHeader.Get(Box().BoxHeader.Tail(bh::SavePitcherSaves)), 1);
}

TEST_F(BoxStoreTest, AMissingLeagueFolderWritesNothingAndSaysSo) {
  ASSERT_TRUE(PlayGame(29));
  const std::string folder = league::League().folders.LeagueFolder;
  // The folder name ends in a separator. Dropping that character before adding "Gone\\" changes
  // the last folder's name instead of naming a folder inside it.
  league::League().folders.LeagueFolder = folder.substr(0, folder.size() - 1) + "Gone\\";
  const auto saved = SaveBoxScore(LeagueGameBox(1));
  EXPECT_FALSE(saved.ok);
  EXPECT_NE(saved.message.find("BOX1.BOX"), std::string::npos);
  // The folder is shared league state and must be put back. The checks above are EXPECTs, which do
  // not leave the test on failure, so this line is still reached.
  league::League().folders.LeagueFolder = folder;
}

// The reader's gate: a box whose game lacks the current result mark is read
// only in a league of a season of 2003 or later (clubs 1, 11, 41 or 51); a
// game's report by its number is then empty, and still written.
TEST_F(BoxStoreTest, ABoxOfAnOlderFormatIsNotRead) {
  ASSERT_TRUE(PlayGame(13));
  const int number = 14;
  ASSERT_TRUE(SaveBoxScore(LeagueGameBox(number)).ok);
  auto& schedule = league::League().schedule;
  auto& clubs = league::League().teams.TeamTable;
  const auto keptCount = schedule.ScoresCount;
  // The number must lie within the count of scores for the lookup by game number further down. The
  // count is only raised, never lowered, and is put back at the end.
  schedule.ScoresCount = std::max(schedule.ScoresCount, number);
  struct Case {
    int mark;
    int club;  // given the season 2003; 0 none
    bool read;
  };
  // A mark of 2004 is enough alone, while 0 and 1999 are not. With mark 0, club 11 or 51 given the
  // year 2003 opens the gate.
  for (const Case c : {Case{2004, 0, true}, Case{0, 0, false}, Case{1999, 0, false}, Case{0, 11, true}, Case{0, 51, true}}) {
    SCOPED_TRACE(::testing::Message() << "mark " << c.mark << ", club " << c.club);
    const auto keptYear = c.club ? clubs[static_cast<std::size_t>(c.club)].Get(records::team::Year) : 0;
    if (c.club) clubs[static_cast<std::size_t>(c.club)].Set(records::team::Year, std::int16_t{2003});
    auto into = std::make_unique<engine::GameState>();
    into->Inning = 42;
    // With the summary emptied, a Complete of 1 can only come from this read, and a refused read
    // leaves it at 0.
    Box().BoxSummary.Clear();
    const auto read = LoadBoxScore(LeagueGameBox(number), *into, false, {}, c.mark);
    // Being refused by the gate is not a fault: the result is still Ok, and its read member tells
    // the two outcomes apart.
    EXPECT_TRUE(read.Ok());
    EXPECT_EQ(read.read, c.read);
    EXPECT_EQ(into->Inning == 42, !c.read);
    EXPECT_EQ(Box().BoxSummary.Get(bs::Complete), c.read ? 1 : 0);

    // LoadBoxScore was handed the mark directly. ShowStoredGame gets just the game number here, so
    // the mark has to be in the scores table.
    schedule.ScoresTable[number].Set(records::game_score::ResultMark, static_cast<std::int16_t>(c.mark));
    // The report file starts with a line in it. Finding it empty after a refused box shows that
    // the empty report was written, not that writing was skipped.
    ASSERT_TRUE(WriteReportFile({"left over"}));
    const auto report = ShowStoredGame(number, StoredReport::BoxScore);
    ASSERT_TRUE(report.ok) << report.message;
    EXPECT_EQ(report.lines.empty(), !c.read);
    EXPECT_EQ(ReadReportFile().empty(), !c.read);
    if (c.club) clubs[static_cast<std::size_t>(c.club)].Set(records::team::Year, keptYear);
  }
  schedule.ScoresTable[number].Set(records::game_score::ResultMark, std::int16_t{0});
  schedule.ScoresCount = keptCount;
}

// The read takes the day's schedule index from the box and captions its
// report by that entry's headline; a box of an older layout keeps no innings'
// counts nor the pitchers' season figures: they read as none.
TEST_F(BoxStoreTest, TheScheduleEntryAndAnOlderLayoutsFigures) {
  ASSERT_TRUE(PlayGame(17));
  const auto name = LeagueGameBox(15);
  ASSERT_TRUE(SaveBoxScore(name).ok);
  auto& schedule = league::League().schedule;
  ASSERT_GE(schedule.GamesInTable(), 3);
  schedule.ScheduleTable[3].Set(records::schedule_game::Headline, "Visitors edge the hosts");
  Box().BoxSummary.Set(bs::HeadScheduleGameIndex, std::int16_t{3});
  auto& h = Box().BoxHeader;
  // A recap mark of 0 makes this box one of the older layout. The figures set next are all
  // non-zero, so the zeros expected after the read must come from the reader and not from the
  // file.
  h.Set(h.Tail(bh::RecapMark), std::uint8_t{0});
  h.Set(h.Tail(bh::WinningPitcherWins), std::uint8_t{9});
  h.Set(h.Tail(bh::SavePitcherSaves), std::uint8_t{4});
  h.Set(h.Tail(bh::HitsByInning(1, 1)), std::uint8_t{3});
  ASSERT_TRUE(WriteBoxFile(name, Box()));
  auto& daily = league::DailyStatus();
  const auto keptIndex = daily.ScheduleGameIndex;
  // The index is cleared first, so the 3 found after the read must have come from the box.
  daily.ScheduleGameIndex = 0;
  auto into = std::make_unique<engine::GameState>();
  ASSERT_TRUE(LoadBoxScore(name, *into).Ok());
  EXPECT_EQ(daily.ScheduleGameIndex, 3);
  EXPECT_EQ(platform::RTrim(Box().BoxReportCaption), "Visitors edge the hosts");
  // The name h refers to the header in Box(), which the read has filled again, so this looks at
  // the values after the read and not at those set above.
  EXPECT_EQ(h.Get(h.Tail(bh::WinningPitcherWins)), 0);
  EXPECT_EQ(h.Get(h.Tail(bh::SavePitcherSaves)), 0);
  EXPECT_EQ(into->HitsByInning[1][1], 0);
  // Place 0 of the innings holds the side's total. It comes from the summary and so survives
  // although the counts by inning do not.
  EXPECT_EQ(into->HitsByInning[1][0], Box().BoxSummary.Get(bs::Hits(1)));

  // Viewing a stored box leaves the day's game in hand on its own entry.
  daily.ScheduleGameIndex = 5;
  ASSERT_TRUE(ShowStoredGame(name, StoredReport::BoxScore).ok);
  EXPECT_EQ(daily.ScheduleGameIndex, 5);
  daily.ScheduleGameIndex = keptIndex;
  schedule.ScheduleTable[3].Set(records::schedule_game::Headline, "");
}

}  // namespace
}  // namespace halvar::season
