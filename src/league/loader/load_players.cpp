// Team load stage 4: the player file, the loop over the roster places and the
// first checks of each place; after the loop the user's word on unusable records.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <utility>

#include "league/files/era.h"
#include "league/files/game_globals.h"
#include "league/files/league_file_io.h"
#include "league/files/league_state.h"
#include "league/corrections/home_parks.h"
#include "league/corrections/load_correction_data.h"
#include "league/corrections/split_estimates.h"
#include "league/loader/team_load_stages.h"
#include "league/ratings/batting.h"
#include "league/ratings/frame.h"
#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "platform/dialogs.h"

namespace halvar::league {

namespace {
namespace player = records::player;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
namespace fl = records::fielding_line;
using platform::Left;
using platform::Trim;
using records::PlayerRecord;
using records::TeamRecord;

// The loader's names for bytes the player layout names after another use.
constexpr auto QuickManagementCount = player::Demotions;
constexpr auto RestDays = player::ArmCondition;

// The conversion has no range check, and a negative number would wrap to a huge index, so callers
// pass only zero or more.
constexpr std::size_t At(int i) { return static_cast<std::size_t>(i); }

// Bundles references into the loader's and the league's shared tables, so a write through it
// changes the loaded data at once. The three numbers are copies and do not follow a later change
// of the roster.
struct Place {
  TeamLoaderState& s;
  TeamRecord& club;
  PlayerRecord& p;
  int n;  // the club
  int k;  // the roster place
  int e;  // the place's record number, 0 for an empty place
};

// Looks up the record by the target's slot and the roster number by its club, two different
// indexes. The place must be a valid roster place, since nothing is checked here.
Place PlaceOf(const LoadTarget& target, int place) {
  TeamLoaderState& s = TeamLoader();
  TeamRecord& club = League().teams.TeamTable[At(target.club)];
  PlayerRecord& p = s.GamePlayers[At(target.slot)][At(place)];
  return {s, club, p, target.club, place, club.Get(team::RosterRecordNumbers, At(place))};
}

bool ClubUnplayed(const TeamRecord& club) { return club.Get(team::Wins) == 0 && club.Get(team::Losses) == 0; }

// Clamps before the cast, because converting a double outside the 16-bit range is undefined. 40000
// gives 32767 and -40000 gives -32768. The cast cuts off fractions, so callers round first where
// it matters.
std::int16_t ClampToInteger(double v) {
  const double limit = std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(std::clamp(v, -limit - 1, limit));
}

// Hits over at bats apart by more than .101, both with more than 10 at bats.
bool AveragesFarApart(records::ConstBattingLineView left, records::ConstBattingLineView right) {
  const int leftAtBats = left.Get(bl::AtBats);
  const int rightAtBats = right.Get(bl::AtBats);
  // This test also keeps both divisions below away from zero.
  if (leftAtBats <= 10 || rightAtBats <= 10) return false;
  const double a = static_cast<double>(left.Get(bl::Hits)) / leftAtBats;
  const double b = static_cast<double>(right.Get(bl::Hits)) / rightAtBats;
  // 30 for 100 against 19 for 100 differs by .110 and counts as far apart; 30 for 100 against 20
  // for 100 differs by .100 and does not.
  return std::abs(a - b) > 0.101;
}

// Tests the record number and the at bats of elements 1, 2, 4 and 5, batting and allowed.
// ResolveUnusablePlayers mends these same conditions when the user keeps a player, so a test added
// here needs its repair there.
bool Unusable(const PlayerRecord& p) {
  if (p.Get(player::RecordNumber) < 1) return true;
  for (std::size_t e : {1, 2, 4, 5}) {
    if (p.Batting(e).Get(bl::AtBats) < 0 || p.PitchingAllowed(e).Get(bl::AtBats) < 0) return true;
  }
  return false;
}

// Trims the parts and then the joined text, so a missing first or last name leaves no stray blank
// in the user's message.
std::string PlayerName(const PlayerRecord& p) {
  std::string name = Trim(Trim(p.Get(player::FirstName)) + " " + Trim(p.Get(player::LastName)));
  return name.empty() ? "(no name)" : name;
}

}  // namespace

// Decides whether the lines in elements 1 and 4 must be estimated anew. Negative strikeouts or
// walks, or more hits than at bats, are enough in any league. Equal hits and at bats pass, so a
// line of zeros is not suspect.
bool SplitLinesSuspect(const PlayerRecord& p, bool projection) {
  for (std::size_t e : {std::size_t{1}, std::size_t{4}}) {
    records::ConstBattingLineView b = p.Batting(e);
    records::ConstBattingLineView a = p.PitchingAllowed(e);
    if (b.Get(bl::Strikeouts) < 0 || a.Get(bl::Strikeouts) < 0 || b.Get(bl::Walks) < 0 || a.Get(bl::Walks) < 0 ||
        b.Get(bl::AtBats) < b.Get(bl::Hits) || a.Get(bl::AtBats) < a.Get(bl::Hits))
      return true;
  }
  // The gap between the two averages counts only in a projection league; elsewhere a wide gap is
  // accepted as the player's real split.
  return projection &&
         (AveragesFarApart(p.PitchingAllowed(1), p.PitchingAllowed(4)) || AveragesFarApart(p.Batting(1), p.Batting(4)));
}

// True when the league folder's path ends in the word, in upper or lower case. It is an ending and
// not a whole folder name, so "2020Projection" matches too.
bool IsProjectionLeague() {
  // Asked for every player of a load: the ending is compared in place. A
  // folder may be held with or without its closing backslash.
  constexpr std::string_view kEnding = "PROJECTION";
  std::string_view folder = League().folders.LeagueFolder;
  if (!folder.empty() && folder.back() == '\\') folder.remove_suffix(1);
  // Without this test the unsigned subtraction below would wrap for a short path and substr would
  // throw.
  if (folder.size() < kEnding.size()) return false;
  const std::string_view tail = folder.substr(folder.size() - kEnding.size());
  // Only the folder's letters are raised to upper case, so kEnding must stay in capitals. The cast
  // to unsigned char is needed because toupper is undefined for negative char values.
  for (std::size_t i = 0; i < kEnding.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(tail[i])) != kEnding[i]) return false;
  return true;
}

