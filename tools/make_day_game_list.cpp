// Writes the day-game list, data/program/BB-Schedule-Convert, from the season
// schedule texts of 1935 to 2013 (the historical schedules; their credit is in
// data/seasons/README.txt), and prints the day games of each year.
//
// Build and run:
//   ninja -C <build> make_day_game_list
//   <build>/tools/make_day_game_list /work/shared/data/schedules data/program
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "devtools/imports/day_game_list.h"
#include "league/files/schedule.h"

namespace fs = std::filesystem;
namespace im = halvar::devtools::imports;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: make_day_game_list <schedule folder> <output folder>\n");
    return 2;
  }
  std::string error;
  const auto list = im::BuildDayGameList(argv[1], im::kFirstDayGameYear, im::kLastDayGameYear, &error);
  if (!list) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  const fs::path out = fs::path(argv[2]) / std::string(halvar::league::kDayGameListFileName);
  const fs::path part = out.string() + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file.write(list->bytes.data(), static_cast<std::streamsize>(list->bytes.size()));
    if (!file) {
      std::fprintf(stderr, "could not write %s\n", part.string().c_str());
      return 1;
    }
  }
  fs::rename(part, out);
  for (std::size_t i = 0; i < list->perYear.size(); ++i)
    std::printf("%d %lld\n", im::kFirstDayGameYear + static_cast<int>(i), static_cast<long long>(list->perYear[i]));
  std::printf("wrote %s: %lld day games\n", out.string().c_str(), static_cast<long long>(list->records));
  return 0;
}
