// The season import's per-team pass: players from the batting and pitching rows,
// their identities from the people rows, their statistics, default usage and
// manager settings, and the save of each club.
#include <map>
#include <string>

#include "devtools/season_import_internal.h"
#include "devtools/season_import_stats.h"
#include "league/files/game_day.h"
#include "league/loader/team_loader.h"
#include "league/ratings/default_manager.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "league/files/team_tables.h"
#include "league/files/teams.h"
#include "league/ratings/usage_preferences.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::devtools::season_import {

namespace {

using namespace records;

// Joins two parts with a bar into one map key, such as a person and a club, or a person and a
// stint number. The indexes are filled and searched through this one function, so both sides must
// pass the person trimmed or the lookup misses.
std::string Key(std::string_view key, std::string_view team) {
  std::string k(key);
  k += '|';
  k += team;
  return k;
}

// Names, age, bats and throws from the person's people row; none found keeps them blank.
void SetIdentity(PlayerRecord& player, const SeasonInputs& in, const SeasonRows& rows, const std::string& key,
                 int year) {
  auto it = rows.people.find(key);
  if (it == rows.people.end()) return;
  namespace c = devtools::people;
  const std::int64_t row = it->second;
  const std::string last(in.people.Field(row, c::kLastName));
  player.Set(player::FirstName, in.people.Field(row, c::kFirstName));
  player.Set(player::LastName, last);
  player.Set(player::ShortName, last);
  const double born = LeadingNumber(in.people.Field(row, c::kBirthYear));
  int age = 0;
  // Counts by year alone: born 1895 in a 1927 season gives 32, whatever the birthday. A birth year
  // of 0, or one not more than ten years before the season, leaves the age at 0; for 1927 that
  // means 1917 or later.
  if (born != 0 && born < year - 10) age = static_cast<int>(year - born);
  // The field holds one byte, so the cap keeps a very early birth year from wrapping: 300 would
  // otherwise be stored as 44.
  player.Set(player::Age, static_cast<std::uint8_t>(age > 255 ? 255 : age));
  std::string bats(in.people.Field(row, c::kBats).substr(0, 1));
  // The record's letter for a batter from both sides is S, where the people rows have B. Other
  // letters pass through unchanged.
  if (bats == "B") bats = "S";
  player.Set(player::Bats, bats);
  player.Set(player::Throws, in.people.Field(row, c::kThrows).substr(0, 1));
}

}  // namespace

// One pass over each table, so that the per-team work looks rows up instead of scanning. The
// result holds row numbers, counted from 1, and no text, so it is only good together with the same
// tables. The lists keep file order, which the fielding step relies on when a later row of a
// position replaces an earlier one.
SeasonRows IndexSeason(const SeasonInputs& in, int year) {
  SeasonRows rows;
  for (std::int64_t r = 1; r <= in.people.RowCount(); ++r) {
    // The people rows belong to no season, so there is no year test. If a key occurs twice, the
    // later row wins.
    rows.people[platform::Trim(std::string(in.people.Field(r, devtools::people::kKey)))] = r;
  }
  for (std::int64_t r = 1; r <= in.batting.RowCount(); ++r) {
    if (LeadingNumber(in.batting.Field(r, batting::kYear)) == year) rows.batting.push_back(r);
  }
  for (std::int64_t r = 1; r <= in.pitching.RowCount(); ++r) {
    if (LeadingNumber(in.pitching.Field(r, pitching::kYear)) == year) rows.pitching.push_back(r);
  }
  for (std::int64_t r = 1; r <= in.fielding.RowCount(); ++r) {
    if (LeadingNumber(in.fielding.Field(r, fielding::kYear)) != year) continue;
    rows.fielding.push_back(r);
    // A list, because a person can have several rows with one club, for instance one for each
    // position he played.
    rows.fieldingByPlayerTeam[Key(platform::Trim(std::string(in.fielding.Field(r, fielding::kKey))),
                                  in.fielding.Field(r, fielding::kTeam))]
        .push_back(r);
  }
  for (std::int64_t r = 1; r <= in.outfieldGames.RowCount(); ++r) {
    if (LeadingNumber(in.outfieldGames.Field(r, fielding_of::kYear)) != year) continue;
    // One row for each person and stint, so this assigns instead of appending, and a repeated pair
    // keeps the later row. The stint is in the key because the fielding step asks for these games
    // by stint.
    rows.outfieldGamesByPlayerStint[Key(platform::Trim(std::string(in.outfieldGames.Field(r, fielding_of::kKey))),
                                        platform::Trim(std::string(in.outfieldGames.Field(r, fielding_of::kStint))))] = r;
  }
  for (std::int64_t r = 1; r <= in.outfieldSplit.RowCount(); ++r) {
    if (LeadingNumber(in.outfieldSplit.Field(r, fielding::kYear)) != year) continue;
    rows.outfieldByPlayerTeam[Key(platform::Trim(std::string(in.outfieldSplit.Field(r, fielding::kKey))),
                                  in.outfieldSplit.Field(r, fielding::kTeam))]
        .push_back(r);
  }
  return rows;
}

