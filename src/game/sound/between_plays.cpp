// The step between plays as it sounds.
#include "game/sound/between_plays.h"

#include "engine/core/game_state.h"
#include "engine/manager/next_play_state.h"
#include "engine/phrasing/commentary.h"
#include "game/sound/announcements.h"
#include "game/sound/game_sounds.h"
#include "game/sound/narrator.h"
#include "game/sound/plate_music.h"
#include "league/files/league_state.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"
#include "season/setup/game_start_state.h"
#include "season/setup/pregame_intro.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
int Setting(records::At<std::uint8_t> f) { return league::League().setup.GameSetup.Get(f); }
int Setting(records::At<std::int16_t> f) { return league::League().setup.GameSetup.Get(f); }

constexpr int kStretchSong = 140;
constexpr int kStretchInning = 7;

}  // namespace

// The flag goes up only after PlayCeremony reports a started sound, so a game with sound off never
// holds it for an anthem nobody heard. A code of 0 means no anthem and returns before any player
// is touched.
bool PlayAnthem(GameSounds& players) {
  const int code = season::PregameAnthemCode();
  if (code == 0 || !PlayCeremony(players, code)) return false;
  Announced().PregameCeremonyOn = 1;
  return true;
}

bool StretchSongDue() {
  const auto& g = std::as_const(engine::TheGame());
  return Setting(gs::SoundEffectsOn) == 1 && Setting(gs::SeventhInningStretch) == 1 && g.BattingSide == 2 &&
         g.Inning == kStretchInning && g.Outs == 0 && g.RunsByInning[2][kStretchInning] == 0 && g.Balls == 0 &&
         g.Strikes == 0 && !g.GameOver;
}

bool PlayStretchSong(GameSounds& players) { return StretchSongDue() && PlayCeremony(players, kStretchSong); }

bool SpeakInningRecap(const SoundMoment& moment) {
  const auto& g = std::as_const(engine::TheGame());
  const std::string& recap = engine::InningRecapSpeech();
  auto& a = Announced();
  // A recap of five characters or fewer counts as none. None of these early returns sets
  // RecapEmptied, so a recap refused now can still be told by a later call.
  if (recap.size() <= 5 || Setting(gs::UseNarrator) != 1 || Setting(gs::NarratorInningRecap) != 1 || !moment.windowVisible ||
      g.ScreenlessPlay == 1 || a.RecapEmptied == 1)
    return false;
  // Raised before SpeechYield lets events run, so a call arriving meanwhile finds it set and does
  // not tell the recap twice. The text is copied because SpeakText rewrites the string it is
  // given.
  a.RecapEmptied = 1;
  std::string text = recap;
  SpeechYield(0);
  SpeakText(text, SpeakFlags::Queue);
  return true;
}

std::string SpeakPregameIntroduction() {
  auto& a = Announced();
  if (a.PreGameSpoken != 0 || Setting(gs::NarratorPregame) != 1 || Setting(gs::UseNarrator) != 1) return {};
  // Set ahead of the checks below, so the introduction counts as dealt with for the game even when
  // the opening lines cover it or its text is blank.
  a.PreGameSpoken = 1;
  // The announcer's own opening lines read the welcome already.
  if (Setting(gs::GameStartComments) == 1 && Setting(gs::NarratorFullPlayByPlay) == 1) return {};
  std::string text = season::GameStart().PregameIntroText;
  // SpeakText turns `text` into its spoken spelling; this copy keeps the written wording for the
  // return value.
  const std::string said = text;
  if (platform::Trim(text).empty()) return {};
  SpeechYield(0);
  SpeakText(text, SpeakFlags::Queue);
  return said;
}

bool BetweenPlays(GameSounds& players, const SoundMoment& moment) {
  const auto& g = std::as_const(engine::TheGame());
  if (g.QuickPlayOn == 1 || g.GameOver) return false;
  // A spoken synopsis or recap holds the next call off a moment, so that it
  // is not called over the narrator.
  const bool synopsis = BetweenPlaySounds(players, moment);
  // SpeakInningRecap must stay on the left of the test: with `synopsis` first, a spoken synopsis
  // would short-circuit it and the recap would go untold.
  if (SpeakInningRecap(moment) || synopsis) Announced().NarrationPauseDue = 1;
  if (Setting(gs::UseNarrator) == 1) {
    if (Setting(gs::PitcherAnnouncements) == 1) AnnounceNewPitcher(players);
    const int s = g.BattingSide;
    // Side and slot are checked before either is used as an index. A value out of range ends as
    // position 0, which cannot match the 11 tested below.
    const int slot = s >= 1 && s <= 2 ? g.BattingSlot[static_cast<std::size_t>(s)] : 0;
    const int pos = slot >= 1 && slot <= 10 ? g.SlotPositions[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)] : 0;
    if (Setting(gs::BatterAnnouncements) > 0 ||
        (pos == 11 && engine::NextPlay().PinchHitterSent != 1 && Setting(gs::PinchHitterAnnouncements) == 1))
      AnnouncePinchHitter();
  }
  return Setting(gs::WalkUpMusicChoice) > 0 && PlayPlateMusic(players);
}

}  // namespace halvar::game::sound
