// A typed seam: a function-pointer variable whose default is the real
// function, bound when the program is built, so a missing one fails to link.
// A test puts a stand-in in its place for as long as a `ScopedSeam` lives.
#pragma once

namespace halvar::platform {

template <class Fn>
class ScopedSeam {
 public:
  ScopedSeam(Fn& seam, Fn standIn) : seam_(seam), earlier_(seam) { seam_ = standIn; }
  ~ScopedSeam() { seam_ = earlier_; }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

 private:
  Fn& seam_;
  Fn earlier_;
};

}  // namespace halvar::platform
