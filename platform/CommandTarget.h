#pragma once

namespace kosha {

// Notification codes that the dialog base sends for the controls it creates from a template.
// Controls of the program send their own codes (for example a list's RowClicked).
inline constexpr int NotifyClicked = 0;        // push button or check box clicked
inline constexpr int NotifySelChange = 1;      // drop-down box or tree selection changed
inline constexpr int NotifyEditChange = 0x300; // edit field text changed by the user

// The standard command ids of a dialog: Enter gives IdOk, Escape IdCancel.
inline constexpr int IdOk = 1;
inline constexpr int IdCancel = 2;
// The help command; the dialog base hands it to Dialog::OnHelp.
inline constexpr int IdHelp = 9;

// Receives command notifications: a pair (id, code) handed over synchronously. The answer says
// whether the command was handled.
class CommandTarget
{
public:
    virtual bool OnCommand(int id, int code) = 0;

protected:
    ~CommandTarget() = default;
};

} // namespace kosha
