#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include <stdexcept>
#include <vector>

class QPagedPaintDevice;
class QPainter;

// A4 reports: pages on which texts, memos, boxes, rules, shaded areas,
// images and bar codes are placed in 1/96-inch units, then drawn on a PDF,
// a printer, a preview or an image.
namespace kx::report {

class ReportError : public std::runtime_error
{
public:
    explicit ReportError(const QString &message)
        : std::runtime_error(message.toStdString()), m_message(message) {}
    QString message() const { return m_message; }

private:
    QString m_message;
};

inline constexpr double kA4Width = 794;   // 210 mm in 1/96 inch
inline constexpr double kA4Height = 1123; // 297 mm

struct ReportFont
{
    QString family = QStringLiteral("DejaVu Sans");
    int height = 12; // character height in 1/96 inch
    bool bold = false;
    bool italic = false;
};

enum class TextAlign { Left, Right, Center, Justify };

struct ReportElement
{
    enum Kind { Text, VerticalText, Memo, Box, Line, Fill, Image, Barcode };
    Kind kind = Text;
    QRectF rect;          // Line: from topLeft to bottomRight
    QString text;         // Text, VerticalText, Barcode data
    QStringList lines;    // Memo: the lines as given (wrapped when drawn)
    ReportFont font;
    TextAlign align = TextAlign::Left;
    double penWidth = 1;
    bool dotted = false;
    QColor color = Qt::black;
    QImage image;
    std::vector<bool> modules; // Barcode: dark or light, one per module
    QString error;             // Barcode: why nothing is drawn
};

struct ReportPage
{
    QVector<ReportElement> elements;
};

class ReportDocument
{
public:
    explicit ReportDocument(QSizeF pageSize = QSizeF(kA4Width, kA4Height));

    QSizeF pageSize() const { return m_pageSize; }

    // Starts a page and makes it the current one; returns its number (from 1).
    int newPage();
    int pageCount() const { return m_pages.size(); }
    int currentPage() const { return m_pages.size(); }
    const ReportPage &page(int number) const { return m_pages.at(number - 1); }

    // Added to every position placed from now on (bands draw in their own
    // coordinates this way).
    void setOrigin(QPointF origin) { m_origin = origin; }
    QPointF origin() const { return m_origin; }

    // A text whose top is at y; x is its left edge, right edge or centre by
    // the alignment.
    void text(double x, double y, const QString &text, const ReportFont &font = {},
              TextAlign align = TextAlign::Left);
    // A text turned 90 degrees, reading upwards from the rectangle's bottom
    // left corner.
    void verticalText(const QRectF &rect, const QString &text, const ReportFont &font = {});
    // Lines wrapped at the rectangle's width; Justify spreads every wrapped
    // line but the last of each paragraph.
    void memo(const QRectF &rect, const QStringList &lines, const ReportFont &font = {},
              TextAlign align = TextAlign::Left);
    void box(const QRectF &rect, double penWidth = 1, const QColor &color = Qt::black);
    void line(QPointF from, QPointF to, double penWidth = 1, bool dotted = false);
    void fill(const QRectF &rect, const QColor &color);
    void image(const QRectF &rect, const QImage &image); // stretched into the rectangle
    // Interleaved 2 of 5 without added check digit, bars of `height`, each
    // module `moduleWidth` wide. Data that cannot be encoded draw nothing,
    // and the page dump says why.
    void barcodeI25(double x, double y, double height, const QString &digits, double moduleWidth = 1);

    // What was placed, one line per element, page by page; for tests.
    QString dump() const;
    QString pageDump(int number) const;
    // Only the texts of a page, in placement order.
    QStringList pageTexts(int number) const;

    void paintPage(int number, QPainter &painter) const;
    void render(QPagedPaintDevice *device) const;
    void savePdf(const QString &path, const QString &title = {}) const;
    QImage pageImage(int number, double dpi) const;

    // The dialog service's preview; true when the user printed.
    bool preview(const QString &caption) const;

private:
    ReportPage &current();
    ReportElement &add(ReportElement::Kind kind, const QRectF &rect);
    QRectF place(const QRectF &rect) const { return rect.translated(m_origin); }

    QSizeF m_pageSize;
    QPointF m_origin;
    QVector<ReportPage> m_pages;
};

// The path with ".PDF" appended unless it ends so (in any case).
QString withPdfExtension(const QString &path);

// Offers `proposed` in the save dialog (its folder when that exists, else
// the bare name), then writes the pages as PDF to the chosen file, ".PDF" appended, asked
// before replacing one. The path written, or empty when cancelled or declined.
QString saveAsPdf(const ReportDocument &doc, const QString &proposed, const QString &filter,
                  const QString &title = {});

} // namespace kx::report
