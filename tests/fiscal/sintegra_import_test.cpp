#include <QLineEdit>
#include "fiscal/FU_Sintegra.h"
#include "fiscal/ImportaSintegra.h"
#include "fiscal/SintegraLayout.h"
#include "fiscal/GeradorSintegra.h"
#include "tests/fiscal/fiscal_fixture.h"
#include "tests/fiscal/livros_fixture.h"
#include "tests/fiscal/xml_fixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTest>

using namespace kx::fiscal;

inline void PrintTo(const QStringList &l, std::ostream *os)
{
    *os << '"' << l.join(QStringLiteral("\"\n\"")).toStdString() << '"';
}

namespace {

// A record-50 line of the writer's table.
struct L50
{
    QString cnpj = QStringLiteral("11222333000181"), ie = QStringLiteral("123456789"), uf = QStringLiteral("SP");
    QDate data{2024, 3, 10};
    QString modelo = QStringLiteral("01"), serie = QStringLiteral("1"), nnf = QStringLiteral("123"),
            cfop = QStringLiteral("5102");
    double valor = 0, base = 0, icms = 0, isentas = 0, outras = 0, aliquota = 0;
    QString situacao = QStringLiteral("N");

    QString texto() const
    {
        return sintegra::registro(QStringLiteral("50"),
                                  {{QStringLiteral("CPF_CNPJ"), cnpj},
                                   {QStringLiteral("INSCRICAO_ESTADUAL"), ie},
                                   {QStringLiteral("DATA"), data},
                                   {QStringLiteral("UF"), uf},
                                   {QStringLiteral("COD_MODELO"), modelo},
                                   {QStringLiteral("SNF"), serie},
                                   {QStringLiteral("NNF"), nnf},
                                   {QStringLiteral("CFOP"), cfop},
                                   {QStringLiteral("VALOR_CONTABIL"), valor},
                                   {QStringLiteral("BASE_ICMS"), base},
                                   {QStringLiteral("ICMS"), icms},
                                   {QStringLiteral("ISENTAS"), isentas},
                                   {QStringLiteral("OUTRAS"), outras},
                                   {QStringLiteral("ALIQUOTA"), aliquota},
                                   {QStringLiteral("SITUACAO"), situacao}})
            .texto;
    }
};

// Record 10 of March 2024 for the CNPJ's digits.
QString r10(const QString &cnpj = QStringLiteral("44555666000172"))
{
    return sintegra::registro(QStringLiteral("10"), {{QStringLiteral("CPF_CNPJ"), cnpj},
                                                     {QStringLiteral("INSCRICAO_ESTADUAL"), QStringLiteral("111222333")},
                                                     {QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("EMPRESA")},
                                                     {QStringLiteral("CIDADE"), QStringLiteral("SAO PAULO")},
                                                     {QStringLiteral("ESTADO"), QStringLiteral("SP")},
                                                     {QStringLiteral("TELEFONES"), QStringLiteral("1133334444")},
                                                     {QStringLiteral("DATA_INICIAL"), QDate(2024, 3, 1)},
                                                     {QStringLiteral("DATA_FINAL"), QDate(2024, 3, 31)},
                                                     {QStringLiteral("CONVENIO"), QStringLiteral("3")},
                                                     {QStringLiteral("NATUREZA"), QStringLiteral("3")},
                                                     {QStringLiteral("FINALIDADE"), QStringLiteral("1")}})
        .texto;
}

QString r51(const QString &nnf, const QString &cfop, double total, double ipi)
{
    return sintegra::registro(QStringLiteral("51"), {{QStringLiteral("CPF_CNPJ"), QStringLiteral("11222333000181")},
                                                     {QStringLiteral("INSCRICAO_ESTADUAL"), QStringLiteral("123456789")},
                                                     {QStringLiteral("DATA"), QDate(2024, 3, 10)},
                                                     {QStringLiteral("UF"), QStringLiteral("SP")},
                                                     {QStringLiteral("SNF"), QStringLiteral("1")},
                                                     {QStringLiteral("NNF"), nnf},
                                                     {QStringLiteral("CFOP"), cfop},
                                                     {QStringLiteral("VALORC"), total},
                                                     {QStringLiteral("IPI"), ipi},
                                                     {QStringLiteral("ISIPI"), 0.0},
                                                     {QStringLiteral("OUIPI"), 0.0},
                                                     {QStringLiteral("SITUACAO"), QStringLiteral("N")}})
        .texto;
}

QString r54(const QString &nnf, const QString &cfop, int item, const QString &produto, double qtd, double valor)
{
    return sintegra::registro(QStringLiteral("54"), {{QStringLiteral("CPF_CNPJ"), QStringLiteral("11222333000181")},
                                                     {QStringLiteral("COD_MODELO"), QStringLiteral("01")},
                                                     {QStringLiteral("SNF"), QStringLiteral("1")},
                                                     {QStringLiteral("NNF"), nnf},
                                                     {QStringLiteral("CFOP"), cfop},
                                                     {QStringLiteral("ITEM"), item},
                                                     {QStringLiteral("COD_PRODUTO"), produto},
                                                     {QStringLiteral("QTD"), qtd},
                                                     {QStringLiteral("VALOR_PRODUTO"), valor},
                                                     {QStringLiteral("DESCONTO"), 0.0},
                                                     {QStringLiteral("BCICMS"), valor},
                                                     {QStringLiteral("BCICMSR"), 0.0},
                                                     {QStringLiteral("VALORIPI"), 0.0},
                                                     {QStringLiteral("AL_ICMS"), 17.0}})
        .texto;
}

L50 tributada(const QString &nnf, double base, double aliquota, const QString &cfop = QStringLiteral("5102"))
{
    L50 l;
    l.nnf = nnf;
    l.cfop = cfop;
    l.valor = base;
    l.base = base;
    l.aliquota = aliquota;
    l.icms = std::round(base * aliquota) / 100.0;
    return l;
}

class SintegraImport : public XmlTest
{
protected:
    ResultadoSintegra importa(const QStringList &linhas, TDM *mesa = nullptr)
    {
        ImportaSintegra i(mesa ? *mesa : *dm);
        i.aviso = [this](const QString &t) { avisos << t; };
        return i.importa(linhas);
    }

