/*
 * Turns loaded lineups, schedules and player records into the text rows and cards that the roster
 * windows paint. The displays read the shared league, team loader and game state, where a slot
 * number of 1 or 2 picks a loaded roster and a place number picks a player within it. The schedule
 * grid finds starters through the daily lineups, taking its own club's pitchers from the loaded
 * slot and the opponents' from the player file. The lineup card runs the shared formulas for each
 * batter and reads their result texts straight after the call. Arguments out of range give an
 * empty or partly filled result, not an error.
 */
#include "rosters/lineup_displays.h"

#include <array>
#include <filesystem>
#include <map>
#include <system_error>

#include "engine/core/game_state.h"
#include "formulas/inputs.h"
#include "formulas/state.h"
#include "formulas/stat_lines.h"
#include "league/files/club_colours.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/position_ratings.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace pl = records::player;
namespace sg = records::schedule_game;
namespace tm = records::team;
namespace mr = records::manager;
namespace lu = records::lineup;

namespace {

constexpr int kPitcherPosition = 1;
constexpr int kLineupEntries = 10;

// The (place, position) of lineup entry `slot` of a club's daily lineup, by the game's month.
std::pair<int, int> DailyEntry(int team, int month, int day, int slot, int gameOfDay) {
  // The calendar is split over two records: months 3 to 10 are in the manager record, 11, 12, 1
  // and 2 in the lineup record. Each accessor gets only months of its own range. A month outside 1
  // to 12 falls through to {0, 0}, which callers read as an empty entry because position 0 is not
  // the pitcher's.
  const auto& t = league::League().teams;
  if (team < 1 || team > tm::kLeagueTeams || day < 1 || day > 31 || gameOfDay < 1 || gameOfDay > 2) return {0, 0};
  if (month >= 3 && month <= 10) {
    const auto& m = t.ManagerTable[static_cast<std::size_t>(team)];
    return {m.Get(mr::DailyLineupPlayers(month, day, slot, gameOfDay)), m.Get(mr::DailyLineupPositions(month, day, slot, gameOfDay))};
  }
  const auto& l = t.LineupTable[static_cast<std::size_t>(team)];
  if (month >= 11 && month <= 12)
    return {l.Get(lu::LateDailyLineupPlayers(month, day, slot, gameOfDay)),
            l.Get(lu::LateDailyLineupPositions(month, day, slot, gameOfDay))};
  if (month >= 1 && month <= 2)
    return {l.Get(lu::EarlyDailyLineupPlayers(month, day, slot, gameOfDay)),
            l.Get(lu::EarlyDailyLineupPositions(month, day, slot, gameOfDay))};
  return {0, 0};
}

std::string StarterText(const records::PlayerRecord& p) {
  return p.Get(pl::Throws) + " " + platform::Trim(p.Get(pl::ShortName));
}

}  // namespace

int DailyStarter(int team, int month, int day, int gameOfDay) {
  // The first entry at position 1 wins, so with entries (12, 6), (31, 1) the result is 31. An
  // entry whose place is above the roster count is passed over and the search goes on. The club of
  // the player is not checked here; BuildScheduledStarters does that itself for its own starters.
  for (int slot = 1; slot <= kLineupEntries; ++slot) {
    const auto [place, position] = DailyEntry(team, month, day, slot, gameOfDay);
    if (position == kPitcherPosition && place <= league::kRosterPlaceCount) return place;
  }
  return 0;
}

