// An interface the core asks of a window, a network peer or a test, bound to
// its headless default when the program is built. Only the owner of another
// implementation changes it, by holding a `ScopedBinding` for as long as it
// lives (a game screen, a connected peer, a test case); the binding goes back
// when the guard goes, in whatever order guards go. So it is never null and
// never left pointing at something gone, and there is no setter to forget.
//
// `ResetAllState()` leaves bindings alone: only a guard changes one, and a
// guard held across a reset keeps its implementation in force.
#pragma once

namespace halvar::platform {

template <class Interface>
class ScopedBinding;

template <class Interface>
class Binding {
 public:
  explicit Binding(Interface& headless) : headless_(headless) {}
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  // The innermost guard's implementation, or the headless default.
  Interface& Get() const;

 private:
  friend class ScopedBinding<Interface>;

  Interface& headless_;
  ScopedBinding<Interface>* top_ = nullptr;
};

// Puts `bound` in force for as long as the guard lives.
template <class Interface>
class ScopedBinding {
 public:
  ScopedBinding(Binding<Interface>& binding, Interface& bound)
      : binding_(binding), bound_(bound), earlier_(binding.top_) {
    binding.top_ = this;
  }
  ~ScopedBinding() {
    // A guard that goes before a later one is taken out of the chain where it stands.
    ScopedBinding** link = &binding_.top_;
    while (*link != nullptr && *link != this) link = &(*link)->earlier_;
    if (*link == this) *link = earlier_;
  }
  ScopedBinding(const ScopedBinding&) = delete;
  ScopedBinding& operator=(const ScopedBinding&) = delete;

 private:
  friend class Binding<Interface>;

  Binding<Interface>& binding_;
  Interface& bound_;
  ScopedBinding* earlier_;
};

template <class Interface>
Interface& Binding<Interface>::Get() const {
  return top_ != nullptr ? top_->bound_ : headless_;
}

}  // namespace halvar::platform
