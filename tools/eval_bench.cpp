// Times the five-card evaluator over every five-card hand, names and arrangement included, and
// checks how many hands fall in each class. Run it in a release build for the real numbers.
#include <array>
#include <chrono>
#include <cstdio>
#include <string>

#include "ega/main/cards.h"
#include "ega/stud/evaluation.h"

int main() {
    using namespace ega::stud;
    std::array<Card, 52> deck;
    for (int n = 0; n < 52; ++n)
        deck[static_cast<std::size_t>(n)] = ega::main::cardString(n);

    struct Class {
        const char* name;
        long expected;
        long counted = 0;
    };
    std::array<Class, 10> classes{{{"high card", 1302540},
                                   {"one pair", 1098240},
                                   {"two pair", 123552},
                                   {"three of a kind", 54912},
                                   {"straight", 10200},
                                   {"flush", 5108},
                                   {"full house", 3744},
                                   {"four of a kind", 624},
                                   {"straight flush", 36},
                                   {"royal flush", 4}}};

    // Keeps the names and arranged cards from being optimised away.
    unsigned long checksum = 0;
    SeatCards cards{};
    auto start = std::chrono::steady_clock::now();
    // Each card is set by the loop that moves it, so that the time is the scoring's.
    for (std::size_t a = 0; a < 52; ++a) {
        cards[0] = deck[a];
        for (std::size_t b = a + 1; b < 52; ++b) {
            cards[1] = deck[b];
            for (std::size_t c = b + 1; c < 52; ++c) {
                cards[2] = deck[c];
                for (std::size_t d = c + 1; d < 52; ++d) {
                    cards[3] = deck[d];
                    for (std::size_t e = d + 1; e < 52; ++e) {
                        cards[4] = deck[e];
                        Scoring s = evaluateHand(cards);
                        checksum +=
                            s.seatLabel.size() + static_cast<unsigned>(s.arrangedCards[4].record());
                        ++classes[s.seatValue == 999 ? 9 : s.seatValue / 100].counted;
                    }
                }
            }
        }
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();

    std::printf("%.1f ms for all five-card hands (checksum %lu)\n", ms, checksum);
    bool right = true;
    for (const auto& c : classes) {
        std::printf("%-16s %8ld%s\n", c.name, c.counted, c.counted == c.expected ? "" : "  WRONG");
        right = right && c.counted == c.expected;
    }
    return right ? 0 : 1;
}