    QStringList saidas()
    {
        return linhasDe(QStringLiteral("select NNF, UF, VALORC, BCIMP, ENF, SNF, COD_IR from F_SAIDA where COD_EMP = :p0 "
                                       "order by ID_SAIDA"),
                        {Company});
    }
    QStringList sitrSaida()
    {
        return linhasDe(QStringLiteral("select s.NNF, l.ST, l.CF, l.VAP, l.AL, l.ICM from F_SAIDA_SITR l join F_SAIDA s "
                                       "on s.ID_SAIDA = l.ID_SAIDA where l.COD_EMP = :p0 order by l.ID"),
                        {Company});
    }

    QStringList avisos;
};

} // namespace

// One exit at 17 %: the header, its breakdown, the new tax situation with
// the CFOPs of both directions, and a new customer and document kind.
TEST_F(SintegraImport, SaidaTributadaCriaSituacaoClienteEEspecie)
{
    exec(QStringLiteral("delete from T_SITR where COD_SITR = '1700'"));
    const ResultadoSintegra r = importa({r10(), tributada(QStringLiteral("123"), 1000, 17).texto()});
    ASSERT_TRUE(r.concluida) << r.recusa.toStdString();
    EXPECT_EQ(r.periodo, QStringLiteral("Período do arquivo: 01/03/2024 à 31/03/2024"));
    EXPECT_EQ(saidas(), QStringList{QStringLiteral("123|SP|1000.00|1000.00|NF|1|PCLI")});
    EXPECT_EQ(sitrSaida(), QStringList{QStringLiteral("123|1700|5.102|1000.00|17.00|170.00")});
    EXPECT_EQ(linhasDe(QStringLiteral("select DESCRICAO, OP, CFED, CFEF, CFSD, CFSF, CIED, CIEF, CISD, CISF from T_SITR "
                                      "where COD_SITR = '1700'")),
              QStringList{QStringLiteral("17%|TR|1.102|2.102|5.102|5.102|1.102|2.102|5.102|5.102")});
    EXPECT_EQ(linhasDe(QStringLiteral("select RAZAO_SOCIAL, CPF_CNPJ, INSCRICAO_ESTADUAL, ESTADO from F_CLIENTE "
                                      "where COD_EMP = :p0"),
                       {Company}),
              QStringList{QStringLiteral("Cliente Arquivo Sintegra - 11.222.333/0001-81|11.222.333/0001-81|123456789|SP")});
    EXPECT_EQ(linhasDe(QStringLiteral("select DESCRICAO, ESPECIE, SERIE, COD_MODELO, TIPO_REGISTRO from F_AIDF "
                                      "where COD_EMP = :p0"),
                       {Company}),
              QStringList{QStringLiteral("Nota Fiscal|NF|1|01|50")});
    EXPECT_EQ(r.contagem.sai50Prev, 1);
    EXPECT_EQ(r.contagem.sai50Real, 1);
    EXPECT_EQ(r.contagem.importados, 1);
    EXPECT_TRUE(r.conclusao.startsWith(QStringLiteral("Importação Concluída  !!\r\rQtd Linhas total = 1\r"
                                                      "Qtd registro(s) que foram importados = 1\rDiferença = 0\r\r"
                                                      "Qtd Reg.50 Ent Prev = 0\rQtd Reg.50 Ent Real = 0\r"
                                                      "Dif Reg.50 Ent(P-R) = 0\r\rQtd Reg.50 Sai Prev = 1\r")));
    EXPECT_TRUE(r.erros.isEmpty());
}

// How lines gather into documents, and how the breakdown reads them.
TEST_F(SintegraImport, LinhasDeUmaNotaESuasLinhasDeResumo)
{
    L50 doze = tributada(QStringLiteral("200"), 500, 12);
    L50 outroEstado = tributada(QStringLiteral("200"), 300, 17);
    outroEstado.uf = QStringLiteral("RJ");
    L50 devolucao = tributada(QStringLiteral("300"), 400, 17, QStringLiteral("5202"));
    L50 cancelada = tributada(QStringLiteral("400"), 0, 17);
    cancelada.base = 100;
    cancelada.icms = 17;
    cancelada.situacao = QStringLiteral("S");
    L50 semCfop = tributada(QStringLiteral("500"), 100, 17);
    semCfop.cfop = QStringLiteral("0000");
    L50 zero;
    zero.nnf = QStringLiteral("600");
    const QString l500 = semCfop.texto();

    const ResultadoSintegra r = importa({r10(), tributada(QStringLiteral("200"), 1000, 17).texto(), doze.texto(),
                                         outroEstado.texto(), devolucao.texto(), cancelada.texto(), l500, zero.texto()});
    ASSERT_TRUE(r.concluida) << r.recusa.toStdString();
    EXPECT_EQ(saidas(), QStringList({QStringLiteral("200|SP|1500.00|1500.00|NF|1|PCLI"),
                                     QStringLiteral("200|RJ|300.00|300.00|NF|1|PCLI"),
                                     QStringLiteral("300|SP|400.00|0.00|NF|1|PCLI"),
                                     QStringLiteral("400|SP|0.00|100.00|NF|1|PCLI")}));
    EXPECT_EQ(sitrSaida(), QStringList({QStringLiteral("200|1700|5.102|1000.00|17.00|170.00"),
                                        QStringLiteral("200|1200|5.102|500.00|12.00|60.00"),
                                        QStringLiteral("200|1700|5.102|300.00|17.00|51.00"),
                                        QStringLiteral("300|1700|5.202|400.00|17.00|68.00"),
                                        QStringLiteral("400|CANC|5.102|100.00|17.00|17.00")}));
    EXPECT_EQ(r.erros,
              QStringList({QStringLiteral("| 3     | 000200 |   01   |   1   |  10/03/2024  |NF saida, acumulado (2 linhas em 1 NF)|"),
                           QStringLiteral("Linha: 7 A importação desta linha não foi realizada, porque existe notas com "
                                          "CFOP em branco ou zerado(Reg.50,pos.52(4)) :")
                               + l500,
                           QStringLiteral("| 8     | 000600 |   01   |   1   |  10/03/2024  |NF não importada, valor contabil=0|")}));
    EXPECT_EQ(r.contagem.sai50Real, 4);
}

