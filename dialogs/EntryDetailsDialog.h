#pragma once

#include "platform/Dialog.h"
#include "platform/Font.h"

#include <array>
#include <string>

namespace kosha {

// The modal dialog (template 162) that shows the five column texts of one result row, each in its own
// read-only field beside a fixed label. The panels' result lists copy a double-clicked row into `columnTexts`
// and run it; nothing typed into the fields is read back.
class EntryDetailsDialog final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 162;

    // Field controls by list column 0 to 4, and the label beside each.
    static constexpr std::array<int, 5> FieldIds{1019, 1015, 1001, 1016, 1017};
    static constexpr std::array<int, 5> LabelIds{1018, 1008, 1010, 1013, 1014};

    // The fixed label texts by list column (at most 11, 7, 7, 11 and 7 characters).
    static const std::array<const char*, 5> LabelTexts;

    // The button that puts the entry on the clipboard as Unicode text.
    static constexpr int CopyButtonId = 1020;

    // The initial text of every field: the shared blank text of the chart tables.
    static constexpr const char* BlankText = " ";

    explicit EntryDetailsDialog(QWidget* parent = nullptr);

    // The texts of list columns 0 to 4, set by the opener before each run.
    std::array<std::string, 5> columnTexts;

    // Raises a lower-case initial: a first character whose code, read as a signed 8-bit value, is 97 or more is
    // lowered by 32 (a to z become A to Z; { | } ~ and DEL move likewise); codes from 128 up stay. An empty text
    // stays empty.
    static void RaiseInitial(std::string& text);

    // Puts the shown entry on the clipboard as Unicode text (EntryUnicodeText), with the texts as the fields
    // show them.
    void CopyEntry() const;

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;

private:
    Font latinFont;
    Font scriptFont;
    Font labelFont;
};

} // namespace kosha
