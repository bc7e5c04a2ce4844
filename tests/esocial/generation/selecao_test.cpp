#include "esocial/generation/SelecaoeSocial.h"
#include "tests/esocial/generation/esocial_fixture.h"

using namespace kx::esocial;

namespace selecao {

// Company 7's register on the competence 03/2024 (today 15/03/2024); each
// employee's name is "E" and the registration, so that the lists' order by
// name is the registrations' order.
class SelecaoeSocial : public ESocialTest
{
protected:
    void SetUp() override
    {
        ESocialTest::SetUp();
        contexto.empresa = Company;
        contexto.cpfCnpj = QStringLiteral("12.345.678/0001-95");
        contexto.cp = QStringLiteral("03/2024");
        contexto.hoje = QDate(2024, 3, 15);
    }

    void empregado(const char *mat, int cat, const char *admissao, const QVariant &demissao = {},
                   const QVariant &aviso = {}, const char *ativo = "S", int empresa = Company)
    {
        const QString m = QLatin1String(mat);
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, CAT, ADMISSAO, DEMISSAO, DTAVISO, ATIVO, CPF, "
                            "PIS) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6, :p7, :p8, :p9)"),
             {empresa, m, QStringLiteral("E") + m, cat, QDate::fromString(QLatin1String(admissao), Qt::ISODate),
              demissao.isValid() ? QVariant(QDate::fromString(demissao.toString(), Qt::ISODate)) : QVariant(QMetaType(QMetaType::QDate)),
              aviso.isValid() ? QVariant(QDate::fromString(aviso.toString(), Qt::ISODate)) : QVariant(QMetaType(QMetaType::QDate)),
              QLatin1String(ativo), QStringLiteral("111.222.333-") + m.right(2), QStringLiteral("1200000") + m});
    }

    void recibo(const char *evento, const QString &identificador, const QVariant &mat = {},
                const QDate &data = QDate(2024, 3, 10))
    {
        exec(QStringLiteral("insert into P_ENVIO_ESOCIAL (COD_EMP, ID, TIPO_EVENTO, IDENTIFICADOR, MAT, NUM_RECIBO, "
                            "DATA_EVENTO) values (:p0, :p1, :p2, :p3, :p4, :p5, :p6)"),
             {Company, ++ultimoId, QLatin1String(evento), identificador,
              mat.isValid() ? mat : QVariant(QMetaType(QMetaType::QString)), QStringLiteral("1.1.%1").arg(ultimoId), data});
    }

    QStringList lista(const kx::data::ConsultaSql &c, const char *coluna = "MAT")
    {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(c.sql);
        q.setParams(c.params);
        QStringList l;
        for (q.open(); !q.eof(); q.next())
            l << q.asString(QLatin1String(coluna)).trimmed();
        return l;
    }

    // The register every worker page reads.
    void cadastro()
    {
        empregado("00001", 101, "2020-01-01");
        empregado("00002", 101, "2024-03-31");                 // admitted on the competence's last day
        empregado("00003", 101, "2024-04-01");                 // the day after
        empregado("00004", 101, "2020-01-01", "2024-03-10");   // dismissed in the month
        empregado("00005", 101, "2020-01-01", {}, "2024-03-20"); // notice in the month
        empregado("00006", 701, "2020-01-01", "2024-03-15");   // without bond, ended in the month
        empregado("00007", 700, "2020-01-01");                 // no page takes 700
        empregado("00008", 721, "2020-01-01");
        empregado("00009", 101, "2020-01-01", {}, {}, "N");
        empregado("00010", 101, "2020-01-01", "2024-02-29");   // dismissed on the last day before
        empregado("00011", 101, "2020-01-01", {}, {}, "S", 8);
    }

    ContextoSelecao contexto;
    int ultimoId = 0;
};

TEST_F(SelecaoeSocial, PaginasDosTrabalhadores)
{
    cadastro();
    using L = QStringList;
    const struct
    {
        const char *evento;
        bool comDemitidos;
        QStringList mats;
    } casos[] = {
        {"S-2200", false, L{"00001", "00002", "00005"}},
        {"S-2200", true, L{"00001", "00002", "00004", "00005", "00010"}},
        {"S-2205", true, L{"00001", "00002", "00005"}},
        {"S-2299", false, L{"00004", "00005"}},
        {"S-2399", false, L{"00006"}},
        {"S-2300", false, L{"00008"}},
        {"S-2306", false, L{"00008"}},
        {"S-1200", false, L{"00001", "00002", "00004", "00005", "00006", "00007", "00008", "00010"}},
        {"S-1210", false, L{"00001", "00002", "00004", "00005", "00006", "00007", "00008", "00010"}},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(std::string(c.evento) + (c.comDemitidos ? " com demitidos" : ""));
        contexto.comDemitidos = c.comDemitidos;
        EXPECT_EQ(lista(consultaEmpregados(QLatin1String(c.evento), contexto)), c.mats);
    }
    contexto.comDemitidos = false;
    EXPECT_EQ(lista(consultaEmpregados2190(contexto, true)), (L{"00001", "00002", "00005"}));
    contexto.comDemitidos = true;
    EXPECT_EQ(lista(consultaEmpregados2190(contexto, true)), (L{"00001", "00002", "00004", "00005", "00010"}));

    // The month of an earlier termination brings its dismissals.
    empregado("00012", 101, "2020-01-01", "2023-11-20");
    contexto.cpInfPerAnt = QStringLiteral("11/2023");
    EXPECT_EQ(lista(consultaEmpregados(QStringLiteral("S-2299"), contexto)), (L{"00004", "00005", "00012"}));
    EXPECT_TRUE(lista(consultaEmpregados(QStringLiteral("S-1200"), contexto)).contains(QStringLiteral("00012")));
    contexto.cpInfPerAnt = QStringLiteral("  /    ");
    EXPECT_FALSE(lista(consultaEmpregados(QStringLiteral("S-2299"), contexto)).contains(QStringLiteral("00012")));
}

