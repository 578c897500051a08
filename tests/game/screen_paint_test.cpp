// The painted texts of the game screen: title, wind, line score, chance
// grid, statistics grids, remark and phrase, the picture test, the marker
// offsets and the panel sizes.
#include <gtest/gtest.h>

#include <tuple>

#include <filesystem>
#include <fstream>

#include "game/park_drawing.h"
#include "game/screen_paint.h"
#include "game/screen_paint_markers.h"
#include "game/screen_paint_panels.h"
#include "platform/display_random.h"
#include "records/park_layout_record.h"

namespace halvar::game {
namespace {

// Checks the text and layout functions behind the game screen by filling plain input structs and
// comparing whole strings or exact coordinates, so a changed blank or a shifted twip fails a case.
// Many tests walk a table whose rows differ from a common input by a field or two, and stream the
// row's label into the failure. The remark and fatigue tests depend on random draws: they queue
// the draws, call the function and then clear the queue, because the queue lives outside the test.
// The picture test writes real files of chosen lengths into a temporary folder and removes it at
// the end. The constant itself is the UTF-8 degree sign, two bytes long.
const std::string kDeg = "\xC2\xB0";

// Starting point for the title table: side 0 is the visitors, side 1 the home club. The trailing
// blanks on "Boston" and on the park's name are part of the test, since the expected titles carry
// neither padding; the three blanks before the temperature are there even for a park name without
// any.
TitleInput BaseTitle() {
  TitleInput t;
  t.side = {TitleSide{"Boston         ", 40, 32}, TitleSide{"Detroit", 38, 35}};
  t.dateCaption = "July 4 - Day";
  t.parkName = "Lakeside Field   ";
  t.temperature = 78;
  t.windSpeed = 12;
  t.windDirection = "Out to CF";
  t.precipitation = "None";
  t.skyCondition = "Clear";
  return t;
}

TEST(GameTitle, ReadsAsTheGameStands) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing. A
    // lambda with a capture would not convert to this type.
    void (*change)(TitleInput&);
    std::string expected;
  };
  // Besides the values, the expected strings fix the separators: one blank in front of the
  // visitors, two after the "@", and a comma before each weather part that is shown. The failure
  // message names the row by its first member.
  const Case cases[] = {
      {"plain", [](TitleInput&) {},
       " Boston (40-32) @  Detroit (38-35)   July 4 - Day       Lakeside Field   78" + kDeg +
           ", Clear, winds 12 mph Out to CF"},
      {"second game, park effects",
       [](TitleInput& t) {
         // The winner of the first game is named first, here the home side with 5 to 3. Park
         // factors are shown as their distance from 100, with a sign unless it is zero: 104 gives
         // +4%, 112 gives +12%, 98 gives -2% and 100 gives 0%.
         t.doubleheaderSecond = true;
         t.firstGameVisitorRuns = 3;
         t.firstGameHomeRuns = 5;
         t.parkEffects = true;
         t.effectsSeason = 1968;
         t.avgLeft = 104;
         t.hrLeft = 112;
         t.avgRight = 98;
         t.hrRight = 100;
       },
       "Game 2     Boston (40-32) @  Detroit (38-35)   July 4 - Day       Lakeside Field     (Game 1:  Detroit 5, Boston 3)   78" +
           kDeg + ", Clear, winds 12 mph Out to CF          1968 Lakeside Field Effects: LHB Avg +4%  HR +12% , RHB Avg -2%  HR 0% "},
      {"a tied first game names the home side first",
       [](TitleInput& t) {
         // Equal scores leave no winner to put first, so this row pins the order for a tie.
         t.doubleheaderSecond = true;
         t.firstGameVisitorRuns = 4;
         t.firstGameHomeRuns = 4;
       },
       "Game 2     Boston (40-32) @  Detroit (38-35)   July 4 - Day       Lakeside Field     (Game 1:  Detroit 4, Boston 4)   78" +
           kDeg + ", Clear, winds 12 mph Out to CF"},
      {"no records yet, calm, no sky",
       [](TitleInput& t) {
         // With no wins and losses on either side the brackets go too, rather than reading (0-0).
         // An empty sky condition takes its comma with it, so "winds calm" follows the temperature
         // directly.
         t.side[0].wins = t.side[0].losses = t.side[1].wins = t.side[1].losses = 0;
         t.windSpeed = 0;
         t.skyCondition.clear();
       },
       " Boston @  Detroit   July 4 - Day       Lakeside Field   78" + kDeg + ", winds calm"},
      {"playoff, dome", [](TitleInput& t) {
         // Two rules meet here. A playoff game drops the season records although the base input
         // still has 40-32 and 38-35, and a dome ends the weather after the temperature although
         // the sky is still "Clear" and the wind still 12.
         t.playoff = true;
         t.windDirection = "Dome";
         t.precipitation = "Dome";
       },
       " Boston @  Detroit   July 4 - Day       Lakeside Field   78" + kDeg},
      {"rain", [](TitleInput& t) { t.precipitation = "Light Rain"; },
       " Boston (40-32) @  Detroit (38-35)   July 4 - Day       Lakeside Field   78" + kDeg +
           ", Clear, winds 12 mph Out to CF, Light Rain"},
      {"the reset's mark for no weather drawn yet is no temperature of -1", [](TitleInput& t) { t.temperature = -1; },
       " Boston (40-32) @  Detroit (38-35)   July 4 - Day       Lakeside Field"},
      {"0 degrees chosen in the preferences is the game's temperature, told with its wind",
       [](TitleInput& t) { t.temperature = 0; },
       " Boston (40-32) @  Detroit (38-35)   July 4 - Day       Lakeside Field   0" + kDeg +
           ", Clear, winds 12 mph Out to CF"},
      {"the park's effects before the game's weather is drawn",
       [](TitleInput& t) {
         // The mark -1 suppresses the whole weather part, wind and sky included, but not the park
         // effects, which follow the park's name directly. Factors this row leaves unset read as
         // 0%.
         t.temperature = -1;
         t.parkEffects = true;
         t.effectsSeason = 1975;
         t.avgLeft = 104;
       },
       " Boston (40-32) @  Detroit (38-35)   July 4 - Day       Lakeside Field          1975 Lakeside Field Effects: LHB Avg +4%  HR 0% , RHB Avg 0%  HR 0% "},
      {"the park's name of the home club's season, the table's in the effects",
       [](TitleInput& t) {
         // One title carries two names for the same park: the name in the game line depends on the
         // park's number and the home club's season, the one in front of "Effects" is the input's
         // parkName unchanged.
         t.parkIndex = 147;
         t.parkName = "Jack Murphy Stadium";
         t.homeSeason = 1975;
         t.parkEffects = true;
         t.effectsSeason = 1975;
       },
       " Boston (40-32) @  Detroit (38-35)   July 4 - Day       San Diego Stadium   78" + kDeg +
           ", Clear, winds 12 mph Out to CF          1975 Jack Murphy Stadium Effects: LHB Avg 0%  HR 0% , RHB Avg 0%  HR 0% "},
  };
  // Each row starts from a fresh base input, so changes made by one row cannot reach the next.
  for (const Case& c : cases) {
    TitleInput t = BaseTitle();
    c.change(t);
    EXPECT_EQ(GameTitle(t), c.expected) << c.name;
  }
  // The letter "N" becomes " - Night". An empty code leaves the date alone, without a dangling
  // dash.
  EXPECT_EQ(DateCaption("April", 12, "N"), "April 12 - Night");
  EXPECT_EQ(DateCaption("April", 12, ""), "April 12");
  EXPECT_EQ(EffectsSeason(1968, 1967), 1967);
  EXPECT_EQ(EffectsSeason(1968, 1968), 1968);
  // Park 10 changes its name between 1961 and 1962, so both sides of the boundary are tested.
  // Parks 24 and 3 have no other name for these seasons and return the name passed in, cut of its
  // trailing blanks. The tuples must all deduce to one type for the braced list to compile, hence
  // int, int and a string literal throughout.
  for (const auto& [park, season, name] : {std::tuple{10, 1961, "Briggs Stadium"}, std::tuple{10, 1962, "Tiger Stadium"},
                                           std::tuple{24, 1980, "Lakeside Field"}, std::tuple{3, 1927, "Lakeside Field"}})
    EXPECT_EQ(ParkNameInSeason(park, season, "Lakeside Field  "), name) << park << " " << season;
  // San Diego's park goes by its table name, whatever its number.
  EXPECT_EQ(ParkNameInSeason(147, 1980, "Jack Murphy Stadium"), "San Diego Stadium");
  // 1980 is the last season under the older name and 1981 the first under the name passed in. The
  // 1975 row of the title table falls on the earlier side.
  EXPECT_EQ(ParkNameInSeason(147, 1981, "Jack Murphy Stadium"), "Jack Murphy Stadium");
}

