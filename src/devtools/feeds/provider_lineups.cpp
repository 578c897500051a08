// The schedule and the daily lineups from the provider's lineups file.
#include "devtools/feeds/provider_lineups.h"

#include <algorithm>
#include <map>

#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/feed_commit.h"
#include "devtools/feeds/feed_source.h"
#include "devtools/feeds/lineup_text.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::devtools::feeds {

namespace {

namespace pr = records::player;
namespace tr = records::team;
namespace sg = records::schedule_game;
using platform::Trim;
using platform::UCase;

// The typed fields 4 to 9 occur only on a block's header of 9 fields; a lineup line has 3.
// ReadLineupBlocks checks the field count of each row to keep the two apart.
FeedLayout LineupsLayout() {
  return {3, 9, 0, 0, {{4, FieldKind::Byte, "month"}, {5, FieldKind::Byte, "day"}, {6, FieldKind::Integer, "year"},
                       {7, FieldKind::Byte, "start hour"}, {8, FieldKind::Number, ""}, {9, FieldKind::Byte, "game"}}};
}

// The block's club as the daily lineups find it, with the two cities of two clubs.
int DailyBlockTeam(const std::string& club) {
  // The club must arrive upper-cased. Where two clubs share the plain city CHICAGO or NEW YORK,
  // the team number decides: CHI CUBS fits a club up to 40, CHI WHITE SOX one from 41. The last
  // fitting active club is returned, or 0 for none.
  const auto& teams = league::League().teams.TeamTable;
  int found = 0;
  for (int b = 1; b <= tr::kLeagueTeams; ++b) {
    const auto& t = teams[static_cast<std::size_t>(b)];
    if (t.Get(tr::Active) != 1) continue;
    const std::string c = UCase(Trim(t.Get(tr::City)));
    if (club == c || (c == "CHICAGO" && ((club == "CHI CUBS" && b <= 40) || (club == "CHI WHITE SOX" && b >= 41))) ||
        (c == "NEW YORK" && ((club == "NY METS" && b <= 40) || (club == "NY YANKEES" && b >= 41))))
      found = b;
  }
  return found;
}

// Returns an input only when `blocks` has been filled, so both tools may use `*blocks` after
// testing the input alone. Each failure has already been shown to the user by then.
std::optional<FeedInput> OpenLineups(const DevtoolSettings& settings, std::optional<std::vector<LineupBlock>>& blocks,
                                     DevtoolOutput& out) {
  std::string error;
  auto input = OpenToolInput(settings, league::League().folders.LeagueFolder, kLineupsFeedFile, &error);
  if (!input) {
    out.Message(error);
    return std::nullopt;
  }
  const auto rows = ReadFeedRows(input->Path(), input->Name(), LineupsLayout(), &error);
  if (rows) blocks = ReadLineupBlocks(*rows, &error);
  if (!rows || !blocks) {
    out.Message(error);
    return std::nullopt;
  }
  return input;
}

}  // namespace

// The match is exact, including case, and an unlisted name passes through unchanged. Club and
// opponent both go through it, so they can be compared with the team table in the same form.
std::string ConvertFeedTeamName(const std::string& name) {
  static const std::pair<const char*, const char*> kTable[] = {
      {"NY Yankees", "New York (A)"}, {"NY Mets", "New York (N)"},       {"LA Dodgers", "Los Angeles (N)"},
      {"Chi Cubs", "Chicago (N)"},    {"Chi White Sox", "Chicago (A)"}, {"LA Angels", "Los Angeles (A)"}};
  for (const auto& [from, to] : kTable)
    if (name == from) return to;
  return name;
}

// Returns 0 when no active club has this city; case and surrounding blanks do not matter. If two
// active clubs carry the same city, the higher number is returned.
int FeedNameTeam(const std::string& name) {
  const auto& teams = league::League().teams.TeamTable;
  const std::string up = UCase(Trim(name));
  int found = 0;
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    const auto& team = teams[static_cast<std::size_t>(t)];
    if (team.Get(tr::Active) == 1 && UCase(Trim(team.Get(tr::City))) == up) found = t;
  }
  return found;
}

