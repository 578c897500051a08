// A call bound when the program is built that a test may send elsewhere for a
// while, to keep a neighbour out of what it checks. The seam names its real
// function where it is defined, so a missing function fails to link; only a
// `ScopedSeam` changes where it goes, and puts it back when it goes out of scope.
//
// `ResetAllState()` leaves seams alone: nothing but a guard changes one, and a
// guard held across a reset must keep its stand-in.
#pragma once

#include <functional>
#include <type_traits>
#include <utility>

namespace halvar::platform {

template <class Signature>
class Seam;

template <class Result, class... Args>
class Seam<Result(Args...)> {
 public:
  using Function = Result (*)(Args...);

  constexpr explicit Seam(Function real) : real_(real) {}
  Seam(const Seam&) = delete;
  Seam& operator=(const Seam&) = delete;

  Result operator()(Args... args) const {
    if (standIn_) return (*standIn_)(std::forward<Args>(args)...);
    return real_(std::forward<Args>(args)...);
  }

 private:
  template <class>
  friend class ScopedSeam;

  Function real_;
  const std::function<Result(Args...)>* standIn_ = nullptr;  // the innermost guard's
};

// Sends `seam` to `standIn` until the guard goes. Guards nest, the inner one
// going first, as scopes and members do.
template <class Signature>
class ScopedSeam {
 public:
  ScopedSeam(Seam<Signature>& seam, std::type_identity_t<std::function<Signature>> standIn)
      : seam_(seam), standIn_(std::move(standIn)), earlier_(std::exchange(seam.standIn_, &standIn_)) {}
  ~ScopedSeam() { seam_.standIn_ = earlier_; }
  ScopedSeam(const ScopedSeam&) = delete;
  ScopedSeam& operator=(const ScopedSeam&) = delete;

 private:
  Seam<Signature>& seam_;
  const std::function<Signature> standIn_;
  const std::function<Signature>* earlier_;
};

template <class Result, class... Args>
ScopedSeam(Seam<Result(Args...)>&, std::type_identity_t<std::function<Result(Args...)>>)
    -> ScopedSeam<Result(Args...)>;

}  // namespace halvar::platform
