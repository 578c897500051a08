// The chance grid and match-up draw commands of the headless program.
#include "devtools/finder_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "devtools/club_argument.h"

#include "engine/finder/finder.h"
#include "engine/finder/setup.h"
#include "engine/pitch/game_setup.h"
#include "engine/core/result_codes.h"
#include "engine/pitch/stand_in_lineup.h"
#include "league/files/command_words.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/team_record.h"

namespace halvar::devtools {

namespace {

// A negative index becomes 0 instead of wrapping to a huge unsigned value. There is no upper
// bound, so callers must check that themselves.
std::size_t Z(int v) { return static_cast<std::size_t>(v < 0 ? 0 : v); }

// A sign or a blank makes the answer false, so "-5" is treated as a name and not as a number.
bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// The text stays in code page 1252, as the records hold it; Out converts it when it is printed.
std::string ClubName(int team) {
  const auto& t = league::League().teams.TeamTable[Z(team)];
  return platform::Trim(t.Get(records::team::City)) + " " + platform::Trim(t.Get(records::team::Nickname));
}

// Puts `player` into batting slot `slot` of `side`, swapping with the slot
// he held, or taking the slot's place when he was not in the order.
void PlaceInSlot(engine::GameState& g, int side, int slot, int player) {
  // Index 0 is not searched. Swapping the fielding positions along with the players keeps each man
  // at his own position, and nobody appears twice in the order. A newcomer takes over the slot's
  // stored position along with the slot.
  auto& order = g.BattingOrder[Z(side)];
  for (std::size_t k = 1; k < order.size(); ++k)
    if (order[k] == player && static_cast<int>(k) != slot) {
      std::swap(order[k], order[Z(slot)]);
      std::swap(g.SlotPositions[Z(side)][k], g.SlotPositions[Z(side)][Z(slot)]);
      return;
    }
  order[Z(slot)] = player;
}

// The most plate appearances one match-up run draws.
constexpr long long kMostDraws = 10'000'000;

// Parses the command's words into a request; "" on success.
std::string ParseRequest(const std::vector<std::string>& args, MatchupRequest& r, int* draws) {
  // Words starting with "--" take the next word as their value, whatever it looks like; the rest
  // are collected in order, so options may stand anywhere between the club and player words.
  std::vector<std::string> plain;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a.rfind("--", 0) == 0) {
      if (i + 1 >= args.size()) return a + " needs a value";
      const std::string v = args[++i];
      // Each number within what its option can take, so none runs as another value.
      struct Bound {
        const char* option;
        long long low, high;
      };
      // The bases option is missing here because its value is text; SetUpMatchup checks its
      // digits.
      static constexpr Bound kBounds[] = {{"--park", 0, 1000},  {"--inning", 1, engine::kMaxInnings},
                                          {"--outs", 0, 2},     {"--balls", 0, 3},
                                          {"--strikes", 0, 2},  {"--draws", 1, kMostDraws}};
      int n = 0;
      for (const Bound& b : kBounds) {
        if (a != b.option) continue;
        const auto value = league::WholeNumberIn(v, b.low, b.high);
        if (!value) return league::WholeNumberProblem(a, v, b.low, b.high);
        n = static_cast<int>(*value);
      }
      // A null `draws` means the command takes no number of draws, so there --draws ends as an
      // unknown option. For the bases, "-" and "0" both mean empty.
      if (a == "--park") r.park = n;
      else if (a == "--inning") r.inning = n;
      else if (a == "--outs") r.outs = n;
      else if (a == "--balls") r.balls = n;
      else if (a == "--strikes") r.strikes = n;
      else if (a == "--bases") r.bases = v == "-" || v == "0" ? std::string() : v;
      else if (a == "--draws" && draws) *draws = n;
      else return "unknown option " + a;
    } else {
      plain.push_back(a);
    }
  }
  // A fifth plain word is the number of draws, and being read last it overrides --draws. It is
  // removed so that exactly four words remain for the check below.
  if (plain.size() == 5 && draws && AllDigits(plain[4])) {
    const auto value = league::WholeNumberIn(plain[4], 1, kMostDraws);
    if (!value) return league::WholeNumberProblem("the number of draws", plain[4], 1, kMostDraws);
    *draws = static_cast<int>(*value);
    plain.pop_back();
  }
  if (plain.size() != 4) return "needs <batting team> <batter> <pitching team> <pitcher>";
  r.battingTeam = ClubFromArgument(plain[0]);
  if (r.battingTeam == 0) return NoClubMessage(plain[0]);
  // Names arrive as UTF-8 and are converted to the records' code page, or an accented name would
  // not match.
  r.batter = platform::Utf8ToCp1252(plain[1]);
  r.pitchingTeam = ClubFromArgument(plain[2]);
  if (r.pitchingTeam == 0) return NoClubMessage(plain[2]);
  r.pitcher = platform::Utf8ToCp1252(plain[3]);
  if (draws && *draws < 1) return "the number of draws must be at least 1";
  return "";
}

