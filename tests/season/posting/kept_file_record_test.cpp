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

  // The record as the kept copy gives it.
  std::string Read() {
    platform::RecordFile file(File(), 8);
    SmallRecord r;
    if (!kept_.Read(File(), file, r)) return "<unread>";
    return std::string(r.bytes.begin(), r.bytes.end());
  }
  void Write(const std::string& text) {
    platform::RecordFile file(File(), 8);
    SmallRecord r;
    std::copy(text.begin(), text.end(), r.bytes.begin());
    ASSERT_TRUE(file.Write(1, r.span()));
    kept_.Written(File(), r);
  }

  fs::path dir_;
  KeptFileRecord<SmallRecord> kept_;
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

}  // namespace
}  // namespace halvar::season::posting_detail
