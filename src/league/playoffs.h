#pragma once

namespace halvar::league {

struct PlayoffState {};

}  // namespace halvar::league
