// The announcer at the start of a half inning: the welcome before the first
// pitch with its player watch, the park's own colour, the pitchers' status
// and the spot in the order.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "engine/commentary/commentary_common.h"
#include "engine/core/this_game_line.h"
#include "engine/commentary/commentary_parts.h"
#include "engine/core/finder_state.h"
#include "engine/finder/setup.h"
#include "engine/manager/bench.h"
#include "engine/phrasing/commentary.h"
#include "engine/phrasing/pickers.h"
#include "league/files/daily_status_state.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "records/extra_player_record.h"
#include "records/game_setup_record.h"

namespace halvar::engine {

namespace commentary {

namespace {

namespace pr = records::player;
namespace pl = records::pitching_line;
namespace bl = records::batting_line;
namespace tm = records::team;

// Club numbers start at 1, and this returns null for 0 or for a number past the table, so callers
// must test the pointer before reading a record. The games lambdas below count such a club as
// having played none.
const records::TeamRecord* Team(int number) {
  const auto& table = league::League().teams.TeamTable;
  return number >= 1 && number < static_cast<int>(table.size()) ? &table[Z(number)] : nullptr;
}

std::string FullName(int side, int player) { return FirstName(side, player) + " " + LastName(side, player); }

// The player bound is inclusive here, while the two daily status lookups below exclude their upper
// limits. Anything out of range reads as 0 pitches, so the callers need no check of their own.
int Thrown(int side, int player) {
  if (side < 1 || side > kSides || player < 0 || player > kLineupPlayers) return 0;
  return G().PitchesThrown[Z(side)][Z(player)];
}

// Indexes from 0 are accepted for both side and player. An index outside the daily status table
// gives 0, as in DailyForm, where 0 also counts as not being off form.
int PermanentEpc(int side, int player) {
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces) return 0;
  return league::DailyStatus().PermanentEPC[Z(side)][Z(player)];
}

int DailyForm(int side, int player) {
  if (side < 0 || side >= league::kExtraSlots || player < 0 || player >= league::kStatusPlaces) return 0;
  return league::DailyStatus().DailyForm[Z(side)][Z(player)];
}

// The pitcher's count of complete games, shutouts or relief innings, as the
// announcer says it: "1st", "2nd", "3rd", then "th" for every other number
// ("21th" too); the relief count never starts below 3.
std::string CountOrdinal(int n) {
  if (n == 1) return "1st";
  if (n == 2) return "2nd";
  if (n == 3) return "3rd";
  return std::to_string(n) + "th";
}

// Each club's extra-inning wins and losses come from its manager's record, and a side without a
// valid club number counts as 0-0.
void ExtraInningRecords() {
  const auto& managers = league::League().teams.ManagerTable;
  const auto decisions = [&managers](int side, int& wins, int& losses) {
    const int team = SideTeam(side);
    wins = losses = 0;
    if (team < 1 || team >= static_cast<int>(managers.size())) return;
    wins = managers[Z(team)].Get(records::manager::ExtraInningWins);
    losses = managers[Z(team)].Get(records::manager::ExtraInningLosses);
  };
  int w1 = 0, l1 = 0, w2 = 0, l2 = 0;
  decisions(1, w1, l1);
  decisions(2, w2, l2);
  const int total = w1 + l1 + w2 + l2;
  // Silent when neither club has an extra-inning decision yet, and again once the two have more
  // than 29 between them. With 0-0 against 3-2 the total is 5, so the first club gets the "first
  // extra inning game" line and the second "is 3-2 in extra innings".
  if (total < 1 || total > 29) return;
  for (int side = 1; side <= 2; ++side) {
    const int w = side == 1 ? w1 : w2, l = side == 1 ? l1 : l2;
    if (w + l == 0) NewLine("first extra inning game for " + City(side));
    else NewLine(City(side) + " is " + std::to_string(w) + "-" + std::to_string(l) + " in extra innings");
  }
}

}  // namespace

// The stretch's singers: the park's own announcer of the late years of the
// last century, then a guest for each draw of 1 to 32 (none for 25) and one
// more for every higher draw. The program's own names, no one's in life.
constexpr const char* kParkAnnouncer = "the voice of the ballpark, Arlo Pennifold";
// Indexed by the draw less one, so the empty string at index 24 keeps the names after it in step.
// Removing it would shift the guests for draws 26 and up.
constexpr std::array<const char*, 33> kGuestSingers = {
    "Dusty Varnell",     "Marguerite Obolsky", "Teddy Quarrington", "Luz Halvorsen",    "Ansel Brightwater",
    "Corinne Dapple",    "Fitz Mulrooney",     "Odessa Kincaid",    "Barnaby Trusk",     "Winona Fairweather",
    "Hollis Pennycook",  "Greta Lindqvist",    "Mack Tumbleson",    "Ivy Rosencrantz",   "Sully Abernathy",
    "Pearl Okonkwo",     "Rufus Cavendale",    "Delphine Marsh",    "Gus Thorbecke",     "Nell Castellanos",
    "Emmett Quayle",     "Bettina Vroom",      "Cal Ostrander",     "Juniper Hale",      "",
    "Otis Wrenfield",    "Mavis Delacroix",    "Percy Grumbacher",  "Lottie Szabo",      "Hank Fennimore",
    "Rosalind Achterberg", "Vern Pettigrew",   "a choir of season ticket holders"};

// Called for every half inning; each branch picks its own inning through the quiet test. A park
// number outside the table ends it before anything is drawn or said.
void AddSeventhInningStretchCommentary() {
  auto& g = G();
  const auto& parks = league::League().parks.ParkTable;
  const int park = league::Game().ParkIndex;
  if (park < 1 || park >= static_cast<int>(parks.size())) return;
  const std::string name = parks[Z(park)].Get(records::park::ParkName);
  const std::string city = parks[Z(park)].Get(records::park::City);
  // The first five characters of the park's name joined to the first five of its city, compared
  // with case. Both parts are needed to match, and a shorter name simply gives a shorter key.
  const std::string key = name.substr(0, 5) + city.substr(0, 5);
  const int year = HomeTeamYear();
  // True only in the bottom of the given inning before anything has happened: no runs in it,
  // nobody on base, nobody out. The range test stands before the RunsByInning read so that the
  // index stays inside the array.
  const auto quiet = [&g](int inning) {
    return g.BattingSide == 2 && g.Inning == inning && inning >= 0 && inning <= kMaxInnings &&
           g.RunsByInning[2][Z(inning)] == 0 && g.BasesOccupied.empty() && g.Outs == 0;
  };
  if (key == "MilleMilwa" || key == "CountMilwa") {
    if (quiet(7)) {
      NewLine("it's the seventh inning stretch");
      NewLine("and they're dancing to");
      NewLine("the 'Beer Barrel Polka'");
    }
  } else if (key == "ArlinArlin") {
    if (quiet(7)) {
      NewLine("it's the seventh inning stretch");
      NewLine("and they're dancing to");
      NewLine("'Cotton Eye Joe'");
    }
  } else if (key == "FultoAtlan") {
    // The mascot line names nobody.
    const int a = R(10), b = R(5);
    // With b from 1 to 5 the line can fall in innings 4 to 8. Both draws are taken before the year
    // and inning are looked at, so this park uses two random numbers each half inning even when it
    // stays silent.
    if (a == 1 && year < 1983 && quiet(3 + b)) NewLine("the mascot has the crowd on its feet");
  } else if (key == "CroslCinci") {
    const int a = R(20), b = R(5);
    if (a == 1 && year > 1939 && year < 1950 && quiet(3 + b)) NewLine("a clown is entertaining the fans");
  } else if (key == "WriglChica") {
    if (year >= 1986 && quiet(7)) {
      std::string singer;
      if (year < 2000) {
        singer = kParkAnnouncer;
      } else {
        // Drawn only once the seventh is quiet and the year is 2000 or later. Draw 7 reads index
        // 6; draws 33 to 100 are all cut to 33 and read index 32, the choir; draw 25 leaves the
        // singer empty.
        const int guest = R(100);
        if (guest != 25) {
          singer = kGuestSingers[Z(std::min(guest, 33) - 1)];
          // Half of the guest draws are dropped here, and an empty singer suppresses both lines
          // below, so the song is not announced without a name.
          if (R(2) == 1) singer.clear();
        }
      }
      if (!singer.empty()) {
        NewLine("'Take Me Out To The Ball Game' sung by");
        NewLine(singer);
      }
    }
  }
  // A separate test and not another branch, because this key has already matched the polka above.
  // The race belongs to the sixth, and two of the eight draws go to each sausage.
  if (key == "MilleMilwa" && quiet(6)) {
    NewLine("here come the racing sausages!");
    const int r = R(8);
    NewLine(std::string(r <= 2 ? "the Italian" : r <= 4 ? "the bratwurst" : r <= 6 ? "the Polish" : "the hot dog") +
            " wins!");
  }
}

// Works in two passes, first both starting pitchers and then both batting orders, the visitors
// ahead of the home club in each. It is called from the welcome, after the remarks on the clubs
// and before the weather.
void AddPregamePlayerWatch() {
  auto& g = G();
  auto& loader = league::TeamLoader();
  namespace px = records::player_extra;
  const auto* visitorTeam = Team(SideTeam(1));
  const auto* homeTeam = Team(SideTeam(2));
  const auto games = [](const records::TeamRecord* t) { return t ? t->Get(tm::Wins) + t->Get(tm::Losses) : 0; };
  // Set only by the visitors' starter, so that the home starter's line can say "also" when neither
  // man has started this year.
  bool firstStartSeen = false;
  for (int k = 1; k <= 2; ++k) {
    const int p = Fielder(k, 1);
    const auto* rec = Player(k, p);
    if (rec == nullptr) continue;
    const std::string c = City(k);
    const std::string name = FullName(k, p);
    // Holds the full name during the introductions. AddInningStartCommentary puts the last name of
    // the man on the mound here once the welcome is over.
    Finder().PitcherName = name;
    const int gs = rec->Pitching(2).Get(pl::GamesStarted), w = rec->Pitching(2).Get(pl::Wins),
              l = rec->Pitching(2).Get(pl::Losses);
    const std::string era = TwoDecimals(EarnedRunAverage(*rec, 2));
    if (k == 1) {
      NewLine(name + " " + platform::RTrim(StoredPhraseView(151)) + " " + c);
    } else {
      NewLine(R(10) == 1 ? name + " will be on the mound for " + c : "opposed by " + name + " for " + c);
    }
    // In the playoffs a starter gets his introduction and nothing more; the season figures below
    // are left out.
    if (Playoff()) continue;
    // On a league opening day, with both clubs at 0-0, everyone's first start is a matter of
    // course, so the remarks on it are skipped.
    if (g.GameType == league::GameKind::League && games(visitorTeam) == 0 && games(homeTeam) == 0) continue;
    // A starter without a start this year leaves the loop here, so the milestones, the record and
    // the figures against the opponent are not read for him.
    if (gs == 0) {
      if (firstStartSeen) {
        NewLine("also making his first start");
      } else {
        const int r = R(10);
        NewLine(r == 1   ? std::string("making his first start")
                : r == 2 ? std::string("it's his first start of the year")
                         : platform::RTrim(StoredPhraseView(152)));
      }
      if (k == 1) firstStartSeen = true;
      continue;
    }
    // The milestones compare for equality, one short of the mark. A pitcher with 20 wins already
    // gets no line until he stands at 29.
    if (w == 19) NewLine("going for his 20th win of the season");
    if (w == 29) NewLine("going for his 30th win of the season");
    if (l == 19) NewLine("trying to avoid his 20th loss of the season");
    if (l == 29) NewLine("trying to avoid his 30th loss of the season");
    NewLine("he's made " + std::to_string(gs) + (gs == 1 ? " start on the year" : " starts on the year"));
    // A pitcher with starts but no wins or losses gets "no decisions" in place of "0 and 0"; his
    // ERA is told either way.
    if (w + l != 0) {
      NewLine("and is " + std::to_string(w) + " and " + std::to_string(l) + " ");
      NewLine("with an ERA of " + era);
    } else {
      NewLine("with no decisions ");
      NewLine("and an ERA of " + era);
    }
    // The other side's club: 3 - k turns 1 into 2 and 2 into 1. The check against kOpponents keeps
    // the club number inside the per-opponent figures, which are indexed from 0 through Z.
    const int o = SideTeam(3 - k);
    if (o >= 1 && o <= px::kOpponents && k <= 3) {
      const auto& extra = loader.GamePlayers2[Z(k)][Z(p)];
      const std::string co = TeamCity(o);
      // Earlier starts against this club, so the one about to begin is numbered one higher: after
      // 2 starts the line speaks of the third.
      const int started = extra.Get(px::VsTeamGamesStarted(Z(o)));
      NewLine("his " + Ordinal(started + 1) + " start against " + co);
      const int vw = extra.Get(px::VsTeamWins(Z(o))), vl = extra.Get(px::VsTeamLosses(Z(o)));
      // Decisions alone are not enough. A man whose wins or losses against this club all came in
      // relief has no start against it, and his record is not quoted.
      if (vw + vl > 0 && started > 0) {
        const int outs = extra.Get(px::VsTeamOutsPitched(Z(o)));
        // Earned runs per 27 outs, that is per nine innings: 10 earned runs in 60 outs give 270 /
        // 60 = 4.50. Without an out recorded the ERA is given as 0.00, which avoids dividing by
        // zero.
        const double e = outs > 0 ? extra.Get(px::VsTeamEarnedRuns(Z(o))) * 27.0 / outs : 0.0;
        NewLine("he's " + std::to_string(vw) + " and " + std::to_string(vl) + " with a " + TwoDecimals(e) +
                " ERA against " + co);
      }
    }
    if (rec->Pitching(2).Get(pl::Shutouts) == 9) NewLine("looking for his 10th shutout on the year");
    const int strikeouts = rec->PitchingAllowedBothHands(2, bl::Strikeouts);
    if (strikeouts >= 285 && strikeouts <= 299) {
      NewLine("looking for his 300th strikeout of the year");
      NewLine("sitting at" + Spaced(strikeouts) + " K's");
    }
  }
  const auto& positions = league::League().names.PositionFullNames;
  for (int k = 1; k <= 2; ++k) {
    const auto* club = Team(SideTeam(k));
    const std::string c = City(k);
    for (int slot = 1; slot <= 9; ++slot) {
      const int player = g.BattingOrder[Z(k)][Z(slot)];
      const auto* rec = Player(k, player);
      if (rec == nullptr) continue;
      const int position = g.SlotPositions[Z(k)][Z(slot)];
      // An out-of-range position gives an empty name instead of a read past the table. The lower
      // case fits the name into the middle of a sentence.
      const std::string positionName =
          position >= 0 && position < static_cast<int>(positions.size()) ? platform::LCase(platform::Trim(positions[Z(position)]))
                                                                          : std::string{};
      const std::string name = FullName(k, player);
      const std::string subject = c + " " + positionName + " " + name;
      const BattingTotals season = Batting(*rec, 2);
      if (!Playoff()) {
        // One short of each round number. The match is exact, so at most one of the five lines is
        // said for a batter.
        static constexpr struct {
          int at;
          const char* words;
        } kHomers[] = {{39, " is looking for his 40th Home Run of the season"},
                       {49, " is looking for his 50th Home Run of the season"},
                       {59, " is looking for his 60th Home Run of the season! "},
                       {69, " is looking for his 70th Home Run of the season! "},
                       {79, " is looking for his 80th Home Run of the season! "}};
        for (const auto& h : kHomers)
          if (season.homeRuns == h.at) NewLine(subject + h.words);
        if (season.hits == 199) NewLine(subject + " is looking for his 200th hit of the season");
        if (season.hits == 249) NewLine(subject + " is looking for his 250th hit of the season");
        const int clubGames = club ? club->Get(tm::Wins) + club->Get(tm::Losses) : 0;
        // Two bars must be cleared, more than 150 RBI and more than the club's games plus 10. With
        // 155 RBI the line is said after 140 games, where the bar is 150, but not after 146, where
        // it is 156.
        if (season.rbi > 150 && season.rbi > clubGames + 10)
          NewLine(subject + (g.DayNight == league::DayNight::Night ? " enters tonight's game with" : " enters today's game with") +
                  Spaced(season.rbi) + " RBI's on the season");
        if (rec->BattingExtra(2).Get(records::batting_extras::StolenBases) == 99)
          NewLine(subject + " is looking for his 100th steal of the season");
      }
      // Read outside the playoff test, so hitting streaks are mentioned in the playoffs too,
      // unlike the milestones above and the average and fielding remarks below.
      const int streak = rec->BattingExtra(2).Get(records::batting_extras::CurrentHitStreak);
      if (streak > 9) {
        // 11 and 18 take "an" because they are spoken with a vowel at the start.
        NewLine(subject + (streak == 11 || streak == 18 ? " is riding an" : " is riding a") + Spaced(streak) +
                " game hitting streak");
        if (streak > 39) NewLine("It's one of the longest streaks in history");
      }
      if (!Playoff()) {
        // The average as it reads: .3753 is ".375", not above it.
        const std::string average = AverageText(season.Average());
        // More than 400 at bats are required, which keeps a hot start over a few games from being
        // announced.
        if (season.atBats > 400 && std::atof(average.c_str()) > 0.375)
          NewLine(subject + " comes into the day hitting " + average + " for the season");
        // In standard scoring positions 4 to 6 are second base, third base and shortstop. The
        // games bound is needed because a man who has hardly played there also has no errors.
        if (position >= 4 && position <= 6 && rec->Fielding(position, 2).Get(records::fielding_line::Games) > 100 &&
            rec->Fielding(position, 2).Get(records::fielding_line::Errors) == 0)
          NewLine("Keep your eye on " + c + " " + positionName + " " + name +
                  ". He has yet to commit an error on the season");
      }
    }
  }
}

// Runs before the first pitch and goes from the park and the matchup to the clubs' form, rare
// delays, recent results, the player watch and the weather. With GameStartComments at 0 all of it
// is silent, the player watch included.
void AddPregameWelcomeCommentary() {
  auto& g = G();
  if (league::League().setup.GameSetup.Get(records::game_setup::GameStartComments) == 0) return;
  const std::string park = SpokenParkName();
  const std::string v = City(1), h = City(2);
  const auto* home = Team(SideTeam(2));
  const auto games = [](const records::TeamRecord* t) { return t ? t->Get(tm::Wins) + t->Get(tm::Losses) : 0; };
  if (!Playoff()) {
    // Opening day is judged by the home club alone: it is announced when that club has no wins or
    // losses yet, whatever the visitors have played. An exhibition always gets the plain welcome.
    if (g.GameType == league::GameKind::Exhibition || games(home) != 0) {
      NewLine("Welcome to " + park);
    } else {
      NewLine("Welcome to opening day!");
      NewLine("at " + park);
    }
    const int r = R(10);
    if (r == 1) NewLine("where " + v + " will take on " + h);
    else if (r == 2) NewLine("where it's " + v + " against " + h);
    else NewLine(std::string(g.DayNight == league::DayNight::Night ? "for tonight's game between " : "for today's game between ") + v +
                 " and " + h);
    const auto& daily = league::DailyStatus();
    const auto& schedule = league::League().schedule;
    const int index = daily.ScheduleGameIndex;
    if (daily.TickerAvailable && index > 0 && index < static_cast<int>(schedule.ScheduleTable.size())) {
      namespace sg = records::schedule_game;
      const auto& current = schedule.ScheduleTable[Z(index)];
      // Being the day's first game does not prove that a second follows. The schedule is searched
      // for a game marked 2 on the same date with the same visitors and home club, and only that
      // makes it a doubleheader.
      if (current.Get(sg::GameOfDay) == 1) {
        const league::GameDay& today = engine::TheGame().Today;
        for (int n = 1; n <= schedule.GamesInTable(); ++n) {
          const auto& e = schedule.ScheduleTable[Z(n)];
          if (n != index && e.Get(sg::Month) == today.month && e.Get(sg::Day) == today.day &&
              e.Get(sg::VisitorTeam) == SideTeam(1) && e.Get(sg::HomeTeam) == SideTeam(2) && e.Get(sg::GameOfDay) == 2)
            NewLine("in game one of a doubleheader");
        }
      } else if (current.Get(sg::GameOfDay) == 2) {
        NewLine("in game two of a doubleheader");
      }
    }
  } else {
    const PlayoffSeriesView series = PlayoffSeries();
    // Wins on both sides add up to the games already played, so the coming one is played + 1: at 2
    // to 1 the announcer says "for game 4".
    const int played = series.winsA + series.winsB;
    NewLine("Welcome to " + park);
    const std::string gameText = played == 0 ? std::string("for game one") : "for game" + Spaced(played + 1);
    if (series.round == 1) NewLine(gameText + " of this first round series");
    else if (series.round == 2 || series.round == 3) NewLine(gameText + " of this playoff series");
    else if (series.round == 4) {
      if (R(10) <= 3) NewLine(gameText + " of the World Series");
      else NewLine(played == 0 ? std::string("for the first game of the World Series")
                               : "for World Series game" + Spaced(played + 1));
    } else {
      // A round outside 1 to 4 has no name here, so only the game number is told.
      NewLine(gameText);
    }
    NewLine("between " + v + " and " + h);
    if (played > 0) {
      if (series.winsA == series.winsB) {
        // A tied series has an even number of games behind it, so the halving is exact: 4 played
        // means 2 each.
        const std::string n = std::to_string(played / 2);
        const int r = R(10);
        if (r <= 2) NewLine("The series is tied at " + n);
        else if (r == 3) NewLine("The series is knotted at " + n + " game apiece");
        else NewLine("The series is tied at " + n + " game apiece");
      } else {
        // Picks the club with more wins, and its count is spoken first whichever of the two it is.
        // At 1 to 3 team B leads "3 games to 1".
        const bool bLeads = series.winsB > series.winsA;
        const int leader = bLeads ? series.teamB : series.teamA;
        const int wl = std::max(series.winsA, series.winsB), wo = std::min(series.winsA, series.winsB);
        NewLine(TeamCity(leader) + " leads" + Spaced(wl) + (wl == 1 ? " game to" : " games to") + Spaced(wo));
      }
    }
  }
  // One club's recent form. d counts the last ten results that are marked 1 or 2 and w10 those
  // marked 2, the wins; other marks are left out, so early in the season d can be below 10.
  struct Form {
    int games = 0, d = 0, w10 = 0, streak = 0;
    double pct = 0;
  };
  // Indexed by side, with element 0 unused. A side without a club record keeps its zeros, and
  // these fail every games, streak and last-ten test below.
  Form form[3];
  for (int side = 1; side <= 2; ++side) {
    const auto* t = Team(SideTeam(side));
    if (t == nullptr) continue;
    Form& f = form[side];
    f.games = t->Get(tm::Wins) + t->Get(tm::Losses);
    f.pct = f.games > 0 ? static_cast<double>(t->Get(tm::Wins)) / f.games : 0.0;
    for (int k = 1; k <= 10; ++k) {
      const int result = t->Get(tm::LastTenResults, Z(k));
      if (result == 1 || result == 2) ++f.d;
      if (result == 2) ++f.w10;
    }
    f.streak = t->Get(tm::Streak);
  }
  if (!Playoff()) {
    // Both clubs must be above .600 with more than 40 games behind them, since a percentage means
    // little early on. A 26-15 club qualifies with .634 over 41 games.
    if (form[1].pct > 0.6 && form[2].pct > 0.6 && form[1].games > 40 && form[2].games > 40) {
      const int r = R(10);
      NewLine(r == 1   ? "this should be a great game!"
              : r == 2 ? "this should be a good one"
                       : "it promises to be a battle between two solid teams");
    }
    // The bar in games is higher for bad clubs, more than 100. At 45-65 a club stands at .409 over
    // 110 games and counts.
    if (form[1].pct < 0.42 && form[2].pct < 0.42 && form[1].games > 100 && form[2].games > 100) {
      const int r = R(10);
      NewLine(r == 1   ? "it looks to be a stinker of a game"
              : r == 2 ? "it looks to be a meaningless game"
                       : "it looks to be a meaningless game between two teams going nowhere");
    }
  } else {
    const PlayoffSeriesView series = PlayoffSeries();
    const int game = series.winsA + series.winsB + 1;
    // True for the game that settles the series. With 4 wins needed, game 7 gives 3.5 + 0.5 = 4
    // and matches, while game 6 gives 3.5, cut to 3, and does not.
    if (series.round == 4 && series.winsNeeded == static_cast<int>(game / 2.0 + 0.5)) {
      const int r = R(10);
      NewLine(r == 1 ? "This one is for all the marbles!"
              : r == 2 ? "This one is for the ring!"
                       : "This one is for the championship!");
    }
  }
  {
    const int year = HomeTeamYear();
    // The draw stands first in the condition, so a random number is used in every game and not
    // just in the years 1943 to 1958. The roof test below does the same.
    if (R(5000) == 1 && year > 1942 && year < 1959) {
      NewLine("the start of the game has been delayed 25 minutes");
      NewLine("due to an air raid drill");
    }
    const auto& parks = league::League().parks.ParkTable;
    const int parkIndex = league::Game().ParkIndex;
    const int roof =
        parkIndex >= 1 && parkIndex < static_cast<int>(parks.size()) ? parks[Z(parkIndex)].Get(records::park::Roof) : 0;
    if (R(2000) == 1 && roof == 1) {
      NewLine("the start of the game has been delayed 25 minutes");
      NewLine("due to lighting problems");
    }
  }
  if (!Playoff()) {
    for (int side = 1; side <= 2; ++side) {
      const Form& f = form[side];
      const bool streak = std::abs(f.streak) > 4;
      // Needs at least 6 counted results, of which at least four fifths or at most one fifth were
      // won: 8 of 10 and 2 of 10 both qualify, 7 of 10 does not.
      const bool lastTen = f.d > 5 && (f.w10 * 1.0 / f.d >= 0.8 || f.w10 * 1.0 / f.d <= 0.2);
      // A streak above zero is a run of wins and one below zero a run of losses. The word is used
      // only when the streak is 5 or longer, so zero does not matter.
      const std::string word = f.streak > 0 ? "won" : "lost";
      const std::string c = City(side);
      if (streak && lastTen) {
        NewLine(c + " has " + word + Spaced(std::abs(f.streak)) + " straight, and");
        // Counts the same kind of result as the streak. A club on 6 losses with 2 wins in its last
        // 10 "has lost 6 straight, and 8 of their last 10".
        NewLine(Spaced(word == "won" ? f.w10 : f.d - f.w10) + " of their last" + Spaced(f.d));
      } else if (streak) {
        NewLine(c + " has " + word + Spaced(std::abs(f.streak)) + " straight");
      } else if (lastTen) {
        // Having passed the last-ten test, the wins are either 2 or fewer or at least 5, so "just"
        // marks the poor stretch.
        NewLine(c + " has won" + (f.w10 < 4 ? " just" : "") + Spaced(f.w10) + " of their last" + Spaced(f.d));
      }
    }
  }
  AddPregamePlayerWatch();
  const bool indoors = g.DomedPark;
  if (!indoors) NewLine("it's " + std::to_string(g.Temperature) + " degrees");
  if (g.WindSpeed > 0) NewLine("wind speed " + std::to_string(g.WindSpeed) + " miles per hour");
  const std::string& rain = g.Precipitation;
  if (rain != "None" && !rain.empty()) {
    // A word not in this list adds no line; the chance of rain is quoted only while it is still
    // threatening.
    if (rain == "Threatening") NewLine(" and we have a " + std::to_string(g.ChanceOfRain) + "% chance of rain");
    else if (rain == "Rain") NewLine(" and it's raining");
    else if (rain == "Light Rain") NewLine(" and we have light rain");
    else if (rain == "Heavy Rain") NewLine(" and we have heavy rain");
    else if (rain == "Snow") NewLine(" and it's snowing");
    else if (rain == "Light Snow") NewLine(" and we have light snow");
    else if (rain == "Heavy Snow") NewLine(" and we have heavy snow");
  }
  // An empty line follows the weather only outdoors and only with wind or precipitation. On a
  // calm, dry day the temperature is followed directly by the dots.
  if (!(indoors || ((rain == "None" || rain.empty()) && g.WindSpeed <= 0))) NewLine("");
  NewLine("...");
}

}  // namespace commentary

