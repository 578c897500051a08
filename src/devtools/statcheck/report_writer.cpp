// The report's line-writing rules.
#include "devtools/statcheck/report_writer.h"

#include "platform/basic.h"

namespace halvar::devtools::statcheck {

namespace {
// Two characters long; the 2 subtracted in both Column methods is this length and has to change
// with it.
constexpr std::string_view kLineEnd = "\r\n";
}

std::optional<double> Quotient(double dividend, double divisor) {
  if (divisor == 0) return std::nullopt;
  return dividend / divisor;
}

std::string NumberText(double value) { return platform::Str(value); }
std::string NumberItem(double value) { return platform::Str(value) + " "; }
// The test is on filled, not on the value, so a sum that was filled and came to 0 still prints.
std::string NumberItem(const Count& sum) { return sum.filled ? NumberItem(sum.D()) : std::string(); }

Segment& Segment::Text(std::string_view text) {
  text_ += text;
  return *this;
}

Segment& Segment::Formatted(std::optional<double> value, std::string_view pattern) {
  if (!value) {
    computed_ = false;
    return *this;
  }
  return Text(platform::Format(*value, pattern));
}

Segment& Segment::Column(std::size_t n) {
  // Characters already on the line: what stood before the segment and what the
  // segment has written since its last line end.
  const auto lastEnd = text_.rfind(kLineEnd);
  std::size_t held = lastEnd == std::string::npos ? start_ - 1 + text_.size() : text_.size() - lastEnd - 2;
  // The next item goes at column n, so n - 1 characters may stand before it. With 35 held and n =
  // 40, four blanks follow; with 40 held, the line ends and 39 blanks start the next.
  if (held >= n) {
    text_ += kLineEnd;
    held = 0;
  }
  text_.append(n - 1 - held, ' ');
  return *this;
}

std::size_t ReportWriter::Column() const {
  const auto lastEnd = out_.rfind(kLineEnd);
  return (lastEnd == std::string::npos ? out_.size() : out_.size() - lastEnd - 2) + 1;
}

void ReportWriter::Write(const Segment& segment, bool endLine) {
  // Text left open by an earlier Continue stays open, since the line end is skipped with the
  // segment.
  if (!segment.Computed()) return;
  out_ += segment.Contents();
  if (endLine) out_ += kLineEnd;
}

void ValueLine(ReportWriter& w, std::string_view label, std::optional<double> real, std::optional<double> replay,
               std::string_view pattern, std::string_view replayPattern) {
  w.Line(w.Next().Text(label).Formatted(real, pattern).Text(" ").Formatted(
      replay, replayPattern.empty() ? pattern : replayPattern));
}

}  // namespace halvar::devtools::statcheck
