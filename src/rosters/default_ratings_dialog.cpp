// The default ratings window: question, range norms, read, repair, rate, write back.
#include "rosters/default_ratings_dialog.h"

#include <algorithm>
#include <array>
#include <memory>
#include <optional>

#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/ratings/batting.h"
#include "league/ratings/bunting.h"
#include "league/ratings/fielding.h"
#include "league/ratings/frame.h"
#include "league/ratings/pitching.h"
#include "league/ratings/running.h"
#include "league/loader/team_loader.h"
#include "league/files/team_slots.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace player = records::player;
namespace bl = records::batting_line;
namespace fl = records::fielding_line;
using records::PlayerRecord;

namespace {

std::unique_ptr<DefaultRatingsFormState>& Instance() {
  static auto state = std::make_unique<DefaultRatingsFormState>();
  return state;
}

// Reading and writing back must use the same length, or records would land at the wrong offsets in
// the file's contents.
constexpr std::size_t kLength = PlayerRecord::kRecordLength;

// The fields a damaged record loses; intentional walks always stay, and the
// real totals keep their hit-by-pitch count too.
void ClearCounts(records::BattingLineView line, bool keepHitByPitch) {
  for (auto f : {bl::AtBats, bl::Hits, bl::Walks, bl::Strikeouts, bl::RunsBattedIn}) line.Set(f, 0);
  for (auto f : {bl::HomeRuns, bl::Triples, bl::Doubles, bl::SacrificeHits, bl::SacrificeFlies}) line.Set(f, 0);
  if (!keepHitByPitch) line.Set(bl::HitByPitch, 0);
}

// The raw contents are kept beside the decoded table because the write lays the records back over
// them, which is how bytes past the last whole record survive.
struct PlayerFile {
  leaguefile::FilePath path;
  std::string contents;
};

// Reads the whole player file into `DatabasePlayers`; nullopt (after a message
// naming the file) when it cannot be read or is too long for the table.
std::optional<PlayerFile> ReadPlayerFile() {
  RulesState& rules = League().rules;
  PlayerFile file{leaguefile::InFolder(League().folders.LeagueFolder, player::kFileName), {}};
  // Returns true, after the message, when the length is over the limit. It is used on the length
  // on disk and again on what was really read.
  auto tooLong = [&](std::uint64_t length) {
    const auto count = player::RecordCount(length);
    if (count <= static_cast<std::uint64_t>(kDatabasePlayerLimit)) return false;
    leaguefile::Report("The player file " + file.path.windowsPath + " holds " + std::to_string(count) +
                       " players, more than the " + std::to_string(kDatabasePlayerLimit) +
                       " the ratings can be generated for. The file was left as it was.");
    return true;
  };
  // Measured first, so a file too long for the table is not read at all.
  if (tooLong(platform::FileLength(file.path.host))) return std::nullopt;
  std::optional<std::string> contents = leaguefile::ReadOrCreate(file.path.host);
  if (!contents) {
    leaguefile::Report("The player file " + file.path.windowsPath +
                       " could not be read. No ratings were generated and the file was left as it was.");
    return std::nullopt;
  }
  // Checked again because the file may have grown since it was measured, and the table below is
  // sized from these contents.
  if (tooLong(contents->size())) return std::nullopt;
  const auto count = static_cast<std::int64_t>(player::RecordCount(contents->size()));
  // Records are numbered from 1, so 3 players need 4 elements and element 0 stays blank.
  rules.DatabasePlayers.assign(static_cast<std::size_t>(count) + 1, PlayerRecord{});
  rules.DatabasePlayerCount = static_cast<std::int32_t>(count);
  // The table has just been replaced, so the flag must not go on describing its former contents.
  rules.AgentsLoaded = false;
  for (std::int64_t n = 1; n <= count; ++n)
    leaguefile::GetRecord(*contents, kLength, n, rules.DatabasePlayers[static_cast<std::size_t>(n)].span());
  file.contents = std::move(*contents);
  return file;
}

// Every record read goes back in place, in one step; bytes past the last record are kept.
bool WritePlayerFile(PlayerFile& file) {
  RulesState& rules = League().rules;
  // With no records there is nothing to put back; this counts as success and the file is not
  // touched.
  if (rules.DatabasePlayerCount <= 0) return true;
  for (std::int32_t n = 1; n <= rules.DatabasePlayerCount; ++n)
    leaguefile::PutRecord(file.contents, kLength, n, rules.DatabasePlayers[static_cast<std::size_t>(n)].span());
  if (platform::WriteFileAtomically(file.path.host, file.contents)) return true;
  leaguefile::Report("The new ratings could not be written to the player file " + file.path.windowsPath +
                     ". The file was left as it was.");
  return false;
}

}  // namespace

