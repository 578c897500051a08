// A small game for the result procedures' tests: two clubs of nine named
// players (player p plays position p and bats p-th, 10 to 14 on the bench),
// a base-out situation set in one call, draws scripted by the value they
// are to give, and the few readings a base-out table checks: runners, outs,
// runs, earned runs, credits, the batter's scoring cell and the play lines.
//
//   class WalkTest : public halvar::testing::ResultTest {};
//   TEST_F(WalkTest, BasesLoadedForcesInARun) {
//     Situation({.first = 1, .second = 2, .third = 3, .outs = 1});
//     Script({R(10, 4), R(30, 19), Spread(1)});
//     PlayTheResult();
//     EXPECT_EQ(Bases(), (Runners{4, 1, 2}));
//     EXPECT_EQ(Runs(1), 1);
//     EXPECT_EQ(DrawsTaken(), ScriptedDraws());
//   }
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "support/fresh_state.h"
#include "support/quiet_commentary.h"
#include "engine/core/finder_state.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "engine/core/result_codes.h"
#include "engine/scoring/scoring.h"
#include "engine/core/play_values.h"
#include "engine/results/common/result_tallies.h"
#include "engine/running/continuation.h"
#include "engine/core/running_state.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/loader/daily_status.h"
#include "league/files/team_slots.h"
#include "platform/binding.h"
#include "platform/dialogs.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "support/game_state_checks.h"

namespace halvar::testing {

// --- scripted draws -------------------------------------------------------------

// The uniform values that make the next draws come out as wanted.
struct Draws {
  std::vector<double> values;
};
// RandomNumber(n) gives `value` (1..n).
inline Draws R(int n, int value) { return {{(value - 0.5) / n}}; }
// RandomSpread gives the phrase variant `variant` (1..10): one draw for 1, two otherwise.
inline Draws Spread(int variant) {
  if (variant <= 1) return {{0.0}};
  if (variant <= 6) return {{0.5, (variant - 1 - 0.5) / 5}};
  return {{0.975, (variant - 6 - 0.5) / 4}};
}
// A raw uniform value u, 0 <= u < 1 (a step that reads Rnd itself).
inline Draws Rnd(double u) { return {{u}}; }

// --- the base-out situation ---------------------------------------------------------

// Runners by base 1..3 (game-player index of the batting side, 0 empty).
using Runners = std::array<int, 3>;

struct BaseOut {
  int first = 0, second = 0, third = 0;  // runners; charged to the pitcher now on the mound
  int outs = 0, balls = 0, strikes = 0;
  int inning = 1;
  int battingSide = 1;  // 2: the home side bats
  int visitorRuns = 0, homeRuns = 0;  // the score before the play
  int batter = 4;       // the batter of that slot bats
  int batterHand = 2;   // right-handed batter
  int pitcherHand = 1;  // left-handed pitcher: the batter's line is element set, the pitcher's set + 3
  bool playoff = false;
  bool watched = true;  // false: nobody watches, results settle their continuations at once
  engine::ResultCode resultCode = engine::ResultCode::None;
};

class KeptMessages : public platform::Dialogs {
 public:
  void Message(std::string_view text, std::string_view) override { messages.emplace_back(text); }
  bool Ask(std::string_view, std::string_view, bool defaultAnswer) override { return defaultAnswer; }
  void SetBusy(bool) override {}
  std::vector<std::string> messages;
};

inline constexpr int kBenchFirst = 10;
inline constexpr int kBenchLast = 14;

class ResultTest : public FreshStateTest {
 protected:
  // The results are tested alone: the announcer says nothing and draws nothing.
  QuietCommentary quiet_;
  void SetUp() override {
    dialogsBound_.emplace(platform::DialogsBinding(), dialogs);
    continuations_.EmptyAll();
    Situation({});
  }
  void TearDown() override {
    formulas::ClearQueuedRandomValues();
    continuations_.EmptyAll();
    dialogsBound_.reset();
  }

