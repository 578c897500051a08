// A fresh league on a temporary drive, with message capture, for the tests of
// the schedule, scores, record book, address book and news files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/league_state.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/team_record.h"
#include "support/temp_drive.h"
#include "support/fresh_state.h"
#include "support/test_dialogs.h"

namespace halvar::testing {

// Points the global league state at folders written as Windows paths, which platform::HostPath
// turns into real directories, so that the league code and the tests reach the same files.
// LeagueFile and ProgramFile read the folder names at each call, so a test that changes a folder
// also changes where they point. The setters fill the team table, and the message helpers search
// what the bound dialogs have collected.
class LeagueFileTest : public halvar::testing::FreshStateTest {
 protected:
  static constexpr const char* kLeagueFolder = "C:\\vantrel-data\\baseball\\Seasons\\Test League\\";

  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    auto& f = league::League().folders;
    f.ProgramFolder = "C:\\Halvar";
    f.DataDrive = "C:";
    f.LeagueFolder = kLeagueFolder;
    std::filesystem::create_directories(platform::HostPath(f.LeagueFolder));
    std::filesystem::create_directories(platform::HostPath(f.ProgramFolder));
  }

  static std::filesystem::path LeagueFile(std::string_view name) {
    return platform::HostPath(platform::JoinWindows(league::League().folders.LeagueFolder, name));
  }
  static std::filesystem::path ProgramFile(std::string_view name) {
    return platform::HostPath(platform::JoinWindows(league::League().folders.ProgramFolder, name));
  }
  static std::string Contents(const std::filesystem::path& path) {
    // An unreadable file gives this text instead of stopping the test, so the comparison that
    // follows fails and shows it.
    return platform::ReadWholeFile(path).value_or("<unreadable>");
  }
  static void WriteFile(const std::filesystem::path& path, std::string_view contents) {
    // A fatal assertion returns from this helper alone; the calling test goes on after it.
    ASSERT_TRUE(platform::WriteFileAtomically(path, contents));
  }

  static void SetTeam(int n, int year, bool active = true, std::string_view abbreviation = "",
                      std::string_view city = "") {
    namespace t = records::team;
    auto& team = league::League().teams.TeamTable[static_cast<std::size_t>(n)];
    team.Set(t::Year, year);
    team.Set(t::Active, active ? 1 : 0);
    team.Set(t::Abbreviation, abbreviation);
    team.Set(t::City, city);
  }
  // Teams 1 to `count` of one season, all active.
  static void SetSeason(int year, int count) {
    for (int n = 1; n <= count; ++n) SetTeam(n, year);
  }

  bool MessageMentions(std::string_view text) const { return MessagesMentioning(text) > 0; }
  int MessagesMentioning(std::string_view text) const {
    int n = 0;
    for (const auto& m : dialogs.messages) {
      if (m.find(text) != std::string::npos) ++n;
    }
    return n;
  }

  // The dated copies kept beside `file` ("<name>.<date>", "<name>.<date>-2", ...).
  static std::vector<std::filesystem::path> KeptCopies(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> copies;
    std::error_code ec;
    const std::string prefix = file.filename().string() + ".";
    // With the error code, a missing folder gives an empty list rather than an exception.
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
      const std::string name = entry.path().filename().string();
      // The size test comes first, so that a character follows the prefix. For BBRECORDS the
      // prefix is the ten characters "BBRECORDS.", and a name ending in ".other" is passed over
      // for want of a digit.
      if (name.size() > prefix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
          std::isdigit(static_cast<unsigned char>(name[prefix.size()]))) {
        copies.push_back(entry.path());
      }
    }
    std::sort(copies.begin(), copies.end());
    return copies;
  }

  TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  // Declared after `dialogs`, so it is destroyed first and the binding ends while its target still
  // exists.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
};

}  // namespace halvar::testing
