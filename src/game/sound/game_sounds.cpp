// The effect, umpire and crowd sounds of a shown line, the quiet crowd and
// the stop of every player.
#include "game/sound/game_sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/phrasing/pickers.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "platform/display_random.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "platform/basic.h"
#include "records/game_setup_record.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
engine::GameState& G() { return engine::TheGame(); }
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

// A reset replaces the whole object, so a reference taken from Sounds() must not be kept across
// one.
std::unique_ptr<SoundState> gState = std::make_unique<SoundState>();
const platform::StateResetRegistrar kStateReset{"game sounds", [] { gState = std::make_unique<SoundState>(); }};

int Setting(records::At<std::uint8_t> f) { return league::League().setup.GameSetup.Get(f); }
int Setting(records::At<std::int16_t> f) { return league::League().setup.GameSetup.Get(f); }
int GameActionVolume() { return Setting(gs::Volume0); }
int CrowdReactionVolume() { return Setting(gs::Volume1); }
int AmbientCrowdVolume() { return Setting(gs::Volume2); }
int UmpireVolume() { return Setting(gs::Volume3); }

std::string Numbered(const char* text, int n) { return std::string(text) + std::to_string(n); }

std::string SoundPath(const std::string& base) { return league::League().folders.SoundsFolder + base + ".mp3"; }

// The wall and the catch play their custom wave in place of the mp3 when the
// slot drawn names one.
std::string PathFor(int kind, int slot, const std::string& base) {
  // Kind 0 marks a sound with no custom slot. An empty custom path falls through to the mp3, so a
  // missing wave file does not silence the sound.
  if (kind > 0) {
    std::string custom = CustomSoundPath(kind, slot);
    if (!custom.empty()) return custom;
  }
  return SoundPath(base);
}

// The variant drawn is the slot of the custom kind (a bunt has one variant).
int SlotOf(const std::string& base) {
  // The number after the last blank is the slot: "QVT Baseball Hit 4" gives 4. "QVT Baseball Bunt"
  // has no number there and "QVT Cheer 7" lies beyond the five slots, so both give 1.
  const auto blank = base.find_last_of(' ');
  if (blank == std::string::npos || blank + 1 >= base.size()) return 1;
  const int n = std::atoi(base.c_str() + blank + 1);
  return n >= 1 && n <= 5 ? n : 1;
}

struct AdjustingCrowd : engine::CrowdNoise {
  // The `sound::` is needed: without it the name would find this member and call itself without
  // end.
  void AdjustCrowdLevel() override { sound::AdjustCrowdLevel(); }
};
AdjustingCrowd gHook;

}  // namespace

int DisplayDraw(int n) { return platform::DisplayRandomNumber(n); }
double DisplayUniform() {
  constexpr int kSteps = 1000000;
  // A draw of 1 to 1000000 becomes 0 to 0.999999, so 1 itself is never returned.
  return (platform::DisplayRandomNumber(kSteps) - 1) / static_cast<double>(kSteps);
}

SoundState& Sounds() { return *gState; }

std::string EffectSoundName(int code, bool chalkboard, bool compatibility, const Draw& draw) {
  switch (code) {
    case 1: return Numbered("QVT Baseball Hit ", draw(5));
    case 2: return Numbered("QVT Baseball Hard Hit ", draw(3));
    case 3: return chalkboard ? Numbered("QVT Baseball Catch ", draw(5)) : "";
    case 4: return "QVT Baseball Bunt";
    case 129:
      // Compatibility mode leaves before the draw, so it takes nothing from the display's source.
      // Otherwise one draw in three gives the HBP sound and the other two the wall.
      if (compatibility) return "";
      return draw(3) == 1 ? "QVT Baseball HBP" : "QVT Baseball Wall";
    case 199: return "QVT Baseball HBP";
    default: return "";
  }
}

