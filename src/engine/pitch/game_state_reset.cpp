// The reset run before every game is played, resumed or rebuilt: the game
// state goes back to its start values and the clock, count limits and
// designated-hitter rule are decided from the rules, the clubs and the date.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/manager/pitching/pitching_state.h"
#include "engine/core/play_values.h"
#include "engine/core/game_services.h"
#include "engine/core/game_state.h"
#include "engine/pitch/game_state_reset.h"
#include "engine/core/after_play_state.h"
#include "engine/finder/ball_in_play.h"
#include "engine/finder/bookkeeping.h"
#include "engine/finder/setup.h"
#include "engine/core/injury_stage_state.h"
#include "engine/core/game_services_more.h"
#include "engine/phrasing/plate_appearance_record.h"
#include "engine/phrasing/earlier_at_bats.h"
#include "engine/phrasing/commentary.h"
#include "engine/finder/situation.h"
#include "engine/pitch/pitch_step.h"
#include "formulas/random.h"
#include "engine/scoring/scoring.h"
#include "engine/core/running_state.h"
#include "engine/manager/next_play_state.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "platform/system_version.h"
#include "league/loader/daily_status.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/rules.h"
#include "league/files/schedule.h"
#include "league/files/team_slots.h"
#include "league/loader/zero_player.h"
#include "league/files/teams.h"
#include "league/files/parks.h"
#include "league/files/position_ratings.h"
#include "records/league_rules_record.h"
#include "records/extra_player_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/playoff_stats_record.h"
#include "records/stat_lines.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "records/ticker_record.h"

