// MainDialog: keyboard access. The banner's buttons are pictures that the pointer lights and
// clicks; these keys do what they do, so that every function is reachable without a pointer. The
// help page lists them.

#include "mainwindow/MainDialog.h"

#include <QKeyEvent>
#include <QPushButton>

namespace kosha {

bool MainDialog::OnCommandKey(const QKeyEvent& event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::AltModifier) {
        switch (event.key()) {
        case Qt::Key_H:
            scriptPanel.RunModal(this);
            return true;
        case Qt::Key_E:
            latinPanel.RunModal(this);
            return true;
        case Qt::Key_T:
            topicBrowser.RunModal(this);
            return true;
        case Qt::Key_I:
            infoDialog.RunModal(this);
            return true;
        default:
            return false;
        }
    }
    if (modifiers == Qt::ControlModifier && event.key() == Qt::Key_Q) {
        // The close box's way out (exit code 0), not the immediate exit of the banner's last button.
        RequestClose();
        return true;
    }
    if (modifiers == Qt::ShiftModifier && event.key() == Qt::Key_F10) {
        const QWidget* button = ControlWidget(MenuButtonId);
        const QPoint at = button != nullptr ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint());
        ShowCommandMenu(at);
        return true;
    }
    return false;
}

void MainDialog::NameControls()
{
    setAccessibleName(QStringLiteral("Kosha"));
    setAccessibleDescription(QStringLiteral("English-Hindi dictionary. Alt+H Hindi search, Alt+E English search, "
                                            "Alt+T topics, Alt+I about, F1 help, Shift+F10 menu, Enter entry details, "
                                            "Ctrl+C copy entry"));
    queryInput.setAccessibleName(QStringLiteral("Find English word"));
    entryList.setAccessibleName(QStringLiteral("Dictionary entries"));
    if (QWidget* menu = ControlWidget(MenuButtonId)) {
        menu->setAccessibleName(QStringLiteral("Menu"));
    }
    scriptPanel.resultList.setAccessibleName(QStringLiteral("Entries found"));
    latinPanel.resultList.setAccessibleName(QStringLiteral("Entries found"));
    scriptPanel.chart.setAccessibleName(QStringLiteral("Character chart"));
}

} // namespace kosha