TEST(WindCaption, ShortensTheDirection) {
  struct Case {
    int speed;
    const char* direction;
    const char* precipitation;
    const char* expected;
  };
  // The carriage return splits the caption into a direction line and a speed line. A speed of 0
  // gives "Calm" whatever the direction, and a dome shows its one word although the speed is 9. A
  // direction without a short form, such as "Swirling", leaves the first line empty but keeps the
  // return, so the speed stays on the second line.
  const Case cases[] = {{0, "Out to CF", "None", "Calm"},         {12, "Out to LCF", "None", "Out LCF\r12 mph"},
                        {7, "In from RF", "None", "In RF\r7 mph"}, {5, "Left to Right", "None", "L to R\r5 mph"},
                        {5, "Right to Left", "None", "R to L\r5 mph"}, {9, "Dome", "Dome", "Dome"},
                        {4, "Swirling", "None", "\r4 mph"}};
  for (const Case& c : cases) EXPECT_EQ(WindCaption(c.speed, c.direction, c.precipitation), c.expected) << c.direction;
}

// Batting side 1 means the top of the inning, with the visitors at bat, and 2 the bottom. The
// two-letter nickname is set on purpose: a test below expects the city in its place.
ScoreboardInput Board(int inning, int battingSide) {
  ScoreboardInput in;
  in.inning = inning;
  in.battingSide = battingSide;
  in.side[0].city = "Boston";
  in.side[1].city = "Detroit";
  in.side[1].nickname = "Ty";
  // Runs are indexed by the inning number itself: element 2 turns up in the column of the second
  // inning and element 0 is no inning. Twenty elements therefore reach the nineteenth inning,
  // enough for the whole block from 10 to 18.
  in.side[0].runsByInning.assign(20, 0);
  in.side[1].runsByInning.assign(20, 0);
  return in;
}

TEST(Scoreboard, InningBlocksAndCells) {
  // The tenth inning turns the board to its second block, innings 10 to 18. The headings keep only
  // the last digit, 0 to 8, while scoreGridInnings holds the full number for each column.
  ScoreboardInput in = Board(10, 1);
  in.side[0].runsByInning[2] = 12;
  in.side[0].runs = 12;
  ScoreboardCells out = PaintScoreboardCells(in);
  // Columns 4 and 8 stand between the groups of three innings. Position i therefore lands in
  // column i + 1 + i / 3 in whole numbers: i = 5 gives 5 + 1 + 1 = 7, and i = 8 gives 8 + 1 + 2 =
  // 11.
  const int columns[9] = {1, 2, 3, 5, 6, 7, 9, 10, 11};
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(out.cell[0][static_cast<std::size_t>(columns[i])], std::to_string(i)) << i;
    EXPECT_EQ(out.scoreGridInnings[static_cast<std::size_t>(columns[i])], 10 + i);
  }
  EXPECT_EQ(out.cell[0][0], "Inning:10");
  // The total still reads 12 although those runs came in the second inning, which this block no
  // longer shows. Unlike an inning's cell, this column takes two digits.
  EXPECT_EQ(out.cell[1][13], "12");
  // The top of the tenth: the visitors' cell empty until they score, the home side's empty.
  EXPECT_EQ(out.cell[1][1], "");
  EXPECT_EQ(out.cell[2][1], "");

  in = Board(3, 2);
  in.side[0].runsByInning[2] = 12;
  out = PaintScoreboardCells(in);
  // An inning's cell holds a single character, so 12 runs in one inning appear as a star.
  EXPECT_EQ(out.cell[1][2], "*");
  EXPECT_EQ(out.cell[1][3], "0");   // the visitors' half of the third is over
  EXPECT_EQ(out.cell[2][3], "");    // the home side has not scored yet
  EXPECT_EQ(out.cell[2][5], "");    // an inning to come
  EXPECT_EQ(out.cell[2][0], "Detroit");  // a two-letter nickname is not used
  EXPECT_EQ(out.cell[1][16], "  0");

  in = Board(9, 1);
  // Nine is the last inning of the first block; the board turns over at 10, as tested above, not
  // at 9.
  out = PaintScoreboardCells(in);
  EXPECT_EQ(out.cell[0][1], "1");
  EXPECT_EQ(out.cell[0][11], "9");

  // The half-inning at bat shows no 0, the game over or not: in the bottom
  // of the ninth the visitors' 0 shows and the home side's scoreless half is
  // empty; in the top the visitors' is empty until they score.
  for (const int last : {2, 1}) {
    SCOPED_TRACE(last);
    in = Board(9, last);
    out = PaintScoreboardCells(in);
    EXPECT_EQ(out.cell[1][11], last == 2 ? "0" : "");
    EXPECT_EQ(out.cell[2][11], "");
  }
}

