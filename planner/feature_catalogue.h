// The list of named lunar features and the lookup of a feature by name.
// The list is text handed in by the program (it carries no file I/O).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "planner/lunar_feature.h"

namespace planner {

// What a name gives: the one feature it names, or a one-line message and
// the features it may have meant.
struct FeatureLookup {
    const LunarFeature* Feature = nullptr;
    // Without a feature: the features that fit the name equally (a name
    // that only a blank tells apart), or up to five close names, closest
    // first.
    std::vector<const LunarFeature*> Candidates;
    std::string Message;  // empty when a feature was found
};

class FeatureCatalogue {
  public:
    // The tab-separated list: a header line naming the columns name, type,
    // latitude_deg, longitude_deg, diameter_km and iau_feature_id (in any
    // order, other columns ignored), then one feature a line. The result is
    // the catalogue, or a message naming the first line that does not parse.
    static std::variant<FeatureCatalogue, std::string> Parse(std::string_view text);

    std::span<const LunarFeature> Features() const { return features_; }

    // The feature of a name, compared without regard to case, accents and
    // blanks. A name written "X (Y) Z" is also found as "X Z" and "Y Z"
    // ("Bellingshausen" gives "Bellinsgauzen (Bellingshausen)").
    FeatureLookup Find(std::string_view name) const;

    // Up to `count` features whose names are close to `name`: first those
    // whose folded name starts with it (shortest first), then those within
    // a small edit distance (closest first); ties in name order.
    std::vector<const LunarFeature*> CloseNames(std::string_view name, std::size_t count) const;

    // Up to `count` features to offer while a name is being typed, compared
    // as Find compares: first those whose name (or a form of it) starts with
    // the text, shortest first; then those with a later word that starts
    // with it ("rumker" offers "Mons Rümker"). When no name starts so, the
    // close names, for a slip of the keys. Ties in name order; nothing for a
    // text without letters.
    std::vector<const LunarFeature*> Completions(std::string_view typed, std::size_t count) const;

  private:
    // One name a feature is found by: its own or a form of it.
    struct NameEntry {
        std::string Key;        // FeatureNameKey
        std::string SpacedKey;  // FeatureNameSpacedKey
        std::uint32_t Feature;  // index into features_
        bool Alias;             // a form of the name, not the name itself
    };

    void IndexNames();

    std::vector<LunarFeature> features_;
    std::vector<NameEntry> names_;
};

}  // namespace planner
