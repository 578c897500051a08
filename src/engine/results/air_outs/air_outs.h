// The air-ball out results: fly, line and pop outs, foul balls and the
// dropped fly, pop-up and foul pop-up, with the narrations they tell their
// catches and drops by.
#pragma once

namespace halvar::engine {

// The result procedures, one per result code.
void ResolveFlyOut();        // "FO"
void ResolveLineOut();       // "LO"
void ResolvePopOut();        // "PO"
void ResolvePopOutError();   // "POE"
void ResolveFoulBall();      // "FOUL"
void ResolveFoulError();     // "FOULE"
void ResolveFlyBallError();  // "FOE"

// The narrations the results call.
void DescribeOutfieldCatch();       // the catch of a fly out
void DescribeLineDriveCatch();      // the catch of an ordinary liner
void DescribeBlooperCatch();        // the catch of a soft liner or blooper
void ResolveLineDriveTriplePlay();  // a line out turned into a triple play
void DescribePopUpNearTheStands();  // a pop-up caught in foul ground by the stands
void DescribeDroppedFlyBall();      // the chase and the drop of a fly-ball error


}  // namespace halvar::engine
