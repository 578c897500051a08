// `halvar-sim boxsearch`.
#include <cstdio>

#include "league/files/command_words.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "records/team_record.h"
#include "reports/box_search.h"

namespace halvar::reports {

namespace {

constexpr const char* kUsage =
    "usage: halvar-sim boxsearch ITEM=MIN... [--all-minimums] [--view batting|pitching|fielding] "
    "[--position P|C|1B|2B|3B|SS|LF|CF|RF] [--team CITY] [--opponent CITY] [--injury] [--rain]\n"
    "  items: batting AB H 2B 3B HR R RBI BB K HBP SH TB SB CS GS; pitching IP PH PR ER PBB PK PHBP WP BF\n"
    "  Pitches GSc and the maxima MaxIP MaxH MaxR MaxER MaxBB; fielding E PO A DP TP PB Great TC OFA;\n"
    "  team Team-X (one team) and Both-X (both teams) for X in R H 2B 3B HR E BB K HBP SH TB SB CS GS DP MaxR MaxH\n";

// Exit status 2 marks a command line that could not be used. The text goes to stderr, so
// redirected result rows stay free of it.
int Usage() {
  std::fprintf(stderr, "%s", kUsage);
  return 2;
}

// The team list's index of the club whose city is `city` (any case); 0 when none.
int TeamIndex(const std::vector<int>& numbers, const std::string& city) {
  // Folds only a to z. An accented letter must be typed in the same case as the club's stored
  // city.
  auto upper = [](std::string s) {
    for (char& c : s) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    return s;
  };
  const auto& table = league::League().teams.TeamTable;
  // Entry 0 is a placeholder, so the scan starts at 1. Indexes 0 to 2 mean any club or a whole
  // league, hence the offset: list entry 1 returns 3, entry 5 returns 7. If two clubs share a
  // city, the earlier entry wins.
  for (std::size_t k = 1; k < numbers.size(); ++k)
    if (upper(platform::Trim(table[static_cast<std::size_t>(numbers[k])].Get(records::team::City))) ==
        upper(platform::Utf8ToCp1252(city)))
      return static_cast<int>(k) + 2;
  return 0;
}

}  // namespace

int BoxSearchCommand(const std::vector<std::string>& args) {
  // Alone it lists what a search takes, as its help says.
  if (args.size() <= 1) {
    std::printf("%s", kUsage);
    return 0;
  }
  BoxSearchCriteria c;
  // The command starts in the one-or-more mode, the opposite of the struct's default; the last
  // mode option given decides.
  c.oneOrMore = true;
  // Filled before the options are read, because --team and --opponent are stored as indexes into
  // this same list.
  c.teamListNumbers = SearchTeamListNumbers();
  static const char* const kPositions[] = {"", "P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next word and moves the loop past it, whatever it looks like; null when the option
    // is the last word.
    auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
    if (a == "--all-minimums") {
      c.oneOrMore = false;
    } else if (a == "--one-or-more") {
      c.oneOrMore = true;
    } else if (a == "--injury") {
      c.injury = true;
    } else if (a == "--rain") {
      c.rain = true;
    } else if (a == "--view") {
      const std::string* v = value();
      if (!v) return Usage();
      // An unknown word becomes -2 because -1 already means that no view is chosen.
      c.view = *v == "batting" ? 0 : *v == "pitching" ? 1 : *v == "fielding" ? 2 : -2;
      if (c.view == -2) {
        std::fprintf(stderr, "halvar-sim: boxsearch: no view '%s' (batting, pitching or fielding)\n", v->c_str());
        return 2;
      }
    } else if (a == "--position") {
      const std::string* v = value();
      if (!v) return Usage();
      // Here -1 only marks "not found yet" and never reaches the search. The loop skips the empty
      // entry 0, so an empty word is refused too.
      c.position = -1;
      for (int p = 1; p <= 9; ++p)
        if (*v == kPositions[p]) c.position = p;
      if (c.position < 0) {
        std::fprintf(stderr, "halvar-sim: boxsearch: no position '%s'\n", v->c_str());
        return 2;
      }
    } else if (a == "--team" || a == "--opponent") {
      const std::string* v = value();
      if (!v) return Usage();
      const int index = TeamIndex(c.teamListNumbers, *v);
      if (index == 0) {
        std::fprintf(stderr, "halvar-sim: boxsearch: no active club '%s' in this league\n", v->c_str());
        return 2;
      }
      (a == "--team" ? c.team : c.opponent) = index;
    } else if (const auto eq = a.find('='); eq != std::string::npos && !a.starts_with("--")) {
      const std::string name = a.substr(0, eq);
      if (!FindBoxSearchItem(name)) {
        std::fprintf(stderr, "halvar-sim: boxsearch: no search item '%s'\n", name.c_str());
        return Usage();
      }
      const std::string minimum = a.substr(eq + 1);
      // A minimum is a count, or innings with their thirds: a word of no number is no minimum.
      const auto dot = minimum.find('.');
      // Both sides of the point are checked separately: "6.2" passes as 6 and 2. Without a point,
      // substr(0, npos) yields the whole text.
      if (!league::WholeNumberIn(minimum.substr(0, dot), 0, 99999) ||
          (dot != std::string::npos && !league::WholeNumberIn(minimum.substr(dot + 1), 0, 9))) {
        std::fprintf(stderr, "halvar-sim: boxsearch: %s takes a number as its minimum, not '%s'\n", name.c_str(),
                     minimum.c_str());
        return 2;
      }
      // The text is kept as typed, and a repeated item keeps its last minimum.
      c.items[name] = minimum;
    } else {
      // Options written with an equals sign, such as --view=pitching, also end here.
      return Usage();
    }
  }
  const BoxSearchResult r = RunBoxSearch(c);
  // A refused search exits with 1, which tells it apart from a mistyped command.
  if (!r.refusal.empty()) {
    std::fprintf(stderr, "halvar-sim: boxsearch: %s\n", r.refusal.c_str());
    return 1;
  }
  for (const std::string& line : BoxSearchPrintLines(r)) std::printf("%s\n", platform::Cp1252ToUtf8(line).c_str());
  std::printf("%s\n", r.status.c_str());
  // Skipped boxes are reported but leave the exit status at 0, as does a search without matches.
  if (r.missingBoxes > 0)
    std::printf("%d game%s skipped: %s box could not be read\n", r.missingBoxes, r.missingBoxes == 1 ? "" : "s",
                r.missingBoxes == 1 ? "its" : "their");
  return 0;
}

}  // namespace halvar::reports
