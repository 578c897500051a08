/*
 * Turns club and player records into what the roster window displays: picture paths, title and
 * streak texts, the drag cue and the photo strip. The acceptance tests judge a file by its name
 * and length, and the builders return an empty path when a file is refused. Players come from the
 * team loader's GamePlayers, indexed by slot and place, while clubs, parks and folders come from
 * the league state. BuildPhotoStrip settles the photo folder first and then calls ChartPictureOf
 * for the filled slots. The statistics texts pass through the shared formulas state, so they are
 * read right after formatting.
 */
#include "rosters/team_pictures.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <system_error>

#include "engine/core/game_state.h"
#include "formulas/stat_lines.h"
#include "formulas/state.h"
#include "league/files/folders.h"
#include "league/files/game_globals.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/paths.h"
#include "records/league_rules_record.h"
#include "records/manager_record.h"
#include "records/park_record.h"
#include "records/player_record.h"
#include "records/team_record.h"

namespace halvar::rosters {

namespace {

// The name is trimmed and upper-cased but the endings are compared as given, so they must be
// written in capitals. "Logo.bmp " matches ".BMP".
bool EndsIn(std::string_view name, std::initializer_list<std::string_view> endings) {
  const std::string upper = platform::UCase(platform::Trim(name));
  for (std::string_view e : endings)
    if (upper.size() >= e.size() && upper.compare(upper.size() - e.size(), e.size(), e) == 0) return true;
  return false;
}

// The minimums are file lengths in bytes. A missing file is given length 0 by the callers, so it
// fails these same tests.
constexpr std::uintmax_t kSmallestLogo = 11;
constexpr std::uintmax_t kSmallestPortrait = 50;
constexpr std::size_t kShortestPortraitName = 6;

// The position of the most real games, ties to the lower; 0 for none.
int MainPosition(const records::PlayerRecord& p) {
  int main = 0, games = 0;
  for (int pos = 1; pos <= 9; ++pos) {
    // Set 1 holds the real statistics, so replayed games do not move a player's main position.
    const int g = p.Fielding(pos, 1).Get(records::fielding_line::Games);
    // The strict comparison keeps the lower position on a tie: 40 games at both 4 and 6 gives 4.
    // It also leaves 0 when no position has a game.
    if (g > games) {
      games = g;
      main = pos;
    }
  }
  return main;
}

}  // namespace

bool LogoFileAccepted(std::string_view name, std::uintmax_t length) {
  return EndsIn(name, {".BMP", ".JPG", "JPEG", ".GIF"}) && length >= kSmallestLogo;
}

bool UniformFileAccepted(std::string_view name, std::uintmax_t length) {
  // The name needs six characters with its ending: "a.jpg" has five and is refused, "ab.jpg" is
  // long enough.
  return platform::Trim(name).size() >= kShortestPortraitName &&
         EndsIn(name, {".JPG", ".GIF", ".BMP", ".WMF", ".JPE", ".JPEG"}) && length >= kSmallestPortrait;
}

bool ParkFileAccepted(std::string_view name, std::uintmax_t length) {
  return EndsIn(name, {".JPG", "JPEG", ".WMF", ".BMP"}) && length >= kSmallestLogo;
}

namespace {

// The host path of `name` in `folder` when `accepted` takes it at its length; a
// name naming a folder of its own is never one.
template <class Test>
std::string PictureIn(const std::string& folder, std::string_view name, Test accepted) {
  const std::string trimmed = platform::Trim(name);
  // A blank name must stop here, because the folder joined with nothing would name the folder
  // itself.
  if (trimmed.empty() || trimmed.find_first_of("/\\") != std::string::npos) return "";
  const auto host = platform::HostPath(folder + trimmed);
  std::error_code err;
  // The error_code overloads keep a missing or unreadable file from throwing. The length falls to
  // 0, or err is set, and either way the result is an empty path.
  const auto length = std::filesystem::is_regular_file(host, err) ? std::filesystem::file_size(host, err) : 0;
  return !err && accepted(trimmed, length) ? host.string() : "";
}

}  // namespace

HeaderPictures HeaderPicturesOf(int team) {
  HeaderPictures out;
  const auto& lg = league::League();
  // The team number indexes both the club and the manager table, so it is checked before either is
  // touched.
  if (team < 1 || team > records::team::kLeagueTeams) return out;
  const auto& club = lg.teams.TeamTable[static_cast<std::size_t>(team)];
  const auto& m = lg.teams.ManagerTable[static_cast<std::size_t>(team)];
  const auto& folders = lg.folders;
  out.roadUniform = PictureIn(folders.UniformsFolder, m.Get(records::manager::RoadUniformPicture), UniformFileAccepted);
  out.homeUniform = PictureIn(folders.UniformsFolder, m.Get(records::manager::HomeUniformPicture), UniformFileAccepted);
  out.coach = PictureIn(folders.PlayerPhotoFolder, m.Get(records::manager::CoachPicture), UniformFileAccepted);
  out.accentColor = static_cast<std::uint32_t>(m.Get(records::manager::ThirdColor));
  const int park = club.Get(records::team::ParkNumber);
  // The park number is held against the table's real size, and 0 means no park is looked up.
  // Without a park the uniforms, coach and colour found above are still returned.
  if (park >= 1 && park < static_cast<int>(lg.parks.ParkTable.size())) {
    const records::ParkRecord& r = lg.parks.ParkTable[static_cast<std::size_t>(park)];
    // The lowest dated configuration whose years hold the season of the club
    // in slot 1 (a league of mixed seasons has more than one), else the default one.
    const int first = league::Game().SideTeamNumber[1];
    // With no valid club in slot 1, the year of club 1 is used, so the index is in range.
    const int year = lg.teams.TeamTable[static_cast<std::size_t>(first >= 1 && first <= records::team::kLeagueTeams ? first : 1)]
                         .Get(records::team::Year);
    int configuration = 0;
    // Counting down lets the lowest match be the last one written. If configurations 2 and 3 both
    // span 1975, c = 3 sets 3 and c = 2 then replaces it with 2.
    for (int c = 3; c >= 1; --c)
      if (year >= r.Get(records::park::ConfigFromYear, static_cast<std::size_t>(c)) &&
          year <= r.Get(records::park::ConfigToYear, static_cast<std::size_t>(c)))
        configuration = c;
    const std::string day = r.Get(records::park::ConfigPhotos(configuration, records::park::kPhotoDay));
    out.park = PictureIn(folders.BallparksFolder, day, ParkFileAccepted);
    // A file that opens under a taken ending, however short.
    const std::string trimmed = platform::Trim(day);
    std::error_code err;
    // Passing the minimum itself as the length makes the length test succeed, leaving the ending
    // and the file's existence to decide. A 5-byte .BMP therefore gives an empty park path but
    // parkShown true.
    out.parkShown = !out.park.empty() ||
                    (ParkFileAccepted(trimmed, kSmallestLogo) && trimmed.find_first_of("/\\") == std::string::npos &&
                     std::filesystem::is_regular_file(platform::HostPath(folders.BallparksFolder + trimmed), err));
    out.parkName = platform::Trim(r.Get(records::park::ParkName));
  }
  return out;
}

namespace {

// The last two digits are tested first so the teens keep "th": 11 gives 11th and 112 gives 112th,
// while 21 gives 21st.
std::string OrdinalOf(int n) {
  const int last = n % 10, tens = n % 100;
  const char* suffix = tens >= 11 && tens <= 13 ? "th" : last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th";
  return std::to_string(n) + suffix;
}

// A club without games counts as 0.0, which also avoids dividing by zero.
double WinningShare(const records::TeamRecord& club) {
  const int w = club.Get(records::team::Wins), l = club.Get(records::team::Losses);
  return w + l > 0 ? static_cast<double>(w) / (w + l) : 0.0;
}

}  // namespace

// The title grows in steps: year and city, nickname, won-lost record, then division place. The
// tooltip is taken from it partway, before record and place are added. The slot serves only the
// search for a hitting streak; the rest comes from the team's own record.
TeamTitle TeamTitleOf(int slot, int team) {
  namespace tm = records::team;
  TeamTitle out;
  const auto& lg = league::League();
  if (team < 1 || team > tm::kLeagueTeams) return out;
  const auto& club = lg.teams.TeamTable[static_cast<std::size_t>(team)];
  const std::string city = platform::RTrim(club.Get(tm::City));
  const std::string nickname = club.Get(tm::Nickname);
  const int year = club.Get(tm::Year);
  // A city that begins with a year's last digits gets its century put in front.
  std::size_t digits = 0;
  while (digits < city.size() && std::isdigit(static_cast<unsigned char>(city[digits]))) ++digits;
  // At most nine digits are converted, so the number fits an int however long the run of digits
  // is.
  const int v = digits > 0 ? std::atoi(city.substr(0, std::min<std::size_t>(digits, 9)).c_str()) : 0;
  std::string title = city;
  // For year 1998, "Boston" becomes "1998 Boston" and "98 Boston" becomes "1998 Boston". For 2000,
  // "00 Boston" also reads as 0, so its first three characters are replaced by "2000 ". A leading
  // number above 99, such as a full year, leaves the city as it is.
  if (v == 0 && city.rfind("00", 0) != 0) title = std::to_string(year) + " " + city;
  else if (v == 0 && year == 2000) title = "2000 " + city.substr(std::min<std::size_t>(3, city.size()));
  else if (v >= 1 && v <= 99) title = (year >= 2000 ? "20" : year >= 1900 ? "19" : year >= 1800 ? "18" : "") + city;
  // The nickname goes on unless the city already carries it, at its start or its end.
  const std::string c = platform::Trim(city), n = platform::Trim(nickname);
  // Comparing seven characters at either end finds a nickname already in the city: "New York
  // Yankees" ends in "Yankees", so that nickname is not added again. The comparison respects case.
  auto first = [](const std::string& t) { return t.substr(0, std::min<std::size_t>(7, t.size())); };
  auto last = [](const std::string& t) { return t.size() > 7 ? t.substr(t.size() - 7) : t; };
  if (first(c) != first(n) && last(c) != last(n)) title += " " + nickname;
  out.tooltip = " " + title + " on the web. ";
  const int wins = club.Get(tm::Wins), losses = club.Get(tm::Losses);
  if (!(wins < 1 && losses < 1)) title += "    " + std::to_string(wins) + "-" + std::to_string(losses);
  // Place starts at 1 and rises by one for each active club of the division with a strictly better
  // share, so equal clubs share a place. Shares of .600, .550, .550 and .500 give places 1, 2, 2
  // and 4. A club that has not played stays at 0 and shows no place.
  int place = wins + losses > 0 ? 1 : 0;
  // The standings' divisions, which a one-division league merges.
  const auto& divisions = lg.teams.TeamDivision;
  const int division = divisions[static_cast<std::size_t>(team)];
  if (place > 0)
    for (int t = 1; t <= tm::kLeagueTeams; ++t) {
      const auto& other = lg.teams.TeamTable[static_cast<std::size_t>(t)];
      if (t != team && other.Get(tm::Active) == 1 && divisions[static_cast<std::size_t>(t)] == division &&
          WinningShare(other) > WinningShare(club))
        ++place;
    }
  if (place >= 1 && place <= 10) title += "     " + OrdinalOf(place) + " Place";
  out.title = title;
  const std::string manager = platform::Trim(club.Get(tm::ManagerName));
  out.manager = manager;
  out.coach = "  " + manager + "  ";
  // Positive values count wins in a row and negative ones losses; runs shorter than three leave
  // the text empty.
  const int streak = club.Get(tm::Streak);
  if (streak >= 3) out.streak = " " + std::to_string(streak) + " Game Winning Streak ";
  if (streak <= -3) out.streak = " " + std::to_string(-streak) + " Game Losing Streak ";
  // A hitting streak of ten or more beyond twice the club's own run shows instead.
  if (slot >= 0 && slot < league::kPlayerSlots) {
    int best = 0, who = 0;
    for (int p = 1; p <= league::kRosterPlaceCount; ++p) {
      const auto& r = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(p)];
      // The slot may hold players of another club, and only those of the club being titled count.
      if (r.Get(records::player::TeamNumber) != team) continue;
      const int run = r.BattingExtra(2).Get(records::batting_extras::CurrentHitStreak);
      // Accepting an equal run lets the later roster place win a tie. The run > 0 test keeps
      // players without a streak from being chosen while best is still 0.
      if (run >= best && run > 0) {
        best = run;
        who = p;
      }
    }
    // The club's run is doubled whatever its direction. With a hitter at 14 games, a club streak
    // of 6 or -6 gives way (14 > 12), but one of 7 stays (14 is not above 14).
    if (who > 0 && best >= 10 && best > 2 * std::abs(streak)) {
      const auto& r = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(who)];
      out.streak = " " + platform::Trim(r.Get(records::player::LastName)) + " " + std::to_string(best) + " Game Hitting Streak ";
    }
  }
  out.caption = city + " Roster" + "       Manager: " + platform::RTrim(club.Get(tm::ManagerName));
  return out;
}

