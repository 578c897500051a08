// The step between plays as it sounds.
#include "game/sound/between_plays.h"

#include "engine/core/game_state.h"
#include "game/sound/announcements.h"
#include "game/sound/game_sounds.h"
#include "game/sound/plate_music.h"
#include "league/files/league_state.h"
#include "records/game_setup_record.h"
#include "season/setup/pregame_intro.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
int Setting(records::At<std::uint8_t> f) { return league::League().setup.GameSetup.Get(f); }
int Setting(records::At<std::int16_t> f) { return league::League().setup.GameSetup.Get(f); }

constexpr int kStretchSong = 140;
constexpr int kStretchInning = 7;

}  // namespace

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

bool BetweenPlays(GameSounds& players, const SoundMoment& moment) {
  const auto& g = std::as_const(engine::TheGame());
  if (g.QuickPlayOn == 1 || g.GameOver) return false;
  BetweenPlaySounds(players, moment);
  const bool music = Setting(gs::WalkUpMusicChoice) > 0 && PlayPlateMusic(players);
  if (Setting(gs::UseNarrator) == 1) {
    const int s = g.BattingSide;
    const int slot = s >= 1 && s <= 2 ? g.BattingSlot[static_cast<std::size_t>(s)] : 0;
    const int pos = slot >= 1 && slot <= 10 ? g.SlotPositions[static_cast<std::size_t>(s)][static_cast<std::size_t>(slot)] : 0;
    if (Setting(gs::BatterAnnouncements) > 0 ||
        (pos == 11 && g.PinchHitterBatting != 1 && Setting(gs::PinchHitterAnnouncements) == 1))
      AnnouncePinchHitter();
    if (Setting(gs::PitcherAnnouncements) == 1) AnnounceNewPitcher(players);
    AnnouncePinchRunners();
  }
  return music;
}

}  // namespace halvar::game::sound
