/*
 * Shows the league's rules as NAME=VALUE lines and changes them from the same notation, through
 * the model behind the rules window. Printing walks the control table tab by tab; setting opens
 * the model, applies the assignments in order and saves once at the end. The first assignment
 * refused cancels the model, so a line of settings is taken whole or not at all.
 */
#include "maintenance/rules_command.h"

#include <cstdio>
#include <string_view>

#include "maintenance/rules_model.h"
#include "platform/basic.h"
#include "platform/encoding.h"

namespace halvar::maintenance {

namespace {

int Usage() {
  std::fprintf(stderr, "usage: halvar-sim rules [set NAME=VALUE...]\n");
  return 2;
}

std::string Out(const std::string& cp1252) { return platform::Cp1252ToUtf8(cp1252); }

// Gives the value in the form that set reads back: text as it is, ticked rows as their numbers,
// anything else as a number. Rows 0 and 2 ticked give "0,2", and none gives an empty value.
std::string Shown(const RulesControl& c, const ControlState& s) {
  switch (c.kind) {
    case ControlKind::Text: return s.text;
    case ControlKind::Ticks: {
      std::string rows;
      for (std::size_t r = 0; r < s.ticks.size(); ++r)
        if (s.ticks[r]) rows += (rows.empty() ? "" : ",") + std::to_string(r);
      return rows;
    }
    default: return std::to_string(s.value);
  }
}

// Puts words to the bare value for the reader. A list index outside its items, such as -1 for no
// choice, gives an empty text instead of reading past the end.
std::string Meaning(const RulesControl& c, const ControlState& s) {
  if ((c.kind == ControlKind::List || c.kind == ControlKind::Options) && s.value >= 0 &&
      s.value < static_cast<int>(s.items.size()))
    return s.items[static_cast<std::size_t>(s.value)];
  if (c.kind == ControlKind::Check) return s.value < 0 ? "(not shown)" : s.value ? "on" : "off";
  if (c.kind == ControlKind::Ticks) {
    std::string names;
    for (std::size_t r = 0; r < s.ticks.size() && r < s.items.size(); ++r)
      if (s.ticks[r]) names += (names.empty() ? "" : ", ") + s.items[r];
    return names;
  }
  return {};
}

void Print(const RulesWindowModel& model) {
  std::printf("%s\n", Out(model.WindowCaption()).c_str());
  const auto& table = RulesControls();
  // Starts at tab 1, so controls with a lower tab number are not listed.
  for (int tab = 1; tab < kRulesTabCount; ++tab) {
    std::printf("[%s]\n", kRulesTabNames[tab]);
    for (std::size_t i = 0; i < table.size(); ++i) {
      const RulesControl& c = table[i];
      if (c.tab != tab) continue;
      const ControlState& s = model.Control(static_cast<int>(i));
      // A caption held in the control's state replaces the fixed one of the table.
      const std::string caption = s.caption.empty() ? std::string(c.caption) : s.caption;
      std::printf("%s=%s\t%s: %s%s\n", std::string(c.name).c_str(), Out(Shown(c, s)).c_str(),
                  Out(platform::Trim(caption)).c_str(), Out(Meaning(c, s)).c_str(), s.enabled ? "" : " (locked)");
    }
  }
  // The logo is not in the control table, so it is printed by itself, under the name that Apply
  // accepts for it.
  std::printf("LeagueLogo=%s\n", Out(model.LeagueLogo()).c_str());
  if (!model.IncreasedUsageNote().empty()) std::printf("%s\n", Out(model.IncreasedUsageNote()).c_str());
}

// Allows a leading minus but not a lone one. Six characters at most, the sign included, keep
// std::stoi within range, so it cannot throw. On false, out is left as it was.
bool WholeNumber(std::string_view text, int& out) {
  if (text.empty() || text.size() > 6) return false;
  std::size_t k = text[0] == '-' ? 1 : 0;
  if (k == text.size()) return false;
  for (std::size_t j = k; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return false;
  out = std::stoi(std::string(text));
  return true;
}

// One NAME=VALUE: 0 when taken, else the exit code after a line saying what
// was wrong: 2 for a setting or value the rules do not take, 1 for one the
// league refuses as it stands.
int Apply(RulesWindowModel& model, const std::string& assignment) {
  // Splits at the first '=', so the value may contain more of them, and may be empty; an empty
  // name is refused.
  const auto eq = assignment.find('=');
  if (eq == std::string::npos || eq == 0) {
    std::fprintf(stderr, "halvar-sim: rules set takes NAME=VALUE, not '%s'\n", assignment.c_str());
    return 2;
  }
  const std::string name = assignment.substr(0, eq);
  const std::string value = platform::Utf8ToCp1252(assignment.substr(eq + 1));
  RulesOutcome outcome;
  int number = 0;
  // Most refusals mean a wrong value and end with 2. The quick setup and the logo set it to 1,
  // because there the league's own state or files can be the reason.
  int refused = 2;
  if (name == "QuickSetupCommand") {
    if (!WholeNumber(value, number)) number = 0;
    outcome = model.ApplyQuickSetup(number);
    refused = 1;
    if (!outcome.ok && outcome.message.empty()) outcome.message = "The league has started play: the quick setup was not applied.";
  } else if (name == "LeagueLogo") {
    if (value.empty()) model.DeleteLogo();
    else outcome = model.AssignLogo(value);
    refused = 1;
  } else {
    const int index = RulesControlIndex(name);
    if (index < 0 || RulesControls()[static_cast<std::size_t>(index)].tab < 0) {
      std::fprintf(stderr, "halvar-sim: the rules have no setting '%s' ('halvar-sim rules' lists them)\n", name.c_str());
      return 2;
    }
    const RulesControl& c = RulesControls()[static_cast<std::size_t>(index)];
    if (c.kind == ControlKind::Text) {
      // A box that holds a number takes one: the window's box reads a word's
      // leading digits, but a word with none is no setting.
      if (c.field.width != RuleField::Width::None && !platform::IsNumberText(value)) outcome = {false, name + " takes a number, not '" + value + "'."};
      else outcome = model.SetText(name, value);
    } else if (c.kind == ControlKind::Ticks) {
      // The value replaces the whole set of ticks. With four rows "0,2" ticks rows 0 and 2 and
      // clears 1 and 3, and an empty value clears all. The list is read to its end before the
      // first SetTick, so a bad row number changes nothing.
      const std::size_t rows = model.Control(index).ticks.size();
      std::vector<bool> ticked(rows, false);
      std::string_view rest = value;
      while (!rest.empty() && outcome.ok) {
        const auto comma = rest.find(',');
        // Without a further comma the count is npos and substr takes all that is left. A closing
        // comma, as in "0,", is accepted because nothing remains to read, while the gap in "0,,2"
        // is refused.
        const std::string_view row = rest.substr(0, comma);
        if (!WholeNumber(row, number) || number < 0 || number >= static_cast<int>(rows))
          outcome = {false, name + " takes the rows to tick, 0 to " + std::to_string(rows ? rows - 1 : 0) +
                                ", separated by commas; '" + std::string(row) + "' is not one."};
        else ticked[static_cast<std::size_t>(number)] = true;
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
      }
      for (std::size_t r = 0; r < rows && outcome.ok; ++r) outcome = model.SetTick(name, static_cast<int>(r), ticked[r]);
    } else if (!WholeNumber(value, number)) {
      outcome = {false, name + " takes a whole number, not '" + value + "'."};
    } else {
      outcome = model.SetValue(name, number);
    }
  }
  if (outcome.ok) return 0;
  // The promise in this message is kept by the caller, which cancels the model on any code but 0.
  std::fprintf(stderr, "halvar-sim: %s The rules were left as they were.\n", Out(platform::Trim(outcome.message)).c_str());
  return refused;
}

}  // namespace

int RulesCommand(const std::vector<std::string>& args) {
  RulesWindowModel model;
  if (args.size() == 1) {
    model.Open(-1, false);
    Print(model);
    model.Cancel();
    return 0;
  }
  if (args[1] != "set" || args.size() < 3) return Usage();
  model.Open(-1, false);
  // Each assignment works on the model as the earlier ones left it, so their order can matter.
  for (std::size_t i = 2; i < args.size(); ++i) {
    if (const int refused = Apply(model, args[i]); refused != 0) {
      model.Cancel();
      return refused;
    }
  }
  const RulesOutcome saved = model.Save();
  if (!saved.ok) {
    std::fprintf(stderr, "halvar-sim: %s\n", Out(saved.message).c_str());
    return 1;
  }
  // Drops the first 16 characters of the caption to leave the league's part. substr throws when
  // the caption is shorter than that, so a change to the window's caption must be matched here.
  std::printf("The rules of %s were saved.\n", Out(model.WindowCaption().substr(16)).c_str());
  return 0;
}

}  // namespace halvar::maintenance
