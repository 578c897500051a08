// The saved game's state image keeps a zoom stop as the text it was once held
// as, and gives it and the yes-no flags back as they were.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/core/finder_state.h"
#include "engine/core/game_state.h"
#include "engine/core/play_values.h"
#include "engine/core/running_state.h"
#include "platform/state_reset.h"
#include "season/saves/game_state_image.h"

namespace halvar::season {
namespace {

// A text member as the image holds it: its length, then its bytes.
std::string Held(const std::string& text) {
  std::string out(sizeof(std::uint32_t), '\0');
  const auto n = static_cast<std::uint32_t>(text.size());
  std::memcpy(out.data(), &n, sizeof n);
  return out + text;
}

TEST(GameStateImageTest, AZoomStopAndTheFlagsComeBackAsTheyWere) {
  struct Case {
    const char* what;
    engine::ZoomTarget zoom;
    const char* held;
    bool paused, dh;
  };
  const Case cases[] = {
      {"no zoom", std::nullopt, "N", false, false},
      {"to the end of an inning", 7, "7", true, true},
      {"to a batter", 205, "205", true, false},
  };
  for (const auto& c : cases) {
    platform::ResetAllState();
    auto& g = engine::TheGame();
    g.QuickZoomTarget = c.zoom;
    g.SpectatorPaused = c.paused;
    g.UseDH = c.dh;
    g.SideUsesDH = {false, c.dh, !c.dh};
    const std::string image = GameStateImage("saved");
    EXPECT_NE(image.find(Held(c.held)), std::string::npos) << c.what;
    g.QuickZoomTarget = 3;
    g.SpectatorPaused = !c.paused;
    g.UseDH = !c.dh;
    g.SideUsesDH = {};
    ASSERT_TRUE(ApplyGameStateImage(image, "saved")) << c.what;
    EXPECT_EQ(g.QuickZoomTarget, c.zoom) << c.what;
    EXPECT_FALSE(g.ZoomToInning.has_value()) << c.what;
    EXPECT_EQ(g.SpectatorPaused, c.paused) << c.what;
    EXPECT_EQ(g.UseDH, c.dh) << c.what;
    EXPECT_EQ(g.SideUsesDH[1], c.dh) << c.what;
    EXPECT_EQ(g.SideUsesDH[2], !c.dh) << c.what;
  }
  platform::ResetAllState();
}

// The play's marks went from letters to bools: each still goes as its letter,
// so a set mark adds one held "Y" and an image of the old layout reads back.
TEST(GameStateImageTest, PlayMarksGoAsTheLettersTheyWereOnceHeldAs) {
  struct Case {
    const char* name;
    bool engine::GameState::*mark;
  };
  const Case cases[] = {
      {"ThrowingErrorOnPlay", &engine::GameState::ThrowingErrorOnPlay},
      {"CatchingErrorOnPlay", &engine::GameState::CatchingErrorOnPlay},
      {"DoublePlayOnPlay", &engine::GameState::DoublePlayOnPlay},
      {"SingleThrowingError", &engine::GameState::SingleThrowingError},
      {"ErrorOnPlay", &engine::GameState::ErrorOnPlay},
      {"DomedPark", &engine::GameState::DomedPark},
      {"HalfInningOver", &engine::GameState::HalfInningOver},
      {"DeflectedOffPitcher", &engine::GameState::DeflectedOffPitcher},
      {"LinerToOutfield", &engine::GameState::LinerToOutfield},
      {"LastPlayDeleted", &engine::GameState::LastPlayDeleted},
      {"PlainBoxFileName", &engine::GameState::PlainBoxFileName},
  };
  const auto count = [](const std::string& image, const std::string& held) {
    std::size_t n = 0;
    for (auto at = image.find(held); at != std::string::npos; at = image.find(held, at + 1)) ++n;
    return n;
  };
  platform::ResetAllState();
  const std::string plain = GameStateImage("saved");
  for (const auto& c : cases) {
    platform::ResetAllState();
    auto& g = engine::TheGame();
    g.*c.mark = true;
    const std::string image = GameStateImage("saved");
    EXPECT_EQ(image.size(), plain.size()) << c.name;
    EXPECT_EQ(count(image, Held("Y")), count(plain, Held("Y")) + 1) << c.name;
    g.*c.mark = false;
    ASSERT_TRUE(ApplyGameStateImage(image, "saved")) << c.name;
    EXPECT_TRUE(g.*c.mark) << c.name;
  }
  platform::ResetAllState();
}

// The running and covering marks go as the letters they were once held as:
// every mark raised turns one "N" of the image into a "Y" and moves nothing
// else (but the closing check sum); the early break's unrolled state is the
// blank it always was.
TEST(GameStateImageTest, TheRunningMarksGoAsLetters) {
  platform::ResetAllState();
  auto& r = engine::Running();
  auto& s = engine::SharedPlay();
  auto& g = engine::TheGame();
  g.RunnerBreaksEarly = engine::EarlyBreak::Stays;
  const std::string lowered = GameStateImage("saved");
  bool* marks[] = {&engine::Finder().RunnerSent, &r.ThrowHome, &r.ThrowError, &r.TrailRunnerGoes,
                   &r.CutoffOffered, &r.ThrowOnLeadRunner, &r.RunBeatsOut, &r.Play.BadThrow,
                   &s.BatterSlotVacated, &s.HitErrorFlag, &s.OutAtHome, &s.OutfieldErrorOnPlay,
                   &s.ReachesWall, &s.StrikeThreeOnSteal, &s.PitcherCoversFirst,
                   &s.SecondBasemanCoversFirst, &s.ShortstopCoversThird};
  for (bool* m : marks) *m = true;
  g.RunnerBreaksEarly = engine::EarlyBreak::Breaks;
  const std::string raised = GameStateImage("saved");
  ASSERT_EQ(raised.size(), lowered.size());
  const std::size_t body = raised.size() - sizeof(std::uint64_t);
  std::size_t changed = 0;
  for (std::size_t i = 0; i < body; ++i) {
    if (raised[i] == lowered[i]) continue;
    ++changed;
    EXPECT_EQ(lowered[i], 'N') << i;
    EXPECT_EQ(raised[i], 'Y') << i;
  }
  EXPECT_EQ(changed, std::size(marks) + 1);

  for (bool* m : marks) *m = false;
  g.RunnerBreaksEarly = engine::EarlyBreak::Stays;
  ASSERT_TRUE(ApplyGameStateImage(raised, "saved"));
  for (bool* m : marks) EXPECT_TRUE(*m);
  EXPECT_EQ(g.RunnerBreaksEarly, engine::EarlyBreak::Breaks);

  g.RunnerBreaksEarly = engine::EarlyBreak::Unrolled;
  const std::string unrolled = GameStateImage("saved");
  EXPECT_EQ(unrolled.size() + 1, raised.size());  // "" where "Y" was
  g.RunnerBreaksEarly = engine::EarlyBreak::Stays;
  ASSERT_TRUE(ApplyGameStateImage(unrolled, "saved"));
  EXPECT_EQ(g.RunnerBreaksEarly, engine::EarlyBreak::Unrolled);
  platform::ResetAllState();
}

// The kinds that went from words to closed sets still go as their words: a
// kind set adds its word to the image, and the image gives the kind back.
TEST(GameStateImageTest, TheKindsGoAsTheWordsTheyWereOnceHeldAs) {
  struct Case {
    const char* held;
    void (*set)();
    bool (*kept)();
  };
  const Case cases[] = {
      {"BUNT-HIT", [] { engine::Finder().BuntKind = engine::BuntKind::ForHit; },
       [] { return engine::Finder().BuntKind == engine::BuntKind::ForHit; }},
      {"TIP", [] { engine::SharedPlay().FoulKind = engine::FoulKind::Tip; },
       [] { return engine::SharedPlay().FoulKind == engine::FoulKind::Tip; }},
      {"BACK", [] { engine::SharedPlay().BuntFoulKind = engine::BuntFoulKind::Back; },
       [] { return engine::SharedPlay().BuntFoulKind == engine::BuntFoulKind::Back; }},
      {"LINEDRIVE", [] { engine::SharedPlay().ExtraBaseBallType = engine::ExtraBaseBallType::LineDrive; },
       [] { return engine::SharedPlay().ExtraBaseBallType == engine::ExtraBaseBallType::LineDrive; }},
      {"GROUNDER-THROW-RARE", [] { engine::TheGame().SingleHitKind = engine::SingleHitKind::GrounderThrowRare; },
       [] { return engine::TheGame().SingleHitKind == engine::SingleHitKind::GrounderThrowRare; }},
      {"GROUNDRULE-INT", [] { engine::TheGame().DoubleHitKind = engine::DoubleType::GroundRuleInterference; },
       [] { return engine::TheGame().DoubleHitKind == engine::DoubleType::GroundRuleInterference; }},
      {"GROUND", [] { engine::TheGame().TripleHitKind = engine::TripleHitKind::Ground; },
       [] { return engine::TheGame().TripleHitKind == engine::TripleHitKind::Ground; }},
  };
  platform::ResetAllState();
  const std::string plain = GameStateImage("saved");
  for (const auto& c : cases) {
    platform::ResetAllState();
    c.set();
    const std::string image = GameStateImage("saved");
    EXPECT_EQ(image.size(), plain.size() + std::string(c.held).size()) << c.held;
    EXPECT_EQ(plain.find(Held(c.held)), std::string::npos) << c.held;
    EXPECT_NE(image.find(Held(c.held)), std::string::npos) << c.held;
    platform::ResetAllState();
    ASSERT_TRUE(ApplyGameStateImage(image, "saved")) << c.held;
    EXPECT_TRUE(c.kept()) << c.held;
  }
  platform::ResetAllState();
}

// The image's closing check: FNV-1a over everything before it.
std::string Sealed(std::string body) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : body) h = (h ^ c) * 1099511628211ull;
  body.append(reinterpret_cast<const char*>(&h), sizeof h);
  return body;
}

