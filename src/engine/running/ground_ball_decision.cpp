// The grounder with a runner on third and fewer than two outs: does he go
// home, and if he goes, does the fielder throw home or take the sure play
// elsewhere. Also the relay man of throws from the outfield.
#include <string>

#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/common/grounder_calls.h"
#include "engine/running/continuation.h"
#include "engine/running/decisions.h"
#include "engine/running/frame.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::engine {

using namespace running;

namespace {

constexpr int kLowestChance = 1, kHighestChance = 99;
constexpr int kEraBefore = 1900;       // the early game: runners safer at home
constexpr double kEraFactor = 1.2;

struct Grounder {
  int fielder = 0;
  InfieldAlign alignment = InfieldAlign::Normal;
  bool sacrifice = false;
  bool squeeze = false;
  bool cornerFields() const { return fielder == 3 || fielder == 5; }
  bool infielderFields() const { return fielder >= 3 && fielder <= 6; }
};

Grounder ThisGrounder() {
  const GameState& g = G();
  return {g.BallFielder, g.InfieldAlignment, g.SacrificeBuntOn == CallState::On, g.SuicideSqueezeOn == CallState::On};
}

// The two halvings of luck of a squeeze at the corners.
int SqueezeLuck(int c) {
  if (R(2) == 1) c = Times(c, 0.7);
  if (R(2) == 1) c = Times(c, Rnd());
  return c;
}

// The runner's safe chance of scoring, in RunnerSafeChance[3].
void ComputeHomeChance(const Grounder& b) {
  auto& chance = S().RunnerSafeChance;
  const std::string& strength = Finder().GrounderForce;
  int c = strength == "S" ? 95 : strength == "M" ? 85 : 75;
  if (b.sacrifice && G().BasesOccupied == "13" && !b.squeeze) c = Times(c, 0.3);
  if (G().DiveFlag == 1) c = Times(c, 1.5);
  if (b.fielder == 5) c = Times(c, 0.9);
  if (b.fielder == 1 && !b.squeeze) c = Times(c, b.sacrifice ? 0.5 : 0.2);
  if (!b.sacrifice) {
    if (b.alignment == InfieldAlign::In && b.infielderFields()) c = Times(c, 0.3);
    if (b.alignment == InfieldAlign::Halfway && b.infielderFields()) c = Times(c, 0.8);
    if (b.alignment == InfieldAlign::Corners && b.cornerFields()) c = Times(c, 0.3);
    if (b.alignment == InfieldAlign::InThird && b.fielder == 5) c = Times(c, 0.3);
  }
  c += (Rating(3) - 5) * 3;
  const bool early = BattingTeamYear() < kEraBefore;
  if (early) c = Times(c, kEraFactor);
  c += R(5);
  c -= R(5);

  if (b.squeeze) {
    const int rating = (Rating(3) - 5) * 4;
    if (b.alignment == InfieldAlign::Corners) {
      c = (b.cornerFields() ? 50 : 70) + R(25) + rating;
      if (b.cornerFields()) c = SqueezeLuck(c);
    } else if (b.alignment == InfieldAlign::InThird) {
      c = (b.fielder == 5 ? 50 : 70) + R(25) + rating;
      if (b.fielder == 5) c = SqueezeLuck(c);
    } else if (b.alignment == InfieldAlign::In) {
      c = 55 + R(20) + rating;
    } else if (b.alignment == InfieldAlign::Normal) {
      c = 90 + rating;
    }
    // Any other alignment keeps the chance above; the era counts once more in every case.
    if (early) c = Times(c, kEraFactor);
  }
  chance[3] = c;
  for (int base = 1; base <= 3; ++base) chance[Z(base)] = Clamp(chance[Z(base)], kLowestChance, kHighestChance);
}

// A person's answer: yes sends him, no holds him.
SendHome SendFromAnswer(bool answer) { return answer ? SendHome::Sent : SendHome::Held; }

// The computer's send rules; a later rule that fires overwrites an earlier one.
SendHome ComputerSendsHome(const Grounder& b, int c) {
  const GameState& g = G();
  const int a = (TryForExtraBase() - 3) * 5;
  const bool firstAndSecond = Occupied(1) && Occupied(2);
  SendHome send = SendHome::Undecided;
  int r = R(10);
  if (c > 54 + r + a && S().RunMargin >= 0) send = SendHome::Sent;
  r = R(10);
  if (g.Outs <= 1 && c < 50 + r) send = SendHome::Held;
  r = R(10);
  if (c > 58 + r + a) send = SendHome::Sent;
  r = R(10);
  if (Occupied(1) && c > 45 + r) send = SendHome::Sent;
  r = R(10);
  if (g.Inning >= LastInning() - 2 && S().RunMargin < -3 && c < 70 + r) send = SendHome::Held;
  if (TryForExtraBase() == 0) send = SendHome::Held;
  r = R(10);
  if (b.alignment == InfieldAlign::In && c < 60 + r) send = SendHome::Held;
  r = R(10);
  if (b.alignment == InfieldAlign::Corners && !firstAndSecond && c < 60 + r && b.cornerFields()) send = SendHome::Held;
  r = R(10);
  if (b.alignment == InfieldAlign::InThird && !firstAndSecond && c < 60 + r && b.fielder == 5) send = SendHome::Held;
  int roll = R(100);
  if (b.fielder == 1 && roll <= 35) send = SendHome::Held;
  roll = R(100);
  if (b.fielder == 5 && roll <= 25) send = SendHome::Held;
  return send;
}

// The throw rules of the force at home with the bases loaded.
bool BasesLoadedThrow(const Grounder& b, int c, bool verdict) {
  const int forceRoll = R(4);
  if (c < 95 + forceRoll &&
      (b.alignment == InfieldAlign::In || (b.alignment == InfieldAlign::InThird && b.fielder == 5) ||
       (b.alignment == InfieldAlign::Corners && b.cornerFields())))
    verdict = true;
  if (b.alignment == InfieldAlign::Normal) {
    verdict = false;
    if (c < 20 + R(15)) verdict = true;
  } else if (b.alignment == InfieldAlign::Halfway) {
    if (c < 80 + R(19)) verdict = true;
  }
  if (G().Outs >= 2) verdict = false;
  return verdict;
}

// The computer's throw rules; a later rule that fires overwrites an earlier one.
bool ComputerThrowsHome(const Grounder& b, int c) {
  const GameState& g = G();
  const int d = (ThrowForRunners() - 3) * 5;
  const bool normalOrHalfway = b.alignment == InfieldAlign::Normal || b.alignment == InfieldAlign::Halfway;
  const bool loaded = g.BasesOccupied == "123";
  const int fieldingLead = FieldingRuns() - BattingRuns();
  bool verdict = false;
  int r = R(10);
  if (c < 80 + r + d) verdict = true;
  r = R(10);
  if (normalOrHalfway && fieldingLead > 3 && c > 40 + r) verdict = false;
  if (b.fielder == 4 || b.fielder == 6) {
    const int spread = R(15);
    if (b.alignment != InfieldAlign::In && c > 50 + spread) verdict = false;
  }
  if (b.cornerFields()) {
    if (b.alignment == InfieldAlign::In || b.alignment == InfieldAlign::Corners) {
      r = R(10);
      if (c < 85 + r + d) verdict = true;
    } else if (b.alignment == InfieldAlign::InThird) {
      r = R(10);
      if (b.fielder == 5 && c < 85 + r + d) verdict = true;
      else if (c > 30 + R(10)) verdict = false;
    } else {
      r = R(10);
      if (c > 25 + r) verdict = false;
    }
  }
  const int spread = R(15);
  if (g.Inning <= 5 && c > 85 + spread) verdict = false;
  r = R(10);
  if (g.Inning <= LastInning() - 2 && ScoreGap() >= 3 && c > 75 + r) verdict = false;
  r = R(10);
  if (ScoreGap() >= 3 && c > 55 + r) verdict = false;
  r = R(10);
  if (normalOrHalfway && Occupied(1) && b.fielder != 1 && c < 50 + r) verdict = false;
  if (ThrowForRunners() == 0) verdict = false;
  if (loaded) verdict = BasesLoadedThrow(b, c, verdict);
  if (b.alignment == InfieldAlign::Normal && !loaded) verdict = false;
  if (((g.Outs == 1 && !Occupied(1)) || g.Outs == 0) && g.Inning >= LastInning() - 1) {
    if (Tied()) verdict = true;
    if (S().RunMargin == -1) verdict = true;
  }
  if (b.alignment == InfieldAlign::In) verdict = true;
  if (b.alignment == InfieldAlign::Halfway && g.Inning >= LastInning()) verdict = true;
  return verdict;
}

// The lines the ground-ball play added, shown one by one.
void ShowLinesFrom(int first) {
  GameState& g = G();
  const int last = g.PlayLineCount;
  if (NobodyWatchesPlay()) return;
  for (int line = first; line <= last; ++line) {
    g.PlayLineCount = line;
    ShowLine();
  }
  g.PlayLineCount = last;
}

// The grounder played on by the ground-ball results, with the runner from
// third held or running home unchallenged.
void PlayTheGrounder() {
  const int before = G().PlayLineCount;
  seam::PlayGroundBallBySituation();
  StoreDescription();
  if (Running().RunnerSentHome == SendHome::Sent) {
    SetTarget(3, 4);
    SetCueIfNone(13);
  }
  ShowLinesFrom(before + 1);
  G().ContinuationCode = ResultCode::None;
}

}  // namespace

