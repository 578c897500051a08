// The "Default Manager" window's lists, scope and run.
#include "rosters/default_manager_dialog.h"

#include "league/ratings/default_manager.h"
#include "league/ratings/depth_charts.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/ratings/saved_lineups.h"
#include "league/loader/team_loader.h"
#include "league/loader/team_saver.h"
#include "league/files/team_slots.h"
#include "league/ratings/usage_allowances.h"
#include "league/ratings/usage_preferences.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "records/manager_record.h"
#include "records/team_record.h"
#include "platform/state_reset.h"

namespace halvar::league {

namespace mgr = records::manager;
namespace player = records::player;
namespace pl = records::pitching_line;
using Category = DefaultManagerCategory;

const std::array<std::string_view, 7> kFrequencyWords = {"Never", "Rarely", "Sometimes", "Average",
                                                         "Often", "Very Often", "Very Often!"};
const std::array<std::string_view, 7> kInningWords = {"Never",        "9th Or later", "8th or later", "7th or later",
                                                      "6th or later", "5th or later", "4th or later"};

namespace {

// Index 0 is unused. Box 3, for example, gets "No Preference" and the numbers 1 to 5, so the entry
// shown is also the value stored.
constexpr std::array<int, 6> kRosterPrefCounts = {0, 20, 15, 5, 15, 15};  // by box 1 to 5
// Entry 0 of the pitcher lists. The run takes it as "no choice" and leaves the players' fields as
// they are.
const std::string kHyphenLine(53, '-');

DefaultManagerWindow& Instance() {
  // Built on the first call, so it can be used from any static initialiser. Everything in this
  // namespace works on this one window.
  static DefaultManagerWindow window;
  return window;
}

std::string Number(int n) { return platform::NumberText(n); }

// The hyphen line takes entry 0, which makes the entry number equal to the runs: entry 1 is "1
// run", entry 10 is "10 runs". `GlobalPitcherSettings` stores the entry number on the strength of
// this.
ListBox RunsList() {
  ListBox box{{kHyphenLine, "1 run"}, 0};
  for (int n = 2; n <= 10; ++n) box.entries.push_back(Number(n) + " runs");
  return box;
}

// Here the entry number is not the count: with `from` 50, entry 2 reads "50 pitches" and entry 3
// "55 pitches". The count is read back from the text, so the text must begin with the number. The
// highest, 150, still fits the byte it is stored in.
ListBox PitchCountList(int from) {
  ListBox box{{kHyphenLine, "Clear Permanent Settings"}, 0};
  for (int n = from; n <= 150; n += 5) box.entries.push_back(Number(n) + " pitches");
  return box;
}

// The entry a stored value stands for, or none when the box has no such entry.
int EntryFor(const ListBox& box, int stored) {
  // A strategy setting of 8, for example, has no place in a list of seven words and gives -1; a
  // later run then leaves the stored 8 alone.
  return stored >= 0 && stored < static_cast<int>(box.entries.size()) ? stored : -1;
}

// Points into the league's own table, so a `Set` through it changes the manager at once in memory.
// Null for a number that is no manager's team; the callers here test for that.
records::ManagerRecord* ManagerOf(int team) {
  if (!mgr::IsManagerTeam(team)) return nullptr;
  return &League().teams.ManagerTable[static_cast<std::size_t>(team)];
}

const records::TeamRecord* TeamOf(int team) {
  if (!mgr::IsManagerTeam(team)) return nullptr;
  return &League().teams.TeamTable[static_cast<std::size_t>(team)];
}

bool ScopeIsOne() { return Instance().DefaultManagerScope == kDefaultManagerScopeOne; }
bool ScopeIsAll() { return Instance().DefaultManagerScope == kDefaultManagerScopeAll; }

void StrategySettings(int club, int first, int last) {
  records::ManagerRecord* m = ManagerOf(club);
  if (!m) return;
  for (int i = first; i <= last; ++i) {
    // The entry number is itself the stored setting, so the order of the words in the two word
    // lists must not change.
    const int shown = Instance().OffenseList[static_cast<std::size_t>(i)].shown;
    if (shown >= 0) m->Set(mgr::OffenseSettings, static_cast<std::size_t>(i), static_cast<std::uint8_t>(shown));
  }
}

void SetPlayerUsagePreferencesOfClub(int club, int slot) {
  for (int place = 1; place <= kRosterPlaceCount; ++place) SetDefaultPlayerUsagePreferences(club, slot, place);
}

// The ticked categories on club `club` in team slot `slot`, in their fixed order.
void RunCategories(int club, int slot, default_managers::CreateLineupsRoutine& createLineups) {
  const DefaultManagerWindow& w = Instance();
  if (w.IsTicked(Category::PitchingDepthChart)) BuildPitchingDepthChart(club, slot);
  if (w.IsTicked(Category::PositionDepthChart)) BuildPositionDepthChart(club, slot);
  if (w.IsTicked(Category::Usage100)) SetPlayerUsage100(slot);
  // With both usage boxes ticked the 110 per cent targets are the ones kept.
  if (w.IsTicked(Category::Usage110)) SetPlayerUsage110(slot);
  if (w.IsTicked(Category::PinchHittingDepthChart)) BuildPinchHittingDepthChart(club, slot);
  // Erasing comes before creating; the other way round, a run with both boxes ticked would wipe
  // the lineups it had just made.
  if (w.IsTicked(Category::EraseSavedLineups)) EraseLineups(slot);
  if (w.IsTicked(Category::CreateLineups)) {
    // The rules read again for each lineup take their season from the club of
    // slot 1's number; outside a game it is the club whose lineups are built.
    if (!Game().GameInProgress) Game().SideTeamNumber[1] = club;
    createLineups(slot);
  }
  // Before the window's own lists, so that a ticked "Offense Settings" or
  // "Defense Settings" keeps what the user chose.
  if (w.IsTicked(Category::ManagerPreferences)) SetDefaultManagerPreferences(club);
  if (w.IsTicked(Category::GlobalPitcherSettings)) default_managers::GlobalPitcherSettings(club, slot);
  if (w.IsTicked(Category::OffenseSettings)) default_managers::OffenseSettings(club);
  if (w.IsTicked(Category::DefenseSettings)) default_managers::DefenseSettings(club);
  if (w.IsTicked(Category::RosterSettings)) default_managers::RosterSettings(club);
}

}  // namespace

std::string ListBox::ShownText() const {
  return shown >= 0 && shown < static_cast<int>(entries.size()) ? entries[static_cast<std::size_t>(shown)] : std::string();
}

DefaultManagerWindow& DefaultManagersWindow() { return Instance(); }
// The fresh window has `Loaded` false, so the next `Show` fills the lists again.
void ResetDefaultManagerWindow() { Instance() = DefaultManagerWindow{}; }

bool IsInningSetting(int i) {
  switch (i) {
    case 7: case 8: case 9: case 12: case 13: case 17: case 18: return true;
    default: return false;
  }
}

namespace default_managers {

// The scope must be set before `FormActivate`, which chooses its branch by it. `FormLoad` runs
// only the first time, so the ticks and the pitcher lists keep what the user left in them, while
// the strategy and roster lists are set anew at each opening for a known club or for all clubs.
void Show(std::string_view scope, int club) {
  DefaultManagerWindow& w = Instance();
  w.DefaultManagerScope = std::string(scope);
  if (!w.Loaded) FormLoad();
  FormActivate(club);
  w.Visible = true;
}

void FormLoad() {
  DefaultManagerWindow& w = Instance();
  w.Loaded = true;
  for (int i = 1; i <= kStrategyLists; ++i) {
    ListBox& box = w.OffenseList[static_cast<std::size_t>(i)];
    box.entries.clear();
    for (auto word : IsInningSetting(i) ? kInningWords : kFrequencyWords) box.entries.emplace_back(word);
    // Nothing is chosen until `FormActivate` sets the entry from a manager record or from the
    // defaults for all clubs.
    box.shown = -1;
  }
  for (int k = 1; k <= kRosterPrefLists; ++k) {
    ListBox& box = w.RosterPrefList[static_cast<std::size_t>(k)];
    box.entries = {"No Preference"};
    for (int n = 1; n <= kRosterPrefCounts[static_cast<std::size_t>(k)]; ++n) box.entries.push_back(Number(n));
    box.shown = -1;
  }
  w.PullStarterList = RunsList();
  w.PullRelieverList = RunsList();
  w.PullWhenTiredList = ListBox{{kHyphenLine, "Always Pull When Tired"}, 0};
  w.StarterEpcList = PitchCountList(50);
  w.RelieverEpcList = PitchCountList(10);
  w.Ticked.fill(false);
}

void FormActivate(int club) {
  DefaultManagerWindow& w = Instance();
  if (ScopeIsOne()) {
    const records::TeamRecord* team = TeamOf(club);
    records::ManagerRecord* m = ManagerOf(club);
    if (!team || !m) return;
    const std::string city = platform::Trim(team->Get(records::team::City));
    w.CommandCaption = "Generate " + city + " Manager";
    w.SettingsApplyCaption = "Settings apply to " + platform::UCase(city);
    w.SettingsApplyBackColor = team->Get(records::team::BackgroundColor);
    w.SettingsApplyForeColor = team->Get(records::team::ForegroundColor);
    for (int i = 1; i <= kStrategyLists; ++i) {
      const auto k = static_cast<std::size_t>(i);
      // The repaired value goes into the record as the window opens, before any "Generate" and
      // even if the user cancels. The list is then set from the repaired value.
      m->Set(mgr::OffenseSettings, k, static_cast<std::uint8_t>(mgr::ShownStrategySetting(m->Get(mgr::OffenseSettings, k))));
      w.OffenseList[k].shown = EntryFor(w.OffenseList[k], m->Get(mgr::OffenseSettings, k));
    }
    m->Set(mgr::StrategyEra, static_cast<std::uint8_t>(mgr::ShownStrategyEra(m->Get(mgr::StrategyEra))));
    m->Set(mgr::SecondStrategyEra, static_cast<std::uint8_t>(mgr::ShownStrategyEra(m->Get(mgr::SecondStrategyEra))));
    for (int k = 1; k <= kRosterPrefLists; ++k) {
      auto& box = w.RosterPrefList[static_cast<std::size_t>(k)];
      box.shown = EntryFor(box, m->Get(mgr::RosterPreferences, static_cast<std::size_t>(k)));
    }
    return;
  }
  w.CommandCaption = "Generate Managers For All Teams";
  w.SettingsApplyCaption = "Settings apply to ALL teams.";
  w.SettingsApplyBackColor = 0xFFFFFF;
  w.SettingsApplyForeColor = 0;
  // Entry 0 is "No Preference", a real choice: with "Roster Settings" ticked it writes 0 over the
  // preferences of each club run.
  for (int k = 1; k <= kRosterPrefLists; ++k) w.RosterPrefList[static_cast<std::size_t>(k)].shown = 0;
  // Entry 3 is "Average", or "7th or later" in an inning list. The two loops below then move lists
  // 7 and 8 to "6th or later" and lists 9, 13 and 18 to "8th or later", leaving the inning lists
  // 12 and 17 at "7th or later". They must follow this line, which would otherwise overwrite them.
  for (int i = 1; i <= kStrategyLists; ++i) w.OffenseList[static_cast<std::size_t>(i)].shown = 3;
  for (int i : {7, 8}) w.OffenseList[static_cast<std::size_t>(i)].shown = 4;
  for (int i : {9, 13, 18}) w.OffenseList[static_cast<std::size_t>(i)].shown = 2;
}

bool GenerateClick(int club, int slot, CreateLineupsRoutine& createLineups, const GameDay& today) {
  DefaultManagerWindow& w = Instance();
  std::string& message = League().MessageText;
  if (ScopeIsOne()) {
    const records::TeamRecord* team = TeamOf(club);
    message = "Generate Default Managers For " + (team ? platform::Trim(team->Get(records::team::City)) : "") + "?";
  } else {
    message = "Generate Default Managers For All Teams?";
  }
  if (!platform::AskYesNoIrreversible(message, "Warning: All changes are permanent!", false)) return false;

  bool changed = false;
  platform::CurrentDialogs().SetBusy(true);
  if (ScopeIsOne()) {
    // The club must already be in `slot`, since nothing is loaded here. Nothing is saved either:
    // true tells the caller that the club in memory may differ from its files.
    if (ManagerOf(club) && slot >= 0 && slot < kPlayerSlots) {
      // Honoured here too: a user who ticks it for one club means it.
      if (w.IsTicked(Category::PlayerUsagePreferences)) SetPlayerUsagePreferencesOfClub(club, slot);
      RunCategories(club, slot, createLineups);
      changed = true;
    }
  } else if (ScopeIsAll()) {
    auto& teams = League().teams;
    // Each club passes through team slot 1 in turn, so whatever the slot held before is replaced,
    // and afterwards it holds a club from this run.
    for (int n = 1; n <= mgr::kTeams; ++n) {
      if (teams.TeamTable[static_cast<std::size_t>(n)].Get(records::team::Active) != 1) continue;
      // Set before the load and the categories, so that rules looked up by the club of side 1
      // follow the club being worked on.
      Game().SideTeamNumber[1] = n;
      // A club that did not load whole is neither changed nor saved over its files.
      if (!LoadTeam(n, 1, today)) continue;
      if (w.IsTicked(Category::PlayerUsagePreferences)) SetPlayerUsagePreferencesOfClub(n, 1);
      RunCategories(n, 1, createLineups);
      // Only a successful save counts as a change. One club's failure does not stop the rest, so
      // true means at least one club was saved, not that all were.
      if (SaveTeam(n, 1)) changed = true;
    }
  }
  platform::CurrentDialogs().SetBusy(false);
  w.Visible = false;
  return changed;
}

void CancelClick() { Instance().Visible = false; }

void OffenseSettings(int club) { StrategySettings(club, kFirstOffenseSetting, kLastOffenseSetting); }
void DefenseSettings(int club) { StrategySettings(club, kFirstDefenseSetting, kLastDefenseSetting); }

// Entry numbers are stored directly, 0 being "No Preference"; a box showing nothing (-1) is passed
// over.
void RosterSettings(int club) {
  records::ManagerRecord* m = ManagerOf(club);
  if (!m) return;
  for (int k = 1; k <= kRosterPrefLists; ++k) {
    const int shown = Instance().RosterPrefList[static_cast<std::size_t>(k)].shown;
    if (shown >= 0) m->Set(mgr::RosterPreferences, static_cast<std::size_t>(k), static_cast<std::uint8_t>(shown));
  }
}

void GlobalPitcherSettings(int club, int slot) {
  const DefaultManagerWindow& w = Instance();
  if (slot < 0 || slot >= kPlayerSlots) return;
  // `Val` reads the leading number: "85 pitches" gives 85, while the hyphen line and "Clear
  // Permanent Settings" give 0, so the tests for a count above 0 skip both.
  const int starterCount = static_cast<int>(platform::Val(w.StarterEpcList.ShownText()));
  const int relieverCount = static_cast<int>(platform::Val(w.RelieverEpcList.ShownText()));
  auto& players = TeamLoader().GamePlayers[static_cast<std::size_t>(slot)];
  for (int place = 1; place <= kRosterPlaceCount; ++place) {
    records::PlayerRecord& p = players[static_cast<std::size_t>(place)];
    const auto real = p.Pitching(records::stat_set::kReal);
    const int g = real.Get(pl::Games);
    const int gs = real.Get(pl::GamesStarted);
    // Passes over places holding another club's player and players with no real games pitched, who
    // could not be told apart as starter or reliever.
    if (p.Get(player::TeamNumber) != club || g == 0) continue;
    if (w.PullStarterList.shown > 0) p.Set(player::PullStarterAfterRuns, static_cast<std::uint8_t>(w.PullStarterList.shown));
    if (w.PullRelieverList.shown > 0) p.Set(player::PullRelieverAfter, static_cast<std::uint8_t>(w.PullRelieverList.shown));
    // The list can only switch this on; its hyphen line leaves a player's existing setting as it
    // is.
    if (w.PullWhenTiredList.shown == 1) p.Set(player::PullWhenTired, 1);
    // Starters are those who started more than half their games, relievers
    // those who started fewer than half (rounded up); "Clear" clears both.
    if (starterCount > 0 && gs > 0.5 * g) p.Set(player::PermanentPitchCount, static_cast<std::uint8_t>(starterCount));
    // Comes before the relievers' count, so clearing here and choosing a count there leaves
    // relievers with the new count and the other pitchers with 0.
    if (w.StarterEpcList.shown == 1) p.Set(player::PermanentPitchCount, 0);
    if (relieverCount > 0 && platform::Int(0.5 * g + 0.5) > gs)
      p.Set(player::PermanentPitchCount, static_cast<std::uint8_t>(relieverCount));
    if (w.RelieverEpcList.shown == 1) p.Set(player::PermanentPitchCount, 0);
  }
}

}  // namespace default_managers

namespace {
const platform::StateResetRegistrar kStateReset{"default-manager window", &ResetDefaultManagerWindow};
}  // namespace

}  // namespace halvar::league
