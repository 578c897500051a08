// The result finder's frame: its stages in order, its modes and its tail.
#include "engine/finder.h"

#include <memory>

#include "engine/finder_stages.h"

namespace halvar::engine {

namespace {
std::unique_ptr<FinderState>& Instance() {
  static std::unique_ptr<FinderState> state = std::make_unique<FinderState>();
  return state;
}
}  // namespace

FinderState& Finder() { return *Instance(); }

void ClearFinderState() { Instance() = std::make_unique<FinderState>(); }

void FindResult() {}  // stand-in until built

}  // namespace halvar::engine
