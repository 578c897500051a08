/*
 * Lends places in the shared roster tables to one player or to a whole club's players for as long
 * as an object lives, and opens stored box scores with today's date held. The constructors copy
 * what stands in the place or slot, then fill it from the league's files or from a record handed
 * in, so that code reading the tables by slot and place finds the wanted player. The destructors
 * write the copies back. Since the tables are shared, objects that use the same place must end in
 * the reverse order of their making.
 */
#include "rosters/card/card_slot.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "league/corrections/home_parks.h"
#include "engine/core/game_state.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/loader/fastball.h"
#include "league/loader/finish_roster_services.h"
#include "league/files/game_globals.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/game_score_record.h"
#include "records/lineup_record.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"
#include "records/team_record.h"
#include "season/box/box_file.h"

namespace halvar::rosters::card {

namespace {

constexpr auto kSlot = static_cast<std::size_t>(kLonePlayerSlot);
constexpr auto kPlace = static_cast<std::size_t>(kLonePlayerIndex);

// Record `number` of a league file into `image`; false when the file holds no such whole record.
template <class Record>
bool ReadRecord(std::string_view file, std::size_t recordLength, int number, Record& image) {
  // Records count from 1: with a length of 200, record 3 starts at byte 400. The length steps
  // through the file while the image's own size sets how much is read. A number below 1 makes the
  // seek fail, so the read gets nothing and the answer is false.
  const auto path = league::leaguefile::InFolder(league::League().folders.LeagueFolder, file);
  std::ifstream in(path.host, std::ios::binary);
  if (!in) return false;
  in.seekg(static_cast<std::streamoff>(recordLength) * (number - 1));
  in.read(reinterpret_cast<char*>(image.bytes.data()), static_cast<std::streamsize>(image.bytes.size()));
  return in.gcount() == static_cast<std::streamsize>(image.bytes.size());
}

}  // namespace

// Only month and day are kept; a change to the year would outlast this object.
KeptDate::KeptDate() {
  month_ = engine::TheGame().Today.month;
  day_ = engine::TheGame().Today.day;
}

KeptDate::~KeptDate() {
  engine::TheGame().Today.month = month_;
  engine::TheGame().Today.day = day_;
}

// An empty name in this table turns its repair off, as each test below asks for a name first.
const SinglePlayerRepairs& ShippedSinglePlayerRepairs() {
  static const SinglePlayerRepairs names;
  return names;
}

// Changes the caller's record in memory only; nothing is written to the file. The three cases
// exclude one another by year, so their order does not matter.
void ApplySinglePlayerRepairs(records::PlayerRecord& p, const SinglePlayerRepairs& names, int club1Year,
                              const std::string& club1City) {
  namespace pl = records::player;
  const int year = p.Get(pl::Year);
  const std::string first = platform::Trim(p.Get(pl::FirstName));
  // Both parts are trimmed and joined by one blank, so the padding of the stored fields plays no
  // part in the comparison, but upper and lower case do.
  const std::string name = first + " " + platform::Trim(p.Get(pl::LastName));
  if (year == 1930 && !names.lowerCaseFirstName1930.empty() && first == names.lowerCaseFirstName1930) {
    // Works on the untrimmed field so that its padding stays: " al" becomes " Al".
    std::string stored = p.Get(pl::FirstName);
    if (const auto at = stored.find_first_not_of(' '); at != std::string::npos)
      stored[at] = static_cast<char>(std::toupper(static_cast<unsigned char>(stored[at])));
    p.Set(pl::FirstName, stored);
  }
  // Four things must agree: the player's year and name, his standing as a free agent, and club 1
  // being Arizona of 2010. In any other league he stays a free agent.
  if (year == 2009 && !names.freeAgent2009.empty() && name == names.freeAgent2009 &&
      p.Get(pl::TeamNumber) == records::team::kFreeAgentTeam && club1City == "Arizona" && club1Year == 2010)
    p.Set(pl::TeamNumber, 0);
  if (year == 2016 && !names.catcherArm2016.empty() && name == names.catcherArm2016) p.Set(pl::CatcherArm, 1);
}

LonePlayer::LonePlayer(int recordNumber, LoneRepairs repairs) { Load(recordNumber, nullptr, repairs); }

// With a record given, kHomePark leads to no repair at all: Load corrects the park only for a
// record read from the file or for kDatabaseView.
LonePlayer::LonePlayer(int recordNumber, const records::PlayerRecord& shown) {
  Load(recordNumber, &shown, LoneRepairs::kHomePark);
}

LonePlayer::LonePlayer(int recordNumber, const records::PlayerRecord& entry, LoneRepairs repairs) {
  Load(recordNumber, &entry, repairs);
}

// Unlike the classes here, this leaves its result in the league's tables for good. A team number
// out of range or a missing file leaves both tables as they were. The manager and lineup records
// lie in the same file under different record numbers.
void ReadClubManagerRecords(int team) {
  if (team < 1 || team > records::team::kLeagueTeams) return;
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::manager::kFileName);
  const auto contents = league::leaguefile::ReadIfPresent(file.host);
  if (!contents) return;
  auto& teams = league::League().teams;
  const auto at = static_cast<std::size_t>(team);
  league::leaguefile::GetRecord(*contents, records::manager::kRecordLength, records::manager::ManagerRecordNumber(team),
                                teams.ManagerTable[at].span());
  league::leaguefile::GetRecord(*contents, records::manager::kRecordLength, records::manager::LineupRecordNumber(team),
                                teams.LineupTable[at].span());
}

