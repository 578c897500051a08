// The roster-finishing stage of the team load: short names, nicknames, uniform
// numbers, colours, the clutch rating, form factors, the closer review, usage
// flags, original teams, the daily-lineup activation, the opening-day reset,
// the pinch-running setting, salaries and the record-number corrections.
#include "league/loader/finish_roster.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "league/loader/daily_status.h"
#include "league/loader/finish_roster_services.h"
#include "league/files/game_globals.h"
#include "engine/core/game_state.h"
#include "league/files/league_state.h"
#include "league/files/team_slots.h"
#include "platform/seam.h"
#include "support/fixture_league.h"

namespace halvar::league {
namespace {
namespace manager = records::manager;
namespace lineup = records::lineup;
namespace player = records::player;
namespace extra = records::player_extra;
namespace team = records::team;
namespace bl = records::batting_line;
namespace be = records::batting_extras;
namespace pl = records::pitching_line;
using records::LineupRecord;
using records::ManagerRecord;
using records::PlayerRecord;
using testing::FixtureLeague;

// Both a club number and, with slot 1 as the usual slot, the first index of the loader's arrays
// happen to be 1 here. Keep them apart when adding tests: TeamTable and ManagerTable go by club,
// while GamePlayers, PlayerNicknames and HotColdBatting go by slot and then place.
constexpr int kClub = 1;

// The fixture league with the stage's own state fresh and no common surnames.
struct Finish : FixtureLeague {
  // The correction lists sit in state reached through RosterFinish(), outside the fixture, so a
  // test that wants a surname list must assign it after constructing the league. Set earlier, it
  // would be emptied here.
  Finish() { RosterFinish().corrections.commonSurnames.clear(); }
  // The manager record in memory. Comparing it with FileManager tells whether a step changed the
  // loaded copy alone or also wrote the change to disk.
  static ManagerRecord& LoadedManager(int n = kClub) { return League().teams.ManagerTable[static_cast<std::size_t>(n)]; }
  static ManagerRecord FileManager(int n = kClub) {
    return ReadRecord<ManagerRecord>(manager::kFileName, manager::ManagerRecordNumber(n));
  }
  // Lineup records share the manager file and have record numbers of their own, so this writes one
  // record directly into that file. ASSERT_TRUE needs a function returning void, and a failure
  // leaves this helper without ending the calling test.
  static void WriteLineups(const LineupRecord& l, int n = kClub) {
    platform::RecordFile f(File(manager::kFileName), manager::kRecordLength);
    ASSERT_TRUE(f.Write(manager::LineupRecordNumber(n), l.span()));
  }
  static std::string Short(int place, int slot = 1) { return platform::Trim(Loaded(place, slot).Get(player::ShortName)); }
  // Edits the fixture's records, which a load sees after Write(). Without a short name the surname
  // is used for it, the state in which the stage may add an initial; a differing short name, such
  // as Smitty, counts as the user's own and is kept.
  void Rename(int number, std::string_view last, std::string_view first, std::string_view shortName = {}) {
    Player(number).Set(player::LastName, last);
    Player(number).Set(player::FirstName, first);
    Player(number).Set(player::ShortName, shortName.empty() ? last : shortName);
  }
};

// --- names -------------------------------------------------------------------------

TEST(RosterFinishTest, ShortNamesTellClubPlayersOfOneSurnameApart) {
  Finish league;
  RosterFinish().corrections.commonSurnames = {"Smith"};
  league.Rename(3, "Hill", "Orrin");
  league.Rename(4, "Hill", "Delmont");
  league.Rename(5, "Smith", "Joss");
  league.Rename(1, "Smith", "Arvel", "Smitty");  // changed by hand
  // Record 6 becomes place 1 of club 2. Loaded into slot 2 while the two Hills of club 1 are still
  // in slot 1, he shows that surnames are compared within one club and not across the slots.
  league.Rename(6, "Hill", "Hode");              // club 2
  league.Write();
  ASSERT_TRUE(league.Load(kClub, 1));
  ASSERT_TRUE(league.Load(2, 2));
  EXPECT_EQ(Finish::Short(3), "Hill, O");
  EXPECT_EQ(Finish::Short(4), "Hill, D");
  EXPECT_EQ(Finish::Short(5), "Smith, J");
  EXPECT_EQ(Finish::Short(1), "Smitty");
  EXPECT_EQ(Finish::Short(2), "Moskby");
  // The Hill of another club in another slot is alone on his club.
  EXPECT_EQ(Finish::Short(1, 2), "Hill");
}

// A club's next load makes its short names from the names it then finds: a
// rename of one player tells on another's, and so does the common list.
TEST(RosterFinishTest, ShortNamesFollowChangedNamesOnTheNextLoad) {
  struct Case {
    const char* name;
    std::function<void(Finish&)> change;
    const char* hill;    // place 3's short name after the second load
    const char* moskby;  // place 2's
  };
  const std::vector<Case> cases = {
      {"nothing changed", [](Finish&) {}, "Hill, O", "Moskby"},
      {"the other Hill renamed", [](Finish& league) { league.Rename(4, "Dale", "Delmont"); }, "Hill", "Moskby"},
      {"common surnames changed",
       [](Finish&) { RosterFinish().corrections.commonSurnames = {"Moskby"}; }, "Hill, O", "Moskby, J"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Finish league;
    league.Rename(2, "Moskby", "Jaro");
    league.Rename(3, "Hill", "Orrin");
    league.Rename(4, "Hill", "Delmont");
    league.Write();
    ASSERT_TRUE(league.Load(kClub, 1));
    ASSERT_EQ(Finish::Short(3), "Hill, O");
    // The change falls between the two loads. In the last case no record is altered at all:
    // putting Moskby on the common list is enough to turn his short name into "Moskby, J", while
    // the two Hills still tell each other apart.
    c.change(league);
    league.Write();
    ASSERT_TRUE(league.Load(kClub, 1));
    EXPECT_EQ(Finish::Short(3), c.hill);
    EXPECT_EQ(Finish::Short(2), c.moskby);
  }
}

// The built-in list is matched against names as the season import stores
// them, in the league files' code page: a lone player of a common surname gets
// his initial, one of a rare surname keeps his short name.
TEST(RosterFinishTest, BuiltInCommonSurnamesMatchStoredNames) {
  Finish league;
  RosterFinish().corrections.commonSurnames = BuiltInRosterCorrectionNames().commonSurnames;
  // The literal is split because a hex escape takes in all hex digits that follow it: written in
  // one piece, the final letter a would become part of the escape and the name would be wrong. The
  // byte F1 is the n with tilde in the single-byte Western code pages.
  league.Rename(3, "Pe\xF1" "a", "Carlos");
  league.Rename(4, "O'Brien", "Pete");
  league.Rename(5, "Ramirez", "Hector");
  league.Write();
  ASSERT_TRUE(league.Load(kClub, 1));
  EXPECT_EQ(Finish::Short(3), "Pe\xF1" "a, C");
  EXPECT_EQ(Finish::Short(4), "O'Brien, P");
  EXPECT_EQ(Finish::Short(5), "Ramirez, H");
  EXPECT_EQ(Finish::Short(2), "Moskby");
}

// The built-in fixed nickname, by the names as a season import stores them;
// the stored one (its stamp current, so no lookup runs) stays as it was.
TEST(RosterFinishTest, BuiltInFixedNickname) {
  Finish league;
  // The whole set of built-in corrections is taken here, not just the surnames, since the fixed
  // nickname and the player it belongs to are part of the same structure.
  RosterFinish().corrections = BuiltInRosterCorrectionNames();
  league.Rename(3, "Judge", "Aaron");
  league.Extra(3).Set(extra::Nickname, "'Judge'");
  const int year = league.Player(3).Get(player::Year);
  // The stamp that counts as current depends on the player's season: the year less 1894 from 2018
  // on, so 2020 gives 126, and 123 for older seasons. A different value would make the load ask
  // the nickname table again.
  league.Extra(3).Set(extra::NicknameCode, year >= 2018 ? year - 1894 : 123);
  league.Write();
  ASSERT_TRUE(league.Load(kClub, 1));
  // The fixed nickname goes into the loader's separate nickname array and takes precedence there.
  // The extra record keeps its own text, so a later save of that record would not carry the
  // correction.
  EXPECT_EQ(TeamLoader().PlayerNicknames[1][3], "'All Rise'");
  EXPECT_EQ(platform::Trim(TeamLoader().GamePlayers2[1][3].Get(extra::Nickname)), "'Judge'");
}

TEST(RosterFinishTest, DistinguishingShortNamesFitTheField) {
  struct Case {
    const char* last;
    const char* first;
    const char* shortName;
    const char* want;
  };
  // In the first case the surname takes 14 characters and the comma a fifteenth, and the initial
  // no longer fits; Trim would hide a blank left after the comma. The others show that a missing
  // first name adds nothing, a short name differing from the surname stays, and leading blanks are
  // ignored in both names.
  for (const Case& c : {Case{"Abcdefghijklmn", "Zed", "Abcdefghijklmn", "Abcdefghijklmn,"},
                        Case{"Hill", "", "Hill", "Hill"}, Case{"Hill", "Orrin", "O. Hill", "O. Hill"},
                        Case{"  Hill", "  Orrin", "Hill", "Hill, O"}}) {
    SCOPED_TRACE(c.last);
    PlayerRecord p;
    p.Set(player::LastName, c.last);
    p.Set(player::FirstName, c.first);
    p.Set(player::ShortName, c.shortName);
    EXPECT_EQ(platform::Trim(DistinguishingShortName(p)), c.want);
  }
}

TEST(RosterFinishTest, NicknamesComeFromTheExtraRecordsAndTheTable) {
  Finish league;
  league.Extra(3).Set(extra::Nickname, "'Tiny'");
  // This text is expected to come out blank in the nickname array and in the loaded extra record
  // alike, unlike 'Tiny', which reaches both.
  league.Extra(4).Set(extra::Nickname, "Xy");
  league.Player(2).Set(player::Year, 2020);
  // The key is the first and last name run together in capitals, without a blank. It matches the
  // player at place 5, who has no nickname of his own.
  RosterFinish().corrections.fixedNicknamePlayer = "JOSSICKERBY";
  RosterFinish().corrections.fixedNickname = "'Ace'";
  std::vector<int> asked;
  // Replaces the table lookup for as long as this object lives and notes the places asked about.
  // It holds a reference to the list, which must therefore be declared before it so as to outlive
  // it.
  const platform::ScopedSeam nicknameTable(roster_seam::AssignPlayerNickname, [&](int slot, int place) {
    EXPECT_EQ(slot, 1);
    asked.push_back(place);
  });
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  const auto& nicknames = TeamLoader().PlayerNicknames[1];
  const auto& extras = TeamLoader().GamePlayers2[1];
  EXPECT_EQ(nicknames[3], "'Tiny'");
  EXPECT_EQ(platform::Trim(extras[3].Get(extra::Nickname)), "'Tiny'");
  EXPECT_EQ(nicknames[4], "");
  EXPECT_EQ(platform::Trim(extras[4].Get(extra::Nickname)), "");
  EXPECT_EQ(nicknames[5], "'Ace'");
  EXPECT_EQ(platform::Trim(extras[5].Get(extra::Nickname)), "");
  EXPECT_EQ(extras[1].Get(extra::NicknameCode), 123);
  // The load writes the stamp even though the replaced lookup supplies no nickname. For this 2020
  // player it is 126, where a player from before 2018 gets 123.
  EXPECT_EQ(extras[2].Get(extra::NicknameCode), 2020 - 1894);
  EXPECT_EQ(asked, (std::vector<int>{1, 2, 3, 4, 5}));

  // The codes now match: the table is not asked again for these players.
  asked.clear();
  // The fixture's records still lack the stamps, so the loaded extras are copied back before
  // Write(). Without this the second load would find stale codes and ask for all five places
  // again.
  for (int k = 1; k <= 5; ++k) league.Extra(k) = extras[static_cast<std::size_t>(k)];
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  EXPECT_TRUE(asked.empty());

  // A quick load without the extra records shows no nicknames rather than another load's.
  TeamLoader().SkipExtraRecordsFlag = 1;
  ASSERT_TRUE(league.Load(kClub));
  EXPECT_EQ(TeamLoader().PlayerNicknames[1][3], "");
}

TEST(RosterFinishTest, UniformNumbersAreSetOnce) {
  Finish league;
  // The marker 99 says that the number has been settled, so 23 must survive. Places 4 and 5 are
  // unmarked: the table replaces 7 with 44, and the 8 of a player it does not know becomes 101.
  league.Player(3).Set(player::UniformMarker, 99);
  league.Player(3).Set(player::UniformNumber, 23);
  league.Player(4).Set(player::UniformNumber, 7);
  league.Player(5).Set(player::UniformNumber, 8);
  // The table knows the player at place 4.
  const platform::ScopedSeam uniforms(roster_seam::AssignUniformNumbers, [](int club, int slot) {
    EXPECT_EQ(club, kClub);
    PlayerRecord& p = TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][4];
    if (p.Get(player::UniformMarker) != 99) p.Set(player::UniformNumber, 44);
  });
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::UniformNumber), 23);
  EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::UniformNumber), 44);
  EXPECT_EQ(FixtureLeague::Loaded(5).Get(player::UniformNumber), 101);
  // The club has five players, so places 50 and 100 are empty ones. The marker is expected there
  // as well, which shows that the step marks places beyond the club's own players.
  for (int k : {1, 50, 100}) EXPECT_EQ(FixtureLeague::Loaded(k).Get(player::UniformMarker), 99);
}

