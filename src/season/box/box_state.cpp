// The one box store of the run.
#include "season/box/box_state.h"

#include <memory>

#include "league/files/league_state.h"
#include "platform/state_reset.h"

namespace halvar::season {

namespace {
// Built on the first call, so a caller that runs while other files' statics are still being set up
// finds the store ready.
std::unique_ptr<BoxState>& Instance() {
  static std::unique_ptr<BoxState> box = std::make_unique<BoxState>();
  return box;
}
}  // namespace

BoxState& Box() { return *Instance(); }

BoxPreferences BoxPreferencesOf(const records::GameSetupRecord& setup) {
  namespace gs = records::game_setup;
  constexpr int kFirstStartDone = 77;
  BoxPreferences p;
  // Without the marker no field is read at all: GreatPlays, for one, keeps its default of true,
  // where a zero byte read from the setup would turn it off.
  if (setup.Get(gs::SetupMarker) != kFirstStartDone) return p;
  // Just the value 1 is a yes; 0, 2 or 255 all read as no.
  auto on = [&](records::At<std::uint8_t> field) { return setup.Get(field) == 1; };
  p.WalksStrikeouts = on(gs::BoxStrikeoutsAndWalks);
  p.ExtraBaseHits = on(gs::BoxExtraBaseHits);
  p.BatterLob = on(gs::BoxBatterLob);
  p.Average = on(gs::BoxBattingAverage);
  p.Ops = on(gs::BoxBattingOps);
  p.Fielding = on(gs::BoxFieldingStats);
  p.HomeRunsAllowed = on(gs::BoxHomeRunsAllowed);
  p.BallsStrikes = on(gs::BoxBallStrikeCount);
  p.Era = on(gs::BoxEra);
  p.EpcStuff = on(gs::EndOfGameStuffReport);
  p.GameScore = on(gs::StartingPitcherGameScore);
  p.SubDescriptions = on(gs::BoxSubDescriptions);
  p.HomeRunPitcher = on(gs::BoxHomeRunHitOff);
  p.StealsOff = on(gs::BoxStealsOff);
  p.Pickoffs = on(gs::BoxPickoffs);
  p.RbiTotals = on(gs::BoxBatterRbiTotals);
  p.IntentionalWalksOff = on(gs::BoxIntentionalWalksOff);
  p.GreatPlays = on(gs::BoxGreatPlays);
  p.OutfieldAssists = on(gs::BoxOutfieldAssists);
  p.LobSummary = on(gs::BoxBatterLobSummary);
  p.Scoresheet = on(gs::BoxScoresheet);
  p.PlayByPlay = on(gs::BoxPlayByPlay);
  return p;
}

BoxPreferences CurrentBoxPreferences() { return BoxPreferencesOf(league::League().setup.GameSetup); }

// The object is reset, not the pointer that holds it, so a reference obtained from Box() keeps its
// address.
void ResetBoxState() { platform::ResetInPlace(*Instance()); }

// Element 0 of both arrays is emptied along with sides 1 and 2. The spare records, names, runs and
// star scores keep their values.
void ClearBoxBuffers(BoxState& box) {
  box.BoxSummary.Clear();
  box.BoxHeader.Clear();
  for (auto& team : box.BoxTeams) team.Clear();
  for (auto& log : box.BoxPlayLog) log.Clear();
}

const platform::StateResetRegistrar kStateReset{"box store", &ResetBoxState};

}  // namespace halvar::season
