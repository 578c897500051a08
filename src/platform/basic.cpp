#include "platform/basic.h"

#include <algorithm>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>

namespace halvar::platform {

namespace {

// 10 to the power k, for k up to 15: a whole number below it has fewer than k + 1 digits.
constexpr double kWholeLimit[16] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Number text in the shortest form with at most `digits` significant digits,
// no leading zero before the point (".5"), exponent form for very large/small.
std::string BasicNumber(double value, int digits) {
  if (value == 0 || std::isnan(value)) return "0";
  // A whole number of fewer than `digits` digits is its plain digits, as %G
  // prints it; game texts format counts and scores on every pitch.
  if (std::abs(value) < kWholeLimit[digits < 16 ? digits : 15] && value == std::trunc(value)) {
    char buf[24];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(value));
    return std::string(buf, end);
  }
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, value);
  std::string s(buf);
  auto e = s.find('E');
  if (e != std::string::npos) {
    // Keep the exponent form but in the style "1.5E+20".
    std::string mant = s.substr(0, e);
    std::string exp = s.substr(e + 1);
    int ev = std::atoi(exp.c_str());
    char eb[16];
    std::snprintf(eb, sizeof eb, "E%c%02d", ev < 0 ? '-' : '+', std::abs(ev));
    return mant + eb;
  }
  if (s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

}  // namespace

std::string Str(double value) {
  std::string s = BasicNumber(value, 15);
  return (s[0] == '-') ? s : " " + s;
}

std::string NumberText(double value) { return BasicNumber(value, 15); }

namespace {

// 10 to the power k, k up to 22: each one a double exactly.
constexpr double kExactPowersOfTen[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                          1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kLargestExactPower = 22;
// Whole numbers up to 2^53 are doubles exactly.
constexpr std::uint64_t kExactWholeLimit = std::uint64_t{1} << 53;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Val's parse for the usual texts, without building the number text: digits
// that make a whole number up to 2^53 and a power of ten up to 1e22 are two
// exact doubles, so one multiply or divide rounds once, as strtod does.
// Nothing for texts outside that (and for "&H"): the full parse reads those.
std::optional<double> ExactDecimalValue(std::string_view text) {
  std::size_t i = 0;
  const std::size_t n = text.size();
  // Val reads the text with every blank taken out.
  const auto next = [&] {
    while (i < n && IsBlank(text[i])) ++i;
    return i < n ? text[i] : '\0';
  };
  char c = next();
  if (c == '&') return std::nullopt;
  bool negative = false;
  if (c == '-' || c == '+') {
    negative = c == '-';
    ++i;
    c = next();
  }
  std::uint64_t whole = 0;
  int fractionDigits = 0;
  bool digits = false, point = false;
  for (;; ++i, c = next()) {
    if (IsDigit(c)) {
      if (whole >= kExactWholeLimit) return std::nullopt;
      whole = whole * 10 + static_cast<std::uint64_t>(c - '0');
      digits = true;
      if (point) ++fractionDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (!digits) return 0.0;
  if (whole > kExactWholeLimit) return std::nullopt;
  int exponent = 0;
  if (c == 'E' || c == 'e' || c == 'D' || c == 'd') {
    ++i;
    c = next();
    bool expNegative = false;
    if (c == '-' || c == '+') {
      expNegative = c == '-';
      ++i;
      c = next();
    }
    constexpr int kExponentCap = 100000;  // far past any power a double holds
    for (; IsDigit(c); ++i, c = next()) {
      if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
    }
    if (expNegative) exponent = -exponent;
  }
  if (whole == 0) return negative ? -0.0 : 0.0;
  const int scale = exponent - fractionDigits;
  if (scale < -kLargestExactPower || scale > kLargestExactPower) return std::nullopt;
  const double magnitude = scale >= 0 ? static_cast<double>(whole) * kExactPowersOfTen[scale]
                                      : static_cast<double>(whole) / kExactPowersOfTen[-scale];
  return negative ? -magnitude : magnitude;
}

}  // namespace

double detail::FullVal(std::string_view text) {
  std::string s;
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n' && c != '\r') s += c;
  }
  if (s.size() > 2 && s[0] == '&' && (s[1] == 'H' || s[1] == 'h')) {
    return static_cast<double>(std::strtoll(s.c_str() + 2, nullptr, 16));
  }
  if (s.size() > 2 && s[0] == '&' && (s[1] == 'O' || s[1] == 'o')) {
    return static_cast<double>(std::strtoll(s.c_str() + 2, nullptr, 8));
  }
  std::size_t i = 0;
  std::string num;
  if (i < s.size() && (s[i] == '-' || s[i] == '+')) num += s[i++];
  bool digits = false, point = false;
  while (i < s.size()) {
    char c = s[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits = true;
      num += c;
    } else if (c == '.' && !point) {
      point = true;
      num += c;
    } else {
      break;
    }
    ++i;
  }
  if (!digits) return 0;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::string exp = "e";
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '-' || s[j] == '+')) exp += s[j++];
    bool expDigits = false;
    while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j]))) {
      exp += s[j++];
      expDigits = true;
    }
    if (expDigits) num += exp;
  }
  return std::strtod(num.c_str(), nullptr);
}

