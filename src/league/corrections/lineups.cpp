// Daily lineup corrections: repairs of the stored daily lineups of a few
// club-seasons whose lineups lack a player, or hold a wrong one, on some dates.
#include <string>

#include "league/corrections/name_passes.h"
#include "league/corrections/corrections.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"

namespace halvar::league {

namespace corrections {

namespace {

namespace manager = records::manager;

constexpr int kBattingSlots = 9;
constexpr int kPitcherPosition = 1;

// A player value of 0 means an empty slot in the tests below; Put stores a roster place there.
std::uint8_t Player(const records::ManagerRecord& m, int month, int day, int slot, int game) {
  return m.Get(manager::DailyLineupPlayers(month, day, slot, game));
}
std::uint8_t Position(const records::ManagerRecord& m, int month, int day, int slot, int game) {
  return m.Get(manager::DailyLineupPositions(month, day, slot, game));
}
// Writes player and position together, so a filled slot does not keep the position of whoever
// stood there before.
void Put(records::ManagerRecord& m, int month, int day, int slot, int game, int spot, int position) {
  m.Set(manager::DailyLineupPlayers(month, day, slot, game), static_cast<std::uint8_t>(spot));
  m.Set(manager::DailyLineupPositions(month, day, slot, game), static_cast<std::uint8_t>(position));
}

// Every game-1 lineup with a first batter gets `spot` at `position` in each
// empty batting slot 2 to 8, once the opening date shows the season's lineups.
void FillEmptyBattingSlots(records::ManagerRecord& m, int openingDay, int spot, int position) {
  // An opening date without a first batter leaves the whole season alone, even if later dates hold
  // lineups. For Milwaukee 1954 that date is April 13.
  if (Player(m, 4, openingDay, 1, 1) == 0) return;
  for (int month = 3; month <= 10; ++month)
    for (int day = 1; day <= 31; ++day) {
      // A date without a first batter counts as having no lineup; filling it would invent one out
      // of a single repeated player.
      if (Player(m, month, day, 1, 1) == 0) continue;
      for (int slot = 2; slot <= 8; ++slot)
        if (Player(m, month, day, slot, 1) == 0) Put(m, month, day, slot, 1, spot, position);
    }
}

// The kind is tested first because it sets the row length: 10 values for a slot row, 5 for a
// pitcher row, which ends at the name key. The count comes next, so the indexing after it stays
// inside the row. City and key are only tested for not being blank; they are later compared as
// written.
bool CheckRow(const std::vector<std::string>& v, std::string& why) {
  if (v.empty() || (v[0] != "slot" && v[0] != "pitcher")) {
    why = "its kind must be \"slot\" or \"pitcher\"";
    return false;
  }
  if (!lists::HasCount(v, v[0] == "slot" ? 10 : 5, why)) return false;
  if (platform::Trim(v[1]).empty()) {
    why = "its city is empty";
    return false;
  }
  if (!lists::IsWhole(v, 2, 1, 32767, "the season", why)) return false;
  if (v[3] != "joined" && v[3] != "JOINED") {
    why = "its key form must be \"joined\" or \"JOINED\"";
    return false;
  }
  if (!lists::IsKey(v, 4, why)) return false;
  if (v[0] == "pitcher") return true;
  return lists::IsWhole(v, 5, 3, 10, "the month", why) && lists::IsWhole(v, 6, 1, 31, "the day", why) &&
         lists::IsWhole(v, 7, 1, 10, "the slot", why) && lists::IsWhole(v, 8, 1, 2, "the game", why) &&
         lists::IsWhole(v, 9, 1, 10, "the position", why);
}

// Dereferences without a test, so it may only be given values CheckRow has passed; 0 to 32767
// covers each range checked there.
int Number(const std::string& value) { return static_cast<int>(*lists::WholeNumber(value, 0, 32767)); }

}  // namespace

// A Rows list has no section lines, so its rows land in section "", the name the caller asks Table
// for.
const lists::ListShape& LineupListShape() {
  static const lists::ListShape shape{
      .fileName = kLineupListFileName, .tableSections = {""}, .check = &CheckRow, .form = lists::ListForm::Rows};
  return shape;
}

// The places are fixed roster numbers, so they hold only for the club and season named beside
// them. Running it again changes nothing, since only empty slots are written.
void FillLineupGaps(records::ManagerRecord& m, std::string_view city, int year) {
  if (city == "Milwaukee" && year == 1954) FillEmptyBattingSlots(m, 13, 18, 9);
  if (city == "Chicago (N)" && year == 1969 && Player(m, 4, 10, 9, 1) == 0 && Player(m, 4, 10, 1, 1) != 0) {
    // Once filled, the opening date no longer passes, so this runs once per season's data.
    for (int month = 3; month <= 10; ++month)
      for (int day = 1; day <= 31; ++day)
        if (Player(m, month, day, 1, 1) != 0 && Player(m, month, day, 9, 1) == 0)
          Put(m, month, day, 9, 1, 14, kPitcherPosition);
  }
  if (city == "San Francisco" && year == 1959) FillEmptyBattingSlots(m, 25, 5, 6);
}

}  // namespace corrections

void ApplyTeamQualifiedCorrections(int club, int slot) {
  using namespace corrections;
  const records::TeamRecord& team = League().teams.TeamTable.at(static_cast<std::size_t>(club));
  records::ManagerRecord& m = League().teams.ManagerTable.at(static_cast<std::size_t>(club));
  const std::string city = TrimmedCity(team);
  const int year = team.Get(records::team::Year);
  const auto& roster = TeamLoader().GamePlayers.at(static_cast<std::size_t>(slot));

  for (const auto& row : lists::ProgramCorrectionList(LineupListShape()).Table("")) {
    const auto& v = row.values;
    if (v[1] != city || Number(v[2]) != year) continue;
    const bool capitals = v[3] == "JOINED";
    const bool slotRow = v[0] == "slot";
    // Carries out the current row for one roster place: a slot row writes the one slot it names, a
    // pitcher row goes through both games of each date from March to October.
    auto write = [&](int spot) {
      if (slotRow) {
        Put(m, Number(v[5]), Number(v[6]), Number(v[7]), Number(v[8]), spot, Number(v[9]));
        return;
      }
      for (int game = 1; game <= 2; ++game)
        for (int month = 3; month <= 10; ++month)
          for (int day = 1; day <= 31; ++day) {
            if (Player(m, month, day, 1, game) == 0 || Player(m, month, day, 2, game) == 0) continue;
            bool hasPitcher = false;
            for (int slot = 1; slot <= kBattingSlots; ++slot)
              hasPitcher = hasPitcher || Position(m, month, day, slot, game) == kPitcherPosition;
            // Slot 9 is overwritten whoever stands there, but only where none of slots 1 to 9 has
            // position 1. The write itself supplies that pitcher, so if a capitals key matches
            // places 4 and 12, place 4 stays on those dates; a slot row would end with 12.
            if (!hasPitcher) Put(m, month, day, kBattingSlots, game, spot, kPitcherPosition);
          }
    };
    if (capitals) {
      // Writes at each match, so the highest matching place stands last.
      for (int place = 1; place <= kRosterPlaceCount; ++place)
        if (JoinedCapitals(roster[static_cast<std::size_t>(place)]) == v[4]) write(place);
    } else {
      // Here the highest matching place is settled before the single write, for both kinds of row.
      // Places start at 1, so 0 means nobody matched.
      int found = 0;
      for (int place = 1; place <= kRosterPlaceCount; ++place)
        if (JoinedExact(roster[static_cast<std::size_t>(place)]) == v[4]) found = place;
      if (found >= 1) write(found);
    }
  }
  // Comes after the listed rows, so a slot they have filled is no longer taken for a gap.
  FillLineupGaps(m, city, year);
}

}  // namespace halvar::league