// An entry of CFOP 1.403 of a company without IPI goes under 1.102, its two
// lines in one row; its supplier gets the registration it lacked.
TEST_F(SintegraImport, EntradaSubstituicaoSemIpi)
{
    exec(QStringLiteral("insert into F_FORNECEDOR (COD_EMP, COD_USUARIO, COD_FORNECEDOR, RAZAO_SOCIAL, CPF_CNPJ, ESTADO) "
                        "values (:p0, :p1, 1, 'FORNECEDOR', '11222333000181', '  ')"),
         {Company, User});
    L50 a = tributada(QStringLiteral("77"), 100, 17, QStringLiteral("1403"));
    L50 b = tributada(QStringLiteral("77"), 200, 17, QStringLiteral("1403"));
    b.isentas = 50;
    b.valor = 250;
    const ResultadoSintegra r = importa({r10(), a.texto(), b.texto()});
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(linhasDe(QStringLiteral("select NNF, COD_FOR, DATAE, DATAD, VALORC from F_ENTRADA where COD_EMP = :p0"),
                       {Company}),
              QStringList{QStringLiteral("77|1|10/03/2024|10/03/2024|350.00")});
    EXPECT_EQ(linhasDe(QStringLiteral("select ST, CF, VAP, AL, ICM from F_ENTRADA_SITR where COD_EMP = :p0 order by ID"),
                       {Company}),
              QStringList({QStringLiteral("1700|1.102|300.00|17.00|51.00"), QStringLiteral("I|1.102|50.00||")}));
    EXPECT_EQ(linhasDe(QStringLiteral("select INSCRICAO_ESTADUAL, ESTADO from F_FORNECEDOR where COD_EMP = :p0"),
                       {Company}),
              QStringList{QStringLiteral("123456789|SP")});
    EXPECT_EQ(r.erros.size(), 1);
    EXPECT_EQ(r.contagem.ent50Prev, 2);
    EXPECT_EQ(r.contagem.ent50Real, 1);
}

// IPI and items land on the documents the file recorded; what finds no
// document is listed; an item twice is added once; quantity zero has no
// unit value.
TEST_F(SintegraImport, IpiEItens)
{
    chave(QStringLiteral("MIPI"), QStringLiteral("S"));
    chave(QStringLiteral("MPROD"), QStringLiteral("S"));
    const QString item = r54(QStringLiteral("123"), QStringLiteral("5102"), 1, QStringLiteral("P1"), 2, 1000);
    ImportaSintegra i(*dm);
    i.produtos(true);
    const ResultadoSintegra r =
        i.importa({r10(), tributada(QStringLiteral("123"), 1000, 17).texto(),
                   r51(QStringLiteral("123"), QStringLiteral("5102"), 1000, 100), item, item,
                   r54(QStringLiteral("123"), QStringLiteral("5102"), 2, QStringLiteral("P2"), 0, 5),
                   r51(QStringLiteral("999"), QStringLiteral("5102"), 1000, 100)});
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(linhasDe(QStringLiteral("select BCIPI, IDIPI, ISIPI, OUIPI from F_SAIDA where COD_EMP = :p0"), {Company}),
              QStringList{QStringLiteral("1000.00|100.00||")});
    EXPECT_EQ(linhasDe(QStringLiteral("select ITEM, COD_PRODUTO, QTD, VALOR, BCICMS, AL_ICMS from F_SAIDA_PRODUTOS "
                                      "where COD_EMP = :p0 order by ITEM"),
                       {Company}),
              QStringList({QStringLiteral("1.00|P1|2.00|500.00|1000.00|17.00"),
                           QStringLiteral("2.00|P2|0.00|0.00|5.00|17.00")}));
    EXPECT_EQ(r.erros, QStringList({QStringLiteral("| 7     | 000999 |  ----  |   1   | ------------ |          |"),
                                    QStringLiteral("| Nota Fiscal do IPI não encontrada                         |"),
                                    QString(61, QLatin1Char('-'))}));
    EXPECT_EQ(r.contagem.importados, 1 + 1 + 2);
}

// The frame: a file that is not one, another company's file, lines no
// handler takes.
TEST_F(SintegraImport, Moldura)
{
    const QString nota = tributada(QStringLiteral("1"), 10, 17).texto();
    ResultadoSintegra r = importa({nota, r10()});
    EXPECT_FALSE(r.concluida);
    EXPECT_EQ(r.recusa, QStringLiteral("Arquivo Invalido !!"));

    r = importa({r10(QStringLiteral("99888777000166")), nota});
    EXPECT_FALSE(r.concluida);
    EXPECT_EQ(r.recusa, QStringLiteral("O arquivo é do CNPJ 99888777000166 e a empresa de trabalho é do CNPJ "
                                       "44.555.666/0001-72.\rNada foi importado."));
    EXPECT_EQ(contagem(QStringLiteral("F_SAIDA")), 0);

    QString r53 = QStringLiteral("53") + QString(124, QLatin1Char('0'));
    QString r55 = QStringLiteral("55") + QString(124, QLatin1Char('0'));
    r = importa({r10(), r53, r53, r55, QStringLiteral("90") + QString(124, QLatin1Char(' '))});
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("O registro\r") + r55 + QStringLiteral("\r\rNão foi importado verifique")});
    const QString brancos(136, QLatin1Char(' '));
    EXPECT_TRUE(r.conclusao.endsWith(
        brancos + QStringLiteral("O código 53 não foi importado porque a empresa não é substituto tributario, Qtd Reg 53: 2")
        + brancos + brancos + brancos + brancos + QStringLiteral("Total (51+53+54+71+74+75)= 2") + brancos
        + QStringLiteral("verifique e tente novamente.")))
        << r.conclusao.toStdString();
    EXPECT_EQ(r.contagem.detalhe, 3);

    r = importa({r10(), QString()});
    EXPECT_FALSE(r.concluida);
    EXPECT_EQ(contagem(QStringLiteral("F_SAIDA")), 0);
}