std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Reads the finder's and the game's current state, not the request alone, so it has to run after
// ComputeChances and, for drawn match-ups, after the state has been restored.
void PrintHeader(const MatchupRequest& r) {
  const auto& f = engine::Finder();
  const auto& g = engine::TheGame();
  std::printf("Batter:  %s (%s, %d/%d)\n", Out(f.BatterName).c_str(), Out(ClubName(r.battingTeam)).c_str(), f.BatterYear,
              f.BatterLeague);
  std::printf("Pitcher: %s (%s, %d/%d)\n", Out(f.PitcherName).c_str(), Out(ClubName(r.pitchingTeam)).c_str(),
              f.PitcherYear, f.PitcherLeague);
  std::printf("Hands:   %s   Park: %d   Inning %d, %d out, count %d-%d, bases %s\n", f.MatchupHands.c_str(),
              league::Game().ParkIndex, g.Inning, g.Outs, g.Balls, g.Strikes,
              g.BasesOccupied.empty() ? "empty" : g.BasesOccupied.c_str());
  if (!f.EraFallbackNote.empty()) std::printf("Era:     %s\n", f.EraFallbackNote.c_str());
}

}  // namespace

// Returns the roster place, or 0 when nobody fits. The club must already be loaded into `slot`.
int FindPlayer(int slot, const std::string& name) {
  const auto& players = league::TeamLoader().GamePlayers[Z(slot)];
  // A number is a roster place and nothing else: out of range or on an empty place it gives 0,
  // without a search by name.
  if (AllDigits(name)) {
    const int index = std::atoi(name.c_str());
    return index >= 1 && index <= league::kRosterPlaceCount && !platform::Trim(players[Z(index)].Get(records::player::LastName)).empty()
               ? index
               : 0;
  }
  const std::string want = platform::UCase(platform::Trim(name));
  for (int i = 1; i <= league::kRosterPlaceCount; ++i) {
    const std::string last = platform::UCase(platform::Trim(players[Z(i)].Get(records::player::LastName)));
    const std::string first = platform::UCase(platform::Trim(players[Z(i)].Get(records::player::FirstName)));
    // Empty places are skipped, since an empty `want` would otherwise match the first of them.
    if (last.empty()) continue;
    // The comparison ignores case, and the lowest place wins: with two Smiths, "smith" finds the
    // first, and "john smith" tells them apart.
    if (want == last || want == first + " " + last) return i;
  }
  return 0;
}

// Takes `given` in code page 1252 and returns UTF-8, unlike SetUpMatchup, whose messages the
// caller converts. The list holds only players whose team number is `club`, each with the place
// FindPlayer accepts.
std::string NoPlayerMessage(int slot, int club, std::string_view given) {
  const auto& players = league::TeamLoader().GamePlayers[Z(slot)];
  std::string taken;
  for (int i = 1; i <= league::kRosterPlaceCount; ++i) {
    const std::string last = platform::Trim(players[Z(i)].Get(records::player::LastName));
    if (last.empty() || players[Z(i)].Get(records::player::TeamNumber) != club) continue;
    taken += (taken.empty() ? "" : ", ") + std::to_string(i) + " " + last;
  }
  std::string code;
  // The club number is checked before it indexes the team table; outside the league the message
  // goes without an abbreviation.
  if (club >= 1 && club <= records::team::kLeagueTeams)
    code = platform::Trim(league::League().teams.TeamTable[Z(club)].Get(records::team::Abbreviation));
  return "no player '" + platform::Cp1252ToUtf8(std::string(given)) + "' on club " + std::to_string(club) +
         (code.empty() ? "" : " (" + platform::Cp1252ToUtf8(code) + ")") +
         (taken.empty() ? std::string("; the club has no players")
                        : "; give a roster place or a last name (or first and last): " + platform::Cp1252ToUtf8(taken));
}


