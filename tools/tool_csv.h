// The data tools' view of a database CSV file: a header line naming the columns, then rows.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "devtools/csv_reader.h"
#include "platform/encoding.h"

namespace halvar::tools {

// Fields are in the program's Windows-1252 form (the reader converts the
// database's UTF-8); write them out through `FileText`.
struct CsvFile {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // every row holds header.size() fields

  // Index of the named column; a file without it ends the tool.
  std::size_t Column(std::string_view name) const {
    auto it = std::find(header.begin(), header.end(), name);
    if (it == header.end()) {
      std::fprintf(stderr, "missing column %.*s\n", static_cast<int>(name.size()), name.data());
      std::exit(1);
    }
    return static_cast<std::size_t>(it - header.begin());
  }
};

// Reads the whole file; a file that cannot be read, or a row whose field count
// differs from the header's (its columns would be misread), ends the tool.
inline CsvFile ReadCsvFile(const std::filesystem::path& path) {
  std::string error;
  auto reader = devtools::CsvReader::Open(path, &error);
  if (!reader) {
    std::fprintf(stderr, "cannot read %s\n", path.string().c_str());
    std::exit(1);
  }
  CsvFile file;
  if (!reader->Next(file.header)) {
    std::fprintf(stderr, "%s has no header line\n", path.string().c_str());
    std::exit(1);
  }
  std::vector<std::string> fields;
  while (reader->Next(fields)) {
    if (fields.size() != file.header.size()) {
      std::fprintf(stderr, "%s line %lld: %zu fields, the header names %zu\n", path.string().c_str(),
                   static_cast<long long>(reader->LineNumber()), fields.size(), file.header.size());
      std::exit(1);
    }
    file.rows.push_back(fields);
  }
  return file;
}

// The program reads its shipped text files as UTF-8, so fields go back to it on the way out.
inline std::string FileText(std::string_view text) { return platform::Cp1252ToUtf8(text); }

}  // namespace halvar::tools
