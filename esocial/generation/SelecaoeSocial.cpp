#include "esocial/generation/SelecaoeSocial.h"

#include "common/TextRoutines.h"
#include "data/UDados.h"
#include "esocial/generation/ArquivosGerados.h"
#include "esocial/generation/EmpregadoreSocial.h"
#include "esocial/generation/EstadoeSocial.h"
#include "esocial/generation/ListaChaves.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace kx::esocial {

namespace {

QDate primeiroDia(const QString &mesAno)
{
    return QDate::fromString(QStringLiteral("01/") + mesAno.trimmed(), QStringLiteral("dd/MM/yyyy"));
}

// The employee's CPF as the receipts keep it: digits only.
const char *const kCpfDigitos = "replace(replace(replace(P_FOLHA.CPF, '.', ''), '-', ''), ' ', '')";

// Columns of step lists joined with another table.
const char *const kColunasEmpregado =
    "P_FOLHA.MAT, P_FOLHA.EMPREGADO, P_FOLHA.ADMISSAO, P_FOLHA.DEMISSAO, P_FOLHA.CPF, P_FOLHA.PIS, P_FOLHA.NCTPS, "
    "P_FOLHA.CAT, P_FOLHA.DAT_NAS, P_FOLHA.ATIVO";

// A registration is active unless marked "N"; an unmarked one counts as active.
const char *const kAtivo = "coalesce(P_FOLHA.ATIVO, 'S') <> 'N'";

ConsultaSql comPeriodo(const ContextoSelecao &c, const QString &sql)
{
    return {sql, {{QStringLiteral("emp"), c.empresa},
                  {QStringLiteral("ini"), c.inicio()},
                  {QStringLiteral("fim"), c.fim()},
                  {QStringLiteral("cat"), 700}}};
}

// The employees with a dated row of another table in the competence.
ConsultaSql juntoDe(const ContextoSelecao &c, const QString &tabela, const QString &data)
{
    return comPeriodo(c, QStringLiteral("select %1, %2.%3 from P_FOLHA join %2 on P_FOLHA.COD_EMP = %2.COD_EMP "
                                        "and P_FOLHA.MAT = %2.MAT where P_FOLHA.COD_EMP = :emp and %2.%3 >= :ini "
                                        "and %2.%3 <= :fim and %4 and P_FOLHA.CAT < :cat order by P_FOLHA.EMPREGADO")
                             .arg(QLatin1String(kColunasEmpregado), tabela, data, QLatin1String(kAtivo)));
}

// Dismissed in the month of the earlier termination, when there is one.
QString alternativaAnterior(ContextoSelecao const &c, ConsultaSql &q, const QString &categoria)
{
    const QDate inicio = primeiroDia(PreparaSefip(c.cpInfPerAnt).isEmpty() ? QString() : c.cpInfPerAnt);
    if (!inicio.isValid())
        return {};
    q.params.insert(QStringLiteral("antIni"), inicio);
    q.params.insert(QStringLiteral("antFim"), QDate(inicio.year(), inicio.month(), inicio.daysInMonth()));
    return QStringLiteral(" or P_FOLHA.COD_EMP = :emp and %1 and P_FOLHA.DEMISSAO >= :antIni and P_FOLHA.DEMISSAO "
                          "<= :antFim and P_FOLHA.ADMISSAO <= :antFim%2")
        .arg(QLatin1String(kAtivo), categoria);
}

// Only the values its text names: an unused one is refused by the database layer.
ConsultaSql soUsados(ConsultaSql q)
{
    for (auto it = q.params.begin(); it != q.params.end();) {
        if (q.sql.contains(QRegularExpression(QLatin1Char(':') + it.key() + QStringLiteral("\\b"))))
            ++it;
        else
            it = q.params.erase(it);
    }
    return q;
}

} // namespace

ConsultaSql empregadosDoEvento(const QString &evento, const ContextoSelecao &c);
ConsultaSql empregados2190(const ContextoSelecao &c, bool inclusao);

ConsultaSql consultaEmpregados2190(const ContextoSelecao &c, bool inclusao)
{
    return soUsados(empregados2190(c, inclusao));
}