std::string BytesOf(const engine::ReplaySnapshotState& snapshot, std::size_t n) {
  return std::string(reinterpret_cast<const char*>(&snapshot), n);
}

using PitcherLists = decltype(engine::GameState::PitchersUsed);
constexpr std::size_t kShortList = 31;  // entries 0 to 30 a side, as the older layouts held them

// A side's list numbered so its block cannot be mistaken for another's.
void NumberPitcherLists(PitcherLists& used) {
  for (std::size_t side = 0; side < used.size(); ++side)
    for (std::size_t k = 1; k < kShortList; ++k) used[side][k] = static_cast<std::int32_t>(0x5EED0000 + side * 100 + k);
}

// The image with its pitchers-used lists cut to the older layouts' 30 entries a side.
std::string WithShortPitcherLists(std::string image, const PitcherLists& used) {
  const std::string whole(reinterpret_cast<const char*>(&used), sizeof used);
  std::string kept;
  for (const auto& side : used) kept.append(reinterpret_cast<const char*>(side.data()), kShortList * sizeof side[0]);
  const std::size_t at = image.find(whole);
  if (at == std::string::npos) return {};
  return image.replace(at, whole.size(), kept);
}

// The image, unsealed, marked as of another layout.
std::string AsVersion(std::string image, std::uint32_t version) {
  image.resize(image.size() - sizeof(std::uint64_t));
  std::memcpy(image.data() + 8, &version, sizeof version);
  return image;
}

