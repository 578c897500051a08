// Cuts the byte stream from the other computer into whole messages by the
// fixed length of each keyword. Bytes may arrive cut anywhere; a message is
// handed out only once its last byte is there. A keyword this side does not
// take is a fault: the stream has no marker to find the next message by, so
// the reader takes nothing more and the link must close.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "netplay/catalogue.h"
#include "netplay/frames.h"

namespace halvar::netplay {

class FrameReader {
 public:
  // Reads messages that travel `incoming`.
  explicit FrameReader(Direction incoming) : incoming_(incoming) {}

  // Bytes as they arrived. Ignored once faulted.
  void Feed(std::string_view bytes);

  // The next whole message; none while it is still arriving or after a fault.
  std::optional<Frame> Next();

  bool Faulted() const { return !fault_.empty(); }
  // What was wrong, for a person; empty when nothing was.
  const std::string& Fault() const { return fault_; }

  // Bytes held that no message taken so far has used.
  std::size_t Pending() const { return buffer_.size() - start_; }

 private:
  Direction incoming_;
  std::string buffer_;
  std::size_t start_ = 0;  // where the next message begins in `buffer_`
  std::string fault_;
};

}  // namespace halvar::netplay
