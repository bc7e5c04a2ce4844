#include "app/UEditor.h"

#include "app/UEMail.h"
#include "common/Win1252.h"
#include "platform/sys/ProgramFolder.h"
#include "platform/ui/DialogService.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QSpinBox>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace kx::app {

namespace {

constexpr double RulerAdj = 4.0 / 3.0;
constexpr int GutterWid = 6;
const char *const EditorFile = "Editor.txt";

// Rich text is kept as the text control's own markup; anything else is a
// plain report in the code page of every file the system writes.
bool isRichText(const QByteArray &bytes)
{
    const QByteArray head = bytes.left(64).trimmed().toLower();
    return head.startsWith("<!doctype html") || head.startsWith("<html");
}

bool isPlainTextFile(const QString &path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0;
}

// The text area keeps a gutter on both sides, as the ruler assumes.
class InsetTextEdit : public QTextEdit
{
public:
    explicit InsetTextEdit(QWidget *parent) : QTextEdit(parent) { setViewportMargins(GutterWid, 0, GutterWid, 0); }
};

} // namespace

RulerMarkers rulerMarkersFor(const RulerIndents &indents, int rulerWidth)
{
    RulerMarkers m;
    m.first = int(std::trunc(indents.first * RulerAdj)) + 2;
    m.left = int(std::trunc((indents.left + indents.first) * RulerAdj)) + 2;
    m.right = rulerWidth - int(std::trunc((indents.right + GutterWid) * RulerAdj)) - 6;
    return m;
}

int firstIndentFromMarker(int position, int offset)
{
    return int(std::trunc((position + offset - GutterWid) / RulerAdj));
}

int leftIndentFromMarker(int position, int offset, int firstIndent)
{
    return int(std::trunc((position + offset - GutterWid) / RulerAdj)) - firstIndent;
}

int rightIndentFromMarker(int position, int offset, int rulerWidth)
{
    return int(std::trunc((rulerWidth + offset - position - 2) / RulerAdj)) - 12;
}

// ---------------------------------------------------------------------------

EditorRuler::EditorRuler(TFEditor *editor)
    : QWidget(editor), m_editor(editor)
{
    setObjectName(QStringLiteral("Ruler"));
    setFixedHeight(26);
    setMouseTracking(false);
}

void EditorRuler::setMarkers(const RulerMarkers &markers)
{
    m_markers = markers;
    update();
}

int &EditorRuler::position(Marker marker)
{
    switch (marker) {
    case FirstInd: return m_markers.first;
    case LeftInd: return m_markers.left;
    default: return m_markers.right;
    }
}

EditorRuler::Marker EditorRuler::markerAt(int x) const
{
    // The first-line marker sits on the top half, the other two below it.
    if (x >= m_markers.first && x < m_markers.first + MarkerWidth)
        return FirstInd;
    if (x >= m_markers.left && x < m_markers.left + MarkerWidth)
        return LeftInd;
    if (x >= m_markers.right && x < m_markers.right + MarkerWidth)
        return RightInd;
    return None;
}

void EditorRuler::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    // 100 pairs of a tab and "|", as the tick row always was.
    const int step = fontMetrics().horizontalAdvance(QLatin1Char(' ')) * 8;
    for (int i = 1; i <= 100 && i * step < width(); ++i)
        p.drawLine(i * step, 4, i * step, 10);
    const int w = MarkerWidth;
    auto triangle = [&](int x, int y, bool down) {
        const QPoint pts[3] = {QPoint(x, y), QPoint(x + w - 1, y), QPoint(x + w / 2, down ? y + 6 : y - 6)};
        p.setBrush(Qt::gray);
        p.drawPolygon(pts, 3);
    };
    triangle(m_markers.first, 0, true);
    triangle(m_markers.left, height() - 1, false);
    triangle(m_markers.right, height() - 1, false);
}

void EditorRuler::mousePressEvent(QMouseEvent *event)
{
    m_dragging = markerAt(int(event->position().x()));
    if (m_dragging != None)
        m_dragOfs = MarkerWidth / 2;
}

