#include "season/playoffs/special_game.h"

#include <cstddef>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/game_score_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "season/schedule/schedule_games.h"

namespace halvar::season {

namespace gs = records::game_score;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

const char* const kMonthFullNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

}  // namespace

std::vector<int> SpecialGameClubs() {
  std::vector<int> clubs;
  for (int t = 1; t <= 80; ++t)
    if (ClubActive(t)) clubs.push_back(t);
  const auto& teams = league::League().teams.TeamTable;
  const auto city = [&](int t) { return teams[Z(t)].Get(records::team::City); };
  // Each entry against every later one, exchanged when its city is greater.
  for (std::size_t i = 0; i < clubs.size(); ++i)
    for (std::size_t j = i + 1; j < clubs.size(); ++j)
      if (city(clubs[i]) > city(clubs[j])) std::swap(clubs[i], clubs[j]);
  return clubs;
}

SpecialGameRefusal PlayoffAppearanceRefusal(int team, int slot) {
  auto& loader = league::TeamLoader();
  loader.CurrentTeamNumber = team;
  loader.TeamSlot = slot;
  league::Game().SideTeamNumber[Z(slot)] = team;
  if (!league::LoadTeam()) return {"The club " + ClubCity(team) + " could not be loaded.", "Invalid choice!"};
  for (int p = 1; p <= 100; ++p) {
    if (loader.GamePlayers[Z(slot)][Z(p)].Get(records::player::TeamNumber) != team) continue;
    const records::PlayoffStatsRecord& po = loader.GamePlayoffStats[Z(slot)][Z(p)];
    if (po.Pitching().Get(records::pitching_line::Games) >= 1 ||
        po.BattingExtra().Get(records::batting_extras::Games) >= 1)
      return {ClubCity(team) + " has already played a playoff game!", "Invalid choice!"};
  }
  return {};
}

SpecialGameRefusal CheckSpecialGame(const SpecialGameChoice& c) {
  const char* dateText = "You must select a month, day, and year for this game!";
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31) return {dateText, dateText};
  if (c.kind == SpecialGameKind::League) {
    league::LoadScores();
    const auto& s = league::League().schedule;
    const int key = c.month * 100 + c.day;
    for (int k = 1; k <= s.ScoresCount && Z(k) < s.ScoresTable.size(); ++k) {
      const auto& score = s.ScoresTable[Z(k)];
      if (score.Get(gs::Month) * 100 + score.Get(gs::Day) <= key) continue;
      for (int team : {c.visitor, c.home}) {
        if (team == 0) continue;
        if (score.Get(gs::VisitorTeam) == team || score.Get(gs::HomeTeam) == team)
          return {ClubCity(team) + " has already played a game past " + kMonthFullNames[c.month - 1] + " " +
                      std::to_string(c.day) + "!",
                  "Invalid game date!"};
      }
    }
  }
  if (c.visitor == 0 || c.home == 0) return {"You must select two teams for a game!", "Invalid Game Information"};
  if (c.kind == SpecialGameKind::League && c.visitor == c.home)
    return {"Visiting and Home teams must be different!", "Invalid Game Information"};
  return {};
}

}  // namespace halvar::season
