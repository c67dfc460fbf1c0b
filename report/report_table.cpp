#include "report/report_table.h"

#include <algorithm>

namespace velmaro {

TReportTable ReportTableAt(const TReport& report, int first) {
    TReportTable table;
    std::copy(DefaultTableHeader.begin(), DefaultTableHeader.end(), table.Header.begin());
    table.FirstRow = first;
    if (const TRepItem item = report.GetItem(first); item.Kind == rkTableHeader) {
        table.Header = {item.Text1, item.Text2, item.Text3, item.Text4};
        ++table.FirstRow;
    }
    while (table.Next() < report.Count() && report.GetItem(table.Next()).Kind == rkTableRow)
        ++table.Rows;
    return table;
}

}  // namespace velmaro
