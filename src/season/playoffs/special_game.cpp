/*
 * Gathers what a single game outside the schedule needs: club lists, a club loaded into a team
 * slot, its printed summary and the checks before play. The slot is the shared state: a load fills
 * the team loader's player rows for it, and the summary and the playoff test read them back. A
 * club must therefore be in the slot before its summary is asked for. The check of the chosen game
 * works from the choice and the league's scores, not from the slots.
 */
#include "season/playoffs/special_game.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "engine/core/game_state.h"
#include "formulas/state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/names.h"
#include "league/files/rules.h"
#include "league/files/side_folders.h"
#include "league/loader/current_stat_lines.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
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

// The exchange order shows when cities are equal: clubs 1, 2, 3 with cities B, B, A come out as 3,
// 2, 1, because the first pass swaps 1 with 3. Another sort could order the two Bs differently.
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

// Loads the club over whatever the slot held and does not put the old contents back. A failed load
// is itself a refusal, since the rows could not be relied on.
SpecialGameRefusal PlayoffAppearanceRefusal(int team, int slot) {
  auto& loader = league::TeamLoader();
  league::Game().SideTeamNumber[Z(slot)] = team;
  if (!league::LoadTeam(team, slot, engine::TheGame().Today)) return {"The club " + ClubCity(team) + " could not be loaded.", "Invalid choice!"};
  for (int p = 1; p <= 100; ++p) {
    // Rows carrying another club's number are passed over, so their appearances cannot cause a
    // refusal.
    if (loader.GamePlayers[Z(slot)][Z(p)].Get(records::player::TeamNumber) != team) continue;
    const records::PlayoffStatsRecord& po = loader.GamePlayoffStats[Z(slot)][Z(p)];
    if (po.Pitching().Get(records::pitching_line::Games) >= 1 ||
        po.BattingExtra().Get(records::batting_extras::Games) >= 1)
      return {ClubCity(team) + " has already played a playoff game!", "Invalid choice!"};
  }
  return {};
}

std::vector<FolderClub> FolderClubs(const std::string& folder) {
  std::vector<FolderClub> clubs;
  if (!league::IsOtherLeagueFolder(folder)) {
    for (int t : SpecialGameClubs()) clubs.push_back({t, league::League().teams.TeamTable[Z(t)].Get(records::team::City)});
    return clubs;
  }
  const auto file = league::leaguefile::InFolder(folder, records::team::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes) return clubs;
  // Record t needs t full record lengths, so a record cut short is not read: a file of 28 and a
  // half records gives at most clubs 1 to 28.
  for (int t = 1; t <= 80 && Z(t) * records::team::kRecordLength <= bytes->size(); ++t) {
    records::TeamRecord club;
    league::leaguefile::GetRecord(*bytes, records::team::kRecordLength, t, club.span());
    if (club.Get(records::team::Active) == 1) clubs.push_back({t, club.Get(records::team::City)});
  }
  // Each entry against every later one, exchanged when its city is greater.
  for (std::size_t i = 0; i < clubs.size(); ++i)
    for (std::size_t j = i + 1; j < clubs.size(); ++j)
      if (clubs[i].city > clubs[j].city) std::swap(clubs[i], clubs[j]);
  return clubs;
}

bool LoadClubFrom(const std::string& folder, int team, int slot) {
  league::Game().SideTeamNumber[Z(slot)] = team;
  // LoadTeam is given no folder, so the shared LeagueFolder is pointed at the other league just
  // for the call. `current` is a reference to it; `kept` has to be a copy made before the change.
  std::string& current = league::League().folders.LeagueFolder;
  const std::string kept = current;
  if (league::IsOtherLeagueFolder(folder)) current = folder.back() == '\\' ? folder : folder + "\\";
  const bool loaded = league::LoadTeam(team, slot, engine::TheGame().Today);
  // Put back whether or not the load worked, or later file access would go to the other league.
  current = kept;
  return loaded;
}

