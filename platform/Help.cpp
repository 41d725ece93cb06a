#include "platform/Help.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kosha {

namespace {

HelpHandler& CurrentHandler()
{
    static HelpHandler handler;
    return handler;
}

} // namespace

HelpHandler SetHelpHandler(HelpHandler handler)
{
    HelpHandler previous = std::move(CurrentHandler());
    CurrentHandler() = std::move(handler);
    return previous;
}

void ShowHelp(QWidget* owner, int topic)
{
    if (CurrentHandler()) {
        CurrentHandler()(topic);
        return;
    }
    // Every topic number leads to the main page; it links to the other bundled pages.
    QDialog view(owner);
    view.setWindowTitle(QStringLiteral("Kosha Help"));
    view.resize(720, 600);
    auto* layout = new QVBoxLayout(&view);
    auto* browser = new QTextBrowser(&view);
    browser->setOpenExternalLinks(true);
    browser->setSearchPaths({QStringLiteral(":/help")});
    browser->setSource(QUrl(QStringLiteral("qrc:/help/help.md")), QTextDocument::MarkdownResource);
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &view);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &view, &QDialog::reject);
    layout->addWidget(buttons);
    view.exec();
}

} // namespace kosha
