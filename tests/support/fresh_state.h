// The base of every test fixture that touches program state: the whole
// program state is reset before the test and again after it, so no test sees
// what another left. The first reset runs in the constructor, before a
// derived fixture builds its members (league fixtures, temporary drives,
// installed dialogs), which a reset in SetUp would wipe; the second in the
// destructor, which runs even where a fixture's own TearDown does not call
// this one's, so nothing installed points at a test's members afterwards.
#pragma once

#include <gtest/gtest.h>

#include "platform/state_reset.h"

namespace halvar::testing {

// The whole program state reset when built and again when gone. As the first
// base of a helper (a league fixture, a season game) it runs before the
// helper's members are built and after they are gone.
class FreshProgramState {
 public:
  FreshProgramState() { platform::ResetAllState(); }
  ~FreshProgramState() { platform::ResetAllState(); }
  FreshProgramState(const FreshProgramState&) = delete;
  FreshProgramState& operator=(const FreshProgramState&) = delete;
};

class FreshStateTest : public ::testing::Test {
 protected:
  FreshStateTest() { platform::ResetAllState(); }
  ~FreshStateTest() override { platform::ResetAllState(); }
};

template <class T>
class FreshStateTestWithParam : public FreshStateTest, public ::testing::WithParamInterface<T> {};

}  // namespace halvar::testing
