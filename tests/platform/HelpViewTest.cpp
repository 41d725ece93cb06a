/*
 * Opens the help viewer at topic 100, checks that it starts on the main page, follows the relative
 * Markdown link to the typing guide, and checks that topic 7 maps to the same page.
 */
#include "platform/HelpView.h"

#include <QTextBrowser>
#include <QUrl>
#include <gtest/gtest.h>

namespace kosha {
namespace {

TEST(HelpViewTest, Topic100ShowsTheMainPageAndItsLinkLeadsToTheTypingGuide)
{
    HelpView view(100);
    QTextBrowser& browser = view.Browser();
    EXPECT_TRUE(browser.toPlainText().startsWith(QStringLiteral("Kosha help")));
    browser.setSource(QUrl(QStringLiteral("typing.md")), QTextDocument::MarkdownResource);
    EXPECT_TRUE(browser.toPlainText().startsWith(QStringLiteral("Typing Hindi")));
    EXPECT_EQ(HelpView::PageOfTopic(7), HelpView::PageOfTopic(100));
}

} // namespace
} // namespace kosha
