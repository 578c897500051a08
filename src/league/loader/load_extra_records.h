// Team load stage 6: the extra player records ("BBPLAYER2") of the roster, their
// one-time upgrades and plausibility checks, and the two club-level checks.
#pragma once

#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "league/loader/team_load_stages.h"
#include "records/team_record.h"

namespace halvar::league {

// What the checks of one roster place read beside its two records.
struct ExtraCheckContext {
  int club = 0;       // the club being loaded
  int clubGames = 0;  // its Wins + Losses
  bool gameInProgress = false;
  int currentMonth = 0;
  int currentDay = 0;
};

// The checks of one place, in their order, on its player record `p` and extra
// record `e`. Gives true when the notes version changed, so the caller attaches
// the player's notes (`AttachPlayerNotes`); none of the later checks reads the
// notes or the names.
bool CheckExtraRecord(records::PlayerRecord& p, records::PlayerExtraRecord& e, const ExtraCheckContext& c);

// The notes version a player of `year` carries: 155, or year - 2018 from 2019.
int NotesVersionFor(int year);

// The sacrifice-bunt rating (101 to 105) of a player whose primary position is
// pitcher, from his real batting; 0 when his primary position is another.
int PitcherBuntRating(const records::PlayerRecord& p);

// The club-level checks of the club loaded into its slot: its replay complete
// games held at most at its own players' sum, and every own player without an
// original team given the club's abbreviation.
void CheckClubExtraTotals(const LoadTarget& target);

}  // namespace halvar::league
