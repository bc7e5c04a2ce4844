// A large company's month of eSocial remuneration: 2,000 employees with
// twenty rubric lines each read from the payroll lines, each made an S-1200,
// generated, signed, checked against the official schema and saved, then
// packed into lots of 50 (the most the government takes in one), the way the
// eSocial form sends them; against one bare read of the same 40,000 lines.
// Run by hand: bench_esocial_lot <database template> <eSocial schema folder> [repeats].
#include "BenchDatabase.h"
#include "Compare.h"

#include "esocial/component/KdxeSocial.h"
#include "esocial/component/LoteEventoseSocial.h"
#include "platform/db/Query.h"
#include "tests/esocial/eventos_exemplo.h"
#include "tests/support/CertificadoTeste.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int kEmpregados = 2000;
constexpr int kLinhas = 20;
const QString kLeitura = QStringLiteral(
    "select MAT, CODCH, VALOR from P_PROVENTOS where COD_EMP = :e and DATAP between :de and :ate order by MAT, CODCH");

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    if (argc < 3) {
        std::fprintf(stderr, "uso: %s <banco modelo> <pasta dos schemas do eSocial> [repetições]\n", argv[0]);
        return 2;
    }
    const std::unique_ptr<TDM> dm = bench::openCopy(argc, argv, dir);
    if (!dm)
        return 2;
    const QString schemas = QString::fromLocal8Bit(argv[2]);
    const int repeats = argc > 3 ? std::atoi(argv[3]) : 3;

    Query linha(dm->DB_Main, dm->Tran_Main);
    linha.setSql(QStringLiteral("insert into P_PROVENTOS (COD_ID, COD_EMP, MAT, CODCH, VALOR, DATAP, TIPO) values "
                                "(gen_id(GEN_P_PROVENTOS, 1), 1, :m, :c, :v, '2024-03-31', 'N')"));
    for (int e = 1; e <= kEmpregados; ++e) {
        for (int l = 0; l < kLinhas; ++l) {
            linha.setParam(QStringLiteral("m"), QStringLiteral("%1").arg(e, 5, 10, QLatin1Char('0')));
            linha.setParam(QStringLiteral("c"), QStringLiteral("%1").arg(l + 1, 3, 10, QLatin1Char('0')));
            linha.setParam(QStringLiteral("v"), 100.0 + e % 97 + l * 10.25);
            linha.exec();
        }
    }

    const auto leitura = [&](const std::function<void(const QString &, const QString &, double)> &cada) {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(kLeitura);
        q.setParam(QStringLiteral("e"), 1);
        q.setParam(QStringLiteral("de"), QDateTime(QDate(2024, 3, 1), QTime(0, 0)));
        q.setParam(QStringLiteral("ate"), QDateTime(QDate(2024, 3, 31), QTime(23, 59, 59)));
        q.open();
        int lidas = 0;
        while (!q.eof()) {
            cada(q.asString(QStringLiteral("MAT")), q.asString(QStringLiteral("CODCH")), q.asDouble(QStringLiteral("VALOR")));
            ++lidas;
            q.next();
        }
        if (lidas != kEmpregados * kLinhas)
            std::fprintf(stderr, "lidas %d linhas\n", lidas);
    };

    const kx::test::CertificadoTeste cert;
    QTemporaryDir saida;
    kx::esocial::TKdxeSocial comp;
    kx::esocial::TConfiguracoeseSocial &conf = comp.Configuracoes;
    conf.Geral.VersaoDF = kx::esocial::veS01_02_00;
    conf.Geral.IdEmpregador = kx::esocial::teste::kCnpjExemplo;
    conf.Geral.IdTransmissor = kx::esocial::teste::kCnpjExemplo;
    conf.Arquivos.setPathSchemas(schemas);
    conf.Arquivos.PatheSocial = saida.path();
    conf.Arquivos.SepararPorCNPJ = true;
    conf.Arquivos.SepararPorMes = true;
    kx::cert::LoadedCertificate carregado;
    carregado.key = cert.chave;
    carregado.certificate = cert.certificado;
    comp.SSL.setCertificado(carregado);

    long long bytesDosLotes = 0;
    int lotes = 0;
    const auto mes = [&] {
        kx::esocial::TLoteEventos lote(&comp);
        lote.IdentificaPelasConfiguracoes(conf.Geral);
        kx::esocial::TS1200Collection &lista = comp.Eventos.Periodicos.S1200;
        const auto envia = [&] {
            comp.Eventos.GenerateSignValidate();
            comp.Eventos.SaveAll();
            lote.BuildLotXml(3);
            bytesDosLotes += lote.Xml.size();
            ++lotes;
            comp.Eventos.ClearAll();
        };
        QString matricula;
        kx::esocial::TRemunPer1200CollectionItem *remun = nullptr;
        bytesDosLotes = 0;
        lotes = 0;
        leitura([&](const QString &mat, const QString &codch, double valor) {
            if (mat != matricula) {
                if (lista.Count() == kx::esocial::TLoteEventos::kMaximoDeEventos)
                    envia();
                matricula = mat;
                kx::esocial::TEvtRemun &e = lista.Add().evtRemun;
                kx::esocial::teste::exemploRemuneracao(e, 0, QStringLiteral("12345678909"), mat, 0);
                remun = &e.dmDev().Items(0).infoPerApur().ideEstabLot().Items(0).remunPerApur().Items(0);
            }
            kx::esocial::TRubricaCollectionItem &r = remun->itensRemun().Add();
            r.codRubr = codch;
            r.ideTabRubr = QStringLiteral("KDX");
            r.vrRubr = valor;
        });
        if (lista.Count() > 0)
            envia();
    };
    const auto bare = [&] {
        double soma = 0;
        leitura([&](const QString &, const QString &, double valor) { soma += valor; });
        if (soma <= 0)
            std::fprintf(stderr, "soma %f\n", soma);
    };

    const double ratio = bench::compare("S-1200 de 2.000 empregados com 20 rubricas, em lotes de 50",
                                        "gerar, assinar, validar, gravar, lotes", mes,
                                        "leitura das 40.000 linhas", bare, repeats);
    std::vector<double> porEvento;
    for (int r = 0; r < repeats; ++r)
        porEvento.push_back(bench::timeMs(mes) / kEmpregados);
    const bench::Spread s = bench::spread(porEvento);
    std::printf("  por evento (ms min/median/max): %.3f %.3f %.3f; %d lotes, %lld bytes no último mês\n", s.min,
                s.median, s.max, lotes, bytesDosLotes);
    std::printf("  razão: %.1fx\n", ratio);
    return 0;
}