ConsultaSql consultaEmpregados(const QString &evento, const ContextoSelecao &c)
{
    return soUsados(empregadosDoEvento(evento, c));
}

QDate ContextoSelecao::inicio() const
{
    return primeiroDia(cp);
}

QDate ContextoSelecao::fim() const
{
    const QDate d = inicio();
    return d.isValid() ? QDate(d.year(), d.month(), d.daysInMonth()) : QDate();
}

QDate ContextoSelecao::fimAnterior() const
{
    return inicio().addDays(-1);
}

ConsultaSql consultaItensUsados(const ContextoSelecao &c)
{
    const QDate ate(c.hoje.year(), c.hoje.month(), 1);
    const QDate antes = c.hoje.addDays(-365);
    return {QStringLiteral("select CODCH from P_PROVENTOS where COD_EMP = :emp and DATAP <= :ate and DATAP >= :de "
                           "group by CODCH"),
            {{QStringLiteral("emp"), c.empresa},
             {QStringLiteral("ate"), ate},
             {QStringLiteral("de"), QDate(antes.year(), antes.month(), 1)}}};
}

QStringList rubricasEnviadas(TDM &dm, const ContextoSelecao &c)
{
    const QString filial = filialDoDocumento(c.cpfCnpj);
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select IDENTIFICADOR from P_ENVIO_ESOCIAL where COD_EMP = :emp and TIPO_EVENTO = 'S-1010'"));
    q.setParam(QStringLiteral("emp"), c.empresa);
    QStringList codigos;
    for (q.open(); !q.eof(); q.next()) {
        const QString enviado = q.asString(QStringLiteral("IDENTIFICADOR")).trimmed();
        // A branch sends its codes with its suffix: only those are its own.
        if (filial.isEmpty()) {
            if (!enviado.contains(QLatin1Char('-')))
                codigos << enviado;
        }
        else if (enviado.endsWith(QLatin1Char('-') + filial))
            codigos << enviado.chopped(filial.size() + 1);
    }
    return codigos;
}

ConsultaSql consultaRubricas(const ContextoSelecao &c, bool rendimentos, bool inclusao, const QStringList &enviadas)
{
    ConsultaSql q{QStringLiteral("select * from P_PTRD where ")
                      + (rendimentos ? QStringLiteral("RD = 'R'") : inclusao ? QStringLiteral("RD <> 'R'") : QStringLiteral("RD = 'D'")),
                  {}};
    if (inclusao || !c.semFiltro) {
        QStringList nomes;
        for (int i = 0; i < enviadas.size(); ++i) {
            nomes << QStringLiteral("cast(:c%1 as varchar(40))").arg(i);
            q.params.insert(QStringLiteral("c%1").arg(i), enviadas[i]);
        }
        const QString lista = nomes.join(QStringLiteral(", "));
        if (inclusao && !nomes.isEmpty())
            q.sql += QStringLiteral(" and CODCH not in (%1)").arg(lista);
        else if (!inclusao)
            q.sql += nomes.isEmpty() ? QStringLiteral(" and 1 = 0") : QStringLiteral(" and CODCH in (%1)").arg(lista);
    }
    q.sql += QStringLiteral(" order by CODCH");
    return q;
}

ConsultaSql consultaLotacoes(const ContextoSelecao &c)
{
    return {QStringLiteral("select * from O_LOTACAO where COD_EMP = :emp order by CODLOTACAO"),
            {{QStringLiteral("emp"), c.empresa}}};
}

ConsultaSql consultaTomadores(const ContextoSelecao &c)
{
    return {QStringLiteral("select * from P_TOMADOR where COD_EMP = :emp order by COD_TOMADOR"),
            {{QStringLiteral("emp"), c.empresa}}};
}

