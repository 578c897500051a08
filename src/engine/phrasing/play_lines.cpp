// The play-by-play line buffer, its cues and the scoring notation writers.
#include "engine/phrasing/play_lines.h"

#include <algorithm>
#include <array>
#include <tuple>
#include <utility>

#include "engine/phrasing/ball_marker.h"
#include "platform/basic.h"
#include "platform/state_reset.h"

namespace halvar::engine {

namespace {

std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// The whole text of each line that ran past the width, kept beside the
// stored line for a reader that shows it whole: the game itself reads the
// stored line alone. Empty for a line that fits.
std::array<std::string, kMaxPlayLines + 1> gWholeTexts;
constexpr auto kWidth = static_cast<std::size_t>(kPlayLineWidth);
const platform::StateResetRegistrar kStateReset{"whole play line texts", [] {
  for (auto& text : gWholeTexts) text.clear();
}};

// The token with its one closing blank.
std::string Token(std::string_view token) {
  std::string out(token);
  if (out.empty() || out.back() != ' ') out += ' ';
  return out;
}

std::string* CellOf(int side, int player) {
  auto& game = TheGame();
  if (side < 1 || side > kSides) return nullptr;
  const int column = game.ScorecardColumn[Z(side)];
  // A side past its last column has no further cells.
  if (column < 1 || column > kLastScorecardColumn) return nullptr;
  return PlateAppearanceTextCell(game, side, column, player);
}

}  // namespace

std::string FixedPlayLineText(std::string_view text) {
  std::string out(text.substr(0, std::min<std::size_t>(text.size(), kPlayLineWidth)));
  out.resize(kPlayLineWidth, ' ');
  return out;
}

std::string PlayLineText(int line) {
  const auto& game = TheGame();
  if (line < 1 || line > kMaxPlayLines) return {};
  return platform::RTrim(game.PlayLines[Z(line)].Text);
}

std::string CurrentPlayLineText() { return PlayLineText(TheGame().PlayLineCount); }

std::string WholePlayLineText(int line) {
  if (line < 1 || line > kMaxPlayLines) return {};
  const std::string stored = PlayLineText(line);
  const std::string& whole = gWholeTexts[Z(line)];
  // A line written since by another road (a restored game) is its stored text.
  if (whole.size() > kWidth && whole.compare(0, kWidth, TheGame().PlayLines[Z(line)].Text) == 0)
    return whole;
  return stored;
}

namespace {

// The line's text as FixedPlayLineText makes it, written into the line's own
// string: the lines are cleared in place each play and keep their room, so
// no line is allocated again. The text may be a view of the line itself.
void SetFixedPlayLineText(int number, std::string_view text) {
  auto& game = TheGame();
  if (game.PlayLinesWritten < number) game.PlayLinesWritten = number;
  std::string& whole = gWholeTexts[Z(number)];
  if (text.size() > kWidth && text.find_last_not_of(' ') >= kWidth)
    whole.assign(text.substr(0, text.find_last_not_of(' ') + 1));
  else if (!whole.empty())
    whole.clear();
  std::string& line = game.PlayLines[Z(number)].Text;
  if (text.empty())
    line.clear();
  else
    line.assign(text.data(), std::min<std::size_t>(text.size(), kPlayLineWidth));
  line.resize(kPlayLineWidth, ' ');
}

}  // namespace

int AppendPlayLine(std::string_view text) {
  auto& game = TheGame();
  if (game.PlayLineCount >= kMaxPlayLines) return 0;
  ++game.PlayLineCount;
  SetFixedPlayLineText(game.PlayLineCount, text);
  return game.PlayLineCount;
}

void WritePlayLine(std::string_view text) {
  auto& game = TheGame();
  const int line = game.PlayLineCount;
  if (line < 1 || line > kMaxPlayLines) return;
  SetFixedPlayLineText(line, text);
}

void ExtendPlayLine(std::string_view words) {
  const int line = TheGame().PlayLineCount;
  const std::string whole = WholePlayLineText(line);
  // The stored line grows from its trimmed text as always; the whole text
  // beside it takes the words too.
  WritePlayLine(CurrentPlayLineText() + std::string(words));
  if (whole.size() > kWidth && line >= 1 && line <= kMaxPlayLines) gWholeTexts[Z(line)] = whole + std::string(words);
}

void AppendDotsToPlayLine() { ExtendPlayLine(kCueFiller); }

void AppendBangToPlayLine() { WritePlayLine(platform::Trim(CurrentPlayLineText()) + "!"); }

int PlayLineCue(int line) {
  if (line < 0 || line > kLastCuedPlayLine) return 0;
  return TheGame().PlayLines[Z(line)].Cue;
}

void SetPlayLineCue(int line, int cue) {
  if (line < 0 || line > kLastCuedPlayLine) return;
  auto& game = TheGame();
  game.PlayLines[Z(line)].Cue = cue;
  // A cue counts as written: the clear of the lines stops at the last one.
  if (game.PlayLinesWritten < line) game.PlayLinesWritten = line;
}

namespace {
// Never reset: a watcher compares it with the value it last saw.
std::uint64_t gPlayLinesCleared = 0;
}  // namespace

std::uint64_t PlayLinesCleared() { return gPlayLinesCleared; }

void ClearPlayLines() {
  ++gPlayLinesCleared;
  auto& game = TheGame();
  game.PlayLineCount = 0;
  // Cleared in place, and only as far as texts or cues were written: each
  // play clears the lines and a play writes a few of its hundred.
  const auto written = Z(std::clamp(game.PlayLinesWritten, 0, kMaxPlayLines));
  for (std::size_t k = 0; k <= written; ++k) {
    game.PlayLines[k].Text.clear();
    game.PlayLines[k].Cue = 0;
    gWholeTexts[k].clear();
  }
  game.PlayLinesWritten = 0;
  game.BattedBallLine = 0;
  for (auto* line : {&game.LineFieldingBanner, &game.LineFielderToBall, &game.LineEventMoves, &game.LineUmpireSound,
                     &game.LineCrowdSound, &game.LineQuickRun, &game.LineBallX, &game.LineBallY, &game.LineHitSound})
    line->Clear();
  for (auto& position : game.LineFielderX) position.Clear();
  for (auto& position : game.LineFielderY) position.Clear();
  ClearRunnerTargets(game);
  // The injury marks are the play's own too: a mark left from an earlier
  // play would put its icon on a line of this one.
  game.InjuryLineMarks.fill(0);
}

namespace {
bool TargetLine(int line) { return line >= 1 && line <= kMaxPlayLines; }
bool BaseSpot(int base, int& x, int& y) {
  std::tie(x, y) = BaseSpotOnPicture(base);
  return x > 0 || y > 0;
}
}  // namespace

std::pair<int, int> BaseSpotOnPicture(int base) {
  const auto& m = TheMarkerGeometry();
  if (base < 1 || base >= static_cast<int>(m.BaseSpotX.size())) return {0, 0};
  return {m.BaseSpotX[Z(base)], m.BaseSpotY[Z(base)]};
}

void TargetRunnerAt(int line, int slot, int x, int y) {
  if (!TargetLine(line) || slot < 0 || slot >= static_cast<int>(kRunnerPictures) || (x <= 0 && y <= 0)) return;
  auto& g = TheGame();
  g.LineRunnerX[Z(slot)][Z(line)] = x;
  g.LineRunnerY[Z(slot)][Z(line)] = y;
}

void TargetRunner(int line, int slot, int base) {
  int x = 0, y = 0;
  if (BaseSpot(base, x, y)) TargetRunnerAt(line, slot, x, y);
}

void TargetRunnersOn(int line, int bases) {
  const auto& g = TheGame();
  for (int base = 1; base <= 3; ++base)
    if (g.RunnersBeforePlay[Z(base)] > 0) TargetRunner(line, base, std::min(base + bases, kHomePlateBase));
}

bool RunnerTargeted(int line, int slot) {
  if (!TargetLine(line) || slot < 0 || slot >= static_cast<int>(kRunnerPictures)) return false;
  return std::as_const(TheGame().LineRunnerX[Z(slot)])[Z(line)] > 0;
}

int RunnerSlotOf(int player) {
  const auto& g = TheGame();
  if (player <= 0) return -1;
  for (int base = 1; base <= 3; ++base)
    if (g.RunnersBeforePlay[Z(base)] == player) return base;
  return player == g.CurrentBatter ? 0 : -1;
}

void TargetBall(int line, int base) {
  if (line < 1 || line > kLastCuedPlayLine) return;
  const auto [x, y] = BaseSpotOnPicture(base);
  auto& g = TheGame();
  g.LineBallX[Z(line)] = x;
  g.LineBallY[Z(line)] = y;
}

void SetLineQuickRun(int line, int quick) {
  if (TargetLine(line)) TheGame().LineQuickRun[Z(line)] = quick;
}

void TargetFielder(int position, int base) {
  int x = 0, y = 0;
  if (position < 1 || position > 9 || !BaseSpot(base, x, y)) return;
  auto& g = TheGame();
  g.FielderTargetX[Z(position)] = x;
  g.FielderTargetY[Z(position)] = y;
}

void TargetFielderAt(int line, int position, int x, int y) {
  if (!TargetLine(line) || position < 1 || position > 9 || (x <= 0 && y <= 0)) return;
  auto& g = TheGame();
  g.LineFielderX[Z(position)][Z(line)] = x;
  g.LineFielderY[Z(position)][Z(line)] = y;
}

void TargetFielderToBase(int line, int position, int base, int dx, int dy) {
  int x = 0, y = 0;
  if (BaseSpot(base, x, y)) TargetFielderAt(line, position, x + dx, y + dy);
}


void WritePlateAppearanceResult(std::string_view token) {
  const auto& game = TheGame();
  if (std::string* cell = CellOf(game.BattingSide, game.CurrentBatter)) *cell += Token(token);
}

void NotePlateAppearanceEvent(std::string_view token) { WritePlateAppearanceResult(token); }

void NoteRunnerProgress(int player, std::string_view token) {
  if (std::string* cell = CellOf(TheGame().BattingSide, player)) *cell = platform::RTrim(*cell) + Token(token);
}

void NoteInBatterCell(std::string_view token) { NoteRunnerProgress(TheGame().CurrentBatter, token); }

}  // namespace halvar::engine
