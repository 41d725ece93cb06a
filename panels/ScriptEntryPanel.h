#pragma once

#include "chart/CharacterChart.h"
#include "panels/EntryPanel.h"

#include <string>

namespace kosha {

// The modal panel (template 149) in which the user searches the entry table for Hindi text: typed through the
// phonetic key conversion or picked from the embedded character chart, narrowed to one category and by two
// options. Its query is the field's text as captured by the search command, unchanged.
class ScriptEntryPanel final : public EntryPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 149;
    static constexpr int QueryNotifyId = 102;
    static constexpr int ChartFrameId = 1010;
    static constexpr int MainTextBoxId = 1011;
    static constexpr int StartBoxId = 1012;

    explicit ScriptEntryPanel(QWidget* parent = nullptr);

    // The check boxes as they were at the last search command.
    bool mainTextOnly = false;
    bool matchAtStart = false;
    CharacterChart chart;

protected:
    bool OnInitDialog() override;
    void CaptureQuery() override;
    std::string ResultStatus(int count) const override;
};

} // namespace kosha
