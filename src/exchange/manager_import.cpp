/*
 * Carries a club's manager file into the league in two stages. The file is first read into plain
 * record images, and its size, its club number and that club's standing in the league are checked
 * without changing anything. The import then puts both images in the league's tables, spreads
 * their per-player cells over the roster loaded in slot 1 and saves the club within one file
 * transaction. A failed load, save or commit puts the two old table records back. The command adds
 * path lookup and the confirmation, and asks for write access only once the file has passed.
 */
#include "exchange/manager_import.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/command_words.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/program_files.h"
#include "league/files/run_access.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::exchange {
namespace {

namespace player = records::player;
namespace mr = records::manager;
namespace lu = records::lineup;

// Serves both as the offset of the lineup record within the file and as the record length of the
// scratch file.
constexpr std::uint64_t kRecordLength = 20000;
constexpr std::uint8_t kTargetsPresent = 99;
constexpr int kLastOpenerCode = 14;
// The program folder's copy of the last imported club's two records; it stays there.
constexpr std::string_view kScratchFile = "TEMPCOACH";
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Images filled from the file alone, so a refused file never touches the league's tables.
struct Records {
  records::ManagerRecord manager;
  records::LineupRecord lineup;
};

// The file by the name a message shows, in the league files' code page.
std::string Named(const std::filesystem::path& file) {
  // Messages are put together in code page 1252 and turned into UTF-8 only when the command prints
  // them, so the path has to be converted before it is joined in.
  return platform::Utf8ToCp1252(platform::ShownPathOf(file));
}

// Returns false with the reason in problem. Both checks come before the copies, so a refused file
// leaves out unchanged.
bool ReadRecords(const std::filesystem::path& file, Records& out, std::string& problem) {
  const auto bytes = platform::ReadWholeFile(file);
  if (!bytes) {
    problem = "The manager file " + Named(file) + " could not be read; it has been left as it is.";
    return false;
  }
  // Two records; the second may end where its data does.
  if (bytes->size() < kRecordLength + out.lineup.bytes.size() || bytes->size() > 2 * kRecordLength) {
    // The upper limit is inclusive: 40000 bytes pass and 40001 do not. A file of 20000 bytes is
    // refused too, since it has no lineup record.
    problem = "The manager file " + Named(file) + " is damaged and has been left as it is: it holds " +
              std::to_string(bytes->size()) + " bytes, where a manager file is its club's two manager records of 20000 bytes.";
    return false;
  }
  // The size check guarantees the bytes for the lineup copy, which starts at byte 20000. Whatever
  // follows the lineup image is ignored.
  std::copy_n(bytes->data(), out.manager.bytes.size(), out.manager.bytes.data());
  std::copy_n(bytes->data() + kRecordLength, out.lineup.bytes.size(), out.lineup.bytes.data());
  return true;
}

// The file's per-player tables onto roster place p of slot 1: the inverse of
// the roster window's game-plan export.
void CopyToPlayer(records::ManagerRecord& m, const records::LineupRecord& l, int p) {
  // These references edit the roster in slot 1 in place, so the club must be loaded there before
  // the call and saved after it.
  auto& loader = league::TeamLoader();
  records::PlayerRecord& r = loader.GamePlayers[1][Z(p)];
  records::PlayerExtraRecord& x = loader.GamePlayers2[1][Z(p)];
  const std::size_t i = Z(p);
  // An opener code past the list is no code: the player keeps his, and the club's table holds 0.
  const int opener = m.Get(mr::ExportPitcherUsageCode, i);
  // Code 14 still reaches the player; 15 does not. The caller passes the league's own table record
  // as m, so the 0 is stored there and not in the file's image.
  if (opener > kLastOpenerCode)
    m.Set(mr::ExportPitcherUsageCode, i, 0);
  else
    x.Set(records::player_extra::PullStarterOpener, opener);
  r.Set(player::PullStarterAfterRuns, m.Get(mr::ExportPullStarterAfterRuns, i));
  r.Set(player::PullRelieverAfter, m.Get(mr::ExportPullRelieverAfter, i));
  // Fetches one raw byte at the offset the grid works out, so it suits only tables whose cells are
  // a single byte.
  auto at = [&](auto grid, auto... subscripts) { return m.bytes[grid.OffsetOf(subscripts...)]; };
  // The second subscript picks the role: column 1 is the rotation, then come pairs for relief (2,
  // 3), setup (4, 5) and closer (6, 7).
  r.Set(player::RotationSlot, at(mr::ExportPitchingDepth, p, 1));
  r.Set(player::ReliefRole, 1, at(mr::ExportPitchingDepth, p, 2));
  r.Set(player::ReliefRole, 2, at(mr::ExportPitchingDepth, p, 3));
  r.Set(player::SetupRole, 1, at(mr::ExportPitchingDepth, p, 4));
  r.Set(player::SetupRole, 2, at(mr::ExportPitchingDepth, p, 5));
  r.Set(player::CloserRole, 1, at(mr::ExportPitchingDepth, p, 6));
  r.Set(player::CloserRole, 2, at(mr::ExportPitchingDepth, p, 7));
  for (int pos = 2; pos <= 10; ++pos)
    for (int side = 1; side <= 2; ++side)
      r.bytes[player::PositionDepth.OffsetOf(pos, side)] = at(mr::ExportPositionDepth, p, pos, side);
  for (int side = 1; side <= 2; ++side) r.Set(player::PinchHitChoice, Z(side), at(mr::ExportPinchHitDepth, p, side));
  // Position and batting spot lie in separate tables under the same subscripts, so cell (p, 3) of
  // each fills element 3 of the player's two arrays.
  for (int lineup = 1; lineup <= 10; ++lineup) {
    r.Set(player::SavedLineupPosition, Z(lineup), at(mr::ExportSavedLineupPositions, p, lineup));
    r.Set(player::SavedLineupOrder, Z(lineup), at(mr::ExportSavedLineupSpots, p, lineup));
  }
  r.Set(player::Inactive, m.Get(mr::ExportActive, i));
  // Both ends of the run are included. The named columns below are written afterwards, so where
  // one falls inside the run its own line decides.
  for (int offset = mr::kFirstUsagePlayerOffset; offset <= mr::kLastUsagePlayerOffset; ++offset)
    r.bytes[Z(offset)] = at(mr::ExportUsagePreferences, p, mr::UsageColumnOfPlayerOffset(offset));
  r.Set(player::PullWhenTired, at(mr::ExportUsagePreferences, p, mr::kUsagePullWhenTired));
  r.Set(player::PullForCloser, at(mr::ExportUsagePreferences, p, mr::kUsagePullForCloser));
  r.Set(player::DontPitchInRelief, at(mr::ExportUsagePreferences, p, mr::kUsageDontPitchInRelief));
  r.Set(player::DontPitchAsStarter, at(mr::ExportUsagePreferences, p, mr::kUsageDontPitchAsStarter));
  r.Set(player::UseAsPinchRunner, at(mr::ExportUsagePreferences, p, mr::kUsageUseAsPinchRunner));
  r.Set(player::DontPullForLateInningDefence, at(mr::ExportUsagePreferences, p, mr::kUsageDontPullForLateInningDefence));
  r.Set(player::PullForPinchRunner, at(mr::ExportUsagePreferences, p, mr::kUsagePullForPinchRunner));
  r.Set(player::NeverPullForPinchRunner, at(mr::ExportUsagePreferences, p, mr::kUsageNeverPullForPinchRunner));
  r.Set(player::NeverPullForPinchHitter, at(mr::ExportUsagePreferences, p, mr::kUsageNeverPullForPinchHitter));
  for (std::size_t k = 1; k <= 4; ++k)
    r.Set(player::StarterDontPitchPast, k, at(mr::ExportStarterDontPitchPast, p, static_cast<int>(k)));
  r.Set(player::DontPitchWhenBehind, m.Get(mr::ExportDontPitchWhenBehind, i));
  r.Set(player::DontPitchWhenLeading, m.Get(mr::ExportDontPitchWhenLeading, i));
  r.Set(player::LimitVsLeftHitters, l.Get(lu::ExportLimitVsLeftHitters, i));
  r.Set(player::LimitVsRightHitters, l.Get(lu::ExportLimitVsRightHitters, i));
  r.Set(player::AlwaysActiveIfAvailable, l.Get(lu::ExportAlwaysActiveIfAvailable, i));
  r.Set(player::OnlyInEmergency, l.Get(lu::ExportOnlyInEmergency, i));
  // With any other marker value the four target tables are not used and the player keeps the
  // targets he has.
  if (l.Get(lu::ExportTargetsMarker) == kTargetsPresent) {
    r.Set(player::GamesTarget, l.Get(lu::ExportGamesTarget, i));
    r.Set(player::GamesStartedTarget, l.Get(lu::ExportGamesStartedTarget, i));
    r.Set(player::AtBatsTarget, l.Get(lu::ExportAtBatsTarget, i));
    r.Set(player::InningsTarget, l.Get(lu::ExportInningsTarget, i));
  }
}

}  // namespace

