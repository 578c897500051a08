// The backup every destructive tool makes first (league/files/league_backup.h).
#pragma once

#include "league/files/league_backup.h"

namespace halvar::maintenance {

using league::BackUpLeague;
using league::BackupsFolderPath;
using league::LeagueBackup;

}  // namespace halvar::maintenance
