#include "opening/snapshot_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/basic.h"

namespace halvar::opening {
namespace {

namespace player = records::player;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace team = records::team;
using records::PlayerRecord;

constexpr int kWidth = 7620, kHeight = 8957;
constexpr int kPageTop = 253;

struct Fixture {
  std::vector<PlayerRecord> players = std::vector<PlayerRecord>(7);
  std::vector<records::PlayerExtraRecord> extras = std::vector<records::PlayerExtraRecord>(7);
  std::vector<records::TeamRecord> clubs = std::vector<records::TeamRecord>(team::kTableTeams);
  PlayerGrids grids;
  std::vector<TeamFacts> teams;
  std::deque<int> draws;
  std::vector<std::string> positionFullNames = {"",         "Pitcher",     "Catcher",    "First Base",
                                                "Second Base", "Third Base", "Shortstop", "Left Field",
                                                "Center Field", "Right Field", "Designated Hitter"};

  Fixture() {
    for (int t : {1, 41}) {
      clubs[t].Set(team::Active, 1);
      clubs[t].Set(team::City, t == 1 ? "Harbor" : "Lakeside");
      clubs[t].Set(team::Abbreviation, t == 1 ? "HAR" : "LAK");
      clubs[t].Set(team::Wins, 3);
      clubs[t].Set(team::Losses, 2);
    }
    // Batters 1 (club 1) and 2 (club 41), pitcher 3 qualified, 4 not.
    for (int p = 1; p <= 4; ++p) {
      PlayerRecord& r = players[p];
      r.Set(player::LastName, "Name" + std::to_string(p));
      r.Set(player::FirstName, "Ed" + std::to_string(p));
      r.Set(player::TeamNumber, static_cast<std::uint8_t>(p == 2 ? 41 : 1));
      r.Set(player::Year, 1999);
    }
    for (int p : {1, 2}) {
      players[p].Batting(2).Set(bl::AtBats, 20);
      players[p].Batting(2).Set(bl::Hits, 5 + p);
      players[p].Batting(5).Set(bl::HomeRuns, p);
      players[p].BattingExtra(2).Set(be::Games, 5);
    }
    players[3].Pitching(2).Set(pl::Games, 2);
    players[3].Pitching(2).Set(pl::OutsPitched, 27);
    players[3].Pitching(2).Set(pl::EarnedRuns, 3);
    players[3].Pitching(2).Set(pl::Wins, 1);
    players[4].Pitching(2).Set(pl::Games, 1);
    players[4].Pitching(2).Set(pl::OutsPitched, 3);
    GridInput in;
    in.players = players;
    in.extras = extras;
    in.fileCount = 6;
    in.clubs = clubs;
    grids = BuildPlayerGrids(in);
    teams = BuildTeamFacts(clubs, 2);
  }

