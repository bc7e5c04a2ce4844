#include "payroll/documents/EmployeeListing.h"
#include "payroll/documents/PQ_LisFun.h"
#include "platform/print/TextPrintJob.h"
#include "platform/ui/DataChoice.h"
#include "tests/payroll/documents/document_form_fixture.h"

#include <QListWidget>
#include <QPushButton>

using namespace kx::payroll::documentos;
using kx::print::TextPrintJob;
using kx::payroll::TPR_LisFun;

namespace {

class EmployeeListTest : public DocumentFormTest
{
protected:
    void pessoa(const QString &mat, const QString &cargo, const QDate &adm, const QVariant &dem, const QVariant &ativo)
    {
        exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, CARGO, ADMISSAO, DEMISSAO, ATIVO) "
                            "values (7, :p0, :p1, :p2, :p3, :p4, :p5)"),
             {mat, QStringLiteral("E") + mat, cargo, adm, dem.isValid() ? dem : QVariant(QMetaType(QMetaType::QDate)), ativo});
    }

    QStringList mats(const OpcoesListaFuncionarios &o)
    {
        const std::optional<SelecaoSql> s = selecaoListaFuncionarios(7, o);
        if (!s)
            return {QStringLiteral("(none)")};
        QStringList l;
        for (const Ficha &f : kx::payroll::empregadosDaLista(*s))
            l << f.aparado(QStringLiteral("MAT"));
        return l;
    }
};

Ficha listado(const QString &mat, int linhasExtras = 0)
{
    Ficha f({{QStringLiteral("MAT"), mat},
             {QStringLiteral("EMPREGADO"), QStringLiteral("EMPREGADO ") + mat},
             {QStringLiteral("CARGO"), QStringLiteral("VENDEDOR")},
             {QStringLiteral("ADMISSAO"), QDate(2020, 1, 2)},
             {QStringLiteral("CPF"), QStringLiteral("123.456.789-09")},
             {QStringLiteral("COD_SALARIO"), QStringLiteral("M")}});
    if (linhasExtras)
        f.define(QStringLiteral("DEMISSAO"), QDate(2024, 3, 10));
    return f;
}

TextPrintJob rodaLista(ListaFuncionarios &l, const QList<Ficha> &empregados)
{
    TextPrintJob job;
    l.preparaPagina(job);
    job.setFillLastPage(false);
    job.open();
    l.escreveRodada(job, empregados,
                    Ficha({{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("PADARIA SAO JOAO LTDA")},
                           {QStringLiteral("CPF_CNPJ"), QStringLiteral("11.222.333/0001-81")},
                           {QStringLiteral("ENDERECO"), QStringLiteral("RUA DAS FLORES")},
                           {QStringLiteral("NUMERO"), QStringLiteral("120")},
                           {QStringLiteral("BAIRRO"), QStringLiteral("CENTRO")},
                           {QStringLiteral("CIDADE"), QStringLiteral("Campinas")},
                           {QStringLiteral("ESTADO"), QStringLiteral("SP")}}));
    return job;
}

QString lfLinha(const QString &conteudo)
{
    return QString(12, QLatin1Char(' ')) + conteudo.leftJustified(128, QLatin1Char(' '), true) + QLatin1Char('|');
}

} // namespace

