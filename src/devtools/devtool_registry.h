// The developer tools, one entry per button of the tool window: the same
// entry runs from the window and as `halvar-sim devtool NAME`.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace halvar::devtools {

// What a tool reads besides the current league. The folders are Windows-form
// paths (a host folder is mapped to a drive letter first); empty keeps the
// tool's fixed folder.
struct DevtoolSettings {
  std::string pubdb;    // the public database's comma-separated files
  std::string history;  // the history collection's seasons folder
  std::string packages;  // the season packages the career catalog reads
  std::string era;       // the era input files the era import reads
  int retirementYear = 0;  // the history collection's last season; 0 keeps it
  std::string feeds;     // the feed tools' input folder, in place of each tool's own
  std::string from;      // a URL a feed tool fetches its input from, in place of the file
  std::string schedules;  // the season schedule texts ("<year>SKED.TXT")
  std::string seamheads;  // the outside park, split, lineup and league files
  bool yes = false;     // answers the tool's question Yes without asking
  std::vector<std::string> args;  // the tool's own words (a year, a season)
};

// The windows of the desktop program that a tool opens.
enum class DevtoolWindow {
  ComputerScheduler,  // the scheduler test's computer scheduler
  OlderScheduler,     // "Alt Z Misc Check": the older computer scheduler
  PlayerSpreadsheet,  // the player spreadsheet import
  HistoricalLeague,   // "Negro League Tools"
};

// Where a tool asks and reports. The window shows boxes; the headless form
// prints, and answers a question Yes only when told so (it never waits).
class DevtoolOutput {
 public:
  virtual ~DevtoolOutput() = default;
  // A yes/no question whose text is also its title; false ends the tool with nothing changed.
  virtual bool Ask(std::string_view question) = 0;
  // The same under a title of its own, the program's name where it is empty
  // (the headless forms show the question alone).
  virtual bool Ask(std::string_view question, std::string_view) { return Ask(question); }
  // A question before a change that cannot be undone: the stop sign where a
  // box shows one; an empty title is the program's name.
  virtual bool AskWithStop(std::string_view question, std::string_view title = {}) { return Ask(question, title); }
  // The closing box ("DONE!", a count) or a stop's reason.
  virtual void Message(std::string_view text) = 0;
  // A closing box that warns, with the stop sign where a box shows one.
  virtual void Warning(std::string_view text) { Message(text); }
  // A line for the headless run alone, where the window's Part shows nothing
  // (a step that fails silently there); the window drops it.
  virtual void Note(std::string_view) {}
  // A progress text (the history frame's label); the headless form drops it.
  virtual void Progress(std::string_view) {}
  virtual void SetBusy(bool) {}
  // The league's report file is finished: show it (the headless form prints it).
  virtual void ShowReport() {}
  // Shows the window modally and returns once it is closed; false, showing
  // nothing, where there is no screen (the headless forms).
  virtual bool OpenWindow(DevtoolWindow) { return false; }
  // The tool is done with the window it was started from: hide it (headless: nothing).
  virtual void HideToolWindow() {}
  // The caption of the window the tool was started from, kept after the run (headless: nothing).
  virtual void WindowCaption(std::string_view) {}
};

class ConsoleDevtoolOutput : public DevtoolOutput {
 public:
  explicit ConsoleDevtoolOutput(bool yes) : yes_(yes) {}
  bool Ask(std::string_view question) override;
  void Message(std::string_view text) override;
  void Note(std::string_view text) override;
  void ShowReport() override;

 private:
  bool yes_;
};

// The window's form: the program's message boxes (platform dialogs), and a
// progress text handed to `progress` when given.
class DialogsDevtoolOutput : public DevtoolOutput {
 public:
  using ProgressShown = void (*)(void* context, std::string_view text);
  DialogsDevtoolOutput(ProgressShown progress = nullptr, void* context = nullptr)
      : progress_(progress), context_(context) {}
  bool Ask(std::string_view question) override;
  bool Ask(std::string_view question, std::string_view title) override;
  bool AskWithStop(std::string_view question, std::string_view title = {}) override;
  void Message(std::string_view text) override;
  void Warning(std::string_view text) override;
  void Progress(std::string_view text) override;
  void SetBusy(bool busy) override;
  void ShowReport() override;

 private:
  ProgressShown progress_;
  void* context_;
};

// A tool's run: 0 when it ended as it should (a No answer included), else
// the exit status of a stop whose reason it has reported.
using DevtoolRun = int (*)(const DevtoolSettings&, DevtoolOutput&);

struct Devtool {
  const char* name;   // the headless name
  const char* label;  // the button's caption
  const char* frame;  // the caption of the window's frame it sits in
  DevtoolRun run;     // the tool's procedure; every tool has one
};

// Every tool, in the window's order within each frame.
const std::vector<Devtool>& Devtools();
const Devtool* FindDevtool(std::string_view name);

// Runs `tool` with the settings' folders in force for the run and put back after.
int RunDevtool(const Devtool& tool, const DevtoolSettings& settings, DevtoolOutput& output);

// devtool list | devtool NAME [--pubdb DIR] [--history DIR] [--packages DIR] [--era DIR] [--feeds DIR]
//                [--from URL] [--schedules DIR] [--seamheads DIR] [--retirement-year YEAR] [--yes] [WORD]...
// `args` starts with the command word. Returns the exit status.
int DevtoolCommand(const std::vector<std::string>& args);
// Whether `args` (the command word first) may write: every tool but the list.
bool DevtoolCommandWrites(const std::vector<std::string>& args);
std::string DevtoolUsage();

}  // namespace halvar::devtools
