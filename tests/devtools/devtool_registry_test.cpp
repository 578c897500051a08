// The tool table, its headless runs, and the small tools that run from it.
#include "devtools/devtool_registry.h"

#include <gtest/gtest.h>

#include <set>

#include "devtools/devtool_tools.h"
#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/file_transaction.h"
#include "records/player_record.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;

// Keeps what a tool says in three separate lists, so a test can tell a message from a note, and
// answers its questions with the preset answer, which is Yes unless a test changes it.
class KeptOutput : public DevtoolOutput {
 public:
  bool Ask(std::string_view q) override {
    questions.emplace_back(q);
    return answer;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  void Note(std::string_view text) override { notes.emplace_back(text); }
  std::vector<std::string> messages, questions, notes;
  bool answer = true;
};

class DevtoolRegistryTest : public test::DevtoolsTest {
 protected:
  KeptOutput out;
};

// Tools are found by name, so a second tool of the same name could never be reached. The lookup is
// compared by address: it must return the table's own entry, not a copy or an earlier namesake.
TEST_F(DevtoolRegistryTest, EveryToolHasOneNameAndALabel) {
  std::set<std::string> names;
  for (const Devtool& t : Devtools()) {
    EXPECT_TRUE(names.insert(t.name).second) << t.name;
    EXPECT_NE(std::string(t.label), "") << t.name;
    EXPECT_EQ(FindDevtool(t.name), &t);
  }
  EXPECT_EQ(FindDevtool("exit"), nullptr);
  EXPECT_EQ(FindDevtool("no-such-tool"), nullptr);
}

TEST_F(DevtoolRegistryTest, ARunPutsTheFoldersBack) {
  // A tool made here, outside the table, that reports the two folder globals as they stand while
  // it runs. Its function has no captures and sees nothing but the settings and the output it is
  // given.
  const Devtool probe{"probe", "Probe", "", [](const DevtoolSettings&, DevtoolOutput& o) {
                        o.Message(PublicDatabaseFolder + "|" + HistorySeasonsFolder);
                        return 0;
                      }};
  DevtoolSettings settings;
  settings.pubdb = "P:\\";
  settings.history = "H:\\";
  EXPECT_EQ(RunDevtool(probe, settings, out), 0);
  EXPECT_EQ(out.messages.back(), "P:\\|H:\\");
  // The folders are globals, so a value left behind would send the next tool of the same process
  // to the wrong folder.
  EXPECT_EQ(PublicDatabaseFolder, kDefaultPublicDatabaseFolder);
  EXPECT_EQ(HistorySeasonsFolder, kDefaultHistorySeasonsFolder);
}

// Status 2 covers a missing tool name, an unknown tool, an option without its value and a folder
// that does not exist. Whether a command writes is judged from its arguments alone: listing does
// not, running a tool does.
TEST_F(DevtoolRegistryTest, TheHeadlessCommandRefusesWhatItCannotRun) {
  EXPECT_EQ(DevtoolCommand({"devtool"}), 2);
  EXPECT_EQ(DevtoolCommand({"devtool", "no-such-tool"}), 2);
  EXPECT_EQ(DevtoolCommand({"devtool", "build-hof", "--pubdb"}), 2);
  EXPECT_EQ(DevtoolCommand({"devtool", "build-hof", "--pubdb", "/no/such/folder"}), 2);
  EXPECT_EQ(DevtoolCommand({"devtool", "list"}), 0);
  EXPECT_FALSE(DevtoolCommandWrites({"devtool", "list"}));
  EXPECT_TRUE(DevtoolCommandWrites({"devtool", "build-hof"}));
}

TEST_F(DevtoolRegistryTest, TheHeadlessQuestionIsNoUnlessTold) {
  ConsoleDevtoolOutput asked(false), told(true);
  EXPECT_FALSE(asked.Ask("Create Career Slices?"));
  EXPECT_TRUE(told.Ask("Create Career Slices?"));
}

// In the tool window the questions before a change of a league or its files
// carry the stop sign where the tool gives it; each carries its title, the
// question itself or the program's name (empty) where the tool names none.
// Answered No, the tool ends at once.
TEST_F(DevtoolRegistryTest, TheQuestionsCarryTheirStopSignAndTitle) {
  struct Case {
    const char* tool;
    const char* question;
    const char* title;
    bool stop;
  };
  // The last column tells whether the question is asked with the stop sign. An empty title stands
  // for a question the tool gives no title.
  const Case cases[] = {{"create-saved-lineups", "Create Saved Lineups?", "", true},
                        {"create-what-if", "Create WHAT IF?", "Create WHAT IF?", true},
                        {"delete-duplicate-franchise-players", "ARE YOU SURE?!?!?", "CAREFUL MARN!", true},
                        {"salary-height-weight", "Import Salary, Height, Weight?", "", false},
                        {"correct-player-year", "Correct Years? Projection Year=2020", "", false},
                        {"sacrifice-estimates", "Create SF and SH Stats?", "IMPORTANT!", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tool);
    // The dialogs belong to the fixture and serve every case, so what the previous tool asked must
    // be cleared or the count of one question below would fail from the second case on.
    dialogs.irreversibleQuestions.clear();
    dialogs.questions.clear();
    dialogs.questionTitles.clear();
    DialogsDevtoolOutput window;
    const Devtool* tool = FindDevtool(c.tool);
    ASSERT_NE(tool, nullptr);
    // Answering No is a normal end, status 0, and not a failure. Exactly one question must have
    // been asked, which shows that the tool did not go on to a later step.
    EXPECT_EQ(tool->run(DevtoolSettings{}, window), 0);
    ASSERT_EQ(dialogs.questions.size(), 1u);
    EXPECT_EQ(dialogs.questions[0], c.question);
    EXPECT_EQ(dialogs.questionTitles[0], c.title);
    // A question with the stop sign is kept in both lists, so the list of all questions has one
    // entry in either case and this one tells the two kinds apart.
    EXPECT_EQ(dialogs.irreversibleQuestions.size(), c.stop ? 1u : 0u);
  }
}

TEST_F(DevtoolRegistryTest, RealWinsLossesShowsTwoCellsOfTheTeamsFile) {
  // One data row: the second data row's first cell is empty.
  WriteFile("c:\\dorvane\\teams.csv", "yearID,lgID,teamID\r\n1871,NA,BS1\r\n");
  EXPECT_EQ(tools::ImportRealWinsLosses({}, out), 0);
  // A cell past the last row reads as empty and is still shown, so the first message is blank. The
  // second is the league of the one data row.
  EXPECT_EQ(out.messages, (std::vector<std::string>{"", "NA"}));
  out.messages.clear();
  platform::RemoveFile(platform::HostPath("c:\\dorvane\\teams.csv"));
  EXPECT_EQ(tools::ImportRealWinsLosses({}, out), 1);
  EXPECT_NE(out.messages.back().find("teams.csv"), std::string::npos);
}

// The step shows nothing in the window, in success or failure; the headless
// run's status and line tell a missing seasons folder.
TEST_F(DevtoolRegistryTest, HistoryFoldersNeedTheSeasonsFolder) {
  EXPECT_EQ(tools::MakeHistoryFolders({}, out), 1);
  ASSERT_EQ(out.notes.size(), 1u);
  EXPECT_NE(out.notes.back().find("does not exist"), std::string::npos);
  platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder));
  // The same call that failed succeeds once the seasons folder is there: the step makes the
  // collection folders but not the folder they depend on.
  EXPECT_EQ(tools::MakeHistoryFolders({}, out), 0);
  for (const auto& f : HistoryCollectionFolders()) EXPECT_TRUE(platform::DirectoryExists(platform::HostPath(f))) << f;
  EXPECT_TRUE(out.messages.empty());
}

