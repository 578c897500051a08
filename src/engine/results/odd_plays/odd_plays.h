// The rare plays the result finder hands to the odd plays: the odd plays with
// the bases empty, the wacky single, the outfield and infield chances, the
// time-out and the oddity on the field; and the registration of them all.
#pragma once

namespace halvar::engine {

// Sets the odd plays' entries of the calls between result subsystems.

// "ODD-BASES-EMPTY-HIT": a single of an odd kind; four times in ten the
// batter then strays off first.
void ResolveOddInfieldHit();
void DescribeOddInfieldSingle();
// The batter, his single already credited, strays off first: safe at first,
// safe at second, or out (true; the out is counted).
bool ResolveOddSingleOffFirst();
// "ODD-BASES-EMPTY-OUT": an unusual ground out.
void ResolveOddGroundOut();
// "ODD-BASES-EMPTY-EXTRA": a double or triple and a try for one more base.
void ResolveOddExtraBaseHit();
// "WACKY-EMPTY-SORGB": a single past the outfielder or a grounder's throw past
// first, and the batter on around the bases one throw at a time.
void ResolveWackySingle();
// "OF-CHANCE" and "IF-CHANCE": the ball is placed and the decision left to
// the chance decisions ("OF-CHANCE-CONTINUE", "IF-CHANCE-CONTINUE").
void ResolveOutfieldChance();
void ResolveInfieldChance();
// "TIME": the swing did not count, time had been called.
void ResolveTimeOut();
// Now and then after a play: an animal or a fan on the field.
void ResolveFieldOddity();

}  // namespace halvar::engine