TEST_F(EmployeeListTest, SelectionStaysInTheCompanyAndFollowsTheOptions)
{
    const QVariant s = QStringLiteral("S");
    pessoa(QStringLiteral("10001"), QStringLiteral("VENDEDOR"), QDate(2020, 1, 2), {}, s);
    pessoa(QStringLiteral("10002"), QStringLiteral("VENDEDOR"), QDate(2024, 3, 5), {}, s);
    pessoa(QStringLiteral("10003"), QStringLiteral("CAIXA D'AGUA"), QDate(2019, 5, 1), QDate(2024, 3, 1), s);
    pessoa(QStringLiteral("10004"), QStringLiteral("VENDEDOR"), QDate(2019, 5, 1), QDate(2024, 3, 31), s);
    pessoa(QStringLiteral("10005"), QStringLiteral("VENDEDOR"), QDate(2019, 5, 1), QDate(2024, 2, 29), s);
    pessoa(QStringLiteral("10006"), QStringLiteral("VENDEDOR"), QDate(2024, 4, 2), {}, s);
    pessoa(QStringLiteral("10007"), QStringLiteral("VENDEDOR"), QDate(2024, 3, 6), {}, QStringLiteral("N"));
    pessoa(QStringLiteral("10008"), QStringLiteral("VENDEDOR"), QDate(2024, 3, 6), {}, QVariant());
    pessoa(QStringLiteral("10009"), QStringLiteral("VENDEDOR"), QDate(2024, 3, 6), {}, QString());
    // another company's employee never comes in
    exec(QStringLiteral("insert into P_FOLHA (COD_EMP, MAT, EMPREGADO, CARGO, ADMISSAO, ATIVO) "
                        "values (8, '20001', 'OUTRA', 'VENDEDOR', '2024-03-05', 'S')"));
    exec(QStringLiteral("update P_FOLHA set ATIVO = 'N' where COD_EMP = 7 and MAT in ('00001', '00002', '00003')"));

    using O = OpcoesListaFuncionarios;
    auto op = [](O::Opcao opcao, bool periodo, bool emBranco, bool individual, QStringList cargos = {}) {
        O o;
        o.opcao = opcao;
        o.periodo = periodo;
        o.inicio = QDate(2024, 3, 1);
        o.fim = QDate(2024, 3, 31);
        o.demissaoEmBranco = emBranco;
        o.individual = individual;
        o.cargos = cargos;
        o.ordem = 1;
        return o;
    };
    const QString vend = QStringLiteral("VENDEDOR"), caixa = QStringLiteral("CAIXA D'AGUA");
    const struct {
        const char *caso;
        O o;
        QStringList mats;
    } casos[] = {
        {"dismissed, no period", op(O::Demitidos, false, false, false), {"10003", "10004", "10005"}},
        {"dismissed in March, both bounds", op(O::Demitidos, true, false, false), {"10003", "10004"}},
        {"active, blank dismissal ticked", op(O::Ativos, false, true, false), {"10001", "10002", "10006"}},
        {"active, unticked: admitted from the 1st", op(O::Ativos, false, false, false), {"10002", "10006"}},
        {"active, admitted in the period", op(O::Ativos, true, false, false), {"10002"}},
        {"one title, no period", op(O::Ativos, false, false, true, {vend}), {"10001", "10002"}},
        {"one title, box ticked changes nothing", op(O::Ativos, false, true, true, {vend}), {"10001", "10002"}},
        {"on leave, one title: no date condition", op(O::Afastados, false, false, true, {vend}),
         {"10001", "10002", "10004", "10005", "10006"}},
        {"a title with an apostrophe", op(O::Demitidos, false, false, true, {caixa}), {"10003"}},
        {"two titles", op(O::Demitidos, true, false, true, {caixa, vend}), {"10003", "10004"}},
        {"no title marked", op(O::Ativos, false, false, true), {"(none)"}},
    };
    for (const auto &c : casos)
        EXPECT_EQ(mats(c.o), c.mats) << c.caso;
}

TEST(EmployeeListing, BaseSalaryFromTheFirstInputOrTheUnionFloor)
{
    ListaFuncionarios l;
    l.dados.primeiraEntrada = {{QStringLiteral("00001"), 1500.0}};
    l.dados.pisos = {{QStringLiteral("01|02"), {10.0, QStringLiteral("H")}}, {QStringLiteral("01|03"), {1800.0, QStringLiteral("M")}}};
    l.dados.temItemSalario = true;
    auto e = [](const char *mat, const char *piso, double horas = 0) {
        Ficha f = listado(QLatin1String(mat));
        f.define(QStringLiteral("CDSIND"), QStringLiteral("01"));
        f.define(QStringLiteral("CDPISO"), QLatin1String(piso));
        f.define(QStringLiteral("QTD_SAL"), horas);
        return f;
    };
    EXPECT_EQ(l.salarioBase(e("00002", "")), 0);        // no input in the period
    EXPECT_EQ(l.salarioBase(e("00001", "")), 1500.0);   // no floor: the input
    EXPECT_EQ(l.salarioBase(e("00001", "02")), 2200.0); // hourly floor, no hours: 220
    EXPECT_EQ(l.salarioBase(e("00001", "02", 180)), 1800.0);
    EXPECT_EQ(l.salarioBase(e("00001", "03")), 1800.0);
    EXPECT_EQ(l.salarioBase(e("00001", "09")), 0); // a floor missing from the table
    l.dados.temItemSalario = false;
    EXPECT_EQ(l.salarioBase(e("00001", "03")), 0);

    l.dados.temItemSalario = true;
    const QStringList bloco = l.bloco(e("00001", "02"));
    EXPECT_EQ(bloco.value(5), lfLinha(QStringLiteral("|     SAL.BASE: R$      2.200,00 por mês") + QString(25, QLatin1Char(' '))
                                      + QStringLiteral("Fone: ")));
    EXPECT_EQ(l.bloco(e("00002", "")).value(5), lfLinha(QStringLiteral("|     SAL.BASE: R$          0,00 por mês")
                                                       + QString(25, QLatin1Char(' ')) + QStringLiteral("Fone: ")));
}

