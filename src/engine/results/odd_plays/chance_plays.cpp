// The outfield and infield chance plays: the ball is placed, the fielder
// named and the opening lines written; the chance decisions settle the rest.
#include <string>

#include "engine/core/finder_state.h"
#include "engine/phrasing/openings.h"
#include "engine/phrasing/pickers.h"
#include "engine/core/game_services.h"
#include "engine/results/grounders/grounders.h"
#include "engine/results/grounders/play_state.h"
#include "engine/core/play_values.h"
#include "engine/results/odd_plays/odd_plays.h"
#include "engine/results/odd_plays/odd_plays_common.h"
#include "engine/running/continuation.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace {

using namespace odd_plays;
using enum ResultCode;

// Sets up a liner to the outfield or a grounder to the infield whose ending is decided elsewhere.
// Both resolvers count the at-bat, choose a fielder and a location, store his name and write the
// opening lines. InitialResultCode keeps the chance while ResultCode holds a provisional LineOut
// or GroundBall. Location and name must be settled before the lines, which read them. Each
// resolver leaves its continuation code set and then calls SettleContinuationIfUnwatched.
constexpr int kDrilledGroup = 370;       // "it's drilled"
constexpr int kLineDriveGroup = 40;      // "line drive"
constexpr int kHitsALineDriveGroup = 256;
constexpr int kFieldedByGroup = 153;     // "fielded by"
constexpr int kCheerSound = 60;
constexpr double kChanceCrowdLevel = 0.5;

// The first draw picks the field and the second may turn it around by the batter's hand. For hand
// 1, r = 15 goes to 9 when turn is 7 and to 7 when it is 8.
int OutfielderOfTheChance() {
  const auto& g = G();
  const int r = R(100);
  if (r <= 20) {
    const int turn = R(10);
    return g.BatterHand == 1 && turn <= 7 ? 9 : 7;  // a left-handed batter pulls it to right
  }
  if (r <= 45) {
    const int turn = R(10);
    return g.BatterHand == 2 && turn <= 7 ? 7 : 9;
  }
  return 8;
}

// To a line or a gap instead of straight at him, one time in three.
int LocationOfTheChance(int fielder) {
  if (R(3) != 1) return fielder;
  const bool gap = R(2) == 1;
  if (fielder == 7) return gap ? 78 : 70;
  // The center fielder has no foul line beside him, so both of his outcomes are gaps, 89 and 78.
  if (fielder == 8) return gap ? 89 : 78;
  return gap ? 89 : 90;
}

std::string HitWord() {
  const int r = R(10);
  if (r <= 2) return "lined";
  if (r <= 4) return StoredPhrase(kDrilledGroup);
  if (r <= 7) {
    static const char* const kWords[] = {"hard line drive", "it's roped hard", "line shot", "there's a shot",
                                         "it's ripped",     "it's lashed",     "it's drilled", "it's a rifle shot",
                                         "it's a bullet",   "it's a screamer", "hard smash",   "hard liner",
                                         "laced",           "lashed"};
    // The table holds 14 words, and a k from 15 up falls back to "lined". Adding a word means
    // raising this bound too.
    const int k = R(20);
    return k <= 14 ? kWords[k - 1] : "lined";
  }
  return platform::RTrim(StoredPhrase(kLineDriveGroup));
}

// The liner by the batter: "he lines it", "lined by Jones" and the like.
std::string LinerBy(const std::string& subject, const std::string& batter, bool firstName) {
  const int r = R(10);
  switch (r) {
    case 1: return subject + " hits a liner";
    case 2: return subject + " lines it";
    case 3: return "lined by " + batter;
    case 4: return firstName ? subject + " hits a line shot" : "line shot by " + batter;
    case 5: return subject + " lines one";
    default: return subject + " " + StoredPhrase(kHitsALineDriveGroup);
  }
}

