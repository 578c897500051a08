// A seam calls its real function until a guard sends it elsewhere, and every
// guard puts back what it found.
#include "platform/seam.h"

#include <gtest/gtest.h>

namespace halvar::platform {
namespace {

int Twice(int n) { return 2 * n; }
constinit Seam<int(int)> gTwice{&Twice};

TEST(SeamTest, GuardsNestAndEachPutsBackWhatItFound) {
  EXPECT_EQ(gTwice(3), 6);
  {
    const ScopedSeam outer(gTwice, [](int n) { return n + 100; });
    EXPECT_EQ(gTwice(3), 103);
    {
      int asked = 0;
      const ScopedSeam inner(gTwice, [&asked](int n) {
        ++asked;
        return -n;
      });
      EXPECT_EQ(gTwice(3), -3);
      EXPECT_EQ(asked, 1);
    }
    EXPECT_EQ(gTwice(3), 103);
  }
  EXPECT_EQ(gTwice(3), 6);
}

}  // namespace
}  // namespace halvar::platform
