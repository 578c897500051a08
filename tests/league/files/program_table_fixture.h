// A fresh program folder on a temporary drive for the tests of the program-wide
// tables, with the messages shown during a test kept for checking.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/dialogs.h"
#include "platform/paths.h"
#include "support/temp_drive.h"

namespace halvar::league::test {

class CapturedDialogs : public platform::Dialogs {
 public:
  void Message(std::string_view text, std::string_view) override { messages.emplace_back(text); }
  bool Ask(std::string_view, std::string_view, bool defaultAnswer) override { return defaultAnswer; }
  void SetBusy(bool) override {}
  std::vector<std::string> messages;
};

class ProgramTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetLeagueState();
    ResetGameGlobals();
    League().folders.ProgramFolder = "C:\\Halvar";
    platform::SetDialogs(&dialogs);
  }
  void TearDown() override { platform::SetDialogs(nullptr); }

  std::filesystem::path ProgramPath(const std::string& name) const {
    return platform::HostPath("C:\\Halvar\\" + name);
  }

  halvar::testing::TempDrive drive;
  CapturedDialogs dialogs;
};

}  // namespace halvar::league::test