TEST(Scoreboard, StyleRecordsLobAndLights) {
  ScoreboardInput in = Board(4, 1);
  in.side[0].wins = 40;
  in.side[0].losses = 32;
  in.records = true;
  // Style 1 is the small board: shorter captions, and columns 1 to 12 squeezed to zero width,
  // which removes the innings and the gaps between them. The cells outside those columns keep
  // their numbers, so callers address both styles alike.
  in.style = 1;
  in.outs = 3;
  in.balls = 2;
  in.strikes = 1;
  ScoreboardCells small = PaintScoreboardCells(in);
  EXPECT_EQ(small.cell[0][0], "Inn: 4");
  EXPECT_EQ(small.cell[1][0], "Boston 40-32");
  EXPECT_EQ(small.ballsCaption, "B:");
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(small.width[static_cast<std::size_t>(c)], 0) << c;
  // The pattern reads as three ball lights from entry 1, two strike lights from entry 4 and two
  // out lights from entry 6, with entry 0 dark. Two balls light 1 and 2, one strike lights 4, and
  // three outs can light no more than 6 and 7.
  const std::array<bool, 8> lit{false, true, true, false, true, false, true, true};
  EXPECT_EQ(small.light, lit);
  // The playoff flag wins over the request for records, which is still set.
  in.playoff = true;
  EXPECT_EQ(PaintScoreboardCells(in).cell[1][0], "Boston");

  ScoreboardInput large = Board(4, 1);
  // The sum is name column, nine innings, three gaps, three total columns, the left-on-base column
  // and a border: 1950 + 2250 + 210 + 1155 + 520 + 40 = 6125 twips. Switching left-on-base off
  // takes away its 520 and nothing else, leaving 5605. Style 0 hides the board altogether.
  const double withLob = PaintScoreboardCells(large).gridWidth;
  EXPECT_EQ(withLob, 1950 + 9 * 250 + 3 * 70 + 3 * 385 + 520 + 40);
  large.lob = false;
  EXPECT_EQ(PaintScoreboardCells(large).gridWidth, withLob - 520);
  large.style = 0;
  EXPECT_FALSE(PaintScoreboardCells(large).visible);
}

TEST(ChanceGrid, CellsAsTheGridWritesThem) {
  // Chances are counted per 1000 plate appearances. The average divides hits by at bats, that is
  // 1000 less walks and hit batsmen: 242 / (1000 - 110 - 10) = 242 / 880 = .275. The other cells
  // are percentages of the full 1000, so 31 home runs read 3.1% and 5 doubles .5%, without a
  // leading zero.
  ChanceValues v;
  v.hits = 242;
  v.walks = 110;
  v.hitByPitch = 10;
  v.doubles = 5;
  v.triples = 0;
  v.homeRuns = 31;
  v.strikeouts = 150;
  ChanceGridText t = ChanceGridTexts(v, false, 0, 0);
  ASSERT_TRUE(t.ok);
  const std::array<std::string, 6> values{".275 ", ".5% ", ".0% ", "3.1% ", "11.0% ", "15.0% "};
  EXPECT_EQ(t.value, values);
  EXPECT_EQ(t.label[4], "    BB");
  // The upper bound: 880 hits in 880 at bats give 1.000, the one average here with a digit before
  // the point.
  v.hits = 880;
  EXPECT_EQ(ChanceGridTexts(v, false, 0, 0).value[0], "1.000 ");
  // 990 walks and 10 hit batsmen use up the full 1000 and leave no at bats to divide by. The
  // function reports this through ok instead of returning an average, so callers must look at ok
  // before they show the cells.
  v.walks = 990;
  EXPECT_FALSE(ChanceGridTexts(v, false, 0, 0).ok);

  // Pitch by pitch with two strikes and three balls half the strike chance ends at bats.
  ChanceValues p;
  p.hits = 40;
  p.inPlayShare = 0.2;
  p.strikeShare = 0.5;
  p.walks = 100;
  p.strikeouts = 100;
  // In this mode the last two rows change meaning along with their labels: they show the chance of
  // a ball and of a strike on the next pitch, not of a walk and a strikeout.
  ChanceGridText pb = ChanceGridTexts(p, true, 3, 2);
  EXPECT_EQ(pb.label[4], "  Ball");
  EXPECT_EQ(pb.label[5], "Strike");
  // not in play 800, strike 400, ball 400; ending 160 + 200 = 360.
  EXPECT_EQ(pb.value[0], ".111 ");
  // 400 balls in 1000 pitches.
  EXPECT_EQ(pb.value[4], "40.0% ");
  // With one strike on the batter another strike does not end the at bat, so the 200 drops out of
  // the divisor and 160 remains: 40 / 160 = .250, against 40 / 360 = .111 with two strikes.
  EXPECT_EQ(ChanceGridTexts(p, true, 3, 1).value[0], ".250 ");
}

// Both default lists have thirteen entries, the last two empty. An empty code adds neither heading
// nor cell, so the expected headers end right after the eleventh column.
const std::vector<std::string> kDefaultBatter{"Avg", "AB", "H", "2B", "3B", "HR", "Rbi", "R", "SB", "GIDP", "OPS", "", ""};
const std::vector<std::string> kDefaultPitcher{"ERA", "W", "L", "Sv", "IP", "H", "HR", "BB", "K", "WHIP", "Avg", "", ""};

TEST(BatterGrid, HeaderAndCells) {
  EXPECT_EQ(BatterGridHeader(kDefaultBatter),
            "          Avg  AB   H 2B 3B HR Rbi   R  SB GIDP   OPS");
  // "----" takes no space; an unknown code shows in the header but adds no cell.
  const std::vector<std::string> odd{"----", "Avg", "XYZ", "h"};
  // The heading is printed as the user wrote it, but the code is matched without regard to case:
  // "h" stays small in the header and still brings the hits, 57, in the row.
  EXPECT_EQ(BatterGridHeader(odd), "          AvgXYZ   h");
  BatterLine line;
  line.atBats = 200;
  line.hits = 57;
  line.averageText = ".285";
  EXPECT_EQ(BatterGridRow("Real   ", odd, line), "Real     .285  57");

  struct Case {
    const char* code;
    BatterLine line;
    const char* cell;
  };
  // Figures chosen for their width: averages from 1.000 up need a digit before the point, those
  // below drop the zero, and both must fill the same cell.
  BatterLine one;
  one.atBats = one.hits = one.homeRuns = 1;
  one.averageText = "1.000";
  one.onBaseText = "1.000";
  one.sluggingText = "4.000";
  BatterLine ops1;
  ops1.onBaseText = ".400";
  ops1.sluggingText = ".600";
  BatterLine ops856;
  ops856.onBaseText = ".356";
  ops856.sluggingText = ".500";
  BatterLine pa;
  pa.atBats = 10;
  pa.walks = 2;
  pa.sacrificeHits = 1;
  pa.sacrificeFlies = 1;
  // OPS is added up from the two texts: 1.000 + 4.000 = 5.000, .400 + .600 = exactly 1.000, and
  // .356 + .500 = .856. Plate appearances are at bats plus walks and both kinds of sacrifice, 10 +
  // 2 + 1 + 1 = 14. "AVG" and "Slug" show again that case does not matter.
  const Case cases[] = {{"AVG", one, " 1.000"},  {"SLUG", one, " 4.000"},  {"OPS", one, " 5.000"},
                        {"OPS", ops1, " 1.000"}, {"OPS", ops856, "  .856"}, {"PA", pa, "  14"},
                        {"Slug", ops856, "  .500"}};
  for (const Case& c : cases) EXPECT_EQ(BatterGridRow("", {c.code}, c.line), c.cell) << c.code;
}

