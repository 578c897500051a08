// The pitcher's set and delivery: the intentional walk, a jam, a look at the
// runner, the sign, the count, the wind-up, the pitch's speed and its type.
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/commentary/commentary_common.h"
#include "engine/core/this_game_line.h"
#include "engine/commentary/commentary_parts.h"
#include "engine/core/finder_state.h"
#include "engine/core/play_values.h"
#include "engine/phrasing/commentary.h"
#include "engine/phrasing/play_lines.h"
#include "engine/phrasing/trimmed_phrases.h"
#include "engine/core/step_internal.h"
#include "league/files/daily_status_state.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"

namespace halvar::engine {

namespace commentary {

using enum ResultCode;

namespace {

namespace pr = records::player;

// An index outside the table reads as 0, which leaves the pitch speed sums unchanged.
int Daily(const league::DailyLongTable& table, int side, int player) {
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces) return 0;
  return table[Z(side)][Z(player)];
}

// Player 0 passes here although Player rejects it, because ChoosePitchType computes its ratio
// before it tests for a missing pitcher.
int Thrown(int side, int player) {
  if (side < 1 || side > kSides || player < 0 || player > kLineupPlayers) return 0;
  return G().PitchesThrown[Z(side)][Z(player)];
}

std::string CountText() { return std::to_string(G().Balls) + "-" + std::to_string(G().Strikes); }

// The names are copies taken for one delivery; a name is empty when its player is not found.
struct DeliveryNames {
  std::string batter, pitcher, pitcherFirst, pitcherFull, catcher;
};

// Last names lose only their trailing blanks, while pitcherFirst comes from FirstName and is
// trimmed at both ends. With no pitcher, pitcherFull is still a single blank rather than empty.
DeliveryNames Names() {
  const auto& g = G();
  DeliveryNames n;
  const auto* b = Player(g.BattingSide, g.CurrentBatter);
  n.batter = b ? platform::RTrim(b->Text(pr::LastName)) : std::string{};
  const auto* p = Player(g.FieldingSide, MoundPitcher());
  n.pitcher = p ? platform::RTrim(p->Text(pr::LastName)) : std::string{};
  n.pitcherFirst = FirstName(g.FieldingSide, MoundPitcher());
  n.pitcherFull = n.pitcherFirst + " " + n.pitcher;
  const auto* c = Player(g.FieldingSide, Fielder(g.FieldingSide, 2));
  n.catcher = c ? platform::RTrim(c->Text(pr::LastName)) : std::string{};
  return n;
}

// The count and delivery lines trim the pitcher's name at both ends; the
// delivery's own remarks (jam, runner, set) keep a leading blank.
DeliveryNames CountNames() {
  DeliveryNames n = Names();
  n.pitcher = platform::LTrim(n.pitcher);
  // Names joined the full name before the left trim, so it has to be built again or it would keep
  // the inner blank.
  n.pitcherFull = n.pitcherFirst + " " + n.pitcher;
  return n;
}

// Half the calls name the batter and leave the flag alone. The other half name the pitcher, unless
// he was already named in this play, when the batter takes his place; either way the pitcher then
// counts as named.
std::string FirstPitchPhrase(const DeliveryNames& n) {
  auto& s = State();
  if (R(2) == 1) return Phrase(203) + " " + n.batter;
  std::string text = Phrase(204) + " " + n.pitcher;
  if (s.PitcherNamedThisPlay == 1) text = Phrase(203) + " " + n.batter;
  s.PitcherNamedThisPlay = 1;
  return text;
}

// Draws of 1 and 2 name the batter, 3 to 5 the pitcher, and 6 to 10 nobody. The named flag is not
// touched here.
std::string PayoffText(const DeliveryNames& n) {
  const int r = R(10);
  if (r <= 2) return "the payoff pitch to " + n.batter;
  if (r <= 4) return "the payoff pitch from " + n.pitcher;
  if (r == 5) return n.pitcher + " with the payoff pitch";
  return "the payoff pitch";
}

// The count phrase groups by balls and strikes under the standard rules.
int CountGroup(int balls, int strikes) {
  // Rows are balls and columns strikes, so 3-1 reads row 3, column 1 and gives group 213. The 0 at
  // 0-0 is a filler: WriteCountLine sends that count to FirstPitchPhrase instead.
  static constexpr int kGroups[4][3] = {{0, 205, 206}, {207, 210, 211}, {208, 212, 214}, {209, 213, 215}};
  if (balls < 0 || balls > 3 || strikes < 0 || strikes > 2) return 0;
  return kGroups[balls][strikes];
}

}  // namespace

std::string SpecialtyName(int specialty) {
  const auto& names = league::League().names.PitchTypeNames;
  // Specialty numbers start at 100: 103 is entry 3 of the name table, and a player's 0 falls below
  // the range and gives "". The capitals matter, because ChoosePitchType compares the result with
  // capital names.
  const int k = specialty - 100;
  if (k < 0 || k >= static_cast<int>(names.size())) return {};
  return platform::UCase(platform::Trim(names[Z(k)]));
}

std::string Phrase83(int variant) { return platform::Trim(TrimmedPhrase(83, variant)); }

void WriteCountLine() {
  auto& g = G();
  auto& s = State();
  const DeliveryNames n = CountNames();
  const int balls = g.Balls, strikes = g.Strikes;
  // Rules with more than four balls or three strikes can reach counts the phrase table lacks, so
  // this branch builds its text from the numbers.
  if (g.BallsForWalk > 4 || g.StrikesForStrikeout > 3) {
    if (balls + strikes > 0) {
      NewLine("the " + CountText() + " pitch");
      const int payoff = R(3);
      // The payoff text needs a count where either the next ball or the next strike decides, and
      // then one draw in three. With five balls and four strikes allowed, that is 4-3.
      if (strikes + 1 == g.StrikesForStrikeout && balls + 1 == g.BallsForWalk && payoff == 1)
        Rewrite(PayoffText(n));
    } else {
      NewLine(FirstPitchPhrase(n));
    }
    s.PitchSpeedLine = LineCount();
    return;
  }
  // The line is opened empty so that each later step can replace its text with Rewrite without
  // adding a line.
  NewLine("");
  // Taken now, while the count line is the last one; the remark on the batter's eye below may add
  // another.
  s.PitchSpeedLine = LineCount();
  if (balls == 0 && strikes == 0) {
    Rewrite(FirstPitchPhrase(n));
    if (R(3) == 1) Rewrite("the first pitch to " + n.batter);
  } else {
    Rewrite(Phrase(CountGroup(balls, strikes)));
    if (balls == 3 && strikes == 0) {
      const double u = Rnd();
      const int a = R(3);
      const auto* b = Player(g.BattingSide, g.CurrentBatter);
      const int walks = b ? b->RealBattingTotals().Get(records::batting_line::Walks) : 0;
      const int strikeouts = b ? b->RealBattingTotals().Get(records::batting_line::Strikeouts) : 0;
      // The ratio must beat a random bar between 1 and 2. With 90 walks and 59 strikeouts it is 90
      // / 60 = 1.5, so the remark passes when u is under 0.5. The added 1 keeps the divisor above
      // zero for a batter with no strikeouts.
      if (a == 1 && walks >= 50 &&
          static_cast<float>(u + 1) < static_cast<float>(walks) / static_cast<float>(strikeouts + 1))
        NewLine(n.batter + (R(10) <= 3 ? " is a patient hitter" : " has a good eye"));
    }
    if (balls == 3 && strikes == 2 && R(3) == 1) Rewrite(PayoffText(n));
  }
  // Half the time the text is replaced by one built around the count. It names the pitcher except
  // when he was already named, and the flag set at the end keeps WriteDeliveryLine from naming him
  // again on this pitch.
  if (R(2) == 1) {
    const std::string count = CountText();
    if (balls == 0 && strikes == 0) {
      const int r = R(10);
      Rewrite(r <= 2 ? "first pitch from " + n.pitcher
                     : r == 3 ? "first offering from " + n.pitcher : n.pitcher + " with the first pitch");
    } else if (s.PitcherNamedThisPlay == 1) {
      Rewrite(R(10) == 1 ? "the " + count : "the " + count + " pitch");
    } else {
      const int r = R(10);
      if (r == 1) Rewrite(count + " from " + n.pitcher);
      else if (r == 2) Rewrite(count + " from " + n.pitcherFull);
      else if (r == 3) Rewrite("the " + count + " from " + n.pitcher);
      else if (r == 4) Rewrite("the " + count + " offering from " + n.pitcher);
      else Rewrite(n.pitcher + " with the " + count);
    }
    s.PitcherNamedThisPlay = 1;
  }
}

// A line is written only when a coin flip allows it, the pitcher is still unnamed in this play and
// the count is past 0-0. It has to run after WriteCountLine, which may name him first.
void WriteDeliveryLine() {
  auto& g = G();
  auto& s = State();
  const DeliveryNames n = CountNames();
  // The second variant of group 83 is "with the pitch" from the first
  // delivery on, for every later reader; written once, so the trimmed
  // copy is not rebuilt every pitch.
  constexpr std::string_view kWithThePitch = "with the pitch";
  auto& phrases = league::League().phrases.PlayByPlayPhrases;
  if (phrases[83][2] != kWithThePitch) phrases.Set(83, 2, std::string(kWithThePitch));
  const bool narrator = league::League().setup.GameSetup.Get(records::game_setup::UseNarrator) == 1;
  std::string p = n.pitcher;
  // From here p is the short name, the first name in one of seven draws for the favoured side,
  // while m may become the full name. Phrases that use p therefore never carry the full name.
  const int first = R(7);
  if (Bias() == g.FieldingSide && first == 1) p = n.pitcherFirst;
  std::string m = p;
  if (R(10) == 1) m = n.pitcherFull;
  // Set before the early return, so the message text holds the pitcher's name even when no
  // delivery line follows.
  league::League().MessageText = m;
  const int a = R(2);
  if (!(a == 1 && s.PitcherNamedThisPlay == 0 && g.Balls + g.Strikes > 0)) return;
  const std::string& b = n.batter;
  const bool runnerOn = Runners() > 0;
  NewLine("");
  // The speed line moves from the count line to this one.
  s.PitchSpeedLine = LineCount();
  const int v = R(6);
  switch (v) {
    case 1: {
      const int w = R(10);
      static constexpr const char* kVerbs[] = {"", " pitches", " deals", " throws", " fires", " delivers", " offers"};
      // Draws 1 to 6 index the verbs, whose entry 0 is a filler; 7 to 10 use a stored phrase
      // instead, so the array is never read past its end.
      Rewrite(w <= 6 ? m + kVerbs[w] : Phrase(82) + " " + p);
      break;
    }
    case 2: {
      const int w = R(10);
      if (w == 1) Rewrite(runnerOn || narrator ? m + " kicks and throws" : m + " winds and deals");
      else if (w == 2) Rewrite(m + " kicks and delivers");
      else if (w == 3) Rewrite(m + " kicks and deals");
      else if (w == 4) Rewrite(m + " kicks and throws");
      else if (w == 5) Rewrite(m + " works");
      else {
        // The phrase is drawn before the narrator test, so the draw is used up even when the fixed
        // text wins.
        const int variant = formulas::RandomSpread(10);
        const std::string phrase = Phrase83(variant);
        Rewrite(narrator ? m + " kicks and throws" : m + " " + phrase);
      }
      break;
    }
    case 3: {
      const int w = R(10);
      if (w == 1) Rewrite(m + " pitches to " + b);
      else if (w == 2) Rewrite(m + " fires to " + b);
      else if (w == 4) Rewrite(p + " to " + b);
      else if (w == 5) Rewrite("here's the pitch to " + b);
      else Rewrite("the pitch to " + b);
      // Draws of 3 and 6 to 10 end here, which makes this plain form six in ten.
      break;
    }
    case 4: {
      // With a runner on, or with the narrator in use, the wind-up is not mentioned and the pitch
      // stays on one line.
      if (runnerOn || narrator) {
        Rewrite("the pitch to " + b);
        break;
      }
      const int w = R(10);
      Rewrite(w == 1 ? m + " winds" : w == 2 ? "the wind-up" : "here's the wind-up");
      NewLine("and the pitch");
      break;
    }
    case 5: {
      const int w = R(10);
      Rewrite(w <= 2 ? "the pitch" : w <= 4 ? "here's the delivery" : w == 5 ? "here it comes" : "here's the pitch");
      break;
    }
    default: {
      const int w = R(10);
      static constexpr const char* kHeads[] = {"",
                                               "the offering from ",
                                               "the delivery from ",
                                               "here's the offering from ",
                                               "here's the delivery from ",
                                               "here's the pitch from "};
      Rewrite((w <= 5 ? std::string(kHeads[w]) : std::string("the pitch from ")) + p);
      break;
    }
  }
}

// Starts from the pitcher's fastball speed and adds his form and luck; the result is a base speed
// that ChoosePitchType lowers afterwards, so this must run first.
void DrawPitchSpeed() {
  auto& g = G();
  const int side = g.FieldingSide, p = MoundPitcher();
  const auto* rec = Player(side, p);
  auto& d = league::DailyStatus();
  int speed = rec ? rec->Get(pr::FastballSpeed) : 0;
  speed += Daily(d.DailyForm, side, p);
  // Two separate draws, one added and one taken away, give a swing of -2 to +2 that centres on 0.
  speed += R(3);
  speed -= R(3);
  if (R(20) == 1) {
    speed += R(2);
    speed -= R(2);
  }
  const int velocity = Daily(d.DailySpeedAdjustment, side, p);
  speed += velocity;
  // On one pitch in five the day's speed adjustment counts twice, for better or worse.
  if (R(5) == 1) speed += velocity;
  const int thrown = Thrown(side, p), estimate = Daily(d.GameEPC, side, p);
  // Each mark passed costs one more unit of speed. With an estimate of 90 and 105 pitches thrown,
  // the marks at 97 and 104 are passed and the one at 111 is not, so the speed drops by 2.
  for (int k : {7, 14, 21})
    if (thrown > estimate + k) --speed;
  SharedPlay().PitchSpeed = speed;
}

// Works in layers: tiredness, an ordinary type, the pitcher's specialty, then the spoken line and
// the speed history. Each later layer may overwrite the type or speed of an earlier one, so their
// order decides the outcome.
bool ChoosePitchType() {
  auto& g = G();
  auto& s = State();
  auto& play = SharedPlay();
  const int side = g.FieldingSide, p = MoundPitcher();
  auto& d = league::DailyStatus();
  // The added 1 keeps the divisor above zero when the estimate is 0.
  const double f = static_cast<double>(Thrown(side, p)) / (Daily(d.GameEPC, side, p) + 1);
  static constexpr double kRatios[] = {1.2, 1.15, 1.1, 1.05, 1.0, 0.95, 0.9};
  // The ratios run from high to low and the first one beaten ends the search, so only one penalty
  // applies. 96 pitches against an estimate of 89 give 96 / 90 = 1.07, which beats 1.05 at k = 3
  // and costs 4.
  for (int k = 0; k < 7; ++k)
    if (f > kRatios[k]) {
      play.PitchSpeed -= 7 - k;
      break;
    }
  // Kept after the tiredness penalty but before the cuts for a changeup or curve, so a specialty
  // pitch is not slowed twice.
  const int saved = play.PitchSpeed;
  const int r = R(100);
  if (r <= 10) {
    play.PitchType = "CHANGE";
    play.PitchSpeed -= 10;
    // A hard thrower's changeup is held down: 97 less 10 is 87, over the limit, and becomes 84 or
    // 85. The curve below works alike and lands on 89 to 91.
    if (play.PitchSpeed > 85) play.PitchSpeed = 83 + R(2);
  } else if (r <= 35) {
    play.PitchType = "CURVE";
    play.PitchSpeed -= 7;
    if (play.PitchSpeed > 90) play.PitchSpeed = 88 + R(3);
  } else {
    play.PitchType = "FASTBALL";
  }
  // A pitch thrown at the batter that hits him is a fastball.
  const bool purposeHit = Code(HitByPitch) && Finder().ThrowingAtBatter == 1;
  if (purposeHit) play.PitchType = "FASTBALL";
  // Type and speed have been set by now even without a pitcher; false tells the caller to write
  // nothing further.
  if (p == 0) return false;
  const auto* rec = Player(side, p);
  const int year = rec ? rec->Get(pr::Year) : 0;
  const int specialty = rec ? rec->Get(pr::SpecialtyPitch) : 0;
  const std::string kind = SpecialtyName(specialty);
  if (kind == "CHANGE") {
    play.PitchType = "CHANGE";
  } else if (kind == "KNUCKLE") {
    if (R(100) <= 70) {
      play.PitchType = "KNUCKLE";
      // A knuckleball takes 61 to 75 whatever the pitcher's own speed.
      play.PitchSpeed = 60 + R(15);
    }
  } else if (kind == "SPIT") {
    const int a = R(10), b = R(5);
    // One in ten for any year; before 1931 the second draw adds a chance of one in five, for 28 in
    // 100 altogether.
    if (a == 1 || (b == 1 && year < 1931)) {
      play.PitchType = "SPIT";
      play.PitchSpeed = saved - R(6);
    }
  } else if (!kind.empty() && kind != "FASTBALL") {
    // Other specialties replace the ordinary type a quarter of the time, 1 to 4 below the saved
    // speed. A fastball specialist is left out here and marked at the end.
    if (R(100) <= 25) {
      play.PitchType = kind;
      play.PitchSpeed = saved - R(4);
    }
  }
  {
    const int a = R(20), b = R(10);
    // This can turn any earlier choice into a spitball for early years, without changing its
    // speed. For 1910 the draw a must be 11 or more, so the chance is one in twenty; from 1920 on
    // it cannot happen.
    if (b == 1 && year < 1900 + a) play.PitchType = "SPIT";
  }
  const std::string& type = play.PitchType;
  // The percentage chance that the type gets a spoken line. Fastballs at 85 or less score 0 and go
  // unmentioned, but one thrown on purpose at the batter scores 100.
  int w = 0;
  if (type == "KNUCKLE") w = 90;
  else if (type == "CURVE" || type == "CHANGE" || type == "CUTTER" || type == "SLIDER" || type == "SCREW" ||
           type == "SPIT" || type == "FORKBALL")
    w = 30;
  else {
    w = play.PitchSpeed <= 85 ? 0 : 20;
    if (purposeHit) w = 100;
  }
  // Doubling turns 30 into 60; a knuckleball's 180 simply means the line is certain.
  if (g.PitchByPitchMode == 1) w *= 2;
  if (R(100) <= w && g.PitchingMode != PitchingMode::Pitchout) {
    static constexpr struct {
      const char* type;
      int group;
    } kLines[] = {{"FASTBALL", 238}, {"CURVE", 239}, {"SLIDER", 240}, {"CHANGE", 241},
                  {"KNUCKLE", 242},  {"SPIT", 243},  {"SCREW", 244}};
    // The lower-case name is the fallback for types without a phrase group, such as "cutter" or
    // "forkball".
    std::string text = platform::LCase(type);
    for (const auto& line : kLines)
      if (type == line.type) text = Phrase(line.group);
    NewLine(text);
    if (type == "SPIT") {
      const int a = R(10);
      if (a == 1 && year > 1949) {
        NewLine("suspicious pitch there");
        if (R(3) == 1) Rewrite("that one didn't look legal");
      }
    }
    // Decides whether the pitch is called a mistake. The result is already known: a home run lifts
    // the chance to about one in a hundred, other hits to about one in a thousand, and balls,
    // strikes, fouls, walks and strikeouts rule it out.
    bool m = R(3000) == 1;
    if (Code(HomeRun)) {
      if (R(100) == 1) m = true;
    } else if (CodeIn({Single, Double, Triple})) {
      if (R(1000) == 1) m = true;
    } else if (CodeIn({Strikeout, Walk, StrikeoutReached, Ball, Strike, Foul})) {
      m = false;
    }
    if (m) {
      const int h = R(10);
      // The first two outcomes also change the pitch type to match the words, which affects the
      // speed history below; "meatball" keeps the type. None of them alters the speed.
      if (h <= 5) {
        play.PitchType = "CURVE";
        Rewrite("hanging curve");
        if (R(4) == 1) Rewrite("floater");
      } else if (h <= 8) {
        play.PitchType = "FASTBALL";
        Rewrite("right down the middle");
      } else {
        Rewrite("meatball");
      }
    }
    // The type line, or a remark added after it, now becomes the speed line.
    s.PitchSpeedLine = LineCount();
  }
  // Above 99, half the pitches drop to 97 to 99. The rarer second draw comes last, so its 101 to
  // 103 stands even if the first one lowered the speed.
  if (play.PitchSpeed > 99) {
    if (R(2) == 1) play.PitchSpeed = 100 - R(3);
    if (R(200) == 1) play.PitchSpeed = 100 + R(3);
  }
  if (play.PitchType == "FASTBALL") {
    auto& recent = g.RecentPitchSpeeds[Z(g.FieldingSide)];
    // Slot 1 is the newest speed and slot 5 the oldest. Copying from the top down moves each value
    // before its slot is overwritten; the other direction would spread slot 1 through them all.
    for (int k = 5; k >= 2; --k) recent[Z(k)] = recent[Z(k - 1)];
    recent[1] = play.PitchSpeed;
    // The results tell a fastball specialist's heater apart.
    if (kind == "FASTBALL") play.PitchType = "FAST";
  }
  return true;
}

namespace {

// The series of the game in progress in the current bracket, when it is a playoff game.
struct SeriesNow {
  bool found = false;
  int winsA = 0, winsB = 0, teamA = 0, teamB = 0, round = 0, winsNeeded = 0;
};

// Finds the series between today's two clubs; everything stays 0 and found stays false outside a
// playoff or without a valid bracket.
SeriesNow CurrentSeries() {
  SeriesNow now;
  if (!Playoff()) return now;
  const auto& po = league::League().playoffs;
  const int bracket = po.CurrentBracket;
  if (bracket < 1 || bracket >= static_cast<int>(po.PlayoffTable.size())) return now;
  const auto& rec = po.PlayoffTable[Z(bracket)];
  namespace pf = records::playoff;
  const int v = SideTeam(1), h = SideTeam(2);
  for (int series = 1; series <= records::playoff::kSeries; ++series) {
    const int a = rec.Get(pf::FirstEntrants, Z(series)), b = rec.Get(pf::SecondEntrants, Z(series));
    // The clubs may be entered in either order, so winsA belongs to teamA, which need not be side
    // 1. The loop runs on after a match, so if the pair meets twice the higher-numbered series is
    // kept.
    if (!((a == v && b == h) || (a == h && b == v))) continue;
    now.found = true;
    now.teamA = a;
    now.teamB = b;
    now.winsA = rec.Get(pf::FirstEntrantWins, Z(series));
    now.winsB = rec.Get(pf::SecondEntrantWins, Z(series));
    now.round = records::playoff::RoundOf(series);
    now.winsNeeded = rec.Get(pf::WinsNeeded, Z(now.round));
  }
  return now;
}

}  // namespace

PlayoffSeriesView PlayoffSeries() {
  const SeriesNow now = CurrentSeries();
  return {now.found, now.winsA, now.winsB, now.teamA, now.teamB, now.round, now.winsNeeded};
}

}  // namespace commentary

