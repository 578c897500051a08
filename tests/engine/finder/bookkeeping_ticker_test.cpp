// The ticker snapshots written to "BBTICKER" and the score line shown under the scoreboard.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/finder/bookkeeping.h"
#include "engine/finder/bookkeeping_fixture.h"
#include "engine/finder/stages.h"
#include "platform/binding.h"
#include "platform/display_random.h"
#include "platform/files.h"
#include "records/team_record.h"
#include "records/ticker_record.h"
#include "support/temp_drive.h"

namespace halvar::engine {
namespace {

namespace tk = records::ticker;
using testing::Draw;

// Puts a ticker-writing game on a temporary C: drive, with clubs 3 and 5, the clock at 1300 and
// the top of the first inning. Tests either write a snapshot and read it back from memory and from
// the file, or load hand-made entries and ask for the score line. The memory table and its count
// must agree, so both are set together.
class TickerTest : public testing::BookkeepingTest {
 protected:
  void SetUp() override {
    BookkeepingTest::SetUp();
    std::filesystem::create_directories(drive_.Drive('C') / "League");
    league::League().folders.LeagueFolder = "C:\\League\\";
    engine::TheGame().Today.month = 6;
    engine::TheGame().Today.day = 14;
    // With 40 scores already on the schedule, the game being played is number 41.
    league::League().schedule.ScoresCount = 40;
    league::Game().SideTeamNumber[1] = 3;
    league::Game().SideTeamNumber[2] = 5;
    g.GameClock = 1300;
    g.Inning = 1;
    g.BattingSide = 1;
    Pitcher(1, 2, "Smith", 10, 5);
    Pitcher(2, 6, "Jones", 3, 1);
    // Each call for a side replaces its pitcher on the mound, so Brown (9) is pitching for side 2
    // and Jones (6) only remains on the roster.
    Pitcher(2, 9, "Brown", 0, 2);
  }
  void Pitcher(int side, int index, const char* name, int wins, int losses) {
    auto& rec = Player(side, index);
    rec.Set(records::player::LastName, name);
    rec.Pitching(2).Set(records::pitching_line::Wins, wins);
    rec.Pitching(2).Set(records::pitching_line::Losses, losses);
    g.FieldersByPosition[static_cast<std::size_t>(side)][1] = index;
    g.PitchersUsed[static_cast<std::size_t>(side)][1] = index;
    g.PitchersUsedCount[static_cast<std::size_t>(side)] = 1;
  }
  // Record numbers count from 1, while the table in memory counts from 0.
  records::TickerRecord FileRecord(int number) {
    records::TickerRecord rec;
    platform::RecordFile file(drive_.Drive('C') / "League" / "BBTICKER", tk::kRecordLength);
    EXPECT_TRUE(file.Read(number, rec.span()));
    return rec;
  }
  // Builds a table entry as raw bytes padded with zeros to the record length. Team and run fields
  // are indexed 1 for the visitors and 2 for the home club.
  static std::string Entry(int inning, int clock, int visitor, int home, int vr, int hr, bool final = false) {
    records::TickerRecord rec;
    rec.Set(tk::Inning, inning);
    rec.Set(tk::ClockTime, clock);
    rec.Set(tk::TeamNumbers, 1, visitor);
    rec.Set(tk::TeamNumbers, 2, home);
    rec.Set(tk::Runs, 1, vr);
    rec.Set(tk::Runs, 2, hr);
    rec.Set(tk::Final, final ? 1 : 0);
    std::string image(tk::kRecordLength, '\0');
    std::copy(rec.bytes.begin(), rec.bytes.end(), image.begin());
    return image;
  }
  void Table(const std::vector<std::string>& entries) {
    g.TickerRecords = entries;
    g.TickerCount = static_cast<std::int32_t>(entries.size());
  }

