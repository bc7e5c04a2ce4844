#include "backup/TransferenciaEmpregado.h"

#include "data/ComandosSql.h"
#include "data/Savepoint.h"
#include "data/UDados.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "platform/ui/DialogService.h"

using kx::ui::MessageKind;
using kx::ui::dialogs;

namespace kx::backup {

namespace {

struct TabelaDoEmpregado
{
    const char *tabela;
    bool copiada;
    // The columns the copy carries; the insert's own values before them.
    const char *colunas;
    const char *proprias = "";
    const char *valoresProprios = "";
};

// In the order the move and the copy take them.
const QList<TabelaDoEmpregado> &tabelasDoEmpregado()
{
    static const QList<TabelaDoEmpregado> t{
        {"P_FOLHA", true,
         "EMPREGADO, ADMISSAO, CARGO, FUNCAO, ENDERECO, BAIRRO, CIDADE, UF, CEP, FONE, CDSIND, CDPISO, QTD_SAL, MAE, SEXO, SB, "
         "CIVIL, NCTPS, SCTPS, ECTPS, CPF, CI, PIS, DAT_NAS, CBO, GI, OBS1, OBS2, OBS3, EXP1, EXP2, MEDIA, VALET, AGNO, CAT, CODA, "
         "RACA, FALTASI, VINCULO, KORDEX, DFISICO, ISIND, IDEPE, ATIVO, NATURALI, TITULO, CODNAC, UFNAT, MSIND, COD_TOMADOR, "
         "COMPLEMENTO, NUMERO, TITULO_ZONA, TITULO_SECAO, TITULO_CIDADE, TITULO_EMISSAO, CCTPS, DCTPS, PAI, CI_EMISSAO, "
         "PIS_CADASTRO, PIS_AGENCIA, PIS_BANCO, CRESERVISTA, COD_SALARIO, COD_HORARIO, ESCALA_DATAINI, ESCALA_HORAINI, LETRA, "
         "PPP_BRPDH, TIPO_CONTR, LETRA2, LETRA3, LETRA4, LETRA5, LETRA6, LETRA7, CODLOTACAO",
         "SINDICALIZADO, ", "'N', "},
        {"P_MOVIMENTACAO", true, "DATAM, CODCH, QTD, FIXO, COD_TOMADOR", "COD_ID, ", "gen_id(GEN_P_MOVIMENTACAO, 1), "},
        {"P_PROVENTOS", false, ""},
        {"P_FERIAS", true, "PFI, PFF, DFI, DFF, DIASVENDIDOS"},
        {"P_SBASE", true, "DATA, DESCRICAO, VALOR"},
        {"P_DEPENDENTE", true, "NOME, TIPODEP, DT_NASC, CARTORIO, REGISTRO, LIVRO, FOLHA, LOCAL_REG, DT_ENTREGA, DT_BAIXA"},
        {"P_AFASTAMENTO", true, "AFICA, AFI, AFFCA, AFF"},
    };
    return t;
}

bool inteiro(const QString &texto)
{
    bool ok = false;
    texto.trimmed().toInt(&ok);
    return ok;
}

} // namespace

QList<std::pair<QString, QString>> TransferenciaEmpregado::empregados(const QString &origem)
{
    QList<std::pair<QString, QString>> r;
    if (!inteiro(origem))
        return r;
    Query q(m_dm.DB_Main, m_dm.Tran_Main);
    q.setSql(QStringLiteral("select MAT, EMPREGADO from P_FOLHA where COD_EMP = :emp order by MAT"));
    q.setParam(QStringLiteral("emp"), origem.trimmed().toInt());
    for (q.open(); !q.eof(); q.next())
        r.append({q.value(0).toString(), q.value(1).toString()});
    return r;
}

QString TransferenciaEmpregado::recusa(const Pedido &p)
{
    if (!inteiro(p.origem))
        return QStringLiteral("O código da empresa origem deve ser um número inteiro: ") + p.origem.trimmed();
    if (!inteiro(p.destino))
        return QStringLiteral("O código da empresa destino deve ser um número inteiro: ") + p.destino.trimmed();
    if (p.matriculaOrigem.trimmed().isEmpty())
        return QStringLiteral("Escolha o empregado da empresa origem a transferir.");
    if (p.matriculaNova.trimmed().isEmpty())
        return QStringLiteral("Informe a matrícula a transportar.");
    return {};
}

namespace {

// A request turned down half-way: its savepoint is undone and the reason shown.
struct Recusada
{
    QString motivo;
};

} // namespace

bool TransferenciaEmpregado::executa(const Pedido &p, const char *savepoint,
                                     const std::function<QString(const QVariantMap &)> &trabalho)
{
    QString motivo = recusa(p);
    if (!motivo.isEmpty()) {
        dialogs().message(MessageKind::Warning, motivo);
        return false;
    }
    const QVariantMap valores{{QStringLiteral("orig"), p.origem.trimmed().toInt()},
                              {QStringLiteral("mat"), p.matriculaOrigem.trimmed()},
                              {QStringLiteral("dest"), p.destino.trimmed().toInt()},
                              {QStringLiteral("nova"), p.matriculaNova.trimmed()},
                              {QStringLiteral("usu"), kx::data::usuarioAtual(m_dm)}};
    try {
        kx::data::inSavepoint(m_dm.DB_Main, m_dm.Tran_Main, QLatin1String(savepoint), [&] {
            // The origin's register row, locked: a desk moving or copying the
            // same employee at once fails instead of carrying half of him.
            if (kx::data::primeiro(m_dm,
                                   QStringLiteral("select MAT from P_FOLHA where COD_EMP = :orig and MAT = :mat with lock"),
                                   {{QStringLiteral("orig"), valores.value(QStringLiteral("orig"))},
                                    {QStringLiteral("mat"), valores.value(QStringLiteral("mat"))}})
                    .isNull())
                throw Recusada{QStringLiteral("A matrícula ") + p.matriculaOrigem.trimmed()
                               + QStringLiteral(" não está registrada na empresa origem.")};
            const QString r = trabalho(valores);
            if (!r.isEmpty())
                throw Recusada{r};
        });
    } catch (const Recusada &r) {
        dialogs().message(MessageKind::Warning, r.motivo);
        return false;
    } catch (const DbError &e) {
        dialogs().message(MessageKind::Error, e.message() + QStringLiteral("\rNada foi transferido."));
        return false;
    }
    m_dm.Tran_Main->commitRetaining();
    dialogs().message(MessageKind::Plain, concluida());
    return true;
}

bool TransferenciaEmpregado::move(const Pedido &p)
{
    return executa(p, "KX_TRANSFERE_MOVE", [&](const QVariantMap &v) {
        for (const TabelaDoEmpregado &t : tabelasDoEmpregado())
            kx::data::executa(m_dm,
                              QStringLiteral("update %1 set COD_EMP = :dest, MAT = :nova where COD_EMP = :orig and MAT = :mat")
                                  .arg(QLatin1String(t.tabela)),
                              {{QStringLiteral("dest"), v.value(QStringLiteral("dest"))},
                               {QStringLiteral("nova"), v.value(QStringLiteral("nova"))},
                               {QStringLiteral("orig"), v.value(QStringLiteral("orig"))},
                               {QStringLiteral("mat"), v.value(QStringLiteral("mat"))}});
        return QString();
    });
}

bool TransferenciaEmpregado::copia(const Pedido &p)
{
    return executa(p, "KX_TRANSFERE_COPIA", [&](const QVariantMap &v) {
        if (!kx::data::primeiro(m_dm, QStringLiteral("select MAT from P_FOLHA where COD_EMP = :dest and MAT = :nova"),
                                {{QStringLiteral("dest"), v.value(QStringLiteral("dest"))},
                                 {QStringLiteral("nova"), v.value(QStringLiteral("nova"))}})
                 .isNull())
            return QStringLiteral("Já existe uma matrícula registrada na empresa destino, exclua e transfira novamente: ")
                   + p.matriculaNova.trimmed();
        for (const TabelaDoEmpregado &t : tabelasDoEmpregado()) {
            if (!t.copiada)
                continue;
            kx::data::executa(
                m_dm,
                QStringLiteral("insert into %1 (COD_EMP, MAT, COD_USUARIO, %2%3) "
                               "select cast(:dest as integer), cast(:nova as char(5)), cast(:usu as integer), %4%3 "
                               "from %1 where COD_EMP = :orig and MAT = :mat")
                    .arg(QLatin1String(t.tabela), QLatin1String(t.proprias), QLatin1String(t.colunas),
                         QLatin1String(t.valoresProprios)),
                v);
        }
        return QString();
    });
}

} // namespace kx::backup