// Sent is what has a receipt, never what a batch's DADOS seems to hold.
TEST_F(SelecaoeSocial, JaEnviadoPelosRecibos)
{
    cadastro();
    using L = QStringList;
    // A refused batch's keys hide nobody; an accepted one's file list neither.
    exec(QStringLiteral("insert into P_EVENTO_ESOCIAL (COD_EMP, TIPO_EVENTO, DATA_EVENTO, HORA_EVENTO, PROTOCOLO, "
                        "OPERACAO, DADOS) values (:p0, 'S-2190', '2024-03-01', '10:00', '0', '0', '00005;00001;')"),
             {Company});
    recibo("S-2190", QStringLiteral("11122233301"));
    exec(QStringLiteral("update P_FOLHA set RECIBO_ESOCIAL = '1.1.9' where MAT = '00002'"));
    EXPECT_EQ(lista(consultaEmpregados2190(contexto, true)), (L{"00005"}));
    EXPECT_EQ(lista(consultaEmpregados2190(contexto, false)), (L{"00001", "00002"}));
    contexto.semFiltro = true;
    EXPECT_EQ(lista(consultaEmpregados2190(contexto, true)), (L{"00001", "00002", "00005"}));
    contexto.semFiltro = false;

    empregado("00013", 901, "2020-01-01");
    recibo("S-2300", QStringLiteral("11122233308"));
    EXPECT_EQ(lista(consultaEmpregados(QStringLiteral("S-2300"), contexto)), (L{"00013"}));
    // S-2306 again each month: last month's receipt hides nobody.
    recibo("S-2306", QStringLiteral("11122233308"), {}, QDate(2024, 2, 20));
    recibo("S-2306", QStringLiteral("11122233313"), {}, QDate(2024, 3, 1));
    EXPECT_EQ(lista(consultaEmpregados(QStringLiteral("S-2306"), contexto)), (L{"00008"}));

    // S-1200: who has a receipt of the competence, or of the 13th salary.
    recibo("S-1200", QStringLiteral("03/2024"), QStringLiteral("00001"));
    recibo("S-1200", QStringLiteral("13/2024"), QStringLiteral("00004"));
    recibo("S-1200", QStringLiteral("02/2024"), QStringLiteral("00005"));
    EXPECT_EQ(lista(consultaRecibosDoPeriodo(QStringLiteral("S-1200"), contexto)), (L{"00001"}));
    contexto.decimoTerceiro = true;
    EXPECT_EQ(lista(consultaRecibosDoPeriodo(QStringLiteral("S-1200"), contexto)), (L{"00004"}));
    EXPECT_EQ(lista(consultaRecibosParaExclusao(QStringLiteral("S-1200"), contexto), "NUM_RECIBO"), (L{"1.1.6"}));
}

