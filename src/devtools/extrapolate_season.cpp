// The 162-game extrapolation.
#include "devtools/extrapolate_season.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "devtools/devtool_tools.h"
#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/league_player_tools.h"
#include "engine/core/game_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/files/league_file_io.h"
#include "league/loader/load_manager_records.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/league_rules_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/team_record.h"

namespace halvar::devtools {

namespace pr = records::player;
namespace bl = records::batting_line;
namespace bx = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
namespace tr = records::team;
namespace lr = records::league_rules;
using records::PlayerRecord;

namespace {

// Stretches a short season to 162 games by multiplying real counts. ExtrapolateSeasonTool asks
// first, then runs ExtrapolateLeague as one commit, which scales the players, then the clubs'
// won-lost, then clears the stored daily lineups and sets the league rules. The players have to
// come before the clubs, because RealGames reads the won-lost that the club step replaces with one
// of 162 games. The work stops at the first problem, whose text is passed up through `problem`.
constexpr double kHalf = 0.5;
constexpr int kAlreadyExtrapolatedGames = 150;

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Remembers the first failure: after it Scale does nothing more, so `problem` keeps that message
// and the caller can test ok() once after a long run of calls. The record and the string must
// outlive the object.
class Scaler {
 public:
  Scaler(const PlayerRecord& p, double f, long long n, std::string* problem) : p_(p), f_(f), n_(n), problem_(problem) {}
  template <class View, class Field>
  void Scale(View line, const Field& field, const char* name) {
    if (!ok_) return;
    // Halves round up: 7 at a factor of 2.7 is 18.9, plus 0.5 is 19.4, floored to 19.
    const double value = std::floor(f_ * line.Get(field) + kHalf);
    // Tested while still a double, so a value too large for the field ends the work instead of
    // being cut to fit.
    if (value > Largest(field)) {
      *problem_ = "The " + std::string(name) + " of " + PlayerNamed(p_, n_) + " would be " +
                  std::to_string(static_cast<long long>(value)) + ", more than the field holds (" +
                  std::to_string(Largest(field)) + ").";
      ok_ = false;
      return;
    }
    line.Set(field, static_cast<int>(value));
  }
  bool ok() const { return ok_; }

