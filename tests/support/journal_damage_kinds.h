// The damage a journal left on the disk may take, each with what it makes of
// the journal's bytes: the kinds the journal tests damage a journal in.
#pragma once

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
};

}  // namespace halvar::testing
