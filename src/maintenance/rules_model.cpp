/*
 * Keeps a working copy of the league rules record behind a set of named controls and moves values
 * between the two. Open takes the copy from the league state, fills the controls and locks those a
 * running game forbids, so it has to run before any edit. The setters check an edit and then put
 * it in the copy or leave it in its control until Save. WriteAtOnce and Save put the copy in the
 * league's place and write it to file, bringing the earlier record back if that fails. Usage
 * penalties take a path of their own, because a change at one level can move the others.
 */
#include "maintenance/rules_model.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/game_state.h"
#include "league/files/era.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/posting_journal.h"
#include "league/files/rules.h"
#include "league/files/run_access.h"
#include "league/files/setup.h"
#include "platform/basic.h"
#include "platform/dialogs.h"
#include "platform/file_transaction.h"
#include "records/address_book_record.h"
#include "records/era_record.h"
#include "records/team_record.h"

namespace halvar::maintenance {

namespace {

namespace lr = records::league_rules;
using records::LeagueRulesRecord;
using W = RuleField::Width;

// Teams are numbered from 1, so the loops over them run from 1 to kTeams inclusive and 0 can stand
// for no team.
constexpr int kTeams = 80;
constexpr int kRosterListTop = 35;
constexpr std::int16_t kMostExempt = 999;
constexpr double kLongestUsageFactor = 1.5;
constexpr const char* kStartedQuestion = "Your league has started play. Change league rules?";
constexpr const char* kLockedWhy = " cannot change while a league game is under way.";

// What the window's controls lock: while a head-to-head game runs, and while
// a game of the league is under way.
constexpr std::array kHeadToHeadLocked = {"ClockList", "SHOWCHANCECheck", "SHOWSTEALCheck", "BullpenCheck",
                                          "DisplayPitchCountsCheck"};
// Lock matches both lists against the control table by exact spelling; a name that matches no
// control locks nothing and raises no error.
constexpr std::array kGameLocked = {
    "LeftRightCheck",     "LHpitcherBoostCheck",  "PitchingUsageList0",       "PitchingUsageList1",
    "PitchingPenaltyList0", "PitchingPenaltyList1", "BatUsageList0",          "BatUsageList1",
    "BatPenaltyList0",    "BatPenaltyList1",      "UsageExceptionAbText",     "UsageExceptionIpText",
    "USEDHcheck1",        "USEDHcheck2",          "USEINTERLEAGUEDHCheck",    "AbPaList",
    "RosterLimitList",    "SeptRosterLimitList",  "OptionList",               "UseDailyCheck",
    "UseTransactionDatesCheck"};

// Reads a field of any width as an int. A character field gives 1 for "Y" and 0 for anything else,
// and a field without a width gives 0.
int Get(const LeagueRulesRecord& r, RuleField f) {
  switch (f.width) {
    case W::Byte: return r.Get(records::At<std::uint8_t>{f.offset});
    case W::Short: return r.Get(records::At<std::int16_t>{f.offset});
    case W::Character: return r.Get(records::TextAt<1>{f.offset}) == "Y" ? 1 : 0;
    case W::None: break;
  }
  return 0;
}

// The mirror of Get. The value is narrowed by a cast and not checked, so it must already fit: 256
// put in a byte would be stored as 0.
void Put(LeagueRulesRecord& r, RuleField f, int value) {
  switch (f.width) {
    case W::Byte: r.Set(records::At<std::uint8_t>{f.offset}, static_cast<std::uint8_t>(value)); break;
    case W::Short: r.Set(records::At<std::int16_t>{f.offset}, static_cast<std::int16_t>(value)); break;
    case W::Character: r.Set(records::TextAt<1>{f.offset}, value != 0 ? "Y" : "N"); break;
    case W::None: break;
  }
}

const records::TeamRecord& Team(int t) { return league::League().teams.TeamTable[static_cast<std::size_t>(t)]; }
bool Active(int t) { return Team(t).Get(records::team::Active) == 1; }

// Points into the record's own bytes, so a write through it changes `r` directly and the pointer
// lasts only as long as `r`. Each set is a run of kUsageLevels bytes, with set 1 straight after
// set 0.
std::uint8_t* Penalties(LeagueRulesRecord& r, bool batting, int set) {
  const std::size_t start = batting ? lr::BatPenalties.offset : lr::PitchingPenalties.offset;
  return r.bytes.data() + start + static_cast<std::size_t>(kUsageLevels * set);
}

// These built names must match the control table: batting with set 1 gives "BatUsageList1". Handle
// compares against them to tell which block an edit belongs to.
std::string UsageName(bool batting, int set) { return (batting ? "BatUsageList" : "PitchingUsageList") + std::to_string(set); }
std::string PenaltyName(bool batting, int set) {
  return (batting ? "BatPenaltyList" : "PitchingPenaltyList") + std::to_string(set);
}

bool Contains(const auto& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// The games of the club's own real season, from the era table.
int RealSeasonGames(int t) {
  const int year = Team(t).Get(records::team::Year);
  // A league number below 1 is raised to 1 before the lookup.
  const int league = std::max(1, static_cast<int>(Team(t).Get(records::team::League)));
  // Keeps the era lookup inside the years 1876 to 2100 and leagues up to 20. The 0 returned
  // otherwise makes BuildUsageNote pass the club over.
  if (year < 1876 || year > 2100 || league > 20) return 0;
  return league::League().era.At(year, league).Get(records::era::Games);
}

}  // namespace

// Sets one level and then moves the others so that a higher usage level never has a smaller
// penalty than this one, nor a lower level a larger one. With 0, 2, 4, 6, setting level 1 to 5
// gives 0, 5, 5, 6, while setting level 2 to 1 gives 0, 1, 1, 6.
void SetUsagePenalty(std::uint8_t* block, int level, int penalty) {
  block[level] = static_cast<std::uint8_t>(penalty);
  // Each level is compared with its neighbour below, which may just have been raised, so the raise
  // carries upward until a level is already high enough.
  for (int i = level + 1; i < kUsageLevels; ++i)
    if (block[i] < block[i - 1]) block[i] = block[i - 1];
  // Levels below are only capped at the new penalty; their order among themselves is not otherwise
  // changed.
  for (int i = 0; i <= level; ++i)
    if (block[level] < block[i]) block[i] = block[level];
}

// Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4.
double LeadingNumber(std::string_view text) { return platform::RoundHalfEven(platform::Val(text)); }

bool RulesWindowModel::GameLocked() { return league::Game().GameInProgress && engine::TheGame().GameUnderway; }

// Only active clubs count here, and a single win or loss is enough. ApplyQuickSetup uses the
// answer to decide whether to ask before changing the rules.
bool RulesWindowModel::LeagueStarted() {
  for (int t = 1; t <= kTeams; ++t)
    if (Active(t) && (Team(t).Get(records::team::Wins) > 0 || Team(t).Get(records::team::Losses) > 0)) return true;
  return false;
}

// A name the table lacks gives a negative number, which Control, SetValue and SetText test for
// before they index.
int RulesWindowModel::Index(std::string_view name) const { return RulesControlIndex(name); }

const ControlState& RulesWindowModel::Control(std::string_view name) const {
  // Static because a reference to it is returned. It answers for unknown names and for calls made
  // before Open has filled the controls.
  static const ControlState none;
  const int i = Index(name);
  return i < 0 || controls_.empty() ? none : controls_[static_cast<std::size_t>(i)];
}

// Rows follow the sorted order of ShowTeamLists, not the team numbers. A row outside the list
// gives 0, which is no team.
int RulesWindowModel::TeamAtRow(int row) const {
  return row >= 0 && row < static_cast<int>(teamOrder_.size()) ? teamOrder_[static_cast<std::size_t>(row)] : 0;
}

std::string RulesWindowModel::LeagueLogo() const { return platform::Trim(copy_.Get(lr::LeagueLogoName)); }

// Starts afresh: edits left in the copy or the controls from an earlier opening are dropped.
// `shown` is false for a run without a window.
void RulesWindowModel::Open(int tab, bool shown) {
  const auto& table = RulesControls();
  copy_ = league::League().rules.LeagueRules;
  controls_.assign(table.size(), ControlState{});
  // The items have to be in place before Show runs, because it checks a stored position against
  // their number and would find no valid choice in an empty list.
  for (std::size_t i = 0; i < table.size(); ++i) controls_[i].items = RulesListItems(table[i].items);
  league::LoadAddressBook();
  caption_ = "Baseball Rules: " + league::League().folders.LeagueFolder;
  BuildUsageNote();
  for (std::size_t i = 0; i < table.size(); ++i) Show(static_cast<int>(i));
  ShowTeamLists();
  ShowMilestones();
  State("LeagueNameText").text = platform::Trim(league::League().records.AddressBook[1].Get(records::address_book::LeagueName));
  State("SEASONText").text = std::to_string(copy_.Get(lr::SeasonGames));
  State("UsageExceptionAbText").text = std::to_string(copy_.Get(lr::UsageExceptionAb));
  State("UsageExceptionIpText").text = std::to_string(copy_.Get(lr::UsageExceptionIp));
  for (int k = 1; k <= 2; ++k)
    State("USEDHcheck" + std::to_string(k)).caption =
        "DH League-" + std::to_string(k) + " " + platform::RTrim(copy_.Get(lr::LeagueNames, static_cast<std::size_t>(k)));
  userCreated_ = copy_.Get(lr::UserCreatedLeague) != 0;

  // The opener's tab is a change of tab: stored and written. A record the
  // window has never shown then turns to "Quick Setup" (written again as a
  // change of tab) and is written with its marker. These writes come before
  // the fills below that adjust what they show, so the record goes out as it
  // was loaded.
  // A command line run writes nothing until its save.
  open_ = shown;
  // open_ equals `shown` at this point, so without a window SelectTab changes the copy but writes
  // nothing. A tab out of range leaves the stored one in force, and a failed write does not stop
  // the opening.
  if (tab >= 0 && tab < kRulesTabCount && tab != copy_.Get(lr::RulesWindowTab)) SelectTab(tab);
  if (copy_.Get(lr::RulesWindowMarker) != kRulesWindowShown) {
    if (copy_.Get(lr::RulesWindowTab) != 0) SelectTab(0);
    // Set after SelectTab(0), so the write made there still goes out without the marker and the
    // next one carries it.
    copy_.Set(lr::RulesWindowMarker, kRulesWindowShown);
    if (shown) WriteAtOnce();
  }
  open_ = true;
  // A stored tab past the last one is brought back to the last.
  tab_ = std::min<int>(copy_.Get(lr::RulesWindowTab), kRulesTabCount - 1);

  // The two fills that adjust what they show.
  ControlState& sacrifice = State("SacrificeOption");
  // Any stored value other than 1 becomes 0, in the copy as well as in the control, so the next
  // write stores the adjusted value.
  sacrifice.value = copy_.Get(lr::SacrificeOption) == 1 ? 1 : 0;
  copy_.Set(lr::SacrificeOption, sacrifice.value);
  for (int set = 0; set <= 1; ++set) {
    ShowPenalties(true, set);
    ShowPenalties(false, set);
  }
  Lock();
}

// Fills one control from the copy. A value of -1 means nothing is chosen, and TakeBack then leaves
// the field alone, so a stored value the control cannot show survives a save.
void RulesWindowModel::Show(int index) {
  const RulesControl& c = RulesControls()[static_cast<std::size_t>(index)];
  ControlState& s = controls_[static_cast<std::size_t>(index)];
  if (c.field.width == W::None || c.binding == Binding::Own) return;
  const int field = Get(copy_, c.field);
  const int count = static_cast<int>(s.items.size());
  switch (c.binding) {
    case Binding::Check:
    case Binding::CheckOneZero:
      // A value a check box cannot take leaves it without one; Save then keeps the field.
      s.value = field == 0 || field == 1 ? field : -1;
      break;
    // Here anything but 1 shows as off, never as -1, so taking the box back stores 0 over such a
    // value.
    case Binding::CheckZeroOne: s.value = field == 1 ? 1 : 0; break;
    case Binding::CheckYesNo: s.value = field; break;
    case Binding::List: s.value = field >= 0 && field < count ? field : -1; break;
    // The field holds the position plus k. With k = 1, a stored 3 shows position 2, and a stored 0
    // shows no choice.
    case Binding::ListPlus: s.value = field - c.k >= 0 && field - c.k < count ? field - c.k : -1; break;
    // Falls back to the first row instead of -1, so an out-of-range value is replaced by 0 when
    // the control is taken back.
    case Binding::ListUpTo35: s.value = field >= 0 && field <= kRosterListTop ? field : 0; break;
    case Binding::Own: break;
  }
}

// The reverse of Show: moves one control's value into the copy, undoing the offset that Show took
// off for ListPlus.
void RulesWindowModel::TakeBack(int index) {
  const RulesControl& c = RulesControls()[static_cast<std::size_t>(index)];
  const ControlState& s = controls_[static_cast<std::size_t>(index)];
  if (c.field.width == W::None || c.binding == Binding::Own) return;
  // Nothing chosen among the base advancement offers means "Always".
  if (s.value < 0 && c.name == "OfferBaseAdvancementOptionList") Put(copy_, c.field, 0);
  if (s.value < 0) return;
  switch (c.binding) {
    case Binding::Check:
    case Binding::CheckZeroOne:
    case Binding::List:
    case Binding::ListUpTo35: Put(copy_, c.field, s.value); break;
    // Any value other than 0 is stored as 1.
    case Binding::CheckOneZero:
    case Binding::CheckYesNo: Put(copy_, c.field, s.value != 0 ? 1 : 0); break;
    case Binding::ListPlus: Put(copy_, c.field, s.value + c.k); break;
    case Binding::Own: break;
  }
  // One box feeds two fields, which keeps them in step. A box without a value has already returned
  // above and changes neither.
  if (c.name == "SHOWCHANCECheck") copy_.Set(lr::BaseCoachDisplay, s.value != 0 ? 1 : 0);
}

// Runs after the control has its new value and decides where that goes. Sacrifice rules and
// penalties are dealt with first; of the rest, only controls marked atOnce reach the copy now, and
// the others wait for Save.
void RulesWindowModel::Handle(int index) {
  const RulesControl& c = RulesControls()[static_cast<std::size_t>(index)];
  const ControlState& s = controls_[static_cast<std::size_t>(index)];
  if (c.name == "SacrificeOption") {
    copy_.Set(lr::SacrificeOption, s.value);
    return;
  }
  for (int set = 0; set <= 1; ++set) {
    for (bool batting : {true, false}) {
      if (c.name == UsageName(batting, set)) {
        // Setting the penalty list to another position is a choice in it: a
        // block loaded out of order is put in order from this level.
        ControlState& penalty = State(PenaltyName(batting, set));
        const int shown = penalty.value;
        // The usage list's position is the level and is used directly as an index; SetValue has
        // already checked it against the number of items.
        penalty.value = Penalties(copy_, batting, set)[s.value];
        // When the new level has the same penalty as the one shown, the list does not move and the
        // block stays as it is.
        if (penalty.value != shown) ChoosePenalty(batting, set, penalty.value);
        return;
      }
      if (c.name == PenaltyName(batting, set)) {
        ChoosePenalty(batting, set, s.value);
        return;
      }
    }
  }
  if (c.atOnce) TakeBack(index);
}

// Shows the lowest level that has a penalty: a block of 0, 0, 3, 5 opens on level 2 with penalty
// 3. If all are 0, it opens on kShownUsageLevelWhenNone.
void RulesWindowModel::ShowPenalties(bool batting, int set) {
  std::uint8_t* block = Penalties(copy_, batting, set);
  int level = kShownUsageLevelWhenNone;
  for (int i = 0; i < kUsageLevels; ++i)
    if (block[i] != 0) {
      level = i;
      break;
    }
  // The cap is written into the copy, not just shown, so that the penalty list has a row for the
  // value.
  if (block[level] > kHighestPenalty) block[level] = kHighestPenalty;
  // Must be set before ChoosePenalty, which reads the level back from this control.
  State(UsageName(batting, set)).value = level;
  State(PenaltyName(batting, set)).value = block[level];
  // The selection runs the penalty list's handler as a user's choice would:
  // the levels above rise to the shown penalty.
  ChoosePenalty(batting, set, block[level]);
}

void RulesWindowModel::ChoosePenalty(bool batting, int set, int penalty) {
  const int level = State(UsageName(batting, set)).value;
  // With no level chosen there is no byte to change, and -1 would index in front of the block.
  if (level < 0 || level >= kUsageLevels) return;
  SetUsagePenalty(Penalties(copy_, batting, set), level, penalty);
}

// Takes two passes, because a club's increase depends on the longest season among all active
// clubs. If that is 162 games, a club with 154 has a ratio of about 1.05 and is named, while one
// with 162 has exactly 1 and is not.
void RulesWindowModel::BuildUsageNote() {
  usageNote_.clear();
  int longest = 0;
  for (int t = 1; t <= kTeams; ++t)
    if (Active(t)) longest = std::max(longest, RealSeasonGames(t));
  std::string note;
  for (int t = 1; t <= kTeams; ++t) {
    const int own = Active(t) ? RealSeasonGames(t) : 0;
    // The test for own <= 0 comes first and keeps the division from meeting a zero for inactive
    // clubs and unknown seasons.
    if (own <= 0 || std::min(kLongestUsageFactor, static_cast<double>(longest) / own) <= 1) continue;
    if (note.empty()) note = "The following teams receive increased usage due to shorter real life seasons: ";
    note += platform::UCase(platform::Trim(Team(t).Get(records::team::Abbreviation))) + ", ";
  }
  // Trimming takes the blank after the last comma, so that the comma is the final character and
  // can be dropped.
  note = platform::Trim(note);
  if (!note.empty() && note.back() == ',') note.pop_back();
  usageNote_ = note;
}

// Both lists are built from the same order, so a row means the same club in each, and TeamAtRow
// can serve both.
void RulesWindowModel::ShowTeamLists() {
  teamOrder_.clear();
  for (int t = 1; t <= kTeams; ++t)
    if (Active(t)) teamOrder_.push_back(t);
  const std::size_t n = teamOrder_.size();
  // An exchange sort by city that moves only the numbers in teamOrder_; the team table keeps its
  // order.
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i; j < n; ++j)
      if (Team(teamOrder_[i]).Get(records::team::City) > Team(teamOrder_[j]).Get(records::team::City))
        std::swap(teamOrder_[i], teamOrder_[j]);
  ControlState& favourites = State("TeamList");
  ControlState& pauses = State("PauseTeamList");
  favourites.items.clear();
  favourites.ticks.clear();
  pauses.items.clear();
  pauses.ticks.clear();
  for (const int t : teamOrder_) {
    const std::string city = platform::RTrim(Team(t).Get(records::team::City));
    favourites.items.push_back(city);
    // The flags are indexed by team number, not by row, so stored ticks stay with their club when
    // the sort order or the set of active clubs changes.
    favourites.ticks.push_back(copy_.Get(lr::TeamFlags, static_cast<std::size_t>(t)) != 0);
    pauses.items.push_back(city);
    pauses.ticks.push_back(copy_.Get(lr::PauseTeam, static_cast<std::size_t>(t)) != 0);
  }
}

void RulesWindowModel::ShowMilestones() {
  ControlState& batter = State("BatterMilestoneList");
  ControlState& pitcher = State("PitcherMilestoneList");
  // The ticks get the same length as the items, which SetTick relies on for its range check.
  // Unlike the team lists, the row itself is the index into the record.
  batter.ticks.assign(batter.items.size(), false);
  pitcher.ticks.assign(pitcher.items.size(), false);
  for (std::size_t i = 0; i < batter.items.size(); ++i) batter.ticks[i] = copy_.Get(lr::PauseBattingMilestone, i) != 0;
  for (std::size_t i = 0; i < pitcher.items.size(); ++i) pitcher.ticks[i] = copy_.Get(lr::PitcherMilestone, i) != 0;
}

void RulesWindowModel::Lock() {
  const auto& table = RulesControls();
  const bool headToHead = league::Game().GameInProgress && engine::TheGame().Today.headToHead;
  const bool game = GameLocked();
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::string_view name = table[i].name;
    // Worked out afresh for each control, so a lock from an earlier opening does not linger.
    controls_[i].enabled = !(headToHead && Contains(kHeadToHeadLocked, name)) && !(game && Contains(kGameLocked, name));
  }
  ControlState& alternate = State("AlternateRealityCheck");
  bool started = false;
  for (int t = 1; t <= kTeams; ++t)
    started = started || Team(t).Get(records::team::Wins) >= 1 || Team(t).Get(records::team::Losses) >= 1;
  if (started) {
    // Has to come after the loop above, which would otherwise switch the box on again.
    alternate.enabled = false;
    alternate.caption = "Alternate Reality Ratings (Season started!)";
  }
}

