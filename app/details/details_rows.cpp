/*
 * Maps each Details group to the title the window shows for it.
 */
#include "app/details/details_rows.h"

namespace details {

const char* GroupTitle(DetailsGroup group) {
    switch (group) {
        case DetailsGroup::Illumination:
            return "Illumination";
        case DetailsGroup::Libration:
            return "Libration and orientation";
        case DetailsGroup::Position:
            return "Position";
        case DetailsGroup::AtYourPlace:
            return "At your place";
        case DetailsGroup::NextPhases:
            return "Next phases";
        case DetailsGroup::Time:
            return "Time";
    }
    // Reached only for a value outside the enumerators, such as one cast from an integer; the
    // title is then empty.
    return "";
}

}  // namespace details
