#pragma once

#include <string>

#include "report/report.h"

namespace velmaro {

// The report as fixed-width plain text (UTF-8), every line ending in CR LF.
std::string ReportToText(const TReport& report);

}  // namespace velmaro
