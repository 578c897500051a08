#include "maintenance/team_moves.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/named_deletions.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/kept_club_records.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/draft_log_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;
namespace lf = league::leaguefile;
namespace tm = records::team;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
fs::path InLeague(std::string_view name) { return lf::InFolder(league::League().folders.LeagueFolder, name).host; }

bool InUse(int place) {
  const auto& t = league::League().teams.TeamTable[Z(place)];
  return t.Get(tm::Active) == 1 && !platform::Trim(t.Get(tm::City)).empty();
}

// `change` over the whole file's bytes; written back when they differ. A
// missing file is left missing.
bool Rewrite(const fs::path& path, const std::function<void(std::string&)>& change) {
  if (!platform::FileExists(path)) return true;
  const auto before = lf::ReadIfPresent(path);
  if (!before) return false;
  std::string after = *before;
  change(after);
  return after == *before || platform::WriteFileAtomically(path, after);
}

std::uint8_t& ByteAt(std::string& s, std::size_t at) { return reinterpret_cast<std::uint8_t&>(s[at]); }
int Int16At(const std::string& s, std::size_t at) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(s[at]) | (static_cast<std::uint8_t>(s[at + 1]) << 8));
}
void SetInt16At(std::string& s, std::size_t at, int v) {
  s[at] = static_cast<char>(v & 0xFF);
  s[at + 1] = static_cast<char>((v >> 8) & 0xFF);
}

// The byte at `at` of every record of `length`: `from` becomes `to`.
void RenumberBytes(std::string& s, std::size_t length, std::initializer_list<std::size_t> offsets, int from, int to) {
  for (std::size_t base = 0; base < s.size(); base += length)
    for (std::size_t at : offsets)
      if (base + at < s.size() && ByteAt(s, base + at) == from) ByteAt(s, base + at) = static_cast<std::uint8_t>(to);
}

