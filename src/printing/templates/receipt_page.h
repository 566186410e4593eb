// The page around a filled template, as the browser gets it.
#pragma once

#include <QString>

enum class PrintFormatType { Html, Xml };

// The browser is given the embedded copy in its place, so that a receipt is styled offline too.
inline constexpr auto receiptStylesheetUrl = "https://cdn.jsdelivr.net/npm/bootstrap@5.0.2/dist/css/bootstrap.min.css";

// The kind of a filled template.
PrintFormatType inferPrintFormatType(const QString &text);

// In the language and direction of the user interface. The title is plain text.
QString getFullHtml(const QString &title, const QString &body);
