// The feature list, its parsing, and the lookup of a feature by name.
#include "planner/feature_catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "planner/edit_distance.h"
#include "planner/feature_name_key.h"
#include "planner/lunar_features_text.h"

namespace planner {
namespace {

// The key lowercases, folds letters to plain ASCII ("ß" to "ss") and drops every blank. The spaced
// key trims the ends and keeps one space for each run of blanks inside. Bytes that are not UTF-8
// pass through unchanged.
TEST(FeatureNameKey, IgnoresCaseAccentsAndBlanks) {
    struct Case {
        const char* name;
        const char* key;
        const char* spacedKey;
    };
    const Case cases[] = {
        {"Copernicus", "copernicus", "copernicus"},
        {"  Mons \t Rümker ", "monsrumker", "mons rumker"},
        {"Anděl A", "andela", "andel a"},
        {"ŠAFAŘÍK", "safarik", "safarik"},
        {"Nöther\xC2\xA0(Noether)", "nother(noether)", "nother (noether)"},
        {"Straße", "strasse", "strasse"},
        {"Engel'gardt", "engel'gardt", "engel'gardt"},
        {"\xFF"
         "bad",
         "\xFF"
         "bad",
         "\xFF"
         "bad"},  // not UTF-8: kept
        {"月 Moon", "月moon", "月 moon"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FeatureNameKey(c.name), c.key) << c.name;
        EXPECT_EQ(FeatureNameSpacedKey(c.name), c.spacedKey) << c.name;
    }
}

// With a limit, EditDistance returns the count up to the limit, and limit + 1 beyond it. "kitten"
// to "sitting" takes 3 edits, so limit 2 gives 3. "a" to "abcdefgh" takes 7, but limit 2 also
// gives 3.
TEST(EditDistance, CountsEditsAndStopsAboveTheLimit) {
    EXPECT_EQ(EditDistance("copernicus", "copernicus", 3), 0u);
    EXPECT_EQ(EditDistance("copernicos", "copernicus", 3), 1u);
    EXPECT_EQ(EditDistance("kitten", "sitting", 3), 3u);
    EXPECT_EQ(EditDistance("", "abc", 3), 3u);
    EXPECT_EQ(EditDistance("kitten", "sitting", 2), 3u);  // limit + 1
    EXPECT_EQ(EditDistance("a", "abcdefgh", 2), 3u);
}

// Every test below reads the same catalogue through this reference.
const FeatureCatalogue& Catalogue() {
    return LunarFeatureCatalogue();
}

// The count and the first entry pin the list to its data. Every longitude lies within ±180 once
// parsed, even though the text may hold up to ±360.
TEST(LunarFeatureCatalogue, HoldsTheWholeIauList) {
    const auto features = Catalogue().Features();
    ASSERT_EQ(features.size(), 9049u);
    const LunarFeature& first = features.front();
    EXPECT_EQ(first.Name, "8 Homeward");
    EXPECT_EQ(first.Type, "crater");
    EXPECT_DOUBLE_EQ(first.LatitudeDeg, -12.0249);
    EXPECT_DOUBLE_EQ(first.LongitudeDeg, 97.0932);
    EXPECT_DOUBLE_EQ(first.DiameterKm, 12.5243);
    EXPECT_EQ(first.IauFeatureId, 9340);
    for (const LunarFeature& f : features) {
        EXPECT_LE(std::abs(f.LatitudeDeg), 90.0) << f.Name;
        EXPECT_LE(std::abs(f.LongitudeDeg), 180.0) << f.Name;
    }
    // The built-in bytes are the data file's, byte for byte.
    EXPECT_EQ(LunarFeaturesText().size(), 509025u);
    // The built-in text starts with the header row, so Parse can find its columns by name.
    EXPECT_TRUE(LunarFeaturesText().starts_with("name\ttype\tlatitude_deg\t"));
}

// Find matches on the blank-free key first. Where that fits several features, the spaced key
// chooses between them: "Rosse" and "Ross E" share the key "rosse", and "ross e" picks the one
// with the blank. A name's form in parentheses also counts, so "Bellingshausen" and "Engelhardt B"
// are found.
TEST(FeatureCatalogueFind, FindsANameWrittenAnyWay) {
    struct Case {
        const char* typed;
        const char* found;
    };
    const Case cases[] = {
        {"Copernicus", "Copernicus"},
        {"COPERNICUS", "Copernicus"},
        {"abul wafa", "Abul Wáfa"},
        {"AbulWáfa", "Abul Wáfa"},
        {"  mons   rumker ", "Mons Rümker"},
        {"andel a", "Anděl A"},
        {"Rosse", "Rosse"},  // and not "Ross E", which only a blank tells apart
        {"ross e", "Ross E"},
        {"RossE", "Rosse"},
        {"Bellingshausen", "Bellinsgauzen (Bellingshausen)"},
        {"Bellinsgauzen", "Bellinsgauzen (Bellingshausen)"},
        {"Engelhardt B", "Engel'gardt (Engelhardt) B"},
        {"Nöther (Noether) A", "Nöther (Noether) A"},
    };
    for (const Case& c : cases) {
        const FeatureLookup lookup = Catalogue().Find(c.typed);
        // On a miss the message explains why, so the failure shows it.
        ASSERT_NE(lookup.Feature, nullptr) << c.typed << ": " << lookup.Message;
        EXPECT_EQ(lookup.Feature->Name, c.found) << c.typed;
        EXPECT_TRUE(lookup.Message.empty());
    }
}

// An unknown name lists at most five close names; otherwise it says none is similar. "R osse" has
// the key "rosse", which fits two features, while its spaced key "r osse" fits none, so both are
// offered. Blanks alone give no name, and the odd byte in the typed name shows as '?' in the
// message.
TEST(FeatureCatalogueFind, NamesTheCloseNamesOfAnUnknownOne) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"Copernicos",
         "unknown feature 'Copernicos'; close names: Copernicus, Copernicus A, "
         "Copernicus B, Copernicus C, Copernicus D"},
        {"Theophilu",
         "unknown feature 'Theophilu'; close names: Theophilus, Theophilus B, "
         "Theophilus E, Theophilus F, Theophilus G"},
        {"Plto", "unknown feature 'Plto'; close names: Plato, Plato B, Plato C, Plato D, Plato E"},
        {"Qwzxqwzx", "unknown feature 'Qwzxqwzx'; no feature has a similar name"},
        {"Tyc\x01"
         "ho",
         "unknown feature 'Tyc?ho'; close names: Tycho, Tycho A, Tycho B, Tycho C, "
         "Tycho D"},
        {"R osse", "the feature name 'R osse' fits several features: Ross E, Rosse"},
        {" \t ", "no feature name given"},
    };
    for (const Case& c : cases) {
        const FeatureLookup lookup = Catalogue().Find(c.typed);
        EXPECT_EQ(lookup.Feature, nullptr) << c.typed;
        EXPECT_EQ(lookup.Message, c.message);
        EXPECT_LE(lookup.Candidates.size(), 5u);
    }
}

