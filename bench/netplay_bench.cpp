// Speed of the client's reading of a game's set-up burst: the 211 messages
// of about 1.5 million bytes, arriving in pieces the size of a network packet.
#include <benchmark/benchmark.h>

#include <string>

#include "netplay/client_session.h"

namespace {

using namespace halvar::netplay;

class QuietLink : public Link {
 public:
  bool Send(std::string_view) override { return true; }
  void Close() override {}
};

struct Counted : ClientEvents {
  void PlayerArrived(const PlayerGameData&) override { ++players; }
  void GameStart() override { ++starts; }
  int players = 0, starts = 0;
};

std::string SetUpBurst() {
  std::string image(665, '\0');
  image[0] = 3;
  image[1] = 7;
  image[2] = 2;
  image[3] = 1;
  image[5] = 1;
  image[48] = image[49] = 9;
  image[364] = 1;
  image[365] = 2;
  std::string burst = ControlMessage(Keyword::IdRequest) + ControlMessage(Keyword::CallAccepted) +
                      RecordFrame(Keyword::Rules, {}) + RecordFrame(Keyword::GameData, {{image, 1000}}) +
                      RecordFrame(Keyword::TeamGameData, {});
  for (int slot = 1; slot <= 2; ++slot) {
    for (int index = 1; index <= 100; ++index) burst += PlayerGameDataMessage({std::string(1200, 'p'), std::string(5000, 'x'), slot, index});
  }
  burst += RecordFrame(Keyword::PlayerPlayoffData, {}) + RecordFrame(Keyword::Manager1, {}) +
           RecordFrame(Keyword::Manager2, {}) + RecordFrame(Keyword::PregamePlayLines, {}) +
           RecordFrame(Keyword::AtBatTexts, {}) + RecordFrame(Keyword::AtBatTexts, {}) + RecordFrame(Keyword::Tired, {}) +
           RecordFrame(Keyword::Update, {});
  return burst;
}

void BM_ReadSetUpBurst(benchmark::State& state) {
  const std::string burst = SetUpBurst();
  constexpr std::size_t kPacket = 1460;
  for (auto _ : state) {
    QuietLink link;
    Counted events;
    ClientSession client(link, events, "Bench");
    client.Connecting(0);
    client.Connected(0);
    for (std::size_t at = 0; at < burst.size(); at += kPacket) client.BytesArrived(std::string_view(burst).substr(at, kPacket), 0);
    if (events.players != 200 || events.starts != 1) state.SkipWithError("the burst was not read whole");
    benchmark::DoNotOptimize(events.players);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * burst.size()));
}
BENCHMARK(BM_ReadSetUpBurst)->Unit(benchmark::kMillisecond);

}  // namespace
