// One JSON array, an object a line, each object's keys in the order of the
// fields (a QJsonObject would sort them); nothing found gives [].
#include <QJsonArray>
#include <QJsonDocument>

#include "app/plan/plan_fields.h"
#include "app/plan/plan_formats.h"

namespace plan {
namespace {

// A JSON string literal, quotes included, escaped by Qt's own writer.
QByteArray JsonString(const QString& text) {
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);  // strip the [ ]
}

QByteArray JsonObject(const std::vector<Field>& fields) {
    QByteArray object = "{";
    for (const Field& field : fields) {
        if (object.size() > 1) {
            object += ',';
        }
        object += JsonString(field.Name) + ':' +
                  (field.Number ? field.Text.toUtf8() : JsonString(field.Text));
    }
    return object + '}';
}

QByteArray JsonArray(const std::vector<QByteArray>& objects) {
    if (objects.empty()) {
        return "[]\n";
    }
    QByteArray array = "[\n";
    for (std::size_t i = 0; i < objects.size(); ++i) {
        array += "  " + objects[i] + (i + 1 < objects.size() ? ",\n" : "\n");
    }
    return array + "]\n";
}

}  // namespace

QByteArray WindowsJson(const WindowsResult& result, const OutputStyle& style) {
    std::vector<QByteArray> objects;
    for (const planner::TerminatorWindow& window : result.Windows) {
        objects.push_back(JsonObject(WindowFields(window, result.SunHeights, style.Zone)));
    }
    return JsonArray(objects);
}

QByteArray TonightJson(const TonightResult& result, const OutputStyle& style) {
    std::vector<QByteArray> objects;
    for (const planner::TonightFeature& entry : result.List.Features) {
        objects.push_back(JsonObject(TonightFields(entry, style.Zone)));
    }
    return JsonArray(objects);
}

}  // namespace plan
