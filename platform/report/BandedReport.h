#pragma once

#include "platform/report/ReportDocument.h"

#include <QMarginsF>
#include <QVariant>

#include <functional>
#include <memory>
#include <vector>

// Banded A4 reports: bands of fixed height laid down the page over a master
// data source, with page header and footer, title, groups, sub-details and a
// summary, filling a ReportDocument page by page.
namespace kx::report {

// What a report walks: first() and next() move to a record and tell whether
// there is one.
class ReportSource
{
public:
    virtual ~ReportSource() = default;
    virtual bool first() = 0;
    virtual bool next() = 0;
};

// A source over row numbers 0..count-1 (the caller reads its rows by index()).
class CountSource : public ReportSource
{
public:
    explicit CountSource(int count) : m_count(count) {}
    bool first() override { m_index = 0; return m_index < m_count; }
    bool next() override { ++m_index; return m_index < m_count; }
    int index() const { return m_index; }
    void setCount(int count) { m_count = count; }

private:
    int m_count = 0;
    int m_index = 0;
};

enum class BandType {
    Title,        // once, on the first page, under the page header
    Header,       // top of every page
    ColumnHeader, // under the header (and the title) on every page
    Detail,       // once per master record
    Summary,      // once, after the last record
    Footer,       // bottom of every page
};

struct Band
{
    BandType type = BandType::Detail;
    double height = 0;
    QString name;
    // Runs just before the band prints: may change the height or fill what
    // draw() reads; false leaves the band out this time.
    std::function<bool(Band &)> beforePrint;
    // Places the band's content; positions are relative to its top left.
    std::function<void(ReportDocument &)> draw;
    bool newPageBefore = false; // starts on a fresh page (unless the page is still empty)
    bool newPageAfter = false;
};

// A group over the master records: its headers print when the key changes
// (and before the first record), its footers after the last record of a key.
class ReportGroup
{
public:
    explicit ReportGroup(std::function<QVariant()> key) : m_key(std::move(key)) {}
    Band &addHeader(double height, const QString &name = {});
    Band &addFooter(double height, const QString &name = {});

private:
    friend class BandedReport;
    std::function<QVariant()> m_key;
    std::vector<std::unique_ptr<Band>> m_headers;
    std::vector<std::unique_ptr<Band>> m_footers;
};

// A sub-report printed after each master record over its own source.
class SubDetail
{
public:
    explicit SubDetail(ReportSource *source) : m_source(source) {}
    Band &addHeader(double height, const QString &name = {});
    Band &addDetail(double height, const QString &name = {});
    Band &addFooter(double height, const QString &name = {});
    // Runs before the sub-report for each master record (positions its
    // source); false skips it for that record.
    std::function<bool()> beforePrint;

private:
    friend class BandedReport;
    ReportSource *m_source;
    std::vector<std::unique_ptr<Band>> m_headers;
    std::vector<std::unique_ptr<Band>> m_details;
    std::vector<std::unique_ptr<Band>> m_footers;
};

class BandedReport
{
public:
    explicit BandedReport(ReportDocument &document, const QMarginsF &margins = QMarginsF(38, 38, 38, 38));

    // No master: the detail bands and sub-details print once.
    void setMaster(ReportSource *source) { m_master = source; }

    Band &addBand(BandType type, double height, const QString &name = {});
    ReportGroup &addGroup(std::function<QVariant()> key); // outermost first
    SubDetail &addSubDetail(ReportSource *source);

    // Runs once before anything prints.
    std::function<void()> beforeReport;

    // Lays the report down on new pages of the document.
    void run();

    // Forced break: the next band starts on a new page.
    void newPage() { m_breakPending = true; }

    int pageNumber() const { return m_pageNumber; }
    double bodyWidth() const;
    ReportDocument &document() { return m_document; }

private:
    using Bands = std::vector<std::unique_ptr<Band>>;
    void startPage();
    void endPage();
    void emitBand(Band &band);
    void emitAll(const Bands &bands);
    void emitFixed(BandType type);
    void emitRecord();
    void drawAt(Band &band, double top);
    double footerHeight() const;
    double bodyBottom() const;

    ReportDocument &m_document;
    QMarginsF m_margins;
    ReportSource *m_master = nullptr;
    Bands m_bands;
    std::vector<std::unique_ptr<ReportGroup>> m_groups;
    std::vector<std::unique_ptr<SubDetail>> m_subDetails;

    int m_pageNumber = 0;
    double m_y = 0;
    bool m_bodyUsed = false;
    bool m_breakPending = false;
};

} // namespace kx::report