// --- award notes ---------------------------------------------------------------

constexpr std::string_view kPeople =
    "playerID,birthYear,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,nameFirst,nameLast,c16,c17,c18,bats,throws,c21,c22,c23,c24\n"
    "ruthba01,1895,,,,,,,,,,,,Babe,Ruth,,,,L,L,,,,\n"
    "youngcy01,1867,,,,,,,,,,,,Cy, Young ,,,,R,R,,,,\n";

// One count runs through both files, the inductions first. An induction takes its number before
// its player is looked up, so the unknown ghost01 uses up 3 and leaves a gap, while the row with
// "N" takes none. An award takes a number only when it gets a note: the Gold Glove and ghost01's
// award use none, and the notes go on at 5 and 6. The lower-case "y" counts as inducted, and "
// Young " loses its blanks.
TEST_F(DevtoolRegistryTest, AwardNotesNumberInductionsAndAwardsByTheirRules) {
  WriteFile("c:\\dorvane\\people.csv", kPeople);
  WriteFile("c:\\dorvane\\HallOfFame.csv",
            "playerID,yearid,votedBy,ballots,needed,votes,inducted,category,needed_note\n"
            "ruthba01,1936,BBWAA,226,170,215,Y,Player,\n"
            "ruthba01,1936,Veterans,,,,Y,Pioneer,\n"          // two categories: two notes
            "ghost01,1937,BBWAA,,,,Y,Player,\n"              // not a person of the file: a gap
            "youngcy01,1936,BBWAA,,,,N,Player,\n"            // not inducted
            "youngcy01,1937,BBWAA,,,,y,Player,\n");
  WriteFile("c:\\dorvane\\AwardsPlayers.csv",
            "playerID,awardID,yearID,lgID,tie,notes\n"
            "ruthba01,Most Valuable Player,1923,AL,,\n"      // mixed case
            "ruthba01,Gold Glove,1923,AL,,\n"                // no note
            "ghost01,Cy Young Award,1956,ML,,\n"             // no number used
            "youngcy01,Cy Young Award,1956,ML,,\n");
  std::string text, error;
  ASSERT_TRUE(tools::AwardNoteLines(&text, &error)) << error;
  EXPECT_EQ(text,
            "noteTX$( 1)=Babe-Ruth-HOF-1936\r\n"
            "noteTX$( 2)=Babe-Ruth-HOF-1936\r\n"
            "noteTX$( 4)=Cy-Young-HOF-1937\r\n"
            "noteTX$( 5)=Babe-Ruth-MVP-1923\r\n"
            "noteTX$( 6)=Cy-Young-CYA-1956\r\n");
  // The tool writes exactly the text that AwardNoteLines returns, so the checks above hold for the
  // file as well.
  EXPECT_EQ(tools::BuildAwardNotes({}, out), 0);
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath("c:\\dorvane\\ZRQAwards.txt")), text);
  EXPECT_EQ(out.messages.back(), "Created ZRQ Awards in Dorvane!");
}

