// The play-by-play and scorecard reports.
#include "season/box/game_reports.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "engine/core/game_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/box_play_log_record.h"
#include "records/playoff_record.h"
#include "records/schedule_game_record.h"
#include "season/box/box_score.h"
#include "season/box/box_state.h"
#include "season/box/game_recap.h"
#include "season/box/report_text.h"
#include "league/files/teams.h"

namespace halvar::season {

namespace {

constexpr int kStarterKeys[] = {21, 41, 61, 81, 101, 121, 141, 161, 181};
static_assert(kStarterKeys[0] / 20 == 1 && kStarterKeys[8] / 20 == 9, "a starter's order is one digit");
constexpr int kFirstKey = 11;
constexpr int kLastKey = 250;
constexpr int kColumnsPerPage = 5;
constexpr std::size_t kGridColumn = 22;
constexpr std::size_t kCellWidth = 21;
constexpr std::size_t kSeparatorWidth = 130;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

const records::TeamRecord& Club(int side) {
  const int team = league::Game().SideTeamNumber[Z(side)];
  return league::League().teams.TeamTable[Z(std::clamp(team, 0, records::team::kTableTeams - 1))];
}

bool IsStarterKey(int key) { return std::find(std::begin(kStarterKeys), std::end(kStarterKeys), key) != std::end(kStarterKeys); }

std::string StoredCity(int side) { return league::StoredClubCity(league::Game().SideTeamNumber[Z(side)]); }

// The club with its season in front unless its city begins with one.
std::string ClubName(int side) {
  const std::string city = platform::RTrim(StoredCity(side));
  const int year = Club(side).Get(records::team::Year);
  const int leading = std::atoi(city.c_str());
  if (leading == 0) return std::to_string(year) + " " + city;
  if (leading < 100) return std::string(year >= 2000 ? "20" : year >= 1900 ? "19" : year >= 1800 ? "18" : "") + city;
  return city;
}

}  // namespace

GameDate DateOfGameInHand() {
  // A game of the schedule is dated by its own record: the league's date may
  // have moved on to the next day to play by the time its reports are built.
  const auto& daily = league::DailyStatus();
  const auto& schedule = league::League().schedule.ScheduleTable;
  const int index = daily.ScheduleGameIndex;
  if (daily.TickerAvailable && index >= 1 && index <= league::League().schedule.ScheduleCount &&
      Z(index) < schedule.size()) {
    const auto& record = schedule[Z(index)];
    const auto& sides = league::Game().SideTeamNumber;
    if (record.Get(records::schedule_game::VisitorTeam) == sides[1] && record.Get(records::schedule_game::HomeTeam) == sides[2])
      return {record.Get(records::schedule_game::Month), record.Get(records::schedule_game::Day)};
  }
  return {engine::TheGame().Today.month, engine::TheGame().Today.day};
}

std::vector<std::string> LineScoreLines(std::size_t column, bool withRecords) {
  auto& g = engine::TheGame();
  ReportText out;
  const GameDate date = DateOfGameInHand();
  const int month = std::clamp(date.month, 0, 12);
  // The box's date line takes the game's year; the reports' line score the
  // league date's, where the game's start set one, else the league's season:
  // the game's year is only stored once its box score is written.
  const int year = withRecords ? Box().GameYear : g.Today.year > 0 ? g.Today.year : LeagueYear();
  out.Add(platform::Trim(league::League().names.MonthNames[Z(month)]) + " " + std::to_string(date.day) + "," +
          SignedText(year));
  // The box score's playoff game names its number in the series: the games
  // played before it, plus one. The other reports' date line names none.
  const auto& brackets = league::League().playoffs.PlayoffTable;
  if (withRecords && engine::TheGame().Today.playoff && g.PlayoffRoundIndex >= 1 && Z(g.PlayoffRoundIndex) < brackets.size() &&
      g.PlayoffSeriesIndex >= 1 && g.PlayoffSeriesIndex <= records::playoff::kSeries) {
    const auto& r = brackets[Z(g.PlayoffRoundIndex)];
    const auto s = Z(g.PlayoffSeriesIndex);
    out.Add(" Playoff - Game " +
            std::to_string(1 + r.Get(records::playoff::FirstEntrantWins, s) + r.Get(records::playoff::SecondEntrantWins, s)));
  }
  out.Tab(column);
  const int innings = std::clamp(g.Inning, 0, engine::kMaxInnings);
  auto cell = [](int i, const std::string& text) { return RightAligned(text, i <= 9 ? 2 : 3); };
  auto group = [&](int i) {
    if (i % 3 == 0 && i <= 36) out.Add("  ");
  };
  for (int i = 1; i <= innings; ++i) {
    out.Add(cell(i, std::to_string(i)));
    group(i);
  }
  out.Add("    R  H  E").End();
  // The home side's last inning shows "-" while it leads with no run in it; a
  // game the rain called in the home half shows what that half scored.
  const bool homeLeftOut = g.RunsBySide[1] < g.RunsBySide[2] && (!g.GameOver || g.BattingSide != 2);
  for (int side = 1; side <= 2; ++side) {
    std::string name = ClubName(side);
    if (withRecords && g.GameType != league::GameKind::Exhibition && g.GameOver && !engine::TheGame().Today.playoff)
      name += " " + std::to_string(Club(side).Get(records::team::Wins)) + "-" +
              std::to_string(Club(side).Get(records::team::Losses));
    out.Add(platform::Trim(name) + (withRecords ? " " : "")).Tab(column);
    for (int i = 1; i <= innings; ++i) {
      if (i == innings && side == 2 && homeLeftOut && g.RunsByInning[2][Z(i)] == 0)
        out.Add(cell(i, "-"));
      else
        out.Add(cell(i, std::to_string(g.RunsByInning[Z(side)][Z(i)])));
      group(i);
    }
    int hits = 0;
    for (int i = 0; i <= engine::kMaxInnings; ++i) hits += g.HitsByInning[Z(side)][Z(i)];
    out.Add("   " + TwoWide(g.RunsBySide[Z(side)]) + " " + TwoWide(hits) + " " + TwoWide(g.ErrorsBySide[Z(side)])).End();
  }
  return std::move(out).Lines();
}

std::vector<std::string> PlayByPlayLines(bool currentGameReport) {
  auto& g = engine::TheGame();
  ReportText out;
  out.Append(LineScoreLines(23, false));
  out.End();
  auto abbreviation = [](int side) { return RightAligned(Club(side).Get(records::team::Abbreviation), 3); };
  out.Add("Inn Out B-S  On  " + abbreviation(1) + "-" + abbreviation(2)).Tab(27).Add("Result" + std::string(100, ' ')).End();
  g.PlayLogCount = std::clamp(g.PlayLogCount, 0, 1000);
  for (int i = 1; i <= g.PlayLogCount; ++i) {
    const auto& e = g.PlayLog[Z(i)];
    if (e.Inning == engine::kHalfInningEndEntry) {
      out.Add(std::string(kSeparatorWidth, '-')).End();
      continue;
    }
    // A note or a lineup change has no count, bases or score to show.
    if (e.Inning != 0 && e.Inning != engine::kNoteEntryInning && e.Strikes != records::box_play_log_entry::kLineupChangeStrikes) {
      std::string bases = e.Bases.empty() ? "-" : e.Bases;
      bases.resize(3, ' ');
      std::string home = std::to_string(e.HomeRuns);
      home.resize(std::max<std::size_t>(home.size(), 3), ' ');
      out.Add(RightAligned(std::to_string(e.Inning), 2) + " " + RightAligned(std::to_string(e.Outs), 3) +
              RightAligned(std::to_string(e.Balls), 3) + "-" + std::to_string(e.Strikes) + RightAligned(bases, 5) + " " +
              RightAligned(std::to_string(e.VisitorRuns), 3) + "-" + home);
    }
    std::string description = e.Description;
    description.resize(120, ' ');
    out.Tab(27).Add(description).End();
  }
  out.Append(GameRecapLines(currentGameReport));
  return std::move(out).Lines();
}

std::vector<int> PlayersInLineupOrder(int side) {
  const auto& keys = engine::TheGame().LineupEntryByPlayer[Z(side)];
  std::vector<int> players;
  players.reserve(32);  // a game's batters, substitutes included
  for (int p = 1; p <= 100; ++p)
    if (keys[Z(p)] >= kFirstKey && keys[Z(p)] <= kLastKey) players.push_back(p);
  // Stable: places sharing a key keep their roster order. A few dozen
  // places, mostly in order already: sorted by insertion, with no buffer.
  for (std::size_t i = 1; i < players.size(); ++i) {
    const int p = players[i];
    std::size_t j = i;
    for (; j > 0 && keys[Z(players[j - 1])] > keys[Z(p)]; --j) players[j] = players[j - 1];
    players[j] = p;
  }
  return players;
}

namespace {

// The side's scorecard columns as a finished card shows them: a game over
// drops a last column no batter reached.
int ClosedColumns(const engine::GameState& g, int side) {
  int columns = std::clamp(g.ScorecardColumn[Z(side)], 0, engine::kScorecardColumns);
  if (g.GameOver && columns > 1) {
    bool used = false;
    for (int p = 1; p <= 100; ++p) used = used || !g.PlateAppearanceTexts[Z(side)][Z(columns)][Z(p)].empty();
    if (!used) --columns;
  }
  return columns;
}

// The side's pitchers' exit texts as the card closes them: the last one used
// and any without a text read "End".
void CloseExits(const engine::GameState& g, int side, std::array<std::string, engine::kLineupPlayers + 1>& exits) {
  const int count = std::clamp(g.PitchersUsedCount[Z(side)], 0, engine::kPitchersUsedPlaces);
  for (int v = 1; v <= count; ++v) {
    const int p = g.PitchersUsed[Z(side)][Z(v)];
    if (p < 1 || p > 100) continue;
    std::string& exit = exits[Z(p)];
    if (p == g.PitchersUsed[Z(side)][Z(count)] || platform::Trim(exit).empty()) exit = "End";
  }
}

}  // namespace

void CloseScorecard() {
  auto& g = engine::TheGame();
  for (int side = 1; side <= 2; ++side) {
    g.ScorecardColumn[Z(side)] = ClosedColumns(g, side);
    CloseExits(g, side, g.PitcherOutTexts[Z(side)]);
  }
}

std::vector<std::string> ScorecardLines() {
  // Read only: shown during a game, the card leaves the game as it stands.
  const auto& g = std::as_const(engine::TheGame());
  auto& players = league::TeamLoader().GamePlayers;
  ReportText out;
  out.Append(LineScoreLines(23, false));
  out.End();
  for (int side = 1; side <= 2; ++side) {
    const int columns = ClosedColumns(g, side);
    out.Add(LeftCut(std::to_string(Club(side).Get(records::team::Year)) + " " + platform::Trim(StoredCity(side)), 20))
        .Tab(kGridColumn);
    const int pages = (columns + kColumnsPerPage - 1) / kColumnsPerPage;
    const std::vector<int> batters = PlayersInLineupOrder(side);
    for (int page = 1; page <= pages; ++page) {
      const int first = kColumnsPerPage * (page - 1) + 1;
      const int last = std::min(first + kColumnsPerPage - 1, columns);
      out.Tab(kGridColumn);
      for (int c = first; c <= last; ++c)
        out.Add("  Ab" + std::to_string(c)).Tab(kGridColumn + kCellWidth * Z(c - first + 1));
      out.End();
      for (const int p : batters) {
        const int key = g.LineupEntryByPlayer[Z(side)][Z(p)];
        // The batter's order, name and positions in 20 columns, written onto
        // the line itself: a scorecard has a row for every batter and page.
        std::string& row = out.Open();
        const std::size_t start = row.size();
        if (IsStarterKey(key))
          row.append(1, static_cast<char>('0' + key / 20)).append(1, ' ');
        else
          row += "   ";
        row += platform::RTrimmedView(TextIn(players[Z(side)][Z(p)], records::player::ShortName));
        row += ' ';
        row += g.PositionsPlayedByPlayer[Z(side)][Z(p)];
        row.resize(start + 20, ' ');
        out.Tab(kGridColumn);
        // The cuts are views: a scorecard has a cell for every batter and column.
        for (int c = first; c <= last; ++c)
          out.Add(std::string_view(g.PlateAppearanceTexts[Z(side)][Z(c)][Z(p)]).substr(0, 20))
              .Tab(kGridColumn + kCellWidth * Z(c - first + 1));
        out.End();
      }
    }
    out.End();
  }
  for (int side = 1; side <= 2; ++side) {
    std::array<bool, engine::kLineupPlayers + 1> written{};
    auto exits = g.PitcherOutTexts[Z(side)];
    CloseExits(g, side, exits);
    out.Add(LeftCut(platform::RTrim(StoredCity(side)), 14)).Tab(15).Add("   IN").Tab(22).Add("  OUT").End();
    const int count = std::clamp(g.PitchersUsedCount[Z(side)], 0, engine::kPitchersUsedPlaces);
    for (int v = 1; v <= count; ++v) {
      const int p = g.PitchersUsed[Z(side)][Z(v)];
      if (p < 1 || p > 100) continue;
      const std::string& exit = exits[Z(p)];
      if (written[Z(p)]) continue;
      out.Add(platform::RTrim(LeftCut(players[Z(side)][Z(p)].Get(records::player::ShortName), 12)))
          .Tab(18)
          .Add(g.PitcherInTexts[Z(side)][Z(p)])
          .Tab(24)
          .Add(exit)
          .End();
      written[Z(p)] = true;
    }
    out.End();
  }
  return std::move(out).Lines();
}

bool WritePlayByPlayReport() { return WriteReportFile(PlayByPlayLines()); }
bool WriteScorecardReport() { return WriteReportFile(ScorecardLines()); }

}  // namespace halvar::season
