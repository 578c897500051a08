// The game screen's painted texts as functions of the game and the settings:
// the window title, the date and wind labels, the line score with its lights,
// the chance grid and the picture test of the photo loaders. Nothing here
// draws from the game's random source or changes the game.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "league/files/parks.h"

namespace halvar::game {

// --- date, title, weather ---

// "April 12", with " - Day" or " - Night" for "D" or "N".
std::string DateCaption(std::string_view monthName, int day, std::string_view dayNight);

struct TitleSide {
  std::string city;  // as stored; trimmed here
  int wins = 0, losses = 0;
};
struct TitleInput {
  bool doubleheaderFirst = false, doubleheaderSecond = false;
  bool playoff = false;
  std::array<TitleSide, 2> side;  // visitors, home
  std::string dateCaption;
  std::string parkName;           // the park table's name (kept for every season)
  int parkIndex = 1;              // its number in the park table
  int homeSeason = 0;             // the home club's season, for the name the park had then
  int firstGameVisitorRuns = 0, firstGameHomeRuns = 0;
  int temperature = -1;           // below 0: no weather drawn yet
  int windSpeed = 0;
  std::string windDirection, precipitation, skyCondition;
  bool parkEffects = false;
  int effectsSeason = 0;
  // Per cent, 100 neutral: average and home runs against left- then right-handed batters.
  int avgLeft = 100, hrLeft = 100, avgRight = 100, hrRight = 100;
};
using league::ParkNameInSeason;
// "+4", "0" or "-2" for a park factor of 104, 100 or 98.
std::string ParkFactorText(int factor);
// The window title (UTF-8; the degree mark as "°").
std::string GameTitle(const TitleInput& in);
// The season whose park factors the title shows: the home club's, or the home
// pitcher's when his season is the one before it.
int EffectsSeason(int homeTeamYear, int homePitcherYear);

// The wind label beside the weather icon: "Calm", "Out CF\r12 mph", "Dome".
std::string WindCaption(int windSpeed, std::string_view windDirection, std::string_view precipitation);

// The scheduled-games window's Live tab: "  Inning: 7   Out: 1   On: 123  "
// while the game goes on, "Final", or "Final (12)" past the ninth.
std::string NowPlayingLine(int inning, int outs, std::string_view bases, bool over);

// --- scoreboard ---

inline constexpr int kScoreColumns = 17;
inline constexpr int kScoreLights = 7;

struct ScoreboardSide {
  std::string city, nickname;
  int wins = 0, losses = 0;
  std::vector<int> runsByInning;  // index = inning; missing innings read 0
  int runs = 0, hits = 0, errors = 0, leftOnBase = 0;
};
struct ScoreboardInput {
  int inning = 1;
  int battingSide = 1;
  bool playoff = false;
  std::array<ScoreboardSide, 2> side;
  int style = 2;            // 0 none, 1 small, 2 large
  bool lob = true;
  bool records = false;
  std::array<int, 2> nameChoice{0, 0};  // 0 city, 1 nickname
  double fontSize = 11;
  int balls = 0, strikes = 0, outs = 0;
};
struct ScoreboardCells {
  std::array<std::array<std::string, kScoreColumns>, 3> cell;  // rows 0 header, 1 visitors, 2 home
  std::array<double, kScoreColumns> width{};                   // twips
  std::array<int, 100> scoreGridInnings{};                     // the inning shown per column, else 0
  double gridWidth = 0;                                        // all columns + 40
  std::array<bool, kScoreLights + 1> light{};                  // 1..3 balls, 4..5 strikes, 6..7 outs
  std::string ballsCaption, strikesCaption;
  bool visible = true;
};
ScoreboardCells PaintScoreboardCells(const ScoreboardInput& in);

// --- chance grid ---

struct ChanceValues {
  double hits = 0, doubles = 0, triples = 0, homeRuns = 0, walks = 0, hitByPitch = 0, strikeouts = 0;  // per 1000
  double inPlayShare = 0, strikeShare = 0;  // pitch by pitch
};
struct ChanceGridText {
  std::array<std::string, 6> label;
  std::array<std::string, 6> value;
  bool ok = true;  // false: a zero denominator stopped the values
};
ChanceGridText ChanceGridTexts(const ChanceValues& v, bool pitchByPitch, int balls, int strikes);
// The chances of the coming plate appearance (or pitch) as the result finder
// works them out, with the game's draws and state left exactly as they were.
ChanceValues CurrentChances();

// --- pictures ---

// Which loader's test a picture name goes through.
enum class PictureKind { Fielder, Runner, Batter, MainBatter, TeamLogo, Uniform };
// Whether `name` (trimmed) names a picture `kind` may load from `folder`:
// its ending, length, shape, existence and file length.
bool PicturePasses(std::string_view name, PictureKind kind, const std::filesystem::path& folder,
                   int playerIndex = 1);
// Whether a picture of this name is one the window draws (".WMF" names pass
// the test but are hidden: no metafile reader is part of the program).
bool PictureDrawable(std::string_view name);

}  // namespace halvar::game
