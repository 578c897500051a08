// A league folder swapped for its rebuilt copy, cut off at every step as a
// kill would leave it, then read by a reader and put right by a writer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "league/files/league_swap.h"
#include "platform/files.h"

namespace halvar::league {
namespace {

namespace fs = std::filesystem;

using Tree = std::map<std::string, std::string>;

Tree Files(const fs::path& folder) {
  Tree t;
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return t;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    if (!e.is_regular_file()) continue;
    t[fs::relative(e.path(), folder).string()] = *platform::ReadWholeFile(e.path());
  }
  return t;
}

void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

class LeagueSwapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    seasons_ = fs::temp_directory_path() / ("halvar-swap-" + std::to_string(rd()) + std::to_string(rd()));
    league_ = seasons_ / "BB1927AmericanLeague";
    fs::create_directories(league_);
    Put(league_ / "Teamdata", "old clubs");
    Put(league_ / "BOX1.BOX", "old box");
    old_ = Files(league_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(seasons_, ec);
  }
  // The rebuilt copy, whole, as a synchronisation leaves it before the swap.
  fs::path MakeCopy() {
    std::string why;
    const fs::path copy = MakeWorkingCopyFolder(league_, ".synchronizing", why);
    EXPECT_FALSE(copy.empty()) << why;
    Put(copy / "Teamdata", "new clubs");
    Put(copy / "BOX2.BOX", "new box");
    return copy;
  }
  Tree NewLeague() const { return {{"Teamdata", "new clubs"}, {"BOX2.BOX", "new box"}}; }
  std::vector<std::string> Beside() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(seasons_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  Tree Everything() const { return Files(seasons_); }

  fs::path seasons_, league_;
  Tree old_;
};

struct CutOff {};

TEST_F(LeagueSwapTest, ACutAtEveryStepReadsWholeAndIsPutRightAtTheNextStart) {
  const struct {
    SwapStep step;
    bool exchanged;  // the new league stands at the league's name
  } cases[] = {
      {SwapStep::CopySynced, false},   {SwapStep::CopyMarkedReady, false}, {SwapStep::Exchanged, true},
      {SwapStep::ExchangeSynced, true}, {SwapStep::KeptRenamed, true},     {SwapStep::KeptSynced, true},
      {SwapStep::LeagueMarkRemoved, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.step));
    TearDown();
    SetUp();
    const fs::path copy = MakeCopy();
    {
      const platform::ScopedSeam stop(SwapStepReached, [&](SwapStep s) {
        if (s == c.step) throw CutOff{};
      });
      EXPECT_THROW(SwapInWorkingCopy(league_, copy, ".before-synchronize"), CutOff);
    }
    Tree league = Files(league_);
    league.erase(kSwapMarkFileName);
    EXPECT_EQ(league, c.exchanged ? NewLeague() : old_) << "the league reads whole at the cut";

    // A reader changes nothing, and is told how the league reads.
    const Tree cut = Everything();
    const std::string told = PutRightCutOffSwap(league_, false);
    EXPECT_EQ(Everything(), cut);
    if (c.step != SwapStep::LeagueMarkRemoved) {
      EXPECT_NE(told.find(c.exchanged ? "read as synchronised" : "read as it was"), std::string::npos) << told;
    }

    // A writer finishes an exchanged swap and drops one that was not.
    const std::string done = PutRightCutOffSwap(league_, true);
    if (c.step != SwapStep::LeagueMarkRemoved) {
      EXPECT_NE(done.find(c.exchanged ? "it is finished now" : "the unfinished copy"), std::string::npos) << done;
    }
    EXPECT_EQ(Files(league_), c.exchanged ? NewLeague() : old_);
    if (c.exchanged) {
      EXPECT_EQ(Beside(), (std::vector<std::string>{"BB1927AmericanLeague", "BB1927AmericanLeague.before-synchronize"}));
      EXPECT_EQ(Files(seasons_ / "BB1927AmericanLeague.before-synchronize"), old_);
    } else {
      EXPECT_EQ(Beside(), std::vector<std::string>{"BB1927AmericanLeague"});
    }
    EXPECT_EQ(PutRightCutOffSwap(league_, true), "") << "nothing is left to put right";
  }

  // Not cut off, the swap is over at once.
  TearDown();
  SetUp();
  const LeagueSwap whole = SwapInWorkingCopy(league_, MakeCopy(), ".before-synchronize");
  ASSERT_TRUE(whole.done) << whole.why;
  EXPECT_EQ(Files(league_), NewLeague());
  EXPECT_EQ(Files(whole.kept), old_);
  EXPECT_EQ(PutRightCutOffSwap(league_, true), "");
}