TeamSummary SpecialGameTeamSummary(int slot, int team) {
  namespace pr = records::player;
  namespace bl = records::batting_line;
  namespace pl = records::pitching_line;
  auto& loader = league::TeamLoader();
  // `set` decides which figures are printed. The players are chosen by index 1 in either case, so
  // hiding real statistics changes the numbers and not the names.
  const int set = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1 ? 2 : 1;
  const auto& players = loader.GamePlayers[Z(slot)];
  const auto onTeam = [&](int p) { return players[Z(p)].Get(pr::TeamNumber) == team; };
  // Puts a blank in front and keeps the last `width` characters: at width 3, 7 becomes "  7" and
  // 112 stays "112", while 1112 would lose its first digit.
  const auto right = [](long long n, std::size_t width) {
    std::string t = " " + std::to_string(n);
    return t.size() >= width ? t.substr(t.size() - width) : std::string(width - t.size(), ' ') + t;
  };
  const auto name = [&](int p) { return players[Z(p)].Get(pr::ShortName).substr(0, 13); };
  TeamSummary out;
  out.heading = std::string(19, ' ') + "Ave HR Rbi                W  L   ERA";
  const auto& names = league::League().names.PositionNames;
  for (int pos = 2; pos <= 9; ++pos) {
    // Only a higher count replaces the leader, so a tie stays with the earlier row. When nobody
    // has played the position `best` stays 0 and row 0 supplies the line, which keeps the list at
    // eight.
    int best = 0, most = 0;
    for (int p = 1; p <= 100; ++p)
      if (onTeam(p)) {
        const int games = players[Z(p)].Fielding(pos, 1).Get(records::fielding_line::Games);
        if (games > most) most = games, best = p;
      }
    // Has to run before the line is built, because the average is then picked up from the shared
    // AverageTexts[2].
    league::FormatBattingLine(slot, best, set, engine::TheGame().Today.playoff);
    const auto& b = players[Z(best)];
    long long homeRuns = 0, runsBattedIn = 0;
    // Adds two entries together: 1 and 4, or 2 and 5 when `set` is 2.
    for (std::size_t k : {Z(set), Z(set) + 3}) {
      homeRuns += b.Batting(k).Get(bl::HomeRuns);
      runsBattedIn += b.Batting(k).Get(bl::RunsBattedIn);
    }
    const std::string abbreviation = Z(pos) < names.size() ? platform::Trim(names[Z(pos)]) : "";
    std::string line = " " + std::string(abbreviation.size() < 2 ? 2 - abbreviation.size() : 0, ' ') + abbreviation + " ";
    std::string shortName = name(best);
    shortName.resize(13, ' ');
    line += shortName + formulas::Formulas().AverageTexts[2] + right(homeRuns, 3) + right(runsBattedIn, 4);
    out.batters.push_back(line);
  }
  auto pitcher = [&](int p) {
    league::FormatPitchingLine(slot, p, set, engine::TheGame().Today.playoff);
    const auto line = players[Z(p)].Pitching(set);
    char era[16];
    // "##0.00": no padding before the units.
    std::snprintf(era, sizeof era, "%.2f", platform::Val(formulas::Formulas().NumberText2));
    std::string shortName = name(p);
    shortName.resize(13, ' ');
    out.pitchers.push_back(shortName + right(line.Get(pl::Wins), 2) + " " + right(line.Get(pl::Losses), 2) + "  " + era);
  };
  int starters = 0;
  // Counting n down lists pitchers by starts without sorting: 33, 30 and 30 starts in rows 8, 3
  // and 5 come out as rows 8, 3, 5. A pitcher without a start never matches.
  for (int n = 100; n >= 1 && starters < 5; --n)
    for (int p = 1; p <= 100 && starters < 5; ++p)
      if (onTeam(p) && players[Z(p)].Pitching(1).Get(pl::GamesStarted) == n) pitcher(p), ++starters;
  int relievers = 0;
  // The same countdown on relief games: 60 games with 10 starts match at n = 50. A starter who
  // also relieved can appear a second time here.
  for (int n = 120; n >= 1 && relievers < 3; --n)
    for (int p = 1; p <= 100 && relievers < 3; ++p) {
      const auto real = players[Z(p)].Pitching(1);
      // More starts than games counts as no relief at all.
      const int relief = real.Get(pl::Games) - real.Get(pl::GamesStarted);
      if (onTeam(p) && relief == n) pitcher(p), ++relievers;
    }
  return out;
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
      // Month and day form one number that sorts by date: July 4 is 704, September 30 is 930. A
      // score on the chosen day itself passes.
      if (score.Get(gs::Month) * 100 + score.Get(gs::Day) <= key) continue;
      for (int team : {c.visitor, c.home}) {
        // A side not chosen yet is left to the two-teams check below.
        if (team == 0) continue;
        if (score.Get(gs::VisitorTeam) == team || score.Get(gs::HomeTeam) == team)
          return {ClubCity(team) + " has already played a game past " + kMonthFullNames[c.month - 1] + " " +
                      std::to_string(c.day) + "!",
                  "Invalid game date!"};
      }
    }
  }
  if (c.visitor == 0 || c.home == 0) return {"You must select two teams for a game!", "Invalid Game Information"};
  // An exhibition may set a club against itself.
  if (c.kind == SpecialGameKind::League && c.visitor == c.home)
    return {"Visiting and Home teams must be different!", "Invalid Game Information"};
  return {};
}

}  // namespace halvar::season
