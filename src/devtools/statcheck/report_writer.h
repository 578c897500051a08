// The line-writing rules of the league statistics check report: items back to
// back, number items with a sign place and a trailing blank, number patterns,
// the column item, and a segment with a zero divisor left out whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/statcheck/check_sums.h"

namespace halvar::devtools::statcheck {

// A quotient, or nothing when the divisor is 0: the segment holding it is then
// left out, never written with an infinite or undefined figure.
std::optional<double> Quotient(double dividend, double divisor);
template <class T>
std::optional<double> Quotient(const Tally<T>& dividend, const Tally<T>& divisor) {
  return Quotient(dividend.D(), divisor.D());
}

// A number item: sign place, shortest text, one trailing blank (" 17 ", "-3 ");
// an empty sum writes nothing.
std::string NumberItem(double value);
std::string NumberItem(const Count& sum);
// The same without the trailing blank (the Parts' Str).
std::string NumberText(double value);

// One segment of a line, built whole before anything of it is written.
class Segment {
 public:
  // `column` is where the segment starts on its line (1 for a fresh line).
  explicit Segment(std::size_t startColumn = 1) : start_(startColumn) {}
  Segment& Text(std::string_view text);
  Segment& Number(const Count& sum) { return Text(NumberItem(sum)); }
  Segment& Number(std::int64_t value) { return Text(NumberItem(static_cast<double>(value))); }
  // A value written with a number pattern; a missing value spoils the segment.
  Segment& Formatted(std::optional<double> value, std::string_view pattern);
  // Blanks up to column `n`; a line already that long is ended first.
  Segment& Column(std::size_t n);
  bool Computed() const { return computed_; }
  const std::string& Contents() const { return text_; }

 private:
  std::size_t start_;
  std::string text_;
  bool computed_ = true;
};

// The report in memory, lines ended by carriage return and line feed.
class ReportWriter {
 public:
  // Writes the segment and ends the line; a segment that could not be computed
  // writes nothing (and ends nothing).
  void Line(const Segment& segment) { Write(segment, true); }
  // Writes the segment and leaves the line open for the next one.
  void Continue(const Segment& segment) { Write(segment, false); }
  void Line(std::string_view text) { Line(Segment(Column()).Text(text)); }
  void EmptyLine() { Line(std::string_view{}); }
  // A new segment starting where the report stands.
  Segment Next() const { return Segment(Column()); }
  std::size_t Column() const;
  const std::string& Contents() const { return out_; }

 private:
  void Write(const Segment& segment, bool endLine);
  std::string out_;
};

// The usual value line: label, real value, one blank, replay value (in
// `replayPattern` when it differs), then the line end.
void ValueLine(ReportWriter& w, std::string_view label, std::optional<double> real, std::optional<double> replay,
               std::string_view pattern, std::string_view replayPattern = {});

}  // namespace halvar::devtools::statcheck
