// The dialogs double of the tests (and the benchmarks): messages and questions
// kept, questions answered with the caller's default unless a test sets
// `useDefault` false and its own `answer`, busy spells counted.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

namespace halvar::testing {

class TestDialogs : public platform::Dialogs {
 public:
  void Message(std::string_view text, std::string_view title) override {
    messages.emplace_back(text);
    titles.emplace_back(title);
    if (onMessage) onMessage(text);
  }
  bool Ask(std::string_view text, std::string_view title, bool defaultAnswer) override {
    questions.emplace_back(text);
    questionTitles.emplace_back(title);
    if (onQuestion) onQuestion(text);
    return useDefault ? defaultAnswer : answer;
  }
  bool AskIrreversible(std::string_view text, std::string_view title, bool defaultAnswer) override {
    irreversibleQuestions.emplace_back(text);
    return Ask(text, title, defaultAnswer);
  }
  void Error(std::string_view text, std::string_view title) override {
    errors.emplace_back(text);
    Message(text, title);
  }
  void SetOwnerBusy(bool on) override { ownerBusy = on; }
  void SetBusy(bool on) override {
    busy = on;
    if (on) ++busySpells;
  }
  // True when a message holds `text`.
  bool Mentions(std::string_view text) const {
    for (const auto& m : messages)
      if (m.find(text) != std::string::npos) return true;
    return false;
  }

  // True when a message had the title `title`.
  bool Titled(std::string_view title) const {
    for (const auto& t : titles)
      if (t == title) return true;
    return false;
  }

  std::vector<std::string> messages;
  std::vector<std::string> titles;
  std::vector<std::string> questions;
  std::vector<std::string> questionTitles;  // by question; empty: the program's name
  std::vector<std::string> irreversibleQuestions;  // also in `questions`
  std::vector<std::string> errors;                 // also in `messages`
  // Looks at the program while a message stands (before it is closed).
  std::function<void(std::string_view)> onMessage;
  // Looks at the program while a question stands.
  std::function<void(std::string_view)> onQuestion;
  bool useDefault = true;
  bool answer = false;
  bool busy = false;
  bool ownerBusy = false;  // the owning window's own busy pointer
  int busySpells = 0;
};

}  // namespace halvar::testing
