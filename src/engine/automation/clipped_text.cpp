/*
 * Shortens long text for messages by keeping about 200 bytes of its start and 80 of its end,
 * moving both cuts off the middle of a UTF-8 character.
 */
#include "engine/automation/clipped_text.h"

namespace bd::automation {

namespace {

constexpr size_t kKeptHead = 200;
constexpr size_t kKeptTail = 80;

bool continuesCharacter(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string clipped(std::string_view text) {
  if (text.size() <= kLongestQuote) {
    return std::string(text);
  }
  // For 1000 ASCII bytes this keeps 0 to 199 and 920 to 999 and reports 720 cut.
  size_t headEnd = kKeptHead;
  while (headEnd > 0 && continuesCharacter(text[headEnd])) {
    --headEnd;
  }
  size_t tailStart = text.size() - kKeptTail;
  while (tailStart < text.size() && continuesCharacter(text[tailStart])) {
    ++tailStart;
  }
  return std::string(text.substr(0, headEnd)) + " [... " + std::to_string(tailStart - headEnd) +
         " bytes cut ...] " + std::string(text.substr(tailStart));
}

}  // namespace bd::automation
