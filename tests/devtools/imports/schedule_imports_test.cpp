// The day-game list and the planned and as-played schedules of old seasons.
#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "devtools/csv_reader.h"
#include "devtools/imports/club_codes.h"
#include "devtools/imports/day_game_list.h"
#include "devtools/imports/imports_fixture.h"
#include "devtools/imports/season_schedules.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "records/schedule_convert_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::imports {
namespace {

namespace sc = records::schedule_convert;
namespace sg = records::schedule_game;
using test::ImportsTest;

// Builds 12-field schedule rows and checks what three consumers make of them: the day-game list,
// the as-played pass over a single game, and the tool that writes a season's planned and as-played
// schedules. Small hand-made texts cover the rules and the refusals, while the real texts, where
// they are at hand, are held against known counts and game logs. Lists and schedules are read back
// as fixed-length records, so the stored bytes are tested and not just the messages. The schedule
// tests need a season installed first, because clubs are looked up in the league.
std::string Row(const std::string& date, const std::string& game, const std::string& visitor, const std::string& vl,
                const std::string& home, const std::string& hl, const std::string& light, const std::string& note = "",
                const std::string& makeUp = "") {
  return "\"" + date + "\",\"" + game + "\",\"Mon\",\"" + visitor + "\",\"" + vl + "\",1,\"" + home + "\",\"" + hl +
         "\",1,\"" + light + "\",\"" + note + "\",\"" + makeUp + "\"\n";
}

// A row with one field more.
std::string Extra(std::string row) {
  // The row ends in a newline, which has to go first; otherwise the added field would start a line
  // of its own instead of being the 13th field.
  row.pop_back();
  return row + ",\"x\"\n";
}

// Steps by kRecordLength but copies kSize bytes, because a record in the file is longer than its
// fields. Record 2 starts at 2 * kRecordLength. The caller must keep n below the number of
// records.
records::ScheduleConvertRecord ListRecord(const std::string& bytes, std::size_t n) {
  records::ScheduleConvertRecord r;
  std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(n * sc::kRecordLength), sc::kSize, r.bytes.begin());
  return r;
}

using DayGameListTest = ImportsTest;

TEST_F(DayGameListTest, ListsTheDayAndAfternoonGamesOfEachYearInTheTextsOrder) {
  const auto dir = TextFolder();
  WriteText("1950sked.txt", Row("19500418", "0", "NYA", "AL", "BOS", "AL", "D") +
                                Row("19500418", "1", "CHN", "NL", "SLN", "NL", "N") +
                                Row("19500419", "2", "BOSTN", "AL", "NY", "al", "a") +
                                Row("19500420", "0", "DET", "AL", "CLE", "AL", "E"));
  // The spaces around "d" and the capitals in the file name differ from the 1950 text on purpose:
  // neither may keep the game out of the list.
  WriteText("1951SKED.TXT", Row("19510501", "1", "PHA", "AL", "WS1", "AL", " d "));
  std::string error;
  const auto list = BuildDayGameList(dir, 1950, 1951, &error);
  ASSERT_TRUE(list) << error;
  // Of five rows, three count: "D", "a" and " d ". The ones marked "N" and "E" are left out, which
  // gives two games for 1950 and one for 1951.
  ASSERT_EQ(list->records, 3);
  EXPECT_EQ(list->bytes.size(), 3 * sc::kRecordLength);
  EXPECT_EQ(list->perYear, (std::vector<std::int64_t>{2, 1}));
  // The values after conversion: game number 0 becomes 1, "BOSTN" is cut to "BOS", "NY" is filled
  // up to three characters, and league "AL" is 2. The lower-case "al" does not count as "AL" and
  // gives 1.
  struct Want { int year, month, day, game; const char* visitor; int vl; const char* home; int hl; };
  const Want want[] = {{1950, 4, 18, 1, "NYA", 2, "BOS", 2}, {1950, 4, 19, 2, "BOS", 2, "NY ", 1},
                       {1951, 5, 1, 1, "PHA", 2, "WS1", 2}};
  for (std::size_t i = 0; i < 3; ++i) {
    const auto r = ListRecord(list->bytes, i);
    EXPECT_EQ(r.Get(sc::Year), want[i].year) << i;
    EXPECT_EQ(r.Get(sc::Month), want[i].month) << i;
    EXPECT_EQ(r.Get(sc::Day), want[i].day) << i;
    EXPECT_EQ(r.Get(sc::GameOfDay), want[i].game) << i;
    EXPECT_EQ(r.Get(sc::VisitorCode), want[i].visitor) << i;
    EXPECT_EQ(r.Get(sc::VisitorLeague), want[i].vl) << i;
    EXPECT_EQ(r.Get(sc::HomeCode), want[i].home) << i;
    EXPECT_EQ(r.Get(sc::HomeLeague), want[i].hl) << i;
    // The bytes between the fields and the end of the record are part of the file, so they have to
    // be zeros and not leftovers.
    EXPECT_EQ(list->bytes.substr(i * sc::kRecordLength + sc::kSize, sc::kRecordLength - sc::kSize), std::string(7, '\0'));
  }
}

