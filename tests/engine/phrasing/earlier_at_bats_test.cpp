// The recall of a batter's earlier plate appearances: gates, plain-mode lines, the summary and the subject.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/phrasing/earlier_at_bats.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/phrasing/play_lines.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "records/player_record.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using enum ResultCode;

// The uniform that makes formulas::RandomNumber(n) return k.
double Pick(int k, int n) { return (k - 0.5) / n; }

// Replays the recall of a batter's earlier plate appearances with its random draws fixed in
// advance. A test writes appearances into GameState by inning, side and player, Run queues the
// draws and calls DescribeBatterEarlierAtBats, and the new play lines are compared with the
// expected text. The draws are taken strictly in order: gates first, then the choice between a
// summary and the latest appearance, then the wording. A value means nothing apart from its place,
// so a changed order or number of draws in the recall breaks the tables here.
struct Recorded {
  Recorded(int i, ResultCode c, int f = 0, int r = 0, int s = 0, std::string p = "")
      : inning(i), code(c), fielder(f), rbi(r), scored(s), phrase(std::move(p)) {}
  int inning;
  ResultCode code;
  int fielder;
  int rbi;
  int scored;
  // When set, this text is told in place of wording built from the code, as in the row that
  // grounded into a double play.
  std::string phrase;
};

class EarlierAtBats : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    platform::ResetAllState();  // the tests call SetUp again to start a case afresh
    GameState& g = TheGame();
    g.BattingSide = 1;
    g.CurrentBatter = 5;
    g.Inning = 5;
    league::TeamLoader().GamePlayers[1][5].Set(records::player::LastName, "Smith");
    Finder().BatterName = "Smith";
  }
  static void Record(const Recorded& r) {
    GameState& g = TheGame();
    g.ResultInInning[r.inning][1][5] = r.code;
    g.FielderInInning[r.inning][1][5] = r.fielder;
    g.RbiInInning[r.inning][1][5] = static_cast<std::uint8_t>(r.rbi);
    g.RunnerScoredInInning[r.inning][1][5] = static_cast<std::uint8_t>(r.scored);
    g.PlayPhraseInInning[r.inning][1][5] = r.phrase;
    // The recall goes by this for the latest appearance, so the highest inning is kept whatever
    // order a test records in.
    if (r.inning > g.LastPlateAppearanceInning[1][5]) g.LastPlateAppearanceInning[1][5] = static_cast<std::uint8_t>(r.inning);
  }
  // Queues the draws as (value, bound) pairs, runs the recall and checks every draw was made.
  static std::vector<std::string> Run(const std::vector<std::pair<int, int>>& draws) {
    std::vector<double> values;
    // Pick aims at the middle of the k-th of n equal parts: 3 of 4 gives (3 - 0.5) / 4 = 0.625,
    // clear of rounding at the edges.
    for (auto [k, n] : draws) values.push_back(Pick(k, n));
    formulas::QueueRandomValues(values);
    const int before = TheGame().PlayLineCount;
    formulas::ResetRandomDrawCount();
    DescribeBatterEarlierAtBats();
    // Fails on a draw too few as well as one too many, which pins down where a silent recall
    // stopped.
    EXPECT_EQ(formulas::RandomDrawCount(), draws.size());
    std::vector<std::string> lines;
    for (int i = before + 1; i <= TheGame().PlayLineCount; ++i) lines.push_back(PlayLineText(i));
    return lines;
  }
  // The seven gate draws that let a quiet game through.
  static std::vector<std::pair<int, int>> OpenGates() { return {{1, 3}, {1, 2}, {1, 4}, {1, 2}, {3, 3}, {2, 2}, {2, 2}}; }
};

TEST_F(EarlierAtBats, FirstPlateAppearanceGetsNoLine) {
  // The gates are drawn before the recall finds that nothing is recorded, so exactly seven draws
  // are spent.
  EXPECT_TRUE(Run(OpenGates()).empty());
}

