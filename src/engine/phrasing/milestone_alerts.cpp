// Decides and shows the milestone banner from the counts as they stand after the play.
#include "engine/phrasing/milestone_alerts.h"

#include <string>

#include "engine/core/game_state.h"
#include "engine/core/result_codes.h"
#include "engine/phrasing/marker_view.h"
#include "engine/scoring/scoring_internal.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/binding.h"

namespace halvar::engine {

using enum ResultCode;

namespace {

namespace bl = records::batting_line;
namespace pr = records::player;

// Turns the counts after a play into at most one banner text and hands it to whichever marker view
// is bound. MilestoneAlertText runs through its rules in rising priority, each overwriting the
// text of the one before, and uses the shared MessageText to hold the player's name.
// BuildMilestoneAlert wraps it, restores that shared text and drives the view. The default view is
// the plain base class, whose pauses and drawing do nothing.
MarkerView g_headless;
// Bound to the object above, which has to be declared first so that it is constructed before the
// binding and outlives it.
platform::Binding<MarkerView> g_view{g_headless};

std::string Digits(long long n) { return std::to_string(n); }
bool OneOf(int n, std::initializer_list<int> values) {
  for (int v : values)
    if (n == v) return true;
  return false;
}

std::string NameOf(const records::PlayerRecord& p) { return platform::Trim(p.Text(pr::LastName)); }

// Adds up the side's hits over all innings. The side is used as an index unchecked, so callers
// must validate it.
int SideHits(const GameState& g, int side) {
  int hits = 0;
  for (int h : g.HitsByInning[static_cast<std::size_t>(side)]) hits += h;
  return hits;
}

}  // namespace

MarkerView& TheMarkerView() { return g_view.Get(); }
platform::Binding<MarkerView>& MarkerViewBinding() { return g_view; }

std::string MilestoneAlertText() {
  const GameState& g = TheGame();
  // A reference, so every assignment to message below changes the shared MessageText.
  std::string& message = league::League().MessageText;
  const ResultCode& code = g.ResultCode;
  const int bs = g.BattingSide;
  const int fs = g.FieldingSide;
  // Both sides serve as array indexes further down; without a valid pair there is no banner.
  if (!scoring::IsSide(bs) || !scoring::IsSide(fs)) return {};
  const bool pitcherKnown = scoring::IsPlayer(g.CurrentPitcher);
  const bool batterKnown = scoring::IsPlayer(g.CurrentBatter);
  std::string text;

  if (code == Strikeout && pitcherKnown) {
    const auto& p = scoring::Player(fs, g.CurrentPitcher);
    message = NameOf(p);
    const int today = p.PitchingAllowedBothHands(3, bl::Strikeouts);
    const int season = p.PitchingAllowedBothHands(2, bl::Strikeouts);
    if (OneOf(today, {10, 15, 20})) text = message + " K #" + Digits(today) + " Today";
    // The season mark overrides today's: a tenth strikeout today that is also number 200 of the
    // season shows "K #200".
    if (OneOf(season, {200, 250, 300})) text = message + " K #" + Digits(season);
  }
  const bool hit = codes::IsHitCode(code);
  if (hit && batterKnown) {
    const auto& p = scoring::Player(bs, g.CurrentBatter);
    message = NameOf(p);
    struct Rule {
      bool applies;
      const char* tag;
      // The todayFrom field is a minimum that keeps firing above it, while marks must be met
      // exactly.
      int today, season, todayFrom;
      std::initializer_list<int> marks;
    };
    // Order is priority. A third home run today that is also a fourth hit shows "HR #3 Today",
    // because the later row replaces "Hit #4 Today".
    const Rule rules[] = {
        {true, " Hit #", p.BattingBothHands(3, bl::Hits), p.BattingBothHands(2, bl::Hits), 4, {200, 250, 300}},
        {code == HomeRun, " HR #", p.BattingBothHands(3, bl::HomeRuns), p.BattingBothHands(2, bl::HomeRuns), 3, {40, 50, 60, 70, 80}},
        {code == Double, " 2B #", p.BattingBothHands(3, bl::Doubles), p.BattingBothHands(2, bl::Doubles), 3, {40, 50, 60, 70, 80}},
        {code == Triple, " 3B #", p.BattingBothHands(3, bl::Triples), p.BattingBothHands(2, bl::Triples), 2, {10, 15, 20, 25, 30}},
    };
    for (const Rule& r : rules) {
      if (!r.applies) continue;
      if (r.today >= r.todayFrom) text = message + r.tag + Digits(r.today) + " Today";
      if (OneOf(r.season, r.marks)) text = message + r.tag + Digits(r.season);
    }
  }
  if (hit) {
    const int clubHits = SideHits(g, bs);
    // Tested only after a hit, so an out made while the club stands at 20 does not repeat the
    // banner.
    if (clubHits == 20 || clubHits == 30) {
      const int team = league::Game().SideTeamNumber[static_cast<std::size_t>(bs)];
      const auto& table = league::League().teams.TeamTable;
      // A team number outside the table leaves any player text in place.
      if (team >= 0 && static_cast<std::size_t>(team) < table.size())
        text = Digits(clubHits) + " hits for " + platform::Trim(table[static_cast<std::size_t>(team)].Get(records::team::City));
    }
  }
  // Checked once the half inning is over, from the 5th on, and only while the fielding side has
  // used a single pitcher.
  if (g.PitchersUsedCount[static_cast<std::size_t>(fs)] == 1 && g.Inning >= 5 && g.Outs == 3 &&
      g.RunsBySide[static_cast<std::size_t>(bs)] == 0 && SideHits(g, bs) == 0 && pitcherKnown) {
    const auto& p = scoring::Player(fs, g.CurrentPitcher);
    message = NameOf(p);
    // Through the 8th inning the feat is still in progress and gets "Alert!"; from the 9th it is
    // stated outright.
    const std::string suffix = g.Inning <= 8 ? " Alert!" : "";
    text = message + " No Hitter" + suffix;
    // No hits is already established here, so no walks, hit batters or errors makes it perfect.
    if (p.PitchingAllowedBothHands(3, bl::Walks) == 0 && p.PitchingAllowedBothHands(3, bl::HitByPitch) == 0 &&
        g.ErrorsBySide[static_cast<std::size_t>(fs)] == 0)
      text = message + " Perfect Game" + suffix;
  }
  return text;
}

void BuildMilestoneAlert() {
  // Only a screen shows the banner: the message the text leaves behind is put
  // back, so a game watched leaves the same state as one played unseen.
  std::string& message = league::League().MessageText;
  // Must be a copy, since MilestoneAlertText writes to the string that message refers to.
  const std::string kept = message;
  const std::string text = MilestoneAlertText();
  message = kept;
  MarkerView& view = TheMarkerView();
  if (!text.empty()) {
    // Half a second passes before the banner and three quarters after it, in short steps.
    for (int i = 0; i < 5; ++i) view.Pause(100);
    view.ShowMilestoneBanner(" " + text + " ");
    for (int i = 0; i < 5; ++i) view.Pause(150);
  }
  view.FocusPlayList();
}

}  // namespace halvar::engine