ScheduledStarters BuildScheduledStarters(int slot, int team, int gridWidth) {
  ScheduledStarters out;
  const auto& L = league::League();
  if (slot < 1 || slot > 2 || team < 1 || team > tm::kLeagueTeams) return out;
  // Widths are rounded half to even: a grid 500 wide gives 80, 172, 75 and 172. The share is kept
  // beside each width in the column.
  auto width = [&](double share) { return static_cast<int>(platform::RoundHalfEven(gridWidth * share)); };
  out.grid.columns = {{"Date", width(0.16), kDefaultAlignment, 0.16},
                      {"Starter", width(0.345), kDefaultAlignment, 0.345},
                      {" Opp", width(0.15), kDefaultAlignment, 0.15},
                      {"Opp Starter", width(0.345), kDefaultAlignment, 0.345}};
  // The titles take row 0, so game i of out.games is in grid row i + 1. The opponent pass at the
  // end relies on this: a game must add exactly one row and one entry.
  out.grid.AddRow() = {"Date", "Starter", " Opp", "Opp Starter"};
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  // Indexed by roster place, so the roster place count must not exceed 100.
  std::array<int, 101> starts{};
  constexpr std::size_t kMostGames = 999;
  const auto& s = L.schedule;
  for (int g = 1; g <= s.GamesInTable() && out.games.size() < kMostGames; ++g) {
    const auto& game = s.ScheduleTable[static_cast<std::size_t>(g)];
    // The visitor is tested first, which decides both the "@" mark and which side is read as the
    // opponent.
    const bool away = game.Get(sg::VisitorTeam) == team;
    if (!away && game.Get(sg::HomeTeam) != team) continue;
    TeamGame entry{game.Get(sg::Month), game.Get(sg::Day), game.Get(sg::GameOfDay), g,
                   away ? game.Get(sg::HomeTeam) : game.Get(sg::VisitorTeam)};
    auto& row = out.grid.AddRow();
    const auto& months = L.names.MonthNames;
    // A month outside 0 to 12 shows the day alone, which keeps the name lookup inside its table.
    row[0] = (entry.month >= 0 && entry.month <= 12 ? months[static_cast<std::size_t>(entry.month)] : std::string()) +
             platform::Str(entry.day);
    row[2] = std::string(away ? "@" : "  ") + L.teams.TeamTable[static_cast<std::size_t>(entry.opponent)].Get(tm::Abbreviation);
    // The own starter must still be with the club.
    for (int k = 1; k <= kLineupEntries; ++k) {
      const auto [place, position] = DailyEntry(team, entry.month, entry.day, k, entry.gameOfDay);
      // A rejected entry does not end the search: a later entry at position 1 is still tried. When
      // none fits, the starter cell stays blank but the game keeps its row.
      if (position != kPitcherPosition || place > league::kRosterPlaceCount) continue;
      const auto& p = players[static_cast<std::size_t>(place)];
      if (p.Get(pl::TeamNumber) != team) continue;
      // The number in brackets counts the starts listed so far, in schedule table order: a
      // pitcher's third listed start ends in "(3)". It goes up only when a start is shown, so it
      // is not a season statistic.
      row[1] = StarterText(p) + " (" + std::to_string(++starts[static_cast<std::size_t>(place)]) + ")";
      break;
    }
    out.games.push_back(entry);
  }
  // The opponents' starters straight from the player file, each record read once.
  std::map<int, std::string> texts;  // player record number: text
  // Opening a missing file would create it: a display only reads one that is there.
  const auto playerFile = platform::HostPath(L.folders.LeagueFolder + std::string(pl::kFileName));
  // With an error code passed in, a path that cannot be examined gives false instead of throwing.
  std::error_code missing;
  platform::RecordFile file;
  if (std::filesystem::is_regular_file(playerFile, missing)) file = platform::RecordFile(playerFile, pl::kRecordLength);
  for (std::size_t n = 0; n < out.games.size(); ++n) {
    const TeamGame& g = out.games[n];
    const int place = DailyStarter(g.opponent, g.month, g.day, g.gameOfDay);
    if (place < 1) continue;
    // An opponent's roster is not in the loaded slot, so the place is turned into a record number
    // through the club's own roster list. Zero or less means no player there, and the cell stays
    // blank.
    const int number = L.teams.TeamTable[static_cast<std::size_t>(g.opponent)].Get(tm::RosterRecordNumbers, static_cast<std::size_t>(place));
    if (number <= 0) continue;
    auto found = texts.find(number);
    if (found == texts.end()) {
      records::PlayerRecord p;
      std::string text;
      // A closed file or a failed read leaves the text empty. That empty text is stored in the map
      // too, so the same record is not tried again for later games.
      if (file.IsOpen() && file.Read(number, std::span<std::uint8_t>(p.bytes.data(), p.bytes.size()))) text = StarterText(p);
      found = texts.emplace(number, text).first;
    }
    out.grid.rows[n + 1][3] = found->second;
  }
  return out;
}

namespace {

constexpr std::array<int, 10> kRangeWeights = {0, 3, 4, 9, 18, 13, 27, 8, 11, 7};  // by position 1 P .. 9 RF; they add to 100
constexpr double kNoPitcherBatting = 1.5;  // what a lineup of fewer than nine without the pitcher adds

// Callers put spaces in front to get a fixed width: "   P" cut to 2 gives " P", and "   SS" gives
// "SS".
std::string LastOf(std::string text, std::size_t n) { return text.size() > n ? text.substr(text.size() - n) : text; }

}  // namespace

