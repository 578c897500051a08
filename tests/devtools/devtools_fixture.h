// A fresh temporary drive and league state for the developer tool tests, with
// the tool folders back at their defaults and the messages shown kept.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/csv_reader.h"
#include "devtools/era_import.h"
#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::devtools::test {

class DevtoolsTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    league::League().folders.ProgramFolder = "C:\\Halvar";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
  }

  // Writes `contents` to a Windows-form path, creating its folder.
  static void WriteFile(const std::string& windowsPath, std::string_view contents) {
    std::filesystem::path host = platform::HostPath(windowsPath);
    std::filesystem::create_directories(host.parent_path());
    ASSERT_TRUE(platform::WriteFileAtomically(host, contents));
  }

  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

}  // namespace halvar::devtools::test