ConsultaSql empregados2190(const ContextoSelecao &c, bool inclusao)
{
    const QString recebido =
        QStringLiteral("(coalesce(trim(P_FOLHA.RECIBO_ESOCIAL), '') <> '' or exists (select 1 from P_ENVIO_ESOCIAL r "
                       "where r.COD_EMP = P_FOLHA.COD_EMP and r.TIPO_EVENTO = 'S-2190' and r.IDENTIFICADOR = %1))")
            .arg(QLatin1String(kCpfDigitos));
    if (!inclusao)
        return comPeriodo(c, QStringLiteral("select * from P_FOLHA where P_FOLHA.COD_EMP = :emp and %1 "
                                            "order by P_FOLHA.EMPREGADO")
                                 .arg(recebido));
    QString sql = QStringLiteral("select * from P_FOLHA where P_FOLHA.COD_EMP = :emp and %1").arg(QLatin1String(kAtivo));
    if (!c.comDemitidos)
        sql += QStringLiteral(" and P_FOLHA.DEMISSAO is null");
    sql += QStringLiteral(" and P_FOLHA.ADMISSAO <= :fim and P_FOLHA.CAT < :cat");
    if (!c.semFiltro)
        sql += QStringLiteral(" and not ") + recebido;
    return comPeriodo(c, sql + QStringLiteral(" order by P_FOLHA.EMPREGADO"));
}

ConsultaSql empregadosDoEvento(const QString &evento, const ContextoSelecao &c)
{
    const QString ativo = QLatin1String(kAtivo);
    if (evento == QLatin1String("S-2200") || evento == QLatin1String("S-2205")) {
        QString sql = QStringLiteral("select * from P_FOLHA where P_FOLHA.COD_EMP = :emp and %1").arg(ativo);
        if (evento == QLatin1String("S-2205") || !c.comDemitidos)
            sql += QStringLiteral(" and P_FOLHA.DEMISSAO is null");
        return comPeriodo(c, sql + QStringLiteral(" and P_FOLHA.CAT < :cat and P_FOLHA.ADMISSAO <= :fim "
                                                  "order by P_FOLHA.EMPREGADO"));
    }
    if (evento == QLatin1String("S-2206"))
        return juntoDe(c, QStringLiteral("P_SBASE"), QStringLiteral("DATA"));
    if (evento == QLatin1String("S-2210"))
        return juntoDe(c, QStringLiteral("P_2210_ACIDENTE"), QStringLiteral("DTACID"));
    if (evento == QLatin1String("S-2220"))
        return juntoDe(c, QStringLiteral("P_2220_SAUDE"), QStringLiteral("DTASO"));
    if (evento == QLatin1String("S-2230"))
        return juntoDe(c, QStringLiteral("P_FERIAS"), QStringLiteral("DFI"));
    if (evento == QLatin1String("S-2240"))
        return comPeriodo(
            c, QStringLiteral("select %1, A.DTINICONDICAO, A.DTFIMCONDICAO, A.CODAGNOC from P_FOLHA join P_2240_AGNOCIVO A "
                              "on P_FOLHA.COD_EMP = A.COD_EMP and P_FOLHA.MAT = A.MAT where P_FOLHA.COD_EMP = :emp "
                              "and %2 and P_FOLHA.CAT < :cat and (A.DTINICONDICAO >= :ini and A.DTINICONDICAO <= :fim "
                              "or A.DTFIMCONDICAO >= :ini and A.DTFIMCONDICAO <= :fim) order by P_FOLHA.EMPREGADO")
                   .arg(QLatin1String(kColunasEmpregado), ativo));
    if (evento == QLatin1String("S-2299") || evento == QLatin1String("S-2399")) {
        const QString categoria =
            evento == QLatin1String("S-2299") ? QStringLiteral(" and P_FOLHA.CAT < :cat") : QStringLiteral(" and P_FOLHA.CAT > :cat");
        ConsultaSql q = comPeriodo(c, {});
        q.sql = QStringLiteral("select * from P_FOLHA where P_FOLHA.COD_EMP = :emp and %1 and P_FOLHA.DEMISSAO >= :ini "
                               "and P_FOLHA.DEMISSAO <= :fim%2 or P_FOLHA.COD_EMP = :emp and %1 and P_FOLHA.DTAVISO >= "
                               ":ini and P_FOLHA.DTAVISO <= :fim%2")
                    .arg(ativo, categoria);
        if (evento == QLatin1String("S-2299"))
            q.sql += alternativaAnterior(c, q, categoria);
        q.sql += QStringLiteral(" order by P_FOLHA.EMPREGADO");
        return q;
    }
    if (evento == QLatin1String("S-2300") || evento == QLatin1String("S-2306")) {
        QString sql = QStringLiteral("select * from P_FOLHA where P_FOLHA.COD_EMP = :emp and %1 and P_FOLHA.DEMISSAO is "
                                     "null and P_FOLHA.ADMISSAO <= :fim and P_FOLHA.CAT > :cat")
                          .arg(ativo);
        ConsultaSql q = comPeriodo(c, {});
        if (!c.semFiltro) {
            sql += QStringLiteral(" and not exists (select 1 from P_ENVIO_ESOCIAL r where r.COD_EMP = P_FOLHA.COD_EMP and "
                                  "r.TIPO_EVENTO = :evento and r.IDENTIFICADOR = %1")
                       .arg(QLatin1String(kCpfDigitos));
            // A change is sent again each month; an admission once.
            if (evento == QLatin1String("S-2306"))
                sql += QStringLiteral(" and r.DATA_EVENTO >= :ini and r.DATA_EVENTO <= :fim");
            sql += QLatin1Char(')');
            q.params.insert(QStringLiteral("evento"), evento);
        }
        q.sql = sql + QStringLiteral(" order by P_FOLHA.EMPREGADO");
        return q;
    }
    if (evento == QLatin1String("S-1200") || evento == QLatin1String("S-1210")) {
        ConsultaSql q = comPeriodo(c, {});
        q.params.insert(QStringLiteral("fimAnt"), c.fimAnterior());
        q.sql = QStringLiteral("select * from P_FOLHA where P_FOLHA.COD_EMP = :emp and %1 and P_FOLHA.DEMISSAO is null "
                               "and P_FOLHA.ADMISSAO <= :fim or P_FOLHA.COD_EMP = :emp and %1 and P_FOLHA.DEMISSAO >= "
                               ":fimAnt and P_FOLHA.ADMISSAO <= :fim")
                    .arg(ativo);
        q.sql += alternativaAnterior(c, q, QString());
        q.sql += QStringLiteral(" order by P_FOLHA.EMPREGADO");
        return q;
    }
    return {QStringLiteral("select * from P_FOLHA where 1 = 0"), {}};
}

