// The result finder's outputs and working values. Every call rebuilds them;
// screens read the seven outcome values and the match-up lines after a call.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/ball_in_play_state.h"
#include "engine/core/bookkeeping_state.h"
#include "engine/core/pitch_model_state.h"
#include "engine/core/situation_state.h"
#include "engine/core/values_state.h"
#include "engine/core/game_state_types.h"
#include "engine/core/runner_slots.h"

namespace halvar::engine {

// How close the throw on a runner made the play: no throw yet (Normal), an
// easy safe, a close call, or a dead out. The saved image keeps its word.
enum class Closeness : std::uint8_t { Normal, Easy, Close, Dead };

inline constexpr WordTable<Closeness, 4> kClosenessWords{
    {{Closeness::Normal, "NORMAL"}, {Closeness::Easy, "EASY"}, {Closeness::Close, "CLOSE"}, {Closeness::Dead, "DEAD"}}};
constexpr std::string_view ClosenessWord(Closeness closeness) { return WordOf(kClosenessWords, closeness); }
// Any other word reads as Normal.
constexpr Closeness ClosenessOfWord(std::string_view word) { return ValueOfWord(kClosenessWords, word); }

// Where the routing after the situational adjustments sends the call.
enum class FinderRoute { Roll, PitchModel, Bunt };

// What a call of the finder is for: the play of the pitch, or only the
// match-up's chances (a screen's question), which must leave the game alone.
enum class FinderCall : std::uint8_t { Play, ChancesOnly };

// One statistic line of the match-up as Doubles: the batter batting, or
// batters batting against the pitcher.
struct MatchupLine {
  double AtBats = 0;
  double Hits = 0;
  double Doubles = 0;
  double Triples = 0;
  double HomeRuns = 0;
  double Walks = 0;
  double HitByPitch = 0;
  double Strikeouts = 0;
  double SacrificeHits = 0;
  double SacrificeFlies = 0;
  double IntentionalWalks = 0;
};

// What a review reads of the situation before the play: the count, and the
// fielders' and the pitcher's lines an overturned out takes back. (The score,
// the runners, the batting slot, the batter's cell and the records of everyone
// a hit ruled foul takes back are kept by the play's own snapshot.)
struct ReplaySnapshotState {
  std::int32_t Outs = 0, Balls = 0, Strikes = 0;
  // Fielders by position 1..9, sets 2 and 3 (a playoff game's in 2).
  std::array<std::array<std::int32_t, 4>, 10> Putouts{};
  std::array<std::array<std::int32_t, 4>, 10> Assists{};
  std::array<std::array<std::int32_t, 4>, 10> DoublePlays{};
  std::array<std::array<std::int32_t, 4>, 10> DefensiveOuts{};
  // The pitcher's outs, sets 2 and 3.
  std::array<std::int32_t, 4> OutsPitched{};
  // Every runner slot, bases and scored track, with its charges and error
  // marks: the finder's own step moves the track and a home run clears the
  // marks before the play's result is played.
  BasesSnapshot Bases;
};

// The weather when the game's first play was made (the box score's weather line).
struct StartWeather {
  std::int32_t Temperature = 0;
  std::int32_t WindSpeed = 0;
  std::string WindDirection;
  std::string Precipitation;
  std::string SkyCondition;
};

// A ball location's phrase, picked before every play as a place in the
// league's phrase table and looked up only where a play names the location:
// reading every picked phrase on every play cost more than the plays' use.
struct LocationPhrase {
  std::int32_t Group = 0;  // 0: the words below instead
  std::int32_t Variant = 0;
  std::string_view Words;  // words set by a play, kept where they live
  std::string_view Text() const;  // the phrase as stored, or the words
  LocationPhrase& operator=(std::string_view words) {
    Group = Variant = 0;
    Words = words;
    return *this;
  }
};

// The frame's own outputs: the outcome values, the match-up and the play's
// set-up values.
struct FinderCore {
  FinderCall ChancesOnly = FinderCall::Play;

