// A card as the deck holds it, in a fixed-size value so that scoring never allocates.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace ega::stud {

// Eight bytes, so that copying a card is one move.
class alignas(8) Card {
  public:
    constexpr Card() = default;
    // A deck card: rank character, suit glyph, two-digit rank value, and in the EGA deck's six
    // characters the two-digit card-image record too. The text edition's four characters have
    // no record (0). Anything shorter is an empty card.
    constexpr Card(std::string_view text) {
        if (text.size() < 4) return;
        std::size_t length = text.size() < 6 ? 4 : 6;
        for (std::size_t i = 0; i < length; ++i)
            chars_[i] = text[i];
        rank_ = static_cast<std::int8_t>((text[2] - '0') * 10 + (text[3] - '0'));
        if (length == 6) record_ = static_cast<std::int8_t>((text[4] - '0') * 10 + (text[5] - '0'));
    }
    constexpr Card(const char* text) : Card(std::string_view(text)) {}
    Card(const std::string& text) : Card(std::string_view(text)) {}

    constexpr bool empty() const { return chars_[0] == 0; }
    // The characters it was made from; a four-character card leaves the last two places 0.
    std::string text() const {
        if (empty()) return {};
        return std::string(chars_.data(), chars_[4] == 0 ? 4 : 6);
    }
    constexpr char rankChar() const { return chars_[0]; }
    constexpr char suit() const { return chars_[1]; }
    constexpr int rank() const { return rank_; }
    constexpr int record() const { return record_; }
    friend bool operator==(const Card&, const Card&) = default;

  private:
    std::array<char, 6> chars_{};
    // Read from the text once; scoring asks for them far more often than a card is dealt.
    std::int8_t rank_ = 0;
    std::int8_t record_ = 0;
};

}  // namespace ega::stud