// A second import writes nothing and lists what it skipped.
TEST_F(SintegraImport, SegundaImportacaoNaoDuplica)
{
    const QStringList arquivo{r10(), tributada(QStringLiteral("10"), 100, 17).texto(),
                              tributada(QStringLiteral("11"), 200, 12, QStringLiteral("1102")).texto()};
    ASSERT_TRUE(importa(arquivo).concluida);
    const QStringList antes = saidas() + sitrSaida();
    const ResultadoSintegra r = importa(arquivo);
    EXPECT_EQ(saidas() + sitrSaida(), antes);
    EXPECT_EQ(contagem(QStringLiteral("F_ENTRADA")), 1);
    EXPECT_EQ(r.erros, QStringList({QStringLiteral("| 2     | 000010 |   01   |   1   |  10/03/2024  |NF já lançada, não importada|"),
                                    QStringLiteral("| 3     | 000011 |   01   |   1   |  10/03/2024  |NF já lançada, não importada|")}));
    EXPECT_EQ(r.contagem.importados, 0);
}

// A failure in a document's third breakdown row leaves none of its rows; the
// next document is recorded.
TEST_F(SintegraImport, FalhaNumaLinhaNaoDeixaMeiaNota)
{
    exec(QStringLiteral("create trigger KX_TESTE_FALHA for F_SAIDA_SITR before insert as begin "
                        "if (new.VAP = 3.33) then new.ID = 1 / 0; end"));
    dm->Tran_Main->commitRetaining();
    L50 a = tributada(QStringLiteral("5"), 1, 17), b = tributada(QStringLiteral("5"), 2, 12),
        c = tributada(QStringLiteral("5"), 3.33, 7);
    const ResultadoSintegra r = importa({r10(), a.texto(), b.texto(), c.texto(), tributada(QStringLiteral("6"), 9, 17).texto()});
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Houve erro na importação deste registro, favor verifique os dados\r"
                                                 "Linha: 3 e tente novamente.")});
    EXPECT_EQ(saidas(), QStringList{QStringLiteral("6|SP|9.00|9.00|NF|1|PCLI")});
    EXPECT_EQ(sitrSaida().size(), 1);
}

// Whatever the lines, the breakdown of a document adds up to its value and
// its ICMS to the cent.
TEST_F(SintegraImport, ResumoSomaOValorDaNota)
{
    QRandomGenerator g(94);
    QStringList arquivo{r10()};
    QHash<QString, qint64> valor, icms;
    const double aliquotas[] = {0, 7, 12, 17, 18, 25};
    for (int n = 1; n <= 25; ++n) {
        const QString nnf = QString::number(n);
        const QString cfop = n % 2 ? QStringLiteral("5102") : QStringLiteral("1102");
        for (int k = 0, linhas = 1 + int(g.bounded(12)); k < linhas; ++k) {
            L50 l;
            l.nnf = nnf;
            l.cfop = cfop;
            l.aliquota = aliquotas[g.bounded(6)];
            const qint64 base = l.aliquota > 0 ? 1 + g.bounded(500000) : 0;
            const qint64 isentas = g.bounded(3) == 0 ? g.bounded(10000) : 0;
            qint64 outras = g.bounded(3) == 0 ? g.bounded(10000) : 0;
            if (base + isentas + outras == 0)
                outras = 1 + g.bounded(10000);
            const qint64 imposto = base * qint64(l.aliquota) / 100;
            l.base = base / 100.0;
            l.icms = imposto / 100.0;
            l.isentas = isentas / 100.0;
            l.outras = outras / 100.0;
            l.valor = (base + isentas + outras) / 100.0;
            valor[nnf] += base + isentas + outras;
            icms[nnf] += imposto;
            arquivo << l.texto();
        }
    }
    ASSERT_TRUE(importa(arquivo).concluida);
    for (const char *t : {"SAIDA", "ENTRADA"}) {
        Query q(dm->DB_Main, dm->Tran_Main);
        q.setSql(QStringLiteral("select d.NNF, d.VALORC, sum(l.VAP), sum(coalesce(l.ICM, 0)) from F_%1 d join F_%1_SITR l "
                                "on l.ID_%1 = d.ID_%1 where d.COD_EMP = 7 group by d.NNF, d.VALORC")
                     .arg(QLatin1String(t)));
        int docs = 0;
        for (q.open(); !q.eof(); q.next(), ++docs) {
            const QString nnf = q.value(0).toString();
            EXPECT_EQ(std::llround(q.value(1).toDouble() * 100), valor.value(nnf)) << nnf.toStdString();
            EXPECT_EQ(std::llround(q.value(2).toDouble() * 100), valor.value(nnf)) << nnf.toStdString();
            EXPECT_EQ(std::llround(q.value(3).toDouble() * 100), icms.value(nnf)) << nnf.toStdString();
        }
        EXPECT_GT(docs, 5);
    }
}

