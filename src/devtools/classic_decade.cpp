// Classic decades.
#include "devtools/classic_decade.h"

#include <algorithm>
#include <cmath>

#include "devtools/career_catalog.h"
#include "devtools/devtool_tools.h"
#include "devtools/extrapolate_season.h"
#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/history_folders.h"
#include "devtools/tool_window.h"
#include "engine/core/game_state.h"
#include "engine/manager/saved_lineups_builder.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/rules.h"
#include "league/files/team_slots.h"
#include "league/files/teams.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/ratings/default_manager.h"
#include "league/ratings/depth_charts.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/extra_player_record.h"
#include "records/league_rules_record.h"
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

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
// The form in which team codes are compared: trimmed and in upper case.
std::string Key(std::string_view text) { return platform::UCase(platform::Trim(text)); }

}  // namespace

// The codes it returns map to themselves, so applying it twice changes nothing. The tool relies on
// that: it converts the abbreviations once to match the catalog and again when it stores them in
// the team records. A code without a rule keeps its blanks, since only the comparison is trimmed.
std::string ClassicTeamCode(const std::string& abbreviation) {
  const std::string code = Key(abbreviation);
  if (code == "CHC") return "CHN";
  if (code == "CHW" || code == "CWS") return "CHA";
  if (code == "NYY") return "NYA";
  if (code == "NYM") return "NYN";
  if (code == "LAD") return "LAN";
  return platform::UCase(abbreviation);
}

namespace {

// A franchise's code in the league for a catalog code of the seasons `from`
// to `to`; an empty result drops the season.
struct FranchiseMove {
  // Both years are inclusive.
  std::string_view code;
  int from, to;
  std::string_view result;
};

// The first move of `code` in `year`, or nullptr.
template <std::size_t N>
const FranchiseMove* MoveOf(const FranchiseMove (&moves)[N], const std::string& code, int year) {
  // The first fitting row wins, so a row for a wide span must stand after the narrower ones of its
  // code. WSS becomes TEX in 1975, is dropped in 1995 and becomes WAS in 1965; with its last row
  // moved to the front it would be WAS in each of them.
  for (const FranchiseMove& m : moves)
    if (m.code == code && year >= m.from && year <= m.to) return &m;
  return nullptr;
}

constexpr int kEver = 9999;

// In the catalog's former codes.
constexpr FranchiseMove kClassicMoves[] = {
    {"FLA", 2010, 2019, "MIA"}, {"SFG", 2000, 2009, "SF"},  {"MON", 2000, 2009, "WAS"}, {"CAL", 1990, 1999, "ANA"},
    {"NYG", 1990, 1999, ""},    {"NYG", 1950, 1959, "SF"},  {"PHA", 1950, 1959, "KCA"}, {"SLB", 1950, 1959, "BAL"},
    {"BSN", 1950, 1959, "MBR"}, {"BRO", 1950, 1959, "LAN"}, {"SFN", 1960, 1969, "SF"},  {"KCA", 1960, 1969, "OAK"},
    {"KC", 1960, 1968, "OAK"},  {"KC", 0, 1959, "KCA"},     {"LAA", 1960, 1969, "CAL"}, {"LAA", 1990, 1999, "ANA"},
    {"MIL", 1960, 1969, "ATL"}, {"MBR", 1960, 1969, "ATL"}, {"WSS", 1990, 1999, ""},    {"WSS", 1970, 1979, "TEX"},
    {"WSS", 0, kEver, "WAS"}};

// The same moves in the codes the program's own seasons carry; Washington's
// 1960s club goes to the decade's end club of the city, as the former codes had it.
// The catalog codes the New York Giants by their city (NYG), whose franchise
// code (SF) no imported league has: theirs is SFN.
constexpr FranchiseMove kProgramMoves[] = {
    {"FLO", 2010, 2019, "MIA"}, {"NY1", 1950, 1959, "SFN"}, {"NYG", 1950, 1959, "SFN"}, {"PHA", 1950, 1959, "KC1"},
    {"SLA", 1950, 1959, "BAL"}, {"BSN", 1950, 1959, "MLN"}, {"KC1", 1960, 1969, "OAK"}, {"MLN", 1960, 1969, "ATL"},
    {"WS1", 1960, 1969, "WS2"}, {"WS2", 1970, 1979, "TEX"}};

}  // namespace

