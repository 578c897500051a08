// The game screen's named reads of the league and of the game in play.
#include "game/screen_reads.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/finder/stages.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/result_codes.h"
#include "engine/core/running_state.h"
#include "engine/phrasing/ball_marker.h"
#include "engine/phrasing/play_lines.h"
#include "engine/running/base_coach.h"
#include "game/sound/announcements.h"
#include "game/substitution_rules.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/names.h"
#include "league/files/setup.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/paths.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::game {
namespace {

// A negative number would turn into a huge index, so the functions below test for a low number
// before converting and comparing with a table's size.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

}  // namespace

const records::GameSetupRecord& ScreenSetup() { return league::League().setup.GameSetup; }

// Stores the choice as 1 or 0 in the shared setup record and saves at once, so ScreenSetup and the
// saved setup agree as soon as this returns.
void KeepScreenChoice(records::At<std::uint8_t> field, bool on) {
  league::League().setup.GameSetup.Set(field, std::uint8_t(on ? 1 : 0));
  league::SaveGameSetup();
}

const std::string& PlayerPhotoFolder() { return league::League().folders.PlayerPhotoFolder; }
const std::string& UniformsFolder() { return league::League().folders.UniformsFolder; }
std::filesystem::path PlayerPhotoPath() { return platform::HostPath(PlayerPhotoFolder()); }
std::filesystem::path LeagueFolderPath() { return platform::HostPath(league::League().folders.LeagueFolder); }
std::filesystem::path SoundsFolderPath() { return platform::HostPath(league::League().folders.SoundsFolder); }
std::filesystem::path BallparksFolderPath() { return platform::HostPath(league::League().folders.BallparksFolder); }
// The folder and name are joined in Windows form first, and the complete path is then converted
// for the host.
std::filesystem::path BallparkFile(const std::string& name) {
  return platform::HostPath(platform::JoinWindows(league::League().folders.BallparksFolder, name));
}

const std::vector<records::ParkRecord>& Parks() { return league::League().parks.ParkTable; }
int ParkConfiguration() { return league::League().parks.ParkConfiguration; }
int GamePark() { return league::Game().ParkIndex; }
bool NightGame() { return engine::TheGame().DayNightCode == 2; }

// Side 2 gets the home uniform and any other side the road one. A side without a club in the
// manager table gives an empty name.
std::string UniformPicture(int side) {
  const int team = SideClub(side);
  const auto& managers = league::League().teams.ManagerTable;
  if (team < 1 || Z(team) >= managers.size()) return "";
  return platform::Trim(managers[Z(team)].Get(side == 2 ? records::manager::HomeUniformPicture : records::manager::RoadUniformPicture));
}

const std::string& LeagueFolder() { return league::League().folders.LeagueFolder; }
// Built from the data drive and the data root, so the folder does not depend on which league is
// open.
std::filesystem::path InternetGameFolder() {
  const auto& folders = league::League().folders;
  return platform::HostPath(folders.DataDrive + std::string(league::kDataRootFolder) + "\\Internet Game\\");
}

namespace {
// The lookup behind the club functions below. Clubs are numbered from 1, so 0 and numbers past the
// table give null, which the callers turn into false or an empty text. The pointer leads into the
// league's own table and should not be kept after the table changes.
const records::TeamRecord* Club(int team) {
  const auto& teams = league::League().teams.TeamTable;
  return team >= 1 && Z(team) < teams.size() ? &teams[Z(team)] : nullptr;
}
}  // namespace

