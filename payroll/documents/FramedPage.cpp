#include "payroll/documents/FramedPage.h"

#include "common/DateRoutines.h"
#include "common/NumberFormat.h"
#include "platform/db/Dataset.h"
#include "platform/db/Field.h"
#include "platform/print/TextPrintJob.h"

#include <algorithm>

namespace kx::payroll::documentos {

Ficha::Ficha(const QVariantMap &valores)
{
    for (auto it = valores.cbegin(); it != valores.cend(); ++it)
        define(it.key(), it.value());
}

Ficha Ficha::daLinha(Dataset *ds)
{
    Ficha f;
    if (!ds || !ds->isOpen() || !ds->hasCurrentRow())
        return f;
    for (int i = 0; i < ds->fieldCount(); ++i) {
        const Field *campo = ds->fieldAt(i);
        f.define(campo->fieldName(), campo->value());
    }
    return f;
}

void Ficha::define(const QString &coluna, const QVariant &valor)
{
    m_valores.insert(coluna.toUpper(), valor);
}

QString Ficha::texto(const QString &coluna) const
{
    const QVariant v = m_valores.value(coluna.toUpper());
    if (v.isNull())
        return QString();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.metaType().id() == QMetaType::QDateTime) {
        const QDateTime dt = v.toDateTime();
        return dt.toString(dt.time() == QTime(0, 0) ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    }
    return v.toString();
}

QDate Ficha::data(const QString &coluna) const
{
    const QVariant v = m_valores.value(coluna.toUpper());
    if (v.metaType().id() == QMetaType::QDateTime)
        return v.toDateTime().date();
    return v.toDate();
}

double Ficha::valor(const QString &coluna) const
{
    const QVariant v = m_valores.value(coluna.toUpper());
    return v.isNull() ? 0.0 : v.toDouble();
}

LinhaMoldura regra(int linha, QChar traco)
{
    return {linha, LinhaMoldura::Regra, {}, 0, traco};
}

LinhaMoldura separador(int linha, const QList<Trecho> &trechos)
{
    return {linha, LinhaMoldura::Separador, trechos, 0};
}

LinhaMoldura vazia(int linha, const QList<Trecho> &trechos)
{
    return {linha, LinhaMoldura::Moldurada, trechos, 0};
}

LinhaMoldura texto(int linha, int coluna, const QString &t)
{
    return {linha, LinhaMoldura::Moldurada, {{coluna, t, -1}}, 0};
}

LinhaMoldura dados(int linha, const QList<Trecho> &trechos, int ultimaColuna)
{
    return {linha, LinhaMoldura::Moldurada, trechos, ultimaColuna};
}

QString montaLinha(const Moldura &m, const LinhaMoldura &l)
{
    const int n = m.largura;
    QString caixa;
    if (l.tipo == LinhaMoldura::Regra)
        return QString(m.margem, QLatin1Char(' ')) + QString(n, l.traco);
    const QChar miolo = l.tipo == LinhaMoldura::Separador ? QLatin1Char('-') : QLatin1Char(' ');
    caixa = QLatin1Char('|') + QString(n - 2, miolo) + QLatin1Char('|');
    const int ultima = l.ultimaColuna > 0 ? l.ultimaColuna : n - 1;
    for (const Trecho &t : l.trechos) {
        const QString s = t.largura >= 0 ? t.texto.leftJustified(t.largura, QLatin1Char(' '), true) : t.texto;
        for (int i = 0; i < s.size(); ++i) {
            const int coluna = t.coluna + i;
            if (coluna < 1)
                continue;
            if (coluna > ultima)
                break;
            caixa[coluna - 1] = s.at(i);
        }
    }
    // The box closes in its last column whatever a text reached.
    for (int coluna = ultima + 1; coluna < n; ++coluna)
        caixa[coluna - 1] = QLatin1Char(' ');
    caixa[n - 1] = QLatin1Char('|');
    return QString(m.margem, QLatin1Char(' ')) + caixa;
}

void imprimeQuadro(kx::print::TextPrintJob &job, const Moldura &m, const Quadro &q, int inicio)
{
    for (const LinhaMoldura &l : q) {
        const QString linha = montaLinha(m, l);
        job.print(inicio + l.linha, 1, linha);
        // Bold parts again over the line, as far as they stand in it.
        for (qsizetype i = 0; i < l.trechos.size(); ++i) {
            const Trecho &t = l.trechos.at(i);
            if (!t.negrito)
                continue;
            const int de = m.margem + t.coluna;
            const int tamanho = t.largura >= 0 ? t.largura : int(t.texto.size());
            int ate = std::min(de + tamanho - 1, m.margem + m.largura - 1);
            // A later part placed over it keeps its own style.
            for (qsizetype j = i + 1; j < l.trechos.size(); ++j)
                if (l.trechos.at(j).coluna > t.coluna)
                    ate = std::min(ate, m.margem + l.trechos.at(j).coluna - 1);
            if (ate >= de)
                job.print(inicio + l.linha, de, linha.mid(de - 1, ate - de + 1), true);
        }
    }
}

QString linhaDeCorte(int largura)
{
    return QLatin1Char('>') + QStringLiteral("- ").repeated((largura - 2) / 2) + QLatin1Char('<');
}

QString linhaLocalData(const QString &cidade, const QString &uf, const QDate &data)
{
    const QString d = data.toString(QStringLiteral("dd/MM/yyyy"));
    return cidade.trimmed() + QStringLiteral(" - ") + uf.trimmed() + QStringLiteral(", ") + d.left(2)
           + QStringLiteral(" de ") + MostraMes(data) + QStringLiteral(" de ") + d.mid(6, 4);
}

QString textoValor(double valor)
{
    return NumberField(valor, 12, 14);
}

QString textosEmColunas(std::initializer_list<std::pair<int, QString>> textos, int primeira)
{
    QString s;
    for (const auto &[coluna, texto] : textos) {
        const int i = coluna - primeira;
        if (s.size() < i + texto.size())
            s = s.leftJustified(i + int(texto.size()), QLatin1Char(' '));
        s.replace(i, texto.size(), texto);
    }
    return s;
}

bool paginaEmBranco(const kx::print::TextPrintJob &job)
{
    if (job.pageCount() == 0)
        return true;
    const int pagina = job.currentPage();
    for (int linha = 1; linha <= job.linesPerPage(); ++linha)
        if (!job.lineText(pagina, linha).isEmpty())
            return false;
    return true;
}

} // namespace kx::payroll::documentos
