// The eSocial form's S-1200 builder over a large company's month: 1,000
// employees with 25 stored result lines each, read in one query and made
// into their events (built, not signed or sent); against one bare read of
// the same 25,000 lines.
// Run by hand: bench_esocial_remuneracao <database template> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "esocial/component/KdxeSocial.h"
#include "esocial/generation/ConstrutoresFolha.h"
#include "esocial/generation/EstadoeSocial.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kEmpregados = 1000;
constexpr int kLinhas = 25;
constexpr int kEmpresa = 1;

void prepara(TDM &dm)
{
    bench::exec(dm, QStringLiteral("insert into O_EMPRESA (COD_EMP, RAZAO_SOCIAL, CPF_CNPJ, MPISO, CNF1) values "
                                   "(1, 'INDUSTRIA', '12.345.678/0001-95', '2', '99')"));
    bench::exec(dm, QStringLiteral("insert into O_LOTACAO (COD_EMP, CODLOTACAO, NRINSC) values (1, '001', "
                                   "'12.345.678/0001-95')"));
    bench::exec(dm, QStringLiteral("insert into P_TOMADOR (COD_EMP, COD_TOMADOR, RAZAO_SOCIAL, ATIVO) values "
                                   "(1, '1         ', 'INDUSTRIA', 'S')"));
    Query q(dm.DB_Main, dm.Tran_Main);
    q.setSql(QStringLiteral("insert into P_PTRD (CODCH, RD, GPROV, DESCRICAO) values (:c, :rd, 'SM', :c)"));
    Query enviada(dm.DB_Main, dm.Tran_Main);
    enviada.setSql(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, DADOS) "
                                  "values (1, :id, 'S-1010', :c, :c)"));
    for (int l = 0; l < kLinhas; ++l) {
        const QString codch = QString::number(l < 20 ? 101 + l : 501 + l);
        q.setParam(QStringLiteral("c"), codch);
        q.setParam(QStringLiteral("rd"), l < 20 ? QStringLiteral("R") : QStringLiteral("D"));
        q.exec();
        enviada.setParam(QStringLiteral("id"), l + 1);
        enviada.setParam(QStringLiteral("c"), codch);
        enviada.exec();
    }
    Query folha(dm.DB_Main, dm.Tran_Main);
    folha.setSql(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, ADMISSAO, CPF, CAT, AGNO) values "
                                "(1, :m, :m, '2020-02-01', '123.456.789-09', 101, '1')"));
    Query linha(dm.DB_Main, dm.Tran_Main);
    linha.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, TIPO, CODCH, REFERENCIA, VALOR, "
                                "DATAP) values (gen_id(GEN_P_PROVENTOS, 1), 1, :m, :t, :c, '30,00', :v, "
                                "'2024-03-31')"));
    for (int e = 1; e <= kEmpregados; ++e) {
        const QString mat = QStringLiteral("%1").arg(e, 5, 10, QLatin1Char('0'));
        folha.setParam(QStringLiteral("m"), mat);
        folha.exec();
        for (int l = 0; l < kLinhas; ++l) {
            linha.setParam(QStringLiteral("m"), mat);
            linha.setParam(QStringLiteral("t"), l % 5 == 0 ? QStringLiteral("F") : QStringLiteral("M"));
            linha.setParam(QStringLiteral("c"), QString::number(l < 20 ? 101 + l : 501 + l));
            linha.setParam(QStringLiteral("v"), 100.0 + e % 97 + l * 10.25);
            linha.exec();
        }
    }
    dm.Tran_Main->commitRetaining();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const int repeats = argc > 2 ? std::atoi(argv[2]) : 3;
    prepara(*dm);

    kx::esocial::TKdxeSocial comp;
    comp.Configuracoes.Geral.VersaoDF = kx::esocial::veS01_02_00;
    kx::esocial::TEstadoeSocial estado;
    estado.defineCompetencia(QStringLiteral("03/2024"));
    QString chaves;
    for (int e = 1; e <= kEmpregados; ++e)
        chaves += QStringLiteral("%1;").arg(e, 5, 10, QLatin1Char('0'));

    int eventos = 0;
    const auto constroi = [&] {
        comp.Eventos.ClearAll();
        estado.ChavesSelecionadas = chaves;
        estado.iniciaConstrutor(QStringLiteral("S-1200"), 2);
        kx::esocial::TGeracaoeSocial g{estado, comp, kEmpresa, QStringLiteral("12.345.678/0001-95"),
                                       QStringLiteral("INDUSTRIA")};
        kx::esocial::TConstrutorS1200().gera(g);
        eventos = comp.Eventos.Periodicos.S1200.Count();
    };
    const auto leitura = [&] {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select MAT, TIPO, CODCH, REFERENCIA, VALOR, DATAP, COD_TOMADOR from P_PROVENTOS "
                                "where COD_EMP = :e and DATAP >= :de and DATAP < :ate order by MAT, TIPO desc, CODCH"));
        q.setParam(QStringLiteral("e"), kEmpresa);
        q.setParam(QStringLiteral("de"), QDate(2024, 3, 1));
        q.setParam(QStringLiteral("ate"), QDate(2024, 4, 1));
        q.open();
        int lidas = 0;
        double soma = 0;
        for (; !q.eof(); q.next(), ++lidas)
            soma += q.asDouble(QStringLiteral("VALOR"));
        if (lidas != kEmpregados * kLinhas || soma <= 0)
            std::fprintf(stderr, "lidas %d linhas\n", lidas);
    };

    const double ratio = bench::compare("S-1200 de 1.000 empregados com 25 linhas de resultado",
                                        "construir os eventos", constroi, "leitura das 25.000 linhas", leitura,
                                        repeats);
    std::printf("  %d eventos; razão: %.1fx\n", eventos, ratio);
    return 0;
}
