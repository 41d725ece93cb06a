#pragma once

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace kosha {

// The icons of message boxes, with their classic values.
enum class MessageIcon : int
{
    Stop = 0x10,
    Warning = 0x30,
    Information = 0x40,
};

// What a message box shows. Text and caption are Windows-1252 byte strings.
struct MessageRecord
{
    QWidget* owner = nullptr;
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Information;
};

// Shows a modal message box with one OK button and returns when it is dismissed; the answer is
// IdOk (1). owner may be nullptr (no owner window). On a platform that shows no window to a person
// (Qt's minimal and offscreen platforms) the caption and text go to standard error instead.
int ShowMessage(QWidget* owner, std::string_view text, std::string_view caption, MessageIcon icon);

// The test seam: while a handler is set, ShowMessage shows nothing and hands the box to it
// instead; the handler's answer is ShowMessage's. Returns the previous handler.
using MessageHandler = std::function<int(const MessageRecord&)>;
MessageHandler SetMessageHandler(MessageHandler handler);

// The same seam for whole-program tests: when the environment variable KOSHA_MESSAGE_LOG names a
// file, every box is appended to it as one line "<icon>\t<caption>\t<text>" and answered with OK.
inline constexpr const char* MessageLogVariable = "KOSHA_MESSAGE_LOG";

} // namespace kosha
