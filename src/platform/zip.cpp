#include "platform/zip.h"

#include <zip.h>

#include <fstream>
#include <system_error>

namespace halvar::platform {
namespace fs = std::filesystem;

namespace {

// The member's path inside `target`, or empty when it would leave it.
fs::path SafeMemberPath(const fs::path& target, const std::string& name) {
  std::string cleaned = name;
  for (auto& c : cleaned) {
    if (c == '\\') c = '/';
  }
  fs::path rel(cleaned);
  if (cleaned.empty() || rel.is_absolute() || rel.has_root_name()) return {};
  fs::path out = target;
  for (const auto& part : rel) {
    std::string p = part.string();
    if (p == ".." || p.find(':') != std::string::npos) return {};
    if (p.empty() || p == ".") continue;
    out /= part;
  }
  return out;
}

}  // namespace

UnzipResult UnzipAll(const fs::path& archive, const fs::path& target) {
  UnzipResult result;
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY, &err);
  if (!za) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    result.error = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return result;
  }
  std::error_code ec;
  fs::create_directories(target, ec);
  zip_int64_t count = zip_get_num_entries(za, 0);
  result.ok = true;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* rawName = zip_get_name(za, i, 0);
    if (!rawName) continue;
    std::string name(rawName);
    fs::path dest = SafeMemberPath(target, name);
    if (dest.empty()) {
      result.refused.push_back(name);
      continue;
    }
    if (!name.empty() && (name.back() == '/' || name.back() == '\\')) {
      fs::create_directories(dest, ec);
      continue;
    }
    fs::create_directories(dest.parent_path(), ec);
    zip_file_t* zf = zip_fopen_index(za, i, 0);
    if (!zf) {
      result.ok = false;
      result.error = "cannot read " + name;
      continue;
    }
    std::ofstream out(dest, std::ios::binary | std::ios::trunc);
    char buf[65536];
    zip_int64_t n;
    while ((n = zip_fread(zf, buf, sizeof buf)) > 0) out.write(buf, n);
    zip_fclose(zf);
    if (!out || n < 0) {
      result.ok = false;
      result.error = "cannot write " + dest.string();
      continue;
    }
    ++result.extracted;
  }
  zip_close(za);
  return result;
}

bool ZipFiles(const fs::path& archive, const std::vector<fs::path>& files) {
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) return false;
  for (const auto& f : files) {
    zip_source_t* src = zip_source_file(za, f.c_str(), 0, -1);
    if (!src || zip_file_add(za, f.filename().c_str(), src, ZIP_FL_OVERWRITE) < 0) {
      if (src) zip_source_free(src);
      zip_discard(za);
      return false;
    }
  }
  return zip_close(za) == 0;
}

}  // namespace halvar::platform