TEST_F(EarlierAtBats, PlainModeLatestPlateAppearance) {
  struct Case {
    Recorded pa;
    int inning;                               // the current inning
    int r4;                                   // the last-time draw
    std::vector<std::pair<int, int>> draws;   // after the when-phrase draws
    std::string line;                         // "" for none
  };
  // A plain out needs a high draw to be told: the strikeout passes at 9 of 10 and is dropped at 8,
  // while a deep fly passes at 5. A row with no line still lists the draws made up to the point of
  // giving up.
  const std::vector<Case> cases = {
      {{3, Strikeout}, 5, 2, {{9, 10}, {2, 2}, {4, 10}}, "Smith struck out in the 3rd"},
      {{3, Strikeout}, 5, 2, {{8, 10}}, ""},
      {{3, FieldersChoice}, 5, 2, {{7, 10}}, ""},
      {{3, DeepFlyOut, 7}, 5, 2, {{5, 10}, {2, 2}, {1, 10}}, "Smith flied out to deep left field in the 3rd"},
      {{3, FlyOut, 8, 1}, 5, 2, {{10, 10}, {2, 2}}, "Smith hit a sacrifice fly to center in the 3rd"},
      {{3, PopOut, 2}, 5, 2, {{9, 10}, {2, 2}, {5, 10}}, "Smith popped up to the catcher in the 3rd"},
      {{3, GroundBall, 4}, 5, 2, {{9, 10}, {2, 2}, {5, 10}}, "Smith grounded to second in the 3rd"},
      {{3, GroundBall, 6, 0, 0, "grounded into a double play"}, 5, 2, {{10, 10}, {2, 2}, {1, 10}},
       "Smith grounded into a double play in the 3rd"},
      {{3, LineOut, 0}, 5, 2, {{9, 10}, {2, 2}, {8, 10}}, "Smith lined out in the 3rd"},
      {{3, Single}, 5, 2, {{5, 10}, {1, 2}}, ""},
      {{3, Single, 0, 2}, 5, 2, {{5, 10}, {1, 2}, {1, 3}, {5, 8}, {2, 10}},
       "Smith knocked in two runs with a single in the 3rd"},
      {{3, Double, 0, 3}, 5, 2, {{5, 10}, {1, 2}, {1, 3}, {3, 3}, {9, 10}}, "Smith cleared the bases with a double in the 3rd"},
      {{3, Triple, 0, 1}, 5, 2, {{5, 10}, {1, 2}, {1, 3}, {2, 3}, {8, 10}}, "Smith drove in a run with a triple in the 3rd"},
      {{3, Walk, 0, 0, 1}, 5, 2, {{5, 10}, {1, 2}, {3, 10}}, "Smith walked and scored in the 3rd"},
      {{3, HitByPitch, 0, 1}, 5, 2, {{5, 10}, {2, 2}, {6, 10}}, "Smith was hit by a pitch in the 3rd"},
      {{3, HomeRun, 0, 1, 1, "hit a solo homer(3) off Jones"}, 5, 2, {{5, 10}, {2, 2}},
       "Smith hit a solo homer(3) off Jones in the 3rd"},
      {{3, GroundBallError, 0, 0, 1}, 5, 2, {{9, 10}, {2, 2}, {1, 2}}, "Smith reached on an error and scored in the 3rd"},
      {{3, GroundBallError, 0, 0, 0}, 5, 2, {{9, 10}, {2, 2}, {1, 2}}, ""},
      {{3, Ball}, 5, 2, {{5, 10}, {2, 2}}, ""},
      {{5, Strikeout}, 5, 2, {{10, 10}, {2, 2}, {1, 10}}, "Smith struck out earlier this inning"},
      {{3, Strikeout}, 5, 1, {{5, 10}, {9, 10}, {2, 2}, {1, 10}}, "Smith struck out last time up"},
      {{3, Strikeout}, 5, 1, {{9, 10}, {9, 10}, {2, 2}, {1, 10}}, "Smith struck out his last trip"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(ResultCodeWord(c.pa.code)) + " -> " + c.line);
    SetUp();
    TheGame().Inning = c.inning;
    Record(c.pa);
    auto draws = OpenGates();
    draws.push_back({3, 3});  // summary inning test fails: inning < 4 + 3
    draws.push_back({1, 3});
    // A 1 swaps the inning for a last-time phrase and costs one more draw, first in the row's own
    // list: 5 of 10 gives "last time up", 9 gives "his last trip".
    draws.push_back({c.r4, 4});
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    const auto lines = Run(draws);
    if (c.line.empty()) {
      EXPECT_TRUE(lines.empty());
    } else {
      ASSERT_EQ(lines.size(), 1u);
      EXPECT_EQ(lines[0], c.line);
    }
  }
}

