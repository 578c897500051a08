// The play-game command: sets a game of the current league up with nothing
// shown, steps it to the end and prints the line score, and with --pbp each
// play's play-by-play lines as the play is made. With --watched the game is
// played as the game screen plays a watched game of two computer managers.
#include "devtools/game_commands.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "devtools/box_commands.h"
#include "devtools/saved_game_commands.h"
#include "devtools/club_argument.h"
#include "engine/core/game_state.h"
#include "engine/core/result_codes.h"
#include "engine/core/running_state.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/headless_game.h"
#include "formulas/random.h"
#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "league/files/run_access.h"
#include "league/files/side_folders.h"
#include "league/loader/daily_status.h"
#include "platform/encoding.h"
#include "season/box/box_save.h"
#include "season/setup/off_schedule_game.h"
#include "season/setup/game_start.h"
#include "season/setup/game_start_state.h"

namespace halvar::devtools {

namespace {

constexpr int kMaxSteps = 2000;
// More plays than a game of the longest innings holds.
constexpr long long kMostPlays = 1'000'000;

// The bases' spots of a reference park picture for --targets: first, second,
// third, home. The targets name a base by its spot, else the point itself.
constexpr std::array<int, 5> kSpotX = {0, 700, 500, 300, 510};
constexpr std::array<int, 5> kSpotY = {0, 500, 300, 500, 700};

void LayOutReferenceBases() {
  auto& m = engine::TheMarkerGeometry();
  for (std::size_t base = 1; base <= 4; ++base) {
    m.BaseSpotX[base] = kSpotX[base];
    m.BaseSpotY[base] = kSpotY[base];
  }
}

std::string PictureSpotText(int x, int y) {
  static constexpr std::array<const char*, 5> kNames = {"", "1B", "2B", "3B", "H"};
  for (std::size_t base = 1; base <= 4; ++base)
    if (x == kSpotX[base] && y == kSpotY[base]) return kNames[base];
  // Else the nearest base within 200 each way, with the offset from it.
  const auto d = [](int v, int spot) { return (v >= spot ? "+" : "") + std::to_string(v - spot); };
  std::size_t nearest = 0;
  int best = 0;
  for (std::size_t base = 1; base <= 4; ++base) {
    const int dx = std::abs(x - kSpotX[base]), dy = std::abs(y - kSpotY[base]);
    if (dx <= 200 && dy <= 200 && (nearest == 0 || dx + dy < best)) {
      nearest = base;
      best = dx + dy;
    }
  }
  if (nearest > 0) return std::string(kNames[nearest]) + d(x, kSpotX[nearest]) + "," + d(y, kSpotY[nearest]);
  return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

// Each line of the play with its cue and the targets it carries for the
// animation: the ball, the runner pictures (b the batter, r1..r3 the runners
// who began the play there), the fielders by position, and a quick line.
void PrintPlayLineTargets() {
  const auto& g = engine::TheGame();
  const auto at = [](const engine::PlayLineValues& v, int line) { return v[static_cast<std::size_t>(line)]; };
  for (int k = 1; k <= g.PlayLineCount && k <= engine::kMaxPlayLines; ++k) {
    std::string out = "L" + std::to_string(k) + " c" + std::to_string(engine::PlayLineCue(k)) + " |" +
                      g.PlayLines[static_cast<std::size_t>(k)].Text + "|";
    if (const int x = at(g.LineBallX, k), y = at(g.LineBallY, k); x > 0 || y > 0) out += " ball=" + PictureSpotText(x, y);
    for (std::size_t slot = 0; slot < engine::kRunnerPictures; ++slot)
      if (const int x = at(g.LineRunnerX[slot], k), y = at(g.LineRunnerY[slot], k); x > 0 || y > 0)
        out += (slot == 0 ? std::string(" b=") : " r" + std::to_string(slot) + "=") + PictureSpotText(x, y);
    for (std::size_t p = 1; p <= 9; ++p)
      if (const int x = at(g.LineFielderX[p], k), y = at(g.LineFielderY[p], k); x > 0 || y > 0)
        out += " f" + std::to_string(p) + "=" + PictureSpotText(x, y);
    if (at(g.LineQuickRun, k) == 1 || engine::Running().Play.LineQuickMove[static_cast<std::size_t>(k)] == 1) out += " quick";
    std::printf("%s\n", platform::Cp1252ToUtf8(out).c_str());
  }
  for (std::size_t p = 1; p <= 9; ++p)
    if (g.FielderTargetX[p] > 0 || g.FielderTargetY[p] > 0)
      std::printf("  play-wide f%zu=%s\n", p, PictureSpotText(g.FielderTargetX[p], g.FielderTargetY[p]).c_str());
  std::printf("  result %s\n", std::string(engine::ResultCodeWord(g.ResultCode)).c_str());
}

// A whole number of the command line, or -1.
long long Number(const std::string& text) {
  if (text.empty() || text.size() > 18) return -1;
  for (char c : text)
    if (c < '0' || c > '9') return -1;
  return std::atoll(text.c_str());
}

// A line naming the word refused, and the usage exit.
int Refused(const std::string& problem) {
  std::fprintf(stderr, "halvar-sim: play-game: %s\n", problem.c_str());
  return 2;
}

int UsageError() {
  std::fprintf(stderr, "usage: halvar-sim play-game VISITOR HOME [--seed N] [--pbp|--targets] [--watched | --manage home|visitor [--stop-after PLAYS]]\n"
                       "                 [--visitor-league FOLDER] [--home-league FOLDER] [--park N] [--date M/D] [--day|--night]\n"
                       "  VISITOR, HOME: the clubs' team numbers or codes (\"NYA\"); a side of another league\n"
                       "    folder (--visitor-league, --home-league) by its team number there\n"
                       "  --park, --date, --day, --night: the park (the home club's without it), date and time of day\n"
                       "  --watched: played as the game screen plays a watched game of two computer managers,\n"
                       "    every play a shown step; the box is the one the screen leaves from the same seed\n"
                       "  --manage: that side is the person's (the computer calls its plays), saved after every play\n"
                       "  --stop-after: stop after that many plays (each a pitch, or a plate appearance when not played pitch by pitch), leaving the saved game\n");
  return 2;
}

}  // namespace

int PlayGameCommand(const std::vector<std::string>& args) {
  std::vector<std::string> teams;
  bool playByPlay = false, targets = false, watched = false;
  int managed = 0, stopAfter = 0;
  std::array<std::string, 3> folders;  // an exhibition side's own league folder
  int park = 0, month = 0, day = 0;
  league::DayNight dayNight = league::DayNight::Unset;  // when given
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--park" && i + 1 < args.size()) {
      const auto n = league::WholeNumberIn(args[++i], 1, 1000);
      if (!n) return Refused(league::WholeNumberProblem("--park", args[i], 1, 1000));
      park = static_cast<int>(*n);
      continue;
    }
    if (args[i] == "--date" && i + 1 < args.size()) {
      league::SeasonDay date;
      if (const std::string problem = league::SeasonDayProblem("--date", args[++i], date); !problem.empty())
        return Refused(problem);
      month = date.month;
      day = date.day;
      continue;
    }
    if (args[i] == "--night" || args[i] == "--day") {
      dayNight = args[i] == "--night" ? league::DayNight::Night : league::DayNight::Day;
      continue;
    }
    if ((args[i] == "--visitor-league" || args[i] == "--home-league") && i + 1 < args.size()) {
      const std::size_t side = args[i] == "--visitor-league" ? 1 : 2;
      folders[side] = platform::Utf8ToCp1252(args[++i]);
      if (!folders[side].empty() && folders[side].back() != '\\') folders[side] += '\\';
      continue;
    }
    if (args[i] == "--manage" && i + 1 < args.size() && (args[i + 1] == "home" || args[i + 1] == "visitor")) {
      managed = args[++i] == "home" ? 2 : 1;
      continue;
    }
    if (args[i] == "--stop-after" && i + 1 < args.size()) {
      const auto n = league::WholeNumberIn(args[++i], 1, kMostPlays);
      if (!n) return Refused(league::WholeNumberProblem("--stop-after", args[i], 1, kMostPlays));
      stopAfter = static_cast<int>(*n);
      continue;
    }
    if (args[i] == "--seed") {
      if (i + 1 >= args.size() || Number(args[i + 1]) < 0) return UsageError();
      // Seeded before the set-up: loading the clubs draws too.
      formulas::SeedRandom(static_cast<std::uint64_t>(Number(args[++i])));
    } else if (args[i] == "--pbp") {
      playByPlay = true;
    } else if (args[i] == "--targets") {
      targets = true;
    } else if (args[i] == "--watched") {
      watched = true;
    } else if (args[i].starts_with("--")) {
      return UsageError();
    } else {
      teams.push_back(args[i]);
    }
  }
  if (teams.size() != 2 || (stopAfter > 0 && managed == 0)) return UsageError();
  if (watched && managed > 0) return Refused("--watched is a game of two computer managers: it takes no --manage");
  // A side from another league is named by its team number there.
  const auto club = [&](std::size_t side) {
    const std::string& word = teams[side - 1];
    if (!league::IsOtherLeagueFolder(folders[side])) return ClubFromArgument(word);
    const long long n = Number(word);
    return n >= 1 && n <= 80 ? static_cast<int>(n) : 0;
  };
  const int visitor = club(1), home = club(2);
  for (int k = 0; k < 2; ++k)
    if ((k == 0 ? visitor : home) == 0) {
      const std::string& folder = folders[static_cast<std::size_t>(k + 1)];
      const std::string why = league::IsOtherLeagueFolder(folder)
                                  ? "give the club of " + platform::Cp1252ToUtf8(folder) + " by its team number (1 to 80), not '" +
                                        teams[static_cast<std::size_t>(k)] + "'"
                                  : NoClubMessage(teams[static_cast<std::size_t>(k)]);
      std::fprintf(stderr, "halvar-sim: play-game: %s\n", why.c_str());
      return 2;
    }
  if (visitor == home && folders[1] == folders[2]) {
    std::fprintf(stderr, "halvar-sim: play-game: a club cannot play itself (%s is both the visitor and the home club)\n",
                 teams[0].c_str());
    return 2;
  }
  // A game off the schedule is an exhibition: its end saves neither club, so
  // the players' season lines never take a game the league has no score of.
  // Without a date it is played on the date the league stands at.
  const season::OffScheduleGame setUp{.visitor = visitor, .home = home, .park = park, .month = month, .day = day,
                                      .dayNight = dayNight, .sideFolders = folders};
  if (const engine::GameSetUpResult r = season::SetUpOffScheduleGame(setUp); !r.Ok()) {
    if (r.fault == engine::GameSetUpFault::SameClub) {
      std::fprintf(stderr, "halvar-sim: play-game: a club does not play itself: give two different clubs\n");
      return 2;
    }
    const std::string& folder = folders[static_cast<std::size_t>(r.side == 2 ? 2 : 1)];
    const std::string where = league::IsOtherLeagueFolder(folder) ? folder : league::League().folders.LeagueFolder;
    const char* why = r.fault == engine::GameSetUpFault::NoSuchClub      ? "is no club of"
                      : r.fault == engine::GameSetUpFault::TooFewPlayers ? "has too few players for a lineup in"
                                                                         : "could not be loaded from";
    std::fprintf(stderr, "halvar-sim: play-game: team %d %s %s\n", r.team, why, platform::Cp1252ToUtf8(where).c_str());
    return 1;
  }
  // The set-up has found both clubs and their players: only now is the
  // start-up's upkeep written, with what the set-up's loads changed, so a
  // game refused above writes nothing.
  if (!league::StartWriting()) return 1;
  // Play! with the day picture (the night one for a night game) and the league's
  // era; both sides the computer's, or the side the person stand-in manages his.
  season::GameStartChoices choices;
  choices.parkPicture = season::GameStart().ParkImageKind;
  if (managed > 0) choices.managerKind[static_cast<std::size_t>(managed)] = league::ManagerKind::Human;
  // Watched, the engine shows each play ("Regular - View Plays"): no step is a
  // quick one, and the computer's moves wait for the step between plays.
  if (watched) engine::TheGame().ShowComputerPlays = 1;
  season::StartGame(choices);
  if (managed > 0) return PlayManagedGame(managed, stopAfter, playByPlay);
  // The lines are printed as each play is made; the game plays as it would unprinted.
  // --targets: the lines with their animation targets on a reference picture.
  if (targets) LayOutReferenceBases();
  const int steps = engine::PlayHeadlessGame(kMaxSteps, targets ? &PrintPlayLineTargets : playByPlay ? &PrintPlayLines : nullptr);
  std::printf("%s", platform::Cp1252ToUtf8(engine::LineScoreText()).c_str());
  if (steps < 0) {
    std::fflush(stdout);
    std::fprintf(stderr, "halvar-sim: the game did not end after %d steps\n", kMaxSteps);
    return 1;
  }
  // The finished game's box, for the box command to show.
  if (const auto saved = season::SaveBoxScore({kLastGameBox, false}); !saved.ok)
    std::fprintf(stderr, "halvar-sim: %s\n", saved.message.c_str());
  std::printf("Final after %d steps%s\n", steps,
              engine::TheGame().ResultCode == engine::ResultCode::RainedOut ? " (rained out)" : "");
  return 0;
}

}  // namespace halvar::devtools
