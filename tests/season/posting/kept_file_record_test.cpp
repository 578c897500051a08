// The record a posting keeps between games reads as the file holds it: after
// a write through the layer, a roll-back and another program's change.
#include "season/posting/kept_file_record.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <random>
#include <string>

#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/state_reset.h"
#include "records/codec.h"

namespace halvar::season::posting_detail {
namespace {

namespace fs = std::filesystem;

struct SmallRecord : records::Image<4> {};
using KeptSmallRecord = KeptFileRecord<SmallRecord, platform::kept::Kept::KeptLeaders>;

class KeptFileRecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::ResetAllState();
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("halvar-kept-record-" + std::to_string(rd()) + std::to_string(rd()));
    fs::create_directories(dir_);
    ASSERT_TRUE(platform::WriteFileAtomically(File(), "abcd"));
  }
  void TearDown() override {
    platform::AbortFileTransaction();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path File() const { return dir_ / "record"; }

  // The record as the kept table gives it: `r_` stands for the posting's
  // table, which holds the record between postings.
  std::string Read() {
    platform::RecordFile file(File(), 8);
    if (!kept_.Read(File(), file, r_)) return "<unread>";
    const std::string text(r_.bytes.begin(), r_.bytes.end());
    kept_.Unchanged(r_);
    return text;
  }
  void Write(const std::string& text) {
    platform::RecordFile file(File(), 8);
    ASSERT_TRUE(kept_.Read(File(), file, r_));
    std::copy(text.begin(), text.end(), r_.bytes.begin());
    ASSERT_TRUE(file.Write(1, r_.span()));
    kept_.Written(File(), r_);
  }

  fs::path dir_;
  SmallRecord r_;
  KeptSmallRecord kept_;
};

TEST_F(KeptFileRecordTest, ReadsAsTheFileHoldsIt) {
  EXPECT_EQ(Read(), "abcd");
  platform::BeginFileTransaction();
  Write("efgh");
  EXPECT_EQ(Read(), "efgh");
  // A roll-back takes the file back to what it held: so does the copy.
  platform::SetFileSavepoint();
  Write("ijkl");
  EXPECT_EQ(Read(), "ijkl");
  platform::RollBackToSavepoint();
  EXPECT_EQ(Read(), "efgh");
  platform::AbortFileTransaction();
  EXPECT_EQ(Read(), "abcd");
  // A change made beside the layer, as another program would make it.
  ASSERT_TRUE(platform::WriteFileAtomically(File(), "mnop"));
  EXPECT_EQ(Read(), "mnop");
}

// The table no longer holds the file's record once changed other than by a
// hand-out given back: the next read takes the file's again.
TEST_F(KeptFileRecordTest, ATableChangedBesideAHandOutIsReadAgain) {
  struct Case {
    const char* how;
    void (*change)(KeptSmallRecord&, SmallRecord&, const fs::path&);
  };
  const Case cases[] = {
      {"changed outside a hand-out",
       [](KeptSmallRecord& kept, SmallRecord& r, const fs::path&) {
         r.bytes[0] = 'x';
         kept.Touched();
       }},
      {"a hand-out changed and never given back, as a failing step leaves it",
       [](KeptSmallRecord& kept, SmallRecord& r, const fs::path& path) {
         platform::RecordFile file(path, 8);
         ASSERT_TRUE(kept.Read(path, file, r));
         r.bytes[0] = 'x';
       }},
      {"a hand-out changed and given back as unchanged to another table",
       [](KeptSmallRecord& kept, SmallRecord& r, const fs::path& path) {
         platform::RecordFile file(path, 8);
         ASSERT_TRUE(kept.Read(path, file, r));
         r.bytes[0] = 'x';
         SmallRecord other;
         kept.Unchanged(other);
       }},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Read(), "abcd") << c.how;
    c.change(kept_, r_, File());
    EXPECT_EQ(Read(), "abcd") << c.how;
  }
}

}  // namespace
}  // namespace halvar::season::posting_detail
