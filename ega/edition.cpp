#include "ega/edition.h"

#include <memory>

#include "ega/main/quilega.h"
#include "ega/stud/voskega.h"

namespace ega {

platform::Edition egaEdition() {
    platform::Edition e;
    e.title = "quilega";
    e.mainProgram = "QUILEGA";
    e.programs = {"QUILEGA", "VOSKEGA"};
    e.makeBlock = [] { return std::make_unique<main::EgaSharedBlock>(); };
    e.makeProgram = [](std::string_view name, platform::Machine& m,
                       platform::SharedBlock& b) -> std::unique_ptr<platform::Program> {
        auto& block = static_cast<main::EgaSharedBlock&>(b);
        if (name == "VOSKEGA") return std::make_unique<stud::Voskega>(m, block);
        return std::make_unique<main::Quilega>(m, block);
    };
    return e;
}

}  // namespace ega
