#include "fiscal/EfdBlocoH.h"

#include "common/NumberFormat.h"
#include "data/UDados.h"
#include "fiscal/EfdDocumentos.h"
#include "platform/db/Query.h"

#include <QVector>

using kx::sped::Registro;

namespace kx::fiscal::efd {

namespace {

const Registro RH001 = registro("H001", {"IND_MOV"});
const Registro RH005 = registro("H005", {"DT_INV", "VL_INV", "MOT_INV"});
const Registro RH010 =
    registro("H010", {"COD_ITEM", "UNID", "QTD", "VL_UNIT", "VL_ITEM", "IND_PROP", "", "", "COD_CTA", ""});

struct Linha
{
    QString codigo, unidade;
    double quantidade = 0, unitario = 0;
};

QVector<Linha> inventario(const Execucao &e, int ano)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(QStringLiteral("select i.COD_PROD, p.UNIDADE, i.QTD_ATU, i.VALOR from F_INVENTARIO i\n"
                            "join F_PRODUTO p on p.COD_EMP = i.COD_EMP and p.COD_PRODUTO = i.COD_PROD\n"
                            "where i.COD_EMP = :emp and i.ANO = :ano\norder by i.COD_PROD"));
    q.setParam(QStringLiteral("emp"), e.empresa());
    q.setParam(QStringLiteral("ano"), ano);
    QVector<Linha> linhas;
    for (q.open(); !q.eof(); q.next())
        linhas.append({q.asString(QStringLiteral("COD_PROD")).trimmed(), q.asString(QStringLiteral("UNIDADE")).trimmed(),
                       q.asDouble(QStringLiteral("QTD_ATU")), q.asDouble(QStringLiteral("VALOR"))});
    return linhas;
}

// The value of an inventory line as H010 writes it, in cents.
double valorItem(const Linha &l)
{
    return l.quantidade > 0 && l.unitario > 0 ? RoundHalfAway(l.quantidade * l.unitario) : 0;
}

} // namespace

QDate dataInventarioVazio(const QDate &fim)
{
    const QDate d = fim.addDays(-75);
    return QDate(d.year(), d.month(), d.daysInMonth());
}

QStringList BlocoH::registros() const
{
    return {QStringLiteral("H001"), QStringLiteral("H005"), QStringLiteral("H010")};
}

void BlocoH::escreve(Execucao &e)
{
    const QString motivo = QStringLiteral("01");
    if (!e.opcoes().inventario) {
        e.escreve(RH001, {{QStringLiteral("IND_MOV"), QStringLiteral("0")}});
        e.escreve(RH005, {{QStringLiteral("DT_INV"), dataDocumento(dataInventarioVazio(e.fim()))},
                          {QStringLiteral("VL_INV"), QStringLiteral("0")},
                          {QStringLiteral("MOT_INV"), motivo}});
        return;
    }

    // The year was checked before the run began.
    const QString ano = e.opcoes().anoInventario;
    const QVector<Linha> linhas = inventario(e, ano.trimmed().toInt());
    const QString dataInventario = QStringLiteral("3112") + QString::number(e.inicio().year() - 1);
    if (linhas.isEmpty()) {
        e.aviso(QStringLiteral("É obrigatório cadastrar itens no Inventario do ano: ") + ano
                + QStringLiteral(" e epresentar junto com o mes 02 de cada ano"));
        // February carries the inventory, empty as it is.
        const bool fevereiro = e.inicio().month() == 2;
        e.escreve(RH001, {{QStringLiteral("IND_MOV"), fevereiro ? QStringLiteral("0") : QStringLiteral("1")}});
        if (fevereiro)
            e.escreve(RH005, {{QStringLiteral("DT_INV"), dataInventario},
                              {QStringLiteral("VL_INV"), QStringLiteral("0,00")},
                              {QStringLiteral("MOT_INV"), motivo}});
        return;
    }

    // The total is that of the lines as written, so that they add up to it.
    double total = 0;
    for (const Linha &l : linhas)
        total += valorItem(l);
    e.escreve(RH001, {{QStringLiteral("IND_MOV"), QStringLiteral("0")}});
    e.escreve(RH005, {{QStringLiteral("DT_INV"), dataInventario},
                      {QStringLiteral("VL_INV"), valorPositivo(total)},
                      {QStringLiteral("MOT_INV"), motivo}});
    e.iniciaLinhas(int(linhas.size()));
    for (const Linha &l : linhas) {
        e.escreve(RH010, {{QStringLiteral("COD_ITEM"), l.codigo},
                          {QStringLiteral("UNID"), l.unidade},
                          {QStringLiteral("QTD"), FormatFloat(QStringLiteral("0.000"), qMax(l.quantidade, 0.0))},
                          {QStringLiteral("VL_UNIT"), FormatFloat(QStringLiteral("0.000000"), qMax(l.unitario, 0.0))},
                          {QStringLiteral("VL_ITEM"), valorPositivo(valorItem(l))},
                          {QStringLiteral("IND_PROP"), QStringLiteral("0")},
                          {QStringLiteral("COD_CTA"), QStringLiteral("1110101001")}});
        e.avancaLinha();
    }
}

} // namespace kx::fiscal::efd
