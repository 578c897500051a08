// The report file's text rules: items written at a position, Tab(c), signed
// and plain number texts, right-aligned fields, lines ended by CR LF.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "records/codec.h"

namespace halvar::season {

// A text field of a record as the record holds it, blanks and all, read in
// place rather than copied out.
template <class Record, std::size_t L>
std::string_view TextIn(const Record& record, records::TextAt<L> field) {
  return {reinterpret_cast<const char*>(record.bytes.data() + field.offset), L};
}

// " 7" for 7, "-3" for -3: the leading blank stands for the sign.
std::string SignedText(long long n);
// The last `width` characters, or blanks in front up to `width`.
std::string RightAligned(std::string_view text, std::size_t width);
// " 7", "12", "123".
std::string TwoWide(long long n);
// The first `width` characters.
std::string LeftCut(std::string_view text, std::size_t width);
// Three decimals, the whole digits only when there are any: ".287", "1.000".
std::string Thousandths(double value);

// The same texts written onto the end of `line`: a box score is mostly small
// numbers, each of which would otherwise be a text of its own.
void AddRightAligned(std::string& line, std::string_view text, std::size_t width);
// RightAligned(std::to_string(n), width).
void AddNumberRight(std::string& line, long long n, std::size_t width);
// TwoWide(n).
void AddTwoWide(std::string& line, long long n);

// Lines built item by item as a line printer would take them.
class ReportText {
 public:
  ReportText& Add(std::string_view item) {
    line_ += item;
    return *this;
  }
  // The open line, for items written onto it in place.
  std::string& Open() { return line_; }
  // Moves to column `column` (from 1); a line already past it is ended first.
  ReportText& Tab(std::size_t column);
  // Ends the current line (an empty line when nothing is on it).
  ReportText& End();
  // Whether the last line holds items and was never ended.
  bool LineOpen() const { return !line_.empty(); }
  // The lines so far, the open line included when it holds anything; a text
  // no longer needed gives them up rather than copying them.
  std::vector<std::string> Lines() const&;
  std::vector<std::string> Lines() &&;
  void Append(const std::vector<std::string>& lines);
  void Append(std::vector<std::string>&& lines);

 private:
  std::vector<std::string> lines_;
  std::string line_;
};

// The report file "QVT.txt" of the league folder.
inline constexpr std::string_view kReportFileName = "QVT.txt";

// The report file of the current league folder, as a host path, or the one
// a ReportFileElsewhere names while it lasts.
std::filesystem::path ReportFilePath();

// While it lasts the report file (and its HTML form beside it) is `file`:
// a report made of another computer's game never reaches this league's folder.
class ReportFileElsewhere {
 public:
  explicit ReportFileElsewhere(std::filesystem::path file);
  ~ReportFileElsewhere();
  ReportFileElsewhere(const ReportFileElsewhere&) = delete;
  ReportFileElsewhere& operator=(const ReportFileElsewhere&) = delete;
  // The file in force, empty when none is.
  static const std::filesystem::path& Current();

 private:
  std::filesystem::path before_;
};

// How a report's last line is written: ended like the others, or left open
// (no line end after it) where its writer never finished it.
enum class LastLine { Ended, Open };

// Replaces the report file with the lines, each ended by CR LF (the last one
// as `last` says), in UTF-8; false when the league folder is missing or the
// file cannot be written.
bool WriteReportFile(const std::vector<std::string>& lines, LastLine last = LastLine::Ended);
// The same for a file of its own beside the report file ("TEAM 1.TXT").
bool WriteFileBesideReport(std::string_view name, const std::vector<std::string>& lines);
// Its lines in the program's code page, without their line ends; empty when
// there is none.
std::vector<std::string> ReadReportFile();

}  // namespace halvar::season