TEST_F(DayGameListTest, AMalformedOrMissingTextRefusesTheWholeList) {
  const auto dir = TextFolder();
  struct Case { const char* what; std::string text; const char* named; };
  const std::string good = Row("19500418", "0", "NYA", "AL", "BOS", "AL", "D");
  const Case cases[] = {
      {"short row", good + "\"19500419\",\"0\",\"Tue\",\"NYA\",\"AL\",1,\"BOS\",\"AL\",1,\"D\",\"\"\n", "Line 2"},
      {"extra field", good + Extra(Row("19500419", "0", "NYA", "AL", "BOS", "AL", "D")), "Line 2"},
      {"text in the game number", good + Row("19500419", "x", "NYA", "AL", "BOS", "AL", "D"), "Line 2"},
      {"a date of seven digits", good + Row("1950419", "0", "NYA", "AL", "BOS", "AL", "D"), "Line 2"},
      {"a month 13", good + Row("19501319", "0", "NYA", "AL", "BOS", "AL", "D"), "Line 2"},
      {"no home club", good + Row("19500419", "0", "NYA", "AL", "", "AL", "D"), "Line 2"},
  };
  for (const Case& c : cases) {
    WriteText("1950SKED.TXT", c.text);
    std::string error;
    EXPECT_FALSE(BuildDayGameList(dir, 1950, 1950, &error)) << c.what;
    EXPECT_NE(error.find(c.named), std::string::npos) << c.what << ": " << error;
  }
  // The text for 1950 is good now, and the list is still refused because 1951 has none: the years
  // stand or fall together.
  WriteText("1950SKED.TXT", good);
  std::string error;
  EXPECT_FALSE(BuildDayGameList(dir, 1950, 1951, &error));
  EXPECT_NE(error.find("1951SKED.txt"), std::string::npos) << error;
}

TEST_F(DayGameListTest, TheToolWritesTheListWholeOrNotAtAllAndAgainTheSame) {
  WriteText("1935SKED.TXT", Row("19350416", "0", "NYA", "AL", "BOS", "AL", "D"));
  // The list needs a text for each year from 1935 to 2013. These later ones hold a night game
  // each, so 1935's single day game is the whole list.
  for (int y = 1936; y <= 2013; ++y) WriteText(std::to_string(y) + "SKED.TXT", Row(std::to_string(y) + "0501", "0", "DET", "AL", "CLE", "AL", "N"));
  const auto list = ProgramHost() / "BB-Schedule-Convert";
  FailEachWrite(ProgramHost(), [&] { return CreateDayGameListTool({}, out); });
  EXPECT_EQ(out.Last(), "1");
  const auto first = platform::ReadWholeFile(list);
  ASSERT_TRUE(first);
  // One record and nothing else: no header, and no space held for the 78 years without a day game.
  EXPECT_EQ(first->size(), sc::kRecordLength);
  ASSERT_EQ(CreateDayGameListTool({}, out), 0);
  // Equal bytes after a second run show that the list is replaced and not added to.
  EXPECT_EQ(platform::ReadWholeFile(list), first);

  // A text gone: refused, and the list stays as it was.
  platform::RemoveFile(TextFolder() / "1990SKED.TXT");
  // 1990 lies in the middle of the range, so the tool has earlier years in hand when it finds the
  // gap and must still leave the old file alone.
  EXPECT_EQ(CreateDayGameListTool({}, out), 1);
  EXPECT_EQ(out.Last(), "There is no schedule file Q:\\1990SKED.txt. The day-game list was not written.");
  EXPECT_EQ(platform::ReadWholeFile(list), first);
}

