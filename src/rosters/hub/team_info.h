// The team information window's core: the fields shown and stored, the name
// checks, the statistical basis carried to the players, the pictures' files
// and the colours, and the one commit of the window's OK.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvar::rosters::hub {

// Who opened the window: the hub and main menus pick any team, a roster
// window edits its own.
enum class TeamEditContext { League, Team };

inline constexpr int kFirstBaseYear = 1876;
inline constexpr int kLastBaseYear = 2025;
inline constexpr int kBaseLeagues = 20;
inline constexpr int kParkSearchReach = 700;  // the search looks at the first 700 names only

// The edit fields of the window, as shown and as typed.
struct TeamInfoFields {
  std::string city, nickname, abbreviation, manager;
  std::array<std::string, 3> aka;
  std::string wins, losses;
  int timeZone = 0, dhRule = 0, league = 1;
  std::string coach = "Coach", street, contactCity, state, zip, phone, email, im;
  bool statistician = false, autoReport = false;
};

// The fields of club n as the window shows them (a stored time zone above 3
// is set to 0 in memory first).
TeamInfoFields ShowTeam(int n);
// The store step: names kept when blank, numbers read by their leading
// digits, the club made active. Memory only.
void StoreTeamFields(int n, const TeamInfoFields& f);
// A change of picture tab: the names and abbreviations typed so far are
// stored (kept when blank; the manager's name also when blank), and a changed
// abbreviation is carried into the original-team abbreviation of the players
// in places 1 to 50 of slot 1 who had `shownAbbreviation`, the one the club
// had when it was shown. Memory only; the other typed fields stay for OK.
void StoreNamesOnTabChange(int n, const TeamInfoFields& f, const std::string& shownAbbreviation);
// The window's OK: the store step, then the club of slot 1 and the address
// book in one commit. False, the files as they were, when it failed.
bool SaveTeamInformation(int n, const TeamInfoFields& f);

// The typed-name checks: "" when the text passes, else the message.
std::string AbbreviationRefusal(const std::string& text);  // "Invalid abbreviation!"
std::string CityRefusal(const std::string& text);          // "Invalid Team Name: /!"
// The numeric value of a typed won-lost entry, rounded to a whole number; 0 without one.
int LeadingNumber(const std::string& text);

// Active clubs 1 to 80 sorted by city (15 characters, by character code) with
// the window's exchange sort; equal cities keep their own team numbers.
std::vector<int> TeamsByCity();

// The base year list: item k is 1876 + k; a year outside shows the last item.
int YearItem(int year);
// The base league list's 20 items for the year of the team current at activation.
std::vector<std::string> LeagueItems(int year);
// The park list position (0-based) the search text selects, or -1.
int ParkSearch(const std::string& text);
// The park list position of a park number, or -1.
int ParkItem(int park);
// The park list: the parks' names in the parks' sort order; and the park
// number of a list position (0 outside it).
std::vector<std::string> ParkItems();
int ParkAtItem(int item);

// The base league list's choice: the club's league (1 to 20), and with
// `players` every player of slot 1 as well.
void SetTeamLeague(int n, int league);
void SetPlayersLeague(int league);

// The draft-team test over the club's players in slot 1: mixed years or parks.
struct BasisMix {
  bool years = false, parks = false;
};
BasisMix PlayersBasisMix(int n);
// Carries the team's year and league, or a park, into every place of slot 1
// and saves the club: one commit. The team is reloaded first.
bool AssignPlayersToYear(int n);
bool AssignPlayersToPark(int n, int park);
// The team's own year or park, reloaded and saved: one commit.
bool AssignTeamToYear(int n, int year);
bool AssignTeamToPark(int n, int park);
// What both team commands say once saved: "<city> set to <year> <park>", the
// park read from the reloaded club.
std::string BasisSetText(int n);

// Pictures of a club: which file each preview shows ("" none) and the refusal
// of a name too long for its field (the cut name would not be found).
enum class Picture { Logo, Manager, RoadUniform, HomeUniform };
std::string StoredPictureName(int n, Picture which);
std::string PictureFolder(Picture which);  // Windows form, with its backslash
// The host path the preview shows for the stored name, or "": a manager or
// uniform name without a picture ending shows the default picture.
std::string PicturePath(int n, Picture which);
std::string PictureNameRefusal(Picture which, const std::string& name);
// The host path a click on file `name` of a picture list previews, or "" to
// show none: a file of the list's folder; a logo also a picture by its ending
// and of at least 20 bytes.
std::string PreviewPath(Picture which, const std::string& name);
// Stores (or clears, with "") a picture name and saves the club: one commit.
bool AssignPicture(int n, Picture which, const std::string& name);

// The five colours: 0 to 4 home text, home background, road text, road
// background, third. The third above 17000000 or below 0 shows black
// (set to 0 in memory).
std::int32_t TeamColour(int n, int which);
void SetTeamColour(int n, int which, std::int32_t colour);

}  // namespace halvar::rosters::hub
