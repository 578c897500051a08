// `halvar-sim park N [--year Y]` (one park as the ballpark editor shows it)
// and `park-import FOLDER [--layouts] [--photos] [--info] [--factors Y1-Y2]`.
#pragma once

#include <string>
#include <vector>

namespace halvar::maintenance {

int ParkCommand(const std::vector<std::string>& args);
int ParkImportCommand(const std::vector<std::string>& args);

}  // namespace halvar::maintenance
