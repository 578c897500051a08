// What-if and projection seasons: the season weights, the playing-time
// factor, the averaging on a small fixture, and the tool on seasons imported
// from the public data for 2017 to 2020.
#include "devtools/what_if_season.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "devtools/devtools_fixture.h"
#include "devtools/history_folders.h"
#include "devtools/season_import_commands.h"
#include "devtools/season_merge.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/rules.h"
#include "league/files/startup.h"
#include "platform/file_transaction.h"
#include "records/league_rules_record.h"
#include "season/autoplay/autoplay_command.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::devtools {
namespace {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace lr = records::league_rules;
namespace fs = std::filesystem;
using records::PlayerRecord;

TEST(WhatIfSeason, SeasonWeightsCompoundFromTheLastSeasonBack) {
  const struct {
    const char* what;
    std::vector<int> years, games;
    bool whatIf, overridden;
    std::vector<double> weights;
  } cases[] = {
      {"projection, four seasons", {2020, 2019, 2018, 2017}, {100, 100, 100, 100}, false, false, {1, 0.4, 0.35, 0.2625}},
      {"projection, no 2020", {2019, 2018, 2017}, {100, 100, 100}, false, false, {1, 0.25, 0.1875}},
      {"what-if, four seasons",
       {2020, 2019, 2018, 2017},
       {60, 100, 100, 100},
       true,
       false,
       {60.0 / 162 * 2, 1, (60.0 / 162 * 2 + 1) * 0.25 * 1.125, 0.3680034}},
      {"what-if, no games in 2020", {2020, 2019}, {0, 100}, true, false, {0, 1}},
      {"what-if, overridden", {2020, 2019}, {60, 100}, true, true, {0.2, 1}},
      {"two records of one season", {2019, 2019}, {100, 50}, false, false, {1, 0.4}},
  };
  for (const auto& c : cases) {
    const auto w = WhatIfWeights(c.years, c.games, c.whatIf, c.overridden);
    ASSERT_EQ(w.size(), c.weights.size()) << c.what;
    for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NEAR(w[i], c.weights[i], 1e-6) << c.what << " " << i;
  }
}

TEST(WhatIfSeason, ThePlayingTimeFactorPullsTowardTheLastSeason) {
  const struct {
    int g, x;
    double f;
  } cases[] = {
      {162, 150, 1.056}, {180, 150, 1.14 * 0.99}, {200, 150, (140 + 45) / 150.0 * 0.99 * 0.99},
      {5, 100, 0.2345},  {10, 0, 1},              {0, 100, 1},
  };
  for (const auto& c : cases) EXPECT_NEAR(PlayingTimeFactor(c.g, c.x), c.f, 1e-9) << c.g << " " << c.x;
}

PlayerRecord Player(const char* first, const char* last, int club, int year = 0) {
  PlayerRecord p;
  p.Set(pr::FirstName, first);
  p.Set(pr::LastName, last);
  p.Set(pr::Bats, "R");
  p.Set(pr::Throws, "R");
  p.Set(pr::TeamNumber, club);
  p.Set(pr::Year, year);
  return p;
}

TEST(WhatIfSeason, AProjectionAveragesStatisticsAndRatingsAndListsWhoMatchedNothing) {
  auto a2020 = Player("Al", "ALPHA", 3, 2020), a2019 = Player("Al", "Alpha", 4, 2019);
  a2020.Batting(4).Set(bl::AtBats, 100);
  a2019.Batting(4).Set(bl::AtBats, 80);
  a2020.Set(pr::Durability, 6);
  a2019.Set(pr::Durability, 9);
  auto other = Player("Al", "Alpha", 4, 2019);
  other.Set(pr::Bats, "L");  // other hands: someone else
  other.Batting(4).Set(bl::AtBats, 500);
  auto freeAgent = Player("Fred", "Free", 99, 2019);  // a source off every club matches nobody
  freeAgent.Batting(4).Set(bl::AtBats, 300);
  const std::vector<PlayerRecord> sources = {a2019, other, freeAgent, a2020};

  auto kept = Player("Al", "Alpha", 5);
  kept.Batting(5).Set(bl::AtBats, 77);  // the replay set is not touched
  std::vector<PlayerRecord> league = {kept, Player("Bo", "Beta", 5), Player("Fred", "Free", 99),
                                      Player("Cy", "Gamma", 0)};
  WhatIfRun run;
  std::string problem;
  ASSERT_TRUE(BuildWhatIf(sources, league, false, ShippedWhatIfNameTables(), &run, &problem)) << problem;
  const auto& al = run.players[0];
  EXPECT_EQ(al.Batting(4).Get(bl::AtBats), 94);  // (100 + 80 x 0.4) / 1.4
  EXPECT_EQ(al.RealBattingTotals().Get(bl::AtBats), 94);
  EXPECT_EQ(al.Get(pr::Durability), 7);  // (6 + 3.6) / 1.4
  EXPECT_EQ(al.Batting(5).Get(bl::AtBats), 77);
  EXPECT_EQ(al.Get(pr::TeamNumber), 5);
  EXPECT_EQ(al.Get(pr::PitcherTypeMark), 0);
  EXPECT_EQ(run.players[2].Batting(4).Get(bl::AtBats), 0);
  EXPECT_EQ(platform::Trim(run.players[1].Get(pr::LastName)), "Beta");
  // Only the unmatched player of a club is listed.
  EXPECT_EQ(run.report, "Possible Missing Players or Name Changes!\r\n\r\nBeta,Bo\r\n");

  // A value past its field stops it, naming player and field.
  auto big = Player("Al", "Alpha", 3, 2020);
  big.Batting(4).Set(bl::HomeRuns, 200);
  auto big2 = Player("Al", "Alpha", 3, 2020);
  big2.Batting(4).Set(bl::HomeRuns, 200);
  big2.Batting(1).Set(bl::HomeRuns, 200);
  EXPECT_FALSE(BuildWhatIf({big, big2}, {Player("Al", "Alpha", 5)}, false, ShippedWhatIfNameTables(), &run, &problem));
  EXPECT_NE(problem.find("total home runs of Al Alpha (record 1)"), std::string::npos) << problem;
}

// The four source seasons imported from the public data, both leagues each,
// and a copy of the last of them made the current, what-if league.
class WhatIfImportedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const fs::path shared = halvar::testing::SharedData();
    if (shared.empty() || !fs::is_directory(shared / "pubdb")) GTEST_SKIP() << "no shared public data";
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    league::LoadProgramAtStartUp(HALVAR_SOURCE_DATA "/program");
    std::vector<std::string> args = {"import-season", "--pubdb", (shared / "pubdb").string(), "--schedules",
                                     (shared / "schedules").string()};
    for (int y = kFirstWhatIfSource; y <= kLastWhatIfSource; ++y)
      for (const char* l : {"AL", "NL", "BOTH"}) {
        args.push_back(std::to_string(y));
        args.push_back(l);
      }
    ASSERT_EQ(ImportSeasonCommand(args), 0);
    seasons = league::SeasonsFolderPath();
    HistorySeasonsFolder = seasons;
    const auto folders = WhatIfSourceFolders();
    for (int y = kFirstWhatIfSource; y <= kLastWhatIfSource; ++y)
      fs::rename(platform::HostPath(seasons + WholeSeasonFolderName(y)),
                 platform::HostPath(folders[static_cast<std::size_t>(y - kFirstWhatIfSource)]));
    // The league played is a copy of the last source, so the sources stay as imported.
    fs::copy(platform::HostPath(folders.back()), platform::HostPath(seasons + "BB2020-PLAY-WHAT-IF"),
             fs::copy_options::recursive);
    ASSERT_TRUE(league::SwitchLeague(seasons + "BB2020-PLAY-WHAT-IF"));
  }
  std::string File(const char* name) {
    return platform::ReadWholeFile(platform::HostPath(league::League().folders.LeagueFolder + name)).value_or("");
  }
  halvar::testing::FreshProgramState fresh;
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives
  std::string seasons;
};

