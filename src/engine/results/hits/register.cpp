// The hit results' place in the dispatch and in the calls between result subsystems.
#include "engine/pitch/result_dispatch.h"
#include "engine/results/common/cross_calls.h"
#include "engine/results/hits/hits.h"

namespace halvar::engine {

void RegisterHitResults() {
  RegisterResultProcedure(ResultCode::Single, &ResolveSingle);
  RegisterResultProcedure(ResultCode::Double, &ResolveDouble);
  RegisterResultProcedure(ResultCode::Triple, &ResolveTriple);
  RegisterResultProcedure(ResultCode::HomeRun, &ResolveHomeRun);
}

void SetHitCrossCalls() {
  auto& calls = CrossCalls();
  calls.AnnounceHitStreak = &AnnounceHitStreak;
  calls.DescribeBallDroppingIn = &DescribeBallDroppingIn;
  calls.DescribeCollisionTrickle = &DescribeCollisionTrickle;
  calls.DescribeCutOff = &DescribeCutOff;
  calls.DescribeExtraBaseHit = &DescribeExtraBaseHit;
  calls.DescribeFieldersCollide = &DescribeFieldersCollide;
  calls.DescribeTripleFlyBall = &DescribeTripleFlyBall;
  calls.DescribeTripleLineDrive = &DescribeTripleLineDrive;
  calls.DescribeWallCarom = &DescribeWallCarom;
  calls.SetDoubleFielder = &SetDoubleFielder;
}

}  // namespace halvar::engine
