/*
 * Builds zip archives in memory, and from them the smallest set of parts that makes up a workbook
 * with one sheet. workbookOf() turns rows into XML and hands the parts to zipOf(), which returns
 * the bytes of the finished archive. Text reaches the XML through escaped().
 */
#include "sandbox/documents/archives.h"

#include <QString>
#include <zip.h>

#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

constexpr char contentTypes[] =
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Override PartName="/xl/workbook.xml"
          ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/>
<Override PartName="/xl/worksheets/sheet1.xml"
          ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/>
</Types>)";

constexpr char workbook[] = R"(<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"
          xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">
<sheets><sheet name="Sheet1" sheetId="1" r:id="rId1"/></sheets>
</workbook>)";

// The id can be fixed because each list holds a single relationship. The workbook's sheet refers
// to it as rId1, so the two have to change together.
std::string relationship(const std::string &type, const std::string &target)
{
    return R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
           R"(<Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/)"
           + type + R"(" Target=")" + target + R"("/></Relationships>)";
}

std::string sheetOf(const std::vector<SheetRow> &rows)
{
    std::string xml = R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData>)";
    for (const SheetRow &row : rows) {
        xml += "<row>";
        for (const auto &cell : row) {
            // Text is written inside its cell, which spares the archive a table of shared strings.
            if (const auto *text = std::get_if<std::string>(&cell))
                xml += R"(<c t="inlineStr"><is><t>)" + escaped(*text) + "</t></is></c>";
            else
                xml += "<c><v>" + QString::number(std::get<double>(cell), 'g', 15).toStdString() + "</v></c>";
        }
        xml += "</row>";
    }
    return xml + "</sheetData></worksheet>";
}

} // namespace

QByteArray zipOf(const std::vector<ArchiveEntry> &entries)
{
    // Holds the archive while it is written and is read back afterwards.
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> memory(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
    // Closing the archive would free its source otherwise.
    zip_source_keep(memory.get());
    zip_t *archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
    for (const auto &[name, content] : entries) {
        const zip_int64_t index =
            zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0), 0);
        zip_set_file_compression(archive, index, ZIP_CM_DEFLATE, 1);
    }
    zip_stat_t written;
    // In this order: closing writes the archive, and only then is its size known and the source
    // ready to be opened for reading.
    if (zip_close(archive) != 0 || zip_source_stat(memory.get(), &written) != 0 || zip_source_open(memory.get()) != 0)
        throw std::runtime_error("The sandbox could not write an archive");

    QByteArray bytes(qsizetype(written.size), Qt::Uninitialized);
    zip_source_read(memory.get(), bytes.data(), written.size);
    zip_source_close(memory.get());
    return bytes;
}

QByteArray workbookOf(const std::vector<SheetRow> &rows)
{
    return zipOf({{"[Content_Types].xml", contentTypes},
                  {"_rels/.rels", relationship("officeDocument", "xl/workbook.xml")},
                  {"xl/workbook.xml", workbook},
                  {"xl/_rels/workbook.xml.rels", relationship("worksheet", "worksheets/sheet1.xml")},
                  {"xl/worksheets/sheet1.xml", sheetOf(rows)}});
}

// Replaces the ampersand, the angle brackets and the double quote by entities, so that a text
// cannot end its element or attribute early.
std::string escaped(const std::string &text)
{
    return QString::fromStdString(text).toHtmlEscaped().toStdString();
}

} // namespace sandbox