// A block is one header of 9 fields followed by exactly 10 lines of 3. The first row that breaks
// this pattern or holds a value out of range refuses the file, so the callers work on complete
// blocks only.
std::optional<std::vector<LineupBlock>> ReadLineupBlocks(const FeedRows& rows, std::string* error) {
  std::vector<LineupBlock> blocks;
  std::size_t r = 0;
  const auto refuse = [&](std::size_t row, int field, const std::string& why) {
    if (error) *error = rows.Where(row, field) + ": " + why + " The file was refused whole.";
    return std::nullopt;
  };
  int away = 0;
  while (r < rows.Count()) {
    if (rows.Fields(r) != 9) return refuse(r, 1, "a block's header of 9 fields belongs here.");
    LineupBlock b;
    b.line = rows.Line(r);
    b.club = ConvertFeedTeamName(std::string(rows.Text(r, 1)));
    b.side = std::string(rows.Text(r, 2));
    b.opponent = ConvertFeedTeamName(std::string(rows.Text(r, 3)));
    b.month = static_cast<int>(rows.Whole(r, 4));
    b.day = static_cast<int>(rows.Whole(r, 5));
    b.year = static_cast<int>(rows.Whole(r, 6));
    b.hour = static_cast<int>(rows.Whole(r, 7));
    b.gameNumber = static_cast<int>(rows.Whole(r, 9));
    if (b.month < 3 || b.month > 10 || b.day < 1 || b.day > 31)
      return refuse(r, 4, std::to_string(b.month) + "/" + std::to_string(b.day) + " is not a day of the season.");
    if (b.gameNumber < 0 || b.gameNumber > 2)
      return refuse(r, 9, "game number " + std::to_string(b.gameNumber) + " of a day (0, 1 or 2).");
    // Being known to either lookup is enough here, because the schedule finds clubs by
    // FeedNameTeam and the daily lineups by DailyBlockTeam.
    if (FeedNameTeam(b.club) == 0 && DailyBlockTeam(UCase(b.club)) == 0)
      return refuse(r, 1, "no active club is " + b.club + ".");
    // Each "Away" block becomes one game in BuildScheduleFromBlocks, so this count limits the
    // length of the schedule before its table is touched.
    if (b.side == "Away" && ++away > kMostScheduledGames)
      return refuse(r, 2, "more than " + std::to_string(kMostScheduledGames) + " games; none was read.");
    // Shortens the lineup for this one block only. All ten rows are still read below, which keeps
    // the reader in step with the next header.
    if (UCase(b.club) == "TAMPA BAY" && b.month == 5 && b.day == 17 && b.year == 2009) b.lines = 9;
    // The header's row is remembered so that a block cut off by the end of the file is reported at
    // its start, as there is no later row to point to.
    const std::size_t header = r++;
    for (int i = 0; i < 10; ++i, ++r) {
      if (r >= rows.Count()) return refuse(header, 1, "the block ends before its 10 lineup lines.");
      if (rows.Fields(r) != 3) return refuse(r, 1, std::to_string(rows.Fields(r)) + " fields where a lineup line's 3 belong.");
      // First and last name are joined without a space, the form LoadDailysFromBlocks builds from
      // the roster to compare with.
      b.names[static_cast<std::size_t>(i)] = Trim(rows.Text(r, 1)) + Trim(rows.Text(r, 2));
      b.positions[static_cast<std::size_t>(i)] = UCase(Trim(rows.Text(r, 3)));
    }
    blocks.push_back(std::move(b));
  }
  // Counted from 0, a doubleheader's second game would land on its first in
  // the lineups; numbered 0, 1 and 2 it would be a third game in the schedule.
  const bool fromOne = std::any_of(blocks.begin(), blocks.end(), [](const LineupBlock& b) { return b.gameNumber == 2; });
  for (LineupBlock& b : blocks) b.gameOfDay = fromOne ? std::max(1, b.gameNumber) : b.gameNumber + 1;
  return blocks;
}

// Relies on the blocks being in file order: an "Away" block opens a game, and the "Home" block
// after it supplies that game's home team. Sorting or regrouping the blocks would attach home
// teams to the wrong games.
bool BuildScheduleFromBlocks(const std::vector<LineupBlock>& blocks, std::string* problem) {
  auto& s = league::League().schedule;
  for (int n = 1; n <= s.GamesInTable(); ++n) s.ScheduleTable[static_cast<std::size_t>(n)] = {};
  s.ScheduleCount = 0;
  std::string home;
  for (const LineupBlock& b : blocks) {
    const int team = FeedNameTeam(b.club);
    if (b.side == "Home") home = b.club;
    // An away block names its host as the opponent, so the home club can be checked before its own
    // block has come up.
    if (b.side == "Away") home = b.opponent;
    if (FeedNameTeam(home) == 0) {
      if (problem) *problem = "Home team missing" + b.club + " " + home;
      return false;
    }
    if (b.side == "Away") {
      // Games are numbered from 1, so the count is raised before it serves as the index.
      auto& g = s.ScheduleTable[static_cast<std::size_t>(++s.ScheduleCount)];
      g = {};
      g.Set(sg::VisitorTeam, team);
      g.Set(sg::ManagerKinds, 1, std::string("C"));
      g.Set(sg::ManagerKinds, 2, std::string("C"));
      g.Set(sg::Month, b.month);
      g.Set(sg::Day, b.day);
      g.Set(sg::Year, b.year);
      g.Set(sg::Status, std::string("U"));
      // A start hour before 17 makes a day game: 13 gives "D", 19 gives "N".
      g.Set(sg::DayNight, std::string(b.hour < 17 ? "D" : "N"));
      g.Set(sg::GameOfDay, b.gameOfDay);
    } else if (b.side == "Home" && s.ScheduleCount > 0) {
      // Goes to the game added last; a "Home" block before any game has nothing to complete and is
      // passed over.
      s.ScheduleTable[static_cast<std::size_t>(s.ScheduleCount)].Set(sg::HomeTeam, team);
    }
  }
  const auto file = league::leaguefile::InLeagueFolder(s.ScheduleFileName);
  // The file is emptied before the new games are saved, so nothing of a longer earlier schedule
  // can remain behind them.
  if (!platform::WriteFileAtomically(file.host, "") || !league::SaveSchedule()) {
    if (problem) *problem = "The schedule " + file.windowsPath + " could not be written.";
    return false;
  }
  return true;
}

