#pragma once

namespace halvar::league {

struct EraState {};

}  // namespace halvar::league
