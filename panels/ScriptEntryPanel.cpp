/*
 * Builds the Hindi search panel on the shared entry panel. It adds a query field with phonetic key
 * conversion, a character chart that types into that field, and two check boxes that narrow the
 * search. OnInitDialog first runs the shared opening, then places the chart and applies the typing
 * mode. When typing as it sounds is on, EmptyQueryRequest and ResultStatus hand over to their
 * sounds versions, and CaptureQuery reads the field the same way in both modes.
 */
#include "panels/ScriptEntryPanel.h"

#include "data/NormaliseQuery.h"
#include "panels/PanelTexts.h"

#include <QCheckBox>
#include <cstdio>

namespace kosha {

namespace {

constexpr FontDescription ScriptInputFont{.height = 24, .width = 6, .weight = 300, .face = FaceRole::ScriptFace};
// Hindi typed as it sounds stays in Latin letters.
constexpr FontDescription SoundsInputFont{.height = 22, .width = 8, .weight = 400, .face = FaceRole::GridFace};

} // namespace

// Both field fonts are kept so that ApplyTypingMode can switch between them without making new
// ones.
ScriptEntryPanel::ScriptEntryPanel(QWidget* parent)
    : EntryPanel(
          Setup{
              .templateId = TemplateId,
              .queryNotifyId = QueryNotifyId,
              .transliterate = true,
              .numberMargin = 2,
              .inputFont = ScriptInputFont,
              .resultPlace = Rect{310, 50, 884, 430},
          },
          parent),
      chart(this), scriptFont(ScriptInputFont), soundsFont(SoundsInputFont)
{}

bool ScriptEntryPanel::OnInitDialog()
{
    EntryPanel::OnInitDialog();

    // The chart inserts its letters straight into the query field.
    chart.target = &queryInput;
    chart.enterDisabled = true;
    chart.ignoreSpaceCells = true;
    chart.ignoreDigitCells = true;
    chart.layout = 0;
    if (QWidget* frame = ControlWidget(ChartFrameId)) {
        // The chart becomes a child of the frame control, offset 30 pixels above its top edge.
        chart.CreateChild(frame, Point{0, -30});
        chart.resize(300, 300);
    }
    if (QWidget* layoutThree = chart.ControlWidget(CharacterChart::LayoutButtonIds[3])) {
        layoutThree->hide();
    }
    chart.DrawLayout(0);
    // EntryPanel::OnInitDialog has just set the script font. When typeAsItSounds is set, this
    // replaces it with the Latin font and fades the chart.
    ApplyTypingMode();
    return true;
}

void ScriptEntryPanel::CaptureQuery()
{
    // The text is taken as typed; the folding happens in EmptyQueryRequest.
    query = queryInput.Text();
    const auto* mainBox = Control<QCheckBox>(MainTextBoxId);
    const auto* startBox = Control<QCheckBox>(StartBoxId);
    // A check box that is not found counts as unchecked.
    mainTextOnly = mainBox != nullptr && mainBox->isChecked();
    matchAtStart = startBox != nullptr && startBox->isChecked();
}

const char* ScriptEntryPanel::EmptyQueryRequest() const
{
    if (typeAsItSounds) {
        return SoundsQueryRequest();
    }
    // What the search compares: the query folded, without the g marker of a key still being typed and spaces.
    const std::string folded = NormaliseQuery(query);
    // A query that normalises to "" or to spaces alone has no non-space character, so the request
    // text shows and no search starts.
    return folded.find_first_not_of(' ') == std::string::npos ? EmptyScriptQueryText : nullptr;
}

std::string ScriptEntryPanel::ResultStatus(int count) const
{
    if (typeAsItSounds) {
        return SoundsStatus(count);
    }
    if (count == 0) {
        return NoResultsText;
    }
    // 64 bytes hold the short format with any int count.
    char status[64];
    std::snprintf(status, sizeof status, ResultCountFormat, count);
    return status;
}

} // namespace kosha
