// Resuming a saved game.
#include "season/saves/resume_game.h"

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/finder/stages.h"
#include "engine/pitch/game_setup.h"
#include "engine/pitch/game_state_reset.h"
#include "formulas/random.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/loader/daily_checks.h"
#include "league/loader/daily_status.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "league/loader/finish_roster_services.h"
#include "records/box_header_record.h"
#include "records/box_summary_record.h"
#include "records/film_entry_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/box/box_lines.h"
#include "season/box/box_save.h"
#include "season/saves/game_state_image.h"
#include "season/saves/saved_game.h"
#include "season/saves/saved_games_list.h"
#include "season/box/stored_game_teams.h"

namespace halvar::season {

namespace {

namespace bs = records::box_summary;
namespace bh = records::box_header;
namespace fe = records::film_entry;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// Each side's scorecard column where it disagrees with the side's plate
// appearances and the batting slot: one column per nine appearances.
void RepairScorecardColumns() {
  namespace bl = records::batting_line;
  auto& g = engine::TheGame();
  const auto& players = league::TeamLoader().GamePlayers;
  for (int side = 1; side <= 2; ++side) {
    const int team = league::Game().SideTeamNumber[Z(side)];
    int total = 0;
    for (int p = 1; p <= 100; ++p) {
      const auto& r = players[Z(side)][Z(p)];
      if (r.Get(records::player::TeamNumber) != team) continue;
      for (const auto& line : {r.BattingVsLeft(3), r.BattingVsRight(3)})
        total += line.Get(bl::AtBats) + line.Get(bl::Walks) + line.Get(bl::HitByPitch) + line.Get(bl::SacrificeHits) +
                 line.Get(bl::SacrificeFlies);
    }
    if (total != (g.ScorecardColumn[Z(side)] - 1) * 9 + g.BattingSlot[Z(side)] - 1)
      g.ScorecardColumn[Z(side)] = static_cast<int>(total / 9.0 + 0.9);
  }
}

std::string City(int team) {
  const auto& table = league::League().teams.TeamTable;
  if (team < 1 || team >= static_cast<int>(table.size())) return {};
  return platform::Trim(table[Z(team)].Get(records::team::City));
}

// "Game Already Completed:  April 5, Boston @ New York" when the saved game's
// scheduled game has been played since; empty otherwise.
std::string PlayedSince(const records::BoxSummaryRecord& s) {
  const int index = s.Get(bs::ScheduleGameIndex);
  const auto& table = league::League().schedule.ScheduleTable;
  if (index <= 0 || index >= static_cast<int>(table.size())) return {};
  if (platform::Trim(table[Z(index)].Get(records::schedule_game::Status)) != "P") return {};
  const int month = s.Get(bs::GameMonth);
  const auto& months = league::League().names.MonthFullNames;
  return "Game Already Completed:  " + (month >= 1 && month <= 12 ? months[Z(month)] : std::string()) +
         platform::Str(s.Get(bs::GameDay)) + ", " + City(s.Get(bs::VisitorTeamNumber)) + " @ " +
         City(s.Get(bs::HomeTeamNumber));
}

// The single values and the per-side rows the box reader leaves to a resume.
void RestoreState(const records::BoxSummaryRecord& s, const records::BoxHeaderRecord& h) {
  auto& g = engine::TheGame();
  g.Outs = s.Get(bs::Outs);
  g.Balls = s.Get(bs::Balls);
  g.Strikes = s.Get(bs::Strikes);
  g.UseDH = platform::Trim(s.Get(bs::UseDH)) == "Y";
  g.Temperature = s.Get(bs::Temperature);
  g.WindSpeed = s.Get(bs::WindSpeed);
  g.Precipitation = platform::Trim(s.Get(bs::Precipitation));
  g.PlayoffSeriesIndex = s.Get(bs::PlayoffSeries);
  g.BasesOccupied.clear();
  for (int base = 1; base <= 3; ++base) {
    g.RunnerOnBase[Z(base)] = s.Get(bs::Runners(base));
    if (g.RunnerOnBase[Z(base)] > 0) g.BasesOccupied += static_cast<char>('0' + base);
    if (h.Get(h.Tail(bh::RunnersMark)) == bh::kRunnersPresent) {
      g.BaseRunnerCode[Z(base)] = h.Get(h.Tail(bh::BaseRunnerCodes[Z(base)]));
      g.ResponsiblePitcher[Z(base)] = h.Get(h.Tail(bh::ResponsiblePitchers[Z(base)]));
    }
  }
  auto& loader = league::TeamLoader();
  for (int side = 1; side <= 2; ++side) {
    g.HomeRunCount[Z(side)] = h.Get(h.Tail(bh::HomeRunNoteCounts(side)));
    for (int k = 1; k <= std::min(g.HomeRunCount[Z(side)], 10); ++k)
      g.HomeRunNotes[Z(side)][Z(k)] = platform::RTrim(h.Get(h.Tail(bh::HomeRunNoteTexts(side, k))));
    g.SideUsesDH[Z(side)] = platform::Trim(s.Get(bs::SideUsesDH(side))) == "Y";
    g.BattingSlot[Z(side)] = s.Get(bs::BattingSlots(side));
    for (int slot = 1; slot <= 9; ++slot) g.SlotEntryCount[Z(side)][Z(slot)] = s.Get(bs::SlotEntryCounts(slot, side));
    g.DoublePlaysTurned[Z(side)] = s.Get(bs::DoublePlays(side));
    g.TriplePlaysTurned[Z(side)] = s.Get(bs::TriplePlays(side));
    g.SidePlayCounter[Z(side)] = s.Get(bs::SidePlayCounters(side));
    g.SideResumeValue[Z(side)] = s.Get(bs::SideResumeValues(side));
    for (int p = 1; p <= 100; ++p) {
      loader.OutOfGame[Z(side)][Z(p)] = s.Get(bs::OutOfGameFlags(p, side));
      league::DailyStatus().PermanentEPC[Z(side)][Z(p)] = s.Get(bs::PermanentEpcs(p, side));
      g.PitcherWarmUpCount[Z(side)][Z(p)] = s.Get(bs::WarmUpCounts(p, side));
      g.PitcherWarmUpState[Z(side)][Z(p)] = s.Get(bs::WarmUpStates(p, side));
      g.PlayerEngineCounter[Z(side)][Z(p)] = s.Get(bs::EngineCounters(p, side));
      g.PitchesThrown[Z(side)][Z(p)] = s.Get(bs::PitchCounts(p, side));
    }
    // The full pitch counts of the box lines where a count passed a byte.
    for (int n = 1; n <= kBoxLinesPerSide; ++n) {
      const BoxLineAt line = BoxLine(Box(), side, n);
      if (!line) break;
      const int number = line.summary->Get(bs::BoxPlayerRecordNumbers(line.n, side));
      const int pitches = line.summary->Get(bs::BoxPlayerPitches(line.n, side));
      for (int p = 1; number != 0 && p <= 100; ++p)
        if (loader.GamePlayers[Z(side)][Z(p)].Get(records::player::RecordNumber) == number)
          g.PitchesThrown[Z(side)][Z(p)] = std::max<int>(g.PitchesThrown[Z(side)][Z(p)], pitches);
    }
    for (int k = 1; k <= 10; ++k) {
      g.FieldersByPosition[Z(side)][Z(k)] = s.Get(bs::Fielders(k, side));
      g.SlotPositions[Z(side)][Z(k)] = s.Get(bs::SlotPositions(k, side));
      g.BattingOrder[Z(side)][Z(k)] = s.Get(bs::BattingOrders(k, side));
    }
    const int pitchers = std::min<int>(g.PitchersUsedCount[Z(side)], records::box_file::kPitcherBallsKept);
    for (int k = 1; k <= pitchers; ++k) {
      const int p = g.PitchersUsed[Z(side)][Z(k)];
      if (p >= 1 && p <= 100) g.PitcherBalls[Z(side)][Z(p)] = s.Get(bs::PitcherBalls(k, side));
    }
  }
  g.LeadingSide = g.TrailingSide = 0;
  if (g.RunsBySide[1] != g.RunsBySide[2]) {
    g.LeadingSide = g.RunsBySide[1] > g.RunsBySide[2] ? 1 : 2;
    g.TrailingSide = 3 - g.LeadingSide;
  }
  const int bat = std::clamp(g.BattingSide, 1, 2), field = std::clamp(g.FieldingSide, 1, 2);
  g.CurrentPitcher = g.FieldersByPosition[Z(field)][1];
  g.CurrentBatter = g.BattingOrder[Z(bat)][Z(std::clamp(g.BattingSlot[Z(bat)], 1, 10))];
}

// A game resumed from its box alone: the clubs were read afresh, without the
// starts the first pitch credited, so the starters the box keeps by position
// are credited them again and stand as the game's starters.
void CreditStoredStarters(const records::BoxHeaderRecord& h) {
  if (h.Get(h.Tail(bh::SlotMarksMark)) != bh::kSlotMarksPresent) return;
  const auto& g = engine::TheGame();
  auto& f = engine::Finder();
  bool credited = false;
  for (int side = 1; side <= 2; ++side)
    for (int slot = 1; slot <= 10; ++slot) {
      const int player = g.SideSlotMarks[Z(side)][Z(slot)];
      f.StartingFielders[Z(side)][Z(slot)] = player;
      if (slot == 10 || player < 1 || player > 100) continue;
      engine::CountStartAtPosition(side, player, slot, g.Today.playoff);
      credited = true;
    }
  // Counted once a game: a resumed state that looks like the first pitch counts none again.
  if (credited) f.GamesStartedCounted = 1;
}

// The film of the save, read once: records 1 to the count the box header keeps.
void ReadFilm(const std::string& filmName) {
  auto& g = engine::TheGame();
  const int count = std::clamp(g.FilmEntryCount, 0, engine::kMaxFilmEntries);
  g.FilmEntryCount = count;
  if (count == 0 || filmName.empty() || !platform::IsPlainFileName(filmName)) return;
  const auto bytes = platform::ReadWholeFile(LeagueFolderFile(filmName)).value_or(std::string());
  for (int k = 1; k <= count; ++k) {
    const std::size_t at = Z(k - 1) * fe::kRecordLength;
    if (at + engine::FilmEntry::kTextsSize > bytes.size()) break;  // a film cut short leaves its entries blank
    std::copy_n(bytes.data() + at, engine::FilmEntry::kTextsSize, g.GameFilm[Z(k)].Texts.data());
  }
}

}  // namespace

void BeginResumeChoice() {
  league::LoadParks();
  league::LoadLeagueRules();
  for (auto& slot : league::TeamLoader().GamePlayers) slot.Clear();
  engine::ResetGameState();
  league::DailyStatus().TickerAvailable = false;
  league::DailyStatus().ScheduleGameIndex = 0;
  engine::TheGame().BoxFileName.clear();
  league::Game().GameInProgress = true;
}

void ReadScoresAndSchedule() {
  league::LoadScores();
  league::LoadSchedule();
}

namespace {

ResumeOutcome ResumeOrRefuse(const std::string& name, bool undo) {
  ResumeOutcome outcome;
  const bool isUndo = undo && name == kUndoFileName;
  if (!isUndo && !IsSavedGameName(name))
    return {false, "Game unavailable!", "\"" + name + "\" is not a saved game.", false, false, true};
  const auto path = LeagueFolderFile(name);
  const bool there = platform::FileExists(path);
  std::string image = platform::ReadWholeFile(path).value_or(std::string());
  if (image.size() < kSavedGameLeast) {
    if (image.empty()) return {false, "Game unavailable!", "Game unavailable!", false, false, !there};
    return {false, "Game unavailable!",
            "The saved game " + name + " is damaged and cannot be resumed: it holds " + std::to_string(image.size()) +
                " bytes. It has been left as it is.",
            false, true};
  }

  // Checked before anything changes: the box must read whole.
  auto scratch = std::make_unique<BoxState>();
  const BoxFileRead read = ReadBoxFile({name, true}, *scratch);
  if (read.fault != BoxFileFault::None || !read.complete)
    return {false, "Game unavailable!",
            "The saved game " + name + " is damaged and cannot be resumed; it has been left as it is.", false, true};
  const SavedGameSpare spare = ReadSavedGameSpare(image);
  // The state beside it, when it was saved with these bytes (older saves have none).
  const auto stateRead = platform::ReadWholeFile(LeagueFolderFile(StateImageName(name)));
  std::string state = stateRead.value_or(std::string());
  // A state file cut or damaged (emptied too) is named, not passed over and
  // written anew: the game would go on from its box alone without a word.
  if (stateRead && !GameStateImageWhole(state)) {
    const std::string stateName = StateImageName(name);
    return {false, "Game unavailable!",
            "The state file " + stateName + " of the saved game " + name +
                " is damaged and has been left as it is; the game has not been resumed.",
            false, true};
  }
  // A save written with its state file and found without it: from its box
  // alone it would go on as another game than the one saved.
  if (!stateRead && spare.stateKept) {
    const std::string stateName = StateImageName(name);
    return {false, "Game unavailable!",
            "The state file " + stateName + " of the saved game " + name +
                " is missing; the game has not been resumed. Put " + stateName +
                " back beside it: the one without the other is another game.",
            false, true};
  }
  if (spare.finished) return {false, "Game Already Completed!", "The game saved as " + name + " is over.", true};
  if (const std::string played = PlayedSince(scratch->BoxSummary); !played.empty())
    return {false, "Game Already Completed!", played, true};

  const auto& s0 = scratch->BoxSummary;
  // The clubs' loads draw, and the stored state is laid over what they drew:
  // an undo takes those draws from aside, so taking a play back leaves the
  // game's stream where the game had it (a resume puts back the saved one).
  std::optional<formulas::DisplayDraws> asideForUndo;
  if (isUndo) asideForUndo.emplace();
  // The clubs first, with the game in progress on its date, then the state
  // reset over them, then the stored game.
  const engine::FilmEntry* keptFilm = nullptr;
  std::unique_ptr<engine::GameFilmEntries> film;
  int filmCount = 0;
  if (isUndo) {
    // An undo keeps the film in memory and the stream where it stands.
    film = std::make_unique<engine::GameFilmEntries>(engine::TheGame().GameFilm);
    filmCount = engine::TheGame().FilmEntryCount;
    keptFilm = nullptr;
  }
  const std::string savedName = isUndo ? engine::TheGame().SavedGameFile : name;
  const std::string filmName = isUndo ? engine::TheGame().SavedFilmFile : spare.filmFileName;
  engine::ClearGameSetUp();
  league::GameDay& today = engine::TheGame().Today;
  today.month = s0.Get(bs::GameMonth);
  today.day = s0.Get(bs::GameDay);
  today.playoff = s0.Get(bs::PlayoffGame) == "Y";
  auto& daily = league::DailyStatus();
  // The clubs load with the ticker as the command left it (off); a scheduled
  // game turns it on once the game stands (below).
  daily.ScheduleGameIndex = s0.Get(bs::ScheduleGameIndex);
  league::Game().GameInProgress = true;
  Box() = *scratch;
  if (!LoadStoredGameClubs()) {
    engine::ClearGameSetUp();
    return {false, "Game unavailable!", "The clubs of the saved game " + name + " could not be loaded."};
  }
  for (int side = 1; side <= 2; ++side)
    league::RosterFinish().TeamPreparedForGame[Z(league::Game().SideTeamNumber[Z(side)])] = 1;
  league::Game().ParkIndex = s0.Get(bs::ParkIndex);
  league::Game().GameInProgress = true;
  engine::ResetGameState();

  auto& g = engine::TheGame();
  const BoxLoadResult loaded = LoadBoxScore({name, true}, g);
  if (!loaded.Ok()) {
    engine::ClearGameSetUp();
    return {false, "Game unavailable!", loaded.message};
  }
  const auto& s = Box().BoxSummary;
  const auto& h = Box().BoxHeader;
  g.ManagerKind[1] = league::ManagerKindOfLetter(platform::Trim(h.ManagerKind(1)));
  g.ManagerKind[2] = league::ManagerKindOfLetter(platform::Trim(h.ManagerKind(2)));
  for (int side = 1; side <= 2; ++side)
    if (g.ManagerKind[Z(side)] != league::ManagerKind::Human) g.ManagerKind[Z(side)] = league::ManagerKind::Computer;
  g.OffenseDecider = g.ManagerKind[Z(std::clamp(g.BattingSide, 1, 2))];
  g.DefenseDecider = g.ManagerKind[Z(std::clamp(g.FieldingSide, 1, 2))];
  league::League().teams.GameType = g.GameType == league::GameKind::Unset ? league::GameKind::Exhibition : g.GameType;
  RestoreState(s, h);
  RestoreStoredGameFigures(false);

  g.SavedGameFile = savedName;
  g.SavedFilmFile = filmName;
  g.BoxFileName = savedName;
  if (isUndo) {
    g.GameFilm = *film;
    g.FilmEntryCount = std::min(filmCount, g.FilmEntryCount);
  } else {
    ReadFilm(filmName);
    // Only a seeded run takes the stream up where the save left it, so that
    // it repeats the unbroken game; any other draws on from its own clock seed.
    if (spare.present && formulas::RandomSeeded()) formulas::RestoreRandomStream(spare.random);
  }
  g.GameOver = false;
  g.GameUnderway = true;
  g.PlayCallTurn = engine::PlayCallTurn::Defense;
  // The whole state as the save left it (a game saved at its start is not
  // yet under way): the game then plays on as if it had never stopped.
  // Without it the game goes on from the box records alone.
  const bool boxOnly = !ApplyGameStateImage(state, image);
  if (boxOnly) {
    state.clear();
    CreditStoredStarters(h);
    // The playoff lines were read as the game began: its played part, back
    // from the box into the current game's lines, goes into them again.
    SnapshotPlayoffStatLines();
  }
  // The day's checks of both clubs are drawn afresh from the game's stream at
  // every resume and undo (form, the count in force, the speed change),
  // around the day's counts as they now stand.
  asideForUndo.reset();
  for (int slot = 1; slot <= 2; ++slot) league::ApplyDailyPlayerChecks(slot);
  // The box's scorecard column is checked against the plate appearances its
  // lines hold (the whole state, where kept, has it exact).
  if (boxOnly) RepairScorecardColumns();
  // A scheduled game goes on as the league game of its day: its result is
  // posted into its schedule entry. An undo keeps what the game had.
  if (!isUndo && daily.ScheduleGameIndex > 0) {
    league::Game().GameInProgress = true;
    g.GameType = league::GameKind::League;
    league::League().teams.GameType = league::GameKind::League;
    daily.TickerAvailable = true;
  }
  // The undo point of the next save is the game as resumed.
  SetLastSaveImage(savedName, std::move(image), std::move(state));
  (void)keptFilm;
  outcome.ok = true;
  return outcome;
}

}  // namespace

ResumeOutcome ResumeGame(const std::string& name, bool undo) {
  ResumeOutcome outcome = ResumeOrRefuse(name, undo);
  // A refused game is no game in progress; a refused undo leaves the game on
  // its screen as it stands.
  if (!outcome.ok && !(undo && name == kUndoFileName)) league::Game().GameInProgress = false;
  return outcome;
}

}  // namespace halvar::season
