#include "office/CalculoRecibo.h"

#include "common/NumberWords.h"
#include "common/TextRoutines.h"
#include "data/ComandosSql.h"
#include "data/DeletionLog.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "payroll/ContribuicaoInss.h"
#include "payroll/ImpostoRenda.h"
#include "payroll/TributosFolha.h"
#include "platform/db/Dataset.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>
#include <QSet>

#include <algorithm>

namespace kx::office {

using kx::payroll::FaixaTabela;
using kx::ui::dialogs;
using kx::ui::MessageKind;

namespace {

using kx::data::executa;
using kx::data::primeiro;
using kx::payroll::fimDoDia;
using kx::payroll::inicioDoDia;

QString itemDoGrupo(TDM &dm, const char *grupo, const char *padrao)
{
    const QString c = kx::payroll::primeiraRubrica(dm, QLatin1String(grupo));
    return c.isEmpty() ? QLatin1String(padrao) : c;
}

} // namespace

CalculoRecibo::CalculoRecibo(TDM &dm)
    : m_dm(dm)
{
}

void CalculoRecibo::novoRecibo()
{
    m_chave.clear();
    m_entradas.clear();
    m_linhas.clear();
}

QString CalculoRecibo::matriculaDoRecibo(const Recibo &r)
{
    if (r.pagina == PaginaRecibo::ProLabore)
        return r.codSocio > 0 ? StrZero(QString::number(r.codSocio), 5) : QString();
    return Right(SoDigitos(r.pisNit), 5);
}

QString CalculoRecibo::itemDoRecibo(const Recibo &r)
{
    if (r.pagina == PaginaRecibo::ProLabore)
        return QStringLiteral("108");
    return r.frete ? QStringLiteral("113") : QStringLiteral("110");
}

std::optional<PessoaFolha> CalculoRecibo::localizaPessoa(int codEmp, const Recibo &r) const
{
    const QString nome = r.nome.trimmed().toUpper();
    const QString pis = SoDigitos(r.pisNit);
    const QString mat = matriculaDoRecibo(r);
    if (nome.isEmpty() || pis.isEmpty())
        return std::nullopt;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select MAT, EMPREGADO, PIS, CAT from P_FOLHA where COD_EMP = :emp "
                            "and (MAT = :mat or upper(trim(EMPREGADO)) = :nome) order by MAT"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("mat"), mat);
    q.setParam(QStringLiteral("nome"), nome);
    std::optional<PessoaFolha> porNome;
    for (q.open(); !q.eof(); q.next()) {
        const PessoaFolha p{q.asString(QStringLiteral("MAT")), q.asString(QStringLiteral("EMPREGADO")).trimmed(),
                            q.isNull(QStringLiteral("CAT")) ? 0 : q.asInteger(QStringLiteral("CAT"))};
        if (!mat.isEmpty() && p.mat == mat && SoDigitos(q.asString(QStringLiteral("PIS"))) == pis)
            return p;
        if (!porNome && p.nome.toUpper() == nome)
            porNome = p;
    }
    return porNome;
}

QDate CalculoRecibo::vencimentoHonorario(const PeriodoRecibo &p, int diaCobranca)
{
    if (diaCobranca <= 0)
        return p.inicio.addDays(5);
    const QDate seguinte = p.inicio.addMonths(1);
    return QDate(seguinte.year(), seguinte.month(), std::min(diaCobranca, seguinte.daysInMonth()));
}

CalculoRecibo::Lancados CalculoRecibo::lancadosNoMes(int codEmp, const QString &mat, const QString &item,
                                                     const PeriodoRecibo &p) const
{
    Lancados l;
    if (mat.isEmpty())
        return l;
    const QString ia = itemDoGrupo(m_dm, "IA", "501");
    const QString ir = itemDoGrupo(m_dm, "IR", "550");
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select COD_ID, CODCH, COMP, VALOR from P_PROVENTOS where COD_EMP = :emp and MAT = :mat "
                            "and DATAP >= :ini and DATAP <= :fim and VALOR > 0"));
    q.setParam(QStringLiteral("emp"), codEmp);
    q.setParam(QStringLiteral("mat"), mat);
    q.setParam(QStringLiteral("ini"), inicioDoDia(p.inicio));
    q.setParam(QStringLiteral("fim"), fimDoDia(p.fim));
    for (q.open(); !q.eof(); q.next()) {
        if (m_linhas.contains(q.asLargeInt(QStringLiteral("COD_ID"))))
            continue; // this receipt's own, about to be replaced
        const QString codch = q.asString(QStringLiteral("CODCH")).trimmed();
        const Money valor = Money::of(q.asDouble(QStringLiteral("VALOR")));
        const bool semComp = q.asString(QStringLiteral("COMP")).trimmed().isEmpty();
        if (codch == item)
            l.rendimento += valor;
        else if (codch == ia && semComp)
            l.retencao += valor;
        else if (codch == ia)
            l.terceiros += valor;
        else if (codch == ir)
            l.irrf += valor;
    }
    return l;
}

