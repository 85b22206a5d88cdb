/*
 * Parses the tab-separated feature list into a FeatureCatalogue and answers lookups by name. Parse
 * maps the six required columns from the header, then checks and converts each data line into a
 * LunarFeature in features_. After that it calls IndexNames, which fills names_ with one entry per
 * name and per alternative form; each entry holds the two folded keys and the feature's index.
 * Find, CloseNames and Completions all scan names_ linearly and return pointers into features_, so
 * names_ must be rebuilt whenever features_ changes.
 */
#include "planner/feature_catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <tuple>

#include "planner/edit_distance.h"
#include "planner/feature_name_key.h"

namespace planner {
namespace {

constexpr std::size_t kColumnCount = 6;
// Parse relies on this order: column[0] is the name column and column[5] is the id column.
constexpr std::array<std::string_view, kColumnCount> kColumnNames = {
    "name", "type", "latitude_deg", "longitude_deg", "diameter_km", "iau_feature_id"};

// Always returns at least one field. An empty line gives one empty field, "a\t\tb" gives "a", ""
// and "b", and a trailing tab adds an empty last field.
std::vector<std::string_view> SplitTabs(std::string_view line) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // For the last field the length is npos, so substr takes the rest of the line.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
        if (tab == std::string_view::npos) {
            return fields;
        }
        start = tab + 1;
    }
}

// The whole text must be the number. A leading blank, a '+' sign or trailing text such as "12km"
// fails. For double, from_chars also accepts "inf" and "nan", so callers still check ranges.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

// Text for a message: a tab becomes a blank and any other control
// character '?', so the message stays one printable line whatever the
// input holds.
std::string Printable(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c == '\t') {
            c = ' ';
        } else if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            c = '?';
        }
    }
    return out;
}

// The other forms of a name "X (Y) Z": "X Z", and "Y Z" with Y in place of
// the last word of X ("Catena Leuschner (GDL)" gives "Catena GDL").
std::vector<std::string> NameForms(std::string_view name) {
    // Needs " ", then "(", then a later ')'; otherwise there are no forms. With no blank in the
    // part before the bracket, lead is empty: "Bellinsgauzen (Bellingshausen)" gives
    // "Bellinsgauzen" and "Bellingshausen".
    const std::size_t open = name.find(" (");
    const std::size_t close = open == std::string_view::npos ? open : name.find(')', open);
    if (close == std::string_view::npos) {
        return {};
    }
    const std::string_view before = name.substr(0, open);
    const std::string_view inside = name.substr(open + 2, close - open - 2);
    const std::string_view after = name.substr(close + 1);
    const std::size_t lastBlank = before.rfind(' ');
    const std::string_view lead =
        lastBlank == std::string_view::npos ? std::string_view() : before.substr(0, lastBlank + 1);
    return {std::string(before) + std::string(after),
            std::string(lead) + std::string(inside) + std::string(after)};
}

std::string ListNames(const std::vector<const LunarFeature*>& features) {
    std::string text;
    for (const LunarFeature* feature : features) {
        text += (text.empty() ? "" : ", ") + feature->Name;
    }
    return text;
}

}  // namespace

