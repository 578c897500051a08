// Step 2 of the history collection on a small people file: the records, the
// counts reported, and the stops that leave the old file as it was.
#include "devtools/history_people.h"

#include <gtest/gtest.h>

#include <functional>

#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "platform/file_transaction.h"
#include "records/player_record.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;

// Keeps what the tool says, asks and reports as progress in separate lists, so that a test can
// check the order within each of them.
class KeptOutput : public DevtoolOutput {
 public:
  bool Ask(std::string_view q) override {
    questions.emplace_back(q);
    return answer;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  void Progress(std::string_view text) override { progress.emplace_back(text); }
  void SetBusy(bool busy) override {
    // The hook runs when the busy sign is taken down, which lets a test look at the disk and the
    // messages at that very moment.
    if (!busy && whenIdle) whenIdle();
  }
  std::vector<std::string> messages, questions, progress;
  bool answer = true;
  std::function<void()> whenIdle;
};

// Repeats one row under a header. With rows at 0 the text is the header line alone.
std::string Lines(const std::string& header, int rows, const std::string& row) {
  std::string text = header + "\n";
  for (int i = 0; i < rows; ++i) text += row + "\n";
  return text;
}

class HistoryPeopleTest : public test::DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    // Thirteen commas after the id leave c2 to c13 empty and put the next value in the fourteenth
    // field, under nameFirst.
    const std::string blank13 = ",,,,,,,,,,,,,";
    WriteFile("c:\\dorvane\\people.csv",
              "playerID,c2,c3,c4,c5,c6,c7,c8,c9,c10,c11,c12,c13,nameFirst,nameLast,c16,c17,c18,bats,throws,c21,c22,c23,c24\n"
              "alpha01" + blank13 + "Al,Alpha,,,,B,R,,,,\n"
              "beta01" + blank13 + "Bo,Beta,,,,L,L,,,,\n"
              "gamma01" + blank13 + "Gus,Gamma,,,,,,,,,\n");
    // Ten rows and a header make the 11 records the progress line reports; the fielding file, a
    // header alone, counts as 1.
    WriteFile("c:\\dorvane\\batting.csv", Lines("playerID,yearID", 10, "alpha01,1901"));
    WriteFile("c:\\dorvane\\pitching.csv", Lines("playerID,yearID", 2, "beta01,1901"));
    WriteFile("c:\\dorvane\\fielding.csv", Lines("playerID,yearID", 0, ""));
    platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder));
    platform::MakeDirectory(platform::HostPath(HistorySeasonsFolder + "BaseballHistory"));
  }
  std::optional<std::string> File() { return platform::ReadWholeFile(platform::HostPath(HistoryPlayerFile())); }
  KeptOutput out;
};

TEST_F(HistoryPeopleTest, OneRecordPerPersonInPeopleFileOrder) {
  // The hourglass goes only once the file is written, before the closing box.
  std::size_t writtenWhenIdle = 0, boxesWhenIdle = 1;
  // The box count starts at 1 and is expected to be 0, so the check fails if the hook never runs.
  out.whenIdle = [&] {
    writtenWhenIdle = File().value_or("").size();
    boxesWhenIdle = out.messages.size();
  };
  ASSERT_EQ(HistoryPeopleTool({}, out), 0);
  EXPECT_EQ(writtenWhenIdle, 3 * pr::kRecordLength);
  EXPECT_EQ(boxesWhenIdle, 0u);
  const auto bytes = File();
  ASSERT_TRUE(bytes);
  ASSERT_EQ(bytes->size(), 3 * pr::kRecordLength);
  struct Row {
    const char* last;
    const char* first;
    const char* bats;
    const char* throws;
  };
  // The file's B for bats is stored as S, while L and R are kept. Gamma has neither value in the
  // file and gets a single blank for both.
  const Row rows[] = {{"Alpha", "Al", "S", "R"}, {"Beta", "Bo", "L", "L"}, {"Gamma", "Gus", " ", " "}};
  for (int n = 1; n <= 3; ++n) {
    records::PlayerRecord p;
    // Records lie end to end and n counts from 1, so the second person starts at byte 1200 and the
    // third at byte 2400.
    std::copy_n(bytes->begin() + (n - 1) * 1200, 1200, p.bytes.begin());
    const Row& r = rows[n - 1];
    EXPECT_EQ(platform::Trim(p.Get(pr::LastName)), r.last);
    // The untrimmed field is 15 characters wide whatever the name's length, which is why the
    // comparisons with short names trim it first.
    EXPECT_EQ(p.Get(pr::LastName).size(), 15u);
    EXPECT_EQ(platform::Trim(p.Get(pr::FirstName)), r.first);
    EXPECT_EQ(p.Get(pr::Bats), r.bats) << n;
    EXPECT_EQ(p.Get(pr::Throws), r.throws) << n;
    // Year, league, park and club number are the same for all three people; the record number
    // follows their order in the people file, starting at 1.
    EXPECT_EQ(p.Get(pr::Year), 2011);
    EXPECT_EQ(p.Get(pr::League), 1);
    EXPECT_EQ(p.Get(pr::HomePark), 1);
    EXPECT_EQ(p.Get(pr::RecordNumber), n);
    EXPECT_EQ(p.Get(pr::TeamNumber), 99);
  }
  // The progress label's lines, each file's count with its header, and a line each person as his record is made.
  EXPECT_EQ(out.progress,
            (std::vector<std::string>{"Loading Players..", "Initial Player Loaded, 3 Players!", "Loading Batting Data..",
                                      "Batting Data Loaded 11 records.", "Loading Pitching Data..",
                                      "Pitching Data Loaded 3 records.", "Loading Fielding Data..",
                                      "Fielding Data Loaded 1 records.", "Creating -  1 Al Alpha", "Creating -  2 Bo Beta",
                                      "Creating -  3 Gus Gamma"}));
  EXPECT_EQ(out.messages.back(), "Finished!");
}

TEST_F(HistoryPeopleTest, AMissingFileOrAFailedWriteLeavesTheOldFile) {
  // Known contents, so that a file touched by a failed run is told from one left alone.
  WriteFile(HistoryPlayerFile(), "old");

  platform::RemoveFile(platform::HostPath("c:\\dorvane\\fielding.csv"));
  EXPECT_EQ(HistoryPeopleTool({}, out), 1);
  EXPECT_NE(out.messages.back().find("fielding.csv"), std::string::npos);
  EXPECT_EQ(File(), "old");
  // The missing file is put back, so the next refusal can come only from the failing write. A
  // header is enough for the run to go through.
  WriteFile("c:\\dorvane\\fielding.csv", "playerID\n");

  platform::FailDiskWrite(1, true);
  EXPECT_EQ(HistoryPeopleTool({}, out), 1);
  // The failure is switched off again before the last run, which has to write.
  platform::FailDiskWrite(0);
  EXPECT_EQ(File(), "old");

  // A run that goes through keeps the file it replaces beside it.
  ASSERT_EQ(HistoryPeopleTool({}, out), 0);
  int kept = 0;
  for (const auto& e : std::filesystem::directory_iterator(platform::HostPath(HistoryPlayerFile()).parent_path()))
    if (e.path().filename().string().starts_with("bbplayer.replaced-")) ++kept;
  // The replaced file is recognised by the start of its name, since the rest of the name is not
  // fixed here.
  EXPECT_GE(kept, 1);
}

}  // namespace
}  // namespace halvar::devtools
