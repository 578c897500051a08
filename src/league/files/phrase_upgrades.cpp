// Rewordings applied to every loaded phrase table, so phrase files written by
// older versions read with the current wording. Applied in step order; the rows
// of one step test each cell in their order, so a later row sees an earlier one's result.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/random.h"
#include "league/files/phrases.h"
#include "platform/basic.h"

namespace halvar::league {

namespace {

enum class Test {
  Always,
  Is,          // whole text after trimming blanks, any of the patterns
  BeginsWith,  // any of the patterns, over as many leading characters
  EndsWith,
  DropLeadingBut,  // longer than 5 characters and begins with "but ": drop those four
  BlooperSet,      // variant 9 is the pattern: the variants get one text each
};

struct Row {
  int step;
  std::vector<int> groups;
  std::vector<int> variants;  // empty: 1 to 10
  Test test;
  std::vector<std::string_view> patterns;
  // One text for every cell, or one per group (in the order of `groups`), or,
  // for BlooperSet, one per variant.
  std::vector<std::string_view> texts;
  // After the text, one draw in three gives the scouted wording instead; both
  // wordings match the row again, so every load draws anew.
  bool scoutedOneInThree = false;
};

constexpr std::string_view kScoutedWording = "he has him scouted perfectly";

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {1, {126}, {}, Test::EndsWith, {"1rd"}, {"to 3rd"}},
      {2, {242}, {}, Test::EndsWith, {"knuckle ball"}, {"knuckleball"}},
      {3, {166}, {8}, Test::BeginsWith, {"he underhand's"}, {"he underhands to"}},
      {4, {93, 94, 95}, {}, Test::BeginsWith, {"with"}, {"hits a slower roller", "hits a ground ball", "hits a hard grounder"}},
      {5, {96, 97, 98}, {}, Test::BeginsWith, {"with"}, {"hits a shallow fly", "hits a fly ball", "hits a deep fly"}},
      {6, {257}, {7, 8, 9, 10}, Test::BlooperSet, {"hits a blooper"},
       {"lifts a soft liner", "lifts a little bloop", "hits a soft liner", "hits a little bloop"}},
      {7, {94}, {6}, Test::Always, {}, {"hits a ground ball"}},
      {7, {120}, {5}, Test::Always, {}, {"misplayed it"}},
      {7, {265}, {2}, Test::Always, {}, {"diving stop by"}},
      {7, {119}, {4}, Test::Always, {}, {"that will get to the screen"}},
      {7, {222}, {2, 3}, Test::Always, {}, {"holds at first"}},
      {7, {223}, {2, 3}, Test::Always, {}, {"holds at second"}},
      {7, {224}, {2, 3}, Test::Always, {}, {"holds at third"}},
      {7, {4}, {3}, Test::Always, {}, {"to second"}},
      {7, {5}, {4}, Test::Always, {}, {"to third"}},
      {7, {6}, {3}, Test::Always, {}, {"to short"}},
      {7, {88}, {4}, Test::Always, {}, {"checks the runner"}},
      {8, {21}, {8}, Test::BeginsWith, {"its'"}, {"it's a bouncer"}},
      {9, {305}, {9, 10}, Test::Always, {}, {"that's three"}},
      {9, {125}, {4}, Test::Always, {}, {"towards first"}},
      {9, {127}, {3}, Test::Always, {}, {"back towards the mound"}},
      {9, {3}, {3, 10}, Test::Always, {}, {"towards first"}},
      {9, {4}, {2, 9, 10}, Test::Always, {}, {"towards second"}},
      {9, {5}, {2, 9}, Test::Always, {}, {"towards third"}},
      {9, {6}, {2}, Test::Always, {}, {"towards short"}},
      {9, {7}, {3}, Test::Always, {}, {"towards left"}},
      {9, {8}, {3}, Test::Always, {}, {"towards center"}},
      {9, {9}, {3}, Test::Always, {}, {"towards right"}},
      {9, {264}, {3}, Test::Always, {}, {"it drops between them"}},
      {10, {231}, {}, Test::Is, {"with a standing double"}, {"with a stand-up double"}},
      {10, {231}, {}, Test::Is, {"is in with a standing double"}, {"is in with a stand-up double"}},
      {11, {343}, {}, Test::BeginsWith, {"he didn't"}, {"he doesn't have to move"}},
      {11, {343}, {}, Test::BeginsWith, {"he was", "he has", "he had"}, {"he has him played perfectly"}, true},
      {12, {219}, {}, Test::Is, {"takes a look at third"}, {"and holds there"}},
      {13, {218}, {6}, Test::Always, {}, {"rounds first"}},
      {13, {219}, {2, 5}, Test::Always, {}, {"rounds second"}},
      {13, {220}, {4}, Test::Always, {}, {"rounds third"}},
      {13, {221}, {5, 6, 7}, Test::Always, {}, {"and holds"}},
      {13, {18}, {8}, Test::Always, {}, {"down the line in right"}},
      {13, {281}, {4}, Test::Always, {}, {"bobbled and dropped it!"}},
      {14, {186}, {}, Test::BeginsWith, {"checks"}, {"appeals to first"}},
      {14, {187}, {}, Test::BeginsWith, {"checks"}, {"appeals to third"}},
      {15, {268}, {}, Test::BeginsWith, {"diving"}, {"dropping"}},
      {16, {38, 65, 68, 92, 137, 310}, {}, Test::DropLeadingBut, {}, {}},
      {17, {149}, {}, Test::Is, {"he shook that one off"}, {"he shakes that one off"}},
      {18, {19}, {}, Test::Is, {"he popped it up"}, {"it's popped up"}},
      {19, {184}, {}, Test::Is, {"foul tipped it", "just got a piece of it"}, {"tips it"}},
      {20, {106}, {}, Test::Is, {"his only play is at first", "his only play is at 1st"}, {"his only play is to first"}},
      {21, {222}, {}, Test::Is, {"holds first"}, {"holds up at first"}},
      {21, {223}, {}, Test::Is, {"holds second"}, {"holds up at second"}},
      {21, {224}, {}, Test::Is, {"holds third"}, {"holds up at third"}},
      {22, {20}, {}, Test::BeginsWith, {"haard"}, {"hard grounder"}},
      {23, {35}, {}, Test::Is, {"is camped under it"}, {"camps under it"}},
      {23, {35}, {}, Test::Is, {"got under it"}, {"gets under it"}},
      {24, {96}, {}, Test::BeginsWith, {"hits a short"}, {"hits a shallow fly ball"}},
      {25, {25}, {}, Test::Is, {"short fly ball", "short fly", "flied short"}, {"shallow fly"}},
      {26, {125}, {}, Test::Is, {"toward first", "at 1st", "at first"}, {"towards first"}},
      {26, {126}, {}, Test::Is, {"toward third", "toward to third", "at third"}, {"towards third"}},
      {26, {126}, {}, Test::Is, {"toward 3rd"}, {"towards 3rd"}},
      {26, {127}, {}, Test::Is, {"toward the mound"}, {"towards the mound"}},
      {26, {401}, {}, Test::Always, {}, {"that's an error on"}},
      {26, {402}, {}, Test::Always, {}, {"and he puts it away for the out"}},
      {27, {401}, {5}, Test::Always, {}, {"that's an error for"}},
  };
  return rows;
}