std::string Move(int from, int to) {
  // The schedule's and the scores' games: visitor and home.
  if (!Rewrite(platform::HostPath(league::ScheduleFilePath()),
               [&](std::string& s) { RenumberBytes(s, 200, {0, 1}, from, to); }))
    return "the schedule";
  if (!Rewrite(InLeague("BBSCORES"), [&](std::string& s) { RenumberBytes(s, 1000, {0, 1}, from, to); }))
    return "the scores";
  // The club is loaded into slot 1 as it stands, its players take the new
  // place, its records go to the new place as loaded, and the slot is saved
  // back as the freed old place (which so keeps its roster list and a copy of
  // its manager and lineup records).
  auto& lg = league::League();
  league::Game().SideTeamNumber[1] = from;
  if (!league::LoadTeam(from, 1, engine::TheGame().Today)) return "loading the club";
  auto& players = league::TeamLoader().GamePlayers[1];
  // A player traded or released away stays on the list as a former player (the
  // club's number + 100): he follows as the new place's, or the club's reports
  // lose his figures and the list names a player of a club that is no longer there.
  constexpr int kFormer = records::player::kFormerPlayerOffset;
  for (int place = 1; place <= league::kRosterPlaceCount; ++place) {
    const int number = players[Z(place)].Get(records::player::TeamNumber);
    if (number == from) players[Z(place)].Set(records::player::TeamNumber, to);
    else if (number == from + kFormer) players[Z(place)].Set(records::player::TeamNumber, to + kFormer);
  }
  const auto teams = lf::ReadIfPresent(InLeague(tm::kFileName));
  const auto managers = lf::ReadIfPresent(InLeague(records::manager::kFileName));
  if (!teams || !managers) return "reading the club's files";
  std::string t = *teams, m = *managers;
  lf::PutRecord(t, tm::kRecordLength, to, lg.teams.TeamTable[Z(from)].span());
  lf::PutRecord(m, records::manager::kRecordLength, to, lg.teams.ManagerTable[Z(from)].span());
  lf::PutRecord(m, records::manager::kRecordLength, to + 80, lg.teams.LineupTable[Z(from)].span());
  if (!platform::WriteFileAtomically(InLeague(tm::kFileName), t) ||
      !platform::WriteFileAtomically(InLeague(records::manager::kFileName), m))
    return "writing the club's files";
  league::FreeTeamRecord(lg.teams.TeamTable[Z(from)]);
  league::Game().SideTeamNumber[1] = from;
  if (!league::SaveTeam(from, 1)) return "saving the club";
  league::DropKeptRecordsOfClub(from);
  // Beyond the schedule and the scores, what else names the club by its place
  // follows it too, since each would otherwise credit the club's games to the
  // free place: a box file names its two clubs in its first record (read
  // by the box score, the game logs, the players' rest after recent games
  // and the standings' splits by date).
  for (const std::string& box : league::FilesEndingIn(platform::HostPath(lg.folders.LeagueFolder), ".BOX"))
    if (!Rewrite(InLeague(box), [&](std::string& s) {
          for (std::size_t at = 0; at < 2 && at < s.size(); ++at)
            if (ByteAt(s, at) == from) ByteAt(s, at) = static_cast<std::uint8_t>(to);
        }))
      return box;
  // Won-lost history, which the standings on a past date replay: a 2-byte
  // club number in each 40-byte record.
  if (!Rewrite(InLeague("BBWL"), [&](std::string& s) {
        for (std::size_t b = 0; b + 4 <= s.size(); b += 40)
          if (Int16At(s, b + 2) == from) SetInt16At(s, b + 2, to);
      }))
    return "the won-lost history";
  // Brackets, whose series the playoffs play: seeds (bytes from 1), first
  // and second entrants (2-byte, from 17 and 49).
  if (!Rewrite(InLeague("BBPLAYOFFS"), [&](std::string& s) {
        for (std::size_t b = 0; b + 81 <= s.size(); b += 30000)
          for (std::size_t i = 0; i < 16; ++i) {
            if (ByteAt(s, b + 1 + i) == from) ByteAt(s, b + 1 + i) = static_cast<std::uint8_t>(to);
            for (std::size_t at : {b + 17 + 2 * i, b + 49 + 2 * i})
              if (Int16At(s, at) == from) SetInt16At(s, at, to);
          }
      }))
    return "the playoff brackets";
  // Draft log: the picks the club owns in the order the draft goes on with,
  // and its general manager's kind and needs. The players taken stay with
  // their picks.
  if (!Rewrite(InLeague(records::draft_log::kFileName), [&](std::string& s) {
        namespace dl = records::draft_log;
        records::DraftLogRecord log;
        if (s.size() < log.bytes.size()) return;
        std::copy_n(s.begin(), log.bytes.size(), log.bytes.begin());
        for (int r = 1; r <= dl::kRounds; ++r)
          for (int p = 1; p <= dl::kPicks; ++p)
            if (log.Get(dl::DraftOrder(r, p)) == from) log.Set(dl::DraftOrder(r, p), static_cast<std::uint8_t>(to));
        log.Set(dl::GeneralManagerKind, Z(to), log.Get(dl::GeneralManagerKind, Z(from)));
        for (int k = 1; k <= dl::kNeeds; ++k)
          log.Set(dl::GeneralManagerPriority(to, k), log.Get(dl::GeneralManagerPriority(from, k)));
        std::copy(log.bytes.begin(), log.bytes.end(), s.begin());
      }))
    return "the draft log";
  return "";
}

}  // namespace

std::string MoveListEntry(int place) {
  char number[8];
  std::snprintf(number, sizeof number, "%2d", place);
  if (place >= 1 && place <= tm::kLeagueTeams && InUse(place))
    return std::string(number) + " " + platform::Trim(league::League().teams.TeamTable[Z(place)].Get(tm::City));
  return std::string(number) + " *** Available Location ***";
}

std::string MoveRefusal(int from, int to) {
  if (from < 1 || from > tm::kLeagueTeams || !InUse(from)) return "Please select a team to move!";
  return DestinationRefusal(to);
}

std::string DestinationRefusal(int to) {
  if (to < 1 || to > tm::kLeagueTeams || InUse(to)) return "Please select an available location!";
  return "";
}

std::vector<std::string> DescribeMove(int from, int to) {
  return {MoveListEntry(from).substr(3) + " moves from place " + std::to_string(from) + " to place " +
              std::to_string(to) + " (division " + std::to_string(league::DivisionOf(to)) + ")",
          "its schedule and score entries, players, brackets, draft picks, won-lost history and box files follow it",
          "place " + std::to_string(from) + " is left free"};
}

ResetOutcome MoveTeam(int from, int to) {
  const std::string refusal = MoveRefusal(from, to);
  if (!refusal.empty()) {
    ResetOutcome out;
    out.message = refusal;
    return out;
  }
  // One commit: a move that fails leaves every file as it was, so no copy of
  // the league is made first.
  return RunToolInOneCommit("move", [&] { return Move(from, to); });
}

}  // namespace halvar::maintenance
