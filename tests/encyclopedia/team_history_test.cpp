// The roster window's team history: which stored seasons are the club's,
// their order and record numbers, the all-time record, the pages' columns,
// and the note shown when nothing is listed.
#include "encyclopedia/team_history.h"

#include <gtest/gtest.h>

#include "encyclopedia_fixture.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "records/game_setup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::encyclopedia {
namespace {

namespace tm = records::team;
using testing::AppendImage;
using testing::MakeTeam;

// Builds a team file in memory. A season's record number is its place in this list, counted from
// 1.
std::string File(std::initializer_list<records::TeamRecord> seasons) {
  std::string bytes;
  for (const auto& s : seasons) AppendImage(bytes, s);
  return bytes;
}

// Column 0 of a row is its year. The rows are taken in their listed order, so comparing the result
// checks the sorting as well as the choice of seasons.
std::vector<std::string> Years(const TeamHistory& h) {
  std::vector<std::string> years;
  for (const auto& row : h.rows) years.push_back(row[0]);
  return years;
}

// The club's city, abbreviation, year and three other abbreviations. Two of those are left blank
// on purpose, to show that a season with a blank abbreviation is not taken for the club's.
const HistoryClub kClub{"Boston", "BOS", 1955, {"BSN", "", ""}};

TEST(TeamHistoryTest, WhichSeasonsAreTheClubs) {
  // The file is out of year order so that sorting shows. Another abbreviation is enough without
  // the city (record 3), but the city is not enough without a known abbreviation (record 4).
  const std::string bytes = File({
      MakeTeam("Boston", "BOS", 1956, 84, 70),   // 1: after the club's year
      MakeTeam("boston ", "bos", 1950, 94, 60),  // 2: case and blanks do not matter
      MakeTeam("Milwaukee", "BSN", 1953, 92, 62),// 3: another city under an other abbreviation
      MakeTeam("Boston", "BBB", 1952, 60, 94),   // 4: own city, an abbreviation of no one
      MakeTeam("", "", 1951, 70, 84),            // 5: a blank other abbreviation matches nothing
      MakeTeam("Boston", "BOS", 1949, 0, 0),     // 6: no games
  });
  struct Case {
    const char* name;
    bool previousOnly;
    std::vector<std::string> years;
    // Record numbers stay with their seasons through the sort: 1950, 1953 and 1956 stand at 2, 3
    // and 1 in the file.
    std::vector<std::int64_t> records;
  } cases[] = {
      {"all seasons, in year order", false, {"1950", "1953", "1956"}, {2, 3, 1}},
      {"previous seasons keep the club's own year and earlier", true, {"1950", "1953"}, {2, 3}},
  };
  for (const Case& c : cases) {
    // The club's year is 1955, so asking for previous seasons drops 1956 and keeps the other two.
    const TeamHistory h = BuildTeamHistory(bytes, kClub, HistoryPage::General, c.previousOnly);
    EXPECT_EQ(Years(h), c.years) << c.name;
    EXPECT_EQ(h.recordNumbers, c.records) << c.name;
    EXPECT_TRUE(h.note.empty()) << c.name;
  }
}

TEST(TeamHistoryTest, TheAllTimeRecordAndTheGeneralRow) {
  // With a single season the all-time record equals the row's own: 812 / (812 + 700) = .537.
  auto season = MakeTeam("Boston", "BOS", 1950, 812, 700);
  season.Set(tm::RealWins, 3);  // the place, in an encyclopedia
  const TeamHistory h = BuildTeamHistory(File({season}), kClub, HistoryPage::General, false);
  EXPECT_EQ(h.allTimeRecord, "  All-Time Record: 812-700   .537 ");
  ASSERT_EQ(h.rows.size(), 1u);
  EXPECT_EQ(h.rows[0][4], "812");
  EXPECT_EQ(h.rows[0][6], ".537");
  EXPECT_EQ(h.rows[0][7], "3rd");
  EXPECT_EQ(h.titles.size(), 16u);
}

TEST(TeamHistoryTest, NothingListedSaysWhy) {
  // Chicago's season has games, so the file does count as holding seasons. The note then names the
  // club that has none among them.
  const TeamHistory none = BuildTeamHistory(File({MakeTeam("Chicago", "CHA", 1950, 80, 74)}), kClub,
                                            HistoryPage::Batting, false);
  EXPECT_TRUE(none.rows.empty());
  EXPECT_TRUE(none.allTimeRecord.empty());
  EXPECT_NE(none.note.find("no season of Boston"), std::string::npos) << none.note;
  EXPECT_EQ(none.titles.size(), 24u) << "the titles stand all the same";
  // The club matches here, but a season without games does not count, so the note is the one for a
  // file with no seasons at all.
  const TeamHistory empty = BuildTeamHistory(File({MakeTeam("Boston", "BOS", 1950, 0, 0)}), kClub,
                                             HistoryPage::General, false);
  EXPECT_NE(empty.note.find("no team seasons"), std::string::npos) << empty.note;
}

TEST(TeamHistoryTest, PagesHideTheirColumnsAndWidthsFollowTheFont) {
  struct Case {
    HistoryPage page;
    std::size_t cols;
    std::vector<std::size_t> hidden;
  } cases[] = {
      {HistoryPage::General, 16, {3}},
      {HistoryPage::Batting, 24, {3, 16, 17, 18}},
      {HistoryPage::Pitching, 25, {3, 5, 12, 13, 17}},
      {HistoryPage::Fielding, 18, {3}},
  };
  for (const Case& c : cases) {
    // No seasons are needed: titles and widths come from the page alone. A width of 0 is what
    // hides a column.
    const TeamHistory h = BuildTeamHistory({}, kClub, c.page, false);
    ASSERT_EQ(h.widths.size(), c.cols);
    std::vector<std::size_t> hidden;
    for (std::size_t k = 0; k < h.widths.size(); ++k)
      if (h.widths[k] == 0) hidden.push_back(k);
    EXPECT_EQ(hidden, c.hidden) << h.titles.size();
  }
  // The last argument is the font size. Widths grow with it but not in proportion: 1500 at size 8
  // would make 2250 at size 12, not 2000.
  EXPECT_EQ(BuildTeamHistory({}, kClub, HistoryPage::General, false, 12).widths[1], 2000);
  EXPECT_EQ(BuildTeamHistory({}, kClub, HistoryPage::General, false, 8).widths[1], 1500);
  EXPECT_EQ(HistoryPageOf("Pitching"), HistoryPage::Pitching);
  // A name that is no page falls back to the general page.
  EXPECT_EQ(HistoryPageOf("Anything"), HistoryPage::General);
}

// The batting and pitching titles follow the report layouts of the program
// setup: a layout column naming a sacrifice hides its grid column, one naming
// the earned run average takes its width; the cells stay as they are.
TEST(TeamHistoryTest, TitlesFollowTheExpandedLayouts) {
  namespace gs = records::game_setup;
  auto& setup = league::League().setup.GameSetup;
  auto& names = league::League().names.StatNames;
  // Copies, not references: the league's setup and names are global, and both must be put back at
  // the end. The checks in between are EXPECTs, so a failed one does not return before the
  // restore.
  const auto keptSetup = setup;
  const auto keptNames = names;
  // A layout column stores an index into these names, so the names are fixed first and the layout
  // then points at them.
  names[10] = "K";
  names[19] = "SH";
  names[164] = "ERA";
  // A grid column lies three to the right of its layout column, after the columns the layout does
  // not cover: 12 becomes 15, 11 becomes 14, and 7 in the pitching layout becomes 10.
  setup.Set(gs::ReportLayoutColumn(1, 12), std::int16_t{10});
  setup.Set(gs::ReportLayoutColumn(1, 11), std::int16_t{19});  // where the walks stood
  setup.Set(gs::ReportLayoutColumn(3, 7), std::int16_t{164});
  const TeamHistory batting = BuildTeamHistory({}, kClub, HistoryPage::Batting, false);
  EXPECT_EQ(batting.titles[15], "    K");
  EXPECT_EQ(batting.titles[14], "   SH");
  // Column 14 is not hidden by default. The name now standing in it hides it, not its position.
  EXPECT_EQ(batting.widths[14], 0) << "a sacrifice column is hidden";
  EXPECT_EQ(batting.widths[15], 560);
  const TeamHistory pitching = BuildTeamHistory({}, kClub, HistoryPage::Pitching, false);
  EXPECT_EQ(pitching.titles[10], "   ERA");
  EXPECT_EQ(pitching.widths[10], 575);
  setup = keptSetup;
  names = keptNames;
}

TEST(TeamHistoryTest, PitchingInningsStartsAndFieldingRates) {
  auto season = MakeTeam("Boston", "BOS", 1950, 90, 64);
  // The history reads stat set 2. 1234 outs are 411 innings and one out, shown as 411.1, where the
  // digit after the point counts outs and not tenths.
  season.TeamPitching(2).Set(records::team_pitching::OutsPitched, 1234);
  season.TeamPitching(2).Set(records::team_pitching::GamesStarted, 150);  // not W + L (154)
  // The rate in column 16 is B as a percentage of B and C together: 30 / (30 + 10) = 75.0.
  season.Set(tm::FieldingExtras(2, tm::kFieldingExtraB), 30);
  season.Set(tm::FieldingExtras(2, tm::kFieldingExtraC), 10);
  // File works on a copy of the season, so every field has to be set before this line.
  const std::string bytes = File({season});
  const TeamHistory pitching = BuildTeamHistory(bytes, kClub, HistoryPage::Pitching, false);
  EXPECT_EQ(pitching.rows[0][7], "411.1");
  EXPECT_EQ(pitching.rows[0][5], "150") << "the stored starts";
  EXPECT_EQ(pitching.rows[0][4], "154");
  const TeamHistory fielding = BuildTeamHistory(bytes, kClub, HistoryPage::Fielding, false);
  EXPECT_EQ(fielding.rows[0][16], "75.0");
  // With no chances there is nothing to divide by, and the cell shows a zero rate.
  EXPECT_EQ(fielding.rows[0][17], ".000") << "no chances";
}

// The tests above hand over bytes and a club directly. This one goes through files on disk and
// takes their paths and the Write helper from the fixture.
class TeamHistoryOfClubTest : public testing::EncyclopediaTest {};

TEST_F(TeamHistoryOfClubTest, TheCurrentEncyclopediasFileAndTheClubsOtherAbbreviations) {
  league::League().teams.TeamTable[1] = MakeTeam("Boston", "BOS", 1955, 0, 0);
  // The other abbreviations come from the manager record with the club's number, not from its team
  // record.
  league::League().teams.ManagerTable[1].Set(records::manager::AkaAbbreviations, 1, "BSN");
  // This call comes before the file is written, because it also has to show what happens when the
  // file is missing.
  EXPECT_NE(TeamHistoryOfClub(1, HistoryPage::General, false).note.find("no team seasons"), std::string::npos)
      << "a missing file is no seasons";
  // An ASSERT, since file_size throws when the file does not exist.
  ASSERT_TRUE(std::filesystem::exists(paths.teams)) << "and is made empty";
  EXPECT_EQ(std::filesystem::file_size(paths.teams), 0u);
  // Milwaukee can only be listed through the "BSN" set above. It is written first but comes out
  // second, as the rows are in year order.
  Write(paths.teams, File({MakeTeam("Milwaukee", "BSN", 1953, 92, 62), MakeTeam("Boston", "BOS", 1950, 94, 60)}));
  const TeamHistory h = TeamHistoryOfClub(1, HistoryPage::General, false);
  EXPECT_EQ(Years(h), (std::vector<std::string>{"1950", "1953"}));
}

}  // namespace
}  // namespace halvar::encyclopedia
