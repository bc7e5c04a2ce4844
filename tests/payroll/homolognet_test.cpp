#include "payroll/HomolognetFile.h"

#include "golden_text.h"
#include "platform/xml/ArvoreXml.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>

using namespace kx::payroll::homolognet;

namespace {

Linha linha(const QDate &datap, const QString &codch, const QString &gprov, const QString &descricao,
            const QString &rubrica, double valor, const QString &ref = QString(), const QString &un = QString())
{
    Linha l;
    l.datap = datap;
    l.codch = codch;
    l.gprov = gprov;
    l.descricao = descricao;
    l.rubrica = rubrica;
    l.valor = valor;
    l.referencia = ref;
    l.un = un;
    l.rd = QStringLiteral("R");
    l.fgts = l.inss = l.ir = QStringLiteral("S");
    l.fe13 = QStringLiteral("S");
    return l;
}

// A monthly employee dismissed on 20/03/2026 after five years: 24 months of
// pay, one vacation period with absences, a leave not yet returned, the 13th
// paid in three earlier Decembers and two dependants.
DadosHomolognet ficha()
{
    DadosHomolognet d;
    d.espacoNomes = QStringLiteral("https://homolognet.mte.gov.br/homolog-net_4_10");
    Empresa &em = d.empresa;
    em.cpfCnpj = QStringLiteral("12.345.678/0001-95");
    em.razaoSocial = QStringLiteral("Padaria São João & Filhos Ltda");
    em.codrec = QStringLiteral("115");
    em.ativi = QStringLiteral("1091-1/02");
    em.cep = QStringLiteral("01310-100");
    em.endereco = QStringLiteral("Av. Paulista");
    em.numero = QStringLiteral("1000");
    em.bairro = QStringLiteral("Bela Vista");
    em.cidade = QStringLiteral("São Paulo");
    em.estado = QStringLiteral("SP");
    em.mesdissidio = QStringLiteral("5");
    em.fpas = QStringLiteral("507");

    Empregado &e = d.empregado;
    e.mat = QStringLiteral("000123");
    e.pis = QStringLiteral("123.45678.90-1");
    e.cpf = QStringLiteral("123.456.789-09");
    e.nome = QStringLiteral("José da Conceição");
    e.mae = QStringLiteral("Maria da Conceição");
    e.nascimento = QDate(1985, 7, 2);
    e.cep = QStringLiteral("04567-000");
    e.endereco = QStringLiteral("Rua das Flores");
    e.numero = QStringLiteral("0");
    e.complemento = QStringLiteral("apto 3");
    e.bairro = QStringLiteral("Centro");
    e.cidade = QStringLiteral("São Paulo");
    e.uf = QStringLiteral("SP");
    e.nctps = QStringLiteral("1234567");
    e.sctps = QStringLiteral("00123");
    e.ectps = QStringLiteral("SP");
    e.cbo = QStringLiteral("848305");
    e.sindicalizado = true;
    e.sindicatoAchado = true;
    e.cnpjSindicato = QStringLiteral("1234567000190");
    e.codigoSindicato = QStringLiteral("0001234");
    e.admissao = QDate(2021, 2, 1);
    e.demissao = QDate(2026, 3, 20);
    e.aviso = QDate(2026, 2, 18);
    e.causaAchada = true;
    e.causa = QStringLiteral("01");
    e.causaFgts2 = QStringLiteral("SJ2");
    e.tipoContrato = QStringLiteral("1");
    e.categoria = QStringLiteral("1");
    e.codSalario = QStringLiteral("M");
    e.dependentes = {QDate(2026, 3, 1).addDays(-3 * 365 - 10), QDate(2026, 3, 1).addDays(-13 * 365 - 10)};

    d.entradas = {QStringLiteral(" 12 "), QStringLiteral("12"), QStringLiteral("12"), QStringLiteral("12"),
                  QStringLiteral("1.234,56"), QDate(2026, 3, 27), QDate(2026, 3, 1)};

    d.linhasRescisao = {linha(QDate(2026, 3, 31), QStringLiteral("001"), QStringLiteral("SM"),
                              QStringLiteral("SALARIO"), QStringLiteral("001"), 1600)};

    Periodo p;
    p.inicio = QDate(2025, 2, 1);
    p.fim = QDate(2026, 1, 31);
    p.faltas = {linha(QDate(2025, 5, 31), QStringLiteral("060"), QStringLiteral("FA"), QStringLiteral("FALTAS"),
                      QString(), 110, QStringLiteral("2"), QStringLiteral("D")),
                linha(QDate(2025, 8, 31), QStringLiteral("061"), QStringLiteral("FA"), QStringLiteral("FALTAS HORAS"),
                      QString(), 80, QStringLiteral("12"), QStringLiteral("H"))};
    Periodo antigo;
    antigo.inicio = QDate(2018, 2, 1);
    antigo.fim = QDate(2019, 1, 31);
    d.ferias = {p, antigo};

    d.faltas13 = {linha(QDate(2026, 2, 28), QStringLiteral("061"), QStringLiteral("FA"),
                        QStringLiteral("FALTAS HORAS"), QString(), 80, QStringLiteral("12"), QStringLiteral("H"))};
    d.decimosPagos = {QDate(2025, 12, 20), QDate(2024, 12, 20), QDate(2023, 12, 20)};

    Afastamento a;
    a.inicio = QDate(2025, 11, 3);
    a.causaInicio = QStringLiteral("P1");
    a.inicioAchado = true;
    a.fgtsInicio = QStringLiteral("P1");
    d.afastamentos = {a};

    for (int i = 0; i < 24; ++i) {
        const QDate mes = QDate(2026, 2, 1).addMonths(-i);
        const QDate datap(mes.year(), mes.month(), mes.daysInMonth());
        d.salarios << linha(datap, QStringLiteral("001"), QStringLiteral("SM"), QStringLiteral("SALARIO"),
                            QStringLiteral("001"), 1600, QStringLiteral("30"));
        if (i % 6 == 0)
            d.salarios << linha(datap, QStringLiteral("010"), QStringLiteral("HE"),
                                QStringLiteral("Hora extra 50%"), QStringLiteral("002"), 150, QStringLiteral("50%"));
        if (i % 4 == 1) {
            Linha b = linha(datap, QStringLiteral("120"), QStringLiteral("OU"), QStringLiteral("BONUS"),
                            QStringLiteral("120"), 200);
            b.ir = QStringLiteral("N");
            b.fe13 = QStringLiteral("V");
            d.salarios << b;
        }
        d.salarios << linha(datap, QStringLiteral("030"), QStringLiteral("AT"),
                            QStringLiteral("ADICIONAL TEMPO SERVICO"), QStringLiteral("009"), 48, QStringLiteral("3%"));
    }

    d.mes = {linha(QDate(2026, 3, 31), QStringLiteral("070"), QStringLiteral("DA"), QStringLiteral("ADIANTAMENTO"),
                   QString(), 100),
             linha(QDate(2026, 3, 31), QStringLiteral("071"), QStringLiteral("DA"), QStringLiteral("ADIANTAMENTO"),
                   QString(), 50.50),
             linha(QDate(2026, 3, 31), QStringLiteral("080"), QStringLiteral("IN"), QStringLiteral("INSS"),
                   QString(), 176),
             linha(QDate(2026, 3, 31), QStringLiteral("081"), QStringLiteral("IR"), QStringLiteral("IRRF"),
                   QString(), 35.20)};

    d.codigos = {{QStringLiteral("R"), QStringLiteral("120"), QStringLiteral("BÔNUS <ASSIDUIDADE> & CIA")}};
    return d;
}

QList<QString> nomes(const kx::xml::ElementoXml &e)
{
    QList<QString> r;
    for (const auto &f : e.filhos)
        r << f.nome;
    return r;
}

} // namespace

