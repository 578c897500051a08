// The league hub's picture of the league: division columns, one coloured box
// per club in standings order with its city and won-lost record, the league
// texts and the recent league folders; and the hub's team click and guards.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace halvar::rosters::hub {

inline constexpr int kBoxes = 80;
inline constexpr int kDivisions = 8;
inline constexpr int kSecondLeagueFirstBox = 41;
inline constexpr std::uint32_t kButtonFace = 0x8000000F;  // the system's button-face colour
inline constexpr std::int32_t kLastRgbColour = 0xFFFFFF;  // colours are 24-bit RGB

struct TeamBox {
  int team = 0;                // 0 = none
  std::string caption = "---";
  std::uint32_t fill = kButtonFace;
  std::int32_t border = 0, text = 0;
  bool visible = false;
};

struct DivisionColumn {
  std::string name;
  bool visible = false;
  int league = 1;   // 1 or 2
  int column = 0;   // 1.. within its league when visible
};

struct RecentItem {
  std::string text;
  int entry = 0;  // the RecentLeagues entry it stands for
};

struct HubList {
  int itemIndex = 1;  // 1 real records, 2 replay records
  std::array<int, kBoxes + 1> standingsOrder{};
  std::array<int, kBoxes + 1> labelTeams{};
  std::array<TeamBox, kBoxes + 1> boxes{};
  std::array<DivisionColumn, kDivisions + 1> divisions{};
  std::array<int, kDivisions> displayOrder{};  // the divisions in column order, first league then second
  std::string firstLeague, secondLeague, leagueName;
  std::vector<RecentItem> recent;
};

// The picture from the tables as they are (no file read); a negative third
// colour is set to 0 in the manager table, as the list does.
HubList ComputeTeamList();
// Reloads the team and manager tables and the address book, then computes.
HubList BuildTeamList();

// The hub's name boxes: division 1 to 8's and league 1 or 2's names into the
// rules (saved with them), the league's own name into the address book, saved.
void SetDivisionName(int division, const std::string& name);
void SetLeagueName(int league, const std::string& name);
void SetLeagueTitle(const std::string& name);
// The league's own name as the address book read afresh holds it, trimmed.
std::string ReadLeagueTitle();
// The league logo's file name the rules hold, trimmed.
std::string LeagueLogoName();

// The text of a recent league folder in the list: the drive, "..." and the
// last folder; "" when the entry is not listed (3 characters or fewer).
std::string RecentFolderText(const std::string& entry);

// Active clubs 1 to 80 of the team table.
int ActiveTeamCount();
// The refusal of a hub team command by the count ("" when allowed):
// `needsTeams` for Modify, Move, Delete; else Create and Import (room for one).
std::string TeamCommandRefusal(bool needsTeams);

// The team click: "" and the club loaded into slot 1 with its roster date set
// (the date of its next unplayed game when it had none), or the refusal.
std::string OpenTeamFromHub(int team);
// The month and day of the club's next unplayed game, or {0, 0}.
std::pair<int, int> NextUnplayedGameDate(int team);

// Release all players of a chosen club (1 to 80, active, loaded into slot 1
// here): one commit through the roster's release. False with nothing changed
// for no club.
bool ReleaseAllFromHub(int team);

}  // namespace halvar::rosters::hub
