// The data provider's season file ("marnpelk_mlb.csv", 204 columns a player)
// into a new season: the reader fills the league-wide player table with each
// player's real statistics and club, and the conversion empties the player
// file and rosters, writes the players onto their clubs, derives ratings and
// role ratings, carries four ratings over from the previous season and builds
// the clubs' manager settings, all in one commit.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "devtools/devtool_registry.h"
#include "devtools/feeds/feed_lines.h"
#include "records/player_record.h"

namespace halvar::devtools::feeds {

inline constexpr const char* kSeasonFeedFile = "marnpelk_mlb.csv";
inline constexpr int kSeasonFeedFields = 204;
// The season every club gets; the arm and hold ratings come from BB2019's players.
inline constexpr int kSeasonFeedYear = 2020;

// The rows of a season file by its layout (its header line skipped).
FeedLayout SeasonFeedLayout();
// The provider's club code as the league keeps it (LAD becomes LAN, ...).
std::string ConvertFeedTeamCode(const std::string& code);
// Innings pitched with the tenths digit counting outs, in outs (123.2: 371).
int OutsFromInnings(double innings);
// The starter, relief and closer ratings from the real pitching line.
void SetRoleRatings(records::PlayerRecord& p);

// Player `row` of the rows read, as the reader makes him from the table's entry
// (its other fields kept), for a season of `year`, his club chosen among the
// active clubs.
void ReadSeasonFeedPlayer(const FeedRows& rows, std::size_t row, int number, int year, records::PlayerRecord& p);

// The conversion on the rows read; false with `problem` when a club could
// not be loaded or saved or holds more than 100 players.
struct SeasonConversion {
  int players = 0;
  int freeAgents = 0;
  bool carried = false;  // a previous season was found and read
  std::string previousFile;
};
bool ConvertSeasonFeed(const FeedRows& rows, int year, SeasonConversion& result, std::string* problem);

int ProviderSeasonTool(const DevtoolSettings& settings, DevtoolOutput& out);

}  // namespace halvar::devtools::feeds
