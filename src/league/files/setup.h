// The program setup record in memory (`GameSetup`), its load with repairs and
// first-start defaults, and its save.
#pragma once

#include <string>

#include "records/game_setup_record.h"

namespace halvar::league {

struct SetupState {
  records::GameSetupRecord GameSetup;
  std::string EditionCreditText;  // credit line of the league web site
  // Screen width in pixels for the first-start font size; the main window sets
  // the real one, headless runs assume a wide screen.
  int ScreenWidthPixels = 1920;
  // True while the setup file on disk could not be read: saving then would
  // replace settings we never saw, so saves are held back until a load succeeds.
  bool SetupFileUnreadable = false;
};

// DataDrive + "\vantrel-data\baseball\BaseballSetup.dat".
std::string GameSetupFilePath();

// Reads the setup record into `GameSetup`, repairs it, applies the first-start
// defaults when due, restores the standard report layouts and writes it back when
// that changed it; a repair (a reset to the defaults included) keeps the file as
// it was beside it and tells the user.
void LoadGameSetup();
// Writes `GameSetup` as record 1 of the setup file; false when nothing was written
// (a message names the file, unless the last load already reported it unreadable).
bool SaveGameSetup();

// The program setup as a window reads the choices it keeps there, and as its
// editors change it in memory (their save writes it).
const records::GameSetupRecord& ProgramSetup();
records::GameSetupRecord& EditedProgramSetup();
// A window's choice kept in the program setup (a value past the byte is cut to it);
// `KeepSetupChoice` also writes the setup when the value changed (false when that write failed).
void SetSetupChoice(records::At<std::uint8_t> field, int value);
bool KeepSetupChoice(records::At<std::uint8_t> field, int value);
// A window's "open at start-up" switch: on, `window` (its opening screen number)
// is kept as the one to open; off clears the choice only while it names this window.
bool KeepOpeningScreen(int window, bool on);

// The stages of the load's repair work, in the order the load runs them.
void ApplyEarlySetupRepairs(records::GameSetupRecord& setup);
bool GameSetupIsSane(const records::GameSetupRecord& setup);
void ApplyFirstStartDefaults(records::GameSetupRecord& setup);
void ApplyLateSetupRepairs(records::GameSetupRecord& setup);

// The opening page font size for a screen `widthPixels` wide.
int OpeningFontSizeForWidth(int widthPixels);

}  // namespace halvar::league