LineupCard BuildLineupCard(int slot, int team) {
  LineupCard card;
  if (slot < 1 || slot > 2 || team < 1) return card;
  // The card names an empty position "?" in the shared table, so the daily
  // lineups painted after it mark their empty lines too.
  league::League().names.PositionNames[0] = "?";
  const auto& L = league::League();
  const auto& g = engine::TheGame();
  const auto s = static_cast<std::size_t>(slot);
  const bool inGame = league::Game().GameInProgress;
  const bool underway = g.GameUnderway;
  const bool hideReal = L.rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  auto& t = league::TeamLoader();
  const auto& players = t.GamePlayers[s];
  const auto& names = L.names.PositionNames;
  auto positionName = [&](int p) { return p >= 1 && p <= 12 ? names[static_cast<std::size_t>(p)] : std::string("?"); };
  // The card works its ranges out through FreshPositionRatings, while SavedLineupLines shows the
  // rating stored with the player.
  auto range = [&](int place, int position) {
    return league::FreshPositionRatings(players[static_cast<std::size_t>(place)]).range[static_cast<std::size_t>(position)];
  };

  // The tenth position is listed when the side uses the DH, and also whenever no game is in
  // progress. During a game a listed position that nobody fills gets a "?" after its name.
  const int shown = g.SideUsesDH[s] || !inGame ? 10 : 9;
  for (int n = 1; n <= shown; ++n)
    card.positions.push_back(positionName(n) + (inGame && g.FieldersByPosition[s][static_cast<std::size_t>(n)] == 0 ? "?" : ""));

  for (int n = 1; n <= 9; ++n) {
    std::string line = std::to_string(n) + " ";
    // The marker replaces the batting number and has the same two characters, so the columns stay
    // aligned.
    if (underway && n == g.BattingSlot[s]) line = "> ";
    const int place = g.BattingOrder[s][static_cast<std::size_t>(n)];
    if (place >= 1 && place <= league::kRosterPlaceCount) {
      const auto& p = players[static_cast<std::size_t>(place)];
      const int position = g.SlotPositions[s][static_cast<std::size_t>(n)];
      line += " " + p.Get(pl::Bats) + " " + p.Get(pl::ShortName) + " " + LastOf("   " + (position == 0 ? std::string("?") : positionName(position)), 2);
      // Positions above 9 have no range to show, so those lines end after the position name.
      if (position >= 1 && position <= 9 && !hideReal) {
        const std::string r = std::to_string(range(place, position));
        // Pads to two characters, 7 becoming " 7". The size is tested before subtracting because
        // it is unsigned and would wrap for longer text.
        line += " " + std::string(r.size() < 2 ? 2 - r.size() : 0, ' ') + r;
      }
      if (!inGame && (t.UnavailableToday[s][static_cast<std::size_t>(place)] == 1 || p.Get(pl::Inactive) == 1 ||
                      t.OutOfGame[s][static_cast<std::size_t>(place)] == 1))
        line += " NA!";
      // RunnerOnBase holds place numbers without a side. Without the batting side test, a fielding
      // player with the same place number would be marked as on base.
      if (inGame && underway && slot == g.BattingSide)
        for (int base = 1; base <= 3; ++base)
          if (g.RunnerOnBase[static_cast<std::size_t>(base)] > 0 && g.RunnerOnBase[static_cast<std::size_t>(base)] == place)
            line += std::string(" ") + (base == 1 ? "1st" : base == 2 ? "2nd" : "3rd");
    }
    card.lines.push_back(line);
  }
  // The pitcher is taken from the fielders, not the batting order, because he need not bat.
  const int pitcher = g.FieldersByPosition[s][kPitcherPosition];
  if (pitcher > 0 && pitcher <= league::kRosterPlaceCount) {
    const auto& p = players[static_cast<std::size_t>(pitcher)];
    card.lines.push_back(platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName)) + " " +
                         p.Get(pl::Throws) + "HP");
  } else {
    card.lines.push_back("P ");
  }

  // Runs created a game against each hand and the range weighted by position.
  double left = 0, right = 0;
  // Counts the batting slots that hold a valid place; the allowance for a missing pitcher depends
  // on it.
  int counted = 0;
  bool pitcherBats = false;
  int rangeSum = 0;
  for (int n = 1; n <= 9; ++n) {
    const int place = g.BattingOrder[s][static_cast<std::size_t>(n)];
    if (place < 1 || place > league::kRosterPlaceCount) continue;
    ++counted;
    const int position = g.SlotPositions[s][static_cast<std::size_t>(n)];
    if (position == kPitcherPosition) pitcherBats = true;
    formulas::StatSelection sel{slot, place, 1};
    formulas::StatLinePlayer who;
    who.Player = &t.GamePlayers[s][static_cast<std::size_t>(place)];
    who.Playoff = &t.GamePlayoffStats[s][static_cast<std::size_t>(place)];
    who.Extra = &t.GamePlayers2[s][static_cast<std::size_t>(place)];
    formulas::StatLineFlags flags;
    flags.GameInProgress = inGame;
    flags.RosterGridActive = true;
    // The formulas leave their texts in shared state that the next call can replace, so both
    // values must be added up before the loop moves on.
    formulas::FormatBattingLine(sel, who, flags);
    left += platform::Val(formulas::Formulas().RunsCreatedTexts[0]);
    right += platform::Val(formulas::Formulas().RunsCreatedTexts[1]);
    // Position 1 is left out here and added once after the loop from the pitcher on the field.
    // Adding it in both places would count a batting pitcher twice.
    if (position >= 2 && position <= 9) rangeSum += range(place, position) * kRangeWeights[static_cast<std::size_t>(position)];
  }
  // Applies to 1 to 8 batters without a pitcher among them; an empty lineup stays at 0. Eight
  // batters at 4.5 make 36, the allowance brings 37.5, and divided by 9 the card shows 4.2.
  if (!pitcherBats && counted > 0 && counted < 9) {
    left += kNoPitcherBatting;
    right += kNoPitcherBatting;
  }
  if (pitcher > 0 && pitcher <= league::kRosterPlaceCount) rangeSum += range(pitcher, kPitcherPosition) * kRangeWeights[1];
  const auto& club = L.teams.TeamTable[static_cast<std::size_t>(team)];
  card.value = " " + LastOf("   " + platform::Trim(club.Get(tm::Abbreviation)), 3) + ":  Vs L  " +
               platform::Format(left / 9, "###0.0") + "     Vs R  " + platform::Format(right / 9, "###0.0");
  // The weights add to 100, so dividing by 100 gives a weighted average: nine fielders rated 5 sum
  // to 500 and show 5.0. A position left empty adds nothing and pulls the figure down.
  card.value += hideReal ? "           Range N/A" : "           Range " + platform::Format(rangeSum / 100.0, "#0.0");
  card.valueShown = !hideReal;

  if (inGame) {
    // The opponent part is filled during a game only; otherwise those fields of the card keep
    // their initial values.
    const int other = slot == 2 ? 1 : 2;
    const auto o = static_cast<std::size_t>(other);
    const auto& opponent = L.teams.TeamTable[static_cast<std::size_t>(league::Game().SideTeamNumber[o])];
    card.opponentBack = static_cast<std::uint32_t>(opponent.Get(tm::BackgroundColor));
    // The opponent's colours, his text white or black where it cannot be told from his background.
    card.opponentFore = league::ReadableTextColour(static_cast<std::uint32_t>(opponent.Get(tm::ForegroundColor)),
                                                   card.opponentBack);
    card.opponent.clear();
    const int theirs = g.FieldersByPosition[o][kPitcherPosition];
    if (theirs > 0 && theirs <= league::kRosterPlaceCount) {
      auto& p = t.GamePlayers[o][static_cast<std::size_t>(theirs)];
      formulas::StatSelection sel{other, theirs, hideReal ? 2 : 1};
      formulas::StatLinePlayer who;
      who.Player = &p;
      who.Playoff = &t.GamePlayoffStats[o][static_cast<std::size_t>(theirs)];
      who.Extra = &t.GamePlayers2[o][static_cast<std::size_t>(theirs)];
      formulas::StatLineFlags flags;
      flags.GameInProgress = true;
      formulas::FormatPitchingLine(sel, who, flags);
      // NumberText2 is the text left by the pitching line just formatted, so no other formula call
      // may come between the two.
      card.opponent = " " + LastOf("   " + platform::Trim(opponent.Get(tm::Abbreviation)), 3) + "   " + " " +
                      p.Get(pl::Throws) + " " + platform::RTrim(p.Get(pl::ShortName)) + "    " +
                      platform::Format(platform::Val(formulas::Formulas().NumberText2), "##0.00");
      card.opponentTip = " Click to view " + platform::Trim(p.Get(pl::FirstName)) + " " +
                         platform::Trim(p.Get(pl::LastName)) + " Stats ";
    }
  }
  return card;
}

