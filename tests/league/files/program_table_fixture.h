// A fresh program folder on a temporary drive for the tests of the program-wide
// tables, with the messages shown during a test kept for checking.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::league::test {

class ProgramTableTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    League().folders.ProgramFolder = "C:\\Halvar";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
  }

  std::filesystem::path ProgramPath(const std::string& name) const {
    return platform::HostPath("C:\\Halvar\\" + name);
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

}  // namespace halvar::league::test