// Returns 0 for a season without era data, which SetPowerRatings takes as the sign to leave the
// ratings alone.
double EraSlugging(int year, int league) {
  if (!IsEraSeason(year, league)) return 0;
  const records::EraRecord& r = League().era.At(year, league);
  namespace era = records::era;
  // Hits already count each hit once, so a double adds one more base, a triple two and a home run
  // three. With 260 hits, 45 doubles, 5 triples and 25 home runs the sum is 260 + 45 + 10 + 75 =
  // 390, before the division by 1000.
  return (r.Get(era::Hits) + r.Get(era::Doubles) + 2 * r.Get(era::Triples) + 3 * r.Get(era::HomeRuns)) / 1000;
}

// A line without at bats gives 0, which SetPowerRatings turns into a power rating of 0.
double LineSlugging(records::ConstBattingLineView line) {
  const int atBats = line.Get(bl::AtBats);
  if (atBats <= 0) return 0;
  const double v = static_cast<double>(records::TotalBases(line)) / atBats;
  // The stat line shows three decimals; the rating is taken from what it shows.
  return v > 0 ? platform::MaskedValue(v, 3) : v;
}

void SetPowerRatings(PlayerRecord& p, double eraSlugging) {
  // Written as a negated comparison so that a NaN is turned away along with zero and negative
  // values; the division below needs a positive number.
  if (!(eraSlugging > 0)) return;
  auto power = [&](std::size_t element) {
    const double x = LineSlugging(p.Batting(element)) / eraSlugging;
    // Slugging equal to the era's gives 5, and the ratio works by its square: .500 against .400 is
    // 1.25, so 5 x 1.5625 = 7.8 rounds to 8. At .600 the result 11.25 is held at 10, which also
    // keeps it inside the byte.
    return static_cast<std::uint8_t>(platform::RoundHalfEven(std::clamp(5 * x * x, 0.0, 10.0)));
  };
  p.Set(player::PowerVsLeft, power(1));
  p.Set(player::PowerVsRight, power(4));
}