void EditorRuler::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging == None)
        return;
    position(m_dragging) = int(event->position().x()) - m_dragOfs;
    update();
}

void EditorRuler::mouseReleaseEvent(QMouseEvent *)
{
    if (m_dragging == None)
        return;
    const Marker released = m_dragging;
    m_dragging = None;
    m_editor->RulerMarkerReleased(released, m_dragOfs);
}

// ---------------------------------------------------------------------------

TFEditor::TFEditor(QWidget *parent)
    : Form(parent)
{
    setObjectName(QStringLiteral("FEditor"));
    setEnterMovesFocus(false);
    buildUi();

    // FormCreate
    setFileName(titulo());
    m_updating = true;
    FontName->addItems(QFontDatabase::families());
    m_updating = false;
    SelectionChange();
}

TFEditor::~TFEditor() = default;

QString TFEditor::titulo()
{
    return QStringLiteral("Titulo");
}

void TFEditor::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *menu = new QMenuBar(this);
    layout->setMenuBar(menu);
    QMenu *arquivo = menu->addMenu(QStringLiteral("&Arquivo"));
    QMenu *editar = menu->addMenu(QStringLiteral("&Editar"));

    auto action = [this](QMenu *m, const QString &text, const QKeySequence &key, void (TFEditor::*slot)()) {
        QAction *a = m->addAction(text);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    FileNewItem = action(arquivo, QStringLiteral("&Novo"), QKeySequence(QStringLiteral("Ctrl+N")), &TFEditor::FileNew);
    FileOpenItem = action(arquivo, QStringLiteral("&Abrir..."), QKeySequence(QStringLiteral("Ctrl+O")), &TFEditor::FileOpen);
    FileSaveItem = action(arquivo, QStringLiteral("&Salvar"), QKeySequence(QStringLiteral("Ctrl+S")), &TFEditor::FileSave);
    FileSaveAsItem = action(arquivo, QStringLiteral("Salvar &Como..."), {}, &TFEditor::FileSaveAs);
    arquivo->addSeparator();
    FilePrintItem = action(arquivo, QStringLiteral("&Imprimir"), QKeySequence(QStringLiteral("Ctrl+P")), &TFEditor::FilePrint);
    arquivo->addSeparator();
    FileExitItem = action(arquivo, QStringLiteral("Sai&r"), QKeySequence(QStringLiteral("Alt+X")), &TFEditor::FileExit);
    EditUndoItem = action(editar, QStringLiteral("&Voltar"), QKeySequence(QStringLiteral("Ctrl+Z")), &TFEditor::EditUndo);
    editar->addSeparator();
    EditCutItem = action(editar, QStringLiteral("&Recortar"), QKeySequence(QStringLiteral("Ctrl+X")), &TFEditor::EditCut);
    EditCopyItem = action(editar, QStringLiteral("&Copiar"), QKeySequence(QStringLiteral("Ctrl+C")), &TFEditor::EditCopy);
    EditPasteItem = action(editar, QStringLiteral("Co&lar"), QKeySequence(QStringLiteral("Ctrl+V")), &TFEditor::EditPaste);
    editar->addSeparator();
    EditFontItem = action(editar, QStringLiteral("&Fonte..."), {}, &TFEditor::SelectFont);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(2, 2, 2, 2);
    auto tool = [&](const QString &name, const QString &text, const QString &hint, bool checkable = false) {
        auto *b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setStatusTip(hint);
        b->setToolTip(hint);
        b->setCheckable(checkable);
        b->setAutoRaise(true);
        bar->addWidget(b);
        return b;
    };
    connect(tool(QStringLiteral("NewButton"), QStringLiteral("Novo"), QStringLiteral("Cria um novo arquivo")),
            &QToolButton::clicked, this, &TFEditor::FileNew);
    connect(tool(QStringLiteral("OpenButton"), QStringLiteral("Abrir"), QStringLiteral("Abre um arquivo existente")),
            &QToolButton::clicked, this, &TFEditor::FileOpen);
    connect(tool(QStringLiteral("SaveButton"), QStringLiteral("Salvar"), QStringLiteral("Salva arquivo corrente")),
            &QToolButton::clicked, this, &TFEditor::FileSave);
    connect(tool(QStringLiteral("PrintButton"), QStringLiteral("Imprimir"), QStringLiteral("Imprime arquivo corrente")),
            &QToolButton::clicked, this, &TFEditor::FilePrint);
    connect(tool(QStringLiteral("Conf_impr"), QStringLiteral("Conf_impr"), QStringLiteral("Cofigurar Impressora")),
            &QToolButton::clicked, this, &TFEditor::FilePrintSetup);
    bar->addSpacing(6);
    connect(tool(QStringLiteral("CutButton"), QStringLiteral("Recortar"), QStringLiteral("Apaga item selecionado")),
            &QToolButton::clicked, this, &TFEditor::EditCut);
    connect(tool(QStringLiteral("CopyButton"), QStringLiteral("Copiar"), QStringLiteral("Copia item selecionado para área comum")),
            &QToolButton::clicked, this, &TFEditor::EditCopy);
    connect(tool(QStringLiteral("PasteButton"), QStringLiteral("Colar"), QStringLiteral("Cola conteúdos de área comum")),
            &QToolButton::clicked, this, &TFEditor::EditPaste);
    connect(tool(QStringLiteral("UndoButton"), QStringLiteral("Voltar"), QStringLiteral("Desfaz a última ação")),
            &QToolButton::clicked, this, &TFEditor::EditUndo);
    bar->addSpacing(6);

    FontName = new QComboBox(this);
    FontName->setObjectName(QStringLiteral("FontName"));
    FontName->setMinimumWidth(160);
    bar->addWidget(FontName);
    FontSize = new QLineEdit(this);
    FontSize->setObjectName(QStringLiteral("FontSize"));
    FontSize->setFixedWidth(36);
    bar->addWidget(FontSize);
    UpDown1 = new QSpinBox(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    UpDown1->setRange(1, 1638);
    UpDown1->setFixedWidth(18);
    UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    bar->addWidget(UpDown1);
    connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) {
        if (!m_updating)
            FontSize->setText(QString::number(v));
    });

    BoldButton = tool(QStringLiteral("BoldButton"), QStringLiteral("N"), QStringLiteral("Negrito"), true);
    ItalicButton = tool(QStringLiteral("ItalicButton"), QStringLiteral("I"), QStringLiteral("Itálico"), true);
    UnderlineButton = tool(QStringLiteral("UnderlineButton"), QStringLiteral("S"), QStringLiteral("Sublinhado"), true);
    LeftAlign = tool(QStringLiteral("LeftAlign"), QStringLiteral("Esq"), QStringLiteral("Alinhar à esquerda"), true);
    CenterAlign = tool(QStringLiteral("CenterAlign"), QStringLiteral("Cen"), QStringLiteral("Centralizar"), true);
    RightAlign = tool(QStringLiteral("RightAlign"), QStringLiteral("Dir"), QStringLiteral("Alinhar à direita"), true);
    BulletsButton = tool(QStringLiteral("BulletsButton"), QStringLiteral("Marc"), QStringLiteral("Marcadores"), true);
    bar->addStretch();
    btnEmail = tool(QStringLiteral("btnEmail"), QStringLiteral("Enviar p/ E-Mail"), QString());
    btnFechar = tool(QStringLiteral("btnFechar"), QStringLiteral("Fechar"), QString());
    layout->addLayout(bar);

    connect(FontName, &QComboBox::currentTextChanged, this, &TFEditor::FontNameChange);
    connect(FontSize, &QLineEdit::textChanged, this, &TFEditor::FontSizeChange);
    connect(FontSize, &QLineEdit::editingFinished, this, [this] {
        kx::ui::inteiroDigitado(FontSize->text());
    });
    connect(BoldButton, &QToolButton::clicked, this, &TFEditor::BoldButtonClick);
    connect(ItalicButton, &QToolButton::clicked, this, &TFEditor::ItalicButtonClick);
    connect(UnderlineButton, &QToolButton::clicked, this, &TFEditor::UnderlineButtonClick);
    connect(LeftAlign, &QToolButton::clicked, this, [this] { AlignButtonClick(Qt::AlignLeft); });
    connect(CenterAlign, &QToolButton::clicked, this, [this] { AlignButtonClick(Qt::AlignHCenter); });
    connect(RightAlign, &QToolButton::clicked, this, [this] { AlignButtonClick(Qt::AlignRight); });
    connect(BulletsButton, &QToolButton::clicked, this, &TFEditor::BulletsButtonClick);
    connect(btnEmail, &QToolButton::clicked, this, &TFEditor::btnEmailClick);
    connect(btnFechar, &QToolButton::clicked, this, &TFEditor::FileExit);

    Ruler = new EditorRuler(this);
    layout->addWidget(Ruler);

    Editor = new InsetTextEdit(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    Editor->setAcceptRichText(true);
    Editor->setLineWrapMode(QTextEdit::NoWrap);
    Editor->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Editor->setAcceptDrops(false);
    QFont font(QStringLiteral("Lucida Console"));
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(8);
    Editor->document()->setDefaultFont(font);
    layout->addWidget(Editor, 1);

    StatusBar = new QStatusBar(this);
    StatusBar->setSizeGripEnabled(false);
    StatusLinha = new QLabel(this);
    StatusLinha->setMinimumWidth(120);
    StatusModificado = new QLabel(this);
    StatusModificado->setMinimumWidth(60);
    StatusModificado->setAlignment(Qt::AlignCenter);
    StatusLivre = new QLabel(this);
    StatusLivre->setMinimumWidth(50);
    StatusBar->addWidget(StatusLinha);
    StatusBar->addWidget(StatusModificado);
    StatusBar->addWidget(StatusLivre, 1);
    layout->addWidget(StatusBar);

    connect(Editor, &QTextEdit::cursorPositionChanged, this, &TFEditor::SelectionChange);
    connect(Editor, &QTextEdit::selectionChanged, this, &TFEditor::SelectionChange);
    connect(Editor->document(), &QTextDocument::modificationChanged, this, &TFEditor::updateModified);
    connect(Editor, &QTextEdit::undoAvailable, this, &TFEditor::updateEditActions);
    connect(Editor, &QTextEdit::copyAvailable, this, &TFEditor::updateEditActions);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TFEditor::updateEditActions);

    resize(760, 520);
}

