// A call a test may point at a stand-in: the call goes through a function
// pointer bound at build time to the real procedure (so a missing procedure
// fails to link), and `ScopedStandIn` swaps it for as long as it lives.
#pragma once

namespace halvar::engine {

using SeamCall = void (*)();

class ScopedStandIn {
 public:
  ScopedStandIn(SeamCall& seam, SeamCall standIn) : seam_(seam), kept_(seam) { seam = standIn; }
  ~ScopedStandIn() { seam_ = kept_; }
  ScopedStandIn(const ScopedStandIn&) = delete;
  ScopedStandIn& operator=(const ScopedStandIn&) = delete;

 private:
  SeamCall& seam_;
  SeamCall kept_;
};

}  // namespace halvar::engine
