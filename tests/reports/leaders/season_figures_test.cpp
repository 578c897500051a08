// The figures the player card, the team reports, the web site and the opening
// page show, each set beside its source in the league's own records, on a
// seeded 1927 American League season played whole (several players traded
// within the league: Zachary pitched for St. Louis and Washington).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/pitch/game_setup.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/schedule.h"
#include "league/loader/finish_roster_services.h"
#include "league/files/team_slots.h"
#include "league/ratings/salary_value.h"
#include "opening/news_tables.h"
#include "platform/basic.h"
#include "records/box_header_record.h"
#include "records/box_summary_record.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "reports/leaders/league_grid.h"
#include "reports/leaders/team_reports.h"
#include "reports/leaders/web_pages.h"
#include "rosters/card/card_slot.h"
#include "rosters/card/card_source.h"
#include "rosters/card/ratings_page.h"
#include "rosters/card/stat_pages.h"
#include "season/autoplay/autoplay_state.h"
#include "season/autoplay/headless_run.h"
#include "season/box/box_file.h"
#include "season/box/box_state.h"
#include "season/schedule/schedule_command.h"
#include "support/game_fixture.h"

namespace halvar::reports::leaders {
namespace {

namespace pl = records::player;
namespace px = records::player_extra;
namespace tm = records::team;
namespace tb = records::team_batting;
namespace tp = records::team_pitching;
namespace bl = records::batting_line;
namespace pt = records::pitching_line;
namespace rc = rosters::card;

constexpr int kClubs = 8;
constexpr int kNewYork = 5, kStLouis = 7, kWashington = 8;
std::size_t At(int i) { return static_cast<std::size_t>(i); }

// The season is played once for the suite.
class SeasonFigures : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    season_ = std::make_unique<testing::SeasonGame>("1927", "AL");
    if (!season_->Installed()) return;
    season::Autoplay().Seeded = true;
    season::Autoplay().Seed = 1927;
    played_ = !season::RunHeadlessAutoplay({.kind = season::RunRequest::Kind::Season}).failed;
  }
  static void TearDownTestSuite() { season_.reset(); }
  void SetUp() override {
    if (!season_ || !season_->Installed() || !played_) GTEST_SKIP() << "the bundled season was not played";
    auto table = LoadLeaderTable();
    ASSERT_TRUE(table);
    table_ = std::move(*table);
  }
  // The club of a player record: his club, or the club he played for earlier (club + 100).
  static int ClubOf(const records::PlayerRecord& p) {
    const int t = p.Get(pl::TeamNumber);
    return t >= 101 && t <= 180 ? t - 100 : t;
  }
  const records::TeamRecord& Club(int team) const { return league::League().teams.TeamTable[At(team)]; }
  static std::unique_ptr<testing::SeasonGame> season_;
  static bool played_;
  LeaderTable table_;
};
std::unique_ptr<testing::SeasonGame> SeasonFigures::season_;
bool SeasonFigures::played_ = false;

std::int64_t BothHands(const records::TeamRecord& c, tm::SplitItem item, bool against) {
  std::int64_t v = 0;
  for (int hand = 1; hand <= 2; ++hand)
    v += against ? c.Get(tm::PitchingSplits(item, 2, hand)) : c.Get(tm::BattingSplits(item, 2, hand));
  return v;
}

double Cell(const TeamReportGrid& g, const std::vector<std::string>& row, const std::string& heading) {
  for (std::size_t c = 0; c < g.headings.size(); ++c)
    if (platform::Trim(g.headings[c]) == heading) return platform::Val(row[c]);
  ADD_FAILURE() << "no column " << heading;
  return -1;
}

TEST_F(SeasonFigures, TheCardsRatingIsTheRostersValueRating) {
  ASSERT_TRUE(engine::LoadGameClub(1, kNewYork));
  const auto& players = league::TeamLoader().GamePlayers[1];
  int shown = 0;
  for (int place = 1; place <= 100; ++place) {
    const auto& p = players[At(place)];
    if (p.Get(pl::TeamNumber) != kNewYork) continue;
    SCOPED_TRACE(platform::Trim(p.Get(pl::LastName)));
    const auto figures = league::ValuePlayer(p);
    const int rating = figures.valued ? std::min(figures.rosterRating, 100) : 0;
    EXPECT_EQ(rc::RatingsHeader(rc::SourceOf(1, place, kNewYork)).rating,
              "Rating: " + platform::Format(rating / 10.0, "#0.0"));
    // A player valued at a million or more is not 10.0 for it.
    if (platform::Trim(p.Get(pl::LastName)) == "Gehrig") {
      EXPECT_LT(rating, 100);
    }
    ++shown;
  }
  EXPECT_GT(shown, 20);
}

