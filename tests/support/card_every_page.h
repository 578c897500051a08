// Builds every page of a player's card once: the card's bench and the test
// that showing the card writes nothing both go through it.
#pragma once

#include "rosters/card/card_header.h"
#include "rosters/card/card_pages.h"
#include "rosters/card/history.h"
#include "rosters/card/stat_pages.h"
#include "rosters/card/usage_page.h"
#include "season/box/game_logs.h"

namespace halvar::rosters::card {

inline void BuildEveryPage(const CardSource& s) {
  (void)BuildHeader(s);
  (void)BattingPage(s);
  (void)PitchingPage(s);
  (void)FieldingPage(s);
  (void)RatingsPage(s);
  (void)VersusTeamPage(s);
  (void)BuildUsageView(s);
  (void)CardGameLogs(s, season::GameLogSearchFilter());
  (void)BuildHistory(*s.record, HistoryOptionsFor(s));
}

}  // namespace halvar::rosters::card
