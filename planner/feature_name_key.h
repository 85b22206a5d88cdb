// The form in which feature names are compared: case, accents and blanks do
// not count, so "mons rumker", "Mons Rümker" and "MonsRümker" are one name.
#pragma once

#include <string>
#include <string_view>

namespace planner {

// The UTF-8 name lower-cased, with the accents of the Latin-1 and Latin
// Extended-A letters taken off ("Anděl" gives "andel", "ß" gives "ss") and
// every blank (spaces, tabs, no-break and other Unicode spaces) removed.
// Other characters, and bytes that are not valid UTF-8, are kept as they are.
std::string FeatureNameKey(std::string_view name);

// The same folding with the blanks kept: each run of blanks becomes one
// space and none stays at either end ("Ross  E" gives "ross e"). It tells
// apart the names that only a blank separates ("Ross E", "Rosse").
std::string FeatureNameSpacedKey(std::string_view name);

}  // namespace planner