// A game saved by the build before this layout carried three more fields in
// every play log entry and no runner slots in the replay snapshot: its image
// still gives the game back whole (not from the box records alone), while an
// image of any other older layout is still refused.
TEST(GameStateImageTest, AnImageOfThePreviousLayoutReadsWithItsOldFieldsSkipped) {
  platform::ResetAllState();
  auto& g = engine::TheGame();
  auto& f = engine::Finder();
  const char* texts[] = {"the visitors open the log", "Ruth walked"};
  for (std::size_t k = 0; k < 2; ++k) {
    g.PlayLog[k].Inning = static_cast<std::int32_t>(k + 4);
    g.PlayLog[k].Bases = k == 0 ? "-" : "12";
    g.PlayLog[k].Description = texts[k];
  }
  g.PlayLogCount = 1;
  f.ReplaySnapshot.Outs = 2;
  f.ReplaySnapshot.Balls = 3;
  f.ReplaySnapshot.Strikes = 1;
  f.ReplaySnapshot.OutsPitched[3] = 0x5EED0001;
  f.ReplaySnapshot.Bases.Slots[1].Runner = 0x5EED0002;
  f.ReplaySnapshot.Bases.OutsWithoutErrors = 0x5EED0003;
  f.OverturnChance = 61;  // a member past the snapshot
  NumberPitcherLists(g.PitchersUsed);
  const PitcherLists lists = g.PitchersUsed;
  const std::string now = GameStateImage("saved");
  const auto before = f.ReplaySnapshot;

  // The same image in the older layout, whose pitchers-used lists were short too.
  std::string old = AsVersion(WithShortPitcherLists(now, lists), 9);
  ASSERT_GT(old.size(), 8u);
  constexpr std::size_t kept = offsetof(engine::ReplaySnapshotState, Bases);
  const std::size_t snapshotAt = old.find(BytesOf(before, sizeof before));
  ASSERT_NE(snapshotAt, std::string::npos);
  old.erase(snapshotAt + kept, sizeof before - kept);
  std::string extras(sizeof(std::int32_t) + 1, '\x07');
  extras += Held("123");
  for (const char* text : texts) {
    const std::size_t at = old.find(Held(text));
    ASSERT_NE(at, std::string::npos) << text;
    old.insert(at + Held(text).size(), extras);
  }
  old = Sealed(std::move(old));

  struct Case {
    const char* what;
    std::uint32_t version;
    bool read;
  };
  const Case cases[] = {{"this layout", 11, true}, {"the layout with play log extras", 9, true}, {"an older layout", 8, false}};
  for (const auto& c : cases) {
    std::string image = c.version == 11 ? now : old;
    if (c.version == 8) image = Sealed(AsVersion(std::move(image), c.version));
    platform::ResetAllState();
    EXPECT_EQ(ApplyGameStateImage(image, "saved"), c.read) << c.what;
    if (!c.read) {
      EXPECT_EQ(g.PlayLogCount, 0) << c.what;
      continue;
    }
    EXPECT_EQ(g.PlayLogCount, 1) << c.what;
    for (std::size_t k = 0; k < 2; ++k) {
      EXPECT_EQ(g.PlayLog[k].Inning, static_cast<std::int32_t>(k + 4)) << c.what;
      EXPECT_EQ(g.PlayLog[k].Bases, k == 0 ? "-" : "12") << c.what;
      EXPECT_EQ(g.PlayLog[k].Description, texts[k]) << c.what;
    }
    EXPECT_EQ(BytesOf(f.ReplaySnapshot, kept), BytesOf(before, kept)) << c.what;
    // The older image has no runner slots: they keep what they held.
    EXPECT_EQ(f.ReplaySnapshot.Bases == before.Bases, c.version == 11) << c.what;
    EXPECT_EQ(g.PitchersUsed, lists) << c.what;
    EXPECT_EQ(f.OverturnChance, 61) << c.what;
  }
  platform::ResetAllState();
}

