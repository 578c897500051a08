/*
 * Cuts typed chat into pieces for sending and puts the speaker's mark on the lines shown.
 */
#include "netplay/chat.h"

#include "netplay/messages.h"
#include "platform/basic.h"

namespace halvar::netplay {

std::vector<std::string> ChatPieces(std::string_view text) {
  std::vector<std::string> pieces;
  std::string rest = platform::Trim(text);
  while (!rest.empty()) {
    std::size_t cut = rest.size();
    if (rest.size() > static_cast<std::size_t>(kChatWidth)) {
      // The search starts at the 60th character. A blank there gives a cut of 60 and a piece of 59
      // after trimming; with no blank the word itself is cut at 60.
      const std::size_t blank = rest.rfind(' ', kChatWidth - 1);
      cut = blank == std::string::npos ? kChatWidth : blank + 1;
    }
    pieces.push_back(platform::Trim(std::string_view(rest).substr(0, cut)));
    rest = platform::Trim(std::string_view(rest).substr(cut));
  }
  return pieces;
}

std::string OwnChatLine(std::string_view piece) { return "You>" + std::string(piece); }

std::string OpponentChatLine(std::string_view text) { return "Opp>" + std::string(text); }

}  // namespace halvar::netplay