void CalculoRecibo::escreveDesconto(Recibo &r, const QString &prefixo, const QString &texto, Money valor) const
{
    for (LinhaDesconto &d : r.descontos) {
        if (d.valor <= Money() || d.descricao.left(8) == prefixo) {
            d.descricao = texto;
            d.valor = valor;
            return;
        }
    }
}

bool CalculoRecibo::calcula(Recibo &r, const PeriodoRecibo &p, int codEmp)
{
    int dependentes = 0;
    if (!r.dependentes.trimmed().isEmpty()) {
        const std::optional<int> n = kx::ui::inteiroDigitado(r.dependentes);
        if (!n)
            return false;
        dependentes = *n;
    }

    m_ret = {};
    m_receber.reset();
    Money total;
    for (const Money &v : r.rendimentos)
        total += v;

    std::optional<Lancamento> lancamento;
    if (total > Money()) {
        const std::optional<PessoaFolha> pessoa = localizaPessoa(codEmp, r);
        const QString item = itemDoRecibo(r);
        const QString mat = pessoa ? pessoa->mat : QString();
        // The receipt is the same while its payee, month and item are: the
        // person may have been registered by its first calculation.
        const QString chave = QStringLiteral("%1|%2|%3|%4|%5")
                                  .arg(codEmp)
                                  .arg(matriculaDoRecibo(r), r.nome.trimmed().toUpper(), p.inicioSql, item);
        if (chave != m_chave)
            novoRecibo();
        m_chave = chave;
        const Lancados lancados =
            pessoa && !pessoa->empregado() ? lancadosNoMes(codEmp, mat, item, p) : Lancados{};

        kx::payroll::abreTabelasDoMes(m_dm, p.inicio, p.fim);
        const QVector<FaixaTabela> inss = kx::payroll::faixasDoMes(m_dm.TS_Inss);
        const QVector<FaixaTabela> irrf = kx::payroll::faixasDoMes(m_dm.TS_Irrf);

        m_ret.baseInss = r.frete ? Money::of(kx::payroll::baseInssFrete(total.toDouble())) : total;
        if (r.descontaInss && !inss.isEmpty()) {
            m_ret.retencao = Money::of(kx::payroll::contribuicaoIndividual(inss, m_ret.baseInss.toDouble(), 11,
                                                                           lancados.retencao.toDouble()))
                                 .rounded();
            if (m_ret.retencao > Money())
                escreveDesconto(r, QStringLiteral("INSS RET"), QStringLiteral("INSS RETENCAO 11%"), m_ret.retencao);
            if (r.frete) {
                m_ret.terceiros = Money::of(kx::payroll::terceirosFrete(m_ret.baseInss.toDouble()));
                if (m_ret.terceiros > Money())
                    escreveDesconto(r, QStringLiteral("INSS TER"), QStringLiteral("INSS TERCEIROS 2,5%"),
                                    m_ret.terceiros);
            }
        }

        if (!irrf.isEmpty()) {
            const Money renda = r.frete ? Money::of(kx::payroll::baseIrrfFrete((total + lancados.rendimento).toDouble()))
                                        : total + lancados.rendimento;
            Money base = renda - m_ret.retencao - lancados.retencao;
            const QVariant vdir = primeiro(m_dm, QStringLiteral("select VDIR from O_IM where MES = :mes and ANO = :ano"),
                                          {{QStringLiteral("mes"), p.inicio.month()},
                                           {QStringLiteral("ano"), p.inicio.year()}});
            if (vdir.toDouble() > 0 && dependentes > 0)
                base -= Money::of(vdir.toDouble()) * dependentes;
            m_ret.baseIrrf = base;
            const kx::payroll::ImpostoCalculado imposto =
                kx::payroll::impostoDoMes(irrf, base.toDouble(), renda.toDouble(), p.inicio,
                                          kx::payroll::reducaoDoMes(m_dm, p.inicio, p.fim));
            const Money doMes = kx::payroll::retencaoDispensada(imposto.valor) ? Money() : Money::of(imposto.valor);
            const Money aReter = doMes - lancados.irrf;
            if (aReter > Money()) {
                m_ret.irrf = aReter;
                m_ret.aliquotaIrrf = imposto.referencia;
                escreveDesconto(r, QStringLiteral("IR na Fo"), QStringLiteral("IR na Fonte ") + imposto.referencia,
                                m_ret.irrf);
            }
        }

        if (r.descontaInss)
            lancamento = preparaLancamento(r, codEmp, pessoa);
    }

    r.totalRendimentos = total;
    r.totalDescontos = Money();
    for (const LinhaDesconto &d : r.descontos)
        r.totalDescontos += d.valor;
    r.liquido = r.totalRendimentos - r.totalDescontos;

    const bool receber = r.pagina == PaginaRecibo::Honorario && r.liquido > Money();
    if (lancamento || receber) {
        QStringList log;
        const QList<qint64> entradas = m_entradas, linhas = m_linhas;
        try {
            kx::data::inSavepointRetried(m_dm.DB_Main, m_dm.Tran_Main, QStringLiteral("KX_RECIBO"), 20, 100, [&] {
                log.clear();
                m_entradas = entradas;
                m_linhas = linhas;
                if (lancamento)
                    lancaNaFolha(r, p, codEmp, *lancamento, log);
                if (receber)
                    gravaReceber(r, p, codEmp);
            });
            m_dm.Tran_Main->commitRetaining();
        } catch (...) {
            m_entradas = entradas;
            m_linhas = linhas;
            m_receber.reset();
            throw;
        }
        if (!log.isEmpty())
            kx::data::appendCommittedLogLines(m_dm.logFilePath(), log);
    }

    if (r.liquido > Money()) {
        r.extenso = extenso(r.liquido.centavos());
        if (r.extenso.startsWith(QLatin1String(" e ")))
            r.extenso = r.extenso.mid(3);
    }

    if (r.frete) {
        r.adiantamento = -1;
        for (int i : {3, 4}) {
            LinhaDesconto &d = r.descontos[i];
            if (d.valor <= Money() || d.descricao.trimmed().isEmpty()) {
                d.descricao = QStringLiteral("ADIANTAMENTO ");
                r.adiantamento = i;
                break;
            }
        }
        r.titulo = QStringLiteral("Recibo/Ordem de Pagamento");
    }
    return true;
}

