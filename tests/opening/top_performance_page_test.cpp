// The player highs page's reading of the league's best performances: the
// file is tidied and written back on every showing, whatever its format mark;
// a missing or short one reads as zeros past its end and is written whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "opening/news_tables.h"
#include "platform/files.h"
#include "support/fixture_league.h"

namespace halvar::opening {
namespace {

namespace tp = records::top_performances;

records::TopPerformancesRecord WithRepeat(std::uint8_t mark) {
  records::TopPerformancesRecord r;
  r.Set(tp::FormatMark, mark);
  for (int rank : {1, 2, 4}) {  // rank 2 repeats rank 1; rank 3 is a gap
    const std::size_t e = tp::Entry(3, rank);
    r.Set(tp::Values, e, static_cast<std::uint8_t>(rank == 4 ? 3 : 5));
    r.Set(tp::TeamNumbers, e, std::uint8_t{1});
    r.Set(tp::Months, e, std::uint8_t{5});
    r.Set(tp::Days, e, std::uint8_t{2});
    r.Set(tp::GameNumbers, e, static_cast<std::int16_t>(rank == 4 ? 9 : 7));
  }
  return r;
}

TEST(TidyTopPerformances, WritesBackTheRecordOnEveryShowing) {
  testing::FixtureLeague fixture;
  const auto path = testing::FixtureLeague::File(tp::kFileName);
  // Missing: written as an empty record, which the page shows without lines.
  TidiedTopPerformances t = TidyTopPerformances();
  EXPECT_TRUE(t.read && t.written);
  EXPECT_EQ(std::filesystem::file_size(path), tp::kSize);
  EXPECT_EQ(t.record.Get(tp::Values, tp::Entry(3, 1)), 0);
  // Short: what it holds is kept, the rest written as zeros.
  ASSERT_TRUE(platform::WriteFileAtomically(path, std::string(1, 'x')));
  t = TidyTopPerformances();
  EXPECT_TRUE(t.read && t.written);
  EXPECT_EQ(std::filesystem::file_size(path), tp::kSize);
  EXPECT_EQ(platform::ReadWholeFile(path).value_or("").substr(0, 1), "x");
  // Either format mark: tidied and written back.
  struct Case {
    std::uint8_t mark;
    bool written;
  };
  for (const Case c : {Case{'x', true}, Case{tp::kFormat, true}}) {
    const records::TopPerformancesRecord stored = WithRepeat(c.mark);
    std::string bytes(stored.span().begin(), stored.span().end());
    bytes.resize(tp::kRecordLength, '\0');
    ASSERT_TRUE(platform::WriteFileAtomically(path, bytes));
    t = TidyTopPerformances();
    EXPECT_TRUE(t.read);
    EXPECT_EQ(t.written, c.written) << c.mark;
    const std::string after = platform::ReadWholeFile(path).value_or("");
    EXPECT_EQ(after == bytes, !c.written) << c.mark;
    if (c.written) {
      // The repeat gone and the gap closed, in the file as on the page.
      const auto back = testing::FixtureLeague::ReadRecord<records::TopPerformancesRecord>(tp::kFileName, 1);
      EXPECT_EQ(back.Get(tp::GameNumbers, tp::Entry(3, 2)), 9);
      EXPECT_EQ(back.Get(tp::Values, tp::Entry(3, 3)), 0);
      EXPECT_EQ(back.bytes, t.record.bytes);
      // A tidy record is written back unchanged.
      TidyTopPerformances();
      const std::string tidy = platform::ReadWholeFile(path).value_or("");
      EXPECT_TRUE(TidyTopPerformances().written);
      EXPECT_EQ(platform::ReadWholeFile(path).value_or(""), tidy);
    }
  }
}

// The window paints its chosen page before the program has loaded a league.
// A highs page then reads no file: a league with no game played, opened next,
// is not told damaged, and its empty scores file is left as it is.
TEST(HighsPages, ShownBeforeTheLeagueIsLoadedReadNothing) {
  testing::FixtureLeague fixture;
  const auto scores = testing::FixtureLeague::File("BBSCORES");
  ASSERT_TRUE(platform::WriteFileAtomically(scores, ""));
  auto& lg = league::League();
  for (const char* page : {"High - Team", "High - Player"}) {
    lg.folders.LeagueFolder.clear();
    const NewsTables tables = BuildNewsTables();
    BuildSnapshotPage(tables, page, 7620, 8957);
    EXPECT_TRUE(lg.files.DamagedFiles.empty()) << page << ": " << lg.files.DamagedFiles.front();
    EXPECT_FALSE(std::filesystem::exists("BBSCORES")) << page;
    // The league loaded, as the start-up goes on to do, and the page shown again.
    lg.folders.LeagueFolder = testing::FixtureLeague::kLeagueFolder;
    league::LoadScores();
    BuildSnapshotPage(BuildNewsTables(), page, 7620, 8957);
    EXPECT_TRUE(lg.files.DamagedFiles.empty()) << page;
    EXPECT_EQ(lg.schedule.ScoresCount, 0) << page;
    EXPECT_EQ(std::filesystem::file_size(scores), 0u) << page;
  }
}

}  // namespace
}  // namespace halvar::opening