// Element k is how many different batting places, 1 to 10, saved lineup k has filled; element 0 is
// unused and stays 0.
std::array<int, 11> CountSavedLineupPlayers(int slot, int team) {
  std::array<int, 11> counts{};
  // Asked of a scratch slot, the counts are the first side's.
  if (slot > 2) {
    slot = 1;
    team = league::Game().SideTeamNumber[1];
  }
  if (slot < 1) return counts;
  // Marks the places already counted for each lineup. Two players both saved at place 3 of lineup
  // 2 count once, just as SavedLineupLines shows one player for a place.
  std::array<std::array<bool, 11>, 11> filled{};
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    const auto& r = players[static_cast<std::size_t>(p)];
    if (r.Get(pl::TeamNumber) != team) continue;
    for (std::size_t k = 1; k <= 10; ++k) {
      const int s = r.Get(pl::SavedLineupOrder, k);
      if (s < 1 || s > 10 || filled[k][static_cast<std::size_t>(s)]) continue;
      filled[k][static_cast<std::size_t>(s)] = true;
      ++counts[k];
    }
  }
  return counts;
}

// Valid arguments give nine batting lines first, where a place nobody holds shows its number
// alone. After them comes a "P " line for each of the club's players saved as pitcher in that
// lineup, so a pitcher who bats appears twice.
std::vector<std::string> SavedLineupLines(int slot, int team, int n) {
  std::vector<std::string> lines;
  if (slot < 1 || slot > 2 || n < 1 || n > 10) return lines;
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  const auto& names = league::League().names.PositionNames;
  const bool hideReal = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1;
  const auto k = static_cast<std::size_t>(n);
  auto ours = [&](int p) { return players[static_cast<std::size_t>(p)].Get(pl::TeamNumber) == team; };
  for (int s = 1; s <= 9; ++s) {
    std::string line = std::to_string(s);
    for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
      const auto& r = players[static_cast<std::size_t>(p)];
      if (!ours(p) || r.Get(pl::SavedLineupOrder, k) != s) continue;
      const int q = r.Get(pl::SavedLineupPosition, k);
      // Position 0 is looked up in the shared names, where BuildLineupCard puts "?"; what shows
      // here therefore depends on that table. A position outside 0 to 12 is left as two blanks.
      line += " " + r.Get(pl::Bats) + " " + r.Get(pl::ShortName) + " " +
              platform::Right("   " + (q >= 0 && q <= 12 ? names[static_cast<std::size_t>(q)] : std::string()), 2) + " ";
      if (q >= 1 && q <= 9 && !hideReal)
        line += platform::Right("  " + std::to_string(r.Get(pl::RangeRating, static_cast<std::size_t>(q))), 2);
      // The lowest roster place wins when several players share a batting place.
      break;
    }
    lines.push_back(std::move(line));
  }
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    const auto& r = players[static_cast<std::size_t>(p)];
    if (ours(p) && r.Get(pl::SavedLineupPosition, k) == kPitcherPosition) lines.push_back("P " + r.Get(pl::ShortName));
  }
  return lines;
}