void TFEditor::setFileName(const QString &name)
{
    m_fileName = name;
    setWindowTitle(QStringLiteral("%1 - %2").arg(QFileInfo(name).fileName(), QApplication::applicationName()));
}

QTextCharFormat TFEditor::currentText() const
{
    if (Editor->textCursor().hasSelection())
        return Editor->textCursor().charFormat();
    QTextCharFormat format;
    format.setFont(Editor->document()->defaultFont());
    return format;
}

void TFEditor::applyCharFormat(const QTextCharFormat &format)
{
    QTextCursor cursor = Editor->textCursor();
    if (cursor.hasSelection()) {
        cursor.mergeCharFormat(format);
        Editor->mergeCurrentCharFormat(format);
        return;
    }
    // No selection: the whole unformatted text follows the default format.
    QFont font = Editor->document()->defaultFont();
    if (format.hasProperty(QTextFormat::FontFamilies))
        font.setFamilies(format.fontFamilies().toStringList());
    if (format.hasProperty(QTextFormat::FontPointSize))
        font.setPointSizeF(format.fontPointSize());
    if (format.hasProperty(QTextFormat::FontWeight))
        font.setBold(format.fontWeight() >= QFont::Bold);
    if (format.hasProperty(QTextFormat::FontItalic))
        font.setItalic(format.fontItalic());
    if (format.hasProperty(QTextFormat::TextUnderlineStyle))
        font.setUnderline(format.fontUnderline());
    Editor->document()->setDefaultFont(font);
}

