// The EGA edition as its executable builds it, without the window.
#pragma once

#include <memory>

#include "ega/main/quilega.h"
#include "platform/entry.h"

inline platform::Edition egaEdition() {
    platform::Edition e;
    e.title = "quilega";
    e.mainProgram = "QUILEGA";
    e.programs = {"QUILEGA"};
    e.makeBlock = [] { return std::make_unique<ega::main::EgaSharedBlock>(); };
    e.makeProgram = [](std::string_view, platform::Machine& m,
                       platform::SharedBlock& b) -> std::unique_ptr<platform::Program> {
        return std::make_unique<ega::main::Quilega>(m, static_cast<ega::main::EgaSharedBlock&>(b));
    };
    return e;
}
