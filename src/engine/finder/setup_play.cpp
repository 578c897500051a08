// The play set-up of a real play: first-pitch duties, runner charges,
// deciders, the own steal of a runner on first, substitution notes, the
// highlight snapshot, the save candidate and the phrase variants.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/finder/setup.h"
#include "engine/finder/stages.h"
#include "engine/core/after_play_view.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/running_state.h"
#include "formulas/random.h"
#include "league/loader/daily_status.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::engine {

namespace pl = records::pitching_line;
namespace be = records::batting_extras;

std::string HighlightRunnersText(const std::string& bases, const std::string& previous) {
  if (bases.empty()) return "Empty";
  if (bases == "1") return "1st";
  if (bases == "2") return "2nd";
  if (bases == "3") return "3rd";
  if (bases == "12") return "1st & 2nd";
  if (bases == "13") return "1st & 3rd";
  if (bases == "23") return "2nd & 3rd";
  if (bases == "123") return "Full";
  return previous;
}

namespace {

std::size_t Z(int v) { return static_cast<std::size_t>(v < 0 ? 0 : v); }

int RunnersOn(const GameState& g) {
  int n = 0;
  for (std::size_t b = 1; b <= 3; ++b)
    if (g.RunnerOnBase[b] > 0) ++n;
  return n;
}

std::string BaseDigits(const GameState& g) {
  std::string digits;
  for (int b = 1; b <= 3; ++b)
    if (g.RunnerOnBase[Z(b)] > 0) digits += static_cast<char>('0' + b);
  return digits;
}

int PitchesSoFar(const GameState& g, int side, int pitcher) {
  if (pitcher <= 0 || pitcher > kLineupPlayers) return 0;
  return g.PitchesThrown[Z(side)][Z(pitcher)];
}

bool ValidPlayer(int player) { return player > 0 && player < league::kPlacesPerSlot; }

// A new pitcher starts his own reconstruction of the inning; the outs errors
// prevented before he came in stay with the pitcher he replaced, so that the
// runners left to that pitcher still score unearned for him. Done once for each
// change: the plays before the new man's first pitch must not store it again
// over the first store.
void HandOverReconstruction(GameState& g, std::size_t fs) {
  const int place = std::min(g.PitchersUsedCount[fs], static_cast<int>(g.PitchersUsed[fs].size()) - 1);
  if (g.ReconstructionHandedOver[fs] == place) return;
  g.ReconstructionHandedOver[fs] = place;
  const int replaced = g.PitchersUsed[fs][Z(place - 1)];
  if (replaced > 0 && Z(replaced) < g.ExitOuts.size()) {
    g.ExitOuts[Z(replaced)] = g.Outs;
    g.ExitOutsWithoutErrors[Z(replaced)] = g.OutsWithoutErrors;
  }
  g.OutsWithoutErrors = g.Outs;
  g.ReachedOnError.fill(0);
  const int pitcher = g.CurrentPitcher;
  if (!engine::TheGame().Today.playoff && ValidPlayer(pitcher) && pitcher <= kLineupPlayers)
    g.RelieverFlag[fs][Z(pitcher)] = 1;
}

// Step 7: each relief entry adds its inherited runners once.
void CountInheritedRunners(FinderState& f, const GameState& g) {
  if (engine::TheGame().Today.playoff) return;
  const auto fs = Z(g.FieldingSide);
  const int pitcher = g.CurrentPitcher;
  if (g.PitchersUsedCount[fs] < 2 || !ValidPlayer(pitcher) || pitcher > kLineupPlayers) return;
  if (PitchesSoFar(g, g.FieldingSide, pitcher) != 0 || f.ReliefEntryMark[fs][Z(pitcher)] == 1) return;
  f.ReliefEntryMark[fs][Z(pitcher)] = 1;
  auto& extra = league::TeamLoader().GamePlayers2[fs][Z(pitcher)];
  const int runners = RunnersOn(g);
  const int total = extra.Get(records::player_extra::InheritedRunners) + runners;
  if (total <= 32767) extra.Set(records::player_extra::InheritedRunners, total);
  extra.Set(records::player_extra::InheritedRunnersGame, runners);
}

// Step 15.4 to 15.6: a runner on first may go on his own.
void ConsiderOwnSteal(FinderState& f, GameState& g) {
  const int r20 = formulas::RandomNumber(20);
  const int r4 = formulas::RandomNumber(4);
  const int r8 = formulas::RandomNumber(8);
  if (!(r20 == 1 && g.TakePitchOn != 1 && g.StealOn == CallState::Off && g.HitAndRunOn == CallState::Off && g.SacrificeBuntOn != CallState::On &&
        g.RunAndHitOn == CallState::Off && g.PickoffThrow == CallState::Off && g.ResultCode != ResultCode::Pitchout &&
        g.ResultCode != ResultCode::Pickoff && g.Strikes < 2 && g.Balls < 3 && g.BasesOccupied == "1" &&
        (r4 == 1 || g.PitchByPitchMode == 0) && g.Inning <= r8))
    return;
  const records::PlayerRecord& runner = MatchupPlayer(g.BattingSide, g.RunnerOnBase[1]);
  const auto real = runner.BattingExtra(1);
  const int s = real.Get(be::StolenBases) + real.Get(be::CaughtStealing);
  const int c = g.StealSuccessChance[1];
  const int r3 = formulas::RandomNumber(3);
  const int r20b = formulas::RandomNumber(20);
  const int r10a = formulas::RandomNumber(10);
  const int r10b = formulas::RandomNumber(10);
  const int r6 = formulas::RandomNumber(6);
  // The second way in compares the runner's attempts, as the first does.
  const bool candidate = (s >= r3 && c < r20b) ||
                         (r10a == 1 && runner.Get(records::player::BaseRunningRating) >= r6 + 4 && s < r10b);
  if (candidate) {
    const int r25 = formulas::RandomNumber(25);
    if (c < r25 + 25) {
      f.OwnStealRisky = 1;
      g.StealOn = CallState::On;
      g.RunnersGoing[1] = 1;
    }
  }
  const int r30 = formulas::RandomNumber(30);
  const int r10c = formulas::RandomNumber(10);
  if (c > r30 + 30 && f.OwnStealRisky == 0 && r10c == 1) {
    f.OwnStealSound = 1;
    g.StealOn = CallState::On;
    g.RunnersGoing[1] = 1;
  }
}

// The game's opening situation: top of the first, nobody on, no out, no
// count, no score.
bool OpeningSituation(const GameState& g) {
  return g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0 && g.Balls == 0 && g.Strikes == 0 &&
         g.RunsBySide[1] == 0 && g.RunsBySide[2] == 0 && RunnersOn(g) == 0;
}

// Step 16: starters of the clubs' real rotations get their pitch-count cap,
// once, at the first play after the opening pitch.
void FirstPitchChecks(FinderState& f, const GameState& g) {
  if (f.FirstPitchChecksDone == 1 || OpeningSituation(g)) return;
  f.FirstPitchChecksDone = 1;
  auto& loader = league::TeamLoader();
  const auto& epc = league::DailyStatus().PermanentEPC;
  for (int side = 1; side <= 2; ++side) {
    const int club = league::Game().SideTeamNumber[Z(side)];
    for (int player = 1; player <= 100; ++player) {
      const auto& rec = loader.GamePlayers[Z(side)][Z(player)];
      if (rec.Get(records::player::TeamNumber) != club || club == 0) continue;
      if (player == g.FieldersByPosition[Z(side)][1]) continue;
      if (rec.Pitching(1).Get(pl::GamesStarted) <= 0 || epc[Z(side)][Z(player)] <= 75) continue;
      CapRelieverPitchCount(side, player);
    }
  }
}

// Step 22: box-score notes of pinch hitters and runners, once each.
void AddSubstitutionNote(FinderState& f, int side, const std::string& note) {
  auto& notes = f.SubstitutionNotes[Z(side)];
  int& count = f.SubstitutionNoteCount[Z(side)];
  for (int i = 1; i <= count; ++i)
    if (notes[Z(i)].substr(0, 7) == note.substr(0, 7)) return;
  if (count + 1 >= static_cast<int>(notes.size())) return;
  notes[Z(++count)] = note;
}

// The player the substitute replaced: the one whose lineup entry code is one
// less. The codes are kept by player, so a replaced player who has left the
// game is found as well.
int ReplacedPlayer(const GameState& g, int side, int substitute) {
  if (!ValidPlayer(substitute)) return 0;
  const auto& codes = g.LineupEntryByPlayer[Z(side)];
  const int want = codes[Z(substitute)] - 1;
  if (want <= 0) return 0;
  for (std::size_t p = 1; p < codes.size(); ++p)
    if (codes[p] == want) return static_cast<int>(p);
  return 0;
}

void SubstitutionNotes(FinderState& f, const GameState& g) {
  const int side = g.BattingSide;
  const auto s = Z(side);
  const int slot = g.BattingSlot[s];
  if (slot >= 1 && slot <= 10 && g.SlotPositions[s][Z(slot)] == 11) {
    const int replaced = ReplacedPlayer(g, side, g.CurrentBatter);
    if (ValidPlayer(replaced) && ValidPlayer(g.CurrentBatter))
      AddSubstitutionNote(f, side, LastNameOf(MatchupPlayer(side, g.CurrentBatter)) + " hit for " +
                                       platform::Trim(MatchupPlayer(side, replaced).Get(records::player::ShortName)) +
                                       " in the " + g.InningOrdinal);
  }
  for (std::size_t k = 1; k <= 9; ++k) {
    if (g.SlotPositions[s][k] != 12) continue;
    const int runner = g.BattingOrder[s][k];
    const int replaced = ReplacedPlayer(g, side, runner);
    if (ValidPlayer(replaced) && ValidPlayer(runner))
      AddSubstitutionNote(f, side, platform::Trim(MatchupPlayer(side, runner).Get(records::player::ShortName)) +
                                       " ran for " +
                                       platform::Trim(MatchupPlayer(side, replaced).Get(records::player::ShortName)) +
                                       " in the " + g.InningOrdinal);
  }
}

// Step 25.2.
void SaveCandidate(GameState& g) {
  if (g.LeadingSide == 0) return;
  const auto lead = Z(g.LeadingSide);
  const int used = g.PitchersUsedCount[lead];
  if (used < 1 || used > 30) return;
  const int pitcher = g.PitchersUsed[lead][Z(used)];
  if (pitcher == g.WinningPitcher) {
    g.SavePitcher = 0;
    return;
  }
  const int other = g.LeadingSide == 1 ? 2 : 1;
  const int runs = g.RunsBySide[lead];
  const int otherRuns = g.RunsBySide[Z(other)];
  const int margin = runs - otherRuns;
  if (!ValidPlayer(pitcher)) return;
  records::PlayerRecord& rec = MatchupPlayer(g.LeadingSide, pitcher);
  if (rec.Pitching(3).Get(pl::BattersFaced) == 0) {
    const int reg = g.RegulationInnings;
    const bool byTheScore = (margin < 4 && g.Inning < reg) || (margin < 4 && g.Inning >= reg && g.Outs == 0) ||
                            runs <= otherRuns + RunnersOn(g) + 2;
    const bool save = byTheScore || (g.Inning == reg - 2 && g.Outs == 0) || (g.Inning == reg - 3 && margin < 7);
    if (save) {
      g.SavePitcher = pitcher;
      g.SaveByInningsLeft = byTheScore ? 0 : 1;
    }
  }
  if (margin == 0 || g.SavePitcher != g.FieldersByPosition[lead][1] || g.SavePitcher == g.WinningPitcher)
    g.SavePitcher = 0;
  if (margin <= 3 && g.SavePitcher != 0) rec.Pitching(3).Set(pl::Holds, 1);
}

// Step 25.3: the phrase variants of the play, by ball location.
void PickLocationPhrases(FinderState& f) {
  const auto pick = [&](int location, int group) {
    const int variant = formulas::RandomSpread(10);
    f.LocationPhrases[Z(location)] = LocationPhrase{group, variant, {}};
  };
  static constexpr int kFirst[][2] = {{1, 1},   {50, 10}, {5, 5},   {56, 11}, {6, 6},  {64, 12},
                                      {4, 4},   {43, 13}, {3, 3},   {30, 14}, {70, 15}, {7, 7},
                                      {78, 16}, {8, 8},   {89, 17}, {9, 9},   {90, 18}};
  for (const auto& lg : kFirst) pick(lg[0], lg[1]);
  if (formulas::RandomNumber(2) == 1) {
    static constexpr int kSecond[][2] = {{2, 128}, {1, 127}, {50, 10}, {5, 126}, {3, 125}};
    for (const auto& lg : kSecond) pick(lg[0], lg[1]);
  }
}

// Step 20: a higher usage level never carries a smaller penalty.
void RaisePenaltyRows() {
  namespace lr = records::league_rules;
  auto& rules = league::League().rules.LeagueRules;
  for (const auto& row : {lr::BatPenalties, lr::BatPenaltiesSecond, lr::PitchingPenalties, lr::PitchingPenaltiesSecond})
    for (std::size_t level = 1; level <= 10; ++level)
      if (rules.Get(row, level) < rules.Get(row, level - 1)) rules.Set(row, level, rules.Get(row, level - 1));
}

}  // namespace