// Checks for a record just read from the file. LoadPlayersStage calls it only for places with a
// record number and before FirstPlayerChecksEveryPlace, which relies on the record number mended
// here.
void FirstPlayerChecksOnRead(const LoadTarget& target, int place) {
  const GameDay& today = target.today;
  Place c = PlaceOf(target, place);
  PlayerRecord& p = c.p;
  const int clubYear = c.club.Get(team::Year);

  // The power ratings follow the real slugging at every load.
  Ratings().PowerRatingTarget = "PLAYER";
  RefreshPlayerPowerRatings(target.slot, place);

  // Without real at bats he leaves the designated-hitter and pinch-hitting charts.
  if (p.RealBattingTotals().Get(bl::AtBats) == 0) {
    p.Set(player::PositionDepth(10, 1), 0);
    p.Set(player::PositionDepth(10, 2), 0);
    p.Set(player::PinchHitDepth, 1, 0);
    p.Set(player::PinchHitDepth, 2, 0);
  }

  // Only notes the mismatch for this place and raises the pending flag; the player's record is not
  // changed here. LoadPlayersStage clears both before its loop, so they describe the club loaded
  // last.
  if (p.Get(player::RecordNumber) != c.e && clubYear < 1980 && c.s.GameImportRunning != 1) {
    c.s.PlayerIdCorrections[At(c.k)] = c.e;
    c.s.PlayerIdCorrectionPending = 1;
  }

  const bool projection = IsProjectionLeague();
  if (projection) {
    // In a projection league starts are dropped and each game counts as nine innings at positions
    // 2 to 9, so 150 games become 1350 innings. The view writes straight into the player's record.
    for (int pos = 2; pos <= 9; ++pos) {
      records::FieldingLineView f = p.Fielding(pos, 1);
      f.Set(fl::GamesStarted, 0);
      p.Set(player::PositionInnings, At(pos), 9 * f.Get(fl::Games));
    }
  }

  for (const auto& fix : kNoClubPlayerFixes) {
    // The year and the age narrow the match, since a last name alone could also hit another
    // player.
    if (Trim(p.Get(player::LastName)) == fix.lastName && p.Get(player::Year) == 2017 && p.Get(player::Age) > 50)
      p.Set(player::TeamNumber, 0);
  }

  if (Left(Trim(p.Get(player::ShortName)), 6) == "NoName") p.Set(player::ShortName, p.Get(player::LastName));

  // The value 99 marks the field beside it as set up. A record without the mark gets a zero value
  // once; when it is saved with the mark, later loads keep what the value has become.
  if (p.Get(player::UpgradeMarkerA) != 99) {
    p.Set(player::UpgradeMarkerA, 99);
    p.Set(player::UpgradeValueA, 0);
  }

  // The lookup returns the same number for a park whose name does not begin with Sun Life, so
  // other parks of that season pass through unchanged.
  if (p.Get(player::Year) == 2017 && p.Get(player::HomePark) > 0)
    p.Set(player::HomePark, MarlinsParkFor(p.Get(player::HomePark)));

  if (p.Get(player::PowerVsLeft) == 0 && p.Get(player::PowerVsRight) == 0) {
    int y = std::max<int>(p.Get(player::Year), 1880);
    int l = p.Get(player::League);
    if (y <= 0 || y > 2050 || l <= 0 || l > 2) {
      y = 2000;
      l = 1;
    }
    SetPowerRatings(p, EraSlugging(y, l));
  }

  if (SplitLinesSuspect(p, projection)) EstimatePlayerSplits(p);

  const std::string bats = p.Get(player::Bats);
  // A switch hitter's S is valid for batting but not for throwing, so the two tests differ;
  // anything else becomes R.
  if (bats != "L" && bats != "R" && bats != "S") p.Set(player::Bats, "R");
  const std::string throws = p.Get(player::Throws);
  if (throws != "L" && throws != "R") p.Set(player::Throws, "R");

  // Counterpart of the roster entry 463 that RepairTeamRecordOnLoad adds to this club: the
  // player's own record must name the club as well.
  if (Left(c.club.Get(team::City), 11) == "Los Angeles" && c.e == 463 && clubYear == 1963 && c.n > 40)
    p.Set(player::TeamNumber, c.n);

  if (p.Get(player::BooOnRoadMarker) != 99) {
    p.Set(player::BooOnRoadMarker, 99);
    p.Set(player::BooOnRoad, 0);
  }

  // A fresh club's player written without his record number gets it back.
  if (p.Get(player::RecordNumber) != c.e && p.Get(player::RecordNumber) == 0 && p.Pitching(2).Get(pl::Games) == 0 &&
      p.BattingExtra(2).Get(be::Games) == 0 && ClubUnplayed(c.club))
    p.Set(player::RecordNumber, c.e);
  // Comes after the number could be given back, so only a record still without one is caught. The
  // flag lets ResolveUnusablePlayers restore the club number if the user keeps the player.
  if (p.Get(player::RecordNumber) == 0) {
    p.Set(player::TeamNumber, 0);
    c.s.TeamNumberClearedForMissingId[At(c.k)] = true;
  }

  if (p.Get(player::PlayingHurt) > p.BattingExtra(2).Get(be::Games)) p.Set(player::PlayingHurt, 0);

  const int year = p.Get(player::Year);
  if (year < 1800 || year > 2050) p.Set(player::Year, clubYear);
  const int league = p.Get(player::League);
  // The fallback goes by club number: club 12 with a league of 0 gets league 1, club 45 gets
  // league 2.
  if (league < 1 || league > 20) p.Set(player::League, c.n > 40 ? 2 : 1);

  for (std::size_t j = 1; j <= 5; ++j) {
    // One missing day or month makes the whole span meaningless, so all four parts are cleared
    // together and no half-filled span is left.
    if (p.Get(player::InactiveStartDay, j) == 0 || p.Get(player::InactiveStartMonth, j) == 0 ||
        p.Get(player::InactiveStopDay, j) == 0 || p.Get(player::InactiveStopMonth, j) == 0) {
      p.Set(player::InactiveStartDay, j, 0);
      p.Set(player::InactiveStartMonth, j, 0);
      p.Set(player::InactiveStopDay, j, 0);
      p.Set(player::InactiveStopMonth, j, 0);
    }
  }

  const int injuredMonth = p.Get(player::InjuredUntilMonth);
  // During a game, an injury ends on its last day: until June 10 is cleared when today is June 10,
  // until June 11 stays. Month 99 is left out, so such an injury is never ended here.
  if (Game().GameInProgress && injuredMonth < 99) {
    if (injuredMonth < today.month || (injuredMonth == today.month && p.Get(player::InjuredUntilDay) <= today.day)) {
      p.Set(player::InjuredUntilMonth, 0);
      p.Set(player::InjuredUntilDay, 0);
    }
  }

  // An out-of-range byte turns the first two options off, but the closer and tiredness options
  // further down on.
  if (p.Get(player::DontPitchWhenLeading) > 1) p.Set(player::DontPitchWhenLeading, 0);
  if (p.Get(player::DontPitchWhenBehind) > 1) p.Set(player::DontPitchWhenBehind, 0);
  if (p.Get(player::ReachedOnInterference) > 20) p.Set(player::ReachedOnInterference, 0);
  if (p.Get(player::PullForCloser) > 1) p.Set(player::PullForCloser, 1);
  if (p.Get(player::PullWhenTired) > 1) p.Set(player::PullWhenTired, 1);
  if (p.Get(RestDays) < 1 || p.Get(RestDays) > 7) p.Set(RestDays, 0);

  // Stands after the range checks and overrides both options at every load, whatever the record
  // held.
  if (p.Pitching(1).Get(pl::Games) >= 100 && p.Get(player::Year) == 1974) {
    p.Set(player::DontPitchWhenBehind, 0);
    p.Set(player::PullWhenTired, 1);
  }

  // For a club yet to play, a man with no real pitching games and at least one real game at
  // positions 2 to 9 is listed with the batters.
  if (ClubUnplayed(c.club) && p.Pitching(1).Get(pl::Games) == 0) {
    for (int pos = 2; pos <= 9; ++pos) {
      if (p.Fielding(pos, 1).Get(fl::Games) != 0) p.Set(player::DisplayWithBatters, 1);
    }
  }

  const int pitchingGames = p.Pitching(1).Get(pl::Games);
  // Raises fielding games at pitcher to the pitching games and never lowers them: 60 games pitched
  // with 55 fielded become 60.
  if (p.Fielding(1, 1).Get(fl::Games) < pitchingGames) p.Fielding(1, 1).Set(fl::Games, pitchingGames);
}

