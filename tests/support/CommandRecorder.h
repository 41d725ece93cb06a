#pragma once

#include "platform/CommandTarget.h"

#include <utility>
#include <vector>

namespace kosha {

// A notify target that records every command notification it receives, as (id, code), and handles each.
class CommandRecorder final : public CommandTarget
{
public:
    bool OnCommand(int id, int code) override
    {
        commands.emplace_back(id, code);
        return true;
    }

    std::vector<std::pair<int, int>> commands;
};

} // namespace kosha