TEST(EmployeeListing, TheHeaderAndTheShortBlocksAndThePageTest)
{
    // short blocks of two lines from line 8: the 36th starts on line 78 and stays
    ListaFuncionarios l;
    l.resumida = true;
    l.opcoes.ordem = 1;
    l.hoje = QDate(2024, 3, 5);
    QList<Ficha> todos;
    for (int i = 1; i <= 37; ++i)
        todos << listado(QStringLiteral("%1").arg(i, 5, 10, QLatin1Char('0')));
    const TextPrintJob job = rodaLista(l, todos);
    QMap<int, QString> p;
    p[2] = QString(12, QLatin1Char(' ')) + QString(129, QLatin1Char('-'));
    p[3] = lfLinha(QStringLiteral("| LISTA DE FUNCIONARIOS").leftJustified(102) + QStringLiteral("05/03/2024"));
    p[4] = lfLinha(QLatin1Char('|') + QString(127, QLatin1Char('-')) + QLatin1Char('|'));
    p[5] = lfLinha(QStringLiteral("|  Empresa: PADARIA SAO JOAO LTDA       CNPJ/CEI: 11.222.333/0001-81"));
    p[6] = lfLinha(QStringLiteral("| Endereco: RUA DAS FLORES, 120 , CENTRO, Campinas, SP"));
    p[7] = lfLinha(QLatin1Char('|') + QString(127, QLatin1Char('=')) + QLatin1Char('|'));
    for (int i = 0; i < 36; ++i) {
        const QString mat = QStringLiteral("%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        p[8 + 2 * i] = lfLinha((QStringLiteral("| ") + mat + QStringLiteral("   EMPREGADO ") + mat + QString(12, QLatin1Char(' '))
                                + QStringLiteral("VENDEDOR   "))
                                   .leftJustified(99) + QStringLiteral("DATA NASCIMENTO: "));
        p[9 + 2 * i] = lfLinha(QStringLiteral("|     ADMISSAO: 02/01/2020  PIS:   CARGO: VENDEDOR  EST CIVIL: "));
    }
    EXPECT_EQ(job.pageCount(), 2);
    for (auto it = p.cbegin(); it != p.cend(); ++it)
        EXPECT_EQ(job.lineText(1, it.key()), it.value()) << it.key();
    EXPECT_TRUE(job.lineText(2, 8).contains(QStringLiteral("EMPREGADO 00037")));
    EXPECT_EQ(job.lineText(2, 10), kx::print::foldAccents(lfLinha(QStringLiteral("| Total") + QString(18, QLatin1Char(' '))
                                                                  + QStringLiteral("37 funcionário(s)"))));
    EXPECT_EQ(job.lineText(2, 11), QString(12, QLatin1Char(' ')) + QString(129, QLatin1Char('=')));

    // a dismissed employee first (three lines) puts the 36th block on line 79: a new page
    todos[0] = listado(QStringLiteral("00001"), 1);
    const TextPrintJob outro = rodaLista(l, todos);
    EXPECT_TRUE(outro.lineText(1, 77).contains(QStringLiteral("EMPREGADO 00035")));
    EXPECT_TRUE(outro.lineText(1, 79).isEmpty());
    EXPECT_TRUE(outro.lineText(2, 8).contains(QStringLiteral("EMPREGADO 00036")));
}

