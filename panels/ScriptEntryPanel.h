#pragma once

#include "chart/CharacterChart.h"
#include "panels/EntryPanel.h"
#include "platform/Font.h"

#include <string>

namespace kosha {

// The modal panel (template 149) in which the user searches the entry table for Hindi text: typed through the
// phonetic key conversion or picked from the embedded character chart, or, with "Type Hindi as it sounds" checked,
// typed in ordinary Latin letters (pani, khana) that the search finds by sound; narrowed to one category and by
// two options. Its query is the field's text as captured by the search command, unchanged.
class ScriptEntryPanel final : public EntryPanel
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 149;
    static constexpr int QueryNotifyId = 102;
    static constexpr int ChartFrameId = 1010;
    static constexpr int MainTextBoxId = 1011;
    static constexpr int StartBoxId = 1012;
    static constexpr int SoundsBoxId = 1013;
    static constexpr int PromptId = 1021;

    explicit ScriptEntryPanel(QWidget* parent = nullptr);

    // The check boxes as they were at the last search command.
    bool mainTextOnly = false;
    bool matchAtStart = false;
    CharacterChart chart;
    // Whether the field takes Hindi as it sounds, in Latin letters as typed, rather than converting the keys into
    // Hindi letters (RomanisedSearch.cpp). Kept from one opening to the next; setting it empties the field.
    bool typeAsItSounds = false;
    void SetTypeAsItSounds(bool on);

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void CaptureQuery() override;
    const char* EmptyQueryRequest() const override;
    std::string ResultStatus(int count) const override;

private:
    // The field, its prompt, the chart and the options as the way of typing wants them (RomanisedSearch.cpp).
    void ApplyTypingMode();
    const char* SoundsQueryRequest() const;
    std::string SoundsStatus(int count) const;
    Font scriptFont;
    Font soundsFont;
};

} // namespace kosha
