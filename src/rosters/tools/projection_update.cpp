/*
 * Merges a file of updated player records into the league: known players get new ratings and real
 * statistics, players who changed teams get new records, unknown ones are added, and free agents
 * who double a club's player are dropped. UpdateProjection reads and checks the file, then runs an
 * Update inside InOneCommit and puts the team table back if that fails. The passes of Update share
 * the marks of file records already dealt with and an in-memory copy of the player file, so their
 * order matters. ProjectionUpdateCommand is the command-line entrance and turns the outcome into
 * an exit code.
 */
#include "rosters/tools/projection_update.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "engine/core/game_state.h"
#include "league/files/command_words.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/ratings/depth_charts.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "records/team_record.h"
#include "rosters/tools/tool_commands.h"
#include "rosters/transactions/club_commit.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;
namespace team = records::team;
using records::PlayerRecord;

constexpr int kFreeAgent = 99;
// Marks a former player: one who left club 5 stays on its roster with team number 105.
constexpr int kFormerOffset = 100;
constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kLastRecordNumber = 32767;  // roster places and record numbers are 16-bit

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Both names over their whole width, in capitals; the age is checked apart.
std::string NameKey(const PlayerRecord& p) {
  return platform::UCase(p.Get(player::LastName)) + "|" + platform::UCase(p.Get(player::FirstName));
}
// An age of 27 matches 26 to 28. The relation does not carry over: 26 and 28 both match 27 but not
// each other.
bool SamePlayer(const PlayerRecord& a, const PlayerRecord& b) {
  return NameKey(a) == NameKey(b) && std::abs(a.Get(player::Age) - b.Get(player::Age)) <= 1;
}

// Nothing is checked here: offset plus width must stay within the record.
void CopyBytes(PlayerRecord& to, const PlayerRecord& from, std::size_t offset, std::size_t width) {
  std::memcpy(to.bytes.data() + offset, from.bytes.data() + offset, width);
}

// The ratings and the real set the update brings; everything else of the
// league's record (names, hands, age, replay lines, usage) stays.
void RefreshFrom(PlayerRecord& to, const PlayerRecord& from) {
  for (auto f : {player::SpecialtyPitch, player::Durability, player::BaseRunningRating, player::ClutchPitching,
                 player::HitAndRunRating, player::HoldRating, player::BuntSacRating, player::BuntHitRating,
                 player::BatterType, player::PitcherType, player::StealJumpRating, player::OutfieldArm,
                 player::CatcherArm})
    to.Set(f, from.Get(f));
  for (std::size_t pos = 1; pos <= 9; ++pos) to.Set(player::RangeRating, pos, from.Get(player::RangeRating, pos));
  namespace be = records::batting_extras;
  auto extra = to.BattingExtra(1);
  const auto source = from.BattingExtra(1);
  // Set field by field, not as a block, so the other fields of this line keep the league's values.
  extra.Set(be::Games, source.Get(be::Games));
  for (auto f : {be::Runs, be::StolenBases, be::CaughtStealing, be::GrandSlams, be::GroundedIntoDoublePlays})
    extra.Set(f, source.Get(f));
  constexpr std::size_t kLine = records::BattingLine::kSize;
  CopyBytes(to, from, player::RealBattingTotals.offset, kLine);
  CopyBytes(to, from, player::Batting[1].offset, kLine);
  CopyBytes(to, from, player::Batting[4].offset, kLine);
  // The pitching line but its closing three-character text.
  CopyBytes(to, from, player::Pitching[1].offset, records::pitching_line::ReservedText.offset);
  CopyBytes(to, from, player::RealPitchingTotals.offset, kLine);
  CopyBytes(to, from, player::PitchingAllowed[1].offset, kLine);
  CopyBytes(to, from, player::PitchingAllowed[4].offset, kLine);
  // Each real fielding line but its great plays (set 1 is the first nine lines).
  namespace fl = records::fielding_line;
  for (std::size_t pos = 1; pos <= 9; ++pos) {
    const std::size_t at = player::Fielding[pos].offset;
    // The two copies leave out the bytes from GreatPlays up to GamesStarted. This relies on the
    // two being neighbours: a field put between them would silently not be updated.
    CopyBytes(to, from, at, fl::GreatPlays.offset);
    CopyBytes(to, from, at + fl::GamesStarted.offset, records::FieldingLine::kSize - fl::GamesStarted.offset);
  }
}

