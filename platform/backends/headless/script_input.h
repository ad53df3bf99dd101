// Input from a script, in virtual time: each step takes effect at the first poll after its gap
// has passed since the step before it took effect. An `expect` holds the script until its text
// is on the screen; once the script is used up the run goes on for ten virtual minutes at most.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/backends/headless/script.h"
#include "platform/machine.h"

namespace platform {

constexpr std::uint64_t TenMinutesOfCycles = 600 * PitHz;

class ScriptInput final : public HostInput {
  public:
    // With cellCoordinates, mouse positions are text cells (column, row from 0) and become the
    // driver's 8-pixel steps.
    ScriptInput(std::vector<ScriptStep> steps, bool cellCoordinates);

    void pump(Machine& machine) override;
    void idle(Machine& machine, double maxSeconds) override;

    bool usedUp() const { return next_ >= steps_.size(); }

  private:
    void checkDeadlines(Machine& machine, std::uint64_t now);
    bool apply(Machine& machine, const ScriptStep& step, std::uint64_t now);

    std::vector<ScriptStep> steps_;
    bool cells_;
    std::size_t next_ = 0;
    std::uint64_t lastEffectTick_ = 0;  // ticks since the clock started
    std::optional<std::uint64_t> expectSince_;
    std::uint32_t expectCheckedTick_ = ~std::uint32_t{0};
    std::optional<std::uint64_t> usedUpAt_;
};

}  // namespace platform