  SnapshotInput Input(bool built = true) {
    SnapshotInput in;
    in.grids = built ? &grids : nullptr;
    in.teams = teams;
    in.players = players;
    in.extras = extras;
    in.clubs = clubs;
    in.positionFullNames = positionFullNames;
    in.random = [this](int n) {
      if (draws.empty()) return 1;
      const int d = draws.front();
      draws.pop_front();
      return std::min(d, n);
    };
    return in;
  }
};

std::vector<std::string> Headers(const SnapshotPage& page) {
  std::vector<std::string> out;
  for (const PageLabel& l : page.labels)
    if (l.bold) out.push_back(l.text);
  return out;
}

const PageLabel* Find(const SnapshotPage& page, const std::string& text) {
  for (const PageLabel& l : page.labels)
    if (l.text == text) return &l;
  return nullptr;
}

TEST(DefaultSnapshot, AnUnbuiltGridGivesTheFirstHeaderAlone) {
  Fixture f;
  const SnapshotPage page = DefaultSnapshot(f.Input(false), kWidth, kHeight);
  ASSERT_EQ(page.labels.size(), 1u);
  EXPECT_EQ(page.labels[0].text, "Batting Leaders");
  EXPECT_EQ(page.labels[0].place.left, 169);
  EXPECT_EQ(page.labels[0].place.top, kPageTop);
  EXPECT_TRUE(page.borders.empty());
}

TEST(DefaultSnapshot, CategoriesInTheirColumnsWithTheDrawnFifths) {
  Fixture f;
  // Batting: 7 (Doubles), then r = 10 keeps it; pitching: 9 + 3 = 12 (Losses), r = 10, then 2: kept.
  f.draws = {1, 10, 3, 10, 2};
  const SnapshotPage page = DefaultSnapshot(f.Input(), kWidth, kHeight);
  EXPECT_EQ(Headers(page), (std::vector<std::string>{"Batting Leaders", "Home Runs", "Runs Batted In", "Stolen Bases",
                                                     "Doubles", "ERA", "Wins", "Saves", "Strikeouts", "Losses",
                                                     "Team Batting", "Team Pitching", "Team Fielding", "All-Stars",
                                                     "MVP", "Tarvish", "Manager Of The Year"}));
  const PageLabel* era = Find(page, "ERA");
  ASSERT_NE(era, nullptr);
  EXPECT_EQ(era->place.left, 2629);  // 0.345 of the panel
  EXPECT_EQ(era->place.top, kPageTop);
  EXPECT_EQ(Find(page, "Team Batting")->place.left, 5182);
  // Only the qualified pitcher is in the ERA list; "Wins" stands 2.34 rows below his value.
  const PageLabel* value = Find(page, "3.00 ");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->link, LabelLink::Player);
  EXPECT_EQ(value->key, 3);
  EXPECT_EQ(Find(page, "Wins")->place.top, value->place.top + 562);
  // The batting average list: the better average first, both leagues shown.
  EXPECT_EQ(Find(page, "   Name2")->place.top, Find(page, " 1")->place.top);
  // Every category with a leader has its picture.
  EXPECT_GE(page.pictures.size(), 5u);
}

TEST(DefaultSnapshot, OneLeagueShownHidesTheOther) {
  Fixture f;
  SnapshotInput in = f.Input();
  in.leagueShown = {false, true, false};
  const SnapshotPage page = DefaultSnapshot(in, kWidth, kHeight);
  EXPECT_EQ(Find(page, "   Name2"), nullptr);
  EXPECT_NE(Find(page, "   Name1"), nullptr);
  for (const PageLabel& l : page.labels) EXPECT_FALSE(l.link == LabelLink::Club && l.key == 41) << l.text;
}

TEST(DefaultSnapshot, TheRealSetShowsNoTeamFigures) {
  Fixture f;
  SnapshotInput in = f.Input();
  in.statisticSet = 1;
  const SnapshotPage page = DefaultSnapshot(in, kWidth, kHeight);
  int notices = 0;
  for (const PageLabel& l : page.labels) notices += l.text == " No Games Played";
  EXPECT_EQ(notices, 4);  // three club lists and the All-Stars
  EXPECT_EQ(Find(page, "MVP"), nullptr);
  EXPECT_TRUE(page.allStarVotingReport.empty());  // no vote, no report
}

TEST(DefaultSnapshot, TheAwardsCloseTheThirdColumn) {
  Fixture f;
  f.players[1].Fielding(2, 2).Set(records::fielding_line::Games, 5);  // a catcher
  f.players[3].Fielding(1, 2).Set(records::fielding_line::Games, 2);  // a pitcher
  for (bool dh : {false, true}) {
    SnapshotInput in = f.Input();
    in.useDH = {false, dh, false};
    const SnapshotPage page = DefaultSnapshot(in, kWidth, kHeight);
    const auto headers = Headers(page);
    const std::vector<std::string> awards(headers.end() - 4, headers.end());
    EXPECT_EQ(awards, (std::vector<std::string>{"All-Stars", "MVP", "Tarvish", "Manager Of The Year"}));
    // A position nobody plays keeps its row, its name empty and linked to no player;
    // the catcher is the MVP, linked from the title too.
    EXPECT_NE(Find(page, " C"), nullptr);
    const PageLabel* first = Find(page, " 1B");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->key, 0);
    EXPECT_EQ(platform::Trim((first + 1)->text), "");
    EXPECT_EQ(Find(page, " DH") != nullptr, dh) << dh;
    const PageLabel* mvp = Find(page, "MVP");
    EXPECT_EQ(mvp->link, LabelLink::Player);
    EXPECT_EQ(mvp->key, 1);
    // One frame round the four awards.
    EXPECT_EQ(page.borders.back().top, Find(page, "All-Stars")->place.top);
    // The vote's report goes with the page: the MVP named, each position listed.
    const auto& report = page.allStarVotingReport;
    ASSERT_FALSE(report.empty());
    EXPECT_TRUE(report[2].starts_with("MVP: Ed1 Name1 - Harbor")) << report[2];
    EXPECT_EQ(std::count(report.begin(), report.end(), std::string("Designated Hitter")), dh ? 1 : 0) << dh;
  }
}

