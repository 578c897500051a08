// The swing or bunt, a reliever's introduction, a batter robbed by a great
// play, and the runners and alignments before the pitch.
#include <string>

#include "engine/commentary/commentary_common.h"
#include "engine/core/finder_state.h"
#include "engine/core/play_values.h"
#include "engine/phrasing/commentary.h"
#include "engine/phrasing/play_lines.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"

namespace halvar::engine {

using namespace commentary;
using enum ResultCode;

// Picks the batter's name, words the swing or bunt, then marks the line it wrote with a sound and
// records in BattedBallLine where the text after contact begins. The marks use LineCount(), so
// they have to come after the last line is added.
void AddSwingCommentary() {
  auto& g = G();
  if (g.PitchingMode == PitchingMode::Pitchout || g.IntentionalWalkOn == CallState::On) return;
  // The man at the plate now: a throw before his first pitch comes ahead of
  // the play's set-up, which still holds the last batter's name.
  std::string batter = LastName(g.BattingSide, g.CurrentBatter);
  // The result finder's name stands in when the lookup gives nothing.
  if (batter.empty()) batter = Finder().BatterName;
  std::string n = batter;
  {
    // When the line before ends with the batter's last name, the swing line says "he" instead of
    // repeating it. An empty name would match every line, and the size test keeps the subtraction
    // from wrapping below zero.
    const std::string last = LastLine();
    if (!n.empty() && last.size() >= n.size() && last.compare(last.size() - n.size(), n.size(), n) == 0)
      g.BatterNamed = 1;
  }
  // The switch to the first name waits until after the comparison above, which needs the last
  // name.
  if (R(5) == 1 && Bias() == g.BattingSide) n = FirstName(g.BattingSide, g.CurrentBatter);
  const std::string t = g.BatterNamed == 1 ? std::string("he") : n;
  // Set only after t is chosen, so this line can still carry the name while later ones find him
  // already named.
  g.BatterNamed = 1;
  if (g.SacrificeBuntOn != CallState::On) {
    const int r = R(10);
    NewLine(r <= 3 ? t + " swings.." : r == 4 ? t + " cuts.." : t + " " + Phrase(58) + "..");
    // Rewrite replaces the line just written, so these rare wordings never add a second swing
    // line. If both draws hit, the later one stands.
    if (R(100) == 1) Rewrite(batter + " " + Phrase(397));
    if (R(1000) == 1) Rewrite(R(10) == 1 ? t + " hacks at it.." : t + " rips..");
  } else {
    const int r = R(10);
    std::string b = r == 1 ? t + " squares to bunt" : r == 2 ? t + " squares" : t + " " + Phrase(99);
    const int a = R(3);
    // With the bases empty or a bunt for a hit, the "squares" wording is always replaced;
    // otherwise it is replaced one time in three. These versions use the name even where t would
    // be "he".
    if (a == 1 || g.BasesOccupied.empty() || g.BuntCall == "HIT") {
      const int w = R(10);
      b = w <= 2 ? n + " tries to bunt" : w == 3 ? n + " to lay one down" : n + " to bunt";
      const auto* rec = Player(g.BattingSide, g.CurrentBatter);
      const int at = g.BallLocation;
      // The drag bunt call needs a left-handed batter bunting for a hit, one of three ball
      // locations, and a result outside the listed ones, which include a foul, a walk and a
      // strikeout.
      if (rec && rec->Get(records::player::Bats) == "L" && g.BuntCall == "HIT" && (at == 2 || at == 3 || at == 30) &&
          !CodeIn({Ball, Strike, WildPitch, PassedBall, Strikeout, Walk, HitByPitch, Foul})) {
        b = n + " with the drag bunt";
        if (R(3) == 1) b = "drag bunt by " + n;
      }
    }
    NewLine(b);
    if (g.SuicideSqueezeOn == CallState::On) {
      const int w = R(10);
      NewLine(w <= 3 ? "squeeze play!" : w <= 7 ? "suicide squeeze!" : "squeeze is on!");
    }
  }
  // The cue goes on the line that will follow the swing, which isn't written yet.
  if (!CodeIn({Strikeout, StrikeoutReached})) SetPlayLineCue(LineCount() + 1, 2);
  if (!CodeIn({Strikeout, StrikeoutReached, Strike})) {
    // This is the last line written so far, so after a squeeze the sound lands on the squeeze call
    // and not on the bunt line.
    const int line = LineCount();
    int sound = 1;
    const auto& f = Finder();
    if (CodeIn({HomeRun, Double, Triple}) || (Code(FlyOut) && f.FlyDepth == "L+") ||
        (Code(GroundBall) && f.GrounderForce == "L"))
      sound = 2;
    const int a = R(2), b = R(2);
    if ((a == 1 && Code(LineOut)) || (b == 1 && g.BallFielder >= 7)) sound = 2;
    // Comes after the other choices so that a bunt overrides any of them.
    if (g.SacrificeBuntOn == CallState::On) sound = 40;
    if (line >= 0 && line <= kMaxPlayLines) g.LineHitSound[Z(line)] = sound;
    // Infield fly conditions: first and second occupied, with or without third, fewer than two
    // out, and a pop-up that isn't foul.
    if ((g.BasesOccupied == "12" || g.BasesOccupied == "123") && CodeIn({PopOut, PopOutError}) && g.Outs < 2 &&
        SharedPlay().PopInFoulGround != 1)
      SharedPlay().InfieldFlyCalled = 1;
  }
  g.BattedBallLine = Code(Strike) ? 0 : LineCount() + 1;
}

// Introduces a reliever, building from his appearance number to his record and then his history
// against this opponent. A starter gets no lines, but his name is still stored for later
// commentary.
void AddNewPitcherCommentary() {
  auto& g = G();
  if (g.PitchingMode == PitchingMode::Pickoff) return;
  // In pitch-by-pitch play this can be reached again during one at-bat, so he is introduced only
  // while the count is 0-0.
  if (g.PitchByPitchMode == 1 && g.Balls + g.Strikes > 0) return;
  const int side = g.FieldingSide, p = MoundPitcher();
  auto& loader = league::TeamLoader();
  const auto* rec = Player(side, p);
  if (rec == nullptr) return;
  namespace pl = records::pitching_line;
  namespace px = records::player_extra;
  const std::string full = FirstName(side, p) + " " + LastName(side, p);
  if (g.PitchersUsedCount[Z(side)] > 1) {
    NewLine(full + (R(10) == 1 ? " now takes the mound" : " now pitching"));
    if (!Playoff()) {
      // The stored games are taken as not yet including this outing, hence the + 1 below: 11 on
      // record is told as appearance number 12.
      const int games = rec->Pitching(2).Get(pl::Games);
      if (games == 0) {
        const int r = R(10);
        NewLine(r == 1   ? "it's his first appearance of the year"
                : r == 2 ? "his first appearance on the season"
                         : "he's making his first appearance of the year");
      } else {
        NewLine(R(10) <= 3 ? "appearance" + Spaced(games + 1) + " on the year"
                           : "appearance number" + Spaced(games + 1) + " on the season");
        const int w = rec->Pitching(2).Get(pl::Wins), l = rec->Pitching(2).Get(pl::Losses);
        const int r = R(10);
        NewLine(r == 1   ? "he has a" + Spaced(w) + " and" + Spaced(l) + " record"
                : r == 2 ? std::to_string(w) + " wins and" + Spaced(l) + " losses on the year"
                         : "he's" + Spaced(w) + " and" + Spaced(l));
        // Extends the record line instead of adding another, as in "he's 3 and 2 with a 3.45 ERA".
        Rewrite(LastLine() + " with a " + TwoDecimals(EarnedRunAverage(*rec, 2)) + " ERA");
        const int opponent = SideTeam(g.BattingSide);
        // The opponent number indexes the per-team fields and side the extra records, so both are
        // checked before either is read.
        if (opponent >= 1 && opponent <= records::player_extra::kOpponents && side <= 3) {
          const auto& extra = loader.GamePlayers2[Z(side)][Z(p)];
          const std::size_t o = Z(opponent);
          const int against = extra.Get(px::VsTeamPitchingGames(o));
          const int a = R(3);
          // Two or more earlier games against this club always earn the line; otherwise it takes a
          // one-in-three draw and more than 4 games in the other pitching line.
          if ((a == 1 && rec->Pitching(1).Get(pl::Games) > 4) || against > 1) {
            const int outs = extra.Get(px::VsTeamOutsPitched(o));
            // 27 outs make nine innings, so 10 earned runs over 90 outs give 270 / 90 = 3.00. No
            // outs gives 0.00 instead of a division by zero.
            const double era = outs > 0 ? extra.Get(px::VsTeamEarnedRuns(o)) * 27.0 / outs : 0.0;
            NewLine(Ordinal(against + 1) + " appearance against " + TeamCity(opponent));
            if (against > 1) Rewrite(LastLine() + ", " + TwoDecimals(era) + " ERA");
          }
        }
      }
    }
  }
  // The half-inning wrap-up reads this name for its shutout, jam and no-hitter lines.
  Finder().PitcherName = platform::RTrim(rec->Text(records::player::LastName));
}

void AddGreatPlayReaction() {
  auto& g = G();
  // BallFielder is a position, so Fielder turns it into the player standing there before the name
  // is looked up.
  const std::string f = LastName(g.FieldingSide, Fielder(g.FieldingSide, g.BallFielder));
  league::League().MessageText = f;
  const std::string& b = Finder().BatterName;
  const int r = R(10);
  if (r == 1) NewLine(b + " can't believe the play by " + f);
  else if (r == 2) NewLine(f + " has " + b + " shaking his head");
  else if (r == 3) NewLine(b + " can't believe " + f + " made that play");
  else NewLine(b + " can't believe " + f + " caught that");
}

void AddInfieldAlignmentCommentary() {
  auto& g = G();
  if (g.BasesOccupied.empty() || g.PitchingMode == PitchingMode::Pickoff) return;
  if (g.Balls + g.Strikes > 0 && g.PitchByPitchMode == 1) return;
  const InfieldAlign alignment = g.InfieldAlignment;
  const std::string city = City(g.FieldingSide);
  if (alignment == InfieldAlign::Normal) {
    // The draw spreads the start over innings 6 to 8: a sixth-inning mention needs a 1, the
    // seventh a 1 or 2, and from the eighth it is always made.
    const int a = R(3);
    if (g.Inning >= a + 5) {
      const int r = R(10);
      // The empty first entry lets draws 1 to 3 index the table directly.
      static constexpr const char* kPlain[] = {"", "infield at double play depth", "infield looking for two",
                                               "infield at DP depth"};
      if (r <= 3) NewLine(kPlain[r]);
      else if (r == 4) NewLine(city + " looking for two");
      else if (r == 5) NewLine(city + " at DP depth");
      else if (r == 6) NewLine(city + " wants the DP");
      else NewLine("the infield is looking for two");
    }
  } else if (alignment == InfieldAlign::In) {
    const int r = R(10);
    NewLine(r <= 2 ? city + " pulls the infield in" : r <= 4 ? "infield in" : "the infield is drawn in");
  } else if (alignment == InfieldAlign::Corners) {
    NewLine("infield in at the corners");
  } else if (alignment == InfieldAlign::Guard) {
    // Positions 5 and 3 are the third and first basemen, the two who play near the lines.
    NewLine(LastName(g.FieldingSide, Fielder(g.FieldingSide, 5)) + " and " +
            LastName(g.FieldingSide, Fielder(g.FieldingSide, 3)) + " guarding the lines");
  }
}

// Tells the runners first, then the infield, then the outfield, so one call can add several lines.
void AddOutfieldAlignmentCommentary() {
  auto& g = G();
  if (g.PitchingMode == PitchingMode::Pickoff) return;
  if (g.Balls + g.Strikes > 0 && g.PitchByPitchMode == 1) return;
  if (Code(IntentionalWalk)) return;
  const std::string& bases = g.BasesOccupied;
  static constexpr struct {
    const char* bases;
    int group;
  } kRunners[] = {{"1", 195}, {"2", 196}, {"3", 197}, {"12", 198}, {"13", 199}, {"23", 200}};
  bool told = false;
  // The match is on the whole string, so "12" finds first and second but not the loaded bases,
  // which are handled below.
  for (const auto& runners : kRunners)
    if (bases == runners.bases) {
      NewLine(Phrase(runners.group));
      told = true;
    }
  if (!told && bases == "123") {
    NewLine(Phrase(201));
    if (R(10) <= 9) Rewrite("bases loaded");
  } else if (!told && bases.empty()) {
    const int a = R(5);
    // The rally line needs more runs this inning than a draw of 1 to 5: two runs pass only on a 1,
    // six always pass.
    if (g.RunsByInning[Z(g.BattingSide)][Z(g.Inning)] > a) NewLine(Phrase(202));
  }
  if (g.InfieldAlignment == InfieldAlign::In) {
    NewLine(R(2) == 1 ? Phrase(191) : City(g.FieldingSide) + " " + Phrase(192));
    const int slot = g.BattingSlot[Z(g.BattingSide)];
    // This extra line is held back with a runner on third or when the batting slot is 9.
    if (g.RunnerOnBase[3] == 0 && slot != 9) NewLine(Phrase(194));
  } else if (g.InfieldAlignment == InfieldAlign::Corners) {
    NewLine(Phrase(193));
  }
  if (g.OutfieldAlignment == OutfieldAlign::In) NewLine("the outfield is in");
  else if (g.OutfieldAlignment == OutfieldAlign::NoDoubles) NewLine("no doubles defense");
}

// constinit has the seam bound before any run-time initialisation, so an early caller can't find
// it empty.
constinit platform::Seam<void()> commentary_seam::AddSwingCommentary{&engine::AddSwingCommentary};

}  // namespace halvar::engine