TEST_F(DayGameListTest, TheShippedListIsTheRealTextsDayGamesByYear) {
  if (!RealTexts()) GTEST_SKIP() << "no shared data";
  std::string error;
  const auto list = BuildDayGameList(platform::HostPath(ScheduleFolder), kFirstDayGameYear, kLastDayGameYear, &error);
  ASSERT_TRUE(list) << error;
  EXPECT_EQ(list->records, 62691);
  EXPECT_EQ(list->perYear.front(), 1225);                 // 1935
  // The counts are indexed from the first year, so 1968 is entry 33.
  EXPECT_EQ(list->perYear[1968 - kFirstDayGameYear], 679);
  EXPECT_EQ(list->perYear.back(), 1);                     // 2013's text marks one game by day
  // Each year's records lie together, in year order.
  for (std::int64_t i = 1; i < list->records; ++i)
    ASSERT_LE(ListRecord(list->bytes, i - 1).Get(sc::Year), ListRecord(list->bytes, i).Get(sc::Year)) << i;
  // The built bytes must equal the shipped file in full, padding and order included.
  EXPECT_EQ(platform::ReadWholeFile(HALVAR_SOURCE_DATA "/program/BB-Schedule-Convert"), list->bytes);
}

// --- the planned and as-played schedules ---------------------------------------

using SeasonSchedulesTest = ImportsTest;

// Reads a schedule straight from the league's folder, past the table in memory. A file that cannot
// be read gives no games, and the loop condition stops before a last record that is cut short.
std::vector<records::ScheduleGameRecord> ScheduleFile(const std::string& name) {
  const auto bytes = platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder + name));
  std::vector<records::ScheduleGameRecord> games;
  if (!bytes) return games;
  for (std::size_t at = 0; at + sg::kRecordLength <= bytes->size(); at += sg::kRecordLength) {
    records::ScheduleGameRecord g;
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(at), sg::kSize, g.bytes.begin());
    games.push_back(g);
  }
  return games;
}

// Counts instead of answering yes or no, because two clubs can meet twice on one day. The codes
// are looked up in the installed league, so the right season has to be installed before the call.
int GamesOf(const std::vector<records::ScheduleGameRecord>& games, const char* visitor, const char* home, int month,
            int day) {
  int n = 0;
  for (const auto& g : games)
    n += g.Get(sg::VisitorTeam) == ClubWithCode(visitor) && g.Get(sg::HomeTeam) == ClubWithCode(home) &&
         g.Get(sg::Month) == month && g.Get(sg::Day) == day;
  return n;
}

// The game logs' games, less the tied ones: a tie was played again, and the
// schedule texts list it once.
std::int64_t DecidedGamesInLog(int year) {
  std::string error;
  auto log = CsvReader::Open(halvar::testing::SharedData() / "gamelogs" / ("GL" + std::to_string(year) + ".TXT"), &error);
  std::int64_t games = 0, ties = 0;
  std::vector<std::string> f;
  // If the log does not open, the loop does not run and the result is 0, which the caller's
  // comparison then reports as a mismatch.
  while (log && log->Next(f)) {
    ++games;
    // The two fields compared are the scores. The size check keeps a short row from being read
    // past its end; such a row counts as decided.
    if (f.size() > 10 && f[9] == f[10]) ++ties;
  }
  return games - ties;
}

