#include "dialogs/EntryDetailsDialog.h"

#include "data/EntryUnicodeText.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

namespace kosha {

namespace {

FontDescription DetailsFont(int height, int width, FaceRole face)
{
    FontDescription d;
    d.height = height;
    d.width = width;
    d.weight = 400;
    d.pitchAndFamily = 0x30;
    d.face = face;
    return d;
}

} // namespace

const std::array<const char*, 5> EntryDetailsDialog::LabelTexts{"Entry no.", "English", "Hindi", "Also means", "Class"};

EntryDetailsDialog::EntryDetailsDialog(QWidget* parent)
    : Dialog(TemplateId, parent), latinFont(DetailsFont(18, 9, FaceRole::LatinFace)),
      scriptFont(DetailsFont(21, 7, FaceRole::ScriptFace)),
      // The labels are English words, so they take the Latin face at the size of the script fields; in the
      // script face their letters would be drawn as unrelated glyph codes.
      labelFont(DetailsFont(21, 7, FaceRole::LatinFace))
{
    columnTexts.fill(BlankText);
}

void EntryDetailsDialog::RaiseInitial(std::string& text)
{
    if (!text.empty() && static_cast<signed char>(text[0]) >= 97) {
        text[0] = static_cast<char>(text[0] - 32);
    }
}

void EntryDetailsDialog::CopyEntry() const
{
    std::array<std::string_view, 5> columns;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        columns[column] = columnTexts[column];
    }
    QGuiApplication::clipboard()->setText(QString::fromStdString(EntryUnicodeText::Compose(columns)));
}

bool EntryDetailsDialog::OnCommand(int id, int code)
{
    if (id == CopyButtonId && code == NotifyClicked) {
        CopyEntry();
        return true;
    }
    return Dialog::OnCommand(id, code);
}

bool EntryDetailsDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    RaiseInitial(columnTexts[1]);
    RaiseInitial(columnTexts[4]);

    for (int column = 0; column < 5; ++column) {
        if (QWidget* label = ControlWidget(LabelIds[column])) {
            label->setFont(labelFont.QtFont());
        }
        const bool script = column == 2 || column == 3;
        if (QWidget* field = ControlWidget(FieldIds[column])) {
            field->setFont(script ? scriptFont.QtFont() : latinFont.QtFont());
        }
    }
    for (int column = 0; column < 5; ++column) {
        SetControlText(LabelIds[column], LabelTexts[column]);
    }
    for (int column = 0; column < 5; ++column) {
        const bool script = column == 2 || column == 3;
        SetControlText(FieldIds[column], columnTexts[column], script ? FaceRole::ScriptFace : FaceRole::LatinFace);
    }
    return true;
}

} // namespace kosha