bool Club(int n) { return n >= 1 && n <= team::kLeagueTeams; }

// One run over one update file. An index into file_, matched_ and the lists of byName_ is a place
// in the update file, while an index into table_ and onRoster_ is a league record number; the two
// must not be mixed.
class Update {
 public:
  // The parameter has been moved from by the time the body runs, so the sizes come from file_.
  // Entry 0 is not a player and stays out of byName_.
  Update(std::vector<PlayerRecord> file, ProjectionOutcome& out) : file_(std::move(file)), out_(out) {
    matched_.assign(file_.size(), 0);
    for (std::size_t k = 1; k < file_.size(); ++k) byName_[NameKey(file_[k])].push_back(static_cast<int>(k));
  }

  // Refresh has to come first: it marks the file records whose team already agrees with the
  // league's, and Moves and Additions act only on unmarked ones. With Additions ahead of it, known
  // players would be appended a second time. The clean-up comes last because it must see the
  // records the other passes put on clubs.
  bool Run(const std::function<bool()>& rebuildCharts) {
    MarkRostered();
    if (!ReadTable()) return false;
    if (!Refresh() || !Moves() || !ReadTable() || !Additions() || !ReadTable() || !DropDoubledFreeAgents()) return false;
    // The question is put only after every pass has succeeded, and the charts are then built from
    // the rosters those passes saved.
    if (rebuildCharts && rebuildCharts())
      for (int n = 1; n <= team::kLeagueTeams; ++n) {
        if (league::League().teams.TeamTable[Z(n)].Get(team::Active) != 1) continue;
        if (!Load(n)) return false;
        league::BuildPositionDepthChart(n, 1);
        league::BuildPitchingDepthChart(n, 1);
        league::BuildPinchHittingDepthChart(n, 1);
        if (!Save(n)) return false;
      }
    return true;
  }

  // The player file as the update left it, read after its last pass but the free-agent clean-up's writes.
  std::vector<PlayerRecord> TakeTable() { return std::move(table_); }

