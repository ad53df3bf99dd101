// Code page 437, the PC's character set, to and from Unicode and UTF-8.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Code 0 is shown as a blank, codes 1-31 and 127 as their screen glyphs.
char32_t cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> unicodeToCp437(char32_t c);

std::string cp437ToUtf8(std::string_view text);
// Characters that code page 437 lacks become '?'.
std::string utf8ToCp437(std::string_view text);
void appendUtf8(std::string& out, char32_t c);

}  // namespace platform
