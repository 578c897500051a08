// A small game for the announcer's tests: two clubs with named players in
// team slots 1 and 2, a phrase table whose entries say which group and
// variant they are, and draws queued by the value they are to give.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/commentary/commentary_common.h"
#include "engine/commentary/commentary_parts.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/phrasing/commentary.h"
#include "engine/phrasing/play_lines.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/fresh_state.h"

namespace halvar::engine::testing {

// One draw: RandomNumber(n) gives `value`; n 0 is a phrase variant 1 (one draw).
struct Draw {
  // Runs from 1 to n when n is not 0.
  int value;
  int n;
};
inline constexpr Draw Spread{1, 0};

inline void QueueDraws(const std::vector<Draw>& draws) {
  std::vector<double> values;
  // The middle of the value's share of 0 to 1 is queued, so rounding cannot tip it into a
  // neighbour: {7, 10} becomes 0.65, inside the seventh tenth.
  for (const Draw& d : draws) values.push_back(d.n == 0 ? 0.0 : (d.value - 0.5) / d.n);
  // Clearing first keeps draws left from an earlier queue in the same test from being used before
  // these. The count restarts so that a test can compare it with the draws its own call made.
  formulas::ClearQueuedRandomValues();
  formulas::QueueRandomValues(std::span<const double>(values));
  formulas::ResetRandomDrawCount();
}

// Tests call one commentary step directly on the state built here, then read the result back
// through Lines, HasLine or AllLines.
class CommentaryTest : public halvar::testing::FreshStateTest {
 protected:
  void SetUp() override {
    // A fixed seed makes draws repeat in tests that queue none.
    formulas::SeedRandom(11);
    auto& phrases = league::League().phrases.PlayByPlayPhrases;
    // Group 143 reads "S143" in variant 1 and "S143v2" in variant 2, so a told line shows which
    // entry was chosen.
    for (int g = 1; g < static_cast<int>(phrases.size()); ++g)
      for (int v = 1; v <= 10; ++v) phrases.Set(g, v, "S" + std::to_string(g) + (v == 1 ? "" : "v" + std::to_string(v)));
    auto& names = league::League().names;
    const char* kPitches[] = {"fastball", "change", "curve", "knuckle", "screw", "slider",
                              "spit", "cutter", "splitter", "sinker", "forkball"};
    for (int k = 0; k < 11; ++k) names.PitchTypeNames[static_cast<std::size_t>(k)] = kPitches[k];
    auto& teams = league::League().teams.TeamTable;
    teams[1].Set(records::team::City, "Alpha");
    teams[2].Set(records::team::City, "Beta");
    league::Game().SideTeamNumber[1] = 1;
    league::Game().SideTeamNumber[2] = 2;
    auto& g = TheGame();
    g.BattingSide = 1;
    g.FieldingSide = 2;
    g.Inning = 1;
    static const char* kLast[] = {"", "Hurler", "Backstop", "Firstman", "Second", "Third", "Short", "Left", "Center", "Right"};
    // Player number, fielding position and batting slot are all the same p, so one number finds a
    // man in every table. The last letter of the name tells the side: "ShortH" is player 6 of side
    // 2.
    for (int side = 1; side <= 2; ++side)
      for (int p = 1; p <= 9; ++p) {
        Name(side, p, "F" + std::to_string(p), std::string(kLast[p]) + (side == 1 ? "V" : "H"));
        g.FieldersByPosition[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = p;
        g.BattingOrder[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = p;
        g.SlotPositions[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)] = p;
      }
    // Slot 4 of side 1 is SecondV and player 1 of side 2 is HurlerH; the two finder names set
    // below must agree with these numbers.
    g.BattingSlot[1] = g.BattingSlot[2] = 4;
    g.CurrentBatter = 4;
    g.CurrentPitcher = 1;
    g.PitchersUsedCount[1] = g.PitchersUsedCount[2] = 1;
    // With a specialty of 0 the delivery step tells nothing and draws nothing, so the pitcher
    // needs one by default.
    Player(2, 1).Set(records::player::SpecialtyPitch, 100);
    Player(2, 1).Set(records::player::FastballSpeed, 90);
    Finder().BatterName = "SecondV";
    Finder().PitcherName = "HurlerH";
  }

  // Returns the loader's own record by reference, so a Set on it changes what the engine reads.
  static records::PlayerRecord& Player(int side, int p) {
    return league::TeamLoader().GamePlayers[static_cast<std::size_t>(side)][static_cast<std::size_t>(p)];
  }
  static void Name(int side, int p, const std::string& first, const std::string& last) {
    Player(side, p).Set(records::player::FirstName, first);
    Player(side, p).Set(records::player::LastName, last);
  }
  static std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    for (int k = 1; k <= TheGame().PlayLineCount; ++k) lines.push_back(PlayLineText(k));
    return lines;
  }
  // Matches a whole line, not a part of one.
  static bool HasLine(const std::string& text) {
    for (const auto& line : Lines())
      if (line == text) return true;
    return false;
  }
  // The brackets show where each line ends, and make an empty line visible as "[]".
  static std::string AllLines() {
    std::string all;
    for (const auto& line : Lines()) all += "[" + line + "]";
    return all;
  }
};

}  // namespace halvar::engine::testing
