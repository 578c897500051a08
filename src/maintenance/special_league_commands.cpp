#include "maintenance/special_league_commands.h"

#include <cstdio>
#include <string>

#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "maintenance/all_star_teams.h"
#include "maintenance/model_league.h"
#include "platform/basic.h"
#include "platform/encoding.h"

namespace halvar::maintenance {

namespace {

std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

int Usage(const char* usage) {
  std::fprintf(stderr, "usage: halvar-sim %s\n", usage);
  return 2;
}

// The answer of a run that never waits: Yes only when told so.
bool Answer(bool yes, const std::string& question) {
  std::printf("%s %s\n", Out(question).c_str(), yes ? "Yes (--yes)" : "No: add --yes to go ahead.");
  return yes;
}

}  // namespace

int AllStarCommand(const std::vector<std::string>& args) {
  const char* usage = "all-star [--to FOLDER] [--yes]   (FOLDER: the new league's path; the league's \"All Star Teams\" without it)";
  std::string target;
  bool yes = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--yes") yes = true;
    else if (args[i] == "--to" && i + 1 < args.size()) target = platform::Utf8ToCp1252(args[++i]);
    else return Usage(usage);
  }
  if (target.empty()) target = DefaultAllStarFolder(league::League().folders.LeagueFolder);
  const AllStarResult r = CreateAllStarTeams(target, [yes](const std::string& q) { return Answer(yes, q); });
  if (!r.done) {
    if (!r.message.empty()) std::fprintf(stderr, "halvar-sim: all-star: %s\n", Out(r.message).c_str());
    return 1;
  }
  std::printf("%s\n", Out(r.message).c_str());
  return 0;
}

int ModelLeagueCommand(const std::vector<std::string>& args) {
  const char* usage = "model-league --new FOLDER --from FOLDER [--old FOLDER] [--yes]";
  ModelLeagueChoice c = DefaultModelLeagueChoice();
  // The newer data is the person's to name: without --from there is none (the
  // window's folder list starts at the seasons folder, whose own player file a
  // league never is).
  c.sourceFolder.clear();
  // A folder's name alone is a folder of the seasons folder, as copy-league and delete-league take it.
  const auto folder = [](const std::string& word) {
    const std::string text = platform::Utf8ToCp1252(word);
    const std::string name = platform::Trim(text);
    if (name.empty() || name == "." || name == ".." || name.find_first_of("\\/:") != std::string::npos) return text;
    return league::SeasonsFolderPath() + name;
  };
  bool yes = false, named = false;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool value = i + 1 < args.size();
    if (args[i] == "--yes") yes = true;
    else if (args[i] == "--new" && value) c.newFolder = folder(args[++i]), named = true;
    else if (args[i] == "--from" && value) c.sourceFolder = folder(args[++i]);
    else if (args[i] == "--old" && value) c.oldFolder = folder(args[++i]);
    else return Usage(usage);
  }
  if (!named) return Usage(usage);
  const ModelLeagueResult r = BuildModelLeague(c, [yes](const std::string& q) { return Answer(yes, q); });
  if (!r.done) {
    if (!r.message.empty()) std::fprintf(stderr, "halvar-sim: model-league: %s\n", Out(r.message).c_str());
    // A folder not named, or one that is not there, is a usage error.
    return r.wrongFolder || (r.title == "Missing folder" && c.sourceFolder.empty()) ? 2 : 1;
  }
  std::printf("%d clubs, %d players of the new data, %d of them on a club.\n%s\n", r.teams, r.players, r.carried,
              Out(r.message).c_str());
  return 0;
}

}  // namespace halvar::maintenance