RulesOutcome RulesWindowModel::SelectTab(int tab) {
  if (tab < 0 || tab >= kRulesTabCount) return {false, "The rules window has tabs 0 to 6."};
  tab_ = tab;
  copy_.Set(lr::RulesWindowTab, tab);
  // A change of tab writes the rules file with what the at-once controls hold.
  return open_ ? WriteAtOnce() : RulesOutcome{};
}

// Writes the whole copy, so every edit already in it goes out, not just the one that led here.
// Values still waiting in their controls are not included.
RulesOutcome RulesWindowModel::WriteAtOnce() {
  if (!open_) return {false, "The rules window is not open."};
  auto& league = league::League();
  // The access and lock checks come before the league's record is touched, so a refusal leaves
  // nothing to restore.
  if (league::CurrentRunAccess() == league::RunAccess::Reader)
    return {false, "This run only reads the league: the rules were not written."};
  if (!league::LockLeagueForRun(league.folders.LeagueFolder) || !league::RunRefusal().empty())
    return {false, "The rules were not written: " + league::RunRefusal() + "."};
  // Kept so that a failed write can put memory back in line with the file.
  const LeagueRulesRecord before = league.rules.LeagueRules;
  league.rules.LeagueRules = copy_;
  // When a caller already has a transaction open, this write joins it and leaves the commit or
  // abort to that caller.
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  bool saved = league::SaveLeagueRules();
  if (!joined) {
    if (!saved) platform::AbortFileTransaction();
    else if (platform::CommitFileTransaction(league::PostingJournalPath()).outcome == platform::CommitOutcome::NotWritten)
      saved = false;
  }
  if (!saved) {
    league.rules.LeagueRules = before;
    return {false, "The rules could not be written; the league keeps the rules it had."};
  }
  return {};
}

