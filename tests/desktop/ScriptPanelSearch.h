#pragma once

#include "panels/ScriptEntryPanel.h"

#include <QPushButton>
#include <QString>
#include <QTest>

namespace kosha {

// Searches in the script entry panel as a person would: shows the panel over its owner, types the keys into
// the emptied query field and clicks Search.
inline void SearchByKeys(ScriptEntryPanel& panel, QWidget* owner, const QString& keys)
{
    panel.ShowModeless(owner);
    panel.queryInput.SetText("");
    panel.queryInput.setFocus();
    QTest::keyClicks(&panel.queryInput, keys);
    QTest::mouseClick(panel.Control<QPushButton>(ScriptEntryPanel::SearchButtonId), Qt::LeftButton);
}

} // namespace kosha