TEST_F(EarlierAtBats, SummaryModeRunsThroughEveryPlateAppearance) {
  // A draw of 1 asks for inning 4 + 1 = 5, so the 7th is late enough for a summary.
  TheGame().Inning = 7;
  Record({2, Single, 0, 0, 1});
  Record({4, FlyOut, 8});
  Record({6, Strikeout});
  // The summary takes a draw of 4 in each inning up to the last appearance, empty ones too. It has
  // no draw for dropping an out, so the fly out is told with just a wording draw of 2, where the
  // plain mode would first want a high one.
  auto draws = OpenGates();
  draws.insert(draws.end(), {{1, 3}, {1, 3},            // inning 7 >= 5, no lines yet
                             {1, 10}, {3, 3}, {1, 2},   // found; not quiet; 3 PAs < 5
                             {2, 4},                    // inning 1: nothing
                             {2, 4}, {1, 3}, {4, 8}, {7, 10},  // inning 2 single
                             {2, 4},                    // inning 3
                             {2, 4}, {2, 10},           // inning 4 fly out
                             {2, 4},                    // inning 5
                             {2, 4}, {5, 10}});         // inning 6 strikeout
  const auto lines = Run(draws);
  const std::vector<std::string> expected = {"Smith singled and scored in the 2nd", "flied out to center in the 4th",
                                             "and struck out in the 6th"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(TheGame().EarlierAtBatsSummarized[1][5], 1);

  // Once summarised, the next call stays plain; the summary test still draws.
  ClearPlayLines();
  auto again = OpenGates();
  again.insert(again.end(), {{1, 3}, {1, 3}, {2, 4}, {9, 10}, {2, 2}, {1, 10}});
  EXPECT_EQ(Run(again), std::vector<std::string>{"Smith struck out in the 6th"});
}

TEST_F(EarlierAtBats, ManyPlateAppearancesStayPlain) {
  TheGame().Inning = 7;
  // Five appearances reach the limit, where three in the test above stayed under it; the recall
  // falls back to the one in the 5th and leaves the summary flag at 0.
  for (int i = 1; i <= 5; ++i) Record({i, Single, 0, 0, 1});
  auto draws = OpenGates();
  draws.insert(draws.end(), {{1, 3}, {1, 3}, {1, 10}, {3, 3}, {1, 2},  // 5 PAs >= 5 cancels
                             {2, 4}, {5, 10}, {2, 2}, {1, 3}, {4, 8}, {1, 10}});
  EXPECT_EQ(Run(draws), std::vector<std::string>{"Smith singled and scored in the 5th"});
  EXPECT_EQ(TheGame().EarlierAtBatsSummarized[1][5], 0);
}

TEST_F(EarlierAtBats, HeOnlyWhenTheLastLineBeginsOrEndsWithTheName) {
  struct Case {
    std::string lastLine;
    std::string subject;
  };
  // The name in the middle of a line does not count, and neither does a line without it; both get
  // the name again.
  const std::vector<Case> cases = {
      {"Smith digs in", "he "}, {"Now batting, Smith", "he "}, {"Up comes the shortstop", "Smith "},
      {"Here is Smith again", "Smith "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lastLine);
    SetUp();
    AppendPlayLine(c.lastLine);
    Record({3, Strikeout});
    auto draws = OpenGates();
    draws.insert(draws.end(), {{3, 3}, {1, 3}, {2, 4}, {9, 10}, {2, 2}, {1, 10}});
    EXPECT_EQ(Run(draws), std::vector<std::string>{c.subject + "struck out in the 3rd"});
    EXPECT_EQ(league::League().MessageText, c.lastLine);
  }
}

TEST_F(EarlierAtBats, GatesSilenceTheRecall) {
  struct Case {
    const char* what;
    int visitorRuns, homeRuns, inning, lineCount;
    std::string bases;
    int skip;
    std::vector<std::pair<int, int>> draws;
  };
  // The number of draws shows which gate stopped the recall: none for the skip flag, two at a
  // margin of 6, four at a margin of 5, five for lines already shown and seven for runners on
  // base.
  const std::vector<Case> cases = {
      {"skip flag", 0, 0, 5, 0, "", 1, {}},
      {"6 runs in the 8th, highest draws", 7, 1, 8, 0, "", 0, {{3, 3}, {2, 2}}},
      {"5 runs in the 6th", 6, 1, 6, 0, "", 0, {{1, 3}, {2, 2}, {1, 4}, {1, 2}}},
      {"lines already", 0, 0, 5, 3, "", 0, {{3, 3}, {2, 2}, {4, 4}, {2, 2}, {1, 3}}},
      {"runners on", 0, 0, 5, 0, "12", 0, {{3, 3}, {2, 2}, {4, 4}, {2, 2}, {3, 3}, {1, 2}, {1, 2}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    GameState& g = TheGame();
    g.RunsBySide[1] = c.visitorRuns;
    g.RunsBySide[2] = c.homeRuns;
    g.Inning = c.inning;
    for (int i = 0; i < c.lineCount; ++i) AppendPlayLine("Smith digs in");
    g.BasesOccupied = c.bases;
    g.SkipBatterContext = c.skip;
    // With an appearance on record, the silence cannot come from having nothing to tell.
    Record({3, Strikeout});
    EXPECT_TRUE(Run(c.draws).empty());
  }
}

TEST_F(EarlierAtBats, CloseScoreNeverTripsTheMarginGates) {
  GameState& g = TheGame();
  g.RunsBySide[1] = 4;
  g.RunsBySide[2] = 1;
  // The 9th meets even the inning test of a highest draw, 4 + 3 = 7. The walk through the innings
  // still ends at the 3rd, the last appearance, and a sole entry is told without the closing
  // "and".
  g.Inning = 9;
  Record({3, DeepFlyOut, 9});
  // The lowest margin-gate draws would stop a wider margin; a 3-run game goes on
  // to a summary (found by the 1-in-10 draw) that passes over the empty innings.
  const std::vector<std::pair<int, int>> draws = {
      {1, 3}, {1, 2}, {1, 4}, {1, 2}, {3, 3}, {2, 2}, {2, 2},  // gates
      {3, 3}, {3, 3}, {1, 10}, {3, 3}, {1, 2},                 // summary chosen
      {2, 4}, {2, 4}, {2, 4}, {1, 10}};                        // innings 1 to 3
  EXPECT_EQ(Run(draws), std::vector<std::string>{"Smith flied out to deep right field in the 3rd"});
}

}  // namespace
}  // namespace halvar::engine