bool PlayerPhotoAccepted(std::string_view name, std::uintmax_t length) {
  // The limit itself is refused here: a photo needs 51 bytes, where a uniform picture passes at
  // 50.
  return EndsIn(name, {".BMP", ".GIF", ".JPG", "JPEG"}) && length > kSmallestPortrait;
}

bool DragCuePhotoAccepted(std::string_view name, std::uintmax_t length) {
  constexpr std::uintmax_t kSmallestCuePhoto = 11;
  // The name is tested for separators here because DragCuePictureOf joins it to the folder itself,
  // without going through PictureIn.
  return name.find_first_of("/\\") == std::string_view::npos && EndsIn(name, {".JPG", "JPEG", ".WMF", ".BMP"}) &&
         length >= kSmallestCuePhoto;
}

CuePicture DragCuePictureOf(int slot, int place) {
  namespace pl = records::player;
  CuePicture out;
  if (slot < 0 || slot >= league::kExtraSlots || place < 1 || place > league::kRosterPlaceCount) return out;
  const records::PlayerRecord& p = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  const std::string file = platform::Trim(p.Get(pl::PhotoFile));
  if (!file.empty()) {
    const auto path = platform::HostPath(league::League().folders.PlayerPhotoFolder + file);
    std::error_code e;
    const auto length = std::filesystem::is_regular_file(path, e) ? std::filesystem::file_size(path, e) : 0;
    if (!e && DragCuePhotoAccepted(file, length)) out.photo = path.string();
  }
  // The real statistics choose, whatever the league hides: fewer batters
  // faced than at bats makes him a batter.
  const int faced = p.Pitching(1).Get(records::pitching_line::BattersFaced);
  const int atBats = p.RealBattingTotals().Get(records::batting_line::AtBats);
  // Equal numbers make a pitcher, so a player with neither batters faced nor at bats, 0 against 0,
  // is shown as one.
  out.pitcher = !(faced < atBats);
  out.leftHanded = (out.pitcher ? p.Get(pl::Throws) : p.Get(pl::Bats)) == "L";
  return out;
}

