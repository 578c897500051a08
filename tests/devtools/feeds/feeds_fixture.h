// The fixture league for the feed tools, an output that records what a tool
// says and answers its question as told, and a byte copy of league files.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "league/files/teams.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/fixture_league.h"

namespace halvar::devtools::feeds::test {

class RecordingOutput : public DevtoolOutput {
 public:
  explicit RecordingOutput(bool yes = true) : yes_(yes) {}
  bool Ask(std::string_view q) override {
    questions.emplace_back(q);
    return yes_;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  void Note(std::string_view text) override { notes.emplace_back(text); }
  std::string Last() const { return messages.empty() ? "" : messages.back(); }
  std::vector<std::string> questions, messages, notes;  // notes: the headless run's lines alone

 private:
  bool yes_;
};

// Writes the fixture with its team file holding all 80 clubs, as a league's
// does, and loads the team table from it.
inline void WriteLeague(halvar::testing::FixtureLeague& fixture) {
  fixture.Team(records::team::kLeagueTeams);
  fixture.Write();
  league::LoadLeagueTeams();
}

// Every file of the league folder, by name.
inline std::map<std::string, std::string> LeagueFiles() {
  std::map<std::string, std::string> out;
  const auto folder = platform::HostPath(league::League().folders.LeagueFolder);
  for (const auto& e : std::filesystem::directory_iterator(folder))
    if (e.is_regular_file()) out[e.path().filename().string()] = platform::ReadWholeFile(e.path()).value_or("");
  return out;
}

// The readings without the copies a tool keeps beside the files it replaced
// ("<name>.<yyyymmdd-hhmmss>").
inline std::map<std::string, std::string> WithoutKeptCopies(std::map<std::string, std::string> files) {
  std::erase_if(files, [](const auto& kv) {
    const auto dot = kv.first.rfind('.');
    if (dot == std::string::npos) return false;
    const std::string tail = kv.first.substr(dot + 1, 15);
    return tail.size() == 15 && tail[8] == '-' &&
           std::all_of(tail.begin(), tail.end(), [](char c) { return c == '-' || (c >= '0' && c <= '9'); });
  });
  return files;
}

// The names of the files that differ between two readings (or are in one only).
inline std::vector<std::string> Differing(const std::map<std::string, std::string>& a,
                                          const std::map<std::string, std::string>& b) {
  std::vector<std::string> out;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) out.push_back(name);
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) out.push_back(name);
  return out;
}

// Writes `contents` at a Windows-form path, creating its folder.
inline void WriteAt(const std::string& windowsPath, const std::string& contents) {
  const auto host = platform::HostPath(windowsPath);
  std::filesystem::create_directories(host.parent_path());
  ASSERT_TRUE(platform::WriteFileAtomically(host, contents));
}

}  // namespace halvar::devtools::feeds::test
