// The phrase table is read several times a play; trimming its cells at each
// read, scattered over thousands of strings, cost more than the plays' words.
#include "engine/phrasing/trimmed_phrases.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "league/files/league_state.h"
#include "league/files/phrases.h"
#include "platform/basic.h"
#include "platform/kept_check.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {

// The plays draw variants 1 to 10; the rarer slots are trimmed at each read.
constexpr std::size_t kKeptVariants = league::kPhraseVariantsInFile + 1;

struct Span {
  std::uint32_t at = 0;
  std::uint32_t size = 0;
};

struct TrimmedPhraseCopy {
  bool built = false;
  std::uint64_t stamp = 0;  // the table's stamp when built
  std::string text;         // every kept phrase, one after another
  std::array<std::array<Span, kKeptVariants>, league::kPhraseGroups + 1> spans{};
};

TrimmedPhraseCopy& Copy() {
  static TrimmedPhraseCopy copy;
  return copy;
}

void Build(TrimmedPhraseCopy& copy, const league::PhraseTable& table) {
  std::size_t total = 0;
  for (std::size_t g = 0; g < table.size(); ++g)
    for (std::size_t v = 0; v < kKeptVariants; ++v) total += platform::TrimmedView(table[g][v]).size();
  copy.text.clear();
  copy.text.reserve(total);
  for (std::size_t g = 0; g < table.size(); ++g) {
    for (std::size_t v = 0; v < kKeptVariants; ++v) {
      const std::string_view trimmed = platform::TrimmedView(table[g][v]);
      copy.spans[g][v] = Span{static_cast<std::uint32_t>(copy.text.size()), static_cast<std::uint32_t>(trimmed.size())};
      copy.text += trimmed;
    }
  }
  copy.stamp = table.Stamp();
  copy.built = true;
}

const platform::StateResetRegistrar kStateReset{"trimmed phrase copy", [] { platform::ResetInPlace(Copy()); }};

}  // namespace

std::string_view TrimmedPhrase(int group, int variant) {
  const league::PhraseTable& table = league::League().phrases.PlayByPlayPhrases;
  if (group < 0 || static_cast<std::size_t>(group) >= table.size()) return {};
  const auto g = static_cast<std::size_t>(group);
  if (variant < 0 || static_cast<std::size_t>(variant) >= table[g].size()) return {};
  const auto v = static_cast<std::size_t>(variant);
  if (v >= kKeptVariants) return platform::TrimmedView(table[g][v]);
  TrimmedPhraseCopy& copy = Copy();
  if (!copy.built || copy.stamp != table.Stamp()) Build(copy, table);
  const Span span = copy.spans[g][v];
  const std::string_view kept(copy.text.data() + span.at, span.size);
  if (platform::kept::Checking()) [[unlikely]] {
    const std::string_view fresh = platform::TrimmedView(table[g][v]);
    platform::kept::Expect(platform::kept::Kept::TrimmedPhrases, kept == fresh, [&] {
      return "group " + std::to_string(group) + " variant " + std::to_string(variant) + " kept as \"" +
             std::string(kept) + "\", fresh \"" + std::string(fresh) + "\"";
    });
  }
  return kept;
}

}  // namespace halvar::engine
