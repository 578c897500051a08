// Team load stage 7: the club's game dates from the scores, the pitch-count
// calendars of the roster, and the players' daily state (exhibition rest,
// usage limits, daily roster status, catcher fatigue, playing-hurt flags).
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "league/files/team_slots.h"
#include "records/pitch_count_record.h"
#include "records/player_record.h"

namespace halvar::league {

struct PitchCountLoadState {
  // [slot 0..3][player 0..101]: 1 when the player should get a day off from
  // catching; rebuilt for the whole slot at every load.
  std::array<std::array<std::int32_t, kStatusPlaces>, kExtraSlots> CatcherNeedsRest{};
};

PitchCountLoadState& PitchCountLoad();
// Back to the state of a fresh start (tests use this between cases).
void ResetPitchCountLoad();

// (month 0..12, day 0..31): true on the dates on which a club has a game in
// the scores table.
using TeamGameDateTable = std::array<std::array<bool, 32>, 13>;

// The dates of club `club`'s scored games; entries dated outside the table are skipped.
TeamGameDateTable ClubGameDates(int club);

// True while an exhibition game is being played: rest and injuries do not count.
bool ExhibitionInProgress();
// An exhibition player's rest and injury: recent pitches 1 to 4 and the injury date cleared.
void ClearExhibitionRest(records::PlayerRecord& p);

// 1 when a catcher's run of consecutive games is past his durability allows
// (1.5 x durability, at least 5) and the league plays with catcher fatigue.
std::int32_t CatcherRestFlag(const records::PlayerRecord& p, bool catcherFatigueRule);

struct MonthDay {
  int month;
  int day;
};
// The day before `month`/`day` (no leap years; month 0 for the day before January 1).
MonthDay DayBefore(int month, int day);
// The date of club `club`'s latest score by the shared reading of the scores
// (0/0 when it has none; the first score wins a tie); nullopt when there is
// no shared reading to trust.
std::optional<MonthDay> SharedClubLatestGame(int club);

}  // namespace halvar::league