// A card opened from the league's player file (the opening page's player
// chooser, a leader's name) rates its own player, not the place's last one.
TEST_F(SeasonFigures, ACardFromThePlayerFileRatesItsOwnPlayer) {
  auto& ratings = league::League().teams.RosterValueRatings[rc::kLonePlayerSlot];
  ratings[rc::kLonePlayerIndex] = 77;
  int shown = 0;
  for (int e = 1; e <= table_.fileCount; ++e) {
    const auto& p = table_.players[At(e)];
    const std::string last = platform::Trim(p.Get(pl::LastName));
    if (last != "Gehrig" && last != "Ruth" && last != "Zachary" && last != "Lazzeri") continue;
    SCOPED_TRACE(last);
    const auto figures = league::ValuePlayer(p);
    const int rating = figures.valued ? std::min(figures.rosterRating, 100) : 0;
    {
      const rc::LonePlayer lone(e);
      ASSERT_TRUE(lone.Loaded()) << lone.Message();
      EXPECT_EQ(rc::RatingsHeader(rc::SourceOf(rc::kLonePlayerSlot, rc::kLonePlayerIndex, lone.Team())).rating,
                "Rating: " + platform::Format(rating / 10.0, "#0.0"));
    }
    EXPECT_EQ(ratings[rc::kLonePlayerIndex], 77) << "the place's rating is put back";
    ++shown;
  }
  EXPECT_GE(shown, 4);
}

TEST_F(SeasonFigures, RunSupportIsWhatTheGamesBoxesCountedForThePitcher) {
  // Each posted game's box keeps a pitcher's runs of support in it.
  namespace bs = records::box_summary;
  namespace bh = records::box_header;
  std::map<int, std::int64_t> fromBoxes;
  league::LoadScores();
  const int games = league::League().schedule.ScoresCount;
  ASSERT_EQ(games, 616);
  auto box = std::make_unique<season::BoxState>();
  for (int game = 1; game <= games; ++game) {
    ASSERT_EQ(season::ReadBoxFile(season::LeagueGameBox(game), *box).fault, season::BoxFileFault::None) << game;
    const auto& h = box->BoxHeader;
    for (int side = 1; side <= 2; ++side)
      for (int n = 1; n <= 25; ++n) {
        const int record = box->BoxSummary.Get(bs::BoxPlayerRecordNumbers(n, side));
        if (record > 0) fromBoxes[record] += h.Get(h.Tail(bh::RunSupport(n, side)));
      }
  }
  std::map<int, std::int64_t> runs, outs;
  for (int e = 1; e <= table_.fileCount; ++e) {
    const auto& x = table_.extras[At(e)];
    EXPECT_EQ(x.Get(px::RunSupportGames), fromBoxes[e]) << platform::Trim(table_.players[At(e)].Get(pl::LastName));
    const int club = ClubOf(table_.players[At(e)]);
    if (club < 1 || club > kClubs) continue;
    runs[club] += x.Get(px::RunSupportGames);
    outs[club] += x.Get(px::RunSupport);
  }
  for (int club = 1; club <= kClubs; ++club) {
    SCOPED_TRACE(platform::Trim(Club(club).Get(tm::City)));
    // The runs a club scored while it had a pitcher in the game: all but those
    // after a pitcher was hit for and before the next one took the mound.
    EXPECT_LE(runs[club], Club(club).TeamBattingTotals(2).Get(tb::Runs));
    EXPECT_GT(runs[club] * 10, Club(club).TeamBattingTotals(2).Get(tb::Runs) * 8);
    EXPECT_EQ(outs[club], Club(club).TeamPitching(2).Get(tp::OutsPitched));
  }
  // The card shows a starter's own figure, runs a nine innings of his.
  ASSERT_TRUE(engine::LoadGameClub(1, kNewYork));
  const auto& loader = league::TeamLoader();
  for (int place = 1; place <= 100; ++place) {
    const auto& x = loader.GamePlayers2[1][At(place)];
    if (platform::Trim(loader.GamePlayers[1][At(place)].Get(pl::LastName)) != "Hoyt") continue;
    const auto page = rc::PitchingPage(rc::SourceOf(1, place, kNewYork));
    const rosters::DisplayGrid* misc = page.Find("MiscPitchGrid");
    ASSERT_NE(misc, nullptr);
    std::string shownRunSupport;
    for (int r = 0; r < misc->RowCount(); ++r)
      if (platform::Trim(misc->Cell(r, 0)) == "Run Support") shownRunSupport = misc->Cell(r, 1);
    const double expected = 9.0 * x.Get(px::RunSupportGames) / (x.Get(px::RunSupport) / 3.0);
    EXPECT_EQ(shownRunSupport, rc::Fixed2(expected));
    EXPECT_GT(expected, 2.0);
  }
}