// A later season's record carries its fastball speed; one built without a
// speed is given the derived one, and a stored speed stays.
TEST(RosterFinishTest, ALaterSeasonsPitcherWithoutASpeedGetsOne) {
  struct Case {
    int place, year, speed, marker;
    bool derived;
  };
  // A 2019 record turns on the speed itself: 0 is derived and 96 stays, even unmarked. A 1990
  // record turns on the marker: with 111 its 60 stays, with 0 it is replaced. As 60 lies below the
  // derived range of 75 to 100, a kept value cannot pass for a derived one.
  const Case cases[] = {{2, 2019, 0, 0, true}, {3, 2019, 96, 0, false}, {4, 1990, 60, 111, false}, {5, 1990, 60, 0, true}};
  Finish league;
  for (const Case& c : cases) {
    PlayerRecord& p = league.Player(c.place);
    p.Set(player::Year, static_cast<std::int16_t>(c.year));
    p.Set(player::FastballSpeed, static_cast<std::uint8_t>(c.speed));
    p.Set(player::FastballSpeedMarker, static_cast<std::uint8_t>(c.marker));
    // Thirty games and 450 outs, which are 150 innings, give the derivation a real season to work
    // from in all four cases.
    p.Pitching(1).Set(pl::Games, std::int16_t{30});
    p.Pitching(1).Set(pl::OutsPitched, std::int16_t{450});
  }
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    const int speed = FixtureLeague::Loaded(c.place).Get(player::FastballSpeed);
    if (c.derived) {
      EXPECT_GE(speed, 75);
      EXPECT_LE(speed, 100);
    } else {
      EXPECT_EQ(speed, c.speed);
    }
  }
}