// Runs for empty places too. LoadPlayersStage copies the result of the first blank place to the
// others, so nothing here may depend on which blank place it is.
void FirstPlayerChecksEveryPlace(const LoadTarget& target, int place) {
  Place c = PlaceOf(target, place);
  PlayerRecord& p = c.p;

  if (p.Get(player::NeverPullForPinchRunner) == 1) p.Set(player::PullForPinchRunner, 0);

  const int replayStarts = p.Pitching(2).Get(pl::GamesStarted);
  if (p.Get(player::QualityStarts, 2) > replayStarts) p.Set(player::QualityStarts, 2, replayStarts);

  // Afterwards each rating is either 0 or between 100 and 110: 99 becomes 0 and 115 becomes 110.
  for (auto rating : {player::BuntSacRating, player::BuntHitRating}) {
    if (p.Get(rating) < 100) p.Set(rating, 0);
    else if (p.Get(rating) > 110) p.Set(rating, 110);
  }

  for (const auto& fix : kClearedAllowedLinesFixes) {
    if (Trim(p.Get(player::ShortName)) == fix.shortName && Trim(c.club.Get(team::City)) == "Los Angeles" &&
        c.club.Get(team::Year) == 1969 && c.n == 12) {
      // Clears at bats and hits by type only; the walks and strikeouts in these two elements stay
      // as they were read.
      for (std::size_t e : {std::size_t{1}, std::size_t{4}}) {
        records::BattingLineView a = p.PitchingAllowed(e);
        a.Set(bl::AtBats, 0);
        a.Set(bl::Hits, 0);
        a.Set(bl::Doubles, 0);
        a.Set(bl::Triples, 0);
        a.Set(bl::HomeRuns, 0);
      }
      p.RealPitchingTotals().Set(bl::HomeRuns, 0);
    }
  }

  // Ratings of positions he never played in the real season.
  if (p.Fielding(7, 1).Get(fl::Games) == 0 && p.Fielding(8, 1).Get(fl::Games) == 0 &&
      p.Fielding(9, 1).Get(fl::Games) == 0) {
    p.Set(player::OutfieldArm, 0);
    for (std::size_t pos = 7; pos <= 9; ++pos) p.Set(player::RangeRating, pos, 0);
  }
  if (p.Fielding(2, 1).Get(fl::Games) == 0) {
    p.Set(player::CatcherArm, 0);
    p.Set(player::PassedBallRate, 0);
  }
  // Positions use the scorer's numbers, 4 for second base and 6 for shortstop. A single real game
  // at either keeps the rating.
  if (p.Fielding(6, 1).Get(fl::Games) == 0 && p.Fielding(4, 1).Get(fl::Games) == 0) p.Set(player::DoublePlayPivot, 0);

  records::PitchingLineView real = p.Pitching(1);
  if (real.Get(pl::OutsPitched) > 0 && real.Get(pl::BattersFaced) == 0) {
    records::ConstBattingLineView against = p.RealPitchingTotals();
    // Estimates batters faced only where outs are recorded without them. With 600 outs, 180 hits,
    // 60 walks, 5 hit batters, 8 sacrifice hits and 4 sacrifice flies: 200 x 2.7 = 540, plus 257,
    // makes 797.
    const double faced = real.Get(pl::OutsPitched) / 3.0 * 2.7 + against.Get(bl::Hits) + against.Get(bl::Walks) +
                         against.Get(bl::HitByPitch) + against.Get(bl::SacrificeHits) + against.Get(bl::SacrificeFlies);
    real.Set(pl::BattersFaced, ClampToInteger(platform::RoundHalfEven(faced)));
  }

  if (p.Get(QuickManagementCount) > 99) p.Set(QuickManagementCount, 0);

  if (Unusable(p)) {
    // Goes by the roster's number and not the record's own, so a blank record on a used place
    // waits for the user while an empty place is cleared at once.
    if (c.e > 0) {
      // A roster player leaves the roster only on the user's word, asked after the loop.
      c.s.UnusablePlaces.push_back(c.k);
    } else {
      p.Set(player::TeamNumber, 0);
      p.Set(player::RecordNumber, 0);
    }
  }

  const int contractYear = p.Get(player::ContractYear);
  if (contractYear < 1850 || contractYear > 2100) p.Set(player::ContractYear, 0);
  const int consecutive = p.Get(player::ConsecutiveGames);
  if (consecutive < 0 || consecutive > 170) p.Set(player::ConsecutiveGames, 0);

  for (std::size_t e : {std::size_t{1}, std::size_t{4}}) {
    records::BattingLineView a = p.PitchingAllowed(e);
    // Turns a negative count positive: -40 becomes 40. The clamp is for -32768, whose absolute
    // value is one above the 16-bit limit and is held at 32767.
    a.Set(bl::RunsBattedIn, ClampToInteger(std::abs(static_cast<double>(a.Get(bl::RunsBattedIn)))));
  }

  corrections::CorrectHomePark2010(p);
}

