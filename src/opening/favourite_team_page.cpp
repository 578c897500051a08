// One club's page of the snapshot chooser: its name, record, place and
// streak; its logo and manager; its batters and pitchers with each column's
// leader in bold; and its last thirteen played games.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "league/files/club_colours.h"
#include "league/files/teams.h"
#include "opening/snapshot_builder.h"
#include "opening/snapshot_page.h"
#include "platform/files.h"
#include "records/manager_record.h"
#include "records/schedule_game_record.h"

namespace halvar::opening {

namespace {

using namespace snapshot_detail;
namespace sg = records::schedule_game;
namespace fl = records::fielding_line;

constexpr int kEdge = 40;
constexpr int kWinningStreakLeft = 90;
// A winning run's line is not moved: it stands at its designed top.
constexpr int kWinningStreakTop = 8055;
constexpr int kMostBatters = 20, kMostPitchers = 12, kMostGames = 13;
constexpr double kNameShare = 0.19;
constexpr double kLogoShare = 0.09;
constexpr int kSmallestManagerPhoto = 50;
// The streak line's width: a share of the page for each character of its bold
// caption, at least the designed width and at most the pitching table's.
constexpr double kStreakShareEach = 0.011, kStreakShareLeast = 0.2, kStreakShareMost = 0.6;

struct Column {
  const char* heading;
  double share;
};
constexpr Column kBatting[] = {{"Avg", 0.06}, {"G", 0.06},  {"AB", 0.04},  {"R", 0.04},    {"H", 0.04},
                               {"2B", 0.04},  {"3B", 0.04}, {"HR", 0.04},  {"RBI", 0.04},  {"BB", 0.04},
                               {"K", 0.04},   {"SB", 0.04}, {"OB%", 0.06}, {"Slug", 0.06}, {"OPS", 0.06}};
constexpr Column kPitching[] = {{"ERA", 0.06}, {"W", 0.04}, {"L", 0.04}, {"G", 0.04},  {"CG", 0.04}, {"SV", 0.04},
                                {"IP", 0.06},  {"H", 0.05}, {"HR", 0.04}, {"BB", 0.04}, {"K", 0.04}};

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// A manager's picture: a plain name of six characters or more with a picture's ending.
bool UsableManagerPicture(const std::string& name) {
  if (name.size() < 6 || name.find_first_of("/\\") != std::string::npos) return false;
  const std::string end = Upper(name.substr(name.size() - 4));
  return end == ".JPG" || end == ".JPE" || end == ".GIF" || end == ".BMP" || end == ".WMF" ||
         Upper(name.substr(name.size() - 5)) == ".JPEG";
}

// A club's logo is shown when its plain name has a picture's ending, its
// file in the logo folder holds more than 10 bytes and the picture loads.
bool LogoFileShown(const SnapshotInput& in, const std::string& name) {
  const std::string& folder = in.logoFolder;
  if (folder.empty() || name.size() < 4 || name.find_first_of("/\\") != std::string::npos) return false;
  const std::string end = Upper(name.substr(name.size() - 4));
  if (end != ".BMP" && end != ".JPG" && end != "JPEG" && end != ".GIF") return false;
  const std::filesystem::path path = std::filesystem::path(folder) / name;
  return platform::FileLength(path) > 10 && (!in.pictureLoads || in.pictureLoads(path.string()));
}

std::function<bool(const std::string&)>& LoadTest() {
  static std::function<bool(const std::string&)> test;
  return test;
}

struct Page {
  Builder& b;
  int club;
  int s = 1;        // the statistic set shown
  double games = 0;  // the season's length a player is measured against

  const records::TeamRecord& Club() const { return b.in.clubs[At(club)]; }

  // Division rivals with a strictly better percentage, plus one; 0 before a game.
  int Place() const {
    const auto pct = [&](int t) {
      const double w = b.in.clubs[At(t)].Get(team::Wins), l = b.in.clubs[At(t)].Get(team::Losses);
      return w + l > 0 ? w / (w + l) : 0;
    };
    if (Club().Get(team::Wins) + Club().Get(team::Losses) == 0) return 0;
    int place = 1;
    for (int u = 1; u <= team::kLeagueTeams; ++u)
      if (u != club && b.in.clubs[At(u)].Get(team::Active) == 1 && At(u) < b.in.divisions.size() &&
          b.in.divisions[At(u)] == b.in.divisions[At(club)] && pct(u) > pct(club))
        ++place;
    return place;
  }

