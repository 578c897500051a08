// Writes the program's name-keyed history tables from the public baseball
// database (plain CSV copy; see its README for the credit the data needs):
//   "BB-Award-Notes.txt"          award and honour rows, "First - Last - KIND - YYYY"
//   "BB-Award-Notes-Seasons.txt"  the two name pairs whose notes hold only from or up to a season
//   "BB-Historic-Codes.txt"       club codes of the old two-league cities by league and seasons
//
// Build and run:
//   ninja -C <build> make_team_history_tables
//   <build>/tools/make_team_history_tables /work/shared/data/pubdb data/program
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "tool_csv.h"

namespace fs = std::filesystem;
using halvar::tools::ReadCsvFile;

namespace {

// The seasons the notes table covers, and the fixed season bounds of the two
// restricted name pairs.
constexpr int kFirstNotesYear = 1911;
constexpr int kLastNotesYear = 2019;
constexpr int kFromSeasonBound = 1967;  // notes only from this season on
constexpr int kToSeasonBound = 1975;    // notes only up to this season
// Cities counted as two-league cities when both leagues had a club there before this season.
constexpr int kOldCitiesBefore = 1961;

const char* kCredit[] = {
    "# Derived from Lahman's Baseball Database, 2025 edition (1871-2024),",
    "# copyright Sean Lahman, licensed under the Creative Commons Attribution-ShareAlike",
    "# 3.0 Unported License (http://creativecommons.org/licenses/by-sa/3.0/).",
};
const char* kRetrosheetCredit =
    "# Home parks from Retrosheet's park codes and home games: the information used here was obtained free of\r\n"
    "# charge from and is copyrighted by Retrosheet (www.retrosheet.org).";

int Year(const std::string& text) { return text.empty() ? 0 : std::stoi(text); }
// The year of an M/D/YYYY date; `missing` when empty.
int DateYear(const std::string& date, int missing) {
  return date.size() >= 4 ? std::stoi(date.substr(date.size() - 4)) : missing;
}

struct Person {
  std::string first, last;
  int debut = 0, final = 0;  // 0: never played / still playing
};

struct NoteRow {
  std::string id;
  std::string kind;
  int year;
};

void WriteFile(const fs::path& path, const std::vector<std::string>& lines) {
  std::ofstream out(path, std::ios::binary);
  for (const auto& l : lines) out << halvar::tools::FileText(l) << "\r\n";
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
}

std::vector<std::string> Credit() { return {kCredit[0], kCredit[1], kCredit[2]}; }

std::string Key(const Person& p) { return p.first + " - " + p.last; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_team_history_tables <database folder> <output folder>\n");
    return 2;
  }
  const fs::path db = argv[1];
  const fs::path out = argv[2];

  // --- people -------------------------------------------------------------------
  std::unordered_map<std::string, Person> people;
  {
    const auto t = ReadCsvFile(db / "people.csv");
    const std::size_t id = t.Column("playerID"), first = t.Column("nameFirst"), last = t.Column("nameLast"),
              debut = t.Column("debut"), final = t.Column("finalGame");
    for (const auto& r : t.rows)
      people[r[id]] = {r[first], r[last], DateYear(r[debut], 0), DateYear(r[final], 0)};
  }