void LonePlayer::Load(int recordNumber, const records::PlayerRecord* given, LoneRepairs repairs) {
  auto& t = league::TeamLoader();
  // These three copies come before any return, because the destructor writes them back even when
  // the load failed.
  keptPlayer_ = std::as_const(t.GamePlayers[kSlot])[kPlace];
  keptExtra_ = std::as_const(t.GamePlayers2[kSlot])[kPlace];
  keptPlayoff_ = std::as_const(t.GamePlayoffStats[kSlot])[kPlace];
  records::PlayerRecord player;
  // A given record still needs a number of 1 or more, since the extra and playoff records are read
  // from the files by that number.
  if (given && recordNumber >= 1) {
    player = *given;
  } else if (recordNumber < 1 || !ReadRecord(records::player::kFileName,
                                             records::PlayerRecord::kRecordLength, recordNumber, player)) {
    message_ = "Player record " + std::to_string(recordNumber) + " is not in the league's player file.";
    return;
  }
  records::PlayerExtraRecord extra;
  // The result is not checked: a player without an extra or playoff record is still shown.
  ReadRecord(records::player_extra::kFileName, records::player_extra::kRecordLength, recordNumber, extra);
  records::PlayoffStatsRecord playoff;
  ReadRecord(records::playoff_stats::kFileName, records::playoff_stats::kRecordLength, recordNumber, playoff);
  // His club is the team number as stored, before the repairs below.
  team_ = player.Get(records::player::TeamNumber);
  // The card's copy alone is repaired; a copy given is shown as its holder
  // keeps it, but for the database view's table entry.
  const bool tableEntry = given && repairs == LoneRepairs::kDatabaseView;
  if (repairs == LoneRepairs::kDatabaseView) {
    const auto& club1 = league::League().teams.TeamTable[1];
    ApplySinglePlayerRepairs(player, ShippedSinglePlayerRepairs(), club1.Get(records::team::Year),
                             platform::Trim(club1.Get(records::team::City)));
  }
  if (!given || tableEntry) league::corrections::CorrectHomePark2010(player);
  t.GamePlayers[kSlot][kPlace] = player;
  t.GamePlayers2[kSlot][kPlace] = extra;
  t.GamePlayoffStats[kSlot][kPlace] = playoff;
  // His own value and rating in the place, not the last player's there.
  auto& teams = league::League().teams;
  // Must be read before the two writes below. valuesSet_ then tells the destructor that these
  // copies are real; a load that returned early has none.
  keptValue_ = teams.RosterSalaryValues[kSlot][kPlace];
  keptRating_ = teams.RosterValueRatings[kSlot][kPlace];
  const league::PlayerValueFigures figures = league::ValueFiguresOf(player);
  teams.RosterSalaryValues[kSlot][kPlace] = figures.valued ? figures.value : 0;
  teams.RosterValueRatings[kSlot][kPlace] = figures.valued ? figures.rating : 0;
  valuesSet_ = true;
  // A record no club has loaded may still hold raw pitch bytes: the card
  // shows them worked out, as the team loader would.
  auto& shown = t.GamePlayers[kSlot][kPlace];
  const int pitch = shown.Get(records::player::SpecialtyPitch);
  // The bounds themselves count as worked out: 100 and 150 stay, 99 and 151 are worked out anew.
  // This changes the entry in the table, not the local copy the value figures were taken from.
  if (pitch < 100 || pitch > 150) league::SetSpecialPitch(shown);
  const int speed = shown.Get(records::player::FastballSpeed);
  if (speed < 50 || speed > 100) league::SetFastballSpeed(shown);
  loaded_ = true;
}

