// Tests of the words the saved image, the screen and the network keep for the
// engine's closed sets: each value has the word it was once held as and reads
// back as itself; a word of none reads as the set's default.
#include <gtest/gtest.h>

#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/bookkeeping_state.h"
#include "engine/core/finder_state.h"
#include "engine/core/game_state_types.h"
#include "engine/core/phrasing_state.h"
#include "engine/core/play_values.h"

namespace halvar::engine {
namespace {

// Checks one closed set in both directions. The table is written out by hand instead of being
// taken from the engine, so a changed word fails here. Only the listed pairs are tried: a new
// enumerator needs its pair added to the call.
template <class E, class ToWord, class OfWord>
void ExpectWords(const std::vector<std::pair<E, std::string_view>>& table, E fallback, ToWord word, OfWord of) {
  for (const auto& [value, stored] : table) {
    EXPECT_EQ(word(value), stored);
    // Reading back works only while no two values of a set share a word; a shared one would give
    // the first value for both.
    EXPECT_EQ(of(stored), value) << stored;
  }
  // None of these may be a word of a set under test, except the empty one where it belongs to the
  // fallback itself. "IN " matters most for the two alignments, which do own "IN": a reader that
  // trimmed blanks would return In instead of Normal.
  for (std::string_view other : {"", "normal", "IN ", "SOMETHING"}) EXPECT_EQ(of(other), fallback) << other;
}

TEST(StoredWords, EachValueKeepsItsWordAndReadsBack) {
  using enum InfieldAlign;
  // "IN" is also the start of "IN-THIRD", so a match on the prefix alone would confuse the two. No
  // alignment has an empty word: one read from empty text becomes Normal and is written again as
  // "NORMAL".
  ExpectWords<InfieldAlign>({{Normal, "NORMAL"}, {InThird, "IN-THIRD"}, {Halfway, "HALFWAY"}, {Corners, "CORNERS"},
                             {In, "IN"}, {Guard, "GUARD"}},
                            Normal, InfieldAlignWord, InfieldAlignOfWord);
  // The enumerators are qualified because the using-declaration above makes a bare Normal or In
  // the infield's. The words "NORMAL" and "IN" are spelled alike in both sets, so a word means
  // something only together with its set.
  ExpectWords<OutfieldAlign>(
      {{OutfieldAlign::Normal, "NORMAL"}, {OutfieldAlign::In, "IN"}, {OutfieldAlign::NoDoubles, "NO-DOUBLES"}},
      OutfieldAlign::Normal, OutfieldAlignWord, OutfieldAlignOfWord);
  ExpectWords<DoubleType>({{DoubleType::None, ""}, {DoubleType::Hustle, "HUSTLE"}, {DoubleType::LineDrive, "LINEDRIVE"},
                           {DoubleType::Ground, "GROUND"}, {DoubleType::Fly, "FLY"},
                           {DoubleType::GroundRuleFly, "GROUNDRULE-FLY"},
                           {DoubleType::InfieldCollision, "IF-COLLISION"}},
                          DoubleType::None, DoubleTypeWord, DoubleTypeOfWord);
  // "NORMAL" is a third word shared between sets. An unknown closeness falls back to Normal, never
  // to one of the stronger values.
  ExpectWords<Closeness>({{Closeness::Normal, "NORMAL"}, {Closeness::Easy, "EASY"}, {Closeness::Close, "CLOSE"},
                          {Closeness::Dead, "DEAD"}},
                         Closeness::Normal, ClosenessWord, ClosenessOfWord);
  // A label the marker once built in its place (an old image) is no kind.
  ExpectWords<MarkerKind>({{MarkerKind::None, ""}, {MarkerKind::Hit, "H"}, {MarkerKind::GroundBall, "GB"},
                           {MarkerKind::Safe, "SAFE"}, {MarkerKind::Out, "OUT"}},
                          MarkerKind::None, MarkerKindWord, MarkerKindOfWord);
  // The old label is treated like any unknown word, so it isn't preserved: the marker reads as
  // None, whose word is empty.
  EXPECT_EQ(MarkerKindOfWord(" SB #31 "), MarkerKind::None);
  ExpectWords<BuntKind>({{BuntKind::None, ""}, {BuntKind::Sacrifice, "BUNT-SAC"}, {BuntKind::ForHit, "BUNT-HIT"}},
                        BuntKind::None, BuntKindWord, BuntKindOfWord);
  ExpectWords<FoulKind>({{FoulKind::None, ""}, {FoulKind::PopUp, "PO"}, {FoulKind::Liner, "LO"}, {FoulKind::Fly, "FO"},
                         {FoulKind::Grounder, "GB"}, {FoulKind::Back, "BACK"}, {FoulKind::Tip, "TIP"},
                         {FoulKind::Odd, "ODD"}},
                        FoulKind::None, FoulKindWord, FoulKindOfWord);
  // "BACK" and "GB" are foul words too, but here they give values of another enum. The reader has
  // to be the one that belongs to the field.
  ExpectWords<BuntFoulKind>({{BuntFoulKind::None, ""}, {BuntFoulKind::Back, "BACK"}, {BuntFoulKind::Rolling, "GB"}},
                            BuntFoulKind::None, BuntFoulKindWord, BuntFoulKindOfWord);
  ExpectWords<ExtraBaseBallType>({{ExtraBaseBallType::None, ""}, {ExtraBaseBallType::LineDrive, "LINEDRIVE"},
                                  {ExtraBaseBallType::Fly, "FLY"}, {ExtraBaseBallType::Ground, "GROUND"}},
                                 ExtraBaseBallType::None, ExtraBaseBallTypeWord, ExtraBaseBallTypeOfWord);
  // "GROUNDER" is the beginning of "GROUNDER-THROW-RARE", so this set too depends on whole words
  // being compared.
  ExpectWords<SingleHitKind>({{SingleHitKind::None, ""},
                              {SingleHitKind::Pop, "POP"},
                              {SingleHitKind::HighHop, "HIGH-HOP"},
                              {SingleHitKind::Liner, "LINER"},
                              {SingleHitKind::Grounder, "GROUNDER"},
                              {SingleHitKind::Bloop, "BLOOP"},
                              {SingleHitKind::GrounderThrowRare, "GROUNDER-THROW-RARE"},
                              {SingleHitKind::OffWall, "OFF-WALL"}},
                             SingleHitKind::None, SingleHitKindWord, SingleHitKindOfWord);
  // The two ground-rule words differ only in their endings, "FLY" and "INT", and "FLY" by itself
  // is a further value of the same set.
  ExpectWords<DoubleType>({{DoubleType::None, ""},
                              {DoubleType::LineDrive, "LINEDRIVE"},
                              {DoubleType::Fly, "FLY"},
                              {DoubleType::Hustle, "HUSTLE"},
                              {DoubleType::Ground, "GROUND"},
                              {DoubleType::GroundRuleFly, "GROUNDRULE-FLY"},
                              {DoubleType::GroundRuleInterference, "GROUNDRULE-INT"},
                              {DoubleType::InfieldCollision, "IF-COLLISION"}},
                             DoubleType::None, DoubleTypeWord, DoubleTypeOfWord);
  // The triple's words are the same four as those of ExtraBaseBallType, yet the enums are
  // separate. Changing a word in one table doesn't change it in the other.
  ExpectWords<TripleHitKind>({{TripleHitKind::None, ""},
                              {TripleHitKind::LineDrive, "LINEDRIVE"},
                              {TripleHitKind::Fly, "FLY"},
                              {TripleHitKind::Ground, "GROUND"}},
                             TripleHitKind::None, TripleHitKindWord, TripleHitKindOfWord);
  // Every word of the double's table reads back to itself.
  for (const auto& [type, word] : kDoubleTypeWords) EXPECT_EQ(DoubleTypeWord(DoubleTypeOfWord(word)), word);
}

}  // namespace
}  // namespace halvar::engine
