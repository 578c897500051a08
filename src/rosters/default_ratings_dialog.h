// The "Generate Default Ratings" window's logic: the ratings the user ticks
// are derived again for every player of the league's player file, which is
// read whole, repaired, rated and written back.
#pragma once

#include <string>

#include "league/files/game_day.h"
#include "records/player_record.h"

namespace halvar::league {

// The window's state; it is hidden, not unloaded, so its ticks stay between openings.
struct DefaultRatingsFormState {
  bool Loaded = false;
  bool Visible = false;
  // The check boxes, in the order their generators run.
  bool PITCHERHOLDCheck = false;    // "Pitcher Hold Rating"
  bool baserunCheck = false;        // "Base Running"
  bool OFARMCheck = false;          // "Outfield Arm"
  bool CARMCheck = false;           // "Catcher Arm"
  bool PBCheck = false;             // "Passed Ball Rate"
  bool BUNTCheck = false;           // "Bunting"
  bool PITCHERCheck = false;        // "Pitcher Type (GB/Fly)"
  bool BATTERGBCheck = false;       // "Batter GB/Fly"
  bool DPPIVOTCheck = false;        // "DP Pivot"
  bool BATTINGTYPECheck = false;    // "Batting Type"
  bool PowerCheck = false;          // "Power"
  bool HitAndRunCheck = false;      // "Hit And Run"
  bool SBjumpCheck = false;         // "SB Jump"
  bool FIELDINGRANGECheck = false;  // "Fielding Range"
};

DefaultRatingsFormState& DefaultRatingsForm();
void ResetDefaultRatingsForm();

inline constexpr const char* kDefaultRatingsCaption = "Generate Default Ratings";
inline constexpr const char* kDefaultRatingsQuestion = "Generate Default Ratings?";
inline constexpr const char* kDefaultRatingsQuestionTitle = "Warning:All changes are permanent!";
// The most players the league-wide table holds.
inline constexpr int kDatabasePlayerLimit = 35000;

namespace bbdefaultratingsform {

// The main window's "Generate Default" > "Player Ratings": `GameInProgress`
// becomes "N" and the window shows (loaded first when it is not).
void Show();
// A fresh window: every box unticked.
void Form_Load();
// Hides the window; nothing changes.
void CancelCommand_Click();
// The whole run: the question, the range norms (when "Fielding Range" is
// ticked), the player file read into `DatabasePlayers`, damaged records
// repaired, `DefaultRoutine`, the file written back, the window hidden. True
// when the file was written back. A file that cannot be read (or holds more
// than 35000 players) is reported and left untouched; the window stays open.
bool GENERATECommand_Click(const GameDay& today);
// Repairs early years and sacrifice counts above 99, then runs the ticked generators in order.
void DefaultRoutine();

}  // namespace bbdefaultratingsform

// `PositionRangeNorms` from the real fielding lines (more than 30 games at the
// position) of the rostered players of every active club, loaded one by one
// into team slot 2.
void BuildPositionRangeNorms(const GameDay& today);

// A record whose counts against him or whose real totals are out of range.
bool IsDamagedPlayerRecord(const records::PlayerRecord& player);
// Clears the batting, pitching and clutch counts of a damaged record.
void ClearDamagedPlayerRecord(records::PlayerRecord& player);

}  // namespace halvar::league
