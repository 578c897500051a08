// The hub's list: standings keys, the exchange sort and the boxes.
#include "rosters/hub/hub_list.h"

#include "engine/core/game_state.h"
#include "league/files/club_colours.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/address_book_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/player_moves.h"
#include "rosters/transactions/trade.h"

namespace halvar::rosters::hub {

namespace team = records::team;

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// Ten team numbers make a division: 10 gives 1, 11 gives 2 and 80 gives 8.
int DivisionOf(int t) { return (t + 9) / 10; }  // Int(t / 10 + 0.999) for t = 1 to 80
bool Active(const records::TeamRecord& r) { return r.Get(team::Active) == 1; }
constexpr int kRealGamesCeiling = 200;  // a real record of 200 games or more sorts as 0
// Lifts active clubs in the sort: at .500 an active club's key is 1500 and an inactive one's is
// 500.
constexpr double kActiveBonus = 1000;

}  // namespace

// The steps build on each other: division visibility gives the columns, the choice of real or
// replay records gives the sort keys, and the sorted order fills the boxes. It reads the tables in
// memory, so BuildTeamList loads them first.
HubList ComputeTeamList() {
  auto& L = league::League();
  auto& teams = L.teams.TeamTable;
  HubList h;
  const auto& rules = L.rules.LeagueRules;
  const bool reversed = L.setup.GameSetup.Get(records::game_setup::ReverseDivisionOrder) == 1;
  for (int d = 1; d <= kDivisions; ++d) {
    h.divisions[Z(d)].name = platform::Trim(rules.Get(records::league_rules::DivisionNames, Z(d)));
    h.divisions[Z(d)].visible = L.teams.DivisionTeamCount[Z(d)] > 0;
    h.divisions[Z(d)].league = d <= 4 ? 1 : 2;
  }
  // Reversal stays within a league: the order is 1 2 3 4 5 6 7 8, or 4 3 2 1 8 7 6 5 when
  // reversed.
  for (int i = 0; i < 4; ++i) {
    h.displayOrder[Z(i)] = reversed ? 4 - i : i + 1;
    h.displayOrder[Z(i + 4)] = reversed ? 8 - i : 5 + i;
  }
  // Columns are numbered over the visible divisions, leaving no gaps: with division 2 hidden, 1, 3
  // and 4 get columns 1, 2 and 3. A hidden division keeps column 0.
  for (int league = 1; league <= 2; ++league) {
    int c = 0;
    for (int i = 0; i < 4; ++i) {
      DivisionColumn& d = h.divisions[Z(h.displayOrder[Z((league - 1) * 4 + i)])];
      if (d.visible) d.column = ++c;
    }
  }
  h.firstLeague = platform::RTrim(rules.Get(records::league_rules::LeagueNames, 1));
  h.secondLeague = platform::RTrim(rules.Get(records::league_rules::LeagueNames, 2));
  h.leagueName = platform::Trim(L.records.AddressBook[1].Get(records::address_book::LeagueName));

  // One active club with a replay win or loss switches the whole list to replay records; until
  // then it shows the real ones.
  for (int t = 1; t <= kBoxes; ++t)
    if (Active(teams[Z(t)]) && teams[Z(t)].Get(team::Wins) + teams[Z(t)].Get(team::Losses) > 0) h.itemIndex = 2;
  std::array<double, kBoxes + 1> keys{};
  for (int t = 1; t <= kBoxes; ++t) {
    const records::TeamRecord& r = teams[Z(t)];
    h.standingsOrder[Z(t)] = t;
    double p = 0;
    if (h.itemIndex == 1) {
      const int g = r.Get(team::RealWins) + r.Get(team::RealLosses);
      if (g > 0 && g < kRealGamesCeiling) p = static_cast<double>(r.Get(team::RealWins)) / g;
    } else {
      const int g = r.Get(team::Wins) + r.Get(team::Losses);
      if (g > 0) p = static_cast<double>(r.Get(team::Wins)) / g;
    }
    double key = p * 1000;
    // Winless clubs would otherwise tie at 0. Taking off the losses ranks an active 0-2 club (998)
    // above a 0-5 one (995), and both below a club yet to play (1000).
    if (h.itemIndex == 2 && r.Get(team::Wins) == 0) key -= r.Get(team::Losses);
    if (Active(r)) key += kActiveBonus;
    keys[Z(t)] = key;
  }
  // The window's exchange sort: ties keep the order this exact walk leaves.
  for (int i = 1; i <= kBoxes; ++i)
    for (int j = i; j <= kBoxes; ++j)
      if (keys[Z(h.standingsOrder[Z(i)])] < keys[Z(h.standingsOrder[Z(j)])])
        std::swap(h.standingsOrder[Z(i)], h.standingsOrder[Z(j)]);

  // b is the box number, running on across the divisions. Walking standingsOrder once for each
  // division keeps the clubs of a column in standings order.
  int b = 0;
  for (int d : h.displayOrder) {
    if (!h.divisions[Z(d)].visible) continue;
    for (int r = 1; r <= kBoxes; ++r) {
      const int t = h.standingsOrder[Z(r)];
      if (DivisionOf(t) != d) continue;
      ++b;
      // The second league starts at box 41 however few boxes the first one used: after 23 boxes, b
      // goes from 24 to 41. Four divisions of ten fit in 40 boxes, so neither league overruns its
      // half.
      if (d >= 5 && b < kSecondLeagueFirstBox) b = kSecondLeagueFirstBox;
      if (b > kBoxes) break;
      h.labelTeams[Z(b)] = t;
      TeamBox& box = h.boxes[Z(b)];
      box.team = t;
      const records::TeamRecord& rec = teams[Z(t)];
      // An inactive club still takes up a box number and its labelTeams entry, but the box stays
      // hidden with its default caption.
      if (!Active(rec)) continue;
      std::string record;
      // Replay mode leaves out a 0-0 record, so the caption is the city alone and the outer Trim
      // drops the space after it. Real mode prints 0-0.
      if (h.itemIndex == 1) {
        record = std::to_string(rec.Get(team::RealWins)) + "-" + std::to_string(rec.Get(team::RealLosses));
      } else if (rec.Get(team::Wins) != 0 || rec.Get(team::Losses) != 0) {
        record = std::to_string(rec.Get(team::Wins)) + "-" + std::to_string(rec.Get(team::Losses));
      }
      box.caption = platform::Trim(platform::Trim(rec.Get(team::City)) + " " + record);
      box.fill = static_cast<std::uint32_t>(rec.Get(team::BackgroundColor));
      records::ManagerRecord& m = L.teams.ManagerTable[Z(t)];
      // The correction is made in the manager table in memory; nothing here saves it.
      if (m.Get(records::manager::ThirdColor) < 0) m.Set(records::manager::ThirdColor, 0);
      box.border = m.Get(records::manager::ThirdColor);
      // A club's text colour that cannot be told from its fill gives way to white or black.
      box.text = static_cast<std::int32_t>(league::ReadableTextColour(static_cast<std::uint32_t>(rec.Get(team::ForegroundColor)),
                                                                      box.fill));
      box.visible = true;
    }
  }
  // Unlisted entries are skipped, so a row's position can differ from its entry number; the entry
  // is kept beside the text for that reason.
  for (int i = 1; i < static_cast<int>(L.folders.RecentLeagues.size()); ++i) {
    const std::string text = RecentFolderText(L.folders.RecentLeagues[Z(i)]);
    if (!text.empty()) h.recent.push_back({text, i});
  }
  return h;
}

