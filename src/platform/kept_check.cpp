/*
 * Counts the checks made of each kept value and handles the first one found to differ from its
 * fresh value. A check passes through Expect in the header, which calls Checked and, on a
 * mismatch, Differs. Differs hands the message to the innermost living CheckKeptValues, or ends
 * the process when there is none. The counts and the current collector share one state object,
 * while the on/off flag stands apart so that the header can test it inline.
 */
#include "platform/kept_check.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/state_reset.h"

namespace halvar::platform::kept {

namespace {

constexpr std::size_t kValues = static_cast<std::size_t>(Kept::Count);

// Indexed by the numeric value of Kept, so the order here must follow the enum: a swapped pair
// still compiles and reports the wrong name.
constexpr std::array<std::string_view, kValues> kNames = {
    "folder listings",
    "kept looks",
    "listed names",
    "resolved folders",
    "kept record copy",
    "kept powers",
    "scores file copy",
    "scores table in step",
    "playoff file copy",
    "playoff brackets found complete",
    "playoff file found whole",
    "position ratings",
    "position ratings of the game",
    "games on a day",
    "schedule games by date",
    "park layouts",
    "records file copy",
    "posting book",
    "posting book's last values",
    "records folder checks",
    "kept club records",
    "held record files",
    "read-ahead records",
    "short names",
    "common surnames",
    "photo repairs",
    "club game dates",
    "correction lists",
    "player notes",
    "held list and notes sources",
    "trimmed phrases",
    "club summaries",
    "real batting lines",
    "roster count facts",
    "balance sample",
    "fly-out share",
    "kept leaders record",
    "kept top performances record",
    "record category lookups",
    "next queued game",
    "leader rows",
    "painted pieces",
    "text widths",
    "photo looks",
};

// A list that is too short leaves empty views at the end of the array, so testing the last name
// finds a missing one.
static_assert(!kNames[kValues - 1].empty(), "every kept value has a name");

// Unset, empty and exactly "0" mean off; any other text, even "00", turns checking on.
bool FromEnvironment() {
  const char* value = std::getenv("HALVAR_CHECK_KEPT");
  return value && *value && std::strcmp(value, "0") != 0;
}

struct CheckState {
  std::array<std::uint64_t, kValues> checks{};
  CheckKeptValues* collecting = nullptr;
};
CheckState gState;
// Whether checks are on and who collects stay as the environment or a test's
// guard set them; only the counts go back.
const StateResetRegistrar kStateReset{"kept value check counts", [] { gState.checks = {}; }};

}  // namespace

namespace detail {
bool gChecking = FromEnvironment();
}  // namespace detail

std::string_view NameOf(Kept value) {
  const auto i = static_cast<std::size_t>(value);
  return i < kValues ? kNames[i] : std::string_view("?");
}

// Unlike NameOf, this has no range test: the value must be below Count.
void Checked(Kept value) { ++gState.checks[static_cast<std::size_t>(value)]; }

void Differs(Kept value, std::string_view what) {
  std::string text(NameOf(value));
  text += ": ";
  text += what;
  if (CheckKeptValues* c = gState.collecting) {
    c->differences_.push_back(std::move(text));
    return;
  }
  // _Exit need not flush stdio buffers, so both streams are flushed by hand.
  std::fflush(stdout);
  std::fprintf(stderr, "kept value differs from its fresh value, %s\n", text.c_str());
  std::fflush(stderr);
  // Nothing more runs on a value known wrong, nor does any destructor.
  std::_Exit(kKeptValueDiffers);
}

std::uint64_t ChecksOf(Kept value) { return gState.checks[static_cast<std::size_t>(value)]; }

std::string Summary() {
  std::string out;
  for (std::size_t i = 0; i < kValues; ++i) {
    const std::uint64_t checks = ChecksOf(static_cast<Kept>(i));
    out += "  ";
    out += kNames[i];
    out += ": ";
    out += std::to_string(checks);
    out += checks == 1 ? " check\n" : " checks\n";
  }
  return out;
}

CheckKeptValues::CheckKeptValues() : wasChecking_(detail::gChecking), outer_(gState.collecting) {
  detail::gChecking = true;
  gState.collecting = this;
}

// Guards must end in the reverse order of their making, since each puts back what it found.
CheckKeptValues::~CheckKeptValues() {
  detail::gChecking = wasChecking_;
  gState.collecting = outer_;
}

}  // namespace halvar::platform::kept