 private:
  // Taken before any pass, so Refresh judges by the rosters as they were loaded. Numbers of 0 or
  // less name nobody.
  void MarkRostered() {
    onRoster_.assign(Z(kLastRecordNumber) + 1, 0);
    for (int n = 1; n <= team::kLeagueTeams; ++n)
      for (std::size_t p = 1; p <= Z(kPlaces); ++p) {
        const int rec = league::League().teams.TeamTable[Z(n)].Get(team::RosterRecordNumbers, p);
        if (rec > 0) onRoster_[Z(rec)] = 1;
      }
  }
  bool ReadTable() {
    table_ = ReadPlayerTable();
    // The limit also keeps Refresh within onRoster_, which has one entry for each number from 0 to
    // 32767.
    if (table_.size() - 1 > Z(kLastRecordNumber)) return Fail("The league's player file holds more records than a roster can name.");
    return true;
  }
  // Returns false so that a caller can write "return step || Fail(...)" and set the message only
  // when the step failed.
  bool Fail(std::string message) {
    out_.message = std::move(message);
    return false;
  }
  bool Write(int number, const PlayerRecord& p) {
    platform::RecordFile f(league::leaguefile::InFolder(league::League().folders.LeagueFolder, player::kFileName).host,
                           player::kRecordLength);
    if (f.IsOpen() && f.Write(number, p.span())) return true;
    return Fail("The player file could not be written; the league was not changed.");
  }
  // Every club passes through slot 1.
  bool Load(int n) {
    league::Game().SideTeamNumber[1] = n;
    return league::LoadTeam(n, 1, engine::TheGame().Today) || Fail("Team " + std::to_string(n) + " could not be loaded; the league was not changed.");
  }
  bool Save(int n) {
    league::Game().SideTeamNumber[1] = n;
    return league::SaveTeam(n, 1) || Fail("Team " + std::to_string(n) + " could not be saved; the league was not changed.");
  }
  // Record k of the file as a new record at the end of the player file.
  bool Append(int k) {
    // Entry 0 of table_ is unused, so its size is the next free number: 4000 players make a size
    // of 4001, and the new record is 4001. table_ must therefore stay in step with the player
    // file.
    const int number = static_cast<int>(table_.size());
    if (number > kLastRecordNumber)
      return Fail("The player file would pass " + std::to_string(kLastRecordNumber) + " records; the league was not changed.");
    // The record loses the number it had in the update file; anything that compares the old one
    // must run before this.
    file_[Z(k)].Set(player::RecordNumber, number);
    table_.push_back(file_[Z(k)]);
    return Write(number, file_[Z(k)]);
  }
  // Places record k's new record at roster place `place` of the club in slot 1, companions clear.
  void Place(int n, int place, int k) {
    // Needs Append(k) first, which gives the record its league number, and the club loaded in slot
    // 1. Nothing reaches the files until Save(n). The 16-bit cast is exact because Append refuses
    // numbers past 32767.
    auto& s = league::TeamLoader();
    league::League().teams.TeamTable[Z(n)].Set(team::RosterRecordNumbers, Z(place),
                                                 static_cast<std::int16_t>(file_[Z(k)].Get(player::RecordNumber)));
    s.GamePlayers[1][Z(place)] = file_[Z(k)];
    s.GamePlayers2[1][Z(place)] = records::PlayerExtraRecord{};
    s.GamePlayoffStats[1][Z(place)] = records::PlayoffStatsRecord{};
    s.PitchCountRecords[1][Z(place)] = records::PitchCountRecord{};
  }
  int LowestEmptyPlace() const {
    // Team number 0 means an empty place. A former player's place, marked 105 for instance, counts
    // as taken. The result 0 means the roster is full.
    for (int p = 1; p <= kPlaces; ++p)
      if (league::TeamLoader().GamePlayers[1][Z(p)].Get(player::TeamNumber) == 0) return p;
    return 0;
  }
  // p is read again for each candidate, so f must not grow the vector p lies in; Moves collects
  // the indexes first for this reason.
  template <class F>
  void ForEachNamesake(const PlayerRecord& p, F f) {
    const auto it = byName_.find(NameKey(p));
    if (it == byName_.end()) return;
    for (int k : it->second)
      if (SamePlayer(p, file_[Z(k)])) f(k);
  }

  bool Refresh() {
    // One file for the whole pass, and only the records that changed written.
    platform::RecordFile f(league::leaguefile::InFolder(league::League().folders.LeagueFolder, player::kFileName).host,
                           player::kRecordLength);
    if (!f.IsOpen()) return Fail("The player file could not be written; the league was not changed.");
    for (std::size_t i = 1; i < table_.size(); ++i) {
      PlayerRecord& e = table_[i];
      const auto before = e.bytes;
      // A club's number on a record that no roster names is stale, so the player becomes a free
      // agent before he is compared with the update.
      if (Club(e.Get(player::TeamNumber)) && !onRoster_[i]) e.Set(player::TeamNumber, kFreeAgent);
      bool any = false;
      // With several namesakes in the file each one is applied in file order, so the last one's
      // ratings remain.
      ForEachNamesake(e, [&](int k) {
        const PlayerRecord& u = file_[Z(k)];
        const int newTeam = u.Get(player::TeamNumber);
        if (newTeam == 0) return;
        any = true;
        e.Set(player::Inactive, u.Get(player::Inactive));
        // The update says he has left his club: a league record at 5 with 105 in the file becomes
        // 105. This must precede the comparison below, which then finds the teams equal.
        if (newTeam == e.Get(player::TeamNumber) + kFormerOffset) e.Set(player::TeamNumber, newTeam);
        if (newTeam == e.Get(player::TeamNumber)) matched_[Z(k)] = 1;
        RefreshFrom(e, u);
      });
      // Counts league records that met a namesake, once each, even when no byte changed.
      if (any) ++out_.refreshed;
      if (e.bytes != before && !f.Write(static_cast<std::int64_t>(i), e.span()))
        return Fail("The player file could not be written; the league was not changed.");
    }
    return true;
  }

