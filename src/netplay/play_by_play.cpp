#include "netplay/play_by_play.h"

#include <algorithm>
#include <cmath>

#include "engine/core/result_codes.h"
#include "netplay/image_fields.h"

namespace halvar::netplay {
namespace {

using namespace image;

namespace at {
constexpr std::size_t kCount = 0, kLines = 1, kContinuation = 2001, kPitchSpeed = 2024, kBalls = 2025, kStrikes = 2026,
                      kCues = 2027, kBatterHand = 4187, kInitialResult = 4189, kResult = 4219, kRunners = 4253,
                      kPlayRoll = 5573, kBases = 5536, kPitchingMode = 5592, kStealOn = 5602, kRelay = 5614,
                      kOutfield = 5848, kInfield = 5863, kBasesBefore = 5982, kBlanks = 6072, kRunnersBefore = 6126;
}  // namespace at

constexpr std::string_view kPitchingModes[] = {"", "NORMAL", "AGGRESSIVE", "AROUND", "PICKOFF", "PITCHOUT"};

Checked<PlayByPlayRecord> Refuse(const std::string& why) { return Checked<PlayByPlayRecord>::Refused("PLAYBYPLAY: " + why); }

bool KnownResult(const std::string& word) { return word.empty() || engine::ParseResultCode(word).has_value(); }

}  // namespace

std::string PlayByPlayMessage(const PlayByPlayRecord& play) {
  std::string image(kPlayByPlayImage, '\0');
  const int count = std::clamp(play.lineCount, 0, kPlayLinesSent);
  PutByte(image, at::kCount, count);
  for (int n = 1; n <= count; ++n)
    PutText(image, at::kLines + kPlayLineSent * static_cast<std::size_t>(n - 1), play.lines[static_cast<std::size_t>(n)].substr(0, kPlayLineSent), kPlayLineSent);
  for (int n = 1; n <= kPlayLinesSent; ++n) PutInteger(image, at::kCues + 2 * static_cast<std::size_t>(n - 1), play.cues[static_cast<std::size_t>(n)]);
  PutText(image, at::kContinuation, play.continuationCode, 20);
  PutByte(image, at::kPitchSpeed, play.pitchSpeed);
  PutByte(image, at::kBalls, play.balls);
  PutByte(image, at::kStrikes, play.strikes);
  PutByte(image, at::kBatterHand, play.batterHand);
  PutText(image, at::kInitialResult, play.initialResult, 30);
  PutText(image, at::kResult, play.result, 30);
  for (std::size_t k = 1; k <= 7; ++k) PutByte(image, at::kRunners + k - 1, play.runnerOnBase[k]);
  PutText(image, at::kBases, play.basesOccupied, 3);
  PutReal(image, at::kPlayRoll, play.playRoll);
  PutText(image, at::kPitchingMode, play.pitchingMode, 10);
  PutText(image, at::kStealOn, play.stealOn ? "Y" : "N", 1);
  PutByte(image, at::kRelay, play.relayFielder);
  PutText(image, at::kOutfield, play.outfieldAlignment, 15);
  PutText(image, at::kInfield, play.infieldAlignment, 15);
  // The bases before the play ride in the host's reserved field beside the pinch runner's.
  PutText(image, at::kBasesBefore, play.basesBeforePlay, 3);
  PutText(image, at::kBlanks, "", 5);
  for (std::size_t b = 1; b <= 3; ++b) PutByte(image, at::kRunnersBefore + b - 1, play.runnersBeforePlay[b]);
  return RecordFrame(Keyword::PlayByPlay, {{image, kPlayByPlayCarrier}});
}

Checked<PlayByPlayRecord> ReadPlayByPlay(const Frame& frame) {
  const std::string_view p = std::string_view(frame.bytes).substr(kKeywordWidth);
  PlayByPlayRecord play;
  play.lineCount = std::min(Byte(p, at::kCount), kPlayLinesSent);
  for (int n = 1; n <= play.lineCount; ++n) {
    std::string line = Text(p, at::kLines + kPlayLineSent * static_cast<std::size_t>(n - 1), kPlayLineShown);
    for (char& c : line)
      if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
    play.lines[static_cast<std::size_t>(n)] = std::move(line);
  }
  for (int n = 1; n <= kPlayLinesSent; ++n) play.cues[static_cast<std::size_t>(n)] = Integer(p, at::kCues + 2 * static_cast<std::size_t>(n - 1));
  play.continuationCode = Text(p, at::kContinuation, 20);
  play.pitchSpeed = Byte(p, at::kPitchSpeed);
  play.balls = Byte(p, at::kBalls);
  play.strikes = Byte(p, at::kStrikes);
  if (play.balls > 4 || play.strikes > 3) return Refuse("the count is out of range");
  play.batterHand = Byte(p, at::kBatterHand);
  if (play.batterHand > 3) return Refuse("the batter's hand is not 0 to 3");
  play.initialResult = Plain(p.substr(at::kInitialResult, 30));
  play.result = Plain(p.substr(at::kResult, 30));
  if (!KnownResult(play.initialResult) || !KnownResult(play.result) || !KnownResult(Plain(play.continuationCode)))
    return Refuse("a result code this program does not know");
  for (std::size_t k = 1; k <= 7; ++k) {
    const int runner = Byte(p, at::kRunners + k - 1);
    play.runnerOnBase[k] = runner >= 1 && runner <= kRosterPlaces ? runner : 0;
  }
  play.basesOccupied = Plain(p.substr(at::kBases, 3));
  if (play.basesOccupied.find_first_not_of("123-") != std::string::npos) return Refuse("the bases are not digits 1 to 3");
  const double roll = Real(p, at::kPlayRoll);
  play.playRoll = std::isfinite(roll) ? std::round(roll) : 0;
  play.pitchingMode = Plain(p.substr(at::kPitchingMode, 10));
  if (std::find(std::begin(kPitchingModes), std::end(kPitchingModes), play.pitchingMode) == std::end(kPitchingModes))
    return Refuse("the pitching mode is not one this program knows");
  play.stealOn = Raw(p, at::kStealOn, 1) == "Y";
  play.outfieldAlignment = Raw(p, at::kOutfield, 15);
  play.infieldAlignment = Raw(p, at::kInfield, 15);
  for (std::size_t b = 1; b <= 3; ++b) {
    const int runner = Byte(p, at::kRunnersBefore + b - 1);
    play.runnersBeforePlay[b] = runner <= kRosterPlaces ? runner : 0;
  }
  play.basesBeforePlay = Plain(p.substr(at::kBasesBefore, 3));
  if (play.basesBeforePlay.find_first_not_of("123") != std::string::npos) return Refuse("the bases before the play are not digits 1 to 3");
  play.relayFielder = 0;  // worked out on this computer
  return {play, {}};
}

}  // namespace halvar::netplay