// Asks one question for all places the loop collected and applies the answer to each of them. It
// changes the loaded players and the club's roster in memory and writes no file itself.
void ResolveUnusablePlayers(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  if (s.UnusablePlaces.empty()) return;
  const int n = target.club;
  TeamRecord& club = League().teams.TeamTable[At(n)];
  auto& slot = s.GamePlayers[At(target.slot)];

  std::string list;
  // The list must be built before the answer is applied, because removal wipes the roster numbers
  // shown in it.
  for (int k : s.UnusablePlaces) {
    list += "\n  " + PlayerName(slot[At(k)]) + " (record " +
            std::to_string(club.Get(team::RosterRecordNumbers, At(k))) + ")";
  }
  std::string& text = League().MessageText;
  text = "These players on the roster of " + Trim(Trim(club.Get(team::City)) + " " + Trim(club.Get(team::Nickname))) +
         " have damaged player records in " +
         leaguefile::InFolder(League().folders.LeagueFolder, player::kFileName).windowsPath +
         " (at bats below zero or no record number):" + list +
         "\n\nTake them off the roster? If you answer No they stay on it and their damaged counts are set to zero.";
  const bool remove = platform::AskYesNo(text, "Please confirm!", false);

  for (int k : s.UnusablePlaces) {
    PlayerRecord& p = slot[At(k)];
    if (remove) {
      p.Set(player::TeamNumber, 0);
      p.Set(player::RecordNumber, 0);
      // The roster entry goes too; otherwise the club would still point to the damaged record.
      club.Set(team::RosterRecordNumbers, At(k), 0);
      continue;
    }
    for (std::size_t e : {1, 2, 4, 5}) {
      if (p.Batting(e).Get(bl::AtBats) < 0) p.Batting(e).Set(bl::AtBats, 0);
      if (p.PitchingAllowed(e).Get(bl::AtBats) < 0) p.PitchingAllowed(e).Set(bl::AtBats, 0);
    }
    // He was read from this record, so it is his number.
    if (p.Get(player::RecordNumber) < 1) p.Set(player::RecordNumber, club.Get(team::RosterRecordNumbers, At(k)));
    // Only places whose club number was taken away for lack of a record number get it back; the
    // others keep the one they were read with.
    if (s.TeamNumberClearedForMissingId[At(k)]) p.Set(player::TeamNumber, n);
  }
  s.UnusablePlaces.clear();
}

