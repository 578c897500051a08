// The statistics check of a bundled season after a few seeded days of
// autoplay: every section in its order, the replay columns filled, the file
// and the printed report the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "devtools/statcheck/check_command.h"
#include "devtools/statcheck/stat_check.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "league/files/league_state.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/posting/posting_driver.h"
#include "support/game_fixture.h"

namespace halvar::devtools::statcheck {
namespace {

// Splits at each CR LF and drops whatever follows the last one: "a\r\n\r\n" gives "a" and an empty
// line, while a tail without an ending is lost.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

TEST(BundledSeasonCheck, AnAutoplayedSeasonHoldsEverySectionInOrder) {
  // Inside this namespace a bare testing finds halvar::testing first, so GoogleTest's own
  // namespace needs the leading colons further down.
  testing::SeasonGame season{"1927", "AL"};
  if (!season.Installed()) GTEST_SKIP() << "the bundled season could not be installed";
  // The seed is shared state that the run reads, so it has to be set before the autoplay starts.
  season::Autoplay().Seeded = true;
  season::Autoplay().Seed = 7;
  const auto run = season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Days, .days = 3});
  ASSERT_FALSE(run.failed);
  // Without a posted game the replay column would stay empty and the batting average check below
  // would mean nothing.
  ASSERT_GT(run.gamesPlayed, 0);

  const auto outcome = RunLeagueStatCheck();
  ASSERT_TRUE(outcome.Written) << outcome.Problem;
  EXPECT_GT(outcome.CountedPlayers, 100);
  const auto lines = Lines(outcome.Report);
  // Each line counts its text plus two bytes for CR LF. The sum matches the report's size only if
  // no text follows the last line ending, which Lines would have dropped silently.
  EXPECT_EQ(outcome.Report.size(), [&] {
    std::size_t n = 0;
    for (const auto& l : lines) n += l.size() + 2;
    return n;
  }());

  // One line of each section and of the blocks within them, in report order.
  const std::vector<std::string> markers = {
      "Out Of Position Games Played By Pitcher:",
      "       CG% ",
      "CG 50% ",
      "    0% ",
      "Pitchers/G ",
      "Catcher Pickoffs(2016=67 )",
      "Batting Avg ",
      "        ERA ",
      "       Runs ",
      std::string(33, '-'),
      " Expected Stats",
      "  HR/PA  ",
      " RBI/Run ",
      "   E/PA  ",
      "Pitcher Batting ",
      "   IBB/Game ",
      "        SB% ",
      " IF PO/Game ",
      std::string(88, '-'),
      "LH batters ",
      "vs RH Pitchers ",
      "Over 200 AB  LL ",
      "Big Split LL 100 to 150 points Vs L ",
      "SB/Game ",
      "BATTING",
      "WALKS",
      "DOUBLES % of hits",
      "TRIPLES % of hits",
      "HOME RUNS % of hits",
      "STRIKEOUTS",
      "OF Assists/G ",
      "5 Inning Pitchers NL ",
      "         CG% ",
      "Shutouts ",
      "  Error/AB ",
      "Fielding ASSISTS",
      "SF/G  ",
      "Fielding PUTOUTS",
      "Fielding DP",
      "Fielding Errors",
      "Throwing Error%(Goal 45%) ",
      "Fielding Percentage",
      "SS   ",
      "Pitcher AB/G - AL ",
      "Pinch At Bats:",
  };
  // The search only moves forward, so a marker that comes too early in the report counts as
  // missing. Markers must match from the first column, leading spaces included.
  auto at = lines.begin();
  for (const auto& marker : markers) {
    at = std::find_if(at, lines.end(), [&](const std::string& l) { return l.rfind(marker, 0) == 0; });
    // Must stop the test here, since stepping past the end iterator is undefined.
    ASSERT_NE(at, lines.end()) << "missing or out of order: '" << marker << "'";
    // Steps past the match so that one line cannot serve two markers.
    ++at;
  }
  // The report closes with a blank line, that is, with two line endings in a row.
  EXPECT_EQ(lines.back(), "");

  // The replay has begun: its batting average and team games are filled in.
  const auto average = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Batting Avg ", 0) == 0; });
  ASSERT_NE(average, lines.end());
  // The first figure is the real average, fixed by the season's data; the second is .000 until the
  // replay has hits. The next check pins the real figure and leaves the replay's digits open.
  EXPECT_NE(*average, "Batting Avg .286 .000");
  EXPECT_EQ(average->rfind("Batting Avg .286 .", 0), 0u) << *average;

  const auto report = platform::HostPath(league::League().folders.LeagueFolder + std::string(statcheck::kReportFileName));
  // The file keeps the CR LF endings of the report, so the two are compared as they are.
  EXPECT_EQ(platform::ReadWholeFile(report), outcome.Report);
  ::testing::internal::CaptureStdout();
  // The command works out the check again, so equal text also shows that a second check of the
  // same league gives the same figures.
  EXPECT_EQ(CheckCommand({"check"}), 0);
  std::string printed = ::testing::internal::GetCapturedStdout();
  std::string plain = outcome.Report;
  // The printed form ends its lines with LF alone, so the carriage returns are taken out before
  // comparing.
  plain.erase(std::remove(plain.begin(), plain.end(), '\r'), plain.end());
  // Under a heading naming the league and the two columns.
  const std::string heading = "League statistics check of " + league::League().folders.LeagueFolder +
                              "\nLeagues: American League (8 clubs), season 1927\n"
                              "Each line gives the real-life figure first, then the replay's: real, replay\n\n";
  EXPECT_EQ(printed, heading + plain);
  // A stray word, a league code that is not accepted and two codes at once must each end with exit
  // code 2, apart from the 0 of a finished check.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"check", "extra"}, {"check", "--figures", "XL"}, {"check", "--figures", "NL", "AL"}})
    EXPECT_EQ(CheckCommand(args), 2) << args.back();
}

}  // namespace
}  // namespace halvar::devtools::statcheck
