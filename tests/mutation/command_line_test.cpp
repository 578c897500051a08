// What the headless program takes on its command line: a wrong league, club,
// game number or seed gets one line naming what is accepted and a usage exit,
// and changes no file; the other forms of a league and a club are taken.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "mutation/sim_runs.h"
#include "platform/zip.h"
#include "records/player_record.h"

namespace halvar::testing {
namespace {
namespace fs = std::filesystem;

constexpr const char* kLeague = "C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague";
constexpr const char* kLeagueDir = "C/vantrel-data/baseball/Seasons/BB1927AmericanLeague";

// The 1927 American League with its first two days played (eight games).
class CommandLine : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::random_device rd;
    base_ = fs::temp_directory_path() / ("halvar-command-line-" + std::to_string(rd()) + std::to_string(rd()));
    root_ = base_ / "drives";
    fs::create_directories(root_ / "C");
    ASSERT_EQ(Sim(root_, {"install-season", "1927", "AL"}).exit, 0);
    // The next writer's start-up has the schedule's status as loaded to keep:
    // a refused one below must not write it.
    ASSERT_EQ(Sim(root_, {"autoplay", "--days", "2"}).exit, 0);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(base_, ec);
  }
  static fs::path base_, root_;
};
fs::path CommandLine::base_, CommandLine::root_;

std::string Described(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += (text.empty() ? "" : " ") + w;
  return text;
}