std::string DragCueLine(int slot, int place) {
  namespace pl = records::player;
  namespace bl = records::batting_line;
  namespace pt = records::pitching_line;
  if (slot < 0 || slot >= league::kExtraSlots || place < 1 || place > league::kRosterPlaceCount) return "";
  const records::PlayerRecord& p = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  const int main = MainPosition(p);
  const auto& names = league::League().names.PositionNames;
  // A player without fielding games takes name 10. The bounds test on the next line leaves the
  // position blank if the table is shorter.
  const std::size_t shown = static_cast<std::size_t>(main == 0 ? 10 : main);
  std::string line = (shown < names.size() ? names[shown] : std::string()) + " " + platform::Trim(p.Get(pl::FirstName)) +
                     " " + platform::Trim(p.Get(pl::LastName)) + " (" + (main == 1 ? p.Get(pl::Throws) : p.Get(pl::Bats)) +
                     ")";
  // The league rule that hides real statistics switches the line to set 2, the replay figures. The
  // main position above still comes from the real ones.
  const int set = league::League().rules.LeagueRules.Get(records::league_rules::HideRealStats) == 1 ? 2 : 1;
  // The averages are the stat lines' own texts, as every grid shows them.
  auto& loader = league::TeamLoader();
  // The selection names the slot, place and set, while who points straight at the loader's
  // records, so nothing is copied and the loader must keep them in place during formatting.
  const formulas::StatSelection selection{slot, place, set};
  formulas::StatLinePlayer who;
  who.Player = &loader.GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  who.Playoff = &loader.GamePlayoffStats[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  who.Extra = &loader.GamePlayers2[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  formulas::StatLineFlags flags;
  flags.GameInProgress = league::Game().GameInProgress;
  if (main == 1) {
    formulas::FormatPitchingLine(selection, who, flags);
    const auto pitching = p.Pitching(set);
    // FormatPitchingLine leaves its result in the shared formulas state, so NumberText2 must be
    // read before anything else formats a line. The text is turned back into a number to be shown
    // with two decimals.
    const double era = std::atof(platform::Trim(formulas::Formulas().NumberText2).c_str());
    line += " " + platform::Str(pitching.Get(pt::Wins)) + "-" + platform::Trim(platform::Str(pitching.Get(pt::Losses))) + "  " +
            platform::Format(era, "##0.00");
  } else {
    formulas::FormatBattingLine(selection, who, flags);
    // Home runs and runs batted in are added from the splits against left- and right-handed
    // pitching: 12 and 20 home runs show as 32.
    const auto left = p.BattingVsLeft(set), right = p.BattingVsRight(set);
    line += "  " + formulas::Formulas().AverageTexts[2] + " " +
            platform::Str(left.Get(bl::HomeRuns) + right.Get(bl::HomeRuns)) + " HR " +
            platform::Str(left.Get(bl::RunsBattedIn) + right.Get(bl::RunsBattedIn)) + " RBI";
  }
  return line + " ";
}

// The player's own photo comes first; a generic picture is chosen only if the file is missing or
// refused. The place and throwing hand are set in both cases, the tooltip only for a starter.
ChartPicture ChartPictureOf(int slot, int place, bool starter) {
  namespace pl = records::player;
  ChartPicture out;
  if (slot < 0 || slot >= league::kExtraSlots || place < 1 || place > league::kRosterPlaceCount) return out;
  const records::PlayerRecord& p = league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)];
  out.place = place;
  if (starter) out.tooltip = " " + platform::Trim(p.Get(pl::FirstName)) + " " + platform::Trim(p.Get(pl::LastName)) + " ";
  out.leftHanded = p.Get(pl::Throws) == "L";
  const std::string file = platform::Trim(p.Get(pl::PhotoFile));
  if (!file.empty()) {
    const auto path = platform::HostPath(league::League().folders.PlayerPhotoFolder + file);
    std::error_code e;
    const auto length = std::filesystem::is_regular_file(path, e) ? std::filesystem::file_size(path, e) : 0;
    if (!e && PlayerPhotoAccepted(file, length)) {
      out.photo = path.string();
      // Returning here leaves generic at its default, so a non-empty photo is the sign that the
      // player's own picture is to be used.
      return out;
    }
  }
  const int main = MainPosition(p);
  // The last case takes positions 7 to 9 and also 0, a player without fielding games.
  out.generic = main == 1   ? GenericPicture::Pitcher
                : main == 2 ? GenericPicture::Catcher
                : main == 3 ? GenericPicture::FirstBaseman
                : main >= 4 && main <= 6 ? GenericPicture::Fielder
                                         : GenericPicture::Outfielder;
  return out;
}

