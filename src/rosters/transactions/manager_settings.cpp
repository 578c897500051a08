// Manager settings: repairs, pitcher lists, opposing pitchers, all teams.
#include "rosters/transactions/manager_settings.h"

#include <algorithm>
#include <utility>

#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "league/loader/finish_roster_services.h"
#include "league/ratings/default_manager.h"
#include "league/ratings/depth_charts.h"
#include "platform/basic.h"
#include "records/league_rules_record.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "platform/files.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/player_record.h"
#include "records/stat_lines.h"
#include "records/team_record.h"
#include "rosters/computer_saved_lineups.h"
#include "rosters/lineup_displays.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/record_numbers.h"
#include "rosters/transactions/trade.h"

namespace halvar::rosters {

namespace mr = records::manager;
namespace lr = records::lineup;
namespace player = records::player;
namespace team = records::team;

// Indexed by item number, so the blanks at 0 and 10 must stay: without them the later captions
// would shift against the settings and against the numbers in OffenseUsesInnings.
const std::array<const char*, kOffenseItems + 1> kOffenseCaptions = {
    "", "Try for extra base", "Steal 2nd", "Steal 3rd", "Steal Home", "Hit And Run", "Bunt", "PH For Pitchers",
    "PH For Batters", "Pinch Run", "", "Throw for runners", "Infield In", "Guard Lines", "Hold Runners",
    "Attempt Pickoffs", "Pitch Out", "Late Def Subs", "Intentional Walks", "Pitch Around", "Pitch Aggressive"};

namespace {

constexpr int kPlaces = league::kRosterPlaceCount;
constexpr int kReal = 1;
// Marker values that show a manager record's options have been set up. A record holding any other
// value gets the defaults in RepairManagerForShow, so a new value here would reset those options
// for each club the next time it is shown.
constexpr std::uint8_t kLineupOptionsSet = 11, kComputerGMSet = 99;
// The first line of each pitcher list, item 0, which stands for no choice. The shorter row below
// fills the choice column of the opposing-pitcher grid.
constexpr const char* kDashes = "-----------------------------------------------------";
constexpr const char* kNoChoice = "---------------------------------------";

std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Club(int n) { return n >= 1 && n <= team::kLeagueTeams; }
records::ManagerRecord& ManagerOf(int n) { return league::League().teams.ManagerTable[Z(n)]; }
records::LineupRecord& LineupOf(int n) { return league::League().teams.LineupTable[Z(n)]; }
records::TeamRecord& TeamOf(int n) { return league::League().teams.TeamTable[Z(n)]; }
std::filesystem::path LeagueFile(std::string_view word) {
  return league::leaguefile::InFolder(league::League().folders.LeagueFolder, word).host;
}

// Writes the manager record, then the lineup record, and stops at the first failure. It opens no
// commit itself, so callers run it inside one to keep the two records in step.
bool WriteManagerRecords(int t) {
  platform::RecordFile file(LeagueFile(mr::kFileName), records::ManagerRecord::kRecordLength);
  return file.IsOpen() && file.Write(mr::ManagerRecordNumber(t), ManagerOf(t).span()) &&
         file.Write(mr::LineupRecordNumber(t), LineupOf(t).span());
}

bool InGame() { return league::Game().GameInProgress; }

// A change to the players of the club in `slot`: outside a game saved at once,
// one commit; in a game left in the side's loaded records, which the game's
// posting saves (a save now would post a game not yet over).
template <class Change>
bool ChangeSlot(int t, int slot, Change&& change, const std::string& what) {
  // No commit is opened in a game, so the result is only what the change itself returns.
  if (InGame()) return change();
  return CommitClubChange({{slot, t}}, std::forward<Change>(change), what);
}

// Writes staged by `write` in one commit of their own (or joined to one open).
template <class Write>
bool CommitWrites(Write&& write, const std::string& what) {
  ChangeTransaction transaction;
  // A failed staging step returns before Commit and shows no message; the warning below is only
  // for a commit that ends as NotWritten.
  if (!write()) return false;
  if (const platform::CommitResult r = transaction.Commit(); r.outcome == platform::CommitOutcome::NotWritten) {
    platform::ShowMessage("The " + what + " was not saved: " + r.failedPath + " could not be written.", "Warning!");
    return false;
  }
  return true;
}

// Goes by games pitched on the real-life line, not by a listed position, so a player with none
// there is passed over by the pitcher settings.
bool IsPitcher(const records::PlayerRecord& p) { return p.Pitching(kReal).Get(records::pitching_line::Games) > 0; }
bool Starter(const records::PlayerRecord& p) {
  return IsStarter(p.Pitching(kReal).Get(records::pitching_line::Games),
                   p.Pitching(kReal).Get(records::pitching_line::GamesStarted));
}

// One list's choice on one player; whether it changed him.
bool ApplyChoice(records::PlayerRecord& p, PitcherList list, int item, bool teamTest) {
  // The whole record is kept for comparison, so choosing a value the player already has counts as
  // no change.
  const records::PlayerRecord before = p;
  // Item 1 means "clear" only in the two EPC lists; in the run lists it is a real setting, "1
  // run".
  const bool clear = (list == PitcherList::StarterEpc || list == PitcherList::RelieverEpc) && item == 1;
  // Clearing skips the pitcher and starter tests, so it also removes a count from a player with no
  // games pitched. With teamTest set, a clear is limited to pitchers.
  if (clear && !teamTest) {
    p.Set(player::PermanentPitchCount, std::uint8_t{0});
  } else if (IsPitcher(p)) {
    switch (list) {
      case PitcherList::PullStarter: p.Set(player::PullStarterAfterRuns, static_cast<std::uint8_t>(item)); break;
      case PitcherList::PullReliever: p.Set(player::PullRelieverAfter, static_cast<std::uint8_t>(item)); break;
      // This list has a single real item, so the item number is not stored.
      case PitcherList::PullWhenTired: p.Set(player::PullWhenTired, std::uint8_t{1}); break;
      case PitcherList::StarterEpc:
        // Starters and relievers are told apart here, so a count from the starter list leaves
        // relievers alone, and the reliever list does the reverse. The largest count, 150, fits
        // the byte.
        if (clear || Starter(p)) p.Set(player::PermanentPitchCount, static_cast<std::uint8_t>(EpcCount(list, item)));
        break;
      case PitcherList::RelieverEpc:
        if (clear || !Starter(p)) p.Set(player::PermanentPitchCount, static_cast<std::uint8_t>(EpcCount(list, item)));
        break;
    }
  }
  return !(before == p);
}

}  // namespace

// The items set by inning rather than by frequency: pinch hitting and running, infield in,
// guarding lines, late defensive substitutes and intentional walks. The numbers are indexes into
// kOffenseCaptions.
bool OffenseUsesInnings(int i) { return i == 7 || i == 8 || i == 9 || i == 12 || i == 13 || i == 17 || i == 18; }

// Gives the live table entry without a range check, so the caller must pass a valid club, and
// edits are seen at once by the other functions here.
records::ManagerRecord& ClubManagerRecord(int team) { return league::League().teams.ManagerTable[static_cast<std::size_t>(team)]; }

bool ComputerGMAllowed() { return league::League().rules.LeagueRules.Get(records::league_rules::ComputerGM) != 0; }

// Replaces only values outside their range or options never set up, so a second call changes
// nothing more. Nothing is written to the file until a save.
void RepairManagerForShow(int t) {
  if (!Club(t)) return;
  records::ManagerRecord& m = ManagerOf(t);
  if (m.Get(mr::PlayerUsagePreference) > 1) m.Set(mr::PlayerUsagePreference, std::uint8_t{0});
  // The marker is stamped along with the defaults; without it, choices made later, such as a
  // strict lineup, would be reset each time the club is shown.
  if (m.Get(mr::LineupOptionsMarker) != kLineupOptionsSet) {
    m.Set(mr::LineupOptionsMarker, kLineupOptionsSet);
    m.Set(mr::PaceToExceedRealLifeUsage, std::uint8_t{1});
    m.Set(mr::SubForTiredCatchers, std::uint8_t{1});
    m.Set(mr::MinimumNumberOfPlayers, std::uint8_t{7});
    m.Set(mr::NeverSubFor, std::uint8_t{0});
    m.Set(mr::StrictLineup, std::uint8_t{0});
  }
  // The computer manager option has its own marker, so it can be set up without touching the
  // lineup options above, and the other way round.
  if (m.Get(mr::ComputerGMMarker) != kComputerGMSet) {
    m.Set(mr::ComputerGMMarker, kComputerGMSet);
    m.Set(mr::ComputerGM, std::uint8_t{1});
  }
  if (m.Get(mr::ComputerGM) > 1) m.Set(mr::ComputerGM, std::uint8_t{1});
  for (std::size_t i = 1; i <= kOffenseItems; ++i)
    if (m.Get(mr::OffenseSettings, i) > 9) m.Set(mr::OffenseSettings, i, 3);
  if (m.Get(mr::StrategyEra) > 5) m.Set(mr::StrategyEra, std::uint8_t{3});
  if (m.Get(mr::SecondStrategyEra) > 5) m.Set(mr::SecondStrategyEra, std::uint8_t{3});
  if (m.Get(mr::RotateNextLineup) > 1) m.Set(mr::RotateNextLineup, std::uint8_t{1});
  // Saved lineups 1 to 5 face left-handers and 6 to 10 right-handers, so each side has its own
  // range. A left value of 7 becomes 1, and a right value of 3 becomes 6.
  const int left = m.Get(mr::NextLineupVsLeft), right = m.Get(mr::NextLineupVsRight);
  if (left < 1 || left > 5) m.Set(mr::NextLineupVsLeft, std::uint8_t{1});
  if (right < 6 || right > 10) m.Set(mr::NextLineupVsRight, std::uint8_t{6});
}

int LoadedSlotOf(int t) {
  if (!Club(t)) return 0;
  // Slot 1 is tried first. Slot 2 counts only during a game; outside one, a club found there is
  // reported as not loaded.
  const auto& side = league::Game().SideTeamNumber;
  if (side[1] == t) return 1;
  return InGame() && side[2] == t ? 2 : 0;
}

int SettingsSlot(int t) {
  if (!Club(t)) return 0;
  // In a game even a 0 is returned as it is, because loading a club into slot 1 would replace a
  // side that is playing.
  if (const int slot = LoadedSlotOf(t); slot > 0 || InGame()) return slot;
  // Takes over slot 1 from whichever club was there, so a slot number kept from an earlier call
  // may now hold another club.
  return LoadClubInto(t, 1) ? 1 : 0;
}

bool ReadManagerRecords(int t) {
  if (!Club(t)) return false;
  platform::RecordFile file(LeagueFile(mr::kFileName), records::ManagerRecord::kRecordLength);
  // Both records are read into locals first, so a failure on the second leaves both tables as they
  // were rather than half replaced.
  records::ManagerRecord m;
  records::LineupRecord l;
  if (!file.IsOpen() || !file.Read(mr::ManagerRecordNumber(t), m.span()) || !file.Read(mr::LineupRecordNumber(t), l.span()))
    return false;
  ManagerOf(t) = m;
  LineupOf(t) = l;
  return true;
}

bool SaveManagerRecords(int t) {
  if (!Club(t)) return false;
  return CommitWrites([&] { return WriteManagerRecords(t); }, "manager settings");
}

std::vector<std::string> NextLineupItems(int t, bool vsRight, bool fixedNames, int countSlot) {
  std::vector<std::string> items;
  if (!Club(t)) return items;
  // A countSlot of 1 or 2 changes whose players are counted, and the owner with it; the lineup
  // names still come from club t. Any other value falls back to the slot where t is loaded.
  const int loaded = countSlot > 0 && countSlot <= 2 ? countSlot : LoadedSlotOf(t);
  const int owner = countSlot > 0 && countSlot <= 2 ? league::Game().SideTeamNumber[Z(countSlot)] : t;
  // The distinct batting slots the club's players fill in each lineup.
  const std::array<int, 11> counts = CountSavedLineupPlayers(loaded, owner);
  // With vsRight the loop runs from 6 to 10, while fixed names are numbered from 1 again: lineup 8
  // with a count of 9 reads "3 vs R (9)".
  for (int k = vsRight ? 6 : 1, last = k + 4; k <= last; ++k) {
    const int count = counts[Z(k)];
    const std::string name = fixedNames ? std::to_string(vsRight ? k - 5 : k) + (vsRight ? " vs R" : " vs L")
                                        : platform::Trim(LineupOf(t).Get(lr::LineupNames, Z(k)));
    items.push_back(name + " (" + std::to_string(count) + ")");
  }
  return items;
}

namespace {

// The rebuilds change the club's loaded players in memory; the window's next
// save point writes them.
bool Rebuild(int t, bool charts, bool lineups) {
  // Leaves before SettingsSlot when nothing was asked for, so answering No twice does not load a
  // club.
  if (!Club(t) || (!charts && !lineups)) return false;
  const int slot = SettingsSlot(t);
  if (slot == 0) return false;
  // The lineup builder plays a game's set-up in the game's own tables.
  if (lineups && InGame()) {
    platform::ShowMessage("Saved lineups cannot be generated while a game is in progress.", "Invalid Choice!");
    // Only the lineups are dropped in a game; depth charts that were also asked for are still
    // rebuilt, and the result is then true.
    lineups = false;
    if (!charts) return false;
  }
  if (charts) {
    league::BuildPositionDepthChart(t, slot);
    league::BuildPitchingDepthChart(t, slot);
    league::BuildPinchHittingDepthChart(t, slot);
  }
  if (lineups) CreateSavedLineupsKeepingTables(slot);
  return true;
}

}  // namespace

bool ChooseUsagePreference(int t, int preference) {
  if (!Club(t)) return false;
  // Loaded first: a load after the choice would read the old one back.
  if (SettingsSlot(t) == 0) return false;
  ManagerOf(t).Set(mr::PlayerUsagePreference, static_cast<std::uint8_t>(preference));
  auto& loaded = league::RosterFinish().LoadedUsagePreference;
  // The record has its new value by now; an unchanged preference only skips the questions and the
  // rebuild.
  if (preference == loaded) return false;
  loaded = preference;
  // Both answers are gathered before Rebuild starts. No to both returns false, with the new
  // preference still in the manager record.
  const bool charts = platform::AskYesNoIrreversible("Reset depth charts to reflect new player usage preference?",
                                                     "Reset depth charts?", true);
  const bool lineups = platform::AskYesNoIrreversible(
      "Create new saved lineups to reflect new player usage preference?", "Reset saved lineups?", true);
  return Rebuild(t, charts, lineups);
}

bool ResetDepthAndLineups(int t) {
  if (!Club(t) || !platform::AskYesNoIrreversible("Reset depth charts and saved lineups?",
                                                  "Reset depth charts and lineups?", true))
    return false;
  return Rebuild(t, true, true);
}

bool SaveManagerSettings(int t, bool playersRebuilt) {
  if (!Club(t)) return false;
  // Looks for the club without loading it, since a load at this point could replace the unsaved
  // settings in memory with those on file.
  const int slot = LoadedSlotOf(t);
  // Outside a game a rebuilt club is saved whole (its manager records with it);
  // in a game its side's records wait for the game's posting.
  if (playersRebuilt && slot > 0 && !InGame())
    return CommitClubChange({{slot, t}}, [] { return true; }, "rebuilt depth charts and lineups");
  // Reached without a rebuild, during a game, or when the club is in no slot: only its manager and
  // lineup records are written.
  return SaveManagerRecords(t);
}

std::vector<std::string> PitcherListItems(PitcherList list) {
  // The dashes take index 0, so an item's index is the number that PitcherQuestion, EpcCount and
  // ApplyChoice expect.
  std::vector<std::string> items = {kDashes};
  switch (list) {
    case PitcherList::PullStarter:
    case PitcherList::PullReliever:
      items.push_back("1 run");
      for (int n = 2; n <= 10; ++n) items.push_back(std::to_string(n) + " runs");
      break;
    case PitcherList::PullWhenTired: items.push_back("Always Pull When Tired"); break;
    case PitcherList::StarterEpc:
    case PitcherList::RelieverEpc:
      items.push_back("Clear Permanent Settings");
      // Start and step must match EpcCount, which works the count out from the item number instead
      // of reading this text. Starters get 50 to 150 as items 2 to 22, relievers 10 to 150 as
      // items 2 to 30.
      for (int n = list == PitcherList::StarterEpc ? 50 : 10; n <= 150; n += 5) items.push_back(std::to_string(n) + " pitches");
      break;
  }
  return items;
}

// The reverse of the list's layout: item 5 is 50 + 5 * 3 = 65 pitches for starters and 10 + 15 =
// 25 for relievers. Item 1 gives 0, the value ApplyChoice stores for a cleared count.
int EpcCount(PitcherList list, int item) {
  if (item < 2) return 0;
  return (list == PitcherList::StarterEpc ? 50 : 10) + 5 * (item - 2);
}

// At least half the games must be starts, with an odd total rounded up: 4 games need 2 starts and
// 5 need 3. With 0 games the test passes, so ApplyChoice checks IsPitcher first.
bool IsStarter(int games, int starts) { return starts >= static_cast<int>(games * 0.5 + 0.5); }

std::string PitcherQuestion(PitcherList list, int item) {
  const auto items = PitcherListItems(list);
  // The dashes and numbers past the list's end give an empty question, so there is nothing to
  // confirm.
  if (item < 1 || item >= static_cast<int>(items.size())) return "";
  const std::string text = items[Z(item)];
  switch (list) {
    case PitcherList::PullStarter: return "Set all starters to pull after allowing " + text + "?";
    case PitcherList::PullReliever: return "Set all relievers to pull after allowing " + text + "?";
    case PitcherList::PullWhenTired: return "Set all pitchers to always pull when tired?";
    case PitcherList::StarterEpc:
      return item == 1 ? "Clear All Permanent EPC Settings?"
                       : "Set All Starting Pitcher EPC's to " + std::to_string(EpcCount(list, item)) + " Pitches?";
    case PitcherList::RelieverEpc:
      return item == 1 ? "Clear All Permanent EPC Settings?"
                       : "Set All Relief Pitcher EPC's to " + std::to_string(EpcCount(list, item)) + " Pitches?";
  }
  return "";
}

// A result of 0 covers both a refused argument and a choice that changed nobody; -1 also covers a
// club that could not be loaded.
int ApplyPitcherSetting(int t, PitcherList list, int item) {
  if (!Club(t) || item < 1) return 0;
  // The club shown, not whichever the slot held before a team switch.
  const int slot = SettingsSlot(t);
  if (slot == 0) return -1;
  int changed = 0;
  const bool clear = (list == PitcherList::StarterEpc || list == PitcherList::RelieverEpc) && item == 1;
  const bool ok = ChangeSlot(t, slot, [&] {
    for (int p = 1; p <= kPlaces; ++p) {
      records::PlayerRecord& rec = league::TeamLoader().GamePlayers[Z(slot)][Z(p)];
      // Setting a value skips places whose player does not carry this club's number. Clearing goes
      // through each place in the slot whatever the number.
      if (!clear && rec.Get(player::TeamNumber) != t) continue;
      if (ApplyChoice(rec, list, item, false)) ++changed;
    }
    // True even when nobody changed, so outside a game the club is still committed.
    return true;
  }, "pitcher settings");
  return ok ? changed : -1;
}

// Reads the player file record by record, keeps pitchers of other clubs with a real-life start,
// and looks each one up in the lineup choices of club t. An unopened file gives an empty grid.
std::vector<OpposingPitcherRow> OpposingPitcherRows(int t) {
  std::vector<OpposingPitcherRow> rows;
  platform::RecordFile file(LeagueFile(player::kFileName), player::kRecordLength);
  if (!file.IsOpen()) return rows;
  const auto count = static_cast<std::int64_t>(player::RecordCount(platform::FileLength(LeagueFile(player::kFileName))));
  struct Found { int team; OpposingPitcherRow row; };
  std::vector<Found> found;
  records::PlayerRecord p;
  for (std::int64_t n = 1; n <= count; ++n) {
    // A failed read ends the scan, and the rows found so far are still returned.
    if (!file.Read(n, p.span())) break;
    const int club = p.Get(player::TeamNumber);
    // One start is enough here, unlike the half-of-games test in IsStarter, so a reliever with a
    // single start is listed too. If t is no club, no row is left out for it and each shows the
    // dashes.
    if (p.Pitching(kReal).Get(records::pitching_line::GamesStarted) < 1 || !Club(club) || club == t) continue;
    OpposingPitcherRow row;
    row.record = static_cast<int>(n);
    row.pitcher = platform::Trim(TeamOf(club).Get(team::City)) + "-" + platform::Trim(p.Get(player::FirstName)) + " " +
                  platform::Trim(p.Get(player::LastName));
    row.choice = kNoChoice;
    if (Club(t)) {
      const records::LineupRecord& l = LineupOf(t);
      for (std::size_t k = 1; k <= static_cast<std::size_t>(lr::kOpposingPitchers); ++k)
        if (l.Get(lr::OpposingPitchers, k) == n) {
          const int lineup = l.Get(lr::LineupVsPitcher, k);
          // The name is left untrimmed so that it keeps its stored width before the five blanks.
          row.choice = lr::IsSavedLineupChoice(lineup) ? l.Get(lr::LineupNames, Z(lineup)) + "     " : kNoChoice;
        }
    }
    found.push_back({club, row});
  }
  // A stable sort keeps the pitchers of one club in player file order.
  std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.team < b.team; });
  for (auto& f : found) rows.push_back(std::move(f.row));
  return rows;
}