TEST_F(SeasonSchedulesTest, TheRealTextsGiveThePlannedAndThePlayedSeason) {
  if (!RealTexts()) GTEST_SKIP() << "no shared data";
  struct Case { const char* year; int planned, played; };
  // The planned numbers are those of full 162-game seasons: 20 clubs give 20 * 162 / 2 = 1620 and
  // 30 clubs give 2430.
  for (Case c : {Case{"1968", 1620, 1619}, Case{"2019", 2430, 2429}}) {
    ASSERT_TRUE(Install(c.year)) << c.year;
    ASSERT_EQ(OriginalScheduleTool({}, out), 0) << out.Last();
    EXPECT_EQ(out.Last(), "Original: " + std::to_string(c.planned) + "  As-Played: " + std::to_string(c.played));
    EXPECT_EQ(c.played, DecidedGamesInLog(std::atoi(c.year)));
    const std::string y = c.year;
    // Of the two files written, the as-played one becomes the league's schedule. The name has to
    // change both in memory and in the rules, or the next load would bring back the old schedule.
    EXPECT_EQ(league::League().schedule.ScheduleFileName, "BB" + y + "-AS-PLAYED-SCHEDULE.SKD");
    EXPECT_EQ(platform::Trim(league::League().rules.LeagueRules.Get(records::league_rules::ScheduleFileNameRule)),
              "BB" + y + "-AS-PLAYED-SCHEDULE.SKD");
    EXPECT_EQ(league::League().schedule.ScheduleCount, c.played);
    const auto planned = ScheduleFile("BB" + y + "-ORIGINAL-SCHEDULE.SKD");
    const auto played = ScheduleFile("BB" + y + "-AS-PLAYED-SCHEDULE.SKD");
    EXPECT_EQ(planned.size(), static_cast<std::size_t>(c.planned));
    // Date order throughout.
    for (std::size_t i = 1; i < played.size(); ++i)
      ASSERT_LE(played[i - 1].Get(sg::Month) * 100 + played[i - 1].Get(sg::Day),
                played[i].Get(sg::Month) * 100 + played[i].Get(sg::Day)) << i;
    if (y == "1968") {
      // Postponed on April 8, played on August 10.
      EXPECT_EQ(GamesOf(planned, "PIT", "HOU", 4, 8), 1);
      EXPECT_EQ(GamesOf(played, "PIT", "HOU", 4, 8), 0);
      // Compared with the planned count and not with a fixed number, since the two clubs may
      // already have had a game on the day the postponed one moved to.
      EXPECT_EQ(GamesOf(played, "PIT", "HOU", 8, 10), GamesOf(planned, "PIT", "HOU", 8, 10) + 1);
      // Moved to Oakland's park on June 16.
      EXPECT_EQ(GamesOf(planned, "OAK", "BAL", 6, 9), 1);
      // The clubs trade places along with the park: planned as OAK at BAL on June 9, the game is
      // stored as BAL at OAK.
      EXPECT_EQ(GamesOf(played, "BAL", "OAK", 6, 16), GamesOf(planned, "BAL", "OAK", 6, 16) + 1);
      // Moved twice: played on the last date named.
      EXPECT_EQ(GamesOf(played, "OAK", "BAL", 8, 27), GamesOf(planned, "OAK", "BAL", 8, 27) + 1);
      // Called off and never made up.
      EXPECT_EQ(GamesOf(planned, "WS2", "CLE", 9, 18), 1);
      EXPECT_EQ(GamesOf(played, "WS2", "CLE", 9, 18), 0);
    } else {
      // Made up for September 27, then not played at all.
      EXPECT_EQ(GamesOf(planned, "DET", "CHA", 7, 2), 1);
      // Neither count can be negative, so a sum of 0 means that the game is on neither date.
      EXPECT_EQ(GamesOf(played, "DET", "CHA", 7, 2) + GamesOf(played, "DET", "CHA", 9, 27), 0);
    }
  }
}

