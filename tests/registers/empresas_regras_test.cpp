#include "registers/UEmpresasRegras.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

using namespace kx::registers;
using kx::ui::Button;

TEST(EmpresasGravacao, RegimeECodigoSimples)
{
    struct Caso
    {
        const char *trib, *codSn;
        QString esperado;
    } casos[] = {
        {"Y", "", MsgSemCodigoSimples},
        {"Y", "      ", MsgSemCodigoSimples},
        {"Y", "010101", QString()},
        {"P", "", QString()},
        {"N", "", QString()},
        {"M", "", QString()},
        {"", "010101", MsgSemTributacao},
        {" ", "", MsgSemTributacao},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(recusaGravacao(QString::fromLatin1(c.trib), QString::fromLatin1(c.codSn)), c.esperado)
            << c.trib << "/" << c.codSn;
}

TEST(EmpresasGravacao, RaizDoCnpj)
{
    struct Caso
    {
        QString cpfCnpj;
        bool divide;
        QString cnpj1, cnpj2;
    } casos[] = {
        {QStringLiteral("12.345.678/0002-90"), true, QStringLiteral("12.345.678"), QStringLiteral("0002")},
        {QStringLiteral("  12.345.678/0001-09  "), true, QStringLiteral("12.345.678"), QStringLiteral("0001")},
        {QStringLiteral("123.456.789-09    "), false, {}, {}},
        {QString(), false, {}, {}},
    };
    for (const Caso &c : casos) {
        QString a = QStringLiteral("antes1"), b = QStringLiteral("antes2");
        EXPECT_EQ(divideCnpj(c.cpfCnpj, a, b), c.divide) << c.cpfCnpj.toStdString();
        EXPECT_EQ(a, c.divide ? c.cnpj1 : QStringLiteral("antes1"));
        EXPECT_EQ(b, c.divide ? c.cnpj2 : QStringLiteral("antes2"));
    }
}

TEST(EmpresasGravacao, TributacaoETomador)
{
    const QString letras = QStringLiteral("NYPRCM");
    for (int i = 0; i < letras.size(); ++i) {
        EXPECT_EQ(letraTributacao(i), QString(letras.at(i)));
        EXPECT_EQ(itemTributacao(QString(letras.at(i))), i);
    }
    EXPECT_EQ(letraTributacao(-1), QString());
    EXPECT_EQ(letraTributacao(6), QString());
    EXPECT_EQ(itemTributacao(QStringLiteral("X")), -1);
    EXPECT_TRUE(semTomadorComoCCusto(QStringLiteral("150")));
    EXPECT_TRUE(semTomadorComoCCusto(QStringLiteral("155")));
    EXPECT_FALSE(semTomadorComoCCusto(QStringLiteral("115")));
    EXPECT_FALSE(semTomadorComoCCusto(QString()));
}

TEST(EmpresasInscricao, SaidaDaCaixa)
{
    using D = ChecagemInscricao::Documento;
    struct Caso
    {
        QString texto;
        bool remove;
        D doc;
        bool valido;
        QString mensagem;
    } casos[] = {
        {QStringLiteral("   .   .   -  "), true, D::Nenhum, true, {}},
        {QStringLiteral("  .   .   /    -  "), true, D::Nenhum, true, {}},
        {QStringLiteral("  .   .  .   /  "), true, D::Nenhum, true, {}},
        {QStringLiteral("   .   .   /   -  "), true, D::Nenhum, true, {}},
        {QStringLiteral("___.___.___-__"), true, D::Nenhum, true, {}},
        {QStringLiteral("529.982.247-25"), false, D::CPF, true, {}},
        {QStringLiteral("529.982.247-26"), false, D::CPF, false, QStringLiteral("CPF Inválido.")},
        {QStringLiteral("529.982.24 -25"), false, D::Nenhum, true, {}},
        {QStringLiteral("11.222.333/0001-81"), false, D::CNPJ, true, {}},
        {QStringLiteral("11.222.333/0001-80"), false, D::CNPJ, false, QStringLiteral("CNPJ Inválido.")},
        {QStringLiteral("11.222.333/000 -81"), false, D::Nenhum, true, {}},
        {QString(), false, D::Nenhum, true, {}},
    };
    for (const Caso &c : casos) {
        const ChecagemInscricao r = checaInscricao(c.texto);
        EXPECT_EQ(r.removeMascara, c.remove) << c.texto.toStdString();
        EXPECT_EQ(r.documento, c.doc) << c.texto.toStdString();
        EXPECT_EQ(r.valido, c.valido) << c.texto.toStdString();
        EXPECT_EQ(r.mensagem, c.mensagem) << c.texto.toStdString();
    }
}

namespace {

struct CasoMascara
{
    const char *nome;
    const char *anterior, *digitada, *gravada;
    bool temPlano, temLancamentos;
    std::vector<Button> respostas;
    bool avisa; // the entries warning is shown
    bool altera;
    const char *mascara;
};

} // namespace

TEST(EmpresasMascara, Guarda)
{
    const CasoMascara casos[] = {
        {"igual nada faz", "9.9.9.99.999", " 9.9.9.99.999 ", "9.9.9.99.999", true, true, {}, false, false, ""},
        {"sem plano toma a nova sem sufixo", "9.9.9.99.999", "99.99.999.999-9", "9.9.9.99.999", false, false, {},
         false, true, "99.99.999.999"},
        {"plano com mascara gravada vazia fica a antiga", "9.9.9.99.999-9", "99.99.999.999", "", true, false, {},
         false, true, "9.9.9.99.999"},
        {"com lancamentos recusa", "9.9.9.99.999", "99.99.999.999", "9.9.9.99.999", true, true, {}, true, false, ""},
        {"sem lancamentos, nao na primeira", "9.9.9.99.999", "99.99.999.999", "9.9.9.99.999", true, false,
         {Button::No}, false, false, ""},
        {"sem lancamentos, sim e sim", "9.9.9.99.999", "99.99.999.999-9", "9.9.9.99.999", true, false,
         {Button::Yes, Button::Yes}, false, true, "99.99.999.999"},
        {"sem lancamentos, sim e nao fica a antiga sem sufixo", "9.9.9.99.999-9", "99.99.999.999", "9.9.9.99.999",
         true, false, {Button::Yes, Button::No}, false, true, "9.9.9.99.999"},
        {"antiga vazia grava como digitada", "", "9.9.99.99.99.99-9", "", false, false, {}, false, true,
         "9.9.99.99.99.99-9"},
        {"antiga vazia com lancamentos continua recusada", "", "9.9.99.99.99.99", "9.9.9.99.999", true, true, {},
         true, false, ""},
    };
    for (const CasoMascara &c : casos) {
        SCOPED_TRACE(c.nome);
        kx::test::ScriptedDialogs dialogos;
        if (c.avisa)
            dialogos.answer(Button::Ok);
        for (Button b : c.respostas)
            dialogos.answer(b);
        EstadoMascara e;
        e.anterior = QString::fromLatin1(c.anterior);
        e.digitada = QString::fromLatin1(c.digitada);
        e.gravada = QString::fromLatin1(c.gravada);
        e.temPlano = c.temPlano;
        e.temLancamentos = c.temLancamentos;
        const DecisaoMascara d = guardaMascara(e, dialogos);
        EXPECT_EQ(d.altera, c.altera);
        if (c.altera)
            EXPECT_EQ(d.mascara, QString::fromLatin1(c.mascara));
        if (c.avisa) {
            ASSERT_FALSE(dialogos.shown().isEmpty());
            EXPECT_EQ(dialogos.shown().first().text, MsgMascaraComLancamentos);
        }
        int perguntas = 0;
        for (const auto &s : dialogos.shown())
            perguntas += s.text == PerguntaMascara1 || s.text == PerguntaMascara2;
        EXPECT_EQ(perguntas, int(c.respostas.size()));
    }
}

TEST(EmpresasFiscal, ClassificacaoTributaria)
{
    EXPECT_EQ(linhasClassificacao().size(), 19);
    struct Caso
    {
        const char *codigo;
        const char *comeco; // empty: the text stays as it was
    } casos[] = {
        {"01", "01 Empresa enquadrada no regime de tributação Simples Nacional com tributação previdenciária substituída"},
        {"04", "04 MEI - Micro Empreendedor Individual"},
        {"99", "99 Pessoas Jurídicas em Geral"},
        {" 22 ", "22 Segurado Especial"},
        {"05", ""},
        {"1", ""},
        {"", ""},
    };
    for (const Caso &c : casos) {
        const QString linha = linhaClassificacao(QString::fromUtf8(c.codigo));
        if (*c.comeco)
            EXPECT_TRUE(linha.startsWith(QString::fromUtf8(c.comeco))) << c.codigo << linha.toStdString();
        else
            EXPECT_TRUE(linha.isEmpty()) << c.codigo;
    }
    EXPECT_EQ(linhaClassificacao(QStringLiteral("01")).size(),
              QStringLiteral("01 Empresa enquadrada no regime de tributação Simples Nacional com tributação "
                             "previdenciária substituída").size());
}

TEST(EmpresasFiscal, VisibilidadePorRegime)
{
    struct Caso
    {
        const char *trib;
        bool icms, iss;
        bool porte, comercio, servico, presumido, simples;
    } casos[] = {
        {"P", true, false, true, true, false, true, false},
        {"P", false, true, false, false, true, true, false},
        {"P", true, true, true, true, true, true, false},
        {"Y", true, true, true, false, false, false, true},
        {"R", false, false, false, false, false, false, false},
        {"", true, false, true, false, false, false, false},
    };
    for (const Caso &c : casos) {
        const VisibilidadeFiscal v = visibilidadeFiscal(QString::fromLatin1(c.trib), c.icms, c.iss);
        EXPECT_EQ(v.porteERegimeIcms, c.porte) << c.trib << c.icms << c.iss;
        EXPECT_EQ(v.presumidoComercio, c.comercio) << c.trib << c.icms << c.iss;
        EXPECT_EQ(v.presumidoServico, c.servico) << c.trib << c.icms << c.iss;
        EXPECT_EQ(v.presumido, c.presumido) << c.trib;
        EXPECT_EQ(v.simples, c.simples) << c.trib;
    }
}

TEST(EmpresasPessoal, CodigoDoControleDePonto)
{
    const struct
    {
        QString gravado;
        int item;
    } casos[] = {
        {QStringLiteral("00"), 0}, {QStringLiteral("04"), 4}, {QStringLiteral("6"), 6}, {QStringLiteral(" 3"), 3},
        {QString(), -1},           {QStringLiteral("X1"), -1}, {QStringLiteral("07"), -1}, {QStringLiteral("-1"), -1},
    };
    for (const auto &c : casos)
        EXPECT_EQ(itemPonto(c.gravado), c.item) << c.gravado.toStdString();
    EXPECT_EQ(itensPonto().size(), 7);
    EXPECT_EQ(codigoPonto(0), QStringLiteral("00"));
    EXPECT_EQ(codigoPonto(6), QStringLiteral("06"));
    EXPECT_TRUE(codigoPonto(7).isEmpty());
    EXPECT_TRUE(itensPonto().at(2).startsWith(QStringLiteral("02 - ")));
}