// The people and the Hall of Fame file can be read here, so the failure comes at the last input.
// The notes file must not be touched before every input has been read, or the old notes would be
// lost.
TEST_F(DevtoolRegistryTest, AMissingAwardFileLeavesTheNotesAsTheyWere) {
  WriteFile("c:\\dorvane\\people.csv", kPeople);
  WriteFile("c:\\dorvane\\HallOfFame.csv", "h\n");
  WriteFile("c:\\dorvane\\ZRQAwards.txt", "kept\r\n");
  EXPECT_EQ(tools::BuildAwardNotes({}, out), 1);
  EXPECT_NE(out.messages.back().find("AwardsPlayers.csv"), std::string::npos);
  EXPECT_EQ(platform::ReadWholeFile(platform::HostPath("c:\\dorvane\\ZRQAwards.txt")), "kept\r\n");
}

// --- Build HOF -----------------------------------------------------------------

records::PlayerRecord Player(int league, int atBats) {
  records::PlayerRecord p;
  p.Set(pr::LastName, "Player");
  p.Set(pr::League, league);
  p.Set(pr::Year, 1935);
  p.Set(pr::Bats, "R");
  p.Set(pr::Throws, "R");
  p.RealBattingTotals().Set(bl::AtBats, atBats);
  p.RealBattingTotals().Set(bl::Hits, atBats / 3);
  return p;
}

class BuildHofTest : public DevtoolRegistryTest {
 protected:
  // The league folder is set without loading a league, so the player file a test writes is the one
  // the tool finds.
  void SetUp() override {
    DevtoolRegistryTest::SetUp();
    league::League().folders.LeagueFolder = "C:\\League\\";
    platform::MakeDirectory(platform::HostPath("C:\\League"));
  }
  void WritePlayers(const std::vector<records::PlayerRecord>& players) {
    std::string bytes;
    for (const auto& p : players) bytes.append(p.bytes.begin(), p.bytes.end());
    WriteFile(kFile, bytes);
  }
  std::string Players() { return *platform::ReadWholeFile(platform::HostPath(kFile)); }
  static constexpr const char* kFile = "C:\\League\\BBPLAYER";
};

TEST_F(BuildHofTest, OnlyLeagueFivePlayersAreProjected) {
  WritePlayers({Player(1, 400), Player(5, 400)});
  const std::string before = Players();
  // A club's player in team slot 1 is not the command's scratch record.
  auto& loaded = league::TeamLoader().GamePlayers[1][1];
  loaded = Player(2, 250);
  const records::PlayerRecord loadedBefore = loaded;
  EXPECT_EQ(tools::BuildHof({}, out), 0);
  EXPECT_EQ(loaded.bytes, loadedBefore.bytes);
  const std::string after = Players();
  // A record is 1200 bytes long, so the first 1200 are the league 1 player, who must stay the same
  // to the byte, and the second record starts at offset 1200.
  EXPECT_EQ(after.substr(0, 1200), before.substr(0, 1200));
  records::PlayerRecord second;
  std::copy(after.begin() + 1200, after.end(), second.bytes.begin());
  EXPECT_EQ(second.Batting(1).Get(bl::AtBats) + second.Batting(4).Get(bl::AtBats), 400);
  EXPECT_GT(second.Batting(1).Get(bl::AtBats), 0);
}

// Finding nobody to project is a success, status 0, and the file keeps its bytes.
TEST_F(BuildHofTest, WithoutLeagueFivePlayersNothingIsRewritten) {
  WritePlayers({Player(1, 400), Player(2, 300)});
  const std::string before = Players();
  EXPECT_EQ(tools::BuildHof({}, out), 0);
  EXPECT_EQ(Players(), before);
}

// Both players would be projected, so a file written record by record could end half changed. The
// first write fails here, and the whole file must still be the old one, with status 1 and a
// message that tells it.
TEST_F(BuildHofTest, AFailedWriteLeavesThePlayerFileAsItWas) {
  WritePlayers({Player(5, 400), Player(5, 200)});
  const std::string before = Players();
  platform::FailDiskWrite(1, true);
  EXPECT_EQ(tools::BuildHof({}, out), 1);
  platform::FailDiskWrite(0);
  EXPECT_EQ(Players(), before);
  EXPECT_NE(out.messages.back().find("not written"), std::string::npos);
}

}  // namespace
}  // namespace halvar::devtools
