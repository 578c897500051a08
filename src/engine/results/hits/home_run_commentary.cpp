// The announcer's remarks after a home run's call: the no-hitter gone, the
// grand slam, the game-winner, the leadoff and multi-homer lines, the runners
// scoring, the pitch, the wind, the season, opponent and month counts, the
// cycle, the park, the distance, the score and the first pitch.
#include <array>

#include "engine/phrasing/pickers_common.h"
#include "engine/phrasing/play_lines.h"
#include "engine/scoring/scoring.h"
#include "engine/results/common/credits.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/hits/hits_internal.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"

namespace halvar::engine::hits {

namespace {

// The cast checks nothing, and a negative int would become a huge index, so range tests belong in
// the caller, as AddMonthCountLine does for its month.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Most lines compare this with FieldingSide rather than BattingSide, so any value other than the
// fielding side gets the excited wording.
int Bias() { return phrasing::BiasSide(); }
const std::string& Batter() { return Finder().BatterName; }
// The set picks the span that is counted: set 3 feeds the line about the day, set 2 the one about
// the season.
int OwnSideGrandSlams(int set) {
  return BatterRecord().BattingExtra(set).Get(records::batting_extras::GrandSlams);
}

// Only an exact total counts: number 61 earns the exclamation and the highlight, number 62 does
// not.
constexpr std::array kMilestoneHomers = {40, 50, 60, 61, 70, 73, 80};

// The Milwaukee park's mascot is a figure of our own making.
constexpr std::string_view kHomeMascot = "Old Barley";

}  // namespace

void AddNoHitterBrokenLine() {
  auto& g = G();
  // This home run must already be in the hit total, since a count of 1 means it is the side's
  // first hit. One pitcher used means the no-hitter was his alone. From the ninth inning on the
  // play is also marked as a highlight.
  if (HitsOfSide(g.BattingSide) == 1 && g.PitchersUsedCount[Z(g.FieldingSide)] == 1 && g.Inning > 4) {
    Append(Phrase(361));
    if (g.Inning >= 9) g.HighlightPlay = true;
  }
}

void RecastCallLine() {
  if (R(3) == 1) {
    Replace("Home Run");
    if (Bias() != G().FieldingSide) Bang();
  }
  // This draw is separate from the one above, so the phrase can take the place of "Home Run" just
  // written.
  if (R(10) == 1) Replace(Phrase(217));
}

void AddGrandSlamLines() {
  auto& g = G();
  // BasesOccupied holds one digit for each runner's base, so "123" is bases loaded. It must still
  // show the bases as they stood before the runners scored.
  if (g.BasesOccupied != "123") return;
  Replace(Phrase(216));
  if (OwnSideGrandSlams(3) == 2) {
    Append("his 2nd of the day!");
    g.HighlightPlay = true;
  }
  const int season = OwnSideGrandSlams(2);
  if (!Playoff() && season >= 4) {
    Append("grand slam number" + platform::Str(season) + " on the season!");
    g.HighlightPlay = true;
  }
}

void CheckWalkOffHomeRun(HomeRunCommentary& c) {
  auto& g = G();
  // The later remarks read WalkOff and mostly stay silent when it is 1, so this check has to run
  // before them.
  c.WalkOff = 0;
  const int onBase = static_cast<int>(g.BasesOccupied.size());
  // The size of BasesOccupied is the number of runners, and the 1 is the batter. The home run's
  // own runs must not be in RunsBySide yet. Trailing 3 to 5 in the ninth with "12" on base gives 3
  // + 2 + 1 = 6, which beats 5 and wins the game.
  if (g.RunsBySide[Z(g.FieldingSide)] < g.RunsBySide[Z(g.BattingSide)] + onBase + 1 && g.Inning >= 9 &&
      g.BattingSide == 2 && g.Outs < 3) {
    c.WalkOff = 1;
    const std::string nick = Nickname(g.BattingSide, g.CurrentBatter);
    // A nickname shorter than two characters counts as none, and the batter's ordinary name is
    // used.
    const std::string hero = nick.size() >= 2 ? nick : Batter();
    if (R(10) <= 3) Append(hero + " wins it for " + TeamCity(BattingTeamNumber()));
    else Append(hero + " " + PhraseTrimmed(236));
    g.HighlightPlay = true;
  }
}

void AddLeadoffHomeRunLine() {
  auto& g = G();
  // Only side 1 in the first inning can qualify. The score test needs RunsBySide from before this
  // home run is counted; once its run is added the line could not appear.
  if (g.BattingSlot[Z(g.BattingSide)] == 1 && Bias() != g.FieldingSide && g.Inning == 1 && g.BattingSide == 1 &&
      g.Outs == 0 && g.RunsBySide[Z(g.BattingSide)] == 0)
    Append(Phrase(323));
}

void AddMultiHomerLines(HomeRunCommentary& c) {
  auto& g = G();
  // GameHomeRuns includes this home run, so 1 means there is nothing to count. The test also keeps
  // the index below from going negative.
  if (c.GameHomeRuns <= 1 || c.WalkOff != 0) return;
  // Past the sixth the ordinal is left out, the blanks around it kept.
  static constexpr std::array<const char*, 5> kGameOrdinals = {"2nd", "3rd", "4th", "5th", "6th"};
  // The table starts at the second home run, so 4 in the game reads entry 2, "4th".
  const std::string ord = c.GameHomeRuns <= 6 ? kGameOrdinals[Z(c.GameHomeRuns - 2)] : "";
  const int v = R(10);
  Append(v <= 2   ? "his " + ord + " HR of the game"
         : v <= 4 ? "his " + ord + " HR on the day"
         : v <= 6 ? "his " + ord + " HR today"
                  : "that's his " + ord + " HR of the game");
  if (Bias() != g.FieldingSide) Bang();
  if (c.GameHomeRuns < 3) return;
  const std::string first = FirstName(g.BattingSide, g.CurrentBatter);
  const std::string last = platform::Trim(LastName(g.BattingSide, g.CurrentBatter));
  // The name is settled in steps, and the last one that applies wins: the usual name, first and
  // last name, first name alone, then the nickname.
  c.CallName = Batter();
  if (R(3) == 1) c.CallName = first + " " + last;
  {
    // Both draws are made before the test, so the number of draws does not depend on the side or
    // the bias.
    const int a = R(5), b = R(5);
    if (((a == 1 && g.BattingSide == 2) || Bias() != g.FieldingSide) && b == 1) c.CallName = first;
  }
  {
    const int a = R(3), b = R(2);
    const std::string nick = Nickname(g.BattingSide, g.CurrentBatter);
    // The nickname must have more than three characters and not be blank, or the name chosen so
    // far stays.
    if (((a == 1 && g.BattingSide == 2) || Bias() != g.FieldingSide) && b == 1 && !platform::Trim(nick).empty() &&
        nick.size() > 3)
      c.CallName = nick;
  }
  Append(PhraseRTrimmed(328) + " " + c.CallName + "!");
  // When the call leans to the fielding side, this plainer line takes the place of the one with
  // the exclamation.
  if (Bias() == g.FieldingSide) Replace("what a day for " + Batter());
  g.HighlightPlay = true;
}

void AddRunnerScoresLines(const HomeRunCommentary& c) {
  if (c.WalkOff != 0) return;
  // Counting down from third names the lead runner first. Scorers is indexed by base, and an entry
  // of 0 or less means nobody scored from there.
  for (int base = 3; base >= 1; --base)
    if (const int runner = c.Scorers[Z(base)]; runner > 0)
      Append(LastName(G().BattingSide, runner) + " " + PhraseRTrimmed(400));
}

void AddPitchLines(const HomeRunCommentary& c) {
  auto& g = G();
  const auto& sp = SP();
  {
    const int a = R(3), b = R(10);
    // The speed needed moves with the draw: with b at 4 the fastball must be faster than 97.
    if (Bias() != g.FieldingSide && a == 1 && sp.PitchType == "FAST" && sp.PitchSpeed > 93 + b && c.WalkOff == 0) {
      const std::string speed = platform::Str(sp.PitchSpeed);
      if (R(100) <= 3) Append("he turned that" + speed + " mph fastball around!");
      else Append("he rode that" + speed + " mph fastball out of here!");
    }
  }
  {
    const int a = R(20);
    if (Bias() != g.FieldingSide && a == 1 && sp.PitchType == "CURVE")
      Append(R(10) == 1 ? "he got a hanger and ripped it!" : "he got a hanging curve!");
  }
  {
    const int a = R(20);
    // This asks for a call that leans to the batting side, which is stricter than the two tests
    // above, where it need only not lean to the fielding side.
    if (Bias() == g.BattingSide && a == 1 && sp.PitchType == "KNUCKLE" && c.WalkOff == 0)
      Append("that knuckler floated right out of here!");
  }
}

void AddWindLine(const HomeRunCommentary& c) {
  auto& g = G();
  // Only a ball that barely cleared the fence, with wind words starting with "Out", gets a remark
  // here.
  if (c.BarelyOver != 1 || WindWords().compare(0, 3, "Out") != 0 || c.WalkOff != 0) return;
  // The stronger the wind, the more often it gets the credit; otherwise the line just says the
  // ball barely made it.
  if (g.WindSpeed >= R(20)) {
    Append("a wind aided homer for " + Batter() + "!");
  } else {
    Append(Batter() + " barely got it out of here!");
    if (R(3) == 1) Replace(Batter() + " just got it out of here!");
  }
}

void AddSeasonCountLine(HomeRunCommentary& c) {
  auto& g = G();
  // CallName is set before the early return, so AddCycleLine gets this name even in the playoffs
  // or after a walk-off. It overwrites whatever AddMultiHomerLines left there.
  c.CallName = Batter();
  {
    const int a = R(3);
    if (a == 1 && g.BattingSide == 2) c.CallName = FirstName(g.BattingSide, g.CurrentBatter);
    // A first name of three characters or fewer, blanks trimmed, falls back to the usual name.
    if (platform::Trim(c.CallName).size() <= 3) c.CallName = Batter();
  }
  if (Playoff() || c.WalkOff != 0) return;
  const std::string s = std::to_string(c.SeasonHomeRuns);
  const std::string& name = c.CallName;
  switch (R(10)) {
    case 1: Append("Home Run number " + s + " for " + name); break;
    case 2: Append("that's number " + s + " for " + name); break;
    case 3: Append(name + " gets number " + s); break;
    case 4: Append("number " + s + " on the season for " + name); break;
    case 5: Append(s + " Home Runs for " + name); break;
    default: Append("HR number " + s + " for " + name); break;
  }
  // "Number 1" was just written above; the first of the season replaces it with wording of its
  // own.
  if (c.SeasonHomeRuns == 1) {
    switch (R(10)) {
      case 1: Replace("his first of the season"); break;
      case 2: Replace("his first homer of the year"); break;
      case 3: Replace(Batter() + "'s first Home Run"); break;
      case 4: case 5: Replace("that's " + Batter() + "'s first Home Run"); break;
      case 6: Replace("that's his first Home Run on the year"); break;
      case 7: Replace("that's his first of the season"); break;
      default: Replace("the first Home Run for " + name); break;
    }
  }
  for (int milestone : kMilestoneHomers) {
    if (c.SeasonHomeRuns != milestone) continue;
    Bang();
    g.HighlightPlay = true;
  }
}

void AddVersusTeamLine(const HomeRunCommentary& c) {
  auto& g = G();
  if (Playoff()) return;
  const int opponent = FieldingTeamNumber();
  // An opponent number outside the record's range leaves k at 0, which fails each test below, so
  // no line is written.
  int k = 0;
  if (opponent >= 1 && opponent <= records::player_extra::kOpponents)
    k = league::TeamLoader().GamePlayers2[Z(g.BattingSide)][Z(g.CurrentBatter)].Get(
        records::player_extra::VsTeamHomeRuns(Z(opponent)));
  const int s = c.SeasonHomeRuns;
  const int a = R(3), b = R(5);
  // With a at 1, three home runs against this club are enough. A single one needs a big season:
  // with b at 2, at least 17. When the whole season's total came against this club, three suffice.
  // If every home run of the season came in this game, the line is skipped.
  if (!(s != c.GameHomeRuns && c.WalkOff == 0 && (k >= 2 + a || (k == 1 && s >= 15 + b) || (k == s && k >= 3))))
    return;
  const std::string city = TeamCity(opponent);
  const std::string kth = Ordinal(k);
  if (R(10) <= 2) Append("number " + std::to_string(k) + " against " + city);
  else Append("his " + kth + " against " + city);
  // When the two counts match, this replaces the count just written.
  if (k == s) Replace("all coming against " + city + "!");
  if (k > 5) Bang();
}

void AddMonthCountLine(const HomeRunCommentary& c) {
  auto& g = G();
  const int month = g.SeasonMonthIndex;
  // Months outside 1 to 6 must be turned away here, because the number indexes both the player's
  // monthly counts and the month names.
  if (Playoff() || month < 1 || month > 6) return;
  const int m = BatterRecord().Get(records::player::MonthHomeRuns, Z(month));
  if (m > 9 && engine::TheGame().Today.month < 10 && c.WalkOff == 0) {
    // The names are offset by three from the season's months, so season month 1 reads entry 4.
    Append("that's HR number " + std::to_string(m) + " for " + league::League().names.MonthFullNames[Z(month + 3)] +
           "!");
    if (m > 14) g.HighlightPlay = true;
  }
}

void AddCycleLine(const HomeRunCommentary& c) {
  if (!CycleCompleted()) return;
  // CallName has to be filled before this runs; AddSeasonCountLine does so on every path.
  Append(c.CallName + " has just hit for the cycle!");
  G().HighlightPlay = true;
}

void AddParkSpecialLine(const HomeRunCommentary& c) {
  auto& g = G();
  const std::string key = ParkKey();
  // The two home park lines need side 2 at bat and a call that leans to side 2.
  if (g.BattingSide == 2 && Bias() == 2 && c.WalkOff == 0) {
    if (key == "MilleMilwa") {
      if (R(10) == 1) Append(std::string(kHomeMascot) + " is going for a ride!");
    } else if (key == "ComisChica") {
      if (R(10) == 1) Append("fireworks in Chicago!");
    }
  }
  // One joined test: its draw is made at every park, for either side at bat.
  const int a = R(10);
  if (key == "WriglChica" && g.BattingSide == 1 && a == 1 && c.WalkOff == 0)
    Append("that ball will be thrown back onto the field");
}

void AddDistanceLine(const HomeRunCommentary& c) {
  auto& g = G();
  const int f = g.HomeRunDistance;
  if (f <= 100 || league::League().setup.GameSetup.Get(records::game_setup::HomeRunDistanceInPlayByPlay) != 1 ||
      c.WalkOff != 0)
    return;
  // The wordings that use text have no blank before the number while those that use digits start
  // with it, so Str is relied on to supply the blank.
  const std::string digits = std::to_string(f), text = platform::Str(f);
  switch (R(10)) {
    case 1: Append("a" + text + " foot homer"); break;
    case 2: Append("a" + text + " foot blast"); break;
    case 3: Append(digits + " foot homer"); break;
    case 4: Append(digits + " foot blast"); break;
    case 5: Append("a" + text + " foot shot"); break;
    case 6: Append("that one was" + text + " feet"); break;
    default: Append("that one measured" + text + " feet"); break;
  }
  // A drive of 460 has its line replaced by a bigger one, unless the call leans to the fielding
  // side; one of exactly 450 does not.
  if (f > 450 && Bias() != g.FieldingSide) {
    switch (R(10)) {
      case 1: Replace("a huge" + text + " foot shot!"); break;
      case 2: Replace(digits + " foot shot!"); break;
      case 3: Replace("a monster" + text + " foot shot!"); break;
      case 4: Replace("a tremendous" + text + " foot shot!"); break;
      default: Replace("a" + text + " foot shot!"); break;
    }
  }
}

void AddScoreSituationLines() {
  auto& g = G();
  // Here RunsBySide already includes this home run, unlike in CheckWalkOffHomeRun, so the runners
  // are counted from the bases saved before the play.
  const int before = static_cast<int>(g.BasesBeforePlay.size());
  {
    const int a = R(3);
    if (g.RunsBySide[1] == g.RunsBySide[2] && g.BattingSide == 1 && g.Inning >= 2 + a) {
      const int b = R(3), d = R(3), e = R(2);
      // With two or more aboard the tie line is certain; with fewer it depends on the draws.
      if (b == 1 || (e == 1 && before >= d) || before > 1) {
        Finder().HomeRunCrowdLine = 1;  // the step after the play then adds no tie line of its own
        Append(R(10) <= 2 ? "ties it and silences the crowd" : "ties the game and silences the crowd");
      }
    }
  }
  {
    const int a = R(2), b = R(2);
    // The side's whole score equals this play's runs, so it had none before: one man aboard and a
    // total of 2.
    if (g.RunsBySide[Z(g.BattingSide)] == before + 1 && g.BattingSide == 2 &&
        g.RunsBySide[Z(g.FieldingSide)] >= 2 + a && g.Inning >= 4 + b) {
      const std::string city = TeamCity(BattingTeamNumber());
      const int v = R(10);
      if (v <= 3) Append("the crowd finally has something to cheer about");
      else if (v <= 5) Append("finally something for the " + city + " crowd to cheer about");
      else Append("the " + city + " crowd finally has something to cheer about");
    }
  }
  // With two aboard and a lead of 5 now, the side was already 2 ahead before the swing.
  const int lead = g.RunsBySide[Z(g.BattingSide)] - g.RunsBySide[Z(g.FieldingSide)];
  if (lead > 0 && g.Inning > 6 && before > 1 && (lead == 5 || lead == 6)) Append("that may put this one out of reach");
}

void AddFirstPitchLine() {
  auto& g = G();
  // The inning's runs must already include this one, and a total of exactly 1 makes it the first.
  // A count of no balls and no strikes marks the first pitch, and either side can qualify.
  if (!g.BasesOccupied.empty() || g.Inning != 1 || g.Outs != 0 || g.Balls + g.Strikes != 0 ||
      g.RunsByInning[Z(g.BattingSide)][Z(g.Inning)] != 1)
    return;
  const std::string& pitcher = Finder().PitcherName;
  const int v = R(10);
  if (v <= 3) Append(Batter() + " was all over the first pitch from " + pitcher + "!");
  else if (v <= 5) Append(Batter() + " attacked the first pitch from " + pitcher + "!");
  else Append(Batter() + " ambushed the first pitch from " + pitcher + "!");
}

}  // namespace halvar::engine::hits
