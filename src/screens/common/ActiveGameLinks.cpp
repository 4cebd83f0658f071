/*
 * Holds the one shared set of links and registers, on first use, a reset that empties it.
 */
#include "screens/common/ActiveGameLinks.h"

#include "toolkit/core/Statics.h"

namespace Orvel {

ActiveGameLinks& ActiveGameLinks::Get() {
    static ActiveGameLinks links;
    static const bool registered =
        (ZarnTools::RegisterStaticReset([] { ActiveGameLinks::Get() = ActiveGameLinks{}; }), true);
    (void)registered;
    return links;
}

} // namespace Orvel
