#include "support/printing/net_log.h"

#include "core/files.h"

#include <QHash>

namespace {

// The names and numbers of the kinds of event come first, and end the log's opening line.
QHash<int, QString> eventTypes(const QByteArray &firstLine)
{
    QHash<int, QString> types;
    const auto constants = parseJson(firstLine.chopped(std::min<qsizetype>(1, firstLine.size())) + '}');
    if (!constants)
        return types;
    for (const auto &[name, value] :
         constants->value("constants", Json::object()).value("logEventTypes", Json::object()).items())
        types[value.get<int>()] = QString::fromStdString(name);
    return types;
}

} // namespace

std::vector<NetLogEvent> readNetLog(const QString &path)
{
    // One event a line, each but the last followed by a comma.
    const QList<QByteArray> lines = readFile(path).value_or("").split('\n');
    const QHash<int, QString> types = eventTypes(lines.first());
    std::vector<NetLogEvent> events;
    for (const QByteArray &line : lines.sliced(1)) {
        const auto event = parseJson(line.endsWith(',') ? line.chopped(1) : line);
        if (!event || !event->is_object() || !event->contains("type"))
            continue;
        events.push_back({.type = types.value(event->value("type", 0)),
                          .source = event->value("source", Json::object()).value("id", 0),
                          .ends = event->value("phase", 0) == 2,
                          .parameters = event->value("params", Json::object())});
    }
    return events;
}