std::string_view LocationPhrase::Text() const {
  if (Group == 0) return Words;
  return league::League().phrases.PlayByPlayPhrases[Z(Group)][Z(Variant)];
}

void RunPlaySetUp() {
  FinderState& f = Finder();
  GameState& g = TheGame();
  const auto bs = Z(g.BattingSide);
  const auto fs = Z(g.FieldingSide);
  const int inning = g.Inning >= 0 && g.Inning <= kMaxInnings ? g.Inning : 0;
  f.PlaySetUpGoesOn = true;
  // A real play has begun in this run: the pitch model's replay drift may run.
  f.RealPlayStarted = 1;

  // 1.
  if (g.BattingSlot[bs] == 1 && g.Inning == 1 && g.BattingSide == 1) ClearStartersOutOfGame();
  // 2.
  g.LineFieldingBanner.Clear();
  for (std::size_t s = 1; s <= 2; ++s)
    if (g.LeftOnBase[s] < 0) g.LeftOnBase[s] = 0;
  // 3. Runners not yet charged are the current pitcher's.
  for (std::size_t b = 1; b <= 3; ++b)
    if (g.RunnerOnBase[b] > 0 && f.UnearnedRunnerPitcher[b] == 0) f.UnearnedRunnerPitcher[b] = g.FieldersByPosition[fs][1];
  // 4.
  g.BasesOccupied = BaseDigits(g);
  g.InitialResultCode = ResultCode::None;
  g.BasesBeforePlay = g.BasesOccupied;
  g.OutsBeforePlay = g.Outs;
  f.PlateAppearanceMark = 0;
  // 5. The starts are counted once per game.
  if (g.BattingSlot[bs] == 1 && g.Inning == 1 && g.BattingSide == 1 && g.RunsBySide[bs] == 0 && g.Balls == 0 &&
      g.Strikes == 0 && f.GamesStartedCounted == 0) {
    f.GamesStartedCounted = 1;
    CountGamesStarted();
    // The league ticker's first snapshot of the game, at its starting time,
    // before the first pitch (the snapshots after plays come from the wrap-up).
    if (g.GameType != league::GameKind::Exhibition && g.Outs == 0 &&
        league::League().rules.LeagueRules.Get(records::league_rules::Ticker) == 1) {
      WriteTickerRecord();
      g.TickerRunsSeen = g.RunsBySide[1] + g.RunsBySide[2];
    }
  }
  // 6.
  if (g.CurrentBatter != f.PlateAppearanceBatter || g.BattingSide != f.PlateAppearanceSide) {
    f.PlateAppearanceBatter = g.CurrentBatter;
    f.PlateAppearanceSide = g.BattingSide;
    f.PlateAppearanceRunners = RunnersOn(g);
    f.PlateAppearanceMark = 0;
  }
  // 7.
  CountInheritedRunners(f, g);
  // 8.
  if (g.ScreenlessPlay == 0 ||
      (g.Inning >= g.RegulationInnings && (g.RunsBySide[1] != g.RunsBySide[2] || g.BattingSide == 2)))
    ComputeTimeOfGame();
  // 9. Deciders, with the game preferences that hand both offences or both
  // defences to the computer.
  const auto& setup = league::League().setup.GameSetup;
  f.ComputerManagesOffenses = setup.Get(records::game_setup::ComputerManagesBothOffenses) == 1 ? 1 : 0;
  f.ComputerManagesDefenses = setup.Get(records::game_setup::ComputerManagesBothDefenses) == 1 ? 1 : 0;
  const league::ManagerKind batting = g.ManagerKind[bs];
  const league::ManagerKind fielding = g.ManagerKind[fs];
  g.OffenseDecider = batting;
  if (f.ComputerManagesOffenses == 1 && g.LocalSide == 0 && fielding != league::ManagerKind::Computer) g.OffenseDecider = league::ManagerKind::Computer;
  g.DefenseDecider = fielding;
  if (f.ComputerManagesDefenses == 1 && g.LocalSide == 0 && batting != league::ManagerKind::Computer) g.DefenseDecider = league::ManagerKind::Computer;
  // 10.
  f.DayNightIndex = g.DayNight == league::DayNight::Night ? 2 : 1;
  f.LastPlayText.clear();
  g.LineEventMoves.Clear();
  // 11. Responsible pitchers from the charges, unless errors or passed balls
  // already broke the inning, or the extra-inning runner rule put him there.
  const bool extraRunnerRule =
      g.Inning > g.RegulationInnings &&
      league::League().rules.LeagueRules.Get(records::league_rules::ExtraInningsRunnerOnSecond) == 1;
  if (g.ErrorsByInning[fs][Z(inning)] == 0 && f.PassedBallsByInning[fs][Z(inning)] == 0 && !extraRunnerRule)
    for (std::size_t e = 1; e <= 5; ++e)
      if (g.ResponsiblePitcher[e] == 0) g.ResponsiblePitcher[e] = f.UnearnedRunnerPitcher[e];
  // 12. A rain delay's side keeps its mark only until the half-inning moves.
  if (!(f.RainDelaySide == g.FieldingSide && RunnersOn(g) == 0 && g.Balls == 0 && g.Strikes == 0 && g.Outs == 0 &&
        g.RunsByInning[bs][Z(inning)] == 0))
    f.RainDelaySide = 0;
  // 13.
  DeriveGameEraSeason();
  for (auto* line : {&g.LineHitSound, &g.LineUmpireSound, &g.LineBallX, &g.LineBallY}) line->Clear();
  ClearRunnerTargets(g);
  if (ValidPlayer(g.CurrentBatter)) {
    const auto& batter = MatchupPlayer(g.BattingSide, g.CurrentBatter);
    const int slot = g.BattingSlot[bs];
    const int pos = slot >= 1 && slot <= 10 ? g.SlotPositions[bs][Z(slot)] : 0;
    const auto& names = league::League().names.PositionFullNames;
    const std::string_view posName =
        pos >= 0 && pos < static_cast<int>(names.size()) ? std::string_view(names[Z(pos)]) : std::string_view();
    // Built in place on every play: the text keeps its room from one play to the next.
    std::string& intro = f.BatterIntroText;
    intro.assign("the ");
    intro += posName;
    intro += ", ";
    intro += batter.Get(records::player::FirstName);
    intro += ", ";
    intro += batter.Get(records::player::LastName);
  }
  // 14. The log opens with the visiting club.
  if (g.PlayLogCount == 0) {
    g.PlayLogCount = 1;
    const int club = league::Game().SideTeamNumber[1];
    const std::string name = club >= 1 && club <= records::team::kLeagueTeams
                                 ? platform::Trim(league::League().teams.TeamTable[Z(club)].Get(records::team::Nickname))
                                 : std::string();
    g.PlayLog[1] = PlayLogEntry{};
    g.PlayLog[1].Inning = kNoteEntryInning;  // a note without a situation
    g.PlayLog[1].Description = "1-" + name;
  }
  // 15.
  if (!engine::TheGame().Today.headToHead) {
    f.PlayRoll = formulas::RandomNumber(10);
    g.CurrentPitcher = g.FieldersByPosition[fs][1];
    if (PitchesSoFar(g, g.FieldingSide, g.CurrentPitcher) == 0) g.RecentPitchSpeeds[fs].fill(0);
    f.OwnStealRisky = 0;
    f.OwnStealSound = 0;
    ConsiderOwnSteal(f, g);
    // A runner who goes on his own surprises the defence: the runners-going line exclaims it.
    g.SurpriseSteal = f.OwnStealRisky == 1 || f.OwnStealSound == 1 ? 1 : 0;
  }
  // 16.
  FirstPitchChecks(f, g);
  // 17.
  if (ValidPlayer(g.CurrentPitcher)) MatchupPlayer(g.FieldingSide, g.CurrentPitcher).Pitching(3).Set(pl::Games, 1);
  if (FirstPitchCount& first = PitchCountAtFirstPitch(); !first.taken) {
    first.taken = true;
    first.pitches = PitchesSoFar(g, g.FieldingSide, g.CurrentPitcher);
  }
  // 18. Runs the inning would not have had without errors are not his.
  if (g.OutsWithoutErrors > 2 && g.CurrentPitcher > 0)
    for (std::size_t b = 1; b <= 3; ++b)
      if (g.RunnerOnBase[b] > 0 && g.ResponsiblePitcher[b] == g.CurrentPitcher && f.UnearnedRunnerPitcher[b] != 0)
        g.ResponsiblePitcher[b] = 0;
  if (PitchesSoFar(g, g.FieldingSide, g.CurrentPitcher) == 0 && g.PitchersUsedCount[fs] > 1)
    HandOverReconstruction(g, fs);
  // 19.
  if (g.ScreenlessPlay == 1) g.PitchByPitchMode = 0;
  ++f.PlateAppearancePitchCount;
  // 20.
  if (g.Inning == 1 && g.BattingSide == 1 && g.Outs == 0) RaisePenaltyRows();
  // 21.
  ResetPlayState();
  // 22.
  SubstitutionNotes(f, g);
  // 23.
  g.HighlightPlay = false;
  g.CollisionOnPlay = false;
  auto& h = f.CurrentHighlight;
  h.Inning = g.Inning;
  h.Outs = g.Outs;
  h.VisitorRuns = g.RunsBySide[1];
  h.HomeRuns = g.RunsBySide[2];
  h.VisitorClub = league::Game().SideTeamNumber[1];
  h.HomeClub = league::Game().SideTeamNumber[2];
  h.Month = engine::TheGame().Today.month;
  h.Day = engine::TheGame().Today.day;
  h.Bases = HighlightRunnersText(g.BasesOccupied, h.Bases);
  // 24. The label comes back after the play when the pitcher is still up. The
  // screen lays its fielders and chalkboard out before the play itself (the
  // animator's LayOutBeforePlay); a shown play is told after the step.
  if (g.ScreenlessPlay == 0) TheAfterPlayView().ShowPitcherBatting(false);
  // 25.
  if (g.GameOver) {
    f.PlaySetUpGoesOn = false;
    return;
  }
  // 25.1. A reliever ready in the bullpen whose pitch count went below
  // nothing starts from none.
  if (g.ScreenlessPlay == 0) {
    auto& daily = league::DailyStatus();
    for (std::size_t side = 1; side <= 2; ++side)
      for (std::size_t p = 1; p <= 100; ++p)
        if (g.PitcherWarmUpState[side][p] == 2 && daily.PermanentEPC[side][p] < 0)
          daily.PermanentEPC[side][p] = daily.GameEPC[side][p] = 0;
  }
  SaveCandidate(g);
  PickLocationPhrases(f);
  g.ContinuationCode = ResultCode::None;
  // A grounder's runner from third is decided afresh each play: a decision
  // left by an earlier play would send or hold him on a later grounder.
  Running().RunnerSentHome = SendHome::Undecided;
  Running().ThrowHome = false;
  f.BatterOut = false;
  const auto slot = Z(g.BattingSlot[bs]);
  g.CurrentBatter = slot < g.BattingOrder[bs].size() ? g.BattingOrder[bs][slot] : 0;
  g.CurrentPitcher = g.FieldersByPosition[fs][1];
  if (g.CurrentBatter != 0 && g.CurrentPitcher != 0) {
    if (g.CurrentBatter <= kLineupPlayers) f.BatterLastInning[bs][Z(g.CurrentBatter)] = g.Inning;
  } else {
    f.PlaySetUpGoesOn = false;
  }
}

}  // namespace halvar::engine
