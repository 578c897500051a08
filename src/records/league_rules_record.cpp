// Reading and writing the rules record's variable-length stored form.
#include "records/league_rules_record.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/basic.h"

namespace halvar::records {

namespace {

// The fixed runs of the image, in stored order, with the Variant runs between them.
struct Run {
  // Position in the decoded image, not in the stored bytes. Past the first Variant run the two
  // drift apart by the width of the values stored before.
  std::size_t offset;
  std::size_t width;
};
constexpr Run kFixedA{0, league_rules::kUnusedVariantsA};
constexpr Run kFixedB{league_rules::kUnusedVariantsB + 22, league_rules::kOldBatPenalties - (league_rules::kUnusedVariantsB + 22)};
constexpr Run kFixedC{league_rules::kOldPitchingPenalties + 80, LeagueRulesRecord::kSize - (league_rules::kOldPitchingPenalties + 80)};
// The three runs hold 168 + 382 + 498 = 1048 bytes, and 102 Variant type codes of two bytes add
// 204, which makes the 1252 of the image.
static_assert(kFixedA.width == 168 && kFixedB.offset == 212 && kFixedB.width == 382);
static_assert(kFixedC.offset == 754 && kFixedC.width == 498);

class Reader {
 public:
  Reader(std::span<const std::uint8_t> in, std::string* error) : in_(in), error_(error) {}

  // Reads at the cursor but writes at the run's image offset. If a single Integer precedes the
  // second run, that run is read from byte 214 and still lands at 212.
  bool Copy(Run run, LeagueRulesRecord& out) {
    if (!Need(run.width, "fixed fields")) return false;
    std::memcpy(out.bytes.data() + run.offset, in_.data() + pos_, run.width);
    pos_ += run.width;
    return true;
  }

  // Stops at the first bad entry with the earlier ones already replaced, which is why decoding
  // fills a scratch record.
  template <std::size_t N>
  bool Variants(std::array<Variant, N>& out) {
    for (auto& v : out) {
      if (!One(v)) return false;
    }
    return true;
  }

 private:
  // The cursor moves only after a check here, so it never passes the end and the unsigned
  // subtraction can't wrap.
  bool Need(std::size_t n, const char* what) {
    if (in_.size() - pos_ >= n) return true;
    Fail(std::string(what) + " run past the end of the record at byte " + std::to_string(pos_));
    return false;
  }
  void Fail(const std::string& why) {
    if (error_) *error_ = why;
  }

  bool One(Variant& v) {
    if (!Need(2, "a Variant")) return false;
    std::uint16_t code = LoadLE<std::uint16_t>(in_.data() + pos_);
    auto width = VariantFixedWidth(code);
    if (!width) {
      Fail("unknown Variant type " + std::to_string(code) + " at byte " + std::to_string(pos_));
      return false;
    }
    // The cursor moves past the code only once the code is accepted, so an unknown type is
    // reported at the byte where it starts.
    pos_ += 2;
    // Clearing first keeps the unused tail of raw at zero, which equality relies on.
    v = Variant{};
    v.type = static_cast<VariantType>(code);
    // String has to branch off before the fixed-width path, because its width of 2 covers just the
    // length word.
    if (v.type == VariantType::String) {
      if (!Need(2, "a text length")) return false;
      std::size_t len = LoadLE<std::uint16_t>(in_.data() + pos_);
      pos_ += 2;
      if (!Need(len, "a text Variant")) return false;
      v.text.assign(reinterpret_cast<const char*>(in_.data() + pos_), len);
      pos_ += len;
      return true;
    }
    if (!Need(*width, "a Variant value")) return false;
    std::memcpy(v.raw.data(), in_.data() + pos_, *width);
    pos_ += *width;
    return true;
  }

