#include "payroll/PayrollRun.h"

#include "common/NumberFormat.h"
#include "data/ComandosSql.h"
#include "data/ConsultaSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "payroll/PayrollPass.h"
#include "payroll/WorkedDays.h"
#include "platform/db/Dataset.h"
#include "platform/db/DatasetRows.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/StatementReuse.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"

#include <QDateTime>
#include <QTime>

namespace kx::payroll {

namespace {

// An input box of an employee cancelled: his unit is undone and the run stops.
struct Cancelamento
{
};

QString textoExecucao(Dataset *ds, const char *coluna)
{
    return ds->field(QLatin1String(coluna))->asString().trimmed();
}

QDate dataDigitada(const QString &t)
{
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw ErroEntrada(QStringLiteral("'%1' não é uma data válida.").arg(t.trimmed()));
    return d;
}

} // namespace

double numeroDigitado(const QString &t)
{
    // A dot groups thousands only: "50.5" is refused, never read as 505.
    double v = 0;
    if (!TryStrToFloat(t, v))
        throw ErroEntrada(QStringLiteral("'%1' não é um valor numérico válido.").arg(t.trimmed()));
    return v;
}

bool seguraEmpregado(TDM &dm, const QString &mat)
{
    try {
        return !kx::data::primeiro(dm, QStringLiteral("select MAT from P_FOLHA where COD_EMP = :emp and MAT = :mat with lock"),
                                   {{QStringLiteral("emp"), dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                                    {QStringLiteral("mat"), mat}})
                    .isNull();
    } catch (const DbError &e) {
        if (!e.isLockConflict())
            throw;
        throw ErroEntrada(MsgEmpregadoEmUso.arg(mat.trimmed()));
    }
}

QString tipoDoItem(const ParametrosExecucao &p)
{
    switch (p.tipo) {
    case 0:
        return QStringLiteral("M");
    case 1:
        return QStringLiteral("R");
    case 2:
    case 8:
        return QStringLiteral("F");
    case 3:
        return p.decimoComplementar ? QStringLiteral("E") : QStringLiteral("D");
    case 4:
        return p.periodoAdiantamento <= 0 ? QStringLiteral("A") : QString::number(qMin(p.periodoAdiantamento, 4));
    case 5:
        return QStringLiteral("Q");
    case 6:
        return QStringLiteral("B");
    case 7:
        return QStringLiteral("T");
    default:
        return {};
    }
}

QString modoDoItem(int tipo, int modo)
{
    if (tipo == 1 || tipo == 2 || tipo == 7)
        return QStringLiteral("I");
    return modo == 0 ? QStringLiteral("T") : modo == 1 ? QStringLiteral("M") : QStringLiteral("I");
}

ExecucaoFolha::ExecucaoFolha(TDM &dm, EstadoCalculo &estado, PassosCalculo &passos, Pergunta pergunta)
    : m_dm(dm)
    , m_e(estado)
    , m_passos(passos)
    , m_pergunta(std::move(pergunta))
    , m_escritor(dm, estado)
{
}

QVector<FalhaEmpregado> ExecucaoFolha::executa(const ParametrosExecucao &p, const QSet<QString> &marcadosNaLista)
{
    m_cancelada = m_indisponivel = false;
    m_ausentes.clear();
    m_codigosItens.reset();
    m_lidas.clear();
    m_emExecucao = true;
    struct FimDaExecucao
    {
        ExecucaoFolha *x;
        ~FimDaExecucao()
        {
            x->m_emExecucao = false;
            x->m_lidas.clear();
            x->m_bloco.encerra();
        }
    } fim{this};
    m_parametros = p;
    QVector<FalhaEmpregado> falhas;
    Dataset *folha = m_dm.PS_Folha;
    if (!folha->isOpen() || !folha->hasCurrentRow())
        return falhas;

    // The current employee always counts as marked.
    QSet<QString> marcados = marcadosNaLista;
    marcados.insert(textoExecucao(folha, "MAT"));

    m_e.linha_ferias = QStringLiteral("N");
    m_e.parte_ferias.clear();
    m_e.media_calculada = QStringLiteral("N");
    m_e.tipo_calc = QStringLiteral(" ");
    m_e.perc_reducao = m_e.base_sal_fam = m_e.qtd_faltas_mes = m_e.dias_sal_fam = 0;
    m_e.cd_fgts_causa = QStringLiteral("  ");
    adiant13_junto = false;
    base_adiantamento = QStringLiteral("S");

    const QString tipo = tipoDoItem(p);
    if (tipo.isEmpty())
        return falhas;
    const bool junto13 = p.tipo == 0 && p.cp.trimmed().left(2) == QLatin1String("11") && p.adiantamento13Junto;
    // the 13th's advance paid with the month needs the 13th-salary step as well
    if (!m_passos.disponivel(tipo) || (junto13 && !m_passos.disponivel(QStringLiteral("D")))) {
        m_indisponivel = true;
        return falhas;
    }
    if (!datasDoMes(m_e, p.cp))
        throw ErroEntrada(QStringLiteral("'01/%1' não é uma data válida.").arg(p.cp.trimmed()));
    m_e.tipo_calc = tipo;
    adiant13_junto = junto13;
    if (tipo == QLatin1String("A"))
        base_adiantamento = p.baseAdiantamentoSalario ? QStringLiteral("S") : QStringLiteral("G");
    m_e.modo_calc = modoDoItem(p.tipo, p.modo);

    m_e.data_pagto = dataDigitada(p.pgtoMensal);
    if (tipo == QLatin1String("R"))
        m_e.data_pagto = dataDigitada(p.pgtoRescisao);
    else if (tipo == QLatin1String("T"))
        m_e.data_pagto = kx::clock::today();
    else if (tipo == QLatin1String("D"))
        m_e.data_pagto = dataDigitada(p.pgtoDecimo);
    else if (tipo == QLatin1String("F"))
        m_e.data_pagto = dataDigitada(p.pgtoFerias);
    else if (tipo == QLatin1String("A")) {
        QString data = kx::clock::today().toString(QStringLiteral("dd/MM/yyyy"));
        if (!m_pergunta(QStringLiteral("Confirme"), QStringLiteral("Data de Pagamento do Adiantamento: "), data)) {
            m_cancelada = true;
            return falhas;
        }
        m_e.data_pagto = dataDigitada(data);
    }

    // every employee goes through the same statements
    StatementReuse reuso(m_dm.DB_Main);
    const bool individual = m_e.modo_calc == QLatin1String("I");
    if (!individual)
        folha->first();
    while (folha->hasCurrentRow() && !folha->eof() && !m_cancelada) {
        // the next employees to calculate, each row of the list normalised on the way
        QVector<Vez> vezes;
        while (folha->hasCurrentRow() && !folha->eof() && vezes.size() < m_porBloco) {
            normaliza();
            if (!salta(p, marcados))
                vezes.append({folha->bookmark(), textoExecucao(folha, "MAT")});
            if (individual)
                break;
            folha->next();
        }
        const bool ultimo = individual || !folha->hasCurrentRow() || folha->eof();
        const Dataset::Bookmark seguinte = ultimo ? Dataset::Bookmark() : folha->bookmark();
        calculaBloco(p, vezes, falhas);
        if (ultimo)
            break;
        folha->gotoBookmark(seguinte);
    }

    const QString ultima = textoExecucao(m_dm.OS_Empresas, "MAT");
    if (!individual && !ultima.isEmpty())
        folha->locate(QStringLiteral("MAT"), ultima);
    datasDoMes(m_e, p.cp);
    return falhas;
}

void ExecucaoFolha::pergunta(const QString &caption, const QString &prompt, QString &valor)
{
    if (respondida(caption, prompt, valor))
        return;
    if (!m_pergunta || !m_pergunta(caption, prompt, valor))
        throw Cancelamento{};
    guardaResposta(caption, prompt, valor);
}

void ExecucaoFolha::confirma(const QString &caption, const QString &prompt, QString &valor)
{
    if (respondida(caption, prompt, valor))
        return;
    QString texto = valor;
    if (m_pergunta && m_pergunta(caption, prompt, texto))
        valor = texto;
    guardaResposta(caption, prompt, valor);
}

// A split month is calculated more than once: each question is asked once.
QString ExecucaoFolha::chaveResposta(const QString &caption, const QString &prompt) const
{
    return m_e.tomador_atual + QChar(1) + caption + QChar(1) + prompt;
}

bool ExecucaoFolha::respondida(const QString &caption, const QString &prompt, QString &valor) const
{
    if (!m_e.mes_dividido.ativo)
        return false;
    const auto r = m_respostas.constFind(chaveResposta(caption, prompt));
    if (r == m_respostas.constEnd())
        return false;
    valor = *r;
    return true;
}

void ExecucaoFolha::guardaResposta(const QString &caption, const QString &prompt, const QString &valor)
{
    if (m_e.mes_dividido.ativo)
        m_respostas.insert(chaveResposta(caption, prompt), valor);
}

namespace {

// A round of a split month whose figures moved: undone, to be run again.
struct RodadaRefeita
{
};

} // namespace

void ExecucaoFolha::passagensDoMesDividido(const ParametrosExecucao &p, const QStringList &tomadores)
{
    // The first round calculates each taker's part alone and gathers what the
    // taxes need; the next ones know the whole month (the second its INSS, the
    // third the income tax on it). Once a round finds what the one before
    // found, its lines stay. A round undone leaves no line and no log behind.
    MesDividido &m = m_e.mes_dividido;
    m.ativo = true;
    for (int rodada = 1;; ++rodada) {
        m.atual.clear();
        try {
            kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_TOMADORES"), [&] {
                for (const QString &t : tomadores) {
                    m_e.tomador_atual = t;
                    passagem(p);
                }
                if (!m.estavel() && rodada < 4)
                    throw RodadaRefeita{};
            });
        } catch (const RodadaRefeita &) {
            m_dm.dropHeldLog();
            m_dm.holdLog();
            // the employee's row as the database has it again
            m_dm.PS_Folha->refresh();
            m.anterior = m.atual;
            continue;
        }
        break;
    }
    m_e.mes_dividido = {};
}

