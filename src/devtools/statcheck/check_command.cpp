// The check command.
#include "devtools/statcheck/check_command.h"

#include <cstdio>
#include <map>
#include <optional>
#include <string>

#include "devtools/statcheck/stat_check.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::devtools {

namespace {

// What the check was run on and how its lines read, above the report: the
// report's own lines carry the two figures with no heading.
// The name of the league (by its number in the team records) as the rules keep it.
std::string LeagueName(int number, bool oneLeague) {
  const auto& rules = league::League().rules.LeagueRules;
  std::string name;
  if (number >= 1 && number <= 2)
    name = platform::FieldText(rules.Get(records::league_rules::LeagueNames, static_cast<std::size_t>(number)));
  // A one-league folder may keep its league's name in the first place whatever its number.
  for (std::size_t k = 1; name.empty() && oneLeague && k <= 2; ++k)
    name = platform::FieldText(rules.Get(records::league_rules::LeagueNames, k));
  return name;
}

// NL or AL in this folder: in a whole season the first forty clubs' league or
// the second's; in a folder of one league, that league when it is the one
// asked for. Empty with `why` when the folder holds no such league.
std::optional<statcheck::CountedLeague> AskedLeague(const std::string& code, std::string& why) {
  const auto& lg = league::League();
  bool first = false, second = false;
  int number = 0;
  for (int n = 1; n <= records::team::kLeagueTeams; ++n) {
    const auto& team = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    if (team.Get(records::team::Active) != 1) continue;
    (statcheck::InFirstLeague(n) ? first : second) = true;
    number = team.Get(records::team::League);
  }
  const auto half = code == "NL" ? statcheck::CountedLeague::First : statcheck::CountedLeague::Second;
  if (first && second) return half;
  const std::string name = LeagueName(number, true);
  const std::string wanted = code == "NL" ? "National" : "American";
  if ((first || second) && name.find(wanted) != std::string::npos)
    return first ? statcheck::CountedLeague::First : statcheck::CountedLeague::Second;
  why = "check --figures " + code + ": this league folder holds " +
        (first || second ? "only the " + (name.empty() ? std::string("one league") : name) : std::string("no clubs"));
  return std::nullopt;
}

void PrintCheckHeading() {
  const auto& lg = league::League();
  std::map<int, int> clubs;  // league number -> active clubs
  for (int n = 1; n <= records::team::kLeagueTeams; ++n) {
    const auto& team = lg.teams.TeamTable[static_cast<std::size_t>(n)];
    if (team.Get(records::team::Active) == 1) ++clubs[team.Get(records::team::League)];
  }
  std::string leagues;
  for (const auto& [number, count] : clubs) {
    std::string name = LeagueName(number, clubs.size() == 1);
    if (name.empty()) name = "league " + std::to_string(number);
    leagues += (leagues.empty() ? "" : ", ") + name + " (" + std::to_string(count) + " clubs)";
  }
  std::printf("League statistics check of %s\n", platform::Cp1252ToUtf8(lg.folders.LeagueFolder).c_str());
  std::printf("Leagues: %s, season %d\n", platform::Cp1252ToUtf8(leagues.empty() ? "none" : leagues).c_str(),
              static_cast<int>(lg.rules.LeagueRules.Get(records::league_rules::SeasonYear)));
  std::printf("Each line gives the real-life figure first, then the replay's: real, replay\n\n");
}

}  // namespace

int CheckCommand(const std::vector<std::string>& args) {
  const bool figures = args.size() >= 2 && args.size() <= 3 && args[1] == "--figures";
  auto only = statcheck::CountedLeague::Both;
  if (figures && args.size() == 3) {
    if (args[2] != "NL" && args[2] != "AL") {
      std::fprintf(stderr, "halvar-sim: check --figures takes NL or AL\n");
      return 2;
    }
    std::string why;
    const auto asked = AskedLeague(args[2], why);
    if (!asked) {
      std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(why).c_str());
      return 2;
    }
    only = *asked;
  }
  if (args.size() > 1 && !figures) {
    std::fprintf(stderr, "halvar-sim: check takes no arguments but --figures [NL|AL]\n");
    return 2;
  }
  if (figures) {
    const auto outcome = statcheck::RunLeagueFigures(only);
    if (!outcome.Written) {
      std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(outcome.Problem).c_str());
      return 1;
    }
    std::fputs(outcome.Report.c_str(), stdout);
    return 0;
  }
  const auto outcome = statcheck::RunLeagueStatCheck();
  if (!outcome.Written) {
    std::fprintf(stderr, "halvar-sim: %s\n", platform::Cp1252ToUtf8(outcome.Problem).c_str());
    return 1;
  }
  PrintCheckHeading();
  // The file's lines end in CR LF; the terminal gets plain line ends.
  std::string text;
  for (char c : outcome.Report)
    if (c != '\r') text += c;
  std::fputs(text.c_str(), stdout);
  if (!outcome.CaptionNotices.empty())
    std::fprintf(stderr, "Out of position: %s\n", platform::Cp1252ToUtf8(outcome.CaptionNotices).c_str());
  return 0;
}

}  // namespace halvar::devtools
