// The transactions list's rows and edits over slot 1.
#include "rosters/transactions/transactions_list.h"

#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/card/usage_page.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/player_moves.h"
#include "rosters/transactions/trade.h"

namespace halvar::rosters {

namespace player = records::player;
namespace team = records::team;

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;
// This one index picks the statistics for every figure in the list, so the rows and the pitcher
// counts draw on the same set.
constexpr int kReal = 1;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// A live reference into slot 1: a Set through it changes the loaded club in memory at once. The
// place is not checked here, so the edits below ask PlaceOk first.
records::PlayerRecord& Place(int p) { return league::TeamLoader().GamePlayers[1][Z(p)]; }
bool PlaceOk(int p) { return p >= 1 && p <= kPlaces; }

// A number with a leading blank, right-aligned in three columns (its last three characters).
std::string Three(long value) {
  // The three blanks in front guarantee that the cut has enough characters: 7 gives "  7" and -5
  // gives " -5". A longer number keeps only its end, so 1234 shows as "234".
  const std::string text = "   " + (value >= 0 ? " " + std::to_string(value) : std::to_string(value));
  return text.substr(text.size() - 3);
}

std::string Key(int p) {
  return platform::Trim(Place(p).Get(player::LastName)) + platform::Trim(Place(p).Get(player::FirstName));
}

}  // namespace

std::vector<int> TransactionRosterOrder(int t) {
  std::vector<int> order;
  // A former player carries the club's number plus the offset, so he fails this test and stays off
  // the list.
  for (int p = 1; p <= kPlaces; ++p)
    if (Place(p).Get(player::TeamNumber) == t) order.push_back(p);
  std::vector<std::string> keys;
  for (int p : order) keys.push_back(Key(p));
  // Exchange sort: the smallest key left is brought to position i, and each swap moves the place
  // along with its key so the two lists stay matched. Keys C, A, B become A, C, B and then A, B,
  // C. Players with equal keys may end up out of place order.
  for (std::size_t i = 0; i < order.size(); ++i)
    for (std::size_t j = i + 1; j < order.size(); ++j)
      if (keys[i] > keys[j]) {
        std::swap(keys[i], keys[j]);
        std::swap(order[i], order[j]);
      }
  return order;
}

// The columns add up to a fixed width: 2 for status, 21 for the name, 4 for the position, 3 for
// games and three times 5 for the rest, 45 in all. A change to one part shifts all that follow it.
std::string TransactionRosterRow(int p) {
  const records::PlayerRecord& r = Place(p);
  std::string row = r.Get(player::Inactive) == 0 ? "A " : "  ";
  std::string name = platform::Trim(r.Get(player::LastName)) + ", " + platform::Trim(r.Get(player::FirstName));
  // Pads a short name and cuts a long one at 20 characters, which keeps the later columns aligned.
  name.resize(20, ' ');
  row += name + " ";
  // Finds the position with the most games. The strict comparison keeps the lower number on a tie,
  // so 40 games at both 3 and 7 shows 3; no fielding games at all leaves 0, shown as "DH".
  int position = 0, most = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    const int g = r.Fielding(pos, kReal).Get(records::fielding_line::Games);
    if (g > most) {
      most = g;
      position = pos;
    }
  }
  const auto& names = league::League().names.PositionNames;
  std::string abbreviation = position == 0 ? "DH" : platform::Trim(names[Z(position)]);
  abbreviation = std::string(3, ' ') + abbreviation;
  row += abbreviation.substr(abbreviation.size() - 3) + " ";
  row += Three(r.BattingExtra(kReal).Get(records::batting_extras::Games));
  row += "  " + Three(r.RealBattingTotals().Get(records::batting_line::AtBats));
  row += "  " + Three(r.Pitching(kReal).Get(records::pitching_line::Games));
  // Whole innings only: 200 outs show as 66, and the 2 outs left over are dropped.
  row += "  " + Three(r.Pitching(kReal).Get(records::pitching_line::OutsPitched) / 3);
  return row;
}

std::string TransactionCountLabel(int t) {
  int players = 0, active = 0, pitchers = 0, activePitchers = 0;
  for (int p = 1; p <= kPlaces; ++p) {
    const records::PlayerRecord& r = Place(p);
    if (r.Get(player::TeamNumber) != t) continue;
    ++players;
    const bool on = r.Get(player::Inactive) == 0;
    if (on) ++active;
    // A single game pitched makes a player count as a pitcher here, whatever position his row
    // shows.
    if (r.Pitching(kReal).Get(records::pitching_line::Games) != 0) {
      ++pitchers;
      if (on) ++activePitchers;
    }
  }
  // The range test guards the table index; a number outside the league's clubs gives a label
  // without a city.
  const std::string city = t >= 1 && t <= team::kLeagueTeams
                               ? platform::Trim(league::League().teams.TeamTable[Z(t)].Get(team::City))
                               : "";
  return "  " + city + "   Players: " + std::to_string(players) + " (" + std::to_string(active) +
         " Active)    Pitchers: " + std::to_string(pitchers) + " (" + std::to_string(activePitchers) + " Active)  ";
}

