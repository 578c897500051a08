// The bullpen panel's commands and the mound trip.
#include "game/mound_visits.h"

#include "game/ingame_state.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "engine/core/game_state.h"
#include "engine/manager/manager_common.h"
#include "league/files/daily_status_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/display_random.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::game {
namespace {

engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool IsSide(int side) { return side == 1 || side == 2; }
int Draw(int n) { return platform::DisplayRandomNumber(n); }

constexpr int kBullpenPlayers = 100;
// The steps at which a long warm-up wears five pitches off the day's estimate.
constexpr std::array<int, 6> kWearSteps = {7, 10, 13, 16, 19, 22};
constexpr int kWear = 5;
// Past a sore arm's margin the trip may say so once the pitches run this far over.
constexpr int kSoreArmExtra = 20;

const Permission kBeep{Verdict::Beep, "", "", 0};

// Today.headToHead marks the joining computer and InternetConnected the host, so HeadToHead tests
// both to cover either end.
bool InternetClient() { return engine::TheGame().Today.headToHead; }
bool HeadToHead() { return G().InternetConnected || InternetClient(); }

const records::PlayerRecord& Player(int side, int player) {
  return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
}

}  // namespace

Permission BullpenRowClickTest(int side, const ScreenTurn& turn) {
  const auto& g = G();
  if (!IsSide(side)) return kBeep;
  const bool mayChange = g.ManagerKind[Z(side)] == league::ManagerKind::Human || (g.ManagerKind[Z(side)] == league::ManagerKind::Computer && engine::tactics::HumanSubsOnly());
  // Each clause covers one setup: the host and the joining computer each answer only for their own
  // side, and a LocalSide above 0 refuses the click while the other side is calling. LocalSide 0
  // switches the last clause off.
  const bool otherComputers = (g.InternetConnected && side != NetHostSide(turn)) ||
                              (InternetClient() && side != NetClientSide(turn)) ||
                              (g.LocalSide > 0 && g.LocalSide != CallingSide());
  // The quick bullpen answers only the defence's call.
  if (!mayChange || otherComputers || OffenceCallsShown()) return kBeep;
  return {Verdict::Allowed, "", "", side};
}

int SitAllSide(const ScreenTurn& turn) {
  // 0 is no valid side, so SitAllPitchers ignores it. Outside a head-to-head game the light is not
  // consulted.
  if (HeadToHead() && turn.turnLightRed) return 0;
  return OffenceCallsShown() ? G().BattingSide : G().FieldingSide;
}

void SitAllPitchers(int side) {
  auto& g = G();
  if (!IsSide(side)) return;
  for (int p = 1; p <= kBullpenPlayers; ++p) {
    // State and count are cleared together because MoundTripWarmUpStep tests the count even when
    // the state is 0: a leftover count of 4 would set the pitcher to state 2 at the next trip.
    g.PitcherWarmUpState[Z(side)][Z(p)] = 0;
    g.PitcherWarmUpCount[Z(side)][Z(p)] = 0;
  }
}

bool BullpenPanelShown(bool listHasRow) {
  const bool rule = league::League().rules.LeagueRules.Get(records::league_rules::BullpenWarmUp) == 1;
  return rule && listHasRow && InGame().BullpenPanelClosed == 0;
}
void CloseBullpenPanel() { InGame().BullpenPanelClosed = 1; }
// The window's opening shows the bullpen panel again, the box file's name is no
// longer the plain one, and from then on a lineup change counts as a substitution.
void QuickBullpenOpened() {
  InGame().BullpenPanelClosed = 0;
  engine::TheGame().PlainBoxFileName = false;
  engine::TheGame().GameUnderway = true;
}
void QuickPinchHitterOpened() {
  engine::TheGame().PlainBoxFileName = false;
  engine::TheGame().GameUnderway = true;
}

// The added 1.0 forces floating division, avoids dividing by zero for a pitcher without games and
// holds back short records: 20 starts in 20 games give 0.952 and so 4 steps, 4 in 4 give 0.8 and
// 3, 3 in 3 give exactly 0.75 and only 2.
int WarmUpThreshold(int gamesStarted, int games) {
  const double starts = gamesStarted / (games + 1.0);
  return starts > 0.95 ? 4 : starts > 0.75 ? 3 : 2;
}