using namespace commentary;

// Settles the count first, then tells the delivery in order: jam, look at the runner, set, count,
// delivery, type. Later steps rely on earlier ones through the last line written and
// PitcherNamedThisPlay. An intentional walk leaves early with its own lines.
void AddPitchDeliveryCommentary() {
  auto& g = G();
  auto& s = State();
  auto& play = SharedPlay();
  const int side = g.FieldingSide;
  const auto* current = Player(side, g.CurrentPitcher);
  if (current == nullptr || current->Get(records::player::SpecialtyPitch) == 0) return;
  // A decided walk or strikeout is told from the count it ends.
  if (Code(ResultCode::Walk) && g.Balls < g.BallsForWalk - 1) g.Balls = g.BallsForWalk - 1;
  // A strikeout that arrives with one strike against a limit of three is raised to two. This
  // changes the game's own count, which the lines below read.
  if (CodeIn({ResultCode::Strikeout, ResultCode::StrikeoutReached}) && g.Strikes < g.StrikesForStrikeout - 1)
    g.Strikes = g.StrikesForStrikeout - 1;
  play.PitchSpeed = 0;
  // Taken afresh from the fielding positions; the check at the top used the number stored before.
  g.CurrentPitcher = MoundPitcher();
  const int p = g.CurrentPitcher;
  // A provisional value, the next line to be written; the count, delivery and type steps move it
  // when they write.
  s.PitchSpeedLine = LineCount() + 1;
  DrawPitchSpeed();
  DeliveryNames n = Names();
  if (g.IntentionalWalkOn == CallState::On) {
    const std::string batter = Finder().BatterName;
    const int r = R(10);
    if (r <= 2) NewLine(Phrase(356) + " " + batter);
    else if (r == 3) NewLine("they're not going to pitch to " + batter);
    else if (r == 4) NewLine("they're putting " + batter + " on");
    else if (r == 5) NewLine("they'll give " + batter + " a free pass");
    else NewLine("they won't pitch to " + batter);
    // With the walk on but another result, the batter swung, so the pitch is counted here before
    // the early return.
    if (!Code(ResultCode::IntentionalWalk)) {
      if (p >= 0 && p <= kLineupPlayers) ++g.PitchesThrown[Z(side)][Z(p)];
      NewLine(batter + " took a swing at one!");
    }
    return;
  }
  // The text lists the occupied bases as digits, "13" for first and third. The jam, steal and
  // playoff tests below all read it, so it must be set before them.
  g.BasesOccupied = OccupiedBasesText();
  Finder().BatterName = n.batter;
  Finder().PitcherName = n.pitcher;
  Finder().FielderName = n.catcher;
  const std::string& pitcher = n.pitcher;
  {
    // The draws loosen or tighten the meaning of a jam: 2 or 3 runners on, inning 5 to 8 or later,
    // a margin of at most 1 or 2 runs, and at least 1 to 3 batters faced.
    const int a = R(5), b = R(3), c = R(2), d = R(4), e = R(2);
    const int faced = this_game::Pitching(side, p, records::pitching_line::BattersFaced);
    if (a == 1 && faced >= b && static_cast<int>(g.BasesOccupied.size()) >= c + 1 && g.Inning >= d + 4 &&
        std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= e)
      NewLine(R(10) <= 2 ? pitcher + " in a jam" : pitcher + " is in a jam");
  }
  if (R(3) < 3) {
    const std::string& bases = g.BasesOccupied;
    const auto& chance = g.StealSuccessChance;
    if (bases == "1" || bases == "13") {
      // The chance must beat a bar of 41 to 65, so a good base stealer draws more looks: at 45,
      // the four draws from 1 to 4 pass, or 4 in 25.
      if (chance[1] > 40 + R(25)) {
        NewLine(pitcher + " " + Phrase(86));
        const int both = R(4);
        if (bases == "13" && both == 1) Rewrite(pitcher + " " + Phrase(87));
      }
    } else if (bases == "2" || bases == "3") {
      // The single digit in the text becomes the index of that runner's base, so "3" reads
      // chance[3].
      if (chance[Z(bases[0] - '0')] > 40 + R(25)) NewLine(pitcher + " " + Phrase(88));
    } else if (bases == "12") {
      // With first and second occupied, the lead runner's chance decides. Second and third, or
      // loaded bases, bring no look.
      if (chance[2] > 40 + R(25)) NewLine(pitcher + " " + Phrase(87));
    }
  }
  if (R(5) == 1) {
    NewLine("");
    std::string a = pitcher;
    if (R(7) == 1 && side == Bias() && !Nickname(side, p).empty())
      a = league::TeamLoader().PlayerNicknames[Z(side)][Z(p)];
    if (R(5) == 1) {
      const auto* rec = Player(side, p);
      a = rec && rec->Get(records::player::Throws) == "L" ? "the lefty" : "the righty";
    }
    // The nickname or "the lefty" is used one time in three; the first name of a favoured pitcher
    // is tested last and overrides it.
    std::string m = pitcher;
    if (R(3) == 1) m = a;
    const int first = R(7);
    if (Bias() == side && first == 1) m = n.pitcherFirst;
    league::League().MessageText = m;
    const int r = R(10);
    static constexpr const char* kSet[] = {"",          " is set",   " sets",      " toes the rubber",
                                           " gets the sign", " has the sign", " stares in", " is ready"};
    if (r <= 7) Rewrite(m + kSet[r]);
    else if (r == 8) Rewrite(m + " gets the sign from " + n.catcher);
    else Rewrite(m + " " + Phrase(148) + " " + n.catcher);
    const std::size_t length = m.size();
    const std::string here = PlayLineText(LineCount()), before = PlayLineText(LineCount() - 1);
    // When the line before opens with the same name, the new one is shortened to avoid repeating
    // it: after "Smith is in a jam", "Smith sets" may become "he's set".
    if (here.substr(0, length) == before.substr(0, length)) {
      const int w = R(10);
      static constexpr const char* kShort[] = {"",           "he's set",     "toes the rubber",
                                               "gets the sign", "has the sign", "stares in for the sign",
                                               "he's ready"};
      if (w <= 6) Rewrite(kShort[w]);
      else if (w <= 8) Rewrite("he gets the sign from " + n.catcher);
      else Rewrite("sets");
    }
    if (R(20) == 1) {
      NewLine(Phrase(149));
      NewLine(Phrase(150));
    }
  }
  // With a sacrifice bunt on the count is not told, so it cannot use up the pitcher's name before
  // the delivery line.
  if (g.SacrificeBuntOn != CallState::On) WriteCountLine();
  WriteDeliveryLine();
  if (g.PitchingMode == PitchingMode::Pitchout) SetPlayLineCue(LineCount(), 1);
  if (!ChoosePitchType()) return;
  if (Playoff() && g.BattingSide == 1 && g.Inning == 1 && g.BasesOccupied.empty() && g.RunsBySide[1] == 0 &&
      g.Outs == 0) {
    const PlayoffSeriesView series = PlayoffSeries();
    const int game = series.winsA + series.winsB + 1;
    // Only a deciding game passes. With four wins needed, games 1 to 6 give 1, 1, 2, 2, 3 and 3,
    // while game 7 gives 3.5 + 0.5 = 4.
    if (series.found && series.winsNeeded == static_cast<int>(game / 2.0 + 0.5)) {
      if (R(10) <= 2) NewLine("we're under way with game " + std::to_string(game));
      else NewLine("game " + std::to_string(game) + " is under way..");
    }
  }
  // Placed last so that the cue lands on the final line, whichever step wrote it.
  SetPlayLineCue(LineCount(), 1);
}

constinit platform::Seam<void()> commentary_seam::AddPitchDeliveryCommentary{&engine::AddPitchDeliveryCommentary};

}  // namespace halvar::engine
