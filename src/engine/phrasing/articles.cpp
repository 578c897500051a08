// The article before a number read out in a line.
#include "engine/phrasing/articles.h"

#include <cctype>

namespace halvar::engine {

std::string_view ArticleBefore(long long number) {
  if (number < 0) number = -number;
  // The group read first: 8 of 8,500, 18 of 18,000, 800 of 800,000.
  while (number >= 1000) number /= 1000;
  const bool vowel = number == 8 || number == 11 || number == 18 || (number >= 80 && number <= 89) ||
                     (number >= 800 && number <= 899);
  return vowel ? "an" : "a";
}

std::string_view ArticleBefore(std::string_view written) {
  std::size_t k = 0;
  while (k < written.size() && written[k] == ' ') ++k;
  written.remove_prefix(k);
  const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
  // An average read by its thousandths: ".833" is "eight thirty-three", ".083" "oh eighty-three".
  if (written.size() >= 2 && written[0] == '.' && digit(written[1])) {
    if (written[1] == '0') return "an";
    written.remove_prefix(1);
  }
  long long whole = 0;
  std::size_t digits = 0;
  for (char c : written) {
    if (c == ',') continue;
    if (!digit(c)) break;
    whole = whole * 10 + (c - '0');
    if (++digits > 15) break;
  }
  return digits == 0 ? std::string_view("a") : ArticleBefore(whole);
}

}  // namespace halvar::engine