DefaultRatingsFormState& DefaultRatingsForm() { return *Instance(); }
// The state is reset where it stands, so references already taken from `DefaultRatingsForm` still
// refer to the live state.
void ResetDefaultRatingsForm() { platform::ResetInPlace(*Instance()); }

// One impossible figure is enough: 1200 at bats in the first split still pass, 1201 do not, and
// any negative count tested here fails. Only these six tests decide; other fields may hold odd
// values unnoticed.
bool IsDamagedPlayerRecord(const PlayerRecord& p) {
  const int againstLeft = p.PitchingAllowed(1).Get(bl::AtBats);
  return againstLeft > 1200 || againstLeft < 0 || p.RealPitchingTotals().Get(bl::Hits) < 0 ||
         p.RealBattingTotals().Get(bl::Hits) < 0 || p.RealPitchingTotals().Get(bl::AtBats) < 0 ||
         p.RealBattingTotals().Get(bl::AtBats) < 0;
}

// Empties all the counts that `IsDamagedPlayerRecord` tests, so a cleared record passes that test
// afterwards. The real totals are cleared with their hit-by-pitch count kept, the four splits
// without it.
void ClearDamagedPlayerRecord(PlayerRecord& p) {
  ClearCounts(p.RealBattingTotals(), true);
  ClearCounts(p.RealPitchingTotals(), true);
  for (std::size_t k : {std::size_t{1}, std::size_t{2}, std::size_t{4}, std::size_t{5}}) {
    ClearCounts(p.Batting(k), false);
    ClearCounts(p.PitchingAllowed(k), false);
  }
  p.Pitching(1).Set(records::pitching_line::EarnedRuns, 0);
  p.Pitching(2).Set(records::pitching_line::EarnedRuns, 0);
  p.ClutchBatting().Clear();
}

// Works out, for each fielding position, the putouts and assists per game of the regulars of all
// active clubs. The clubs are loaded one after another into slot 2, whose former contents are
// lost.
void BuildPositionRangeNorms(const GameDay& today) {
  constexpr int kSlot = 2;  // slot 1 may hold the club a window shows
  const TeamLoaderState& s = TeamLoader();
  RatingsState& r = Ratings();
  // A position at which nobody qualifies keeps this 0, so no norm from an earlier run can linger.
  r.PositionRangeNorms.fill(0);
  std::array<long long, 10> games{};
  std::array<long long, 10> chances{};
  for (int team = 1; team <= records::team::kLeagueTeams; ++team) {
    if (League().teams.TeamTable[static_cast<std::size_t>(team)].Get(records::team::Active) != 1) continue;
    // A club that did not load (the loader has said why) adds nothing: the
    // slot would still hold another club's players.
    if (!LoadTeam(team, kSlot, today)) continue;
    for (int place = 1; place <= kRosterPlaceCount; ++place) {
      const PlayerRecord& p = s.GamePlayers[kSlot][static_cast<std::size_t>(place)];
      if (p.Get(player::TeamNumber) != team) continue;
      for (int position = 1; position <= records::position::kFielding; ++position) {
        const records::ConstFieldingLineView f = p.Fielding(position, records::stat_set::kReal);
        // More than 30 games are needed: 31 count, 30 do not, which keeps occasional fielders out
        // of the norm.
        if (f.Get(fl::Games) > 30) {
          games[static_cast<std::size_t>(position)] += f.Get(fl::Games);
          chances[static_cast<std::size_t>(position)] += f.Get(fl::Putouts) + f.Get(fl::Assists);
        }
      }
    }
  }
  for (std::size_t position = 1; position <= 9; ++position) {
    // The sums are divided, not the players' averages: 450 chances in 100 games and 200 in 50 give
    // 650 / 150 = 4.33, not the 4.25 midway between 4.5 and 4.0. The test also prevents a division
    // by zero.
    if (games[position] > 0)
      r.PositionRangeNorms[position] = static_cast<double>(chances[position]) / static_cast<double>(games[position]);
  }
}

