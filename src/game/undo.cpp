// Taking back the last play.
#include "game/undo.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>

#include "engine/core/game_services.h"
#include "engine/core/game_services_more.h"
#include "engine/core/game_state.h"
#include "game/ingame_state.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "season/saves/resume_game.h"
#include "season/saves/saved_game.h"

namespace halvar::game {
namespace {

engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

constexpr int kPlayLines = 30;

std::filesystem::path LeagueFile(std::string_view name) { return season::LeagueFolderFile(name); }

// What the reload must not change, and the deleted play's own texts.
struct KeptAside {
  int parkIndex = 0;
  int localSide = 0;
  league::ManagerKind managers[3]{};
  bool tickerAvailable = false;
  int scheduleGameIndex = 0;
  league::GameKind gameType = league::GameKind::Unset;
  league::GameKind leagueGameType = league::GameKind::Unset;
  int month = 0, day = 0;
  std::string description;
  std::string filmHeading;
  std::string lines[kPlayLines + 1];
  int lineCount = 0;
  int screenless = 0, pitchByPitch = 0;
  bool internetConnected = false;
};

KeptAside KeepAside() {
  const auto& g = G();
  KeptAside k;
  k.parkIndex = league::Game().ParkIndex;
  k.localSide = g.LocalSide;
  for (int side = 1; side <= 2; ++side) k.managers[side] = g.ManagerKind[Z(side)];
  k.tickerAvailable = league::DailyStatus().TickerAvailable;
  k.scheduleGameIndex = league::DailyStatus().ScheduleGameIndex;
  k.gameType = g.GameType;
  k.leagueGameType = league::League().teams.GameType;
  k.month = engine::TheGame().Today.month;
  k.day = engine::TheGame().Today.day;
  k.description = g.PlayDescription;
  k.filmHeading = g.FilmHeading;
  k.lineCount = g.PlayLineCount;
  k.screenless = g.ScreenlessPlay;
  k.internetConnected = g.InternetConnected;
  k.pitchByPitch = g.PitchByPitchMode;
  for (int n = 1; n <= kPlayLines && n <= engine::kMaxPlayLines; ++n) k.lines[n] = g.PlayLines[Z(n)].Text;
  return k;
}

void PutBack(const KeptAside& k) {
  auto& g = G();
  league::Game().ParkIndex = k.parkIndex;
  league::DailyStatus().TickerAvailable = k.tickerAvailable;
  league::DailyStatus().ScheduleGameIndex = k.scheduleGameIndex;
  g.GameType = k.gameType;
  league::League().teams.GameType = k.leagueGameType;
  engine::TheGame().Today.month = k.month;
  engine::TheGame().Today.day = k.day;
  g.LocalSide = k.localSide;
  g.ScreenlessPlay = k.screenless;
  g.InternetConnected = k.internetConnected;
  g.PitchByPitchMode = k.pitchByPitch;
  for (int side = 1; side <= 2; ++side) g.ManagerKind[Z(side)] = k.managers[side];
}

// The deleted play stays in the film, as shown.
void FilmTheDeletedPlay(const KeptAside& k) {
  auto& g = G();
  g.FilmEntryCount = std::min(g.FilmEntryCount + 1, engine::kMaxFilmEntries);
  engine::FilmEntry& entry = g.GameFilm[Z(std::max(g.FilmEntryCount, 1))];
  entry.SetHeading(k.filmHeading);
  for (int n = 1; n <= kPlayLines; ++n)
    entry.SetLine(n, k.lineCount < n ? std::string_view("-") : platform::TrimmedView(k.lines[n]));
}

// And in the log, as the situation before it with its text marked.
void LogTheDeletedPlay(const KeptAside& k) {
  auto& g = G();
  if (g.PlayLogCount >= engine::kMaxPlayLog) return;
  engine::PlayLogEntry entry = g.PlayLogCount >= 1 ? g.PlayLog[Z(g.PlayLogCount)] : engine::PlayLogEntry{};
  entry.Description = k.description + " *DELETED*";
  ++g.PlayLogCount;
  g.PlayLog[Z(g.PlayLogCount)] = entry;
}

struct UndoTrackingSaver : engine::GameSaver {
  void SaveGame(bool keepUndo) override {
    const bool firstSave = engine::TheGame().SavedGameFile.empty();
    season::SaveGame(keepUndo);
    // A save that keeps no undo copy (the pitcher in the field has not thrown)
    // leaves the undo point at the earlier play; only a game's first save
    // drops a copy, which is then another game's and must not be restored.
    if (!keepUndo && firstSave) platform::RemoveFile(LeagueFile(season::kUndoFileName));
  }
};
UndoTrackingSaver gSaver;

}  // namespace

Permission DeleteLastPlayTest(const ScreenTurn& turn) {
  if (turn.turnLightRed) return {Verdict::Beep, "", "", 0};
  std::uint64_t length = platform::FileLength(LeagueFile(season::kUndoFileName));
  if (engine::TheGame().Today.playoff) length = 0;
  if (length < kUndoCopyLeast) return {Verdict::Message, "Unable to delete last play!", "Warning!", 0};
  return {Verdict::Allowed, "Delete last play?\r\r" + G().PlayDescription, "Delete Last Play?", 0};
}

engine::InjuryStageView& UndoMenuView() {
  struct View : engine::InjuryStageView {
    void SetDeleteLastPlayEnabled(bool enabled) override { InGame().DeleteLastPlayMenu = enabled ? 1 : 0; }
  };
  static View view;
  return view;
}

bool DeleteLastPlayMenuEnabled() {
  const int kept = InGame().DeleteLastPlayMenu;
  if (kept >= 0) return kept == 1;
  return league::League().rules.LeagueRules.Get(records::league_rules::DeleteLastPlay) == 1 && !engine::TheGame().Today.headToHead;
}

UndoOutcome DeleteLastPlay() {
  if (DeleteLastPlayTest().verdict != Verdict::Allowed) return {false, "Unable to delete last play!"};
  const KeptAside kept = KeepAside();

  // Step 1. The game from the undo copy, the film and log kept in memory. A
  // copy that cannot be resumed changes nothing.
  const season::ResumeOutcome resumed = season::ResumeGame(std::string(season::kUndoFileName), true);
  auto& g = G();
  if (!resumed.ok) return {false, resumed.message};

  // Step 2. The deleted play kept in the film and the log, and what the reload
  // must not change put back.
  FilmTheDeletedPlay(kept);
  LogTheDeletedPlay(kept);
  PutBack(kept);
  g.PlainBoxFileName = false;
  league::Game().GameInProgress = true;
  g.GameUnderway = true;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  g.QuickZoomTarget.reset();
  g.LastPlayDeleted = true;

  // Step 3. Saved at once: the next save's undo copy is the last save, which
  // must not be the deleted play's, nor may a game closed now resume with it.
  // One level of undo: the copy goes.
  season::SaveGame(false);
  // The opponent of a head-to-head game gets the corrected situation at once.
  if (g.InternetConnected) engine::TheHeadToHeadLink().SendGameUpdate();
  platform::RemoveFile(LeagueFile(season::kUndoFileName));
  return {true, ""};
}

engine::GameSaver& UndoSaver() { return gSaver; }

}  // namespace halvar::game