int OpenImportPlaces(int t) {
  int open = 0;
  for (int p = 1; p <= kPlaces; ++p) {
    const int n = Place(p).Get(player::TeamNumber);
    // Only the club's own number and its former-player number hold a place. For club 5 those are 5
    // and 105; a place with any other number counts as open.
    if (n != t && n != t + kFormerPlayerOffset) ++open;
  }
  return open;
}

std::string ImportDraftRefusal(int t) {
  const std::string city = t >= 1 && t <= team::kLeagueTeams
                               ? platform::Trim(league::League().teams.TeamTable[Z(t)].Get(team::City))
                               : "";
  // Slot 1 must already hold this club, since both checks read it there. The playoff message comes
  // first when both refusals apply.
  if (PlayedPlayoffGame(1, t)) return city + " has already played a playoff game!";
  if (OpenImportPlaces(t) == 0) return city + " has a full roster!";
  return "";
}

// Nothing is saved here, so edits to the club shown before must go through SaveTransactionTeam
// first.
bool ShowTransactionTeam(int t) { return LoadClubInto(t, 1); }

bool SaveTransactionTeam(int t) {
  // Refuses when slot 1 holds another club, which would otherwise be committed under this club's
  // number.
  if (t < 1 || t > team::kLeagueTeams || league::Game().SideTeamNumber[1] != t) return false;
  // The step handed to the commit has nothing to do, because the edits are already in slot 1's
  // records.
  return CommitClubChange({{1, t}}, [] { return true; });
}

void SetPlayerActive(int p, bool on) {
  if (!PlaceOk(p)) return;
  Place(p).Set(player::Inactive, static_cast<std::uint8_t>(on ? 0 : 1));
  // A player taken off the active list also loses this flag; making him active again does not
  // bring it back.
  if (!on) Place(p).Set(player::AlwaysActiveIfAvailable, std::uint8_t{0});
}

void SetDisplayWith(int p, bool batters, bool on) {
  if (!PlaceOk(p)) return;
  Place(p).Set(batters ? player::DisplayWithBatters : player::DisplayWithPitchers, static_cast<std::uint8_t>(on ? 1 : 0));
}

bool SetTarget(int p, Target target, const std::string& text) {
  if (!PlaceOk(p)) return false;
  // The card's own conversion: the leading number, rounded; an empty box clears the target.
  return card::StoreUsageTarget(Place(p), static_cast<card::UsageTarget>(target), text);
}

void SetAvailability(int p, int fromMonth, int fromDay, int toMonth, int toDay) {
  if (!PlaceOk(p)) return;
  // Each part stands alone, and one out of range leaves the stored value as it was: month 13 with
  // day 5 changes only the day. Zero therefore cannot clear a date here.
  auto set = [&](auto field, int v, int most) {
    if (v >= 1 && v <= most) Place(p).Set(field, static_cast<std::uint8_t>(v));
  };
  set(player::AvailableFromMonth, fromMonth, 12);
  set(player::AvailableFromDay, fromDay, 31);
  set(player::AvailableToMonth, toMonth, 12);
  set(player::AvailableToDay, toDay, 31);
}

void SetInactivePeriod(int p, int row, int startMonth, int startDay, int stopMonth, int stopDay) {
  if (!PlaceOk(p) || row < 1 || row > 5) return;
  const auto k = Z(row);
  // Unlike SetAvailability, a part out of range is stored as 0, so day 32 wipes the old day
  // instead of keeping it.
  auto clamp = [](int v, int most) { return static_cast<std::uint8_t>(v >= 0 && v <= most ? v : 0); };
  Place(p).Set(player::InactiveStartMonth, k, clamp(startMonth, 12));
  Place(p).Set(player::InactiveStartDay, k, clamp(startDay, 31));
  Place(p).Set(player::InactiveStopMonth, k, clamp(stopMonth, 12));
  Place(p).Set(player::InactiveStopDay, k, clamp(stopDay, 31));
}

void ClearInactivePeriods(int p) {
  // Works because 0 passes the clamp and is stored; the place is checked inside each call.
  for (int row = 1; row <= 5; ++row) SetInactivePeriod(p, row, 0, 0, 0, 0);
}

}  // namespace halvar::rosters