// column[i] holds the header position of kColumnNames[i]. Every data line must have exactly as
// many fields as the header, which also keeps every column[i] in range for the field lookups.
std::variant<FeatureCatalogue, std::string> FeatureCatalogue::Parse(std::string_view text) {
    FeatureCatalogue catalogue;
    std::array<std::size_t, kColumnCount> column{};
    std::size_t fieldCount = 0;
    std::size_t lineNumber = 0;
    // A final '\n' sets start to text.size() and ends the loop without an extra empty line. A text
    // without a final '\n' still yields its last line.
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Blank lines are counted too, so messages give the line number an editor shows.
        ++lineNumber;
        // Stripping '\r' lets CRLF text parse; header names are then compared byte for byte.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        const std::vector<std::string_view> fields = SplitTabs(line);
        // The first line is always the header, even when blank; a blank first line gives one empty
        // field, so the 'name' column is reported missing. If a column name repeats, std::find
        // takes the first.
        if (lineNumber == 1) {
            for (std::size_t i = 0; i < kColumnCount; ++i) {
                const auto found = std::find(fields.begin(), fields.end(), kColumnNames[i]);
                if (found == fields.end()) {
                    return "feature list: the header has no column '" +
                           std::string(kColumnNames[i]) + "'";
                }
                column[i] = static_cast<std::size_t>(found - fields.begin());
            }
            fieldCount = fields.size();
            continue;
        }
        if (line.empty()) {
            continue;
        }
        const auto bad = [&](std::string_view why) {
            return "feature list, line " + std::to_string(lineNumber) + ": " + std::string(why) +
                   ": '" + Printable(line) + "'";
        };
        if (fields.size() != fieldCount) {
            return bad("expected " + std::to_string(fieldCount) + " tab-separated fields");
        }
        LunarFeature feature;
        feature.Name = std::string(fields[column[0]]);
        feature.Type = std::string(fields[column[1]]);
        const auto latitude = ParseNumber<double>(fields[column[2]]);
        const auto longitude = ParseNumber<double>(fields[column[3]]);
        const auto diameter = ParseNumber<double>(fields[column[4]]);
        const auto id = ParseNumber<int>(fields[column[5]]);
        // The name must keep something after folding, so a name made only of blanks is rejected.
        if (FeatureNameKey(feature.Name).empty()) {
            return bad("no name");
        }
        // Written as !(... <= 90) so that NaN, for which every comparison is false, fails too;
        // infinity fails the bound.
        if (!latitude || !(std::abs(*latitude) <= 90.0)) {
            return bad("latitude is not a number of degrees from -90 to 90");
        }
        if (!longitude || !(std::abs(*longitude) <= 360.0)) {
            return bad("longitude is not a number of degrees from -360 to 360");
        }
        if (!diameter || !(*diameter >= 0.0 && std::isfinite(*diameter))) {
            return bad("diameter is not a number of kilometres");
        }
        if (!id) {
            return bad("feature id is not a whole number");
        }
        feature.LatitudeDeg = *latitude;
        // std::remainder brings the longitude into -180..180; for example, 350 becomes -10 and
        // -200 becomes 160.
        feature.LongitudeDeg = std::remainder(*longitude, 360.0);
        feature.DiameterKm = *diameter;
        feature.IauFeatureId = *id;
        catalogue.features_.push_back(std::move(feature));
    }
    // Only a text with no characters at all gets here; a header alone gives an empty catalogue.
    if (lineNumber == 0) {
        return std::string("feature list: the text is empty");
    }
    catalogue.IndexNames();
    return catalogue;
}

// Each feature adds its own entry (Alias false), then zero or two entries for its forms from
// NameForms.
void FeatureCatalogue::IndexNames() {
    names_.clear();
    for (std::uint32_t i = 0; i < features_.size(); ++i) {
        const std::string& name = features_[i].Name;
        names_.push_back({FeatureNameKey(name), FeatureNameSpacedKey(name), i, false});
        for (const std::string& form : NameForms(name)) {
            names_.push_back({FeatureNameKey(form), FeatureNameSpacedKey(form), i, true});
        }
    }
}

// Four passes run in order: own names spaced, own names unspaced, forms spaced, forms unspaced.
// The first pass with any match decides. "Ross E" matches only "Ross E" in the first pass,
// although its blank-free key would also match "Rosse".
FeatureLookup FeatureCatalogue::Find(std::string_view name) const {
    const std::string key = FeatureNameKey(name);
    const std::string spacedKey = FeatureNameSpacedKey(name);
    if (key.empty()) {
        return {nullptr, {}, "no feature name given"};
    }
    // The name as written, blanks and all, before the name without blanks;
    // the names themselves before their other forms.
    for (const bool alias : {false, true}) {
        for (const bool spaced : {true, false}) {
            // Each feature is counted once per pass, even when several of its entries match.
            std::vector<const LunarFeature*> matches;
            for (const NameEntry& entry : names_) {
                const bool same = spaced ? entry.SpacedKey == spacedKey : entry.Key == key;
                const LunarFeature* feature = &features_[entry.Feature];
                if (entry.Alias == alias && same &&
                    std::find(matches.begin(), matches.end(), feature) == matches.end()) {
                    matches.push_back(feature);
                }
            }
            if (matches.size() == 1) {
                return {matches.front(), {}, {}};
            }
            if (matches.size() > 1) {
                std::string message = "the feature name '" + Printable(name) +
                                      "' fits several features: " + ListNames(matches);
                return {nullptr, std::move(matches), std::move(message)};
            }
        }
    }
    // Reached only when no pass matched.
    std::vector<const LunarFeature*> close = CloseNames(name, 5);
    std::string message = "unknown feature '" + Printable(name) + "'";
    message +=
        close.empty() ? "; no feature has a similar name" : "; close names: " + ListNames(close);
    return {nullptr, std::move(close), std::move(message)};
}

