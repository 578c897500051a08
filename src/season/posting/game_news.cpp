// Team and player news items of a game.
#include "season/posting/game_news.h"

#include <array>

#include "league/files/league_file_io.h"
#include "platform/basic.h"
#include "platform/files.h"
#include "records/era_record.h"
#include "records/news_item_record.h"
#include "season/posting/posting_internal.h"

namespace halvar::season {

using namespace posting_detail;
namespace ni = records::news_item;
namespace pr = records::player;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;

namespace {

// Turns one side's finished league game into news items. WriteGameNews opens a NewsWriter for the
// club, adds the team's items first and then goes through the roster for the players' items. The
// writer numbers items from the length of the news file and keeps the file, the league's NewsTable
// and NewsCount in step. Game feats are read from the kGame lines and milestones from the kReplay
// lines, so the season totals and streaks must already include this game when the news is written.
constexpr int kGame = records::stat_set::kGame;
constexpr int kReplay = records::stat_set::kReplay;
constexpr char kCr = '\r';
constexpr std::size_t kNewsSlack = ni::kRecordLength - 10;  // a last record of 71 bytes still counts
constexpr int kEraFallbackYear = 2009;
constexpr int kEraLastYear = 2050;

// Marks are matched exactly by OneOf: a streak of 15 makes news, 16 to 19 do not, and 20 does
// again.
constexpr std::array kStreakMarks = {15, 20, 25, 30, 35, 40, 45, 50, 55, 56, 60, 65, 70, 75};
constexpr std::array kHomeRunMarks = {30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array kHitMarks = {200, 250};
constexpr std::array kRbiMarks = {100, 150, 200, 250};

template <std::size_t N>
bool OneOf(int value, const std::array<int, N>& marks) {
  for (int m : marks)
    if (m == value) return true;
  return false;
}

std::filesystem::path NewsFile() {
  return leaguefile::InFolder(league::League().folders.LeagueFolder, league::kNewsFileName).host;
}

// The news of one side of one game: appends items and rewrites them as they grow.
class NewsWriter {
 public:
  // Throws when the file cannot be opened, so a writer that exists has an open file.
  explicit NewsWriter(int team) : team_(team), file_(NewsFile(), ni::kRecordLength) {
    if (!file_.IsOpen()) throw std::runtime_error("the news file " + NewsFile().string() + " could not be opened");
  }

  // Adds an item with `text`; its number, or 0 when the news is full.
  int Add(int playerNumber, const std::string& kind, const std::string& text) {
    // Numbers start at 1 and the file's length decides the next one, not NewsCount: a file counted
    // as 12 items gives 13.
    const int n = static_cast<int>(leaguefile::CountWithSlack(file_.Length(), ni::kRecordLength, kNewsSlack)) + 1;
    if (n > ni::kMaxItems) return 0;
    Store(n, Item(playerNumber, kind, text));
    return n;
  }

  // Extends item `n`: its trimmed text, a carriage return and `part`.
  void Extend(int n, const std::string& part) {
    // 0 is what Add returns when the news is full, so callers can pass its answer on without a
    // test of their own.
    if (n == 0) return;
    // Works on a copy, so the table keeps the old text if the write in Store throws.
    records::NewsItemRecord item = Table()[At(n)];
    item.Set(ni::Text, platform::Trim(item.Get(ni::Text)) + kCr + part);
    Store(n, item);
  }
  void Rewrite(int n, const std::string& text) {
    if (n == 0) return;
    records::NewsItemRecord item = Table()[At(n)];
    item.Set(ni::Text, text);
    Store(n, item);
  }

 private:
  static std::vector<records::NewsItemRecord>& Table() { return league::League().records.NewsTable; }

  // Each item carries the box file name of its game and the club's number, which tie it to this
  // side of this game. Team items pass 0 as the player's number.
  records::NewsItemRecord Item(int playerNumber, const std::string& kind, const std::string& text) const {
    records::NewsItemRecord item;
    item.Set(ni::Month, Held<std::uint8_t>(engine::TheGame().Today.month));
    item.Set(ni::DateByte, Held<std::uint8_t>(G().GameDayOfMonth));
    item.Set(ni::TeamNumber, Held<std::uint8_t>(team_));
    item.Set(ni::PlayerRecordNumber, playerNumber);
    item.Set(ni::Kind, kind);
    item.Set(ni::Text, text);
    item.Set(ni::Name, G().BoxFileName);
    return item;
  }

  // The file is written before the table and the count, so a failed write throws with both
  // unchanged. The table is indexed by item number and grows to fit. NewsCount becomes `n`, which
  // is right just while `n` is the last item: rewriting an older one would lower the count.
  // WritePlayerItems keeps to this by finishing with one item before it adds the next.
  void Store(int n, const records::NewsItemRecord& item) {
    if (!file_.Write(n, item.span())) throw std::runtime_error("the news file " + NewsFile().string() + " could not be written");
    auto& table = Table();
    if (At(n) >= table.size()) table.resize(At(n) + 1);
    table[At(n)] = item;
    league::League().records.NewsCount = n;
  }

  int team_;
  platform::RecordFile file_;
};

std::string Number(int n) { return platform::Str(n); }  // with its leading blank

void WriteTeamItems(NewsWriter& news, int side) {
  const engine::GameState& g = G();
  const auto& club = SideClub(side);
  const std::string city = platform::Trim(club.Get(records::team::City));
  int strikeouts = 0, homeRuns = 0, walksAllowed = 0, steals = 0, slams = 0;
  for (int p = 1; p <= kRosterPlaces; ++p) {
    // Empty roster places are passed over before their records are touched.
    if (!SlotPlayer(side, p)) continue;
    const auto& rec = Player(side, p);
    const BattingCounts b = Batting(rec, kGame);
    strikeouts += b.strikeouts;
    homeRuns += b.homeRuns;
    walksAllowed += Allowed(rec, kGame).walks;
    steals += rec.BattingExtra(kGame).Get(be::StolenBases);
    slams += rec.BattingExtra(kGame).Get(be::GrandSlams);
  }
  const int year = club.Get(records::team::Year);
  // The mark falls with later seasons: 6 errors through 1925, 5 from 1926 to 1945, and 4 after
  // that.
  const int errorMark = year <= 1925 ? 6 : year <= 1945 ? 5 : 4;
  const int streak = club.Get(records::team::Streak);
  const int hits = HitsBySide(side), errors = g.ErrorsBySide[At(side)];
  if (strikeouts >= 15) news.Add(0, "T", city + " " + kCr + "Whiffed " + Digits(strikeouts) + " Times");
  if (homeRuns >= 5) news.Add(0, "T", city + " " + kCr + Digits(homeRuns) + " Home Runs");
  if (walksAllowed >= 10) news.Add(0, "T", city + kCr + "Walked " + Digits(walksAllowed) + " Batters");
  if (steals >= 5) news.Add(0, "T", city + " " + kCr + Digits(steals) + " Stolen Bases");
  if (slams >= 5) news.Add(0, "T", city + kCr + Digits(slams) + " Grand Slams");
  // A losing run is stored below zero and cannot get here. Unlike the players' marks this is a
  // threshold, so an item is added for each game from the tenth win on while the run lasts.
  if (streak >= 10) news.Add(0, "T", city + kCr + Digits(streak) + " Game Winning Streak");
  if (hits >= 16) news.Add(0, "T", city + kCr + Digits(hits) + " Hits");
  if (errors >= errorMark) news.Add(0, "T", city + kCr + Digits(errors) + " Errors");
}

// The era's hits per 1000 at bats of the player's real season.
double EraStrength(const records::PlayerRecord& p) {
  int year = p.Get(pr::Year);
  // A season outside the era table's range borrows the fallback year's figures: 2051 is looked up
  // as 2009.
  if (year < records::era::kFirstYear || year > kEraLastYear) year = kEraFallbackYear;
  return league::League().era.At(year, 1).Get(records::era::Hits);
}

// Makes the items in a fixed order: batting feat, streaks and milestones, pitching line, wins.
// Later parts join an item already made for the player where they can, so `feat` and `pitching`
// hold item numbers, with 0 for none.
void WritePlayerItems(NewsWriter& news, int side, int place) {
  const engine::GameState& g = G();
  const auto& p = Player(side, place);
  // The item's name part, made once the player has an item: most have none.
  std::string prefixText;
  // Built on first use and then kept, so a player without news costs no text work.
  auto prefix = [&]() -> const std::string& {
    if (prefixText.empty())
      prefixText = platform::Trim(p.Text(pr::FirstName)) + " " + platform::Trim(p.Text(pr::LastName)) + " - " +
                   platform::Trim(SideClub(side).Get(records::team::Abbreviation));
    return prefixText;
  };
  const BattingCounts b = Batting(p, kGame);
  const auto game = p.Pitching(kGame);
  const BattingCounts allowed = Allowed(p, kGame);
  const int outs = game.Get(pl::OutsPitched);
  // Every item asks for a hit, a home run, a run batted in, ten strikeouts,
  // an out pitched or the win of this game: most of the roster has none.
  if (b.hits <= 0 && b.homeRuns <= 0 && b.runsBattedIn <= 0 && allowed.strikeouts < 10 && outs <= 0 &&
      place != g.WinningPitcher)
    return;
  const int number = p.Get(pr::RecordNumber);
  const double era = EraStrength(p);
  const BattingCounts season = Batting(p, kReplay);
  const int slams = p.BattingExtra(kGame).Get(be::GrandSlams);

  // 1. The batting feat.
  const int t = era > 270 ? 5 : 4;
  int feat = 0;
  // The bar rises with the era's hitting. At 280, `t` is 5, and it takes 6 RBI, or 5 hits with 2
  // RBI; at 260 it is 4, and 5 RBI, or 4 hits with 2 RBI, will do. Two home runs with 4 RBI or 3
  // hits pass in either era.
  if ((b.homeRuns >= 2 && (b.runsBattedIn >= 4 || b.hits >= 3)) || b.runsBattedIn >= t + 1 ||
      (b.hits >= t && b.runsBattedIn >= 2)) {
    std::string d;
    // Hits are left out when they were all home runs: 2 for 2 homers reads "2 HR's", while 3 hits
    // with 2 homers and 4 RBI reads "3 hits 2 HR's 4 RBI".
    if (b.hits >= 2 && b.hits != b.homeRuns) d += Digits(b.hits) + " hits ";
    if (b.homeRuns == 1) d += "HR ";
    if (b.homeRuns >= 2) d += Digits(b.homeRuns) + " HR's ";
    if (b.runsBattedIn >= 4) d += Digits(b.runsBattedIn) + " RBI ";
    if (slams == 1) d += " GS ";
    if (slams > 1) d += Digits(slams) + " GS ";
    feat = news.Add(number, "P", prefix());
    news.Rewrite(feat, prefix() + kCr + platform::Trim(d));
  }
  // 2 to 5. Streaks and season milestones.
  auto part = [&](const std::string& text) {
    // With a feat item the part becomes another line of it. Without one, each part gets an item of
    // its own, so two milestones make two items.
    if (feat != 0)
      news.Extend(feat, text);
    else
      news.Add(number, "P", prefix() + kCr + text);
  };
  const int hitStreak = p.BattingExtra(kReplay).Get(be::CurrentHitStreak);
  // The test on this game's hits stops a repeat: a total still standing at 200 after a hitless day
  // would otherwise be news again. The three lines below guard their marks the same way.
  if (b.hits >= 1 && OneOf(hitStreak, kStreakMarks)) part(Digits(hitStreak) + " game hitting streak");
  if (b.homeRuns >= 1 && OneOf(season.homeRuns, kHomeRunMarks)) part(Digits(season.homeRuns) + " HR's for season");
  if (b.hits >= 1 && OneOf(season.hits, kHitMarks)) part(Digits(season.hits) + " hits for season");
  if (b.runsBattedIn >= 1 && OneOf(season.runsBattedIn, kRbiMarks)) part(Digits(season.runsBattedIn) + " RBI for season");

  // 6. The pitching line.
  const double ip = outs / 3.0;
  const int er = game.Get(pl::EarnedRuns);
  const int tp = era > 250 ? 7 : era > 240 ? 8 : 9;
  // Together with `tp` this sets the short outing that counts. At 255 it is 7 innings with up to 2
  // earned runs and 3 hits, at 245 it is 8 with 1 and 2, and at 240 it is 9 with none and 1.
  const int ep = era > 250 ? 2 : era > 240 ? 1 : 0;
  int pitching = 0;
  // Ten strikeouts are enough alone, and so are nine innings without an earned run, whatever the
  // hits.
  if (allowed.strikeouts >= 10 || (ip >= tp && er <= ep && allowed.hits <= ep + 1) || (ip >= 9 && er == 0)) {
    pitching = news.Add(number, "P", prefix());
    std::string line;
    // The digit after the point counts outs, not tenths: 22 outs print as "7.1 IP".
    if (ip >= 7) line += " " + Digits(outs / 3) + "." + Digits(outs % 3) + " IP " + kCr;
    if (allowed.hits <= 4 && ip >= 7) line += Number(allowed.hits) + " H ";
    if (ip >= 7 && er <= 2) line += Number(er) + " ER ";
    if (allowed.strikeouts >= 5) line += Number(allowed.strikeouts) + " K's ";
    if (allowed.walks <= 2 && ip >= 7) line += Number(allowed.walks) + " BB ";
    // Assigned, not appended, so it replaces the figures gathered above. A second pitcher used by
    // the side rules it out.
    if (allowed.hits == 0 && PitchersUsedCount(side) == 1) line = "No Hitter!";
    news.Rewrite(pitching, platform::Trim(prefix()) + kCr + line);
  }
  // 7. Twenty or thirty wins.
  const int wins = p.Pitching(kReplay).Get(pl::Wins);
  // WinningPitcher is a roster place, and both sides have that place. The score check keeps the
  // loser's man in the same place from getting the item.
  if (g.RunsBySide[At(side)] > g.RunsBySide[At(Other(side))] && place == g.WinningPitcher && (wins == 20 || wins == 30)) {
    const std::string text = Digits(wins) + " wins";
    if (pitching != 0)
      news.Extend(pitching, text);
    else
      news.Add(number, "P", prefix() + kCr + text);
  }
}

}  // namespace

void WriteGameNews(int side) {
  // Leaves before the writer is made, so a playoff game does not even open the news file.
  if (PlayoffGame()) return;
  NewsWriter news(SideTeam(side));
  WriteTeamItems(news, side);
  for (int place = 1; place <= kRosterPlaces; ++place)
    if (SlotPlayer(side, place)) WritePlayerItems(news, side, place);
}

}  // namespace halvar::season