TEST_F(SelecaoeSocial, RubricasPelosRecibosDaEmpresaOuDaFilial)
{
    const struct
    {
        const char *codch, *rd;
        QVariant rubrica;
    } itens[] = {{"100", "R", "1000"}, {"101", "R", "1000"}, {"102", "D", "9201"},
                 {"150", "R", "1000"}, {"200", "R", {}},     {"501", "D", "9201"}};
    for (const auto &i : itens)
        exec(QStringLiteral("insert into P_PTRD (CODCH, RD, DESCRICAO, RUBRICA_ESOCIAL) values (:p0, :p1, 'X', :p2)"),
             {QLatin1String(i.codch), QLatin1String(i.rd),
              i.rubrica.isValid() ? i.rubrica : QVariant(QMetaType(QMetaType::QString))});
    using L = QStringList;
    const auto rubricas = [&](bool rendimentos, bool inclusao) {
        return lista(consultaRubricas(contexto, rendimentos, inclusao, rubricasEnviadas(*dm, contexto)), "CODCH");
    };
    EXPECT_EQ(rubricas(true, true), (L{"100", "101", "150", "200"}));
    EXPECT_EQ(rubricas(false, true), (L{"102", "501"}));
    EXPECT_TRUE(rubricas(true, false).isEmpty());

    recibo("S-1010", QStringLiteral("101"));
    recibo("S-1010", QStringLiteral("102"));
    recibo("S-1010", QStringLiteral("150-0002")); // the branch's
    EXPECT_EQ(rubricas(true, true), (L{"100", "150", "200"}));
    EXPECT_EQ(rubricas(false, true), (L{"501"}));
    EXPECT_EQ(rubricas(true, false), (L{"101"}));
    EXPECT_EQ(rubricas(false, false), (L{"102"}));
    contexto.semFiltro = true;
    EXPECT_EQ(rubricas(true, false), (L{"100", "101", "150", "200"}));
    contexto.semFiltro = false;

    // A branch compares with what it sent: the code with its suffix.
    contexto.cpfCnpj = QStringLiteral("12.345.678/0002-76");
    EXPECT_EQ(rubricasEnviadas(*dm, contexto), L{"150"});
    EXPECT_EQ(rubricas(true, true), (L{"100", "101", "200"}));

    // Used in the year up to this month's first day.
    const struct
    {
        const char *codch;
        const char *data;
        int empresa;
    } usos[] = {{"100", "2024-02-29", Company}, {"150", "2023-03-01", Company}, {"501", "2023-02-28", Company},
                {"200", "2024-03-10", Company}, {"102", "2024-01-10", 8}};
    int id = 0;
    for (const auto &u : usos)
        exec(QStringLiteral("insert into P_PROVENTOS (COD_EMP, MAT, CODCH, COD_ID, DATAP) values (:p0, '00001', :p1, "
                            ":p2, :p3)"),
             {u.empresa, QLatin1String(u.codch), ++id, QDateTime(QDate::fromString(QLatin1String(u.data), Qt::ISODate), QTime())});
    EXPECT_EQ(lista(consultaItensUsados(contexto), "CODCH"), (L{"100", "150"}));
}

TEST_F(SelecaoeSocial, AlteracoesAfastamentosEExclusoes)
{
    cadastro();
    using L = QStringList;
    EXPECT_TRUE(listaVazia(*dm, consultaEmpregados(QStringLiteral("S-2206"), contexto)));
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA) values (:p0, '00001', '2024-02-29')"), {Company});
    EXPECT_TRUE(listaVazia(*dm, consultaEmpregados(QStringLiteral("S-2206"), contexto)));
    exec(QStringLiteral("insert into P_SBASE (COD_EMP, MAT, DATA) values (:p0, '00005', '2024-03-01')"), {Company});
    EXPECT_EQ(lista(consultaEmpregados(QStringLiteral("S-2206"), contexto)), L{"00005"});

    // A leave begun last month and ending in the competence; one over before.
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF) values (:p0, '00001', '2024-02-20', "
                        "'2024-03-05')"),
         {Company});
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI, AFF) values (:p0, '00005', '2024-01-02', "
                        "'2024-02-10')"),
         {Company});
    exec(QStringLiteral("insert into P_AFASTAMENTO (COD_EMP, MAT, AFI) values (:p0, '00008', '2024-03-31')"), {Company});
    EXPECT_EQ(lista(consultaAfastamentos(contexto)), (L{"00001", "00008"}));

    // Exclusions: every ticked receipt's worker is found first.
    const auto entrada = [](const char *cpf, const char *pis, const char *recibo) {
        return QStringLiteral("S-2200 ") + QString(QLatin1String(recibo)).leftJustified(40) + QLatin1Char(' ')
               + QLatin1String(cpf) + QLatin1Char(' ') + QString(QLatin1String(pis)).leftJustified(14);
    };
    EntradasS3000 r = entradasDeExclusao(*dm, Company, QStringLiteral("S-2200"),
                                         {{QStringLiteral("1.1.1"), QStringLiteral("00001"), QString()},
                                          {QStringLiteral("1.1.2"), QString(), QStringLiteral("00004")}});
    EXPECT_EQ(r.erro, QString());
    EXPECT_EQ(r.entradas, entrada("11122233301", "120000000001", "1.1.1") + entrada("11122233304", "120000000004", "1.1.2"));
    EXPECT_EQ(r.entradas.size(), 148);

    r = entradasDeExclusao(*dm, Company, QStringLiteral("S-2200"),
                           {{QStringLiteral("1.1.1"), QStringLiteral("00001"), QString()},
                            {QStringLiteral("1.1.3"), QStringLiteral("00077"), QString()}});
    EXPECT_EQ(r.entradas, QString()) << "nothing while a worker is missing";
    EXPECT_EQ(r.erro, "Informações do empregado para evento selecionado não encontradas!\r\nMatrícula: 00077");
    r = entradasDeExclusao(*dm, Company, QStringLiteral("S-1280"), {{QStringLiteral("1.1.4"), QString(), QStringLiteral("03/2024")}});
    EXPECT_EQ(r.erro, QString());
    EXPECT_EQ(r.entradas, QStringLiteral("S-1280 ") + QStringLiteral("1.1.4").leftJustified(40) + QString(27, QLatin1Char(' ')));
}

} // namespace selecao
