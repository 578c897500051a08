/*
 * Turns the link's messages into byte frames and reads such frames back into records. Short
 * messages are text in fixed columns; the play call, play box and lineup are binary images whose
 * offsets sit in a small namespace shared by the builder and its reader. A builder puts its values
 * in their places and hands the result to MakeFrame or RecordFrame. A reader takes the fields out
 * by the same places, checks those with a limited range and returns either the record or a refusal
 * that says what was wrong. No state is kept between calls, so a change of layout must be made on
 * both sides together.
 */
#include "netplay/messages.h"

#include <cctype>

#include "platform/basic.h"

namespace halvar::netplay {
namespace {

using platform::FixedText;

constexpr std::size_t kPayload = kKeywordWidth;  // payload offset 0 within a message

// The view points into the frame's own bytes, so the frame must outlive it. A frame shorter than
// the keyword would make substr throw.
std::string_view Payload(const Frame& frame) { return std::string_view(frame.bytes).substr(kPayload); }

// Going through unsigned char keeps bytes from 128 up positive, so a value is 0 to 255 and many
// checks below need just an upper bound. The offset is not compared with the image's length: the
// frame must hold its whole image before a reader gets it.
int ByteAt(std::string_view image, std::size_t offset) { return static_cast<unsigned char>(image[offset]); }
int IntegerAt(std::string_view image, std::size_t offset) {
  // The low byte comes first: 0xE8 0x03 gives 232 + 3 * 256 = 1000. The cast to 16 bits restores
  // the sign, so 0xFF 0xFF is -1 and not 65535.
  return static_cast<std::int16_t>(ByteAt(image, offset) | (ByteAt(image, offset + 1) << 8));
}
// Just the low eight bits travel: 256 would arrive as 0 and -1 as 255. Callers have to bring a
// value into 0 to 255 first where that matters.
void PutByte(std::string& image, std::size_t offset, int value) {
  image[offset] = static_cast<char>(static_cast<std::uint8_t>(value));
}
void PutInteger(std::string& image, std::size_t offset, int value) {
  // The value is cut to 16 bits and then made unsigned, so the shift below works on plain bits for
  // negative numbers too; 1000 is stored as 0xE8, 0x03.
  const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  image[offset] = static_cast<char>(v & 0xff);
  image[offset + 1] = static_cast<char>(v >> 8);
}
void PutText(std::string& image, std::size_t offset, std::string_view text, std::size_t width) {
  // The replacement has to be exactly `width` characters. A shorter or longer one would change the
  // image's length and move the fields behind it away from their offsets.
  image.replace(offset, width, FixedText(text, width));
}
std::string TextAt(std::string_view image, std::size_t offset, std::size_t width) {
  return PeerText(image.substr(offset, width));
}

// A number written as digits in a blank-padded field; none for anything else.
std::optional<int> DigitsValue(std::string_view field) {
  // Blanks around the digits are dropped, so "7  " reads as 7, while an empty field is none and
  // not 0. Six digits at most keep the value at 999999 or less, so the sum below cannot overflow
  // an int.
  const std::string_view digits = platform::TrimmedView(field);
  if (digits.empty() || digits.size() > 6) return std::nullopt;
  int value = 0;
  for (char c : digits) {
    // A sign, a decimal point or a blank between digits ends here as none, so a result is never
    // negative. The cast is needed because isdigit is undefined for negative char values.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Both ends belong to the range.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

std::string Place(const char* what, int value) { return std::string(what) + " " + std::to_string(value); }

// A text that names one of a few settings: `allowed` lists them, blank included where it may be.
bool OneOfTexts(std::string_view text, std::initializer_list<std::string_view> allowed) {
  for (auto a : allowed) {
    if (text == a) return true;
  }
  return false;
}

// The record type cannot be deduced from the arguments, so callers name it:
// Refuse<PlayBoxRecord>("PLAYBOX", ...).
template <class T>
Checked<T> Refuse(const char* message, std::string why) {
  return Checked<T>::Refused(std::string(message) + ": " + why);
}

}  // namespace

// --- messages without a payload, and the short text ones -------------------------

std::string ControlMessage(Keyword keyword) { return MakeFrame(keyword); }

std::string HereIsMyNameMessage(std::string_view screenName) {
  // Twenty characters of name and five blanks make the 25 characters that ReadScreenName takes out
  // again.
  return MakeFrame(Keyword::HereIsMyName, FixedText(platform::Trim(screenName), 20) + "     ");
}

// A text longer than kChatWidth loses its tail; substr takes a shorter one as it is.
std::string ChatMessage(std::string_view text) { return MakeFrame(Keyword::Chat, text.substr(0, kChatWidth)); }

std::string ClientChallengeMessage(bool challenge) { return MakeFrame(Keyword::ClientChallenge, challenge ? "Y" : "N"); }

// The reader looks at one character, so the ruling must be a single digit; 12 would be read as 1.
std::string CloseChallengeMessage(int ruling) { return MakeFrame(Keyword::CloseChallenge, std::to_string(ruling)); }

std::string BaseCoachChoiceMessage(bool sendRunner) { return MakeFrame(Keyword::BaseCoachChoice, sendRunner ? "Y" : "N"); }

std::string ReadScreenName(const Frame& frame) { return PeerText(std::string_view(frame.bytes).substr(20, 25)); }

std::string ReadChat(const Frame& frame) { return PeerText(std::string_view(frame.bytes).substr(20, kChatWidth)); }

// The answer is taken from the frame's last byte, so the frame must not be empty and nothing may
// follow the letter. Capitals are required here, while the base coach's choice below also takes
// small letters. An N is a valid answer with the value false, not a refusal.
Checked<bool> ReadClientChallenge(const Frame& frame) {
  const char answer = frame.bytes.back();
  if (answer == 'Y' || answer == 'N') return {answer == 'Y', {}};
  return Checked<bool>::Refused("CLIENT-CHALLENGE: the answer is neither Y nor N");
}

Checked<bool> ReadBaseCoachChoice(const Frame& frame) {
  const char answer = static_cast<char>(std::toupper(static_cast<unsigned char>(frame.bytes.back())));
  if (answer == 'Y' || answer == 'N') return {answer == 'Y', {}};
  return Checked<bool>::Refused("BASECOACHCHOICE: the answer is neither Y nor N");
}

Checked<int> ReadCloseChallenge(const Frame& frame) {
  // DigitsValue returns a number and keeps no view, so the temporary string made by substr may end
  // with this statement.
  const auto ruling = DigitsValue(frame.bytes.substr(20, 1));
  // HostLines::ReviewSettled sends 2 for a call not challenged, 1 for one overturned and 0 for one
  // that stood.
  if (ruling && InRange(*ruling, 0, 2)) return {*ruling, {}};
  return Checked<int>::Refused("CLOSE-CHALLENGE: the ruling is not 0, 1 or 2");
}

// --- the base-running question ---------------------------------------------------

std::string BaseCoachMessage(const BaseCoachQuestion& q) {
  // The fields follow one another without separators, so their widths fix the positions
  // ReadBaseCoach uses, counted from 1 with the payload starting at 21: question 21 to 70, side
  // 71, fielder 72, runner 73 to 75, last play 76 to 125, steal choice 126.
  std::string payload = FixedText(q.question, 50);
  // Cutting to one character keeps the later columns in place whatever the number is. A value of
  // 10 would travel as "1", and -1 as "-", which the reader refuses as no digit.
  payload += std::to_string(q.side).substr(0, 1);
  payload += std::to_string(q.fielder).substr(0, 1);
  payload += FixedText(std::to_string(q.runner), 3);
  payload += FixedText(q.lastPlay, 50);
  payload += std::to_string(q.stealChoice).substr(0, 1);
  return MakeFrame(Keyword::BaseCoach, payload);
}

Checked<BaseCoachQuestion> ReadBaseCoach(const Frame& frame) {
  const std::string_view m = frame.bytes;
  BaseCoachQuestion q;
  // FieldAt counts from 1 over the whole message, unlike the offsets from 0 used with Payload, so
  // 21 is the payload's first character.
  q.question = PeerText(FieldAt(m, 21, 50));
  const auto side = DigitsValue(FieldAt(m, 71, 1));
  const auto fielder = DigitsValue(FieldAt(m, 72, 1));
  const auto runner = DigitsValue(FieldAt(m, 73, 3));
  const auto steal = DigitsValue(FieldAt(m, 126, 1));
  if (!side || !InRange(*side, 1, 2)) return Refuse<BaseCoachQuestion>("BASECOACH", "the side is not 1 or 2");
  // One column can hold 0 to 9 at most, so being a digit is the whole check.
  if (!fielder) return Refuse<BaseCoachQuestion>("BASECOACH", "the fielder is not a digit");
  // Three columns could carry up to 999, hence the upper limit; 0 is accepted.
  if (!runner || !InRange(*runner, 0, kRosterPlaces)) return Refuse<BaseCoachQuestion>("BASECOACH", "the runner is not 0 to 100");
  if (!steal || !InRange(*steal, 0, 1)) return Refuse<BaseCoachQuestion>("BASECOACH", "the steal choice is not 0 or 1");
  q.side = *side;
  q.fielder = *fielder;
  q.runner = *runner;
  q.lastPlay = PeerText(FieldAt(m, 76, 50));
  q.stealChoice = *steal;
  return {q, {}};
}

// --- a replay review --------------------------------------------------------------

std::string ReplayMessage(const ReplayReview& r) {
  // With the widths below the fields stand at 21 to 70 for the play, 71 and 72 for the chance, 73
  // for the side, 74 and 75 for the two marks and 76 to 90 for the name, counted from 1 as
  // ReadReplay does.
  std::string payload = FixedText(r.play, 50);
  // Two columns hold 99 at most, which is the top of the range ReplayNow clamps the chance to.
  payload += FixedText(std::to_string(r.reversalChance), 2);
  payload += std::to_string(r.challengeSide).substr(0, 1);
  payload += r.crewChief ? "1" : "0";
  payload += r.replayBooth ? "1" : "0";
  payload += FixedText(r.name, 15);
  return MakeFrame(Keyword::Replay, payload);
}

Checked<ReplayReview> ReadReplay(const Frame& frame) {
  const std::string_view m = frame.bytes;
  ReplayReview r;
  r.play = PeerText(FieldAt(m, 21, 50));
  const auto chance = DigitsValue(FieldAt(m, 71, 2));
  const auto side = DigitsValue(FieldAt(m, 73, 1));
  const auto crew = DigitsValue(FieldAt(m, 74, 1));
  const auto booth = DigitsValue(FieldAt(m, 75, 1));
  // No upper limit is tested, since two digits cannot pass 99.
  if (!chance) return Refuse<ReplayReview>("REPLAY", "the reversal chance is not a number");
  if (!side || !InRange(*side, 1, 2)) return Refuse<ReplayReview>("REPLAY", "the side is not 1 or 2");
  // The order matters: each value is tested for presence before it is dereferenced, and || stops
  // at the first failure.
  if (!crew || !InRange(*crew, 0, 1) || !booth || !InRange(*booth, 0, 1)) {
    return Refuse<ReplayReview>("REPLAY", "a review mark is not 0 or 1");
  }
  r.reversalChance = *chance;
  r.challengeSide = *side;
  r.crewChief = *crew == 1;
  r.replayBooth = *booth == 1;
  r.name = PeerText(FieldAt(m, 76, 15));
  return {r, {}};
}

// --- a roster player of the set-up ------------------------------------------------

std::string PlayerGameDataMessage(const PlayerGameData& data) {
  // The images stand first at fixed sizes, so slot and index can be found at kPlayerImage +
  // kExtraPlayerImage and three characters further on. Both carriers must come out at exactly
  // those sizes.
  std::string payload = Carrier(data.playerImage, kPlayerImage) + Carrier(data.extraImage, kExtraPlayerImage);
  payload += FixedText(std::to_string(data.slot), 3);
  payload += FixedText(std::to_string(data.index), 3);
  return MakeFrame(Keyword::PlayerGameData, payload);
}

// Slot and index are checked before anything is copied. The two images are passed on as they came;
// their contents are not examined here.
Checked<PlayerGameData> ReadPlayerGameData(const Frame& frame) {
  const std::string_view p = Payload(frame);
  const auto slot = DigitsValue(p.substr(kPlayerImage + kExtraPlayerImage, 3));
  const auto index = DigitsValue(p.substr(kPlayerImage + kExtraPlayerImage + 3, 3));
  if (!slot || !InRange(*slot, 1, kSides)) return Refuse<PlayerGameData>("PLAYERGAMEDATA", "the team slot is not 1 or 2");
  if (!index || !InRange(*index, 1, kRosterPlaces)) {
    return Refuse<PlayerGameData>("PLAYERGAMEDATA", "the player index is not 1 to 100");
  }
  // The images are copied into strings of their own, so the result stays valid after the frame is
  // gone.
  return {PlayerGameData{std::string(p.substr(0, kPlayerImage)), std::string(p.substr(kPlayerImage, kExtraPlayerImage)),
                         *slot, *index},
          {}};
}

// --- the game's set-up situation ------------------------------------------------

Checked<GameDataChecks> ReadGameData(const Frame& frame) {
  // Checks many more fields than it returns: teams, sides and park come back in the result, while
  // lineups, pitchers, batting slots and runners are just tested for range. One bad value refuses
  // the message.
  const std::string_view g = Payload(frame);
  GameDataChecks c;
  for (int side = 1; side <= kSides; ++side) {
    // Records count sides from 1 and the image counts bytes from 0, hence the - 1 here and in the
    // offsets below.
    c.teams[side] = ByteAt(g, side - 1);
    if (!InRange(c.teams[side], 1, kLeagueTeams)) return Refuse<GameDataChecks>("GAMEDATA", Place("team number", c.teams[side]) + " is not 1 to 80");
  }
  c.clientSide = ByteAt(g, 2);
  c.hostSide = ByteAt(g, 3);
  // Being in range and different leaves two cases, 1 and 2 or 2 and 1, so the computers cannot
  // both claim one side.
  if (!InRange(c.clientSide, 1, 2) || !InRange(c.hostSide, 1, 2) || c.clientSide == c.hostSide) {
    return Refuse<GameDataChecks>("GAMEDATA", "the sides are not 1 and 2");
  }
  c.parkIndex = IntegerAt(g, 5);
  if (!InRange(c.parkIndex, 1, kParks)) return Refuse<GameDataChecks>("GAMEDATA", Place("park", c.parkIndex) + " is not 1 to 1000");
  for (int side = 1; side <= kSides; ++side) {
    if (!InRange(ByteAt(g, 48 + side - 1), 1, 10)) return Refuse<GameDataChecks>("GAMEDATA", "a lineup size is not 1 to 10");
    for (int slot = 0; slot < 10; ++slot) {
      // The second side's ten places follow the first's: side 2, slot 3 gives 10 + 3 = 13, so
      // bytes 63 and 103 are tested.
      const std::size_t at = (side - 1) * 10 + slot;
      // A 0 passes, as ByteAt cannot return a negative number and just the upper limit needs
      // testing.
      if (ByteAt(g, 50 + at) > kRosterPlaces || ByteAt(g, 90 + at) > kRosterPlaces) {
        return Refuse<GameDataChecks>("GAMEDATA", "a lineup names a player past 100");
      }
    }
    if (ByteAt(g, 362 + side - 1) > kPitchersCarried) return Refuse<GameDataChecks>("GAMEDATA", "more than 20 pitchers used");
    // A side's table has 21 places, 0 to 20, so the loop includes both ends; side 2 begins at 120
    // + 21 = 141. The whole table is tested, whatever the count of pitchers says.
    for (int n = 0; n <= kPitchersCarried; ++n) {
      if (ByteAt(g, 120 + (side - 1) * 21 + n) > kRosterPlaces) return Refuse<GameDataChecks>("GAMEDATA", "a pitcher used is past 100");
    }
    if (!InRange(ByteAt(g, 367 + side - 1), 0, 10)) return Refuse<GameDataChecks>("GAMEDATA", "a batting slot is not 1 to 10");
  }
  const int batting = ByteAt(g, 364), fielding = ByteAt(g, 365);
  if (!InRange(batting, 1, 2) || !InRange(fielding, 1, 2) || batting == fielding) {
    return Refuse<GameDataChecks>("GAMEDATA", "the batting and fielding sides are not 1 and 2");
  }
  for (int base = 0; base < 3; ++base) {
    if (ByteAt(g, 369 + base) > kRosterPlaces) return Refuse<GameDataChecks>("GAMEDATA", "a runner is past 100");
  }
  return {c, {}};
}

// --- the client's play call ---------------------------------------------------------

namespace call {
// Each field begins where the one before it ends: the infield text's 15 characters run from 20 to
// 34, the warm-up states of two sides with 100 players from 35 to 234, the squeeze from 238 to 245
// and the outfield from 246 to 255, which makes the image 256 bytes.
constexpr std::size_t kPlayCall = 0, kInfield = 20, kWarmUp = 35, kPickoff = 235, kHold = 236, kNoThrow = 237,
                      kSqueeze = 238, kOutfield = 246, kImage = 256, kCarrier = 301;
}

std::string PlayCallMessage(const PlayCallRecord& c) {
  std::string image(call::kImage, '\0');
  PutText(image, call::kPlayCall, c.playCall, 20);
  PutText(image, call::kInfield, c.infieldAlignment, 15);
  for (int side = 1; side <= kSides; ++side) {
    for (int player = 1; player <= kRosterPlaces; ++player) {
      // Side 2, player 5 goes to 35 + 100 + 4 = 139.
      PutByte(image, call::kWarmUp + (side - 1) * 100 + (player - 1), c.warmUpState[side][player]);
    }
  }
  PutByte(image, call::kPickoff, c.pickoffBase);
  // There is room for one character, so a blank before the letter would take its place if it were
  // not trimmed first.
  PutText(image, call::kHold, platform::Trim(c.runnerHoldMode), 1);
  PutByte(image, call::kNoThrow, c.noThrow ? 1 : 0);
  PutText(image, call::kSqueeze, c.squeezeType, 8);
  PutText(image, call::kOutfield, c.outfieldAlignment, 10);
  return RecordFrame(Keyword::PlayCall, {{image, call::kCarrier}});
}

Checked<PlayCallRecord> ReadPlayCall(const Frame& frame) {
  const std::string_view p = Payload(frame);
  PlayCallRecord c;
  c.playCall = TextAt(p, call::kPlayCall, 20);
  // The play is the one text here that may not be blank; the hold mode and the squeeze list the
  // empty text among their allowed values.
  if (c.playCall.empty()) return Refuse<PlayCallRecord>("PLAYCALL", "no play is called");
  c.infieldAlignment = TextAt(p, call::kInfield, 15);
  for (int side = 1; side <= kSides; ++side) {
    for (int player = 1; player <= kRosterPlaces; ++player) {
      const int state = ByteAt(p, call::kWarmUp + (side - 1) * 100 + (player - 1));
      // The check comes before the value is stored, so a state in the record is 0, 1 or 2.
      if (state > 2) return Refuse<PlayCallRecord>("PLAYCALL", "a warm-up state is not 0 to 2");
      c.warmUpState[side][player] = static_cast<std::uint8_t>(state);
    }
  }
  c.pickoffBase = ByteAt(p, call::kPickoff);
  if (c.pickoffBase > 3) return Refuse<PlayCallRecord>("PLAYCALL", Place("pickoff base", c.pickoffBase) + " is not 0 to 3");
  c.runnerHoldMode = TextAt(p, call::kHold, 1);
  if (!OneOfTexts(c.runnerHoldMode, {"", "H", "B"})) return Refuse<PlayCallRecord>("PLAYCALL", "the hold mode is not H or B");
  const int noThrow = ByteAt(p, call::kNoThrow);
  if (noThrow > 1) return Refuse<PlayCallRecord>("PLAYCALL", "the No Throw mark is not 0 or 1");
  c.noThrow = noThrow == 1;
  c.squeezeType = TextAt(p, call::kSqueeze, 8);
  if (!OneOfTexts(c.squeezeType, {"", "NONE", "SAFETY", "SUICIDE"})) {
    return Refuse<PlayCallRecord>("PLAYCALL", "the squeeze is not NONE, SAFETY or SUICIDE");
  }
  c.outfieldAlignment = TextAt(p, call::kOutfield, 10);
  return {c, {}};
}

// --- what the client needs to offer its play-call panel --------------------------

namespace box {
// Tables with a place per side or base take consecutive bytes: steal chances 36 to 38, shown
// positions 49 to 66 (two sides of nine). The park takes two bytes, 79 and 80. Nothing is written
// from 84 to 218, so those bytes stay zero.
constexpr std::size_t kTurn = 0, kBatting = 20, kFielding = 21, kInfield = 22, kPitches = 32, kBalls = 34, kSteal = 36,
                      kHold = 39, kBullpen = 40, kRoster = 41, kSeptember = 42, kPlayoffRoster = 43, kPitchByPitch = 44,
                      kPickoffs = 45, kPlayoff = 46, kCountBalls = 47, kCountStrikes = 48, kShownSlots = 49,
                      kOutfield = 67, kMoundTrips = 77, kMinimumBatters = 78, kPark = 79, kPrecipitation = 81,
                      kRain = 82, kHideReal = 83, kImage = 219, kCarrier = 317;
}

std::string PlayBoxMessage(const PlayBoxRecord& b) {
  std::string image(box::kImage, '\0');
  PutText(image, box::kTurn, b.playCallTurn, 20);
  PutByte(image, box::kBatting, b.battingSide);
  PutByte(image, box::kFielding, b.fieldingSide);
  // The infield has 10 characters in this message but 15 in PLAYCALL, so the two widths are not
  // interchangeable.
  PutText(image, box::kInfield, b.infieldAlignment, 10);
  for (int side = 1; side <= kSides; ++side) {
    PutByte(image, box::kPitches + side - 1, b.pitchesThrown[side]);
    PutByte(image, box::kBalls + side - 1, b.pitcherBalls[side]);
    // Side 2, slot 9 lands on 49 + 9 + 8 = 66, the last byte before the outfield text at 67.
    for (int slot = 1; slot <= 9; ++slot) PutByte(image, box::kShownSlots + (side - 1) * 9 + slot - 1, b.shownSlotPositions[side][slot]);
  }
  // A negative chance goes as 0. PutByte would turn -1 into 255, and the reader would refuse the
  // whole message as past 100 per cent.
  for (int base = 1; base <= 3; ++base) PutByte(image, box::kSteal + base - 1, b.stealChance[base] < 0 ? 0 : b.stealChance[base]);
  PutText(image, box::kHold, b.runnerHoldMode, 1);
  PutByte(image, box::kBullpen, b.bullpenWarmUp);
  PutByte(image, box::kRoster, b.rosterLimit);
  PutByte(image, box::kSeptember, b.septemberRosterLimit);
  PutByte(image, box::kPlayoffRoster, b.playoffRosterLimit);
  PutByte(image, box::kPitchByPitch, b.pitchByPitchMode);
  PutByte(image, box::kPickoffs, b.pickoffThrowCount);
  PutText(image, box::kPlayoff, b.playoffGame, 1);
  PutByte(image, box::kCountBalls, b.balls);
  PutByte(image, box::kCountStrikes, b.strikes);
  PutText(image, box::kOutfield, b.outfieldAlignment, 10);
  PutByte(image, box::kMoundTrips, b.moundTrips);
  PutByte(image, box::kMinimumBatters, b.minimumBattersFaced);
  // Parks run to 1000, more than one byte can hold.
  PutInteger(image, box::kPark, b.parkIndex);
  PutByte(image, box::kPrecipitation, b.precipitationCode);
  PutByte(image, box::kRain, b.rainChance);
  PutByte(image, box::kHideReal, b.hideRealStats);
  return RecordFrame(Keyword::PlayBox, {{image, box::kCarrier}});
}

Checked<PlayBoxRecord> ReadPlayBox(const Frame& frame) {
  const std::string_view p = Payload(frame);
  PlayBoxRecord b;
  b.playCallTurn = TextAt(p, box::kTurn, 20);
  // A blank turn is read as DEFENSE. This has to come before the check below, which does not list
  // the empty text.
  if (b.playCallTurn.empty()) b.playCallTurn = "DEFENSE";
  if (!OneOfTexts(b.playCallTurn, {"DEFENSE", "OFFENSE"})) return Refuse<PlayBoxRecord>("PLAYBOX", "the turn is neither DEFENSE nor OFFENSE");
  b.battingSide = ByteAt(p, box::kBatting);
  b.fieldingSide = ByteAt(p, box::kFielding);
  if (!InRange(b.battingSide, 1, 2) || !InRange(b.fieldingSide, 1, 2) || b.battingSide == b.fieldingSide) {
    return Refuse<PlayBoxRecord>("PLAYBOX", "the batting and fielding sides are not 1 and 2");
  }
  b.infieldAlignment = TextAt(p, box::kInfield, 10);
  for (int side = 1; side <= kSides; ++side) {
    b.pitchesThrown[side] = ByteAt(p, box::kPitches + side - 1);
    b.pitcherBalls[side] = ByteAt(p, box::kBalls + side - 1);
    for (int slot = 1; slot <= 9; ++slot) {
      b.shownSlotPositions[side][slot] = ByteAt(p, box::kShownSlots + (side - 1) * 9 + slot - 1);
      if (b.shownSlotPositions[side][slot] > 10) return Refuse<PlayBoxRecord>("PLAYBOX", "a slot's position is past 10");
    }
  }
  for (int base = 1; base <= 3; ++base) {
    b.stealChance[base] = ByteAt(p, box::kSteal + base - 1);
    // A byte could carry up to 255, so the percentage needs its own limit; the rain chance below
    // is treated alike.
    if (b.stealChance[base] > 100) return Refuse<PlayBoxRecord>("PLAYBOX", "a steal chance is past 100 per cent");
  }
  b.runnerHoldMode = TextAt(p, box::kHold, 1);
  if (!OneOfTexts(b.runnerHoldMode, {"", "H", "B"})) return Refuse<PlayBoxRecord>("PLAYBOX", "the hold mode is not H or B");
  b.bullpenWarmUp = ByteAt(p, box::kBullpen);
  b.rosterLimit = ByteAt(p, box::kRoster);
  b.septemberRosterLimit = ByteAt(p, box::kSeptember);
  b.playoffRosterLimit = ByteAt(p, box::kPlayoffRoster);
  b.pitchByPitchMode = ByteAt(p, box::kPitchByPitch);
  b.pickoffThrowCount = ByteAt(p, box::kPickoffs);
  b.playoffGame = TextAt(p, box::kPlayoff, 1);
  // Blank is not in this list, so unlike the hold mode the mark has to be filled in.
  if (!OneOfTexts(b.playoffGame, {"Y", "N"})) return Refuse<PlayBoxRecord>("PLAYBOX", "the playoff mark is neither Y nor N");
  b.balls = ByteAt(p, box::kCountBalls);
  b.strikes = ByteAt(p, box::kCountStrikes);
  // The count is that of a plate appearance still going on: a fourth ball or a third strike would
  // have ended it.
  if (b.balls > 3 || b.strikes > 2) return Refuse<PlayBoxRecord>("PLAYBOX", "the count is past 3 balls or 2 strikes");
  b.outfieldAlignment = TextAt(p, box::kOutfield, 10);
  b.moundTrips = ByteAt(p, box::kMoundTrips);
  b.minimumBattersFaced = ByteAt(p, box::kMinimumBatters);
  b.parkIndex = IntegerAt(p, box::kPark);
  if (!InRange(b.parkIndex, 1, kParks)) return Refuse<PlayBoxRecord>("PLAYBOX", Place("park", b.parkIndex) + " is not 1 to 1000");
  b.precipitationCode = ByteAt(p, box::kPrecipitation);
  if (b.precipitationCode > 7) return Refuse<PlayBoxRecord>("PLAYBOX", "the precipitation code is past 7");
  b.rainChance = ByteAt(p, box::kRain);
  if (b.rainChance > 100) return Refuse<PlayBoxRecord>("PLAYBOX", "the rain chance is past 100 per cent");
  const int hide = ByteAt(p, box::kHideReal);
  // Values other than 1 count as 0 here instead of refusing the message.
  b.hideRealStats = hide == 1 ? 1 : 0;
  return {b, {}};
}

// --- one side's lineup --------------------------------------------------------------

namespace lineup {
// The warm-up table has 101 places a side, with place 0 unused, and fills 30 to 231; the box-score
// order has 100 a side and fills 232 to 431. Pitchers used take 20 a side, 434 to 473. Mixing up
// the two strides would shift the second side's players by one.
constexpr std::size_t kBattingOrder = 0, kSlotPositions = 10, kFielders = 20, kWarmUp = 30, kBoxOrder = 232,
                      kPitchersCount = 432, kPitchersUsed = 434, kSize = 474, kRunners = 475, kDh = 478, kKind = 480,
                      kMoundTrip = 481, kDhSlot = 482, kPinchRun = 484, kImage = 485, kCarrier = 650;
constexpr int kPinchRunnerPosition = 12;  // a slot holds 1 to 10, a pinch hitter 11 and a pinch runner 12
// An index out of range goes as 0. Without this 300 would be cut to 300 - 256 = 44 and name
// another player.
int IndexOrZero(int value) { return InRange(value, 1, kRosterPlaces) ? value : 0; }
}  // namespace lineup

// `side` is the sender's, 1 or 2, and serves as an array index and in offsets. Warm-up states, DH
// mark and DH slot are written for that side alone and the other side's bytes stay zero; box-score
// order and pitchers used go for both.
std::string LineupMessage(const LineupPayload& l, int side) {
  using namespace lineup;
  std::string image(kImage, '\0');
  // ReadLineup refuses a size outside 1 to 10, so such a size is sent as 10.
  const int size = InRange(l.lineupSize, 1, 10) ? l.lineupSize : 10;
  PutByte(image, kSize, size);
  PutByte(image, kKind, l.substitutionKind);
  PutByte(image, kPinchRun, l.pinchRunSlot);
  for (int slot = 1; slot <= 10; ++slot) {
    PutByte(image, kFielders + slot - 1, IndexOrZero(l.fieldersByPosition[slot]));
    PutByte(image, kBattingOrder + slot - 1, IndexOrZero(l.battingOrder[slot]));
    // The limit of IndexOrZero is wide enough to let 11 and 12, the pinch hitter and pinch runner,
    // through unchanged.
    PutByte(image, kSlotPositions + slot - 1, IndexOrZero(l.slotPositions[slot]));
  }
  // There is no - 1 on the player because place 0 exists in this table: side 2, player 1 goes to
  // 30 + 101 + 1 = 132.
  for (int player = 1; player <= kRosterPlaces; ++player) PutByte(image, kWarmUp + (side - 1) * 101 + player, l.warmUpState[side][player]);
  PutByte(image, kMoundTrip, l.moundTrip ? 1 : 0);
  for (int base = 1; base <= 3; ++base) PutByte(image, kRunners + base - 1, IndexOrZero(l.runnerOnBase[base]));
  PutText(image, kDh + side - 1, l.sideUsesDh[side], 1);
  PutByte(image, kDhSlot + side - 1, l.dhSlot[side]);
  for (int s = 1; s <= kSides; ++s) {
    // This table starts with player 1, hence the - 1: side 2, player 1 goes to 232 + 100 + 0 =
    // 332.
    for (int player = 1; player <= kRosterPlaces; ++player) PutByte(image, kBoxOrder + (s - 1) * 100 + player - 1, l.boxScoreOrder[s][player]);
    PutByte(image, kPitchersCount + s - 1, l.pitchersUsedCount[s]);
    for (int n = 1; n <= kPitchersCarried; ++n) PutByte(image, kPitchersUsed + (s - 1) * 20 + n - 1, l.pitchersUsed[s][n]);
  }
  return RecordFrame(Keyword::Lineup, {{image, kCarrier}});
}

// The message does not say whose lineup it is, so the caller passes the sender's side, and it must
// be the `side` given to LineupMessage. With the other one the DH mark would be read from a byte
// left at zero.
Checked<LineupPayload> ReadLineup(const Frame& frame, int senderSide) {
  using namespace lineup;
  const std::string_view p = Payload(frame);
  // Tested first because the side is used below both in offsets and as an array index.
  if (!InRange(senderSide, 1, 2)) return Refuse<LineupPayload>("LINEUP", "no side sends it");
  LineupPayload l;
  for (int slot = 1; slot <= 10; ++slot) {
    l.battingOrder[slot] = ByteAt(p, kBattingOrder + slot - 1);
    l.slotPositions[slot] = ByteAt(p, kSlotPositions + slot - 1);
    l.fieldersByPosition[slot] = ByteAt(p, kFielders + slot - 1);
    if (l.battingOrder[slot] > kRosterPlaces || l.fieldersByPosition[slot] > kRosterPlaces) {
      return Refuse<LineupPayload>("LINEUP", "a lineup place names a player past 100");
    }
    if (l.slotPositions[slot] > kPinchRunnerPosition) return Refuse<LineupPayload>("LINEUP", "a slot's position is past 12");
  }
  for (int player = 1; player <= kRosterPlaces; ++player) {
    const int state = ByteAt(p, kWarmUp + (senderSide - 1) * 101 + player);
    if (state > 2) return Refuse<LineupPayload>("LINEUP", "a warm-up state is not 0 to 2");
    // Just the sender's states are filled in; the other side's keep the defaults of a new
    // LineupPayload, so the taker should not copy them over its own.
    l.warmUpState[senderSide][player] = static_cast<std::uint8_t>(state);
  }
  for (int s = 1; s <= kSides; ++s) {
    for (int player = 1; player <= kRosterPlaces; ++player) {
      l.boxScoreOrder[s][player] = static_cast<std::uint8_t>(ByteAt(p, kBoxOrder + (s - 1) * 100 + player - 1));
    }
    l.pitchersUsedCount[s] = ByteAt(p, kPitchersCount + s - 1);
    // The limit keeps the count within the 20 places of the list read next, so it can serve as a
    // loop bound over it.
    if (l.pitchersUsedCount[s] > kPitchersCarried) {
      return Refuse<LineupPayload>("LINEUP", Place("pitchers used", l.pitchersUsedCount[s]) + " is past 20");
    }
    for (int n = 1; n <= kPitchersCarried; ++n) {
      l.pitchersUsed[s][n] = ByteAt(p, kPitchersUsed + (s - 1) * 20 + n - 1);
      // Places beyond the count are tested as well; a 0 passes.
      if (l.pitchersUsed[s][n] > kRosterPlaces) return Refuse<LineupPayload>("LINEUP", "a pitcher used is past 100");
    }
  }
  l.lineupSize = ByteAt(p, kSize);
  // An image of nothing but zeros is stopped here at the latest, since a size of 0 is refused.
  if (!InRange(l.lineupSize, 1, 10)) return Refuse<LineupPayload>("LINEUP", Place("lineup size", l.lineupSize) + " is not 1 to 10");
  for (int base = 1; base <= 3; ++base) {
    l.runnerOnBase[base] = ByteAt(p, kRunners + base - 1);
    if (l.runnerOnBase[base] > kRosterPlaces) return Refuse<LineupPayload>("LINEUP", "a runner is past 100");
  }
  l.sideUsesDh[senderSide] = TextAt(p, kDh + senderSide - 1, 1);
  // The sender has to state Y or N; blank is refused.
  if (!OneOfTexts(l.sideUsesDh[senderSide], {"Y", "N"})) return Refuse<LineupPayload>("LINEUP", "the DH mark is neither Y nor N");
  l.substitutionKind = ByteAt(p, kKind);
  if (l.substitutionKind != 0 && !InRange(l.substitutionKind, 91, 101)) {
    return Refuse<LineupPayload>("LINEUP", Place("substitution kind", l.substitutionKind) + " is not 0 or 91 to 101");
  }
  const int trip = ByteAt(p, kMoundTrip);
  if (trip > 1) return Refuse<LineupPayload>("LINEUP", "the mound-trip mark is not 0 or 1");
  l.moundTrip = trip == 1;
  l.dhSlot[senderSide] = ByteAt(p, kDhSlot + senderSide - 1);
  l.pinchRunSlot = ByteAt(p, kPinchRun);
  // A slot of 0 passes for both, so just the upper limit of ten lineup places is tested.
  if (l.dhSlot[senderSide] > 10 || l.pinchRunSlot > 10) return Refuse<LineupPayload>("LINEUP", "a DH or pinch-run slot is past 10");
  return {l, {}};
}

}  // namespace halvar::netplay
