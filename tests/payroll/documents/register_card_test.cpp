#include "payroll/documents/RegisterBook.h"
#include "tests/payroll/documents/row_fixture.h"

#include <gtest/gtest.h>

using namespace kx::payroll::documentos;

namespace registercardtest {

Ficha falta(int dia, const char *codch = "040")
{
    return linhaDe({{"DATAP", QDateTime(QDate(2023, 6, dia), QTime(0, 0))},
                  {"CODCH", QLatin1String(codch)},
                  {"DESCRICAO", QStringLiteral("FALTAS INJUSTIFICADAS")},
                  {"REFERENCIA", QStringLiteral("1,00 ")},
                  {"VALOR", 50.0}});
}

// A two-column entry written from its layout: blank, dd/mm/yy, blank, item,
// blank, description in 14, blank, reference in 3, blank, amount in 9.
QString entrada(int dia, const char *codch = "040")
{
    return QStringLiteral(" %1/06/23 %2 FALTAS INJUSTI 1,0     50,00").arg(dia, 2, 10, QLatin1Char('0')).arg(QLatin1String(codch));
}

QString coluna(const QString &s)
{
    return s.leftJustified(45, QLatin1Char(' '));
}

Ficha ferias(int ano)
{
    return linhaDe({{"DFI", QDate(ano + 1, 2, 1)}, {"DFF", QDate(ano + 1, 3, 1)}, {"PFI", QDate(ano, 2, 1)}, {"PFF", QDate(ano + 1, 1, 31)}});
}

QString gozo(int ano)
{
    return QStringLiteral("GOZO: 01/02/%1 a 01/03/%1        PERÍODO: 01/02/%2 a 31/01/%1").arg(ano + 1).arg(ano);
}

TabelasLivro tabelas()
{
    TabelasLivro t;
    t.nacionalidades = {{QStringLiteral("10"), QStringLiteral("BRASILEIRA")}, {QStringLiteral("50"), QStringLiteral("ITALIANA")}};
    t.escolaridades = {{QStringLiteral("7"), QStringLiteral("MEDIO COMPLETO")}};
    t.causas = {{QStringLiteral("P1"), QStringLiteral("DOENCA ATE 15 DIAS")}};
    t.horario = [](const QString &c) -> std::optional<Horario> {
        if (c == QLatin1String("A "))
            return Horario{QStringLiteral("08:00"), QStringLiteral("17:00"), QStringLiteral("12:00"), QStringLiteral("13:00"),
                           QStringLiteral("1:00"), QStringLiteral("60")};
        return std::nullopt;
    };
    return t;
}

Ficha empregado(std::initializer_list<std::pair<const char *, QVariant>> extra = {})
{
    Ficha f = linhaDe({{"MAT", QStringLiteral("00001")},
                     {"EMPREGADO", QStringLiteral("ANA SOUZA")},
                     {"CARGO", QStringLiteral(" VENDEDORA ")},
                     {"ADMISSAO", QDate(2023, 2, 1)},
                     {"DAT_NAS", QDate(1990, 7, 9)},
                     {"SB", 1234.56},
                     {"COD_SALARIO", QStringLiteral("M")},
                     {"LETRA", QStringLiteral("A ")},
                     {"TIPO_CONTR", QStringLiteral("1")},
                     {"CODNAC", QStringLiteral("10")},
                     {"GI", QStringLiteral("7")},
                     {"NATURALI", QStringLiteral("CAMPINAS")},
                     {"UFNAT", QStringLiteral("SP")},
                     {"OBSERVACOES", QStringLiteral(" CANHOTA ")}});
    for (const auto &[k, v] : extra)
        f.define(QLatin1String(k), v);
    return f;
}

// Lists compared line by line, so that a failure shows the line.
void mesmasLinhas(const QStringList &obtidas, const QStringList &esperadas)
{
    EXPECT_EQ(obtidas.size(), esperadas.size());
    for (int i = 0; i < std::min(obtidas.size(), esperadas.size()); ++i)
        EXPECT_EQ(obtidas.at(i).toStdString(), esperadas.at(i).toStdString()) << i;
}

const Ficha cardCompany = linhaDe({{"CIDADE", QStringLiteral(" Campinas ")}, {"ESTADO", QStringLiteral("SP")}});


TEST(RegisterFront, TextsOfTheSheet)
{
    const TabelasLivro t = tabelas();
    const TextosFrente x = textosFrente(empregado(), cardCompany, {}, t);
    EXPECT_EQ(x.cargo, QStringLiteral("VENDEDORA"));
    EXPECT_EQ(x.valorSalario, QStringLiteral("      1.234,56"));
    EXPECT_EQ(x.extensoSalario, QStringLiteral("Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"));
    EXPECT_EQ(x.unidade, QStringLiteral("Mês"));
    EXPECT_EQ(x.textosHorario,
              (QStringList{QStringLiteral("no seguinte horário de trabalho:"), QStringLiteral("das "), QStringLiteral("às"),
                           QStringLiteral("horas, com"), QStringLiteral("minutos de intervalo"),
                           QStringLiteral("para repouso e alimentação.")}));
    EXPECT_EQ((QStringList{x.entrada, x.saida, x.minutosIntervalo, x.inicioIntervalo, x.fimIntervalo}),
              (QStringList{QStringLiteral("08:00"), QStringLiteral("17:00"), QStringLiteral("60"), QStringLiteral("12:00"),
                           QStringLiteral("13:00")}));
    EXPECT_EQ((QStringList{x.diaAdmissao, x.mesAdmissao, x.anoAdmissao}),
              (QStringList{QStringLiteral("01"), QStringLiteral("Fevereiro"), QStringLiteral("2023")}));
    EXPECT_EQ(x.localData, QStringLiteral("Campinas - SP, 01 de Fevereiro de 2023"));
    EXPECT_EQ(x.naturalidade, QStringLiteral("CAMPINAS-SP"));
    EXPECT_EQ((QStringList{x.diaNascimento, x.mesNascimento, x.anoNascimento}),
              (QStringList{QStringLiteral("09"), QStringLiteral("Julho"), QStringLiteral("1990")}));
    EXPECT_EQ(x.escolaridade, QStringLiteral("7- MEDIO COMPLETO"));
    EXPECT_EQ(x.nacionalidade, QStringLiteral("BRASILEIRA"));
    // no dependants: the box opens with the empty line before the remarks
    EXPECT_EQ(x.dependentes, (QStringList{QString(), QStringLiteral("Observações: CANHOTA")}));

    DadosLivro d;
    d.dependentes = {linhaDe({{"NOME", QStringLiteral(" LUCAS ")}, {"DT_NASC", QDate(2015, 4, 2)}})};
    EXPECT_EQ(textosFrente(empregado(), cardCompany, d, t).dependentes,
              (QStringList{QStringLiteral("Beneficiários: "), QStringLiteral("Nome: LUCAS  - Data Nasc.: 02/04/2015"), QString(),
                           QStringLiteral("Observações: CANHOTA")}));
}

TEST(RegisterFront, SalaryScheduleAndNationalityCases)
{
    const TabelasLivro t = tabelas();
    const struct {
        const char *caso;
        Ficha e;
        QString valor, extenso, unidade, nacionalidade;
        bool horario;
    } casos[] = {
        {"no salary", empregado({{"SB", 0.0}}), {}, {}, QStringLiteral("Mês"), QStringLiteral("BRASILEIRA"), true},
        {"empty salary", empregado({{"SB", QVariant()}}), {}, {}, QStringLiteral("Mês"), QStringLiteral("BRASILEIRA"), true},
        // the words of a whole amount under one thousand come without " e "
        {"150 by the hour", empregado({{"SB", 150.0}, {"COD_SALARIO", QStringLiteral("H")}}), QStringLiteral("        150,00"),
         QStringLiteral("Cento e Cinquenta Reais."), QStringLiteral("Hora"), QStringLiteral("BRASILEIRA"), true},
        {"intermittent", empregado({{"TIPO_CONTR", QStringLiteral("4")}}), QStringLiteral("      1.234,56"),
         QStringLiteral("Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"), QStringLiteral("Mês"), QStringLiteral("BRASILEIRA"), false},
        {"blank nationality", empregado({{"CODNAC", QStringLiteral("  ")}}), QStringLiteral("      1.234,56"),
         QStringLiteral("Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"), QStringLiteral("Mês"), QStringLiteral("Brasileira"), true},
        {"unknown nationality", empregado({{"CODNAC", QStringLiteral("99")}}), QStringLiteral("      1.234,56"),
         QStringLiteral("Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"), QStringLiteral("Mês"), QStringLiteral("Brasileira"), true},
        {"a nationality of the table", empregado({{"CODNAC", QStringLiteral("50")}}), QStringLiteral("      1.234,56"),
         QStringLiteral("Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos"), QStringLiteral("Mês"), QStringLiteral("ITALIANA"), true},
    };
    for (const auto &c : casos) {
        const TextosFrente x = textosFrente(c.e, cardCompany, {}, t);
        EXPECT_EQ(x.valorSalario, c.valor) << c.caso;
        EXPECT_EQ(x.extensoSalario, c.extenso) << c.caso;
        EXPECT_EQ(x.unidade, c.unidade) << c.caso;
        EXPECT_EQ(x.nacionalidade, c.nacionalidade) << c.caso;
        EXPECT_EQ(x.textosHorario.join(QString()).isEmpty(), !c.horario) << c.caso;
        EXPECT_EQ(x.entrada.isEmpty(), !c.horario) << c.caso;
        EXPECT_EQ(x.textosHorario.size(), 6) << c.caso;
    }
}

TEST(RegisterFront, EachSheetCarriesOnlyItsOwnEmployeesTexts)
{
    kx::report::ReportDocument doc;
    const TabelasLivro t = tabelas();
    frenteRegistro(doc, empregado(), cardCompany, {}, t);
    frenteRegistro(doc, empregado({{"SB", 0.0}, {"TIPO_CONTR", QStringLiteral("4")}, {"EMPREGADO", QStringLiteral("BIA")}}),
                   cardCompany, {}, t);
    ASSERT_EQ(doc.pageCount(), 2);
    const QStringList p1 = doc.pageTexts(1), p2 = doc.pageTexts(2);
    EXPECT_TRUE(p1.contains(QStringLiteral("      1.234,56")));
    EXPECT_TRUE(p1.contains(QStringLiteral("no seguinte horário de trabalho:")));
    EXPECT_TRUE(p1.contains(QStringLiteral("ANA SOUZA")));
    EXPECT_FALSE(p2.contains(QStringLiteral("      1.234,56")));
    EXPECT_FALSE(p2.contains(QStringLiteral("Um Mil, Duzentos e Trinta e Quatro Reais, e Cinquenta e Seis Centavos")));
    EXPECT_FALSE(p2.contains(QStringLiteral("no seguinte horário de trabalho:")));
    EXPECT_FALSE(p2.contains(QStringLiteral("08:00")));
    EXPECT_TRUE(p2.contains(QStringLiteral("BIA")));
    // the intermittent's hours line keeps "das " and "às"
    EXPECT_TRUE(p2.contains(QStringLiteral("das ")));
    EXPECT_TRUE(p2.contains(QStringLiteral("às")));
    // the FGTS option is ticked and dated by the admission on every sheet
    for (const QStringList &p : {p1, p2}) {
        EXPECT_TRUE(p.contains(QStringLiteral("X")));
        EXPECT_TRUE(p.contains(QStringLiteral("01/02/2023")));
        EXPECT_TRUE(p.contains(QStringLiteral("Campinas - SP, 01 de Fevereiro de 2023")));
    }
}

TEST(RegisterCard, TwoColumnListsSplitTheEntries)
{
    EXPECT_EQ(listaDuasColunas({}), QStringList{QString(90, QLatin1Char(' '))});
    EXPECT_EQ(listaDuasColunas({falta(1)}), QStringList{coluna(entrada(1)) + QString(45, QLatin1Char(' '))});
    // three: 1 and 2 on the left, 3 on the right of the first line
    EXPECT_EQ(listaDuasColunas({falta(1), falta(2), falta(3)}),
              (QStringList{coluna(entrada(1)) + coluna(entrada(3)), coluna(entrada(2)) + QString(45, QLatin1Char(' '))}));
    EXPECT_EQ(listaDuasColunas({falta(1), falta(2), falta(3), falta(4)}),
              (QStringList{coluna(entrada(1)) + coluna(entrada(3)), coluna(entrada(2)) + coluna(entrada(4))}));
}

TEST(RegisterCard, MovementsList)
{
    const QHash<QString, QString> causas{{QStringLiteral("P1"), QStringLiteral("DOENCA ATE 15 DIAS")}};
    DadosLivro d;
    d.ferias = {ferias(2023), ferias(2022), ferias(2021)};
    QList<Ficha> vinteUma;
    for (int i = 1; i <= 21; ++i)
        vinteUma << falta(i);
    d.faltasFerias = {{falta(5), falta(6), falta(7)}, vinteUma, {falta(8)}};
    d.salarios = {linhaDe({{"DATA", QDate(2023, 2, 1)}, {"DESCRICAO", QStringLiteral(" ADMISSAO ")}, {"VALOR", 1500.0}}),
                  linhaDe({{"DATA", QDate(2024, 3, 1)}, {"DESCRICAO", QStringLiteral("MUDANCA DE CARGO")}, {"VALOR", 0.0}})};
    d.afastamentos = {linhaDe({{"AFI", QDate(2023, 5, 10)}, {"AFF", QDate(2023, 5, 20)}, {"AFICA", QStringLiteral("P1")},
                             {"AFFCA", QStringLiteral("Z9")}})};
    const QString vazio(90, QLatin1Char(' '));
    const QStringList depoisDasFerias{
        QString(), QStringLiteral("ALTERACÃO DE CARGOS/SALARIOS"),
        QStringLiteral("01/02/2023 ") + QStringLiteral("ADMISSAO").leftJustified(37, QLatin1Char(' ')) + QStringLiteral("      1.500,00"),
        // a change of 0: date and description only
        QStringLiteral("01/03/2024 MUDANCA DE CARGO"), QString(), QStringLiteral("CONTRIBUICÃO SINDICAL"), vazio, QString(),
        QStringLiteral("AFASTAMENTOS ACIDENTES OU DOENÇAS"),
        QStringLiteral("AFAST: 10/05/2023 a 20/05/2023 P1 ") + QStringLiteral("DOENCA ATE 15 DIAS").leftJustified(35, QLatin1Char(' '))
            + QStringLiteral("     RETORNO: 20/05/2023 Z9 ") + QString(35, QLatin1Char(' '))};

    // the remarks first; the second vacation's 21 absences (11 lines and
    // its own) bring the count to 13, so the third shows its GOZO line only
    const Ficha comObs = empregado();
    mesmasLinhas(movimentosFicha(comObs, d, causas, true),
              QStringList({QStringLiteral("Observações:"), QStringLiteral("CANHOTA"), QString(150, QLatin1Char('-')),
                           QStringLiteral("FERIAS"), gozo(2023), coluna(entrada(5)) + coluna(entrada(7)),
                           coluna(entrada(6)) + QString(45, QLatin1Char(' ')), gozo(2022)})
                  + listaDuasColunas(vinteUma) + QStringList{gozo(2021)} + depoisDasFerias);
    EXPECT_EQ(listaDuasColunas(vinteUma).size(), 11);

    // "Mostra Faltas nas férias" off, no remarks: the list starts with FERIAS
    const Ficha semObs = empregado({{"OBSERVACOES", QStringLiteral("   ")}});
    mesmasLinhas(movimentosFicha(semObs, d, causas, false),
              QStringList({QStringLiteral("FERIAS"), gozo(2023), gozo(2022), gozo(2021)}) + depoisDasFerias);
}

TEST(RegisterCard, PagesForTheMovementsThatDoNotFit)
{
    const TabelasLivro t = tabelas();
    EXPECT_EQ(movimentosNaFicha(0), 32);
    EXPECT_EQ(movimentosNaFicha(3), 29);
    const QDateTime agora(QDate(2024, 3, 5), QTime(10, 7));
    for (int salarios : {24, 25, 26}) {
        DadosLivro d;
        for (int i = 0; i < salarios; ++i)
            d.salarios << linhaDe({{"DATA", QDate(2020, 1, 1).addMonths(i)}, {"DESCRICAO", QStringLiteral("REAJUSTE")}, {"VALOR", 100.0 + i}});
        // 8 lines besides the changes without remarks, vacations or leaves
        const QStringList m = movimentosFicha(empregado({{"OBSERVACOES", QString()}}), d, t.causas, true);
        ASSERT_EQ(m.size(), 8 + salarios);
        kx::report::ReportDocument doc;
        fichaRegistro(doc, empregado({{"OBSERVACOES", QString()}}), cardCompany, d, t, true, agora);
        EXPECT_EQ(doc.pageCount(), m.size() > 32 ? 2 : 1) << salarios;
        QStringList impressas;
        for (int p = 1; p <= doc.pageCount(); ++p)
            for (const QString &s : doc.pageTexts(p))
                if (m.contains(s) && !s.trimmed().isEmpty())
                    impressas << s;
        QStringList naoVazias;
        for (const QString &s : m)
            if (!s.trimmed().isEmpty())
                naoVazias << s;
        // nothing lost, nothing twice
        EXPECT_EQ(impressas, naoVazias) << salarios;
        const QStringList p1 = doc.pageTexts(1);
        EXPECT_TRUE(p1.contains(QStringLiteral("05/03/2024")));
        EXPECT_TRUE(p1.contains(QStringLiteral("10:07")));
        EXPECT_TRUE(p1.contains(QStringLiteral(" Entrada: 08:00 Saida: 17:00 (Interv.Inicio: 12:00 Fim: 13:00) de SEG a DOM")));
        // the closing section on every page
        for (int p = 1; p <= doc.pageCount(); ++p)
            EXPECT_TRUE(doc.pageTexts(p).contains(QStringLiteral("Movimentação"))) << p;
    }
}

} // namespace registercardtest