void OpeningLines(const std::string& word) {
  auto& g = G();
  auto& f = Finder();
  const std::string where(f.LocationPhrases[Z(g.BallLocation)].Text());
  const int r = R(10);
  if (r <= 2) {
    const std::string subject = g.BatterNamed == 1 ? "he" : "";
    Line(LinerBy(subject, f.BatterName, false));
    const int favoured = R(5);
    // The side the call favours may hear the batter's first name. WritePlayLine puts this version
    // over the line just written, and LinerBy draws its wording afresh.
    if (f.FavouredSide == g.BattingSide && favoured == 1) {
      const std::string first = phrasing::FirstNameOf(g.BattingSide, g.CurrentBatter);
      WritePlayLine(LinerBy(first, first, true));
    }
    Line(where);
  } else if (r <= 5) {
    Line(word + "..");
    Line(where);
  } else if (r <= 7) {
    const int line = Line(word + " " + where);
    // Location and fielder are equal when the ball goes straight at him, so the line can name him
    // instead of the place. ChasingFielderName must already be set.
    if (g.BallLocation == g.BallFielder) {
      const std::string toward = R(10) == 1 ? " towards " : " to ";
      if (line != 0) WritePlayLine(word + toward + g.ChasingFielderName);
      g.FielderNamed = 1;
    }
  } else {
    Line(word + " " + where);
  }
}

}  // namespace

void ResolveOutfieldChance() {
  auto& g = G();
  g.ContinuationCode = OutfieldChanceContinue;
  CountAtBat();
  g.BallFielder = OutfielderOfTheChance();
  g.BallLocation = LocationOfTheChance(g.BallFielder);
  g.ChasingFielderName = FielderName(g.BallFielder);
  OpeningLines(HitWord());
  PhraseComingIn();
  g.InitialResultCode = OutfieldChance;
  g.ResultCode = LineOut;
  const int last = g.PlayLineCount;
  // The bounds test guards the per-line arrays, since the count is used as their index. The cheer
  // lands on the last line written.
  if (last >= 0 && last <= kMaxPlayLines) {
    g.LineCrowdSound[Z(last)] = kCheerSound;
    g.LineCrowdLevel[Z(last)] = kChanceCrowdLevel;
  }
  SettleContinuationIfUnwatched(true);
}

void ResolveInfieldChance() {
  auto& g = G();
  CountAtBat();
  g.ContinuationCode = InfieldChanceContinue;
  g.InitialResultCode = InfieldChance;
  g.ResultCode = GroundBall;
  Finder().GrounderForce = "S";
  seam::BeginGroundBallPlay();
  SharedPlay().GreatPlayMade = 0;
  g.ErrorOnPlay = false;

  // The location starts as the third argument and becomes the second when that is not zero and the
  // draw is 1. So place(5, 5, 50) gives 50, or 5 on a 1, while place(6, 0, 6) makes no draw and
  // stays at 6.
  const auto place = [&](int fielder, int line, int alongTheLine) {
    g.BallFielder = fielder;
    g.BallLocation = alongTheLine;
    if (line != 0 && R(3) == 1) g.BallLocation = line;
  };
  const int r = R(100);
  if (r <= 2) place(1, 0, 1);
  else if (r <= 40) place(5, 5, 50);
  else if (r <= 50) place(3, 3, 30);
  else if (r <= 65) place(6, 0, 6);
  else place(2, 0, 2);

  // The alignment can overrule the place chosen above. Its calls run in turn and the last one
  // wins: with the infield in, 6 may give way to 4.
  const InfieldAlign alignment = g.InfieldAlignment;
  if (alignment == InfieldAlign::InThird) {
    if (R(2) == 1) place(5, 5, 50);
  } else if (alignment == InfieldAlign::In) {
    if (R(5) == 1) {
      place(6, 0, 6);
      if (R(2) == 1) place(4, 0, 4);
    }
  } else if (alignment == InfieldAlign::Corners) {
    if (R(2) == 1) {
      place(5, 5, 50);
      if (R(2) == 1) place(3, 3, 30);
    }
  }

  g.ChasingFielderName = FielderName(g.BallFielder);
  if (g.SacrificeBuntOn != CallState::On) DescribeGrounderStart();
  else PhraseBunt();
  Line(StoredPhrase(kFieldedByGroup) + " " + g.ChasingFielderName);
  seam::CheckInfieldHit();
  // Set again after the shared ground-ball steps, so the play ends with this code whatever they
  // leave in it.
  g.ContinuationCode = InfieldChanceContinue;
  SettleContinuationIfUnwatched(true);
}

}  // namespace halvar::engine
