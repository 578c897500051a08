// The modify-player form: what the display shows and repairs, what Save
// writes back, what it keeps, and what it refuses; the photo name rule and
// the web search address.
#include "rosters/editors/modify_player.h"

#include <gtest/gtest.h>

#include <string>

namespace halvar::rosters::editors {
namespace {

namespace player = records::player;
namespace px = records::player_extra;
namespace pl = records::pitching_line;
using records::PlayerExtraRecord;
using records::PlayerRecord;

// Takes a player through the form's whole round: DisplayModifyPlayer repairs the record and fills
// the form, a test edits the form, and SaveModifyPlayer writes to the player, the extra record and
// the loaded nickname. Pitcher gives the starting record, with a uniform of 101 that the form
// shows as empty and 30 real games that switch the pitching lists on. ShowEditSave runs the three
// steps in that order for most tests.
PlayerRecord Pitcher() {
  PlayerRecord p;
  p.Set(player::FirstName, "Ed");
  p.Set(player::LastName, "Ruiz");
  p.Set(player::ShortName, "Ruiz");
  p.Set(player::Bats, "S");
  p.Set(player::Throws, "L");
  p.Set(player::Age, 27);
  p.Set(player::Year, 1927);
  p.Set(player::UniformNumber, 101);
  p.Set(player::FastballSpeed, 90);
  p.Set(player::SpecialtyPitch, 102);
  p.Set(player::HoldRating, 4);
  p.Pitching(1).Set(pl::Games, 30);
  return p;
}

// Holds everything a save can change, next to its outcome, so a test can check that a refusal left
// the nickname and player alone.
struct Saved {
  PlayerRecord p;
  PlayerExtraRecord x;
  std::string nickname;
  SaveOutcome out;
};

// The player comes in by value, so the caller's copy keeps its state from before the display's
// repairs. The extra record starts fresh on each call, and the nickname starts as 'Ace' in its
// apostrophes.
template <class Edit>
Saved ShowEditSave(PlayerRecord p, Edit edit) {
  Saved s{p, {}, "'Ace'", {}};
  ModifyPlayerForm f = DisplayModifyPlayer(s.p, s.x, s.nickname, 12);
  edit(f);
  s.out = SaveModifyPlayer(f, s.p, s.x, s.nickname);
  return s;
}

TEST(ModifyPlayer, DisplayShowsTheRecordAndRaisesLowCodes) {
  PlayerRecord p = Pitcher();
  p.Set(player::StealJumpRating, 3);
  p.Set(player::BatterType, 0);
  p.Set(player::InactiveStartMonth, 2, 5);  // no stop month: the period goes
  PlayerExtraRecord x;
  x.Set(px::Salary, 45000);
  ModifyPlayerForm f = DisplayModifyPlayer(p, x, "'Ace'", 12);
  EXPECT_EQ(f.caption, "Modify Ed Ruiz");
  EXPECT_EQ(f.searchCaption, "Search the web for photos of Ruiz");
  EXPECT_EQ(f.uniform, "") << "101 is no number";
  // The choices are list positions, not record values: age 27 is entry 26, a fastball of 90 is
  // entry 40 and specialty 102 is entry 2.
  EXPECT_EQ(f.age, 26);
  EXPECT_EQ(f.year, 1927 - 1876);
  EXPECT_EQ(f.bats, 2);
  EXPECT_EQ(f.throws, 0);
  EXPECT_EQ(f.fastball, 40);
  EXPECT_EQ(f.specialty, 2);
  // The last argument, 12, is shown in thousands.
  EXPECT_EQ(f.zrqValue, "12000");
  EXPECT_EQ(f.salary, "45000");
  EXPECT_TRUE(f.pitchingEnabled);
  EXPECT_EQ(p.Get(player::StealJumpRating), 100);
  EXPECT_EQ(p.Get(player::BatterType), 100);
  EXPECT_EQ(p.Get(player::InactiveStartMonth, 2), 0);
}

TEST(ModifyPlayer, NicknamesShortNamesAndUniforms) {
  struct Case {
    const char* name;
    const char* nickname;
    const char* shortName;
    const char* uniform;
    const char* storedNickname;
    const char* storedShort;
    int storedUniform;
  };
  // An apostrophe is added only on a side that lacks one, so a lone apostrophe, which both begins
  // and ends the text, stays single. An empty uniform keeps the stored 101, while a blank one
  // stores 0.
  const Case cases[] = {
      {"plain nickname", "Ace", "Ruiz", "7", "'Ace'", "Ruiz", 7},
      {"leading apostrophe only", "'Ace", "Ruiz", "7", "'Ace'", "Ruiz", 7},
      {"trailing only", "Ace'", "Ruiz", "7", "'Ace'", "Ruiz", 7},
      {"both", "'Ace'", "Ruiz", "7", "'Ace'", "Ruiz", 7},
      {"empty", "", "Ruiz", "7", "''", "Ruiz", 7},
      {"one apostrophe", "'", "Ruiz", "7", "'", "Ruiz", 7},
      {"a new player's short name", "Ace", " nOnAmE ", "", "'Ace'", "Ruiz", 101},
      {"a blank uniform is 0", "Ace", "Ruiz", " ", "'Ace'", "Ruiz", 0},
  };
  for (const Case& c : cases) {
    Saved s = ShowEditSave(Pitcher(), [&](ModifyPlayerForm& f) {
      f.nickname = c.nickname;
      f.shortName = c.shortName;
      f.uniform = c.uniform;
    });
    ASSERT_TRUE(s.out.saved) << c.name << ": " << s.out.message;
    EXPECT_EQ(s.nickname, c.storedNickname) << c.name;
    EXPECT_EQ(platform::Trim(s.x.Get(px::Nickname)), c.storedNickname) << c.name;
    EXPECT_EQ(platform::Trim(s.p.Get(player::ShortName)), c.storedShort) << c.name;
    EXPECT_EQ(s.p.Get(player::UniformNumber), c.storedUniform) << c.name;
  }
}

TEST(ModifyPlayer, SaveKeepsWhatItsListsCannotShow) {
  PlayerRecord p = Pitcher();
  p.Set(player::Age, 120);
  p.Set(player::CatcherArm, 14);
  p.Pitching(1).Set(pl::Games, 0);  // no real pitching: the five lists stay off
  Saved s = ShowEditSave(p, [](ModifyPlayerForm& f) {
    EXPECT_EQ(f.age, kNoSelection);
    EXPECT_FALSE(f.pitchingEnabled);
    // Both entries must be ignored because the pitching lists are off; the record keeps 90 and 4.
    f.fastball = 0;
    f.hold = 9;
    f.heightFeet = "10";
    f.heightInches = "5.6";
    f.weight = "-1";
  });
  ASSERT_TRUE(s.out.saved) << s.out.message;
  EXPECT_EQ(s.p.Get(player::Age), 120) << "never stored as an empty choice";
  EXPECT_EQ(s.p.Get(player::CatcherArm), 14);
  EXPECT_EQ(s.p.Get(player::FastballSpeed), 90);
  EXPECT_EQ(s.p.Get(player::HoldRating), 4);
  // Bytes 4510 and 4511 of the extra record hold the height's feet and inches.
  EXPECT_EQ(s.x.bytes[4510], 0) << "feet of 10 keep the stored value";
  EXPECT_EQ(s.x.bytes[4511], 6) << "5.6 inches store 6";
}

TEST(ModifyPlayer, AUniformPastItsFieldIsRefused) {
  const PlayerRecord before = Pitcher();
  Saved s = ShowEditSave(before, [](ModifyPlayerForm& f) { f.uniform = "256"; });
  EXPECT_FALSE(s.out.saved);
  EXPECT_EQ(s.out.message, "Ed Ruiz: Uniform 256 is outside 0 to 255; nothing was saved.");
  EXPECT_EQ(s.nickname, "'Ace'");
  // The display changes the player record itself, so the refused save is compared with a copy that
  // was displayed too, not with the untouched one.
  PlayerRecord shown = before;
  PlayerExtraRecord x;
  DisplayModifyPlayer(shown, x, "'Ace'", 0);
  EXPECT_EQ(s.p.bytes, shown.bytes) << "only the display's repairs";
}

TEST(ModifyPlayer, TextsPastTheirFieldsAreStoredCut) {
  // The nickname's 25 letters become 27 characters with the apostrophes. The extra record holds
  // 25, so its copy loses the y and the closing apostrophe.
  Saved s = ShowEditSave(Pitcher(), [](ModifyPlayerForm& f) {
    f.lastName = "Abcdefghijklmnop";
    f.originalTeam = "ABCD";
    f.nickname = "Abcdefghijklmnopqrstuvwxy";
  });
  ASSERT_TRUE(s.out.saved) << s.out.message;
  EXPECT_EQ(s.p.Get(player::LastName), "Abcdefghijklmno");
  EXPECT_EQ(s.p.Get(player::OriginalTeam), "ABC");
  EXPECT_EQ(s.nickname, "'Abcdefghijklmnopqrstuvwxy'") << "the loaded nickname keeps the whole text";
  EXPECT_EQ(s.x.Get(records::player_extra::Nickname), "'Abcdefghijklmnopqrstuvwx");
}

TEST(ModifyPlayer, PhotoChoicesAndTheSearchAddress) {
  // The ending counts in either case and needs no dot, as abjpeg shows, but the five-character
  // names a.jpg and xjpeg are refused despite their endings.
  const std::pair<const char*, bool> choices[] = {
      {"ruiz.jpg", true}, {"ruiz.JPEG", true}, {"ruiz.bmp", true}, {"ruiz.gif", false},
      {"a.jpg", false},   {"ruiz.png", false}, {"xjpeg", false}, {"abjpeg", true},
  };
  for (const auto& [name, stored] : choices) EXPECT_EQ(PhotoChoiceStored(name), stored) << name;
  Saved s = ShowEditSave(Pitcher(), [](ModifyPlayerForm& f) { f.photoChoice = "ruiz.gif"; });
  EXPECT_EQ(platform::Trim(s.p.Get(player::PhotoFile)), "") << "a gif is shown, not stored";
  s = ShowEditSave(Pitcher(), [](ModifyPlayerForm& f) { f.photoChoice = "ruiz.jpg"; });
  EXPECT_EQ(platform::Trim(s.p.Get(player::PhotoFile)), "ruiz.jpg");
  // The name has 31 characters and the field keeps 30, so the stored text no longer ends as the
  // choice did.
  s = ShowEditSave(Pitcher(), [](ModifyPlayerForm& f) { f.photoChoice = "abcdefghijklmnopqrstuvwxyz1.jpg"; });
  ASSERT_TRUE(s.out.saved) << s.out.message;
  EXPECT_EQ(s.p.Get(player::PhotoFile), "abcdefghijklmnopqrstuvwxyz1.jp") << "a longer name is stored cut";

  // Left as they are, the ampersand would end the query value and the number sign would cut off
  // the rest of the address.
  PlayerRecord p = Pitcher();
  p.Set(player::FirstName, "Jo&e");
  p.Set(player::LastName, "O'Day#x");
  EXPECT_EQ(PhotoSearchAddress("https://images.example", p),
            "https://images.example/search?q=Jo%26e+O%27Day%23x+Baseball+Images");
}

}  // namespace
}  // namespace halvar::rosters::editors