TEST(BatterGrid, RatingLine) {
  RatingInput r;
  r.averageLeft = " .301";
  r.averageRight = ".288";
  // The stored bunt ratings come out without their hundred: 105 is shown as 5 and 108 as 8. With
  // the bases empty the line shows the rating for a bunt hit, with runners on the one for a
  // sacrifice.
  r.buntHitStored = 105;
  r.buntSacStored = 108;
  r.hitAndRun = 6;
  // Rounded to one decimal for the line, 5.27 to 5.3.
  r.runsCreatedText = "5.27";
  EXPECT_EQ(RatingLine(r), "L/R .301/.288      Bunt 5      H/R 6      RC27 5.3");
  r.runnersOn = true;
  EXPECT_EQ(RatingLine(r), "L/R .301/.288    Bunt 8      H/R 6      RC27 5.3");
  // For a pitcher at bat the pitch count takes the place of hit-and-run and runs created. The
  // runners are still on, so the bunt figure stays the sacrifice rating, 8.
  r.batterIsPitcher = true;
  r.pitchesThrown = 23;
  r.showEstimate = true;
  r.estimate = 95;
  r.estimateComputed = true;
  EXPECT_EQ(RatingLine(r), "L/R .301/.288      Bunt 8    Pitch Count-23(EPC 95-s)");
}

TEST(PitcherGrid, HeaderAndCells) {
  EXPECT_EQ(PitcherGridHeader(kDefaultPitcher), "          ERA  W  L Sv    IP   H HR  BB   K  WHIP   Avg");
  // A pitcher who has not retired anyone: the rates per inning and per nine innings must come out
  // as zeros instead of dividing by no innings. The bare "0" for the earned run average is also
  // brought to two decimals.
  PitcherLine none;
  none.eraText = "0";
  none.inningsText = " 0.0";
  none.opponentAverageText = ".000";
  EXPECT_EQ(PitcherGridRow("Game   ", {"ERA", "WHIP", "K/9", "W/9", "IP"}, none),
            "Game     0.00  .000   0.0   0.0     0");
  struct Case {
    const char* innings;
    const char* cell;
  };
  // Whole innings lose their ".0", while a part inning keeps its digit, which counts outs: 5.2 is
  // five innings and two outs.
  for (const Case c : {Case{" 6.0", "     6"}, Case{" 5.2", "   5.2"}}) {
    PitcherLine l;
    l.inningsText = c.innings;
    EXPECT_EQ(PitcherGridRow("", {"IP"}, l), c.cell);
  }
  PitcherLine avg;
  // The opponents' average is capped at 1.000, so a text of 1.250 shows the same cell as 1.000.
  for (const char* text : {"1.000", "1.250"}) {
    avg.opponentAverageText = text;
    EXPECT_EQ(PitcherGridRow("", {"avg"}, avg), " 1.000") << text;
  }
  EXPECT_EQ(PitcherGridRow("", {"-----", "sv"}, PitcherLine{}), "  0");
  // Takes earned runs and outs: 27 outs are nine innings, so 2 runs give an average of 2. One run
  // with no outs gives "0", as there is nothing to divide by.
  EXPECT_EQ(PlayoffEraText(2, 27), "2");
  EXPECT_EQ(PlayoffEraText(1, 0), "0");
  EXPECT_EQ(ColumnKey(" Sv "), "SV");
}

// Every remark draws its six numbers, whichever applies.
std::string Remark(const MilestoneInput& in, std::initializer_list<int> draws) {
  // The draws must be queued before the call, and clearing afterwards keeps leftovers from feeding
  // a later test. The position in the list matters, since each draw belongs to one remark.
  platform::QueueDisplayDraws(draws);
  std::string text = MilestoneRemark(in);
  platform::ClearQueuedDisplayDraws();
  return text;
}

TEST(MilestoneRemark, LastApplicableRemarkShows) {
  MilestoneInput big;
  big.batterName = "Gehrig         ";
  big.todayHits = 3;
  big.todayRunsBattedIn = 3;
  // Both the 3 hits and the 3 runs batted in earn a remark, and the hits win because a later
  // remark replaces an earlier one. This list of draws, 30, 3, 30, 3, 5, 3, is the neutral one:
  // remarks that depend on luck need a 1 in their own place instead.
  EXPECT_EQ(Remark(big, {30, 3, 30, 3, 5, 3}), " Gehrig: 3 hits today ");

  MilestoneInput homers;
  homers.batterName = "Ruth";
  homers.seasonHomeRuns = 29;
  // 29 home runs are too few even though the fourth draw, the one for home runs, is a 1. With 61
  // the same draw brings the remark, and the playoff flag silences it again.
  EXPECT_EQ(Remark(homers, {30, 3, 1, 1, 5, 3}), "");
  homers.seasonHomeRuns = 61;
  EXPECT_EQ(Remark(homers, {30, 3, 30, 1, 5, 3}), " Ruth: 61 HR's on the season ");
  homers.playoff = true;
  EXPECT_EQ(Remark(homers, {30, 3, 30, 1, 5, 3}), "");

  MilestoneInput streak;
  streak.batterName = "Sisler";
  // The fifth draw belongs to the hitting streak. A hit today silences the remark although the
  // streak and the draw are unchanged.
  streak.hitStreak = 7;
  EXPECT_EQ(Remark(streak, {30, 3, 30, 3, 1, 3}), " Sisler: 7 game hitting streak ");
  streak.todayHits = 1;
  EXPECT_EQ(Remark(streak, {30, 3, 30, 3, 1, 3}), "");

  MilestoneInput runner;
  runner.batterName = "Lazzeri";
  runner.runnerName = "Combs";
  runner.runnerSeasonSteals = 28;
  // The steals remark names the runner, not the batter, and needs him alone on first; without that
  // flag the same 28 steals and the same draws give nothing.
  runner.runnerOnFirstAlone = true;
  EXPECT_EQ(Remark(runner, {1, 1, 30, 3, 5, 3}), " Combs: 28 steals on the season ");
  runner.runnerOnFirstAlone = false;
  EXPECT_EQ(Remark(runner, {1, 1, 30, 3, 5, 3}), "");

  MilestoneInput rbi;
  rbi.batterName = "Meusel";
  rbi.seasonRunsBattedIn = 99;
  EXPECT_EQ(Remark(rbi, {30, 3, 30, 3, 5, 3}), "");
  // 99 runs batted in are worth a remark once somebody is on base to be driven in. No lucky draw
  // is needed: the neutral list serves both calls.
  rbi.runners = 1;
  EXPECT_EQ(Remark(rbi, {30, 3, 30, 3, 5, 3}), " Meusel: 99 RBI's on the season ");

  MilestoneInput winning;
  winning.batterName = "Goslin";
  // Bottom of the ninth, 2 to 3, one runner on: a home run would make it 4 and win. At 2 to 4 it
  // would only tie, and the remark stays away. It also needs the sixth draw to be 1, as the call
  // with a 2 shows.
  winning.gameWinningRbi = 1;
  winning.runners = 1;
  winning.inning = 9;
  winning.battingSide = 2;
  winning.battingRuns = 2;
  winning.fieldingRuns = 3;
  EXPECT_EQ(Remark(winning, {30, 3, 30, 3, 5, 1}), " Goslin: 1 game winning RBI on the season ");
  EXPECT_EQ(Remark(winning, {30, 3, 30, 3, 5, 2}), "");
  winning.fieldingRuns = 4;
  EXPECT_EQ(Remark(winning, {30, 3, 30, 3, 5, 1}), "");
}