bool LoadDailysFromBlocks(const std::vector<LineupBlock>& blocks, std::string* problem) {
  league::LoadLeagueTeams();
  const auto& teams = league::League().teams.TeamTable;
  // The position codes in file order: an unknown text keeps the code the block before left.
  std::array<int, 10> codes{};
  // Each block is stored with its own copy of the codes, because the running array changes with
  // the next block. The codes are worked out before grouping by club since they carry over from
  // one block to the next across clubs. The pointers stay valid as long as the caller's `blocks`
  // does.
  std::map<int, std::vector<std::pair<const LineupBlock*, std::array<int, 10>>>> byTeam;
  for (const LineupBlock& b : blocks) {
    for (int i = 0; i < b.lines; ++i) {
      const int code = LineupPositionCode(b.positions[static_cast<std::size_t>(i)]);
      if (code) codes[static_cast<std::size_t>(i)] = code;
    }
    byTeam[DailyBlockTeam(UCase(b.club))].push_back({&b, codes});
  }
  auto& players = league::TeamLoader().GamePlayers[1];
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    if (teams[static_cast<std::size_t>(t)].Get(tr::Active) != 1) continue;
    if (!LoadTeamInto(1, t)) {
      if (problem) *problem = "Team " + std::to_string(t) + " could not be loaded.";
      return false;
    }
    // The old lineups are zeroed first, so a day in this range that the file does not mention ends
    // up empty instead of keeping its former lineup.
    for (int month = 3; month <= 9; ++month)
      for (int day = 1; day <= 31; ++day)
        for (int slot = 1; slot <= kDailySlots; ++slot)
          for (int game = 1; game <= 2; ++game) SetDailyLineupAt(t, month, day, game, slot, 0, 0);
    for (const auto& [b, blockCodes] : byTeam[t]) {
      const int g = b->gameOfDay;
      // Names are indexed from 1 to match the lineup slots, while the block's names, positions and
      // codes count from 0; hence the shifts by one below.
      std::array<std::string, 11> names{};
      for (int i = 0; i < b->lines; ++i) {
        names[static_cast<std::size_t>(i) + 1] = b->names[static_cast<std::size_t>(i)];
        if (b->positions[static_cast<std::size_t>(i)] == "P") names[10] = b->names[static_cast<std::size_t>(i)];
      }
      for (int i = 1; i <= b->lines; ++i) {
        // A player counts only if his record carries this team's number and his joined name is
        // identical, case included. A name found on no roster place raises no error and sets
        // nothing in its slot.
        for (int p = 1; p <= tr::kRosterPlaces; ++p) {
          const auto& rec = players[static_cast<std::size_t>(p)];
          if (rec.Get(pr::TeamNumber) != t) continue;
          if (Trim(rec.Get(pr::FirstName)) + Trim(rec.Get(pr::LastName)) != names[static_cast<std::size_t>(i)]) continue;
          SetDailyLineupAt(t, b->month, b->day, g, i, p, blockCodes[static_cast<std::size_t>(i - 1)]);
        }
      }
    }
    if (!SaveTeamFrom(1, t, problem)) return false;
  }
  return true;
}

int ProviderScheduleTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  std::optional<std::vector<LineupBlock>> blocks;
  auto input = OpenLineups(settings, blocks, out);
  if (!input) return 1;
  // No question: the schedule is replaced at once.
  const std::string schedule = league::League().schedule.ScheduleFileName;
  // A full copy, taken because the build clears the table in memory before it can know whether it
  // will succeed.
  const auto kept = league::League().schedule;
  const bool ok = FeedCommit("schedule", out, {schedule},
                             [&](std::string* problem) { return BuildScheduleFromBlocks(*blocks, problem); });
  if (!ok) {
    league::League().schedule = kept;  // the table as the file still holds it
    return 1;
  }
  std::string error;
  // The schedule is already committed at this point, so trouble with keeping the input is only
  // reported and the tool still ends with 0.
  if (!input->Keep(&error)) out.Message(error);
  out.Message("DONE WITH STATS SCHEDULE");
  return 0;
}

int ProviderDailyLineupsTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  std::optional<std::vector<LineupBlock>> blocks;
  auto input = OpenLineups(settings, blocks, out);
  if (!input) return 1;
  out.SetBusy(true);
  // Lineups are saved with the clubs, so the commit is given the club files, where the schedule
  // tool above names only the schedule file.
  const bool ok = FeedCommit("daily lineups", out, ClubFiles(),
                             [&](std::string* problem) { return LoadDailysFromBlocks(*blocks, problem); });
  out.SetBusy(false);
  if (!ok) return 1;
  std::string error;
  if (!input->Keep(&error)) out.Message(error);
  out.Message("Done With Daily Lineups!");
  return 0;
}

}  // namespace halvar::devtools::feeds
