// What the injury's decision and its length share: the player's durability
// as the league rules have it and the length of his real season.
#pragma once

#include "records/player_record.h"

namespace halvar::engine::odd_plays {

inline constexpr int kInjuryPhraseGroup = 340;   // "<name> ..." on the injury line
inline constexpr int kInjuredBatterFigure = 100;  // the batter; 101..103 the runner on that base
inline constexpr int kRestDayMonth = 99;          // an injured-until month from here on marks a rest day

// 0 to 10, 10 the most durable: the league's universal rating when it has
// one, the alternate-reality rating under that rule, else his own.
int EffectiveDurability(int side, int player);

// The games of his real season by the era table, times the league's
// season-length factor.
double SeasonGamesOf(const records::PlayerRecord& player);

}  // namespace halvar::engine::odd_plays