double Val(std::string_view text) {
  if (const auto value = ExactDecimalValue(text)) return *value;
  return detail::FullVal(text);
}

double Int(double value) { return std::floor(value); }
double Fix(double value) { return std::trunc(value); }

double RoundHalfEven(double value) { return std::nearbyint(value); }

std::int16_t ToInteger(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -32768.0 && r <= 32767.0)) throw OverflowError("Overflow");
  return static_cast<std::int16_t>(r);
}

std::uint8_t ToByte(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= 0.0 && r <= 255.0)) throw OverflowError("Overflow");
  return static_cast<std::uint8_t>(r);
}

std::int16_t AddInteger(std::int16_t a, std::int16_t b) {
  int sum = int{a} + int{b};
  if (sum < -32768 || sum > 32767) throw OverflowError("Overflow");
  return static_cast<std::int16_t>(sum);
}

std::uint8_t AddByte(std::uint8_t a, int b) {
  int sum = int{a} + b;
  if (sum < 0 || sum > 255) throw OverflowError("Overflow");
  return static_cast<std::uint8_t>(sum);
}

std::string FixedText(std::string_view text, std::size_t width) {
  std::string s;
  AssignFixedText(s, text, width);
  return s;
}

void AssignFixedText(std::string& out, std::string_view text, std::size_t width) {
  out.assign(text.substr(0, std::min(width, text.size())));
  out.resize(width, ' ');
}

std::string LTrim(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return std::string(text.substr(i));
}

// Trailing blanks and NULs off. Fixed-width fields and padded lines end in
// long runs of blanks: those go eight at a time.
std::string_view RTrimmedView(std::string_view text) {
  std::size_t n = text.size();
  while (n >= 8 && std::memcmp(text.data() + n - 8, "        ", 8) == 0) n -= 8;
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return text.substr(0, n);
}

// The same cut as LTrim(RTrim(text)).
std::string_view TrimmedView(std::string_view text) {
  text = RTrimmedView(text);
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return text.substr(i);
}

std::string RTrim(std::string_view text) { return std::string(RTrimmedView(text)); }

std::string Trim(std::string_view text) { return std::string(TrimmedView(text)); }

std::string ShownField(std::string_view field) {
  std::string text(field.substr(0, field.find('\0')));
  text.resize(field.size(), ' ');
  return text;
}

bool IsNumberText(std::string_view text) {
  std::size_t k = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
  bool digits = false, point = false;
  for (; k < text.size(); ++k) {
    if (text[k] >= '0' && text[k] <= '9') digits = true;
    else if (text[k] == '.' && !point) point = true;
    else return false;
  }
  return digits;
}

std::string FieldText(std::string_view field) { return Trim(field.substr(0, field.find('\0'))); }