// Without a move the stored code comes back untouched, blanks and case included, so callers that
// compare it pass it through Key first.
std::string ClassicFranchiseCode(const std::string& stored, int year) {
  const FranchiseMove* m = MoveOf(kClassicMoves, Key(stored), year);
  return m ? std::string(m->result) : stored;
}

// Unlike the function above, this one returns the trimmed upper-case code when no move applies,
// ready to compare.
std::string ProgramFranchiseCode(const std::string& stored, int year) {
  const std::string code = Key(stored);
  const FranchiseMove* m = MoveOf(kProgramMoves, code, year);
  return m ? std::string(m->result) : code;
}

// Null has two meanings: with `dropped` set the season is to be left out on purpose, otherwise no
// club of the league matches. Callers test `dropped` first.
const ClassicTeam* ClassicTeamOfSeason(const std::vector<ClassicTeam>& teams, const std::string& stored, int year,
                                       bool* dropped) {
  const std::string franchise = ClassicFranchiseCode(stored, year);
  *dropped = franchise.empty();
  if (*dropped) return nullptr;
  // The former codes are tried in full before the program's codes. NYG in 1955 becomes SF in the
  // first round; if no club answers to that, the second round looks for SFN. Within a round a
  // club's own code goes before the code the catalog would use for it that year.
  for (const std::string& code : {Key(franchise), ProgramFranchiseCode(stored, year)}) {
    for (const ClassicTeam& t : teams)
      if (t.code == code) return &t;
    for (const ClassicTeam& t : teams)
      if (Key(CatalogTeamCode(t.code, t.city, year, t.number)) == code) return &t;
  }
  return nullptr;
}

const ClassicNameTables& ShippedClassicNameTables() {
  static const ClassicNameTables tables;  // no row names a person by hand
  return tables;
}

// Rates a season so that one player's seasons can be ranked. Outs pitched at least equal to
// at-bats make it a pitching season, otherwise it is a batting season. The two formulas are not on
// one scale, which matters for a player who has both kinds.
double ClassicSeasonValue(const PlayerRecord& p) {
  const auto b = p.RealBattingTotals();
  const auto x = p.BattingExtra(1);
  const auto pi = p.Pitching(1);
  const double ab = b.Get(bl::AtBats), outs = pi.Get(pl::OutsPitched);
  if (outs >= ab) {
    // A hitter with ten or more home runs who lands on the pitching side is worth 0 there, which
    // leaves his seasons with a higher value ahead of this one.
    if (b.Get(bl::HomeRuns) >= 10) return 0;
    // The added out keeps the divisor above zero when no outs were recorded. With 599 outs, 80
    // earned runs and 12 wins the average is 720 / 200 = 3.6, q is 74 + 6 = 80, and the value is
    // 599 * 80 / 90, about 532.
    double era = 9.0 * pi.Get(pl::EarnedRuns) / ((outs + 1) / 3);
    if (era > 10) era = 10;
    const double q = (11 - era) * 10 + pi.Get(pl::Wins) / 2.0;
    return outs * q / 3 / 30;
  }
  const double h = b.Get(bl::Hits), bb = b.Get(bl::Walks), hbp = b.Get(bl::HitByPitch);
  // Times on base less runners lost, multiplied by weighted bases and divided by plate
  // appearances. With 500 at-bats, 150 hits, 50 walks, 30 doubles, 5 triples, 20 home runs and
  // zeros elsewhere: 200 * (250 + 13) / 550, about 95.6.
  const double a = h + bb + hbp - x.Get(bx::CaughtStealing) - x.Get(bx::GroundedIntoDoublePlays);
  const double tb = h + b.Get(bl::Doubles) + 2.0 * b.Get(bl::Triples) + 3.0 * b.Get(bl::HomeRuns);
  double pa = ab + bb + hbp + b.Get(bl::SacrificeHits) + b.Get(bl::SacrificeFlies);
  if (pa < 1) pa = 1;
  const double v =
      a * (tb + 0.26 * (bb + hbp) + 0.52 * (x.Get(bx::StolenBases) + b.Get(bl::SacrificeHits) + b.Get(bl::SacrificeFlies))) / pa;
  // The floor keeps a poor or empty batting season just above a pitching season worth 0.
  return std::max(v, 0.01);
}