// The Manager of the Year row: a blank and the manager's name as stored,
// blank too when none is on file (no city stands in for it).
TEST(DefaultSnapshot, TheManagerOfTheYearIsNamedAsStored) {
  for (const char* name : {"  Orrin Pellow ", ""}) {
    Fixture f;
    for (auto& club : f.clubs) club.Set(records::team::ManagerName, name);
    const SnapshotPage page = DefaultSnapshot(f.Input(), kWidth, kHeight);
    const auto title = std::find_if(page.labels.begin(), page.labels.end(),
                                    [](const PageLabel& l) { return l.text == "Manager Of The Year"; });
    ASSERT_NE(title, page.labels.end());
    ASSERT_NE(title + 1, page.labels.end()) << "a manager is named";
    EXPECT_EQ((title + 1)->text, std::string(" ") + platform::Trim(name));
  }
}

TEST(DefaultSnapshot, PhotoNames) {
  struct Case {
    const char* stored;
    bool usable;
  };
  const Case cases[] = {{"ruiz_ed.jpg", true},  {"1ruiz.JPEG", true}, {"0ruiz.jpg", false}, {" ruiz.jpg", false},
                        {"a.jpg", false},       {"dir/ruiz.jpg", false}, {"ruiz_ed.wmf", true}, {"ruiz_ed.png", false}};
  for (const Case& c : cases) EXPECT_EQ(UsablePhotoName(c.stored), c.usable) << c.stored;
}

// A usable stored name is tried at the first paint; an unusable one shows the
// silhouette and gives way in memory to "Last_First.jpg", tried at the next.
TEST(DefaultSnapshot, WhereALeadersPhotoIsLookedFor) {
  struct Case {
    const char* stored;
    const char* last;
    const char* first;
    const char* first_paint;
    const char* later_paint;
  };
  const Case cases[] = {
      {"ab.jpg", "Ruiz", "Ed", "/photos/ab.jpg", "/photos/ab.jpg"},
      {"a.jpg", "Xyz", "Ab", "", "/photos/Xyz_Ab.jpg"},
      {"ruiz_ed.jpg", "Ruiz", "Ed", "/photos/ruiz_ed.jpg", "/photos/ruiz_ed.jpg"},
      {"sub\\ruiz.jpg", "Ruiz", "Ed", "/photos/sub/ruiz.jpg", "/photos/sub/ruiz.jpg"},
      {"ruiz_ed.WMF", "Ruiz", "Ed", "/photos/ruiz_ed.WMF", "/photos/ruiz_ed.WMF"},
      {"ruiz.png", "Xyz", "", "", "/photos/Xyz_.jpg"},
      {"", "Abcdefghijklmno", "Pqrstuvwxyzabcd", "", "/photos/Abcdefghijklmno_Pqrstuvwxy.jpg"},
  };
  for (const Case& c : cases) {
    PlayerRecord r;
    r.Set(player::PhotoFile, c.stored);
    r.Set(player::LastName, c.last);
    r.Set(player::FirstName, c.first);
    std::map<int, std::string> kept;
    EXPECT_EQ(LeaderPhotoPath("/photos/", LeaderPhotoName(r, 7, &kept)), c.first_paint) << c.stored;
    KeepFallbackPhotoName(r, 7, &kept);
    EXPECT_EQ(LeaderPhotoPath("/photos", LeaderPhotoName(r, 7, &kept)), c.later_paint) << "a folder without its separator";
    EXPECT_EQ(LeaderPhotoPath("", LeaderPhotoName(r, 7, &kept)), "") << "no photo folder";
    EXPECT_EQ(platform::Trim(r.Get(player::PhotoFile)), c.stored) << "the record keeps its own name";
  }
}

