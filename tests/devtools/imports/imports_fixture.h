// The import tools' tests: a bundled season installed on a temporary drive,
// schedule texts written to a folder of their own, and the league folder's
// bytes to compare before and after a refused or failed run.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/devtools_fixture.h"
#include "devtools/feeds/loopback_server.h"
#include "devtools/season_import.h"
#include "devtools/season_import_commands.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/startup.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_drive.h"

namespace halvar::devtools::test {

class KeptImportOutput : public DevtoolOutput {
 public:
  bool Ask(std::string_view q) override {
    questions.emplace_back(q);
    busyAtQuestion.push_back(busy);
    return answer;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  void HideToolWindow() override { ++hidden; }
  void SetBusy(bool on) override { busy = on; }
  bool busy = false;
  std::vector<bool> busyAtQuestion;  // the pointer as each question came
  std::string Last() const { return messages.empty() ? std::string() : messages.back(); }
  std::vector<std::string> messages, questions;
  bool answer = true;
  int hidden = 0;  // times the tool hid its window
};

class ImportsTest : public DevtoolsTest {
 protected:
  void SetUp() override {
    DevtoolsTest::SetUp();
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::fflush(stdout);
  }
  void TearDown() override {
    platform::FailDiskWrite(0);
    ScheduleFolder = kDefaultScheduleFolder;
  }

  // Installs a bundled season ("1968" alone: both leagues in one folder) and opens it.
  bool Install(const std::string& year, const std::string& leagueCode = "") {
    std::vector<std::string> args{"install-season", year};
    if (!leagueCode.empty()) args.push_back(leagueCode);
    if (InstallSeasonCommand(args, HALVAR_SOURCE_DATA "/seasons") != 0) return false;
    const std::string word = leagueCode.empty() ? "MajorLeagues" : leagueCode == "AL" ? "AmericanLeague" : "NationalLeague";
    return league::SwitchLeague(league::SeasonsFolderPath() + "BB" + year + word);
  }

  // The schedule folder the tools read: a folder of the drive, mapped to Q:.
  std::filesystem::path TextFolder() {
    const auto dir = drive.Root() / "texts";
    std::filesystem::create_directories(dir);
    platform::MapDrive("Q:", dir);
    ScheduleFolder = "Q:\\";
    return dir;
  }
  void WriteText(const std::string& name, const std::string& contents) {
    std::ofstream(TextFolder() / name, std::ios::binary) << contents;
  }
  // The real schedule texts, when the shared data are there.
  bool RealTexts() {
    const auto shared = halvar::testing::SharedData();
    if (shared.empty()) return false;
    platform::MapDrive("Q:", shared / "schedules");
    ScheduleFolder = "Q:\\";
    return true;
  }

  // Every file of a folder and its bytes (the writer's lock aside).
  static std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
    std::map<std::string, std::string> files;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
      if (!e.is_regular_file() || e.path().filename() == "League.lock" || e.path().extension() == ".jnl") continue;
      std::ifstream in(e.path(), std::ios::binary);
      files[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(in), {});
    }
    return files;
  }
  static std::filesystem::path LeagueHost() { return platform::HostPath(league::League().folders.LeagueFolder); }
  static std::filesystem::path ProgramHost() { return platform::HostPath(league::League().folders.ProgramFolder); }

  // Puts a folder's files back as `files` held them.
  static void Restore(const std::filesystem::path& folder, const std::map<std::string, std::string>& files) {
    for (const auto& [name, bytes] : Files(folder))
      if (!files.count(name)) platform::RemoveFile(folder / name);
    for (const auto& [name, bytes] : files) ASSERT_TRUE(platform::WriteFileAtomically(folder / name, bytes));
  }

  // Runs `run` once cleanly, then again with the n-th disk write failing for
  // n = 1, 2, ... until no write fails: after each run (and the replay of a
  // journal it left) the folder's files are either all as they were or all
  // as the clean run left them. `reset` puts memory back before each run.
  template <typename Run>
  void FailEachWrite(const std::filesystem::path& folder, Run run, const std::function<void()>& reset = {}) {
    const auto before = Files(folder);
    if (reset) reset();
    ASSERT_EQ(run(), 0);
    const auto expected = Files(folder);
    ASSERT_TRUE(expected != before) << "the clean run changed nothing";
    for (std::uint64_t n = 1; n < 2000; ++n) {
      Restore(folder, before);
      if (reset) reset();
      platform::ResetDiskWriteCount();
      platform::FailDiskWrite(n, true);
      run();
      const bool reached = platform::DiskWriteCount() >= n;
      platform::FailDiskWrite(0);
      platform::CloseFileJournal();
      league::ReplayPostingJournal();
      platform::ReplayFileJournal(ProgramJournalHost());
      const auto after = Files(folder);
      if (after != before && after != expected) {
        for (const auto& [name, bytes] : after)
          if (!before.count(name) || before.at(name) != bytes)
            ADD_FAILURE() << name << " half written with write " << n << " failing";
        return;
      }
      if (!reached) return;
    }
    ADD_FAILURE() << "the run kept writing";
  }
  static std::filesystem::path ProgramJournalHost() { return ProgramHost() / "Program.jnl"; }

  // A fetch that must change nothing: a 404, and `body` cut short of its length.
  static std::vector<std::pair<const char*, std::string>> FailedAnswers(const std::string& body) {
    return {{"404", "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n"},
            {"cut short", "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size() + 40) +
                              "\r\nConnection: close\r\n\r\n" + body}};
  }
  // Runs `run(url)` against each failed answer: it stops naming the URL and
  // every file of `folders` (the input's folder among them) is as it was.
  template <typename Run>
  void FailedFetchesChangeNothing(const std::string& body, const std::vector<std::filesystem::path>& folders,
                                  const std::string& path, Run run) {
    std::vector<std::map<std::string, std::string>> before;
    for (const auto& f : folders) before.push_back(Files(f));
    for (const auto& [what, answer] : FailedAnswers(body)) {
      halvar::testing::LoopbackServer server(answer);
      const std::string url = server.Url(path);
      EXPECT_EQ(run(url), 1) << what;
      EXPECT_NE(out.Last().find(url), std::string::npos) << what << ": " << out.Last();
      for (std::size_t i = 0; i < folders.size(); ++i) EXPECT_EQ(Files(folders[i]), before[i]) << what;
    }
  }
  // A run's settings with the input fetched from `url`.
  static DevtoolSettings From(const std::string& url, std::vector<std::string> args = {}) {
    DevtoolSettings s;
    s.from = url;
    s.args = std::move(args);
    return s;
  }

  KeptImportOutput out;
};

}  // namespace halvar::devtools::test
