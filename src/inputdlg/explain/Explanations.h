// What the explanation dialogs say.
#pragma once

#include <array>
#include <vector>

// Holds the content of an explanation dialog as plain data, which the dialog code turns into a
// picture with headed sections beside it. The strings are bare pointers, so they must outlive the
// structure, as literals do.
struct Explanation {
    struct Section {
        const char* heading;
        const char* text;
    };

    const char* caption;
    const char* picture; // one of res/pictures
    std::vector<Section> sections;
    // Stays null when an entry names no source.
    const char* source = nullptr;
};

namespace Explanations {

extern const Explanation kCohesion;
extern const Explanation kGroundwater;
extern const Explanation kDepositSlope;
extern const Explanation kGroundFriction;
extern const Explanation kDebris;
extern const Explanation kToeSlab;
extern const Explanation kRework;
extern const Explanation kRockfall;
extern const Explanation kPocket;
extern const Explanation kWallLoads;
extern const std::array<Explanation, 2> kCutMethods;

} // namespace Explanations
