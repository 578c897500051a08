// The rules record's stored form: fixed offsets when every Variant is Empty,
// shifted offsets after filled Variants, and exact round trips.
#include "records/league_rules_record.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/files.h"
#include "platform/paths.h"
#include "support/temp_drive.h"
#include "support/rules_variants.h"

namespace halvar::records {
namespace {

namespace lr = league_rules;

// Encoding yields only the bytes in use; this pads them with zeros to a whole slot. The encoded
// form must not be longer than the slot, since resize would then cut it.
std::vector<std::uint8_t> Stored(const LeagueRulesRecord& rec) {
  std::vector<std::uint8_t> out = EncodeLeagueRules(rec);
  out.resize(LeagueRulesRecord::kRecordLength, 0);
  return out;
}

TEST(LeagueRulesRecord, ZeroRecordIsAllEmptyAndEncodesTo1252Bytes) {
  std::vector<std::uint8_t> zeros(LeagueRulesRecord::kRecordLength, 0);
  LeagueRulesRecord rec;
  rec.Set(lr::Ejections, 9);  // must be overwritten by the decode
  // A type word of 0 means Empty, so a slot of zeros is a valid image in which no Variant has a
  // payload.
  ASSERT_TRUE(DecodeLeagueRules(zeros, rec));
  EXPECT_EQ(rec, LeagueRulesRecord{});
  std::vector<std::uint8_t> out = EncodeLeagueRules(rec);
  // The fixed fields take 168 + 382 + 498 = 1048 bytes, and the 102 Variants take two bytes each
  // when Empty, 204 in all.
  EXPECT_EQ(out.size(), 1252u);
  EXPECT_EQ(out, std::vector<std::uint8_t>(1252, 0));
}

TEST(LeagueRulesRecord, FieldsSitAtTheirOffsetsAndSurviveTheFile) {
  testing::TempDrive drive;
  LeagueRulesRecord rec;
  rec.Set(lr::LeagueNames, 2, "National");
  rec.Set(lr::ProjectionYear, 2021);
  rec.Set(lr::SeasonGames, 162);
  rec.Set(lr::DivisionNames, 5, "NL East");
  rec.Set(lr::ScheduleFileNameRule, "SKED.SKD");
  rec.Set(lr::PauseTeam, 80, 255);
  rec.Set(lr::DraftEligibility, 2, 9999);
  rec.Set(lr::LeagueLogoName, "LeagueLogo.jpg");
  rec.Set(lr::SeasonYear, 1927);
  rec.Set(lr::BatPenalties, 39, 10);
  rec.Set(lr::Ejections, 1);
  rec.bytes[42] = 0x5A;  // an unnamed byte is carried through

  std::vector<std::uint8_t> out = EncodeLeagueRules(rec);
  ASSERT_EQ(out.size(), 1252u);
  EXPECT_EQ(std::string(out.begin() + 20, out.begin() + 28), "National");
  // The shift binds tighter than the OR, so this joins low byte and high byte without brackets.
  EXPECT_EQ(out[154] | out[155] << 8, 2021);
  EXPECT_EQ(out[163] | out[164] << 8, 162);
  EXPECT_EQ(std::string(out.begin() + 302, out.begin() + 309), "NL East");
  EXPECT_EQ(std::string(out.begin() + 388, out.begin() + 396), "SKED.SKD");
  EXPECT_EQ(out[838], 255);
  EXPECT_EQ(out[967] | out[968] << 8, 9999);
  EXPECT_EQ(std::string(out.begin() + 1005, out.begin() + 1019), "LeagueLogo.jpg");
  EXPECT_EQ(out[583] | out[584] << 8, 1927);
  EXPECT_EQ(out[1121], 10);
  // Ejections is the last byte of the image, so any miscounted width before it shows up here.
  EXPECT_EQ(out[1251], 1);
  EXPECT_EQ(out[42], 0x5A);

  auto path = platform::HostPath("C:\\BBRULES");
  {
    platform::RecordFile f(path, LeagueRulesRecord::kRecordLength);
    ASSERT_TRUE(f.Write(1, out));
  }
  std::vector<std::uint8_t> back(LeagueRulesRecord::kRecordLength);
  {
    platform::RecordFile f(path, LeagueRulesRecord::kRecordLength);
    // Only 1252 bytes were written, but the read asks for a whole slot and must still succeed.
    ASSERT_TRUE(f.Read(1, back));
  }
  LeagueRulesRecord read;
  ASSERT_TRUE(DecodeLeagueRules(back, read));
  EXPECT_EQ(read, rec);
}

// A stored image built by hand: Variants of every kind in the four runs.
struct Builder {
  // The size of this vector is also the offset of the next byte, which the tests use to check
  // where they are.
  std::vector<std::uint8_t> bytes;
  void Raw(std::size_t n, std::uint8_t fill = 0) { bytes.insert(bytes.end(), n, fill); }
  void Word(std::uint16_t w) {
    bytes.push_back(static_cast<std::uint8_t>(w & 0xFF));
    bytes.push_back(static_cast<std::uint8_t>(w >> 8));
  }
  template <class T>
  void Value(std::uint16_t code, T v) {
    // A Variant is its type word followed directly by its payload. The payload is copied in host
    // byte order, so it matches the stored form on a little-endian machine.
    Word(code);
    std::uint8_t b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    bytes.insert(bytes.end(), b, b + sizeof(T));
  }
  // A string stores type 8, a length word and then its characters. "7" takes 2 + 2 + 1 = 5 bytes,
  // three more than an Empty.
  void Text(std::string_view s) {
    Word(8);
    Word(static_cast<std::uint16_t>(s.size()));
    bytes.insert(bytes.end(), s.begin(), s.end());
  }
  void Empties(int n) {
    for (int i = 0; i < n; ++i) Word(0);
  }
};

TEST(LeagueRulesRecord, FilledVariantsShiftLaterFieldsAndRoundTripExactly) {
  Builder b;
  b.Raw(157, 0);
  b.bytes.push_back(1);  // SalaryValue at 157
  b.Raw(10, 0);          // to 168
  // First unused run: Integer, Long, Null and eight Empty.
  b.Value<std::int16_t>(2, -3);
  b.Value<std::int32_t>(3, 123456);
  // Null has a type word but no payload, so like Empty it shifts nothing.
  b.Word(1);
  b.Empties(8);
  // Second unused run: Single, Double, Currency, Date, Boolean, Byte and five Empty.
  b.Value<float>(4, 1.5f);
  b.Value<double>(5, 2.25);
  // Currency is an integer count of ten-thousandths, so 12345 has to read back as 1.2345.
  b.Value<std::int64_t>(6, 12345);
  b.Value<double>(7, 45000.5);
  b.Value<std::int16_t>(11, -1);
  b.Value<std::uint8_t>(17, 200);
  b.Empties(5);
  // Only payloads move later fields. The first run adds 2 + 4 and the second 4 + 8 + 8 + 8 + 2 +
  // 1, together 37.
  std::size_t shift1 = 2 + 4 + 4 + 8 + 8 + 8 + 2 + 1;
  EXPECT_EQ(b.bytes.size(), 212 + shift1);
  b.Raw(382, 0);
  // The field's offset is 433 when all Variants are Empty; here it lies 37 bytes later, at 470.
  b.bytes[212 + shift1 + (433 - 212)] = 1;  // StandingsAsOneDivision
  // Old penalties: a String, an Integer, the rest Empty; then a Double among Empties.
  b.Text("7");
  b.Value<std::int16_t>(2, 4);
  // Two filled and 38 Empty make up the 40 old batting penalties; the pitching ones begin with the
  // next line.
  b.Empties(38);
  b.Empties(3);
  b.Value<double>(5, 6.0);
  b.Empties(36);
  // The string adds its length word and one character, the Integer 2 and the Double 8, which
  // raises the shift from 37 to 50.
  std::size_t shift2 = shift1 + (2 + 1) + 2 + 8;
  EXPECT_EQ(b.bytes.size(), 754 + shift2);
  b.Raw(498, 0);
  b.bytes[1251 + shift2] = 1;  // Ejections, last byte of the record
  // The copy is taken before the padding goes on, because the encoder's result is compared with it
  // byte for byte and has no padding.
  std::vector<std::uint8_t> image = b.bytes;
  b.Raw(LeagueRulesRecord::kRecordLength - b.bytes.size(), 0);

  LeagueRulesRecord rec;
  std::string error;
  ASSERT_TRUE(DecodeLeagueRules(b.bytes, rec, &error)) << error;
  EXPECT_EQ(rec.Get(lr::SalaryValue), 1);
  EXPECT_EQ(rec.Get(lr::StandingsAsOneDivision), 1);
  EXPECT_EQ(rec.Get(lr::Ejections), 1);
  EXPECT_EQ(rec.UnusedVariantsA[0].type, VariantType::Integer);
  EXPECT_EQ(rec.UnusedVariantsA[0].Number(), -3);
  EXPECT_EQ(rec.UnusedVariantsA[1].Number(), 123456);
  EXPECT_EQ(rec.UnusedVariantsA[2].type, VariantType::Null);
  EXPECT_EQ(rec.UnusedVariantsB[0].Number(), 1.5);
  EXPECT_EQ(rec.UnusedVariantsB[1].Number(), 2.25);
  EXPECT_EQ(rec.UnusedVariantsB[2].Number(), 1.2345);
  EXPECT_EQ(rec.UnusedVariantsB[3].type, VariantType::Date);
  EXPECT_EQ(rec.UnusedVariantsB[4].Number(), -1);
  EXPECT_EQ(rec.UnusedVariantsB[5].Number(), 200);
  EXPECT_EQ(rec.OldBatPenalties[0].text, "7");
  EXPECT_EQ(rec.OldBatPenalties[1], halvar::testing::IntegerVariant(4));
  EXPECT_EQ(rec.OldPitchingPenalties[3], halvar::testing::DoubleVariant(6.0));

  // Each Variant must be written back with the type it was read with; turning an Integer into a
  // Long, say, would change the image and every later offset.
  EXPECT_EQ(EncodeLeagueRules(rec), image);
  LeagueRulesRecord again;
  ASSERT_TRUE(DecodeLeagueRules(Stored(rec), again));
  EXPECT_EQ(again, rec);
}

TEST(LeagueRulesRecord, DamagedImagesAreRefusedAndLeaveTheRecordAlone) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<std::uint8_t> unknownType(LeagueRulesRecord::kRecordLength, 0);
  unknownType[168] = 9;  // an object reference cannot be stored
  // 0x2002 is the array flag 0x2000 combined with Integer, placed on the first Variant of the
  // second run.
  std::vector<std::uint8_t> arrayType(LeagueRulesRecord::kRecordLength, 0);
  arrayType[190] = 0x02;
  arrayType[191] = 0x20;  // Integer array
  std::vector<std::uint8_t> longText(LeagueRulesRecord::kRecordLength, 0);
  // With everything before it Empty, the first old batting penalty starts at 594: its type word
  // comes first, then the string length at 596.
  longText[594] = 8;
  longText[596] = 0xFF;
  longText[597] = 0xFF;  // 65535 characters cannot fit
  // 600 bytes reach three type words into the old penalties, so the data runs out in the middle of
  // a run.
  std::vector<std::uint8_t> shortImage(600, 0);
  const Case cases[] = {{"unknown type", unknownType},
                        {"array type", arrayType},
                        {"text past the end", longText},
                        {"image cut short", shortImage}};
  for (const Case& c : cases) {
    LeagueRulesRecord rec;
    // The 7 is a marker. A decoder that filled the caller's record as it went would have changed
    // it by the time a late error turned up.
    rec.Set(lr::Ejections, 7);
    std::string error;
    EXPECT_FALSE(DecodeLeagueRules(c.bytes, rec, &error)) << c.name;
    EXPECT_FALSE(error.empty()) << c.name;
    EXPECT_EQ(rec.Get(lr::Ejections), 7) << c.name;
  }
}

TEST(LeagueRulesRecord, VariantLowByte) {
  struct Case {
    Variant v;
    std::uint8_t low;
  };
  // Numbers are reduced to their low byte: 300 is 0x012C, giving 0x2C = 44, and True is -1, giving
  // 255. Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. Text that is not a
  // number counts as 0.
  const Case cases[] = {
      {Variant{}, 0},
      {halvar::testing::IntegerVariant(5), 5},
      {halvar::testing::IntegerVariant(300), 44},
      {halvar::testing::LongVariant(-1), 255},
      {halvar::testing::DoubleVariant(2.5), 2},
      {halvar::testing::DoubleVariant(3.5), 4},
      {halvar::testing::SingleVariant(9.4f), 9},
      {halvar::testing::StringVariant("7"), 7},
      {halvar::testing::StringVariant("x"), 0},
      {halvar::testing::BooleanVariant(true), 255},
      {halvar::testing::ByteVariant(10), 10},
  };
  for (const Case& c : cases) EXPECT_EQ(c.v.LowByte(), c.low) << static_cast<int>(c.v.type);
}

}  // namespace
}  // namespace halvar::records