void DecideGroundBallRunners() {
  GameState& g = G();
  RunningState& s = S();
  StartDecision();
  s.RunnerSentHome = SendHome::Undecided;
  s.ThrowHome = false;
  s.ThrowError = false;

  const Grounder b = ThisGrounder();
  ComputeHomeChance(b);
  const int c = s.RunnerSafeChance[3];
  s.RunnerName = RunnerNameOn(3);

  // The send: a squeeze or a force at home sends him without a question.
  const bool automatic = b.squeeze || g.BasesOccupied == "123";
  if (automatic) {
    Finder().RunnerSent = true;
    s.RunnerSentHome = SendHome::Sent;
  } else if (!ComputerDecides(g.OffenseDecider)) {
    s.RunnerSentHome =
        SendFromAnswer(Ask("Send " + s.RunnerName + " home?" + ChanceText(true, c), g.BattingSide, RunnerOn(3)));
  } else {
    s.RunnerSentHome = ComputerSendsHome(b, c);
  }

  if (s.RunnerSentHome == SendHome::Sent) {
    if (!automatic) NewLineShown(s.RunnerName + " " + StoredPhrase(230));
    if (!ComputerDecides(g.DefenseDecider)) {
      s.ThrowHome = Ask("Throw home?" + ChanceText(false, std::abs(100 - c)), g.FieldingSide, RunnerOn(3));
    } else {
      s.ThrowHome = ComputerThrowsHome(b, c);
    }
    if (!s.ThrowHome) Shared().RunConceded = 1;
  }

  if (s.RunnerSentHome == SendHome::Held) {
    PlayTheGrounder();
    return;
  }
  if (!s.ThrowHome) {
    // Sent and not thrown at, or left undecided by the computer's rules.
    Shared().RunConceded = 1;
    Shared().OutAtHome = false;
    s.RunnerSentHome = SendHome::Sent;
    g.ContinuationCode = ResultCode::None;
    s.ThrowError = false;
    PlayTheGrounder();
    return;
  }
  s.Play.ThrewHomeOnGrounder = 1;
  ResolveGroundBallThrow();
}

void SetRelayFielder() {
  const GameState& g = G();
  const int fielder = g.BallFielder, location = g.BallLocation;
  const bool leadRunnerAhead = Occupied(3) || Occupied(2);
  int relay = 6;
  if (fielder == 7) {
    relay = leadRunnerAhead ? 5 : 6;
  } else if (fielder == 8) {
    if (location == 4 || location == 43 || location == 89) relay = 4;
    else if (location == 56 || location == 78) relay = leadRunnerAhead ? 5 : 6;
  } else if (fielder == 9) {
    relay = 4;
  }
  // The hits read the same man as the fielder covering the throw back in.
  Shared().RelayFielder = relay;
  Shared().CoveringFielder = relay;
}

}  // namespace halvar::engine
