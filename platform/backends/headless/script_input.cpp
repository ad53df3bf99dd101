/*
 * Plays the parsed steps into the machine's keyboard and mouse. pump applies at most one step a
 * call, once its gap has passed, while idle moves a virtual clock on. Both check the two
 * deadlines, which end the run by throwing RunEnd.
 */
#include "platform/backends/headless/script_input.h"

#include "platform/program_flow.h"

namespace platform {

ScriptInput::ScriptInput(std::vector<ScriptStep> steps, bool cellCoordinates)
    : steps_(std::move(steps)), cells_(cellCoordinates) {
    // The first step is due at the first poll.
    if (!steps_.empty()) steps_.front().gapTicks = 0;
}

void ScriptInput::pump(Machine& machine) {
    std::uint64_t now = machine.clock().elapsedCycles();
    if (usedUp() && !usedUpAt_) usedUpAt_ = now;
    // Checked before the return below, or a used-up script would never reach its time limit here.
    checkDeadlines(machine, now);
    if (usedUp()) return;
    const ScriptStep& step = steps_[next_];
    std::uint64_t tick = now / CyclesPerTick;
    if (tick < lastEffectTick_ + step.gapTicks) return;
    if (!apply(machine, step, now)) return;
    // Counted from the tick at which the step really took effect, so a step that comes late moves
    // the later ones back with it. A step that isn't done yet changes neither this nor next_.
    lastEffectTick_ = tick;
    expectSince_.reset();
    ++next_;
}

void ScriptInput::idle(Machine& machine, double) {
    if (VirtualClock* clock = machine.virtualClock()) clock->advanceToNextTick();
    checkDeadlines(machine, machine.clock().elapsedCycles());
}

void ScriptInput::checkDeadlines(Machine& machine, std::uint64_t now) {
    if (usedUpAt_ && now >= *usedUpAt_ + TenMinutesOfCycles) {
        throw RunEnd{ExitScriptUsedUp, "the script is used up and ten minutes have passed"};
    }
    if (expectSince_ && now > *expectSince_ + TenMinutesOfCycles) {
        std::string screen;
        for (const auto& row : machine.screenRows())
            screen += "  |" + row + "\n";
        // next_ is still the waiting expect: expectSince_ is set only by that step and cleared as
        // soon as it is done.
        const ScriptStep& step = steps_[next_];
        throw RunEnd{ExitExpectFailed, "script line " + std::to_string(step.lineNumber) +
                                           ": expected \"" + step.text +
                                           "\" within ten minutes; the screen is:\n" + screen};
    }
}

bool ScriptInput::apply(Machine& machine, const ScriptStep& step, std::uint64_t now) {
    int scale = cells_ ? 8 : 1;
    MouseDriver& mouse = machine.mouse();
    switch (step.kind) {
        case ScriptStep::Kind::Key:
            machine.keyboard().push(step.key);
            break;
        case ScriptStep::Kind::Press:
            mouse.hostMove(step.x * scale, step.y * scale);
            mouse.hostPress(step.button);
            break;
        case ScriptStep::Kind::Release:
            mouse.hostMove(step.x * scale, step.y * scale);
            mouse.hostRelease(step.button);
            break;
        case ScriptStep::Kind::Move:
            mouse.hostMove(step.x * scale, step.y * scale);
            break;
        case ScriptStep::Kind::Expect: {
            if (!expectSince_) expectSince_ = now;
            // Looking at the screen once a tick is enough.
            std::uint32_t tick = machine.clock().biosTicks();
            // The stored tick starts with all bits set, so tick 0 isn't mistaken for one already
            // checked.
            if (tick == expectCheckedTick_) return false;
            expectCheckedTick_ = tick;
            if (!machine.screenContains(step.text)) return false;
            return true;
        }
        case ScriptStep::Kind::Snap:
            // Snap, like expect, leaves before inputArrived, since it gives the program no input.
            machine.writeScreenDump(step.text, !cells_);
            return true;
        case ScriptStep::Kind::Nothing:
            return true;
    }
    machine.inputArrived();
    return true;
}

}  // namespace platform
