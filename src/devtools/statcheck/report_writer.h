// The line-writing rules of the league statistics check report: items back to
// back, number items with a sign place and a trailing blank, number patterns,
// the column item, and a piece with a zero divisor left out whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "devtools/statcheck/check_sums.h"

namespace halvar::devtools::statcheck {

// A quotient, or nothing when the divisor is 0: the piece holding it is then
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

// One piece of a line, built whole before anything of it is written.
class Piece {
 public:
  // `column` is where the piece starts on its line (1 for a fresh line).
  explicit Piece(std::size_t startColumn = 1) : start_(startColumn) {}
  Piece& Text(std::string_view text);
  Piece& Number(const Count& sum) { return Text(NumberItem(sum)); }
  Piece& Number(std::int64_t value) { return Text(NumberItem(static_cast<double>(value))); }
  // A value written with a number pattern; a missing value spoils the piece.
  Piece& Formatted(std::optional<double> value, std::string_view pattern);
  // Blanks up to column `n`; a line already that long is ended first.
  Piece& Column(std::size_t n);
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
  // Writes the piece and ends the line; a piece that could not be computed
  // writes nothing (and ends nothing).
  void Line(const Piece& piece) { Write(piece, true); }
  // Writes the piece and leaves the line open for the next one.
  void Continue(const Piece& piece) { Write(piece, false); }
  void Line(std::string_view text) { Line(Piece(Column()).Text(text)); }
  void EmptyLine() { Line(std::string_view{}); }
  // A new piece starting where the report stands.
  Piece Next() const { return Piece(Column()); }
  std::size_t Column() const;
  const std::string& Contents() const { return out_; }

 private:
  void Write(const Piece& piece, bool endLine);
  std::string out_;
};

// The usual value line: label, real value, one blank, replay value (in
// `replayPattern` when it differs), then the line end.
void ValueLine(ReportWriter& w, std::string_view label, std::optional<double> real, std::optional<double> replay,
               std::string_view pattern, std::string_view replayPattern = {});

}  // namespace halvar::devtools::statcheck