TEST(RosterFinishTest, TeamColoursAreSetAgainWhenDamaged) {
  struct Case {
    const char* name;
    int club;
    std::function<void(records::TeamRecord&, ManagerRecord&)> edit;
    bool setAgain;
  };
  for (const Case& c : {
           Case{"sound colours stay", 1, [](records::TeamRecord&, ManagerRecord&) {}, false},
           Case{"a road colour past the range", 1,
                [](records::TeamRecord& t, ManagerRecord&) { t.Set(team::RoadForegroundColor, 17000001); }, true},
           Case{"never set", 1, [](records::TeamRecord&, ManagerRecord& m) { m.Set(manager::TeamColorsMarker, 0); },
                true},
           Case{"an old NYY club of the first league", 1,
                [](records::TeamRecord& t, ManagerRecord&) {
                  t.Set(team::Abbreviation, "NYY");
                  t.Set(team::Year, 1986);
                },
                true},
           Case{"an old NYY club of the second league", 41,
                [](records::TeamRecord& t, ManagerRecord&) {
                  t.Set(team::Abbreviation, "NYY");
                  t.Set(team::Year, 1986);
                },
                false},
       }) {
    SCOPED_TRACE(c.name);
    Finish league;
    records::TeamRecord& t = league.Team(c.club);
    ManagerRecord& m = league.Manager(c.club);
    // These values form the sound state, and the case's edit then spoils it. The third colour
    // shows what happened: it starts at 12345 and becomes 555, the foreground set here, if the
    // colours are set again.
    t.Set(team::ForegroundColor, 555);
    t.Set(team::RoadColorsMarker, 7);
    m.Set(manager::RoadColorMarker, 6);
    m.Set(manager::TeamColorsMarker, 4);
    m.Set(manager::ThirdColor, 12345);
    c.edit(t, m);
    league.Write();
    ASSERT_TRUE(league.Load(c.club));
    // A city the colour table does not know takes its foreground as third colour.
    EXPECT_EQ(Finish::LoadedManager(c.club).Get(manager::ThirdColor), c.setAgain ? 555 : 12345);
    // The marker ends at 4 in all the cases, also where the edit had put it to 0, so the next load
    // does not take the colours for unset.
    EXPECT_EQ(Finish::LoadedManager(c.club).Get(manager::TeamColorsMarker), 4);
  }
}

