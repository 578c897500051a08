// Stand-in bodies of the phrase pickers until each is built.
#include "engine/phrase_pickers.h"

namespace halvar::engine {
void CheckNotSharpToday() {}  // stand-in until built
void PhraseLooksOffToday() {}  // stand-in until built
void PhraseFieldsIt() {}  // stand-in until built
void PhraseCatchIt() {}  // stand-in until built
void PhraseMakesTheCatch() {}  // stand-in until built
void PhraseOutCount() {}  // stand-in until built
void PhraseChasing() {}  // stand-in until built
void PhraseFielderStored() {}  // stand-in until built
void PhraseReachesIn() {}  // stand-in until built
void PhraseGoingBack() {}  // stand-in until built
void PhraseComingIn() {}  // stand-in until built
void PhraseLeaps() {}  // stand-in until built
void PhraseCouldBeTrouble() {}  // stand-in until built
void PhraseDives() {}  // stand-in until built
void PhraseBlooper() {}  // stand-in until built
void PhraseChanceToGetHim() {}  // stand-in until built
void PhraseTryingForSecond() {}  // stand-in until built
void PhraseHoldOn() {}  // stand-in until built
void PhraseBaseHit() {}  // stand-in until built
void PhraseSingle() {}  // stand-in until built
void PhraseApplyTag() {}  // stand-in until built
void PhraseLookAtSecond() {}  // stand-in until built
void PhraseGoingForTwo() {}  // stand-in until built
void PhraseThrowFrom() {}  // stand-in until built
void PhraseFiresTo() {}  // stand-in until built
void PhrasePraiseFielder() {}  // stand-in until built
void PhraseBunt() {}  // stand-in until built
void ResetPhrasePlayFlags() {}  // stand-in until built
std::string StoredPhrase(int) { return {}; }  // stand-in until built
void SetAdjustCrowdLevelHook(std::function<void()>) {}  // stand-in until built
}  // namespace halvar::engine