// Checks that the control exists, is not locked and can take the value, and changes nothing if any
// of these fails.
RulesOutcome RulesWindowModel::SetValue(std::string_view name, int value) {
  const int i = Index(name);
  if (i < 0) return {false, "The rules have no setting " + std::string(name) + "."};
  const RulesControl& c = RulesControls()[static_cast<std::size_t>(i)];
  ControlState& s = controls_[static_cast<std::size_t>(i)];
  if (!s.enabled) return {false, std::string(c.caption) + kLockedWhy};
  if (c.kind == ControlKind::Check) {
    if (value != 0 && value != 1) return {false, std::string(c.caption) + " is 0 (off) or 1 (on), not " +
                                                     std::to_string(value) + "."};
  } else if (c.kind == ControlKind::List || c.kind == ControlKind::Options) {
    // The upper bound is the current number of items, so a list with 11 rows takes 0 to 10.
    if (value < 0 || value >= static_cast<int>(s.items.size()))
      return {false, std::string(c.caption) + " takes a choice from 0 to " + std::to_string(s.items.size() - 1) +
                         ", not " + std::to_string(value) + "."};
  } else {
    return {false, std::string(c.caption) + " takes a text or ticks, not a choice."};
  }
  s.value = value;
  // Handle reads the value from the control, so it must follow the assignment.
  Handle(i);
  return {};
}