ConsultaSql consultaAfastamentos(const ContextoSelecao &c)
{
    ConsultaSql q = comPeriodo(c, QStringLiteral("select P_FOLHA.MAT, P_FOLHA.EMPREGADO, P_FOLHA.ADMISSAO, P_FOLHA.CPF, P_FOLHA.PIS, "
                                        "P_FOLHA.NCTPS, P_FOLHA.CAT, P_FOLHA.DAT_NAS, P_FOLHA.ATIVO, A.AFI, A.AFF, "
                                        "A.CODMOTAFAST, (select cast(substring(M.DESCRICAO from 1 for 30) as varchar(30)) "
                                        "from T_MOTIVOS_AFAST M where M.COD_MOTAFA = A.CODMOTAFAST) as DESCMOTIVO "
                                        "from P_FOLHA join P_AFASTAMENTO A on P_FOLHA.COD_EMP = A.COD_EMP and "
                                        "P_FOLHA.MAT = A.MAT where P_FOLHA.COD_EMP = :emp and %1 and (A.AFI >= :ini "
                                        "and A.AFI <= :fim or A.AFF >= :ini and A.AFF <= :fim) "
                                        "order by P_FOLHA.EMPREGADO")
                             .arg(QLatin1String(kAtivo)));
    return soUsados(q); // leaves of every category
}

ConsultaSql consultaRecibosDoPeriodo(const QString &evento, const ContextoSelecao &c)
{
    const bool decimo = evento == QLatin1String("S-1200") && c.decimoTerceiro;
    return {QStringLiteral("select MAT from P_ENVIO_ESOCIAL where COD_EMP = :emp and TIPO_EVENTO = :evento and "
                           "IDENTIFICADOR = :ident"),
            {{QStringLiteral("emp"), c.empresa},
             {QStringLiteral("evento"), evento},
             {QStringLiteral("ident"), identificadorDaCompetencia(c.cp, decimo)}}};
}

