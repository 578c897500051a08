// Fuzz targets of the head-to-head readers: the input is what the other
// computer sends, cut into arrivals of sizes the input's first byte picks, fed
// to a session at the point where the most messages are taken. A crash, a
// hang or a sanitizer report is a finding. HALVAR_FUZZ_TARGET names the end.
#include <cstdint>
#include <string>
#include <string_view>

#include "netplay/client_session.h"
#include "netplay/host_session.h"
#include "netplay/net_game.h"
#include "netplay/stats_messages.h"

namespace {

using namespace halvar::netplay;

class QuietLink : public Link {
 public:
  bool Send(std::string_view) override { return !closed; }
  void Close() override { closed = true; }
  bool closed = false;
};

// Feeds `bytes` in pieces of 1 to 256 bytes, the sizes turning with `seed`.
template <class Session>
void FeedInPieces(Session& session, std::string_view bytes, std::uint8_t seed) {
  std::size_t at = 0;
  Milliseconds now = 0;
  while (at < bytes.size() && !session.Ended()) {
    const std::size_t piece = 1 + (seed = static_cast<std::uint8_t>(seed * 37 + 11));
    session.BytesArrived(bytes.substr(at, piece), now);
    at += piece;
    now += 10;
    session.Tick(now);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  QuietLink link;
  const std::string_view target = HALVAR_FUZZ_TARGET;
  if (target == "netplay_situation") {
    // One UPDATE, PLAYBYPLAY, QUICKPRINT and CHANCE-GRID of the input's bytes;
    // what passes the checks is taken into the game state as the client takes it.
    const auto update = ReadUpdate({Keyword::Update, MakeFrame(Keyword::Update, bytes)});
    if (update) TakeSituation(*update.value);
    const auto play = ReadPlayByPlay({Keyword::PlayByPlay, MakeFrame(Keyword::PlayByPlay, bytes)});
    if (play && play.value->lineCount > kPlayLinesSent) __builtin_trap();
    const auto line = ReadQuickPrint({Keyword::QuickPrint, MakeFrame(Keyword::QuickPrint, bytes)});
    if (line) TakeQuickPrint(*line.value);
    if (line && (line.value->lineCount < 1 || line.value->lineCount > kQuickPrintLines)) __builtin_trap();
    const auto grid = ReadChanceGrid({Keyword::ChanceGrid, MakeFrame(Keyword::ChanceGrid, bytes)});
    if (grid) TakeChanceGrid(*grid.value);
    // The six statistics messages of the same bytes, kept as the client keeps them.
    ClientStatistics statistics;
    for (const Keyword keyword : {Keyword::FieldBaserun, Keyword::FieldBaserunPlayoff, Keyword::Batter,
                                  Keyword::BatterPlayoff, Keyword::Pitcher, Keyword::PitcherPlayoff})
      statistics.Take({keyword, MakeFrame(keyword, bytes)});
    return 0;
  }
  if (target == "netplay_host") {
    HostEvents events;
    HostSession host(link, events);
    host.ConnectionRequested(0);
    host.BytesArrived(HereIsMyNameMessage("Fuzz"), 0);
    host.Accept();
    host.SetClientSide(2);
    PlayBoxRecord box;
    box.fieldingSide = 2;
    box.battingSide = 1;
    box.parkIndex = 1;
    host.SendPlayBox(box);
    FeedInPieces(host, bytes, data[0]);
  } else {
    ClientEvents events;
    ClientSession client(link, events, "Fuzz");
    client.Connecting(0);
    client.Connected(0);
    FeedInPieces(client, bytes, data[0]);
  }
  return 0;
}
