// Where a box file lies and how its six records travel between the disk and
// the buffers: one read of the whole file, checked before anything is taken
// from it, and one write that replaces the file whole.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "season/box/box_state.h"

namespace halvar::season {

// A box file: the base name ("BOX57", "Temp.box", a saved game's name) and
// whether it is used as it stands (a saved game) or gets ".BOX".
struct BoxFileName {
  std::string base;
  bool plain = false;
};

// The game number's box: "BOX" and the number.
BoxFileName LeagueGameBox(int gameNumber);

// The box of the game played last: the finished game's box `finished` (a
// game played on its own, such as an exhibition) or the box of the last of the
// `posted` games, whichever was written later; the one there when the other
// is missing. The finished box's name when neither is there.
BoxFileName LastPlayedGameBox(const std::string& finished, int posted);

// The Windows-form path in the league folder, and the host file it is (an
// existing file is found whatever the case of its name, ".box" or ".BOX").
std::string BoxFileWindowsPath(const BoxFileName& name);
std::filesystem::path BoxFileHostPath(const BoxFileName& name);

enum class BoxFileFault {
  None,
  Missing,     // no such file
  Unreadable,  // it could not be read
  Truncated,   // it ends before the records it claims
  Damaged,     // its records do not hold a box (team numbers, record 2's texts)
  Overlong,    // bytes follow its last record
};

struct BoxFileRead {
  BoxFileFault fault = BoxFileFault::None;
  bool complete = false;  // records 2 to 6 were read with record 1
};

// Reads the file into `box`'s six records. Records 2 to 6 are taken only when
// record 1 is marked complete; otherwise they are emptied. On any fault the
// buffers are left exactly as they were and nothing is created.
BoxFileRead ReadBoxFile(const BoxFileName& name, BoxState& box);

// The same from a box file's bytes held in memory (a game of an exchange file).
BoxFileRead ReadBoxImage(std::string_view image, BoxState& box);

// The six records as the file holds them: 180000 bytes.
std::string BoxFileImage(const BoxState& box);

// Replaces the file with the six records, in one step; false (the file as it
// was) when the league folder is missing or the file cannot be written.
bool WriteBoxFile(const BoxFileName& name, const BoxState& box);
// The same from the file's bytes as they are already laid out.
bool WriteBoxFileImage(const BoxFileName& name, std::string_view image);
// The same from bytes the caller gives up (an open transaction keeps them
// rather than a copy); `written` sees them once the write is sure to stand.
bool WriteBoxFileImage(const BoxFileName& name, std::string&& image,
                       const std::function<void(std::string_view)>& written);

// The state image's file beside saved game `savedName`: ".hal" becomes
// ".hst" ("Boston at New York.hst", "Last-Play.hst").
std::string StateImageName(const std::string& savedName);

// The message that names the file and says what is wrong with it.
std::string BoxFileFaultMessage(const BoxFileName& name, BoxFileFault fault);

}  // namespace halvar::season
