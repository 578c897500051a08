// A binding answers with its headless default until a guard puts another in
// force, and whichever guard goes first, the ones still held stay in force.
#include "platform/binding.h"

#include <gtest/gtest.h>

#include <optional>

namespace halvar::platform {
namespace {

struct View {
  explicit View(int id) : id(id) {}
  virtual ~View() = default;
  int id;
};

TEST(BindingTest, GuardsNestAndAnyMayGoFirst) {
  View headless{0}, screen{1}, peer{2};
  Binding<View> binding{headless};
  EXPECT_EQ(binding.Get().id, 0);
  {
    const ScopedBinding<View> inner{binding, screen};
    EXPECT_EQ(binding.Get().id, 1);
  }
  EXPECT_EQ(binding.Get().id, 0);

  // The screen goes while the peer bound after it still lives: the peer stays,
  // and when it goes the headless default is back, not the gone screen.
  std::optional<ScopedBinding<View>> first{std::in_place, binding, screen};
  std::optional<ScopedBinding<View>> second{std::in_place, binding, peer};
  first.reset();
  EXPECT_EQ(binding.Get().id, 2);
  second.reset();
  EXPECT_EQ(binding.Get().id, 0);
}

}  // namespace
}  // namespace halvar::platform