// Builds one club at a time in the loader's side 1 buffers and saves it before the next club
// reuses them. clubCodes is indexed by team number, so its entry 0 is not read. playerCounter runs
// on from club to club and numbers the players. The first load or save that fails ends the run
// with result.error set, and the clubs already saved stay saved.
bool BuildTeams(const SeasonInputs& in, const SeasonRows& rows, const SeasonSpec& season,
                const std::vector<std::string>& clubCodes, const std::map<std::string, AvailabilityWindow>& windows,
                ImportRun run, int& playerCounter, SeasonImportResult& result) {
  auto& lg = league::League();
  auto& sel = league::TeamLoader();
  const bool tool = run == ImportRun::kToolButton;
  for (int n = 1; n <= league::kLeagueTeams; ++n) {
    TeamRecord& team = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    if (team.Get(team::Active) != 1) continue;
    // The buffers are shared by the clubs in turn. Without clearing them, a club of 25 after one
    // of 30 would still have the earlier club's players at places 26 to 30.
    for (auto& p : sel.GamePlayers2[1]) p = PlayerExtraRecord{};
    for (auto& p : sel.GamePlayers[1]) p = PlayerRecord{};
    league::Game().SideTeamNumber[1] = n;
    if (tool) {
      // The club as saved with its teams, no roster yet: its team and manager
      // records, for no game (the date of a league left open is not its own).
      if (!league::LoadTeam(n, 1, league::GameDay{})) {
        result.error = "Club " + std::to_string(n) + " of " + lg.folders.LeagueFolder + " could not be loaded.";
        return false;
      }
    }

    // Set after the load above, so the season's own values stand over those of the saved club.
    team.Set(team::Year, season.year);
    team.Set(team::League, season.leagueNumber);
    if (team.Get(team::ForegroundColor) == team.Get(team::BackgroundColor)) team.Set(team::ForegroundColor, 16777215);
    for (int place = 1; place <= team::kRosterPlaces; ++place) team.Set(team::RosterRecordNumbers, place, 0);
    const std::string code = platform::Trim(clubCodes[static_cast<std::size_t>(n)]);

    // The person key of each place in full: the 9-character key field would cut
    // a longer key and lose the player's people, pitching and fielding rows.
    std::vector<std::string> keys(team::kRosterPlaces + 1);
    int roster = 0;
    // The first number this club can hand out, kept so that a refused club can give its numbers
    // back.
    int firstNumber = playerCounter + 1;
    bool overflow = false;
    // Only while his stint's club had him: a player who changed clubs is one player a stint.
    auto setWindow = [&](PlayerRecord& p, const std::string& key, std::string_view stint) {
      const AvailabilityWindow* w = WindowOf(windows, key, stint);
      // Without a window the record keeps the from and to fields of a blank player.
      if (!w) return;
      p.Set(player::AvailableFromMonth, static_cast<std::uint8_t>(w->fromMonth));
      p.Set(player::AvailableFromDay, static_cast<std::uint8_t>(w->fromDay));
      p.Set(player::AvailableToMonth, static_cast<std::uint8_t>(w->toMonth));
      p.Set(player::AvailableToDay, static_cast<std::uint8_t>(w->toDay));
    };
    // Takes the next roster place and the next player number, and returns the place, or 0 when the
    // roster is full. The full test comes before both counters move, so a refused player uses up
    // no number.
    auto create = [&](std::string_view rawKey, std::string_view stint) -> int {
      if (roster == team::kRosterPlaces) {
        overflow = true;
        return 0;
      }
      ++playerCounter;
      ++roster;
      const int place = roster;
      team.Set(team::RosterRecordNumbers, place, static_cast<std::int16_t>(playerCounter));
      const std::string key = platform::Trim(std::string(rawKey));
      keys[static_cast<std::size_t>(place)] = key;
      PlayerRecord& p = sel.GamePlayers[1][static_cast<std::size_t>(place)];
      sel.GamePlayers2[1][static_cast<std::size_t>(place)].Set(player_extra::ImportKey, key);
      // Keeps the key of player number N at index N - 1, so player 7 is at index 6. The resize
      // also fills the gap when the counter started above the list's size.
      result.personKeys.resize(static_cast<std::size_t>(playerCounter));
      result.personKeys.back() = key;
      p.Set(player::RecordNumber, static_cast<std::int16_t>(playerCounter));
      p.Set(player::Year, static_cast<std::int16_t>(season.year));
      p.Set(player::League, static_cast<std::int16_t>(season.leagueNumber));
      p.Set(player::TeamNumber, static_cast<std::uint8_t>(n));
      p.Set(player::HomePark, team.Get(team::ParkNumber));
      SetIdentity(p, in, rows, key, season.year);
      setWindow(p, key, stint);
      return place;
    };

    // Batting rows come first and each one opens a new place, so a person with two batting rows
    // for this club becomes two players. The pitching rows below then look for a place to join.
    for (std::int64_t r : rows.batting) {
      if (in.batting.Field(r, batting::kTeam) != code) continue;
      const int place = create(in.batting.Field(r, batting::kKey), in.batting.Field(r, batting::kStint));
      if (place == 0) break;
      ApplyBattingRow(sel.GamePlayers[1][static_cast<std::size_t>(place)], in.batting, r);
    }
    for (std::int64_t r : rows.pitching) {
      // The batting rows may already have filled the roster, and then the club is refused whatever
      // the pitching rows hold.
      if (overflow) break;
      if (in.pitching.Field(r, pitching::kTeam) != code) continue;
      const std::string key = platform::Trim(std::string(in.pitching.Field(r, pitching::kKey)));
      int place = 0;
      // Compares the full keys and runs to the end without stopping, so if a person has two
      // places, the later one takes his pitching line.
      for (int k = 1; k <= roster; ++k) {
        if (keys[static_cast<std::size_t>(k)] == key) place = k;
      }
      // A pitcher with no batting row for this club gets his own place here, with the window of
      // his pitching stint.
      if (place == 0) place = create(key, in.pitching.Field(r, pitching::kStint));
      if (place == 0) break;
      PlayerRecord& p = sel.GamePlayers[1][static_cast<std::size_t>(place)];
      p.Set(player::DisplayWithPitchers, 1);
      ApplyPitchingRow(p, in.pitching, r);
    }
    if (overflow) {
      // Refuse the club rather than drop players: it keeps its record, with no roster.
      playerCounter = firstNumber - 1;
      result.personKeys.resize(static_cast<std::size_t>(playerCounter));
      for (int place = 1; place <= team::kRosterPlaces; ++place) team.Set(team::RosterRecordNumbers, place, 0);
      for (auto& p : sel.GamePlayers[1]) p = PlayerRecord{};
      for (auto& p : sel.GamePlayers2[1]) p = PlayerExtraRecord{};
      result.notes.push_back(ClubFullName(team) + " (" + code + ", " +
                             std::to_string(season.year) + ") needs more than 100 roster places: built without players.");
    }
    // After an overflow the roster count is still at its full value while the records are blank,
    // so the flag has to stop this loop.
    for (int place = 1; place <= roster && !overflow; ++place) {
      PlayerRecord& p = sel.GamePlayers[1][static_cast<std::size_t>(place)];
      if (p.Get(player::TeamNumber) != n) continue;
      const std::string key = Key(keys[static_cast<std::size_t>(place)], code);
      // A lasting empty list lets a player without rows go through the same calls, and lets the
      // choice below bind by reference without copying the rows.
      static const std::vector<std::int64_t> kNone;
      auto it = rows.fieldingByPlayerTeam.find(key);
      const std::string& person = keys[static_cast<std::size_t>(place)];
      // Finds the games at each outfield position for one stint of this person. With no row it
      // returns nothing, which leaves the fielding step to its even estimate.
      auto gamesByField = [&](std::string_view stint) -> std::optional<OutfieldGames> {
        auto row = rows.outfieldGamesByPlayerStint.find(Key(person, platform::Trim(std::string(stint))));
        if (row == rows.outfieldGamesByPlayerStint.end()) return std::nullopt;
        const CsvTable& t = in.outfieldGames;
        return OutfieldGames{LeadingNumber(t.Field(row->second, fielding_of::kLeftField)),
                             LeadingNumber(t.Field(row->second, fielding_of::kCentreField)),
                             LeadingNumber(t.Field(row->second, fielding_of::kRightField))};
      };
      if (tool) {
        // The tool's run passes no games by field and skips the outfield split file, so an
        // outfielder listed only as OF keeps the even estimate, and innings are not set.
        ApplyFieldingRows(p, in.fielding, it == rows.fieldingByPlayerTeam.end() ? kNone : it->second, {},
                          FieldingRowsKept::kLinesOnly);
        continue;
      }
      ApplyFieldingRows(p, in.fielding, it == rows.fieldingByPlayerTeam.end() ? kNone : it->second, gamesByField);
      auto split = rows.outfieldByPlayerTeam.find(key);
      // Must follow the fielding rows, because it replaces the estimated outfield lines that they
      // leave behind.
      ApplyOutfieldSplit(p, in.outfieldSplit, split == rows.outfieldByPlayerTeam.end() ? kNone : split->second);
    }
    // Covers the whole roster, places without a player included, and runs only once the statistics
    // are in.
    for (int place = 1; place <= team::kRosterPlaces; ++place) {
      sel.GamePlayers2[1][static_cast<std::size_t>(place)].Set(player_extra::ImportKey, "");
      league::SetDefaultPlayerUsagePreferences(n, 1, place);
    }
    league::SetNewRosterManagerDefaults(n, 1);
    if (!tool) {
      // Colours by city and league now, marked done, so the load's colour pass
      // leaves the imported code alone and a shared city's table row (the other
      // league's club) is never taken.
      const char leagueLetter = season.leagueCode == "AL" ? 'A' : season.leagueCode == "NL" ? 'N' : '\0';
      auto& managerRecord = lg.teams.ManagerTable[static_cast<std::size_t>(n)];
      league::ApplyTeamColoursOfLeague(team, managerRecord, leagueLetter);
      managerRecord.Set(manager::TeamColorsMarker, 4);
    }

    // The club was built here rather than loaded: it is the slot's complete club.
    league::Game().SideTeamNumber[1] = n;
    sel.LoadedTeam[1] = n;
    // The save has to come before the loop moves on, since the next club clears these buffers.
    if (!league::SaveTeam(n, 1)) {
      result.error = "Club " + std::to_string(n) + " of " + lg.folders.LeagueFolder + " could not be saved.";
      return false;
    }
  }
  // A club refused for too many players still counts as success here; it shows only in
  // result.notes.
  return true;
}

}  // namespace halvar::devtools::season_import