DisplayGrid BuildReliefChoiceGrid(int slot, int team, int inning, int score, int gridWidth) {
  DisplayGrid g;
  auto width = [&](double share) { return static_cast<int>(platform::RoundHalfEven(gridWidth * share)); };
  g.columns = {{"", width(0.35), kDefaultAlignment, 0.35}, {"", width(0.67), kDefaultAlignment, 0.67}, {"", 0}};
  // The three titles are added before the arguments are checked, so a bad slot, team, inning or
  // score still returns a grid of three rows with blank names.
  for (const char* title : {"1st Choice", "2nd Choice", "3rd Choice"}) g.AddRow()[0] = title;
  if (slot < 1 || slot > 2 || team < 1 || team > tm::kLeagueTeams || inning < 0 || inning > 6 || score < 0 || score > 6)
    return g;
  const auto& m = league::League().teams.ManagerTable[static_cast<std::size_t>(team)];
  const auto& players = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int k = 1; k <= 3; ++k) {
    const int p = m.Get(mr::ReliefChoices(inning, score, k));
    // A saved choice is a place number and outlives roster moves. If the player now at that place
    // belongs to another club, the row stays blank and the later choices keep their own rows.
    if (p < 1 || p > league::kRosterPlaceCount || players[static_cast<std::size_t>(p)].Get(pl::TeamNumber) != team) continue;
    // There is no title row in this grid, so choice k is in row k - 1, unlike the schedule grid.
    g.rows[static_cast<std::size_t>(k - 1)][1] = platform::RTrim(players[static_cast<std::size_t>(p)].Get(pl::ShortName));
  }
  return g;
}

}  // namespace halvar::rosters
