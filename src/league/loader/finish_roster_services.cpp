// The least-behaviour services of the last two team-load stages, the shared
// values those stages keep, and the built-in correction names.
#include "league/loader/finish_roster_services.h"
#include "league/loader/player_nicknames.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <set>

#include "formulas/runs_created.h"
#include "formulas/state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/ratings/salary_value.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/box_summary_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace pl = records::pitching_line;
using records::PlayerRecord;

constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }
// Serves twice: as the number of saved lineups and, in SavedLineupSlotsFilled, as the highest
// batting spot that counts. A change for one purpose changes the other too.
constexpr int kSavedLineups = 10;

// The state is built at the first call, so code that runs during static initialisation in another
// source can ask for it without depending on initialisation order.
std::unique_ptr<RosterFinishState>& StateInstance() {
  static std::unique_ptr<RosterFinishState> state = std::make_unique<RosterFinishState>();
  return state;
}

}  // namespace

// Stores the counts at indexes 1 to 10 and leaves index 0 alone. A club or slot out of range
// changes nothing, so the counts of an earlier call stay in place.
void CountSavedLineupSlots(int club, int slot) {
  if (club < 1 || club > records::team::kLeagueTeams || slot < 0 || slot >= kPlayerSlots) return;
  auto& sizes = RosterFinish().SavedLineupSize[At(slot)];
  for (int k = 1; k <= kSavedLineups; ++k) sizes[At(k)] = SavedLineupSlotsFilled(slot, club, k);
}

// Earned runs per nine innings, with outs turned into innings by 3.0 so that thirds are kept: 20
// earned runs in 180 outs are 60 innings and give 3.00. No outs gives 0 whatever the runs, as does
// a set out of range, so a caller that divides by the result has to test it first, as FormFactors
// does.
double ShownEarnedRunAverage(const PlayerRecord& p, int set) {
  if (set < records::stat_set::kReal || set > records::stat_set::kCount) return 0;
  const records::ConstPitchingLineView line = p.Pitching(set);
  const int outs = line.Get(pl::OutsPitched);
  if (outs == 0) return 0;
  return platform::MaskedValue(9.0 * line.Get(pl::EarnedRuns) / (outs / 3.0), 2);
}

// Every queued correction in one rewrite of the player file, so the file holds
// all of them or none; the players carry their new numbers only once written.
bool CorrectPlayerIdInBoxFiles(int slotNumber) {
  TeamLoaderState& s = TeamLoader();
  // Lowered before anything can fail, so a failed attempt is reported once and not repeated by
  // each later load. The queued numbers themselves are not cleared here.
  s.PlayerIdCorrectionPending = 0;
  if (slotNumber < 0 || slotNumber >= kPlayerSlots) return true;
  auto& slot = s.GamePlayers[At(slotNumber)];
  const std::string& folder = League().folders.LeagueFolder;
  const auto file = leaguefile::InFolder(folder, player::kFileName);
  // Returns false so that a failing step can report and leave in one statement. Its message says
  // the numbers were not corrected, so it may be used only before the players in memory are
  // changed.
  auto cannotWrite = [&] {
    leaguefile::Report("The file " + file.windowsPath +
                       " could not be written, so the players' record numbers were not corrected. It has been left as "
                       "it was.");
    return false;
  };
  // Zero or less means no correction for that place. With nothing queued the call succeeds without
  // touching the disk.
  bool any = false;
  for (int k = 1; k <= kRosterPlaceCount; ++k) any = any || s.PlayerIdCorrections[At(k)] > 0;
  if (!any) return true;
  if (!IsLeagueFolderPath(folder) || !platform::DirectoryExists(file.host.parent_path())) return cannotWrite();
  auto contents = leaguefile::ReadIfPresent(file.host);
  if (!contents) return cannotWrite();
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const int number = s.PlayerIdCorrections[At(k)];
    if (number <= 0) continue;
    // Works on a copy, because the file can still fail to be written and the loaded player must
    // then keep his old number. The new number is both stored in the record and used as its
    // position in the file: a player corrected to 1312 is put at record 1312.
    PlayerRecord corrected = slot[At(k)];
    corrected.Set(player::RecordNumber, number);
    leaguefile::PutRecord(*contents, PlayerRecord::kRecordLength, number, corrected.span());
  }
  if (!platform::WriteFileAtomically(file.host, *contents)) return cannotWrite();
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const int number = s.PlayerIdCorrections[At(k)];
    if (number > 0) slot[At(k)].Set(player::RecordNumber, number);
  }
  // Runs last, since the boxes should name only numbers that the player file already holds. A box
  // that fails is reported by the callee and does not undo the player file or change the result.
  CorrectBoxFilePlayerIds(file.host.parent_path(), Game().SideTeamNumber[At(slotNumber)], s.PlayerIdCorrections);
  return true;
}

