// Small helpers the batted-ball openings share: guarded per-line sounds, the
// location words of the current ball and the opening's place in the buffer.
#pragma once

#include <string>

#include "engine/phrasing/pickers_common.h"
#include "engine/scoring/scoring.h"
#include "league/files/team_slots.h"

namespace halvar::engine::openings {

using namespace phrasing;

inline bool LineInRange(int line) { return line >= 0 && line <= kMaxPlayLines; }

inline void SetCrowdSound(int line, int sound) {
  if (LineInRange(line)) G().LineCrowdSound[Z(line)] = sound;
}
inline int CrowdSound(int line) { return LineInRange(line) ? G().LineCrowdSound[Z(line)] : 0; }
inline void SetCrowdLevel(int line, double level) {
  if (LineInRange(line)) G().LineCrowdLevel[Z(line)] = level;
}

// Words of the current location; a location outside 0..99 reads and keeps "".
inline std::string Location() {
  const int at = G().BallLocation;
  return at >= 0 && at < 100 ? G().LocationText[Z(at)] : std::string{};
}
inline void SetLocation(const std::string& words) {
  const int at = G().BallLocation;
  if (at >= 0 && at < 100) G().LocationText[Z(at)] = words;
}


// Raises the line count by one (nothing when the buffer is full).
inline void RaiseCount() {
  if (G().PlayLineCount < kMaxPlayLines) ++G().PlayLineCount;
}

// Seven times in ten (per `stayBound` of 10) the opening takes the current
// line, names the batter again and becomes the batted-ball line; otherwise it
// goes one line further. `withCue` moves the batted-ball cue 2 to it.
inline void PlaceOpening(int stayBound, bool withCue, bool setBattedBallLine = true) {
  auto& g = G();
  if (R(10) <= stayBound) {
    if (g.PlayLineCount == 0) RaiseCount();  // no line to take over yet: start line 1
    g.BatterNamed = 0;
    if (setBattedBallLine) g.BattedBallLine = g.PlayLineCount;
    if (withCue) {
      if (PlayLineCue(g.PlayLineCount - 1) == 2) SetPlayLineCue(g.PlayLineCount - 1, 0);
      SetPlayLineCue(g.PlayLineCount, 2);
    }
  } else {
    RaiseCount();
  }
}

inline std::string CurrentText() { return CurrentPlayLineText(); }

inline std::string SP(int group) { return StoredPhrase(group); }

// "well hit" in one of its wordings.
inline void WellHitRemark() {
  const int d = R(10);
  Append(d == 1   ? std::string("well hit")
         : d == 2 ? std::string("it's well hit")
         : d == 3 ? std::string("this ball is well hit")
         : d == 4 ? std::string("this one is well hit")
                  : SP(56));
}

}  // namespace halvar::engine::openings
