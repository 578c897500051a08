// The formulas' quiet end: a missing record, an index or a count out of range
// stops a stat line where it stands, and the texts written so far stay.
#pragma once

#include <stdexcept>

#include "platform/basic.h"

namespace halvar::formulas::detail {

// A record the slot tables do not hold for the selection.
struct MissingRecord {};

template <class T>
T& Need(T* p) {
  if (!p) throw MissingRecord{};
  return *p;
}

// Runs `body`, ending quietly at any of the stat lines' run-time faults.
template <class Body>
void Quietly(Body&& body) {
  try {
    body();
  } catch (const platform::OverflowError&) {
  } catch (const std::out_of_range&) {
  } catch (const MissingRecord&) {
  }
}

}  // namespace halvar::formulas::detail
