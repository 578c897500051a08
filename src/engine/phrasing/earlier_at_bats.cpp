// Recalls the new batter's earlier plate appearances from the record by inning.
#include "engine/phrasing/earlier_at_bats.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "formulas/random.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

using enum ResultCode;

namespace {

// Adds lines about what the batter now up did earlier in the game. DescribeBatterEarlierAtBats
// first rolls several reasons to stay silent, then chooses between his latest appearance alone and
// a summary from the first inning on. It walks the per-inning tables of the shared game state,
// builds one sentence per inning worth telling and appends it to the play lines. WhenPhrase and
// HitWords supply the wording. The summary marks persist between calls, so ResetEarlierAtBats has
// to run before a new game.
std::size_t Z(int n) { return static_cast<std::size_t>(n); }

// Entry 0 is blank so that a fielder's number is its own index.
constexpr std::array<const char*, 10> kFielderWords = {
    "", "the pitcher", "the catcher", "first", "second", "third", "short", "left", "center", "right"};

// A number outside 1 to 9 gives an empty word instead of reading past the table.
std::string FielderWord(int f) { return f >= 1 && f <= 9 ? kFielderWords[Z(f)] : ""; }

// "singled", "knocked in a run with a single", ... by runs batted in.
std::string HitWords(int rbi, int r10, const char* verb, const char* noun) {
  const std::string n = noun;
  // The caller passes r10 in, so no draw is made here. Three runs or more fall to the default.
  switch (rbi) {
    case 0: return verb;
    case 1: return r10 <= 3 ? "knocked in a run with a " + n : "drove in a run with a " + n;
    case 2: return r10 <= 3 ? "knocked in two runs with a " + n : "drove in two with a " + n;
    default: return "cleared the bases with a " + n;
  }
}

// Names the inning, but for the latest appearance one draw in four swaps in a looser phrase. That
// phrase replaces "earlier this inning" as well. The first draw is made for every inning, the
// second only when the swap happens.
std::string WhenPhrase(int i, int inning, int last) {
  std::string when = i == inning ? "earlier this inning" : "in the " + league::OrdinalText(i);
  const int r4 = formulas::RandomNumber(4);
  if (i == last && r4 == 1) {
    const int r10 = formulas::RandomNumber(10);
    if (r10 <= 2) when = "last at bat";
    else if (r10 == 3) when = "last trip to the plate";
    else if (r10 <= 6) when = "last time up";
    else if (r10 == 7) when = "last time";
    else when = "his last trip";
  }
  return when;
}

}  // namespace

// Value-initializes the whole table, which makes every batter eligible for a summary again.
void ResetEarlierAtBats() { TheGame().EarlierAtBatsSummarized = {}; }

