/*
 * Describes the EGA edition to the platform: its title, its main program, a table giving each
 * program's name, file name and maker, and a maker for the block the programs share.
 */
#include "ega/edition.h"

#include <memory>

#include "ega/draw/peldega.h"
#include "ega/holdem/braxega.h"
#include "ega/main/quilega.h"
#include "ega/seven/marloega.h"
#include "ega/stud/voskega.h"
#include "ega/tutorial/jovaega.h"

namespace ega {

namespace {

// The cast is not checked at run time, so b has to be the EgaSharedBlock that makeBlock below
// creates; a block of another type would be undefined behaviour.
template <class P>
std::unique_ptr<platform::Program> make(platform::Machine& m, platform::SharedBlock& b) {
    return std::make_unique<P>(m, static_cast<main::EgaSharedBlock&>(b));
}

}  // namespace

platform::Edition egaEdition() {
    platform::Edition e;
    e.title = "quilega";
    e.mainProgram = "QUILEGA";
    e.programs = {
        {"QUILEGA", "QUILEGA", make<main::Quilega>},
        {"VOSKEGA", "voskega.ovl", make<stud::Voskega>},
        {"PELDEGA", "peldega.ovl", make<draw::Peldega>},
        {"MARLOEGA", "marloega.ovl", make<seven::Marloega>},
        {"BRAXEGA", "braxega.ovl", make<holdem::Braxega>},
        {"JOVAEGA", "jovaega.ovl", make<tutorial::Jovaega>},
    };
    e.makeBlock = [] { return std::make_unique<main::EgaSharedBlock>(); };
    return e;
}

}  // namespace ega