 private:
  const PlayerRecord& p_;
  double f_;
  long long n_;
  std::string* problem_;
  bool ok_ = true;
};

// Also used for the lines a pitcher allowed, which have the same fields. The view is passed by
// value but writes into the record it was taken from.
template <class View>
void ScaleBattingLine(Scaler& s, View line) {
  s.Scale(line, bl::AtBats, "at bats");
  s.Scale(line, bl::Hits, "hits");
  s.Scale(line, bl::Doubles, "doubles");
  s.Scale(line, bl::Triples, "triples");
  s.Scale(line, bl::HomeRuns, "home runs");
  s.Scale(line, bl::RunsBattedIn, "runs batted in");
  s.Scale(line, bl::Walks, "walks");
  s.Scale(line, bl::Strikeouts, "strikeouts");
  s.Scale(line, bl::SacrificeHits, "sacrifice hits");
  s.Scale(line, bl::SacrificeFlies, "sacrifice flies");
  s.Scale(line, bl::HitByPitch, "hit by pitch");
  s.Scale(line, bl::IntentionalWalks, "intentional walks");
}

// The sum of the two hands' lines, checked against each field.
bool SumLines(PlayerRecord& p, bool batting, long long n, std::string* problem) {
  // The total is the sum of the rounded hands, not a scaled total, so the parts still add up: 2
  // and 2 at 2.7 become 5 and 5, giving 10, where 4 scaled directly would give 11.
  const auto left = batting ? p.Batting(1) : p.PitchingAllowed(1);
  const auto right = batting ? p.Batting(4) : p.PitchingAllowed(4);
  auto total = batting ? p.RealBattingTotals() : p.RealPitchingTotals();
  bool ok = true;
  auto sum = [&](const auto& field, const char* name) {
    const int value = left.Get(field) + right.Get(field);
    if (ok && value > Largest(field)) {
      *problem = "The total " + std::string(name) + " of " + PlayerNamed(p, n) + " would be " + std::to_string(value) +
                 ", more than the field holds (" + std::to_string(Largest(field)) + ").";
      ok = false;
    }
    // Fields ahead of the failing one are already written, so the caller must pass a copy that it
    // drops on false.
    if (ok) total.Set(field, value);
  };
  sum(bl::AtBats, "at bats");
  sum(bl::Hits, "hits");
  sum(bl::Doubles, "doubles");
  sum(bl::Triples, "triples");
  sum(bl::HomeRuns, "home runs");
  sum(bl::RunsBattedIn, "runs batted in");
  sum(bl::Walks, "walks");
  sum(bl::Strikeouts, "strikeouts");
  sum(bl::SacrificeHits, "sacrifice hits");
  sum(bl::SacrificeFlies, "sacrifice flies");
  sum(bl::HitByPitch, "hit by pitch");
  sum(bl::IntentionalWalks, "intentional walks");
  return ok;
}

// A club's real games, which divide its players' factor and its own.
int RealGames(int club) {
  const auto& t = league::League().teams.TeamTable[Z(club)];
  return t.Get(tr::RealWins) + t.Get(tr::RealLosses);
}


bool ExtrapolateLeague(std::string* problem) {
  // Every divisor is checked first: a club a player names, or an active one,
  // without real games has no factor, and nothing is written.
  const auto& teams = league::League().teams.TeamTable;
  for (int club = 1; club <= tr::kLeagueTeams; ++club) {
    if (teams[Z(club)].Get(tr::Active) == 1 && RealGames(club) <= 0) {
      *problem = "The club " + platform::Trim(teams[Z(club)].Get(tr::City)) + " (" + std::to_string(club) +
                 ") has no real games to scale by.";
      return false;
    }
  }
  const bool players = ChangeLeaguePlayers(
      [&teams](PlayerRecord& p, long long n, std::string* why) {
        const int club = p.Get(pr::TeamNumber);
        const bool inLeague = club >= 1 && club <= tr::kLeagueTeams;
        // The loop above tested only active clubs; a player can still name an inactive one, whose
        // zero games would be the divisor.
        if (inLeague && RealGames(club) <= 0) {
          *why = PlayerNamed(p, n) + " is of the club " + platform::Trim(teams[Z(club)].Get(tr::City)) +
                 ", which has no real games to scale by.";
          return false;
        }
        // A club of 108 games gives 1.5; a team number outside the league gives 162 / 60 = 2.7.
        // The cast keeps this from being an integer division, which would turn 2.7 into 2.
        const double factor = double(kExtrapolatedGames) / (inLeague ? RealGames(club) : kUnknownClubGames);
        return ExtrapolatePlayer(p, factor, n, why);
      },
      problem);
  if (!players) return false;
  // The clubs after their players, whose factors took the won-lost as it was.
  for (int club = 1; club <= tr::kLeagueTeams; ++club) {
    if (teams[Z(club)].Get(tr::Active) != 1) continue;
    league::Game().SideTeamNumber[1] = club;
    if (!league::LoadTeam(club, 1, engine::TheGame().Today)) {
      *problem = "The club " + std::to_string(club) + " could not be loaded. " + league::League().MessageText;
      return false;
    }
    auto& t = league::League().teams.TeamTable[Z(club)];
    // Taken before either field is set, as RealGames adds up both.
    const double q = double(kExtrapolatedGames) / RealGames(club);
    const int wins = static_cast<int>(std::floor(t.Get(tr::RealWins) * q + kHalf));
    t.Set(tr::RealWins, wins);
    // Losses are what is left of 162, not rounded on their own: 55-53 at 1.5 is 82.5 and 79.5,
    // which would round to 83-80, one game too many. This gives 83-79.
    t.Set(tr::RealLosses, kExtrapolatedGames - wins);
    if (!league::SaveTeam(club, 1)) {
      *problem = "The club " + std::to_string(club) + " could not be saved. " + league::League().MessageText;
      return false;
    }
  }
  // The stored daily lineups of every active club, once all clubs are saved.
  if (!feeds::ClearDailys(problem)) return false;
  league::LoadLeagueRules();
  auto& rules = league::League().rules.LeagueRules;
  // Daily lineups go off because the stored ones were just cleared, and transaction dates because
  // ExtrapolatePlayer has made every player available all year.
  rules.Set(lr::UseDailyLineups, 0);
  rules.Set(lr::UseTransactionDates, 0);
  rules.Set(lr::SeasonGames, kExtrapolatedGames);
  if (!league::SaveLeagueRules()) {
    *problem = "The league rules could not be written.";
    return false;
  }
  return true;
}

}  // namespace

// The work is done on the copy `c`, which replaces `p` only at the end; until then `p` also
// supplies the name for the messages.
bool ExtrapolatePlayer(PlayerRecord& p, double factor, long long number, std::string* problem) {
  PlayerRecord c = p;
  Scaler s(p, factor, number, problem);
  ScaleBattingLine(s, c.Batting(1));
  ScaleBattingLine(s, c.Batting(4));
  const auto extra = c.BattingExtra(1);
  s.Scale(extra, bx::Runs, "runs");
  s.Scale(extra, bx::Games, "games");
  s.Scale(extra, bx::GroundedIntoDoublePlays, "double plays grounded into");
  s.Scale(extra, bx::StolenBases, "stolen bases");
  s.Scale(extra, bx::CaughtStealing, "caught stealing");
  ScaleBattingLine(s, c.PitchingAllowed(1));
  ScaleBattingLine(s, c.PitchingAllowed(4));
  const auto pitching = c.Pitching(1);
  s.Scale(pitching, pl::Games, "pitching games");
  s.Scale(pitching, pl::GamesStarted, "games started");
  s.Scale(pitching, pl::CompleteGames, "complete games");
  s.Scale(pitching, pl::GamesFinished, "games finished");
  s.Scale(pitching, pl::OutsPitched, "outs pitched");
  s.Scale(pitching, pl::BattersFaced, "batters faced");
  s.Scale(pitching, pl::RunsAllowed, "runs allowed");
  s.Scale(pitching, pl::EarnedRuns, "earned runs");
  s.Scale(pitching, pl::Shutouts, "shutouts");
  s.Scale(pitching, pl::WildPitches, "wild pitches");
  s.Scale(pitching, pl::Balks, "balks");
  s.Scale(pitching, pl::Wins, "wins");
  s.Scale(pitching, pl::Losses, "losses");
  s.Scale(pitching, pl::Saves, "saves");
  s.Scale(pitching, pl::DoublePlaysInduced, "double plays induced");
  for (int pos = 1; pos <= 9; ++pos) {
    const auto f = c.Fielding(pos, 1);
    s.Scale(f, fl::Games, "fielding games");
    s.Scale(f, fl::Putouts, "putouts");
    s.Scale(f, fl::Assists, "assists");
    s.Scale(f, fl::DoublePlays, "double plays");
    s.Scale(f, fl::TriplePlays, "triple plays");
    s.Scale(f, fl::Errors, "errors");
  }
  if (!s.ok()) return false;
  // Not part of a line view, so it is scaled here with the same rounding. The ok() test has to
  // come first, or this message could replace the Scaler's.
  const double passed = std::floor(factor * c.Get(pr::PassedBalls, 1) + kHalf);
  // A byte of the record, as every other byte field a checked maximum of 255.
  if (passed > std::numeric_limits<std::uint8_t>::max()) {
    *problem = "The passed balls of " + PlayerNamed(p, number) + " would be " +
               std::to_string(static_cast<long long>(passed)) + ", more than the field holds (255).";
    return false;
  }
  c.Set(pr::PassedBalls, 1, static_cast<int>(passed));
  // The totals need both hands already scaled. The || stops at the first failure, so its message
  // stays.
  if (!SumLines(c, true, number, problem) || !SumLines(c, false, number, problem)) return false;
  c.Set(pr::AvailableFromMonth, 1);
  c.Set(pr::AvailableFromDay, 1);
  c.Set(pr::AvailableToMonth, 12);
  c.Set(pr::AvailableToDay, 31);
  c.Set(pr::OriginalTeam, std::string("   "));
  c.Set(pr::AcquiredFromTeam, std::string("   "));
  c.Set(pr::OriginalTeamMark, 99);
  c.Set(pr::DraftRound, 0);
  c.Set(pr::StatsIncludePreviousTeam, 0);
  p = c;
  return true;
}

// Gives 1 only for a failed commit; a season already done or a refused question is a normal end
// with 0.
int ExtrapolateSeasonTool(const DevtoolSettings&, DevtoolOutput& out) {
  const auto& first = league::League().teams.TeamTable[1];
  // When club 1 is active, a finished run leaves it at exactly 162 games, over this limit, so a
  // second run stops here and does not scale the counts again.
  if (first.Get(tr::RealWins) + first.Get(tr::RealLosses) > kAlreadyExtrapolatedGames) {
    out.Message(platform::Trim(first.Get(tr::City)) + " already updated! ");
    return 0;
  }
  if (!out.Ask("Create 162 Game Set?")) return 0;
  out.SetBusy(true);
  const bool ok = tools::InLeagueCommit("162-game extrapolation", out, ExtrapolateLeague);
  // Cleared before the result is looked at, so that a failure does not leave the window busy.
  // InLeagueCommit shows the problem itself.
  out.SetBusy(false);
  if (!ok) return 1;
  out.Message("162 done!");
  return 0;
}

}  // namespace halvar::devtools
