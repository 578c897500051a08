// Shared pieces of the result finder's set-up: the era row of a season with
// its fallbacks, the game-era season, the match-up's player records and the
// hooks through which the finder reaches subsystems that are not built here.
#pragma once

#include <cstdint>
#include <string>

#include "platform/binding.h"
#include "records/era_record.h"
#include "records/player_record.h"

namespace halvar::engine {

// The era row the value formulas read for a season: the era table's one
// fallback rule (league::EraRowWith) for a row that has hits, which the value
// formulas divide by.
const records::EraRecord& MatchupEraRow(int year, int league, std::string* note = nullptr);

// The season the game-era rule names (values 2 and up: each year from 1876
// as "N" then "A"); year 0 and league 1 for the two averaging rules.
void GameEraSeasonOf(int gameEra, int& year, int& league);
// Sets GameEraYear and GameEraLeague from ActiveGameEra.
void DeriveGameEraSeason();

// The current batter (team slot BattingSide) and pitcher (slot FieldingSide).
// An index outside the team tables is a run-time error (std::out_of_range).
records::PlayerRecord& MatchupPlayer(int side, int player);
records::PlayerRecord& CurrentBatterRecord();
records::PlayerRecord& CurrentPitcherRecord();
// PitcherHand (1 left, 2 right) from the current pitcher's throwing arm, left
// as it was for any other letter; BatterHand from the current batter's side,
// a switch hitter batting against the pitcher's hand.
void TakeMatchupHands();
// The engine's repaint of the game screen: its alignment pass sets the
// match-up's hands (a zoom paints nothing), so they are taken here, where a
// game on the screen and one played headless alike call for the repaint.
void RepaintGameScreen();

// Fills the real split lines against right-handed opponents of a side's
// player (batting and pitching allowed) from his real totals through the
// game formulas' one routine.
void FillEmptyRealRightHandedLines(int side, int player);

// The runners in words for the base digits of the highlight snapshot ("13" ->
// "1st & 3rd", "" -> "Empty"); any other code leaves `previous`.
std::string HighlightRunnersText(const std::string& bases, const std::string& previous = {});

// The last name as stored, trailing blanks removed.
std::string LastNameOf(const records::PlayerRecord& player);

// The last name of the fielder at position 1..9 as the play began, trailing
// blanks and NULs cut; empty for an empty place.
std::string FielderNameAtPlayStart(int position);

// The head-to-head peer: the chance grid of a called pitch to the opponent.
// The default, with no peer, sends nothing.
struct FinderPeer {
  virtual ~FinderPeer() = default;
  virtual void SendChanceGrid() {}
};
// Bound to the headless default; a window, a peer or a test puts its own in
// force for a while with a platform::ScopedBinding.
platform::Binding<FinderPeer>& FinderPeerBinding();
FinderPeer& TheFinderPeer();

// The ninth, and the bottom of the tenth, are left to the umpires on the field.
bool InningWithoutReviews(int inning, int battingSide);

// Game-long values of the finder that a new game starts from; called with the
// game-state reset.
void ResetFinderGameValues();

// The fielding pitcher's pitches at the first play the finder handles after
// the game is started or resumed: the inning-start remarks count from it. Not
// kept in a saved game's image, so a resumed game takes it afresh.
struct FirstPitchCount {
  bool taken = false;
  std::int32_t pitches = 0;
};
FirstPitchCount& PitchCountAtFirstPitch();

}  // namespace halvar::engine
