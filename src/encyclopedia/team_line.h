// A team season's statistics of one set, summed from its record: the two
// batting splits, the two splits against its pitchers, and the totals. Read
// by the team searches and the roster window's team history.
#pragma once

#include "records/team_record.h"

namespace halvar::encyclopedia {

struct TeamLine {
  long long ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, k = 0, rbi = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;
  long long oab = 0, oh = 0, ohr = 0, obb = 0, ok = 0, oibb = 0, ohbp = 0, osh = 0, osf = 0;
  long long runs = 0, sb = 0, cs = 0, cg = 0, sv = 0, pw = 0, pl = 0, er = 0, ra = 0, outs = 0, gs = 0;
  long long po = 0, a = 0, e = 0, gp = 0, ofa = 0, osb = 0, ocs = 0, pb = 0, dp = 0, tp = 0;
  long long wins = 0, losses = 0, place = 0;
};

TeamLine TeamLineOf(const records::TeamRecord& rec, int set);

}  // namespace halvar::encyclopedia
