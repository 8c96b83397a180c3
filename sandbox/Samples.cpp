#include "sandbox/Samples.h"

#include "sandbox/Pdf.h"

namespace penvale::sandbox {
namespace {

constexpr std::string_view snippetStyle = R"(<style>
body { margin: 0; font: 14px/1.4 Inter, sans-serif; color: #1c2333 }
main { padding: 16px }
small { font-size: 11px; font-weight: 600; letter-spacing: .06em; text-transform: uppercase; color: #2f62d6 }
h1 { margin: 2px 0 10px; font-size: 18px }
table { width: 100%; border-collapse: collapse }
td { padding: 7px 0; border-top: 1px solid #dde1ee; color: #667085 }
td + td { text-align: right; font-weight: 500; color: #1c2333 }
</style>)";

Document sample(const std::string& kind, const std::string& title, std::int64_t pageCount, const Rows& rows) {
    auto snippet = std::string(snippetStyle) + "<main><small>" + kind + "</small><h1>" + title + "</h1><table>";
    for (const auto& [name, value] : rows) {
        snippet.append("<tr><td>").append(name).append("</td><td>").append(value).append("</td></tr>");
    }
    return {.title = title,
            .snippet = snippet + "</table></main>",
            .pageCount = pageCount,
            .content = pdfPages(title, "Original", 0, pageCount, pageCount)};
}

}  // namespace

std::map<std::string, Document> sampleDocuments() {
    std::map<std::string, Document> documents{
        {"agreement", sample("Contract", "Supply agreement 2041", 4,
                             {{"Supplier", "Alder Paper Mill"}, {"Term", "12 months"}, {"Value", "48,000.00 EUR"}})},
        {"invoice", sample("Invoice", "Invoice 2041-07", 1,
                           {{"Payee", "Alder Paper Mill"}, {"Due", "In 30 days"}, {"Total", "4,000.00 EUR"}})},
        {"delivery",
         sample("Receipt", "Delivery note 518", 2, {{"Goods", "A4 paper, 800 reams"}, {"Place", "Dock 3"}})},
        {"lease", sample("Contract", "Office lease", 12,
                         {{"Landlord", "Harbour Row Estates"}, {"Term", "3 years"}, {"Rent", "2,150.00 EUR a month"}})},
    };
    documents["invoice"].hasRawView = false;
    documents["lease"].hasPrintableView = false;
    return documents;
}

std::vector<Operation> sampleOperations() {
    return {
        {.description = "Sign the papers of a paper order",
         .caption = {{"Operation", "Signing three documents"}, {"Partner", "Alder Paper Mill"}, {"From", "Purchasing"}},
         .documentIds = {"agreement", "invoice", "delivery"}},
        {.description = "Sign the office lease",
         .caption = {{"Operation", "Signing a lease"}, {"Partner", "Harbour Row Estates"}, {"From", "Legal"}},
         .documentIds = {"lease"}},
        {.type = "SignIn",
         .description = "Sign in to the customer portal",
         .caption = {{"Operation", "Signing in"}, {"Service", "Customer portal"}, {"Address", "203.0.113.24"}}},
    };
}

}  // namespace penvale::sandbox
