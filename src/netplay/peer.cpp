/*
 * Runs one end of a link up to its single end. Read passes arriving bytes through the reader to
 * Handle, Tick checks the waits against the caller's clock, and Refuse counts messages not
 * applied. Timeouts, faults and closings meet in End, after which these calls do nothing more.
 */
#include "netplay/peer.h"

namespace halvar::netplay {

void Peer::Tick(Milliseconds now) {
  if (ended_) return;
  for (int i = 0; i < kWaitKinds; ++i) {
    if (deadline_[i] && now >= *deadline_[i]) {
      End("The other computer did not answer in time (waiting for " + std::string(Limit(static_cast<Wait>(i)).what) +
          "); the connection is closed.");
      return;
    }
  }
}

bool Peer::Send(std::string_view message) {
  if (ended_) return false;
  if (!link_.Send(message)) {
    End("The connection to the other computer is gone.");
    return false;
  }
  return true;
}

void Peer::Disconnect(const std::string& why) { End(why); }

void Peer::Closed() { End("The other computer closed the connection."); }

void Peer::Read(std::string_view bytes, Milliseconds now) {
  if (ended_) return;
  reader_.Feed(bytes);
  bool taken = false;
  while (!ended_) {
    auto frame = reader_.Next();
    if (!frame) break;
    taken = true;
    Handle(*frame, now);
  }
  // Handle may have ended the link inside the loop; a wait started now would leave a deadline on a
  // closed link.
  if (ended_) return;
  if (reader_.Faulted()) {
    End(reader_.Fault());
    return;
  }
  // A message begun is waited on from its first bytes; one that came whole
  // with the next begun behind it starts the wait again.
  if (reader_.Pending() == 0) EndWait(Wait::MessageRest);
  else if (taken || !Waiting(Wait::MessageRest)) StartWait(Wait::MessageRest, now);
  ArrivalDone(now);
}

void Peer::Refuse(const std::string& why) {
  if (ended_) return;
  ++refused_;
  Refused(why);
  // Refusals 1 to 32 leave the link open; the 33rd closes it.
  if (refused_ > kMostRefusedMessages) End("The other computer sent too many messages this program refused; the connection is closed.");
}

void Peer::End(const std::string& why) {
  if (ended_) return;
  // Set before Close and LinkEnded, so a call that comes back here from either returns at once.
  ended_ = true;
  endReason_ = why;
  deadline_.fill(std::nullopt);
  link_.Close();
  LinkEnded(why);
}

}  // namespace halvar::netplay
