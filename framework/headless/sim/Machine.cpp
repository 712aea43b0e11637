#include "framework/headless/Headless.h"

namespace headless {

Machine& TheMachine() {
    static Machine machine;
    return machine;
}

void Reset() {
    TheMachine() = Machine{};
}

} // namespace headless
