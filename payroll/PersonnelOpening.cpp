#include "payroll/PersonnelOpening.h"

#include "common/DocumentValidation.h"
#include "common/TextRoutines.h"
#include "data/Savepoint.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

namespace kx::payroll {

namespace {

QString digitosImplantacao(const QString &documento)
{
    return PreparaSefip(documento.trimmed()).trimmed();
}

QString textoImplantacao(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

void grava(TDM &dm, Dataset *ds)
{
    if (ds->state() == Dataset::State::Browse)
        return;
    ds->post();
    dm.Tran_Main->commitRetaining();
}

void poeImplantacao(Dataset *ds, const char *coluna, const QVariant &valor)
{
    if (ds->state() == Dataset::State::Browse)
        ds->edit();
    ds->setValue(QLatin1String(coluna), valor);
}

// The type of inscription by its digit count, empty when it tells nothing.
QString tipoInscricao(const QString &documento)
{
    const int n = digitosImplantacao(documento).size();
    return n == 14 ? QStringLiteral("1") : n == 12 ? QStringLiteral("2") : QString();
}

// Opens a dataset once; the tabs find it open for the life of the form.
void abreSeFechado(Dataset *ds, const QString &sql, const QVariantMap &params = {})
{
    if (ds->isOpen())
        return;
    ds->setSelectSql(sql);
    ds->setParams(params);
    ds->open();
}

// The rows of a section of the file, all read and converted before any is
// written.
std::vector<QVariantMap> linhasDaSecao(const QString &arquivo, const QString &secao)
{
    using namespace kx::tabtxt;
    const Layout *layout = layoutOf(secao);
    std::vector<QVariantMap> linhas;
    for (const QString &line : sectionLines(readLines(arquivo), secao, NameMatch::IgnoreCase))
        if (!line.trimmed().isEmpty())
            linhas.push_back(parseRecord(line, *layout));
    return linhas;
}

} // namespace

QString competenciaInicial(const QString &diasCulto, const QDate &hoje)
{
    if (!diasCulto.trimmed().isEmpty())
        return diasCulto.trimmed();
    return hoje.addDays(-12).toString(QStringLiteral("MM/yyyy"));
}

double fatorFap(const QVariant &fap)
{
    const double v = fap.isNull() ? 0.0 : fap.toDouble();
    return v > 0 ? v : 1.0;
}

std::optional<QString> documentoPontuado(const QString &documento)
{
    const QString d = digitosImplantacao(documento);
    const int tamanho = documento.trimmed().size();
    if (d.size() == 14 && tamanho != 18) {
        if (ValidaCNPJ(d))
            return QStringLiteral("%1.%2.%3/%4-%5").arg(d.left(2), d.mid(2, 3), d.mid(5, 3), d.mid(8, 4), d.mid(12, 2));
        return QStringLiteral("%1.%2.%3/%4-%5").arg(d.left(3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 3), d.mid(12, 2));
    }
    if (d.size() == 11 && tamanho != 14)
        return QStringLiteral("%1.%2.%3-%4").arg(d.left(3), d.mid(3, 3), d.mid(6, 3), d.mid(9, 2));
    if (d.size() == 12 && tamanho != 16)
        return QStringLiteral("%1.%2.%3/%4-%5").arg(d.left(2), d.mid(2, 3), d.mid(5, 2), d.mid(7, 3), d.mid(10, 2));
    return std::nullopt;
}

QString mascaraDocumento(const QString &documento)
{
    const QString d = digitosImplantacao(documento);
    if (d.size() == 14)
        return ValidaCNPJ(d) ? QStringLiteral("00.000.000/0000-00;1;_") : QStringLiteral("000.000.000/000-00;1;_");
    if (d.size() == 11)
        return QStringLiteral("000.000.000-00;1;_");
    if (d.size() == 12)
        return QStringLiteral("00.000.00.000/00;1;_");
    return {};
}

QString mascaraDocumentoEmpresa(const QString &documento)
{
    const QString d = digitosImplantacao(documento);
    if (d.size() == 14)
        return documento.mid(10, 1) == QLatin1String("/") ? QStringLiteral("00.000.000/0000-00;1;_") : QString();
    if (d.size() == 11)
        return QStringLiteral("000.000.000-00;1;_");
    return QStringLiteral("00.000.00.000/00;1;_");
}

QString tipoLotacaoPadrao(const QString &fpas)
{
    return fpas.trimmed() == QLatin1String("868") ? QStringLiteral("24") : QStringLiteral("01");
}

PersonnelOpening::PersonnelOpening(TDM &dm, QString tabtxtiPath)
    : m_dm(dm)
    , m_arquivo(std::move(tabtxtiPath))
{
}

QVariant PersonnelOpening::empresa() const
{
    return m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
}

QString PersonnelOpening::raizCnpj() const
{
    return digitosImplantacao(m_dm.OS_Empresas->field(QStringLiteral("CPF_CNPJ"))->asString()).left(8);
}

void PersonnelOpening::ajustaTomadores()
{
    Dataset *tom = m_dm.PS_Tomador;
    Dataset *emp = m_dm.OS_Empresas;
    const QString codigoEmpresa = empresa().toString();
    const QString fpas = emp->field(QStringLiteral("FPAS"))->asString();
    tom->close();
    tom->setSelectSql(QStringLiteral("select * from P_Tomador where cod_emp = :emp ORDER BY cod_tomador"));
    tom->setParam(QStringLiteral("emp"), empresa());
    tom->open();

    for (tom->first(); !tom->eof(); tom->next()) {
        if (textoImplantacao(tom, "TIP_INSCT").toInt() >= 1)
            continue;
        const QString tipo = tipoInscricao(tom->field(QStringLiteral("CEI_CNPJ"))->asString());
        if (!tipo.isEmpty()) {
            poeImplantacao(tom, "TIP_INSCT", tipo);
            grava(m_dm, tom);
        }
    }

    if (tom->isEmpty()) {
        const QString documento = emp->field(QStringLiteral("CPF_CNPJ"))->asString();
        tom->append();
        tom->setValue(QStringLiteral("ATIVO"), QStringLiteral("N"));
        tom->setValue(QStringLiteral("COD_TOMADOR"), codigoEmpresa);
        // P_TOMADOR's name is shorter than the company's.
        tom->setValue(QStringLiteral("RAZAO_SOCIAL"), emp->field(QStringLiteral("RAZAO_SOCIAL"))->asString().left(40));
        tom->setValue(QStringLiteral("CEI_CNPJ"), documento);
        const QString tipo = tipoInscricao(documento);
        if (!tipo.isEmpty())
            tom->setValue(QStringLiteral("TIP_INSCT"), tipo);
        grava(m_dm, tom);
    } else {
        bool temProprio = tom->locate(QStringLiteral("COD_TOMADOR"), codigoEmpresa);
        const QString raiz = raizCnpj();
        for (tom->first(); !tom->eof(); tom->next()) {
            if (!temProprio && !raiz.isEmpty() && textoImplantacao(tom, "COD_TOMADOR") == raiz) {
                poeImplantacao(tom, "COD_TOMADOR", codigoEmpresa);
                poeImplantacao(tom, "TPLOTACAO", tipoLotacaoPadrao(fpas));
                temProprio = true;
            }
            if (textoImplantacao(tom, "TPLOTACAO").isEmpty())
                poeImplantacao(tom, "TPLOTACAO", tipoLotacaoPadrao(fpas));
            if (const auto doc = documentoPontuado(tom->field(QStringLiteral("CEI_CNPJ"))->asString())) {
                poeImplantacao(tom, "CEI_CNPJ", *doc);
                // The field's mask follows the last document rewritten.
                tom->field(QStringLiteral("CEI_CNPJ"))->setEditMask(mascaraDocumento(*doc));
            }
            grava(m_dm, tom);
        }
    }

    // Inactive takers are not listed; a taker without the flag is active.
    tom->close();
    tom->setSelectSql(QStringLiteral("select * from P_Tomador where cod_emp = :emp AND (ativo is null or ativo <> 'N') "
                                     "ORDER BY cod_tomador"));
    tom->setParam(QStringLiteral("emp"), empresa());
    tom->open();
}

void PersonnelOpening::abreConsultas()
{
    abreSeFechado(m_dm.TS_RUBRICA, QStringLiteral("SELECT * FROM T_RUBRICA ORDER BY RUBRICA_ESOCIAL"));
    abreSeFechado(m_dm.PS_Cargo, QStringLiteral("select * from P_Cargo ORDER BY Cargo"));
    abreSeFechado(m_dm.PS_Funcao, QStringLiteral("select * from P_Funcao ORDER BY Funcao"));
    abreSeFechado(m_dm.OS_Ccusto, QStringLiteral("SELECT * FROM O_Ccusto where cod_emp = :emp ORDER BY cod_ccusto"),
                  {{QStringLiteral("emp"), empresa()}});
}

// COD_EXAME is required by the table, so no exam lacks it; the exams of the
// current employee are opened for the PPP tab.
void PersonnelOpening::ajustaExames()
{
    Dataset *folha = m_dm.PS_Folha;
    const QVariant mat = folha->isOpen() && folha->hasCurrentRow() ? folha->value(QStringLiteral("MAT")) : QVariant();
    abreSeFechado(m_dm.PS_Exames,
                  QStringLiteral("select * from P_Exames where cod_emp = :emp AND mat = :mat ORDER BY datae"),
                  {{QStringLiteral("emp"), empresa()}, {QStringLiteral("mat"), mat.isNull() ? QVariant(QString()) : mat}});
}

// The lotation coded with the CNPJ root is created when the company has
// none; lotations the office registered under other codes are kept.
void PersonnelOpening::ajustaLotacoes()
{
    Dataset *lot = m_dm.OS_Lotacao;
    const QString documento = m_dm.OS_Empresas->field(QStringLiteral("CPF_CNPJ"))->asString();
    lot->close();
    lot->setSelectSql(QStringLiteral("select * from O_Lotacao where cod_emp = :emp ORDER BY codlotacao"));
    lot->setParam(QStringLiteral("emp"), empresa());
    lot->open();
    if (lot->isEmpty()) {
        if (raizCnpj().isEmpty())
            return;
        lot->append();
        lot->setValue(QStringLiteral("CODLOTACAO"), raizCnpj());
        lot->setValue(QStringLiteral("NRINSC"), documento);
        lot->field(QStringLiteral("NRINSC"))->setEditMask(mascaraDocumentoEmpresa(documento));
        grava(m_dm, lot);
        return;
    }
    for (lot->first(); !lot->eof(); lot->next()) {
        if (const auto doc = documentoPontuado(lot->field(QStringLiteral("NRINSC"))->asString())) {
            poeImplantacao(lot, "NRINSC", *doc);
            lot->field(QStringLiteral("NRINSC"))->setEditMask(mascaraDocumento(*doc));
        }
        if (textoImplantacao(lot, "NRINSC").isEmpty() && !documento.trimmed().isEmpty()) {
            poeImplantacao(lot, "NRINSC", documento);
            lot->field(QStringLiteral("NRINSC"))->setEditMask(mascaraDocumentoEmpresa(documento));
        }
        grava(m_dm, lot);
    }
    lot->first();
}

void PersonnelOpening::abreUnidadesHorarios()
{
    abreSeFechado(m_dm.PS_UN, QStringLiteral("select * from P_UN"));
    abreSeFechado(m_dm.PS_Horario, QStringLiteral("select * from P_Horario Order By Letra"));
    abreSeFechado(m_dm.PS_Escala, QStringLiteral("select * from P_Escala"));
}

void PersonnelOpening::carregaSindicatos()
{
    Dataset *sind = m_dm.OS_Sind;
    abreSeFechado(sind, QStringLiteral("select * from O_SIND ORDER BY cdsind"));
    if (!sind->isEmpty())
        return;
    const std::vector<QVariantMap> linhas = linhasDaSecao(m_arquivo, QStringLiteral("O_Sind"));
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_SIND"), [&] {
        for (const QVariantMap &linha : linhas) {
            sind->append();
            for (auto it = linha.cbegin(); it != linha.cend(); ++it)
                sind->setValue(it.key(), it.value());
            sind->post();
        }
    });
    m_dm.Tran_Main->commitRetaining();
    sind->first();
}