// Two desks importing the same file: each document is recorded once.
TEST_F(SintegraImport, DuasMesasMesmoArquivo)
{
    if (!FirebirdServer::available())
        GTEST_SKIP() << "sem servidor Firebird";
    FirebirdServer servidor;
    QString caminho;
    ASSERT_TRUE(noServidor(servidor, caminho));
    auto mesa1 = mesa(servidor, caminho);
    auto mesa2 = mesa(servidor, caminho);
    const QStringList arquivo{r10(), tributada(QStringLiteral("10"), 100, 17).texto(),
                              tributada(QStringLiteral("11"), 200, 12).texto(),
                              tributada(QStringLiteral("12"), 300, 12, QStringLiteral("1102")).texto()};
    ImportaSintegra i1(*mesa1), i2(*mesa2);
    EXPECT_EQ(i1.importa(arquivo).contagem.importados, 3);
    const ResultadoSintegra r2 = i2.importa(arquivo);
    EXPECT_EQ(r2.contagem.importados, 0);
    EXPECT_EQ(r2.erros.size(), 3);
    EXPECT_EQ(naMesa(servidor, caminho, "select count(*), count(distinct NNF) from F_SAIDA where COD_EMP = 7"),
              QList<int>({2, 2}));
    EXPECT_EQ(naMesa(servidor, caminho, "select count(*) from F_ENTRADA where COD_EMP = 7"), QList<int>({1}));
    EXPECT_EQ(naMesa(servidor, caminho, "select count(*) from F_CLIENTE where COD_EMP = 7"), QList<int>({1}));
    EXPECT_EQ(naMesa(servidor, caminho, "select count(*) from F_AIDF where COD_EMP = 7"), QList<int>({1}));
}

namespace {

QString r60(const char *sub, const kx::arquivo::Valores &resto)
{
    kx::arquivo::Valores v{{QStringLiteral("DATA"), QDate(2024, 3, 5)},
                           {QStringLiteral("NUM_SERIE_ECF"), QStringLiteral("BE0123456789")}};
    for (auto it = resto.begin(); it != resto.end(); ++it)
        v.insert(it.key(), it.value());
    return sintegra::registro(QString::fromLatin1(sub), v).texto;
}

QString r60M(double bruta)
{
    return r60("60M", {{QStringLiteral("SNF"), QStringLiteral("001")},
                       {QStringLiteral("COD_MODELO"), QStringLiteral("2D")},
                       {QStringLiteral("ORDEMINI"), QStringLiteral("000100")},
                       {QStringLiteral("ORDEMFIM"), QStringLiteral("000180")},
                       {QStringLiteral("NNF"), QStringLiteral("42")},
                       {QStringLiteral("CRO"), QStringLiteral("2")},
                       {QStringLiteral("VENDA_BRUTA"), bruta},
                       {QStringLiteral("GRANDE_TOTAL"), 50000.0}});
}

QString r60A(const QString &st, double valor)
{
    return r60("60A", {{QStringLiteral("ST"), st}, {QStringLiteral("VAP"), valor}});
}

QString r61(const QString &aliquota, double total, double base)
{
    QString l = sintegra::registro(QStringLiteral("61"), {{QStringLiteral("DATA"), QDate(2024, 3, 6)},
                                                          {QStringLiteral("COD_MODELO"), QStringLiteral("02")},
                                                          {QStringLiteral("SNF"), QStringLiteral("D")},
                                                          {QStringLiteral("SSNF"), QString()},
                                                          {QStringLiteral("NNF"), QStringLiteral("51")},
                                                          {QStringLiteral("VALOR_CONTABIL"), total},
                                                          {QStringLiteral("BASE_ICMS"), base},
                                                          {QStringLiteral("ICMS"), 0.0},
                                                          {QStringLiteral("ISENTAS"), 0.0},
                                                          {QStringLiteral("OUTRAS"), 0.0},
                                                          {QStringLiteral("ALIQUOTA"), 0.0}})
                    .texto;
    return l.left(121) + aliquota.leftJustified(4) + l.mid(125);
}

QString r70(const QString &nnf, const QString &cfop, double base, double icms, double outras, const QString &situacao)
{
    return sintegra::registro(QStringLiteral("70"), {{QStringLiteral("CPF_CNPJ"), QStringLiteral("22333444000190")},
                                                     {QStringLiteral("INSCRICAO_ESTADUAL"), QString()},
                                                     {QStringLiteral("DATA"), QDate(2024, 3, 7)},
                                                     {QStringLiteral("ESTADO"), QStringLiteral("MG")},
                                                     {QStringLiteral("COD_MODELO"), QStringLiteral("08")},
                                                     {QStringLiteral("SNF"), QString()},
                                                     {QStringLiteral("SSNF"), QString()},
                                                     {QStringLiteral("NNF"), nnf},
                                                     {QStringLiteral("CFOP"), cfop},
                                                     {QStringLiteral("VALORC"), base + outras},
                                                     {QStringLiteral("BASE_ICMS"), base},
                                                     {QStringLiteral("ICMS"), icms},
                                                     {QStringLiteral("ISENTAS"), 0.0},
                                                     {QStringLiteral("OUTRAS"), outras},
                                                     {QStringLiteral("CIF_FOB"), QStringLiteral("1")},
                                                     {QStringLiteral("SITUACAO"), situacao}})
        .texto;
}

QString r75(const QString &codigo, double ipi, double reducao)
{
    return sintegra::registro(QStringLiteral("75"), {{QStringLiteral("DATA_INICIAL"), QDate(2024, 3, 1)},
                                                     {QStringLiteral("DATA_FINAL"), QDate(2024, 3, 31)},
                                                     {QStringLiteral("COD_PRODUTO"), codigo},
                                                     {QStringLiteral("COD_NCM"), QStringLiteral("12345678")},
                                                     {QStringLiteral("DESCRICAO"), QStringLiteral("PARAFUSO")},
                                                     {QStringLiteral("UNIDADE"), QStringLiteral("UN")},
                                                     {QStringLiteral("AL_IPI"), ipi},
                                                     {QStringLiteral("AL_ICMS"), 18.0},
                                                     {QStringLiteral("AL_RED_BC"), reducao},
                                                     {QStringLiteral("BCICMS_ST"), 0.0}})
        .texto;
}

QString r74(const QString &codigo, double qtd, double total)
{
    return sintegra::registro(QStringLiteral("74"), {{QStringLiteral("DATA"), QDate(2023, 12, 31)},
                                                     {QStringLiteral("COD_PROD"), codigo},
                                                     {QStringLiteral("QUANTIDADE"), qtd},
                                                     {QStringLiteral("VALOR"), total},
                                                     {QStringLiteral("ESTADO"), QStringLiteral("SP")}})
        .texto;
}

} // namespace