std::string UmpireSoundName(int code, bool swingingStrike, const Draw& draw) {
  switch (code) {
    case 1: return Numbered("Umpire Ball ", draw(6));
    case 10: {
      // The first name is drawn even when the second replaces it, so a ball four uses two draws,
      // or three when the 1 in 5 comes up. Scripted draws depend on that order.
      std::string name = Numbered("Umpire Ball Four ", draw(3));
      if (draw(5) == 1) name = Numbered("Umpire Take Base ", draw(3));
      return name;
    }
    case 20: return Numbered("Umpire Strike ", draw(4));
    case 30: {
      std::string name = Numbered("Umpire Strike Three ", draw(5));
      // The draw is made whether or not the strike was swung at.
      if (draw(3) == 1 && !swingingStrike) name = Numbered("Umpire Strike 3 You're Out ", draw(4));
      return name;
    }
    case 40: return Numbered("Umpire Safe ", draw(7));
    case 50: return Numbered("Umpire Out ", draw(8));
    case 60: return Numbered("Umpire Foul ", draw(4));
    case 61: return Numbered("Umpire Foul Tip ", draw(3));
    case 70: return Numbered("Umpire Time ", draw(3));
    case 80: return Numbered("Umpire Infield Fly ", draw(1));
    case 90: return Numbered("Umpire Outta Here ", draw(3));
    case 100: return Numbered("Umpire Dead Ball ", draw(4));
    case 200: return Numbered("Umpire Play Ball ", draw(4));
    default: return "";
  }
}

bool BusyPlaying(const std::string& status) { return status.starts_with("Playing"); }
bool BusyAll(const std::string& status) {
  return status.starts_with("Playing") || status.starts_with("Opening") || status.starts_with("Connecting");
}

CrowdChoice CrowdSoundName(int code, bool compatibility, const StatusOf& status, const Draw& draw) {
  // The last free candidate wins: 3 when free, 6 when only it is.
  auto freePlayer = [&](bool (*busy)(const std::string&)) {
    // With both players busy this starting value stands, so the new cheer takes over kCheerPlayer.
    int chosen = kCheerPlayer;
    for (int p : {kCheerPlayerB, kCheerPlayer})
      if (!busy(status(p))) chosen = p;
    return chosen;
  };
  switch (code) {
    case 120: return {"USA_anthem_short 3", kLongCrowdPlayer};
    case 130: return {"CAN_anthem_short 3", kLongCrowdPlayer};
    case 140: return {"Take Me Out To The Ballgame 3", kLongCrowdPlayer};
    case 60: {
      std::string name = Numbered("QVT Cheer ", draw(8));
      return {name, freePlayer(&BusyAll)};
    }
    case 61: {
      std::string name = Numbered("QVT Cheer Loud ", draw(2));
      return {name, freePlayer(&BusyPlaying)};
    }
    case 67: return {"QVT Fireworks", BusyPlaying(status(kCheerPlayerB)) ? kCheerPlayer : kCheerPlayerB};
    case 70: {
      // Drawn before the player is looked at, so a groan dropped because the long player is still
      // playing uses up its draw all the same. Compatibility mode lets it cut in instead.
      std::string name = Numbered("QVT Ohh ", draw(2));
      if (!compatibility && BusyPlaying(status(kLongCrowdPlayer))) return {"", kLongCrowdPlayer};
      return {name, kLongCrowdPlayer};
    }
    case 80: return {"QVT Applause 3", kLongCrowdPlayer};
    case 90: return {Numbered("QVT Boo ", draw(1)), kLongCrowdPlayer};
    case 199: return {"QVT Cheer Long 3", kLongCrowdPlayer};
    default: return {"", kCheerPlayer};
  }
}

double PlayedCrowdLevel(double level, bool fireworks, const std::function<double()>& uniform) {
  if (level > 0.15 && level < 1) {
    // Two statements fix which draw raises and which lowers the level. A level of 0.5 with draws
    // 0.75 and 0.25 becomes 0.5 + 0.09 - 0.03 = 0.56.
    const double r1 = uniform();
    const double r2 = uniform();
    level += 0.12 * r1 - 0.12 * r2;
  }
  // Also catches a middle level the spread pushed to 1 or more: 0.95 with draws 0.9 and 0.1
  // reaches 1.046 and is drawn anew just under or at 1. A level of 0 ends up loud too, not silent.
  if (!(level > 0 && level < 1)) level = 1 - 0.1 * uniform();
  if (fireworks) level = 1;
  return level;
}