  std::span<const std::uint8_t> in_;
  std::string* error_;
  std::size_t pos_ = 0;
};

void Put(std::vector<std::uint8_t>& out, const Variant& v) {
  auto code = static_cast<std::uint16_t>(v.type);
  out.push_back(static_cast<std::uint8_t>(code & 0xFF));
  out.push_back(static_cast<std::uint8_t>(code >> 8));
  if (v.type == VariantType::String) {
    // The length word bounds a stored text; a longer one is cut.
    std::size_t len = std::min<std::size_t>(v.text.size(), 0xFFFF);
    out.push_back(static_cast<std::uint8_t>(len & 0xFF));
    out.push_back(static_cast<std::uint8_t>(len >> 8));
    out.insert(out.end(), v.text.begin(), v.text.begin() + static_cast<std::ptrdiff_t>(len));
    return;
  }
  // The type code is already written; value_or(0) means a type outside the enum's list gets no
  // value bytes.
  std::size_t width = VariantFixedWidth(code).value_or(0);
  out.insert(out.end(), v.raw.begin(), v.raw.begin() + static_cast<std::ptrdiff_t>(width));
}

template <std::size_t N>
void PutAll(std::vector<std::uint8_t>& out, const std::array<Variant, N>& vs) {
  for (const auto& v : vs) Put(out, v);
}

void PutRun(std::vector<std::uint8_t>& out, const LeagueRulesRecord& rec, Run run) {
  out.insert(out.end(), rec.bytes.begin() + static_cast<std::ptrdiff_t>(run.offset),
             rec.bytes.begin() + static_cast<std::ptrdiff_t>(run.offset + run.width));
}

}  // namespace

std::optional<std::size_t> VariantFixedWidth(std::uint16_t code) {
  switch (static_cast<VariantType>(code)) {
    case VariantType::Empty:
    case VariantType::Null: return 0;
    case VariantType::Integer:
    case VariantType::Boolean:
    case VariantType::String: return 2;
    case VariantType::Long:
    case VariantType::Single: return 4;
    case VariantType::Double:
    case VariantType::Currency:
    case VariantType::Date: return 8;
    case VariantType::Byte: return 1;
  }
  // Codes such as 9 or 12 end here, and the reader turns that into a failed decode, since it can't
  // tell how many bytes to skip.
  return std::nullopt;
}

double Variant::Number() const {
  const std::uint8_t* p = raw.data();
  switch (type) {
    case VariantType::Integer:
    case VariantType::Boolean: return LoadLE<std::int16_t>(p);
    case VariantType::Long: return LoadLE<std::int32_t>(p);
    case VariantType::Single: return LoadLE<float>(p);
    case VariantType::Double:
    case VariantType::Date: return LoadLE<double>(p);
    case VariantType::Currency: return static_cast<double>(LoadLE<std::int64_t>(p)) / 10000.0;
    case VariantType::Byte: return LoadLE<std::uint8_t>(p);
    case VariantType::String: return platform::Val(text);
    case VariantType::Empty:
    case VariantType::Null: break;
  }
  return 0;
}

std::uint8_t Variant::LowByte() const {
  double whole = platform::RoundHalfEven(Number());
  // Values no 64-bit whole number holds (and NaN) have no meaningful low byte.
  if (!(std::fabs(whole) < 9.2e18)) return 0;
  // Going through a signed integer keeps two's complement for negatives: -1 gives 255, and 300
  // gives 44.
  return static_cast<std::uint8_t>(static_cast<std::uint64_t>(static_cast<std::int64_t>(whole)) & 0xFF);
}

bool DecodeLeagueRules(std::span<const std::uint8_t> stored, LeagueRulesRecord& out, std::string* error) {
  LeagueRulesRecord rec;
  Reader r(stored, error);
  // Short-circuiting stops at the first failure. The calls must follow stored order, as each
  // starts where the one before left the cursor.
  if (!r.Copy(kFixedA, rec) || !r.Variants(rec.UnusedVariantsA) || !r.Variants(rec.UnusedVariantsB) ||
      !r.Copy(kFixedB, rec) || !r.Variants(rec.OldBatPenalties) || !r.Variants(rec.OldPitchingPenalties) ||
      !r.Copy(kFixedC, rec)) {
    return false;
  }
  out = std::move(rec);
  return true;
}

std::vector<std::uint8_t> EncodeLeagueRules(const LeagueRulesRecord& record) {
  std::vector<std::uint8_t> out;
  // A minimum, not a limit: the values of non-Empty Variants make the vector grow past it.
  out.reserve(LeagueRulesRecord::kSize);
  // Same order as DecodeLeagueRules. The image's own Variant slots are skipped, as their contents
  // come from the arrays.
  PutRun(out, record, kFixedA);
  PutAll(out, record.UnusedVariantsA);
  PutAll(out, record.UnusedVariantsB);
  PutRun(out, record, kFixedB);
  PutAll(out, record.OldBatPenalties);
  PutAll(out, record.OldPitchingPenalties);
  PutRun(out, record, kFixedC);
  return out;
}

}  // namespace halvar::records
