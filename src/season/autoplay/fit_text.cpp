#include "season/autoplay/fit_text.h"

#include "platform/basic.h"

namespace halvar::season {

std::string FitAtWord(std::string_view text, int room, const std::function<int(std::string_view)>& width) {
  const std::string whole = platform::Trim(text);
  if (width(whole) <= room) return whole;
  // Whole words first: each cut is at a blank, the blanks before it dropped.
  for (std::size_t end = whole.rfind(' '); end != std::string::npos && end > 0; end = whole.rfind(' ', end - 1)) {
    const std::string cut = platform::RTrim(whole.substr(0, end)) + std::string(kEllipsis);
    if (width(cut) <= room) return cut;
  }
  // A first word too long for the room loses its last letters.
  for (std::size_t n = whole.find(' ') == std::string::npos ? whole.size() : whole.find(' '); n > 0; --n) {
    const std::string cut = whole.substr(0, n - 1) + std::string(kEllipsis);
    if (n > 1 && width(cut) <= room) return cut;
  }
  return std::string(kEllipsis);
}

}  // namespace halvar::season
