// The projection update: a file of player records in the league's player
// file layout refreshes the ratings and real statistics of the league's
// players it names (by both names and an age within a year), moves those it
// shows on another club, adds those the league lacks, and takes a free agent
// who also stands on a club out of the pool. The file is checked whole
// before anything changes, and the whole update is one commit.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "records/player_record.h"

namespace halvar::rosters::tools {

inline constexpr int kMostUpdateRecords = 5000;

// Reads and checks the update file: whole 1200-byte records, at most 5000,
// each with a team number the league can take (0 ignored, an active club 1
// to 80, 99, or a club + 100) and a name. False with `error` naming the
// record and what is wrong; `records` then holds nothing.
bool ReadUpdateFile(const std::filesystem::path& file, std::vector<records::PlayerRecord>& records,
                    std::string& error, bool* damaged = nullptr);

struct ProjectionOutcome {
  bool done = false;
  std::string message;  // the refusal, or "Update Complete!"
  int refreshed = 0;    // league records refreshed from the file
  int moved = 0;        // players appended on their new club (or as free agents)
  int added = 0;        // players the league lacked
  int dropped = 0;      // free agents taken out of the pool
  bool damaged = false;  // the file is no whole number of player records: named and left as it is
};

// The whole update of the current league from `file`. `rebuildCharts` is
// asked once the players are in place; on true every active club's depth
// charts, bullpen and rotation are built again. A refusal or a failed write
// leaves every file as it was.
ProjectionOutcome UpdateProjection(const std::filesystem::path& file, const std::function<bool()>& rebuildCharts);

// projection-update FILE [--rebuild-charts]: FILE in the league folder unless a path.
int ProjectionUpdateCommand(const std::vector<std::string>& args);

}  // namespace halvar::rosters::tools
