#pragma once

namespace halvar::league {

struct TeamTableState {};

}  // namespace halvar::league
