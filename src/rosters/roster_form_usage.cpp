// Usage alerts and the rest day.
#include "rosters/roster_form_usage.h"

#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/load_pitch_counts.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/era_record.h"
#include "records/league_rules_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/roster_form_moves.h"

namespace halvar::rosters {

namespace pl = records::player;
namespace lr = records::league_rules;
namespace bl = records::batting_line;
namespace pi = records::pitching_line;

namespace {

// Clubs, slots and places are ints here, and a negative one would turn into a huge index.
// UsageAlertLines therefore checks the club, and both commands check the slot, before indexing by
// them.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool FormSlot(LoadedClub shown) { return shown.slot >= 1 && shown.slot <= 2; }

// Real (1) or replay (2) plate use against both hands: at bats, or with
// `withWalks` plate appearances.
double BattingUse(const records::PlayerRecord& p, int set, bool withWalks) {
  double u = 0;
  // Sets k and k + 3 are one line split by hand: real use adds sets 1 and 4, replay use sets 2 and
  // 5.
  for (int k : {set, set + 3}) {
    const auto b = p.Batting(Z(k));
    u += b.Get(bl::AtBats);
    if (withWalks) u += b.Get(bl::Walks) + b.Get(bl::HitByPitch) + b.Get(bl::SacrificeHits) + b.Get(bl::SacrificeFlies);
  }
  return u;
}

bool OnPace(double real, double replay, double progress) {
  // Without real or replay use the pace is 0 and no alert follows. At progress 0.5, 100 real and
  // 72 replay at bats give 0.72: not above 0.75, but above the later limit of 0.70, so the alert
  // is due.
  const double pace = real > 0 && replay > 0 ? replay / real : 0;
  return (pace > progress * 1.5 && progress > 0.2) || (pace > progress * 1.4 && progress > 0.4);
}

}  // namespace

std::vector<std::string> UsageAlertLines(LoadedClub shown) {
  const auto& L = league::League();
  const int team = shown.club;
  std::vector<std::string> lines;
  if (team < 1 || team > records::team::kLeagueTeams) return lines;
  const auto& club = L.teams.TeamTable[Z(team)];
  lines.push_back(platform::Trim(club.Get(records::team::City)) + " Usage Report");
  lines.emplace_back();
  // A club in neither form slot still gets the heading and the empty line, but no player lines.
  if (!FormSlot(shown)) return lines;
  const auto& rules = L.rules.LeagueRules;
  const int abPa = rules.Get(lr::AbPa), ipBf = rules.Get(lr::IpBf);
  const int seasonLength = rules.Get(lr::SeasonGames);
  const bool warnExceeded = rules.Get(lr::WarningExceededRealLife) == 1;
  const double played = club.Get(records::team::Wins) + club.Get(records::team::Losses);
  const int side = league::Game().SideTeamNumber[Z(shown.slot)];
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    const records::PlayerRecord& r = league::TeamLoader().GamePlayers[Z(shown.slot)][Z(p)];
    // Players are matched to the club the game has on this side; shown.club supplies only the
    // heading and the won-lost record.
    if (r.Get(pl::TeamNumber) != side) continue;
    const std::string name = platform::Trim(r.Get(pl::FirstName)) + " " + platform::Trim(r.Get(pl::LastName));
    auto say = [&](const char* text) { lines.push_back(name + text); };
    const int rest = r.Get(pl::InjuredUntilMonth);
    if (rules.Get(lr::WarningRest) == 1) {
      // The month field also carries rest codes above any calendar month: 99 to 101 give the
      // milder line, 102 and up the stronger.
      if (rest >= 102) say(" REALLY needs a day off.");
      else if (rest >= 99) say(" needs a day off.");
    }
    if (league::PitchCountLoad().CatcherNeedsRest[Z(shown.slot)][Z(p)] == 1 && rules.Get(lr::WarningCatcher) == 1)
      say(" needs a day off from catching!");
    // A real season the era table has no length for is judged as the league's own.
    const int year = r.Get(pl::Year), lg = r.Get(pl::League);
    const int era = league::IsEraSeason(year, lg) ? L.era.At(year, lg).Get(records::era::Games) : 0;
    double progress = 0, factor = 1;
    if (seasonLength != 0) {
      progress = played / seasonLength;
      // Scales real use to the league's season: 81 games against an era of 162 give 0.5, so 400
      // real at bats count as 200.
      factor = era > 0 ? static_cast<double>(seasonLength) / era : 1;
    } else if (era > 0) {
      progress = played / era;
    }
    // A 162-game league on a 140-game era would give 1.157, which is dropped for 1; 162 on 154
    // gives 1.05 and stays.
    if (factor < 0.1 || factor > 1.1) factor = 1;

    const int realGamesPitched = r.Pitching(1).Get(pi::Games);
    const int realOuts = r.Pitching(1).Get(pi::OutsPitched);
    // Any other value of the rule gives no batting alert.
    if (abPa == 0 || abPa == 1) {
      const double u1 = BattingUse(r, 1, abPa == 1) * factor, u2 = BattingUse(r, 2, abPa == 1);
      bool exceeded = false;
      // Four real games on the mound rule this line out, as do 30 or fewer scaled real at bats.
      if ((u1 > 0 || u2 > 0) && warnExceeded && u1 > 30 && u2 > u1 && realGamesPitched < 4) {
        say(abPa == 0 ? " has exceeded his real life AB." : " has exceeded his real life PA.");
        exceeded = true;
      }
      // `exceeded` keeps a player from getting the pace line on top of the exceeded one.
      const bool excluded = r.BattingExtra(1).Get(records::batting_extras::Games) < 10 ||
                            r.RealBattingTotals().Get(bl::AtBats) < 50 || realOuts > 5 || exceeded;
      if (!excluded && OnPace(u1, u2, progress))
        say(abPa == 0 ? " is on pace to exceed his real life AB." : " is on pace to exceed real life PA.");
    }
    auto pitchingUse = [&](int set) {
      const auto line = r.Pitching(set);
      // The division is done in ints before the cast, so 200 outs count as 66 innings.
      return ipBf == 0 ? static_cast<double>(line.Get(pi::OutsPitched) / 3) : static_cast<double>(line.Get(pi::BattersFaced));
    };
    const double u1 = pitchingUse(1) * factor, u2 = pitchingUse(2);
    bool exceeded = false;
    if ((u1 > 0 || u2 > 0) && warnExceeded && u1 > 20 && u2 > u1) {
      say(ipBf == 0 ? " has exceeded his real life IP." : " has exceeded his real life BF.");
      exceeded = true;
    }
    if (!(realGamesPitched < 10 || realOuts < 30 || exceeded) && OnPace(u1, u2, progress))
      say(ipBf == 0 ? " is on pace to exceed his real life IP." : " is on pace to exceed real life BF.");
  }
  return lines;
}

bool RestAllPitchersOneDay(LoadedClub shown) {
  if (league::Game().GameInProgress) {
    const char* m = "This function is not available during a game!";
    platform::ShowMessage(m, m);
    return false;
  }
  const char* q = "Rest all pitchers one day?";
  // The slot is tested first, so no question appears when there is no club to rest.
  if (!FormSlot(shown) || !platform::AskYesNo(q, q, true)) return false;
  for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
    records::PlayerRecord& r = league::TeamLoader().GamePlayers[Z(shown.slot)][Z(p)];
    // Runs from the oldest count down, so each is copied before it is overwritten: 90, 0, 15, 0
    // becomes 0, 90, 0, 15. Counting upwards would spread the first count over all four.
    for (std::size_t k = 4; k >= 2; --k) r.Set(pl::RecentPitches, k, r.Get(pl::RecentPitches, k - 1));
    r.Set(pl::RecentPitches, 1, 0);
  }
  ForgetKeptClub(shown.club);
  return true;
}

}  // namespace halvar::rosters