int PlayerVolume(double volume) {
  // In the default rounding mode 62.5 gives 62 and 63.5 gives 64.
  const double v = std::nearbyint(volume);
  return static_cast<int>(std::clamp(v, 0.0, 100.0));
}

int CustomKindOfEffect(int effectCode) {
  // Bunt and catch cross over: effect 4 is kind 3 and effect 3 is kind 4. Other codes, the wall's
  // 129 among them, give 0 and so play the mp3.
  switch (effectCode) {
    case 1: return 1;
    case 2: return 2;
    case 4: return 3;
    case 3: return 4;
    default: return 0;
  }
}

std::string CustomSoundName(int kind, int slot) {
  if (kind < 1 || kind > 5 || slot < 1 || slot > 5) return "";
  // The record holds ten names to a slot, of which the first five are the kinds used here. Kind 2
  // in slot 3 is entry 1 + 10 * 2 = 21.
  return platform::Trim(league::League().setup.GameSetup.Get(gs::SoundEffectFileNames[Z((kind - 1) + 10 * (slot - 1))]));
}

void SetCustomSoundName(int kind, int slot, std::string name) {
  if (kind < 1 || kind > 5 || slot < 1 || slot > 5) return;
  constexpr std::size_t kWidth = 30;
  // The field has a fixed width: a longer name is cut at 30 characters and a shorter one filled
  // with blanks, which CustomSoundName trims off again.
  name = name.substr(0, kWidth);
  name.resize(kWidth, ' ');
  league::League().setup.GameSetup.Set(gs::SoundEffectFileNames[Z((kind - 1) + 10 * (slot - 1))], name);
}

std::string CustomSoundPath(int kind, int slot) {
  if (kind < 1 || kind > 5 || slot < 1 || slot > 5) return "";
  const std::string name = CustomSoundName(kind, slot);
  // A name with a slash, backslash or colon is refused, so only a bare file name is joined to the
  // sounds folder.
  if (name.empty() || name.find_first_of("\\/:") != std::string::npos) return "";
  const std::string path = league::League().folders.SoundsFolder + name;
  // Passing an error code makes a failed lookup read as "no such file" instead of throwing in the
  // middle of a play.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(platform::HostPath(path), ec)) return "";
  return path;
}

void TakeLineHitSounds(bool cleared) {
  const auto& g = std::as_const(G());
  auto& s = Sounds();
  for (int line = 0; line <= engine::kMaxPlayLines; ++line) {
    const int code = g.LineHitSound[Z(line)];
    // Each entry keeps the code to show beside the game's code it was taken from, which
    // LineHitSoundShown uses to tell whether the entry still applies. Clearing zeroes only the
    // first.
    s.LineHitSound[Z(line)] = {cleared ? 0 : code, code};
  }
  s.HitSoundsTaken = true;
}

// The entries themselves stay but are ignored while the flag is down; the next taking overwrites
// every one.
void DropLineHitSounds() { Sounds().HitSoundsTaken = false; }

int LineHitSoundShown(int line) {
  if (line < 0 || line > engine::kMaxPlayLines) return 0;
  const int written = std::as_const(G()).LineHitSound[Z(line)];
  const auto& s = Sounds();
  const SoundState::HitSound& own = s.LineHitSound[Z(line)];
  // An entry {0, 1} silences the line while the game's code is still 1. If the game rewrites that
  // line to 2, the entry no longer matches and 2 is returned.
  return s.HitSoundsTaken && own.from == written ? own.code : written;
}

namespace {

// The display's copy of a line's bat sound, made the line's own code.
void SetLineHitSoundShown(int line, int code) {
  auto& s = Sounds();
  // The taking has to come first: it fills all the other lines before the flag makes them count,
  // and done later it would overwrite the code set here.
  if (!s.HitSoundsTaken) TakeLineHitSounds(false);
  auto& own = s.LineHitSound[Z(line)];
  own = {code, std::as_const(G()).LineHitSound[Z(line)]};
}

}  // namespace