// Returns how many boxes were changed and written. The corrections are indexed by roster place,
// not by old record number. A folder that cannot be opened yields no boxes and a result of 0.
int CorrectBoxFilePlayerIds(const std::filesystem::path& folder, int club,
                            const std::array<std::int32_t, kPlayerIdQueueSize>& corrections) {
  namespace bs = records::box_summary;
  std::vector<std::filesystem::path> boxes;
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(folder, ec)) {
    const std::string name = platform::LCase(e.path().filename().string());
    if (name.find(".box") != std::string::npos && e.is_regular_file(ec)) boxes.push_back(e.path());
  }
  // Directory order is unspecified, so sorting comes before the cut to make the boxes kept, and
  // the order of the reports, the same at each run.
  std::sort(boxes.begin(), boxes.end());
  if (boxes.size() > 10001) boxes.resize(10001);
  int corrected = 0;
  for (const auto& box : boxes) {
    // A box too short for its summary, or that cannot be read, is named and left as it is.
    if (platform::FileLength(box) < records::BoxSummaryRecord::kRecordLength) {
      leaguefile::Report("The box file " + box.filename().string() +
                         " is shorter than one game's summary, so its player ids were not corrected. It has been left "
                         "as it was.");
      continue;
    }
    platform::RecordFile f(box, records::BoxSummaryRecord::kRecordLength);
    records::BoxSummaryRecord summary;
    if (!f.IsOpen() || !f.Read(1, summary.span())) {
      leaguefile::Report("The box file " + box.filename().string() +
                         " could not be read, so its player ids were not corrected. It has been left as it was.");
      continue;
    }
    const records::BoxSummaryRecord before = summary;
    for (int side = 1; side <= 2; ++side) {
      const int team = summary.Get(side == 1 ? bs::VisitorTeamNumber : bs::HomeTeamNumber);
      if (team != club) continue;
      // The box packs its record numbers: k counts the places with a batting order key, while
      // corrections go by place. With keys at places 1, 3 and 4, the correction of place 4 belongs
      // to box entry 3. So k must advance for a keyed player even when he has no correction.
      // Counting stops at 25 entries.
      int k = 0;
      for (int place = 1; place <= kRosterPlaceCount && k < 25; ++place) {
        if (summary.Get(bs::BattingOrderKeys(place, side)) == 0) continue;
        ++k;
        const int number = corrections[At(place)];
        if (number > 0) summary.Set(bs::BoxPlayerRecordNumbers(k, side), static_cast<std::int16_t>(number));
      }
    }
    // A box of other clubs, or one that already holds the new numbers, is neither rewritten nor
    // counted.
    if (summary.span().size() == before.span().size() &&
        std::equal(summary.span().begin(), summary.span().end(), before.span().begin()))
      continue;
    if (!f.Write(1, summary.span())) {
      leaguefile::Report("The box file " + box.filename().string() +
                         " could not be written, so its player ids were not corrected.");
      continue;
    }
    ++corrected;
  }
  return corrected;
}

// The batter stat line's overall runs created per 27 outs of a set, read back
// from its text as the form factor takes it.
double StatLineRunsCreatedPer27(const PlayerRecord& p, int set) {
  // The result is left in the shared formula state, so it must be read before another computation
  // replaces it. FormFactors asks for the real and the replay set in turn and relies on each call
  // returning its own number.
  formulas::ComputeRunsCreatedPer27Outs(formulas::StatSelection{0, 0, set}, &p, nullptr, formulas::StatLineFlags{});
  return platform::Val(formulas::Formulas().RunsCreatedTexts[2]);
}

PlayerValueFigures ValueFiguresOf(const records::PlayerRecord& player) {
  // The result is filled by position, so the order here must follow the fields of
  // PlayerValueFigures.
  const SalaryFigures figures = ValuePlayer(player);
  return {figures.valued, figures.value, figures.rosterRating};
}