struct Answers : DevtoolOutput {
  bool Ask(std::string_view q) override {
    asked = q;
    return answer;
  }
  void Message(std::string_view text) override { messages.emplace_back(text); }
  void ShowReport() override {
    ++reports;
    if (atReport) atReport();
  }
  std::function<void()> atReport;
  std::vector<std::string> messages;
  std::string asked;
  bool answer = true;
  int reports = 0;
};

// Without its source seasons the tool names the first one missing and writes nothing.
class WhatIfWithoutSourcesTest : public test::DevtoolsTest {};

TEST_F(WhatIfWithoutSourcesTest, TheMissingSourceIsNamedAndNothingChanges) {
  const auto folders = WhatIfSourceFolders();
  Answers out;
  EXPECT_EQ(WhatIfSeasonTool({}, out), 1);
  ASSERT_FALSE(out.messages.empty());
  EXPECT_EQ(out.messages.back(), "The source season " + folders.front() + "\\BBPLAYER is missing. Nothing was changed.");
  // The three combined seasons there, the last (the what-if one) is named.
  for (std::size_t k = 0; k + 1 < folders.size(); ++k) WriteFile(folders[k] + "\\BBPLAYER", "");
  EXPECT_EQ(WhatIfSeasonTool({}, out), 1);
  EXPECT_EQ(out.messages.back(), "The source season " + folders.back() + "\\BBPLAYER is missing. Nothing was changed.");
  EXPECT_EQ(out.reports, 0);
}