std::string ChooseLineupAgainst(int t, int record, int lineup) {
  if (!Club(t) || lineup < 0 || lineup > 10) return "";
  // Checked before the number is narrowed to 16 bits below; a number that did not fit could be
  // stored as another player's.
  if (record < 1 || record > kLastRecordNumber) return "The pitcher's record number does not fit the lineup choices.";
  records::LineupRecord& l = LineupOf(t);
  std::size_t entry = 0;
  // The search for an existing entry finishes before a free one is taken. With entries 0, 812 and
  // record 812, a single pass would stop at the free first entry and list the pitcher twice.
  for (std::size_t k = 1; k <= static_cast<std::size_t>(lr::kOpposingPitchers) && entry == 0; ++k)
    if (l.Get(lr::OpposingPitchers, k) == record) entry = k;
  for (std::size_t k = 1; k <= static_cast<std::size_t>(lr::kOpposingPitchers) && entry == 0; ++k)
    if (l.Get(lr::OpposingPitchers, k) == 0) {
      entry = k;
      l.Set(lr::OpposingPitchers, k, static_cast<std::int16_t>(record));
    }
  if (entry == 0) return "Pitcher List Is Full!";
  // Lineup 0 keeps the pitcher's entry and only sets its choice to 0; ClearLineupChoices is what
  // frees entries again.
  l.Set(lr::LineupVsPitcher, entry, static_cast<std::uint8_t>(lineup));
  return "";
}

