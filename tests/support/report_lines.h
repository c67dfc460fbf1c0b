// Reading lines of a calculation report in tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "report/report.h"

namespace velmaro::test {

// The Text1 of every item whose kind is `kind`, in report order.
inline std::vector<std::string> TextsOfKind(const std::vector<TRepItem>& items, TRepKind kind) {
    std::vector<std::string> texts;
    for (const TRepItem& item : items) {
        if (item.Kind == kind) texts.push_back(item.Text1);
    }
    return texts;
}

// The check line whose check is named `name`, if the report has one.
inline std::optional<TRepItem> CheckLine(const TReport& report, const std::string& name) {
    for (int i = 0; i < report.Count(); ++i) {
        const TRepItem item = report.GetItem(i);
        if (item.Kind == rkCheck && item.Text1.starts_with(name + ":   ")) return item;
    }
    return std::nullopt;
}

}  // namespace velmaro::test