// A printer's day: one exit, its rows by situation, the deductions from the
// income-tax base; the same day again writes nothing and still counts.
TEST_F(SintegraImport, DiaDeCupomFiscal)
{
    const QStringList arquivo{r10(),
                              r60M(1000),
                              r60A(QStringLiteral("1700"), 600),
                              r60A(QStringLiteral("F"), 300),
                              r60A(QStringLiteral("CANC"), 100),
                              r60A(QStringLiteral("XYZ"), 5),
                              r60A(QStringLiteral("I"), 0),
                              r61(QStringLiteral("1700"), 50, 50)};
    ResultadoSintegra r = importa(arquivo);
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(saidas(), QStringList({QStringLiteral("42|SP|1000.00|905.00|ECF|001|PCLI"),
                                     QStringLiteral("51|SP|50.00|50.00|NF|D|PCLI")}));
    EXPECT_EQ(sitrSaida(), QStringList({QStringLiteral("42|1700|5.102|600.00|17.00|102.00"),
                                        QStringLiteral("42|F|5.102|300.00||"), QStringLiteral("42|CANC|5.102|100.00||"),
                                        QStringLiteral("42|N|5.102|5.00||"),
                                        QStringLiteral("51|1700|5.102|50.00|17.00|8.50")}));
    EXPECT_EQ(linhasDe(QStringLiteral("select ORDEMINI, ORDEMFIM, CRO from F_SAIDA where NNF = '42'")),
              QStringList{QStringLiteral("100|180|2")});
    EXPECT_EQ(linhasDe(QStringLiteral("select DESCRICAO, ESPECIE, SERIE, COD_MODELO, TIPO_REGISTRO, NUM_SERIE_ECF "
                                      "from F_AIDF where COD_EMP = :p0 order by COD_AIDF"),
                       {Company}),
              QStringList({QStringLiteral("Cupom Fiscal - ECF|ECF|001|2D|60|BE0123456789"),
                           QStringLiteral("Cupom Fiscal - ECF|NF|D|02|61|")}));
    EXPECT_EQ(r.contagem.r60Real, 1);
    EXPECT_EQ(r.contagem.r61Real, 1);

    r = importa(arquivo.mid(0, 7));
    EXPECT_EQ(r.contagem.r60Real, 1);
    EXPECT_EQ(r.contagem.importados, 0);
    EXPECT_EQ(contagem(QStringLiteral("F_SAIDA")), 2);
}

// With the parameter set, substitution sales leave the income-tax base too;
// numbering by sequence takes the day's first and last counters.
TEST_F(SintegraImport, DiaPorSequenciaESubstituicao)
{
    exec(QStringLiteral("update O_VARIAVEL set FISCAL_ST_IMP = 'S'"));
    dm->OS_Variavel->refresh();
    ImportaSintegra i(*dm);
    i.ecfPorSequencia(true);
    ASSERT_TRUE(i.importa({r10(), r60M(1000), r60A(QStringLiteral("1700"), 600), r60A(QStringLiteral("F"), 300),
                           r60A(QStringLiteral("CANC"), 100)})
                    .concluida);
    EXPECT_EQ(linhasDe(QStringLiteral("select NNF, NNFF, BCIMP from F_SAIDA where COD_EMP = :p0"), {Company}),
              QStringList{QStringLiteral("100|180|600.00")});
}

// Transport documents: the rate from the amounts, the freight row of an
// entry, a number already in the period passed over.
TEST_F(SintegraImport, ConhecimentosDeTransporte)
{
    const ResultadoSintegra r = importa({r10(), r70(QStringLiteral("1"), QStringLiteral("5353"), 100, 12, 0, QStringLiteral("N")),
                                         r70(QStringLiteral("2"), QStringLiteral("5353"), 0, 0, 0, QStringLiteral("S")),
                                         r70(QStringLiteral("3"), QStringLiteral("1353"), 0, 0, 50, QStringLiteral("N")),
                                         r70(QStringLiteral("1"), QStringLiteral("5353"), 9, 1, 0, QStringLiteral("N"))});
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(sitrSaida(), QStringList({QStringLiteral("1|1200|5.353|100.00|12.00|12.00"),
                                        QStringLiteral("2|CANC|5.353|0.00|0.00|0.00"),
                                        QStringLiteral("1|1100|5.353|9.00|11.00|1.00")}));
    EXPECT_EQ(linhasDe(QStringLiteral("select OBS, ENF, SNF from F_SAIDA where NNF = '2'")),
              QStringList{QStringLiteral("Cancelada|CTRC|U")});
    EXPECT_EQ(linhasDe(QStringLiteral("select e.CIF_FOB, l.ST, l.CF, l.VAP, l.AL, l.ICM from F_ENTRADA e join "
                                      "F_ENTRADA_SITR l on l.ID_ENTRADA = e.ID_ENTRADA")),
              QStringList{QStringLiteral("1|FRET|1.353|50.00||")});
    EXPECT_EQ(r.contagem.ent70Prev, 1);
    EXPECT_EQ(r.contagem.ent70Real, 1);
    EXPECT_EQ(contagem(QStringLiteral("F_AIDF")), 1);
    // The second "1" is recorded: the period did not hold it before the run.
    EXPECT_EQ(contagem(QStringLiteral("F_SAIDA")), 3);
    EXPECT_EQ(importa({r10(), r70(QStringLiteral("1"), QStringLiteral("5353"), 100, 12, 0, QStringLiteral("N"))})
                  .contagem.importados,
              0);
}

