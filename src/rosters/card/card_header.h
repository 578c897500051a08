// The player card's header: the name and identity lines, the highlight and
// no-hitter lines, the money, injury, consecutive-days and catcher lines, and
// the two usage pace tables of the "Usage" tab. Built from the records alone:
// nothing is repaired or marked on the way.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "rosters/card/card_source.h"
#include "rosters/display_grid.h"

namespace halvar::rosters::card {

// --- highlight and no-hitter lines ------------------------------------------

struct HighlightFigures {
  int hitStreak = 0;       // replay current hitting streak
  int decisionStreak = 0;  // + winning, - losing
  std::int64_t homeRuns = 0, runsBattedIn = 0, steals = 0, atBats = 0, hits = 0, wins = 0, strikeouts = 0;
};
// The highlight text without its framing blanks; empty when nothing stands out.
std::string HighlightText(const HighlightFigures& f);
// "2 No Hitters(1 Perfect Game)", "3 No Hitters(2Perfect Games)"; empty without no-hitters.
std::string NoHitterText(int noHitters, int perfectGames);

// --- money, injury, catcher -------------------------------------------------

// `mode` 0 the computed value (units of 10,000), 1 the real salary.
std::string MoneyLine(bool hideRealStats, int mode, std::int64_t rosterValue, std::int64_t salary);

struct InjuryFigures {
  int untilMonth = 0, untilDay = 0;
  bool suspended = false;
  int currentMonth = 0, currentDay = 0;
  bool playingHurtInGame = false;
  // The injury kind's name as its table holds it; none for kind 0 (an
  // unnamed kind still shows its parentheses).
  std::optional<std::string> kind{};
};
std::string InjuryLine(const InjuryFigures& f);

struct CatcherLimit {
  double limit = 0;  // games in a row allowed
  bool needsRest = false;
  std::string text;  // "Caught 3 in a row (10 max)", or empty
};
CatcherLimit CatcherWorkload(int durability, int eraSeasonGames, int caughtInRow, bool caughtInRealLife,
                             bool fatigueRule);

// --- usage pace -------------------------------------------------------------

struct PaceFigures {
  int abPa = 0;  // 0 at bats, 1 plate appearances
  int ipBf = 0;  // 0 innings, 1 batters faced
  bool hideRealStats = false;
  // Batting: real and replay; `replayInterference` is added to the shown replay PA only.
  std::int64_t realBat = 0, replayBat = 0, replayInterference = 0;
  int realPitchingGames = 0;
  std::int64_t realBattingTotalsAtBats = 0;
  // Pitching, in outs or batters faced as stored.
  std::int64_t realOuts = 0, replayOuts = 0, realFaced = 0, replayFaced = 0;
  int played = 0, season = 1;
  double factor = 1.0;             // replay schedule over real season, pitching only
  double teamSeasonFactor = 1.0;
};
struct UsagePace {
  DisplayGrid batting, pitching;  // six rows, two columns
  std::string battingWarning, pitchingWarning;
};
UsagePace BuildUsagePace(const PaceFigures& f);

// --- the whole header -------------------------------------------------------

struct CardHeader {
  std::string caption;  // the window's title
  std::string name;     // "24 Babe Ruth - Yankees"
  std::string bats, throws, nickname;
  std::string realHome, currentHome;
  std::string originalTeam, acquiredFrom, draft, availability, notes;
  std::string highlight, noHitter, money, injury, consecutiveDays, catcher;
  std::string internetCaption;
  std::string heightWeight, rating, position, contract;  // the ratings step's labels
  std::string positionPlacedBy;  // the caption the position label was centred by, when another replaced it
  std::string photoFile;  // full path when the file exists, else empty
  // The stand-in's figure without a photo: the position of most real games
  // (1..9, the lower on a tie; 0 none, a batter by his batting side).
  int primaryPosition = 0;
  std::uint32_t backColour = 0, foreColour = 0xFFFFFF;  // the club's colours
  std::uint32_t thirdColour = 0;  // the line under the name: the club's third colour, black for none
  bool catcherNeedsRest = false;
  UsagePace pace;
  std::string usageConsecutive;  // the usage tab's days line
  bool usageConsecutiveRed = false;
};
CardHeader BuildHeader(const CardSource& s);

// The name line's number 0 goes only to a name of this built-in list.
bool WoreNumberZero(const std::string& name);
// A player traded in before any replay game brought no old club's games with
// him: his "Stats include games with" mark goes, so it never shows later.
// True when it changed the record.
bool ForgetEmptyTradeMark(records::PlayerRecord& p);
// At a record's first showing its original team is settled and marked: the
// shown club's abbreviation for one of its own players, else none.
bool MarkOriginalTeam(records::PlayerRecord& p, int currentTeam, const std::string& sideAbbreviation);
// An old pitcher (a season before 1931, 10 outs or more) whose batters faced
// fall short of his outs gets his real split lines and batters faced worked
// out again, as the team load does. True when it changed the record.
bool RecomputeOldPitcherTotals(records::PlayerRecord& p);
// A season stored with a wrong real grounded-into-double-plays count gets the
// right one: matched by full name, real at bats and year, so another season
// of the same name is left alone. True when it changed the record.
struct DoublePlayCorrection {
  const char* name;  // first name, one blank, last name
  int realAtBats;
  int year;
  int doublePlays;
};
bool CorrectSeasonDoublePlays(records::PlayerRecord& p, std::span<const DoublePlayCorrection> table);
bool CorrectSeasonDoublePlays(records::PlayerRecord& p);  // the built-in list
// A club's third colour outside the colours (below 0, above 16800000) is set
// to none (0) in its manager record, as the card's line shows it. True when
// it changed the record.
bool RepairThirdColour(int team);
// The card draws a player of no club as the free-agent club: named so, white on black.
void SetUpFreeAgentClub();
// Real split lines that cannot be right (or, in a projection league, lie far
// apart) are estimated again from his totals, as the team load does. True
// when it changed the record.
bool EstimateSuspectSplits(records::PlayerRecord& p);

// The figures the header's lines are made from.
HighlightFigures HighlightFiguresOf(const CardSource& s);
PaceFigures PaceFiguresOf(const CardSource& s);

// The injury label's click on a player marked for a rest day (a month of 13
// and above): the question, and the answer Yes clears the mark. Empty for a
// player who is not so marked (his injury window is the injury editor's).
std::string RestDayQuestion(const records::PlayerRecord& p);
void ClearRestDay(records::PlayerRecord& p);

// The web search of the "Internet" button: `host` followed by
// "/search?q=" and the query "Baseball YEAR FIRST LAST", URL-encoded.
std::string WebSearchAddress(const std::string& host, const records::PlayerRecord& p);
std::string UrlEncoded(const std::string& text);

}  // namespace halvar::rosters::card
