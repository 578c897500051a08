#include "netplay/timeouts.h"

#include <array>

namespace halvar::netplay {
namespace {

constexpr Milliseconds kSecond = 1000;

// A shown play takes seconds; the user-paced waits (accepting, setting a game
// up, a manager's call or base-running answer, whose window may have no
// countdown) get minutes.
constexpr std::array<WaitLimit, kWaitKinds> kLimits{{
    {Wait::Connect, "the host computer to answer", 20 * kSecond},
    {Wait::Identification, "the other computer to say who it is", 30 * kSecond},
    {Wait::Acceptance, "the host to accept the call", 300 * kSecond},
    {Wait::SetUp, "the host to send the game", 900 * kSecond},
    {Wait::Send, "the play to leave this computer", 60 * kSecond},
    {Wait::ClientViewedPlay, "the other computer to show the play", 120 * kSecond},
    {Wait::BaseCoachChoice, "the other manager's base-running answer", 600 * kSecond},
    {Wait::ClientGotReplay, "the other computer to show the replay review", 120 * kSecond},
    {Wait::Caller, "someone to call", 600 * kSecond},
    {Wait::OpponentReady, "the other manager's starting lineup", 600 * kSecond},
    {Wait::PlayCall, "the other manager's play call", 600 * kSecond},
    // The host itself waits on the client's manager up to its own limit.
    {Wait::NextPlay, "the host's next play", 900 * kSecond},
    // A message is sent whole at once: one cut short is not waited on for
    // the length of whatever wait is open (the set-up's is a quarter hour).
    {Wait::MessageRest, "the rest of a message it began to send", 30 * kSecond},
}};

constexpr bool InEnumOrder() {
  for (std::size_t i = 0; i < kLimits.size(); ++i) {
    if (static_cast<std::size_t>(kLimits[i].wait) != i) return false;
  }
  return true;
}
static_assert(InEnumOrder());

}  // namespace

const WaitLimit& Limit(Wait wait) { return kLimits[static_cast<std::size_t>(wait)]; }

}  // namespace halvar::netplay
