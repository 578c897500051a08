// The history: a build of a few years equals those years of the bundled
// history, byte for byte; and a bundled season, autoplayed, added to an
// encyclopedia with its replay lines; the history installed into a first
// start's slots.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "encyclopedia/add_seasons.h"
#include "encyclopedia/careers.h"
#include "encyclopedia/commands.h"
#include "encyclopedia/files.h"
#include "encyclopedia/history.h"
#include "encyclopedia_fixture.h"
#include "formulas/random.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/zip.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"

namespace halvar::encyclopedia {
namespace {

namespace pl = records::player;
namespace cl = records::career_line;
namespace tm = records::team;

const std::filesystem::path kHistory = HALVAR_SOURCE_DATA "/encyclopedia/History.zip";

// The records of `bytes` whose year is within the years, in file order.
template <class R, class Year>
std::string Years(const std::string& bytes, int from, int to, Year year) {
  std::string out;
  for (std::int64_t i = 1; i <= RecordCount(bytes.size(), R::kRecordLength); ++i) {
    const auto r = RecordAt<R>(bytes, i);
    const int y = year(r);
    if (y >= from && y <= to) out.append(bytes, static_cast<std::size_t>(i - 1) * R::kRecordLength, R::kRecordLength);
  }
  return out;
}

TEST(HistoryBuild, AFewYearsAreThoseYearsOfTheBundledHistory) {
  const auto pubdb = testing::SharedData() / "pubdb";
  if (testing::SharedData().empty() || !std::filesystem::exists(kHistory)) GTEST_SKIP() << "no public data or history";
  testing::SeasonGame program;  // a fresh drive with the shipped program tables
  if (!program.Installed()) GTEST_SKIP();
  const auto zip = std::filesystem::temp_directory_path() / ("halvar-history-test-" + std::to_string(::getpid()) + ".zip");
  const auto folders = league::League().folders;
  formulas::SeedRandom(77);
  const double expected = [] {
    const formulas::RandomStreamPosition at = formulas::CurrentRandomStream();
    const int next = formulas::RandomNumber(1000);
    formulas::RestoreRandomStream(at);
    return next;
  }();
  const HistoryBuildResult built = BuildHistory(pubdb, zip, 1925, 1926);
  ASSERT_TRUE(built.ok) << built.error;
  EXPECT_EQ(formulas::RandomNumber(1000), expected) << "the game's sequence stands where the build found it";
  EXPECT_EQ(built.leagueSeasons, 4);
  // The scratch seasons leave the open league and the recent leagues as they were.
  EXPECT_EQ(league::League().folders.LeagueFolder, folders.LeagueFolder);
  EXPECT_EQ(league::League().folders.RecentLeagues, folders.RecentLeagues);
  const auto part = platform::ReadZipMembers(zip);
  const auto whole = platform::ReadZipMembers(kHistory);
  std::filesystem::remove(zip);
  ASSERT_TRUE(part && whole);
  auto playerYear = [](const records::PlayerRecord& r) { return int{r.Get(pl::Year)}; };
  auto teamYear = [](const records::TeamRecord& r) { return int{r.Get(tm::Year)}; };
  // Every byte of those years: names, keys, lines, ratings and charts (each
  // season imported as a fresh run would).
  const std::string wholePlayers = Years<records::PlayerRecord>((*whole)[0].bytes, 1925, 1926, playerYear);
  ASSERT_EQ((*part)[0].bytes.size(), wholePlayers.size());
  for (std::size_t r = 0; r * kPlayerRecordLength < wholePlayers.size(); ++r)
    ASSERT_EQ((*part)[0].bytes.substr(r * kPlayerRecordLength, kPlayerRecordLength),
              wholePlayers.substr(r * kPlayerRecordLength, kPlayerRecordLength)) << "season " << r + 1;
  EXPECT_EQ((*part)[1].bytes, Years<records::TeamRecord>((*whole)[1].bytes, 1925, 1926, teamYear));

  // Every season carries its person key; the clubs their lines.
  for (std::int64_t i = 1; i <= RecordCount((*part)[0].bytes.size(), kPlayerRecordLength); ++i)
    ASSERT_NE(platform::Trim(RecordAt<records::PlayerRecord>((*part)[0].bytes, i).Get(kSeasonPersonKey)), "") << i;
  bool found = false;
  for (std::int64_t i = 1; i <= RecordCount((*part)[1].bytes.size(), kTeamRecordLength); ++i) {
    const auto t = RecordAt<records::TeamRecord>((*part)[1].bytes, i);
    if (t.Get(tm::Year) != 1925 || t.Get(tm::Abbreviation) != "WS1") continue;
    found = true;
    EXPECT_EQ(platform::Trim(t.Get(tm::ManagerName)), "Bucky Harris");  // the manager of its games
    int atBats = 0;
    for (int hand = 1; hand <= 2; ++hand) atBats += t.Get(tm::BattingSplits(tm::kSplitAtBats, tm::kReplaySet, hand));
    EXPECT_GT(atBats, 5000);
    EXPECT_EQ(t.TeamBattingTotals(tm::kReplaySet).Get(records::team_batting::Runs), 829);  // the teams table's
    EXPECT_EQ(t.TeamPitching(tm::kReplaySet).Get(records::team_pitching::Wins), 96);
    EXPECT_EQ(t.Get(tm::DoublePlays, tm::kReplaySet), 166);
  }
  EXPECT_TRUE(found);
}

TEST(HistoryInstall, ANamedSlotWithoutSeasonsIsFree) {
  if (!std::filesystem::exists(kHistory)) GTEST_SKIP() << "no bundled history";
  testing::SeasonGame program;
  if (!program.Installed()) GTEST_SKIP();
  // As a first start leaves them: every slot named, none holding a season.
  for (int s = 1; s <= kSlots; ++s) SetSlotName(s, "Encyclopedia " + std::to_string(s));
  const InstallResult first = InstallHistory(kHistory, "History");
  ASSERT_TRUE(first.ok) << first.message;
  EXPECT_EQ(first.slot, 1);
  EXPECT_EQ(SlotName(1), "History");
  EXPECT_EQ(CurrentEncyclopedia(), 1);
  // Once it holds seasons a slot is never taken again.
  const InstallResult second = InstallHistory(kHistory, "Second");
  ASSERT_TRUE(second.ok) << second.message;
  EXPECT_EQ(second.slot, 2);
  EXPECT_EQ(SlotName(1), "History");
  EXPECT_EQ(CurrentEncyclopedia(), 1);
}

TEST(HistoryAdd, ABundledSeasonAutoplayedIsAddedWithItsReplayLines) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "3"}, 7), 0);
  auto& setup = league::League().setup.GameSetup;
  setup.Set(records::game_setup::EncyclopediaNames[1], "Replayed");
  const auto paths = PathsOf("Replayed");
  ASSERT_TRUE(paths);
  AddOptions o;
  o.folders = {platform::HostPath(league::League().folders.LeagueFolder)};
  const AddResult r = AddSeasons(1, *paths, o);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(r.teams, 8);
  std::string message;
  CareerBuild careers;
  ASSERT_TRUE(BuildCareerEnc(1, *paths, &message, &careers)) << message;
  long long games = 0;
  for (const auto& line : careers.lines) games += line.Get(cl::Games);
  EXPECT_GT(games, 0);  // three days of replay
  EXPECT_LT(careers.lines.size(), static_cast<std::size_t>(r.players));  // only those who played
}

}  // namespace
}  // namespace halvar::encyclopedia