// Products and inventory of a company that keeps products; without products
// their lines are counted as not imported.
TEST_F(SintegraImport, ProdutosEInventario)
{
    const QStringList arquivo{r10(), r75(QStringLiteral("P1"), 5.5, 41.67), r75(QStringLiteral("P2"), 12.5, 0),
                              r74(QStringLiteral("P1"), 4, 10), r74(QStringLiteral("P2"), 0, 10)};
    ResultadoSintegra r = importa(arquivo);
    EXPECT_EQ(r.contagem.nao75, 2);
    EXPECT_EQ(r.contagem.r74Prev, 2);
    EXPECT_EQ(r.contagem.r74Real, 0);
    EXPECT_EQ(contagem(QStringLiteral("F_PRODUTO")), 0);

    chave(QStringLiteral("MPROD"), QStringLiteral("S"));
    exec(QStringLiteral("insert into F_PRODUTO (COD_EMP, COD_PRODUTO, COD_USUARIO, DESCRICAO) values (:p0, 'P2', :p1, 'VELHO')"),
         {Company, User});
    r = importa(arquivo);
    EXPECT_EQ(linhasDe(QStringLiteral("select COD_PRODUTO, COD_NCM, DESCRICAO, UNIDADE, AL_IPI, AL_ICMS, AL_RED_BC "
                                      "from F_PRODUTO where COD_EMP = :p0 order by COD_PRODUTO"),
                       {Company}),
              QStringList({QStringLiteral("P1|12345678|PARAFUSO|UN|6|18|41.67"), QStringLiteral("P2||VELHO||||")}));
    EXPECT_EQ(linhasDe(QStringLiteral("select ANO, COD_PROD, QTD_ENT, QTD_ATU, VALOR from F_INVENTARIO where COD_EMP = :p0 "
                                      "order by COD_PROD"),
                       {Company}),
              QStringList({QStringLiteral("2023|P1|4.00|4.00|2.50"), QStringLiteral("2023|P2|0.00|0.00|0.00")}));
    EXPECT_EQ(r.contagem.r74Real, 2);
    EXPECT_EQ(r.contagem.importados, 1);
    EXPECT_TRUE(avisos.isEmpty());
}

// The import tab over the event loop: the products question, the error
// list kept below the earlier lines, the period, the boxes and the closing
// message; a second run of the same file writes nothing.
TEST_F(SintegraImport, FormularioImporta)
{
    chave(QStringLiteral("MPROD"), QStringLiteral("S"));
    QString r55 = QStringLiteral("55") + QString(124, QLatin1Char('0'));
    grava(QStringLiteral("S0324.txt"),
          (QStringList{r10(), tributada(QStringLiteral("9"), 100, 17).texto(),
                       r54(QStringLiteral("9"), QStringLiteral("5102"), 1, QStringLiteral("P1"), 1, 100), r55}
               .join(QStringLiteral("\r\n"))
           + QStringLiteral("\r\n"))
              .toLatin1());
    for (int vez = 0; vez < 2; ++vez) {
        dialogos.mostra<TFF_Sintegra>(
            0,
            [&](TFF_Sintegra *f) {
                f->PageControl1->setCurrentWidget(f->TabImp);
                f->mostraPasta(pasta.path());
                ASSERT_EQ(f->FileListBox1->count(), 1);
                f->FileListBox1->setCurrentRow(0);
                QTest::mouseClick(f->btnImp, Qt::LeftButton);
                EXPECT_EQ(f->Label1->text(), QStringLiteral("Período do arquivo: 01/03/2024 à 31/03/2024"));
                EXPECT_EQ(f->Gauge2->value(), 0);
                const QStringList memo = f->Memo2->toPlainText().split(QLatin1Char('\n'));
                EXPECT_EQ(memo.size(), 4 + vez);
                f->BitBtn2->click();
            },
            {kx::ui::Button::No, kx::ui::Button::Ok, kx::ui::Button::Ok, kx::ui::Button::Ok});
    }
    const auto &vistos = dialogos.shown();
    QStringList textos;
    for (const auto &v : vistos)
        if (v.kind != kx::ui::ScriptedDialogService::Kind::Form)
            textos << v.text.left(20);
    EXPECT_EQ(textos, QStringList({QStringLiteral("Quer mesmo importar "), QStringLiteral("O registro\r541122233"),
                                   QStringLiteral("O registro\r550000000"), QStringLiteral("Importação Concluída"),
                                   QStringLiteral("Quer mesmo importar "), QStringLiteral("O registro\r541122233"),
                                   QStringLiteral("O registro\r550000000"), QStringLiteral("Importação Concluída")}));
    EXPECT_EQ(contagem(QStringLiteral("F_SAIDA")), 1);
    EXPECT_EQ(contagem(QStringLiteral("F_SAIDA_PRODUTOS")), 0);
    EXPECT_EQ(coluna(dm->FS_Aidf, QStringLiteral("ESPECIE")), QStringList{QStringLiteral("NF")});
}

namespace {

// The books of company 7 written to a Sintegra file by the file's writer.
class SintegraIdaEVolta : public LivrosFiscaisTest
{
protected:
    void SetUp() override
    {
        LivrosFiscaisTest::SetUp();
        exec("update O_EMPRESA set CPF_CNPJ = '12.345.678/0001-95', INSCRICAO_ESTADUAL = '110.042.490.114', "
             "CIDADE = 'SÃO PAULO', TELEFONES = '(11)3333-4444', ENDERECO = 'RUA DAS FLORES', NUMERO = '120', "
             "BAIRRO = 'CENTRO', CEP = '01001-000', MIPI = 'S', MPROD = 'S' where COD_EMP = 7");
        dm->OS_Empresas->refresh();
        for (const char *st : {"1200", "1800"})
            situacao(st, "TR");
        situacao("I", "IS");
        situacao("N", "OU");
        situacao("F", "OU");
    }

