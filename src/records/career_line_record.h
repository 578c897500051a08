// One player's career in an encyclopedia's career file: the sums of his
// seasons' replay lines, 311 bytes of fields at the start of a 1200-byte record.
// The rest of the record carries the public person key the seasons were
// joined on (blank when none) and zeros.
#pragma once

#include <array>
#include <cstdint>

#include "records/codec.h"

namespace halvar::records {

namespace career_line {
// Distance between records in the file, equal here to the image size kSize, whereas EraRecord
// keeps a 184-byte image in a 300-byte record. With the two equal, the image holds the tail behind
// the fields as well. kLayout is checked against kSize alone, so a change of length has to be made
// in both constants.
inline constexpr std::size_t kRecordLength = 1200;
inline constexpr std::size_t kSize = 1200;
inline constexpr int kPositions = 9;  // 1 P to 9 RF
inline constexpr std::uint8_t kLineSetUp = 99;

using Long = At<std::int32_t>;
using Positions = Integers<kPositions>;

// Get returns all 15 characters, padding included, so a comparison has to allow for trailing
// blanks. Set cuts a longer name to 15.
inline constexpr TextAt<15> FirstName{0};
inline constexpr TextAt<15> LastName{15};
inline constexpr TextAt<15> ShortName{30};
// Fields are packed without alignment, so this two-byte number starts at an odd offset. LoadLE and
// StoreLE copy the bytes with memcpy, which makes that legal; a cast to an int16_t pointer would
// not be.
inline constexpr Integer BirthYear{45};
inline constexpr TextAt<1> Bats{47};
inline constexpr TextAt<1> Throws{48};
inline constexpr Long Games{49};
inline constexpr Long AtBats{53};
inline constexpr Long Hits{57};
// Set narrows with a plain static_cast, so a sum kept in an Integer has to fit 32767 before it is
// stored. The Long fields take larger totals.
inline constexpr Integer Doubles{61};
inline constexpr Integer Triples{63};
inline constexpr Integer HomeRuns{65};
inline constexpr Long Walks{67};
inline constexpr Long Strikeouts{71};
inline constexpr Integer SacrificeHits{75};
inline constexpr Integer SacrificeFlies{77};
inline constexpr Long RunsBattedIn{79};
inline constexpr Long Runs{83};
inline constexpr Integer StolenBases{87};
inline constexpr Integer CaughtStealing{89};
inline constexpr Long HitByPitch{91};
inline constexpr Integer GroundedIntoDoublePlays{95};
inline constexpr Long PitcherGames{97};
inline constexpr Long GamesStarted{101};
// Counting outs keeps thirds of an inning exact in an integer: 6 1/3 innings are 19 outs.
inline constexpr Long OutsPitched{105};
inline constexpr Integer Wins{109};
inline constexpr Integer Losses{111};
inline constexpr Integer Saves{113};
inline constexpr Integer CompleteGames{115};
inline constexpr Integer Shutouts{117};
inline constexpr Long HitsAllowed{119};
inline constexpr Long AtBatsAgainst{123};
inline constexpr Integer DoublesAllowed{127};
inline constexpr Integer TriplesAllowed{129};
inline constexpr Integer HomeRunsAllowed{131};
inline constexpr Long WalksAllowed{133};
inline constexpr Long StrikeoutsPitched{137};
inline constexpr Integer SacrificeHitsAllowed{141};
inline constexpr Integer SacrificeFliesAllowed{143};
inline constexpr Long RunsBattedInAllowed{145};
inline constexpr Long RunsAllowed{149};
inline constexpr Long EarnedRuns{153};
inline constexpr Integer HitBatsmen{157};
inline constexpr Integer IntentionalWalksAllowed{159};
// Positions count from 1 and the index is not range-checked. Position 9 is at 161 + 8 * 2 = 177
// and ends at 179, where the errors begin; an index of 10 would read the errors of position 1.
inline constexpr Positions GamesAtPosition{161};
inline constexpr Positions ErrorsAtPosition{179};
inline constexpr Positions DoublePlaysAtPosition{197};
inline constexpr Positions TriplePlaysAtPosition{215};
inline constexpr Positions PutoutsAtPosition{233};
inline constexpr Positions AssistsAtPosition{251};
inline constexpr Positions GreatPlaysAtPosition{269};
inline constexpr Positions GamesStartedAtPosition{287};
inline constexpr Integer PassedBalls{305};  // the builder leaves it zero
inline constexpr Byte LineMark{307};
inline constexpr TextAt<3> TeamAbbreviation{308};  // blank in a player career
inline constexpr std::size_t kFieldsEnd = 311;
// A new image is all zero bytes, so a missing key reads as blanks only after Set has been called
// with an empty text.
inline constexpr TextAt<12> PersonKey{311};

// Entries must stand in offset order, because Contiguous compares each offset with the running sum
// of the widths before it. A new field takes its bytes from the front of the reserved tail: a
// four-byte one at 323 moves both numbers in Reserved to 327.
inline constexpr std::array kLayout = {
    Spec("FirstName", FirstName),
    Spec("LastName", LastName),
    Spec("ShortName", ShortName),
    Spec("BirthYear", BirthYear),
    Spec("Bats", Bats),
    Spec("Throws", Throws),
    Spec("Games", Games),
    Spec("AtBats", AtBats),
    Spec("Hits", Hits),
    Spec("Doubles", Doubles),
    Spec("Triples", Triples),
    Spec("HomeRuns", HomeRuns),
    Spec("Walks", Walks),
    Spec("Strikeouts", Strikeouts),
    Spec("SacrificeHits", SacrificeHits),
    Spec("SacrificeFlies", SacrificeFlies),
    Spec("RunsBattedIn", RunsBattedIn),
    Spec("Runs", Runs),
    Spec("StolenBases", StolenBases),
    Spec("CaughtStealing", CaughtStealing),
    Spec("HitByPitch", HitByPitch),
    Spec("GroundedIntoDoublePlays", GroundedIntoDoublePlays),
    Spec("PitcherGames", PitcherGames),
    Spec("GamesStarted", GamesStarted),
    Spec("OutsPitched", OutsPitched),
    Spec("Wins", Wins),
    Spec("Losses", Losses),
    Spec("Saves", Saves),
    Spec("CompleteGames", CompleteGames),
    Spec("Shutouts", Shutouts),
    Spec("HitsAllowed", HitsAllowed),
    Spec("AtBatsAgainst", AtBatsAgainst),
    Spec("DoublesAllowed", DoublesAllowed),
    Spec("TriplesAllowed", TriplesAllowed),
    Spec("HomeRunsAllowed", HomeRunsAllowed),
    Spec("WalksAllowed", WalksAllowed),
    Spec("StrikeoutsPitched", StrikeoutsPitched),
    Spec("SacrificeHitsAllowed", SacrificeHitsAllowed),
    Spec("SacrificeFliesAllowed", SacrificeFliesAllowed),
    Spec("RunsBattedInAllowed", RunsBattedInAllowed),
    Spec("RunsAllowed", RunsAllowed),
    Spec("EarnedRuns", EarnedRuns),
    Spec("HitBatsmen", HitBatsmen),
    Spec("IntentionalWalksAllowed", IntentionalWalksAllowed),
    Spec("GamesAtPosition", GamesAtPosition),
    Spec("ErrorsAtPosition", ErrorsAtPosition),
    Spec("DoublePlaysAtPosition", DoublePlaysAtPosition),
    Spec("TriplePlaysAtPosition", TriplePlaysAtPosition),
    Spec("PutoutsAtPosition", PutoutsAtPosition),
    Spec("AssistsAtPosition", AssistsAtPosition),
    Spec("GreatPlaysAtPosition", GreatPlaysAtPosition),
    Spec("GamesStartedAtPosition", GamesStartedAtPosition),
    Spec("PassedBalls", PassedBalls),
    Spec("LineMark", LineMark),
    Spec("TeamAbbreviation", TeamAbbreviation),
    Spec("PersonKey", PersonKey),
    Reserved(323, kSize - 323),
};
// Catches a changed type as well as a wrong offset: with Games as an Integer, the running sum
// would be 51 where AtBats says 53, and the build would stop.
static_assert(Contiguous(kLayout, kSize));
// The layout check does not look at kFieldsEnd, so this ties it to the last line field: 308 + 3 =
// 311.
static_assert(TeamAbbreviation.offset + 3 == kFieldsEnd);
}  // namespace career_line

// Starts out zeroed and copies by value, and equality compares all 1200 bytes, the reserved tail
// included.
struct CareerLineRecord : Image<career_line::kSize> {
  static constexpr std::size_t kRecordLength = career_line::kRecordLength;
};

}  // namespace halvar::records
