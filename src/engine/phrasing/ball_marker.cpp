// Builds the ball marker's tag from the play, applies the pop-up choices and hands it to the view.
#include "engine/phrasing/ball_marker.h"

#include <string>

#include "engine/core/game_state.h"
#include "engine/scoring/scoring_internal.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/display_random.h"

namespace halvar::engine {

using enum ResultCode;

namespace {

namespace bl = records::batting_line;
namespace be = records::batting_extras;

MarkerSpot Place(int phase, const std::string& tag) { return TheMarkerView().Place(phase, tag); }

// The draws a caller hands in while it builds its pop-up; empty otherwise.
std::function<int(int)>& DisplayDraw() {
  // Shared by BuildShownBallMarker, which fills and clears it, and MarkerSpreadDraw, which falls
  // back to the display's source when it is empty.
  static std::function<int(int)> draw;
  return draw;
}

int BatterCount(const GameState& g, records::batting_line::Byte field) {
  // An invalid side or batter counts as 0 instead of being looked up.
  if (!scoring::IsSide(g.BattingSide) || !scoring::IsPlayer(g.CurrentBatter)) return 0;
  const auto& p = scoring::Player(g.BattingSide, g.CurrentBatter);
  return p.BattingBothHands(2, field);
}
int PitcherCount(const GameState& g, records::batting_line::Integer field) {
  if (!scoring::IsSide(g.FieldingSide) || !scoring::IsPlayer(g.CurrentPitcher)) return 0;
  const auto& p = scoring::Player(g.FieldingSide, g.CurrentPitcher);
  return p.PitchingAllowedBothHands(3, field);
}

}  // namespace

PopupChoices CurrentPopupChoices() {
  PopupChoices choices{};
  const auto& setup = league::League().setup.GameSetup;
  // Choice 0 ("ALL Play Results") is the list's first byte.
  for (std::size_t i = 0; i < choices.size(); ++i) choices[i] = setup.Get(records::game_setup::PostPlayPopups, i);
  return choices;
}

// Hits and hit batters take the batting team's colours, home or road; outs, strikes and safe calls
// have fixed ones. Other results, or a team number outside the table, keep the default look.
MarkerLook BallMarkerLook() {
  const GameState& g = TheGame();
  const ResultCode& code = g.ResultCode;
  MarkerLook look;
  if (codes::IsOneOf(code, {Single, Double, Triple, HomeRun, HitByPitch}) && scoring::IsSide(g.BattingSide)) {
    const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(g.BattingSide)];
    const auto& table = league::League().teams.TeamTable;
    if (team >= 0 && static_cast<std::size_t>(team) < table.size()) {
      const auto& t = table[static_cast<std::size_t>(team)];
      namespace tr = records::team;
      const bool home = g.BattingSide == 2;
      look.Text = home ? t.Get(tr::ForegroundColor) : t.Get(tr::RoadForegroundColor);
      look.FrameBackground = home ? t.Get(tr::BackgroundColor) : t.Get(tr::RoadBackgroundColor);
      look.FrameBorder = look.Text;
    }
  } else if (code == Out || code == Strike) {
    look = {0xFFFFFF, 0x0000FF, 0};
  } else if (code == Safe) {
    look = {0xFFFFFF, 0x00FF00, 0};
  }
  return look;
}

void BuildBallMarkerLabel() { BuildBallMarkerLabel(MarkerKindWord(TheGame().BallMarkerKind), CurrentPopupChoices()); }

