// The narrator's settings, its queue and its bounded waits.
#include "game/sound/narrator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "game/sound/speech_text.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;

SpeechEngine gSilent;
// Bound to the plain engine from the start, so Speech() has one to return before a screen binds
// its own. gSilent has to be declared first because this refers to it.
platform::Binding<SpeechEngine> gEngine{gSilent};
PendingLine gPending;

const platform::StateResetRegistrar kStateReset{"narrator", [] {
                                                  gPending = PendingLine{};
                                                }};

constexpr int kWaitStepMillis = 20;

}  // namespace

platform::Binding<SpeechEngine>& SpeechEngineBinding() { return gEngine; }
SpeechEngine& Speech() { return gEngine.Get(); }
void SpeechYield(int millis) { Speech().LetEventsRun(millis); }

// Speeds 0, 10 and 20 give rates 1, 0 and -1, so a higher setting speaks more slowly.
int NarratorRate(int speed) { return static_cast<int>(std::nearbyint(1 - 0.1 * speed)); }

int VoiceIndexWithin(int index, int voiceCount) { return index >= 0 && index < voiceCount ? index : 0; }

// A text of 20 characters may hold the game for 5000 ms.
int SpeakWaitLimitMillis(const std::string& text) { return 3000 + 100 * static_cast<int>(text.size()); }

void SpeakText(std::string& text, SpeakFlags flags) {
  if (text.empty()) return;
  const auto& setup = league::League().setup.GameSetup;
  // Done before the Ready check, so the caller's string is rewritten even when nothing is spoken.
  // Callers needing the original wording must pass a copy.
  text = TranslateForSpeech(text, Pronunciations());
  SpeechEngine& engine = Speech();
  if (!engine.Ready()) return;
  const int voices = static_cast<int>(engine.Voices().size());
  // A stored voice number beyond the installed voices falls back to the first, and with no voices
  // the selection is skipped.
  if (voices > 0) engine.SelectVoice(VoiceIndexWithin(setup.Get(gs::NarratorVoice), voices));
  engine.SetVolume(std::clamp<int>(setup.Get(gs::NarratorVolume), 0, 100));
  engine.SetRate(NarratorRate(std::clamp<int>(setup.Get(gs::NarratorSpeed), 0, 20)));
  SpeechYield(0);
  engine.Say(text, flags == SpeakFlags::PurgeThenSpeak);
  if (flags == SpeakFlags::Queue) return;
  // A spoken-and-waited text holds the game at most its limit, then stops.
  for (int waited = 0; engine.Speaking(); waited += kWaitStepMillis) {
    if (waited >= SpeakWaitLimitMillis(text)) {
      engine.Stop();
      break;
    }
    engine.LetEventsRun(kWaitStepMillis);
  }
}

std::vector<std::string> FillVoiceList() { return Speech().Ready() ? Speech().Voices() : std::vector<std::string>{}; }

PendingLine& Pending() { return gPending; }

void SpeakPendingLine() {
  auto& p = Pending();
  if (p.PendingLineSpoken == 1) return;
  // A line this short leaves the flag down, so a fuller line set later can still be spoken.
  if (platform::Trim(p.PendingAnnouncementLine).size() <= 3) return;
  // Raised before the yield and the wait, both of which let events run, so a nested call returns
  // at once.
  p.PendingLineSpoken = 1;
  SpeechYield(0);
  SpeakText(p.PendingAnnouncementLine, SpeakFlags::Wait);
}

}  // namespace halvar::game::sound