HubList BuildTeamList() {
  league::LoadLeagueTeams();
  league::LoadAddressBook();
  return ComputeTeamList();
}

void SetDivisionName(int division, const std::string& name) {
  league::League().rules.LeagueRules.Set(records::league_rules::DivisionNames, static_cast<std::size_t>(division), name);
}

void SetLeagueName(int league, const std::string& name) {
  league::League().rules.LeagueRules.Set(records::league_rules::LeagueNames, static_cast<std::size_t>(league), name);
}

void SetLeagueTitle(const std::string& name) {
  league::League().records.AddressBook[1].Set(records::address_book::LeagueName, name);
  league::SaveAddressBook();
}

// The address book is loaded again first, so the answer comes from the stored book and not from
// what memory held before the call.
std::string ReadLeagueTitle() {
  league::LoadAddressBook();
  return platform::Trim(league::League().records.AddressBook[1].Get(records::address_book::LeagueName));
}

std::string LeagueLogoName() { return platform::Trim(league::League().rules.LeagueRules.Get(records::league_rules::LeagueLogoName)); }

std::string RecentFolderText(const std::string& s) {
  if (platform::Trim(s).size() <= 3) return "";
  // The last "\" before the entry's last character.
  const std::size_t p = s.size() > 1 ? s.find_last_of('\\', s.size() - 2) : std::string::npos;
  // Positions count from 1, as the list does: p < 3 means within the first two characters.
  if (p == std::string::npos || p + 1 < 3) return s.substr(0, 3);
  // "C:\Leagues\1998\" becomes "C:\...1998\". The search starts before the last character, so a
  // closing backslash is not taken for the one ahead of the folder name.
  return s.substr(0, 3) + "..." + platform::Trim(s.substr(p + 1, 99));
}