// Reduces the marker word to a short tag, words it from the result code, places it, then lets the
// choices blank it. The early returns leave BallMarkerShown untouched, so a later call in the same
// play may still build a marker.
std::string BuildBallMarkerLabel(std::string_view kind, const PopupChoices& on) {
  GameState& g = TheGame();
  std::string tag(kind);
  const ResultCode& code = g.ResultCode;
  if (g.BallMarkerShown == 1 || g.ZoomToInning.has_value() || tag.empty() || tag.starts_with("ODD")) return {};

  // RAIN is tested before DELAY, so a word with both, such as "RAINDELAY", becomes "RAIN".
  if (tag.starts_with("RAIN")) tag = "RAIN";
  else if (tag.ends_with("DELAY")) tag = "DELAY";
  else if (tag.starts_with("MISC") || tag.starts_with("WACKY") || tag.starts_with("HIDDEN")) return {};
  else if (tag == "CATCHERPICKOFF" || tag == "CATCHER-DINGED" || tag == "TIME") return {};
  else if (tag.starts_with("RUNDOWN")) tag = "GB";
  else if (tag == "CATCHERINT") tag = "INT";

  // A close play takes its meaning from the result: a single ends as "SAFE" and a ground ball as
  // "OUT", both at first base. With other results there is no marker.
  if (tag == "BANG") {
    if (code == Single) tag = "BANGS";
    else if (code == GroundBall) tag = "BANGGB";
    else return {};
  }
  // An error result replaces whatever kind was passed in.
  if (codes::IsOneOf(code, {FlyOutError, PopOutError, GroundBallError, LineOutError, FoulError, BuntError}))
    tag = "ERROR";

  const league::GameDay& today = engine::TheGame().Today;
  // Head-to-head and playoff games show the bare word, without the running count.
  const bool plain = today.headToHead || today.playoff;
  const bool doublePlay = g.DoublePlayOnPlay && !g.ThrowingErrorOnPlay;
  if (tag == "BANGS") { tag = "SAFE"; g.ClosePlayBase = 1; }
  else if (tag == "BANGGB") { tag = "OUT"; g.ClosePlayBase = 1; }
  else if (tag == "HR") {
    // Outside those games a twelfth homer of 410 feet reads "HR #12" with "410 Ft" on a second
    // line; an inside-the-park homer or one of 200 feet or less has no distance.
    tag = plain ? "HR" : "HR #" + std::to_string(BatterCount(g, bl::HomeRuns));
    if (g.HomeRunDistance > 200 && g.InsideParkHomeRun != 1)
      tag += "\r" + std::to_string(g.HomeRunDistance) + " Ft";
  } else if (tag == "D") tag = plain ? "2B" : "2B #" + std::to_string(BatterCount(g, bl::Doubles));
  else if (tag == "T") tag = plain ? "3B" : "3B #" + std::to_string(BatterCount(g, bl::Triples));
  else if (tag == "S") tag = "1B";
  else if (tag == "W" || tag == "BB") tag = plain ? "BB" : "BB #" + std::to_string(PitcherCount(g, bl::Walks));
  else if (tag == "K") tag = plain ? "K" : "K #" + std::to_string(PitcherCount(g, bl::Strikeouts));
  else if (tag == "HBP" || tag == "BK" || tag == "WP" || tag == "PB" || tag == "FOE" || tag == "POE" || tag == "GBE")
    tag = ResultCodeWord(code);
  else if (tag == "GB" || tag == "LO" || tag == "FO" || tag == "PO") {
    tag = ResultCodeWord(code);
    if (code == GroundBall && doublePlay) tag += "DP";
    if (code == GroundBall && g.ThrowingErrorOnPlay && !g.RunnersForcedAlong) tag += "GBE";
  } else if (tag == "GOODBUNT" || tag == "BADBUNT") {
    tag = "Bunt";
    if (doublePlay) tag += "DP";
  }

  MarkerView& view = TheMarkerView();
  // A home run's label keeps the size of its previous text while it is placed.
  if (code != HomeRun) view.SizeLabel(" " + tag + " ");
  // FieldSpot centres the label by its width, so the size has to be set before this call.
  MarkerSpot spot = Place(1, " " + tag + " ");
  std::string bare = platform::Trim(tag);
  if (bare == "SAFE" || bare == "OUT" || bare == "PICKOFF") {
    if (code == Steal) {
      // The steal is judged at the base ahead: a runner who started from first gives base 2, which
      // BaseSpot then uses.
      g.ClosePlayBase = g.RunnerBaseOnPlay + 1;
      const int base = g.ClosePlayBase;
      // Slot 0 stands in when the base is outside the array.
      const int runner = base >= 0 && base <= kRunnerSlots ? g.RunnerOnBase[static_cast<std::size_t>(base)] : 0;
      if (bare == "SAFE") {
        int steals = 0;
        if (scoring::IsSide(g.BattingSide) && scoring::IsPlayer(runner))
          steals = scoring::Player(g.BattingSide, runner).BattingExtra(2).Get(be::StolenBases);
        tag = plain || steals == 0 ? "SB" : " SB #" + std::to_string(steals) + " ";
      } else {
        tag = " CS ";
      }
    }
    // The wording may have changed from "SAFE" to a stolen base count, so the label is sized again
    // before it is placed beside the base.
    view.SizeLabel(" " + tag + " ");
    spot = Place(2, " " + tag + " ");
  }
  const MarkerLook look = BallMarkerLook();

  // Trimmed again because the steal branch may have replaced the tag since the last time.
  bare = platform::Trim(tag);
  if (on[4] == 0 && on[3] == 0 && tag.starts_with("W")) tag.clear();
  if (on[5] == 0 && on[3] == 0 && tag.starts_with("K")) tag.clear();
  if (on[6] == 0 && (bare.starts_with("SB") || bare.starts_with("CS"))) tag.clear();
  if (on[7] == 0 && on[6] == 0 && (bare == "SAFE" || bare == "OUT" || bare == "BALL" || bare == "STRIKE")) tag.clear();
  if (code != HomeRun && !tag.empty()) tag = " " + platform::Trim(tag) + " ";

  // A spot at 0 or below (one carried above the picture, an unset spot) draws nothing.
  if (!tag.empty() && spot.Left > 0 && spot.Top > 0) view.ShowBallMarker(tag, spot.Left, spot.Top, look);
  // The third out holds the picture for five pauses of 150, even when the choices have blanked the
  // tag.
  if (g.Outs == 3)
    for (int i = 0; i < 5; ++i) view.Pause(150);
  // Set even if nothing was drawn, so a switched-off marker is not tried again in this play.
  g.BallMarkerShown = 1;
  view.FocusPlayList();
  return tag;
}