TEST(RosterFinishTest, StrikeoutSplitsOfTheEarliestSeasonsAreExchangedOnce) {
  struct Case {
    int year;
    bool marked;
    int wantVsLeft;
  };
  // The exchange needs a season up to 1905 and an unmarked manager record. Set 1 starts with 30
  // strikeouts and set 4 with 10; after an exchange they hold 10 and 30, and the total of 40 is
  // unchanged.
  for (const Case& c : {Case{1905, false, 10}, Case{1906, false, 30}, Case{1905, true, 30}}) {
    SCOPED_TRACE(c.year);
    Finish league;
    league.Manager(kClub).Set(manager::StrikeoutSplitMarker, c.marked ? 99 : 0);
    league.Write();
    // The earlier stages have their own repairs of old seasons' lines: this
    // one is seen on the lines as the stage finds them.
    ASSERT_TRUE(league.LoadPlayerStages(kClub) && LoadManagerRecordsStage({kClub, 1, {}}));
    // The season is changed in memory after the earlier stages have run and before the finishing
    // stage, so that those stages work with the fixture's own year and this one sees the case's
    // year.
    FixtureLeague::LoadedTeam(kClub).Set(team::Year, c.year);
    PlayerRecord& p = FixtureLeague::Loaded(3);
    p.Batting(1).Set(bl::Strikeouts, 30);
    p.Batting(4).Set(bl::Strikeouts, 10);
    p.RealBattingTotals().Set(bl::Strikeouts, 40);
    ASSERT_TRUE(FinishRosterStage({kClub, 1, {}}));
    EXPECT_EQ(p.Batting(1).Get(bl::Strikeouts), c.wantVsLeft);
    EXPECT_EQ(p.Batting(4).Get(bl::Strikeouts), 40 - c.wantVsLeft);
    // The marker is set for 1906 too, where nothing was exchanged. It means that the step has
    // looked at the club, not that the lines were swapped.
    EXPECT_EQ(Finish::LoadedManager().Get(manager::StrikeoutSplitMarker), 99);
  }
}

// --- pitching ------------------------------------------------------------------------

TEST(RosterFinishTest, ClutchRatingBands) {
  struct Case {
    double r;
    int rating;
  };
  // The ratios sit close to the band edges: 1.2 still rates 9 and 1.19 drops to 8, while 1.25 has
  // not yet reached the 10 that 1.3 gets. At the bottom 0.01 rates 1 and 0.005 rates 0, the value
  // that also stands for no rating.
  for (const Case& c : {Case{1.3, 10}, Case{1.25, 9}, Case{1.2, 9}, Case{1.19, 8}, Case{1.1, 7}, Case{1.05, 6},
                        Case{1.0, 5}, Case{0.95, 5}, Case{0.9, 4}, Case{0.85, 3}, Case{0.8, 2}, Case{0.5, 1},
                        Case{0.01, 1}, Case{0.005, 0}})
    EXPECT_EQ(ClutchRatingForRatio(c.r), c.rating) << c.r;
}

// A pitcher whose opponents hit 26 in 100 at bats: expected 1.98 earned runs a game.
PlayerRecord ClutchPitcher(int earnedRuns, int outs) {
  PlayerRecord p;
  // What opponents did is split over sets 1 and 4, and the rating has to add them: 40 and 60 at
  // bats make 100, 10 and 16 hits make 26. Reading one set alone would give .250 or .267 in place
  // of .260.
  p.PitchingAllowed(1).Set(bl::AtBats, 40);
  p.PitchingAllowed(1).Set(bl::Hits, 10);
  p.PitchingAllowed(4).Set(bl::AtBats, 60);
  p.PitchingAllowed(4).Set(bl::Hits, 16);
  p.Pitching(1).Set(pl::EarnedRuns, earnedRuns);
  p.Pitching(1).Set(pl::OutsPitched, outs);
  return p;
}

TEST(RosterFinishTest, ClutchRatingCompareExpectedAndActualRuns) {
  // Innings are a third of the outs, so 90 outs are 30 innings and 5 earned runs come to 5 * 9 /
  // 30 = 1.50. The 270 outs of the next line are 90 innings, and 17 runs come to 1.70.
  EXPECT_EQ(ClutchPitchingRating(ClutchPitcher(5, 90)), 9);    // ERA 1.50
  EXPECT_EQ(ClutchPitchingRating(ClutchPitcher(17, 270)), 6);  // 1.70
  EXPECT_EQ(ClutchPitchingRating(ClutchPitcher(10, 90)), 1);   // 3.00
  EXPECT_EQ(ClutchPitchingRating(ClutchPitcher(0, 90)), 0);    // no runs: no rating
  EXPECT_EQ(ClutchPitchingRating(ClutchPitcher(3, 0)), 0);     // no outs
}

TEST(RosterFinishTest, SavesRaiseTheClutchRatingAndAnEditedRatingStays) {
  struct Case {
    const char* name;
    int saves;
    bool edited;
    int want;
  };
  // With his own rating at 0, the saves alone decide: 21 lift it to 5, 31 to 6 and 41 to 7. The
  // stored 2 tells the other outcomes apart, since an unedited rating is worked out anew and falls
  // to 0 without saves, while an edited one stays 2 despite 41 saves.
  for (const Case& c : {Case{"no saves", 0, false, 0}, Case{"21 saves", 21, false, 5}, Case{"31 saves", 31, false, 6},
                        Case{"41 saves", 41, false, 7}, Case{"edited by hand", 41, true, 2}}) {
    SCOPED_TRACE(c.name);
    Finish league;
    // The reliever at place 2 has no outs: his own rating is 0.
    records::PitchingLineView real = league.Player(2).Pitching(1);
    // The view writes through to the player's record, so these changes reach the file with the
    // next Write() without being copied back.
    real.Set(pl::OutsPitched, 0);
    real.Set(pl::Saves, c.saves);
    league.Player(2).Set(player::ClutchPitching, 2);
    league.Player(2).Set(player::ClutchPitchingEdited, c.edited ? 1 : 0);
    league.Write();
    ASSERT_TRUE(league.Load(kClub));
    EXPECT_EQ(FixtureLeague::Loaded(2).Get(player::ClutchPitching), c.want);
  }
}

