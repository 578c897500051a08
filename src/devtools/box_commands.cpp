// The box commands.
#include "devtools/box_commands.h"

#include <cstdio>
#include <cstdlib>

#include "league/files/league_state.h"
#include "league/files/schedule.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "season/box/games_summary.h"
#include "season/box/stored_game.h"

namespace halvar::devtools {

namespace {

int BoxUsage() {
  std::fprintf(stderr, "usage: halvar-sim box <game number>|last [--pbp | --scorecard | --recap]\n");
  return 2;
}

void Print(const std::string& cp1252) { std::printf("%s\n", platform::Cp1252ToUtf8(platform::RTrim(cp1252)).c_str()); }

}  // namespace

int BoxCommand(const std::vector<std::string>& args) {
  season::StoredReport kind = season::StoredReport::BoxScore;
  std::string which;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--pbp") {
      kind = season::StoredReport::PlayByPlay;
    } else if (args[i] == "--scorecard") {
      kind = season::StoredReport::Scorecard;
    } else if (args[i] == "--recap") {
      kind = season::StoredReport::Recap;
    } else if (which.empty()) {
      which = args[i];
    } else {
      return BoxUsage();
    }
  }
  season::BoxFileName name;
  if (which == "last") {
    name = {kLastGameBox, false};
  } else {
    if (which.empty() || which.size() > 5 || which.find_first_not_of("0123456789") != std::string::npos) return BoxUsage();
    const int number = std::atoi(which.c_str());
    if (number < 1) return BoxUsage();
    name = season::LeagueGameBox(number);
  }
  const auto report = season::ShowStoredGame(name, kind);
  if (!report.ok) {
    std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(report.message).c_str());
    return 1;
  }
  for (const auto& line : report.lines) Print(line);
  return 0;
}

int GamesCommand(const std::vector<std::string>& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: halvar-sim games\n");
    return 2;
  }
  league::LoadScores();
  const auto& schedule = league::League().schedule;
  const auto summary = season::BuildGamesSummary(schedule.ScoresTable, schedule.ScoresCount, false);
  Print(season::GamesSummaryHeader());
  for (const auto& line : summary.lines) Print(line);
  return 0;
}

}  // namespace halvar::devtools
