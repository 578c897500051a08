// Speed of the client taking a head-to-head game's set-up: the whole burst
// (rules, game data, both clubs, two hundred roster places, playoff lines,
// managers, play lines, scorecard texts, fatigue) arriving in network-sized
// pieces, cut into messages, checked and kept, its scratch files written.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "netplay/client_session.h"
#include "netplay/set_up.h"
#include "platform/state_reset.h"

namespace {

using namespace halvar;
using namespace halvar::netplay;

struct NullLink : Link {
  bool Send(std::string_view) override { return true; }
  void Close() override {}
};

struct Keeper : ClientEvents {
  explicit Keeper(SetUpStore& store) : store(store) {}
  void CallAccepted() override {
    std::string error;
    problems += !store.Begin(error);
  }
  void SetUpMessage(const Frame& frame) override { problems += !store.Take(frame).empty(); }
  void PlayerArrived(const PlayerGameData& player) override {
    problems += !store.Take({Keyword::PlayerGameData, PlayerGameDataMessage(player)}).empty();
  }
  SetUpStore& store;
  int problems = 0;
};

std::string Burst() {
  std::vector<std::string> messages = SetUpBurst(2);
  // The game data of a game of clubs 3 at 7, as a host fills it.
  std::string image(665, '\0');
  image[0] = 3;
  image[1] = 7;
  image[2] = 2;
  image[3] = 1;
  image[5] = 1;
  image[48] = 9;
  image[49] = 9;
  image[364] = 1;
  image[365] = 2;
  messages[1] = RecordFrame(Keyword::GameData, {{image, 1000}});
  std::string burst = ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted);
  for (const auto& m : messages) burst += m;
  return burst;
}

void BM_ReadSetUpBurst(benchmark::State& state) {
  platform::ResetAllState();
  const std::string burst = Burst();
  const auto scratch = std::filesystem::temp_directory_path() / ("halvar-bench-setup-" + std::to_string(std::random_device{}()));
  constexpr std::size_t kPiece = 1460;  // a TCP segment's worth
  for (auto _ : state) {
    NullLink link;
    SetUpStore store(scratch);
    Keeper keeper(store);
    ClientSession client(link, keeper, "Bench");
    client.Connecting(0);
    client.Connected(0);
    for (std::size_t at = 0; at < burst.size(); at += kPiece)
      client.BytesArrived(std::string_view(burst).substr(at, kPiece), 1);
    if (!store.Complete() || keeper.problems != 0 || client.Ended()) {
      state.SkipWithError(("the set-up was not taken: " + client.EndReason()).c_str());
      break;
    }
    benchmark::DoNotOptimize(store.ClientSide());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * burst.size()));
  std::filesystem::remove_all(scratch);
  platform::ResetAllState();
}
BENCHMARK(BM_ReadSetUpBurst)->Unit(benchmark::kMillisecond);

}  // namespace