TEST(FatiguePhrase, WhenAPhraseIsDue) {
  struct Case {
    int estimate, pitches, inning;
    bool computer;
    int balls;
    bool due;
  };
  // With an estimate of 90 the phrase becomes due at 60 pitches and not at 59. The last three rows
  // have 80 pitches, enough by that measure, and each fails for one other reason: the first
  // inning, a computer manager in the field, or a ball already thrown to the batter.
  const Case cases[] = {{160, 120, 5, false, 0, true},  {90, 60, 5, false, 0, true},  {90, 59, 5, false, 0, false},
                        {90, 80, 1, false, 0, false},   {90, 80, 5, true, 0, false},  {90, 80, 5, false, 1, false}};
  for (const Case& c : cases) {
    FatigueInput in;
    in.estimate = c.estimate;
    in.pitches = c.pitches;
    in.inning = c.inning;
    in.fieldingComputer = c.computer;
    in.pitchByPitch = true;
    in.balls = c.balls;
    EXPECT_EQ(FatiguePhraseDue(in), c.due) << c.estimate << " " << c.pitches;
  }
}

TEST(FatiguePhrase, TiersAtTheirBounds) {
  struct Case {
    int margin;
    const char* words;
  };
  // Draws all 2 (no replacement), so each tier shows its first words.
  const Case cases[] = {{15, "is very tired"}, {14, "is tired"}, {4, "is tired"},   {3, "may be tired"},
                        {-3, "may be tired"},  {-4, "is okay"},  {-20, "is okay"}, {-21, "is strong"}};
  for (const Case& c : cases) {
    platform::QueueDisplayDraws({2, 2, 2, 2, 2, 2, 2});
    EXPECT_EQ(FatigueWords(c.margin, 100, 100, "looks "), c.words) << c.margin;
    platform::ClearQueuedDisplayDraws();
  }
  FatigueInput in;
  in.estimate = 90;
  in.pitches = 100;
  in.inning = 6;
  in.lastName = "Hoyt  ";
  // Verb "looks " (8), no jitter (2), m = 10: "is tired", then the verb form (1), no gas (2).
  platform::QueueDisplayDraws({8, 2, 1, 2});
  FatigueLabel label = PaintFatigue(in);
  platform::ClearQueuedDisplayDraws();
  EXPECT_TRUE(label.visible);
  EXPECT_EQ(label.caption, " Hoyt looks tired. ");
  // Shown once, it stays while the half-inning is clean; the first out hides it.
  in.labelVisible = true;
  EXPECT_TRUE(PaintFatigue(in).keep);
  in.outs = 1;
  EXPECT_FALSE(PaintFatigue(in).visible);
}

TEST(PictureTest, NamesAndLengths) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "halvar-picture-test";
  std::filesystem::create_directories(folder);
  // Writes a file of exactly the given length. The stream is a temporary, closed at the end of the
  // statement, so the bytes are on disk before the picture test looks at them.
  const auto write = [&](const char* name, std::size_t bytes) {
    std::ofstream(folder / name, std::ios::binary) << std::string(bytes, 'x');
  };
  write("Jim_.jpg", 100);
  write("J.jpg", 100);
  write("Ten_Bytes.jpg", 10);
  write("Eleven_Byte.jpg", 11);
  write("Logo49.gif", 49);
  write("Logo50.gif", 50);
  write("Babe_Ruth.WMF", 100);
  write("Babe_Ruth.jpeg", 100);
  struct Case {
    const char* name;
    PictureKind kind;
    bool passes;
  };
  // The bounds come in pairs: a player's picture needs more than 10 bytes, a team logo at least
  // 50. "Jim_" and "J" have 100 bytes, so it is their names that fail. A metafile will do for a
  // batter but not for a fielder, and blanks around a name are cut before the file is looked up.
  const Case cases[] = {{"Jim_.jpg", PictureKind::Batter, false},      {"J.jpg", PictureKind::Batter, false},
                        {"Ten_Bytes.jpg", PictureKind::Runner, false}, {"Eleven_Byte.jpg", PictureKind::Runner, true},
                        {"Logo49.gif", PictureKind::TeamLogo, false},  {"Logo50.gif", PictureKind::TeamLogo, true},
                        {"Babe_Ruth.WMF", PictureKind::Batter, true},  {"Babe_Ruth.WMF", PictureKind::Fielder, false},
                        {"Babe_Ruth.jpeg", PictureKind::Fielder, true}, {"../Logo50.gif", PictureKind::Uniform, false},
                        {"Missing.jpg", PictureKind::Batter, false},   {"  Eleven_Byte.jpg ", PictureKind::Batter, true}};
  for (const Case& c : cases) EXPECT_EQ(PicturePasses(c.name, c.kind, folder), c.passes) << c.name;
  // The same file, name and kind pass in the table above, where the last argument is left at its
  // default; 0 turns the answer around.
  EXPECT_FALSE(PicturePasses("Babe_Ruth.jpeg", PictureKind::Fielder, folder, 0));
  // Whether a picture can be drawn is a separate question, answered from the name alone: the
  // metafile that passes for a batter is not drawable.
  EXPECT_FALSE(PictureDrawable("Babe_Ruth.WMF"));
  EXPECT_TRUE(PictureDrawable("Babe_Ruth.jpg"));
  // The checks above use EXPECT, which carries on after a failure, so the folder is removed even
  // when a row fails.
  std::filesystem::remove_all(folder);
}