void TFEditor::FontSizeChange()
{
    if (m_updating)
        return;
    bool ok = false;
    const int size = FontSize->text().trimmed().toInt(&ok);
    if (!ok || size <= 0) {
        // Half-typed sizes are left alone; the leaving check reports them.
        return;
    }
    QTextCharFormat format;
    format.setFontPointSize(size);
    applyCharFormat(format);
    m_updating = true;
    UpDown1->setValue(size);
    m_updating = false;
}

void TFEditor::FontNameChange()
{
    if (m_updating || FontName->currentText().isEmpty())
        return;
    QTextCharFormat format;
    format.setFontFamilies(QStringList{FontName->currentText()});
    applyCharFormat(format);
}

void TFEditor::BoldButtonClick()
{
    if (m_updating)
        return;
    QTextCharFormat format;
    format.setFontWeight(BoldButton->isChecked() ? QFont::Bold : QFont::Normal);
    applyCharFormat(format);
}

void TFEditor::ItalicButtonClick()
{
    if (m_updating)
        return;
    QTextCharFormat format;
    format.setFontItalic(ItalicButton->isChecked());
    applyCharFormat(format);
}

void TFEditor::UnderlineButtonClick()
{
    if (m_updating)
        return;
    QTextCharFormat format;
    format.setFontUnderline(UnderlineButton->isChecked());
    applyCharFormat(format);
}

