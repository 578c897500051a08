// Stored films and saved highlights as their windows browse them: a film
// read whatever its length, the viewer's entry, the export's text, the
// highlights counted by whole records, and the package's files.
#include "game/films.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/paths.h"
#include "season/box/report_text.h"
#include "season/saves/saved_game.h"
#include "support/fixture_league.h"

namespace halvar::game {
namespace {

namespace fe = records::film_entry;
namespace hl = records::highlight;

// Builds film and highlight records in memory, writes them as raw bytes into a fixture league's
// folder, and reads them back through the functions the windows use. Films go from file to
// entries, then to grid rows or export lines; highlights go from record to headers and rows, then
// to a block that is added to a package. Several files are cut short on purpose, because a torn
// last record must be handled by its length.
records::FilmEntryRecord Entry(const std::string& heading, const std::vector<std::string>& lines, int count) {
  records::FilmEntryRecord e;
  e.Set(fe::Heading, heading);
  for (int i = 1; i <= fe::kLines; ++i)
    e.Set(fe::Lines, static_cast<std::size_t>(i), i <= static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(i - 1)] : "-");
  e.Set(fe::EntryCount, static_cast<std::int16_t>(count));
  return e;
}

// Lays the entries end to end, each padded with zero bytes to the full record length so that the
// next begins on a record boundary. cutLast is taken off the end of the whole file, so it must not
// exceed the file's size; kept below one record, it shortens only the last entry.
void WriteFilm(const std::filesystem::path& path, const std::vector<records::FilmEntryRecord>& entries,
               std::size_t cutLast = 0) {
  std::string bytes;
  for (const auto& e : entries) {
    std::string record(fe::kRecordLength, '\0');
    std::copy(e.bytes.begin(), e.bytes.end(), record.begin());
    bytes += record;
  }
  bytes.resize(bytes.size() - cutLast);
  std::ofstream(path, std::ios::binary) << bytes;
}

// The league is declared before the folder path, so it is set up first and torn down last.
class FilmsTest : public ::testing::Test {
 protected:
  testing::FixtureLeague league_;
  std::filesystem::path folder_ = platform::HostPath(testing::FixtureLeague::kLeagueFolder);
};

TEST_F(FilmsTest, LoadsWhateverTheLengthAndExports) {
  std::vector<std::string> long_;
  // The blanks around each line show that the grid trims them, and the number in the text tells
  // which line landed in which row.
  for (int i = 1; i <= 34; ++i) long_.push_back("  line " + std::to_string(i) + "  ");
  long_[4] = "-";
  WriteFilm(folder_ / "0405 Apr 5 Here at There.flm",
            {Entry("HAR 0 PEL 0  1st  0 out", {"Smith singles", "  Jones walks  "}, 2), Entry("second", long_, 2)},
            100);
  std::ofstream(folder_ / "notes.txt") << "x";
  std::ofstream(folder_ / "flm notes.txt") << "x";
  // The list's pattern "*.flm*" takes a film kept under a longer name too.
  std::ofstream(folder_ / "0404 Apr 4 Here at There.FLM.old") << "x";
  // The match ignores case and needs the dot, so "flm notes.txt" is left out; the names come back
  // in order.
  EXPECT_EQ(FilmFileNames(folder_),
            (std::vector<std::string>{"0404 Apr 4 Here at There.FLM.old", "0405 Apr 5 Here at There.flm"}));

  const GameFilmFile film = LoadGameFilm(folder_, "0405 Apr 5 Here at There.flm");
  ASSERT_TRUE(film.problem.empty());
  EXPECT_EQ(film.EntryCount(), 2);
  EXPECT_EQ(film.entries[2].Get(fe::Heading).substr(0, 6), "second") << "a short last record keeps its text";
  // Entries count from 1, and the slot after the last one can still be read, as all zero bytes.
  EXPECT_TRUE(std::all_of(film.entries[3].bytes.begin(), film.entries[3].bytes.end(), [](auto b) { return b == 0; }));

  // Row 0 is the heading and row n holds line n, so 30 lines make 31 rows.
  const auto rows = FilmGridRows(film.entries[2]);
  EXPECT_EQ(rows[0], "second");
  EXPECT_EQ(rows[1], "line 1");
  EXPECT_EQ(rows[5], "") << "a line beginning with - leaves its row empty";
  EXPECT_EQ(rows[6], "line 6") << "and the rows after keep their numbers";
  EXPECT_EQ(rows.size(), 31u) << "lines 31 to 34 are not shown";

  const auto lines = FilmExportLines(film);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Viewing: 0405 Apr 5 Here at There.flm");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].size(), 55u) << "the heading as stored";
  EXPECT_EQ(lines[4], "Smith singles");
  EXPECT_EQ(lines[5], "Jones walks");
  EXPECT_EQ(lines[6], std::string(80, '_'));
  // Unlike the grid, the export drops a line marked "-" instead of leaving a gap, which also
  // removes the filler lines of entry 1. The sum is 2 + 5 + 32 = 39.
  EXPECT_EQ(lines.size(), 2u + (2 + 2 + 1) + (2 + 29 + 1)) << "entry 2: 30 lines less the one marked -";
  EXPECT_EQ(lines.back(), std::string(80, '_'));
}

TEST_F(FilmsTest, MissingAndEmptyFilms) {
  const GameFilmFile gone = LoadGameFilm(folder_, "gone.flm");
  EXPECT_FALSE(gone.problem.empty());
  EXPECT_EQ(gone.EntryCount(), 0);
  std::ofstream(folder_ / "empty.flm").flush();
  const GameFilmFile empty = LoadGameFilm(folder_, "empty.flm");
  EXPECT_TRUE(empty.problem.empty());
  EXPECT_EQ(FilmExportLines(empty).size(), 2u) << "only the first two lines";
  // The position is held between 1 and the count, but 1 wins when the film has no entries.
  EXPECT_EQ(ClampFilmPosition(40, 12), 12);
  EXPECT_EQ(ClampFilmPosition(5, 0), 1);
  EXPECT_EQ(ClampFilmPosition(0, 12), 1);
}

records::HighlightRecord Highlight(int inning, const std::string& runners) {
  records::HighlightRecord r;
  r.Set(hl::Lines, 1, "Grand slam!");
  r.Set(hl::Lines, 2, "   ");
  r.Set(hl::Lines, 3, "  Crowd goes wild  ");
  r.Set(hl::Inning, static_cast<std::uint8_t>(inning));
  r.Set(hl::VisitorRuns, std::uint8_t{3});
  r.Set(hl::HomeRuns, std::uint8_t{4});
  r.Set(hl::RunnersText, runners);
  r.Set(hl::Outs, std::uint8_t{2});
  r.Set(hl::VisitorTeamNumber, std::uint8_t{1});
  r.Set(hl::HomeTeamNumber, std::uint8_t{2});
  r.Set(hl::GameMonth, std::uint8_t{6});
  r.Set(hl::GameDay, std::uint8_t{5});
  return r;
}

TEST_F(FilmsTest, HighlightsCountWholeRecordsAndRead) {
  // Int(length / 1700 + 0.9): a last record of 170 bytes or more counts.
  EXPECT_EQ(WholeHighlightCount(0), 0);
  EXPECT_EQ(WholeHighlightCount(169), 0);
  EXPECT_EQ(WholeHighlightCount(170), 1);
  // 3404 / 1700 + 0.9 is about 2.90, which gives 2; with 1600 extra bytes, 5000 / 1700 + 0.9 is
  // about 3.84, which gives 3.
  EXPECT_EQ(WholeHighlightCount(1700 * 2 + 4), 2) << "a last record of four bytes is not a highlight";
  EXPECT_EQ(WholeHighlightCount(1700 * 2 + 1600), 3) << "a short last record still counts";
  EXPECT_EQ(WholeHighlightCount(1700 * 3), 3);
  const auto file = folder_ / "Highlights";
  {
    std::ofstream out(file, std::ios::binary);
    for (int k = 1; k <= 2; ++k) out.write(reinterpret_cast<const char*>(Highlight(k, "1st").bytes.data()), 1700);
    out.write("torn", 4);
  }
  records::HighlightRecord r;
  EXPECT_TRUE(ReadHighlight(file, 2, r));
  EXPECT_EQ(r.Get(hl::Inning), 2);
  EXPECT_FALSE(ReadHighlight(file, 3, r)) << "four bytes are not counted";
  // The torn bytes must go first, or the appended record would start four bytes past its boundary
  // at 3400.
  std::filesystem::resize_file(file, 1700 * 2);
  {
    std::ofstream out(file, std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(Highlight(3, "1st").bytes.data()), 1600);
  }
  ASSERT_TRUE(ReadHighlight(file, 3, r)) << "a short last record is read as far as it goes";
  EXPECT_EQ(r.Get(hl::Inning), 3);
}

TEST_F(FilmsTest, HighlightHeadersAndBlock) {
  // Both lists are indexed by number from 1, so slot 0 is a filler: team 1 is Boston and month 6
  // is Jun.
  const std::vector<std::string> cities = {"", "Boston         ", "New York       "};
  const std::vector<std::string> months = {"", "Jan", "Feb", "Mar", "Apr", "May", "Jun"};
  const HighlightHeaders h = HighlightHeadersOf(Highlight(7, std::string(10, ' ')), cities, months);
  EXPECT_EQ(h.date, "Jun 5        Boston 3  New York 4");
  EXPECT_EQ(h.situation, "Inning:  7       Outs:  2        Bases: " + std::string(10, ' '));
  const auto rows = HighlightRows(Highlight(7, ""));
  ASSERT_EQ(rows.size(), 30u);
  EXPECT_EQ(rows[0].size(), 50u);
  // Of the 30 rows only the two with text remain, between the headers with their blank line and
  // the closing rule.
  EXPECT_EQ(HighlightBlock(h, rows), (std::vector<std::string>{h.date, h.situation, "", "Grand slam!",
                                                               "Crowd goes wild", std::string(50, '_')}));
}

// Binary mode keeps each "\r\n" as stored, so the comparisons below check the line ends too.
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(FilmsTest, PackageGrowsAndTheLastOneStandsAlone) {
  // This report alone would pass the length test, so the package can be not ready below only
  // because the first activation emptied the file.
  season::WriteReportFile({"an old report, long enough to pass the fifty-byte test"});
  StartHighlightPackage();
  ASSERT_EQ(ActivateHighlightPackage(), "");
  EXPECT_FALSE(HighlightPackageReady()) << "emptied at the first activation: an earlier package does not count";
  ASSERT_EQ(SaveToHighlightPackage({"first", "", "a", std::string(50, '_')}), "");
  ASSERT_EQ(ActivateHighlightPackage(), "") << "activated again (a report window closed): the package stays";
  ASSERT_EQ(SaveToHighlightPackage({"second", "", "b", std::string(50, '_')}), "");
  const std::string u = std::string(50, '_');
  // The report file gathers both blocks under one title, while Highlights.txt is replaced at each
  // save and holds the title with the latest block.
  EXPECT_EQ(Slurp(season::ReportFilePath()),
            "Baseball Highlight Package\r\n\r\nfirst\r\n\r\na\r\n" + u + "\r\nsecond\r\n\r\nb\r\n" + u + "\r\n");
  EXPECT_EQ(Slurp(season::LeagueFolderFile("Highlights.txt")),
            "Baseball Highlight Package\r\n\r\nsecond\r\n\r\nb\r\n" + u + "\r\n");
  EXPECT_TRUE(HighlightPackageReady());
}

}  // namespace
}  // namespace halvar::game