LineCrowd CrowdOfLine(int line) {
  const auto& g = std::as_const(G());
  if (line < 0 || line > kLastSoundLine) return {};
  LineCrowd crowd{g.LineCrowdSound[Z(line)], g.LineCrowdLevel[Z(line)]};
  auto& own = Sounds().AdjustedCrowd[Z(line)];
  // The game's own code wins. The display's stands in only while the line's text is the one it was
  // made for, so an entry left by an earlier play at the same line number is not heard.
  if (crowd.code <= 0 && own.code > 0 && own.text == g.PlayLines[Z(line)].Text) crowd = {own.code, own.level};
  return crowd;
}

namespace {

// A sound of the play kept at the replay frame it started with.
template <std::size_t N>
void KeepForReplay(std::array<SoundState::Entry, N>& track, int frame, SoundState::Entry entry) {
  // The umpire's track holds 1000 frames and the other two 10000; a sound past the end of its
  // track still plays but is not kept. A second sound in the same frame replaces the first.
  if (frame < 0 || static_cast<std::size_t>(frame) >= N) return;
  track[static_cast<std::size_t>(frame)] = std::move(entry);
  auto& s = Sounds();
  // ClearReplaySounds empties only up to this mark, so every write to a track must raise it.
  s.ReplayFramesWritten = std::max(s.ReplayFramesWritten, frame);
}

// The crowd's code on its player; `line` (or -1 for none) takes a ceremony's
// full level. True when a sound started.
bool PlayCrowd(GameSounds& players, LineCrowd crowd, int line) {
  auto& g = G();
  auto& s = Sounds();
  const bool compatibility = Setting(gs::CompatibilityMode) == 1;
  const int frame = s.ReplayFrame;
  const bool ceremony = crowd.code >= 120 && crowd.code <= 149;
  // A ceremony plays even with the crowd reaction volume at 0; other crowd sounds stop here.
  if (crowd.code <= 0 || (CrowdReactionVolume() <= 0 && !ceremony)) return false;
  s.CrowdPlayer = kCheerPlayer;
  const CrowdChoice choice =
      CrowdSoundName(crowd.code, compatibility, [&](int p) { return players.Status(p); }, DisplayDraw);
  s.SoundFile = choice.name;
  if (s.SoundFile.empty()) return false;
  s.CrowdPlayer = choice.player;
  if (crowd.code == 60) s.LastCheerFile = s.SoundFile;
  if (crowd.code == 61) s.LastLoudCheerFile = s.SoundFile;
  double level = crowd.level;
  // The full level is also written to the game's line, except when PlayCeremony passes -1 for no
  // line.
  if (crowd.code >= 120 && crowd.code <= 140) {
    if (line >= 0) g.LineCrowdLevel[Z(line)] = 1.0;
    level = 1.0;
  }
  if (s.CrowdPlayer == kLongCrowdPlayer &&
      (BusyPlaying(players.Status(kCheerPlayer)) || BusyPlaying(players.Status(kReplayEffectPlayer)) ||
       BusyPlaying(players.Status(kReplayUmpirePlayer))))
    for (int p : {kCheerPlayerB, kReplayUmpirePlayer, kReplayEffectPlayer, kCheerPlayer}) {
      // A long crowd sound pushes the shorter ones into the background: at a factor of 1 a volume
      // of 80 drops to 24. It works from the current volume, so a second long sound would take 24
      // down to 7.
      players.SetVolume(p, PlayerVolume(players.Volume(p) * 0.3 * s.SoundVolumeFactor));
      if (ceremony) players.SetVolume(p, 100);
    }
  s.CrowdLevelNow = PlayedCrowdLevel(level, s.SoundFile == "QVT Fireworks", DisplayUniform);
  // With the setting at 100, a factor of 1 and a level of 0.95 this gives 76. The anthem codes
  // ignore it and take 100 below, while the stretch song, 140, keeps it.
  int volume = PlayerVolume(CrowdReactionVolume() * 0.8 * s.CrowdLevelNow * s.SoundVolumeFactor);
  if (crowd.code >= 120 && crowd.code <= 130) volume = 100;
  players.SetVolume(s.CrowdPlayer, volume);
  const std::string path = crowd.code == 60 ? PathFor(kCustomCheerKind, SlotOf(s.SoundFile), s.SoundFile)
                                            : SoundPath(s.SoundFile);
  players.Play(s.CrowdPlayer, path);
  // The volume is read back from the player, so SetVolume has to come before this line.
  KeepForReplay(s.ReplayCrowdSounds, frame, {s.SoundFile, players.Volume(s.CrowdPlayer)});
  return true;
}

}  // namespace