LonePlayer::~LonePlayer() {
  auto& t = league::TeamLoader();
  t.GamePlayers[kSlot][kPlace] = keptPlayer_;
  t.GamePlayers2[kSlot][kPlace] = keptExtra_;
  t.GamePlayoffStats[kSlot][kPlace] = keptPlayoff_;
  // After a failed load the value and rating were never touched, so there is nothing to put back.
  if (valuesSet_) {
    league::League().teams.RosterSalaryValues[kSlot][kPlace] = keptValue_;
    league::League().teams.RosterValueRatings[kSlot][kPlace] = keptRating_;
  }
}

namespace {
constexpr auto kClubSlot = static_cast<std::size_t>(ClubListSlot::kSlot);
}  // namespace

// The constructor fills this by position, so the order of the members must match its list. The
// club and the loaded team have the same type, and swapping them would still compile.
struct ClubListSlot::Kept {
  league::SlotTable<records::PlayerRecord> players;
  league::SlotTable<records::PlayerExtraRecord> extras;
  league::SlotTable<records::PlayoffStatsRecord> playoff;
  std::array<std::int32_t, 102> values, ratings;
  std::int32_t club, loaded;
};

ClubListSlot::ClubListSlot(int team) {
  auto& t = league::TeamLoader();
  auto& teams = league::League().teams;
  kept_ = std::make_unique<Kept>(Kept{t.GamePlayers[kClubSlot], t.GamePlayers2[kClubSlot], t.GamePlayoffStats[kClubSlot],
                                      teams.RosterSalaryValues[kClubSlot], teams.RosterValueRatings[kClubSlot],
                                      league::Game().SideTeamNumber[kClubSlot], t.LoadedTeam[kClubSlot]});
  // Clears the earlier club's players, so that places beyond the new club's last one do not show
  // them.
  for (std::size_t p = 1; p <= league::kRosterPlaceCount; ++p) {
    t.GamePlayers[kClubSlot][p] = {};
    t.GamePlayers2[kClubSlot][p] = {};
    t.GamePlayoffStats[kClubSlot][p] = {};
  }
  // Set before the file is read: with no player file the slot still carries this team's number,
  // with no players in it.
  league::Game().SideTeamNumber[kClubSlot] = team;
  t.LoadedTeam[kClubSlot] = team;
  const auto file = league::leaguefile::InFolder(league::League().folders.LeagueFolder, records::player::kFileName);
  const auto bytes = league::leaguefile::ReadIfPresent(file.host);
  if (!bytes) return;
  const std::size_t length = records::PlayerRecord::kRecordLength;
  // Only whole records count: a file of three and a half record lengths gives three.
  for (std::size_t k = 0; (k + 1) * length <= bytes->size(); ++k) {
    records::PlayerRecord player;
    std::copy_n(bytes->begin() + static_cast<std::ptrdiff_t>(k * length), player.bytes.size(), player.bytes.begin());
    const int club = player.Get(records::player::TeamNumber);
    // A club's list takes in two numbers: for team 5, players stored under 5 and under 105.
    if (club != team && club != team + 100) continue;
    // The places end at 100: a later record takes the last one.
    if (records_.size() < static_cast<std::size_t>(league::kRosterPlaceCount)) records_.push_back(0);
    // Places start at 1, so the record number for a place stands at records_[place - 1]. Once the
    // list is full the size stops growing, and place stays at the last one.
    const std::size_t place = records_.size();
    const int number = static_cast<int>(k) + 1;
    records_.back() = number;
    records::PlayerExtraRecord extra;
    ReadRecord(records::player_extra::kFileName, records::player_extra::kRecordLength, number, extra);
    records::PlayoffStatsRecord playoff;
    ReadRecord(records::playoff_stats::kFileName, records::playoff_stats::kRecordLength, number, playoff);
    // Players go in as stored, without the repairs and the pitch work that LonePlayer does.
    const league::PlayerValueFigures figures = league::ValueFiguresOf(player);
    // A player under team + 100 keeps his rating but counts with a value of 0.
    teams.RosterSalaryValues[kClubSlot][place] = figures.valued && club == team ? figures.value : 0;
    teams.RosterValueRatings[kClubSlot][place] = figures.valued ? figures.rating : 0;
    t.GamePlayers[kClubSlot][place] = player;
    t.GamePlayers2[kClubSlot][place] = extra;
    t.GamePlayoffStats[kClubSlot][place] = playoff;
  }
}

