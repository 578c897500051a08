/*
 * Turns a GameUpdate into the fixed-layout image of an Update frame and reads such a frame back
 * into a GameUpdate. UpdateMessage and ReadUpdate share the offsets in `at` and the small address
 * helpers, so a field moved, widened or reindexed in one must change in the other in the same way.
 * The writer checks no values. The reader checks the inning, sides, player numbers and lengths
 * that it goes on to use, and either refuses the whole update at the first bad one or, for some
 * fields, puts a neutral value in its place. The club names, colours and challenges are the one
 * stretch whose addresses are worked out while running.
 */
#include "netplay/situation.h"

#include <algorithm>

#include "netplay/image_fields.h"

namespace halvar::netplay {
namespace {

using namespace image;

namespace at {
// The whole layout, though not every field is read here.
[[maybe_unused]] constexpr std::size_t kInning = 0, kOuts = 1, kBalls = 2, kStrikes = 3, kBatting = 4, kFielding = 5, kRunsByInning = 6,
                      kRunners = 106, kBattingSlot = 109, kPitchersUsedCount = 1020, kPitchersUsed = 1023, kRuns = 1323,
                      kHits = 1325, kErrors = 1327, kPitches = 1329, kPitcherBalls = 1333, kInjury = 1337, kEjection = 1357,
                      kGameOver = 1784, kWinningSide = 1785, kLosingSide = 1786, kWinner = 1787, kLoser = 1788,
                      kSave = 1789, kDoublePlays = 1790, kLeftOnBase = 1792, kOrder = 1794, kSlotPositions = 1814,
                      kFielders = 1834, kBlanks = 1854, kPrecipitation = 1862, kTemperature = 1874, kWindDirection = 1876,
                      kWindSpeed = 1896, kBullpen = 2041, kClock = 2042, kPitchCounts = 2046, kPlayLogCount = 3696,
                      kPlayLog = 3698, kPark = 4969, kAppearancesThisInning = 5210, kErrorsThisInning = 5212,
                      kHitsThisInning = 5214, kCity = 5216, kNicknames = 5256, kPermanentEpc = 2047, kGameEpc = 2451,
                      kDailyForm = 2855, kOutOfGame = 3259, kStealChance = 1377, kWarmUpState = 1380,
                      kWarmUpTimes = 1582, kWarmUpCount = 4767, kPlayingHurt = 4973, kStartTemperature = 1898,
                      kStartWindSpeed = 1899, kStartSky = 1900, kStartWindDirection = 1920,
                      kStartPrecipitation = 1935, kHitByPitchCount = 1950, kHitByPitchNotes = 1951,
                      kWinningRbiSide = 2043, kWinningRbiBatter = 2044, kPitcherForcedOut = 3459, kReliefWithoutWarmUp = 3460,
                      kScorecardColumn = 3661, kCellText = 3663, kCellColumn = 3693, kCellSide = 3694,
                      kCellBatter = 3695, kPitcherIn = 4127, kPitcherOut = 4447, kRainDelayHappened = 4971,
                      kRainDelaySide = 4972, kNoteCount = 5173, kNoteInning = 5174, kNotePlayer = 5175,
                      kNoteSide = 5176, kNoteText = 5177, kNoteMark = 5207, kNoteScore = 5208,
                      kBoxScoreOrder = 111, kFirstPosition = 414;
}  // namespace at

// The pitchers-used table has 100 bytes a side, counted from side 0, so places 1 to 99 are the
// usable ones. Side 2's place 99 is at 1023 + 299 = 1322; a place 100 would land on 1323, which is
// kRuns.
constexpr int kPitchersOnWire = 99;
// Notes are addressed as 1951 + 15 x n with n from 1, so the first is at 1966 and the fifth fills
// 2026 to 2040, right up to kBullpen at 2041. A sixth would overwrite the fields behind it.
constexpr int kHitByPitchOnWire = 5;
constexpr int kPitcherTextsOnWire = 20;

// Side and n both count from 1, and each text takes 8 bytes. Side 2's first text in the kPitcherIn
// table is at 4127 + 8 x 20 = 4287, and the table ends at 4447, where kPitcherOut begins.
std::size_t PitcherTextAt(std::size_t base, int side, int n) {
  return base + 8 * static_cast<std::size_t>((side - 1) * kPitcherTextsOnWire + n - 1);
}

// Gives an int counter the unsigned type that container indexes take; a negative k would wrap to a
// huge index.
std::size_t Z(int k) { return static_cast<std::size_t>(k); }

// [0..2][0..100] tables: element side x 101 + player.
std::size_t OrderElement(int side, int player) { return static_cast<std::size_t>(side * 101 + player); }

// Takes the keyword off, so that the offsets in `at` count from the first byte behind it. The
// result is a view into the frame's own bytes, so the frame must outlive it, and substr throws
// when the frame is shorter than the keyword's width.
std::string_view Payload(const Frame& frame) { return std::string_view(frame.bytes).substr(kKeywordWidth); }

// For fields stored as side 1 then side 2 with no element for side 0. `width` is the size of one
// element: side 2 of kPitches, two bytes each, is at 1329 + 2 = 1331.
std::size_t SideAt(std::size_t base, int side, std::size_t width = 1) { return base + static_cast<std::size_t>(side - 1) * width; }

// Both ends belong to the range.
bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Every refusal in ReadUpdate goes through here, which gives the reasons one prefix; the partly
// filled update is dropped with it.
Checked<GameUpdate> Refuse(const std::string& why) { return Checked<GameUpdate>::Refused("UPDATE: " + why); }

// A variable-length text: its length word and its characters.
void PutVariable(std::string& image, std::size_t& at, const std::string& text, std::size_t width) {
  // The length word is the full width and not the text's own length, so what follows lands at the
  // same place in each message written here. `at` is moved past the field for the next call.
  PutInteger(image, at, static_cast<long>(width));
  PutText(image, at + 2, text, width);
  at += 2 + width;
}

}  // namespace

// One log entry spans bytes 2 to 132 from `at`. The first two bytes are not written and keep what
// the image held, which is zero in the one UpdateMessage makes.
void PutPlayLogEntry(std::string& image, std::size_t at, const PlayLogItem& item) {
  PutByte(image, at + 2, item.inning);
  PutByte(image, at + 3, item.balls);
  PutByte(image, at + 4, item.strikes);
  PutByte(image, at + 5, item.outs);
  PutByte(image, at + 6, item.batter);
  PutByte(image, at + 7, item.battingSide);
  PutByte(image, at + 8, item.visitorRuns);
  PutByte(image, at + 9, item.homeRuns);
  PutText(image, at + 10, item.bases, 3);
  PutText(image, at + 13, item.description, 120);
}

// Mirrors PutPlayLogEntry offset for offset and checks nothing. ReadUpdate tests the side and the
// batter and runs the two texts through Plain before it keeps the entry.
PlayLogItem PlayLogEntryAt(std::string_view image, std::size_t at) {
  PlayLogItem item;
  item.inning = Byte(image, at + 2);
  item.balls = Byte(image, at + 3);
  item.strikes = Byte(image, at + 4);
  item.outs = Byte(image, at + 5);
  item.batter = Byte(image, at + 6);
  item.battingSide = Byte(image, at + 7);
  item.visitorRuns = Byte(image, at + 8);
  item.homeRuns = Byte(image, at + 9);
  item.bases = Text(image, at + 10, 3);
  item.description = Text(image, at + 13, 120);
  return item;
}

// The image starts as zeros, so whatever is skipped below (later innings, missing log entries, an
// absent game note) goes out as zero. Nearly all puts use absolute offsets and could come in any
// order; those from kNicknames on depend on `pos` and could not.
std::string UpdateMessage(const GameUpdate& u) {
  std::string image(kUpdateImage, '\0');
  PutByte(image, at::kInning, u.inning);
  PutByte(image, at::kOuts, u.outs);
  PutByte(image, at::kBalls, u.balls);
  PutByte(image, at::kStrikes, u.strikes);
  PutByte(image, at::kBatting, u.battingSide);
  PutByte(image, at::kFielding, u.fieldingSide);
  for (int base = 1; base <= 3; ++base) PutByte(image, at::kRunners + static_cast<std::size_t>(base - 1), u.runnerOnBase[base]);
  for (int side = 1; side <= kSides; ++side) {
    // Only the innings played so far are filled.
    for (int inning = 1; inning <= std::min(u.inning, kUpdateInnings); ++inning)
      PutByte(image, at::kRunsByInning + static_cast<std::size_t>((side - 1) * kUpdateInnings + inning - 1), u.runsByInning[side][inning]);
    PutByte(image, SideAt(at::kBattingSlot, side), u.battingSlot[side]);
    // This table has a place for side 0, so the sides are at 1021 and 1022. SideAt would put them
    // one byte too low.
    PutByte(image, at::kPitchersUsedCount + static_cast<std::size_t>(side), u.pitchersUsedCount[side]);
    // Only kUpdatePitchers places are filled; the rest up to 99 stay zero, which the reader
    // accepts as a player number.
    for (int n = 1; n <= kUpdatePitchers; ++n)
      PutByte(image, at::kPitchersUsed + static_cast<std::size_t>(side * 100 + n), u.pitchersUsed[side][n]);
    PutByte(image, SideAt(at::kRuns, side), u.runs[side]);
    PutByte(image, SideAt(at::kHits, side), u.hits[side]);
    PutByte(image, SideAt(at::kErrors, side), u.errors[side]);
    PutInteger(image, SideAt(at::kPitches, side, 2), u.pitchesThrown[side]);
    PutInteger(image, SideAt(at::kPitcherBalls, side, 2), u.pitcherBalls[side]);
    PutByte(image, SideAt(at::kDoublePlays, side), u.doublePlays[side]);
    PutByte(image, SideAt(at::kLeftOnBase, side), u.leftOnBase[side]);
    // Three tables of 20 bytes share the index k, ten slots to a side. Side 2, slot 3 gives k =
    // 12, so its batting order byte is at 1794 + 12 = 1806.
    for (int slot = 1; slot <= 10; ++slot) {
      const std::size_t k = static_cast<std::size_t>((side - 1) * 10 + slot - 1);
      PutByte(image, at::kOrder + k, u.battingOrder[side][slot]);
      PutByte(image, at::kSlotPositions + k, u.slotPositions[side][slot]);
      PutByte(image, at::kFielders + k, u.fieldersByPosition[side][slot]);
    }
    PutByte(image, SideAt(at::kAppearancesThisInning, side), u.plateAppearancesThisInning[side]);
    PutByte(image, SideAt(at::kErrorsThisInning, side), u.errorsThisInning[side]);
    PutByte(image, SideAt(at::kHitsThisInning, side), u.hitsThisInning[side]);
    // The field is 20 wide but the name is fitted to 15 first, and the reader takes just those 15.
    PutText(image, SideAt(at::kCity, side, 20), platform::FixedText(u.city[side], 15), 20);
    for (int player = 1; player <= kUpdateOrderPlayers; ++player) {
      PutByte(image, at::kBoxScoreOrder + OrderElement(side, player), u.boxScoreOrder[side][Z(player)]);
      PutText(image, at::kFirstPosition + 2 * OrderElement(side, player), u.firstPosition[side][Z(player)], 2);
    }
    for (int player = 1; player <= kRosterPlaces; ++player) {
      // Two-byte elements, 101 to a side, with element 0 left unused. Side 2, player 5 is element
      // 106, so k = 212 and the permanent value is at 2047 + 212 = 2259.
      const std::size_t k = static_cast<std::size_t>(2 * ((side - 1) * 101 + player));
      PutInteger(image, at::kPermanentEpc + k, u.permanentEpc[side][player]);
      PutInteger(image, at::kGameEpc + k, u.gameEpc[side][player]);
      PutInteger(image, at::kDailyForm + k, u.dailyForm[side][player]);
      // Unlike the tables around it, this one and kPlayingHurt have 100 bytes a side and no
      // element 0: player 1 of side 1 is at the base itself. Using the 101 step here would shift
      // all of side 2 by one.
      PutByte(image, at::kOutOfGame + static_cast<std::size_t>((side - 1) * 100 + player - 1), u.outOfGame[side][player]);
      const std::size_t b = static_cast<std::size_t>((side - 1) * 101 + player);
      PutByte(image, at::kWarmUpState + b, u.warmUpState[side][player]);
      PutByte(image, at::kWarmUpTimes + b, u.warmUpTimes[side][player]);
      PutByte(image, at::kWarmUpCount + b, u.warmUpCount[side][player]);
      PutByte(image, at::kPlayingHurt + static_cast<std::size_t>((side - 1) * 100 + player - 1), u.playingHurt[side][player]);
    }
  }
  for (int base = 1; base <= 3; ++base)
    PutByte(image, at::kStealChance + static_cast<std::size_t>(base - 1), u.stealChance[base]);
  PutText(image, at::kInjury, u.injuryNotes, 20);
  PutText(image, at::kEjection, u.ejectionNotes, 20);
  // Must be written as Y or N in every message: the reader refuses any other character, a zero
  // byte included.
  PutText(image, at::kGameOver, u.gameOver ? "Y" : "N", 1);
  PutByte(image, at::kWinningSide, u.winningSide);
  PutByte(image, at::kLosingSide, u.losingSide);
  PutByte(image, at::kWinner, u.winningPitcher);
  PutByte(image, at::kLoser, u.losingPitcher);
  PutByte(image, at::kSave, u.savePitcher);
  PutText(image, at::kBlanks, "", 8);
  PutText(image, at::kPrecipitation, u.precipitation, 12);
  PutInteger(image, at::kTemperature, u.temperature);
  PutText(image, at::kWindDirection, u.windDirection, 20);
  PutInteger(image, at::kWindSpeed, u.windSpeed);
  PutByte(image, at::kBullpen, u.bullpenWarmUp);
  PutByte(image, at::kClock, u.clock);
  PutByte(image, at::kPitchCounts, u.displayPitchCounts);
  PutInteger(image, at::kPlayLogCount, u.playLogCount);
  // Entry j stands for play number playLogCount - j. With a count of 2, entries 0 and 1 are
  // written and the third stays zero; the reader applies the same test and leaves that one alone.
  for (int j = 0; j < 3; ++j)
    if (u.playLogCount - j >= 1) PutPlayLogEntry(image, at::kPlayLog + kPlayLogEntry * static_cast<std::size_t>(j), u.newest[static_cast<std::size_t>(j)]);
  PutInteger(image, at::kPark, u.parkIndex);
  std::size_t pos = at::kNicknames;
  for (int side = 1; side <= kSides; ++side) PutVariable(image, pos, u.nickname[side], 15);
  for (int side = 1; side <= kSides; ++side) PutVariable(image, pos, u.abbreviation[side], 3);
  // With full-width names `pos` is now 5256 + 2 x 17 + 2 x 5 = 5300, so the foregrounds are at
  // 5300 and 5304 and the backgrounds at 5308 and 5312.
  for (int side = 1; side <= kSides; ++side) PutLong(image, pos + static_cast<std::size_t>(side - 1) * 4, u.foreground[side]);
  for (int side = 1; side <= kSides; ++side) PutLong(image, pos + 8 + static_cast<std::size_t>(side - 1) * 4, u.background[side]);
  // The byte at pos + 16 is skipped, which puts the challenges at 5317 and 5318. The image must
  // therefore be at least 5319 bytes long.
  for (int side = 1; side <= kSides; ++side) PutByte(image, pos + 17 + static_cast<std::size_t>(side - 1), u.challenges[side]);
  PutByte(image, at::kStartTemperature, u.startTemperature);
  PutByte(image, at::kStartWindSpeed, u.startWindSpeed);
  PutText(image, at::kStartSky, u.startSky, 20);
  PutText(image, at::kStartWindDirection, u.startWindDirection, 15);
  PutText(image, at::kStartPrecipitation, u.startPrecipitation, 15);
  PutByte(image, at::kHitByPitchCount, u.hitByPitchCount);
  for (int n = 1; n <= kHitByPitchOnWire; ++n)
    PutText(image, at::kHitByPitchNotes + 15 * static_cast<std::size_t>(n), u.hitByPitchNotes[static_cast<std::size_t>(n)], 15);
  PutByte(image, at::kWinningRbiSide, u.gameWinningRbiSide);
  PutByte(image, at::kWinningRbiBatter, u.gameWinningRbiBatter);
  PutByte(image, at::kPitcherForcedOut, u.pitcherForcedOut);
  PutText(image, at::kReliefWithoutWarmUp, u.reliefWithoutWarmUp ? "Y" : "N", 1);
  PutByte(image, at::kCellColumn, u.cellColumn);
  PutByte(image, at::kCellSide, u.cellSide);
  PutByte(image, at::kCellBatter, u.cellBatter);
  PutText(image, at::kCellText, u.cellText, 30);
  PutByte(image, at::kRainDelayHappened, u.rainDelayHappened);
  PutByte(image, at::kRainDelaySide, u.rainDelaySide);
  for (int side = 1; side <= kSides; ++side) {
    PutByte(image, SideAt(at::kScorecardColumn, side), u.scorecardColumn[side]);
    for (int n = 1; n <= kPitcherTextsOnWire; ++n) {
      PutText(image, PitcherTextAt(at::kPitcherIn, side, n), u.pitcherInTexts[side][static_cast<std::size_t>(n)], 8);
      PutText(image, PitcherTextAt(at::kPitcherOut, side, n), u.pitcherOutTexts[side][static_cast<std::size_t>(n)], 8);
    }
  }
  // The newest note's fields mean something only with a count of 1 or more; otherwise the count
  // and the fields behind it all stay zero.
  if (u.gameNoteCount >= 1) {
    PutByte(image, at::kNoteCount, u.gameNoteCount);
    PutByte(image, at::kNoteInning, u.gameNoteInning);
    PutByte(image, at::kNotePlayer, u.gameNotePlayer);
    PutByte(image, at::kNoteSide, u.gameNoteSide);
    PutText(image, at::kNoteText, u.gameNoteText, 30);
    PutByte(image, at::kNoteMark, u.gameNoteMark);
    for (int side = 1; side <= kSides; ++side) PutByte(image, SideAt(at::kNoteScore, side), u.gameNoteScore[side]);
  }
  return RecordFrame(Keyword::Update, {{image, kUpdateCarrier}});
}

// Checks stand ahead of the steps that rely on them, so keep their order when adding fields. A
// caller gets either a fully read update or a refusal, never a half-read one.
Checked<GameUpdate> ReadUpdate(const Frame& frame) {
  const std::string_view p = Payload(frame);
  GameUpdate u;
  u.inning = Byte(p, at::kInning);
  u.outs = Byte(p, at::kOuts);
  u.balls = Byte(p, at::kBalls);
  u.strikes = Byte(p, at::kStrikes);
  u.battingSide = Byte(p, at::kBatting);
  u.fieldingSide = Byte(p, at::kFielding);
  // Tested first because the inning bounds the runs-by-inning loop below. Innings past
  // kUpdateInnings are still accepted; their runs are just not read.
  if (!InRange(u.inning, 1, kUpdateLastInning)) return Refuse("the inning " + std::to_string(u.inning) + " is not 1 to 99");
  // The limits let through the count that ends a plate appearance or a half inning: ball 4, strike
  // 3 and out 3 are valid here.
  if (u.outs > 3 || u.balls > 4 || u.strikes > 3) return Refuse("the count or the outs are out of range");
  if (!InRange(u.battingSide, 1, 2) || !InRange(u.fieldingSide, 1, 2) || u.battingSide == u.fieldingSide)
    return Refuse("the batting and fielding sides are not 1 and 2");
  for (int base = 1; base <= 3; ++base) {
    const int runner = Byte(p, at::kRunners + static_cast<std::size_t>(base - 1));
    // A runner number outside the roster empties the base and does not refuse the update, unlike
    // the lineup numbers below.
    u.runnerOnBase[base] = InRange(runner, 1, kRosterPlaces) ? runner : 0;
  }
  // Zero passes as "no player". The loops below that name their counter `player` hide this lambda,
  // so it cannot be called inside them.
  const auto player = [](int index) { return InRange(index, 0, kRosterPlaces); };
  for (int side = 1; side <= kSides; ++side) {
    for (int inning = 1; inning <= std::min(u.inning, kUpdateInnings); ++inning)
      u.runsByInning[side][inning] = Byte(p, at::kRunsByInning + static_cast<std::size_t>((side - 1) * kUpdateInnings + inning - 1));
    u.battingSlot[side] = Byte(p, SideAt(at::kBattingSlot, side));
    if (u.battingSlot[side] > 10) return Refuse("a batting slot is past 10");
    u.pitchersUsedCount[side] = Byte(p, at::kPitchersUsedCount + static_cast<std::size_t>(side));
    if (u.pitchersUsedCount[side] > kUpdatePitchersUsedCount)
      return Refuse(std::to_string(u.pitchersUsedCount[side]) + " pitchers used is more than " +
                    std::to_string(kUpdatePitchersUsedCount));
    // All 99 places are checked though only the first kUpdatePitchers are kept, so a bad number in
    // a place that is not kept still refuses the update.
    for (int n = 1; n <= kPitchersOnWire; ++n) {
      const int pitcher = Byte(p, at::kPitchersUsed + static_cast<std::size_t>(side * 100 + n));
      if (!player(pitcher)) return Refuse("a pitcher used is past 100");
      if (n <= kUpdatePitchers) u.pitchersUsed[side][n] = pitcher;
    }
    u.runs[side] = Byte(p, SideAt(at::kRuns, side));
    u.hits[side] = Byte(p, SideAt(at::kHits, side));
    u.errors[side] = Byte(p, SideAt(at::kErrors, side));
    u.pitchesThrown[side] = Integer(p, SideAt(at::kPitches, side, 2));
    u.pitcherBalls[side] = Integer(p, SideAt(at::kPitcherBalls, side, 2));
    u.doublePlays[side] = Byte(p, SideAt(at::kDoublePlays, side));
    u.leftOnBase[side] = Byte(p, SideAt(at::kLeftOnBase, side));
    for (int slot = 1; slot <= 10; ++slot) {
      const std::size_t k = static_cast<std::size_t>((side - 1) * 10 + slot - 1);
      u.battingOrder[side][slot] = Byte(p, at::kOrder + k);
      u.slotPositions[side][slot] = Byte(p, at::kSlotPositions + k);
      u.fieldersByPosition[side][slot] = Byte(p, at::kFielders + k);
      if (!player(u.battingOrder[side][slot]) || !player(u.fieldersByPosition[side][slot]))
        return Refuse("a lineup names a player past 100");
      if (u.slotPositions[side][slot] > 12) return Refuse("a batting slot's position is past 12");
    }
    u.plateAppearancesThisInning[side] = Byte(p, SideAt(at::kAppearancesThisInning, side));
    u.errorsThisInning[side] = Byte(p, SideAt(at::kErrorsThisInning, side));
    u.hitsThisInning[side] = Byte(p, SideAt(at::kHitsThisInning, side));
    u.city[side] = Plain(p.substr(SideAt(at::kCity, side, 20), 15));
    for (int player = 1; player <= kUpdateOrderPlayers; ++player) {
      u.boxScoreOrder[side][Z(player)] = Byte(p, at::kBoxScoreOrder + OrderElement(side, player));
      u.firstPosition[side][Z(player)] = Plain(p.substr(at::kFirstPosition + 2 * OrderElement(side, player), 2));
    }
    for (int player = 1; player <= kRosterPlaces; ++player) {
      const std::size_t k = static_cast<std::size_t>(2 * ((side - 1) * 101 + player));
      u.permanentEpc[side][player] = Integer(p, at::kPermanentEpc + k);
      u.gameEpc[side][player] = Integer(p, at::kGameEpc + k);
      // Pulled into range and not refused: a 7 becomes 2 and a -5 becomes -2.
      u.dailyForm[side][player] = std::clamp(Integer(p, at::kDailyForm + k), -2, 2);
      // Any nonzero byte counts as out of the game, whereas playingHurt below takes only an exact
      // 1, so a 2 there reads as 0.
      u.outOfGame[side][player] = Byte(p, at::kOutOfGame + static_cast<std::size_t>((side - 1) * 100 + player - 1)) != 0 ? 1 : 0;
      const std::size_t b = static_cast<std::size_t>((side - 1) * 101 + player);
      u.warmUpState[side][player] = Byte(p, at::kWarmUpState + b);
      if (u.warmUpState[side][player] > 2) return Refuse("a warm-up state is not 0 to 2");
      u.warmUpTimes[side][player] = Byte(p, at::kWarmUpTimes + b);
      // Nobody sitting in the bullpen has warmed a step.
      u.warmUpCount[side][player] = u.warmUpState[side][player] == 0 ? 0 : Byte(p, at::kWarmUpCount + b);
      u.playingHurt[side][player] = Byte(p, at::kPlayingHurt + static_cast<std::size_t>((side - 1) * 100 + player - 1)) == 1 ? 1 : 0;
    }
  }
  for (int base = 1; base <= 3; ++base) {
    u.stealChance[base] = Byte(p, at::kStealChance + static_cast<std::size_t>(base - 1));
    if (u.stealChance[base] > 100) return Refuse("a steal chance is past 100 per cent");
  }
  const std::string over = Raw(p, at::kGameOver, 1);
  if (over != "Y" && over != "N") return Refuse("the game-over mark is not Y or N");
  u.gameOver = over == "Y";
  u.injuryNotes = Plain(p.substr(at::kInjury, 20));
  u.ejectionNotes = Plain(p.substr(at::kEjection, 20));
  u.winningSide = Byte(p, at::kWinningSide);
  u.losingSide = Byte(p, at::kLosingSide);
  // Side 0 is allowed, as is player 0 in the three pitchers that follow, so a game with no
  // decision yet passes.
  if (!InRange(u.winningSide, 0, 2) || !InRange(u.losingSide, 0, 2)) return Refuse("a side of a pitcher of record is not 0 to 2");
  u.winningPitcher = Byte(p, at::kWinner);
  u.losingPitcher = Byte(p, at::kLoser);
  u.savePitcher = Byte(p, at::kSave);
  if (!player(u.winningPitcher) || !player(u.losingPitcher) || !player(u.savePitcher))
    return Refuse("a pitcher of record is past 100");
  u.precipitation = Plain(p.substr(at::kPrecipitation, 12));
  u.temperature = Integer(p, at::kTemperature);
  u.windDirection = Plain(p.substr(at::kWindDirection, 20));
  u.windSpeed = Integer(p, at::kWindSpeed);
  u.bullpenWarmUp = Byte(p, at::kBullpen);
  u.clock = Byte(p, at::kClock);
  u.displayPitchCounts = Byte(p, at::kPitchCounts) == 1 ? 1 : 0;
  u.playLogCount = Integer(p, at::kPlayLogCount);
  if (u.playLogCount < 0) return Refuse("the play-log count is below 0");
  for (int j = 0; j < 3; ++j)
    if (u.playLogCount - j >= 1) {
      PlayLogItem item = PlayLogEntryAt(p, at::kPlayLog + kPlayLogEntry * static_cast<std::size_t>(j));
      // The log's own marks (the start of a half inning) name no side.
      if (!InRange(item.battingSide, 0, 2)) return Refuse("a play-log entry's side is not 0 to 2");
      // An unknown batter is cleared to 0 and the entry kept, while a bad side just above refuses
      // the whole update.
      if (!player(item.batter)) item.batter = 0;
      item.bases = Plain(item.bases);
      item.description = Plain(item.description);
      u.newest[static_cast<std::size_t>(j)] = std::move(item);
    }
  const int park = Integer(p, at::kPark);
  // An unknown park becomes 0, and the rest of the update still stands.
  u.parkIndex = InRange(park, 1, kParks) ? park : 0;
  // The names' lengths come from their length words: the fields behind
  // them move with them.
  std::size_t pos = at::kNicknames;
  // Both nicknames come first, then both abbreviations, as the writer lays them down. The braced
  // list needs its pairs to be of one type, so the two members must share a type for this loop to
  // compile.
  for (auto [texts, width] : {std::pair{&u.nickname, std::size_t{15}}, std::pair{&u.abbreviation, std::size_t{3}}}) {
    for (int side = 1; side <= kSides; ++side) {
      const int length = Integer(p, pos);
      // The sign is tested before the cast, since a negative length would turn into a huge
      // unsigned one. Zero is allowed and moves `pos` by the length word alone.
      if (length < 0 || static_cast<std::size_t>(length) > width) return Refuse("a club name's length is out of range");
      (*texts)[side] = Plain(p.substr(pos + 2, static_cast<std::size_t>(length)));
      // Moves by the length received, not by the full width. If side 1's nickname has length 6,
      // side 2's length word is at 5256 + 8 = 5264, and the colours and challenges shift down with
      // it.
      pos += 2 + static_cast<std::size_t>(length);
    }
  }
  for (int side = 1; side <= kSides; ++side) {
    u.foreground[side] = Long(p, pos + static_cast<std::size_t>(side - 1) * 4);
    u.background[side] = Long(p, pos + 8 + static_cast<std::size_t>(side - 1) * 4);
    u.challenges[side] = Byte(p, pos + 17 + static_cast<std::size_t>(side - 1));
  }
  // Blanks kept in the weather at the first pitch, as the box shows it.
  u.startTemperature = Byte(p, at::kStartTemperature);
  u.startWindSpeed = Byte(p, at::kStartWindSpeed);
  u.startSky = Text(p, at::kStartSky, 20);
  u.startWindDirection = Text(p, at::kStartWindDirection, 15);
  u.startPrecipitation = Text(p, at::kStartPrecipitation, 15);
  u.hitByPitchCount = Byte(p, at::kHitByPitchCount);
  for (int n = 1; n <= kHitByPitchOnWire; ++n)
    u.hitByPitchNotes[static_cast<std::size_t>(n)] = Padded(p, at::kHitByPitchNotes + 15 * static_cast<std::size_t>(n), 15);
  u.gameWinningRbiSide = Byte(p, at::kWinningRbiSide);
  u.gameWinningRbiBatter = Byte(p, at::kWinningRbiBatter);
  if (!InRange(u.gameWinningRbiSide, 0, 2) || !player(u.gameWinningRbiBatter))
    return Refuse("the game-winning run batted in names no side or player");
  u.pitcherForcedOut = Byte(p, at::kPitcherForcedOut);
  // Anything but Y reads as no, where the game-over mark would be refused.
  u.reliefWithoutWarmUp = Raw(p, at::kReliefWithoutWarmUp, 1) == "Y";
  u.rainDelayHappened = Byte(p, at::kRainDelayHappened);
  u.rainDelaySide = Byte(p, at::kRainDelaySide);
  if (!InRange(u.rainDelaySide, 0, 2)) return Refuse("the rain delay's side is not 0 to 2");
  u.cellColumn = Byte(p, at::kCellColumn);
  u.cellSide = Byte(p, at::kCellSide);
  u.cellBatter = Byte(p, at::kCellBatter);
  u.cellText = Text(p, at::kCellText, 30);
  for (int side = 1; side <= kSides; ++side) {
    u.scorecardColumn[side] = Byte(p, SideAt(at::kScorecardColumn, side));
    for (int n = 1; n <= kPitcherTextsOnWire; ++n) {
      u.pitcherInTexts[side][static_cast<std::size_t>(n)] = Plain(p.substr(PitcherTextAt(at::kPitcherIn, side, n), 8));
      u.pitcherOutTexts[side][static_cast<std::size_t>(n)] = Plain(p.substr(PitcherTextAt(at::kPitcherOut, side, n), 8));
    }
  }
  u.gameNoteCount = Byte(p, at::kNoteCount);
  // Without a note the fields keep the values a new GameUpdate has, and the side and player check
  // is passed over.
  if (u.gameNoteCount >= 1) {
    u.gameNoteInning = Byte(p, at::kNoteInning);
    u.gameNotePlayer = Byte(p, at::kNotePlayer);
    u.gameNoteSide = Byte(p, at::kNoteSide);
    u.gameNoteText = Padded(p, at::kNoteText, 30);
    u.gameNoteMark = Byte(p, at::kNoteMark);
    for (int side = 1; side <= kSides; ++side) u.gameNoteScore[side] = Byte(p, SideAt(at::kNoteScore, side));
    if (!InRange(u.gameNoteSide, 0, 2) || !player(u.gameNotePlayer)) return Refuse("the newest game note names no side or player");
  }
  return {u, {}};
}

}  // namespace halvar::netplay