// Turns a request into a game standing at the wanted situation: the batting club is the visitor on
// side 1, the pitching club the home side 2. Returns "" on success, else a message in code page
// 1252. Clubs, situation and bases are checked first, so a request refused there leaves the
// current game as it was.
std::string SetUpMatchup(const MatchupRequest& r) {
  const auto validTeam = [](int t) {
    return t >= 1 && t <= records::team::kLeagueTeams &&
           !platform::Trim(league::League().teams.TeamTable[Z(t)].Get(records::team::City)).empty();
  };
  if (!validTeam(r.battingTeam)) return "no club " + std::to_string(r.battingTeam) + " in the league";
  if (!validTeam(r.pitchingTeam)) return "no club " + std::to_string(r.pitchingTeam) + " in the league";
  if (r.inning < 1 || r.inning > engine::kMaxInnings || r.outs < 0 || r.outs > 2 || r.balls < 0 || r.balls > 3 ||
      r.strikes < 0 || r.strikes > 2)
    return "the situation is out of range (inning 1-99, outs 0-2, balls 0-3, strikes 0-2)";
  for (char c : r.bases)
    if (c < '1' || c > '3') return "bases are given as digits 1 to 3";

  engine::GameSetUp setUp;
  setUp.visitor = r.battingTeam;
  setUp.home = r.pitchingTeam;
  setUp.park = r.park;
  const engine::GameSetUpResult made = engine::SetUpGame(setUp);
  switch (made.fault) {
    case engine::GameSetUpFault::None:
      break;
    case engine::GameSetUpFault::NoSuchClub:
      return "no club " + std::to_string(made.team) + " in the league";
    case engine::GameSetUpFault::ClubNotLoaded:
      return made.side == 1 ? "the batting club could not be loaded" : "the pitching club could not be loaded";
    case engine::GameSetUpFault::TooFewPlayers:
      return "a club has too few players for a lineup";
    case engine::GameSetUpFault::SameClub:  // the engine's set-up takes one club twice
      break;
  }
  // Players can be looked up only now, because the set-up is what puts the two clubs into slots 1
  // and 2.
  const int batter = FindPlayer(1, r.batter);
  const int pitcher = FindPlayer(2, r.pitcher);
  if (batter == 0 || pitcher == 0) {
    // The game is already set up at this point, so a failed lookup takes back its in-progress mark
    // before returning.
    league::Game().GameInProgress = false;
    return batter == 0 ? "no batter '" + r.batter + "' on " + ClubName(r.battingTeam)
                       : "no pitcher '" + r.pitcher + "' on " + ClubName(r.pitchingTeam);
  }

  engine::GameState& g = engine::TheGame();
  g.GameUnderway = true;
  g.GameOver = false;
  // The batter goes to the top of the order and the slot pointer to 1, so he is up and the slots
  // behind him can supply the runners.
  PlaceInSlot(g, 1, 1, batter);
  g.BattingSlot[1] = 1;
  // The pitcher takes position 1 and, where the pitcher bats, his slot.
  const int starter = g.FieldersByPosition[2][1];
  // Slot 10 is searched too. If the starter is not in the order nothing changes; the test for 0
  // keeps empty slots from being filled with the pitcher.
  for (std::size_t k = 1; k <= 10; ++k)
    if (g.BattingOrder[2][k] == starter && starter != 0) g.BattingOrder[2][k] = pitcher;
  g.FieldersByPosition[2][1] = pitcher;
  g.PitchersUsed[2][1] = pitcher;
  g.PitchersUsedCount[2] = 1;
  g.Inning = r.inning;
  g.Outs = r.outs;
  g.Balls = r.balls;
  g.Strikes = r.strikes;
  // Runners are the next batters of the order.
  g.RunnerOnBase = {};
  std::string digits;
  // Base b gets the man from slot b + 1: first base slot 2, third base slot 4, so the batter in
  // slot 1 is never a runner. Building the digits in base order also tidies the input: "31"
  // becomes "13" and "11" becomes "1".
  for (int b = 1; b <= 3; ++b)
    if (r.bases.find(static_cast<char>('0' + b)) != std::string::npos) {
      g.RunnerOnBase[Z(b)] = g.BattingOrder[1][Z(b + 1)];
      digits += static_cast<char>('0' + b);
    }
  g.BasesOccupied = digits;
  g.CurrentBatter = batter;
  g.CurrentPitcher = pitcher;
  return "";
}

