// What the game screen's windows read of the league and of the game in play,
// each by its name: the windows reach the core through these, the game
// session and the models of this folder, never through the core's globals.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "game/play_show.h"
#include "records/codec.h"
#include "records/game_setup_record.h"
#include "records/park_record.h"

namespace halvar::game {

// --- the league ---

// The program's game set-up: the preferences the screen follows.
const records::GameSetupRecord& ScreenSetup();
// A 0/1 choice a window keeps in the game set-up ("show the box"), saved at once.
void KeepScreenChoice(records::At<std::uint8_t> field, bool on);

// The league's folders as the league keeps them (the photos are looked up by
// the screen's picture cache under these names) ...
const std::string& PlayerPhotoFolder();
const std::string& UniformsFolder();
// ... and as paths of this machine.
std::filesystem::path PlayerPhotoPath();
std::filesystem::path LeagueFolderPath();
std::filesystem::path SoundsFolderPath();
std::filesystem::path BallparksFolderPath();
// A file of the ballparks folder by its name.
std::filesystem::path BallparkFile(const std::string& name);

// The league's parks, index 1..park count, and the configuration chosen.
const std::vector<records::ParkRecord>& Parks();
int ParkConfiguration();
// The park the game is played in (its index in the league's parks), and
// whether it is played at night.
int GamePark();
bool NightGame();
// The side's club's uniform picture, home or road (trimmed; empty for none).
std::string UniformPicture(int side);

// The league's folder as the league keeps it (Windows form).
const std::string& LeagueFolder();
// The folder of the data root a head-to-head game keeps its files in.
std::filesystem::path InternetGameFolder();
// A league club 1..the league's most: active, its abbreviation as stored
// (Windows-1252, padding cut) and its city (trimmed); empty for none.
bool ClubActive(int team);
std::string ClubAbbreviation(int team);
std::string ClubCity(int team);
// The league's full name of position 1..12 (trimmed).
std::string PositionFullName(int position);
// The name this computer shows a head-to-head host, kept in the game set-up.
void KeepHeadToHeadName(const std::string& text);

// --- the game in play ---

// The league club of side 1 or 2.
int SideClub(int side);
int BattingSide();
int FieldingSide();
// The batter at the plate and the pitcher on the mound (0 for none).
int BatterAtPlate();
int PitcherOnMound();
// The new pitcher's note is due: the offence calls, the fielding side's
// pitcher has thrown no pitch and he is not the first it used.
bool NewPitcherNoteDue();
// The outfield's depth is offered from the inning before the last regulation one on.
bool OutfieldDepthOffered();
// Whether the league's usage penalty applies to the batter and the pitcher
// now; the finder's state is left as it was.
struct UsageMarks {
  bool batter = false, pitcher = false;
};
UsageMarks CurrentUsageMarks();
// The runner on base 1..3, 0 for none.
int RunnerOn(int base);
// The play-by-play lines written so far: a window counts them before a change
// to show what the change wrote.
int PlayLineCount();
// Line 1..the most a play writes, as stored (Windows-1252, padded).
const std::string& PlayLineText(int line);
// A zoom is under way: nothing is shown until it stops.
bool Zooming();
// The game is played unseen to its end.
bool PlayedUnseen();
// The batter's try for second on his single is the decision still to come.
bool SingleStretchPending();
// No play of the game has been logged yet.
bool NothingLogged();

// A game is set up and not yet closed (before its first pitch too); it has
// begun (a pitch thrown); it has ended.
bool GameInProgress();
bool GameUnderway();
bool GameIsOver();
// The offence's manager makes the next call.
bool OffenceCallsNow();

// --- the play being shown ---

// The stored lines of the play, index 0 unused.
PlayLineTexts StoredPlayLines();
// The play's line as the engine cued it, and its other marks: the fielder to
// the ball, the black ball's base, the line event's moves, the banner of a
// great or poor play, the injury icon's place.
int PlayLineCue(int line);
LineCue LineCueOf(int line, int cue);
int FieldingBanner(int line);
int InjuryMark(int line);
// The line holding the batted ball.
int BattedBallLine();
// The play's lines' cues as the walk shows them (NormalizeCues), index 0 unused.
std::vector<int> WalkedCues(int count);
// The situation the crowd's cheer or groan at the game's end reads.
EndSituation EndSituationNow();
// The play's description, as the ball marker's tip shows it (the display's
// copy, empty once the narrator said it).
const std::string& PlayDescription();
// The result of the play as its word ("BALL", "W", ...) and its scoring note.
std::string ResultWord();
const std::string& ScoringDecision();
// The short play-by-play's input of the play but what the presenter kept.
ShortPlayInput ShortPlayNow();
// The short lines become the play's own (1 to n), as a highlight saved of the play keeps them.
void TakeShortPlayLines(const std::vector<std::string>& lines);
// The play-by-play box's size in the park's record (2 when the park has none).
int ParkPlayByPlayBoxSize();
// The rows' look of the play: the preferences' font and colours, the batting club's.
RowsLookInput RowsLookNow();
// The ball marker the engine built while the step ran unshown.
bool BallMarkerShown();
// Line 1..34 of the play goes into its film entry as shown.
void FilmShownLine(int line);
// A head-to-head link is up for this game.
bool LinkedGame();
// This computer's side of a head-to-head game, 0 for none.
int LocalSide();
// The game is no exhibition.
bool ExhibitionGame();

// Today's game is a head-to-head game over a link, or a playoff game.
bool HeadToHeadDay();
bool PlayoffDay();
// The pitch's type as the engine named it, its speed in mph, and whether it
// was fouled off or tipped for a strike.
const std::string& PitchTypeNow();
int PitchSpeedNow();
bool PitchFouledNow();
// The position of the player line 0..the most a play writes acts on (the
// ejected one); 0 for none.
int LineActorPosition(int line);

// --- the manager's questions ---

// The base coach's question as the engine put it: the side whose manager
// answers, the runner asked about, the question's text (trimmed).
int BaseCoachSide();
int BaseCoachRunner();
std::string BaseCoachQuestion();
// The question's window is up (the engine reads it while the clock runs).
void ShowingBaseCoach(bool showing);
bool BaseCoachShown();
// The manager's answer to the base coach: send the runner or hold him.
void SendRunner(bool send);
// The line just shown (trimmed; empty before any line of the play).
std::string LastPlayShown();
// The last name of the batter of the play being shown (UTF-8).
std::string ShownPlayBatterName();
// The replay challenge: the side that may review, the chance of a reversal in
// percent, and whether the umpires review it themselves.
int ReviewingSide();
int OverturnChance();
bool CrewChiefReview();
bool BoothReview();

// --- the animation's spots ---

// The ball marker's label size in twips, as the window measured it.
void SetMarkerLabelSize(int width, int height);

// What the presenter keeps of a play once it is resolved, read before its
// lines are walked.
struct KeptPlay {
  bool stealOn = false, pickoffThrow = false, pickoffMode = false, pitchout = false;
  bool bangMarker = false, stealCalledOff = false;
  std::string runnerSafe, calledOffRunner, extraLine;
  ExitFlags exits;
};
KeptPlay KeepPlayNow();

}  // namespace halvar::game
