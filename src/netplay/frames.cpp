/*
 * Builds outgoing messages at their fixed length and reads fields and text out of incoming ones.
 * Payloads are padded with blanks, record carriers with zero bytes.
 */
#include "netplay/frames.h"

#include "platform/basic.h"
#include "platform/encoding.h"

namespace halvar::netplay {

std::string KeywordField(Keyword keyword) { return platform::FixedText(Entry(keyword).text, kKeywordWidth); }

std::string MakeFrame(Keyword keyword, std::string_view payload) {
  std::string message = KeywordField(keyword);
  message.append(payload);
  // Pads a short payload and silently cuts a long one, so the other side's reader stays in step.
  message.resize(Entry(keyword).totalLength, ' ');
  return message;
}

std::string Carrier(std::string_view image, std::size_t width) {
  std::string carrier(image.substr(0, width));
  carrier.resize(width, '\0');
  return carrier;
}

std::string RecordFrame(Keyword keyword, std::initializer_list<CarriedImage> carriers) {
  std::string payload;
  for (const auto& carried : carriers) payload += Carrier(carried.image, carried.width);
  return MakeFrame(keyword, payload);
}

std::string_view FieldAt(std::string_view message, std::size_t position, std::size_t width) {
  // Positions count from 1, so the payload starts at 21; 0 or a place past the end gives an empty
  // field.
  if (position == 0 || position > message.size()) return {};
  return message.substr(position - 1, width);
}

std::string PeerText(std::string_view field) {
  std::string plain(field);
  for (char& c : plain) {
    const auto byte = static_cast<unsigned char>(c);
    // Blanked before trimming, so control characters at either end disappear too.
    if (byte < 0x20 || byte == 0x7f) c = ' ';
  }
  return platform::Cp1252ToUtf8(platform::Trim(plain));
}

}  // namespace halvar::netplay