namespace halvar::engine {

namespace {

namespace lr = records::league_rules;
namespace sg = records::schedule_game;
namespace tk = records::ticker;

// A partly written last ticker record counts once a tenth of it is there.
constexpr std::size_t kTickerSlack = tk::kRecordLength - tk::kRecordLength / 10;

// Club numbers index tables of 1..80 (markers, managers) and 0..99 (teams);
// anything else reads as no club rather than past the table.
bool IsLeagueClub(int club) { return club >= 1 && club <= records::team::kLeagueTeams; }
bool IsTableClub(int club) { return club >= 0 && club < records::team::kTableTeams; }

int LeagueOfClub(int club) { return club >= 1 && club <= 40 ? 1 : 2; }

// The kind the caller set before the reset (the game set-up copies the
// set-up's kind in first, so the last game's kind is not read).
bool ExhibitionBeingSetUp(const GameState& g) { return g.GameType == league::GameKind::Exhibition; }

// Every replay balance factor starts at 1.0 (no correction), whichever clubs
// play: a factor left at 0 would wipe out the chances it multiplies.
void SetBalanceFactorsByHand(GameState& g) {
  ResetReplayBalanceFactors();
  SettleLeagueFlyOutShare();
  g.BatterHand = 3;
  g.PitcherHand = 3;
}

void SetPenaltyLevels(GameState& g, const records::LeagueRulesRecord& rules) {
  g.FirstBatterPenaltyLevel = -1;
  g.FirstPitcherPenaltyLevel = -1;
  for (int level = kPenaltyLevels - 1; level >= 0; --level) {
    if (rules.Get(lr::BatPenalties, level) != 0) g.FirstBatterPenaltyLevel = level;
    if (rules.Get(lr::PitchingPenalties, level) != 0) g.FirstPitcherPenaltyLevel = level;
  }
}

// Start time of a real game: the home club's time zone, day or night, and the
// place in a doubleheader when the game comes from the schedule.
void SetStartClock(GameState& g, int visitor, int home) {
  auto& league = league::League();
  int zone = 0;
  if (IsLeagueClub(home) && static_cast<std::size_t>(home) < league.teams.ManagerTable.size())
    zone = league.teams.ManagerTable[static_cast<std::size_t>(home)].Get(records::manager::TimeZone);
  g.StartClock = 100 * zone + (g.DayNightCode == 2 ? 1900 : 1300);

  const auto& daily = league::DailyStatus();
  const auto& schedule = league.schedule;
  const int index = daily.ScheduleGameIndex;
  if (!daily.TickerAvailable || index <= 0 || index > schedule.ScheduleCount ||
      static_cast<std::size_t>(index) >= schedule.ScheduleTable.size())
    return;
  const int gameOfDay = schedule.ScheduleTable[static_cast<std::size_t>(index)].Get(sg::GameOfDay);
  if (gameOfDay == 1) {
    // Only a night opener's start moves for a second game: a day opener keeps
    // its 1300 start whatever follows, so the schedule is not searched for it.
    if (g.DayNightCode != 2) return;
    const league::GameDay& today = engine::TheGame().Today;
    const int last = schedule.GamesInTable();
    for (int n = 1; n <= last; ++n) {
      if (n == index) continue;
      const auto& entry = schedule.ScheduleTable[static_cast<std::size_t>(n)];
      if (entry.Get(sg::Month) == today.month && entry.Get(sg::Day) == today.day &&
          entry.Get(sg::VisitorTeam) == visitor && entry.Get(sg::HomeTeam) == home &&
          entry.Get(sg::GameOfDay) == 2) {
        // One second game is enough; a duplicated entry must not move it twice.
        g.StartClock -= 100;
        break;
      }
    }
  } else if (gameOfDay == 2) {
    g.StartClock += 300;
  }
}

}  // namespace

void StartGameClock() {
  GameState& g = TheGame();
  const auto& globals = league::Game();
  g.DayNightCode = g.DayNight == league::DayNight::Night ? 2 : 1;
  SetStartClock(g, globals.SideTeamNumber[1], globals.SideTeamNumber[2]);
  g.GameClock = g.StartClock;
}

namespace {

// Walks and strikeouts of the early game, by the rules' game era or, without
// one, by the year both clubs share when it is 1888 or earlier.
void SetCountLimits(GameState& g, int visitor, int home) {
  g.BallsForWalk = 4;
  g.StrikesForStrikeout = 3;
  const int era = league::League().rules.LeagueRules.Get(lr::GameEra);
  int year = 0;
  if (era >= 2) {
    year = (era - 2) / 2 + 1876;
  } else if (era == 0 && IsTableClub(visitor) && IsTableClub(home)) {
    const auto& teams = league::League().teams.TeamTable;
    const int vy = teams[static_cast<std::size_t>(visitor)].Get(records::team::Year);
    const int hy = teams[static_cast<std::size_t>(home)].Get(records::team::Year);
    if (vy == hy && vy <= 1888) year = vy;
  }
  if (year == 1887) g.StrikesForStrikeout = 4;
  if (year == 1880) g.BallsForWalk = 8;
  else if (year >= 1881 && year <= 1883) g.BallsForWalk = 7;
  else if (year >= 1884 && year <= 1885) g.BallsForWalk = 6;
  else if (year >= 1886 && year <= 1888) g.BallsForWalk = 5;
}

void DecideDesignatedHitter(GameState& g, int visitor, int home) {
  g.UseDH = GameUsesDesignatedHitter(visitor, home);
}

// Both draws are made, the visitor's first, before anything is compared: an
// exhibition draws them too and then goes without the factors.
void DecideReplayBalance(GameState& g, int visitor, int home) {
  const auto& teams = league::League().teams.TeamTable;
  const int visitorDraw = formulas::RandomNumber(5);
  const int homeDraw = formulas::RandomNumber(5);
  if (ExhibitionBeingSetUp(g)) return;
  if (!IsTableClub(visitor) || !IsTableClub(home)) return;
  const auto& v = teams[static_cast<std::size_t>(visitor)];
  const auto& h = teams[static_cast<std::size_t>(home)];
  const int visitorGames = v.Get(records::team::Wins) + v.Get(records::team::Losses);
  const int homeGames = h.Get(records::team::Wins) + h.Get(records::team::Losses);
  if (!(visitorGames >= visitorDraw && homeGames >= homeDraw)) return;
  g.GameLeague = 0;
  if (visitor >= 1 && visitor <= 40 && home <= 40) g.GameLeague = 1;
  else if (visitor >= 41 && visitor <= 80 && home >= 41 && home <= 80) g.GameLeague = 2;
  if (g.GameLeague == 1 || g.GameLeague == 2) ComputeReplayBalanceFactors();
}

// The ticker holds only today's games: a file with any other day's record is
// kept as the previous day's "BBTICKER2" and started afresh. A ticker that
// cannot be read, or whose copy cannot be written, is left as it stands.
void CheckTickerDay(GameState& g) {
  g.TickerCount = 0;
  g.TickerRecords.clear();
  const std::string& folder = league::League().folders.LeagueFolder;
  if (folder.empty()) return;
  const auto tickerPath = platform::HostPath(platform::JoinWindows(folder, tk::kFileName));
  platform::TouchFile(tickerPath);
  const auto contents = platform::ReadWholeFile(tickerPath);
  if (!contents) {
    platform::ShowMessage("The ticker file " + platform::ShownPathOf(tickerPath) + " could not be read.", "Warning!");
    return;
  }
  const std::int64_t count = league::leaguefile::CountWithSlack(contents->size(), tk::kRecordLength, kTickerSlack);
  const league::GameDay& today = engine::TheGame().Today;
  bool otherDay = false;
  for (std::int64_t n = 1; n <= count; ++n) {
    records::TickerRecord entry;
    league::leaguefile::GetRecord(*contents, tk::kRecordLength, n, entry.span());
    if (entry.Get(tk::GameMonth) != today.month || entry.Get(tk::GameDay) != today.day) otherDay = true;
    std::string image(tk::kRecordLength, '\0');
    std::copy(entry.bytes.begin(), entry.bytes.end(), image.begin());
    g.TickerRecords.push_back(std::move(image));
  }
  g.TickerCount = static_cast<std::int32_t>(count);
  if (!otherDay) return;
  const auto previousPath = platform::HostPath(platform::JoinWindows(folder, tk::kPreviousDayFileName));
  if (!platform::WriteFileAtomically(previousPath, *contents)) {
    platform::ShowMessage("The ticker could not be copied to " + platform::ShownPathOf(previousPath) + "; it is kept as it is.",
                          "Warning!");
    return;
  }
  if (!platform::WriteFileAtomically(tickerPath, "")) {
    platform::ShowMessage("The ticker file " + platform::ShownPathOf(tickerPath) + " could not be emptied.", "Warning!");
    return;
  }
  g.TickerCount = 0;
  g.TickerRecords.clear();
}

// Per-position fielding values of the players who belong to the clubs in the
// game (the loops leave the current selection at its last player, as callers expect).
void SetRosterPositionRatings(int visitor, int home) {
  auto& loader = league::TeamLoader();
  for (int slot = 1; slot <= 2; ++slot) {
    const int club = slot == 1 ? visitor : home;
    for (int player = 1; player <= league::kRosterPlaceCount; ++player) {
      // Read through the const table: a look alone marks no place as written.
      const auto& record =
          std::as_const(loader.GamePlayers[static_cast<std::size_t>(slot)])[static_cast<std::size_t>(player)];
      if (record.Get(records::player::TeamNumber) == club) league::SetPlayerPositionRatings(slot, player);
    }
  }
}

// The counting fields a playoff game's figures are measured from: the batting
// and batting-against lines by hand, runs and steals, the pitching counts the
// game's own line is formed of (runs, batters, outs, holds, pickoffs ...), the
// fielding lines and the catcher's and pitcher's base-running counts. Streaks,
// games, wins, losses and intentional walks stay zero.
// The marks of a start and a game as designated hitter belong to one game;
// the game-set clearing leaves the extra record's start mark and the playoff
// record's marks, which the posting would otherwise count again.
void ClearDesignatedHitterMarks(int slot, int place) {
  namespace px = records::player_extra;
  namespace ps = records::playoff_stats;
  auto& loader = league::TeamLoader();
  const auto s = static_cast<std::size_t>(slot), p = static_cast<std::size_t>(place);
  // Read through the const tables: a look marks no place as written.
  const auto& extras = std::as_const(loader.GamePlayers2[s]);
  if (extras[p].Get(px::DesignatedHitterStartMark) != 0) loader.GamePlayers2[s][p].Set(px::DesignatedHitterStartMark, 0);
  if (!engine::TheGame().Today.playoff) return;
  const auto& playoff = std::as_const(loader.GamePlayoffStats[s])[p];
  if (playoff.Get(ps::DesignatedHitterStartMark) != 0 || playoff.Get(ps::DesignatedHitterGameMark) != 0) {
    loader.GamePlayoffStats[s][p].Set(ps::DesignatedHitterStartMark, 0);
    loader.GamePlayoffStats[s][p].Set(ps::DesignatedHitterGameMark, 0);
  }
}

void CopyPlayoffCounts(const records::PlayoffStatsRecord& from, records::PlayoffStatsRecord& to) {
  namespace bl = records::batting_line;
  namespace be = records::batting_extras;
  namespace pl = records::pitching_line;
  namespace fl = records::fielding_line;
  for (std::size_t hand = 1; hand <= 2; ++hand) {
    for (int against = 0; against <= 1; ++against) {
      const auto src = against == 0 ? from.Batting(hand) : from.PitchingAllowed(hand);
      auto dst = against == 0 ? to.Batting(hand) : to.PitchingAllowed(hand);
      dst.Set(bl::AtBats, src.Get(bl::AtBats));
      dst.Set(bl::Hits, src.Get(bl::Hits));
      dst.Set(bl::Doubles, src.Get(bl::Doubles));
      dst.Set(bl::Triples, src.Get(bl::Triples));
      dst.Set(bl::HomeRuns, src.Get(bl::HomeRuns));
      dst.Set(bl::Walks, src.Get(bl::Walks));
      dst.Set(bl::Strikeouts, src.Get(bl::Strikeouts));
      dst.Set(bl::RunsBattedIn, src.Get(bl::RunsBattedIn));
      dst.Set(bl::HitByPitch, src.Get(bl::HitByPitch));
      dst.Set(bl::SacrificeHits, src.Get(bl::SacrificeHits));
      dst.Set(bl::SacrificeFlies, src.Get(bl::SacrificeFlies));
    }
  }
  to.BattingExtra().Set(be::Runs, from.BattingExtra().Get(be::Runs));
  to.BattingExtra().Set(be::StolenBases, from.BattingExtra().Get(be::StolenBases));
  to.BattingExtra().Set(be::CaughtStealing, from.BattingExtra().Get(be::CaughtStealing));
  for (const auto field : {pl::SaveOpportunities, pl::Holds, pl::Shutouts, pl::WildPitches, pl::Balks,
                           pl::DoublePlaysInduced, pl::Pickoffs})
    to.Pitching().Set(field, from.Pitching().Get(field));
  for (const auto field : {pl::EarnedRuns, pl::RunsAllowed, pl::BattersFaced, pl::OutsPitched})
    to.Pitching().Set(field, from.Pitching().Get(field));
  namespace ps = records::playoff_stats;
  to.Set(ps::CatcherCaughtStealing, from.Get(ps::CatcherCaughtStealing));
  to.Set(ps::CatcherStolenBases, from.Get(ps::CatcherStolenBases));
  to.Set(ps::PitcherCaughtStealing, from.Get(ps::PitcherCaughtStealing));
  to.Set(ps::PitcherStolenBases, from.Get(ps::PitcherStolenBases));
  to.Set(ps::PassedBalls, from.Get(ps::PassedBalls));
  // The tail's game counters: a box of this game counts its runners left on
  // base and poor plays from these.
  to.Set(ps::LeftOnBase, from.Get(ps::LeftOnBase));
  to.Set(ps::ResumeByte, from.Get(ps::ResumeByte));
  for (std::size_t position = 1; position <= 9; ++position)
    to.Set(ps::PoorPlays, position, from.Get(ps::PoorPlays, position));
  for (int position = 1; position <= 9; ++position) {
    const auto src = from.Fielding(position);
    auto dst = to.Fielding(position);
    dst.Set(fl::Games, src.Get(fl::Games));
    dst.Set(fl::Putouts, src.Get(fl::Putouts));
    dst.Set(fl::Assists, src.Get(fl::Assists));
    dst.Set(fl::Errors, src.Get(fl::Errors));
    dst.Set(fl::DoublePlays, src.Get(fl::DoublePlays));
    dst.Set(fl::TriplePlays, src.Get(fl::TriplePlays));
    dst.Set(fl::GreatPlays, src.Get(fl::GreatPlays));
  }
}

}  // namespace

bool GameUsesDesignatedHitter(int visitor, int home) {
  const auto& rules = league::League().rules.LeagueRules;
  bool dh = false;
  const int visitorLeague = LeagueOfClub(visitor);
  const int homeLeague = LeagueOfClub(home);
  if (visitorLeague == homeLeague) {
    dh = rules.Get(lr::UseDH, visitorLeague) == 1;
  } else {
    dh = rules.Get(lr::InterLeagueDH) == "Y" && rules.Get(lr::UseDH, homeLeague) == 1;
  }
  const auto& managers = league::League().teams.ManagerTable;
  if (IsLeagueClub(home) && static_cast<std::size_t>(home) < managers.size()) {
    const int teamRule = managers[static_cast<std::size_t>(home)].Get(records::manager::TeamDHRule);
    if (teamRule == 1) dh = false;
    if (teamRule == 2) dh = true;
  }
  return dh;
}

void TakePlayoffSnapshot(GameState& g) {
  for (auto& side : g.GameStatLines) side.Clear();
  if (engine::TheGame().Today.playoff) KeepPlayoffLinesAtStart(g);
}

void KeepPlayoffLinesAtStart(GameState& g) {
  const auto& stats = league::TeamLoader().GamePlayoffStats;
  for (int side = 1; side <= kSides; ++side)
    for (int player = 1; player <= league::kRosterPlaceCount; ++player)
      CopyPlayoffCounts(stats[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)],
                        g.GameStatLines[static_cast<std::size_t>(side)][static_cast<std::size_t>(player)]);
}

