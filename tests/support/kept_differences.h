// Whether a check of the kept values found `value` differing from its fresh value.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/kept_check.h"

namespace halvar::testing {

inline bool DiffersNamed(const std::vector<std::string>& differences, platform::kept::Kept value) {
  const std::string prefix = std::string(platform::kept::NameOf(value)) + ": ";
  return std::any_of(differences.begin(), differences.end(),
                     [&](const std::string& d) { return d.compare(0, prefix.size(), prefix) == 0; });
}

}  // namespace halvar::testing