TEST(RosterFinishTest, TheLoadDerivesPitcherRolesFromTheRealLine) {
  Finish league;
  // Place 1 starts all his 30 games; place 2 is a reliever made a part-time
  // starter with one save. Both carry stale ratings the load must replace.
  records::PitchingLineView real = league.Player(2).Pitching(1);
  // Eight starts in 40 games leave 32 in relief, enough for both a starter rating of 1 and a
  // relief rating of 2. The single save must not keep him a closer.
  real.Set(pl::Games, 40);
  real.Set(pl::GamesStarted, 8);
  real.Set(pl::Saves, 1);
  for (int number : {1, 2}) {
    league.Player(number).Set(player::StarterRating, 0);
    league.Player(number).Set(player::ReliefRating, 0);
    league.Player(number).Set(player::CloserRating, 2);
  }
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  const PlayerRecord& starter = FixtureLeague::Loaded(1);
  EXPECT_EQ(starter.Get(player::StarterRating), 2);
  EXPECT_EQ(starter.Get(player::ReliefRating), 0);
  EXPECT_EQ(starter.Get(player::CloserRating), 0);
  const PlayerRecord& reliever = FixtureLeague::Loaded(2);
  EXPECT_EQ(reliever.Get(player::StarterRating), 1);
  EXPECT_EQ(reliever.Get(player::ReliefRating), 2);
  EXPECT_EQ(reliever.Get(player::CloserRating), 0);
}

// The team checks near the end of the load: the club's misspelt city is put
// right and its poor-plays total is built once from its players.
TEST(RosterFinishTest, TheLoadRunsTheTeamChecks) {
  Finish league;
  league.Team(kClub).Set(team::City, "Cincinnatti");
  for (int number : {1, 2}) league.Extra(number).Set(extra::PoorPlaysMarker, 99);
  // The 3 poor plays under index 4 and the 2 under index 7 add up to the 5 expected below. They
  // are counted in the players' replay set, yet the club's total is kept in its real pitching set.
  league.Extra(1).Set(extra::PoorPlays(4, records::stat_set::kReplay), 3);
  league.Extra(2).Set(extra::PoorPlays(7, records::stat_set::kReplay), 2);
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  const records::TeamRecord& club = League().teams.TeamTable[kClub];
  EXPECT_EQ(platform::Trim(club.Get(team::City)), "Cincinnati");
  namespace tp = records::team_pitching;
  EXPECT_EQ(club.TeamPitching(team::kRealSet).Get(tp::ExtraTotalMarker), 99);
  EXPECT_EQ(club.TeamPitching(team::kRealSet).Get(tp::ExtraTotal), 5);
}

TEST(RosterFinishTest, FormFactorsDuringAGameBlendRealAndReplay) {
  struct Case {
    const char* name;
    int replayAtBats;
    double replayEra;
    double wantBatting;
    double wantPitching;
  };
  // Batting weights runs created by at bats: (4.0 * 100 + 6.0 * 20) / 120 against a real 4.0 is
  // 520 / 480, raised to the tenth power about 2.23; ten replay at bats leave it at 1.0. The
  // pitching figures fit the replay average over the real one, held between 0.5 and 2.0: 3.0 / 2.0
  // is 1.5, 6.8 / 2.0 is cut to 2.0, and 0.4 / 2.0 is lifted to 0.5.
  for (const Case& c : {Case{"too few replay at bats", 10, 3.0, 1.0, 1.5},
                        Case{"enough replay at bats", 20, 6.8, std::pow(520.0 / 480.0, 10), 2.0},
                        Case{"a low replay average", 20, 0.4, std::pow(520.0 / 480.0, 10), 0.5}}) {
    SCOPED_TRACE(c.name);
    Finish league;
    PlayerRecord& batter = league.Player(3);
    // Sets 1 and 4 are the halves of the real season, 2 and 5 those of the replay. They are
    // emptied along with the stored real totals so that the at bats set below are the only weights
    // in the blend.
    for (std::size_t e : {1, 2, 4, 5}) batter.Batting(e).Clear();
    batter.RealBattingTotals().Clear();
    batter.Batting(1).Set(bl::AtBats, 40);
    batter.Batting(4).Set(bl::AtBats, 60);
    batter.RealBattingTotals().Set(bl::AtBats, 100);
    batter.Batting(2).Set(bl::AtBats, c.replayAtBats);
    league.Write();
    // The game state and the league rule live in memory, not in the records written above, and
    // must be in place before Load, which reads them while working out the form.
    Game().GameInProgress = true;
    League().rules.LeagueRules.Set(records::league_rules::AlternateRealityRatings, 1);
    // Fixed figures by set number, 1 for the real season and the rest for the replay, keep the
    // statistics' own formulas out of this test, which is about the blending.
    const platform::ScopedSeam runsCreated(roster_seam::RunsCreatedPer27,
                                           [](const PlayerRecord&, int set) { return set == 1 ? 4.0 : 6.0; });
    const platform::ScopedSeam era(roster_seam::EarnedRunAverage,
                                   [&](const PlayerRecord&, int set) { return set == 1 ? 2.0 : c.replayEra; });
    ASSERT_TRUE(league.Load(kClub));
    EXPECT_NEAR(TeamLoader().HotColdBatting[1][3], c.wantBatting, 1e-9);
    // The starter at place 1: 540 real outs, 108 replay.
    EXPECT_NEAR(TeamLoader().HotColdPitching[1][1], c.wantPitching, 1e-9);
  }
}

