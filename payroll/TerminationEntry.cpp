#include "payroll/TerminationEntry.h"

#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "payroll/CalculationSelector.h"
#include "payroll/CalculationState.h"
#include "payroll/PayrollRun.h"
#include "platform/db/DbError.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

namespace kx::payroll {

namespace {

QString texto(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

QVariant dataOuNulo(const QDate &d)
{
    return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate));
}

} // namespace

TipoAviso tipoAvisoDe(const QString &aviso)
{
    const QString a = aviso.trimmed().toUpper();
    if (a == QLatin1String("I"))
        return TipoAviso::Indenizado;
    if (a == QLatin1String("T"))
        return TipoAviso::Trabalhado;
    return TipoAviso::Descontado;
}

QString letraAviso(TipoAviso tipo)
{
    switch (tipo) {
    case TipoAviso::Indenizado:
        return QStringLiteral("I");
    case TipoAviso::Trabalhado:
        return QStringLiteral("T");
    case TipoAviso::Descontado:
        break;
    }
    return QStringLiteral(" ");
}

QDate demissaoPeloAviso(const QDate &aviso, TipoAviso tipo, int diasAviso, bool anoAvisoTrabalhado)
{
    if (!aviso.isValid() || tipo != TipoAviso::Trabalhado)
        return aviso;
    return aviso.addDays(29 + (anoAvisoTrabalhado ? diasAviso : 0));
}

QDate propostaPagamentoRescisao(const QDate &demissao, int diasDepois, const QDate &fimMes)
{
    if (!demissao.isValid())
        return {};
    QDate d = demissao.addDays(diasDepois);
    if (!noMesDaCompetencia(d, fimMes))
        d = fimMes;
    return recuaFimDeSemana(d);
}


bool noMesDaCompetencia(const QDate &data, const QDate &fimMes)
{
    return data.isValid() && data.month() == fimMes.month() && data.year() == fimMes.year();
}

QString perguntaMesRescisao(const QDate &demissao)
{
    return QStringLiteral("O mês de rescisão não corresponde ao mês de Cálculo.\r\nDeseja mudar o mês no Pessoal para ")
         + demissao.toString(QStringLiteral("MM")) + QStringLiteral(" e calcular novamente ?");
}

ChecagemDemissao checaDemissao(const QDate &demissao, const QDate &admissao, const QDate &fimMes)
{
    if (!demissao.isValid())
        return ChecagemDemissao::Vazia;
    if (!noMesDaCompetencia(demissao, fimMes))
        return ChecagemDemissao::OutroMes;
    if (admissao.isValid() && demissao < admissao)
        return ChecagemDemissao::AntesDaAdmissao;
    return ChecagemDemissao::Valida;
}

int LancamentoRescisao::diasAviso(TipoAviso tipo, const QDate &aviso, const QDate &demissao,
                                  const QString &causa) const
{
    Dataset *folha = m_dm.PS_Folha;
    return diasDeAviso(letraAviso(tipo), causa.isEmpty() ? texto(folha, "CAUSA") : causa, folha->field(QStringLiteral("ADMISSAO"))->asDate(),
                       demissao.isValid() ? demissao : aviso,
                       avisoIntermitente(texto(folha, "TIPO_CONTR"), texto(folha, "COD_SALARIO")));
}

bool LancamentoRescisao::anoAvisoTrabalhado() const
{
    Dataset *var = m_dm.OS_Variavel;
    return var->isOpen() && var->hasCurrentRow() && texto(var, "ANO_AVISO") == QLatin1String("S");
}

void LancamentoRescisao::gravaAviso(const Aviso &a)
{
    Dataset *folha = m_dm.PS_Folha;
    folha->edit();
    folha->setValue(QStringLiteral("DTAVISO"), dataOuNulo(a.aviso));
    if (a.aviso.isValid())
        folha->setValue(QStringLiteral("DEMISSAO"), demissaoPeloAviso(a.aviso, a.tipo, a.dias, anoAvisoTrabalhado()));
    if (a.gravaTipo)
        folha->setValue(QStringLiteral("AVISO"), letraAviso(a.tipo));
    folha->setValue(QStringLiteral("DIAS_AVISO"), a.dias);
    folha->post();
    m_dm.Tran_Main->commitRetaining();
}

void LancamentoRescisao::gravaDiasAviso(TipoAviso tipo, const QDate &aviso, int dias)
{
    Dataset *folha = m_dm.PS_Folha;
    folha->edit();
    folha->setValue(QStringLiteral("DTAVISO"), dataOuNulo(aviso));
    if (aviso.isValid())
        folha->setValue(QStringLiteral("DEMISSAO"), tipo == TipoAviso::Trabalhado ? aviso.addDays(dias - 1) : aviso);
    folha->setValue(QStringLiteral("DIAS_AVISO"), dias);
    folha->post();
    m_dm.Tran_Main->commitRetaining();
}

