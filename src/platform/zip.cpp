/*
 * Moves zip members between archives and either a folder or memory, through libzip. Unpacking
 * first maps each member name to a path under the target, then writes files in a second pass; the
 * other two functions build or read a whole archive as a vector of names and bytes. Failures come
 * back as text in the result or through the error pointer, and each path gives the archive handle
 * back by closing or discarding it.
 */
#include "platform/zip.h"

#include <cerrno>
#include <cstring>

#include <zip.h>

#include <fstream>
#include <system_error>

namespace halvar::platform {
namespace fs = std::filesystem;

namespace {

// The member's path inside `target`, or empty when it would leave it.
fs::path SafeMemberPath(const fs::path& target, const std::string& name) {
  // Backslashes become slashes first, since Linux would take "a\..\b" as one plain file name and
  // the check for ".." below would miss it.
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
    // Empty and "." parts add nothing: "a/./b/" becomes a/b under the target, the empty last part
    // coming from the closing slash.
    if (p.empty() || p == ".") continue;
    out /= part;
  }
  return out;
}

}  // namespace

UnzipResult UnzipAll(const fs::path& archive, const fs::path& target) {
  UnzipResult result;
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!za) {
    zip_error_t ze;
    zip_error_init_with_code(&ze, err);
    result.error = zip_error_strerror(&ze);
    zip_error_fini(&ze);
    return result;
  }
  // Every member is checked before the first is written: a package with one
  // member that would leave the folder writes nothing at all.
  struct Member {
    zip_int64_t index;
    std::string name;
    fs::path dest;
  };
  std::vector<Member> members;
  const zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* rawName = zip_get_name(za, i, 0);
    if (!rawName) {
      result.error = "a member without a name";
      zip_discard(za);
      return result;
    }
    std::string name(rawName);
    fs::path dest = SafeMemberPath(target, name);
    if (dest.empty()) {
      result.refused.push_back(name);
      // The scan goes on after a refusal, so the result lists each offending name and not just the
      // first.
      continue;
    }
    members.push_back({i, name, dest});
  }
  if (!result.refused.empty()) {
    result.error = "it holds members outside its folder";
    zip_discard(za);
    return result;
  }
  std::error_code ec;
  fs::create_directories(target, ec);
  result.ok = true;
  for (const Member& m : members) {
    // A name ending in a slash of either kind is a folder entry with no bytes to write. The name
    // has at least one character here, because an empty one was refused above.
    if (m.name.back() == '/' || m.name.back() == '\\') {
      fs::create_directories(m.dest, ec);
      continue;
    }
    fs::create_directories(m.dest.parent_path(), ec);
    zip_stat_t st;
    zip_stat_init(&st);
    zip_file_t* zf = zip_stat_index(za, m.index, 0, &st) == 0 ? zip_fopen_index(za, m.index, 0) : nullptr;
    if (!zf) {
      result.ok = false;
      result.error = "cannot read " + m.name;
      break;
    }
    std::ofstream out(m.dest, std::ios::binary | std::ios::trunc);
    char buf[65536];
    zip_int64_t n;
    zip_uint64_t written = 0;
    while ((n = zip_fread(zf, buf, sizeof buf)) > 0) {
      out.write(buf, n);
      written += static_cast<zip_uint64_t>(n);
    }
    zip_fclose(zf);  // reports a checksum mismatch of a damaged member through the read
    out.close();
    const int why = errno;
    // A member cut short or failing its checksum is no member at all.
    if (!out || n < 0 || ((st.valid & ZIP_STAT_SIZE) && written != st.size)) {
      result.ok = false;
      result.error = !out ? "the member " + m.name + " could not be written to " + m.dest.string() + ": " + std::strerror(why)
                          : "the member " + m.name + " is damaged";
      break;
    }
    ++result.extracted;
  }
  zip_close(za);
  return result;
}

bool ZipMembers(const fs::path& archive, const std::vector<ZipMember>& members, std::int64_t modified, std::string* error) {
  auto fail = [&](zip_t* za, const char* why) {
    if (error) *error = why;
    if (za) zip_discard(za);
    return false;
  };
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
  if (!za) return fail(nullptr, "the archive could not be created");
  for (const auto& m : members) {
    // The final 0 leaves the bytes with the caller: libzip reads them at zip_close, so the members
    // must stay unchanged until then.
    zip_source_t* src = zip_source_buffer(za, m.bytes.data(), m.bytes.size(), 0);
    if (!src) return fail(za, "a member could not be added");
    const zip_int64_t index = zip_file_add(za, m.name.c_str(), src, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
    if (index < 0) {
      // A successful add takes over the source; after a failed one it is still ours to free.
      zip_source_free(src);
      return fail(za, "a member could not be added");
    }
    if (zip_file_set_mtime(za, static_cast<zip_uint64_t>(index), static_cast<time_t>(modified), 0) < 0 ||
        zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) < 0)
      return fail(za, "a member's date or compression could not be set");
  }
  // The archive is written here. A failed close leaves the handle open, so its error text can
  // still be read, and fail copies that text before discarding the handle.
  if (zip_close(za) != 0) return fail(za, zip_strerror(za));
  return true;
}

std::optional<std::vector<ZipMember>> ReadZipMembers(const fs::path& archive, std::string* error) {
  auto fail = [&](zip_t* za, const std::string& why) -> std::optional<std::vector<ZipMember>> {
    if (error) *error = why;
    if (za) zip_discard(za);
    return std::nullopt;
  };
  int err = 0;
  zip_t* za = zip_open(archive.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &err);
  if (!za) return fail(nullptr, "the archive " + archive.string() + " could not be opened");
  std::vector<ZipMember> members;
  const zip_int64_t count = zip_get_num_entries(za, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t st;
    if (zip_stat_index(za, static_cast<zip_uint64_t>(i), 0, &st) != 0) return fail(za, "a member could not be read");
    zip_file_t* f = zip_fopen_index(za, static_cast<zip_uint64_t>(i), 0);
    if (!f) return fail(za, std::string("the member ") + st.name + " could not be opened");
    ZipMember m;
    m.name = st.name;
    m.bytes.resize(static_cast<std::size_t>(st.size));
    const zip_int64_t got = m.bytes.empty() ? 0 : zip_fread(f, m.bytes.data(), m.bytes.size());
    // A member read short, or whose checksum fails at its end, is damaged.
    char extra = 0;
    // The one-byte read past the stated size must return 0: it reaches the member's end, where
    // libzip compares the checksum. A 5-byte member thus needs 5, then 0; an empty one needs just
    // the 0.
    const bool whole = got == static_cast<zip_int64_t>(m.bytes.size()) && zip_fread(f, &extra, 1) == 0;
    zip_fclose(f);
    if (!whole) return fail(za, "the member " + m.name + " is damaged");
    members.push_back(std::move(m));
  }
  zip_discard(za);
  return members;
}

}  // namespace halvar::platform