// A load outside a game starts the club players' figures of the current game
// at zero; a game in progress keeps them.
TEST(RosterFinishTest, ALoadOutsideAGameClearsTheCurrentGamesFigures) {
  for (const bool inGame : {false, true}) {
    SCOPED_TRACE(inGame ? "during a game" : "outside a game");
    Finish league;
    // Set 3 holds the current game. The figures are written to the file first, so during a game
    // the load must bring them back unharmed, and outside one it must clear them after reading.
    league.Player(3).Batting(3).Set(bl::AtBats, 4);
    league.Player(3).Pitching(3).Set(pl::OutsPitched, 9);
    league.Extra(3).Set(extra::LongHomeRunGame, 410);
    // A replay figure as a control: clearing must stop at the current game's set and leave this 77
    // alone in both cases.
    league.Player(3).Batting(2).Set(bl::AtBats, 77);
    league.Write();
    Game().GameInProgress = inGame;
    ASSERT_TRUE(league.Load(kClub));
    const PlayerRecord& p = TeamLoader().GamePlayers[1][3];
    EXPECT_EQ(p.Batting(3).Get(bl::AtBats), inGame ? 4 : 0);
    EXPECT_EQ(p.Pitching(3).Get(pl::OutsPitched), inGame ? 9 : 0);
    EXPECT_EQ(TeamLoader().GamePlayers2[1][3].Get(extra::LongHomeRunGame), inGame ? 410 : 0);
    EXPECT_EQ(p.Batting(2).Get(bl::AtBats), 77) << "the replay line stays";
  }
}

// Without a stand-in the form follows the batter stat line's runs created: a
// batter hitting better in the replay than in his real season runs hot, one
// hitting worse runs cold.
TEST(RosterFinishTest, TheBattingFormFollowsTheStatLinesRunsCreated) {
  struct Case {
    const char* name;
    int replayHits;
    bool hot;
  };
  for (const Case& c : {Case{"hitting .500 in the replay", 10, true}, Case{"hitting .100 in the replay", 2, false}}) {
    SCOPED_TRACE(c.name);
    Finish league;
    PlayerRecord& batter = league.Player(3);
    for (std::size_t e : {1, 2, 4, 5}) batter.Batting(e).Clear();
    batter.RealBattingTotals().Clear();
    batter.Batting(1).Set(bl::AtBats, 40);
    batter.Batting(1).Set(bl::Hits, 12);
    batter.Batting(4).Set(bl::AtBats, 60);
    batter.Batting(4).Set(bl::Hits, 18);
    batter.RealBattingTotals().Set(bl::AtBats, 100);
    // The totals are stored apart from the halves and must agree with them: 12 and 18 hits make 30
    // in 100 at bats, a .300 season. Ten hits in 20 replay at bats lie well above that and two
    // well below.
    batter.RealBattingTotals().Set(bl::Hits, 30);
    batter.Batting(2).Set(bl::AtBats, 20);
    batter.Batting(2).Set(bl::Hits, c.replayHits);
    // The form compares the replay with the real rate, so a real rate of zero would leave nothing
    // to measure against. This check makes such a setup fail here and not in the form below.
    EXPECT_GT(StatLineRunsCreatedPer27(batter, records::stat_set::kReal), 0);
    league.Write();
    Game().GameInProgress = true;
    League().rules.LeagueRules.Set(records::league_rules::AlternateRealityRatings, 1);
    ASSERT_TRUE(league.Load(kClub));
    const double form = TeamLoader().HotColdBatting[1][3];
    if (c.hot) EXPECT_GT(form, 1.0);
    else EXPECT_LT(form, 1.0);
  }
}

TEST(RosterFinishTest, TheCloserReviewKeepsFinishersAndOldRelieversOffTheCloserList) {
  struct Case {
    const char* name;
    int season, games, completeGames, saves;
    bool cleared;
  };
  // The rule changes with the season. In 1920, 12 complete games in 22 are over half and clear the
  // setting, 2 in 30 do not, and a single save is enough for a reliever. In 1990 four saves are
  // too few and 30 suffice. In 1919 one real game or more is enough, none is not.
  for (const Case& c : {Case{"1920 starter finishing over half", 1920, 22, 12, 0, true},
                        Case{"1920 starter finishing few", 1920, 30, 2, 0, false},
                        Case{"1920 reliever with a save", 1920, 40, 0, 1, true},
                        Case{"1990 closer", 1990, 60, 0, 30, true},
                        Case{"1990 reliever with four saves", 1990, 60, 0, 4, false},
                        Case{"1919 anyone who pitched", 1919, 3, 0, 0, true},
                        Case{"1919 no real game", 1919, 0, 0, 0, false}}) {
    SCOPED_TRACE(c.name);
    PlayerRecord p;
    p.Pitching(1).Set(pl::Games, c.games);
    p.Pitching(1).Set(pl::CompleteGames, c.completeGames);
    p.Pitching(1).Set(pl::Saves, c.saves);
    // The season is passed separately and the record's own year is left unset, so the result has
    // to follow the argument.
    EXPECT_EQ(ReviewClearsPullForCloser(p, c.season), c.cleared);
  }
}

// --- usage and availability ----------------------------------------------------------

TEST(RosterFinishTest, UsageFlagsAreSetOnceFromTheRealSeason) {
  for (bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "marked" : "unmarked");
    Finish league;
    // This player starts with the flag set, so that an unmarked club shows it being taken away
    // after 50 games and 150 at bats, and not merely never given. A marked club must leave the
    // stored 1 alone.
    PlayerRecord& part = league.Player(4);
    part.BattingExtra(1).Set(be::Games, 50);
    part.RealBattingTotals().Set(bl::AtBats, 150);
    part.RealBattingTotals().Set(bl::Walks, 10);
    part.Set(player::AlwaysActiveIfAvailable, 1);
    PlayerRecord& rare = league.Player(5);
    rare.BattingExtra(1).Set(be::Games, 8);
    rare.RealBattingTotals().Set(bl::AtBats, 25);
    league.Write();
    LineupRecord l;
    if (marked) l.Set(lineup::UsageFlagsMarker, 55);
    // Written after league.Write() and before the load, since the marker 55 is in the lineup
    // record and not in the manager record. The unmarked case writes a blank one, so both start
    // from a known state.
    Finish::WriteLineups(l);
    ASSERT_TRUE(league.Load(kClub));
    EXPECT_EQ(FixtureLeague::Loaded(1).Get(player::AlwaysActiveIfAvailable), marked ? 0 : 1);
    EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::AlwaysActiveIfAvailable), marked ? 1 : 0);
    EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::OnlyInEmergency), 0);
    EXPECT_EQ(FixtureLeague::Loaded(5).Get(player::OnlyInEmergency), marked ? 0 : 1);
  }
}

