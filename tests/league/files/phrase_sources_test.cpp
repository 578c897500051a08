// The shipped phrase file against the written phrase sources it is built from:
// every written variant is in the file as written, and every group has ten
// distinct-enough wordings to pick from.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "league/files/phrases.h"
#include "platform/basic.h"
#include "platform/files.h"

namespace halvar::league {
namespace {

namespace fs = std::filesystem;

TEST(PhraseSourcesTest, TheShippedFileHoldsEveryWrittenVariant) {
  const fs::path data = HALVAR_SOURCE_DATA;
  const auto image = platform::ReadWholeFile(data / "program" / "BasePbp.BBp");
  ASSERT_TRUE(image);
  ASSERT_EQ(image->size(), 160800u);
  auto record = [&](int group, int variant) {
    return platform::Trim(image->substr(static_cast<std::size_t>((group - 1) * 10 + variant - 1) * 40, 40));
  };

  int written = 0;
  for (const auto& entry : fs::directory_iterator(data / "phrases")) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("groups-", 0) != 0) continue;
    std::ifstream in(entry.path());
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream fields(line);
      std::string group, variant, text;
      std::getline(fields, group, '\t');
      std::getline(fields, variant, '\t');
      std::getline(fields, text);
      EXPECT_EQ(record(std::stoi(group), std::stoi(variant)), text)
          << name << ": group " << group << " variant " << variant
          << " differs from the shipped file; run tools/build_phrase_files.sh";
      ++written;
    }
  }
  EXPECT_GT(written, 0);

  // Groups whose wording the load fixes for every variant are the exception.
  for (int g = 1; g <= kPhraseGroupsInFile; ++g) {
    if (g == 401 || g == 402) continue;
    std::set<std::string> wordings;
    for (int v = 1; v <= kPhraseVariantsInFile; ++v) wordings.insert(record(g, v));
    EXPECT_GE(wordings.size(), 5u) << "group " << g << " has few distinct wordings";
  }
}

}  // namespace
}  // namespace halvar::league
