#include "esocial/generation/TrabalhadoreSocial.h"

#include "common/TextRoutines.h"
#include "data/ConsultaSql.h"
#include "data/UDados.h"
#include "esocial/generation/ChavesSelecionadas.h"
#include "esocial/model/eSocialCommon.h"
#include "platform/db/DbError.h"
#include "platform/db/Query.h"
#include "platform/ui/DialogService.h"

#include <QDateTime>

namespace kx::esocial {

// Each builder's unit.
std::unique_ptr<TConstrutoreSocial> novoConstrutor2210();
std::unique_ptr<TConstrutoreSocial> novoConstrutor2220();
std::unique_ptr<TConstrutoreSocial> novoConstrutor2230();
std::unique_ptr<TConstrutoreSocial> novoConstrutor2240();
std::unique_ptr<TConstrutoreSocial> novoConstrutor2300();
std::unique_ptr<TConstrutoreSocial> novoConstrutor2306();
std::unique_ptr<TConstrutoreSocial> novoConstrutor2399();
std::unique_ptr<TConstrutoreSocial> novoConstrutor3000();

bool LinhaeSocial::nulo(const char *coluna) const
{
    const QVariant v = m_colunas.value(QLatin1String(coluna));
    return !v.isValid() || v.isNull();
}

QString LinhaeSocial::texto(const char *coluna) const
{
    return nulo(coluna) ? QString() : m_colunas.value(QLatin1String(coluna)).toString();
}

QString LinhaeSocial::aparado(const char *coluna) const
{
    return texto(coluna).trimmed();
}

QDate LinhaeSocial::data(const char *coluna) const
{
    if (nulo(coluna))
        return {};
    const QVariant v = m_colunas.value(QLatin1String(coluna));
    return v.typeId() == QMetaType::QDate ? v.toDate() : v.toDateTime().date();
}

double LinhaeSocial::numero(const char *coluna) const
{
    return nulo(coluna) ? 0.0 : m_colunas.value(QLatin1String(coluna)).toDouble();
}

QList<LinhaeSocial> leLinhas(const kx::data::ConsultaSql &consulta)
{
    Query q(DM->DB_Main, DM->Tran_Main);
    q.setSql(consulta.sql);
    q.setParams(consulta.params);
    QList<LinhaeSocial> linhas;
    for (q.open(); !q.eof(); q.next()) {
        QVariantMap colunas;
        for (int i = 0; i < q.fieldCount(); ++i)
            colunas.insert(q.fieldName(i).toUpper(), q.value(i));
        linhas << LinhaeSocial(std::move(colunas));
    }
    return linhas;
}

QList<LinhaeSocial> empregadosSelecionados(TGeracaoeSocial &geracao)
{
    QStringList chaves;
    while (!geracao.estado.ChavesPendentes.isEmpty()) {
        const QString chave = tiraChave(geracao.estado.ChavesPendentes, kLarguraMatricula);
        if (!chave.isEmpty() && !chaves.contains(chave))
            chaves << chave;
    }
    return leLinhas(consultaPorChaves(QStringLiteral("P_FOLHA"), QStringLiteral("MAT"), geracao.empresa, chaves,
                                      QStringLiteral("MAT")));
}

QList<LinhaeSocial> registrosDaCompetencia(const TGeracaoeSocial &geracao, const QString &tabela,
                                           const QString &colunaData, const QString &mat)
{
    // The last day counts whatever its time.
    return leLinhas({QStringLiteral("select * from %1 where cod_emp = :emp and mat = :mat and %2 >= :ini and %2 < :fim "
                                    "order by %2")
                         .arg(tabela, colunaData),
                     {{QStringLiteral("emp"), geracao.empresa},
                      {QStringLiteral("mat"), mat},
                      {QStringLiteral("ini"), QDateTime(geracao.estado.DtIniComp, QTime(0, 0))},
                      {QStringLiteral("fim"), QDateTime(geracao.estado.DtFimComp.addDays(1), QTime(0, 0))}}});
}

QList<LinhaeSocial> registrosQueComecamOuTerminam(const TGeracaoeSocial &geracao, const QString &tabela,
                                                  const QString &colunaInicio, const QString &colunaFim,
                                                  const QString &mat)
{
    return leLinhas({QStringLiteral("select * from %1 where cod_emp = :emp and mat = :mat and ((%2 >= :ini and %2 < "
                                    ":fim) or (%3 >= :ini and %3 < :fim)) order by %2")
                         .arg(tabela, colunaInicio, colunaFim),
                     {{QStringLiteral("emp"), geracao.empresa},
                      {QStringLiteral("mat"), mat},
                      {QStringLiteral("ini"), QDateTime(geracao.estado.DtIniComp, QTime(0, 0))},
                      {QStringLiteral("fim"), QDateTime(geracao.estado.DtFimComp.addDays(1), QTime(0, 0))}}});
}

QString matriculaDoVinculo(const LinhaeSocial &empregado)
{
    const QString cctps = empregado.aparado("CCTPS");
    return cctps.isEmpty() ? empregado.aparado("MAT") : cctps;
}

void preencheVinculo(TIdeVinculo &ide, const LinhaeSocial &empregado)
{
    ide.cpfTrab = PreparaSefip(empregado.texto("CPF"));
    ide.nisTrab = PreparaSefip(empregado.texto("PIS"));
    ide.matricula = matriculaDoVinculo(empregado);
}

QString nomeDoEmpregado(const LinhaeSocial &empregado)
{
    return empregado.aparado("MAT") + QStringLiteral(" - ") + empregado.aparado("EMPREGADO");
}

void semRegistroNaCompetencia(TGeracaoeSocial &geracao, const LinhaeSocial &empregado, const QString &registro)
{
    geracao.processamento << QStringLiteral("%1: %2 sem %3 em %4; nenhum evento gerado.")
                                 .arg(geracao.estado.EventoAtual, nomeDoEmpregado(empregado), registro,
                                      geracao.estado.Competencia);
}

QString mapeia(const QString &valor, std::initializer_list<DePara> tabela, const char *outro)
{
    const QString v = valor.trimmed();
    for (const DePara &linha : tabela)
        if (v == QLatin1String(linha.de))
            return QString::fromLatin1(linha.para);
    return QString::fromLatin1(outro);
}

void paraComMensagem(const QString &mensagem)
{
    kx::ui::dialogs().message(kx::ui::MessageKind::Plain, mensagem);
    throw Abort();
}

void registraConstrutoresDoTrabalhador()
{
    registraConstrutor(QStringLiteral("S-2210"), &novoConstrutor2210);
    registraConstrutor(QStringLiteral("S-2220"), &novoConstrutor2220);
    registraConstrutor(QStringLiteral("S-2230"), &novoConstrutor2230);
    registraConstrutor(QStringLiteral("S-2240"), &novoConstrutor2240);
    registraConstrutor(QStringLiteral("S-2300"), &novoConstrutor2300);
    registraConstrutor(QStringLiteral("S-2306"), &novoConstrutor2306);
    registraConstrutor(QStringLiteral("S-2399"), &novoConstrutor2399);
    registraConstrutor(QStringLiteral("S-3000"), &novoConstrutor3000);
}

} // namespace kx::esocial
