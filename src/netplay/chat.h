// The chat between the two users of a link: long texts go out in pieces of at
// most 60 characters, broken at blanks, and each side keeps its conversation.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::netplay {

// The pieces a typed text goes out in: each at most 60 characters, ending at
// the last blank among its first 60 where there is one; trimmed. A text of
// blanks sends nothing.
std::vector<std::string> ChatPieces(std::string_view text);

// The lines a conversation shows: "You>" before this user's own, "Opp>"
// before the other's.
std::string OwnChatLine(std::string_view piece);
std::string OpponentChatLine(std::string_view text);

}  // namespace halvar::netplay
