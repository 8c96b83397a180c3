/*
 * Generates a PDF with a range of pages from a longer sample contract. `pdfPages` gathers the
 * objects, `pageContent` draws the text of each page, and `pdfFile` joins the objects and adds the
 * table of their offsets. An object's number is its place in the vector plus one, so the order of
 * insertion decides what each reference means. Page and clause numbers follow from the index in
 * the whole document, so a page reads the same whichever range it is part of.
 */
#include "sandbox/Pdf.h"

#include <array>
#include <iomanip>
#include <sstream>
#include <vector>

namespace penvale::sandbox {
namespace {

constexpr int margin = 64;
constexpr int clausesPerPage = 6;
constexpr std::array clauses{
    std::array{"The parties agree to the terms that are set out in this document",
               "and in each of the annexes that it names."},
    std::array{"Payment falls due within thirty days of the date on which the", "goods or services were accepted."},
    std::array{"Either party may end this agreement by written notice, given", "at least sixty days in advance."},
    std::array{"An electronic signature binds the signer in the same way as a", "signature made by hand."},
};

// Coordinates are in points from the bottom of the page, so a smaller `y` lies lower. The line
// takes the fill colour that was set before it.
std::string textLine(std::string_view font, int size, int y, std::string_view text) {
    std::ostringstream line;
    line << "BT /" << font << ' ' << size << " Tf " << margin << ' ' << y << " Td (";
    for (const char character : text) {
        if (character == '(' || character == ')' || character == '\\') line << '\\';
        line << (character >= ' ' && character <= '~' ? character : '?');
    }
    line << ") Tj ET\n";
    return line.str();
}

std::string pageContent(std::string_view title, std::string_view view, std::int64_t index, std::int64_t total) {
    // The first colour applies to the title, the view and the rule beneath them, and "0.15 g" then
    // turns the rest dark grey. The rule's width of 467 is the page's 595 less two margins of 64.
    auto content = "0.12 0.23 0.45 rg\n" + textLine("Bold", 24, 760, title) + textLine("Regular", 13, 736, view) +
                   std::to_string(margin) + " 720 467 2 re f\n0.15 g\n";
    for (int clause = 0; clause < clausesPerPage; ++clause) {
        // Clauses are numbered on across pages: the page with index 1 starts at 1 * 6 + 0 = 6,
        // shown as "Clause 7", with the text at 6 % 4 = 2.
        const auto number = index * clausesPerPage + clause;
        // The sixth clause starts at 675 - 5 * 92 = 215 and its last line is at 171, well above
        // the page number at 64.
        const int y = 675 - clause * 92;
        content += textLine("Bold", 15, y, "Clause " + std::to_string(number + 1));
        content += textLine("Regular", 15, y - 24, clauses[number % clauses.size()][0]);
        content += textLine("Regular", 15, y - 44, clauses[number % clauses.size()][1]);
    }
    return content + textLine("Bold", 15, margin, "Page " + std::to_string(index + 1) + " of " + std::to_string(total));
}

/// The objects are numbered from 1, and the first is the catalogue.
std::string pdfFile(const std::vector<std::string>& objects) {
    std::ostringstream file;
    std::ostringstream references;
    file << "%PDF-1.4\n";
    // Entry 0 heads the list of free objects, which is why the count is one more than the objects.
    // The format fixes an entry at 20 bytes, hence the padding to ten digits and the space before
    // each line break.
    references << "xref\n0 " << objects.size() + 1 << "\n0000000000 65535 f \n" << std::setfill('0');
    for (std::size_t index = 0; index < objects.size(); ++index) {
        // The position has to be read before the object is written, as the entry points to the
        // object's first byte.
        references << std::setw(10) << file.tellp() << " 00000 n \n";
        file << index + 1 << " 0 obj\n" << objects[index] << "\nendobj\n";
    }
    const auto referencesOffset = file.tellp();
    file << references.str() << "trailer\n<< /Size " << objects.size() + 1 << " /Root 1 0 R >>\nstartxref\n"
         << referencesOffset << "\n%%EOF\n";
    return file.str();
}

}  // namespace

std::string pdfPages(std::string_view title, std::string_view view, std::int64_t offset, std::int64_t count,
                     std::int64_t total) {
    // These four have fixed numbers, which the references "2 0 R", "3 0 R" and "4 0 R" rely on.
    // The second, the page tree, stays empty until the pages are known.
    std::vector<std::string> objects{"<< /Type /Catalog /Pages 2 0 R >>", "",
                                     "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
                                     "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold >>"};
    // Returns the reference to the new object. The first page's content becomes "5 0 R " and the
    // page itself "6 0 R "; the trailing space separates neighbours in the list of pages.
    const auto add = [&](std::string object) {
        objects.push_back(std::move(object));
        return std::to_string(objects.size()) + " 0 R ";
    };

    std::string pages;
    for (auto index = offset; index < offset + count; ++index) {
        const auto content = pageContent(title, view, index, total);
        const auto stream =
            add("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "\nendstream");
        pages += add("<< /Type /Page /Parent 2 0 R /Contents " + stream + ">>");
    }
    // Page size and fonts stand here once, because pages inherit them from their parent.
    objects[1] = "<< /Type /Pages /Kids [" + pages + "] /Count " + std::to_string(count) +
                 " /MediaBox [0 0 595 842] /Resources << /Font << /Regular 3 0 R /Bold 4 0 R >> >> >>";
    return pdfFile(objects);
}

}  // namespace penvale::sandbox
