// Text of the league's records shown in a window: their code page's bytes
// turned into the window's Unicode.
#pragma once

#include <QString>

#include <string_view>

#include "platform/encoding.h"

namespace halvar::ui {

inline QString ShownText(std::string_view text) {
  if (platform::IsUtf8(text)) return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  const std::string utf8 = platform::Cp1252ToUtf8(text);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace halvar::ui