void MoundTripWarmUpStep() {
  auto& g = G();
  auto& daily = league::DailyStatus();
  namespace pl = records::pitching_line;
  for (int side = 1; side <= 2; ++side) {
    for (int p = 1; p <= kBullpenPlayers; ++p) {
      auto& state = g.PitcherWarmUpState[Z(side)][Z(p)];
      auto& count = g.PitcherWarmUpCount[Z(side)][Z(p)];
      if (state != 0) ++count;
      const auto real = Player(side, p).Pitching(records::stat_set::kReal);
      if (count >= WarmUpThreshold(real.Get(pl::GamesStarted), real.Get(pl::Games))) state = 2;
      auto& estimate = daily.GameEPC[Z(side)][Z(p)];
      // Wear falls only on the listed counts, so passing all six costs 30 pitches: an estimate of
      // 90 ends at 60. The test for more than 4 keeps the subtraction from going below zero; 5
      // drops to 0, while 4 stays.
      if (std::find(kWearSteps.begin(), kWearSteps.end(), count) != kWearSteps.end() && estimate > 4) estimate -= kWear;
    }
  }
}

std::string FatigueVerb() {
  const int draw = Draw(10);
  return draw <= 3 ? "appears " : draw <= 6 ? "seems " : "looks ";
}

// In each band a later draw that hits overwrites the phrase chosen before it, so the order of the
// lines sets the odds as much as the draw sizes do.
std::string FatiguePhrase(int margin, int pitches, int estimate, const std::string& verb) {
  std::string phrase;
  if (margin >= 15) {
    phrase = "is very tired";
    if (Draw(2) == 1) phrase = verb + "very tired";
    if (Draw(20) == 1) phrase = "has a sore arm";
    const int sore = Draw(3);
    const int extra = Draw(20);
    // Uses the raw pitch count, not the noisy margin: with an estimate of 80 and an extra of 10,
    // the arm can turn sore here from 111 pitches on.
    if (sore == 1 && pitches > estimate + kSoreArmExtra + extra) phrase = "has a sore arm";
  } else if (margin >= 4) {
    phrase = "is tired";
    if (Draw(2) == 1) phrase = verb + "tired";
    if (Draw(5) == 1) phrase = "is out of gas";
  } else if (margin >= -3) {
    phrase = "may be tired";
    if (Draw(2) == 1) phrase = "might be tired";
    if (Draw(5) == 1) phrase = "may be out of gas";
    if (Draw(2) == 1) {
      phrase = "is tiring";
      if (Draw(2) == 1) phrase = verb + "to be tiring";
    }
    if (Draw(5) == 1) phrase = "has a bit left";
    if (Draw(10) == 1) phrase = "has some left";
  } else if (margin >= -20) {
    phrase = "is okay";
    if (Draw(2) == 1) phrase = "is fine";
    if (Draw(2) == 1) phrase = verb + "okay";
    if (Draw(2) == 1) phrase = verb + "fine";
  } else {
    phrase = "is strong";
    if (Draw(2) == 1) phrase = verb + "strong";
  }
  return phrase;
}

MoundTripOutcome MoundTrip(const ScreenTurn& turn) {
  auto& g = G();
  MoundTripOutcome out;
  out.permission = kBeep;
  if (turn.turnLightRed) return out;
  const bool bothDefences =
      league::League().setup.GameSetup.Get(records::game_setup::ComputerManagesBothDefenses) == 1;
  if (!bothDefences && !engine::tactics::HumanSubsOnly() && CallingSide() != g.FieldingSide) return out;
  if (g.MoundVisitMade == 1) {
    out.permission = {Verdict::Message, "You may not make a trip to the mound unless you replace the pitcher!",
                      "Warning!", 0};
    return out;
  }
  // Marked before the pitcher is looked up, so a trip that finds no pitcher in range still uses up
  // the visit and returns allowed with an empty text.
  g.MoundVisitMade = 1;
  if (InternetClient())
    InGame().MoundTripPending = 1;
  else
    MoundTripWarmUpStep();

  const int fs = g.FieldingSide;
  const int pitcher = IsSide(fs) ? g.FieldersByPosition[Z(fs)][1] : 0;
  out.permission = {Verdict::Allowed, "", "", fs};
  out.sendLineup = HeadToHead();
  if (pitcher < 1 || pitcher > kBullpenPlayers) return out;
  // The verb is drawn first, whether or not the phrase uses it.
  const std::string verb = FatigueVerb();
  int noise = 0;
  if (Draw(5) == 1) {
    // The first draw is stored because C++ leaves the order of two calls in one subtraction open.
    // Draws of 5 and then 2 give a noise of 3.
    const int first = Draw(5);
    noise = first - Draw(5);
  }
  const int pitches = g.PitchesThrown[Z(fs)][Z(pitcher)];
  // Read after the warm-up step, so wear taken by this very trip already counts. With 95 pitches,
  // an estimate of 90 and a noise of 3 the margin is 8, which falls in the "tired" band.
  const int estimate = league::DailyStatus().GameEPC[Z(fs)][Z(pitcher)];
  const std::string phrase = FatiguePhrase(noise + pitches - estimate, pitches, estimate, verb);
  out.text = platform::Trim(Player(fs, pitcher).Get(records::player::LastName)) + " " + phrase + ".";
  return out;
}

}  // namespace halvar::game