// The usage exemptions go into the copy here. The season length and league name stay as text until
// Save reads them.
RulesOutcome RulesWindowModel::SetText(std::string_view name, std::string_view text) {
  const int i = Index(name);
  if (i < 0 || RulesControls()[static_cast<std::size_t>(i)].kind != ControlKind::Text)
    return {false, "The rules have no text box " + std::string(name) + "."};
  ControlState& s = controls_[static_cast<std::size_t>(i)];
  if (!s.enabled) return {false, std::string(RulesControls()[static_cast<std::size_t>(i)].caption) + kLockedWhy};
  // Stored before the number is checked, so a refused exemption still shows what was typed while
  // the copy keeps its old value.
  s.text = std::string(text);
  if (name == "UsageExceptionAbText" || name == "UsageExceptionIpText") {
    const double n = platform::Val(text);
    // Tests the number before rounding, so 999.4 is refused although it would round to 999.
    if (n < 0 || n > kMostExempt)
      return {false, "A usage exemption is a number from 0 to 999; the stored " +
                         std::to_string(copy_.Get(name == "UsageExceptionAbText" ? lr::UsageExceptionAb
                                                                                : lr::UsageExceptionIp)) +
                         " is kept."};
    copy_.Set(name == "UsageExceptionAbText" ? lr::UsageExceptionAb : lr::UsageExceptionIp,
              static_cast<std::int16_t>(LeadingNumber(text)));
  }
  return {};
}

