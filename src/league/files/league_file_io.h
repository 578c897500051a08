// Whole-file reads and rewrites of the league's record files: a loader reads the
// file once, a saver overlays its records on what is there and replaces the file
// in one step, so a failed write never leaves half a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.h"
#include "platform/kept_check.h"

namespace halvar::league::leaguefile {

struct FilePath {
  std::string windowsPath;     // for messages
  std::filesystem::path host;  // for the file work
};

// `name` inside `folder` (a Windows-form folder, with or without its final backslash).
FilePath InFolder(std::string_view folder, std::string_view name);

// `name` inside the open league's folder.
FilePath InLeagueFolder(std::string_view name);

// Whether `path` lies in the seasons folder itself. That folder holds the
// leagues and is none: with no league installed yet (a fresh data root) it is
// the one open, and no league file is made in it.
bool InSeasonsFolder(const std::filesystem::path& path);

// The whole file. A missing file is created empty (as a random-access open would)
// when its folder exists; nullopt when the folder is missing or the file cannot be read.
std::optional<std::string> ReadOrCreate(const std::filesystem::path& path);

// The whole file when it exists and can be read; an empty text when it is missing;
// nullopt when it cannot be read. Creates nothing.
std::optional<std::string> ReadIfPresent(const std::filesystem::path& path);
// Both into `contents`, whose memory is used again; false where they give nullopt.
bool ReadOrCreate(const std::filesystem::path& path, std::string& contents);
bool ReadIfPresent(const std::filesystem::path& path, std::string& contents);

// A file's bytes kept between loads. `KeptFileBytes` reads the file again (or
// creates it, unless `held`) only when the copy is of another file or the
// file's stamp has moved; null when it cannot be read.
struct KeptFileCopy {
  std::string host;
  platform::FileStamp stamp;
  std::string bytes;
  bool known = false;
  // Raised by every read of the file into `bytes`: a copy whose serial is the
  // same holds the same bytes, but for what its owner wrote into it.
  std::uint64_t readSerial = 0;
};
// `which` names the copy in the check mode.
const std::string* KeptFileBytes(KeptFileCopy& kept, const std::filesystem::path& path, bool held,
                                 platform::kept::Kept which);

// Record counts from a file length, each with the rounding its file has always used.
std::int64_t CountHalfEven(std::uint64_t length, std::size_t recordLength);   // nearest, halves to even
std::int64_t CountWithSlack(std::uint64_t length, std::size_t recordLength, std::size_t slack);  // whole part of (length + slack) / recordLength

// Copies record `number` (from 1) of `contents` into `image`; bytes past the end read as zero.
void GetRecord(const std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<std::uint8_t> image);
// Writes `image` at record `number` of `contents`, growing it with zero bytes as a
// random-access write would; the rest of the record is left as it is.
void PutRecord(std::string& contents, std::size_t recordLength, std::int64_t number,
               std::span<const std::uint8_t> image);

// Writes `records` (whole records from record `first`, each holding an image of
// `imageLength` bytes at its start and past it what the file holds there) in
// one or two calls, leaving the file as writing each image alone would: a last
// record past the end of the file ends at its image. False on an I/O error.
bool WriteRecordImages(platform::RecordFile& file, std::int64_t first, std::span<const std::uint8_t> records,
                       std::size_t imageLength);

// Sets the shared message text and shows it.
void Report(std::string text);

// --- damaged files and the repairs of a load -----------------------------------

// What the loaders learnt about the files of this run.
struct FileCareState {
  // Windows paths of files reported as damaged (or unreadable) and left as they were.
  std::vector<std::string> DamagedFiles;
  // Host paths of files copied from the shipped program data by this start:
  // nothing of the user's is in them yet, so their first upkeep keeps no copy.
  std::set<std::string> FreshFiles;
  // Host paths of scratch folders a tool fills anew for each use: what the
  // loaders bring up to date in their files is no repair of the user's.
  std::set<std::string> FreshFolders;
  // Host path of each file repaired in this run -> the copy of it as it was
  // when the run first met it; later repairs of the run keep no second copy.
  std::map<std::string, FilePath> KeptCopies;
  // Host path of a repaired file -> its kept copy and the bytes it holds, for
  // the copies a dropped start-up hold took with it: still owed to the user.
  std::map<std::string, std::pair<FilePath, std::string>> CopiesOwed;
  // The damage (and the league folders not found) told in this run: a league
  // opened again (at the start-up, then by --league) finds the same and says
  // it once.
  std::set<std::string> DamageTold;
  // The program data that comes with the program, as the start-up found it:
  // a damaged program file of it can be put back from there.
  std::filesystem::path ShippedProgramData;
};

// Shows `text`, which names the file, and notes the file as left damaged: a
// headless command then ends with a failure code.
void ReportDamaged(const std::string& windowsPath, std::string text);

// What is wrong with the length of a file of fixed records, or nullopt when it is
// whole: a last record cut short of its `imageLength` bytes of data, or fewer than
// `wantRecords` records (0 when any number will do). The text completes
// "... is damaged: " in a message.
std::optional<std::string> RecordLengthDamage(std::uint64_t length, std::size_t recordLength,
                                              std::size_t imageLength, std::int64_t wantRecords);

// The records that differ between two images of a file, as "record 3" or
// "records 3, 5 and 80" (at most a few named, then a count).
std::string ChangedRecords(const std::string& before, const std::string& after, std::size_t recordLength);

// How a load's write of a file is told.
enum class LoadChange {
  Routine,  // the file's own upkeep: written quietly
  Repair,   // damage mended: the file as it was is kept beside it and the user is told
};

// Writes what a load made of a file that held `before` (empty when it was missing).
// Nothing is written when `after` equals `before`. The first repair in a run of a
// file that held anything first keeps `before` beside it as a copy named after
// the file and the date; when that copy cannot be made the file is left as it is. `what` names the
// file in messages ("team file"), `repairs` says what was mended. False (after a
// message) when the file was not written.
bool WriteLoadedFile(const FilePath& file, std::string_view what, const std::string& before, const std::string& after,
                     LoadChange change, std::string_view repairs = {});

// The copy the first repair of `file` in a run keeps beside it: the file as the
// disk holds it (what the run staged is not the user's file as it was), or
// `before` where the disk holds nothing; the later repairs of the run share it.
// nullopt when it could not be written.
std::optional<FilePath> KeepRepairCopy(const FilePath& file, const std::string& before);

// How a repair made at a load is told, as what this run does with it: "was
// repaired when it was loaded", or for a run that only reads "was repaired in
// memory (this run only reads) when it was loaded".
std::string RepairedWhenLoaded();
// The sentence that tells of the copy a repair keeps: where it is, where it
// goes once the command writes (a writer's start-up holds its changes until
// then), or for a run that only reads that neither the file nor a copy is written.
std::string KeptCopyTold(const FilePath& copy);

// Keeps `contents` beside `file` as "<name>.<year>-<month>-<day>" (a number added
// when a different copy of that day is there already); the copy, or nullopt when
// it could not be written.
std::optional<FilePath> KeepCopyBeside(const FilePath& file, const std::string& contents);

// Before the changes held in memory are dropped: the kept copies only the hold
// has, with their bytes, so the ones the repair messages named are still made.
void OweHeldCopies();
// Writes the copy still owed for `file`, under the name its message gave, before
// the file is written. False (after a message) when it could not be written:
// the file must then be left as it is. True when none is owed.
bool WriteCopyOwed(const FilePath& file, std::string_view what);
// After the command: the copies still owed are written when it went ahead, or
// for a file it wrote all the same; the rest are let go, as the message said
// for a refused command, and told when the damage of another file held them.
void SettleCopiesOwed(bool wentAhead, bool heldForDamage);

}  // namespace halvar::league::leaguefile