  // --- award and honour rows, by kind and then season ------------------------------
  std::vector<NoteRow> notes;
  {
    const auto t = ReadCsvFile(db / "HallOfFame.csv");
    const std::size_t id = t.Column("playerID"), year = t.Column("yearID"), inducted = t.Column("inducted"),
              category = t.Column("category");
    const std::set<std::string> categories = {"Player", "Manager", "Executive", "Pioneer/Executive"};
    for (const auto& r : t.rows) {
      const int y = Year(r[year]);
      if (r[inducted] == "Y" && categories.count(r[category]) && y >= kFirstNotesYear && y <= kLastNotesYear)
        notes.push_back({r[id], "HOF", y});
    }
  }
  {
    const auto t = ReadCsvFile(db / "AwardsPlayers.csv");
    const std::size_t id = t.Column("playerID"), award = t.Column("awardID"), year = t.Column("yearID");
    const std::map<std::string, std::string> kinds = {
        {"Most Valuable Player", "MVP"}, {"Rookie of the Year", "ROY"}, {"Cy Young Award", "CYA"}};
    for (const auto& r : t.rows) {
      auto k = kinds.find(r[award]);
      const int y = Year(r[year]);
      if (k != kinds.end() && y >= kFirstNotesYear && y <= kLastNotesYear) notes.push_back({r[id], k->second, y});
    }
  }
  // Honours first, then the awards season by season, so that a player's notes
  // read in the order he earned them.
  const std::vector<std::string> kindOrder = {"ROY", "MVP", "CYA"};
  auto rank = [&](const NoteRow& n) { return std::find(kindOrder.begin(), kindOrder.end(), n.kind) - kindOrder.begin(); };
  std::stable_sort(notes.begin(), notes.end(), [&](const NoteRow& a, const NoteRow& b) {
    const bool ha = a.kind == "HOF", hb = b.kind == "HOF";
    if (ha != hb) return ha;
    if (a.year != b.year) return a.year < b.year;
    return rank(a) < rank(b);
  });
  std::vector<std::string> noteLines = Credit();
  noteLines.push_back("# One row a line: first name - last name - kind - year. Kinds: HOF elected to the Hall of Fame,");
  noteLines.push_back("# MVP most valuable player, ROY rookie of the year, CYA best pitcher (shown as CY).");
  std::set<std::string> holders;
  for (const auto& n : notes) {
    auto p = people.find(n.id);
    if (p == people.end()) {
      std::fprintf(stderr, "no person %s\n", n.id.c_str());
      return 1;
    }
    noteLines.push_back(Key(p->second) + " - " + n.kind + " - " + std::to_string(n.year));
    holders.insert(n.id);
  }
  WriteFile(out / "BB-Award-Notes.txt", noteLines);
  std::printf("%zu award rows\n", notes.size());

  // --- the two name pairs shared with another major-leaguer ------------------------
  // A pair qualifies when its one award holder and his namesakes fall on the two
  // sides of the season bound, and the bound touches one of their careers.
  std::map<std::string, std::vector<const Person*>> byName;
  for (const auto& [id, p] : people)
    if (p.debut) byName[Key(p)].push_back(&p);
  std::vector<std::string> fromPairs, toPairs;
  for (const auto& id : holders) {
    const Person& h = people[id];
    std::vector<const Person*> others;
    int holdersOfName = 0;
    for (const Person* p : byName[Key(h)]) {
      if (p == &h) continue;
      bool isHolder = false;
      for (const auto& [oid, op] : people)
        if (&op == p && holders.count(oid)) isHolder = true;
      if (isHolder) ++holdersOfName;
      others.push_back(p);
    }
    if (others.empty() || holdersOfName > 0 || !h.debut) continue;
    const int holderFinal = h.final ? h.final : 9999;
    int latestOther = 0, earliestOther = 9999;
    for (const Person* p : others) {
      latestOther = std::max(latestOther, p->final ? p->final : 9999);
      earliestOther = std::min(earliestOther, p->debut);
    }
    if (h.debut >= kFromSeasonBound && latestOther < kFromSeasonBound &&
        (h.debut == kFromSeasonBound || latestOther == kFromSeasonBound - 1))
      fromPairs.push_back(Key(h));
    if (holderFinal <= kToSeasonBound && earliestOther > kToSeasonBound &&
        (holderFinal == kToSeasonBound || earliestOther == kToSeasonBound + 1))
      toPairs.push_back(Key(h));
  }
  std::vector<std::string> seasonLines = Credit();
  seasonLines.push_back("# Name pairs whose notes apply only within seasons: first name - last name - first season - last season.");
  if (fromPairs.size() == 1) seasonLines.push_back(fromPairs[0] + " - " + std::to_string(kFromSeasonBound) + " - 9999");
  else std::fprintf(stderr, "%zu candidates for the pair from %d; none written\n", fromPairs.size(), kFromSeasonBound);
  if (toPairs.size() == 1) seasonLines.push_back(toPairs[0] + " - 0 - " + std::to_string(kToSeasonBound));
  else std::fprintf(stderr, "%zu candidates for the pair up to %d; none written\n", toPairs.size(), kToSeasonBound);
  WriteFile(out / "BB-Award-Notes-Seasons.txt", seasonLines);

