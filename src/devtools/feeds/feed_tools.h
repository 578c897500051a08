// The feed tools as the tool table runs them.
#pragma once

#include "devtools/feeds/availability_check.h"
#include "devtools/feeds/daily_lineup_check.h"
#include "devtools/feeds/daily_lineup_store.h"
#include "devtools/feeds/lineup_text.h"
#include "devtools/feeds/new_season.h"
#include "devtools/feeds/old_transactions.h"
#include "devtools/feeds/projection.h"
#include "devtools/feeds/provider_lineups.h"
#include "devtools/feeds/provider_season.h"
#include "devtools/feeds/provider_transactions.h"
#include "devtools/feeds/salary_import.h"
#include "devtools/feeds/saved_lineup_tools.h"
#include "devtools/feeds/spring_training.h"
#include "devtools/feeds/transactions_check.h"
#include "devtools/feeds/transactions_text.h"