  std::string Title() const {
    std::string name = platform::Trim(Club().Get(team::Nickname));
    if (std::atoi(name.c_str()) == 0) name = std::to_string(Club().Get(team::Year)) + " " + name;
    std::string t = "  " + name + "   " + std::to_string(Club().Get(team::Wins)) + "-" +
                    std::to_string(Club().Get(team::Losses)) + "  ";
    const int place = Place();
    if (place >= 1 && place <= 10 && At(place) < b.in.ordinals.size()) t += "  " + b.in.ordinals[At(place)] + " Place";
    const int streak = Club().Get(team::Streak);
    if (streak >= 5) t += "  " + std::to_string(streak) + " Game Winning Streak ";
    if (streak <= -5) t += "  " + std::to_string(-streak) + " Game Losing Streak ";
    return t;
  }

  // The team streak of three or more, or a player's hitting streak long enough to outshine it.
  std::string StreakLine() const {
    const int streak = Club().Get(team::Streak);
    std::string line;
    if (streak >= 3) line = " " + std::to_string(streak) + " Game Winning Streak ";
    if (streak <= -3) line = " " + std::to_string(-streak) + " Game Losing Streak ";
    int best = 0;
    std::size_t who = 0;
    for (std::size_t p = 1; p < b.in.players.size(); ++p) {
      if (b.in.players[p].Get(player::TeamNumber) != club) continue;
      const int h = b.in.players[p].BattingExtra(2).Get(be::CurrentHitStreak);
      if (h >= best && h > 0) best = h, who = p;
    }
    if (who != 0 && best >= 10 && best > 2 * std::abs(streak))
      line = " " + platform::Trim(b.in.players[who].Get(player::LastName)) + " With A " + std::to_string(best) +
             " Game Hittting Streak ";
    return line;
  }

  void Heading(const char* title, std::span<const Column> columns, int x, int y) {
    PageLabel& t = b.Cell(title, x, y, kNameShare, LabelAlign::Left);
    t.back = kBlack;
    t.fore = kWhite;
    t.bold = true;
    for (const Column& c : columns) {
      PageLabel& h = b.Cell(std::string(c.heading) + " ", b.Last().place.Right() - kOverlap, y, c.share, LabelAlign::Right);
      h.back = kBlack;
      h.fore = kWhite;
    }
  }

  // Each column's leader in bold: the highest figure (the lowest for an ERA), the upper of equals.
  void Leaders(std::size_t firstRow, std::size_t rows, std::size_t columns, bool lowFirst) {
    for (std::size_t c = 0; c < columns; ++c) {
      const bool low = lowFirst && c == 0;
      double best = low ? 99999 : 0;
      PageLabel* leader = nullptr;
      for (std::size_t r = 0; r < rows; ++r) {
        PageLabel& l = b.page.labels[firstRow + r * (columns + 1) + 1 + c];
        const double v = std::atof(platform::Trim(l.text).c_str());
        if (low ? v < best : v > best) best = v, leader = &l;
      }
      if (leader != nullptr) leader->bold = true;
    }
  }

  std::string NameOf(const records::PlayerRecord& r, bool position) const {
    std::string n = " " + platform::Trim(r.Get(player::FirstName)) + " " + platform::Trim(r.Get(player::LastName));
    if (!position) return n;
    int q = 0, most = 0;
    for (int pos = 1; pos <= 9; ++pos) {
      const int g = r.Fielding(pos, 1).Get(fl::Games);
      if (g > most) most = g, q = pos;
    }
    if (q > 0 && At(q) < b.in.positionNames.size()) n += " " + b.in.positionNames[At(q)];
    return n;
  }

  void Row(int p, const std::vector<std::string>& cells, std::span<const Column> columns, int overlap) {
    const int y = b.Last().place.Bottom() - overlap;
    const std::size_t first = b.page.labels.size();
    b.Cell(NameOf(b.in.players[At(p)], &columns[0] == &kBatting[0]), kEdge, y, kNameShare, LabelAlign::Left);
    for (std::size_t c = 0; c < cells.size(); ++c)
      b.Cell(cells[c] + " ", b.Last().place.Right() - kOverlap, y, columns[c].share, LabelAlign::Right);
    for (std::size_t i = first; i < b.page.labels.size(); ++i) {
      b.page.labels[i].link = LabelLink::Player;
      b.page.labels[i].key = p;
    }
  }