std::optional<CalculoRecibo::Lancamento> CalculoRecibo::preparaLancamento(const Recibo &r, int codEmp,
                                                                            const std::optional<PessoaFolha> &pessoa)
{
    const QString nome = r.nome.trimmed().toUpper();
    if (nome.isEmpty() || SoDigitos(r.pisNit).isEmpty()) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Sem o nome e o PIS/NIT do favorecido o recibo não é lançado na Folha de "
                                         "Pagamento."));
        return std::nullopt;
    }
    if (r.pagina == PaginaRecibo::ProLabore && r.codSocio <= 0) {
        dialogs().message(MessageKind::Warning,
                          QStringLiteral("Escolha o sócio para lançar o pró-labore na Folha de Pagamento."));
        return std::nullopt;
    }
    if (pessoa && pessoa->empregado()) {
        dialogs().message(MessageKind::Warning,
                          nome + QStringLiteral(" é empregado da empresa (matrícula ") + pessoa->mat
                              + QStringLiteral("): o recibo não é lançado na Folha de Pagamento."));
        return std::nullopt;
    }
    bool sim = false;
    if (!pessoa) {
        QString quem = QStringLiteral("O Autonomo ");
        if (r.pagina == PaginaRecibo::Honorario)
            quem = QStringLiteral("O Contador ");
        else if (r.pagina == PaginaRecibo::ProLabore)
            quem = QStringLiteral("O Sócio ");
        sim = dialogs().confirm(quem + nome + QStringLiteral(" não está na Folha de Pagamento, deseja anexar ? "));
    }
    // The freight question decides for a person already registered too.
    if (r.frete)
        sim = dialogs().confirm(QStringLiteral("O Autonomo ") + nome
                                + QStringLiteral(" possui frete, deseja anexar na folha ? "));
    else if (pessoa)
        sim = true;
    if (!sim)
        return std::nullopt;
    if (pessoa)
        return Lancamento{false, *pessoa};
    const QString mat = matriculaLivre(codEmp, matriculaDoRecibo(r));
    return Lancamento{true, {mat, r.nome.trimmed(), 0}};
}

