// The reset over a table of option sets on a 1927 American League with its
// first days played: for each set, which files come out byte-equal to the
// fresh install, which stay as played, and which are changed otherwise.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "formulas/random.h"
#include "league/files/file_lengths.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/startup.h"
#include "maintenance/season_reset.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "support/game_fixture.h"

namespace halvar::maintenance {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;
using Names = std::set<std::string>;

fs::path LeagueDir() { return platform::HostPath(league::League().folders.LeagueFolder); }

Files Snapshot() {
  Files files;
  for (const auto& e : fs::directory_iterator(LeagueDir())) {
    const std::string name = e.path().filename().string();
    if (!e.is_regular_file() || name == "League.lock") continue;
    if (league::IsPostingJournalFile(name) &&
        !platform::FileJournalPending(e.path().parent_path() / league::kPostingJournalFileName))
      continue;
    files[name] = *platform::ReadWholeFile(e.path());
  }
  return files;
}

void Restore(const Files& files) {
  for (const auto& e : fs::directory_iterator(LeagueDir())) {
    const std::string name = e.path().filename().string();
    if (e.is_regular_file() && name != "League.lock" && !files.contains(name)) fs::remove(e.path());
  }
  for (const auto& [name, bytes] : files) ASSERT_TRUE(platform::WriteFileAtomically(LeagueDir() / name, bytes));
  league::SwitchLeague(league::League().folders.LeagueFolder);
}

class ResetOptionTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(season_.Installed());
    fresh_ = Snapshot();
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 1927;
    const auto report = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 6});
    ASSERT_FALSE(report.failed);
    ASSERT_GT(report.gamesPlayed, 0);
    played_ = Snapshot();
  }
  halvar::testing::SeasonGame season_;
  Files fresh_, played_;
};

TEST_F(ResetOptionTableTest, EachOptionSetChangesItsOwnFiles) {
  auto options = [](auto set) {
    ResetOptions o;
    set(o);
    return o;
  };
  struct Case {
    const char* name;
    ResetOptions options;
    Names likeFresh;   // byte-equal to the fresh install
    Names changed;     // neither fresh nor played
    Names emptied;     // left with no bytes, where the played league had some
  };
  // Every reset empties the season's work files, the leaders and the best
  // performances among them, and the schedule's load-time statuses follow
  // the reload.
  const Names base = {"BBInjuryHistory.txt", "BBTICKER", "BbLeaders", "BbTop", "SKED.SKD"};
  const Names baseEmptied = {"BBInjuryHistory.txt", "BbLeaders", "BbTop"};
  auto with = [](const Names& from, Names more) {
    more.insert(from.begin(), from.end());
    return more;
  };
  const Names statistics = with(base, {"BBManager", "BBPLAYER", "BBPLAYER2", "BBPLAYOFFS", "BBPitchCounts", "BBWL",
                                       "BBnews", "Highlights", "TEMPLEAD"});
  const Names statisticsEmptied = with(baseEmptied, {"BBPitchCounts", "BBSCORES", "BBWL", "BBnews", "Highlights"});
  const std::vector<Case> cases = {
      {"nothing ticked", options([](ResetOptions&) {}), {}, base, baseEmptied},
      {"statistics", options([](ResetOptions& o) { o.zeroStatistics = true; }), {"BBSCORES", "Teamdata"}, statistics,
       statisticsEmptied},
      // The players hurt in the first days carry the kind of their injury in
      // the extra records, which healing them clears.
      {"injuries", options([](ResetOptions& o) { o.deleteInjuries = true; }), {},
       with(base, {"BBManager", "BBPLAYER", "BBPLAYER2"}), baseEmptied},
      {"rollover", options([](ResetOptions& o) { o.zeroStatistics = o.deleteInjuries = true; }),
       {"BBSCORES", "Teamdata"}, statistics, statisticsEmptied},
      {"pitcher rest", options([](ResetOptions& o) { o.pitcherRest = 5; }), {}, with(base, {"BBPLAYER", "BBPitchCounts"}),
       baseEmptied},
      // The book is emptied, as a fresh league's is.
      {"league records", options([](ResetOptions& o) { o.zeroLeagueRecords = true; }), {"BBRECORDS"}, base,
       with(baseEmptied, {"BBRECORDS"})},
      {"all active", options([](ResetOptions& o) { o.allActive = true; }), {}, with(base, {"BBPLAYER"}), baseEmptied},
      {"year", options([](ResetOptions& o) { o.year = 1928; }), {}, with(base, {"BBPLAYER", "Teamdata"}), baseEmptied},
  };

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restore(played_);
    formulas::SeedRandom(3);
    const ResetOutcome out = ResetLeague(c.options, 0);
    ASSERT_TRUE(out.done) << out.message;
    const Files after = Snapshot();
    Names likeFresh, asPlayed, changed;
    for (const auto& [name, bytes] : after) {
      const bool f = fresh_.contains(name) && fresh_.at(name) == bytes;
      const bool p = played_.contains(name) && played_.at(name) == bytes;
      // The copy the schedule's load keeps of a file it mended is dated.
      if (name.starts_with("SKED.SKD.")) continue;
      if (f && !p) likeFresh.insert(name);
      else if (!p) changed.insert(name);
    }
    EXPECT_EQ(likeFresh, c.likeFresh);
    EXPECT_EQ(changed, c.changed);
    Names emptied;
    for (const auto& [name, bytes] : after)
      if (bytes.empty() && played_.contains(name) && !played_.at(name).empty()) emptied.insert(name);
    EXPECT_EQ(emptied, c.emptied);
    // Whatever was ticked, the league opens again: no file the start-up takes for a cut one.
    ASSERT_TRUE(league::SwitchLeague(league::League().folders.LeagueFolder));
    league::CheckLeagueFileLengths();
    EXPECT_TRUE(league::League().files.DamagedFiles.empty()) << league::League().files.DamagedFiles.front();
    league::League().files.DamagedFiles.clear();
    fs::remove(out.backup.archive);
  }
}

}  // namespace
}  // namespace halvar::maintenance