TEST(Alignment, OffsetsByAlignmentAndBatter) {
  struct Case {
    const char* name;
    int position;
    const char* infield;
    const char* outfield;
    int outs;
    bool full;
    char bats, throws;
    int type;
    bool matchUp;
    double dx, dy;
  };
  // Positions are the scorer's numbers, 1 the pitcher to 9 the right fielder; positive dx is
  // toward first base, positive dy toward the plate. A switch hitter takes the side opposite the
  // pitcher's arm: against a lefty he bats right and the shortstop moves 400 toward third, against
  // a righty he bats left and the shift is 600 the other way. Without a match-up the batted ball
  // type is ignored.
  const Case cases[] = {
      {"normal, one out", 4, "NORMAL", "NORMAL", 1, false, 'R', 'R', 0, false, 0, 0},
      {"normal, no out", 1, "NORMAL", "NORMAL", 0, false, 'R', 'R', 0, false, 0, -50},
      {"normal, full screen", 2, "NORMAL", "NORMAL", 2, true, 'R', 'R', 0, false, 0, -66},
      {"in, full screen", 3, "IN", "NORMAL", 1, true, 'R', 'R', 0, false, -2128, 1130},
      {"no doubles, third base", 5, "NORMAL", "NO-DOUBLES", 1, false, 'R', 'R', 0, false, -300, 0},
      {"no doubles, first base", 3, "NORMAL", "NO-DOUBLES", 1, false, 'R', 'R', 0, false, 300, 0},
      {"dead pull lefty, in", 4, "IN", "NORMAL", 1, false, 'L', 'R', 2, true, 1200, 700},
      {"first base stays against a righty", 3, "NORMAL", "NORMAL", 1, false, 'R', 'R', 2, true, 0, 0},
      {"switch hitter against a lefty", 6, "NORMAL", "NORMAL", 1, false, 'S', 'L', 1, true, -400, 0},
      {"switch hitter against a righty", 6, "NORMAL", "NORMAL", 1, false, 'S', 'R', 1, true, 600, 0},
      {"no match-up, no shift", 6, "NORMAL", "NORMAL", 1, false, 'L', 'R', 1, false, 0, 0},
      {"the catcher never shifts", 2, "NORMAL", "NORMAL", 1, false, 'L', 'R', 2, true, 0, 0},
      {"case matters", 3, "in", "NORMAL", 1, false, 'R', 'R', 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    AlignmentInput in;
    // The words are turned into enum values first, and that step is strict about case: "in" is not
    // taken for "IN", so the row "case matters" ends with no offset.
    in.infield = engine::InfieldAlignOfWord(c.infield);
    in.outfield = engine::OutfieldAlignOfWord(c.outfield);
    in.outs = c.outs;
    in.fullScreen = c.full;
    in.batterBats = c.bats;
    in.pitcherThrows = c.throws;
    in.battedBallType = c.type;
    in.matchUp = c.matchUp;
    // The function adds to the position it is given, so starting from zero makes the result the
    // offset itself.
    double dx = 0, dy = 0;
    ApplyAlignment(c.position, in, dx, dy);
    EXPECT_EQ(dx, c.dx) << c.name;
    EXPECT_EQ(dy, c.dy) << c.name;
  }
  // 66.5 rounds to the even neighbour: 66 down from 0, and 67 from an odd start.
  AlignmentInput full;
  full.fullScreen = true;
  // 1 - 66.5 = -65.5, which rounds to the even -66. Rounding the offset on its own before adding
  // would give -65, so the starting value decides the outcome.
  double x = 0, y = 1;
  ApplyAlignment(1, full, x, y);
  EXPECT_EQ(y, -66);
}

// A park whose fielders all stand at its middle.
records::ParkRecord FieldersAtTheMiddle() {
  records::ParkRecord park;
  // The record counts fielders from 1, while the markers placed from it are indexed from 0: the
  // second baseman is number 4 here and fielder[3] below.
  for (int i = 1; i <= 9; ++i) {
    park.Set(records::park::FielderX, i, 50);
    park.Set(records::park::FielderY, i, 50);
  }
  return park;
}

TEST(FieldMarkers, PlacedFromThePercentLayout) {
  records::ParkRecord park = FieldersAtTheMiddle();
  namespace p = records::park;
  park.Set(p::RunnerX, 1, 99);
  park.Set(p::RunnerY, 1, 60);
  park.Set(p::BatterX, 1, 50);
  park.Set(p::BatterX, 2, 45);
  park.Set(p::FenceDistance, 1, 0);
  park.Set(p::FieldPhotoSize, 2);
  // Left, top, width and height in twips. A percentage is taken of the width or height and added
  // to the left or top edge: 60 percent down is 500 + 4800 = 5300.
  const Rect image{1000, 500, 10000, 8000};
  MarkerSettings s;
  AlignmentInput a;
  a.outs = 1;
  // Holding moves the first baseman away from his own place at the middle to the runner's label on
  // first; the other fielders stay where the layout puts them.
  a.holding = true;
  a.matchUp = false;
  const FieldMarkers m = PlaceFieldMarkers(park, image, s, a);
  // A runner label near the right edge is pulled in with the hold label beside it
  // (a label not painted yet at its least width, 275).
  EXPECT_EQ(m.runner[0].left, 1000 + 10000 - 275 - 200 - 20);
  EXPECT_EQ(m.runner[0].top, 500 + 4800);
  // The first baseman holding sits just above the runner's label.
  EXPECT_EQ(m.fielder[2].top, m.runner[0].top - m.runner[0].height - 20);
  EXPECT_EQ(m.fielder[3].top, 500 + 4000 - 162 + 100);
  // The label starts 410 left of its anchor, 1000 + 5000. In the line before, 162 is half the
  // label's height of 324, which centres it on the anchor before the 100 is added.
  EXPECT_EQ(m.fielder[3].left, 1000 + 5000 - 410);
  EXPECT_EQ(m.leftBatterBoxX, 6000);
  EXPECT_EQ(m.rightBatterBoxEdge, 1000 + 4500 + 550);
  EXPECT_EQ(m.fenceCaption[0], " 0 ");
  EXPECT_EQ(m.fenceToolTip[0], " 0 feet to the wall. ");
  // Compared with a tolerance because the product is not a whole number, about 289.17 twips.
  EXPECT_NEAR(m.photoWidth, 10000.0 / 14400 * 694 * 0.75 * 0.8, 1e-9);

  // A layout of zeros puts the markers at the corner: runners 30 twips in,
  // fielders 100 twips down less half their height.
  const FieldMarkers zero = PlaceFieldMarkers(records::ParkRecord{}, image, s, a);
  EXPECT_EQ(zero.runner[1].left, 1000 + 30);
  EXPECT_EQ(zero.runner[1].top, 500);
  EXPECT_EQ(zero.fielder[3].left, 1000 - 410);
  EXPECT_EQ(zero.fielder[3].top, 500 - 162 + 100);
}

// The label widths of every item shown, the border of the pitcher's 200
// wider, the box 140 wider than the text; in the narrow style the box is 340
// and starts half its width right of the anchor; a runner near the right
// edge is pulled in by his label's painted width.
TEST(FieldMarkers, LabelWidthsAndTheRunnerClampFollowTheirShapes) {
  records::ParkRecord park = FieldersAtTheMiddle();
  for (int b = 1; b <= 3; ++b) park.Set(records::park::RunnerX, b, 99);
  const Rect image{1000, 500, 10000, 8000};
  AlignmentInput a;
  a.matchUp = false;
  MarkerSettings s;
  s.lastName = s.throwingArm = s.fieldingPct = true;
  s.labelBorder = 2;
  // The first width is above the least width of 275 and is used as it stands; 0 (nothing painted
  // yet) and 100 are raised to 275. So the first label is pulled in to 11000 - 900 - 220 = 9880
  // and the second to 11000 - 275 - 220 = 10505.
  s.runnerShapeWidth = {900, 0, 100};
  const FieldMarkers m = PlaceFieldMarkers(park, image, s, a);
  EXPECT_EQ(m.fielder[1].width, 2625);
  EXPECT_EQ(m.fielder[0].width, 2825) << "the pitcher's border";
  EXPECT_EQ(m.fielderBox[1].width, 2765);
  EXPECT_EQ(m.fielderBox[1].left, 1000 + 5000 - 410);
  EXPECT_EQ(m.fielder[1].left, m.fielderBox[1].left);
  EXPECT_EQ(m.runner[0].left, 1000 + 10000 - 900 - 200 - 20);
  EXPECT_EQ(m.runner[1].left, 1000 + 10000 - 275 - 200 - 20) << "at least 275";
  EXPECT_EQ(m.runner[2].width, 275);

  // In this style the icon's width, 500, replaces the label's painted 900 in the clamp at the
  // right edge, which gives 10280 for the first runner.
  s.labelStyle = 1;
  s.iconSize = 500;
  const FieldMarkers narrow = PlaceFieldMarkers(park, image, s, a);
  EXPECT_EQ(narrow.fielderBox[1].width, 340);
  EXPECT_EQ(narrow.fielderBox[1].left, 1000 + 5000 + 170);
  EXPECT_EQ(narrow.fielder[1].left, 4994) << "6170 - 2625 / 2 + 137, the half to the even twip";
  EXPECT_EQ(narrow.runner[0].left, 1000 + 10000 - 500 - 200 - 20) << "the icon's width";
}

TEST(ChalkboardMetrics, IconRingAndOffsets) {
  struct Case {
    const char* what;
    int choice, items;
    bool circle;
    double icon, ring;
  };
  const double box = 1865, height = 324;
  // The icon is 375 for the small choice and 1.25 times that with more than one item; the ring is
  // 1.17 times the icon as a circle and 1.25 times as a square. For the first row the ring is
  // 438.75, so it reaches 31.875 left of the text and (438.75 - 291.6) / 2 = 73.575 above it.
  for (const Case& c : {Case{"small icons, a circle", 0, 1, true, 375, 375 * 1.17},
                        Case{"small icons, a square", 0, 0, false, 375, 375 * 1.25},
                        Case{"two items", 0, 2, true, 375 * 1.25, 375 * 1.25 * 1.17},
                        Case{"playing field label", 1, 4, false, box * 1.25, box * 1.25 * 1.25}}) {
    const ChalkboardMetrics m = ChalkboardIconMetrics(c.choice, c.items, c.circle, box, height);
    EXPECT_DOUBLE_EQ(m.iconSize, c.icon) << c.what;
    EXPECT_DOUBLE_EQ(m.markerSize, c.ring) << c.what;
    // The ring centred on the text: as far left of it as it is wider, as
    // far above as it is taller than 0.9 of the label box.
    EXPECT_DOUBLE_EQ(m.ringLeftOfText, (c.ring - c.icon) / 2) << c.what;
    EXPECT_DOUBLE_EQ(m.ringAboveText, (c.ring - 0.9 * height) / 2) << c.what;
  }
}

TEST(ParkDrawing, LayoutStandsOnTheDrawing) {
  // Fences run from the left field corner to the right field corner, with centre field at index 2.
  ParkShape shape;
  shape.fenceFeet = {315, 379, 420, 383, 302};
  shape.fenceHeightFeet = {37, 17, 17, 5, 5};
  const ParkDrawing d = DrawPark(shape);
  // The layout bytes are percentages of the picture, with y growing downward, so "deeper" and
  // "higher" both mean a smaller y. The top of a fence must therefore have a smaller y than its
  // foot.
  const auto b = DrawnLayoutBytes(d);
  namespace lay = records::park_layout;
  // The catcher below the pitcher, the centre fielder deepest, the corners at their fences.
  EXPECT_GT(b[lay::kFielderY + 1], b[lay::kFielderY + 0]);
  EXPECT_LT(b[lay::kFielderY + 7], b[lay::kFielderY + 3]);
  EXPECT_LT(b[lay::kFenceTopY + 2], b[lay::kFenceBottomY + 2]);
  EXPECT_LT(b[lay::kFenceBottomX + 0], 50);
  EXPECT_GT(b[lay::kFenceBottomX + 4], 50);
  // The ten grandstand bytes are held to 2 through 96.
  for (std::size_t k = lay::kGrandstands; k < lay::kGrandstands + 10; ++k) {
    EXPECT_GE(b[k], 2);
    EXPECT_LE(b[k], 96);
  }
  for (const PicturePoint& q : d.fenceTop) {
    EXPECT_GE(q.x, 0);
    EXPECT_LE(q.x, 1);
    EXPECT_GE(q.y, 0);
  }
  // Drawing the same shape a second time must give identical bytes, so nothing random or left over
  // from the first drawing may enter the layout.
  EXPECT_EQ(b, DrawnLayoutBytes(DrawPark(shape)));
}

TEST(PanelSizing, WidthsAndFonts) {
  // Full screen: the measured line plus 100; "Extra Large" 1.16 times the height.
  const PanelSizes medium = SizeGamePanels(14400, 10800, 1, 2, 3000);
  EXPECT_EQ(medium.width, 3100);
  EXPECT_EQ(medium.gridFont, 8);
  const PanelSizes large = SizeGamePanels(14400, 10800, 1, 4, 3000);
  // The 20 twips are a fixed margin that does not grow with the font; only the rest of the height
  // is scaled, so it has to be taken off both sides before comparing.
  EXPECT_NEAR(large.height - 20, 1.16 * (medium.height - 20), 1e-9);
  EXPECT_EQ(large.gridFont, 10);
  // Three-quarter: a third of the window; the grid at least nine tenths of the panel.
  const PanelSizes quarter = SizeGamePanels(14400, 10800, 0, 4, 100);
  EXPECT_EQ(quarter.width, 4915);
  EXPECT_NEAR(quarter.gridWidth, 0.9 * 4915, 1e-9);
  EXPECT_EQ(quarter.gridFont, 11);
  const PanelSizes wide = SizeGamePanels(14400, 10800, 0, 2, 6000);
  EXPECT_EQ(wide.gridWidth, 6000);
  // A line of 6000 is wider than the panel's 4915. The grid keeps its full width and begins left
  // of the panel's edge instead of being cut to fit. The rating line stays at the bottom, ending
  // 20 above the edge.
  EXPECT_LT(wide.gridLeft, 0);
  EXPECT_NEAR(wide.ratingTop + wide.ratingHeight, wide.height - 20, 1e-9);
}

}  // namespace
}  // namespace halvar::game

