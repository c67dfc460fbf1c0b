// A table of the report as its renderers read it: a header item and the rows after it, or
// rows alone under the default header.
#pragma once

#include <array>
#include <string>

#include "report/report.h"
#include "report/report_style.h"

namespace velmaro {

struct TReportTable {
    std::array<std::string, TableColumns> Header;
    int FirstRow = 0;  // the item index of the first row
    int Rows = 0;
    // The index of the first item after the table.
    int Next() const { return FirstRow + Rows; }
};

// The table that begins at item `first`, an rkTableHeader or an rkTableRow.
TReportTable ReportTableAt(const TReport& report, int first);

}  // namespace velmaro