// Works in stages, each fed by the one before: value the seasons, find their clubs, group them
// into players, give each player one franchise, pick his best season there, then fill each club's
// places. The result holds indexes into `seasons`, so the caller must keep that vector unchanged
// while it uses them.
ClassicRosters SelectClassicRosters(const std::vector<PlayerRecord>& seasons, const std::vector<ClassicTeam>& teams) {
  const std::size_t n = seasons.size();
  std::vector<double> value(n);
  for (std::size_t i = 0; i < n; ++i) value[i] = ClassicSeasonValue(seasons[i]);
  // The team a season is coded for: the first of that code.
  std::vector<int> teamOf(n, -1);
  // A season whose code belongs to no club keeps -1 and counts toward no franchise.
  for (std::size_t i = 0; i < n; ++i) {
    const std::string code = Key(seasons[i].Get(pr::OriginalTeam));
    for (std::size_t t = 0; t < teams.size(); ++t)
      if (teams[t].code == code) {
        teamOf[i] = static_cast<int>(t);
        break;
      }
  }
  // Distinct players: the same name, born within three years.
  std::vector<int> playerOf(n, -1);
  int players = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (playerOf[i] >= 0) continue;
    const int m = players++;
    playerOf[i] = m;
    const auto name = [&](std::size_t k) {
      return platform::UCase(platform::Trim(seasons[k].Get(pr::FirstName)) + platform::Trim(seasons[k].Get(pr::LastName)));
    };
    const std::string nm = name(i);
    // The birth year is taken as season less age, which can shift a little between records. Each
    // later season is compared with the player's first one, not with its neighbour: if the first
    // gives 1925, seasons giving 1922 to 1928 join it, and one giving 1929 starts another player.
    const int born = seasons[i].Get(pr::Year) - seasons[i].Get(pr::Age);
    for (std::size_t k = i + 1; k < n; ++k)
      if (playerOf[k] < 0 && name(k) == nm && std::abs(seasons[k].Get(pr::Year) - seasons[k].Get(pr::Age) - born) <= 3)
        playerOf[k] = m;
  }
  const std::size_t T = teams.size(), P = static_cast<std::size_t>(players);
  // One flat table, a row of P players for each club; FG returns a reference so that the same
  // helper adds and reads.
  std::vector<double> franchiseGames(T * P);
  const auto FG = [&](std::size_t t, std::size_t p) -> double& { return franchiseGames[t * P + p]; };
  for (std::size_t i = 0; i < n; ++i)
    if (teamOf[i] >= 0)
      FG(Z(teamOf[i]), Z(playerOf[i])) +=
          seasons[i].BattingExtra(1).Get(bx::Games) + seasons[i].Pitching(1).Get(pl::Games);
  std::vector<int> franchise(P, -1);
  for (std::size_t p = 0; p < P; ++p) {
    double best = 0;
    for (std::size_t t = 0; t < T; ++t) {
      // Games are whole numbers, so a draw below 1 only settles ties. One draw is taken for each
      // pair of player and club, even at zero games; changing the loops or skipping pairs would
      // shift the later draws and change a repeated build.
      const double s = FG(t, p) + formulas::RandomValue();
      if (s > best) {
        best = s;
        franchise[p] = static_cast<int>(t);
      }
    }
  }
  std::vector<long long> bestSeason(P, -1);
  std::vector<double> bestValue(P, 0);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t p = Z(playerOf[i]);
    // An equal value passes, so the later of two equal seasons wins and a season worth 0 can still
    // be chosen. Seasons with other clubs are ignored, because the roster shows the player in his
    // franchise's colours.
    if (teamOf[i] != franchise[p] || value[i] < bestValue[p]) continue;
    bestValue[p] = value[i];
    bestSeason[p] = static_cast<long long>(i);
  }
  // Totals over the player's franchise seasons only. Index 0 is unused, so that positions keep
  // their numbers 1 to 9.
  std::vector<std::array<double, 10>> positionGames(P);
  std::vector<double> outsPitched(P);
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t p = Z(playerOf[i]);
    if (teamOf[i] != franchise[p]) continue;
    for (int k = 1; k <= 9; ++k) positionGames[p][Z(k)] += seasons[i].Fielding(k, 1).Get(fl::Games);
    outsPitched[p] += seasons[i].Pitching(1).Get(pl::OutsPitched);
  }
  // Games at a position in the chosen season that count a player as cover for it: ten for
  // catchers, five for infielders, three for outfielders. Positions below 2 are not looked up.
  static constexpr int kThreshold[10] = {0, 0, 10, 5, 5, 5, 5, 3, 3, 3};
  const auto names = league::BuiltInPositionNames();
  std::vector<bool> taken(P);
  ClassicRosters out;
  out.places.resize(T);
  int needed = 0;  // kept from place 32 of the team before, as places 23 and 24 find it
  for (std::size_t t = 0; t < T; ++t) {
    int takenCount[10] = {}, gamesTaken[10] = {};
    for (int s = 1; s <= kClassicRosterPlaces; ++s) {
      // From place 25 on, each place goes toward the position with the thinnest cover. Every
      // covering player weighs 100 and every five games weigh 1: one man with 50 games makes 110,
      // two men with 20 games between them make 204, so the first position is needed more. On
      // equal figures the higher position number wins.
      if (s >= 25) {
        double low = 999999999;
        for (int k = 2; k <= 9; ++k) {
          const double figure = takenCount[k] * 100 + gamesTaken[k] / 5.0;
          if (figure <= low) {
            low = figure;
            needed = k;
          }
        }
        // The last place is held for a catcher while the club has fewer than two, whatever the
        // figures above say.
        if (s == kClassicRosterPlaces && takenCount[2] < 2) needed = 2;
      }
      // Only a score above zero can win, so a place may stay empty and the club end up short. On
      // equal scores the earlier player keeps the place.
      double top = 0;
      long long chosen = -1;
      for (std::size_t p = 0; p < P; ++p) {
        if (franchise[p] != static_cast<int>(t) || taken[p] || bestSeason[p] < 0) continue;
        const auto& r = seasons[Z(static_cast<int>(bestSeason[p]))];
        const auto rb = r.RealBattingTotals();
        const auto rp = r.Pitching(1);
        // The best season must show real use: 100 at-bats and walks together, 100 outs pitched, or
        // 15 games pitched. A long career with the club does not make up for a thin best season.
        if (!(rb.Get(bl::AtBats) + rb.Get(bl::Walks) >= 100 || rp.Get(pl::OutsPitched) >= 100 || rp.Get(pl::Games) >= 15))
          continue;
        double score = 0;
        // Places 1 to 6 go by outs pitched for the franchise, and 7 to 14 by franchise games among
        // those with more than 100 such outs.
        if (s <= 6) {
          score = outsPitched[p];
        } else if (s <= 14) {
          if (outsPitched[p] > 100) score = FG(t, p);
        } else if (s <= 22) {
          // Places 15 to 22 stand for positions 2 to 9 in order: place 15 is position 2, place 22
          // is position 9.
          const int k = s - 13;
          if (outsPitched[p] < 20) score = positionGames[p][Z(k)];
          // The bonuses put regulars ahead of any plain games total, and they add up. A man with
          // 450 games at the position, 120 of them in his best season, scores 20450 if he pitched
          // fewer than 20 outs; one with 520 games but only 30 in his best season scores 520.
          if (positionGames[p][Z(k)] >= 100 && r.Fielding(k, 1).Get(fl::Games) >= 80) score += 10000;
          if (positionGames[p][Z(k)] >= 300 && r.Fielding(k, 1).Get(fl::Games) >= 40) score += 10000;
        } else {
          score = FG(t, p);
          // The remaining places go by franchise games, raised for men who played the needed
          // position in their best season. The test for 2 also covers the first club's places 23
          // and 24, where no position has been worked out yet.
          if (needed >= 2 && r.Fielding(needed, 1).Get(fl::Games) >= 3) score += 100 + r.Fielding(needed, 1).Get(fl::Games);
          if (s == kClassicRosterPlaces && takenCount[2] < 2 && needed == 2 && r.Fielding(2, 1).Get(fl::Games) >= 3)
            score += 10000;
        }
        if (score > top) {
          top = score;
          chosen = static_cast<long long>(p);
        }
      }
      if (chosen < 0) continue;
      taken[Z(static_cast<int>(chosen))] = true;
      const std::size_t r = Z(static_cast<int>(bestSeason[Z(static_cast<int>(chosen))]));
      for (int k = 2; k <= 9; ++k) {
        // Cover is counted from the chosen season, not from the decade's totals, because that
        // season is the one the club will play with. One man can count at several positions.
        const int g = seasons[r].Fielding(k, 1).Get(fl::Games);
        gamesTaken[k] += g;
        if (g >= kThreshold[k]) ++takenCount[k];
      }
      out.places[t].push_back(r);
    }
    const int added = static_cast<int>(out.places[t].size());
    const std::string city = platform::Trim(teams[t].city);
    if (added < kClassicRosterPlaces) out.report += city + " " + " " + std::to_string(added) + "  ";
    // Thin positions are named only for clubs with more than 25 players; a smaller club is already
    // reported by its count.
    if (added > 25)
      for (int k = 2; k <= 9; ++k)
        if (takenCount[k] < 2) out.report += city + "-" + names[Z(k)] + " ";
  }
  return out;
}

