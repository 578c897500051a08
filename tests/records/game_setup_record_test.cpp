// The program setup record: its length, the offsets other code relies on, and a file round trip.
#include "records/game_setup_record.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/files.h"
#include "support/temp_drive.h"

namespace halvar::records {
namespace {

using namespace game_setup;

TEST(GameSetupRecord, LayoutCoversTheImage) {
  EXPECT_EQ(GameSetupRecord::kSize, 28711u);
  EXPECT_EQ(GameSetupRecord::kRecordLength, 30000u);
  EXPECT_EQ(FirstGap(kLayout), kLayout.size());
}

TEST(GameSetupRecord, NamedFieldsSitAtTheirOffsets) {
  struct Case {
    std::size_t offset, expected;
  };
  const Case cases[] = {
      {PhraseFileName.offset, 16727}, {MediaVersion.offset, 16840},     {SetupMarker.offset, 16861},
      {LeagueFolderCopy.offset, 16867}, {ReportStyle.offset, 16631},    {BoxReportStyle.offset, 26679},
      {OpeningScreen.offset, 26687},  {UseNarrator.offset, 17081},      {ReportLayoutColumns.offset, 20360},
      {CompatibilityMode.offset, 16845}, {GameLogSortOrder.offset, 16830}, {SoundEffectsOn.offset, 16832},
  };
  // No label is printed, so trace a failure by the expected offset, which is different in every
  // row.
  for (const auto& c : cases) EXPECT_EQ(c.offset, c.expected);
  // Two-index tables are stored column by column.
  EXPECT_EQ(LeaderBoardColumn(0, 0).offset, 8246u);
  // Both subscripts start at 0 and a column holds 51 two-byte entries, so (3,2) lies 105 entries
  // in, at 8246 + 210 = 8456.
  EXPECT_EQ(LeaderBoardColumn(3, 2).offset, 8246u + (2 * 51 + 3) * 2);
  // A column here has 90 rows: 30 * 90 + 89 = 2789 entries, which gives 20360 + 5578 = 25938.
  EXPECT_EQ(ReportLayoutColumn(89, 30).offset, 20360u + (30 * 90 + 89) * 2);
  EXPECT_EQ(EncyclopediaNames[1].offset, 16474u);
  // Names are 15 bytes each and count from 1, so the tenth starts at 16474 + 135 = 16609.
  EXPECT_EQ(EncyclopediaNames[10].offset, 16474u + 9 * 15);
  EXPECT_EQ(ScoreboardNameChoices[2].offset, 17107u);
}

TEST(GameSetupRecord, RoundTripsThroughItsFile) {
  testing::TempDrive drive;
  auto path = drive.Root() / "BaseballSetup.dat";
  GameSetupRecord written;
  written.Set(FieldLabelLastName, 1);
  written.Set(PhraseFileName, "BasePbp.BBp");
  written.Set(GridColors, 3, 16384);
  written.Set(ReportLayoutColumn(5, 7), -12);
  written.Set(LeagueFolderCopy, "C:\\vantrel-data\\baseball\\Seasons\\1927 Season\\");
  // Bytes 28700 to 28710 are the last eleven of the image, so a write or read that stopped early
  // would lose them.
  written.view().Fill(28700, 11, 0xAB);  // unnamed tail bytes travel too
  {
    platform::RecordFile file(path, GameSetupRecord::kRecordLength);
    ASSERT_TRUE(file.Write(1, written.span()));
  }
  // Record 1 starts at byte 0 and nothing pads it, so the file is 28711 bytes long, not 30000.
  EXPECT_EQ(platform::FileLength(path), GameSetupRecord::kSize);

  GameSetupRecord read;
  platform::RecordFile file(path, GameSetupRecord::kRecordLength);
  // The read must succeed although the file ends before the slot does.
  ASSERT_TRUE(file.Read(1, read.span()));
  EXPECT_EQ(read, written);
  // Get returns the field at its full width with its blanks, so the eleven-character name is
  // compared together with one blank after it.
  EXPECT_EQ(read.Get(PhraseFileName).substr(0, 12), "BasePbp.BBp ");
  EXPECT_EQ(read.Get(GridColors, 3), 16384);
  EXPECT_EQ(read.Get(ReportLayoutColumn(5, 7)), -12);
  EXPECT_EQ(read.bytes[16727], 'B');
  EXPECT_EQ(read.bytes[0], 1);
}

}  // namespace
}  // namespace halvar::records
