// The substitution rules and changes the roster form's in-game commands
// share: the lineup card (game/roster_form_ingame.cpp), the position list and the
// player menu (roster_form_positions.cpp). Inside the roster form only.
#pragma once

#include <string>

#include "records/player_record.h"

namespace halvar::engine {
struct GameState;
}

namespace halvar::rosters::form_rules {

engine::GameState& G();
bool Side(int s);
bool IsPlayer(int p);
bool InGame();
bool Underway();
int Other(int side);
records::PlayerRecord& Player(int side, int p);
std::string ShortName(int side, int p);  // trailing blanks removed
std::string City(int side);
const std::string& PositionName(int position);
const std::string& FullName(int position);
bool ComputerLocked(int side);
bool OtherComputersSide(int side);

// A refusal in an OK box titled with its text unless `title` is given; false.
bool Refuse(const std::string& text, const std::string& title = "");
// The same with the stop icon: a player who has played or stands in the lineup.
bool RefuseStop(const std::string& text, const std::string& title);
// A Yes/No question (default No) titled with itself unless `title` is given.
bool Ask(const std::string& question, const std::string& title = "");

// The shared rules; each gives its message and false when it refuses.
bool MayReplacePitcher(int side, bool cardWords, bool tallyCounts);
bool WarmEnough(int side, int p, const std::string& question);
bool MayReplaceDesignatedHitter(int side, int slot, const std::string& title);
int RunnerBaseOf(int player);
void AddPlayLines(const std::string& text);

// The changes, through the engine's one way in and out of a game.
// The new pitcher bats in `slot` (1..10), or with 0 where the outgoing one batted.
// `keepOutgoing`: the outgoing pitcher keeps his entry among the pitchers
// used even when he faced nobody (the pitcher menu, whose rule lets a
// pitcher with pitches thrown but no batter faced be replaced).
void EnterPitcher(int side, int p, int slot, bool keepOutgoing = false);
void EnterBatterOrRunner(int side, int p, int slot);

}  // namespace halvar::rosters::form_rules
