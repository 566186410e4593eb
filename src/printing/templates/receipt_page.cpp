#include "printing/templates/receipt_page.h"

#include "core/localizations.h"

namespace {

// There is no document type line: the shops' templates are laid out for a page without one.
constexpr auto page = R"(  <html lang="%1" dir="%2">
  <head>
    <title>%3</title>
    <link rel="stylesheet" href="%4"
          integrity="sha384-EVSTQN3/azprG1Anm3QDgpJLIm9Nao0Yz1ztcQTwFspd3yD65VohhpuuCOmLASjC" crossorigin="anonymous">
  </head>
  <body>
  <div class="container">
  %5
  </div>
  </body>
  </html>
  )";

} // namespace

PrintFormatType inferPrintFormatType(const QString &text)
{
    return QStringView(text).trimmed().startsWith(u"<document>") ? PrintFormatType::Xml : PrintFormatType::Html;
}

QString getFullHtml(const QString &title, const QString &body)
{
    const Language &language = AppLocalizations::instance().language();
    return QString(page).arg(language.code, language.isRightToLeft ? "rtl" : "ltr", title.toHtmlEscaped(),
                             receiptStylesheetUrl, body);
}
