// A game with a person's side played on with nothing shown, saved after
// every play as the game screen saves it: the headless stand-in for the
// person, whose plays the computer manager calls.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/game_services.h"
#include "platform/binding.h"

namespace halvar::season {

// Holds, while it lives, both "computer manages" preferences on (in memory
// only: put back after) and the saves behind the engine's autosave.
class PersonStandIn {
 public:
  PersonStandIn();
  ~PersonStandIn();
  PersonStandIn(const PersonStandIn&) = delete;
  PersonStandIn& operator=(const PersonStandIn&) = delete;

 private:
  platform::ScopedBinding<engine::GameSaver> saverBound_;  // saved after each play while it stands
  std::uint8_t offenses_ = 0, defenses_ = 0;
};

// Steps the game play by play (each a `PlayNextPitch`), saving after each;
// stops at the end, after `stopAfter` plays (0: no stop) or `maxPlays`.
// `afterPlay` sees each play once it is saved. Returns the plays made.
int PlaySaving(int stopAfter, const std::function<void()>& afterPlay = {}, int maxPlays = 2000);

// The end of a game played on so, as the game screen ends one: a league game
// is posted (standings, statistics, its box) with its save cleared in the
// posting's commit, and closed. Nothing for a game not over or an exhibition.
// False when a club's save or the posting failed; the message was shown.
bool FinishGamePlayedOn();

}  // namespace halvar::season
