#include "payroll/StandardPayrollItems.h"

#include "data/Savepoint.h"
#include "data/TabTxtI.h"
#include "data/UDados.h"
#include "payroll/RepairLog.h"
#include "platform/db/Dataset.h"
#include "platform/db/Transaction.h"

#include <QSet>

namespace kx::payroll {

namespace {

const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");

struct Padrao
{
    const char *codch, *descricao, *descr, *rd, *gprov, *un, *rubrica;
};

// Items the calculation reads by code.
const Padrao kPadrao[] = {
    {"251", "DIFERENCA 13 SALARIO", "DIF13SL", "R", "OR", "V", "5001"},
    {"502", "INSS-CONTRIBUIÇÃO - 13SAL", "13SAL  ", "D", "IN", "V", "9201"},
    {"503", "INSS-CONTRIBUIÇÃO - FERIAS", "FERIAS ", "D", "IN", "V", "9201"},
    {"551", "IR NA FONTE - AUTONOMOS", "AUTON  ", "D", "IR", "V", "9203"},
    {"552", "IR NA FONTE - 13SAL", "13SAL  ", "D", "IR", "V", "9203"},
    {"553", "IR NA FONTE - FERIAS", "FERIAS ", "D", "IR", "V", "9203"},
    {"702", "PENSÃO ALIMENTICIA - 13SAL", "13SAL  ", "D", "PA", "P", "9213"},
    {"703", "PENSÃO ALIMENTICIA - FERIAS", "FERIAS ", "D", "PA", "P", "9213"},
};

// Employer amounts that eSocial takes as informative.
const Padrao kInformativos[] = {
    {"441", "FGTS DEPOSITO", "FGTS DP", "R", "OR", "V", "9908"},
    {"442", "VALE TRANSP EMPREGADOR", "VL TR E", "R", "OR", "V", "1810"},
    {"443", "ALIMENTAÇÃO EMPREGADOR", "ALIM EM", "R", "OR", "V", "1801"},
    {"444", "PLANO SAÚDE EMPREGADOR", "SAU EMP", "R", "OR", "V", "9911"},
    {"445", "SEGURO VIDA EMPREGADOR", "SEG EMP", "R", "OR", "V", "9910"},
};

struct AfastamentoPadrao
{
    const char *codch, *descricao, *gprov, *rd, *fgts;
};

QString LPadrao(const char *s)
{
    return QString::fromUtf8(s);
}

const QString SelectItens = QStringLiteral("select * from P_PTRD\nORDER BY codch");

QStringList lidosDoArquivo(const QString &path, std::vector<QVariantMap> &linhas)
{
    using namespace kx::tabtxt;
    const Layout *layout = layoutOf(QStringLiteral("P_Ptrd"));
    QStringList codigos;
    for (const Section &s : scan(readLines(path), {QStringLiteral("P_Ptrd")}, NameMatch::IgnoreCase))
        for (const QString &line : s.lines) {
            if (line.trimmed().isEmpty())
                continue;
            linhas.push_back(parseRecord(line, *layout));
            codigos << linhas.back().value(QStringLiteral("codch")).toString();
        }
    return codigos;
}

} // namespace

QString mensagemCodigoOcupado(const QString &codch)
{
    return QStringLiteral(
               "O codch %1, já existe com outra descrição\r\nEditar e Copiar para outro código disponível de "
               "desconto,\r\nfeche e abra o pessoal novamente\r\n\r\nImportante: Se não fizer este acerto vai dar erro "
               "no calculo das férias\r\nEsta mudança é também p/ atender o E-Social\r\nSómente voltar a entrar no "
               "Pessoal depois de fazer este acerto\r\nPois vai afetar os demais cálculos\r\nDuvidas como acertar, "
               "ligue para o suporte")
        .arg(codch);
}

void importaProventos(TDM &dm, const QString &tabtxtiPath, ImportMode mode, const QString &codch)
{
    std::vector<QVariantMap> linhas;
    lidosDoArquivo(tabtxtiPath, linhas);
    Dataset *ds = dm.PS_Ptrd;
    if (!ds->isOpen()) {
        ds->setSelectSql(SelectItens);
        ds->open();
    }
    kx::data::inSavepoint(dm.DB_Main, dm.Tran_Main, QStringLiteral("KX_PTRD"), [&] {
        for (const QVariantMap &linha : linhas) {
            const QString codigo = linha.value(QStringLiteral("codch")).toString();
            if (mode == ImportMode::OneCode && codigo != codch)
                continue;
            const bool existe = ds->locate(QStringLiteral("CODCH"), codigo);
            if (existe && mode != ImportMode::Whole)
                continue;
            if (existe)
                ds->remove();
            ds->append();
            for (auto it = linha.cbegin(); it != linha.cend(); ++it)
                ds->setValue(it.key(), it.value());
            ds->post();
        }
    });
    dm.Tran_Main->commitRetaining();
}

StandardPayrollItems::StandardPayrollItems(TDM &dm, QString tabtxtiPath)
    : m_dm(dm)
    , m_arquivo(std::move(tabtxtiPath))
{
}

void StandardPayrollItems::abreItens()
{
    Dataset *ds = m_dm.PS_Ptrd;
    ds->close();
    ds->setSelectSql(SelectItens);
    ds->open();
}

bool StandardPayrollItems::existe(const QString &codch)
{
    return m_dm.PS_Ptrd->locate(QStringLiteral("CODCH"), codch);
}

QString StandardPayrollItems::texto(const QString &coluna) const
{
    return m_dm.PS_Ptrd->field(coluna)->asString().trimmed();
}

void StandardPayrollItems::poe(const QString &coluna, const QString &valor)
{
    Dataset *ds = m_dm.PS_Ptrd;
    if (ds->state() == Dataset::State::Browse)
        ds->edit();
    ds->setValue(coluna, valor);
}

void StandardPayrollItems::grava()
{
    Dataset *ds = m_dm.PS_Ptrd;
    if (ds->state() == Dataset::State::Browse)
        return;
    ds->post();
    m_dm.Tran_Main->commitRetaining();
}

// A correction of an existing item, made once: `muda` sets the columns when
// the item needs it and says whether it changed anything.
void StandardPayrollItems::corrige(const QString &chave, const QString &codch, const std::function<bool()> &muda)
{
    if (!existe(codch))
        return;
    RepairLog log(m_dm.DB_Main, m_dm.Tran_Main, m_dm.OS_Usuario->value(QStringLiteral("COD_USUARIO")));
    log.once(QStringLiteral("P_PTRD %1 %2").arg(codch, chave), [&] {
        if (!existe(codch))
            return;
        if (muda())
            grava();
    });
}

void StandardPayrollItems::anexa(const std::function<void()> &preenche)
{
    m_dm.PS_Ptrd->append();
    preenche();
    grava();
}

void StandardPayrollItems::garantePadrao(const QString &codch, const QString &descricao, const QString &descr,
                                         const std::function<void()> &preenche)
{
    if (!existe(codch)) {
        anexa([&] {
            poe(QStringLiteral("CODCH"), codch);
            poe(QStringLiteral("DESCRICAO"), descricao);
            poe(QStringLiteral("DESCR"), descr);
            preenche();
        });
        return;
    }
    // The short names are compared trimmed: the file import stores them so,
    // and "13SAL" is the short name "13SAL  " all the same.
    if (!texto(QStringLiteral("DESCR")).startsWith(descr.trimmed()) && codigoOcupado)
        codigoOcupado(codch);
}

void StandardPayrollItems::executa()
{
    abreItens();
    Dataset *ds = m_dm.PS_Ptrd;
    const bool vazia = ds->isEmpty();
    bool faltaItem = false;
    QString umCodigo;

    auto troca = [this](const QString &coluna, const QString &de, const QString &para) {
        if (texto(coluna) != de)
            return false;
        poe(coluna, para);
        return true;
    };
    auto define = [this](const QString &coluna, const QString &para) {
        if (texto(coluna) == para)
            return false;
        poe(coluna, para);
        return true;
    };

    // 1, 2: an outdated or incomplete table.
    corrige(QStringLiteral("FGTS"), QStringLiteral("110"), [&] { return define(QStringLiteral("FGTS"), S); });
    if (!existe(QStringLiteral("113")) && !vazia)
        umCodigo = QStringLiteral("113");

    // 3
    for (const char *c : {"180", "190", "200", "210", "400"})
        corrige(QStringLiteral("IR"), LPadrao(c), [&] { return troca(QStringLiteral("IR"), S, N); });
    corrige(QStringLiteral("RD"), QStringLiteral("137"), [&] { return define(QStringLiteral("RD"), QStringLiteral("R")); });
    corrige(QStringLiteral("IR"), QStringLiteral("310"), [&] { return troca(QStringLiteral("IR"), N, S); });
    corrige(QStringLiteral("RD"), QStringLiteral("720"), [&] { return define(QStringLiteral("RD"), QStringLiteral("D")); });

    // 4
    for (const Padrao &p : kPadrao)
        garantePadrao(LPadrao(p.codch), LPadrao(p.descricao), LPadrao(p.descr), [&] {
            poe(QStringLiteral("RD"), LPadrao(p.rd));
            poe(QStringLiteral("GPROV"), LPadrao(p.gprov));
            poe(QStringLiteral("UN"), LPadrao(p.un));
            poe(QStringLiteral("RUBRICA_ESOCIAL"), LPadrao(p.rubrica));
        });

    // 5: the maternity-pay deduction.
    if (!ds->locate(QStringLiteral("GPROV"), QStringLiteral("DM")) && !existe(QStringLiteral("888")))
        anexa([&] {
            poe(QStringLiteral("CODCH"), QStringLiteral("888"));
            poe(QStringLiteral("DESCRICAO"), QStringLiteral("DEDUÇÃO SALÁRIO MATERNIDADE"));
            poe(QStringLiteral("GPROV"), QStringLiteral("DM"));
            poe(QStringLiteral("UN"), QStringLiteral("V"));
        });

    // 6: intermittent contracts.
    auto intermitente = [&](const char *codch, const char *descricao, const char *descr, const char *gprov,
                            const char *rubrica) {
        anexa([&] {
            poe(QStringLiteral("CODCH"), LPadrao(codch));
            poe(QStringLiteral("DESCRICAO"), LPadrao(descricao));
            poe(QStringLiteral("DESCR"), LPadrao(descr));
            poe(QStringLiteral("GPROV"), LPadrao(gprov));
            poe(QStringLiteral("RD"), QStringLiteral("R"));
            poe(QStringLiteral("UN"), QStringLiteral("V"));
            poe(QStringLiteral("MOV"), N);
            poe(QStringLiteral("INSS"), S);
            poe(QStringLiteral("IR"), S);
            poe(QStringLiteral("FGTS"), S);
            poe(QStringLiteral("RUBRICA_ESOCIAL"), LPadrao(rubrica));
        });
    };
    if (existe(QStringLiteral("275")))
        corrige(QStringLiteral("GPROV"), QStringLiteral("275"), [&] { return define(QStringLiteral("GPROV"), QStringLiteral("OR")); });
    else
        intermitente("275", "13o SALÁRIO-CONTR.INTERM.", "13o CTI", "OR", "5001");
    if (!existe(QStringLiteral("276")))
        intermitente("276", "FÉRIAS+1/3 -CONTR.INTERM.", "FE CTI", "FE", "1020");

    // 7: vacation on indemnified notice. The first item of the group is
    // found in code order (the dataset's order).
    if (ds->locate(QStringLiteral("GPROV"), QStringLiteral("FP"))) {
        const QString codch = texto(QStringLiteral("CODCH"));
        corrige(QStringLiteral("RD"), codch, [&] { return define(QStringLiteral("RD"), QStringLiteral("R")); });
    } else if (existe(QStringLiteral("189"))) {
        // Another item holds the code: reported, never overwritten.
        if (codigoOcupado)
            codigoOcupado(QStringLiteral("189"));
    } else {
        anexa([&] {
            poe(QStringLiteral("CODCH"), QStringLiteral("189"));
            poe(QStringLiteral("DESCRICAO"), QStringLiteral("FERIAS (AVISO INDENIZADO)"));
            poe(QStringLiteral("GPROV"), QStringLiteral("FP"));
            poe(QStringLiteral("RD"), QStringLiteral("R"));
            poe(QStringLiteral("UN"), QStringLiteral("V"));
            poe(QStringLiteral("MOV"), N);
            poe(QStringLiteral("INSS"), N);
            poe(QStringLiteral("IR"), N);
            poe(QStringLiteral("FGTS"), N);
        });
    }

    // 8
    corrige(QStringLiteral("INSS FGTS"), QStringLiteral("181"), [&] {
        const bool a = troca(QStringLiteral("INSS"), S, N);
        const bool b = troca(QStringLiteral("FGTS"), S, N);
        return a || b;
    });
    corrige(QStringLiteral("INSS FGTS"), QStringLiteral("400"), [&] {
        const bool a = troca(QStringLiteral("INSS"), S, N);
        const bool b = troca(QStringLiteral("FGTS"), N, S);
        return a || b;
    });
    corrige(QStringLiteral("GPROV"), QStringLiteral("401"), [&] { return define(QStringLiteral("GPROV"), QStringLiteral("KR")); });
    corrige(QStringLiteral("GPROV"), QStringLiteral("710"), [&] { return troca(QStringLiteral("GPROV"), QStringLiteral("OD"), QStringLiteral("ME")); });
    corrige(QStringLiteral("DESCRICAO"), QStringLiteral("200"),
            [&] { return define(QStringLiteral("DESCRICAO"), QStringLiteral("ABONO PECUNIÁRIO")); });

    // 9
    for (const Padrao &p : kInformativos)
        garantePadrao(LPadrao(p.codch), LPadrao(p.descricao), LPadrao(p.descr), [&] {
            poe(QStringLiteral("RD"), LPadrao(p.rd));
            poe(QStringLiteral("UN"), LPadrao(p.un));
            poe(QStringLiteral("GPROV"), LPadrao(p.gprov));
            poe(QStringLiteral("MOV"), N);
            poe(QStringLiteral("INSS"), N);
            poe(QStringLiteral("IR"), N);
            poe(QStringLiteral("FGTS"), N);
            poe(QStringLiteral("VERBAS_INFO"), S);
            poe(QStringLiteral("RUBRICA_ESOCIAL"), LPadrao(p.rubrica));
        });

    // 10: leave and paid-leave items.
    const AfastamentoPadrao afastamentos[] = {
        {"316", "AFAST.ACID.TRABALHO(SEM REM)", "AA", "R", "S"},
        {"916", "AFAST.LICENÇA SEM REMUNERAÇÂO", "AB", "D", "N"},
        {"317", "AFAST.LICENÇA SEM REMUNERAÇÂO", "AO", "R", "N"},
    };
    for (const char *c : {"405", "314"})
        if (!existe(LPadrao(c)))
            faltaItem = true;
    corrige(QStringLiteral("GPROV"), QStringLiteral("405"), [&] { return define(QStringLiteral("GPROV"), QStringLiteral("AC")); });
    corrige(QStringLiteral("GPROV"), QStringLiteral("314"), [&] { return define(QStringLiteral("GPROV"), QStringLiteral("LR")); });
    for (const AfastamentoPadrao &a : afastamentos) {
        if (!existe(LPadrao(a.codch))) {
            faltaItem = true;
            continue;
        }
        corrige(QStringLiteral("AFASTAMENTO"), LPadrao(a.codch), [&] {
            bool mudou = false;
            const std::pair<QString, QString> valores[] = {
                {QStringLiteral("DESCRICAO"), LPadrao(a.descricao)}, {QStringLiteral("GPROV"), LPadrao(a.gprov)},
                {QStringLiteral("RD"), LPadrao(a.rd)},               {QStringLiteral("UN"), QStringLiteral("V")},
                {QStringLiteral("MOV"), N},                    {QStringLiteral("PERALT"), N},
                {QStringLiteral("INSS"), N},                   {QStringLiteral("FGTS"), LPadrao(a.fgts)},
                {QStringLiteral("IR"), N}};
            for (const auto &[coluna, valor] : valores)
                mudou = define(coluna, valor) || mudou;
            return mudou;
        });
    }

    // 11: the file. A table that had items when the form opened keeps them:
    // only the codes it lacks come from the file.
    m_importou = vazia || faltaItem || !umCodigo.isEmpty();
    if (m_importou) {
        m_modo = vazia ? ImportMode::Whole : faltaItem ? ImportMode::Missing : ImportMode::OneCode;
        importaProventos(m_dm, m_arquivo, m_modo, umCodigo);
        abreItens();
    }

    preencheRubricas();
    normaliza();
}

// The eSocial rubrics of the file go to the items that have none; a rubric
// the office chose stays.
void StandardPayrollItems::preencheRubricas()
{
    Dataset *ds = m_dm.PS_Ptrd;
    ds->first();
    ds->locate(QStringLiteral("GPROV"), QStringLiteral("SM"));
    if (ds->isEmpty() || !texto(QStringLiteral("RUBRICA_ESOCIAL")).isEmpty())
        return;
    std::vector<QVariantMap> linhas;
    lidosDoArquivo(m_arquivo, linhas);
    for (const QVariantMap &linha : linhas) {
        const QString rubrica = linha.value(QStringLiteral("RUBRICA_ESOCIAL")).toString();
        if (rubrica.isEmpty() || !existe(linha.value(QStringLiteral("codch")).toString()))
            continue;
        if (!texto(QStringLiteral("RUBRICA_ESOCIAL")).isEmpty())
            continue;
        poe(QStringLiteral("RUBRICA_ESOCIAL"), rubrica);
        ds->post();
    }
    m_dm.Tran_Main->commitRetaining();
}

// Rules of the calculation, kept on every opening: averages items take the
// monthly average, and the informative flag is never null.
void StandardPayrollItems::normaliza()
{
    Dataset *ds = m_dm.PS_Ptrd;
    for (ds->first(); !ds->eof(); ds->next()) {
        if (texto(QStringLiteral("GPROV")) == QLatin1String("AN") && texto(QStringLiteral("FE13")) != QLatin1String("M"))
            poe(QStringLiteral("FE13"), QStringLiteral("M"));
        if (ds->field(QStringLiteral("VERBAS_INFO"))->isNull())
            poe(QStringLiteral("VERBAS_INFO"), QStringLiteral(" "));
        grava();
    }
    ds->first();
}

} // namespace kx::payroll