TEST_F(CommandLine, AWrongInputGetsOneLineNamingWhatIsTaken) {
  // Manager files no roster window wrote: cut short, and naming no club.
  const fs::path seven = base_ / "Seven.MAN";
  std::ofstream(seven, std::ios::binary) << "7 bytes";
  const fs::path noClub = base_ / "NoClub.MAN";
  std::ofstream(noClub, std::ios::binary) << std::string(40000, '\0');
  // A spreadsheet whose third line holds no number where one belongs.
  const fs::path badRow = base_ / "bad-row.csv";
  std::ofstream(badRow) << "Name-First,Name-Last,Bat-AB,Bat-G\nArvel,Quintrand,120,30\nTony,Nobody,abc,1\n";
  const std::string clubs = "give a team number or code: 1 BOS, 2 CHA, 3 CLE, 4 DET, 5 NYA, 6 PHA, 7 SLA, 8 WS1";
  const std::string leagues = "or by its name (installed: BB1927AmericanLeague)";
  struct Case {
    std::vector<std::string> words;
    int exit;
    std::string message;
  };
  const std::vector<Case> cases = {
      {{"--seed", "abc", "summary"}, 2, "--seed takes a whole number from 0 to"},
      {{"--seed", "-1", "summary"}, 2, "not '-1'"},
      {{"--league", "Nowhere", "summary"}, 4, "no league folder Nowhere (C:\\vantrel-data\\baseball\\Seasons\\Nowhere does not exist); "},
      {{"--league", "Nowhere", "summary"}, 4, leagues},
      {{"--league", "C:\\Nowhere", "standings"}, 4, "no league folder C:\\Nowhere"},
      {{"--league", "/nowhere/at/all", "summary"}, 4, "the folder /nowhere/at/all lies on no drive of the data root"},
      {{"--league", "C:\\vantrel-data", "summary"}, 4, "holds no league (no team file)"},
      {{"--league", std::string(kLeague) + "\\Teamdata", "summary"}, 4,
       "the path C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\Teamdata is a file, not a league folder; "},
      {{"--league", (root_ / kLeagueDir / "Teamdata").string(), "autoplay"}, 4, "Teamdata is a file, not a league folder"},
      {{"--league", "", "summary"}, 4, "--league: no league folder given; give a league folder as "},
      {{"--league", " ", "autoplay"}, 4, "--league: no league folder given; "},
      {{"install-season", "2019", "XL"}, 2, "unknown league 'XL'; give NL or AL (in any case)"},
      {{"encyclopedia", "add", "Nowhere"}, 2, "encyclopedia add: no league folder Nowhere (C:\\vantrel-data\\baseball\\Seasons\\Nowhere does not exist); "},
      {{"install-season", "19x7"}, 2, "'19x7' is no year; give one of the bundled seasons: 1927, 1968, 2019"},
      {{"install-season", "1850"}, 2, "no bundled season of 1850 in "},
      {{"install-season", "2099", "AL"}, 2, "no bundled season package "},
      {{"box", "9999"}, 2, "no game 9999: the league has 8 posted games, numbered 1 to 8"},
      {{"box", "x"}, 2, "no game x: "},
      {{"box", "1", "--full"}, 2, "unknown option --full (it takes --pbp, --scorecard and --recap)"},
      {{"gamelog", "XYZ"}, 2, "no club 'XYZ' in the league; " + clubs},
      {{"gamelog", "9"}, 2, "no club '9' in the league; " + clubs},
      {{"versus", "NYA", "LAN"}, 2, "no club 'LAN'"},
      {{"versus", "NYA"}, 2, "two clubs or more"},
      {{"play-game", "NYA", "0"}, 2, "no club '0'"},
      {{"play-game", "NYA", "nya"}, 2, "a club cannot play itself (NYA is both the visitor and the home club)"},
      {{"play-game", "NYA", "BOS", "--date", "2/30"}, 2, "--date 2/30 is no day of 1927 (the month has 28 days)"},
      {{"play-game", "NYA", "BOS", "--date", "4/31"}, 2, "--date 4/31 is no day of 1927 (the month has 30 days)"},
      {{"autoplay", "--through", "2/29"}, 2, "--through 2/29 is no day of 1927"},
      {{"autoplay", "--days", "0"}, 2, "autoplay: --days takes a whole number from 1 to 1000, not '0' (it takes one of --days N, "},
      {{"autoplay", "--days", "99999999999999"}, 2, "autoplay: --days takes a whole number from 1 to 1000, not '99999999999999'"},
      {{"autoplay", "--days", "18446744073709551617"}, 2, "--days takes a whole number from 1 to 1000, not '18446744073709551617'"},
      {{"autoplay", "--through", "4/31x"}, 2, "--through needs a date as M/D"},
      {{"autoplay", "--through"}, 2, "--through needs a date as M/D"},
      {{"autoplay", "--month", "--season"}, 2, "give one of --days, --through, --month and --season"},
      {{"autoplay", "--weeks", "2"}, 2, "unknown word '--weeks'"},
      {{"chances", "NY", "Ruth", "1", "Ruffing"}, 2, "no club 'NY'"},
      {{"chances", "NYA", "Ruth", "1", "Ruffing", "--outs", "two"}, 2, "--outs takes a whole number from 0 to 2, not 'two'"},
      {{"standings", "AL"}, 2, "standings takes no arguments"},
      {{"check", "--figures", "XL"}, 2, "check --figures takes NL or AL"},
      {{"check", "--figures", "NL"}, 2, "check --figures NL: this league folder holds only the American League"},
      {{"no-such-command"}, 2, "unknown command 'no-such-command'"},
      // A whole plan is not built over a begun season.
      {{"schedule", "build"}, 1,
       "the season has begun: Boston has 2 games posted, and 154 more a club would pass the season's 154; "
       "build a plan of at most 152 games a club, or reset the season first; the schedule is unchanged"},
      // Nor new games dated among the days already played.
      {{"schedule", "build", "--games", "100", "--start", "4/13"}, 1,
       "the season has begun: games are posted through 4/13, and new games from 4/13 would fall among them; "
       "start them after 4/13, or reset the season first; the schedule is unchanged"},
      {{"schedule", "simple", "--games", "100"}, 1,
       "games are posted through 4/13, and new games from 4/1 would fall among them; reset the season first"},
      // A plan short of the season's games is the approval window's red line: not saved unapproved.
      {{"schedule", "develop"}, 1,
       "the plan holds 336 games where a season of 126 a club needs 504; the schedule is unchanged (--approve saves"},
      // A club's snapshot page is named with the fixed pages.
      {{"news", "--page", "Nowhere"}, 2, "'Nowhere' is none of Snapshot, Leaders, "},
      {{"news", "--page", "Nowhere"}, 2, "Playoffs, Boston, Chicago, Cleveland, Detroit, New York, Philadelphia, St. Louis, Washington"},
      {{"box", "1", "--page", "Nonsense"}, 2, "unknown option --page (it takes --pbp, --scorecard and --recap)"},
      // Dates, numbers and filters are read whole: none runs as another value.
      {{"gamelog", "NYA", "Ruth", "--from", "2/30"}, 2, "gamelog: --from 2/30 is no day of 1927 (the month has 28 days)"},
      {{"gamelog", "NYA", "Ruth", "--to", "13/1"}, 2, "gamelog: --to takes a day of the season as M/D, not '13/1'"},
      {{"gamelog", "NYA", "Ruth", "--filter", "AB=abc"}, 2, "gamelog: --filter AB takes a number (innings as 6.1), not 'abc'"},
      {{"gamelog", "NYA", "Ruth", "--filter", "XYZ=3"}, 2, "gamelog: --filter: no figure 'XYZ'"},
      {{"gamelog", "NYA", "Ruth", "--sort", "99999999999"}, 2, "--sort takes a whole number from 0 to 99, not '99999999999'"},
      {{"roster", "5", "--date", "2/30"}, 2, "roster: --date 2/30 is no day of 1927 (the month has 28 days)"},
      {{"import-players", badRow.string()}, 1,
       "import-players: bad-row.csv line 3: Invalid data for Tony Nobody: Bat-AB-abc; nothing was imported"},
      {{"leaders", "--dates", "2/30-3/5"}, 2, "leaders: --dates 2/30 is no day of 1927 (the month has 28 days)"},
      {{"leaders", "--dates"}, 2, "leaders: --dates needs a value (it takes [--set real|replay]"},
      {{"leaders", "extra"}, 2, "leaders: unknown option 'extra' (it takes [--set real|replay]"},
      {{"--drive-root", "", "summary"}, 2, "--drive-root names no folder (it was given empty)"},
      {{"matchup", "5", "Ruth", "1", "Ruffing", "--draws", "99999999999"}, 2,
       "--draws takes a whole number from 1 to 10000000, not '99999999999'"},
      {{"chances", "5", "Ruth", "1", "Ruffing", "--park", "4294967297"}, 2,
       "--park takes a whole number from 0 to 1000, not '4294967297'"},
      {{"play-game", "NYA", "BOS", "--park", "4294967297"}, 2, "--park takes a whole number from 1 to 1000, not '4294967297'"},
      {{"play-game", "NYA", "BOS", "--date", "4294967298/5"}, 2, "--date takes a day of the season as M/D, not '4294967298/5'"},
      {{"play-game", "NYA", "BOS", "--manage", "home", "--stop-after", "4294967297"}, 2,
       "--stop-after takes a whole number from 1 to 1000000, not '4294967297'"},
      {{"resume-game", "x", "--stop-after", "0"}, 2, "--stop-after takes a whole number from 1 to 1000000, not '0'"},
      {{"export-games", "x", "--games", "4294967297"}, 2, "\"4294967297\" is not a game number"},
      {{"boxsearch", "AB=abc"}, 2, "boxsearch: AB takes a number as its minimum, not 'abc'"},
      {{"draft", "eligibility", "--pa", "x", "10"}, 2, "draft: --pa takes a whole number from -32768 to 32767, not 'x'"},
      {{"draft", "picks", "Team1"}, 2, "draft: no club 'Team1' in the league; " + clubs},
      {{"rules", "set", "BullpenCheck=7"}, 2, "Bullpen Warm-Up is 0 (off) or 1 (on), not 7. The rules were left as they were."},
      {{"rules", "set", "BullpenCheck=x"}, 2, "BullpenCheck takes a whole number, not 'x'."},
      {{"card", "NYA", "Nobody"}, 2,
       "card: no player 'Nobody' on club 5 (NYA); give a roster place or a last name (or first and last): 1 Beall, 2 Bengough, "},
      {{"release", "NYA", "99"}, 2, "release: no player '99' on club 5 (NYA); give a roster place or a last name"},
      {{"gamelog", "NYA", "Nobody"}, 2, "gamelog: no player 'Nobody' on club 5 (NYA); give a roster place"},
      {{"send-test-mail", "a@example.com", "--port", "4294967297"}, 2,
       "--port takes a whole number from 1 to 65535, not '4294967297'"},
      // A refusal of one kind ends with one code whatever the command: a place or folder that is
      // not there 2, what the league holds forbidding it 1, a file no program wrote 3, named.
      {{"delete-teams", "40", "--yes"}, 2, "place 40 holds no club in use"},
      {{"delete-league", "Nowhere", "--yes"}, 2, "Nowhere is no league folder."},
      {{"model-league", "--new", "Later", "--from", "Elsewhere", "--old", "Nowhere", "--yes"}, 2,
       "The original league folder C:\\vantrel-data\\baseball\\Seasons\\Nowhere\\ is not there."},
      {{"delete-player", "NYA", "Ruth", "--yes"}, 1, "Ruth has already played games and may not be deleted!"},
      {{"delete-teams", "NYA", "--yes"}, 1, "New York (place 5) has already played games and may not be deleted"},
      {{"delete-teams", "NYA"}, 1, "New York (place 5) has already played games"},
      {{"delete-league", "BB1927AmericanLeague", "--yes"}, 1, "You Can't Delete The Active League Folder!"},
      // A playoff copy of a bracket with no club would be a league of none.
      {{"copy-league", "PlayoffCopy", "--playoff", "--yes"}, 1, "The playoff brackets are empty!"},
      {{"import-manager", seven.string(), "--yes"}, 3,
       "The manager file " + seven.string() + " is damaged and has been left as it is: it holds 7 bytes"},
      {{"import-manager", noClub.string()}, 3,
       "The manager file " + noClub.string() + " is damaged and has been left as it is: it names club 0"},
      {{"projection-update", seven.string()}, 3,
       seven.string() + " is damaged and has been left as it is: 7 bytes is no whole number of 1200-byte player records"},
      {{"film", "Nowhere"}, 2, "the league has no game film named Nowhere"},
      {{"resume-game", "Nowhere"}, 2, "resume-game: the league has no saved game named Nowhere ('halvar-sim saved-games' lists them)"},
      {{"restore-program-file", "Nowhere.dat"}, 2, "Nowhere.dat is not one of the program's own files"},
      {{"export-players", "BB1927AmericanLeague", "--yes"}, 1,
       "The folder " + std::string(kLeague) + "\\ is the current league's own: its players are there already"},
      // A file in the drive form the program prints is found through the drives; one above them is not taken.
      {{"import-games", "C:\\..\\Sent.BBX"}, 2, "the path C:\\..\\Sent.BBX lies outside the data drives"},
      {{"import-games", "\\\\host\\Sent.BBX"}, 2, "the path \\\\host\\Sent.BBX lies outside the data drives"},
      {{"import-games", "Q:\\Sent.BBX"}, 2, "the path Q:\\Sent.BBX is on drive Q:, which has no folder"},
      {{"import-games", std::string(kLeague) + "\\Nothing.BBX"}, 1, "import-games: " + std::string(kLeague) + "\\Nothing.BBX: no such file"},
      {{"cards", "NYA", "--size", "small", "--pdf", "C:\\a\\..\\..\\cards.pdf"}, 2, "cards: --pdf the path C:\\a\\..\\..\\cards.pdf lies outside the data drives"},
  };
  const Tree before = WithoutLocks(Snapshot(root_));
  for (const auto& c : cases) {
    SCOPED_TRACE(Described(c.words));
    const Outcome run = Sim(root_, c.words);
    EXPECT_EQ(run.exit, c.exit) << run.err;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  }
  const Tree after = WithoutLocks(Snapshot(root_));
  for (const auto& [file, bytes] : after)
    EXPECT_TRUE(before.count(file) && before.at(file) == bytes) << file << " was changed by a refused command";
  for (const auto& [file, bytes] : before) EXPECT_TRUE(after.count(file)) << file << " was removed";
  EXPECT_TRUE(fs::exists(seven) && fs::exists(noClub)) << "a manager file refused is left as it is";
}

