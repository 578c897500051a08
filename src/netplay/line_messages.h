// QUICKPRINT and CHANCE-GRID: a single play line the host shows outside a
// play message, and the outcome chances of the coming match-up; with the
// host's hooks that send them (and REPLAY) from the engine's presenter seams,
// and the client's taking of them into its copy of the game.
#pragma once

#include <functional>
#include <array>
#include <cstdint>
#include <string>

#include "engine/finder/setup.h"
#include "engine/results/odd_plays/replay_review.h"
#include "game/screen_paint.h"
#include "netplay/messages.h"
#include "netplay/timeouts.h"
#include "platform/binding.h"

namespace halvar::netplay {

class EventPump;
class HostSession;

inline constexpr int kQuickPrintLines = 40;          // the line number travels capped at this
inline constexpr std::size_t kQuickPrintText = 40;   // characters of the line on the wire
inline constexpr std::size_t kQuickPrintImage = 168;
inline constexpr std::size_t kQuickPrintCarrier = 500;
inline constexpr std::size_t kChanceGridImage = 73;
inline constexpr std::size_t kChanceGridCarrier = 200;
// Targets travel as base-spot codes: 1 to 3 the bases, 4 home plate, 0 none.
inline constexpr int kHomePlateSpot = 4;

struct QuickPrintRecord {
  int lineCount = 1;            // the line of the play it replaces, 1 to 40
  std::string text;             // up to 40 characters
  std::string stretchPlayCode;  // one character or empty
  int stretchBase = 0;          // 0 to 4
  int cue = 0, hitSound = 0, effectSound = 0, umpireSound = 0;
  std::array<int, 4> runnerSpot{};                // runner 1 to 3
  int ballSpot = 0;
  std::array<std::int32_t, 4> runnerDecisions{};  // 1 to 3; the host sends zeros
  std::array<int, 10> fielderSpot{};              // fielder 1 to 9
  int playRunnerBase = 0;                         // 0 to 4
  bool operator==(const QuickPrintRecord&) const = default;
};
std::string QuickPrintMessage(const QuickPrintRecord& line);
// A line number past 40 reads as 40; a spot code outside 0 to 4 or a base
// past home reads as none; line 0 refuses the message.
Checked<QuickPrintRecord> ReadQuickPrint(const Frame& frame);

struct ChanceGridRecord {
  double homeRuns = 0, triples = 0, doubles = 0, hits = 0, walks = 0, strikeouts = 0, hitBatsmen = 0;  // per 1000
  double pitchChanceA = 0;  // the pitch's in-play share
  double pitchChanceB = 0;  // the strike share of the rest
  int pitchByPitchMode = 0; // 1 pitch by pitch, 0 plate appearance by plate appearance
  bool operator==(const ChanceGridRecord&) const = default;
};
std::string ChanceGridMessage(const ChanceGridRecord& grid);
// A value that is no finite number refuses the message; a mode other than 1
// reads as plate appearance by plate appearance.
Checked<ChanceGridRecord> ReadChanceGrid(const Frame& frame);

// --- between the messages and the engine's state ------------------------------------

// The code of a target at (`left`, `top`) on this computer's field picture: the
// base whose spot stands at its height (of first and third, the nearer across),
// 0 for a target at no base's height or no target.
int BaseSpotCode(int left, int top);
// The same for a fielder's target, nearness taken from beside the bag; the
// client puts him beside its own bag.
int FielderSpotCode(int left, int top);
// The spot of code `code` on this computer's field picture; false for a code
// that is no base this computer keeps a spot of (the target is then left).
bool BaseSpotOf(int code, int& x, int& y);
// A fielder's target by the bag of code `code`.
bool FielderSpotOf(int code, int& x, int& y);
// Host: line `line` of the current play as QUICKPRINT carries it; the host's
// own lines stay as they are.
QuickPrintRecord QuickPrintOfLine(int line);
// Client: the line replaces its line of the current play, targets through
// this computer's own spots; a code 0 leaves a target as it was.
void TakeQuickPrint(const QuickPrintRecord& line);

// Host: the finder's chances as its chances-only pass left them.
ChanceGridRecord ChanceGridNow();
// Client: the chances into its copy of the finder, for its grid.
void TakeChanceGrid(const ChanceGridRecord& grid);
// The figures of the last CHANCE-GRID taken, as the painted screen's grid reads them.
game::ChanceValues ReceivedChanceValues();

// Host: the review of the play being reviewed, as REPLAY carries it.
ReplayReview ReplayNow();

// The connected host's single lines, chance grids and replay reviews: each
// goes to the client and, for a line and a review, the host waits within the
// time-out table for the client to have shown it. Once the link is gone
// nothing is sent and nothing waits. The game itself goes on exactly as it
// would unseen: the review is still decided by the engine.
class HostLines : public engine::ReplayChallengeView, public engine::FinderPeer {
 public:
  HostLines(HostSession& session, EventPump& pump);
  ~HostLines() override;
  HostLines(const HostLines&) = delete;
  HostLines& operator=(const HostLines&) = delete;

  // A single line shown (the chance view's seam): QUICKPRINT, then the wait
  // for CLIENT-VIEWED-PBP.
  void ShowPlayLine(int line) override;
  // Before the client's call: its grid of the coming match-up, worked out on
  // a copy of the game's state so nothing of the game moves.
  void OfferChances();
  // REPLAY, then the wait for CLIENT-GOT-REPLAY; false when the link is gone
  // or the wait ran out.
  bool SendReplayAndWait();
  // CLOSE-CHALLENGE with the review's ruling, then the same wait.
  bool SendRulingAndWait(int ruling);
  // The review goes to the client; a review its side may ask for is settled
  // here (true): its manager's answer, then the engine's review and the
  // ruling. False when it is for this computer to settle.
  bool ReviewOnLink();
  // This computer settled the review: its ruling goes to the client.
  void ReviewSettled(bool challenged);
  // The ruling digit of a review the client's manager let pass.
  static constexpr int kCallNotChallenged = 2;

 private:
  // The replay view's seams.
  void ShowChallengeDialog() override;
  void ShowPlayLine() override;
  // The finder's seam at the end of a chances-only pass.
  void SendChanceGrid() override;

  bool Linked() const;
  bool Await(Wait wait);
  // Runs events until `done`, within the limit of `wait`; false when the link
  // ended or the time ran out (the link is then closed).
  bool AwaitUntil(const std::function<bool()>& done, Wait wait);

  HostSession& session_;
  EventPump& pump_;
  // The engine's replay view and finder peer while the host's game lives.
  platform::ScopedBinding<engine::ReplayChallengeView> replayBound_{engine::ReplayChallengeViewBinding(), *this};
  platform::ScopedBinding<engine::FinderPeer> finderBound_{engine::FinderPeerBinding(), *this};
};

}  // namespace halvar::netplay
