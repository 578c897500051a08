// Small runtime helpers with the exact behaviour the league code relies on:
// number texts with a leading blank, numeric parsing that stops at the first
// non-number, floor and truncation, half-to-even rounding into whole-number
// fields, fixed-width text, and number masks.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace halvar::platform {

// Raised where a whole-number field or value overflows and the rule is that an
// error occurs (never a silent wrap-around).
class OverflowError : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

// The number as text with a leading blank for positive values (" 5", "-5",
// " .5", " 1.25"); up to 15 significant digits, as a Double prints.
std::string Str(double value);
// The number text without the leading blank.
std::string NumberText(double value);

// The numeric value of the leading number in `text` (blanks skipped; 0 when it
// does not begin with a number). Accepts "&H" hexadecimal and "&O" octal as well.
double Val(std::string_view text);

namespace detail {
// Val's full parse, which reads every text; Val itself takes a shorter exact
// road for the usual ones. Apart so the two can be compared.
double FullVal(std::string_view text);
}  // namespace detail

// Floor and truncation toward zero.
double Int(double value);
double Fix(double value);

// Rounds half to even, as storing a floating value into a whole-number field does.
double RoundHalfEven(double value);

// Storing into whole-number fields: half-to-even rounding, OverflowError when out of range.
std::int16_t ToInteger(double value);
std::uint8_t ToByte(double value);

// Checked 16-bit and Byte arithmetic: OverflowError outside the type's range.
std::int16_t AddInteger(std::int16_t a, std::int16_t b);
std::uint8_t AddByte(std::uint8_t a, int b);

// Fixed-length text: cut to `width` or padded with blanks. The second form
// writes it into `out`, which keeps its room.
std::string FixedText(std::string_view text, std::size_t width);
// A fixed-width field as shown: its width kept, blanks from its first NUL on
// (a place never written holds NULs, which would end a printed line there).
std::string ShownField(std::string_view field);
void AssignFixedText(std::string& out, std::string_view text, std::size_t width);

std::string Trim(std::string_view text);
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
// Digits and nothing else, with a sign before them and one decimal point
// among them where wanted: "12", "-1", "6.2", ".5".
bool IsNumberText(std::string_view text);
// The cuts of Trim and RTrim as views into `text`, for callers that write the
// result into a string of their own (or only read it) on every play.
std::string_view TrimmedView(std::string_view text);
std::string_view RTrimmedView(std::string_view text);
// A fixed-width text field as it is shown: up to its first NUL (a field never
// written, or written by a tool that ends texts with one, holds NULs and
// whatever follows them), without the blanks around it.
std::string FieldText(std::string_view field);
std::string UCase(std::string_view text);
std::string LCase(std::string_view text);
std::string Left(std::string_view text, std::size_t n);
std::string Right(std::string_view text, std::size_t n);
// 1-based start; `length` npos for the rest.
std::string Mid(std::string_view text, std::size_t start, std::size_t length = std::string::npos);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Number masks: "0" a digit always shown, "#" a digit shown when significant,
// "." the decimal point, "," thousands grouping, "%" per cent (multiplies by 100);
// other characters are copied. Rounds half away from zero at the last place.
// An empty mask gives the plain number text (no leading blank).
std::string Format(double value, std::string_view mask);
namespace detail {
// Format's full form, for every mask; Format writes the plain masks itself.
std::string FullFormat(double value, std::string_view mask);
}  // namespace detail
// The whole number a mask with `fracDigits` decimals writes for |value|,
// decimal point left out: half away from zero, with a small nudge against
// binary representation error.
double MaskRounded(double value, int fracDigits);
// What the text of a plain mask with `fracDigits` decimals ("#.000", "#0.00":
// digits and a point only) reads back as with Val, without the text.
double MaskedValue(double value, int fracDigits);

}  // namespace halvar::platform
