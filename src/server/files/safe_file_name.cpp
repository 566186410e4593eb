#include "server/files/safe_file_name.h"

#include <QRegularExpression>

namespace {

// File systems allow 255.
constexpr qsizetype maxBytes = 200;

// The expressions below match nothing in text that is not valid UTF-16, so a lone surrogate is made a plain mark first.
QString withoutLoneSurrogates(const QString &name)
{
    QString valid;
    valid.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar unit = name[i];
        if (unit.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            valid.append(unit).append(name[++i]);
        } else {
            valid.append(unit.isSurrogate() ? u'_' : unit);
        }
    }
    return valid;
}

} // namespace

QString safeFileName(const QString &name)
{
    static const QRegularExpression directory(R"(^.*[/\\])", QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression forbidden(R"([<>:"|?*\p{Cc}])");
    static const QRegularExpression edges(R"(^[. ]+|[. ]+$)");
    static const QRegularExpression windowsDevice(R"(^(CON|PRN|AUX|NUL|CON(IN|OUT)\$|(COM|LPT)[0-9¹²³]) *(\.|$))",
                                                  QRegularExpression::CaseInsensitiveOption);

    // It is shortened from the front, which keeps the extension.
    QString safe = withoutLoneSurrogates(name).remove(directory).right(maxBytes);
    while (safe.toUtf8().size() > maxBytes || !safe.isValidUtf16())
        safe.remove(0, 1);
    safe.replace(forbidden, "_").remove(edges);

    if (safe.isEmpty())
        return "file";
    return safe.contains(windowsDevice) ? '_' + safe : safe;
}
