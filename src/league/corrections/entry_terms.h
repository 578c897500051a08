// The terms of the sectioned correction lists: a row "KEYFORM","KEY",term,...
//
// Key forms: joined / JOINED (first name then last name, trimmed, as stored /
// upper-cased), spaced / SPACED (with one blank between), short / SHORT,
// first / FIRST, last / LAST (one trimmed field), city (the trimmed team city),
// none (every player).
// Terms with ":=", ":>=" or ":<=" are patch steps (set, raise to at least,
// lower to at most), optionally guarded: "Fielding9.Games=0?Fielding9.Putouts:=68"
// (guards joined by '&', tested when their step is reached); bare words are
// computed steps (BattingTotals, PitchingTotals, BattersFaced, EstimateSplits,
// ClearPositions, ClearBattingSplits); every other term is a qualifier
// ("Year=1974", "TeamYear<=1969", "City=Cleveland", "City7=Chicago", "Corrections<>99").
// Field names: the player record's own (FirstName, Bats, Age, OutfieldArm,
// RangeRating6, InactiveStartMonth1, PositionDepthRank2.1, ...) and real
// statistic fields: Batting1.Hits (1 and 4 the real lines), PitchingAllowed4.AtBats,
// BattingTotals.Walks, PitchingTotals.Hits, BattingExtra.Games, Pitching.Wins,
// Fielding3.Errors (position 1 to 9).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "league/corrections/entries.h"

namespace halvar::league::corrections::lists {

std::optional<FieldRef> ParseField(std::string_view name);
// One term of a row; `error` says why it was refused.
std::optional<Condition> ParseCondition(std::string_view term, std::string& error);
std::optional<Action> ParseAction(std::string_view term, std::string& error);
// A row "KEYFORM","KEY",terms...; with `keyOnly` the row is "KEY",terms... and
// the key form is `keyOnlyForm`.
std::optional<Entry> ParseEntry(const std::vector<std::string>& values, std::string& error, bool keyOnly = false,
                                KeyForm keyOnlyForm = KeyForm::None);

}  // namespace halvar::league::corrections::lists