namespace bbdefaultratingsform {

void Show() {
  // Opening the window is enough to clear the game-in-progress flag, even if the user then
  // cancels.
  Game().GameInProgress = false;
  if (!DefaultRatingsForm().Loaded) Form_Load();
  DefaultRatingsForm().Visible = true;
}

void Form_Load() {
  // Replaces the whole state, ticks included, so `Loaded` has to be set after it.
  DefaultRatingsForm() = DefaultRatingsFormState{};
  DefaultRatingsForm().Loaded = true;
}

// `Loaded` stays true, so the ticks are still there when the window is shown again.
void CancelCommand_Click() { DefaultRatingsForm().Visible = false; }

void DefaultRoutine() {
  RulesState& rules = League().rules;
  // The count and the table are separate fields, so the smaller bound is taken. An empty table
  // gives -1 and the loop does not run.
  const std::int32_t count = std::min<std::int32_t>(rules.DatabasePlayerCount,
                                                    static_cast<std::int32_t>(rules.DatabasePlayers.size()) - 1);
  for (std::int32_t n = 1; n <= count; ++n) {
    PlayerRecord& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
    // These repairs run before the generators and whatever is ticked, so even a run with no rating
    // chosen can change records.
    if (p.Get(player::Year) < 1875) p.Set(player::Year, 2001);
    bool tooMany = false;
    for (std::size_t k : {std::size_t{1}, std::size_t{4}})
      tooMany = tooMany || p.Batting(k).Get(bl::SacrificeHits) > 99 || p.Batting(k).Get(bl::SacrificeFlies) > 99;
    // One figure above 99 in either split empties all four: 120 sacrifice hits in split 1 also
    // clear the sacrifice flies of split 4.
    if (tooMany) {
      for (std::size_t k : {std::size_t{1}, std::size_t{4}}) {
        p.Batting(k).Set(bl::SacrificeHits, 0);
        p.Batting(k).Set(bl::SacrificeFlies, 0);
      }
    }
  }

  const DefaultRatingsFormState& form = DefaultRatingsForm();
  if (form.PITCHERHOLDCheck) GenerateDefaultPitcherHoldRatings();
  if (form.baserunCheck) GenerateDefaultBaseRunningRatings();
  if (form.OFARMCheck) GenerateDefaultOutfieldArmRatings();
  if (form.CARMCheck) GenerateDefaultCatcherArmRatings();
  if (form.PBCheck) GenerateDefaultPassedBallRates();
  if (form.BUNTCheck) GenerateDefaultBuntingRatings();
  if (form.PITCHERCheck) GenerateDefaultPitcherRatings();
  if (form.BATTERGBCheck) GenerateDefaultBatterGBFlyRatings();
  if (form.DPPIVOTCheck) GenerateDefaultDPPivotRatings();
  if (form.BATTINGTYPECheck) GenerateDefaultBattingTypes();
  if (form.PowerCheck) GenerateDefaultPowerRatings();
  if (form.HitAndRunCheck) GenerateDefaultHitAndRunRatings();
  if (form.SBjumpCheck) GenerateDefaultSBJumpRatings();
  // The same tick makes `GENERATECommand_Click` build the range norms first; calling this routine
  // by itself does not build them.
  if (form.FIELDINGRANGECheck) GenerateDefaultFieldingRangeRatings();
}

bool GENERATECommand_Click(const GameDay& today) {
  League().MessageText = kDefaultRatingsQuestion;
  // A permanent change to every player: nothing happens without a clear yes.
  if (!platform::AskYesNoIrreversible(League().MessageText, kDefaultRatingsQuestionTitle, false)) return false;
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  dialogs.SetBusy(true);
  // The norms come from the clubs' own rosters, not from the player table read next, so the
  // repairs below do not affect them.
  if (DefaultRatingsForm().FIELDINGRANGECheck) BuildPositionRangeNorms(today);
  std::optional<PlayerFile> file = ReadPlayerFile();
  if (!file) {
    dialogs.SetBusy(false);
    return false;
  }
  RulesState& rules = League().rules;
  // Damaged records are emptied before the rating routines run, so that no rating is worked out
  // from impossible counts.
  for (std::int32_t n = 1; n <= rules.DatabasePlayerCount; ++n) {
    PlayerRecord& p = rules.DatabasePlayers[static_cast<std::size_t>(n)];
    if (IsDamagedPlayerRecord(p)) ClearDamagedPlayerRecord(p);
  }
  DefaultRoutine();
  const bool written = WritePlayerFile(*file);
  dialogs.SetBusy(false);
  // After a failed write the window stays open with its ticks, so the user can try again. The
  // player table in memory then already holds the new ratings, but a new run reads the file
  // afresh.
  if (written) DefaultRatingsForm().Visible = false;
  return written;
}

}  // namespace bbdefaultratingsform

namespace {
const platform::StateResetRegistrar kStateReset{"default-ratings form", &ResetDefaultRatingsForm};
}  // namespace

}  // namespace halvar::league
