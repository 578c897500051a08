// The narrator's voice: every spoken text goes through SpeakText, which picks
// the chosen voice, translates the text for the ear and speaks it at the set
// volume and speed. The engine is an interface whose default is silent and
// never waits; a missing engine, voice or text is silence, never a stop.
#pragma once

#include <string>
#include <vector>
#include "platform/binding.h"

namespace halvar::game::sound {

// How a text is handed to the engine.
enum class SpeakFlags { Wait = 0, Queue = 1, PurgeThenSpeak = 2 };

class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  // False when there is no engine to speak with.
  virtual bool Ready() { return false; }
  virtual std::vector<std::string> Voices() { return {}; }
  virtual void SelectVoice(int /*index*/) {}
  virtual void SetVolume(int /*volume0to100*/) {}
  // -1 slow, 0 normal, 1 fast.
  virtual void SetRate(int /*rate*/) {}
  // Queued after what is being said, or in its place after a purge.
  virtual void Say(const std::string& /*text*/, bool /*purgeFirst*/) {}
  virtual bool Speaking() { return false; }
  virtual void Stop() {}
  // What a wait on the voice yields to: the window's events for `millis`
  // ms; the silent engine returns at once.
  virtual void LetEventsRun(int /*millis*/) {}
};

// Bound to the silent engine; a window with a voice holds a
// platform::ScopedBinding to its own while it lives.
platform::Binding<SpeechEngine>& SpeechEngineBinding();
SpeechEngine& Speech();
// The engine in force lets the window's events run for `millis` ms (at once
// in the headless default).
void SpeechYield(int millis);

// The engine rate of a narrator speed 0 (fast) to 20 (slow), halves to even.
int NarratorRate(int speed);
// A voice index past the list (or below it) is the first voice.
int VoiceIndexWithin(int index, int voiceCount);
// The longest a spoken-and-waited text holds the game: 3 s and 0.1 s a character.
int SpeakWaitLimitMillis(const std::string& text);

// Speaks `text` and leaves its translation in it; an empty text is left alone.
void SpeakText(std::string& text, SpeakFlags flags);
// The voices of the engine, in its order (the set-up window's list).
std::vector<std::string> FillVoiceList();

// The one-off line (a new pinch runner) spoken at most once until the
// presenter clears the flag after a plate appearance ends.
struct PendingLine {
  std::string PendingAnnouncementLine;
  int PendingLineSpoken = 0;
};
PendingLine& Pending();
void SpeakPendingLine();

}  // namespace halvar::game::sound
