#include "payroll/EmployeeReload.h"

#include "common/NumberFormat.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"

#include <QDateTime>

namespace kx::payroll {

namespace {

QString textoRecarga(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

BuscaItem buscaNoDataset(Dataset *itens)
{
    return [itens](const QString &codch) -> std::optional<ItemFolha> {
        const QVariant v = itens->lookup(QStringLiteral("CODCH"), {codch},
                                         QStringLiteral("RD;GPROV;VERBAS_INFO"));
        if (v.isNull())
            return std::nullopt;
        const QVariantList l = v.toList();
        return ItemFolha{l.value(0).toString().trimmed(), l.value(1).toString().trimmed(),
                         l.value(2).toString().trimmed() == QLatin1String("S")};
    };
}

// The month runs to the end of its last day.
QDateTime fimDoDiaRecarga(const QDate &d)
{
    return QDateTime(d, QTime(23, 59, 59, 999));
}

} // namespace

int grupoDoTipo(const QString &tipo)
{
    static const QString grupos = QStringLiteral("MFRTDE");
    const QString t = tipo.trimmed();
    if (t == QLatin1String("P"))
        return 0;
    if (t.size() != 1)
        return -1;
    return int(grupos.indexOf(t));
}

TotaisMes totaisDoMes(const std::vector<LinhaResultado> &linhas, const BuscaItem &item)
{
    TotaisMes t;
    for (const LinhaResultado &l : linhas) {
        const std::optional<ItemFolha> i = item(l.codch);
        if (!i || i->informativo || l.valor <= 0)
            continue;
        const int grupo = l.tipo.trimmed() == QLatin1String("A") ? -1 : grupoDoTipo(l.tipo);
        if (i->rd == QLatin1String("R")) {
            if (l.tipo.trimmed() != QLatin1String("A")) {
                if (grupo >= 0)
                    t.proventos[grupo] += l.valor;
                t.vTotProv += l.valor;
            }
        } else if (i->rd == QLatin1String("D")) {
            if (grupo >= 0)
                t.descontos[grupo] += l.valor;
            t.vTotDesc += l.valor;
        }
        if (i->gprov == QLatin1String("IN") || i->gprov == QLatin1String("IA") || i->gprov == QLatin1String("IR"))
            t.vTotInssIr += l.valor;
    }
    t.vLiquido = t.vTotProv - t.vTotDesc;
    t.vProvMenosInssIr = t.vTotProv - t.vTotInssIr;
    return t;
}

QString textoLiquido(double valor)
{
    return FormatFloat(QStringLiteral("###,###,##0.00"), valor).trimmed();
}

SalarioMes salarioDoMes(const std::vector<Entrada> &entradas, const BuscaItem &item, const Empregado &empregado,
                        const std::optional<PisoSalarial> &piso)
{
    SalarioMes s;
    auto somaBases = [&s](double v) {
        s.vBaseAcmhe += v;
        s.vBaseSban += v;
        s.vBaseSbsi += v;
    };
    for (const Entrada &e : entradas) {
        const std::optional<ItemFolha> i = item(e.codch);
        if (!i || (i->gprov != QLatin1String("SM") && i->gprov != QLatin1String("SH")) || e.qtd <= 0)
            continue;
        if (empregado.cdpiso.isEmpty()) {
            s.vSalario = e.qtd;
            somaBases(e.qtd);
        } else if (piso && piso->tipopg.trimmed() == QLatin1String("H")) {
            s.vSalario = piso->valor * (empregado.qtdSal > 0 ? empregado.qtdSal : 220.0);
        } else {
            s.vSalario = piso && piso->valor > 0 ? piso->valor : e.qtd;
            somaBases(s.vSalario);
        }
    }
    if (s.vSalario != 0) {
        s.vSalarioMes = s.vSalario;
    } else if (!entradas.empty() && entradas.back().qtd > 0) {
        s.vSalario = entradas.back().qtd;
        somaBases(s.vSalario);
    }
    return s;
}

Recarga recarregaEmpregado(TDM &dm, const PeriodoRecarga &periodo)
{
    Recarga r;
    Dataset *folha = dm.PS_Folha;
    const QVariant emp = dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    const QVariant mat = folha->value(QStringLiteral("MAT"));
    const BuscaItem item = buscaNoDataset(dm.PS_Ptrd);

    // 1: the month's inputs.
    kx::data::reabre(dm.PS_Mov,
                     {QStringLiteral("select * from P_MOVIMENTACAO where cod_emp = :emp AND mat = :mat "
                                     "AND datam >= :ini AND datam <= :fim ORDER BY cod_tomador,codch"),
                      {{QStringLiteral("emp"), emp},
                       {QStringLiteral("mat"), mat},
                       {QStringLiteral("ini"), periodo.iniMes},
                       {QStringLiteral("fim"), fimDoDiaRecarga(periodo.fimMes)}}});

    // 3, 4: the month's result lines and their totals.
    QString sql = QStringLiteral("select * from P_PROVENTOS where cod_emp = :emp AND mat = :mat "
                                 "AND datap >= :ini AND datap <= :fim");
    QVariantMap params = {{QStringLiteral("emp"), emp},
                          {QStringLiteral("mat"), mat},
                          {QStringLiteral("ini"), periodo.iniMes},
                          {QStringLiteral("fim"), fimDoDiaRecarga(periodo.fimMes)}};
    if (periodo.rescisaoAnterior) {
        const QDate antIni = periodo.iniMes.addMonths(-1);
        sql += QStringLiteral(" OR cod_emp = :emp AND mat = :mat AND datap >= :antini AND datap <= :antfim "
                              "AND tipo = 'T'");
        params.insert(QStringLiteral("antini"), antIni);
        params.insert(QStringLiteral("antfim"), fimDoDiaRecarga(periodo.iniMes.addDays(-1)));
    }
    kx::data::reabre(dm.PS_Prov, {sql + QStringLiteral(" ORDER BY cod_tomador,tipo,codch"), params});
    std::vector<LinhaResultado> linhas;
    Dataset *prov = dm.PS_Prov;
    for (prov->first(); !prov->eof(); prov->next())
        linhas.push_back({textoRecarga(prov, "CODCH"), prov->field(QStringLiteral("TIPO"))->asString(),
                          prov->field(QStringLiteral("VALOR"))->asDouble()});
    prov->first();
    r.totais = totaisDoMes(linhas, item);

    // 5: the records.
    recarregaFicha(dm);
    kx::data::reabre(dm.PS_Depe, {QStringLiteral("select * from P_DEPENDENTE where cod_emp = :emp AND mat = :mat"),
                                  {{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), mat}}});