bool ClubActive(int team) {
  const auto* club = Club(team);
  return club && club->Get(records::team::Active) == 1;
}
std::string ClubAbbreviation(int team) {
  const auto* club = Club(team);
  return club ? platform::FieldText(club->Get(records::team::Abbreviation)) : "";
}
std::string ClubCity(int team) {
  const auto* club = Club(team);
  return club ? platform::Trim(club->Get(records::team::City)) : "";
}
// Position 0 is accepted here, unlike club number 0, because the names table is read from its
// first entry.
std::string PositionFullName(int position) {
  const auto& names = league::League().names.PositionFullNames;
  return position >= 0 && Z(position) < names.size() ? platform::Trim(names[Z(position)]) : "";
}
// The trimmed name goes into the shared setup record and is saved straight away, as with
// KeepScreenChoice.
void KeepHeadToHeadName(const std::string& text) {
  league::League().setup.GameSetup.Set(records::game_setup::HeadToHeadClientText, platform::Trim(text));
  league::SaveGameSetup();
}

// The side is not checked, so callers must pass an index that the table holds.
int SideClub(int side) { return league::Game().SideTeamNumber[Z(side)]; }
int BattingSide() { return engine::TheGame().BattingSide; }
int FieldingSide() { return engine::TheGame().FieldingSide; }
// Gives 0 while no side is at bat. The slot is held to 1 through 9, so a slot still at 0 reads the
// leadoff man instead of an entry outside the order.
int BatterAtPlate() {
  const auto& g = engine::TheGame();
  if (g.BattingSide != 1 && g.BattingSide != 2) return 0;
  const int slot = std::clamp(g.BattingSlot[Z(g.BattingSide)], 1, 9);
  return g.BattingOrder[Z(g.BattingSide)][Z(slot)];
}
// The pitcher is the fielder at position 1. The result is 0 until a fielding side of 1 or 2 is
// set, and NewPitcherNoteDue relies on that.
int PitcherOnMound() {
  const auto& g = engine::TheGame();
  return g.FieldingSide == 1 || g.FieldingSide == 2 ? g.FieldersByPosition[Z(g.FieldingSide)][1] : 0;
}
bool NewPitcherNoteDue() {
  const auto& g = engine::TheGame();
  const int pitcher = PitcherOnMound();
  // Head to head, only the computer whose own side bats shows it.
  if (g.LocalSide > 0 && g.LocalSide != g.BattingSide) return false;
  // The pitcher test must come before the lookups: a pitcher of at least 1 also proves that
  // FieldingSide is 1 or 2. More than one pitcher used keeps the note away from the starter, who
  // has also thrown no pitch at first.
  return OffenceCallsShown() && pitcher >= 1 &&
         g.PitchesThrown[Z(g.FieldingSide)][Z(pitcher)] == 0 && g.PitchersUsedCount[Z(g.FieldingSide)] > 1;
}
// Asks a question without leaving a trace in the finder. Applying the penalties writes into the
// finder state, so the whole state is copied first, the two marks are read, and the copy is put
// back. The marks have to be taken before that last step.
UsageMarks CurrentUsageMarks() {
  engine::FinderState& f = engine::Finder();
  const engine::FinderState kept = f;
  engine::ApplyUsagePenalties();
  const UsageMarks marks{f.BatterUsagePenalized == 1, f.PitcherUsagePenalized == 1};
  f = kept;
  return marks;
}

// Offered from the inning before the last regulation one: the 8th in a nine-inning game, the 6th
// in a seven-inning game.
bool OutfieldDepthOffered() {
  const auto& g = engine::TheGame();
  return g.Inning >= g.RegulationInnings - 1;
}
int RunnerOn(int base) { return engine::TheGame().RunnerOnBase[Z(base)]; }
int PlayLineCount() { return engine::TheGame().PlayLineCount; }
// Returns a reference into the game's line table, so the text changes when the line is rewritten.
// The line number is not checked here.
const std::string& PlayLineText(int line) {
  return engine::TheGame().PlayLines[Z(line)].Text;
}
bool Zooming() { return engine::TheGame().QuickZoomTarget.has_value(); }
bool PlayedUnseen() { return engine::TheGame().QuickPlayOn == 1; }
bool SingleStretchPending() { return engine::TheGame().ContinuationCode == engine::ResultCode::StretchSingle; }
bool NothingLogged() { return engine::TheGame().PlayLogCount == 0; }