TEST_F(SeasonSchedulesTest, TheAsPlayedPassTakesAGameByItsNotes) {
  struct Case { const char* note; const char* makeUp; bool played; int month, day; bool swapped; };
  // A note of a site change swaps the clubs only together with a make-up date. "No makeup played"
  // in the note or "Not made up" in the make-up field drops the game, the latter even with a date
  // in front of it. With two dates the last one counts: June 9 and August 27 give 8 and 27.
  const Case cases[] = {
      {"", "", true, 5, 3, false},
      {"Rain", "N", true, 5, 3, false},                               // three characters or fewer: stays
      {"Rain", "19500704", true, 7, 4, false},
      {"Rain; Site change", "19500704", true, 7, 4, true},
      {"Rain; Site change", "", true, 5, 3, false},                   // no make-up date: nothing moves
      {"Rain; No makeup played", "", false, 0, 0, false},
      {"Rain", "19500704 - Not made up", false, 0, 0, false},
      {"Schedule change", "19500609; 19500827", true, 8, 27, false},
  };
  for (const Case& c : cases) {
    ScheduleTextGame g;
    // Field 0 is the planned date, 10 the note and 11 the make-up field. The others stay empty
    // because the pass works from these three.
    g.field[0] = "19500503";
    g.field[10] = c.note;
    g.field[11] = c.makeUp;
    std::string error;
    const auto a = AsPlayed(g, &error);
    ASSERT_TRUE(a) << c.note << "/" << c.makeUp << ": " << error;
    EXPECT_EQ(a->played, c.played) << c.note << "/" << c.makeUp;
    // For a game that was not played the date and the swap have no meaning, so they are not
    // compared.
    if (!c.played) continue;
    EXPECT_EQ(std::tie(a->month, a->day, a->swapped), std::tie(c.month, c.day, c.swapped)) << c.note << "/" << c.makeUp;
  }
  ScheduleTextGame g;
  g.field[0] = "19500503";
  // Longer than three characters and without a date in it, so unlike "N" it cannot be passed over,
  // and the game is refused with the text quoted.
  g.field[11] = "made up later";
  std::string error;
  EXPECT_FALSE(AsPlayed(g, &error));
  EXPECT_NE(error.find("made up later"), std::string::npos);
}

// A two-club fixture of the installed 1927 American League.
class SmallSeasonTest : public ImportsTest {
 protected:
  void SetUp() override {
    ImportsTest::SetUp();
    ASSERT_TRUE(Install("1927", "AL"));
  }
  std::string Good() {
    return Row("19270412", "0", "NYA", "AL", "PHA", "AL", "D") + Row("19270412", "0", "BOS", "AL", "WS1", "AL", "D") +
           Row("19270413", "1", "PHA", "AL", "NYA", "AL", "D", "Rain; Site change", "19270501") +
           Row("19270413", "2", "PHA", "AL", "NYA", "AL", "A", "Rain; No makeup played", "");
  }
};

TEST_F(SmallSeasonTest, TheFallbackFindsTheClubAndKeepsTheTextsLight) {
  const int yankees = ClubWithCode("NYA"), senators = ClubWithCode("WS1");
  ASSERT_NE(yankees, 0);
  // Sets the abbreviation that the fallback looks for. The text says "WSH", which is neither this
  // abbreviation nor the code WS1, so a direct match cannot find the club.
  league::League().teams.TeamTable[static_cast<std::size_t>(senators)].Set(records::team::Abbreviation, "WAS");
  std::string error;
  std::vector<ScheduleTextGame> games(1);
  // The visitor's code is in lower case to show that case does not matter, and the light is "A",
  // which has to be stored as it is and not turned into "D".
  games[0].field = {"19270412", "2", "Tue", "nya", "AL", "1", "WSH", "AL", "1", "A", "", ""};
  const auto s = BuildSeasonSchedules(games, 1927, "text", &error);
  ASSERT_TRUE(s) << error;
  ASSERT_EQ(s->original.size(), 1u);
  EXPECT_EQ(s->original[0].Get(sg::VisitorTeam), yankees);
  EXPECT_EQ(s->original[0].Get(sg::HomeTeam), senators);  // "WSH" falls back to "Was"
  EXPECT_EQ(s->original[0].Get(sg::DayNight), "A");
  EXPECT_EQ(s->original[0].Get(sg::GameOfDay), 2);
  EXPECT_EQ(s->original[0].Get(sg::Year), 1927);
}