int ActiveTeamCount() {
  int n = 0;
  for (int t = 1; t <= kBoxes; ++t)
    if (Active(league::League().teams.TeamTable[Z(t)])) ++n;
  return n;
}

// The two kinds of command have opposite limits: one needs at least one active club, the other
// fewer than 80.
std::string TeamCommandRefusal(bool needsTeams) {
  const int n = ActiveTeamCount();
  if (needsTeams && n == 0) return "This league does not contain any teams!";
  if (!needsTeams && n >= kBoxes) return "This league is full!";
  return "";
}

// Finds the earliest date by comparing month * 100 + day, so May 9 (509) comes before May 12 (512)
// wherever the games stand in the table. The current day plays no part. With no unplayed game the
// date stays {0, 0}.
std::pair<int, int> NextUnplayedGameDate(int t) {
  const auto& sched = league::League().schedule;
  int best = 99999;
  std::pair<int, int> date{0, 0};
  for (int g = 1; g <= sched.GamesInTable(); ++g) {
    const records::ScheduleGameRecord& game = sched.ScheduleTable[Z(g)];
    if (game.Get(records::schedule_game::Status) != "U") continue;
    if (game.Get(records::schedule_game::VisitorTeam) != t && game.Get(records::schedule_game::HomeTeam) != t) continue;
    const int month = game.Get(records::schedule_game::Month), day = game.Get(records::schedule_game::Day);
    if (month * 100 + day < best) {
      best = month * 100 + day;
      date = {month, day};
    }
  }
  return date;
}

// The game-in-progress flags are cleared before the team number is checked, so a refused click
// ends the game state too. The positions and batting order are emptied before the load, so nothing
// of the previous club mixes with the new one.
std::string OpenTeamFromHub(int t) {
  auto& L = league::League();
  // A club chosen here is looked at outside any game.
  engine::GameState& g = engine::TheGame();
  g.GameUnderway = false;
  league::Game().GameInProgress = false;
  if (t < 1 || t > kBoxes || !Active(L.teams.TeamTable[Z(t)])) return "You must highlight a team to work with";
  league::GameDay& today = g.Today;
  // Month 0 means no day has been set, and April 1 stands in for it; a day already set is kept.
  if (today.month == 0) {
    today.month = 4;
    today.day = 1;
  }
  // No card, position or out-of-game mark is left from before.
  league::TeamLoader().OutOfGame = {};
  g.FieldersByPosition = {};
  g.SlotPositions = {};
  g.BattingOrder = {};
  if (!LoadClubInto(t, 1)) return "The club could not be loaded.";
  records::ManagerRecord& m = L.teams.ManagerTable[Z(t)];
  // Month 0 marks a club with no roster date. A stored date is left alone, so the next unplayed
  // game matters just for a club without one.
  if (m.Get(records::manager::RosterDateMonth) == 0) {
    const auto [month, day] = NextUnplayedGameDate(t);
    // The roster date is the game's too: a club with no game left opens on
    // the default date, not on the last club's.
    L.rules.RosterMonth = month;
    L.rules.RosterDay = day;
    m.Set(records::manager::RosterDateMonth, static_cast<std::uint8_t>(month));
    m.Set(records::manager::RosterDateDay, static_cast<std::uint8_t>(day));
  }
  return "";
}

bool ReleaseAllFromHub(int t) {
  if (t < 1 || t > kBoxes || !Active(league::League().teams.TeamTable[Z(t)])) {
    platform::ShowMessage("You must highlight a team to work with", "No team here!");
    return false;
  }
  // The load and the release share one commit, and the release runs only if the load succeeded.
  const bool done = InOneCommit([&] { return LoadClubInto(t, 1) && ReleaseAllPlayersOf(1, t); }, "release");
  if (!done) {
    // The club in memory is as the files hold it again.
    ForgetKeptClub(t);
  }
  return done;
}

}  // namespace halvar::rosters::hub
