#include <gtest/gtest.h>

#include <cstdint>

#include "records/won_lost_record.h"

namespace halvar::records {
namespace {

// The standings file's count: a last record of 32 bytes counts, and so does a
// cut-off one of 8 bytes or more, so the next standing goes after it.
TEST(WonLostRecord, RecordCountRoundsUpFromFourFifths) {
  const struct {
    std::uint64_t length;
    std::int64_t count;
  } cases[] = {{0, 0}, {7, 0}, {8, 1}, {32, 1}, {40, 1}, {47, 1}, {48, 2}, {72, 2}, {80, 2}};
  for (const auto& c : cases) EXPECT_EQ(won_lost::RecordCount(c.length), c.count) << c.length;
}

}  // namespace
}  // namespace halvar::records
