// Team information: fields, checks, basis, pictures and colours of a club.
#include "rosters/hub/team_info.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_records.h"
#include "league/files/league_state.h"
#include "league/files/parks.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/address_book_record.h"
#include "records/era_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"
#include "rosters/hub/hub_list.h"
#include "rosters/transactions/club_commit.h"
#include "rosters/transactions/team_order.h"
#include "rosters/transactions/trade.h"

namespace halvar::rosters::hub {

namespace team = records::team;
namespace ab = records::address_book;
namespace mr = records::manager;
namespace player = records::player;

namespace {

constexpr int kPlaces = 100;
constexpr int kLastTimeZone = 3;
// The window's own limit on a stored third colour (a little past 24-bit RGB).
constexpr std::int32_t kThirdColourCeiling = 17000000;
std::size_t Z(int i) { return static_cast<std::size_t>(i); }
bool Club(int n) { return n >= 1 && n <= team::kLeagueTeams; }
records::TeamRecord& TeamOf(int n) { return league::League().teams.TeamTable[Z(n)]; }
records::ManagerRecord& ManagerOf(int n) { return league::League().teams.ManagerTable[Z(n)]; }
records::AddressBookRecord& Book() { return league::League().records.AddressBook[1]; }

// A blank box means "leave as it is", so clearing a name on screen does not erase the stored one.
// Trailing spaces are cut but leading ones are kept: " Reno  " is stored as " Reno".
void StoreIfNotBlank(records::TeamRecord& r, auto field, const std::string& text) {
  const std::string t = platform::RTrim(text);
  if (!platform::Trim(t).empty()) r.Set(field, t);
}

// Compares the last four characters without regard to case. A name ending in ".jpeg" has "JPEG"
// there, with no dot, and passes only when the caller allows it.
bool PictureEnding(const std::string& name, bool jpeg) {
  const std::string n = platform::UCase(platform::RTrim(name));
  if (n.size() < 4) return false;
  const std::string end = n.substr(n.size() - 4);
  return end == ".JPG" || end == ".BMP" || end == ".GIF" || end == ".WMF" || (jpeg && end == "JPEG");
}

// The longest name accepted for each kind of picture; PictureNameRefusal enforces it.
std::size_t PictureWidth(Picture which) { return which == Picture::Logo ? 20 : 30; }

// The club of slot 1, reloaded, changed and saved in one commit.
bool ReloadChangeSave(int n, const std::function<void()>& change) {
  // The load comes first, so the change is made to the club as loaded again and earlier edits in
  // slot 1 are not carried into the save.
  if (!Club(n) || !LoadClubInto(n, 1)) return false;
  return CommitClubChange({{1, n}}, [&] {
    change();
    return true;
  }, "team change");
}

}  // namespace

// Fills the window's fields from three places: the team record, the manager record and the address
// book, where the club's number is the index. A number outside the league gives default fields.
TeamInfoFields ShowTeam(int n) {
  TeamInfoFields f;
  if (!Club(n)) return f;
  records::TeamRecord& r = TeamOf(n);
  records::ManagerRecord& m = ManagerOf(n);
  // A time zone past the last one would match no choice, so it is set to 0 in memory before it is
  // read below.
  if (m.Get(mr::TimeZone) > kLastTimeZone) m.Set(mr::TimeZone, std::uint8_t{0});
  f.city = platform::RTrim(r.Get(team::City));
  f.nickname = platform::RTrim(r.Get(team::Nickname));
  f.abbreviation = platform::RTrim(r.Get(team::Abbreviation));
  f.manager = platform::RTrim(r.Get(team::ManagerName));
  // The record counts its abbreviations from 1 and the fields from 0.
  for (std::size_t k = 0; k < 3; ++k) f.aka[k] = platform::Trim(m.Get(mr::AkaAbbreviations, k + 1));
  f.wins = std::to_string(r.Get(team::RealWins));
  f.losses = std::to_string(r.Get(team::RealLosses));
  f.timeZone = m.Get(mr::TimeZone);
  f.dhRule = m.Get(mr::TeamDHRule);
  f.league = r.Get(team::League);
  const auto& b = Book();
  f.coach = platform::Trim(b.Get(ab::CoachNames, Z(n)));
  f.street = platform::RTrim(b.Get(ab::Streets, Z(n)));
  f.contactCity = platform::RTrim(b.Get(ab::Cities, Z(n)));
  f.state = platform::RTrim(b.Get(ab::States, Z(n)));
  f.zip = platform::Trim(b.Get(ab::Zips, Z(n)));
  f.phone = platform::RTrim(b.Get(ab::Phones, Z(n)));
  f.email = platform::RTrim(b.Get(ab::Emails, Z(n)));
  f.im = platform::Trim(b.Get(ab::InstantMessageNames, Z(n)));
  // The league holds one statistician number, so at most one club shows the mark.
  f.statistician = b.Get(ab::LeagueStatistician) == n;
  f.autoReport = b.Get(ab::AutoReports, Z(n)) != 0;
  return f;
}

int LeadingNumber(const std::string& text) {
  // The text's numeric value, rounded to a whole number ("9.6" is 10).
  const double v = platform::RoundHalfEven(platform::Val(text));
  // StoreTeamFields casts the result to 16 bits, so it is held in that range here: 40000 becomes
  // 32767 instead of wrapping to a negative number.
  return static_cast<int>(std::clamp(v, -32768.0, 32767.0));
}

// Writes the fields to the tables in memory; SaveTeamInformation wraps it in a commit. Blank team
// names and blank win or loss boxes keep the stored values, and choices out of range are ignored.
// The address book fields are written as they stand, so emptying the street clears it.
void StoreTeamFields(int n, const TeamInfoFields& f) {
  if (!Club(n)) return;
  records::TeamRecord& r = TeamOf(n);
  records::ManagerRecord& m = ManagerOf(n);
  StoreIfNotBlank(r, team::City, f.city);
  StoreIfNotBlank(r, team::Nickname, f.nickname);
  StoreIfNotBlank(r, team::Abbreviation, f.abbreviation);
  for (std::size_t k = 0; k < 3; ++k)
    if (!platform::Trim(f.aka[k]).empty()) m.Set(mr::AkaAbbreviations, k + 1, platform::RTrim(f.aka[k]));
  StoreIfNotBlank(r, team::ManagerName, f.manager);
  if (!platform::Trim(f.wins).empty()) r.Set(team::RealWins, static_cast<std::int16_t>(LeadingNumber(f.wins)));
  if (!platform::Trim(f.losses).empty()) r.Set(team::RealLosses, static_cast<std::int16_t>(LeadingNumber(f.losses)));
  if (f.league >= 1 && f.league <= kBaseLeagues) r.Set(team::League, static_cast<std::uint8_t>(f.league));
  // Storing a club's fields also makes it active, which is what puts it among the hub's visible
  // boxes.
  r.Set(team::Active, std::uint8_t{1});
  if (f.timeZone >= 0 && f.timeZone <= kLastTimeZone) m.Set(mr::TimeZone, static_cast<std::uint8_t>(f.timeZone));
  if (f.dhRule >= 0 && f.dhRule <= 2) m.Set(mr::TeamDHRule, static_cast<std::uint8_t>(f.dhRule));
  auto& b = Book();
  b.Set(ab::CoachNames, Z(n), f.coach);
  b.Set(ab::Cities, Z(n), f.contactCity);
  b.Set(ab::States, Z(n), f.state);
  b.Set(ab::Emails, Z(n), f.email);
  b.Set(ab::Zips, Z(n), f.zip);
  b.Set(ab::Streets, Z(n), f.street);
  b.Set(ab::Phones, Z(n), f.phone);
  b.Set(ab::InstantMessageNames, Z(n), platform::Trim(f.im));
  // Clearing the mark changes nothing here: the post moves when another club is stored with it
  // set.
  if (f.statistician) b.Set(ab::LeagueStatistician, static_cast<std::uint8_t>(n));
  b.Set(ab::AutoReports, Z(n), static_cast<std::uint8_t>(f.autoReport ? 1 : 0));
}

// Keeps the names typed so far when the user changes tabs, in memory and without a commit. When
// the abbreviation has changed, it also carries the new one to the players in slot 1 who bore the
// old one.
void StoreNamesOnTabChange(int n, const TeamInfoFields& f, const std::string& shownAbbreviation) {
  if (!Club(n)) return;
  records::TeamRecord& r = TeamOf(n);
  StoreIfNotBlank(r, team::City, f.city);
  StoreIfNotBlank(r, team::Nickname, f.nickname);
  StoreIfNotBlank(r, team::Abbreviation, f.abbreviation);
  records::ManagerRecord& m = ManagerOf(n);
  for (std::size_t k = 0; k < 3; ++k)
    if (!platform::Trim(f.aka[k]).empty()) m.Set(mr::AkaAbbreviations, k + 1, platform::RTrim(f.aka[k]));
  // Unlike the names above, the manager's name is stored even when blank.
  r.Set(team::ManagerName, platform::Trim(f.manager));
  // The new abbreviation is read back from the record, because a blank box leaves the old one
  // there and then nothing has changed. Case is ignored, so going from "rvr" to "RVR" leaves the
  // players alone.
  const std::string now = platform::UCase(platform::Trim(r.Get(team::Abbreviation)));
  const std::string was = platform::UCase(platform::Trim(shownAbbreviation));
  // Slot 1 may hold another club, whose players must not be touched.
  if (now == was || league::Game().SideTeamNumber[1] != n) return;
  constexpr int kPlacesCarried = 50;
  auto& players = league::TeamLoader().GamePlayers[1];
  // Only players whose original team matches the old abbreviation follow: from "RVR" to "RIV", a
  // player marked "LAK" keeps his mark. The first 50 places are covered.
  for (int place = 1; place <= kPlacesCarried; ++place) {
    records::PlayerRecord& p = players[static_cast<std::size_t>(place)];
    if (platform::UCase(platform::Trim(p.Get(player::OriginalTeam))) == was)
      p.Set(player::OriginalTeam, r.Get(team::Abbreviation));
  }
}

// A club already in slot 1 is not loaded again, so changes made there in memory, such as those of
// StoreNamesOnTabChange, go into the save.
bool SaveTeamInformation(int n, const TeamInfoFields& f) {
  if (!Club(n)) return false;
  // The club in slot 1 is the one shown: a team context loaded it, a team click did.
  if (league::Game().SideTeamNumber[1] != n && !LoadClubInto(n, 1)) return false;
  // The result of saving the address book is the result of the change, so a failed save there
  // reports failure to the commit.
  return CommitClubChange({{1, n}}, [&] {
    StoreTeamFields(n, f);
    return league::SaveAddressBook();
  }, "team information");
}

// Tests the first three characters against the barred signs: "A/B" is refused.
std::string AbbreviationRefusal(const std::string& text) {
  for (char c : text.substr(0, 3))
    if (std::string_view("/\\*!@?#=").find(c) != std::string_view::npos) return "Invalid abbreviation!";
  return "";
}

// The message names the first barred character found, so "A*B/C" reports the "*".
std::string CityRefusal(const std::string& text) {
  for (char c : text)
    if (c == '/' || c == '\\' || c == '*') return std::string("Invalid Team Name: ") + c + "!";
  return "";
}

std::vector<int> TeamsByCity() { return ActiveTeamsByCity(); }

// Item 0 is the first base year. A year outside the range selects the last item, so the list has a
// valid choice whatever the club's record holds.
int YearItem(int year) {
  if (year < kFirstBaseYear || year > kLastBaseYear) return kLastBaseYear - kFirstBaseYear;
  return year - kFirstBaseYear;
}

// The first two names are fixed and the rest come from the era table for the year. The season test
// comes before the table is read, and a league without a season that year shows as, say,
// "3-NoName", so item i still means league i + 1.
std::vector<std::string> LeagueItems(int year) {
  std::vector<std::string> items = {"1-National", "2-American"};
  for (int i = 3; i <= kBaseLeagues; ++i) {
    if (year < 1 || !league::IsEraSeason(year, i)) {
      items.push_back(std::to_string(i) + "-NoName");
    } else {
      items.push_back(std::to_string(i) + "-" + league::League().era.At(year, i).Get(records::era::LeagueName));
    }
  }
  return items;
}

// Finds the first park whose sort key begins with the typed text, ignoring case. Keys count from 1
// and list items from 0, so a match on key 5 returns 4. Empty text selects the first item, and no
// match gives -1.
int ParkSearch(const std::string& text) {
  const auto& keys = league::League().parks.ParkSortKeys;
  if (text.empty()) return 0;
  const std::string want = platform::UCase(text);
  for (int k = 1; k <= kParkSearchReach && k < static_cast<int>(keys.size()); ++k)
    if (platform::UCase(keys[Z(k)].substr(0, want.size())) == want) return k - 1;
  return -1;
}

// The reverse of ParkAtItem: if the sort order starts with park 7, ParkItem(7) is 0 and
// ParkAtItem(0) is 7.
int ParkItem(int park) {
  const auto& order = league::League().parks.ParkSortOrder;
  for (std::size_t k = 1; k < order.size(); ++k)
    if (order[k] == park) return static_cast<int>(k) - 1;
  return -1;
}

std::vector<std::string> ParkItems() {
  const auto& parks = league::League().parks;
  std::vector<std::string> items;
  for (std::size_t k = 1; k < parks.ParkSortOrder.size(); ++k) {
    const int park = parks.ParkSortOrder[k];
    // A park number outside the table still adds an empty line. Skipping it would shift the later
    // items away from the positions ParkItem and ParkAtItem use.
    items.push_back(park >= 1 && park < static_cast<int>(parks.ParkTable.size())
                        ? std::string(parks.ParkTable[static_cast<std::size_t>(park)].Get(records::park::ParkName))
                        : std::string());
  }
  return items;
}

// Returns 0 when the item is not in the list, including the -1 that ParkSearch gives for no match;
// the park assignments refuse 0.
int ParkAtItem(int item) {
  const auto& order = league::League().parks.ParkSortOrder;
  return item >= 0 && item + 1 < static_cast<int>(order.size()) ? order[static_cast<std::size_t>(item + 1)] : 0;
}

void SetTeamLeague(int n, int league) {
  league::League().teams.TeamTable[static_cast<std::size_t>(n)].Set(records::team::League, static_cast<std::uint8_t>(league));
}

// Sets the league on the 100 places of slot 1, filled or not, in memory; saving is a separate
// step.
void SetPlayersLeague(int league) {
  for (int p = 1; p <= 100; ++p)
    league::TeamLoader().GamePlayers[1][static_cast<std::size_t>(p)].Set(records::player::League, static_cast<std::int16_t>(league));
}

// Tells whether the club's players differ in year or home park, comparing them with the first
// value found: 1975, 1975, 1976 sets years. Places whose team number is not the club's are
// skipped.
BasisMix PlayersBasisMix(int n) {
  BasisMix mix;
  int year = 0, park = 0;
  const auto& slot = league::TeamLoader().GamePlayers[1];
  for (int p = 1; p <= kPlaces; ++p) {
    const records::PlayerRecord& rec = slot[Z(p)];
    if (rec.Get(player::TeamNumber) != n) continue;
    const int y = rec.Get(player::Year), h = rec.Get(player::HomePark);
    if (year == 0) year = y;
    else if (y != year) mix.years = true;
    if (park == 0) park = h;
    else if (h != park) mix.parks = true;
  }
  return mix;
}

// Copies the team's own year and league to the 100 places. To move a club and its players to a new
// year, AssignTeamToYear must run first, or the players get the old year.
bool AssignPlayersToYear(int n) {
  return ReloadChangeSave(n, [&] {
    // Read inside the change, after the load, so the players get the year of the club as loaded
    // again.
    const records::TeamRecord& r = TeamOf(n);
    for (int p = 1; p <= kPlaces; ++p) {
      auto& rec = league::TeamLoader().GamePlayers[1][Z(p)];
      rec.Set(player::Year, static_cast<std::int16_t>(r.Get(team::Year)));
      rec.Set(player::League, static_cast<std::int16_t>(r.Get(team::League)));
    }
  });
}

// The park is checked before anything is loaded, so a bad number leaves slot 1 as it was. The
// team's own park is not changed here; AssignTeamToPark does that.
bool AssignPlayersToPark(int n, int park) {
  if (park < 1 || park > league::kParkCount) return false;
  return ReloadChangeSave(n, [&] {
    for (int p = 1; p <= kPlaces; ++p)
      league::TeamLoader().GamePlayers[1][Z(p)].Set(player::HomePark, static_cast<std::int16_t>(park));
  });
}

// Changes the team record alone; the players keep their years until AssignPlayersToYear runs.
bool AssignTeamToYear(int n, int year) {
  if (year < kFirstBaseYear || year > kLastBaseYear) return false;
  return ReloadChangeSave(n, [&] { TeamOf(n).Set(team::Year, static_cast<std::int16_t>(year)); });
}

bool AssignTeamToPark(int n, int park) {
  if (park < 1 || park > league::kParkCount) return false;
  return ReloadChangeSave(n, [&] { TeamOf(n).Set(team::ParkNumber, static_cast<std::int16_t>(park)); });
}

// Reads like "Reno set to 1975 River Park". A park number outside the table gives no name, and the
// outer Trim removes the space left behind.
std::string BasisSetText(int n) {
  if (!Club(n)) return "";
  const records::TeamRecord& r = TeamOf(n);
  const auto& parks = league::League().parks.ParkTable;
  const int park = r.Get(team::ParkNumber);
  const std::string name =
      park >= 1 && park < static_cast<int>(parks.size()) ? platform::Trim(parks[Z(park)].Get(records::park::ParkName)) : "";
  return platform::Trim(r.Get(team::City)) + " set to " + std::to_string(r.Get(team::Year)) + " " + name;
}

std::string StoredPictureName(int n, Picture which) {
  if (!Club(n)) return "";
  switch (which) {
    case Picture::Logo: return platform::Trim(TeamOf(n).Get(team::LogoName));
    case Picture::Manager: return platform::Trim(ManagerOf(n).Get(mr::CoachPicture));
    case Picture::RoadUniform: return platform::Trim(ManagerOf(n).Get(mr::RoadUniformPicture));
    case Picture::HomeUniform: return platform::Trim(ManagerOf(n).Get(mr::HomeUniformPicture));
  }
  return "";
}

std::string PictureFolder(Picture which) {
  const auto& f = league::League().folders;
  std::string folder = which == Picture::Logo      ? f.TeamLogosFolder
                       : which == Picture::Manager ? f.PlayerPhotoFolder
                                                   : f.UniformsFolder;
  // An empty folder stays empty, since a lone backslash would point at the root of the drive.
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  return folder;
}

// Finds the file to show for the stored name. A manager or uniform name without a picture ending,
// blank included, falls back to a stock name in the same folder, while a blank logo name gives no
// path. The path is returned only if the file exists.
std::string PicturePath(int n, Picture which) {
  std::string name = StoredPictureName(n, which);
  if (which != Picture::Logo && !PictureEnding(name, true)) name = which == Picture::Manager ? "Coach.jpg" : "Logo.jpg";
  if (name.empty()) return "";
  // With an error code, a folder that cannot be read counts as a missing file instead of throwing
  // an exception.
  std::error_code ec;
  const auto path = platform::HostPath(PictureFolder(which) + name);
  return std::filesystem::is_regular_file(path, ec) ? path.string() : "";
}

// Checks a name being considered, before AssignPicture stores it, so no stock picture replaces a
// missing one. Logos have stricter rules than the others: "crest.jpeg" is refused, and so is a
// file under 20 bytes.
std::string PreviewPath(Picture which, const std::string& name) {
  constexpr std::uintmax_t kLeastLogoBytes = 20;
  if (name.empty() || (which == Picture::Logo && !PictureEnding(name, false))) return "";
  std::error_code ec;
  const auto path = platform::HostPath(PictureFolder(which) + name);
  if (!std::filesystem::is_regular_file(path, ec)) return "";
  if (which == Picture::Logo && std::filesystem::file_size(path, ec) < kLeastLogoBytes) return "";
  // When the size cannot be read, file_size returns the largest possible number, which passes the
  // test above; the error code catches that case here.
  return ec ? "" : path.string();
}

// The length is measured after trimming: a logo name of 20 characters passes and one of 21 is
// refused.
std::string PictureNameRefusal(Picture which, const std::string& name) {
  const std::string t = platform::Trim(name);
  if (t.size() > PictureWidth(which))
    return "The picture name " + t + " is longer than " + std::to_string(PictureWidth(which)) +
           " characters and could not be found again: rename the file.";
  return "";
}

// The name is checked before the club is loaded or a commit begins, so a refused name changes
// nothing. A club already in slot 1 is used as it stands.
bool AssignPicture(int n, Picture which, const std::string& name) {
  if (!Club(n) || !PictureNameRefusal(which, name).empty()) return false;
  if (league::Game().SideTeamNumber[1] != n && !LoadClubInto(n, 1)) return false;
  return CommitClubChange({{1, n}}, [&] {
    const std::string t = platform::Trim(name);
    switch (which) {
      case Picture::Logo: TeamOf(n).Set(team::LogoName, t); break;
      case Picture::Manager: ManagerOf(n).Set(mr::CoachPicture, t); break;
      case Picture::RoadUniform: ManagerOf(n).Set(mr::RoadUniformPicture, t); break;
      case Picture::HomeUniform: ManagerOf(n).Set(mr::HomeUniformPicture, t); break;
    }
    return true;
  }, "picture");
}

std::int32_t TeamColour(int n, int which) {
  if (!Club(n)) return 0;
  const records::TeamRecord& r = TeamOf(n);
  switch (which) {
    case 0: return r.Get(team::ForegroundColor);
    case 1: return r.Get(team::BackgroundColor);
    case 2: return r.Get(team::RoadForegroundColor);
    case 3: return r.Get(team::RoadBackgroundColor);
    // Numbers other than 0 to 3 mean the third colour, kept in the manager record. A value out of
    // range is set to 0 in memory on reading, so this lookup can change the table.
    default: {
      records::ManagerRecord& m = ManagerOf(n);
      const std::int32_t third = m.Get(mr::ThirdColor);
      if (third < 0 || third > kThirdColourCeiling) m.Set(mr::ThirdColor, 0);
      return m.Get(mr::ThirdColor);
    }
  }
}

// Ignores a colour outside 0 to 0xFFFFFF, so a negative value, such as a cancelled choice might
// give, leaves the old colour. The change stays in memory until a commit saves the club.
void SetTeamColour(int n, int which, std::int32_t colour) {
  if (!Club(n) || colour < 0 || colour > kLastRgbColour) return;
  records::TeamRecord& r = TeamOf(n);
  switch (which) {
    case 0: r.Set(team::ForegroundColor, colour); break;
    case 1: r.Set(team::BackgroundColor, colour); break;
    case 2: r.Set(team::RoadForegroundColor, colour); break;
    case 3: r.Set(team::RoadBackgroundColor, colour); break;
    default: ManagerOf(n).Set(mr::ThirdColor, colour); break;
  }
}

}  // namespace halvar::rosters::hub
