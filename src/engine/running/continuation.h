// The continuation seam: a result procedure that cannot finish its play
// without a decision leaves a continuation word in ContinuationCode; the
// decision procedure that the word names settles the play, either after the
// presenter has shown the play's lines or at once when nobody watches.
// Decision procedures register here under their word.
#pragma once

#include <functional>
#include <span>
#include <string_view>

namespace halvar::engine {

namespace continuation {
inline constexpr std::string_view kNone = "N";
inline constexpr std::string_view kFirstAndThirdSteal = "STEAL-13";
inline constexpr std::string_view kWildPitchRunners = "CONTINUE-BALL-WP";
inline constexpr std::string_view kPassedBallRunners = "CONTINUE-BALL-PB";
inline constexpr std::string_view kGroundBall = "GB-CONTINUE";
inline constexpr std::string_view kFlyOut = "FO-CONTINUE";
inline constexpr std::string_view kSingle = "S-CONTINUE";
inline constexpr std::string_view kDouble = "D-CONTINUE";
inline constexpr std::string_view kStretchSingle = "STRETCH-S";
inline constexpr std::string_view kStretchDouble = "STRETCH-D";
inline constexpr std::string_view kStretchTriple = "STRETCH-T";
inline constexpr std::string_view kOutfieldChance = "OF-CHANCE-CONTINUE";
inline constexpr std::string_view kInfieldChance = "IF-CHANCE-CONTINUE";
}  // namespace continuation

// The words in the order the resumption compares them.
std::span<const std::string_view> ContinuationWords();
bool IsContinuationWord(std::string_view word);

// Sets (or, with an empty function, removes) the decision procedure of a
// word; false for a word that is not one of ContinuationWords. Both wild-pitch
// words name one procedure, which tells them apart by ResultCode.
bool RegisterContinuationProcedure(std::string_view word, std::function<void()> procedure);
// Empties the table and forgets the words already reported missing.
void ClearContinuationProcedures();
// Forgets the words already reported, so a new game reports them again.
void ForgetReportedContinuations();

// The resumption, after the play's lines (nothing on a head-to-head client,
// where the host resumes): RunnerSent "N", RunnerSentHome empty, ThrowHome
// "N", ActiveContinuation the word, then the procedure of the word. A word
// outside the table ("N" included) runs nothing. A word of the table with no
// procedure registered leaves the runners where they stand, sets the word
// back to "N" (nothing can settle it) and is reported once, by name.
void ResumeContinuation();

// Nobody sees the play (a screenless step or a game played unseen to its
// end): a result then settles its continuation at once.
bool NobodyWatchesPlay();
// The quick zoom is playing ahead, which some results also settle at once.
bool ZoomingAhead();

// Settles a pending word now: the resumption, then the word back to "N".
void SettleContinuationAtOnce();
// What every result procedure calls last: settles the pending word at once
// when nobody watches (also while zooming ahead when `whileZooming`); true
// when it did.
bool SettleContinuationIfUnwatched(bool whileZooming = false);

}  // namespace halvar::engine