ManagerFile ReadManagerFile(const std::filesystem::path& file) {
  ManagerFile out;
  Records recs;
  if (!ReadRecords(file, recs, out.problem)) {
    out.damaged = true;
    return out;
  }
  // Set before the club is judged, so read can be true beside a problem. Callers decide by whether
  // problem is empty.
  out.read = true;
  out.team = recs.manager.Get(mr::ExportTeamNumber);
  // Must come before the table lookup, which uses the number as its index: 0 or 81 stops here.
  if (out.team < 1 || out.team > records::team::kLeagueTeams) {
    out.damaged = true;
    out.problem = "The manager file " + Named(file) + " is damaged and has been left as it is: it names club " +
                  std::to_string(out.team) + ", which is no club 1 to 80, so no club's roster window wrote it.";
    return out;
  }
  const auto& club = league::League().teams.TeamTable[Z(out.team)];
  // A blank city or an inactive club is a mismatch with this league, not a broken file, so damaged
  // stays false and the command ends with 1 instead of the damaged-file code.
  out.city = platform::Trim(club.Get(records::team::City));
  if (out.city.empty() || club.Get(records::team::Active) != 1)
    out.problem = "The manager file " + Named(file) + " names club " + std::to_string(out.team) +
                  ", which this league does not field.";
  return out;
}

