// The play log entry opened for each play, and the developer's forced results.
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "engine/finder/stages.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/finder/forced_text.h"
#include "league/files/league_state.h"
#include "platform/basic.h"

namespace halvar::engine {

namespace {

constexpr int kLastLogEntry = 1000;

// Read in place, not copied: this runs on every play.
std::string_view DescriptionAt(const GameState& g, int index) {
  if (index < 0 || index > kLastLogEntry) return {};
  return g.PlayLog[static_cast<std::size_t>(index)].Description;
}

}  // namespace

void StartPlayLogEntry() {
  GameState& g = TheGame();
  if (g.NoJumpPitch == 1 || g.StealOnPitch == 1 || (g.PitchingMode == PitchingMode::Pitchout && g.StealOn != CallState::On)) return;

  if (g.PlayLogCount > kLastLogEntry) g.PlayLogCount = kLastLogEntry;
  if (g.PlayLogCount < 0) g.PlayLogCount = 0;
  // An entry still waiting for its text is taken over.
  if (platform::TrimmedView(DescriptionAt(g, g.PlayLogCount)) == "N/A" && g.PlayLogCount > 0) --g.PlayLogCount;

  int index = g.PlayLogCount + 1;
  if (DescriptionAt(g, g.PlayLogCount).substr(0, 5) == "-----" && g.PlayLogCount > 0) index = g.PlayLogCount;
  if (index >= 2 && g.RestoringLastPlay != 1 && platform::TrimmedView(DescriptionAt(g, index - 1)).empty()) --index;
  // A full log keeps overwriting its last entry.
  if (index > kLastLogEntry) index = kLastLogEntry;

  g.PlayLogCount = index;
  if (g.Balls < 0) g.Balls = 0;
  if (g.Strikes < 0) g.Strikes = 0;

  PlayLogEntry& e = g.PlayLog[static_cast<std::size_t>(index)];
  e.Inning = g.Inning;
  e.Balls = g.Balls;
  e.Strikes = g.Strikes;
  e.Outs = g.Outs;
  e.Batter = g.CurrentBatter;
  e.BattingSide = g.BattingSide;
  e.VisitorRuns = g.RunsBySide[1];
  e.HomeRuns = g.RunsBySide[2];
  // Texts written in place: the entry's strings keep their room.
  const std::string_view bases = platform::TrimmedView(g.BasesOccupied);
  if (bases.empty())
    e.Bases.assign(1, '-');
  else
    e.Bases.assign(bases.substr(0, 3));

  if (g.RestoringLastPlay != 1) {
    g.PlayDescription.assign("------");
    g.PlayDescription += g.ResultCode == ResultCode::Unknown ? std::string_view(ForcedText().UnknownWord)
                                                             : ResultCodeWord(g.ResultCode);
    g.PlayDescription += "-----";
    e.Description.assign("N/A");
  }
}

namespace {

// A typed number as a whole number; false when it would not fit.
bool WholeNumber(double value, std::int32_t& out) {
  const double rounded = platform::RoundHalfEven(value);
  if (!std::isfinite(rounded) || rounded > std::numeric_limits<std::int32_t>::max()) return false;
  out = static_cast<std::int32_t>(rounded);
  return true;
}

}  // namespace

void ForceResultWord(std::string_view word) {
  // Whatever the developer typed is the play's code: a word no code is plays
  // nothing, and the play's description keeps it.
  const auto code = ParseResultCode(word);
  TheGame().ResultCode = code ? *code : ResultCode::Unknown;
  if (!code) ForcedText().UnknownWord = std::string(word);
}

void ApplyForcedResult() {
  GameState& g = TheGame();
  FinderState& f = Finder();

  const std::string result = platform::UCase(platform::Trim(f.FakeText));
  if (!result.empty()) {
    ForceResultWord(result);
    f.FakeText = result;
  }

  const double fielder = platform::Val(f.FakeFielderText);
  std::int32_t whole = 0;
  if (fielder > 0 && fielder < 10 && WholeNumber(fielder, whole)) {
    g.BallFielder = whole;
    g.BallLocation = whole;
  }
  const double location = platform::Val(f.FakeLocationText);
  if (location > 0 && WholeNumber(location, whole)) g.BallLocation = whole;

  const std::string strength = platform::UCase(platform::Trim(f.FakeFlyballGrounderText));
  if (strength == "S" || strength == "M" || strength == "L") {
    f.GrounderForce = strength;
    f.FlyDepth = strength;
  } else if (strength == "L+") {
    f.GrounderForce = "L";
    f.FlyDepth = "L+";
  } else if (strength == "L++") {
    f.FlyDepth = "L++";
  }

  if (g.ResultCode == ResultCode::Double) {
    if (strength == "H") f.DoubleKind = DoubleType::Hustle;
    else if (strength == "L") f.DoubleKind = DoubleType::LineDrive;
    else if (strength == "G") f.DoubleKind = DoubleType::Ground;
    else if (strength == "F") f.DoubleKind = DoubleType::Fly;
  }
}

}  // namespace halvar::engine
