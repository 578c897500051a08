// halvar-sim: the headless program. Plays and reports on leagues without a screen.
#include <cstdio>
#include <cstring>
#include <string>

#include "league/league_state.h"

int main(int argc, char** argv) {
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0) {
    std::printf("usage: halvar-sim <command> [options]\n");
    return argc < 2 ? 1 : 0;
  }
  std::fprintf(stderr, "halvar-sim: unknown command '%s'\n", argv[1]);
  return 2;
}