// Turns pointers into names so that a whole list compares at once.
std::vector<std::string> Names(const std::vector<const LunarFeature*>& features) {
    std::vector<std::string> names;
    for (const LunarFeature* feature : features) {
        names.push_back(feature->Name);
    }
    return names;
}

// Completions stop at count entries. Input that is empty or only blanks offers nothing, and so
// does a count of 0. For "rumker" the eight names starting "Rümker" come before "Mons Rümker",
// whose later word matches.
TEST(FeatureCatalogueCompletions, OffersNameStartsThenWordStartsThenCloseNames) {
    struct Case {
        const char* typed;
        std::size_t count;
        std::vector<std::string> offered;
    };
    const Case cases[] = {
        // The name's start, shortest first, ties in name order.
        {"copern", 3, {"Copernicus", "Copernicus A", "Copernicus B"}},
        {"MONS RÜ", 2, {"Mons Rümker"}},
        // A later word after every name that starts so.
        {"rumker",
         9,
         {"Rümker C", "Rümker E", "Rümker F", "Rümker H", "Rümker K", "Rümker L", "Rümker S",
          "Rümker T", "Mons Rümker"}},
        // A form of the name counts as the name.
        {"bellingshausen", 1, {"Bellinsgauzen (Bellingshausen)"}},
        // A slip of the keys: the close names.
        {"Copernikus", 2, {"Copernicus", "Copernicus A"}},
        {"", 5, {}},
        {" \t ", 5, {}},
        {"plato", 0, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Names(Catalogue().Completions(c.typed, c.count)), c.offered) << c.typed;
    }
}