// FinishRosterStage's steps reach these services through the seams, not directly. Constant
// initialisation gives each its default before any dynamic initialiser runs.
constinit platform::Seam<void(int, int)> roster_seam::AssignPlayerNickname{&league::AssignPlayerNickname};
constinit platform::Seam<void(int, int)> roster_seam::AssignUniformNumbers{&league::AssignUniformNumbers};
constinit platform::Seam<void(const PlayerRecord&, int, int)> roster_seam::SetSalaryValue{&league::SetSalaryValue};
constinit platform::Seam<double(const PlayerRecord&, int)> roster_seam::RunsCreatedPer27{&StatLineRunsCreatedPer27};
constinit platform::Seam<double(const PlayerRecord&, int)> roster_seam::EarnedRunAverage{&ShownEarnedRunAverage};

// The player key is compared with first and last name joined without a space and upper-cased, so
// it must be written that way. The surnames may stand in any order, because CommonSurnames sorts a
// copy before the binary search, but their spelling and case must match exactly. The literal with
// \xF1 is split because a hex escape would otherwise take the following "a" as another digit.
RosterCorrectionNames BuiltInRosterCorrectionNames() {
  RosterCorrectionNames names;
  // His public nickname, after the cheering section of his home park.
  names.fixedNicknamePlayer = "AARONJUDGE";
  names.fixedNickname = "'All Rise'";
  // The 142 last names most major-league players of the public database bear
  // (tools/make_common_surnames.py), in the league files' code page.
  names.commonSurnames = {
      "Smith", "Johnson", "Jones", "Miller", "Brown", "Williams", "Wilson", "Davis", "Rodriguez", "Taylor",
      "Anderson", "Moore", "Hernandez", "Garcia", "Thompson", "Martinez", "White", "Murphy", "Walker", "Young",
      "Gonzalez", "Thomas", "Clark", "Jackson", "Martin", "Perez", "Sullivan", "Wright", "Harris", "Kelly", "Adams",
      "Lee", "Ramirez", "Allen", "Baker", "Diaz", "Robinson", "Lopez", "Sanchez", "Phillips", "Hall", "Hill", "Scott",
      "Bell", "Nelson", "Castillo", "Wood", "Stewart", "Campbell", "Collins", "Fisher", "Green", "Hughes", "Barnes",
      "Murray", "O'Brien", "Ryan", "Snyder", "Ward", "Butler", "Howard", "Lewis", "Patterson", "Alvarez", "Burke",
      "Burns", "Cruz", "Mitchell", "Reed", "Reynolds", "Robertson", "Kennedy", "Pe\xF1" "a", "Powell", "Rogers",
      "Bradley", "Coleman", "Gray", "Myers", "Bailey", "Cox", "Evans", "James", "Jimenez", "King", "Morgan", "Walsh",
      "Cabrera", "Clarke", "Crawford", "Jordan", "Parker", "Roberts", "Wagner", "Carroll", "Castro", "Ford",
      "Gardner", "Graham", "Hunter", "Long", "Marshall", "McDonald", "Morris", "Reyes", "Chapman", "Edwards",
      "Foster", "Freeman", "Gilbert", "Herrera", "Hudson", "Meyer", "Peterson", "Rivera", "Sweeney", "Alexander",
      "Barrett", "Carter", "Doyle", "Fernandez", "Fox", "Gomez", "May", "McCarthy", "Mills", "Ortiz", "Richardson",
      "Russell", "Schmidt", "Turner", "Weaver", "Wells", "Andrews", "Cooper", "Gibson", "Greene", "Griffin",
      "Hamilton", "Hart", "Henry", "Lyons",
  };
  return names;
}

RosterFinishState& RosterFinish() { return *StateInstance(); }
void ResetRosterFinish() { platform::ResetInPlace(*StateInstance()); }

int SavedLineupSlotsFilled(int slot, int club, int lineup) {
  if (slot < 0 || slot >= kPlayerSlots || lineup < 1 || lineup > kSavedLineups) return 0;
  const auto& players = TeamLoader().GamePlayers[At(slot)];
  // A set, so two players saved at the same spot fill it once: spots 1, 2, 2, 5 and 0 give 3, the
  // 0 being outside 1 to 10.
  std::set<int> spots;
  for (int k = 1; k <= kRosterPlaceCount; ++k) {
    const PlayerRecord& p = players[At(k)];
    if (p.Get(player::TeamNumber) != club) continue;
    const int spot = p.Get(player::SavedLineupSpot, At(lineup));
    if (spot >= 1 && spot <= kSavedLineups) spots.insert(spot);
  }
  return static_cast<int>(spots.size());
}

namespace {
const platform::StateResetRegistrar kStateReset{"roster finish", &ResetRosterFinish};
}  // namespace

}  // namespace halvar::league