void TFEditor::AlignButtonClick(Qt::Alignment alignment)
{
    if (m_updating)
        return;
    Editor->setAlignment(alignment);
    SelectionChange();
}

void TFEditor::BulletsButtonClick()
{
    if (m_updating)
        return;
    QTextCursor cursor = Editor->textCursor();
    if (BulletsButton->isChecked()) {
        cursor.createList(QTextListFormat::ListDisc);
    } else if (QTextList *list = cursor.currentList()) {
        QTextBlockFormat block = cursor.blockFormat();
        list->remove(cursor.block());
        block.setIndent(0);
        cursor.setBlockFormat(block);
    }
}

void TFEditor::SelectionChange()
{
    m_updating = true;
    const QTextCharFormat format = currentText();
    const QFont font = format.font();
    BoldButton->setChecked(font.bold());
    ItalicButton->setChecked(font.italic());
    UnderlineButton->setChecked(font.underline());
    BulletsButton->setChecked(Editor->textCursor().currentList() != nullptr);
    const int size = int(std::lround(font.pointSizeF()));
    FontSize->setText(QString::number(size));
    UpDown1->setValue(size);
    FontName->setCurrentText(font.family());
    const Qt::Alignment align = Editor->alignment();
    LeftAlign->setChecked(align & Qt::AlignLeft || align & Qt::AlignJustify);
    CenterAlign->setChecked(align & Qt::AlignHCenter);
    RightAlign->setChecked(align & Qt::AlignRight);

    const QTextBlockFormat block = Editor->textCursor().blockFormat();
    RulerIndents indents;
    indents.first = int(std::lround((block.leftMargin() + block.textIndent()) / RulerAdj));
    indents.left = int(std::lround(-block.textIndent() / RulerAdj));
    indents.right = int(std::lround(block.rightMargin() / RulerAdj));
    Ruler->setMarkers(rulerMarkersFor(indents, Ruler->width()));
    updateCursorPos();
    m_updating = false;
    updateEditActions();
}

void TFEditor::RulerMarkerReleased(int marker, int offset)
{
    const RulerMarkers m = Ruler->markers();
    QTextBlockFormat block = Editor->textCursor().blockFormat();
    int first = int(std::lround((block.leftMargin() + block.textIndent()) / RulerAdj));
    int left = int(std::lround(-block.textIndent() / RulerAdj));
    int right = int(std::lround(block.rightMargin() / RulerAdj));
    if (marker == EditorRuler::FirstInd || marker == EditorRuler::LeftInd) {
        if (marker == EditorRuler::FirstInd)
            first = firstIndentFromMarker(m.first, offset);
        left = leftIndentFromMarker(m.left, offset, first);
    } else {
        right = rightIndentFromMarker(m.right, offset, Ruler->width());
    }
    block.setLeftMargin((first + left) * RulerAdj);
    block.setTextIndent(-left * RulerAdj);
    block.setRightMargin(right * RulerAdj);
    Editor->textCursor().setBlockFormat(block);
    SelectionChange();
}

