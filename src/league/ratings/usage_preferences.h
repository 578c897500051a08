// A player's default usage preferences: when he is pinch-hit or pinch-run
// for, replaced on defence or platooned, and when, how long and in which game
// situations he pitches, all from his real statistics, ratings and season.
#pragma once

#include "records/player_record.h"

namespace halvar::league {

// The real-season rates the preferences are drawn from (each denominator
// carries the + 1 that keeps it above 0).
struct UsageFigures {
  double PlateAppearancesPerGame = 0;  // (at bats + walks) / (batting games + 1)
  double InningsPerGame = 0;           // innings / (pitching games + 1)
  double CompleteGameRate = 0;         // complete games / (starts + 1)
  double SaveRate = 0;                 // saves / (pitching games + 1)
  double EarnedRunRate9 = 0;           // earned runs x 9 / (innings + 1)
  double BattingPerInning = 0;         // (at bats + walks) / (innings + 1)
  double LeftHandedShare = 0;          // batters faced who bat left, of all (+ 1)
  int PrimaryPosition = 1;             // most real games, the lower position winning ties
};

UsageFigures UsageFiguresOf(const records::PlayerRecord& player);

// The player at place `place` of team slot `slot`, when his `TeamNumber` is
// `club`: every usage preference of his player record and the
// opener limit of his extra record, from his real statistics; a player of
// another club is left alone. Reads the batter line (through the installed
// stat-line readers) for a regular batter, his range ratings at every
// position and his real season's games (a 0 there becomes 162). Memory only.
void SetDefaultPlayerUsagePreferences(int club, int slot, int place);

}  // namespace halvar::league
