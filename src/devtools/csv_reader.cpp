// The comma-separated reader of the public database files.
#include "devtools/csv_reader.h"

#include <cmath>
#include <cstdlib>

#include "platform/basic.h"
#include "platform/encoding.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/state_reset.h"

namespace halvar::devtools {

std::string PublicDatabaseFolder = kDefaultPublicDatabaseFolder;

namespace {

bool IsValidUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start one, such as a
    // stray continuation byte.
    std::size_t len = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    // Lead bytes C0 and C1 could only encode ASCII in two bytes, which UTF-8 forbids. The length
    // test keeps the inner loop within the text.
    if (len == 0 || (len == 2 && c < 0xC2) || i + len > s.size()) return false;
    for (std::size_t k = 1; k < len; ++k) {
      if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
    }
    i += len;
  }
  return true;
}

}  // namespace

CsvReader::CsvReader(std::string contents) : text_(std::move(contents)) {
  // A byte order mark is stepped over, or it would become part of the first field.
  if (text_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
  bool ascii = true;
  for (std::size_t i = pos_; i < text_.size() && ascii; ++i) ascii = static_cast<unsigned char>(text_[i]) < 0x80;
  // The encoding is decided once for the whole file. Plain ASCII is the same in both encodings, so
  // it skips the conversion.
  utf8_ = !ascii && IsValidUtf8(std::string_view(text_).substr(pos_));
}

std::optional<CsvReader> CsvReader::Open(const std::filesystem::path& path, std::string* error) {
  auto contents = platform::ReadWholeFile(path);
  if (!contents) {
    if (error) *error = "The file " + path.string() + " could not be read.";
    return std::nullopt;
  }
  return CsvReader(std::move(*contents));
}

bool CsvReader::Next(std::vector<std::string>& fields) {
  const std::size_t n = text_.size();
  while (pos_ < n) {
    fields.clear();
    // Taken before the line is read, so a row whose quoted field runs over several lines reports
    // the line it starts on.
    line_ = nextLine_;
    std::string field;
    bool lineEnded = false;
    bool blank = true;
    while (pos_ < n && !lineEnded) {
      char c = text_[pos_];
      // A quote opens a quoted field only while the field is still empty; later in a field it is
      // kept as an ordinary character.
      if (c == '"' && field.empty()) {
        // A quoted field: up to the closing quote; text after it up to the comma is dropped.
        blank = false;
        ++pos_;
        while (pos_ < n) {
          char q = text_[pos_++];
          if (q == '"') {
            // A doubled quote stands for one: "a ""b""" is read as a "b".
            if (pos_ < n && text_[pos_] == '"') {
              field += '"';
              ++pos_;
            } else {
              break;
            }
          } else {
            if (q == '\n') ++nextLine_;
            field += q;
          }
        }
        while (pos_ < n && text_[pos_] != ',' && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
        // The position is left on the comma or line end, which the code below then handles,
        // storing the field in the usual way.
        continue;
      }
      ++pos_;
      if (c == ',') {
        blank = false;
        fields.push_back(std::move(field));
        field.clear();
      } else if (c == '\n' || c == '\r') {
        // CRLF is consumed as a pair, so it counts as one line; a lone CR ends a line too.
        if (c == '\r' && pos_ < n && text_[pos_] == '\n') ++pos_;
        ++nextLine_;
        lineEnded = true;
      } else {
        blank = false;
        field += c;
      }
    }
    if (blank && field.empty()) continue;  // an empty line holds no row
    // The last field has no comma after it and is stored here, so "a,b," gives three fields, the
    // last empty.
    fields.push_back(std::move(field));
    if (utf8_) {
      // Converting after the split is sound because bytes of a multi-byte UTF-8 character never
      // equal a comma, quote or line end.
      for (auto& f : fields) f = platform::Utf8ToCp1252(f);
    }
    return true;
  }
  return false;
}

std::string_view CsvTable::Field(std::int64_t row, int column) const {
  if (row < 1 || row > rows_ || column < 1 || column > fieldCount_) return {};
  // With 24 fields a row, row 2, column 3 is field (2 - 1) * 24 + 2 = 26, counted from 0. The
  // returned view points into `text_`, so a later AddRow can invalidate it.
  std::size_t k = static_cast<std::size_t>((row - 1) * fieldCount_ + (column - 1));
  return std::string_view(text_).substr(bounds_[k], bounds_[k + 1] - bounds_[k]);
}

void CsvTable::AddRow(const std::vector<std::string>& fields, std::int64_t lineNumber, std::size_t maxFieldLength) {
  if (static_cast<int>(fields.size()) != fieldCount_) irregular_.push_back(lineNumber);
  for (int c = 0; c < fieldCount_; ++c) {
    if (c < static_cast<int>(fields.size())) {
      std::string_view f = fields[static_cast<std::size_t>(c)];
      if (maxFieldLength > 0 && f.size() > maxFieldLength) f = f.substr(0, maxFieldLength);
      text_ += f;
    }
    // A bound is added for missing columns too, giving them zero length. Each row must add exactly
    // `fieldCount_` bounds, or Field would read shifted columns from there on.
    bounds_.push_back(text_.size());
  }
  ++rows_;
}

namespace {

// `shownName` is how messages name the file.
std::optional<CsvTable> ReadTable(const std::filesystem::path& path, const std::string& shownName,
                                  const CsvReadOptions& options, std::string* error) {
  auto contents = platform::ReadWholeFile(path);
  if (!contents) {
    if (error) *error = "The file " + shownName + " could not be read.";
    return std::nullopt;
  }
  CsvReader reader(std::move(*contents));
  CsvTable table(options.fieldCount);
  std::vector<std::string> fields;
  // The header goes through the same reader, so blank lines ahead of it are passed over as well.
  if (!options.headerIsRow) reader.Next(fields);
  while (reader.Next(fields)) {
    // Tested before adding, so a file of exactly `rowLimit` rows is accepted and one more row
    // fails the read.
    if (options.rowLimit > 0 && table.RowCount() >= options.rowLimit) {
      if (error) {
        *error = "The file " + shownName + " has more than " + std::to_string(options.rowLimit) +
                 " rows, more than the tool can hold.";
      }
      return std::nullopt;
    }
    table.AddRow(fields, reader.LineNumber(), options.maxFieldLength);
  }
  return table;
}

}  // namespace

std::filesystem::path PublicDatabasePath(std::string_view fileName) {
  return platform::HostPath(platform::JoinWindows(PublicDatabaseFolder, fileName));
}

std::optional<CsvTable> ReadPublicDatabaseTable(std::string_view fileName, const CsvReadOptions& options,
                                                std::string* error) {
  return ReadTable(PublicDatabasePath(fileName), platform::JoinWindows(PublicDatabaseFolder, fileName), options, error);
}

double LeadingNumber(std::string_view field) { return platform::Val(field); }

std::optional<double> DirectNumber(std::string_view field) {
  std::string text = platform::Trim(field);
  if (text.empty()) return std::nullopt;
  const char* begin = text.c_str();
  char* end = nullptr;
  double value = std::strtod(begin, &end);
  // Conversion must reach the end of the trimmed text, so "12x" is refused, and a value too large
  // for a double, such as "1e999", is refused as not finite.
  if (end != begin + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {
// Puts the default folder back on a state reset, so a folder set earlier does not carry over.
const platform::StateResetRegistrar kStateReset{"public database folder", [] { PublicDatabaseFolder = kDefaultPublicDatabaseFolder; }};
}  // namespace

}  // namespace halvar::devtools
