// MainDialog: the text size of the lists, the details, the panels and the topic browser (TextZoom.h). Ctrl+plus
// (or Ctrl+=), Ctrl+minus and Ctrl+0, or Ctrl and the wheel, in any of the program's windows; the size is kept in
// the user's settings (UserState.h) and read before the lists are laid out.

#include "mainwindow/MainDialog.h"

#include "common/ProgramTexts.h"
#include "mainwindow/UserState.h"
#include "platform/MessageBox.h"
#include "platform/TextZoom.h"

#include <QKeyEvent>
#include <QTimer>
#include <QWheelEvent>

namespace kosha {

namespace {

// One step of a mouse wheel, in eighths of a degree.
constexpr int WheelStep = 120;

} // namespace

void MainDialog::LoadTextSize()
{
    std::string problem;
    // No list is laid out yet: setting the size now costs nothing, and every list is laid out once at it.
    TextZoom::Instance().SetPercent(UserState::LoadTextZoom(&problem));
    if (!problem.empty()) {
        // Said once the window is up; the program goes on at the default size.
        QTimer::singleShot(0, this,
                           [this, problem] { ShowMessage(this, problem, ErrorCaption, MessageIcon::Warning); });
    }
    connect(&TextZoom::Instance(), &TextZoom::Changed, this, [this](int percent) {
        std::string failure;
        if (!UserState::SaveTextZoom(percent, &failure) && !textSizeWriteFailed) {
            textSizeWriteFailed = true;
            ShowMessage(this, failure, ErrorCaption, MessageIcon::Warning);
        }
    });
}

bool MainDialog::ChangeTextSize(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier)) != Qt::ControlModifier) {
            return false;
        }
        switch (key->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            TextZoom::Instance().StepBy(1);
            return true;
        case Qt::Key_Minus:
            TextZoom::Instance().StepBy(-1);
            return true;
        case Qt::Key_0:
            TextZoom::Instance().Reset();
            return true;
        default:
            return false;
        }
    }
    if (event->type() == QEvent::Wheel) {
        const auto* wheel = static_cast<QWheelEvent*>(event);
        if ((wheel->modifiers() & ~Qt::ShiftModifier) != Qt::ControlModifier) {
            return false;
        }
        // A wheel turns in steps of 120; a touchpad in small ones, which add up to a step.
        zoomWheelRemainder += wheel->angleDelta().y();
        while (zoomWheelRemainder >= WheelStep) {
            zoomWheelRemainder -= WheelStep;
            TextZoom::Instance().StepBy(1);
        }
        while (zoomWheelRemainder <= -WheelStep) {
            zoomWheelRemainder += WheelStep;
            TextZoom::Instance().StepBy(-1);
        }
        return true;
    }
    return false;
}

} // namespace kosha