  bool Moves() {
    // Append lengthens table_ during the loop; the fixed count keeps the new records from being
    // examined as players to move.
    const std::size_t count = table_.size();
    for (std::size_t n = 1; n < count; ++n) {
      // Gathered before any work because Append may reallocate table_, which would leave the
      // reference held by ForEachNamesake dangling.
      std::vector<int> namesakes;
      ForEachNamesake(table_[n], [&](int k) { namesakes.push_back(k); });
      for (int k : namesakes) {
        if (matched_[Z(k)]) continue;
        const int oldTeam = table_[n].Get(player::TeamNumber);
        const int newTeam = file_[Z(k)].Get(player::TeamNumber);
        // Both teams must be 1 to 99 and differ. The old team is read afresh for each namesake, so
        // a record just marked as former, say 105, moves no further.
        if (oldTeam == 0 || oldTeam > kFreeAgent || oldTeam == newTeam || newTeam < 1 || newTeam > kFreeAgent) continue;
        // Keeps Additions from appending the same file record again, and another league namesake
        // from moving it too.
        matched_[Z(k)] = 1;
        // A free agent has no roster to correct. His old record stays at 99 here, and
        // DropDoubledFreeAgents clears it if the new one is on a club.
        if (Club(oldTeam)) {
          if (!Load(oldTeam)) return false;
          for (int p = 1; p <= kPlaces; ++p) {
            PlayerRecord& r = league::TeamLoader().GamePlayers[1][Z(p)];
            if (!SamePlayer(r, file_[Z(k)])) continue;
            r.Set(player::TeamNumber, oldTeam + kFormerOffset);
            // The same mark goes into table_, which the check on the old team reads for the next
            // namesake.
            table_[n].Set(player::TeamNumber, oldTeam + kFormerOffset);
          }
          if (!Save(oldTeam)) return false;
        }
        int place = 0;
        if (Club(newTeam)) {
          if (!Load(newTeam)) return false;
          place = LowestEmptyPlace();
          // A place already holding the file's record number is preferred to the lowest empty one.
          // The search must come before Append, which overwrites that number.
          for (int p = 1; p <= kPlaces; ++p)
            if (league::TeamLoader().GamePlayers[1][Z(p)].Get(player::RecordNumber) == file_[Z(k)].Get(player::RecordNumber))
              place = p;
        }
        if (!Append(k)) return false;
        ++out_.moved;
        // With no place found the player still has his new record and counts as moved; only the
        // roster is left alone.
        if (Club(newTeam) && place > 0) {
          Place(newTeam, place, k);
          if (!Save(newTeam)) return false;
        }
      }
    }
    return true;
  }

  bool Additions() {
    for (std::size_t k = 1; k < file_.size(); ++k) {
      const int t = file_[k].Get(player::TeamNumber);
      // Left over here are file records that neither agreed with a league record nor moved. Those
      // with numbers such as 0 or 105 are not added.
      if (matched_[k] || !(Club(t) || t == kFreeAgent)) continue;
      if (!Append(static_cast<int>(k))) return false;
      ++out_.added;
      if (!Club(t)) continue;
      if (!Load(t)) return false;
      // Place uses the number Append has just set. On a full roster the player keeps his record
      // but gets no place.
      if (const int place = LowestEmptyPlace(); place > 0) Place(t, place, static_cast<int>(k));
      if (!Save(t)) return false;
    }
    return true;
  }

