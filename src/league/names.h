#pragma once

namespace halvar::league {

struct NameTableState {};

}  // namespace halvar::league
