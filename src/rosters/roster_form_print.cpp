// The roster form's printout.
#include "rosters/roster_form_print.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/team_loader.h"
#include "platform/basic.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/roster_form.h"

namespace halvar::rosters {

namespace player = records::player;
namespace team = records::team;

namespace {

constexpr int kSlot = 1;
constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kRotationRows = 13;  // chart row = 14 - code
constexpr int kBullpenRows = 5;    // chart row = 6 - code
constexpr int kDepthRows = 7;      // chart row = 8 - code
constexpr const char* kPositions[] = {"?", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
const records::PlayerRecord& At(int p) { return league::TeamLoader().GamePlayers[Z(kSlot)][Z(p)]; }
std::string Short(int p) { return platform::Trim(At(p).Get(player::ShortName)); }
bool OnClub(int p, int team) { return At(p).Get(player::TeamNumber) == team; }
bool Pitcher(int p) { return At(p).Pitching(1).Get(records::pitching_line::Games) > 0; }

std::string Pad(const std::string& text, std::size_t width) { return platform::FixedText(text, width); }
std::string Right(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

std::string Status(int p) {
  const auto& loader = league::TeamLoader();
  if (At(p).Get(player::Inactive) == 1) return "Inactive";
  if (loader.UnavailableToday[Z(kSlot)][Z(p)] == 1) return "Unavailable";
  return "Active";
}

void Grid(std::string& out, const std::string& tab, int team) {
  const bool pitchers = tab == "pitchers", status = tab == "status";
  out += Pad("  #", 5) + Pad("Player", 17) + "B T " + Pad("Status", 12) +
         (pitchers ? Right("G", 5) + Right("GS", 5) + Right("rG", 5) : Right("G", 5) + Right("AB", 6) + Right("rG", 5)) +
         "\n";
  for (int p = 1; p <= kPlaces; ++p) {
    if (!OnClub(p, team) || (!status && Pitcher(p) != pitchers)) continue;
    const records::PlayerRecord& rec = At(p);
    std::string row = Right(std::to_string(p), 3) + "  " + Pad(Short(p), 17) + Pad(rec.Get(player::Bats), 2) +
                      Pad(rec.Get(player::Throws), 2) + Pad(Status(p), 12);
    if (pitchers) {
      row += Right(std::to_string(rec.Pitching(1).Get(records::pitching_line::Games)), 5) +
             Right(std::to_string(rec.Pitching(1).Get(records::pitching_line::GamesStarted)), 5) +
             Right(std::to_string(rec.Pitching(2).Get(records::pitching_line::Games)), 5);
    } else {
      row += Right(std::to_string(rec.BattingExtra(1).Get(records::batting_extras::Games)), 5) +
             Right(std::to_string(rec.Batting(1).Get(records::batting_line::AtBats) +
                                  rec.Batting(4).Get(records::batting_line::AtBats)),
                   6) +
             Right(std::to_string(rec.BattingExtra(2).Get(records::batting_extras::Games)), 5);
    }
    out += row + "\n";
  }
}

void Card(std::string& out, int team) {
  const records::ManagerRecord& m = league::League().teams.ManagerTable[Z(team)];
  const records::LineupRecord& names = league::League().teams.LineupTable[Z(team)];
  for (int lineup : {static_cast<int>(m.Get(records::manager::NextLineupVsLeft)),
                     static_cast<int>(m.Get(records::manager::NextLineupVsRight))}) {
    if (lineup < 1 || lineup > 10) continue;
    const std::string name = platform::Trim(names.Get(records::lineup::LineupNames, Z(lineup)));
    out += "Lineup " + std::to_string(lineup) + (lineup <= 5 ? " vs left" : " vs right") +
           (name.empty() ? "" : " (" + name + ")") + ":\n";
    std::array<int, 11> order{};
    int pitcher = 0;
    for (int p = 1; p <= kPlaces; ++p) {
      if (!OnClub(p, team)) continue;
      const int slot = At(p).Get(player::SavedLineupOrder, Z(lineup));
      const int pos = At(p).Get(player::SavedLineupPosition, Z(lineup));
      if (slot >= 1 && slot <= 9 && order[Z(slot)] == 0) order[Z(slot)] = p;
      else if (pos == 1 && pitcher == 0) pitcher = p;
    }
    if (std::all_of(order.begin(), order.end(), [](int p) { return p == 0; }) && pitcher == 0) {
      out += "      (no players)\n";
      continue;
    }
    for (int slot = 1; slot <= 9; ++slot) {
      const int p = order[Z(slot)];
      const int pos = p ? At(p).Get(player::SavedLineupPosition, Z(lineup)) : 0;
      out += Right(std::to_string(slot), 4) + "  " + Pad(pos >= 0 && pos <= 10 ? kPositions[pos] : "?", 4) +
             (p ? Short(p) : "") + "\n";
    }
    if (pitcher) out += "      P   " + Short(pitcher) + "\n";
  }
}

// One chart's rows: each player whose code gives row = top - code within 1..rows.
template <class CodeOf>
std::string ChartLine(const char* label, int team, int top, int rows, CodeOf code) {
  std::vector<std::string> by(Z(rows + 1));
  for (int p = 1; p <= kPlaces; ++p) {
    if (!OnClub(p, team)) continue;
    const int c = code(At(p));
    const int row = top - c;
    if (c > 0 && row >= 1 && row <= rows && by[Z(row)].empty()) by[Z(row)] = Short(p);
  }
  std::string line = Pad(label, 14);
  bool any = false;
  for (int row = 1; row <= rows; ++row) {
    if (by[Z(row)].empty()) continue;
    line += (any ? ", " : "") + std::to_string(row) + " " + by[Z(row)];
    any = true;
  }
  return line + (any ? "" : "-") + "\n";
}

void Charts(std::string& out, int team) {
  out += ChartLine("Rotation", team, kRotationRows + 1, kRotationRows,
                   [](const records::PlayerRecord& r) { return static_cast<int>(r.Get(player::RotationSlot)); });
  struct Role {
    const char* label;
    decltype(player::CloserRole) field;
    std::size_t side;
  };
  for (const Role& role : {Role{"Closer vs L", player::CloserRole, 1}, Role{"Closer vs R", player::CloserRole, 2},
                           Role{"Setup vs L", player::SetupRole, 1}, Role{"Setup vs R", player::SetupRole, 2},
                           Role{"Blowout", player::ReliefRole, 1}, Role{"Long Relief", player::ReliefRole, 2}})
    out += ChartLine(role.label, team, kBullpenRows + 1, kBullpenRows, [&](const records::PlayerRecord& r) {
      return static_cast<int>(r.Get(role.field, role.side));
    });
  for (int pos = 2; pos <= 10; ++pos)
    for (std::size_t side = 1; side <= 2; ++side) {
      const std::string label = std::string(kPositions[pos]) + (side == 1 ? " vs L" : " vs R");
      out += ChartLine(label.c_str(), team, kDepthRows + 1, kDepthRows, [&](const records::PlayerRecord& r) {
        return static_cast<int>(r.bytes[player::PositionDepth.OffsetOf(pos, side)]);
      });
    }
}

bool ValidDate(int month, int day) { return month >= 1 && month <= 12 && day >= 1 && day <= 31; }

}  // namespace

std::optional<std::string> PrintRoster(const RosterPrintRequest& request, std::string& error) {
  const std::string tab = platform::LCase(request.tab);
  if (std::none_of(std::begin(kPrintTabs), std::end(kPrintTabs),
                   [&](const char* t) { return platform::LCase(t) == tab; })) {
    error = "no tab '" + request.tab + "'; the tabs are Batters, Pitchers and Status";
    return std::nullopt;
  }
  if ((request.month != 0 || request.day != 0) && !ValidDate(request.month, request.day)) {
    error = "the date " + std::to_string(request.month) + "/" + std::to_string(request.day) +
            " is not a month 1 to 12 and a day 1 to 31";
    return std::nullopt;
  }
  const int n = request.team;
  auto& loader = league::TeamLoader();
  loader.CurrentTeamNumber = n;
  loader.TeamSlot = kSlot;
  league::Game().SideTeamNumber[kSlot] = n;
  if (n < 1 || n > team::kLeagueTeams || !league::LoadTeam()) {
    error = "team " + std::to_string(n) + " could not be loaded";
    return std::nullopt;
  }
  if (request.month != 0) UpdateCalendarDates(request.month, request.day);
  PickDisplayDate();
  ResetDate();
  const RosterTally tally = CountRosterAgainstLimits();

  const records::TeamRecord& t = league::League().teams.TeamTable[Z(n)];
  const auto& rules = league::League().rules;
  std::string out = platform::Trim(t.Get(team::City)) + " " + platform::Trim(t.Get(team::Nickname)) + " (" +
                    std::to_string(t.Get(team::Wins)) + "-" + std::to_string(t.Get(team::Losses)) + ")  roster date " +
                    std::to_string(rules.RosterMonth) + "/" + std::to_string(rules.RosterDay) + "\n";
  out += "Active " + std::to_string(tally.rosterCount) + " of " + std::to_string(tally.rosterLimit) + ", pitchers " +
         std::to_string(tally.pitcherCount) + " of " + std::to_string(tally.pitcherLimit) + "\n\n";
  Grid(out, tab, n);
  out += "\n";
  Card(out, n);
  out += "\n";
  Charts(out, n);
  return out;
}

}  // namespace halvar::rosters