  bool DropDoubledFreeAgents() {
    // Indexing the club players by name spares comparing each free agent with the whole table; the
    // age is then checked among the namesakes only.
    std::unordered_map<std::string, std::vector<int>> onClubs;
    for (std::size_t n = 1; n < table_.size(); ++n)
      if (Club(table_[n].Get(player::TeamNumber))) onClubs[NameKey(table_[n])].push_back(static_cast<int>(n));
    for (std::size_t i = 1; i < table_.size(); ++i) {
      if (table_[i].Get(player::TeamNumber) != kFreeAgent) continue;
      const auto it = onClubs.find(NameKey(table_[i]));
      if (it == onClubs.end()) continue;
      bool doubled = false;
      for (int n : it->second) doubled = doubled || SamePlayer(table_[i], table_[Z(n)]);
      if (!doubled) continue;
      // Team 0 takes him out of the league but keeps the record in the file, so the numbers that
      // rosters hold for other players stay valid.
      table_[i].Set(player::TeamNumber, 0);
      ++out_.dropped;
      if (!Write(static_cast<int>(i), table_[i])) return false;
    }
    return true;
  }

  std::vector<PlayerRecord> file_;
  ProjectionOutcome& out_;
  std::unordered_map<std::string, std::vector<int>> byName_;
  // matched_ goes by place in the update file, onRoster_ by league record number.
  std::vector<std::uint8_t> matched_, onRoster_;
  std::vector<PlayerRecord> table_;
};

}  // namespace

bool ReadUpdateFile(const std::filesystem::path& file, std::vector<PlayerRecord>& out, std::string& error,
                    bool* damaged) {
  // Cleared first and filled only at the end, so a failed read leaves the caller an empty list.
  out.clear();
  if (damaged) *damaged = false;
  const std::string name = file.filename().string();
  const auto bytes = platform::ReadWholeFile(file);
  if (!bytes) {
    error = name + " could not be read; the league was not changed.";
    return false;
  }
  // An empty file is a file of no records: the update still does its clean-up.
  if (bytes->size() % player::kRecordLength != 0) {
    // Cut short or no player file at all, as a damaged manager or exchange file is: named whole.
    if (damaged) *damaged = true;
    error = platform::Utf8ToCp1252(platform::ShownPathOf(file)) + " is damaged and has been left as it is: " +
            std::to_string(bytes->size()) + " bytes is no whole number of " + std::to_string(player::kRecordLength) +
            "-byte player records; the league was not changed.";
    return false;
  }
  const std::size_t count = bytes->size() / player::kRecordLength;
  if (count > Z(kMostUpdateRecords)) {
    error = name + " holds " + std::to_string(count) + " players; an update takes at most " +
            std::to_string(kMostUpdateRecords) + ". The league was not changed.";
    return false;
  }
  // Every record is taken as it stands: one of no team (0) is passed over by the
  // update's steps, one of a number no step names refreshes a namesake only.
  std::vector<PlayerRecord> records(count + 1);
  // Record k of the file goes to index k, leaving entry 0 blank. A file of no records thus gives a
  // list of size 1.
  for (std::size_t k = 1; k <= count; ++k)
    league::leaguefile::GetRecord(*bytes, player::kRecordLength, static_cast<std::int64_t>(k), records[k].span());
  out = std::move(records);
  return true;
}

