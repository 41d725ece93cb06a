#pragma once

#include "data/ArticleBlock.h"
#include "platform/Dialog.h"
#include "platform/Font.h"

#include <QTextEdit>
#include <array>
#include <string>
#include <vector>

namespace kosha {

// The modal dialog (template 162) that shows one entry. With the entry's article it shows the whole article in a
// scrolling view that fills the window: the headword as printed, its pronunciation, the part of speech in words,
// any note, and the senses numbered 1., 2., ... with their Hindi meanings and their examples indented under them.
// Without one (no article block, or a row of a table of its own) it shows the five column texts of the row, each
// in its own read-only field beside a fixed label. The lists copy an activated row into `columnTexts` and
// `article` and run it; nothing typed into the fields is read back.
class EntryDetailsDialog final : public Dialog
{
    Q_OBJECT

public:
    static constexpr int TemplateId = 162;

    // Field controls by list column 0 to 4, and the label beside each.
    static constexpr std::array<int, 5> FieldIds{1019, 1015, 1001, 1016, 1017};
    static constexpr std::array<int, 5> LabelIds{1018, 1008, 1010, 1013, 1014};

    // The fixed label texts by list column (at most 11, 7, 7, 11 and 7 characters).
    static const std::array<const char*, 5> LabelTexts;

    // The button that puts the entry on the clipboard as Unicode text, and the one that closes the dialog.
    static constexpr int CopyButtonId = 1020;
    static constexpr int CloseButtonId = 1;

    // The initial text of every field: the shared blank text of the chart tables.
    static constexpr const char* BlankText = " ";

    // The size in which the dialog first shows an article, and the smallest size it can be given. The window keeps
    // the size its user gives it from one entry to the next.
    static constexpr int ArticleWidth = 640;
    static constexpr int ArticleHeight = 520;
    static constexpr int MinimumWidth = 360;
    static constexpr int MinimumHeight = 240;

    explicit EntryDetailsDialog(QWidget* parent = nullptr);

    // The texts of list columns 0 to 4, set by the opener before each run.
    std::array<std::string, 5> columnTexts;
    // The entry's article, set by the opener before each run (its texts point into the article block, which
    // outlives the dialog), or empty. It is dropped when the dialog closes, so that an opener that sets only
    // the column texts gets the fields.
    std::vector<ArticleLine> article;

    // Raises a lower-case initial: a first character whose code, read as a signed 8-bit value, is 97 or more is
    // lowered by 32 (a to z become A to Z; { | } ~ and DEL move likewise); codes from 128 up stay. An empty text
    // stays empty.
    static void RaiseInitial(std::string& text);

    // What Copy puts on the clipboard: the whole article as Unicode text (EntryUnicodeText::ComposeArticle), or
    // without one the row's line (EntryUnicodeText::Compose) with the texts as the fields show them.
    std::string ClipboardText() const;
    // Puts ClipboardText on the clipboard (the Copy button, and Ctrl+C in the dialog).
    void CopyEntry() const;

    // Whether the last run shows an article (rather than the five fields), and the view that shows it.
    bool ShowsArticle() const { return showsArticle; }
    const QTextEdit& ArticleView() const { return articleView; }
    QTextEdit& ArticleView() { return articleView; }

    bool OnCommand(int id, int code) override;

protected:
    bool OnInitDialog() override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillArticle();
    // Places the article view or the fields and the two buttons for the window's size.
    void PlaceControls();

    Font latinFont;
    Font scriptFont;
    Font labelFont;
    // The article's faces: Latin text (which may fall back to another family for a sign of the pronunciation
    // that the Latin face lacks), and the glyph codes of the meanings and Hindi examples.
    QFont articleLatinFont;
    Font articleScriptFont;
    Font articleExampleFont;
    QTextEdit articleView;
    bool showsArticle = false;
    bool articleSized = false;
};

} // namespace kosha
