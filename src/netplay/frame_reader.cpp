#include "netplay/frame_reader.h"

#include "platform/basic.h"
#include "platform/encoding.h"

namespace halvar::netplay {

void FrameReader::Feed(std::string_view bytes) {
  if (Faulted()) return;
  // Drop what was taken once it is most of the buffer, so a long game's
  // stream never piles up behind the next message.
  if (start_ > 0 && start_ >= buffer_.size() / 2) {
    buffer_.erase(0, start_);
    start_ = 0;
  }
  buffer_.append(bytes);
}

std::optional<Frame> FrameReader::Next() {
  if (Faulted() || Pending() < kKeywordWidth) return std::nullopt;
  const std::string_view waiting = std::string_view(buffer_).substr(start_);
  const std::string_view field = waiting.substr(0, kKeywordWidth);
  const auto entry = FindKeyword(incoming_, platform::RTrimmedView(field));
  if (!entry) {
    // In the code page of the program's other messages, as the link's end is told with them.
    fault_ = "The other computer sent a message this program does not take (\"" +
             platform::Utf8ToCp1252(PeerText(field)) + "\"); the connection is closed.";
    return std::nullopt;
  }
  if (waiting.size() < entry->totalLength) return std::nullopt;
  Frame frame{entry->keyword, std::string(waiting.substr(0, entry->totalLength))};
  start_ += entry->totalLength;
  return frame;
}

}  // namespace halvar::netplay