void ExecucaoFolha::calculaBloco(const ParametrosExecucao &p, const QVector<Vez> &vezes,
                                 QVector<FalhaEmpregado> &falhas)
{
    // The block's employees stay held until its commit: another desk's change
    // to one of them waits for it, and what a turn writes comes from what the
    // block read under the hold.
    QStringList seguros;
    QStringList mats;
    for (const Vez &v : vezes)
        mats << v.mat;
    bool juntos = false;
    if (mats.size() > 1) {
        // all at once; a refusal is told of the employee it concerns, one by one below
        try {
            seguros = m_bloco.segura(m_dm, mats);
            juntos = true;
        } catch (const DbError &) {
        }
    }
    for (const Vez &v : vezes) {
        if (juntos) {
            if (!seguros.contains(v.mat))
                falhas.append({v.mat, MsgEmpregadoExcluido.arg(v.mat.trimmed())});
            continue;
        }
        try {
            if (seguraEmpregado(m_dm, v.mat))
                seguros << v.mat;
            else
                falhas.append({v.mat, MsgEmpregadoExcluido.arg(v.mat.trimmed())});
        } catch (const ErroEntrada &e) {
            falhas.append({v.mat, e.mensagem()});
        } catch (const DbError &e) {
            falhas.append({v.mat, e.message()});
        }
    }
    m_bloco.limpa();
    QDate ateLinhas = m_e.mes_fim;
    bool leBloco = !seguros.isEmpty();
    if (m_e.tipo_calc == QLatin1String("F")) {
        // a vacation's lines reach the month it ends in; a bad date is each turn's error
        const QDate d = QDate::fromString(p.fimFerias.trimmed(), QStringLiteral("dd/MM/yyyy"));
        leBloco = leBloco && d.isValid();
        ateLinhas = d.isValid() ? QDate(d.year(), d.month(), d.daysInMonth()) : QDate();
    }
    if (leBloco) {
        try {
            m_bloco.le(m_dm, seguros, m_e.mes_ini, m_e.mes_fim, ateLinhas);
        } catch (const DbError &) {
            m_bloco.limpa(); // each turn reads for itself, and tells its own error
        }
    }

    Dataset *folha = m_dm.PS_Folha;
    for (const Vez &v : vezes) {
        if (!seguros.contains(v.mat))
            continue;
        folha->gotoBookmark(v.marca);
        m_e.piso_hora = QStringLiteral("N");
        m_e.parte_ferias.clear();
        const QString &mat = v.mat;
        // the employee's lines and their deletion log go in together, or not at all
        m_e.mes_dividido = {};
        m_respostas.clear();
        m_doBloco = false;
        auto desfeito = [this] {
            m_doBloco = false;
            m_escritor.adiaGravacao(false);
            m_dm.dropHeldLog();
            m_dm.PS_Prov->close();
        };
        try {
            m_dm.holdLog();
            kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_CALCULO"), [&] {
                m_escritor.adiaGravacao(true);
                QStringList tomadores = tomadoresDoMes();
                if (tomadores.isEmpty())
                    tomadores << QString();
                m_doBloco = m_bloco.contem(mat) && tomadores.size() == 1;
                if (tomadores.size() > 1)
                    passagensDoMesDividido(p, tomadores);
                else
                    for (const QString &t : tomadores) {
                        m_e.tomador_atual = t;
                        passagem(p);
                    }
                m_dm.writeHeldLog();
            });
            m_doBloco = false;
        } catch (const Cancelamento &) {
            desfeito();
            m_cancelada = true;
            break;
        } catch (const DbError &e) {
            desfeito();
            falhas.append({mat, e.message()});
        } catch (const ErroEntrada &e) {
            desfeito();
            falhas.append({mat, e.mensagem()});
        } catch (...) {
            desfeito();
            m_bloco.limpa();
            // the employees done before keep their lines
            try {
                m_dm.Tran_Main->commitRetaining();
            } catch (const DbError &) {
            }
            throw;
        }
    }
    m_escritor.adiaGravacao(false);
    m_bloco.limpa();
    m_dm.Tran_Main->commitRetaining();
}

