// The rules inside scoring one run: who is charged and whether the run is
// earned, whether the batter drives it in, the statistics the run credits, and
// the earned runs taken back after a game-ending run.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/core/finder_state.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "engine/scoring/scoring_internal.h"
#include "records/league_rules_record.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"

namespace halvar::engine::scoring {

using enum ResultCode;

namespace {

namespace pl = records::pitching_line;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace px = records::player_extra;
namespace pr = records::player;

// Works out who bears a run and books it, in a fixed order of stages that share GameState.
// ApplyEarnedRunRules settles the slot's ResponsiblePitcher, where 0 means unearned, and returns
// an out count; DecideRunBattedIn turns that count and the play's result into RbiCredited;
// CreditRun then reads both and raises the records. RecordScoringPlay raises the score after these
// three, and ReviewEarnedRunsAtGameEnd runs last because it tests the new score. ChargedPitcher
// takes the run allowed and ResponsiblePitcher the earned run, so one run can fall on two
// pitchers.
int ErrorsThisInning(const GameState& g, int side) {
  if (g.Inning < 0 || g.Inning > kMaxInnings) return 0;
  return g.ErrorsByInning[static_cast<std::size_t>(side)][static_cast<std::size_t>(g.Inning)];
}

// The count is kept by the Finder, not in GameState; g supplies just the inning. An inning outside
// the table reads as no passed balls.
int PassedBallsThisInning(const GameState& g, int side) {
  if (g.Inning < 0 || g.Inning > kMaxInnings) return 0;
  return Finder().PassedBallsByInning[static_cast<std::size_t>(side)][static_cast<std::size_t>(g.Inning)];
}

int ExtraInningsRunnerRule() {
  return league::League().rules.LeagueRules.Get(records::league_rules::ExtraInningsRunnerOnSecond);
}

// Whether the fielder of the ball plays in under the infield alignment.
bool FielderPlaysIn(const GameState& g) {
  // Fielders go by scoring position, so 3 is first base and 5 is third. With Corners, a ball to 3
  // or 5 is played in, while one to 4 or 6 is not.
  const InfieldAlign a = g.InfieldAlignment;
  const int f = g.BallFielder;
  return a == InfieldAlign::In || (a == InfieldAlign::Corners && (f == 3 || f == 5)) ||
         (a == InfieldAlign::InThird && f == 5);
}

}  // namespace

// The rules run in order and later ones may overturn earlier ones: E7 can clear a pitcher whom E8
// then restores. The call must come before the score is raised, since E5 looks for a tie as the
// winning run comes in.
int ApplyEarnedRunRules(int b) {
  GameState& g = TheGame();
  const auto s = static_cast<std::size_t>(b);
  const int fs = g.FieldingSide;
  const auto fsi = static_cast<std::size_t>(fs);
  const int innings = g.RegulationInnings;
  const int current = CurrentPitcherOf(g, fs);

  // E1: in extra innings a runner without a charged pitcher stays without one.
  if (g.Inning <= innings && g.ChargedPitcher[s] == 0) g.ChargedPitcher[s] = g.CurrentPitcher;

  // E2: a pitcher all of whose runs are earned hands the runner to the charged pitcher.
  {
    const int responsible = g.ResponsiblePitcher[s];
    const int charged = g.ChargedPitcher[s];
    if (responsible >= 1 && charged != 0 && responsible != charged && IsPlayer(responsible)) {
      const auto line = Player(fs, responsible).Pitching(3);
      if (line.Get(pl::EarnedRuns) >= line.Get(pl::RunsAllowed)) g.ResponsiblePitcher[s] = charged;
    }
  }

  // E3: the outs the relievers' errors prevented count toward the inning's three.
  int x = g.OutsWithoutErrors;
  if (g.PitchersUsedCount[fsi] > 1 && current != g.ResponsiblePitcher[s] && g.ResponsiblePitcher[s] > 0) {
    const int count = std::min(g.PitchersUsedCount[fsi], kPitchersUsedPlaces);
    int k = 0;
    // The search does not stop at the first match, so k ends as the responsible pitcher's last
    // place in the order of use.
    for (int place = 1; place <= count; ++place)
      if (g.PitchersUsed[fsi][static_cast<std::size_t>(place)] == g.ResponsiblePitcher[s]) k = place;
    // Sums over the pitchers from the responsible one onward, leaving out the one now on the
    // mound. For example, OutsWithoutErrors of 2 and one departed pitcher with 2 exit outs without
    // errors against 1 actual exit out give x = 2 + (2 - 1) = 3, and the run becomes unearned.
    for (int place = k; place <= count; ++place) {
      const int p = g.PitchersUsed[fsi][static_cast<std::size_t>(place)];
      if (p != current && p >= 0 && p <= 100)
        x += g.ExitOutsWithoutErrors[static_cast<std::size_t>(p)] - g.ExitOuts[static_cast<std::size_t>(p)];
    }
    if (x >= 3) g.ResponsiblePitcher[s] = 0;
  }

  // E4: a batter kept at the plate by an error on a foul ball scores unearned.
  if (g.FoulErrorExtendedAtBat == 1)
    for (std::size_t i = 1; i <= 5; ++i)
      if (g.RunnerOnBase[i] == g.CurrentBatter) g.ResponsiblePitcher[i] = 0;

  // E5: the winning run on an error in the last inning is unearned.
  if (g.Inning >= innings && g.BattingSide == 2 && g.RunsBySide[1] == g.RunsBySide[2] &&
      (codes::IsOneOf(g.ResultCode, {FlyOutError, GroundBallError, PopOutError, PassedBall}) ||
       g.ThrowingErrorOnPlay))
    g.ResponsiblePitcher[s] = 0;

  // E6: a home run clears the error marks of every slot.
  if (g.ResultCode == HomeRun) {
    // The scored marks go as well, so runs that came in before the home run no longer pass the
    // RunScored test in ReviewEarnedRunsAtGameEnd. CreditRun sets the mark of this slot again.
    g.RunScored.fill(0);
    g.ReachedOnError.fill(0);
  }

  // The lead as the run finds it (read again once the run is on the board).
  if (g.RunsBySide[1] == 0 && g.RunsBySide[2] == 0) {
    // UpdateLead copies LeadingSide into PreviousLeadingSide before it judges the new score. A
    // zero here makes the run that breaks a tie register as a change of lead, which is what names
    // the pitchers of record.
    g.LeadingSide = g.TrailingSide = 0;
    for (int side = 1; side <= 2; ++side) {
      const int pitcher = CurrentPitcherOf(g, side);
      if (IsPlayer(pitcher)) Player(side, pitcher).Pitching(3).Set(pl::Holds, 0);
    }
  } else if (g.RunsBySide[1] == g.RunsBySide[2]) {
    g.LeadingSide = 0;
  }

  // E7: an inning that should have ended makes every run after it unearned.
  if (g.OutsWithoutErrors > 2) {
    g.ResponsiblePitcher[s] = 0;
    // The runners still on bases 1 to 3 are cleared too, so a later run by one of them starts out
    // unearned.
    for (std::size_t i = 1; i <= 3; ++i) {
      g.ResponsiblePitcher[i] = 0;
      g.ReachedOnError[i] = 0;
    }
  }

  // E8: a clean extra-base hit or a forced run with the bases full is earned again.
  if (g.ReachedOnPassedBall[s] != 1 && ErrorsThisInning(g, fs) == 0 && g.ResponsiblePitcher[s] == 0 &&
      g.ResultCode != PassedBall) {
    const ResultCode& c = g.ResultCode;
    // A double needs depth or two outs, and the listed lesser results need all three bases
    // occupied. With bases "123", a walk and ChargedPitcher 14, a cleared slot goes back to 14.
    const bool clean =
        c == HomeRun || c == Triple || (c == Double && (g.DeepDouble == HitDepth::Deep || g.Outs == 2)) ||
        (codes::IsOneOf(c, {Single, GroundBall, Walk, HitByPitch, IntentionalWalk}) && g.BasesOccupied == "123");
    // Where the extra-innings runner rule is on, nothing is restored past regulation, so a run
    // cleared by the rules above stays unearned.
    const bool placedRunnerInnings = g.Inning > innings && ExtraInningsRunnerRule() == 1;
    if (clean && !placedRunnerInnings) {
      g.ResponsiblePitcher[s] = g.ChargedPitcher[s];
      g.ReachedOnError[s] = 0;
    }
  }
  return x;
}

// Starts from a credited run and lets each rule overwrite the one before, so the order of the
// rules is part of the result. Codes that R1 and R2 do not name, such as a home run or a walk,
// keep the 1 unless a later rule removes it.
void DecideRunBattedIn(int b, int x) {
  GameState& g = TheGame();
  const int runner = g.RunnerOnBase[static_cast<std::size_t>(b)];
  const ResultCode& c = g.ResultCode;
  const bool throwingError = g.ThrowingErrorOnPlay;
  const bool catchingError = g.CatchingErrorOnPlay;
  const bool doublePlay = g.DoublePlayOnPlay;
  int rbi = 1;

  // R1
  if (codes::IsOneOf(c, {StrikeoutReached, PassedBall, WildPitch, Balk, PopOutError})) {
    rbi = 0;
  } else if (c == FlyOutError) {
    // The batter is credited if third was occupied before the play with fewer than two outs, as
    // the fly could have scored that runner without the error.
    rbi = g.Outs <= 1 && g.RunnersBeforePlay[3] != 0 ? 1 : 0;
    if (g.OutsWithoutErrors > 2) rbi = 0;
  } else if (c == FlyOut) {
    // A fly out loses the credit only when a throwing error was made and third had been empty,
    // since the throw then brought the run in.
    rbi = throwingError && g.RunnersBeforePlay[3] == 0 ? 0 : 1;
  } else if (c == GroundBall) {
    if (doublePlay) rbi = 0;
    if ((g.Outs == 2 || g.OutsWithoutErrors > 2) && (throwingError || g.GroundBallErrorCharged == 1)) rbi = 0;
    // Placed last in the branch so that a forced run overrides the two refusals above. R3 can
    // still withdraw the credit after a throwing error outside a double play.
    if ((throwingError || catchingError) && g.RunnersForcedAlong) rbi = 1;
  } else if (c == GoodBunt || c == BadBunt) {
    if (doublePlay) rbi = 0;
    if (g.Outs == 2 && (throwingError || g.GroundBallErrorCharged == 1)) rbi = 0;
  } else if (c == GroundBallError) {
    // R2
    const bool playsIn = FielderPlaysIn(g);
    rbi = playsIn ? 0 : 1;
    // Sending the runner with fewer than two outs brings back the credit that a drawn-in fielder
    // had just removed.
    if (g.RunnerSentOnGrounder == 1 && playsIn && g.Outs < 2) rbi = 1;
    const std::string& bases = g.BasesOccupied;
    // Applies with third occupied but the bases not full. It can only take a credit away, never
    // give one.
    if ((bases == "13" || bases == "3" || bases == "23") && rbi == 1 && g.Outs <= 1 && g.BallFielder != 1) {
      const bool shallow = playsIn || g.InfieldAlignment == InfieldAlign::Halfway;
      const std::string& flight = Finder().GrounderForce;
      if (flight == "S") {
        if (formulas::RandomNumber(shallow ? 2 : 6) == 1) rbi = 0;
      } else if (flight == "M") {
        // With a shallow fielder the credit goes without a random number being drawn; swapping the
        // operands would consume one every time.
        if (shallow || formulas::RandomNumber(2) == 1) rbi = 0;
      } else if (flight == "L" || flight == "L+") {
        rbi = 0;
      }
    }
    if (g.Outs == 2) {
      // This changes the earned-run outcome as well: every slot loses its responsible pitcher, so
      // CreditRun books no earned run. DecideRunBattedIn must therefore run before CreditRun.
      g.ResponsiblePitcher.fill(0);
      rbi = 0;
    }
    if (g.OutsWithoutErrors > 2) rbi = 0;
    if (g.GroundBallAdvance == 2 && b < 3) rbi = 0;
    // Compares the runner himself, so one who began the play on second is still recognized after
    // he has been moved to a higher slot.
    if (g.GroundBallAdvance == 2 && runner == g.RunnersBeforePlay[2]) rbi = 0;
    if (x >= 3) {
      rbi = 0;
      // Without this reset, R4 below would see RbiDespiteError and put the credit back.
      g.RbiDespiteError = 0;
    }
    if (g.SacrificeBuntOn == CallState::On || bases == "123" || g.BallFielder == 1) rbi = 0;
  }

  // R3
  if (c != Double && c != Single && c != FlyOut && !doublePlay && (throwingError || (catchingError && g.Outs == 2)))
    rbi = 0;
  // R4
  if (g.NoRbiRun == 1) rbi = 0;
  // Comes after NoRbiRun and so wins when both are set; R5 is the one rule that can still take the
  // credit away.
  if (g.RbiDespiteError == 1) rbi = 1;
  // R5
  if (rbi == 1 && (c == GroundBallError || (c == GroundBall && throwingError))) {
    // RecordScoringPlay lets no empty slot through, so runner is not 0 here and cannot match a
    // base that was empty before the play.
    const bool fromSecond = runner == g.RunnersBeforePlay[2];
    const bool fromThird = runner == g.RunnersBeforePlay[3];
    if (g.BallFielder == 5 && (fromSecond || fromThird)) rbi = 0;
    if (g.BallFielder == 6 && fromSecond) rbi = 0;
  }
  g.RbiCredited = rbi;
}

namespace {

// The batter's runs batted in of the situational lines, outside playoff games, once.
void CreditSituationalRbi(GameState& g) {
  // The caller has already checked the batter's index, which the record lookups below do not check
  // themselves. The pitcher may be unknown, so his side of each credit is guarded separately.
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  const int batter = g.CurrentBatter;
  const int pitcher = g.CurrentPitcher;
  const auto bsi = static_cast<std::size_t>(bs);
  const auto bat = static_cast<std::size_t>(batter);
  auto& hitter = Player(bs, batter);
  const bool pitcherKnown = IsPlayer(pitcher);
  // The per-game tables are guarded by the lineup limit, while player records reach further. A
  // batter beyond the limit still gets his record counts.
  const bool inTable = batter <= kLineupPlayers;

  if (g.PinchHitterBatting == 1) {
    Bump(hitter.PinchHitting(), bl::RunsBattedIn);
    if (inTable) ++g.GamePinchHitRbi[bsi][bat];
  }
  if (inTable) {
    if (g.RunnerInScoringPosition == 1) ++g.GameScoringPositionRbi[bsi][bat];
    if (g.TwoOutRunnerInScoringPosition == 1) ++g.GameScoringPositionTwoOutRbi[bsi][bat];
    if (g.BasesLoaded == 1) ++g.GameBasesLoadedRbi[bsi][bat];
  }
  // These bytes are held at 250 before they are raised.
  if (hitter.Get(pr::RispRunsBattedIn) > 250) hitter.Set(pr::RispRunsBattedIn, 250);
  if (g.RunnerInScoringPosition == 1) Bump(hitter, pr::RispRunsBattedIn);
  if (hitter.Get(pr::Risp2OutLine, 4) > 250) hitter.Set(pr::Risp2OutLine, 4, 250);
  if (g.TwoOutRunnerInScoringPosition == 1) Bump(hitter, pr::Risp2OutLine[4]);
  if (hitter.Get(pr::BasesLoadedLine, 4) > 250) hitter.Set(pr::BasesLoadedLine, 4, 250);
  if (g.BasesLoaded == 1) Bump(hitter, pr::BasesLoadedLine[4]);

  if (g.TwoOutScoringChance[0] == 1) {
    Bump(hitter.ClutchBatting(), bl::RunsBattedIn);
    if (pitcherKnown) {
      Bump(Player(fs, pitcher).ClutchAllowed(), bl::RunsBattedIn);
      if (pitcher <= kLineupPlayers) ++g.GameTwoOutAllowedRbi[static_cast<std::size_t>(fs)][static_cast<std::size_t>(pitcher)];
    }
    if (inTable) ++g.GameTwoOutScoringRbi[bsi][bat];
  }
  // Side 2 is the home side. When it bats, the hitter's home line takes the run; otherwise the
  // pitcher is the one at home and his home line does.
  if (bs == 2) Bump(hitter.BattingHome(), bl::RunsBattedIn);
  else if (pitcherKnown) Bump(Player(fs, pitcher).PitchingAllowedHome(), bl::RunsBattedIn);

  if (g.DayNightCode == 1 || g.DayNightCode == 2) {
    const auto dn = static_cast<std::size_t>(g.DayNightCode);
    Bump(Extra(bs, batter).BattingDayNight(dn), bl::RunsBattedIn);
    if (pitcherKnown) Bump(Extra(fs, pitcher).PitchingAllowedDayNight(dn), bl::RunsBattedIn);
  }
  // The batter's opponent is the fielding side's club. Opponent returns 0 for a club outside the
  // versus-team arrays, and the credit is then skipped.
  if (const int opponent = Opponent(fs); opponent != 0)
    Bump(Extra(bs, batter), px::VsTeamRunsBattedIn(opponent));
}

void SetTickerFeat(GameState& g) {
  // Called in both passes of CreditRun, but the game line rises in the second. A batter going from
  // 3 to 4 gets no text in the first pass and gets it in the second; one going from 4 to 5 has his
  // text rewritten with the new total.
  if (g.ResultCode == HomeRun) return;
  const auto& hitter = Player(g.BattingSide, g.CurrentBatter);
  const int rbi = hitter.BattingBothHands(3, bl::RunsBattedIn);
  if (rbi < 4) return;
  const int hits = hitter.BattingBothHands(3, bl::Hits);
  const int atBats = hitter.BattingBothHands(3, bl::AtBats);
  g.TickerFeatText = Finder().BatterName + " " + std::to_string(hits) + "/" + std::to_string(atBats) + "   " +
                     std::to_string(rbi) + " RBI";
}

void CreditRunBattedIn(GameState& g, int k) {
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  const int batter = g.CurrentBatter;
  const int pitcher = g.CurrentPitcher;
  if (!IsPlayer(batter)) return;
  // Limited to the game pass so that one run raises the inning's cell once; the cell stops at 255
  // instead of wrapping to 0.
  if (k == 3 && g.Inning >= 1 && g.Inning <= kMaxInnings && batter <= kLineupPlayers) {
    auto& cell = g.RbiInInning[static_cast<std::size_t>(g.Inning)][static_cast<std::size_t>(bs)][static_cast<std::size_t>(batter)];
    if (cell < 255) ++cell;
  }
  if (!PlayoffGame()) {
    if (IsHand(g.PitcherHand)) {
      auto line = Player(bs, batter).Batting(static_cast<std::size_t>(k + 3 * (g.PitcherHand - 1)));
      // A count above 500 starts over: 501 becomes 0 and then 1, while 500 still rises to 501.
      if (line.Get(bl::RunsBattedIn) > 500) line.Set(bl::RunsBattedIn, 0);
      Bump(line, bl::RunsBattedIn);
    }
    if (IsHand(g.BatterHand) && IsPlayer(pitcher)) {
      auto line = Player(fs, pitcher).PitchingAllowed(static_cast<std::size_t>(k + 3 * (g.BatterHand - 1)));
      if (line.Get(bl::RunsBattedIn) > 500) line.Set(bl::RunsBattedIn, 0);
      Bump(line, bl::RunsBattedIn);
    }
    SetTickerFeat(g);
    if (k == 2) CreditSituationalRbi(g);
  } else if (k == 2) {
    // Playoff lines are indexed by hand alone, with no separate game line, so they are raised in
    // one pass only.
    if (IsHand(g.PitcherHand)) Bump(Playoff(bs, batter).Batting(static_cast<std::size_t>(g.PitcherHand)), bl::RunsBattedIn);
    if (IsHand(g.BatterHand) && IsPlayer(pitcher))
      Bump(Playoff(fs, pitcher).PitchingAllowed(static_cast<std::size_t>(g.BatterHand)), bl::RunsBattedIn);
  }
}

}  // namespace

// Expects the responsible pitcher and RbiCredited to be settled already. An empty slot credits
// nobody.
void CreditRun(int b) {
  GameState& g = TheGame();
  const auto s = static_cast<std::size_t>(b);
  const int runner = g.RunnerOnBase[s];
  if (runner == 0) return;
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  const bool playoff = PlayoffGame();

  // Each pass raises one set of lines, with 3 for the game. Anything that has no line per pass
  // must be tied to one value of k, or a single run would count twice.
  for (int k = 2; k <= 3; ++k) {
    const int charged = g.ChargedPitcher[s];
    const int responsible = g.ResponsiblePitcher[s];
    const int current = CurrentPitcherOf(g, fs);

    // C1: the play's description names the runner who scored.
    if (k == 2 && g.ResultCode != HomeRun && !g.PlayDescription.empty()) {
      // The text grows with each scorer of the play, and the log entry is rewritten from the whole
      // text, fixed at 120 characters.
      g.PlayDescription += ", " + LastName(bs, runner) + " scored";
      if (g.PlayLogCount >= 1 && g.PlayLogCount <= kMaxPlayLog)
        g.PlayLog[static_cast<std::size_t>(g.PlayLogCount)].Description = platform::FixedText(g.PlayDescription, 120);
    }

    // C2
    g.RunScored[s] = 1;
    // Marked by player, not by slot: RecordScoringPlay uses it to refuse the same runner a second
    // run on one play, except on a home run.
    g.ScoredThisPlay[static_cast<std::size_t>(runner)] = 1;
    if (k == 3 && g.Inning >= 1 && g.Inning <= kMaxInnings)
      g.RunnerScoredInInning[static_cast<std::size_t>(g.Inning)][static_cast<std::size_t>(bs)][static_cast<std::size_t>(runner)] = 1;

    // C3 and C4
    if (!playoff) {
      Bump(Player(bs, runner).BattingExtra(k), be::Runs);
      if (IsPlayer(charged)) {
        auto line = Player(fs, charged).Pitching(k);
        if (line.Get(pl::RunsAllowed) < 2000) Bump(line, pl::RunsAllowed);
      }
      // The runner belongs to another pitcher than the one now on the mound, so the reliever let
      // in a run he inherited. The charged pitcher still takes the run allowed.
      if (charged != current && IsPlayer(current) && current <= kLineupPlayers &&
          g.RelieverFlag[static_cast<std::size_t>(fs)][static_cast<std::size_t>(current)] == 1)
        Bump(Extra(fs, current), k == 2 ? px::InheritedRunnersScored : px::InheritedRunnersScoredGame);
      if (k == 2) {
        if (const int opponent = Opponent(fs); opponent != 0) Bump(Extra(bs, runner), px::VsTeamRuns(opponent));
        if (const int opponent = Opponent(bs); opponent != 0 && IsPlayer(charged))
          Bump(Extra(fs, charged), px::VsTeamRunsAllowed(opponent));
      }
      if (k == 3) {
        // The game's own count, which the posting adds to his season's runs of
        // support (the season field beside his outs, not the outs).
        const int ownPitcher = CurrentPitcherOf(g, bs);
        // Run support belongs to the batting side's own pitcher, hence the lookup by bs where the
        // other pitchers come from fs.
        if (IsPlayer(ownPitcher)) Bump(Extra(bs, ownPitcher), px::RunSupportGameRuns);
      }
      // A responsible pitcher of 0 fails this test, and that is how an unearned run is left out
      // while the run allowed above still stands.
      if (IsPlayer(responsible)) {
        Bump(Player(fs, responsible).Pitching(k), pl::EarnedRuns);
        if (k == 2)
          if (const int opponent = Opponent(bs); opponent != 0)
            Bump(Extra(fs, responsible), px::VsTeamEarnedRuns(opponent));
      }
    } else if (k == 2) {
      Bump(Playoff(bs, runner).BattingExtra(), be::Runs);
      if (IsPlayer(charged)) Bump(Playoff(fs, charged).Pitching(), pl::RunsAllowed);
      if (IsPlayer(responsible)) Bump(Playoff(fs, responsible).Pitching(), pl::EarnedRuns);
    }

    // C5
    if (g.RbiCredited == 1) CreditRunBattedIn(g, k);
  }
}

void ReviewEarnedRunsAtGameEnd() {
  GameState& g = TheGame();
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  // Needs the score with the winning run already in it; called earlier, the home side would not
  // yet lead and nothing would be reviewed.
  if (!(g.Inning >= g.RegulationInnings && bs == 2 && g.RunsBySide[1] < g.RunsBySide[2])) return;
  if (g.Inning < 0 || g.Inning > kMaxInnings) return;
  const int inningRuns = g.RunsByInning[static_cast<std::size_t>(bs)][static_cast<std::size_t>(g.Inning)];
  const bool misplay = ErrorsThisInning(g, fs) > 0 || PassedBallsThisInning(g, fs) > 0;
  int counter = 0;
  // Begins at slot 4, where RecordScoringPlay puts a scored runner who carries an error mark.
  for (std::size_t i = 4; i <= 19; ++i) {
    const int pitcher = g.ResponsiblePitcher[i];
    // The slot less its error mark must be 3 or lower: slot 4 with a mark of 1 gives 3 and
    // qualifies, with a mark of 0 it gives 4 and the run stays earned.
    if (!(g.RunScored[i] == 1 && pitcher > 0 && g.RunnerOnBase[i] > 0 &&
          static_cast<int>(i) - g.ReachedOnError[i] <= 3 && inningRuns > 0 && misplay))
      continue;
    if (!IsPlayer(pitcher)) continue;
    if (!PlayoffGame()) {
      auto& record = Player(fs, pitcher);
      if (record.Pitching(3).Get(pl::EarnedRuns) >= 1 && counter <= inningRuns) {
        ++counter;
        // Undoes what CreditRun added in its two passes, so both lines must fall together to stay
        // in step. Runs allowed are left alone, since the run did score.
        Drop(record.Pitching(2), pl::EarnedRuns);
        Drop(record.Pitching(3), pl::EarnedRuns);
        // His line against the batting club took the run too.
        if (const int opponent = Opponent(bs); opponent != 0) Drop(Extra(fs, pitcher), px::VsTeamEarnedRuns(opponent));
      }
    } else if (pitcher <= kLineupPlayers) {
      auto line = Playoff(fs, pitcher).Pitching();
      const int atStart =
          g.GameStatLines[static_cast<std::size_t>(fs)][static_cast<std::size_t>(pitcher)].Pitching().Get(pl::EarnedRuns);
      // The earned runs are lowered only while they exceed the figure in GameStatLines: 5 against
      // 4 falls to 4, and 4 against 4 stays.
      if (line.Get(pl::EarnedRuns) > atStart) Drop(line, pl::EarnedRuns);
    }
  }
}

}  // namespace halvar::engine::scoring