// Copies the game, the finder and the daily status as they stand, so it must be created after the
// match-up is set up; those copies are what each draw starts from.
MatchupDraws::MatchupDraws()
    : game_(engine::TheGame()), finder_(engine::Finder()), daily_(league::DailyStatus()) {}

// Assigns into the shared objects instead of replacing them, so references callers hold to them
// stay valid and show the restored values.
void MatchupDraws::Restore() const {
  engine::TheGame() = game_;
  engine::Finder() = finder_;
  league::DailyStatus() = daily_;
}

// Restoring first makes the draws independent: the count, outs and runners of one do not carry
// into the next. The call mode is set after that, since restoring overwrites the finder. The state
// after the play is left in place until the next restore.
engine::ResultCode MatchupDraws::Draw() {
  Restore();
  engine::Finder().ChancesOnly = engine::FinderCall::Play;
  engine::FindResult();
  return engine::TheGame().ResultCode;
}

// The finder's mode is put back to Play afterwards, so a later FindResult plays a result out
// again.
void ComputeChances() {
  engine::Finder().ChancesOnly = engine::FinderCall::ChancesOnly;
  engine::FindResult();
  engine::Finder().ChancesOnly = engine::FinderCall::Play;
}

bool EndsPlateAppearance(engine::ResultCode code) {
  // A steal is not on the engine's list of pitches, but the batter stays up after it.
  return code != engine::ResultCode::None && !engine::codes::IsNonTerminalPitchCode(code) &&
         code != engine::ResultCode::Steal;
}

// A word that is no result code counts as not ending the plate appearance.
bool EndsPlateAppearance(std::string_view word) {
  const auto code = engine::ParseResultCode(word);
  return code && EndsPlateAppearance(*code);
}

// Repeats the same situation until enough plate appearances have ended. Draws that leave the
// batter up are tallied apart and do not count toward the number asked for.
PlateAppearanceTally DrawPlateAppearances(int plateAppearances) {
  PlateAppearanceTally tally;
  MatchupDraws session;
  // A bound on the draws, so a match-up that never ends one cannot hang the command.
  const long long limit = 100LL * std::max(plateAppearances, 1);
  // For 1000 plate appearances the limit is 100,000 draws. Reaching it gives a tally below the
  // number asked for, which the caller has to check.
  for (long long n = 0; tally.plateAppearances < plateAppearances && n < limit; ++n) {
    const engine::ResultCode code = session.Draw();
    if (EndsPlateAppearance(code)) {
      ++tally.ended[code];
      ++tally.plateAppearances;
    } else {
      ++tally.other[code];
    }
  }
  // Without this the game would stay as the last draw left it, and the header printed afterwards
  // would show that situation.
  session.Restore();
  return tally;
}

