// A stand-in posting for the autoplay's tests and benchmarks, in place of the
// real one while a `StandInPosting` lives: it does what the queue relies on
// (marks the game played, stores its runs and each side's won-lost) and keeps
// a log of every posting; and the files of the current league folder, by name.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/startup.h"
#include "league/loader/daily_status.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/seam.h"
#include "platform/state_reset.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/posting/post_game.h"

namespace halvar::testing {

struct PostingLog {
  std::vector<std::pair<int, int>> posts;  // (schedule game, team slot)
};

inline PostingLog& Postings() {
  static PostingLog log;
  return log;
}

// One side of the finished game: its club's won-lost; side 1 also marks the
// game played with its runs.
inline void StandInPostGameResults(int club, int slot) {
  namespace sg = records::schedule_game;
  auto& lg = league::League();
  const int game = league::DailyStatus().ScheduleGameIndex;
  Postings().posts.emplace_back(game, slot);
  const auto& g = engine::TheGame();
  const int own = g.RunsBySide[static_cast<std::size_t>(slot)], other = g.RunsBySide[static_cast<std::size_t>(3 - slot)];
  auto& team = lg.teams.TeamTable[static_cast<std::size_t>(club)];
  if (own > other) team.Set(records::team::Wins, team.Get(records::team::Wins) + 1);
  else team.Set(records::team::Losses, team.Get(records::team::Losses) + 1);
  if (slot != 1) return;
  auto& entry = lg.schedule.ScheduleTable[static_cast<std::size_t>(game)];
  entry.Set(sg::Status, "P");
  entry.Set(sg::TeamTotals, sg::kVisitorRuns, g.RunsBySide[1]);
  entry.Set(sg::TeamTotals, sg::kHomeRuns, g.RunsBySide[2]);
  entry.Set(sg::BoxFileName, "BOX" + std::to_string(game));
  // The one record, in place, as a poster would write it (record N is game N
  // in a schedule with no deleted games).
  platform::RecordFile file(platform::HostPath(league::ScheduleFilePath()), sg::kRecordLength);
  if (!file.IsOpen() || !file.Write(game, entry.span())) league::SaveSchedule();
}

// A league game's side posted by the stand-in between its club's checks and its writes.
inline bool StandInPostAndSaveSide(int club, int side) {
  league::ClubSave save;
  switch (save.Check(club, side, /*transactionFollows=*/false)) {
    case league::ClubSave::Checked::Refused:
      return false;
    case league::ClubSave::Checked::Failed:
      league::ClubSave::Finish();
      return false;
    case league::ClubSave::Checked::Ready:
      break;
  }
  StandInPostGameResults(club, side);
  const bool written = save.Write();
  league::ClubSave::Finish();
  return written;
}

class StandInPosting {
 public:
  StandInPosting() { Postings() = {}; }

 private:
  platform::ScopedSeam<bool(int, int)> save_{season::posting_seam::PostAndSaveSide, &StandInPostAndSaveSide};
};

// Every file of the current league folder, by name.
inline std::map<std::string, std::string> LeagueFiles() {
  std::map<std::string, std::string> files;
  const auto folder = platform::ResolveCase(platform::HostPath(league::League().folders.LeagueFolder));
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[entry.path().filename().string()] = platform::ReadWholeFile(entry.path()).value_or("");
  }
  return files;
}

// Those files but the schedule's statuses as last loaded and its dated copies,
// which follow when the league was opened, not what was played.
inline std::map<std::string, std::string> ComparableLeagueFiles(std::map<std::string, std::string> files) {
  namespace sg = records::schedule_game;
  for (auto it = files.begin(); it != files.end();) {
    if (it->first.rfind("SKED.SKD.", 0) == 0) it = files.erase(it);
    else ++it;
  }
  std::string& schedule = files["SKED.SKD"];
  for (std::size_t at = sg::StatusAtLoad.offset; at < schedule.size(); at += sg::kRecordLength) schedule[at] = ' ';
  return files;
}

}  // namespace halvar::testing
