// The trimmed phrases the plays read, kept apart from the phrase table: they
// must trim as a read of the table would, and follow every change of it.
#include "engine/phrasing/trimmed_phrases.h"

#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "league/files/league_state.h"
#include "league/files/phrases.h"
#include "support/fresh_state.h"

namespace halvar::engine {
namespace {

using TrimmedPhraseTest = halvar::testing::FreshStateTest;

league::PhraseTable& Table() { return league::League().phrases.PlayByPlayPhrases; }

TEST_F(TrimmedPhraseTest, TrimsAsTheTableReads) {
  struct Case {
    std::string stored;
    std::string_view read;
  };
  const Case cases[] = {
      {"he swings", "he swings"},
      {"  to left   ", "to left"},
      {std::string("deep") + std::string(30, ' ') + std::string(3, '\0'), "deep"},
      {std::string(40, ' '), ""},
      {"", ""},
      {"two  words", "two  words"},
      {std::string(31, 'a') + "  ", std::string_view("aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")},
      {" " + std::string(45, 'b'), std::string_view("bbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbbb")},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) Table().Set(7, i + 1, cases[i].stored);
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_EQ(TrimmedPhrase(7, static_cast<int>(i + 1)), cases[i].read) << "case " << i;
  // The slots past the tenth are read from the table itself.
  Table().Set(7, 15, "  slot fifteen ");
  EXPECT_EQ(TrimmedPhrase(7, 15), "slot fifteen");
}

TEST_F(TrimmedPhraseTest, OutsideTheTableIsEmpty) {
  Table().Set(1, 1, "first");
  for (auto [group, variant] : {std::pair{-1, 1}, {501, 1}, {1, -1}, {1, 21}}) {
    EXPECT_TRUE(TrimmedPhrase(group, variant).empty()) << group << "/" << variant;
  }
  EXPECT_EQ(TrimmedPhrase(1, 1), "first");
}

TEST_F(TrimmedPhraseTest, FollowsEveryChangeOfTheTable) {
  Table().Set(40, 3, "old words");
  Table().Set(41, 3, "other words");
  ASSERT_EQ(TrimmedPhrase(40, 3), "old words");

  // A write after a read shows at the next read.
  Table().Set(40, 3, " new words ");
  EXPECT_EQ(TrimmedPhrase(40, 3), "new words");
  EXPECT_EQ(TrimmedPhrase(41, 3), "other words");

  // A whole table put in its place, built apart, shows too.
  auto other = std::make_unique<league::PhraseState>();
  other->PlayByPlayPhrases.Set(40, 3, "from elsewhere");
  league::League().phrases = *other;
  EXPECT_EQ(TrimmedPhrase(40, 3), "from elsewhere");
  EXPECT_TRUE(TrimmedPhrase(41, 3).empty());

  // A fresh table after a reset holds nothing, whatever was read before.
  platform::ResetAllState();
  EXPECT_TRUE(TrimmedPhrase(40, 3).empty());
  Table().Set(40, 3, "after the reset");
  EXPECT_EQ(TrimmedPhrase(40, 3), "after the reset");
}

}  // namespace
}  // namespace halvar::engine