void PlaySoundEffects(GameSounds& players, int line, int shownLine, int crowdOverride, bool batSoundsOff) {
  auto& g = G();
  auto& s = Sounds();
  // A watched game's steps run screenless but its lines are shown: only a
  // game played unseen to its end is silent.
  if (Setting(gs::SoundEffectsOn) == 0 || g.QuickPlayOn == 1) return;
  if (line < 0 || line > kLastSoundLine) return;
  const bool compatibility = Setting(gs::CompatibilityMode) == 1;
  const int frame = s.ReplayFrame;
  const bool offTheWall =
      shownLine + 1 >= 0 && shownLine + 1 <= engine::kMaxPlayLines && g.PlayLines[Z(shownLine + 1)].Cue == 129;
  // Set in the display's copy: the game's lines stay as the play wrote them.
  if (offTheWall) SetLineHitSoundShown(line, 129);
  // Runs after the wall code is set. Since 129 is not among the contact codes, the wall is still
  // heard when bat sounds are off.
  if (const int own = LineHitSoundShown(line); batSoundsOff && (own == 1 || own == 2 || own == 4))
    SetLineHitSoundShown(line, 0);
  const bool zooming = g.QuickZoomTarget.has_value();

  // Read again rather than reused, because the two steps above may have changed it.
  const int effect = LineHitSoundShown(line);
  if (effect > 0 && GameActionVolume() > 0 && !zooming) {
    s.EffectPlayer = kEffectPlayer;
    s.SoundFile = EffectSoundName(effect, Setting(gs::ShowChalkboard) != 0, compatibility, DisplayDraw);
    if (!s.SoundFile.empty()) {
      players.Play(kEffectPlayer, PathFor(CustomKindOfEffect(effect), SlotOf(s.SoundFile), s.SoundFile));
      players.SetVolume(kEffectPlayer, PlayerVolume(GameActionVolume() * s.SoundVolumeFactor));
      KeepForReplay(s.ReplayEffectSounds, frame, {s.SoundFile, players.Volume(kEffectPlayer)});
      // The next sound waits for this one to open: a player still opening would drop it.
      players.WaitWhileOpening(kEffectPlayer);
    }
  }

  const int umpire = std::as_const(g).LineUmpireSound[Z(line)];
  if (umpire > 0 && UmpireVolume() > 0 && !zooming) {
    s.UmpirePlayer = kUmpirePlayer;
    s.SoundFile = UmpireSoundName(umpire, engine::SharedPlay().SwingingStrike == 1, DisplayDraw);
    if (!s.SoundFile.empty()) {
      // Unlike the effect and the crowd, the umpire's volume is not scaled by SoundVolumeFactor.
      players.SetVolume(kUmpirePlayer, PlayerVolume(UmpireVolume()));
      players.Play(kUmpirePlayer, SoundPath(s.SoundFile));
      KeepForReplay(s.ReplayUmpireSounds, frame, {s.SoundFile, players.Volume(kUmpirePlayer)});
      players.WaitWhileOpening(kUmpirePlayer);
    }
  }

  LineCrowd crowd = CrowdOfLine(line);
  // Only the code is replaced and the line's level stays. A line with level 0 still gives a loud
  // cheer, as PlayedCrowdLevel lifts 0 to 0.9 or more.
  if (crowdOverride > 0) crowd.code = crowdOverride;
  if (zooming) return;
  // Once started, the display's own entry is used up, so showing the line again does not repeat
  // it. An entry that could not play is kept.
  if (PlayCrowd(players, crowd, line)) s.AdjustedCrowd[Z(line)] = {};
}

