/*
 * Changes a league's player, manager, team and extra-record files in bulk: it resets availability
 * and lineups, derives photo names, and removes the part-season records of players who also have a
 * combined record. Each tool passes a callback to RunDestructiveTool; the callback reads whole
 * files into memory, edits records there by number from 1, and writes at the very end. Its
 * returned text is empty on success and otherwise names the step that failed. Edits therefore
 * reach the disk only when the callback runs through to its Write calls, and later steps of a
 * callback read what earlier ones put into the buffers.
 */
#include "maintenance/player_tools.h"

#include <cstring>
#include <filesystem>
#include <map>

#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/ratings/usage_preferences.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/extra_player_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace fs = std::filesystem;
namespace lf = league::leaguefile;
namespace pl = records::player;
namespace tm = records::team;
namespace mg = records::manager;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
fs::path InLeague(std::string_view name) {
  return platform::ResolveCase(platform::HostPath(league::League().folders.LeagueFolder) / std::string(name));
}

// A league file as bytes, changed in memory and written back where it changed.
struct File {
  // Holds a view of the name, not a copy, so the name must outlive this object; the callers pass
  // the record headers' file name constants.
  explicit File(std::string_view n) : name(n) {}
  std::string_view name;
  std::string before, now;
  // A missing file counts as read and leaves both buffers empty; false means only that a file
  // which exists could not be read.
  bool Read() {
    if (!platform::FileExists(InLeague(name))) return true;
    const auto bytes = lf::ReadIfPresent(InLeague(name));
    if (!bytes) return false;
    before = now = *bytes;
    return true;
  }
  // An unchanged buffer succeeds without touching the disk, so a file that was missing and got no
  // records is not created.
  bool Write() const { return now == before || platform::WriteFileAtomically(InLeague(name), now); }
};

std::int64_t PlayerCount(const std::string& players) {
  return lf::CountWithSlack(players.size(), pl::kRecordLength, pl::kRecordLength / 2);
}

// Month and day both go to 0 in the five periods, whose indexes run from 1.
void ClearInactivePeriods(records::PlayerRecord& p) {
  for (std::size_t k = 1; k <= 5; ++k) {
    p.Set(pl::InactiveStartMonth, k, 0);
    p.Set(pl::InactiveStartDay, k, 0);
    p.Set(pl::InactiveStopMonth, k, 0);
    p.Set(pl::InactiveStopDay, k, 0);
  }
}

std::string NamePart(PhotoNameOrder order, const std::string& first, const std::string& last) {
  switch (order) {
    case PhotoNameOrder::FirstLast: return first + "_" + last;
    case PhotoNameOrder::LastFirst: return last + "_" + first;
    case PhotoNameOrder::FirstCommaLast: return first + "," + last;
    case PhotoNameOrder::LastCommaFirst: return last + "," + first;
  }
  // Reached only by a value outside the four enumerators, which gets the first-then-last form.
  return first + "_" + last;
}

// Counts bytes and returns shorter text unchanged.
std::string Cut30(const std::string& s) { return s.substr(0, 30); }

}  // namespace

// --- availability -------------------------------------------------------------

std::string AvailabilityRefusal(const AvailabilityOptions& o) {
  return o.allActive || o.allYear || o.inactiveDates || o.dailyLineups ? "" : "You must select at least one option!";
}

