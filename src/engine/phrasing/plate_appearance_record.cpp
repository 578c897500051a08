// Records each batter's result by inning and composes the home-run phrase the recall reads.
#include "engine/core/finder_state.h"
#include "engine/phrasing/plate_appearance_record.h"

#include <string>

#include "engine/core/game_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring_internal.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "engine/scoring/scoring.h"

namespace halvar::engine {

using enum ResultCode;

namespace {

namespace bl = records::batting_line;

// Keeps a result code, a fielder and a phrase for each batter, filed by inning, side and batter.
// RecordPlateAppearanceContext files under the last play's batter and side, while the fielder and
// note writers use the batter now up. Both the home-run phrase and a note go into the same phrase
// cell, so the later one stays. The reset has to run before a game, or entries from the previous
// one would remain.
std::size_t Z(int n) { return static_cast<std::size_t>(n); }

bool BatterOnBase(const GameState& g, int batter) {
  return g.RunnerOnBase[3] == batter || g.RunnerOnBase[2] == batter || g.RunnerOnBase[1] == batter;
}

// With 430 feet, one runner on, a twelfth homer and Jones pitching, this can give "hit a 430 foot
// two run homer(12) off Jones". A distance of 424 or less is left out.
std::string HomeRunPhrase(const GameState& g, int side, int batter) {
  std::string distance;
  if (g.HomeRunDistance > 424) distance = std::to_string(g.HomeRunDistance) + " foot ";
  std::string noun = "home run";
  if (formulas::RandomNumber(3) == 1) noun = "homer";
  std::string kind;
  switch (g.BasesOccupied.size()) {
    case 0: kind = "solo " + noun; break;
    case 1: kind = "two run " + noun; break;
    case 2: kind = "three run " + noun; break;
    default: kind = "grand slam"; break;
  }
  const std::string description =
      kind + "(" + std::to_string(BatterHomeRunsToDate(side, batter, scoring::PlayoffGame())) + ")" + " off " + g.PitcherName;
  std::string verb = "hit";
  const int r20 = formulas::RandomNumber(20);
  const int r3 = formulas::RandomNumber(3);
  // The bar moves with the draw: a 415 foot homer passes when r20 is 14 or less, and then still
  // needs r3 to be 1.
  if (g.HomeRunDistance > 400 + r20 && r3 == 1) verb = "blasted";
  return verb + " a " + distance + description;
}

}  // namespace

void RecordPlateAppearanceContext() {
  GameState& g = TheGame();
  const int b = g.LastPlayBatter;
  const int s = g.LastPlayBattingSide;
  const int n = g.Inning;
  // Sides outside 1..2 would index past the record, so they record nothing either.
  if (b <= 0 || b > 100 || n > 20 || n < 1 || !scoring::IsSide(s)) return;

  ResultCode& entry = g.ResultInInning[Z(n)][Z(s)][Z(b)];
  // The plain code goes in first and the checks below refine it. A ground ball with the batter on
  // base becomes an error or a fielder's choice depending on ThrowingErrorOnPlay, so the two
  // cannot both apply.
  entry = g.ResultCode;
  if (g.ThrowingErrorOnPlay && g.ResultCode == GroundBall && BatterOnBase(g, b)) entry = GroundBallError;
  if (Finder().FlyDepth.substr(0, 2) == "L+" && g.ResultCode == FlyOut) entry = DeepFlyOut;
  g.LastPlateAppearanceInning[Z(s)][Z(b)] = static_cast<std::uint8_t>(n);
  if (g.ResultCode == GroundBall && g.Outs <= 2 && !g.ThrowingErrorOnPlay && BatterOnBase(g, b))
    entry = FieldersChoice;

  if (g.ResultCode == HomeRun) {
    std::string& message = league::League().MessageText;
    message = HomeRunPhrase(g, s, b);
    g.PlayPhraseInInning[Z(n)][Z(s)][Z(b)] = message;
  }
}

namespace {
// Fills all three outputs even when it returns false, so callers must test the result before
// indexing with them.
bool InningRecordCell(int& inning, int& side, int& batter) {
  const auto& g = TheGame();
  inning = g.Inning;
  side = g.BattingSide;
  batter = g.CurrentBatter;
  return inning >= 1 && inning <= kMaxInnings && side >= 1 && side <= kSides && batter >= 1 &&
         batter <= kLineupPlayers;
}
}  // namespace

void RecordFielderInInning(int position) {
  int inning = 0, side = 0, batter = 0;
  if (InningRecordCell(inning, side, batter)) TheGame().FielderInInning[Z(inning)][Z(side)][Z(batter)] = position;
}

void NoteEarlierAtBat(std::string_view note) {
  int inning = 0, side = 0, batter = 0;
  if (InningRecordCell(inning, side, batter)) TheGame().PlayPhraseInInning[Z(inning)][Z(side)][Z(batter)] = note;
}

void ResetPlateAppearanceRecord() {
  GameState& g = TheGame();
  g.ResultInInning.Clear();
  g.PlayPhraseInInning.Clear();
  g.FielderInInning.Clear();
  // Zero means no plate appearance yet, since recorded innings start at 1.
  g.LastPlateAppearanceInning = {};
  g.RunnerScoredInInning.Clear();
  g.RbiInInning.Clear();
}

}  // namespace halvar::engine