TEST_F(SeasonFigures, TheHiddenRangeGridIsTheGamesOwnRatings) {
  // The card as the roster window opens it, with no game set up.
  league::ResetPositionRatings();
  ASSERT_TRUE(engine::LoadGameClub(1, kNewYork));
  std::map<int, rosters::DisplayGrid> cards;
  const auto& loader = league::TeamLoader();
  for (int place = 1; place <= 100; ++place)
    if (loader.GamePlayers[1][At(place)].Get(pl::TeamNumber) == kNewYork)
      cards[place] = *rc::FieldingPage(rc::SourceOf(1, place, kNewYork)).Find("HiddenRangeGrid");
  ASSERT_GT(cards.size(), 20u);
  // The game's ratings step then fills its tables for the clubs of a game.
  ASSERT_TRUE(season_->Start(kNewYork, 1));
  for (const auto& [place, hidden] : cards) {
    SCOPED_TRACE(platform::Trim(loader.GamePlayers[1][At(place)].Get(pl::LastName)));
    ASSERT_EQ(hidden.RowCount(), 9);
    for (int pos = 1; pos <= 9; ++pos) {
      EXPECT_EQ(hidden.Cell(pos - 1, 1), std::to_string(league::RangeRatingOf(pos, 1, place))) << pos;
      EXPECT_EQ(hidden.Cell(pos - 1, 2), rc::Rate3(league::PositionRatings().PositionFieldingValues[At(pos)][1][At(place)]))
          << pos;
    }
    if (platform::Trim(loader.GamePlayers[1][At(place)].Get(pl::LastName)) == "Gehrig") {
      EXPECT_EQ(hidden.Cell(2, 1), "5");
    }
  }
}

TEST_F(SeasonFigures, ATeamReportListsEachStintOnceAndTotalsToTheClubsRecord) {
  const BoardContext ctx = CurrentBoardContext(table_, 2, 0);
  for (int club = 1; club <= kClubs; ++club) {
    SCOPED_TRACE(platform::Trim(Club(club).Get(tm::City)));
    TeamReportChoice choice;
    choice.team = club;
    choice.includePitcherBatting = true;
    const TeamReportGrid batting = TeamBattingReport(ctx, choice, BattingKind::Standard);
    const TeamReportGrid pitching = TeamPitchingReport(ctx, choice, PitchingKind::Standard);
    const auto& c = Club(club);
    EXPECT_EQ(Cell(batting, batting.footer, "AB"), BothHands(c, tm::kSplitAtBats, false));
    EXPECT_EQ(Cell(batting, batting.footer, "H"), BothHands(c, tm::kSplitHits, false));
    EXPECT_EQ(Cell(batting, batting.footer, "HR"), BothHands(c, tm::kSplitHomeRuns, false));
    EXPECT_EQ(Cell(batting, batting.footer, "R"), c.TeamBattingTotals(2).Get(tb::Runs));
    EXPECT_EQ(Cell(pitching, pitching.footer, "H"), BothHands(c, tm::kSplitHits, true));
    EXPECT_EQ(Cell(pitching, pitching.footer, "W"), c.Get(tm::Wins));
    EXPECT_EQ(Cell(pitching, pitching.footer, "GS"), c.Get(tm::Wins) + c.Get(tm::Losses));
    // No record is listed twice.
    for (const TeamReportGrid* g : {&batting, &pitching}) {
      std::set<int> entries(g->entries.begin(), g->entries.end());
      EXPECT_EQ(entries.size(), g->entries.size()) << g->title;
    }
  }
  // A player traded within the league is listed by each club once, with his stint there.
  for (const int club : {kStLouis, kWashington}) {
    TeamReportChoice choice;
    choice.team = club;
    const TeamReportGrid pitching = TeamPitchingReport(ctx, choice, PitchingKind::Standard);
    EXPECT_EQ(std::count_if(pitching.rows.begin(), pitching.rows.end(),
                            [](const auto& row) { return row[0].starts_with("Zachary"); }),
              1)
        << club;
  }
}