TEST_F(WhatIfImportedTest, TheLastSeasonBecomesItsWhatIfWholeOrNotAtAll) {
  ASSERT_TRUE(IsWhatIfLeague(league::League().folders.LeagueFolder));
  const auto files = [this] { return std::hash<std::string>{}(File("BBPLAYER") + File("BBRULES") + File("BBManager")); };
  const auto before = files();
  const std::string players0 = File("BBPLAYER"), report0 = File("QVT.txt");
  const std::string report = "Possible Missing Players or Name Changes!\r\n\r\n";
  Answers out;
  out.answer = false;
  EXPECT_EQ(WhatIfSeasonTool({}, out), 0);
  EXPECT_EQ(out.asked, "Create WHAT IF?");
  EXPECT_EQ(out.reports, 0);
  out.answer = true;
  // The report is shown before the league's files change.
  bool shownFirst = false;
  out.atReport = [&] { shownFirst = File("QVT.txt") == report && File("BBPLAYER") == players0; };
  // A write that fails before the commit's journal is whole leaves every
  // league file as it was (the report, shown first, may be written); one that
  // fails after it leaves the journal, which the next start replays to the
  // whole change.
  for (std::uint64_t n = 1;; ++n) {
    platform::FailDiskWrite(n, true);
    const int status = WhatIfSeasonTool({}, out);
    platform::FailDiskWrite(0);
    if (status == 0) break;
    EXPECT_EQ(files(), before) << "a failed write at " << n << " leaves every league file as it was";
    EXPECT_TRUE(File("QVT.txt") == report0 || File("QVT.txt") == report) << n;
  }
  EXPECT_TRUE(shownFirst);
  out.atReport = nullptr;
  if (platform::FileJournalPending(league::PostingJournalPath())) {
    EXPECT_NE(out.messages[out.messages.size() - 2].find("is in the league's journal"), std::string::npos);
    ASSERT_TRUE(league::ReplayPostingJournal());
  }
  const auto done = files();
  // Run again whole, it gives the same files: it always starts from the sources.
  const int reports = out.reports;
  ASSERT_EQ(WhatIfSeasonTool({}, out), 0) << out.messages.back();
  EXPECT_EQ(out.messages.back(), "Done with WHAT IF!");
  EXPECT_EQ(out.reports, reports + 1) << "the report of unmatched players is shown";
  EXPECT_EQ(files(), done);
  league::LoadLeagueRules();
  EXPECT_EQ(league::League().rules.LeagueRules.Get(lr::SeasonGames), 162);
  EXPECT_EQ(league::League().rules.LeagueRules.Get(lr::UseDailyLineups), 0);

  // Every club player found himself in the sources: the report is its two header lines.
  EXPECT_EQ(File("QVT.txt"), report);
  // A player's counts are the weighted average of his seasons pulled to his
  // 60-game 2020: the league's at bats grow past the short season's.
  const auto players = [](const std::string& bytes) {
    long long atBats = 0;
    for (std::size_t r = 0; r + pr::kRecordLength <= bytes.size(); r += pr::kRecordLength) {
      PlayerRecord p;
      std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(r), pr::kRecordLength, p.bytes.begin());
      atBats += p.RealBattingTotals().Get(bl::AtBats);
    }
    return atBats;
  };
  EXPECT_GT(players(File("BBPLAYER")), players(players0));
  // The what-if league plays: a seeded run of its first days.
  EXPECT_EQ(season::AutoplayCommand({"autoplay", "--days", "2"}, 7), 0);
}

}  // namespace
}  // namespace halvar::devtools