// An empty choice is refused before RunDestructiveTool is entered, so no file is read in that
// case.
ResetOutcome RunAvailabilityTools(const AvailabilityOptions& o, std::time_t when) {
  ResetOutcome refused;
  refused.message = AvailabilityRefusal(o);
  if (!refused.message.empty()) return refused;
  return RunDestructiveTool("availability", when, [&]() -> std::string {
    File players(pl::kFileName), managers(mg::kFileName);
    if (!players.Read() || !managers.Read()) return "reading the player and manager files";
    const std::int64_t count = PlayerCount(players.now);
    records::PlayerRecord p;
    for (std::int64_t r = 1; r <= count; ++r) {
      lf::GetRecord(players.now, pl::kRecordLength, r, p.span());
      if (o.allActive) p.Set(pl::Inactive, 0);
      if (o.allYear) {
        p.Set(pl::AvailableFromMonth, 1);
        p.Set(pl::AvailableFromDay, 1);
        p.Set(pl::AvailableToMonth, 12);
        p.Set(pl::AvailableToDay, 31);
      }
      // Choosing the whole year also clears the inactive periods, since the dates January 1 to
      // December 31 would otherwise still have gaps in them. The reverse does not hold: clearing
      // the periods alone leaves the from and to dates as they are.
      if (o.allYear || o.inactiveDates) ClearInactivePeriods(p);
      lf::PutRecord(players.now, pl::kRecordLength, r, p.span());
    }
    if (o.dailyLineups) {
      // Months 3 to 10 in the manager record, the others in the lineup record.
      constexpr std::size_t kMiddle = 8 * 31 * 10 * 2, kEdge = 2 * 31 * 10 * 2;
      for (int t = 1; t <= tm::kLeagueTeams; ++t) {
        records::ManagerRecord m;
        records::LineupRecord l;
        lf::GetRecord(managers.now, mg::kRecordLength, mg::ManagerRecordNumber(t), m.span());
        lf::GetRecord(managers.now, mg::kRecordLength, mg::LineupRecordNumber(t), l.span());
        // The offsets are bytes from the start of the record and the blocks touch: 8 * 31 * 10 * 2
        // is 4960, and 747 + 4960 = 5707, where the second block starts. A change to the record
        // layout must be carried over here by hand.
        std::memset(m.span().data() + 747, 0, kMiddle);
        std::memset(m.span().data() + 5707, 0, kMiddle);
        // Four adjoining blocks of 2 * 31 * 10 * 2 = 1240 bytes: 1204, 2444, 3684 and 4924, ending
        // before byte 6164.
        for (std::size_t at : {1204u, 2444u, 3684u, 4924u}) std::memset(l.span().data() + at, 0, kEdge);
        lf::PutRecord(managers.now, mg::kRecordLength, mg::ManagerRecordNumber(t), m.span());
        lf::PutRecord(managers.now, mg::kRecordLength, mg::LineupRecordNumber(t), l.span());
      }
    }
    return players.Write() && managers.Write() ? "" : "writing the player and manager files";
  });
}

// --- photo names ----------------------------------------------------------------

std::string PhotoFormatRefusal(int chosen) {
  // The argument is the number of formats ticked, not the index of one; exactly 1 passes.
  if (chosen <= 0) return "You must select a photo format!";
  if (chosen > 1) return "You may select only one photo format!";
  return "";
}

// Follows the same order of prefixes as PhotoName, so a change to one belongs in the other. The
// sample is not cut to 30 bytes.
std::string PhotoNameSample(const PhotoNameFormat& f) {
  std::string name = NamePart(f.order, "John", "Smith");
  if (f.yearPrefix) name = "1957-" + name;
  if (f.yearSuffix) name += "-1957";
  if (f.teamPrefix) name = "NYY-" + name;
  return name + "." + f.extension;
}

// The year is attached before the team, so the team comes outermost: John Smith, 1957, with both
// year options and the extension jpg gives "1957-John_Smith-1957.jpg", and a team would stand
// before that. Without a team the prefix is left out, dash included. The result never exceeds 30
// bytes, extension included.
std::string PhotoName(const PhotoNameFormat& f, const std::string& first, const std::string& last, int year,
                      const std::optional<std::string>& team) {
  std::string name = NamePart(f.order, platform::Trim(first), platform::Trim(last));
  if (f.yearPrefix) name = std::to_string(year) + "-" + name;
  if (f.yearSuffix) name += "-" + std::to_string(year);
  if (f.teamPrefix && team) name = platform::Trim(*team) + "-" + name;
  return Cut30(platform::Trim(Cut30(name)) + "." + f.extension);
}

