#include "platform/report/BandedReport.h"

namespace kx::report {

namespace {

Band &appendBand(std::vector<std::unique_ptr<Band>> &bands, BandType type, double height, const QString &name)
{
    auto band = std::make_unique<Band>();
    band->type = type;
    band->height = height;
    band->name = name;
    bands.push_back(std::move(band));
    return *bands.back();
}

} // namespace

Band &ReportGroup::addHeader(double height, const QString &name)
{
    return appendBand(m_headers, BandType::Detail, height, name);
}

Band &ReportGroup::addFooter(double height, const QString &name)
{
    return appendBand(m_footers, BandType::Detail, height, name);
}

Band &SubDetail::addHeader(double height, const QString &name)
{
    return appendBand(m_headers, BandType::Detail, height, name);
}

Band &SubDetail::addDetail(double height, const QString &name)
{
    return appendBand(m_details, BandType::Detail, height, name);
}

Band &SubDetail::addFooter(double height, const QString &name)
{
    return appendBand(m_footers, BandType::Detail, height, name);
}

BandedReport::BandedReport(ReportDocument &document, const QMarginsF &margins)
    : m_document(document), m_margins(margins)
{
}

Band &BandedReport::addBand(BandType type, double height, const QString &name)
{
    return appendBand(m_bands, type, height, name);
}

ReportGroup &BandedReport::addGroup(std::function<QVariant()> key)
{
    m_groups.push_back(std::make_unique<ReportGroup>(std::move(key)));
    return *m_groups.back();
}

SubDetail &BandedReport::addSubDetail(ReportSource *source)
{
    m_subDetails.push_back(std::make_unique<SubDetail>(source));
    return *m_subDetails.back();
}

double BandedReport::bodyWidth() const
{
    return m_document.pageSize().width() - m_margins.left() - m_margins.right();
}

double BandedReport::footerHeight() const
{
    double h = 0;
    for (const auto &band : m_bands)
        if (band->type == BandType::Footer)
            h += band->height;
    return h;
}

double BandedReport::bodyBottom() const
{
    return m_document.pageSize().height() - m_margins.bottom() - footerHeight();
}

void BandedReport::drawAt(Band &band, double top)
{
    if (band.draw) {
        m_document.setOrigin(QPointF(m_margins.left(), top));
        band.draw(m_document);
        m_document.setOrigin(QPointF());
    }
}

void BandedReport::emitFixed(BandType type)
{
    for (const auto &band : m_bands) {
        if (band->type != type)
            continue;
        if (band->beforePrint && !band->beforePrint(*band))
            continue;
        drawAt(*band, m_y);
        m_y += band->height;
    }
}

void BandedReport::startPage()
{
    m_document.newPage();
    ++m_pageNumber;
    m_y = m_margins.top();
    m_bodyUsed = false;
    emitFixed(BandType::Header);
    if (m_pageNumber == 1)
        emitFixed(BandType::Title);
    emitFixed(BandType::ColumnHeader);
}

void BandedReport::endPage()
{
    m_y = bodyBottom();
    emitFixed(BandType::Footer);
}

void BandedReport::emitBand(Band &band)
{
    if (band.beforePrint && !band.beforePrint(band))
        return;
    const bool forced = m_breakPending || band.newPageBefore;
    // A band taller than the whole body still gets a page of its own.
    if (m_bodyUsed && (forced || m_y + band.height > bodyBottom())) {
        endPage();
        startPage();
    }
    m_breakPending = false;
    drawAt(band, m_y);
    m_y += band.height;
    m_bodyUsed = true;
    if (band.newPageAfter)
        m_breakPending = true;
}

void BandedReport::emitAll(const Bands &bands)
{
    for (const auto &band : bands)
        emitBand(*band);
}

void BandedReport::emitRecord()
{
    for (const auto &band : m_bands)
        if (band->type == BandType::Detail)
            emitBand(*band);
    for (const auto &sub : m_subDetails) {
        if (sub->beforePrint && !sub->beforePrint())
            continue;
        emitAll(sub->m_headers);
        if (sub->m_source) {
            for (bool has = sub->m_source->first(); has; has = sub->m_source->next())
                emitAll(sub->m_details);
        }
        emitAll(sub->m_footers);
    }
}

void BandedReport::run()
{
    m_pageNumber = 0;
    m_breakPending = false;
    if (beforeReport)
        beforeReport();
    startPage();

    if (!m_master) {
        emitRecord();
    } else {
        const int levels = int(m_groups.size());
        std::vector<QVariant> keys(levels);
        bool any = false;
        for (bool has = m_master->first(); has; has = m_master->next()) {
            std::vector<QVariant> now(levels);
            for (int i = 0; i < levels; ++i)
                now[i] = m_groups[i]->m_key();
            int changed = 0;
            if (any) {
                changed = levels;
                for (int i = 0; i < levels; ++i)
                    if (now[i] != keys[i]) { changed = i; break; }
                for (int i = levels - 1; i >= changed; --i)
                    emitAll(m_groups[i]->m_footers);
            }
            for (int i = changed; i < levels; ++i)
                emitAll(m_groups[i]->m_headers);
            keys = now;
            any = true;
            emitRecord();
        }
        if (any)
            for (int i = levels - 1; i >= 0; --i)
                emitAll(m_groups[i]->m_footers);
    }

    for (const auto &band : m_bands)
        if (band->type == BandType::Summary)
            emitBand(*band);
    endPage();
}

} // namespace kx::report
