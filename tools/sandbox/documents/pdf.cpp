/*
 * Prints a form as text, bars and rules on A4 pages and wraps them in a complete PDF file. pdfOf
 * walks the form from top to bottom, and Pages turns each call into drawing operators at a cursor
 * that moves down and opens a new page when it runs out of room. The write and band calls leave
 * the cursor where it is, so everything meant for one line must come before the next advance. When
 * the form is done, assemble numbers the PDF objects, links pages to fonts and contents, and adds
 * the table of byte offsets.
 */
#include "sandbox/documents/pdf.h"

#include <QByteArrayList>
#include <QString>

namespace sandbox {
namespace {

// In points, from the bottom left of the page.
constexpr int left = 48;
constexpr int right = 547;
constexpr int top = 790;
constexpr int bottom = 60;
constexpr int rowHeight = 20;
constexpr int columnWidth = 76;

// Red, green and blue from 0 to 1, as the operands that the rg operator takes.
constexpr char green[] = "0.11 0.42 0.33";
constexpr char ink[] = "0.13 0.15 0.16";
constexpr char grey[] = "0.42 0.46 0.49";
constexpr char hairline[] = "0.87 0.89 0.9";
constexpr char white[] = "1 1 1";

struct Style
{
    const char *colour = ink;
    bool isBold = false;
    int size = 10;
};

// Exact for figures, which is what gets aligned, and near enough for words.
double widthOf(const std::string &text, int size)
{
    // At size 10, "12.50" has four digits of 0.556 and a point of 0.278, so 2.502 ems or 25.02
    // points.
    double ems = 0;
    for (const char character : text)
        ems += std::string_view(" .,-filtrI").contains(character) ? 0.278 : 0.556;
    return ems * size;
}

class Pages
{
public:
    void write(double x, const std::string &text, Style style = {})
    {
        QByteArray literal = QString::fromStdString(text).toLatin1();
        // The backslash goes first, or those added before the parentheses would be doubled. An
        // unescaped parenthesis could end the string early.
        literal.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        m_contents.last() += QByteArray("BT ") + style.colour + (style.isBold ? " rg /Bold " : " rg /Regular ")
                             + QByteArray::number(style.size) + " Tf " + QByteArray::number(x, 'f', 1) + ' '
                             + QByteArray::number(m_y) + " Td (" + literal + ") Tj ET\n";
    }

    void writeUpTo(double x, const std::string &text, Style style = {})
    {
        write(x - widthOf(text, style.size), text, style);
    }

    // Starts 6 points below the baseline and reaches 6 points past both margins, from 42 to 553.
    // It must be drawn before the text on it, because later operators paint over earlier ones.
    void band(const char *colour, double height)
    {
        m_contents.last() += QString("%1 rg %2 %3 %4 %5 re f\n")
                                 .arg(colour)
                                 .arg(left - 6)
                                 .arg(m_y - 6)
                                 .arg(right - left + 12)
                                 .arg(height)
                                 .toLatin1();
    }

    void advance(int distance = rowHeight)
    {
        m_y -= distance;
        // In steps of 20 from 790 the cursor reaches 70, and the next step would give 50, so a new
        // page starts at 790. A line at exactly 60 still fits.
        if (m_y < bottom) {
            m_contents.append(QByteArray());
            m_y = top;
        }
    }

    const QByteArrayList &contents() const { return m_contents; }

private:
    QByteArrayList m_contents = {QByteArray()};
    int m_y = top;
};

void writeTable(Pages &pages, const Form &form)
{
    for (const auto &row : form.table) {
        // Compares addresses, not texts, so a later row equal to the headings is still an ordinary
        // one. The headings are not repeated on a new page.
        const bool isHeading = &row == &form.table.front();
        const Style style = isHeading ? Style{white, true} : Style{};
        pages.band(isHeading ? green : hairline, isHeading ? rowHeight : 0.5);
        // A row needs at least one cell, as front is undefined for an empty one.
        pages.write(left, row.front(), style);
        // Columns are counted from the right margin. In a row of five cells, column 1 ends at 547
        // - 76 * 3 = 319 and column 4 at 547.
        for (size_t column = 1; column < row.size(); ++column)
            pages.writeUpTo(right - columnWidth * int(row.size() - 1 - column), row[column], style);
        pages.advance();
    }
}

QByteArray assemble(const QByteArrayList &contents)
{
    const auto font = [](const QByteArray &name) {
        return QByteArray("<< /Type /Font /Subtype /Type1 /Encoding /WinAnsiEncoding /BaseFont /" + name + " >>");
    };
    // An object's number is its index plus one, so the fonts must stay third and fourth, where the
    // pages refer to them. The empty second place is kept for the page tree.
    QByteArrayList objects = {"<< /Type /Catalog /Pages 2 0 R >>", {}, font("Helvetica"), font("Helvetica-Bold")};
    QByteArray kids;
    for (const QByteArray &content : contents) {
        objects.append("<< /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content + "\nendstream");
        // After the stream is appended, size is the stream's own number; after the page is
        // appended, it is the page's. The first page thus has contents 5 and number 6, the second
        // 7 and 8.
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 595 842] /Contents "
                       + QByteArray::number(objects.size())
                       + " 0 R /Resources << /Font << /Regular 3 0 R /Bold 4 0 R >> >> >>");
        kids += QByteArray::number(objects.size()) + " 0 R ";
    }
    objects[1] = "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(contents.size()) + " >>";

    // One more than the objects, since the table begins with the entry for object 0, the head of
    // the free list.
    const QByteArray size = QByteArray::number(objects.size() + 1);
    QByteArray file = "%PDF-1.4\n";
    QByteArray index = "xref\n0 " + size + "\n0000000000 65535 f \n";
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // The offset is taken before the object is appended, so it points at the object's first
        // byte; the first one is 9, the length of the header line. Every entry must be 20 bytes
        // long, hence the space before the line break.
        index += QByteArray::number(file.size()).rightJustified(10, '0') + " 00000 n \n";
        file += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    return file + index + "trailer\n<< /Size " + size + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(file.size())
           + "\n%%EOF\n";
}

} // namespace

QByteArray pdfOf(const Form &form)
{
    Pages pages;
    pages.write(left, form.company, {green, true, 22});
    pages.advance(16);
    pages.write(left, form.companyDetails, {grey});
    pages.advance(8);
    pages.band(green, 1.5);
    pages.advance(36);
    pages.write(left, form.title, {ink, true, 15});
    pages.advance(24);
    for (const auto &[label, value] : form.facts) {
        pages.write(left, label, {grey});
        pages.write(left + 100, value);
        pages.advance(15);
    }
    pages.advance();
    writeTable(pages, form);
    pages.advance(6);
    for (const auto &[label, value] : form.totals) {
        pages.write(right - 3 * columnWidth, label, {grey});
        pages.writeUpTo(right, value, {ink, true});
        pages.advance(17);
    }
    return assemble(pages.contents());
}

} // namespace sandbox
