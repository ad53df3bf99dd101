/*
 * Replaces rank letters one after another in the same string; no inserted word contains a letter
 * searched for later, so a replacement is never itself replaced.
 */
#include "ega/stud/rank_words.h"

#include <string_view>
#include <utility>

namespace ega::stud {

std::string cardRankWord(std::string lineText, bool niner) {
    static constexpr std::pair<char, std::string_view> words[] = {
        {'A', "Ace"}, {'K', "King"}, {'Q', "Queen"}, {'J', "Jack"}, {'9', "Niner"}};
    for (const auto& [letter, word] : words) {
        if (letter == '9' && !niner) continue;
        auto at = lineText.find(letter);
        if (at != std::string::npos) lineText.replace(at, 1, word);
    }
    return lineText;
}

}  // namespace ega::stud