ConsultaSql consultaRecibosParaExclusao(const QString &evento, const ContextoSelecao &c)
{
    ConsultaSql q{QStringLiteral("select * from P_ENVIO_ESOCIAL where COD_EMP = :emp and TIPO_EVENTO = :evento"),
                  {{QStringLiteral("emp"), c.empresa}, {QStringLiteral("evento"), evento}}};
    if (evento.startsWith(QLatin1String("S-12"))) {
        q.sql += QStringLiteral(" and IDENTIFICADOR = :ident");
        q.params.insert(QStringLiteral("ident"), identificadorDaCompetencia(c.cp, c.decimoTerceiro));
    }
    q.sql += QStringLiteral(" order by DATA_EVENTO, HORA_EVENTO, TIPO_EVENTO, PROTOCOLO");
    return q;
}

const QStringList &eventosExcluiveis()
{
    static const QStringList eventos = {
        QStringLiteral("S-2190 - Admissão de Trabalhador - Registro Preliminar"),
        QStringLiteral("S-2200 - Evento Admissão"),
        QStringLiteral("S-2205 - Alteração de Dados Cadastrais do Trabalhador"),
        QStringLiteral("S-2206 - Alteração do Contrato de Trabalho"),
        QStringLiteral("S-2210 - Comunicação de Acidente de Trabalho"),
        QStringLiteral("S-2220 - Monitoramento da Saúde do Trabalhador"),
        QStringLiteral("S-2230 - Afastamento Temporário"),
        QStringLiteral("S-2240 - Condições Ambientais do Trabalho - Fatores de Risco"),
        QStringLiteral("S-2241 - Insalubridade, Periculosidade e Aposentadoria Especial"),
        QStringLiteral("S-2250 - Aviso Prévio"),
        QStringLiteral("S-2299 - Desligamento"),
        QStringLiteral("S-2300 - Trabalhador sem vinculo de Emprego (Início)"),
        QStringLiteral("S-2306 - Trabalhador sem vinculo de Emprego (Alteração)"),
        QStringLiteral("S-2399 - Trabalhador sem vinculo de Emprego (Término)"),
        QStringLiteral("S-1200 - Remuneração do Trabalhador"),
        QStringLiteral("S-1210 - Pagamentos de Rendimentos do Trabalho"),
        QStringLiteral("S-1280 - Informações Complementares aos Eventos Periódicos "),
        QStringLiteral("S-1300 - Contribuição Sindical Patronal")};
    return eventos;
}

bool listaVazia(TDM &dm, const ConsultaSql &consulta)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    q.open();
    return q.eof();
}

bool semLotes(TDM &dm, int empresa, const QString &evento)
{
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select count(*) from P_EVENTO_ESOCIAL where COD_EMP = :emp and TIPO_EVENTO = :evento"));
    q.setParam(QStringLiteral("emp"), empresa);
    q.setParam(QStringLiteral("evento"), evento);
    q.open();
    return q.value(0).toInt() == 0;
}

EntradasS3000 entradasDeExclusao(TDM &dm, int empresa, const QString &evento, const QList<ReciboParaExclusao> &recibos)
{
    EntradasS3000 r;
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("select CPF, PIS from P_FOLHA where COD_EMP = :emp and MAT = :mat"));
    for (const ReciboParaExclusao &recibo : recibos) {
        const QString mat = recibo.mat.trimmed().isEmpty() ? recibo.identificador.left(5).trimmed() : recibo.mat.trimmed();
        q.close();
        q.setParam(QStringLiteral("emp"), empresa);
        q.setParam(QStringLiteral("mat"), mat);
        q.open();
        QString cpf, pis;
        if (!q.eof()) {
            cpf = q.asString(QStringLiteral("CPF"));
            pis = q.asString(QStringLiteral("PIS"));
        } else if (evento != QLatin1String("S-1280")) {
            // Every ticked receipt is checked before any goes in.
            return {{}, QStringLiteral("Informações do empregado para evento selecionado não encontradas!\r\nMatrícula: ")
                            + recibo.mat};
        }
        r.entradas += entradaS3000(evento, recibo.numero, cpf, pis);
    }
    return r;
}

} // namespace kx::esocial
