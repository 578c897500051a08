// What both ends of a head-to-head link share: the reader, the waits with
// their deadlines, the count of refused messages, and the end of the link.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "netplay/frame_reader.h"
#include "netplay/link.h"
#include "netplay/timeouts.h"

namespace halvar::netplay {

// More refused messages than this in one link means the other computer is not
// playing the game: the link closes rather than refuse them forever.
inline constexpr int kMostRefusedMessages = 32;

class Peer {
 public:
  Peer(Link& link, Direction incoming) : link_(link), reader_(incoming) {}
  virtual ~Peer() = default;

  bool Ended() const { return ended_; }
  const std::string& EndReason() const { return endReason_; }
  bool Waiting(Wait wait) const { return deadline_[Index(wait)].has_value(); }
  int RefusedCount() const { return refused_; }

  // Ends every wait whose time is up, and the link with it.
  void Tick(Milliseconds now);

  // Sends a whole message; a link that is gone ends the session.
  bool Send(std::string_view message);

  // This side ends the link (the user's Disconnect, the window closed).
  void Disconnect(const std::string& why);
  // The other end closed the connection.
  void Closed();

 protected:
  void StartWait(Wait wait, Milliseconds now) { deadline_[Index(wait)] = now + Limit(wait).limit; }
  void EndWait(Wait wait) { deadline_[Index(wait)].reset(); }
  // Takes in the bytes and hands each whole message to `Handle`.
  void Read(std::string_view bytes, Milliseconds now);
  // A message not applied; too many end the link.
  void Refuse(const std::string& why);
  void End(const std::string& why);

  virtual void Handle(const Frame& frame, Milliseconds now) = 0;
  virtual void ArrivalDone(Milliseconds) {}
  virtual void Refused(const std::string&) {}
  virtual void LinkEnded(const std::string&) {}

  Link& link_;

 private:
  static std::size_t Index(Wait wait) { return static_cast<std::size_t>(wait); }

  FrameReader reader_;
  std::array<std::optional<Milliseconds>, kWaitKinds> deadline_{};
  int refused_ = 0;
  bool ended_ = false;
  std::string endReason_;
};

}  // namespace halvar::netplay