namespace halvar::encyclopedia {
namespace {

// The headless search takes every box of the window's panel: four teams, a
// position and each minimum.
TEST(EncyclopediaSearchCommand, TakesEveryFilterAndMinimumOfThePanel) {
  if (!std::filesystem::exists(kHistory)) GTEST_SKIP() << "no bundled history";
  testing::SeasonGame program;
  if (!program.Installed()) GTEST_SKIP();
  ASSERT_TRUE(InstallHistory(kHistory, "History").ok);
  auto search = [](std::vector<std::string> words) {
    words.insert(words.begin(), {"encyclopedia", "search"});
    ::testing::internal::CaptureStdout();
    const int status = EncyclopediaCommand(words);
    return std::pair{status, ::testing::internal::GetCapturedStdout()};
  };
  // Ruth's seasons with the Red Sox or the Yankees of forty home runs and thirty doubles or more.
  const auto [found, text] = search({"--name", "Ruth", "--first", "Babe", "--team", "BOS", "--team", "NYA",
                                     "--min-hr", "40", "--min-2b", "30"});
  ASSERT_EQ(found, 0) << text;
  EXPECT_NE(text.find("6 Records Found."), std::string::npos) << text;
  for (const char* year : {"1920", "1921", "1923", "1924", "1926", "1931"})
    EXPECT_NE(text.find(" " + std::string(year) + " "), std::string::npos) << year << "\n" << text;
  EXPECT_EQ(text.find(" 1927 "), std::string::npos) << "29 doubles in 1927";
  // His seasons of ninety games or more in right field, as a fielder.
  const auto [fielded, fielding] = search({"--name", "Ruth", "--first", "Babe", "--fielding", "--position", "RF",
                                           "--min-fld-g", "90"});
  ASSERT_EQ(fielded, 0) << fielding;
  EXPECT_NE(fielding.find("5 Records Found."), std::string::npos) << fielding;
  EXPECT_NE(fielding.find(" 1927 RF 95 "), std::string::npos) << fielding;
  struct Refused {
    std::vector<std::string> words;
  };
  for (const Refused& r : {Refused{{"--position", "DH"}}, Refused{{"--team", "A", "--team", "B", "--team", "C",
                                                                    "--team", "D", "--team", "E"}},
                           Refused{{"--min-xyz", "3"}}}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(search(r.words).first, 2) << r.words.front();
    ::testing::internal::GetCapturedStderr();
  }
}

}  // namespace
}  // namespace halvar::encyclopedia
