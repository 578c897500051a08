// The announcer's summary when a half inning or the game ends.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/result_codes.h"
#include "engine/commentary/commentary_common.h"
#include "engine/core/this_game_line.h"
#include "engine/commentary/commentary_parts.h"
#include "engine/core/finder_state.h"
#include "engine/core/injury_stage_view.h"
#include "engine/phrasing/commentary.h"
#include "league/files/game_globals.h"
#include "league/files/parks.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace commentary {

// Sums every inning's hits for one side; a side outside 1..kSides gives 0 instead of reading past
// the array.
int GameHits(int side) {
  if (side < 1 || side > kSides) return 0;
  int hits = 0;
  for (int h : G().HitsByInning[Z(side)]) hits += h;
  return hits;
}

// Two parks went by other names in some seasons of the home club.
std::string SpokenParkName() {
  return league::ParkNameInSeason(league::Game().ParkIndex, HomeTeamYear(), ParkName());
}

namespace {

// Collects pieces of speech in order, each trimmed and closed with a comma so they run together as
// one sentence.
void Recap(const std::string& line) { State().InningRecapSpeech += platform::Trim(line) + ", "; }

// many must bring its own leading space: 3 with " runs" gives "3 runs", while 1 and 0 use their
// texts as they are.
std::string Count(int n, const char* one, const char* many, const char* none) {
  if (n == 0) return none;
  if (n == 1) return one;
  return std::to_string(n) + many;
}

}  // namespace

}  // namespace commentary

using namespace commentary;
using enum ResultCode;

