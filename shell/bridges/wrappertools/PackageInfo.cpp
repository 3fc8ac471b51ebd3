/*
 * Splits a row at its tabs: "a.b<tab>App<tab>x" gives the id "a.b" and the label "App", while a
 * row without a tab gives no label.
 */
#include "shell/bridges/wrappertools/PackageInfo.h"

#include "runtime/base/Text.h"

namespace shell {

PackageInfo PackageInfo::parseFromTabbedRow(std::string_view row) {
    const std::vector<std::string> fields = runtime::split(row, '\t');
    return {fields.front(), fields.size() > 1 ? std::optional(fields[1]) : std::nullopt};
}

} // namespace shell