namespace halvar::game {
namespace {

// The pitcher panel's line of today: the estimate only where the league
// shows it, each count only when above 0, the averages only with at bats
// from both hands.
TEST(PitcherTodayLine, TellsHisDay) {
  struct Case {
    const char* name;
    PitcherTodayInput in;
    const char* expected;
  };
  // The inputs are positional: pitches, whether to show the estimate, the estimate, outs, hits,
  // earned runs, walks, strikeouts, then at bats and hits for left-handed and right-handed
  // batters. An estimate of 98 is told as 95; 20 outs are 6.2 innings and 2 outs just .2; 57 of
  // 200 and 100 of 400 give .285 and .250.
  const Case cases[] = {
      {"first pitch", {}, "Pitches: 0    0.0 IP  "},
      {"estimate shown, rounded down to five", {42, true, 98, 20, 5, 2, 3, 4, 0, 0, 0, 0},
       "Pitches: 42 (95)     6.2 IP   5 H  2 ER  3 BB  4 K"},
      {"averages against both hands", {12, false, 0, 3, 1, 0, 0, 0, 200, 57, 400, 100},
       "Pitches: 12    1.0 IP   1 H    L/R .285 .250"},
      {"no at bats from one hand", {12, false, 0, 3, 0, 0, 0, 0, 0, 0, 400, 100}, "Pitches: 12    1.0 IP  "},
      {"two outs and no whole inning", {9, false, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0}, "Pitches: 9    .2 IP  "},
      {"none allowed, a perfect hand", {12, false, 0, 3, 0, 0, 0, 0, 10, 0, 1, 1}, "Pitches: 12    1.0 IP     L/R .000 1.000"},
  };
  for (const Case& c : cases) EXPECT_EQ(PitcherTodayLine(c.in), c.expected) << c.name;
}

// The name line over the play-by-play box and the pinch hitter's over it.
TEST(NameLine, TellsTheBatterAndHisLine) {
  // Hits come before at bats: 150 / 526 = .285. With the box on the left the same line is moved
  // over by twelve blanks.
  NameLineInput in{false, "Joe", "Sewell", "SS", 150, 526, 12, 47};
  EXPECT_EQ(NameLine(in), "  Joe Sewell SS  .285  12 HR   47 Rbi");
  in.boxOnLeft = true;
  EXPECT_EQ(NameLine(in), std::string(12, ' ') + "  Joe Sewell SS  .285  12 HR   47 Rbi");
  // The average takes five characters in each case, a blank standing where 1.000 has its digit, so
  // the names and figures beside it do not move. No at bats count as .000.
  EXPECT_EQ(NameLineAverage(0, 0), " .000");
  EXPECT_EQ(NameLineAverage(1, 200), " .005");
  EXPECT_EQ(NameLineAverage(2, 2), "1.000");
  // Parts with nothing to tell are left out: no average without at bats, and no home runs or runs
  // batted in at zero.
  EXPECT_EQ(PinchHittingLine(0, 0, 0, 0), "Pinch Hitting  ");
  EXPECT_EQ(PinchHittingLine(1, 4, 0, 0), "Pinch Hitting  .250");
  EXPECT_EQ(PinchHittingLine(3, 10, 1, 4), "Pinch Hitting  .300  1 HR  4 Rbi");
}

}  // namespace
}  // namespace halvar::game