namespace {

// The two lists serve different targets: the seasons go into the league's player file, the renamed
// records back into the career catalog.
struct Intake {
  std::vector<PlayerRecord> seasons;
  std::vector<std::pair<long long, PlayerRecord>> renamed;  // catalog records whose names were fixed
};

// Clears what a season must not bring along from elsewhere and opens its availability to the whole
// year. The photo name is built from the player's names, so any name fix has to come first.
void SetIntakeFields(PlayerRecord& p) {
  p.Set(pr::AvailableFromMonth, 1);
  p.Set(pr::AvailableFromDay, 1);
  p.Set(pr::AvailableToMonth, 12);
  p.Set(pr::AvailableToDay, 31);
  for (std::size_t i = 1; i <= 5; ++i) {
    p.Set(pr::InactiveStartMonth, i, 0);
    p.Set(pr::InactiveStartDay, i, 0);
  }
  p.Set(pr::PhotoFile, platform::Trim(p.Get(pr::FirstName)) + "_" + platform::Trim(p.Get(pr::LastName)) + ".jpg");
  for (std::size_t i = 1; i <= 10; ++i) {
    p.Set(pr::SavedLineupOrder, i, 0);
    p.Set(pr::SavedLineupPosition, i, 0);
  }
  // The depth charts: rotation and bullpen roles, position depth, pinch-hit choice.
  const auto zero = [&p](std::size_t offset, std::size_t width) {
    std::fill_n(p.bytes.begin() + static_cast<std::ptrdiff_t>(offset), width, std::uint8_t{0});
  };
  zero(pr::PitchingDepth.offset, pr::PitchingDepth.kWidth);
  zero(pr::PositionDepth.offset, pr::PositionDepth.kWidth);
  zero(pr::PinchHitDepth.offset, pr::PinchHitDepth.kWidth);
}

}  // namespace