void LancamentoRescisao::gravaDemissao(const QDate &demissao)
{
    Dataset *folha = m_dm.PS_Folha;
    folha->edit();
    folha->setValue(QStringLiteral("DEMISSAO"), dataOuNulo(demissao));
    folha->post();
    m_dm.Tran_Main->commitRetaining();
}

QList<FeriasLonga> LancamentoRescisao::feriasLongas() const
{
    QList<FeriasLonga> longas;
    Dataset *fer = m_dm.PS_Ferias;
    if (!fer->isOpen())
        return longas;
    for (fer->first(); !fer->eof(); fer->next()) {
        const QDate dfi = fer->field(QStringLiteral("DFI"))->asDate();
        const QDate dff = fer->field(QStringLiteral("DFF"))->asDate();
        // an empty date counts as day zero
        const qint64 ini = dfi.isValid() ? dfi.toJulianDay() : 0;
        const qint64 fim = dff.isValid() ? dff.toJulianDay() : 0;
        if (fim - ini > 35)
            longas.append({dfi, dff});
    }
    fer->first();
    return longas;
}

void LancamentoRescisao::excluiFerias(const QList<FeriasLonga> &ferias)
{
    Dataset *fer = m_dm.PS_Ferias;
    for (const FeriasLonga &f : ferias)
        if (fer->locate(QStringLiteral("DFI"), f.dfi))
            fer->remove();
    m_dm.Tran_Main->commitRetaining();
}

void LancamentoRescisao::gravaCausa(const QString &codCaf)
{
    Dataset *folha = m_dm.PS_Folha;
    folha->edit();
    folha->setValue(QStringLiteral("CAUSA"), codCaf);
    folha->post();
    m_dm.Tran_Main->commitRetaining();
}

int LancamentoRescisao::excluiRescisao(const QDate &iniMes, const QDate &fimMes)
{
    Dataset *folha = m_dm.PS_Folha;
    const QString mat = texto(folha, "MAT");
    int excluidas = 0;
    // The register and the lines go together, or neither: a register left in
    // edit would be saved by the next move through the list, the lines kept.
    const auto desfaz = [&] {
        m_dm.dropHeldLog();
        m_dm.PS_Prov->close();
        if (folha->state() != Dataset::State::Browse)
            folha->cancel();
        else
            folha->refresh(); // the register as the table holds it again
    };
    m_dm.holdLog();
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_EXCLUI_RESCISAO"), [&] {
            seguraEmpregado(m_dm, mat);
            folha->edit();
            folha->setValue(QStringLiteral("DTAVISO"), dataOuNulo({}));
            folha->setValue(QStringLiteral("DEMISSAO"), dataOuNulo({}));
            folha->setValue(QStringLiteral("CAUSA"), QStringLiteral("  "));
            folha->setValue(QStringLiteral("AVISO"), QVariant(QMetaType(QMetaType::QString)));
            folha->post();

            // A leave's line of the transfer item carries its days as reference; the
            // transfer's mark carries none, and only the mark goes.
            kx::data::reabre(m_dm.PS_Prov,
                             {QStringLiteral("select * from P_PROVENTOS\n"
                                             "where cod_emp = :emp AND mat = :mat\n"
                                             "AND datap >= :ini AND datap <= :fim\n"
                                             "AND (tipo = 'R' OR tipo = ' '\n"
                                             "     OR (codch = :transf AND tipo = 'S'\n"
                                             "         AND (referencia IS NULL OR trim(referencia) = '')))\n"
                                             "ORDER BY tipo,codch"),
                              {{QStringLiteral("emp"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                               {QStringLiteral("mat"), mat},
                               {QStringLiteral("ini"), iniMes},
                               {QStringLiteral("fim"), fimMes},
                               {QStringLiteral("transf"), itemTransferencia(m_dm)}}});
            Dataset *prov = m_dm.PS_Prov;
            while (prov->hasCurrentRow() && !prov->isEmpty()) {
                prov->first();
                prov->remove();
                ++excluidas;
            }
            m_dm.writeHeldLog();
        });
    } catch (const DbError &e) {
        desfaz();
        if (!e.isLockConflict())
            throw;
        throw ErroEntrada(MsgEmpregadoEmUso.arg(mat));
    } catch (...) {
        desfaz();
        throw;
    }
    m_dm.Tran_Main->commitRetaining();
    return excluidas;
}

} // namespace kx::payroll
