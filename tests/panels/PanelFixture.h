#pragma once

#include "mainwindow/MainDialog.h"
#include "panels/LatinEntryPanel.h"
#include "panels/ScriptEntryPanel.h"
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace kosha {

// One real main window with the real dictionary, shared by the tests of a suite; message boxes are recorded
// instead of shown.
class PanelFixture : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        SetMessageHandler([](const MessageRecord& box) {
            Boxes().push_back(box);
            return IdOk;
        });
        Main() = std::make_unique<MainDialog>();
        Main()->ShowModeless();
    }
    static void TearDownTestSuite()
    {
        Main().reset();
        SetMessageHandler(nullptr);
    }
    void SetUp() override { Boxes().clear(); }

    static std::unique_ptr<MainDialog>& Main()
    {
        static std::unique_ptr<MainDialog> main;
        return main;
    }
    static std::vector<MessageRecord>& Boxes()
    {
        static std::vector<MessageRecord> boxes;
        return boxes;
    }

    // The main window's entry panels, shown without a modal loop when they are not showing yet (a panel that
    // shows already keeps its state).
    static ScriptEntryPanel& ScriptPanel() { return Shown(Main()->GetScriptPanel()); }
    static LatinEntryPanel& LatinPanel() { return Shown(Main()->GetLatinPanel()); }

private:
    template <class Panel> static Panel& Shown(Panel& panel)
    {
        if (!panel.isVisible()) {
            panel.ShowModeless(Main().get());
        }
        return panel;
    }
};

} // namespace kosha
