// Renders the pictures of the entry panels and the details dialog after real searches over the real
// dictionary: script-panel.png, latin-panel.png and details.png in the folder given as the only argument, and
// romanised-pani.png, the Hindi search with "Type Hindi as it sounds" checked after searching for "pani".

#include "dialogs/EntryDetailsDialog.h"
#include "mainwindow/MainDialog.h"
#include "panels/LatinEntryPanel.h"
#include "panels/ScriptEntryPanel.h"
#include "platform/MessageBox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QTest>

#include <cstdio>

namespace {

bool Save(QWidget& widget, const QDir& folder, const char* name)
{
    QApplication::processEvents();
    const QString path = folder.filePath(QString::fromLatin1(name));
    if (!widget.grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    folder.mkpath(QStringLiteral("."));
    kosha::SetMessageHandler([](const kosha::MessageRecord&) { return kosha::IdOk; });

    kosha::MainDialog main;
    main.ShowModeless();

    // The script panel after typing काम phonetically and searching, with one row picked from the chart.
    kosha::ScriptEntryPanel& script = main.GetScriptPanel();
    script.ShowModeless(&main);
    script.queryInput.setFocus();
    QTest::keyClicks(&script.queryInput, QStringLiteral("kAm"));
    QTest::mouseClick(script.Control<QPushButton>(kosha::ScriptEntryPanel::SearchButtonId), Qt::LeftButton);
    script.resultList.SelectRow(2);
    script.resultList.Invalidate();
    bool ok = Save(script, folder, "script-panel.png");
    script.hide();

    // Hindi typed as it sounds: the check box clicked, "pani" typed and searched.
    script.ShowModeless(&main);
    QTest::mouseClick(script.Control<QCheckBox>(kosha::ScriptEntryPanel::SoundsBoxId), Qt::LeftButton, {},
                      QPoint(8, 11));
    QTest::keyClicks(&script.queryInput, QStringLiteral("pani"));
    QTest::mouseClick(script.Control<QPushButton>(kosha::ScriptEntryPanel::SearchButtonId), Qt::LeftButton);
    script.resultList.SelectRow(0);
    script.resultList.Invalidate();
    ok = Save(script, folder, "romanised-pani.png") && ok;
    script.SetTypeAsItSounds(false);
    script.hide();

    kosha::LatinEntryPanel& latin = main.GetLatinPanel();
    latin.ShowModeless(&main);
    latin.queryInput.setFocus();
    QTest::keyClicks(&latin.queryInput, QStringLiteral("work"));
    QTest::mouseClick(latin.Control<QPushButton>(kosha::LatinEntryPanel::SearchButtonId), Qt::LeftButton);
    latin.resultList.SelectRow(0);
    latin.resultList.Invalidate();
    ok = Save(latin, folder, "latin-panel.png") && ok;

    // The details of the noun "work" (the entry with further meanings), as a double-click on its row hands them over:
    // its whole article.
    int row = 0;
    for (int r = 0; r < latin.resultList.GetRowCount(); ++r) {
        if (latin.resultList.GetCellText(r, 1) == "work" && !latin.resultList.GetCellText(r, 3).empty()) {
            row = r;
        }
    }
    kosha::EntryDetailsDialog& details = main.GetDetailsDialog();
    main.PrepareEntryDetails(latin.resultList, row);
    details.ShowModeless(&latin);
    ok = Save(details, folder, "details.png") && ok;
    details.hide();
    latin.hide();
    return ok ? 0 : 1;
}
