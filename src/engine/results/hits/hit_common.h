// What the four hit results share: the draws, the line writes with their
// per-line marks, the names of the players on the field, the park and club
// facts, the game's batting counts and the credits every hit opens with.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/finder_state.h"
#include "engine/core/batting_events.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/results/common/location_words.h"
#include "engine/results/hits/hits_state.h"
#include "formulas/random.h"
#include "records/player_record.h"
#include "records/stat_lines.h"

namespace halvar::engine::hits {

namespace bl = records::batting_line;

inline int R(int n) { return formulas::RandomNumber(n); }
inline double Rnd() { return formulas::RandomValue(); }
inline GameState& G() { return TheGame(); }
inline SharedPlayValues& SP() { return SharedPlay(); }

// --- lines -------------------------------------------------------------------------

// Appends a line; returns its number (0 when the buffer is full).
int Append(std::string_view text);
// Rewrites the current line.
void Replace(std::string_view text);
// The current line, right-trimmed, followed by "!".
void Bang();
// The current line, right-trimmed.
std::string CurrentLine();
// Raises the count by one, leaving the new line empty.
void RaiseLine();
// A stored phrase of a group (RandomSpread draws its variant).
std::string Phrase(int group);
std::string PhraseTrimmed(int group);
std::string PhraseRTrimmed(int group);

// Per-line marks. Crowd sounds and levels stop at line 50, cues at 99.
void CrowdSound(int sound, int line = -1);
void CrowdLevel(double level, int line = -1);
void UmpireSound(int sound, int line = -1);
void Cue(int cue, int line = -1);
void CueIfNone(int cue, int line = -1);
int CueOf(int line);
// The ball's target on a line: base 1..3, 4 home plate.
void BallTo(int base, int line = -1);
void FielderToBall(int position, int line = -1);
void Banner(int value, int line = -1);


// A cheer (60) on the current line when the home side bats, with the level
// `level`, or `busyLevel` when a runner is on second or third (0 keeps the level).
void HomeCheer(double level = 0, double busyLevel = 0);

// --- players ------------------------------------------------------------------------

int FielderAt(int position);  // the fielding side's player at position 1..9 (0 none)
records::PlayerRecord& BatterRecord();
records::PlayerRecord& PitcherRecord();
records::PlayerRecord& SidePlayer(int side, int player);
std::string LastName(int side, int player);   // right-trimmed first 15 characters
std::string FirstName(int side, int player);
std::string FielderName(int position);         // last name of the fielder at the position
std::string RunnerLastName(int base);          // last name of the runner on the base
std::string Nickname(int side, int player);
// Sets BallFielderName to the fielder at the position and returns it.
const std::string& NameBallFielder(int position);
int RangeAt(int position);                 // range of the fielder now at the position
int RangeOf(int position, int player);     // range of a fielding-side player at a position
double FieldingValueOf(int position, int player);
int BaseRunning(int side, int player);
int BatterSpeed();
bool InBattingOrder(int side, int player);

// --- situation ------------------------------------------------------------------------

bool RunnerOn(int base);
bool Playoff();
bool Watched();  // somebody sees the play (the describers' crowd-level hook)
std::string ParkKey();  // first five of the park's name and of its city
int FenceDistance(int zone);  // 1 left line .. 5 right line
// The ball to this fielder at this location.
void PlaceBall(int fielder, int location);
// A drive of power distance `d` short of the fence in center or a gap ends up
// in the gap or in the corner outfielder's hands, as the fences stand.
void PullShortDriveOffTheFence(double d);
int WallHeight(int zone);
int ParkSurface();
int BattingTeamYear();
int BattingTeamNumber();
int FieldingTeamNumber();
std::string TeamCity(int teamNumber);

// The location words of the extra-base hits (the double, triple and home run
// name the lines "down the ... field line"); the single's are in location_words.h.
std::string ExtraBaseLocationWords(int location);
// "1st", "2nd", "11th": the name table's ordinal, built the same way when the table is empty.
std::string Ordinal(int n);
// "to left" becomes "in left": the words the wall texts use.
std::string WallWords(std::string_view words);

// PlayRoll lowered to Rnd x PlayRoll (halves to even) when the fielder now at
// BallFielder ranges no better than RandomNumber(9).
void RangeCheck();
// The same judged on `player`, the fielder the flight chose, at BallFielder
// (the ball may have moved on to another position since).
void RangeCheckOf(int player);

// --- counts ---------------------------------------------------------------------------

// A field of the batter's current-game lines against both hands.
int GameBatting(records::LineAt<records::BattingLine, std::uint8_t> field);
int GameBatting(records::LineAt<records::BattingLine, std::int16_t> field);
int SeasonBatting(records::LineAt<records::BattingLine, std::uint8_t> field);
int SeasonBatting(records::LineAt<records::BattingLine, std::int16_t> field);
int RealBatting(records::LineAt<records::BattingLine, std::uint8_t> field);  // real set, both hands

// The credits every hit opens with: the line score, the hit and its kind
// (`extra` is Double, Triple or HomeRun; Hit alone for a single), the at bat.
void CreditHit(BattingEvent extra);
// The ticker note of a third hit in a game: "{batter} 3/4".
void NoteTickerHits(bool blankBeforeHits);

// The batter's game holds a home run, a double, a triple and a single.
bool CycleCompleted();

// A poor play charged to the fielder at `position` when he bats in slots
// 1..9: his poor plays and the poor-play banner of the current line.
bool ChargePoorPlay(int position);

// The batter's cell gets `token` after its right-trimmed text.
void Note(std::string_view token);

// The location a flight loop settles on when no draw fits: the loops stop
// after this many draws so a flight that cannot fit never hangs the game.
inline constexpr int kMaxFlightDraws = 200;


}  // namespace halvar::engine::hits
