// What the announcer's procedures share: their own per-game and per-play
// flags, the line writes, the draws and the names and numbers they speak.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/game_state.h"
#include "engine/core/result_codes.h"
#include "formulas/random.h"
#include "records/player_record.h"

namespace halvar::engine::commentary {

inline CommentaryState& State() { return TheGame(); }

inline int R(int n) { return formulas::RandomNumber(n); }
inline double Rnd() { return formulas::RandomValue(); }
inline GameState& G() { return TheGame(); }
inline std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// A new line (dropped, never written out of range, when the play is full).
void NewLine(std::string_view text);
// Replaces the last line without raising the count.
void Rewrite(std::string_view text);
// The last line, trimmed, followed by `text`.
void Extend(std::string_view text);
std::string LastLine();       // trimmed
int LineCount();

// Group `group`, variant RandomSpread, trimmed.
std::string Phrase(int group);

// Players of a side (null out of range), their names and the side's fielders.
records::PlayerRecord* Player(int side, int player);
std::string LastName(int side, int player);   // trimmed
std::string FirstName(int side, int player);  // trimmed
int Fielder(int side, int position);
// The side's nickname entry, blanks trimmed ("" when none).
std::string Nickname(int side, int player);
int Bias();  // the favoured side, 0 none

int SideTeam(int side);
std::string City(int side);  // trimmed city of the side's club
std::string TeamCity(int team);
int HomeTeamYear();
std::string ParkName();      // trimmed name of the game's park
bool Playoff();

// ".300", ".000", "1.000".
std::string AverageText(double value);
// "4.50": two decimals, at least one digit before the point.
std::string TwoDecimals(double value);
// "1st", "2nd", "3rd", "4th", "11th", "21st".
std::string Ordinal(int n);
// " 5": one blank, then the number.
std::string Spaced(int n);

int Runners();  // runners on base
bool Code(ResultCode code);
bool CodeIn(std::initializer_list<ResultCode> list);

// Lines a set adds up over both hands.
struct BattingTotals {
  int atBats = 0, hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, strikeouts = 0, rbi = 0, hbp = 0,
      sacHits = 0, sacFlies = 0;
  int PlateAppearances() const { return atBats + walks + hbp + sacHits + sacFlies; }
  double Average() const { return atBats > 0 ? static_cast<double>(hits) / atBats : 0.0; }
};
BattingTotals Batting(const records::PlayerRecord& p, int set);
// The batter's line of the game being played (his playoff line's rise in a playoff game).
BattingTotals TodayBatting(int side, int player);
BattingTotals BattingHand(const records::PlayerRecord& p, int set, bool vsLeft);
// Earned run average of a pitching set; 0 with no outs.
double EarnedRunAverage(const records::PlayerRecord& p, int set);

// The pitcher of the fielding side's mound and his games faced (set 3).
int MoundPitcher();
// A side's hits in this game.
int GameHits(int side);

}  // namespace halvar::engine::commentary