// The files a command wrote in the league are named as the league's files
// are, in their Windows form; one given elsewhere as it was given.
TEST_F(CommandLine, TheFilesACommandWroteAreNamedInTheLeagueFilesForm) {
  const std::string folder = std::string(kLeague) + "\\";
  const fs::path elsewhere = base_ / "records.txt";
  struct Case {
    std::vector<std::string> words;
    std::string line;
  };
  const std::vector<Case> cases = {
      {{"report", "records"}, "records written to " + folder + "QVT.txt\n"},
      {{"report", "records", "--html"}, "records written to " + folder + "QVT.htm\n"},
      {{"report", "records", "--to", elsewhere.string()}, "records written to " + elsewhere.string() + "\n"},
      {{"report", "website"}, "The web site is in " + folder + "WEBSITE\n"},
      {{"website"}, "The web site is in " + folder + "WEBSITE\n"},
      {{"export-games", "Sent"}, "8 games exported to " + folder + "Sent.BBX\n"},
      {{"blank-sheet", "Sheet"}, folder + "Sheet.csv\n"},
      {{"synchronize"}, "the league as it was is in " + std::string(kLeague) + ".before-synchronize\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Described(c.words));
    const Outcome run = Sim(root_, c.words);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_TRUE(run.out.ends_with(c.line)) << run.out;
  }
  // The file export-games named is taken back in the form it was named in
  // (its games are in already: none is posted twice).
  const Outcome back = Sim(root_, {"import-games", folder + "Sent.BBX"});
  EXPECT_EQ(back.exit, 0) << back.err;
  EXPECT_NE((back.out + back.err).find(folder + "Sent.BBX: 0 games imported"), std::string::npos) << back.out << back.err;
}

TEST_F(CommandLine, TheOtherFormsOfALeagueAndAClubAreTaken) {
  const std::string folderLine = std::string("League folder:  ") + kLeague + "\\";
  struct Case {
    std::vector<std::string> words;
    std::string pattern;  // a regular expression the output holds
  };
  const std::string hostPath = (root_ / kLeagueDir).string();
  std::string lowerHostPath = (root_ / "c/VANTREL-data/baseball/seasons/bb1927americanleague").string();
  const std::vector<Case> cases = {
      {{"--league", kLeague, "summary"}, std::regex_replace(folderLine, std::regex(R"([\\.])"), R"(\$&)")},
      {{"--league", "BB1927AmericanLeague", "summary"}, "League folder: +C:\\\\vantrel-data"},
      {{"--league", "bb1927americanleague", "summary"}, "Teams: +8"},
      {{"--league", hostPath, "summary"}, "Teams: +8"},
      {{"--league", hostPath + "/", "summary"}, "Teams: +8"},
      {{"--league", lowerHostPath, "summary"}, "Teams: +8"},
      {{"gamelog", "nya"}, "Ruth"},
      {{"gamelog", "5"}, "Ruth"},
      {{"chances", "NYA", "Ruth", "phA", "Grove"}, "Batter: +Babe Ruth|Batter: +Ruth"},
      {{"versus", "BOS", "ws1"}, "Boston \\d+ +Washington \\d+ +BOS \\d+  WS1 \\d+[\\s\\S]* Boston \\d+ Washington \\d+"},
      {{"games"}, "^ +No\\. +Date[^\\n]*\\n +[1-8] +Apr 13 [\\s\\S]*\\n-{6}[\\s\\S]*\\n +1 +Apr 12 "},
      {{"box", "3", "--pbp", "--recap"}, "Inn Out B-S[\\s\\S]*\\n\\nRecap\\n"},
      {{"standings"}, "Code +Replay +Pct +GB +Real\\nAmerican League\\n  [A-Z][a-z.]+(?: [A-Z][a-z]+)+ +[A-Z][A-Z0-9]{2} +\\d-\\d +[01]\\.\\d{3} +- "},
      // A folder of one league: its own league's figures, not the empty second half's.
      {{"check", "--figures", "AL"}, R"(^PA/G\t[0-9.]+\t[1-9][0-9]\.[0-9]+\n)"},
      {{"check"}, "^League statistics check of [^\\n]*\\nLeagues: American League \\(8 clubs\\), season 1927\\n[^\\n]*real, replay"},
      // A season folder added to the encyclopedia by its name, or by its path.
      {{"encyclopedia", "add", "BB1927AmericanLeague"}, "^Encyclopedia Update Complete! [1-9][0-9]* player seasons and 8 team"},
      {{"encyclopedia", "add", "--again", hostPath}, "^Encyclopedia Update Complete! [1-9][0-9]* player seasons and 8 team"},
      // The league installed last is the current one; a writer given --league
      // makes its league the current one again.
      {{"install-season", "2019", "nl"}, "BB2019NationalLeague"},
      {{"summary"}, "League folder: +C:\\\\vantrel-data\\\\baseball\\\\Seasons\\\\BB2019NationalLeague"},
      {{"--league", "BB1927AmericanLeague", "play-game", "nya", "BOS"}, "Final after"},
      {{"summary"}, "League folder: +C:\\\\vantrel-data\\\\baseball\\\\Seasons\\\\BB1927AmericanLeague"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Described(c.words));
    const Outcome run = Sim(root_, c.words);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_TRUE(std::regex_search(run.out, std::regex(c.pattern))) << run.out.substr(0, 2000);
  }
  // The head-to-head table of a league of eight clubs, numbered below 41: all
  // four blocks, the clubs' columns heading blocks 1 and 4, and block 2's
  // rows holding their cities alone.
  const Outcome table = Sim(root_, {"versus-table"});
  ASSERT_EQ(table.exit, 0) << table.err;
  std::size_t headers = 0;
  for (std::size_t at = 0; (at = table.out.find(" BOS   CHA ", at)) != std::string::npos; ++at) ++headers;
  EXPECT_EQ(headers, 2u) << table.out;
  EXPECT_TRUE(std::regex_search(table.out, std::regex("\nBoston\r?\n"))) << table.out;
}

// What the commands the audit found misleading say now: each is what is true of the league.
TEST_F(CommandLine, ACommandSaysWhatIsTrue) {
  // boxsearch alone lists its items, as its help says, and searches nothing.
  const Outcome items = Sim(root_, {"boxsearch"});
  EXPECT_EQ(items.exit, 0) << items.err;
  EXPECT_NE(items.out.find("usage: halvar-sim boxsearch ITEM=MIN..."), std::string::npos) << items.out;
  EXPECT_NE(items.out.find("items: batting AB H 2B 3B HR R RBI BB K HBP"), std::string::npos) << items.out;
  EXPECT_EQ(items.out.find("You Must Select"), std::string::npos) << items.out;

  // The play-by-play ends with the recap: asked for beside it, it is printed once.
  const Outcome both = Sim(root_, {"box", "3", "--pbp", "--recap"});
  EXPECT_EQ(both.exit, 0) << both.err;
  std::size_t recaps = 0;
  for (std::size_t at = 0; (at = both.out.find("\nRecap\n", at)) != std::string::npos; ++at) ++recaps;
  EXPECT_EQ(recaps, 1u) << both.out;

  // A club's snapshot page prints each player's figures on his own line.
  const Outcome page = Sim(root_, {"news", "--page", "new york"});
  ASSERT_EQ(page.exit, 0) << page.err;
  EXPECT_TRUE(std::regex_search(page.out, std::regex(R"(\n1927 Yankees +\d+-\d+ )"))) << page.out;
  EXPECT_TRUE(std::regex_search(page.out, std::regex(R"(\n Lou Gehrig 1B +\.\d{3} +\d+ +\d+ +\d+ +\d+( +\d+){7} +)")))
      << page.out;
  EXPECT_TRUE(std::regex_search(page.out, std::regex(R"(\n Pitching +ERA +W +L +G)"))) << page.out;
  EXPECT_FALSE(std::regex_search(page.out, std::regex(R"(\n *[-.\d]+ *\n)"))) << "a figure on a line of its own:\n"
                                                                              << page.out;

  // The league report of the real figures sums them from the players, as the window does:
  // the Yankees' real 1927 season, not a line of zeros.
  const Outcome real = Sim(root_, {"league-report", "batting", "--set", "real"});
  ASSERT_EQ(real.exit, 0) << real.err;
  EXPECT_TRUE(std::regex_search(real.out, std::regex(R"(\nNew York +154 +5\d{3} +16\d\d )"))) << real.out;

  // box last is the game posted last while no game has been played alone since (a day played over any
  // exhibition an earlier test played),
  ASSERT_EQ(Sim(root_, {"autoplay", "--days", "1"}).exit, 0);
  std::smatch posted;
  const Outcome none = Sim(root_, {"box", "9999"});
  ASSERT_TRUE(std::regex_search(none.err, posted, std::regex(R"(the league has (\d+) posted games)"))) << none.err;
  const Outcome lastPosted = Sim(root_, {"box", "last"});
  ASSERT_EQ(lastPosted.exit, 0) << lastPosted.err;
  EXPECT_EQ(lastPosted.out, Sim(root_, {"box", posted[1].str()}).out);

  // and the exhibition once one is played: dated, its MVP named, its box shown again.
  const Outcome game = Sim(root_, {"play-game", "NYA", "BOS"});
  ASSERT_EQ(game.exit, 0) << game.err;
  const Outcome exhibition = Sim(root_, {"box", "last"});
  ASSERT_EQ(exhibition.exit, 0) << exhibition.err;
  EXPECT_NE(exhibition.out, lastPosted.out);
  EXPECT_TRUE(std::regex_search(exhibition.out, std::regex(R"(\n1927 New York [^\n]*\n1927 Boston )"))) << exhibition.out;
  EXPECT_TRUE(std::regex_search(exhibition.out, std::regex(R"(\nGame MVP: *[A-Z][a-z]+)"))) << exhibition.out;

  // The record book's names are as wide as the longest, not its category headings.
  ASSERT_EQ(Sim(root_, {"encyclopedia", "add", kLeague}).exit, 0);
  ASSERT_EQ(Sim(root_, {"encyclopedia", "careers"}).exit, 0);
  const Outcome book = Sim(root_, {"encyclopedia", "records", "--leaders", "3"});
  ASSERT_EQ(book.exit, 0) << book.err;
  EXPECT_TRUE(std::regex_search(book.out, std::regex(R"(\n------ Home Runs -+\n60 +Babe Ruth +NYA 1927\n)"))) << book.out;
  std::size_t entries = 0;
  for (std::size_t at = 0, end; at < book.out.size(); at = end + 1) {
    end = book.out.find('\n', at);
    if (end == std::string::npos) end = book.out.size();
    const std::string line = book.out.substr(at, end - at);
    if (!std::regex_search(line, std::regex(R"( [A-Z][A-Z0-9]{2} 1927$)"))) continue;
    ++entries;
    EXPECT_LE(line.size(), 40u) << line;
  }
  EXPECT_GT(entries, 30u) << book.out;
}

// The program's own backup of a league installs as a package, and a new draft
// league's files, copied just now, are not reported repaired.
TEST_F(CommandLine, TheProgramsOwnBackupInstallsAndANewLeaguesFilesAreNotRepaired) {
  const fs::path copy = base_ / "backups";
  fs::copy(root_, copy, fs::copy_options::recursive);
  ASSERT_EQ(Sim(copy, {"rollover", "--yes"}).exit, 0);
  std::vector<fs::path> zips;
  for (const auto& e : fs::directory_iterator(copy / "C/vantrel-data/baseball/Backups"))
    if (e.path().extension() == ".zip") zips.push_back(e.path());
  ASSERT_EQ(zips.size(), 1u);
  const std::string folder = zips[0].stem().string();
  const Outcome preview = Sim(copy, {"install-season", "--package", zips[0].string()});
  // The package on a drive is named in the drive form, as every file the commands name.
  EXPECT_NE(preview.out.find("install-season would unpack C:\\vantrel-data\\baseball\\Backups\\" +
                             zips[0].filename().string() + " into"),
            std::string::npos)
      << preview.out << preview.err;
  const Outcome installed = Sim(copy, {"install-season", "--package", zips[0].string(), "--yes"});
  EXPECT_EQ(installed.exit, 0) << installed.err;
  EXPECT_EQ(installed.err.find("not in its folder"), std::string::npos) << installed.err;
  const fs::path league = copy / "C/vantrel-data/baseball/Seasons" / folder;
  EXPECT_TRUE(fs::is_directory(league)) << league;
  const Outcome opened = Sim(copy, {"--league", folder, "summary"});
  EXPECT_EQ(opened.exit, 0) << opened.err;
  EXPECT_NE(opened.out.find("Teams: "), std::string::npos) << opened.out;
  EXPECT_EQ(opened.err.find("repaired"), std::string::npos) << opened.err;

  const Outcome drafted = Sim(copy, {"draft", "new-league", "Drafted", "--teams-from", "BB1927AmericanLeague",
                                     "--players-from", "BB1927AmericanLeague"});
  EXPECT_EQ(drafted.exit, 0) << drafted.err;
  EXPECT_NE(drafted.out.find("New Folder Created!"), std::string::npos) << drafted.out;
  EXPECT_EQ(drafted.out.find("repaired"), std::string::npos) << drafted.out;
  EXPECT_EQ(drafted.err.find("repaired"), std::string::npos) << drafted.err;

  // Clubs made in a league are given their time zones by the load after it, as its own step: no repair.
  const Outcome created = Sim(copy, {"create-teams", "1=1", "--yes"});
  EXPECT_EQ(created.exit, 0) << created.err;
  const Outcome after = Sim(copy, {"summary"});
  EXPECT_EQ((created.err + after.err).find("repaired"), std::string::npos) << created.err << after.err;

  // One made with no clubs ("None") holds zero bytes alone in its manager file: no damage there.
  ASSERT_EQ(Sim(copy, {"draft", "new-league", "NoClubs"}).exit, 0);
  const Outcome empty = Sim(copy, {"summary"});
  EXPECT_EQ(empty.exit, 0) << empty.err;
  EXPECT_EQ(empty.err.find("damaged"), std::string::npos) << empty.err;
}

// A chosen package's players are kept with their names trimmed, and every one
// takes the photo name of his names, a package's own photo name included.
TEST_F(CommandLine, AChosenPackagesPlayersAreKeptTrimmedWithTheirPhotoNames) {
  namespace pl = records::player;
  const fs::path copy = base_ / "padded";
  fs::copy(root_, copy, fs::copy_options::recursive);
  std::vector<platform::ZipMember> members;
  for (const auto& e : fs::directory_iterator(copy / kLeagueDir))
    if (e.is_regular_file() && e.path().extension() != ".lock")
      members.push_back({e.path().filename().string(), Slurp(e.path())});
  const auto blankPadded = [](std::string text, std::size_t width) { return text.append(width - text.size(), ' '); };
  for (auto& m : members) {
    if (m.name != "BBPLAYER") continue;
    ASSERT_GE(m.bytes.size(), 2 * pl::kRecordLength);
    m.bytes.replace(pl::FirstName.offset, 15, blankPadded("  Frank", 15));
    m.bytes.replace(pl::LastName.offset, 15, blankPadded(" Bennett", 15));
    m.bytes.replace(pl::PhotoFile.offset, 30, std::string(30, ' '));
    m.bytes.replace(pl::kRecordLength + pl::PhotoFile.offset, 30, blankPadded("Own Picture.jpg", 30));
    m.bytes.replace(pl::kRecordLength + pl::FirstName.offset, 15, blankPadded("Jimmy", 15));
    m.bytes.replace(pl::kRecordLength + pl::LastName.offset, 15, blankPadded("Ring", 15));
  }
  const fs::path package = base_ / "BBPadded.zip";
  ASSERT_TRUE(platform::ZipMembers(package, members, 0));
  const Outcome installed = Sim(copy, {"install-season", "--package", package.string(), "--yes"});
  ASSERT_EQ(installed.exit, 0) << installed.err;
  EXPECT_NE(installed.out.find("Seasons\\BBPadded"), std::string::npos) << installed.out;

  const std::string players = Slurp(copy / "C/vantrel-data/baseball/Seasons/BBPadded/BBPLAYER");
  ASSERT_GE(players.size(), 2 * pl::kRecordLength);
  EXPECT_EQ(players.substr(pl::FirstName.offset, 15), blankPadded("Frank", 15));
  EXPECT_EQ(players.substr(pl::LastName.offset, 15), blankPadded("Bennett", 15));
  EXPECT_EQ(players.substr(pl::PhotoFile.offset, 30), blankPadded("Frank_Bennett.jpg", 30));
  EXPECT_EQ(players.substr(pl::kRecordLength + pl::PhotoFile.offset, 30), blankPadded("Jimmy_Ring.jpg", 30));
  const Outcome found = Sim(copy, {"--league", "BBPadded", "player-search", "Bennett"});
  EXPECT_EQ(found.exit, 0) << found.err;
  EXPECT_NE(found.out.find("Bennett,Frank"), std::string::npos) << found.out;
}

// A draft league of generated clubs has unnamed divisions: the standings
// head each with its league and its number in it, not the league alone twice.
TEST_F(CommandLine, ADraftLeaguesUnnamedDivisionsAreToldApartInTheStandings) {
  const fs::path copy = base_ / "draft-standings";
  fs::copy(root_, copy, fs::copy_options::recursive);
  const Outcome made = Sim(copy, {"draft", "new-league", "Generated", "--teams", "2", "2", "2"});
  ASSERT_EQ(made.exit, 0) << made.err;
  const Outcome standings = Sim(copy, {"standings"});
  ASSERT_EQ(standings.exit, 0) << standings.err;
  for (const char* heading : {"League 1 Division 1\n", "League 1 Division 2\n", "League 2 Division 1\n",
                              "League 2 Division 2\n"}) {
    const auto at = standings.out.find(heading);
    EXPECT_NE(at, std::string::npos) << heading << standings.out;
    EXPECT_EQ(standings.out.find(heading, at + 1), std::string::npos) << heading << standings.out;
  }
  EXPECT_EQ(standings.out.find("League 1\n"), std::string::npos) << standings.out;
  // A league of one unnamed division keeps the league's name alone.
  const Outcome one = Sim(copy, {"draft", "new-league", "OneDivision", "--teams", "1", "1", "3"});
  ASSERT_EQ(one.exit, 0) << one.err;
  const Outcome single = Sim(copy, {"standings"});
  EXPECT_NE(single.out.find("\nLeague 1\n"), std::string::npos) << single.out;
  EXPECT_EQ(single.out.find("League 1 Division"), std::string::npos) << single.out;
}

// A draft paused after each round ends its last round with the draft complete
// and nobody on the clock; the run after it gives the completion message.
TEST_F(CommandLine, ADraftPausedAfterItsLastRoundSaysItIsComplete) {
  const fs::path copy = base_ / "draft-rounds";
  fs::copy(root_, copy, fs::copy_options::recursive);
  for (std::vector<std::string> words :
       {std::vector<std::string>{"draft", "new-league", "Rounds", "--teams", "1", "1", "2", "--players-from",
                                 "BB1927AmericanLeague"},
        {"draft", "order", "--rounds", "2"}, {"draft", "managers", "--computer", "all"}})
    ASSERT_EQ(Sim(copy, words).exit, 0) << Described(words);
  const Outcome first = Sim(copy, {"draft", "run", "--pause", "round"});
  ASSERT_EQ(first.exit, 0) << first.err;
  EXPECT_NE(first.out.find("round 2 pick 1: Team1 is on the clock\n"), std::string::npos) << first.out;
  const Outcome last = Sim(copy, {"draft", "run", "--pause", "round"});
  ASSERT_EQ(last.exit, 0) << last.err;
  EXPECT_NE(last.out.find("round 2 pick 2: Team2 takes "), std::string::npos) << last.out;
  EXPECT_NE(last.out.find("\nDraft Complete\n"), std::string::npos) << last.out;
  EXPECT_EQ(last.out.find("is on the clock"), std::string::npos) << last.out;
  const Outcome after = Sim(copy, {"draft", "run", "--pause", "round"});
  EXPECT_NE(after.out.find("Round-By-Round Draft Is Complete (2 Rounds)!"), std::string::npos) << after.out;
}

// Each writer refused for its arguments, the first after a day played (whose
// start-up would keep the schedule's status as loaded), writes nothing at all:
// no file of the league, the setup or the program folder (the phrase file's
// upkeep draws nothing, so a run that has nothing to change leaves it as it is).
TEST_F(CommandLine, ARefusedWriterWritesNothing) {
  struct Case {
    std::vector<std::string> words;
    int exit;
  };
  const std::vector<Case> refused = {{{"report", "no-such-report"}, 2},
                                     {{"resume-game"}, 2},
                                     {{"resume-game", "Nobody at Nowhere.hal"}, 2},
                                     {{"play-game", "NYA"}, 2},
                                     {{"play-game", "NYA", "NYA"}, 2},
                                     {{"play-game", "NYA", "BOS", "--date", "2/30"}, 2},
                                     {{"trade", "NYA", "999", "BOS"}, 2},
                                     {{"release", "ZZZ", "1"}, 2},
                                     {{"draft", "pick", "Nobody"}, 1},
                                     {{"autoplay", "--days", "x"}, 2}};
  for (const auto& [words, code] : refused) {
    SCOPED_TRACE(Described(words));
    ASSERT_EQ(Sim(root_, {"autoplay", "--days", "1"}).exit, 0);
    const Tree before = WithoutLocks(Snapshot(root_));
    const Outcome run = Sim(root_, words);
    EXPECT_EQ(run.exit, code) << run.err;
    const Tree after = WithoutLocks(Snapshot(root_));
    for (const auto& [file, bytes] : after)
      EXPECT_TRUE(before.count(file) && before.at(file) == bytes) << file << " was changed";
    EXPECT_EQ(after.size(), before.size());
  }
}

// A league just installed, whose first writer's start-up has upkeep to make
// (one-time marks of the players and the rules, the setup's league), and the
// same league after two days played: each command refused for its arguments
// and each command that only reads leaves every file of the data root as it
// was, the program folder's and the locks' included.
class FreshLeague : public InstalledLeagueTest {
 protected:
  FreshLeague() : InstalledLeagueTest("fresh-league") {}
};

TEST_F(FreshLeague, RefusedAndReadingCommandsLeaveEveryFileAsItWas) {
  const fs::path missing = base_ / "missing";
  const std::string file = (base_ / "file.csv").string();
  {
    std::ofstream out(file);
    out << "not a player sheet\n";
  }
  // Refused for what the command line says: a club, a player, a pick, a file,
  // a word it does not take. Each is refused (exit above 0).
  const std::vector<std::vector<std::string>> refused = {
      {"trade", "NYA", "999", "BOS"}, {"trade", "NYA", "Ruth", "NYA"}, {"trade", "NYA", "Ruth", "ZZZ"},
      {"release", "ZZZ", "1"}, {"release", "NYA", "999"}, {"activate", "ZZZ", "1"}, {"inactivate", "NYA", "999"},
      {"copy-player", "NYA", "999"}, {"delete-player", "ZZZ", "1"}, {"delete-player", "NYA", "Ruth", "x"},
      {"draft", "pick", "Nobody"}, {"draft", "take-back", "1", "1"}, {"draft", "eligibility", "--pa", "x", "1"},
      {"autoplay", "--days", "x"}, {"autoplay", "--through", "3/1"}, {"play-game", "NYA", "NYA"},
      {"play-game", "NYA", "BOS", "--date", "2/30"}, {"resume-game", "Nobody at Nowhere.hal"},
      {"report", "no-such-report"}, {"rules", "set", "NoSuchRule=1"}, {"rules", "set", "SEASONText=abc"},
      {"rollover"}, {"rollover", "--yes", "--year", "x"}, {"reset-league"}, {"move-team", "ZZZ", "9", "--yes"},
      {"delete-league", "NoSuchFolder", "--yes"}, {"import-teams", "NoSuch", "NYA", "--yes"},
      {"schedule", "import", missing.string()}, {"schedule", "import", file}, {"schedule", "build", "--start", "2/30"},
      {"playoffs", "seed", "9"}, {"playoffs", "pair", "1"}, {"players", "--layout", "nosuch"}, {"release-found"},
      {"zip-league", "--games", "x"}, {"copy-league"}, {"export-players"}, {"cards", "ZZZ", "--size", "small",
      "--pdf", file}, {"website", "--bogus"}, {"create-teams", "9=1", "--yes"}, {"delete-teams", "ZZZ", "--yes"},
      {"export-games", "x", "--games", "abc"}, {"all-star", "--bogus"}, {"model-league"},
      {"model-league", "--new", "BB1928Model"},  // no newer data named
      {"import-games", missing.string()}, {"synchronize", "--bogus"}, {"import-manager", missing.string(), "--yes"},
      {"send-test-mail"}, {"restore-program-file", "NoSuchFile"}, {"blank-sheet", "x.csv", "Bogus-Column"},
      {"import-players", missing.string()}, {"projection-update", missing.string()}, {"park-import", missing.string()},
      {"install-season", "1800", "AL"}, {"import-season", "--pubdb", missing.string(), "1927", "AL"},
      {"devtool", "nosuchtool"}, {"devtool", "original-schedule", "--schedules", missing.string()},
      {"gamelog", "NYA", "Ruth", "--from", "2/30"}, {"roster", "5", "--date", "2/30"}, {"no-such-command"},
      {"report", "records", "--to", (missing / "records.txt").string()}};
  // Commands that only read, and the reading forms of the writers.
  const std::vector<std::vector<std::string>> reading = {
      {"summary"}, {"standings"}, {"roster", "NYA"}, {"roster", "5", "--date", "5/1", "--report"},
      {"card", "NYA", "Ruth"}, {"chances", "5", "Ruth", "1", "Ruffing"},
      {"matchup", "5", "Ruth", "1", "Ruffing", "--draws", "50"}, {"box", "last"}, {"film"}, {"saved-games"},
      {"games"}, {"check"}, {"gamelog", "NYA", "Ruth"}, {"versus", "NYA", "BOS"}, {"versus-table"}, {"news"},
      {"rules"}, {"park", "1"}, {"speech-text", "hello"}, {"player-search", "Ruth"}, {"roster-analysis"},
      {"players"}, {"boxsearch"}, {"leaders"}, {"team-report", "NYA"}, {"league-report", "standings"},
      {"playoffs", "show"}, {"encyclopedia", "list"}, {"devtool", "list"}, {"report", "--list"},
      {"draft", "picks"}, {"report", "records", "--to", (base_ / "records.txt").string()},
      {"report", "injuries", "--html", "--to", (base_ / "injuries.htm").string()},
      {"players", "--csv", (base_ / "players.csv").string()}};
  for (const char* state : {"installed", "two days played"}) {
    SCOPED_TRACE(state);
    if (std::string(state) != "installed") {
      ASSERT_EQ(Sim(root_, {"autoplay", "--days", "2"}).exit, 0);
    } else {
      // With no game posted or played there is no last game, as there is no game 1.
      for (const char* which : {"last", "1"}) {
        const Outcome box = Sim(root_, {"box", which});
        EXPECT_EQ(box.exit, 2) << which;
        EXPECT_EQ(box.err, std::string("halvar-sim: box: no game ") + which + ": the league has no posted game yet\n");
      }
    }
    for (const auto* list : {&refused, &reading}) {
      for (const auto& words : *list) {
        SCOPED_TRACE(Described(words));
        const Tree before = Snapshot(root_);
        const Outcome run = Sim(root_, words);
        if (list == &refused) {
          EXPECT_GT(run.exit, 0) << run.out;
        }
        const Tree after = Snapshot(root_);
        for (const auto& [path, bytes] : after) {
          EXPECT_TRUE(before.count(path) && before.at(path) == bytes) << path << " was written";
        }
        for (const auto& [path, bytes] : before) {
          EXPECT_TRUE(after.count(path)) << path << " was removed";
        }
      }
    }
    // A report given a file writes it, and makes no folder for one.
    EXPECT_NE(Slurp(base_ / "records.txt").find("BB1927AmericanLeague Records"), std::string::npos);
    EXPECT_NE(Slurp(base_ / "players.csv").find(",Basic Batting,"), std::string::npos);
    const std::string page = Slurp(base_ / "injuries.htm");
    EXPECT_TRUE(page.starts_with("<HTML>\r\n")) << page.substr(0, 80);
    EXPECT_NE(page.find("League Injury History"), std::string::npos);
    EXPECT_FALSE(fs::exists(missing));
    const Outcome refused = Sim(root_, {"report", "records", "--to", (missing / "records.txt").string()});
    EXPECT_EQ(refused.exit, 2);
    EXPECT_NE(refused.err.find("the folder " + missing.string() + " does not exist; nothing was written"),
              std::string::npos)
        << refused.err;
  }
}

// The printed cards as a user makes them: a player's photo (a bitmap, under
// the name his record gives) goes into the PDF as an image, every other card
// keeps the drawn ball, and each large card carries the program's brand.
TEST_F(FreshLeague, PrintedCardsDrawThePhotoTheBallAndTheBrand) {
  const fs::path photos = root_ / "C/vantrel-data/baseball/PlayerPhotos";
  fs::create_directories(photos);
  auto little = [](std::uint32_t v) {
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  };
  // 4 by 4 pixels of 24 bits: rows of 12 bytes, no padding.
  std::string bmp = "BM" + little(54 + 48) + little(0) + little(54) + little(40) + little(4) + little(4) +
                    std::string("\x01\x00\x18\x00", 4) + little(0) + little(48) + little(2835) + little(2835) + little(0) +
                    little(0) + std::string(48, '\x40');
  std::ofstream(photos / "Babe_Ruth.jpg", std::ios::binary) << bmp;
  const fs::path pdf = base_ / "cards.pdf";
  const Outcome run = Sim(root_, {"cards", "NYA", "--size", "large", "--pdf", pdf.string()});
  ASSERT_EQ(run.exit, 0) << run.err;
  const std::string bytes = Slurp(pdf);
  auto count = [&](const std::string& text) {
    int n = 0;
    for (auto at = bytes.find(text); at != std::string::npos; at = bytes.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("/Subtype /Image"), 1);
  EXPECT_EQ(count("/Im1 Do"), 1) << "the photo on Ruth's card";
  const std::regex cards("([0-9]+) cards on");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(run.out, m, cards)) << run.out;
  const int n = std::stoi(m[1]);
  EXPECT_EQ(count("(Halvar! Baseball) Tj"), n);
  EXPECT_EQ(count("0.71 0.16 0.16 RG"), n) << "the ball under every card";
  EXPECT_EQ(count(" re S"), 0) << "no empty frames";
}
// Every command that --help shows with --yes asks first: without it, it says
// what it would do, changes no file and ends with exit code 1; with it, the
// change is made and it ends with 0. Each case runs on a copy of one data
// root: the 1927 American League (current, no game played), the 1968 one
// beside it, the whole 1927 season, a folder holding a file, a zip already
// in the league folder, a season package and a club's manager file.
class AskingCommands : public InstalledLeagueTest {
 protected:
  AskingCommands() : InstalledLeagueTest("asking-commands") {}
};

TEST_F(AskingCommands, SayWhatTheyWouldDoAndChangeNothingUntilGivenYes) {
  const fs::path seasons = root_ / "C/vantrel-data/baseball/Seasons";
  const fs::path league = seasons / "BB1927AmericanLeague";
  ASSERT_EQ(Sim(root_, {"install-season", "1968", "AL"}).exit, 0);
  ASSERT_EQ(Sim(root_, {"install-season", "1927"}).exit, 0);
  ASSERT_EQ(Sim(root_, {"--league", kLeague, "zip-league"}).exit, 0);
  fs::path zip;
  for (const auto& e : fs::directory_iterator(league))
    if (e.path().extension() == ".zip") zip = e.path();
  ASSERT_FALSE(zip.empty());
  const fs::path package = base_ / "Package1927.zip";
  fs::copy_file(zip, package);
  fs::create_directories(seasons / "Taken");
  std::ofstream(seasons / "Taken" / "note.txt") << "a file\n";
  // A manager file as a club's roster window writes it: the manager record,
  // naming its club, then the lineup record.
  {
    const std::string managers = Slurp(league / "BBManager");
    constexpr std::size_t kLength = 20000;
    std::string man = managers.substr(4 * kLength, kLength) + managers.substr(84 * kLength, kLength);
    man[14167] = 5;
    std::ofstream(base_ / "New York.MAN", std::ios::binary) << man;
  }
  const std::string man = (base_ / "New York.MAN").string();

  struct Case {
    std::vector<std::string> words;  // after --league, without --yes
    std::string said;                // what the run without --yes says
    std::vector<std::string> first = {};  // a run made before, after --league
    const char* league = kLeague;
  };
  const std::string notChanged = "Nothing was changed: add --yes to go ahead.";
  const std::vector<Case> cases = {
      {{"release", "NYA", "Collins"}, "release would release Pat Collins (place 3 of New York) to the free agents. " + notChanged},
      {{"activate", "NYA", "5"}, "activate would make Joe Dugan (place 5 of New York) active. " + notChanged,
       {"inactivate", "NYA", "5", "--yes"}},
      {{"inactivate", "NYA", "5"}, "inactivate would make Joe Dugan (place 5 of New York) inactive. " + notChanged},
      {{"copy-player", "NYA", "3"}, "copy-player would copy Pat Collins (place 3 of New York), as he was last saved, into place "},
      {{"delete-player", "NYA", "Gehrig"}, "delete-player would delete Lou Gehrig (place 8 of New York). " + notChanged},
      {{"rollover"}, notChanged},
      {{"reset-league", "--zero-stats"}, notChanged},
      {{"move-team", "NYA", "9"}, notChanged},
      {{"delete-league", "BB1968AmericanLeague"}, notChanged},
      {{"import-teams", "BB1968AmericanLeague", "DET"}, notChanged},
      {{"install-season", "--package", package.string()}, notChanged},
      {{"release-found", "--team", "NYA"}, notChanged},
      {{"delete-found", "--team", "NYA"}, notChanged},
      {{"zip-league"}, "add --yes to replace it"},
      // The votes come from the season's games: two days of them first.
      {{"all-star", "--to", "C:\\vantrel-data\\baseball\\Seasons\\Taken"}, "add --yes to go ahead",
       {"autoplay", "--days", "2", "--seed", "3"}, "BB1927MajorLeagues"},
      // A folder's name alone is one of the seasons folder.
      {{"model-league", "--new", "Taken", "--from", "BB1968AmericanLeague"},
       "C:\\vantrel-data\\baseball\\Seasons\\Taken\\ already exists"},
      {{"copy-league", "Copy1927"}, notChanged},
      {{"export-players", "BB1968AmericanLeague", "--team", "NYA"}, notChanged},
      {{"create-teams", "1=1"}, notChanged},
      {{"delete-teams", "NYA"}, notChanged},
      {{"import-manager", man}, "--yes imports it"},
      {{"playoffs", "clear"}, "Clear all pairings, results and playoff statistics? playoffs clear would reset",
       {"playoffs", "seed", "1", "--top", "NYA", "--bottom", "PHA"}},
  };
  // Every asking command of --help has its case. The developer tools are
  // the developer window's buttons: their --yes answers a tool's own question.
  const Outcome help = Sim(root_, {"--help"});
  const std::regex usage(R"(^  ([a-z][a-z-]*)( [^|]*)?(\| ([a-z][a-z-]*)[^\n]*)?$)");
  std::vector<std::string> asking;
  std::string line, command;
  for (std::istringstream lines(help.out + help.err); std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, usage)) {
      command = m[1];
      if (m[4].matched && line.find("--yes") != std::string::npos) asking.push_back(m[4]);
    }
    if (line.find("--yes") != std::string::npos && !command.empty() && command != "devtool" &&
        std::find(asking.begin(), asking.end(), command) == asking.end())
      asking.push_back(command);
  }
  ASSERT_GE(asking.size(), cases.size() - 1) << help.out;
  for (const std::string& name : asking) {
    EXPECT_TRUE(std::any_of(cases.begin(), cases.end(), [&](const Case& c) { return c.words[0] == name; }))
        << name << " asks first and has no case";
  }

  const fs::path prepared = base_ / "prepared";
  fs::rename(root_, prepared);
  for (const Case& c : cases) {
    SCOPED_TRACE(Described(c.words));
    std::error_code ec;
    fs::remove_all(root_, ec);
    fs::copy(prepared, root_, fs::copy_options::recursive);
    if (!c.first.empty()) {
      std::vector<std::string> first = {"--league", c.league};
      first.insert(first.end(), c.first.begin(), c.first.end());
      ASSERT_EQ(Sim(root_, first).exit, 0);
    }
    std::vector<std::string> words = {"--league", c.league};
    words.insert(words.end(), c.words.begin(), c.words.end());
    const Tree before = WithoutLocks(Snapshot(root_));
    const Outcome asked = Sim(root_, words);
    EXPECT_EQ(asked.exit, 1) << asked.out << asked.err;
    EXPECT_NE((asked.out + asked.err).find(c.said), std::string::npos) << asked.out << asked.err;
    EXPECT_TRUE(WithoutLocks(Snapshot(root_)) == before) << "changed a file without --yes";
    words.push_back("--yes");
    const Outcome done = Sim(root_, words);
    EXPECT_EQ(done.exit, 0) << done.out << done.err;
    EXPECT_FALSE(WithoutLocks(Snapshot(root_)) == before) << "changed nothing with --yes";
  }
}

