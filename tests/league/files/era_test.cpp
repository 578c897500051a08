// The era table loader: gap fills, derived averages, write-back and damaged files.
#include "league/files/era.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "league/files/league_state.h"
#include "league/files/program_table_fixture.h"
#include "platform/files.h"

namespace halvar::league {
namespace {
namespace era = records::era;
using records::EraRecord;

class EraTableTest : public test::ProgramTableTest {
 protected:
  // Seasons written into the file before a load.
  EraRecord& Stored(int year, int league) { return stored_[era::RecordNumber(year, league) - 1]; }

  void WriteFile() {
    platform::RecordFile file(ProgramPath(kEraFileName), EraRecord::kRecordLength);
    for (int n = 1; n <= era::kRecordCount; ++n) ASSERT_TRUE(file.Write(n, stored_[n - 1].span()));
  }

  const EraRecord& Loaded(int year, int league) { return League().era.At(year, league); }

  std::vector<EraRecord> stored_ = std::vector<EraRecord>(era::kRecordCount);
};

TEST_F(EraTableTest, MissingFileBecomesAFullTableOfNamedEmptySeasons) {
  LoadEraTable();
  auto path = ProgramPath(kEraFileName);
  // Each write covers the record's fields; the last record ends after them.
  EXPECT_EQ(platform::FileLength(path), (era::kRecordCount - 1) * EraRecord::kRecordLength + EraRecord::kSize);
  EXPECT_EQ(Loaded(1900, 1).Get(era::LeagueName), "National" + std::string(22, ' '));
  EXPECT_EQ(Loaded(2100, 2).Get(era::LeagueName), "American" + std::string(22, ' '));
  EXPECT_EQ(Loaded(1949, 2).Get(era::Games), 154);
  // A season of zero rates has no chances to divide by: its averages are 0, not NaN.
  EXPECT_EQ(Loaded(1950, 3).Get(era::BattingAverage), 0.0);
  EXPECT_EQ(Loaded(1950, 3).Get(era::OnBasePercentage), 0.0);
  EXPECT_EQ(Loaded(1950, 3).Get(era::SluggingPercentage), 0.0);
  EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(EraTableTest, AveragesAreDerivedToThreePlaces) {
  EraRecord& r = Stored(1950, 1);
  r.Set(era::Hits, 265.0);
  r.Set(era::Walks, 90.0);
  r.Set(era::HitByPitch, 7.0);
  r.Set(era::SacrificeFlies, 8.0);
  r.Set(era::Doubles, 40.0);
  r.Set(era::Triples, 8.0);
  r.Set(era::HomeRuns, 20.0);
  WriteFile();
  LoadEraTable();
  EXPECT_DOUBLE_EQ(Loaded(1950, 1).Get(era::BattingAverage), 0.265);
  EXPECT_DOUBLE_EQ(Loaded(1950, 1).Get(era::OnBasePercentage), 0.328);  // 362 / 1105
  EXPECT_DOUBLE_EQ(Loaded(1950, 1).Get(era::SluggingPercentage), 0.381);  // (40 + 265 + 16 + 60) / 1000
}

TEST_F(EraTableTest, DamagedRatesNeverDivideByZeroNorGiveNaN) {
  // Chances of exactly zero, and a rate no number text can hold.
  Stored(1960, 4).Set(era::HitByPitch, -1000.0);
  Stored(1960, 5).Set(era::Hits, std::nan(""));
  WriteFile();
  LoadEraTable();
  EXPECT_EQ(Loaded(1960, 4).Get(era::OnBasePercentage), 0.0);
  EXPECT_EQ(Loaded(1960, 5).Get(era::BattingAverage), 0.0);
  EXPECT_EQ(Loaded(1960, 5).Get(era::OnBasePercentage), 0.0);
  EXPECT_EQ(Loaded(1960, 5).Get(era::SluggingPercentage), 0.0);
}

TEST_F(EraTableTest, RecentErrorsCarryTheLastKnownValueForward) {
  Stored(2011, 3).Set(era::Errors, 18.5);
  Stored(2012, 3).Set(era::Errors, 3.0);
  Stored(2010, 4).Set(era::Errors, 18.5);
  Stored(2011, 4).Set(era::Errors, 2.0);
  Stored(2012, 4).Set(era::Errors, 3.0);
  Stored(2009, 5).Set(era::Errors, 4.0);  // before the filled range: kept
  WriteFile();
  LoadEraTable();
  EXPECT_EQ(Loaded(2012, 3).Get(era::Errors), 18.5);
  EXPECT_EQ(Loaded(2011, 4).Get(era::Errors), 18.5);
  EXPECT_EQ(Loaded(2012, 4).Get(era::Errors), 18.5);
  EXPECT_EQ(Loaded(2009, 5).Get(era::Errors), 4.0);
}

TEST_F(EraTableTest, StolenBasesAndRunsFillFromLeagueOneThenThePreviousSeason) {
  Stored(1950, 1).Set(era::StolenBases, 12.0);
  Stored(1950, 1).Set(era::RunsPerGame, 4.5);
  Stored(1929, 2).Set(era::StolenBases, 7.0);  // league 1 has none up to 1950
  Stored(1950, 3).Set(era::RunsPerGame, 3.9);
  Stored(1951, 3).Set(era::RunsPerGame, 1.5);  // not below 1 but below 2
  Stored(1876, 4).Set(era::RunsPerGame, 0.5);
  WriteFile();
  LoadEraTable();
  EXPECT_EQ(Loaded(1950, 2).Get(era::StolenBases), 12.0);
  EXPECT_EQ(Loaded(1950, 2).Get(era::RunsPerGame), 4.5);
  // League 1 of 1930 has no steals either: the league's own 1929 value.
  EXPECT_EQ(Loaded(1930, 2).Get(era::StolenBases), 7.0);
  // Below 2 only: the previous season of the same league, league 1 not consulted.
  EXPECT_EQ(Loaded(1951, 3).Get(era::RunsPerGame), 3.9);
  // The first season has nothing to take from.
  EXPECT_EQ(Loaded(1876, 4).Get(era::RunsPerGame), 0.5);
  EXPECT_EQ(Loaded(1876, 4).Get(era::StolenBases), 0.0);
}

TEST_F(EraTableTest, EarlySeasonsDropImpossibleStealsAndStrikeouts) {
  Stored(1890, 3).Set(era::StolenBases, 150.0);
  Stored(1900, 3).Set(era::StolenBases, 150.0);
  Stored(1890, 1).Set(era::Strikeouts, 80.0);
  Stored(1890, 3).Set(era::Strikeouts, 120.0);
  Stored(1890, 2).Set(era::Strikeouts, 120.0);
  WriteFile();
  LoadEraTable();
  EXPECT_EQ(Loaded(1890, 3).Get(era::StolenBases), 0.0);
  EXPECT_EQ(Loaded(1900, 3).Get(era::StolenBases), 150.0);
  EXPECT_EQ(Loaded(1890, 3).Get(era::Strikeouts), 80.0);
  EXPECT_EQ(Loaded(1890, 2).Get(era::Strikeouts), 120.0);
}

TEST_F(EraTableTest, LoadAlwaysWritesBackKeepingUnnamedBytes) {
  Stored(1990, 7).Set(era::Hits, 250.0);
  Stored(1990, 7).bytes[33] = 0x5A;   // reserved Double at 32
  Stored(1990, 7).bytes[180] = 0xA5;  // reserved Double at 176
  WriteFile();
  // A byte of the unused record tail.
  {
    platform::RecordFile file(ProgramPath(kEraFileName), EraRecord::kRecordLength);
    std::array<std::uint8_t, EraRecord::kRecordLength> whole{};
    ASSERT_TRUE(file.Read(era::RecordNumber(1990, 7), whole));
    whole[250] = 0x77;
    ASSERT_TRUE(file.Write(era::RecordNumber(1990, 7), whole));
  }
  LoadEraTable();
  platform::RecordFile file(ProgramPath(kEraFileName), EraRecord::kRecordLength);
  std::array<std::uint8_t, EraRecord::kRecordLength> whole{};
  ASSERT_TRUE(file.Read(era::RecordNumber(1990, 7), whole));
  EraRecord back;
  std::copy_n(whole.begin(), EraRecord::kSize, back.bytes.begin());
  EXPECT_DOUBLE_EQ(back.Get(era::BattingAverage), 0.25);  // the derived value reached the file
  EXPECT_EQ(whole[33], 0x5A);
  EXPECT_EQ(whole[180], 0xA5);
  EXPECT_EQ(whole[250], 0x77);
}

TEST_F(EraTableTest, UnreadableFileIsReportedAndNeverWritten) {
  League().era.At(1950, 1).Set(era::Hits, 260.0);
  // A folder in the file's place: it cannot be read as a table.
  std::filesystem::create_directories(ProgramPath(kEraFileName));
  LoadEraTable();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Baseball-Era.dat"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_directory(ProgramPath(kEraFileName)));
  EXPECT_EQ(League().era.At(1950, 1).Get(era::Hits), 260.0);  // the table in memory is kept
  // Once the file is readable again, the table that did not come from it is still not saved over it.
  std::filesystem::remove(ProgramPath(kEraFileName));
  stored_[0].Set(era::Games, 140);  // a file holding a season (zero bytes alone are a damaged one)
  WriteFile();
  EXPECT_FALSE(SaveEraTable());
  EXPECT_EQ(dialogs.messages.size(), 2u);
  LoadEraTable();
  // The load names the leagues and works out the averages, its own upkeep: written without a word.
  EXPECT_EQ(dialogs.messages.size(), 2u);
  EXPECT_EQ(League().era.At(1876, 1).Get(era::Games), 140);
  EXPECT_TRUE(SaveEraTable());
  EXPECT_EQ(dialogs.messages.size(), 2u);
}

TEST_F(EraTableTest, LoadWritesWhatChangedWithoutAWordOrACopy) {
  Stored(1950, 1).Set(era::Hits, 265.0);
  WriteFile();
  const std::string original = platform::ReadWholeFile(ProgramPath(kEraFileName)).value();
  dialogs.messages.clear();
  LoadEraTable();
  const std::string repaired = platform::ReadWholeFile(ProgramPath(kEraFileName)).value();
  EXPECT_NE(repaired, original);
  EXPECT_TRUE(dialogs.messages.empty());
  for (const auto& entry : std::filesystem::directory_iterator(ProgramPath(kEraFileName).parent_path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_NE(name.rfind(std::string(kEraFileName) + ".", 0), 0u) << name << " kept beside";
  }
  // Loading the table again changes nothing, so nothing is written.
  const auto written = std::filesystem::last_write_time(ProgramPath(kEraFileName));
  LoadEraTable();
  LoadEraTable();
  EXPECT_TRUE(dialogs.messages.empty());
  EXPECT_EQ(std::filesystem::last_write_time(ProgramPath(kEraFileName)), written);
  EXPECT_EQ(platform::ReadWholeFile(ProgramPath(kEraFileName)).value(), repaired);
}

TEST_F(EraTableTest, ShortFileIsUsedAsFarAsItGoesAndNeverWritten) {
  Stored(1876, 1).Set(era::Hits, 250.0);
  WriteFile();
  const std::string whole = platform::ReadWholeFile(ProgramPath(kEraFileName)).value();
  const std::string cut = whole.substr(0, whole.size() / 2 + 7);
  ASSERT_TRUE(platform::WriteFileAtomically(ProgramPath(kEraFileName), cut));
  LoadEraTable();
  ASSERT_EQ(dialogs.messages.size(), 1u);
  EXPECT_NE(dialogs.messages[0].find("Baseball-Era.dat is damaged"), std::string::npos);
  EXPECT_DOUBLE_EQ(Loaded(1876, 1).Get(era::BattingAverage), 0.25);
  EXPECT_EQ(platform::ReadWholeFile(ProgramPath(kEraFileName)).value(), cut);
  EXPECT_FALSE(SaveEraTable());
  EXPECT_EQ(platform::ReadWholeFile(ProgramPath(kEraFileName)).value(), cut);
}

TEST_F(EraTableTest, ExtensionCopiesTheLastMeasuredSeasonOnce) {
  Stored(2016, 1).Set(era::Hits, 255.0);
  Stored(2016, 1).Set(era::Strikeouts, 214.0);
  Stored(2016, 1).Set(era::Errors, 17.0);
  Stored(2016, 1).Set(era::RunsPerGame, 4.48);  // not one of the copied rates
  Stored(2017, 1).Set(era::Strikeouts, 163.0);
  WriteFile();
  LoadEraTable();
  ASSERT_TRUE(EraExtensionDue());
  ApplyEraExtension();
  EXPECT_FALSE(EraExtensionDue());
  EXPECT_EQ(Loaded(2017, 1).Get(era::Strikeouts), 214.0);
  EXPECT_EQ(Loaded(2050, 5).Get(era::Hits), 255.0);
  EXPECT_EQ(Loaded(2030, 3).Get(era::Errors), 17.0);
  EXPECT_EQ(Loaded(2030, 6).Get(era::Hits), 0.0);   // league 6 is left alone
  EXPECT_EQ(Loaded(2051, 1).Get(era::Hits), 0.0);   // and so are seasons after 2050
}

}  // namespace
}  // namespace halvar::league