  void Batting(int top) {
    Heading(" Batting", kBatting, kEdge, top);
    const std::size_t first = b.page.labels.size();
    std::size_t rows = 0;
    for (const GridRow* row : RankBatters(b.in.grids->batters, kBatAverage)) {
      const records::PlayerRecord& r = b.in.players[At(row->player)];
      if (row->player < 1 || r.Get(player::TeamNumber) != club) continue;
      const BatTotals t = snapshot_detail::Batting(r, s);
      if (static_cast<double>(t.ab + t.bb + t.hbp) < 0.5 * games) continue;
      const auto x = r.BattingExtra(s);
      const bool both = t.ab >= 1 && t.ab + t.bb + t.hbp + t.sf >= 1;
      Row(row->player,
          {platform::Format(t.ab >= 1 ? static_cast<double>(t.h) / static_cast<double>(t.ab) : 0, "#.000"),
           Whole(x.Get(be::Games)), std::to_string(t.ab), Whole(x.Get(be::Runs)), Whole(t.h), Whole(t.d), Whole(t.t),
           Whole(t.hr), Whole(t.rbi), Whole(t.bb), Whole(t.k), Whole(x.Get(be::StolenBases)),
           platform::Format(OnBase(t), "#.000") + " ", platform::Format(Slugging(t), "#.000"),
           platform::Format(both ? OnBase(t) + Slugging(t) : 0, "#.000")},
          kBatting, 5);
      if (++rows == kMostBatters) break;
    }
    Leaders(first, rows, std::size(kBatting), false);
  }

  void Pitching(int top) {
    Heading(" Pitching", kPitching, kEdge, top);
    const std::size_t first = b.page.labels.size();
    std::size_t rows = 0;
    for (const GridRow* row : RankPitchers(b.in.grids->pitchers, kPitEra)) {
      const records::PlayerRecord& r = b.in.players[At(row->player)];
      if (row->player < 1 || r.Get(player::TeamNumber) != club) continue;
      const auto line = r.Pitching(s);
      const int outs = line.Get(pl::OutsPitched);
      if (outs < 0.5 * games) continue;
      auto allowed = [&](auto f) {
        return static_cast<long long>(r.PitchingAllowedVsLeft(s).Get(f)) + r.PitchingAllowedVsRight(s).Get(f);
      };
      Row(row->player,
          {platform::Format(outs >= 1 ? std::min(line.Get(pl::EarnedRuns) * 9 / (outs / 3.0), kMostRate) : 0, "##0.00"),
           Whole(line.Get(pl::Wins)), Whole(line.Get(pl::Losses)), Whole(line.Get(pl::Games)),
           Whole(line.Get(pl::CompleteGames)), Whole(line.Get(pl::Saves)), InningsPitchedText(outs),
           Whole(allowed(bl::Hits)), Whole(allowed(bl::HomeRuns)), Whole(allowed(bl::Walks)),
           Whole(allowed(bl::Strikeouts))},
          kPitching, kRowOverlap);
      if (++rows == kMostPitchers) break;
    }
    Leaders(first, rows, std::size(kPitching), true);
  }

