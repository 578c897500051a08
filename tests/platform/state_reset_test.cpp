// The one reset of program state: every registered reset runs on each call.
#include "platform/state_reset.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace halvar::platform {
namespace {

int g_counted = 0;

TEST(StateResetTest, EveryRegisteredResetRunsOnEachCall) {
  static const StateResetRegistrar registrar{"test counter", [] { ++g_counted; }};
  const int before = g_counted;
  ResetAllState();
  ResetAllState();
  EXPECT_EQ(g_counted, before + 2);
  const auto names = RegisteredStateNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "test counter"), names.end());
}

}  // namespace
}  // namespace halvar::platform
