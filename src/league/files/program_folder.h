// Where the program folder is, and seeding it with the program's own data files.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace halvar::league {

// The program folder in Windows form: $HALVAR_PROGRAM_FOLDER when set, else "C:\Halvar".
std::string DefaultProgramFolder();

// The drive of `ProgramFolder` ("C:"); "C:" when the folder names no drive.
std::string ProgramDrive();

// Copies every file of the shipped program-data folder (and its subfolders) into
// `ProgramFolder` where that file is missing; files already there are never
// overwritten. All or nothing: false (after a message naming the file and
// why) when one could not be written, and then none of them is in place.
bool InstallProgramData(const std::filesystem::path& shipped);

// Puts the program's own copy of the program file `name` (one of the shipped
// data, "Baseball-Era.dat") back in the program folder, the file as it was
// kept beside it, dated, and loads the program's tables again. What it did,
// or nullopt with `problem` saying why not.
std::optional<std::string> RestoreProgramFile(std::string_view name, std::string& problem);
// Why RestoreProgramFile would refuse the name before it writes anything, or
// nothing; `unknownName` says the name is none of the program's own files.
std::optional<std::string> RestoreProgramFileRefusal(std::string_view name, bool* unknownName = nullptr);
// The name to give RestoreProgramFile for the file at `windowsPath`, when it is
// one of the program's own files.
std::optional<std::string> RestorableProgramFile(const std::string& windowsPath);

}  // namespace halvar::league