PlayLineTexts StoredPlayLines() {
  const auto& g = engine::TheGame();
  // The count is held to the table's size, so a wrong count cannot lead the loop outside it.
  const int count = std::clamp(g.PlayLineCount, 0, engine::kMaxPlayLines);
  // Starts with one empty entry so that line k sits at index k, matching the game's numbering from
  // 1.
  PlayLineTexts lines(1);
  for (int k = 1; k <= count; ++k) lines.push_back(g.PlayLines[Z(k)].Text);
  return lines;
}

int PlayLineCue(int line) { return engine::TheGame().PlayLines[Z(line)].Cue; }

// The cue is passed in instead of read from the game, so a caller can supply one that WalkedCues
// has adjusted. The other three values come from the stored line.
LineCue LineCueOf(int line, int cue) {
  const auto& g = std::as_const(engine::TheGame());
  return {cue, g.LineFielderToBall[Z(line)], engine::Running().Play.LineThrowBase[Z(line)], g.LineEventMoves[Z(line)]};
}

int FieldingBanner(int line) { return std::as_const(engine::TheGame()).LineFieldingBanner[Z(line)]; }
int InjuryMark(int line) { return std::as_const(engine::TheGame()).InjuryLineMarks[Z(line)]; }
int BattedBallLine() { return engine::TheGame().BattedBallLine; }

// Collects the stored cues at indexes 1 to count, with entry 0 unused, and lets NormalizeCues
// adjust this copy with the result word and the batted-ball line at hand. The game's own cues stay
// as they were. The count must not be negative.
std::vector<int> WalkedCues(int count) {
  std::vector<int> cued(Z(count + 1));
  for (int k = 1; k <= count; ++k) cued[Z(k)] = PlayLineCue(k);
  NormalizeCues(cued, count, ResultWord(), BattedBallLine());
  return cued;
}

// A copy of the figures as they stand now; later plays do not change it. Runs are kept by side,
// with 1 for the visitors and 2 for the home club.
EndSituation EndSituationNow() {
  const auto& g = engine::TheGame();
  EndSituation s;
  s.inning = g.Inning;
  s.gameInnings = g.RegulationInnings;
  s.visitorRuns = g.RunsBySide[1];
  s.homeRuns = g.RunsBySide[2];
  s.battingSide = g.BattingSide;
  s.outs = g.Outs;
  s.gameOver = g.GameOver;
  return s;
}

std::string ResultWord() { return std::string(engine::ResultCodeWord(engine::TheGame().ResultCode)); }
const std::string& PlayDescription() { return sound::PlayDescriptionShown(); }
const std::string& ScoringDecision() { return engine::TheGame().ScoringDecision; }

ShortPlayInput ShortPlayNow() {
  const auto& g = engine::TheGame();
  ShortPlayInput in;
  // Taken from the game state itself, whereas PlayDescription() returns the text that the
  // announcements hold.
  in.description = g.PlayDescription;
  in.resultWord = ResultWord();
  in.outs = g.Outs;
  in.outsBefore = g.OutsBeforePlay;
  in.throwingError = engine::SharedPlay().ThrowingError == engine::ThrowRuling::Error;
  return in;
}

void TakeShortPlayLines(const std::vector<std::string>& lines) {
  auto& g = engine::TheGame();
  const int before = g.PlayLineCount;
  // Appending goes by the count, so setting it to zero makes the new lines overwrite the old ones
  // from the start.
  g.PlayLineCount = 0;
  for (const std::string& line : lines) engine::AppendPlayLine(line);
  // The long form's lines past the short ones are emptied: a highlight keeps no piece of them.
  const int count = g.PlayLineCount;
  for (int k = count + 1; k <= before; ++k) engine::AppendPlayLine("");
  // Appending the empty lines moved the count on, so it is put back to the number of short lines.
  g.PlayLineCount = count;
}

// With no park chosen, the first park's size is used. A number past the table gives 2.
int ParkPlayByPlayBoxSize() {
  int park = league::Game().ParkIndex;
  if (park <= 0) park = 1;
  const auto& parks = Parks();
  if (Z(park) >= parks.size()) return 2;
  return parks[Z(park)].Get(records::park::PlayByPlayBoxSize);
}