int ClassicDecadeTool(const DevtoolSettings& settings, DevtoolOutput& out) {
  const std::string text = settings.args.empty() ? std::string() : settings.args[0];
  // The argument is the decade's last year: 1959 takes in the seasons 1950 to 1959 and names the
  // decade "1950".
  const int year = static_cast<int>(platform::Val(text));
  if (year < 1880 || year > 2100) {
    out.Message("Give the decade's last year (1880 to 2100), as the year box holds it.");
    return 2;
  }
  auto& lg = league::League();
  if (year != lg.teams.TeamTable[1].Get(tr::Year)) {
    out.Message("Year Must Be" + std::to_string(year) + "!");
    return 1;
  }
  const std::string decade = std::to_string(year - 9);
  if (!out.Ask("Create BB Classics" + decade + "s?")) return 0;
  out.SetBusy(true);
  // For stops before the commit begins; its message says that nothing was changed, which holds
  // only up to there.
  const auto fail = [&out](const std::string& why) {
    out.SetBusy(false);
    out.Message(why + " Nothing was changed.");
    return 1;
  };

  // Everything is read and checked first: a stop changes nothing.
  const auto catalogBytes = platform::ReadWholeFile(platform::HostPath(CareerCatalogFile()));
  if (!catalogBytes) return fail("The career catalog " + CareerCatalogFile() + " could not be read.");
  std::string folder = lg.folders.LeagueFolder;
  // The trailing backslash has to go before the suffix is added, or "-Z" would name a folder
  // inside the league's folder and not the one beside it.
  if (!folder.empty() && folder.back() == '\\') folder.pop_back();
  const auto companion = league::leaguefile::InFolder(folder + "-Z\\", "Teamdata");
  const auto companionBytes = platform::ReadWholeFile(companion.host);
  if (!companionBytes) return fail("The companion season's team file " + companion.windowsPath + " could not be read.");
  std::vector<ClassicTeam> teams;
  for (int t = 1; t <= tr::kLeagueTeams; ++t) {
    const auto& team = lg.teams.TeamTable[Z(t)];
    // Only active clubs take part. Their codes are converted here so that they can be compared
    // with the catalog's seasons.
    if (team.Get(tr::Active) == 1) teams.push_back({t, Key(ClassicTeamCode(team.Get(tr::Abbreviation))), team.Get(tr::City)});
  }
  Intake intake;
  const auto records = static_cast<long long>(pr::RecordCount(catalogBytes->size()));
  const auto& fixes = ShippedClassicNameTables();
  for (long long r = 1; r <= records; ++r) {
    PlayerRecord p;
    league::leaguefile::GetRecord(*catalogBytes, pr::kRecordLength, r, p.span());
    const int y = p.Get(pr::Year);
    if (y < year - 9 || y > year) continue;
    const std::string full = platform::Trim(p.Get(pr::FirstName)) + " " + platform::Trim(p.Get(pr::LastName));
    bool renamed = false;
    for (const ClassicNameFix& fix : fixes.rows) {
      // Rows are matched against the name as it stood before any fix, and the loop goes on after a
      // match, so one row can mend the first name and another the last.
      if (fix.fullName != full || y < fix.fromYear || y > fix.toYear) continue;
      p.Set(fix.lastName ? pr::LastName : pr::FirstName, fix.replacement);
      renamed = true;
    }
    // Copied before the intake fields and the team code are changed, so the catalog gets back its
    // own record with only the names altered.
    if (renamed) intake.renamed.emplace_back(r, p);
    SetIntakeFields(p);
    bool dropped = false;
    const ClassicTeam* club = ClassicTeamOfSeason(teams, p.Get(pr::OriginalTeam), y, &dropped);
    // A dropped season is passed over quietly, while a code that fits no club stops the whole
    // build before anything is written.
    if (dropped) continue;
    if (!club) {
      p.Set(pr::OriginalTeam, ClassicFranchiseCode(p.Get(pr::OriginalTeam), y));
      return fail("Missing Player Abbrev - Team NOT Found In League: " + p.Get(pr::OriginalTeam) + "-" +
                  p.Get(pr::FirstName) + " " + platform::Trim(p.Get(pr::LastName)) + "  " + std::to_string(y) + ".");
    }
    // Coded as the league codes the club, whichever codes the catalog kept.
    p.Set(pr::OriginalTeam, club->code);
    intake.seasons.push_back(p);
  }
  if (intake.seasons.empty()) return fail("The catalog holds no season of the " + decade + "s.");

  // A build repeats: the franchise tie-break and the computer's lineups draw
  // from a source of their own seeded by the decade; the game's own sequence
  // is neither drawn from nor reseeded.
  const formulas::DisplayDraws decadeDraws(static_cast<std::uint64_t>(year));
  // The clubs' places index intake.seasons, so that list must not change from here on.
  const ClassicRosters rosters = SelectClassicRosters(intake.seasons, teams);

  auto& L = league::TeamLoader();
  // Clubs are handled one at a time in side 1, and each load replaces the club before it. Changes
  // to a club must therefore be saved before the next load.
  const auto load = [&](int club, std::string* why) {
    league::Game().SideTeamNumber[1] = club;
    if (league::LoadTeam(club, 1, engine::TheGame().Today)) return true;
    *why = "The club " + std::to_string(club) + " could not be loaded. " + lg.MessageText;
    return false;
  };
  const auto save = [&](int club, std::string* why) {
    if (league::SaveTeam(club, 1)) return true;
    *why = "The club " + std::to_string(club) + " could not be saved. " + lg.MessageText;
    return false;
  };
  const bool ok = tools::InLeagueCommit("classic decade", out, [&](std::string* why) {
    league::LoadLeagueTeams();
    // The abbreviations are settled first, because the roster step below copies them into each
    // player's team code.
    for (const auto& t : teams) {
      if (!load(t.number, why)) return false;
      auto& team = lg.teams.TeamTable[Z(t.number)];
      team.Set(tr::Abbreviation, ClassicTeamCode(team.Get(tr::Abbreviation)));
      if (!save(t.number, why)) return false;
    }
    if (!league::SaveLeagueTeams()) {
      *why = "The team file could not be written.";
      return false;
    }
    // Rosters are emptied and saved before the player file is, so that no saved club still points
    // at a record that is gone.
    for (const auto& t : teams) {
      if (!load(t.number, why)) return false;
      auto& team = lg.teams.TeamTable[Z(t.number)];
      for (std::size_t q = 1; q <= 100; ++q) {
        team.Set(tr::RosterRecordNumbers, q, 0);
        L.GamePlayers[1][q].Set(pr::TeamNumber, 0);
      }
      team.Set(tr::ManagerName, "");
      team.Set(tr::RealWins, 0);
      team.Set(tr::RealLosses, 0);
      if (!save(t.number, why)) return false;
    }
    const auto players = league::leaguefile::InLeagueFolder(pr::kFileName);
    if (!platform::WriteFileAtomically(players.host, "")) {
      *why = "The player file " + players.windowsPath + " could not be emptied.";
      return false;
    }
    if (!intake.renamed.empty()) {
      platform::RecordFile catalog(platform::HostPath(CareerCatalogFile()), pr::kRecordLength);
      for (const auto& [r, p] : intake.renamed)
        if (!catalog.Write(r, p.span())) {
          *why = "The catalog " + CareerCatalogFile() + " could not be written.";
          return false;
        }
    }
    // Runs on across the clubs, so no two players share a record: if the first club takes 32, the
    // second starts at 33.
    int recordNumber = 0;
    for (std::size_t t = 0; t < teams.size(); ++t) {
      const int club = teams[t].number;
      out.Progress(" " + std::to_string(club) + " " + platform::Trim(teams[t].city));
      if (!load(club, why)) return false;
      auto& team = lg.teams.TeamTable[Z(club)];
      for (const std::size_t r : rosters.places[t]) {
        ++recordNumber;
        std::size_t q = 1;
        while (q <= 100 && team.Get(tr::RosterRecordNumbers, q) != 0) ++q;
        if (q > 100) break;
        team.Set(tr::RosterRecordNumbers, q, recordNumber);
        auto& p = L.GamePlayers[1][q];
        // The whole season is copied in first and the league's own fields are set afterwards; the
        // other way round the copy would overwrite them.
        p = intake.seasons[r];
        p.Set(pr::TeamNumber, club);
        p.Set(pr::RecordNumber, recordNumber);
        p.Set(pr::OriginalTeam, team.Get(tr::Abbreviation));
        L.GamePlayers2[1][q].Set(records::player_extra::NicknameMark, 0);
      }
      if (!save(club, why)) return false;
    }
    for (const auto& t : teams)
      if (!load(t.number, why) || !save(t.number, why)) return false;
    league::Game().GameInProgress = false;
    // The lineups and depth charts are built only now, when each club can be loaded with its full
    // new roster. The lineups use the decade's draws, so the order of the clubs is part of the
    // result.
    for (const auto& t : teams) {
      if (!load(t.number, why)) return false;
      feeds::ClearClubDailyLineups(t.number);
      for (std::size_t q = 1; q <= 100; ++q) {
        L.GamePlayers[1][q].BattingExtra(3).Set(bx::Games, 0);
        L.GamePlayers[1][q].Pitching(3).Set(pl::Games, 0);
      }
      engine::BuildComputerSavedLineups(1);
      league::SetDefaultManagerPreferences(t.number);
      league::SetEraStrategyDefaults(t.number);
      league::BuildPositionDepthChart(t.number, 1);
      league::BuildPitchingDepthChart(t.number, 1);
      league::BuildPinchHittingDepthChart(t.number, 1);
      if (!save(t.number, why)) return false;
    }
    league::LoadLeagueRules();
    auto& rules = lg.rules.LeagueRules;
    rules.Set(lr::UseDailyLineups, 0);
    rules.Set(lr::RosterLimitMark, 0);  // the option defaults are set again at the next load
    rules.Set(lr::PostGameInjury, 1);
    rules.Set(lr::OneGameInjury, 1);
    rules.Set(lr::Injuries, "Y");
    if (!league::SaveLeagueRules()) {
      *why = "The league rules could not be written.";
      return false;
    }
    league::LoadAddressBook();
    lg.records.AddressBook[1].Set(records::address_book::LeagueName, "Classic " + decade + "s Baseball");
    if (!league::SaveAddressBook()) {
      *why = "The address book could not be written.";
      return false;
    }
    // Brings in the manager names and real records that were blanked earlier. Clubs are matched by
    // city as stored, among the companion's active teams; a club without a match keeps the empty
    // name and zeros, and if several match, the last one stays.
    for (const auto& t : teams) {
      if (!load(t.number, why)) return false;
      auto& team = lg.teams.TeamTable[Z(t.number)];
      for (long long i = 1; i <= tr::kLeagueTeams; ++i) {
        records::TeamRecord c;
        league::leaguefile::GetRecord(*companionBytes, records::TeamRecord::kRecordLength, i, c.span());
        if (c.Get(tr::City) != team.Get(tr::City) || c.Get(tr::Active) != 1) continue;
        team.Set(tr::ManagerName, c.Get(tr::ManagerName));
        team.Set(tr::RealWins, c.Get(tr::RealWins));
        team.Set(tr::RealLosses, c.Get(tr::RealLosses));
      }
      if (!save(t.number, why)) return false;
    }
    // Last, the saved lineups once more on team slot 1 as the last club
    // left it; nothing is saved after it.
    engine::BuildComputerSavedLineups(1);
    return true;
  });
  out.SetBusy(false);
  if (!ok) return 1;
  ToolWindow().ClassicLabelText = rosters.report;
  out.Message(rosters.report);
  return 0;
}

}  // namespace halvar::devtools
