// Where the program folder is, and seeding it with the program's own data files.
#pragma once

#include <filesystem>
#include <string>

namespace halvar::league {

// The program folder in Windows form: $HALVAR_PROGRAM_FOLDER when set, else "C:\Halvar".
std::string DefaultProgramFolder();

// The drive of `ProgramFolder` ("C:"); "C:" when the folder names no drive.
std::string ProgramDrive();

// Copies every file of the shipped program-data folder (and its subfolders) into
// `ProgramFolder` where that file is missing; files already there are never
// overwritten. False (after a message naming the file) when a copy failed.
bool InstallProgramData(const std::filesystem::path& shipped);

}  // namespace halvar::league
