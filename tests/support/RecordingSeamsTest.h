#pragma once

#include "platform/MessageBox.h"
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kosha {

// A test in which the shell's open requests and the message boxes are recorded instead of carried out; every
// box is answered with 1 (IdOk). The handlers that were there before come back when the test ends.
class RecordingSeamsTest : public testing::Test
{
protected:
    RecordingSeamsTest()
    {
        previousShell = SetShellOpenHandler([this](const std::string& target) { opened.push_back(target); });
        previousMessage = SetMessageHandler([this](const MessageRecord& record) {
            messages.push_back(record);
            return 1;
        });
    }
    ~RecordingSeamsTest() override
    {
        SetShellOpenHandler(previousShell);
        SetMessageHandler(previousMessage);
    }

    std::vector<std::string> opened;
    std::vector<MessageRecord> messages;

private:
    ShellOpenHandler previousShell;
    MessageHandler previousMessage;
};

} // namespace kosha