const QVector<LinhaComItem> *ExecucaoFolha::linhasPassadasLidas() const
{
    return m_doBloco ? &m_bloco.linhasPassadas(textoExecucao(m_dm.PS_Folha, "MAT")) : nullptr;
}

QList<QVariantList> ExecucaoFolha::doTomador(const LinhasPorEmpregado &t, const QString &mat) const
{
    const QList<QVariantList> &linhas = t.de(mat);
    if (m_e.tomador_atual.isEmpty())
        return linhas;
    const int c = t.coluna(QStringLiteral("COD_TOMADOR"));
    QList<QVariantList> r;
    for (const QVariantList &l : linhas)
        if (c >= 0 && l.at(c).toString().trimmed() == m_e.tomador_atual)
            r << l;
    return r;
}

void ExecucaoFolha::normaliza()
{
    Dataset *folha = m_dm.PS_Folha;
    auto poe = [folha](const char *coluna, const QVariant &v) {
        if (folha->state() == Dataset::State::Browse)
            folha->edit();
        folha->setValue(QLatin1String(coluna), v);
    };
    const QString sind = textoExecucao(folha, "CDSIND"), piso = textoExecucao(folha, "CDPISO");
    if (!textoExecucao(folha, "MSIND").isEmpty()
        && (sind.isEmpty() || sind == QLatin1String("00") || piso.isEmpty() || piso == QLatin1String("00")))
        poe("MSIND", QVariant());
    if (textoExecucao(folha, "TIPO_CONTR") <= QLatin1String("1") && textoExecucao(folha, "TIPO_CONTR") != QLatin1String("1"))
        poe("TIPO_CONTR", QStringLiteral("1"));
    const QString adesao = textoExecucao(folha, "TPADESAO");
    if (!adesao.isEmpty() && adesao != QLatin1String("0") && adesao != QLatin1String("1"))
        poe("TPADESAO", QVariant());
    Field *meses = folha->field(QStringLiteral("MESES_DURACAO"));
    if (!meses->isNull() && meses->asInteger() > 0 && meses->asInteger() <= 4)
        poe("MESES_DURACAO", meses->asInteger() * 30);
    const QString coda = textoExecucao(folha, "CODA");
    if (coda == QLatin1String("10"))
        poe("CODA", QStringLiteral("01"));
    else if (coda == QLatin1String("20"))
        poe("CODA", QStringLiteral("02"));
    if (folha->state() != Dataset::State::Browse) {
        folha->post();
        m_dm.Tran_Main->commitRetaining();
    }
}