  static engine::GameState& G() { return engine::TheGame(); }
  // The decisions the test puts over the continuation table's (none at the start).
  engine::ContinuationStandIns& Continuations() { return continuations_; }
  static std::size_t Z(int i) { return static_cast<std::size_t>(i); }
  static records::PlayerRecord& P(int side, int player) {
    return league::TeamLoader().GamePlayers[Z(side)][Z(player)];
  }
  static records::PlayerExtraRecord& X(int side, int player) {
    return league::TeamLoader().GamePlayers2[Z(side)][Z(player)];
  }
  static records::PlayoffStatsRecord& PO(int side, int player) {
    return league::TeamLoader().GamePlayoffStats[Z(side)][Z(player)];
  }

  // A fresh game in the base-out situation of the play about to be played,
  // as the per-play reset and the step before the pitch leave it. Each call
  // starts over, so the cases of a table do not see each other's credits.
  void Situation(const BaseOut& s) {
    NewGame();
    PlaceSituation(s);
  }

 private:
  void NewGame() {
    league::ResetLeagueState();
    league::ResetTeamLoader();
    engine::TheGame().Today = {};
    league::ResetGameGlobals();
    league::ResetDailyStatus();
    engine::ClearGameState();
    engine::ClearFinderState();
    engine::ResetResultTallies();
    engine::ResetRunningState();
    formulas::ClearQueuedRandomValues();
    formulas::SeedRandom(7);
    NameClubs();
    UsePhraseMarkers();
    league::Game().SideTeamNumber[1] = 1;
    league::Game().SideTeamNumber[2] = 2;
    engine::ResetGameState();  // the game's own set-up; its draws are dropped below
    SetLineups();
  }

  void PlaceSituation(const BaseOut& s) {
    auto& g = G();
    g.RunsBySide[1] = g.RunsByInning[1][1] = s.visitorRuns;
    g.RunsBySide[2] = g.RunsByInning[2][1] = s.homeRuns;
    g.BattingSide = s.battingSide;
    g.FieldingSide = 3 - s.battingSide;
    g.Inning = s.inning;
    g.Outs = s.outs;
    g.OutsWithoutErrors = s.outs;
    g.OutsBeforePlay = s.outs;
    g.Balls = s.balls;
    g.Strikes = s.strikes;
    g.BattingSlot[Z(g.BattingSide)] = s.batter >= 1 && s.batter <= 9 ? s.batter : 1;
    g.CurrentBatter = s.batter;
    g.CurrentPitcher = g.FieldersByPosition[Z(g.FieldingSide)][1];
    g.BatterHand = s.batterHand;
    g.PitcherHand = s.pitcherHand;
    g.LastCountedBatter = 0;
    g.ScreenlessPlay = s.watched ? 0 : 1;
    g.ShowComputerPlays = s.watched ? 1 : 0;
    g.QuickPlayOn = 0;
    g.QuickZoomTarget.reset();
    g.ResultCode = s.resultCode;
    g.ContinuationCode = engine::ResultCode::None;
    g.ScorecardColumn[1] = g.ScorecardColumn[2] = 1;
    engine::TheGame().Today.playoff = s.playoff;
    g.RunnerOnBase = {};
    g.ResponsiblePitcher = {};
    g.ChargedPitcher = {};
    g.ReachedOnError = {};
    g.RunScored = {};
    g.ReachedOnPassedBall = {};
    const Runners runners{s.first, s.second, s.third};
    for (int base = 1; base <= 3; ++base) {
      const int runner = runners[Z(base - 1)];
      g.RunnerOnBase[Z(base)] = runner;
      g.ResponsiblePitcher[Z(base)] = runner ? g.CurrentPitcher : 0;
      g.ChargedPitcher[Z(base)] = runner ? g.CurrentPitcher : 0;
      g.RunnersBeforePlay[Z(base)] = runner;
      g.RunnersAtPitchStart[Z(base)] = runner;
    }
    g.BasesOccupied.clear();
    for (int base = 1; base <= 3; ++base)
      if (runners[Z(base - 1)] != 0) g.BasesOccupied += static_cast<char>('0' + base);
    g.BasesBeforePlay = g.BasesOccupied;
    const bool scoringPosition = s.second != 0 || s.third != 0;
    g.RunnerInScoringPosition = scoringPosition ? 1 : 0;
    g.TwoOutRunnerInScoringPosition = scoringPosition && s.outs == 2 ? 1 : 0;
    g.TwoOutScoringChance[0] = g.TwoOutRunnerInScoringPosition;
    g.BasesLoaded = s.first && s.second && s.third ? 1 : 0;
    g.PinchHitterBatting = 0;
    engine::Finder().RunsBeforePlay[1] = g.RunsBySide[1];
    engine::Finder().RunsBeforePlay[2] = g.RunsBySide[2];
    engine::Finder().BatterName = LastNameOf(g.BattingSide, g.CurrentBatter);
    g.DescriptionBatterName = engine::Finder().BatterName;
    engine::Finder().PitcherName = LastNameOf(g.FieldingSide, g.CurrentPitcher);
    engine::Finder().PlateAppearanceBatter = g.CurrentBatter;
    g.PlateAppearanceBatter = g.CurrentBatter;
    engine::ResetScoringForPlay();
    engine::ResetSharedPlayValues();
    engine::ResetPhrasePlayFlags();
    engine::ClearPlayLines();
    engine::ResetRunningState();
    formulas::ClearQueuedRandomValues();
    formulas::ResetRandomDrawCount();
  }

