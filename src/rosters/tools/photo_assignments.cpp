/*
 * Carries photo names from one league's player table to another's by matching names. The pairing
 * works on two tables in memory: the source is boiled down to one entry per name key, then the
 * target's records are looked up in it. The import adds the reading and a single commit around
 * that, and writes back just the records the pairing reported as changed.
 */
#include "rosters/tools/photo_assignments.h"

#include <unordered_map>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "rosters/tools/tool_commands.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;

// Both names at their full width, trailing blanks kept, in capitals.
std::string NameKey(const records::PlayerRecord& p) {
  return platform::UCase(p.Get(player::FirstName) + p.Get(player::LastName));
}

struct Namesakes {
  int count = 0;
  std::string photo;  // the last namesake's, all 30 characters
};

}  // namespace

PhotoAssignment AssignPhotos(const std::vector<records::PlayerRecord>& source, std::vector<records::PlayerRecord>& target) {
  std::unordered_map<std::string, Namesakes> byKey;
  // Tables are indexed by record number and entry 0 is no player, so both loops start at 1.
  for (std::size_t i = 1; i < source.size(); ++i) {
    Namesakes& n = byKey[NameKey(source[i])];
    ++n.count;
    n.photo = source[i].Get(player::PhotoFile);
  }
  PhotoAssignment out;
  for (std::size_t j = 1; j < target.size(); ++j) {
    const auto found = byKey.find(NameKey(target[j]));
    if (found == byKey.end()) continue;
    // Pairs are counted, not players: two namesakes in the source and three in the target give 6,
    // even where the photo name was already the same.
    out.count += found->second.count;
    if (target[j].Get(player::PhotoFile) != found->second.photo) {
      target[j].Set(player::PhotoFile, found->second.photo);
      out.changed.push_back(static_cast<int>(j));
    }
  }
  return out;
}

bool ImportPhotoAssignments(const std::filesystem::path& sourceFolder, PhotoAssignment& out, std::string& error) {
  const std::vector<records::PlayerRecord> source = ReadPlayerTable(sourceFolder / std::string(player::kFileName));
  std::vector<records::PlayerRecord> target = ReadPlayerTable();
  out = AssignPhotos(source, target);
  const bool written = InOneCommit([&] {
    platform::RecordFile file(
        league::leaguefile::InFolder(league::League().folders.LeagueFolder, player::kFileName).host, player::kRecordLength);
    if (!file.IsOpen()) return false;
    // The numbers in `changed` are indexes into `target` and record numbers of the file alike, so
    // no mapping is needed.
    for (int n : out.changed)
      if (!file.Write(n, target[static_cast<std::size_t>(n)].span())) return false;
    return true;
  }, "photo assignments");
  if (!written) error = "The player file could not be written; no photo was assigned.";
  return written;
}

}  // namespace halvar::rosters::tools
