// The statistic credits of a play, each written once: a batting event to the
// batter and his pitcher, an out, a fielder's count, an error, and the
// pitcher's and catcher's mishaps. Outside a playoff game a count goes into
// statistic sets 2 (replay) and 3 (this game), the batter's line by the
// pitcher's hand and the pitcher's allowed line by the batter's hand
// (element set + 3 x (hand - 1)); in a playoff game only the playoff record
// is raised. The replay-only lines (home, pinch hitting, two-out chances,
// scoring position, bases loaded, month, day or night, versus team) and the
// game's situational tallies are raised once, outside playoff games.
#pragma once

#include <string>

#include <array>

#include "engine/core/batting_events.h"

namespace halvar::engine {

// Who a plate appearance's credits go to. The current batter and pitcher by
// default; a result that charges someone else (the batter a two-strike pinch
// hitter replaced) passes its own.
struct CreditParties {
  int BattingSide = 0;
  int FieldingSide = 0;
  int Batter = 0;
  int Pitcher = 0;
  int BatterHand = 0;   // 1 left, 2 right: picks the pitcher's allowed line
  int PitcherHand = 0;  // picks the batter's line
};
CreditParties CurrentCreditParties();

// One more of `event` in every line that counts it (see the file comment);
// the events a line does not keep are skipped. A double is a Hit and a
// Double, an intentional walk a Walk and an IntentionalWalk.
void CreditBattingEvent(BattingEvent event, const CreditParties& who = CurrentCreditParties());
// Takes a credited event back from the same lines; a count at 0 stays at 0.
void WithdrawBattingEvent(BattingEvent event, const CreditParties& who = CurrentCreditParties());

// The line score's hits and walks of the batting side in this inning.
void CountHitInLineScore();
void CountWalkInLineScore();
// The batting side's hits so far (the line score's sum).
int HitsOfSide(int side);

// --- outs and fielding ------------------------------------------------------------

enum class FieldingStat { Putout, Assist, Error, DoublePlay, TriplePlay, GreatPlay };
// One more of `stat` for the fielder at `position` (1..9) of the fielding
// side, at that position. An empty position credits nobody.
void CreditFielding(int position, FieldingStat stat);
// The current pitcher's outs pitched.
void CreditOutsPitched(int outs = 1);

// The extra record's fielding counts, in sets 2 and 3 and never in a playoff
// game: a play made away from the fielder's spot (a grounder or a catch) at
// `position`; a play of the fielding side's catcher (a putout or assist of a
// grounder, a pop-up caught by or thrown to him); a great catch of an
// outfielder (7..9); and a play a better fielder makes that he missed.
void CreditOutOfZonePlay(int position);
void CreditCatcherPlay();
void CreditGreatCatch(int position);
void ChargeMissedChance(int position);
// A poor play of the fielder at `position` (1..9), when he bats in slots 1 to
// 9 of his side's order: his extra record's count in sets 2 and 3, or in a
// playoff game his playoff record's, once. False when nobody was charged.
bool ChargePoorPlay(int position);

// One out made on the play.
struct OutCredit {
  int Putout = 0;                  // position credited with the putout, 0 none
  std::array<int, 3> Assists{};    // positions credited with an assist, 0 ends the list
  bool EarnedRunOut = true;        // also an out of the earned-run reckoning; false for a
                                   // runner without a responsible pitcher (RunnerHasResponsiblePitcher)
};
// Outs + 1, OutsWithoutErrors + 1 (when an earned-run out, or when the
// reckoning would fall below the outs made), the pitcher's outs pitched, the
// putout and the assists.
void RecordOut(const OutCredit& out);
// An out the reckoning counts though none was made: a batter who reached on
// a passed ball or interference, an error that should have been an out.
void CountPreventedOut();

// --- errors ---------------------------------------------------------------------------

struct ErrorCharge {
  int Position = 0;            // the fielder charged, 1..9
  bool PreventedOut = true;    // the reckoning counts the out the error prevented
  bool NewestFirst = false;    // the digit goes in front of ErrorFielderPositions
  bool ScoringDecision = true; // ScoringDecision becomes "E" and the digit
};
// The fielder's error at his position, the side's errors and errors by
// inning, the developer's error tallies, ErrorFielderPositions, ErrorOnPlay
// "Y", and the prevented out.
void ChargeError(const ErrorCharge& error);

// --- the pitcher's and the catcher's mishaps --------------------------------------
// Wild pitches and passed balls are bytes held at 250 before they are raised.
void CreditWildPitch();
void CreditBalk();
// The catcher's passed ball and the fielding side's passed balls of the inning.
void ChargePassedBall();
// Takes a credited wild pitch or passed ball back (a count at 0 stays at 0):
// a play that turns out not to have let a runner advance on it.
void WithdrawWildPitch();
void WithdrawPassedBall();
// The batter grounded into a double play, and his pitcher induced one.
void CreditGroundedIntoDoublePlay(const CreditParties& who = CurrentCreditParties());

// Adds `note` to the box score's home-run notes of `side`; a side's first
// kMaxHomeRunNotes are kept and later ones go unlisted.
void AddHomeRunNote(int side, const std::string& note);
// Where the runners stood, as a home-run note says it: "with bases empty",
// "with 2 on base", "with bases full".
std::string RunnersOnWords(std::size_t runners);
// A home run's note up to its runners: "Ruth(41) off Grove(12) in the 5th with
// 2 on base"; the home runs hit and allowed are counted as the caller has them.
std::string HomeRunNoteText(const std::string& batter, int hit, const std::string& pitcher, int allowed,
                            const std::string& inningOrdinal, std::size_t runners);

}  // namespace halvar::engine
