// The damage a journal left on the disk may take, each with what it makes of
// the journal's bytes: the kinds the journal tests damage a journal in.
#pragma once

#include <cstddef>
#include <random>
#include <string>

namespace halvar::testing {

struct JournalDamageKind {
  const char* name;
  std::string (*damage)(const std::string&);
};

inline const JournalDamageKind kJournalDamage[] = {
    {"emptied", [](const std::string&) { return std::string(); }},
    {"halved", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
    {"zeroed", [](const std::string& b) { return std::string(b.size(), '\0'); }},
    {"random bytes",
     [](const std::string& b) {
       std::mt19937 pick(5);
       std::string out(b.size(), '\0');
       for (char& c : out) c = static_cast<char>(pick());
       return out;
     }},
    {"a damaged header",
     [](const std::string& b) {
       std::string out = b;
       for (std::size_t i = 0; i < out.size() && i < 8; ++i) out[i] = static_cast<char>(~out[i]);
       return out;
     }},
    {"bytes appended", [](const std::string& b) { return b + std::string(513, '\x5A'); }},
};

}  // namespace halvar::testing