QString CalculoRecibo::matriculaLivre(int codEmp, const QString &proposta) const
{
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select MAT from P_FOLHA where COD_EMP = :emp"));
    q.setParam(QStringLiteral("emp"), codEmp);
    QSet<QString> usadas;
    int maior = 0;
    for (q.open(); !q.eof(); q.next()) {
        const QString m = q.asString(QStringLiteral("MAT")).trimmed();
        usadas.insert(m);
        bool ok = false;
        const int n = m.toInt(&ok);
        if (ok)
            maior = std::max(maior, n);
    }
    if (!proposta.isEmpty() && !usadas.contains(proposta))
        return proposta;
    // Another person holds the number: the one after the greatest.
    return StrZero(QString::number(maior + 1), 5);
}

void CalculoRecibo::lancaNaFolha(Recibo &r, const PeriodoRecibo &p, int codEmp, const Lancamento &l, QStringList &log)
{
    static const QString DescritivoLinha =
        QStringLiteral("select DESCRICAO from P_PTRD where CODCH = :codch");
    const QString item = itemDoRecibo(r);
    const QDateTime dia = inicioDoDia(p.fim);
    QString mat = l.pessoa.mat;

    if (l.novaPessoa) {
        static const struct
        {
            PaginaRecibo pagina;
            bool frete;
            int cat;
            const char *cargo;
            const char *cbo;
        } cargos[] = {{PaginaRecibo::Honorario, false, 701, "CONTADOR", "2522-10"},
                      {PaginaRecibo::ProLabore, false, 722, "ADMINISTRADOR", "1421-05"},
                      {PaginaRecibo::RpaFrete, true, 712, "AUTONOMO", "3421-20"},
                      {PaginaRecibo::RpaFrete, false, 701, "AUTONOMO", "2521-05"},
                      {PaginaRecibo::Avulso, false, 701, "AUTONOMO", "2521-05"}};
        int cat = 701;
        QString cargo = QStringLiteral("AUTONOMO"), cbo = QStringLiteral("2521-05");
        for (const auto &c : cargos)
            if (c.pagina == r.pagina && (r.pagina != PaginaRecibo::RpaFrete || c.frete == r.frete)) {
                cat = c.cat;
                cargo = QLatin1String(c.cargo);
                cbo = QLatin1String(c.cbo);
                break;
            }
        executa(m_dm,
                QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, PIS, CPF, ATIVO, DFISICO, MSIND, "
                               "SINDICALIZADO, QTD_SAL, COD_SALARIO, PPP_BRPDH, CAT, CARGO, CBO, COD_USUARIO) values "
                               "(:emp, :mat, :nome, :admissao, :pis, :cpf, 'S', '2', 'N', 'N', 220, 'M', 'N', :cat, "
                               ":cargo, :cbo, :usu)"),
                {{QStringLiteral("emp"), codEmp},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("nome"), r.nome.trimmed().left(70)},
                 {QStringLiteral("admissao"), inicioDoDia(p.inicio)},
                 {QStringLiteral("pis"), r.pisNit.trimmed().left(14)},
                 {QStringLiteral("cpf"), r.inscricao.trimmed().left(14)},
                 {QStringLiteral("cat"), cat},
                 {QStringLiteral("cargo"), cargo},
                 {QStringLiteral("cbo"), cbo},
                 {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)}});
    } else {
        // Two desks posting to one person take turns: the month's lines and
        // the freight numbers are read and written by one at a time.
        primeiro(m_dm, QStringLiteral("select MAT from P_FOLHA where COD_EMP = :emp and MAT = :mat with lock"),
                {{QStringLiteral("emp"), codEmp}, {QStringLiteral("mat"), mat}});
    }

    // This receipt's earlier posting goes; the person's other lines stay.
    for (const qint64 id : std::as_const(m_entradas))
        executa(m_dm, QStringLiteral("delete from P_MOVIMENTACAO where COD_ID = :id"), {{QStringLiteral("id"), id}});
    for (const qint64 id : std::as_const(m_linhas)) {
        const QVariant codch = primeiro(m_dm, QStringLiteral("select CODCH from P_PROVENTOS where COD_ID = :id"),
                                       {{QStringLiteral("id"), id}});
        if (codch.isNull())
            continue;
        executa(m_dm, QStringLiteral("delete from P_PROVENTOS where COD_ID = :id"), {{QStringLiteral("id"), id}});
        const QString descricao = primeiro(m_dm, DescritivoLinha, {{QStringLiteral("codch"), codch}}).toString();
        log << kx::data::finishedLogLine(kx::data::payrollLineDeletedLine(codch.toString(), descricao, mat,
                                                                          QString::number(codEmp), kx::clock::now()),
                                         m_dm.ExclusaoConfirmada);
    }
    m_entradas.clear();
    m_linhas.clear();

    const qint64 entrada = kx::data::geraChave(m_dm, "GEN_P_MOVIMENTACAO");
    executa(m_dm,
            QStringLiteral("insert into P_MOVIMENTACAO (COD_ID, COD_EMP, MAT, DATAM, CODCH, QTD, FIXO, COD_USUARIO) "
                           "values (:id, :emp, :mat, :dia, :codch, :qtd, 'S', :usu)"),
            {{QStringLiteral("id"), entrada},
             {QStringLiteral("emp"), codEmp},
             {QStringLiteral("mat"), mat},
             {QStringLiteral("dia"), dia},
             {QStringLiteral("codch"), item},
             {QStringLiteral("qtd"), r.totalRendimentos.centavos()},
             {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)}});
    m_entradas << entrada;

    QString referencia;
    if (item == QLatin1String("113")) {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select REFERENCIA from P_PROVENTOS where COD_EMP = :emp and MAT = :mat "
                                "and CODCH = '113' and DATAP between :ini and :fim"));
        q.setParam(QStringLiteral("emp"), codEmp);
        q.setParam(QStringLiteral("mat"), mat);
        q.setParam(QStringLiteral("ini"), inicioDoDia(QDate(p.inicio.year(), 1, 1)));
        q.setParam(QStringLiteral("fim"), fimDoDia(QDate(p.inicio.year(), 12, 31)));
        int ultimo = 0;
        for (q.open(); !q.eof(); q.next()) {
            bool ok = false;
            const int n = q.asString(QStringLiteral("REFERENCIA")).trimmed().toInt(&ok);
            if (ok)
                ultimo = std::max(ultimo, n);
        }
        referencia = StrZero(QString::number(ultimo + 1), 5);
        r.numero = referencia;
    }

    const auto linha = [&](const QString &codch, Money valor, const QVariant &comp, const QVariant &ref) {
        const qint64 id = kx::data::geraChave(m_dm, "GEN_P_PROVENTOS");
        executa(m_dm,
                QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, DATAP, GPSP, TIPO, CODCH, VALOR, COMP, "
                               "REFERENCIA, COD_USUARIO) values (:id, :emp, :mat, :dia, :dia, 'P', :codch, :valor, "
                               ":comp, :ref, :usu)"),
                {{QStringLiteral("id"), id},
                 {QStringLiteral("emp"), codEmp},
                 {QStringLiteral("mat"), mat},
                 {QStringLiteral("dia"), dia},
                 {QStringLiteral("codch"), codch},
                 {QStringLiteral("valor"), valor.centavos()},
                 {QStringLiteral("comp"), comp},
                 {QStringLiteral("ref"), ref},
                 {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)}});
        m_linhas << id;
    };
    linha(item, r.totalRendimentos, QVariant(), referencia.isEmpty() ? QVariant() : QVariant(referencia));
    const QString ia = itemDoGrupo(m_dm, "IA", "501");
    if (m_ret.retencao > Money())
        linha(ia, m_ret.retencao, QVariant(), QStringLiteral("11%"));
    if (m_ret.terceiros > Money())
        linha(ia, m_ret.terceiros, QStringLiteral("Terc."), QStringLiteral("2.5%"));
    if (m_ret.irrf > Money())
        linha(itemDoGrupo(m_dm, "IR", "550"), m_ret.irrf, QVariant(), m_ret.aliquotaIrrf.left(5));
}