RulesOutcome RulesWindowModel::SetTick(std::string_view name, int row, bool ticked) {
  ControlState& s = State(name);
  // A control without ticks has a length of 0 here, so any row of it is refused.
  if (Index(name) < 0 || row < 0 || row >= static_cast<int>(s.ticks.size()))
    return {false, "The list " + std::string(name) + " has no row " + std::to_string(row) + "."};
  s.ticks[static_cast<std::size_t>(row)] = ticked;
  const std::uint8_t flag = ticked ? kTicked : 0;
  const auto r = static_cast<std::size_t>(row);
  // Team rows are turned into team numbers first, because the lists are sorted by city; milestone
  // rows are used as they are.
  if (name == "TeamList") copy_.Set(lr::TeamFlags, static_cast<std::size_t>(TeamAtRow(row)), flag);
  else if (name == "PauseTeamList") copy_.Set(lr::PauseTeam, static_cast<std::size_t>(TeamAtRow(row)), flag);
  else if (name == "BatterMilestoneList") copy_.Set(lr::PauseBattingMilestone, r, flag);
  else if (name == "PitcherMilestoneList") copy_.Set(lr::PitcherMilestone, r, flag);
  return {};
}

RulesOutcome RulesWindowModel::ApplyQuickSetup(int preset) {
  if (preset < 1 || preset > 5) return {false, "The quick setups are 1 to 5."};
  // A "no" returns a failure with an empty message, before anything has changed.
  if (LeagueStarted() && !platform::AskYesNo(kStartedQuestion, kStartedQuestion, false)) return {false, ""};
  const std::size_t p = static_cast<std::size_t>(preset - 1);
  // Each array has one entry per preset, in order. Preset 2 reads index 1 and so gets transactions
  // on, daily lineups off and a maximum injury of 3.
  constexpr std::array<int, 5> transactions{1, 1, 1, 0, 0}, daily{1, 0, 0, 0, 0}, noAdditional{0, 0, 1, 1, 1},
      maximumInjury{0, 3, 0, 0, 0}, computerGM{0, 1, 1, 1, 1}, rest{0, 1, 1, 1, 1}, alternate{0, 0, 0, 0, 1};
  copy_.Set(lr::UseTransactionDates, transactions[p]);
  copy_.Set(lr::UseDailyLineups, daily[p]);
  copy_.Set(lr::DontUseAdditionalTransactionDates, noAdditional[p]);
  copy_.Set(lr::OneGameInjury, 1);
  copy_.Set(lr::Injuries, preset == 1 ? "N" : "Y");
  copy_.Set(lr::MaximumInjury, maximumInjury[p]);
  copy_.Set(lr::ComputerGM, computerGM[p]);
  copy_.Set(lr::RequireRest, rest[p]);
  copy_.Set(lr::AlternateRealityRatings, alternate[p]);
  if (preset == 1) copy_.Set(lr::Rainouts, 0);
  // Reads back the value set above, so catcher fatigue is on exactly when rest is required.
  copy_.Set(lr::CatcherFatigue, copy_.Get(lr::RequireRest));
  // The fields were set in the copy directly, so their controls must be filled again; a stale
  // control would overwrite the preset when Save takes it back.
  for (const char* name : {"InjuryCheck", "UseTransactionDatesCheck", "UseDailyCheck", "ComputerGMCheck",
                           "AlternateRealityCheck", "RequireRestCheck", "OneGameInjuryCheck",
                           "DontUseAdditionalTransactionDatesCheck", "CatcherFatigueCheck", "MaximumInjuryList"})
    Show(Index(name));
  // Only "As Played" sets rainouts; the others leave the box as the user left it.
  if (preset == 1) Show(Index("RainoutsCheck"));
  // If the write fails, the league gets its earlier record back, but the copy and the controls
  // keep the preset.
  if (const RulesOutcome written = WriteAtOnce(); !written.ok) return written;
  return {true, "Rule changes complete!"};
}