RowsLookInput RowsLookNow() {
  namespace gs = records::game_setup;
  const auto& setup = ScreenSetup();
  RowsLookInput in;
  in.fontSize = static_cast<int>(setup.Get(gs::PlayByPlayFontSize));
  in.teamColours = setup.Get(gs::TeamColors) == 1;
  in.ink = setup.Get(gs::PlayByPlayForeColor);
  in.paper = setup.Get(gs::PlayByPlayBackColor);
  // The batting side may be neither 1 nor 2, so it is held to that range before it is used as an
  // index.
  const int side = std::clamp(BattingSide(), 1, 2);
  const int team = SideClub(side);
  const auto& teams = league::League().teams;
  // When the club number is outside the table, team colours are switched off whatever the setup
  // says, because no club's ink and paper could be read.
  if (team >= 0 && Z(team) < teams.TeamTable.size()) {
    namespace tr = records::team;
    const auto& t = teams.TeamTable[Z(team)];
    // The home club bats as side 2 and uses its home colours; the visitors use their road colours.
    in.teamInk = t.Get(side == 2 ? tr::ForegroundColor : tr::RoadForegroundColor);
    in.teamPaper = t.Get(side == 2 ? tr::BackgroundColor : tr::RoadBackgroundColor);
  } else {
    in.teamColours = false;
  }
  // The frame colour lives in the manager table, so it needs its own range check. Without an entry
  // there, teamFrame keeps its default.
  if (team >= 1 && Z(team) < teams.ManagerTable.size()) in.teamFrame = teams.ManagerTable[Z(team)].Get(records::manager::ThirdColor);
  return in;
}

bool BallMarkerShown() { return engine::TheGame().BallMarkerShown == 1; }

void FilmShownLine(int line) {
  auto& g = engine::TheGame();
  // FilmsLine filters the line number before it is used as an index below, and with no film entry
  // there is nothing to write to.
  if (!FilmsLine(line) || g.FilmEntryCount < 1) return;
  // Entries count from 1 and the newest is the current play. Once the count passes the table's
  // size, the last entry is used.
  auto& entry = g.GameFilm[Z(std::min(g.FilmEntryCount, engine::kMaxFilmEntries))];
  entry.SetLine(line, platform::TrimmedView(g.PlayLines[Z(line)].Text));
}

bool LinkedGame() { return engine::TheGame().InternetConnected; }
int LocalSide() { return engine::TheGame().LocalSide; }
bool ExhibitionGame() { return engine::TheGame().GameType == league::GameKind::Exhibition; }

bool GameInProgress() { return league::Game().GameInProgress; }
bool GameUnderway() { return engine::TheGame().GameUnderway; }
bool GameIsOver() { return engine::TheGame().GameOver; }
bool OffenceCallsNow() { return OffenceCallsShown(); }
bool HeadToHeadDay() { return engine::CurrentGameDay().headToHead; }
bool PlayoffDay() { return engine::CurrentGameDay().playoff; }
const std::string& PitchTypeNow() { return engine::SharedPlay().PitchType; }
int PitchSpeedNow() { return engine::SharedPlay().PitchSpeed; }
// Either flag counts, so a foul tip for a strike is reported as a fouled pitch too.
bool PitchFouledNow() {
  const auto& play = engine::SharedPlay();
  return play.FoulTipStrike == 1 || play.PitchFouled == 1;
}
// A line outside the table gives 0, which means no fielder's position.
int LineActorPosition(int line) {
  const auto& actors = engine::SharedPlay().LineActorPosition;
  return line >= 0 && Z(line) < actors.size() ? actors[Z(line)] : 0;
}

