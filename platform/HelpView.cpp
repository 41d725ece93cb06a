#include "platform/HelpView.h"

#include "platform/Font.h"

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
    resize(760, 640);
    // Unlike the program's own drawing, the help pages mix Latin and Devanagari text: this font
    // may fall back to another family for the letters it lacks.
    QFont font(Font::FamilyOf(FaceRole::InfoFace));
    font.setPixelSize(14);
    setFont(font);
    auto* layout = new QVBoxLayout(this);
    browser->setOpenExternalLinks(true);
    browser->setSearchPaths({QStringLiteral(":/help")});
    browser->setSource(QUrl(PageOfTopic(topic)), QTextDocument::MarkdownResource);
    layout->addWidget(browser);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

} // namespace kosha