ResetOutcome AssignPhotoNames(const PhotoNameFormat& f, std::time_t when, int* named) {
  int n = 0;
  ResetOutcome out = RunDestructiveTool("photo-names", when, [&]() -> std::string {
    n = 0;
    File players(pl::kFileName);
    if (!players.Read()) return "reading the player file";
    const auto& teams = league::League().teams.TeamTable;
    const std::int64_t count = PlayerCount(players.now);
    records::PlayerRecord p;
    for (std::int64_t r = 1; r <= count; ++r) {
      lf::GetRecord(players.now, pl::kRecordLength, r, p.span());
      const int club = p.Get(pl::TeamNumber);
      // Clubs 1 to 80, the pool at 99 and the numbers 101 to 180 get names; records with another
      // number, such as 0, keep the photo name they have.
      if (!((club >= 1 && club <= 80) || club == 99 || (club >= 101 && club <= 180))) continue;
      // Only clubs 1 to 80 index the team table in memory; the others pass no team, so their names
      // carry no team prefix.
      const std::optional<std::string> team =
          club >= 1 && club <= 80 ? std::optional<std::string>(teams[Z(club)].Get(tm::Abbreviation)) : std::nullopt;
      p.Set(pl::PhotoFile, PhotoName(f, p.Get(pl::FirstName), p.Get(pl::LastName), p.Get(pl::Year), team));
      lf::PutRecord(players.now, pl::kRecordLength, r, p.span());
      ++n;
    }
    return players.Write() ? "" : "writing the player file";
  });
  if (out.done) out.message = "Player Photos Have Been Reset!";
  // The count is of names set in memory, so it describes the file only when the outcome is marked
  // done.
  if (named) *named = n;
  return out;
}

// --- partial players --------------------------------------------------------------