TEST_F(EmployeeListTest, AnEmptySelectionSaysSoAndTheListLeavesThePersonnelListAlone)
{
    comPessoal();
    pessoal->cp->setValue(QStringLiteral("03/2024"));
    QCoreApplication::processEvents();
    dm->PS_Folha->setRecNo(2);
    const QString antes = dm->PS_Folha->selectSql();
    dialogs.mostra<TPR_LisFun>(
        0,
        [](TPR_LisFun *f) {
            EXPECT_FALSE(f->botaoImprimir->isEnabled());
            f->RadioGroup1->setItemIndex(1); // nobody is dismissed
            f->RadioGroup1Click();
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            EXPECT_EQ(f->ultimoJob(), nullptr);
            EXPECT_FALSE(f->botaoImprimir->isEnabled());
            EXPECT_EQ(f->RadioGroup1->itemIndex(), -1);
            // "Individual" without a title marked
            f->RadioGroup1->setItemIndex(0);
            f->RadioGroup1Click();
            f->RadioGroup3->setItemIndex(1);
            f->RadioGroup3Click();
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            EXPECT_EQ(f->ultimoJob(), nullptr);
            // all titles: the three employees, admitted before March and not dismissed
            f->RadioGroup3->setItemIndex(0);
            QTest::mouseClick(f->botaoImprimir, Qt::LeftButton);
            ASSERT_NE(f->ultimoJob(), nullptr);
            EXPECT_TRUE(f->ultimoJob()->plainText().contains(QStringLiteral("| Total                  3 funcion")));
        },
        [](kx::ui::ScriptedDialogService &s) {
            s.answer(kx::ui::Button::Ok);
            s.answer(kx::ui::Button::Ok);
            s.preview(false);
        });
    EXPECT_EQ(mensagens(), (QStringList{QStringLiteral("Não existe informações para os parâmetros escolhidos !!"),
                                        QStringLiteral("Marque ao menos um cargo na lista de cargos.")}));
    EXPECT_EQ(dm->PS_Folha->selectSql(), antes);
    EXPECT_EQ(dm->PS_Folha->recNo(), 2);
}