// A player of a season after 2013 gets his usage targets and types once, at
// his first load, and only on a club of a season after 2013: on an older
// club he is left as he is, unmarked, until a recent club loads him.
TEST(RosterFinishTest, ARecentSeasonsPlayerGetsHisTargetsOnceOnARecentClub) {
  struct Case {
    int clubYear;
    bool marked;
    int wantType;
    int wantMarker;
  };
  // The type starts at 103 and becomes 100 if the step runs. A club of 2013 is the edge case: it
  // does not count as recent, so the type stays and the marker remains 0, leaving the step to be
  // done later.
  for (const Case& c : {Case{2015, false, 100, 77}, Case{2015, true, 103, 77}, Case{2013, false, 103, 0},
                        Case{FixtureLeague::kYear, false, 103, 0}}) {
    SCOPED_TRACE(std::to_string(c.clubYear) + (c.marked ? " marked" : " unmarked"));
    Finish league;
    league.Team(kClub).Set(team::Year, c.clubYear);
    PlayerRecord& recent = league.Player(4);
    recent.Set(player::Year, 2015);
    recent.RealBattingTotals().Set(bl::AtBats, 10);
    recent.Set(player::BatterType, 103);  // too few at bats: the types make him standard
    if (c.marked) league.Extra(4).Set(extra::RecentSeasonMarker, 77);
    league.Write();
    ASSERT_TRUE(league.Load(kClub));
    // Makes sure that the club still has the case's year after the load; otherwise the
    // expectations below would be checked against a different season.
    EXPECT_EQ(FixtureLeague::LoadedTeam(kClub).Get(team::Year), c.clubYear);
    EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::BatterType), c.wantType);
    EXPECT_EQ(TeamLoader().GamePlayers2[1][4].Get(extra::RecentSeasonMarker), c.wantMarker);
  }
}

TEST(RosterFinishTest, OriginalTeamsStayOnlyWhenTheyDiffer) {
  for (bool traded : {false, true}) {
    SCOPED_TRACE(traded ? "one player from another club" : "all from the club");
    Finish league;
    if (traded) {
      league.Player(3).Set(player::OriginalTeam, "XYZ");
      // The marker keeps XYZ from being filled in with the club's own abbreviation, as happens to
      // the unmarked players.
      league.Player(3).Set(player::OriginalTeamMarker, 99);
    }
    league.Write();
    ASSERT_TRUE(league.Load(kClub));
    // One player from elsewhere decides for the whole club: place 1 then keeps HAR, though it is
    // his present club. If nobody differs, the field is blanked for him and for place 3 alike.
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(1).Get(player::OriginalTeam)), traded ? "HAR" : "");
    EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(3).Get(player::OriginalTeam)), traded ? "XYZ" : "");
  }
}

TEST(RosterFinishTest, TheDailyLineupActivatesListedReserves) {
  for (bool inGame : {false, true}) {
    SCOPED_TRACE(inGame ? "during a game" : "before the day's game");
    Finish league;
    ManagerRecord& m = league.Manager(kClub);
    // The key is month 5, day 10, an entry number and the game of the day, and the value is a
    // place on the club. It has to agree with Today and with the GameOfDay of the schedule entry
    // set below, or the list is not found.
    m.Set(manager::DailyLineupPlayers(5, 10, 2, 1), 3);
    m.Set(manager::DailyLineupPlayers(5, 10, 3, 1), 5);
    // All three start inactive and differ in one thing each: 3 is listed and fit, 4 is not listed,
    // and 5 is listed but injured until June 1, after the May 10 being played. Place 3 alone may
    // be activated.
    for (int k : {3, 4, 5}) league.Player(k).Set(player::Inactive, 1);
    league.Player(5).Set(player::InjuredUntilMonth, 6);
    league.Player(5).Set(player::InjuredUntilDay, 1);
    league.Write();
    League().rules.LeagueRules.Set(records::league_rules::UseDailyLineups, 1);
    League().schedule.ScheduleTable[1].Set(records::schedule_game::GameOfDay, 1);
    DailyStatus().ScheduleGameIndex = 1;
    engine::TheGame().Today.month = 5;
    engine::TheGame().Today.day = 10;
    if (inGame) Game().GameInProgress = true;
    ASSERT_TRUE(league.Load(kClub));
    EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::Inactive), inGame ? 1 : 0);
    EXPECT_EQ(FixtureLeague::Loaded(4).Get(player::Inactive), 1);
    EXPECT_EQ(FixtureLeague::Loaded(5).Get(player::Inactive), 1);
    if (!inGame) {
      // Activating a player must also clear his unavailable and out-of-game marks, or he would be
      // on the roster and still barred from playing.
      EXPECT_EQ(TeamLoader().UnavailableToday[1][3], 0);
      EXPECT_EQ(TeamLoader().OutOfGame[1][3], 0);
    }
  }
}

TEST(RosterFinishTest, AFreshHistoricalLeagueLosesItsSavedLineupsOnce) {
  for (int otherSeason : {1990, 1991}) {
    SCOPED_TRACE(otherSeason);
    Finish league;
    league.Team(kClub).Set(team::Wins, 0);
    league.Team(kClub).Set(team::Losses, 0);
    league.Player(3).Set(player::SavedLineupSpot, 1, 4);
    league.Player(3).Set(player::SavedLineupPosition, 1, 5);
    league.Write();
    // Seasons are set in the loaded team table, after Write() and before the load. Club 43 alone
    // differs between the runs: with 1991 the clubs are no longer of one season, and the saved
    // lineups must stay.
    for (int n : {2, 3, 41, 42, 43}) FixtureLeague::LoadedTeam(n).Set(team::Year, n == 43 ? otherSeason : 1990);
    ASSERT_TRUE(league.Load(kClub));
    const bool fresh = otherSeason == 1990;
    EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::SavedLineupSpot, 1), fresh ? 0 : 4);
    // The marker is written to the file in both cases, also when nothing was cleared, so the
    // question is settled at the first load.
    EXPECT_EQ(Finish::FileManager().Get(manager::OpeningDayMarker), 123);
    // Only the first load of the season clears them.
    ASSERT_TRUE(league.Load(kClub));
    // The spot is 4 again even for the fresh league: the first load cleared the loaded copy and
    // not the player file, and the marker now keeps the second load from clearing it.
    EXPECT_EQ(FixtureLeague::Loaded(3).Get(player::SavedLineupSpot, 1), 4);
  }
}

