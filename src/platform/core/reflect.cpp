/*
 * Splits a macro's stringified arguments into bare names, in order, so that name i belongs to
 * argument i. Each comma splits, so an argument must not contain one.
 */
#include "platform/core/reflect.h"

namespace rc {

NameList::NameList(const char* list) {
    std::string_view s(list);
    while (!s.empty()) {
        size_t comma = s.find(',');
        std::string_view item = s.substr(0, comma);
        // Keep only the identifier: drop whitespace, "&" and any "Cls::" scope.
        size_t scope = item.rfind("::");
        // "&Cls::fire" becomes "fire"; an unscoped " b" only loses its space below.
        if (scope != std::string_view::npos) item.remove_prefix(scope + 2);
        while (!item.empty() && (item.front() == ' ' || item.front() == '&' || item.front() == '\n'))
            item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\n')) item.remove_suffix(1);
        names_.emplace_back(item);
        if (comma == std::string_view::npos) break;
        s.remove_prefix(comma + 1);
    }
}

}  // namespace rc