TEST(LeadersPage, TwoListsEachWithThreeBoxes) {
  Fixture f;
  const SnapshotPage page = LeadersPage(f.Input(), kWidth, kHeight);
  EXPECT_EQ(Headers(page), (std::vector<std::string>{"Batting Leaders", "Home Runs", "Runs Batted In", "OPS",
                                                     "Pitching Leaders", "Wins", "Saves", "Strikeouts"}));
  // A line is eighteen labels, all leading to the player.
  int name2 = 0;
  for (const PageLabel& l : page.labels) name2 += l.link == LabelLink::Player && l.key == 2 && l.place.top == Find(page, "   Ed2 Name2")->place.top;
  EXPECT_EQ(name2, 18);
  // The boxes of a row stand side by side; the saves box lists nobody.
  EXPECT_EQ(Find(page, "Runs Batted In")->place.top, Find(page, "Home Runs")->place.top);
  EXPECT_EQ(Find(page, "OPS")->place.left, 5182);
  EXPECT_EQ(Find(page, "Saves")->place.top, Find(page, "Wins")->place.top);
  // Pitcher 3 leads the qualified pitchers: 3 earned runs in 9 innings.
  EXPECT_NE(Find(page, "3.00 "), nullptr);
  EXPECT_NE(Find(page, "9 "), nullptr);
  EXPECT_EQ(page.borders.size(), 8u);
}

TEST(LeadersPage, TheFeaturedPitchersFigureGoesByHisThrowingHand) {
  Fixture f;
  f.players[3].Set(player::Bats, "L");
  f.players[3].Set(player::Throws, "R");
  const SnapshotPage page = LeadersPage(f.Input(), kWidth, kHeight);
  const auto first = std::find_if(page.pictures.begin(), page.pictures.end(), [](const LeaderPictureSlot& s) { return s.player == 3; });
  ASSERT_NE(first, page.pictures.end());
  EXPECT_EQ(first->silhouette, Silhouette::PitcherRight);
}

TEST(LeadersPage, InningsPitched) {
  const std::pair<int, const char*> cases[] = {{0, "0.0"}, {2, "0.2"}, {27, "9"}, {28, "9.1"}, {45, "15"}, {47, "15.2"}};
  for (const auto& [outs, text] : cases) EXPECT_EQ(InningsPitchedText(outs), text) << outs;
}

}  // namespace
}  // namespace halvar::opening

namespace halvar::opening {
namespace {

// The first picture's two factors, applied to every picture about its bottom.
TEST(LeaderPictures, ScaledByTheFirstAboutTheirBottoms) {
  struct Case {
    PageRect first, other;
    int rowHeight;
    PageRect firstAfter, otherAfter;
  };
  const Case cases[] = {
      // Above the top margin: 0.95, the bottom kept; then within 2.9 rows of 400.
      {{100, 0, 600, 1000}, {300, 2000, 400, 800}, 400, {100, 50, 570, 950}, {300, 2040, 380, 760}},
      // Reaching up past the page's top: (1200 - 200 - 50) / 1200, its top then at the margin.
      {{100, -200, 600, 1200}, {300, 2000, 400, 800}, 1000, {100, 50, 475, 950}, {300, 2167, 317, 633}},
      // Just inside the margin's band: (1000 + 20 - 50) / 1000.
      {{100, 20, 600, 1000}, {300, 2000, 400, 800}, 1000, {100, 50, 582, 970}, {300, 2024, 388, 776}},
      // Only too tall: 870 / 1200 = 0.725.
      {{100, 1000, 800, 1200}, {300, 2000, 400, 800}, 300, {100, 1330, 580, 870}, {300, 2220, 290, 580}},
      // Within both rules: nothing moves.
      {{100, 500, 300, 450}, {300, 2000, 400, 800}, 240, {100, 500, 300, 450}, {300, 2000, 400, 800}},
  };
  for (const Case& c : cases) {
    SnapshotPage page;
    page.pictures.resize(2);
    page.pictures[0].place = c.first;
    page.pictures[1].place = c.other;
    FitLeaderPictures(page, c.rowHeight);
    for (const auto& [got, want] : {std::pair{page.pictures[0].place, c.firstAfter}, std::pair{page.pictures[1].place, c.otherAfter}}) {
      EXPECT_EQ(got.left, want.left);
      EXPECT_EQ(got.top, want.top);
      EXPECT_EQ(got.width, want.width);
      EXPECT_EQ(got.height, want.height);
    }
  }
  // No first picture, or one of no height: nothing to scale by.
  SnapshotPage none;
  FitLeaderPictures(none, 240);
  SnapshotPage flat;
  flat.pictures.resize(2);
  flat.pictures[0].place = {0, 0, 10, 0};
  flat.pictures[1].place = {0, 100, 500, 900};
  FitLeaderPictures(flat, 240);
  EXPECT_EQ(flat.pictures[1].place.height, 900);
}

}  // namespace
}  // namespace halvar::opening
