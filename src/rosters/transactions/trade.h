// Trades: players of one club moved to another in one commit. Each moved
// player takes a new record and the receiving club's lowest empty place; his
// old record stays in his old place as a former player (club + 100), so the
// statistics he made there stay with that club.
#pragma once

#include <string>
#include <vector>

namespace halvar::rosters {

struct TradeRequest {
  int fromTeam = 0;
  std::vector<int> places;  // roster places of `fromTeam`, 1 to 100
  int toTeam = 0;
  bool zeroStatistics = false;  // the moved players start at no replay statistics
};

struct TradeOutcome {
  bool done = false;
  std::string message, title;  // a refusal, when not done
  std::vector<int> newPlaces;  // by request place: the receiving club's place
  std::vector<int> newRecords; // by request place: the new record number
};

// Loads the club into the slot as every caller does (selection, side, load).
bool LoadClubInto(int club, int slot);

// Whether a current player of the club loaded in `slot` has a playoff game.
bool PlayedPlayoffGame(int slot, int club);

// The refusals of the club the players come from (loaded in slot 1): a
// place holding no player of the club, a playoff game. Empty when none.
TradeOutcome CheckTradeSource(const TradeRequest& request);
// Those, then no team or the same one.
TradeOutcome CheckTradeRequest(const TradeRequest& request);

// Loads both clubs as the trade does (slot 1 the old, slot 2 the receiving)
// and makes every check it makes before a player moves; writes nothing.
// Empty when the trade would go on.
TradeOutcome CheckTrade(const TradeRequest& request);

// Carries the trade out: loads both clubs (slot 1 the old, slot 2 the
// receiving), checks, moves and commits. The old club is left loaded in
// slot 1; the windows that trade show their own club again after it, so
// the selection is theirs to make. A refusal changes nothing in the files.
TradeOutcome TradePlayers(const TradeRequest& request);

}  // namespace halvar::rosters