void TFEditor::updateCursorPos()
{
    const QTextCursor cursor = Editor->textCursor();
    StatusLinha->setText(QString::asprintf("Linha: %3d   Coluna: %3d", cursor.blockNumber() + 1,
                                           cursor.positionInBlock() + 1));
}

void TFEditor::updateModified()
{
    StatusModificado->setText(Editor->document()->isModified() ? QStringLiteral("Modificando") : QString());
}

void TFEditor::updateEditActions()
{
    const bool selected = Editor->textCursor().hasSelection();
    EditCutItem->setEnabled(selected);
    EditCopyItem->setEnabled(selected);
    EditUndoItem->setEnabled(Editor->document()->isUndoAvailable());
    EditPasteItem->setEnabled(Editor->canPaste());
}

bool TFEditor::event(QEvent *event)
{
    // The tool bar's hints go to the status bar, in place of its panels.
    if (event->type() == QEvent::StatusTip) {
        const QString tip = static_cast<QStatusTipEvent *>(event)->tip();
        if (tip.isEmpty())
            StatusBar->clearMessage();
        else
            StatusBar->showMessage(tip);
        return true;
    }
    return Form::event(event);
}

void TFEditor::showEvent(QShowEvent *event)
{
    Form::showEvent(event);
    if (!m_shown) {
        m_shown = true;
        FormShow();
    }
}

void TFEditor::FormShow()
{
    updateCursorPos();
    setAcceptDrops(true);
    updateModified();
    Editor->setFocus();
    const QStringList args = QCoreApplication::arguments();
    if (args.size() > 1 && QFileInfo(args.at(1)).isFile())
        PerformFileOpen(args.at(1));
    // A caller may name the file to show (a government file just saved).
    const QString arquivo = property("arquivo").toString();
    if (!arquivo.isEmpty() && QFileInfo(arquivo).isFile())
        PerformFileOpen(arquivo);
    else if (Tag() != 0) {
        const QString path = kx::sys::programFile(QString::fromLatin1(EditorFile));
        if (QFileInfo(path).isFile())
            PerformFileOpen(path);
    }
    // The caller's font size ("FontSize"), for the whole text.
    const QVariant tamanho = property("FontSize");
    if (tamanho.isValid())
        FontSize->setText(tamanho.toString());
}

void TFEditor::PerformFileOpen(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não foi possível abrir o arquivo %1.").arg(path));
        return;
    }
    const QByteArray bytes = file.readAll();
    if (isRichText(bytes))
        Editor->setHtml(QString::fromUtf8(bytes));
    else
        Editor->setPlainText(kx::win1252::decode(bytes));
    setFileName(path);
    Editor->setFocus();
    Editor->document()->setModified(false);
    SelectionChange();
}

void TFEditor::writeDocument(const QString &path)
{
    // Written beside and put in place only when whole: a full disk or a file
    // that cannot be written leaves the old file and the edits as they were.
    QSaveFile file(path);
    file.setDirectWriteFallback(true);
    QByteArray bytes;
    // A .txt is read by the rest of the system and by other programs as plain
    // text: formatting is kept only in the formats that can hold it.
    if (isPlainTextFile(path)) {
        QString text = Editor->toPlainText();
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        bytes = kx::win1252::encode(text);
    } else {
        bytes = Editor->document()->toHtml().toUtf8();
    }
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        file.cancelWriting();
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não foi possível gravar o arquivo %1.").arg(path));
        return;
    }
    setFileName(path);
    Editor->document()->setModified(false);
}

void TFEditor::FileNew()
{
    setFileName(titulo());
    Editor->clear();
    Editor->setReadOnly(false);
    Editor->document()->setModified(false);
    SelectionChange();
}

void TFEditor::FileOpen()
{
    const QString path = kx::ui::dialogs().openFile(
        QString(), kx::sys::programFolder(),
        QStringLiteral("Text Files (*.TXT *.txt);;Rich Text Files (*.RTF *.rtf)"));
    if (path.isEmpty())
        return;
    PerformFileOpen(path);
    Editor->setReadOnly(false);
}

void TFEditor::FileSave()
{
    if (m_fileName == titulo()) {
        FileSaveAs();
        return;
    }
    writeDocument(m_fileName);
}