// A long game's lists go whole through this layout's image; a game saved by
// the build whose lists held 30 entries a side reads back with them, the
// entries past the 30th empty, and every member after them in its place.
TEST(GameStateImageTest, PitchersUsedListsGoWholeAndTheShortLayoutStillReads) {
  platform::ResetAllState();
  auto& g = engine::TheGame();
  auto& f = engine::Finder();
  for (std::size_t k = 1; k <= engine::kPitchersUsedPlaces; ++k) g.PitchersUsed[2][k] = static_cast<std::int32_t>(k % 90 + 1);
  g.PitchersUsedCount = {0, 3, engine::kPitchersUsedPlaces};
  f.OverturnChance = 61;
  const PitcherLists long_ = g.PitchersUsed;
  const std::string now = GameStateImage("saved");
  platform::ResetAllState();
  ASSERT_TRUE(ApplyGameStateImage(now, "saved"));
  EXPECT_EQ(g.PitchersUsed, long_);
  EXPECT_EQ(g.PitchersUsedCount[2], engine::kPitchersUsedPlaces);

  platform::ResetAllState();
  NumberPitcherLists(g.PitchersUsed);
  g.PitchersUsedCount = {0, 30, 12};
  g.WalkOffWin = 1;  // a member before the lists
  f.OverturnChance = 61;
  const PitcherLists short_ = g.PitchersUsed;
  const std::string old = WithShortPitcherLists(GameStateImage("saved"), short_);
  ASSERT_FALSE(old.empty());
  platform::ResetAllState();
  for (auto& side : g.PitchersUsed) side.fill(7);  // what memory held before the resume
  ASSERT_TRUE(ApplyGameStateImage(Sealed(AsVersion(old, 10)), "saved"));
  EXPECT_EQ(g.PitchersUsed, short_);
  EXPECT_EQ(g.PitchersUsed[1][31], 0);
  EXPECT_EQ(g.PitchersUsedCount[1], 30);
  EXPECT_EQ(g.PitchersUsedCount[2], 12);
  EXPECT_EQ(g.WalkOffWin, 1);
  EXPECT_EQ(f.OverturnChance, 61);

  platform::ResetAllState();
}

}  // namespace
}  // namespace halvar::season
