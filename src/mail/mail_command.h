// halvar-sim send-test-mail: one mail through the league mail settings (or
// those given), the password read from the input.
#pragma once

#include <string>
#include <vector>

namespace halvar::mail {

int SendTestMailCommand(const std::vector<std::string>& args);

}  // namespace halvar::mail
