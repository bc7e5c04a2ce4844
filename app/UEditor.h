#pragma once

#include "platform/ui/Form.h"

#include <QString>
#include <QTextCharFormat>
#include <QWidget>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class QStatusBar;
class QTextEdit;
class QToolButton;

namespace kx::app {

// Paragraph indents (points) against ruler marker positions (pixels), with
// 96 pixels per 72 points and the text area's inset of 6 pixels.
struct RulerIndents
{
    int first = 0; // first-line indent
    int left = 0;  // further lines, relative to the first
    int right = 0;
};

struct RulerMarkers
{
    int first = 0;
    int left = 0;
    int right = 0;
};

RulerMarkers rulerMarkersFor(const RulerIndents &indents, int rulerWidth);
// Where the markers were dropped (offset: half the grabbed marker's width).
int firstIndentFromMarker(int position, int offset);
int leftIndentFromMarker(int position, int offset, int firstIndent);
int rightIndentFromMarker(int position, int offset, int rulerWidth);

class TFEditor;

// The strip above the text with its ticks and the three indent markers.
class EditorRuler : public QWidget
{
    Q_OBJECT
public:
    enum Marker { None = -1, FirstInd, LeftInd, RightInd };
    explicit EditorRuler(TFEditor *editor);

    void setMarkers(const RulerMarkers &markers);
    RulerMarkers markers() const { return m_markers; }
    static constexpr int MarkerWidth = 9;

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Marker markerAt(int x) const;
    int &position(Marker marker);

    TFEditor *m_editor;
    RulerMarkers m_markers;
    Marker m_dragging = None;
    int m_dragOfs = 0;
};

// The editor through which every text report is shown.
class TFEditor : public kx::ui::Form
{
    Q_OBJECT
public:
    explicit TFEditor(QWidget *parent = nullptr);
    ~TFEditor() override;

    QTextEdit *Editor = nullptr;
    QComboBox *FontName = nullptr;
    QLineEdit *FontSize = nullptr;
    QSpinBox *UpDown1 = nullptr;
    QToolButton *BoldButton = nullptr;
    QToolButton *ItalicButton = nullptr;
    QToolButton *UnderlineButton = nullptr;
    QToolButton *LeftAlign = nullptr;
    QToolButton *CenterAlign = nullptr;
    QToolButton *RightAlign = nullptr;
    QToolButton *BulletsButton = nullptr;
    QToolButton *btnEmail = nullptr;
    QToolButton *btnFechar = nullptr;
    EditorRuler *Ruler = nullptr;
    QStatusBar *StatusBar = nullptr;
    QLabel *StatusLinha = nullptr;
    QLabel *StatusModificado = nullptr;
    QLabel *StatusLivre = nullptr;

    QAction *FileNewItem = nullptr;
    QAction *FileOpenItem = nullptr;
    QAction *FileSaveItem = nullptr;
    QAction *FileSaveAsItem = nullptr;
    QAction *FilePrintItem = nullptr;
    QAction *FileExitItem = nullptr;
    QAction *EditUndoItem = nullptr;
    QAction *EditCutItem = nullptr;
    QAction *EditCopyItem = nullptr;
    QAction *EditPasteItem = nullptr;
    QAction *EditFontItem = nullptr;

    QString fileName() const { return m_fileName; }
    // The format the format controls act on: the selection's, else the
    // editor's default one.
    QTextCharFormat currentText() const;

    void FileNew();
    void FileOpen();
    void FileSave();
    void FileSaveAs();
    void FilePrint();
    void FilePrintSetup();
    void FileExit();
    void EditUndo();
    void EditCut();
    void EditCopy();
    void EditPaste();
    void SelectFont();
    void btnEmailClick();
    void PerformFileOpen(const QString &path);
    // The files dropped on the window: the first one is opened.
    void DropFiles(const QStringList &paths);
    // Asks to save modified text; false when the user cancelled.
    bool CheckFileSave();

    void FontSizeChange();
    void FontNameChange();
    void BoldButtonClick();
    void ItalicButtonClick();
    void UnderlineButtonClick();
    void AlignButtonClick(Qt::Alignment alignment);
    void BulletsButtonClick();
    void SelectionChange();
    // The ruler's markers were dropped: indents from their positions.
    void RulerMarkerReleased(int marker, int offset);

    static QString titulo();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;
    bool event(QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormShow();
    void buildUi();
    void setFileName(const QString &name);
    void writeDocument(const QString &path);
    void applyCharFormat(const QTextCharFormat &format);
    void updateCursorPos();
    void updateModified();
    void updateEditActions();

    QString m_fileName;
    bool m_updating = false;
    bool m_shown = false;
};

// The hand-over of every text report: writes the text to Editor.txt in the
// program folder (Windows-1252) and shows it in the editor at the font size
// given ("7" for wide reports, "10" for normal ones).
void mostraNoEditor(const QString &texto, const QString &tamanhoFonte, QWidget *parent = nullptr);
// The same for a report already written to Editor.txt.
void abreEditor(const QString &tamanhoFonte, QWidget *parent = nullptr);

} // namespace kx::app