// Clears the blocks in the copy and sets the four pairs of lists to match. Nothing is written
// until a later write or Save.
RulesOutcome RulesWindowModel::DeleteUsageRules() {
  for (int set = 0; set <= 1; ++set)
    for (bool batting : {true, false}) std::fill_n(Penalties(copy_, batting, set), kUsageLevels, 0);
  for (int set = 0; set <= 1; ++set)
    for (bool batting : {true, false}) {
      State(UsageName(batting, set)).value = kShownUsageLevelWhenNone;
      State(PenaltyName(batting, set)).value = 0;
    }
  return {};
}

// Goes through SetValue, so locks and range checks apply; a refused setting keeps its value and
// the refusal is not passed on.
void RulesWindowModel::AlwaysPitchByPitch() {
  SetValue("BasesEmptyList", 1);
  SetValue("RunnersOnList", 1);
  SetValue("ScoreWithin", 0);
}

void RulesWindowModel::NeverPitchByPitch() {
  SetValue("BasesEmptyList", 0);
  SetValue("RunnersOnList", 0);
  SetValue("ScoreWithin", 0);
}

void RulesWindowModel::SelectAllTeams(bool pause) {
  // Sets the flag for inactive clubs too, so a club that becomes active later is already ticked.
  for (int t = 1; t <= kTeams; ++t) {
    if (pause) copy_.Set(lr::PauseTeam, static_cast<std::size_t>(t), kTicked);
    else copy_.Set(lr::TeamFlags, static_cast<std::size_t>(t), kTicked);
  }
  // Rebuilds both lists so that their ticks follow the copy.
  ShowTeamLists();
}

