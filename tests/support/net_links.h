// The head-to-head doubles of the tests: a link that keeps every message
// whole, and a pump whose clock stands still.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "netplay/link.h"
#include "netplay/net_game.h"

namespace halvar::testing {

struct WholeLink : netplay::Link {
  bool Send(std::string_view message) override {
    sent.emplace_back(message);
    return true;
  }
  void Close() override {}
  std::vector<std::string> Keywords() const {
    std::vector<std::string> words;
    for (const auto& m : sent) words.push_back(m.substr(0, 20));
    return words;
  }
  std::vector<std::string> sent;
};

struct StillPump : netplay::EventPump {
  netplay::Milliseconds Now() override { return 0; }
  void RunEvents(netplay::Milliseconds) override {}
};

}  // namespace halvar::testing