ResetOutcome DeletePartialPlayers(bool placeWithClub, std::time_t when, int* removed) {
  int lost = 0;
  ResetOutcome out = RunDestructiveTool("partial-players", when, [&]() -> std::string {
    lost = 0;
    File players(pl::kFileName), extras(records::player_extra::kFileName), teamFile(tm::kFileName);
    if (!players.Read() || !extras.Read() || !teamFile.Read()) return "reading the league's files";
    const std::int64_t count = PlayerCount(players.now);
    std::vector<records::PlayerRecord> table(static_cast<std::size_t>(count + 1));
    for (std::int64_t r = 1; r <= count; ++r) lf::GetRecord(players.now, pl::kRecordLength, r, table[static_cast<std::size_t>(r)].span());
    auto at = [&](std::int64_t r) -> records::PlayerRecord& { return table[static_cast<std::size_t>(r)]; };
    auto put = [&](std::int64_t r) { lf::PutRecord(players.now, pl::kRecordLength, r, at(r).span()); };
    // Reads the buffer afresh at each call, so a changed team record must go back through putTeam
    // before the next read or the change is lost.
    auto team = [&](int t) {
      records::TeamRecord rec;
      lf::GetRecord(teamFile.now, tm::kRecordLength, t, rec.span());
      return rec;
    };
    auto putTeam = [&](int t, const records::TeamRecord& rec) { lf::PutRecord(teamFile.now, tm::kRecordLength, t, rec.span()); };

    // A single age outside 15 to 100 drops the age from every key, so that players are then
    // matched by name alone.
    bool agesCount = true;
    for (std::int64_t r = 1; r <= count; ++r) agesCount = agesCount && at(r).Get(pl::Age) >= 15 && at(r).Get(pl::Age) <= 100;
    std::vector<std::string> keys(table.size());
    std::vector<int> playing(table.size(), 0);
    for (std::int64_t r = 1; r <= count; ++r) {
      records::PlayerRecord& p = at(r);
      if (p.Get(pl::Bats) == "B") p.Set(pl::Bats, "S");
      std::string key = p.Get(pl::FirstName) + p.Get(pl::LastName);
      if (agesCount) key += " " + std::to_string(p.Get(pl::Age));
      keys[static_cast<std::size_t>(r)] = platform::Trim(platform::UCase(key));
      int time = 0;
      // Playing time is the sum of four at-bat counts. One outside 0 to 1500 is set to 0 and adds
      // nothing: 420, 0, 1600 and 35 give 455.
      for (auto line : {p.Batting(1), p.Batting(4), p.PitchingAllowed(1), p.PitchingAllowed(4)}) {
        const int ab = line.Get(records::batting_line::AtBats);
        if (ab < 0 || ab > 1500) line.Set(records::batting_line::AtBats, 0);
        else time += ab;
      }
      playing[static_cast<std::size_t>(r)] = time;
    }
    // Names to records: the partials of a combined record share its key.
    std::multimap<std::string, std::int64_t> byKey;
    for (std::int64_t r = 1; r <= count; ++r) byKey.emplace(keys[static_cast<std::size_t>(r)], r);
    for (std::int64_t i = 1; i <= count; ++i) {
      if (at(i).Get(pl::TeamNumber) != 99) continue;
      // Only a strictly greater time replaces the best, and equal keys come out in record order,
      // so a tie goes to the lower record number. The best stays 0 when nothing matched or no
      // match had a counted at-bat.
      int best = 0, bestTime = 0;
      const auto [from, to] = byKey.equal_range(keys[static_cast<std::size_t>(i)]);
      for (auto it = from; it != to; ++it) {
        const std::int64_t j = it->second;
        const int club = at(j).Get(pl::TeamNumber);
        if (j == i || club < 1 || club > 80) continue;
        records::TeamRecord t = team(club);
        for (int k = 1; k <= tm::kRosterPlaces; ++k)
          if (t.Get(tm::RosterRecordNumbers, Z(k)) == j) t.Set(tm::RosterRecordNumbers, Z(k), 0);
        putTeam(club, t);
        // Changed in the table as well as the buffer, so a later pool record with the same key
        // does not release and count this one again.
        at(j).Set(pl::TeamNumber, 0);
        put(j);
        ++lost;
        if (playing[static_cast<std::size_t>(j)] > bestTime) {
          bestTime = playing[static_cast<std::size_t>(j)];
          best = club;
        }
      }
      if (best == 0) continue;
      // Read after the releases above were put back, so a roster place just emptied is seen as
      // free.
      records::TeamRecord b = team(best);
      int free = 0;
      // Counting down leaves the lowest free place in the variable: with 7 and 12 free, it ends as
      // 7.
      for (int k = tm::kRosterPlaces; k >= 1; --k)
        if (b.Get(tm::RosterRecordNumbers, Z(k)) == 0) free = k;
      // A full roster takes no one: he stays in the pool.
      if (free == 0) continue;
      b.Set(tm::RosterRecordNumbers, Z(free), i);
      putTeam(best, b);
      if (!placeWithClub) continue;
      records::PlayerRecord& p = at(i);
      p.Set(pl::TeamNumber, best);
      auto& loader = league::TeamLoader();
      records::PlayerExtraRecord extra;
      lf::GetRecord(extras.now, records::player_extra::kRecordLength, i, extra.span());
      // The usage defaults are worked out on the loader's shared slot [1][1], so its two records
      // are saved first and restored after the results are copied out. Otherwise whatever game
      // data the slot held would be replaced by this player.
      const records::PlayerRecord keptPlayer = loader.GamePlayers[1][1];
      const records::PlayerExtraRecord keptExtra = loader.GamePlayers2[1][1];
      loader.GamePlayers[1][1] = p;
      loader.GamePlayers2[1][1] = extra;
      league::SetDefaultPlayerUsagePreferences(best, 1, 1);
      p = loader.GamePlayers[1][1];
      extra = loader.GamePlayers2[1][1];
      loader.GamePlayers[1][1] = keptPlayer;
      loader.GamePlayers2[1][1] = keptExtra;
      // With no extra records in memory nothing is put, so the file is not created for this one
      // player.
      if (!extras.now.empty()) lf::PutRecord(extras.now, records::player_extra::kRecordLength, i, extra.span());
      // These fields are set after the copy back from the slot, which would overwrite them.
      // Innings are whole: 200 outs give 66.
      p.Set(pl::HomePark, b.Get(tm::ParkNumber));
      p.Set(pl::AtBatsTarget, p.RealBattingTotals().Get(records::batting_line::AtBats));
      p.Set(pl::GamesTarget, p.Pitching(1).Get(records::pitching_line::Games));
      p.Set(pl::GamesStartedTarget, p.Pitching(1).Get(records::pitching_line::GamesStarted));
      p.Set(pl::InningsTarget, p.Pitching(1).Get(records::pitching_line::OutsPitched) / 3);
      put(i);
    }
    // Two equal players on one club: the one who played more stays. The club's
    // players are taken as the file now holds them (as a club is loaded): the
    // switch hitters' "S" and the cleared at-bat counts above stay out of a
    // record not written before.
    auto stored = [&](std::int64_t r) {
      records::PlayerRecord p;
      lf::GetRecord(players.now, pl::kRecordLength, r, p.span());
      return p;
    };
    for (int t = 1; t <= tm::kLeagueTeams; ++t) {
      records::TeamRecord club = team(t);
      if (club.Get(tm::Active) != 1) continue;
      // The one dropped keeps his roster place, as the club's save leaves it:
      // a place whose player names no club is one the loaders take as it is.
      auto drop = [&](std::int64_t r) {
        records::PlayerRecord p = stored(r);
        p.Set(pl::TeamNumber, 0);
        lf::PutRecord(players.now, pl::kRecordLength, r, p.span());
        at(r).Set(pl::TeamNumber, 0);
        ++lost;
      };
      // Gives 0 for an empty place, a number outside the file, or a player whose stored club is
      // not this one. Someone dropped earlier in the pass is therefore skipped from then on,
      // although his place still holds his number.
      auto listed = [&](int place) -> std::int64_t {
        const std::int64_t r = club.Get(tm::RosterRecordNumbers, Z(place));
        return r >= 1 && r <= count && stored(r).Get(pl::TeamNumber) == t ? r : 0;
      };
      // Stricter than the first pass: batting and throwing hands must agree, the age always
      // counts, and letter case matters.
      auto key = [&](std::int64_t r) {
        const records::PlayerRecord p = stored(r);
        return p.Get(pl::FirstName) + p.Get(pl::LastName) + p.Get(pl::Bats) + p.Get(pl::Throws) + " " + std::to_string(p.Get(pl::Age));
      };
      // Adds batters faced to real at-bats and walks, so pitchers are weighed too: 40 at-bats, 5
      // walks and 600 batters faced make 645.
      auto weight = [&](std::int64_t r) {
        const records::PlayerRecord p = stored(r);
        return p.RealBattingTotals().Get(records::batting_line::AtBats) + p.RealBattingTotals().Get(records::batting_line::Walks) +
               p.Pitching(1).Get(records::pitching_line::BattersFaced);
      };
      for (int d = 1; d <= tm::kRosterPlaces; ++d) {
        const std::int64_t rd = listed(d);
        if (rd == 0) continue;
        for (int e = d + 1; e <= tm::kRosterPlaces; ++e) {
          const std::int64_t re = listed(e);
          if (re == 0 || key(re) != key(rd)) continue;
          // On equal weight the earlier place stays. When the outer player is dropped the inner
          // loop must end, because he can no longer be compared; the heavier one gets his own turn
          // as the outer player later.
          if (weight(re) > weight(rd)) {
            drop(rd);
            break;
          }
          drop(re);
        }
      }
      putTeam(t, club);
    }
    return players.Write() && extras.Write() && teamFile.Write() ? "" : "writing the league's files";
  });
  if (out.done) out.message = "Partial Players Deleted!";
  if (removed) *removed = lost;
  return out;
}

}  // namespace halvar::maintenance