  // Chances out of 1000 plate appearances of the current match-up.
  double HitsPer1000 = 0;
  double DoublesPer1000 = 0;
  double TriplesPer1000 = 0;
  double HomeRunsPer1000 = 0;
  double WalksPer1000 = 0;
  double HitByPitchPer1000 = 0;
  double StrikeoutsPer1000 = 0;
  // The rolled match-up's singles less its doubles, per 1000, kept before the
  // roll turns the values into running totals; 0 for a play not rolled.
  double SingleMinusDoubleValue = 0;

  double PitchStrikeChance = 0;
  double DecidingPitchChance = 0;
  std::string MatchupHands;  // batter's side then pitcher's hand: "LR"
  std::string BatterName;
  std::string PitcherName;
  std::string FielderName;
  std::string SubjectName;   // the player the next phrase is about
  std::int32_t PlayRoll = 0;
  std::int32_t DirtBallMark = 0;
  FinderRoute Route = FinderRoute::Roll;
  // The replay-challenge window is open: the finder then leaves everything alone.
  bool ReplayChallengeWindowVisible = false;
  // Set by the play set-up: false when the play is not to be decided (the
  // game is over, or no batter or pitcher is in place).
  bool PlaySetUpGoesOn = true;
  // The message of a run-time error the chances-only handler swallowed ("" none).
  std::string QuietError;

  // --- the match-up inputs ---
  MatchupLine BatterWorkingLine;
  MatchupLine PitcherWorkingLine;
  std::int32_t BatterYear = 0;
  std::int32_t BatterLeague = 0;
  std::int32_t BatterHomePark = 0;
  std::int32_t PitcherYear = 0;
  std::int32_t PitcherLeague = 0;
  std::int32_t PitcherHomePark = 0;
  std::int32_t ActiveGameEra = 0;   // the league's game-era rule as the game started
  std::int32_t GameEraYear = 0;     // 0 unless a fixed league-season is the baseline
  std::int32_t GameEraLeague = 1;
  double BatterRealPlateAppearances = 0;
  // The common quantities of the value stages: samples, the pitcher's use
  // against this hand, hit-by-pitch rates per at-bat and plate appearances per
  // 1000 at-bats of the batter's and the pitcher's seasons.
  double BatterSample = 1;     // BS, after the over-use damping
  double PitcherSample = 1;    // PS
  double PitcherUse = 0;       // PU
  double BatterHbpRate = 0.006;   // hb
  double PitcherHbpRate = 0.006;  // hp
  double BatterEraPlateAppearances = 1000;   // EB
  double PitcherEraPlateAppearances = 1000;  // EP
  std::string FieldingTeamKind = "PRO";  // "PRO" a real club-season, "DRAFT" an assembled team
  // The year or league the match-up inputs had to replace because the era
  // table holds no usable row for them ("" when none).
  std::string EraFallbackNote;

  // --- set by the play set-up ---
  std::int32_t DayNightIndex = 1;   // 1 day, 2 night
  std::string BatterIntroText;
  std::int32_t OwnStealRisky = 0;  // the finder sent the runner on first with a poor chance
  std::int32_t OwnStealSound = 0;  // ... or with a sound one
  // [side][inning]: passed balls charged to the fielding side
  BySide<std::array<std::int32_t, kMaxInnings + 1>> PassedBallsByInning{};  // set by the passed-ball result
  std::int32_t FirstPitchChecksDone = 0;  // once per game; cleared by ResetFinderGameValues
  BySide<std::array<std::string, 41>> SubstitutionNotes{};  // [side][note 1..40]
  BySide<std::int32_t> SubstitutionNoteCount{};
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> BatterLastInning{};
  std::array<LocationPhrase, 91> LocationPhrases{};  // by ball location 1..90
  // The plate appearance in progress: batter, batting side, runners on base
  // when it began, and a per-appearance mark.
  std::int32_t PlateAppearanceBatter = 0;
  std::int32_t PlateAppearanceSide = 0;
  std::int32_t PlateAppearanceRunners = 0;
  std::int32_t PlateAppearanceMark = 0;
  BySide<std::array<std::int32_t, kLineupPlayers + 1>> ReliefEntryMark{};
  std::int32_t GamesStartedCounted = 0;  // 1 once the game's starts were counted
  std::string LastPlayText;
  std::int32_t PlateAppearancePitchCount = 0;
  // Pitches thrown to the batter at the plate, as his pitch letters count them
  // (a throw-over, a balk or a delay is no pitch); the announcer counts by it.
  std::int32_t PlateAppearancePitches = 0;
  // Game preferences: the computer makes the batting or fielding side's choices.
  std::int32_t ComputerManagesOffenses = 0;  // taken from the game preferences by each play's set-up
  std::int32_t ComputerManagesDefenses = 0;  // the same for "Both Defenses"
  // The situation of the play, kept for the highlights file.
  struct HighlightSituation {
    std::int32_t Inning = 0, Outs = 0, VisitorRuns = 0, HomeRuns = 0, VisitorClub = 0, HomeClub = 0;
    std::int32_t Month = 0, Day = 0;
    std::string Bases;  // "Empty", "1st", ..., "Full"
  } CurrentHighlight;

