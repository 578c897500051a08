// The player photos window's model: the thirds, the suggestions, the
// nickname and uniform rules, default names, and the refusals that change
// nothing (a name past 30 characters, a uniform past 255).
#include "rosters/tools/player_photos.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/files/team_slots.h"
#include "platform/basic.h"
#include "rosters/transactions/club_commit.h"
#include "records/extra_player_record.h"
#include "records/player_record.h"
#include "support/fixture_league.h"

namespace halvar::rosters::tools {
namespace {

namespace player = records::player;
using testing::FixtureLeague;

TEST(PlayerPhotos, ThirdsOfTheListing) {
  using L = std::vector<std::size_t>;
  // The parts hold indexes into the listing, not names. They need not be of equal size: three
  // photos are split into none, one and two, in listing order and without repeats.
  const auto three = PhotoThirds(3);
  EXPECT_EQ(three[0], L{});
  EXPECT_EQ(three[1], L{0});
  EXPECT_EQ(three[2], (L{1, 2}));
  const auto none = PhotoThirds(0);
  EXPECT_TRUE(none[0].empty() && none[1].empty() && none[2].empty());
}

TEST(PlayerPhotos, SuggestionsBothNamesFirst) {
  const std::vector<std::string> names = {"smith.jpg", "John.jpg", "JOHN_SMITH.bmp", "x.jpg", "Smithers-john.gif"};
  // Entries 2 and 4 contain both names in any case and order, "Smithers" included because part of
  // a word is enough. Entry 0 follows with the last name alone; the first name alone, as in
  // John.jpg, is no suggestion.
  EXPECT_EQ(SuggestedPhotos(names, "John", "Smith"), (std::vector<std::size_t>{2, 4, 0}));
  // With every entry matching the last name, those containing "John" still come first: 1, 2 and 4,
  // then 0 and 3.
  EXPECT_EQ(SuggestedPhotos(names, "John", "  "), (std::vector<std::size_t>{1, 2, 4, 0, 3})) << "a blank last name is in every name";
}

TEST(PlayerPhotos, NicknameAndUniformTexts) {
  // Blanks around the text go, and a quote is added only at an end that lacks one. Empty text
  // gives two quotes, while a single quote is both start and end and stays as it is.
  const std::pair<const char*, const char*> nicknames[] = {
      {"  Ace ", "'Ace'"}, {"'Ace", "'Ace'"}, {"'Ace'", "'Ace'"}, {"", "''"}, {"'", "'"}, {"Ace'", "'Ace'"}};
  for (auto [typed, kept] : nicknames) EXPECT_EQ(NicknameToStore(typed), kept) << typed;
  // An empty box stands for 101. Halves round to the even number, so 7.5 gives 8 but 6.5 gives 6,
  // and text that does not start with a number gives 0.
  const struct {
    const char* typed;
    bool ok;
    int number;
  } uniforms[] = {{"", true, 101}, {"52", true, 52}, {"7.5", true, 8}, {"6.5", true, 6}, {"x9", true, 0},
                  {"256", false, 0}, {"-1", false, 0}};
  for (const auto& u : uniforms) {
    int n = 0;
    std::string error;
    EXPECT_EQ(UniformFromText(u.typed, "Jo Abel", n, error), u.ok) << u.typed;
    // The number is compared only when the text is accepted; after a refusal the message is what
    // counts.
    if (u.ok) {
      EXPECT_EQ(n, u.number) << u.typed;
    } else {
      EXPECT_EQ(error, std::string("Jo Abel: Uniform ") + u.typed + " is outside 0 to 255; it was not stored.");
    }
  }
}

TEST(PlayerPhotos, DefaultNames) {
  // The two switches put the year in front and behind. In the third case both are on, but a suffix
  // is given and replaces the years.
  const struct {
    DefaultPhotoNames how;
    const char* name;
  } cases[] = {
      {{PhotoNameFormat::FirstLast, true, true, "", "jpg"}, "1957-John_Smith-1957.jpg"},
      {{PhotoNameFormat::LastCommaFirst, false, false, "", "bmp"}, "Smith,John.bmp"},
      {{PhotoNameFormat::FirstLast, true, true, "-A", "jpg"}, "John_Smith-A.jpg"},
  };
  for (const auto& c : cases) EXPECT_EQ(DefaultPhotoName(c.how, "John ", " Smith", 1957), c.name);
  // Cut to the field before it is trimmed: a blank at the cut goes, and the extension follows.
  const DefaultPhotoNames blankAtCut{PhotoNameFormat::FirstLast, false, false, "-Abcdefghijklmnopqrstuvw yz", "jpg"};
  // "Jo_Ab" has 5 characters and the suffix up to "w" 24, so the blank is the 30th and "yz" is cut
  // off. Trimming leaves 29, and the extension is added after the cut, which makes the result
  // longer than 30.
  EXPECT_EQ(DefaultPhotoName(blankAtCut, "Jo", "Ab", 1957), "Jo_Ab-Abcdefghijklmnopqrstuvw.jpg");
  // The argument is the number of formats ticked; the texts here are for none and for more than
  // one.
  EXPECT_EQ(PhotoFormatRefusal(0), "You must select a photo format!");
  EXPECT_EQ(PhotoFormatRefusal(2), "You may select only one photo format!");
}

TEST(PlayerPhotos, ListedMembersAndRefusedLongNames) {
  FixtureLeague league;
  league.Player(2).Set(player::TeamNumber, 101);  // a former player: not listed, not touched
  league.Write();
  ASSERT_TRUE(league.Load(1));
  const std::vector<int> places = PhotoListedPlaces(1, 1);
  EXPECT_EQ(std::find(places.begin(), places.end(), 2), places.end());
  // Equal last names may follow each other, hence "at most" and not "less than".
  for (std::size_t i = 1; i < places.size(); ++i)
    EXPECT_LE(FixtureLeague::Loaded(places[i - 1]).Get(player::LastName), FixtureLeague::Loaded(places[i]).Get(player::LastName));
  const std::string formerPhoto = FixtureLeague::Loaded(2).Get(player::PhotoFile);
  std::string error;
  // Works on the listed places only, so the former player at place 2 must keep his photo.
  ASSERT_TRUE(SetPhotoOfPlaces(1, places, "Team.jpg", error));
  EXPECT_EQ(platform::Trim(FixtureLeague::Loaded(places[0]).Get(player::PhotoFile)), "Team.jpg");
  EXPECT_EQ(FixtureLeague::Loaded(2).Get(player::PhotoFile), formerPhoto);
  // A name past 30 characters is cut to 30, for every place alike.
  const std::string longName = std::string(28, 'a') + "bc.jpg";
  // The name has 28 + 6 = 34 characters; the stored 30 end in "bc" and the extension is gone. The
  // call still succeeds, because a long name is cut and not refused.
  EXPECT_TRUE(SetPhotoOfPlaces(1, places, longName, error));
  EXPECT_EQ(FixtureLeague::Loaded(places[0]).Get(player::PhotoFile), longName.substr(0, 30));
  // The suffix alone takes 26 of the 30 characters, so with the player's name in front there is no
  // room left for the extension.
  DefaultPhotoNames how{PhotoNameFormat::FirstLast, true, true, "-with-a-much-longer-suffix", "jpg"};
  EXPECT_TRUE(SetDefaultPhotoNames(1, places, how, error)) << "each long default name cut, its extension lost";
  const std::string cut = platform::Trim(FixtureLeague::Loaded(places.back()).Get(player::PhotoFile));
  EXPECT_EQ(cut.size(), 30u);
  EXPECT_FALSE(cut.ends_with(".jpg"));
  // Puts the short name back, the one that the check of the saved file at the end expects.
  ASSERT_TRUE(SetPhotoOfPlaces(1, places, "Team.jpg", error));
  SetNickname(1, places[0], "Ace");
  // A nickname is held twice in memory, in the loader's list and in the player's extra record, and
  // both must get the same quoted text.
  EXPECT_EQ(league::TeamLoader().PlayerNicknames[1][static_cast<std::size_t>(places[0])], "'Ace'");
  EXPECT_EQ(platform::Trim(league::TeamLoader().GamePlayers2[1][static_cast<std::size_t>(places[0])].Get(
                records::player_extra::Nickname)),
            "'Ace'");
  EXPECT_FALSE(SetUniform(1, places[0], "300", error));
  // The window writes nothing: its opener's save of the club takes the changes to the files.
  ASSERT_TRUE(CommitClubChange({{1, 1}}, [] { return true; }, "photo assignment"));
  // The file is read by record number, taken from the loaded player, because his place in the club
  // is not his position in the file.
  EXPECT_EQ(platform::Trim(FixtureLeague::ReadRecord<records::PlayerRecord>(player::kFileName,
                                                                            FixtureLeague::Loaded(places[0]).Get(player::RecordNumber))
                               .Get(player::PhotoFile)),
            "Team.jpg");
}

}  // namespace
}  // namespace halvar::rosters::tools
