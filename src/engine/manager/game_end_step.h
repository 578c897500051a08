// What the end of a finished game asks of post-game posting, the box score
// store and the head-to-head peer. An empty hook is a subsystem not
// installed yet: the call is skipped.
#pragma once

#include <functional>

namespace halvar::engine {

struct GameEndHooks {
  // The head-to-head host's closing messages: batters, playoff batters,
  // pitchers, playoff pitchers, the game update and the game done, in order.
  std::function<void()> SendGameDoneMessages;
  // Writes the club in TeamSlot back, posting the finished league game first.
  std::function<void()> SaveTeam;
  // The box score report of the finished game.
  std::function<void()> WriteBoxScore;
};

GameEndHooks& TheGameEndHooks();
void ResetGameEndHooks();

}  // namespace halvar::engine