    // 6: the union floor.
    const QString cdsind = textoRecarga(folha, "CDSIND");
    const bool usaPiso = textoRecarga(folha, "MSIND") == QLatin1String("S");
    std::optional<PisoSalarial> piso;
    if (!cdsind.isEmpty()) {
        Dataset *pisos = dm.OS_Piso;
        kx::data::reabre(pisos, {QStringLiteral("select * from O_PISO WHERE cdsind = :sind ORDER BY cdsind,cdpiso"),
                                 {{QStringLiteral("sind"), cdsind}}});
        pisos->first();
        if (usaPiso)
            pisos->locate(QStringLiteral("CDPISO"), textoRecarga(folha, "CDPISO"));
        if (pisos->hasCurrentRow()) {
            piso = PisoSalarial{textoRecarga(pisos, "TIPOPG"), pisos->field(QStringLiteral("VALOR"))->asDouble()};
            if (usaPiso) {
                const QString descricao = textoRecarga(pisos, "CDPISO") + QStringLiteral(" - ") + textoRecarga(pisos, "DESCR");
                const QString quatroPartes = descricao + QStringLiteral(" - ") + FloatToStr(piso->valor)
                                             + QStringLiteral(" - ") + piso->tipopg;
                if (periodo.abaCadastro)
                    r.label76 = quatroPartes;
                if (periodo.movimentacaoVisivel && piso->valor > 0) {
                    // The name of the employee's own union, whatever row the union list stands on.
                    QString nome;
                    if (dm.OS_Sind->isOpen())
                        nome = dm.OS_Sind->lookup(QStringLiteral("CDSIND"), {cdsind}, QStringLiteral("NOMESIND"))
                                   .toString()
                                   .trimmed();
                    r.label78 = nome + QStringLiteral(" => ") + descricao + QStringLiteral(" - ")
                                + NumberField(piso->valor, 10, 12) + QStringLiteral(" p/ ") + piso->tipopg;
                    r.label76 = quatroPartes;
                }
            }
        }
    }
    r.label78Visivel = usaPiso;

    // 7: the salary of the month.
    std::vector<Entrada> entradas;
    Dataset *mov = dm.PS_Mov;
    for (mov->first(); !mov->eof(); mov->next())
        entradas.push_back({textoRecarga(mov, "CODCH"), mov->field(QStringLiteral("QTD"))->asDouble()});
    const double qtdSal = folha->field(QStringLiteral("QTD_SAL"))->asDouble();
    r.salario = salarioDoMes(entradas, item, Empregado{textoRecarga(folha, "CDPISO"), qtdSal}, piso);
    return r;
}

void recarregaFicha(TDM &dm)
{
    const QVariantMap params = {{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                                {QStringLiteral("mat"), dm.PS_Folha->value(QStringLiteral("MAT"))}};
    const std::pair<Dataset *, const char *> tabelas[] = {
        {dm.PS_Ferias, "P_FERIAS where cod_emp = :emp AND mat = :mat ORDER BY pfi DESC, dfi DESC"},
        {dm.PS_Afast, "P_AFASTAMENTO where cod_emp = :emp AND mat = :mat ORDER BY afi"},
        {dm.PS_2210_Acidente, "P_2210_ACIDENTE where cod_emp = :emp AND mat = :mat ORDER BY DTACID"},
        {dm.PS_2220_Saude, "P_2220_SAUDE where cod_emp = :emp AND mat = :mat ORDER BY ID"},
        {dm.PS_2240_Agnocivo, "P_2240_Agnocivo where cod_emp = :emp AND mat = :mat ORDER BY ID"},
        {dm.PS_2241_Peri, "P_2241_PERI where cod_emp = :emp AND mat = :mat ORDER BY ID"},
        {dm.PS_SBASE, "P_SBASE where cod_emp = :emp AND mat = :mat"},
        {dm.PS_Eventos, "P_Eventos where cod_emp = :emp AND mat = :mat"},
    };
    for (const auto &[ds, sql] : tabelas)
        kx::data::reabre(ds, {QStringLiteral("select * from ") + QLatin1String(sql), params});
    dm.PS_Afast->last();
}

} // namespace kx::payroll
