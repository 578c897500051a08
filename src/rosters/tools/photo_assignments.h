// Photo assignments from a past season: every player of the current league
// takes the photo name of the namesakes (first and last name, any letter
// case) in another league folder's player file, which is only read.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::rosters::tools {

struct PhotoAssignment {
  int count = 0;                 // matching pairs, as the message counts them
  std::vector<int> changed;      // target record numbers whose photo name changed
};

// Pairs by name key; a target with several namesakes keeps the last one's photo.
PhotoAssignment AssignPhotos(const std::vector<records::PlayerRecord>& source,
                             std::vector<records::PlayerRecord>& target);

// The whole import from `sourceFolder` (a host folder holding "BBPLAYER")
// into the current league, written in one commit. False with `error` set
// when nothing was written.
bool ImportPhotoAssignments(const std::filesystem::path& sourceFolder, PhotoAssignment& out, std::string& error);

}  // namespace halvar::rosters::tools
