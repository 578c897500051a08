// The lines that mark the moment of a play (hit streak, oddities, no-hitter,
// wrap-up, last out, tie game, players well again), the play's film entry and
// the undo menu.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/result_codes.h"
#include "engine/core/game_services.h"
#include "engine/core/this_game_line.h"
#include "engine/core/injuries_internal.h"
#include "engine/pitch/step_stages.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "records/team_record.h"

namespace halvar::engine {

using enum ResultCode;

namespace injury_detail {

namespace bl = records::batting_line;
namespace pl = records::player;

void StoreFilmEntry() {
  auto& g = TheGame();
  const ResultCode& c = g.ResultCode;
  if (engine::TheGame().Today.headToHead) return;
  if (c == Ball || c == Strike || c == Foul || c == CatcherDinged) return;
  if (c == Pickoff && g.RunnerBreaksEarly == EarlyBreak::Breaks && g.PickoffMadePlay == 0) return;
  if (c == Pitchout && g.StealOn == CallState::Off) return;
  if (c == CatcherPickoff && g.CatcherPickoffMadePlay == 0) return;
  // Past the last entry the last one is overwritten by every later play.
  g.FilmEntryCount = std::min(g.FilmEntryCount + 1, kMaxFilmEntries);
  FilmEntry& entry = g.GameFilm[Index(std::max(g.FilmEntryCount, 1))];
  entry.SetHeading(g.FilmHeading);
  // Laid in place as the file holds them: this runs on every play. The trim
  // is the usual one: blanks and NULs off the end, then blanks off the front.
  for (int n = 1; n <= 30; ++n)
    entry.SetLine(n, g.PlayLineCount < n ? std::string_view("-") : platform::TrimmedView(g.PlayLines[Index(n)].Text));
}

void UpdateUndoMenu() {
  auto& g = TheGame();
  auto& view = TheInjuryStageView();
  g.LastPlayDeleted = false;
  if (!g.PlainBoxFileName && (g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human))
    view.SetDeleteLastPlayEnabled(true);
  if (g.ScreenlessPlay == 0) {
    const bool emptyLastEntry =
        g.PlayLogCount > 0 && g.PlayLogCount <= kMaxPlayLog && platform::Trim(g.PlayLog[Index(g.PlayLogCount)].Description).empty();
    if (engine::TheGame().Today.headToHead || emptyLastEntry ||
        league::League().rules.LeagueRules.Get(records::league_rules::DeleteLastPlay) != 1)
      view.SetDeleteLastPlayEnabled(false);
  }
  g.LastPlayRestoring = 0;
  if (g.SacrificeBuntOn == CallState::On) {
    bool cued = false;
    for (int n = 1; n <= 30; ++n) cued = cued || g.PlayLines[Index(n)].Cue == 1;
    if (!cued) {
      g.PlayLines[1].Cue = 1;
      g.PlayLinesWritten = std::max(g.PlayLinesWritten, 1);
    }
  }
}

}  // namespace injury_detail

namespace {

constexpr std::size_t kCacheLine = 64;

const FilmEntry* NextFilmEntryMemory() {
  const auto& g = TheGame();
  const int next = std::min(g.FilmEntryCount + 1, kMaxFilmEntries);
  return g.GameFilm.MemoryFor(injury_detail::Index(std::max(next, 1)));
}

}  // namespace

// A hint only: nothing is read or written. A game's film outgrows the caches
// between plays, so the entry a play stores was otherwise waited for line by
// line.
void WarmNextFilmEntry() {
  if (const FilmEntry* entry = NextFilmEntryMemory()) {
    const auto* bytes = reinterpret_cast<const char*>(entry);
    for (std::size_t at = 0; at < sizeof(FilmEntry); at += kCacheLine) __builtin_prefetch(bytes + at, 1);
  }
}

namespace {
using namespace injury_detail;

std::string City(int side) {
  const int team = step_detail::SideTeam(side);
  const auto& table = league::League().teams.TeamTable;
  if (team < 0 || static_cast<std::size_t>(team) >= table.size()) return {};
  return platform::Trim(table[Index(team)].Get(records::team::City));
}

}  // namespace

void AddNoHitterLines() {
  using namespace injury_detail;
  auto& g = TheGame();
  if (!g.GameOver || g.Inning < g.RegulationInnings) return;
  // Told once: the runner decisions reach the game end after this stage or before it.
  for (int line = 1; line <= g.PlayLineCount; ++line) {
    const std::string& text = g.PlayLines[Index(line)].Text;
    if (text.starts_with("no hitter for ") || text.starts_with("perfect game for ")) return;
  }
  const int side = g.LeadingSide;
  const auto* w = SidePlayer(side, g.WinningPitcher);
  if (!w) return;
  // This game's figures: a playoff game writes no current-game set while it
  // is played, so its figures are the playoff line less its copy at the start.
  const auto allowed = [&](auto field) { return this_game::Allowed(side, g.WinningPitcher, field); };
  const int hits = allowed(bl::Hits);
  if (hits != 0 || g.PitchersUsedCount[Index(side)] != 1) return;
  // The winner's name: after a walk-off the pitcher on the mound is the loser's.
  const std::string name = TrimmedLastName(side, g.WinningPitcher);
  AddPlayLine("no hitter for " + name + "!!");
  // A batter put on by a walk or a pitch that hit him spoils the perfect game.
  const int aboard = allowed(bl::Walks) + allowed(bl::HitByPitch);
  if (aboard == 0 && g.ErrorsBySide[Index(side)] == 0)
    SetPlayLine(g, g.PlayLineCount, "perfect game for " + name + "!!", g.PlayLines[Index(g.PlayLineCount)].Cue);
  g.HighlightPlay = true;
}

namespace {

void LastOutLine() {
  auto& g = TheGame();
  const ResultCode& c = g.ResultCode;
  if (c == Foul || c == Ball || c == Strike || c == Time || c == HiddenFailed) return;
  const int r = R(3);
  const int outsAtStart = g.PlayLogCount > 0 && g.PlayLogCount <= kMaxPlayLog ? g.PlayLog[Index(g.PlayLogCount)].Outs
                                                                              : g.OutsBeforePlay;
  if (!(r == 1 && g.PlayLineCount < 12 && g.ContinuationCode == None && g.Outs == 2 && outsAtStart != g.Outs &&
        g.Inning >= 9 && IsSide(g.BattingSide) && IsSide(g.FieldingSide) &&
        g.RunsBySide[Index(g.BattingSide)] < g.RunsBySide[Index(g.FieldingSide)]))
    return;
  const std::string city = City(g.BattingSide);
  AddPlayLine(R(10) <= 3 ? "and " + city + " is down to its final out" : "and " + city + " is down to its last out");
}

void TieGameLine() {
  auto& g = TheGame();
  const int a = R(2), b = R(4);
  if (!IsSide(g.BattingSide) || !IsSide(g.FieldingSide)) return;
  const int runs = g.RunsBySide[Index(g.BattingSide)];
  if (!(g.ResultCode == HomeRun && Finder().HomeRunCrowdLine != 1 && a == 1 &&
        runs == g.RunsBySide[Index(g.FieldingSide)] && g.PlayLineCount < 15 && (runs > 2 + b || g.Inning > 3)))
    return;
  const int r = R(10);
  const char* line = r <= 2   ? "and just like that we're tied"
                     : r == 3 ? "tie game"
                     : r == 4 ? "that ties things up"
                     : r <= 7 ? "that ties it up"
                              : "and just like that the game is tied";
  AddPlayLine(line);
}

void RecoveredLines() {
  auto& g = TheGame();
  if (g.ContinuationCode != None || g.Outs != 3) return;
  for (int side = 1; side <= 2; ++side)
    for (int pos = 1; pos <= 10; ++pos) {
      const int player = g.FieldersByPosition[Index(side)][Index(pos)];
      if (player <= 0 || player > kLineupPlayers) continue;
      const int r = R(4);
      auto& hurt = g.PlayingHurt[Index(side)][Index(player)];
      if (platform::Val(hurt) != 1 || r != 1) continue;
      hurt = "0";
      const auto* p = SidePlayer(side, player);
      if (!p) continue;
      AddPlayLine(platform::Trim(p->Get(pl::FirstName)) + " " + platform::Trim(p->Get(pl::LastName)) +
                  " has recovered from injury");
    }
}

}  // namespace

namespace {

// An extra-base hit down a line, which the review step may call foul.
bool HitDownALine() {
  const auto& g = TheGame();
  const int zone = g.BallLocation;
  const bool line = zone == 30 || zone == 50 || zone == 70 || zone == 90;
  return line && (g.ResultCode == Double || g.ResultCode == Triple || (g.ResultCode == HomeRun && zone >= 70));
}

// A play the review may still rule on: its wrap-up of the half-inning waits
// for the ruling, which can take the third out away or make it, or take a
// game-ending hit, or one on which the third out was made, back as a foul ball.
bool ReviewMayFollow() {
  if (league::League().rules.LeagueRules.Get(records::league_rules::AllowReplayReviews) != 1) return false;
  return !Finder().ReplayReviewPlay.empty() || ((TheGame().GameOver || TheGame().Outs == 3) && HitDownALine());
}

}  // namespace

bool RunMomentLines() {
  auto& g = TheGame();
  auto& view = TheInjuryStageView();
  g.RunnerDecisionMade = 0;
  const bool hit = codes::IsHitCode(g.ResultCode);
  if (g.ContinuationCode == None && hit) view.AnnounceHitStreak();
  {
    const int a = R(10000), b = R(5000);
    if (g.ContinuationCode == None && a == 1 && b == 1) {
      view.ResolveFieldOddity();
      g.HighlightPlay = true;
    }
  }
  AddNoHitterLines();
  const bool recap = step_detail::SetupValue(records::game_setup::InningRecap) == 1;
  const bool wrapUpAfterReview = recap && ReviewMayFollow();
  if (recap && !wrapUpAfterReview && (g.GameOver || g.Outs == 3)) view.AddHalfInningWrapUpCommentary();
  RunPitcherArmInjuries();
  StoreFilmEntry();
  LastOutLine();
  TieGameLine();
  UpdateUndoMenu();
  RecoveredLines();
  return wrapUpAfterReview;
}

}  // namespace halvar::engine
