/*
 * Builds TLV and JSON payloads by rendering a template section for its side effects. The functions
 * handed to the rendering share one list of properties, local to the call: a tag or property
 * section appends an entry, and the value sections after it fill the last one. The order in the
 * template is therefore the order in the payload, and a value before the first entry is an error.
 * The rendered text itself is dropped, and the payload is encoded from the list afterwards.
 */
#include "printing/templates/payloads.h"

#include "printing/templates/template_parser.h"

namespace {

constexpr int largestByte = 255;

struct Property
{
    QString name;
    Json value;
};

using Properties = std::vector<Property>;

// The reference points into the vector, so it holds only until the next property is appended.
Json &lastValue(Properties &properties, const TemplateSection &section)
{
    if (properties.empty())
        throw TemplateError("The value \"" + section.source() + "\" follows no tag or property");
    return properties.back().value;
}

// The returned function keeps a reference to the list, so it must not outlive the builder's call.
SectionFunction addingProperty(Properties &properties, Json initialValue)
{
    return [&properties, initialValue = std::move(initialValue)](const TemplateSection &section) {
        properties.push_back({section.source(), initialValue});
        return QString();
    };
}

// About what copying the value takes, and what writing it will.
qsizetype weightOf(const Json &value)
{
    if (value.is_string())
        return 1 + static_cast<qsizetype>(value.get_ref<const std::string &>().size());
    // The list ["abc", 5] weighs 1 + (1 + 3) + 1 = 6. The names of an object's members are not
    // counted.
    qsizetype weight = 1;
    if (value.is_structured()) {
        for (const Json &member : value)
            weight += weightOf(member);
    }
    return weight;
}

SectionFunction settingValue(Properties &properties)
{
    return [&properties](const TemplateSection &section) {
        // The name is looked up exactly as written, blanks included; only a literal value is
        // trimmed. The weight is counted before the copy, so that a value too large for the bound
        // throws first. A second value replaces the first.
        const Json *found = section.lookup(section.source());
        if (found)
            section.count(weightOf(*found));
        lastValue(properties, section) = found ? *found : Json(section.source().trimmed());
        return QString();
    };
}

// An empty list passes too, as it must for the records that gatheringField() has just begun.
bool isListOfRecords(const Json &value)
{
    return value.is_array() && std::ranges::all_of(value, &Json::is_object);
}

SectionFunction gatheringField(Properties &properties)
{
    return [&properties](const TemplateSection &section) {
        Json &records = lastValue(properties, section);
        if (records.is_null())
            records = Json::array();
        const QStringList parts = section.source().split('.');
        const Json *list = section.lookup(parts.first());
        if (parts.size() < 2 || !list || !isListOfRecords(*list) || !isListOfRecords(records))
            throw TemplateError('"' + section.source() + "\" is not a field of a list of records");

        // Both records are searched for the field, member by member.
        const std::string field = parts[1].toStdString();
        // Records are matched by position: with items of ids 7 and 9, "items.id" makes [{id: 7},
        // {id: 9}], and "items.qty" then adds a quantity to each. Indexing past the end of the
        // records appends a null, which becomes an object on its first field. A field that a
        // record lacks is written as null.
        for (std::size_t index = 0; index < list->size(); ++index) {
            Json found = (*list)[index].value(field, Json());
            section.count(1 + qsizetype(records[index].size() + (*list)[index].size()) + weightOf(found));
            records[index][field] = std::move(found);
        }
        return QString();
    };
}

// Tag and length take one byte each, hence the limit of 255 on both. Tag 1 with "My Shop" gives
// the bytes 1 and 7, then the seven of the text. The length is that of the UTF-8 form, in which an
// Arabic letter takes two bytes.
QByteArray toTlvRecord(const Property &property)
{
    bool isNumber = false;
    const int tag = property.name.trimmed().toInt(&isNumber);
    if (!isNumber || tag < 0 || tag > largestByte)
        throw TemplateError("The tag \"" + property.name + "\" is not a number from 0 to 255");
    const QByteArray value = textFormOf(property.value).toUtf8();
    if (value.size() > largestByte)
        throw TemplateError(QString("The value of tag %1 is longer than 255 bytes").arg(tag));
    return QByteArray().append(static_cast<char>(tag)).append(static_cast<char>(value.size())).append(value);
}

QString toJsonText(const Json &value);

QString toJsonMember(const QString &name, const Json &value)
{
    return toJsonText(name) + ": " + toJsonText(value);
}

// Unlike encodeJson(), with a blank after each comma and colon.
QString toJsonText(const Json &value)
{
    // Texts need the quotes and escapes of encodeJson(), while textFormOf() keeps the point of a
    // real number, as in 2.0.
    if (!value.is_structured())
        return value.is_string() ? QString(encodeJson(value)) : textFormOf(value);
    QStringList members;
    for (const auto &[key, member] : value.items())
        members << (value.is_object() ? toJsonMember(QString::fromStdString(key), member) : toJsonText(member));
    return QString(value.is_object() ? "{%1}" : "[%1]").arg(members.join(", "));
}

} // namespace

QString buildTLV(const TemplateSection &section)
{
    Properties properties;
    // A tag without a value starts from the empty text and so gives a record of length 0.
    section.render({{"tag", addingProperty(properties, "")}, {"value", settingValue(properties)}});

    QByteArray bytes;
    for (const Property &property : properties)
        bytes += toTlvRecord(property);
    return bytes.toBase64();
}

QString buildJSON(const TemplateSection &section)
{
    Properties properties;
    section.render({{"property", addingProperty(properties, nullptr)},
                    {"value", settingValue(properties)},
                    {"values", gatheringField(properties)}});

    QStringList members;
    // A property named twice is written twice, since the entries are never merged.
    for (const Property &property : properties)
        members << toJsonMember(property.name, property.value);
    QString object = '{' + members.join(", ") + '}';
    // The object stands in a script, which a name with "</script>" would end, or with "<!--<script>" keep from ending.
    // Outside its texts JSON has no "<".
    return object.replace("</", R"(<\/)").replace("<!--", R"(\u003c!--)");
}
