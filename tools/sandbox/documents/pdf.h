// A printed form: a letterhead, some facts, a table and totals, as a PDF file of A4 pages.
#pragma once

#include <QByteArray>

#include <string>
#include <vector>

namespace sandbox {

struct Form
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    std::string company;
    std::string companyDetails;
    std::string title;
    Pairs facts;
    // The first row holds the headings. The first column is the wide one; the others are aligned right.
    std::vector<std::vector<std::string>> table;
    Pairs totals;
};

// Set in the fonts that every PDF reader has, so only Latin-1 characters show.
QByteArray pdfOf(const Form &form);

} // namespace sandbox