void DescribeBatterEarlierAtBats() {
  GameState& g = TheGame();
  if (g.SkipBatterContext == 1) return;
  const int d = std::abs(g.RunsBySide[1] - g.RunsBySide[2]);
  {
    const int r3 = formulas::RandomNumber(3);
    const int r2 = formulas::RandomNumber(2);
    // A lopsided game late on gets no recall. With both draws at 1 that means a margin of 4 from
    // the 7th inning; higher draws ask for more of each.
    if (d >= 3 + r3 && g.Inning >= 6 + r2) return;
  }
  {
    const int r4 = formulas::RandomNumber(4);
    const int r2 = formulas::RandomNumber(2);
    // A wider margin silences the recall earlier: with both draws at 1, 5 runs from the 5th
    // inning.
    if (d >= 4 + r4 && g.Inning >= 4 + r2) return;
  }
  // Stays silent when the play already has several lines, so the recall doesn't crowd it.
  if (g.PlayLineCount >= 2 + formulas::RandomNumber(3)) return;
  {
    const int a = formulas::RandomNumber(2);
    const int b = formulas::RandomNumber(2);
    // Runners on base silence the recall only when the second draw is 1; the first draw sets
    // whether one runner is enough.
    if (static_cast<int>(g.BasesOccupied.size()) >= 1 + a && b == 1) return;
  }
  if (g.CurrentBatter == 0) return;
  const int side = g.BattingSide;
  const int batter = g.CurrentBatter;
  // Guard the tables: a side or player outside them has no record to recall.
  if (side < 1 || side > 3 || batter < 1 || batter > kLineupPlayers) return;
  // Holds the inning of his latest appearance; 0 means he has none to recall.
  const int last = g.LastPlateAppearanceInning[Z(side)][Z(batter)];
  if (last == 0) return;

  std::string subject = phrasing::LastNameOf(side, batter) + " ";
  const std::string t = platform::Trim(PlayLineText(g.PlayLineCount));
  // MessageText keeps this trimmed line after the return.
  league::League().MessageText = t;
  const std::string& name = Finder().BatterName;
  // If the current line begins or ends with the batter's name, "he" avoids repeating it. The
  // length test must come first, because the subtraction in the second compare would wrap around
  // for a name longer than the line.
  if (!name.empty() && name.size() <= t.size() &&
      (t.compare(0, name.size(), name) == 0 || t.compare(t.size() - name.size(), name.size(), name) == 0))
    subject = "he ";

  int summary = 0;
  // With first equal to last the loop below visits one inning only; the summary moves first back
  // to 1.
  int first = last;
  {
    // Both draws of the test are made, whether or not he was summarized.
    const int rInning = formulas::RandomNumber(3);
    const int rLines = formulas::RandomNumber(3);
    // Besides not having been summarized, he needs a game at least in the 5th inning (draw 1) to
    // the 7th (draw 3) and few lines so far.
    if (g.EarlierAtBatsSummarized[Z(side)][Z(batter)] == 0 && g.Inning >= 4 + rInning && g.PlayLineCount <= rLines) {
      int pas = 0;
      int onBase = 0;
      for (int i = 1; i <= g.Inning && i <= kMaxInnings; ++i) {
        const ResultCode code = g.ResultInInning[Z(i)][Z(side)][Z(batter)];
        if (code != None) ++pas;
        // Hits, walks and hit by pitch count here. Reaching on an error or a fielder's choice
        // counts as an appearance only.
        if (codes::IsOneOf(code, {Single, Walk, Double, Triple, HomeRun, HitByPitch})) ++onBase;
      }
      g.FoundFlag = 0;
      // The tests down to the appearance limit run in order and later ones override earlier ones.
      // A chance draw, a quiet start to the inning or two times on base raise the flag.
      if (formulas::RandomNumber(10) == 1) g.FoundFlag = 1;
      const int rQuiet = formulas::RandomNumber(3);
      const int inningRuns = g.Inning >= 0 && g.Inning <= kMaxInnings ? g.RunsByInning[Z(g.BattingSide)][Z(g.Inning)] : 0;
      if (rQuiet == 1 && g.BasesOccupied.empty() && g.Outs == 0 && inningRuns == 0) g.FoundFlag = 1;
      if (onBase >= 2) g.FoundFlag = 1;
      // Comes last so that it can veto the rest: with a draw of 1, five appearances are too many
      // to list even if he reached base twice.
      if (pas >= 4 + formulas::RandomNumber(2)) g.FoundFlag = 0;
      if (g.FoundFlag == 1) {
        summary = 1;
        first = 1;
      }
    }
  }

  int described = 0;
  for (int i = first; i <= last; ++i) {
    const ResultCode code = g.ResultInInning[Z(i)][Z(side)][Z(batter)];
    const int scored = g.RunnerScoredInInning[Z(i)][Z(side)][Z(batter)];
    const int rbi = g.RbiInInning[Z(i)][Z(side)][Z(batter)];
    const int f = g.FielderInInning[Z(i)][Z(side)][Z(batter)];
    const std::string phrase = platform::Trim(std::as_const(g.PlayPhraseInInning)[Z(i)][Z(side)][Z(batter)]);
    // Once a line is written the later ones drop the subject and read on from it, as in "Smith
    // singled in the second", "and walked in the fourth".
    if (described >= 1) subject.clear();
    const std::string when = WhenPhrase(i, g.Inning, last);

    if (summary == 0) {
      // Each filter's draw is made whatever the code.
      const int r10 = formulas::RandomNumber(10);
      // In plain mode these results are passed over eight times in ten. A deep fly out is not in
      // the list and goes on.
      if (codes::IsOneOf(code, {Strikeout, FlyOut, PopOut, LineOut, GroundBall, FieldersChoice, GroundBallError}) &&
          r10 <= 8)
        continue;
      const int r2 = formulas::RandomNumber(2);
      // A single, walk or hit by pitch that led to no run is passed over half the time.
      if (codes::IsOneOf(code, {Single, Walk, HitByPitch}) && r2 == 1 && scored == 0 && rbi == 0) continue;
    }

    std::string line;
    bool written = false;
    auto toFielder = [&](std::string text) { return f > 0 ? text + " to " + FielderWord(f) : text; };
    if (code == GroundBall) {
      const int r10 = formulas::RandomNumber(10);
      // With fielder 6 this gives "grounded out to short" or "grounded to short"; without a
      // fielder the full "grounded out" is needed to make sense.
      line = f > 0 ? toFielder(subject + (r10 <= 3 ? "grounded out" : "grounded")) : subject + "grounded out";
      // A phrase stored for that inning takes precedence over the wording just built.
      if (!phrase.empty()) line = subject + phrase;
      written = true;
    } else if (code == FieldersChoice) {
      const int r10 = formulas::RandomNumber(10);
      line = subject + (r10 <= 3 ? "was safe on a fielder's choice" : "reached on a fielder's choice");
      written = true;
    } else if (code == LineOut) {
      const int r10 = formulas::RandomNumber(10);
      line = f > 0 ? toFielder(subject + (r10 <= 3 ? "lined out" : "lined")) : subject + "lined out";
      if (!phrase.empty()) line = subject + phrase;
      written = true;
    } else if (code == PopOut) {
      const int r10 = formulas::RandomNumber(10);
      const char* verb = r10 <= 3 ? "popped out" : r10 <= 6 ? "popped up" : "popped";
      line = f > 0 ? toFielder(subject + verb) : subject + "popped out";
      written = true;
    } else if (code == FlyOut || code == DeepFlyOut) {
      std::string verb;
      if (rbi == 0) verb = formulas::RandomNumber(10) <= 3 ? "flied out" : "flied";
      else verb = "hit a sacrifice fly";
      if (f > 0) {
        line = subject + verb + " to ";
        // Fielder 7 gives "deep left field" for a deep fly and plain "left" otherwise.
        line += code == DeepFlyOut ? "deep " + FielderWord(f) + " field" : FielderWord(f);
      } else {
        line = subject + "flied out";
      }
      written = true;
    } else if (code == Strikeout) {
      (void)formulas::RandomNumber(10);
      line = subject + "struck out";
      written = true;
    } else if (code == Walk) {
      const int r10 = formulas::RandomNumber(10);
      line = subject + (r10 == 1 ? "drew a walk" : r10 == 2 ? "drew a base on balls" : "walked");
      written = true;
    } else if (code == HitByPitch) {
      (void)formulas::RandomNumber(10);
      line = subject + "was hit by a pitch";
      written = true;
    } else if (code == HomeRun) {
      line = subject + phrase;
      written = true;
    } else if (codes::IsOneOf(code, {GroundBallError, FlyOutError, PopOutError, LineOutError})) {
      const int r2 = formulas::RandomNumber(2);
      // Reaching on an error is told only if he came round to score.
      if (scored == 1 && (summary == 1 || described <= r2)) {
        line = subject + "reached on an error";
        written = true;
      }
    } else if (code == Single || code == Double || code == Triple) {
      const int r3 = formulas::RandomNumber(3);
      bool pass;
      if (code == Single) pass = summary == 1 || described <= r3;
      else if (code == Double) pass = summary == 1 || described <= 1 + r3;
      else pass = described <= 3 + r3;
      if (pass) {
        const int rb = formulas::RandomNumber(code == Single ? 8 : 3);
        // A single that neither drove in nor became a run is told one time in eight, even in a
        // summary. A summary tells every double or triple that gets this far.
        const bool tell =
            code == Single ? (rb == 1 || rbi > 0 || scored == 1) : (rb == 1 || rbi > 0 || scored == 1 || summary == 1);
        if (tell) {
          const int r10 = formulas::RandomNumber(10);
          if (code == Single) line = subject + HitWords(rbi, r10, "singled", "single");
          else if (code == Double) line = subject + HitWords(rbi, r10, "doubled", "double");
          else line = subject + HitWords(rbi, r10, "tripled", "triple");
          written = true;
        }
      }
    }
    // An inning without a line, including one in which he did not bat, leaves the count alone, so
    // the next line still carries the subject.
    if (!written) continue;

    ++described;
    line = platform::Trim(line);
    // A home run already implies that he scored.
    if (code != HomeRun && scored == 1) line += " and scored";
    line += " " + when;
    // Only a line for his latest appearance can close the list with "and", and only if another
    // came before it.
    if (summary == 1 && described >= 2 && i == last) line = "and " + line;
    // Set only after a line exists, so a summary that produced nothing does not use up his one
    // chance.
    if (summary == 1) g.EarlierAtBatsSummarized[Z(side)][Z(batter)] = 1;
    AppendPlayLine(line);
  }
}

}  // namespace halvar::engine
