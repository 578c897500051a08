/*
 * Opens feed inputs from a local file or from a loopback server and checks which file is read,
 * what the error names and what is left in the folder. A fetched body waits in a file beside the
 * local one until it is kept; dropping the input unkept removes it. The failure cases lower the
 * process-wide fetch limits, so the fixture saves and restores them around each test.
 */
#include "devtools/feeds/feed_source.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/feeds/loopback_server.h"
#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::devtools::feeds {
namespace {

namespace fs = std::filesystem;
using halvar::testing::LoopbackServer;

class FeedSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = drive.Root() / "feeds";
    fs::create_directories(folder);
    local = folder / "lineups_mlb.csv";
    saved = CurrentFetchLimits();
  }
  // Runs even when an ASSERT has ended the test early, so a one-second limit never leaks into the
  // next test.
  void TearDown() override { CurrentFetchLimits() = saved; }

  std::vector<fs::path> Files() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) out.push_back(e.path().filename());
    // Directory order is unspecified; sorting lets the tests compare whole lists and index into
    // them.
    std::sort(out.begin(), out.end());
    return out;
  }

  halvar::testing::TempDrive drive;
  fs::path folder, local;
  FetchLimits saved;
};

// The error carries the display name passed as the second argument, which here differs from the
// host path being opened.
TEST_F(FeedSourceTest, ALocalInputIsTheFileItselfAndAMissingOneIsNamed) {
  std::string error;
  EXPECT_FALSE(FeedInput::Open(local, "C:\\feeds\\lineups_mlb.csv", "", &error));
  EXPECT_NE(error.find("C:\\feeds\\lineups_mlb.csv"), std::string::npos) << error;
  ASSERT_TRUE(platform::WriteFileAtomically(local, "a,b\n"));
  auto in = FeedInput::Open(local, "lineups_mlb.csv", "", &error);
  ASSERT_TRUE(in);
  EXPECT_EQ(in->Path(), local);
  EXPECT_FALSE(in->Fetched());
}

TEST_F(FeedSourceTest, AWholeBodyIsReadBesideAndTakesThePlaceOnlyWhenKept) {
  ASSERT_TRUE(platform::WriteFileAtomically(local, "old\n"));
  LoopbackServer server(LoopbackServer::Ok("new,body\n"));
  // The inner block ends the input's life without Keep, and that is what removes the fetched file
  // before the folder is listed.
  std::string error;
  {
    auto in = FeedInput::Open(local, "lineups_mlb.csv", server.Url(), &error);
    ASSERT_TRUE(in) << error;
    EXPECT_TRUE(in->Fetched());
    EXPECT_EQ(in->Path(), FetchedPathBeside(local));
    EXPECT_EQ(*platform::ReadWholeFile(in->Path()), "new,body\n");
    EXPECT_EQ(*platform::ReadWholeFile(local), "old\n");
    EXPECT_EQ(in->Name(), server.Url());
  }
  // Not kept (a tool that refused the body): it goes and the local file stays.
  EXPECT_EQ(Files(), std::vector<fs::path>{"lineups_mlb.csv"});
  auto in = FeedInput::Open(local, "lineups_mlb.csv", server.Url(), &error);
  ASSERT_TRUE(in) << error;
  ASSERT_TRUE(in->Keep(&error)) << error;
  EXPECT_EQ(*platform::ReadWholeFile(local), "new,body\n");
  const auto files = Files();
  ASSERT_EQ(files.size(), 2u);
  // The kept copy's name is the local name plus a dot and a suffix, so it sorts second, at index
  // 1.
  EXPECT_EQ(*platform::ReadWholeFile(folder / files[1]), "old\n");
  EXPECT_EQ(files[1].string().rfind("lineups_mlb.csv.", 0), 0u);
}

// One server answer with the byte limit to fetch under and the text the error must contain; hold
// makes the server stall without answering.
struct FailedFetch {
  const char* name;
  std::string answer;
  bool hold;
  std::uint64_t maxBytes;
  const char* said;
};

TEST_F(FeedSourceTest, AFailedFetchNamesTheUrlAndChangesNothing) {
  // At 5000 bytes the body falls short of the promised 9000, and passes a limit of 1000 while
  // staying under 1 << 20. Without a Content-Length the excess can show only as bytes arrive.
  const std::string body(5000, 'x');
  const FailedFetch cases[] = {
      {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: 9000\r\nConnection: close\r\n\r\n" + body, false, 1 << 20,
       ""},
      {"timed out", "", true, 1 << 20, "timed out"},
      {"oversized", LoopbackServer::Ok(body), false, 1000, "larger than 1000 bytes"},
      {"oversized, no length given", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body, false, 1000,
       "larger than 1000 bytes"},
      {"not found", "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found", false,
       1 << 20, "404"},
  };
  ASSERT_TRUE(platform::WriteFileAtomically(local, "old\n"));
  for (const FailedFetch& c : cases) {
    SCOPED_TRACE(c.name);
    CurrentFetchLimits().maxBytes = c.maxBytes;
    // Bounds the stalled case, where no answer ever comes, to about a second.
    CurrentFetchLimits().totalSeconds = 1;
    LoopbackServer server(c.answer, c.hold);
    std::string error;
    EXPECT_FALSE(FeedInput::Open(local, "lineups_mlb.csv", server.Url(), &error));
    EXPECT_NE(error.find(server.Url()), std::string::npos) << error;
    EXPECT_NE(error.find(c.said), std::string::npos) << error;
    // The exact listing also proves that no partly fetched file stays behind.
    EXPECT_EQ(Files(), std::vector<fs::path>{"lineups_mlb.csv"});
    EXPECT_EQ(*platform::ReadWholeFile(local), "old\n");
  }
}

// The refusal comes before anything is written: the folder starts empty and stays so.
TEST_F(FeedSourceTest, OnlyWebAddressesAreFetched) {
  std::string error;
  EXPECT_FALSE(FeedInput::Open(local, "lineups_mlb.csv", "file:///etc/passwd", &error));
  EXPECT_NE(error.find("only http and https"), std::string::npos) << error;
  EXPECT_TRUE(Files().empty());
}

}  // namespace
}  // namespace halvar::devtools::feeds