ManagerImport ImportManagerFile(const std::filesystem::path& file) {
  ManagerImport out;
  const ManagerFile named = ReadManagerFile(file);
  if (!named.problem.empty()) {
    out.message = named.problem;
    return out;
  }
  Records recs;
  std::string problem;
  // ManagerFile carries no record images, so the file is read again, and this second read can fail
  // by itself.
  if (!ReadRecords(file, recs, problem)) {
    out.message = problem;
    return out;
  }
  auto& teams = league::League().teams;
  // Kept by value, because aborting the file transaction does not bring back the tables in memory.
  const records::ManagerRecord oldManager = teams.ManagerTable[Z(named.team)];
  const records::LineupRecord oldLineup = teams.LineupTable[Z(named.team)];
  platform::BeginFileTransaction();
  bool saved = league::LoadTeam(named.team, 1, engine::TheGame().Today);
  if (saved) {
    // The file's records replace the club's two whole, by way of the scratch
    // copy; where it cannot be written or read back the records as read do.
    records::ManagerRecord& manager = teams.ManagerTable[Z(named.team)];
    records::LineupRecord& lineup = teams.LineupTable[Z(named.team)];
    // Assigned before the scratch file is tried, so the tables already hold the file's records if
    // it does not open.
    manager = recs.manager;
    lineup = recs.lineup;
    platform::RecordFile scratch(league::ProgramFilePath(kScratchFile).host, kRecordLength);
    if (scratch.IsOpen()) {
      // A failed write skips the read. A failed read may have left the table record partly filled,
      // so the image is copied in again.
      if (!scratch.Write(1, recs.manager.span()) || !scratch.Read(1, manager.span())) manager = recs.manager;
      if (!scratch.Write(2, recs.lineup.span()) || !scratch.Read(2, lineup.span())) lineup = recs.lineup;
      scratch.Close();
    }
    // Settings go by roster place, and no place is skipped. The table record is passed because
    // CopyToPlayer may correct an opener code in it; the lineup is only read.
    for (int p = 1; p <= league::kRosterPlaceCount; ++p)
      CopyToPlayer(teams.ManagerTable[Z(named.team)], recs.lineup, p);
    league::Game().SideTeamNumber[1] = named.team;
    saved = league::SaveTeam(named.team, 1);
  }
  const platform::CommitResult done =
      saved ? platform::CommitFileTransaction(league::PostingJournalPath()) : platform::CommitResult{};
  if (!saved) platform::AbortFileTransaction();
  // After a successful save, NotWritten is the one outcome treated as failure. When saved is false
  // the empty commit result is never looked at.
  if (!saved || done.outcome == platform::CommitOutcome::NotWritten) {
    teams.ManagerTable[Z(named.team)] = oldManager;
    teams.LineupTable[Z(named.team)] = oldLineup;
    out.message = "The manager of " + named.city + " was not updated: " +
                  (saved ? done.failedPath + " could not be written." : "the club could not be loaded or saved.");
    return out;
  }
  out.done = true;
  // Removed only after the commit, so a failed import leaves the file for another try. A failed
  // removal does not undo the import; it shows only in deleted.
  out.deleted = platform::RemoveFile(file);
  out.message = named.city + " manager is updated.";
  return out;
}

