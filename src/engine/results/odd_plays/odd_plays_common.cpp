// What the odd plays share: names, lines with their calls, the flight redraw.
#include "engine/results/odd_plays/odd_plays_common.h"

#include "engine/finder/ball_in_play.h"
#include "engine/finder/stages.h"
#include "engine/phrasing/pickers.h"
#include "engine/phrasing/play_lines.h"
#include "engine/results/hits/hit_common.h"
#include "engine/results/common/crowd.h"
#include "platform/basic.h"

namespace halvar::engine::odd_plays {

void DrawOneFlight() { SetBattedBallFlight(); }

// A player the lookup does not find gives an empty name, so the result can be joined into text
// without a check.
std::string ShortNameOf(int side, int player) {
  const auto* p = phrasing::GamePlayer(side, player);
  return p ? platform::Trim(p->Text(records::player::ShortName)) : std::string{};
}

int PhraseLine(std::string_view name, int group) {
  return Line(WithSubject(name, StoredPhrase(group)));
}

void SetUmpireSound(int line, int sound) {
  // The bounds admit 0, the number Line gives when the lines are full, so the call of a line that
  // did not fit lands in slot 0 and leaves the real lines alone.
  if (line >= 0 && line <= kMaxPlayLines) G().LineUmpireSound[Z(line)] = sound;
}

int SafeLine() {
  const int line = Line("safe!");
  SetCrowdLevel();
  SetUmpireSound(line, kUmpireSafe);
  return line;
}

// The line is added first because its number is the slot that takes the umpire's call.
int OutLine(std::string_view text) {
  const int line = Line(text);
  phrasing::AdjustCrowd();
  SetUmpireSound(line, kUmpireOut);
  return line;
}

int RangeAt(int position) {
  const int player = FielderAt(position);
  // A position without a valid lineup player rates 0, the bottom of the scale, and PositionRange
  // is not asked about him.
  if (player < 1 || player > kLineupPlayers) return 0;
  return ball_in_play::PositionRange(position, G().FieldingSide, player);
}

void MoveFielderTo(int line, int position, int base) { TargetFielderToBase(line, position, base, -kBesideTheBag); }

void MoveBallTo(int line, int base) { TargetBall(line, base); }

std::string DirectionText(int location) {
  // The single's words, and the foul lines an extra-base hit can reach.
  if (location == 70 || location == 90) return hits::ExtraBaseLocationWords(location);
  return SingleLocationWords(location);
}

}  // namespace halvar::engine::odd_plays