void TFEditor::FileSaveAs()
{
    const QString path = kx::ui::dialogs().saveFile(QString(), kx::sys::programFolder(),
                                                     QStringLiteral("Text Files (*.TXT *.txt)"));
    if (path.isEmpty())
        return;
    if (QFileInfo::exists(path)
        && kx::ui::dialogs().ask(kx::ui::MessageKind::Confirmation,
                                 QStringLiteral("OK para subscrever %1").arg(path),
                                 kx::ui::Button::Yes | kx::ui::Button::No | kx::ui::Button::Cancel)
               != kx::ui::Button::Yes)
        return;
    writeDocument(path);
}

void TFEditor::FilePrint()
{
    QPrinter printer;
    QPrintDialog dialog(&printer, this);
    if (kx::ui::execModal(&dialog) != QDialog::Accepted)
        return;
    printer.setDocName(m_fileName);
    Editor->document()->print(&printer);
}

void TFEditor::FilePrintSetup()
{
    QPrinter printer;
    QPageSetupDialog dialog(&printer, this);
    kx::ui::execModal(&dialog);
}

void TFEditor::FileExit()
{
    close();
}

void TFEditor::EditUndo() { Editor->undo(); }
void TFEditor::EditCut() { Editor->cut(); }
void TFEditor::EditCopy() { Editor->copy(); }
void TFEditor::EditPaste() { Editor->paste(); }

void TFEditor::SelectFont()
{
    QFontDialog dialog(currentText().font(), this);
    if (kx::ui::execModal(&dialog) != QDialog::Accepted)
        return;
    QTextCharFormat format;
    format.setFont(dialog.selectedFont());
    applyCharFormat(format);
    SelectionChange();
}

void TFEditor::btnEmailClick()
{
    TFrmEmail email(this);
    email.setTag(1);
    email.showModal();
}

bool TFEditor::CheckFileSave()
{
    if (!Editor->document()->isModified())
        return true;
    switch (kx::ui::dialogs().ask(kx::ui::MessageKind::Confirmation,
                                  QStringLiteral("Salvar como %1?").arg(m_fileName),
                                  kx::ui::Button::Yes | kx::ui::Button::No | kx::ui::Button::Cancel)) {
    case kx::ui::Button::Yes:
        FileSave();
        // A save dialog left without a name keeps the editor open.
        return !Editor->document()->isModified();
    case kx::ui::Button::No:
        return true;
    default:
        return false;
    }
}

void TFEditor::closeEvent(QCloseEvent *event)
{
    // Unsaved edits are not thrown away without asking.
    if (!CheckFileSave()) {
        event->ignore();
        return;
    }
    Editor->document()->setModified(false);
    Form::closeEvent(event);
}

void TFEditor::reject()
{
    if (!CheckFileSave())
        return;
    Editor->document()->setModified(false);
    Form::reject();
}

void TFEditor::DropFiles(const QStringList &paths)
{
    if (paths.isEmpty() || !CheckFileSave())
        return;
    PerformFileOpen(paths.first());
}

void TFEditor::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void TFEditor::dropEvent(QDropEvent *event)
{
    QStringList paths;
    for (const QUrl &url : event->mimeData()->urls())
        if (url.isLocalFile())
            paths << url.toLocalFile();
    event->acceptProposedAction();
    DropFiles(paths);
}

// ---------------------------------------------------------------------------

void abreEditor(const QString &tamanhoFonte, QWidget *parent)
{
    TFEditor editor(parent);
    editor.setTag(1);
    editor.FontSize->setText(tamanhoFonte);
    editor.showModal();
}

void mostraNoEditor(const QString &texto, const QString &tamanhoFonte, QWidget *parent)
{
    QFile file(kx::sys::programFile(QString::fromLatin1(EditorFile)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        kx::ui::dialogs().message(kx::ui::MessageKind::Error,
                                  QStringLiteral("Não foi possível gravar o arquivo %1.").arg(file.fileName()));
        return;
    }
    file.write(kx::win1252::encode(texto));
    file.close();
    abreEditor(tamanhoFonte, parent);
}

} // namespace kx::app