bool Matches(const Row& row, const std::string& cell) {
  switch (row.test) {
    case Test::Always:
      return true;
    case Test::Is: {
      std::string trimmed = platform::Trim(cell);
      for (auto p : row.patterns)
        if (trimmed == p) return true;
      return false;
    }
    case Test::BeginsWith:
      for (auto p : row.patterns)
        if (cell.starts_with(p)) return true;
      return false;
    case Test::EndsWith:
      for (auto p : row.patterns)
        if (cell.ends_with(p)) return true;
      return false;
    case Test::DropLeadingBut:
      return cell.size() > 5 && cell.starts_with("but ");
    case Test::BlooperSet:
      return false;  // handled per group
  }
  return false;
}

void ApplyRow(const Row& row, PhraseState& phrases) {
  auto& table = phrases.PlayByPlayPhrases;
  for (std::size_t gi = 0; gi < row.groups.size(); ++gi) {
    const auto group = static_cast<std::size_t>(row.groups[gi]);
    const auto& cells = table[group];
    if (row.test == Test::BlooperSet) {
      // One test of variant 9 decides all four cells.
      if (platform::Trim(cells[9]) != row.patterns.front()) continue;
      for (std::size_t vi = 0; vi < row.variants.size(); ++vi)
        table.Set(group, static_cast<std::size_t>(row.variants[vi]), std::string(row.texts[vi]));
      continue;
    }
    std::vector<int> variants = row.variants;
    if (variants.empty())
      for (int v = 1; v <= kPhraseVariantsInFile; ++v) variants.push_back(v);
    for (int v : variants) {
      const auto variant = static_cast<std::size_t>(v);
      const std::string& cell = cells[variant];
      if (!Matches(row, cell)) continue;
      if (row.test == Test::DropLeadingBut) {
        table.Set(group, variant, cell.substr(4));
        continue;
      }
      const std::string_view text = row.texts.size() == 1 ? row.texts[0] : row.texts[gi];
      table.Set(group, variant, std::string(text));
      if (row.scoutedOneInThree && formulas::RandomNumber(3) == 1) table.Set(group, variant, std::string(kScoutedWording));
    }
  }
}

}  // namespace

void ApplyPhraseUpgradeRules(PhraseState& phrases) {
  // Row order within a step matches the per-cell order, since every row but the
  // blooper one tests only the cell it sets.
  for (const Row& row : Rows()) ApplyRow(row, phrases);
}

}  // namespace halvar::league