    QStringList gera()
    {
        kx::fiscal::LivrosSintegra livros;
        livros.dataInicial = fiscal->edtDatai->text();
        livros.dataFinal = fiscal->edtDataf->text();
        livros.atualizaEntrada = [this] { fiscal->Atualiza_E(); };
        livros.atualizaSaida = [this] { fiscal->Atualiza_S(); };
        kx::fiscal::OpcoesSintegra opcoes;
        opcoes.inventario = true;
        return kx::fiscal::GeradorSintegra(livros, opcoes).gera().registros;
    }
};

QStringList detalhes(const QStringList &registros)
{
    QStringList r;
    for (const QString &reg : registros)
        if (reg.left(2) >= QLatin1String("50") && reg.left(2) <= QLatin1String("75"))
            r << reg;
    return r;
}

} // namespace

// The company's file, imported into the same company with its books
// emptied, gives back books that write the same records 50 to 75.
TEST_F(SintegraIdaEVolta, ArquivoImportadoGeraOMesmoArquivo)
{
    serie("NF", "1", "01", "50");
    serie("NFE", "1", "55", "50");
    produto("P001", "FARINHA DE TRIGO 5KG", "UN", "11010010", 18, 0, 0, 0);
    produto("P002", "FERMENTO BIOLOGICO", "KG", "21021090", 12, 5, 33.33, 10.50);
    fornecedor(1, "MOINHO BOM GRAO LTDA", "98.765.432/0001-10", "1234567890", "PR");
    cliente(1, "MERCADO CENTRAL LTDA", "11.222.333/0001-81", "987654321", "SP");
    const int e = documento(true, QDate(2024, 3, 5), "NF", "1", "1234", 1000.00,
                            {{"UF", "PR"}, {"COD_FOR", 1}, {"BCIPI", 1000}, {"ICIPI", 50}, {"ISIPI", 0}, {"OUIPI", 0}});
    linha(true, e, "1200", "1.102", 800, 12, 96);
    linha(true, e, "I", "1.102", 200);
    item(true, e, 1, "P001", 100, 8.00, 800, 12, "1.102");
    item(true, e, 2, "P002", 2.5, 80.00, 0, 0, "1.102");
    const int x = documento(false, QDate(2024, 3, 6), "NFE", "1", "57", 150.00, {{"UF", "SP"}, {"COD_CLI", 1}});
    linha(false, x, "1800", "5.102", 100, 18, 18);
    linha(false, x, "N", "5.102", 50);
    item(false, x, 1, "P001", 10, 10.00, 100, 18, "5.102");
    serie("ECF", "001", "2D", "60", "BE0123456789012");
    serie("NF", "D", "02", "61");
    serie("CTRC", "U", "08", "70");
    const int ecf = documento(false, QDate(2024, 3, 2), "ECF", "001", "1234", 300,
                              {{"ORDEMINI", "000100"}, {"ORDEMFIM", "000150"}, {"CRO", "002"}});
    linha(false, ecf, "1800", "5.102", 200, 18, 36);
    linha(false, ecf, "F", "5.102", 100);
    item(false, ecf, 1, "P001", 2, 100, 200, 18, "5.102", {{"SITR", "1800"}});
    const int nfc = documento(false, QDate(2024, 3, 20), "NF", "D", "5001", 80);
    linha(false, nfc, "1800", "5.102", 80, 18, 14.4);
    const int cte = documento(false, QDate(2024, 3, 15), "CTRC", "U", "777", 500,
                              {{"UF", "SP"}, {"COD_CLI", 1}, {"CIF_FOB", "1"}});
    linha(false, cte, "1200", "5.353", 500, 12, 60);
    for (int ano : {2023, 2024})
        insere("F_INVENTARIO", {{"COD_EMP", Company}, {"ANO", ano}, {"COD_PROD", "P002"}, {"QTD_ENT", 7.5},
                                {"QTD_ATU", 7.5}, {"VALOR", 2.00}});
    periodo("01/03/2024", "31/03/2024");
    const QStringList antes = gera();
    ASSERT_GE(detalhes(antes).size(), 5) << antes.join('\n').toStdString();

    for (const char *t : {"F_ENTRADA_PRODUTOS", "F_SAIDA_PRODUTOS", "F_ENTRADA_SITR", "F_SAIDA_SITR", "F_ENTRADA",
                          "F_SAIDA", "F_PRODUTO", "F_CLIENTE", "F_FORNECEDOR", "F_AIDF",
                          "F_INVENTARIO"})
        exec(QStringLiteral("delete from %1 where COD_EMP = 7").arg(QLatin1String(t)));
    ImportaSintegra i(*dm);
    i.produtos(true);
    const ResultadoSintegra r = i.importa(antes);
    ASSERT_TRUE(r.concluida) << r.recusa.toStdString();
    EXPECT_TRUE(r.erros.isEmpty()) << r.erros.join('\n').toStdString();

    periodo("01/03/2024", "31/03/2024");
    const QStringList depois = detalhes(gera());
    EXPECT_EQ(depois.join(QLatin1Char('\n')).toStdString(), detalhes(antes).join(QLatin1Char('\n')).toStdString());
}

// A rate that is not a number fails its document with the record-failure box;
// the import goes on with the next line.
TEST_F(SintegraImport, AliquotaInvalidaFalhaSoANota)
{
    const QString l = tributada(QStringLiteral("5"), 10, 17).texto();
    const ResultadoSintegra r =
        importa({r10(), l.left(121) + QStringLiteral("AB  ") + l.mid(125), tributada(QStringLiteral("6"), 9, 17).texto()});
    ASSERT_TRUE(r.concluida);
    EXPECT_EQ(avisos, QStringList{QStringLiteral("Houve erro na importação deste registro, favor verifique os dados\r"
                                                 "Linha: 3 e tente novamente.")});
    EXPECT_EQ(saidas(), QStringList{QStringLiteral("6|SP|9.00|9.00|NF|1|PCLI")});
}