void CalculoRecibo::gravaReceber(const Recibo &r, const PeriodoRecibo &p, int codEmp)
{
    // One desk at a time writes a company's fee, so that the month's
    // receivable is found by the second instead of written twice.
    const int dia = primeiro(m_dm, QStringLiteral("select DIA_COBRANCA from O_EMPRESA where COD_EMP = :emp with lock"),
                            {{QStringLiteral("emp"), codEmp}})
                        .toInt();
    const QDate vencimento = vencimentoHonorario(p, dia);

    QString conta = QStringLiteral("1.01.01");
    QVariant idCap;
    {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select ID_CAP, COD_CONTA from X_CAP where COD_EMP = :emp order by COD_CONTA"));
        q.setParam(QStringLiteral("emp"), CodEmpEscritorio);
        bool achou = false;
        for (q.open(); !q.eof(); q.next()) {
            if (idCap.isNull())
                idCap = q.value(QStringLiteral("ID_CAP"));
            const QString c = q.asString(QStringLiteral("COD_CONTA"));
            if (!achou)
                conta = c.trimmed();
            if (!achou && (c.mid(5, 1).trimmed() + c.mid(6, 1).trimmed()).size() > 0)
                achou = true;
        }
    }

    const QVariant existente = [&] {
        Query q(m_dm.DB_Main, m_dm.Tran_Main);
        q.setSql(QStringLiteral("select ID_CPR from X_CPR where COD_EMP = :office and COD_CLIENTE = :cli "
                                "and DATA_PAGAMENTO is null and EMISSAO >= :ini and EMISSAO <= :fim "
                                "order by VENCIMENTO, ID_CPR"));
        q.setParam(QStringLiteral("office"), CodEmpEscritorio);
        q.setParam(QStringLiteral("cli"), codEmp);
        q.setParam(QStringLiteral("ini"), inicioDoDia(p.inicio));
        q.setParam(QStringLiteral("fim"), fimDoDia(p.fim));
        QVariant ultimo;
        for (q.open(); !q.eof(); q.next())
            ultimo = q.value(QStringLiteral("ID_CPR"));
        return ultimo;
    }();

    const qint64 id = existente.isNull() ? kx::data::geraChave(m_dm, "GEN_X_CPR") : existente.toLongLong();
    const QVariantMap valores{{QStringLiteral("id"), id},
                              {QStringLiteral("emissao"), inicioDoDia(p.fim)},
                              {QStringLiteral("venc"), inicioDoDia(vencimento)},
                              {QStringLiteral("valor"), r.liquido.centavos()},
                              {QStringLiteral("hist"), QStringLiteral("VR. REF. DOC. ") + QString::number(id)},
                              {QStringLiteral("conta"), conta}};
    if (existente.isNull()) {
        QVariantMap v = valores;
        v.insert(QStringLiteral("office"), CodEmpEscritorio);
        v.insert(QStringLiteral("cli"), codEmp);
        v.insert(QStringLiteral("doc"), QString::number(id).left(8));
        v.insert(QStringLiteral("cap"), idCap);
        v.insert(QStringLiteral("usu"), kx::data::usuarioAtual(m_dm));
        executa(m_dm,
                QStringLiteral("insert into X_CPR (ID_CPR, COD_EMP, COD_CLIENTE, COD_TIPO_LAN, EMISSAO, VENCIMENTO, "
                               "VALOR, HISTORICO, COD_CONTA, NUM_DOCUMENTO, ID_CAP, COD_USUARIO) values (:id, :office, "
                               ":cli, 'R', :emissao, :venc, :valor, :hist, :conta, :doc, :cap, :usu)"),
                v);
    } else {
        executa(m_dm,
                QStringLiteral("update X_CPR set EMISSAO = :emissao, VENCIMENTO = :venc, VALOR = :valor, "
                               "HISTORICO = :hist, COD_CONTA = :conta where ID_CPR = :id and DATA_PAGAMENTO is null"),
                valores);
    }
    m_receber = int(id);
}

} // namespace kx::office