// Returns false when the file cannot be opened or a record cannot be read; places done before that
// stay changed and the user is not asked. The file is held in an inner block, so it is released
// before the question.
bool LoadPlayersStage(const LoadTarget& target) {
  TeamLoaderState& s = TeamLoader();
  const int n = target.club;
  TeamRecord& club = League().teams.TeamTable[At(n)];
  auto& slot = s.GamePlayers[At(target.slot)];
  {
    auto file = OpenLeagueRecordFile(player::kFileName, PlayerRecord::kRecordLength);
    if (!file) return false;
    // Must precede the read-ahead and the loop, so that both meet only zero or a real record
    // number.
    ClearNegativeRosterEntriesOfClub(n);
    s.PlayerIdCorrectionPending = 0;
    s.PlayerIdCorrections.fill(0);
    s.UnusablePlaces.clear();
    s.TeamNumberClearedForMissingId.fill(false);
    ReadRosterAhead(*file, n);
    // An empty place still all zero bytes (its slot was cleared and nothing
    // wrote the place since) comes out of the checks as the first such place
    // did: they read nothing of the place but its record, and write only it
    // and its day flags. Half the places of a roster are empty. A club yet to
    // play also writes the place's extra record, so its places are all checked.
    const bool clubPlayed = !ClubUnplayed(club);
    const std::size_t statusSlot = At(target.slot);
    int firstBlank = 0;
    for (int k = 1; k <= kRosterPlaceCount; ++k) {
      const int e = club.Get(team::RosterRecordNumbers, At(k));
      // With places 26 and 27 both blank, 26 goes through the checks and 27 takes a copy of its
      // result.
      const bool blank = e <= 0 && clubPlayed && statusSlot < kExtraSlots && At(k) >= slot.Reached();
      PlayerRecord& p = slot[At(k)];
      if (blank && firstBlank > 0) {
        p = std::as_const(slot)[At(firstBlank)];
        s.OutOfGame[statusSlot][At(k)] = s.OutOfGame[statusSlot][At(firstBlank)];
        s.UnavailableToday[statusSlot][At(k)] = s.UnavailableToday[statusSlot][At(firstBlank)];
        continue;
      }
      // An empty place keeps this zero, while a record read below brings its own club number over
      // it.
      p.Set(player::TeamNumber, 0);
      if (e > 0) {
        if (!ReadLeagueRecord(*file, e, p.span())) return false;
        FirstPlayerChecksOnRead(target, k);
      }
      FirstPlayerChecksEveryPlace(target, k);
      PlayerRecordChecks(target, k);
      // Set only after all checks have run, since later blank places copy the finished record and
      // its day flags.
      if (blank) firstBlank = k;
    }
  }
  ResolveUnusablePlayers(target);
  RepairHistoricalClubPark(target);
  return true;
}

}  // namespace halvar::league
