// The offensive side of a play and the throws that answer it: base hits, the
// batter going for two, throws, tags, praise of a fielder, and the bunt.
#include "engine/phrasing/pickers_common.h"
#include "league/files/team_slots.h"

namespace halvar::engine {

using enum ResultCode;

using namespace phrasing;

// Picks the wording for hits, throws, tags and bunts by random draw and puts it in the play-line
// buffer. Append opens a new line, while Write replaces the current one, so when several Writes
// run in a row the last one wins. A picker that only writes therefore needs a line already open;
// with none, its text is dropped. The throw and tag pickers read the name in ChasingFielderName,
// which the praise and bunt pickers set, and the single picker builds on the marks the base-hit
// picker leaves.
void PhraseChanceToGetHim() {
  const int r = R(10);
  Write(r == 1   ? "they could get him"
        : r == 2 ? "they have a shot at him"
        : r == 3 ? "they have a chance at him"
                 : "they have a chance to get him");
}

void PhraseTryingForSecond() {
  const int r = R(10);
  Write(r <= 2   ? "and he's going for it!"
        : r <= 4 ? "and he's trying for it!"
        : r <= 6 ? "and he's trying for second!"
        : r == 7 ? "he's gonna try for two!"
                 : "and he's going for two!");
}

void PhraseHoldOn() {
  const int r = R(10);
  Append(r <= 3 ? "no" : r == 4 ? "hold on" : r == 5 ? "hold on a minute" : r == 6 ? "maybe not" : "wait a minute");
}

// The name must be set beforehand, since it is not looked up here. With Jones, a draw of 3 gives
// "the throw from Jones", and from 4 up stored phrase 225 goes before the name.
void PhraseThrowFrom() {
  const std::string& name = G().ChasingFielderName;
  const int r = R(10);
  Append(r <= 2 ? name + "'s throw" : r == 3 ? "the throw from " + name : StoredPhrase(225) + " " + name);
}

void PhraseFiresTo() {
  const auto& g = G();
  Append(g.ChasingFielderName + (R(10) <= 3 ? " fires it into " : " fires to ") + g.TargetFielderName);
}

void PhraseApplyTag() {
  auto& g = G();
  const std::string& name = g.ChasingFielderName;
  switch (R(15)) {
    case 1: Append(name + " tags him"); break;
    case 2: Append(name + " puts the tag on him "); break;
    case 3: Append(name + " slaps the tag on him"); break;
    case 4: Append(name + " puts the leather on him"); break;
    case 5: Append(name + "'s tag"); break;
    case 6: Append(name + " with the tag"); break;
    case 7: Append(name + " reaches for the tag"); break;
    case 8: Append(name + " on the tag"); break;
    case 9: Append(name + " applies the tag"); break;
    default: Append(name + " " + StoredPhrase(232)); break;
  }
  // The tag is credited to whoever plays the receiving position, which is found apart from the
  // name spoken above; it becomes 0 when nobody is there.
  g.TagPlayer = FielderAt(g.ReceivingFielder);
}

void PhraseBaseHit() {
  auto& g = G();
  // HitCalled lets the hit be announced once; later calls leave the lines and marks as they are
  // until it is cleared elsewhere.
  if (g.HitCalled == 1) return;
  g.BaseHitTold[0] = 1;
  const std::string batter = BatterCalled(R(3));
  // Opens a blank line for the Writes below to fill. When the buffer is full no line opens, and
  // they replace the last line instead.
  RaiseLine();
  switch (R(20)) {
    case 1: case 4: case 5: Write("base hit for " + batter); break;
    case 2: case 6: case 7: Write(batter + " with a base hit"); break;
    case 3: Write("that will be a base hit for " + batter); break;
    case 8: Write(batter + " with a hit"); break;
    case 9: Write(batter + " has himself a hit"); break;
    case 10: Write("that's a hit for " + batter); break;
    case 11: case 12: case 13: Write(StoredPhrase(155) + " " + batter); break;
    case 14: case 15: Write(batter + " " + StoredPhrase(355)); break;
    default:
      Write(StoredPhrase(69));
      // This wording does not name the batter, so the mark is taken back and PhraseSingle will
      // leave the line alone.
      g.BaseHitTold[0] = 0;
      break;
  }
  g.HitCalled = 1;
  if (g.BaseHitTold[0] == 1) g.BaseHitTold[1] = g.PlayLineCount;
  // Name him once: a line above that opens with his name leaves the bare phrase.
  const int r2 = R(2);
  if (r2 == 1 && g.BatterNamed == 1) Write(StoredPhrase(69));
  const std::string& name = Finder().BatterName;
  const int line = g.PlayLineCount;
  if (line - 2 >= 1 && StartsWith(PlayLineText(line - 2), name)) Write(StoredPhrase(69));
  if (line - 1 >= 1 && StartsWith(PlayLineText(line - 1), name)) Write(StoredPhrase(69));
}

void PhraseSingle() {
  const auto& g = G();
  const std::string batter = BatterCalled(R(5));
  // Replacing is right only while the base-hit call is still the current line; otherwise the Write
  // would wipe out a newer one.
  if (g.BaseHitTold[0] != 1 || g.BaseHitTold[1] != g.PlayLineCount) return;
  if (R(3) != 1) return;
  switch (R(10)) {
    case 1: Write("single for " + batter); break;
    case 2: Write("it's a single for " + batter); break;
    case 3: Write(batter + " with a single"); break;
    case 4: Write("and " + batter + " is on with a single"); break;
    case 5: Write("that's a single for " + batter); break;
    default: Write("and " + batter + " is aboard with a single"); break;
  }
}

void PhraseLookAtSecond() {
  const auto& g = G();
  // A batter already standing on second has nothing to look at.
  if (g.RunnerOnBase[2] == g.CurrentBatter) return;
  const std::string last = LastNameOf(g.BattingSide, g.CurrentBatter);
  const std::string current = platform::Trim(CurrentPlayLineText());
  // Drops the name when the current line opens or closes with it: after "base hit for Smith" comes
  // "takes a look at 2nd", otherwise "Smith takes a look at 2nd".
  const std::string prefix = StartsWith(current, last) || EndsWith(current, last) ? std::string() : last + " ";
  const int r = R(10);
  Append(prefix + (r == 1   ? "takes a look at 2nd"
                   : r == 2 ? "takes a look at two"
                   : r <= 4 ? "looks at two"
                            : "takes a look at second"));
}

void PhraseGoingForTwo() {
  const auto& g = G();
  const std::string batter = BatterCalled(R(3));
  const int v = R(10);
  switch (v) {
    case 1: case 2: Append(StoredPhrase(345)); break;
    case 3: Append("he's trying for two"); break;
    case 4: Append(batter + " is going for two"); break;
    case 5: Append(batter + " is going for second"); break;
    default: Append(batter + " " + StoredPhrase(228) + "!"); break;
  }
  // Draws 1 to 3 gave a line without his name, so it is replaced by one with it, except when the
  // bases are empty and the look at second was already told.
  if (v <= 3 && !(g.BasesOccupied.empty() && g.LookedAtSecond == 1)) Write(batter + " is going for two");
  const std::string above = g.PlayLineCount > 1 ? platform::Trim(PlayLineText(g.PlayLineCount - 1)) : std::string();
  const std::string& name = Finder().BatterName;
  // Goes back to a nameless line when the line above opens or closes with his name, so this check
  // has to follow the Write that may have added it.
  if (StartsWith(above, name) || EndsWith(above, name) || StartsWith(above, batter) || EndsWith(above, batter)) {
    const int r = R(10);
    Write(r <= 4 ? std::string("he's trying for two") : r <= 8 ? std::string("he's going for two") : StoredPhrase(345));
  }
  const auto* rec = GamePlayer(g.BattingSide, g.CurrentBatter);
  // Without a player record the rating counts as 0, which passes for a slow runner below.
  const int running = rec ? rec->Get(records::player::BaseRunningRating) : 0;
  const int r3 = R(3);
  const int r10 = R(10);
  if (running <= r3 && r10 == 1) Write("he's chugging for second");
  // The default wording already carries its mark, so the check keeps it from ending in two.
  if (!EndsWith(platform::Trim(CurrentPlayLineText()), "!")) AppendBangToPlayLine();
}

void PhrasePraiseFielder() {
  auto& g = G();
  const int player = FielderAt(g.BallFielder);
  const auto* rec = GamePlayer(g.FieldingSide, player);
  // Leaves the full name in the shared field, so throw and tag phrases that follow use first and
  // last name until another picker sets it.
  g.ChasingFielderName = FirstNameOf(g.FieldingSide, player) + " " + LastNameOf(g.FieldingSide, player);
  const std::string& name = g.ChasingFielderName;
  RaiseLine();
  // A missing record gives age 0 and so the youngster wording. Ages up to 25 take that branch, 26
  // to 30 use his name, and 31 upward the veteran wording.
  const int age = rec ? rec->Get(records::player::Age) : 0;
  const int r = R(10);
  if (age < 26) {
    Write(r == 1   ? "nice play by the youngster!"
          : r == 2 ? "nice play by the kid!"
          : r == 3 ? "great catch by the youngster!"
          : r == 4 ? "great catch by the kid!"
          : r == 5 ? "great play by the kid!"
                   : "nice catch by the youngster!");
  } else if (age <= 30) {
    Write(r <= 2   ? "nice play by the " + name + "!"
          : r <= 4 ? "great catch by " + name + "!"
          : r <= 8 ? "great play by " + name + "!"
                   : "nice catch by " + name + "!");
  } else {
    Write(r == 1   ? "nice play by the veteran!"
          : r == 2 ? "nice play by the vet!"
          : r <= 4 ? "great catch by the veteran!"
          : r == 5 ? "great play by the veteran!"
                   : "nice catch by the veteran!");
  }
  const int number = rec ? rec->Get(records::player::UniformNumber) : 0;
  const int r3 = R(3);
  // Takes the place of the age-based line rather than adding one. A missing record gives number 0,
  // which the range rejects.
  if (number >= 1 && number <= 99 && r3 == 1) Write("great catch by number " + std::to_string(number) + "!");
}

void PhraseBunt() {
  auto& g = G();
  if (g.Strikes == 0) g.Strikes = R(g.StrikesForStrikeout - 1) - 1;
  // A pickoff ends here with no line and no description, though the strike count above may already
  // have changed.
  if (g.PitchingMode == PitchingMode::Pickoff) return;

  // The location takes the fielder's position number, and the place phrase below is chosen from
  // it: 1 picks phrase 127, 3 or 4 phrase 125.
  g.BallLocation = g.BallFielder;
  static constexpr const char* kPlaceWords[] = {"", "the pitcher", "the catcher", "first", "second", "third", "short"};
  if (g.BallFielder >= 1 && g.BallFielder <= 6) g.DescriptionFielderText = kPlaceWords[g.BallFielder];
  g.PlayDescription = g.DescriptionBatterName + " bunted to " + g.DescriptionFielderText;
  Finder().LastPlayText = g.PlayDescription;

  const int k = R(10);
  std::string kind = k == 1 ? std::string("bunted") : k == 2 ? std::string("it's bunted") : StoredPhrase(102);
  if (g.DragBuntOn == 1) kind = "drag bunt";

  const int loc = g.BallLocation;
  const bool locationOk = loc >= 0 && loc < static_cast<int>(g.LocationText.size());
  std::string unused;
  // A reference into the location table, so the phrase chosen here stays there after the call. A
  // location outside the table writes to the spare string instead of past the end.
  std::string& place = locationOk ? g.LocationText[Z(loc)] : unused;
  switch (loc) {
    case 1: place = StoredPhrase(127); break;
    case 2: place = StoredPhrase(128); break;
    case 3: case 4: case 30: case 43: place = StoredPhrase(125); break;
    case 5: case 6: case 56: case 64: place = StoredPhrase(126); break;
    case 50: place = StoredPhrase(10); break;
    default: break;
  }

  // Set before the bunt line is appended, so the sound belongs to the line that is current now,
  // not to the bunt's own.
  if (g.PlayLineCount >= 0 && g.PlayLineCount <= kMaxPlayLines) g.LineHitSound[Z(g.PlayLineCount)] = 4;
  const int placedA = R(10);
  const int placedB = R(3);
  // A good bunt has a second way into this branch, the draw of three, so its place phrase is
  // replaced more often.
  if (placedA == 1 || (placedB == 1 && g.ResultCode == GoodBunt))
    place = R(2) == 1 ? StoredPhrase(128) : StoredPhrase(127);

  if (R(5) == 1) {
    Append(kind);
    Append(place);
  } else {
    Append(kind + " " + place);
  }
  if (g.BuntInterferencePlay != 1) {
    const int beauty = R(3);
    if (beauty == 1 && BiasSide() == g.BattingSide && g.ResultCode == GoodBunt && g.Outs < 2) Append(StoredPhrase(105));
  }

  g.ChasingFielderName = LastNameOf(g.FieldingSide, FielderAt(g.BallFielder));
  const std::string& name = g.ChasingFielderName;
  // The flag is only raised here, never lowered, so a charge set before the call still counts. A
  // bad bunt raises it only with the bases empty.
  if (g.ResultCode == GoodBunt) {
    if (R(2) == 1) g.FielderCharged = 1;
  } else if (g.ResultCode == BadBunt) {
    if (R(7) == 1 && g.BasesOccupied.empty()) g.FielderCharged = 1;
  }
  if (g.FielderCharged == 1) {
    g.DiveFlag = 0;
    Append(name + " " + StoredPhrase(103));
    if (g.BallFielder == 2) {
      // For the catcher these replace the charge line just appended, so it stays a single line.
      Write(name + " pounces");
      if (R(3) == 1) Write(name + " jumps on it");
    }
  }
  if (R(5) == 1) {
    Append(name + " " + StoredPhrase(104));
  } else {
    Append(name + " " + StoredPhrase(70));
    if (R(2) == 1) Write(StoredPhrase(153) + " " + name);
  }
  // After a charge his name has been given, so the fielding line just added is replaced by a
  // nameless one.
  if (g.FielderCharged == 1) {
    g.DiveFlag = 0;
    Write(StoredPhrase(70));
    if (R(4) == 1) Write(StoredPhrase(104));
  }
  // A bad bunt to a corner or beyond: the ball went too far.
  if (g.ResultCode == BadBunt && g.BallFielder >= 3) {
    if (!g.BasesOccupied.empty() && R(2) == 1) Write(R(10) <= 3 ? "he hit it to hard" : "he got to much of it");
    // Replaces the fielding line instead of adding another, and names him again even after a
    // charge.
    switch (R(10)) {
      case 1: case 2: Write("it's out to " + name); break;
      case 3: Write("easy chance for " + name); break;
      case 4: case 5: Write("right to " + name); break;
      case 6: Write("easy play for " + name); break;
      default: Write("it's all the way out to " + name); break;
    }
  }
}

}  // namespace halvar::engine