  // --- historic codes -------------------------------------------------------------
  std::map<std::string, std::string> parkCity;
  {
    const auto t = ReadCsvFile(db / "Parks.csv");
    const std::size_t key = t.Column("park.key"), city = t.Column("city");
    for (const auto& r : t.rows) parkCity[r[key]] = r[city];
  }
  // Home city of each club-season of the two major leagues: the city of the park
  // where it played most home games.
  struct ClubSeason {
    int year;
    std::string league, team;
    bool operator<(const ClubSeason& o) const {
      return std::tie(year, league, team) < std::tie(o.year, o.league, o.team);
    }
  };
  std::map<ClubSeason, std::map<std::string, int>> homeGames;
  {
    const auto t = ReadCsvFile(db / "HomeGames.csv");
    const std::size_t year = t.Column("year.key"), league = t.Column("league.key"), team = t.Column("team.key"),
              park = t.Column("park.key"), games = t.Column("games");
    for (const auto& r : t.rows) {
      if (r[league] != "NL" && r[league] != "AL") continue;
      homeGames[{Year(r[year]), r[league], r[team]}][parkCity[r[park]]] += std::stoi(r[games]);
    }
  }
  std::map<ClubSeason, std::string> homeCity;
  for (const auto& [club, cities] : homeGames) {
    auto best = std::max_element(cities.begin(), cities.end(),
                                 [](const auto& a, const auto& b) { return a.second < b.second; });
    homeCity[club] = best->first;
  }
  std::map<std::pair<int, std::string>, std::set<std::string>> leaguesByCitySeason;
  for (const auto& [club, city] : homeCity) leaguesByCitySeason[{club.year, city}].insert(club.league);
  std::set<std::string> twoLeagueCities;
  for (const auto& [key, leagues] : leaguesByCitySeason)
    if (leagues.size() == 2 && key.first < kOldCitiesBefore) twoLeagueCities.insert(key.second);
  // Spans of seasons of each club code in those cities.
  std::map<std::tuple<std::string, char, std::string>, std::vector<int>> seasons;
  for (const auto& [club, city] : homeCity)
    if (twoLeagueCities.count(city)) seasons[{city, club.league[0], club.team}].push_back(club.year);
  struct Span {
    std::string city;
    char league;
    int first, last;
    std::string code;
  };
  std::vector<Span> spans;
  for (auto& [key, years] : seasons) {
    std::sort(years.begin(), years.end());
    int start = years[0];
    for (std::size_t i = 1; i <= years.size(); ++i) {
      if (i == years.size() || years[i] != years[i - 1] + 1) {
        spans.push_back({std::get<0>(key), std::get<1>(key), start, years[i - 1], std::get<2>(key)});
        if (i < years.size()) start = years[i];
      }
    }
  }
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) {
    return std::tie(a.city, a.league, a.first) < std::tie(b.city, b.league, b.first);
  });
  std::vector<std::string> codeLines = Credit();
  codeLines.push_back(kRetrosheetCredit);
  codeLines.push_back("# city,league (N or A),first season,last season,code");
  for (const auto& s : spans)
    codeLines.push_back(s.city + "," + s.league + "," + std::to_string(s.first) + "," + std::to_string(s.last) + "," +
                        s.code);
  WriteFile(out / "BB-Historic-Codes.txt", codeLines);
  std::printf("%zu code rows\n", spans.size());
  return 0;
}
