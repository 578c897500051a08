// Box files on disk: names, one whole read checked before it is trusted, one
// whole write through a temporary file.
#include "season/box/box_file.h"

#include <cstring>
#include <memory>

#include "league/files/league_state.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "season/box/box_lines.h"

namespace halvar::season {

namespace bf = records::box_file;
namespace bs = records::box_summary;

namespace {

constexpr std::size_t kRecord = bf::kRecordLength;
// The size of a whole box: six records of equal length, with no header or gap between them.
constexpr std::size_t kImage = kRecord * bf::kRecords;

// Records count from 1, so record 3 starts two lengths in. The copy checks no bounds: the caller
// must first make sure the image reaches that far.
template <class Rec>
void Take(std::string_view image, int record, Rec& into) {
  std::memcpy(into.bytes.data(), image.data() + kRecord * static_cast<std::size_t>(record - 1), kRecord);
}

template <class Rec>
void Append(std::string& image, const Rec& from) {
  // A record type with a smaller buffer than the file's record stops the build instead of being
  // read past its end.
  static_assert(sizeof(from.bytes) >= kRecord);
  image.append(reinterpret_cast<const char*>(from.bytes.data()), kRecord);
}
// BoxFileImage writes by position and ReadBoxImage reads by these numbers. Renumbering a record
// must stop the build until both agree.
static_assert(bf::kSummaryRecord == 1 && bf::kHeaderRecord == 2 && bf::kVisitorTeamRecord == 3 &&
              bf::kHomeTeamRecord == 4 && bf::kFirstPlayLogRecord == 5 && bf::kSecondPlayLogRecord == 6 &&
              bf::kRecords == 6);

// Team numbers of a box are league clubs; anything else is not a box.
bool HoldsABox(const records::BoxSummaryRecord& summary) {
  for (const auto field : {bs::VisitorTeamNumber, bs::HomeTeamNumber}) {
    const int team = summary.Get(field);
    if (team < 1 || team > 80) return false;
  }
  return summary.Get(bs::FormatMark) == bs::kBlockPresent;
}

}  // namespace

BoxFileName LeagueGameBox(int gameNumber) { return {"BOX" + std::to_string(gameNumber), false}; }

std::string BoxFileWindowsPath(const BoxFileName& name) {
  std::string file = name.base;
  if (!name.plain) file += bf::kExtension;
  return platform::JoinWindows(league::League().folders.LeagueFolder, file);
}

std::filesystem::path BoxFileHostPath(const BoxFileName& name) {
  return platform::HostPath(BoxFileWindowsPath(name));
}

// Chooses between the finished game's own box and that of the last posted game by the files' write
// times. Without a posted game the first is taken unasked.
BoxFileName LastPlayedGameBox(const std::string& finished, int posted) {
  const BoxFileName alone{finished, false};
  if (posted < 1) return alone;
  const BoxFileName last = LeagueGameBox(posted);
  std::error_code ec, ec2;
  const auto aloneTime = std::filesystem::last_write_time(BoxFileHostPath(alone), ec);
  const auto lastTime = std::filesystem::last_write_time(BoxFileHostPath(last), ec2);
  // A file whose time cannot be read loses to the other. With both unreadable this test comes
  // first and the posted game's box is returned; equal times also favour it.
  if (ec) return last;
  if (ec2) return alone;
  return aloneTime > lastTime ? alone : last;
}

BoxFileRead ReadBoxFile(const BoxFileName& name, BoxState& box) {
  const auto path = BoxFileHostPath(name);
  if (!platform::FileExists(path)) return {BoxFileFault::Missing};
  const auto image = platform::ReadWholeFile(path);
  if (!image) return {BoxFileFault::Unreadable};
  BoxFileRead read = ReadBoxImage(*image, box);
  // Set after a good read, so a failed one leaves the caller's box with its old name as well as
  // its old contents.
  if (read.fault == BoxFileFault::None) box.BoxFileName = name.base;
  return read;
}

BoxFileRead ReadBoxImage(std::string_view bytes, BoxState& box) {
  const std::string_view* image = &bytes;
  // Less than one record cannot even hold the summary, which decides how much more the file must
  // contain.
  if (image->size() < kRecord) return {BoxFileFault::Truncated};
  if (image->size() > kImage) return {BoxFileFault::Overlong};

  // Everything is checked in a scratch copy; the buffers change only when the
  // file holds a whole box.
  auto scratch = std::make_unique<BoxState>();
  Take(*image, bf::kSummaryRecord, scratch->BoxSummary);
  if (!HoldsABox(scratch->BoxSummary)) return {BoxFileFault::Damaged};
  const bool complete = scratch->BoxSummary.Get(bs::Complete) == bs::kComplete;
  if (complete) {
    // A box not marked complete may be shorter: one record with a valid summary is accepted. A
    // complete one needs all six, and this test must stand before the copies below.
    if (image->size() < kImage) return {BoxFileFault::Truncated};
    Take(*image, bf::kHeaderRecord, scratch->BoxHeader);
    if (!scratch->BoxHeader.ManagerKindsFit()) return {BoxFileFault::Damaged};
    Take(*image, bf::kVisitorTeamRecord, scratch->BoxTeams[1]);
    Take(*image, bf::kHomeTeamRecord, scratch->BoxTeams[2]);
    Take(*image, bf::kFirstPlayLogRecord, scratch->BoxPlayLog[1]);
    Take(*image, bf::kSecondPlayLogRecord, scratch->BoxPlayLog[2]);
  }
  // All four parts are copied even for an incomplete box, so the header, teams and play log of a
  // box read earlier do not remain beside the new summary.
  box.BoxSummary = scratch->BoxSummary;
  box.BoxHeader = scratch->BoxHeader;
  box.BoxTeams = scratch->BoxTeams;
  box.BoxPlayLog = scratch->BoxPlayLog;
  // Works on the caller's box and so comes after the copies.
  UnpackSpareLines(box);
  // The second value tells the caller whether more than the summary was read.
  return {BoxFileFault::None, complete};
}

std::string BoxFileImage(const BoxState& box) {
  // The records one after the other, in the file's order: nothing is cleared
  // first that a record would write over at once.
  std::string image;
  // The final size is known, so the six appends need no further allocation.
  image.reserve(kImage);
  Append(image, box.BoxSummary);
  Append(image, box.BoxHeader);
  Append(image, box.BoxTeams[1]);
  Append(image, box.BoxTeams[2]);
  Append(image, box.BoxPlayLog[1]);
  Append(image, box.BoxPlayLog[2]);
  return image;
}

bool WriteBoxFile(const BoxFileName& name, const BoxState& box) { return WriteBoxFileImage(name, BoxFileImage(box)); }

bool WriteBoxFileImage(const BoxFileName& name, std::string_view image) {
  const auto path = BoxFileHostPath(name);
  // A missing folder is reported as a failed write; it is not created here.
  if (!platform::DirectoryExists(path.parent_path())) return false;
  return platform::WriteFileAtomically(path, image);
}

// Takes over the caller's string instead of copying it, so the caller must not count on its
// contents after the write.
bool WriteBoxFileImage(const BoxFileName& name, std::string&& image,
                       const std::function<void(std::string_view)>& written) {
  const auto path = BoxFileHostPath(name);
  // Returns before the move: with no folder the image stays with the caller and `written` is not
  // called.
  if (!platform::DirectoryExists(path.parent_path())) return false;
  return platform::WriteFileAtomicallyTaking(path, std::move(image), written);
}

std::string BoxFileFaultMessage(const BoxFileName& name, BoxFileFault fault) {
  const std::string file = BoxFileWindowsPath(name);
  switch (fault) {
    case BoxFileFault::None: return {};
    case BoxFileFault::Missing: return "The box file " + file + " does not exist.";
    case BoxFileFault::Unreadable: return "The box file " + file + " could not be read.";
    case BoxFileFault::Truncated: return "The box file " + file + " is cut short: it does not hold a whole game.";
    case BoxFileFault::Damaged: return "The box file " + file + " is damaged: it does not hold a box score.";
    case BoxFileFault::Overlong:
      return "The box file " + file + " is damaged: bytes follow the " + std::to_string(kImage) + " of a box score.";
  }
  // Reached only by a value outside the enumeration, since each listed fault returns above.
  return {};
}

// Cuts as many characters as the saved extension has, without comparing them, so the name must
// carry that extension: "GAME1.hal" becomes "GAME1.hst". A name under four characters is kept
// whole, so "AB" becomes "AB.hst".
std::string StateImageName(const std::string& savedName) {
  constexpr std::string_view kSavedExtension = ".hal", kStateExtension = ".hst";
  std::string stem = savedName;
  if (stem.size() >= kSavedExtension.size()) stem.erase(stem.size() - kSavedExtension.size());
  return stem + std::string(kStateExtension);
}

}  // namespace halvar::season