TEST(Homolognet, FichaByteForByte)
{
    goldenBytes(documento(ficha()), QStringLiteral("homolognet/TRCT_000123.xml"));
}

TEST(Homolognet, ElementOrder)
{
    const auto lido = kx::xml::leXml(documento(ficha()));
    ASSERT_TRUE(lido.lida()) << lido.erro.toStdString();
    const auto &raiz = lido.raiz;
    EXPECT_EQ(raiz.nome, QStringLiteral("Empregador"));
    EXPECT_EQ(nomes(raiz), (QList<QString>{"DadosIniciais", "TPInscricao", "NRCnpjCei", "NORazaoSocial",
                                           "NRCnpjEspCees", "NRCodigoSindicalEspCees", "TPInscricaoTomadorObra",
                                           "NRCnpjCeiTomadorObra", "Cnae", "Endereco", "Empregado", "Codigos"}));
    const auto *contrato = raiz.procura(QStringLiteral("Contrato"));
    ASSERT_TRUE(contrato);
    const QList<QString> fim = nomes(*contrato).mid(nomes(*contrato).indexOf(QStringLiteral("DTQuitacaoRescisao")));
    EXPECT_EQ(fim, (QList<QString>{"DTQuitacaoRescisao", "Ferias", "DecimosTerceiros", "Movimentacoes",
                                   "Financeiro", "Desconto"}));
    EXPECT_EQ(raiz.procura(QStringLiteral("Salarios"))->filhos.size(), 24);
    EXPECT_EQ(raiz.procura(QStringLiteral("DSCodigo"))->texto, QStringLiteral("BÔNUS <ASSIDUIDADE> & CIA"));
}