// A folder that cannot be opened gives an empty list, as the error goes into ec. The text may
// stand anywhere in the name, so "a.man.old" is listed too.
std::vector<std::string> ListManagerFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && platform::UCase(name).find(".MAN") != std::string::npos) names.push_back(name);
  }
  // Directory iteration has no set order, so sorting keeps the list the same from one call to the
  // next.
  std::sort(names.begin(), names.end());
  return names;
}

// Returns 0 after an import, 2 for a bad command line or path, a code of its own for a damaged
// file, and 1 for other refusals and for a run without --yes.
int ImportManagerCommand(const std::vector<std::string>& args) {
  std::string name;
  bool yes = false;
  // A second name or an unknown option turns name into "\x01", which no later argument can undo,
  // so "A.MAN B.MAN" ends in the usage text.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--yes") yes = true;
    else if (name.empty() && args[i].rfind("--", 0) != 0) name = args[i];
    else name = "\x01";
  }
  if (name.empty() || name == "\x01") {
    std::fputs("usage: halvar-sim import-manager FILE [--yes]\n", stderr);
    return 2;
  }
  const platform::TypedPath typed = platform::PathFromCommandLine(name);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: import-manager: %s\n", typed.problem.c_str());
    return 2;
  }
  std::filesystem::path path = typed.host;
  // Only a bare name not found as typed is looked for in the league folder: "CLUB.MAN" is,
  // "sub/CLUB.MAN" is not.
  if (!typed.windowsForm && !platform::FileExists(path) && path.filename() == path)
    path = platform::HostPath(league::League().folders.LeagueFolder + platform::Utf8ToCp1252(name));
  if (!platform::FileExists(path)) {
    std::fprintf(stderr, "halvar-sim: import-manager: %s: no such file\n", name.c_str());
    return 1;
  }
  const ManagerFile named = ReadManagerFile(path);
  if (!named.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: import-manager: %s\n", platform::Cp1252ToUtf8(named.problem).c_str());
    return named.damaged ? league::kExitFileLeftDamaged : 1;
  }
  // Stops before write access is requested, and the nonzero result keeps a script from taking this
  // for a finished import.
  if (!yes) {
    std::printf("%s holds the manager of club %d, %s; --yes imports it\n", name.c_str(), named.team,
                platform::Cp1252ToUtf8(named.city).c_str());
    return 1;
  }
  if (!league::StartWriting()) return 1;
  const ManagerImport done = ImportManagerFile(path);
  if (!done.done) {
    std::fprintf(stderr, "halvar-sim: import-manager: %s\n", platform::Cp1252ToUtf8(done.message).c_str());
    return 1;
  }
  std::printf("%s\n", platform::Cp1252ToUtf8(done.message).c_str());
  return 0;
}

}  // namespace halvar::exchange
