// Speed of a shown line's sounds (the effect, the call and a cheer chosen and
// handed to silent players) and of a 60-character line translated for the
// narrator against a full pronunciation table of 10000 entries.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/game_state.h"
#include "game/sound/game_sounds.h"
#include "game/sound/speech_text.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"

namespace {

using namespace halvar;
namespace gs = records::game_setup;

void LineSounds(benchmark::State& state) {
  auto& setup = league::League().setup.GameSetup;
  setup.Set(gs::SoundEffectsOn, std::uint8_t{1});
  setup.Set(gs::Volume0, std::int16_t{80});
  setup.Set(gs::Volume1, std::int16_t{80});
  setup.Set(gs::Volume3, std::int16_t{80});
  league::League().folders.SoundsFolder = "C:\\vantrel-data\\baseball\\Sounds\\";
  auto& g = engine::TheGame();
  g.PlayLineCount = 2;
  game::GameSounds players;
  for (auto _ : state) {
    g.LineHitSound[2] = 1;
    g.LineUmpireSound[2] = 40;
    g.LineCrowdSound[2] = 60;
    g.LineCrowdLevel[2] = 0.5;
    game::sound::PlaySoundEffects(players, 2, 2);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(LineSounds);

void TranslatedLine(benchmark::State& state) {
  game::sound::PronunciationTable table;
  for (int k = 1; k <= game::sound::kMaxPronunciations; ++k)
    table.Add("Name" + std::to_string(k), "Said" + std::to_string(k));
  const std::string line = "Name77 grounds to Name9000 , throws to first , 3-2 .305 E6";
  for (auto _ : state) benchmark::DoNotOptimize(game::sound::TranslateForSpeech(line, table));
}
BENCHMARK(TranslatedLine);

}  // namespace
