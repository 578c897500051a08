// The opening page's right panel, the default snapshot: batting leaders in
// the first column, pitching leaders in the second, team batting, pitching
// and fielding in the third; each category a header, its leader rows (rank,
// name, club, value) and a frame round them, the first leader's picture
// beside his row. Placed labels in twips of the panel, as the left panel's.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "opening/page_layout.h"
#include "opening/playoff_grids.h"
#include "opening/stat_grids.h"
#include "records/game_score_record.h"
#include "records/park_record.h"
#include "records/schedule_game_record.h"
#include "records/top_performances_record.h"
#include "reports/all_star_vote.h"

namespace halvar::opening {

// A stock figure drawn by the program when a leader has no usable photo.
enum class Silhouette { None, BatterLeft, BatterRight, PitcherLeft, PitcherRight };

struct LeaderPictureSlot {
  PageRect place;
  int player = 0;           // a leader's picture, or
  int club = 0;             // a club's
  bool logo = false;        // a club's own page: its logo, not the picture beside a ranking
  std::string photoPath;    // the photo file to show when it passes the picture test; else the silhouette
  Silhouette silhouette = Silhouette::None;
  std::string tip;          // " First Last "
};

struct SnapshotPage {
  int width = 0, height = 0;
  std::vector<PageLabel> labels;
  std::vector<PageRect> borders;           // shown frames; at most 30
  std::vector<LeaderPictureSlot> pictures; // at most 34
  // Clubs whose stored playoff won-lost the playoff page took as damaged: their
  // manager records are to hold 0 and 0 from then on.
  std::vector<int> playoffWonLostRepaired;
  // The all-star voting report of the awards' vote, which the window writes
  // to the league's report file as the page is drawn; empty without a vote.
  std::vector<std::string> allStarVotingReport;
};

// What the snapshot reads, gathered so a test can give its own.
struct SnapshotInput {
  const PlayerGrids* grids = nullptr;
  std::span<const TeamFacts> teams;                 // in standings order
  std::span<const records::PlayerRecord> players;   // as the grids index them
  std::span<const records::PlayerExtraRecord> extras;
  std::span<const std::string> combinedLabels;
  std::span<const records::TeamRecord> clubs;       // 0..99
  int statisticSet = 2;
  int leagueListTop = 0;  // the league list's top in the page's twips; 0: the page's foot
  std::array<bool, 3> leagueShown{false, true, true};
  std::array<bool, 81> favourite{};
  bool highlightLeaders = false;
  std::array<bool, 3> useDH{};                      // by league 1 and 2
  std::string photoFolder;                          // ends in a separator; empty: no photos
  std::string logoFolder;                           // the team-logo folder; empty: no logos
  std::map<int, std::string>* photoNames = nullptr; // the in-memory photo names by player entry, kept between paints
  std::span<const records::ParkRecord> parks;       // by park number; names of the home-run page's parks
  std::string noHitterLine;                         // the season's no-hitters, at most three named
  std::span<const records::GameScoreRecord> scores; // entries 0..n of the posted games (0 unused)
  std::span<const std::string> monthNames;          // "Jan" .. "Dec" by month 1..12
  const records::TopPerformancesRecord* top = nullptr;  // the league's best single-game performances
  // A club's own page.
  std::span<const int> divisions;                   // by club
  std::span<const std::string> ordinals;            // "1st", "2nd" ...
  std::span<const std::string> positionNames;       // by position 1..9
  std::span<const std::string> positionFullNames;   // by position 1..10: the voting report's headings
  std::span<const std::string> managerPictures;     // each club's manager's picture name, by club
  std::span<const records::ScheduleGameRecord> schedule;  // games 0..n (0 unused)
  // Whether a picture file decodes, where a picture that cannot be shown moves
  // another (the club's logo and its manager's picture); empty: every one does.
  std::function<bool(const std::string& path)> pictureLoads;
  std::function<int(int year, int league)> eraSeasonGames;
  bool hideRealStats = false;
  // The playoff page.
  const PlayoffGrids* playoff = nullptr;
  std::span<const records::PlayoffStatsRecord> playoffStats;  // as the grids index the players
  // 1..n; the display's own source, so a paint never moves the game's.
  std::function<int(int)> random;
};

// The default snapshot page for a panel `width` × `height` twips. A grid
// that was never built (`grids` null) gives the first header alone. The
// awards close the third column: the All-Stars by the voting's tables (its
// report kept in the page), the MVP, the best pitcher and the Manager of the Year.
SnapshotPage DefaultSnapshot(const SnapshotInput& in, int width, int height);

// The leaders page: the batting and the pitching leaders, ten lines of
// fifteen figures each, each list followed by three boxes of three leaders
// (home runs, runs batted in, OPS; wins, saves, strikeouts).
SnapshotPage LeadersPage(const SnapshotInput& in, int width, int height);

// The batting page: twenty qualified batters by average with fifteen
// figures each, then ten leaders each in home runs, runs batted in and
// stolen bases.
SnapshotPage BattingLeadersPage(const SnapshotInput& in, int width, int height);
// The pitching page: twenty qualified pitchers by ERA, ten leaders each in
// wins, saves and strikeouts, and the season's no-hitters along the bottom.
SnapshotPage PitchingLeadersPage(const SnapshotInput& in, int width, int height);
// The home-run page: 35 leaders; clubs, parks and grand slams; clubs and
// pitchers by home runs allowed; clubs by grand slams.
SnapshotPage HomeRunLeadersPage(const SnapshotInput& in, int width, int height);
// Four club rankings side by side, 35 clubs each: batting average, runs a
// game, ERA and fielding.
SnapshotPage TeamStatisticsPage(const SnapshotInput& in, int width, int height);

// The club batting, pitching and fielding pages: a ranked table of the
// clubs that have played, then a row of three ranked panels (on the batting
// and pitching pages one of two groups, drawn from the display's source).
SnapshotPage TeamBattingPage(const SnapshotInput& in, int width, int height);
SnapshotPage TeamPitchingPage(const SnapshotInput& in, int width, int height);
SnapshotPage TeamFieldingPage(const SnapshotInput& in, int width, int height);

// Single games from the posted scores: one side's most runs, hits, home
// runs and errors; both sides' most and fewest; the longest games. Each line
// opens its box score. "No Games Played" alone before any posting.
SnapshotPage HighTeamPage(const SnapshotInput& in, int width, int height);
// Nine categories of the best single-game performances by players, ten or
// seven lines each, in three columns; "No Games Played" before any posting.
SnapshotPage HighPlayerPage(const SnapshotInput& in, int width, int height);

// The playoff page: batting leaders, pitching leaders and club tables of the
// playoffs in three columns, each column's fifth list drawn from the display's
// source; "No Playoff Games" alone before any playoff game.
SnapshotPage PlayoffPage(const SnapshotInput& in, int width, int height);

// The chooser's club entries after its fixed pages: each active club by the
// name the program gives it, in order of city.
struct SnapshotTeamEntry {
  std::string name;
  int club = 0;
};
std::vector<SnapshotTeamEntry> SnapshotTeamEntries(std::span<const records::TeamRecord> clubs);
// A club's page: name, record, place and streak over its logo and manager;
// up to twenty batters and twelve pitchers, each column's leader bold; and
// once it has played, its last thirteen played games.
SnapshotPage FavouriteTeamPage(const SnapshotInput& in, int club, int width, int height);
// The display's test of whether a picture file decodes, which the club's page
// is given (the core decodes no pictures); none set: every file is taken to.
void SetPictureLoadTest(std::function<bool(const std::string& path)> test);
const std::function<bool(const std::string& path)>& PictureLoadTest();

// Outs as the leaders page writes innings: 45 "15", 46 "15.1", 2 "0.2".
std::string InningsPitchedText(int outs);

// The photo name test of a leader's picture: a ".JPG", ".BMP", ".GIF",
// ".WMF" or ".JPEG" name of six characters or more, starting with a letter or
// a digit 1 to 9, no "/" in it.
bool UsablePhotoName(const std::string& storedName);
// The name a leader without a usable stored name is given in memory:
// "Last_First" cut to 26 characters, then ".jpg".
std::string FallbackPhotoName(const std::string& lastName, const std::string& firstName);
// Where a leader's photo is looked for: the photo folder (ending in a
// separator) and the stored name; a backslash in the name reaches into a
// subfolder. Empty without a folder or a usable name (the silhouette shows).
std::string LeaderPhotoPath(const std::string& photoFolder, const std::string& storedName);
// The player's photo name as the page holds it in memory: the name kept for
// his table entry by an earlier paint, else the stored field.
std::string LeaderPhotoName(const records::PlayerRecord& player, int entry, std::map<int, std::string>* kept);
// An unusable name gives way in memory to the fallback name, which the next
// paint of the page tries; the player file keeps its own.
void KeepFallbackPhotoName(const records::PlayerRecord& player, int entry, std::map<int, std::string>* kept);

// The leader pictures kept within the page and the rows beside them, each
// scaled about its bottom edge by the first picture's factors: when the
// first stands above the page's top 50 twips it is shrunk to start there,
// and then it is made no taller than 2.9 rows of `rowHeight`.
void FitLeaderPictures(SnapshotPage& page, int rowHeight);

// The text dump of a snapshot page, one line a label, frame or picture.
std::string DumpSnapshot(const SnapshotPage& page);

}  // namespace halvar::opening
