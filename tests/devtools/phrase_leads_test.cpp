// The play-by-play's stored phrases after what leads into them: every
// variant of every group of the shipped phrase file after each lead the
// engine puts before it (found in the engine's sources: a player's name,
// "he", "he's" ...), and the lines of seeded games of the 1927 American
// League, hold no doubled verb ("he's is heading for third") and no empty
// name (" and  giving chase..").
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "devtools/game_commands.h"
#include "engine/phrasing/pickers.h"
#include "league/files/phrases.h"
#include "support/game_fixture.h"

namespace halvar::devtools {
namespace {

namespace fs = std::filesystem;

std::string FileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The words of a line; a word after a comma or a stop starts afresh (a
// repeat there is the announcer's: "back, back").
std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(Lower(line));
  for (std::string w; in >> w;) {
    bool pause = false;
    while (!w.empty() && (w.back() == '.' || w.back() == '!' || w.back() == ',')) {
      w.pop_back();
      pause = true;
    }
    if (!w.empty()) words.push_back(w);
    if (pause) words.emplace_back();
  }
  return words;
}

// Two finite verbs in a row ("he's is", "is will", "he's takes"), one word
// twice, or a name with "he" after it.
std::string DoubledVerb(const std::string& line) {
  static const std::set<std::string> kAuxiliaries = {"is",   "was",  "are",    "were", "will",    "has",
                                                     "had",  "he's", "it's",   "he'll", "that's", "there's",
                                                     "can",  "would"};
  static const std::set<std::string> kFinite = {"is",   "was",   "are",  "were",  "will",  "has",   "had",
                                                "goes", "takes", "gets", "makes", "tries", "wants", "comes"};
  static const std::set<std::string> kSubjects = {"he", "he's", "he'll", "she", "they"};
  const std::vector<std::string> w = Words(line);
  for (std::size_t k = 1; k < w.size(); ++k) {
    if (w[k].empty() || w[k - 1].empty()) continue;
    if (w[k] == w[k - 1]) return w[k - 1] + " " + w[k];
    // A name and then "he": the subject told twice ("Meusel he slides").
    if (k == 1 && kSubjects.count(w[k]) && !kSubjects.count(w[0]) && line[0] >= 'A' && line[0] <= 'Z')
      return w[k - 1] + " " + w[k];
    if (kAuxiliaries.count(w[k - 1]) && kFinite.count(w[k])) return w[k - 1] + " " + w[k];
  }
  return {};
}

// A name left out: two blanks in the line, a blank at its start, or a line
// opening on "and" or ending on one.
bool EmptyName(const std::string& text) {
  std::string line = text;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line.find("  ") != std::string::npos || (!line.empty() && line.front() == ' ') ||
         (line.size() >= 4 && line.compare(line.size() - 4, 4, " and") == 0);
}

// The shipped phrase file: [group][variant 1..10], trailing blanks removed.
std::vector<std::vector<std::string>> ShippedPhrases() {
  const std::string bytes = FileText(fs::path(HALVAR_SOURCE_DATA) / "program" / league::kDefaultPhraseFileName);
  constexpr std::size_t kRecord = 40;
  std::vector<std::vector<std::string>> groups(league::kPhraseGroupsInFile + 1);
  for (int g = 1; g <= league::kPhraseGroupsInFile; ++g)
    for (int v = 1; v <= league::kPhraseVariantsInFile; ++v) {
      const std::size_t at = (static_cast<std::size_t>(g - 1) * 10 + static_cast<std::size_t>(v - 1)) * kRecord;
      std::string text = at + kRecord <= bytes.size() ? bytes.substr(at, kRecord) : std::string();
      while (!text.empty() && text.back() == ' ') text.pop_back();
      groups[static_cast<std::size_t>(g)].push_back(text);
    }
  return groups;
}

// Where the engine puts a lead before a stored phrase: the lead (a quoted
// text, or any other expression: a name) and the groups it may take.
struct Lead {
  std::string text;  // empty for a name
  std::set<int> groups;
  std::string where;
  bool subjectOnlyWhenNone = false;  // through WithSubject
};

// The groups of a phrase call's argument: a number, the two of a choice, a
// named constant or a table of the same file; every group when it is none of these.
std::set<int> GroupsOf(const std::string& argument, const std::string& file) {
  std::set<int> groups;
  const std::regex number(R"(\b(\d{1,3})\b)");
  const std::regex plain(R"(^\s*(\d{1,3})\s*$)");
  const std::regex choice(R"(\?\s*(\d{1,3})\s*:\s*(\d{1,3})\s*$)");
  const std::regex name(R"(^\s*(k[A-Za-z0-9]+)(\[.*\])?\s*$)");
  std::smatch m;
  if (std::regex_match(argument, m, plain)) {
    groups.insert(std::stoi(m[1].str()));
  } else if (std::regex_search(argument, m, choice)) {
    groups.insert(std::stoi(m[1].str()));
    groups.insert(std::stoi(m[2].str()));
  } else if (std::regex_match(argument, m, name)) {
    const std::regex constant("\\b" + m[1].str() + R"(\s*(\[\s*\d*\s*\])?\s*=\s*\{?([0-9,\s]+)\}?)");
    std::smatch c;
    if (std::regex_search(file, c, constant)) {
      const std::string values = c[2].str();
      for (auto it = std::sregex_iterator(values.begin(), values.end(), number); it != std::sregex_iterator(); ++it)
        groups.insert(std::stoi((*it)[1].str()));
    }
  }
  groups.erase(0);
  if (groups.empty())
    for (int g = 1; g <= league::kPhraseGroupsInFile; ++g) groups.insert(g);
  return groups;
}

// A file's text with the text of the headers of src/ it includes, where a
// group's named constant may stand.
std::string WithIncludedHeaders(const std::string& file, const fs::path& src) {
  std::string text = file;
  const std::regex include(R"re(#include "([^"]+\.h)")re");
  for (auto it = std::sregex_iterator(file.begin(), file.end(), include); it != std::sregex_iterator(); ++it)
    if (const fs::path header = src / (*it)[1].str(); fs::exists(header)) text += FileText(header);
  return text;
}

std::vector<Lead> LeadsInTheEngine() {
  std::vector<Lead> leads;
  // `"he's " + StoredPhrase(229)` or `name + " " + Phrase(kBeatTheThrow)`.
  const std::regex call(
      R"re(("([^"+]*) "|\+ " ")\s*\+\s*(?:platform::Trim\()?(StoredPhrase|StoredPhraseView|Phrase|SP|PhraseRTrimmed|Phrase83)\(([^()]*(\([^()]*\))?[^()]*)\))re");
  // A subject put before a phrase only when it has none: WithSubject("he", Phrase(kBootsIt)).
  const std::regex subject(
      R"re(WithSubject\(("([^"]*)"|[^,]*),\s*(StoredPhrase|Phrase|SP|PhraseRTrimmed)\(([^()]*(\([^()]*\))?[^()]*)\)\))re");
  const fs::path src = fs::path(HALVAR_SOURCE_DATA).parent_path() / "src";
  for (const auto& entry : fs::recursive_directory_iterator(src / "engine")) {
    if (entry.path().extension() != ".cpp") continue;
    const std::string file = FileText(entry.path());
    const std::string constants = WithIncludedHeaders(file, src);
    for (auto it = std::sregex_iterator(file.begin(), file.end(), call); it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      Lead lead;
      if (m[2].matched) lead.text = m[2].str();
      lead.groups = GroupsOf(m[4].str(), constants);
      lead.where = entry.path().filename().string() + ": " + m[0].str();
      leads.push_back(lead);
    }
    for (auto it = std::sregex_iterator(file.begin(), file.end(), subject); it != std::sregex_iterator(); ++it) {
      const std::smatch& m = *it;
      leads.push_back({m[2].matched ? m[2].str() : std::string(), GroupsOf(m[4].str(), constants),
                       entry.path().filename().string() + ": " + m[0].str(), true});
    }
  }
  return leads;
}

TEST(PhraseLeads, EveryStoredPhraseAfterEachLeadItFollows) {
  const auto phrases = ShippedPhrases();
  ASSERT_EQ(phrases[229][2], "is heading for third");
  const std::vector<Lead> leads = LeadsInTheEngine();
  ASSERT_GT(leads.size(), 100u) << "the engine's leads were found";
  const bool heWithThird = std::any_of(leads.begin(), leads.end(), [](const Lead& l) {
    return l.text == "he" && l.groups.count(229);
  });
  EXPECT_TRUE(heWithThird) << "the runner heading for third";
  int assembled = 0;
  for (const Lead& lead : leads) {
    // A name lead is any player's last name; a quoted one stands as it is.
    const std::string head = lead.text.empty() ? "Ruth" : lead.text;
    for (const int group : lead.groups)
      for (const std::string& variant : phrases[static_cast<std::size_t>(group)]) {
        if (variant.empty()) continue;
        const std::string line = lead.subjectOnlyWhenNone ? engine::WithSubject(head, variant) : head + " " + variant;
        ++assembled;
        EXPECT_EQ(DoubledVerb(line), "") << lead.where << ": \"" << line << "\" (group " << group << ")";
        EXPECT_FALSE(EmptyName(line)) << lead.where << ": \"" << line << "\"";
      }
  }
  EXPECT_GT(assembled, league::kPhraseGroupsInFile * league::kPhraseVariantsInFile) << "every group after a name at least";
}

// Seeded games: the one where the runner was "he's is heading for third"
// (New York at Boston, seed 5) and the first week's games of the season.
TEST(PhraseLeads, TheLinesOfSeededGames) {
  halvar::testing::SeasonGame season;
  ASSERT_TRUE(season.Installed());
  struct Game {
    const char* visitor;
    const char* home;
    const char* seed;
  };
  std::vector<Game> games = {{"NYA", "BOS", "5"}};
  static const char* const kClubs[] = {"NYA", "BOS", "CLE", "CHA", "SLA", "DET", "PHA", "WS1"};
  static const char* const kSeeds[] = {"1", "2", "3", "4", "6", "7", "8", "9"};
  for (int k = 0; k < 8; ++k) {
    games.push_back({kClubs[k], kClubs[(k + 3) % 8], kSeeds[k]});
    games.push_back({kClubs[(k + 5) % 8], kClubs[k], kSeeds[(k + 4) % 8]});
  }
  int lines = 0, pairChases = 0;
  for (const Game& g : games) {
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(PlayGameCommand({"play-game", g.visitor, g.home, "--pbp", "--seed", g.seed}), 0);
    std::istringstream out(::testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(out, line);) {
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
      // The line score's rows are no play-by-play.
      // (the home side's last inning not needed shows "-").
      static const std::regex kLineScore(R"(^([A-Z0-9]{2,3})?[0-9 -]*(R +H +E)?$)");
      if (line.empty() || std::regex_match(line, kLineScore)) continue;
      ++lines;
      EXPECT_EQ(DoubledVerb(line), "") << g.visitor << " at " << g.home << " seed " << g.seed << ": \"" << line << "\"";
      // No name left out between two blanks (the tripped batter's out has its two, as its text stands).
      if (!line.ends_with(" is  out!")) {
        EXPECT_EQ(line.find("  "), std::string::npos) << "\"" << line << "\"";
      }
      static const std::regex kPairChase(R"(^[A-Z][a-z'A-Z]+ and [A-Z][a-z'A-Z]+ (giving chase|going for it)\.\.$)");
      if (std::regex_match(line, kPairChase)) ++pairChases;
      EXPECT_NE(line.rfind("and giving", 0), 0u) << "\"" << line << "\"";
    }
  }
  EXPECT_GT(lines, 2000);
  EXPECT_GT(pairChases, 0) << "two fielders named giving chase";
}

}  // namespace
}  // namespace halvar::devtools