TEST_F(SmallSeasonTest, AMalformedTextOrAnUnknownClubWritesNothing) {
  struct Case { const char* what; std::string text; const char* named; };
  // The first four rows are good in each case and the fault lies in the fifth, so the tool must
  // have checked the whole text before it writes either schedule.
  const Case cases[] = {
      {"short row", Good() + "\"19270414\",\"0\",\"Thu\",\"NYA\"\n", "Line 5"},
      {"extra field", Good() + Extra(Row("19270414", "0", "NYA", "AL", "PHA", "AL", "D")), "Line 5"},
      {"text in a number", Good() + Row("19270414", "two", "NYA", "AL", "PHA", "AL", "D"), "Line 5"},
      {"unknown club in the last row", Good() + Row("19270414", "0", "NYA", "AL", "XYZ", "AL", "D"), "XYZ"},
      {"a make-up field without a date", Good() + Row("19270414", "0", "NYA", "AL", "PHA", "AL", "D", "Rain", "later on"), "Line 5"},
  };
  const auto before = Files(LeagueHost());
  for (const Case& c : cases) {
    WriteText("1927SKED.TXT", c.text);
    EXPECT_EQ(OriginalScheduleTool({}, out), 1) << c.what;
    EXPECT_NE(out.Last().find(c.named), std::string::npos) << c.what << ": " << out.Last();
    EXPECT_EQ(Files(LeagueHost()), before) << c.what;
  }
  // After five refusals the league still names the schedule file it was installed with.
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "SKED.SKD");
}

// The text's games of the other major league (a one-league season's) are not
// the league's; a club of its own league that it lacks still refuses the text.
TEST_F(SmallSeasonTest, TheOtherLeaguesGamesAreLeftOut) {
  // The first row is a game between two National League clubs, the last one has a National League
  // club on one side only. Both are left out, which brings the counts back to the 4 and 3 of the
  // good text.
  WriteText("1927SKED.TXT", Row("19270412", "0", "BRO", "NL", "PHI", "NL", "D") + Good() +
                                Row("19270414", "0", "NYA", "AL", "BRO", "NL", "D"));
  ASSERT_EQ(OriginalScheduleTool({}, out), 0) << out.Last();
  EXPECT_EQ(out.Last(), "Original: 4  As-Played: 3");
}

TEST_F(SmallSeasonTest, EachFailedWriteLeavesTheLeagueAsItWas) {
  WriteText("1927SKED.TXT", Good());
  // The reload reads the rules before the schedule, because the rules hold the name of the
  // schedule file.
  FailEachWrite(LeagueHost(), [&] { return OriginalScheduleTool({}, out); }, [] {
    league::LoadLeagueRules();
    league::LoadSchedule();
  });
  // Loading once more shows that the new name is in the saved rules and not just in memory.
  league::LoadLeagueRules();
  league::LoadSchedule();
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "BB1927-AS-PLAYED-SCHEDULE.SKD");
  const auto played = ScheduleFile("BB1927-AS-PLAYED-SCHEDULE.SKD");
  ASSERT_EQ(played.size(), 3u);
  // The text has PHA at NYA on April 13; the site change makes it NYA at PHA, and the make-up date
  // moves it to May 1.
  EXPECT_EQ(GamesOf(played, "NYA", "PHA", 5, 1), 1);  // moved to the other park on its make-up date
  EXPECT_EQ(ScheduleFile("BB1927-ORIGINAL-SCHEDULE.SKD").size(), 4u);
}

TEST_F(SmallSeasonTest, TheSeasonTextComesWholeFromAUrlOrNothingChanges) {
  using halvar::testing::LoopbackServer;
  const auto texts = TextFolder();
  FailedFetchesChangeNothing(Good(), {LeagueHost(), texts}, "/1927SKED.TXT",
                             [&](const std::string& url) { return OriginalScheduleTool(From(url), out); });
  // The failed fetches must leave the league on its old schedule file as well as leave the folders
  // unchanged; otherwise the name checked after the good fetch would prove nothing.
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "SKED.SKD");
  LoopbackServer server(LoopbackServer::Ok(Good()));
  ASSERT_EQ(OriginalScheduleTool(From(server.Url("/1927SKED.TXT")), out), 0) << out.Last();
  EXPECT_EQ(league::League().schedule.ScheduleFileName, "BB1927-AS-PLAYED-SCHEDULE.SKD");
  EXPECT_EQ(ScheduleFile("BB1927-ORIGINAL-SCHEDULE.SKD").size(), 4u);
  EXPECT_EQ(platform::ReadWholeFile(texts / "1927Sked.txt").value_or(""), Good());
}

}  // namespace
}  // namespace halvar::devtools::imports
