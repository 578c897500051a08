// Scoring one run: the game note of the play, the score and line score, the
// walk-off flag, the lead, blown saves and the pitchers of record, the end of
// the game and what is left in the runner's slot.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_services.h"
#include "engine/scoring/scoring.h"
#include "engine/scoring/scoring_internal.h"
#include "league/files/league_state.h"

namespace halvar::engine {

using enum ResultCode;

namespace {

using namespace scoring;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;

constexpr int kMaxGameNotes = 99;

std::string Digits(long long n) { return std::to_string(n); }

std::string HomeRunText(const GameState& g) {
  const int bs = g.BattingSide;
  const std::size_t bases = g.BasesOccupied.size();
  const char* kinds[] = {" solo HR", " 2 run HR", " 3 run HR", " Grand Slam"};
  const std::string kind = kinds[bases > 3 ? 3 : bases];
  if (g.InsideParkHomeRun == 1) {
    // Credited to him only after its runs are scored, so one more than his lines hold.
    return "inside the park" + kind + "(" + Digits(BatterHomeRunsToDate(bs, g.CurrentBatter, PlayoffGame()) + 1) + ")";
  }
  std::string distance;
  if (g.HomeRunDistance >= 400) distance = " " + Digits(g.HomeRunDistance) + " foot";
  return "hit a" + distance + kind + "(" + Digits(BatterHomeRunsToDate(bs, g.CurrentBatter, PlayoffGame())) + ")";
}

struct NoteWording {
  ResultCode code;
  const char* verb;
  const char* longVerb;  // used when the text would reach 25 characters; null keeps it
};
constexpr NoteWording kBatterNotes[] = {
    {Single, "singled ", "singled "},
    {BangBangSafe, "singled ", "singled "},
    {Double, "doubled ", "doubled  "},
    {Triple, "tripled ", "tripled "},
    {GroundBall, "hit a grounder ", "hit a grounder "},
    {GroundBallError, "hit a grounder ", "hit a grounder "},
    {FlyOut, "hit a fly ball ", "hit a fly ball "},
    {FlyOutError, "hit a fly ball ", "hit a fly ball "},
    {PopOut, "hit a pop-up ", "hit a pop-up "},
    {PopOutError, "hit a pop-up ", "hit a pop-up "},
    {LineOut, "hit a liner ", "hit a liner "},
    {StrikeoutReached, "struck out on a WP ", "struck out on a WP "},
    {Walk, "walked ", nullptr},
    {HitByPitch, "HBP ", nullptr},
    {GoodBunt, "bunted ", nullptr},
    {BadBunt, "bunted ", nullptr},
    {Strikeout, "struck out ", nullptr},
};

// The note's text and whether it names the runner rather than the batter.
std::string NoteText(const GameState& g, int runner, int runsOfPlay, bool& namesRunner) {
  const ResultCode& code = g.ResultCode;
  namesRunner = true;
  if ((code == Strikeout && g.StealOn == CallState::On) || code == Steal) return "scored on a stolen base";
  if (code == WildPitch) return "scored on a WP by " + Finder().PitcherName;
  if (code == Balk) return "scored on a balk by " + Finder().PitcherName;
  if (code == PassedBall)
    return "scored on a PB by " +
           LastName(g.FieldingSide, g.FieldersByPosition[static_cast<std::size_t>(g.FieldingSide)][2]);
  if (code == CatcherInterference) return "scored on a catcher int";
  namesRunner = false;
  // The odd extra-base hit's home run keeps the triple's code.
  if (code == HomeRun || g.InsideParkHomeRun == 1) return HomeRunText(g);
  std::string runnerText;
  if (runsOfPlay == 1) runnerText = "scoring " + LastName(g.BattingSide, runner);
  else if (runsOfPlay >= 2 && runsOfPlay <= 4) runnerText = "scoring " + Digits(runsOfPlay);
  const std::string countText = "scoring " + Digits(runsOfPlay);
  for (const auto& w : kBatterNotes) {
    if (code != w.code) continue;
    std::string text = w.verb + runnerText;
    if (w.longVerb != nullptr && text.size() >= 25) text = w.longVerb + countText;
    return text;
  }
  return {};
}

void WriteGameNote(GameState& g, int runner, int runsOfPlay) {
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  if (g.GameNoteOpened == 0) {
    // A full list keeps its notes; the play goes without one.
    if (g.GameNoteCount >= kMaxGameNotes) return;
    g.GameNoteOpened = 1;
    ++g.GameNoteCount;
  }
  const auto m = static_cast<std::size_t>(g.GameNoteCount);
  if (m < 1 || m > kMaxGameNotes) return;
  const int scoreAfter = g.RunsBySide[static_cast<std::size_t>(bs)] + 1;
  const int other = g.RunsBySide[static_cast<std::size_t>(fs)];
  const auto& before = Finder().RunsBeforePlay;
  bool namesRunner = false;
  std::string text = NoteText(g, runner, runsOfPlay, namesRunner);
  if (!platform::Trim(g.ErrorFielderPositions).empty()) text += ", E" + g.ErrorFielderPositions;
  g.GameNoteInning[m] = g.Inning;
  g.GameNoteSide[m] = bs;
  g.GameNotePlayer[m] = namesRunner ? runner : g.CurrentBatter;
  g.GameNoteScores[static_cast<std::size_t>(bs)][m] = static_cast<std::uint8_t>(scoreAfter > 255 ? 255 : scoreAfter);
  g.GameNoteScores[static_cast<std::size_t>(fs)][m] = static_cast<std::uint8_t>(other > 255 ? 255 : other);
  if (scoreAfter == other) g.GameNoteKind[m] = 1;
  else if (before[static_cast<std::size_t>(bs)] <= before[static_cast<std::size_t>(fs)] && other < scoreAfter)
    g.GameNoteKind[m] = 2;
  else g.GameNoteKind[m] = 0;
  league::League().MessageText = text;
  g.GameNoteText[m] = text;
}

void ChargeBlownSave(int side) {
  GameState& g = TheGame();
  if (!IsSide(side) || !IsPlayer(g.SavePitcher)) return;
  if (PlayoffGame()) {
    Bump(Playoff(side, g.SavePitcher).Pitching(), pl::SaveOpportunities);
    return;
  }
  auto& pitcher = Player(side, g.SavePitcher);
  Bump(pitcher.Pitching(2), pl::SaveOpportunities);
  Bump(pitcher.Pitching(3), pl::SaveOpportunities);
}

void ClearCurrentHolds(GameState& g) {
  for (int side = 1; side <= 2; ++side) {
    const int pitcher = CurrentPitcherOf(g, side);
    if (IsPlayer(pitcher)) Player(side, pitcher).Pitching(3).Set(pl::Holds, 0);
  }
}

void UpdateLead(GameState& g) {
  const int innings = g.RegulationInnings;
  g.PreviousLeadingSide = g.LeadingSide;
  const int visitors = g.RunsBySide[1];
  const int home = g.RunsBySide[2];
  const bool late = g.Inning >= innings - 3;
  if (visitors == home) {
    if (late && g.SavePitcher != 0 && g.LeadingSide != 0) ChargeBlownSave(g.LeadingSide);
    g.PreviousLeadingSide = g.LeadingSide = g.TrailingSide = 0;
    g.LosingPitcher = g.WinningPitcher = g.SavePitcher = 0;
    g.GameWinningRbiBatter[0] = g.GameWinningRbiBatter[1] = 0;
    ClearCurrentHolds(g);
  } else if (visitors > home) {
    if (late && g.SavePitcher != 0 && g.PreviousLeadingSide != 1) ChargeBlownSave(g.LeadingSide);
    g.LeadingSide = 1;
    g.TrailingSide = 2;
  } else {
    if (late && g.SavePitcher != 0 && g.PreviousLeadingSide != 2) ChargeBlownSave(g.LeadingSide);
    g.LeadingSide = 2;
    g.TrailingSide = 1;
  }
}

// Returns true when the home side has just won with this run.
bool CheckGameEnd(GameState& g, int b) {
  if (g.Inning < g.RegulationInnings) return false;
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  bool homeWins = false;
  if (g.RunsBySide[2] > g.RunsBySide[1] && bs == 1 && g.Outs == 3) g.GameOver = true;
  if (g.RunsBySide[1] > g.RunsBySide[2] && bs == 2 && g.Outs == 3) g.GameOver = true;
  if (g.RunsBySide[static_cast<std::size_t>(bs)] > g.RunsBySide[static_cast<std::size_t>(fs)] && bs == 2) {
    g.GameOver = true;
    g.GameEndNote = Digits(g.Outs) + " out when winning run scored";
    homeWins = true;
  }
  // The play is kept when the home side goes ahead, by each run that leaves it
  // ahead; a game-ending home run then ends the game only when the batter
  // himself scores.
  if (g.ResultCode == HomeRun && b != 0) g.GameOver = false;
  return homeWins;
}

}  // namespace

int BatterHomeRunsToDate(int side, int batter, bool playoff) {
  if (!scoring::IsSide(side) || !scoring::IsPlayer(batter)) return 0;
  if (playoff) {
    const auto& p = scoring::Playoff(side, batter);
    return p.Batting(1).Get(bl::HomeRuns) + p.Batting(2).Get(bl::HomeRuns);
  }
  return scoring::Player(side, batter).BattingBothHands(2, bl::HomeRuns);
}

int HomeRunsAllowedToDate(int side, int pitcher, bool playoff) {
  if (!scoring::IsSide(side) || !scoring::IsPlayer(pitcher)) return 0;
  if (playoff) {
    const auto& p = scoring::Playoff(side, pitcher);
    return p.PitchingAllowed(1).Get(bl::HomeRuns) + p.PitchingAllowed(2).Get(bl::HomeRuns);
  }
  return scoring::Player(side, pitcher).PitchingAllowedBothHands(2, bl::HomeRuns);
}

void RecordScoringPlay() {
  GameState& g = TheGame();
  const int b = g.BaseNumber;
  if (b < 0 || b > 4 || g.GameOver) return;
  const auto slot = static_cast<std::size_t>(b);
  const int runner = g.RunnerOnBase[slot];
  // An empty slot scores nobody: a run without a runner would change the score alone.
  if (runner < 1 || runner > 100) return;
  if (g.ScoredThisPlay[static_cast<std::size_t>(runner)] == 1 && g.ResultCode != HomeRun) return;

  const auto bs = static_cast<std::size_t>(g.BattingSide);
  const auto fs = static_cast<std::size_t>(g.FieldingSide);
  if (!scoring::IsSide(g.BattingSide) || !scoring::IsSide(g.FieldingSide)) return;
  const int runsOfPlay = g.RunsBySide[bs] + 1 - Finder().RunsBeforePlay[bs];

  WriteGameNote(g, runner, runsOfPlay);
  if (runner != g.PlateAppearanceBatter) ++g.RunnersScoredOnPlay;

  const int x = ApplyEarnedRunRules(b);
  DecideRunBattedIn(b, x);
  CreditRun(b);

  ++g.RunsBySide[bs];
  if (g.Inning >= 0 && g.Inning <= kMaxInnings) ++g.RunsByInning[bs][static_cast<std::size_t>(g.Inning)];

  if (g.Inning >= g.RegulationInnings && g.BattingSide == 2 && g.RunsBySide[fs] < g.RunsBySide[bs]) g.WalkOffWin = 1;

  UpdateLead(g);
  // One highlight for the winning run: the runners a home run scores ahead of
  // the batter do not end the game, so they save none.
  if (CheckGameEnd(g, b)) SavePlayHighlight();
  if (g.GameOver) g.ZoomToInning.reset();

  if (g.LeadingSide != g.PreviousLeadingSide) {
    const int leader = g.LeadingSide;
    g.WinningPitcher = 0;
    if (scoring::IsSide(leader)) {
      const auto count = g.PitchersUsedCount[static_cast<std::size_t>(leader)];
      if (count >= 1 && count <= kPitchersUsedPlaces) g.WinningPitcher = g.PitchersUsed[static_cast<std::size_t>(leader)][static_cast<std::size_t>(count)];
    }
    if (g.ChargedPitcher[slot] != 0) g.LosingPitcher = g.ChargedPitcher[slot];
    if (g.RbiCredited == 1 && leader > 0) {
      g.GameWinningRbiBatter[0] = leader;
      g.GameWinningRbiBatter[1] = g.CurrentBatter;
    }
  }

  if (g.ReachedOnError[slot] == 0) {
    ClearBase();
  } else {
    // A runner who owes his base to an error stays on the track for the review.
    g.RunnerOnBase[4] = g.RunnerOnBase[slot];
    g.ResponsiblePitcher[4] = g.ResponsiblePitcher[slot];
    g.ReachedOnError[4] = g.ReachedOnError[slot];
  }

  ReviewEarnedRunsAtGameEnd();
}

}  // namespace halvar::engine