// A club that has played games elsewhere comes with its won-lost record,
// which no game of this league gives it: the league is still whole, read and
// played on by the commands after the import.
TEST_F(FreshLeague, AClubImportedWithItsRecordLeavesTheLeagueWhole) {
  const fs::path seasons = root_ / "C/vantrel-data/baseball/Seasons";
  fs::copy(seasons / "BB1927AmericanLeague", seasons / "OtherLeague", fs::copy_options::recursive);
  fs::remove(seasons / "OtherLeague" / "League.lock");
  ASSERT_EQ(Sim(root_, {"--league", "OtherLeague", "autoplay", "--days", "2"}).exit, 0);
  const Outcome standingsThere = Sim(root_, {"--league", "OtherLeague", "standings"});
  ASSERT_EQ(standingsThere.exit, 0) << standingsThere.err;
  const std::regex yankees(R"(New York Yankees\s+NYA\s+(\d+-\d+))");
  std::smatch there;
  ASSERT_TRUE(std::regex_search(standingsThere.out, there, yankees)) << standingsThere.out;
  ASSERT_NE(there[1].str(), "0-0");

  const Outcome imported = Sim(root_, {"--league", kLeague, "import-teams", "OtherLeague", "NYA", "--yes"});
  ASSERT_EQ(imported.exit, 0) << imported.err;
  EXPECT_NE(imported.out.find(" 9 New York (place 5 there)"), std::string::npos) << imported.out;
  // Also once a schedule of this league names the club and its games are played.
  bool scheduled = false;
  for (const char* command : {"standings", "summary", "autoplay --days 1", "standings",
                              "schedule build --games 20 --approve", "autoplay --days 3", "standings"}) {
    SCOPED_TRACE(command);
    const Outcome run = Sim(root_, CommandWords(command, kLeague));
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_EQ(run.err.find("damaged"), std::string::npos) << run.err;
    if (std::string(command) == "standings") {
      // Both clubs of the name stand, the one brought in with its record.
      std::vector<std::string> records;
      for (auto at = std::sregex_iterator(run.out.begin(), run.out.end(), yankees); at != std::sregex_iterator(); ++at)
        records.push_back((*at)[1].str());
      ASSERT_EQ(records.size(), 2u) << run.out;
      if (!scheduled) {
        EXPECT_NE(std::find(records.begin(), records.end(), there[1].str()), records.end()) << run.out;
      }
    }
    if (std::string(command).starts_with("schedule")) scheduled = true;
  }
}


