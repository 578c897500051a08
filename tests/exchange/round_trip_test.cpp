// The exchange round trip: the games a league played, exported, imported into
// a fresh copy of the league and synchronised there, leave every player with
// the lines he had where they were played, situations included.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

#include "exchange/exchange_file.h"
#include "exchange/game_import.h"
#include "exchange/synchronize.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "season/autoplay/autoplay_command.h"
#include "support/game_fixture.h"

namespace halvar::exchange {
namespace {

namespace fs = std::filesystem;

fs::path LeagueHost() { return platform::HostPath(league::League().folders.LeagueFolder); }

std::string PlayerFile() { return platform::ReadWholeFile(LeagueHost() / "BBPLAYER").value_or(""); }
std::string ExtraFile() { return platform::ReadWholeFile(LeagueHost() / "BBPlayer2").value_or(""); }

// The player record's fields that a game's statistics reach: its lines and the
// counters posted beside them. A player's condition (rest, injuries, the
// streaks a reset clears) is not a line; nor are the MVP awards, the MVP
// being chosen afresh, with draws of its own, at every posting of a game.
bool IsStatistic(std::string_view name) {
  static const std::set<std::string_view> kLines = {
      "Batting",          "BattingHome",         "SecondSituationBatting", "ClutchBatting",
      "PinchHitting",     "BattingExtra",        "PitchingAllowed",        "PitchingAllowedHome",
      "ClutchAllowed",    "Pitching",            "ReachedOnInterference",  "GameWinningRbi",
      "Fielding",         "CatcherCaughtStealing", "CatcherStolenBases",   "PitcherCaughtStealing",
      "PitcherStolenBases", "PassedBalls",       "StealsByBase",           "CaughtStealingByBase",
      "MonthAtBats",      "MonthHits",           "MonthHomeRuns",          "RispAtBats",
      "RispHits",         "RispHomeRuns",        "RispRunsBattedIn",       "Risp2OutLine",
      "BasesLoadedLine",  "QualityStarts",
  };
  return kLines.count(name) > 0;
}

// The extra record's season lines and counters; its game scratch fields
// (the last game's left on base, run support, logs) are none.
bool IsExtraStatistic(std::string_view name) {
  if (name.starts_with("VsTeam")) return name.find("Spare") == std::string_view::npos &&
                                         name.find("ImportCount") == std::string_view::npos;
  static const std::set<std::string_view> kLines = {
      "BattingDayNight", "PitchingAllowedDayNight", "LeftOnBase",      "InheritedRunners", "InheritedRunnersScored",
      "Pitches",         "PoorPlays",               "PitchingByMonth", "PitchingByMonthOuts", "PitchingByMonthExtra",
      "RunSupport",      "DefenseCounts",           "HomeRunsRobbed",  "OutfieldAdvances", "Ejections",
      "DesignatedHitterStarts", "DesignatedHitterGames", "BreakdownOuts", "BreakdownEarnedRuns", "NoHitters",
      "PerfectGames",    "CatcherBytes",
  };
  return kLines.count(name) > 0;
}

// The width of one line of a field of lines.
std::size_t ElementSize(std::string_view name, std::size_t width) {
  if (name == "Batting" || name == "PitchingAllowed") return 17;
  if (name == "BattingExtra") return 12;
  if (name == "Pitching") return 26;
  if (name == "Fielding") return 10;
  if (name == "CatcherCaughtStealing" || name == "PitcherCaughtStealing") return 2;
  if (name == "CatcherStolenBases" || name == "PitcherStolenBases" || name == "PassedBalls") return 1;
  return width;
}

// Element e (from 1) of a field of lines holds the one game last played (the
// third statistic set), which the next game sets afresh: no season's line.
bool GameScratch(std::string_view name, std::size_t e) {
  if (name == "Batting" || name == "PitchingAllowed") return e == 3 || e == 6;
  if (name == "Fielding") return e >= 19;
  if (name == "BattingExtra" || name == "Pitching" || name == "CatcherCaughtStealing" || name == "PitcherCaughtStealing" ||
      name == "CatcherStolenBases" || name == "PitcherStolenBases" || name == "PassedBalls")
    return e == 3;
  return false;
}

// The replay hit streaks (bytes 5 and 6 of the second BattingExtra line): a
// played game keeps them through a game without an at bat, an imported one
// ends the streak at any game without a hit, so a round trip may differ there.
bool StreakByte(std::string_view name, std::size_t e, std::size_t k) {
  return name == "BattingExtra" && e == 2 && (k == 5 || k == 6);
}

// "record N: Field Field ..." for each record whose lines differ.
template <class Layout>
std::string Differences(const std::string& a, const std::string& b, std::size_t kLength, const Layout& layout,
                        bool (*statistic)(std::string_view)) {
  std::string out;
  for (std::size_t at = 0; at + kLength <= std::min(a.size(), b.size()); at += kLength) {
    std::string fields;
    for (const auto& f : layout) {
      if (!statistic(f.name)) continue;
      const std::size_t each = ElementSize(f.name, f.width);
      for (std::size_t e = 0; e * each < f.width; ++e) {
        if (GameScratch(f.name, e + 1)) continue;
        const std::size_t from = at + f.offset + e * each;
        std::string bytes;
        for (std::size_t k = 0; k < each; ++k)
          if (a[from + k] != b[from + k] && !StreakByte(f.name, e + 1, k))
            bytes += "@" + std::to_string(k) + ":" + std::to_string(static_cast<unsigned char>(a[from + k])) + "/" +
                     std::to_string(static_cast<unsigned char>(b[from + k]));
        if (bytes.empty()) continue;
        fields += " " + std::string(f.name) + (each < f.width ? "[" + std::to_string(e + 1) + "]" : "") + bytes;
      }
    }
    if (!fields.empty()) out += "record " + std::to_string(at / kLength + 1) + ":" + fields + "\n";
  }
  if (a.size() != b.size()) out += "the files' lengths differ\n";
  return out;
}

std::string LineDifferences(const std::string& a, const std::string& b) {
  return Differences(a, b, records::PlayerRecord::kRecordLength, records::player::kLayout, IsStatistic);
}
std::string ExtraDifferences(const std::string& a, const std::string& b) {
  return Differences(a, b, records::PlayerExtraRecord::kRecordLength, records::player_extra::kLayout, IsExtraStatistic);
}

// Some line of the played league holds a situation the exchange once dropped.
bool AnyRisp(const std::string& file) {
  constexpr std::size_t kLength = records::PlayerRecord::kRecordLength;
  for (std::size_t at = 0; at + kLength <= file.size(); at += kLength)
    if (file[at + records::player::RispAtBats.offset] != 0 && file[at + records::player::ClutchBatting.offset] != 0)
      return true;
  return false;
}

TEST(ExchangeRoundTrip, LeavesEveryPlayersLinesAsPlayedSituationsIncluded) {
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  ASSERT_EQ(season::AutoplayCommand({"autoplay", "--days", "20"}, 5), 0);
  league::LoadScores();
  const int played = league::League().schedule.ScoresCount;
  ASSERT_GT(played, 1);
  const std::string asPlayed = PlayerFile(), extrasAsPlayed = ExtraFile();
  ASSERT_TRUE(AnyRisp(asPlayed));
  std::vector<int> all;
  for (int n = 1; n <= played; ++n) all.push_back(n);
  const ExportOutcome out = ExportGames(all, "Three days");
  ASSERT_TRUE(out.written) << out.message;
  const std::string bytes = *platform::ReadWholeFile(out.path);

  testing::SeasonGame statistician{"1927", "AL"};
  ASSERT_TRUE(statistician.Installed());
  ASSERT_TRUE(platform::WriteFileAtomically(LeagueHost() / "Three days.BBX", bytes));
  const FileImport imported = ImportExchangeFile(LeagueHost() / "Three days.BBX");
  ASSERT_TRUE(imported.committed);
  EXPECT_EQ(imported.posted, played);
  EXPECT_EQ(LineDifferences(asPlayed, PlayerFile()), "");
  EXPECT_EQ(ExtraDifferences(extrasAsPlayed, ExtraFile()), "");

  const Synchronization done = SynchronizeLeague();
  ASSERT_TRUE(done.done) << done.message;
  EXPECT_EQ(LineDifferences(asPlayed, PlayerFile()), "");
  EXPECT_EQ(ExtraDifferences(extrasAsPlayed, ExtraFile()), "");
}

}  // namespace
}  // namespace halvar::exchange
