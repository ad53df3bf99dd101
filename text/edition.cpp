/*
 * Lists the text edition's programs for the platform, each with its name, the file name used to
 * chain to it and a factory, and supplies the shared block they play on.
 */
#include "text/edition.h"

#include <memory>

#include "text/draw/draw.h"
#include "text/holdem/braxen.h"
#include "text/main/quil.h"
#include "text/seven/marlo.h"
#include "text/stud/stud.h"
#include "text/tutorial/zadi.h"

namespace text {

namespace {

template <class P>
std::unique_ptr<platform::Program> make(platform::Machine& m, platform::SharedBlock& b) {
    // The unchecked downcast relies on makeBlock in textEdition creating a TextSharedBlock, so the
    // two have to change together.
    return std::make_unique<P>(m, static_cast<main::TextSharedBlock&>(b));
}

}  // namespace

platform::Edition textEdition() {
    platform::Edition e;
    e.title = "quil";
    e.mainProgram = "QUIL";
    e.textEdition = true;
    e.programs = {
        {"QUIL", "QUIL", make<main::Quil>},
        {"ZADI", "zadi.ovl", make<tutorial::Zadi>},
        {"STUD", "stud.ovl", make<stud::Stud>},
        {"DRAW", "draw.ovl", make<draw::Draw>},
        {"MARLO", "marlo.ovl", make<seven::Marlo>},
        {"BRAXEN", "braxen.ovl", make<holdem::Braxen>},
    };
    e.makeBlock = [] { return std::make_unique<main::TextSharedBlock>(); };
    return e;
}

}  // namespace text
