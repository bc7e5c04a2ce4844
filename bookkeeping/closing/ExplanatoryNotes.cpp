#include "bookkeeping/closing/ExplanatoryNotes.h"

#include "bookkeeping/Savepoint.h"
#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "common/QuebraPalavras.h"
#include "common/TextRoutines.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/print/TextPrintJob.h"

namespace kx::bookkeeping {

namespace {

QString blanks(int n)
{
    return QString(qMax(0, n), QLatin1Char(' '));
}

QString money14(double value)
{
    return NumberField(value, 12, 14);
}

QString dayMonthYear(const QDate &date)
{
    if (!date.isValid())
        return QStringLiteral(" de  de ");
    return date.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + MostraMes(date) + QStringLiteral(" de ")
           + date.toString(QStringLiteral("yyyy"));
}

// The notes as the editors hold them (line feeds) and as stored (CR LF).
QString stored(const QString &note)
{
    QString text = note;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString edited(const QString &note)
{
    return QString(note).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

NotesPeriod notesPeriod(int year, const QDate &ended)
{
    NotesPeriod p{QDate(year, 1, 1), QDate(year, 12, 31)};
    if (ended.isValid())
        p.last = QDate(year, ended.month(), ended.day());
    return p;
}

QString registryText(const QString &rjunta)
{
    return rjunta.trimmed().left(2) == QLatin1String("32") ? QStringLiteral("na Junta Comercial do Estado do ")
                                                           : QStringLiteral("no Cartório do Estado do ");
}

QString taxRegimeText(const QString &codTrib)
{
    const struct { const char *code; const char *text; } regimes[] = {
        {"P", "Lucro Presumido"}, {"Y", "Simples Nacional"}, {"R", "Lucro Real"},
        {"M", "Microempreendedor Individual"}, {"C", "Sem Fins Lucrativos"}};
    for (const auto &r : regimes)
        if (codTrib == QLatin1String(r.code))
            return QString::fromUtf8(r.text);
    return QStringLiteral("Nenhuma Tributação");
}

NotesCompany notesCompany(const Ledger &ledger)
{
    NotesCompany c;
    const QVariantMap emp{{QStringLiteral("emp"), ledger.company}};
    auto q = openQuery(ledger,
                       QStringLiteral("select e.*, n.DESCRICAO as NATUREZA, a.DESCRICAO as ATIVIDADE from O_EMPRESA e "
                                      "left join T_NATUJ n on n.COD_NATUJ = e.NATUJ "
                                      "left join T_CNAE a on a.COD_CNAE = e.ATIVI where e.COD_EMP = :emp"),
                       emp);
    if (!q->eof()) {
        auto text = [&](const char *column) { return q->asString(QString::fromLatin1(column)); };
        auto date = [&](const char *column) { return q->value(QString::fromLatin1(column)).toDate(); };
        c.name = text("RAZAO_SOCIAL");
        c.nature = text("NATUREZA");
        c.street = text("ENDERECO");
        c.number = text("NUMERO");
        c.complement = text("COMPLEMENTO");
        c.district = text("BAIRRO");
        c.city = text("CIDADE");
        c.state = text("ESTADO");
        c.zip = text("CEP");
        c.cnpj = text("CPF_CNPJ");
        c.activity = text("ATIVIDADE");
        c.founded = date("DATAF");
        c.registry = text("RJUNTA");
        c.registryDate = date("DTJUNTA");
        c.ended = date("DEATI");
        c.capital = amount(q->value(QStringLiteral("CAPITAL")));
        c.taxRegime = text("COD_TRIB");
    }
    auto s = openQuery(ledger,
                       QStringLiteral("select NOME_SOCIO, PERC_CAPITAL from O_SOCIOS where COD_EMP = :emp "
                                      "order by COD_SOCIO"),
                       emp);
    for (; !s->eof(); s->next())
        c.partners << NotesPartner{s->asString(QStringLiteral("NOME_SOCIO")),
                                   amount(s->value(QStringLiteral("PERC_CAPITAL")))};
    return c;
}

QStringList proposedNotes(const NotesCompany &c)
{
    QStringList notes;
    auto t = [](const QString &text) { return text.trimmed(); };
    notes << QStringLiteral("A empresa ") + t(c.name) + QStringLiteral(", é de natureza jurídica ") + c.nature
                 + QStringLiteral(", estabelecida na ") + t(c.street) + QStringLiteral(", ") + t(c.number)
                 + QLatin1Char('-') + t(c.complement) + QLatin1Char('-') + t(c.district) + QLatin1Char('-')
                 + t(c.city) + QLatin1Char('-') + t(c.state) + QLatin1Char('-') + t(c.zip) + QStringLiteral(", ")
                 + QStringLiteral("CNPJ: ") + c.cnpj + QStringLiteral(", dedica-se ao ") + c.activity
                 + QLatin1Char(';');

    const bool capital = c.capital > 0;
    QString second = QStringLiteral("A empresa iniciou as suas atividades no dia ") + dayMonthYear(c.founded)
                     + QStringLiteral(", ")
                     + (capital ? QStringLiteral("e o seu contrato social está devidamente registrado ")
                                : QStringLiteral("e o seu estatuto social está devidamente registrado "))
                     + registryText(c.registry) + c.state + QStringLiteral(" sob o nº ") + c.registry
                     + QStringLiteral(", em ") + c.registryDate.toString(QStringLiteral("dd/MM/yyyy"));
    QStringList lines;
    if (capital) {
        second += QStringLiteral(" com um capital social, totalmente integralizado, no valor de R$") + money14(c.capital)
                  + QStringLiteral(", ") + QStringLiteral("dividido em ") + FloatToStr(c.capital).trimmed()
                  + QStringLiteral(" quotas no valor de R$ 1,00 cada uma, ")
                  + QStringLiteral("assim distribuídas entre os sócios: ");
        lines << second;
        const QString last = c.partners.isEmpty() ? QString() : c.partners.last().name.trimmed();
        for (const NotesPartner &p : c.partners)
            lines << TextoImpressora(p.name) + QStringLiteral(", ") + money14(c.capital * p.percent / 100.0)
                         + QLatin1Char(' ') + QStringLiteral(" (") + FloatToStr(p.percent)
                         + (p.name.trimmed() == last ? QStringLiteral("%);") : QStringLiteral("%),"));
    } else {
        lines << second;
    }
    notes << lines.join(QLatin1Char('\n'));
    notes << QStringLiteral("As principais práticas e políticas contábeis adotadas são: regime de competência e "
                            "depreciação calculada pela vida útil estimada, sobre o valor residual");
    notes << QStringLiteral("Os impostos são pagos usando a forma de tributação como ") + taxRegimeText(c.taxRegime);
    notes << QStringLiteral("Sem qualquer reserva, a empresa declara que estas Demonstrações Contábeis foram "
                            "elaboradas rigorosamente de acordo com a ITG 1000.");
    return notes;
}

int notesFirstPage(const QVariant &journal, const QVariant &incomeStatement, const QVariant &balanceSheet)
{
    int page = 0;
    for (const QVariant &v : {journal, incomeStatement, balanceSheet})
        if (!v.isNull() && v.toInt() > 0)
            page += v.toInt();
    return page;
}

QStringList noteLines(const QString &text, int width)
{
    QStringList lines;
    for (const QString &paragraph : edited(text).split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty())
            break;
        lines << QuebraPalavras(paragraph, width);
    }
    return lines;
}

QString ecdNotesText(const QStringList &notes)
{
    QString text;
    for (const QString &note : notes) {
        if (note.trimmed().isEmpty())
            continue;
        for (const QString &line : noteLines(note))
            text += blanks(10) + line + QStringLiteral("\r\n");
    }
    return text;
}

QString notesTooLong(const QStringList &notes)
{
    for (int i = 0; i < notes.size(); ++i)
        if (const int length = int(stored(notes[i]).size()); length > NoteMaxLength)
            return QStringLiteral("A nota %1 tem %2 caracteres e o máximo é %3.\r\n"
                                  "Reduza o texto da nota e grave novamente; nenhuma nota foi gravada.")
                .arg(i + 1)
                .arg(length)
                .arg(NoteMaxLength);
    return {};
}

void printNotes(kx::print::TextPrintJob &job, const QStringList &notes, const NotesPage &page)
{
    int line = 3;
    auto put = [&](const QString &text) {
        if (line > job.linesPerPage()) {
            job.newPage();
            line = 3;
        }
        if (!text.isEmpty())
            job.print(line, 1, text);
        ++line;
    };
    if (!page.digitalFile)
        job.print(3, 1, blanks(76) + QStringLiteral("Pagina: ") + StrZero(QString::number(page.firstPage), 4));
    job.print(5, 1, blanks(10) + QStringLiteral("Notas explicativas da administração às demonstrações contábeis"));
    job.print(6, 1,
              blanks(53) + QStringLiteral("em ") + page.period.last.toString(QStringLiteral("dd"))
                  + QStringLiteral(" de ") + MostraMes(page.period.last) + QStringLiteral(" de ")
                  + QString::number(page.year) + QStringLiteral(" (Em reais)"));
    line = 8;
    for (const QString &note : notes) {
        if (note.trimmed().isEmpty())
            continue;
        for (const QString &text : noteLines(note))
            put(blanks(10) + text);
        put({});
    }
    const SignatureInput &s = page.signers;
    put((blanks(30) + TextoImpressora(s.city).trimmed() + QStringLiteral(" - ") + s.state.trimmed()
         + QStringLiteral(", ") + dayMonthYear(page.issued) + blanks(99))
            .left(99));
    for (int i = 0; i < 3; ++i)
        put({});
    auto field = [](const QString &text) { return text.leftJustified(44, QLatin1Char(' '), true); };
    for (const Signer &p : s.partners) {
        if (!p.signs)
            continue;
        put(blanks(30) + QString(40, QLatin1Char('-')));
        put(blanks(35) + field(TextoImpressora(p.name)));
        put(blanks(35) + blanks(22 - int(p.name.trimmed().size())) + field(p.position));
        if (!p.cpf.trimmed().isEmpty())
            put(blanks(35) + field(QStringLiteral("CPF: ") + TextoImpressora(p.cpf)));
        if (!p.ci.trimmed().isEmpty())
            put(blanks(35) + field(QStringLiteral("CI: ") + TextoImpressora(p.ci)));
        put({});
        put({});
    }
    const Accountant &a = s.accountant;
    put(blanks(30) + QString(40, QLatin1Char('-')));
    put(blanks(35) + field(TextoImpressora(a.name)));
    put(blanks(30) + blanks(22 - int(a.name.trimmed().size()))
        + field(a.qualification.trimmed() + TextoImpressora(QStringLiteral("  N° CRC: ")) + a.crc.trimmed()
                + QLatin1Char('-') + a.crcState.trimmed()));
    put(blanks(35) + field(QStringLiteral("CPF: ") + TextoImpressora(a.cpf)));
}

NotesRows::NotesRows(const Ledger &ledger)
    : m_ledger(ledger)
{
}

QDateTime NotesRows::monthRow(const QDate &from, const QDate &to, const QDate &made)
{
    const QString select = QStringLiteral("select first 1 DATAA from O_ACM_MES where COD_EMP = :emp "
                                          "and DATAA >= :de and DATAA < :ate order by DATAA");
    const QVariantMap params{{QStringLiteral("emp"), m_ledger.company},
                             {QStringLiteral("de"), from.startOfDay()},
                             {QStringLiteral("ate"), to.addDays(1).startOfDay()}};
    auto found = openQuery(m_ledger, select, params);
    if (!found->eof())
        return found->value(0).toDateTime();
    try {
        Query insert(m_ledger.database, m_ledger.transaction);
        insert.setSql(QStringLiteral("insert into O_ACM_MES (COD_EMP, DATAA) values (:emp, :dataa)"));
        insert.setParam(QStringLiteral("emp"), m_ledger.company);
        insert.setParam(QStringLiteral("dataa"), made.startOfDay());
        insert.exec();
    } catch (const DbError &e) {
        // Another desk made the row since it was looked for: that one it is.
        if (!e.isDuplicateKey() && !e.isLockConflict())
            throw;
        auto again = openQuery(m_ledger, select, params);
        if (again->eof())
            throw;
        return again->value(0).toDateTime();
    }
    m_ledger.transaction->commitRetaining();
    return made.startOfDay();
}

QStringList NotesRows::load(const NotesPeriod &period)
{
    // The row of the period's last month: the same one is loaded and saved
    // whatever other months' rows the company has.
    m_row = monthRow(QDate(period.last.year(), period.last.month(), 1), period.last, period.last);
    QStringList notes;
    QStringList columns;
    for (int k = 1; k <= NoteCount; ++k)
        columns << QStringLiteral("NE%1").arg(k);
    auto q = openQuery(m_ledger,
                       QStringLiteral("select %1 from O_ACM_MES where COD_EMP = :emp and DATAA = :dataa")
                           .arg(columns.join(QStringLiteral(", "))),
                       {{QStringLiteral("emp"), m_ledger.company}, {QStringLiteral("dataa"), m_row}});
    for (int k = 0; k < NoteCount; ++k)
        notes << (q->eof() ? QString() : edited(q->asString(columns[k])));
    m_loaded = notes;
    return notes;
}

QString NotesRows::save(const QStringList &notes)
{
    if (const QString refused = notesTooLong(notes); !refused.isEmpty())
        return refused;
    // Only the notes changed here are written, and only over what was
    // loaded: another desk's notes, saved meanwhile, stay.
    QList<int> changed;
    for (int k = 1; k <= NoteCount; ++k)
        if (notes.value(k - 1) != m_loaded.value(k - 1))
            changed << k;
    if (changed.isEmpty())
        return {};
    QString conflict;
    auto columnsOf = [](const QList<int> &which, const QString &form) {
        QStringList out;
        for (const int k : which)
            out << form.arg(k);
        return out.join(QStringLiteral(", "));
    };
    const QVariantMap row{{QStringLiteral("emp"), m_ledger.company}, {QStringLiteral("dataa"), m_row}};
    kx::bookkeeping::inSavepoint(m_ledger.database, m_ledger.transaction, QStringLiteral("KX_NOTAS"), [&] {
        try {
            kx::bookkeeping::holdRow(m_ledger.database, m_ledger.transaction,
                                     QStringLiteral("update O_ACM_MES set DATAA = DATAA where COD_EMP = :emp "
                                                    "and DATAA = :dataa"),
                                     row);
        } catch (const RecordConflict &e) {
            conflict = e.message();
            return;
        }
        auto now = openQuery(m_ledger,
                             QStringLiteral("select %1 from O_ACM_MES where COD_EMP = :emp and DATAA = :dataa")
                                 .arg(columnsOf(changed, QStringLiteral("NE%1"))),
                             row);
        for (int i = 0; i < changed.size() && conflict.isEmpty(); ++i)
            if (now->eof() || edited(now->value(i).toString()) != m_loaded.value(changed[i] - 1))
                conflict = RecordConflict(RecordConflict::Kind::Changed).message()
                           + QStringLiteral(": a nota %1 foi gravada em outra estação depois de aberta aqui. "
                                            "Nada foi gravado; abra as notas de novo.")
                                 .arg(changed[i]);
        if (!conflict.isEmpty())
            return;
        Query update(m_ledger.database, m_ledger.transaction);
        update.setSql(QStringLiteral("update O_ACM_MES set %1 where COD_EMP = :emp and DATAA = :dataa")
                          .arg(columnsOf(changed, QStringLiteral("NE%1 = :ne%1"))));
        for (const int k : changed)
            update.setParam(QStringLiteral("ne%1").arg(k), stored(notes.value(k - 1)));
        update.setParam(QStringLiteral("emp"), m_ledger.company);
        update.setParam(QStringLiteral("dataa"), m_row);
        update.exec();
    });
    if (!conflict.isEmpty())
        return conflict;
    m_ledger.transaction->commitRetaining();
    m_loaded = notes;
    return {};
}

QString NotesRows::saveEcd(const QStringList &notes, int year)
{
    const QString text = ecdNotesText(notes);
    if (text.size() > EcdNotesMaxLength)
        return QStringLiteral("O texto das notas para a ECD tem %1 caracteres e o máximo é %2.\r\n"
                              "Reduza as notas e grave novamente; o texto não foi gravado.")
            .arg(text.size())
            .arg(EcdNotesMaxLength);
    const QDate december(year - 1, 12, 1);
    const QDateTime row = monthRow(december, QDate(year - 1, 12, 31), QDate(year - 1, 12, 31));
    Query update(m_ledger.database, m_ledger.transaction);
    update.setSql(QStringLiteral("update O_ACM_MES set NOTA_EXPLICATIVA = :texto where COD_EMP = :emp "
                                 "and DATAA = :dataa"));
    update.setParam(QStringLiteral("texto"), text);
    update.setParam(QStringLiteral("emp"), m_ledger.company);
    update.setParam(QStringLiteral("dataa"), row);
    update.exec();
    m_ledger.transaction->commitRetaining();
    return {};
}

} // namespace kx::bookkeeping