int PhotoStripSlots(double boxWidth, double labelLeft, double labelWidth) {
  // A step of zero or less would make the division below meaningless, so it yields no slots.
  const double step = 1.5 * labelLeft + labelWidth;
  if (step <= 0) return 0;
  constexpr int kMostSlots = 20;
  // Adding 0.5 before the cast rounds to the nearest count. With labelLeft 10 and labelWidth 85
  // the step is 100: a box of 940 gives 9 slots, one of 960 gives 10, and one of 2500 is held to
  // 20.
  return std::clamp(static_cast<int>(boxWidth / step + 0.5), 0, kMostSlots);
}

// In a game the strip follows the batting order's nine spots; otherwise it follows the grid's rows
// from the top. Both stop at the number of slots that fit. An empty rowPlaces gives no strip even
// in a game.
std::vector<PhotoSlot> BuildPhotoStrip(int slot, const std::vector<int>& rowPlaces, int slots) {
  namespace pl = records::player;
  std::vector<PhotoSlot> out;
  // No player row: no strip, a game's batting order neither.
  if (slot < 1 || slot > 2 || rowPlaces.empty()) return out;
  const bool inGame = league::Game().GameInProgress;
  const auto& names = league::League().names.PositionNames;
  const auto& g = engine::TheGame();
  const int last = inGame ? 9 : static_cast<int>(rowPlaces.size());
  // The first slot settles the photo folder by the league's rules as they
  // stand (the rules are not read from the file again: that would repair
  // league files from a display).
  if (slots > 0) league::SetPlayerPhotoFolder();
  for (int r = 1; r <= last && static_cast<int>(out.size()) < slots; ++r) {
    PhotoSlot s;
    // The batting order is read from index 1, while rowPlaces starts at 0, hence r - 1.
    s.place = inGame ? g.BattingOrder[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)]
                     : rowPlaces[static_cast<std::size_t>(r - 1)];
    // The place indexes GamePlayers next, so a value outside the roster becomes 0. In a game that
    // spot is captioned with its number alone, such as "3-", and gets no picture.
    if (s.place < 0 || s.place > league::kRosterPlaceCount) s.place = 0;
    const records::PlayerRecord& p =
        league::TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(s.place)];
    const std::string last = platform::Trim(p.Get(pl::LastName));
    if (!inGame) {
      const int main = MainPosition(p);
      // Outside a game the second line is the main position by real games, with "DH" for a player
      // who has none.
      s.caption = last + "\n" + (main > 0 ? names[static_cast<std::size_t>(main)] : std::string("DH"));
    } else if (s.place == 0) {
      s.caption = std::to_string(r) + "-";
    } else {
      // In a game the second line is the position held in this lineup spot, not the main one.
      // Values outside 1 to 12 leave it blank: spot 4 shows "4-", the last name and an empty line.
      const int q = g.SlotPositions[static_cast<std::size_t>(slot)][static_cast<std::size_t>(r)];
      s.caption = std::to_string(r) + "-" + last + "\n" + (q >= 1 && q <= 12 ? names[static_cast<std::size_t>(q)] : "");
    }
    if (s.place > 0) s.picture = ChartPictureOf(slot, s.place, false);
    out.push_back(std::move(s));
  }
  return out;
}

}  // namespace halvar::rosters
