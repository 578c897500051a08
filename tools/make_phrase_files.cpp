// Writes the shipped phrase files "BasePbp.BBp" and its backup "basepbp": every
// group's built-in phrase in all ten variants, reworded as a load would leave it,
// so the first load of a shipped file changes nothing.
//
// Build against the libraries of a build tree (one command line), then run it
// with the output folder:
//   c++ -std=c++20 -Isrc tools/make_phrase_files.cpp build/libhalvar_league.a
//       build/libhalvar_records.a build/libhalvar_platform.a build/libhalvar_random.a
//       $(pkg-config --libs libzip) -o /tmp/make_phrase_files
//   /tmp/make_phrase_files data/program
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/random.h"
#include "league/phrases.h"
#include "platform/files.h"

int main(int argc, char** argv) {
  using namespace halvar;
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_phrase_files <output folder>\n");
    return 2;
  }
  // The rare "scouted" wording is left to the draws of later loads.
  engine::QueueRandomValues(std::vector<double>(league::kPhraseVariantsInFile, 0.5));

  auto phrases = std::make_unique<league::PhraseState>();
  for (int g = 1; g <= league::kPhraseGroupsInFile; ++g)
    for (int v = 1; v <= league::kPhraseVariantsInFile; ++v)
      phrases->PlayByPlayPhrases[static_cast<std::size_t>(g)][static_cast<std::size_t>(v)] =
          std::string(league::BuiltInPhraseText(g));
  league::ApplyPhraseUpgradeRules(*phrases);

  std::string image = league::PhraseFileImage(*phrases, league::kPhraseGroupsInFile);
  std::filesystem::path folder = argv[1];
  for (const char* name : {"BasePbp.BBp", "basepbp"}) {
    if (!platform::WriteFileAtomically(folder / name, image)) {
      std::fprintf(stderr, "make_phrase_files: cannot write %s\n", (folder / name).c_str());
      return 1;
    }
  }
  return 0;
}