int BaseCoachSide() { return engine::BaseCoach().BaseCoachSide; }
int BaseCoachRunner() { return engine::BaseCoach().BaseCoachRunner; }
std::string BaseCoachQuestion() { return platform::Trim(engine::BaseCoach().BaseCoachQuestion); }
// Kept as a number, which BaseCoachShown compares with 1.
void ShowingBaseCoach(bool showing) { engine::BaseCoach().BaseCoachShowing = showing ? 1 : 0; }
bool BaseCoachShown() { return engine::BaseCoach().BaseCoachShowing == 1; }
void SendRunner(bool send) { engine::Finder().RunnerSent = send; }
std::string LastPlayShown() { return platform::Trim(engine::Finder().LastPlayText); }
std::string ShownPlayBatterName() {
  // The name is stored in the Windows-1252 code page. It is trimmed in that form and then
  // converted to UTF-8 for display.
  return platform::Cp1252ToUtf8(platform::Trim(engine::TheGame().LastPlayBatterName));
}
int ReviewingSide() { return engine::Finder().ReviewingSide; }
int OverturnChance() { return engine::Finder().OverturnChance; }
bool CrewChiefReview() { return engine::SharedPlay().CrewChiefReview == 1; }
bool BoothReview() { return engine::SharedPlay().BoothReview == 1; }

// The ball marker's label size is set here separately, since KeepMarkerGeometry fills in the spots
// and frames but not these two fields.
void SetMarkerLabelSize(int width, int height) {
  auto& geometry = engine::TheMarkerGeometry();
  geometry.LabelWidth = width;
  geometry.LabelHeight = height;
}

// Gathers the play's flags from the game, the shared play and the finder into one value, so the
// result stays the same when the engine moves on to the next play.
KeptPlay KeepPlayNow() {
  const auto& g = engine::TheGame();
  const auto& play = engine::SharedPlay();
  KeptPlay k;
  k.stealOn = g.StealOn == engine::CallState::On;
  k.pickoffThrow = g.PickoffThrow == engine::CallState::On;
  k.pickoffMode = g.PitchingMode == engine::PitchingMode::Pickoff;
  k.pitchout = g.PitchingMode == engine::PitchingMode::Pitchout;
  k.bangMarker = engine::Finder().BangBangPlay;
  // Just the two definite rulings are written. Any other ruling leaves runnerSafe at its default,
  // so a reader can tell no ruling from an out.
  if (play.RunnerSafe == engine::Ruling::Safe) k.runnerSafe = "Y";
  else if (play.RunnerSafe == engine::Ruling::Out) k.runnerSafe = "N";
  // A planned steal the runner called off: the runner of the base he was to steal from.
  k.stealCalledOff = g.NoJumpPitch == 1;
  // The base is held to 1 through 3 because the game may have no current base, and the lookup
  // happens whether or not a steal was called off.
  const int side = g.BattingSide, runner = g.RunnerOnBase[Z(std::clamp(g.CurrentBase, 1, 3))];
  // The side and player number are checked before they index the lineup. An empty base therefore
  // leaves calledOffRunner unset even though stealCalledOff is true.
  if (k.stealCalledOff && (side == 1 || side == 2) && runner >= 1 && runner <= engine::kLineupPlayers)
    k.calledOffRunner = std::string(league::TeamLoader().GamePlayers[Z(side)][Z(runner)].Get(records::player::LastName));
  k.extraLine = g.InjuryBanner;
  ExitFlags& e = k.exits;
  e.batterEjected = g.BatterEjected == 1;
  e.pitcherEjected = g.PitcherEjected == 1;
  e.catcherEjected = g.CatcherEjected == 1;
  e.batterInFight = play.BatterInFight == 1;
  e.pitcherInFight = play.PitcherInFight == 1;
  e.catcherInFight = play.CatcherInFight == 1;
  e.runnerLeaving = play.RunnerLeaving == 1;
  // Copies ten entries so that the index remains the position number, with entry 0 carried along.
  for (int p = 0; p <= 9; ++p) e.fielderInFight[Z(p)] = play.FielderInFight[Z(p)] == 1;
  e.leavingPlayer = play.LeavingPlayer;
  return k;
}

}  // namespace halvar::game