  void RecentGames(int left, int top) {
    PageLabel& title = b.Cell("Recent Games", left, top, 0, LabelAlign::Centre);
    title.place.width = Round(0.305 * b.page.width - 14);
    title.back = kBlack;
    title.fore = kWhite;
    int shown = 0;
    for (std::size_t n = b.in.schedule.size(); n-- > 1 && shown < kMostGames;) {
      const records::ScheduleGameRecord& g = b.in.schedule[n];
      const int visitor = g.Get(sg::VisitorTeam), home = g.Get(sg::HomeTeam);
      if (g.Get(sg::Status) != "P" || (visitor != club && home != club)) continue;
      ++shown;
      const int vr = g.Get(sg::TeamTotals, sg::kVisitorRuns), hr = g.Get(sg::TeamTotals, sg::kHomeRuns);
      const bool won = visitor == club ? vr > hr : vr <= hr;
      const int month = g.Get(sg::Month);
      const std::string monthName =
          month >= 1 && month <= 12 && At(month) < b.in.monthNames.size() ? platform::Trim(b.in.monthNames[At(month)]).substr(0, 3) : "";
      const int y = b.Last().place.Bottom() - (shown == 1 ? 5 : kRowOverlap);
      const std::size_t first = b.page.labels.size();
      b.Cell(monthName + " " + Whole(g.Get(sg::Day)), left, y, 0.08, LabelAlign::Left);
      b.Cell(won ? "W" : "L", b.Last().place.Right() - kOverlap, y, 0.02, LabelAlign::Left);
      b.Cell(Whole(vr) + "-" + Whole(hr), b.Last().place.Right() - kOverlap, y, 0.065, LabelAlign::Centre);
      const int other = visitor == club ? home : visitor;
      b.Cell((visitor == club ? "@" : "   ") + league::TrimmedClubCity(b.in.clubs, other), b.Last().place.Right() - kOverlap, y,
             0.14, LabelAlign::Left);
      for (std::size_t i = first; i < b.page.labels.size(); ++i) {
        b.page.labels[i].link = LabelLink::Box;
        b.page.labels[i].boxName = platform::Trim(g.Get(sg::BoxFileName));
      }
    }
  }
};

}  // namespace

std::vector<SnapshotTeamEntry> SnapshotTeamEntries(std::span<const records::TeamRecord> clubs) {
  std::vector<SnapshotTeamEntry> out;
  for (int t = 1; t <= team::kLeagueTeams && At(t) < clubs.size(); ++t)
    if (clubs[At(t)].Get(team::Active) == 1) out.push_back({platform::ShownField(clubs[At(t)].Get(team::City)), t});
  // The stored fields, blanks and case as they are, by the exchange the chooser
  // has always used: two clubs of one city keep the order its swaps leave.
  for (std::size_t i = 0; i < out.size(); ++i)
    for (std::size_t j = i; j < out.size(); ++j)
      if (out[i].name > out[j].name) std::swap(out[i], out[j]);
  return out;
}

void SetPictureLoadTest(std::function<bool(const std::string& path)> test) { LoadTest() = std::move(test); }
const std::function<bool(const std::string& path)>& PictureLoadTest() { return LoadTest(); }

SnapshotPage FavouriteTeamPage(const SnapshotInput& in, int club, int width, int height) {
  Builder b(in, width, height);
  if (in.grids == nullptr || club < 1 || club > team::kLeagueTeams) return b.page;
  Page page{b, club};
  const auto& c = page.Club();
  // Before a game the real set, measured against the era's season.
  if (c.Get(team::Active) == 1) {
    page.games = in.eraSeasonGames ? in.eraSeasonGames(c.Get(team::Year), 1) : 0;
    if (c.Get(team::Wins) > 0 || c.Get(team::Losses) > 0) {
      page.s = 2;
      page.games = static_cast<double>(c.Get(team::Wins)) + c.Get(team::Losses);
    }
  }
  if (in.hideRealStats) page.s = 2;
  const std::uint32_t back = Stored(c.Get(team::BackgroundColor));
  // A club's text colour too near its fill (dark teal on navy) gives way to white or black.
  const std::uint32_t fore = league::ReadableTextColour(Stored(c.Get(team::ForegroundColor)), back);
  PageLabel& title = b.Cell(page.Title(), kEdge, kEdge, 0, LabelAlign::Left);
  title.place.width = width - 2 * kEdge;
  title.back = back;
  title.fore = fore;
  title.bold = true;
  const PageRect titlePlace = title.place;
  const std::string streak = page.StreakLine();
  if (!streak.empty()) {
    // A club's winning run keeps the line's designed left; a losing run or a
    // batter's streak moves it to the page's edge.
    const bool winningRun = streak.ends_with(" Game Winning Streak ");
    PageLabel& l = b.Cell(streak, winningRun ? kWinningStreakLeft : kEdge,
                          winningRun ? kWinningStreakTop : height - kLabelHeight - 80, 0, LabelAlign::Left);
    // As wide as its caption needs (a player's streak is twice a club's), never
    // past the pitching table above it, beside which the recent games stand.
    l.place.width = Round(std::clamp(kStreakShareEach * static_cast<double>(streak.size()), kStreakShareLeast,
                                     kStreakShareMost) *
                          width);
    l.back = back;
    l.fore = fore;
    l.bold = true;
  }
  // The logo at the right under the title, the manager's picture under it.
  const int side = Round(kLogoShare * width);
  LeaderPictureSlot logo;
  logo.club = club;
  logo.logo = true;
  logo.place = {width - side - kEdge, titlePlace.Bottom() + 50, side, side};
  const bool logoShown = LogoFileShown(in, platform::FieldText(c.Get(team::LogoName)));
  if (logoShown) b.page.pictures.push_back(logo);
  const std::string picture = At(club) < in.managerPictures.size() ? platform::Trim(in.managerPictures[At(club)]) : "";
  if (UsableManagerPicture(picture) && !in.photoFolder.empty()) {
    LeaderPictureSlot coach;
    // Without a logo shown the manager's picture stands at the top.
    coach.place = {width - side - kEdge, logoShown ? logo.place.Bottom() + 100 : 40, side, Round(1.5 * side)};
    coach.photoPath = in.photoFolder + (in.photoFolder.back() == '/' ? "" : "/") + picture;
    if (platform::FileLength(coach.photoPath) >= kSmallestManagerPhoto) b.page.pictures.push_back(coach);
  }
  page.Batting(titlePlace.Bottom() + 50);
  const int pitchingTop = b.Last().place.top + 2 * b.Last().place.height;
  page.Pitching(pitchingTop);
  if (page.s == 2 && page.games > 0) page.RecentGames(b.Last().place.Right() + 120, pitchingTop);
  return b.page;
}

}  // namespace halvar::opening
