// The phrase pickers: the small writers that put the words of a play into the
// play-by-play lines (fielding, catching, chasing, hitting, throwing, tagging,
// running and bunting), and the remark on a pitcher who is not sharp today.
// Each reads the game state and the per-play flags and writes lines; none
// takes arguments or sets a cue.
#pragma once

#include <string>
#include <string_view>

#include "platform/binding.h"

namespace halvar::engine {

// A variant of stored phrase group `group`, drawn with RandomSpread.
std::string StoredPhrase(int group);
// The same draw as a view of the league's phrase table, valid until the
// phrases are loaded again.
std::string_view StoredPhraseView(int group);

// A stored phrase after its subject: "he" and "boots it!" read "he boots
// it!"; a phrase that has a subject of its own ("he kicks it!", "an error,
// he boots it!", "it clanks off him!") stands as it is.
std::string WithSubject(std::string_view subject, std::string_view phrase);

// The sound module as the phrasing sees it: the crowd-level adjustment after a
// catch or an out, unless the game is played unseen. The silent default does
// nothing; a screen with sound puts the sound module's in force while it lives.
struct CrowdNoise {
  virtual ~CrowdNoise() = default;
  virtual void AdjustCrowdLevel() {}
};
platform::Binding<CrowdNoise>& CrowdNoiseBinding();


// --- not sharp today ---
void CheckNotSharpToday();
void PhraseLooksOffToday();

// --- the grounder fielding phrase ---
void PhraseFieldsIt();

// --- catch and out count ---
void PhraseCatchIt();
void PhraseMakesTheCatch();
void PhraseOutCount();

// --- fielder chase ---
void PhraseChasing();
void PhraseFielderStored();
void PhraseReachesIn();
void PhraseGoingBack();
void PhraseComingIn();
void PhraseLeaps();
void PhraseCouldBeTrouble();
void PhraseDives();
void PhraseBlooper();

// --- hit, throw, tag and running ---
void PhraseChanceToGetHim();
void PhraseTryingForSecond();
void PhraseHoldOn();
void PhraseBaseHit();
void PhraseSingle();
void PhraseApplyTag();
void PhraseLookAtSecond();
void PhraseGoingForTwo();
void PhraseThrowFrom();
void PhraseFiresTo();
void PhrasePraiseFielder();  // the fielder of the ball

// --- bunts ---
void PhraseBunt();

}  // namespace halvar::engine