  // --- set by the per-play reset ---
  std::array<std::int32_t, 6> UnearnedRunnerPitcher{};  // bases 1..4 (entry 5 kept for the runner track)
  std::string ReplayReviewPlay;
  std::int32_t ReviewingSide = 0;
  bool ChallengeMade = false;
  std::int32_t OverturnChance = 50;
  ReplaySnapshotState ReplaySnapshot;
  StartWeather GameStartWeather;
  // The fielders by position 1..9 as the play began, and their side. Their
  // names are read from the records only when a play tells them (rarely).
  std::array<std::int32_t, 10> FieldersAtPlayStart{};
  std::int32_t FieldersAtPlayStartSide = 0;
  std::int32_t FavouredSide = 0;                // 0 none, 1 visitor, 2 home
  BySide<std::array<std::int32_t, kMaxInnings + 2>> InningStarterSaid{};
  BySide<std::int32_t> RunsBeforePlay{};
  bool RunnerSent = false;  // the base coach's answer: yes sends him (or throws, cuts, tries)
  std::int32_t HomeRunCrowdLine = 0;
  std::int32_t PlayHadEjection = 0;
  std::int32_t InjuryShown = 0;
  std::int32_t HitFielderPosition = 0;
  std::int32_t PitcherChangePending = 0;     // set by the computer manager's pitching change
  std::int32_t PitcherInjuryRelief = 0;      // set by the injury stage
  std::int32_t RainDelaySide = 0;            // set by the rain delay
  std::int32_t RainDelayHappened = 0;        // 1 once a rain delay interrupted the game, for the rest of it
  bool EjectionThisPlay = false;
  bool InjuredThisPlay = false;
  bool BatterOut = false;
  bool BangBangPlay = false;
  bool ComebackerPlay = false;  // the grounder was hit back at or through the pitcher
  std::int32_t SacrificePlay = 0;
  std::int32_t DivingPlay = 0;
  Closeness PlayCloseness = Closeness::Normal;
  // The saved lineup 1..10 last applied to each side (0 none), the one value
  // the lineups write and the reset before each play rotates from.
  BySide<std::int32_t> SavedLineupInUse{};
  // Each side's club's next lineups (against left, against right) as the
  // game's first rotation found them; 0 before it. A batch of games undone
  // puts them back, as the game found them.
  BySide<std::array<std::int32_t, 2>> NextLineupsFound{};
  std::int32_t GameBias = 0;                // set by the game setup: 1 "Home Team", 2 "Human Team Vs Comp"
  std::string SkyCondition;                 // set by the game weather
};

struct FinderState : FinderCore,
                     FinderValuesState,
                     FinderSituationState,
                     PitchModelState,
                     BallInPlayState,
                     FinderBookkeepingState {};

// The one result-finder state of the run.
// Asked for hundreds of times a play: the pointer is read inline and the
// state is made on the first call.
extern constinit FinderState* theFinderState;
FinderState& MakeTheFinder();
inline FinderState& Finder() {
  if (theFinderState == nullptr) [[unlikely]] return MakeTheFinder();
  return *theFinderState;
}
// A fresh state (tests use this between cases).
void ClearFinderState();

}  // namespace halvar::engine
