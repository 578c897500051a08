#pragma once

namespace halvar::league {

struct FolderState {};

}  // namespace halvar::league
