// Lines of five-card stud's table talk that seven-card stud says the same way.
#pragma once

#include "ega/stud/module_talk.h"

namespace ega::stud {

// A seat bets into a round that seats before it checked.
inline constexpr TalkLine studBetIntoChecks[] = {
    {3, TalkWhen::Always, "Get your checks at the bank, ", TalkName::Opener},
    {2, TalkWhen::Always, "I'll bet your hand for you, ", TalkName::Opener},
};
// A seat's remark after its check.
inline constexpr TalkLine studAfterCheck[] = {
    {0, TalkWhen::Always, "Not worth betting"},
    {0, TalkWhen::LastRaiserIsAnother, "Check to the raiser"},
    {1, TalkWhen::SpeakerIsNotOpener, "Check to the power"},
    {1, TalkWhen::SpeakerIsOpener, "Beat it, bet it"},
};

}  // namespace ega::stud
