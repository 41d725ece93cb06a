#include "platform/HelpView.h"

#include "platform/Font.h"
#include "platform/Screen.h"
#include "platform/Shell.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kosha {

QString HelpView::PageOfTopic(int)
{
    return QStringLiteral("qrc:/help/help.md");
}

HelpView::HelpView(int topic, QWidget* owner) : QDialog(owner), browser(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Kosha Help"));
    // Its first size, less on a smaller screen; the page reflows at any size.
    resize(760, 640);
    setMinimumSize(320, 240);
    // Unlike the program's own drawing, the help pages mix Latin and Devanagari text: this font
    // may fall back to another family for the letters it lacks.
    QFont font(Font::FamilyOf(FaceRole::InfoFace));
    font.setPixelSize(14);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    // The help pages' own links open in the view; web addresses go to the desktop's browser, which says why
    // when there is none.
    browser->setOpenLinks(false);
    connect(browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.scheme() == QStringLiteral("http") || url.scheme() == QStringLiteral("https") ||
            url.scheme() == QStringLiteral("mailto")) {
            ShellOpen(url.toString().toStdString(), this);
        } else {
            browser->setSource(browser->source().resolved(url), QTextDocument::MarkdownResource);
        }
    });
    browser->setSearchPaths({QStringLiteral(":/help")});
    browser->setSource(QUrl(PageOfTopic(topic)), QTextDocument::MarkdownResource);
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    FitToScreen(*this);
}

} // namespace kosha
