// The walk-up music and the boo of a marked visitor.
#include "game/sound/plate_music.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "engine/core/game_state.h"
#include "league/files/folders.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"
#include "records/game_setup_record.h"
#include "records/player_record.h"

namespace halvar::game::sound {
namespace {

namespace gs = records::game_setup;
namespace pr = records::player;
// Starts the music or the boo as a batter comes up, and names, finds, assigns and empties the mp3
// files behind the tunes. PlayPlateMusic reads the running game and the settings, picks the boo
// for side 1 or the batter's own file for side 2, marks him in the shared gState and hands the
// file to the walk-up player. For side 2 that mark is also the test that prevents a second start
// in the same column. Playing, assigning and emptying all reach a file through FindPlateMusic, so
// they agree on which one is his.
std::size_t Z(int i) { return static_cast<std::size_t>(i); }

PlateMusicState gState;
const platform::StateResetRegistrar kStateReset{"walk-up music", [] { gState = PlateMusicState{}; }};

int Setting(records::At<std::uint8_t> f) { return league::League().setup.GameSetup.Get(f); }
int Setting(records::At<std::int16_t> f) { return league::League().setup.GameSetup.Get(f); }

// The cast to unsigned char keeps bytes of 128 and up, as in accented names; as negative signed
// chars they would be dropped along with the control characters.
std::string FileSafe(const std::string& name) {
  std::string out;
  for (const char c : platform::Trim(name))
    if (std::string_view("\\/:*?\"<>|").find(c) == std::string_view::npos && static_cast<unsigned char>(c) >= 32)
      out += c;
  return out;
}

std::string InSounds(const std::string& name) { return league::League().folders.SoundsFolder + name; }

}  // namespace

// Clamping keeps the index inside Played for any arguments. Column 2, side 2, player 5 gives (2 *
// 3 + 2) * 102 + 5 = 821; the largest index is 62 * 102 + 101 = 6425, the last of the 6426 marks.
unsigned char& PlateMusicState::At(int column, int side, int player) {
  column = std::clamp(column, 0, 20);
  side = std::clamp(side, 0, 2);
  player = std::clamp(player, 0, 101);
  return Played[Z((column * 3 + side) * 102 + player)];
}

PlateMusicState& PlateMusic() { return gState; }
void ClearPlateMusic() { gState = PlateMusicState{}; }

std::string PlateMusicFileName(const std::string& lastName, const std::string& firstName) {
  return "Plate_" + FileSafe(lastName) + "_" + FileSafe(firstName) + ".mp3";
}

// The exact spelling is tried first and the folder is scanned only when that fails. A folder that
// cannot be read ends the scan and gives the same result as no match, so the path returned may not
// exist; for an assign it is where the new file goes.
std::filesystem::path FindPlateMusic(const std::string& lastName, const std::string& firstName) {
  const auto wanted = platform::HostPath(InSounds(PlateMusicFileName(lastName, firstName)));
  std::error_code ec;
  if (std::filesystem::exists(wanted, ec)) return wanted;
  // Music files copied in by hand may be spelled "PLATE_..." or in any case.
  const std::string key = platform::UCase(wanted.filename().string());
  for (std::filesystem::directory_iterator it(wanted.parent_path(), ec), end; !ec && it != end; it.increment(ec))
    if (platform::UCase(it->path().filename().string()) == key) return it->path();
  return wanted;
}

bool PlayPlateMusic(GameSounds& players) {
  const auto& g = std::as_const(engine::TheGame());
  if (g.QuickPlayOn == 1) return false;
  const int seconds = Setting(gs::WalkUpMusicChoice);
  const bool human = g.ManagerKind[1] == league::ManagerKind::Human || g.ManagerKind[2] == league::ManagerKind::Human;
  const bool sound = Setting(gs::SoundEffectsOn) == 1;
  const int side = g.BattingSide;
  if (side < 1 || side > 2) return false;
  const auto& loader = league::TeamLoader();
  if (human && sound && side == 1 && g.CurrentBatter > 0 && seconds > 0) {
    const auto& batter = loader.GamePlayers[1][Z(std::min(g.CurrentBatter, 101))];
    if (batter.Get(pr::BooOnTheRoad) != 1) return false;
    PlateMusicStarted();
    PlateMusic().At(g.ScorecardColumn[1], 1, g.CurrentBatter) = 1;
    players.Play(kPlateMusicPlayer, InSounds(kBooFile));
    players.SetVolume(kPlateMusicPlayer, std::clamp(Setting(gs::Volume4), 0, 100));
    players.EnablePlateTimer();
    return true;
  }
  // Only side 2 goes on from here; a visitor who met the conditions above has already returned,
  // booed or not.
  if (side == 1) return false;
  const int column = g.ScorecardColumn[2];
  if (!(column < 20 && g.Balls == 0 && g.Strikes == 0)) return false;
  if (!(sound && seconds > 0 && human)) return false;
  const int slot = std::clamp(g.BattingSlot[2], 0, 10);
  const int batter = g.BattingOrder[2][Z(slot)];
  // The range is tested before At is called, because At would clamp a bad number onto another
  // player's mark.
  if (batter <= 0 || batter > 101 || PlateMusic().At(column, 2, batter) != 0) return false;
  const auto& record = loader.GamePlayers[2][Z(batter)];
  PlateMusicStarted();
  // Set before the file is looked for, so the folder is searched once per batter and column even
  // when he has no tune.
  PlateMusic().At(column, 2, batter) = 1;
  const auto file = FindPlateMusic(record.Get(pr::LastName), record.Get(pr::FirstName));
  players.Play(kPlateMusicPlayer, file.string());
  players.SetVolume(kPlateMusicPlayer, 100);  // the tune at full volume; only the boo follows the setting
  players.EnablePlateTimer();
  return true;
}

// The value 99 records that the boo field has been initialised. Later calls return at once and
// keep the choice made since; without it each call would clear the mark.
void InitBooMark(records::PlayerRecord& player) {
  if (player.Get(pr::BooMark) == 99) return;
  player.Set(pr::BooMark, std::uint8_t{99});
  player.Set(pr::BooOnTheRoad, std::uint8_t{0});
}

MusicResult AssignPlateMusic(const std::filesystem::path& source, const std::string& lastName,
                             const std::string& firstName) {
  if (source.empty()) return {false, "You must specify a file to assign!"};
  // A copy that fails is passed over without a word, as the window has it.
  (void)platform::CopyFileOver(source, FindPlateMusic(lastName, firstName));
  return {};
}

MusicResult DeletePlateMusic(const std::string& lastName, const std::string& firstName) {
  // One usable name is enough: "Smith" alone gives "Plate_Smith_.mp3". With neither, every such
  // player would share "Plate__.mp3".
  if (FileSafe(lastName).empty() && FileSafe(firstName).empty())
    return {false, "This player has no name to file his music under."};
  // Emptied, not removed: an empty file plays nothing and stays his, as a later assign replaces it.
  const auto target = FindPlateMusic(lastName, firstName);
  // Opening with trunc does the emptying and creates an absent file, so nothing is written and the
  // state of the stream is the whole test of success.
  std::ofstream out(target, std::ios::binary | std::ios::trunc);
  if (!out) return {false, "The music file " + platform::ShownPathOf(target) + " could not be emptied."};
  return {};
}

}  // namespace halvar::game::sound