// Columns are found by their header names in any order, and an unknown column ("note") is ignored.
// CRLF endings and a blank line are accepted, and so is a diameter of 0. Longitude 350 east is
// stored as −10.
TEST(FeatureCatalogueParse, ReadsTheColumnsByTheirNames) {
    const auto parsed = FeatureCatalogue::Parse(
        "iau_feature_id\tname\tdiameter_km\tlongitude_deg\tlatitude_deg\ttype\tnote\r\n"
        "7\tAlpha\t12.5\t350\t-10\tcrater\tx\r\n"
        "\n"
        "8\tBeta\t0\t-20.5\t45\tmons\t\n");
    // On failure the variant holds the error text, which is printed.
    ASSERT_TRUE(std::holds_alternative<FeatureCatalogue>(parsed)) << std::get<std::string>(parsed);
    const auto features = std::get<FeatureCatalogue>(parsed).Features();
    ASSERT_EQ(features.size(), 2u);
    EXPECT_EQ(features[0].Name, "Alpha");
    EXPECT_EQ(features[0].Type, "crater");
    EXPECT_DOUBLE_EQ(features[0].LongitudeDeg, -10.0);  // 350 east is 10 west
    EXPECT_DOUBLE_EQ(features[0].LatitudeDeg, -10.0);
    EXPECT_DOUBLE_EQ(features[0].DiameterKm, 12.5);
    EXPECT_EQ(features[0].IauFeatureId, 7);
    EXPECT_EQ(features[1].Name, "Beta");
    EXPECT_DOUBLE_EQ(features[1].LongitudeDeg, -20.5);
}

TEST(FeatureCatalogueParse, NamesTheLineThatDoesNotParse) {
    const std::string header =
        "name\ttype\tlatitude_deg\tlongitude_deg\tdiameter_km\tiau_feature_id\n";
    struct Case {
        std::string text;
        const char* error;
    };
    const Case cases[] = {
        {"", "feature list: the text is empty"},
        {"name\ttype\tlatitude_deg\tlongitude_deg\tdiameter_km\n",
         "feature list: the header has no column 'iau_feature_id'"},
        {header + "A\tcrater\t1\t2\t3\t4\nB\tcrater\t1\t2\t3\n",
         "feature list, line 3: expected 6 tab-separated fields: 'B crater 1 2 3'"},
        {header + "A\tcrater\t91\t2\t3\t4\n",
         "feature list, line 2: latitude is not a number of degrees from -90 to 90: "
         "'A crater 91 2 3 4'"},
        {header + "A\tcrater\t1\tnan\t3\t4\n",
         "feature list, line 2: longitude is not a number of degrees from -360 to 360: "
         "'A crater 1 nan 3 4'"},
        {header + "A\tcrater\t1\t2\t-3\t4\n",
         "feature list, line 2: diameter is not a number of kilometres: 'A crater 1 2 -3 4'"},
        {header + "A\tcrater\t1\t2\t3\t4.5\n",
         "feature list, line 2: feature id is not a whole number: 'A crater 1 2 3 4.5'"},
        {header + " \tcrater\t1\t2\t3\t4\n", "feature list, line 2: no name: '  crater 1 2 3 4'"},
        {header + "A\tcrater\t1,5\t2\t3\t4\n",
         "feature list, line 2: latitude is not a number of degrees from -90 to 90: "
         "'A crater 1,5 2 3 4'"},
    };
    for (const Case& c : cases) {
        const auto parsed = FeatureCatalogue::Parse(c.text);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << c.text;
        EXPECT_EQ(std::get<std::string>(parsed), c.error);
    }
}

}  // namespace
}  // namespace planner
