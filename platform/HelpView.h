#pragma once

#include <QDialog>

class QTextBrowser;

namespace kosha {

// The program's help view: the bundled help pages (docs/*.md, at :/help/), opened at the page of
// a topic, with their links followed inside the view (web addresses go to the browser).
class HelpView final : public QDialog
{
    Q_OBJECT

public:
    explicit HelpView(int topic, QWidget* owner = nullptr);

    // The page of a topic number; every topic leads to the main page.
    static QString PageOfTopic(int topic);

    QTextBrowser& Browser() { return *browser; }

private:
    QTextBrowser* browser;
};

} // namespace kosha
