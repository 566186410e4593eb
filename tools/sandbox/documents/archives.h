// ZIP archives, and the spreadsheets that are made of one.
#pragma once

#include <QByteArray>

#include <string>
#include <variant>
#include <vector>

namespace sandbox {

struct ArchiveEntry
{
    std::string name;
    std::string content;
};

QByteArray zipOf(const std::vector<ArchiveEntry> &entries);

using SheetRow = std::vector<std::variant<std::string, double>>;

// An .xlsx workbook of one sheet.
QByteArray workbookOf(const std::vector<SheetRow> &rows);

// For XML and HTML.
std::string escaped(const std::string &text);

} // namespace sandbox
