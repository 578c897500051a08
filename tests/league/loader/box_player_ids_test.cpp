/*
 * Writes small box files into a temporary league folder, runs CorrectBoxFilePlayerIds for club 7
 * and reads the files back. Corrections are indexed by roster place, while a box stores its ids by
 * running entry number, so the test checks the step from one to the other. It also checks that
 * another club's box and a file too short to hold a box keep their bytes.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "league/loader/finish_roster_services.h"
#include "platform/files.h"
#include "records/box_summary_record.h"
#include "support/fresh_state.h"
#include "support/temp_drive.h"
#include "support/test_dialogs.h"

namespace halvar::league {
namespace {

namespace bs = records::box_summary;

// A box whose side 1 is `visitor`, its players marked at `places` with ids 1, 2, ...
std::string Box(int visitor, int home, std::vector<int> places) {
  records::BoxSummaryRecord s;
  s.Set(bs::VisitorTeamNumber, visitor);
  s.Set(bs::HomeTeamNumber, home);
  int k = 0;
  // Entry k counts the marked places in order, so places {2, 3, 5, 7} get ids 501 to 504 in
  // entries 1 to 4.
  for (int p : places) {
    s.Set(bs::BattingOrderKeys(p, 1), 3);
    ++k;
    s.Set(bs::BoxPlayerRecordNumbers(k, 1), static_cast<std::int16_t>(500 + k));
  }
  std::string bytes(s.span().begin(), s.span().end());
  // Only the first of the six records has content; the rest is zero bytes.
  bytes.resize(records::BoxSummaryRecord::kRecordLength * 6, '\0');
  return bytes;
}

records::BoxSummaryRecord Summary(const std::filesystem::path& file) {
  records::BoxSummaryRecord s;
  platform::RecordFile f(file, records::BoxSummaryRecord::kRecordLength);
  f.Read(1, s.span());
  return s;
}

TEST(BoxPlayerIds, TheClubsMarkedPlacesTakeTheirCorrectionsInBoxOrder) {
  halvar::testing::FreshProgramState fresh;
  halvar::testing::TempDrive drive;
  halvar::testing::TestDialogs dialogs;
  // Declared after dialogs, so the binding is destroyed before the object it refers to.
  std::optional<platform::ScopedBinding<platform::Dialogs>> dialogsBound{std::in_place, platform::DialogsBinding(), dialogs};
  const auto folder = drive.Root() / "league";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "BOX1.BOX", Box(7, 9, {2, 3, 5, 7})));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "BOX2.BOX", Box(4, 9, {2, 3, 5, 7})));  // other clubs
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "Temp.box", "short"));
  ASSERT_TRUE(platform::WriteFileAtomically(folder / "BOX3.box", Box(7, 2, {3})));
  const std::string other = *platform::ReadWholeFile(folder / "BOX2.BOX");
  // A zero means no correction: places 2 and 5 keep 501 and 503.
  std::array<std::int32_t, kPlayerIdQueueSize> corrections{};
  corrections[3] = 33;
  corrections[7] = 77;
  // BOX1.BOX and BOX3.box are the two counted.
  EXPECT_EQ(CorrectBoxFilePlayerIds(folder, 7, corrections), 2);
  const auto s = Summary(folder / "BOX1.BOX");
  EXPECT_EQ(s.Get(bs::BoxPlayerRecordNumbers(1, 1)), 501);
  // Place 3 is the second marked place, so its correction lands in entry 2, not entry 3.
  EXPECT_EQ(s.Get(bs::BoxPlayerRecordNumbers(2, 1)), 33);
  EXPECT_EQ(s.Get(bs::BoxPlayerRecordNumbers(3, 1)), 503);
  EXPECT_EQ(s.Get(bs::BoxPlayerRecordNumbers(4, 1)), 77);
  EXPECT_EQ(Summary(folder / "BOX3.box").Get(bs::BoxPlayerRecordNumbers(1, 1)), 33);
  EXPECT_EQ(*platform::ReadWholeFile(folder / "BOX2.BOX"), other);
  EXPECT_EQ(*platform::ReadWholeFile(folder / "Temp.box"), "short");
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Temp.box"), std::string::npos) << dialogs.messages[0];
}

}  // namespace
}  // namespace halvar::league
