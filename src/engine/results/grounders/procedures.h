// The procedures of the ground-ball plays that call one another: the
// situation plays, the throw and error sub-plays, the double and force plays,
// the phrase pickers and the branches of the close play.
#pragma once

namespace halvar::engine::grounders {

// --- the throw to first and the errors on it ---
void PlayThrowToFirst();
void DecideThrowingError();
void ChargeThrowingError();
void TakeBackThrowingError();
void DecideDroppedThrow();
void ChargeDroppedThrowError();

// --- the plays by base situation ---
void BringHomeRunnerOnContact();
void PlayBuntOut();
void PlayGrounderBasesEmpty();
void PlayGrounderRunnerOnSecond();
void PlayGrounderRunnerOnThird();
void PlayGrounderRunnersOnSecondAndThird();

// --- double plays and force plays ---
void PlayDoublePlay();
void PlayForceGrounder();
void ChooseThrowBase();
void PlayBatterOutAtFirst();
void PlayForceAtBase();

// --- the special grounders of the entry ---
void ResolveBatterTouchesBunt();
void ResolvePoppedBuntOut();
void ResolveGrounderTriplePlay();

// --- throw phrases (the base-running decisions and odd plays reach the
// shared ones through the cross calls) ---
void PhraseStoredOutAtFirst();
void PhraseToFirst();
void PhraseThrowToSecond();
void PhraseThrowToThird();
void PhraseTossToSecond();
void PhraseTossToThird();
void PhraseOutCall();
void PhraseDroppedThrow();
// After a stored phrase: one time in two a line that opens with "he" loses it.
void DropLeadingHe();

// --- the ground-ball error ---
void TellErrorOnThrowToSecond();
void TellFieldingError();
void AdvanceOnGroundBallError();

// --- the close play at first ---
void ResolveBangBangSafe();
void FinishInfieldSingle();
void ResolveBangBangOut();
void ResolveRaceToTheBag();

}  // namespace halvar::engine::grounders