namespace {
bool gPlayShown = false;
const platform::StateResetRegistrar kPlayShownReset{"play shown since the reset", [] { gPlayShown = false; }};
}  // namespace

bool PlayShownSinceReset() { return gPlayShown; }
void NotePlayShown() { gPlayShown = true; }

void ResetGameState() {
  GameState& g = TheGame();
  if (g.NewsPageTeamsLoaded == 1) return;
  gPlayShown = false;

  auto& globals = league::Game();
  const auto& rules = league::League().rules.LeagueRules;

  ResetSharedGameValues();
  static_cast<PostGameState&>(g) = PostGameState{};  // no MVP chosen, nothing posted
  SetBalanceFactorsByHand(g);
  SetPenaltyLevels(g, rules);

  g.PreviousLeadingSide = 0;
  for (int slot = 1; slot <= 2; ++slot) {
    const int club = globals.SideTeamNumber[static_cast<std::size_t>(slot)];
    if (IsLeagueClub(club)) g.ClubInGameMarker[static_cast<std::size_t>(club)] = 1;
  }
  g.GameDayOfMonth = engine::TheGame().Today.day;
  g.WalkOffWin = 0;
  // No play sets the liner mark back; a new game does, so that a seeded game
  // plays the same whatever games the run played before it.
  g.LinerToOutfield = false;
  const int moundRule = rules.Get(lr::MoundTrips);
  const int reviews = rules.Get(lr::ManagerReviews);
  for (int side = 1; side <= kSides; ++side) {
    g.MoundTripsLeft[static_cast<std::size_t>(side)] = moundRule == 0 ? 99 : moundRule;
    g.ChallengesLeft[static_cast<std::size_t>(side)] = reviews;
  }

  const int visitor = globals.SideTeamNumber[1];
  const int home = globals.SideTeamNumber[2];
  if (visitor != 0 && home != 0) {
    g.PlayShowing = 0;
    g.PinchHitterHand = "0";
    g.PitchEngineGameValue = 99;
    g.LastCountedBatter = 0;
    g.GameNoteCount = 0;
    g.GameNoteText = {};
    g.GameNoteInning = {};
    g.GameNotePlayer = {};
    g.GameNoteSide = {};
    g.ReliefWithoutWarmUp = false;
    g.PitcherForcedOut = 0;
    g.QuickFinishStep = 1;
    g.DayNightCode = g.DayNight == league::DayNight::Night ? 2 : 1;
    SetStartClock(g, visitor, home);
    g.GameClock = g.StartClock;
    // An exhibition leaves the league's ticker alone.
    if (!ExhibitionBeingSetUp(g) && rules.Get(lr::Ticker) == 1) CheckTickerDay(g);
    g.TickerStepCount = 0;
    g.TickerFeatText.clear();
    g.TickerStrikeoutText.clear();
    SetRosterPositionRatings(visitor, home);
  } else {
    globals.SideTeamNumber[1] = 1;
    globals.SideTeamNumber[2] = 1;
    globals.ParkIndex = 1;
  }

  g.WindowsVersionText = platform::GetWindowsVersionName();
  g.RunnersScoredOnPlay = 0;
  g.PitchModeDecided = 0;
  g.InjuryTextCount = 0;
  g.InjuryTexts = {};
  const std::string& version = g.WindowsVersionText;
  const bool oldWindows = version == "Windows XP" || version == "Windows 95" || version == "Windows 98" ||
                          version == "Windows 2000";
  // Old systems get the compatibility mode once; a choice made since is kept.
  if (!oldWindows) g.CompatibilityMode[0] = 0;
  else if (g.CompatibilityMode[1] != 22) g.CompatibilityMode[0] = 1;
  g.CompatibilityMode[1] = 22;
  // The set-ups load the visitor, then the home club (a saved game may have none).
  const int lastLoaded = globals.SideTeamNumber[2] != 0 ? 2 : 1;
  // The club's recent dates (its recent games counted back), of the slot the set-up loaded last.
  league::SetRecentPitchDates(lastLoaded, engine::TheGame().Today);
  g.PlayDescription.clear();
  g.FoulErrorExtendedAtBat = 0;
  g.PlayingHurt = {};
  g.OutfieldAlignment = OutfieldAlign::Normal;
  g.RecentPitchSpeeds = {};
  g.MovedPitcherSlot = {};
  g.MovedPitcherSlotOf = {};
  for (auto& row : league::League().playoffs.PlayoffTeamTotals) row.Clear();
  league::SetGameParkLayout();
  // Taking back the last play keeps the game's snapshot: taken again, the
  // playoff lines would already hold the game and its figures would read zero.
  const int linesRestored = g.PlayoffLinesRestored;
  ResetBoxGameState(g);
  if (g.RestoringLastPlay == 1)
    g.PlayoffLinesRestored = linesRestored;
  else
    TakePlayoffSnapshot(g);
  // Nothing of the game screen to clear: each game set up is shown on a
  // screen made for it (its caption, labels and list as new, its sound
  // players silent), and a quick computer game has none.

  g.ScorecardColumn = {};
  g.BattingSlot[1] = g.BattingSlot[2] = 1;
  g.BasesOccupied.clear();
  g.BattingSide = 1;
  g.FieldingSide = 2;
  g.Inning = 1;
  g.RunnerOnBase = {};
  if (g.QuickPlayOn != 1) RefreshRunnersAndPitchMode();

  DecideReplayBalance(g, globals.SideTeamNumber[1], globals.SideTeamNumber[2]);

  g.SpectatorPaused = false;
  if (g.RestoringLastPlay != 1) {
    g.PlayLog.Clear();
    g.PlayLogCount = 0;
    g.FilmEntryCount = 0;
  }
  g.InfieldAlignment = InfieldAlign::Normal;

  SetCountLimits(g, globals.SideTeamNumber[1], globals.SideTeamNumber[2]);
  league::SetRosterLimitForDate(engine::TheGame().Today, globals.SideTeamNumber[static_cast<std::size_t>(lastLoaded)]);
  g.GameWinningRbiBatter = {};
  g.ScoringDecision.clear();

  for (auto& side : g.PlateAppearanceTexts) side.Clear();
  g.ScorecardColumn[1] = g.ScorecardColumn[2] = 1;
  DecideDesignatedHitter(g, globals.SideTeamNumber[1], globals.SideTeamNumber[2]);

  g.SideUsesDH = {};
  for (int side = 1; side <= kSides; ++side) {
    g.SideUsesDH[static_cast<std::size_t>(side)] = g.UseDH;
    g.LineupSize[static_cast<std::size_t>(side)] = g.UseDH ? 10 : 9;
  }
  g.GameEraCode = rules.Get(lr::GameEra);
  g.Temperature = -1;
  g.ZoomToInning.reset();
  g.PlainBoxFileName = false;
  g.InjuryNotes.clear();
  g.EjectionNotes.clear();

  g.HomeRunNotes = {};
  g.HomeRunCount = {};
  g.PitcherBalls = {};
  g.PitchesThrown = {};
  g.WarmUpCount = {};
  g.WarmUpState = {};

  g.LocalSide = 0;
  g.RbiDespiteError = 0;
  g.Balls = 0;
  g.Strikes = 0;
  g.Outs = 0;
  g.OutsWithoutErrors = 0;
  g.LeadingSide = g.TrailingSide = 0;
  g.WinningPitcher = g.LosingPitcher = g.SavePitcher = g.SaveByInningsLeft = 0;
  g.MoundVisitMade = 0;
  g.RunnersForcedAlong = false;

  g.ManagerKind = {};
  g.RunnerOnBase = {};
  g.RunnersGoing = {};
  g.ResponsiblePitcher = {};
  // The runner tables travel together; a new game starts with none of them.
  g.ChargedPitcher = {};
  g.ReachedOnError = {};
  g.RunScored = {};
  g.ReachedOnPassedBall = {};
  g.BaseNumber = 0;
  g.LeftOnBase = {};
  g.TriplePlaysTurned = {};
  g.DoublePlaysTurned = {};
  g.BattingOrder = {};
  g.WalksByInning = {};
  g.HitsByInning = {};
  g.ErrorsByInning = {};
  g.ErrorsBySide = {};
  g.RunsByInning = {};
  g.RunsBySide = {};
  g.SlotPositions = {};
  g.PositionsPlayedText = {};
  g.SlotEntryCount = {};
  g.FieldersByPosition = {};
  g.PitchersUsed = {};

  g.PitchersUsedCount[1] = g.PitchersUsedCount[2] = 1;
  g.CurrentPitcher = 0;
  g.CurrentBatter = 0;
  g.FirstPitchFlag = true;
  g.GameEndNote.clear();

  g.StealOn = g.SacrificeBuntOn = g.IntentionalWalkOn = CallState::Off;
  g.ResultCode = ResultCode::GameNotStarted;
  g.ContinuationCode = ResultCode::None;
  g.PlayLines = {};
  g.PlayLineCount = 0;
  g.GameOver = g.GameDoneShown = g.GameUnderway = false;
  g.QuickPlayOn = 0;
  // Every current-game figure of both clubs' players starts at zero, their
  // games played by the bat and in the field with them: the posting adds them
  // into the season and several plays read them.
  {
    auto& loader = league::TeamLoader();
    for (int slot = 1; slot <= kSides; ++slot) {
      // Past the places either table reached every byte is zero, and the
      // current game's figures are cleared to zero: nothing to write there.
      const auto s = static_cast<std::size_t>(slot);
      const std::size_t reached = std::max(loader.GamePlayers[s].Reached(), loader.GamePlayers2[s].Reached());
      const int last = std::min(league::kRosterPlaceCount, static_cast<int>(reached) - 1);
      for (int place = 1; place <= last; ++place) {
        league::ZeroPlayer(slot, place, records::stat_set::kGame);
        ClearDesignatedHitterMarks(slot, place);
      }
    }
  }

  // The engine's parts that keep per-game values of their own start afresh.
  ResetStepState();
  ResetAfterPlayState();
  ResetInjuryStageState();
  ResetGameServicesState();
  ResetPlateAppearanceRecord();
  ResetEarlierAtBats();
  ResetCommentaryForGame();
  ResetScoringForNewGame();
  ResetScoringForPlay();
  ResetFinderGameValues();
  ResetBookkeepingForGame();
  ResetSituationGameValues();
  ResetBallInPlayGameValues();
  ResetRunningState();
  ResetNextPlayForGame();
  ResetPitchingManagerState();
}

}  // namespace halvar::engine
