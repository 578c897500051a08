/*
 * Reads another league folder into memory, turns its players into sorted and filtered lists, and
 * appends the chosen ones to the current league. A source is read once into an ImportSource; after
 * that, lists and filters pass record numbers around, which index its player table. The import
 * copies the records, gives them new numbers and a new team, and writes them inside one commit.
 * For a club it also fills team slot 1 and the roster table, because the club's save takes its
 * data from there. Viewing a source club goes through the team loader and uses slot 2.
 */
#include "rosters/tools/player_import.h"

#include <algorithm>
#include <set>

#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/extra_player_record.h"
#include "records/pitch_count_record.h"
#include "records/playoff_stats_record.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/record_numbers.h"

namespace halvar::rosters::tools {

namespace {

namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

constexpr int kPlaces = league::kRosterPlaceCount;
// Added to a club's number, this marks a player still tied to that club: 105 belongs with club 5.
constexpr int kFormerOffset = 100;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Club(int n) { return n >= 1 && n <= team::kLeagueTeams; }

// The sort key of the lists. It has no blank after the comma, unlike RowName, which is the text
// shown in a row.
std::string GridName(const PlayerRecord& p) {
  return platform::Trim(p.Get(player::LastName)) + "," + platform::Trim(p.Get(player::FirstName));
}
std::string RowName(const PlayerRecord& p) {
  return platform::Trim(p.Get(player::LastName)) + ", " + platform::Trim(p.Get(player::FirstName));
}
// Right-justified in `width`, keeping the last characters when longer.
std::string Number(const std::string& text, std::size_t width) {
  // A longer text loses its front, so columns stay aligned: "1234" in width 3 becomes "234".
  if (text.size() >= width) return text.substr(text.size() - width);
  return std::string(width - text.size(), ' ') + text;
}
std::string Number(int value, std::size_t width) { return Number(std::to_string(value), width); }
// The left-justified counterpart of Number: a longer text loses its end, a shorter one is padded
// with blanks.
std::string Column(const std::string& text, std::size_t width) {
  std::string t = text.substr(0, std::min(text.size(), width));
  return t + std::string(width - t.size(), ' ');
}
std::string Key(const std::string& s) { return platform::UCase(platform::Trim(s)); }

std::filesystem::path LeagueFile(std::string_view word) {
  return league::leaguefile::InFolder(league::League().folders.LeagueFolder, word).host;
}
bool WriteRecord(std::string_view word, std::size_t length, std::int64_t number, std::span<const std::uint8_t> bytes) {
  platform::RecordFile file(LeagueFile(word), length);
  return file.IsOpen() && file.Write(number, bytes);
}

}  // namespace

bool ReadImportTeams(const std::filesystem::path& folder, std::vector<records::TeamRecord>& teams) {
  // The table gets its full size before the file is tried, so a caller can index every club even
  // after a failed read.
  teams.assign(Z(team::kLeagueTeams) + 1, records::TeamRecord{});
  const auto bytes = league::leaguefile::ReadIfPresent(folder / std::string(team::kFileName));
  if (!bytes) return false;
  // Whole records alone count here; a cut-off last club stays blank, as do the clubs after it.
  const auto clubs = std::min<std::uint64_t>(bytes->size() / records::TeamRecord::kRecordLength, team::kLeagueTeams);
  for (std::uint64_t n = 1; n <= clubs; ++n)
    league::leaguefile::GetRecord(*bytes, records::TeamRecord::kRecordLength, static_cast<std::int64_t>(n), teams[n].span());
  return true;
}

ImportSource ReadImportSource(const std::filesystem::path& folder) {
  ImportSource s;
  s.folder = folder;
  // Entry 0 exists even when the read fails, so record numbers can index the table directly.
  s.players.resize(1);
  const bool teams = ReadImportTeams(folder, s.teams);
  const auto players = league::leaguefile::ReadIfPresent(folder / std::string(player::kFileName));
  if (!teams || !players) {
    s.error = "The files of " + folder.filename().string() + " could not be read.";
    return s;
  }
  // The window's own count: a trailing 240 bytes or more make a record.
  const std::uint64_t records = (players->size() + player::kRecordLength * 4 / 5) / player::kRecordLength;
  // Four fifths of a record were added before the division, so a leftover of one fifth or more
  // counts as a record and a smaller one is dropped.
  const auto count = std::min<std::uint64_t>(records, kMostSourcePlayers);
  s.players.resize(count + 1);
  for (std::uint64_t n = 1; n <= count; ++n)
    league::leaguefile::GetRecord(*players, player::kRecordLength, static_cast<std::int64_t>(n), s.players[n].span());
  for (int n = 1; n <= static_cast<int>(count); ++n) {
    const PlayerRecord& p = s.players[Z(n)];
    const int t = p.Get(player::TeamNumber);
    // Kept are team numbers 1 to 80, 99 and 101 to 180. Any other number, such as the 0 of a
    // deleted player, appears in neither list.
    if (!(Club(t) || t == kImportFreeAgents || (t > kFormerOffset && Club(t - kFormerOffset)))) continue;
    const bool pitched = p.Pitching(1).Get(pl::Games) > 0;
    if (pitched) s.pitchers.push_back(n);
    // Someone who pitched but is classed elsewhere is in both lists: 5 games pitched and 40 at
    // position 3 give a row in each. A player without pitching games is always a batter, even when
    // classed 1 for having no games at all.
    if (ClassingPosition(p) != 1 || !pitched) s.batters.push_back(n);
  }
  auto byName = [&](int a, int b) { return GridName(s.players[Z(a)]) < GridName(s.players[Z(b)]); };
  // Stable, so players with the same name stay in record order.
  std::stable_sort(s.batters.begin(), s.batters.end(), byName);
  std::stable_sort(s.pitchers.begin(), s.pitchers.end(), byName);
  return s;
}

int ClassingPosition(const PlayerRecord& p) {
  // Pitching games are the figure to beat, and the comparison is strict: 20 games pitched and 20
  // at position 4 still class as 1.
  int best = 1, most = p.Pitching(1).Get(pl::Games);
  for (int pos = 2; pos <= 9; ++pos)
    if (p.Fielding(pos, 1).Get(fl::Games) > most) best = pos, most = p.Fielding(pos, 1).Get(fl::Games);
  return best;
}

int RowPosition(const PlayerRecord& p) {
  int best = 10, most = 0;
  for (int pos = 1; pos <= 9; ++pos)
    if (p.Fielding(pos, 1).Get(fl::Games) > most) best = pos, most = p.Fielding(pos, 1).Get(fl::Games);
  return best;
}

std::vector<int> SourceTeamOrder(std::span<const records::TeamRecord> teams) {
  std::vector<int> order;
  for (int n = 1; n <= team::kLeagueTeams && Z(n) < teams.size(); ++n)
    if (teams[Z(n)].Get(team::Active) == 1) order.push_back(n);
  // The exchange sort on the stored cities; equal cities keep no promised order.
  for (std::size_t i = 0; i + 1 < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (teams[Z(order[i])].Get(team::City) > teams[Z(order[j])].Get(team::City)) std::swap(order[i], order[j]);
  return order;
}

std::vector<int> FilterCandidates(const ImportSource& source, const std::vector<int>& records, const ImportFilters& f) {
  std::vector<int> out;
  const std::string abbreviation = Key(f.abbreviation);
  // A bound that is blank or not above 0 leaves that end of the year range open.
  const double first = platform::Val(f.firstYear), last = platform::Val(f.lastYear);
  for (int rec : records) {
    // Numbers outside the source's table are passed over rather than read.
    if (rec <= 0 || Z(rec) >= source.players.size()) continue;
    const PlayerRecord& p = source.players[Z(rec)];
    const int t = p.Get(player::TeamNumber);
    if (f.listing == ImportListing::Teams && t != f.sourceTeam) continue;
    if (f.listing == ImportListing::FreeAgents && t != kImportFreeAgents) continue;
    // Either the original team or the present club may match. Free agents and numbers above 100
    // are not clubs here, so they can match by original team alone.
    if (!abbreviation.empty() && abbreviation != Key(p.Get(player::OriginalTeam)) &&
        !(Club(t) && Z(t) < source.teams.size() && abbreviation == Key(source.teams[Z(t)].Get(team::Abbreviation))))
      continue;
    const int year = p.Get(player::Year);
    if (first > 0 && first > year) continue;
    if (last > 0 && last < year) continue;
    if (f.position >= 1 && f.position <= 9) {
      // The position filtered on is the one other displays show next.
      league::Game().FieldingPosition = f.position;
      if (p.Fielding(f.position, 1).Get(fl::Games) == 0) continue;
    }
    out.push_back(rec);
  }
  return out;
}

std::string BatterRow(const PlayerRecord& p, std::span<const std::string> positionNames) {
  const auto real = p.RealBattingTotals();
  const int ab = real.Get(bl::AtBats), hits = real.Get(bl::Hits);
  const int pos = RowPosition(p);
  const std::string position = Z(pos) < positionNames.size() ? positionNames[Z(pos)] : "";
  // The average is always five characters wide. No at-bats leaves this default, and as many hits
  // as at-bats needs the leading 1; 30 hits in 90 at-bats format as ".333" and get one blank in
  // front.
  std::string average = " .000";
  if (ab > 0 && hits >= ab) average = "1.000";
  else if (ab > 0) average = Number(platform::Format(static_cast<double>(hits) / ab, "#.000"), 5);
  return Column(position, 3) + Column(RowName(p), 20) + " " + Number(ab, 3) + " " + average + " " +
         Number(real.Get(bl::HomeRuns), 2) + " " + Number(real.Get(bl::RunsBattedIn), 3);
}

std::string PitcherRow(const PlayerRecord& p) {
  const auto line = p.Pitching(1);
  // Innings are kept as outs: 100 outs show as 33.1, the digit after the point being the odd outs.
  // The average is earned runs per 27 outs, so 10 runs in 90 outs give 3.00; with no outs it shows
  // 0.00 instead of dividing by zero.
  const int outs = line.Get(pl::OutsPitched);
  const std::string innings = Number(std::to_string(outs / 3) + "." + std::to_string(outs % 3), 5);
  const double era = outs > 0 ? 27.0 * line.Get(pl::EarnedRuns) / outs : 0.0;
  return "P  " + Column(RowName(p), 20) + " " + Number(line.Get(pl::Games), 3) + " " + innings +
         Number(line.Get(pl::Wins), 3) + Number(line.Get(pl::Losses), 3) + Number(line.Get(pl::Saves), 3) + " " +
         Number(platform::Format(era, "##0.00"), 5);
}

// Judged by the team numbers of the players in the slot. ImportChosenPlayers decides differently,
// by zero record numbers in the club's roster table, so the two counts need not agree.
int ImportOpenPlaces(int slot, int club) {
  int open = 0;
  for (int p = 1; p <= kPlaces; ++p) {
    const int t = league::TeamLoader().GamePlayers[Z(slot)][Z(p)].Get(player::TeamNumber);
    if (t != club && t != club + kFormerOffset) ++open;
  }
  return open;
}

bool LoadImportSourceTeam(const std::string& folder, int club) {
  if (!Club(club) || folder.empty()) return false;
  auto& lg = league::League();
  // Folder and tables are copied before anything is switched, since the loader works on the shared
  // league state.
  const std::string kept = lg.folders.LeagueFolder;
  const league::TeamTableState current = lg.teams;
  league::Game().SideTeamNumber[2] = club;
  // The loader is given the folder with a closing backslash, added when the caller left it out.
  lg.folders.LeagueFolder = folder.back() == '\\' ? folder : folder + "\\";
  league::LoadLeagueTeams();
  // The result is held rather than returned at once, so the folder and tables are put back after a
  // failed load too.
  const bool loaded = league::LoadTeam(club, 2, engine::TheGame().Today);
  lg.folders.LeagueFolder = kept;
  // The current league's tables as they stood: the loader read the source
  // club's manager and lineup records into the tables by club number, which
  // the current league's writes would otherwise put over its own club's.
  lg.teams = current;
  return loaded;
}

PlayerImportOutcome ImportChosenPlayers(const ImportSource& source, std::vector<int> chosen, int target) {
  PlayerImportOutcome out;
  // In the lists' order, pitchers first: a player ticked in both lists comes twice, as two records.
  std::vector<int> picked;
  for (int rec : chosen)
    if (rec > 0 && Z(rec) < source.players.size()) picked.push_back(rec);
  // Duplicates count: a player ticked in both lists needs two open places.
  const int n = static_cast<int>(picked.size());
  if (n == 0) {
    out.message = "No Players Selected!";
    return out;
  }
  const bool toClub = Club(target);
  // A target that is neither a club nor 99 ends here with `done` false and no message.
  if (!toClub && target != kImportFreeAgents) return out;
  auto& teams = league::League().teams.TeamTable;
  std::vector<int> places;
  if (toClub) {
    league::Game().SideTeamNumber[1] = target;
    // The club must be in slot 1 before its places are counted and filled, because the commit at
    // the end saves that slot.
    if (!league::LoadTeam(target, 1, engine::TheGame().Today)) {
      out.message = "The team could not be loaded; nothing was imported.";
      return out;
    }
    for (int p = 1; p <= kPlaces; ++p)
      if (teams[Z(target)].Get(team::RosterRecordNumbers, Z(p)) == 0) places.push_back(p);
    // All or nothing: 3 open places for 4 chosen players import nobody.
    if (static_cast<int>(places.size()) < n) {
      out.message = platform::Trim(teams[Z(target)].Get(team::City)) + " has " + std::to_string(places.size()) +
                    " open roster place" + (places.size() == 1 ? "" : "s") + "; " + std::to_string(n) +
                    " players were chosen. Nothing was imported.";
      return out;
    }
  }
  // Runs inside the commit; a false return makes the import fail as a whole. It fills `out` as it
  // goes, so a refusal text set here reaches the caller.
  auto append = [&]() {
    // Numbers given out earlier in this batch, handed to each later request.
    std::set<std::int64_t> taken;
    for (std::size_t i = 0; i < picked.size(); ++i) {
      const NewRecordNumber number = TakeNewPlayerRecordNumber(taken, PartRecord::FromFifth, Reuse::Never);
      if (number.number == 0) {
        out.message = number.refusal + " Nothing was imported.";
        return false;
      }
      taken.insert(number.number);
      // A copy, so the source table keeps its own numbers. Team and record number must be replaced
      // before the write, as both still refer to the other league.
      PlayerRecord rec = source.players[Z(picked[i])];
      rec.Set(player::TeamNumber, static_cast<std::uint8_t>(target));
      rec.Set(player::RecordNumber, static_cast<std::int16_t>(number.number));
      // The appended player record is all an import writes itself; a club's
      // save writes the new places' other records from the slot.
      if (!WriteRecord(player::kFileName, player::kRecordLength, number.number, rec.span())) return false;
      out.newRecords.push_back(static_cast<int>(number.number));
      if (!toClub) continue;
      auto& s = league::TeamLoader();
      // The i-th chosen player takes the i-th open place; the count check above guarantees there
      // is one.
      const int p = places[i];
      teams[Z(target)].Set(team::RosterRecordNumbers, Z(p), static_cast<std::int16_t>(number.number));
      s.GamePlayers[1][Z(p)] = rec;
      // An empty place may still hold an earlier player's figures, which the
      // save would write into the new record: the source's are not brought.
      s.GamePlayers2[1][Z(p)] = records::PlayerExtraRecord{};
      s.GamePlayoffStats[1][Z(p)] = records::PlayoffStatsRecord{};
      s.PitchCountRecords[1][Z(p)] = records::PitchCountRecord{};
      // The flag is set from the new player's own record, so it does not carry over from the
      // place's earlier occupant.
      s.OutOfGame[1][Z(p)] = rec.Get(player::Inactive);
    }
    return true;
  };
  bool written = false;
  if (toClub) {
    // Slot 1 is saved as club `target` in the same commit as the appended records; free agents
    // have no club to save.
    written = CommitClubChange({{1, target}}, append, "player import");
  } else {
    written = InOneCommit(append, "player import");
  }
  if (!written) {
    if (out.message.empty()) out.message = "The league could not be written; nothing was imported.";
    // Numbers gathered before the failure would name records that were not imported.
    out.newRecords.clear();
    return out;
  }
  out.done = true;
  out.message = std::to_string(n) + (n == 1 ? " Player Imported!" : " Players Imported!");
  return out;
}

}  // namespace halvar::rosters::tools
