#pragma once

namespace halvar::league {

struct SetupState {};

}  // namespace halvar::league