TEST(EmployeeListing, DetailedBlockWithLeaveDependantsAndVacations)
{
    ListaFuncionarios l;
    l.opcoes.opcao = OpcoesListaFuncionarios::Afastados;
    l.opcoes.ordem = 0;
    l.opcoes.inicio = QDate(2024, 3, 1);
    l.listaFerias = true;
    l.dados.causas = {{QStringLiteral("10"), QStringLiteral("DOENCA")}, {QStringLiteral("J1"), QStringLiteral("DISPENSA")}};
    l.dados.tiposDependente = {{QStringLiteral("03"), QStringLiteral("FILHO")}};
    l.dados.afastamento.insert(QStringLiteral("00007"),
                               Ficha({{QStringLiteral("AFI"), QDateTime(QDate(2024, 2, 1), QTime(0, 0))},
                                      {QStringLiteral("AFICA"), QStringLiteral("10")}}));
    l.dados.dependentes.insert(QStringLiteral("00007"),
                               {Ficha({{QStringLiteral("NOME"), QStringLiteral("LUCAS")},
                                       {QStringLiteral("DT_NASC"), QDateTime(QDate(2010, 3, 5), QTime(0, 0))},
                                       {QStringLiteral("TIPODEP"), QStringLiteral("03")},
                                       {QStringLiteral("LIVRO"), QStringLiteral("A1")}}),
                                Ficha({{QStringLiteral("NOME"), QStringLiteral("VINTE")},
                                       {QStringLiteral("DT_NASC"), QDateTime(QDate(2004, 3, 5), QTime(0, 0))}})});
    l.dados.ferias.insert(QStringLiteral("00007"),
                          {Ficha({{QStringLiteral("PFI"), QDateTime(QDate(2022, 1, 2), QTime(0, 0))},
                                  {QStringLiteral("PFF"), QDateTime(QDate(2023, 1, 1), QTime(0, 0))},
                                  {QStringLiteral("DFI"), QDateTime(QDate(2023, 2, 1), QTime(0, 0))},
                                  {QStringLiteral("DFF"), QDateTime(QDate(2023, 3, 2), QTime(0, 0))},
                                  {QStringLiteral("DIASVENDIDOS"), 10}})});
    Ficha f = listado(QStringLiteral("00007"), 1);
    f.define(QStringLiteral("CAUSA"), QStringLiteral("J1"));
    f.define(QStringLiteral("COD_SALARIO"), QStringLiteral("H"));
    // an employee on no leave gets no line at all
    EXPECT_TRUE(l.bloco(listado(QStringLiteral("00008"))).isEmpty());

    const QString m(12, QLatin1Char(' '));
    auto colunas = [&m](std::initializer_list<std::pair<int, QString>> t) {
        QString s(129, QLatin1Char(' '));
        for (const auto &[c, x] : t)
            s.replace(c - 13, x.size(), x);
        return m + s;
    };
    const QString tr42(42, QLatin1Char('-')), tr12(12, QLatin1Char('-'));
    const QStringList esperado{
        lfLinha(QStringLiteral("| EMPREGADO 00007 (00007)           VENDEDOR   ").leftJustified(99) + QStringLiteral("DATA NASCIMENTO: ")),
        lfLinha(QStringLiteral("|     ADMISSAO: 02/01/2020  PIS:   CARGO: VENDEDOR  EST CIVIL: ")),
        lfLinha(QStringLiteral("|     DEMISSAO: 10/03/2024  TIPO DE AVISO:   DATA DO AVISO:   MOTIVO: DISPENSA")),
        lfLinha(QStringLiteral("|     ENDERECO: , , - ")),
        lfLinha(QStringLiteral("|     CTPS: /-  DT-NASC:  CBO:  GR INST:  CNH:")),
        lfLinha(QStringLiteral("|     CPF: 123.456.789-09  ID:  Mae:  Pai:")),
        lfLinha(QStringLiteral("|     SAL.BASE: R$          0,00 por hora") + QString(25, QLatin1Char(' ')) + QStringLiteral("Fone: ")),
        lfLinha(QStringLiteral("| INICIO DO AFASTAMENTO: 01/02/2024")),
        lfLinha(QStringLiteral("| CAUSA DO AFASTAMENTO: DOENCA")),
        m + QStringLiteral("|     ") + QString(122, QLatin1Char('-')) + QLatin1Char('|'),
        colunas({{13, QStringLiteral("|")}, {19, QStringLiteral("|")}, {25, QStringLiteral("NOME DO DEPENDENTE")}, {62, QStringLiteral("|")},
                 {64, QStringLiteral("NASCIMENTO")}, {75, QStringLiteral("|")}, {76, QStringLiteral("DATA ENTREGA")},
                 {88, QStringLiteral("|")}, {93, QStringLiteral("LOCAL DE NASCIMENTO")}, {116, QStringLiteral("|")},
                 {118, QStringLiteral("TIPO DE DEPENDENCIA")}, {141, QStringLiteral("|")}}),
        m + QStringLiteral("|     |") + tr42 + QLatin1Char('|') + tr12 + QLatin1Char('|') + tr12 + QLatin1Char('|')
            + QString(27, QLatin1Char('-')) + QLatin1Char('|') + QString(24, QLatin1Char('-')) + QLatin1Char('|'),
        colunas({{13, QStringLiteral("|     |LUCAS")}, {61, QStringLiteral(" | 05/03/2010 | ")}, {87, QStringLiteral(" | ")},
                 {115, QStringLiteral(" | FILHO")}, {140, QStringLiteral(" |")}}),
        colunas({{13, QStringLiteral("|     | CARTORIO:")}, {44, QStringLiteral(" REGISTRO:        | LIVRO:A1   | FOLHA:     | DT.BAIXA:")},
                 {115, QStringLiteral(" |")}, {140, QStringLiteral(" |")}}),
        m + QStringLiteral("|     ") + QString(122, QLatin1Char('-')) + QLatin1Char('|'),
        colunas({{13, QStringLiteral("|")}, {19, QStringLiteral("|")}, {21, QStringLiteral("PERÍODO INICIAL")}, {37, QStringLiteral("|")},
                 {39, QStringLiteral("PERÍODO FINAL")}, {55, QStringLiteral("|")}, {57, QStringLiteral("G O Z O INICIAL")},
                 {73, QStringLiteral("|")}, {75, QStringLiteral("G O Z O FINAL")}, {91, QStringLiteral("|")},
                 {93, QStringLiteral("DIAS VENDIDOS")}, {109, QStringLiteral("|")}, {141, QStringLiteral("|")}}),
        colunas({{13, QStringLiteral("|     ") + QString(90, QLatin1Char('-')) + QLatin1Char('|')}, {141, QStringLiteral("|")}}),
        colunas({{13, QStringLiteral("|     | 02/01/2022      | 01/01/2023      | 01/02/2023      | 02/03/2023      |       10")},
                 {109, QStringLiteral("|")}, {141, QStringLiteral("|")}}),
        m + QLatin1Char('|') + QString(127, QLatin1Char('=')) + QLatin1Char('|'),
    };
    const QStringList bloco = l.bloco(f);
    ASSERT_EQ(bloco.size(), esperado.size());
    for (int i = 0; i < esperado.size(); ++i)
        EXPECT_EQ(bloco.at(i).toStdString(), esperado.at(i).toStdString()) << i;
}