ProjectionOutcome UpdateProjection(const std::filesystem::path& file, const std::function<bool()>& rebuildCharts) {
  ProjectionOutcome out;
  std::vector<PlayerRecord> records;
  if (!ReadUpdateFile(file, records, out.message, &out.damaged)) return out;
  // The whole file read and checked: only now is anything written.
  if (!league::StartWriting()) {
    out.message = "The league could not be written; it was not changed.";
    return out;
  }
  // The clubs as their file holds them now; the table the update changes on
  // its way goes back when nothing was written.
  league::LoadLeagueTeams();
  if (!league::League().teams.UnreadTeamFile.empty()) {
    out.message = "The team file could not be read; the league was not changed.";
    return out;
  }
  auto& table = league::League().teams.TeamTable;
  // Update changes the live team table as it places players, so a copy is needed to undo that in
  // memory when the commit fails.
  const std::vector<records::TeamRecord> before(table.begin(), table.end());
  std::vector<PlayerRecord> players;
  const bool written = InOneCommit(
      [&] {
        Update update(std::move(records), out);
        if (!update.Run(rebuildCharts)) return false;
        // Moves the table out of the Update, which must not be used afterwards. A failed run
        // returns earlier and leaves players empty.
        players = update.TakeTable();
        return true;
      },
      "projection update");
  if (!written) {
    std::copy(before.begin(), before.end(), table.begin());
    // Keeps the message of the step that failed; the general one serves when the commit itself
    // failed.
    if (out.message.empty()) out.message = "The league could not be written; it was not changed.";
    // Update counts straight into out, so without this a failed run would report work that did not
    // last.
    out.refreshed = out.moved = out.added = out.dropped = 0;
    return out;
  }
  // The league-wide table holds the whole player file afterwards, as the
  // update's last read left it; the draft's pool is built again from the file.
  auto& rules = league::League().rules;
  // Leaves out the unused entry 0, and must be taken before the next line moves the list away.
  rules.DatabasePlayerCount = static_cast<std::int32_t>(players.size()) - 1;
  rules.DatabasePlayers = std::move(players);
  rules.AgentsLoaded = false;
  out.done = true;
  out.message = "Update Complete!";
  return out;
}

int ProjectionUpdateCommand(const std::vector<std::string>& args) {
  std::string fileName;
  bool rebuild = false, usage = false;
  // Starts at 1, passing over args[0]. An unknown option or a second file name leads to the usage
  // text and exit code 2.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--rebuild-charts") rebuild = true;
    else if (args[i].starts_with("--") || !fileName.empty()) usage = true;
    else fileName = args[i];
  }
  if (usage || fileName.empty()) {
    std::fprintf(stderr, "usage: halvar-sim projection-update FILE [--rebuild-charts]\n");
    return 2;
  }
  const platform::TypedPath typed = platform::PathFromCommandLine(fileName);
  if (!typed.problem.empty()) {
    std::fprintf(stderr, "halvar-sim: projection-update: %s\n", typed.problem.c_str());
    return 2;
  }
  std::filesystem::path file = typed.host;
  // A bare name such as "new.dat" is looked for in the league folder, while "./new.dat" has a
  // parent path and is used as given.
  if (!file.has_parent_path()) file = platform::HostPath(league::League().folders.LeagueFolder) / file;
  // The choice was made on the command line, so the callback just returns it.
  const ProjectionOutcome out = UpdateProjection(file, [rebuild] { return rebuild; });
  if (!out.done) {
    // The outcome's messages are in code page 1252, as ReadUpdateFile's conversion of the path
    // shows, and are turned to UTF-8 for the terminal.
    std::fprintf(stderr, "halvar-sim: projection-update: %s\n", platform::Cp1252ToUtf8(out.message).c_str());
    return out.damaged ? league::kExitFileLeftDamaged : 1;
  }
  std::printf("%s\n%d refreshed, %d moved, %d added, %d free agents dropped\n", out.message.c_str(), out.refreshed,
              out.moved, out.added, out.dropped);
  return 0;
}

}  // namespace halvar::rosters::tools