bool PlayCrowdAmbience(GameSounds& players) {
  const auto& g = G();
  const bool pitchers = g.FieldersByPosition[1][1] != 0 && g.FieldersByPosition[2][1] != 0;
  // The wait for both pitchers applies to the first inning only; from the second on the crowd
  // starts without that check.
  if (!pitchers && g.Inning == 1) return false;
  auto& s = Sounds();
  // The factor is shared, so this also brings later effects and crowd sounds back to full scale.
  s.SoundVolumeFactor = 1;
  const int n = DisplayDraw(4) - 1;
  const auto& names = league::League().names.CrowdSoundNames;
  players.Play(kAmbiencePlayer, SoundPath(names[Z(n)]));
  players.SetVolume(kAmbiencePlayer, PlayerVolume(AmbientCrowdVolume() * s.SoundVolumeFactor));
  return g.QuickPlayOn != 1;
}

void ClearReplaySounds() {
  auto& s = Sounds();
  const auto last = static_cast<std::size_t>(std::max(s.ReplayFramesWritten, 0));
  // The mark itself is included, so a sound kept at frame 0 is cleared while the mark still reads
  // 0. The size checks are needed because the umpire's track is the shortest.
  for (std::size_t f = 0; f <= last; ++f) {
    if (f < s.ReplayEffectSounds.size()) s.ReplayEffectSounds[f] = {};
    if (f < s.ReplayUmpireSounds.size()) s.ReplayUmpireSounds[f] = {};
    if (f < s.ReplayCrowdSounds.size()) s.ReplayCrowdSounds[f] = {};
  }
  s.ReplayFramesWritten = 0;
  s.ReplayFrame = 0;
}

void PlayReplayFrameSounds(GameSounds& players, int frame) {
  const auto& s = Sounds();
  if (frame < 0) return;
  const auto f = static_cast<std::size_t>(frame);
  // A frame past a track's end arrives as a null entry and a frame without a sound as an empty
  // name; both leave the player alone. Each track has its own player, so one frame's three sounds
  // can overlap.
  const auto play = [&](const SoundState::Entry* entry, int player) {
    if (!entry || entry->name.empty()) return;
    players.SetVolume(player, std::clamp(entry->volume, 0, 100));
    players.Play(player, SoundPath(entry->name));
  };
  play(f < s.ReplayEffectSounds.size() ? &s.ReplayEffectSounds[f] : nullptr, kReplayEffectPlayer);
  play(f < s.ReplayUmpireSounds.size() ? &s.ReplayUmpireSounds[f] : nullptr, kReplayUmpirePlayer);
  play(f < s.ReplayCrowdSounds.size() ? &s.ReplayCrowdSounds[f] : nullptr, kCheerPlayerB);
}

bool PlayCeremony(GameSounds& players, int code) {
  const auto& g = G();
  // The sound and quick-play checks are repeated here because a ceremony goes straight to
  // PlayCrowd, not through PlaySoundEffects.
  if (Setting(gs::SoundEffectsOn) == 0 || g.QuickPlayOn == 1 || g.QuickZoomTarget.has_value()) return false;
  return PlayCrowd(players, {code, 1.0}, -1);
}

void StopAllSounds(GameSounds& players) {
  for (int p = kCheerPlayer; p <= kPlateMusicPlayer; ++p) players.Play(p, "");
}

