// Fuzz target of the game exchange file's check: the input is a whole file,
// checked for a league of eight clubs and a hundred scheduled games. A crash, a
// hang or a sanitizer report is a finding.
#include <cstdint>
#include <string_view>

#include "exchange/exchange_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const halvar::exchange::LeagueFacts facts{[](int team) { return team >= 1 && team <= 8; }, 100};
  const auto check =
      halvar::exchange::CheckExchangeFile(std::string_view(reinterpret_cast<const char*>(data), size), facts);
  return check.problems.empty() ? 0 : 0;
}