ClubListSlot::~ClubListSlot() {
  auto& t = league::TeamLoader();
  auto& teams = league::League().teams;
  t.GamePlayers[kClubSlot] = kept_->players;
  t.GamePlayers2[kClubSlot] = kept_->extras;
  t.GamePlayoffStats[kClubSlot] = kept_->playoff;
  teams.RosterSalaryValues[kClubSlot] = kept_->values;
  teams.RosterValueRatings[kClubSlot] = kept_->ratings;
  league::Game().SideTeamNumber[kClubSlot] = kept_->club;
  t.LoadedTeam[kClubSlot] = kept_->loaded;
}

// Gives 0 for a record that is not in the list, which no real place uses; that includes one whose
// last place a later record took over.
int ClubListSlot::PlaceOf(int recordNumber) const {
  // The last place a record holds: a 101st record took the last place.
  for (std::size_t k = records_.size(); k > 0; --k)
    if (records_[k - 1] == recordNumber) return static_cast<int>(k);
  return 0;
}

// Three records give 1, 2, 3; a club without players gives an empty list.
std::vector<int> ClubListSlot::Places() const {
  std::vector<int> places;
  for (std::size_t k = 1; k <= records_.size(); ++k) places.push_back(static_cast<int>(k));
  return places;
}

season::StoredGameReport ShowCardBox(int gameNumber) {
  // Lives until the report has been built, so the date is put back after the last use of it.
  const KeptDate kept;
  return season::ShowStoredGame(gameNumber, season::StoredReport::BoxScore);
}

season::StoredGameReport ShowCardLogBox(int gameNumber) {
  const KeptDate kept;
  const auto& schedule = league::League().schedule;
  // The score table is indexed by the game number itself, so the number must lie within both the
  // count and the table's size. Any other number goes to the plain lookup by game number.
  if (gameNumber < 1 || gameNumber > schedule.ScoresCount ||
      static_cast<std::size_t>(gameNumber) >= schedule.ScoresTable.size())
    return season::ShowStoredGame(gameNumber, season::StoredReport::BoxScore);
  const auto& entry = schedule.ScoresTable[static_cast<std::size_t>(gameNumber)];
  // The stored file name is padded with blanks at its end, which must go before it can name a
  // file.
  const season::BoxFileName name{platform::RTrim(entry.Get(records::game_score::BoxFileName)), false};
  return season::ShowStoredGame(gameNumber, name, entry.Get(records::game_score::ResultMark),
                                season::StoredReport::BoxScore);
}

// The box number serves twice, as the game number and as the source of the file name. The result
// mark is fixed here, where ShowCardLogBox takes it from the score table.
season::StoredGameReport ShowCardHighGameBox(int boxNumber) {
  const KeptDate kept;
  return season::ShowStoredGame(boxNumber, season::LeagueGameBox(boxNumber), records::schedule_game::kResultStored,
                                season::StoredReport::BoxScore);
}

}  // namespace halvar::rosters::card