// Returns 2 for words that cannot be parsed and 1 for a match-up that cannot be set up.
int ChancesCommand(const std::vector<std::string>& args) {
  MatchupRequest r;
  if (const std::string e = ParseRequest(args, r, nullptr); !e.empty()) {
    std::fprintf(stderr, "halvar-sim chances: %s\n", e.c_str());
    return 2;
  }
  if (const std::string e = SetUpMatchup(r); !e.empty()) {
    // Set-up messages can carry club and player names in code page 1252, hence the conversion.
    std::fprintf(stderr, "halvar-sim chances: %s\n", Out(e).c_str());
    return 1;
  }
  ComputeChances();
  PrintHeader(r);
  // A reference, so after the second ComputeChances further down the same `f` shows the new pitch
  // chances.
  const auto& f = engine::Finder();
  std::printf("Per 1000 plate appearances:\n");
  std::printf("  Hits         %8.2f\n", f.HitsPer1000);
  std::printf("  Doubles      %8.2f\n", f.DoublesPer1000);
  std::printf("  Triples      %8.2f\n", f.TriplesPer1000);
  std::printf("  Home runs    %8.2f\n", f.HomeRunsPer1000);
  std::printf("  Walks        %8.2f\n", f.WalksPer1000);
  std::printf("  Hit by pitch %8.2f\n", f.HitByPitchPer1000);
  std::printf("  Strikeouts   %8.2f\n", f.StrikeoutsPer1000);
  const auto line = [](const char* who, const engine::MatchupLine& l) {
    std::printf("  %-8s %6.0f AB %6.1f H %5.1f 2B %5.1f 3B %5.1f HR %6.1f BB %5.1f HBP %6.1f K\n", who, l.AtBats, l.Hits,
                l.Doubles, l.Triples, l.HomeRuns, l.Walks, l.HitByPitch, l.Strikeouts);
  };
  std::printf("Working lines (the batter's against this hand, batters' against the pitcher):\n");
  line("batter", f.BatterWorkingLine);
  line("pitcher", f.PitcherWorkingLine);
  const auto norms = [](const char* who, int year, int leagueNo) {
    const auto& row = engine::MatchupEraRow(year, leagueNo);
    namespace era = records::era;
    std::printf("  %-8s %d/%d per 1000 AB: %5.1f H %5.1f 2B %5.1f 3B %5.1f HR %5.1f BB %5.1f K\n", who, year, leagueNo,
                row.Get(era::Hits), row.Get(era::Doubles), row.Get(era::Triples), row.Get(era::HomeRuns),
                row.Get(era::Walks), row.Get(era::Strikeouts));
  };
  std::printf("Season norms:\n");
  norms("batter", f.BatterYear, f.BatterLeague);
  norms("pitcher", f.PitcherYear, f.PitcherLeague);
  // The pitch model works only in pitch-by-pitch play: its two chances are
  // worked out in that mode, whichever mode the league plays.
  auto& g = engine::TheGame();
  const int mode = g.PitchByPitchMode;
  // This second run overwrites the finder's figures, so it comes after the plate-appearance
  // numbers are printed. The league's own mode is put back right after it.
  if (mode != 1) {
    g.PitchByPitchMode = 1;
    ComputeChances();
    g.PitchByPitchMode = mode;
  }
  std::printf("Pitch by pitch, at %d-%d%s:\n", g.Balls, g.Strikes,
              mode == 1 ? "" : " (plate-appearance play rolls the whole plate appearance instead)");
  std::printf("  Strike chance of a pitch:   %.4f\n", f.PitchStrikeChance);
  std::printf("  Deciding chance of a pitch: %.4f\n", f.DecidingPitchChance);
  return 0;
}

int MatchupCommand(const std::vector<std::string>& args) {
  MatchupRequest r;
  int draws = 1000;
  if (const std::string e = ParseRequest(args, r, &draws); !e.empty()) {
    std::fprintf(stderr, "halvar-sim matchup: %s\n", e.c_str());
    return 2;
  }
  if (const std::string e = SetUpMatchup(r); !e.empty()) {
    std::fprintf(stderr, "halvar-sim matchup: %s\n", Out(e).c_str());
    return 1;
  }
  // Run before the draws so that the copy they restore from already holds the names, hands and
  // years the header prints.
  ComputeChances();
  const PlateAppearanceTally tally = DrawPlateAppearances(draws);
  PrintHeader(r);
  // The base is the plate appearances that ended, not the number asked for: with 400 ended the
  // factor is 2.5, and 30 of one result print as 75.00. Zero avoids a division by zero.
  const double per = tally.plateAppearances > 0 ? 1000.0 / tally.plateAppearances : 0;
  std::printf("%d plate appearances:\n", tally.plateAppearances);
  // Listed by word, as the words sort.
  const auto byWord = [](const std::map<engine::ResultCode, int>& counts) {
    std::map<std::string, int> words;
    for (const auto& [code, n] : counts) words[std::string(engine::ResultCodeWord(code))] = n;
    return words;
  };
  for (const auto& [word, n] : byWord(tally.ended)) std::printf("  %-22s %7d  %7.2f per 1000\n", word.c_str(), n, n * per);
  if (!tally.other.empty()) {
    std::printf("Draws that left the batter up (per 1000 plate appearances):\n");
    // These rates use the same base and can exceed 1000: 800 such draws over 400 plate appearances
    // print as 2000.00.
    for (const auto& [word, n] : byWord(tally.other))
      std::printf("  %-22s %7d  %7.2f per 1000\n", word.empty() ? "(none)" : word.c_str(), n, n * per);
  }
  // Hitting the draw limit still prints the results gathered so far, then returns 1 so a script
  // can tell the run fell short.
  if (tally.plateAppearances < draws) {
    std::fprintf(stderr, "halvar-sim matchup: only %d of the %d plate appearances asked for ended\n",
                 tally.plateAppearances, draws);
    return 1;
  }
  return 0;
}

}  // namespace halvar::devtools
