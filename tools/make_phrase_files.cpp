// Writes the shipped phrase files "BasePbp.BBp" and its backup "basepbp": each
// group's built-in phrase as variant 1 and our own wordings, read from the
// phrase sources (data/phrases/groups-*.txt), as variants 2 to 10, reworded as a load
// would leave them, so the first load of a shipped file changes nothing.
//
//   make_phrase_files <phrase sources folder> <output folder>
//
// A source line is "<group><TAB><variant><TAB><text>"; blank lines and lines
// starting with "#" are skipped. A variant with no source line keeps the
// built-in phrase.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "formulas/random.h"
#include "league/files/phrases.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace {

using namespace halvar;
namespace fs = std::filesystem;

constexpr std::size_t kPhraseWidth = 40;

struct Source {
  std::string where;  // file:line, for messages
  std::string text;
};

bool ReadSources(const fs::path& folder, std::map<std::pair<int, int>, Source>& out) {
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec))
    if (entry.path().extension() == ".txt" && entry.path().filename().string().rfind("groups-", 0) == 0)
      files.push_back(entry.path());
  if (ec) {
    std::fprintf(stderr, "make_phrase_files: cannot read %s\n", folder.c_str());
    return false;
  }
  std::sort(files.begin(), files.end());
  bool ok = true;
  for (const auto& file : files) {
    const auto content = platform::ReadWholeFile(file);
    if (!content) {
      std::fprintf(stderr, "make_phrase_files: cannot read %s\n", file.c_str());
      return false;
    }
    std::istringstream lines(*content);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
      ++number;
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (line.empty() || line[0] == '#') continue;
      const std::string where = file.filename().string() + ":" + std::to_string(number);
      const auto tab1 = line.find('\t');
      const auto tab2 = tab1 == std::string::npos ? tab1 : line.find('\t', tab1 + 1);
      if (tab2 == std::string::npos) {
        std::fprintf(stderr, "%s: expected group, variant and text separated by tabs\n", where.c_str());
        ok = false;
        continue;
      }
      const int group = std::atoi(line.substr(0, tab1).c_str());
      const int variant = std::atoi(line.substr(tab1 + 1, tab2 - tab1 - 1).c_str());
      const std::string text = platform::Trim(line.substr(tab2 + 1));
      const bool plain = std::all_of(text.begin(), text.end(), [](char c) { return c >= ' ' && c <= '~'; });
      if (group < 1 || group > league::kPhraseGroupsInFile || variant < 2 || variant > league::kPhraseVariantsInFile) {
        std::fprintf(stderr, "%s: group %d variant %d is out of range (groups 1-402, variants 2-10)\n", where.c_str(),
                     group, variant);
        ok = false;
      } else if (text.empty() || text.size() > kPhraseWidth || !plain) {
        std::fprintf(stderr, "%s: the text must be 1 to 40 plain characters\n", where.c_str());
        ok = false;
      } else if (!out.emplace(std::make_pair(group, variant), Source{where, text}).second) {
        std::fprintf(stderr, "%s: group %d variant %d is given twice\n", where.c_str(), group, variant);
        ok = false;
      }
    }
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_phrase_files <phrase sources folder> <output folder>\n");
    return 2;
  }
  std::map<std::pair<int, int>, Source> sources;
  if (!ReadSources(argv[1], sources)) return 1;

  // The rare "scouted" wording is left to the draws of later loads.
  formulas::QueueRandomValues(std::vector<double>(league::kPhraseVariantsInFile, 0.5));

  auto phrases = std::make_unique<league::PhraseState>();
  for (int g = 1; g <= league::kPhraseGroupsInFile; ++g) {
    for (int v = 1; v <= league::kPhraseVariantsInFile; ++v) {
      auto it = sources.find({g, v});
      phrases->PlayByPlayPhrases.Set(static_cast<std::size_t>(g), static_cast<std::size_t>(v),
                                     it == sources.end() ? std::string(league::BuiltInPhraseText(g)) : it->second.text);
    }
  }
  league::ApplyPhraseUpgradeRules(*phrases);
  // A wording the load would change is reported: the source should say what ships.
  for (const auto& [key, source] : sources) {
    const std::string& now =
        phrases->PlayByPlayPhrases[static_cast<std::size_t>(key.first)][static_cast<std::size_t>(key.second)];
    if (now != source.text)
      std::fprintf(stderr, "%s: a load rewords this to \"%s\"\n", source.where.c_str(), now.c_str());
  }

  const std::string image = league::PhraseFileImage(*phrases, league::kPhraseGroupsInFile);
  const fs::path folder = argv[2];
  for (const char* name : {"BasePbp.BBp", "basepbp"}) {
    if (!platform::WriteFileAtomically(folder / name, image)) {
      std::fprintf(stderr, "make_phrase_files: cannot write %s\n", (folder / name).c_str());
      return 1;
    }
  }
  std::printf("wrote %s/BasePbp.BBp and basepbp: %zu written variants\n", folder.c_str(), sources.size());
  return 0;
}