void AdjustCrowdLevel() {
  const auto& g = std::as_const(G());
  const int line = g.PlayLineCount;
  if (line < 0 || line > kLastSoundLine) return;
  auto& own = Sounds().AdjustedCrowd[Z(line)];
  const std::string& text = g.PlayLines[Z(line)].Text;
  // A different text means the entry belongs to an earlier play. It must go before the next test,
  // or its code would block the new line from getting one.
  if (own.text != text) own = {};
  // A line that already has a crowd code, the game's or the display's, keeps it, and a good bunt
  // gets no reaction.
  if (g.LineCrowdSound[Z(line)] > 0 || own.code > 0 || g.ResultCode == engine::ResultCode::GoodBunt) return;
  using engine::ResultCode;
  const int outs = g.Outs;
  const std::string& depth = engine::Finder().FlyDepth;
  const bool deep = !depth.empty() && depth[0] == 'L';
  const bool deeper = depth.starts_with("L+");
  const bool flyOut = g.ResultCode == ResultCode::FlyOut;
  const bool crowded = g.BasesOccupied.size() >= 2;
  int code = 0;
  double level = 0;
  // With side 1 in the field the home crowd groans at its own team's out. A deep fly for the
  // second out gives 0.2 + 0.2 = 0.4, and a run-and-hit or hit-and-run brings that to 0.12.
  if (g.FieldingSide == 1) {
    code = 70;
    level = outs * 0.1;
    if (deep && flyOut) level += 0.2;
    if (g.RunAndHitOn == engine::CallState::On || g.HitAndRunOn == engine::CallState::On) level *= 0.3;
  } else if (g.FieldingSide == 2) {
    code = 60;
    // These lines assign rather than add, so the last match stands. A third out with two on base
    // is 0.8, but a deep fly makes it 0.6, and a depth beginning "L+" makes it 1.
    level = outs * 0.25;
    if (crowded && outs == 3) level = 0.8;
    if (deep && flyOut) level = 0.6;
    if (deeper && flyOut) level = 1;
  }
  const bool homeFielding = g.FieldingSide == 2;
  if (g.ResultCode == ResultCode::Strikeout && homeFielding && outs == 3) {
    const int batting = g.BattingSide;
    // Side and inning are checked before indexing; out of range counts as no runs.
    const int inningRuns = batting >= 1 && batting <= 2 && g.Inning >= 0 && g.Inning <= engine::kMaxInnings
                               ? g.RunsByInning[Z(batting)][Z(g.Inning)]
                               : 0;
    if (crowded || inningRuns >= 4) {
      code = 61;
      // A half-ending strikeout with two on or four runs in moves to the loud cheers at a level
      // from 0.4 up to 0.7, in place of the 0.75 or 0.8 set above.
      level = 0.4 + 0.3 * DisplayUniform();
    }
  }
  if (g.ResultCode == ResultCode::LineOut && homeFielding && g.BallLocation == 1 && g.BallFielder == 1) {
    code = 61;
    // The larger value is kept, so a third out already at 0.75 is not lowered to 0.7.
    level = std::max(level, 0.7);
  }
  const bool leaped = g.LeapFlag == 1;
  // The dive the play's lines told counts as the diving play.
  const bool dove = engine::Finder().DivingPlay == 1 || g.DiveFlag == 1;
  if ((g.ResultCode == ResultCode::GroundBall || g.ResultCode == ResultCode::LineOut) && homeFielding &&
      (dove || leaped)) {
    code = 61;
    level = std::max(level, 0.7);
  }
  const int fielding = g.FieldingSide, batting = g.BattingSide;
  // Tested last so that it overrides everything above: the third out in the ninth or later with
  // the home side ahead, say 5 to 4, gets the loud cheer at level 1.
  if (homeFielding && batting >= 1 && batting <= 2 && g.RunsBySide[Z(fielding)] > g.RunsBySide[Z(batting)] &&
      g.Inning >= 9 && outs == 3) {
    code = 61;
    level = 1;
  }
  // The text is stored with the code so that CrowdOfLine can match it. With neither side 1 nor 2
  // fielding the code stays 0 and nothing is kept.
  if (code > 0) own = {code, level, text};
}

engine::CrowdNoise& CrowdHook() { return gHook; }

}  // namespace halvar::game::sound