void PersonnelOpening::carregaPisos()
{
    Dataset *piso = m_dm.OS_Piso;
    Dataset *sind = m_dm.OS_Sind;
    piso->close();
    piso->setSelectSql(QStringLiteral("select * from O_PISO ORDER BY cdsind,cdpiso"));
    piso->open();
    if (!piso->isEmpty())
        return;
    const std::vector<QVariantMap> linhas = linhasDaSecao(m_arquivo, QStringLiteral("O_Piso"));
    kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_PISO"), [&] {
        for (const QVariantMap &linha : linhas) {
            sind->close();
            sind->setSelectSql(QStringLiteral("select * from O_SIND Where cdsind = :sind"));
            sind->setParam(QStringLiteral("sind"), linha.value(QStringLiteral("CDSIND")));
            sind->open();
            if (sind->isEmpty())
                continue; // a floor of a union the file lacks
            piso->append();
            for (const char *c : {"CDPISO", "DESCR", "TIPOPG", "VALOR"})
                if (linha.contains(QLatin1String(c)))
                    piso->setValue(QLatin1String(c), linha.value(QLatin1String(c)));
            piso->post();
        }
    });
    m_dm.Tran_Main->commitRetaining();
    piso->first();
}

void PersonnelOpening::abreTabelasCodigo()
{
    const std::pair<Dataset *, const char *> tabelas[] = {
        {m_dm.TS_Nac, "T_NAC ORDER BY cod_nac"},
        {m_dm.TS_Cbo, "T_CBO ORDER BY cod_cbo"},
        {m_dm.TS_Vinc, "T_Vinc ORDER BY cod_vinc"},
        {m_dm.TS_AGENTE_CAUSADOR, "T_AGENTE_CAUSADOR ORDER BY COD_AGECAU"},
        {m_dm.TS_AGENTE_SITUACAO, "T_AGENTE_SITUACAO ORDER BY COD_AGESIT"},
        {m_dm.TS_CODIGO_ACIDENTE, "T_CODIGO_ACIDENTE ORDER BY COD_CODACI"},
        {m_dm.TS_ProcDiag, "T_PROCED_DIAG ORDER BY COD_PROCDIAG"},
        {m_dm.TS_FATORES_RISCO, "T_FATORES_RISCO ORDER BY COD_FATRIS"},
        {m_dm.TS_MOTIVOS_AFAST, "T_MOTIVOS_AFAST ORDER BY COD_MOTAFA"},
        {m_dm.TS_NATUREZA_LESAO, "T_NATUREZA_LESAO ORDER BY COD_NATLES"},
        {m_dm.TS_PARTE_CORPO, "T_PARTE_CORPO ORDER BY COD_PARCOR"},
        {m_dm.TS_SITUACAO_GERADORA, "T_SITUACAO_GERADORA ORDER BY COD_SITGER"},
        {m_dm.TS_Ocorr, "T_Ocor ORDER BY cod_ocor"},
        {m_dm.TS_Coda, "T_Coda ORDER BY cod_coda"},
        {m_dm.TS_Gri, "T_Gri ORDER BY cod_gri"},
        {m_dm.TS_Raca, "T_Raca ORDER BY cod_raca"},
        {m_dm.TS_CRFgts, "T_CRFGTS ORDER BY cod_rfgts"},
        {m_dm.TS_CRInss, "T_CRINSS ORDER BY cod_rinss"},
        {m_dm.TS_Fpas, "T_Fpas ORDER BY cod_fpas"},
        {m_dm.TS_Faltasi, "T_Faltasi ORDER BY fai"},
        {m_dm.TS_Caf, "T_Caf ORDER BY cod_caf"},
        {m_dm.TS_Cat, "T_Cat ORDER BY cod_cat"},
        {m_dm.TS_Cdepe, "T_Cdepe ORDER BY cod_cdepe"},
    };
    for (const auto &[ds, sql] : tabelas) {
        if (ds->isOpen())
            continue;
        abreSeFechado(ds, QStringLiteral("select * from ") + QLatin1String(sql));
        ds->recordCount(); // every row at hand for the tabs' lookups
        ds->first();
    }
}

void PersonnelOpening::ajustaParametros()
{
    Dataset *var = m_dm.OS_Variavel;
    if (!var->isOpen())
        var->open();
    if (!var->hasCurrentRow())
        return;
    if (textoImplantacao(var, "ANO_AVISO") < QLatin1String("N"))
        poeImplantacao(var, "ANO_AVISO", QStringLiteral("S"));
    const QString tcf = textoImplantacao(var, "TCF");
    if (tcf == QLatin1String("*") || tcf == QLatin1String("#"))
        poeImplantacao(var, "TCF", QStringLiteral("S"));
    grava(m_dm, var);
}

} // namespace kx::payroll
