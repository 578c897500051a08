// The record book's list rules on an entry's bytes: where a mark lands, what
// moves with it, and when a holder's mark is raised instead of added.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/basic.h"
#include "records/league_records_entry.h"
#include "season/posting/posting_internal.h"
#include "season/posting/record_figures.h"

namespace halvar::season::posting_detail {
namespace {

namespace re = records::league_records_entry;

struct Mark {
  int value;
  std::string holder, team = "NYA", date = "1927";
};

records::LeagueRecordsEntry EntryOf(const std::vector<Mark>& marks) {
  records::LeagueRecordsEntry e;
  for (std::size_t p = 1; p <= re::kPlaces; ++p) {
    const Mark m = p <= marks.size() ? marks[p - 1] : Mark{0, ""};
    e.Set(re::Values, p, m.value);
    e.Set(re::Holders, p, m.holder);
    e.Set(re::Teams, p, m.team);
    e.Set(re::Opponents, p, "BOS");
    e.Set(re::Dates, p, m.date);
  }
  return e;
}

// "value holder/team/date" for each place.
std::vector<std::string> Places(const records::LeagueRecordsEntry& e) {
  std::vector<std::string> out;
  for (std::size_t p = 1; p <= re::kPlaces; ++p)
    out.push_back(std::to_string(e.Get(re::Values, p)) + " " + platform::Trim(e.Get(re::Holders, p)) + "/" +
                  platform::Trim(e.Get(re::Teams, p)) + "/" + platform::Trim(e.Get(re::Dates, p)));
  return out;
}

const std::vector<Mark> kList = {{9, "Ruth"}, {7, "Gehrig"}, {5, "Lazzeri"}, {3, "Meusel"}, {1, "Combs"}};

TEST(RecordMarks, AMarkTakesItsPlaceWithItsTexts) {
  struct Case {
    const char* name;
    int value;
    std::vector<std::string> expected;
  } cases[] = {
      {"above all", 10, {"10 Koenig/NYA/1927", "9 Ruth/NYA/1927", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "3 Meusel/NYA/1927"}},
      {"between", 6, {"9 Ruth/NYA/1927", "7 Gehrig/NYA/1927", "6 Koenig/NYA/1927", "5 Lazzeri/NYA/1927", "3 Meusel/NYA/1927"}},
      // A standing mark keeps its place over an equal new one.
      {"tie", 5, {"9 Ruth/NYA/1927", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "5 Koenig/NYA/1927", "3 Meusel/NYA/1927"}},
      {"last", 0, {"9 Ruth/NYA/1927", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "3 Meusel/NYA/1927", "0 Koenig/NYA/1927"}},
  };
  for (const Case& c : cases) {
    auto e = EntryOf(kList);
    EnterMark(e, static_cast<std::int16_t>(c.value), TextsOf("Koenig", "NYA", "BOS", "1927"));
    EXPECT_EQ(Places(e), c.expected) << c.name;
  }
}

// Both games of a doubleheader: the same figure by the same holder against the
// same club on the same date is listed twice, alone or in a run of marks.
TEST(RecordMarks, ADoubleheadersSameGameMarkIsListedTwice) {
  const MarkTexts texts = TextsOf("Koenig", "NYA", "BOS", "5/30/1927");
  const std::vector<std::string> twice = {"9 Ruth/NYA/1927", "7 Gehrig/NYA/1927", "6 Koenig/NYA/5/30/1927",
                                          "6 Koenig/NYA/5/30/1927", "5 Lazzeri/NYA/1927"};
  auto e = EntryOf(kList);
  EnterMark(e, 6, texts);
  EnterMark(e, 6, texts);
  EXPECT_EQ(Places(e), twice);
  auto run = EntryOf(kList);
  {
    MarkRun marks(run, false);
    marks.Game(6, texts);
    marks.Game(6, texts);
  }
  EXPECT_EQ(Places(run), twice);
  // A tie of the last value takes place 5 again.
  auto last = EntryOf({{9, "Ruth"}, {7, "Gehrig"}, {5, "Lazzeri"}, {3, "Koenig", "NYA", "5/30/1927"}, {3, "Combs"}});
  {
    MarkRun marks(last, false);
    marks.Game(3, texts);
  }
  EXPECT_EQ(Places(last)[3], "3 Koenig/NYA/5/30/1927");
  EXPECT_EQ(Places(last)[4], "3 Koenig/NYA/5/30/1927");
}

TEST(RecordMarks, ASeasonHolderListedHasHisMarkRaised) {
  struct Case {
    const char* name;
    int value;
    HolderKey key;
    bool allTime;
    std::vector<std::string> expected;
  } cases[] = {
      {"raised and carried up", 8, {"Meusel", "NYA", "1927", true}, false,
       {"9 Ruth/NYA/1927", "8 Meusel/NYA/1927", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "1 Combs/NYA/1927"}},
      {"another club is another holder", 8, {"Meusel", "WS1", "1927", true}, false,
       {"9 Ruth/NYA/1927", "8 Meusel/WS1/1927", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "3 Meusel/NYA/1927"}},
      {"a club's list ignores the club", 8, {"Meusel", "WS1", "1927", false}, false,
       {"9 Ruth/NYA/1927", "8 Meusel/NYA/1927", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "1 Combs/NYA/1927"}},
      {"another year in the all-time book", 8, {"Meusel", "NYA", "1928", true}, true,
       {"9 Ruth/NYA/1927", "8 Meusel/NYA/1928", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "3 Meusel/NYA/1927"}},
      {"below the last", 0, {"Koenig", "NYA", "1927", true}, false,
       {"9 Ruth/NYA/1927", "7 Gehrig/NYA/1927", "5 Lazzeri/NYA/1927", "3 Meusel/NYA/1927", "1 Combs/NYA/1927"}},
  };
  for (const Case& c : cases) {
    auto e = EntryOf(kList);
    const std::string club = c.key.matchTeam ? c.key.club : "NYA";
    EnterSeasonMark(e, static_cast<std::int16_t>(c.value), c.key, c.allTime, TextsOf(c.key.who, club, "BOS", c.key.year));
    EXPECT_EQ(Places(e), c.expected) << c.name;
  }
}

// A run of marks into one list ends as the marks entered one by one would
// leave it: ties of the last value held back, lists out of order, holders
// listed twice, a holder's value lowered, the same mark twice.
TEST(RecordMarks, ARunOfMarksEndsAsTheMarksOneByOne) {
  std::uint32_t seed = 12345;
  auto next = [&seed](std::uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 16) % n;
  };
  const char* names[] = {"Ruth", "Gehrig", " Ruth", "Combs", "Lazzeri"};
  const char* clubs[] = {"NYA", "BOS"};
  const char* dates[] = {"1927", "1928"};
  for (int round = 0; round < 3000; ++round) {
    records::LeagueRecordsEntry e;
    const bool low = next(2) == 0;  // a list of small values, mostly ties
    for (std::size_t p = 1; p <= re::kPlaces; ++p) {
      e.Set(re::Values, p, static_cast<std::int16_t>(low ? next(2) : next(4)));
      e.Set(re::Holders, p, names[next(5)]);
      e.Set(re::Teams, p, clubs[next(2)]);
      e.Set(re::Opponents, p, clubs[next(2)]);
      e.Set(re::Dates, p, dates[next(2)]);
    }
    // Most lists are in order.
    if (next(4) != 0) ReorderMarks(e), ReorderMarks(e), ReorderMarks(e), ReorderMarks(e);
    const bool game = next(2) == 0, allTime = next(2) == 0;
    struct Line {
      std::int16_t value;
      MarkTexts texts;
      HolderKey key;
    };
    std::vector<Line> lines;
    for (std::uint32_t n = next(8); n > 0; --n) {
      const std::string who = names[next(5)], club = clubs[next(2)], date = dates[next(2)];
      lines.push_back({static_cast<std::int16_t>(next(3)), TextsOf(platform::RTrim(who), club, clubs[next(2)], date),
                       HolderKey{platform::Trim(who), club, dates[next(2)], next(4) != 0}});
    }
    auto plain = e;
    for (const Line& l : lines) {
      if (l.value < plain.Get(re::Values, re::kPlaces)) continue;
      if (game) EnterMark(plain, l.value, l.texts);
      else EnterSeasonMark(plain, l.value, l.key, allTime, l.texts);
    }
    {
      MarkRun run(e, allTime);
      for (const Line& l : lines) {
        if (l.value < e.Get(re::Values, re::kPlaces)) continue;
        if (game) run.Game(l.value, l.texts);
        else run.Season(l.value, l.key, l.texts);
      }
    }
    ASSERT_TRUE(e == plain) << "round " << round << ": " << ::testing::PrintToString(Places(e)) << " against "
                            << ::testing::PrintToString(Places(plain));
  }
}

// A holder is matched on his trimmed name in fields that are often wholly
// blank, with blanks before the name or blanks and NULs after it.
TEST(RecordMarks, AFieldReadsAsItsTrimmedText) {
  using namespace std::string_literals;
  const std::string fields[] = {std::string(20, ' '),         std::string(8, ' ') + "Ruth" + std::string(8, ' '),
                                std::string(16, ' ') + "Ruth", "Ruth" + std::string(16, '\0'),
                                std::string(9, ' ') + "Ruth Babe" + "\0\0"s,
                                "  Ruth" + "\0 "s + std::string(12, ' '),
                                std::string(19, ' ') + "R",   "Ruthless" + std::string(12, ' '),
                                std::string(3, ' '),           "NYA"};
  const char* texts[] = {"", "Ruth", "R", "Ruth Babe", "NYA"};
  for (const std::string& field : fields)
    for (const char* text : texts)
      EXPECT_EQ(TrimmedIs(field, text), platform::Trim(field) == text) << "[" << field << "] " << text;
}

}  // namespace
}  // namespace halvar::season::posting_detail