void RulesWindowModel::ClearTeamSelection(bool pause) {
  // Clears inactive clubs as well, so no tick is left behind on a club the lists do not show.
  for (int t = 1; t <= kTeams; ++t) {
    if (pause) copy_.Set(lr::PauseTeam, static_cast<std::size_t>(t), 0);
    else copy_.Set(lr::TeamFlags, static_cast<std::size_t>(t), 0);
  }
  ShowTeamLists();
}

RulesOutcome RulesWindowModel::AssignLogo(std::string_view fileName) {
  if (fileName.empty()) return {false, "You must highlight a logo!"};
  // Fitted to the field's fixed width; LeagueLogo trims the padding off again.
  copy_.Set(lr::LeagueLogoName, platform::FixedText(fileName, lr::LeagueLogoName.kWidth));
  // The logo is written at once; Cancel does not take it back.
  return WriteAtOnce();
}

RulesOutcome RulesWindowModel::DeleteLogo() {
  // An all-blank field means no logo, since LeagueLogo trims it to an empty text.
  copy_.Set(lr::LeagueLogoName, std::string(lr::LeagueLogoName.kWidth, ' '));
  return WriteAtOnce();
}

// Checks the season length, access and lock before it takes anything back, so a refusal leaves the
// copy, the league and the files as they were.
RulesOutcome RulesWindowModel::Save() {
  if (!open_) return {false, "The rules window is not open."};
  const double season = platform::Val(State("SEASONText").text);
  // Rounded before the range check, so the check applies to the number that will be stored:
  // 32767.4 passes as 32767.
  const double rounded = platform::RoundHalfEven(season);
  // The field holds -32768 to 32767; past it the value cannot be stored.
  if (rounded < -32768 || rounded > 32767)
    return {false, "The season length must be a number of games from -32768 to 32767, not " +
                       platform::Trim(State("SEASONText").text) + ". Nothing was saved."};
  auto& league = league::League();
  if (league::CurrentRunAccess() == league::RunAccess::Reader)
    return {false, "This run only reads the league: the rules were not saved."};
  if (!league::LockLeagueForRun(league.folders.LeagueFolder) || !league::RunRefusal().empty())
    return {false, "The rules were not saved: " + league::RunRefusal() + "."};

  const auto& table = RulesControls();
  // At-once controls are already in the copy and are left out, except for GameEraList, which is
  // taken back here whatever its flag says.
  for (std::size_t i = 0; i < table.size(); ++i)
    if (!table[i].atOnce || table[i].name == "GameEraList") TakeBack(static_cast<int>(i));
  copy_.Set(lr::SeasonGames, static_cast<std::int16_t>(rounded));
  copy_.Set(lr::RulesWindowTab, tab_);

  const LeagueRulesRecord before = league.rules.LeagueRules;
  // A second snapshot, because the league name lives in the address book and has to be restored
  // along with the rules.
  const records::AddressBookRecord bookBefore = league.records.AddressBook[1];
  league.records.AddressBook[1].Set(records::address_book::LeagueName,
                                    platform::FixedText(platform::RTrim(State("LeagueNameText").text), 40));
  league.rules.LeagueRules = copy_;
  // The league name and the rules land together or not at all.
  const bool joined = platform::FileTransactionOpen();
  if (!joined) platform::BeginFileTransaction();
  // If the address book cannot be saved, the rules file is not attempted.
  const bool saved = league::SaveAddressBook() && league::SaveLeagueRules();
  if (!saved) {
    // A joined transaction belongs to the caller, so only one begun here is aborted; the records
    // in memory are restored in both cases.
    if (!joined) platform::AbortFileTransaction();
    league.rules.LeagueRules = before;
    league.records.AddressBook[1] = bookBefore;
    league::SetRosterLimitForDate(engine::TheGame().Today, league.rules.LimitsClub);
    return {false, "The rules could not be saved; the league keeps the rules it had."};
  }
  if (!joined) {
    const platform::CommitResult r = platform::CommitFileTransaction(league::PostingJournalPath());
    // Both saves can succeed and the commit still fail, so the same restoring is needed a second
    // time here.
    if (r.outcome == platform::CommitOutcome::NotWritten) {
      league.rules.LeagueRules = before;
      league.records.AddressBook[1] = bookBefore;
      league::SetRosterLimitForDate(engine::TheGame().Today, league.rules.LimitsClub);
      return {false, "The rules were not saved: " + r.failedPath + " could not be written."};
    }
  }
  league::LoadLeagueRules();
  league::SaveGameSetup();
  // Further writes and saves are refused until Open runs again.
  open_ = false;
  return {};
}

// Drops the pending edits by closing; whatever was already written, such as a change of tab, a
// quick setup or a logo, stays in the league.
void RulesWindowModel::Cancel() { open_ = false; }

}  // namespace halvar::maintenance