namespace halvar::game {
namespace {

// The runner's label: his rating (three quarters of it when hurt, halves up),
// his jump level or steal chance, cut names, and the out-of-game words.
TEST(RunnerLabelText, TellsHisRunning) {
  // The parameter is auto because every lambda passed in has its own type. Each call builds a new
  // input, rated 7 with a steal chance of 65, before the change is applied.
  const auto label = [](auto change) {
    RunnerLabelInput in;
    in.shortName = "Gehringer, C  ";
    in.rating = 7;
    in.stealChance = 65;
    change(in);
    return RunnerLabelText(in);
  };
  EXPECT_EQ(label([](RunnerLabelInput&) {}), "Gehringer, C 7 J5");
  EXPECT_EQ(label([](RunnerLabelInput& in) { in.goodJump = true; }), "Gehringer, C 7 J6");
  // Three quarters of 7 is 5.25, shown as 5. The jump level does not suffer from the injury.
  EXPECT_EQ(label([](RunnerLabelInput& in) { in.hurt = true; }), "Gehringer, C 5 J5");
  EXPECT_EQ(label([](RunnerLabelInput& in) { in.showStealPercent = true; }), "Gehringer, C 7 65%");
  EXPECT_EQ(label([](RunnerLabelInput& in) { in.hideReal = true; }), "Gehringer, C J5");
  // The name is cut to 14 characters, which leaves one letter of the first name.
  EXPECT_EQ(label([](RunnerLabelInput& in) { in.shortName = "Fitzsimmons, Fr"; }), "Fitzsimmons, F 7 J5");
  EXPECT_EQ(label([](RunnerLabelInput& in) { in.outOfGame = true; }), "Injured!");
  // Both flags are set here, and the ejection is the word that shows.
  EXPECT_EQ(label([](RunnerLabelInput& in) { in.outOfGame = in.ejected = true; }), "Ejected!");
  // Without a good jump a chance of 30 still gives level 0 and 31 already 2. A good jump is no
  // fixed bonus: it adds one level at 65 but three at 95, and lifts even a chance of 10 to 5.
  for (const auto& [chance, good, level] : {std::tuple{30, false, 0}, std::tuple{31, false, 2}, std::tuple{95, false, 6},
                                            std::tuple{95, true, 9}, std::tuple{10, true, 5}, std::tuple{71, true, 7}})
    EXPECT_EQ(JumpLevel(chance, good), level) << chance << (good ? " good" : "");
}

// The box on the runner's icon: his uniform number below 100, else his
// rating (three quarters when hurt), his initials where real figures are
// hidden; the whole runner text in the other style.
TEST(RunnerIconCaption, IsHisNumberRatingOrInitials) {
  struct Case {
    int uniform;
    bool hurt, hideReal, narrowUniform;
    int style;
    const char* caption;
  };
  // The rows set the order of precedence. Style 0 shows the whole text before anything else
  // counts; then a uniform number below 100 wins, even where real figures are hidden, provided
  // narrowUniform is on. Next come the initials, if figures are hidden, and last the rating, 7 or
  // 5 when hurt.
  for (const Case& c : {Case{24, false, false, true, 1, "24"}, Case{24, false, true, true, 1, "24"},
                        Case{100, false, false, true, 1, "7"}, Case{101, true, false, true, 1, "5"},
                        Case{101, false, true, true, 1, "CG"}, Case{24, false, false, false, 1, "7"},
                        Case{24, false, false, true, 0, "Gehringer, C 7 J5"}}) {
    RunnerLabelInput in;
    in.shortName = "Gehringer, C  ";
    // The blanks around the first name must be cut before the initial is taken, or "CG" would
    // begin with a blank.
    in.firstName = " Charlie ";
    in.lastName = "Gehringer      ";
    in.rating = 7;
    in.stealChance = 65;
    in.uniform = c.uniform;
    in.hurt = c.hurt;
    in.hideReal = c.hideReal;
    in.narrowUniform = c.narrowUniform;
    in.style = c.style;
    EXPECT_EQ(RunnerIconCaption(in), c.caption) << c.uniform << " " << c.style;
  }
}

TEST(BuntRatingText, FollowsTheSituation) {
  // Arguments are runners on, outs, the two stored bunt ratings and hit-and-run. With nobody on
  // there is no hit-and-run to show. With runners and fewer than two outs the sacrifice rating
  // counts, 8; at two outs a sacrifice is pointless and the line goes back to the bunt hit rating,
  // 6.
  EXPECT_EQ(BuntRatingText(false, 0, 106, 108, 5), " Bunt: 6 ");
  EXPECT_EQ(BuntRatingText(true, 1, 106, 108, 5), " Bunt: 8  H/R: 5 ");
  EXPECT_EQ(BuntRatingText(true, 2, 106, 108, 5), " Bunt: 6  H/R: 5 ");
}

}  // namespace
}  // namespace halvar::game

namespace halvar::game {
namespace {

TEST(NowPlayingLine, TellsTheInningOrTheEnd) {
  EXPECT_EQ(NowPlayingLine(7, 1, "123", false), "  Inning: 7   Out: 1   On: 123  ");
  // With the bases empty nothing follows "On:" but the blanks stay, so the line keeps its shape.
  EXPECT_EQ(NowPlayingLine(1, 0, "", false), "  Inning: 1   Out: 0   On:   ");
  // Once the game is over the outs and runners passed in are ignored. The inning is told only when
  // it is not the usual ninth, as in the twelve-inning case.
  EXPECT_EQ(NowPlayingLine(9, 3, "", true), "Final");
  EXPECT_EQ(NowPlayingLine(12, 3, "1", true), "Final (12)");
}

}  // namespace
}  // namespace halvar::game