// The marker only moves a label on the park picture, so its spread comes from
// the display's source: a game watched (or quick-zoomed) on screen and one
// played headless with one seed leave the same box.
int MarkerSpreadDraw(int n) { return DisplayDraw() ? DisplayDraw()(n) : platform::DisplayRandomNumber(n); }

// Runs the normal build with the caller's mark and draws swapped in, then restores the game state.
void BuildShownBallMarker(const std::string& kind, bool& shown, const std::function<int(int)>& draw) {
  GameState& g = TheGame();
  // What the build writes of the game, kept and put back however it ends.
  struct Kept {
    GameState& g;
    // Saved before the mark is overwritten below. The home run level is included because FieldSpot
    // writes its clamped value back to the game.
    int shown = g.BallMarkerShown, base = g.ClosePlayBase, level = g.HomeRunLengthLevel;
    // Being a destructor, this also runs when the build throws, and it drops `draw` so later
    // spreads do not use a caller's function that may be gone.
    ~Kept() {
      g.BallMarkerShown = shown;
      g.ClosePlayBase = base;
      g.HomeRunLengthLevel = level;
      DisplayDraw() = {};
    }
  } kept{g};
  g.BallMarkerShown = shown ? 1 : 0;
  DisplayDraw() = draw;
  BuildBallMarkerLabel(kind, CurrentPopupChoices());
  // Must be read here, before `kept` goes out of scope and puts the old mark back.
  shown = g.BallMarkerShown == 1;
}

}  // namespace halvar::engine