// A file system that cannot exchange two folders takes two renames: cut off
// between them, nothing stands at the league's name. A reader is told where
// the two leagues are (not that it reads one); the next writer finishes.
TEST_F(LeagueSwapTest, ACutBetweenTheTwoRenamesIsToldAsItIsAndFinished) {
  const fs::path copy = MakeCopy();
  {
    const platform::ScopedSeam stop(SwapStepReached, [](SwapStep s) {
      if (s == SwapStep::CopyMarkedReady) throw CutOff{};
    });
    EXPECT_THROW(SwapInWorkingCopy(league_, copy, ".before-synchronize"), CutOff);
  }
  fs::rename(league_, seasons_ / "BB1927AmericanLeague.before-synchronize");

  const Tree cut = Everything();
  const std::string told = PutRightCutOffSwap(league_, false);
  EXPECT_EQ(Everything(), cut);
  EXPECT_NE(told.find("no folder has the league's name"), std::string::npos) << told;
  EXPECT_NE(told.find("now in BB1927AmericanLeague.synchronizing,"), std::string::npos) << told;
  EXPECT_EQ(told.find("read as synchronised"), std::string::npos) << told;

  EXPECT_NE(PutRightCutOffSwap(league_, true).find("it is finished now"), std::string::npos);
  EXPECT_EQ(Files(league_), NewLeague());
  EXPECT_EQ(Files(seasons_ / "BB1927AmericanLeague.before-synchronize"), old_);
  EXPECT_EQ(Beside(), (std::vector<std::string>{"BB1927AmericanLeague", "BB1927AmericanLeague.before-synchronize"}));
}

// What the swap did not make is never its to remove: a folder of the copy's
// name is passed over, and a mark copied under another name counts for none.
TEST_F(LeagueSwapTest, FoldersItDidNotMakeAreLeftAlone) {
  const fs::path mine = seasons_ / "BB1927AmericanLeague.synchronizing";
  fs::create_directories(mine);
  Put(mine / "notes.txt", "a person's own");
  const fs::path copy = MakeCopy();
  EXPECT_EQ(copy.filename(), "BB1927AmericanLeague.synchronizing-2");
  std::string why;
  EXPECT_FALSE(RemoveWorkingCopy(mine, why));
  // A copy of the working copy, made by hand under its own name.
  fs::copy(copy, seasons_ / "BB1927AmericanLeague.saved", fs::copy_options::recursive);
  EXPECT_NE(PutRightCutOffSwap(league_, true).find("the unfinished copy BB1927AmericanLeague.synchronizing-2"),
            std::string::npos);
  EXPECT_EQ(Files(mine), (Tree{{"notes.txt", "a person's own"}}));
  EXPECT_TRUE(fs::exists(seasons_ / "BB1927AmericanLeague.saved" / kSwapMarkFileName));
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_EQ(Files(league_), old_);

  // A working copy cut off while its first mark was written holds it whole in the mark's new file.
  const fs::path made = seasons_ / "BB1927AmericanLeague.synchronizing-2";
  const fs::path source = MakeCopy();
  ASSERT_EQ(source, made);
  fs::rename(made / kSwapMarkFileName, made / (std::string(kSwapMarkFileName) + ".new"));
  for (const auto& e : fs::directory_iterator(made))
    if (e.path().filename() != std::string(kSwapMarkFileName) + ".new") fs::remove(e.path());
  EXPECT_NE(PutRightCutOffSwap(league_, true).find("is removed"), std::string::npos);
  EXPECT_FALSE(fs::exists(made));
}

// The removal of a copy cut off after its mark stepped out beside it (the
// copy empty, or gone already): the next start finishes it, and an empty
// folder of the copy's name that is a person's own stays.
TEST_F(LeagueSwapTest, ARemovalCutOffAfterItsMarkSteppedOutIsFinished) {
  const fs::path mine = seasons_ / "BB1927AmericanLeague.synchronizing";
  fs::create_directories(mine);
  for (const bool folderGone : {false, true}) {
    SCOPED_TRACE(folderGone);
    const fs::path copy = MakeCopy();
    for (const auto& e : fs::directory_iterator(copy))
      if (e.path().filename() != kSwapMarkFileName) fs::remove(e.path());
    const fs::path beside = seasons_ / (copy.filename().string() + ".Swap.mark");
    fs::rename(copy / kSwapMarkFileName, beside);
    if (folderGone) fs::remove(copy);
    const Tree cut = Everything();
    EXPECT_NE(PutRightCutOffSwap(league_, false).find("read as it was"), std::string::npos);
    EXPECT_EQ(Everything(), cut);
    EXPECT_NE(PutRightCutOffSwap(league_, true).find("is removed"), std::string::npos);
    EXPECT_EQ(Beside(), (std::vector<std::string>{"BB1927AmericanLeague", "BB1927AmericanLeague.synchronizing"}));
    EXPECT_EQ(Files(league_), old_);
    EXPECT_EQ(PutRightCutOffSwap(league_, true), "");
  }
}

}  // namespace
}  // namespace halvar::league
