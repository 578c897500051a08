// A batting line summed wide, with the rates the boards and team reports
// share: no sum of a season's lines can overflow.
#pragma once

#include <cstdint>

#include "records/stat_lines.h"

namespace halvar::reports::leaders {

// Starts at zero and grows through Add, from a stored line or from another sum. Rates are worked
// out from the totals when asked for, so lines weigh by their playing time: 1 for 2 and 1 for 8
// give 2 / 10 = .200, not the mean of .500 and .125.
struct BattingSums {
  using Wide = std::int64_t;
  Wide ab = 0, h = 0, d = 0, t = 0, hr = 0, bb = 0, so = 0, rbi = 0, ibb = 0, hbp = 0, sh = 0, sf = 0;
  void Add(records::ConstBattingLineView v) {
    namespace bl = records::batting_line;
    ab += v.Get(bl::AtBats);
    h += v.Get(bl::Hits);
    d += v.Get(bl::Doubles);
    t += v.Get(bl::Triples);
    hr += v.Get(bl::HomeRuns);
    bb += v.Get(bl::Walks);
    so += v.Get(bl::Strikeouts);
    rbi += v.Get(bl::RunsBattedIn);
    ibb += v.Get(bl::IntentionalWalks);
    hbp += v.Get(bl::HitByPitch);
    sh += v.Get(bl::SacrificeHits);
    sf += v.Get(bl::SacrificeFlies);
  }
  void Add(const BattingSums& o) {
    ab += o.ab, h += o.h, d += o.d, t += o.t, hr += o.hr, bb += o.bb, so += o.so, rbi += o.rbi;
    ibb += o.ibb, hbp += o.hbp, sh += o.sh, sf += o.sf;
  }
  static BattingSums Of(records::ConstBattingLineView v) {
    BattingSums b;
    b.Add(v);
    return b;
  }
  // Intentional walks are not added here.
  Wide Pa() const { return ab + bb + hbp + sh + sf; }
  // `h` already holds one base for every hit, so a double adds 1, a triple 2 and a homer 3: 10
  // hits with 2 doubles, 1 triple and 1 homer make 17.
  Wide Tb() const { return h + d + 2 * t + 3 * hr; }
  double Avg() const { return ab >= 1 ? static_cast<double>(h) / static_cast<double>(ab) : 0; }
  // Sacrifice hits count in Pa but not here.
  double Obp() const {
    const Wide opp = ab + bb + hbp + sf;
    return opp > 0 ? static_cast<double>(h + bb + hbp) / static_cast<double>(opp) : 0;
  }
  double Slg() const { return ab > 0 ? static_cast<double>(Tb()) / static_cast<double>(ab) : 0; }
};

}  // namespace halvar::reports::leaders