// A pitcher number of 0 marks an entry as free for ChooseLineupAgainst, so both arrays are zeroed
// together and no old lineup stays behind.
void ClearLineupChoices(int t) {
  if (!Club(t)) return;
  records::LineupRecord& l = LineupOf(t);
  for (std::size_t k = 1; k <= static_cast<std::size_t>(lr::kOpposingPitchers); ++k) {
    l.Set(lr::OpposingPitchers, k, 0);
    l.Set(lr::LineupVsPitcher, k, 0);
  }
}

bool SetAllTeams(int t, const std::array<int, 5>& items) {
  if (!Club(t)) return false;
  // The order must match the five item numbers passed in, since items[i] is applied to kOrder[i].
  static constexpr PitcherList kOrder[] = {PitcherList::PullStarter, PitcherList::PullReliever,
                                           PitcherList::PullWhenTired, PitcherList::StarterEpc,
                                           PitcherList::RelieverEpc};
  auto applyAll = [&](records::PlayerRecord& p) {
    // Non-pitchers are left out even when the choice is a clear, unlike in ApplyPitcherSetting.
    if (!IsPitcher(p)) return;
    for (std::size_t i = 0; i < 5; ++i)
      if (items[i] > 0) ApplyChoice(p, kOrder[i], items[i], false);
  };
  // In a game both sides are loaded and are saved when it is posted.
  std::vector<int> slots;
  if (InGame())
    slots = {1, 2};
  else if (Club(league::Game().SideTeamNumber[1]))
    slots = {1};
  // Noted before the commit, because outside a game the club in slot 1 has its players changed too
  // and must be saved with the rest. It need not be club t.
  const int loaded = league::Game().SideTeamNumber[1];
  auto change = [&] {
    // Every record of the player file, however many.
    platform::RecordFile file(LeagueFile(player::kFileName), player::kRecordLength);
    if (!file.IsOpen()) return false;
    const auto count =
        static_cast<std::int64_t>(player::RecordCount(platform::FileLength(LeagueFile(player::kFileName))));
    // The whole player file is read, changed and written back as one block. An empty file skips
    // both transfers and the manager settings still go ahead.
    std::vector<std::uint8_t> images(static_cast<std::size_t>(count) * player::kRecordLength);
    if (count > 0 && !file.ReadRange(1, images)) return false;
    records::PlayerRecord p;
    for (std::int64_t n = 0; n < count; ++n) {
      auto* image = images.data() + static_cast<std::size_t>(n) * player::kRecordLength;
      // Each record passes through one PlayerRecord, so the field code in ApplyChoice can work on
      // the raw bytes, which are then put back in place.
      std::copy(image, image + player::kRecordLength, p.bytes.begin());
      applyAll(p);
      std::copy(p.bytes.begin(), p.bytes.end(), image);
    }
    if (count > 0 && !file.WriteRange(1, images)) return false;
    // The loaded clubs too, or their next save would write the old values back.
    for (int slot : slots)
      for (int place = 1; place <= kPlaces; ++place) applyAll(league::TeamLoader().GamePlayers[Z(slot)][Z(place)]);
    const records::ManagerRecord& source = ManagerOf(t);
    for (int other = 1; other <= team::kLeagueTeams; ++other) {
      // Club t is the source and is skipped here; inactive clubs keep their settings.
      if (other == t || TeamOf(other).Get(team::Active) != 1) continue;
      records::ManagerRecord& m = ManagerOf(other);
      // Copies 100 entries, not only the 20 that have captions.
      for (std::size_t i = 1; i <= 100; ++i) m.Set(mr::OffenseSettings, i, source.Get(mr::OffenseSettings, i));
      m.Set(mr::PaceToExceedRealLifeUsage, source.Get(mr::PaceToExceedRealLifeUsage));
      m.Set(mr::SecondStrategyEra, source.Get(mr::SecondStrategyEra));
      m.Set(mr::StrategyEra, source.Get(mr::StrategyEra));
      // Each club's lineup record is written along with its manager record. The first failure ends
      // the change with false, which the caller of SetAllTeams receives.
      if (!WriteManagerRecords(other)) return false;
    }
    // The source club's own records go last, so its unsaved edits in memory are stored in the same
    // commit as the copies.
    return WriteManagerRecords(t);
  };
  // With a club in slot 1 outside a game, the commit also covers that loaded club. Otherwise only
  // the writes staged above are committed, and in a game the two sides' player records wait in
  // memory.
  if (!InGame() && Club(loaded)) return CommitClubChange({{1, loaded}}, change, "settings of all teams");
  return CommitWrites(change, "settings of all teams");
}

// The choices are cleared and both sets of defaults filled in memory first, so the single save at
// the end writes them all together.
bool ComputerManager(int t) {
  if (!Club(t)) return false;
  ClearLineupChoices(t);
  league::SetDefaultManagerPreferences(t);
  league::SetEraStrategyDefaults(t);
  return SaveManagerRecords(t);
}

}  // namespace halvar::rosters