using namespace commentary;

// Besides adding lines it updates game state: it marks the half inning as done, sets
// CurrentPitcher and the finder's PitcherName, and raises the flags that keep some remarks to one
// per game. Most remarks take their draws before their conditions, so moving a draw changes the
// random sequence for everything after it.
void AddInningStartCommentary() {
  auto& g = G();
  auto& s = State();
  const int bs = g.BattingSide, fs = g.FieldingSide;
  if (bs < 1 || bs > kSides || fs < 1 || fs > kSides) return;
  // The clamped value serves only as an index into InningStartDone. The remarks below compare the
  // real inning number, which may be higher than kMaxInnings.
  const int inning = std::clamp(g.Inning, 0, kMaxInnings);
  // Only true before anything has happened in the game: top of the first, no run, nobody out, and
  // the visitors' first man in the order still at bat.
  if (g.RunsBySide[1] == 0 && g.Inning == 1 && bs == 1 && g.Outs == 0 && g.CurrentBatter == g.BattingOrder[1][1])
    AddPregameWelcomeCommentary();
  s.InningStartDone[Z(bs)][Z(inning)] = 1;
  AddSeventhInningStretchCommentary();
  const int pitcher = Fielder(fs, 1);
  g.CurrentPitcher = pitcher;
  const std::string pitcherName = LastName(fs, pitcher);
  Finder().PitcherName = pitcherName;
  // Said once at most, at the top of the tenth, before either club bats in extra innings.
  if (g.Inning == 10 && bs == 1) ExtraInningRecords();
  const auto& used = g.PitchersUsedCount;
  {
    const int a = R(2), b = R(2), c = R(2);
    // With b and c at 1 or 2, each club must have used at least 4 or 5 pitchers. This is tested
    // before the benches are built, so that work is done only when the remark is possible.
    if (a == 1 && s.BullpenRemarkMade == 0 && g.Inning >= 7 && used[1] >= 3 + b && used[2] >= 3 + c) {
      BuildAvailableBench(1);
      const int left1 = g.RelieversAvailable[1];
      BuildAvailableBench(2);
      const int left2 = g.RelieversAvailable[2];
      const int d = R(2), e = R(2);
      // Both clubs must be down to their last one or two relievers, the limit being drawn for each
      // apart. The flag is raised only when the line is said, so a failed try can be repeated in a
      // later half inning.
      if (left1 <= d && left2 <= e) {
        s.BullpenRemarkMade = 1;
        NewLine(R(10) <= 3 ? "both teams low on pitchers" : "both teams low in the bullpen");
      }
    }
  }
  // An empty mound (a pitcher batted for, his successor not yet named) has no
  // figures to tell; the remarks that need none still run.
  const auto* rec = Player(fs, pitcher);
  const int thrown = Thrown(fs, pitcher), epc = PermanentEpc(fs, pitcher);
  if (rec != nullptr && !Playoff() && DailyForm(fs, pitcher) < 0) {
    const double u = Rnd();
    const int a = R(5);
    // The pitcher must have used a drawn share of his EPC: with u = 0.5 and an EPC of 100 that is
    // more than 35 pitches. The second bound, 16 to 20 pitches, keeps a low EPC from judging him
    // too soon.
    if (thrown > (0.2 + 0.3 * u) * epc && thrown >= 15 + a) {
      const int er = rec->Pitching(3).Get(pl::EarnedRuns);
      // Dividing by 3.0 keeps the thirds, so 10 outs are 3.33 innings.
      const double ip = rec->Pitching(3).Get(pl::OutsPitched) / 3.0;
      const int hw = rec->PitchingAllowedBothHands(3, bl::Hits) + rec->PitchingAllowedBothHands(3, bl::Walks);
      const int b = R(2), c = R(2);
      // Either enough earned runs, at least one an inning, or fewer with many men on base. With c
      // = 1, 3 runs over 4 innings count as off when he has also allowed 7 hits and walks, above
      // the limit of 6.
      const bool off = (er >= 3 + b && er >= ip) || (er >= 2 + c && hw > 1.5 * ip);
      const int d = R(2);
      if (off && d == 1) PhraseLooksOffToday();
    }
  }
  const int runsBatting = g.RunsBySide[Z(bs)], runsFielding = g.RunsBySide[Z(fs)];
  // The pitcher has gone all the way and his side leads as the ninth begins, so finishing the half
  // inning can complete his game.
  if (rec != nullptr && !Playoff() && used[Z(fs)] == 1 && g.Inning == 9 && runsBatting < runsFielding) {
    if (runsBatting > 0) {
      const int n = rec->Pitching(2).Get(pl::CompleteGames) + 1;
      const int a = R(5), b = R(2), c = R(3);
      // A first complete game is mentioned only after 2 to 6 appearances this year, depending on
      // the draw. Numbers 2 to 6 get an even chance and 5 upward one in three; 5 and 6 can pass by
      // either draw.
      if ((n == 1 && rec->Pitching(2).Get(pl::Games) >= 1 + a) || (n >= 2 && n <= 6 && b == 1) || (n >= 5 && c == 1)) {
        const int r = R(10);
        if (r <= 3) NewLine(pitcherName + " looking for his " + CountOrdinal(n) + " complete game");
        else if (r <= 5) NewLine(pitcherName + " working on complete game number" + Spaced(n));
        else NewLine(pitcherName + " working on his " + CountOrdinal(n) + " complete game");
      }
    } else {
      const int n = rec->Pitching(2).Get(pl::Shutouts) + 1;
      NewLine(pitcherName + (R(10) <= 3 ? " looking for his " : " working on his ") + CountOrdinal(n) + " shutout");
      int hits = 0;
      for (int h : g.HitsByInning[Z(bs)]) hits += h;
      // Rewrite puts its text in place of the line just added, so the no-hitter is told instead of
      // the shutout and not after it.
      if (hits == 0) Rewrite(pitcherName + " is working on a no-hitter");
      const int ovation = R(2);
      if (fs == 2 && ovation == 1) NewLine("getting a nice ovation");
    }
  }
  {
    const int a = R(2), b = R(6);
    const int outs = this_game::Pitching(fs, pitcher, pl::OutsPitched);
    if (a == 1 && used[Z(fs)] == 2 && outs >= 6 + b && s.ReliefInningsRemarkMade == 0) {
      s.ReliefInningsRemarkMade = 1;
      // The inning he is about to begin. The test above demands at least 7 outs, and 7 / 3 + 1 =
      // 3, so the number starts at 3 and only "3rd" needs its own ending.
      const int n = outs / 3 + 1;
      const std::string text = n == 3 ? std::string("3rd") : std::to_string(n) + "th";
      const int r = R(10);
      if (r <= 3) NewLine(text + " inning in relief for " + pitcherName);
      else if (r <= 5) NewLine(text + " inning for " + pitcherName);
      else NewLine(pitcherName + " begins his " + text + " inning in relief");
      const int starter = g.PitchersUsed[Z(fs)][1];
      int innings = 0;
      // His innings of this game (a playoff line also holds his earlier playoff games).
      if (Player(fs, starter)) innings = this_game::Pitching(fs, starter, pl::OutsPitched) / 3;
      // The starter is brought up only when he left early. Whole innings are counted, so a man
      // with 11 outs is credited with 3 and still mentioned.
      if (innings <= 3) {
        const std::string name = LastName(fs, starter);
        const int w = R(10);
        if (w <= 3) NewLine("only" + Spaced(innings) + " innings from " + name + " today");
        else if (w <= 5) NewLine("just" + Spaced(innings) + " innings from " + name + " today");
        else NewLine("they only got" + Spaced(innings) + " from " + name + " today");
        // Replaces the line just added, because the wordings above are built for a number other
        // than 1.
        if (innings == 1) Rewrite("just an inning from " + name + " today");
      }
    }
  }
  {
    const int a = R(2), b = R(6);
    // The starter is within 9 to 14 pitches of his EPC, or past it. The inning is held to 5
    // through 8, which is why "th" can be appended to the number in each line below.
    if (rec != nullptr && a == 1 && g.Inning >= 5 && used[Z(fs)] == 1 && epc - thrown <= 8 + b && g.Inning < 9) {
      const int r = R(10);
      if (r <= 3) NewLine(pitcherName + " back out for the" + Spaced(g.Inning) + "th");
      else if (r == 4) NewLine(pitcherName + " back for the" + Spaced(g.Inning) + "th");
      else NewLine(pitcherName + " back on the mound for the" + Spaced(g.Inning) + "th");
      const int w = R(10);
      NewLine(w <= 2 ? "should be his last inning" : w <= 4 ? "likely his last inning" : "probably his last inning");
      // Counted from the first play of this run: a resumed game counts anew.
      const int n = thrown - PitchCountAtFirstPitch().pitches;
      if (R(3) == 1 && n >= 70) {
        // Takes the place of the "last inning" line, and the next draw may replace it once more
        // with the other wording, so just one of the three remains.
        Rewrite(pitcherName + " has thrown" + Spaced(n) + " pitches");
        if (R(3) == 1) Rewrite(std::to_string(n) + " pitches for " + pitcherName);
      }
    }
  }
  {
    const int a = R(2), b = R(3);
    // Only at the top of an inning, when both clubs have batted equally often. Each starter must
    // still be in, each side must have fewer than 2 runs, and the earliest inning is drawn from 6
    // to 8.
    if (a == 1 && g.Inning >= 5 + b && used[1] == 1 && used[2] == 1 && g.RunsBySide[1] < 2 && g.RunsBySide[2] < 2 &&
        s.PitchersDuelRemarkMade == 0 && bs == 1) {
      s.PitchersDuelRemarkMade = 1;
      if (R(10) <= 3) {
        NewLine(LastName(1, g.PitchersUsed[1][1]) + " and " + LastName(2, g.PitchersUsed[2][1]) + "..");
        NewLine("locked in a good one");
      } else {
        NewLine("great pitchers duel so far");
      }
    }
  }
  {
    const int a = R(4), b = R(2), c = R(3);
    // The order is mentioned in a fairly close game only, with a margin of at most 2 to 5 runs by
    // the draw, from the fourth or fifth inning on and one time in three.
    if (std::abs(g.RunsBySide[1] - g.RunsBySide[2]) <= 1 + a && g.Inning >= 3 + b && c == 1) {
      const int slot = g.BattingSlot[Z(bs)];
      const std::string city = City(bs);
      bool told = true;
      if (slot == 1) NewLine("top of the order for " + city);
      else if (slot == 3) {
        const int r = R(10);
        NewLine((r <= 2 ? "heart of the order for " : r == 3 ? "middle of the order for " : "meat of the order for ") +
                city);
      } else if (slot == 7) NewLine("bottom of the order for " + city);
      else told = false;
      const int inningToo = R(3);
      // Extends the line just added with the inning. Without the told test, a slot other than 1, 3
      // or 7 would have the inning tacked onto whatever remark came before.
      if (told && inningToo == 1) Rewrite(LastLine() + " in the " + Ordinal(g.Inning));
    }
  }
}

}  // namespace halvar::engine