 protected:
  // The next draws, in order; the draw count starts again from 0.
  void Script(std::initializer_list<Draws> draws) { Script(std::vector<Draws>(draws)); }
  // The same for a script built up in pieces.
  void Script(const std::vector<Draws>& draws) {
    std::vector<double> values;
    for (const Draws& d : draws) values.insert(values.end(), d.values.begin(), d.values.end());
    formulas::ClearQueuedRandomValues();
    formulas::QueueRandomValues(std::span<const double>(values));
    formulas::ResetRandomDrawCount();
    scripted_ = values.size();
  }
  // Draws taken since the script was set; a play that takes exactly its
  // script leaves DrawsTaken() == ScriptedDraws().
  static std::uint64_t DrawsTaken() { return formulas::RandomDrawCount(); }
  std::uint64_t ScriptedDraws() const { return scripted_; }

  // --- readings ---
  static Runners Bases() { return {G().RunnerOnBase[1], G().RunnerOnBase[2], G().RunnerOnBase[3]}; }
  static int Outs() { return G().Outs; }
  static int EarnedRunOuts() { return G().OutsWithoutErrors; }
  static int Runs(int side) { return G().RunsBySide[Z(side)]; }
  // The game set's runs and earned runs of a fielding side's pitcher.
  static int RunsAllowed(int side, int pitcher) {
    return P(side, pitcher).Pitching(3).Get(records::pitching_line::RunsAllowed);
  }
  static int EarnedRuns(int side, int pitcher) {
    return P(side, pitcher).Pitching(3).Get(records::pitching_line::EarnedRuns);
  }
  // A field of the batter's line against the pitcher's hand, and of the
  // pitcher's line against the batter's hand, in statistic set `set`.
  template <class Field>
  static int BatterLine(Field field, int set = 3) {
    const auto& g = G();
    return P(g.BattingSide, g.CurrentBatter).Batting(Z(set + 3 * (g.PitcherHand - 1))).Get(field);
  }
  template <class Field>
  static int PitcherLine(Field field, int set = 3) {
    const auto& g = G();
    return P(g.FieldingSide, g.CurrentPitcher).PitchingAllowed(Z(set + 3 * (g.BatterHand - 1))).Get(field);
  }
  // A field of the fielding line of the fielder at `position`, in `set`.
  template <class Field>
  static int FieldingCount(int position, Field field, int set = 3) {
    const auto& g = G();
    return P(g.FieldingSide, g.FieldersByPosition[Z(g.FieldingSide)][Z(position)]).Fielding(position, set).Get(field);
  }
  static int PitcherOuts(int set = 3) {
    const auto& g = G();
    return P(g.FieldingSide, g.CurrentPitcher).Pitching(set).Get(records::pitching_line::OutsPitched);
  }
  static std::string Cell() { return halvar::testing::PlateAppearanceCell(G().BattingSide, G().CurrentBatter); }
  static std::string Line(int line) { return engine::PlayLineText(line); }
  static std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (int line = 1; line <= G().PlayLineCount; ++line) out.push_back(engine::PlayLineText(line));
    return out;
  }