  halvar::testing::TempDrive drive_;
};

TEST_F(TickerTest, SnapshotIsAppendedToTheTableAndTheFile) {
  g.TickerFeatText = "2B: Gehrig";
  g.TickerStrikeoutText = "K: Ruth";
  g.RunsBySide[1] = 2;
  WriteTickerRecord();
  ASSERT_EQ(g.TickerCount, 1);
  ASSERT_EQ(g.TickerRecords.size(), 1u);
  const auto rec = FileRecord(1);
  // Only the first kSize bytes are compared, since a table entry may carry padding after the
  // record itself.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec.bytes.data()), tk::kSize), g.TickerRecords[0].substr(0, tk::kSize));
  EXPECT_EQ(rec.Get(tk::GameNumber), 41);
  EXPECT_EQ(rec.Get(tk::GameMonth), 6);
  EXPECT_EQ(rec.Get(tk::GameDay), 14);
  EXPECT_EQ(rec.Get(tk::ClockTime), 1300);  // the game's first snapshot keeps the starting time
  EXPECT_EQ(rec.Get(tk::Inning), 1);
  EXPECT_EQ(rec.Get(tk::HalfInning), 1);
  EXPECT_EQ(rec.Get(tk::Final), 0);
  EXPECT_EQ(rec.Get(tk::TeamNumbers, 1), 3);
  EXPECT_EQ(rec.Get(tk::TeamNumbers, 2), 5);
  EXPECT_EQ(rec.Get(tk::Runs, 1), 2);
  EXPECT_EQ(platform::Trim(rec.Get(tk::PitcherTexts, 1)), "Smith(10-5)");
  // Brown, not Jones, because he was the last man put on side 2's mound.
  EXPECT_EQ(platform::Trim(rec.Get(tk::PitcherTexts, 2)), "Brown(0-2)");
  EXPECT_EQ(platform::Trim(rec.Get(tk::Text1)), "2B: Gehrig");
  EXPECT_EQ(platform::Trim(rec.Get(tk::Text2)), "K: Ruth");
  // The file ends right after the record's own bytes and is not padded out to the record length.
  EXPECT_EQ(platform::FileLength(drive_.Drive('C') / "League" / "BBTICKER"), tk::kSize);

  g.BattingSide = 2;
  WriteTickerRecord();
  EXPECT_EQ(g.TickerCount, 2);
  // Every snapshot after the opening one moves the clock five minutes: 1300 becomes 1305.
  EXPECT_EQ(FileRecord(2).Get(tk::ClockTime), 1305);
}

TEST_F(TickerTest, ClockRollsOverTheHour) {
  struct Case {
    int before, after;
  };
  // The clock is an hhmm number, so 1355 plus five must give 1400 and not 1360.
  for (const Case c : {Case{1355, 1400}, Case{1255, 1300}, Case{1340, 1345}}) {
    SetUp();
    // Away from the game's opening half-inning, even the first write to an empty table advances
    // the clock.
    g.Inning = 4;
    g.GameClock = c.before;
    WriteTickerRecord();
    EXPECT_EQ(g.GameClock, c.after) << c.before;
  }
}

TEST_F(TickerTest, FinalSnapshotNamesThePitchersOfRecord) {
  g.GameOver = true;
  g.Inning = 9;
  g.RunsBySide[1] = 3;
  g.RunsBySide[2] = 5;
  // Player 6 belongs to side 2, which wins 5-3, and player 2 to side 1. Jones must be named
  // although Brown is on the mound.
  g.WinningPitcher = 6;
  g.LosingPitcher = 2;
  WriteTickerRecord();
  const auto rec = FileRecord(1);
  EXPECT_EQ(rec.Get(tk::Final), 1);
  EXPECT_EQ(platform::Trim(rec.Get(tk::PitcherTexts, 1)), "L:Smith(10-5)");
  EXPECT_EQ(platform::Trim(rec.Get(tk::PitcherTexts, 2)), "W:Jones(3-1)");
}

TEST_F(TickerTest, SideWithNobodyOnTheMoundHasNoPitcherText) {
  g.FieldersByPosition[1][1] = 0;
  WriteTickerRecord();
  EXPECT_EQ(platform::Trim(FileRecord(1).Get(tk::PitcherTexts, 1)), "");
}

TEST_F(TickerTest, TheDayHoldsAtMostFourThousandSnapshots) {
  // Fills the table in memory only, so the file has no earlier records when the snapshot is
  // written straight to record 4000.
  Table(std::vector<std::string>(4000, Entry(1, 1300, 7, 8, 0, 0)));
  g.Inning = 6;
  WriteTickerRecord();
  EXPECT_EQ(g.TickerCount, 4000);
  ASSERT_EQ(g.TickerRecords.size(), 4000u);
  // The full table keeps its size and its last entry is overwritten. Index 3999 here and file
  // record 4000 below are the same snapshot.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(g.TickerRecords[3999][6])), 6);
  EXPECT_EQ(FileRecord(4000).Get(tk::Inning), 6);
}

TEST_F(TickerTest, ScoreLineShowsAnotherGameAtTheSameClockTime) {
  auto& teams = league::League().teams.TeamTable;
  teams[7].Set(records::team::City, "Boston");
  teams[8].Set(records::team::City, "New York");
  g.GameClock = 1420;
  struct Case {
    const char* what;
    std::vector<std::string> entries;
    std::vector<int> draws;  // per try: the display's 1..100, then the entry
    const char* caption;
  };
  // In the first case the draws pick entry 2, whose clock of 1300 does not match 1420, then entry
  // 1, which does. The own-game case has club 3 visiting in one entry and club 5 at home in the
  // other, so neither may be shown.
  const Case cases[] = {
      {"a game in progress",
       {Entry(7, 1420, 7, 8, 3, 5), Entry(2, 1300, 7, 8, 0, 0)},
       {50, 2, 50, 1},
       "  (7)   Boston 3 New York 5    "},
      {"a finished game", {Entry(9, 1420, 8, 7, 4, 1, true), Entry(1, 1300, 8, 7, 0, 0)}, {1, 1},
       "  Final New York 4 Boston 1    "},
      {"the current game's own snapshots", {Entry(3, 1420, 3, 8, 1, 1), Entry(3, 1420, 7, 5, 1, 1)},
       {50, 1, 1, 2}, "before"},
      {"a club number outside the table", {Entry(3, 1420, 200, 8, 1, 1), Entry(3, 1420, 7, 120, 1, 1)},
       {50, 1, 1, 2}, "before"},
      {"one entry only", {Entry(7, 1420, 7, 8, 3, 5)}, {}, "before"},
  };
  struct CountingView : TickerView {
    // Starting from "before" tells a caption that was left alone from one that was set to blank.
    void SetTickerCaption(const std::string& c) override { caption = c; }
    void CentreTickerLabel() override { ++centred; }
    std::string caption = "before";
    int centred = 0;
  };
  for (const auto& c : cases) {
    CountingView view;
    {
      // The binding lasts only for the inner block, so it is released while the view still exists.
      const platform::ScopedBinding<TickerView> bound{TickerViewBinding(), view};
      Table(c.entries);
      for (const int d : c.draws) platform::QueueDisplayDraws({d});
      ShowTickerScore();
    }
    EXPECT_EQ(view.caption, c.caption) << c.what;
    // The label is centred once even when no entry was found and the caption stayed as it was.
    EXPECT_EQ(view.centred, 1) << c.what;
    // The search is the screen's: the game's own source gives no draw to it.
    EXPECT_EQ(formulas::RandomDrawCount(), 0u) << c.what;
    // Drops draws a case did not use, which would otherwise steer the next one.
    platform::ClearQueuedDisplayDraws();
  }
}

TEST_F(TickerTest, NothingIsShownWhileZoomingAhead) {
  g.QuickZoomTarget = 3;
  // Both entries match the 1300 clock and belong to other clubs, so only the zoom can keep them
  // from being shown.
  Table({Entry(7, 1300, 7, 8, 3, 5), Entry(7, 1300, 7, 8, 3, 5)});
  ShowTickerScore();
  EXPECT_EQ(formulas::RandomDrawCount(), 0u);
  EXPECT_EQ(f.TickerCaption, "");
}

}  // namespace
}  // namespace halvar::engine
