// The headless autoplay: marks a stretch of the schedule, runs the queue to
// its end with the run's clock, and stops cleanly on an interrupt between
// games.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace halvar::season {

// What a run marks, from the shown date (the earliest open date).
struct RunRequest {
  enum class Kind { Days, Through, Month, Season } kind = Kind::Days;
  int days = 1;               // Days: this many dates with games
  int month = 0, day = 0;     // Through: up to and including this date
};

struct RunReport {
  int gamesToPlay = 0;     // marked when the run started
  int gamesPlayed = 0;     // played and posted
  bool interrupted = false;
  bool failed = false;     // a game could not be played or posted
  bool handedToScreen = 0; // a game needs a human manager or the regular speed
};

// A run commits whole dates once it has staged at least this many games
// (about a week of a full league's).
inline constexpr std::size_t kGamesPerCommit = 100;

// Marks the games of `request`, then plays them. `progress` is called after
// each game posted with the report so far. An interrupt (`InterruptRequested`)
// is honoured between games: the game in hand is posted first; the marks
// left are removed and the schedule is saved, so the next run goes on from
// there. A request that marks no game plays and shows nothing. `beforeWriting`,
// when given, is called once games are marked, before anything is written:
// false ends the run as failed, the marks removed, nothing played.
RunReport RunHeadlessAutoplay(const RunRequest& request, const std::function<void(const RunReport&)>& progress = {},
                              const std::function<bool()>& beforeWriting = {});

// Why `request` finds no game to play, for a run that marked none: the
// schedule is empty, the season is over, or no game is left on or before the
// date asked for (or on or after the shown date).
std::string NothingToPlayReason(const RunRequest& request);

// Marks the unplayed games of the first `days` dates that still have one
// (of the shown leagues), from the earliest. Returns how many were marked.
int MarkNextDays(int days);

}  // namespace halvar::season