std::string UCase(std::string_view text) {
  std::string s(text);
  for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string LCase(std::string_view text) {
  std::string s(text);
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Left(std::string_view text, std::size_t n) { return std::string(text.substr(0, std::min(n, text.size()))); }

std::string Right(std::string_view text, std::size_t n) {
  if (n >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - n));
}

std::string Mid(std::string_view text, std::size_t start, std::size_t length) {
  if (start < 1 || start > text.size()) return {};
  return std::string(text.substr(start - 1, length));
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

double MaskRounded(double value, int fracDigits) {
  // The usual scales from a table: pow gives these powers of ten exactly
  // (each a double), and the call cost more than the rounding.
  static constexpr double kScales[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  const double scale = fracDigits >= 0 && fracDigits < static_cast<int>(std::size(kScales))
                           ? kScales[fracDigits]
                           : std::pow(10.0, fracDigits);
  return std::floor(std::fabs(value) * scale + 0.5 + 1e-9);
}

double MaskedValue(double value, int fracDigits) {
  const double rounded = MaskRounded(value, fracDigits);
  if (fracDigits < 0 || fracDigits > kLargestExactPower || !(rounded < static_cast<double>(kExactWholeLimit))) {
    return Val(Format(value, fracDigits > 0 ? "#." + std::string(static_cast<std::size_t>(fracDigits), '0') : "#"));
  }
  // The text holds exactly rounded / 10^fracDigits, and reading it rounds
  // that once, as the one division does. No sign is written on a zero.
  const double magnitude = rounded / kExactPowersOfTen[fracDigits];
  return value < 0 && rounded != 0 ? -magnitude : magnitude;
}

namespace {

// The masks the figures use ("#0.00", "#.000", "##0"): only places and at most
// one point, ending on a place. Written straight into one buffer; nothing for
// any other mask or for a whole number of thousands of digits, which the full
// form writes.
std::optional<std::string> FormatPlainMask(double value, std::string_view mask) {
  int intRequired = 0, fracDigits = 0, fracRequired = 0;
  bool point = false, anyPlace = false;
  for (char c : mask) {
    if (c == '.') {
      if (point) return std::nullopt;
      point = true;
    } else if (c == '0' || c == '#') {
      anyPlace = true;
      if (point) {
        ++fracDigits;
        if (c == '0') fracRequired = fracDigits;
      } else if (c == '0') {
        ++intRequired;
      }
    } else {
      return std::nullopt;
    }
  }
  if (!anyPlace || mask.back() == '.' || fracDigits > kLargestExactPower) return std::nullopt;
  const double rounded = MaskRounded(value, fracDigits);
  if (!(rounded < static_cast<double>(kExactWholeLimit))) return std::nullopt;
  char digits[24];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(rounded));
  const int count = static_cast<int>(end - digits);
  // The whole part's digits as written, leading zeros (a lone 0 included) left out.
  const int intCount = count > fracDigits ? count - fracDigits : 0;
  int intStart = 0;
  while (intStart < intCount && digits[intStart] == '0') ++intStart;
  const int intShown = intCount - intStart;
  // The fraction: the last fracDigits digits, zero-filled in front, the
  // optional zeros at its end left out.
  char fraction[kLargestExactPower];
  for (int k = 0; k < fracDigits; ++k) {
    const int from = count - fracDigits + k;
    fraction[k] = from >= 0 ? digits[from] : '0';
  }
  int fracShown = fracDigits;
  while (fracShown > fracRequired && fraction[fracShown - 1] == '0') --fracShown;

  std::string out;
  out.reserve(static_cast<std::size_t>(2 + std::max(intShown, intRequired) + fracShown));
  if (value < 0 && rounded != 0) out += '-';
  if (intShown < intRequired) out.append(static_cast<std::size_t>(intRequired - intShown), '0');
  out.append(digits + intStart, static_cast<std::size_t>(intShown));
  if (point) out += '.';
  out.append(fraction, static_cast<std::size_t>(fracShown));
  return out;
}

}  // namespace

std::string Format(double value, std::string_view mask) {
  if (auto text = FormatPlainMask(value, mask)) return std::move(*text);
  return detail::FullFormat(value, mask);
}

std::string detail::FullFormat(double value, std::string_view mask) {
  if (mask.empty()) return NumberText(value);
  std::string m(mask);
  bool percent = m.find('%') != std::string::npos;
  if (percent) value *= 100;
  auto pointPos = m.find('.');
  std::string intMask = m.substr(0, pointPos);
  std::string fracMask = pointPos == std::string::npos ? "" : m.substr(pointPos + 1);
  int fracDigits = 0, fracRequired = 0;
  for (char c : fracMask) {
    if (c == '0' || c == '#') ++fracDigits;
    if (c == '0') fracRequired = fracDigits;
  }
  bool grouping = intMask.find(',') != std::string::npos;
  int intRequired = 0;
  for (char c : intMask) {
    if (c == '0') ++intRequired;
  }
  bool negative = value < 0;
  double rounded = MaskRounded(value, fracDigits);
  std::string digits;
  if (rounded < 9007199254740992.0) {  // a whole number a double holds exactly: its digits as "%.0f" writes them
    digits = std::to_string(static_cast<std::uint64_t>(rounded));
  } else {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.0f", rounded);
    digits = buf;
  }
  if (static_cast<int>(digits.size()) <= fracDigits) digits.insert(0, fracDigits - digits.size() + 1, '0');
  std::string intDigits = digits.substr(0, digits.size() - fracDigits);
  std::string fracDigitsText = digits.substr(digits.size() - fracDigits);
  // Trim optional fraction digits.
  while (static_cast<int>(fracDigitsText.size()) > fracRequired && !fracDigitsText.empty() &&
         fracDigitsText.back() == '0')
    fracDigitsText.pop_back();
  // Leading zeros of the whole part only where the mask demands them.
  while (intDigits.size() > 1 && intDigits[0] == '0') intDigits.erase(0, 1);
  if (intDigits == "0" && intRequired == 0) intDigits.clear();
  while (static_cast<int>(intDigits.size()) < intRequired) intDigits.insert(0, 1, '0');
  if (grouping && intDigits.size() > 3) {
    std::string g;
    int count = 0;
    for (auto it = intDigits.rbegin(); it != intDigits.rend(); ++it) {
      if (count && count % 3 == 0) g.insert(0, 1, ',');
      g.insert(0, 1, *it);
      ++count;
    }
    intDigits = g;
  }
  // Literal characters of the mask are kept around the number.
  std::string prefix, suffix;
  std::size_t firstPlace = m.find_first_of("0#");
  std::size_t lastPlace = m.find_last_of("0#");
  if (firstPlace != std::string::npos) {
    prefix = m.substr(0, std::min(firstPlace, pointPos));
    suffix = m.substr(lastPlace + 1);
  }
  auto stripPlaces = [](std::string s) {
    s.erase(std::remove_if(s.begin(), s.end(), [](char c) { return c == ',' || c == '.'; }), s.end());
    return s;
  };
  prefix = stripPlaces(prefix);
  std::string out = prefix + intDigits;
  if (pointPos != std::string::npos) out += '.';
  out += fracDigitsText;
  out += suffix;
  bool allZero = rounded == 0;
  if (negative && !allZero) out.insert(0, 1, '-');
  return out;
}

}  // namespace halvar::platform
