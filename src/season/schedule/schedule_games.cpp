#include "season/schedule/schedule_games.h"

#include <algorithm>
#include <array>
#include <utility>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "records/league_rules_record.h"
#include "platform/basic.h"
#include "records/park_record.h"
#include "records/team_record.h"

namespace halvar::season {

namespace sg = records::schedule_game;

char GameStatus(const records::ScheduleGameRecord& game) {
  const char c = static_cast<char>(game.bytes[sg::Status.offset]);
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string TrimBlanks(std::string_view text) {
  // A slot never written holds zero bytes where a written one holds blanks.
  constexpr std::string_view kBlank(" \0", 2);
  const auto first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlank);
  return std::string(text.substr(first, last - first + 1));
}

std::string ClubCity(int team) {
  const auto& t = league::League().teams.TeamTable;
  if (team < 0 || static_cast<std::size_t>(team) >= t.size()) return {};
  return TrimBlanks(t[static_cast<std::size_t>(team)].Get(records::team::City));
}

bool ClubActive(int team) {
  const auto& t = league::League().teams.TeamTable;
  if (team < 1 || team > 80 || static_cast<std::size_t>(team) >= t.size()) return false;
  return t[static_cast<std::size_t>(team)].Get(records::team::Active) == 1;
}

int ScheduleYear() {
  const auto& s = league::League().schedule;
  if (s.ScheduleCount >= 1 && s.ScheduleTable[1].Get(sg::Year) > 0) return s.ScheduleTable[1].Get(sg::Year);
  return FirstActiveClubYear();
}

int FirstActiveClubYear() {
  for (int t = 1; t <= 80; ++t)
    if (ClubActive(t)) return league::League().teams.TeamTable[static_cast<std::size_t>(t)].Get(records::team::Year);
  return 0;
}

std::vector<int> GamesByDate() {
  const auto& s = league::League().schedule;
  // One pass into buckets by date keeps table order within a date.
  std::array<std::vector<int>, 13 * 32> byDate;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    const int m = s.ScheduleTable[static_cast<std::size_t>(i)].Get(sg::Month);
    const int d = s.ScheduleTable[static_cast<std::size_t>(i)].Get(sg::Day);
    if (m < 1 || m > 12 || d < 1 || d > 31) continue;
    byDate[static_cast<std::size_t>(m * 32 + d)].push_back(i);
  }
  std::vector<int> out;
  out.reserve(static_cast<std::size_t>(s.GamesInTable()));
  for (const auto& games : byDate) out.insert(out.end(), games.begin(), games.end());
  return out;
}

int KeepOnlyPostedGames() {
  // Marked, not moved: the scores name their games by place until the sorted save.
  auto& s = league::League().schedule;
  int kept = 0;
  for (int i = 1; i <= s.GamesInTable(); ++i) {
    auto& g = s.ScheduleTable[static_cast<std::size_t>(i)];
    if (GameStatus(g) == 'P') ++kept;
    else g.Set(sg::Status, "D");
  }
  return kept;
}

bool TickerShown() { return league::League().rules.LeagueRules.Get(records::league_rules::Ticker) == 1; }

void KeepTickerShown(bool on) {
  league::League().rules.LeagueRules.Set(records::league_rules::Ticker, on ? 1 : 0);
  league::SaveLeagueRules();
}

std::string ScheduleFileName() { return league::League().schedule.ScheduleFileName; }

std::vector<ParkChoice> GameParkChoices() {
  const auto& table = league::League().parks.ParkTable;
  std::vector<ParkChoice> choices;
  for (std::size_t p = 1; p < table.size(); ++p) {
    std::string name = platform::RTrim(table[p].Get(records::park::ParkName));
    // A park not in use is named "No Name"; the first park is listed whatever its name.
    if (p > 1 && name.rfind("No Name", 0) == 0) continue;
    if (name.rfind("ZZZ", 0) == 0) continue;
    choices.push_back({static_cast<int>(p), std::move(name)});
  }
  // By name in the order of the character codes: capitals before small letters.
  std::stable_sort(choices.begin(), choices.end(), [](const ParkChoice& a, const ParkChoice& b) { return a.name < b.name; });
  return choices;
}

void SetGamePark(int game, int park) {
  // The chosen park is the current park too (no game is under way while the
  // editor is open: the main window's menus are off then).
  league::Game().ParkIndex = park;
  league::League().schedule.ScheduleTable[static_cast<std::size_t>(game)].Set(records::schedule_game::ParkNumber, park);
}

std::string GameBoxFileName(int game) {
  return TrimBlanks(league::League().schedule.ScheduleTable[static_cast<std::size_t>(game)].Get(records::schedule_game::BoxFileName));
}

}  // namespace halvar::season