// Adds the pitching and scoring remarks, the inning's line, and then either the farewell with the
// final score or the score so far. The inning line and the score also go to the recap speech; a
// walk-off win returns before either.
void AddHalfInningWrapUpCommentary() {
  auto& g = G();
  if (Code(RainedOut)) return;
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (bs < 1 || bs > kSides || fs < 1 || fs > kSides) return;
  const int r1 = g.RunsBySide[1], r2 = g.RunsBySide[2];
  // Only the array reads use the clamped inning; the spoken texts and the tests keep g.Inning.
  const int inning = std::clamp(g.Inning, 0, kMaxInnings);
  const std::string& batter = Finder().BatterName;
  const std::string& pitcher = Finder().PitcherName;
  // Side 2 bats last, so a lead in the ninth or later with fewer than three out means the winning
  // run has just scored.
  if (r2 > r1 && g.Inning >= 9 && bs == 2 && g.Outs < 3) {
    NewLine(City(2) + (R(10) <= 2 ? " with the walk off win!" : " wins!"));
    if (R(3) == 1 && codes::IsHitCode(g.ResultCode)) {
      Rewrite(batter + " with the walk off hit!");
      // Replaces the walk-off hit wording, so it can only appear when that draw has already
      // succeeded.
      if (Code(HomeRun)) Rewrite(batter + " " + Phrase(236));
    }
    return;
  }
  const int used = g.PitchersUsedCount[Z(fs)];
  const int hits = GameHits(bs);
  // Seven hitless innings are 21 of the 27 outs, which leaves six; after eight, three are left.
  if (hits == 0 && used == 1 && g.Inning == 7) NewLine("six outs to go for the no hitter");
  if (hits == 0 && used == 1 && g.Inning == 8) NewLine("three outs to go for the no hitter");
  const auto* p = Player(fs, g.CurrentPitcher);
  namespace pl = records::pitching_line;
  namespace bl = records::batting_line;
  {
    const int a = R(3), b = R(2);
    // The draws let this be told from the third inning at the earliest, and from the fifth on it
    // is a one-in-two chance. The null test comes before the pitcher's totals are read.
    bool perfect = b == 1 && g.Inning >= a + 2 && used == 1 && hits == 0 && g.RunsBySide[Z(bs)] == 0 &&
                   g.ErrorsBySide[Z(fs)] == 0 && p != nullptr;
    if (perfect) {
      // Neither hand's walks nor hit batters can be below 0, so the two hands' sums tell.
      const int cp = g.CurrentPitcher;
      // The batter count isn't enough alone: a walk erased by a double play still gives three
      // batters in the inning, so walks and hit batters are checked too.
      perfect = this_game::Pitching(fs, cp, pl::BattersFaced) == 3 * g.Inning &&
                this_game::Allowed(fs, cp, bl::Walks) == 0 && this_game::Allowed(fs, cp, bl::HitByPitch) == 0;
    }
    if (perfect) NewLine(pitcher + " is perfect through" + Spaced(g.Inning));
  }
  const int inningRuns = g.RunsByInning[Z(bs)][Z(inning)];
  {
    const int a = R(3), b = R(2), c = R(3), d = R(4);
    const int outs = this_game::Pitching(fs, g.CurrentPitcher, pl::OutsPitched);
    // BasesOccupied has one character per runner, so its length counts the men left on: at least 2
    // or 3, by the draw. The three-out minimum keeps out a reliever who got only the last out or
    // two.
    if (a == 1 && g.Inning < 9 && inningRuns == 0 && g.Outs == 3 && static_cast<int>(g.BasesOccupied.size()) >= b + 1 &&
        (c == 1 || g.RunnerOnBase[3] != 0) && outs >= 3 && std::abs(r1 - r2) <= d)
      NewLine(pitcher + (R(10) <= 2 ? " gets out of a jam in the " : " works out of a jam in the ") +
              Ordinal(g.Inning));
  }
  {
    const int a = R(4);
    // With the draw, this passes in the sixth one time in four, the seventh two in four and the
    // eighth three in four. Only those innings get here, so the fixed "th" below is right.
    if (used == 1 && g.RunsBySide[Z(bs)] == 0 && g.Inning >= a + 5 && g.Inning < 9 && g.BasesOccupied.size() >= 2)
      NewLine(R(10) <= 2 ? pitcher + " keeps the shutout intact through" + Spaced(g.Inning)
                         : pitcher + " ends the" + Spaced(g.Inning) + "th with the shutout intact");
  }
  {
    const int a = R(3);
    // Five runs pass only on a draw of 1, six on 1 or 2, and seven or more always.
    if (inningRuns > a + 3) NewLine("but it was a big inning for " + City(bs));
  }
  {
    const int a = R(3), b = R(5);
    if (inningRuns == 0 && g.RunsBySide[Z(bs)] == 0 && g.Inning >= a + 4 && b == 1) {
      NewLine("another goose egg for " + City(bs));
      if (R(3) == 1) Rewrite(City(bs) + " is still scoreless");
    }
  }
  {
    // Runs and hits belong to the side at bat, while the errors told are the fielding side's.
    const int runs = inningRuns, inningHits = g.HitsByInning[Z(bs)][Z(inning)];
    const int errors = g.ErrorsByInning[Z(fs)][Z(inning)];
    const std::string runsText = Count(runs, "one run", " runs", "no runs");
    const std::string hitsText = Count(inningHits, "one hit", " hits", "no hits");
    const std::string errorsText = Count(errors, "one error", " errors", "no errors");
    std::string text = runsText + ", " + hitsText + ", " + errorsText;
    const int a = R(2), b = R(3);
    if (runs >= a + 2 && b == 1) text = runsText + " on " + hitsText + " and " + errorsText;
    if (runs + inningHits + g.ErrorsByInning[Z(bs)][Z(inning)] == 0 && R(4) == 1)
      text = std::string(bs == 1 ? "nothing across in the top of the " : "nothing across in the bottom of the ") +
             Ordinal(g.Inning);
    NewLine(text);
    Recap(text);
  }
  // Covers the home side ahead after the top half, which leaves the bottom unplayed, and either
  // side's win in the bottom half, as well as a game already marked over.
  const bool ended = g.Inning >= 9 && ((r2 > r1 && bs == 1 && g.Outs == 3) || (r1 > r2 && bs == 2 && g.Outs == 3) ||
                                       (r2 > r1 && bs == 2) || g.GameOver);
  if (ended && used == 1 && hits == 0 && g.RunsBySide[Z(fs)] > g.RunsBySide[Z(bs)])
    NewLine("no hitter for " + pitcher + "!!");
  if (ended) {
    const std::string park = SpokenParkName();
    const int r = R(10);
    if (r == 1) NewLine("that's it from " + park);
    else if (r == 2) NewLine("that's the ballgame");
    else if (r == 3) NewLine("that's the game");
    else if (r == 4) NewLine("that's it");
    else if (r == 5) NewLine("that wraps it up");
    else if (r == 6) NewLine("that wraps it up from " + park);
    else NewLine("that's all from " + park);
    // The sides are 1 and 2, so 3 - winner gives the other one.
    const int winner = r1 > r2 ? 1 : 2, loser = 3 - winner;
    const std::string score = City(winner) + Spaced(g.RunsBySide[Z(winner)]) + " " + City(loser) +
                              Spaced(g.RunsBySide[Z(loser)]);
    NewLine(score);
    Recap(score);
    // A finished game gets no "after N complete" line and no second score.
    return;
  }
  {
    std::string s = " complete";
    if (R(3) == 1) s = " ";
    // Comes last so that it overrides both endings above: after the top of the fifth the line
    // reads "after 4 and a half".
    if (bs == 1) s = " and a half";
    NewLine("after " + std::to_string(bs == 1 ? g.Inning - 1 : g.Inning) + s);
    const int a = R(3), b = R(3);
    if (bs == 2 && g.Inning > a && b == 1) {
      Rewrite("we've played " + std::to_string(g.Inning) + " complete");
      if (R(3) == 1) Rewrite(std::to_string(g.Inning) + " are in the books");
      if (R(3) == 1) Rewrite("we've played " + std::to_string(g.Inning));
    }
    // The general wording would give "after 0 and a half" here.
    if (g.Inning == 1 && bs == 1) Rewrite("after one half inning");
  }
  {
    const std::string v = City(1) + Spaced(r1), w = City(2) + Spaced(r2);
    // The leader is named first; a tie keeps side 1 in front.
    std::string score = r1 < r2 ? w + ", " + v : v + ", " + w;
    if (g.Inning == 1 && bs == 1) score = v + ", " + City(2) + " coming to bat";
    NewLine(score);
    Recap(score);
    const int a = R(3), b = R(2);
    // The recap already holds the score, so only the displayed line changes.
    if (r1 + r2 == 0 && g.Inning > a + 2 && b == 1) Rewrite("still scoreless");
  }
  {
    const int a = R(3), b = R(2), c = R(2);
    // Speaks for the favoured club when it has just been in the field and bats next: from the
    // eighth or ninth, with no more than one or two runs and no lead.
    if (a == 1 && fs == Bias() && g.Inning >= b + 7 && g.RunsBySide[Z(fs)] <= c &&
        g.RunsBySide[Z(fs)] <= g.RunsBySide[Z(bs)]) {
      const int r = R(10);
      static constexpr const char* kCalls[] = {"", "we need some runs!", "let's score some runs!",
                                               "let's get the bats going!", "let's get the bats rolling!"};
      NewLine(r <= 4 ? kCalls[r] : "let's get some runs!");
    }
  }
}

void InjuryStageView::AddHalfInningWrapUpCommentary() { commentary_seam::AddHalfInningWrapUpCommentary(); }

}  // namespace halvar::engine
