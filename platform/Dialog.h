#pragma once

#include "platform/CommandTarget.h"
#include "platform/FontDescription.h"
#include "platform/Geometry.h"
#include "platform/LayoutTemplate.h"
#include "platform/WindowCanvas.h"

#include <QDialog>
#include <map>
#include <string>
#include <string_view>

namespace kosha {

// Base of the program's dialogs. A dialog is built from its layout template (by id): the
// template's controls become Qt widgets the first time the window is created, and the derived
// class binds its own control members to template ids in DoDataExchange. Every control reports
// to OnCommand(id, code) synchronously; Enter sends IdOk (or the default button's id), Escape
// IdCancel, the close box the close request (OnClose).
//
// A dialog is either run modally (a nested event loop, RunModal) or created as a child window of
// another one (CreateChild). Each run re-initialises it: the template controls return to their
// template state, then OnInitDialog runs.
//
// A dialog window follows its size: each control keeps to the edges its template anchors it to (ControlAnchor),
// and a derived class places its own children in OnSizeChange. A run opens the window no larger than the screen's
// available area and no smaller than the template's minimum size; it keeps the size its user gives it from one
// run to the next.
class Dialog : public QDialog, public CommandTarget
{
    Q_OBJECT

public:
    explicit Dialog(int templateId, QWidget* parent = nullptr);
    // A dialog built from a template that is not in the program's index (tests); the template must
    // outlive the dialog.
    explicit Dialog(const LayoutTemplate& layout, QWidget* parent = nullptr);
    ~Dialog() override;

    int TemplateId() const { return templateId; }
    const LayoutTemplate* Template() const { return layout; }

    // Runs the dialog modally and returns the value given to EndDialog.
    int RunModal(QWidget* owner = nullptr);
    // Creates, initialises and shows the dialog without a modal loop (pictures and tests).
    void ShowModeless(QWidget* owner = nullptr);
    // Creates the dialog as a child window of parent with its top-left corner at `at`.
    void CreateChild(QWidget* parent, Point at);
    // Ends a modal run with the result (or hides a modeless dialog).
    void EndDialog(int result);
    // Sends the dialog its close request and returns when it has been handled.
    void RequestClose() { OnClose(); }
    bool IsCreated() const { return created; }

    // The widget created for (or bound to) the control id, cast to T; nullptr when absent.
    template <class T> T* Control(int id) const { return qobject_cast<T*>(ControlWidget(id)); }
    QWidget* ControlWidget(int id) const;

    // Binds a control member to a template id: the member takes the control's place, rectangle
    // and id. Called from DoDataExchange.
    void BindControl(int id, QWidget& member);

    // Text of a control as bytes of the given face (Latin texts are Windows-1252).
    void SetControlText(int id, std::string_view text, FaceRole face = FaceRole::LatinFace);
    std::string ControlText(int id, FaceRole face = FaceRole::LatinFace) const;
    void SetTitle(std::string_view text);

    // The window's own picture: drawing on it shows at once (see WindowCanvas).
    Surface& WindowSurface() { return canvas.WindowSurface(); }
    void Invalidate() { canvas.Invalidate(); }
    void Invalidate(const Rect& rect) { canvas.Invalidate(rect); }
    Rect ClientRect() const { return Rect{0, 0, width(), height()}; }

    // Command routing. The base handles IdOk (OnOK), IdCancel (OnCancel) and IdHelp (OnHelp) and
    // answers false for everything else. Derived classes handle their commands and call the base for the rest.
    bool OnCommand(int id, int code) override;

protected:
    // Binds control members (BindControl); runs once, when the window is first created.
    virtual void DoDataExchange() {}
    // The standard initialisation: runs DoDataExchange the first time. Derived classes call it
    // first. The answer tells whether the default focus applies (unused otherwise).
    virtual bool OnInitDialog();
    virtual void OnOK() { EndDialog(IdOk); }
    virtual void OnCancel() { EndDialog(IdCancel); }
    // The help command; by default there is no help.
    virtual void OnHelp() {}
    // The close request; by default it ends the dialog with IdCancel.
    virtual void OnClose() { EndDialog(IdCancel); }
    // The paint handler; draws into the window's picture. The default draws nothing more.
    virtual void OnPaint(Surface&) {}
    // Paints the area straight from pixels the dialog keeps and answers true, or answers false, painting
    // nothing, to leave it to OnPaint and the dialog's picture (the default; see WindowCanvas::DirectPaint).
    virtual bool PaintDirect(QPainter&, const QRect&) { return false; }
    // The colour of the dialog's picture where the handler draws nothing.
    Colour BackgroundColour() const { return canvas.Background(); }
    // The window's size changed: dx and dy are how much wider and taller it is than its template (negative:
    // narrower, shorter). The anchored controls have been placed; the default does nothing more.
    virtual void OnSizeChange(int dx, int dy);
    // Whether a run fits the window to the screen's available area (FitToScreen); a window that places itself
    // answers false.
    virtual bool FitsScreenOnRun() const { return true; }

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void accept() override;

private:
    Dialog(const LayoutTemplate* layout, int templateId, QWidget* parent);
    // The start of a modal or modeless run: the dialog becomes a window owned by `owner` (when given), then
    // Initialise.
    void PrepareRun(QWidget* owner);
    // Creates the window on first use, returns the template controls to their template state and runs
    // OnInitDialog; the picture is drawn anew.
    void Initialise();
    void EnsureCreated();
    void CreateControl(const ControlTemplate& control);
    // Makes each static text of the template the label (buddy) of the field that follows it.
    void LinkLabels();
    // Places every control that the template anchors to other edges than the left and top for the window's size.
    void PlaceAnchoredControls();
    void ResetControls();

    int templateId;
    const LayoutTemplate* layout;
    WindowCanvas canvas;
    std::map<int, QWidget*> controls;
    bool created = false;
    bool exchanged = false;
    bool ending = false;
};

} // namespace kosha
