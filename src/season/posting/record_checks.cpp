// The list routines of the record book and the walk of a book for one slot.
#include "season/posting/record_checks.h"

#include <algorithm>

#include "league/files/league_records.h"
#include "league/files/names.h"
#include "platform/basic.h"
#include "platform/state_reset.h"
#include "records/league_records_entry.h"
#include "records/playoff_record.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace re = records::league_records_entry;
namespace pr = records::player;

namespace {

constexpr int kLastPlace = re::kPlaces;
constexpr int kFirstTeamCategory = 301;

records::LeagueRecordsEntry& Entry() {
  return league::League().records.Entry(S().RecordCategory, L().ItemIndex - 1);
}

std::string DateText() {
  if (L().ItemIndex == 2) return Digits(GameYear());
  return Digits(league::Session().CurrentMonth) + "/" + Digits(league::Session().CurrentDay) + "/" + Digits(GameYear());
}

}  // namespace

void ReorderRecordEntries() {
  records::LeagueRecordsEntry& e = Entry();
  for (std::size_t i = kLastPlace - 1; i >= 1; --i) {
    if (e.Get(re::Values, i + 1) <= e.Get(re::Values, i)) continue;
    const auto value = e.Get(re::Values, i);
    const std::string holder = e.Get(re::Holders, i), team = e.Get(re::Teams, i), opponent = e.Get(re::Opponents, i),
                      date = e.Get(re::Dates, i);
    e.Set(re::Values, i, e.Get(re::Values, i + 1));
    e.Set(re::Holders, i, e.Get(re::Holders, i + 1));
    e.Set(re::Teams, i, e.Get(re::Teams, i + 1));
    e.Set(re::Opponents, i, e.Get(re::Opponents, i + 1));
    e.Set(re::Dates, i, e.Get(re::Dates, i + 1));
    e.Set(re::Values, i + 1, value);
    e.Set(re::Holders, i + 1, holder);
    e.Set(re::Teams, i + 1, team);
    e.Set(re::Opponents, i + 1, opponent);
    e.Set(re::Dates, i + 1, date);
  }
}

void EnterRecordCandidate() {
  const PostingState& s = S();
  const auto& loader = L();
  const int slot = loader.TeamSlot;
  records::LeagueRecordsEntry& e = Entry();
  const bool team = s.RecordHolderKind == "TEAM";
  std::string holder = team ? std::string() : platform::RTrim(Player(slot, loader.PlayerIndex).Get(pr::ShortName));
  if (s.RecordCategory >= kFirstTeamCategory) holder = platform::RTrim(SideClub(slot).Get(records::team::City));
  const std::string club = team ? std::string() : SideClub(slot).Get(records::team::Abbreviation);
  const std::string opponent = SideClub(Other(slot)).Get(records::team::Abbreviation);
  const std::string date = DateText();

  if (loader.ItemIndex == 3) {
    records::LeagueRecordsEntry mark;
    mark.Set(re::Holders, 1, holder);
    mark.Set(re::Teams, 1, club);
    mark.Set(re::Opponents, 1, opponent);
    mark.Set(re::Dates, 1, date);
    for (std::size_t p = 1; p <= kLastPlace; ++p)
      if (e.Get(re::Values, p) == s.RecordCandidateValue && e.Get(re::Holders, p) == mark.Get(re::Holders, 1) &&
          e.Get(re::Teams, p) == mark.Get(re::Teams, 1) && e.Get(re::Opponents, p) == mark.Get(re::Opponents, 1) &&
          e.Get(re::Dates, p) == mark.Get(re::Dates, 1))
        return;
  }
  e.Set(re::Values, kLastPlace, s.RecordCandidateValue);
  e.Set(re::Holders, kLastPlace, holder);
  e.Set(re::Dates, kLastPlace, date);
  e.Set(re::Teams, kLastPlace, club);
  e.Set(re::Opponents, kLastPlace, opponent);
  ReorderRecordEntries();
}

bool CheckRecordBook() {
  auto& loader = L();
  const int slot = loader.TeamSlot;
  league::LoadLeagueRecords();
  const HeldRecordCheck held;
  for (loader.PlayerIndex = 1; loader.PlayerIndex <= kRosterPlaces; ++loader.PlayerIndex) {
    if (!SlotPlayer(slot, loader.PlayerIndex)) continue;
    const auto& p = Player(slot, loader.PlayerIndex);
    for (loader.ItemIndex = 2; loader.ItemIndex <= 3; ++loader.ItemIndex) {
      const int k = loader.ItemIndex;
      if (p.Pitching(k).Get(records::pitching_line::Games) != 0 ||
          p.BattingExtra(k).Get(records::batting_extras::Games) >= 1)
        CheckPlayerGameRecords();
    }
  }
  CheckTeamGameRecords();
  loader.PlayerIndex = kRosterPlaces + 1;
  loader.ItemIndex = 4;
  return league::SaveLeagueRecords();
}

namespace posting_detail {

bool BookTakesThisGame() {
  if (!PlayoffGame()) return true;
  const auto& playoffs = league::League().playoffs;
  const int bracket = playoffs.CurrentBracket;
  if (bracket < 0 || bracket >= static_cast<int>(playoffs.PlayoffTable.size())) return false;
  return playoffs.PlayoffTable[At(bracket)].Get(records::playoff::UpdateRecords) != 0;
}

bool AllTimeBook() {
  if (CheckCache().held) return CheckCache().allTime;
  return !platform::EqualsIgnoreCase(platform::Trim(league::League().records.RecordsFolder),
                                     platform::Trim(league::League().folders.LeagueFolder));
}

RecordCheckCache& CheckCache() {
  static RecordCheckCache cache;
  return cache;
}

HeldRecordCheck::HeldRecordCheck() {
  RecordCheckCache& c = CheckCache();
  c.held = false;
  c.categoriesResolved = false;
  c.allTime = AllTimeBook();
  // Made again only when the league's names are not the ones they came from.
  const auto& names = league::League().names.RecordCategoryNames;
  if (c.categorySource.size() != names.size() || !std::equal(names.begin(), names.end(), c.categorySource.begin())) {
    c.categorySource.assign(names.begin(), names.end());
    c.categoryNames.clear();
    for (const std::string& name : names) c.categoryNames.push_back(platform::UCase(platform::RTrim(name)));
  }
  c.held = true;
}

HeldRecordCheck::~HeldRecordCheck() { CheckCache().held = false; }

namespace {
const platform::StateResetRegistrar kCheckCacheReset{"record check cache", [] { CheckCache() = RecordCheckCache{}; }};
}  // namespace

}  // namespace posting_detail

}  // namespace halvar::season
