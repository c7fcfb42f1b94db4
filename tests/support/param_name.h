#ifndef ORVANTA_TESTS_PARAM_NAME_H
#define ORVANTA_TESTS_PARAM_NAME_H

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

/// The name of a table case: its `name` member. A kind of case without one
/// gets an overload of CaseName beside its own type (found by argument-dependent
/// lookup, as ArchiveFormat's in package_builder.h).
template <class Case>
std::string CaseName(const Case &c)
{
    return c.name;
}

/// A combination of cases (testing::Combine) is named by its parts, joined by "_".
template <class... Parts>
std::string CaseName(const std::tuple<Parts...> &parts)
{
    std::string name;
    std::apply(
        [&name](const Parts &...part) {
            ((name += (name.empty() ? "" : "_") + CaseName(part)), ...);
        },
        parts);
    return name;
}

/// The name generator of INSTANTIATE_TEST_SUITE_P for tables of cases:
/// INSTANTIATE_TEST_SUITE_P(Table, Suite, testing::ValuesIn(kCases), ParamName());
struct ParamName {
    template <class Case>
    std::string operator()(const testing::TestParamInfo<Case> &info) const
    {
        return CaseName(info.param);
    }
};

#endif