TEST(Homolognet, ValueFormats)
{
    EXPECT_EQ(textoLimpo(QStringLiteral("  Rua São João, 12 ")), QStringLiteral("Rua Sao Joao 12"));
    EXPECT_EQ(dataCompacta(QDate(2014, 3, 15)), QStringLiteral("20140315"));
    EXPECT_EQ(dataCompacta(QDate()), QString());
    EXPECT_EQ(mesCompacto(QDate(2014, 3, 15)), QStringLiteral("201403"));
    EXPECT_EQ(valorDuasCasas(1234.5), QStringLiteral("1234.50"));
    EXPECT_EQ(valorDuasCasas(-12.3), QStringLiteral("-12.30"));
    EXPECT_EQ(valorDuasCasas(1234567.891), QStringLiteral("1234567.89"));
    EXPECT_EQ(numeroSimples(1234.5), QStringLiteral("1234.5"));
    EXPECT_EQ(numeroSimples(150), QStringLiteral("150"));
    EXPECT_EQ(contagem(3), QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(numeroReferencia(QStringLiteral("1,5"), QString()), 1.5);
    EXPECT_THROW(numeroReferencia(QStringLiteral(","), QString()), RecusaHomolognet);
}

namespace {

QString valor(const DadosHomolognet &d, const QString &elemento)
{
    const auto lido = kx::xml::leXml(documento(d));
    const auto *e = lido.raiz.procura(elemento);
    return e ? e->texto : QStringLiteral("<ausente>");
}

} // namespace

TEST(Homolognet, EmployerTable)
{
    struct Caso
    {
        QString cartorio, cpfCnpj, codrec, elemento, esperado;
    } casos[] = {
        {"123456789012", "12345678000195", "115", "TPInscricao", "2"},
        {"123456789012", "12345678000195", "115", "NRCnpjCei", "12345678000195"},
        {"", "123.456.789-09", "115", "TPInscricao", "<ausente>"},
        {"", "123.456.789-09", "115", "NRCnpjCei", "12345678909"},
        {"", "12345678000195", "115", "TPInscricaoTomadorObra", "1"},
        {"", "12345678000195", "115", "NRCnpjCeiTomadorObra", "00000000000000"},
        {"", "12345678000195", "150", "TPInscricaoTomadorObra", "<ausente>"},
        {"", "12345678000195", "150", "NRCnpjCeiTomadorObra", "1234567890123"},
    };
    for (const Caso &c : casos) {
        DadosHomolognet d = ficha();
        d.empresa.cartorio = c.cartorio;
        d.empresa.cpfCnpj = c.cpfCnpj;
        d.empresa.codrec = c.codrec;
        d.tomador = {true, QStringLiteral("1234567890123")};
        EXPECT_EQ(valor(d, c.elemento), c.esperado) << c.elemento.toStdString() << " " << c.cpfCnpj.toStdString();
    }
    DadosHomolognet d = ficha();
    EXPECT_EQ(valor(d, QStringLiteral("NRCnpjEspCees")), QStringLiteral("01234567000190"));
    EXPECT_EQ(valor(d, QStringLiteral("NRCodigoSindicalEspCees")), QStringLiteral("000000000001234"));
    d.empregado.sindicalizado = false;
    EXPECT_EQ(valor(d, QStringLiteral("NRCnpjEspCees")), QStringLiteral("<ausente>"));
    EXPECT_EQ(valor(d, QStringLiteral("DSComplemento")), QStringLiteral("DSComplemento0"));
}

TEST(Homolognet, UnionWarningFromOneYear)
{
    Empregado e;
    e.demissao = QDate(2026, 3, 20);
    e.admissao = e.demissao.addDays(-365);
    EXPECT_TRUE(avisaSindicato(e));
    e.admissao = e.demissao.addDays(-364);
    EXPECT_FALSE(avisaSindicato(e));
    e.admissao = e.demissao.addDays(-900);
    e.sindicalizado = e.sindicatoAchado = true;
    EXPECT_FALSE(avisaSindicato(e));
    e.sindicatoAchado = false;
    EXPECT_TRUE(avisaSindicato(e));
}

TEST(Homolognet, ContractTable)
{
    DadosHomolognet d = ficha();
    EXPECT_EQ(valor(d, QStringLiteral("NREndereco")), QStringLiteral("1000")); // the employer's comes first
    const auto lido = kx::xml::leXml(documento(d));
    const auto *emp = lido.raiz.procura(QStringLiteral("Empregado"));
    EXPECT_EQ(emp->procura(QStringLiteral("NREndereco"))->texto, QStringLiteral("1"));
    EXPECT_EQ(valor(d, QStringLiteral("DTBaseCategoriaProfissional")), QStringLiteral("0501"));
    EXPECT_EQ(valor(d, QStringLiteral("TPCausaAfastamento")), QStringLiteral("SJ2 "));
    EXPECT_EQ(valor(d, QStringLiteral("DTTerminoContratoPrazoDeterminado")), QString());
    EXPECT_EQ(valor(d, QStringLiteral("DTQuitacaoRescisao")), QStringLiteral("20260327"));
    d.empresa.mesdissidio.clear();
    d.empregado.causaFgts2 = QStringLiteral("J");
    d.empregado.tipoContrato = QStringLiteral("2");
    d.empregado.dependentes << QDate(2026, 3, 1).addDays(-14 * 365);
    EXPECT_EQ(valor(d, QStringLiteral("DTBaseCategoriaProfissional")), QStringLiteral("1101"));
    EXPECT_EQ(valor(d, QStringLiteral("TPCausaAfastamento")), QStringLiteral("J   "));
    EXPECT_EQ(valor(d, QStringLiteral("DTTerminoContratoPrazoDeterminado")), QStringLiteral("20260320"));
    EXPECT_EQ(valor(d, QStringLiteral("NRDependentesIR")), QStringLiteral("3"));
    EXPECT_EQ(valor(d, QStringLiteral("NRDependentesSalarioFamilia")), QStringLiteral("2"));
    d.empregado.causaAchada = false;
    EXPECT_THROW(documento(d), RecusaHomolognet);
}

TEST(Homolognet, RemunerationTable)
{
    struct Caso
    {
        QString ref, base, perc;
    } casos[] = {
        {"50%", "300.00", "50.00"},
        {"5", "3000.00", "5.00"},
        {"0", "<ausente>", "<ausente>"},
        {"0,00", "<ausente>", "<ausente>"},
        // a quantity without a sign keeps its last digit
        {"30", "500.00", "30.00"},
        {"220", "68.18", "220.00"},
        {"12,5%", "1200.00", "12.50"},
        {"30 d", "500.00", "30.00"},
        {"1,5h", "10000.00", "1.50"},
    };
    for (const Caso &c : casos) {
        DadosHomolognet d = ficha();
        d.salarios = {linha(QDate(2026, 2, 28), QStringLiteral("010"), QStringLiteral("HE"),
                            QStringLiteral("HORA EXTRA 50%"), QStringLiteral("002"), 150, c.ref)};
        EXPECT_EQ(valor(d, QStringLiteral("VLBaseCalculo")), c.base) << c.ref.toStdString();
        EXPECT_EQ(valor(d, QStringLiteral("PCPercentualRubrica")), c.perc) << c.ref.toStdString();
    }
    DadosHomolognet d = ficha();
    Linha b = linha(QDate(2026, 2, 28), QStringLiteral("120"), QStringLiteral("OU"), QStringLiteral("BONUS"),
                    QStringLiteral("120"), 200);
    b.ir = QStringLiteral("N");
    b.fe13 = QStringLiteral("M");
    d.salarios = {b, b};
    EXPECT_EQ(valor(d, QStringLiteral("CDIncidenteTributacao")), QStringLiteral("110"));
    EXPECT_EQ(valor(d, QStringLiteral("CDIndicadorIntegracaoBaseCalculo")), QStringLiteral("000"));
    EXPECT_EQ(valor(d, QStringLiteral("VLVerbaRescisoria")), QStringLiteral("400.00"));
    EXPECT_EQ(valor(d, QStringLiteral("Rubricas")), QStringLiteral("<ausente>"));

    struct Dia
    {
        int dia;
        QString dsr, liquido;
    } dias[] = {{20, "2", "0.00"}, {10, "0", "0.00"}, {3, "0", "1234.56"}, {5, "0", "0.00"}};
    for (const Dia &c : dias) {
        d.empregado.demissao = QDate(2026, 3, c.dia);
        EXPECT_EQ(valor(d, QStringLiteral("NRQuantidadeDsr")), c.dsr) << c.dia;
        EXPECT_EQ(valor(d, QStringLiteral("VLSalarioLiquidoMesAnteriorRescisao")), c.liquido) << c.dia;
    }
    // The previous month's net pay as typed: a number, or no file.
    d.empregado.demissao = QDate(2026, 3, 3);
    const struct
    {
        QString digitado, liquido;
    } remuneracoes[] = {{"  1.234,5 ", "1234.5"}, {"0,00", "0.00"}, {"mil reais", ""}, {"   ", ""}, {"12,3x", ""}};
    for (const auto &c : remuneracoes) {
        d.entradas.maiorRemuneracao = c.digitado;
        if (c.liquido.isEmpty())
            EXPECT_THROW(documento(d), RecusaHomolognet) << c.digitado.toStdString();
        else
            EXPECT_EQ(valor(d, QStringLiteral("VLSalarioLiquidoMesAnteriorRescisao")), c.liquido);
    }
    d.empregado.demissao = QDate(2026, 3, 20);
    EXPECT_EQ(valor(d, QStringLiteral("VLSalarioLiquidoMesAnteriorRescisao")), "0.00") << "not read after the 4th";

    d.salarios = {linha(QDate(2026, 2, 28), QStringLiteral("010"), QStringLiteral("HE"),
                        QStringLiteral("HORA EXTRA 50%"), QStringLiteral("002"), 150, QStringLiteral("x%"))};
    EXPECT_THROW(documento(d), RecusaHomolognet);
}

TEST(Homolognet, DeductionsTable)
{
    DadosHomolognet d = ficha();
    d.mes << linha(QDate(2026, 3, 31), QStringLiteral("060"), QStringLiteral("FA"), QStringLiteral("FALTAS"), QString(),
                   110, QStringLiteral("2"), QStringLiteral("D"))
          << linha(QDate(2026, 3, 31), QStringLiteral("060"), QStringLiteral("FA"), QStringLiteral("FALTAS"), QString(),
                   82.5, QStringLiteral("1,5"), QStringLiteral("D"));
    EXPECT_EQ(valor(d, QStringLiteral("VLAdiantamentoSalarial")), QStringLiteral("150.5"));
    EXPECT_EQ(valor(d, QStringLiteral("NRFaltas")), QStringLiteral("2,5")); // the vacation period's comes first
    const auto lido = kx::xml::leXml(documento(d));
    const auto *desconto = lido.raiz.procura(QStringLiteral("Desconto"));
    EXPECT_EQ(desconto->procura(QStringLiteral("NRFaltas"))->texto, QStringLiteral("3"));
    EXPECT_EQ(desconto->procura(QStringLiteral("VLContribuicaoPrevidenciaPrivada"))->texto, QStringLiteral("0.00"));
    EXPECT_EQ(desconto->procura(QStringLiteral("VLOutrasDeducoesBaseCalculoIRRF"))->texto, QStringLiteral("0.00"));
    EXPECT_EQ(desconto->procura(QStringLiteral("VLValeTransporte"))->texto, QStringLiteral("0.00"));
}

TEST(Homolognet, ThirteenthAbsences)
{
    struct Caso
    {
        QString ref, un, descricao, esperado;
    } casos[] = {
        {"2,5", "D", "FALTAS", "2"},     {"12", "H", "FALTAS", "2"},      {"4,5", "H", "FALTAS", "1"},
        {"4", "H", "FALTAS", "<ausente>"}, {"08:30", "D", "FALTAS", "8"}, {"3", "D", "Descanso semanal", "<ausente>"},
    };
    for (const Caso &c : casos) {
        DadosHomolognet d = ficha();
        d.faltas13 = {linha(QDate(2026, 2, 28), QStringLiteral("061"), QStringLiteral("FA"), c.descricao, QString(), 10,
                            c.ref, c.un)};
        const auto lido = kx::xml::leXml(documento(d));
        const auto faltas = lido.raiz.todos(QStringLiteral("FaltaInjustificada"));
        ASSERT_EQ(faltas.size(), 3) << c.ref.toStdString(); // January, February, March
        const auto *n = faltas[1]->procura(QStringLiteral("NRFalta"));
        EXPECT_EQ(n ? n->texto : QStringLiteral("<ausente>"), c.esperado) << c.ref.toStdString();
        EXPECT_EQ(faltas[0]->procura(QStringLiteral("NRFalta"))->texto, QStringLiteral("0"));
    }
}

// The months' amounts in the file add up, to the cent, to the lines given.
TEST(Homolognet, RemunerationAddsUp)
{
    QRandomGenerator rng(20260320);
    for (int rodada = 0; rodada < 50; ++rodada) {
        DadosHomolognet d = ficha();
        d.salarios.clear();
        qint64 esperado = 0;
        for (int m = 0; m < 12; ++m) {
            const QDate datap = QDate(2026, 2, 1).addMonths(-m).addDays(27);
            for (int k = 0; k < 5; ++k) {
                const qint64 cents = rng.bounded(1, 500000);
                esperado += cents;
                const bool externa = k >= 2;
                const QString item = QStringLiteral("1%1").arg(std::min(k, 3), 2, 10, QLatin1Char('0')); // two lines of 103
                d.salarios << linha(datap, item, externa ? QStringLiteral("OU") : QStringLiteral("SM"),
                                    externa ? QStringLiteral("PREMIO") : QStringLiteral("SALARIO"), item,
                                    cents / 100.0);
            }
        }
        const auto lido = kx::xml::leXml(documento(d));
        qint64 soma = 0;
        for (const auto *v : lido.raiz.todos(QStringLiteral("VLRubrica")))
            soma += qRound64(v->texto.toDouble() * 100);
        for (const auto *v : lido.raiz.todos(QStringLiteral("VLVerbaRescisoria")))
            soma += qRound64(v->texto.toDouble() * 100);
        ASSERT_EQ(soma, esperado) << rodada;
    }
}

TEST(Homolognet, HistoryWindows)
{
    DadosHomolognet d = ficha();
    d.empregado.admissao = QDate(2026, 1, 10);
    d.empregado.demissao = QDate(2026, 3, 20);
    d.ferias = {d.ferias.last()}; // starts before the window
    d.faltas13.clear();
    auto lido = kx::xml::leXml(documento(d));
    const auto *ferias = lido.raiz.procura(QStringLiteral("Ferias"));
    ASSERT_TRUE(ferias);
    EXPECT_TRUE(ferias->filhos.isEmpty());
    QStringList meses;
    for (const auto *m : lido.raiz.todos(QStringLiteral("DTAnoMes")))
        meses << m->texto;
    EXPECT_EQ(meses.mid(0, 3), (QStringList{"202601", "202602", "202603"}));

    d.empregado.admissao = QDate(2026, 2, 5);
    d.ferias.clear();
    lido = kx::xml::leXml(documento(d));
    EXPECT_FALSE(lido.raiz.procura(QStringLiteral("Ferias")));
    EXPECT_EQ(lido.raiz.todos(QStringLiteral("FaltaInjustificada")).size(), 2); // February and March

    Afastamento a;
    a.inicio = QDate(2026, 1, 12);
    a.retorno = QDate(2026, 2, 2);
    a.causaInicio = QStringLiteral("P1");
    a.causaRetorno = QStringLiteral("Z5");
    a.inicioAchado = a.retornoAchado = true;
    a.fgtsInicio = QStringLiteral("P");
    a.fgtsRetorno = QStringLiteral("Z5");
    d.afastamentos = {a};
    lido = kx::xml::leXml(documento(d));
    QStringList motivos;
    for (const auto *m : lido.raiz.todos(QStringLiteral("Movimentacao")))
        motivos << m->procura(QStringLiteral("CDMotivo"))->texto + m->procura(QStringLiteral("DTMovimentacao"))->texto;
    EXPECT_EQ(motivos, (QStringList{"P 20260112", "Z520260202"}));
    d.afastamentos[0].retornoAchado = false;
    EXPECT_THROW(documento(d), RecusaHomolognet);
    d = ficha();
    d.empregado.demissao = QDate();
    EXPECT_THROW(documento(d), RecusaHomolognet);
}
