// The Hindi search's third way of typing, beside the phonetic keys and the chart: Hindi as it sounds, in ordinary
// Latin letters (pani, khana), which the main window's search finds by the sound of the meanings (RomanHindi). The
// check box "Type Hindi as it sounds" chooses it: the field then keeps what is typed as Latin letters, the chart's
// letters and the main-text option stand aside, and the prompt says what to type.

#include "lookup/RomanHindi.h"
#include "panels/PanelTexts.h"
#include "panels/ScriptEntryPanel.h"

#include <QCheckBox>
#include <QGraphicsOpacityEffect>
#include <cstdio>
#include <vector>

namespace kosha {

bool ScriptEntryPanel::OnCommand(int id, int code)
{
    if (id == SoundsBoxId && code == NotifyClicked) {
        const auto* box = Control<QCheckBox>(SoundsBoxId);
        SetTypeAsItSounds(box != nullptr && box->isChecked());
        return true;
    }
    return EntryPanel::OnCommand(id, code);
}

void ScriptEntryPanel::SetTypeAsItSounds(bool on)
{
    if (on != typeAsItSounds) {
        typeAsItSounds = on;
        // The text typed one way means nothing the other way; deleting it as a selection makes the conversion
        // forget its keys too.
        queryInput.SetText(" ");
        queryInput.selectAll();
        queryInput.InsertText({});
        SetControlText(StatusId, "");
    }
    ApplyTypingMode();
    queryInput.setFocus(Qt::OtherFocusReason);
}

void ScriptEntryPanel::ApplyTypingMode()
{
    if (auto* box = Control<QCheckBox>(SoundsBoxId)) {
        box->setChecked(typeAsItSounds);
    }
    SetControlText(PromptId, typeAsItSounds ? SoundsPromptText : PhoneticPromptText);
    queryInput.SetTarget(queryInput.Target(), queryInput.Id(), !typeAsItSounds);
    queryInput.SetFieldFont(typeAsItSounds ? soundsFont : scriptFont);
    queryInput.setPlaceholderText(typeAsItSounds ? QStringLiteral("pani") : QString());
    // The chart's letters are Hindi letters: it stands aside, faded. The sound of a meaning is not limited to the
    // main text.
    chart.setEnabled(!typeAsItSounds);
    if (typeAsItSounds) {
        auto* faded = new QGraphicsOpacityEffect(&chart);
        faded->setOpacity(0.35);
        chart.setGraphicsEffect(faded);
    } else {
        chart.setGraphicsEffect(nullptr);
    }
    if (auto* mainBox = Control<QCheckBox>(MainTextBoxId)) {
        mainBox->setEnabled(!typeAsItSounds);
    }
}

const char* ScriptEntryPanel::SoundsQueryRequest() const
{
    return RomanHindi::IsRoman(query) ? nullptr : EmptySoundsQueryText;
}

std::string ScriptEntryPanel::SoundsStatus(int count) const
{
    const char* format = count == 0 ? NoSoundsFormat : SoundsCountFormat;
    const auto print = [&](char* buffer, std::size_t size) {
        return count == 0 ? std::snprintf(buffer, size, format, query.c_str())
                          : std::snprintf(buffer, size, format, count, query.c_str());
    };
    const int size = print(nullptr, 0);
    if (size <= 0) {
        return {};
    }
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    print(buffer.data(), buffer.size());
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

} // namespace kosha