TEST_F(SeasonFigures, TheWebSitesChartsAndTeamPagesAreTheClubsOwnTotals) {
  const BoardContext ctx = CurrentBoardContext(table_, 2, 0);
  const std::vector<std::string> charts = TeamChartLines(ctx);
  const LeagueStatisticsGrid pitching = BuildLeagueStatisticsGrid(ctx.clubs, LeagueGridKind::Pitching, 2, 0);
  // The pitching block is the league grid's: a club's games are its won-lost.
  auto block = std::find_if(charts.begin(), charts.end(), [](const std::string& l) { return l.starts_with("Pitching"); });
  ASSERT_NE(block, charts.end());
  for (std::size_t r = 0; r < pitching.rows.size(); ++r) {
    const std::string& line = *(block + 1 + static_cast<std::ptrdiff_t>(r));
    const int club = pitching.clubs[r];
    EXPECT_TRUE(line.starts_with(platform::Left(platform::Trim(Club(club).Get(tm::City)), 11))) << line;
    EXPECT_EQ(static_cast<int>(platform::Val(line.substr(11, 5))), Club(club).Get(tm::Wins) + Club(club).Get(tm::Losses))
        << line;
  }
  EXPECT_EQ(block->find(" GS"), std::string::npos) << "the league grid counts no starts";
  // The league reports' club list as left: the other league, which holds none
  // of these clubs, leaves the charts without their rows.
  EXPECT_LT(TeamChartLines(ctx, 2).size(), charts.size());
  // Each team page ends its tables with the club record's totals lines.
  const std::string page = WebTeamPage(ctx, kWashington);
  for (const bool pitchingLine : {false, true}) {
    const std::string totals = platform::Trim(WebTeamTotalsLine(ctx, kWashington, pitchingLine));
    EXPECT_NE(page.find(totals), std::string::npos) << totals;
  }
}

TEST_F(SeasonFigures, TheLeadersPagesStrikeoutsBoxRanksStrikeouts) {
  const opening::NewsTables tables = opening::BuildNewsTables();
  std::int64_t most = 0;
  for (int e = 1; e <= tables.fileCount; ++e) {
    const auto& p = tables.players[At(e)];
    most = std::max<std::int64_t>(most, std::int64_t{p.PitchingAllowedVsLeft(2).Get(bl::Strikeouts)} +
                                            p.PitchingAllowedVsRight(2).Get(bl::Strikeouts));
  }
  ASSERT_GT(most, 100);
  for (const char* name : {"Leaders", "Pitching"}) {
    SCOPED_TRACE(name);
    const opening::SnapshotPage page = opening::BuildSnapshotPage(tables, name, 10000, 9000);
    const auto& labels = page.labels;
    const auto title = std::find_if(labels.begin(), labels.end(),
                                    [](const opening::PageLabel& l) { return platform::Trim(l.text) == "Strikeouts"; });
    ASSERT_NE(title, labels.end());
    // The box's first row: the rank, the name, the club and the league's most strikeouts.
    std::vector<std::string> row;
    for (auto it = title + 1; it != labels.end() && row.size() < 4; ++it) row.push_back(platform::Trim(it->text));
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], "1");
    EXPECT_EQ(row[3], std::to_string(most));
  }
}

TEST_F(SeasonFigures, AScheduleIsNotBuiltOverAFinishedSeason) {
  const int games = league::League().schedule.GamesInTable();
  EXPECT_EQ(season::ScheduleCommand({"schedule", "build"}), 1);
  EXPECT_EQ(league::League().schedule.GamesInTable(), games);
  EXPECT_EQ(season::ScheduleCommand({"schedule", "build", "--games", "20"}), 1);
}

}  // namespace
}  // namespace halvar::reports::leaders