// The limit grows with the key: 3 letters give 3/4+1 = 1, 8 letters give 3, and 12 letters give 4,
// which is clamped to 3.
std::vector<const LunarFeature*> FeatureCatalogue::CloseNames(std::string_view name,
                                                              std::size_t count) const {
    const std::string key = FeatureNameKey(name);
    if (key.empty() || count == 0) {
        return {};
    }
    // A few edits for a long name, fewer for a short one, where a handful
    // of edits turns any name into any other.
    const std::size_t limit = std::clamp<std::size_t>(key.size() / 4 + 1, 1, 3);
    // (prefix first, its extra length or the distance, name, feature)
    using Rank = std::tuple<int, std::size_t, std::string_view, std::uint32_t>;
    std::vector<Rank> ranks;
    for (const NameEntry& entry : names_) {
        // A typed key "abc" ranks "abcd" (1 extra) before "abcdef" (3 extra). A prefix match skips
        // the edit distance entirely.
        if (entry.Key.starts_with(key)) {
            ranks.emplace_back(0, entry.Key.size() - key.size(), features_[entry.Feature].Name,
                               entry.Feature);
        } else if (const std::size_t distance = EditDistance(key, entry.Key, limit);
                   distance <= limit) {
            ranks.emplace_back(1, distance, features_[entry.Feature].Name, entry.Feature);
        }
    }
    // Tuples compare in order: every prefix match (0) before every edit match (1), then the
    // smaller extra length or distance, then the name by bytes, then the index.
    std::sort(ranks.begin(), ranks.end());
    std::vector<const LunarFeature*> close;
    for (const Rank& rank : ranks) {
        const LunarFeature* feature = &features_[std::get<3>(rank)];
        // A feature reached by both its name and a form is kept once, at its best rank, because
        // the earlier tuple comes first.
        if (std::find(close.begin(), close.end(), feature) == close.end()) {
            close.push_back(feature);
            if (close.size() == count) {
                break;
            }
        }
    }
    return close;
}

std::vector<const LunarFeature*> FeatureCatalogue::Completions(std::string_view typed,
                                                               std::size_t count) const {
    const std::string key = FeatureNameKey(typed);
    if (key.empty() || count == 0) {
        return {};
    }
    // A later word starts after a blank of the spaced form.
    const std::string wordStart = " " + FeatureNameSpacedKey(typed);
    // (the name's start before a later word, the name's length, name, feature)
    using Rank = std::tuple<int, std::size_t, std::string_view, std::uint32_t>;
    std::vector<Rank> ranks;
    for (const NameEntry& entry : names_) {
        const std::string_view name = features_[entry.Feature].Name;
        if (entry.Key.starts_with(key)) {
            ranks.emplace_back(0, entry.Key.size(), name, entry.Feature);
        } else if (entry.SpacedKey.find(wordStart) != std::string::npos) {
            ranks.emplace_back(1, entry.Key.size(), name, entry.Feature);
        }
    }
    std::sort(ranks.begin(), ranks.end());
    std::vector<const LunarFeature*> offered;
    // Keeps only the first, best-ranked appearance of each feature and adds nothing once count is
    // reached.
    const auto offer = [&](const LunarFeature* feature) {
        if (offered.size() < count &&
            std::find(offered.begin(), offered.end(), feature) == offered.end()) {
            offered.push_back(feature);
        }
    };
    for (const Rank& rank : ranks) {
        offer(&features_[std::get<3>(rank)]);
    }
    // No name or word starts with the text, so the edit-distance suggestions are returned instead.
    if (offered.empty()) {
        return CloseNames(typed, count);
    }
    return offered;
}

}  // namespace planner