// --- the last writes -------------------------------------------------------------------

TEST(RosterFinishTest, PinchRunningFollowsTheClubsBaseStealing) {
  auto player = [](int steals, int caught, int atBats) {
    PlayerRecord p;
    p.BattingExtra(1).Set(be::StolenBases, steals);
    p.BattingExtra(1).Set(be::CaughtStealing, caught);
    p.RealBattingTotals().Set(bl::AtBats, atBats);
    return p;
  };
  struct Case {
    const char* name;
    std::vector<PlayerRecord> players;
    int want;
  };
  // Attempts are steals plus times caught: the first club has 37, the second 140 + 60 = 200, which
  // gives 3. A player with more steals than at bats gives 4, as with 12 in 8 or 15 in 14, but 10
  // steals in 5 at bats do not, so the count itself must also be above ten.
  for (const Case& c : {Case{"little stealing", {player(20, 10, 500), player(5, 2, 300)}, 2},
                        Case{"200 attempts", {player(100, 40, 500), player(50, 10, 400)}, 3},
                        Case{"a specialist with 12 steals in 8 at bats", {player(12, 2, 8), player(5, 2, 300)}, 4},
                        Case{"more steals than at bats", {player(15, 2, 14)}, 4},
                        Case{"ten steals are not enough", {player(10, 0, 5)}, 2}}) {
    std::vector<const PlayerRecord*> club;
    // The list holds pointers into the case's own players, so they must not be moved or copied
    // while it is in use.
    for (const PlayerRecord& p : c.players) club.push_back(&p);
    EXPECT_EQ(PinchRunSetting(club), c.want) << c.name;
  }

  for (bool marked : {false, true}) {
    SCOPED_TRACE(marked ? "marked" : "unmarked");
    Finish league;
    // The default manager is in place, so only the pinch-running step sets the element.
    league.Manager(kClub).Set(manager::ManagerDefaultsMarker, 123);
    league.Manager(kClub).Set(manager::UsageDefaultsMarker, 55);
    league.Manager(kClub).Set(manager::PinchRunMarker, marked ? 99 : 0);
    // The value 7 is none of the settings the step gives, so a kept element cannot be mistaken for
    // one worked out anew. An unmarked club must end with 2 in memory and in the file.
    league.Manager(kClub).Set(manager::OffenseSettings, 9, 7);
    league.Write();
    ASSERT_TRUE(league.Load(kClub));
    const ManagerRecord file = Finish::FileManager();
    EXPECT_EQ(Finish::LoadedManager().Get(manager::OffenseSettings, 9), marked ? 7 : 2);
    EXPECT_EQ(file.Get(manager::OffenseSettings, 9), marked ? 7 : 2);
    EXPECT_EQ(file.Get(manager::PinchRunMarker), 99);
  }
}

TEST(RosterFinishTest, SalariesSeeEachClubPlayerAtHisPlace) {
  Finish league;
  league.Write();
  auto& table = League().rules.DatabasePlayers;
  table.resize(3);
  // A recognisable entry in the league-wide player table. The salary step must neither read its
  // players from there nor leave that table altered or resized, as the last two checks confirm.
  table[1].Set(player::LastName, "Leaguewide");
  std::vector<std::string> seen;
  const platform::ScopedSeam salaries(roster_seam::SetSalaryValue, [&](const PlayerRecord& p, int slot, int place) {
    // Comparing addresses and not contents shows that the step is handed the loader's own record,
    // so a salary set on it would not be lost with a copy.
    EXPECT_EQ(&p, &TeamLoader().GamePlayers[static_cast<std::size_t>(slot)][static_cast<std::size_t>(place)]);
    seen.push_back(platform::Trim(p.Get(player::LastName)));
  });
  ASSERT_TRUE(league.Load(kClub));
  EXPECT_EQ(seen, (std::vector<std::string>{"Quintrand", "Moskby", "Pellow", "Varsh", "Ickerby"}));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_EQ(platform::Trim(table[1].Get(player::LastName)), "Leaguewide");
}

TEST(RosterFinishTest, RecordNumberCorrectionsAreWrittenAtTheLoadWithoutAQuestion) {
  Finish league;
  league.Team(kClub).Set(team::Year, 1975);
  // The record at position 3 claims the number 9. The load has to bring it back in line with its
  // position, in memory and in the file.
  league.Player(3).Set(player::RecordNumber, 9);
  league.Write();
  ASSERT_TRUE(league.Load(kClub));
  EXPECT_TRUE(league.dialogs.questions.empty());
  EXPECT_EQ(TeamLoader().PlayerIdCorrectionPending, 0);
  const PlayerRecord& loaded = FixtureLeague::Loaded(3);
  EXPECT_EQ(loaded.Get(player::RecordNumber), 3);
  const PlayerRecord written = FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, 3);
  // The whole corrected record is on disk, including what the load had changed in it by then. The
  // neighbouring record 4 must still be as the fixture wrote it, so the correction writes back the
  // faulty record and not that one.
  EXPECT_EQ(written, loaded);
  EXPECT_EQ(FixtureLeague::ReadRecord<PlayerRecord>(player::kFileName, 4), league.Player(4));
}

}  // namespace
}  // namespace halvar::league