  // Variant v of phrase group g reads "P<g>" for v = 1 and "P<g>.<v>" otherwise.
  static std::string Phrase(int group, int variant = 1) {
    return "P" + std::to_string(group) + (variant == 1 ? "" : "." + std::to_string(variant));
  }

  // A stand-in decision procedure for a continuation word: counts its calls
  // and settles the word the way every decision ends.
  int& StandInDecision(engine::ResultCode word) {
    int& calls = decisionCalls_[word];
    continuations_.Put(word, [&calls] {
      ++calls;
      G().ContinuationCode = engine::ResultCode::None;
    });
    return calls;
  }

  KeptMessages dialogs;
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound_;  // while the fixture lives

 private:
  static std::string LastNameOf(int side, int player) {
    if (player < 1 || player > kBenchLast) return {};
    std::string name = P(side, player).Get(records::player::LastName);
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name;
  }

  static void NameClubs() {
    static const char* kVisitors[] = {"", "Able", "Baker", "Cole", "Dunn", "Eddy", "Ford", "Gray", "Hale", "Irwin",
                                      "Jones", "Kirk", "Lowe", "Mays", "Nunn"};
    static const char* kHome[] = {"", "Pitts", "Katz", "Lamb", "Moss", "Nash", "Orr", "Penn", "Quinn", "Reed",
                                  "Sosa", "Tate", "Urso", "Vick", "Webb"};
    auto& teams = league::League().teams.TeamTable;
    teams[1].Set(records::team::City, std::string("Visitors"));
    teams[1].Set(records::team::Abbreviation, std::string("VIS"));
    teams[2].Set(records::team::City, std::string("Homers"));
    teams[2].Set(records::team::Abbreviation, std::string("HOM"));
    for (int side = 1; side <= 2; ++side) {
      for (int player = 1; player <= kBenchLast; ++player) {
        auto& p = P(side, player);
        p.Set(records::player::LastName, std::string(side == 1 ? kVisitors[player] : kHome[player]));
        p.Set(records::player::FirstName, std::string("First") + std::to_string(player));
        p.Set(records::player::TeamNumber, static_cast<std::uint8_t>(side));
        p.Set(records::player::Bats, std::string("R"));
        p.Set(records::player::Throws, std::string(player == 1 ? "L" : "R"));
        p.Set(records::player::Year, std::int16_t{1950});
        p.Set(records::player::League, std::int16_t{1});
        p.Set(records::player::BaseRunningRating, std::uint8_t{5});
      }
    }
  }

  static void UsePhraseMarkers() {
    auto& phrases = league::League().phrases.PlayByPlayPhrases;
    for (std::size_t group = 1; group < phrases.size(); ++group)
      for (int variant = 1; variant <= 10; ++variant) phrases.Set(group, Z(variant), Phrase(static_cast<int>(group), variant));
  }

  static void SetLineups() {
    auto& g = G();
    for (int side = 1; side <= 2; ++side) {
      for (int p = 1; p <= 9; ++p) {
        g.BattingOrder[Z(side)][Z(p)] = p;
        g.SlotPositions[Z(side)][Z(p)] = p;
        g.FieldersByPosition[Z(side)][Z(p)] = p;
      }
      g.PitchersUsed[Z(side)][1] = 1;
      g.PitchersUsedCount[Z(side)] = 1;
      g.ManagerKind[Z(side)] = league::ManagerKind::Computer;
    }
    g.RegulationInnings = 9;
  }

  std::size_t scripted_ = 0;
  std::map<engine::ResultCode, int> decisionCalls_;
  engine::ContinuationStandIns continuations_;
};

}  // namespace halvar::testing