// A league folder this user may not read is refused by the reason, not taken
// for a folder holding no league; one it may not reach (the seasons folder
// closed to it), opened as the latest league, is not called missing. Root
// reads every folder whatever its mode: run as root, the program runs as the
// user nobody (by setpriv), and the test is skipped where neither can be had.
TEST_F(CommandLine, ALeagueFolderThatCannotBeReadIsNamedByItsReason) {
  std::string as;
  if (::geteuid() == 0) {
    if (!fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "run as root without setpriv: no user that the folder's mode keeps out";
    as = "/usr/bin/setpriv --reuid=65534 --regid=65534 --clear-groups ";
  }
  const fs::path seasons = root_ / "C/vantrel-data/baseball/Seasons";
  const fs::path locked = seasons / "BB1927Locked";
  fs::copy(root_ / kLeagueDir, locked, fs::copy_options::recursive);
  struct Case {
    const char* what;
    fs::path closed;
    std::string league;  // --league, or "" for the latest league
    int exit;            // 0: not weighed (the seasons folder's own files cannot be read either)
    std::string said, notSaid;
  };
  const std::vector<Case> cases = {
      {"a league folder", locked, " --league BB1927Locked", 4,
       "the league folder C:\\vantrel-data\\baseball\\Seasons\\BB1927Locked cannot be read (Permission denied): this "
       "user needs the right to list and read it",
       "holds no league"},
      {"the seasons folder", seasons, "", 0,
       "The league folder C:\\vantrel-data\\baseball\\Seasons\\BB1927AmericanLeague\\, the latest league in "
       "C:\\vantrel-data\\Baseball\\Baseball-Recent, cannot be reached (Permission denied): this user needs the right "
       "to pass through the folders it lies in. No league has been opened.",
       "does not exist"},
  };
  const fs::path err = base_ / "locked.err";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::permissions(c.closed, fs::perms::none);
    const std::string command = as + "'" + std::string(HALVAR_SIM) + "' --seed 1 --drive-root '" + root_.string() +
                                "'" + c.league + " summary >/dev/null 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    fs::permissions(c.closed, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    if (c.exit != 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == c.exit) << status;
    }
    const std::string said = Slurp(err);
    EXPECT_NE(said.find(c.said), std::string::npos) << said;
    EXPECT_EQ(said.find(c.notSaid), std::string::npos) << said;
    EXPECT_EQ(said.find(c.said), said.rfind(c.said)) << "told twice: " << said;
  }
  fs::remove_all(locked);
}

}  // namespace
}  // namespace halvar::testing
