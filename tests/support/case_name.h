#pragma once
// Names each case of a parameterised GoogleTest suite after its `name`
// member, so a failure says which row of the table broke.

#include <string>

namespace kelmora::testing {

struct CaseName {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& row) const
    {
        return std::string(row.param.name);
    }
};

}  // namespace kelmora::testing