bool ExecucaoFolha::salta(const ParametrosExecucao &p, const QSet<QString> &marcados) const
{
    Dataset *folha = m_dm.PS_Folha;
    const QDate demissao = folha->field(QStringLiteral("DEMISSAO"))->asDate();
    if (demissao.isValid() && demissao.toString(QStringLiteral("MM/yyyy")) == p.cp.trimmed()
        && !umDe(m_e.tipo_calc, {"R", "T"}))
        return true;
    return m_e.modo_calc != QLatin1String("T") && !marcados.contains(textoExecucao(folha, "MAT"));
}

QStringList ExecucaoFolha::tomadoresDoMes()
{
    Dataset *folha = m_dm.PS_Folha;
    Dataset *var = m_dm.OS_Variavel;
    const double horas = folha->field(QStringLiteral("QTD_SAL"))->asDouble();
    if (var->isOpen() && var->hasCurrentRow() && textoExecucao(var, "ENVIA") == QLatin1String("S") && horas > 179
        && horas < 193) {
        const int normal = m_e.mes_ini.daysInMonth() == 31 ? 192 : 180;
        if (horas != normal) {
            folha->edit();
            folha->setValue(QStringLiteral("QTD_SAL"), normal);
            folha->post();
        }
    }
    if (const QString mat = textoExecucao(folha, "MAT"); m_bloco.contem(mat))
        return m_bloco.tomadores(mat);
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select P_MOVIMENTACAO.cod_tomador from P_MOVIMENTACAO INNER JOIN P_Tomador "
                            "ON P_Tomador.cod_emp = P_MOVIMENTACAO.cod_emp "
                            "AND P_Tomador.cod_tomador = P_MOVIMENTACAO.cod_tomador "
                            "WHERE P_Tomador.cod_emp = :emp AND P_MOVIMENTACAO.mat = :mat "
                            "AND P_MOVIMENTACAO.cod_emp = :emp AND P_MOVIMENTACAO.datam BETWEEN :vmesi AND :vmesf "
                            "AND (P_Tomador.ativo is null OR P_Tomador.ativo <> 'N') "
                            "Group By P_MOVIMENTACAO.cod_tomador ORDER BY P_MOVIMENTACAO.cod_tomador"));
    q.setParams({{QStringLiteral("emp"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                 {QStringLiteral("mat"), textoExecucao(folha, "MAT")},
                 {QStringLiteral("vmesi"), inicioDoDia(m_e.mes_ini)},
                 {QStringLiteral("vmesf"), fimDoDia(m_e.mes_fim)}});
    QStringList tomadores;
    for (q.open(); !q.eof(); q.next())
        tomadores << q.value(0).toString().trimmed();
    return tomadores;
}

void ExecucaoFolha::carregaFilhos(const QString &mat)
{
    const QVariant emp = m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"));
    const QVariantMap chave = {{QStringLiteral("emp"), emp}, {QStringLiteral("mat"), mat}};
    auto abre = [&](Dataset *ds, const QString &sql, const LinhasPorEmpregado &lidas) {
        if (!m_doBloco) {
            kx::data::reabre(ds, {sql, chave});
            return;
        }
        ds->close();
        ds->setSelectSql(sql);
        ds->setParams(chave);
        openWithRows(*ds, lidas.colunas, lidas.de(mat));
    };
    abre(m_dm.PS_Depe, QStringLiteral("select * from P_DEPENDENTE where cod_emp = :emp AND mat = :mat"),
         m_bloco.dependentes);
    abre(m_dm.PS_Ferias,
         QStringLiteral("select * from P_FERIAS where cod_emp = :emp AND mat = :mat ORDER BY pfi DESC, dfi DESC"),
         m_bloco.ferias);
    abre(m_dm.PS_Afast, QStringLiteral("select * from P_AFASTAMENTO where cod_emp = :emp AND mat = :mat ORDER BY afi"),
         m_bloco.afastamentos);
    m_dm.PS_Afast->last();
    abre(m_dm.PS_2210_Acidente,
         QStringLiteral("select * from P_2210_ACIDENTE where cod_emp = :emp AND mat = :mat ORDER BY DTACID, ID"),
         m_bloco.acidentes);
}

void ExecucaoFolha::pisoDoSindicato()
{
    Dataset *folha = m_dm.PS_Folha;
    const QString sind = textoExecucao(folha, "CDSIND");
    if (sind.isEmpty())
        return;
    Dataset *piso = m_dm.OS_Piso;
    kx::data::reabre(piso, {QStringLiteral("select * from O_PISO WHERE cdsind = :s ORDER BY cdsind,cdpiso"),
                            {{QStringLiteral("s"), sind}}});
    piso->first();
    if (textoExecucao(folha, "MSIND") == QLatin1String("S"))
        piso->locate(QStringLiteral("CDPISO"), textoExecucao(folha, "CDPISO"));
    if (piso->hasCurrentRow() && textoExecucao(piso, "TIPOPG") == QLatin1String("H"))
        m_e.piso_hora = QStringLiteral("S");
}

void ExecucaoFolha::abreMovimento()
{
    QString sql = QStringLiteral("select * from P_MOVIMENTACAO where cod_emp = :emp AND mat = :mat");
    QVariantMap params = {{QStringLiteral("emp"), m_dm.OS_Empresas->value(QStringLiteral("COD_EMP"))},
                          {QStringLiteral("mat"), textoExecucao(m_dm.PS_Folha, "MAT")},
                          {QStringLiteral("ini"), inicioDoDia(m_e.mes_ini)},
                          {QStringLiteral("fim"), fimDoDia(m_e.mes_fim)}};
    if (!m_e.tomador_atual.isEmpty()) {
        sql += QStringLiteral(" AND cod_tomador = :tomador");
        params.insert(QStringLiteral("tomador"), m_e.tomador_atual);
    }
    sql += QStringLiteral(" AND datam >= :ini AND datam <= :fim ORDER BY codch, cod_id");
    if (!m_doBloco) {
        kx::data::reabre(m_dm.PS_Mov, {sql, params});
        return;
    }
    Dataset *mov = m_dm.PS_Mov;
    mov->close();
    mov->setSelectSql(sql);
    mov->setParams(params);
    openWithRows(*mov, m_bloco.movimento.colunas, doTomador(m_bloco.movimento, textoExecucao(m_dm.PS_Folha, "MAT")));
}

void ExecucaoFolha::passagem(const ParametrosExecucao &p)
{
    Dataset *folha = m_dm.PS_Folha;
    const QString mat = textoExecucao(folha, "MAT");
    datasDoMes(m_e, p.cp);
    m_e.impostos_do_mes = false;
    carregaFilhos(mat);
    pisoDoSindicato();
    abreMovimento();
    notaItensAusentes();
    m_e.salario_mes = m_e.salario_base = m_e.base_he = m_e.base_an = m_e.salario_adic = 0;
    m_passos.salarioDoMes(*this);

    QDate ate = m_e.mes_fim;
    if (m_e.tipo_calc == QLatin1String("F")) {
        const QDate d = dataDigitada(p.fimFerias);
        ate = QDate(d.year(), d.month(), d.daysInMonth());
    }
    m_e.mat_atual = mat;
    if (m_doBloco) {
        const QList<QVariantList> linhas = doTomador(m_bloco.proventos, mat);
        m_escritor.abreLinhasDoMes(ate, &m_bloco.proventos.colunas, &linhas);
    } else
        m_escritor.abreLinhasDoMes(ate);

    m_e.adiant_pagos = 0;
    m_e.base_fgts_resc = 0;
    m_e.base_he = 0;
    m_e.cd_fgts_causa = QStringLiteral("  ");

    if (m_e.tipo_calc == QLatin1String("F")) {
        // the averages window ends on the 15th of the month it started in
        m_e.media_fim = QDate(m_e.media_ini.year(), m_e.media_ini.month(), 15);
        m_e.media_ini = m_e.media_fim.addDays(-385);
        m_e.media_ini_txt = textoMesPrimeiro(m_e.media_ini);
        m_e.media_fim_txt = textoMesPrimeiro(m_e.media_fim);
    }
    if (umDe(m_e.tipo_calc, {"R", "T"})) {
        desconta_aviso = QStringLiteral("S");
        if (folha->field(QStringLiteral("AVISO"))->asString() == QLatin1String(" "))
            desconta_aviso = p.descontaAvisoSemAviso ? QStringLiteral("S") : QStringLiteral("N");
        const QVariant cd = m_dm.TS_Caf->isOpen()
                                ? m_dm.TS_Caf->lookup(QStringLiteral("COD_CAF"), {textoExecucao(folha, "CAUSA")},
                                                      QStringLiteral("CD_FGTS"))
                                : QVariant();
        if (!cd.isNull())
            m_e.cd_fgts_causa = cd.toString();
    }
    if (m_e.tipo_calc == QLatin1String("T")) {
        const QString nome = textoExecucao(folha, "EMPREGADO");
        QString diferenca;
        pergunta(nome, QStringLiteral("Entre com o valor da diferença do Salário Base:"), diferenca);
        QString data = kx::clock::today().toString(QStringLiteral("dd/MM/yyyy"));
        pergunta(nome, QStringLiteral("Confirme a data do pagamento:"), data);
        m_e.salario_resc_compl = m_e.salario_mes = numeroDigitado(diferenca);
        m_e.data_pagto = dataDigitada(data);
    }

    m_e.qtd_ferias_mes = 0;
    Dataset *fer = m_dm.PS_Ferias;
    for (fer->first(); !fer->eof(); fer->next()) {
        const QDate dfi = fer->field(QStringLiteral("DFI"))->asDate(), dff = fer->field(QStringLiteral("DFF"))->asDate();
        auto noMes = [this](const QDate &d) {
            return d.isValid() && d.year() == m_e.mes_ini.year() && d.month() == m_e.mes_ini.month();
        };
        if (noMes(dfi) || noMes(dff))
            ++m_e.qtd_ferias_mes;
    }

    m_escritor.removeLinhasAnteriores();
    calculaDiasTrabalhados(m_e, leDadosDoMes(m_dm));

    m_e.base_an = 0;
    m_e.em_calculo = QStringLiteral("S");
    if (m_e.tipo_calc == QLatin1String("T"))
        m_e.salario_mes = m_e.salario_resc_compl;
    Dataset *mov = m_dm.PS_Mov;
    ultimo_codch_mov.clear();
    if (!mov->isEmpty()) {
        mov->last();
        ultimo_codch_mov = textoExecucao(mov, "CODCH");
    }
    contaFaltas();
    m_e.media_total = m_e.total_faltas = m_e.base_inss = m_e.base_ir = m_e.base_inss_13 = m_e.total_inss = 0;
    // nothing of the employee before may reach this one's income tax or alimony
    m_e.valor_pensao = m_e.valor_sal_fam = 0;
    executaPassos();
}

void ExecucaoFolha::notaItensAusentes()
{
    if (!m_codigosItens) {
        m_codigosItens.emplace();
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select codch from P_PTRD"));
        for (q.open(); !q.eof(); q.next())
            m_codigosItens->insert(q.value(0).toString().trimmed());
    }
    QStringList faltam;
    Dataset *mov = m_dm.PS_Mov;
    for (mov->first(); !mov->eof(); mov->next()) {
        const QString codch = textoExecucao(mov, "CODCH");
        if (!codch.isEmpty() && !m_codigosItens->contains(codch) && !faltam.contains(codch))
            faltam << codch;
    }
    if (faltam.isEmpty())
        return;
    const QString mat = textoExecucao(m_dm.PS_Folha, "MAT");
    // a second pass of the same employee (another service taker) adds to his line
    if (!m_ausentes.isEmpty() && m_ausentes.last().mat == mat) {
        for (const QString &c : faltam)
            if (!m_ausentes.last().codigos.contains(c))
                m_ausentes.last().codigos << c;
        return;
    }
    m_ausentes.append({mat, textoExecucao(m_dm.PS_Folha, "EMPREGADO"), faltam});
}

QString mensagemItensAusentes(const QVector<ItensAusentes> &ausentes)
{
    QStringList linhas;
    for (const ItensAusentes &a : ausentes)
        linhas << QStringLiteral("%1 %2: %3").arg(a.mat, a.empregado, a.codigos.join(QStringLiteral(", ")));
    return QStringLiteral("Estes empregados têm lançamentos no mês com itens que não existem na Tabela de "
                          "Proventos; esses lançamentos não foram calculados, o resto sim:\n")
           + linhas.join(QLatin1Char('\n'))
           + QStringLiteral("\n\nCadastre os itens em Tabelas > Proventos (S-1010), ou use \"Atualiza Tabelas\" nos Índices "
                            "Mensais, e calcule de novo.");
}

void ExecucaoFolha::contaFaltas()
{
    m_e.qtd_faltas_mes = 0;
    tem_faltas = false;
    Dataset *mov = m_dm.PS_Mov;
    Dataset *ptrd = m_dm.PS_Ptrd;
    const QString mat = textoExecucao(m_dm.PS_Folha, "MAT");
    for (mov->first(); !mov->eof(); mov->next()) {
        const QDate d = mov->field(QStringLiteral("DATAM"))->asDate();
        if (d.year() != m_e.mes_ini.year() || d.month() != m_e.mes_ini.month() || textoExecucao(mov, "MAT") != mat)
            continue;
        const QVariantList item =
            ptrd->lookup(QStringLiteral("CODCH"), {textoExecucao(mov, "CODCH")}, QStringLiteral("GPROV;UN")).toList();
        if (item.size() != 2 || item.at(0).toString().trimmed() != QLatin1String("FA"))
            continue;
        const QString un = item.at(1).toString().trimmed();
        const double qtd = mov->field(QStringLiteral("QTD"))->asDouble();
        if (un == QLatin1String("D") || un == QLatin1String("V"))
            m_e.qtd_faltas_mes += qtd;
        else if (un == QLatin1String("H"))
            m_e.qtd_faltas_mes += qtd / 24;
        tem_faltas = true;
    }
}

void ExecucaoFolha::executaPassos()
{
    Dataset *folha = m_dm.PS_Folha;
    const QString &t = m_e.tipo_calc;
    const QString contrato = textoExecucao(folha, "TIPO_CONTR");
    const int cat = folha->field(QStringLiteral("CAT"))->asInteger();
    const QString causa = textoExecucao(folha, "CAUSA");

    if (umDe(t, {"A", "1", "2", "3", "4"}))
        m_passos.adiantamento(*this);
    else if (t == QLatin1String("B"))
        m_passos.diferencaSalarial(*this);
    else if (umDe(t, {"M", "R", "Q", "T"})) {
        m_passos.linhasTransportadas(*this);
        m_passos.avaliacao(*this);
        m_passos.fechamento(*this);
    }

    const bool rescisao = umDe(t, {"R", "T"});
    if (contrato != QLatin1String("4") && cat != 901
        && (umDe(t, {"D", "E"}) || adiant13_junto || (rescisao && causa != QLatin1String("20"))))
        m_passos.decimoTerceiro(*this);

    const QString ferProp = m_dm.OS_Variavel->isOpen() && m_dm.OS_Variavel->hasCurrentRow()
                                ? textoExecucao(m_dm.OS_Variavel, "CAL_FERIAS_PROP")
                                : QString();
    const bool intermitente = contrato == QLatin1String("4");
    if (!(rescisao && causa == QLatin1String("21"))
        && ((t == QLatin1String("F") && cat < 700 && !intermitente) || (t == QLatin1String("R") && !intermitente)
            || (t == QLatin1String("R") && intermitente && ferProp == QLatin1String("P"))
            || (t == QLatin1String("T") && !intermitente)))
        m_passos.ferias(*this);
}

} // namespace kx::payroll
